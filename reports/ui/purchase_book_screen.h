#pragma once
// 各_仕入帳: the purchase totals of a month by supplier and one supplier's
// purchase book, shown 60 rows at a time from the book's line buffer.
#include <QStringList>
#include <QWidget>
#include <array>
#include <vector>

#include "common/ui/ledger_refresh.h"
#include "reports/purchase_book.h"

class FlexGrid;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

using RefreshablePurchaseBook = 再表示可能;

class PurchaseBookScreen : public QWidget, public RefreshablePurchaseBook {
  Q_OBJECT
 public:
  explicit PurchaseBookScreen(QWidget* parent = nullptr);
  ~PurchaseBookScreen() override;

  // 区分 "仕入累計" is the restricted mode of the product master's totals.
  void 仕入帳画面(const QString& 仕先ID, const QString& 区分 = {});
  void 再表示(const QString& モード = {}) override;
  void 表示(int 開始);
  void コントロール配列サイズ変更();
  void コントロール配列サイズ変更_2(const QString& 行種別, int 行);
  void コントロール配列データ消去();
  void 住所読込み(const QString& 仕先ID, QString& 会社名, QString& 住所, QString& 郵便番号);
  void 仕入有者設定();
  void 仕入一覧画面表示();

  // The actions, as their buttons and keys run them.
  void 一覧表に戻る();
  void 一覧表月変更();
  void 一覧行押下(int 行);
  void 参照();
  void かな名検索();
  void アップ();
  void ダウン();
  void 続き表示();
  void 印刷();
  void 全社印刷();
  void 仕入入力();
  void 日付押下(int 行);
  void 品名押下(int 行);
  void 範囲変更(bool 開始側);

  仕入帳画面出力 出力;
  QString 一覧表処理年月;
  QStringList 仕入有り仕入先ID配列{QString()};  // from index 1
  int 仕入有り仕入先数 = 0;
  static constexpr int 行数 = 60;

  QLabel *Label2, *Lbl_NO, *Lbl仕先ID, *Lbl社名, *Label11, *Lbl前月残, *Label13, *Label12, *Lbl残合計, *Label14,
      *Picture3, *Label7, *Lbl仕入合計, *Label1, *Label6, *Label9, *Label3, *Label4, *Label8;
  QFrame *Picture2, *Frm一覧表, *Frm操作枠;
  QGroupBox *Frame年月指定枠, *Frame残高一覧用;
  QScrollBar* VScroll1;
  FlexGrid* MSHFlexGrid1;
  QComboBox *Combo開始年月, *Combo終了年月, *Combo一覧表用;
  QPushButton *Comアップ, *Com参照, *Comダウン, *Com続き表示, *Com印刷, *Com全社印刷, *Com仕入入力, *Comキャンセル,
      *Com一覧表;
  QLineEdit* Txtかな名;
  QCheckBox* Checkライン表示;
  std::array<std::vector<QLabel*>, 10> Lbl;  // Lbl_0 .. Lbl_9, elements 1..60 at 0..59

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void 範囲更新();
  void 帳簿表示枠();
  bool キー(QKeyEvent* e);
  bool 一覧表示中() const;
  QString 月(const QComboBox* c) const;
};
using 各_仕入帳 = PurchaseBookScreen;
