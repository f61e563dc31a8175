/*
 * Runs the modal screen on which opening products and their stock are entered, corrected and
 * deleted, with a list of them beside the entry frame. The opening month must be set through
 * 導入年月設定 before use, because the list, the tax rate and the stored quantity depend on it. 登録モード_
 * tells a new entry from a correction: picking a product switches to correction, and saving or
 * deleting returns to a new entry. Box events go through eventFilter to 入った, 出た and キー, which
 * handle entry, leaving and keys. Saving goes through FUN保存前点検, and the list is then read again.
 */
#include "masters/ui/initial_product_screen.h"
#include "common/ui/fault_notice.h"
#include "common/ui/input_mode.h"
#include "masters/ui/product_picker_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "common/byte_width.h"
#include "common/globals.h"
#include "common/half_width_kana.h"
#include "common/lookups.h"
#include "common/month_areas.h"
#include "common/settings.h"
#include "common/tax.h"
#include "common/text_helpers.h"
#include "common/ui/box_events.h"
#include "common/ui/calculator_screen.h"
#include "common/ui/reading_filter.h"
#include "common/ui/screen_place.h"
#include "common/ui/window_placement_ui.h"
#include "masters/opening_stock.h"
#include "masters/products.h"
#include "masters/ui/duplicate_product_dialog.h"
#include "masters/ui/master_picker.h"
#include "masters/ui/product_condition_dialog.h"
#include "masters/ui/product_entry.h"
#include "masters/ui/scroll_pickers.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/deferred_error.h"
#include "platform/ui/fonts.h"
#include "platform/ui/grid.h"

using namespace msgbox;
using 商品欄::バイト切詰め;
using 商品欄::偶数丸め;
using 商品欄::値;
using 商品欄::管理しない;
using 商品欄::管理する;

// An optional hook: closeEvent calls it once when it is set, and does without when it is empty.
std::function<void()> InitialProductScreen::財務残高画面再表示;

// The picker is held in a replaceable function. 商品リスト treats an empty function like a pick that
// chose nothing.
std::function<QString(const QString&, const QString&, const QString&, const QString&)> InitialProductScreen::商品選択 =
    [](const QString& 区分, const QString& 条件, const QString& 年月, const QString& 日付) {
      return ProductPicker::選択(区分, 条件, 年月, 日付);
    };

namespace {

const QString 新規 = QStringLiteral("新規");
const QString 修正 = QStringLiteral("修正");
const QString キャンセル = QStringLiteral("キャンセル");
// The grid colours below are plain numbers with red in the lowest byte, the reverse of a style
// sheet's order, which is why 赤 is 255.
const QString 編集色 = QStringLiteral("background-color: #FEFEFF;");  // &HFFFEFE
constexpr double 上限 = 99999999;
constexpr int 赤 = 255;
constexpr int 白 = 0xFFFFFF;
// Widths by grid column, 15 in all to match setCols(15). Zero hides column 0, and -1 leaves column
// 12 as the grid has it; that column holds the product ID the click handler reads. Adding or
// moving a column means changing this table, the loops over 15 and the 12 together.
constexpr int 列幅[] = {0, 600, 1800, 3200, 1000, 1000, 700, 1800, 1800, 1800, 2200, 800, -1, 1600, 500};

bool 一字(const QKeyEvent* k) {
  // Accepts one character with a code from 14 to 126, so Enter (13), kana and kanji do not count,
  // nor do keys that yield no text.
  const QString t = k->text();
  return t.size() == 1 && t.at(0).unicode() > 13 && t.at(0).unicode() < 127;
}

}  // namespace

InitialProductScreen::InitialProductScreen(QWidget* parent) : QDialog(parent ? parent : screen_place::開く窓()) {
  setObjectName(QStringLiteral("初期_商品新規登録"));
  setWindowTitle(QStringLiteral("商品新規登録"));
  setFont(screen_font::字体(10));
  組立て();
  商品欄::価格を見せておく(this, 欄組());
  読込み();
}

InitialProductScreen::~InitialProductScreen() = default;

void InitialProductScreen::導入年月設定(const QString& 導入年月) {
  // The month's closing date is worked out once here and then serves the tax rate, the calculator
  // and the product picker. The frame is prepared last, when both values stand.
  導入年月_ = 導入年月;
  導入月締日_ = FUN月度締日付(導入年月);
  新規登録準備();
}

void InitialProductScreen::商品登録(const QString& 導入年月) {
  InitialProductScreen w;
  w.導入年月設定(導入年月);
  // The opening defaults to a stock-managed entry whatever the setting says.
  w.Combo在庫管理有無->setCurrentIndex(1);
  // The list is filled only now because its query needs the opening month, which the constructor
  // does not know.
  障害表示(&w, [&] { w.レコードセット作成(w.抽出条件文_); });
  w.exec();
}

