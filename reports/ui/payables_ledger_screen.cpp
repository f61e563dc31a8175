/*
 * Runs two views in one window: a month's balance list in MSHFlexGrid1, and one supplier's ledger
 * in the label page Lbl. A supplier is chosen from the list, by アップ/ダウン or through the picker;
 * 仕先設定 puts it into the labels, and 出力開始 then copies months and options into 出力 and starts the
 * run. 出力 reports back through its 連絡 callbacks, which move the progress bar, set the scroll range
 * and repaint the rows. Txt_No, the grid row and the index into 出力.残高有り仕入先ID配列 are one and the
 * same number, counted from 1. The free functions open the entry, correction and goods ledger
 * screens for the shown supplier or line.
 */
#include "reports/ui/payables_ledger_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>

#include "books/ui/journal_browser_calls.h"
#include "books/ui/voucher_account_screens.h"
#include "common/dates.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/ui/cancel_wait.h"
#include "common/ui/screen_place.h"
#include "common/ui/screen_registry.h"
#include "common/ui/window_placement_ui.h"
#include "counter/ui/slip_screen.h"
#include "masters/ui/master_picker.h"
#include "platform/beep.h"
#include "platform/colour.h"
#include "platform/db.h"
#include "platform/event_pump.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/ui/control_array.h"
#include "platform/ui/grid.h"
#include "platform/ui/wheel_scroll.h"
#include "reports/ui/cheque_print_screen.h"
#include "reports/ui/supplier_book_parts.h"
#include "common/ui/fault_notice.h"
#include "stock/ui/product_ledger_screen.h"

using namespace 仕入先帳部品;

namespace {

// Turns the Japanese-era month text of a combo into yyyymm, the form in which months are compared
// and handed to 出力.
QString 年月(const QString& 和暦) { return FUN日付変換(和暦, "yyyymm", 日付エラー文); }

bool 数値(const QString& s, double* v = nullptr) { return vb::IsNumeric(s, v); }

// The forms put the heading strip where the supplier block stands, which
// hid one under the other: here the strip stands under the block and the
// rows under the strip, this much lower than the forms', ending where the
// forms' rows end.
constexpr double 見出し下げ = 255;

}  // namespace

// Reuses the entry screen if one is already showing, otherwise makes it, then fills it according
// to its real class. 種類 must be 0, 1 or 2, since it indexes 点検名 directly.
bool 買掛入力開始(int 種類, const QString& 仕先ID, bool 買掛行のみ) {
  static const char* 点検名[] = {"仕入の入力", "買掛の支払・相殺", "買掛金へ振替"};
  QString 名 = QString::fromUtf8(点検名[種類]);
  // The check is an optional hook: with none installed the entry goes ahead. An answer of 1 stops
  // here, before the shared 現在処理項目 or any window has been touched.
  if (仕訳閲覧呼出し::処理実行中点検 && 仕訳閲覧呼出し::処理実行中点検(名) == 1) return false;
  // Purchases go to the slip screen, the other two kinds to the voucher screen: 種類 2 gives "買掛振替"
  // and 会計_売掛買掛処理.
  現在処理項目 = 種類 == 0 ? "仕入" : 種類 == 1 ? "買掛支払" : "買掛振替";
  const QString 画面名 = 種類 == 0 ? "会計_仕入売上処理" : "会計_売掛買掛処理";
  QWidget* w = screen_registry::表示中(画面名);
  // An entry screen is the main window's, never inside its caller's frame.
  if (!w) w = screen_registry::作成(画面名, screen_place::主画面());
  QString mode = "通常入力", id = 仕先ID;
  if (auto* slip = qobject_cast<SlipScreen*>(w)) {
    slip->新規入力(現在処理項目, mode);
    slip->仕客呼出し(id);
    slip->Txt日->setFocus();
    const QString 買掛名 = FUN科目名取得(買掛金科目ID);
    if (!買掛行のみ) {
      slip->Txtかな名->setEnabled(false);
      slip->Txtかな名->setStyleSheet("background:#F0FFF0;");
    }
    // Rows whose type name is the payables account stay open; the others have type, amount and tax
    // closed. Txt金額欄 and Txt税金額欄 are read at the same index, so they must be as long as Txt種別名.
    // With 買掛行のみ false the loop does not run at all.
    for (size_t i = 0; 買掛行のみ && i < slip->Txt種別名.size(); ++i) {
      if (!slip->Txt種別名[i] || slip->Txt種別名[i]->text() == 買掛名) continue;
      for (QLineEdit* e : {slip->Txt種別名[i], slip->Txt金額欄[i], slip->Txt税金額欄[i]}) {
        if (!e) continue;
        e->setEnabled(false);
        e->setStyleSheet("background:#E0FFE0;");
      }
      slip->Txtかな名->setEnabled(false);
      slip->Txtかな名->setStyleSheet("background:#F0FFF0;");
    }
  } else if (auto* v = qobject_cast<ReceivableVoucherScreen*>(w)) {
    v->新規入力(現在処理項目, mode);
    v->仕客呼出し(id);
    事象::描画処理();
    // The day field is looked up by its object name, so a voucher screen without a "Txt日" simply
    // gets no focus set.
    if (auto* d = v->findChild<QLineEdit*>("Txt日")) d->setFocus();
    v->Txtかな名->setEnabled(false);
    v->Txtかな名->setStyleSheet("background:#E0FFE0;");
  } else {
    // A screen of neither class is driven by method name through the registry, with the same two
    // steps in the same order: new entry first, then the supplier.
    screen_registry::呼出し(w, "新規入力", {現在処理項目, "通常入力"});
    screen_registry::呼出し(w, "仕客呼出し", {仕先ID});
  }
  w->show();
  return true;
}

