/*
 * Composes the sales reports of one month area: the daily table by sales form, the daily sheets by
 * person or department, the sales line list and the trend graph. 月度設定 puts the month and its forms
 * into a 売上一覧状態, and 集計形態別日計 then fills the day and form sums that the daily table and the graph
 * read, so it must run before them; the other two reports read the month's lines themselves. Each
 * report is first built as texts or shapes with positions and only then drawn, which lets screen
 * and printer share one layout.
 */
#include "reports/sales_list.h"

#include <QHash>
#include <cmath>

#include "books/journal_numbers.h"
#include "common/text_helpers.h"
#include "common/byte_width.h"
#include "common/dates.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/month_areas.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/printing.h"

using workbook::売上行;

namespace {

QString 線(int 幅, QChar c = u'-') { return QString(幅, c); }
QString 右寄せ(const QString& t, int 幅) { return vb::Format(t, QString(幅, u'@')); }
// Also filters the 20000 that FUN差益率 returns when there are no sales; callers then print asterisks
// or leave the field blank.
bool 範囲内(double r) { return r > -10000 && r < 10000; }
QString 金額11(double v) { return 金額欄(v, QStringLiteral("#,###"), 11); }
QString 金額13(double v) { return 金額欄(v, QStringLiteral("#,###"), 13); }

// Half-up-or-down to one decimal of a percentage already times ten; a
// fraction of exactly one half adds nothing.
double 半分切捨て(double x) {
  // 123.6 becomes 12.4 and -123.6 becomes -12.4, but 123.5 has a remainder of exactly 0.5 and
  // stays at 12.3.
  double f = std::trunc(x);
  const double r = x - f;
  if (r > 0.5) f += 1;
  if (r < -0.5) f -= 1;
  return f / 10;
}

// Returns the first match only, and -1 for an account on none of the month's forms, so the result
// must be tested before it is used as an index.
int 形態位置(const 売上一覧状態& s, const QString& 科目ID) {
  for (int i = 0; i < s.売上形態数; ++i)
    if (s.売上形態科目ID.value(i) == 科目ID) return i;
  return -1;
}

QString 月度和暦(const QString& 処理年月) { return FUN年月和暦表示(処理年月); }

}  // namespace

// Margin in percent to one decimal: sales 1000 and cost 750 give 0.25 * 1000 = 250, returned as
// 25.0. The 20000 for zero sales avoids the division and lies outside what 範囲内 accepts.
double FUN差益率(double 売上, double 原価) {
  if (売上 == 0) return 20000;
  return 半分切捨て((1 - 原価 / 売上) * 1000);
}

double FUN構成比率(double 部分, double 全体) { return workbook::FUN構成比(部分, 全体); }

void 売上一覧状態::月度設定(const QString& 処理年月) {
  対象処理年月 = 処理年月;
  対象締日 = FUN締日(処理年月);
  QStringList 科目;
  int 最終 = -1;
  売上科目一覧取得(科目, 最終);
  // 最終 is a last index, so -1 means no form. The cap of six matches the six-element arrays that
  // hold the form totals below; raising it alone would index past their end.
  売上形態数 = std::clamp(最終 + 1, 0, 6);
  売上形態科目ID = 科目.mid(0, 売上形態数);
}

// IDs are compared as text, so '41' up to but not including '42' takes the accounts that begin
// with 41. In SQLite, CROSS JOIN fixes the join order: the month's journals first, then their
// lines.
long FUN売上有無確認(const QString& 処理年月) {
  db::Query q(共通接続,
              "SELECT COUNT(*) FROM 主仕訳 h CROSS JOIN 仕訳帳 l ON l.仕訳番号 = h.仕訳番号 "
              "WHERE h.処理年月 = ? AND l.科目ID >= '41' AND l.科目ID < '42'",
              {処理年月});
  return q.next() ? q.value(0).toLongLong() : 0;
}

// Lists the days of the month area, both ends included, which need not be a calendar month: 21
// March to 20 April gives 31 entries. An invalid start date gives an empty list.
std::vector<QDate> 日計表日付(const QString& 処理年月) {
  QDate a, b;
  月度期間取得(処理年月, a, b);
  std::vector<QDate> d;
  for (QDate x = a; x.isValid() && x <= b; x = x.addDays(1)) d.push_back(x);
  return d;
}

