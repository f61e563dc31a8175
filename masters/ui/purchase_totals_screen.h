#pragma once
// 仕入累計表示: purchase totals by supplier over a range of month areas,
// narrowed by an amount range, sorted by any column, printed, previewed and
// exported; a supplier's name opens its purchase book. Writes nothing.
#include <QString>
#include <QWidget>
#include <memory>

#include "masters/purchase_totals_print.h"

class FlexGrid;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace printing {
class キャンバス;
class プレビュー出力先;
}  // namespace printing

class PurchaseTotalsScreen : public QWidget {
  Q_OBJECT
 public:
  explicit PurchaseTotalsScreen(QWidget* parent = nullptr);
  ~PurchaseTotalsScreen() override;

  void 条件初期化();
  void 表示();
  int16_t FUN抽出前点検();
  void 並べ替え();
  void 桁区切りフォーマット(int 列, int 最終行);
  void 桁区切りフォーマット解除(int 列, int 最終行);
  void 不要ボタン停止();
  void 不要ボタン解除();
  QString FUN印刷向き();
  double FUNページ数確認(const QString& 向き);
  void 印刷プレビュー(const QString& 出力先);

  void Com抽出条件設定_Click();
  void Com設定完了_Click();
  void Comキャンセル_Click();
  void Comプレビュー_Click();
  void Com印刷_Click();
  void Comエクスポート_Click();
  void Combo開始年月_Click();
  void Combo終了年月_Click();

  // The sort column (0 until a heading is pressed).
  int 並替列() const { return 並替列_; }
  // The preview canvas as drawn last.
  QImage プレビュー画像() const;

  QLabel* Lblファイル名;
  QLabel* Lbl年月日[2];
  QLabel* Lbl開始値;
  QLabel* Lbl終了値;
  QGroupBox* Frame並順操作枠;
  QRadioButton* Option昇順;
  QRadioButton* Option降順;
  FlexGrid* MSHFlexGrid1;
  QWidget* Frame操作ボタン枠;
  QPushButton* Com抽出条件設定;
  QPushButton* Comプレビュー;
  QPushButton* Com印刷;
  QPushButton* Comエクスポート;
  QPushButton* Com閉じる;
  QLabel* Lbl向き;
  QLabel* Lbl頁数;
  QGroupBox* Frame1;
  QLabel* Lbl合計;
  QGroupBox* Frm条件設定ワク;
  QLineEdit* Txtファイル名;
  QLineEdit* Txt開始値;
  QLineEdit* Txt終了値;
  QComboBox* Combo開始年月;
  QComboBox* Combo終了年月;
  QPushButton* Comクリアー;
  QPushButton* Com設定完了;
  QPushButton* Comキャンセル;
  QWidget* Picture外;
  QLabel* Picture1;
  QProgressBar* ProgressBar1;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void 格子押下(Qt::MouseButton ボタン, int 行, int 列);
  void 金額欄離脱(QLineEdit* 欄, QLabel* 表示);
  void プレビュー解除();
  仕入累計印刷表 印刷表() const;
  int データ行数() const;
  int 列番号(const QString& 見出し) const;

  QString 最初仕訳月_, 最後仕訳月_, 最新月_;
  int 並替列_ = 0;
  int 見出し色_ = 0;
  bool プレビュー中_ = false;
  bool 月点検中_ = false;  // a month combo moved back by its own check
  bool 復元済み_ = false;
  std::shared_ptr<printing::プレビュー出力先> 画面先_;
  std::unique_ptr<printing::キャンバス> 画面_;
};
using 仕入累計表示 = PurchaseTotalsScreen;
