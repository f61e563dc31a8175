#pragma once
// Steps the customer inquiry screens share: the questions before printing and
// exporting, saving the shown result as a named list, handing it to
// direct-mail printing, and the conditions panel's date and amount boxes.
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "customers/inquiries.h"
#include "customers/inquiry_common.h"
#include <initializer_list>
#include <utility>

class QCheckBox;
class QColor;
class QComboBox;
class QEvent;
class QGroupBox;
class QObject;
class QProgressBar;
class QPushButton;
class QRect;
class QLabel;
class QLineEdit;
class QScrollBar;
class QWidget;

namespace printing {
class キャンバス;
}

namespace 問合せ {
struct 購入条件;
}

namespace 問合せ画面 {

// One of the three editable choice boxes of a condition, number i, named
// 名 under 親; any of the three matching is enough.
QComboBox* 条件選択箱(QWidget* 親, const char* 名, int i, const QRect& r);

// The conditions panel of the owned-goods and purchase-record lists.
struct 条件欄部品 {
  QGroupBox* 枠;
  QLabel *品種名, *メーカー名;  // their captions are the class headings
  std::array<QComboBox*, 3> 客層, 地区, 品種, メーカー;
  QLineEdit* 型式;
  std::array<QLineEdit*, 2> 年月日, 金額;
  QPushButton* 日付入力;
  QCheckBox* 未登録;
  QPushButton *クリアー, *完了, *取消;
};

// Builds the conditions panel, hidden, on 画面; 未登録説明 explains the
// unregistered-customers box.
条件欄部品 条件欄作成(QWidget* 画面, const QString& 未登録説明);

// Fills the three rows of customer-layer, district, goods-class and maker
// choices from the masters, each box left blank.
void 条件選択肢作成(const std::array<QComboBox*, 3>& 客層, const std::array<QComboBox*, 3>& 地区,
                 const std::array<QComboBox*, 3>& 品種, const std::array<QComboBox*, 3>& メーカー);

// Asks before printing 対象's 品名 (one customer's, or everyone's of 頁数
// pages); false when nothing printable is shown or the user declines.
bool 印刷確認(const QString& 対象, const QString& 全員印, const QString& 品名, const QString& 頁数);

// Asks before exporting 対象's 品名 and for the folder; the folder, or an
// empty text when nothing is shown or the user stops.
QString 一覧エクスポート確認(const QString& 対象, const QString& 全員印, const QString& 品名);

// Picks the export folder and confirms it, naming what goes ("<前文>を Excel
// へ..."); the folder, or an empty text when the user stops.
QString エクスポート先確認(const QString& 前文);

// True when the shown result may go to direct-mail printing: everyone's, not
// one customer's; says why not otherwise.
bool 宛名対象点検(const QString& 対象, const QString& 全員印);

// Saves the shown result under the title box's name, after 結果へ has made
// it the working table; false when the name was refused. 保存名, if given,
// receives the name as saved.
bool 結果保存(QLineEdit* 題名欄, const QString& 抽出元, const QString& 項目, const std::function<void()>& 結果へ,
           QString* 保存名 = nullptr);

// On closing: offers to save an unsaved result when 問う; false when the user
// said yes but the name was refused (the screen then stays open).
bool 閉じる前の保存(bool 問う, QLineEdit* 題名欄, const QString& 抽出元, const QString& 項目,
                  const std::function<void()>& 結果へ);

// Opens (or brings up) direct-mail printing on the saved list 名.
void DM印刷へ渡す(const QString& 名);

// Opens the conditions panel 枠; the customer-layer and district choices
// and the unregistered-customers box only count for everyone (全員印 in
// 客ID, set when 客ID is empty).
void 条件欄を開く(QLabel* 客ID, const QString& 全員印, const std::array<QComboBox*, 3>& 客層,
               const std::array<QComboBox*, 3>& 地区, QCheckBox* 未登録, QWidget* 枠);

// Empties the conditions: the four choice rows, 欄 (without their
// signals) and the unregistered-customers box.
void 条件消去(const std::array<const std::array<QComboBox*, 3>*, 4>& 選択, std::initializer_list<QLineEdit*> 欄,
           QCheckBox* 未登録);

// True when each of the two date bounds is empty or a date; otherwise says
// so and puts the focus on the wrong one.
bool 日付範囲点検(const std::array<QLineEdit*, 2>& 欄);

// Picks a date for 欄 from the calendar under it; false (the focus back on
// 欄) when the user cancels.
bool 日付選択(QLineEdit* 欄, int マウスボタン);

// The list's labels: [column 0-7][shown row 1-60], 216 twips a row, 120
// twips a character.
using 一覧ラベル = std::array<std::array<QLabel*, 61>, 8>;

// Lays shown row i out: the columns' widths in characters (0 for a blank
// row), amounts (columns 3 and 4) right-aligned on goods rows, the first
// three columns in 字 and every one on 地, the texts cleared.
void 行の配置(const 一覧ラベル& Lbl, int i, const double (&幅)[8], bool 品行, const QColor& 字, const QColor& 地);

// Shows the rows from 差 on in the sixty shown rows, each laid out by 配置
// first; long class names on goods rows are fitted, and a text cut at its
// column stands apart from the next.
void 一覧の表示(const 一覧ラベル& Lbl, const std::vector<問合せ::保有行>& 行, int 差,
             const std::function<void(const 問合せ::保有行&, int)>& 配置);

// The scroll bar's end for 行数 rows in a list 高さ pixels high, 刻み rows a
// step.
int 一覧スクロール最大(int 行数, int 高さ, int 刻み);
// Tells how the list's extraction ended: a warning when it was cut short
// at the row limit, a beep when it is complete.
void 抽出終了知らせ(bool 打切り);
// Whether the shown result holds any row to export; says so when not.
bool 出力行有り();

// Fits a long class name into its column: past 12 bytes in a smaller font,
// cut to 14 bytes.
void 分類名を収める(QLabel* l);
// A left-aligned text wider than its label is cut so that a blank's width
// stays free at the label's end, clear of the next column.
void 列の端を空ける(QLabel* l);

// The conditions panel's boxes and what its keys and clicks call.
struct 条件欄 {
  QLineEdit* かな名;
  QPushButton* 参照;
  std::array<QLineEdit*, 2> 年月日, 金額;
  QLineEdit* 型式;
  QPushButton* 日付入力;  // the calendar button shown beside the date box in use
  QWidget* 完了;
  std::function<void(int マウスボタン)> 日付を選ぶ;
  std::function<void()> かな名Enter;
  std::function<void(int)> 日付Enter, 金額点検;
};

// The panel's event filter over 画面: F9 and Enter move through the boxes,
// the calendar button follows the date box in use (its number in 入力先),
// an amount is checked on leaving its box unless 点検中. True when the event
// was spent.
bool 条件欄の入力(QWidget* 画面, QObject* o, QEvent* e, const 条件欄& 欄, int16_t& 入力先, bool 点検中);

// Converts the date typed in 欄 to the shown form; false (with the message
// shown and the focus kept) when it is no date.
bool 日付確定(QLineEdit* 欄, QString& エラー文);

// How an amount box's number is read for its range check: up to the first
// thousands comma (the owned goods), or whole without its separators, as the
// purchase-record query reads it.
enum class 金額読み { 先頭数値, 区切り除去 };

// Checks an amount box: empty or 0..100,000,000; otherwise says so, clears
// it and keeps the focus. 点検中 is set while the message stands so the
// focus loss it causes is not checked again.
bool 金額点検(QLineEdit* 欄, bool& 点検中, 金額読み 読み);

// Lays the label list, its heading, scroll bar and the right-hand panel out
// over 画面; true when the list has height (the scroll range wants setting).
bool 一覧配置(QWidget* 画面, QWidget* 外側, QWidget* トップ, QScrollBar* 縦, QWidget* 操作枠);

// Runs 描く on the printer p; when it fails the job begun is dropped and
// the failure goes on to the caller.
void 印刷機へ(printing::キャンバス& p, const std::function<void()>& 描く);

// Paints 部品's background with a colour given as a VB colour number.
void 背景(QWidget* 部品, int vb色);

}  // namespace 問合せ画面

