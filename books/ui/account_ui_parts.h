#pragma once
// Small pieces the account screens share: input-method switching, colours.
#include <QColor>
#include <QGuiApplication>
#include <QInputMethod>
#include <QWidget>

#include "platform/ui/control_array.h"

namespace 科目画面部品 {

// Qt has no kana modes: "off" disables the input method on the box, the
// kana and hiragana modes turn it on and let it keep its own mode.
inline void 入力方式設定(QWidget* w, bool 有効) {
  w->setAttribute(Qt::WA_InputMethodEnabled, 有効);
  Qt::InputMethodHints h = w->inputMethodHints();
  h.setFlag(Qt::ImhPreferLatin, !有効);
  w->setInputMethodHints(h);
  if (w->hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImEnabled | Qt::ImHints);
}

inline void 地色(QWidget* w, const QColor& c) { control_array::色設定(w, QPalette::Base, c); }
inline void 背景(QWidget* w, const QColor& c) { control_array::背景設定(w, c); }
inline int RGB値(const QColor& c) { return int(c.rgb() & 0xFFFFFF); }

}  // namespace 科目画面部品
