// The quote entry screen: building the window, the entry points, the kind's
// set-up, paper options, the commands, resizing, clearing and closing.
#include "print_forms/ui/quote_entry_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

#include "books/breakdown_scratch.h"
#include "counter/ui/breakdown_dialog.h"
#include "books/ui/journal_browser_calls.h"
#include "books/ui/journal_reopen.h"
#include "common/dates.h"
#include "common/ui/input_mode.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "common/printer_select.h"
#include "common/settings.h"
#include "common/ui/calculator_screen.h"
#include "common/ui/code_table_entry.h"
#include "common/ui/fault_notice.h"
#include "common/ui/reading_filter.h"
#include "common/ui/screen_place.h"
#include "common/ui/screen_registry.h"
#include "common/ui/window_placement_ui.h"
#include "masters/ui/master_picker.h"
#include "masters/ui/postal_code_picker.h"
#include "masters/ui/postal_dictionary_dialogs.h"
#include "masters/ui/product_master_screen.h"
#include "masters/ui/product_picker_screen.h"
#include "masters/ui/scroll_pickers.h"
#include "platform/beep.h"
#include "platform/event_pump.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/entry_select.h"
#include "print_forms/quote_entry.h"
#include "print_forms/ui/quote_entry_screen_parts.h"

using namespace control_array;
using namespace quote_entry_parts;
using msgbox::MsgBox;

namespace {

// Builds the entry window in code, opens it modally for one of two kinds of paper and runs its
// commands. An entry point passes the kind to 開始準備, which keeps it in 帳票区分; 読込み then derives
// titles, table names and setting names from it before exec. The hidden label Lbl変更確認 carries the
// change mark: printing, preview and transfer to sales refuse while it reads 変更, and closing asks
// first. Several other windows are opened through the static table 窓口. Until 読込み has set 読込み済み_,
// resizing and activation leave the layout and the date boxes alone.
QuoteEntryScreen::窓口群 既定窓口() {
  QuoteEntryScreen::窓口群 w;
  w.担当者選択 = [](const QString& 名, QPoint 左上) { return StaffPicker::Fun担当者選択(名, 左上); };
  w.区分登録 = [](const QString& 表名) { code_table_entry::登録(表名, screen_place::開く窓()); };
  w.マスター選択 = [](const QString& 表, const QString& 値) { return MasterPicker::fun_MT選択(表, 値); };
  w.住所取得 = [](QString& 番号, QString& 住所) { PostalDictionaryDialog::住所取得_2(番号, 住所); };
  w.既使用郵便番号 = [](const QString& 区分, QString& 住所) { return PostalCodePicker::Fun郵便番号_選択(区分, 住所); };
  w.商品選択 = [](const QString& 項目, const QString& 値, const QString& a, const QString& b) {
    return ProductPicker::選択(項目, 値, a, b);
  };
  w.商品新規登録 = [](const QString& 年月, const QString& 日付) {
    return ProductMasterScreen::fun商品新規登録(年月, 日付);
  };
  w.電卓 = [](QLineEdit* 欄, double 左, double 上, QString& 日付) {
    return CalculatorScreen::FUN計算値(欄, 左, 上, 日付);
  };
  w.価格変更 = [](const QString& id, const QString& 分類, const QString& 品名, double 単価) {
    return ProductMasterScreen::fun商品価格変更(id, 分類, 品名, 単価);
  };
  w.税率選択 = [](QPoint 左上) { return int(TaxRatePicker::Fun税率のID取得(左上)); };
  w.内訳表示 = [](const QString& id, double 単価, const QString& 品種, const QString& 品名, const QString& 抜,
                  const QString& 込, const QString& 番号, QPoint 左上) {
    QWidget* w = screen_registry::作成(QStringLiteral("商品内訳コメント"), screen_place::開く窓());
    QString 結果;
    // If the window made is of another type, or none was made, nothing is shown and 結果 stays
    // empty.
    if (auto* d = qobject_cast<BreakdownDialog*>(w)) {
      d->setWindowTitle("見積書用コメント挿入");
      d->Label_MSG1->setText("ここでは 見積書に記載される 上記商品に対しての コメントを 設定します。");
      d->Label_MSG2->setText("ここで 設定した金額は 見積書の 見積額集計には 影響しません。");
      d->Lbl仕訳NO->setText(番号);
      d->行の下に置く(左上);
      d->品内訳仮メモ読込み表示(id, 単価, 品種, 品名, 抜, 込, 結果, 処理日付);
    }
    // A window with WA_DeleteOnClose frees itself once closed; another kind is freed here, or each
    // call would leave one behind.
    if (w && !w->testAttribute(Qt::WA_DeleteOnClose)) delete w;
    return 結果;
  };
  return w;
}

// The print screen's procedures, on a fresh instance that goes afterwards.
QVariant 印刷画面呼出し(QWidget* 親, const QString& 手続き, const QStringList& 引数) {
  // The procedure may close the window and so free it; the QPointer is then null, where a plain
  // pointer would dangle.
  QPointer<QWidget> w = screen_registry::作成(QStringLiteral("見積書印刷"), 親);
  const QVariant r = screen_registry::呼出し(w, 手続き, 引数);
  // A window still on screen after the call is left to the user.
  if (w && !w->isVisible()) delete w.data();
  return r;
}

}  // namespace

// One table serves all instances and is filled at program start; 窓口初期化 puts the defaults back
// after an entry has been replaced.
QuoteEntryScreen::窓口群 QuoteEntryScreen::窓口 = 既定窓口();
QPointF QuoteEntryScreen::商品マスター位置;
void QuoteEntryScreen::窓口初期化() { 窓口 = 既定窓口(); }

