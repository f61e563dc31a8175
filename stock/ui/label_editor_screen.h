#pragma once
// The label editor: a product's labels composed, saved into the work list,
// seen laid out on an A4 sheet preview (zoom, pages, picks of labels to
// change or delete), and printed on A4 sheets or on the receipt printer.
#include <QDialog>
#include <functional>
#include <memory>

#include "stock/label_drawing.h"
#include "stock/label_entry.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace printing {
class キャンバス;
class プレビュー出力先;
}  // namespace printing

class LabelEditor : public QDialog {
  Q_OBJECT
 public:
  explicit LabelEditor(QWidget* parent = nullptr);
  ~LabelEditor() override;

  // Pickers and the layout designer; tests answer them.
  static std::function<QString(const QString& 区分, const QString& 検索)> 商品選択;
  static std::function<int(QPoint 左上)> 税率選択;
  // The unit picker is given the point its top-right corner goes to.
  static std::function<QString(QPoint 右上)> 単位選択;
  static std::function<QString()> 摘要文選択;
  static std::function<QString(LabelEditor*, const QString& 番号)> 用紙設定;

  void 縮小設定(double 倍率);
  float FUN頁幅基準();
  float FUN全体表示();
  // The zoom box's text applied, as a choice from the list.
  void 縮小率適用();
  void 縮小率Enter();
  void 最終頁表示();
  void 再表示();  // the preview page redrawn
  void 頁Enter();
  // A press on the preview at (x, y) page twips.
  void プレビュー押下(Qt::MouseButton ボタン, Qt::KeyboardModifiers 状態, double x, double y);
  void 商品の検索();
  void 型式Enter();
  void 売単価Enter();
  void 税込売価Enter();
  bool 税率確認();  // leaving the rate box; false when refused
  void 税率変更();
  void 単位参照();
  void 摘要参照(int 行);
  void 保存();
  void 削除();
  void 作成済リスト();
  void ラベル用紙設定();
  void 印刷();
  void 摘要欄設定();
  // The designer's values: its live preview ("画面") and test print.
  void 設定用連続印刷(const QString& 出力先, const ラベル配置値& 画面値);

  ラベル配置値 配置;
  ラベル描画状態 描画;
  QString 使用ラベル番号;
  float 表示倍率 = 1;
  float 位置倍率 = 56.7f;
  float 前回縮小率 = 100;
  QString 前回税率;
  static QString 基準日付;

  QWidget* Picture2;
  QLabel* Picture1;
  QScrollBar* VScroll1;
  QScrollBar* HScroll1;
  QFrame* Frm操作枠;
  QGroupBox* Frameプリンター選択枠;
  QRadioButton* OptionA4;
  QRadioButton* Optionレシート;
  QLabel* Lbl編集モード;
  QLabel* Lbl商品ID;
  QLabel* Lblバーコード;
  QLineEdit* Txt型式;
  QPushButton* Com商品の検索;
  QLabel* Lbl単価;
  QLineEdit* TXT売単価;
  QLineEdit* Txt税込売価;
  QLineEdit* Txt税率;
  QPushButton* Com税率変更;
  QLineEdit* Txt容量;
  QPushButton* Com単位参照;
  QLineEdit* Txt摘要[3];
  QPushButton* ComBC摘要参照[3];
  QLabel* Lbl前残;
  QLabel* Lbl在庫管理;
  QLineEdit* Txt印刷枚数;
  QPushButton* Com保存;
  QPushButton* Com削除;
  QPushButton* Com作成済リスト選択;
  QPushButton* COMラベル用紙設定;
  QPushButton* Com印刷;
  QPushButton* Commキャンセル;
  QComboBox* Combo縮小率;
  QLineEdit* Txt現在頁;
  QLabel* Lbl総頁数;
  QPushButton* Comアップ;
  QPushButton* Comダウン;

  // The preview page as last drawn.
  QImage プレビュー画像() const;
  double 縦スクロール比率 = 1, 横スクロール比率 = 1;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void done(int r) override;

 private:
  ラベル欄 欄() const;
  void 欄表示(const ラベル欄& f);
  void 頁ボタン();
  void 配置読込み();
  void 描画更新();
  void 枚数欄(bool 変更);
  std::shared_ptr<printing::プレビュー出力先> 先_;
  std::unique_ptr<printing::キャンバス> 画_;
  int 頁() const;
};
using バーコードラベル作成_印刷 = LabelEditor;

void ラベル作成画面登録();