void InitialProductScreen::組立て() {
  auto 置く = [](QWidget* w, const char* name, int left, int top, int width, int height) {
    w->setObjectName(QString::fromUtf8(name));
    w->setGeometry(screen_place::twips(left, top, width, height));
  };
  Frame登録外側枠 = new QGroupBox(this);
  置く(Frame登録外側枠, "Frame登録外側枠", 0, 100, 4770, 8200);
  Lblタイトル = new QLabel(QStringLiteral("商品の登録・訂正"), Frame登録外側枠);
  置く(Lblタイトル, "Lblタイトル", 150, 100, 3000, 400);
  Lblタイトル->setFont(screen_font::字体(13, true));
  Lbl登録モード = new QLabel(Frame登録外側枠);
  置く(Lbl登録モード, "Lbl登録モード", 150, 500, 4400, 300);
  Lbl登録モード->setStyleSheet(QStringLiteral("color: blue;"));
  Frm登録枠 = new QGroupBox(QStringLiteral("商品登録枠"), Frame登録外側枠);
  置く(Frm登録枠, "Frm登録枠", 60, 800, 4650, 6300);

  // Row n of the frame starts at 300 + n * 370 twips, so row 9 is at 3630. Caption and box share
  // the row number and must be moved together.
  const int 行上 = 300, 行高 = 370, 見出し左 = 80, 見出し幅 = 1150, 欄左 = 1250;
  auto 見出し = [&](int 行, const QString& 文) {
    auto* l = new QLabel(文, Frm登録枠);
    l->setGeometry(screen_place::twips(見出し左, 行上 + 行 * 行高, 見出し幅, 330));
    return l;
  };
  auto 文字欄 = [&](const char* name, int 行, int 幅, const char* tip = nullptr) {
    auto* e = new QLineEdit(Frm登録枠);
    置く(e, name, 欄左, 行上 + 行 * 行高, 幅, 330);
    e->installEventFilter(this);
    if (tip) e->setToolTip(QString::fromUtf8(tip));
    return e;
  };
  auto 参照 = [&](const char* name, int 行) {
    auto* b = new QPushButton(QStringLiteral("参照"), Frm登録枠);
    置く(b, name, 3900, 行上 + 行 * 行高, 650, 330);
    // Without a focus of its own the button can be pressed while its box keeps the focus; if the
    // box lost it, 出た would hide the button. The calculator button is set up the same way.
    b->setFocusPolicy(Qt::NoFocus);
    b->hide();
    return b;
  };
  auto 一覧 = [&](const char* name, int 行, int 幅) {
    auto* c = new QComboBox(Frm登録枠);
    置く(c, name, 欄左, 行上 + 行 * 行高, 幅, 330);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->installEventFilter(this);
    return c;
  };

  見出し(0, QStringLiteral("コ ー ド"));
  Lblコード = new QLabel(Frm登録枠);
  置く(Lblコード, "Lblコード", 欄左, 行上, 1400, 330);
  Lblコード->setAlignment(Qt::AlignCenter);
  Lblコード->setStyleSheet(QStringLiteral("background-color: white; border: 1px solid gray;"));
  {
    // The caption breaks into two lines, as tall as the row and its gaps.
    QLabel* l = 見出し(1, QStringLiteral("在庫管理　　　有無"));
    l->setWordWrap(true);
    l->setGeometry(screen_place::twips(見出し左, 行上 + 行高 - 45, 見出し幅, 420));
  }
  Combo在庫管理有無 = 一覧("Combo在庫管理有無", 1, 2400);
  Combo在庫管理有無->setToolTip(QStringLiteral(
      "在庫管理するか　しないかを　設定します (「0」か「在庫管理しない」　又は　 「1」か「在庫管理する」 で記入します)"));
  分類1見出しLbl = 見出し(2, QStringLiteral("商 品 種"));
  Txt商品種 = 文字欄("Txt商品種", 2, 2600, "商品分類1を入力します");
  Com品種一覧_1 = 参照("Com品種一覧_1", 2);
  見出し(3, QStringLiteral("品    名"));
  Txt型式 = 文字欄("Txt型式", 3, 3300, "商品名を入力します(漢字可)");
  フリガナ取得設定(Txt型式);
  見出し(4, QStringLiteral("カナ名"));
  Txtかな名 = 文字欄("Txtかな名", 4, 3300, "カタカナ(小文字)で入力します");
  見出し(5, QStringLiteral("課税区分"));
  Txt課税区分 = 文字欄("Txt課税区分", 5, 2000, "課税区分をセットします");
  Com課税区分参照 = 参照("Com課税区分参照", 5);
  見出し(6, QStringLiteral("仕入価格"));
  Txt仕入価格 = 文字欄("Txt仕入価格", 6, 1600, "仕入れ価格を入力します");
  見出し(7, QStringLiteral("売り価格"));
  Txt売り価格 = 文字欄("Txt売り価格", 7, 1600, "自店の売り価格を入力します");
  見出し(8, QStringLiteral("税込価格"));
  Txt税込価格 = 文字欄("Txt税込価格", 8, 1600, "税込の売価を登録します");
  for (QLineEdit* e : {Txt仕入価格, Txt売り価格, Txt税込価格}) e->setAlignment(Qt::AlignRight);
  分類2見出しLbl = 見出し(9, QStringLiteral("ﾒｰｶｰ名"));
  Txtメーカー名 = 文字欄("Txtメーカー名", 9, 2600, "商品分類2を入力します(省略可)");
  Com品種一覧_2 = 参照("Com品種一覧_2", 9);
  見出し(10, QStringLiteral("購入記録"));
  Combo記録要不要 = 一覧("Combo記録要不要", 10, 1400);
  Combo記録要不要->setToolTip(QStringLiteral("購入記録に記録するしないを　0=記録せず　　1= 記録する　で　指定します"));
  見出し(11, QStringLiteral("備    考"));
  Txt備考 = 文字欄("Txt備考", 11, 3300, "メモを書いて置く事が出来ます");
  分類3見出しLbl = 見出し(12, QStringLiteral("分類A"));
  Txt分類製品種 = 文字欄("Txt分類製品種", 12, 2600, "商品分類3を入力します(省略可)");
  Com品種一覧_3 = 参照("Com品種一覧_3", 12);
  Lblバーコード = 見出し(13, QStringLiteral("バーコード"));
  Txtバーコード = 文字欄("Txtバーコード", 13, 2400);
  Lblポイント = 見出し(14, QStringLiteral("ポイント数"));
  Txtポイント = 文字欄("Txtポイント", 14, 1400);
  Txtポイント->setAlignment(Qt::AlignRight);
  見出し(15, QStringLiteral("数  量"));
  Txt数量 = 文字欄("Txt数量", 15, 1400, "本システムを立ち上げた時点の在庫数を登録します");
  Txt数量->setAlignment(Qt::AlignRight);
  for (QLineEdit* e : {Txt仕入価格, Txt売り価格, Txt税込価格, Txtバーコード, Txtポイント, Txt数量})
    入力モード設定(e, 入力モード::オフ);
  入力モード設定(Txtかな名, 入力モード::半角カナ);

  const int ボタン上 = 7200;
  Com新規 = new QPushButton(QStringLiteral("新規登録"), Frame登録外側枠);
  置く(Com新規, "Com新規", 100, ボタン上, 1100, 450);
  Com新規->setToolTip(QStringLiteral("商品登録枠内を白紙にし新規登録モードにします"));
  Com削除 = new QPushButton(QStringLiteral("削　除"), Frame登録外側枠);
  置く(Com削除, "Com削除", 1250, ボタン上, 1100, 450);
  Com保存 = new QPushButton(QStringLiteral("保　存"), Frame登録外側枠);
  置く(Com保存, "Com保存", 2400, ボタン上, 1100, 450);
  Com保存->setToolTip(QStringLiteral("商品登録枠に記入された商品を登録します"));
  Comキャンセル = new QPushButton(QStringLiteral("閉じる"), Frame登録外側枠);
  置く(Comキャンセル, "Comキャンセル", 3550, ボタン上, 1100, 450);
  Com商品リスト = new QPushButton(QStringLiteral("商品リスト"), Frame登録外側枠);
  置く(Com商品リスト, "Com商品リスト", 100, 7750, 1500, 380);
  Com商品リスト->setToolTip(QStringLiteral("初期登録後の在庫データを見る事が出来ます。"));
  Check一覧表示 = new QCheckBox(QStringLiteral("リスト常時表示"), Frame登録外側枠);
  置く(Check一覧表示, "Check一覧表示", 2800, 7750, 1900, 380);
  Check一覧表示->setToolTip(QStringLiteral("登録した商品の一覧表を 編集枠の横に 常時 表示します"));
  for (QPushButton* b : {Com新規, Com削除, Com保存, Comキャンセル, Com商品リスト}) b->setAutoDefault(false);
  Com電卓 = new QPushButton(QStringLiteral("電卓"), this);
  置く(Com電卓, "Com電卓", 3900, 20, 800, 330);
  Com電卓->setFocusPolicy(Qt::NoFocus);
  Com電卓->hide();

  Frame商品リスト枠 = new QGroupBox(QStringLiteral("導入時の商品一覧"), this);
  置く(Frame商品リスト枠, "Frame商品リスト枠", 4800, 100, 7200, 8000);
  MSFlexGrid1 = new FlexGrid(Frame商品リスト枠);
  MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
  MSFlexGrid1->setGeometry(screen_place::twips(0, 600, 7100, 7400));
  MSFlexGrid1->setFixedCols(1);
  MSFlexGrid1->setCols(15);
  for (int c = 0; c < 15; ++c)
    if (列幅[c] >= 0) MSFlexGrid1->setColWidth(c, 列幅[c]);
  (new QLabel(QStringLiteral("抽出総数"), Frame商品リスト枠))->setGeometry(screen_place::twips(100, 250, 800, 300));
  Lbl抽出数 = new QLabel(Frame商品リスト枠);
  置く(Lbl抽出数, "Lbl抽出数", 900, 250, 800, 300);
  (new QLabel(QStringLiteral("位　置"), Frame商品リスト枠))->setGeometry(screen_place::twips(1800, 250, 600, 300));
  Lbl_POINT = new QLabel(Frame商品リスト枠);
  置く(Lbl_POINT, "Lbl_POINT", 2400, 250, 700, 300);
  Com条件設定 = new QPushButton(QStringLiteral("抽出条件設定"), Frame商品リスト枠);
  置く(Com条件設定, "Com条件設定", 3300, 200, 1500, 380);
  Com並替え = new QPushButton(QStringLiteral("並替え"), Frame商品リスト枠);
  置く(Com並替え, "Com並替え", 4900, 200, 1100, 380);
  Com並替え->setToolTip(QStringLiteral(
      "並替える列を ｸﾘｯｸ指定してから このボタンをクリックすると その列のデーターに従って 並替えをします"));
  for (QPushButton* b : {Com条件設定, Com並替え}) b->setAutoDefault(false);

  // The Tab order, linked pair by pair. Enter does not use it but follows the targets given to 次へ,
  // so a box that is moved or added needs both changed.
  QWidget* 順[] = {Combo在庫管理有無, Txt商品種, Txt型式,  Txtかな名,   Txt課税区分,  Txt仕入価格, Txt売り価格,
                  Txt税込価格,       Txtメーカー名, Combo記録要不要, Txt備考,   Txt分類製品種, Txtバーコード, Txtポイント,
                  Txt数量,           Com保存,       Com削除,        Com新規,   Comキャンセル};
  for (size_t i = 0; i + 1 < std::size(順); ++i) setTabOrder(順[i], 順[i + 1]);

  connect(Com保存, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 保存(); }); });
  connect(Com削除, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 削除(); }); });
  connect(Com新規, &QPushButton::clicked, this, [this] {
    障害表示(this, [&] {
      障害表示(this, [&] {
        新規登録準備();
        抽出条件文_ = {};
        レコードセット作成(抽出条件文_);
        Txt商品種->setFocus();
      });
    });
  });
  connect(Comキャンセル, &QPushButton::pressed, this, [this] { close(); });
  connect(Com電卓, &QPushButton::pressed, this, [this] { 障害表示(this, [&] { 電卓(); }); });
  connect(Com品種一覧_1, &QPushButton::pressed, this, [this] { 障害表示(this, [&] { 分類確定(Txt商品種, true); }); });
  connect(Com品種一覧_2, &QPushButton::pressed, this, [this] { 障害表示(this, [&] { 分類確定(Txtメーカー名, true); }); });
  connect(Com品種一覧_3, &QPushButton::pressed, this, [this] { 障害表示(this, [&] { 分類確定(Txt分類製品種, true); }); });
  connect(Com課税区分参照, &QPushButton::pressed, this, [this] { 障害表示(this, [&] { 課税区分選択(); }); });
  connect(Com商品リスト, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 商品リスト(); }); });
  connect(Com条件設定, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 条件設定(); }); });
  connect(Com並替え, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 並替え(); }); });
  connect(Check一覧表示, &QCheckBox::clicked, this, [this](bool on) {
    障害表示(this, [&] {
      障害表示(this, [&] { 設定値書込み(QStringLiteral("初期表品一覧表示"), on ? QStringLiteral("1") : QStringLiteral("0")); });
      一覧表示設定(on);
    });
  });
  // A choice from the drop-down list is no entry of the box.
  connect(Combo記録要不要, &QComboBox::activated, this, [this] {
    障害表示(this, [&] {
      beep::鳴らす();
      Txt課税区分->setFocus();
    });
  });
  // Entering and leaving a cell work as a pair: 強調 keeps the cell's colour before painting it red,
  // and 色戻し puts that colour back.
  connect(MSFlexGrid1, &FlexGrid::enterCell, this, [this](int r, int c) { 強調(r, c); });
  connect(MSFlexGrid1, &FlexGrid::leaveCell, this, [this] { 色戻し(); });
  connect(MSFlexGrid1, &FlexGrid::mouseDown, this, [this](Qt::MouseButton b, int, int col) {
    障害表示(this, [&] {
      if (b == Qt::RightButton) 障害表示(this, [&] { 右クリック(col); });
    });
  });
  connect(MSFlexGrid1, &FlexGrid::clicked, this, [this] {
    障害表示(this, [&] {
      const int 行 = MSFlexGrid1->MouseRow();
      Lbl_POINT->setText(QString::number(行));
      // Row 0 is the heading; a click there shows its position but loads nothing. The blank row of
      // an empty list has no ID and is passed over as well.
      if (行 <= 0 || MSFlexGrid1->Row() < 1) return;
      const QString id = MSFlexGrid1->TextMatrix(MSFlexGrid1->Row(), 12).trimmed();
      if (!id.isEmpty()) 障害表示(this, [&] { 修正表示(id); });
    });
  });
  // Builds the kana name while the product name is typed. A reading is appended only when it
  // differs from the last one, so "ｶﾒﾗ" reported at two changes running is added once. Emptying
  // the name clears both the kana and the remembered reading, so the next name starts afresh.
  connect(Txt型式, &QLineEdit::textChanged, this, [this](const QString& t) {
    if (t.isEmpty()) {
      Txtかな名->clear();
      前回読み_.clear();
      return;
    }
    QString 読み = FUNフリガナ取得(Txt型式);
    // A reading equal to the one kept when the class box was left is dropped, or the class would
    // be carried into the product's kana name.
    if (読み == 分類1のフリガナ_) 読み.clear();
    if (読み != 前回読み_) {
      Txtかな名->setText(Txtかな名->text() + 読み);
      前回読み_ = 読み;
    }
  });
}