QuoteEntryScreen::QuoteEntryScreen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("見積書作成"));
  setModal(true);
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  setWindowFlag(Qt::WindowMinimizeButtonHint, true);
  // Comes first because the loop below works on row boxes that exist only after this call.
  画面作成();
  キー先取り(this, this);
  // A quantity or amount typed into a line replaces the one it shows.
  for (int i = 0; i < 行数; ++i)
    for (QLineEdit* e : {Txt入出庫数[i], Txt税抜額[i], Txt税込額[i]}) entry_select::入ると全選択(e);
}

QuoteEntryScreen::~QuoteEntryScreen() = default;

// ---------------------------------------------------------------- building

void QuoteEntryScreen::画面作成() {
  // Sizes and places are in twips, 1440 to the inch. At 96 dots per inch 15 twips make a pixel, so
  // this window is 830 by 600 pixels.
  resize(screen::twipsToPixelsX(12450), screen::twipsToPixelsY(9000));
  // Made before the parts below, since the head and the foot are built as its children. 明細欄接続
  // comes last, when the boxes it connects exist.
  Frame_A = 作る<QWidget>(this, "Frame_A", QRectF(100, 0, 12150, 8900));
  頭部作成();
  商品枠作成();
  下部作成();
  Com電卓 = ボタン(this, "Com電卓", "電卓", QRectF(11000, 0, 900, 300));
  Com電卓->hide();
  押下で動作(Com電卓, [this](Qt::MouseButton) { 障害表示(this, [&] { 電卓実行(); }); });
  // Never shown: its text is the change mark. 変更中表示 sets it and 商品変数の初期化 clears it.
  Lbl変更確認 = ラベル(this, "Lbl変更確認", "", QRectF(0, 0, 600, 200));
  Lbl変更確認->hide();
  Picture_メッセージ = ラベル(this, "Picture_メッセージ", "", QRectF(0, 0, 6000, 1000));
  背景設定(Picture_メッセージ, QColor(255, 255, 192));
  色設定(Picture_メッセージ, QPalette::WindowText, QColor(255, 0, 0));
  QFont f(QStringLiteral("ＭＳ Ｐゴシック"));
  f.setPointSize(18);
  Picture_メッセージ->setFont(f);
  Picture_メッセージ->setContentsMargins(screen::twipsToPixelsX(500), screen::twipsToPixelsY(200), 0, 0);
  Picture_メッセージ->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Picture_メッセージ->hide();
  // setTabOrder links one pair at a time, so the chain is written from front to back; a box added
  // in between needs both neighbouring calls changed.
  setTabOrder(Txt見積件名, Txt担当者);
  setTabOrder(Txt担当者, Txt氏名);
  setTabOrder(Txt氏名, Txt読み仮名);
  setTabOrder(Txt読み仮名, Txt郵便番号);
  setTabOrder(Txt郵便番号, Txt電話番号);
  setTabOrder(Txt電話番号, Txt住所);
  明細欄接続();
}

