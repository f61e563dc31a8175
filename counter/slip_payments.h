#pragma once
// The payment rows of a slip without their window: the tax of one row, the
// messages of the walk-in customer and cash supplier, and the check that the
// rows add up to the goods totals.
#include <QString>

// The text without blanks and commas; the argument is changed to it too.
QString Funコンマ抜き数字文字列(QString& 文字列);

// One row after its tax was computed. 内税 is the row's mode; 税額保持 means
// the tax box keeps the text it had.
struct 種別行税額 {
  bool 内税 = false;
  QString 金額;
  QString 税額;
  bool 税額保持 = false;
};

// E and I are the goods' tax-exclusive and tax-inclusive totals, 金額メモ
// the row's remembered amount, 外 and 内 its options as they stand.
種別行税額 売上種別行税額(double E, double I, const QString& 金額メモ, bool 外, bool 内);
種別行税額 仕入種別行税額(double E, double I, const QString& 金額メモ, bool 外, bool 内);

// The refusal of a row for the walk-in customer ("100000") or the cash
// supplier ("200000"); empty when the row is accepted.
QString フリー客売上科目拒否文(const QString& 仕客ID, const QString& 種別名, const QString& 金額);

// The sale's totals check: empty when the rows match the goods (the taxed
// sums within 10 yen, the untaxed ones exactly), else the message.
QString 売上合計不一致文(double 種別税込, double 種別税抜, double 商品税抜, double 商品税込);
