/*
 * Turns the box texts of the instalment window into terms and back, and computes the payment
 * schedule on them. All steps work on one 割賦画面値: they read numbers out of its texts, write
 * formatted results back into them, and leave colours and focus there too. 割賦計算実行 drives a
 * computation in a fixed order: clear old results, work out balance and total, check, walk the
 * months, then judge the result. 計算作業 relies on the total and the checks having gone before it.
 * The remaining functions split a typed price, derive a rate from stored interest and list the
 * goods of a sale.
 */
#include "counter/instalment.h"

#include <cmath>

#include "common/dates.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/tax.h"
#include "common/text_helpers.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/msgbox.h"

namespace {

using msgbox::MsgBox;

bool 空(const QString& s) { return s.trimmed().isEmpty(); }

int32_t 整数(double v) { return int32_t(std::nearbyint(v)); }

// The month of a walk index: 0 reads as 12.
int 月の(int i) {
  // Walk indexes run on past December instead of wrapping: a walk from November uses 11, 12, 13,
  // 14, which read as months 11, 12, 1, 2.
  const int m = i % 12;
  return m == 0 ? 12 : m;
}

QString 二桁(int m) { return QStringLiteral("%1").arg(m, 2, 10, QChar('0')); }

// The month is part of the date because an era can change within a Western year, so the year alone
// does not settle the era year.
QString 和暦年(int 年, int 月, const QString& 日) {
  QString e;
  return FUN日付変換(QStringLiteral("%1/%2/%3").arg(年).arg(月).arg(日), "g ee", e);
}

// A stored "yyyy/mm" as a date the conversion reads.
QString 年月の日付(const QString& 年月) {
  const QString t = 年月.trimmed();
  return t.size() == 7 && t[4] == u'/' ? t + "/01" : t;
}

// Gives 1, the refused code of the checks, so that a check can mark, report and leave in one
// return statement.
int16_t 拒否(割賦画面値& v, const QString& 欄, const QString& 文) {
  v.色[欄] = 割賦赤;
  MsgBox(文, msgbox::vbOKOnly);
  v.焦点 = 欄;
  return 1;
}

void 塗る(割賦画面値& v, std::initializer_list<const char*> 欄, int 色) {
  for (const char* n : 欄) v.色[QString::fromUtf8(n)] = 色;
}

// A month box in use that holds something other than 1 to 12.
bool 月範囲外(割賦画面値& v, QString 割賦画面値::*欄, const char* 名前) {
  // A blank box passes here; a method that needs the month tests for 0 itself afterwards.
  if (月欄正常(v.*欄)) return false;
  拒否(v, QString::fromUtf8(名前), 月欄誤り文);
  return true;
}

}  // namespace

const std::vector<割賦欄>& 割賦欄一覧() {
  // The control names are also the keys used in 色 and the values left in 焦点, so a renamed control
  // has to be changed in all of these places.
  static const std::vector<割賦欄> 一覧{
      {"Txt顧客名", &割賦画面値::顧客名},       {"Txt分類1", &割賦画面値::分類1},
      {"Comb品名", &割賦画面値::品名},           {"Combo支払方式", &割賦画面値::支払方式},
      {"Txt商品価格", &割賦画面値::商品価格},   {"Txt消費税", &割賦画面値::消費税},
      {"Txt頭金", &割賦画面値::頭金},           {"Txt差引残高", &割賦画面値::差引残高},
      {"Txt利率", &割賦画面値::利率},           {"Txt金利額", &割賦画面値::金利額},
      {"Txt金利消費税", &割賦画面値::金利消費税}, {"Txt支払い総額", &割賦画面値::支払総額},
      {"Txt支払回数", &割賦画面値::支払回数},   {"Txt初回金", &割賦画面値::初回金},
      {"Txt月々支払額", &割賦画面値::月々支払額}, {"Txtボーナス額", &割賦画面値::ボーナス額},
      {"Txt賞与回数", &割賦画面値::賞与回数},   {"Txt開始年", &割賦画面値::開始年},
      {"Txt開始月", &割賦画面値::開始月},       {"Txt終了年", &割賦画面値::終了年},
      {"Txt終了月", &割賦画面値::終了月},       {"Txtボーナス月A", &割賦画面値::ボーナス月A},
      {"Txtボーナス月B", &割賦画面値::ボーナス月B}, {"Txtメモ", &割賦画面値::メモ},
  };
  return 一覧;
}

double 割賦額(const QString& 文字) {
  QString t = 文字;
  return FUNコンマ除去数値(t);
}

