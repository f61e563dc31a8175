#pragma once
// The breakdown comments under an invoice's goods line, which the drawing and
// the edit view both show.
#include <QList>
#include <QString>
#include <cstdint>
#include <vector>

namespace 請求内訳 {

struct 行 {
  QString 商品ID;
  double 単価;
  QString 文;
  double 数量, 税抜, 税込;
};

// A journal's comments are read once, in the order the table holds them, and
// kept while the goods lines go on in the same journal.
class 読み手 {
 public:
  // The comments of 仕訳番号's line of 商品ID whose unit price with tax is
  // within 1 of the line's own; none when the quantity is about 0.
  QList<const 行*> 該当(const QString& 仕訳番号, const QString& 商品ID, int32_t 税込金額, double 数量);

 private:
  QString 仕訳_;
  std::vector<行> 行_;
};

}  // namespace 請求内訳
