#pragma once
// Reading a stored slip back without its window: the goods lines of a
// journal, a quote or a provisional delivery slip, the instalment record,
// the payment rows from the journal lines, and the deletion of a slip.
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "books/voucher.h"
#include "counter/slip_state.h"

// The journal's goods lines in 並順 into the state's goods-line arrays
// (slots 0..30); a line whose product or class is gone is not returned.
// An empty rate gives 5 on a sale, 0 otherwise. 仕客ID from the last line.
// Nothing changes when the journal has no goods line.
void 商品出納帳読込み(const QString& 仕訳番号, const QString& 処理区分, 伝票作業状態& s, QString& 仕客ID);

// Whether a goods line of the product at 率 (percent) stands at its class's
// rate on 日付. A stored line is judged once, against its document's date: a
// rate typed over the class's stays the line's own wherever the slip's date
// moves, also where it equals the class's rate on another date.
bool 分類の税率か(const QString& 商品ID, double 率, const QString& 日付);
// Every goods line of the state judged so against 日付.
std::vector<bool> 分類の税率の行(const 伝票作業状態& s, const QString& 日付);

// The rate, in percent, that a line at its class's rate takes on 新日付;
// none where it stays.
std::optional<double> 日付移動後の税率(const QString& 商品ID, double 率, const QString& 新日付);

// A copied or handed-over document's lines at their class's rate (分類率,
// judged against the document's date) take their class's rate on the copy's
// date; a rate typed over the class's stays. A sale's line keeps its
// tax-exclusive amount and its tax-inclusive one follows the rate, as when a
// rate is typed into the line. Each line re-rated, with a sale's
// tax-inclusive unit price before and after (0 otherwise), by which its
// breakdown comments go.
struct 複写行の税率変更 {
  size_t 行 = 0;
  double 旧単価 = 0, 新単価 = 0;
};
std::vector<複写行の税率変更> 複写行を複写日の税率に(const QString& 処理区分, const std::vector<bool>& 分類率,
                                                   const QString& 複写日付, 伝票作業状態& s);

// A quote ("見積入力") or a provisional delivery slip ("仮納品書入力") made
// into a sale: its staff, its customer (none for a numeric 0) and its goods
// lines through the document's own reads, so a line whose product is gone is
// not sold. The document's date ("yyyy/mm/dd", empty when none).
QString 見積書読込み(const QString& 見積ID, const QString& 入力モード, 伝票作業状態& s);

// The instalment record of the journal; false (c unchanged) when none.
bool クレジット欄読込み(const QString& 仕訳番号, 割賦条件& c);

// Puts the journal lines of a sale, purchase or stock adjustment onto the
// six payment rows, which hold the kind's preset names already. Lines on
// the same row add up. False when a line with an amount found no row: a
// correction saved from such rows would lose it.
bool 仕入売上画面復元(const QString& 処理区分, const 仕訳行配列& 行, 伝票行& 画面行);

// Empties the sold mark of the quote and the provisional delivery slip the
// journal was sold from. The caller holds the transaction.
void 見積書_仮納品書関連有無確認(const QString& 仕訳番号);
// The slip's journal everywhere, its activity records and the sold marks of
// its labels and source documents, in one transaction. Throws 記帳エラー;
// nothing is deleted then, also when the journal is no longer 読込時
// (他端末変更エラー).
void 伝票全削除(const QString& 仕訳番号, const std::optional<仕訳指紋>& 読込時 = std::nullopt);
