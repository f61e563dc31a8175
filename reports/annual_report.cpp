/*
 * Prints four year-end forms on one canvas, for screen or paper: a cover, a balance sheet, a
 * profit and loss statement and an expense statement. The figures are first copied into 報告用決算データ,
 * where accounts lie in one numbered row and 区分末尾 marks the last account of each group. Credit
 * balances are held as negative numbers and turned positive only when printed. The three
 * statements print their text first while counting lines, then draw the frame from that count, and
 * last call 印刷終了, which ends the document only when printing.
 */
#include "reports/annual_report.h"

#include <QDate>
#include <algorithm>

#include "common/byte_width.h"
#include "common/dates.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "platform/beep.h"
#include "platform/format.h"
#include "platform/printing.h"

using printing::行末;

// Copies accounts 0 to 件数 inclusive. Lists shorter than that are allowed: a missing ID or name
// becomes an empty string and a missing total becomes 0.
void 報告用決算データ::受取り(const QString& 年月, int 件数, const QStringList& ID, const QStringList& 名,
                              const std::vector<double>& 累計, double 期首, double 月末,
                              const std::array<int16_t, 15>& 末尾) {
  科目件数 = 件数;
  // The arrays never get smaller than the registered maximum, and they grow if 件数 exceeds it, so
  // the loop below stays within them.
  const int 最大 = std::max(int(勘定科目最大登録数), 件数);
  累計額配列.assign(size_t(最大 + 1), 0.0);
  科目ID配列 = QStringList(最大 + 2);
  科目名配列 = QStringList(最大 + 2);
  表示年月 = 年月;
  for (int i = 0; i <= 件数; ++i) {
    科目ID配列[i] = ID.value(i);
    科目名配列[i] = 名.value(i);
    累計額配列[size_t(i)] = i < int(累計.size()) ? 累計[size_t(i)] : 0;
  }
  期首棚卸額 = 期首;
  月末棚卸額 = 月末;
  区分末尾 = 末尾;
}

// The period runs from the first day of the business year's first month to the last day of 年月.
// Each lookup yields both ends of one month, and the end not needed goes into 捨て.
void 開始日付_終了日付_算出(const QString& 年月, QString& 開始日付, QString& 終了日付) {
  // The month areas themselves give the period, whatever the closing method.
  QDate 開始, 終了, 捨て;
  月度期間取得(FUN年度開始年月(年月), 開始, 捨て);
  月度期間取得(年月, 捨て, 終了);
  const QString 書式 = QStringLiteral("ggg ee年mm月dd日");
  const QString 西暦 = QStringLiteral("yyyy/MM/dd");
  開始日付 = FUN日付変換(開始.toString(西暦), 書式, 日付エラー文);
  終了日付 = FUN日付変換(終了.toString(西暦), 書式, 日付エラー文);
}

// Centres text by estimate: a byte is taken as half the type size wide, which is 10 twips per
// point. A text of 14 bytes at 24 points counts as 3360 twips, so between 599.4 and 9599.4 it
// starts at 3419.4.
float FUN印字開始位置(float 左端, float 右端, const QString& 文字, float 文字サイズ) {
  const float n = float(FUNバイト長(文字));
  return (左端 + 右端) / 2.0f - (10.0f * 文字サイズ * n) / 2.0f;
}

QString 報告金額文字(double v) {
  // The second format pads on the left so that amounts line up on their last digit: 1234567
  // becomes 1,234,567 with two spaces before it.
  return vb::Format(vb::Format(v, QStringLiteral("###,###,###")), QStringLiteral("@@@@@@@@@@@"));
}

QString 報告大金額文字(double v) {
  return vb::Format(vb::Format(v, QStringLiteral("#,###,###,###")), QStringLiteral("@@@@@@@@@@@@@"));
}

// The first rule lies under the inner amounts, the second under the outer ones, the third is a
// blank row and the fourth spans both columns of the expense statement. 損益ライン引き counts them from
// 1, while the expense statement indexes them from 0.
const QStringList& 報告用決算書描画::罫線文字列() {
  static const QStringList r{
      QString(34, u' ') + QString(19, u'-') + QString(2, u' '),
      QString(56, u' ') + QString(19, u'-') + QString(2, u' '),
      QString(30, u' '),
      QString(6, u' ') + QString(30, u'-') + u' ' + QString(22, u'-'),
  };
  return r;
}

// ---- shared print procedures