int64_t 割賦数(const QString& 文字) {
  double d = 0;
  // The whole text must be numeric: digits followed by other characters give 0 here, while 割賦先頭数
  // would still read the leading digits.
  if (!vb::IsNumeric(文字, &d)) return 0;
  return int64_t(std::nearbyint(d));
}

double 割賦先頭数(const QString& 文字) {
  // Val: blanks skipped, a sign, digits, one point; commas end the number.
  QString t;
  // "1,200" reads 1, " -3.5%" reads -3.5 and "1 2" reads 12. Full-width digits end the number like
  // any other character.
  bool 点 = false;
  for (QChar c : 文字) {
    if (c == u' ' || c == u'\t') continue;
    if (c.isDigit() && c.unicode() < 128) t += c;
    else if ((c == u'-' || c == u'+') && t.isEmpty()) t += c;
    else if (c == u'.' && !点) t += c, 点 = true;
    else break;
  }
  // With no digits collected, as for an empty text or a lone sign, the conversion fails and the
  // result is 0.
  bool ok = false;
  const double d = t.toDouble(&ok);
  return ok ? d : 0;
}

QString 割賦金額文字(double 値) { return vb::Format(値, "#,###"); }

bool 月欄正常(const QString& 文字) {
  if (空(文字)) return true;
  double d = 0;
  // Fractions such as 6.5 are refused, so a later rounding cannot turn them into a month nobody
  // typed.
  return vb::IsNumeric(文字, &d) && d == std::floor(d) && d >= 1 && d <= 12;
}

// ---------------------------------------------------------------- the terms on the boxes

void 割賦表示(割賦画面値& v, const QString& 顧客ID, const QString& 仕訳番号, const 割賦条件& c, float 利率) {
  v.顧客名 = FUN顧客名取得(顧客ID);
  v.分類1 = FUN分類1名取得(c.分類1ID);
  v.品名 = c.品名;
  v.支払方式 = c.支払方式;
  v.商品価格 = 割賦金額文字(c.商品価格);
  v.消費税 = 割賦金額文字(c.消費税);
  v.頭金 = 割賦金額文字(c.頭金);
  v.差引残高 = 割賦金額文字(c.差引残高);
  v.前回商品価格 = QString::number(c.商品価格);
  // Seven digits are what a float can hold; more would show 1.2 with the stray digits of its
  // widening to double.
  v.利率 = QString::number(double(利率), 'g', 7);
  v.金利額 = 割賦金額文字(c.金利);
  v.金利消費税 = 割賦金額文字(c.金利税);
  v.支払総額 = 割賦金額文字(c.支払総額);
  v.支払回数 = 割賦金額文字(c.支払回数);
  v.初回金 = 割賦金額文字(c.初回金);
  v.月々支払額 = 割賦金額文字(c.月々払い額);
  v.ボーナス額 = 割賦金額文字(c.ボーナス額);
  QString e;
  // With a blank year-month the month box is emptied but the year box keeps its text. "2024/07"
  // gives the month "07".
  auto 年月 = [&](const QString& ym, QString& 年, QString& 月) {
    if (!空(ym)) 年 = FUN日付変換(年月の日付(ym), "g ee", e);
    月 = 空(ym) ? QString() : ym.trimmed().mid(5, 2);
  };
  年月(c.開始年月, v.開始年, v.開始月);
  年月(c.終了年月, v.終了年, v.終了月);
  v.ボーナス月A = c.ボーナス月A;
  v.ボーナス月B = c.ボーナス月B;
  v.メモ = c.メモ;
  // Has to follow the filling of the boxes, since the derivation reads balance, interest and
  // method from them and not from the terms.
  if (!空(仕訳番号) && 利率 == 0) 利率の逆算(v);
  if (空(v.支払方式)) v.支払方式 = QStringLiteral("分割払い");
}