void QuoteEntryScreen::頭部作成() {
  QWidget* p = Frame_A;
  Lblタイトル = ラベル(p, "Lblタイトル", "", QRectF(60, 60, 2400, 420));
  Lblタイトル->setAlignment(Qt::AlignCenter);
  QFont tf = Lblタイトル->font();
  tf.setPointSize(14);
  tf.setBold(true);
  Lblタイトル->setFont(tf);
  Lbl見積ID = ラベル(p, "Lbl見積ID", "", QRectF(2600, 100, 700, 285));
  Lbl見積書ID = ラベル(p, "Lbl見積書ID", "", QRectF(3300, 80, 1200, 315));
  Lbl見積書ID->setFrameShape(QFrame::Box);
  Lbl見積書ID->setAlignment(Qt::AlignCenter);
  Lbl売上有無 = ラベル(p, "Lbl売上有無", "", QRectF(4600, 100, 1400, 285));

  Txt年 = 作る<QLineEdit>(p, "Txt年", QRectF(6100, 80, 600, 315));
  Txt年->setMaxLength(5);
  Txt年->setAlignment(Qt::AlignCenter);
  Txt年->setToolTip("年数を入力します");
  // A couple of pixels clear of the year box.
  Label3 = ラベル(p, "Label3", "年", QRectF(6730, 100, 210, 285));
  Txt月 = 作る<QLineEdit>(p, "Txt月", QRectF(6950, 80, 420, 315));
  Txt月->setMaxLength(3);
  Txt月->setAlignment(Qt::AlignRight);
  Txt月->setToolTip("月を入力します");
  Lbl月名 = ラベル(p, "Lbl月名", "月", QRectF(7380, 100, 230, 285));
  Txt日 = 作る<QLineEdit>(p, "Txt日", QRectF(7620, 80, 420, 315));
  Txt日->setMaxLength(3);
  Txt日->setAlignment(Qt::AlignRight);
  Txt日->setToolTip("日付を入力します");
  Lbl日名 = ラベル(p, "Lbl日名", "日", QRectF(8050, 100, 230, 285));
  // ClickFocus takes the date boxes out of the Tab path, so they are entered with the mouse.
  for (QLineEdit* e : {Txt年, Txt月, Txt日}) e->setFocusPolicy(Qt::ClickFocus);
  for (QLineEdit* e : {Txt年, Txt月, Txt日}) 入力モード設定(e, 入力モード::オフ);
  Com見積書参照 = ボタン(p, "Com見積書参照", "", QRectF(8500, 60, 2300, 360));
  // The action runs inside 障害表示 because an exception must not escape into Qt's event loop; the
  // other commands are wrapped the same way.
  押下で動作(Com見積書参照, [this](Qt::MouseButton) { 障害表示(this, [&] { 見積書参照(); }); });

  Lbl見積題名 = ラベル(p, "Lbl見積題名", "件名", QRectF(60, 560, 700, 285));
  Txt見積件名 = 作る<QLineEdit>(p, "Txt見積件名", QRectF(760, 540, 4300, 315));
  Lbl担当者名 = ラベル(p, "Lbl担当者名", "担当者", QRectF(5200, 560, 700, 285));
  Txt担当者 = 作る<QLineEdit>(p, "Txt担当者", QRectF(5900, 540, 1500, 315));
  Txt担当者->setAlignment(Qt::AlignCenter);
  Com担当者参照 = ボタン(p, "Com担当者参照", "参照", QRectF(7410, 540, 500, 315));
  Com担当者参照->hide();
  押下で動作(Com担当者参照, [this](Qt::MouseButton) { 障害表示(this, [&] { 担当者参照(); }); });

  Lblコード = ラベル(p, "Lblコード", "顧客ID", QRectF(60, 960, 700, 285));
  Lbl顧客コード = ラベル(p, "Lbl顧客コード", "", QRectF(760, 940, 900, 315));
  Lbl顧客コード->setAlignment(Qt::AlignCenter);
  Lbl顧客コード->setFrameShape(QFrame::Box);
  Lbl社氏名名 = ラベル(p, "Lbl社氏名名", "", QRectF(1750, 960, 600, 285));
  Txt氏名 = 作る<QLineEdit>(p, "Txt氏名", QRectF(2350, 940, 3000, 315));
  Txt氏名->setToolTip("顧客の氏名を記入します   F9　= 既存顧客の参照");
  フリガナ取得設定(Txt氏名);
  Com仕客参照 = ボタン(p, "Com仕客参照", "[F9] 参照", QRectF(5360, 940, 900, 315));
  Com顧客消去 = ボタン(p, "Com顧客消去", "顧客消去", QRectF(6270, 940, 900, 315));
  Com顧客消去->setToolTip("表示中の顧客を消去します");
  Com仕客参照->hide();
  Com顧客消去->hide();
  押下で動作(Com仕客参照, [this](Qt::MouseButton) {
    障害表示(this, [&] {
      // The name is noted before the lookup so that a lookup left without a choice, which leaves
      // the name as it was, does not set the change mark. 閉じてよい compares against the same 入力前文字.
      入力前文字 = Txt氏名->text();
      顧客参照呼出し();
      if (Txt氏名->text() != 入力前文字) 変更中表示();
    });
  });
  押下で動作(Com顧客消去, [this](Qt::MouseButton) { 障害表示(this, [&] { 顧客消去(); }); });
  Labelカナ名名 = ラベル(p, "Labelカナ名名", "ｶﾅ名", QRectF(7250, 960, 500, 285));
  Txt読み仮名 = 作る<QLineEdit>(p, "Txt読み仮名", QRectF(7750, 940, 2300, 315));
  Txt読み仮名->setToolTip("読みカナ名を 記入します");

  Lbl郵便番号名 = ラベル(p, "Lbl郵便番号名", "〒", QRectF(60, 1360, 300, 285));
  Txt郵便番号 = 作る<QLineEdit>(p, "Txt郵便番号", QRectF(360, 1340, 1000, 315));
  Txt郵便番号->setToolTip("ここには　郵便番号を入力します");
  Com郵便番号検索 = ボタン(p, "Com郵便番号検索", "〒", QRectF(1370, 1340, 400, 315));
  Com郵便番号検索->setToolTip("郵便番号辞書から 住所を 選択できます");
  Com郵便番号検索->hide();
  押下で動作(Com郵便番号検索, [this](Qt::MouseButton b) { 障害表示(this, [&] { 郵便番号検索(b); }); });
  Lbl電話名 = ラベル(p, "Lbl電話名", "電話", QRectF(1850, 1360, 500, 285));
  Txt電話番号 = 作る<QLineEdit>(p, "Txt電話番号", QRectF(2350, 1340, 1600, 315));
  Txt電話番号->setToolTip("電話番号を入力します");
  for (QLineEdit* e : {Txt郵便番号, Txt電話番号}) 入力モード設定(e, 入力モード::オフ);
  入力モード設定(Txt読み仮名, 入力モード::半角カナ);
  Lbl住所名 = ラベル(p, "Lbl住所名", "住 所", QRectF(4050, 1360, 600, 285));
  Txt住所 = 作る<QLineEdit>(p, "Txt住所", QRectF(4650, 1340, 5400, 315));
  Txt住所->setToolTip("住所を入力します");

  // textChanged also fires for setText and clear, so 氏名変更 runs when code fills or empties the
  // name, not just when the user types.
  connect(Txt氏名, &QLineEdit::textChanged, this, [this] { 障害表示(this, [&] { 氏名変更(); }); });
}

