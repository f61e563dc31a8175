#pragma once
// The three product classification masters and the family-relation master:
// one shape (code, reading, name), one caption each. The maintenance screen,
// its grid edit and its merge name a master by its table name and reach its
// columns only through here, so no caller's text becomes part of SQL.
#include <QString>

struct 分類マスター {
  const char* 表名;        // "MT_分類1"
  const char* ID列;        // code: 4 characters, "0000" for none
  const char* かな列;      // reading, half-width kana
  const char* 漢字列;      // name, at most 12 CP932 bytes
  const char* 無し行かな;  // reading of the "0000" row; its name is five blanks
  const QString* 見出し;   // the caption variable; nullptr for "続き柄"
};

// The master of that table name, or nullptr for any other name.
const 分類マスター* 分類マスター定義(const QString& 表名);

// Readings are stored in at most ten characters, each half-width katakana
// ("ｦ" to "ﾟ") or from "0" to "z" (digits, letters and the signs between).
inline constexpr int 読み最大文字数 = 10;
constexpr bool 読みの文字(char32_t c) { return (c >= U'ｦ' && c <= U'ﾟ') || (c >= U'0' && c <= U'z'); }

// Code and name of the "0000" row, the same in the four masters.
inline const QString 無し行ID = QStringLiteral("0000");
inline const QString 無し行漢字 = QStringLiteral("     ");

// The caption screens and printouts give the master: 分類1見出し,
// 分類2見出し, 分類3見出し as loaded, "続き柄" for MT_続柄; empty otherwise.
QString FUNマスター名取得(const QString& 表名);

// The column of a role ("ID", "かな", "漢字") in the master; empty for any
// other table or role.
QString FUNフィールド名の取得(const QString& 表名, const QString& 区分);

// 1, after telling the user, when the name takes more than 12 CP932 bytes
// (six full-width characters); 0 otherwise. The table does not matter: the
// four masters share the limit.
int Fun漢字名チェック(const QString& 漢字名, const QString& 表名);
