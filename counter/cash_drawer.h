#pragma once
// ドロワーOPEN: opens the cash drawer of this workstation, either the one on
// the receipt printer's drawer port (ドロワー種 "DKD") through the printer's
// status library, or a USB drawer by starting the drawer program Ulmaro
// with "OPEN". The result says whether the drawer was opened (a refusal has
// been told the user); ドロワー開済み is the callers' to set.
#include <QString>
#include <QStringList>
#include <functional>

namespace ドロワーOPEN {

bool ドロワーを開く();
bool プリンタードロワーを開く();
// Starts Ulmaro and waits a short time for its exit code: a missing program,
// one that cannot start and an exit code other than 0 are reported; one that
// has not ended by then is left to finish on its own.
bool USBドロワーを開く();
// How long USBドロワーを開く waits for the drawer program, in milliseconds.
inline constexpr int 待ち時間ms = 3000;

// Ulmaro beside the program's own executable.
QString FUNドロワー制御プログラム();

// How the drawer program is started: program and argument list, never a
// shell line; false when it could not be started. Tests record the calls;
// a program started this way counts as having opened the drawer.
using 起動関数 = std::function<bool(const QString& プログラム, const QStringList& 引数)>;
// Installs a starter (an empty one restores the real start, which waits for
// the exit code) and a program path (empty: the default); returns the
// previous starter.
起動関数 起動設定(起動関数 新, const QString& プログラム = {});

}  // namespace ドロワーOPEN
