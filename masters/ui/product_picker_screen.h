#pragma once
// 商品選択_全: the product picker. Searches in widening steps (recent months,
// all periods, kana name, the other management kind), lets the user narrow,
// sort and switch the list, and hands back the chosen 商品ID (empty when
// nothing was chosen). Outside sales and purchases it also prints,
// previews and exports its list. Always modal, for one call of fun選択 or
// fun出納帳用選択.
#include <QDialog>
#include <functional>
#include <memory>

#include "masters/product_picker.h"
#include "masters/product_picker_print.h"

class FlexGrid;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWidget;

namespace printing {
class キャンバス;
class プレビュー出力先;
}  // namespace printing

class ProductPicker : public QDialog {
  Q_OBJECT
 public:
  // The condition dialog (column in/out, whether its stock option is
  // offered) → the value or "キャンセル"; and the new-product registration
  // (month, date) → the new 商品ID or empty. Tests replace them.
  static std::function<QString(QString& 列名, bool 在庫数可)> 条件入力;
  static std::function<QString(const QString& 年月, const QString& 日付)> 新規登録;

  // Opens a picker of its own for one call.
  static QString 選択(const QString& 区分, const QString& 検索条件, const QString& 処理年月, const QString& 処理日付);

  explicit ProductPicker(QWidget* parent = nullptr);
  ~ProductPicker() override;

  QString fun選択(const QString& 区分, const QString& 検索条件, const QString& 処理年月, const QString& 処理日付);
  QString fun出納帳用選択(const QString& 区分, const QString& 検索条件, const QString& 処理年月);

  void 並べ替え(int 列);
  product_picker::基本検索 FUN基本SQL文設定(const QString& 区分) const;
  // Also fills the two condition labels.
  product_picker::抽出条件 Fun条件文作成(const QString& 列名, const QString& 値);
  void 最近月から全期間を自動検索(const product_picker::抽出条件& 条件);
  void 最近月のデータを検索表示(const product_picker::抽出条件& 条件, int& 件数);
  void 全期間月のデータを検索表示(const product_picker::抽出条件& 条件, int& 件数);
  void グリッドトップバーの色設定();

  QString FUN印刷向き() const;
  int FUN印刷頁確認();
  // "印刷" the printer, "画面" the preview page.
  void 印刷(const QString& 出力先);
  static QString FUNデータ成型(const QString& 文字列, const QString& 見出し);
  static QString FUNヘッダーデータ成型(const QString& 見出し);

  // The list as the printout takes it from the grid.
  product_picker::一覧表 表内容() const;
  // The preview page as last drawn.
  QImage プレビュー画像() const;

  const QString& 結果() const { return 結果_; }
  bool 条件ボタン押下中() const { return 条件ボタン_; }
  bool 再構築省略中() const { return 再構築省略_; }
  int 現在行() const { return 現在行_; }
  int 現在列() const { return 現在列_; }
  const QString& 選択月() const { return 選択月_; }
  const QString& 選択日付() const { return 選択日付_; }

  QLabel* Lbl在庫管理有無;
  FlexGrid* MSHFlexGrid1;
  QLabel* Txt_MSG;
  QProgressBar* ProgressBar1;
  QWidget* Picture2;
  QLabel* Picture1;
  QScrollBar* VScroll1;
  QScrollBar* HScroll1;

  QGroupBox* Frame操作枠;
  QPushButton* Com新規登録;
  QGroupBox* Frame2;
  QRadioButton* Option管理外商品;
  QRadioButton* Option管理商品;
  QPushButton* Comエクスポート;
  QPushButton* Comプレビュー;
  QRadioButton* Option昇順;
  QRadioButton* Option降順;
  QPushButton* Com印刷;
  QGroupBox* Frame1;
  QPushButton* Com条件設定;
  QLabel* Lb抽出列;
  QLabel* Lbl_条件MSG;
  QGroupBox* Frm抽出期間;
  QRadioButton* Option全期間;
  QRadioButton* Option最近;
  QPushButton* Com全表品表示;
  QPushButton* Com決定;
  QPushButton* Comキャンセル;

  QGroupBox* Frame各設定値;
  QLabel* Label2;
  QLabel* Label1;
  QLabel* Lbl商品総数名;
  QLabel* Lbl商品総数;
  QLabel* Label3;
  QLabel* Lbl集計額;
  QLabel* Lbl期間;
  QLabel* Label4;
  QLabel* Lblページ数;
  QLabel* Label5;

 public:
  void done(int r) override;
  void reject() override;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void 組立て();
  QString 開く(const QString& 区分, const QString& 検索条件, const QString& 処理年月, const QString& 処理日付);
  // The screen became active again (also its first showing).
  void 活性化();
  void 検索表示(bool 最近, const product_picker::抽出条件& 条件, int& 件数);
  bool 管理商品表示() const;
  void 待機表示(bool 前面);
  void 升目色(int 行, int 列, bool 現在);
  void 先頭升目();

  void 決定();
  void キャンセル();
  void 新規登録押下();
  void 条件設定押下();
  void 条件入力後(QString 列名, bool 在庫数可);
  void 格子押下(Qt::MouseButton 釦, int 行, int 列);
  void 期間押下(QRadioButton* o);
  void 管理押下(QRadioButton* o);
  void 並替押下(QRadioButton* o);
  void 全商品表示();
  void 印刷押下();
  void プレビュー押下();
  void エクスポート押下();
  void 巻取り();
  void 配置し直す();
  void プレビュー配置();

  QString 結果_;
  QString 選択月_, 選択日付_;
  QString 条件列_, 条件値_;
  product_picker::抽出条件 条件_;
  bool 条件ボタン_ = false;
  bool 再構築省略_ = false;
  bool 閉じた_ = false;
  int 現在行_ = 1, 現在列_ = 1;
  std::shared_ptr<printing::プレビュー出力先> 画面先_;
  std::unique_ptr<printing::キャンバス> 画面_;
};
using 商品選択_全 = ProductPicker;
