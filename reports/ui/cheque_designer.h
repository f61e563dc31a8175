#pragma once
// Form小切手デザイン設定: the cheque face at full size with the printed items
// as boxes that are dragged or placed by typed millimetres, the drawer's
// texts, font or picture, a preview, a test print and the save.
#include <QDialog>
#include <QImage>
#include <QPointF>

#include "reports/cheque.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ChequePreview;

// Picture社名: the drawer block, grey behind its text lines or white under
// its picture stretched over the whole block.
class DrawerBlock : public QWidget {
  Q_OBJECT
 public:
  explicit DrawerBlock(QWidget* parent = nullptr);
  QImage 画像;
  bool 画像表示 = false;

 protected:
  void paintEvent(QPaintEvent* e) override;
};

class ChequeDesigner : public QDialog {
  Q_OBJECT
 public:
  explicit ChequeDesigner(QWidget* parent = nullptr);

  static QString FUN小切手社名図形文字読込み(const QString& 設定項目);
  static QString FUN図形文字ファイル名取得(const QString& パス);
  static QString FUN文字列点検(QString& 文字列);
  void 日本語フォント一覧作成();
  void 編集画面作成設定();
  void プレビュー印刷画面作成(const QString& 宛先);
  void 位置初期表示(QWidget* 対象);
  void 位置点検制限(QWidget* 対象, double& X, double& Y);
  void 位置入力確定(bool 縦);
  void 図形大きさ確定(QLineEdit* 箱);
  void 図形文字取込み();
  void プレビュー切替();
  void 印刷テスト();
  void 保存();

  QWidget* 移動対象 = nullptr;
  QPointF 掴み位置;
  QString 取込み前図形パス;
  QImage Image1;

  QLabel* Lbl作業内容;
  QWidget* Picture小切手外枠;
  QWidget* Picture小切手;
  QLabel* Label1;
  QLineEdit* Txt金額;
  QWidget* Picture振出日;
  QLabel* Lbl振出日;
  QLabel* Lbl平成;
  QLabel* Lbl年;
  QLabel* Lbl月;
  QLabel* Lbl日;
  QLineEdit* Txt年;
  QLineEdit* Txt月;
  QLineEdit* Txt日;
  DrawerBlock* Picture社名;
  QLineEdit* Txt住所;
  QLineEdit* Txt会社名;
  QLineEdit* Txt役職;
  QLineEdit* Txt代表社名;
  QLabel* Image2;
  QWidget* Picture2;
  ChequePreview* Picture1;
  QLabel* Lblフォルダ;
  QGroupBox* Frame位置モニター;
  QLabel* Lbl対象物;
  QLineEdit* Txt位置X;
  QLineEdit* Txt位置Y;
  QGroupBox* Frame社名設定枠;
  QRadioButton* Option文字;
  QRadioButton* Option図形文字;
  QComboBox* Combo1;
  QPushButton* Com図形文字取込み;
  QGroupBox* Frame図形文字大きさ;
  QLineEdit* Txtロゴ高さ;
  QLineEdit* Txtロゴ横幅;
  QPushButton* Comプレビュー;
  QPushButton* Com印刷;
  QPushButton* Com保存;
  QPushButton* Comキャンセル;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void done(int r) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  QWidget* 移動項目(QObject* 押された) const;
  QString 項目名(QWidget* 対象) const;
  bool 日付欄(QWidget* w) const { return w == Txt年 || w == Txt月 || w == Txt日; }
  QPointF 絶対位置(QWidget* 対象) const;
  void 画像読込み();
};
using Form小切手デザイン設定 = ChequeDesigner;
