#pragma once
// Small pieces the account screens share: input-method switching, colours.
#include <QColor>
#include <QWidget>

#include "common/ui/input_mode.h"
#include "platform/ui/control_array.h"

namespace 科目画面部品 {

// "Off" takes no input method (codes); "on" leaves it open (names). The
// kana boxes take 入力モード::半角カナ.
inline void 入力方式設定(QWidget* w, bool 有効) { 入力モード設定(w, 有効); }
inline void 入力方式設定(QWidget* w, 入力モード m) { 入力モード設定(w, m); }

inline void 地色(QWidget* w, const QColor& c) { control_array::色設定(w, QPalette::Base, c); }
inline void 背景(QWidget* w, const QColor& c) { control_array::背景設定(w, c); }
inline int RGB値(const QColor& c) { return int(c.rgb() & 0xFFFFFF); }

}  // namespace 科目画面部品
