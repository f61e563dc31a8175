#pragma once
// The general ledger of one account over a range of month areas: normal
// sides, the balance brought into the range, the ledger lines in their
// order, the running balance and the closing block, and the screen listing
// built from them page by page. Reads 共通接続, never writes.
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <optional>

namespace general_ledger {

inline const QString 元帳金額書式 = QStringLiteral("#,##0");
inline const QString 元帳桁揃え書式 = QStringLiteral("@@@@@@@@@@@");

// +1 for debit-normal accounts, -1 for credit-normal ones, by class.
int16_t FUN貸借区分調べ(const QString& 科目ID);

// The debit and credit sums the account brings into 開始年月: every earlier
// month for a balance-sheet account (up to 当期利益科目ID), the earlier
// months of the fiscal year for the others.
void 月首残高読込み(const QString& 開始年月, const QString& 科目ID, double& 借方, double& 貸方);

// Every 科目ID of MT_勘定科目 in order; index 0 stays empty.
QStringList 科目コードを配列に取込();

// 科目カナ名 of the account, eight blanks when there is none.
QString FUN科目かな名(const QString& 科目ID);

// Memo rows of a ledger line: the memo trimmed; past 22 bytes split in two
// (a memo past 44 bytes is first cut to 22 characters).
QStringList 摘要行(const QString& 摘要文);

// The running figures of one listing.
struct 残高状態 {
  double 元帳残高 = 0;
  double 借方累計 = 0;
  double 貸方累計 = 0;
};

// Nets the opening sums into the totals as the opening line shows them:
// fills the debit and credit texts ("" where nothing shows) and sets
// 元帳残高 to their difference.
void 前残設定(残高状態& s, QString& 借方, QString& 貸方);

// The totals line's amount: 借方累計, or |貸方累計| when that is larger.
double 合計額(const 残高状態& s);

// One ledger line as read.
struct 元帳明細 {
  QString 処理年月, 日付, 相手科目ID, 摘要文, 仕訳番号;
  int 貸借区分 = 0;
  double 金額 = 0;
  qint64 行番号 = 0;  // rowid of the 仕訳帳 line, the last sort key
  QString 仕訳月;     // 主仕訳.処理年月, the first sort key
};

// Adds the line to the running figures by its side.
void 明細加算(残高状態& s, const 元帳明細& m);

// Where a listing left off: the sort keys of the last line taken (処理年月
// is the journal's).
struct 続き位置 {
  QString 処理年月, 日付, 仕訳番号, 相手科目ID;
  double 金額 = 0;
  qint64 行番号 = 0;
};

// Reads the account's lines of the range in ledger order: the screen form
// orders by the counter account before the rowid, the paper form does not.
// 後 resumes after a line; 件数上限 < 0 reads all.
QVector<元帳明細> 元帳明細読込み(const QString& 科目ID, const QString& 開始年月, const QString& 終了年月, bool 画面用,
                           const std::optional<続き位置>& 後 = {}, int 件数上限 = -1);
int 元帳明細件数(const QString& 科目ID, const QString& 開始年月, const QString& 終了年月);

// The first account from 位置 (moving by "次科目" or "前科目") with lines in
// the range, or with a balance brought into a range that starts its fiscal
// year. 位置 stays on it, or leaves 1..count when there is none.
QString 記帳科目探索(const QStringList& 科目コード, int& 位置, const QString& 方向, const QString& 開始年月,
                  const QString& 終了年月);

// One row of the screen listing (texts as shown; blank fields empty).
struct 元帳表示行 {
  QString 日付, 摘要, 相手科目, 借方, 貸方, 残高, 予備1, 予備2, 仕訳番号;
  int16_t 行色区分 = -1;    // -1 always white, 0 banded when banding is on
  int16_t 日付色区分 = -1;  // 0: blue date of a journal row
};

// The screen listing of one account, a screen page at a time: a page ends
// once more than 画面頁行数 rows are filled and the next asks for the rest.
// Between pages nothing is held open: the sort keys of the last line taken
// and the running figures carry the listing on.
class 画面元帳 {
 public:
  static constexpr int 画面頁行数 = 30000;
  // Starts a listing: the opening sums and the first page.
  void 開始(const QString& 科目ID, const QString& 開始年月, const QString& 終了年月);
  // The next page of a listing that has more; false when there is none.
  bool 続き();
  bool 続きあり() const { return 続き_.has_value(); }
  const QVector<元帳表示行>& 行() const { return 行_; }
  int 画面頁数() const { return 頁_; }
  int 件数() const { return 件数_; }  // ledger lines of the range
  int 読込件数() const { return 読込_; }
  const 残高状態& 状態() const { return s_; }
  const QString& 科目ID() const { return 科目_; }

 private:
  void 前残表示();
  void 中間();
  void 次期繰越表示();
  void 罫線行();
  QString 科目_, 開始_, 終了_;
  int 正常側_ = 1;
  残高状態 s_;
  QVector<元帳表示行> 行_;
  std::optional<続き位置> 続き_;
  int 頁_ = 0, 件数_ = 0, 読込_ = 0, 直前読込数_ = 0;
  int16_t 行色切替_ = -1;
};

QString 金額文字(double 金額);

}  // namespace general_ledger
