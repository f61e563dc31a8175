/*
 * Runs the DM printing window: a customer list shows in a grid, and five modes preview and print
 * it as labels, postcard addresses, name list, ledger cards or letters. DM印刷入口 or the first show
 * leads to Load, then 活性化 fills the grid through 印刷対象者コード読込み. A mode press goes through
 * eventFilter to モード押下, which sets up panels and page count before it draws. The drawing methods
 * take the page from Txt現在頁 and the customers from the cached 対象_; the print buttons set 印刷範囲
 * before calling them. 読込中_ and 終了予約 keep a close from happening in the middle of a read.
 */
#include "direct_mail/ui/dm_print_screen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include "common/eras.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "common/settings.h"
#include "common/ui/cancel_wait.h"
#include "common/ui/fault_notice.h"
#include "common/ui/screen_place.h"
#include "common/ui/screen_registry.h"
#include "common/ui/wait_window.h"
#include "common/ui/widget_parts.h"
#include "common/ui/window_placement_ui.h"
#include "common/ui/input_mode.h"
#include "customers/saved_lists.h"
#include "customers/ui/saved_list_boxes.h"
#include "direct_mail/dm_layouts.h"
#include "direct_mail/dm_letters.h"
#include "direct_mail/dm_paper.h"
#include "direct_mail/ledger_cards.h"
#include "direct_mail/postcards.h"
#include "masters/class_list_print.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/event_pump.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/sql_functions.h"
#include "platform/ui/grid.h"
#include "platform/ui/wheel_scroll.h"
#include "print_forms/invoice_design.h"

using screen_place::twips;
using 部品作り::部品;
using 部品作り::ボタン;
using 部品作り::ラベル;
using namespace msgbox;

namespace {

// Serves as the window's object name and is also handed to the rename screen as the name of its
// caller.
const QString 画面名 = QStringLiteral("顧客_DM印刷");
// This viewer is closed when the printing screen opens without a list, has its list box refilled
// after a rename, and is refreshed when the printing screen closes.
const QString 閲覧画面 = QStringLiteral("顧客_抽出済みデータ表示印刷");

// The book as this connection and every other one last left it: any write
// since, by anyone, gives another text (the schema's count for the tables
// made or dropped, which the change count leaves out).
QString 帳簿の版() {
  // Three counters are needed because each misses something: data_version moves for commits of
  // other connections but not for this one's, which total_changes covers. The spaces keep
  // neighbouring numbers apart, so 1 and 23 cannot read the same as 12 and 3. The result is
  // compared for equality, never for order.
  return db::scalar(共通接続, "PRAGMA data_version").toString() + ' ' +
         db::scalar(共通接続, "PRAGMA schema_version").toString() + ' ' +
         db::scalar(共通接続, "SELECT total_changes()").toString();
}

QRadioButton* 選択肢(QWidget* 親, const char* 名, const QString& 題, const QRect& r, const char* 説明 = nullptr) {
  auto* b = 部品(親, 名, new QRadioButton(題));
  b->setGeometry(r);
  if (説明) b->setToolTip(QString::fromUtf8(説明));
  return b;
}

QCheckBox* 確認箱(QWidget* 親, const char* 名, const QString& 題, const QRect& r) {
  auto* b = 部品(親, 名, new QCheckBox(題));
  b->setGeometry(r);
  return b;
}

// Qt refuses to uncheck the checked button of an exclusive group, so exclusivity is lifted for the
// moment of clearing and then switched on again.
void 解除(QRadioButton* b) {
  b->setAutoExclusive(false);
  b->setChecked(false);
  b->setAutoExclusive(true);
}

// The preview canvas of labels and names: 11800 × 11720 twips.
constexpr double 頁幅 = 11800, 頁高さ = 11720;

}  // namespace