void QuoteEntryScreen::下部作成() {
  Frame_B = 作る<QWidget>(Frame_A, "Frame_B", QRectF(0, 5380, 11850, 3100));
  QWidget* p = Frame_B;
  Frame取引条件 = 枠(p, "Frame取引条件", "取引条件", QRectF(0, 240, 5300, 1400));
  // The order here is the order in which 欄[0] to 欄[3] are handed to the members below. The last
  // box starts at 250 + 3 × 280 = 1090 and ends at 1365, just inside the frame's 1400; a fifth
  // would not fit.
  const std::pair<const char*, const char*> 条件[] = {
      {"Txt受渡期日", "受渡期日"}, {"Txt受渡場所", "受渡場所"}, {"Txt取引方法", "取引方法"}, {"Txt有効期限", "有効期限"}};
  QLineEdit* 欄[4];
  for (int i = 0; i < 4; ++i) {
    ラベル(Frame取引条件, nullptr, QString::fromUtf8(条件[i].second), QRectF(100, 260 + i * 280, 900, 270));
    欄[i] = 作る<QLineEdit>(Frame取引条件, 条件[i].first, QRectF(1000, 250 + i * 280, 4200, 275));
  }
  Txt受渡期日 = 欄[0];
  Txt受渡場所 = 欄[1];
  Txt取引方法 = 欄[2];
  Txt有効期限 = 欄[3];

  Frame1 = 枠(p, "Frame1", "印刷時の設定", QRectF(5400, 240, 3000, 1400));
  Check商品税込表示 = 作る<QCheckBox>(Frame1, "Check商品税込表示", QRectF(100, 250, 1400, 285));
  Check商品税込表示->setText("税込表示");
  Check見積書控え発行 = 作る<QCheckBox>(Frame1, "Check見積書控え発行", QRectF(1500, 250, 1400, 285));
  Check見積書控え発行->setText("控え発行");
  Check見積書控え発行->setToolTip("チェックで　控えも印刷します");
  ラベル(Frame1, "Label用紙サイズ", "用紙　　サイズ", QRectF(100, 620, 1300, 285));
  Combo用紙サイズ = 作る<QComboBox>(Frame1, "Combo用紙サイズ", QRectF(1500, 600, 1300, 315));
  Combo用紙サイズ->setToolTip("用紙の サイズ( A4 B5 A5 )を 指定します ");
  ラベル(Frame1, "Label用紙向き", "用紙向き", QRectF(100, 990, 1300, 285));
  Combo用紙向き = 作る<QComboBox>(Frame1, "Combo用紙向き", QRectF(1500, 970, 1300, 315));
  Combo用紙向き->setToolTip("用紙の向きを 縦置き か 横置きで 指定します");
  // clicked, like activated on the two combo boxes, reports user actions only. 用紙初期データ読込み can
  // therefore set the controls without writing the settings back.
  connect(Check見積書控え発行, &QCheckBox::clicked, this, [this](bool on) {
    障害表示(this, [&] { 設定値書込み(紙設定名("の控え印刷有無"), on ? "1" : "0"); });
  });
  connect(Check商品税込表示, &QCheckBox::clicked, this, [this](bool on) {
    障害表示(this, [&] { 設定値書込み(紙設定名("の税込表示"), on ? "1" : "0"); });
  });
  connect(Combo用紙サイズ, &QComboBox::activated, this, [this] {
    障害表示(this, [&] { 設定値書込み(紙設定名("の用紙種類"), Combo用紙サイズ->currentText().trimmed()); });
  });
  connect(Combo用紙向き, &QComboBox::activated, this, [this] {
    障害表示(this, [&] { 設定値書込み(紙設定名("の用紙向き"), Combo用紙向き->currentText()); });
  });

  Frm差額 = 枠(p, "Frm差額", "", QRectF(8500, 240, 3300, 1400));
  // Makes a caption and its value box on one line and returns both. Most callers keep just the
  // value; the cost line keeps its caption too, because 各処理に合せた初期設定 fills in the text later.
  auto 合計 = [this](const char* 名, const char* 名名, const QString& 表題, double top) {
    QLabel* n = ラベル(Frm差額, 名名, 表題, QRectF(100, top, 1000, 285));
    QLabel* v = ラベル(Frm差額, 名, "", QRectF(1150, top, 2000, 285));
    v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    v->setFrameShape(QFrame::Box);
    return std::pair{n, v};
  };
  Lbl税抜売価の合計 = 合計("Lbl税抜売価の合計", "Lbl税抜売価の合計名", "売価合計", 200).second;
  std::tie(Lbl仕入総額名, Lbl仕入総額) = 合計("Lbl仕入総額", "Lbl仕入総額名", "", 500);
  Lbl差益 = 合計("Lbl差益", "Lbl差益名", "差益", 800).second;
  Lbl税込の合計 = 合計("Lbl税込の合計", "Lbl税込の合計名", "税込合計", 1100).second;

  Frame保存モード選択枠 = 枠(p, "Frame保存モード選択枠", "保存モード", QRectF(0, 1700, 3300, 600));
  Option別頁保存 = 作る<QRadioButton>(Frame保存モード選択枠, "Option別頁保存", QRectF(100, 250, 1500, 285));
  Option別頁保存->setText("別頁で保存");
  Option上書保存 = 作る<QRadioButton>(Frame保存モード選択枠, "Option上書保存", QRectF(1650, 250, 1500, 285));
  Option上書保存->setText("上書き保存");
  Frame保存モード選択枠->hide();

  const double y = 2450, h = 400;
  Com保存 = ボタン(p, "Com保存", "保　　存", QRectF(0, y, 1500, h));
  Com保存->setToolTip("入力したデータを 保存します");
  Com印刷 = ボタン(p, "Com印刷", "印  刷", QRectF(1600, y, 1300, h));
  Comプレビュー = ボタン(p, "Comプレビュー", "プレビュー", QRectF(3000, y, 1300, h));
  Com削除 = ボタン(p, "Com削除", "削除", QRectF(4400, y, 1300, h));
  Com売上編入 = ボタン(p, "Com売上編入", "売上処理へ", QRectF(5800, y, 1500, h));
  Comキャンセル = ボタン(p, "Comキャンセル", "閉じる", QRectF(10350, y, 1450, h));
  // These four work on a stored quote and start disabled; 削除_Click turns the same four off again
  // once the quote is gone.
  for (QPushButton* b : {Com印刷, Comプレビュー, Com削除, Com売上編入}) b->setEnabled(false);
  connect(Com印刷, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 印刷_Click(); }); });
  connect(Comプレビュー, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { プレビュー_Click(); }); });
  connect(Com削除, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 削除_Click(); }); });
  connect(Com保存, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 保存_Click(); }); });
  connect(Com売上編入, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 売上編入_Click(); }); });
  押下で動作(Comキャンセル, [this](Qt::MouseButton) { 障害表示(this, [&] { 閉じる(); }); }, false);
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 閉じる(); }); });
}

// ---------------------------------------------------------------- opening

void QuoteEntryScreen::見積書の作成() {
  開始準備(QStringLiteral("見積書"));
  exec();
}

