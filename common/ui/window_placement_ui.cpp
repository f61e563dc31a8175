#include "common/ui/window_placement_ui.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "common/ui/screen_place.h"
#include "common/ui/screen_registry.h"
#include "common/window_placement.h"
#include "platform/msgbox.h"
#include "platform/screen.h"

namespace {

std::function<void(QWidget*, QMdiSubWindow*)>& 作業域前面の知らせ() {
  static std::function<void(QWidget*, QMdiSubWindow*)> f;
  return f;
}

QWidget* 枠(QWidget* w) {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) return sub;
  return w;
}

QRectF 主矩形() {
  QWidget* m = 主画面();
  return m ? 画面矩形(m) : QRectF(QPointF(0, 0), QSizeF(screen::大きさ()));
}

// MDI children too are measured against the main window's outer size: the
// default offsets (-400, -100) stand for its title and menu bars. A window
// of its own is measured from the corner of its monitor (主の画面).
配置条件 条件(QWidget* w, const QRectF& 画面) {
  配置条件 c;
  c.MDI子 = MDI子画面(w);
  const QRectF m = 主矩形();
  c.主T = m.top() - 画面.top();
  c.主L = m.left() - 画面.left();
  c.主W = m.width();
  c.主H = m.height();
  c.画面 = 画面.size();
  return c;
}

int16_t 状態(QWidget* w) {
  const Qt::WindowStates s = 枠(w)->windowState();
  if (s & Qt::WindowMinimized) return 1;
  if (s & Qt::WindowMaximized) return 2;
  return 0;
}

// A window of the work area shares its state: set normal, every window there
// is normal, as in an MDI frame, so the next one to open is not maximised by
// the one it follows.
void 通常に(QWidget* w) {
  QWidget* f = 枠(w);
  f->setWindowState(f->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
  if (auto* sub = qobject_cast<QMdiSubWindow*>(f); sub && sub->mdiArea())
    for (QMdiSubWindow* other : sub->mdiArea()->subWindowList())
      if (other->isMaximized()) other->showNormal();
}

QWidget* 開いているメニュー画面() {
  for (QWidget* w : QApplication::allWidgets())
    if (screen_place::メニュー画面か(w) && w->isVisible()) return w;
  return nullptr;
}

// A frame that takes the keyboard focus itself (its title bar pressed to move
// it) hands it on to its screen, whose keys would otherwise reach nobody: the
// control that had it before, else the screen.
struct 枠の番 : QObject {
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::FocusIn) return false;
    QPointer<QMdiSubWindow> sub = qobject_cast<QMdiSubWindow*>(o);
    if (!sub) return false;
    QMetaObject::invokeMethod(
        sub,
        [sub] {
          QWidget* w = sub ? sub->widget() : nullptr;
          if (!w || !sub->hasFocus() || sub->isMinimized() || !w->isVisible()) return;
          QWidget* f = w->focusWidget();
          (f && f->isVisible() && f->isEnabled() ? f : w)->setFocus(Qt::OtherFocusReason);
        },
        Qt::QueuedConnection);
    return false;
  }
};

}  // namespace

QScreen* 主のモニター() {
  QWidget* m = 主画面();
  return m ? screen::載る画面(m->geometry()) : nullptr;
}

QRectF 主の画面() {
  QScreen* s = 主のモニター();
  if (!s || s == QGuiApplication::primaryScreen()) return {QPointF(0, 0), QSizeF(screen::大きさ())};
  const QRect g = screen::画面領域(s);
  return {screen::pixelsToTwipsX(g.x()), screen::pixelsToTwipsY(g.y()), screen::pixelsToTwipsX(g.width()),
          screen::pixelsToTwipsY(g.height())};
}

QSizeF 外の大きさ(const QWidget* w) {
  QSize s = w->frameGeometry().size();
  if (w->frameGeometry() == w->geometry()) s = s.grownBy(screen_place::主画面の枠());
  return {screen::pixelsToTwipsX(s.width()), screen::pixelsToTwipsY(s.height())};
}

QRect 主の作業領域() { return screen::作業領域(主のモニター()); }

QPointF 主の画面内(const QPointF& 位置, const QSizeF& 大きさ) {
  const QRectF 画 = 主の画面();
  const auto fit = [](double v, double 長さ, double 始, double 幅) { return std::max(始, std::min(v, 始 + 幅 - 長さ)); };
  return {fit(位置.x(), 大きさ.width(), 画.left(), 画.width()), fit(位置.y(), 大きさ.height(), 画.top(), 画.height())};
}

