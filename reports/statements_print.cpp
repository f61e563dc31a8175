#include "reports/statements_print.h"

#include <QFontMetricsF>
#include <algorithm>

#include "common/dates.h"
#include "common/eras.h"
#include "platform/format.h"
#include "platform/printing.h"

using printing::行末;

void 決算書描画::準備() {
  列幅_ = QFontMetricsF(先_.書式().フォント()).averageCharWidth();
  if (列幅_ <= 0) 列幅_ = 印刷_ ? 120 : 106;
}

void 決算書描画::位置(double x, double y) {
  先_.CurrentX = x;
  先_.CurrentY = y;
  位置直後_ = true;
}

// A tab to a column just left of a position set a moment ago stays where
// the position was set (rows set x one unit past their text column); one
// far to the left, or after text, goes to the next line as the printer
// object's tab does. Columns count from x = 0, where the rows' positions
// count from: the main printer's ScaleLeft of -1000 moves the whole
// statement right, not its tabbed columns left of its positioned ones.
void 決算書描画::列へ(int 列) {
  const double 字幅 = QFontMetricsF(先_.書式().フォント()).averageCharWidth();
  const double x = (std::max(列, 1) - 1) * 字幅;
  if (位置直後_ && x < 先_.CurrentX && 先_.CurrentX - x <= 3 * 字幅) return;
  if (x < 先_.CurrentX) 先_.CurrentY += 先_.TextHeight();
  先_.CurrentX = x;
}

void 決算書描画::文字(const QString& s, bool 改行) {
  先_.Print(s, 改行 ? 行末::改行 : 行末::継続);
  位置直後_ = false;
}

void 決算書描画::名前(int 番号, const QString& 見出し) {
  if (!印刷_ && 名札 && 名札(番号, 見出し, 先_.CurrentX, 先_.CurrentY)) return;
  文字(見出し);
}

void 決算書描画::題の期間(double 題高) {
  先_.CurrentY = 題高 - 先_.TextHeight();
  文字(期間文字(), true);
}

void 決算書描画::強調文字設定() {
  保存サイズ_ = 先_.FontSize;
  先_.FontSize = 保存サイズ_ * 1.3;
  先_.FontBold = true;
}

void 決算書描画::強調文字解除() {
  先_.FontSize = 保存サイズ_;
  先_.FontBold = false;
}

void 決算書描画::印刷終了() {
  if (印刷_) 先_.EndDoc();
}

QString 決算書描画::金額(double v) const {
  return vb::Format(vb::Format(v, QStringLiteral("###,###,###")), QStringLiteral("@@@@@@@@@@@"));
}

QString 決算書描画::大金額(double v) const {
  return vb::Format(vb::Format(v, QStringLiteral("#,###,###,###")), QStringLiteral("@@@@@@@@@@@@@"));
}

QString 決算書描画::期間文字() const {
  QString e;
  const auto 月 = [&](const QString& m) {
    return FUN日付変換(FUN年月和暦表示(m), QStringLiteral("gggee年mm月"), e);
  };
  return 月(d_.開始年月) + QStringLiteral(" / ") + 月(d_.表示年月);
}

// ---- balance sheet