void 仕訳修正呼出し(const QString& 仕訳番号, QWidget* parent) {
  QString 名 = "商品の入出庫訂正";
  if (仕訳閲覧呼出し::処理実行中点検 && 仕訳閲覧呼出し::処理実行中点検(名) == 1) return;
  仕訳閲覧呼出し::修正画面呼出し(仕訳番号, "修正入力1", parent);
}

// The ledger is filled for the product before the window is brought to the front.
void 商品出納帳表示(const QString& 商品ID, QWidget* parent) {
  QWidget* w = 作業域画面("商品出納帳", parent);
  screen_registry::呼出し(w, "リンク先からの出納帳出力", {商品ID});
  前面表示(w);
}

// The order matters: the labels and 出力's callbacks must exist before the column layout and the
// first list load, which use them. The event filter goes on after the widgets have been made,
// because findChildren sees just those that exist by then.
PayablesLedgerScreen::PayablesLedgerScreen(QWidget* parent) : QWidget(parent) {
  setObjectName("各_買掛金帳");
  setWindowTitle("買掛金帳");
  setProperty("MDI子", true);
  resize(px(12300), px(8160));
  Lbl題名 = 名(new QLabel("買掛金 元帳", this), "Lbl題名");
  Lbl題名->setAlignment(Qt::AlignCenter);
  Lbl題名->setFont(QFont("ＭＳ Ｐゴシック", 18, QFont::Bold));
  置(Lbl題名, 2865, 0, 3510, 420);
  Frm買掛金帳 = 名(new QFrame(this), "Frm買掛金帳");
  置(Frm買掛金帳, 120, 420, 9735, 375);
  Txt_No = 名(new QLabel("0", Frm買掛金帳), "Txt_No");
  置(Txt_No, 0, 150, 405, 195);
  // While this starting ID stands, 入力 refuses to open an entry.
  Lbl仕先ID = 名(new QLabel("200000", Frm買掛金帳), "Lbl仕先ID");
  置(Lbl仕先ID, 510, 150, 885, 195);
  Lbl社名 = 名(new QLabel(Frm買掛金帳), "Lbl社名");
  置(Lbl社名, 2760, 90, 3525, 315);
  Lbl年月 = 名(new QLabel(Frm買掛金帳), "Lbl年月");
  置(Lbl年月, 7290, 75, 2220, 285);
  Frm一覧表 = 名(new QFrame(this), "Frm一覧表");
  置(Frm一覧表, 7170, 15, 2370, 405);
  auto* 集計 = new QLabel("集計額", Frm一覧表);
  置(集計, 0, 0, 840, 330);
  Lbl集計額 = 名(new QLabel(Frm一覧表), "Lbl集計額");
  Lbl集計額->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  置(Lbl集計額, 840, 0, 1410, 330);
  // The strip's top is 780 + 255 - 240 = 795, the bottom edge of Frm買掛金帳 (420 + 375). Its own
  // bottom is 1035, where Picture2 begins, so a change to one of these heights moves the others.
  Picture上覧 = 名(new QLabel(this), "Picture上覧");
  Picture上覧->setFont(QFont("ＭＳ ゴシック", 9));
  Picture上覧->setStyleSheet("background:white;");
  // Under the supplier block, over the rows and their scroll bar.
  置(Picture上覧, 120, 780 + 見出し下げ - 240, 9705, 240);
  Picture2 = 名(new QFrame(this), "Picture2");
  // Its ground by its palette: under a sheet each of its 700 rows would be
  // matched against it as it is made.
  Picture2->setAutoFillBackground(true);
  QPalette 地 = Picture2->palette();
  地.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
  Picture2->setPalette(地);
  置(Picture2, 105, 780 + 見出し下げ, 9540, 5655 - 見出し下げ);
  VScroll1 = 名(new QScrollBar(Qt::Vertical, this), "VScroll1");
  置(VScroll1, 9600, 840 + 見出し下げ, 225, 5565 - 見出し下げ);
  VScroll1->setRange(0, 0);
  VScroll1->setPageStep(10);
  MSHFlexGrid1 = 名(new FlexGrid(this), "MSHFlexGrid1");
  置(MSHFlexGrid1, 30, 450, 9795, 6165);

  Frm操作枠 = 名(new QFrame(this), "Frm操作枠");
  Frm操作枠->resize(px(2295), px(7980));
  ProgressBar1 = 名(new QProgressBar(Frm操作枠), "ProgressBar1");
  置(ProgressBar1, 45, 60, 1920, 225);
  // Makes, names and places a button in the common colour. The position counts from the parent p,
  // so buttons in Frame1 are placed relative to that frame.
  auto ボタン = [&](const char* n, const QString& 題, QWidget* p, double l, double t, double w, double h) {
    auto* b = 名(new QPushButton(題, p), n);
    置(b, l, t, w, h);
    control_array::背景設定(b, colour::fromVb(0x0080C0FF));
    return b;
  };
  // Stays hidden until 出力 asks for it through 中止表示.
  Com中止 = ボタン("Com中止", "中止", Frm操作枠, 1140, 300, 810, 225);
  Com中止->hide();
  Comアップ = ボタン("Comアップ", "▲", Frm操作枠, 450, 585, 285, 270);
  Com参照 = ボタン("Com参照", "参照", Frm操作枠, 1380, 615, 480, 240);
  Txtかな名 = 名(new QLineEdit(Frm操作枠), "Txtかな名");
  置(Txtかな名, 450, 840, 1410, 315);
  Comダウン = ボタン("Comダウン", "▼", Frm操作枠, 450, 1155, 285, 225);
  Com続き表示 = ボタン("Com続き表示", "▼", Frm操作枠, 735, 1155, 285, 225);
  control_array::背景設定(Com続き表示, colour::fromVb(0x00E0E0E0));
  Com続き表示->hide();
  Frame区間 = 名(new QGroupBox("表示区間", Frm操作枠), "Frame区間");
  置(Frame区間, 270, 1455, 1740, 1470);
  Combo開始年月 = 名(new QComboBox(Frame区間), "Combo開始年月");
  置(Combo開始年月, 100, 450, 1515, 315);
  Combo終了年月 = 名(new QComboBox(Frame区間), "Combo終了年月");
  置(Combo終了年月, 100, 1050, 1515, 315);
  Frame一覧表月度 = 名(new QGroupBox("集計対照月度", Frm操作枠), "Frame一覧表月度");
  // Same rectangle as Frame区間: the list view shows this frame and the ledger view the other, so
  // each switch of view must hide one and show the other.
  置(Frame一覧表月度, 270, 1455, 1740, 1470);
  Combo一覧表月度 = 名(new QComboBox(Frame一覧表月度), "Combo一覧表月度");
  置(Combo一覧表月度, 100, 450, 1515, 315);
  Check明細表示 = 名(new QCheckBox("明細表示", Frm操作枠), "Check明細表示");
  置(Check明細表示, 555, 3180, 1410, 285);
  Label5 = 名(new QLabel("M", Frm操作枠), "Label5");
  置(Label5, 300, 3180, 240, 285);
  Com印刷 = ボタン("Com印刷", "表示画面 印刷", Frm操作枠, 555, 3705, 1410, 480);
  Com全社分印刷 = ボタン("Com全社分印刷", "全社分　印刷", Frm操作枠, 555, 4230, 1410, 480);
  Checkライン表示 = 名(new QCheckBox("ライン表示", Frm操作枠), "Checkライン表示");
  Checkライン表示->setChecked(true);
  置(Checkライン表示, 555, 4785, 1410, 225);
  Frame1 = 名(new QFrame(Frm操作枠), "Frame1");
  置(Frame1, 300, 5250, 1710, 990);
  Com仕入入力 = ボタン("Com仕入入力", "掛仕入の入力", Frame1, 270, 45, 1410, 300);
  // Hidden until the title Lbl題名 is pressed; eventFilter shows it then.
  Com仕入入力->hide();
  Com買掛金支払 = ボタン("Com買掛金支払", "支払・相殺 入力", Frame1, 270, 375, 1410, 300);
  Com買掛金へ振替 = ボタン("Com買掛金へ振替", "買掛へ振替入力", Frame1, 270, 675, 1410, 300);
  Comキャンセル = ボタン("Comキャンセル", "閉じる", Frm操作枠, 555, 6420, 1410, 480);
  Com買掛残一覧 = ボタン("Com買掛残一覧", "一覧表に戻る", Frm操作枠, 555, 7035, 1410, 360);
  // Up to the button's left edge, so that "Home" fits.
  Label3 = 名(new QLabel("Home", Frm操作枠), "Label3");
  置(Label3, 30, 7035, 525, 360);
  for (auto [w, t] : std::initializer_list<std::pair<QWidget*, const char*>>{
           {Comアップ, "現在 買掛金残高の有る 仕入先の買掛帳を 順次表示します"},
           {Com参照, "一覧表に 表示される社名以外の 買掛金帳を 出力できます"},
           {Txtかな名, "ここに カナ名を入力して 仕入先を 指定します 　F9 = 参照表示"},
           {Comダウン, "現在 買掛金残高の有る 仕入先の買掛帳を 順次表示します"},
           {Com続き表示, "一度に表示出来なかった時に次の頁を画面表示します"},
           {Combo開始年月, "出力する 開始月を 指定します"},
           {Check明細表示, "ﾁｪｯｸで 内訳明細を 出力します"},
           {Com印刷, "表示中の仕入先の 買掛帳を 印刷します"},
           {Com全社分印刷, "買掛金残高の有る仕入先 全員分を 印刷します"},
           {Com仕入入力, "掛仕入の入力をします。(掛仕入のみで 現金仕入れは出来ません)"},
           {Com買掛金支払, "買掛金の支払 又は  受取リベート等による相殺した時の処理をします"},
           {Com買掛金へ振替, "商品以外の代金を 商品代金と 一緒に 支払う様にする時の 処理します"},
           {Com買掛残一覧, "買掛金残高の有る　仕入先の一覧表を　出力します"},
       })
    w->setToolTip(QString::fromUtf8(t));
  // Key letters beside the controls they work: P at 3705 is level with Com印刷, Z at 4230 with
  // Com全社分印刷. キー compares against the same letters, so the two must change together.
  for (auto [t, y] : {std::pair{"A", 840}, {"P", 3705}, {"Z", 4230}, {"ESC", 6420}}) {
    auto* l = new QLabel(QString::fromUtf8(t), Frm操作枠);
    置(l, 100, y, 405, 360);
  }

  // The page grid: 70 rows of ten labels, re-captioned from the scroll offset.
  for (int c = 0; c < 10; ++c) {
    Lbl[c].resize(行数);
    for (int n = 0; n < 行数; ++n) {
      auto* l = new QLabel(Picture2);
      // The labels of a column share one object name and carry their row as the property 行,
      // counted from 1. eventFilter needs both to tell which cell was pressed: Lbl[0][4] answers
      // as "Lbl_0", row 5.
      l->setObjectName(QString("Lbl_%1").arg(c));
      l->setProperty("行", n + 1);
      l->setAutoFillBackground(true);
      if (c >= 3 && c <= 7) l->setFont(QFont("ＭＳ ゴシック", 9));
      if (c == 0) l->setToolTip("日付を クリックすると データ入力画面に 戻って 入力し直しが出来ます");
      l->installEventFilter(this);
      Lbl[c][n] = l;
    }
  }
  Lbl題名->installEventFilter(this);
  Comキャンセル->installEventFilter(this);
  Com中止->installEventFilter(this);

  // The output's calls on the screen; its runs stand in a 中止待ち.
  出力.連絡.事象処理 = [] { 中止待ち::処理(); };
  // The maximum is kept at 1 or more, because a QProgressBar with both ends at 0 turns into a busy
  // indicator instead of showing progress.
  出力.連絡.進捗開始 = [this](int m) {
    ProgressBar1->setMaximum(std::max(m, 1));
    ProgressBar1->setValue(0);
  };
  // Steps beyond the announced count leave the bar full.
  出力.連絡.進捗一歩 = [this] { ProgressBar1->setValue(std::min(ProgressBar1->value() + 1, ProgressBar1->maximum())); };
  出力.連絡.中止表示 = [this](bool v) { Com中止->setVisible(v); };
  出力.連絡.続き表示 = [this](bool v) { Com続き表示->setVisible(v); };
  // The range comes first: lowering the maximum can pull the scroll value down, and the rows must
  // be drawn from the value that results.
  出力.連絡.表示更新 = [this] {
    範囲更新();
    表示(VScroll1->value());
  };
  出力.連絡.見出し = [this](const QString& s) { Picture上覧->setText(s); };
  出力.連絡.年月 = [this](const QString& s) { Lbl年月->setText(s); };

  // Load.
  フォーム位置復元(this, 12100, 0);
  一覧表処理年月 = 現在処理年月;
  // The result is kept rather than acted on here, so the rest of the set-up still runs. The last
  // statement of the constructor tests it, and when it is false the list is not read any more.
  const bool 月が読めた = 障害表示(this, [&] { 月一覧({Combo開始年月, Combo終了年月, Combo一覧表月度}, 一覧表処理年月); });
  // The printer object is shared by the program; closeEvent sets its font size to 12 when this
  // window goes.
  printing::Printer().FontSize = 10;
  MSHFlexGrid1->setCols(9);
  // Columns 1 to 4 have a width and are filled by 一覧読込み; the others take no room.
  const double 幅[] = {0, 800, 2200, 1400, 5000, 0, 0, 0, 0};
  for (int i = 0; i < 9; ++i) MSHFlexGrid1->setColWidth(i, 幅[i]);
  コントロール配列サイズ変更();

  // Reacts to the press, not to the completed click, so the flag is set without waiting for the
  // button to be released.
  connect(Com中止, &QPushButton::pressed, this, [this] { 出力.出力中止FLAG = 1; });
  // Actions run inside 障害表示 so that a failure becomes this window's message: Qt does not support
  // an exception leaving a slot.
  connect(Comアップ, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { アップ(); }); });
  connect(Comダウン, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { ダウン(); }); });
  connect(Com参照, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 参照(); }); });
  connect(Com続き表示, &QPushButton::clicked, this, [this] {
    障害表示(this, [&] {
      // Goes on with a run instead of starting one: the loop is given no supplier and works from
      // what 出力 already holds. The months are read again first.
      月範囲読取り();
      中止待ち 待ち(Com中止);
      出力.買掛帳出力実行ループ("画面");
    });
  });
  connect(Com印刷, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 印刷(); }); });
  connect(Com全社分印刷, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 全社分印刷(); }); });
  connect(Com仕入入力, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 入力(0); }); });
  connect(Com買掛金支払, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 入力(1); }); });
  connect(Com買掛金へ振替, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 入力(2); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { close(); });
  connect(Com買掛残一覧, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 一覧表に戻る(); }); });
  // The tick changes both the column widths and the lines themselves, so the layout is redone and
  // the ledger is run again. Changing Checkライン表示 affects colours alone and needs just a repaint.
  connect(Check明細表示, &QCheckBox::clicked, this, [this] {
    コントロール配列サイズ変更();
    if (!Lbl仕先ID->text().trimmed().isEmpty()) 障害表示(this, [&] { 出力開始(Lbl仕先ID->text()); });
  });
  connect(Checkライン表示, &QCheckBox::clicked, this, [this] { 障害表示(this, [&] { 表示(VScroll1->value()); }); });
  wheel_scroll::棒に渡す(Picture2, VScroll1);
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { 障害表示(this, [&] { 表示(v); }); });
  // activated comes from the user's choice and not from setCurrentText, so 範囲変更 can move the other
  // combo without being called again.
  connect(Combo開始年月, qOverload<int>(&QComboBox::activated), this, [this] { 障害表示(this, [&] { 範囲変更(true); }); });
  connect(Combo終了年月, qOverload<int>(&QComboBox::activated), this, [this] { 障害表示(this, [&] { 範囲変更(false); }); });
  connect(Combo一覧表月度, qOverload<int>(&QComboBox::activated), this, [this] {
    // The list month is also put into both ledger combos, so a ledger opened from the list starts
    // out on the month the list shows.
    一覧表処理年月 = 年月(Combo一覧表月度->currentText());
    Combo開始年月->setCurrentText(FUN年月和暦表示(一覧表処理年月));
    Combo終了年月->setCurrentText(FUN年月和暦表示(一覧表処理年月));
    障害表示(this, [&] { 一覧表に戻る(); });
  });
  connect(MSHFlexGrid1, &FlexGrid::mouseDown, this, [this](Qt::MouseButton, int 行, int) { 障害表示(this, [&] { 一覧行押下(行); }); });
  // With the filter on the children as well, the screen's keys work whichever of them has the
  // focus. Installing it again on the page labels moves it in Qt's list and does not make it run
  // twice.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  installEventFilter(this);
  // Books that cannot be read now: the window says so and closes.
  if (!月が読めた || !障害表示(this, [&] { 一覧表に戻る(); })) 開けずに閉じる(this);
}

