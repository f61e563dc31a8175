/*
 * Declares a QWidget window whose labels and serial port are public members, so other code can
 * reach them directly, while painting and resizing are overridden and 配置 stays private.
 */
#pragma once
// オープニング画面: the first window, shown while the start-up runs.
#include <QLabel>
#include <QSerialPort>
#include <QWidget>

class SplashScreen : public QWidget {
  Q_OBJECT
 public:
  explicit SplashScreen(QWidget* parent = nullptr);
  void オープニング画面作成();
  void コンピューターイメージ読込み();

  QLabel* LblMSG;
  QLabel* Lbl_コピー中MSG;
  QLabel* Image0;
  QLabel* LblQuillex;
  QLabel* Lblシステム起動中;
  QLabel* Lbl総合管理システム;
  QLabel* Lbl総合管理システム2;
  QSerialPort* MSComm1;

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  void 配置();
};
using オープニング画面 = SplashScreen;
