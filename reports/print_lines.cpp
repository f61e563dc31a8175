/*
 * Finds, flattens or prints items placed at print columns, and right-aligns amounts through a
 * digit pattern and an @ mask.
 */
#include "reports/print_lines.h"

#include "platform/format.h"
#include "platform/printing.h"

QString 印字行::列の文字(int 列) const {
  for (const 印字項目& i : 項目)
    if (std::max(i.列, 1) == std::max(列, 1)) return i.文字;
  return {};
}

QString 印字行::平文() const {
  QString s;
  for (const 印字項目& i : 項目) {
    // Column 5 needs four characters before it: "ab" gets two spaces, while longer text gets a
    // bar.
    const int x = std::max(i.列, 1) - 1;
    if (s.size() < x) s += QString(x - s.size(), u' ');
    else if (s.size() > x) s += u'|';  // past the column
    s += i.文字;
  }
  return s;
}

void 行印字(printing::キャンバス& c, const 印字頁& 行) {
  for (const 印字行& l : 行) {
    for (const 印字項目& i : l.項目) {
      c.Tab(i.列);
      c.Print(i.文字, printing::行末::継続);
    }
    c.Print();
  }
}

QString 金額欄(double 値, const QString& 数値書式, int 幅) {
  return vb::Format(vb::Format(値, 数値書式), QString(幅, u'@'));
}
