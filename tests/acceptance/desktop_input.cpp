#include "tests/acceptance/desktop_input.h"

#include <cmath>
#include <cstdlib>

#include "tests/acceptance/shop.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QScreen>
#include <QStyleHints>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Xlib's macros clash with Qt's names: included last, and only here.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <xcb/xproto.h>
// The event names Qt uses as well.
#undef KeyPress
#undef KeyRelease
#undef ButtonPress
#undef ButtonRelease
#undef FocusIn
#undef FocusOut

namespace desktop_input {
namespace {

Display* 画面() {
  auto* x = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return x ? x->display() : nullptr;
}

// The key event is the key sent: its scan code, or, from an input method
// that hands the key on in its own name (fcitx5 does so on a loaded
// machine), no scan code but the same key.
bool その鍵か(const QKeyEvent* e, quint32 走査符号, int 鍵) {
  if (e->nativeScanCode() == 走査符号) return true;
  return e->nativeScanCode() == 0 && 鍵 != 0 &&
         (e->key() == 鍵 || (鍵 == Qt::Key_Backtab && e->key() == Qt::Key_Tab));
}

// Sees the program receive the input it waits for: the press, which the
// program acts on, and the release, which may go to another window (the
// press closed the one that had the keyboard) or none.
struct 受信 : QObject {
  QEvent::Type 押し;
  QEvent::Type 離し;
  quint32 走査符号;
  int 鍵;
  bool 届いた = false;
  bool 離れた = false;
  受信(QEvent::Type p, QEvent::Type r, quint32 code, int key = 0) : 押し(p), 離し(r), 走査符号(code), 鍵(key) {
    qApp->installEventFilter(this);
  }
  ~受信() override { qApp->removeEventFilter(this); }
  bool 該当(QEvent* e) const {
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease || e->type() == QEvent::ShortcutOverride)
      return その鍵か(static_cast<QKeyEvent*>(e), 走査符号, 鍵);
    return true;
  }
  QPointer<QObject> 受け手;
  bool eventFilter(QObject* o, QEvent* e) override {
    // A key taken by a shortcut (a close action's Esc) comes as a shortcut
    // override and never as a press.
    const bool 押された = e->type() == 押し || (押し == QEvent::KeyPress && e->type() == QEvent::ShortcutOverride);
    if (押された && 該当(e) && !届いた) {
      届いた = true;
      受け手 = o;
    }
    if (e->type() == 離し && 該当(e)) 離れた = true;
    return false;
  }
};

// How long input sent to the X server may take to reach the program: on a
// desktop loaded by parallel builds the X server and the program may each
// stall for seconds. Past it the input went nowhere.
constexpr int 届く上限ms = 30000;
// How long the program's idea of a window's place may lag the X server's
// after the window manager moved it; past it the click goes where the X
// server has the window.
constexpr int 位置の追い付き上限ms = 3000;

// The program handles its events until the input has come, or fails the
// test after 届く上限ms: a key or click that goes to no window of the
// program is one a person would see go nowhere.
void 届くまで(受信& r, const char* 何) {
  QElapsedTimer t;
  t.start();
  while (!r.届いた && t.elapsed() < 届く上限ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (!r.届いた) QTest::qSleep(1);
  }
  QElapsedTimer 後;
  後.start();
  while (r.届いた && !r.離れた && 後.elapsed() < 50) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  QCoreApplication::processEvents();
  if (!r.届いた) {
    QWidget* f = QApplication::focusWidget();
    QWidget* a = QApplication::activeWindow();
    QTest::qFail(qPrintable(QStringLiteral("%1 reached no window of the program (active %2 %3, focus %4 %5; "
                                           "the X server's input focus %6)")
                                .arg(QString::fromUtf8(何), a ? a->objectName() : "-",
                                     a ? a->metaObject()->className() : "", f ? f->objectName() : "-",
                                     f ? f->metaObject()->className() : "",
                                     a && 鍵盤が届く(a) ? "on the active window" : "elsewhere")),
                 __FILE__, __LINE__);
  }
}

KeySym 記号(Qt::Key k) {
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return XK_F1 + (k - Qt::Key_F1);
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return XK_a + (k - Qt::Key_A);
  if (k >= 0x20 && k < 0x7f) return KeySym(k);
  switch (k) {
    case Qt::Key_Return: return XK_Return;
    case Qt::Key_Enter: return XK_KP_Enter;
    case Qt::Key_Escape: return XK_Escape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return XK_Tab;
    case Qt::Key_Backspace: return XK_BackSpace;
    case Qt::Key_Delete: return XK_Delete;
    case Qt::Key_Insert: return XK_Insert;
    case Qt::Key_Home: return XK_Home;
    case Qt::Key_End: return XK_End;
    case Qt::Key_PageUp: return XK_Prior;
    case Qt::Key_PageDown: return XK_Next;
    case Qt::Key_Left: return XK_Left;
    case Qt::Key_Right: return XK_Right;
    case Qt::Key_Up: return XK_Up;
    case Qt::Key_Down: return XK_Down;
    case Qt::Key_Space: return XK_space;
    case Qt::Key_Hiragana_Katakana: return XK_Hiragana_Katakana;
    default: return NoSymbol;
  }
}

bool 大文字固定(Display* d) {
  XkbStateRec s;
  return XkbGetState(d, XkbUseCoreKbd, &s) == Success && (s.locked_mods & LockMask);
}

// The key Qt names a printable character by.
int 文字の鍵(char c) { return QChar::toUpper(uint(uchar(c))); }

void 押して離す(KeyCode code, int 鍵, bool shift, bool ctrl, bool alt, const char* 何) {
  Display* d = 画面();
  auto 修飾 = [d](KeySym s, bool down) { XTestFakeKeyEvent(d, XKeysymToKeycode(d, s), down, CurrentTime); };
  受信 r(QEvent::KeyPress, QEvent::KeyRelease, code, 鍵);
  if (shift) 修飾(XK_Shift_L, true);
  if (ctrl) 修飾(XK_Control_L, true);
  if (alt) 修飾(XK_Alt_L, true);
  XTestFakeKeyEvent(d, code, True, CurrentTime);
  XTestFakeKeyEvent(d, code, False, CurrentTime);
  if (alt) 修飾(XK_Alt_L, false);
  if (ctrl) 修飾(XK_Control_L, false);
  if (shift) 修飾(XK_Shift_L, false);
  XFlush(d);
  届くまで(r, 何);
}

}  // namespace

