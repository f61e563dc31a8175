#pragma once
// The customer pole display: two rows of 20 half-width characters on a
// serial port of the counter workstation. Each operation is handed the
// calling screen's port, which stays open as long as that screen lives;
// this module never closes a port. Every operation that shows something
// does nothing on a workstation without a display (カスタマディスプレィ利用)
// and, once opening the port failed in this run, until a connection test
// succeeds.
#include <QByteArray>
#include <QString>
#include <cstdint>

class QSerialPort;

// 1 once opening the display's port failed in this run.
extern int16_t カスタマディスプレイ異常FLAG;

// At the end of a first start-up run: opens the port of COMポート設定値 and
// selects the half-width katakana table; leaves "*" in row 1. A failure is
// reported in a message box and switches the display off for the run.
void カスタマディスプレイ初期化(QSerialPort* 通信);
// Whatever the settings say: clears the flag, opens port ポート番号 and
// writes "*". 0, or the port's error number (8002, 8005, ...) with the
// flag set and, when asked, the port's own description; never a message.
int32_t FUNカスタマディスプレイ接続テスト(QSerialPort* 通信, int16_t ポート番号, QString* 障害説明 = nullptr);
// When a slip screen opens: opens its port and greets the customer. A
// failure is reported as at the initialisation.
void カスタマディスプレイ歓迎表示(QSerialPort* 通信);
// A goods line of a sale: the class's kana name with the quantity, then the
// tax-inclusive amount.
void カスタマディスプレイ商品表示(QSerialPort* 通信, const QString& 分類名, const QString& 数量,
                                  const QString& 税込額);
// The slip total with its consumption tax (the difference of the totals).
void カスタマディスプレイ合計表示(QSerialPort* 通信, const QString& 税抜合計, const QString& 税込合計);
void カスタマディスプレイ預り釣銭表示(QSerialPort* 通信, const QString& 預り額, const QString& 釣銭);
void カスタマディスプレイ御礼表示(QSerialPort* 通信);

// The かな1名 of the classification named 分類名: one blank when it is
// empty, the empty text for an empty or unknown name.
QString FUN分類かな名(const QString& 分類名);

// The rows as they are sent (engine of the operations above, in display
// bytes): each is one write of VT, row 1, VT LF, row 2.
namespace 客表示 {
QByteArray 商品行(const QString& かな名, const QString& 数量, const QString& 税込額);
QByteArray 合計行(const QString& 税抜合計, const QString& 税込合計);
QByteArray 預り釣銭行(const QString& 預り額, const QString& 釣銭);
}  // namespace 客表示