void 表示データを変数に代入(const 割賦画面値& v, 割賦条件& c, float& 利率) {
  c.分類1ID = FUN分類1ID取得(v.分類1);
  c.品名 = v.品名;
  c.支払方式 = v.支払方式;
  c.商品価格 = 整数(割賦額(v.商品価格));
  c.消費税 = 整数(割賦額(v.消費税));
  c.頭金 = 整数(割賦額(v.頭金));
  c.差引残高 = 整数(割賦額(v.差引残高));
  c.金利 = 整数(割賦額(v.金利額));
  c.金利税 = 整数(割賦額(v.金利消費税));
  c.支払総額 = 整数(割賦額(v.支払総額));
  c.支払回数 = 整数(割賦額(v.支払回数));
  c.初回金 = 整数(割賦額(v.初回金));
  double r = 0;
  // A rate that is not numeric becomes 0, which 割賦表示 takes as "no rate kept" for a contract with a
  // journal number.
  利率 = vb::IsNumeric(v.利率, &r) ? float(r) : 0.0f;
  c.月々払い額 = 割賦額(v.月々支払額);
  c.ボーナス額 = 割賦額(v.ボーナス額);
  QString e;
  // An unreadable year or month gives "ER" here, the mark that 割賦完了点検 looks for on the same boxes.
  c.開始年月 = FUN日付変換(v.開始年 + "/" + v.開始月 + "/01", "yyyy/mm", e);
  c.終了年月 = FUN日付変換(v.終了年 + "/" + v.終了月 + "/01", "yyyy/mm", e);
  c.ボーナス月A = v.ボーナス月A;
  c.ボーナス月B = v.ボーナス月B;
  c.メモ = v.メモ;
}

// ---------------------------------------------------------------- totals and marking

void 差引残高と支払総額の計算算出(割賦画面値& v) {
  v.差引残高 = 割賦金額文字(整数(割賦額(v.商品価格) + 割賦額(v.消費税) - 割賦額(v.頭金)));
  // Interest and total of this method are known only after the month walk in 計算作業, so old values
  // are removed here.
  if (v.支払方式 == QStringLiteral("リボ払い")) {
    v.金利額.clear();
    v.支払総額.clear();
    return;
  }
  // The rate is a percentage of the whole balance, not per month: a balance of 80,000 at 5 gives
  // 4,000 interest. With a blank or zero rate the interest already in its box is kept and still
  // enters the total.
  const float 係数 = 空(v.利率) ? 0.0f : float(割賦先頭数(v.利率) / 100);
  if (係数 != 0) v.金利額 = 割賦金額文字(整数(割賦額(v.差引残高) * double(係数)));
  v.支払総額 = 割賦金額文字(整数(割賦額(v.差引残高) + 割賦額(v.金利額) + 割賦額(v.金利消費税)));
}

void 計算前初期化(割賦画面値& v) {
  // Results go before the checks run, so a refused computation does not leave an old end date or
  // first payment standing beside new terms.
  v.差引残高.clear();
  v.支払総額.clear();
  v.初回金.clear();
  v.終了年.clear();
  v.終了月.clear();
  // Only what the revolving computation wrote; a typed memo stays.
  if (v.メモ.startsWith(最終回メモ頭)) v.メモ.clear();
  // White first, then grey: the other way round the whitening would wipe out the grey of the boxes
  // that need no input.
  着色解除(v);
  入力不要箇所着色(v);
}

void 着色解除(割賦画面値& v) {
  塗る(v,
       {"Combo支払方式", "Txt分類1", "Comb品名", "Txt商品価格", "Txt消費税", "Txt頭金", "Txt差引残高", "Txt金利額",
        "Txt金利消費税", "Txt支払い総額", "Txt支払回数", "Txt初回金", "Txt月々支払額", "Txtボーナス額", "Txt賞与回数",
        "Txt開始年", "Txt開始月", "Txt終了年", "Txt終了月", "Txtボーナス月A", "Txtボーナス月B", "Txt利率"},
       割賦白);
}

void 入力不要箇所着色(割賦画面値& v) {
  if (v.割賦入力モード == QStringLiteral("入力")) 塗る(v, {"Txt商品価格", "Txt消費税"}, 割賦灰);
  const QString& m = v.支払方式;
  if (m == QStringLiteral("分割払い")) {
    塗る(v, {"Txt金利額", "Txt支払回数", "Txtボーナス月A", "Txtボーナス月B"}, 割賦白);
    塗る(v, {"Txt初回金", "Txt月々支払額", "Txt支払い総額", "Txt差引残高", "Txt金利消費税", "Txt終了年", "Txt終了月",
             "Txt賞与回数"},
         割賦灰);
  } else if (m == QStringLiteral("一括払い")) {
    塗る(v, {"Txt金利額", "Txtボーナス月A", "Txt金利消費税"}, 割賦白);
    塗る(v, {"Txtボーナス月B", "Txt初回金", "Txt月々支払額", "Txt支払い総額", "Txt差引残高", "Txt支払回数",
             "Txtボーナス額", "Txt終了年", "Txt終了月", "Txt賞与回数"},
         割賦灰);
  } else if (m == QStringLiteral("二括払い")) {
    塗る(v, {"Txt金利額", "Txtボーナス月A", "Txtボーナス月B"}, 割賦白);
    塗る(v, {"Txt金利消費税", "Txt初回金", "Txt月々支払額", "Txt支払い総額", "Txt差引残高", "Txt支払回数",
             "Txtボーナス額", "Txt終了年", "Txt終了月", "Txt賞与回数"},
         割賦灰);
  } else if (m == QStringLiteral("リボ払い")) {
    塗る(v, {"Txt月々支払額", "Txtボーナス月A", "Txtボーナス月B"}, 割賦白);
    塗る(v, {"Txt初回金", "Txt金利額", "Txt差引残高", "Txt金利消費税", "Txt支払い総額", "Txt支払回数", "Txt終了年",
             "Txt終了月", "Txt賞与回数"},
         割賦灰);
  }
}