namespace {

QString 編集中_;

// Sees the program take a key through the input method: an input-method
// event for any box, or the key itself once the input method let it pass.
// A typed character's answer always carries text: an input-method event
// without any is left over from an earlier key (fcitx5 empties the pre-edit
// when its switch key is taken, late on a loaded machine).
struct 入力方式受信 : QObject {
  quint32 走査符号;
  int 鍵;
  bool 文字;
  bool 届いた = false;
  bool 方式 = false;
  入力方式受信(quint32 code, int key, bool 文字か) : 走査符号(code), 鍵(key), 文字(文字か) {
    qApp->installEventFilter(this);
  }
  ~入力方式受信() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::InputMethod) {
      const auto* im = static_cast<QInputMethodEvent*>(e);
      if (文字 && im->preeditString().isEmpty() && im->commitString().isEmpty()) return false;
      編集中_ = im->preeditString() + "|" + im->commitString();
      届いた = 方式 = true;
    } else if ((e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride) &&
               その鍵か(static_cast<QKeyEvent*>(e), 走査符号, 鍵)) {
      届いた = true;
    }
    return false;
  }
};

bool 方式へ送る(KeyCode code, int 鍵, bool 文字か, bool shift, bool 待つ, const QByteArray& 何, bool ctrl = false) {
  Display* d = 画面();
  入力方式受信 r(code, 鍵, 文字か);
  if (shift) XTestFakeKeyEvent(d, XKeysymToKeycode(d, XK_Shift_L), True, CurrentTime);
  if (ctrl) XTestFakeKeyEvent(d, XKeysymToKeycode(d, XK_Control_L), True, CurrentTime);
  XTestFakeKeyEvent(d, code, True, CurrentTime);
  XTestFakeKeyEvent(d, code, False, CurrentTime);
  if (ctrl) XTestFakeKeyEvent(d, XKeysymToKeycode(d, XK_Control_L), False, CurrentTime);
  if (shift) XTestFakeKeyEvent(d, XKeysymToKeycode(d, XK_Shift_L), False, CurrentTime);
  XFlush(d);
  if (!待つ) {
    QCoreApplication::processEvents();
    return false;
  }
  QElapsedTimer t;
  t.start();
  while (!r.届いた && t.elapsed() < 届く上限ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (!r.届いた) QTest::qSleep(1);
  }
  QCoreApplication::processEvents();
  if (!r.届いた)
    QTest::qFail(qPrintable(QStringLiteral("%1 gave the program nothing, through the input method or past it")
                                .arg(QString::fromUtf8(何))),
                 __FILE__, __LINE__);
  return r.方式;
}

}  // namespace

