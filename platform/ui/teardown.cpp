/*
 * Silences descendants at every depth towards their owner; findChildren searches recursively.
 */
#include "platform/ui/teardown.h"

#include <QObject>

namespace teardown {

void 子の接続を切る(QObject* owner) {
  for (QObject* c : owner->findChildren<QObject*>()) QObject::disconnect(c, nullptr, owner, nullptr);
}

}  // namespace teardown