// ---------------------------------------------------------------- checks

int16_t Fun計算前点検(割賦画面値& v) {
  const QString 方式 = v.支払方式.trimmed();
  const int64_t 価格 = 割賦数(v.商品価格);
  const int64_t 回数 = 割賦数(v.支払回数);
  const int64_t 月々 = 割賦数(v.月々支払額);
  // These three are not const because the branches below clear boxes and must set the matching
  // values to 0 as well; the bonus checks at the end use the values, not the boxes.
  int64_t 賞与 = 割賦数(v.ボーナス額);
  int64_t 月A = 割賦数(v.ボーナス月A);
  int64_t 月B = 割賦数(v.ボーナス月B);

  if (価格 == 0) return 拒否(v, "Txt商品価格", "元本金額が未設定です");

  // The bonus rule of the monthly methods; true when it refused.
  auto 賞与規則 = [&]() -> bool {
    // Without a bonus amount the months must go too, or the walk in 計算作業 would still count them as
    // bonus payments.
    if (賞与 <= 0) {
      v.ボーナス月A.clear();
      v.ボーナス月B.clear();
      月A = 月B = 0;
      return false;
    }
    if (月範囲外(v, &割賦画面値::ボーナス月A, "Txtボーナス月A") || 月範囲外(v, &割賦画面値::ボーナス月B, "Txtボーナス月B"))
      return true;
    v.賞与回数枠表示 = true;
    // One bonus month is enough; only when both are missing are the terms refused.
    if (月A == 0 && 月B == 0) {
      v.色["Txtボーナス月B"] = 割賦赤;
      v.色["Txtボーナス月A"] = 割賦赤;
      v.焦点 = "Txtボーナス月A";
      MsgBox("ボーナス月が設定されてません", msgbox::vbOKOnly);
      return true;
    }
    return false;
  };

  if (方式 == QStringLiteral("分割払い")) {
    if (回数 == 0) return 拒否(v, "Txt支払回数", "支払回数が設定されてません");
    // The schedule walks the payments month by month: a count must be a
    // whole number the walk can take.
    double d = 0;
    // Tests the text itself because 回数 is already rounded: "2.5" reads 2 there and would pass the
    // zero test above.
    if (!vb::IsNumeric(v.支払回数, &d) || d != std::floor(d) || d < 1 || d > 999)
      return 拒否(v, "Txt支払回数", "支払回数は 1 から 999 までの 整数で 設定して下さい");
    if (賞与規則()) return 1;
  } else if (方式 == QStringLiteral("一括払い")) {
    v.賞与回数枠表示 = false;
    v.月々支払額.clear();
    v.ボーナス額.clear();
    v.ボーナス月B.clear();
    賞与 = 0;
    月B = 0;
    if (月範囲外(v, &割賦画面値::ボーナス月A, "Txtボーナス月A")) return 1;
    if (月A == 0) return 拒否(v, "Txtボーナス月A", "ボーナス月が設定されてません");
  } else if (方式 == QStringLiteral("二括払い")) {
    v.賞与回数枠表示 = false;
    v.月々支払額.clear();
    if (月範囲外(v, &割賦画面値::ボーナス月A, "Txtボーナス月A") || 月範囲外(v, &割賦画面値::ボーナス月B, "Txtボーナス月B"))
      return 1;
    // Both boxes are examined before the message, so two missing months are marked together and
    // reported once; the focus then ends on the second box.
    bool 無し = false;
    if (月A == 0) {
      v.色["Txtボーナス月A"] = 割賦赤;
      v.焦点 = "Txtボーナス月A";
      無し = true;
    }
    if (月B == 0) {
      v.色["Txtボーナス月B"] = 割賦赤;
      v.焦点 = "Txtボーナス月B";
      無し = true;
    }
    if (無し) {
      MsgBox("ボーナス月が設定されてません", msgbox::vbOKOnly);
      return 1;
    }
  } else if (方式 == QStringLiteral("リボ払い")) {
    double r = 0;
    if (!vb::IsNumeric(v.利率, &r) || 割賦先頭数(v.利率) <= 0)
      return 拒否(v, "Txt利率", "利率の 設定が間違っています");
    if (月々 == 0) return 拒否(v, "Txt月々支払額", "月々の支払額が 設定されてません");
    if (月々 % 1000 != 0) return 拒否(v, "Txt月々支払額", "月々の支払額は 1,000円単位で 設定して下さい");
    if (賞与規則()) return 1;
  } else {
    return 拒否(v, "Combo支払方式", "支払方式が未設定です");
  }

  // No bonus (0) passes this test and the next. 3,000 stops here, 5,500 at the next one, and a
  // negative amount, which the bonus rule treats as none, is refused here.
  if (賞与 != 0 && 賞与 < 5000)
    return 拒否(v, "Txtボーナス額", "ボーナスの支払額は 5,000円以上で 設定して下さい");
  if (賞与 % 1000 != 0) return 拒否(v, "Txtボーナス額", "ボーナスの支払額は 1,000円単位で 設定して下さい");
  return 0;
}

