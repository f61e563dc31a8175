#pragma once
// What the phrase picker needs without a window: the tables and phrase
// columns it may list, the list statement of each mode, and the writes of
// its flags and phrases. The window is in masters/ui/phrase_picker_screen.h.
//
// Table and column names come only from the fixed set below; phrases,
// flags, IDs and the search pattern are always bound.
#include <QString>
#include <QVariantList>
#include <cstdint>
#include <optional>

namespace 前使用語句 {

// One listable phrase column.
struct 語句源 {
  QString 区分;    // the table
  QString 対象;    // the phrase column
  QString 表示列;  // its flag: 1 offered, 0 hidden (-1 counts as offered)
  int 幅 = 0;      // width of the phrase column in characters
  bool 分類付き = false;  // 商品内訳メモ: the classification-1 name goes beside the phrase
};

// The source for the caller's table and column; nullopt for any other pair.
std::optional<語句源> 語句源検索(const QString& 区分, const QString& 対象);

struct 文 {
  QString sql;
  QVariantList 値;
};

// The distinct phrases that begin with the pattern (抽出条件 + "%", LIKE
// wildcards), never the empty text, ordered by phrase. The result columns,
// by their fixed aliases: edit mode "表示" (the flag) first; then "分類名"
// for 商品内訳メモ (empty where the memo's 品種ID has no MT_分類1 row); then
// "語句". Selection mode lists only rows flagged 1.
文 一覧文(const 語句源& 源, bool 編集, const QString& 抽出条件);

// Stores 表示 in every row holding 語句; for 商品内訳メモ only in the rows
// whose 品種ID is 分類ID.
void 表示有無書換え(const 語句源& 源, const QString& 語句, int16_t 表示, const QString& 分類ID);

// Every flag of the whole table: 1 and -1 become 0, 0 becomes 1. One transaction.
void 表示全反転(const 語句源& 源);

// Every row holding 旧語句 gets 新語句, whatever its flag or classification.
void 語句書換え(const 語句源& 源, const QString& 旧語句, const QString& 新語句);

// Whether a flag cell of the list draws its row as hidden.
bool 非表示印(const QString& 表示文字);

}  // namespace 前使用語句
