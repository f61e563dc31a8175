#pragma once
// Removing a journal from every table that holds it, and refilling the
// breakdown scratch table from a stored document.
#include <QString>

// The journal's rows of every journal table, its purchase records and
// breakdown comments; its in-store labels go back to stock. Runs in one
// transaction (a savepoint inside the caller's).
void 仕訳全削除(const QString& 仕訳番号);
// The activity records that name the journal, with their parts.
void 関連活動情報削除(const QString& 仕訳番号);
// Appends the stored breakdown comments of the document to the scratch
// table: "見積入力" a quote, "仮納品書入力" a provisional delivery slip,
// "再使用入力" and "修正入力1" a journal; any other mode copies nothing.
void 商品内訳メモ仮作成(const QString& 番号, const QString& 入力モード);
