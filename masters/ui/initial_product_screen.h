#pragma once
// 初期_商品新規登録: the shop's goods entered when it starts with the books,
// each with its opening stock; corrected and deleted here too, with the
// list of products with opening stock beside the entry frame. Opened
// modally through 商品登録 by the opening-balance screen, which refreshes
// itself when this one closes.
#include <QDialog>
#include <functional>

#include "masters/initial_products.h"
#include "masters/ui/product_entry.h"

class FlexGrid;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class InitialProductScreen : public QDialog {
  Q_OBJECT
 public:
  // Shows the screen modally for the opening month ("yyyymm").
  static void 商品登録(const QString& 導入年月);

  // The opening-balance screen's refresh, run when this screen closes. That
  // screen sets it; while unset nothing runs.
  static std::function<void()> 財務残高画面再表示;
  // The product picker (区分, 検索条件, 処理年月, 処理日付) → 商品ID or empty.
  // Its screen sets it; until then the registry's "商品選択_全" is opened
  // and nothing is chosen.
  static std::function<QString(const QString&, const QString&, const QString&, const QString&)> 商品選択;

  explicit InitialProductScreen(QWidget* parent = nullptr);
  ~InitialProductScreen() override;

  // The month and its closing date; 商品登録 sets both before showing.
  void 導入年月設定(const QString& 導入年月);
  const QString& 導入年月() const { return 導入年月_; }
  const QString& 導入月締日() const { return 導入月締日_; }
  const QString& 登録モード() const { return 登録モード_; }

  void 新規登録準備();
  QString fun新規の商品IDを設定_2();
  void 商品登録枠クリアー();
  // The boxes as the code both product screens share reads them.
  商品欄::欄組 欄組() const;
  void 登録枠へデーター表示(const QString& 商品ID);
  // Shows a product for correction (a list click or the product list button).
  void 修正表示(const QString& 商品ID);
  void 税込価格の変更();
  int16_t FUN保存前点検();
  void 数量の記録(const QString& 商品ID, double 数量);
  void 保存();
  void 削除();

  // The list beside the frame.
  void レコードセット作成(const 抽出条件& 条件);
  const 抽出条件& 抽出条件文() const { return 抽出条件文_; }
  void 条件設定();
  void 右クリック(int 列);
  void 並替え();
  void 商品リスト();
  void 一覧表示設定(bool 表示);

  QGroupBox* Frame登録外側枠;
  QLabel* Lblタイトル;
  QGroupBox* Frm登録枠;
  QLabel* Lbl登録モード;
  QLabel* Lblコード;
  QComboBox* Combo在庫管理有無;
  QLabel* 分類1見出しLbl;
  QLineEdit* Txt商品種;
  QPushButton* Com品種一覧_1;
  QLineEdit* Txt型式;
  QLineEdit* Txtかな名;
  QLineEdit* Txt課税区分;
  QPushButton* Com課税区分参照;
  QLineEdit* Txt仕入価格;
  QLineEdit* Txt売り価格;
  QLineEdit* Txt税込価格;
  QLabel* 分類2見出しLbl;
  QLineEdit* Txtメーカー名;
  QPushButton* Com品種一覧_2;
  QComboBox* Combo記録要不要;
  QLineEdit* Txt備考;
  QLabel* 分類3見出しLbl;
  QLineEdit* Txt分類製品種;
  QPushButton* Com品種一覧_3;
  QLabel* Lblバーコード;
  QLineEdit* Txtバーコード;
  QLabel* Lblポイント;
  QLineEdit* Txtポイント;
  QLineEdit* Txt数量;
  QPushButton* Com保存;
  QPushButton* Com削除;
  QPushButton* Com新規;
  QPushButton* Comキャンセル;
  QPushButton* Com電卓;
  QPushButton* Com商品リスト;
  QCheckBox* Check一覧表示;

  QGroupBox* Frame商品リスト枠;
  FlexGrid* MSFlexGrid1;
  QLabel* Lbl抽出数;
  QLabel* Lbl_POINT;
  QPushButton* Com条件設定;
  QPushButton* Com並替え;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void 組立て();
  void 読込み();
  void 活性化();
  bool 入った(QWidget* w);
  bool 出た(QWidget* w);
  bool キー(QWidget* w, QKeyEvent* k);
  void 分類確定(QLineEdit* 欄, bool 一覧から);
  QWidget* 分類の次(QLineEdit* 欄) const;
  void 課税区分選択();
  void 電卓();
  void 売り価格Enter();
  void 税込価格Enter();
  bool 長さ点検(QLineEdit* 欄);
  double 税率() const;
  void 次へ(QWidget* w);
  void 色戻し();
  void 強調(int 行, int 列);
  void 配置();

  QString 導入年月_, 導入月締日_;
  QString 登録モード_ = QStringLiteral("新規");
  double 元仕入単価_ = 0;
  int 元管理_ = 0;
  QString 入力前の値_;
  QString 電卓対象欄_;
  QString 前回読み_, 分類1のフリガナ_;
  抽出条件 抽出条件文_;
  int 強調行_ = -1, 強調列_ = -1;
  int 強調色_ = 0xFFFFFF;
  bool 表示済み_ = false;
  bool 閉じた_ = false;
};
using 初期_商品新規登録 = InitialProductScreen;
