/*
 * Shows the list of customer balances and, for one customer at a time, the invoice as page
 * pictures or as an edit view, and prints the list and the invoices. An empty Txt顧客ID stands for
 * the list view; Lbl_NO holds the customer's row, which also indexes 売掛残有者ID and the message lists
 * that 一覧表示 rebuilds together. Picks of period, closing day or paper end in 現在表示で再描画 or 売掛残一覧.
 * 請求書出力実行 gathers the controls into one input and runs the drawing against the screen pages or the
 * printer.
 */
#include "print_forms/ui/invoice_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <stdexcept>

#include "books/ui/journal_browser_calls.h"
#include "books/ui/voucher_account_screens.h"
#include "common/dates.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/month_areas.h"
#include "common/printer_file.h"
#include "common/printer_select.h"
#include "common/settings.h"
#include "common/shell_hooks.h"
#include "common/ui/box_events.h"
#include "common/ui/fault_notice.h"
#include "common/ui/screen_registry.h"
#include "common/ui/window_placement_ui.h"
#include "common/ui/input_mode.h"
#include "counter/ui/slip_screen.h"
#include "masters/ui/master_picker.h"
#include "platform/beep.h"
#include "platform/event_pump.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/grid.h"
#include "platform/ui/teardown.h"
#include "print_forms/invoice_paper.h"
#include "print_forms/invoice_period.h"

namespace {

// Twips to pixels at 15 to the pixel: 12060 gives 804. Half a pixel is added and the rest cut
// towards zero, so a negative figure ends nearer zero: -45 gives -2 and -15 gives 0.
int px(double twips) { return int(twips / 15.0 + 0.5); }
// The way back for whole pixels: px(tw(n)) is n again for n of zero or more. Lengths handed to the
// drawing and the scroll bar are in twips, widget sizes in pixels.
double tw(int pixels) { return pixels * 15.0; }

QString 色(int r, int g, int b) { return QStringLiteral("rgb(%1,%2,%3)").arg(r).arg(g).arg(b); }

bool 数値(const QString& s) { return vb::IsNumeric(s); }

// The grid refuses a width it cannot take with this error number.
struct 格子幅エラー : std::runtime_error {
  using std::runtime_error::runtime_error;
};
constexpr int 格子幅エラー番号 = 30020;

// Throws on a negative width before the grid sees it; zero passes, as the hidden columns use it.
// resizeEvent relies on the exception to keep the column's former width.
void 列幅設定(FlexGrid* g, int 列, double 幅) {
  if (幅 < 0) throw 格子幅エラー(std::to_string(格子幅エラー番号));
  g->setColWidth(列, 幅);
}

}  // namespace

