#pragma once
// Lines composed in print columns of the output font, as the books and lists
// print them: each item goes to its column of the current line (the next
// line when the line has passed it). A page is a list of lines; the list
// prints each of its pages as a document of its own where it says so.
#include <QList>
#include <QString>

namespace printing {
class キャンバス;
}

struct 印字項目 {
  int 列 = 1;  // 1 = the left edge; 0 or below counts as 1
  QString 文字;
};

struct 印字行 {
  QList<印字項目> 項目;
  印字行& 置く(int 列, const QString& 文字) {
    項目.append({列, 文字});
    return *this;
  }
  // The text at a column ("" when none starts there).
  QString 列の文字(int 列) const;
  // The line as a flat text, each item padded to its column by character
  // count (a reading aid for tests and traces).
  QString 平文() const;
};

using 印字頁 = QList<印字行>;

// Prints the lines from the current position; each line ends.
void 行印字(printing::キャンバス& c, const 印字頁& 行);

// "#,###" (or the pattern) right-aligned with the "@" mask.
QString 金額欄(double 値, const QString& 数値書式, int 幅);
