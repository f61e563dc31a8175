#include "masters/ui/row_boxes.h"

#include <QGuiApplication>
#include <QLineEdit>

#include "platform/ui/control_array.h"

namespace row_boxes {

QLineEdit* 原型(QWidget* 親, const char* 名前, const QRectF& r) {
  auto* e = new QLineEdit(親);
  e->setObjectName(QString::fromUtf8(名前));
  e->setProperty("index", 0);
  control_array::配置(e, r);
  e->hide();
  return e;
}

QLineEdit* 複製(QLineEdit* t, int i, double 上, QObject* 監視) {
  auto* e = new QLineEdit(t->parentWidget());
  e->setObjectName(t->objectName());
  e->setProperty("index", i);
  e->setFont(t->font());
  e->setAlignment(t->alignment());
  e->setToolTip(t->toolTip());
  e->setMaxLength(t->maxLength());
  e->setAttribute(Qt::WA_InputMethodEnabled, t->testAttribute(Qt::WA_InputMethodEnabled));
  e->setInputMethodHints(t->inputMethodHints());
  QRectF r = control_array::配置値(t);
  r.moveTop(上);
  control_array::配置(e, r);
  if (監視) e->installEventFilter(監視);
  e->show();
  return e;
}

int 行(const QObject* o) {
  const QVariant v = o ? o->property("index") : QVariant();
  return v.isValid() ? v.toInt() : -1;
}

int 位置(const QVector<QLineEdit*>& 列, const QObject* o) {
  for (int i = 1; i < 列.size(); ++i)
    if (列[i] == o) return i;
  return -1;
}

}  // namespace row_boxes
