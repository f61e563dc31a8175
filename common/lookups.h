#pragma once
// Name and code lookups of the masters. Each runs one query on 共通接続 and
// caches nothing; keys are bound, text keys compared exactly as passed.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>

// Accounts: eight half-width blanks when there is no such account.
QString FUN科目名取得(const QString& 科目ID);
QString FUN科目ID取得(const QString& 科目名);

// Classifications and relations: the empty text when there is no row; the
// name-to-code lookups give it for an empty name too.
QString FUN分類1名取得(const QString& 分類1ID);
QString FUN分類1ID取得(const QString& 分類1名);
QString FUN分類2名取得(const QString& 分類2ID);
QString FUN分類2ID取得(const QString& 分類2名);
QString FUN分類3名取得(const QString& 分類3ID);
QString FUN分類3ID取得(const QString& 分類3名);
QString FUN続柄名取得(const QString& 続柄ID);
QString FUN続柄ID取得(const QString& 続柄名);

QString FUN地区名取得(int16_t 地区ID);

// 担当ID as a number or a numeric text; anything else finds no one.
QString FUN担当者名取得(const QVariant& 担当ID);
// 0 when no one has the name, and for an empty name.
int FUN担当ID取得(const QString& 担当者名);

// A key that is not numeric is set to "0" in the caller's variable and
// department 0 is looked up.
QString FUN部門名取得(QString& 部門ID);
QString FUN部門名取得(int 部門ID);
// 0 when no department has the name, and for an empty name.
int FUN部門ID取得(const QString& 部門名);

// The staff member or department a box names, read as the box's Enter
// reads it: a text whose half-width reading is a number is a code (to the
// nearest whole number, halves to even; one beyond 16 bits names nobody),
// any other text a name. 名 is the name of the one named, empty for nobody;
// 文 is then the refusal, in the words the box's text was typed in.
struct 区分の名指し {
  int16_t ID = 0;
  QString 名, 文;
};
区分の名指し 担当者の名指し(const QString& 欄の文字);
区分の名指し 部門の名指し(const QString& 欄の文字);

QString FUN摘要文取得(const QString& 番号);

QString FUN顧客ID取得(const QString& 顧客かな名);
QString FUN仕先ID取得(const QString& 仕先かな名);
QString FUN顧客名取得(const QString& 顧客ID);
QString FUN仕入先名取得(const QString& 仕先ID);

// The product with its classification-1 row. Without such a row every output
// keeps what the caller put in it; the prices come back as stored (NULL too).
void 商品情報取得(const QString& 商品ID, QString& 分類1ID, QString& 分類1名, QString& 品名, QVariant& 仕入単価,
                  QVariant& 売り価格);

// The greatest 訪問順 plus 1 of the customers ("顧客") or the suppliers
// ("仕入先"); 1 when there is none.
int16_t FUN次の訪問順(const QString& 区分);

// The account arrays of the statements: 1..件数 the accounts in 科目ID order
// without "3298", names trimmed; 件数 + 1 the sundry account (諸口科目ID);
// name 0 " 該当  無し ", ID 0 as the caller left it. Arrays shorter than
// 件数 + 2 are lengthened.
void 勘定科目配列作成(int& 件数, QStringList& 科目ID配列, QStringList& 科目名配列);

// The index of 科目ID among entries 1..勘定科目最大登録数, or -1 (also for a
// blank ID).
int16_t FUN配列内位置(const QStringList& 科目ID配列, const QString& 科目ID);
