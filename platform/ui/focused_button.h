#pragma once
// Windows whose buttons are no default buttons (autoDefault off, so Enter in
// a box never presses one): the button with the focus takes Enter as it
// takes Space, and a button the window's own steps move the focus to shows
// its focus mark, as after a Tab.
#include <QPushButton>
#include <QKeyEvent>
#include <QWidget>

namespace focused_button {

// Enter or Return on a visible, enabled push button with the focus in 窓 clicks it;
// true when it did (the key is used).
inline bool Enterで押す(QWidget* 窓, const QKeyEvent* e) {
  if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
  auto* b = qobject_cast<QPushButton*>(窓->focusWidget());
  if (!b || !b->isVisible() || !b->isEnabled()) return false;
  b->click();
  return true;
}

// Moves the focus to w as a key does: Qt draws the focus mark only after
// keyboard navigation of its own, not after a focus set by the program.
inline void 鍵で移す(QWidget* w) {
  w->window()->setAttribute(Qt::WA_KeyboardFocusChange);
  w->setFocus(Qt::TabFocusReason);
}

}  // namespace focused_button
