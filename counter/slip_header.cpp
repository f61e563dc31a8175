/*
 * Prepares what the slip's header shows: month, party name, customer tier, earlier balance,
 * department and a time stamp, and decides whether a stored slip carried tax. Most functions read
 * the database anew and return finished values or display text. The time stamp alone depends on
 * shared state, a replaceable clock.
 */
#include "counter/slip_header.h"

#include <QDate>
#include <cmath>
#include <stdexcept>

#include "books/account_rules.h"
#include "common/text_helpers.h"
#include "common/byte_width.h"
#include "common/dates.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "platform/db.h"
#include "platform/format.h"

namespace {
std::function<QDateTime()>& 時計() {
  // Stays empty until 伝票時計設定 is called; an empty function means the system clock.
  static std::function<QDateTime()> f;
  return f;
}
}  // namespace

QString FUN該当月度算出(const QString& 日付, 月度選択 選択) {
  QString m;
  try {
    m = FUN日付の処理年月(日付);
  } catch (const std::invalid_argument&) {
    return QStringLiteral("ER");
  }
  if (m.size() != 6) return QStringLiteral("ER");
  // Starting from the first of the month, adding months cannot run into a missing day: 202412 plus
  // one gives 2025/01/01.
  QDate d(m.left(4).toInt(), m.right(2).toInt(), 1);
  d = d.addMonths(int(選択));
  QString err;
  return FUN日付変換(d.toString("yyyy/MM/dd"), "gee mm", err);
}

社氏名表示内容 社氏名読込み(const QString& 相手ID) {
  社氏名表示内容 r;
  相手先住所氏名読込み(相手ID, r.氏名, r.かな名, r.住所, r.電話番号);
  // Only the display name is shortened; 氏名 keeps the full text.
  r.表示名 = FUNバイト長(r.氏名) > 32 ? 幅で切る(r.氏名, 16) : r.氏名;
  r.消費税計上 = 相手ID == "100000" || 相手ID == "200000";
  return r;
}

// A non-zero tax line in the journal settles it. Otherwise only a sale is examined further, by
// goods lines whose tax-inclusive amount exceeds the sales amount. Sizes are compared because for
// a return -1100 is not greater than -1000, yet 1100 is greater than 1000.
bool 保存伝票の消費税計上(const QString& 処理区分, const 伝票作業状態& s) {
  for (size_t k = 0; k < s.仕訳科目ID配列.size(); ++k)
    if (s.仕訳科目ID配列[k] == 消費税科目ID && s.仕訳金額配列[k] != 0) return true;
  if (処理区分 != "売上") return false;
  for (size_t k = 0; k < s.商品行商品ID配列.size() && k < s.商品行税込金額配列.size(); ++k) {
    if (s.商品行商品ID配列[k].trimmed().isEmpty()) continue;
    // a goods line taken back is negative, its tax as well
    if (std::abs(s.商品行税込金額配列[k]) > std::abs(s.商品行販売金額配列[k])) return true;
  }
  return false;
}

客層表示内容 客層読込み(const QString& 相手ID) {
  客層表示内容 r;
  if (!相手ID.startsWith('1')) return r;
  r.該当 = true;
  r.客層 = db::scalar(共通接続, "SELECT 客層 FROM MT_顧客台帳 WHERE 顧客ID = ?", {相手ID}).toString();
  const QVariant 率 = db::scalar(共通接続, "SELECT 掛率 FROM 売価掛率TBL WHERE 客層 = ?", {r.客層});
  const float 掛率 = 率.isValid() && !率.isNull() ? 率.toFloat() : 1.0f;
  // The table holds percent, so 90 shows as "90.0"; 1.0 stands for a missing rate and shows as
  // "100.0".
  r.掛率 = QStringLiteral("： ") + (掛率 == 1.0f ? QStringLiteral("100.0") : vb::Format(double(掛率), "###.0"));
  return r;
}

QString 掛前残高文字(const QString& 相手ID, const QString& 修正仕訳番号, const QString& 処理年月) {
  // A balance of 0 comes out as blank text, since the pattern has no fixed digit.
  return vb::Format(掛残高算出(相手ID, 修正仕訳番号, 処理年月), "#,###");
}

フリー客表示内容 フリー客読込み(const QString& 顧客ID) {
  フリー客表示内容 r;
  db::Query q(共通接続, "SELECT 顧客かな名, 氏名 FROM MT_顧客台帳 WHERE 顧客ID = ?", {顧客ID});
  if (q.next()) {
    r.かな名 = q.text("顧客かな名");
    r.表示名 = q.text("氏名");
  }
  if (r.表示名 == "現金売上" || r.表示名 == "現金客") r.表示名 = QStringLiteral("フリー客");
  return r;
}

int16_t 先頭部門ID() {
  const QVariant v = db::scalar(共通接続, "SELECT 部門ID FROM 部門A ORDER BY 並順 LIMIT 1");
  return v.isValid() && !v.isNull() ? int16_t(v.toInt()) : 0;
}

void 伝票時計設定(std::function<QDateTime()> f) { 時計() = std::move(f); }

QString 日時印付き(const QString& 名前) {
  const QDateTime now = 時計() ? 時計()() : QDateTime::currentDateTime();
  return 名前 + " : " + now.toString("MM/dd hh:mm");
}
