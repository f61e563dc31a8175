/*
 * Tabulates sales, cost and margin per sales form from the journal. 基本_集計用クエリー作成 leaves a TEMP
 * view on the shared connection, 期間集計読込み sums it over a span of months, and both the screen tables
 * and the workbooks are made from those rows; the print functions work only from finished cell
 * texts. The view is state shared between calls: its form columns are named by position, so a
 * query has to pass the same accounts in the same order as the build that made the view. The table
 * builders rebuild it each time, while the workbook export takes the one it finds.
 */
#include "reports/sales_analysis.h"

#include <QRegularExpression>
#include <cmath>
#include <stdexcept>

#include "books/journal_numbers.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "platform/db.h"
#include "platform/excel.h"
#include "platform/format.h"
#include "platform/printing.h"

namespace sales_analysis {

namespace {

constexpr int 形態上限 = 6;

// An ID that passes is written into SQL text instead of being bound, because a SQLite view
// definition takes no parameters.
bool 科目コード(const QString& id) {
  static const QRegularExpression re(QStringLiteral("^[0-9]{4}$"));
  return re.match(id).hasMatch();
}

QString 右寄せ(const QString& s, int 幅) { return s.rightJustified(幅, u' '); }

// Doubling inner quotes keeps the name one SQL identifier: a"b becomes "a""b".
QString 引用(const QString& 名) { return u'"' + QString(名).replace(u'"', QStringLiteral("\"\"")) + u'"'; }

}  // namespace

void 売上形態取得(QStringList& 科目ID, int& n) {
  QStringList 一覧;
  int 最終 = -1;
  売上科目一覧取得(一覧, 最終);
  科目ID.clear();
  for (const QString& id : 一覧)
    if (科目コード(id) && 科目ID.size() < 形態上限) 科目ID << id;
  // Three accepted accounts give n = 2; none gives -1, so the loops over 0..n simply do not run.
  n = int(科目ID.size()) - 1;
}

void 基本_集計用クエリー作成(const QStringList& 科目ID, int n) {
  QStringList 列, 対象;
  for (int k = 0; k <= n; ++k) {
    const QString& id = 科目ID.at(k);
    if (!科目コード(id)) throw std::invalid_argument("sales form account is no 4-digit code");
    列 << QStringLiteral("iif(g.科目ID = '%1', g.計, 0.0) AS 売り%2").arg(id).arg(k);
    対象 << u'\'' + id + u'\'';
  }
  if (対象.isEmpty()) 対象 << QStringLiteral("''");
  // A month lies in one fiscal year, so the groups by account and month are
  // those by year, month and account. Each group holds one account, so a
  // form's column is the group's sum or 0, and the costs' sign is the
  // month's: the lines are summed once per group, straight from
  // IDX_仕訳帳_科目ID, and the month's year is joined to the groups, not to
  // every line.
  QString sql = QStringLiteral("CREATE TEMP VIEW ") + 引用(基本集計名) +
                QStringLiteral(" AS SELECT m.処理年度 AS 処理年度, g.処理年月 AS 処理年月, ");
  for (const QString& c : 列) sql += c + QStringLiteral(", ");
  // A line of 金額 1000, 原価 700 and 貸借区分 -1 yields 計 1000 and 原価 -700. From month 199912 on the cost
  // is negated to 700, so the margin comes out as 300; up to 199911 the cost sum is taken as it
  // stands.
  sql += QStringLiteral(
             "g.計 AS 計, iif(g.処理年月 <= '199911', g.原価, 0.0 - g.原価) AS 原価0 "
             "FROM (SELECT j.科目ID AS 科目ID, j.処理年月 AS 処理年月, TOTAL(j.金額 * j.貸借区分 * -1) AS 計, "
             "TOTAL(j.原価 * j.貸借区分) AS 原価 FROM 仕訳帳 j WHERE j.科目ID IN (") +
         対象.join(u',') +
         QStringLiteral(") GROUP BY j.科目ID, j.処理年月) g JOIN 各月度の締日税率年度 m ON m.処理年月 = g.処理年月");
  // CREATE VIEW fails on an existing name, so the old view goes first. The temp. prefix keeps the
  // drop away from an object of the same name in the main database.
  db::exec(共通接続, QStringLiteral("DROP VIEW IF EXISTS temp.") + 引用(基本集計名));
  db::exec(共通接続, sql);
}

// The column order is a contract with 期間集計読込み, which reads by position: year, month (monthly form
// only), the forms, then total, cost, margin and rate. A column added here must be read there at
// the same place.
QString funSQL作成(const QString& 種類, const QStringList& 科目ID, int n) {
  const bool 月別 = 種類 == QStringLiteral("月別");
  QString sql = QStringLiteral("SELECT 処理年度 AS 年度, ");
  if (月別) sql += QStringLiteral("処理年月 AS 月度, ");
  for (int k = 0; k <= n; ++k) sql += QStringLiteral("TOTAL(売り%1) AS %2, ").arg(k).arg(引用(科目ID.at(k)));
  // TOTAL returns a float, so the rate is no integer division, and SQLite gives NULL for a
  // division by zero. That NULL is how a period without a total reaches the reader as "no rate".
  sql += QStringLiteral(
             "TOTAL(計) AS 合計, TOTAL(原価0) AS 原価2, TOTAL(計) - TOTAL(原価0) AS 差益, "
             "(TOTAL(計) - TOTAL(原価0)) / TOTAL(計) * 100 AS 差益率 FROM ") +
         引用(基本集計名) +
         QStringLiteral(" WHERE 処理年月 >= ? AND 処理年月 <= ? AND 処理年月 > ? GROUP BY 処理年度") +
         (月別 ? QStringLiteral(", 処理年月 ORDER BY 処理年度, 処理年月") : QStringLiteral(" ORDER BY 処理年度"));
  return sql;
}

QString 初回仕訳月() {
  db::Query q(共通接続, "SELECT MIN(処理年月) FROM 主仕訳");
  const QString m = q.next() ? q.text(0) : QString();
  // MIN over an empty table still returns one row, holding NULL, so the text is tested and not
  // just the row. "0000" sorts below every "yyyymm", so as a lower bound it excludes nothing.
  return m.isEmpty() ? QStringLiteral("0000") : m;
}

std::vector<期間行> 期間集計読込み(const QString& 種類, const QStringList& 科目ID, int n, const QString& 開始年月,
                                 const QString& 終了年月) {
  const QString 初月 = 初回仕訳月();
  const bool 月別 = 種類 == QStringLiteral("月別");
  std::vector<期間行> 結果;
  // The third value is an exclusive bound: with a first journal month of 202004 the result starts
  // at 202005, even when 開始年月 is earlier.
  db::Query q(共通接続, funSQL作成(種類, 科目ID, n), {開始年月, 終了年月, 初月});
  while (q.next()) {
    期間行 r;
    int c = 0;
    r.年度 = q.text(c++);
    if (月別) r.月度 = q.text(c++);
    for (int k = 0; k <= n; ++k) r.形態額.push_back(q.value(c++).toDouble());
    r.合計 = q.value(c++).toDouble();
    r.原価2 = q.value(c++).toDouble();
    r.差益 = q.value(c++).toDouble();
    const QVariant 率 = q.value(c++);
    if (!率.isNull()) r.差益率 = 率.toDouble();
    結果.push_back(std::move(r));
  }
  return 結果;
}

// nearbyint follows the current rounding mode, by default half to even: 12.125 becomes 1212.5,
// then 1212 and 12.12, while 12.375 becomes 12.38.
double 率丸め(double 率) { return std::nearbyint(率 * 100) / 100; }

QString 金額文字(double 値) { return 右寄せ(vb::Format(値, QStringLiteral("#,###")), 14); }

QString 率文字(std::optional<double> 率) {
  if (!率) return QString(10, u' ');
  return 右寄せ(vb::Format(率丸め(*率), QStringLiteral("###.00")), 10);
}

namespace {

// Rates are computed from the sums of the row at hand, so a subtotal's rate comes from its own
// total and margin and is not an average of the monthly rates.
std::optional<double> 率計算(double 差益, double 合計) {
  if (合計 == 0) return std::nullopt;
  return 差益 / 合計 * 100;
}

// Resets the whole table before writing row 0, so nothing of an earlier build remains.
void 見出し作成(集計表& 表, const QString& 種類, const QStringList& 科目ID, int n) {
  表 = 集計表{};
  表.種類 = 種類;
  QStringList h{種類 == 月度別集計 ? QStringLiteral("   月  度") : QStringLiteral("   年  度")};
  for (int k = 0; k <= n; ++k) h << 右寄せ(FUN科目名取得(科目ID.at(k)), 10);
  h << 右寄せ(QStringLiteral("合　　計"), 10) << 右寄せ(QStringLiteral("差　　益"), 10) << 右寄せ(QStringLiteral("差益率"), 7);
  表.行.push_back(h);
  表.集計行.push_back(false);
}

// Pushes to 行 and 集計行 together; the two must stay the same length, as 集計行[r] describes 行[r].
void 行追加(集計表& 表, const QString& 見出し, const std::vector<double>& 額, double 合計, double 差益, bool 集計) {
  QStringList r{見出し};
  for (double v : 額) r << 金額文字(v);
  r << 金額文字(合計) << 金額文字(差益) << 率文字(率計算(差益, 合計));
  表.行.push_back(r);
  表.集計行.push_back(集計);
}

// "01" turns the year into a "yyyymm" text for the era conversion, 2020 into 202001; the @ places
// of 書式 then take the result.
QString 年度見出し(const QString& 年度, const QString& 書式) {
  return vb::Format(FUN年月和暦年(年度 + QStringLiteral("01")), 書式);
}

}  // namespace

// When the period has no row this returns before the headings are made, so 表 keeps its former
// contents, though the view has already been rebuilt.
bool 月度別表作成(const QStringList& 科目ID, int n, const QString& 開始年月, const QString& 終了年月, 集計表& 表) {
  基本_集計用クエリー作成(科目ID, n);
  const auto 行 = 期間集計読込み(QStringLiteral("月別"), 科目ID, n, 開始年月, 終了年月);
  if (行.empty()) return false;
  見出し作成(表, 月度別集計, 科目ID, n);
  const std::size_t m = std::size_t(n + 1);
  std::vector<double> 年額(m, 0), 全額(m, 0);
  double 年合計 = 0, 年差益 = 0, 全合計 = 0, 全差益 = 0;
  for (std::size_t i = 0; i < 行.size(); ++i) {
    const 期間行& r = 行[i];
    const double 差益 = r.合計 - r.原価2;
    行追加(表, FUN年月和暦表示(r.月度), r.形態額, r.合計, 差益, false);
    for (std::size_t k = 0; k < m; ++k) {
      年額[k] += r.形態額[k];
      全額[k] += r.形態額[k];
    }
    年合計 += r.合計;
    全合計 += r.合計;
    年差益 += 差益;
    全差益 += 差益;
    // Rows come ordered by year, so a change in the next row closes the current one: for 2019,
    // 2019, 2020 the subtotal follows the second row. The last row has no successor and is left to
    // the code after the loop.
    const QString 次年度 = i + 1 < 行.size() ? 行[i + 1].年度 : QString();
    if (i + 1 < 行.size() && 次年度 != r.年度) {
      行追加(表, 年度見出し(r.年度, QStringLiteral("@@@年度 計")), 年額, 年合計, 年差益, true);
      // Only the year's sums are cleared; the grand totals run on through all years.
      std::fill(年額.begin(), 年額.end(), 0);
      年合計 = 年差益 = 0;
    }
  }
  // The last year's subtotal only when it sold anything, as the loop above
  // closes every earlier year.
  if (年合計 != 0) 行追加(表, 年度見出し(行.back().年度, QStringLiteral("@@@年度 計")), 年額, 年合計, 年差益, true);
  行追加(表, QStringLiteral("  合   計"), 全額, 全合計, 全差益, true);
  return true;
}

// Each row read is already a whole fiscal year, so only the grand total has to be added up here.
bool 年度別表作成(const QStringList& 科目ID, int n, const QString& 開始年月, const QString& 終了年月, 集計表& 表) {
  基本_集計用クエリー作成(科目ID, n);
  const auto 行 = 期間集計読込み(QStringLiteral("年別"), 科目ID, n, 開始年月, 終了年月);
  if (行.empty()) return false;
  見出し作成(表, 年度別集計, 科目ID, n);
  const std::size_t m = std::size_t(n + 1);
  std::vector<double> 全額(m, 0);
  double 全合計 = 0, 全差益 = 0;
  for (const 期間行& r : 行) {
    const double 差益 = r.合計 - r.原価2;
    行追加(表, 年度見出し(r.年度, QStringLiteral("@@@@@@@年")), r.形態額, r.合計, 差益, false);
    for (std::size_t k = 0; k < m; ++k) 全額[k] += r.形態額[k];
    全合計 += r.合計;
    全差益 += 差益;
  }
  行追加(表, QStringLiteral("   合  計"), 全額, 全合計, 全差益, true);
  return true;
}

namespace {

constexpr double 行ピッチ = 250 * 1.15;
constexpr double 左余白 = 150;

struct 頁配置 {
  printing::キャンバス& 先;
  const workbook::表源& 表;
  QString 題名;
  double 列ピッチ = 1680 * 1.15;
  int 頁 = 0;
  int 行 = 0;