bool 入力方式へ(Qt::Key k, bool 待つ, Qt::KeyboardModifiers m) {
  Display* d = 画面();
  const KeySym s = 記号(k);
  const KeyCode code = d && s != NoSymbol ? XKeysymToKeycode(d, s) : 0;
  if (!code) {
    QTest::qFail(qPrintable(QStringLiteral("no key for %1 on this keyboard").arg(int(k), 0, 16)), __FILE__, __LINE__);
    return false;
  }
  return 方式へ送る(code, k, false, m.testFlag(Qt::ShiftModifier), 待つ, "the key " + QKeySequence(k | m).toString().toUtf8(),
                   m.testFlag(Qt::ControlModifier));
}

bool 入力方式へ文字(char c) {
  Display* d = 画面();
  const KeySym s = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ? KeySym(XK_a + (QChar::toLower(uint(c)) - 'a'))
                                                                    : KeySym(uchar(c));
  const KeyCode code = d ? XKeysymToKeycode(d, s) : 0;
  if (!code) {
    QTest::qFail(qPrintable(QStringLiteral("no key for \"%1\" on this keyboard").arg(QChar(c))), __FILE__, __LINE__);
    return false;
  }
  const bool shift = (c >= 'A' && c <= 'Z') || (!(c >= 'a' && c <= 'z') && XkbKeycodeToKeysym(d, code, 0, 0) != s);
  return 方式へ送る(code, 文字の鍵(c), true, shift, true, QByteArray("the typed character ") + c);
}

QString 最後の編集中() { return 編集中_; }

void キー(Qt::Key k, Qt::KeyboardModifiers m) {
  Display* d = 画面();
  const KeySym s = 記号(k);
  const KeyCode code = d && s != NoSymbol ? XKeysymToKeycode(d, s) : 0;
  if (!code) {
    QTest::qFail(qPrintable(QStringLiteral("no key for %1 on this keyboard").arg(int(k), 0, 16)), __FILE__, __LINE__);
    return;
  }
  const QByteArray 名 = "the key " + QKeySequence(k | m).toString().toUtf8();
  押して離す(code, k, m.testFlag(Qt::ShiftModifier) || k == Qt::Key_Backtab, m.testFlag(Qt::ControlModifier),
             m.testFlag(Qt::AltModifier), 名.constData());
}

// The key that types c on this keyboard, and whether Shift goes with it
// (a letter against the Caps Lock); 0, the test failed, when there is none.
static KeyCode 文字の鍵番号(Display* d, char c, bool& shift) {
  const bool 英字 = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  const KeySym s = 英字 ? KeySym(XK_a + (QChar::toLower(uint(c)) - 'a')) : KeySym(uchar(c));
  const KeyCode code = d ? XKeysymToKeycode(d, s) : 0;
  if (!code) {
    QTest::qFail(qPrintable(QStringLiteral("no key for \"%1\" on this keyboard").arg(QChar(c))), __FILE__, __LINE__);
    return 0;
  }
  shift = 英字 ? (c >= 'A' && c <= 'Z') != 大文字固定(d) : XkbKeycodeToKeysym(d, code, 0, 0) != s;
  return code;
}

void 文字(char c) {
  Display* d = 画面();
  bool shift = false;
  const KeyCode code = 文字の鍵番号(d, c, shift);
  if (!code) return;
  const QByteArray 名 = QByteArray("the typed character ") + c;
  押して離す(code, 文字の鍵(c), shift, false, false, 名.constData());
}

// The X server counts device pixels: at a desktop's scaling a point stands
// its distance from its screen's corner times the ratio from there.
static QPoint 装置の点(QWidget* w, QPoint pos) {
  const QPoint 角 = w->screen()->geometry().topLeft();
  return 角 + (w->mapToGlobal(pos) - 角) * w->devicePixelRatioF();
}