// Builds the controls from twip positions with small helpers that create, name and place one
// control per call, connects them, and then runs the load as one guarded step. The load comes
// after the connections and already ends in a filled balance list. The event filters follow only
// after it.
InvoiceScreen::InvoiceScreen(QWidget* parent) : QWidget(parent) {
  setObjectName("各_請求書");
  setWindowTitle("請求書");
  setProperty("MDI子", true);
  resize(px(12060), px(8775));
  auto 名 = [](auto* w, const char* n) {
    w->setObjectName(QString::fromUtf8(n));
    return w;
  };
  auto 置 = [](QWidget* w, double l, double t, double wd, double h) { w->setGeometry(px(l), px(t), px(wd), px(h)); };
  auto ラベル = [&](const char* n, const QString& 題, QWidget* p, double l, double t, double w, double h) {
    auto* x = 名(new QLabel(題, p), n);
    置(x, l, t, w, h);
    return x;
  };
  auto ボタン = [&](const char* n, const QString& 題, QWidget* p, double l, double t, double w, double h,
                    const QString& 説明 = {}) {
    auto* b = 名(new QPushButton(題, p), n);
    置(b, l, t, w, h);
    control_array::背景設定(b, QColor(255, 192, 128));
    if (!説明.isEmpty()) b->setToolTip(説明);
    return b;
  };
  auto 箱 = [&](const char* n, QWidget* p, double l, double t, double w, double h, const QString& 説明 = {}) {
    auto* c = 名(new QComboBox(p), n);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    置(c, l, t, w, h);
    if (!説明.isEmpty()) c->setToolTip(説明);
    return c;
  };

  Lblタイトル = ラベル("Lblタイトル", "請求書発行", this, 3030, 60, 3420, 480);
  Lblタイトル->setFont(QFont("ＭＳ Ｐゴシック", 21.75, QFont::Bold));
  Lblタイトル->setAlignment(Qt::AlignCenter);
  Lblタイトル->setStyleSheet("background:" + 色(192, 255, 255) + ";");
  Lbl_NO = ラベル("Lbl_NO", "0", this, 90, 360, 555, 240);
  Lbl_NO->setAlignment(Qt::AlignCenter);
  Lbl_NO->setStyleSheet("background:" + 色(208, 255, 208) + ";");
  Lbl表示区間名 = ラベル("Lbl表示区間名", "表示区間", this, 7140, 255, 795, 225);
  Frame表示区間 = 名(new QFrame(this), "Frame表示区間");
  置(Frame表示区間, 7905, 75, 2640, 420);
  Label開始年月日 = ラベル("Label開始年月日", "", Frame表示区間, 0, 120, 1200, 240);
  Label17 = ラベル("Label17", "～", Frame表示区間, 1200, 120, 240, 240);
  Label終了年月日 = ラベル("Label終了年月日", "", Frame表示区間, 1440, 120, 1200, 240);

  Picture2 = 名(new QFrame(this), "Picture2");
  Picture2->setStyleSheet("QFrame#Picture2{background:" + 色(224, 224, 224) + ";}");
  Picture2->setFont(QFont("ＭＳ ゴシック", 9));
  置(Picture2, 60, 645, 10620, 6435);
  // Element 0 of the page pictures. 請求書コントロール配列作成 adds elements 1 and 2, and 画面頁先 adds further
  // ones when an invoice runs longer, so code should go by Picture1.size() and not by a fixed
  // count.
  Picture1.push_back(名(new QLabel(Picture2), "Picture1"));
  Picture1[0]->setStyleSheet("background:white;");
  置(Picture1[0], -15, -15, 10425, 5000);
  Picture社名.push_back(名(new QLabel(Picture1[0]), "Picture社名"));
  Pictureロゴ.push_back(名(new QLabel(Picture1[0]), "Pictureロゴ"));
  Picture社名[0]->hide();
  Pictureロゴ[0]->hide();
  // A child of Picture2 and not of a page: one label serves whichever page is in front. It
  // therefore has to be raised after a page is raised, and moved by hand when the page scrolls.
  Picture個別MSG = 名(new QLabel(Picture2), "Picture個別MSG");
  Picture個別MSG->setStyleSheet("background:" + 色(255, 255, 224) + ";");
  置(Picture個別MSG, 1560, 345, 1665, 420);
  Picture個別MSG->hide();
  VScroll1 = 名(new QScrollBar(Qt::Vertical, this), "VScroll1");
  置(VScroll1, 10485, 645, 195, 6855);
  MSHFlexGrid1 = 名(new FlexGrid(this), "MSHFlexGrid1");
  PictureH5 = 名(new QFrame(this), "PictureH5");
  PictureH5->setStyleSheet("QFrame#PictureH5{background:" + 色(192, 255, 192) + ";}");
  置(PictureH5, 75, 600, 10800, 1545);
  PictureH5->hide();
  // Begins at 2145, exactly where the heading PictureH5 ends (600 + 1545).
  PictureH0 = 名(new QFrame(this), "PictureH0");
  PictureH0->setStyleSheet("QFrame#PictureH0{background:" + 色(255, 255, 192) + ";}");
  置(PictureH0, 60, 2145, 11100, 3195);
  PictureH0->hide();
  // Element 0 of the edit view's columns, and its header's figures.
  Lbl番号 = ラベル("Lbl番号", "", PictureH0, 0, 0, 720, 300);
  Lbl日付 = ラベル("Lbl日付", "", PictureH0, 705, 0, 915, 300);
  Txt摘要文 = 名(new QLineEdit(PictureH0), "Txt摘要文");
  置(Txt摘要文, 1605, 0, 3630, 300);
  Txt数量 = 名(new QLineEdit(PictureH0), "Txt数量");
  置(Txt数量, 5220, 0, 855, 300);
  Txtお買上額 = 名(new QLineEdit(PictureH0), "Txtお買上額");
  置(Txtお買上額, 6060, 0, 1480, 300);
  for (QLineEdit* e : {Txt数量, Txtお買上額}) 入力モード設定(e, 入力モード::オフ);
  Lbl入金額 = ラベル("Lbl入金額", "", PictureH0, 7525, 0, 1480, 300);
  Lbl残高 = ラベル("Lbl残高", "", PictureH0, 8990, 0, 1480, 300);
  VScrollH = 名(new QScrollBar(Qt::Vertical, PictureH0), "VScrollH");
  置(VScrollH, 10470, 0, 255, 3195);
  Lbl顧客ID = ラベル("Lbl顧客ID", "", PictureH5, 120, 90, 900, 300);
  Lbl顧客氏名 = ラベル("Lbl顧客氏名", "", PictureH5, 1050, 30, 4200, 390);
  Lbl顧客氏名->setFont(QFont("ＭＳ Ｐゴシック", 15.75, QFont::Bold));
  Lbl顧客氏名->setAlignment(Qt::AlignCenter);
  Lbl住所 = ラベル("Lbl住所", "", PictureH5, 5400, 90, 5300, 300);
  Label16 = ラベル("Label16", "請求額", PictureH5, 120, 480, 2400, 240);
  Label2 = ラベル("Label2", "前月残額", PictureH5, 2700, 480, 1900, 240);
  Label19 = ラベル("Label19", "お買上額(税抜)", PictureH5, 4700, 480, 1900, 240);
  Label20 = ラベル("Label20", "消費税", PictureH5, 6700, 480, 1900, 240);
  Label21 = ラベル("Label21", "入金額", PictureH5, 8700, 480, 1900, 240);
  Lbl請求額 = ラベル("Lbl請求額", "", PictureH5, 120, 700, 2400, 480);
  Lbl請求額->setFont(QFont("ＭＳ Ｐゴシック", 18));
  Lbl前月残額 = ラベル("Lbl前月残額", "", PictureH5, 2700, 760, 1900, 330);
  Lblお買上額 = ラベル("Lblお買上額", "", PictureH5, 4700, 760, 1900, 330);
  Lbl消費税額 = ラベル("Lbl消費税額", "", PictureH5, 6700, 760, 1900, 330);
  Lbl入金額計 = ラベル("Lbl入金額計", "", PictureH5, 8700, 760, 1900, 330);
  for (QLabel* l : {Lbl請求額, Lbl前月残額, Lblお買上額, Lbl消費税額, Lbl入金額計}) {
    if (l != Lbl請求額) l->setFont(QFont("ＭＳ Ｐゴシック", 12));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setStyleSheet("background:white;");
  }

  PictureMSG = ラベル("PictureMSG", "", this, 255, 8685, 10080, 555);
  PictureMSG->setFont(QFont("ＭＳ Ｐゴシック", 24));
  PictureMSG->setStyleSheet("color:red;background:" + 色(255, 255, 224) + ";");
  PictureMSG->hide();
  Image1.push_back(ラベル("Image1", "", this, 10845, 8220, 765, 450));
  Image1[0]->hide();

  Lbl集計額名 = ラベル("Lbl集計額名", "集計額", this, 360, 8250, 780, 195);
  Lbl集計額 = ラベル("Lbl集計額", "", this, 1275, 8175, 1725, 270);
  Lbl集計額->setFont(QFont("ＭＳ Ｐゴシック", 11.25));
  Lbl集計額->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Lbl集計額->setStyleSheet("background:" + 色(240, 255, 240) + ";");
  Frame多頁 = 名(new QFrame(this), "Frame多頁");
  Frame多頁->setStyleSheet("QFrame#Frame多頁{background:" + 色(224, 255, 224) + ";}");
  置(Frame多頁, 3105, 8085, 2025, 420);
  Frame多頁->hide();
  Com前頁 = ボタン("Com前頁", "▲", Frame多頁, 105, 45, 285, 255);
  Com次頁 = ボタン("Com次頁", "▼", Frame多頁, 450, 60, 285, 240);
  Lbl頁MAX = ラベル("Lbl頁MAX", "", Frame多頁, 840, 75, 1095, 210);
  Com個別メッセージ編集 = ボタン("Com個別メッセージ編集", "個別メッセージ", this, 5985, 8160, 1275, 240,
                                "顧客個別ﾆ メッセージを作成し 請求書に 張付ける事が 出来ます");
  Com個別メッセージ編集->hide();
  Comプレビュー = ボタン("Comプレビュー", "修正画面へ", this, 9090, 8175, 1530, 255);

  // The operation panel.
  Frm操作枠 = 名(new QFrame(this), "Frm操作枠");
  置(Frm操作枠, 11355, -45, 2265, 8040);
  const QString 顧客送り = "現在 売掛金残高の有る 得意先の売掛帳を 順次表示します";
  Comアップ = ボタン("Comアップ", "▲", Frm操作枠, 315, 90, 270, 270, 顧客送り);
  Txt顧客ID = 名(new QLineEdit(Frm操作枠), "Txt顧客ID");
  // Read-only and out of the focus order because it carries state: the code writes the shown
  // customer's ID here, and the handlers read an empty text as the balance list being in view.
  Txt顧客ID->setReadOnly(true);
  Txt顧客ID->setFocusPolicy(Qt::NoFocus);
  Txt顧客ID->setStyleSheet("background:" + 色(192, 255, 192) + ";");
  // Wide enough for a six-digit ID, reaching left towards ▲ and ending a
  // few pixels before 参照.
  置(Txt顧客ID, 705, 135, 840, 210);
  Com参照 = ボタン("Com参照", "参照", Frm操作枠, 1605, 90, 465, 255, "一覧表に 表示される顧客以外の 請求書を 発行できます");
  Com参照->setFont(QFont("ＭＳ Ｐゴシック", 8.25));
  Txt氏名 = 名(new QLineEdit(Frm操作枠), "Txt氏名");
  置(Txt氏名, 330, 345, 1695, 270);
  Comダウン = ボタン("Comダウン", "▼", Frm操作枠, 330, 615, 285, 240, 顧客送り);
  Frame3 = 名(new QGroupBox("請求締日の指定", Frm操作枠), "Frame3");
  置(Frame3, 75, 930, 2010, 555);
  Combo締め日指定 = 箱("Combo締め日指定", Frame3, 495, 195, 1095, 300, "締切方式を設定します。");
  Label11 = ラベル("Label11", "締切日", Frame3, 570, 240, 510, 195);
  Label11->setFont(QFont("ＭＳ Ｐゴシック", 8.25));
  // The caption lies within the combo's area, so it is put behind it.
  Label11->lower();
  Frame2 = 名(new QGroupBox("請求書の 表示区間", Frm操作枠), "Frame2");
  置(Frame2, 75, 1560, 2010, 1605);
  Combo開始年月 = 箱("Combo開始年月", Frame2, 60, 465, 1095, 315, "出力する 開始月を 指定します");
  Combo開始日 = 箱("Combo開始日", Frame2, 1155, 465, 765, 315,
                  "出力開始日を 指定します、自動にすると 顧客の 締め日の １か月単位前の 日付になります");
  Combo終了年月 = 箱("Combo終了年月", Frame2, 60, 1125, 1095, 315, "出力する 終了月を 指定します。");
  Combo終了日 = 箱("Combo終了日", Frame2, 1155, 1125, 765, 315, "出力終了日を指定します");
  for (QComboBox* c : {Combo開始年月, Combo開始日, Combo終了年月, Combo終了日}) c->setFont(QFont("ＭＳ ゴシック", 9.75));
  // The captions stand clear of both the frame's line above and the combos
  // under them.
  ラベル("Label7", "開始", Frame2, 60, 255, 420, 180);
  ラベル("Label18", "月", Frame2, 615, 255, 210, 180);
  ラベル("Label13", "日", Frame2, 1320, 255, 240, 180);
  ラベル("Label14", "終了", Frame2, 90, 930, 405, 180);
  ラベル("Label1", "月", Frame2, 630, 930, 195, 180);
  ラベル("Label15", "日", Frame2, 1320, 930, 270, 180);
  Frame1 = 名(new QGroupBox("用紙サイズ・向き", Frm操作枠), "Frame1");
  置(Frame1, 480, 3195, 1515, 990);
  ラベル("Labelサイズ", "サイズ", Frame1, 60, 240, 600, 240);
  ラベル("Label向き", "向き", Frame1, 60, 600, 600, 240);
  Combo用紙サイズ = 箱("Combo用紙サイズ", Frame1, 660, 210, 795, 300, "用紙の サイズ( A4 B5 A5 )を 指定します ");
  Combo用紙向き = 箱("Combo用紙向き", Frame1, 660, 570, 795, 300, "用紙の向きを 縦置き か 横置きで 指定します");
  Check請求書控え発行 = 名(new QCheckBox("控え発行", Frm操作枠), "Check請求書控え発行");
  Check請求書控え発行->setToolTip("チェックで　請求書の控えも印刷します");
  置(Check請求書控え発行, 555, 4260, 1275, 180);
  control_array::印を行に収める(Check請求書控え発行);
  Check商品税込表示 = 名(new QCheckBox("税込表示", Frm操作枠), "Check商品税込表示");
  Check商品税込表示->setToolTip("販売した物品を税込で表示します");
  置(Check商品税込表示, 555, 4530, 1245, 195);
  control_array::印を行に収める(Check商品税込表示);
  Check明細表示 = 名(new QCheckBox("明細表示", Frm操作枠), "Check明細表示");
  Check明細表示->setToolTip("ﾁｪｯｸで 商品の内訳を 出力します");
  置(Check明細表示, 555, 4815, 1410, 240);
  Com画面頁印刷 = ボタン("Com画面頁印刷", "表示頁  印刷", Frm操作枠, 570, 5160, 1410, 345, "表示中の頁を 印刷します");
  Com全員分印刷 = ボタン("Com全員分印刷", "請求書連続印刷", Frm操作枠, 570, 5535, 1410, 390,
                       "一覧表に 表示された顧客 全員分の請求書を 連続印刷します");
  Frame4 = 名(new QFrame(Frm操作枠), "Frame4");
  置(Frame4, 135, 6045, 1980, 885);
  Frame4->hide();
  Com売上入力 = ボタン("Com売上入力", "売上の入力", Frame4, 435, 45, 1410, 285,
                      "フリー客の場合は 現金売上のみ　その他の 顧客は 掛売上のみ出来ます");
  // Stays hidden inside Frame4 until the title is clicked; eventFilter shows it.
  Com売上入力->hide();
  Com売掛入金 = ボタン("Com売掛入金", "入金の入力", Frame4, 435, 345, 1410, 255, "入金の入力をします 。 ");
  Com振替 = ボタン("Com振替", "売掛金へ振替", Frame4, 435, 615, 1410, 255,
                  "商品以外の代金を 商品代金と 一緒に 請求する場合の 処理をします。");
  Comキャンセル = ボタン("Comキャンセル", "閉じる", Frm操作枠, 570, 7080, 1410, 375);
  Label6 = ラベル("Label6", "ESC", Frm操作枠, 120, 7215, 375, 135);
  // The caption and its key a little wider than drawn, to be read whole.
  Com売掛残一覧 = ボタン("Com売掛残一覧", "残高一覧表に戻る", Frm操作枠, 555, 7575, 1440, 285);
  Label3 = ラベル("Label3", "Home", Frm操作枠, 45, 7635, 510, 270);
  setTabOrder(Txt氏名, Comダウン);
  setTabOrder(Comダウン, Com参照);
  setTabOrder(Com参照, Combo締め日指定);
  setTabOrder(Combo締め日指定, Combo開始年月);
  setTabOrder(Combo開始年月, Combo開始日);
  setTabOrder(Combo開始日, Combo終了年月);
  setTabOrder(Combo終了年月, Combo終了日);

  // The handlers run inside 障害表示 because an exception must not travel out through Qt's signal
  // dispatch.
  connect(Comダウン, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 次の顧客(); }); });
  connect(Comアップ, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 前の顧客(); }); });
  connect(Com売掛入金, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 入金入力(); }); });
  connect(Com振替, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 振替入力(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { close(); });
  connect(Com売掛残一覧, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 売掛残一覧(); }); });
  connect(Com画面頁印刷, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 画面頁印刷(); }); });
  // clicked, unlike toggled, is not emitted by setChecked, so the load can set the box without
  // starting a drawing.
  connect(Check明細表示, &QCheckBox::clicked, this, [this] { 障害表示(this, [&] { 明細表示押下(); }); });
  connect(Com全員分印刷, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 全員分印刷(); }); });
  connect(Comプレビュー, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { プレビュー押下(); }); });
  connect(Com個別メッセージ編集, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 個別メッセージ編集(); }); });
  // Rows are redrawn from the new value on every change. While the thumb is being dragged the
  // focus is left alone; sliderReleased moves it once at the end.
  connect(VScrollH, &QScrollBar::valueChanged, this, [this](int v) {
    障害表示(this, [&] {
      表示(v);
      if (!VScrollH->isSliderDown()) Comキャンセル->setFocus();
    });
  });
  connect(VScrollH, &QScrollBar::sliderReleased, this, [this] { Comキャンセル->setFocus(); });
  connect(Com次頁, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 請求書次頁表示(); }); });
  connect(Com前頁, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 請求書前頁表示(); }); });
  connect(VScroll1, &QScrollBar::valueChanged, this, [this] { 頁スクロール(); });
  connect(Check商品税込表示, &QCheckBox::clicked, this, [this] { 障害表示(this, [&] { 税込表示押下(); }); });
  connect(Check請求書控え発行, &QCheckBox::clicked, this, [this] {
    障害表示(this, [&] { 設定値書込み("請求書控え発行", Check請求書控え発行->isChecked() ? "1" : "0"); });
  });
  connect(MSHFlexGrid1, &FlexGrid::mouseDown, this, [this](Qt::MouseButton b, int 行, int) {
    if (b == Qt::LeftButton) 障害表示(this, [&] { 一覧行押下(行); });
  });
  // activated comes from the user's choice and not from setEditText or a refill, so these handlers
  // can rewrite the combos without calling themselves again.
  auto 選択 = [this](QComboBox* c, void (InvoiceScreen::*f)()) {
    connect(c, qOverload<int>(&QComboBox::activated), this, [this, f] { 障害表示(this, [&] { (this->*f)(); }); });
  };
  選択(Combo開始年月, &InvoiceScreen::開始年月Click);
  選択(Combo開始日, &InvoiceScreen::開始日Click);
  選択(Combo終了年月, &InvoiceScreen::終了年月Click);
  選択(Combo終了日, &InvoiceScreen::終了日Click);
  connect(Combo締め日指定, qOverload<int>(&QComboBox::activated), this, [this] {
    障害表示(this, [&] {
      締め日指定時の処理();
      Txt氏名->setFocus();
    });
  });
  connect(Combo用紙サイズ, qOverload<int>(&QComboBox::activated), this, [this] { 障害表示(this, [&] { 用紙Click(true); }); });
  connect(Combo用紙向き, qOverload<int>(&QComboBox::activated), this, [this] { 障害表示(this, [&] { 用紙Click(false); }); });

  // Load.
  const bool 読めた = 障害表示(this, [&] {
    // The load runs in a fixed order: label arrays, widths, paper settings, period combos, then
    // the list. An exception at one step skips the rest and leaves 読めた false.
    ロゴ_コントロール配列作成();
    // A colour number with red in the lowest byte: 224, 255, 255 makes 16777184, a pale cyan.
    編集欄背景色 = 224 + 256 * 255 + 65536 * 255;
    MSHFlexGrid1->setCols(9);
    const double 幅[] = {0, 800, 1500, 1300, 5200, 500, 0, 0, 0};
    for (int i = 0; i < 9; ++i) MSHFlexGrid1->setColWidth(i, 幅[i]);
    フォーム位置復元(this, 12950, 8500);
    // Two layouts chosen by the screen's height. The lower one narrows the preview and the list's
    // fifth column, cuts the edit columns to 83 per cent (数量, 57 pixels, becomes 47) and shifts
    // the heading figures left.
    if (screen::大きさ().height() > 9000) {
      Picture2->resize(px(10600), Picture2->height());
      MSHFlexGrid1->setColWidth(4, 6200);
      resize(px(13050), height());
    } else {
      Picture2->resize(px(9600), Picture2->height());
      MSHFlexGrid1->setColWidth(4, 5200);
      for (QWidget* w : std::initializer_list<QWidget*>{Lbl番号, Txt数量, Txtお買上額, Lbl入金額, Lbl残高})
        w->resize(int(w->width() * 0.83), w->height());
      for (QWidget* w : std::initializer_list<QWidget*>{Lbl表示区間名, Frame表示区間, Label2, Label19, Label20, Label21,
                                                        Lbl前月残額, Lblお買上額, Lbl消費税額, Lbl入金額計})
        w->move(w->x() - px(800), w->y());
    }
    編集用コントロール配列作成();
    // Page 0 leaves room for the scroll bar, and the bar is then placed from the page's new right
    // edge.
    Picture1[0]->resize(Picture2->width() - VScroll1->width(), Picture1[0]->height());
    // On the preview's right edge, beside the page and clear of the panel
    // at the window's right.
    VScroll1->move(Picture1[0]->x() + Picture1[0]->width() + px(80), VScroll1->y());
    MSHFlexGrid1->setGeometry(Picture2->x(), Picture2->y(), Picture2->width(), Picture2->height());
    用紙コンボボックス設定();
    用紙初期データ読込み();
    固定文字フォント名 = "ＭＳ 明朝";
    Check請求書控え発行->setChecked(std::lround(設定値数値(FUN設定値読込み("請求書控え発行"))) != 0);
    税差異計算区分 = int16_t(std::lround(設定値数値(FUN設定値読込み("税差異計算法"))));
    表示頁 = 1;
    Check明細表示->setChecked(true);
    // Set by hand beside the check box, since 明細表示押下, which keeps the two in step, runs only on a
    // click.
    明細表示FLAG = 1;
    // Decides how a zero amount prints: "#,##0" gives 0, "#,###" gives an empty text.
    金額書式 = 設定値数値(FUN設定値読込み("請求書ゼロ円金額表示有無")) != 0 ? "#,##0" : "#,###";
    Check商品税込表示->setChecked(std::lround(設定値数値(FUN設定値読込み("請求書商品税込み表示"))) != 0);
    右寄せ書式 = "@@@@@@@@@@@";
    // Page 0 is made 1067 pixels high here, whatever the preview's height; 頁消去 takes the size of
    // the drawing surface from the label.
    Picture1[0]->resize(Picture1[0]->width(), px(16000));
    // No scrolling until an invoice is drawn. Range and steps are in twips, so a single step of
    // 100 is about 7 pixels.
    VScroll1->setRange(0, 0);
    VScroll1->setPageStep(500);
    VScroll1->setSingleStep(100);
    画面処理年月 = 現在処理年月;
    COMBOBOXへ処理月一覧セット_2(最新処理年月, Combo開始年月);
    COMBOBOXへ処理月一覧セット_2(最新処理年月, Combo終了年月);
    COMBOBOXへ締め日指定一覧セット();
    const QString 月 = 請求期間::月表示(画面処理年月);
    Combo開始年月->setEditText(月);
    Combo終了年月->setEditText(月);
    COMBOBOXへ日付一覧セット(Combo開始日, 最新処理年月);
    COMBOBOXへ日付一覧セット(Combo終了日, 最新処理年月);
    Combo開始日->setEditText(Combo開始日->itemText(0));
    Combo締め日指定->setEditText(Combo締め日指定->itemText(0));
    // Also locks or frees the end-of-period combos for the first closing-day choice, and ends in
    // 売掛残一覧, which fills the list. The month texts and day lists above have to be in place by
    // then.
    締め日指定時の処理();
    // Comes after page 0 has its final position and width, which the added pages copy.
    請求書コントロール配列作成();
    現在行 = 0;
    Comプレビュー->setText("修正画面へ");
  });
  // Reaches the widgets that exist now. A page made later by 画面頁先 installs the filter itself.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  installEventFilter(this);
  // While this is set, eventFilter hands events on without acting on them.
  読込み中 = false;
  if (!読めた) 開けずに閉じる(this);
}

