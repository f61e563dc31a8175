/*
 * Sums purchases per supplier in SQL and turns the screen's month and amount texts into usable
 * conditions. Months are compared as text throughout, which follows the calendar only because the
 * year comes first and the width is fixed; the two checking functions therefore settle the form
 * before they compare.
 */
#include "masters/purchase_totals.h"

#include <cmath>
#include <limits>

#include "common/dates.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "common/text_helpers.h"
#include "platform/db.h"
#include "platform/format.h"

QList<仕入累計行> 仕入累計集計(const QString& 開始年月, const QString& 終了年月, std::int32_t 下限, std::int32_t 上限) {
  // Sales lines carry customer IDs and find no supplier, so they drop out.
  db::Query q(共通接続,
              QStringLiteral(
                  "SELECT s.仕先ID, s.会社名, SUM(l.数量 * p.仕入単価) AS 仕入額, s.新住所, s.仕先かな名 "
                  "FROM 商品出納帳 AS l JOIN MT_商品 AS p ON p.商品ID = l.商品ID "
                  "JOIN MT_仕入先台帳 AS s ON s.仕先ID = l.仕客ID "
                  "WHERE l.処理年月 BETWEEN ? AND ? "
                  "GROUP BY s.会社名, s.仕先ID, s.新住所, s.仕先かな名, s.訪問順 "
                  "HAVING SUM(l.数量 * p.仕入単価) BETWEEN ? AND ? "
                  "ORDER BY s.訪問順, s.仕先ID"),
              {開始年月, 終了年月, 下限, 上限});
  // Columns are read by position, so this order must follow the SELECT list.
  QList<仕入累計行> r;
  while (q.next()) {
    r.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toDouble(), q.value(3).toString(),
              q.value(4).toString()});
  }
  return r;
}

QString 仕入額文字(double 金額) { return vb::Format(金額, QStringLiteral("#,#")); }

std::int32_t 金額限度(const QString& 文字, std::int32_t 既定) {
  double v = 0;
  if (!vb::IsNumeric(文字, &v)) return 既定;
  // The comma remover takes a reference, so it works on a copy. "1,234.5" gives 1234.5 and then
  // 1234, the even neighbour.
  QString t = 文字;
  v = FUNコンマ除去数値(t);
  v = std::nearbyint(v);  // to the nearest, halves to even
  // Beyond the 32-bit range a bound means the range's end.
  if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  // Both limits are tested before the cast, because converting a double outside the 32-bit range
  // is undefined.
  if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return std::int32_t(v);
}

QString 仕入累計既定開始年月() {
  QString s = FUN年度開始年月(最新処理年月確認());
  if (s == FUN最初処理年月()) s = FUN翌月(s);
  return s;
}

void 仕訳年月範囲(QString& 最初, QString& 最後) {
  db::Query q(共通接続, QStringLiteral("SELECT MIN(処理年月), MAX(処理年月) FROM 主仕訳"));
  最初 = 最後 = QString();
  // MIN and MAX without GROUP BY give one row even for an empty table; its NULLs become empty
  // texts.
  if (q.next()) {
    最初 = q.value(0).toString();
    最後 = q.value(1).toString();
  }
}

int16_t FUN抽出前点検(const QString& 開始, const QString& 終了) {
  if (開始.trimmed().isEmpty() || 終了.trimmed().isEmpty()) return 1;
  QString 誤り;
  const QString s = FUN日付変換(開始, QStringLiteral("yyyy/mm"), 誤り);
  const QString e = FUN日付変換(終了, QStringLiteral("yyyy/mm"), 誤り);
  if (s == QStringLiteral("ER") || e == QStringLiteral("ER")) return 1;
  return s > e ? 1 : 0;
}

// Both months must be well formed, but only 対象 is held against the journals. The first journal
// month itself is refused: with 202304 as the first, 202304 gives 小さ過ぎ and 202305 can pass. With
// both limits empty, a valid month gives 大き過ぎ.
年月点検結果::種類 年月点検(const QString& 対象, const QString& 他方, const QString& 最初仕訳月, const QString& 最後仕訳月) {
  for (const QString& m : {対象, 他方}) {
    bool 数 = false;
    m.toInt(&数);
    const int 月 = m.right(2).toInt();
    if (!数 || m.size() != 6 || 月 < 1 || 月 > 12) return 年月点検結果::誤り;
  }
  if (!(対象 > 最初仕訳月)) return 年月点検結果::小さ過ぎ;
  if (対象 > 最後仕訳月) return 年月点検結果::大き過ぎ;
  return 年月点検結果::適正;
}
