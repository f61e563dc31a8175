#pragma once
// The opening balances of the accounts: one journal "09999999" in the first
// month area, a pair of lines per account with a balance (the account line
// against "9999" and its counter line). The grid of the opening-balance
// screen, its side per account class, its colours and locks, and the
// sums it shows are worked out here without a window.
#include <QList>
#include <QMap>
#include <QString>
#include <cstdint>
#include <optional>

inline const QString 開始仕訳番号 = QStringLiteral("09999999");
inline const QString 残高相手コード = QStringLiteral("9999");

// "L" (debit), "R" (credit) or "" (both) by the first two characters of the
// code, compared by character code.
QString FUN着色側の左右検出(const QString& 科目ID);

// The month's first four characters and the first two of its 決算月日: the
// closing month of the fiscal year in the month's calendar year.
QString FUN決算月度(const QString& 処理年月);

// Accounts in MT_勘定科目 less one (the grid has this plus 7 rows).
int FUN財務残高科目数();

struct 財務残高行 {
  QString コード;
  QString 名前;
};
// Every account in code order with the six special rows put in: "XX1" and
// "XX2" around 仕入科目ID, "ZZ1" and the separator after 当期利益科目ID,
// "XX3" and "ZZ2" at the end.
QList<財務残高行> 財務残高行一覧();

// Colours as R + 256 G + 65536 B.
struct 財務残高枠 {
  int 番号色 = 0xFFFF80;  // (128, 255, 255)
  bool 番号太字 = true;
  bool 番号表示 = true;
  int 科目色 = 0xFFFFC0;  // code and name labels, (192, 255, 255)
  bool 名前太字 = false;
  int 借方色 = 0xFFFFFF, 貸方色 = 0xFFFFFF;
  bool 借方錠 = false, 貸方錠 = false;
  bool 借方空 = false, 貸方空 = false;  // emptied by the rule
  bool 帯 = false;                      // the separator's band
};
// The nine rules in order for one row; sets 現在処理項目 to "初期設定".
// 年度始め: FUN決算月度 equals the month (the books begin with a year).
財務残高枠 各枠の着色(const QString& コード, bool 年度始め);

// The amount typed into a box: trimmed, commas removed, the leading number
// with halves to the even neighbour. Empty or blank text is 0. Nothing
// (std::nullopt) for a text that does not begin with a number or an amount
// beyond 32 bits; 理由 then holds the message to show.
std::optional<int32_t> 財務金額読取り(const QString& 文字列, QString* 理由 = nullptr);
inline const QString 数字入力要求 = QStringLiteral("数字で入力して下さい");
inline const QString 金額範囲外 =
    QStringLiteral("金額は -2,147,483,648 から 2,147,483,647 までで入力して下さい");

// Writes one opening balance of month m: 0 deletes the account's pair,
// anything else rewrites (or adds) the account line and its counter line.
// The pair and, when it is missing, the journal's header go in one
// transaction.
void ディスクへ書き込み2(const QString& 処理年月, const QString& 科目ID, int32_t 金額, int 貸借);

// Adds the opening journal's header when the month has no journal header
// at all; true when it added it.
bool 開始仕訳見出し追加(const QString& 処理年月);

// The amount of the first stored line of 商品科目ID in the month (the
// closing stock of the year before); 0 when there is none.
double 前期末商品有高(const QString& 処理年月);

// Per account, the sums of 金額 by side of the lines up to the month, the
// accounts of MT_勘定科目 only, 0 sums and 残高科目ID / 当期利益科目ID left out.
struct 貸借合計 {
  double 借方 = 0, 貸方 = 0;
  bool 借方有り = false, 貸方有り = false;
};
QMap<QString, 貸借合計> 科目別残高(const QString& 処理年月);