// Clears the three sums first, so it can be called again after the month or the counting choice
// has changed.
void 集計形態別日計(売上一覧状態& s) {
  s.形態別日売上 = {};
  s.形態別原価 = {};
  s.日別原価 = {};
  QDate a, b;
  月度期間取得(s.対象処理年月, a, b);
  const QStringList 形態 = s.売上形態科目ID.mid(0, s.売上形態数);
  workbook::月度日計行走査(s.対象処理年月, [&](const workbook::日計行& r) {
    if (!s.計上(r.金額)) return;
    const int 日 = workbook::日付枠(r.日, a, b);
    // an account set on two forms counts in both
    for (int k = 0; k < 形態.size(); ++k)
      if (形態[k] == r.科目ID) {
        s.形態別日売上[日][k] += r.金額;
        s.形態別原価[k] += r.原価;
      }
    // Added outside the form loop: the day's cost takes in each counted row once, whichever form
    // its account is on, while 形態別原価 holds only the costs of the forms.
    s.日別原価[日] += r.原価;
  });
}

double FUN全体売合計(const 売上一覧状態& s) { return workbook::FUN月度売上合計(s.対象処理年月); }

int 形態別日計表幅(int 形態数) { return 13 * 形態数 + 42; }

// Columns are counted in characters. For three forms they start at 8, 21 and 34; c is the last of
// them, 34, so the day total starts at 48, the margin at 62 and the rate at 74, within the width
// of 81. Changing the step of 13 means changing 形態別日計表幅 too.
印字頁 形態別売上日計表行(const 売上一覧状態& s) {
  const int n = s.売上形態数;
  const int c = n > 0 ? 13 * (n - 1) + 8 : 0;
  const int W = 形態別日計表幅(n);
  auto 列 = [](int k) { return 13 * k + 8; };
  印字頁 行;
  {
    印字行 h;
    h.置く(1, QStringLiteral(" 月 日"));
    for (int k = 0; k < n; ++k) h.置く(列(k), 右寄せ(FUN科目名取得(s.売上形態科目ID[k]), 7));
    h.置く(c + 14, 右寄せ(QStringLiteral("日   計"), 9));
    h.置く(c + 28, 右寄せ(QStringLiteral("差  益"), 9));
    h.置く(c + 40, 右寄せ(QStringLiteral("差益率 "), 5));
    行 << h;
  }
  行 << 印字行().置く(1, 線(W));
  std::array<double, 6> 列計{};
  for (const QDate& d : 日計表日付(s.対象処理年月)) {
    const int 日 = d.day();
    印字行 r;
    r.置く(1, 金額欄(d.month(), QStringLiteral("###"), 3));
    r.置く(4, 金額欄(日, QStringLiteral("###"), 3));
    double 計 = 0;
    for (int k = 0; k < n; ++k) {
      // Indexed by the day of the month, not by the row's position, in line with how 集計形態別日計
      // filled it.
      const double v = s.形態別日売上[日][k];
      r.置く(列(k), 金額11(v));
      計 += v;
      列計[k] += v;
    }
    r.置く(c + 14, 金額11(計));
    r.置く(c + 28, 金額11(計 - s.日別原価[日]));
    // A day without sales gets 20000 here and so shows asterisks in place of a rate.
    const double 率 = FUN差益率(計, s.日別原価[日]);
    r.置く(c + 40, 範囲内(率) ? 金額欄(率, QStringLiteral("###0.0"), 6) : 右寄せ(QStringLiteral("****"), 6));
    行 << r;
  }
  行 << 印字行().置く(1, 線(W));
  double 総計 = 0, 総原価 = 0;
  for (int k = 0; k < n; ++k) {
    総計 += 列計[k];
    総原価 += s.形態別原価[k];
  }
  const double 総率 = FUN差益率(総計, 総原価);
  {
    印字行 r;
    r.置く(1, QStringLiteral("合  計"));
    for (int k = 0; k < n; ++k) r.置く(列(k), 金額11(列計[k]));
    // Two characters wider than the day totals and started two columns earlier, so both end in the
    // same column.
    r.置く(c + 12, 金額13(総計));
    r.置く(c + 28, 金額11(総計 - 総原価));
    if (範囲内(総率)) r.置く(c + 40, 金額欄(総率, QStringLiteral("###0.0"), 6));
    行 << r;
  }
  {
    印字行 r;
    r.置く(1, QStringLiteral("構成比"));
    for (int k = 0; k < n; ++k) {
      const double v = FUN構成比率(列計[k], 総計);
      r.置く(列(k), 範囲内(v) ? 金額欄(v, QStringLiteral("#,###0.0"), 11) : QString(9, u' '));
    }
    r.置く(c + 14, 金額欄(100, QStringLiteral("#,###0.0"), 11));
    行 << r;
  }
  行 << 印字行().置く(1, 線(W));
  {
    印字行 r;
    r.置く(1, QStringLiteral("差  益"));
    for (int k = 0; k < n; ++k) r.置く(列(k), 金額11(列計[k] - s.形態別原価[k]));
    r.置く(c + 14, 金額11(総計 - 総原価));
    行 << r;
  }
  {
    印字行 r;
    r.置く(1, QStringLiteral("差益率"));
    for (int k = 0; k < n; ++k) {
      const double v = FUN差益率(列計[k], s.形態別原価[k]);
      r.置く(列(k), 範囲内(v) ? 金額欄(v, QStringLiteral("#,###0.0"), 11) : QString(9, u' '));
    }
    r.置く(c + 14, 範囲内(総率) ? 金額欄(総率, QStringLiteral("#,###0.0"), 11) : QString(9, u' '));
    行 << r;
  }
  return 行;
}