// Builds the widgets, connections and preview canvases without reading any customer list; that
// waits for Load and 活性化. Child widgets belong to their Qt parents, so the raw pointers kept in
// the members are not deleted by hand.
DmPrintScreen::DmPrintScreen(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(画面名);
  setWindowTitle(QStringLiteral("DM印刷"));
  setProperty("HelpContextID", 48);
  resize(twips(0, 0, 11900, 8600).size());

  Frm宛名印刷 = 部品(this, "Frm宛名印刷", new QGroupBox(QStringLiteral("抽出済み名簿選択")));
  Frm宛名印刷->setGeometry(twips(120, 0, 9400, 700));
  Lbl表示用ファイル名 = ラベル(Frm宛名印刷, "Lbl表示用ファイル名", {}, twips(120, 260, 4400, 360));
  Lbl表示用ファイル名->setFrameShape(QFrame::Panel);
  Lbl表示用ファイル名->setToolTip(QStringLiteral("クリックすると 名簿名を 変更できます"));
  Comb抽出済1 = 部品(Frm宛名印刷, "Comb抽出済1", new QComboBox);
  Comb抽出済1->setGeometry(twips(4700, 240, 4500, 360));
  // A press on the name label or on the frame around it arrives in eventFilter, which opens the
  // rename screen.
  Lbl表示用ファイル名->installEventFilter(this);
  Frm宛名印刷->installEventFilter(this);

  MSHFlexGrid1 = 部品(this, "MSHFlexGrid1", new FlexGrid);
  MSHFlexGrid1->setGeometry(twips(120, 800, 9400, 7300));
  MSHFlexGrid1->setFixedCols(1);

  // Previews: the labels and names canvas in its viewport, the postcard and the letter.
  Picture2 = 部品(this, "Picture2", new QWidget);
  Picture2->setAutoFillBackground(true);
  Picture2->setStyleSheet(QStringLiteral("#Picture2 { background: #808080; }"));
  // Picture1 is a child of Picture2 and may be larger than it: Picture2 clips, and the scroll bars
  // move Picture1 to bring other parts of the sheet into view.
  Picture1 = 部品(Picture2, "Picture1", new QLabel);
  Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  VScroll1 = 部品(this, "VScroll1", new QScrollBar(Qt::Vertical));
  HScroll2 = 部品(this, "HScroll2", new QScrollBar(Qt::Horizontal));
  Picture葉書 = 部品(this, "Picture葉書", new QWidget);
  Picture葉書->setStyleSheet(QStringLiteral("#Picture葉書 { background: white; }"));
  Picture葉書画 = 部品(Picture葉書, "Picture葉書画", new QLabel);
  Picture葉書画->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label5 = 部品(Picture葉書, "Label5", new QLabel(QStringLiteral("郵　便　は　が　き")));
  Label5->setAlignment(Qt::AlignCenter);
  for (size_t k = 0; k < Image1.size(); ++k) {
    Image1[k] = 部品(Picture葉書, "Image1", new QLabel);
    Image1[k]->setProperty("index", int(k));
    Image1[k]->setStyleSheet(QStringLiteral("border: 1px solid #d04040; background: transparent;"));
    Image1[k]->hide();
  }
  Picture文面外側 = 部品(this, "Picture文面外側", new QWidget);
  Picture文面外側->setStyleSheet(QStringLiteral("#Picture文面外側 { background: #e8e8e8; }"));
  Picture文面内側 = 部品(Picture文面外側, "Picture文面内側", new QLabel);
  Picture文面内側->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Picture文面内側->setStyleSheet(QStringLiteral("background: white;"));
  Picture文面内側->setToolTip(QStringLiteral("文面を ダブルクリックで 編集画面になります"));
  for (QWidget* w : {Picture2, Picture葉書, Picture文面外側, static_cast<QWidget*>(VScroll1), static_cast<QWidget*>(HScroll2)})
    w->hide();
  wheel_scroll::棒に渡す(Picture2, VScroll1);
  // The bars count in twips, not pixels. A value of v moves the sheet up by v twips, hence the
  // minus sign; the horizontal bar does the same to the left, and each handler keeps the other
  // coordinate as it is.
  connect(VScroll1, &QScrollBar::valueChanged, this,
          [this](int v) { Picture1->move(Picture1->x(), -screen::twipsToPixelsY(v)); });
  connect(HScroll2, &QScrollBar::valueChanged, this,
          [this](int v) { Picture1->move(-screen::twipsToPixelsX(v), Picture1->y()); });

  // The operating panel at the right edge.
  Frm操作枠 = 部品(this, "Frm操作枠", new QWidget);
  Frm操作枠->resize(twips(0, 0, 2200, 8600).size());
  Frame操作内枠 = 部品(Frm操作枠, "Frame操作内枠", new QGroupBox);
  Frame操作内枠->setGeometry(twips(60, 0, 2100, 8500));
  QWidget* P = Frame操作内枠;
  Optラベル = 選択肢(P, "Optラベル", "ラベル宛名", twips(100, 100, 1900, 280), "抽出された顧客の宛名をラベルに印刷をします");
  Opt葉書 = 選択肢(P, "Opt葉書", "葉書宛名印刷", twips(100, 400, 1900, 280), "抽出された顧客の宛名を葉書印刷をします");
  OPT氏名のみ = 選択肢(P, "OPT氏名のみ", "名簿印刷", twips(100, 700, 1900, 280), "抽出された顧客の名簿を印刷をします");
  Opt顧客台帳 = 選択肢(P, "Opt顧客台帳", "顧客台帳", twips(100, 1000, 1900, 280));
  Opt文面印刷 = 選択肢(P, "Opt文面印刷", "文面の印刷", twips(100, 1300, 1900, 280), "文面の印刷や編集を出来ます");
  // eventFilter swallows the mouse press on these five and calls モード押下, which sets all five checks
  // itself. They therefore start without Qt's own exclusivity, and the screen can stand with no
  // mode chosen.
  for (QRadioButton* b : {Optラベル, Opt葉書, OPT氏名のみ, Opt顧客台帳, Opt文面印刷}) {
    b->setAutoExclusive(false);
    b->installEventFilter(this);
    b->setFocusPolicy(Qt::TabFocus);
  }

  auto* 表示 = 部品(P, "Frameリスト", new QGroupBox);
  表示->setGeometry(twips(60, 1650, 1980, 620));
  Optリスト[0] = 選択肢(表示, "Optリスト", "ＤＭ用リスト", twips(60, 40, 1850, 260), "抽出したデータの 顧客リストを 表示します　");
  Optリスト[1] = 選択肢(表示, "Optリスト", "宛名専用リスト", twips(60, 320, 1850, 260), "顧客名が 重複しないリストを 表示します");
  for (int i = 0; i < 2; ++i) {
    Optリスト[size_t(i)]->setProperty("index", i);
    Optリスト[size_t(i)]->installEventFilter(this);
  }
  Optリスト[0]->setChecked(true);
  auto* 並び枠 = 部品(P, "Frame並び順", new QGroupBox(QStringLiteral("並び順")));
  並び枠->setGeometry(twips(60, 2300, 1980, 1050));
  Option訪問順 = 選択肢(並び枠, "Option訪問順", "訪問順", twips(100, 240, 1700, 250));
  Optionアイウエオ順 = 選択肢(並び枠, "Optionアイウエオ順", "アイウエオ順", twips(100, 500, 1700, 250));
  Option購入額順 = 選択肢(並び枠, "Option購入額順", "購入額順", twips(100, 760, 1700, 250));
  // Checked before the signals are connected below, so that building the window does not start a
  // read.
  Option訪問順->setChecked(true);
  for (QRadioButton* b : {Option訪問順, Optionアイウエオ順, Option購入額順})
    connect(b, &QRadioButton::toggled, this, [this](bool on) {
      // toggled comes from the button that goes off as well as from the one that goes on; acting
      // on the latter alone gives one reordering per change.
      if (on) 障害表示(this, [this] { 並び_Click(); });
    });

  // The mode panels share one place.
  FrmラベルOPT = 部品(P, "FrmラベルOPT", new QWidget);
  FrmラベルOPT->setGeometry(twips(50, 3400, 2000, 1500));
  Check住所無し = 確認箱(FrmラベルOPT, "Check住所無し", "ラベル住所無し", twips(60, 0, 1900, 260));
  Checkバーコード付 = 確認箱(FrmラベルOPT, "Checkバーコード付", "バーコード 付", twips(60, 280, 1900, 260));
  Checkラベル縦書印字 = 確認箱(FrmラベルOPT, "Checkラベル縦書印字", "ラベル縦書印字", twips(60, 560, 1900, 260));
  COMラベル用紙設定 = ボタン(FrmラベルOPT, "COMラベル用紙設定", "ラベル用紙設定", twips(60, 880, 1880, 400),
                            "ラベル用紙の大きさや列数、行数など設定します");
  // These two exclude each other: eventFilter clears the other box on the press, before the
  // pressed box changes its own state.
  Check住所無し->installEventFilter(this);
  Checkバーコード付->installEventFilter(this);
  // clicked is used rather than toggled, because the filter's setChecked on the partner box raises
  // no clicked signal. One press thus draws the preview once, with both boxes settled.
  for (QCheckBox* c : {Check住所無し, Checkバーコード付, Checkラベル縦書印字})
    connect(c, &QCheckBox::clicked, this, [this] { 障害表示(this, [this] { ディスプレー再表示(); }); });
  Frm葉書宛名OPT = 部品(P, "Frm葉書宛名OPT", new QWidget);
  Frm葉書宛名OPT->setGeometry(twips(50, 3400, 2000, 1500));
  Check自社名印刷 = 確認箱(Frm葉書宛名OPT, "Check自社名印刷", "自社名印刷", twips(60, 0, 1900, 260));
  Option年賀葉書 = 選択肢(Frm葉書宛名OPT, "Option年賀葉書", "年賀葉書", twips(160, 300, 1700, 260));
  Option普通葉書 = 選択肢(Frm葉書宛名OPT, "Option普通葉書", "普通葉書", twips(160, 580, 1700, 260));
  // toggled also answers changes made by the program. Code that sets these three controls and
  // draws by itself has to block their signals first, as モード押下 does.
  connect(Check自社名印刷, &QCheckBox::toggled, this, [this] { 障害表示(this, [this] { Check自社名印刷_Click(); }); });
  connect(Option年賀葉書, &QRadioButton::toggled, this, [this](bool on) {
    if (on) 障害表示(this, [this] { Option年賀葉書_Click(); });
  });
  connect(Option普通葉書, &QRadioButton::toggled, this, [this](bool on) {
    if (on) 障害表示(this, [this] { Option普通葉書_Click(); });
  });
  Frm文面印刷OPT = 部品(P, "Frm文面印刷OPT", new QWidget);
  Frm文面印刷OPT->setGeometry(twips(50, 3400, 2000, 1500));
  TXT文面名 = 部品(Frm文面印刷OPT, "TXT文面名", new QLineEdit);
  TXT文面名->setGeometry(twips(60, 0, 1880, 330));
  TXT文面名->setReadOnly(true);
  Combo用紙サイズ = 部品(Frm文面印刷OPT, "Combo用紙サイズ", new QComboBox);
  Combo用紙サイズ->setGeometry(twips(60, 400, 1880, 330));
  Combo用紙サイズ->addItems({"葉書", "A4", "B5", "A5"});
  Com文面選択 = ボタン(Frm文面印刷OPT, "Com文面選択", "文面変更", twips(60, 800, 1880, 400),
                      "文面を新規に作成したり、作成済みの文面で入替えたり出来ます");
  connect(Com文面選択, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { Com文面選択_Click(); }); });
  // activated comes from a choice by the user, not from setCurrentText. Methods that set the paper
  // size in code must therefore call the drawing themselves.
  connect(Combo用紙サイズ, &QComboBox::activated, this, [this] {
    障害表示(this, [this] {
      文面の連続印刷(QStringLiteral("画面"));
      Com表示頁印刷->setFocus();
    });
  });

  ラベル(P, nullptr, QStringLiteral("宛名書体"), twips(60, 4950, 1900, 240));
  Combo1 = 部品(P, "Combo1", new QComboBox);
  Combo1->setGeometry(twips(60, 5200, 1980, 330));
  Combo1->setToolTip(QStringLiteral("出力される 書体を 指定します ( 日本語書体 以外を 選択してはいけません )"));
  connect(Combo1, &QComboBox::activated, this, [this] { 障害表示(this, [this] { Combo1_Click(); }); });

  // Pages.
  Txt現在頁 = 部品(P, "Txt現在頁", new QLineEdit(QStringLiteral("1")));
  Txt現在頁->setGeometry(twips(60, 5650, 600, 330));
  Txt現在頁->setAlignment(Qt::AlignRight);
  入力モード設定(Txt現在頁, 入力モード::オフ);
  Lblスラッシュ = ラベル(P, "Lblスラッシュ", QStringLiteral("/"), twips(700, 5680, 150, 300));
  Lbl総頁数 = ラベル(P, "Lbl総頁数", QStringLiteral("1"), twips(860, 5680, 600, 300));
  Label頁 = ラベル(P, "Label頁", QStringLiteral("頁"), twips(1480, 5680, 300, 300));
  Comアップ = ボタン(P, "Comアップ", QStringLiteral("▲"), twips(60, 6030, 960, 360));
  Comダウン = ボタン(P, "Comダウン", QStringLiteral("▼"), twips(1060, 6030, 960, 360));
  Com表示頁印刷 = ボタン(P, "Com表示頁印刷", "表示中頁印刷", twips(60, 6450, 1960, 400), "表示されている頁を印刷します");
  Com全印刷 = ボタン(P, "Com全印刷", "全頁の印刷", twips(60, 6900, 1960, 400), "抽出されている全頁を印刷します");
  // Lies on the same spot as Com表示頁印刷. 各ボタン表示非表示 shows this one with the grid and the print button
  // with a preview, so the two must not be made visible together.
  COM対象者反転 = ボタン(P, "COM対象者反転", "対象者反転", twips(60, 6450, 1960, 400));
  ラベル(P, nullptr, QStringLiteral("総 数"), twips(60, 7380, 600, 280));
  Lbl対象者総数 = ラベル(P, "Lbl対象者総数", {}, twips(700, 7380, 1300, 280));
  Lbl対象者総数->setAlignment(Qt::AlignRight);
  Comキャンセル2 = ボタン(P, "Comキャンセル2", "閉じる", twips(60, 7750, 1960, 420));

  Frm自社名フォント = 部品(this, "Frm自社名フォント", new QGroupBox(QStringLiteral("自社名フォント")));
  Frm自社名フォント->resize(twips(0, 0, 2600, 1000).size());
  Combo2 = 部品(Frm自社名フォント, "Combo2", new QComboBox);
  Combo2->setGeometry(twips(100, 260, 2400, 330));
  Lbl自社名フォント = ラベル(Frm自社名フォント, "Lbl自社名フォント", {}, twips(100, 620, 2400, 330));
  connect(Combo2, &QComboBox::activated, this, [this] { 障害表示(this, [this] { Combo2_Click(); }); });
  Frm自社名フォント->hide();

  // Reading progress; its stop button lies outside the panel.
  Frameカウント表示 = 部品(this, "Frameカウント表示", new QGroupBox(QStringLiteral("データ読込み中")));
  // 印刷対象者コード読込み disables Frm操作枠 while it works, and a disabled parent disables its children.
  // Inside that panel the stop button would be dead just when it is needed.
  Frameカウント表示->setGeometry(twips(2500, 3000, 4200, 1500));
  ラベル(Frameカウント表示, nullptr, QStringLiteral("データの読込み中です"), twips(150, 280, 3000, 260));
  ProgressBar1 = 部品(Frameカウント表示, "ProgressBar1", new QProgressBar);
  ProgressBar1->setGeometry(twips(150, 580, 3900, 260));
  Lblカウント表示 = ラベル(Frameカウント表示, "Lblカウント表示", {}, twips(150, 900, 900, 260));
  ラベル(Frameカウント表示, nullptr, QStringLiteral(" /"), twips(1050, 900, 250, 260));
  LblカウントMAX = ラベル(Frameカウント表示, "LblカウントMAX", {}, twips(1300, 900, 900, 260));
  Com読込中止 = ボタン(Frameカウント表示, "Com読込中止", "読込み中止", twips(2700, 900, 1300, 400));
  Com読込中止->installEventFilter(this);
  Frameカウント表示->hide();
  Txtカウンター = 部品(this, "Txtカウンター", new QLineEdit);
  Txtカウンター->setGeometry(twips(4000, 3000, 1200, 360));
  Txtカウンター->setReadOnly(true);
  Txtカウンター->hide();

  // Binds a button to a member function by pointer and runs it inside 障害表示, like the other
  // handlers, so that a handler's exception does not travel into Qt's event loop unhandled by this
  // screen.
  const auto 押下 = [this](QPushButton* b, void (DmPrintScreen::*f)()) {
    connect(b, &QPushButton::clicked, this, [this, f] { 障害表示(this, [this, f] { (this->*f)(); }); });
  };
  押下(Com表示頁印刷, &DmPrintScreen::Com表示頁印刷_Click);
  押下(Com全印刷, &DmPrintScreen::Com全印刷_Click);
  押下(Comキャンセル2, &DmPrintScreen::Comキャンセル2_Click);
  押下(COMラベル用紙設定, &DmPrintScreen::COMラベル用紙設定_Click);
  押下(Comアップ, &DmPrintScreen::Comアップ_Click);
  押下(Comダウン, &DmPrintScreen::Comダウン_Click);
  connect(Comb抽出済1, &QComboBox::activated, this, [this] { 障害表示(this, [this] { Comb抽出済1_Click(); }); });
  connect(Txt現在頁, &QLineEdit::returnPressed, this, [this] { 障害表示(this, [this] { Txt現在頁_Enter(); }); });
  // textChanged fires for setText too, so the arrow buttons follow a page set by the program as
  // well as one typed by the user.
  connect(Txt現在頁, &QLineEdit::textChanged, this, [this] { 頁釦点検(); });
  押下(COM対象者反転, &DmPrintScreen::COM対象者反転_Click);
  connect(MSHFlexGrid1, &FlexGrid::clicked, this, [this] { 障害表示(this, [this] { MSHFlexGrid1_Click(); }); });

  // The screen sees the page keys before the control that has the focus.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);

  // Each preview is a pair: an output that holds the page image and a canvas that draws on it. The
  // sizes are in twips and are starting values; the postcard, letter and ledger previews resize
  // their outputs before they draw.
  画面先_ = std::make_shared<printing::プレビュー出力先>(QSizeF(頁幅, 頁高さ), 15);
  画面_ = std::make_unique<printing::キャンバス>(画面先_);
  葉書先_ = std::make_shared<printing::プレビュー出力先>(QSizeF(5670, 8392), 15);
  葉書画面_ = std::make_unique<printing::キャンバス>(葉書先_);
  文面先_ = std::make_shared<printing::プレビュー出力先>(QSizeF(11907, 16840), 15);
  文面画面_ = std::make_unique<printing::キャンバス>(文面先_);
}

DmPrintScreen::~DmPrintScreen() {
  // The children outlive this part of the object while they go.
  for (QWidget* w : findChildren<QWidget*>()) w->removeEventFilter(this);
}

// ---- opening ----------------------------------------------------------------

void DmPrintScreen::DM印刷入口(const QString& リスト名) {
  // State 2 means a list was handed over but not yet read. It and the list name have to be set
  // before Load, which for state 0 would choose the first list of the box instead. The rows are
  // read later, when the window's activation reaches 活性化.
  呼出し状態 = 2;
  表示中リスト名 = リスト名;
  if (!読込済み_) Load();
  Lbl表示用ファイル名->setText(リスト名);
  Comb抽出済1->setCurrentText(リスト名);
  MSHFlexGrid1->show();
  プレビュー表示(nullptr);
  各ボタン表示非表示();
  if (isMinimized()) showNormal();
}