// Done here, while the members still exist. The child widgets die later, in QWidget's destructor,
// and a signal from one of them would then run a handler on a half-destroyed screen.
InvoiceScreen::~InvoiceScreen() { teardown::子の接続を切る(this); }

void InvoiceScreen::closeEvent(QCloseEvent* e) {
  // A printer that cannot be reached must not keep the window from closing, so a failure here is
  // swallowed.
  try {
    printing::Printer().ScaleLeft = -1000;
  } catch (...) {
  }
  障害表示(this, [&] { フォーム位置保存(this); });
  QWidget::closeEvent(e);
}

// The window's ground is painted here rather than by a style sheet of its
// own: a window with a sheet has every widget under it restyled when the
// work area takes it, hundreds of page rows here.
void InvoiceScreen::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), QColor(192, 255, 192)); }

// Lays out what depends on the window's size. 1500 twips of the height stay free below and above
// the preview: a window 585 pixels high leaves 485 for it. When a remaining height is not
// positive, the former sizes stay.
void InvoiceScreen::resizeEvent(QResizeEvent*) {
  const double H = tw(height()), W = tw(width());
  if (H - 1500 > 0) {
    Picture2->resize(Picture2->width(), px(H - 1500));
    MSHFlexGrid1->resize(MSHFlexGrid1->width(), Picture2->height());
    VScroll1->resize(VScroll1->width(), Picture2->height());
    Frm操作枠->resize(Frm操作枠->width(), height());
  }
  if (Picture2->height() - PictureH5->height() > 0) {
    PictureH0->resize(PictureH0->width(), Picture2->height() - PictureH5->height());
    VScrollH->resize(VScrollH->width(), PictureH0->height());
  }
  if (W > 12000) {
    const double 幅 = W - tw(Frm操作枠->width()) - 50;
    MSHFlexGrid1->resize(px(幅), MSHFlexGrid1->height());
    try {
      double 他 = 400;
      // The address column takes what the others leave. At a window width of 13050 and a panel of
      // 2265, 幅 is 10735; with the widths set at load the others come to 4100, plus 400 for the
      // margin, and column 4 gets 6235.
      for (int c : {0, 1, 2, 3, 5}) 他 += MSHFlexGrid1->ColWidth(c);
      列幅設定(MSHFlexGrid1, 4, 幅 - 他);
    } catch (const 格子幅エラー&) {
      // a width the grid cannot take: the layout goes on without it
    }
  }
  Frm操作枠->move(width() - Frm操作枠->width(), Frm操作枠->y());
  const int SH = height();
  Lbl集計額名->move(Picture2->x(), SH - Lbl集計額->height() - px(50));
  Lbl集計額->move(Lbl集計額名->x() + Lbl集計額名->width(), Lbl集計額名->y() - px(50));
  // Under the right end of the edit view's rows, but short of the panel.
  const int 右端 = std::min(VScrollH->x() + VScrollH->width(), Frm操作枠->x());
  Comプレビュー->move(右端 - Comプレビュー->width(),
                       SH - Comプレビュー->height() - px(100));
  Frame多頁->move(Picture2->x(), Comプレビュー->y() - (Frame多頁->height() - Comプレビュー->height()) / 2);
  Com個別メッセージ編集->move(Comプレビュー->x() - Com個別メッセージ編集->width() - px(500), Comプレビュー->y());
  // Skipped while the edit view has no rows.
  if (!行Lbl番号.empty()) 編集スクロール範囲設定();
}

