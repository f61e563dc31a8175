#pragma once
// The receipt printer's own commands as raw ESC/POS bytes, sent to the
// printer's device beside the graphical job the driver prints: the start
// character of the first receipt, the closing characters (cut; drawer pulse
// and cut) and the drawer calls of the printer's status library with its
// result codes (0 done, anything else a failure).
//
// A printer's device is a device file (a name or setting beginning with
// "/") or a queue of the print system, which takes the bytes as a raw job
// through libcups; the built-in PDF printer has none. Tests point a
// printer at a plain file and read the bytes back.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <stdexcept>

namespace receipt_device {

// Raised when bytes cannot reach the device; the text says why.
class 機器エラー : public std::runtime_error {
 public:
  explicit 機器エラー(const QString& 内容) : std::runtime_error(内容.toStdString()) {}
  // 案内 in the shop's words; 詳細 the system's own reason (behind the
  // detail button).
  機器エラー(const QString& 案内, const QString& 詳細)
      : std::runtime_error((詳細.isEmpty() ? 案内 : 案内 + QStringLiteral(" (") + 詳細 + u')').toStdString()),
        案内_(案内),
        詳細_(詳細) {}
  QString text() const { return QString::fromUtf8(what()); }
  QString 案内() const { return 案内_.isEmpty() ? text() : 案内_; }
  bool 案内有り() const { return !案内_.isEmpty(); }
  QString 詳細() const { return 詳細_; }
  // How many of the bytes sent the device took before it stopped: 0 when
  // none of them reached it.
  qsizetype 届いた() const { return 届いた_; }
  機器エラー& 届いた分(qsizetype バイト数) {
    届いた_ = バイト数;
    return *this;
  }

 private:
  QString 案内_, 詳細_;
  qsizetype 届いた_ = 0;
};

struct 送り先 {
  QString デバイスファイル;  // appended to
  QString 待ち行列;          // a raw queue of the print system
  bool 有り() const { return !デバイスファイル.isEmpty() || !待ち行列.isEmpty(); }
};

// The device of a printer by its device name. The default: a name that
// begins with "/" is a device file, the built-in PDF printer and an empty
// name have none, any other name is the raw queue of that name.
using 送り先解決 = std::function<送り先(const QString& 機器名)>;
// Installs a resolver (tests: a file); an empty one restores the default.
// Returns the previous one.
送り先解決 送り先設定(送り先解決 新);
送り先 送り先取得(const QString& 機器名);

// Which road a printer takes. A device file (a name beginning with "/", such
// as /dev/usb/lp0 or a serial port) and a raw queue (one the print system
// reports without a driver) get the printer's own commands: the drawn page
// as ESC/POS raster, the device fonts as ESC/POS text. A queue with a driver
// gets the page.
bool 装置ファイル名(const QString& 機器名);
// A device-file name whose file is there.
bool 装置ファイル有り(const QString& 機器名);
// Whether the print system's queue of that name prints what it is sent as
// it is. The screens library installs the print system's answer at start;
// without one no queue is raw. Returns the previous one.
using 生判定 = std::function<bool(const QString& 待ち行列)>;
生判定 生待ち行列判定設定(生判定 新);
bool 生待ち行列(const QString& 待ち行列);
bool ESCPOS直結(const QString& 機器名);

// The device files where a receipt printer may be found on this machine
// (USB printer ports, serial ports), in a stable order; tests install a
// list of their own (an empty function restores the machine's). Returns
// the previous one.
using 装置一覧 = std::function<QStringList()>;
装置一覧 装置一覧設定(装置一覧 新);
QStringList 装置ファイル一覧();

// Whether bytes can reach the device now: a device file must take writing.
// Throws 機器エラー when not. A queue is not asked here.
void 送り先点検(const QString& 機器名);

// The commands.
QByteArray 初期化();  // ESC @
// ESC p: drawer 1 or 2 (pin 2 or 5), pulse code 1..8 in steps of 100 ms,
// held at the 510 ms one byte of the command carries.
QByteArray ドロワーパルス(uint8_t ドロワー番号, uint8_t パルス);
QByteArray 用紙カット();  // GS V 66 0: feed to the cutter and cut

// What a character of the driver's "CONTROL" font sends: "g" the start
// character, "B" the drawer pulse followed by the cut, "6" the cut; any
// other character nothing.
QByteArray 制御文字(QChar 文字);

// Bytes of a raster band at most, its header included: a pipe takes a
// write that size whole or not at all, so a device that stops taking bytes
// is never left in the middle of a band.
inline constexpr int 帯バイト上限 = 4096;
// Where the bytes may be cut between writes: the end of each GS v 0 band and
// of the stretch before it, in order, the last one the size of the bytes.
QList<qsizetype> 切れ目(const QByteArray& バイト);

// Sends the bytes to the printer's device; throws 機器エラー when it has
// none or the device refuses them. A device file is written a raster band
// at a time (切れ目), each band whole where the device takes it so (a
// pipe), so a device that stops taking bytes is not left inside a band.
void 送信(const QString& 機器名, const QByteArray& バイト);

// The status library. Only the values passed and the test for 0 matter to
// the callers; the failures are negative.
inline constexpr int32_t 種類_プリンター名 = 2;
enum : int32_t {
  正常 = 0,
  ERR_TYPE = -10,
  ERR_NO_PRINTER = -30,
  ERR_HANDLE = -60,
  ERR_ACCESS = -80,
  ERR_PARAM = -90,
};
// A monitor handle (1 and up) for the printer of that device name, or a
// failure: a kind other than 2, a printer without a device.
int32_t BiOpenMonPrinter(int32_t 種類, const QString& 機器名);
// Sends the drawer pulse; ERR_HANDLE for a handle not open, ERR_PARAM for a
// drawer or pulse out of range, ERR_ACCESS when the device refuses it.
int32_t BiOpenDrawer(int32_t ハンドル, uint8_t ドロワー番号, uint8_t パルス);
int32_t BiCloseMonPrinter(int32_t ハンドル);
// Why the handle's last call failed, as the device said it (機器エラー's
// words: which device, and its reason); empty when it did not fail or the
// handle is not open.
struct 誤り {
  QString 案内, 詳細;
};
誤り 最後の誤り(int32_t ハンドル);

}  // namespace receipt_device