// The first show loads the screen unless DM印刷入口 has done so. The zero timer puts the reading off
// until the event loop runs again, when this show event has finished; event may get to 活性化 first,
// and the state then makes the second call return.
void DmPrintScreen::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!読込済み_) 障害表示(this, [this] { Load(); });
  QTimer::singleShot(0, this, [this] { 障害表示(this, [this] { 活性化(); }); });
}

bool DmPrintScreen::event(QEvent* e) {
  const bool r = QWidget::event(e);
  // A closed screen awaiting its deletion may still be told of an
  // activation; it reads nothing more.
  if (e->type() == QEvent::WindowActivate && 読込済み_ && isVisible()) 障害表示(this, [this] { 活性化(); });
  return r;
}

// Prepares the screen once in its life. The flag is set before any work, so an event that arrives
// while other windows are being closed here cannot start a second load.
void DmPrintScreen::Load() {
  読込済み_ = true;
  抽出済みリスト設定(Comb抽出済1);
  // State 0 is an opening without a given list: the list box is filled again after 全顧客確保, the
  // viewer and extraction screens are closed, and the first list is taken. With an empty box the
  // index is -1 and the list name is empty.
  if (呼出し状態 == 0) {
    if (FUNテーブル有無点検(QStringLiteral("全顧客")) == 1) {
      全顧客確保();
      抽出済みリスト設定(Comb抽出済1);
    }
    for (const QString& n : {閲覧画面, QStringLiteral("顧客_抽出")})
      if (QWidget* w = screen_registry::表示中(n)) w->close();
    Comb抽出済1->setCurrentIndex(Comb抽出済1->count() > 0 ? 0 : -1);
    表示中リスト名 = Comb抽出済1->currentText();
    Lbl表示用ファイル名->setText(表示中リスト名);
  } else {
    Comb抽出済1->setCurrentText(表示中リスト名);
    Lbl表示用ファイル名->setText(表示中リスト名);
  }
  印刷項目選択可否設定(表示中リスト名);
  {
    const QSignalBlocker b(Option訪問順);
    Option訪問順->setChecked(true);
  }
  // No mode is left chosen, so the screen opens on the grid and draws no preview until a button is
  // pressed.
  for (QRadioButton* b : {Optラベル, Opt葉書, Opt文面印刷}) 解除(b);
  Lbl総頁数->setText(QStringLiteral("1"));
  Txt現在頁->setText(QStringLiteral("1"));
  フォーム位置復元(this, 11900, 8600);
  書体コンボボックス設定();
  Picture1->resize(screen::twipsToPixelsX(頁幅), screen::twipsToPixelsY(頁高さ));
  葉書値行用意(printing::Printer());
  宛名ラベル番号 = FUN設定値読込み(QStringLiteral("宛名ラベル規定値"));
  // The steps are twips like the ranges, so one step of 100 moves the sheet by 100 twips.
  VScroll1->setSingleStep(100);
  VScroll1->setPageStep(200);
  HScroll2->setSingleStep(100);
  HScroll2->setPageStep(200);
  画面レイアウト();
  各ボタン表示非表示();
}

// Reads the list once per opening. State 0 (opened plainly) or 2 (opened with a list) becomes 1
// before the read, so activations caused by its message boxes or by returning from another window
// do not read again. closeEvent puts the state back to 0, and the next show reads afresh.
void DmPrintScreen::活性化() {
  if (読込中_ || (呼出し状態 != 0 && 呼出し状態 != 2)) return;
  MSHFlexGrid1->show();
  呼出し状態 = 1;
  印刷対象者コード読込み(表示中リスト名);
  // The stop button or a close during the read leaves 終了予約 at 1. It is cleared before closing so
  // that it cannot end the next read, and 閉じる queues the close, which lets this call return first.
  if (終了予約 == 1) {
    終了予約 = 0;
    閉じる();
  }
}

// Decides which modes and orders the list allows. For a 顧客家族 list in the DM view, letters and the
// name list are offered, while ledger cards and the amount order are not; in the address view
// letters go off and ledger cards come on. It reads the Optリスト buttons, so they must be set first.
void DmPrintScreen::印刷項目選択可否設定(const QString& リスト名) {
  const QString 区分 = FUN抽出区分取得(リスト名);
  const bool 宛名 = 宛名専用();
  const bool 家族 = 区分 == QStringLiteral("顧客家族");
  Opt文面印刷->setEnabled(!宛名);
  OPT氏名のみ->setEnabled(宛名 || 家族);
  Opt顧客台帳->setEnabled(宛名);
  Option購入額順->setEnabled(!宛名 && !家族 && 区分 != QStringLiteral("顧客基本"));
}

int16_t DmPrintScreen::FUN日本語フォントチェック(const QString& 書体) { return 請求書デザイン::FUN日本語フォントチェック(書体); }

// Takes the first face in Combo1 whose name has both a half-width capital P and 行書, else a fixed
// face. Combo1 must be filled before the call, or the fixed face is the answer.
QString DmPrintScreen::FUNフォント設定() const {
  for (int i = 0; i < Combo1->count(); ++i) {
    const QString f = Combo1->itemText(i);
    if (f.contains(u'P', Qt::CaseSensitive) && f.contains(QStringLiteral("行書"))) return f;
  }
  return QStringLiteral("MS P明朝");
}

void DmPrintScreen::書体コンボボックス設定() {
  宛名書体 = QStringLiteral(" ");
  // The Windows faces the layouts name are drawn in substitutes; they lead the list.
  QStringList 書体{"ＭＳ 明朝", "ＭＳ Ｐ明朝", "ＭＳ ゴシック", "ＭＳ Ｐゴシック"};
  // Names that start with @ are the Windows variants for vertical writing and are left out, as are
  // faces already among the four leading ones.
  for (const QString& f : QFontDatabase::families())
    if (!f.startsWith(u'@') && FUN日本語フォントチェック(f) == 1 && !書体.contains(f)) 書体 << f;
  Combo1->clear();
  Combo2->clear();
  Combo1->addItems(書体);
  Combo2->addItems(書体);
  // The boxes have to be editable before setEditText, which does nothing on a plain box. It also
  // lets them show a face that is not among their items, such as the fixed one from FUNフォント設定.
  Combo1->setEditable(true);
  Combo2->setEditable(true);
  宛名書体 = FUNフォント設定();
  Combo1->setEditText(宛名書体);
  // The shop block prints in the face kept from an earlier opening: the box
  // shows that one.
  Combo2->setEditText(自社名書体.trimmed().isEmpty() ? 宛名書体 : 自社名書体);
}

// A layout without a row, or with NULL as its size, counts as A4.
QString DmPrintScreen::FUN用紙サイズ(const QString& 文面名) {
  db::Query q(共通接続, "SELECT 用紙サイズ FROM DM用紙向きデータ WHERE F_NAME = ? LIMIT 1", {文面名});
  if (q.next() && !q.isNull(0)) return q.text(0);
  return QStringLiteral("A4");
}

// ---- targets, grid and pages ------------------------------------------------

bool DmPrintScreen::宛名専用() const { return Optリスト[1]->isChecked(); }

DM並び DmPrintScreen::並び() const {
  if (Option訪問順->isChecked()) return DM並び::訪問順;
  if (Optionアイウエオ順->isChecked()) return DM並び::アイウエオ順;
  if (Option購入額順->isChecked()) return DM並び::購入額順;
  return DM並び::無し;
}

// Reads the targets anew at each call, even when a cached list exists. The drawing methods call it
// first so that they work from the marks and the order as they now stand.
int32_t DmPrintScreen::FUN対象者算出(const QString& リスト名) {
  対象を読む(リスト名);
  return 対象数_;
}

// Fills the cache from a const method, for the sake of 対象(). The flag goes down before the read
// and up after it: if the read throws, the next 対象() tries again instead of taking the emptied
// list for a real one.
void DmPrintScreen::対象を読む(const QString& リスト名) const {
  対象_.clear();
  対象済み_ = false;
  対象_ = 印刷対象者算出(リスト名, 宛名専用(), 並び());
  対象済み_ = true;
  対象数_ = int32_t(対象_.size());
}

// Gets the number without building the list, and drops the cached list as well, since a recount
// usually follows a change of marks. The next 対象() then reads the current targets.
int32_t DmPrintScreen::対象者を数える() {
  対象_.clear();
  対象済み_ = false;
  対象数_ = 印刷対象者数(表示中リスト名, 宛名専用());
  return 対象数_;
}

// Gives a reference into the cache, read on first use. Do not hold it across FUN対象者算出, 最終頁表示
// without a count, or a reordering: they clear the vector it points to.
const std::vector<印刷対象者>& DmPrintScreen::対象() const {
  if (!対象済み_) 対象を読む(表示中リスト名);
  return 対象_;
}

