#include "platform/event_pump.h"

#include <QCoreApplication>

namespace 事象 {

void 描画処理() { QCoreApplication::processEvents(入力保留); }

}  // namespace 事象
