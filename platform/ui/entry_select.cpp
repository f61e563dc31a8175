#include "platform/ui/entry_select.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

namespace entry_select {
namespace {

// Watches the widget that takes the focus (the box, or the combo box whose
// edit line it is) and the edit line, which takes the mouse.
class 全選択 : public QObject {
 public:
  explicit 全選択(QLineEdit* 箱) : QObject(箱), 箱_(箱) {}

  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::FocusIn: {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
        // Back from a message box or another window: the caret stays where it was.
        if (r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason) break;
        箱_->selectAll();
        // The press that brought the focus would put the caret under the
        // mouse, and a click left of a right-aligned number before it.
        押下待ち_ = r == Qt::MouseFocusReason;
        break;
      }
      case QEvent::FocusOut:
        押下待ち_ = false;
        break;
      case QEvent::MouseButtonPress:
        if (押下待ち_) {
          押下待ち_ = false;
          if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            箱_->selectAll();
            return true;
          }
        }
        break;
      default:
        break;
    }
    return false;
  }

 private:
  QPointer<QLineEdit> 箱_;
  bool 押下待ち_ = false;
};

}  // namespace

void 入ると全選択(QLineEdit* 箱) { 箱->installEventFilter(new 全選択(箱)); }

void 入ると全選択(QComboBox* 箱) {
  QLineEdit* 行 = 箱->lineEdit();
  if (!行) return;
  auto* f = new 全選択(行);
  箱->installEventFilter(f);
  行->installEventFilter(f);
}

}  // namespace entry_select