// ---- views

void InvoiceScreen::一覧表ボタンを隠す() {
  // Com売掛残一覧 is more than a button: 現在表示で再描画 and 再表示 read its visibility to tell the list from the
  // invoice. This method and 一覧表ボタンを表示する must therefore switch the same set of controls in
  // opposite ways.
  Lblタイトル->setText("売掛金残高一覧");
  Lblタイトル->setStyleSheet("background:" + 色(192, 255, 192) + ";");
  Label3->hide();
  Com売掛残一覧->hide();
  Comプレビュー->hide();
  Lbl集計額名->show();
  Lbl集計額->show();
}

void InvoiceScreen::一覧表ボタンを表示する() {
  Lblタイトル->setText("請  求  書");
  Lblタイトル->setStyleSheet("background:" + 色(192, 255, 255) + ";");
  Label3->show();
  Com売掛残一覧->show();
  Comプレビュー->show();
  Lbl集計額名->hide();
  Lbl集計額->hide();
}

void InvoiceScreen::メッセージ表示(const QString& 本文) {
  PictureMSG->setText(本文);
  PictureMSG->adjustSize();
  PictureMSG->move(Picture2->x() + (Picture2->width() - PictureMSG->width()) / 2, px(4000));
  PictureMSG->raise();
  PictureMSG->show();
  // Lets the notice be painted now, before a long drawing keeps the event loop waiting.
  事象::描画処理();
}

void InvoiceScreen::メッセージ消去() { PictureMSG->hide(); }

void InvoiceScreen::請求書コントロール配列作成() {
  // Adds pages 1 and 2, each three preview heights tall, and lowers them so that page 0 stays in
  // front.
  for (int i = 1; i <= 2; ++i) {
    auto* p = new QLabel(Picture2);
    p->setObjectName("Picture1");
    p->setProperty("Index", i);
    p->setStyleSheet("background:white;");
    p->setGeometry(Picture1[0]->x(), Picture1[0]->y(), Picture1[0]->width(), Picture2->height() * 3);
    p->show();
    p->lower();
    Picture1.push_back(p);
    update();
  }
}

void InvoiceScreen::ロゴ_コントロール配列作成() {
  // Element 0 of the three arrays comes from the constructor, so Image1 and Pictureロゴ end with
  // indexes 0 to 4 and Picture社名 with 0 to 9.
  for (int i = 1; i <= 4; ++i) {
    auto* img = new QLabel(this);
    img->setObjectName("Image1");
    img->setProperty("Index", i);
    img->hide();
    Image1.push_back(img);
    auto* logo = new QLabel(Picture1[0]);
    logo->setObjectName("Pictureロゴ");
    logo->setProperty("Index", i);
    logo->setStyleSheet("background:white;");
    Pictureロゴ.push_back(logo);
  }
  Picture社名[0]->setStyleSheet("background:white;");
  for (int i = 1; i <= 9; ++i) {
    auto* n = new QLabel(Picture1[0]);
    n->setObjectName("Picture社名");
    n->setProperty("Index", i);
    Picture社名.push_back(n);
  }
}

// ---- the invoice view and the printed invoice

struct InvoiceScreen::頁面 {
  // The target holds the page's picture, and the canvas below draws into it. Keeping both lets 頁画像
  // read the picture after the drawing object is gone.
  std::shared_ptr<printing::プレビュー出力先> 先;
  std::unique_ptr<printing::キャンバス> 面;
};

