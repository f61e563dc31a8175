#pragma once
// The invoice design as settings rows: the frame keys, the three foot
// comments and the addressee position, their encodings and defaults, and
// the conversions between what is stored and what the design screen shows.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

#include "name_block/name_block.h"

namespace 請求書デザイン {

struct 設定キー {
  const char* キー;
  const char* 既定値;
};

// Every key the design writes, with the value a book without it gets.
inline constexpr 設定キー 設定キー一覧[] = {
    {"請求書枠太さ比", "3"},         {"請求書枠色", "0"},         {"請求書項目枠内色", "14737632"},
    {"請求書項目文字色", "0"},       {"請求書項目フォント名", "ＭＳ 明朝"}, {"請求書固定文字色", "0"},
    {"請求書コメント1", " "},        {"請求書コメント2", " "},    {"請求書コメント3", " "},
    {"請求書コメント位置X1", "0"},   {"請求書コメント位置X2", "0"}, {"請求書コメント位置X3", "0"},
    {"請求書コメント色1", "0"},      {"請求書コメント色2", "0"},  {"請求書コメント色3", "0"},
    {"請求書客名欄TOP", "4"},        {"請求書客名欄LEFT", "3"},
};

inline constexpr double 一ミリ = 56.7;      // twips
inline constexpr double コメント域幅 = 9885;  // the room of a foot comment, twips

// Width names 1 "細い" to 6 "極太", as the shop name block has them.
int16_t FUN線の太さ数字に変換(const QString& 名前);  // 0 for another text
QString FUN線の太さ文字に変換(int 番号);             // "" outside 1 to 6

enum class 出力面 { 印刷, 画面 };
// The pen width of a line of ratio 比率 for width number 太さ: the product on
// the printer, a fifth of it on a picture; never below 1.
float FUN_LINE線太さ調整(出力面 先, double 太さ, double 比率);

// The name block designer's test of a Japanese font name.
using 自社名欄::FUN日本語フォントチェック;
// Leaves a face that can be drawn, or "ＭＳ 明朝".
void フォントの有無点検(QString& フォント名);

// The six frame keys as read.
struct 枠設定 {
  int16_t 太さ = 3;  // rounded number of 請求書枠太さ比
  int 枠色 = 0, 項目枠内色 = 14737632, 項目文字色 = 0, 固定文字色 = 0;
  QString 項目フォント名 = QStringLiteral("ＭＳ 明朝");
};
枠設定 各枠色_書体_太さ_読込み();
void 各枠色_書体_太さ_書き込み(const 枠設定& 値);

struct コメント設定 {
  std::array<QString, 3> 文, 位置;  // 位置 as stored ("#,##0.0" millimetres)
  std::array<int, 3> 色{};
};
コメント設定 請求書下段コメントデーター読込み();
void 請求書下段コメントデーター書込み(const コメント設定& 値);

// A comment line kept inside the room: its left in twips and the position
// text to show ("#,##0.0" millimetres). 文字幅 is the text's width in twips.
struct 横位置 {
  double 左;
  QString 位置;
};
横位置 下段コメント横位置範囲はみ出し修正(const QString& 位置文字, double 文字幅);
// The text cut from its end until it fits the room from 左.
QString 下段文字列幅点検修正(const QString& 文, double 左, const std::function<double(const QString&)>& 幅);

// The addressee position. Stored → shown margins, shown → box, box → shown
// (dragging), box → stored; as the design has them, not inverses.
QString 上余白表示(double 客名欄TOP);   // × 3.25, "#,##0.0"
QString 左余白表示(double 客名欄LEFT);  // × 1.62
double 余白から箱上(double 上余白);     // × 47
double 余白から箱左(double 左余白);     // × 55.9
QString 箱上から余白(double 箱上);      // ÷ 47
QString 箱左から余白(double 箱左);      // ÷ 56.7
double 箱上から保存値(double 箱上);     // ÷ 151.6
double 箱左から保存値(double 箱左);     // ÷ 90.5
// Writes the two position keys from the box, full double text.
void 請求書宛名位置保存(double 箱上, double 箱左);

}  // namespace 請求書デザイン