int16_t Fun年度点検(const QString& 年) {
  QString e;
  // The first of January completes the year to a date, so the conversion takes Western and era
  // years alike; "ER" marks a text it could not read.
  const QString r = FUN日付変換(年 + "/01/01", "yyyy/mm", e);
  if (r == QStringLiteral("ER")) return 1;
  const int y = r.left(4).toInt();
  return (y < 1989 || y > 2100) ? 1 : 0;
}

// ---------------------------------------------------------------- the schedule

void 計算作業(割賦画面値& v) {
  const QString 方式 = v.支払方式.trimmed();
  const int64_t 支払総額 = 割賦数(v.支払総額);
  const int64_t n = 割賦数(v.支払回数);
  const int64_t 月々額 = 割賦数(v.月々支払額);
  const int64_t 賞与額 = 割賦数(v.ボーナス額);
  const int A = int(割賦数(v.ボーナス月A));
  const int B = int(割賦数(v.ボーナス月B));

  const double 月先頭 = 割賦先頭数(v.開始月);
  // Serves only to complete a date for the year conversion. A month outside 1 to 12 is replaced by
  // 1 so that it does not make the year unreadable as well.
  const int 日付月 = (月先頭 >= 1 && 月先頭 <= 12) ? int(月先頭) : 1;
  int Y = 0;
  if (!空(v.開始年)) {
    QString e;
    const QString d = FUN日付変換(v.開始年 + "/" + QString::number(日付月) + "/01", "yyyy/mm/dd", e);
    if (d != QStringLiteral("ER")) Y = d.left(4).toInt();
  }
  int s = int(割賦数(v.開始月));
  if (s == 0 || Y == 0) {
    // Without a usable start the schedule begins two months after the sale month: "202411" steps
    // to December 2024 and then to January 2025.
    Y = v.売上処理年月.left(4).toInt();
    s = v.売上処理年月.mid(4, 2).toInt();
    for (int k = 0; k < 2; ++k)
      if (++s == 13) s = 1, ++Y;
  }

  int y = Y;
  int 開始年 = Y, 開始月 = s, 終了年 = Y, 終了月 = s;
  int64_t 初回 = 0, 月払 = 0, 第二回 = 0;
  int 賞与回数 = 0;
  // One index of a walk: the running year steps at each January after the first.
  auto 進む = [&](int i) {
    // Changes y, so a walk must call it once per index and in order. A start in January does not
    // step the year, because Y already belongs to it.
    const int m = 月の(i);
    if (i != s && m == 1) ++y;
    return m;
  };

  int64_t リボ回数 = 0, 利息計 = 0, 最終回 = 0;
  if (方式 == QStringLiteral("分割払い")) {
    if (n <= 0) return;
    int64_t 賞与計 = 0;
    for (int i = s; i < s + n; ++i) {
      const int m = 進む(i);
      if (m == A || m == B) 賞与計 += 賞与額, ++賞与回数;
      終了月 = m;
    }
    終了年 = y;
    const int64_t R = 支払総額 - 賞与計;
    // Monthly payments are cut to whole hundreds and the first one takes the rest, so the sum
    // matches the total exactly. With a total of 100,000, one bonus of 10,000 and 7 payments, R is
    // 90,000, the monthly amount 12,800 and the first payment 90,000 - 76,800 = 13,200.
    月払 = int64_t(std::floor(double(R) / double(n) / 100)) * 100;
    初回 = R - (n - 1) * 月払;
  } else if (方式 == QStringLiteral("一括払い")) {
    // Twelve steps meet every month once, the start month included, so the next occurrence of A is
    // found. From November 2024 with A = 7 the walk stops at index 19, July 2025, and y stays at
    // that year.
    for (int i = s; i < s + 12; ++i) {
      const int m = 進む(i);
      if (m == A) {
        開始月 = 終了月 = m;
        break;
      }
    }
    開始年 = 終了年 = y;
    初回 = 支払総額;
  } else if (方式 == QStringLiteral("二括払い")) {
    // Whichever bonus month comes first takes the first payment, and the other one the second.
    int 他 = 0;
    for (int i = s; i < s + 12; ++i) {
      const int m = 進む(i);
      if (m == A) {
        開始月 = m, 他 = B;
        break;
      }
      if (m == B) {
        開始月 = m, 他 = A;
        break;
      }
    }
    開始年 = y;
    終了月 = 他;
    // A smaller month number can only come in the following year: December 2024 first and July
    // second ends in 2025.
    終了年 = 開始年 + (終了月 < 開始月 ? 1 : 0);
    // The second half is cut to whole thousands and the first takes the rest: 101,500 splits into
    // 51,500 and 50,000.
    第二回 = int64_t(std::floor(double(支払総額) / 2 / 1000)) * 1000;
    初回 = 支払総額 - 第二回;
  } else if (方式 == QStringLiteral("リボ払い")) {
    const float 係数 = float(割賦先頭数(v.利率) / 100);
    double 残高 = 割賦額(v.差引残高);
    int i = s;
    for (;;) {
      // Also ends the loop when the payments never overtake the interest. The count of 49 left in
      // the box is what 割賦計算実行 recognises; the other boxes are not written.
      if (++リボ回数 > 48) {
        v.支払回数 = QString::number(リボ回数);
        return;
      }
      // Interest is added before the payment is taken. A balance of 10,000 at 1.2 with 5,000 a
      // month: 120 interest leaves 5,120, then 61 interest makes 5,181. Paying 5,000 would leave
      // 181, so the second payment is 5,181 and the last.
      const double 利息 = std::floor(double(係数) * 残高);
      利息計 += int64_t(利息);
      残高 += 利息;
      const int m = 進む(i);
      int64_t 支払 = 月々額;
      if (m == A || m == B) 支払 += 賞与額, ++賞与回数;
      if (残高 < double(支払)) {
        支払 = int64_t(std::nearbyint(残高));
        残高 = 0;
      } else {
        残高 -= double(支払);
        // A rest below 1,000 is added to this payment instead of becoming a tiny payment of its
        // own.
        if (残高 < 1000) {
          支払 += int64_t(std::nearbyint(残高));
          残高 = 0;
        }
      }
      最終回 = 支払;
      終了月 = m;
      if (残高 <= 0) break;
      ++i;
    }
    終了年 = y;
    月払 = 月々額;
  } else {
    return;
  }

  v.初回金 = 割賦金額文字(double(初回));
  v.月々支払額 = 割賦金額文字(double(月払));
  // The start is written back too, so a later computation begins from the month found here, not
  // from the one first typed.
  v.開始年 = 和暦年(開始年, 開始月, "01");
  v.開始月 = 二桁(開始月);
  v.終了年 = 和暦年(終了年, 終了月, "1");
  v.終了月 = 二桁(終了月);
  v.賞与回数 = QString::number(賞与回数);
  if (方式 == QStringLiteral("一括払い")) {
    v.支払回数 = "1";
  } else if (方式 == QStringLiteral("二括払い")) {
    v.支払回数 = "2";
    // This method has no bonus of its own; the box carries the second payment.
    v.ボーナス額 = 割賦金額文字(double(第二回));
  } else if (方式 == QStringLiteral("リボ払い")) {
    v.支払回数 = QString::number(リボ回数);
    v.金利額 = 割賦金額文字(double(利息計));
    v.支払総額 = 割賦金額文字(割賦額(v.差引残高) + double(利息計));
    // The fixed heading lets 計算前初期化 tell this text from a typed memo and clear it before the next
    // run.
    v.メモ = 最終回メモ頭 + 割賦金額文字(double(最終回));
  }
}

