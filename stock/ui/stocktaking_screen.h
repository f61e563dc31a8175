/*
 * Declares two stock windows and the state each keeps: an adjustment sheet with its month in one,
 * a list of count rows in the other. Outside code reads that state through const accessors, while
 * the widgets themselves are public members. Each window holds its data by value, so a change in
 * one does not reach the other by itself.
 */
#pragma once
// 会計_在庫調整: the stocktaking window over the month's sheet (counts,
// found goods, the save of the differences), and 会計_在庫棚卸表, the count
// sheet on screen and on paper.
#include <QWidget>
#include <array>
#include <functional>

#include "common/ui/ledger_refresh.h"
#include "stock/stocktaking.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QFrame;

using RefreshableSheet = 再表示可能;

class StocktakingScreen : public QWidget, public RefreshableSheet {
  Q_OBJECT
 public:
  // The save question (the shell sets its own question box); Yes is 6.
  static std::function<int(const QString& 本文)> 保存確認;

  explicit StocktakingScreen(QWidget* parent = nullptr);

  void 棚卸手続き(const QString& 月);
  // A default argument follows the static type of the call, so a call made through
  // RefreshableSheet takes the base's default, not this one.
  void 再表示(const QString& モード = {}) override;
  void 初期化();
  void 調整表作成();
  void 表示(int32_t 先頭行);
  void 商品出納帳出力(int i);
  void Com保存_Click();
  bool FUN保存前点検();
  void 保存実行();
  void Com棚卸表_Click();
  void Com棚卸表_右();
  // Found goods.
  void Com実在商品追加_Click();
  void 追加商品表示(const QString& 商品ID);
  void Com追加商品確定_Click();
  void Com追加キャンセル_Click();
  void Com商品参照_Click();
  void 検索文字で選択();
  void 新規登録で選択();

  // The reference is to the window's own sheet: it shows later changes and ends with the window,
  // so copy it to keep a snapshot.
  const 棚卸し::調整表& 表() const { return 表_; }
  const QString& 調整月度() const { return 月_; }
  int 初回表示済FLAG = 0;
  int スクロール位置控え = 0;

  QLabel *Lbl月度, *Lbl作成日付, *Lbl商品数, *Lbl違算点数, *Lbl違算額, *Picture3;
  QLineEdit* Txt伝票番号;
  QPushButton *Com保存, *Comキャンセル, *Com初期化, *Com棚卸表, *Com実在商品追加;
  QRadioButton *Optionアイウエオ順, *Option仕入単価順;
  QScrollBar* VScroll1;
  QProgressBar* ProgressBar1;
  QWidget *Picture2, *Frm操作枠, *Picture1;
  // The braces start every cell at null. Cells are held as plain QWidget, so reading text from one
  // needs a cast to its real type first.
  std::array<std::array<QWidget*, 61>, 8> Lbl_{};
  // The add panel.
  QFrame* Picture4;
  QLineEdit *Txt追加商品, *Txt追加数;
  QPushButton *Com商品参照, *Com商品の新規登録, *Com追加商品確定, *Com追加キャンセル;
  QLabel *Lbl追加商品ID, *Lbl品種, *Lbl品名, *Lbl仕入単価, *Lbl品種見出し;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QLineEdit* 箱(int 列, int i) const;
  bool 開いている(int 列, int i) const;
  void 到着(int 列, int i);
  void Enter(int 列, int i);
  void 離脱(int 列, int i);
  void 最大値設定();
  QString 月_;
  棚卸し::調整表 表_;
  bool 描画中_ = false;
};
using 会計_在庫調整 = StocktakingScreen;

class CountSheetScreen : public QWidget {
  Q_OBJECT
 public:
  explicit CountSheetScreen(QWidget* parent = nullptr);
  void 棚卸表(const QString& 月度, const QString& 表示順);
  void 棚卸表印刷(const QString& 月度, const QString& 表示順);
  void 表示(int 開始行);
  void Com印刷_Click();

  const std::vector<棚卸し::棚卸表行>& 行() const { return 行_; }
  QString 棚卸表月度, 棚卸表表示順;
  QLabel *Lbl題名, *Lbl月度, *Lbl作成日付, *Picture3;
  QWidget *Picture2, *Frm操作枠;
  QScrollBar* VScroll1;
  QPushButton *Com印刷, *Comキャンセル;
  QCheckBox* Checkライン有無;
  QProgressBar* ProgressBar1;
  std::array<std::array<QLabel*, 61>, 8> Lbl_{};

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void 棚卸表画面作成();
  std::vector<棚卸し::棚卸表行> 行_;
};
using 会計_在庫棚卸表 = CountSheetScreen;
