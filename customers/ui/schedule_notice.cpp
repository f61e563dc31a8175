#include "customers/ui/schedule_notice.h"

void 予定確認(const QString& モード) {
  // Nothing is due while the books keep no schedule.
  Q_UNUSED(モード);
}
