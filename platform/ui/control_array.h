#pragma once
// Control arrays made at run time in a scrolling picture box.
//
// A ScrollPictureBox is a viewport that clips a sheet and holds a vertical
// scroll bar at its right; the sheet carries rows of labels, each column a
// LabelArray whose element 0 is the design's template and whose other
// elements are loaded as copies of it. The wheel over the box turns its bar;
// the box never moves the sheet itself: its owner does when the scroll bar's
// value changes.
//
// Places and sizes are given in twips of the parent's client area and kept
// on the widget exactly, so arithmetic on positions reads back what it
// wrote; the widget itself stands at the nearest pixels.
#include <QLabel>
#include <QMap>
#include <QObject>
#include <QRectF>
#include <QWidget>
#include <functional>

class QAbstractButton;
class QScrollBar;

namespace control_array {

// Control arrays of any kind of widget: elements share the array's
// objectName and carry their number in the property "index".
template <class T>
T* 要素作成(QWidget* parent, const QString& 名前, int index) {
  auto* w = new T(parent);
  w->setObjectName(名前);
  w->setProperty("index", index);
  return w;
}
// Element index of the array 名前 among the widgets inside 親, or nullptr.
QWidget* 要素(const QWidget* 親, const QString& 名前, int index);
// The element number of a widget of a control array, -1 for another widget.
int 番号(const QObject* w);

// The window sees keys first: 受け手 filters the events of 窓 and of every
// widget inside it at the time of the call.
void キー先取り(QWidget* 窓, QObject* 受け手);

// A button that acts when a mouse button goes down on it. By default it
// never takes the focus, so it acts on the box that has it.
void 押下で動作(QAbstractButton* b, std::function<void(Qt::MouseButton)> 動作, bool フォーカス不可 = true);

void 配置(QWidget* w, const QRectF& twips);
// A check box or an option in a row lower than the style's square or
// circle: the mark drawn a pixel lower than its row, whole, and clear of an
// option stacked above or below.
void 印を行に収める(QAbstractButton* b);
QRectF 配置値(const QWidget* w);
void 上端設定(QWidget* w, double 上);
void 左上設定(QWidget* w, double 左, double 上);
void 幅設定(QWidget* w, double 幅);
void 高さ設定(QWidget* w, double 高さ);
// One colour of a widget's palette.
void 色設定(QWidget* w, QPalette::ColorRole role, const QColor& c);
// The background colour of a control of any kind: the ground of a window,
// label, frame or check box, the face of a button.
void 背景設定(QWidget* w, const QColor& c);

}  // namespace control_array

// One column of labels. Elements share the template's objectName and carry
// their number in the property "index".
class LabelArray : public QObject {
  Q_OBJECT
 public:
  // 原型 becomes element 0.
  explicit LabelArray(QLabel* 原型, QObject* parent = nullptr);

  // Element i, or nullptr when it is not loaded.
  QLabel* operator[](int i) const;
  // Loads element i (i ≥ 1) as a hidden copy of element 0: caption, font,
  // colours, alignment, border, size and place. Throws std::logic_error
  // when it is loaded already.
  QLabel* Load(int i);
  // Destroys element i (never element 0).
  void Unload(int i);
  // The highest loaded element; 0 with the template alone.
  int UBound() const;

 signals:
  // A left click released over element i.
  void clicked(int index);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QMap<int, QLabel*> elements_;
};

class ScrollPictureBox : public QWidget {
  Q_OBJECT
 public:
  explicit ScrollPictureBox(QWidget* parent = nullptr);
  QWidget* シート() const { return sheet_; }
  QScrollBar* 巻取り棒() const { return bar_; }

 private:
  QWidget* sheet_;
  QScrollBar* bar_;
};
