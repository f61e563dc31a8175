#pragma once
// The calculator screen for amounts in yen: opened by an entry screen beside
// an amount box through FUN計算値, or from the menu as a desk calculator.
// Its keys go to the engine of common/calculator.h.
#include <QDialog>
#include <QPoint>

#include "common/calculator.h"

class QLabel;
class QLineEdit;
class QPushButton;

class CalculatorScreen : public QDialog {
  Q_OBJECT
 public:
  // Opens modally with the top-left corner at 左, 上 (screen twips; callers
  // pass the box's lower left corner), starting from the number in 入力欄.
  // Returns the result on OK, the start value on any other close or when
  // the last evaluation failed on a division. The box is not changed.
  static double FUN計算値(QLineEdit* 入力欄, double 左, double 上, QString& 日付);
  // The desk calculator of the menu: modal at 位置 (screen pixels), Enter as
  // "=", the working date for the tax keys; nothing is returned.
  static void 単独表示(const QPoint& 位置);

  explicit CalculatorScreen(QWidget* 親 = nullptr);

  // The opener's part of FUN計算値 without showing the screen.
  void 関数準備(QLineEdit* 入力欄, double 左, double 上, const QString& 日付);
  double 戻り値() const { return 計算_.戻り値(); }
  const 電卓計算& 計算() const { return 計算_; }

  void 式表示(const QString& 文字);
  static int FUN水平位置設定(int n);
  static int FUN垂直位置設定(int n);

  QLabel* Label1;
  QPushButton* Com数[10];
  QPushButton* Comコンマ;
  QPushButton* Comイコール;
  QPushButton* Comプラス;
  QPushButton* Comマイナス;
  QPushButton* Com掛ける;
  QPushButton* Com割る;
  QPushButton* ComOK;
  QPushButton* Comキャンセル;
  QPushButton* ComBACK;
  QPushButton* Com全クリア;
  QPushButton* Com税抜き;
  QPushButton* Com税込み;
  QLabel* Label2;
  QLineEdit* Text2;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 public slots:
  void reject() override;

 private:
  bool キー(int key, const QString& text);
  void 実行(void (電卓計算::*操作)());
  void 画面内へ();
  void 計算不可表示(const QString& 文);

  電卓計算 計算_;
};
using 電卓 = CalculatorScreen;
