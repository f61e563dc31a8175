#include "platform/keyboard.h"

#include <QGuiApplication>
#include <QVariant>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <utility>

// Xlib's macros (Bool, None, Status, ...) must not reach the Qt headers above.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace keyboard {

namespace {

// The display of the running GUI application when it runs on X11, else none.
Display* 表示先() {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!app || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->display() : nullptr;
}

class X11CapsLock : public CapsLockキー {
 public:
  uint16_t 状態() override {
    Display* d = 表示先();
    if (!d) return 0;
    XkbStateRec s{};
    if (XkbGetState(d, XkbUseCoreKbd, &s) != Success) return 0;
    uint16_t v = 0;
    if (s.locked_mods & LockMask) v |= 0x0001;
    if (s.base_mods & LockMask) v |= 0x8000;
    return v;
  }

  void 押下解放() override {
    Display* d = 表示先();
    if (!d) return;
    XkbStateRec s{};
    if (XkbGetState(d, XkbUseCoreKbd, &s) != Success) return;
    const unsigned int 次 = (s.locked_mods & LockMask) ? 0u : static_cast<unsigned int>(LockMask);
    XkbLockModifiers(d, XkbUseCoreKbd, LockMask, 次);
    // Wait for the server, so a state read right after sees the change.
    XSync(d, False);
  }
};

X11CapsLock システムのキー;
CapsLockキー* 使用中 = &システムのキー;

// Who holds the lock, and the state each side last left it in.
struct 共有 {
  bool 保持 = false;
  bool プログラム側 = true;
  bool プログラム = true;
  bool 机上 = false;
  bool 活性 = false;  // as the application's last state change gave it
  std::function<void(bool)> 通知;
  QMetaObject::Connection 活性変化, 焦点変化;
};
共有& 共有状態() {
  static 共有 s;
  return s;
}

bool 点灯() { return (CapsLock().状態() & 0x0001) != 0; }

void 合わせる(bool on) {
  if (点灯() != on) CapsLock().押下解放();
}

bool 入力どおりの印(const QObject* o) {
  const QVariant h = o->property("inputMethodHints");
  return h.isValid() && h.value<Qt::InputMethodHints>().testFlag(入力どおり);
}

void 渡す(bool プログラムへ) {
  共有& s = 共有状態();
  if (s.プログラム側 == プログラムへ) return;
  const bool 今 = 点灯();
  if (s.プログラム側) {
    s.プログラム = 今;
  } else {
    s.机上 = 今;
    if (s.通知) s.通知(今);
  }
  s.プログラム側 = プログラムへ;
  合わせる(プログラムへ ? s.プログラム : s.机上);
}

void 見直し() {
  if (!共有状態().保持) return;
  // A popup (a completer's list, a combo box's list) types for the box
  // beneath it, whose side holds while it is up; the popup has no parent to
  // tell which box that is.
  const QWindow* 窓 = QGuiApplication::focusWindow();
  if (共有状態().活性 && 窓 && 窓->type() == Qt::Popup) return;
  渡す(共有状態().活性 && !入力どおりか(QGuiApplication::focusObject()));
}

}  // namespace

CapsLockキー& CapsLock() { return *使用中; }

void CapsLock設定(CapsLockキー* キー) { 使用中 = キー ? キー : &システムのキー; }

void 保持開始(bool 机上状態, std::function<void(bool)> 机上状態通知) {
  共有& s = 共有状態();
  s.机上 = 机上状態;
  s.プログラム = 点灯();
  s.プログラム側 = true;
  s.通知 = std::move(机上状態通知);
  if (s.保持) return;
  s.保持 = true;
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!app) return;
  s.活性 = QGuiApplication::applicationState() == Qt::ApplicationActive;
  s.活性変化 = QObject::connect(app, &QGuiApplication::applicationStateChanged, app, [](Qt::ApplicationState a) {
    共有状態().活性 = a == Qt::ApplicationActive;
    見直し();
  });
  s.焦点変化 = QObject::connect(app, &QGuiApplication::focusObjectChanged, app, [] { 見直し(); });
}

void 机上へ返す() {
  共有& s = 共有状態();
  if (!s.保持) return;
  渡す(false);
  QObject::disconnect(s.活性変化);
  QObject::disconnect(s.焦点変化);
  s.保持 = false;
  s.通知 = {};
}

bool 保持中() { return 共有状態().保持; }

void 入力どおり指定(QObject* 箱) {
  if (!箱) return;
  const QVariant h = 箱->property("inputMethodHints");
  if (h.isValid()) 箱->setProperty("inputMethodHints", QVariant::fromValue(h.value<Qt::InputMethodHints>() | 入力どおり));
  if (箱 == QGuiApplication::focusObject()) 見直し();
}

bool 入力どおりか(const QObject* 対象) {
  for (const QObject* o = 対象; o; o = o->parent())
    if (入力どおりの印(o) || o->inherits("QFileDialog")) return true;
  return false;
}

}  // namespace keyboard