// A book window restores its place while it is built, before the shell puts
// it into the work area: one built inside the main window that says it is a
// work-area window is placed as the MDI child it is about to be.
bool MDI子画面(QWidget* w) {
  if (qobject_cast<QMdiSubWindow*>(w->parentWidget())) return true;
  return !w->isWindow() && w->property("MDI子").toBool() && w->parentWidget() == 主画面();
}

QMdiSubWindow* 作業域へ入れる(QMdiArea* 域, QWidget* w) {
  const bool 置いた = w->property("MDI子").toBool();
  // Opened maximised, a window has no place of its own to come back to when
  // it is restored: the work area gives it one, at its designed size.
  const bool 移した = w->testAttribute(Qt::WA_Moved);
  const QRect place = w->geometry();
  const bool 最大化 = w->windowState() & Qt::WindowMaximized;
  QMdiSubWindow* sub = 域->addSubWindow(w);
  static QPointer<枠の番> 番;
  if (!番) 番 = new 枠の番(qApp);
  sub->installEventFilter(番);
  QObject::connect(w, &QObject::destroyed, sub,
                   [sub] { QMetaObject::invokeMethod(sub, &QWidget::close, Qt::QueuedConnection); });
  if (置いた && place.width() > 0 && place.height() > 0) {
    if (移した) sub->setGeometry(place);
    else sub->resize(place.size());
  }
  if (置いた && 最大化) sub->setWindowState(sub->windowState() | Qt::WindowMaximized);
  // A place saved on a larger screen would run the frame past the work
  // area, which has no scroll bars to reach it.
  screen_place::作業領域内へ保つ(sub, screen_place::初めは::今すぐ);
  return sub;
}

QWidget* 作業域画面(const QString& 名前, QWidget* 親) {
  if (QWidget* open = screen_registry::表示中(名前)) return open;
  QWidget* 主 = 主画面();
  QMdiArea* 域 = 主 ? 主->findChild<QMdiArea*>() : nullptr;
  QWidget* w = screen_registry::作成(名前, 域 ? 主 : 親);
  if (域 && w->property("MDI子").toBool()) 作業域へ入れる(域, w);
  return w;
}

void 作業域前面の知らせ先(std::function<void(QWidget*, QMdiSubWindow*)> 知らせ) { 作業域前面の知らせ() = std::move(知らせ); }

void 前面表示(QWidget* w) {
  w->show();
  if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()); sub && sub->mdiArea()) {
    sub->mdiArea()->setActiveSubWindow(sub);
    sub->raise();
    // Called from a window of its own (the product books), the work area
    // would stay behind that window.
    QWidget* 主 = sub->mdiArea()->window();
    if (QWidget* 元 = QApplication::activeWindow(); 元 && 元 != 主 && 作業域前面の知らせ())
      作業域前面の知らせ()(元, sub);
    主->raise();
    主->activateWindow();
  } else {
    w->raise();
    w->activateWindow();
  }
}

QRectF 画面矩形(QWidget* w) {
  const QRect g = 枠(w)->geometry();
  return {screen::pixelsToTwipsX(g.x()), screen::pixelsToTwipsY(g.y()), screen::pixelsToTwipsX(g.width()),
          screen::pixelsToTwipsY(g.height())};
}

void 画面矩形設定(QWidget* w, const QRectF& t) {
  枠(w)->setGeometry(screen::twipsToPixelsX(t.left()), screen::twipsToPixelsY(t.top()),
                     screen::twipsToPixelsX(t.width()), screen::twipsToPixelsY(t.height()));
}

void フォーム位置復元(QWidget* フォーム, double 最小幅, double 最小高さ) {
  const QSizeF display(screen::大きさ());
  if (display.height() <= window_placement::画面高さ閾値) {
    if (MDI子画面(フォーム)) return;
    // Centred on the main window's monitor, as the rule below measures it.
    const QRectF now = 画面矩形(フォーム), 画 = 主の画面();
    const auto r = window_placement::小画面位置(フォーム->objectName(), now.width(), now.height(), 画.size());
    if (r.最大化) 枠(フォーム)->setWindowState(枠(フォーム)->windowState() | Qt::WindowMaximized);
    else 画面矩形設定(フォーム, {r.L + 画.left(), r.T + 画.top(), r.W, r.H});
    screen_place::表示時に作業領域内へ(フォーム);
    return;
  }
  std::optional<フォーム位置> row;
  try {
    row = window_placement::読込み(フォーム->objectName());
  } catch (const std::exception&) {
    // A placement that cannot be read now (the book busy on another
    // workstation) opens the window where a first opening would.
  }
  const QRectF 画面 = 主の画面();
  フォーム位置 p = window_placement::復元位置(row, 最小幅, 最小高さ, 条件(フォーム, 画面));
  if (!MDI子画面(フォーム)) {
    p.T += 画面.top();
    p.L += 画面.left();
  }
  if (p.表示状態 == 2) {
    枠(フォーム)->setWindowState(枠(フォーム)->windowState() | Qt::WindowMaximized);
    return;
  }
  if (QWidget* menu = 開いているメニュー画面()) 通常に(menu);
  else 通常に(フォーム);
  画面矩形設定(フォーム, {p.L, p.T, p.W, p.H});
  // The rule above measures the whole display, and an MDI child the main
  // window's outer size; panels, the window's frame, the menu bar and the
  // work area's own size are known only once it stands there.
  if (QWidget* f = 枠(フォーム); f->isWindow() || qobject_cast<QMdiSubWindow*>(f)) {
    if (f->isWindow()) screen_place::位置復元した(f);
    screen_place::作業領域内へ保つ(f);
  }
}