void 報告用決算書描画::強調文字設定() {
  // There is one saved size only, so each call must be followed by 強調文字解除 before the next. A size
  // of 10 becomes 13 in between.
  控え文字サイズ_ = 先_.FontSize;
  先_.FontSize = 控え文字サイズ_ * 1.3;
  先_.FontBold = true;
}

void 報告用決算書描画::強調文字解除() {
  先_.FontSize = 控え文字サイズ_;
  先_.FontBold = false;
}

void 報告用決算書描画::印刷終了(const QString& 出力区分) {
  if (出力区分 == u"印刷") 先_.EndDoc();
}

void 報告用決算書描画::列(int n) { 先_.Tab(n); }
void 報告用決算書描画::字(const QString& s) { 先_.Print(s, 行末::継続); }
void 報告用決算書描画::改行() { 先_.Print({}, 行末::改行); }
void 報告用決算書描画::改行(int& 行数) {
  改行();
  行数 += 1;
}

// Leaves 240 twips below the last text. Call it once the text is finished.
void 報告用決算書描画::高さ記録() { 描画高さ_ = 先_.CurrentY + 240; }

報告用決算書描画::升目 報告用決算書描画::升目取得() const {
  // The body font: the frames go by the columns and lines the text went by,
  // on the canvas's own origin. The layouts' 120 and 240 twips are 12 points
  // in a Windows face; their offsets scale with the line.
  const double 行 = 先_.TextHeight();
  // A line of 240 twips gives a ratio of 1; one of 300 gives 1.25, so an offset of 387 becomes
  // 483.75. TextHeight follows the current font, so the heading's larger size must be undone
  // first.
  return {先_.ScaleLeft, 先_.ScaleTop, 先_.Tab幅(), 行, 行 / 240};
}

// ---- cover

void 報告用決算書描画::表紙作成(const QString& 出力区分) {
  int 外幅, 内幅;
  if (画面_) {
    描画倍率_ = 0.6f;
    外幅 = 6;
    内幅 = 3;
  } else {
    描画倍率_ = 1;
    外幅 = 20;
    内幅 = 10;
  }
  const float k = 描画倍率_;
  const float h = 240 * k, w = 120 * k;
  const float 左 = 5 * w - 0.6f * k, 右 = 80 * w - 0.6f * k, 上 = 5 * h - 120 * k, 下 = 65 * h - 120 * k;
  // The box is drawn twice on the same path, wide in black and then half as wide in white, which
  // leaves two thin parallel lines. On paper, 20 and 10 leave 5 of black on each side.
  先_.DrawWidth = 外幅;
  先_.Line(左, 上, 右, 下, 0, printing::線種::箱);
  先_.DrawWidth = 内幅;
  先_.Line(左, 上, 右, 下, 0xFFFFFF, printing::線種::箱);
  高さ記録();
  表紙文字印字(左, 右);
  先_.DrawWidth = 1;
  印刷終了(出力区分);
}

void 報告用決算書描画::表紙文字印字(float 左端, float 右端) {
  QString 開始日付, 終了日付;
  開始日付_終了日付_算出(d_.表示年月, 開始日付, 終了日付);
  const float k = 描画倍率_;
  先_.FontName = QStringLiteral("ＭＳ ゴシック");
  auto 中央 = [&](const QString& s, float y, double サイズ) {
    const double 控え = 先_.FontSize;
    // The size is restored after each line, so the two date lines, which pass the current size,
    // are not affected by the 24 points of the title.
    先_.FontSize = サイズ;
    先_.CurrentX = FUN印字開始位置(左端, 右端, s, float(サイズ));
    先_.CurrentY = y;
    先_.Print(s);
    先_.FontSize = 控え;
  };
  中央(QStringLiteral("決 算 報 告 書"), 4000 * k, 24);
  中央(QStringLiteral("自 ") + 開始日付, 9000 * k, 先_.FontSize);
  中央(QStringLiteral("至 ") + 終了日付, 9500 * k, 先_.FontSize);
  中央(自社名, 13000 * k, 16);
}

// ---- balance sheet