void QuoteEntryScreen::仮納品書の作成() {
  開始準備(QStringLiteral("仮納品書"));
  exec();
}

// The kind has to be set before 読込み, which reads it throughout. It is compared with 見積書, and any
// other text is handled as the delivery note.
void QuoteEntryScreen::開始準備(const QString& 区分) {
  帳票区分 = 区分;
  開始日付 = 処理日付;
  読込み();
}

// Prepares the window before exec shows it. The paper lists must be filled before the stored
// choices are read, and one of the two row designs must be in place before 画面再配置 measures it.
void QuoteEntryScreen::読込み() {
  行 = {};
  Com電卓->raise();
  // On a screen no taller than the window's built height of 9000 twips, the window opens
  // maximized.
  if (QScreen* s = screen(); s && screen::pixelsToTwipsY(s->geometry().height()) <= 9000)
    setWindowState(windowState() | Qt::WindowMaximized);
  フォーム位置復元(this, 12450, 9000);
  見積処理年月 = 最新処理年月確認();
  各処理に合せた初期設定();
  用紙コンボボックス設定();
  用紙初期データ読込み();
  HScroll1->setRange(0, 1);
  if (FUN設定値読込み("仕入売上処理新旧FLAG") == "新") {
    Lbl商品行数->setText("２行");
    商品入出庫枠_デザイン2行();
  } else {
    Lbl商品行数->setText("１行");
    商品入出庫枠_デザイン1行();
  }
  ToolTip_Text_設定();
  // Lets resizeEvent and event do their work from now on. Resizes up to this point were ignored,
  // so the layout is run once by hand.
  読込み済み_ = true;
  画面再配置();
  Txt見積件名->setFocus();
}

// Also called after a deletion, to put captions and table names back for the same kind.
void QuoteEntryScreen::各処理に合せた初期設定() {
  const bool 見積 = 帳票区分 == "見積書";
  setWindowTitle(見積 ? "見積書 作成" : "仮納品書 作成");
  Lblタイトル->setText(見積 ? "見積書 の 作成" : "仮納品書の作成");
  Lbl見積ID->setText(見積 ? "見積ID" : "納品ID");
  Com見積書参照->setText(見積 ? "登録済 見積書 表示" : "登録済 納品書 表示");
  Frame取引条件->setVisible(見積);
  const 見積表組 t = 見積表組選択(帳票区分);
  見積表名 = t.見積表名;
  見積商品表名 = t.見積商品表名;
  見積内訳表名 = t.見積内訳表名;
  Frm在庫枠->setTitle(見積 ? "見積する商品の入力" : "納品する商品の入力");
  // The delivery note hides the terms frame, and the totals frame moves to the right edge of
  // Frame_B: with the built widths, 11850 - 3300 = 8550 instead of 8500.
  if (!見積) 左上設定(Frm差額, 配置値(Frame_B).width() - 配置値(Frm差額).width(), 配置値(Frm差額).top());
  Lbl仕入総額名->setText("売上原価");
  背景設定(Lblタイトル, QColor(255, 255, 0));
  Lbl社氏名名->setText("氏 名");
  Com仕客参照->setToolTip("顧客を参照し その中から選ぶ事が出来ます");
}

void QuoteEntryScreen::ToolTip_Text_設定() {
  const QString K = 帳票区分 == "見積書" ? QStringLiteral("見積書") : QStringLiteral("仮納品書");
  Txt見積件名->setToolTip(K + "の件名(題名)を記入します");
  Check商品税込表示->setToolTip(K + "を税込で表示します");
  Comプレビュー->setToolTip("表示中の" + K + "の 印刷パターンを 画面表示します");
  Com売上編入->setToolTip("表示中の" + K + "を　売上処理へ 進めます");
  Com見積書参照->setToolTip("既に登録済みの " + K + "を 再表示させます");
  Com印刷->setToolTip("表示中の" + K + "を 印刷します");
  Com削除->setToolTip("表示中の" + K + "を 削除します");
  for (int i = 0; i < 配列要素数; ++i) {
    Txt商品メモ[i]->setToolTip("見積 又は 納品時点の 商品のメモをして置きます 　ENDキー = 商品入力欄の終了");
    Txt請求書用品名[i]->setToolTip("ここには " + K + "に 表示する 品名を 記入します(任意)　ENDキー = 商品入力欄の終了");
  }
  Com保存->setToolTip("入力したデータを 保存します");
  Com行数変更->setToolTip("一商品の入力枠を １行か ２行かの 切替えをします");
}

// The kind goes into the setting's name, so the two kinds are looked up with their own paper,
// direction, copy and tax choices.
QString QuoteEntryScreen::紙設定名(const QString& 項目) const { return 見積用紙設定名(帳票区分, 項目); }

// The lists are cleared first so that a second opening of the same window does not double the
// entries.
void QuoteEntryScreen::用紙コンボボックス設定() {
  Combo用紙サイズ->clear();
  Combo用紙サイズ->addItems({"A4", "A5", "B5"});
  Combo用紙向き->clear();
  Combo用紙向き->addItems({"縦", "横"});
}

void QuoteEntryScreen::用紙初期データ読込み() {
  Check見積書控え発行->setChecked(数(FUN設定値読込み(紙設定名("の控え印刷有無"))) != 0);
  Check商品税込表示->setChecked(std::nearbyint(数(FUN設定値読込み(紙設定名("の税込表示")))) != 0);
  // A text that is not in the list leaves the selection as it is, which after the refill is the
  // first entry, A4.
  Combo用紙サイズ->setCurrentText(用紙種類表示(FUN設定値読込み(紙設定名("の用紙種類"))));
  Combo用紙向き->setCurrentText(用紙向き表示(FUN設定値読込み(紙設定名("の用紙向き"))));
}

// ---------------------------------------------------------------- change mark and clears

