#pragma once
// The picker of stored quotes or provisional delivery slips: a list of one
// kind's headers, filtered by date, customer name or subject; returns the
// chosen number, or "キャンセル".
#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QPushButton;
class QTableWidget;
class QGroupBox;

class QuotePicker : public QDialog {
  Q_OBJECT
 public:
  explicit QuotePicker(QWidget* parent = nullptr);

  QString fun_MT選択(const QString& 表名);
  void 選択用一覧表作成(const QString& 表名, int 列番号, const QString& 条件);
  void 削除(const QString& 番号, const QString& 件名, const QString& 売上処理);

  // The condition dialog; tests put their own answer in.
  static std::function<QString(const QString& 表名, int& 列番号, QPoint 左上)> 条件入力;

  QString 見積表名, 選択結果;
  int 検索列番号 = 1;

  QTableWidget* MSFlexGrid6;
  QLabel *LblMSG, *Label1, *Lbl条件NO, *Lbl条件文字, *Lbl総数名, *Lbl商品総数;
  QGroupBox* Frame操作枠;
  QPushButton *Com条件設定, *Com全部表示, *Com決定, *Comキャンセル;

  void 条件設定();
  void 全部表示();
  void 決定();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void 現在セル(int 行, int 列);
  int 前行_ = -1, 前列_ = -1;
};
using 選択_見積書 = QuotePicker;

void 見積書選択登録();