void 形態別売上日計表_印刷(const 売上一覧状態& s, printing::キャンバス& p) {
  const int W = 形態別日計表幅(s.売上形態数);
  // Four forms need 13 * 4 + 42 = 94 characters, which is where the page turns to landscape;
  // portrait is set again after the job.
  p.Orientation = s.売上形態数 > 3 ? printing::横向き : printing::縦向き;
  印字頁 行;
  行 << 印字行().置く(1, 月度和暦(s.対象処理年月)).置く(24, QStringLiteral("【  売形態別 売上日計表  】"));
  行 << 印字行().置く(1, 線(W));
  行 << 形態別売上日計表行(s);
  行印字(p, 行);
  p.EndDoc();
  p.Orientation = printing::縦向き;
}

std::vector<int> 実行者一覧() {
  std::vector<int> id;
  db::Query q(共通接続, "SELECT 担当ID FROM 担当者 WHERE 予備 = '1' OR 予備 IS NULL ORDER BY 担当ID");
  while (q.next()) id.push_back(q.value(0).toInt());
  return id;
}

std::vector<int> 部門一覧(const QString& 処理年月) {
  std::vector<int> id;
  {
    db::Query q(共通接続, "SELECT 部門ID FROM 部門A WHERE 予備 = '1' OR 予備 IS NULL ORDER BY 部門ID");
    while (q.next()) id.push_back(q.value(0).toInt());
  }
  // 未区分部門 joins the list, as its last entry, only when the month has a sales line booked on it.
  db::Query q(共通接続,
              "SELECT 1 FROM 仕訳帳 WHERE 処理年月 = ? AND 科目ID >= '41' AND 科目ID < '42' AND 部門1 = ? LIMIT 1",
              {処理年月, 未区分部門});
  if (q.next()) id.push_back(未区分部門);
  return id;
}

列日計 集計列日計(const 売上一覧状態& s, const std::vector<売上行>& 行, 日計種別 種別, int ID) {
  列日計 c;
  QDate a, b;
  月度期間取得(s.対象処理年月, a, b);
  for (const 売上行& r : 行) {
    const QVariant& 鍵 = 種別 == 日計種別::担当者別 ? r.担当者 : r.部門1;
    // The null test has to come before toInt, which turns a null into 0: lines without a person or
    // department would otherwise count for an ID of 0.
    if (鍵.isNull() || 鍵.toInt() != ID || !s.計上(r.金額)) continue;
    c.日[workbook::日付枠(r.日, a, b)] += r.金額;
    c.原価 += r.原価;
  }
  return c;
}

