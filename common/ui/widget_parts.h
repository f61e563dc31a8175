#pragma once
// Small builders for a screen's named controls. QRect places in pixels; QRectF places in
// twips through control_array's 配置 (write QRectF(...) at the call: a braced list would
// match both).
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QWidget>

#include "platform/ui/control_array.h"

namespace 部品作り {

template <class T>
T* 部品(QWidget* parent, const char* name, T* w) {
  w->setParent(parent);
  w->setObjectName(QString::fromUtf8(name));
  return w;
}

namespace 内部 {
inline QPushButton* ボタン(QWidget* parent, const char* name, const QString& caption, const char* 説明) {
  auto* b = 部品(parent, name, new QPushButton(caption));
  b->setAutoDefault(false);
  if (説明) b->setToolTip(QString::fromUtf8(説明));
  return b;
}
// A label's name may be null: decoration nobody looks up.
inline QLabel* ラベル(QWidget* parent, const char* name, const QString& text) {
  auto* l = new QLabel(text, parent);
  if (name) l->setObjectName(QString::fromUtf8(name));
  return l;
}
}  // namespace 内部

inline QPushButton* ボタン(QWidget* parent, const char* name, const QString& caption, const QRect& r,
                          const char* 説明 = nullptr) {
  auto* b = 内部::ボタン(parent, name, caption, 説明);
  b->setGeometry(r);
  return b;
}

inline QPushButton* ボタン(QWidget* parent, const char* name, const QString& caption, const QRectF& twips,
                          const char* 説明 = nullptr) {
  auto* b = 内部::ボタン(parent, name, caption, 説明);
  control_array::配置(b, twips);
  return b;
}

inline QLabel* ラベル(QWidget* parent, const char* name, const QString& text, const QRect& r) {
  auto* l = 内部::ラベル(parent, name, text);
  l->setGeometry(r);
  return l;
}

inline QLabel* ラベル(QWidget* parent, const char* name, const QString& text, const QRectF& twips) {
  auto* l = 内部::ラベル(parent, name, text);
  control_array::配置(l, twips);
  return l;
}

}  // namespace 部品作り
