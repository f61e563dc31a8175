#pragma once
// 各_買掛金帳: the payables balance list of a month and one supplier's
// payables ledger, shown 70 rows at a time from the ledger's line buffer.
#include <QWidget>
#include <array>
#include <vector>

#include "common/ui/ledger_refresh.h"
#include "reports/payables_ledger.h"

class FlexGrid;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollBar;

using RefreshablePayables = 再表示可能;

class PayablesLedgerScreen : public QWidget, public RefreshablePayables {
  Q_OBJECT
 public:
  explicit PayablesLedgerScreen(QWidget* parent = nullptr);
  ~PayablesLedgerScreen() override;

  void 再表示(const QString& モード = {}) override;
  void 表示(int 開始);
  void コントロール配列サイズ変更();
  void 住所読込み(const QString& 仕先ID, QString& 会社名, QString& 住所, QString& 郵便番号);

  // The views and actions, as their buttons run them.
  void 一覧表に戻る();
  // The balance list's rows and total read again.
  void 一覧読込み();
  void 一覧行押下(int 行);
  void 参照();
  void かな名検索();
  void アップ();
  void ダウン();
  void 印刷();
  void 全社分印刷();
  void 入力(int 種類);  // 0 purchase, 1 payment, 2 transfer
  void 日付押下(int 行);
  void 品名押下(int 行);
  void 閉じる押下(Qt::MouseButton ボタン, Qt::KeyboardModifiers 修飾);

  買掛帳出力 出力;
  QString 一覧表処理年月;
  static constexpr int 行数 = 70;

  QLabel *Lbl題名, *Txt_No, *Lbl仕先ID, *Lbl社名, *Lbl年月, *Lbl集計額, *Picture上覧, *Label3, *Label5;
  QFrame *Frm買掛金帳, *Frm一覧表, *Picture2, *Frm操作枠, *Frame1;
  QGroupBox *Frame区間, *Frame一覧表月度;
  QScrollBar* VScroll1;
  FlexGrid* MSHFlexGrid1;
  QProgressBar* ProgressBar1;
  QPushButton *Com中止, *Comアップ, *Com参照, *Comダウン, *Com続き表示, *Com印刷, *Com全社分印刷, *Com仕入入力,
      *Com買掛金支払, *Com買掛金へ振替, *Comキャンセル, *Com買掛残一覧;
  QLineEdit* Txtかな名;
  QComboBox *Combo開始年月, *Combo終了年月, *Combo一覧表月度;
  QCheckBox *Check明細表示, *Checkライン表示;
  std::array<std::vector<QLabel*>, 10> Lbl;  // Lbl_0 .. Lbl_9, elements 1..70 at 0..69

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void 出力開始(const QString& 仕先ID);
  void 仕先設定(const QString& 仕先ID);
  void 範囲変更(bool 開始側);
  void 月範囲読取り();
  void 範囲更新();
  bool キー(QKeyEvent* e);
  bool 元帳表示中() const;
};
using 各_買掛金帳 = PayablesLedgerScreen;

// Hands the shown supplier to a new purchase slip (only the payables row
// open) or a payables voucher (種類 1 payment, 2 transfer); the busy check
// runs first. false when nothing opened. 買掛行のみ false leaves the slip's
// rows open (the purchase book) and only closes its reading box. The entry
// screen is a window of the main window.
bool 買掛入力開始(int 種類, const QString& 仕先ID, bool 買掛行のみ = true);
// A line's date: the journal reopened for correction after the busy check
// of the entry screens.
void 仕訳修正呼出し(const QString& 仕訳番号, QWidget* parent);
// The goods ledger of a product, as a blue goods name opens it.
void 商品出納帳表示(const QString& 商品ID, QWidget* parent);