void 報告用決算書描画::貸借対照表出力(const QString& 出力区分) {
  QString 開始日付, 終了日付;
  開始日付_終了日付_算出(d_.表示年月, 開始日付, 終了日付);
  列(30);
  強調文字設定();
  字(QStringLiteral("【 貸借対照表  】"));
  強調文字解除();
  改行();
  改行();
  列(57);
  字(終了日付 + QStringLiteral(" 現在"));
  改行();
  改行();
  列(6);
  字(QStringLiteral("      科目名"));
  列(26);
  字(QStringLiteral("    資    産"));
  列(43);
  字(QStringLiteral("      科目名"));
  列(63);
  字(QStringLiteral("   負債･資本"));
  改行();
  改行();
  int 行数 = 5;

  // One side of the sheet. 状態 goes round in four steps: 0 prints accounts, 1 a dashed line, 2 the
  // group's subtotal, 3 another dashed line. 位置 moves only in step 0.
  struct 欄 {
    int 位置;
    int 状態 = 0;
    double 区分和 = 0;
  };
  const int e13 = d_.末尾(末13), e17 = d_.末尾(末17), e23 = d_.末尾(末23), e32 = d_.末尾(末32);
  // The two sides share the account numbering: assets run from 1 to e17 and the right side goes on
  // from e17 + 1 to e32.
  欄 左{0}, 右{e17};
  double 資産合計 = 0, 負債資本合計 = 0;
  const QString 点線題(16, u'-'), 点線額(11, u'-');

  // Fills one side of the row: 符号 -1 shows credit balances positive.
  auto 欄の行 = [&](欄& c, int 終端, int 中端, const char* 中題, const char* 終題, double 符号, double& 合計,
                   QString& 題, double& 額) {
    if (c.状態 == 0) {
      c.位置 += 1;
      // Past its last account a side prints nothing more and adds nothing, while the other side
      // may still be filling rows.
      if (c.位置 <= 終端) {
        題 = d_.科目名(c.位置);
        const double v = d_.累計(c.位置);
        額 = 符号 * v;
        c.区分和 += v;
        合計 += v;
      }
    } else if (c.状態 == 2) {
      if (c.位置 == 中端) 題 = QString::fromUtf8(中題);
      if (c.位置 == 終端) 題 = QString::fromUtf8(終題);
      額 = 符号 * c.区分和;
    } else {
      題 = 点線題;
      額 = 0;
      // The sum is cleared only after the subtotal row has used it, so that the next group starts
      // from 0. 合計 keeps running over the whole side.
      if (c.状態 == 3) c.区分和 = 0;
    }
  };
  auto 額欄 = [&](const 欄& c, double 額, int 額列, int 点線列) {
    // Zero amounts are left blank.
    if (額 != 0 && (c.状態 == 0 || c.状態 == 2)) {
      列(額列);
      字(報告金額文字(額));
    }
    if (c.状態 == 1 || c.状態 == 3) {
      列(点線列);
      字(点線額);
    }
  };
  // The step changes only while the position rests on the end of a group. With e13 = 5, account 5
  // is followed by a dashed line, the subtotal and a dashed line, and then account 6.
  auto 状態更新 = [](欄& c, int 終端, int 中端) {
    if (c.位置 == 終端 || c.位置 == 中端) c.状態 += 1;
    if (c.状態 == 4) c.状態 = 0;
  };
  // A side counts as done once its last subtotal is printed, when 状態 has become 3. If the other
  // side is done too, the loop stops before the closing dashed line.
  auto 終了 = [](const 欄& c, int 終端) { return c.位置 >= 終端 && (c.状態 == 3 || c.状態 == 0); };

  // Every pass either advances a position or steps a state, so the body
  // ends; the bound only guards figures that contradict themselves.
  for (int 回 = 0; 回 < 4 * (勘定科目最大登録数 + d_.科目件数 + 10); ++回) {
    QString 左題, 右題;
    double 左額 = 0, 右額 = 0;
    欄の行(左, e17, e13, "流動資産の部", "固定資産の部", 1, 資産合計, 左題, 左額);
    欄の行(右, e32, e23, "    負債の部", "    資本の部", -1, 負債資本合計, 右題, 右額);
    列(8);
    字(左題);
    額欄(左, 左額, 29, 30);
    列(45);
    字(右題);
    額欄(右, 右額, 65, 65);
    改行(行数);
    状態更新(左, e17, e13);
    状態更新(右, e32, e23);
    if (終了(左, e17) && 終了(右, e32)) break;
  }

  改行(行数);
  列(6);
  字(QStringLiteral("   資産  合計"));
  列(29);
  字(報告金額文字(資産合計));
  列(43);
  字(QStringLiteral("  負債･資本 合計 "));
  列(65);
  // The right side was summed with its credit signs, so the total is negated here, as its rows
  // were.
  字(報告金額文字(-負債資本合計));
  改行(行数);
  // This line break is not counted: the company name stands below the frame, whose bottom edge
  // comes from 行数.
  改行();
  列(6);
  字(自社名);
  改行();
  高さ記録();
  貸借対照表枠作成(行数);
  印刷終了(出力区分);
}

