/*
 * Finds the stored breakdown rows matching a line by journal, product, price key and place among
 * equal lines. 先読み loads many journals into 先_; 該当 looks there first, otherwise queries the one
 * journal and keeps its rows in 行_ until another is queried. The pointers returned point into
 * these stores, so a later 先読み or querying 該当 can invalidate them.
 */
#include "print_forms/goods_breakdown.h"

#include <algorithm>
#include <cmath>

#include "common/globals.h"
#include "platform/db.h"
#include "print_forms/invoice_amounts.h"

namespace 請求内訳 {

// Negated before the floor, so 1000 over 3 gives -334, not -333; 数量 must not be zero.
double 単価鍵(double 税込金額, double 数量) { return std::floor(-税込金額 / 数量); }

QVariant 同一行順の印(int 順) { return 順 > 1 ? QVariant(QString::number(順)) : QVariant(); }

int 同一行順の読み(const QString& メモ) {
  // Anything but a place of 2 or more stands under the first line.
  bool 数 = false;
  const int 順 = メモ.trimmed().toInt(&数);
  return 数 && 順 > 1 ? 順 : 1;
}

int 同一行数え::次(const QString& 商品ID, double 鍵) {
  // two keys are one where their whole-number texts are: -0 is not 0, and
  // every NaN is one
  const auto 同じ鍵 = [&](double k) {
    return std::isnan(k) ? std::isnan(鍵) : k == 鍵 && std::signbit(k) == std::signbit(鍵);
  };
  for (数え& x : 数_)
    if (同じ鍵(x.鍵) && x.商品ID == 商品ID) return ++x.数;
  数_.push_back({商品ID, 鍵, 1});
  return 1;
}

namespace {

行 行読取り(const db::Query& q, int 列) {
  return {q.text(列), q.number(列 + 1), q.text(列 + 2), q.number(列 + 3), q.number(列 + 4), q.number(列 + 5),
          同一行順の読み(q.text(列 + 6))};
}

}  // namespace

QList<const 行*> 読み手::該当(const QString& 仕訳番号, const QString& 商品ID, int32_t 税込金額, double 数量, int 同一行順) {
  QList<const 行*> r;
  // Keeps a zero quantity out of the division in 単価鍵.
  if (std::abs(数量) < 0.01) return r;
  const double k = 単価鍵(double(税込金額), 数量);
  const auto 先 = 先_.constFind(仕訳番号);
  if (先 == 先_.constEnd() && 仕訳_ != 仕訳番号) {
    行_.clear();
    db::Query q(共通接続,
                QStringLiteral("SELECT 商品ID, 税込単価, コメント, 数量, 税抜価格, 税込価格, メモ FROM 商品内訳メモ "
                               "WHERE 仕訳番号 = ? ORDER BY rowid"),
                {仕訳番号});
    while (q.next()) 行_.push_back(行読取り(q, 0));
    仕訳_ = 仕訳番号;
  }
  // The stored price may differ by one: key -334 accepts -335 to -333.
  for (const 行& m : 先 != 先_.constEnd() ? *先 : 行_)
    if (m.商品ID == 商品ID && m.同一行順 == 同一行順 && (m.単価 == k - 1 || m.単価 == k || m.単価 == k + 1)) r << &m;
  return r;
}

void 読み手::先読み(const QStringList& 仕訳番号一覧) {
  先_.clear();
  if (仕訳番号一覧.isEmpty()) return;
  // An empty entry marks a journal without rows as read, so 該当 does not query it again.
  for (const QString& n : 仕訳番号一覧) 先_.insert(n, {});
  // each journal's rows through the journal number index, put in table
  // order here
  std::vector<std::pair<qint64, 行>> 読み;
  QString 番号;
  auto 閉じる = [&] {
    std::stable_sort(読み.begin(), 読み.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const auto i = 先_.find(番号);
    if (i != 先_.end())
      for (auto& x : 読み) i->push_back(std::move(x.second));
    読み.clear();
  };
  db::Query q(共通接続,
              QStringLiteral("SELECT c.仕訳番号, c.rowid, c.商品ID, c.税込単価, c.コメント, c.数量, c.税抜価格, c.税込価格, "
                             "c.メモ FROM json_each(?) x CROSS JOIN 商品内訳メモ c ON c.仕訳番号 = x.value"),
              {請求金額::文字列の配列(仕訳番号一覧)});
  while (q.next()) {
    if (q.text(0) != 番号) {
      閉じる();
      番号 = q.text(0);
    }
    読み.emplace_back(q.integer(1), 行読取り(q, 2));
  }
  // No change of number follows the last journal, so its rows are sorted and stored here.
  閉じる();
}

}  // namespace 請求内訳