void 賞与回数算出(割賦画面値& v) {
  // If any of these boxes is unusable, the count and its frame stay as they were.
  if (!vb::IsNumeric(v.ボーナス額) || !vb::IsNumeric(v.支払回数) || 空(v.開始年) || 空(v.開始月)) return;
  if (v.支払方式 != QStringLiteral("分割払い")) {
    v.賞与回数枠表示 = false;
    return;
  }
  v.賞与回数枠表示 = true;
  const int s = int(割賦数(v.開始月));
  // The limit bounds the loop for a contract whose count was never checked. From July with 12
  // payments and bonus months 7 and 12, the indexes 7 to 18 give a count of 2.
  const int64_t n = std::min<int64_t>(割賦数(v.支払回数), 9999);
  const int A = int(割賦数(v.ボーナス月A)), B = int(割賦数(v.ボーナス月B));
  int 件 = 0;
  for (int i = s; i < s + n; ++i) {
    const int m = 月の(i);
    if (m == A || m == B) ++件;
  }
  v.賞与回数 = QString::number(件);
}

// ---------------------------------------------------------------- the steps of the buttons

bool 割賦計算実行(割賦画面値& v, bool 完了ボタン表示, QString* 少額承認済み) {
  計算前初期化(v);
  // Comes before the checks and the schedule because 計算作業 takes the total from its box.
  差引残高と支払総額の計算算出(v);
  if (Fun計算前点検(v) == 1) return false;
  計算作業(v);
  const int64_t 月々 = 整数(割賦額(v.月々支払額));
  const int64_t 回数 = int64_t(std::nearbyint(割賦先頭数(v.支払回数)));
  const QString 方式 = v.支払方式.trimmed();
  if (方式 == QStringLiteral("リボ払い") && 回数 > 48) {
    v.色["Txt月々支払額"] = 割賦赤;
    v.色["Txtボーナス額"] = 割賦赤;
    v.焦点 = "Txt月々支払額";
    MsgBox("支払回数が ４８回を 超えます。\r\r４８回以内で 終了するように\r\r毎月支払額、ボーナス支払額を 調整して下さい",
           msgbox::vbOKOnly);
    return false;
  }
  if ((方式 == QStringLiteral("分割払い") || 方式 == QStringLiteral("リボ払い")) && 月々 < 3000) {
    // Joins the computed results with the method and the bonus months, so a change in any of them
    // makes a different text and the question is asked again.
    const QString 予定 = QStringList{方式,       v.支払総額, v.支払回数, v.初回金, v.月々支払額, v.ボーナス額,
                                   v.開始年, v.開始月, v.終了年, v.終了月, v.ボーナス月A, v.ボーナス月B}
                             .join(QChar('|'));
    if (!少額承認済み || *少額承認済み != 予定) {
      v.色["Txt月々支払額"] = 割賦赤;
      if (MsgBox("月々の支払額は 3,000円以下になりました。\r\rこのままでよろしいですか",
                 msgbox::vbYesNo | msgbox::vbQuestion) != msgbox::vbYes)
        return false;
      if (少額承認済み) *少額承認済み = 予定;
    }
  }
  v.焦点 = 完了ボタン表示 ? "Com入力完了" : "Com印刷";
  // Removes the grey as well as the red, so accepted terms show white in all the boxes listed
  // there.
  着色解除(v);
  return true;
}