// The road the owned-goods and purchase-record screens share: the label
// list over its row store, the right-hand panel, the conditions panel, and
// what their buttons, keys and window events do. A screen inherits it; its
// own query, list, printout and workbook come through the hooks.
class PerCustomerList : public QWidget {
 public:
  // Public procedures.
  void 出力実行(const QString& 出力先);
  void 表示(int 値);
  void コントロール配列データ消去();

  // Handlers.
  void Com参照_Click();
  void Txtかな名_Enter();
  void Checkあいうえお順_Click();
  void Com印刷_Click();
  void ComDM印刷_Click();
  void Comエクスポート_Click();
  void Comキャンセル_Click();
  void Com条件設定_Click();
  void Com条件クリアー_Click();
  void Com条件設定完了_Click();
  void 日付Enter(int i);
  void 日付入力(int マウスボタン);
  bool 金額点検(int i);

  int16_t 日付入力先番号 = 0;
  int 頁番号 = 0;
  // The row store behind the label grid, row 1 first, read to its end.
  const std::vector<問合せ::保有行>& 行データ();

  QLabel *Lbl客ID, *Lbl総頁数, *Lbl対象者総数;
  QLineEdit *Txt題名, *Txtかな名;
  QPushButton *Com参照, *Com条件設定, *Com印刷, *ComDM印刷, *Comエクスポート, *Comキャンセル;
  QCheckBox* Checkあいうえお順;
  QWidget* Frm操作枠;
  QProgressBar* ProgressBar1;
  QWidget* Pict外側;
  QLabel* Pictトップ;
  QScrollBar* VScroll1;
  問合せ画面::一覧ラベル Lbl;  // [column][visible row 1-60]