// Composes one sheet with at most five people or departments, beginning at index 先頭 of 一覧. Each
// text carries its own row and place, so the order in which they are added does not matter.
std::vector<日計表文字> 売上日計表頁(const 売上一覧状態& s, 日計種別 種別, const std::vector<int>& 一覧, int 先頭,
                                  int 頁, bool 印刷) {
  // the columns and the month's total they share from one state of the book
  db::ReadScope 読む(共通接続);
  std::vector<日計表文字> t;
  auto 置く = [&](int 行, double x, const QString& 文字, int 列 = 0) { t.push_back({行, 列, x, 文字}); };
  const int 上 = 印刷 ? 2 : 0;
  if (印刷) {
    置く(0, 0, 月度和暦(s.対象処理年月));
    置く(0, 3800,
         種別 == 日計種別::担当者別 ? QStringLiteral("【 担当者別 売上日計表 】") : QStringLiteral("【 部門別 売上日計表 】"));
    置く(0, 0, QStringLiteral("P. ") + printing::数値印字文字(頁), 80);
    置く(1, 0, 線(90));
  }
  置く(上, 0, QStringLiteral(" 月 日"));
  置く(上 + 1, 0, 線(90));
  const std::vector<QDate> 日付 = 日計表日付(s.対象処理年月);
  for (size_t i = 0; i < 日付.size(); ++i) {
    置く(上 + 2 + int(i), 0, 金額欄(日付[i].month(), QStringLiteral("###"), 3));
    置く(上 + 2 + int(i), 0, 金額欄(日付[i].day(), QStringLiteral("###"), 3), 4);
  }
  // D is the row of the last day. Printed with 31 days, 上 is 2, the days take rows 4 to 34 and D
  // is 34, so the rule falls on 35 and the totals on 36; on screen everything stands two rows
  // higher.
  const int D = 上 + 1 + int(日付.size());
  置く(D + 1, 0, 線(90));
  置く(D + 2, 0, QStringLiteral("合  計"));
  置く(D + 3, 0, QStringLiteral("構成比"));
  置く(D + 4, 0, 線(90));
  置く(D + 5, 0, QStringLiteral("差  益"));
  置く(D + 6, 0, QStringLiteral("差益率"));

  const std::vector<売上行> 行 = workbook::月度売上行一覧(s.対象処理年月);
  // Shares are taken of the whole month's sales, not of the columns on this sheet, so they need
  // not add up to 100 here.
  const double 全体 = FUN全体売合計(s);
  for (int i = 先頭; i < std::min<int>(先頭 + 5, int(一覧.size())); ++i) {
    const int ID = 一覧[size_t(i)];
    const double x = 日計列位置(i + 1);
    QString 名;
    if (種別 == 日計種別::担当者別) 名 = FUN担当者名取得(ID);
    else 名 = ID == 未区分部門 ? QStringLiteral("未区分") : FUN部門名取得(ID);
    置く(上, x, 右寄せ(名, 9));
    const 列日計 c = 集計列日計(s, 行, 種別, ID);
    double 計 = 0;
    for (size_t d = 0; d < 日付.size(); ++d) {
      const double v = c.日[size_t(日付[d].day())];
      置く(上 + 2 + int(d), x, 金額11(v));
      計 += v;
    }
    置く(D + 2, x, 金額11(計));
    if (計 != 0) 置く(D + 3, x, 金額欄(FUN構成比率(計, 全体), QStringLiteral("#,###0.0"), 11));
    置く(D + 5, x, 金額11(計 - c.原価));
    const double 率 = FUN差益率(計, c.原価);
    置く(D + 6, x, 範囲内(率) ? 金額欄(率, QStringLiteral("#,###0.0"), 11) : QStringLiteral("        ****"));
  }
  return t;
}