// Where a point of w stands on the screen, as the X server has it. A window
// the window manager has just placed, or one the program has just moved,
// stands where the program thinks only once the X server has done it: a
// press and release on a window still moving land on two places. So the
// point is taken once both agree, or as the X server has it after a while.
static QPoint X上の点(Display* d, QWidget* w, QPoint pos) {
  QWidget* 窓 = w->window();
  const QPoint 内 = w->mapTo(窓, pos) * 窓->devicePixelRatioF();
  int x = 0, y = 0;
  Window 子 = 0;
  if (!窓->windowHandle() || !XTranslateCoordinates(d, Window(窓->windowHandle()->winId()), DefaultRootWindow(d),
                                                    内.x(), 内.y(), &x, &y, &子))
    return 装置の点(w, pos);
  return {x, y};
}

static QPoint 画面上の点(Display* d, QWidget* w, QPoint pos) {
  QElapsedTimer t;
  t.start();
  QPointer<QWidget> 的(w);
  QPoint p = X上の点(d, w, pos);
  // Scaled, the two round the window's place apart by up to a pixel.
  const int 差 = int(std::ceil(w->devicePixelRatioF())) - 1;
  const auto 離れ = [&] {
    const QPoint e = p - 装置の点(w, pos);
    return std::abs(e.x()) > 差 || std::abs(e.y()) > 差;
  };
  while (離れ() && t.elapsed() < 位置の追い付き上限ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QTest::qSleep(2);
    if (!的) return p;
    p = X上の点(d, w, pos);
  }
  if (離れ())
    qWarning("desktop_input: %s's place in the program still differs from the X server's after %d ms; clicked where "
             "the X server has it",
             qPrintable(w->objectName()), 位置の追い付き上限ms);
  return p;
}

// The window manager holds the pointer for a moment while it maps, moves or
// focuses a window; a press sent then goes to it, not to the program, as a
// person's click in that moment would. The program's own popups hold it too,
// for their clicks: those are not waited for.
static void 指が空くまで(Display* d) {
  if (QApplication::activePopupWidget()) return;
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 5000) {
    const int r = XGrabPointer(d, DefaultRootWindow(d), False, 0, GrabModeAsync, GrabModeAsync, None, None,
                               CurrentTime);
    if (r == GrabSuccess) {
      XUngrabPointer(d, CurrentTime);
      XFlush(d);
      return;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QTest::qSleep(5);
  }
}

void クリック(QWidget* w, QPoint pos, Qt::MouseButton 釦, Qt::KeyboardModifiers m) {
  Display* d = 画面();
  if (!d || !w) return;
  const QPoint p = 画面上の点(d, w, pos.isNull() ? w->rect().center() : pos);
  指が空くまで(d);
  // Two clicks on one spot within the double-click time make a double click,
  // also across two scenarios; a person's single clicks are further apart.
  static QElapsedTimer 前回;
  static QPoint 前点;
  const int 間 = QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50;
  if (前回.isValid() && 前点 == p && 前回.elapsed() < 間) QTest::qWait(int(間 - 前回.elapsed()));
  前回.start();
  前点 = p;
  受信 r(QEvent::MouseButtonPress, QEvent::MouseButtonRelease, 0u);
  const unsigned 番号 = 釦 == Qt::RightButton ? 3 : 釦 == Qt::MiddleButton ? 2 : 1;
  const auto 修飾 = [&](bool down) {
    if (m.testFlag(Qt::ShiftModifier)) XTestFakeKeyEvent(d, XKeysymToKeycode(d, XK_Shift_L), down, CurrentTime);
    if (m.testFlag(Qt::ControlModifier)) XTestFakeKeyEvent(d, XKeysymToKeycode(d, XK_Control_L), down, CurrentTime);
  };
  const auto 押す = [&] {
    XTestFakeMotionEvent(d, -1, p.x(), p.y(), CurrentTime);
    修飾(true);
    XTestFakeButtonEvent(d, 番号, True, CurrentTime);
    XTestFakeButtonEvent(d, 番号, False, CurrentTime);
    修飾(false);
    XFlush(d);
  };
  押す();
  QPointer<QWidget> 的 = w;
  const QString 名 = w->objectName();
  // Now and then, on a loaded desktop, a press over the program's window
  // reaches no client at all. It is sent once more, said in the log with
  // what the X server has under the pointer; a second loss fails the test.
  QElapsedTimer t;
  t.start();
  while (!r.届いた && t.elapsed() < 5000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (!r.届いた) QTest::qSleep(1);
  }
  if (!r.届いた) {
    Window 根 = 0, 子 = 0;
    int rx = 0, ry = 0, wx = 0, wy = 0;
    unsigned 状態 = 0;
    XQueryPointer(d, DefaultRootWindow(d), &根, &子, &rx, &ry, &wx, &wy, &状態);
    qWarning("a click on %s at %d,%d was lost (pointer at %d,%d over X window 0x%lx, buttons 0x%x); sent again",
             qPrintable(名), p.x(), p.y(), rx, ry, 子, 状態);
    押す();
  }
  届くまで(r, "a click");
  // A click on a window that stands behind another lands on that other.
  auto* 受 = qobject_cast<QWidget*>(r.受け手.data());
  if (r.届いた && 的 && 受 && 受 != 的 && !的->isAncestorOf(受))
    QTest::qFail(qPrintable(QStringLiteral("the click on %1 landed on %2 in %3")
                                .arg(名, 受->objectName(), 受->window()->objectName())),
                 __FILE__, __LINE__);
}