// Fills the grid in one of two ways. If DM格子文作成 can express the view as one SQL statement, the
// grid takes the rows straight from the query; otherwise DM格子読込み supplies finished texts, which
// are copied cell by cell. Numbering and colours follow in either case.
void DmPrintScreen::印刷対象者コード読込み(const QString& リスト名) {
  Frm操作枠->setEnabled(false);
  // While this is set, 活性化 and 並び_Click return at once and closeEvent only books the close. The
  // return to 訪問順 further down relies on it: that raises toggled, which would otherwise start a
  // read inside this one.
  読込中_ = true;
  // isHidden tells whether the grid itself was hidden, even when the whole window is not on
  // screen. It lets a reload behind a preview leave the grid hidden.
  const bool 見えていた = !MSHFlexGrid1->isHidden();
  MSHFlexGrid1->hide();
  const QString 区分 = FUN抽出区分取得(リスト名);
  const bool 家族 = 区分 == QStringLiteral("顧客家族");
  Optリスト[0]->setText(家族 ? QStringLiteral("家族名のリスト") : QStringLiteral("ＤＭ用リスト"));
  Optリスト[1]->setText(家族 ? QStringLiteral("本人名のリスト") : QStringLiteral("宛名専用リスト"));
  DM読込み 読込み;
  // Forgotten up front and set again only after a read that gave rows, so 行の並べ替え cannot work on a
  // grid that is empty or failed to load.
  格子の元_ = {};
  if (DM読込み選択(宛名専用(), 区分, 読込み)) {
    int16_t 不具合 = 0;
    DM格子 g;
    bool 読めた = true;
    // The grid reads the rows itself where their cells show the values as
    // read: each cell becomes text only when it is shown.
    int 直接の行数 = -1;
    // Taken before the rows are read. If someone writes during the read, the stored text is
    // already out of date and the next change of order reads the list again.
    const QString 版 = 帳簿の版();
    DM格子文 文;
    try {
      if (DM格子文作成(読込み, リスト名, 並び(), 文)) {
        g = 文.形;
        db::Query q(共通接続, 文.SQL, 文.値);
        const auto 鍵 = [&文](const db::Query& r) { return 文.並び鍵(r); };
        直接の行数 = MSHFlexGrid1->fill(q, g.見出し, true,
                                      文.鍵.empty() ? std::function<QByteArray(const db::Query&)>() : 鍵, 文.列数);
      } else {
        g = DM格子読込み(読込み, リスト名, 並び(), 不具合);
      }
    } catch (const db::DbError&) {
      // the address view of an unreadable list stays empty; a list view's
      // loader that cannot run says so
      直接の行数 = -1;
      if (読込み == DM読込み::宛名印刷用) {
        読めた = false;
        g = {};
      } else {
        不具合 = 1;
        if (g.見出し.isEmpty()) g = 文.形;
      }
    }
    // The amount order is offered only by the lists that carry an amount.
    if (!g.購入額順可 && Option購入額順->isChecked()) Option訪問順->setChecked(true);
    Option購入額順->setEnabled(g.購入額順可);
    if (直接の行数 < 0) {
      // Starts from a heading and one blank row. The blank row stays when the list is empty or
      // unreadable, and MSHFlexGrid1_Click ignores presses on it because it has no customer.
      MSHFlexGrid1->setRows(2);
      MSHFlexGrid1->setCols(int(g.見出し.size()) + 1);
      for (int c = 0; c < MSHFlexGrid1->Cols(); ++c) {
        MSHFlexGrid1->setTextMatrix(0, c, c == 0 ? QString() : g.見出し.value(c - 1));
        MSHFlexGrid1->setTextMatrix(1, c, QString());
      }
    } else {
      MSHFlexGrid1->setTextMatrix(0, 0, QString());
    }
    // Bounded by both counts, since the list of widths may be longer or shorter than the columns
    // the grid received.
    for (size_t c = 0; c < g.幅.size() && int(c) < MSHFlexGrid1->Cols(); ++c) MSHFlexGrid1->setColWidth(int(c), g.幅[c]);
    if (不具合 == 1) {
      MsgBox("[ " + リスト名 + " ]の ファイルには\r\r不具合が有ります", vbOKOnly);
      Opt文面印刷->setEnabled(false);
    } else if (読めた && (直接の行数 < 0 ? g.行.empty() : 直接の行数 == 0)) {
      MsgBox("抽出済みファイル [ " + リスト名 + " ] には データーが有りません", vbOKOnly | vbExclamation);
    } else if (読めた) {
      MSHFlexGrid1->setRedraw(false);
      if (直接の行数 < 0) {
        MSHFlexGrid1->setRows(int(g.行.size()) + 1);
        for (size_t r = 0; r < g.行.size(); ++r)
          for (int c = 0; c < g.行[r].size(); ++c) MSHFlexGrid1->setTextMatrix(int(r) + 1, c + 1, g.行[r][c]);
      }
      for (const auto& [c, a] : g.揃え)
        MSHFlexGrid1->setColAlignment(c, a == 8 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
      MSHFlexGrid1->setRedraw(true);
      格子の元_ = {true, リスト名, 読込み, g.購入額順可, 版};
      最終頁表示();
    }
  }
  グリッドへ番号セットと顧客IDへ色設定();
  if (見えていた) MSHFlexGrid1->show();
  Frm操作枠->setEnabled(true);
  読込中_ = false;
  画面レイアウト();
}

// Writes the row numbers into column 0 and colours column 3 by the mark in column 2, with progress
// and a stop button. Answering yes to the stop leaves 終了予約 at 1 for the caller, which closes the
// screen; answering no clears it and the count goes on from the same row.
void DmPrintScreen::グリッドへ番号セットと顧客IDへ色設定() {
  const int 行数 = MSHFlexGrid1->Rows();
  Frameカウント表示->raise();
  Frameカウント表示->show();
  ProgressBar1->setMaximum(std::max(0, 行数 - 1));
  ProgressBar1->setValue(0);
  LblカウントMAX->setText(QString::number(行数 - 1));
  // The count and the window's events a few times a second: a repaint per
  // row is most of a long list's time.
  QElapsedTimer 表示から;
  // the grid's cells are told to its view once, after the loop
  const bool 描画 = MSHFlexGrid1->Redraw();
  MSHFlexGrid1->setRedraw(false);
  // Only the stop button takes a click while the rows are numbered.
  const 中止待ち 待ち(Com読込中止);
  for (int i = 1; i < 行数; ++i) {
    if (終了予約 == 1) {
      if (MsgBox("中止しますと このフォームは 閉じられます。\r\r中止しますか?", vbYesNo) == vbYes) break;
      終了予約 = 0;
    }
    // True for the first row, then every 200 ms, and for the last row so that the bar ends full. A
    // press on the stop button is taken in here, so the check above sees it on the next row.
    if (!表示から.isValid() || 表示から.elapsed() >= 200 || i == 行数 - 1) {
      ProgressBar1->setValue(i);
      Lblカウント表示->setText(QString::number(i));
      中止待ち::処理();
      表示から.start();
    }
    MSHFlexGrid1->setTextMatrix(i, 0, QString::number(i));
    // Column 3 exists only when there are more than three columns. Unmarked cells are painted
    // white explicitly, because a cell may still have the colour of an earlier read.
    if (MSHFlexGrid1->Cols() > 3)
      MSHFlexGrid1->setCellBackColor(i, 3, MSHFlexGrid1->TextMatrix(i, 2) == QStringLiteral("1") ? 0xFFFFC0 : 0xFFFFFF);
  }
  MSHFlexGrid1->setRedraw(描画);
  Frameカウント表示->hide();
}

// Works out the total of pages for the chosen mode and pulls the current page back into it. A
// caller that knows the number of targets passes it in and saves the count; passing none also
// drops the cached targets.
void DmPrintScreen::最終頁表示(std::optional<int32_t> 件数) {
  const int32_t n = 件数 ? *件数 : 対象者を数える();
  Lbl対象者総数->setText(vb::Format(double(n), QStringLiteral("#,#0 ")));
  QString 総 = Lbl総頁数->text();
  // An empty list still counts as one page, and with no mode chosen the old total stays.
  if (n == 0) 総 = QStringLiteral("1");
  else if (Optラベル->isChecked()) {
    // Reads the label sheet again by its number, which the label drawing then relies on. A sheet
    // of 6 rows and 2 columns holds 12 labels a page; the product is formed in 64 bits so that
    // large stored values cannot overflow it.
    用紙 = 宛名ラベル設定データー読込み(宛名ラベル番号);
    総 = ラベル枚数正常(用紙) ? QString::number(DM総頁数(n, int64_t(用紙.段数) * 用紙.列数)) : QStringLiteral("1");
  } else if (OPT氏名のみ->isChecked()) 総 = QString::number(DM総頁数(n, 100));
  else if (Opt葉書->isChecked() || Opt文面印刷->isChecked() || Opt顧客台帳->isChecked())
    総 = QString::number(std::max<int32_t>(1, n));
  Lbl総頁数->setText(総);
  // When the total falls from 8 to 5 while page 7 is shown, the box goes to 5. A page within the
  // total is left alone.
  const int 現在 = int(sql_functions::Val(Txt現在頁->text()));
  if (現在 > 総.toInt()) Txt現在頁->setText(総);
  頁釦点検();
}

// Takes over the chosen list, then reuses the press on the current Optリスト button, which reads the
// list and returns to the grid. Setting the box in code raises no activated signal, so the rename
// calls this method directly.
void DmPrintScreen::Comb抽出済1_Click() {
  表示中リスト名 = Comb抽出済1->currentText();
  Lbl表示用ファイル名->setText(表示中リスト名);
  TXT文面名->setText(dm_letter::FUN最新の文面ファイル抽出(表示中リスト名));
  Optリスト_MouseDown(Optリスト[0]->isChecked() ? 0 : 1);
}

void DmPrintScreen::Optリスト_MouseDown(int 番号) {
  Optリスト[size_t(番号)]->setChecked(true);
  // The address view does not offer the amount order. The signal is blocked because the list is
  // read a few lines below anyway.
  if (番号 == 1 && Option購入額順->isChecked()) {
    const QSignalBlocker b(Option訪問順);
    Option訪問順->setChecked(true);
  }
  印刷項目選択可否設定(表示中リスト名);
  プレビュー表示(nullptr);
  MSHFlexGrid1->show();
  印刷対象者コード読込み(表示中リスト名);
  if (終了予約 == 1) {
    終了予約 = 0;
    閉じる();
    return;
  }
  最終頁表示();
  各ボタン表示非表示();
}

// An order change on the rows as read, the book unchanged since: the rows
// move by their first column (the list's row, or the customer) into the
// order a fresh read gives, which costs far less than reading them again.
// False where that cannot be sure of the same grid.
bool DmPrintScreen::行の並べ替え() {
  // Up to the point where the panel is disabled nothing on the screen changes, so each return of
  // false leaves the grid ready for a full read.
  const 格子の元 元 = 格子の元_;
  if (!元.有効 || 元.リスト名 != 表示中リスト名 || 帳簿の版() != 元.版) return false;
  if (並び() == DM並び::購入額順 && !元.購入額順可) return false;
  DM読込み 読込み;
  if (!DM読込み選択(宛名専用(), FUN抽出区分取得(表示中リスト名), 読込み) || 読込み != 元.読込み) return false;
  int16_t 不具合 = 0;
  std::vector<QString> 順;
  try {
    順 = DM格子の行順(読込み, 表示中リスト名, 並び(), 不具合);
  } catch (const db::DbError&) {
    return false;
  }
  const int n = MSHFlexGrid1->Rows() - 1;
  if (不具合 != 0 || int(順.size()) != n || MSHFlexGrid1->Cols() < 2) return false;
  QHash<QString, int> 位置;
  位置.reserve(n);
  // Maps the key in column 1 to its present row. Equal keys fall together in the hash and make it
  // smaller than n, which the next check catches.
  for (int r = 0; r < n; ++r) 位置.insert(MSHFlexGrid1->TextMatrix(r + 1, 1), r);
  if (位置.size() != n) return false;  // a row that cannot be told from another
  std::vector<int> 新順(static_cast<size_t>(n));
  std::vector<char> 済(static_cast<size_t>(n), 0);
  // Builds the new order as old row numbers and checks that it uses each row exactly once. With
  // keys 5, 7, 9 in the grid and the order 9, 5, 7, the result is 2, 0, 1. A key that is unknown
  // or comes twice gives up the shortcut.
  for (int i = 0; i < n; ++i) {
    const auto it = 位置.constFind(順[size_t(i)]);
    if (it == 位置.cend() || 済[size_t(*it)]) return false;
    済[size_t(*it)] = 1;
    新順[size_t(i)] = *it;
  }
  Frm操作枠->setEnabled(false);
  読込中_ = true;
  // the same targets in another order: read when asked
  const int32_t 件数 = 対象数_;
  対象_.clear();
  対象済み_ = false;
  const bool 描画 = MSHFlexGrid1->Redraw();
  MSHFlexGrid1->setRedraw(false);
  MSHFlexGrid1->reorderRows(新順);
  // the colours went with their rows; the row numbers stay in place
  for (int i = 1; i <= n; ++i) MSHFlexGrid1->setTextMatrix(i, 0, QString::number(i));
  MSHFlexGrid1->setRedraw(描画);
  // The number of targets does not depend on their order, so the known count is passed and no
  // query is run for it.
  最終頁表示(件数);
  Frm操作枠->setEnabled(true);
  読込中_ = false;
  画面レイアウト();
  return true;
}

// Tries to move the rows already in the grid and reads the list again only when that is refused.
// It does nothing before Load or during a read, when the order buttons are set by the program.
void DmPrintScreen::並び_Click() {
  if (!読込済み_ || 読込中_) return;
  if (!行の並べ替え()) 印刷対象者コード読込み(表示中リスト名);
  if (終了予約 == 1) {
    終了予約 = 0;
    閉じる();
    return;
  }
  ディスプレー再表示();
}

// ---- modes and previews -----------------------------------------------------

QRadioButton* DmPrintScreen::選択モード() const {
  for (QRadioButton* b : {Optラベル, Opt葉書, OPT氏名のみ, Opt顧客台帳, Opt文面印刷})
    if (b->isChecked()) return b;
  return nullptr;
}

// Shows one of the three previews and hides the others; with null all are hidden and the grid can
// take the place. The horizontal bar goes with Picture2 alone.
void DmPrintScreen::プレビュー表示(QWidget* 見せる) {
  for (QWidget* w : {Picture2, Picture葉書, Picture文面外側}) w->setVisible(w == 見せる);
  if (見せる != Picture2) HScroll2->hide();
}

// Switches to a mode and draws it. In each branch the preview is shown before 各ボタン表示非表示, which
// looks at what is shown, and 最終頁表示 comes before the drawing, which reads the page number it may
// have corrected. ディスプレー再表示 uses the same path to refresh a mode already chosen.
void DmPrintScreen::モード押下(QRadioButton* 釦) {
  for (QRadioButton* b : {Optラベル, Opt葉書, OPT氏名のみ, Opt顧客台帳, Opt文面印刷}) b->setChecked(b == 釦);
  if (釦 == Optラベル) {
    用紙 = 宛名ラベル設定データー読込み(宛名ラベル番号);
    ラベル用紙点検();
    プレビュー表示(Picture2);
    Picture1->setGeometry(screen::twipsToPixelsX(400), Picture1->y(), screen::twipsToPixelsX(8320),
                          screen::twipsToPixelsY(頁高さ));
    各ボタン表示非表示();
    最終頁表示();
    宛名ラベル連続印刷(false);
  } else if (釦 == OPT氏名のみ) {
    プレビュー表示(Picture2);
    Picture1->setGeometry(0, Picture1->y(), screen::twipsToPixelsX(8520), screen::twipsToPixelsY(頁高さ));
    画面レイアウト();
    各ボタン表示非表示();
    最終頁表示();
    氏名のみ一覧印刷(false);
  } else if (釦 == Opt葉書) {
    プレビュー表示(Picture葉書);
    // The postcard keeps a height to width ratio of 1.48: with 888 pixels of height it becomes 600
    // wide.
    const int 高 = height() - screen::twipsToPixelsY(1200);
    Picture葉書->setGeometry(Lbl表示用ファイル名->mapTo(this, QPoint(0, 0)).x(), Picture2->y(), int(高 / 1.48), 高);
    // Must follow setGeometry, because the factor is worked out from the size of Picture葉書. The
    // caption below is scaled by it, with a lower limit of 1 point since Qt rejects a size of
    // zero.
    葉書縮小率 = FUN縮小率_葉書();
    const double s = 葉書縮小率;
    QFont f5 = Label5->font();
    f5.setPointSizeF(std::max(1.0, 12 * s));
    Label5->setFont(f5);
    Label5->setGeometry((Picture葉書->width() - screen::twipsToPixelsX(2190 * s)) / 2, screen::twipsToPixelsY(60 * s),
                        screen::twipsToPixelsX(2190 * s), screen::twipsToPixelsY(255 * s));
    const 葉書自社データ 自社 = 葉書用自社データー読込み();
    if (自社名書体.trimmed().isEmpty()) 自社名書体 = 宛名書体;
    Lbl自社名フォント->setText(自社.社名.trimmed());
    Lbl自社名フォント->setFont(QFont(自社名書体));
    画面レイアウト();
    const bool 前 = Check自社名印刷->isChecked();
    {
      // The settings set the boxes; their handlers then draw once below.
      const QSignalBlocker b1(Check自社名印刷), b2(Option年賀葉書), b3(Option普通葉書);
      Check自社名印刷->setChecked(FUN設定値読込み(QStringLiteral("DM印刷葉書自社名有無")).trimmed() == QStringLiteral("1"));
      const bool 年賀 = FUN設定値読込み(QStringLiteral("DM印刷葉書年賀普通区分")).trimmed() == QStringLiteral("年賀");
      (年賀 ? Option年賀葉書 : Option普通葉書)->setChecked(true);
      Label5->setText(年賀 ? QStringLiteral("年　賀　は　が　き") : QStringLiteral("郵　便　は　が　き"));
    }
    各ボタン表示非表示();
    最終頁表示();
    // The box's handler runs only when the setting changed it; it draws.
    if (Check自社名印刷->isChecked() != 前) {
      Check自社名印刷_Click();
    } else {
      const bool on = Check自社名印刷->isChecked() && Check自社名印刷->isEnabled();
      Option年賀葉書->setEnabled(on);
      Option普通葉書->setEnabled(on);
      Frm自社名フォント->setVisible(on);
      葉書連続印刷(QStringLiteral("画面"));
    }
  } else if (釦 == Opt顧客台帳) {
    プレビュー表示(Picture2);
    HScroll2->raise();
    各ボタン表示非表示();
    最終頁表示();
    台帳連続出力(QStringLiteral("画面"));
  } else if (釦 == Opt文面印刷) {
    // Hidden earlier than in the other modes: 各ボタン表示非表示 hides the letter panel for as long as the
    // grid is not hidden.
    MSHFlexGrid1->hide();
    プレビュー表示(Picture文面外側);
    Picture文面外側->move(Lbl表示用ファイル名->mapTo(this, QPoint(0, 0)).x(), Picture2->y());
    各ボタン表示非表示();
    最終頁表示();
    // The layout name and its paper come before the drawing, which reads both from the controls.
    // Setting the size in code does not draw by itself.
    TXT文面名->setText(dm_letter::FUN最新の文面ファイル抽出(表示中リスト名));
    Combo用紙サイズ->setCurrentText(FUN用紙サイズ(TXT文面名->text()));
    文面の連続印刷(QStringLiteral("画面"));
  }
  // A hidden grid is what ディスプレー再表示 takes as the sign that a preview is on screen.
  MSHFlexGrid1->hide();
}

// Refreshes the preview by pressing the chosen mode again. With the grid showing it does nothing,
// so callers may use it after any change of order or face.
void DmPrintScreen::ディスプレー再表示() {
  if (!MSHFlexGrid1->isHidden()) return;
  for (QRadioButton* b : {Optラベル, Opt葉書, Opt文面印刷, OPT氏名のみ, Opt顧客台帳})
    if (b->isChecked()) return モード押下(b);
}

// Derives the visible panels from the preview on screen and the chosen mode. Both must be set
// before the call, and the order inside counts: the later blocks correct what the earlier ones
// showed.
void DmPrintScreen::各ボタン表示非表示() {
  // Uses isHidden rather than isVisible, so that the answer holds while the window itself is not
  // shown yet or the call comes from Load.
  const bool 見本 = !Picture2->isHidden() || !Picture葉書->isHidden() || !Picture文面外側->isHidden();
  const std::initializer_list<QWidget*> 頁部品{Lbl総頁数, Lblスラッシュ, Txt現在頁, Comアップ, Comダウン,
                                                Com表示頁印刷, Com全印刷, Label頁};
  if (見本) {
    COM対象者反転->hide();
    for (QWidget* w : 頁部品) w->show();
    VScroll1->show();
    // The label panel shares its place with the letter panel: one at a time.
    FrmラベルOPT->setVisible(Optラベル->isChecked());
    if (Optラベル->isChecked()) Frm文面印刷OPT->hide();
    // The postcard and the letter share this branch, which shows the postcard panels. For the
    // letter mode the block after it swaps them for the letter panel.
    if (!Picture葉書->isHidden() || !Picture文面外側->isHidden()) {
      Frm葉書宛名OPT->show();
      Frm自社名フォント->show();
      VScroll1->hide();
      Frm文面印刷OPT->hide();
    } else {
      Frm葉書宛名OPT->hide();
      Frm自社名フォント->hide();
    }
  } else {
    COM対象者反転->show();
    for (QWidget* w : {Frm葉書宛名OPT, FrmラベルOPT, Frm文面印刷OPT, Frm自社名フォント}) w->hide();
    for (QWidget* w : 頁部品) w->hide();
    VScroll1->hide();
  }
  if (Opt文面印刷->isChecked()) {
    Frm葉書宛名OPT->hide();
    Frm文面印刷OPT->show();
    Frm自社名フォント->hide();
  }
  HScroll2->setVisible(Opt顧客台帳->isChecked() && 見本);
  if (!MSHFlexGrid1->isHidden()) Frm文面印刷OPT->hide();
  if (Frm自社名フォント->isVisible()) Frm自社名フォント->raise();
}

bool DmPrintScreen::ラベル用紙点検() {
  if (ラベル枚数正常(用紙)) return true;
  MsgBox("ラベル用紙の設定 [ " + 宛名ラベル番号.trimmed() +
             " ] は 壊れています\r\r列数か 段数が 正しくありません\r\r[ ラベル用紙設定 ]で 設定し直して下さい",
         vbOKOnly | vbExclamation);
  return false;
}

ラベル書式 DmPrintScreen::書式(bool 印刷) const {
  ラベル書式 f;
  f.宛名書体 = 宛名書体;
  f.縦書 = Checkラベル縦書印字->isChecked();
  f.印刷 = 印刷;
  return f;
}

// Draws labels to the printer or, with false, to the preview through the same global function;
// only the canvas differs. It uses 用紙 as it stands, so a new label number must go through 最終頁表示 or
// a fresh read first. An empty or zero page counts as 1.
void DmPrintScreen::宛名ラベル連続印刷(bool 印刷) {
  FUN対象者算出(表示中リスト名);
  const auto 種類 = ラベル種類選択(Checkバーコード付->isChecked(), Check住所無し->isChecked(), Checkラベル縦書印字->isChecked());
  const int 頁 = std::max(1, int(sql_functions::Val(Txt現在頁->text())));
  if (!印刷) 見本標準寸法();
  printing::キャンバス& c = 印刷 ? printing::Printer() : *画面_;
  ::宛名ラベル連続印刷(c, 対象(), 用紙, 種類, 書式(印刷), 頁, 印刷範囲 == QStringLiteral("全部"));
  if (!印刷) プレビュー反映();
}

void DmPrintScreen::氏名のみ一覧印刷(bool 印刷) {
  FUN対象者算出(表示中リスト名);
  const int 頁 = std::max(1, int(sql_functions::Val(Txt現在頁->text())));
  if (!印刷) {
    見本標準寸法();
    // The preview's origin lies 200 twips in, as the printer's lies 1000.
    画面_->ScaleLeft = -200;
  }
  printing::キャンバス& c = 印刷 ? printing::Printer() : *画面_;
  if (!印刷) c.Cls();
  ::氏名のみ一覧印刷(c, 対象(), 印刷, 頁, 印刷範囲 == QStringLiteral("全部"), FUN年月和暦表示(最新処理年月確認()),
                 Lbl表示用ファイル名->text());
  if (!印刷) プレビュー反映();
}

// Draws one sheet for a label setting that need not be saved yet. The targets are made from the
// given customer numbers, up to the first blank one, instead of coming from the current list.
void DmPrintScreen::ラベル見本出力(const ラベル設定& 設定, const QStringList& 顧客ID, bool 印刷) {
  std::vector<印刷対象者> 一覧;
  for (const QString& id : 顧客ID) {
    if (id.trimmed().isEmpty()) break;
    一覧.push_back({QString::number(一覧.size() + 1), "1", {}, id.trimmed(), QStringLiteral("無し")});
  }
  Picture葉書->hide();
  Picture2->show();
  const auto 種類 = ラベル種類選択(Checkバーコード付->isChecked(), Check住所無し->isChecked(), Checkラベル縦書印字->isChecked());
  ラベル書式 f = 書式(印刷);
  printing::キャンバス& c = 印刷 ? printing::Printer() : *画面_;
  if (!印刷) c.Cls();
  // One sheet from the first target, outlined also on paper.
  int 列 = 0, 段 = 0;
  for (const 印刷対象者& t : 一覧) {
    // With a left margin of 200, a width of 4000 and a gap of 100, the second column starts at
    // 4300. With two columns the third label goes to column 0 of the next row, and the sheet ends
    // when the row count is reached.
    const float 左 = 設定.左余白 + float(列) * (設定.幅 + 設定.横間隔);
    const float 上 = 設定.上余白 + float(段) * (設定.高さ + 設定.縦間隔);
    f.枠 = true;
    宛名ラベル一名分(種類, t.顧客ID, c, 左, 上, 設定.幅, 設定.高さ, f, t.氏名);
    ++列;
    if (設定.列数 >= 1 && 設定.列数 <= 6 && 列 == 設定.列数) {
      列 = 0;
      ++段;
    }
    if (段 == 設定.段数) break;
  }
  PLホーム(c);
  if (!印刷) プレビュー反映();
}

void DmPrintScreen::見本標準寸法() {
  // The ledger card sizes the canvas to its card; labels and names use the sheet.
  if (画面先_->寸法({}).用紙 != QSizeF(頁幅, 頁高さ)) 画面先_->大きさ変更(QSizeF(頁幅, 頁高さ));
  // The name list and the ledger cards shift the origin of this shared canvas, and the labels
  // would otherwise inherit the shift.
  画面_->ScaleLeft = 0;
}

void DmPrintScreen::プレビュー反映() {
  Picture1->setPixmap(QPixmap::fromImage(画面先_->ページ(1)));
}

QImage DmPrintScreen::プレビュー画像() const { return 画面先_->ページ(1); }

// ---- pages and printing -----------------------------------------------------

void DmPrintScreen::頁移動(int 差) {
  const int p = int(sql_functions::Val(Txt現在頁->text()));
  const int 総 = int(sql_functions::Val(Lbl総頁数->text()));
  // At the first or last page the press has no effect: no redraw and no sound.
  if ((差 < 0 && p <= 1) || (差 > 0 && p >= 総)) return;
  // The box is changed before the redraw, as the drawing methods read the page from it.
  Txt現在頁->setText(QString::number(p + 差));
  見本再描画(true);
  beep::鳴らす();
}

// Redraws the page without setting up the mode again. The arrow buttons pass true and reach all
// five modes; the Enter key in the page box passes false, which leaves the name list and the
// ledger cards as they are.
void DmPrintScreen::見本再描画(bool 全モード) {
  if (Optラベル->isChecked()) 宛名ラベル連続印刷(false);
  else if (Opt葉書->isChecked()) 葉書連続印刷(QStringLiteral("画面"));
  else if (Opt文面印刷->isChecked()) 文面の連続印刷(QStringLiteral("画面"));
  else if (!全モード) return;
  else if (OPT氏名のみ->isChecked()) 氏名のみ一覧印刷(false);
  else if (Opt顧客台帳->isChecked()) 台帳連続出力(QStringLiteral("画面"));
}

void DmPrintScreen::Comアップ_Click() { 頁移動(-1); }
void DmPrintScreen::Comダウン_Click() { 頁移動(1); }

void DmPrintScreen::頁釦点検() {
  const double p = sql_functions::Val(Txt現在頁->text()), 総 = sql_functions::Val(Lbl総頁数->text());
  Comアップ->setEnabled(p > 1);
  Comダウン->setEnabled(p < 総);
}

// Brings a typed page into range: with 12 pages, 99 becomes 12, and 0 or an empty box becomes 1.
// The lower limit comes last, so the result is never below 1.
void DmPrintScreen::Txt現在頁_Enter() {
  if (sql_functions::Val(Txt現在頁->text()) >= sql_functions::Val(Lbl総頁数->text())) Txt現在頁->setText(Lbl総頁数->text());
  if (sql_functions::Val(Txt現在頁->text()) <= 1) Txt現在頁->setText(QStringLiteral("1"));
  見本再描画(false);
}

// ---- marks ------------------------------------------------------------------

void DmPrintScreen::手動抽出チェック(const QString& 顧客ID, const QString& 行キー) {
  ::DM抽出切替(表示中リスト名, 宛名専用(), 顧客ID, 行キー);
}

QVariant DmPrintScreen::FUN抽出値(const QString& リスト名, const QString& 顧客ID, const QString& 行キー) {
  return ::FUN抽出値(リスト名, 宛名専用(), 顧客ID, 行キー);
}

// A press on the row number sets the current page to that customer's place among the targets; a
// press from column 3 on toggles the customer's mark. Columns 1 and 2 and the heading do nothing.
void DmPrintScreen::MSHFlexGrid1_Click() {
  const int r = MSHFlexGrid1->MouseRow(), c = MSHFlexGrid1->MouseCol();
  if (r <= 0 || r >= MSHFlexGrid1->Rows() || MSHFlexGrid1->Cols() <= 3) return;
  const QString 顧客ID = MSHFlexGrid1->TextMatrix(r, 3).trimmed();
  if (c == 0) {
    const size_t 上限 = std::min(対象().size(), size_t(MSHFlexGrid1->Rows()));
    // Compares customer numbers instead of using the grid row, since unmarked rows can make the
    // two positions differ. A customer with several rows gets the first place.
    for (size_t i = 0; i < 上限; ++i)
      if (対象()[i].顧客ID.trimmed() == 顧客ID) {
        Txt現在頁->setText(QString::number(i + 1));
        beep::鳴らす();
        return;
      }
    return;
  }
  if (c < 3) return;
  const QString 行キー = MSHFlexGrid1->TextMatrix(r, 1).trimmed();
  // The blank row of an empty list has no key to toggle.
  if (顧客ID.isEmpty() || (!宛名専用() && 行キー.isEmpty())) return;
  beep::鳴らす();
  手動抽出チェック(顧客ID, 行キー);
  // The colour follows the value read back from the book, not an assumed toggle.
  const int 値 = FUN抽出値(表示中リスト名, 顧客ID, 行キー).toInt();
  MSHFlexGrid1->setCellBackColor(r, 3, 値 == 1 ? 0xFFFFC0 : 0xFFFFFF);
  // The mark changes the number of targets, so the total is counted again and the cached list
  // dropped.
  最終頁表示();
}

void DmPrintScreen::COM対象者反転_Click() {
  ::DM対象者反転(表示中リスト名, 宛名専用());
  印刷対象者コード読込み(表示中リスト名);
  if (終了予約 == 1) {
    終了予約 = 0;
    閉じる();
    return;
  }
  ディスプレー再表示();
}

// ---- postcards ----------------------------------------------------------------

double DmPrintScreen::FUN縮小率_葉書() const {
  // Fits the picture by the tighter of its two sides. A picture of 5670 by 8392 twips gives 0.476
  // for the width and 0.498 for the height, so the factor is 2.3 × 0.476, about 1.095.
  return 2.3 * std::min(screen::pixelsToTwipsY(Picture葉書->height()) / 16839.9,
                        screen::pixelsToTwipsX(Picture葉書->width()) / 11907);
}

void DmPrintScreen::葉書連続印刷(const QString& 出力) {
  const bool 印刷 = 出力 == QStringLiteral("印刷");
  // Clearing the box here runs Check自社名印刷_Click through toggled, and that can draw the postcard
  // once by itself. The nested call finds the box clear and does not pass this way again.
  if (Check自社名印刷->isChecked() && 葉書用自社データー読込み().空()) Check自社名印刷->setChecked(false);
  葉書書式 f;
  f.宛名書体 = 宛名書体;
  f.自社名書体 = 自社名書体;
  f.自社名 = Check自社名印刷->isChecked();
  f.年賀 = Option年賀葉書->isChecked();
  f.印刷 = 印刷;
  f.縮小率 = 葉書縮小率;
  const int 頁 = int(std::lround(sql_functions::Val(Txt現在頁->text())));
  FUN対象者算出(表示中リスト名);
  if (印刷) {
    // Called by the printing with a number as it goes along; the counter box shows it on top of
    // the preview and is hidden after the run.
    const auto 残り = [this](int n) {
      Txtカウンター->show();
      Txtカウンター->raise();
      Txtカウンター->setText(QString::number(n));
    };
    ::葉書連続印刷(printing::Printer(), 対象(), 頁, 印刷範囲 == QStringLiteral("全部"), f, nullptr, 残り);
    Txtカウンター->hide();
    return;
  }
  // The output takes the size of the picture on screen, so the finished image fills it without
  // being scaled.
  葉書先_->大きさ変更(QSizeF(screen::pixelsToTwipsX(Picture葉書->width()), screen::pixelsToTwipsY(Picture葉書->height())));
  QList<QRectF> 枠;
  ::葉書連続印刷(*葉書画面_, 対象(), 頁, false, f, &枠);
  Picture葉書画->setGeometry(0, 0, Picture葉書->width(), Picture葉書->height());
  Picture葉書画->setPixmap(QPixmap::fromImage(葉書先_->ページ(1)));
  // The page image goes to the bottom so that the caption and the red frames stay visible above
  // it.
  Picture葉書画->lower();
  for (size_t k = 0; k < Image1.size(); ++k) {
    // The drawing reports its frames in twips. Frames left over from an earlier drawing are
    // hidden, and all of them when there is no target.
    if (qsizetype(k) < 枠.size() && !対象().empty()) {
      const QRectF& r = 枠[qsizetype(k)];
      Image1[k]->setGeometry(screen::twipsToPixelsX(r.x()), screen::twipsToPixelsY(r.y()), screen::twipsToPixelsX(r.width()),
                             screen::twipsToPixelsY(r.height()));
      Image1[k]->show();
    } else {
      Image1[k]->hide();
    }
  }
}

QImage DmPrintScreen::葉書見本画像() const { return 葉書先_->ページ(1); }

// Prints the letter or previews it for the target on the current page. The preview works out the
// sheet, places the page box in it, resizes the output to that box and then draws; each step uses
// the sizes set by the one before.
void DmPrintScreen::文面の連続印刷(const QString& 出力) {
  const QString 名 = TXT文面名->text().trimmed();
  const QString 紙 = Combo用紙サイズ->currentText();
  const int 頁 = int(std::lround(sql_functions::Val(Txt現在頁->text())));
  FUN対象者算出(表示中リスト名);
  if (出力 == QStringLiteral("印刷")) {
    if (名.isEmpty()) return;
    const auto 残り = [this](int n) {
      Txtカウンター->show();
      Txtカウンター->raise();
      Txtカウンター->setText(QString::number(n));
    };
    dm_letter::文面の連続印刷(printing::Printer(), 対象(), 頁, 印刷範囲 == QStringLiteral("全部"), 表示中リスト名, 名, 紙, 残り);
    Txtカウンター->hide();
    return;
  }
  // The sheet takes the paper's proportion; the page box lies inside it.
  const auto 見 = dm_layout::見出し読込み(名);
  // A layout without a stored heading, as with an empty name, is taken as upright.
  const bool 縦 = !見 || 見->用紙向き == QStringLiteral("縦置き");
  const double r = 紙 == QStringLiteral("葉書") ? 1.48 : 1.414;
  // Upright, as tall as the window less 1200 twips; lying, as wide as the
  // window less the panel and 1000 twips; under the list's name, at its left.
  double w, h;
  // An upright A4 sheet 1414 pixels high becomes 1000 wide; lying, a width of 1414 gives a height
  // of 1000.
  if (縦) {
    h = height() - screen::twipsToPixelsY(1200);
    w = h / r;
  } else {
    w = width() - Frm操作枠->width() - screen::twipsToPixelsX(1000);
    h = w / r;
  }
  Picture文面外側->setGeometry(Lbl表示用ファイル名->mapTo(this, QPoint(0, 0)).x(), Picture2->y(), int(w), int(h));
  // The top edge is worked out from 0.965 in every case, so the shorter box of a lying postcard
  // starts at the same height and gives way at the bottom. For h = 1000 the box starts at 17 and
  // is 965 high, or 910 for that postcard.
  const double 内高 = h * (紙 == QStringLiteral("葉書") && !縦 ? 0.91 : 0.965), 内幅 = w * 0.94;
  Picture文面内側->setGeometry(int((w - 内幅) / 2), int((h - h * 0.965) / 2), int(内幅), int(内高));
  // Cleared before the return below, so that without a layout name the sheet stays blank instead
  // of keeping the last letter.
  Picture文面内側->clear();
  if (名.isEmpty()) return;
  // The scale comes from the short side of the sheet: its width when upright, its height when
  // lying. A short side of 11907 twips gives 1.
  double s = screen::pixelsToTwipsX(int(縦 ? w : h)) / 11907;
  if (紙.isEmpty()) s = s * 1.41 / 1.48;
  文面先_->大きさ変更(QSizeF(screen::pixelsToTwipsX(Picture文面内側->width()), screen::pixelsToTwipsY(Picture文面内側->height())));
  文面画面_->Cls();
  文面画面_->ScaleTop = 0;
  文面画面_->ScaleLeft = 0;
  // Page 1 is target 0. A page past the last target draws nothing and leaves an empty page.
  const size_t k = size_t(std::max(1, 頁) - 1);
  if (k < 対象().size()) {
    dm_letter::描画 d;
    d.印刷 = false;
    d.縮小率 = s;
    dm_letter::文面の一名分印字(*文面画面_, 表示中リスト名, 名, 対象()[k].ID2.trimmed(), d);
  }
  Picture文面内側->setPixmap(QPixmap::fromImage(文面先_->ページ(1)));
}

QImage DmPrintScreen::文面見本画像() const { return 文面先_->ページ(1); }

void DmPrintScreen::Com文面選択_Click() {
  // Held in a QPointer because the screen may be gone by the time its modal call returns; the
  // pointer is then null and deleteLater is skipped.
  QPointer<QWidget> w = screen_registry::作成(QStringLiteral("顧客_DM文面データ選択"), this);
  const QStringList r = screen_registry::呼出し(w, QStringLiteral("FUN文面選択"),
                                                QStringList{表示中リスト名, TXT文面名->text(), Combo用紙サイズ->currentText()})
                            .toStringList();
  if (w) w->deleteLater();
  // The answer holds the layout name and, after it, the paper size. A cancel or an empty answer
  // leaves the letter as it was.
  if (r.value(0) == QStringLiteral("キャンセル") || r.isEmpty()) return;
  TXT文面名->setText(r.value(0));
  if (r.size() > 1) Combo用紙サイズ->setCurrentText(r.value(1));
  文面の連続印刷(QStringLiteral("画面"));
  Com表示頁印刷->setFocus();
}

void DmPrintScreen::文面編集画面呼出し() {
  beep::鳴らす();
  QString 編集, 区分;
  const QString 名 = TXT文面名->text().trimmed();
  // Without a name a new layout is started, with the kind of the chosen list; otherwise the
  // layout's own stored kind goes along, and it is compared with the answer afterwards.
  if (名.isEmpty()) {
    編集 = QStringLiteral("新規");
    区分 = FUN抽出区分取得(Comb抽出済1->currentText());
  } else {
    編集 = QStringLiteral("修正");
    const auto 見 = dm_layout::見出し読込み(名);
    区分 = 見 ? 見->区分TBL : QString();
  }
  待機中表示(30, QStringLiteral(" \r\n  編集 準備中  \r\n  少しお待ち下さい  \r\n"));
  QPointer<QWidget> w = screen_registry::作成(QStringLiteral("顧客_DM文面編集"), this);
  QStringList r;
  try {
    r = screen_registry::呼出し(w, QStringLiteral("文面編集入口"), QStringList{編集, 区分, 名, Combo用紙サイズ->currentText()})
            .toStringList();
  } catch (...) {
    待機終了();
    if (w) w->deleteLater();
    throw;
  }
  待機終了();
  if (w) w->deleteLater();
  // Four entries are needed, as the kind, the name and the paper are read from positions 1 to 3.
  if (r.size() < 4 || r.value(2) == QStringLiteral("キャンセル")) return;
  if (r.value(1) != 区分) {
    // A layout of another kind is no letter for this list: back to the grid.
    Optリスト_MouseDown(0);
    return;
  }
  TXT文面名->setText(r.value(2));
  Combo用紙サイズ->setCurrentText(r.value(3));
  文面の連続印刷(QStringLiteral("画面"));
}

// Three cases. With a company name on the label, the choice is drawn and saved. Without one, the
// first attempt gives a notice and disables the box; after that the postcard is simply drawn, so
// the notice does not return. The label is filled by モード押下, not here.
void DmPrintScreen::Check自社名印刷_Click() {
  if (!Lbl自社名フォント->text().trimmed().isEmpty()) {
    if (Opt葉書->isChecked()) 葉書連続印刷(QStringLiteral("画面"));
    const bool on = Check自社名印刷->isChecked();
    Option年賀葉書->setEnabled(on);
    Option普通葉書->setEnabled(on);
    Frm自社名フォント->setVisible(on && Opt葉書->isChecked());
    設定値書込み(QStringLiteral("DM印刷葉書自社名有無"), on ? QStringLiteral("1") : QStringLiteral("0"));
  } else if (Check自社名印刷->isEnabled()) {
    MsgBox(QStringLiteral("葉書用 自社名が 登録されてません\r\r\r自社名印刷は\r\r葉書用 自社名が 登録されてないと 機能しません"),
           vbOKOnly);
    Check自社名印刷->setEnabled(false);
    // Without the blocker, clearing the box would call this handler again from within itself.
    const QSignalBlocker b(Check自社名印刷);
    Check自社名印刷->setChecked(false);
    Option年賀葉書->setEnabled(false);
    Option普通葉書->setEnabled(false);
    Frm自社名フォント->hide();
    if (Opt葉書->isChecked()) 葉書連続印刷(QStringLiteral("画面"));
  } else if (Opt葉書->isChecked()) {
    葉書連続印刷(QStringLiteral("画面"));
  }
}

void DmPrintScreen::Option年賀葉書_Click() {
  Label5->setText(QStringLiteral("年　賀　は　が　き"));
  if (Opt葉書->isChecked()) 葉書連続印刷(QStringLiteral("画面"));
  設定値書込み(QStringLiteral("DM印刷葉書年賀普通区分"), QStringLiteral("年賀"));
}

void DmPrintScreen::Option普通葉書_Click() {
  Label5->setText(QStringLiteral("郵　便　は　が　き"));
  if (Opt葉書->isChecked()) 葉書連続印刷(QStringLiteral("画面"));
  設定値書込み(QStringLiteral("DM印刷葉書年賀普通区分"), QStringLiteral("普通"));
}

// Prints the page on screen after a question. The targets are read again first, so marks changed
// since the preview count, and an empty list ends here.
void DmPrintScreen::Com表示頁印刷_Click() {
  if (FUN対象者算出(表示中リスト名) == 0) {
    MsgBox("[ " + 表示中リスト名 + " ] の名簿には 印刷する データーが有りません", vbOKOnly);
    return;
  }
  const QString 問 = Opt文面印刷->isChecked() ? "[ " + Combo用紙サイズ->currentText() + " ] サイズの用紙へ\r\r表示画面頁を印刷します。"
                                               : QStringLiteral("表示画面頁を印刷します。");
  if (MsgBox(問, vbYesNo) != vbYes) return;
  printing::印刷一括 一括;
  printing::キャンバス& p = printing::Printer();
  // The printer canvas is shared and the drawing changes its font size, so the size is kept and
  // put back at the end.
  const double サイズ = p.FontSize;
  // The drawing methods read this member to choose between one page and the whole run, so it has
  // to be set before they are called.
  印刷範囲 = QStringLiteral("一部");
  const bool 見本 = !Picture2->isHidden() || !Picture葉書->isHidden() || !Picture文面外側->isHidden();
  if (見本) {
    if (Optラベル->isChecked()) {
      if (ラベル用紙点検()) 宛名ラベル連続印刷(true);
    } else if (Opt葉書->isChecked()) 葉書連続印刷(QStringLiteral("印刷"));
    else if (Opt顧客台帳->isChecked()) {
      p.ScaleLeft = -1000;
      台帳連続出力(QStringLiteral("印刷"));
    } else if (OPT氏名のみ->isChecked()) {
      p.ScaleLeft = -1000;
      氏名のみ一覧印刷(true);
    } else if (Opt文面印刷->isChecked() && TXT文面名->text().trimmed().isEmpty()) {
      MsgBox(QStringLiteral("文面ファイルが 指定されてません"), vbOKOnly);
    } else if (Opt文面印刷->isChecked()) {
      文面の連続印刷(QStringLiteral("印刷"));
    }
  }
  p.FontSize = サイズ;
  一括.終了();
}

// Prints from the page in Txt現在頁 to the last target, not always from the first. The mode supplies
// the word for the question, and with no mode chosen nothing is printed.
void DmPrintScreen::Com全印刷_Click() {
  MSHFlexGrid1->setCurrent(1, 1);
  if (FUN対象者算出(表示中リスト名) == 0) {
    MsgBox("[ " + 表示中リスト名 + " ] の名簿には 印刷する データーが有りません", vbOKOnly);
    return;
  }
  QString 語;
  if (Optラベル->isChecked()) 語 = QStringLiteral("宛名ラベル");
  else if (Opt葉書->isChecked()) 語 = QStringLiteral("葉書宛名");
  else if (Opt文面印刷->isChecked()) 語 = "文面を [ " + Combo用紙サイズ->currentText() + " ]サイズの用紙へ\r\r";
  else if (OPT氏名のみ->isChecked()) 語 = QStringLiteral("名簿");
  else if (Opt顧客台帳->isChecked()) 語 = QStringLiteral("顧客台帳");
  else {
    MsgBox(QStringLiteral("印刷する項目をチェックして下さい"), vbOKOnly);
    return;
  }
  if (MsgBox("[ " + Txt現在頁->text() + " ]番目から\r\r抽出者全部の " + 語 + "の 印刷をします ", vbYesNo | vbExclamation) !=
      vbYes)
    return;
  事象::描画処理();
  // Read again here because a mode other than labels may have been the last one shown. The check
  // stops a label run with unusable row or column counts before 印刷範囲 is changed.
  用紙 = 宛名ラベル設定データー読込み(宛名ラベル番号);
  if (Optラベル->isChecked() && !ラベル用紙点検()) return;
  印刷範囲 = QStringLiteral("全部");
  // Every target a job of its own: the run says once where they went.
  printing::印刷一括 一括;
  printing::キャンバス& p = printing::Printer();
  const double サイズ = p.FontSize;
  if (Optラベル->isChecked()) 宛名ラベル連続印刷(true);
  else if (Opt葉書->isChecked()) 葉書連続印刷(QStringLiteral("印刷"));
  else if (Opt文面印刷->isChecked() && TXT文面名->text().trimmed().isEmpty())
    MsgBox(QStringLiteral("文面ファイルが 指定されてません"), vbOKOnly);
  else if (Opt文面印刷->isChecked())
    文面の連続印刷(QStringLiteral("印刷"));
  else if (OPT氏名のみ->isChecked()) {
    p.ScaleLeft = -1000;
    氏名のみ一覧印刷(true);
  } else if (Opt顧客台帳->isChecked()) {
    p.ScaleLeft = -1000;
    台帳連続出力(QStringLiteral("印刷"));
  }
  p.FontSize = サイズ;
  一括.終了();
}

void DmPrintScreen::COMラベル用紙設定_Click() {
  FUN対象者算出(表示中リスト名);
  // The first argument is the current label number, followed by the customers of the list in
  // printing order.
  QStringList 引数{宛名ラベル番号};
  for (const 印刷対象者& t : 対象()) 引数 << t.顧客ID;
  const QString 前 = 宛名ラベル番号;
  QPointer<QWidget> w = screen_registry::作成(QStringLiteral("ラベル用紙設定"), this);
  const QString 結果 = screen_registry::呼出し(w, QStringLiteral("Funラベル番号設定"), 引数).toString();
  if (w) w->deleteLater();
  宛名ラベル番号 = 結果 == QStringLiteral("キャンセル") || 結果.isEmpty() ? 前 : 結果;
  // Has to come before the drawing: in label mode it reads 用紙 for the new number, and the drawing
  // uses that member without reading it.
  最終頁表示();
  if (Optラベル->isChecked()) 宛名ラベル連続印刷(false);
}

// Accepts a face only if it passes the Japanese check; otherwise the box goes back to the last
// good face. The box is editable, so it can hold text that is not among its items.
void DmPrintScreen::Combo1_Click() {
  const QString 前 = 宛名書体;
  const QString f = Combo1->currentText();
  if (FUN日本語フォントチェック(f) != 1) {
    MsgBox(QStringLiteral("日本語を指定して下さい"), vbOKOnly);
    宛名書体 = 前;
    Combo1->setEditText(前);
  } else {
    宛名書体 = f;
  }
  ディスプレー再表示();
}

void DmPrintScreen::Combo2_Click() {
  const QString 前 = 自社名書体;
  const QString f = Combo2->currentText();
  if (FUN日本語フォントチェック(f) != 1) {
    MsgBox(QStringLiteral("日本語を指定して下さい"), vbOKOnly);
    自社名書体 = 前;
    Combo2->setEditText(前);
  } else {
    自社名書体 = f;
    Lbl自社名フォント->setFont(QFont(f));
  }
  ディスプレー再表示();
}

void DmPrintScreen::抽出済みファイル名変更() {
  QPointer<QWidget> w = screen_registry::作成(QStringLiteral("顧客_抽出済み名簿名の変更"), this);
  const QString 新名 =
      screen_registry::呼出し(w, QStringLiteral("funファイル名変更"), {Comb抽出済1->currentText(), 画面名}).toString();
  if (w && screen_registry::未構築(w)) w->deleteLater();
  // The rename runs on the open connection: closing it would drop the
  // inquiries' TEMP tables, so it stays open.
  事象::描画処理();
  if (新名.isEmpty()) return;
  // The box is filled again so that it contains the new name before that name is selected, and the
  // last step reads the list under it.
  抽出済みリスト設定(Comb抽出済1);
  Comb抽出済1->setCurrentText(新名);
  Comb抽出済1_Click();
  if (QWidget* v = screen_registry::表示中(閲覧画面))
    if (auto* c = v->findChild<QComboBox*>(QStringLiteral("Comb抽出済2"))) {
      抽出済みリスト設定(c);
      c->setCurrentText(新名);
    }
}

// ---- closing, keys, layout --------------------------------------------------

void DmPrintScreen::閉じる() { QTimer::singleShot(0, this, &QWidget::close); }

void DmPrintScreen::Comキャンセル2_Click() {
  close();
}

void DmPrintScreen::closeEvent(QCloseEvent* e) {
  // The numbering lets window events through row by row (not the window
  // manager's close); a close then, the program's, would delete the screen
  // under it. It asks for the stop instead, and the screen closes once the
  // reading has returned.
  if (読込中_) {
    終了予約 = 1;
    e->ignore();
    return;
  }
  // Lets the next show read the list again. 読込済み_ stays set, so Load is not repeated for the same
  // window.
  呼出し状態 = 0;
  // The printer canvas outlives this window, so the face and the left origin are set to fixed
  // values for whatever prints next.
  printing::キャンバス& p = printing::Printer();
  p.FontName = QStringLiteral("ＭＳ 明朝");
  p.ScaleLeft = -1000;
  障害表示(this, [this] { フォーム位置保存(this); });
  e->accept();
  // The viewer shows the marks as they are now.
  if (QWidget* v = screen_registry::表示中(閲覧画面))
    障害表示(this, [v] { screen_registry::呼出し(v, QStringLiteral("Comb抽出済2_Click")); });
}

void DmPrintScreen::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_PageDown || e->key() == Qt::Key_PageUp) {
    QPushButton* b = e->key() == Qt::Key_PageDown ? Comダウン : Comアップ;
    // The press goes through the button, so its limits apply: at the first or last page the button
    // is disabled and click does nothing. With the grid showing the button is hidden and the key
    // is swallowed.
    if (b->isVisible()) 障害表示(this, [b] { b->click(); });
    e->accept();
    return;
  }
  QWidget::keyPressEvent(e);
}

