#include "platform/receipt_device.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSerialPortInfo>

#include "platform/print_queue.h"
#include "platform/printing.h"
#include <algorithm>
#include <map>
#include <utility>

namespace receipt_device {

namespace {

送り先 既定解決(const QString& 機器名) {
  送り先 r;
  const QString n = 機器名.trimmed();
  if (n.isEmpty() || n == printing::内蔵PDF名) return r;
  if (n.startsWith(u'/')) r.デバイスファイル = n;
  else r.待ち行列 = n;
  return r;
}

送り先解決& 解決() {
  static 送り先解決 f;
  return f;
}

std::map<int32_t, QString>& 監視中() {
  static std::map<int32_t, QString> m;
  return m;
}
int32_t 次のハンドル = 1;

// The receipt printer's device refused: which device and why.
機器エラー 送れない(const QString& 先, const QString& 理由) {
  return 機器エラー(QStringLiteral("レシートプリンター[ %1 ]に 送れません").arg(先), 理由);
}

// A plain file (tests) is appended to; a port (a character device, a FIFO)
// is a stream with no end to seek to, and is written as it is.
QIODevice::OpenMode 書込み方(const QString& パス) {
  return QIODevice::WriteOnly | (QFileInfo(パス).isFile() ? QIODevice::Append : QIODevice::NotOpen);
}

void ファイルへ(const QString& パス, const QByteArray& バイト) {
  QFile f(パス);
  if (!f.open(書込み方(パス) | QIODevice::Unbuffered))
    throw 送れない(パス, f.errorString());
  if (f.write(バイト) != バイト.size())
    throw 送れない(パス, f.errorString());
}

void 待ち行列へ(const QString& 名前, const QByteArray& バイト) {
  try {
    print_queue::生データ送信(名前, QStringLiteral("Trelmont"), バイト);
  } catch (const printing::印刷エラー& e) {
    // The queue's own words say more than "cannot send" (refused, not there).
    throw 機器エラー(e.案内(), e.詳細());
  }
}

}  // namespace

bool 装置ファイル名(const QString& 機器名) { return 機器名.trimmed().startsWith(u'/'); }

bool 装置ファイル有り(const QString& 機器名) { return 装置ファイル名(機器名) && QFileInfo::exists(機器名.trimmed()); }

namespace {
生判定& 判定() {
  static 生判定 f;
  return f;
}
装置一覧& 一覧関数() {
  static 装置一覧 f;
  return f;
}

QStringList 機械の装置() {
  // USB printer class devices (usblp) and the parallel ports, then the serial
  // ports the system knows hardware behind.
  QStringList r;
  for (const QString& d : {QStringLiteral("/dev/usb"), QStringLiteral("/dev")}) {
    const QStringList 名 = QDir(d).entryList({QStringLiteral("lp*")}, QDir::System | QDir::Files, QDir::Name);
    for (const QString& n : 名) r << d + u'/' + n;
  }
  QStringList 直列;
  for (const QSerialPortInfo& i : QSerialPortInfo::availablePorts()) 直列 << i.systemLocation();
  直列.sort();
  return r + 直列;
}
}  // namespace

生判定 生待ち行列判定設定(生判定 新) { return std::exchange(判定(), std::move(新)); }

bool 生待ち行列(const QString& 待ち行列) {
  const QString n = 待ち行列.trimmed();
  if (n.isEmpty() || n == printing::内蔵PDF名 || 装置ファイル名(n)) return false;
  return 判定() && 判定()(n);
}

bool ESCPOS直結(const QString& 機器名) { return 装置ファイル名(機器名) || 生待ち行列(機器名); }

装置一覧 装置一覧設定(装置一覧 新) { return std::exchange(一覧関数(), std::move(新)); }

QStringList 装置ファイル一覧() { return 一覧関数() ? 一覧関数()() : 機械の装置(); }

void 送り先点検(const QString& 機器名) {
  const 送り先 d = 送り先取得(機器名);
  if (!d.有り()) throw 機器エラー(QStringLiteral("プリンター[ %1 ]には 送れません").arg(機器名));
  if (d.デバイスファイル.isEmpty()) {
    // A raw queue answers from its state, without a job.
    const print_queue::状態 st = print_queue::状態取得(d.待ち行列);
    if (!st.使用可()) throw 機器エラー(st.案内(d.待ち行列), st.説明());
    return;
  }
  QFile f(d.デバイスファイル);
  if (!f.open(書込み方(d.デバイスファイル)))
    throw 送れない(d.デバイスファイル, f.errorString());
}

送り先解決 送り先設定(送り先解決 新) {
  送り先解決 前 = std::move(解決());
  解決() = std::move(新);
  return 前;
}

送り先 送り先取得(const QString& 機器名) { return 解決() ? 解決()(機器名) : 既定解決(機器名); }

QByteArray 初期化() { return QByteArray("\x1b\x40", 2); }

QByteArray ドロワーパルス(uint8_t ドロワー番号, uint8_t パルス) {
  // On time in 2 ms units; the off time as long again lets the solenoid rest.
  // ESC p carries one byte a time, so codes above 5 take the longest it can.
  const char t = char(std::min(int(パルス) * 50, 255));
  QByteArray b("\x1b\x70", 2);
  b.append(char(ドロワー番号 == 2 ? 1 : 0)).append(t).append(t);
  return b;
}

QByteArray 用紙カット() { return QByteArray("\x1d\x56\x42\x00", 4); }

QByteArray 制御文字(QChar 文字) {
  switch (文字.unicode()) {
    case u'g': return 初期化();
    case u'B': return ドロワーパルス(1, 1) + 用紙カット();
    case u'6': return 用紙カット();
    default: return {};
  }
}

void 送信(const QString& 機器名, const QByteArray& バイト) {
  const 送り先 d = 送り先取得(機器名);
  if (!d.有り()) throw 機器エラー(QStringLiteral("プリンター[ %1 ]には 制御文字を送れません").arg(機器名));
  if (バイト.isEmpty()) return;
  if (!d.デバイスファイル.isEmpty()) ファイルへ(d.デバイスファイル, バイト);
  else 待ち行列へ(d.待ち行列, バイト);
}

int32_t BiOpenMonPrinter(int32_t 種類, const QString& 機器名) {
  if (種類 != 種類_プリンター名) return ERR_TYPE;
  if (!送り先取得(機器名).有り()) return ERR_NO_PRINTER;
  const int32_t h = 次のハンドル++;
  監視中()[h] = 機器名;
  return h;
}

int32_t BiOpenDrawer(int32_t ハンドル, uint8_t ドロワー番号, uint8_t パルス) {
  const auto it = 監視中().find(ハンドル);
  if (it == 監視中().end()) return ERR_HANDLE;
  if ((ドロワー番号 != 1 && ドロワー番号 != 2) || パルス < 1 || パルス > 8) return ERR_PARAM;
  try {
    送信(it->second, ドロワーパルス(ドロワー番号, パルス));
  } catch (const 機器エラー&) {
    return ERR_ACCESS;
  }
  return 正常;
}

int32_t BiCloseMonPrinter(int32_t ハンドル) { return 監視中().erase(ハンドル) ? 正常 : ERR_HANDLE; }

}  // namespace receipt_device
