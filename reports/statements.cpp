/*
 * Turns the posted monthly totals into arrays indexed by account position, plus the inventories
 * and percentage bases that go with them. 月設定 and 科目読込み must run before 決算データ作成, which relies on
 * their month and account list. 手動棚卸額適用 comes last and reuses the positions found there.
 */
#include "reports/statements.h"

#include <QVariant>
#include <cmath>

#include "common/globals.h"
#include "common/lookups.h"
#include "common/month_areas.h"
#include "common/stock_value.h"
#include "platform/db.h"
#include "platform/format.h"

namespace {

QString 連(int n, QChar c) { return QString(n, c); }

}  // namespace

void 決算データ::月設定(const QString& 月) {
  表示年月 = 月;
  開始年月 = FUN年度開始年月(月);
}

void 決算データ::科目読込み() { 勘定科目配列作成(科目件数, 科目ID配列, 科目名配列); }

// Each account overwrites the end of every section whose prefix is not below its own, so the
// accounts must be in ascending order. With 1111, 1311 and 1711, 末13 ends at 2 and 末17 at 3; 末23
// also ends at 3, which makes its section 4 to 3, an empty one.
void 決算データ::科目区分範囲算出() {
  for (int i = 1; i <= 科目件数; ++i) {
    const QString 区分 = 科目ID配列.value(i).left(2);
    for (size_t k = 0; k < 区分接頭.size(); ++k)
      if (区分 <= QString::fromLatin1(区分接頭[k])) 区分末尾[k] = int16_t(i);
  }
}

void 決算データ::残高集計(const QString& SQL文, const QVariantList& 値, std::vector<double>& 金額配列) {
  db::Query q(共通接続, SQL文, 値);
  while (q.next()) {
    const int i = FUN配列内位置(科目ID配列, q.text(0));
    if (i < 0 || i >= int(金額配列.size())) continue;  // no slot for it
    // Assigned, not added, so a query must return one row per account; accounts without a row keep
    // their earlier value.
    金額配列[i] = q.value(1).isNull() ? 0 : q.value(1).toDouble();
  }
}

void 決算データ::決算データ作成() {
  const size_t n = size_t(std::max<int>(勘定科目最大登録数, 科目件数 + 1)) + 1;
  累計額配列.assign(n, 0);
  本月額配列.assign(n, 0);
  罫線文字列 = {
      連(5, u' ') + 連(71, u'-') + u' ',
      連(6, u' ') + 連(18, u'-') + u' ' + 連(25, u'-') + u' ' + 連(25, u'-') + u' ',
      連(27, u' ') + 連(22, u'-') + 連(4, u' ') + 連(22, u'-') + 連(2, u' '),
      連(6, u' ') + 連(18, u'-') + u' ' + u'*' + 連(23, u'-') + 連(2, u' ') + u'*' + 連(23, u'-') + 連(2, u' '),
      連(25, u' ') + u'#' + 連(23, u'-') + 連(2, u' ') + u'#' + 連(23, u'-') + 連(2, u' '),
      連(77, u' '),
  };
  科目区分範囲算出();
  // Every figure from one state of the book: the current profit balances
  // the sheet only against the same postings.
  db::ReadScope 読む(共通接続);
  商品位置 = FUN配列内位置(科目ID配列, 商品科目ID);
  当期利益位置 = FUN配列内位置(科目ID配列, 当期利益科目ID);
  // The goods account is left out because its slot takes the month-end inventory below instead of
  // its postings.
  残高集計(QStringLiteral("SELECT 科目ID, SUM(金額 * 貸借区分) AS Expr1 FROM 科目月計 WHERE 処理年月 <= ? "
                          "AND 科目ID <= ? AND 科目ID <> ? GROUP BY 科目ID"),
           {表示年月, 先期繰越金科目ID, 商品科目ID}, 累計額配列);
  期首棚卸額 = FUN期首棚卸額(表示年月);
  try {
    前月末棚卸額 = FUN前月末棚卸し額(表示年月);
  } catch (const db::DbError& e) {
    // the first month area of a book: the month before it has no fiscal
    // year; it closed with the opening inventory
    if (e.kind() != db::ErrorKind::NoCurrentRow) throw;
    前月末棚卸額 = 期首棚卸額;
  }
  月末棚卸額 = FUN月末棚卸額(表示年月);
  if (商品位置 >= 0 && 商品位置 < int(n)) 累計額配列[商品位置] = 月末棚卸額;
  if (当期利益位置 >= 0 && 当期利益位置 < int(n)) 累計額配列[当期利益位置] = FUN当期利益算出(表示年月, 月末棚卸額);
  残高集計(QStringLiteral("SELECT 科目ID, SUM(金額 * 貸借区分) AS Expr1 FROM 科目月計 WHERE 処理年月 >= ? "
                          "AND 処理年月 <= ? AND 科目ID >= ? GROUP BY 科目ID"),
           {開始年月, 表示年月, 現金売上科目ID}, 累計額配列);
  残高集計(QStringLiteral("SELECT 科目ID, SUM(金額 * 貸借区分) AS Expr1 FROM 科目月計 WHERE 処理年月 = ? "
                          "AND 科目ID >= ? GROUP BY 科目ID"),
           {表示年月, 現金売上科目ID}, 本月額配列);
  本月構成比基準 = 0;
  累計構成比基準 = 0;
  // Sales are credits and thus negative, so subtracting them gives a positive base: -1000 and -500
  // make 1500.
  for (int i = 区分末尾[末32] + 1; i <= 区分末尾[末41]; ++i) {
    本月構成比基準 -= 本月(i);
    累計構成比基準 -= 累計(i);
  }
}

bool 決算データ::手動棚卸額適用(int32_t 結果) {
  if (結果 == -1 || 結果 == 棚卸額確認値) return false;
  // Held in this object only; running 決算データ作成 again replaces it with the computed inventory.
  月末棚卸額 = 結果;
  if (商品位置 >= 0 && 商品位置 < int(累計額配列.size())) 累計額配列[商品位置] = 月末棚卸額;
  if (当期利益位置 >= 0 && 当期利益位置 < int(累計額配列.size()))
    累計額配列[当期利益位置] = FUN当期利益算出(表示年月, 月末棚卸額);
  return true;
}

bool FUN年度末の確認(const QString& 処理年月) {
  db::Query q(共通接続, "SELECT 処理年月, 処理年度, 決算月日 FROM 各月度の締日税率年度 WHERE 処理年月 = ?", {処理年月});
  if (!q.next()) return false;
  // Compares the months alone: 200012 with a 決算月日 of 1231 matches, 200011 does not.
  return q.text(0).right(2) == q.text(2).left(2);
}

QString FUN構成比文字(double 対象額, double 基準) {
  float 値 = 0;
  if (基準 == 0) {
    if (対象額 != 0) return vb::Format(QStringLiteral("****"), QStringLiteral("@@@@@@@@"));
  } else {
    // Truncation goes toward zero, so 2 of 3 gives 66.6 and -2 of 3 gives -66.6. A result too
    // large for a float is shown as 0.0.
    const double r = std::trunc(対象額 / 基準 * 1000) / 10;
    if (std::isfinite(r) && std::fabs(r) < 3.4e38) 値 = float(r);
  }
  return vb::Format(vb::Format(double(値), QStringLiteral("##0.0")), QStringLiteral("@@@@@@@@"));
}
