#pragma once
// Book files of older layouts, made from the starter book on 共通接続: the
// before-state of one upgrade step, or the oldest layout with its old files
// beside it in the data folder. Each step's tests add their own state here.
#include <QByteArray>
#include <QString>
#include <vector>

namespace testsupport::旧帳簿 {

// The book on 共通接続 as it was before step 番号 brought its change; the
// old files the step reads go into the data folder.
void 段階前(int 番号);
// The steps 段階前 knows.
const std::vector<int>& 対応段階();
// The oldest layout: no settings table, the old files of the data folder,
// and the before-state of every step that such a book lacks.
void 最古形();

// The indexes of the program before today's goods-line and customer
// indexes, on the book of 共通接続 (its version unchanged): five to the
// older definitions or missing, in one transaction.
void 前回索引形();

// One record of the old easy-journal file: codes 1-6 debit, 7-12 credit.
QByteArray 簡単仕訳記録(const QStringList& 科目, const std::vector<double>& 金額, const QString& 文);
// Writes a file of the data folder.
void 領域ファイル書込み(const QString& 名, const QByteArray& 中身);

// A list of the book's schema and rows (tables, columns, every row), to
// tell whether a run changed anything.
QString 全内容();

}  // namespace testsupport::旧帳簿