void 決算書描画::貸借対照表出力() {
  準備();
  double 資産合計 = 0, 負債資本合計 = 0;
  const double 列 = 列幅();
  double 行 = 0;
  // header: the frame's top runs between the title and the column heads
  位置(27 * 列, 行 * 行高);
  強調文字設定();
  const double 題高 = 先_.TextHeight();
  文字(QStringLiteral("【 貸借対照表  】"));
  強調文字解除();
  位置(51 * 列, 0);
  題の期間(題高);
  行 += 2;
  位置(6 * 列, 行 * 行高);
  文字(QStringLiteral("      科目名"));
  列へ(26);
  文字(QStringLiteral("    資    産"));
  列へ(43);
  文字(QStringLiteral("      科目名"));
  列へ(63);
  文字(QStringLiteral("   負債･資本"), true);
  行 += 1;

  auto 科目 = [&](int i, double x) {
    位置(x, 行 * 行高);
    名前(i, d_.科目名配列.value(i));
  };
  auto 罫 = [&](double x, int 額列) {
    位置(x, 行 * 行高);
    文字(QStringLiteral("----------------"));
    列へ(額列);
    文字(QStringLiteral("------------"), true);
  };
  auto 小計行 = [&](double x, const QString& 題, int 額列, double v) {
    位置(x, 行 * 行高);
    文字(題);
    列へ(額列);
    文字(金額(v), true);
  };

  // assets
  double 小計 = 0;
  for (int i = 1; i <= d_.末尾(末17); ++i) {
    行 += 1;
    科目(i, 7 * 列);
    先_.CurrentY = 行 * 行高;
    列へ(29);
    文字(金額(d_.累計(i)), true);
    小計 += d_.累計(i);
    資産合計 += d_.累計(i);
    if (i == d_.末尾(末13)) {
      行 += 1;
      罫(7 * 列, 29);
      行 += 1;
      小計行(7 * 列, QStringLiteral("流動資産の部"), 29, 小計);
      行 += 1;
      罫(7 * 列, 29);
      小計 = 0;
    }
  }
  行 += 1;
  罫(7 * 列, 29);
  行 += 1;
  小計行(7 * 列, QStringLiteral("固定資産の部"), 29, 小計);
  const double 行A = 行;

  // liabilities and capital
  小計 = 0;
  行 = 3;
  for (int i = d_.末尾(末17) + 1; i <= d_.末尾(末32); ++i) {
    行 += 1;
    科目(i, 45 * 列);
    先_.CurrentY = 行 * 行高;
    列へ(65);
    文字(金額(-d_.累計(i)), true);
    小計 += -d_.累計(i);
    負債資本合計 += -d_.累計(i);
    if (i == d_.末尾(末23)) {
      行 += 1;
      罫(45 * 列, 65);
      行 += 1;
      小計行(45 * 列, QStringLiteral("    負債の部"), 65, 小計);
      行 += 1;
      罫(45 * 列, 65);
      小計 = 0;
    }
  }
  行 += 1;
  罫(45 * 列, 65);
  行 += 1;
  小計行(45 * 列, QStringLiteral("    資本の部"), 65, 小計);
  行 = std::max(行A, 行);

  // footer: the totals two rows below the longer side, the frame's rule
  // between them
  行 += 1;
  位置(0, (行 + 1) * 行高);
  列へ(6);
  文字(QStringLiteral("  資産  合計"));
  列へ(29);
  文字(金額(資産合計));
  列へ(43);
  文字(QStringLiteral("  負債･資本 合計 "));
  列へ(65);
  文字(金額(負債資本合計), true);
  行 += 3;
  位置(38 * 列, 行 * 行高);
  if (印刷日) {
    列へ(61);
    文字(日付時刻, true);
  }

  // frame
  const double R = 行;
  先_.DrawWidth = 印刷_ ? 4 : 1;
  const double 左 = 5 * 列 - 0.6, 右 = 78 * 列 - 0.6, 上 = 2 * 行高 - 120, 下 = R * 行高 - 120;
  const double 戻りY = 先_.CurrentY;
  先_.Line(左, 上, 右, 下, 0, printing::線種::箱);
  先_.Line(左, 4 * 行高 - 120, 右, 4 * 行高 - 120, 0);
  先_.Line(左, (R - 2) * 行高 - 120, 右, (R - 2) * 行高 - 120, 0);
  for (double x : {25.0, 42.0, 62.0}) 先_.Line(x * 列 - 0.6, 上, x * 列 - 0.6, 下, 0);
  先_.DrawWidth = 1;
  高さ_ = std::max(戻りY, 下) + 2 * 行高;
  印刷終了();
}

// ---- profit and loss

void 決算書描画::損益出力(const QString& 文字列, double 本月額, double 累計額, int& 行) {
  位置(8 * 列幅(), 行 * 行高);
  列へ(8);
  名前(行, 文字列);
  if (本月額 != 0) {
    列へ(29);
    文字(大金額(本月額));
    列へ(42);
    文字(FUN構成比文字(本月額, d_.本月構成比基準));
  }
  if (累計額 != 0) {
    列へ(55);
    文字(大金額(累計額));
    列へ(68);
    文字(FUN構成比文字(累計額, d_.累計構成比基準));
  }
  文字({}, true);
  行 += 1;
}

// A rule takes a row of its own: its dashes run midway between the rows
// above and below it.
void 決算書描画::損益ライン引き(int& 行, 罫線 k) {
  位置(0, 行 * 行高);
  文字(d_.罫線文字列.value(k), true);
  行 += 1;
}

void 決算書描画::中間集計(int 先頭, int 末尾, double& 区分本月, double& 区分累計, double& 累計本月,
                          double& 累計累計) const {
  区分本月 = 0;
  区分累計 = 0;
  for (int i = 先頭; i <= 末尾; ++i) {
    区分本月 += d_.本月(i);
    区分累計 += d_.累計(i);
  }
  累計本月 += 区分本月;
  累計累計 += 区分累計;
}

