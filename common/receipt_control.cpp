#include "common/receipt_control.h"

#include "platform/printing.h"
#include "platform/receipt_device.h"

void 制御文字印字(printing::キャンバス& 先, QChar c) {
  先.FontName = 制御書体;
  const int 色 = 先.ForeColor;
  先.ForeColor = 0xFFFFFF;
  先.Print(QString(c));
  先.ForeColor = 色;
}

void 制御文字送信(printing::キャンバス& 先, QChar c) {
  if (receipt_device::送り先取得(先.DeviceName()).有り())
    receipt_device::送信(先.DeviceName(), receipt_device::制御文字(c));
}