void InitialProductScreen::読込み() {
  フォーム位置復元(this, 12100, 8600);
  // A stored size below 12100 by 8600 twips is raised to that, so that both frames have room; a
  // larger one is kept.
  if (width() < screen::twipsToPixelsX(12100) || height() < screen::twipsToPixelsY(8600))
    resize(std::max(width(), screen::twipsToPixelsX(12100)), std::max(height(), screen::twipsToPixelsY(8600)));
  分類1見出しLbl->setText(分類1見出し);
  分類2見出しLbl->setText(分類2見出し);
  分類3見出しLbl->setText(分類3見出し);
  Combo記録要不要->addItems({QStringLiteral("不要"), QStringLiteral("要")});
  Combo在庫管理有無->addItems({管理しない, 管理する});
  Combo在庫管理有無->setCurrentIndex(1);
  // The two settings have opposite defaults: the barcode box shows for any value but "0", the
  // point box only for "有". A blank setting therefore shows the first and hides the second.
  const bool バーコード = FUN設定値読込み(QStringLiteral("バーコード利用有無")) != QStringLiteral("0");
  Lblバーコード->setVisible(バーコード);
  Txtバーコード->setVisible(バーコード);
  const bool ポイント = FUN設定値読込み(QStringLiteral("ポイント利用有無")) == QStringLiteral("有");
  Lblポイント->setVisible(ポイント);
  Txtポイント->setVisible(ポイント);
  const bool 一覧 = FUN設定値読込み(QStringLiteral("初期表品一覧表示")) == QStringLiteral("1");
  Check一覧表示->setChecked(一覧);
  // setChecked does not emit clicked, so the layout has to be applied by hand here.
  一覧表示設定(一覧);
}