void 決算書描画::損益中間サブ集計と出力(int 区分コード, int 先頭, int 末尾, int& 行) {
  if (先頭 > 末尾) return;
  const bool 貸方 = 区分コード == 1 || 区分コード == 2 || 区分コード == 8 || 区分コード == 10;
  for (int i = 先頭; i <= 末尾; ++i) {
    const double m = d_.本月(i), p = d_.累計(i);
    損益出力(d_.科目名配列.value(i), 貸方 ? -m : m, 貸方 ? -p : p, 行);
  }
  損益ライン引き(行, 下線);
}

// The frame down to half a row above row 行: its lines lie midway between
// rows, the top between the title and the column heads, the line under the
// heads between them and the first row.
void 決算書描画::損益計算書枠作成(double 行) {
  const double 列 = 列幅(), h = 0.6 * 列, 半 = 0.5 * 行高;
  先_.DrawWidth = 印刷_ ? 4 : 1;
  const double 左 = 5 * 列 - h, 右 = 77 * 列 - h, 上 = 2 * 行高 - 半, 下 = 行 * 行高 - 半;
  先_.Line(左, 上, 右, 下, 0, printing::線種::箱);
  先_.Line(左, 4 * 行高 - 半, 右, 4 * 行高 - 半, 0);
  先_.Line(25 * 列 - h, 上, 25 * 列 - h, 下, 0);
  先_.Line(51 * 列 - h, 上, 51 * 列 - h, 下, 0);
  先_.DrawWidth = 1;
}

// The date stamp on row 行, just below the frame; the drawn height follows.
void 決算書描画::印刷日印字(double 行) {
  位置(59 * 列幅(), 行 * 行高);
  if (印刷日) {
    列へ(59);
    文字(日付時刻, true);
  }
  高さ_ = std::max(先_.CurrentY, 行 * 行高) + 1.5 * 行高;
}

void 決算書描画::損益計算書作成() {
  準備();
  const double 列 = 列幅();
  int 行 = 0;
  double RM = 0, RP = 0, SM = 0, SP = 0;
  // header
  位置(24 * 列, 行 * 行高);
  列へ(23);
  強調文字設定();
  const double 題高 = 先_.TextHeight();
  文字(QStringLiteral("【  損益計算書  】"));
  強調文字解除();
  列へ(51);
  題の期間(題高);
  位置(8 * 列, 2 * 行高);
  列へ(8);
  文字(QStringLiteral("科 目 区 分"));
  列へ(29);
  文字(QStringLiteral("     本    月      ％"));
  列へ(55);
  文字(QStringLiteral("   当期 累計       ％"), true);
  行 += 4;

  auto 和 = [&](区分 k) { 中間集計(d_.先頭(k), d_.末尾(k), SM, SP, RM, RP); };
  auto 列挙 = [&](区分 k, int code) { 損益中間サブ集計と出力(code, d_.先頭(k), d_.末尾(k), 行); };
  auto 出 = [&](const char* t, double m, double p) { 損益出力(QString::fromUtf8(t), m, p, 行); };

  和(末41);
  列挙(末41, 1);
  出("総 売 上  ", -RM, -RP);
  和(末42);
  出("売上値引き", SM, SP);
  出("純売上高  ", -RM, -RP);
  損益ライン引き(行, 星罫線);
  和(末52);
  RM = RM + d_.前月末棚卸額 - d_.月末棚卸額;
  RP = RP + d_.期首棚卸額 - d_.月末棚卸額;
  double CM = SM + d_.前月末棚卸額 - d_.月末棚卸額, CP = SP + d_.期首棚卸額 - d_.月末棚卸額;
  出("期首棚卸し", d_.前月末棚卸額, d_.期首棚卸額);
  出("総仕入れ  ", SM, SP);
  出("期末棚卸し", d_.月末棚卸額, d_.月末棚卸額);
  損益ライン引き(行, 下線);
  出("仕切値原価", CM, CP);
  損益ライン引き(行, 空罫線);
  出("売買差益  ", -RM, -RP);
  損益ライン引き(行, 井罫線);
  和(末53);
  CM += SM;
  CP += SP;
  出("仕入割戻", -SM, -SP);
  出("売上 原価 ", CM, CP);
  損益ライン引き(行, 星罫線);
  出("総 利 益  ", -RM, -RP);
  損益ライン引き(行, 井罫線);
  和(末55);
  double EM = SM, EP = SP;
  出("人  件  費", SM, SP);
  和(末56);
  EM += SM;
  EP += SP;
  出("償  却  費", SM, SP);
  和(末57);
  EM += SM;
  EP += SP;
  出("一般経費  ", SM, SP);
  損益ライン引き(行, 下線);
  出("経費 合計 ", EM, EP);
  損益ライン引き(行, 星罫線);
  出("営業 利益 ", -RM, -RP);
  損益ライン引き(行, 井罫線);
  和(末61);
  列挙(末61, 8);
  出("営業外収益", -SM, -SP);
  損益ライン引き(行, 星罫線);
  和(末71);
  列挙(末71, 9);
  出("営業外費用", SM, SP);
  損益ライン引き(行, 星罫線);
  出("経常 利益 ", -RM, -RP);
  損益ライン引き(行, 井罫線);
  和(末81);
  列挙(末81, 10);
  出("特別利益  ", -SM, -SP);
  損益ライン引き(行, 星罫線);
  和(末91);
  列挙(末91, 11);
  出("特別損失  ", SM, SP);
  損益ライン引き(行, 星罫線);
  出("純  利益  ", -RM, -RP);

  行 += 1;
  損益計算書枠作成(行);
  印刷日印字(行);
  印刷終了();
}