void 報告用決算書描画::貸借対照表枠作成(int 行数) {
  int 太, 細;
  if (画面_) {
    描画倍率_ = 0.75f;
    太 = 2;
    細 = 1;
  } else {
    描画倍率_ = 1;
    太 = 7;
    細 = 3;
  }
  const 升目 g = 升目取得();
  const double h = g.行, w = g.桁, 下げ = 387 * g.比, x0 = g.左 - 0.6, y0 = g.上;
  const double 左 = x0 + 5 * w, 右 = x0 + 78 * w, 上 = y0 + 2 * h + 下げ, 下 = y0 + 行数 * h + 下げ;
  // Heading and total lines are placed by row number. With 240 twip lines, a ratio of 1 and 行数 40,
  // the total line lies at 38 * 240 + 387 = 9507 and the bottom edge at 9987, measured from y0.
  const double 頭 = y0 + 4 * h + 下げ, 計 = y0 + (行数 - 2) * h + 下げ;
  // The position is saved and put back so that drawing the frame leaves the canvas where the text
  // ended.
  const double 戻りX = 先_.CurrentX, 戻りY = 先_.CurrentY;
  先_.DrawWidth = 太;
  先_.Line(左, 頭, 右, 頭, 0);
  先_.Line(左, 計, 右, 計, 0);
  先_.DrawWidth = 細;
  先_.Line(左, 頭, 右, 頭, 0xFFFFFF);
  先_.Line(左, 計, 右, 計, 0xFFFFFF);
  先_.DrawWidth = 太;
  先_.Line(左, 上, 右, 下, 0, printing::線種::箱);
  先_.DrawWidth = 細;
  // The column lines come after the white pass, so they run unbroken across the double lines.
  for (double x : {x0 + 25 * w, x0 + 42 * w, x0 + 62 * w}) 先_.Line(x, 上, x, 下, 0);
  先_.DrawWidth = 1;
  先_.CurrentX = 戻りX;
  先_.CurrentY = 戻りY;
}

// ---- profit and loss

void 報告用決算書描画::損益計算書_ヘッター(const QString& 年月, int& 行数) {
  QString 開始日付, 終了日付;
  開始日付_終了日付_算出(年月, 開始日付, 終了日付);
  列(30);
  強調文字設定();
  字(QStringLiteral("【  損益計算書  】"));
  改行();
  強調文字解除();
  改行();
  列(39);
  字(開始日付);
  字(QStringLiteral(" ～ "));
  字(終了日付);
  改行();
  改行();
  列(9);
  字(QStringLiteral("科 目 区 分"));
  列(50);
  字(QStringLiteral("金　　　額      "));
  改行();
  改行();
  行数 += 5;
}

// 区分額 starts afresh on each call while 累計額 keeps growing. An empty range, with 先頭 above 末尾, gives
// 0 and leaves 累計額 as it was.
void 報告用決算書描画::中間集計(int 先頭, int 末尾, double& 区分額, double& 累計額) const {
  区分額 = 0;
  for (int i = 先頭; i <= 末尾; ++i) 区分額 += d_.累計(i);
  累計額 += 区分額;
}

void 報告用決算書描画::損益中間サブ集計と出力(int 区分コード, int 先頭, int 末尾, int& 行数) {
  if (先頭 > 末尾) return;
  // These codes mark groups of credit accounts: a balance of -500 is printed as 500. For the other
  // codes the sign stays.
  const bool 貸方 = 区分コード == 1 || 区分コード == 2 || 区分コード == 8 || 区分コード == 10;
  for (int i = 先頭; i <= 末尾; ++i) 損益出力(d_.科目名(i), 貸方 ? -d_.累計(i) : d_.累計(i), 行数, 0);
}

// 様式 4 prints a total, with its title in brackets and its amount in the outer column; other values
// print a plain row. An amount of 0 leaves the column blank, but the row still counts.
void 報告用決算書描画::損益出力(const QString& 文字, double 金額, int& 行数, int 様式) {
  const bool 括弧 = 様式 == 4;
  列(括弧 ? 7 : 12);
  字(括弧 ? QStringLiteral("【 ") + 文字 + QStringLiteral(" 】") : 文字);
  if (金額 != 0) {
    列(括弧 ? 62 : 40);
    字(報告大金額文字(金額));
  }
  改行(行数);
}

