#pragma once
// The label layout designer: the sheet geometry of one layout and the
// place, size, font and colour of each printed item, drawn on a monitor of
// one label and previewed live in the label editor's sheet.
#include <QDialog>
#include <array>
#include <functional>

#include "stock/label_layouts.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;
class LabelEditor;

class LabelLayoutScreen : public QDialog {
  Q_OBJECT
 public:
  explicit LabelLayoutScreen(QWidget* parent = nullptr);

  // Opens modal on layout 番号 and answers the number applied or "キャンセル".
  QString Funラベル番号設定(const QString& 番号);
  void 初期化設定();
  static int FUN日本語フォントチェック(const QString& 名);
  // The font lists: the substituted faces first, then the installed ones.
  static QStringList 日本語フォント一覧();
  void ラベルデーター読込み表示(int 番号);
  void 縮小率設定();
  void 画面上のデータ読込み();
  ラベル配置値 G_画面上のデータ読込み() const;
  bool FUN横サイズ点検();
  bool FUN縦サイズ点検();
  int FUN保存前点検(QString& 文);
  void FORM位置調整();
  void モニター再表示();
  void モニター表示();
  void 新規作成();
  void タイプ参照();
  void 設定OK();
  void 削除();
  void 既定値設定();
  void キャンセル();
  void テスト印刷();
  void レイアウト保存();
  // Leave checks: a geometry box and the number box.
  bool 寸法欄確認(QLineEdit* 欄);
  void 番号欄確認();
  void 位置欄確認(QLineEdit* 欄);
  int FUN数字の確認(QComboBox* 一覧);
  // Moves an item picture by a drag of (dx, dy) pixels and writes its boxes.
  void 項目移動(int 項目, int dx, int dy);
  void 項目位置補正(int 項目);
  void 色選択(int 項目);

  // The colour dialog; tests answer it.
  static std::function<int(int 初期色)> 色選択窓;
  static std::function<int()> タイプ選択;

  ラベル配置値 配置;
  QString 選択ラベル番号;
  bool データ変更FLAG = false;
  int 読込み中FLAG = 0;
  float 表示倍率 = 1;
  float 位置倍率 = 56.7f;
  double 編集前値 = 0;
  // Names the layout screen's Parts also give.
  bool& 変更FLAG = データ変更FLAG;
  QString& ラベル番号 = 選択ラベル番号;
  int& 読込中FLAG = 読込み中FLAG;
  float& 縮小率 = 表示倍率;
  float& mm換算率 = 位置倍率;
  void レイアウト再表示() { モニター再表示(); }

  QLineEdit* Txt登録番号;
  QLineEdit *TextLEFT, *Text幅, *Text横間隔, *Text最大列数, *TextTOP, *Text高さ, *Text縦間隔, *Text最大段数;
  QLabel* Labelタイプ名;
  std::array<QLineEdit*, 項目数> TxtX{}, TxtY{};
  std::array<QComboBox*, 項目数> ComboFS{}, ComboFN{};
  std::array<QLabel*, 項目数> Pictカラー{};
  std::array<QCheckBox*, 3> Check有無{};
  std::array<QLabel*, 項目数> Picture{};
  QWidget* Picture一枚分;
  QGroupBox* Frameフォント色;
  QRadioButton *Option位置_サイズ, *Optionフォント_色;
  QPushButton *Comタイプ参照, *Com新規作成, *Com印刷, *Com削除, *COM設定OK, *Comキャンセル, *Com既定値設定;
  QComboBox* Combo_BCord() const { return ComboFS[BCord項目]; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  LabelEditor* 編集画面() const;
  int 色値(int 項目) const;
  void 色設定(int 項目, int 色);
  // An item's place on the monitor in twips, as typed or dragged: the
  // picture stands on the nearest pixel, and the boxes are read back from
  // this, not from the pixel.
  void 置く(int 項目, QPointF 位置);
  void 位置表示(int 項目, const QString& 書式);
  std::array<QPointF, 項目数> 位置_{};
  QPoint 押下位置;
  bool 点検中 = false;
  bool 寸法欄点検(QLineEdit* 欄, double 編集前値);  // a leave check is showing its message
  QWidget* 移動中 = nullptr;
};
using バーコードラベル用紙設定 = LabelLayoutScreen;

void ラベル用紙設定画面登録();
