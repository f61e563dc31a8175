#pragma once
// 設定_自社名欄デザイン: the designer of the shop name block. The preview
// shows the block at full size; the lower panel edits, one mode at a time,
// the ten text lines, the frame colours and width, or the five logos.
// Nothing is written before a confirmed save, which writes the frame keys,
// the ten lines and the logo rows in one transaction and closes.
#include <QDialog>
#include <QImage>
#include <QPointF>
#include <QVariant>
#include <array>

#include "name_block/name_block.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class ColourSwatch;
class PreviewArea;
class LineBox;
class LogoBox;
class LogoThumbnail;

class NameBlockDesigner : public QDialog {
  Q_OBJECT
 public:
  explicit NameBlockDesigner(QWidget* parent = nullptr);
  ~NameBlockDesigner() override;

  static int FUN線の太さ数字に変換(const QString& 名前) { return 自社名欄::FUN線の太さ数字に変換(名前); }
  static QString FUN線の太さ文字に変換(int 番号) { return 自社名欄::FUN線の太さ文字に変換(番号); }
  // The chosen file's full path, or the integer -1 on cancel.
  static QVariant FUNファイル取得設定();
  static QString FUNイラスト文字ファイル名取得(const QString& パス) {
    return 自社名欄::FUNイラスト文字ファイル名取得(パス);
  }
  void フォントの有無点検(QString& 名前);

  void 各枠色_書体_太さ_読込み();
  void 各枠色_書体_太さ_書き込み();
  void 社名保存実行();
  void 社名枠描画();
  void モニター表示();
  double 横位置補正(QWidget* 箱);
  double 縦位置補正(QWidget* 箱);
  void ロゴ読込み();
  // Copies new pictures into ZUG and rewrites the rows of the slots with a
  // picture; the caller holds the transaction.
  void ロゴ保存実行();
  void ロゴサムネール表示(int i);
  // The save button's work after its question: everything in one transaction.
  void 保存処理();

  // Handlers the events run; public so callers and tests reach them by name.
  void 社名位置確定(int i, bool 縦);
  bool サイズ確定(int i, bool Enterで);
  void ロゴ位置確定(int i, bool 縦);
  void ロゴサイズ確定(int i, bool 縦);
  void ロゴ取込み();
  void 社名編集選択();
  void 枠カラー編集選択();
  void ロゴ編集選択();
  void ロゴタブ選択(int i);

  // The preview.
  PreviewArea* Picture1;
  QWidget* Picture自社名欄;
  std::array<LineBox*, 自社名欄::行数> Picture社名{};
  std::array<LogoBox*, 自社名欄::ロゴ数> Pictureロゴ{};
  std::array<QImage, 自社名欄::ロゴ数> Image1{};

  // The lower panel.
  QWidget* Picture2;
  QRadioButton* Option社名編集;
  QRadioButton* Option枠カラー編集;
  QRadioButton* Optionロゴ編集;
  QFrame* Frame社名;
  QFrame* Frameカラー設定;
  QFrame* Frameロゴ;
  std::array<QCheckBox*, 自社名欄::行数> Check表示有無{};
  std::array<QLineEdit*, 自社名欄::行数> Txt社名{};
  std::array<QLineEdit*, 自社名欄::行数> Txt_社名X{};
  std::array<QLineEdit*, 自社名欄::行数> Txt_社名Y{};
  std::array<QComboBox*, 自社名欄::行数> Comboサイズ{};
  std::array<QComboBox*, 自社名欄::行数> Comboフォント{};
  std::array<ColourSwatch*, 自社名欄::行数> Pict社名カラー{};
  ColourSwatch* Picture社名枠;
  ColourSwatch* Picture社名枠内;
  QComboBox* Combo1;
  QPushButton* Comカラー標準;
  QPushButton* Comモノクロ標準;
  std::array<QRadioButton*, 自社名欄::ロゴ数> Optionロゴタブ{};
  std::array<QFrame*, 自社名欄::ロゴ数> Frameロゴ設定枠{};
  std::array<LogoThumbnail*, 自社名欄::ロゴ数> Picture3{};
  std::array<QLineEdit*, 自社名欄::ロゴ数> Txtロゴ横幅{};
  std::array<QLineEdit*, 自社名欄::ロゴ数> Txtロゴ高さ{};
  std::array<QSlider*, 自社名欄::ロゴ数> Slider横幅{};
  std::array<QSlider*, 自社名欄::ロゴ数> Slider高さ{};
  std::array<QLineEdit*, 自社名欄::ロゴ数> Txtロゴ_X{};
  std::array<QLineEdit*, 自社名欄::ロゴ数> Txtロゴ_Y{};
  std::array<QCheckBox*, 自社名欄::ロゴ数> Checkロゴ表示有無{};
  std::array<QLabel*, 自社名欄::ロゴ数> Lblフォルダ{};
  QPushButton* Comロゴ取込み;
  QPushButton* Com保存;
  QPushButton* Comキャンセル;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void 画面作成();
  void 社名行作成(int i);
  void ロゴ枠作成(int i);
  void 選択肢作成();
  void 社名読込み();
  void 窓配置();
  void 社名へ移動(int i);
  void 社名マウス(int i, QEvent* e);
  void ロゴマウス(int i, QEvent* e);
  void スクロール(int i, bool 縦);
  void 焦点(QWidget* w);
  int 選択中ロゴ() const;

  QPointF 錨_;                       // the drag anchor, twips within the pressed box
  QString サイズ記憶_;               // a size box's text when it got the focus
  QString 取込前_;                   // the path label before an import
  std::array<bool, 自社名欄::ロゴ数> 見つからず_{};  // picture file missing at opening
};
using 設定_自社名欄デザイン = NameBlockDesigner;
