#pragma once
// The program's own message boxes in a test: the widgets layer answers
// instead of a responder, and a step looks at the box where it stands.
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "platform/msgbox.h"
#include "platform/ui/widgets_layers.h"

namespace testsupport {

// While it lives, boxes are the real ones.
struct 実物の箱 {
  msgbox::Handler 前 = msgbox::設定(nullptr);
  実物の箱() { widgets_layers::導入(); }
  ~実物の箱() { msgbox::設定(前); }
};

// Runs 見る on the next box once it stands where it is shown (after the
// moves it makes when it is up); 見る answers it.
inline void 箱が出たら(std::function<void(QMessageBox*)> 見る) {
  auto 待つ = std::make_shared<std::function<void()>>();
  *待つ = [待つ, 見る] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return QTimer::singleShot(0, *待つ);
    QTimer::singleShot(0, box, [box, 見る] { 見る(box); });
  };
  QTimer::singleShot(0, *待つ);
}

// The boxes among 欄 that the box covers or that stand empty.
inline QStringList 覆われた欄(const QMessageBox* box, std::initializer_list<QLineEdit*> 欄) {
  QStringList r;
  for (QLineEdit* e : 欄)
    if (e->text().isEmpty() || QRect(e->mapToGlobal(QPoint()), e->size()).intersects(box->frameGeometry()))
      r << e->objectName() + " '" + e->text() + "'";
  return r;
}

inline void 答える(QMessageBox* box, const QString& 釦) {
  for (QAbstractButton* b : box->buttons())
    if (b->text() == 釦) return b->click();
}

}  // namespace testsupport