namespace {

void 日計表文字描画(printing::キャンバス& c, const std::vector<日計表文字>& 文字々) {
  for (const 日計表文字& t : 文字々) {
    // The row is set anew for each text, because printing with 継続 does not move down by itself.
    c.CurrentY = c.ScaleTop + 240.0 * t.行;
    if (t.列 > 0) {
      c.CurrentX = c.ScaleLeft;
      c.Tab(t.列);
      // Tab moves down when the line has passed the column: keep the row.
      c.CurrentY = c.ScaleTop + 240.0 * t.行;
    } else {
      c.CurrentX = c.ScaleLeft + t.x;
    }
    c.Print(t.文字, printing::行末::継続);
  }
  c.CurrentX = c.ScaleLeft;
}

}  // namespace

void 売上日計表描画(printing::キャンバス& c, const 売上一覧状態& s, 日計種別 種別, const std::vector<int>& 一覧,
                  int 先頭, int 頁, bool 印刷) {
  日計表文字描画(c, 売上日計表頁(s, 種別, 一覧, 先頭, 頁, 印刷));
}

void 売上日計表_印刷(const 売上一覧状態& s, 日計種別 種別, const std::vector<int>& 一覧, printing::キャンバス& p) {
  printing::印刷一括 一括;  // a page a job
  // Every page from one state of the book, composed before the first goes
  // out: the printer may ask something, and no read lock waits on it.
  std::vector<std::vector<日計表文字>> 頁々;
  {
    db::ReadScope 読む(共通接続);
    // Twelve entries give starts 0, 5 and 10, hence pages 1 to 3; an empty list prints nothing.
    // The page number is taken from the pages already composed.
    for (int a = 0; a < int(一覧.size()); a += 5) 頁々.push_back(売上日計表頁(s, 種別, 一覧, a, int(頁々.size()) + 1, true));
  }
  for (const auto& 頁 : 頁々) {
    日計表文字描画(p, 頁);
    p.EndDoc();
  }
  一括.終了();
}

// ---- the sales line list

namespace {

int 一覧幅(int n) { return 13 * n + 47; }

印字行 一覧列見出し(const 売上一覧状態& s) {
  const int n = s.売上形態数;
  // With three forms the last one starts at 56, so the margin heading goes to 69 and the rate
  // heading to 81, the column 13 * n + 42 where the lines print their rate.
  const int 最終 = n > 0 ? 13 * (n - 1) + 30 : 0;
  印字行 h;
  h.置く(1, QStringLiteral("月 日"));
  h.置く(7, QStringLiteral(" 売上先"));
  for (int k = 0; k < n; ++k) h.置く(13 * k + 30, 右寄せ(FUN科目名取得(s.売上形態科目ID[k]), 7));
  h.置く(最終 + 13, 右寄せ(QStringLiteral("差  益"), 9));
  h.置く(最終 + 25, 右寄せ(QStringLiteral("差益率 "), 4));
  return h;
}

QString 一覧率(double 率) {
  return 範囲内(率) ? 金額欄(率, QStringLiteral("#,###0.0"), 6) : 右寄せ(QStringLiteral("****"), 6);
}

}  // namespace

