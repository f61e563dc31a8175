#pragma once
// 会計_割賦金利表 ("クレジット金利表"): the add-on interest rates by category.
// Opened modal from the menu to edit the table (金利表編集) and from the
// instalment window to pick a rate (FUN金利利率). Every change is written at
// once through counter/instalment_rates.h.
#include <QDialog>
#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

class RateTableScreen : public QDialog {
  Q_OBJECT
 public:
  static constexpr int 区分数 = 40;
  static constexpr int 行数 = 30;
  static constexpr int 表示行数 = 25;

  explicit RateTableScreen(QWidget* parent = nullptr);
  ~RateTableScreen() override;

  void 金利表編集();
  // The picked rate (above 0), -1 after キャンセル or Esc, 0 after the close
  // box; 回数 the picked row's count as it showed it.
  float FUN金利利率(QString& 回数);
  // Opens a table window of its own for one pick.
  static float 利率選択(QString& 回数);

  bool 編集モード() const;
  int 選択区分番号() const { return 選択区分番号_; }

  QWidget *Frame2, *Picture外側, *Picture内側, *Frame1;
  QLabel *Label3, *Label6, *Label5, *Label2, *Label8, *Label1, *Label4, *Lbl利率, *Lbl回数;
  std::array<QLineEdit*, 区分数> Txt金利区分配列{};
  std::array<QLabel*, 区分数> Lbl番号{};
  QScrollBar* VScroll1;
  QLineEdit* Txt金利区分名;
  QPushButton *Com区分追加, *Com区分変更, *Com区分削除, *Com登録モード, *ComOK, *Comキャンセル;
  // Row 0 is the hidden template; rows 1..30.
  std::array<QLineEdit*, 行数 + 1> Txt回数{}, Txt利率{}, Txtメモ{};
  std::array<QLabel*, 行数 + 1> Lbl並順{}, LblID{};

 public:
  void reject() override;
  void done(int r) override;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void 画面作成();
  void モード切替();
  void 金利種区分リスト読込み表示();
  void 金利区分配列の色初期化();
  int FUN位置設定(int 位置, int キー);
  bool FUN区分リスト有無検索(const QString& 区分) const;
  void 金利リスト行準備(const QString& 区分);
  int FUN行数計算(const QString& 区分) const;
  void 金利リスト表示(const QString& 区分);
  void 金利リストバックカラー着色(int 行);
  void 行白(int 行);
  void 利率保存(const QString& 区分, int 行);
  // Runs f, the redraw after 済み was stored; a failure says what was stored
  // and that the table did not follow.
  void 保存後の再表示(const QString& 済み, const std::function<void()>& f);
  int16_t FUN保存前点検(int 行);
  void 並び順ラベル押した時(int 行);
  void 区分選択(int i);
  void 区分名欄変更();
  void 区分追加();
  void 区分変更();
  void 区分削除();
  void 行入り(int 行);
  bool 行出(QLineEdit* 欄, int 行);
  bool 行キー(QLineEdit* 欄, int 行, int キー);
  bool 区分キー(int i, int キー);
  void OK();
  void 行表示(int 行, bool 表示);
  bool 行変更(int 行) const;
  QString 区分名() const;

  int 選択区分番号_ = 0;
  QString 選択区分名_;
  std::array<QString, 5> 入力前行_;
  float 選択利率_ = 0;
  QString 選択回数_;
  int 並替元行_ = 0;
  double 区分行高さ_ = 300;
  // The entry's text when it got the focus: a name typed into an empty entry.
  QString 区分入り前_;
  // The stored rate of each shown row: an unchanged box keeps it whole.
  std::array<QString, 行数 + 1> 保存利率_{};
  bool 処理中_ = false;
  // The row boxes' call for a class is on the screen: the focus the window
  // system hands back to a row box as it closes asks nothing again.
  bool 区分催促中_ = false;
  bool 閉じる箱_ = false;
};
using 会計_割賦金利表 = RateTableScreen;
