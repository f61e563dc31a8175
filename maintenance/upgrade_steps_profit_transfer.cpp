#include <QDate>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "books/journal_numbers.h"
#include "common/globals.h"
#include "common/housekeeping.h"
#include "common/month_areas.h"
#include "common/settings.h"
#include "maintenance/upgrade_steps.h"
#include "maintenance/upgrade_steps_older_layouts.h"
#include "platform/db.h"

namespace 更新 {

namespace {

void 実行(const QString& sql, const QVariantList& p = {}) { db::exec(共通接続, sql, p); }

void 当期利益の振替済み仕訳データ削除() {
  const QString f = FUN最初処理年月();
  const struct {
    const char* 比較;
    const QString& 科目;
    const QString& 相手;
  } 削除[] = {
      {">", 先期繰越金科目ID, 先期利益科目ID}, {">", 先期利益科目ID, 先期繰越金科目ID},
      {">", 先期繰越金科目ID, 当期利益科目ID}, {">", 当期利益科目ID, 先期繰越金科目ID},
      {">=", 残高科目ID, 先期利益科目ID},      {">=", 先期利益科目ID, 残高科目ID},
  };
  for (const auto& d : 削除)
    実行(QStringLiteral("DELETE FROM 仕訳帳 WHERE 処理年月 %1 ? AND 科目ID = ? AND 相手科目ID = ?").arg(d.比較),
         {f, d.科目, d.相手});
}

// The stock value of a sum of purchase prices: halves go to the even
// neighbour (the default rounding mode), as the old conversion to a whole
// number did; SQL's round() would not.
int 棚卸額の丸め(double v) {
  const double r = std::nearbyint(v);
  if (r > std::numeric_limits<int>::max() || r < std::numeric_limits<int>::min())
    throw std::overflow_error("棚卸額が範囲を超えています");
  return int(r);
}

// The profit measure of Fun指定期の最終利益算出_2 for every closing month of
// a run, from one read of the lines' totals by month and account and one of
// the stock's value by month (a read of every line up to each closing, once
// per closing, grows with the square of the book's years), with the
// transfers the run posts as it goes counted as the lines they are.
class 期末利益 {
 public:
  explicit 期末利益(const QString& 最終月) {
    // in the account index's order, which holds the amounts
    const auto 読む = [&](const QString& 条件, const QVariantList& 値) {
      db::Query q(共通接続,
                  "SELECT 処理年月, 科目ID, TOTAL(金額 * 貸借区分) FROM 仕訳帳 WHERE " + 条件 +
                      " AND 処理年月 <= ? GROUP BY 科目ID, 処理年月",
                  値 + QVariantList{最終月});
      while (q.next()) 行.push_back({q.text(0), q.text(1), q.number(2)});
    };
    読む("科目ID <= ?", {先期繰越金科目ID});
    if (当期利益科目ID > 先期繰越金科目ID) 読む("科目ID = ?", {当期利益科目ID});
    // each product's quantity of a month priced once, not each movement
    db::Query q(共通接続,
                "SELECT s.処理年月, TOTAL(p.仕入単価 * s.数) FROM (SELECT 処理年月, 商品ID, TOTAL(数量) AS 数 FROM 商品出納帳 "
                "WHERE 処理年月 <= ? GROUP BY 処理年月, 商品ID) s JOIN MT_商品 p ON p.商品ID = s.商品ID GROUP BY s.処理年月",
                {最終月});
    while (q.next()) 棚卸.push_back({q.text(0), q.number(1)});
  }
  // A line the run posted (金額 signed by its side).
  void 足す(const QString& 月, const QString& 科目, double 金額) { 行.push_back({月, 科目, 金額}); }
  double 算出(const QString& 処理年月) {
    double 在庫 = 0;
    for (const auto& [月, 額] : 棚卸)
      if (月 <= 処理年月) 在庫 += 額;
    const int 棚卸額 = 棚卸額の丸め(在庫);
    double S = 0, T = 0;
    QSet<QString> 科目;
    for (const 合計& r : 行) {
      if (!(r.月 <= 処理年月)) continue;
      if (r.科目 <= 先期繰越金科目ID) {
        if (!科目.contains(r.科目)) {
          科目.insert(r.科目);
          if (文脈().件数表示) 文脈().件数表示(QString::number(科目.size()));
        }
        if (r.科目.trimmed() != 商品科目ID) S += r.額;
      }
      if (r.科目 == 当期利益科目ID) T += r.額;
    }
    if (科目.isEmpty()) return 0;
    if (処理年月 > FUN最初処理年月()) return (棚卸額 + S + T) * -1;
    return 0;
  }

