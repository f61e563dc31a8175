/*
 * Reads the pick lists' rows from the code tables and computes where their sheet, scroll value and
 * window stand. The lists share small helpers that take the SQL and column names, except 税率一覧,
 * which fills a second text cell itself. The scrolling half uses no database and keeps no state,
 * so its results follow from the arguments alone. Values too large for their integer type throw
 * std::overflow_error instead of wrapping.
 */
#include "masters/scroll_pickers.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "common/globals.h"
#include "platform/db.h"
#include "platform/format.h"

namespace 選択表 {
namespace {

// IDs and row counts are 16-bit in these windows; a larger one would have
// been an overflow.
int16_t 整数16(qlonglong v, const char* 何) {
  if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
    throw std::overflow_error(std::string(何) + " does not fit in 16 bits");
  return int16_t(v);
}

int16_t 件数(const QString& sql) {
  db::Query q(共通接続, sql);
  qlonglong n = 0;
  while (q.next()) ++n;
  return 整数16(n, "row count");
}

// Shared by the counts and the lists, so that both agree on which rows are visible. The
// parentheses keep the OR together if another condition is joined.
const QString 通常表示条件 = QStringLiteral("(予備 IS NULL OR 予備 = '1')");

QList<行> 一覧(const QString& sql, const QString& ID列, const QString& 名列, const QString& 前置) {
  QList<行> rows;
  db::Query q(共通接続, sql);
  while (q.next()) rows << 行{整数16(q.value(ID列).toLongLong(), "ID"), 前置 + q.text(名列), {}};
  return rows;
}

int16_t 名前のID(const QString& 表, const QString& ID列, const QString& 名列, const QString& 名) {
  // Table and column names cannot be bound as parameters, so they are joined into the text and
  // must be fixed names, as both callers pass; the searched name is bound.
  const QVariant v = db::scalar(共通接続, "SELECT " + ID列 + " FROM " + 表 + " WHERE " + 名列 + " = ?", {名});
  return v.isValid() ? 整数16(v.toLongLong(), "ID") : int16_t(0);
}

}  // namespace

int16_t 担当者通常表示数() { return 件数("SELECT 担当ID FROM 担当者 WHERE " + 通常表示条件); }
QList<行> 担当者一覧() {
  return 一覧("SELECT 担当ID, 担当者名 FROM 担当者 WHERE " + 通常表示条件 + " ORDER BY 並順", "担当ID", "担当者名", {});
}
int16_t 担当者ID(const QString& 名) { return 名前のID("担当者", "担当ID", "担当者名", 名); }

int16_t 部門通常表示数() { return 件数("SELECT 部門ID FROM 部門A WHERE " + 通常表示条件); }
QList<行> 部門一覧() {
  return 一覧("SELECT 部門ID, 部門名 FROM 部門A WHERE " + 通常表示条件 + " ORDER BY 並順", "部門ID", "部門名", {});
}
int16_t 部門ID(const QString& 名) { return 名前のID("部門A", "部門ID", "部門名", 名); }

int16_t 全地区数() { return 件数("SELECT 地区ID FROM 地区TBL"); }
QList<行> 地区一覧() {
  return 一覧("SELECT 地区ID, 地区名 FROM 地区TBL ORDER BY 並順", "地区ID", "地区名", QStringLiteral(" "));
}

int16_t 全課税区分数() { return 件数("SELECT 区分ID FROM 課税区分TBL"); }
QList<行> 課税区分一覧() {
  return 一覧("SELECT 区分ID, 区分名 FROM 課税区分TBL ORDER BY 並順", "区分ID", "区分名", QStringLiteral(" "));
}

int16_t 税率数() { return 件数("SELECT 税率ID FROM 消費税率TBL"); }
QList<行> 税率一覧() {
  QList<行> rows;
  // 並順 and 施行年月日 are selected though no cell shows them, because a DISTINCT query may sort only by
  // columns it selects.
  db::Query q(共通接続,
              "SELECT DISTINCT 消費税率TBL.税率ID, 消費税率TBL.税率, 課税区分TBL.区分名, 課税区分TBL.並順, "
              "消費税率TBL.施行年月日 FROM 消費税率TBL INNER JOIN 課税区分TBL "
              "ON 消費税率TBL.区分ID = 課税区分TBL.区分ID "
              "ORDER BY 課税区分TBL.並順, 消費税率TBL.施行年月日 DESC");
  while (q.next())
    rows << 行{整数16(q.value("税率ID").toLongLong(), "税率ID"), 税率表示(q.value("税率").toDouble()),
               QStringLiteral("  ") + q.text("区分名")};
  return rows;
}

QString 税率表示(double 税率) {
  // A rate of 0.08 becomes "8.0", is padded to six characters and gets the leading blank, seven in
  // all.
  return QStringLiteral(" ") + vb::Format(vb::Format(税率 * 100, QStringLiteral("#0.0")), QStringLiteral("@@@@@@"));
}

}  // namespace 選択表