void QuoteEntryScreen::変更中表示() { Lbl変更確認->setText("変更"); }

// Empties the boxes on screen; the values held in 行 are left to 商品変数の初期化, so a full reset needs
// both.
void QuoteEntryScreen::画面_クリアー() {
  for (QLabel* l : {Lbl見積書ID, Lbl顧客コード}) l->clear();
  for (QLineEdit* e : {Txt見積件名, Txt読み仮名, Txt氏名, Txt住所, Txt郵便番号, Txt電話番号, Txt担当者}) e->clear();
  for (int i = 0; i < 行数; ++i) {
    for (QLabel* l : {Lbl商品ID[i], Lbl品種[i], Lbl売単価[i], Lbl前残[i]}) l->clear();
    for (QLineEdit* e : {Txt型式[i], Txt請求書用品名[i], TXT単価[i], Txt入出庫数[i], Txt単位[i], Txt税抜額[i],
                         Txt税込額[i], Txt課税率[i], Txt商品メモ[i]})
      e->clear();
    背景設定(Lbl商品ID[i], 行地色);
    背景設定(Lbl品種[i], 行地色);
  }
  for (QLabel* l : {Lbl税抜き合計, Lbl税込合計, Lbl税抜売価の合計, Lbl仕入総額, Lbl差益, Lbl税込の合計, Lbl売上有無})
    l->clear();
  for (QLineEdit* e : {Txt受渡期日, Txt受渡場所, Txt取引方法, Txt有効期限}) e->clear();
}

// 削除_Click calls this after 画面_クリアー. Emptying the name box there runs 氏名変更, so clearing the change
// mark afterwards makes sure that no mark from the clearing is left.
void QuoteEntryScreen::商品変数の初期化() {
  Lbl変更確認->clear();
  for (int i = 0; i < 行数; ++i) {
    行.商品ID[size_t(i)].clear();
    行.商品メモ[size_t(i)].clear();
    行.請求書用品名[size_t(i)].clear();
    行.単位[size_t(i)].clear();
    行.数量[size_t(i)] = 0;
    行.販売金額[size_t(i)] = 0;
    行.税込金額[size_t(i)] = 0;
    行.課税率[size_t(i)] = 0;
    行.貸借区分[size_t(i)] = 0;
  }
  商品内訳コメント仮の初期化();
}

// ---------------------------------------------------------------- commands

bool QuoteEntryScreen::印刷前点検() {
  int 件数 = 0;
  for (int i = 0; i < 行数; ++i)
    if (!空(Lbl商品ID[i]->text())) ++件数;
  if (件数 == 0) {
    beep::鳴らす();
    MsgBox("商品が入力されてません", msgbox::vbOKOnly);
    return false;
  }
  // Printing and preview are given the quote's ID and not the boxes' contents, so edits must be
  // stored before they can appear on paper.
  if (Lbl変更確認->text() == "変更") {
    MsgBox("先に保存して下さい", msgbox::vbOKOnly);
    return false;
  }
  return true;
}

void QuoteEntryScreen::印刷_Click() {
  if (!印刷前点検()) return;
  const QString 問 = 帳票区分 == "見積書" ? "見積書を印刷します" : "納品書を印刷します";
  if (MsgBox(問, msgbox::vbYesNo) != msgbox::vbYes) return;
  // Each round checks the printer. A result of 1 asks whether to try again, and Yes goes round
  // once more; any other result prints and leaves the loop.
  for (;;) {
    const QRectF 窓(0, 0, screen::pixelsToTwipsX(width()), screen::pixelsToTwipsY(height()));
    const QRectF 板 = 配置値(Picture_メッセージ);
    左上設定(Picture_メッセージ, (窓.width() - 板.width()) / 2, (窓.height() - 板.height()) / 2);
    Picture_メッセージ->setText("プリンター点検中 少しお待ち下さい");
    Picture_メッセージ->show();
    Picture_メッセージ->raise();
    // The printer check keeps the window from painting, so the message is brought to the screen
    // before it starts.
    repaint();
    事象::描画処理();
    const int 結果 = 印刷画面呼出し(this, "FUNプリンターのセットと点検", {帳票区分}).toInt();
    Picture_メッセージ->hide();
    repaint();
    if (結果 != 1) {
      // This is a second, fresh print screen, so nothing the check stored in its own instance is
      // available here.
      印刷画面呼出し(this, "見積書印刷メイン", {Lbl見積書ID->text(), 帳票区分});
      break;
    }
    if (点検異常表示("プリンターが異常です 点検して下さい", "点検OKなら はいを 押して下さい\r\r印刷中止なら いいえを 押して下さい",
                     msgbox::vbYesNo) != msgbox::vbYes)
      break;
  }
  // Reached after printing and after giving up alike, so the invoice or quote printer does not
  // stay selected for later work.
  主プリンター設定();
}

void QuoteEntryScreen::プレビュー_Click() {
  if (!印刷前点検()) return;
  印刷画面呼出し(this, "プレビュー", {Lbl見積書ID->text(), 帳票区分});
}

void QuoteEntryScreen::削除_Click() {
  if (空(Lbl見積書ID->text())) {
    beep::鳴らす();
    MsgBox("削除するデーターが表示されてません", msgbox::vbOKOnly);
    return;
  }
  if (MsgBox("件名[ " + Txt見積件名->text().trimmed() + " ]を　削除します\r\r確認よろしいですか", msgbox::vbYesNo) !=
      msgbox::vbYes)
    return;
  // The format f with 0 decimals writes the ID in plain digits; the default would turn 1234567
  // into 1.23457e+06.
  見積データ削除実行(帳票区分, QString::number(数(Lbl見積書ID), 'f', 0));
  画面_クリアー();
  商品変数の初期化();
  各処理に合せた初期設定();
  Frame保存モード選択枠->hide();
  for (QPushButton* b : {Com売上編入, Comプレビュー, Com削除, Com印刷}) b->setEnabled(false);
}