// Builds the list once for both screen and paper. Lines are kept apart from the total rows so that
// the paging can count them.
売上一覧表 形態別売上一覧表作成(const 売上一覧状態& s) {
  const int n = s.売上形態数;
  売上一覧表 t;
  t.幅 = 一覧幅(n);
  t.列見出し = 一覧列見出し(s);
  std::array<double, 6> 売計{}, 原計{};
  QHash<QString, QString> 顧客名;
  for (const 売上行& r : workbook::月度売上行一覧(s.対象処理年月)) {
    if (!s.計上(r.金額)) continue;
    QString 売上先;
    // A text comparison: IDs that sort above "100000" are looked up as customers, the others show
    // the line's own description, cut to 18.
    if (r.売上先ID > QStringLiteral("100000")) {
      // Each customer's name is fetched once per build, however many lines the customer has.
      auto it = 顧客名.find(r.売上先ID);
      if (it == 顧客名.end()) it = 顧客名.insert(r.売上先ID, FUN顧客名取得(r.売上先ID));
      売上先 = *it;
    } else {
      売上先 = 幅で切る(r.摘要文.trimmed(), 18);
    }
    売上一覧行 e;
    e.行.置く(1, 右寄せ(r.日.isValid() ? r.日.toString(QStringLiteral("MM.dd")) : QStringLiteral("ER"), 5));
    // The name starts at column 7 and the first form at 30, which leaves room for 20 bytes. A name
    // of 21 to 40 bytes is split, the rest going to a second line in the same column; 二行 tells the
    // screen and the paging to take that line into account.
    if (FUNバイト長(売上先) > 20) {
      if (FUNバイト長(売上先) > 40) 売上先 = 幅で切る(売上先, 20);
      int16_t w = 20;
      QString 前, 後;
      バイト幅分割(売上先, w, 前, 後);
      e.行.置く(7, 前);
      e.二行 = true;
      e.下段.置く(7, 後);
    } else {
      e.行.置く(7, 売上先);
    }
    const int k = 形態位置(s, r.科目ID);
    // A line whose account is on no form still appears with its margin and rate, but has no amount
    // in a form column and stays out of the totals.
    if (k >= 0) {
      e.行.置く(13 * k + 30, 金額11(r.金額));
      売計[size_t(k)] += r.金額;
      原計[size_t(k)] += r.原価;
    }
    e.行.置く(13 * n + 28, 金額13(r.金額 - r.原価));
    e.行.置く(13 * n + 42, 一覧率(FUN差益率(r.金額, r.原価)));
    t.行.push_back(std::move(e));
  }
  double 総売 = 0, 総原 = 0;
  for (int k = 0; k < n; ++k) {
    総売 += 売計[size_t(k)];
    総原 += 原計[size_t(k)];
  }
  t.合計行 << 印字行().置く(1, 線(t.幅, u'='));
  {
    印字行 r;
    r.置く(7, QStringLiteral("売 上   合計"));
    for (int k = 0; k < n; ++k) r.置く(13 * k + 30, 金額11(売計[size_t(k)]));
    r.置く(13 * n + 28, 金額13(総売));
    r.置く(13 * n + 42, 一覧率(FUN差益率(総売, 総原)));
    t.合計行 << r;
  }
  t.合計行 << 印字行().置く(1, 線(t.幅));
  {
    印字行 r;
    r.置く(7, QStringLiteral("差益    合計"));
    for (int k = 0; k < n; ++k) r.置く(13 * k + 30, 金額11(売計[size_t(k)] - 原計[size_t(k)]));
    r.置く(13 * n + 28, 金額13(総売 - 総原));
    t.合計行 << r;
  }
  return t;
}

印字頁 形態別売上一覧表画面行(const 売上一覧表& t) {
  印字頁 行;
  行 << t.列見出し << 印字行().置く(1, 線(t.幅));
  for (const 売上一覧行& e : t.行) {
    行 << e.行;
    if (e.二行) 行 << e.下段;
  }
  行 << t.合計行;
  return 行;
}

// Starts a page as soon as the count passes the limit. In portrait, 4 heading rows and 52 single
// lines make 56, above 55, so the 53rd goes to the next page. Both halves of a two-line entry are
// added before the test, so an entry is never split. The total rows are not counted; they follow
// on the last page, which holds nothing else but its headings when the final line has just filled
// the page before.
std::vector<印字頁> 形態別売上一覧表頁(const 売上一覧状態& s, const 売上一覧表& t) {
  const bool 横 = s.売上形態数 > 3;
  const int 限度 = 横 ? 45 : 55;
  std::vector<印字頁> 頁;
  int 行数 = 0, 印刷頁 = 1;
  auto 見出し = [&] {
    頁.emplace_back();
    印字頁& p = 頁.back();
    p << 印字行()
             .置く(2, 月度和暦(s.対象処理年月))
             .置く(20, QStringLiteral("【  売形態別 売上一覧表  】"))
             .置く(81, QStringLiteral("No.") + printing::数値印字文字(印刷頁).trimmed().prepend(u' '));
    p << 印字行().置く(1, 線(t.幅)) << t.列見出し << 印字行().置く(1, 線(t.幅));
    行数 += 4;
    ++印刷頁;
  };
  見出し();
  for (const 売上一覧行& e : t.行) {
    頁.back() << e.行;
    if (e.二行) 頁.back() << e.下段;
    行数 += e.二行 ? 2 : 1;
    if (行数 > 限度) {
      // Must be reset before 見出し, which adds its own four rows to the count.
      行数 = 0;
      見出し();
    }
  }
  頁.back() << t.合計行;
  return 頁;
}

