#include "platform/serial.h"

#include <QFile>
#include <QSerialPort>

#include "platform/file_read.h"
#include "platform/paths.h"

namespace serial {

namespace {
const char* const 番号属性 = "trelmontComPort";
}

QString デバイスパス(int 番号) {
  // A few lines of "COMn=/dev/…": a list far past any machine's ports is no such list.
  const std::optional<QByteArray> d = file_read::有れば読む(paths::プログラムフォルダ() + 対応ファイル名, 64 << 10);
  if (d) {
    const QString key = QStringLiteral("COM%1").arg(番号);
    for (const QString& 行 : QString::fromUtf8(*d).split(u'\n')) {
      const QString line = 行.trimmed();
      const qsizetype eq = line.indexOf('=');
      if (eq <= 0) continue;
      if (line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0) return line.mid(eq + 1).trimmed();
    }
  }
  return QStringLiteral("/dev/ttyS%1").arg(番号 - 1);
}

QSerialPort* 作成(QObject* parent, const QString& 名前) {
  auto* p = new QSerialPort(parent);
  p->setObjectName(名前);
  p->setBaudRate(QSerialPort::Baud9600);
  p->setDataBits(QSerialPort::Data8);
  p->setParity(QSerialPort::NoParity);
  p->setStopBits(QSerialPort::OneStop);
  p->setFlowControl(QSerialPort::NoFlowControl);
  return p;
}

int ポート番号設定(QSerialPort& ポート, int 番号) {
  if (ポート.isOpen()) return ポート使用中;
  if (番号 < 1) return 無効ポート番号;
  ポート.setProperty(番号属性, 番号);
  return 0;
}

int ポート番号(const QSerialPort& ポート) { return ポート.property(番号属性).toInt(); }

int 開く(QSerialPort& ポート, QString* 障害説明) {
  if (ポート.isOpen()) return ポート使用中;
  const int 番号 = ポート番号(ポート);
  if (番号 < 1) return 無効ポート番号;
  ポート.setPortName(デバイスパス(番号));
  // The line settings go to the device as it opens.
  ポート.setBaudRate(QSerialPort::Baud9600);
  ポート.setDataBits(QSerialPort::Data8);
  ポート.setParity(QSerialPort::NoParity);
  ポート.setStopBits(QSerialPort::OneStop);
  ポート.setFlowControl(QSerialPort::NoFlowControl);
  if (!ポート.open(QIODevice::ReadWrite)) {
    const QSerialPort::SerialPortError e = ポート.error();
    if (障害説明) *障害説明 = ポート.errorString();
    ポート.clearError();
    if (e == QSerialPort::DeviceNotFoundError) return 無効ポート番号;
    if (e == QSerialPort::PermissionError) return ポート使用中;
    return その他の障害;
  }
  // Modem lines: a pseudo-terminal has none, and the display needs none
  // to listen, so a device that refuses them is still used.
  ポート.setDataTerminalReady(true);
  ポート.setRequestToSend(false);
  ポート.clearError();
  return 0;
}

void 書込み(QSerialPort& ポート, const QByteArray& バイト列) {
  if (!ポート.isOpen() || バイト列.isEmpty()) return;
  ポート.write(バイト列);
  // Into the driver's buffer now, as the control did; nothing waits for the line.
  ポート.flush();
}

}  // namespace serial