namespace 巻取り計算 {

int 偶数丸め(double v) {
  const double r = std::nearbyint(v);  // the default rounding mode: halves to even
  // Written as a negated range test so that NaN, which fails every comparison, also throws.
  if (!(r >= std::numeric_limits<int>::min() && r <= std::numeric_limits<int>::max()))
    throw std::overflow_error("scroll value out of range");
  return int(r);
}

int 行範囲内(int 行, int 行数) {
  if (行 < 1) 行 = 1;
  // The upper limit must come last: with no rows, a row is first raised to 1 and then lowered to
  // 0.
  if (行 > 行数) 行 = 行数;
  return 行;
}

double シート高さ(int 件数, double ピッチ) { return (件数 + 1) * ピッチ; }
// With the sheet at 0 and a pitch of 300, row 1 stands at 0 and row 3 at 600.
double 行上端(int i, double シート上端, double ピッチ) { return シート上端 - ピッチ + i * ピッチ; }
double シート位置(int 値) { return 0.0 - 値; }

int 最大値(double シート高さ, double 窓高さ) {
  const int m = 偶数丸め(シート高さ - 窓高さ);
  return m < 0 ? 0 : m;
}

// Upward the value moves by a single step per call, and not below 0; downward it jumps straight to
// its target, so row 20 gives 8.
int 行単位巻取り値(int 行, int 値, double 行上端, double 行高さ, double 窓高さ, double 窓上端) {
  // The second test measures the sheet where the first one left it.
  if (行上端 + シート位置(値) < 0 && 値 > 0) 値 -= 1;
  if (行上端 + 行高さ + シート位置(値) > 窓高さ - 窓上端) 値 = 行 - 12;
  return 値;
}

int 比例巻取り値(int 行, int 行数, int 値, int 最大値) {
  // The one-row case must leave here, as the division below would be by zero. Otherwise row 6 of
  // 11 with a maximum of 500 gives 5 * 50 = 250.
  if (行 == 1 || 行数 == 1) return 値;
  return 偶数丸め((行 - 1) * (double(最大値) / (行数 - 1)));
}

bool 巻取り棒表示(double 最終行上端, double ピッチ, double 窓高さ) { return 最終行上端 + ピッチ > 窓高さ; }

std::optional<高さ配置> 高さ変更(double 外高さ, double 窓上端, double シート高さ, int 行数, double ピッチ) {
  if (外高さ - 1700 <= 1) return std::nullopt;
  高さ配置 h;
  h.窓高さ = 外高さ - 1700;
  h.シート高さ = シート高さ < h.窓高さ ? h.窓高さ : シート高さ;
  h.釦上端 = 窓上端 + h.窓高さ + 200;
  h.リスト高さ = (行数 + 1) * ピッチ;
  // Taken from the height of the rows, not of the sheet, which may still be stretched from a
  // taller viewport. A list of 3000 in a viewport of 4000 gives 0 even if the sheet stands at
  // 5000.
  h.最大値 = 最大値(h.リスト高さ, h.窓高さ);
  return h;
}

QPoint 画面内位置(const QRect& 枠, const QSize& 画面) {
  int 左 = 枠.left(), 上 = 枠.top();
  if (左 < 0) 左 = 0;
  // The right edge is tested after the left and wins: a frame 1200 wide on a screen of 1000 ends
  // at -200.
  if (左 + 枠.width() > 画面.width()) 左 = 画面.width() - 枠.width();
  if (上 < 0) 上 = 0;
  if (上 + 枠.height() > 画面.height()) 上 = 画面.height() - 枠.height();
  return {左, 上};
}

}  // namespace 巻取り計算
