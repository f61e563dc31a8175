#pragma once
// 補_各マスター一覧表で修正: every row of one classification or relation
// master in an editable grid, where codes, readings and names are corrected
// in place. An accepted cell is stored at once; a changed code goes into
// every holder of the code in the same transaction.
//
// The maintenance screen calls
//   MasterGridEditScreen::SUB熟語グリッドで修正(表名);
// with "MT_分類1", "MT_分類2", "MT_分類3" or "MT_続柄"; it returns when the
// screen has closed, and the caller then shows its own list again. A
// database failure of a write closes the screen and is raised from there
// as db::DbError (nothing of that cell was written).
#include <QDialog>

#include "platform/ui/deferred_error.h"

class DataGrid;
class QLabel;
class QPushButton;

class MasterGridEditScreen : public QDialog {
  Q_OBJECT
 public:
  static void SUB熟語グリッドで修正(const QString& マスター表名);

  explicit MasterGridEditScreen(const QString& マスター表名, QWidget* parent = nullptr);

  // A failed write closes the screen; its error is raised here.
  int exec() override;

  // Caption, row set, grid and column widths for the master.
  void 表示(const QString& マスター表名);

  int Fun読み仮名チェック(const QString& 読み仮名);
  int FUN同名コード番号有無点検(const QString& コード);
  int Fun同名チェック(const QString& マスター表名, const QString& 名前);
  // The holders of the master follow a code change; the master row is the
  // grid's.
  void 各部マスターコード変更(const QString& マスター表名, const QString& 旧コード, const QString& 新コード);

  const QString& マスター表名() const { return 表名_; }

  DataGrid* DataGrid1;
  QLabel* Label1;
  QPushButton* Comキャンセル;

  void done(int r) override;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void 配置();
  QString 表名_;
  例外保留 保留_;
};
using 補_各マスター一覧表で修正 = MasterGridEditScreen;
