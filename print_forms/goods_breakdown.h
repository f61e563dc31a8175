#pragma once
// The breakdown comments under an invoice's goods line, which the drawing and
// the edit view both show.
#include <QHash>
#include <QList>
#include <QVariant>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace 請求内訳 {

struct 行 {
  QString 商品ID;
  double 単価;
  QString 文;
  double 数量, 税抜, 税込;
  int 同一行順;  // which of the journal's equal lines it stands under
};

// The unit-price key of a goods line: the whole tax-included unit price.
double 単価鍵(double 税込金額, double 数量);

// Two goods lines of one journal with the same product and unit-price key
// share the key of their comments; the comments of the second and later
// ones carry the line's place among them in メモ ("2", "3", ...), so each
// line keeps its own. The slip writes them unmarked: they stand under the
// first line.
QVariant 同一行順の印(int 順);
int 同一行順の読み(const QString& メモ);

// Counts a journal's goods lines as they come, in the journal's order.
class 同一行数え {
 public:
  // The place (from 1) of this line among the lines before it with the
  // same product and key.
  int 次(const QString& 商品ID, double 鍵);

 private:
  struct 数え {
    QString 商品ID;
    double 鍵;
    int 数;
  };
  std::vector<数え> 数_;
};

// A journal's comments are read once, in the order the table holds them, and
// kept while the goods lines go on in the same journal.
class 読み手 {
 public:
  // The comments of 仕訳番号's line of 商品ID whose unit price with tax is
  // within 1 of the line's own; none when the quantity is about 0. 同一行順
  // is the line's place among the journal's equal lines (同一行数え).
  QList<const 行*> 該当(const QString& 仕訳番号, const QString& 商品ID, int32_t 税込金額, double 数量, int 同一行順 = 1);
  // The comments of all these journals read at once, each journal's as it
  // would read alone; the others are still read when asked.
  void 先読み(const QStringList& 仕訳番号一覧);

 private:
  QString 仕訳_;
  std::vector<行> 行_;
  QHash<QString, std::vector<行>> 先_;
};

}  // namespace 請求内訳