void 形態別売上一覧表_印刷(const 売上一覧状態& s, printing::キャンバス& p) {
  printing::印刷一括 一括;  // a page a job
  // The caller's font size is put back after the last page, as the list sets its own 11 points.
  const double 元 = p.FontSize;
  const 売上一覧表 t = 形態別売上一覧表作成(s);
  p.Orientation = s.売上形態数 > 3 ? printing::横向き : printing::縦向き;
  p.FontSize = 11;
  for (const 印字頁& 頁 : 形態別売上一覧表頁(s, t)) {
    行印字(p, 頁);
    p.EndDoc();
  }
  p.FontSize = 元;
  p.Orientation = printing::縦向き;
  一括.終了();
}

// ---- the trend graph

double 推移グラフ満点(double T) {
  static const double 段[] = {1e5, 1e6, 5e6, 1e7, 2e7, 5e7, 1e8, 5e8, 1e9, 5e9};
  // Takes the first step that holds the total: 3,200,000 is drawn on a scale of 5,000,000. Zero
  // and negative totals get the lowest step.
  for (double b : 段)
    if (T <= b) return b;
  return 5e9;  // above the ladder: the top scale, the line runs off the plot
}

// Shapes are in plot coordinates, x in days from the start of the month area and y in percent of
// the full scale. Those flagged 画面座標, the title and its box, are instead offsets in canvas units
// from the top left corner.
std::vector<グラフ図形> 売上推移グラフ図形(const 売上一覧状態& s, bool 印刷) {
  std::vector<グラフ図形> g;
  // Colours are written blue, green, red, as in VB, which is why 0xFFFF00 is the light blue.
  const int 黒 = 0, 薄灰 = 0xBBBBBB, 濃灰 = 0x808080, 緑 = 0x00FF00, 水色 = 0xFFFF00;
  auto 線 = [&](double x1, double y1, double x2, double y2, int 色, int 幅 = 0) {
    g.push_back({グラフ図形::線, {x1, y1}, {x2, y2}, 色, 幅, {}, 0, false});
  };
  const double T = FUN全体売合計(s);
  const double S = 推移グラフ満点(T);
  // With a scale of 5,000,000 the factor is 0.00002, so a total of 3,200,000 ends at height 64.
  const double f = 100 / S;
  線(0, -0.5, 32, -0.5, 黒);
  線(-0.1, 0, -0.1, 99, 黒);
  for (int k = 4; k >= 1; --k) 線(0, 100.0 / 5 * k, 640, 100.0 / 5 * k, 薄灰);
  for (int k = 1; k <= 3; ++k)
    for (int y = 1; y <= 99; y += 2) g.push_back({グラフ図形::点, {32.0 / 32 * 10 * k, double(y)}, {}, 濃灰, 0, {}, 0, false});
  const std::vector<QDate> 日付 = 日計表日付(s.対象処理年月);
  double C = 0;
  for (size_t i = 0; i < 日付.size(); ++i) {
    const int 日 = 日付[i].day();
    const double x = double(i + 1);
    // Day numbers stand upright, one digit above the other; the leading blank keeps the single
    // digits of days 1 to 9 in the lower row.
    const QString t = 日 < 10 ? QStringLiteral(" ") + QString::number(日) : QString::number(日);
    g.push_back({グラフ図形::文字, {x, -1}, {}, 黒, 0, t.left(1), 0, false});
    g.push_back({グラフ図形::文字, {x, -3.5}, {}, 黒, 0, t.right(1), 0, false});
  }
  for (size_t i = 0; i < 日付.size(); ++i) {
    const int 日 = 日付[i].day();
    const double 前 = C;
    for (int k = 0; k < s.売上形態数; ++k) C += s.形態別日売上[size_t(日)][size_t(k)];
    // Joins yesterday's running total to today's, so the curve starts at zero and a day without
    // sales draws a level stretch. The x value is the day's position in the month area, the amount
    // is looked up by day of the month.
    線(double(i), 前 * f, double(i + 1), C * f, 緑, 印刷 ? 20 : 0);
  }
  線(0, C * f, 0.5, C * f, 濃灰);
  // The final total is shown in thousands with the rest cut off: 3,254,900 reads 3,254千円.
  g.push_back({グラフ図形::文字, {0, C * f}, {}, 黒, 0,
               vb::Format(std::trunc(C / 1000), QStringLiteral("#,###")) + QStringLiteral("千円"), 0, false});
  QString e;
  const QString 題 = FUN日付変換(s.対象処理年月.left(4) + "/" + s.対象処理年月.right(2), QStringLiteral("ggg ee年 mm月度 "), e) +
                     QStringLiteral("売上推移グラフ");
  if (印刷) {
    g.push_back({グラフ図形::文字, {28 * 120.0, 3 * 240.0}, {}, 黒, 0, 題, 14, true});
  } else {
    g.push_back({グラフ図形::箱, {3360, 60}, {7200, 360}, 水色, 0, {}, 0, true});
    g.push_back({グラフ図形::文字, {3720, 120}, {}, 黒, 0, 題, 0, true});
  }
  return g;
}

