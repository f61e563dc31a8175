#pragma once
// Small pieces the account screens share: colours.
#include <QColor>
#include <QWidget>

#include "common/ui/input_mode.h"
#include "platform/ui/control_array.h"

namespace 科目画面部品 {

inline void 地色(QWidget* w, const QColor& c) { control_array::色設定(w, QPalette::Base, c); }
inline void 背景(QWidget* w, const QColor& c) { control_array::背景設定(w, c); }
inline int RGB値(const QColor& c) { return int(c.rgb() & 0xFFFFFF); }

}  // namespace 科目画面部品
