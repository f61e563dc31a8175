/*
 * Sends control characters to a receipt printer, either printed in a special font or as a command
 * straight to the device. The direct way first looks up the device by printer name and asks
 * whether it takes raw jobs; if not, nothing is sent and 制御文字不可案内 supplies the words for the shop.
 */
#include "common/receipt_control.h"

#include <utility>

#include "platform/escpos.h"
#include "platform/print_queue.h"
#include "platform/printing.h"
#include "platform/receipt_device.h"

namespace {

生ジョブ判定& 判定() {
  static 生ジョブ判定 f;
  return f;
}

// The replaceable check is reached only by a queue that is neither a device file nor known as raw.
bool 生ジョブ可(const receipt_device::送り先& d) {
  if (!d.デバイスファイル.isEmpty()) return true;
  if (receipt_device::生待ち行列(d.待ち行列)) return true;
  return 判定() ? 判定()(d.待ち行列) : print_queue::生ジョブ受付(d.待ち行列);
}

}  // namespace

void 制御文字印字(printing::キャンバス& 先, QChar c) {
  先.FontName = 制御書体;
  const int 色 = 先.ForeColor;
  先.ForeColor = 0xFFFFFF;
  先.Print(QString(c));
  先.ForeColor = 色;
}

void 制御文字送信(printing::キャンバス& 先, QChar c) { 制御文字送信(先.出力(), c); }

void 制御文字送信(const printing::出力先& 先, QChar c) {
  // A receipt the shop chose not to send again gets no closing of its own.
  if (const auto* d = dynamic_cast<const escpos::直結出力先*>(&先); d && d->見送った()) return;
  // A printer that takes no commands is passed over silently; no error is thrown.
  if (制御文字可(先.名前())) receipt_device::送信(先.名前(), receipt_device::制御文字(c));
}

bool 制御文字可(const QString& 機器名) {
  const receipt_device::送り先 d = receipt_device::送り先取得(機器名);
  return d.有り() && 生ジョブ可(d);
}

QString 制御文字不可案内(const QString& 機器名) {
  const receipt_device::送り先 d = receipt_device::送り先取得(機器名);
  // Empty has two meanings here, no device or commands accepted, so it does not prove that 制御文字可
  // is true.
  if (!d.有り() || 生ジョブ可(d)) return {};
  return QStringLiteral("レシートプリンター [ %1 ] は 制御コマンドを 受け付けません\r"
                        "開始文字・用紙カット・ドロワーの 信号は 送りません")
      .arg(機器名);
}

生ジョブ判定 生ジョブ判定設定(生ジョブ判定 新) { return std::exchange(判定(), std::move(新)); }
