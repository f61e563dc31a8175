#include "print_forms/goods_breakdown.h"

#include <cmath>

#include "common/globals.h"
#include "platform/db.h"

namespace 請求内訳 {

QList<const 行*> 読み手::該当(const QString& 仕訳番号, const QString& 商品ID, int32_t 税込金額, double 数量) {
  QList<const 行*> r;
  if (std::abs(数量) < 0.01) return r;
  const double k = std::floor(-double(税込金額) / 数量);
  if (仕訳_ != 仕訳番号) {
    行_.clear();
    db::Query q(共通接続,
                QStringLiteral("SELECT 商品ID, 税込単価, コメント, 数量, 税抜価格, 税込価格 FROM 商品内訳メモ "
                               "WHERE 仕訳番号 = ? ORDER BY rowid"),
                {仕訳番号});
    while (q.next()) 行_.push_back({q.text(0), q.number(1), q.text(2), q.number(3), q.number(4), q.number(5)});
    仕訳_ = 仕訳番号;
  }
  for (const 行& m : 行_)
    if (m.商品ID == 商品ID && (m.単価 == k - 1 || m.単価 == k || m.単価 == k + 1)) r << &m;
  return r;
}

}  // namespace 請求内訳
