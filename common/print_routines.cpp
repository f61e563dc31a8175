/*
 * Fits text to a width counted in bytes, by shrinking the font or breaking the line. The routines
 * work through the canvas's current position and font size, so the order in which these are set
 * and put back matters.
 */
#include "common/print_routines.h"

#include "common/byte_width.h"

void 枠内印字(const QString& 文字列, double X, double /*Y*/, int16_t& 分割区分, int16_t& 分割バイト幅,
              int16_t 縮小バイト幅, printing::キャンバス& 印字先) {
  const int 長さ = FUNバイト長(文字列);
  // The split is tested first and wins over shrinking: with widths 40 and 30, 45 bytes are split
  // and 35 are shrunk.
  if (長さ > 分割バイト幅) {
    const double 元サイズ = 印字先.FontSize;
    const double 元Y = 印字先.CurrentY;
    QString 前半, 後半;
    バイト幅分割(文字列, 分割バイト幅, 前半, 後半);
    印字先.FontSize = 元サイズ * 0.8;
    印字先.CurrentX = X;
    印字先.Print(前半);
    印字先.CurrentX = X;
    印字先.Print(後半);
    印字先.FontSize = 元サイズ;
    // Two line feeds have moved the position down; the caller goes on from the original row.
    印字先.CurrentY = 元Y;
    分割区分 = 2;
  } else if (長さ > 縮小バイト幅) {
    const double 元サイズ = 印字先.FontSize;
    const double 元Y = 印字先.CurrentY;
    印字先.FontSize = 元サイズ * 0.8;
    印字先.CurrentX = X;
    印字先.Print(文字列, printing::行末::継続);
    印字先.FontSize = 元サイズ;
    印字先.CurrentY = 元Y;
    分割区分 = 0;
  } else {
    印字先.CurrentX = X;
    印字先.Print(文字列, printing::行末::継続);
  }
}

void 二行印字(const QString& 文字列, double X, double Y, int16_t& バイト幅, printing::キャンバス& 印字先) {
  QString 前半, 後半;
  バイト幅分割(文字列, バイト幅, 前半, 後半);
  印字先.CurrentY = Y;
  印字先.CurrentX = X;
  印字先.Print(前半);
  印字先.CurrentX = X;
  印字先.Print(後半);
}

bool 折返し印字(const QString& 文字列, int16_t バイト幅, printing::キャンバス& 印字先, printing::行末 末) {
  if (FUNバイト長(文字列) <= バイト幅) {
    印字先.Print(文字列, 末);
    return false;
  }
  const double y = 印字先.CurrentY;
  // 二行印字 changes the width it is given, so it gets a copy.
  int16_t 幅 = バイト幅;
  二行印字(文字列, 印字先.CurrentX, y, 幅, 印字先);
  印字先.CurrentY = y;
  return true;
}

void 印字位置設定(printing::キャンバス& 印字先, int16_t X, int16_t Y) {
  印字先.CurrentX = X;
  印字先.CurrentY = Y;
}