void フォーム位置保存(QWidget* フォーム) {
  if (screen::大きさ().height() <= window_placement::画面高さ閾値) return;
  const QRectF r = 画面矩形(フォーム);
  フォーム位置 p;
  p.表示状態 = 状態(フォーム);
  p.T = r.top();
  p.L = r.left();
  if (!MDI子画面(フォーム)) {
    const QRectF m = 主矩形();
    p.T -= m.top();
    p.L -= m.left();
  }
  p.W = r.width();
  p.H = r.height();
  try {
    window_placement::保存(フォーム->objectName(), p);
  } catch (const std::exception&) {
    // A placement that cannot be stored keeps its previous row.
  }
}

void フォーム位置初期化() {
  QList<QPointer<QWidget>> others;
  for (QWidget* w : QApplication::allWidgets()) {
    if (!w->isVisible() || w->objectName().isEmpty()) continue;
    if (!w->isWindow() && !MDI子画面(w)) continue;
    if (screen_place::メニュー画面か(w) || screen_place::主画面か(w)) continue;
    others << w;
  }
  const QString question = others.isEmpty()
                               ? QStringLiteral("各フォームの 表示位置や 大きさを 既定の位置と サイズに 戻します\r\r")
                               : QStringLiteral("各フォームの 表示を 既定の位置に実行しますと\r\r表示中の画面は "
                                                "メニュー画面以外は　全て　閉じられます\r\r実行しますか?");
  if (msgbox::MsgBox(question, msgbox::vbYesNo) == msgbox::vbNo) return;
  const QSizeF display(screen::大きさ());
  if (QWidget* m = 主画面()) {
    QRectF r = 画面矩形(m);
    // Back to normal, the window has its restored size again: the width is
    // checked against that one.
    const auto 通常へ = [&] {
      if (状態(m) == 0) return;
      const QRect n = m->normalGeometry();
      通常に(m);
      r = n.isValid() ? QRectF(screen::pixelsToTwipsX(n.x()), screen::pixelsToTwipsY(n.y()),
                               screen::pixelsToTwipsX(n.width()), screen::pixelsToTwipsY(n.height()))
                      : 画面矩形(m);
    };
    if (r.height() < 10500) {
      通常へ();
      r.setHeight(10500);
      if (r.height() > display.height()) r.setHeight(display.height() - 400);
    }
    if (r.width() < 13500) {
      通常へ();
      r.setWidth(13500);
      if (r.width() > display.width()) r.setWidth(display.width());
    }
    if (状態(m) == 0) {
      r.moveLeft(qMax(0.0, (display.width() - r.width()) / 2 - 100));
      r.moveTop(qMax(0.0, (display.height() - r.height()) / 2 - 400));
      画面矩形設定(m, r);
      // Whole on its screen, title bar included, shrunk to it where larger.
      screen_place::位置復元した(m);
      screen_place::作業領域内へ(m);
    }
  }
  // A closing screen may take others with it.
  for (const QPointer<QWidget>& w : others)
    if (w) 枠(w)->close();
  if (QWidget* menu = 開いているメニュー画面(); menu && 状態(menu) == 0) {
    const QRectF m = 主画面() ? 画面矩形(主画面()) : QRectF(QPointF(), display);
    // 11500 x 7500 is the screen itself, as it first opens; its frame in the
    // work area (title bar and edges) comes around it, and is centred as
    // each activation of the main window centres it.
    QWidget* f = 枠(menu);
    const QSize 縁 = f->size() - menu->size();
    const QSizeF 大(11500 + screen::pixelsToTwipsX(縁.width()), 7500 + screen::pixelsToTwipsY(縁.height()));
    画面矩形設定(menu, {(m.width() - 大.width()) / 2 - 100, (m.height() - 大.height()) / 2 - 400, 大.width(),
                        大.height()});
  }
  window_placement::全削除();
}
