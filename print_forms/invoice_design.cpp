/*
 * Loads and saves the invoice's frame style, foot comments and addressee position as settings
 * rows, and turns their numbers between stored text, millimetres and twips. Numbers are read
 * through 設定値数値, and the whole ones are rounded. Nothing read is kept between calls; the static
 * data here are just key names. A foot comment is placed first by 下段コメント横位置範囲はみ出し修正, and the left
 * it returns is what 下段文字列幅点検修正 takes to cut the text.
 */
#include "print_forms/invoice_design.h"

#include <cmath>

#include "common/settings.h"
#include "counter/delivery_note.h"
#include "name_block/name_block.h"
#include "platform/format.h"
#include "platform/text.h"

namespace 請求書デザイン {

namespace {

double 数(const QString& t) { return 設定値数値(t); }
int 整数(const QString& t) { return int(std::llround(数(t))); }
QString 一桁(double v) { return vb::Format(v, QStringLiteral("#,##0.0")); }
// Seventeen significant digits let a double be read back as the same value.
QString 文(double v) { return QString::number(v, 'g', 17); }

}  // namespace

int16_t FUN線の太さ数字に変換(const QString& 名前) { return int16_t(自社名欄::FUN線の太さ数字に変換(名前)); }

QString FUN線の太さ文字に変換(int 番号) { return 自社名欄::FUN線の太さ文字に変換(番号); }

float FUN_LINE線太さ調整(出力面 先, double 太さ, double 比率) {
  double w = 太さ * 比率;
  // Width number 3 at ratio 4 gives 12 on paper and 2.4 on a picture; at ratio 1 the picture's 0.6
  // is raised to 1.
  if (先 == 出力面::画面) w *= 0.2;
  return float(w < 1 ? 1 : w);
}

void フォントの有無点検(QString& フォント名) { 納品書::フォントの有無点検(フォント名); }

枠設定 各枠色_書体_太さ_読込み() {
  枠設定 r;
  r.太さ = int16_t(整数(FUN設定値読込み(QStringLiteral("請求書枠太さ比"))));
  r.枠色 = 整数(FUN設定値読込み(QStringLiteral("請求書枠色")));
  r.項目枠内色 = 整数(FUN設定値読込み(QStringLiteral("請求書項目枠内色")));
  r.項目文字色 = 整数(FUN設定値読込み(QStringLiteral("請求書項目文字色")));
  r.項目フォント名 = FUN設定値読込み(QStringLiteral("請求書項目フォント名"));
  フォントの有無点検(r.項目フォント名);
  r.固定文字色 = 整数(FUN設定値読込み(QStringLiteral("請求書固定文字色")));
  return r;
}

void 各枠色_書体_太さ_書き込み(const 枠設定& v) {
  // The number goes through its name and back, so one outside 1 to 6 is stored as 0.
  設定値書込み(QStringLiteral("請求書枠太さ比"), QString::number(FUN線の太さ数字に変換(FUN線の太さ文字に変換(v.太さ))));
  設定値書込み(QStringLiteral("請求書枠色"), QString::number(v.枠色));
  設定値書込み(QStringLiteral("請求書項目枠内色"), QString::number(v.項目枠内色));
  設定値書込み(QStringLiteral("請求書項目文字色"), QString::number(v.項目文字色));
  設定値書込み(QStringLiteral("請求書項目フォント名"), v.項目フォント名);
  設定値書込み(QStringLiteral("請求書固定文字色"), QString::number(v.固定文字色));
}

namespace {

// The settings keys of the three foot comments, made once: every invoice
// reads them.
struct コメントキー {
  QString 文, 位置, 色;
};
const std::array<コメントキー, 3>& コメントキー一覧() {
  static const std::array<コメントキー, 3> 一覧 = [] {
    std::array<コメントキー, 3> r;
    for (size_t i = 0; i < r.size(); ++i) {
      const QString n = QString::number(i + 1);
      r[i] = {QStringLiteral("請求書コメント") + n, QStringLiteral("請求書コメント位置X") + n,
              QStringLiteral("請求書コメント色") + n};
    }
    return r;
  }();
  return 一覧;
}

}  // namespace

コメント設定 請求書下段コメントデーター読込み() {
  コメント設定 r;
  for (size_t i = 0; i < 3; ++i) {
    const コメントキー& k = コメントキー一覧()[i];
    r.文[i] = FUN設定値読込み(k.文);
    r.位置[i] = FUN設定値読込み(k.位置);
    r.色[i] = 整数(FUN設定値読込み(k.色));
  }
  return r;
}

void 請求書下段コメントデーター書込み(const コメント設定& v) {
  for (size_t i = 0; i < 3; ++i) {
    const コメントキー& k = コメントキー一覧()[i];
    設定値書込み(k.文, v.文[i]);
    設定値書込み(k.位置, v.位置[i]);
    設定値書込み(k.色, QString::number(v.色[i]));
  }
}

横位置 下段コメント横位置範囲はみ出し修正(const QString& 位置文字, double 文字幅) {
  double 左 = 数(位置文字) * 一ミリ;
  // A text 9000 wide at "20.0" starts at 1134 and would end at 10134, so it moves left to 885,
  // shown as "15.6".
  if (文字幅 + 左 > コメント域幅) 左 = コメント域幅 - 文字幅;
  // A text wider than the room gives a negative left; it starts at 0 and still has to be cut.
  if (左 < 0) 左 = 0;
  return {左, 一桁(左 / 一ミリ)};
}

QString 下段文字列幅点検修正(const QString& 文, double 左, const std::function<double(const QString&)>& 幅) {
  // A surrogate pair is dropped as a whole, so no half character stays at the end.
  QString t = 文;
  while (!t.isEmpty() && 幅(t) + 左 > コメント域幅) t.chop(t.size() >= 2 && t[t.size() - 1].isLowSurrogate() ? 2 : 1);
  return t;
}

QString 上余白表示(double 客名欄TOP) { return 一桁(客名欄TOP * 3.25); }
QString 左余白表示(double 客名欄LEFT) { return 一桁(客名欄LEFT * 1.62); }
double 余白から箱上(double 上余白) { return 上余白 * 47; }
double 余白から箱左(double 左余白) { return 左余白 * 55.9; }
QString 箱上から余白(double 箱上) { return 一桁(箱上 / 47); }
QString 箱左から余白(double 箱左) { return 一桁(箱左 / 56.7); }
double 箱上から保存値(double 箱上) { return 箱上 / 151.6; }
double 箱左から保存値(double 箱左) { return 箱左 / 90.5; }

void 請求書宛名位置保存(double 箱上, double 箱左) {
  設定値書込み(QStringLiteral("請求書客名欄TOP"), 文(箱上から保存値(箱上)));
  設定値書込み(QStringLiteral("請求書客名欄LEFT"), 文(箱左から保存値(箱左)));
}

}  // namespace 請求書デザイン
