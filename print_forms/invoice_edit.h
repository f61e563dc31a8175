#pragma once
// The invoice's edit view as rows: the brought-forward row, then per
// journal its goods lines with their breakdown comments, difference, tax
// and other-sales rows and a subtotal, or one row per journal and side; and
// the storage of what the user rewords there: item names of goods lines,
// memos of receivable journals and the breakdown comments.
#include <QDate>
#include <QString>
#include <stdexcept>
#include <vector>

namespace 請求書編集 {

inline constexpr int 最大行数 = 65001;  // rows 0 to 65000
inline constexpr int 白 = 16777215;
inline constexpr int 緑 = 49152;  // the row number of a comment row
inline constexpr int 最大コメント行数 = 20;

struct 編集行データ {
  QString 番号, 日付, 摘要文, 数量, お買上額, 入金額, 残高, 仕訳番号, 商品ID;
  int 番号文字色 = 0;
  int 摘要文背景色 = 0, 数量背景色 = 0, お買上額背景色 = 0;
  // The goods line's own row of 商品出納帳 (goods rows only; -1 elsewhere):
  // every line has one, also a line whose 並順 is empty, and two equal lines
  // of one journal each write their own.
  qint64 行ID = -1;
  // The goods row's place among the journal's lines of the same product and
  // unit price, whose comments share one key.
  int 同一行順 = 1;
  bool コメント行() const { return 番号文字色 != 0; }
};

// The row table. Rows past those in use are blank and carry their number.
class 行表 {
 public:
  explicit 行表(int 背景色) : 背景色_(背景色) {}
  int 背景色() const { return 背景色_; }
  編集行データ 行(int i) const;
  編集行データ& 編集(int i);  // i below 最大行数
  int 保持数() const { return int(行_.size()); }
  void 消去() { 行_.clear(); }
  // Inserts a blank row at i, moving the rows below down; false when the
  // table is full.
  bool 挿入(int i, int 使用数);
  // Removes row i, moving the rows below up.
  void 削除(int i, int 使用数);
  編集行データ 空行(int i) const;

 private:
  int 背景色_;
  std::vector<編集行データ> 行_;
};

// A period that needs more rows than the table holds.
struct 容量超過 : std::runtime_error {
  using std::runtime_error::runtime_error;
};
inline const QString 容量超過文 =
    QStringLiteral("表示する行数が 65,001行を 超えました\r\r表示区間を 短くして下さい");

struct 条件 {
  QString 顧客ID;
  QDate 開始日, 終了日;
  int 明細表示FLAG = 1;
  bool 税込表示 = false;
  int 税差異計算法 = 0;
};

struct 帯見出し {
  QString 氏名, 住所;
  double 請求額 = 0, 前月残額 = 0, お買上額 = 0, 消費税 = 0, 入金額 = 0;
};

// Builds the rows of the customer's period into t; returns the rows in use.
int 行作成(const 条件& c, 行表& t, 帯見出し& h);

// Number of the rows 0..使用数 with this journal and product.
int 同一商品行数(const 行表& t, int 使用数, const QString& 仕訳番号, const QString& 商品ID);

// ---- storage

// The value of a shown quantity or price: brackets and commas removed, 0
// when what remains is no number.
double Fun括弧抜き数字文字列(const QString& s);

// A row whose line or receivable row is no longer in the book: nothing of
// the save is kept.
struct 保存先なし : std::runtime_error {
  using std::runtime_error::runtime_error;
};
inline const QString 保存先なし文 = QStringLiteral(
    "修正した行の 伝票が 見つかりません\r\r修正は 記録されませんでした\r\r"
    "伝票が 訂正か 削除された 可能性があります。 画面を 読み直します");

// Rewrites every goods and journal row's text and every goods row's comment
// set from the rows, in one transaction: a failure leaves the book as it was
// and is thrown to the caller (保存先なし when a row's line is gone).
void 編集データ保存(const 行表& t, int 使用数, bool 税込表示);

}  // namespace 請求書編集
