#include "platform/ui/frame_extents.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>

// last: Xlib's macros would clash with the names above
#include <X11/Xlib.h>
#include <xcb/xproto.h>

namespace frame_extents {

namespace {

std::function<void(WId)>& 聞く先() {
  static std::function<void(WId)> f;
  return f;
}

// Lives as long as the application: a child of it, so its filter goes
// with it.
class 聞き手 : public QObject, public QAbstractNativeEventFilter {
 public:
  using QObject::QObject;
  unsigned long 印 = 0;

  bool nativeEventFilter(const QByteArray& 種類, void* message, qintptr*) override {
    if (種類 != "xcb_generic_event_t") return false;
    const auto* e = static_cast<const xcb_generic_event_t*>(message);
    if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* p = static_cast<const xcb_property_notify_event_t*>(message);
    if (p->atom == 印) 変わった(WId(p->window));
    return false;
  }
};

}  // namespace

void 変化を聞く(std::function<void(WId)> 知らせ) {
  聞く先() = std::move(知らせ);
  static QPointer<聞き手> 手;
  if (手) return;
  auto* x = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x || !x->display()) return;
  手 = new 聞き手(qGuiApp);
  手->印 = XInternAtom(x->display(), "_NET_FRAME_EXTENTS", False);
  qGuiApp->installNativeEventFilter(手);
}

void 変わった(WId 窓番号) {
  if (聞く先()) 聞く先()(窓番号);
}

}  // namespace frame_extents
