#pragma once
// 仕入累計表示's figures: how much the shop bought from each supplier over
// a range of month areas, each movement line valued at the purchase price of
// its own product; and the checks of the screen's conditions.
#include <QList>
#include <QString>
#include <cstdint>

struct 仕入累計行 {
  QString 仕先ID;
  QString 会社名;
  double 仕入額 = 0;
  QString 住所;
  QString カナ名;
};

// Suppliers with movement lines in 開始年月..終了年月 ("yyyymm", inclusive)
// whose amount lies within 下限..上限, in the suppliers' display order.
QList<仕入累計行> 仕入累計集計(const QString& 開始年月, const QString& 終了年月, std::int32_t 下限, std::int32_t 上限);

// An amount as the list shows it: thousands separators, whole yen, empty for 0.
QString 仕入額文字(double 金額);

// A bound box's text as a bound: its number (whole, within the 32-bit range)
// when it holds one, else 既定.
std::int32_t 金額限度(const QString& 文字, std::int32_t 既定);
inline constexpr std::int32_t 下限既定 = -1'000'000'000;
inline constexpr std::int32_t 上限既定 = 1'000'000'000;

// The default first month of the range: the fiscal year's first month of
// 最新処理年月, or the month after it when that is the books' first month.
QString 仕入累計既定開始年月();

// The smallest and greatest 処理年月 of the journals ("" without any).
void 仕訳年月範囲(QString& 最初, QString& 最後);

// 1 when the period of the two combo texts cannot be used: a blank text, one
// that is no month, or a start after the end.
int16_t FUN抽出前点検(const QString& 開始, const QString& 終了);

// What a month combo's choice asks for (the screen's month messages).
struct 年月点検結果 {
  enum 種類 { 適正, 誤り, 小さ過ぎ, 大き過ぎ };
};
// 対象 is the chosen combo's month ("yyyymm"), 他方 the other one's.
年月点検結果::種類 年月点検(const QString& 対象, const QString& 他方, const QString& 最初仕訳月, const QString& 最後仕訳月);
