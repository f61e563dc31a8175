#pragma once
// The stock memo phrases of table 摘要文 as the maintenance screen edits
// them: rows keep their ID for good; codes, texts and readings change in
// place. The book brings the rows; nothing here adds or drops one except
// the whole-table rewrite, which writes back exactly the rows it was given.
#include <QList>
#include <QString>
#include <QStringList>

namespace printing {
class キャンバス;
}

namespace 摘要文マスター {

struct 摘要文行 {
  QString ID;
  QString 番号;
  QString 摘要文;
  QString 摘要文かな;
  bool operator==(const 摘要文行&) const = default;
};

int FUNデータ数();
// Every row in 番号 order, texts trimmed, Null as "".
QList<摘要文行> 一覧();

// The code as stored: the last four characters of "0000" and the trimmed text.
QString 四桁コード(const QString& コード);

// The refusal of a typed code, or "" when it is acceptable; 他のコード are
// the code boxes of every other row.
QString コード点検文(const QString& コード, const QStringList& 他のコード);

// Writes the row of that ID: the four-digit code, the texts as typed (an
// empty one as a single blank).
void 一行保存(const 摘要文行& 行);

// Deletes every row and writes the given ones again, in one transaction;
// codes are stored trimmed as given.
void 全データ保存(const QList<摘要文行>& 行);

// The rows of codes a and b exchange their codes, in one transaction.
void 摘要文の入替(const QString& a, const QString& b);

// The two-column list: the first half of the phrases on the left, the rest
// on the right; ends the page and the document.
void 一覧印刷(printing::キャンバス& 機);

}  // namespace 摘要文マスター
