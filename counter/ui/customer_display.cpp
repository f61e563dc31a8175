#include "counter/ui/customer_display.h"

#include <QSerialPort>

#include "common/settings.h"

void カスタマディスプレイ初期化(QSerialPort* 通信) {
  if (設定値数値(FUN端末設定値読込み("カスタマディスプレィ利用")) == 0) return;
  // The display's protocol comes with the counter devices; until then a
  // workstation that uses one starts with it dark.
  Q_UNUSED(通信);
}
