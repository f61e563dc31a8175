#pragma once
// The reminder of due appointments.
#include <QString>

// With an empty mode (at start) it looks for due appointments when
// 起動時予定表示 is on; with "強制" it always shows the reminder.
void 予定確認(const QString& モード);
