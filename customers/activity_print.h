#pragma once
// The activity records on paper: the landscape list of the listed records
// (each page its own job) and the detail sheets of one record with its parts
// rows (each record its own job). Both go to the canvas they are given, the
// program's current printer on the screen.
#include <QString>
#include <QStringList>

namespace printing {
class キャンバス;
}

// One line per record, two where a text does not fit its column; 28 records
// to a page. A number no longer stored is left out.
void 活動一覧表印刷(printing::キャンバス& P, const QStringList& 登録番号一覧);
// The heading block of the record, then its parts table.
void 活動詳細印刷(printing::キャンバス& P, const QString& 登録番号);
// The parts table of the record: 15 rows on the first sheet, the rest on a
// second one under the heading again. Ends the job.
void 活動使用部品印刷(printing::キャンバス& P, const QString& 登録番号);