// ---- entry frame ----

QString InitialProductScreen::fun新規の商品IDを設定_2() { return fun新規の商品IDを設定(); }

void InitialProductScreen::新規登録準備() {
  登録モード_ = 新規;
  // Clearing comes first, because it also empties the code label and the stock choice that the
  // next lines fill.
  商品登録枠クリアー();
  Lblコード->setText(fun新規の商品IDを設定_2());
  Combo在庫管理有無->setEditText(FUN設定値読込み(QStringLiteral("管理商品登録時優先値")) == QStringLiteral("0") ? 管理しない
                                                                                                          : 管理する);
  Frm登録枠->setTitle(QStringLiteral("商品登録枠 (  新規登録  )"));
  Lbl登録モード->setText(QStringLiteral("商品を新規に登録します"));
  Com新規->hide();
  // A new entry has nothing stored yet, so there is nothing to delete; 修正表示 enables the button
  // again.
  Com削除->setEnabled(false);
}

void InitialProductScreen::商品登録枠クリアー() {
  Lblコード->clear();
  Combo在庫管理有無->setEditText({});
  Combo記録要不要->setEditText({});
  // findChildren also finds the line edits inside the two editable combos. They were emptied
  // through setEditText above and are left out here.
  for (QLineEdit* e : Frm登録枠->findChildren<QLineEdit*>())
    if (e != Combo在庫管理有無->lineEdit() && e != Combo記録要不要->lineEdit()) e->clear();
  前回読み_.clear();
  // These three are made writable again and get the editing colour. The cast gives null for the
  // combo, so read-only is lifted on the two line edits only.
  for (QWidget* w : std::initializer_list<QWidget*>{Combo在庫管理有無, Txt型式, Txt仕入価格}) {
    w->setEnabled(true);
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setReadOnly(false);
    w->setStyleSheet(編集色);
  }
}

商品欄::欄組 InitialProductScreen::欄組() const {
  // The widgets are handed over by position, so this order has to follow the one 欄組 declares.
  return {Lblコード,     Combo在庫管理有無, Txt商品種,     Txt型式, Txtかな名,   Txt課税区分,  Txt仕入価格, Txt売り価格,
          Txt税込価格,   Txtメーカー名,     Combo記録要不要, Txt分類製品種, Txt備考, Txtバーコード, Txtポイント};
}

void InitialProductScreen::登録枠へデーター表示(const QString& 商品ID) {
  db::Query q(共通接続, QStringLiteral("SELECT * FROM MT_商品 WHERE 商品ID = ?"), {商品ID});
  // An ID with no product leaves the frame as it stands.
  if (!q.next()) return;
  商品欄::表示(欄組(), 商品ID, q);
  // Fifteen significant digits keep large quantities readable: with Qt's default of six, 1234567
  // would appear as 1.23457e+06.
  Txt数量->setText(QString::number(導入時在庫数量(商品ID, 導入年月_), 'g', 15));
  // The stored cost and stock setting are kept for FUN保存前点検, which compares them with the screen
  // to see whether either was changed.
  元仕入単価_ = q.value("仕入単価").toDouble();
  元管理_ = q.value("管理").toInt();
}

void InitialProductScreen::修正表示(const QString& 商品ID) {
  登録モード_ = 修正;
  登録枠へデーター表示(商品ID);
  Frm登録枠->setTitle(QStringLiteral("商品登録枠 (  修  正  )"));
  Lbl登録モード->setText(QStringLiteral("表示中の商品を変更訂正できます"));
  Com新規->show();
  Com削除->setEnabled(true);
}

// The rate is a percentage, so 0.1 becomes 10, and it is the rate in force at the opening month's
// closing date, not today's.
double InitialProductScreen::税率() const { return FUN適用税率(導入月締日_, Txt課税区分->text()) * 100; }

void InitialProductScreen::税込価格の変更() { 商品欄::税込価格の変更(欄組(), 税率()); }

void InitialProductScreen::売り価格Enter() {
  const QString t = Txt売り価格->text().trimmed();
  // A prefix alone is an unfinished entry: nothing is computed and the focus stays.
  if (t == QStringLiteral("*") || t == QStringLiteral("/")) return;
  // "/" marks a price with tax, "*" one without. At 10 percent "/1100" gives 1,000 as selling
  // price and 1,100 as tax-included price, while "*1000" sets 1,000 and always recomputes the
  // other box. A plain number recomputes it only when it is blank or 0, so a tax-included price
  // already there survives.
  if (t.startsWith(u'/')) {
    const double v = 値(t.mid(1));
    Txt売り価格->setText(vb::Format(偶数丸め(FUN税抜額(v, 税率())), QStringLiteral("#,##0")));
    Txt税込価格->setText(vb::Format(v, QStringLiteral("#,##0")));
  } else if (t.startsWith(u'*')) {
    Txt売り価格->setText(vb::Format(値(t.mid(1)), QStringLiteral("#,##0")));
    税込価格の変更();
  } else {
    const QString 税込 = Txt税込価格->text().trimmed();
    if (税込.isEmpty() || 税込 == QStringLiteral("0")) 税込価格の変更();
  }
  次へ(Txt税込価格);
}

void InitialProductScreen::税込価格Enter() {
  商品欄::売り価格補完(欄組(), 税率());
  次へ(Txtメーカー名);
}

// ---- events ----

void InitialProductScreen::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Show events come again, for example after the window was minimised. Only the first one places
  // the focus, or the user would be thrown out of the current box.
  if (表示済み_) return;
  表示済み_ = true;
  Combo在庫管理有無->setFocus(Qt::OtherFocusReason);
}

// Called by hand after a child window closes. It reads the list again under the current condition,
// which also moves the grid's current cell back to the first one.
void InitialProductScreen::活性化() { レコードセット作成(抽出条件文_); }