// ---- expense statement

void 決算書描画::経費明細書作成() {
  準備();
  const double 列 = 列幅();
  int y = 0;
  位置(23 * 列, 0);
  列へ(23);
  強調文字設定();
  const double 題高 = 先_.TextHeight();
  文字(QStringLiteral("【  経 費  明 細  】"));
  強調文字解除();
  列へ(51);
  題の期間(題高);
  y = 2;
  位置(8 * 列, y * 行高);
  列へ(8);
  文字(QStringLiteral("科 目 区 分"));
  列へ(29);
  文字(QStringLiteral("     本    月      ％"));
  列へ(55);
  文字(QStringLiteral("   当期 累計      ％"), true);
  double 群本月 = 0, 群累計 = 0, 総本月 = 0, 総累計 = 0;
  y = 3;
  auto 額欄 = [&](double m, double p, bool 常に) {
    if (常に || m != 0) {
      列へ(29);
      文字(大金額(m));
      列へ(42);
      文字(FUN構成比文字(m, d_.本月構成比基準));
    }
    if (常に || p != 0) {
      列へ(54);
      文字(大金額(p));
      列へ(67);
      文字(FUN構成比文字(p, d_.累計構成比基準));
    }
    文字({}, true);
  };
  // Each rule has a row of its own: after a group's last account the rule,
  // the subtotal, then (but after the last group) the underline, and the
  // next group below it.
  for (int i = d_.末尾(末53) + 1; i <= d_.末尾(末57); ++i) {
    y += 1;
    位置(8 * 列, y * 行高);
    列へ(8);
    名前(i, d_.科目名配列.value(i));
    額欄(d_.本月(i), d_.累計(i), false);
    群本月 += d_.本月(i);
    群累計 += d_.累計(i);
    総本月 += d_.本月(i);
    総累計 += d_.累計(i);
    const bool e55 = i == d_.末尾(末55), e56 = i == d_.末尾(末56), e57 = i == d_.末尾(末57);
    if (e55 || e56 || e57) {
      y += 1;
      位置(0, y * 行高);
      文字(d_.罫線文字列.value(三列罫線), true);
      y += 1;
      位置(0, y * 行高);
      列へ(9);
      // a class without accounts joins its label to the group before it
      if (e55) 文字(QStringLiteral("人件費計 "));
      if (e56) 文字(QStringLiteral("償却費計 "));
      if (e57) 文字(QStringLiteral("一般経費 合計 "));
      額欄(群本月, 群累計, true);
      群本月 = 0;
      群累計 = 0;
      if (e57) break;
      y += 1;
      位置(0, y * 行高);
      文字(d_.罫線文字列.value(下線), true);
    }
  }
  y += 1;
  位置(0, y * 行高);
  文字(d_.罫線文字列.value(全罫線), true);
  y += 1;
  位置(6 * 列, y * 行高);
  列へ(6);
  文字(QStringLiteral("      合計"));
  額欄(総本月, 総累計, true);
  y += 2;
  損益計算書枠作成(y);
  印刷日印字(y);
  印刷終了();
}
