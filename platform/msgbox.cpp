/*
 * Passes each request to the check first, then to the installed handler, both kept in
 * function-local statics that may be empty. Both installers hand back what they replace, so a
 * caller can restore it.
 */
#include "platform/msgbox.h"

#include <utility>

namespace msgbox {
namespace {

Handler& handler() {
  static Handler h;
  return h;
}

点検& 表示前() {
  static 点検 f;
  return f;
}

int 最初のボタン(int buttons) {
  switch (buttons) {
    case vbOKCancel: return vbOK;
    case vbAbortRetryIgnore: return vbAbort;
    case vbYesNoCancel:
    case vbYesNo: return vbYes;
    case vbRetryCancel: return vbRetry;
    default: return vbOK;
  }
}

}  // namespace

int MsgBox(const QString& 本文, int 形式, const QString& 題名, const QString& 詳細) {
  Request r{本文, 形式, 題名, 詳細};
  表示前点検(r);
  if (handler()) return handler()(r);
  // vbYesNo + vbQuestion is 36; the mask leaves 4, so the answer is vbYes.
  return 最初のボタン(r.ボタン());
}

Handler 設定(Handler h) { return std::exchange(handler(), std::move(h)); }

点検 表示前点検設定(点検 f) { return std::exchange(表示前(), std::move(f)); }

void 表示前点検(const Request& r) {
  if (表示前()) 表示前()(r);
}

QString 表示用本文(const QString& 本文) {
  QString s = 本文;
  // Pairs go first, or each CRLF would become two line breaks.
  s.replace("\r\n", "\n");
  s.replace('\r', '\n');
  return s;
}

}  // namespace msgbox