void QuoteEntryScreen::売上編入_Click() {
  if (Lbl売上有無->text() == "売上処理済み") {
    beep::鳴らす();
    MsgBox("売上完了済みです", msgbox::vbOKOnly);
    Comキャンセル->setEnabled(true);
    Comキャンセル->setFocus();
    return;
  }
  int 件数 = 0;
  for (int i = 0; i < 行数; ++i)
    if (!空(Lbl商品ID[i]->text())) ++件数;
  if (件数 == 0) {
    beep::鳴らす();
    MsgBox("商品の 入力が されてません", msgbox::vbOKOnly);
    return;
  }
  // The sales screen is opened with the stored ID alone, so unsaved edits would not reach it.
  if (Lbl変更確認->text() == "変更") {
    MsgBox("先に保存して下さい", msgbox::vbOKOnly);
    return;
  }
  const bool 見積 = 帳票区分 == "見積書";
  QString 処理名 = 見積 ? "見積書データの売上" : "仮納品書データの売上";
  // The check may be unset and is then skipped; a result of 1 means the transfer is given up
  // without a further question.
  if (仕訳閲覧呼出し::処理実行中点検 && 仕訳閲覧呼出し::処理実行中点検(処理名) == 1) return;
  if (MsgBox("件名 [  " + Txt見積件名->text().trimmed() + "  ] を\r\r売上処理に進めます。\r\r確認よろしいですか",
             msgbox::vbYesNo) != msgbox::vbYes)
    return;
  仕訳修正画面呼出し(QString::number(数(Lbl見積書ID), 'f', 0), 見積 ? "見積入力" : "仮納品書入力");
}

// Closing moves no focus: what was typed into the box still in use counts
// as a change before the question is decided.
bool QuoteEntryScreen::閉じてよい() {
  if (auto* e = qobject_cast<QLineEdit*>(focusWidget()); e && !e->isReadOnly()) {
    // The date boxes have their own remembered value, apart from the one the other boxes share;
    // comparing with the wrong one would report a change that was not made.
    const QString& 前 = e == Txt年 || e == Txt月 || e == Txt日 ? 日付入力前値 : 入力前文字;
    if (e->text() != 前) 変更中表示();
  }
  // Without a change mark the left side is already true and no question appears.
  return Lbl変更確認->text() != "変更" ||
         MsgBox("入力中のデータは 保存されません。\r\rよろしいですか", msgbox::vbYesNo + msgbox::vbExclamation) ==
             msgbox::vbYes;
}

void QuoteEntryScreen::閉じる() {
  if (閉じてよい()) close();
}

void QuoteEntryScreen::電卓実行() {
  QLineEdit* 欄 = nullptr;
  // The target is kept as a row number and a box name. A row out of range or a name other than
  // these three leaves 欄 null, and the calculator does not open.
  if (電卓対象行 >= 0 && 電卓対象行 < 行数) {
    if (電卓対象欄 == "TXT単価") 欄 = TXT単価[電卓対象行];
    else if (電卓対象欄 == "Txt税抜額") 欄 = Txt税抜額[電卓対象行];
    else if (電卓対象欄 == "Txt税込額") 欄 = Txt税込額[電卓対象行];
  }
  if (!欄) return;
  // The calculator takes the date by reference and could change it, so it gets a copy and 開始日付
  // stays as it was.
  QString 日付 = 開始日付;
  const double v = 窓口.電卓(欄, 電卓表示位置.x(), 電卓表示位置.y(), 日付);
  欄->setText(書式(v, "#,###"));
  欄->setFocus();
}

void QuoteEntryScreen::行数変更() {
  // Anything but ２行 switches to two lines. The choice is also written to the settings, where 読込み
  // finds it at the next opening.
  if (Lbl商品行数->text() != "２行") {
    設定値書込み("仕入売上処理新旧FLAG", "新");
    Lbl商品行数->setText("２行");
    商品入出庫枠_デザイン2行();
  } else {
    設定値書込み("仕入売上処理新旧FLAG", "旧");
    Lbl商品行数->setText("１行");
    商品入出庫枠_デザイン1行();
  }
  if (空(Txt氏名->text()))
    Txt見積件名->setFocus();
  else
    Txt型式[0]->setFocus();
  // The two designs differ in size, so the frames and scroll bars have to be fitted again.
  画面再配置();
}

// ---------------------------------------------------------------- window

bool QuoteEntryScreen::event(QEvent* e) {
  // The date is filled in when the window first becomes active. Testing for an empty day box keeps
  // a date the user typed from being replaced on coming back from another window.
  if (e->type() == QEvent::WindowActivate && 読込み済み_ && 空(Txt日->text())) {
    QString err;
    Txt年->setText(FUN日付変換(開始日付.left(10), "gee", err));
    Txt月->setText(FUN日付変換(開始日付.left(10), "mm", err));
    Txt日->setText(FUN日付変換(開始日付.left(10), "dd", err));
  }
  return QDialog::event(e);
}

void QuoteEntryScreen::keyPressEvent(QKeyEvent* e) {
  // QDialog would answer Escape by rejecting at once; going through 閉じる keeps the question about
  // unsaved data.
  if (e->key() == Qt::Key_Escape) {
    e->accept();
    障害表示(this, [&] { 閉じる(); });
    return;
  }
  // Enter belongs to the boxes, never to a default button.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

void QuoteEntryScreen::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  if (読込み済み_) 画面再配置();
}