bool クリックを送る(QWidget* w, QPoint pos) {
  Display* d = 画面();
  if (!d || !w) return false;
  if (XGrabPointer(d, DefaultRootWindow(d), False, 0, GrabModeAsync, GrabModeAsync, None, None, CurrentTime) !=
      GrabSuccess)
    return false;
  XUngrabPointer(d, CurrentTime);
  // Where the X server has it now: the program, busy, may not have seen
  // its window's last move.
  const QPoint p = X上の点(d, w, pos.isNull() ? w->rect().center() : pos);
  XTestFakeMotionEvent(d, -1, p.x(), p.y(), CurrentTime);
  XTestFakeButtonEvent(d, 1, True, CurrentTime);
  XTestFakeButtonEvent(d, 1, False, CurrentTime);
  XFlush(d);
  return true;
}

void 文字を送る(char c) {
  Display* d = 画面();
  bool shift = false;
  const KeyCode code = 文字の鍵番号(d, c, shift);
  if (!code) return;
  const KeyCode 上 = XKeysymToKeycode(d, XK_Shift_L);
  if (shift) XTestFakeKeyEvent(d, 上, True, CurrentTime);
  XTestFakeKeyEvent(d, code, True, CurrentTime);
  XTestFakeKeyEvent(d, code, False, CurrentTime);
  if (shift) XTestFakeKeyEvent(d, 上, False, CurrentTime);
  XFlush(d);
}

void ホイール(QWidget* w, int 段, QPoint pos) {
  Display* d = 画面();
  if (!d || !w) return;
  const QPoint p = 画面上の点(d, w, pos.isNull() ? w->rect().center() : pos);
  // X reports the wheel as buttons 4 (up) and 5 (down), one press a notch.
  const unsigned 釦 = 段 > 0 ? 5 : 4;
  for (int i = 0; i < std::abs(段); ++i) {
    受信 r(QEvent::Wheel, QEvent::Wheel, 0u);
    XTestFakeMotionEvent(d, -1, p.x(), p.y(), CurrentTime);
    XTestFakeButtonEvent(d, 釦, True, CurrentTime);
    XTestFakeButtonEvent(d, 釦, False, CurrentTime);
    XFlush(d);
    届くまで(r, "a turn of the wheel");
  }
}

bool 鍵盤が届く(QWidget* 窓) {
  Display* d = 画面();
  if (!d || !窓 || !窓->windowHandle()) return false;
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(d, &focus, &revert);
  return focus == Window(窓->windowHandle()->winId());
}

// The child of the root that holds the window: the window manager's frame
// around it, or the window itself.
static Window 最上位(Display* d, Window w) {
  for (;;) {
    Window 根 = 0, 親 = 0, *子 = nullptr;
    unsigned n = 0;
    if (!XQueryTree(d, w, &根, &親, &子, &n)) return 0;
    if (子) XFree(子);
    if (親 == 根 || 親 == 0) return w;
    w = 親;
  }
}

bool 手前にある(QWidget* 上, QWidget* 下) {
  Display* d = 画面();
  if (!d || !上 || !下 || !上->window()->windowHandle() || !下->window()->windowHandle()) return false;
  XSync(d, False);
  const Window a = 最上位(d, Window(上->window()->windowHandle()->winId()));
  const Window b = 最上位(d, Window(下->window()->windowHandle()->winId()));
  Window 根 = 0, 親 = 0, *子 = nullptr;
  unsigned n = 0;
  if (!XQueryTree(d, DefaultRootWindow(d), &根, &親, &子, &n)) return false;
  // Bottom first.
  int ia = -1, ib = -1;
  for (unsigned i = 0; i < n; ++i) {
    if (子[i] == a) ia = int(i);
    if (子[i] == b) ib = int(i);
  }
  if (子) XFree(子);
  return ia >= 0 && ib >= 0 && ia > ib;
}

