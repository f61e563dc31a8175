#pragma once
// Names of saved customer lists, which are table names of the book. SQLite
// tells a half-width and a full-width name apart, the books' users do not:
// every name is compared in one folded form (NFKC, case folded), so "ｸﾚｼﾞｯﾄ欄",
// "クレジット欄" and "ｸﾚｼﾞｯﾄ欄" in lower case are one name. Names reach SQL
// only quoted, through these lookups.
#include <QString>
#include <QStringList>

namespace リスト名 {

// The form two names are compared in.
QString 照合形(const QString& 名);

// The 57 fixed table names no list may bear, 全顧客 among them.
const QStringList& 固定表名();

// True when the name folds to a table the program owns: a table of the
// schema, one of the fixed names, an "sqlite_…" or a "TEMP_…" name.
bool システム表(const QString& 名);

// The catalogue's spelling of the list whose name folds to 名; empty when
// no catalogue row has it.
QString 登録名(const QString& 名);

// The book's table or view whose name folds to 名 (an exact spelling
// first); empty when there is none.
QString 同名表(const QString& 名);

// The table of the catalogued list 名: empty when the name is no
// catalogued list, folds to a system table, or has no table.
QString リスト実表(const QString& 名);

// The name in full-width form (letters, digits, signs, blanks and
// half-width katakana), as the refusal messages show it.
QString 全角形(const QString& 名);

}  // namespace リスト名
