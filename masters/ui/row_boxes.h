#pragma once
// Text-box control arrays of the customer's row screens (owned goods,
// purchase records, family): element 0 of each column is the design's
// hidden template, rows 1.. are copies of it made at load. Elements share
// the template's objectName and carry their row in the property "index".
#include <QRectF>
#include <QVector>

#include "masters/ui/entry_helpers.h"

class QLineEdit;
class QObject;
class QWidget;

namespace row_boxes {

// Element i of the column: a copy of 原型 (text, font, alignment, hint,
// length limit, input-method state, width and left edge) placed at 上 twips,
// shown, with the template's event filter 監視 installed.
QLineEdit* 複製(QLineEdit* 原型, int i, double 上, QObject* 監視);
// The template of a column: a hidden box at r (twips) in 親.
QLineEdit* 原型(QWidget* 親, const char* 名前, const QRectF& r);
// The row of an element; -1 for anything else.
int 行(const QObject* o);
// The element's row within its column, or -1.
int 位置(const QVector<QLineEdit*>& 列, const QObject* o);
// Input method of a box: on (kana, hiragana) or off.
using entry_helpers::入力方式;

}  // namespace row_boxes
