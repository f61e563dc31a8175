#pragma once
// 補_摘要文登録: the stock memo phrases as rows of a scrolling area. Each
// box is written back to its row as it is left; clicking two row numbers
// exchanges their codes; the save button rewrites the whole table from what
// is shown; the print button prints the two-column list.
#include <QDialog>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

class MemoPhraseScreen : public QDialog {
  Q_OBJECT
 public:
  explicit MemoPhraseScreen(QWidget* parent = nullptr);

  int16_t FUNデータ数() const;
  void データ読込と表示(int n);
  // The same, a failed reading left to the caller.
  void 一覧の表示(int n);
  void 全データ保存();
  // true when the row was written.
  bool 一行保存(int i);
  // 0 when the code of row i is acceptable; 1 after the refusal was shown.
  int16_t FUNコード点検(int i);
  // true when the two codes were exchanged.
  bool 摘要文の入替(const QString& a, const QString& b);
  // The row the key moves to from row r, scrolling the area when needed.
  int FUN位置設定(int r, int キー);

  // The buttons.
  void 登録();
  void 一覧印刷();

  // Rows built (element 0 of each array is the template).
  int 行数() const { return int(Txtコード.size()) - 1; }
  std::vector<QLineEdit*> LBL_順, Txtコード, Txt摘要文, Txt摘要文かな;
  std::vector<QLabel*> Lbl_ID;

  QWidget* Picture外側;
  QWidget* Picture内側;
  QScrollBar* VScroll1;
  QFrame* Frm操作枠;
  QPushButton* Com登録;
  QPushButton* Com一覧印刷;
  QPushButton* Comキャンセル;

  int16_t 摘要文行数 = 0;
  double 行の高さ = 285;
  QString 編集前値;
  int16_t 編集中コード行 = 0;
  int16_t 入替選択中 = 0;
  QString 入替元コード;
  QString 前回読み;

  void done(int r) override;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  enum 列 { 順列, コード列, 文列, かな列 };
  void 入力行作成(int n);
  void 巻取り範囲();
  void 受取(int 行, 列 c);
  void 離脱(int 行, 列 c);
  bool キー(int 行, 列 c, int キー);
  void 番号押下(int 行);
  void 摘要文変更(int 行);
  bool 位置(QObject* o, int& 行, 列& c) const;
  QLineEdit* 枠(int 行, 列 c) const;
  void 誤り表示() const;
  // The list read again after 保存済み was stored: a failed reading says
  // what was saved and that the list did not follow.
  void 保存後の再表示(const QString& 保存済み);

  bool 点検中_ = false;
  bool 読込中_ = false;
};
using 補_摘要文登録 = MemoPhraseScreen;