PayablesLedgerScreen::~PayablesLedgerScreen() = default;

// Asks for the frame's own hidden flag: isVisible would also be false whenever the window itself
// is not on screen.
bool PayablesLedgerScreen::元帳表示中() const { return !Frm買掛金帳->isHidden(); }

void PayablesLedgerScreen::closeEvent(QCloseEvent* e) {
  printing::Printer().FontSize = 12;
  フォーム位置保存(this);
  QWidget::closeEvent(e);
}

// The window's ground is painted here rather than by a style sheet of its
// own: a window with a sheet has every widget under it restyled when the
// work area takes it, hundreds of page rows here.
void PayablesLedgerScreen::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), QColor(0xC0, 0xFF, 0xC0)); }

// Below this height the page and grid keep their last size and just the operation frame is moved.
// 範囲更新 has to follow the resize of Picture2, because it counts the rows that fit into the new
// height.
void PayablesLedgerScreen::resizeEvent(QResizeEvent*) {
  const int h = height();
  if (h - px(1400) > 1) {
    Picture2->resize(Picture2->width(), h - px(1400 + 見出し下げ));
    VScroll1->setGeometry(VScroll1->x(), Picture2->y(), VScroll1->width(), Picture2->height());
    範囲更新();
    // The grid starts at 450 and Picture2 at 1035, so 615 more height brings the grid's bottom 30
    // units below the page's.
    MSHFlexGrid1->resize(MSHFlexGrid1->width(), Picture2->height() + px(360 + 見出し下げ));
  }
  右端に置く(this, Frm操作枠, px(2295 - 100));
}

