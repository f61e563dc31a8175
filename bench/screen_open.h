#pragma once
// A screen opened as the menu opens it: the wait window shown, the screen
// made under 親 and shown, the events of its first activation run and the
// screen painted, the wait window hidden. 見る reads what the bench counts
// before the screen goes.
#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "common/ui/screen_registry.h"
#include "common/ui/wait_window.h"

inline void メニューのように開く(const QString& 名前, QWidget* 親, const std::function<void(QWidget*)>& 見る = {}) {
  待機中表示(0, QString());
  QPointer<QWidget> w = screen_registry::作成(名前, 親);
  w->show();
  w->raise();
  QCoreApplication::processEvents();
  w->repaint();
  待機終了();
  if (見る) 見る(w);
  delete w.data();
}