  QGroupBox* Frm条件設定ワク;
  std::array<QComboBox*, 3> Comb客層, Comb地区, Comb品種, Combメーカー名;
  QLabel *Lbl品種, *Lblメーカー名;
  QLineEdit* Txt型式;
  std::array<QLineEdit*, 2> Txt年月日, Txt金額;
  QCheckBox* Check未登録出力;
  QPushButton *Com日付入力, *Com条件クリアー, *Com条件設定完了, *Com条件設定キャンセル;

 protected:
  // What sets one screen apart as data.
  struct 違い {
    QString 品名;      // the questions' and the saved list's name: "保有商品"
    QString 既定題名;  // the title of the first all-customers list
    QString 未登録説明;
    double 最小高さ;   // the smallest restored height, in twips
    問合せ画面::金額読み 読み;
    bool 一名の題名を残す;  // clearing the conditions keeps one customer's title
    int 順位置上, 順位置高;  // Checkあいうえお順, in twips
    double 品末幅;           // the last column on goods rows, in characters
  };
  // The screen's own parts, made in their place among the shared ones.
  struct 作り足し {
    std::function<void()> 一覧の後;               // after the label list, before the scroll bar
    std::function<void(QWidget* 操作枠)> 順の後;  // after Checkあいうえお順
    std::function<void()> 操作枠の後;             // before the conditions panel
  };
  PerCustomerList(QWidget* parent, 違い 違い);
  // Builds every shared part over the screen, in the order of the screen's
  // controls; つなぐ then ties the shared buttons to their handlers and fills
  // the choices.
  void 部品を作る(const 作り足し& 足し);
  void つなぐ();

  // The hooks.
  virtual bool 準備(const QString& 対象) = 0;  // the screen's 出力_準備; false when it stopped
  virtual QString 見出し() const = 0;          // the heading strip
  // The screen list of 文 in the list's order, read as it is shown.
  virtual std::unique_ptr<問合せ::頁読み> 読み手(const 問合せ::一覧文& 文) = 0;
  virtual void 印刷(printing::キャンバス& p, const std::function<void(int)>& 進捗) = 0;
  virtual bool 書き出す(const QString& フォルダー) = 0;  // true when the workbook was written
  virtual int 地色(int 色) = 0;                          // a row's background by its text colour
  virtual void 出力前() {}     // before each run, on screen or on paper
  virtual void 空の時() = 0;   // the result has no row: says so
  virtual void 印刷前() {}     // the printer, once printing was agreed

  // Reads the conditions panel into 条件; one customer clears the layer and
  // district choices first. A bad date is ignored unless 日付で止める, which
  // says so, puts the focus on it and gives false.
  bool 条件を読む(const QString& 対象, 問合せ::保有条件& 条件, bool 日付で止める);
  bool 条件を読む(const QString& 対象, 問合せ::購入条件& 条件, bool 日付で止める);
  // Takes 文 as the result of 対象: the screen reads its rows from 文 itself,
  // and 問合せ builds the shared table from it when the table is first
  // used (printing, export, a saved list), and again whenever another
  // window has replaced the table before this one's result is used.
  void 抽出(const QString& 対象, 問合せ::一覧文 文, std::function<void()> 問合せ);
  // One customer from the card: no way back to everyone, no hand-off.
  void 一名の形(QWidget* 他にも隠す = nullptr);
  void 一名を出す(const QString& 顧客ID);

  bool eventFilter(QObject* o, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

  int16_t 未保存_ = 0;    // a narrowed result not saved yet
  int16_t 初回表示_ = 0;  // the first list was shown
  int 行数_ = 0;           // the rows stored, plus one
  int 刻み_ = 1;           // rows a scroll step

  // The list's title: the title box for everyone, else the customer's name.
  QString 題名() const;
  // Builds the shown result again when another window replaced it since.
  void 自分の結果へ();

 private:
  void 一名選択(const QString& 顧客ID);
  void スクロール範囲();
  void 行配置(const QString& 区分, int 色, int i);
  // Reads the list on to 行数 rows (a little beyond); once the list is read
  // to its end, its row count and scroll range follow what was read (true
  // when they changed).
  bool 行を読む(int 行数);

  違い 違い_;
  問合せ::保有一覧 一覧_;
  std::unique_ptr<問合せ::頁読み> 読み_;
  std::optional<問合せ::一覧文> 文_;
  std::uint64_t 版_ = 0;
  bool 作成済み_ = false;  // the shared table holds this window's result
  std::function<void()> 最後の問合せ_;
  bool 点検中_ = false;
  bool 復元済み_ = false;
};

namespace 問合せ画面 {
using 客別一覧 = PerCustomerList;
}  // namespace 問合せ画面