// The page pictures as the drawing's pages: page 0 is cleared before the
// run, the next ones are taken (made when missing) as the drawing asks.
class InvoiceScreen::画面頁先 : public 請求書描画::頁先 {
 public:
  explicit 画面頁先(InvoiceScreen* s) : s_(s) {}
  // Needs an entry in 頁面一覧 for the current page, which 頁消去 makes. 開始 therefore has to run before
  // the drawing, and 次頁 clears a page before it touches its canvas.
  printing::キャンバス& 面() override { return *s_->頁面一覧[size_t(現在_)]->面; }
  void 開始() {
    現在_ = 0;
    s_->頁消去(0);
  }
  // Moves the drawing to page i. Font, size and colour are read from the old page before 現在_
  // changes and are set on the new one, so the text goes on in the same face.
  void 次頁(int i) override {
    const printing::キャンバス& 前 = 面();
    const QString 書体 = 前.FontName;
    const double サイズ = 前.FontSize;
    const int 色 = 前.ForeColor;
    // Scrolling moves the page label, and a new label copies page 0's position, so the bar goes
    // back to the top first.
    s_->VScroll1->setValue(0);
    // Makes just the missing labels: with pages 0 to 2 present, asking for page 3 adds one.
    while (int(s_->Picture1.size()) <= i) {
      auto* p = new QLabel(s_->Picture2);
      p->setObjectName("Picture1");
      p->setProperty("Index", int(s_->Picture1.size()));
      p->setStyleSheet("background:white;");
      p->setGeometry(s_->Picture1[0]->x(), s_->Picture1[0]->y(), s_->Picture1[0]->width(), s_->Picture2->height() * 3);
      p->installEventFilter(s_);
      s_->Picture1.push_back(p);
    }
    s_->Picture1[size_t(i)]->show();
    現在_ = i;
    s_->頁消去(i);
    printing::キャンバス& c = 面();
    c.FontName = 書体;
    c.FontSize = サイズ;
    c.ForeColor = 色;
  }
  void 個別メッセージ表示(const 請求書描画::個別メッセージ* m) override {
    QLabel* b = s_->Picture個別MSG;
    // A null pointer means there is no message for this invoice, and a label left from the last
    // one must go.
    if (!m) {
      b->hide();
      return;
    }
    b->show();
    b->clear();
    QFont f(m->フォント名);
    f.setPointSizeF(m->サイズ);
    b->setFont(f);
    // The stored colour has red in its lowest byte and the style sheet wants it first, so the
    // outer bytes change places: 255 becomes ff0000, and 16711680 becomes 0000ff, padded to six
    // digits.
    b->setStyleSheet(QStringLiteral("color:#%1;background:white;")
                         .arg(QString::number((m->色 & 0xFF) << 16 | (m->色 & 0xFF00) | ((m->色 >> 16) & 0xFF), 16),
                              6, QChar('0')));
    b->setProperty("文字色", m->色);
    b->setText(QString(m->文).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    b->adjustSize();
    // X and Y are twips on the page. The label lies in Picture2, so page 0's own offset is added.
    b->move(px(m->X), s_->Picture1[0]->y() + px(m->Y));
  }

 private:
  InvoiceScreen* s_;
  int 現在_ = 0;
};

void InvoiceScreen::頁消去(int i) {
  while (頁面一覧.size() <= size_t(i)) 頁面一覧.push_back(nullptr);
  // Prepares the drawing surface of page i: made on first use, resized when the label's size has
  // changed, otherwise reused. The label must already exist, because its size decides the
  // surface's.
  auto& f = 頁面一覧[size_t(i)];
  const QSizeF 大きさ(tw(Picture1[size_t(i)]->width()), tw(Picture1[size_t(i)]->height()));
  if (!f) {
    f = std::make_unique<頁面>();
    f->先 = std::make_shared<printing::プレビュー出力先>(大きさ);
    f->面 = std::make_unique<printing::キャンバス>(f->先);
  } else if (f->先->寸法({}).用紙 != 大きさ) {
    f->先->大きさ変更(大きさ);
  }
  f->面->Cls();
  // Moves the origin so that x 0 lies 200 units in from the left edge. Only the first page gets
  // the same margin at the top. The pen then starts at the surface's corner.
  f->面->ScaleLeft = -200;
  f->面->ScaleTop = i == 0 ? -200 : 0;
  f->面->CurrentX = f->面->ScaleLeft;
  f->面->CurrentY = f->面->ScaleTop;
  Picture1[size_t(i)]->clear();
}

QImage InvoiceScreen::頁画像(int i) const {
  // A page that is out of range or was never drawn gives an empty image.
  if (i < 0 || size_t(i) >= 頁面一覧.size() || !頁面一覧[size_t(i)]) return {};
  // Every page label has a target of its own, so its picture is always that target's page 1.
  return 頁面一覧[size_t(i)]->先->ページ(1);
}

// Draws one customer's invoice. 出力先 "印刷" sends it to the printer and leaves the view alone;
// another value draws it on the page labels and brings the invoice view forward. 区分 1 names the
// print job as the file copy. An ID that is empty or no number ends the call before anything is
// drawn.
void InvoiceScreen::請求書出力実行(const QString& 顧客番号, const QString& 出力先, int 区分) {
  const bool 紙 = 出力先 == "印刷";
  // Printing leaves the screen as it is: a run for every listed customer
  // from the balance list ends on the list as it was.
  if (!紙) {
    Comプレビュー->setText("修正画面へ");
    Comプレビュー->setToolTip("修正出来る画面にします。( 編集や 修正入力が 出来るようになります )");
    Picture2->show();
    PictureH5->hide();
    PictureH0->hide();
    Comアップ->setEnabled(true);
    Comダウン->setEnabled(true);
    // At the last or first customer of the list the button leading further is disabled, and the
    // focus goes to the other one.
    if (売掛残有者数 > 0 && 顧客番号 == 売掛残有者ID.value(売掛残有者数)) {
      Comダウン->setEnabled(false);
      Comアップ->setFocus();
    } else if (売掛残有者数 > 0 && 顧客番号 == 売掛残有者ID.value(1)) {
      Comアップ->setEnabled(false);
      Comダウン->setFocus();
    }
  }
  if (顧客番号.trimmed().isEmpty() || !数値(顧客番号)) return;
  if (!紙) 一覧表ボタンを表示する();

  const QDate 開始 = 請求期間::FUN開始年月日(顧客番号, Combo開始年月->currentText(), Combo開始日->currentText());
  QString 月 = Combo終了年月->currentText();
  const QDate 終了 =
      QDate::fromString(請求期間::FUN終了年月日(顧客番号, 月, Combo終了日->currentText()), QStringLiteral("yyyy/MM/dd"));
  if (!紙) {
    Label開始年月日->setText(開始.toString(QStringLiteral("yyyy/MM/dd")));
    Label終了年月日->setText(終了.toString(QStringLiteral("yyyy/MM/dd")));
    Lbl表示区間名->show();
    Frame表示区間->show();
    Frame4->show();
    Com個別メッセージ編集->show();
    // The message can be edited only on upright paper. While the list is still visible the button
    // is not enabled here.
    if (Combo用紙向き->currentText() != "縦") Com個別メッセージ編集->setEnabled(false);
    else if (!MSHFlexGrid1->isVisible()) Com個別メッセージ編集->setEnabled(true);
  }
  // A period end that is no day draws nothing.
  if (!開始.isValid() || !終了.isValid()) {
    beep::鳴らす();
    return;
  }

  // Takes the waiting notice away on every way out, an exception in the drawing included.
  struct 消す {
    InvoiceScreen* s;
    ~消す() { s->メッセージ消去(); }
  } 消し{this};
  // The choices made on the screen are copied into v, and the same input serves both the printer
  // and the screen run.
  請求書描画::入力 v;
  v.顧客番号 = 顧客番号;
  v.区分 = 区分;
  v.開始日 = 開始;
  v.終了日 = 終了;
  v.用紙サイズ = Combo用紙サイズ->currentText();
  v.用紙向き = Combo用紙向き->currentText();
  v.画面高さ = screen::大きさ().height();
  v.明細表示FLAG = 明細表示FLAG;
  v.税差異計算区分 = 税差異計算区分;
  v.税込表示 = Check商品税込表示->isChecked();
  v.金額書式 = 金額書式;
  v.客名欄TOP = 客名欄TOP;
  v.客名欄LEFT = 客名欄LEFT;
  v.氏名 = Txt氏名->text();
  // Printing every listed customer, each invoice carries its own customer's message.
  const int 位置 = 紙 && 印刷中位置 >= 0 ? 印刷中位置 : Lbl_NO->text().toInt();
  // value() gives an empty text for a row outside the list, which counts as no message; font,
  // size, colour and place are then left at their defaults.
  v.メッセージ.文 = 個別メッセージ文.value(位置);
  if (!v.メッセージ.文.isEmpty()) {
    v.メッセージ.サイズ = 個別メッセージサイズ.value(位置);
    v.メッセージ.色 = int(個別メッセージ色.value(位置));
    v.メッセージ.フォント名 = 個別メッセージ書体.value(位置);
    v.メッセージ.X = 個別メッセージX.value(位置);
    v.メッセージ.Y = 個別メッセージY.value(位置);
  }
  // The label's present size is the extent of the shown customer's message. For another customer
  // it is worked out below.
  v.メッセージ.幅 = tw(Picture個別MSG->width());
  v.メッセージ.高さ = tw(Picture個別MSG->height());
  if (位置 != Lbl_NO->text().toInt() && !v.メッセージ.文.isEmpty()) {
    // Another customer's message than the shown one: its own extent.
    QFont f(v.メッセージ.フォント名);
    // Qt refuses a point size of zero or less, so 12 stands in for a size that was never set.
    f.setPointSizeF(v.メッセージ.サイズ > 0 ? v.メッセージ.サイズ : 12);
    const QFontMetricsF m(f);
    const QStringList 行 = QString(v.メッセージ.文).split(QStringLiteral("\r\n"));
    double w = 0;
    for (const QString& l : 行) w = std::max(w, m.horizontalAdvance(l));
    // The widest line and the line spacing times the number of lines give the extent, with 2
    // pixels to spare each way. Two lines at a spacing of 20 pixels make a height of 42 pixels, or
    // 630 twips.
    v.メッセージ.幅 = tw(int(std::ceil(w)) + 2);
    v.メッセージ.高さ = tw(int(std::ceil(m.lineSpacing() * 行.size())) + 2);
  }
  v.表示幅 = tw(Picture2->width());
  if (!紙) Txt顧客ID->setText(顧客番号);

  請求書描画::結果 z;
  if (紙) {
    // On paper there is one canvas for the whole job, and the next page is simply a page feed.
    struct 紙頁先 : 請求書描画::頁先 {
      printing::キャンバス& p;
      explicit 紙頁先(printing::キャンバス& c) : p(c) {}
      printing::キャンバス& 面() override { return p; }
      void 次頁(int) override { p.NewPage(); }
    } 先(printing::Printer());
    // The job goes by its customer: a second press asks by name.
    const printing::文書名 名((区分 == 1 ? QStringLiteral("請求書控え ") : QStringLiteral("請求書 ")) +
                             FUN顧客名取得(顧客番号).trimmed() + QStringLiteral(" 様"));
    請求書描画::請求書描画 d(請求書描画::対象::印刷, 先, v);
    // EndDoc lies inside the try, so a failure there also discards the open job before the
    // exception goes on.
    try {
      z = d.実行();
      printing::Printer().EndDoc();
    } catch (...) {
      // A half-drawn invoice is not handed to the printer.
      if (printing::Printer().文書中()) printing::Printer().KillDoc();
      throw;
    }
    // The layout figures settled by the drawing are kept in the screen's members. Printing
    // overwrites the ones of the last screen drawing.
    倍率 = d.倍率;
    文字サイズ = d.文字サイズ;
    頁最大行数 = d.頁最大行数;
    枠太さ比 = d.枠太さ比;
    項目フォント名 = d.項目フォント名;
    請求書色 = d.請求書色;
    現在行 = d.現在行;
  } else {
    メッセージ表示("少しお待ち下さい");
    // Page 0 must be the current one during the run: 次頁 resets the scroll bar, and 頁スクロール then
    // moves the page that 表示頁 names.
    表示頁 = 0;
    最終頁 = 0;
    Com次頁->setEnabled(true);
    事象::描画処理();
    画面頁先 先(this);
    先.開始();
    事象::描画処理();
    Picture1[0]->show();
    Picture個別MSG->hide();
    請求書描画::請求書描画 d(請求書描画::対象::画面, 先, v);
    z = d.実行();
    倍率 = d.倍率;
    文字サイズ = d.文字サイズ;
    頁最大行数 = d.頁最大行数;
    枠太さ比 = d.枠太さ比;
    項目フォント名 = d.項目フォント名;
    請求書色 = d.請求書色;
    現在行 = d.現在行;
    最終頁 = int16_t(z.最終頁);
    表示全体量 = float(z.表示全体量);
    // The labels were emptied when their pages were cleared. They receive their pictures only now,
    // when the whole invoice is drawn.
    for (int i = 0; i <= 最終頁; ++i) Picture1[size_t(i)]->setPixmap(QPixmap::fromImage(頁画像(i)));
    // The scroll range is the part that does not fit, in twips: a content of 16000 in a preview of
    // 485 pixels (7275) leaves 8725, and a shorter one leaves 0.
    const double 超過 = 表示全体量 - tw(Picture2->height());
    VScroll1->setRange(0, 超過 > 0 ? int(std::lround(超過)) : 0);
    if (最終頁 == 0) {
      Frame多頁->hide();
      表示頁 = 0;
      // The page first and the message after it, or the page would cover the message.
      Picture1[0]->raise();
      Picture個別MSG->raise();
    } else {
      // One before the first page, so that 請求書次頁表示 steps to page 0 and sets the buttons, the
      // counter and the message on the way.
      表示頁 = -1;
      Frame多頁->show();
      請求書次頁表示();
    }
  }
  頁番号 = z.頁番号;
  if (!紙) Txt氏名->setText(z.氏名);
}

void InvoiceScreen::頁表示更新() {
  // Pages count from 0 inside and from 1 on the label: 表示頁 0 with 最終頁 2 reads "頁[ 1/ 3 ]".
  Lbl頁MAX->setText(QStringLiteral("頁[ %1/ %2 ]").arg(表示頁 + 1).arg(最終頁 + 1));
}

void InvoiceScreen::頁スクロール() {
  // 表示頁 can be -1 for a moment while a longer invoice is being set up, and no page is moved then.
  if (表示頁 < 0 || size_t(表示頁) >= Picture1.size()) return;
  QLabel* p = Picture1[size_t(表示頁)];
  // The bar's value is in twips and the page goes up by as much: 1500 moves it to y -100. A
  // message stored at Y 3000 then stands at 100 instead of 200.
  p->move(p->x(), -px(VScroll1->value()));
  // The message keeps its place on the page as the page moves.
  Picture個別MSG->move(Picture個別MSG->x(), p->y() + px(個別メッセージY.value(Lbl_NO->text().toInt())));
}

void InvoiceScreen::請求書次頁表示() {
  if (表示頁 < 最終頁) {
    ++表示頁;
    Picture1[size_t(表示頁)]->raise();
    Picture個別MSG->raise();
    頁表示更新();
    // With several pages the message belongs to the last one, and only when the row has a text.
    Picture個別MSG->setVisible(表示頁 == 最終頁 && !個別メッセージ文.value(Lbl_NO->text().toInt()).isEmpty());
    VScroll1->setValue(0);
    // Called directly, because setValue sends no signal when the bar already stands at 0, and the
    // page now in front may still lie where it was last scrolled to.
    頁スクロール();
  }
  Com前頁->setEnabled(表示頁 != 0);
  // The pressed button is disabled at the last page, so the focus goes to the one that still
  // works.
  if (表示頁 >= 最終頁) {
    Com次頁->setEnabled(false);
    Com前頁->setFocus();
  }
}

void InvoiceScreen::請求書前頁表示() {
  if (表示頁 > 0) {
    --表示頁;
    Picture1[size_t(表示頁)]->raise();
    Picture個別MSG->raise();
    頁表示更新();
    // A page reached by going back is never the last one, so the message does not belong on it.
    Picture個別MSG->hide();
    VScroll1->setValue(0);
    頁スクロール();
  }
  Com次頁->setEnabled(true);
  if (表示頁 == 0) {
    Com前頁->setEnabled(false);
    Com次頁->setFocus();
  }
}

void InvoiceScreen::列端設定(int 位置) {
  // 位置 is a row of the list, counted from 1 to 売掛残有者数.
  Comアップ->setEnabled(位置 > 1);
  Comダウン->setEnabled(位置 < 売掛残有者数);
}

void InvoiceScreen::現在表示で再描画() {
  // The balance list view has no invoice to draw, whichever view the button
  // names for the next customer: the list stays in front.
  if (Txt顧客ID->text().trimmed().isEmpty() && !Com売掛残一覧->isVisibleTo(this)) return;
  // The button's caption is the state: it names the view it would switch to. "通常画面へ" therefore
  // means the edit view is in use, and changing that text changes what is redrawn.
  if (Comプレビュー->text() != "通常画面へ") 請求書出力実行(Txt顧客ID->text(), "画面", 0);
  else 請求書表示H(Txt顧客ID->text());
}

// Finds a customer's row. Element 0 is an empty placeholder and is passed over, so with "", "12",
// "30" the ID "30" gives 2. The result is also the row in the grid; 0 says the customer is not in
// the list.
int16_t InvoiceScreen::FUN売掛残有者NO算出(const QString& 顧客ID) const {
  for (int i = 0; i <= 売掛残有者数 && i < 売掛残有者ID.size(); ++i)
    if (!売掛残有者ID[i].isEmpty() && 売掛残有者ID[i] == 顧客ID) return int16_t(i);
  return 0;
}

// ---- the walk, the picks and the search

void InvoiceScreen::顧客表示(int 位置, const QString& 顧客ID) {
  // Row and ID change together: messages are looked up by the row, the invoice by the ID. A
  // customer from outside the list comes with row 0.
  Lbl_NO->setText(QString::number(位置));
  Txt顧客ID->setText(顧客ID);
  Txt氏名->setText(FUN顧客名取得(顧客ID));
  MSHFlexGrid1->hide();
  // Paints at once, so the new name is on the screen while the invoice is still being drawn.
  repaint();
}

void InvoiceScreen::次の顧客() {
  Com前頁->setEnabled(false);
  Com次頁->setEnabled(true);
  // The list view has Lbl_NO at 0, so the first step from it leads to row 1.
  const int n = Lbl_NO->text().toInt() + 1;
  if (n > 売掛残有者数) {
    beep::鳴らす();
    return;
  }
  顧客表示(n, 売掛残有者ID.value(n));
  現在表示で再描画();
}

void InvoiceScreen::前の顧客() {
  Com前頁->setEnabled(false);
  Com次頁->setEnabled(true);
  const int n = Lbl_NO->text().toInt() - 1;
  if (n < 1) {
    beep::鳴らす();
    return;
  }
  顧客表示(n, 売掛残有者ID.value(n));
  現在表示で再描画();
}

void InvoiceScreen::参照() {
  // The wait cursor stays for the picker and the drawing. 戻す takes it off on the early return and
  // on an exception too.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  struct 戻す {
    ~戻す() { QApplication::restoreOverrideCursor(); }
  } 戻し;
  const QString id = MasterPicker::fun_MT選択("MT_顧客台帳", "");
  if (id == "キャンセル" || !数値(id)) return;
  Com前頁->setEnabled(true);
  Com次頁->setEnabled(true);
  const int n = FUN売掛残有者NO算出(id);
  顧客表示(n, id);
  現在表示で再描画();
  // Done after the drawing, which sets both buttons itself. A customer outside the list has row 0:
  // going back is closed, and going on leads to row 1.
  if (n == 売掛残有者数 && n > 0) {
    Comアップ->setEnabled(true);
    Comダウン->setEnabled(false);
  } else if (n <= 1) {
    Comアップ->setEnabled(false);
    Comダウン->setEnabled(true);
  }
}

