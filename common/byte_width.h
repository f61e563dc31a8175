#pragma once
// Widths of printed fields and fixed columns in bytes of code page 932
// (half-width 1, full-width 2), and the text form of quantities.
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <utility>

// Byte length in CP932; a character CP932 cannot hold counts 1.
int FUNバイト長(const QString& 文字列);

// Texts set at character columns (1-based) of a fixed-pitch strip: a
// full-width character takes two columns, as it does on the screen.
QString 桁揃え(std::initializer_list<std::pair<int, QString>> 欄);

// Splits the text near a width of バイト幅 bytes without cutting a two-byte
// character. バイト幅 comes back one less (w); when the text is longer than
// w, 前半 ends at the first character that brings it to w bytes or more, so
// it holds w or w + 1 bytes. Throws std::overflow_error when バイト幅 cannot
// be lessened, leaving every argument as it was.
void バイト幅分割(const QString& 文字列, int16_t& バイト幅, QString& 前半, QString& 後半);

// A quantity as plain decimal text, rounded to three decimals half to even
// on the stored double, without trailing zeros ("2.5", "3", "-0.125").
// Zero gives "0" from FUN数量文字 and the empty text from FUN数量文字2.
QString FUN数量文字(double 数量);
QString FUN数量文字2(double 数量);
