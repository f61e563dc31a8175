#pragma once
// The postal-code dictionary MT_住所_ALL: its install from the program
// folder's starter copy, its search, and the reading of the public-domain
// postal-code list the starter is filled from at build time.
#include <QList>
#include <QString>
#include <exception>
#include <functional>
#include <optional>

namespace db {
class Connection;
}

namespace 住所辞書 {

struct 行 {
  QString 郵便番号, かな名1, かな名2, 府県名, 市区町, 町字;
};

enum class 状態 { 無し, 空, 有り };
// Whether the book file of 共通接続 has the dictionary, and with rows.
状態 辞書状態();

void 郵便番号辞書テーブル作成();
// Widens one text column to TEXT(幅), dropping the index 索引 (when given)
// first; the column ends up last in its table.
void マスターフィールド拡張(const QString& 表, const QString& 列, const QString& 索引, int 幅);
void 住所マスターフィールド長変更2();

// The starter copy the rows come from.
QString 取込元ファイル();

struct 取込エラー {
  QString 内容;
  std::exception_ptr 原因 = {};  // the book's own failure, where it was one
};

// The whole install in one transaction on 共通接続: the table (区分 other
// than "追加"), the widened master columns and every row of 元ファイル's
// dictionary. 進捗(i, 件数) follows each row. Throws 取込エラー (nothing
// stays written) when the source cannot be read; gives the rows copied.
int 取込み(const QString& 元ファイル, const QString& 区分, const std::function<void(int, int)>& 進捗 = {});

struct 検索行 {
  QString 郵便番号, かな名, 地区名;
};
// Rows for a search text: a number by the code's leading digits, a text
// starting with half-width katakana within the reading, anything else within
// the address. Table order.
QList<検索行> 検索(const QString& 検索文字);

// The lines of the public-domain postal-code list ("1234567 /都道府県市区町村町域/"),
// each address split into prefecture, city and town; the list carries no
// readings, so both kana columns stay blank. Comment lines are skipped.
QList<行> 郵便番号一覧解析(const QStringList& 行一覧);
// What is wrong with a postal-code list (UTF-8, one "code /address/" a line,
// ";" comments), or nothing: text that is not UTF-8, a line of another form,
// an address that does not begin with a prefecture, no entry at all.
QString 郵便番号一覧点検(const QByteArray& 中身);
// Fills MT_住所_ALL of c from such a list (UTF-8); the rows written.
int 郵便番号一覧取込(db::Connection& c, const QString& ファイル);

}  // namespace 住所辞書
