#pragma once
// The label remark texts edited in place: a row per text with its code,
// text and reading; a handle exchanges two rows' codes; saving rewrites the
// whole stock; the list prints in two columns.
#include <QDialog>
#include <QList>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QFrame;

class RemarkTextScreen : public QDialog {
  Q_OBJECT
 public:
  explicit RemarkTextScreen(QWidget* parent = nullptr);

  // Public procedures of the screen.
  void データ読込と表示(int 行数);
  int FUNデータ数();
  int FUNコード点検(int 行);
  void 一行保存(int 行);
  void 全データ保存();
  void 摘要文の入替(const QString& 元, const QString& 先);
  int FUN位置設定(int 行, int キー);

  // Row i (1-based) is element i - 1.
  QList<QLabel*> LBL_順;
  QList<QLineEdit*> Txtコード;
  QList<QLineEdit*> Txt摘要文;
  QList<QLineEdit*> Txt摘要文かな;
  QList<QLabel*> Lbl_ID;
  QWidget* Picture外側;
  QWidget* Picture内側;
  QScrollBar* VScroll1;
  QPushButton* Com登録;
  QPushButton* Com一覧印刷;
  QPushButton* Comキャンセル;
  QFrame* Frm操作枠;

  // The exchange under way: the source code ("" none) and whether a pick runs.
  QString 入替元;
  bool 入替中 = false;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void done(int r) override;

 private:
  void 行コントロール配列作成(int 行数);
  void 目盛設定();
  void 取手押下(int 行);
  void 保存押下();
  void 印刷押下();
  int 行数_ = 0;
  QString 入力前値_;
  QString 最終読み_;
};
using バーコード摘要文登録 = RemarkTextScreen;

void 摘要文登録画面登録();