void 売上推移グラフ_出力(const 売上一覧状態& s, printing::キャンバス& c, bool 印刷, double 幅, double 高さ) {
  // These bounds decide where the plot lies. On screen it fills the area, with the zero line at
  // 100 / 107.5, about 93 percent of the height. On paper the range runs from 120 down to -57.5,
  // so the plot lies between about 11 and 68 percent of the page, leaving room for the title
  // above.
  const double 左 = -0.96, 右 = 32, 上 = 100, 下 = 印刷 ? -57.5 : -7.5;
  const double 上端 = 印刷 ? 120 : 上;
  const double W = 印刷 ? c.ScaleWidth() : 幅, H = 印刷 ? c.ScaleHeight() : 高さ;
  auto 点 = [&](QPointF p) {
    // The y axis is turned over, since canvas coordinates grow downwards and the graph's values
    // upwards.
    return QPointF(c.ScaleLeft + (p.x() - 左) / (右 - 左) * W, c.ScaleTop + (上端 - p.y()) / (上端 - 下) * H);
  };
  const int 元線幅 = c.DrawWidth;
  if (印刷) c.DrawWidth = 10;
  for (const グラフ図形& g : 売上推移グラフ図形(s, 印刷)) {
    const QPointF a = g.画面座標 ? QPointF(c.ScaleLeft + g.始点.x(), c.ScaleTop + g.始点.y()) : 点(g.始点);
    switch (g.種) {
      case グラフ図形::線: {
        const QPointF b = 点(g.終点);
        // A width of 0 keeps the one last set, so the order of the shapes matters: on paper the
        // short mark after the curve is still drawn at 20. The caller's width is restored at the
        // end.
        if (g.線幅 > 0) c.DrawWidth = g.線幅;
        c.Line(a.x(), a.y(), b.x(), b.y(), g.色);
        break;
      }
      case グラフ図形::点:
        // A point is drawn as a line one canvas unit long.
        c.Line(a.x(), a.y(), a.x() + 1, a.y(), g.色);
        break;
      case グラフ図形::箱:
        c.Line(a.x(), a.y(), c.ScaleLeft + g.終点.x(), c.ScaleTop + g.終点.y(), g.色, printing::線種::塗り箱);
        break;
      case グラフ図形::文字: {
        const double 元 = c.FontSize;
        if (g.フォントサイズ > 0) c.FontSize = g.フォントサイズ;
        c.CurrentX = a.x();
        c.CurrentY = a.y();
        c.Print(g.文字列);
        c.FontSize = 元;
        break;
      }
    }
  }
  c.DrawWidth = 元線幅;
  // Only the printed form ends a document; on screen the canvas stays open for its owner.
  if (印刷) c.EndDoc();
}
