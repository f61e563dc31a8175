/*
 * Toggles Caps Lock according to its current state and copies settings into program-wide
 * variables. The values are assigned one after another, so a throw leaves those already read in
 * place.
 */
#include "common/startup_loads.h"

#include <QCoreApplication>
#include <cmath>
#include <stdexcept>

#include "common/globals.h"
#include "common/settings.h"
#include "platform/event_pump.h"
#include "platform/keyboard.h"

namespace {

// A setting as a 16-bit integer: fractions round half to even.
int16_t 整数16(const QString& 設定項目) {
  const QString 値 = FUN設定値読込み(設定項目);
  bool ok = false;
  const double v = 値.trimmed().toDouble(&ok);
  // A blank setting fails the conversion and throws here; it does not count as 0.
  if (!ok || std::isnan(v))
    throw std::invalid_argument(QStringLiteral("型が一致しません。(%1 = \"%2\")").arg(設定項目, 値).toStdString());
  const double r = std::nearbyint(v);
  // The range is tested after rounding: 32767.4 becomes 32767 and passes, 32767.5 becomes 32768
  // and throws.
  if (!(r >= -32768 && r <= 32767))
    throw std::overflow_error(QStringLiteral("オーバーフローしました。(%1 = \"%2\")").arg(設定項目, 値).toStdString());
  return static_cast<int16_t>(r);
}

}  // namespace

void CapsLock入れる() {
  keyboard::CapsLockキー& キー = keyboard::CapsLock();
  if (キー.状態() == 0) キー.押下解放();
  if (QCoreApplication::instance()) 事象::描画処理();
}

void CapsLock切る() {
  keyboard::CapsLockキー& キー = keyboard::CapsLock();
  if (キー.状態() != 0) キー.押下解放();
}

void 最大数読込み() {
  仕入先最大登録数 = 整数16("仕入先最大数");
  顧客最大登録数 = 整数16("顧客先最大数");
  勘定科目最大登録数 = 整数16("勘定科目最大数");
}

void 分類名読込み() {
  分類1見出し = FUN設定値読込み("分類1");
  分類2見出し = FUN設定値読込み("分類2");
  分類3見出し = FUN設定値読込み("分類3");
}