int16_t 割賦完了点検(割賦画面値& v) {
  // Unlike 拒否 this marks no box in red; it shows a critical message and moves the focus only.
  auto 停止 = [&](const char* 欄, const char* 文) {
    MsgBox(QString::fromUtf8(文), msgbox::vbOKOnly | msgbox::vbCritical);
    v.焦点 = QString::fromUtf8(欄);
    return int16_t(1);
  };
  if (FUN分類1ID取得(v.分類1).isEmpty()) return 停止("Txt分類1", "品種名が間違っています");
  if (v.分類1.isEmpty()) return 停止("Txt分類1", "品種欄が未入力です");
  QString e;
  if (FUN日付変換(v.開始年 + "/" + v.開始月 + "/01", "yyyy/mm/dd", e) == QStringLiteral("ER"))
    return 停止("Txt開始年", "開始月の設定が間違っています");
  if (FUN日付変換(v.終了年 + "/" + v.終了月 + "/01", "yyyy/mm/dd", e) == QStringLiteral("ER"))
    return 停止("Txt終了年", "終了月の設定が間違っています");
  return 0;
}

// ---------------------------------------------------------------- price and rate

void 消費税算出(const QString& 価格文字, bool& 内税, double 税率, QString& 前回価格, double& 税抜価格, double& 税額) {
  QString 額文字 = 価格文字;
  // The mark sets 内税 for the caller as well, so it stays in force for later prices typed without
  // one.
  if (額文字.startsWith(u'*') || 額文字.startsWith(u'/')) {
    内税 = 額文字.startsWith(u'/');
    額文字 = 額文字.mid(1);
  }
  前回価格 = FUNコンマ除去(額文字);
  const double 額 = FUNコンマ除去数値(額文字);
  if (!内税) {
    税抜価格 = 額;
    税額 = FUN消費税額(額, 税率);
  } else {
    税抜価格 = FUN税抜額(額, 税率);
    // Taken as the difference, so that net price and tax add up to the typed amount however the
    // net price was rounded.
    税額 = 額 - 税抜価格;
  }
}

