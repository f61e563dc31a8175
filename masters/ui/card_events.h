#pragma once
// The event filter of the masters' cards (the customer card, the
// new-customer screen, the supplier card): each passes what its buttons,
// caption strips and boxes do.
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "common/ui/box_events.h"
#include "common/ui/fault_notice.h"

namespace card_events {

// A mouse press on a watched button goes to 押下(button, mouse button), a
// release on a watched caption to 札(caption), a box's focus and keys to
// 入った, 出た and キー as box_events sorts them; each says whether it used
// the event. A fault is shown on 画面 and leaves the event as the handler
// had marked it.
template <class Press, class Strip, class In, class Out, class Key>
bool 振分け(QWidget* 画面, QObject* o, QEvent* e, Press&& 押下, Strip&& 札, In&& 入った, Out&& 出た, Key&& キー) {
  bool used = false;
  障害表示(画面, [&] {
    if (auto* b = qobject_cast<QPushButton*>(o); b && e->type() == QEvent::MouseButtonPress) {
      used = 押下(b, static_cast<QMouseEvent*>(e)->button());
      return;
    }
    if (auto* l = qobject_cast<QLabel*>(o); l && e->type() == QEvent::MouseButtonRelease) {
      used = 札(l);
      return;
    }
    auto* w = qobject_cast<QLineEdit*>(o);
    if (!w) return;
    used = box_events::振分け(w, e, 入った, 出た, キー);
  });
  return used;
}

}  // namespace card_events