// Sees the events of the child widgets before they do. Returning true keeps the event from the
// widget; the mode and list buttons rely on this, since their checks are set by the methods called
// here and not by Qt.
bool DmPrintScreen::eventFilter(QObject* o, QEvent* e) {
  if (o == Picture文面内側 && e->type() == QEvent::MouseButtonDblClick) {
    障害表示(this, [this] { 文面編集画面呼出し(); });
    return true;
  }
  // The screen sees the page keys before the control that has the focus.
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_PageDown || k->key() == Qt::Key_PageUp) {
      keyPressEvent(k);
      return true;
    }
  }
  if (e->type() != QEvent::MouseButtonPress) return QWidget::eventFilter(o, e);
  auto* b = qobject_cast<QRadioButton*>(o);
  if (b && (b == Optラベル || b == Opt葉書 || b == OPT氏名のみ || b == Opt顧客台帳 || b == Opt文面印刷)) {
    // A disabled button ignores the press, yet the event is still swallowed.
    if (b->isEnabled()) 障害表示(this, [this, b] { モード押下(b); });
    return true;
  }
  if (b && (b == Optリスト[0] || b == Optリスト[1])) {
    if (b->isEnabled()) 障害表示(this, [this, b] { Optリスト_MouseDown(b->property("index").toInt()); });
    return true;
  }
  // Only the partner box is cleared here; the event then goes on, so the pressed box changes by
  // Qt's normal handling and its clicked signal draws the preview.
  if (o == Check住所無し) Checkバーコード付->setChecked(false);
  else if (o == Checkバーコード付) Check住所無し->setChecked(false);
  else if (o == Com読込中止) 終了予約 = 1;
  else if (o == Lbl表示用ファイル名 || o == Frm宛名印刷) {
    障害表示(this, [this] { 抽出済みファイル名変更(); });
    return true;
  }
  return QWidget::eventFilter(o, e);
}