void 利率の逆算(割賦画面値& v) {
  const double 残高 = 割賦額(v.差引残高);
  const double 金利 = 割賦額(v.金利額);
  v.金利額 = 割賦金額文字(金利);
  // Without interest there is nothing to derive, and the rate box keeps its text.
  if (金利 <= 0) return;
  if (v.支払方式 == QStringLiteral("リボ払い")) {
    // Revolving interest builds up monthly on a falling balance, so dividing its sum by the
    // opening balance would not give the rate; a set rate is shown instead.
    v.利率 = QStringLiteral("1.2");
    return;
  }
  // A stored contract may have no balance left to divide by.
  if (残高 <= 0) {
    v.利率 = QStringLiteral("0");
    return;
  }
  // Gives a percentage rounded to three decimals: 1,000 on 30,000 becomes 3333 and then 3.333.
  const double r = std::nearbyint(金利 / 残高 * 100000) / 1000;
  v.利率 = QString::number(r, 'g', 15);
}

// ---------------------------------------------------------------- the goods of the sale

int 販売商品取得(const QString& 仕訳番号, 割賦商品& 商品) {
  商品 = {};
  商品.商品ID.assign(31, {});
  商品.数量.assign(31, 0);
  商品.販売金額.assign(31, 0);
  商品.貸借区分.assign(31, 0);
  db::Query q(共通接続,
              "SELECT MT_商品.商品ID, 商品出納帳.数量, 商品出納帳.貸借区分, 商品出納帳.販売金額 FROM 商品出納帳 "
              "INNER JOIN MT_商品 ON MT_商品.商品ID = 商品出納帳.商品ID WHERE 商品出納帳.仕訳番号 = ? "
              "ORDER BY 商品出納帳.並順",
              {仕訳番号});
  int 件 = 0;
  while (q.next()) {
    // Rows beyond the 31 entries are counted but not stored, so the returned count can exceed the
    // entries and must not be used unchecked as an index.
    if (件 < 31) {
      const size_t k = size_t(件);
      商品.商品ID[k] = q.text(0);
      商品.数量[k] = q.number(1);
      商品.貸借区分[k] = int16_t(q.integer(2));
      商品.販売金額[k] = q.number(3);
    }
    ++件;
  }
  return 件;
}

割賦商品一覧 販売商品一覧作成(const 割賦商品& 商品) {
  割賦商品一覧 r;
  const size_t 上限 = std::min<size_t>(30, 商品.商品ID.size());
  for (size_t k = 0; k < 上限; ++k) {
    const QString id = 商品.商品ID[k].trimmed();
    if (id.isEmpty()) continue;
    QString 分類1ID, 分類1名, 品名;
    QVariant 仕入, 売り;
    商品情報取得(id, 分類1ID, 分類1名, 品名, 仕入, 売り);
    // The quantity is multiplied by the debit/credit value of its row, which decides its sign; a
    // list shorter than the IDs counts as 0.
    const double 数 = (k < 商品.数量.size() ? 商品.数量[k] : 0) * (k < 商品.貸借区分.size() ? 商品.貸借区分[k] : 0);
    const double 額 = k < 商品.販売金額.size() ? 商品.販売金額[k] : 0;
    r.行.push_back({QString(), 分類1名, 品名, QString::number(数, 'g', 15), 割賦金額文字(額), QString()});
    // The ID is padded to six characters, so for IDs up to that length the name starts at the same
    // position in each item; a longer ID is not cut.
    r.品名リスト << 分類1ID.leftJustified(6, u' ') + 品名;
  }
  // Has to be tested before the headings are inserted, since after that the list is no longer
  // empty.
  if (r.行.empty()) {
    r.無し = true;
    r.行 = {QStringList(6, QString()), QStringList(6, QString())};
    r.行[1][2] = 割賦商品無し文;
    return r;
  }
  r.行.insert(r.行.begin(), QStringList{QString(), "品種", "品名", "数量", "販売価格", QString()});
  return r;
}
