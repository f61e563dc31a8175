#pragma once
// The calculator's arithmetic and key logic, without a window. The display
// holds the whole expression as text ("1,234＋56"); every operator key first
// evaluates it, so the calculation runs strictly left to right. The screen
// (common/ui/calculator_screen.h) forwards its keys here and shows 表示.
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

// "#,###": the nearest whole number (halves away from zero) with thousands
// separators, a leading "-" when negative, and 0 written as an empty text.
QString 金額書式(double 値);

// Whether the text reads as a number: blanks around it, a sign, digits with
// thousands separators and one decimal point.
bool 数値か(const QString& 文字列);

class 電卓計算 {
 public:
  // Shows a message on the display for two seconds while window events keep
  // running (set by the screen; the engine alone shows nothing).
  std::function<void(const QString&)> 一時表示;

  // The opener's state: start value and result from 欄テキスト (0 when it is
  // not numeric), the display as "#,###" of it (a text that is not numeric
  // unchanged). 日付 is the tax date; call mode "関数".
  void 関数開始(const QString& 欄テキスト, const QString& 日付);

  void 式表示(const QString& 文字);
  void 数字(int 数);
  void 小数点();
  void 演算子(const QString& 記号);  // "＋", "－", "×", "÷"
  void 後退();
  void 全クリア();
  void イコール();
  void 税込み();
  void 税抜き();
  void OK();
  void キャンセル();
  // Enter: OK in call mode "関数", "=" otherwise.
  void 改行();

  // Splits 式 into two numbers and an operator; 式 becomes the cleaned text.
  // エラー is set when it cannot be split.
  static void 記号と数字の取得_点検(QString& 式, double& 数値1, double& 数値2, QString& 記号, bool& エラー);
  // One operation; a division by zero beeps, shows "計算不可", sets the
  // failure mark and gives the start value.
  double FUN計算(double 数値1, double 数値2, const QString& 記号);

  // What FUN計算値 returns once the screen has closed.
  double 戻り値() const { return 失敗 ? 開始値 : 結果; }

  QString 表示;
  double 開始値 = 0;
  double 結果 = 0;
  QString 呼出しモード;
  QString 税日付;
  bool 失敗 = false;

 private:
  static bool 演算記号か(QChar c);
};

// Where a window (frame in twips) stands once moved back onto a display of
// 画面 twips: a top above 0 becomes 700, a bottom past the display puts the
// top 700 above it, a left edge left of 0 becomes 0, a right edge past the
// display puts the left 200 short of it.
QRect 電卓画面内位置(const QRect& 枠, const QSize& 画面);

// The top at which the calculator opens under a box whose lower left corner
// is at 上: above the box instead when it would pass the display's bottom.
double 電卓上位置(double 上, double 欄高さ, double 電卓高さ, double 画面高さ);