void DmPrintScreen::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  画面レイアウト();
}

// Places the parts from the window's size, working in twips. At 11900 by 8600 the grid becomes
// 11900 - 2200 - 500 = 9200 wide and 8600 - 1300 = 7300 high. A window too small for a positive
// size keeps the last one.
void DmPrintScreen::画面レイアウト() {
  const double H = screen::pixelsToTwipsY(height()), W = screen::pixelsToTwipsX(width());
  const int 上 = Frm宛名印刷->geometry().bottom() + screen::twipsToPixelsY(100);
  const double 操作幅 = 2200;
  if (H - 1300 > 0) {
    MSHFlexGrid1->resize(MSHFlexGrid1->width(), screen::twipsToPixelsY(H - 1300));
    Picture2->resize(Picture2->width(), screen::twipsToPixelsY(H - 1200));
  }
  if (W - 操作幅 - 500 > 0) {
    MSHFlexGrid1->resize(screen::twipsToPixelsX(W - 操作幅 - 500), MSHFlexGrid1->height());
    Picture2->resize(screen::twipsToPixelsX(W - 操作幅 - 500) - VScroll1->sizeHint().width(), Picture2->height());
  }
  MSHFlexGrid1->move(screen::twipsToPixelsX(120), 上);
  Picture2->move(screen::twipsToPixelsX(165), 上);
  // The bars are placed from the geometry of Picture2, so they must follow its resize and move.
  VScroll1->setGeometry(Picture2->geometry().right() + 1, 上, VScroll1->sizeHint().width(), Picture2->height());
  HScroll2->setGeometry(Picture2->x(), Picture2->geometry().bottom() + 1, Picture2->width(), HScroll2->sizeHint().height());
  // The range is the part of the sheet that does not fit, plus 100: with 7400 twips visible it is
  // 11720 - 7400 + 100 = 4420. If the sheet fits by more than that, the range is 0 and the bar has
  // nowhere to go.
  VScroll1->setRange(0, std::max(0, int(頁高さ - screen::pixelsToTwipsY(Picture2->height()) + 100)));
  HScroll2->setRange(0, std::max(0, int(頁幅 - screen::pixelsToTwipsX(Picture2->width()))));
  Frm操作枠->setGeometry(width() - screen::twipsToPixelsX(操作幅), 0, screen::twipsToPixelsX(操作幅), height());
  Frm自社名フォント->move(Picture葉書->geometry().right() + screen::twipsToPixelsX(100),
                          std::max(0, Picture葉書->geometry().bottom() - Frm自社名フォント->height()));
}

