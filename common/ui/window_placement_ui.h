#pragma once
// Screens keep their place: restore when they load, save when they unload.
#include <QRectF>

class QWidget;

// Twips geometry of a screen: for an MDI child within the main window's
// work area, for any other window on the display.
QRectF 画面矩形(QWidget* w);
void 画面矩形設定(QWidget* w, const QRectF& twips);
bool MDI子画面(QWidget* w);
QWidget* 主画面();  // the window named MDI親, if any

void フォーム位置復元(QWidget* フォーム, double 最小幅, double 最小高さ);
void フォーム位置保存(QWidget* フォーム);
void フォーム位置初期化();
