#pragma once
// 各_請求書: the invoice screen. It lists the customers with a receivable
// balance for a closing-day choice and a billing period, walks and searches
// them, and hands the shown customer to the sales, receipt and transfer
// entries. The invoice view draws the shown customer's invoice on page
// pictures and prints it, one or every listed customer's; the edit view
// lists the invoice's rows, rewords them and keeps breakdown comments.
#include <QImage>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "common/ui/ledger_refresh.h"
#include "print_forms/invoice_balance_list.h"
#include "print_forms/invoice_drawing.h"
#include "print_forms/invoice_edit.h"
#include <QDateTime>

class FlexGrid;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QPushButton;
class QScrollBar;

using RefreshableInvoices = 再表示可能;

class InvoiceScreen : public QWidget, public RefreshableInvoices {
  Q_OBJECT
 public:
  explicit InvoiceScreen(QWidget* parent = nullptr);
  ~InvoiceScreen() override;

  // Public procedures.
  void 再表示(const QString& モード = {}) override;
  int16_t FUN売掛残有者NO算出(const QString& 顧客ID) const;
  void 一覧表ボタンを隠す();
  void 一覧表ボタンを表示する();
  void メッセージ表示(const QString& 本文);
  void メッセージ消去();
  void 請求書コントロール配列作成();
  void ロゴ_コントロール配列作成();
  void 請求書出力実行(const QString& 顧客番号, const QString& 出力先, int 区分);
  void 請求書表示H(const QString& 顧客番号);
  void 請求書次頁表示();
  void 請求書前頁表示();  // the Click of Com前頁

  // Period and closing days.
  void COMBOBOXへ処理月一覧セット_2(const QString& 最終月, QComboBox* 月);
  void COMBOBOXへ日付一覧セット(QComboBox* 日, const QString& 処理年月);
  void COMBOBOXへ締め日指定一覧セット();
  void 締め日指定時の処理();

  // Balance list.
  void 売掛残一覧();  // the Click of Com売掛残一覧
  // The list's figures read again for the period and closing day shown.
  void 一覧読込み();
  // After a run that read the book afresh (another workstation may have
  // posted since the list was shown): the list as the paper had it, on the
  // row it was. Nothing while an invoice is shown.
  void 一覧更新();
  void 売掛残一覧表印刷();

  // Paper.
  void 用紙コンボボックス設定();
  void 用紙初期データ読込み();
  void 請求用紙レイアウト値設定(float& 頁最大行数, float& 倍率, float& 左余白, float& 文字サイズ, int& 用紙,
                              int& 向き) const;
  void 一覧表用紙レイアウト値設定(float& 左余白, float& 文字サイズ, int& 用紙) const;

  // The actions as their controls run them.
  void 次の顧客();
  void 前の顧客();
  void 参照();
  void 氏名検索();
  void 一覧行押下(int 行);
  void 売上入力(Qt::MouseButton ボタン);
  void 入金入力();
  void 振替入力();
  void 税込表示押下();
  void 画面頁印刷();
  void 全員分印刷();
  void プレビュー押下();
  void 明細表示押下();
  // Chooses and probes the invoice printer: 0 print, 1 stop, 2 stop and
  // close the screen (the printer failed).
  int 請求書プリンター準備();
  // Runs 本体 on the invoice printer with the print buttons off; after it
  // the main printer comes back and the buttons with it. False when the
  // printer was not ready (nothing printed).
  bool 請求書印刷(const std::function<void()>& 本体);

  // Per-customer messages.
  void 個別メッセージ編集();
  void 個別メッセージ押下(QMouseEvent* e);
  void 個別メッセージ移動(QMouseEvent* e);
  void 個別メッセージ離す();

  // The edit view.
  void 編集用コントロール配列作成();
  void 編集用コントロール配列データ消去();
  void 表示(long 先頭行);
  void 行追加(int& 行);
  void 行削除(int& 行);
  void 日付押下(int 行);
  void 編集データ保存();
  void 編集欄GotFocus(QLineEdit* 欄, int 行, int 列);
  bool 編集欄LostFocus(QLineEdit* 欄, int 行, int 列);
  void 編集欄Enter(int 行, int 列);
  void 編集スクロール範囲設定();
  // Runs the leave step of the edit cell that has the focus, so its text is
  // stored before the cells are refilled.
  void 編集中の欄を確定();

  // The page picture i as last drawn.
  QImage 頁画像(int i) const;

