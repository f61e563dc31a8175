#pragma once
// One in-store label drawn from a layout, on the editor's preview or on the
// printer, and the empty places of a preview page. Layout values are
// millimetres; 位置倍率 turns them into twips.
#include <QString>

#include "stock/label_layouts.h"

namespace printing {
class キャンバス;
}

// What one label shows, as the work list holds it.
struct ラベル表示値 {
  QString バーコード;
  QString 品名;
  double 価格 = 0;  // with tax
  QString 容量;
  QString 摘要1, 摘要2, 摘要3;
  int 管理 = 1;
};

// The drawing's scales and the editor's selection.
struct ラベル描画状態 {
  bool 印刷 = false;  // the printer: labels lie 282 twips up and left
  double 位置倍率 = 56.7;
  float 表示倍率 = 1;
  bool 変更モード = false;  // the mode label reads "変更"
  QString 選択開始, 選択終了;
};

// The sign before a price. The layouts' fonts showed the backslash as the
// yen sign; the IPA faces draw a backslash, so the yen sign itself.
inline const QString 価格記号 = QStringLiteral("\u00A5");

// Draws one label at (x, y) mm, w × h mm; 枠有 draws its frame. On the
// printer x and y are moved 282 twips up and left in place.
void バーコードラベル一片分表示(printing::キャンバス& 先, const ラベル表示値& v, const ラベル配置値& 配置, double& x,
                          double& y, double w, double h, bool 枠有, const ラベル描画状態& 状態);
// The empty places of a preview page after 列 labels of row 段 (both from
// 0): the rest of that row and every row below.
void 残り空白枠表示(printing::キャンバス& 先, int 列, int 段, const ラベル配置値& 配置, double 位置倍率);
// One empty place, x, y, w, h in mm.
void 枠のみ表示(printing::キャンバス& 先, double x, double y, double w, double h, double 位置倍率);
