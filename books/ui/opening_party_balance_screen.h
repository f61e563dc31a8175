#pragma once
// 初期_掛金残高登録: the opening receivable of each customer or payable of
// each supplier, one party per row, saved together in one transaction.
#include <QDialog>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

class PartyBalanceScreen : public QDialog {
  Q_OBJECT
 public:
  // モード "売掛入金" or "買掛振替"; shows the screen modally and returns
  // when it closes, after the opening-balance screen was refreshed.
  static void 掛残登録(const QString& モード, const QString& 処理年月, const QString& 締日付);
  // The master pick list (table, typed text) → ID or "キャンセル"; tests
  // answer here. Unset, the pick list of the masters opens.
  static std::function<QString(const QString&, const QString&)> 選択;

  explicit PartyBalanceScreen(QWidget* parent = nullptr);
  void 準備(const QString& モード, const QString& 処理年月, const QString& 締日付);

  void 抽出表示();
  // 0 fine, 1 refused.
  int 社氏名読込み表示_初期(const QString& 相手ID, int 行);
  void 合計集計表示(int 行数);
  void 保存();

  int 行数() const { return int(Txt金額.size()) - 1; }
  std::vector<QLabel*> Lbl番号, Lbl仕訳ID, Lbl_仕客ID, Lbl住所;
  std::vector<QLineEdit*> Txt名前, Txt金額;
  QLabel* Lblタイトル;
  QLabel* Lbl合計;
  QWidget* Picture外側;
  QWidget* Picture内側;
  QScrollBar* VScroll1;
  QPushButton* Com登録;
  QPushButton* Comキャンセル;
  QPushButton* Com参照;

  void done(int r) override;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void 行追加();
  void 名前Enter(int 行);
  void 参照(int 行, bool Enterから);
  bool 金額点検(int 行);
  bool 名前無し(int 行);

  QString モード_, 月_, 締日付_;
  int 現在行_ = 0;
  bool 初回_ = true;
  bool 点検中_ = false;
};
using 初期_掛金残高登録 = PartyBalanceScreen;
