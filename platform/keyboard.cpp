#include "platform/keyboard.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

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

}  // namespace

CapsLockキー& CapsLock() { return *使用中; }

void CapsLock設定(CapsLockキー* キー) { 使用中 = キー ? キー : &システムのキー; }

}  // namespace keyboard
