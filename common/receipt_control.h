#pragma once
// Control characters of the receipt printer: the driver turns a character
// printed in its "CONTROL" font into a command.
#include <QChar>
#include <QString>
#include <functional>

namespace printing {
class キャンバス;
class 出力先;
}

inline const QString 制御書体 = QStringLiteral("CONTROL");

// Prints the character in "CONTROL", in white: off the device the character
// would otherwise come out as a letter. The colour is put back; the font
// stays "CONTROL".
void 制御文字印字(printing::キャンバス& 先, QChar c);
// The character's command to the printer's device as well, when it has one
// that takes the printer's own commands (制御文字可); throws
// receipt_device::機器エラー when the device refuses it.
void 制御文字送信(printing::キャンバス& 先, QChar c);
// The same to the printer of that target (the one a job was printed on,
// whichever the canvas has since).
void 制御文字送信(const printing::出力先& 先, QChar c);

// Whether the printer's device takes the printer's own commands: a device
// file and a raw queue do; a queue with a driver only where the print
// system takes raw jobs for it. A driver queue that takes none would print
// each command as a blank page, so none is sent to it.
bool 制御文字可(const QString& 機器名);
// What the shop is told of such a printer: the start character, the cut and
// the drawer pulse do not reach it. Empty for a printer that takes them or
// has no device.
QString 制御文字不可案内(const QString& 機器名);

// Whether the print system's queue takes raw jobs; by default the print
// system is asked (print_queue::生ジョブ受付). Tests install their own;
// an empty function restores the default. Returns the previous one.
using 生ジョブ判定 = std::function<bool(const QString& 待ち行列)>;
生ジョブ判定 生ジョブ判定設定(生ジョブ判定 新);
