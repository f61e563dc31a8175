#pragma once
// 会計_割賦入力 ("割賦入力"): the terms of one credit sale, entered for the
// sales slip ("入力"), shown read-only for a stored contract ("詳細表示") or
// tried out from the menu ("模擬"). The window is always modal: each entry
// point shows it and returns when it has closed. The work on the terms is
// counter/instalment.h; this class is its window.
#include <QDialog>
#include <QPoint>
#include <functional>

#include "books/side_tables.h"
#include "counter/instalment.h"

class FlexGrid;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class InstalmentScreen : public QDialog {
  Q_OBJECT
 public:
  explicit InstalmentScreen(QWidget* parent = nullptr);
  ~InstalmentScreen() override;

  // The sale on the slip. The terms come back changed only when the window
  // closed through the finish button after an accepted computation;
  // otherwise the terms it was opened with.
  void SUB入力(const QString& 顧客ID, const QString& 仕訳番号, 割賦条件& 条件, float& 利率, const 割賦商品& 商品,
               const QString& 売上処理年月, const QString& 売上日付);
  void シミュレーション(const QString& 顧客ID, const QString& 売上処理年月, const QString& 売上日付);
  void クレジット詳細表示(const QString& 割賦ID, const QString& 顧客ID, const QString& 売上処理年月);

  // The modal screens the window opens; tests put their own answers in.
  struct 窓口 {
    // fun_MT選択(master, text) → code or "キャンセル".
    std::function<QString(const QString& 表, const QString& 値)> 一覧選択;
    // The product picker (search column, pattern, month) → 商品ID or "".
    std::function<QString(const QString& 欄, const QString& 文字, const QString& 年月)> 商品選択;
    // The tax-rate pick list at the given screen point → 税率ID, 0 when none.
    std::function<int16_t(const QPoint& 左上)> 税率選択;
    std::function<double(QLineEdit*, double, double, QString&)> 電卓;
    // FUN金利利率 of the rate table: the rate, -1 or 0, and the count.
    std::function<float(QString& 回数)> 金利利率;
  };
  static 窓口 外部;
  static void 窓口初期化();

  const 割賦画面値& 画面値() const { return v_; }
  // The goods grid as rows of texts, row 0 the headings.
  std::vector<QStringList> 商品表() const;

  QLabel* Lblモード;
  QGroupBox* Frm割賦ワク;
  QLineEdit *Txt顧客名, *Txt分類1;
  QComboBox *Comb品名, *Combo支払方式;
  QLineEdit *Txt商品価格, *Txt消費税, *Txt税率, *Txt頭金, *Txt利率, *Txt差引残高, *Txt金利額, *Txt金利消費税,
      *Txt支払い総額, *Txt支払回数, *Txt初回金, *Txt月々支払額, *Txtボーナス額, *Txt賞与回数, *Txt開始年,
      *Txt開始月, *Txt終了年, *Txt終了月, *Txtボーナス月A, *Txtボーナス月B;
  // Several lines, wrapped; Enter moves on as in the other boxes.
  QPlainTextEdit* Txtメモ;
  QLabel *Lbl分類1名, *Label17;
  QRadioButton *Option外税, *Option内税;
  QPushButton *Com顧客参照, *Com参照品種, *Com参照商品, *Com税率変更, *Com利率参照, *Com電卓;
  QGroupBox* Frame賞与回数;
  QCheckBox* Check商品確認;
  QGroupBox* Framei商品確認;
  FlexGrid* MSHFlexGrid1;
  QPushButton *Com印刷, *Com計算, *Com入力完了, *Comキャンセル;

 public:
  void reject() override;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void 画面作成();
  void 読込み();
  void 画面から();
  void 画面へ();
  QLineEdit* 箱(const QString& 名前) const;
  void 焦点へ(const QString& 名前);
  void 入力時のロック();
  void 詳細時のロック();
  void 商品一覧表示(const 割賦商品& 商品);
  void 商品表示(const QString& 商品ID);
  void 品名リスト選択(int 番号);

  bool 窓キー(QWidget* w, QKeyEvent* k);
  bool 欄キー(QWidget* w, QKeyEvent* k);
  void 欄入り(QWidget* w);
  // The leaving handling of a box; false when it refused and kept the focus.
  bool 欄出(QWidget* w);
  void 次へ(QWidget* w);

  void 顧客参照();
  void 品種参照();
  void 商品参照(bool ボタン);
  bool 価格出();
  void 税率出(bool& 正常);
  void 税率一覧();
  void 税法クリック(bool 内税);
  void 利率出();
  void 利率参照();
  void 電卓実行();
  void 年Enter(QLineEdit* 年, QLineEdit* 月, QLineEdit* 次, const QString& 誤り文);
  void 月Enter(QLineEdit* 年, QLineEdit* 月, QLineEdit* 次);
  void 計算();
  void 完了();
  void 印刷();
  void 閉じる前();

  割賦画面値 v_;
  割賦条件 元条件_;
  float 元利率_ = 0;
  割賦条件 画面条件_;
  float 画面利率_ = 0;
  bool 完了済み_ = false;
  bool 閉じ済み_ = false;
  int 表示開始区分_ = 0;
  QString 売上日付_;
  QString 前回分類1名_;
  // The name box locked by the mode, and the name and category it holds.
  bool 品名固定_ = false;
  // The schedule below 3,000 a month the user last let through.
  QString 少額承認_;
  QString 固定品名_, 固定分類_;
  QString 前回税率_;
  bool 内税_ = false;
  bool 処理中_ = false;
  QWidget* 出済み_ = nullptr;
};
using 会計_割賦入力 = InstalmentScreen;