 private:
  struct 合計 {
    QString 月, 科目;
    double 額;
  };
  std::vector<合計> 行;
  std::vector<std::pair<QString, double>> 棚卸;
};

void 各決算月の当期利益を前期繰越金に振替え() {
  状態("各決算月の当期利益を前期繰越金に振替え");
  QStringList 月{FUN最初処理年月()};
  {
    db::Query q(共通接続,
                "SELECT 処理年月 FROM 各月度の締日税率年度 WHERE SUBSTR(処理年月, -2) = SUBSTR(決算月日, 1, 2) "
                "ORDER BY 処理年月");
    while (q.next()) 月 << q.text(0);
  }
  const int n = int(月.size()) - 1;
  if (n == 0) return;
  if (文脈().進捗表示) 文脈().進捗表示(n, 0);
  期末利益 利益(*std::max_element(月.begin(), 月.end()));
  double 前 = 利益.算出(月[0]);
  for (int j = 1; j <= n; ++j) {
    if (文脈().進捗表示) 文脈().進捗表示(n, j);
    待機();
    const QString 番号 = FUN新仕訳番号();
    const double 今 = 利益.算出(月[j]);
    const double 金額 = (今 - 前) * -1;
    前 = 今;
    const QString& k = 月[j];
    const QDate 締 = QDate(k.left(4).toInt(), k.right(2).toInt(), 1);
    const QDate 日 = QDate(締.year(), 締.month(), std::min(FUN締日(k), 締.daysInMonth())).addDays(1);
    const QString 翌 = FUN翌月(k);
    実行("INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES (?, ?, ?, '********', ?)",
         {番号, 日.toString("yyyy/MM/dd"), QStringLiteral("前期の純利益を先期繰越金に振替"), 翌});
    実行("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 担当者, 原価, 処理年月) "
         "VALUES (?, ?, ?, -1, ?, 0, 0, ?)",
         {番号, 先期繰越金科目ID, 当期利益科目ID, 金額, 翌});
    実行("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 担当者, 原価, 処理年月) "
         "VALUES (?, ?, ?, 1, ?, 0, 0, ?)",
         {番号, 当期利益科目ID, 先期繰越金科目ID, 金額, 翌});
    利益.足す(翌, 先期繰越金科目ID, -金額);
    利益.足す(翌, 当期利益科目ID, 金額);
  }
  状態({});
}

}  // namespace

int FUN対象月末棚卸額(const QString& 処理年月) {
  return 棚卸額の丸め(db::scalar(共通接続,
                                "SELECT TOTAL(p.仕入単価 * g.数量) FROM 商品出納帳 g JOIN MT_商品 p ON p.商品ID = g.商品ID "
                                "WHERE g.処理年月 <= ?",
                                {処理年月})
                         .toDouble());
}

double Fun指定期の最終利益算出_2(const QString& 処理年月) { return 期末利益(処理年月).算出(処理年月); }

void 各決算月の当期利益_振替仕訳処理() {
  const QString v = FUNバージョン数値化(FUN設定値読込み("バージョンNO"));
  if (v.toLongLong() >= 9022000) return;
  当期利益の振替済み仕訳データ削除();
  各決算月の当期利益を前期繰越金に振替え();
}

}  // namespace 更新