// ---- ledger cards -------------------------------------------------------------

void DmPrintScreen::台帳一名分出力(const QString& 顧客ID, const QString& 出力) {
  (void)出力;  // the card is printed whatever the caller names
  printing::キャンバス& p = printing::Printer();
  ::台帳一枚出力(p, 顧客ID, true);
}

// Draws ledger cards, one target to a page. The preview stops after the card of the current page;
// printing goes on to the last target unless 印刷範囲 is 一部.
void DmPrintScreen::台帳連続出力(const QString& 出力) {
  const bool 印刷 = 出力 == QStringLiteral("印刷");
  const int 頁 = int(sql_functions::Val(Txt現在頁->text()));
  const int32_t n = FUN対象者算出(表示中リスト名);
  printing::キャンバス& c = 印刷 ? printing::Printer() : *画面_;
  c.FontName = QStringLiteral("ＭＳ ゴシック");
  c.FontSize = 印刷 ? 11 : 9;
  // The preview is blanked first, so an empty list or a page past the end shows an empty sheet and
  // not the last card.
  if (!印刷) {
    c.ScaleLeft = 0;
    c.Cls();
    プレビュー反映();
  }
  for (int32_t i = std::max(1, 頁); i <= n; ++i) {
    const QString id = 対象()[size_t(i - 1)].顧客ID.trimmed();
    if (!印刷) {
      // The height depends on the customer, so output, label and scroll ranges are set for each
      // card before it is drawn. These ranges replace the ones 画面レイアウト worked out for the standard
      // sheet.
      const double 高さ = FUN_Picture1の高さ設定(id);
      画面先_->大きさ変更(QSizeF(11720, 高さ));
      Picture1->setGeometry(0, 0, screen::twipsToPixelsX(11720), screen::twipsToPixelsY(高さ));
      c.ScaleLeft = -200;
      c.Cls();
      VScroll1->setRange(0, std::max(0, int(高さ - screen::pixelsToTwipsY(Picture2->height()) + 100)));
      HScroll2->setRange(0, std::max(0, int(11720 - screen::pixelsToTwipsX(Picture2->width()))));
    }
    ::台帳一枚出力(c, id, 印刷);
    if (!印刷 || 印刷範囲 == QStringLiteral("一部")) break;
  }
  if (印刷) {
    c.用紙指定(printing::用紙A4);
  } else {
    c.ScaleLeft = 0;
    プレビュー反映();
  }
}

// Answers with an empty name as long as the box does not exist.
QString DmPrintScreen::表示中文面名() const { return TXT文面名 ? TXT文面名->text() : QString(); }

void DmPrintScreen::文面表示クリアー() {
  if (TXT文面名) TXT文面名->clear();
  // The page pictures of the letter mode, where it shows them.
  for (const char* 名 : {"Picture文面内側", "Picture共通文", "Picture個別文", "Picture画像", "Picture挨拶文"})
    for (QWidget* w : findChildren<QWidget*>(QString::fromUtf8(名))) {
      if (QString::fromUtf8(名) != QStringLiteral("Picture文面内側")) w->hide();
      w->update();
    }
}
