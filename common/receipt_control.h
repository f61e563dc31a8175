#pragma once
// Control characters of the receipt printer: the driver turns a character
// printed in its "CONTROL" font into a command.
#include <QChar>
#include <QString>

namespace printing {
class キャンバス;
}

inline const QString 制御書体 = QStringLiteral("CONTROL");

// Prints the character in "CONTROL", in white: off the device the character
// would otherwise come out as a letter. The colour is put back; the font
// stays "CONTROL".
void 制御文字印字(printing::キャンバス& 先, QChar c);
// The character's command to the printer's device as well, when it has one;
// throws receipt_device::機器エラー when the device refuses it.
void 制御文字送信(printing::キャンバス& 先, QChar c);
