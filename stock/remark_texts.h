#pragma once
// The stock of label remark texts, BC摘要文: a hundred rows kept by their
// ID, ordered by their four-digit code 番号. Writes keep the hundred rows;
// an empty text is written as one blank.
#include <QList>
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}
namespace printing {
class キャンバス;
}

struct 摘要文行 {
  QString ID;
  QString 番号;
  QString 摘要文;
  QString 摘要文かな;
};

// Every row by code, texts trimmed (NULL as empty).
QList<摘要文行> 摘要文一覧(db::Connection& c);
int FUN摘要文データ数(db::Connection& c);
// The code typed zero-filled to four characters ("5" gives "0005").
QString 摘要文コード(const QString& 入力);
// Why a typed code is refused, "" when it is taken: more than four
// characters, not a number, outside 1-9999, or the code of another row.
QString 摘要文コード点検(const QString& 入力, const QStringList& 他の行のコード);
// Writes one row by its ID: the code zero-filled, the texts as typed.
void 摘要文一行保存(db::Connection& c, const 摘要文行& 行);
// Rewrites the whole table from the screen's rows, in one transaction.
void 摘要文全データ保存(db::Connection& c, const QList<摘要文行>& 行);
// Exchanges the codes of the rows coded a and b, in one transaction.
void 摘要文の入替(db::Connection& c, const QString& a, const QString& b);
// The two-column list: rows 1 to half beside the rest, one document.
void 摘要文一覧印刷(db::Connection& c, printing::キャンバス& 先);
