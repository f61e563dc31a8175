#pragma once
// How many times the widgets under a window are styled again while f runs:
// the style changes Qt sends them (a style sheet set, or a window with a
// sheet of its own moved into another parent, which restyles every widget
// under it). The same on any machine, so a test can hold a window's opening
// to the work it must do without timing it.
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace testsupport {

inline int 様式替え数(QWidget* 窓, const std::function<void()>& f) {
  struct 数え : QObject {
    QPointer<QWidget> 窓;
    int n = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::StyleChange && o != 窓 && o->isWidgetType() && 窓 &&
          窓->isAncestorOf(static_cast<QWidget*>(o)))
        ++n;
      return false;
    }
  } 数;
  数.窓 = 窓;
  qApp->installEventFilter(&数);
  f();
  qApp->removeEventFilter(&数);
  return 数.n;
}

}  // namespace testsupport
