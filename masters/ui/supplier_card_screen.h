#pragma once
// 仕先入力問合: the supplier card. One supplier of MT_仕入先台帳 is looked up
// by reading, code or telephone, shown, entered, checked, saved and
// deleted. Modal; opened from the menu and the initial setup through
// 仕入先登録, and from the slip entry, as a compact card for one new
// supplier, through Fun仕先新規登録.
#include <QDialog>

#include "masters/supplier_store.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class SupplierCardScreen : public QDialog {
  Q_OBJECT
 public:
  // 区分 "新規登録" or "問合せ", 呼出し区分 "通常時" or "立上時"; returns
  // when the card closes.
  static void 仕入先登録(const QString& 区分, const QString& 呼出し区分);
  // The 仕先ID saved while the card was open, "" when it closed without.
  static QString Fun仕先新規登録(const QString& 区分, const QString& 呼出し区分);

  explicit SupplierCardScreen(QWidget* parent = nullptr);

  // Readies the card for the call: the kinds, and the controls the road hides.
  void 仕入先登録準備(const QString& 区分, const QString& 呼出し区分);
  void 新規登録準備(const QString& 区分, const QString& 呼出し区分);
  const QString& 保存ID() const { return 保存ID_; }

  void 仕入先基本データー消去() { ::仕入先基本データー消去(仕入先基本記録); }
  void 仕入先基本データー読込み(const QString& 仕先ID) { ::仕入先基本データー読込み(仕入先基本記録, 仕先ID); }
  void 仕入先データー画面表示(const QString& 仕先ID);
  void 画面上データー変数に取込み();
  int16_t FUN保存前点検(const QString& 仕先ID);

  void Com新規登録_Click();
  void Com保存_Click();
  void Com削除_Click();
  void Com仕先参照_Click();
  void 仕入先検索();
  void 郵便番号検索(Qt::MouseButton ボタン);

  QString 区分, 呼出し区分;
  仕入先基本データー 仕入先基本記録;

  QGroupBox* Frame_A;
  QLabel* Lbl仕先コード表示;
  QLabel* Lbl新規登録中;
  QLineEdit* Txtかな名;
  QLineEdit* Txt社名;
  QLineEdit* Txt読み仮名;
  QLineEdit* Txt電話番号;
  QLineEdit* Txt郵便番号;
  QLineEdit* Txt番地;
  QLineEdit* Txt客層;
  QLineEdit* Txt社員数;
  QPushButton* Com仕先参照;
  QPushButton* Com新規登録;
  QPushButton* Com保存;
  QPushButton* Com削除;
  QPushButton* Comキャンセル;
  QPushButton* Com郵便番号検索;

  void done(int r) override;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void changeEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void 活性化();
  bool キー(QLineEdit* w, QKeyEvent* k);
  bool 出た(QLineEdit* w);
  void 入った(QLineEdit* w);
  void 社名変更();

  QString 入力前読み_, 前回読み_, 入力前郵便番号_;
  QString 保存ID_;
  bool 閉じる中_ = false;
  bool 伝票から_ = false;
};
using 仕先入力問合 = SupplierCardScreen;
