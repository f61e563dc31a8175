/*
 * Flattens the window's input into a list of texts and rebuilds it by position alone. Places 0 and
 * 1 hold customer and journal number, 2 to 21 the terms, 22 and 23 month and date, and from 24 on
 * come four texts per goods line. Writer and reader must therefore change together.
 */
#include "counter/instalment_terms_args.h"

namespace {
// 17 significant digits bring a double back unchanged; the rate, a float, needs only 9.
QString 数(double v) { return QString::number(v, 'g', 17); }
}  // namespace

QStringList 割賦条件文字列(const 割賦条件& c, float 利率) {
  return {c.分類1ID,
          c.品名,
          c.支払方式,
          QString::number(c.商品価格),
          QString::number(c.消費税),
          QString::number(c.頭金),
          QString::number(c.差引残高),
          QString::number(double(利率), 'g', 9),
          QString::number(c.金利),
          QString::number(c.金利税),
          QString::number(c.支払総額),
          QString::number(c.支払回数),
          QString::number(c.初回金),
          数(c.月々払い額),
          数(c.ボーナス額),
          c.開始年月,
          c.終了年月,
          c.ボーナス月A,
          c.ボーナス月B,
          c.メモ};
}

void 割賦条件読込み(const QStringList& a, int p, 割賦条件& c, float& 利率) {
  // Places past the end of the list read as empty texts, which become 0 in the number fields.
  auto s = [&](int i) { return a.value(p + i); };
  auto n = [&](int i) { return int32_t(s(i).toLongLong()); };
  c.分類1ID = s(0);
  c.品名 = s(1);
  c.支払方式 = s(2);
  c.商品価格 = n(3);
  c.消費税 = n(4);
  c.頭金 = n(5);
  c.差引残高 = n(6);
  利率 = s(7).toFloat();
  c.金利 = n(8);
  c.金利税 = n(9);
  c.支払総額 = n(10);
  c.支払回数 = n(11);
  c.初回金 = n(12);
  c.月々払い額 = s(13).toDouble();
  c.ボーナス額 = s(14).toDouble();
  c.開始年月 = s(15);
  c.終了年月 = s(16);
  c.ボーナス月A = s(17);
  c.ボーナス月B = s(18);
  c.メモ = s(19);
}

QStringList 割賦入力引数::書く() const {
  QStringList a{顧客ID, 仕訳番号};
  a << 割賦条件文字列(条件, 利率);
  a << 売上処理年月 << 売上日付;
  // 商品ID sets the number of lines; where another array is shorter, 0 is written so that each line
  // keeps its four texts.
  for (size_t k = 0; k < 商品.商品ID.size(); ++k)
    a << 商品.商品ID[k] << 数(k < 商品.数量.size() ? 商品.数量[k] : 0)
      << 数(k < 商品.販売金額.size() ? 商品.販売金額[k] : 0)
      << QString::number(k < 商品.貸借区分.size() ? 商品.貸借区分[k] : 0);
  return a;
}

割賦入力引数 割賦入力引数::読む(const QStringList& a) {
  割賦入力引数 x;
  x.顧客ID = a.value(0);
  x.仕訳番号 = a.value(1);
  割賦条件読込み(a, 2, x.条件, x.利率);
  x.売上処理年月 = a.value(22);
  x.売上日付 = a.value(23);
  // Only complete groups of four are read; a shorter remainder is ignored.
  for (int i = 24; i + 3 < a.size(); i += 4) {
    x.商品.商品ID.push_back(a[i]);
    x.商品.数量.push_back(a[i + 1].toDouble());
    x.商品.販売金額.push_back(a[i + 2].toDouble());
    x.商品.貸借区分.push_back(int16_t(a[i + 3].toInt()));
  }
  return x;
}