// Fits the frames to the window in a fixed order: heights, then widths, then the minimum size,
// then the centring of Frame_A. Later steps read back what earlier ones have set, so the order
// matters.
void QuoteEntryScreen::画面再配置() {
  const QRect 外 = frameGeometry();
  const double 幅 = screen::pixelsToTwipsX(外.width()), 高 = screen::pixelsToTwipsY(外.height());
  const double 内高 = screen::pixelsToTwipsY(height());
  左上設定(Com電卓, 幅 - 配置値(Com電卓).width() - 100, 0);
  // At 7501 twips or less the heights stay as they were. Above that the item frame gets what is
  // left: an outer height of 9000 gives it 9000 - 5400 = 3600.
  if (高 - 7500 > 1) {
    高さ設定(Frame_A, 内高 - 100);
    高さ設定(Frm在庫枠, 高 - 5400);
    const QRectF 帯 = 配置値(Pictureラベル欄);
    高さ設定(Picture商品外側, 配置値(Frm在庫枠).height() - (帯.top() + 帯.height() + 360) - 25);
    const QRectF 窓 = 配置値(Picture商品外側);
    高さ設定(VScroll商品, 窓.height());
    const double 差 = 配置値(Picture商品内側).height() - 窓.height();
    // The scroll range is the part of the inner panel that does not fit, in twips: 6000 of rows in
    // a window of 2500 gives 3500. If everything fits it is 0.
    VScroll商品->setMaximum(int(std::lround(差 > 0 ? 差 : 0)));
    const double 枠下 = 配置値(Frm在庫枠).top() + 配置値(Frm在庫枠).height();
    上端設定(HScroll1, 枠下);
    上端設定(Frame_B, 枠下);
    for (QLabel* l : {Lbl税抜き合計, Lbl税込合計, Lbl在庫合計名}) 上端設定(l, 窓.top() + 窓.height() + 10);
    上端設定(Com商品の検索, 窓.top() + 窓.height() + 40);
    上端設定(Com商品の新規登録, 窓.top() + 窓.height() + 40);
    上端設定(Com品内訳メモ, 窓.top() + 窓.height() + 70);
  }
  幅設定(Frame_A, 幅 - 300);
  const double 必要 = 配置値(VScroll商品).width() + 配置値(Picture商品外側).width();
  // If the rows and their scroll bar fit, the frames shrink to that width. Otherwise the frame is
  // cut to the window with the vertical bar at its right edge, and the one-line design gets the
  // horizontal bar.
  if (必要 <= 配置値(Frame_A).width()) {
    左上設定(VScroll商品, 配置値(Picture商品外側).width(), 配置値(VScroll商品).top());
    幅設定(Frm在庫枠, 必要);
    幅設定(Frame_A, 配置値(Frm在庫枠).width() + 50);
    HScroll1->hide();
  } else {
    幅設定(Frm在庫枠, 配置値(Frame_A).width() - 100);
    左上設定(VScroll商品, 配置値(Frm在庫枠).width() - 配置値(VScroll商品).width(), 配置値(VScroll商品).top());
    if (Lbl商品行数->text() == "１行") HScroll1->show();
  }
  // A hidden bar must not leave the panel shifted. isHidden is asked because isVisible is also
  // false while the window itself is not yet shown, as on the call from 読込み.
  if (HScroll1->isHidden()) HScroll1->setValue(0);
  幅設定(Frame_B, 配置値(Frm在庫枠).width());
  左上設定(HScroll1, 配置値(Frm在庫枠).width() - 配置値(HScroll1).width(), 配置値(HScroll1).top());
  // Clear of the frame's right line (two pixels), which would run down its side.
  左上設定(Com行数変更, 配置値(Frm在庫枠).width() - 配置値(Com行数変更).width() - 20 - screen::pixelsToTwipsX(2),
           配置値(Com行数変更).top());
  左上設定(Lbl商品行数, 配置値(Com行数変更).left() - 配置値(Lbl商品行数).width(), 配置値(Lbl商品行数).top());
  if (!(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) {
    const int 最小幅 = screen::twipsToPixelsX(12450), 最小高 = screen::twipsToPixelsY(8625);
    if (外.width() < 最小幅 || 外.height() < 最小高) {
      // The minimum applies to the outer frame but resize takes the inner size, so the shortfall
      // is added: 800 pixels outside against 830 adds 30 to width(). The resize event then runs
      // this method again, which does the centring.
      resize(std::max(width(), width() + 最小幅 - 外.width()), std::max(height(), height() + 最小高 - 外.height()));
      return;
    }
  }
  // Half the free width, less 100 twips: a window of 13000 and a frame of 12000 put it at 500 -
  // 100 = 400.
  左上設定(Frame_A, (幅 - 配置値(Frame_A).width()) / 2 - 100, (内高 - 配置値(Frame_A).height()) / 2);
}

void QuoteEntryScreen::closeEvent(QCloseEvent* e) {
  // The title bar's box asks as the close button does.
  bool 閉じる = true;
  // A close() made by the program, as in the method 閉じる, is not spontaneous, so the question is
  // not put twice. The local 閉じる is the answer, not the method.
  if (e->spontaneous()) 障害表示(this, [&] { 閉じる = 閉じてよい(); });
  if (!閉じる) {
    e->ignore();
    return;
  }
  // The position is saved only once the window is really going, not when the user chose to stay.
  フォーム位置保存(this);
  QDialog::closeEvent(e);
}

// ---------------------------------------------------------------- registration

void 見積書作成登録() {
  using screen_registry::型手続き登録;
  // The registry finds the window and its procedures by these texts, so they must match what
  // callers pass, character for character. Both entry points ignore the argument list.
  screen_registry::型登録<QuoteEntryScreen>(QStringLiteral("見積書作成"));
  const QString 名 = QStringLiteral("見積書作成");
  型手続き登録<QuoteEntryScreen>(名, "見積書の作成", [](QuoteEntryScreen& s, const QStringList&) { s.見積書の作成(); });
  型手続き登録<QuoteEntryScreen>(名, "仮納品書の作成", [](QuoteEntryScreen& s, const QStringList&) { s.仮納品書の作成(); });
}