void PayablesLedgerScreen::範囲更新() {
  const double 行 = double(Picture2->height()) / 行高;
  VScroll1->setMaximum(std::max(0, int(std::nearbyint(出力.表示行範囲 - 行))));
  wheel_scroll::頁を合わせる(VScroll1, 行);
}

// Lays out the label page for the state of the detail tick. A width of 0 hides the column, as for
// the goods name and quantity without details.
void PayablesLedgerScreen::コントロール配列サイズ変更() {
  struct 列 {
    int 幅;
    Qt::Alignment 寄;
  };
  // In both tables the first eight widths add up to 9450 (here 990 + 3960 + 1080 + 1080 + 1170 +
  // 1170), which is where columns 8 and 9 are put. Keep that sum when changing a width.
  static const 列 無[] = {{990, Qt::AlignLeft}, {3960, Qt::AlignLeft}, {0, Qt::AlignRight}, {0, Qt::AlignLeft},
                          {1080, Qt::AlignRight}, {1080, Qt::AlignRight}, {1170, Qt::AlignRight}, {1170, Qt::AlignRight},
                          {1170, Qt::AlignRight}, {1170, Qt::AlignRight}};
  static const 列 有[] = {{990, Qt::AlignLeft}, {1530, Qt::AlignLeft}, {1890, Qt::AlignLeft}, {630, Qt::AlignRight},
                          {1080, Qt::AlignRight}, {1080, Qt::AlignRight}, {1170, Qt::AlignRight}, {1080, Qt::AlignRight},
                          {1080, Qt::AlignRight}, {1080, Qt::AlignRight}};
  const 列* t = Check明細表示->isChecked() ? 有 : 無;
  for (int n = 0; n < 行数; ++n) {
    int 左 = 0;
    for (int c = 0; c < 10; ++c) {
      // Columns 8 and 9 both stand at 9450 in a page 9540 wide, so nearly all of them is cut off
      // at the edge. They carry the journal number and product ID that 日付押下 and 品名押下 read.
      const int l = c >= 8 ? 9450 : 左;
      // Left edges are summed in form units and converted as a whole, so rounding does not pile up
      // from column to column.
      Lbl[c][n]->setGeometry(px(l), n * 行高, px(t[c].幅), 行高);
      Lbl[c][n]->setAlignment(t[c].寄 | Qt::AlignVCenter);
      Lbl[c][n]->setVisible(t[c].幅 > 0);
      if (c < 8) 左 += t[c].幅;
    }
  }
}

