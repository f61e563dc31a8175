#pragma once
// The classification and relation maintenance (補_各マスター登録変更)
// without its window: the four masters of its chooser, the next code it
// proposes, the reading check, the rows it reads and writes, and its
// confirmations. Masters are named by table and reached only through
// 分類マスター定義, so no typed text becomes part of SQL.
#include <QString>
#include <QStringList>
#include <optional>

namespace マスター登録 {

// The chooser's texts in their order: "商品の分類１" .. "続き柄".
const QStringList& 種類名一覧();
// The table of a chooser text, or empty.
QString 表名取得(const QString& 種類名);

// The code proposed for a new entry: the greatest code in text order read
// as a number (its leading digits, 0 without), plus one, as the last four
// characters of "0000" and that number ("0012" → "0013", "9999" → "0000").
QString 新規コード提案(const QString& 表名);

// The reading as it is stored: kana of either width become half-width
// katakana, full-width letters, digits and signs half-width.
QString 読み仮名変換(const QString& 読み仮名);

struct 登録行 {
  QString コード, かな, 名;
};

// The row of that code (missing reading or name as empty text).
std::optional<登録行> 行読込み(const QString& 表名, const QString& コード);
// The code of the first row with exactly that name, if any.
std::optional<QString> 同名の最初のコード(const QString& 表名, const QString& 名);

// The list: every row (code, reading, name) ordered by code.
QString 一覧SQL(const QString& 表名);

// Adds the row.
void 新規登録(const QString& 表名, const 登録行& 行);
// The row of 旧コード gets the new values, and the holders of 旧コード
// follow in the same transaction, so a failure changes nothing. A row that
// has gone meanwhile raises db::DbError (no current row) and nothing is
// written.
void 変更登録(const QString& 表名, const QString& 旧コード, const 登録行& 行);
// Deletes the rows of the code.
void 削除(const QString& 表名, const QString& コード);

// The message texts, CR being a bare carriage return.
QString 新規確認文(const QString& 見出し, const QString& かな, const QString& 名);
// 元 holds the values as the "修正前" labels show them (two blanks first).
QString 変更確認文(const QString& 見出し, const 登録行& 元, const 登録行& 新, const QString& 旧コード);
// The code, reading and name lines of the delete messages.
QString 行内容文(const 登録行& 行);
// Shown after a new entry when the list's count is a multiple of 25.
bool 登録数案内対象(int 件数);
QString 登録数案内文(const QString& 見出し, int 件数);
// What the master is for, under the chooser.
QString 説明文(const QString& 表名, const QString& 見出し);

}  // namespace マスター登録

// The reading converted and checked: at most ten characters, each
// half-width katakana ("ｦ" to "ﾟ") or from "0" to "z". On a refusal the
// message is shown, エラー becomes 1 and the result is empty; otherwise
// エラー is 0.
QString Fun読み仮名_変換とチェック(const QString& 読み仮名, int& エラー);
