#pragma once
// The account list: the chart in reading order, two accounts to a line, or
// under the 17 headings of the class view, three to a line; drawn into the
// screen's list area or printed on the current printer, each printed page a
// document of its own.
#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace printing {
class キャンバス;
}

// A text at a text column (1 = the left edge).
struct 一覧項目 {
  int 列 = 1;
  QString 文字;
  bool operator==(const 一覧項目&) const = default;
};
using 一覧行 = QList<一覧項目>;

// The reading-order view; 紙 adds the paper's empty lines.
QList<一覧行> 五十音順行(bool 紙);

struct 科目区分群 {
  QString 見出し;
  QString 上限;     // the last class code of the group
  int 最終番号 = 0;  // running number of its last account
};
struct 区分科目 {
  int 番号 = 0;
  QString 科目ID, 科目名;
};
struct 部門別データ {
  std::array<科目区分群, 17> 群;
  QList<区分科目> 科目;  // "0000" left out, in code order
};
// Reads the chart and fills the running numbers of the groups.
部門別データ 科目区分用データ();
// The lines of each group: an empty line, the heading, the rule, then the
// account lines.
QList<QList<一覧行>> 部門別群行(const 部門別データ& d);
// The class view on screen (no page header).
QList<一覧行> 部門別行();
// The page header of a printed class-view page.
QList<一覧行> 科目一覧ヘッター(int 頁);

// The drawn list: each line at its row (240 twips), each item at its
// column. The area is cleared first.
void 一覧描画(printing::キャンバス& 面, const QList<一覧行>& 行);
// One line at row 行番号 (1 = top).
void 一覧行描画(printing::キャンバス& 面, int 行番号, const 一覧行& 行);

// Printed pages: each a document. A page that would pass the paper's foot
// goes on in a further document.
QList<QList<一覧行>> 五十音順_頁(double 行数上限);
QList<QList<一覧行>> 部門別_頁(double 行数上限);

// Prints the pages on the printer, a document each. A printer that refuses
// (no printer set) asks whether to go on: OK tries the page again, Cancel
// stops; any other failure stops. The error number when printing stopped.
std::optional<int> 一覧印刷(printing::キャンバス& 機, const QList<QList<一覧行>>& 頁);

inline const QString 印刷終了文 = QStringLiteral("勘定科目 一覧  印刷終了");