void PayablesLedgerScreen::表示(int a) {
  const bool 明細 = Check明細表示->isChecked(), ライン = Checkライン表示->isChecked();
  // Must come before the loop, which indexes the line arrays without a check of its own.
  出力.行確保();
  for (int n = 1; n <= 行数; ++n) {
    // Near the end of the buffer the index stops at the last line, so the lower rows repeat that
    // line instead of reading beyond the array.
    const int k = std::min(a + n, 買掛帳行上限);
    const auto& L = 出力.行配列[k];
    // The order here is the column order of Lbl and of the width tables; a field moved in one must
    // be moved in all.
    const QString* f[] = {&L.年月日欄, &L.摘要欄, &L.品名欄, &L.数量欄, &L.仕入額欄,
                          &L.支払額欄, &L.残金額欄, &L.伝票番号欄, &L.仕訳番号欄, &L.商品ID欄};
    const int 背景 = 出力.行地色区分[k] == -1 || !ライン ? 0xFFFFFF : 0xE0FFE0;
    for (int c = 0; c < 10; ++c) {
      QLabel* l = Lbl[c][n - 1];
      欄の文字(l, f[c]->trimmed());
      // 0xFF0000 is blue in this colour order and marks text that can be clicked: a date whose
      // 日付色区分 is 0, and in the detail view a goods name whose product ID is numeric, the same test
      // 品名押下 makes.
      int 文字 = 0;
      if (c == 0 && 出力.日付色区分[k] == 0) 文字 = 0xFF0000;
      if (c == 2 && 明細 && 数値(L.商品ID欄.trimmed())) 文字 = 0xFF0000;
      色(l, 文字, c == 9 ? 0xFFFFFF : 背景);
    }
  }
}