void 報告用決算書描画::損益ライン引き(int& 行数, int 罫線) {
  先_.Print(罫線文字列().value(罫線 - 1));
  行数 += 1;
}

void 報告用決算書描画::損益計算書作成(const QString& 出力区分) {
  // R is the running result, S the latest group and C the cost of sales. Since income is negative,
  // a profit is -R. Sales of -1000 and discounts of 50 give R = -950. Purchases of 600 with stock
  // of 200 at the start and 150 at the end give R = -300 and C = 650. A rebate of -20 then gives C
  // = 630 and a gross profit of 320.
  double R = 0, S = 0, C = 0;
  int 印字行数 = 0;
  損益計算書_ヘッター(d_.表示年月, 印字行数);
  // A group begins one after the end of the group before it, so two equal ends give an empty
  // range.
  const auto 区間 = [&](区分 前, 区分 後) { return std::pair<int, int>(d_.末尾(前) + 1, d_.末尾(後)); };
  const auto 和 = [&](区分 前, 区分 後) {
    const auto [a, b] = 区間(前, 後);
    中間集計(a, b, S, R);
  };
  const auto 列挙 = [&](区分 前, 区分 後, int 符号) {
    const auto [a, b] = 区間(前, 後);
    損益中間サブ集計と出力(符号, a, b, 印字行数);
  };
  const auto 平 = [&](const char* t, double v) { 損益出力(QString::fromUtf8(t), v, 印字行数, 0); };
  const auto 括 = [&](const char* t, double v) { 損益出力(QString::fromUtf8(t), v, 印字行数, 4); };
  const auto 罫 = [&](int k) { 損益ライン引き(印字行数, k); };

  // Each call to 和 overwrites S and adds to R, so a group's S has to be printed before the next
  // call, and each group may be summed only once.
  和(末32, 末41);
  列挙(末32, 末41, 1);
  和(末41, 末42);
  平("売上値引き", S);
  罫(1);
  括("売 上 高  ", -R);
  罫(2);
  和(末42, 末52);
  // The stock figures come separately from the account totals, so they are put into both R and C
  // by hand.
  R = R + d_.期首棚卸額 - d_.月末棚卸額;
  C = S + d_.期首棚卸額 - d_.月末棚卸額;
  平("期首棚卸し", d_.期首棚卸額);
  平("総仕入れ  ", S);
  平("期末棚卸し", d_.月末棚卸額);
  罫(3);
  和(末52, 末53);
  C = C + S;
  平("仕入割戻し", -S);
  罫(1);
  括("売上 原価 ", C);
  罫(2);
  括("総 利 益  ", -R);
  罫(3);
  // Only the total is shown here; the expense statement lists the same accounts, from 末53 + 1 to
  // 末57, one by one.
  和(末53, 末57);
  括("販売費及び一般管理費", S);
  罫(2);
  括("営業 利益 ", -R);
  罫(3);
  和(末57, 末61);
  列挙(末57, 末61, 8);
  罫(1);
  括("営業外収益", -S);
  罫(2);
  和(末61, 末71);
  列挙(末61, 末71, 9);
  罫(1);
  括("営業外費用", S);
  罫(2);
  括("経常 利益 ", -R);
  罫(3);
  和(末71, 末81);
  列挙(末71, 末81, 10);
  罫(1);
  括("特別利益  ", -S);
  罫(2);
  和(末81, 末91);
  列挙(末81, 末91, 11);
  罫(1);
  括("特別損失  ", S);
  罫(2);
  括("純  利益  ", -R);

  改行();
  列(6);
  字(自社名);
  改行();
  高さ記録();
  損益計算書枠作成(印字行数);
  印刷終了(出力区分);
}

void 報告用決算書描画::損益計算書枠作成(int 行数) {
  描画倍率_ = 画面_ ? 0.75f : 1.0f;
  const 升目 g = 升目取得();
  const double h = g.行, w = g.桁, 下げ = 387 * g.比, x0 = g.左 - 0.6, y0 = g.上;
  const double 左 = x0 + 5 * w, 右 = x0 + 77 * w, 上 = y0 + 2 * h + 下げ, 下 = y0 + 行数 * h + 下げ;
  const double 戻りX = 先_.CurrentX, 戻りY = 先_.CurrentY;
  先_.DrawWidth = 画面_ ? 1 : 4;
  先_.Line(左, 上, 右, 下, 0, printing::線種::箱);
  先_.Line(左, y0 + 4 * h + 下げ, 右, y0 + 4 * h + 下げ, 0);
  先_.Line(x0 + 33 * w, 上, x0 + 33 * w, 下, 0);
  先_.Line(x0 + 55 * w, y0 + 6 * h, x0 + 55 * w, 下, 0);
  先_.DrawWidth = 1;
  先_.CurrentX = 戻りX;
  先_.CurrentY = 戻りY;
}