  double x(int c) const { return c * 列ピッチ + 左余白; }
  // The page number stands right of the rate column, in column 6 or after
  // the last column when more sales forms take the room.
  int 頁番号列() const { return std::max(表.列数, 6); }
  // Printing with 継続 leaves the row alone; the vertical place comes only from 行, which the callers
  // advance before they print.
  void 置く(double X, const QString& s) {
    先.CurrentX = X;
    先.CurrentY = 行 * 行ピッチ;
    先.Print(s, printing::行末::継続);
  }
  // Starting from 行 = 0 the title lands on row 1 and 行 is left at 2, so a heading printed next
  // stands on row 3 and the first data row on row 4.
  void 題() {
    ++頁;
    ++行;
    置く(x(3), 題名);
    置く(x(頁番号列()), QStringLiteral("    P : ") + QString::number(頁));
    ++行;
  }
  void 行印字(int r) {
    for (int c = 0; c < 表.列数; ++c) 置く(x(c), 表.文字(r, c));
  }
  void 見出し() {
    ++行;
    行印字(0);
  }
};

// Every column on the landscape page: the fixed pitch where they fit,
// narrower where more sales forms need the room.
void 用紙準備(頁配置& p) {
  // The orientation is set before ScaleWidth is read, because the width has to be that of the
  // landscape page.
  p.先.Orientation = printing::横向き;
  const double 幅 = p.先.ScaleWidth() - 左余白;
  // Six forms make 10 columns plus one for the page number, 11 in all: a usable width of 15400
  // gives each 1400 instead of the fixed 1932.
  if (p.表.列数 > 0 && 幅 > 0) p.列ピッチ = std::min(p.列ピッチ, 幅 / (p.頁番号列() + 1));
}

// Holds the canvas font for the length of a print function. The member initialisers save name and
// size before the constructor body changes them, and the destructor restores them on every way
// out, an exception included.
struct 書体保存 {
  printing::キャンバス& 先;
  QString 名 = 先.FontName;
  double 大きさ = 先.FontSize;
  explicit 書体保存(printing::キャンバス& c) : 先(c) {
    先.FontName = QStringLiteral("ＭＳ ゴシック");
    先.FontSize = 11;
  }
  ~書体保存() {
    先.FontName = 名;
    先.FontSize = 大きさ;
  }
};

}  // namespace

// Breaks pages only after a year's subtotal, so a year is not split. With full years the first
// page has its heading on row 3, months on 4 to 15 and the subtotal on 16; the second year's
// heading is on 18, its months on 19 to 30. At its subtotal 行 is 30, above 21, so the third year
// opens a new page.
void 月度別集計印刷(const workbook::表源& 表, printing::キャンバス& 先) {
  書体保存 f(先);
  頁配置 p{先, 表, QStringLiteral("月度別 売上集計表")};
  用紙準備(p);
  bool 小計 = false, 頁満 = false;
  p.題();
  p.見出し();
  const int 最終 = 表.行数 - 1;
  for (int i = 1; i <= 最終; ++i) {
    if (小計) {
      if (i != 最終) {
        if (頁満) {
          先.NewPage();
          頁満 = false;
          p.行 = 0;
          p.題();
        }
        ++p.行;
        p.見出し();
        小計 = false;
      } else {
        // The grand total follows the last subtotal after one blank row, without a new heading or
        // page.
        ++p.行;
      }
    }
    // Subtotals are recognised by their label text, which 月度別表作成 writes with 年度 in it; the grand
    // total's label has none. Changing that wording changes the page layout.
    if (表.文字(i, 0).contains(QStringLiteral("年度"))) {
      小計 = true;
      if (p.行 > 21) 頁満 = true;
    }
    ++p.行;
    p.行印字(i);
  }
  先.EndDoc();
}

void 年度別集計印刷(const workbook::表源& 表, printing::キャンバス& 先) {
  書体保存 f(先);
  頁配置 p{先, 表, QStringLiteral("年度別 売上集計表")};
  用紙準備(p);
  p.題();
  p.見出し();
  for (int i = 1; i < 表.行数; ++i) {
    // Data begins on row 4 and the last one printed before a break stands on row 31, so a page
    // holds 28 years.
    if (p.行 > 30) {
      先.NewPage();
      p.行 = 0;
      p.題();
      p.見出し();
    }
    ++p.行;
    p.行印字(i);
  }
  先.EndDoc();
}

namespace {

書込み結果 ブック作成(const QString& フォルダー, const QString& 名, bool 月別, const QString& 開始年月,
                   const QString& 終了年月) {
  QStringList ids;
  int n = -1;
  売上形態取得(ids, n);
  // Reads the view as the last table build left it; one is made when this
  // connection has none yet, so an export never fails on a missing view.
  {
    db::Query q(共通接続, "SELECT count(*) FROM sqlite_temp_master WHERE type = 'view' AND name = ?", {基本集計名});
    if (!q.next() || q.value(0).toInt() == 0) 基本_集計用クエリー作成(ids, n);
  }
  const auto 行 = 期間集計読込み(月別 ? QStringLiteral("月別") : QStringLiteral("年別"), ids, n, 開始年月, 終了年月);
  // Headings go to row 2 and data starts at row 3, both from column 2. The two runs of c++ must
  // list the same columns in the same order, or values end up under the wrong heading.
  return workbook::ブック書込み(フォルダー, 名, 名, [&](excel::シート& s) {
    int c = 2;
    s.文字列(2, c++, QStringLiteral("年度"));
    if (月別) s.文字列(2, c++, QStringLiteral("月度"));
    for (int k = 0; k <= n; ++k) s.文字列(2, c++, FUN科目名取得(ids.at(k)));
    s.文字列(2, c++, QStringLiteral("合計"));
    s.文字列(2, c++, QStringLiteral("差益"));
    s.文字列(2, c++, QStringLiteral("差益率"));
    int r = 3;
    for (const 期間行& v : 行) {
      c = 2;
      s.文字列(r, c++, v.年度);
      if (月別) s.文字列(r, c++, v.月度.left(4) + u'/' + v.月度.right(2));
      for (double a : v.形態額) s.数値(r, c++, a);
      s.数値(r, c++, v.合計);
      s.数値(r, c++, v.差益);
      s.数値(r, c++, v.差益率 ? 率丸め(*v.差益率) : 0.0);
      ++r;
    }
    return true;
  });
}

}  // namespace

書込み結果 EXCEL_月度別集計_書込み(const QString& 保存先フォルダー, const QString& 開始年月, const QString& 終了年月) {
  return ブック作成(保存先フォルダー, 月度別集計, true, 開始年月, 終了年月);
}

書込み結果 EXCEL_年度別集計_書込み(const QString& 保存先フォルダー, const QString& 開始年月, const QString& 終了年月) {
  return ブック作成(保存先フォルダー, 年度別集計, false, 開始年月, 終了年月);
}

}  // namespace sales_analysis

namespace sales_analysis {

// EXISTS stops at the first hit, so the check stays cheap on a large journal. A line counts only
// when its journal number is also in 主仕訳.
bool 売上データ有り() {
  db::Query q(共通接続,
              "SELECT EXISTS (SELECT 1 FROM 主仕訳 h JOIN 仕訳帳 j ON j.仕訳番号 = h.仕訳番号 WHERE j.科目ID LIKE '41%')");
  return q.next() && q.value(0).toInt() != 0;
}

}  // namespace sales_analysis
