#pragma once
// 顧客_DM文面編集: the editor of a direct-mail layout. The page view shows
// the layout on its paper at a chosen zoom; the panel below edits the 50
// common lines, the 3 greetings and the 10 addressee lines, each placed in
// millimetres of the page's inner area. Nothing is written before a
// confirmed save, which replaces the layout in one transaction and closes.
// Modal; 文面編集入口 hands back the saved name or "キャンセル".
#include <QComboBox>
#include <QDialog>
#include <QPointF>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <QImage>

#include "direct_mail/dm_layouts.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSlider;
class ColourSwatch;

// A block on the page: its text drawn at its top-left corner.
class DmBlock : public QWidget {
 public:
  explicit DmBlock(QWidget* parent, const QColor& 背景);
  QString 文字列;
  QFont 書体;
  QColor 文字色 = Qt::black;
  QColor 背景色;
  QColor 通常色;
  QImage 画像;     // drawn stretched into 画像枠, or the whole block
  QRectF 画像枠;

 protected:
  void paintEvent(QPaintEvent*) override;
};

// An editable list whose choice counts only when the user picks an item
// (from its list, or with the arrow keys): a typed text that happens to
// match an item is no choice when the box is left.
class PickCombo : public QComboBox {
 public:
  explicit PickCombo(QWidget* parent);
  bool 選択中 = false;
  void showPopup() override;
  void hidePopup() override;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
};

class DmLayoutEditor : public QDialog {
  Q_OBJECT
 public:
  explicit DmLayoutEditor(QWidget* parent = nullptr);

  enum class 種類 { 共通文, 挨拶文, 個別文 };
  struct 行 {
    QCheckBox* 表示 = nullptr;
    QWidget* 文 = nullptr;  // QLineEdit or, for greetings, QPlainTextEdit
    QLineEdit* X = nullptr;
    QLineEdit* Y = nullptr;
    QComboBox* サイズ = nullptr;
    QComboBox* 書体 = nullptr;
    ColourSwatch* 色 = nullptr;
    DmBlock* 塊 = nullptr;
  };

  // One picture slot (0 front .. 9 back) and its controls.
  struct 画像枠 {
    QRadioButton* Option画像SUB = nullptr;
    QFrame* Frame画像内枠 = nullptr;
    QLabel* Lbl取得先フォルダ = nullptr;  // full path of the picture; empty = slot empty
    QLineEdit *Txtロゴ横幅 = nullptr, *Txtロゴ高さ = nullptr, *Txtロゴ_X = nullptr, *Txtロゴ_Y = nullptr;
    QCheckBox *Checkロゴ表示有無 = nullptr, *Check縦横比維持 = nullptr;
    QSlider *Slider横幅 = nullptr, *Slider高さ = nullptr;
    DmBlock* Picture_SMN = nullptr;
    QImage Image1;
  };

  // The three-button question (6 front, 7 back, 2 cancel) the shell sets.
  static std::function<int(const QString&)> 前後確認;

  // Entry: mode "新規" or "修正", list kind, name and paper, each handed
  // back as the editor leaves them (the name "キャンセル" when nothing was saved).
  void 文面編集入口(QString& 編集, QString& 抽出区分, QString& 文面名, QString& 用紙);

  int16_t FUN保存前点検();
  void 文面データ保存実行(const QString& 抽出区分, const QString& 文面名, const QString& 用紙);
  void 初期値設定();
  void 用紙コンボボックス設定();
  void 各スライダーバーのMAX設定();
  static int16_t FUN日本語フォントチェック(const QString& フォント名);
  void 用紙向きデータ読込み(const QString& 文面名);
  [[nodiscard]] 確定後失敗 用紙向きデータ保存実行(const QString& 抽出区分, const QString& 文面名, const QString& 用紙);

