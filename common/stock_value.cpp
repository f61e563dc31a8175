#include "common/stock_value.h"

#include <QVariant>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "common/globals.h"
#include "common/month_areas.h"
#include "platform/db.h"
#include "platform/sql_functions.h"

namespace {

// A 32-bit whole number: nearest, halves to even; beyond 32 bits an overflow.
int32_t 長整数(double v) {
  const double r = std::nearbyint(v);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw std::overflow_error("オーバーフローしました。");
  return static_cast<int32_t>(r);
}

double 合計(const QString& sql, const QVariantList& params) {
  return db::scalar(共通接続, sql, params).toDouble();  // NULL: no line
}

// 在庫額 of an existing row; std::nullopt when the month area is missing.
std::optional<int32_t> 在庫額(const QString& 処理年月) {
  db::Query q(共通接続, "SELECT 在庫額 FROM 各月度の締日税率年度 WHERE 処理年月 = ?", {処理年月});
  if (!q.next()) return std::nullopt;
  const QVariant v = q.value(0);
  if (v.isNull()) return 在庫額未設定;
  bool ok = true;
  const double d = v.typeId() == QMetaType::QString ? v.toString().trimmed().toDouble(&ok) : v.toDouble(&ok);
  if (!ok || !std::isfinite(d)) return 在庫額未設定;
  return 長整数(d);
}

int32_t 設定額または集計額(const QString& 処理年月) {
  const int32_t a = FUN設定在庫額(処理年月);
  return a != 在庫額未設定 ? a : FUN在庫集計額(処理年月);
}

}  // namespace

int32_t FUN設定在庫額(const QString& 処理年月) {
  if (auto a = 在庫額(処理年月)) return *a;
  return FUN商品勘定残高(処理年月);
}

int32_t FUN期首設定在庫額(const QString& 処理年月) {
  if (auto a = 在庫額(FUN前月(FUN年度開始年月(処理年月)))) return *a;
  return FUN期首商品勘定残高(処理年月);
}

int32_t FUN在庫集計額(const QString& 処理年月) {
  return 長整数(合計("SELECT SUM(金額) FROM 在庫額月計 WHERE 処理年月 <= ?", {処理年月}));
}

int32_t FUN商品勘定残高(const QString& 処理年月) {
  const QString f = FUN年度開始年月(処理年月);
  return 長整数(合計("SELECT SUM(金額 * 貸借区分) FROM 科目月計 WHERE 処理年月 <= ? AND 科目ID = ?", {f, 商品科目ID}));
}

int32_t FUN期首商品勘定残高(const QString& 処理年月) {
  const QString f = FUN年度開始年月(処理年月);
  const double 前 =
      合計("SELECT SUM(金額 * 貸借区分) FROM 科目月計 WHERE 処理年月 < ? AND 科目ID = ?", {f, 商品科目ID});
  // The opening journal lies in the books' first month area, which may be
  // the year's first month; that month's stocktakings and adjustments are
  // the year's own, already in the counted stock at its end.
  const double 開始 = 合計(
      "SELECT SUM(金額 * 貸借区分) FROM 仕訳帳 WHERE 仕訳番号 = '09999999' AND 処理年月 = ? AND 科目ID = ?",
      {f, 商品科目ID});
  return 長整数(前 + 開始);
}

int32_t FUN月末棚卸額(const QString& 処理年月) { return 設定額または集計額(処理年月); }

int32_t FUN前月末棚卸し額(const QString& 処理年月) { return 設定額または集計額(FUN前月(処理年月)); }

int32_t FUN期首棚卸額(const QString& 処理年月) {
  const int32_t a = FUN期首設定在庫額(処理年月);
  if (a != 在庫額未設定) return a;
  db::Query q(共通接続, "SELECT TOTAL(件数), SUM(金額) FROM 在庫額月計 WHERE 処理年月 < ?", {FUN年度開始年月(処理年月)});
  q.next();
  // no stock-managed product moved before the year
  if (q.value(0).toDouble() <= 0) return FUN期首商品勘定残高(処理年月);
  return 長整数(q.value(1).toDouble());
}

double FUN当期利益算出(const QString& 処理年月, double 棚卸額) {
  db::Query q(共通接続,
              "SELECT 科目ID, SUM(金額 * 貸借区分) FROM 科目月計 WHERE 処理年月 <= ? AND 科目ID <= ? GROUP BY 科目ID",
              {処理年月, 先期繰越金科目ID});
  bool any = false;
  double total = 0;
  while (q.next()) {
    any = true;
    // the goods account as booked gives way to the counted inventory
    if (q.text(0).trimmed() == 商品科目ID) continue;
    total += q.value(1).toDouble();
  }
  if (!any) return 0;
  return -(total + 棚卸額);
}

int32_t FUN売上原価(const QString& 仕訳番号, const QString& 売上科目ID) {
  const double c = 合計(
      "SELECT SUM(p.仕入単価 * s.数量 * s.貸借区分) FROM 商品出納帳 s JOIN MT_商品 p ON p.商品ID = s.商品ID "
      "WHERE p.管理 = 1 AND s.仕訳番号 = ?",
      {仕訳番号});
  return 長整数(FUN売上原価按分(c, 仕訳番号, 売上科目ID));
}

double FUN売上原価按分(double 原価, const QString& 仕訳番号, const QString& 売上科目ID) {
  db::Query q(共通接続, "SELECT 科目ID, 貸借区分, 金額 FROM 仕訳帳 WHERE 仕訳番号 = ? ORDER BY rowid", {仕訳番号});
  int 売上行数 = 0;
  double T = 0, n = 0;
  while (q.next()) {
    const QString 科目 = q.text(0);
    const double a = 長整数(-(q.value(1).toDouble() * q.value(2).toDouble()));
    if (科目.startsWith(QStringLiteral("41"))) {
      ++売上行数;
      T += a;
    }
    if (科目 == 売上科目ID) n = a;
  }
  if (売上行数 < 2) return 原価;
  // sales lines that cancel out leave nothing to share by
  if (T == 0) return 0;
  return 原価 * (n / T);
}

int16_t FUN最新月からの月数(const QString& 処理年月) {
  const QVariant M = db::scalar(共通接続, "SELECT MAX(処理年月) FROM 各月度の締日税率年度");
  if (M.isNull()) db::現在行なし(QStringLiteral("各月度の締日税率年度"));
  auto 通算 = [](const QString& m) {
    return sql_functions::Val(m.left(4)) * 12 + sql_functions::Val(m.right(2));
  };
  const double r = std::nearbyint(通算(M.toString()) - 通算(処理年月));
  if (!(r >= -32768 && r <= 32767)) throw std::overflow_error("オーバーフローしました。");
  return static_cast<int16_t>(r);
}

QString FUN仕訳処理年月(const QString& 仕訳番号) {
  db::Query q(共通接続, "SELECT 処理年月 FROM 主仕訳 WHERE 仕訳番号 = ?", {仕訳番号});
  if (!q.next()) db::現在行なし(QStringLiteral("主仕訳 ") + 仕訳番号);
  return q.text(0);
}
