#pragma once
// 商品_マスター登録: one product of MT_商品 registered, changed (with merge
// and renames everywhere), registered again at a new purchase price, or
// deleted. Always modal, opened through its three entry functions, which
// hand back a product ID. The form-level values persist for the whole run;
// the controls start afresh at each opening.
#include <QDialog>
#include <QPoint>
#include <functional>
#include <optional>

#include "masters/ui/product_entry.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class ProductMasterScreen : public QDialog {
  Q_OBJECT
 public:
  // The values the screen keeps from one opening to the next.
  struct 画面変数 {
    QString 登録区分;  // "新規", "商品変更", "価格変更"
    QString 返却値;
    QString 画面登録年月;
    QString 基準日付;
    QString 元分類1ID, 元品名;
    double 元仕入単価 = 0;
    int16_t 元管理 = 0;
    QString 入力前の値;
    QString 分類1のフリガナ;
    QString 電卓対象欄;
    double 電卓表示左 = 0, 電卓表示上 = 0;
  };
  static 画面変数 変数;

  static QString fun商品新規登録(const QString& 登録年月, const QString& 日付);
  static QString fun商品変更(const QString& 商品ID, const QString& 日付);
  static QString fun商品価格変更(const QString& 商品ID, const QString& 分類1ID, const QString& 品名, double 新仕入単価);

  // The product picker of the search box (condition column, text, month,
  // date) → 商品ID or empty: 商品選択_全's fun選択. Tests replace it.
  static std::function<QString(const QString&, const QString&, const QString&, const QString&)> 商品選択;
  // Where the next opening puts the window's top left (screen pixels), as a
  // caller sets it (the slip: over its goods frame); used once.
  static std::optional<QPoint> 次回表示位置;

  explicit ProductMasterScreen(QWidget* parent = nullptr);
  ~ProductMasterScreen() override;

  void データー表示(const QString& 商品ID);
  void 画面_データ_クリアー();
  // The boxes as the code both product screens share reads them.
  商品欄::欄組 欄組() const;
  void 税込価格の変更();
  void 位置設定();
  int16_t FUN保存前点検();
  void 保存実行_新規_新価格品登録時();
  void 保存実行_商品変更時();
  void Com削除_Click();
  void Comキャンセル_Click();

  QGroupBox* Frame_A;
  QLabel* Lbl_タイトル;
  QLabel* Lbl仮登録表示;
  QGroupBox* Frm変更対象品入力枠;
  QLineEdit* TXT商品指定;
  QPushButton* Com参照;
  QLabel* Lblコード;
  QComboBox* Combo在庫管理有無;
  QLineEdit* Txt商品種;
  QPushButton* Com品種一覧_1;
  QLineEdit* Txt型式;
  QCheckBox* Check通常時日本語;
  QLineEdit* Txtかな名;
  QLineEdit* Txt課税区分;
  QPushButton* Com課税区分参照;
  QLineEdit* Txt仕入価格;
  QLineEdit* Txt売り価格;
  QLineEdit* Txt税込価格;
  QLineEdit* Txtメーカー名;
  QPushButton* Comメーカー一覧;
  QComboBox* Combo記録要不要;
  QLineEdit* Txt分類製品種;
  QPushButton* Com品種一覧_2;
  QLineEdit* Txt備考;
  QGroupBox* Frameバーコード枠;
  QLineEdit* Txtバーコード;
  QGroupBox* Frameポイント枠;
  QLineEdit* Txtポイント;
  QGroupBox* Frame1;
  QCheckBox* Check仮登録;
  QPushButton* Com削除;
  QPushButton* Com保存;
  QPushButton* Comキャンセル;
  QPushButton* Com電卓;
  QLabel* Txt_MSG;
  QLabel* 分類1見出しLbl;
  QLabel* 分類2見出しLbl;
  QLabel* 分類3見出しLbl;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void 組立て();
  void 読込み();
  int 実行();
  bool 入った(QWidget* w);
  bool 出た(QWidget* w);
  bool キー(QWidget* w, QKeyEvent* k);
  bool 先に商品指定(QWidget* w);
  void 分類確定(QLineEdit* 欄, bool 一覧から);
  void 課税区分選択();
  void 電卓();
  void 売り価格Enter();
  void 税込価格Enter();
  void 商品検索(const QString& 文字列);
  bool 長さ点検(QLineEdit* 欄);
  void 施錠(QWidget* w, bool on);
  bool 施錠中(QWidget* w) const;
  double 税率() const;
  void 次へ(QWidget* w);
  QWidget* 備考の次() const;
  void 保存();
  QWidget* 欄(const QString& 名前) const;

  bool 初回表示済み_ = false;
  bool 検索枠表示_ = false;
  QString 前回読み_;
};
using 商品_マスター登録 = ProductMasterScreen;