// 出力 works from its own copies, so this must run before each output. The name is taken from the
// label Lbl社名, which therefore has to be set by then.
void PayablesLedgerScreen::月範囲読取り() {
  出力.開始年月 = QString::number(年月(Combo開始年月->currentText()).toLongLong());
  出力.終了年月 = QString::number(年月(Combo終了年月->currentText()).toLongLong());
  出力.終了年月表示 = Combo終了年月->currentText();
  出力.社名 = Lbl社名->text();
}

// Switches the window to the ledger view, then runs the output for the supplier. Callers set the
// supplier labels first through 仕先設定.
void PayablesLedgerScreen::出力開始(const QString& 仕先ID) {
  if (出力.出力中()) return;  // one output at a time
  // The ledger view.
  Picture2->show();
  Frame一覧表月度->hide();
  Frm一覧表->hide();
  Com買掛残一覧->show();
  Label3->show();
  Checkライン表示->show();
  Frame1->show();
  Frame区間->show();
  Lbl題名->setText("買掛金 元帳");
  Lbl題名->setStyleSheet("background:#C0FFFF;");
  月範囲読取り();
  // Details exist for a single month alone, so the tick box is offered just when both ends are the
  // same month.
  const bool 同月 = 出力.開始年月 == 出力.終了年月;
  Check明細表示->setVisible(同月);
  Label5->setVisible(同月);
  Comアップ->setEnabled(true);
  Comダウン->setEnabled(true);
  if (出力.残高有り仕入先数 > 0) {
    // Index 0 of the array is blank, so the last supplier stands at the count and the first at 1.
    // The last is tested first: with a single supplier it is ダウン that is closed.
    if (仕先ID == 出力.残高有り仕入先ID配列.value(出力.残高有り仕入先数)) {
      Comダウン->setEnabled(false);
      Comアップ->setFocus();
    } else if (仕先ID == 出力.残高有り仕入先ID配列.value(1)) {
      Comアップ->setEnabled(false);
      Comダウン->setFocus();
    }
  }
  出力.明細チェック = Check明細表示->isChecked();
  // The box keeps its tick while hidden, so the tick by itself is not enough; over several months
  // it has no effect.
  出力.明細使用 = 同月 && 出力.明細チェック;
  // A named object, so that it lives until the function returns and spans the whole run.
  中止待ち 待ち(Com中止);
  出力.買掛帳出力開始(仕先ID.trimmed(), "画面");
}

void PayablesLedgerScreen::仕先設定(const QString& 仕先ID) {
  Lbl仕先ID->setText(仕先ID);
  Lbl社名->setText(FUN仕入先名取得(仕先ID));
  Txtかな名->setText(Lbl社名->text());
  Frm買掛金帳->show();
}

void PayablesLedgerScreen::一覧表に戻る() {
  if (出力.出力中()) return;
  MSHFlexGrid1->show();
  MSHFlexGrid1->raise();
  Frm操作枠->raise();
  // The ledger's 700 page rows lie under the list: hidden, they are neither
  // styled nor drawn until a ledger shows.
  Picture2->hide();
  Frm買掛金帳->hide();
  Frm一覧表->show();
  // Row 0 means no supplier from the list is open, so the next ダウン opens the first one.
  Txt_No->setText("0");
  Check明細表示->hide();
  Label5->hide();
  Checkライン表示->hide();
  Frame一覧表月度->show();
  Frame1->hide();
  Frame区間->hide();
  Lbl題名->setText("買掛金残高 一覧表");
  Lbl題名->setStyleSheet("background:#C0FFC0;");
  Comアップ->setEnabled(false);
  Comダウン->setEnabled(true);
  Txtかな名->clear();
  Picture上覧->setText(買掛一覧見出し);
  一覧読込み();
  // 再表示 tells the two views apart by whether this button is hidden.
  Com買掛残一覧->hide();
  Label3->hide();
  // On the call from the constructor the window is not yet shown, so the focus is left alone.
  if (Comダウン->isVisible()) Comダウン->setFocus();
}

void PayablesLedgerScreen::一覧読込み() {
  // the rows and their total from one state of the book
  QList<買掛残一覧行> 行;
  double 総額 = 0;
  {
    db::ReadScope 読む(共通接続);
    行 = 買掛残一覧取得(一覧表処理年月, true);
    総額 = 買掛残総額(一覧表処理年月);
  }
  // The heading is written with at least two rows present, and an empty list is then cut back to
  // the heading row. Twelve suppliers give 13 rows.
  MSHFlexGrid1->setRows(std::max<int>(行.size() + 1, 2));
  const QStringList 見出し{"", "仕先ID", "会社名", "買掛残高", "住所"};
  for (int c = 0; c < 5; ++c) MSHFlexGrid1->setTextMatrix(0, c, 見出し[c]);
  if (行.isEmpty()) MSHFlexGrid1->setRows(1);
  // The blank first element makes the array index equal to the grid row: the supplier in row 3 is
  // element 3. The count set below leaves the blank out.
  出力.残高有り仕入先ID配列 = QStringList{""};
  for (int i = 0; i < 行.size(); ++i) {
    const auto& r = 行[i];
    MSHFlexGrid1->setTextMatrix(i + 1, 1, r.仕先ID);
    MSHFlexGrid1->setTextMatrix(i + 1, 2, r.会社名);
    MSHFlexGrid1->setTextMatrix(i + 1, 3, r.買掛残高);
    MSHFlexGrid1->setTextMatrix(i + 1, 4, r.住所);
    MSHFlexGrid1->setCellForeColor(i + 1, 2, 0xFF0000);
    出力.残高有り仕入先ID配列 << r.仕先ID;
  }
  出力.残高有り仕入先数 = int(行.size());
  Lbl集計額->setText(vb::Format(総額, "#,##0"));
}

