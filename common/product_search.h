#pragma once
// The product search box: a leading mark chooses the column to search
// ("!" name, "&" kana name, "#" remarks, "$" selling price, "\" purchase
// price, "^" stock quantity, "?" classification 1, "*" contains in the
// default column); without a mark the default column of the setting
// 商品検索既定フィールド is searched for names that begin with the text.
#include <QString>

// The search mark a text begins with, in half-width form: a mark typed in
// full width ("＄" of an input method left on) is the mark, and "¥" or "￥"
// is "\". A null character when the text begins with no mark.
QChar 商品検索記号(const QString& 文字列);

// Rewrites 検索文字列 to the search pattern and returns the column. The
// column is always one of the fixed names 品名, かな名, 備考, 売り価格,
// 仕入単価, 数量, 分類1ID, or empty when the setting names neither 品名 nor
// かな名; it never comes from the typed text. The pattern is meant to be
// bound as a parameter: "%" is the LIKE wildcard of the name columns.
// The setting is read only for the default column; a missing row raises
// db::DbError.
QString 商品検索SQL作成(QString& 検索文字列);