// ---- expense statement

void 報告用決算書描画::経費明細書作成(const QString& 出力区分) {
  QString 開始日付, 終了日付;
  開始日付_終了日付_算出(d_.表示年月, 開始日付, 終了日付);
  int 印字行数 = 0;
  列(18);
  強調文字設定();
  字(QStringLiteral("【  経 費  明 細  】"));
  強調文字解除();
  改行();
  改行();
  列(21);
  字(開始日付);
  字(QStringLiteral(" ～ "));
  列(43);
  字(終了日付);
  改行();
  改行();
  列(9);
  字(QStringLiteral("科 目 区 分"));
  列(45);
  字(QStringLiteral("金　　額"));
  改行();
  改行();
  印字行数 += 6;

  double 群計 = 0, 経費計 = 0;
  const int e53 = d_.末尾(末53), e55 = d_.末尾(末55), e56 = d_.末尾(末56), e57 = d_.末尾(末57);
  // One pass covers three groups of expenses, which end at e55, e56 and e57. At each end the
  // subtotal is printed and 群計 goes back to 0, while 経費計 runs on to the grand total.
  for (int i = e53 + 1; i <= e57; ++i) {
    列(12);
    字(d_.科目名(i));
    const double v = d_.累計(i);
    if (v != 0) {
      列(44);
      字(報告大金額文字(v));
      経費計 += v;
    }
    改行(印字行数);
    群計 += v;
    if (i == e55 || i == e56 || i == e57) {
      先_.Print(罫線文字列()[3]);
      印字行数 += 1;
      列(8);
      字(QStringLiteral("【 "));
      if (i == e55) 字(QStringLiteral("人件費 計 "));
      if (i == e56) 字(QStringLiteral("償却費 計 "));
      if (i == e57) 字(QStringLiteral("一般経費 計 "));
      字(QStringLiteral("】"));
      列(44);
      字(報告大金額文字(群計));
      改行(印字行数);
      群計 = 0;
      if (i == e55) {
        // A blank row sets the next group apart; the last group has none of its own.
        先_.Print(罫線文字列()[2]);
        印字行数 += 1;
      }
      if (i == e56) {
        先_.Print(罫線文字列()[2]);
        印字行数 += 1;
      }
    }
  }
  改行(印字行数);
  先_.Print(罫線文字列()[3]);
  印字行数 += 1;
  列(8);
  字(QStringLiteral("【 経 費 合 計 】"));
  列(44);
  字(報告大金額文字(経費計));
  改行(印字行数);
  改行(印字行数);
  列(6);
  字(自社名);
  改行();
  高さ記録();
  経費明細枠作成(印字行数);
  印刷終了(出力区分);
  if (出力区分 == u"印刷") beep::鳴らす();
}

void 報告用決算書描画::経費明細枠作成(int 行数) {
  描画倍率_ = 画面_ ? 0.75f : 1.0f;
  const 升目 g = 升目取得();
  // Moves the horizontal lines up by half a row, so that they run between lines of text. With 240
  // twip lines and 行数 30 the bottom edge lies at 7200 - 120 = 7080 from y0.
  const double h = g.行, w = g.桁, 半 = 120 * g.比, x0 = g.左 - 0.6 * g.比, y0 = g.上;
  const double 左 = x0 + 5 * w, 右 = x0 + 60 * w, 上 = y0 + 4 * h - 半, 下 = y0 + 行数 * h - 半;
  const double 戻りX = 先_.CurrentX, 戻りY = 先_.CurrentY;
  先_.DrawWidth = 画面_ ? 1 : 4;
  先_.Line(左, 上, 右, 下, 0, printing::線種::箱);
  先_.Line(左, y0 + 6 * h - 半, 右, y0 + 6 * h - 半, 0);
  先_.Line(x0 + 37 * w, 上, x0 + 37 * w, 下, 0);
  先_.DrawWidth = 1;
  先_.CurrentX = 戻りX;
  先_.CurrentY = 戻りY;
}