void PayablesLedgerScreen::一覧行押下(int 行) {
  if (出力.出力中()) return;
  // Row 0 is the heading; a negative row is no row at all.
  if (行 <= 0) {
    return;
  }
  const QString id = MSHFlexGrid1->TextMatrix(行, 1);
  MSHFlexGrid1->hide();
  Txt_No->setText(QString::number(行));
  仕先設定(id);
  事象::描画処理();
  出力開始(id);
}

void PayablesLedgerScreen::参照() {
  if (出力.出力中()) return;
  Frm買掛金帳->show();
  Frm一覧表->hide();
  const QString id = MasterPicker::fun_MT選択("MT_仕入先台帳", "");
  if (id == "キャンセル" || id.isEmpty()) return;
  仕先設定(id);
  MSHFlexGrid1->hide();
  // A picked supplier need not be on the balance list, so the position goes back to 0 and ダウン
  // starts again from the first one listed.
  Txt_No->setText("0");
  事象::描画処理();
  出力開始(id);
  // Has to follow 出力開始, which sets both buttons itself.
  Comアップ->setEnabled(false);
  Comダウン->setEnabled(true);
}

void PayablesLedgerScreen::かな名検索() {
  if (出力.出力中()) return;
  const QString t = Txtかな名->text().trimmed();
  if (t.isEmpty()) {
    beep::鳴らす();
    return;
  }
  const QString id = MasterPicker::fun_MT選択("MT_仕入先台帳", t);
  if (id == "キャンセル" || id.isEmpty()) return;
  仕先設定(id);
  MSHFlexGrid1->hide();
  事象::描画処理();
  出力開始(id);
  Txt_No->setText("0");
}

void PayablesLedgerScreen::アップ() {
  if (出力.出力中()) return;
  Frm買掛金帳->show();
  MSHFlexGrid1->hide();
  // Txt_No is changed only once a neighbour is known to exist: from 3 it goes to 2, while from 1
  // or 0 the method returns with the number unchanged.
  const int n = Txt_No->text().toInt() - 1;
  if (n < 1) return;
  Txt_No->setText(QString::number(n));
  仕先設定(出力.残高有り仕入先ID配列.value(n));
  出力開始(Lbl仕先ID->text());
}

void PayablesLedgerScreen::ダウン() {
  if (出力.出力中()) return;
  Frm買掛金帳->show();
  MSHFlexGrid1->hide();
  const int n = Txt_No->text().toInt() + 1;
  // With 12 suppliers, a step from 12 gives 13 and stops here, leaving Txt_No at 12.
  if (n > 出力.残高有り仕入先数) return;
  Txt_No->setText(QString::number(n));
  仕先設定(出力.残高有り仕入先ID配列.value(n));
  出力開始(Lbl仕先ID->text());
}

void PayablesLedgerScreen::範囲変更(bool 開始側) {
  const long long s = 年月(Combo開始年月->currentText()).toLongLong(), e = 年月(Combo終了年月->currentText()).toLongLong();
  // The end the user did not touch follows the one chosen: a start of 202405 against an end of
  // 202403 moves the end to 202405, so the range never runs backwards when the output starts.
  if (e < s) {
    if (開始側) Combo終了年月->setCurrentText(Combo開始年月->currentText());
    else Combo開始年月->setCurrentText(Combo終了年月->currentText());
  }
  if (Lbl仕先ID->text().trimmed().isEmpty()) return;
  出力開始(Lbl仕先ID->text());
  // 出力開始 may have closed one of the two buttons, so the focus goes to the one still enabled.
  if (Comダウン->isEnabled()) Comダウン->setFocus();
  else if (Comアップ->isEnabled()) Comアップ->setFocus();
}

// Prints what the window shows: the balance list in the list view, otherwise the ledger of the
// supplier in the labels.
void PayablesLedgerScreen::印刷() {
  if (出力.出力中()) return;
  if (!元帳表示中()) {
    if (msgbox::MsgBox("買掛金一覧表を印刷します ", msgbox::vbYesNo | msgbox::vbExclamation) != msgbox::vbYes) return;
    買掛残一覧印刷(printing::Printer(), 一覧表処理年月, 出力.横線, [] { 事象::描画処理(); });
    // The paper read the book afresh (another workstation may have posted
    // since the list was shown): the list is read again as well.
    一覧読込み();
    return;
  }
  if (msgbox::MsgBox(FUN仕入先名取得(Lbl仕先ID->text()) + " の買掛帳を印刷します ",
                     msgbox::vbYesNo | msgbox::vbExclamation) != msgbox::vbYes)
    return;
  出力.出力先プリンター = &printing::Printer();
  月範囲読取り();
  出力.明細チェック = Check明細表示->isChecked();
  // 出力開始 hides the box when the months differ, so its hidden flag stands here for the one-month
  // rule.
  出力.明細使用 = !Check明細表示->isHidden() && 出力.明細チェック;
  中止待ち 待ち(Com中止);
  出力.買掛帳出力開始(Lbl仕先ID->text().trimmed(), "印刷");
}

void PayablesLedgerScreen::全社分印刷() {
  if (出力.出力中()) return;
  if (msgbox::MsgBox("全社 の買掛帳を印刷します ", msgbox::vbYesNo | msgbox::vbExclamation) != msgbox::vbYes) return;
  出力.出力先プリンター = &printing::Printer();
  printing::印刷一括 一括;  // every supplier's book
  for (int i = 1; i <= 出力.残高有り仕入先数; ++i) {
    const QString id = 出力.残高有り仕入先ID配列.value(i);
    // The labels are filled for each supplier because 月範囲読取り takes the name to print from Lbl社名.
    Lbl仕先ID->setText(id);
    Lbl社名->setText(FUN仕入先名取得(id));
    Txtかな名->setText(Lbl社名->text());
    月範囲読取り();
    出力.明細チェック = Check明細表示->isChecked();
    出力.明細使用 = !Check明細表示->isHidden() && 出力.明細チェック;
    中止待ち 待ち(Com中止);
    出力.買掛帳出力開始(id, "印刷");
  }
  beep::鳴らす();
  一括.終了();
}

