#pragma once
// The money figures of a customer's invoice, straight from the books: the
// receivable balance before and through a day, the credit sales, their tax
// and the payments of a period, and the tax and the non-credit parts of one
// sales journal. Nothing is kept.
//
// Dates bound as "yyyy/mm/dd" texts: before D is 日付 < D, so any time of
// day D is not before it; through E is 日付 < E + 1 day.
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <cstdint>
#include <vector>

namespace 請求金額 {

inline constexpr int 部分数 = 6;

// The day as the statements bind it: "yyyy/MM/dd".
QString 日付文字(const QDate& d);

// The customer's receivable balance: journals dated before 前 (through 前 - 1).
double 売掛残高_前(const QString& 顧客ID, const QDate& 前);
// The balance through E (every journal of day E counts).
double 売掛残高_迄(const QString& 顧客ID, const QDate& 終了日);

double FUN売掛残額(const QString& 顧客ID, const QDate& 開始日, const QDate& 終了日, double& 前回残高);

void 各集計額(const QString& 顧客ID, const QDate& 開始日, const QDate& 終了日, double& 前回残高, double& 掛売上,
             double& 消費税, double& 入金, double& 今回残高);

// 売掛分消費税額: the tax lines against the receivable (all of them, two
// credit rows at two rates included); 消費税合計: every tax line, side ignored.
void Fun消費税額算出(const QString& 仕訳番号, int32_t& 売掛分消費税額, double& 消費税合計);

// The sales lines (class 41) and the tax lines of a journal not charged to
// the receivable, largest first, negated. Entries after the last line found
// keep the caller's values; lines past the sixth are added into the sixth
// entry, so the six entries still hold the whole non-credit amount.
void 掛売り以外の金額算出(const QString& 仕訳番号, std::array<QString, 部分数>& 科目一覧,
                          std::array<double, 部分数>& 金額一覧, std::array<double, 部分数>& 消費税一覧);

// A sales journal's figures of the two above and the sum of its goods lines'
// 販売金額, each rounded first. 部分件数 and 税件数 count the entries the
// lines filled (at most 部分数); the others are empty.
struct 仕訳の額 {
  int32_t 売掛分消費税額 = 0;
  double 消費税合計 = 0, 品売価合計 = 0;
  std::array<QString, 部分数> 科目一覧;
  std::array<double, 部分数> 金額一覧{}, 消費税一覧{};
  int 部分件数 = 0, 税件数 = 0;
};

// The filled entries of the parts into the caller's lists, as
// 掛売り以外の金額算出 writes them.
void 部分を写す(const 仕訳の額& 額, std::array<QString, 部分数>& 科目一覧, std::array<double, 部分数>& 金額一覧,
               std::array<double, 部分数>& 消費税一覧);

// Those figures of one journal.
仕訳の額 一仕訳の額(const QString& 仕訳番号);

// The journals of the customer (bound first) dated in the period (the two
// dates next), as a table x of their 仕訳番号 to join the lines to.
QString 期間の仕訳表();
QVariantList 期間の仕訳値(const QString& 顧客ID, const QDate& 開始日, const QDate& 終了日);

// Those figures of every journal of the customer dated in the period, read
// in one pass over their lines and one over their goods lines; a journal
// not listed has none.
QHash<QString, 仕訳の額> 期間の仕訳の額(const QString& 顧客ID, const QDate& 開始日, const QDate& 終了日);

// A receivable row of a customer's period: one per journal and side, its
// receivable lines summed.
struct 仕訳行 {
  QString 日付, 摘要文, 仕訳番号;
  double 金額 = 0;
  int16_t 貸借区分 = 0;
};

// A goods line of a journal with its product's and class's names, for a
// line whose product and class are both found.
struct 商品行 {
  QString 日付, 分類名, 品名, 請求書用品名, 商品ID;
  double 数量 = 0, 販売金額 = 0, 税込金額 = 0;
  qint64 行ID = -1;
  // the name the invoice gives it: its own, else class and product
  QString 名() const;
};

// What an invoice shows of a customer's period, read in one pass over the
// customer's ledger rows through the period's end and, with 明細, the goods
// lines of each period journal: the figures the reads above give one by
// one.
struct 期間の請求 {
  // as 各集計額
  double 前回残高 = 0, 掛売上 = 0, 消費税 = 0, 入金 = 0, 今回残高 = 0;
  // 売掛残高_前 of the first day and 売掛残高_迄 of the last
  double 開始前残高 = 0, 終了迄残高 = 0;
  // the receivable rows in the order the invoice lists them
  std::vector<仕訳行> 行;
  // the period's journals that have lines, by number
  QStringList 仕訳;
  // with 明細: each of them as 期間の仕訳の額 gives it, and its goods lines
  // by 並順 and row
  QHash<QString, 仕訳の額> 額;
  QHash<QString, std::vector<商品行>> 商品;
  const std::vector<商品行>& 商品行一覧(const QString& 仕訳番号) const;
};
期間の請求 期間読込み(const QString& 顧客ID, const QDate& 開始日, const QDate& 終了日, bool 明細);

// While one lives, 期間読込み reads the class master once and keeps its
// names; the last to go drops them.
class 分類名保持 {
 public:
  分類名保持();
  ~分類名保持();
  分類名保持(const 分類名保持&) = delete;
  分類名保持& operator=(const 分類名保持&) = delete;
};

// The texts as a JSON array, for a statement to take a list of keys in one
// parameter: IN (SELECT value FROM json_each(?)).
QString 文字列の配列(const QStringList& 一覧);

// The addressee block: name trimmed, address as stored, postal code
// "123-4567"; nothing changes for an unknown customer.
void 住所読込み(const QString& 顧客ID, QString& 氏名, QString& 住所, QString& 郵便番号);

}  // namespace 請求金額
