#pragma once
// Small helpers the masters' entry screens share: the postal code as shown
// and looked up, whole numbers typed into a box, the cards' captions, boxes
// and buttons, and where the customer's linked windows stand beside the card.
#include <QRectF>
#include <QString>
#include <cstdint>

#include "common/ui/input_mode.h"

class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QWidget;

namespace entry_helpers {

// A seven-digit postal code as "123-4567"; anything else as it is.
QString 郵便番号表示(const QString& 番号);

// The lookup behind a card's postal button: the right button opens the code
// picker of 種別 (customers or suppliers), any other the postal dictionary
// on 番号 when 辞書. Gives the code chosen, its address in 住所; blank when
// none was chosen.
QString 郵便番号選択(const QString& 種別, Qt::MouseButton ボタン, QString 番号, QString& 住所, bool 辞書);

// A card's caption, box (watched by 監視) and button at r (twips) in 親.
// Enter presses the button only when Enterで押す.
QLabel* ラベル作成(QWidget* 親, const QString& 名前, const QString& 表示, const QRectF& r);
QLineEdit* 欄作成(QWidget* 親, const QString& 名前, const QRectF& r, const QString& 説明, QObject* 監視);
QPushButton* ボタン作成(QWidget* 親, const QString& 名前, const QString& 表示, const QRectF& r,
                        const QString& 説明 = {}, bool Enterで押す = false);
// A card's frame kept in the middle of its window as the window is resized.
void 枠を中央に(QWidget* 窓, QWidget* 枠);

// The text as a 16-bit whole number (rounded); 0 when it is no number or
// out of range.
int16_t 整数(const QString& s);
// Whether the text is a number that rounds into 16 bits.
bool 範囲内整数(const QString& s);

// Enter in a customer's staff box: a numeric code of a known staff member.
// Otherwise the refusal is shown and false returned. 空白名は不在: a name of
// blanks only counts as no one.
bool 担当者欄点検(const QLineEdit* w, bool 空白名は不在);
// Enter in a customer's tier box: one letter, set upper-cased in the box.
// Otherwise the refusal is shown and false returned.
bool 客層欄点検(QLineEdit* w);

// The outer height of a window; one not shown yet gets its frame when it
// shows, taken to be as tall as 元's.
int 外高(QWidget* w, QWidget* 元);
// A linked window stands with its bottom edge level with 元's.
void 下端を揃える(QWidget* w, QWidget* 元);
// The owned-goods window: centred on the main window when it is at least as
// tall as 元, else level with 元's bottom; never closer than 100 twips to
// the top of the main window (of the screen without one).
void 保有画面配置(QWidget* w, QWidget* 元);

}  // namespace entry_helpers
