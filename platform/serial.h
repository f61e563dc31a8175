#pragma once
// Serial ports as the classic communications control saw them: a port
// number ("COMn"), open, write. The line is 9600 bit/s, 8 data bits, no
// parity, 1 stop bit, no handshake, DTR raised and RTS low; nothing is read.
//
// Port n is a device path of this workstation: a line "COMn=/dev/..." in
// the file serial_ports.txt of the program folder, else /dev/ttyS(n-1).
// Failures come back as the control's error numbers (8002 no such port,
// 8005 port in use); the port's own description goes with any other.
#include <QByteArray>
#include <QString>

class QObject;
class QSerialPort;

namespace serial {

inline constexpr int 無効ポート番号 = 8002;
inline constexpr int ポート使用中 = 8005;
// A failure the control had no number of its own for.
inline constexpr int その他の障害 = 8020;

inline const QString 対応ファイル名 = QStringLiteral("serial_ports.txt");

// The device path of port 番号 on this workstation (read afresh each time).
QString デバイスパス(int 番号);

// A port with the line settings above, not open.
QSerialPort* 作成(QObject* parent, const QString& 名前 = QStringLiteral("MSComm1"));

// Chooses port 番号 for the next open: 8005 while the port is open, 8002
// for a number below 1, else 0.
int ポート番号設定(QSerialPort& ポート, int 番号);
// The number last chosen, 0 when none.
int ポート番号(const QSerialPort& ポート);

// Opens the chosen port with the line settings: 0, or 8002 when the device
// does not exist, 8005 when it is in use or refused, else その他の障害 with
// 障害説明 telling why.
int 開く(QSerialPort& ポート, QString* 障害説明 = nullptr);

// Hands the bytes to the port in one write and returns without waiting for
// them to go out. A closed port takes nothing.
void 書込み(QSerialPort& ポート, const QByteArray& バイト列);

}  // namespace serial