  // Blocks.
  void 共通文用データ読込み(const QString& 文面名);
  void 挨拶文用データ読込み(const QString& 文面名);
  void 個別文用データ読込み(const QString& 文面名);
  void 個別既定データ読込み(const QString& 文面名);
  void Picture個別文のカラー初期化();
  double 横位置を用紙内に修正(QWidget* 塊);
  double 縦位置を用紙内に修正(QWidget* 塊);
  double 画像横位置を用紙内に修正(QWidget* 塊);
  double 画像縦位置を用紙内に修正(QWidget* 塊);
  void スクロール位置の表示範囲外を修正(int i);
  void 組文字セット(int 共通文番号);

  // Pictures.
  void 画像用データ読込み(const QString& 文面名);
  QVector<dm_layout::画像行> 画像用データ保存実行() const;
  static QString FUNイラスト文字ファイル名取得(const QString& パス);
  void 画像並べ替え(int from, int to);
  void 画像サムネール表示(int i);
  QString FUN画像ファイル取得設定();  // "-1" when cancelled
  void Com画像取込み_Click();
  void 画像SUB_Click(int i);
  void 画像SUB押下(int i, Qt::KeyboardModifiers m);
  void 画像ダブルクリック(int i);
  void 画像タブ_Click();
  void Txtロゴ横幅_LostFocus(int i);
  void Txtロゴ高さ_LostFocus(int i);
  void Txtロゴ横幅_KeyPress(int i, int key);
  void Txtロゴ高さ_KeyPress(int i, int key);
  void サイズ入力開始(int i, bool 高さ);
  double FUN拡幅縮小比率(const QString& 何, int i) const;
  void スライダー押下(int i, bool 高さ);
  void スライダー移動(int i, bool 高さ);
  void 画像位置確定(int i, bool 縦);
  void 画像押下(int i, Qt::MouseButton b, Qt::KeyboardModifiers m, QPointF twips);
  void 画像移動(int i, Qt::MouseButtons b, Qt::KeyboardModifiers m, QPointF twips);
  void 画像離し(int i);
  void 画像表示_Click(int i);
  void 画像表示離脱(int i);
  std::array<画像枠, dm_layout::画像数> 画像;
  QPushButton* Com画像取込み = nullptr;
  int 選択画像番号 = 0;
  QString 取込み前取得先;
  QString 縦横比基準;
  double 縦横比率 = 1, 縦横比停止値 = 0;
  int 入力前サイズ = 0;

  // Page view.
  void モニター表示();
  static float FUNフォントサイズ(const QString& サイズ);
  void 縮小設定(double 率);
  double FUN頁幅基準();
  double FUN全体表示();
  void 縮小率適用();
  void 操作外枠表示範囲点検();
  void 画面配置();

  // Handlers the events run; public so callers and tests reach them.
  void Com保存_Click();
  void TXT_FNAME_Enter();
  void Comキャンセル_Click();
  void 抽出区分_Click();
  void 用紙向き_Click();
  void 用紙サイズ_Click();
  void 縮小率_Enter();
  void 拡大表示_Click();
  void タブ_Click(int タブ);  // 0 common, 1 individual, 2 greetings, 3 pictures
  void 挨拶文選択(int i);
  void 位置確定(種類 k, int i, bool 縦);
  void サイズ取得(種類 k, int i);
  bool サイズ_Enter(種類 k, int i);
  void サイズ離脱(種類 k, int i);
  void 書体選択(種類 k, int i);
  void 書体_Enter(種類 k, int i);
  void 色_Click(種類 k, int i);
  void 表示_Click(種類 k, int i);
  void 表示離脱(種類 k, int i);
  void 文取得(種類 k, int i);
  void 文離脱(種類 k, int i);
  void 文_Enter(種類 k, int i);
  void ブロック押下(種類 k, int i, Qt::MouseButton b, Qt::KeyboardModifiers m, QPointF twips);
  void ブロック移動(種類 k, int i, Qt::MouseButtons b, QPointF twips);
  void ブロック離し(種類 k, int i);
  void セット番号_Click(int i);
  void 操作外枠押下(QPointF twips);
  void 操作外枠移動(Qt::MouseButtons b, QPointF twips);