void InvoiceScreen::氏名検索() {
  const QString t = Txt氏名->text().trimmed();
  if (t.isEmpty()) {
    beep::鳴らす();
    return;
  }
  // The typed text goes to the picker as its second argument, where 参照 passes an empty one. A
  // found customer opens in the edit view, whichever view was in use before.
  const QString id = MasterPicker::fun_MT選択("MT_顧客台帳", t);
  if (id == "キャンセル" || !数値(id)) return;
  Com前頁->setEnabled(true);
  Com次頁->setEnabled(true);
  const int n = FUN売掛残有者NO算出(id);
  顧客表示(n, id);
  請求書表示H(id);
  if (n == 売掛残有者数 && n > 0) {
    Comアップ->setEnabled(true);
    Comダウン->setEnabled(false);
  } else if (n <= 1) {
    Comアップ->setEnabled(false);
    Comダウン->setEnabled(true);
  }
}

void InvoiceScreen::一覧行押下(int 行) {
  // The heading row and rows beyond the end give an empty ID, which is no number and ends in a
  // beep. The grid's row can serve as the customer's position because 一覧表示 fills both in the same
  // order.
  const QString id = 行 >= 1 && 行 < MSHFlexGrid1->Rows() ? MSHFlexGrid1->TextMatrix(行, 1) : QString();
  if (!数値(id)) {
    beep::鳴らす();
    return;
  }
  顧客表示(行, id);
  現在表示で再描画();
  Com画面頁印刷->setFocus();
}

// ---- hand-overs to the entry screens

namespace {

int16_t 実行中点検(const char* 名) {
  QString n = QString::fromUtf8(名);
  // The check is a function set from elsewhere. Until it is set the answer is 0, and the entry may
  // start; 1 stops it.
  return 仕訳閲覧呼出し::処理実行中点検 ? 仕訳閲覧呼出し::処理実行中点検(n) : 0;
}

void 淡色(QWidget* w, int r, int g, int b) {
  w->setEnabled(false);
  w->setStyleSheet("background:" + 色(r, g, b) + ";");
}

}  // namespace

// Opens the sales entry for the shown customer and narrows it to what may be entered from here.
// The entry screen is looked up after the hook has run, and when it is not showing there is
// nothing to fill in.
void InvoiceScreen::売上入力(Qt::MouseButton ボタン) {
  const QString id = Txt顧客ID->text();
  if (実行中点検("売上の入力") == 1) return;
  shell_hooks::売上処理開始();
  QWidget* w = screen_registry::表示中("会計_仕入売上処理");
  if (!w) return;
  // A screen of another class registered under this name is still given the customer, through a
  // call by name, but its fields are not touched.
  auto* slip = qobject_cast<SlipScreen*>(w);
  if (!slip) {
    screen_registry::呼出し(w, "仕客呼出し", {id});
    return;
  }
  QString v = id;
  slip->仕客呼出し(v);
  if (slip->Txt日) slip->Txt日->setFocus();
  淡色(slip->Txtかな名, 240, 255, 240);
  // Only a left click goes on to lock fields; another button leaves the kinds open.
  if (ボタン != Qt::LeftButton) return;
  if (id == "100000") {
    beep::鳴らす();
    return;
  }
  const QString 掛売 = FUN科目名取得(掛売上科目ID);
  // Rows whose kind is not the credit sales account are disabled with their amount and tax fields,
  // which leaves credit sales as the kind that can be typed. A row without a kind field is passed
  // over.
  for (size_t i = 0; i < slip->Txt種別名.size(); ++i) {
    if (!slip->Txt種別名[i] || slip->Txt種別名[i]->text() == 掛売) continue;
    for (QLineEdit* e : {slip->Txt種別名[i], slip->Txt金額欄[i], slip->Txt税金額欄[i]})
      if (e) 淡色(e, 224, 255, 224);
  }
}

namespace {

// The common course of 入金入力 and 振替入力, which differ in the refusal text, the name checked and the
// function that opens the screen. Customer 100000 is refused before anything is opened.
void 伝票入力(InvoiceScreen* s, const char* 不可文, const char* 点検名, void (*開始)()) {
  const QString id = s->Txt顧客ID->text();
  if (id == "100000") {
    beep::鳴らす();
    msgbox::MsgBox(s->Txt氏名->text() + QString::fromUtf8(不可文));
    return;
  }
  if (実行中点検(点検名) == 1) return;
  開始();
  QWidget* w = screen_registry::表示中("会計_売掛買掛処理");
  if (!w) return;
  auto* v = qobject_cast<ReceivableVoucherScreen*>(w);
  if (!v) {
    screen_registry::呼出し(w, "仕客呼出し", {id});
    return;
  }
  QString x = id;
  v->仕客呼出し(x);
  s->repaint();
  // The day field is found by its object name, so renaming it there would silently lose the focus
  // step.
  if (auto* d = v->findChild<QLineEdit*>("Txt日")) d->setFocus();
  淡色(v->Txtかな名, 224, 255, 224);
}

}  // namespace

void InvoiceScreen::入金入力() { 伝票入力(this, "へ 入金は できません", "売掛金の入力", shell_hooks::売掛入金処理開始); }

void InvoiceScreen::振替入力() {
  伝票入力(this, "へ 売掛金振替は できません", "売掛金へ振替", shell_hooks::売掛振替処理開始);
}

void InvoiceScreen::明細表示押下() {
  // The flag changes even when the list is in view; nothing is redrawn then, and the next invoice
  // picks it up.
  明細表示FLAG = Check明細表示->isChecked() ? 1 : 0;
  const QString id = Txt顧客ID->text().trimmed();
  if (!id.isEmpty() && 数値(id)) {
    if (Comプレビュー->text() != "通常画面へ") 請求書出力実行(id, "画面", 0);
    else 請求書表示H(id);
  }
}

void InvoiceScreen::税込表示押下() {
  設定値書込み("請求書商品税込み表示", Check商品税込表示->isChecked() ? "1" : "0");
  現在表示で再描画();
  // In the list view the title and buttons are set back to those of the list.
  if (Txt顧客ID->text().isEmpty()) 一覧表ボタンを隠す();
}

// ---- refresh

void InvoiceScreen::再表示(const QString&) {
  事象::描画処理();
  // Called by an entry screen after its work is stored: a failure here is
  // this screen's message, not the caller's.
  障害表示(this, [&] {
    // The newest month may have moved on with the stored entry, so the lists are filled again
    // while the period in the boxes stays.
    for (QComboBox* c : {Combo開始年月, Combo終了年月}) {
      const QString t = c->currentText();
      COMBOBOXへ処理月一覧セット_2(最新処理年月, c);
      c->setEditText(t);
    }
    for (QComboBox* c : {Combo開始日, Combo終了日}) {
      const QString t = c->currentText();
      COMBOBOXへ日付一覧セット(c, 最新処理年月);
      c->setEditText(t);
    }
    // The invoice in view is drawn afresh from the stored figures; otherwise the list is read
    // again.
    if (Com売掛残一覧->isVisibleTo(this)) 現在表示で再描画();
    else 売掛残一覧();
  });
}

// ---- period and closing days

QString InvoiceScreen::年月(QComboBox* c) const {
  return FUN日付変換(c->currentText(), "yyyymm", 日付エラー文);
}

void InvoiceScreen::COMBOBOXへ処理月一覧セット_2(const QString& 最終月, QComboBox* 月) {
  // clear() also empties the edit field, so the text is carried over. It may be a month that is
  // not in the new list.
  const QString t = 月->currentText();
  月->clear();
  月->addItems(請求期間::処理月一覧(最終月));
  月->setEditText(t);
}

void InvoiceScreen::COMBOBOXへ日付一覧セット(QComboBox* 日, const QString& 処理年月) {
  const QString t = 日->currentText();
  日->clear();
  // The start box asks for its list with true and the end box with false, so the two lists can
  // differ.
  日->addItems(請求期間::日付一覧(処理年月, 日 == Combo開始日));
  日->setEditText(t);
}

// Adds without clearing, which suits its single call during the load.
void InvoiceScreen::COMBOBOXへ締め日指定一覧セット() { Combo締め日指定->addItems(請求期間::締め日指定一覧()); }

