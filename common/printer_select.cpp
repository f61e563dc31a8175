#include "common/printer_select.h"

#include <QElapsedTimer>
#include <exception>
#include <utility>

#include "common/globals.h"
#include "platform/printing.h"
#include "platform/receipt_device.h"

namespace {

std::function<qint64()>& 時計() {
  static std::function<qint64()> f;
  return f;
}

qint64 今() {
  if (時計()) return 時計()();
  static QElapsedTimer t = [] {
    QElapsedTimer e;
    e.start();
    return e;
  }();
  return t.elapsed();
}

}  // namespace

void プリンター選択(const QString& プリンター名) {
  // The installed printers are walked in the system's order; the first of
  // exactly that name wins, and a name matching none changes nothing.
  for (const QString& 名前 : printing::導入済みプリンター()) {
    if (名前 == プリンター名) {
      printing::プリンター切替(名前);
      return;
    }
  }
  if (receipt_device::装置ファイル有り(プリンター名)) printing::プリンター切替(プリンター名);
}

bool プリンター有り(const QString& プリンター名) {
  return printing::導入済みプリンター().contains(プリンター名) || receipt_device::装置ファイル有り(プリンター名);
}

void 主プリンター設定() {
  プリンター選択(主プリンター名);
  printing::キャンバス& p = printing::Printer();
  p.FontSize = 12;
  p.FontName = QStringLiteral("ＭＳ 明朝");
  p.ScaleLeft = -1000;
}

int16_t FUNプリンター点検() {
  // A steady clock: a probe that spans midnight still measures its time.
  const qint64 始め = 今();
  // The printer is asked whether it would take a job; none is sent, so
  // nothing comes out of it.
  try {
    printing::Printer().点検();
  } catch (const std::exception&) {
    return 1;
  }
  return 今() - 始め > 15000 ? 1 : 0;
}

std::function<qint64()> 点検時計設定(std::function<qint64()> f) { return std::exchange(時計(), std::move(f)); }