  行& 部品(種類 k, int i);
  // The text of a common line and the sample of an addressee line.
  QString Txt(int i) const { return 文字(種類::共通文, i); }
  QString Txt個別(int i) const { return 文字(種類::個別文, i); }
  static QString 書式0(double v);   // "#,##0.0"
  static QString 書式無0(double v);  // "#,##.0"

  // Frame.
  QLineEdit* TXT_FNAME;
  QComboBox *Combo抽出区分, *Combo用紙サイズ, *Combo用紙向き, *Combo縮小率;
  QCheckBox* Check拡大表示;
  QPushButton *Com保存, *Comキャンセル;
  QRadioButton *Option共通文編集タブ, *Option個別文編集タブ, *Option挨拶文編集タブ, *Option画像タブ;
  QFrame *Frame共通文枠, *Frame個別文枠, *Frame下段コメント, *Frame画像;
  QLabel *Label24, *Label61, *Label25;
  // View.
  QWidget *Picture外側, *Picture1, *Picture内側, *Frame操作ボタン枠, *Picture操作外枠;
  QScrollBar *VScroll1, *HScroll1;
  // Common-text list.
  QWidget *Picture共通内枠, *Frame共通スクロール用枠;
  QScrollBar* VScroll共通;
  std::array<行, dm_layout::共通文数> 共通;
  std::array<行, dm_layout::挨拶文数> 挨拶;
  std::array<行, dm_layout::個別文数> 個別;
  std::array<QRadioButton*, dm_layout::挨拶文数> Option挨拶文;
  std::array<QFrame*, dm_layout::挨拶文数> Frame挨拶文編集_内枠;
  std::array<QLabel*, dm_layout::個別文数> Lblセット文番号;
  std::array<DmBlock*, dm_layout::画像数> Picture画像;

  QString 編集区分, 元文面名, 返却文面名 = QStringLiteral("キャンセル"), 返却抽出区分, 返却用紙サイズ;
  bool 起動済み = false;
  double 縮小率 = 1;
  float 座標倍率 = 56.7f;
  float 縦送り量 = 1, 横送り量 = 1;
  double 頁幅 = 0, 頁高 = 0;
  int16_t 共通文上限 = 49, 画像上限 = 9;
  int 現在共通行 = 0, 現在挨拶文 = 0, 現在個別行 = 0, 組個別行 = -1;
  QPointF ブロック押下XY;  // ブロック押下X, ブロック押下Y
  QPointF 外枠押下;
  QString 記憶サイズ;
  // The picture size limits of the orientation, twips.
  int 画像幅最小 = 200, 画像幅最大 = 13680, 画像高さ最小 = 200, 画像高さ最大 = 19368;
  // The largest inner-area image the view makes, pixels at 15 twips each.
  static constexpr qint64 画像画素上限 = 48'000'000;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void resizeEvent(QResizeEvent*) override;
  void showEvent(QShowEvent*) override;
  void closeEvent(QCloseEvent*) override;
  void keyPressEvent(QKeyEvent* e) override;
  void reject() override;
  void done(int r) override;

 private:
  void 画面作成();
  void 文行作成(種類 k, int i, QWidget* 親, double 上);
  void フォントコンボボックス設定();
  void 文面データ読込み(const QString& 文面名);
  void 初回活性化();
  void 画像頁作成();
  void 画像塊配置(int i);
  bool 画像イベント(QObject* o, QEvent* e);
  void 描画(行& r, double 率, bool 個別系);
  void 寸法合わせ(行& r, double 率, bool 個別系);
  QVector<dm_layout::文行> 行収集(種類 k) const;
  QString 文字(種類 k, int i) const;
  void 文字設定(種類 k, int i, const QString& s);
  bool 保存確認(bool Enterで);
  double 画素twips() const;
  int 数(種類 k) const;
  種類 種類of(const QObject* o, int* i) const;
  bool 保存済み_ = false;
};
using 顧客_DM文面編集 = DmLayoutEditor;
