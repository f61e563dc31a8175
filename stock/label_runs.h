#pragma once
// Print runs of the label work list: one preview page or whole A4 sheets
// laid out by the layout, one label a page on the receipt printer, the
// checks before a receipt run, and the print button's whole sequence.
#include <QList>
#include <QString>
#include <functional>

#include "stock/label_drawing.h"

namespace db {
class Connection;
}
namespace printing {
class キャンバス;
}

// The work list in barcode order, as the runs draw it; grows with the list.
QList<ラベル表示値> 印刷用ラベル候補作成(db::Connection& c);

// The first list position (0-based) of page 頁 of the sheet.
int ラベル頁先頭(const ラベル配置値& 配置, int 頁);

// The sheet run. On the preview (印刷 false) the canvas is cleared and page
// 頁 drawn with the empty places after its labels; on the printer every full
// sheet ends its document and so does a partly filled last one, and 枠有
// (the test print) stops after the first sheet. Printer failures propagate
// as printing::印刷エラー.
void バーコードラベル_連続印刷_通常(db::Connection& c, printing::キャンバス& 先, bool 印刷, bool 枠有,
                                 const ラベル配置値& 配置, ラベル描画状態 状態, int 頁);

// The receipt run: "g" in the printer font "CONTROL" first, then each label
// at the margins followed by a new page, and the document ended; 枠有 stops
// after list position 3. A failure shows the platform's description, drops
// the job and gives false.
bool バーコードラベル_連続印刷_レシート(db::Connection& c, printing::キャンバス& 先, bool 枠有,
                                     const ラベル配置値& 配置, ラベル描画状態 状態, int 頁);

// 0 when the receipt printer of that name may print the layout; 1 after
// one of the three refusals (too wide for 80 mm, none registered, not
// installed), its message shown.
int FUN印刷前点検(const QString& 機器名, const ラベル配置値& 配置);

inline const QString プリンターエラー文 = QStringLiteral("プリンターエラー 印刷できません");

// Makes the receipt printer of that name current once it answers: installed
// and its device there. Otherwise shows プリンターエラー文, makes the main
// printer current again and gives false. The print button and the layout
// designer's test print both go through it.
bool レシートプリンター選択(const QString& 機器名);

// The print button: the question, the whole work list printed from its
// first label at print scale, and after a run that ended its documents
// without error the work list handed over to the issued labels dated today.
// After a receipt run, or a No on its question, the main printer is
// current again. True when the work list was handed over.
bool ラベル印刷実行(db::Connection& c, bool レシート, const ラベル配置値& 配置, const ラベル描画状態& 状態);
