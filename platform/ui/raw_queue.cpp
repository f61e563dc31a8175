/*
 * Judges a queue by the make and model Qt reports, and hands that test to receipt_device.
 */
#include "platform/ui/raw_queue.h"

#include <QPrinterInfo>

#include "platform/receipt_device.h"

namespace printing_ui {

bool 生待ち行列(const QString& 待ち行列) {
  const QPrinterInfo i = QPrinterInfo::printerInfo(待ち行列);
  // An unknown queue is not raw, though its model is empty too.
  if (i.isNull()) return false;
  const QString m = i.makeAndModel().trimmed();
  return m.isEmpty() || m.compare(QStringLiteral("Local Raw Printer"), Qt::CaseInsensitive) == 0;
}

void 生待ち行列判定導入() { receipt_device::生待ち行列判定設定(生待ち行列); }

}  // namespace printing_ui
