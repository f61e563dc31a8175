#pragma once
// 仕先_名簿: the supplier register as text on a scrolling canvas, the full
// register or the names-only list, in display or kana order, and printed on
// the program's printer. A child window of the main window; opened from the
// menu and from the supplier card. Nothing is written to the book file.
#include <QWidget>
#include <memory>

#include "masters/supplier_register.h"
#include "platform/printing.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;

class SupplierRegisterScreen : public QWidget {
  Q_OBJECT
 public:
  explicit SupplierRegisterScreen(QWidget* parent = nullptr);
  ~SupplierRegisterScreen() override;

  void Com全仕入先_Click();
  void Com全仕入先氏名のみ_Click();
  void Com印刷_Click();
  void Check五十音順_Click();

  // The steps of the lists, on the canvas or on the printer given.
  void ヘッター(printing::キャンバス& 先) { 名簿_.ヘッター(先); }
  void 名簿三組分作成(printing::キャンバス& 先) { 名簿_.名簿三組分作成(先); }
  void 変数三組分初期化() { 名簿_.変数三組分初期化(); }
  void 全仕入先氏名ヘッター(printing::キャンバス& 用紙) { 名簿_.全仕入先氏名ヘッター(用紙); }

  const 仕入先名簿作成& 名簿() const { return 名簿_; }
  printing::キャンバス& 画面キャンバス() { return 画面_; }
  // The canvas as drawn so far.
  QImage 画像() const;

  QLabel* Lbl処理名;
  QWidget* Picture2;
  QLabel* Picture1;
  QScrollBar* VScroll1;
  QGroupBox* Frm操作枠;
  QGroupBox* Frm名簿出力;
  QPushButton* Com全仕入先;
  QPushButton* Com全仕入先氏名のみ;
  QPushButton* Com印刷;
  QCheckBox* Check五十音順;
  QPushButton* Comキャンセル2;

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void 表示更新();
  void スクロール範囲設定();
  void 一覧再表示();
  // Runs a step; a database or printing failure is told to the user.

  std::shared_ptr<printing::プレビュー出力先> 先_;
  printing::キャンバス 画面_;
  仕入先名簿作成 名簿_;
  bool 復元済み_ = false;
};
using 仕先_名簿 = SupplierRegisterScreen;