void InitialProductScreen::keyPressEvent(QKeyEvent* e) {
  // Escape goes through close(), so that the work in closeEvent is done for it too.
  if (e->key() == Qt::Key_Escape) {
    close();
    return;
  }
  // Enter is swallowed here because QDialog would otherwise press a default button; the boxes
  // handle their own Enter earlier, in キー.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return;
  QDialog::keyPressEvent(e);
}

void InitialProductScreen::closeEvent(QCloseEvent* e) {
  QDialog::closeEvent(e);
  // close may be called more than once; the flag lets the position be stored and the balance
  // screen be refreshed a single time.
  if (閉じた_) return;
  閉じた_ = true;
  障害表示(this, [&] { フォーム位置保存(this); });
  if (財務残高画面再表示) 障害表示(this, [&] { 財務残高画面再表示(); });
}

void InitialProductScreen::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  配置();
}

void InitialProductScreen::一覧表示設定(bool 表示) {
  Frame商品リスト枠->setVisible(表示);
  Com商品リスト->setVisible(!表示);
  // 配置 centres the entry frame only while the list is hidden and otherwise keeps its left edge.
  // Without this move a centred frame would lie over the list.
  if (表示) Frame登録外側枠->move(0, Frame登録外側枠->y());
  配置();
}

void InitialProductScreen::配置() {
  // The list frame fills what the window leaves: 12100 by 8600 twips with the frame at 4800 gives
  // a width of 12100 - 4800 - 200 = 7100 and a height of 8000. The two conditions keep small
  // windows from producing zero or negative sizes.
  const double 高 = screen::pixelsToTwipsY(height()), 幅 = screen::pixelsToTwipsX(width());
  const double 枠左 = screen::pixelsToTwipsX(Frame商品リスト枠->x());
  if (高 > 1750) {
    Frame商品リスト枠->resize(Frame商品リスト枠->width(), screen::twipsToPixelsY(高 - 600));
    MSFlexGrid1->resize(MSFlexGrid1->width(), Frame商品リスト枠->height() - screen::twipsToPixelsY(600));
  }
  if (幅 > 枠左 + 200) {
    Frame商品リスト枠->resize(screen::twipsToPixelsX(幅 - 枠左 - 200), Frame商品リスト枠->height());
    MSFlexGrid1->resize(Frame商品リスト枠->width(), MSFlexGrid1->height());
  }
  const int 上 = (height() - Frame登録外側枠->height()) / 2 - screen::twipsToPixelsY(100);
  int 左 = Frame登録外側枠->x();
  // isHidden tells whether the frame itself was hidden. isVisible would also be false while the
  // window is not yet shown, and the layout already runs then.
  if (Frame商品リスト枠->isHidden()) 左 = (width() - Frame登録外側枠->width()) / 2;
  Frame登録外側枠->move(std::max(左, 0), std::max(上, 0));
  // The calculator button keeps its place on the entry frame's top edge,
  // right of the title, wherever the frame is moved.
  Com電卓->move(Frame登録外側枠->x() + screen::twipsToPixelsX(3900),
                std::max(Frame登録外側枠->y() - screen::twipsToPixelsY(80), 0));
}

bool InitialProductScreen::eventFilter(QObject* o, QEvent* e) {
  auto* w = qobject_cast<QWidget*>(o);
  if (!w) return false;
  bool used = false;
  障害表示(this, [&] {
    used = box_events::振分け(w, e, [&](QWidget* b) { return 入った(b); }, [&](QWidget* b) { return 出た(b); },
                              [&](QWidget* b, QKeyEvent* k) { return キー(b, k); });
  });
  return used;
}

bool InitialProductScreen::入った(QWidget* w) {
  if (w == Txt商品種 || w == Txtメーカー名 || w == Txt分類製品種) {
    (w == Txt商品種 ? Com品種一覧_1 : w == Txtメーカー名 ? Com品種一覧_2 : Com品種一覧_3)->show();
    // Kept so that 分類確定 can put the old class back when a search started by Enter is cancelled.
    入力前の値_ = static_cast<QLineEdit*>(w)->text();
    if (w == Txtメーカー名) 入力モード設定(w, 入力モード::日本語);
  } else if (w == Txt課税区分) {
    Com課税区分参照->show();
    商品欄::課税区分既定(Txt課税区分);
  } else if (w == Txt仕入価格 || w == Txt売り価格 || w == Txt税込価格) {
    // The calculator button takes no focus, so the box it belongs to is remembered by object name;
    // 電卓 looks it up again under that name.
    電卓対象欄_ = w->objectName();
    Com電卓->show();
    Com電卓->raise();
  } else if (w == Combo記録要不要) {
    // Each time the box is entered the answer is proposed anew from the cost: above 10000 it is
    // "要", at exactly 10000 still "不要". The text is selected so that typing replaces it.
    Combo記録要不要->setEditText(値(Txt仕入価格->text()) > 10000 ? QStringLiteral("要") : QStringLiteral("不要"));
    Combo記録要不要->lineEdit()->selectAll();
  } else if (w == Txt備考) {
    入力モード設定(w, 入力モード::日本語);
  }
  return false;
}

bool InitialProductScreen::長さ点検(QLineEdit* 欄) {
  const QString t = 欄->text().trimmed();
  欄->setText(t);
  // Forty bytes are twenty full-width characters. A longer text is cut to the limit after the
  // message, and the focus goes back for the user to look at the result.
  if (FUNバイト長(t) <= 40) return true;
  MsgBox(QStringLiteral("文字数が多すぎます\r全角２０(半角40)文字以内にして下さい"), vbOKOnly + vbCritical);
  欄->setText(バイト切詰め(t, 40));
  欄->setFocus();
  return false;
}

bool InitialProductScreen::出た(QWidget* w) {
  if (w == Txt商品種 || w == Txtメーカー名 || w == Txt分類製品種) {
    (w == Txt商品種 ? Com品種一覧_1 : w == Txtメーカー名 ? Com品種一覧_2 : Com品種一覧_3)->hide();
    if (w == Txt商品種) 分類1のフリガナ_ = FUNフリガナ取得(Txt商品種);
  } else if (w == Txt型式 || w == Txt備考) {
    長さ点検(static_cast<QLineEdit*>(w));
  } else if (w == Txtかな名) {
    Txtかな名->setText(FUN半角カナ変換(Txtかな名->text()));
  } else if (w == Txt課税区分) {
    Com課税区分参照->hide();
    // Another tax class can mean another rate, so the tax-included price is recomputed on leaving.
    税込価格の変更();
  } else if (w == Txt仕入価格 || w == Txt売り価格 || w == Txt税込価格) {
    Com電卓->hide();
    auto* e = static_cast<QLineEdit*>(w);
    const QString t = e->text().trimmed();
    // A price prefix waits for Enter.
    if (w == Txt売り価格 && (t.startsWith(u'/') || t.startsWith(u'*'))) return false;
    const double v = 値(t);
    e->setText(vb::Format(v, QStringLiteral("#,###0")));
    // A price of 99,999,999 is still accepted, 100,000,000 is not. The value stays in the box,
    // which gets the focus back.
    if (v > 上限) {
      MsgBox(QStringLiteral("数字が大きすぎます"), vbOKOnly + vbCritical);
      e->setFocus();
    }
  } else if (w == Combo記録要不要 || w == Combo在庫管理有無) {
    商品欄::区分欄補正(static_cast<QComboBox*>(w), w == Combo記録要不要);
  } else if (w == Txtバーコード) {
    const QString t = Txtバーコード->text();
    // Blank codes never raise the message, whatever the count says. The code shown in the frame is
    // passed along with the barcode, and the save runs a check of its own.
    if (FUN同バーコード有無点検(t.trimmed(), Lblコード->text()) > 0 && !t.trimmed().isEmpty()) {
      MsgBox(QStringLiteral("[  ") + t + QStringLiteral("  ] の　バーコードは既に登録されています"), vbOKOnly);
      Txtバーコード->setFocus();
    }
  } else if (w == Txtポイント) {
    商品欄::ポイント点検(Txtポイント);
  }
  return false;
}

