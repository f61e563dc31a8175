#pragma once
// Text-box control arrays of the customer's row screens (owned goods,
// purchase records, family): element 0 of each column is the design's
// hidden template, rows 1.. are copies of it made at load. Elements share
// the template's objectName and carry their row in the property "index".
#include <QPoint>
#include <QRectF>
#include <QVector>
#include <functional>
#include <initializer_list>

#include "common/ui/box_events.h"
#include "common/ui/fault_notice.h"
#include "masters/ui/entry_helpers.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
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

// Whether the key is Enter (either one).
bool Enter(const QKeyEvent* k);

// A date as the rows show it ("g ee mm dd"); "" for one that is no date.
QString 日付表示(QString 日付);
// The first row 1 .. 行数 whose date box holds something that is no date;
// 0 when there is none.
int 日付誤り行(const QVector<QLineEdit*>& 列, int 行数);

// A caption at r (twips) in 親, boxed when 枠.
QLabel* ラベル(QWidget* 親, const char* 名前, const QString& 表示, const QRectF& r, bool 枠 = false);
// A button at r (twips) in 親 that Enter does not press.
QPushButton* ボタン(QWidget* 親, const char* 名前, const QString& 表示, const QRectF& r);
// The reference and date buttons that float beside the box being edited:
// never focused, hidden until a box shows them, pressed through 監視.
void 浮きボタン(QObject* 監視, std::initializer_list<QPushButton*> ボタン群);

// Enter in a class box (分類1 or 2): an empty box goes on to 次; otherwise
// the class picker narrows by the text, and the name chosen is put in and
// the focus goes on. Cancelled, the box gets 入力前の値 back.
void 分類確定(QWidget* 画面, QLineEdit* w, QLineEdit* 次, bool 分類1, const QString& 入力前の値);

// The class picker of the reference button, for the class box 欄 of the row
// being edited: the class chosen goes into 品種 (MT_分類1) or メーカー
// (MT_分類2), whichever 欄 is, and the focus on to the box after it;
// cancelled, the focus goes back to 欄.
void 分類参照(QLineEdit* 欄, const QString& 表, QLineEdit* 品種, QLineEdit* 品種の次, QLineEdit* メーカー,
              QLineEdit* メーカーの次);
// The date button of a date box: the date entry box at 位置 (within e);
// true when a date was put into e, false when cancelled (e keeps the focus).
bool 日付選択(QLineEdit* e, const QPoint& 位置);
// Enter in a date box: nothing typed goes on to 次 (the box emptied when
// 空は消す); a date is shown as the rows show it and goes on to 次; anything
// else is refused with 誤り (in the message form 形式).
void 日付確定(QLineEdit* w, QLineEdit* 次, const QString& 誤り, int 形式, bool 空は消す);

// The event filter of a row screen: a row box's focus in and out (not those
// another window causes) and its key presses go to the screen's 入った(box,
// row), 出た(box, row) and キー(box, row, key); anything else is unused.
template <class Screen, class In, class Out, class Key>
bool 振分け(Screen* 画面, QObject* o, QEvent* e, In 入った, Out 出た, Key キー) {
  auto* w = qobject_cast<QLineEdit*>(o);
  const int n = 行(o);
  if (!w || n < 1) return false;
  return box_events::振分け(
      w, e, [&](QLineEdit* b) { return std::invoke(入った, 画面, b, n); },
      [&](QLineEdit* b) { return std::invoke(出た, 画面, b, n); },
      [&](QLineEdit* b, QKeyEvent* k) { return std::invoke(キー, 画面, b, n, k); });
}

// The whole event filter of a row screen, its faults shown on it: a press on
// the reference or date button beside the box being edited runs the
// screen's 参照ボタン or 日付ボタン; anything else goes through 振分け.
template <class Screen, class In, class Out, class Key>
bool 画面振分け(Screen* 画面, QObject* o, QEvent* e, In 入った, Out 出た, Key キー) {
  bool used = false;
  障害表示(画面, [&] {
    if (e->type() == QEvent::MouseButtonPress && (o == 画面->Com熟語選択 || o == 画面->Com日付入力)) {
      if (o == 画面->Com熟語選択) 画面->参照ボタン();
      else 画面->日付ボタン();
      used = true;
      return;
    }
    used = 振分け(画面, o, e, 入った, 出た, キー);
  });
  return used;
}

}  // namespace row_boxes