// Turns the closing-day choice into an end of period and reloads the list, leaving the shown
// customer. Only "自由" unlocks the end boxes. A day such as "20" becomes the end day and is locked
// with the current month. An unreadable text is replaced by what the box held before, and the list
// is not reloaded.
void InvoiceScreen::締め日指定時の処理() {
  const QString t = Combo締め日指定->currentText();
  const QString 月 = 請求期間::月表示(画面処理年月);
  const QString 自店 = QString::number(請求期間::FUN自店の請求締日());
  int d = 0;
  if (t == "自動") {
    Combo終了年月->setEditText(月);
    Combo締め日指定->setEditText("自動");
    Combo終了年月->setEnabled(false);
    Combo終了日->setEnabled(false);
    Combo終了日->setEditText("自動");
  } else if (t == "自由") {
    // 一覧読込み writes the end-day box from 指定終了日, so the member has to be set together with the box.
    指定終了日 = 自店;
    Combo終了日->setEditText(指定終了日);
    Combo終了年月->setEnabled(true);
    Combo終了日->setEnabled(true);
  } else if (t == "無設定者") {
    指定終了日 = 自店;
    Combo終了年月->setEnabled(false);
    Combo終了日->setEnabled(false);
    Combo終了年月->setEditText(月);
    Combo終了日->setEditText(自店);
  } else if (請求期間::日数字(t, &d)) {
    Combo終了年月->setEnabled(false);
    Combo終了日->setEnabled(false);
    Combo終了年月->setEditText(月);
    Combo終了日->setEditText(t);
    指定終了日 = t;
  } else {
    Combo締め日指定->setEditText(入力前値);
    beep::鳴らす();
    return;
  }
  売掛残一覧();
}

// One check for all four period combos: the day is clipped to the month, a bad day
// beeps (and keeps focus when the day itself was typed), and a period that runs
// backwards puts back what the edited combo held before.
bool InvoiceScreen::期間の入力を通す(QComboBox* 年月欄, QComboBox* 日欄, QComboBox* 編集欄, bool 日へ戻す) {
  QString 日 = 日欄->currentText(), 切詰め;
  const int r = 請求期間::FUN設定年月日の点検(年月欄->currentText(), 日, &切詰め);
  // The clipped day is written to the box before the order of start and end is tested, because
  // that test reads the boxes.
  if (!切詰め.isEmpty()) 日欄->setEditText(切詰め);
  if (r == 1) {
    beep::鳴らす();
    if (日へ戻す) 日欄->setFocus();
    return false;
  }
  if (請求期間::FUN開始と終了の日付逆転点検(Combo開始年月->currentText(), Combo開始日->currentText(),
                                          Combo終了年月->currentText(), Combo終了日->currentText()) == 1) {
    beep::鳴らす();
    // 入力前値 was taken when the box got the focus, so the whole edit is undone and not just its last
    // step.
    編集欄->setEditText(入力前値);
    return false;
  }
  return true;
}

void InvoiceScreen::開始年月Click() {
  // The day list follows the month just chosen, before the day is tested against it.
  COMBOBOXへ日付一覧セット(Combo開始日, 年月(Combo開始年月));
  // A free period's end month follows a start month chosen after it, so a
  // later period is reached from the start; a locked end stays and refuses.
  const QString 前の終了月 = Combo終了年月->currentText(), 前の終了日 = Combo終了日->currentText();
  // Months compare as yyyymm numbers, which order correctly across a new year: 202501 is greater
  // than 202412.
  const bool 終了も動く =
      Combo終了年月->isEnabled() && 年月(Combo開始年月).toInt() > 年月(Combo終了年月).toInt();
  if (終了も動く) {
    Combo終了年月->setEditText(Combo開始年月->currentText());
    COMBOBOXへ日付一覧セット(Combo終了日, 年月(Combo終了年月));
  }
  if (!期間の入力を通す(Combo開始年月, Combo開始日, Combo開始年月, false)) {
    // The end was moved along with the start, so a refusal puts both back: the month first, then
    // its day list, then the day.
    if (終了も動く) {
      Combo終了年月->setEditText(前の終了月);
      COMBOBOXへ日付一覧セット(Combo終了日, 年月(Combo終了年月));
      Combo終了日->setEditText(前の終了日);
    }
    return;
  }
  const bool 終了も動いた = 終了も動く;
  // In the list view the day is read from 指定終了日 and not from the box, so it is updated before the
  // list is read.
  if (終了も動いた && Txt顧客ID->text().isEmpty()) 指定終了日 = Combo終了日->currentText();
  if (終了も動いた && Txt顧客ID->text().isEmpty()) 売掛残一覧();
  else 現在表示で再描画();
  beep::鳴らす();
  if (Comダウン->isEnabled()) Comダウン->setFocus();
}

void InvoiceScreen::開始日Click() {
  if (!期間の入力を通す(Combo開始年月, Combo開始日, Combo開始日, true)) return;
  現在表示で再描画();
  beep::鳴らす();
}

void InvoiceScreen::終了年月Click() {
  COMBOBOXへ日付一覧セット(Combo終了日, 年月(Combo終了年月));
  if (!期間の入力を通す(Combo終了年月, Combo終了日, Combo終了年月, false)) return;
  // With a customer shown the invoice is redrawn, otherwise the list is read for the new month.
  if (!Txt顧客ID->text().isEmpty()) 現在表示で再描画();
  else 売掛残一覧();
  beep::鳴らす();
}

void InvoiceScreen::終了日Click() {
  if (!期間の入力を通す(Combo終了年月, Combo終了日, Combo終了日, true)) return;
  // Only under "自由" does the end day choose which balances are listed. With an invoice in view it
  // is simply redrawn.
  if (Combo締め日指定->currentText() == "自由" && Txt顧客ID->text().isEmpty()) {
    指定終了日 = Combo終了日->currentText();
    売掛残一覧();
  } else {
    現在表示で再描画();
  }
  beep::鳴らす();
}

// Checks a period box as it is left. A wrong month gets a message and a wrong day does not; both
// bring the focus back.
void InvoiceScreen::期間LostFocus(QComboBox* c) {
  // The focus is still changing hands when this runs, so it is fetched back from the event loop
  // once that is over. The combo is the timer's context, and the call is dropped if it has been
  // destroyed.
  auto 戻る = [c] { QTimer::singleShot(0, c, [c] { c->setFocus(); }); };
  if (c == Combo開始年月 || c == Combo終了年月) {
    if (!請求期間::月点検(c->currentText())) {
      msgbox::MsgBox(c == Combo開始年月 ? "開始年月の設定間違い" : "終了年月の設定間違い");
      戻る();
    }
    return;
  }
  if (請求期間::FUN数字の確認(c->currentText()) == 1) 戻る();
  if (c == Combo終了日 && Txt顧客ID->text().isEmpty()) 指定終了日 = Combo終了日->currentText();
}

// ---- balance list

void InvoiceScreen::売掛残一覧() {
  // Makes the list the current view. Clearing the ID and setting Lbl_NO to 0 is what tells the
  // other handlers so, and the grid must be visible before 一覧読込み fills it.
  一覧表ボタンを隠す();
  Lbl_NO->setText("0");
  Comアップ->setEnabled(false);
  Comダウン->setEnabled(true);
  MSHFlexGrid1->show();
  MSHFlexGrid1->raise();
  Frm操作枠->raise();
  Txt顧客ID->clear();
  Txt氏名->clear();
  Frame多頁->hide();
  // During the load the window is not yet shown, and the focus is left alone.
  if (Txt氏名->isVisible()) Txt氏名->setFocus();
  一覧読込み();
}

// Chooses the reading by the closing-day setting: "自動" goes by the screen's month, the others by
// the chosen end month and a day. An unknown setting only beeps, and the rows stay as they were.
void InvoiceScreen::一覧読込み() {
  const QString t = Combo締め日指定->currentText();
  QString M = Combo終了年月->currentText();
  M = FUN日付変換(M, "yyyy/mm", 日付エラー文);
  int d = 0;
  if (t == "自動") {
    Combo終了日->setEditText("自動");
    一覧表示(売掛残一覧::自動(画面処理年月));
  } else if (t == "自由") {
    // A free day is held within the month: "31" in a month of 30 days becomes "30", in the member
    // as well as in the box.
    const int 末 = FUN月末日(年月(Combo終了年月));
    if (指定終了日.toInt() > 末) 指定終了日 = QString::number(末);
    Combo終了日->setEditText(指定終了日);
    一覧表示(売掛残一覧::自由(指定終了日.toInt(), M));
  } else if (t == "無設定者") {
    Combo終了日->setEditText(指定終了日);
    一覧表示(売掛残一覧::無設定者(請求期間::FUN自店の請求締日(), M));
  } else if (請求期間::日数字(t, &d)) {
    一覧表示(売掛残一覧::締日指定(d, M));
  } else {
    beep::鳴らす();
  }
}

// Reads the list again without losing the place, and does nothing while hidden or while an invoice
// is in view. The customer is remembered by ID, since the rows can shift. One who has left the
// list gives row 0, and the selection set by 一覧表示 stays.
void InvoiceScreen::一覧更新() {
  if (!isVisible() || !Txt顧客ID->text().trimmed().isEmpty()) return;
  FlexGrid* g = MSHFlexGrid1;
  const QString id = 売掛残有者ID.value(g->Row());
  const int 上 = g->TopRow(), 列 = g->Col();
  一覧読込み();
  g->setTopRow(上);
  if (const int i = FUN売掛残有者NO算出(id); i > 0) g->setCurrent(i, 列);
}

