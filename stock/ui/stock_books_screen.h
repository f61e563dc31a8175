#pragma once
// 商品帳簿: the goods books screen with its three lists on one page-like
// grid, and the two questions it asks (months, start day).
#include <QDialog>
#include <QWidget>
#include <array>

#include "common/ui/ledger_refresh.h"
#include "stock/stock_books.h"

// An ASCII name of the refresh interface for moc.
using RefreshableBook = 再表示可能;

class LabelArray;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;

// 商品帳簿_入力月数: how many months back.
class MonthsDialog : public QDialog {
  Q_OBJECT
 public:
  explicit MonthsDialog(QWidget* parent = nullptr);
  // The entered text after OK, the character ESC otherwise. X is the right
  // edge, Y the top, in twips of the display.
  QString fun数字キィー入力(double X, double Y, const QString& 題名, const QString& 案内);
  int16_t FUN数字の確認点検(const QString& 文字列);
  void ComOK_Click();
  QLineEdit* Text1;
  QLabel* Label1;
  QPushButton *ComOK, *Comキャンセル;

 private:
  QString 結果_;
};
using 商品帳簿_入力月数 = MonthsDialog;

// 商品帳簿_入力月日: from which day.
class StartDayDialog : public QDialog {
  Q_OBJECT
 public:
  explicit StartDayDialog(QWidget* parent = nullptr);
  QString funキィー入力(double X, double Y, const QString& 題名, const QString& 案内, const QString& 処理年月);
  void リストボックス設定();
  QComboBox* Combo1;
  QLabel* Label1;
  QPushButton *ComOK, *Comキャンセル;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  QString 月_, 結果_;
};
using 商品帳簿_入力月日 = StartDayDialog;

class StockBooksScreen : public QWidget, public RefreshableBook {
  Q_OBJECT
 public:
  explicit StockBooksScreen(QWidget* parent = nullptr);
  ~StockBooksScreen() override;

  void Com在庫集計表_Click();
  void Com滞留品一覧表_Click();
  void Com入出庫記録帳_Click();
  void Com商品出納帳_Click();
  void Com棚卸_Click();
  void Com印刷_Click();
  void 並び替え(bool 仕入単価順);
  void 月度選択(const QString& 年月表示);
  void 再表示(const QString& モード = {}) override;
  void 表示(int 先頭行);
  void 滞留品一覧表画面作成(int 月数);
  void 入出庫記録帳出力(const QString& モード, const QString& 開始日);
  void コントロール配列サイズ変更(const QString& 表名);
  // Clicks on grid row n (1..60) of column 3 (stock summary) or 2 (record book).
  void 商品出納帳出力(int n);
  void 記録帳クリック(int n);
  void 商品出納帳出力_2(const QString& 商品ID);

  const stock_books::行記憶& 行記憶() const { return 記憶_; }
  const QString& 選択月() const { return 月_; }

  QLabel *Lbl題名, *Lbl表名, *Lbl滞留月数, *Lbl11, *Picture3;
  QComboBox* Combo1;
  QWidget *Picture2, *Frm操作枠;
  QScrollBar* VScroll1;
  QProgressBar* ProgressBar1;
  QPushButton *Com商品出納帳, *Com棚卸, *Com在庫集計表, *Com滞留品一覧表, *Com入出庫記録帳, *Com印刷, *Comキャンセル;
  QRadioButton *Optionアイウエオ順, *Option仕入単価順;
  QCheckBox* Checkライン有無;
  std::array<LabelArray*, 8> Lbl_{};
  MonthsDialog* 月数画面 = nullptr;
  StartDayDialog* 月日画面 = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  stock_books::並び 並び() const;
  void 記憶表示(stock_books::行記憶 記憶);
  QPointF 問い位置(QPushButton* b) const;
  stock_books::印刷条件 印刷条件() const;
  void キー(const QString& 文字);
  // The box shows the chosen month, or the listed month nearest after it,
  // which then becomes the chosen month.
  void 表示月に合わせる();

  stock_books::行記憶 記憶_;
  QString 月_, 締め日付_;
};
using 商品帳簿 = StockBooksScreen;
