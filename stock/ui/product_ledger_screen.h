#pragma once
// 商品出納帳: the product ledger screen, a child of the main window.
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "common/ui/ledger_refresh.h"
#include "stock/product_ledger.h"

// An ASCII name of the refresh interface for moc.
using RefreshableBook = 再表示可能;

class LabelArray;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;

class ProductLedgerScreen : public QWidget, public RefreshableBook {
  Q_OBJECT
 public:
  explicit ProductLedgerScreen(QWidget* parent = nullptr);
  ~ProductLedgerScreen() override;

  // The busy check of the entry screens (the shell sets it; unset nothing
  // runs): 1 when an entry is open and the user was told.
  static std::function<int16_t(QString& 処理名)> 処理実行中点検;

  void リンク先からの出納帳出力(const QString& 商品ID);
  void 一商品の出納帳出力(const QString& 商品ID);
  void 再表示(const QString& モード = {}) override;
  // 出力先 "画面" or "印刷".
  void 商品出納帳_出力実行スタート(const QString& 開始年月, const QString& 終了年月, const QString& 出力先);
  void 表示(int 先頭行);
  // A click on the date of visible row n (1..60).
  void 日付クリック(int n);
  void Com続き表示_Click();
  void Com印刷_Click();
  void Com全商品分印刷_Click();
  void Com商品参照_Click();
  void List1_Click();
  const std::vector<product_ledger::出納帳行>& 画面行() const { return 行_; }

  QLabel *Lblタイトル名, *Lbl商品ID, *Lbl品種名, *Lbl商品名, *Lbl管理有無, *Pictureトップ;
  QWidget *一覧枠, *Frm操作枠, *商品選択枠, *Frame次頁;
  QScrollBar* VScroll1;
  QLineEdit* TXT商品指定;
  QPushButton *Com商品参照, *Com続き表示, *Com印刷, *Com全商品分印刷, *Comキャンセル;
  QComboBox *Combo開始年月, *Combo終了年月;
  QListWidget* List1;
  QRadioButton *Option販売価格, *Option伝票番号, *Optionメモ;
  QCheckBox* Checkライン表示;
  std::array<LabelArray*, 9> Lbl_{};

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  product_ledger::出納帳選択 選択() const;
  product_ledger::最終列 最終列選択() const;
  QString 年月(QComboBox* c) const;
  bool 商品選択中() const;
  bool 商品読込み(const QString& 商品ID);
  void 見出し表示();
  void 巻取り設定();
  void 先頭から実行();
  void 範囲調整(QComboBox* 動いた);
  void 印刷実行(const QString& 開始年月, const QString& 終了年月);
  // Fills List1, its font made smaller where an entry would not show whole.
  void 単価一覧設定(const QStringList& 一覧);

  std::vector<product_ledger::出納帳行> 行_;
  product_ledger::画面実行 実行_;
  QString 開始時最新_;
  double 元フォントサイズ_ = 0;
  QFont 単価欄字体_;
  bool 連動中_ = false;
};
using 商品出納帳 = ProductLedgerScreen;