  // State of the window.
  QString 画面処理年月, 入力前値, 指定終了日, 金額書式, 右寄せ書式, 固定文字フォント名;
  int 売掛残有者数 = 0;
  QStringList 売掛残有者ID{QString()};
  QStringList 個別メッセージ文{QString()};
  QList<float> 個別メッセージサイズ{0}, 個別メッセージX{0}, 個別メッセージY{0};
  QList<double> 個別メッセージ色{0};
  QStringList 個別メッセージ書体{QString()};
  QString 前回確定メッセージ;
  float ドラッグ開始X = 0, ドラッグ開始Y = 0;
  // The list position whose invoice is being printed (-1: the shown one's).
  int 印刷中位置 = -1;
  // The edit view's rows and period.
  std::unique_ptr<請求書編集::行表> 編集行;
  int 編集行数 = 0;
  QDateTime 編集開始日, 編集終了日;
  QString 編集前文字列;
  int16_t 明細表示FLAG = 1, 税差異計算区分 = 0, 表示頁 = 1, 最終頁 = 0, 現在行 = 0, 頁番号 = 0;
  float 文字サイズ = 9, 倍率 = 1, 頁最大行数 = 77, 客名欄TOP = 0, 客名欄LEFT = 0, 枠太さ比 = 3, 表示全体量 = 0;
  QString 項目フォント名;
  std::array<double, 4> 請求書色{};
  int 編集欄背景色 = 0;

  QLabel *Lblタイトル, *Lbl_NO, *Lbl表示区間名, *Label開始年月日, *Label17, *Label終了年月日, *Lbl集計額名, *Lbl集計額,
      *Lbl頁MAX, *Label6, *Label3, *Label11, *PictureMSG;
  QFrame *Frame表示区間, *Picture2, *PictureH5, *PictureH0, *Frame多頁, *Frm操作枠, *Frame4;
  std::vector<QLabel*> Picture1, Picture社名, Pictureロゴ, Image1;
  QLabel* Picture個別MSG;
  QScrollBar *VScroll1, *VScrollH;
  FlexGrid* MSHFlexGrid1;
  QGroupBox *Frame3, *Frame2, *Frame1;
  QPushButton *Comアップ, *Com参照, *Comダウン, *Com前頁, *Com次頁, *Com個別メッセージ編集, *Comプレビュー, *Com画面頁印刷,
      *Com全員分印刷, *Com売上入力, *Com売掛入金, *Com振替, *Comキャンセル, *Com売掛残一覧;
  QLineEdit *Txt顧客ID, *Txt氏名;
  QComboBox *Combo締め日指定, *Combo開始年月, *Combo開始日, *Combo終了年月, *Combo終了日, *Combo用紙サイズ, *Combo用紙向き;
  QCheckBox *Check請求書控え発行, *Check商品税込表示, *Check明細表示;
  // Element 0 of the edit view's columns and the edit header's labels.
  QLabel *Lbl番号, *Lbl日付, *Lbl入金額, *Lbl残高;
  QLineEdit *Txt摘要文, *Txt数量, *Txtお買上額;
  QLabel *Label2, *Label19, *Label20, *Label21, *Lbl前月残額, *Lblお買上額, *Lbl消費税額, *Lbl入金額計;
  QLabel *Lbl顧客氏名, *Lbl住所, *Lbl顧客ID, *Lbl請求額, *Label16;
  // The grid rows 0 to 60, element 0 first.
  std::vector<QLabel*> 行Lbl番号, 行Lbl日付, 行Lbl入金額, 行Lbl残高, 行Lbl仕訳番号, 行Lbl商品ID;
  std::vector<QLineEdit*> 行Txt摘要文, 行Txt数量, 行Txtお買上額;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void 現在表示で再描画();
  bool 編集欄イベント(QObject* o, QEvent* e);
  void ヘッター表示H(const 請求書編集::帯見出し& h);
  bool 拒否中 = false;
  // The row the grid's first line shows.
  int 表示先頭行 = 0;
  void 顧客表示(int 位置, const QString& 顧客ID);
  void 列端設定(int 位置);
  void 一覧表示(const 売掛残一覧::一覧& r);
  bool キー(QObject* o, QKeyEvent* e);
  // Period box handlers.
  bool 期間の入力を通す(QComboBox* 年月欄, QComboBox* 日欄, QComboBox* 編集欄, bool 日へ戻す);
  void 開始年月Click();
  void 開始日Click();
  void 終了年月Click();
  void 終了日Click();
  void 期間LostFocus(QComboBox* c);
  void 用紙Click(bool サイズ);
  QString 年月(QComboBox* c) const;
  void 頁表示更新();
  void 頁スクロール();
  void 頁消去(int i);
  bool 読込み中 = true;
  // The canvas of each page picture.
  struct 頁面;
  std::vector<std::unique_ptr<頁面>> 頁面一覧;
  class 画面頁先;
};
using 各_請求書 = InvoiceScreen;
