#pragma once
// The customer pole display on a serial port.
class QSerialPort;

// Prepares the display at start. Does nothing on a workstation that uses no
// display (カスタマディスプレィ利用 reads as 0).
void カスタマディスプレイ初期化(QSerialPort* 通信);