void InitialProductScreen::次へ(QWidget* w) { w->setFocus(Qt::TabFocusReason); }

QWidget* InitialProductScreen::分類の次(QLineEdit* 欄) const {
  if (欄 == Txt商品種) return Txt型式;
  if (欄 == Txtメーカー名) return Combo記録要不要;
  // Leads past the barcode box when the setting hides it. isHidden is asked because it reflects
  // that setting and not the state of the window.
  if (!Txtバーコード->isHidden()) return Txtバーコード;
  return Txt数量;
}

bool InitialProductScreen::キー(QWidget* w, QKeyEvent* k) {
  const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
  const bool f9 = k->key() == Qt::Key_F9;
  if (w == Combo在庫管理有無 || w == Combo記録要不要) {
    if (!enter) return false;
    const bool 記録 = w == Combo記録要不要;
    // A refused value still returns true: the key is used up and the focus stays in the combo.
    if (!商品欄::区分欄点検(static_cast<QComboBox*>(w), 記録, 記録 ? vbOKOnly + vbCritical : vbOKOnly + vbExclamation)) return true;
    次へ(記録 ? static_cast<QWidget*>(Txt備考) : Txt商品種);
    return true;
  }
  if (w == Txt商品種 || w == Txtメーカー名 || w == Txt分類製品種) {
    if (enter || f9) {
      分類確定(static_cast<QLineEdit*>(w), f9);
      return true;
    }
    return false;
  }
  if (w == Txt型式 || w == Txtかな名 || w == Txt備考) {
    auto* e = static_cast<QLineEdit*>(w);
    if (enter) {
      if (w == Txt型式) {
        Txtかな名->setCursorPosition(int(Txtかな名->text().size()));
        次へ(Txtかな名);
      } else {
        次へ(w == Txtかな名 ? static_cast<QWidget*>(Txt課税区分) : Txt分類製品種);
      }
      return true;
    }
    if (一字(k)) {
      // At 40 bytes a directly typed character is swallowed. Text from an input method does not
      // arrive as key presses like these, so 長さ点検 measures the name and the remarks again on
      // leaving.
      if (FUNバイト長(e->text()) >= 40) return true;
      if (w == Txt型式) {
        const ushort c = k->text().at(0).unicode();
        // Directly typed characters with codes 34 to 125 are copied to the kana name at once: "A"
        // (65) is added, a space (32) is not.
        if (c >= 34 && c <= 125) Txtかな名->setText(Txtかな名->text() + k->text());
      }
    }
    return false;
  }
  if (w == Txt課税区分) {
    if (enter) 次へ(Txt仕入価格);
    else if (f9) 課税区分選択();
    return enter || f9;
  }
  if (w == Txt仕入価格 || w == Txt売り価格 || w == Txt税込価格) {
    if (f9) {
      電卓();
      return true;
    }
    if (!enter) return false;
    if (w == Txt仕入価格) 次へ(Txt売り価格);
    else if (w == Txt売り価格) 売り価格Enter();
    else 税込価格Enter();
    return true;
  }
  if (w == Txtバーコード && enter) {
    次へ(!Txtポイント->isHidden() ? static_cast<QWidget*>(Txtポイント) : Txt数量);
    return true;
  }
  if (w == Txtポイント && enter) {
    次へ(Txt数量);
    return true;
  }
  if (w == Txt数量) {
    if (enter) {
      if (Txt数量->text().isEmpty()) Txt数量->setText(QStringLiteral("0"));
      次へ(Com保存);
      return true;
    }
    // Two decimals are the most a quantity carries.
    const QString t = Txt数量->text();
    const qsizetype 点 = t.indexOf(u'.');
    // Counts the digits after the point: "1.25" has 4 - 1 - 1 = 2 and is full, "1.2" has one and
    // takes another. Once full, only the editing, cursor, Tab and Escape keys get through.
    const bool 満 = 点 >= 0 && t.size() - 点 - 1 >= 2;
    const int key = k->key();
    if (満 && key != Qt::Key_Escape && key != Qt::Key_Backspace && key != Qt::Key_Delete && key != Qt::Key_Left &&
        key != Qt::Key_Right && key != Qt::Key_Tab && key != Qt::Key_Backtab) {
      beep::鳴らす();
      return true;
    }
  }
  return false;
}

void InitialProductScreen::分類確定(QLineEdit* 欄, bool 一覧から) {
  const QString 表 = 欄 == Txt商品種 ? QStringLiteral("MT_分類1") : 欄 == Txtメーカー名 ? QStringLiteral("MT_分類2")
                                                                                   : QStringLiteral("MT_分類3");
  // What a cancel restores depends on the way in: from the list button or F9 the box still holds
  // its own text, after Enter it holds a search text, so the value from before the entry is used.
  const QString 元 = 一覧から ? 欄->text() : 入力前の値_;
  const QString t = 欄->text().trimmed();
  // Maker and third class may stay blank, so Enter simply moves on. A blank product class goes on
  // to the master lookup instead.
  if (!一覧から && 欄 != Txt商品種 && t.isEmpty()) {
    次へ(分類の次(欄));
    return;
  }
  const QString 入力 = 一覧から ? QString() : t;
  // A name settled without the pick list shows no window, so the screen is
  // not activated again; only a closing pick list refreshes the list.
  const std::optional<QString> 前 = マスター選択::画面前解決(表, 入力);
  const QString r = 前 ? *前 : MasterPicker::fun_MT選択(表, 入力);
  if (!前) 活性化();
  if (r == キャンセル) {
    欄->setText(元);
    欄->setFocus();
    return;
  }
  // With no ID given back, the text and the focus stay as they are. Otherwise the ID is turned
  // into the name of its own class table.
  if (r.isEmpty()) return;
  欄->setText(欄 == Txt商品種 ? FUN分類1名取得(r) : 欄 == Txtメーカー名 ? FUN分類2名取得(r) : FUN分類3名取得(r));
  次へ(分類の次(欄));
}

