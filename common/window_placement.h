#pragma once
// Remembered placements of screens in フォーム初期値, and the rules that place
// a screen from its row, from its defaults or on a small display. All
// measures are twips.
#include <QSizeF>
#include <QString>
#include <optional>

struct フォーム位置 {
  double T = 0, L = 0, W = 0, H = 0;
  int16_t 表示状態 = 0;  // 0 normal, 1 minimised, 2 maximised
};

// The frame the rules measure against.
struct 配置条件 {
  bool MDI子 = false;
  double 主T = 0, 主L = 0, 主W = 0, 主H = 0;  // the main window
  QSizeF 画面;                                  // the display
};

namespace window_placement {

inline constexpr double 画面高さ閾値 = 9000;

// The row of the screen (Null columns as 0); none when there is no row.
std::optional<フォーム位置> 読込み(const QString& FormName);
// Writes the row (a new one when missing); maximised writes only the state.
void 保存(const QString& FormName, const フォーム位置& 位置);
void 全削除();

// Where a screen opens: from its row, or its defaults without one.
// Maximised (状態 2) leaves T, L, W, H unused.
フォーム位置 復元位置(const std::optional<フォーム位置>& 行, double 最小幅, double 最小高さ, const 配置条件& 条件);

struct 小画面配置 {
  bool 最大化 = false;
  bool 大きさ変更 = false;
  double T = 0, L = 0, W = 0, H = 0;
};
// A screen that is no MDI child on a display of 9000 twips or less.
小画面配置 小画面位置(const QString& FormName, double W, double H, const QSizeF& 画面);

}  // namespace window_placement
