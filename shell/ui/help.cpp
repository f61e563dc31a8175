#include "shell/ui/help.h"

#include <QKeyEvent>
#include <QWidget>

#include "platform/msgbox.h"

void ヘルプ表示() { msgbox::MsgBox("ヘルプファイルは インストールされていません"); }

TrelmontApplication::TrelmontApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool ヘルプキー未処理(QObject* receiver, QEvent* e) {
  if (e->type() != QEvent::KeyPress || !receiver->isWidgetType()) return false;
  auto* k = static_cast<QKeyEvent*>(e);
  return k->key() == Qt::Key_F1 && k->modifiers() == Qt::NoModifier && !k->isAccepted() && !k->isAutoRepeat();
}

bool TrelmontApplication::notify(QObject* receiver, QEvent* e) {
  const bool handled = QApplication::notify(receiver, e);
  // The press has been offered to the focus widget and its parents by now.
  if (ヘルプキー未処理(receiver, e)) {
    e->accept();
    ヘルプ表示();
    return true;
  }
  return handled;
}
