#include "shell/ui/help.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

#include "platform/msgbox.h"
#include "platform/program_end.h"
#include "platform/ui/delivery.h"
#include "shell/ui/fault_guard.h"

void ヘルプ表示() { msgbox::MsgBox("ヘルプファイルは インストールされていません"); }

TrelmontApplication::TrelmontApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool ヘルプキー未処理(QObject* receiver, QEvent* e) {
  if (e->type() != QEvent::KeyPress || !receiver->isWidgetType()) return false;
  auto* k = static_cast<QKeyEvent*>(e);
  return k->key() == Qt::Key_F1 && k->modifiers() == Qt::NoModifier && !k->isAccepted() && !k->isAutoRepeat();
}

QAbstractButton* Enter未処理のボタン(QObject* receiver, QEvent* e) {
  if (e->type() != QEvent::KeyPress || e->isAccepted()) return nullptr;
  auto* k = static_cast<QKeyEvent*>(e);
  if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) || k->isAutoRepeat()) return nullptr;
  if (k->modifiers() & ~Qt::KeypadModifier) return nullptr;
  auto* b = qobject_cast<QAbstractButton*>(receiver);
  return b && b->hasFocus() && b->isEnabled() && b->isVisible() ? b : nullptr;
}

bool TrelmontApplication::notify(QObject* receiver, QEvent* e) {
  if (配送::保留(receiver, e)) return true;
  const 配送::配送中 中;
  try {
    const bool handled = QApplication::notify(receiver, e);
    // The press has been offered to the focus widget and its parents by now.
    if (ヘルプキー未処理(receiver, e)) {
      e->accept();
      ヘルプ表示();
      return true;
    }
    // The screens move the focus to their save button for Enter to press it,
    // as a focused button took Enter on the platform they were made for. The
    // press runs the button's handler here, under the same guard.
    if (QAbstractButton* b = Enter未処理のボタン(receiver, e)) {
      e->accept();
      b->click();
      return true;
    }
    return handled;
  } catch (const program_end::終了&) {
    throw;  // the end of the program, intercepted by a test
  } catch (...) {
    // No exception may cross the event loop: what a screen's handler let
    // through becomes a message and the program goes on. What fails again
    // while that message is read (a box left by the click that failed, a
    // timer) has the same cause: one failure, one message.
    static bool 案内中 = false;
    if (案内中) return true;
    const 障害文面 文 = 障害文(std::current_exception(), receiver);
    案内中 = true;
    try {
      障害通知(文);
    } catch (...) {
    }
    案内中 = false;
    return true;
  }
}