void InitialProductScreen::課税区分選択() {
  const QPoint 下 = Txt課税区分->mapToGlobal(QPoint(0, Txt課税区分->height()));
  const QString r = TaxClassPicker::Fun区分名取得(
      QPoint(int(screen::pixelsToTwipsX(下.x())), int(screen::pixelsToTwipsY(下.y()))));
  // The list is refreshed before the answer is looked at, so this happens after a cancel too. A
  // chosen class changes the rate, hence the new tax-included price.
  活性化();
  if (r == キャンセル) return;
  Txt課税区分->setText(r);
  税込価格の変更();
  次へ(Txt仕入価格);
}

void InitialProductScreen::電卓() {
  auto* 欄 = findChild<QLineEdit*>(電卓対象欄_);
  if (!欄 || 電卓対象欄_.isEmpty()) return;
  const QPoint 下 = 欄->mapToGlobal(QPoint(0, 欄->height()));
  QString 日付 = 導入月締日_;
  const double r = CalculatorScreen::FUN計算値(欄, screen::pixelsToTwipsX(下.x()), screen::pixelsToTwipsY(下.y()) - 60, 日付);
  活性化();
  // This format shows a result of zero as an empty text, not as "0". The box gets the focus back,
  // and leaving it formats the price again.
  欄->setText(vb::Format(r, QStringLiteral("#,###")));
  欄->setFocus();
}

// ---- checks, save, delete ----

int16_t InitialProductScreen::FUN保存前点検() {
  // The function returns 1 to refuse and 0 to let the save go on. Each refusal has shown its
  // message or window by then, so 保存 just returns.
  auto 失敗 = [](const QString& 文) {
    MsgBox(文, vbOKOnly + vbCritical);
    return int16_t(1);
  };
  const QString 商品ID = Lblコード->text();
  const QString 品名 = Txt型式->text().trimmed();
  // The class as the save stores it, so that the duplicate found is the one
  // the save would make.
  const QString 分類1ID = 商品欄::分類1ID(Txt商品種->text());
  const double 仕入 = 値(Txt仕入価格->text());
  const int 管理 = Combo在庫管理有無->currentText() == 管理する ? 1 : 0;
  auto 入出庫済み = [&](const QString& 末尾) {
    return 失敗(QStringLiteral("[ ") + 品名 + QStringLiteral(" ] は \r\r登録後に 入出庫されています。\r\r") + 末尾);
  };
  // Once a product has moved in or out after the opening, its stock setting and its cost may no
  // longer change. The movements are looked up only when the value differs from the stored one.
  if (管理 != 元管理_ && FUN商品入出庫調べ(商品ID, QStringLiteral("導入時")) >= 1)
    return 入出庫済み(QStringLiteral("在庫管理有無の 変更は出来ません。"));
  if (仕入 != 元仕入単価_ && FUN商品入出庫調べ(商品ID, QStringLiteral("導入時")) >= 1)
    return 入出庫済み(QStringLiteral("仕入価格の 変更は出来ません。"));
  // A product with the same name, class and cost cannot be passed, since the dialog is opened
  // without its continue button. The check on the name alone, which follows, lets the user go on.
  if (DuplicateProductDialog::FUN型式と品種と仕入単価で確認(商品ID, 品名, 分類1ID, 仕入, int16_t(管理)) ==
      QStringLiteral("戻る")) {
    Txt仕入価格->setFocus();
    return 1;
  }
  if (DuplicateProductDialog::FUN同名の品名が無いか点検(商品ID, 品名) == QStringLiteral("戻る")) {
    Txt型式->setFocus();
    return 1;
  }
  const QString 文 = 保存前項目点検({Combo在庫管理有無->currentText(), Txt商品種->text(), 品名, Txt仕入価格->text(),
                                      Txt売り価格->text(), Txt課税区分->text()});
  if (!文.isEmpty()) return 失敗(文);
  // The barcode's fault text is kept and shown only after the quantity checks, so a wrong quantity
  // is reported first. A result other than 1 counts as no fault, and any text is thrown away.
  QString バーコード失敗;
  if (FUN設定値読込み(QStringLiteral("バーコード利用有無")) == QStringLiteral("1")) {
    const QString code = Txtバーコード->text().trimmed();
    if (code.isEmpty()) {
      if (MsgBox(QStringLiteral("バーコードが設定されてません\r\rよろしいですか"), vbYesNo) == vbNo) return 1;
    } else if (FUNバーコードの点検(商品ID, code, バーコード失敗) != 1) {
      バーコード失敗.clear();
    }
  }
  double 数量 = 0;
  if (!vb::IsNumeric(Txt数量->text(), &数量)) return 失敗(QStringLiteral("在庫数量は数字で入力して下さい"));
  // A new product needs a quantity other than zero; a correction may set it to zero.
  if (登録モード_ == 新規 && 数量 == 0) return 失敗(QStringLiteral("在庫数量が入力されてません"));
  if (!バーコード失敗.isEmpty()) return 失敗(バーコード失敗);
  return 0;
}

void InitialProductScreen::数量の記録(const QString& 商品ID, double 数量) { ::数量の記録(商品ID, 数量, 導入年月_); }

void InitialProductScreen::保存() {
  if (FUN保存前点検() == 1) return;
  商品値 v = 商品欄::画面値(欄組());
  // Name and kana are taken from the boxes again and stripped of control characters, replacing
  // what 画面値 read. The cleaning works on the local t, so the boxes keep their text.
  QString t = Txt型式->text();
  v.品名 = FUN制御文字除去(t);
  t = Txtかな名->text();
  v.かな名 = FUN制御文字除去(t);
  v.登録年月 = 導入年月_;
  v.仮登録印 = QStringLiteral(" ");
  // Typed with separators ("1,000") the quantity is still the whole number.
  const double 数量 = 値(Txt数量->text());

  if (MsgBox(保存確認文(v.品名, v.仕入単価, QStringLiteral("登録します")), vbYesNo) == vbNo) return;
  // A new product is confirmed once, a correction twice, the second time with the code about to be
  // overwritten. Nothing has been written before these answers.
  const bool 新 = 登録モード_ == 新規;
  if (!新 && MsgBox(QStringLiteral("商品コード   ") + v.商品ID + QStringLiteral("  の　商品を\r書き換えます よろしいですか?"),
                    vbYesNo + vbExclamation) == vbNo)
    return;
  // The ID returned is the one really stored. It is empty when the product to be corrected is no
  // longer there, and it differs from the screen's when another terminal took the new code first;
  // the user is told in both cases.
  const QString id = 初期商品保存(v, 新, 数量, 導入年月_);
  if (id.isEmpty()) {
    MsgBox(v.品名 + QStringLiteral("　の　商品は 登録されてません\r\r保存出来ません"), vbOKOnly + vbExclamation);
    return;
  }
  if (新 && id != v.商品ID)
    MsgBox(QStringLiteral("コード [ ") + v.商品ID + QStringLiteral(" ] は 他の端末で 登録されたので\r\rコード [ ") + id +
               QStringLiteral(" ] で 登録しました"),
           vbOKOnly + vbInformation);
  レコードセット作成({});
  // The next free code is fetched only after the save, so that the product just stored is already
  // counted.
  新規登録準備();
  Txt商品種->setFocus();
}