void InvoiceScreen::一覧表示(const 売掛残一覧::一覧& r) {
  FlexGrid* g = MSHFlexGrid1;
  g->hide();
  売掛残有者数 = int(r.行.size());
  // The empty first element stands for the heading row, which makes the index of an ID its row in
  // the grid.
  売掛残有者ID = QStringList{QString()};
  for (const auto& x : r.行) 売掛残有者ID << x.顧客ID;
  // The messages are kept by row number. When the rows are rebuilt they are emptied with them, as
  // an old text would otherwise turn up under another customer. One entry more than there are
  // customers keeps the indexes equal to the rows.
  個別メッセージ文 = QStringList();
  個別メッセージ書体 = QStringList();
  個別メッセージサイズ.clear();
  個別メッセージX.clear();
  個別メッセージY.clear();
  個別メッセージ色.clear();
  for (int i = 0; i <= 売掛残有者数; ++i) {
    個別メッセージ文 << QString();
    個別メッセージ書体 << QString();
    個別メッセージサイズ << 0;
    個別メッセージX << 0;
    個別メッセージY << 0;
    個別メッセージ色 << 0;
  }
  g->setRows(売掛残有者数 + 1);
  const QStringList 見出し{"", "顧客ID", "氏名", "売掛残高", "住所", "締日"};
  // There are nine columns and six headings; value() leaves the last three empty.
  for (int c = 0; c < 9; ++c) g->setTextMatrix(0, c, 見出し.value(c));
  for (int i = 0; i < 売掛残有者数; ++i) {
    const auto& x = r.行[i];
    const QStringList v{"", x.顧客ID, x.氏名, x.残高, x.住所, x.締日};
    for (int c = 0; c < 6; ++c) g->setTextMatrix(i + 1, c, v[c]);
    g->setCellForeColor(i + 1, 2, 16711680);
  }
  g->setColAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
  // Without customers there is only the heading row, and nothing can be selected.
  if (売掛残有者数 > 0) g->setCurrent(1, 1);
  Lbl集計額->setText(vb::Format(r.合計, "#,##0"));
  g->show();
  g->raise();
  Frm操作枠->raise();
  // The period, the entry buttons and the message button belong to the invoice view and come back
  // with the next drawing on the screen.
  Lbl表示区間名->hide();
  Frame表示区間->hide();
  Frame4->hide();
  Com個別メッセージ編集->hide();
}

// The shown customer's invoice, and its file copy when asked; in the list
// view the balance list.
void InvoiceScreen::画面頁印刷() {
  const QString id = Txt顧客ID->text();
  if (!id.isEmpty()) {
    if (msgbox::MsgBox(FUN顧客名取得(id) + " の請求書を印刷します ", msgbox::vbYesNo | msgbox::vbExclamation) !=
        msgbox::vbYes)
      return;
    請求書印刷([&] {
      請求書出力実行(id, "印刷", 0);
      if (Check請求書控え発行->isChecked()) 請求書出力実行(id, "印刷", 1);
      // The printing has overwritten 頁番号 and the layout members, so an invoice of several pages is
      // drawn again on the screen to bring them back in line with it.
      if (Frame多頁->isVisible()) 現在表示で再描画();
    });
    return;
  }
  const QString t = Combo締め日指定->currentText();
  QString 問;
  // The question names the list by the closing-day setting, so the user sees which selection is
  // about to be printed.
  if (t == "自動") 問 = "自動締め残高一覧表を印刷します ";
  else if (t == "自由")
    問 = Combo終了年月->currentText() + " " + Combo終了日->currentText() + "日 現在の\r\r売掛残高一覧表を印刷します ";
  else 問 = "締め日が " + t + "日の　顧客の\r\r売掛残高一覧表を印刷します ";
  if (msgbox::MsgBox(問, msgbox::vbYesNo | msgbox::vbExclamation) != msgbox::vbYes) return;
  売掛残一覧表印刷();
}

void InvoiceScreen::売掛残一覧表印刷() {
  Lbl表示区間名->hide();
  Frame表示区間->hide();
  Frame4->hide();
  // Starting values, handed over by reference; the paper layout may replace them.
  float 左 = 800, 字 = 11;
  int 用紙 = printing::用紙A4;
  一覧表用紙レイアウト値設定(左, 字, 用紙);
  文字サイズ = 字;
  QList<売掛残一覧::残高行> 行;
  // The rows are taken from the grid, so the print matches the list on the screen and no balance
  // is read again. Row 0 is the heading and is left out.
  for (int k = 1; k <= 売掛残有者数 && k < MSHFlexGrid1->Rows(); ++k)
    行 << 売掛残一覧::残高行{MSHFlexGrid1->TextMatrix(k, 1), MSHFlexGrid1->TextMatrix(k, 2),
                          MSHFlexGrid1->TextMatrix(k, 3), MSHFlexGrid1->TextMatrix(k, 4), MSHFlexGrid1->TextMatrix(k, 5)};
  // The end date of the list as the heading shows it.
  const QString t = Combo締め日指定->currentText();
  QString 日付部;
  if (t == "自動") {
    日付部 = Combo終了年月->currentText() + "度";
  } else {
    QString m = Combo終了年月->currentText();
    // There is no customer here, so the ID is empty. The day comes from the end box for "自由" and
    // "無設定者"; otherwise the setting itself, such as "20", is the day.
    QString e = 請求期間::FUN終了年月日(QString(), m, t == "自由" || t == "無設定者" ? Combo終了日->currentText() : t);
    日付部 = FUN日付変換(e, t == "自由" ? "ggg ee年 mm月 dd日 現在" : "ggg ee年 mm月 dd日 締め客", 日付エラー文);
  }
  売掛残一覧::印刷設定 s{日付部, t == "自動" ? "自動締め残高一覧表" : "売掛け残高一覧表", int(左), 字, 用紙};
  現在行 = 0;
  売掛残一覧::一覧表印刷(printing::Printer(), 行, s, [] { 事象::描画処理(); });
}

// ---- paper

void InvoiceScreen::用紙コンボボックス設定() {
  Combo用紙サイズ->addItems(請求書用紙::用紙サイズ一覧);
  Combo用紙向き->addItems(請求書用紙::用紙向き一覧);
}

void InvoiceScreen::用紙初期データ読込み() {
  const 請求書用紙::用紙選択 r = 請求書用紙::用紙初期データ読込み();
  // The place of the customer's name block is read together with the paper and is passed on to
  // each drawing.
  客名欄TOP = r.客名欄TOP;
  客名欄LEFT = r.客名欄LEFT;
  Combo用紙サイズ->setEditText(r.サイズ);
  Combo用紙向き->setEditText(r.向き);
}

void InvoiceScreen::請求用紙レイアウト値設定(float& 行数, float& 率, float& 左, float& 字, int& 用紙, int& 向き) const {
  請求書用紙::請求用紙レイアウト値設定(Combo用紙サイズ->currentText(), Combo用紙向き->currentText(), 行数, 率, 左, 字,
                                      用紙, 向き);
}

void InvoiceScreen::一覧表用紙レイアウト値設定(float& 左, float& 字, int& 用紙) const {
  請求書用紙::一覧表用紙レイアウト値設定(Combo用紙サイズ->currentText(), 左, 字, 用紙);
}

void InvoiceScreen::用紙Click(bool サイズ) {
  // Redrawn before the choice is stored, so a paper that makes the drawing fail is not remembered.
  現在表示で再描画();
  if (サイズ) 設定値書込み("請求書用紙種類", Combo用紙サイズ->currentText().trimmed());
  else 設定値書込み("請求書用紙行数", Combo用紙向き->currentText());
}

// ---- keys and mouse

bool InvoiceScreen::キー(QObject* o, QKeyEvent* e) {
  // Returns true when the key is used up. The page keys, Home, End and Esc work from whichever
  // control has the focus; F9 and Enter depend on the box.
  const int k = e->key();
  if (k == Qt::Key_PageDown) return 次の顧客(), true;
  if (k == Qt::Key_PageUp) return 前の顧客(), true;
  if (k == Qt::Key_End || k == Qt::Key_Home) return 売掛残一覧(), true;
  if (k == Qt::Key_Escape) return close(), true;
  const bool 入 = k == Qt::Key_Return || k == Qt::Key_Enter;
  if (o == Txt氏名) {
    if (k == Qt::Key_F9) return 参照(), true;
    if (入) return 氏名検索(), true;
  }
  // In an editable combo the keys arrive at the line edit inside it, so both objects are tested.
  auto 箱の = [o](QComboBox* c) { return o == c || o == c->lineEdit(); };
  if (入 && 箱の(Combo開始日)) {
    // The focus leaves first, because 開始日Click puts it back into the box when the day is wrong.
    Txt氏名->setFocus();
    開始日Click();
    return true;
  }
  if (入 && 箱の(Combo終了日)) {
    Txt氏名->setFocus();
    終了日Click();
    return true;
  }
  if (入 && 箱の(Combo締め日指定)) {
    締め日指定時の処理();
    Txt氏名->setFocus();
    return true;
  }
  return false;
}

// Sees the events of the child widgets before they do. The message label comes first, then the
// fields of the edit view, and what is left goes to keys, clicks and focus. Returning true keeps
// an event from its widget.
bool InvoiceScreen::eventFilter(QObject* o, QEvent* e) {
  if (読込み中) return QWidget::eventFilter(o, e);
  if (o == Picture個別MSG) {
    switch (e->type()) {
      case QEvent::MouseButtonDblClick:
        障害表示(this, [&] { 個別メッセージ編集(); });
        return true;
      case QEvent::MouseButtonPress:
        個別メッセージ押下(static_cast<QMouseEvent*>(e));
        return true;
      case QEvent::MouseMove:
        個別メッセージ移動(static_cast<QMouseEvent*>(e));
        return true;
      case QEvent::MouseButtonRelease:
        個別メッセージ離す();
        return true;
      default:
        break;
    }
  }
  if (編集欄イベント(o, e)) return true;
  switch (e->type()) {
    case QEvent::KeyPress: {
      // Keys in an open drop-down list belong to that list; otherwise PageDown would change the
      // customer instead of scrolling it.
      if (box_events::開いた一覧の中(o)) break;
      bool 済み = false;
      // 済み stays false when the handler fails, and the key then goes on to the widget.
      障害表示(this, [&] { 済み = キー(o, static_cast<QKeyEvent*>(e)); });
      if (済み) return true;
      break;
    }
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(e);
      // Clicks are caught at the press and not used up, so the button still gets them. 売上入力 needs
      // to know which mouse button it was, which clicked does not tell.
      if (o == Lblタイトル) Com売上入力->show();
      else if (o == Com参照) 障害表示(this, [&] { 参照(); });
      else if (o == Com売上入力) 障害表示(this, [&] { 売上入力(m->button()); });
      break;
    }
    case QEvent::FocusIn:
      // Remembers what the box held on entry, for the moment a bad period or closing day has to be
      // taken back.
      for (QComboBox* c : {Combo開始年月, Combo開始日, Combo終了年月, Combo終了日, Combo締め日指定})
        if (o == c) 入力前値 = c->currentText();
      break;
    case QEvent::FocusOut: {
      // The box's own list opening, or another window taken up, is no leaving.
      const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
      if (r == Qt::PopupFocusReason || r == Qt::ActiveWindowFocusReason) break;
      // A box locked by the closing-day setting is filled by the code and is not checked.
      for (QComboBox* c : {Combo開始年月, Combo開始日, Combo終了年月, Combo終了日})
        if (o == c && c->isEnabled()) 障害表示(this, [&] { 期間LostFocus(c); });
      break;
    }
    default:
      break;
  }
  return QWidget::eventFilter(o, e);
}
