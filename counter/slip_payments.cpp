/*
 * Works out the tax-exclusive amount and the tax of one payment row from the goods totals, and
 * composes the texts that refuse a row or report totals that differ. Each function takes its
 * values as arguments, so no state is kept between calls. Both tax functions read, round and
 * format their numbers through the same helpers.
 */
#include "counter/slip_payments.h"

#include <cmath>

#include "books/journal_numbers.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/text_helpers.h"
#include "platform/format.h"

namespace {

double 数(const QString& s) {
  QString t = s;
  return FUNコンマ除去数値(t);
}

// Conversions inside the slip round halves to the even neighbour.
double 丸め(double v) { return std::nearbyint(v); }

void 金額欄(種別行税額& r, const QString& 金額メモ, double B) {
  if (金額メモ.isEmpty())
    r.金額.clear();
  else if (金額メモ == "0")
    r.金額 = "0";
  else
    r.金額 = vb::Format(B, "#,##0");
}

}  // namespace

QString Funコンマ抜き数字文字列(QString& 文字列) {
  文字列 = 文字列.trimmed().remove(',');
  return 文字列;
}

種別行税額 売上種別行税額(double E, double I, const QString& 金額メモ, bool 外, bool 内) {
  種別行税額 r;
  const double A = 数(金額メモ);
  bool 内税 = 内 && !外;
  if (!外 && !内) 内税 = false;
  if (A == E)
    内税 = false;
  else if (A == I)
    内税 = true;
  r.内税 = 内税;
  const double B = !内税 ? A : (I != 0 ? 丸め(A * (E / I)) : A);
  金額欄(r, 金額メモ, B);
  if (B == 0)
    r.税額.clear();
  else if (E * B > 0)
    r.税額 = vb::Format(丸め(((I - E) / E) * B), "#,###");
  else
    r.税額保持 = true;
  return r;
}

// An amount other than 0 is taken as tax-exclusive, whatever the options. Opposite signs still
// give a tax here: E = 1000, I = 1100 and -500 give -50, where a sale's row keeps its old text.
種別行税額 仕入種別行税額(double E, double I, const QString& 金額メモ, bool 外, bool 内) {
  種別行税額 r;
  const double A = 数(金額メモ);
  bool 外税 = 外 || !内;
  if (A != 0) 外税 = true;
  if (!外 && !内 && A == 0) 外税 = false;
  r.内税 = !外税 && 内;
  const double B = 外税 ? A : 0;
  金額欄(r, 金額メモ, B);
  if (B == 0)
    r.税額.clear();
  else if (B * E != 0)
    r.税額 = vb::Format(丸め(((I - E) / E) * B), "#,###");
  else
    r.税額保持 = true;
  return r;
}

QString フリー客売上科目拒否文(const QString& 仕客ID, const QString& 種別名, const QString& 金額) {
  if (金額.trimmed().isEmpty()) return {};
  const QString CR2 = "\r\r";
  if (仕客ID == "100000") {
    const QString 相手 = FUN売上相手科目取得(種別名);
    if (相手 != 売掛金科目ID && 相手 != 割賦売掛金科目ID) return {};
    return "顧客コードが [ 100000 ] の お客様 [ " + FUN顧客名取得("100000") + " ] への 売上げは" + CR2 + 種別名 +
           " の 欄には 入力出来ません" + CR2 + "現金売上の欄に 入力して下さい";
  }
  if (仕客ID == "200000") {
    if (種別名 == FUN科目名取得(現金科目ID)) return {};
    return "仕入先コードが [ 200000 ] の 仕入先 [ " + FUN仕入先名取得("200000") + " ] からの 仕入は" + CR2 + 種別名 +
           " の 欄には 入力出来ません" + CR2 + "現 金 の 欄に入力して下さい";
  }
  return {};
}

QString 売上合計不一致文(double RI, double RE, double GE, double GI) {
  int 判定 = 0;
  if (RI > GI + 10 || RI < GI - 10) 判定 = 1;
  if (RE != GE) 判定 = 2;
  if (判定 == 0) return {};
  auto F = [](double v) { return vb::Format(v, "#,###"); };
  const QString CR = "\r";
  QString 文 = 判定 == 1 ? "商品欄の税込み売価合計 = [ " + F(GI) + " ] と" + CR + CR + "種別金額欄の税込み合計 = [ " + F(RI) +
                               " ] が" + CR + CR + "合わない"
                         : "商品欄の税抜き売価合計 = [ " + F(GE) + " ] と" + CR + CR + "種別金額欄の税抜き合計 = [ " + F(RE) +
                               " ] が" + CR + CR + "合わない";
  // Unequal tax-exclusive sums win over the other mismatch, so the tax-inclusive text implies GE =
  // RE and always carries this hint.
  if (std::abs(GE - RE) <= 3)
    文 += CR + CR + CR + "消費税算出により発生した誤差は" + CR + CR + "先に 種別金額を合わせ" + CR + CR + "続いて 消費税を合わせます";
  return 文;
}
