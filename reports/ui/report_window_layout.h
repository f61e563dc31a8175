#pragma once
// The layout the statements windows share on a resize: the drawing viewport
// and its scroll bar take the height less 650 twips, the button frame stands
// at the right edge at full height.
#include <QWidget>

#include "platform/screen.h"
#include "platform/ui/control_array.h"

// True when the viewport's height changed, so the scroll range wants redoing.
inline bool 帳票窓配置(QWidget* 窓, QWidget* 描画枠, QWidget* 縦スクロール, QWidget* 操作枠) {
  const double 高 = screen::pixelsToTwipsY(窓->height()), 幅 = screen::pixelsToTwipsX(窓->width());
  const bool 高さ変更 = 高 - 650 > 1;
  if (高さ変更) {
    control_array::高さ設定(描画枠, 高 - 650);
    control_array::高さ設定(縦スクロール, 高 - 650);
  }
  const QRectF p = control_array::配置値(操作枠);
  control_array::配置(操作枠, QRectF(幅 - p.width(), 0, p.width(), 高));
  return 高さ変更;
}
