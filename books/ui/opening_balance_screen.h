#pragma once
// 初期_財務残高入力: the balance of every account at the start of the books,
// one grid row per account with a debit and a credit box, written to the
// opening journal as each box is left, with the balance-sheet and the
// profit-and-loss totals and the net profit each gives.
#include <QDialog>
#include <functional>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

class OpeningBalanceScreen : public QDialog {
  Q_OBJECT
 public:
  // Shows the screen, not modal, for the first month area "yyyymm"; an open
  // screen takes the month and comes to the front.
  static void 財務残高登録(const QString& 処理年月);
  // The open screen, if any.
  static OpeningBalanceScreen* 表示中();

  explicit OpeningBalanceScreen(QWidget* parent = nullptr);

  void 月設定(const QString& 処理年月);
  const QString& 月() const { return 月_; }

  void Form_Activate();
  void 金額の記入と合計表示();
  void 貸借金額欄の記入(const QString& 処理年月);
  void 金額欄貸借対照表合計表示();
  void 金額欄損益合計表示();
  void 科目名の記入();
  void 各枠の着色();
  // The first row whose code label (trimmed) is the code; 0 when none.
  int FUN配列の位置検出(const QString& コード) const;
  void 前期末商品有高表示処理();
  bool 年度始め() const;

  // Rows 1..行数(); element 0 is unused.
  int 行数() const { return int(Txt振替借方金額.size()) - 1; }
  std::vector<QLabel*> Lbl振替番号, Lbl勘定科目コード, Lbl勘定科目名;
  std::vector<QLineEdit*> Txt振替借方金額, Txt振替貸方金額;
  std::vector<QWidget*> 帯;

  QWidget* Picture外側;
  QWidget* Picture内側;
  QScrollBar* VScroll1;
  QFrame* Frm操作枠;
  QLabel* Lbl前期末;
  QLineEdit* Txt前期末商品集計額;
  QPushButton* Com商品登録;
  QPushButton* Com売掛残高登録;
  QPushButton* Com買掛残高登録;
  QPushButton* Com閉じる;
  QPushButton* Com電卓;
  QLabel* LbL貸借純益;
  QLabel* Lbl貸借合計;
  QLabel* Lbl損益純益;
  QLabel* Lbl損益合計;
  QFrame* Frmお待ち下さい;

  // Set by PageDown or End in an amount box; never cleared while the
  // program runs.
  static bool 終了フラグ;

  void done(int r) override;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void changeEvent(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void 読込み表示();
  void 書込みを守る(const std::function<void()>& 書込み);
  void 行作成(int 行数);
  void 巻取り範囲();
  bool 位置(QObject* o, int& 行, int& 列) const;
  QLineEdit* 箱(int 行, int 列) const;
  void Enter(int 行, int 列);
  void 離脱(int 行, int 列);
  void 前期末離脱();
  void 電卓();
  void 見える様に(QWidget* w);
  bool 閉じる確認();

  QString 月_, 締日付_;
  int 最終行_ = 0, 最終列_ = 0;  // the amount box that last had the focus
  int Enter行_ = 0;
  bool 活性化保留_ = false;  // a dialog of ours was in front
  bool 点検中_ = false;
  bool 開けた_ = true;  // false once the books could not be read
};
using 初期_財務残高入力 = OpeningBalanceScreen;
