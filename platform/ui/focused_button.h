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

// The same for every window of the program, as the platform's buttons did:
// Enter on the push button with the focus presses it, where Qt gives Enter
// to default buttons only; and a push button that gets the focus by a key
// or by the program's own step shows its focus mark (not after a click),
// a frame of its own that a default button's outline does not hide.
// Called once the application object exists.
void 全窓に導入();

}  // namespace focused_button
