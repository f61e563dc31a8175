#include "maintenance/media_check.h"

#include <QStorageInfo>

#include "platform/paths.h"

int funメディアの有無点検(const QString& パス) {
  // A missing folder on a mounted disk is no missing medium: the start-up
  // then offers the starter data.
  const QStorageInfo info(paths::最寄りの既存フォルダ(パス));
  return (info.isValid() && info.isReady()) ? 0 : 1;
}