void PayablesLedgerScreen::入力(int 種類) {
  if (出力.出力中()) return;
  const QString id = Lbl仕先ID->text();
  if (id == "200000") {
    // Indexed by 種類 like the texts in 買掛入力開始, so the order of the three must stay the same.
    static const char* 文[] = {" から 掛仕入は できません", "へ 買掛金の支払は できません", "へ 買掛金振替は できません"};
    beep::鳴らす();
    msgbox::MsgBox(Txtかな名->text() + QString::fromUtf8(文[種類]));
    return;
  }
  買掛入力開始(種類, id);
}

void PayablesLedgerScreen::日付押下(int 行) {
  // Rows count from 1 and the vector from 0. The number is read from the label, so it belongs to
  // the line now scrolled into that row.
  const QString 番号 = Lbl[8][行 - 1]->text().trimmed();
  double v = 0;
  // A blank, a non-number and a number below 10000 are all answered with a beep.
  if (!数値(番号, &v) || v < 10000) {
    beep::鳴らす();
    return;
  }
  仕訳修正呼出し(番号, parentWidget());
}

void PayablesLedgerScreen::品名押下(int 行) {
  const QString id = Lbl[9][行 - 1]->text().trimmed();
  if (!数値(id)) {
    beep::鳴らす();
    return;
  }
  商品出納帳表示(id, parentWidget());
}

void PayablesLedgerScreen::閉じる押下(Qt::MouseButton ボタン, Qt::KeyboardModifiers 修飾) {
  // Needs the right button with Shift and neither Ctrl nor Alt: Shift+Ctrl leaves two bits after
  // the mask and fails the comparison. The keypad bit is masked out and does not matter.
  if (ボタン != Qt::RightButton || (修飾 & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != Qt::ShiftModifier)
    return;
  // Modal over this window: never a child of its frame in the work area,
  // whose place it would take as its own.
  QWidget* w = screen_registry::作成("Form小切手印刷", this);
  // The cheque printing shows itself modal in its procedure.
  screen_registry::開く(w, "小切手印刷", {一覧表処理年月, Lbl仕先ID->text()}, true);
}

void PayablesLedgerScreen::住所読込み(const QString& 仕先ID, QString& 会社名, QString& 住所, QString& 郵便番号) {
  // The qualified name is needed: inside the class the bare name finds this method, which would
  // call itself without end.
  仕入先帳部品::住所読込み(仕先ID, 会社名, 住所, 郵便番号);
}

void PayablesLedgerScreen::再表示(const QString&) {
  事象::描画処理();
  // Called by another screen after its own work is stored: a redraw that
  // fails is this screen's message, not the caller's failure.
  障害表示(this, [&] {
    月一覧({Combo開始年月, Combo終了年月, Combo一覧表月度});
    if (Lbl仕先ID->text().trimmed().isEmpty()) return;
    // Back to the top before the view is rebuilt, as the new run may give fewer lines than the old
    // position.
    VScroll1->setValue(0);
    // The view that was open is the one redone: the ledger while the button back to the list is
    // shown, otherwise the list.
    if (!Com買掛残一覧->isHidden()) 出力開始(Lbl仕先ID->text());
    else 一覧表に戻る();
  });
}

// True means the key is used up and does not reach the focused widget. The shared keys go first;
// the letters compare with the typed text, so they act in upper case alone.
bool PayablesLedgerScreen::キー(QKeyEvent* e) {
  if (共通キー(*this, e)) return true;
  const QString t = e->text();
  if (t == "A") return 参照(), true;
  if (t == "M") {
    Check明細表示->click();
    return true;
  }
  if (t == "P") return 印刷(), true;
  if (t == "Z") return 全社分印刷(), true;
  if (t == "I") return true;
  return false;
}

bool PayablesLedgerScreen::eventFilter(QObject* o, QEvent* e) {
  // A key on 中止 is the button's own (its space presses it): none of the
  // screen's keys, Esc's close among them, acts while it is shown.
  if (e->type() == QEvent::KeyPress && o != Com中止) {
    // Starts as true so that a key whose action fails still counts as handled and is not passed on
    // to the widget.
    bool 済み = true;
    障害表示(this, [&] { 済み = キー(static_cast<QKeyEvent*>(e)); });
    return 済み;
  }
  if (e->type() == QEvent::MouseButtonPress) {
    auto* m = static_cast<QMouseEvent*>(e);
    // Presses are acted on but not swallowed: the event goes on to the widget, so an ordinary
    // click on Comキャンセル still closes the window.
    if (o == Lbl題名) Com仕入入力->show();
    else if (o == Comキャンセル) 障害表示(this, [&] { 閉じる押下(m->button(), m->modifiers()); });
    else if (o == Com中止) 出力.出力中止FLAG = 1;
    else if (const QVariant r = o->property("行"); r.isValid()) {
      // Only the page labels were given the property 行, so presses on other widgets end at the
      // validity test. Columns other than the date and the goods name do nothing.
      障害表示(this, [&] {
        if (o->objectName() == "Lbl_0") 日付押下(r.toInt());
        else if (o->objectName() == "Lbl_2") 品名押下(r.toInt());
      });
    }
  }
  return QWidget::eventFilter(o, e);
}
