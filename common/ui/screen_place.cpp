#include "common/ui/screen_place.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPoint>
#include <QPointer>
#include <QScreen>
#include <QSize>
#include <QWindow>
#include <QWidget>

#include "platform/screen.h"
#include "platform/ui/frame_extents.h"
#include "platform/ui/opening_window.h"

namespace screen_place {

namespace {

枠の問い& 問い方() {
  static 枠の問い f;
  return f;
}

QMargins 枠幅(const QWidget* w) {
  // The platform window knows the frame as soon as the window manager has
  // put it on; the widget's own copy follows only at its next move.
  if (const QWindow* h = w->windowHandle(); h && w->isWindow() && w->isVisible()) {
    const QMargins m = 問い方() ? 問い方()(h) : h->frameMargins();
    // While the window manager is still putting its frame on, the platform
    // measures the window against a frame not yet grown to it (sides below
    // zero): no frame is known yet.
    if (m.left() < 0 || m.top() < 0 || m.right() < 0 || m.bottom() < 0) return {};
    return m;
  }
  const QRect f = w->frameGeometry(), g = w->geometry();
  return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

// How a window is fitted to its area.
enum class 収め方 {
  縮めて,        // moved, and shrunk where it is larger than the area (see 作業領域内へ)
  答えを受けて,  // the same, after the window manager's answer to an earlier request:
                 // the size the window has then is one the window manager has given already
  動かすだけ,    // moved back only, its size as it is
};

// 指定: the desktop to fit into instead of the window's own screen's.
void 領域内へ(QWidget* window, 収め方 方, const QRect& 指定 = {});

// The frame the window manager last put on a window of normal size.
QMargins& 見た枠() {
  static QMargins m;
  return m;
}

// The window manager adds the frame only when it maps the window, so a window
// not yet mapped is measured with the frame a normal window wore last, else
// with the one the main window wears (thinner while it is maximised).
QMargins 見込み枠幅(const QWidget* w) {
  QMargins m = 枠幅(w);
  if (!m.isNull() || (w->windowFlags() & Qt::FramelessWindowHint)) return m;
  if (!見た枠().isNull()) return 見た枠();
  return 主画面() == w ? m : 主画面の枠();
}

// A window of its own measured in the display's pixels. At a fractional
// scale the window manager's frame is whole pixels of the display, which Qt
// gives the program rounded to its own (openbox's 5-pixel bottom edge as 3
// at 1.5), and Qt puts the window's edges at its own pixels times the ratio,
// rounded (a window manager keeping to Qt's size step may give a pixel less,
// never more): a fit in the program's pixels rounds past the desktop's edge.
// At a whole ratio both measures agree.
struct 画素尺 {
  qreal 比 = 1;   // the display's pixels to one of the program's
  QPoint 原点;    // the screen's corner, the same place in both

  // Of a window on the screen an area of the desktop lies on (its own when
  // none is given).
  static 画素尺 窓から(const QWidget* w, const QRect& 域 = {}) {
    const QScreen* s = 域.isEmpty() ? nullptr : screen::載る画面(域);
    return {w->devicePixelRatio(), screen::画面領域(s ? s : w->screen()).topLeft()};
  }

  // A place of the program's pixels as Qt puts a window there.
  int 点(int v, int o) const { return o + qRound((v - o) * 比); }
  int 長さ(int v) const { return qRound(v * 比); }
  QRect 窓(const QRect& r) const {
    return {QPoint(点(r.x(), 原点.x()), 点(r.y(), 原点.y())), QSize(長さ(r.width()), 長さ(r.height()))};
  }
  // A frame as Qt gives it, back in the display's pixels: rounded up, so
  // never thinner than the window manager's.
  QMargins 枠(const QMargins& m) const {
    const auto 上へ = [this](int v) { return int(std::ceil(v * 比 - 1e-6)); };
    return {上へ(m.left()), 上へ(m.top()), 上へ(m.right()), 上へ(m.bottom())};
  }
  // An area of the desktop, its edges rounded inwards.
  QRect 域(const QRect& r) const {
    const auto 内へ = [this](int v, int o, bool 始め) {
      const qreal d = (v - o) * 比;
      return o + int(始め ? std::ceil(d - 1e-6) : std::floor(d + 1e-6));
    };
    return QRect(QPoint(内へ(r.left(), 原点.x(), true), 内へ(r.top(), 原点.y(), true)),
                 QPoint(内へ(r.left() + r.width(), 原点.x(), false) - 1, 内へ(r.top() + r.height(), 原点.y(), false) - 1));
  }
  // The longest length of the program's pixels that covers at most n of the display's.
  int 収まる長さ(int n) const {
    int v = std::max(0, int(std::floor(n / 比)));
    while (長さ(v + 1) <= n) ++v;
    while (v > 0 && 長さ(v) > n) --v;
    return v;
  }
  // The last place of the program's pixels put at n of the display's or
  // before it, and the first put at n or after it.
  int 以前(int n, int o) const {
    int v = o + int(std::floor((n - o) / 比));
    while (点(v + 1, o) <= n) ++v;
    while (点(v, o) > n) --v;
    return v;
  }
  int 以後(int n, int o) const {
    int v = o + int(std::ceil((n - o) / 比));
    while (点(v - 1, o) >= n) --v;
    while (点(v, o) < n) ++v;
    return v;
  }
};

// A window whose frame runs past the desktop.
bool はみ出す(const QWidget* w) {
  if (w->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) return false;
  const 画素尺 尺 = 画素尺::窓から(w);
  return !尺.域(screen::作業領域(w->screen())).contains(尺.窓(w->geometry()).marginsAdded(尺.枠(枠幅(w))));
}

// A window whose title bar stands above the desktop.
bool 上に出る(const QWidget* w) {
  const 画素尺 尺 = 画素尺::窓から(w);
  return 尺.窓(w->geometry()).top() - 尺.枠(枠幅(w)).top() < 尺.域(screen::作業領域(w->screen())).top();
}

// What fitting remembers of one window between its events.
struct 収まり {
  // Fitted before the window manager had put its frame on: fitted again
  // once the frame is known.
  bool 枠待ち = false;
  // Its size came from its saved placement, or from the desktop with its
  // frame guessed: a window of its own shrinks to the desktop only then,
  // not when its caller sized it itself.
  bool 位置復元 = false;
  // Fitted at each show (the filter below watches it).
  bool 表示毎 = false;
  // The sizes the window has asked the window manager for while being fitted
  // (and the one it was mapped with) that no answer has given it yet: the
  // window manager answers each request once, late, in any order. Taken off
  // as its answer comes, so each answer re-fits the window at most once.
  QList<QSize> 求めた大きさ;
  // The same for the places it has asked for: a late answer may put it back
  // where it was mapped or first fitted. Each request's place is listed, the
  // mapping and a resize asked at the same place twice.
  QList<QPoint> 求めた位置;
};

// Holds each window's 収まり (dropped when the window goes) and, for the
// windows fitted at each show, fits them as their events say.
//
// ShowToParent follows the window's own Show handling, so a screen that
// pulls itself back by its own rule when shown keeps the place that rule gives.
// The window manager's frame is only guessed then (a maximised main window
// wears a thinner one): once the real frame is known, at the first move,
// resize or activation the desktop reports, the window is measured again.
class 収まりの番 : public QObject {
 public:
  using QObject::QObject;

  static 収まりの番& 一つ() {
    static QPointer<収まりの番> 番;
    if (!番) {
      番 = new 収まりの番(qApp);
      frame_extents::変化を聞く([](WId 窓番号) {
        if (番) 番->枠が変わった(窓番号);
      });
    }
    return *番;
  }

  // The window manager changed a frame without a move: the window is
  // measured again once the platform has taken the new frame. Its size and
  // place then need not be answers: the window manager may still answer the
  // mapping with them, and that answer is known as one.
  void 枠が変わった(WId 窓番号) {
    for (auto it = 窓々_.cbegin(); it != 窓々_.cend(); ++it) {
      if (!it->表示毎) continue;
      auto* w = static_cast<QWidget*>(const_cast<QObject*>(it.key()));
      if (!w->windowHandle() || w->windowHandle()->winId() != 窓番号) continue;
      QPointer<QWidget> 窓 = w;
      QMetaObject::invokeMethod(
          w,
          [窓] {
            if (窓 && 窓->isVisible() && はみ出す(窓)) 領域内へ(窓, 収め方::縮めて);
          },
          Qt::QueuedConnection);
    }
  }

  void 位置復元とする(QWidget* w) { 記録(w).位置復元 = true; }
  bool 位置復元か(const QWidget* w) const {
    const 収まり* r = 見る(w);
    return r && r->位置復元;
  }

  void 枠を待つ(QWidget* w, bool 待つ) {
    if (待つ) 記録(w).枠待ち = true;
    else if (収まり* r = 見る(w)) r->枠待ち = false;
  }
  // True once for a window that was waiting for its frame.
  bool 枠待ちを終える(QWidget* w) {
    収まり* r = 見る(w);
    if (!r || !r->枠待ち) return false;
    r->枠待ち = false;
    return true;
  }

  void 求めた(QWidget* w, const QSize& 大きさ) { 記録(w).求めた大きさ << 大きさ; }
  // True when the window's size now is one it asked for: taken off the list.
  bool 答えを消す(QWidget* w) {
    収まり* r = 見る(w);
    return r && r->求めた大きさ.removeOne(w->size());
  }

  void 位置を求めた(QWidget* w, const QPoint& 位置) { 記録(w).求めた位置 << 位置; }
  // True when the window's place now is one it asked for: taken off the list.
  bool 位置の答えを消す(QWidget* w) {
    収まり* r = 見る(w);
    return r && r->求めた位置.removeOne(w->geometry().topLeft());
  }

  void 見張る(QWidget* w) {
    収まり& r = 記録(w);
    if (r.表示毎) return;
    r.表示毎 = true;
    w->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (!o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    // A resize or move the window system reports to a size or place the
    // window asked for is the window manager's answer to one of its requests.
    const bool 答え = e->spontaneous() && w->isWindow() && w->isVisible() &&
                      ((e->type() == QEvent::Resize && 答えを消す(w)) || (e->type() == QEvent::Move && 位置の答えを消す(w)));
    if (e->type() == QEvent::ShowToParent) {
      作業領域内へ(w);
    } else if (e->type() == QEvent::WindowStateChange && w->isWindow() &&
               (static_cast<QWindowStateChangeEvent*>(e)->oldState() & Qt::WindowMaximized) &&
               !(w->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) {
      // Back from maximised, a window comes back to the size it had before:
      // one first shown maximised was sized before any frame was known, and
      // its frame would run past the desktop. Fitted now, and again once the
      // window manager has told its size and frame.
      QMetaObject::invokeMethod(
          w,
          [this, w] {
            領域内へ(w, 収め方::縮めて);
            枠を待つ(w, true);
          },
          Qt::QueuedConnection);
    } else if ((e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::WindowActivate) &&
               !枠幅(w).isNull() && 枠待ちを終える(w)) {
      const 収め方 方 = 答え ? 収め方::答えを受けて : 収め方::縮めて;
      QMetaObject::invokeMethod(w, [w, 方] { 領域内へ(w, 方); }, Qt::QueuedConnection);
    } else if (答え && はみ出す(w)) {
      // A late answer to an earlier request gives the window a size it had
      // before it was fitted, or a fit's made with its frame only guessed.
      QMetaObject::invokeMethod(w, [w] { 領域内へ(w, 収め方::答えを受けて); }, Qt::QueuedConnection);
    } else if ((e->type() == QEvent::WindowActivate || e->type() == QEvent::Move) && w->isWindow() && w->isVisible() &&
               !枠幅(w).isNull() && 上に出る(w)) {
      // Mapped, a window may stand where the window manager put it, its
      // title bar above the desktop, out of reach of the mouse: moved back,
      // its size as it is.
      QMetaObject::invokeMethod(w, [w] { 領域内へ(w, 収め方::動かすだけ); }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  // Made only by what a window is told, never by an event it receives, so a
  // window being destroyed leaves nothing behind.
  収まり& 記録(QWidget* w) {
    auto it = 窓々_.find(w);
    if (it != 窓々_.end()) return *it;
    const QObject* 鍵 = w;
    connect(w, &QObject::destroyed, this, [this, 鍵] { 窓々_.remove(鍵); });
    return *窓々_.insert(w, {});
  }
  収まり* 見る(const QWidget* w) {
    auto it = 窓々_.find(w);
    return it == 窓々_.end() ? nullptr : &*it;
  }
  const 収まり* 見る(const QWidget* w) const {
    auto it = 窓々_.constFind(w);
    return it == 窓々_.cend() ? nullptr : &*it;
  }

  QHash<const QObject*, 収まり> 窓々_;
};

// A window placed by its caller stays where it was put; one never placed is
// still centred on its new parent when shown.
void 親替え(QWidget* dialog, QWidget* 親) {
  const bool 置いた = dialog->testAttribute(Qt::WA_Moved);
  const QPoint 位置 = dialog->pos();
  dialog->setParent(親, dialog->windowFlags());
  if (置いた) dialog->move(位置);
}

}  // namespace

枠の問い 枠の問い設定(枠の問い 問い) { return std::exchange(問い方(), std::move(問い)); }

QRect twips(int left, int top, int width, int height) {
  const int x = screen::twipsToPixelsX(left);
  const int y = screen::twipsToPixelsY(top);
  // Right and bottom edges converted as well, so neighbours given in twips
  // meet without a one-pixel gap or overlap.
  return QRect(x, y, screen::twipsToPixelsX(left + width) - x, screen::twipsToPixelsY(top + height) - y);
}

namespace {
窓の判定& 主画面判定() {
  static 窓の判定 f;
  return f;
}
窓の判定& メニュー画面判定() {
  static 窓の判定 f;
  return f;
}
}  // namespace

窓の判定 主画面判定設定(窓の判定 判定) { return std::exchange(主画面判定(), std::move(判定)); }
窓の判定 メニュー画面判定設定(窓の判定 判定) { return std::exchange(メニュー画面判定(), std::move(判定)); }
bool 主画面か(const QWidget* w) { return w && 主画面判定() && 主画面判定()(w); }
bool メニュー画面か(const QWidget* w) { return w && メニュー画面判定() && メニュー画面判定()(w); }

QWidget* 主画面() {
  QWidget* hidden = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!主画面か(w)) continue;
    if (w->isVisible()) return w;
    if (!hidden) hidden = w;
  }
  return hidden;
}

QWidget* 開く窓() {
  if (QWidget* w = opening_window::作業中の窓()) return w;
  return 主画面();
}

開く間の親::開く間の親(QWidget* dialog) : dialog_(dialog) {
  QWidget* p = 開く窓();
  if (!dialog || !p || dialog->isVisible() || p == dialog->parentWidget() || dialog == p || dialog->isAncestorOf(p))
    return;
  元_ = dialog->parentWidget();
  替えた_ = true;
  親替え(dialog, p);
}

開く間の親::~開く間の親() {
  if (替えた_ && dialog_ && !dialog_->isVisible()) 親替え(dialog_, 元_);
}

QAction* 主画面項目(const QString& 名前, QWidget* 親) {
  if (!親) 親 = 主画面();
  if (!親) return nullptr;
  if (auto* a = 親->findChild<QAction*>(名前, Qt::FindDirectChildrenOnly)) return a;
  for (QAction* a : 親->findChildren<QAction*>(名前)) {
    QObject* o = a->parent();
    while (o && o != 親 && !qobject_cast<QMdiSubWindow*>(o)) o = o->parent();
    if (o == 親) return a;
  }
  return nullptr;
}

void 中央配置(QWidget* window, QWidget* 親, int 上げtwips) {
  if (!親) 親 = 主画面();
  QRect ref;
  if (親) {
    ref = 親->frameGeometry();
  } else if (QScreen* s = window->screen() ? window->screen() : QGuiApplication::primaryScreen()) {
    ref = s->availableGeometry();
  } else {
    return;
  }
  const QSize size = window->frameGeometry().size();
  window->move(ref.x() + (ref.width() - size.width()) / 2,
               ref.y() + (ref.height() - size.height()) / 2 - screen::twipsToPixelsY(上げtwips));
  作業領域内へ保つ(window);
}

QMargins 主画面の枠() {
  const QWidget* main = 主画面();
  return main && main->isVisible() ? 枠幅(main) : QMargins();
}

void 作業領域内へ(QWidget* window) { 領域内へ(window, 収め方::縮めて); }

void 領域内へ収める(QWidget* window, const QRect& 領域) {
  if (window && window->isWindow() && !領域.isEmpty()) 領域内へ(window, 収め方::縮めて, 領域);
}

void 位置復元した(QWidget* window) {
  if (window) 収まりの番::一つ().位置復元とする(window);
}

void 机上に合わせた(QWidget* window) { 位置復元した(window); }

namespace {

void 領域内へ(QWidget* window, 収め方 方, const QRect& 指定) {
  if (!window) return;
  auto* sub = qobject_cast<QMdiSubWindow*>(window);
  QMdiArea* 場 = sub ? sub->mdiArea() : nullptr;
  if (!場 && !window->isWindow()) return;
  if (window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  // A work area not shown yet has no size to measure against.
  if (場 && !場->isVisible()) return;
  const QRect 領域 = 場 ? 場->viewport()->rect() : !指定.isEmpty() ? 指定 : screen::作業領域(window->screen());
  if (領域.isEmpty()) return;
  // A frame of the work area is its own frame; a window of its own gets the
  // window manager's.
  const QMargins 縁 = 場 ? QMargins() : 見込み枠幅(window);
  if (!場 && !(window->windowFlags() & Qt::FramelessWindowHint) && !枠幅(window).isNull()) 見た枠() = 縁;
  収まりの番& 番 = 収まりの番::一つ();
  番.枠を待つ(window, !場 && 枠幅(window).isNull() && !(window->windowFlags() & Qt::FramelessWindowHint));
  // A frame of the work area shrinks to it; a window of its own only when
  // its size came from a saved placement or the desktop, not one its caller
  // sized itself. A window of its own is measured in the display's pixels,
  // a frame of the work area in the program's.
  const 画素尺 尺 = 場 ? 画素尺{} : 画素尺::窓から(window, 領域);
  const QRect 画域 = 尺.域(領域);
  const QMargins 画縁 = 尺.枠(縁);
  const QSize 画内 = 画域.size().shrunkBy(画縁);
  const QSize 内(尺.収まる長さ(画内.width()), 尺.収まる長さ(画内.height()));
  const bool 縮める = 方 != 収め方::動かすだけ && (場 || 番.位置復元か(window));
  const QPoint 元 = window->geometry().topLeft();
  bool 縮めた = false;
  QSize 大きさ = window->size();
  if (縮める && (大きさ.width() > 内.width() || 大きさ.height() > 内.height())) {
    const QSize 前 = 大きさ;
    // bounded as QWidget bounds a size it is given
    大きさ = 大きさ.boundedTo(内).boundedTo(window->maximumSize()).expandedTo(window->minimumSize());
    if (場) {
      window->resize(大きさ);
      大きさ = window->size();
    } else if (大きさ != 前) {
      // The size it had, unless an answer gave it, and the one asked for
      // now. The size asked for stays the same while the frame and desktop
      // do, so a window manager refusing it answers with a size no longer
      // listed.
      if (方 != 収め方::答えを受けて) 番.求めた(window, 前);
      番.求めた(window, 大きさ);
      縮めた = true;
    }
  }
  // Measured and moved by the window's inside: the widget's own idea of its
  // frame corner lags behind a frame the window manager has just put on.
  // Up and left until the frame's bottom and right edges are inside, then
  // down and right until its top-left corner is.
  const QRect 今(window->geometry().topLeft(), 大きさ), 画窓 = 尺.窓(今);
  QPoint p = 今.topLeft();
  if (画窓.right() + 画縁.right() > 画域.right())
    p.setX(尺.以前(画域.right() + 1 - 画窓.width() - 画縁.right(), 尺.原点.x()));
  if (画窓.bottom() + 画縁.bottom() > 画域.bottom())
    p.setY(尺.以前(画域.bottom() + 1 - 画窓.height() - 画縁.bottom(), 尺.原点.y()));
  if (尺.点(p.x(), 尺.原点.x()) - 画縁.left() < 画域.left()) p.setX(尺.以後(画域.left() + 画縁.left(), 尺.原点.x()));
  if (尺.点(p.y(), 尺.原点.y()) - 画縁.top() < 画域.top()) p.setY(尺.以後(画域.top() + 画縁.top(), 尺.原点.y()));
  if (場) {
    if (p != 今.topLeft()) window->move(p);
    return;
  }
  if (p == 今.topLeft()) {
    if (縮めた) window->resize(大きさ);
    return;
  }
  // Size and place asked for in one request: a window manager that meets
  // two, a resize at the old place and then the move, while it is still
  // mapping the window may keep the first one's place.
  window->setGeometry(QRect(p, 大きさ));
  // The place it was mapped at, unless an answer gave it, and the one asked
  // for now.
  if (方 != 収め方::答えを受けて) 番.位置を求めた(window, 元);
  番.位置を求めた(window, window->geometry().topLeft());
}

}  // namespace

void 表示時に作業領域内へ(QWidget* window) {
  if (window) 収まりの番::一つ().見張る(window);
}

void 作業領域内へ保つ(QWidget* window, 初めは 今) {
  if (!window) return;
  if (今 == 初めは::今すぐ || window->isVisible()) 作業領域内へ(window);
  表示時に作業領域内へ(window);
}

}  // namespace screen_place
