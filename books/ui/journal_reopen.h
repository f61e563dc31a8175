#pragma once
// Reopening a stored journal in the entry screen of its process kind, for
// the ledgers whose lines lead back to their slips.
#include <QString>

#include <functional>

class QWidget;

// The sales and purchase slip's SUB修正(mode, number), installed by the
// counter area: the slip screen lives above the books.


// Reads the journal's lines, infers its process kind and opens (or brings
// forward) that kind's entry screen on the journal with 入力モード
// ("修正入力1"). A kind no entry screen takes is reported.
void 仕訳修正画面呼出し(const QString& 仕訳番号, const QString& 入力モード);

// The same for a caller that has worked out the kind itself (the journal
// browser's own rules): 現在処理項目 becomes 区分. The entry screen is a
// window of the main window, whoever asks.
void 仕訳入力画面で開く(const QString& 仕訳番号, const QString& 区分, const QString& 入力モード);