void InitialProductScreen::削除() {
  const QString id = Lblコード->text().trimmed();
  const QString 名 = Txt型式->text().trimmed();
  if (名.isEmpty()) {
    MsgBox(QStringLiteral("商品が指定されてません"), vbOKOnly);
    return;
  }
  if (!db::scalar(共通接続, QStringLiteral("SELECT 1 FROM MT_商品 WHERE 商品ID = ?"), {id}).isValid()) {
    MsgBox(Txt型式->text() + QStringLiteral("　の　商品は 登録されてません\r\r削除出来ません"), vbOKOnly + vbExclamation);
    return;
  }
  auto 使用中 = [&](int bits) {
    // Only one reason is shown, the lowest bit first: bits 3 names the stock ledger, bits 2 the
    // estimate, and any other value the provisional delivery.
    const QString 理由 = (bits & 1)   ? QStringLiteral("商品出納帳で 入出庫されているので")
                         : (bits & 2) ? QStringLiteral("見積中です。")
                                      : QStringLiteral("仮納品中です。");
    MsgBox(名 + QStringLiteral(" は\r\r") + 理由 + QStringLiteral("\r\r削除出来ません"), vbOKOnly + vbCritical);
  };
  if (const int bits = 初期商品使用調べ(id); bits != 0) {
    使用中(bits);
    return;
  }
  if (MsgBox(名 + QStringLiteral("　の　商品を削除します"), vbYesNo + vbExclamation) == vbNo) return;
  // The deletion reports use in the same bits as the check before it, because a product can come
  // into use while the question is open. Anything but 0 means the frame and the list stay as they
  // are.
  if (const int bits = 初期商品削除(id, 導入年月_); bits != 0) {
    使用中(bits);
    return;
  }
  商品登録枠クリアー();
  MsgBox(名 + QStringLiteral("　の　商品を削除しました"), vbOKOnly + vbExclamation);
  抽出条件文_ = {};
  レコードセット作成(抽出条件文_);
  新規登録準備();
  Txt商品種->setFocus();
}

// ---- the list ----

void InitialProductScreen::レコードセット作成(const 抽出条件& 条件) {
  Lbl_POINT->clear();
  const 初期商品一覧文 s = 基本SQL文作成(導入年月_, 条件);
  // Forgets the highlighted cell before the rows are replaced. 色戻し would otherwise paint the old
  // colour into a cell of the new list.
  強調行_ = -1;
  int n = 0;
  {
    db::Query q(共通接続, s.SQL, s.引数);
    n = MSFlexGrid1->fill(q, 初期商品一覧見出し(), true);
  }
  for (int c = 0; c < 15 && c < MSFlexGrid1->Cols(); ++c)
    if (列幅[c] >= 0) MSFlexGrid1->setColWidth(c, 列幅[c]);
  // An empty list still shows row 1, painted white over columns 1 to 11.
  if (n == 0)
    for (int c = 1; c <= 11; ++c) MSFlexGrid1->setCellBackColor(1, c, 白);
  Lbl抽出数->setText(QString::number(n));
  {
    // With the grid's signals blocked, moving to the first cell does not call 強調, and the call
    // below does it exactly once. A second run on the same cell would store red as its original
    // colour, and the cell would stay red.
    const QSignalBlocker b(MSFlexGrid1);
    MSFlexGrid1->setCurrent(1, 1);
  }
  強調(1, 1);
  beep::鳴らす();
}

void InitialProductScreen::強調(int 行, int 列) {
  // Cells outside the grid and the heading row are ignored, since both signals and direct calls
  // come here.
  if (行 < 1 || 行 >= MSFlexGrid1->Rows() || 列 < 0 || 列 >= MSFlexGrid1->Cols()) return;
  強調行_ = 行;
  強調列_ = 列;
  強調色_ = MSFlexGrid1->CellBackColor(行, 列);
  MSFlexGrid1->setCellBackColor(行, 列, 赤);
}

void InitialProductScreen::色戻し() {
  // The remembered cell may be gone after the grid has shrunk, and -1 means that none is
  // highlighted.
  if (強調行_ < 1 || 強調行_ >= MSFlexGrid1->Rows() || 強調列_ >= MSFlexGrid1->Cols()) return;
  MSFlexGrid1->setCellBackColor(強調行_, 強調列_, 強調色_);
}

void InitialProductScreen::条件設定() {
  const QString 既定 = FUN設定値読込み(QStringLiteral("商品検索既定フィールド"));
  // Only the name and kana fields are accepted as the preset search field; with any other setting
  // the dialog starts without one.
  QString 列 = 既定 == QStringLiteral("品名") || 既定 == QStringLiteral("かな名") ? 既定 : QString();
  const QString 値 = ProductConditionDialog::fun_MSG(列);
  if (値 == キャンセル) {
    活性化();
    return;
  }
  抽出条件文_ = fun_条件文作成(列, 値);
  レコードセット作成(抽出条件文_);
}

void InitialProductScreen::右クリック(int 列) {
  QString 名 = 右クリック列名(列);
  if (名.isEmpty()) return;
  const QString 値 = ProductConditionDialog::fun_MSG(名);
  if (値 == キャンセル) {
    活性化();
    return;
  }
  抽出条件文_ = fun_条件文作成(名, 値);
  // A condition that comes out empty leaves the list as shown. A real one also resets the entry
  // frame to a new product.
  if (抽出条件文_.空()) return;
  レコードセット作成(抽出条件文_);
  新規登録準備();
}

void InitialProductScreen::並替え() {
  Lbl_POINT->clear();
  // The highlight comes off before sorting: rows move but 強調行_ does not, so the red would travel
  // with its row and the old colour would be put back on another one.
  色戻し();
  const int 列 = MSFlexGrid1->Col();
  const QString 見出し = MSFlexGrid1->TextMatrix(0, 列);
  // The heading text picks the way of sorting: the three class columns ignore case, remarks, kana
  // and name compare as plain strings, and the rest, such as prices, use the generic order.
  FlexGrid::SortMode m = FlexGrid::GenericAscending;
  if (見出し == 分類1見出し || 見出し == 分類2見出し || 見出し == 分類3見出し) m = FlexGrid::StringNoCaseAscending;
  else if (見出し == QStringLiteral("備考") || 見出し == QStringLiteral("かな名") || 見出し == QStringLiteral("品名"))
    m = FlexGrid::StringAscending;
  MSFlexGrid1->Sort(m, 列);
}

void InitialProductScreen::商品リスト() {
  const QString 既定 = FUN設定値読込み(QStringLiteral("商品検索既定フィールド"));
  // Without the name or the kana name as default field the button does nothing.
  if (既定 != QStringLiteral("品名") && 既定 != QStringLiteral("かな名")) return;
  const QString id = 商品選択 ? 商品選択(既定, {}, 導入年月_, 導入月締日_) : QString();
  活性化();
  if (id.isEmpty()) return;
  // 活性化 has just highlighted the first cell. The product loaded here was picked in another window,
  // so the mark and the position are cleared.
  色戻し();
  Lbl_POINT->clear();
  修正表示(id);
}