QRect 画素の枠(QWidget* 窓) {
  Display* d = 画面();
  if (!d || !窓 || !窓->windowHandle()) return {};
  XSync(d, False);
  const Window f = 最上位(d, Window(窓->windowHandle()->winId()));
  Window 根 = 0;
  int x = 0, y = 0;
  unsigned w = 0, h = 0, 縁 = 0, 深さ = 0;
  if (!f || !XGetGeometry(d, f, &根, &x, &y, &w, &h, &縁, &深さ)) return {};
  // The frame window's own border is drawn outside its size.
  return QRect(x, y, int(w + 2 * 縁), int(h + 2 * 縁));
}

namespace {

// Sees the window manager's answer: the frame it would put on the marker,
// written as a property of it.
struct 枠の答え : QAbstractNativeEventFilter {
  Window 印;
  Atom 枠;
  bool 来た = false;
  枠の答え(Window w, Atom a) : 印(w), 枠(a) { qApp->installNativeEventFilter(this); }
  ~枠の答え() override { qApp->removeNativeEventFilter(this); }
  bool nativeEventFilter(const QByteArray& 種類, void* message, qintptr*) override {
    if (種類 != "xcb_generic_event_t") return false;
    const auto* e = static_cast<const xcb_generic_event_t*>(message);
    if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* p = static_cast<const xcb_property_notify_event_t*>(message);
    if (p->window == 印 && p->atom == 枠) 来た = true;
    return false;
  }
};

bool 枠を問える(Display* d) {
  const Atom 問 = XInternAtom(d, "_NET_REQUEST_FRAME_EXTENTS", False);
  Atom 型 = 0;
  int 形 = 0;
  unsigned long n = 0, 残り = 0;
  unsigned char* 値 = nullptr;
  bool ある = false;
  if (XGetWindowProperty(d, DefaultRootWindow(d), XInternAtom(d, "_NET_SUPPORTED", False), 0, 4096, False, XA_ATOM,
                         &型, &形, &n, &残り, &値) == Success &&
      値) {
    const auto* a = reinterpret_cast<const Atom*>(値);
    for (unsigned long i = 0; i < n; ++i) ある = ある || a[i] == 問;
  }
  if (値) XFree(値);
  return ある;
}

}  // namespace

bool 窓主に追い付く() {
  Display* d = 画面();
  if (!d) return false;
  // Looked up until found: the window manager lists what it answers as it
  // starts.
  static bool 問える = false;
  if (!問える) 問える = 枠を問える(d);
  if (!問える) return false;
  // A window of the program's connection never mapped: the window manager
  // answers for it without managing it. Its requests go out on the one
  // connection after the program's own, in order.
  static const Window 印 = [d] {
    const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), -10, -10, 1, 1, 0, 0, 0);
    XSelectInput(d, w, PropertyChangeMask);
    return w;
  }();
  枠の答え r(印, XInternAtom(d, "_NET_FRAME_EXTENTS", False));
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = 印;
  e.xclient.message_type = XInternAtom(d, "_NET_REQUEST_FRAME_EXTENTS", False);
  e.xclient.format = 32;
  XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
  XFlush(d);
  QElapsedTimer t;
  t.start();
  while (!r.来た && t.elapsed() < acceptance::窓待ち上限) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (!r.来た) QTest::qSleep(1);
  }
  return r.来た;
}

void 題名棒で閉じる(QWidget* 窓) {
  Display* d = 画面();
  if (!d || !窓 || !窓->windowHandle()) return;
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = Window(窓->windowHandle()->winId());
  e.xclient.message_type = XInternAtom(d, "_NET_CLOSE_WINDOW", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = CurrentTime;
  e.xclient.data.l[1] = 2;  // from a pager or the user's own action
  XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
  XFlush(d);
}

void 題名棒で元の大きさへ(QWidget* 窓) {
  Display* d = 画面();
  if (!d || !窓 || !窓->windowHandle()) return;
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = Window(窓->windowHandle()->winId());
  e.xclient.message_type = XInternAtom(d, "_NET_WM_STATE", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = 0;  // remove
  e.xclient.data.l[1] = long(XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_VERT", False));
  e.xclient.data.l[2] = long(XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
  e.xclient.data.l[3] = 2;  // from the user's own action
  XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
  XFlush(d);
}

}  // namespace desktop_input
