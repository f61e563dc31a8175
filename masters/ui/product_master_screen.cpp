/*
 * Registers, changes, reprices and deletes products of MT_商品 in one modal dialog. Three static
 * entry functions prepare a window each, set 変数.登録区分 and wait in 実行; the mode then decides the
 * first focus, the checks and the save route. Box events run through eventFilter to 入った, 出た and
 * キー, which show helper buttons, tidy the text and move the focus. A save goes through FUN保存前点検,
 * confirmation questions and the write, in that order. The static 変数 carries the dates, the values
 * before editing and the result, and outlives each window.
 */
#include "masters/ui/product_master_screen.h"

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
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <cmath>
#include <utility>

#include "common/byte_width.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "common/half_width_kana.h"
#include "common/lookups.h"
#include "common/product_search.h"
#include "common/settings.h"
#include "common/tax.h"
#include "common/text_helpers.h"
#include "common/ui/box_events.h"
#include "common/ui/calculator_screen.h"
#include "common/ui/fault_notice.h"
#include "common/ui/product_search_keys.h"
#include "common/ui/reading_filter.h"
#include "common/ui/screen_place.h"
#include "common/ui/screen_registry.h"
#include "common/ui/window_placement_ui.h"
#include "masters/products.h"
#include "masters/ui/duplicate_product_dialog.h"
#include "masters/ui/entry_helpers.h"
#include "masters/ui/master_picker.h"
#include "masters/ui/product_entry.h"
#include "masters/ui/product_picker_screen.h"
#include "masters/ui/scroll_pickers.h"
#include "platform/db.h"
#include "platform/format.h"
#include "masters/taken_code.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/deferred_error.h"
#include "platform/ui/focused_button.h"
#include "platform/ui/fonts.h"

using namespace msgbox;
using 商品欄::バイト切詰め;
using 商品欄::偶数丸め;
using 商品欄::値;
using 商品欄::管理しない;
using 商品欄::管理する;

// Shared by all windows of this class. What one call leaves here is still there for the next, so
// the entry functions set what they depend on.
ProductMasterScreen::画面変数 ProductMasterScreen::変数;

// The picker is held in a replaceable function, and 商品検索 copes with an empty one by finding
// nothing.
std::function<QString(const QString&, const QString&, const QString&, const QString&)> ProductMasterScreen::商品選択 =
    [](const QString& 条件, const QString& 文字列, const QString& 年月, const QString& 日付) {
      return ProductPicker::選択(条件, 文字列, 年月, 日付);
    };

namespace {

const QString 新規 = QStringLiteral("新規");
const QString 商品変更 = QStringLiteral("商品変更");
const QString 価格変更 = QStringLiteral("価格変更");
const QString キャンセル = QStringLiteral("キャンセル");
const QString 施錠色 = QStringLiteral("background-color: #FEFEDE;");  // &H00DEFEFE&

// Largest selling price and price with tax accepted when the box is left.
constexpr double 上限 = 99999999;

// True for one printable ASCII character, codes 32 to 126. Control keys such as Backspace and text
// from an input method fail the test.
bool 一字(const QKeyEvent* k) {
  const QString t = k->text();
  return t.size() == 1 && t.at(0).unicode() >= 32 && t.at(0).unicode() < 127;
}

}  // namespace

ProductMasterScreen::ProductMasterScreen(QWidget* parent) : QDialog(parent ? parent : screen_place::開く窓()) {
  setObjectName(QStringLiteral("商品_マスター登録"));
  setFont(screen_font::字体(10));
  // The boxes must be built and named first: the message box setting takes their object names, and
  // 読込み fills and hides them.
  組立て();
  商品欄::価格を見せておく(this, 欄組());
  読込み();
}

ProductMasterScreen::~ProductMasterScreen() = default;

void ProductMasterScreen::組立て() {
  auto 置く = [](QWidget* w, const char* name, int left, int top, int width, int height) {
    // The names matter at run time: 電卓 finds its target box by object name.
    w->setObjectName(QString::fromUtf8(name));
    w->setGeometry(screen_place::twips(left, top, width, height));
  };
  Frame_A = new QGroupBox(this);
  置く(Frame_A, "Frame_A", 100, 100, 8700, 8500);

  Lbl_タイトル = new QLabel(Frame_A);
  置く(Lbl_タイトル, "Lbl_タイトル", 200, 150, 4500, 450);
  Lbl_タイトル->setFont(screen_font::字体(14, true));
  Lbl仮登録表示 = new QLabel(QStringLiteral("仮登録中の商品"), Frame_A);
  置く(Lbl仮登録表示, "Lbl仮登録表示", 200, 800, 2200, 350);
  Lbl仮登録表示->setStyleSheet(QStringLiteral("color: red;"));
  Lbl仮登録表示->setFont(screen_font::字体(11, true));
  Lbl仮登録表示->hide();
  Frm変更対象品入力枠 = new QGroupBox(QStringLiteral("変更対象商品を指定"), Frame_A);
  置く(Frm変更対象品入力枠, "Frm変更対象品入力枠", 2500, 650, 5900, 750);
  TXT商品指定 = new QLineEdit(Frm変更対象品入力枠);
  置く(TXT商品指定, "TXT商品指定", 150, 300, 4200, 360);
  TXT商品指定->setToolTip(QStringLiteral("F9 = 商品参照 　  操作記号[　?　! *　\\　$　^　#  &　]"));
  Com参照 = new QPushButton(QStringLiteral("参照"), Frm変更対象品入力枠);
  置く(Com参照, "Com参照", 4450, 300, 800, 360);
  Com参照->setToolTip(QStringLiteral("過去に登録された商品も含め  全ての商品の中から 選択出来ます"));
  Com参照->hide();

  // Positions are in twips. Row n lies at 1450 + n * 430, so the tax class in row 5 starts at
  // 3600.
  const int 行上 = 1450, 行高 = 430, 見出し左 = 200, 見出し幅 = 1500, 欄左 = 1800;
  auto 見出し = [&](int 行, const QString& 文) {
    auto* l = new QLabel(文, Frame_A);
    l->setGeometry(screen_place::twips(見出し左, 行上 + 行 * 行高, 見出し幅, 360));
    return l;
  };
  auto 文字欄 = [&](const char* name, int 行, int 幅) {
    auto* e = new QLineEdit(Frame_A);
    置く(e, name, 欄左, 行上 + 行 * 行高, 幅, 360);
    e->installEventFilter(this);
    return e;
  };
  auto 参照 = [&](const char* name, int 行) {
    auto* b = new QPushButton(QStringLiteral("参照"), Frame_A);
    置く(b, name, 5500, 行上 + 行 * 行高, 700, 360);
    // Pressing the button leaves the focus in its box. If the focus moved, 出た would hide the
    // button while it was being pressed.
    b->setFocusPolicy(Qt::NoFocus);
    b->hide();
    return b;
  };
  auto 一覧 = [&](const char* name, int 行, QStringList 項目) {
    auto* c = new QComboBox(Frame_A);
    置く(c, name, 欄左, 行上 + 行 * 行高, 2600, 360);
    c->setEditable(true);
    c->addItems(項目);
    // A typed 0 or 1 must not be added to the list of choices.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->installEventFilter(this);
    return c;
  };

  見出し(0, QStringLiteral("コ ー ド"));
  Lblコード = new QLabel(Frame_A);
  置く(Lblコード, "Lblコード", 欄左, 行上, 1600, 360);
  Lblコード->setAlignment(Qt::AlignCenter);
  Lblコード->setStyleSheet(施錠色);
  {
    // The caption breaks into two lines, as the row is narrow.
    QLabel* l = 見出し(1, QStringLiteral("在庫管理　　　有無"));
    l->setWordWrap(true);
    l->setGeometry(screen_place::twips(見出し左, 行上 + 行高 - 30, 1000, 420));
  }
  Combo在庫管理有無 = 一覧("Combo在庫管理有無", 1, {管理しない, 管理する});
  Combo在庫管理有無->setToolTip(QStringLiteral(
      "在庫管理するか　しないかを　設定します (「0」か「在庫管理しない」　又は　 「1」か「在庫管理する」 で記入します)"));
  分類1見出しLbl = 見出し(2, {});
  Txt商品種 = 文字欄("Txt商品種", 2, 3600);
  Txt商品種->setToolTip(QStringLiteral("商品分類コードを入力します   ( F9 = 一覧表 )"));
  Com品種一覧_1 = 参照("Com品種一覧_1", 2);
  見出し(3, QStringLiteral("品    名"));
  Txt型式 = 文字欄("Txt型式", 3, 3600);
  Txt型式->setToolTip(QStringLiteral("商品名を入力します"));
  フリガナ取得設定(Txt型式);
  Check通常時日本語 = new QCheckBox(QStringLiteral("通常時日本語"), Frame_A);
  置く(Check通常時日本語, "Check通常時日本語", 5500, 行上 + 3 * 行高, 1700, 360);
  // Qt cannot switch an input method on: the setting is kept for the books
  // that read it, and the name box takes what the user's input method gives.
  Check通常時日本語->setToolTip(QStringLiteral("この設定で入力方式は切り替わりません。入力方式は利用者が設定したままです"));
  見出し(4, QStringLiteral("カナ名"));
  Txtかな名 = 文字欄("Txtかな名", 4, 3600);
  Txtかな名->setMaxLength(40);
  Txtかな名->setToolTip(QStringLiteral("商品のカナ名を入力します"));
  見出し(5, QStringLiteral("課税区分"));
  Txt課税区分 = 文字欄("Txt課税区分", 5, 2000);
  Com課税区分参照 = 参照("Com課税区分参照", 5);
  Com課税区分参照->move(screen_place::twips(欄左 + 2100, 行上 + 5 * 行高, 1, 1).topLeft());
  見出し(6, QStringLiteral("仕入価格"));
  Txt仕入価格 = 文字欄("Txt仕入価格", 6, 2000);
  Txt仕入価格->setToolTip(QStringLiteral("仕入価格を入力します"));
  見出し(7, QStringLiteral("売り価格"));
  Txt売り価格 = 文字欄("Txt売り価格", 7, 2000);
  Txt売り価格->setToolTip(QStringLiteral("販売価格を入力します"));
  見出し(8, QStringLiteral("税込価格"));
  Txt税込価格 = 文字欄("Txt税込価格", 8, 2000);
  for (QLineEdit* e : {Txt仕入価格, Txt売り価格, Txt税込価格}) e->setAlignment(Qt::AlignRight);
  分類2見出しLbl = 見出し(9, {});
  Txtメーカー名 = 文字欄("Txtメーカー名", 9, 3600);
  Txtメーカー名->setToolTip(QStringLiteral("商品の 分類コードを入力します ( F9 = 一覧表 )"));
  Comメーカー一覧 = 参照("Comメーカー一覧", 9);
  見出し(10, QStringLiteral("購入記録"));
  Combo記録要不要 = 一覧("Combo記録要不要", 10, {QStringLiteral("不要"), QStringLiteral("要")});
  Combo記録要不要->setToolTip(QStringLiteral("購入記録に登録する時は1　しない時は0を入力します"));
  分類3見出しLbl = 見出し(11, {});
  Txt分類製品種 = 文字欄("Txt分類製品種", 11, 3600);
  Txt分類製品種->setToolTip(QStringLiteral("商品の 分類コードを入力します ( F9 = 一覧表 )"));
  Com品種一覧_2 = 参照("Com品種一覧_2", 11);
  見出し(12, QStringLiteral("備    考"));
  Txt備考 = 文字欄("Txt備考", 12, 3600);

  Frameバーコード枠 = new QGroupBox(Frame_A);
  置く(Frameバーコード枠, "Frameバーコード枠", 100, 行上 + 13 * 行高 - 20, 5400, 420);
  (new QLabel(QStringLiteral("バーコード"), Frameバーコード枠))->setGeometry(screen_place::twips(100, 30, 1500, 360));
  Txtバーコード = new QLineEdit(Frameバーコード枠);
  置く(Txtバーコード, "Txtバーコード", 欄左 - 100, 30, 2600, 360);
  Txtバーコード->installEventFilter(this);
  Frameポイント枠 = new QGroupBox(Frame_A);
  // The bar code and point boxes each have a frame of their own, so that 読込み can hide caption and
  // box together and 備考の次 can skip them.
  置く(Frameポイント枠, "Frameポイント枠", 100, 行上 + 14 * 行高 - 20, 5400, 420);
  (new QLabel(QStringLiteral("ポイント数"), Frameポイント枠))->setGeometry(screen_place::twips(100, 30, 1500, 360));
  Txtポイント = new QLineEdit(Frameポイント枠);
  置く(Txtポイント, "Txtポイント", 欄左 - 100, 30, 1600, 360);
  Txtポイント->setAlignment(Qt::AlignRight);
  Txtポイント->installEventFilter(this);
  for (QLineEdit* e : {Txt仕入価格, Txt売り価格, Txt税込価格, Txtバーコード, Txtポイント}) 入力モード設定(e, 入力モード::オフ);
  入力モード設定(Txtかな名, 入力モード::半角カナ);

  Frame1 = new QGroupBox(QStringLiteral("注 意"), Frame_A);
  置く(Frame1, "Frame1", 6300, 行上 + 4 * 行高, 2300, 3300);
  {
    int y = 300;
    auto 注 = [&](const QString& 文, int 高, const char* 色 = nullptr) {
      auto* l = new QLabel(文, Frame1);
      l->setWordWrap(true);
      l->setGeometry(screen_place::twips(100, y, 2100, 高));
      if (色) l->setStyleSheet(QString::fromUtf8(色));
      y += 高;
    };
    注(QStringLiteral("やむを得ない場合 以外は  先に 仕入処理で 商品登録して下さい"), 900, "color: blue;");
    注(QStringLiteral("売上処理時の      "), 300);
    注(QStringLiteral("商品の新規登録は"), 300);
    注(QStringLiteral("売上処理前に 仕入処理が　出来ない時のみ "), 600);
    注(QStringLiteral("仮仕入価格で 仮登録します"), 600);
    Check仮登録 = new QCheckBox(QStringLiteral("仮り登録する"), Frame1);
    置く(Check仮登録, "Check仮登録", 100, y, 2000, 360);
  }
  // Shown again by fun商品新規登録 when the product is registered out of a sale.
  Frame1->hide();

  // The buttons stand clear of the frame's bottom line.
  const int ボタン上 = 行上 + 15 * 行高 + 25;
  Com削除 = new QPushButton(QStringLiteral("削　　除"), Frame_A);
  置く(Com削除, "Com削除", 2400, ボタン上, 1800, 500);
  Com削除->setToolTip(QStringLiteral("不要の商品を商品台帳から削除できます"));
  Com保存 = new QPushButton(QStringLiteral("保　　存"), Frame_A);
  置く(Com保存, "Com保存", 4400, ボタン上, 1800, 500);
  Com保存->setToolTip(QStringLiteral("記入された商品を登録します"));
  Comキャンセル = new QPushButton(QStringLiteral("閉じる"), Frame_A);
  置く(Comキャンセル, "Comキャンセル", 6400, ボタン上, 1800, 500);
  // Enter is to press just the focused button, so none of these may become the default.
  for (QPushButton* b : {Com削除, Com保存, Comキャンセル}) b->setAutoDefault(false);

  Com電卓 = new QPushButton(QStringLiteral("電卓"), this);
  置く(Com電卓, "Com電卓", 8100, 20, 800, 330);
  Com電卓->setFocusPolicy(Qt::NoFocus);
  Com電卓->hide();
  Txt_MSG = new QLabel(QStringLiteral("少しお待ちください"), this);
  置く(Txt_MSG, "Txt_MSG", 2000, 3500, 5000, 900);
  Txt_MSG->setAlignment(Qt::AlignCenter);
  Txt_MSG->setFont(screen_font::字体(18, true));
  Txt_MSG->setStyleSheet(QStringLiteral("background-color: white; border: 2px solid black;"));
  Txt_MSG->hide();

  // Tab order; Enter follows its own order (キー).
  QWidget* 順[] = {TXT商品指定, Combo在庫管理有無, Txt商品種, Txt型式, Txtかな名, Txt仕入価格, Txt売り価格,
                  Txt税込価格, Txtメーカー名, Combo記録要不要, Txt分類製品種, Txt備考, Txtバーコード, Txtポイント,
                  Com削除, Com保存, Comキャンセル, Check通常時日本語, Com参照, Txt課税区分, Check仮登録};
  // Each pair links one widget to the next. The tax class comes late in this order, although Enter
  // visits it right after the reading.
  for (size_t i = 0; i + 1 < std::size(順); ++i) setTabOrder(順[i], 順[i + 1]);

  // The search box was not made by 文字欄, which installs the filter for the others.
  for (QWidget* w : {static_cast<QWidget*>(TXT商品指定)}) w->installEventFilter(this);
  connect(Com保存, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 保存(); }); });
  connect(Com削除, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com削除_Click(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Comキャンセル_Click(); }); });
  connect(Com電卓, &QPushButton::pressed, this, [this] { 電卓(); });
  connect(Com参照, &QPushButton::pressed, this, [this] { 障害表示(this, [&] { 商品検索({}); }); });
  connect(Com品種一覧_1, &QPushButton::pressed, this, [this] { 障害表示(this, [&] { 分類確定(Txt商品種, true); }); });
  connect(Comメーカー一覧, &QPushButton::pressed, this, [this] { 障害表示(this, [&] { 分類確定(Txtメーカー名, true); }); });
  connect(Com品種一覧_2, &QPushButton::pressed, this, [this] { 障害表示(this, [&] { 分類確定(Txt分類製品種, true); }); });
  connect(Com課税区分参照, &QPushButton::pressed, this, [this] { 障害表示(this, [&] { 課税区分選択(); }); });
  // clicked answers the user alone, so setChecked in 読込み does not write the setting back.
  connect(Check通常時日本語, &QCheckBox::clicked, this, [this](bool on) {
    障害表示(this, [&] { 設定値書込み(QStringLiteral("品名IMEMODE"), on ? QStringLiteral("1") : QStringLiteral("0")); });
  });
  // Collects the reading while the name is typed. An emptied name drops the reading and the memory
  // of the last one, so the next name starts afresh.
  connect(Txt型式, &QLineEdit::textChanged, this, [this](const QString& t) {
    if (t.isEmpty()) {
      Txtかな名->clear();
      前回読み_.clear();
      return;
    }
    const QString 読み = FUNフリガナ取得(Txt型式);
    // The signal comes with each change of the text, so a reading already added is skipped. The
    // class box's reading, noted when that box was left, is skipped as well, or it would end up in
    // front of the product's.
    if (!読み.isEmpty() && 読み != 変数.分類1のフリガナ && 読み != 前回読み_) {
      Txtかな名->setText(Txtかな名->text() + 読み);
      前回読み_ = 読み;
    }
  });
}

void ProductMasterScreen::読込み() {
  初回表示済み_ = false;
  フォーム位置復元(this, 6800, 8600);
  // A restored size smaller than the built frame needs is raised to 9000 by 8800 twips.
  if (width() < screen::twipsToPixelsX(9000) || height() < screen::twipsToPixelsY(8800))
    resize(screen::twipsToPixelsX(9000), screen::twipsToPixelsY(8800));
  // Filled in when blank, so that a month or date set by an entry function before the window is
  // built stays in force.
  if (変数.画面登録年月.trimmed().isEmpty()) 変数.画面登録年月 = 最新処理年月確認();
  if (変数.基準日付.trimmed().isEmpty()) 変数.基準日付 = 処理日付;
  Com電卓->raise();
  分類1見出しLbl->setText(分類1見出し);
  分類2見出しLbl->setText(分類2見出し);
  分類3見出しLbl->setText(分類3見出し);
  const QString ime = FUN設定値読込み(QStringLiteral("品名IMEMODE"));
  // Any other stored value leaves the box as it was built, unchecked.
  if (ime == QStringLiteral("1")) Check通常時日本語->setChecked(true);
  if (ime == QStringLiteral("0")) Check通常時日本語->setChecked(false);
  // The bar code is shown unless the setting is 0, the points only when it is 有. A missing setting
  // therefore shows the first and hides the second.
  Frameバーコード枠->setVisible(FUN設定値読込み(QStringLiteral("バーコード利用有無")) != QStringLiteral("0"));
  Frameポイント枠->setVisible(FUN設定値読込み(QStringLiteral("ポイント利用有無")) == QStringLiteral("有"));
}

QWidget* ProductMasterScreen::欄(const QString& 名前) const { return findChild<QWidget*>(名前); }

// ---- entry functions ----

int ProductMasterScreen::実行() {
  // The duplicate dialog has no link to this window, so the help number is passed through its
  // static member.
  DuplicateProductDialog::ヘルプ番号 = property("HelpContextID").toInt();
  return exec();
}

QString ProductMasterScreen::fun商品新規登録(const QString& 登録年月, const QString& 日付) {
  // Set before the window is built, because its constructor fills these two when they are blank.
  変数.画面登録年月 = 登録年月;
  変数.基準日付 = 日付;
  ProductMasterScreen w;
  w.setProperty("HelpContextID", 22);
  変数.登録区分 = 新規;
  w.画面_データ_クリアー();
  const bool 売上 = 現在処理項目 == QStringLiteral("売上");
  // During a sale the provisional registration frame appears with its box already checked.
  // Otherwise the frame is hidden and the box is off.
  w.Frame1->setVisible(売上);
  w.Check仮登録->setChecked(売上);
  // Entry 0 is 管理しない and entry 1 管理する. A missing setting gives stock control. This has to follow
  // the clearing above, which empties the combo.
  w.Combo在庫管理有無->setCurrentIndex(FUN設定値読込み(QStringLiteral("管理商品登録時優先値")) == QStringLiteral("0") ? 0 : 1);
  w.Frm変更対象品入力枠->hide();
  w.検索枠表示_ = false;
  w.Com削除->hide();
  w.Lbl_タイトル->setText(QStringLiteral("商品の新規登録"));
  w.setWindowTitle(QStringLiteral("商品 新規登録"));
  w.位置設定();
  w.Lbl仮登録表示->hide();
  w.Lblコード->setText(fun新規の商品IDを設定());
  // Stays empty unless a save stores a code, so the caller gets an empty text when the dialog is
  // closed without one.
  変数.返却値.clear();
  w.実行();
  return 変数.返却値;
}

// Returns the code the product is stored under, which is a new one when the save made a new row,
// the word 削除 after a deletion, or an empty text after 閉じる or Esc. An empty 商品ID opens the screen
// with its search box instead of a product.
QString ProductMasterScreen::fun商品変更(const QString& 商品ID, const QString& 日付) {
  ProductMasterScreen w;
  w.setProperty("HelpContextID", 87);
  変数.基準日付 = 日付;
  変数.登録区分 = 商品変更;
  w.画面_データ_クリアー();
  変数.返却値 = 商品ID;
  if (!商品ID.isEmpty()) {
    w.Frm変更対象品入力枠->hide();
    w.検索枠表示_ = false;
    w.データー表示(商品ID);
  } else {
    w.Frm変更対象品入力枠->show();
    w.検索枠表示_ = true;
  }
  w.Com削除->show();
  w.Lbl_タイトル->setText(QStringLiteral("商品の変更・修正"));
  w.setWindowTitle(QStringLiteral("商品の変更・修正"));
  w.位置設定();
  w.実行();
  // Opened for a search, the screen keeps its place for the next time.
  if (w.検索枠表示_) 障害表示(&w, [&] { フォーム位置保存(&w); });
  return 変数.返却値;
}

// Copies an existing product under a new code at a new purchase price. The second and third
// arguments are not used.
QString ProductMasterScreen::fun商品価格変更(const QString& 商品ID, const QString&, const QString&, double 新仕入単価) {
  ProductMasterScreen w;
  if (現在処理項目 == QStringLiteral("仕入")) w.setProperty("HelpContextID", 21);
  else if (現在処理項目 == QStringLiteral("売上")) w.setProperty("HelpContextID", 85);
  else if (現在処理項目 == QStringLiteral("在庫調整")) w.setProperty("HelpContextID", 103);
  変数.登録区分 = 価格変更;
  w.画面_データ_クリアー();
  w.Lbl_タイトル->setText(QStringLiteral("新仕入価格を 追加登録"));
  w.setWindowTitle(QStringLiteral("新仕入価格の商品を 追加登録します"));
  w.位置設定();
  w.Lbl仮登録表示->hide();
  w.Frm変更対象品入力枠->hide();
  w.検索枠表示_ = false;
  w.Com削除->hide();
  // Fills the boxes from the old product, its code included. The new code and the new price have
  // to be written after this, or the old ones would replace them.
  w.データー表示(商品ID);
  変数.返却値 = fun新規の商品IDを設定();
  w.Lblコード->setText(変数.返却値);
  w.Txt仕入価格->setText(vb::Format(新仕入単価, QStringLiteral("#,###0")));
  // These four are carried over as given. The selling price, tax class, reading and the remaining
  // boxes can still be edited.
  for (QWidget* x : std::initializer_list<QWidget*>{w.Combo在庫管理有無, w.Txt商品種, w.Txt型式, w.Txt仕入価格})
    w.施錠(x, true);
  w.実行();
  // 返却値 already held the new code before the dialog ran, so its presence proves nothing. The row
  // itself shows whether the product was saved.
  if (!db::scalar(共通接続, QStringLiteral("SELECT 1 FROM MT_商品 WHERE 商品ID = ?"), {変数.返却値}).isValid())
    変数.返却値.clear();
  return 変数.返却値;
}

// ---- display ----

void ProductMasterScreen::施錠(QWidget* w, bool on) {
  w->setProperty("施錠", on);
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->setReadOnly(on);
  if (auto* c = qobject_cast<QComboBox*>(w)) c->setEnabled(!on);
  w->setStyleSheet(on ? 施錠色 : QStringLiteral("background-color: white;"));
}

bool ProductMasterScreen::施錠中(QWidget* w) const { return w->property("施錠").toBool(); }

商品欄::欄組 ProductMasterScreen::欄組() const {
  // Filled by position, so the order must follow the struct. Two text boxes exchanged here would
  // still compile and save into each other's columns.
  return {Lblコード,     Combo在庫管理有無, Txt商品種,     Txt型式, Txtかな名,   Txt課税区分,  Txt仕入価格, Txt売り価格,
          Txt税込価格,   Txtメーカー名,     Combo記録要不要, Txt分類製品種, Txt備考, Txtバーコード, Txtポイント};
}

void ProductMasterScreen::データー表示(const QString& 商品ID) {
  db::Query q(共通接続, QStringLiteral("SELECT * FROM MT_商品 WHERE 商品ID = ?"), {商品ID});
  // An unknown code leaves the boxes and the remembered values untouched.
  if (!q.next()) return;
  商品欄::表示(欄組(), 商品ID, q);
  Lbl仮登録表示->setVisible(q.text("仮登録印").trimmed() == QStringLiteral("仮"));
  // The values before editing. FUN保存前点検 compares the class, name and purchase price with them, and
  // 保存実行_商品変更時 the stock control.
  変数.元分類1ID = q.text("分類1ID");
  変数.元品名 = q.text("品名").trimmed();
  変数.元仕入単価 = q.value("仕入単価").toDouble();
  変数.元管理 = int16_t(q.value("管理").toInt());
}

void ProductMasterScreen::画面_データ_クリアー() {
  Lblコード->clear();
  Combo在庫管理有無->setEditText({});
  Combo記録要不要->setEditText({});
  // The search also finds the line edits inside the two combo boxes, which were emptied above and
  // are skipped. The product search box is cleared along with the rest.
  for (QLineEdit* e : findChildren<QLineEdit*>())
    if (e != Combo在庫管理有無->lineEdit() && e != Combo記録要不要->lineEdit()) e->clear();
  for (QWidget* w : std::initializer_list<QWidget*>{Txt商品種, Txt型式, Txt仕入価格}) 施錠(w, false);
  Com削除->setEnabled(true);
  Check通常時日本語->show();
}

std::optional<QPoint> ProductMasterScreen::次回表示位置;

void ProductMasterScreen::位置設定() {
  // A position left for the next window is used once and emptied in the same step.
  if (次回表示位置) move(*std::exchange(次回表示位置, std::nullopt));
  const QRect s = screen() ? screen()->availableGeometry() : QRect(0, 0, 1920, 1080);
  QRect g = frameGeometry();
  int top = g.top(), left = g.left();
  // With a screen bottom at 1079, a window 900 high that reaches below it moves to top 179. The
  // limit of 0 at the end keeps the title bar in reach when the window is larger than the screen.
  if (g.bottom() > s.bottom()) top = s.bottom() - g.height();
  if (g.right() > s.right()) left = s.right() - g.width();
  move(std::max(left, 0), std::max(top, 0));
}

// FUN適用税率 gives a fraction and the price functions take percent: 0.1 becomes 10. The rate follows
// the base date and the tax class in the box, so it has to be asked again after either changes.
double ProductMasterScreen::税率() const { return FUN適用税率(変数.基準日付, Txt課税区分->text()) * 100; }

void ProductMasterScreen::税込価格の変更() { 商品欄::税込価格の変更(欄組(), 税率()); }

// ---- events ----

void ProductMasterScreen::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  QWidget* 最初 = Combo在庫管理有無;
  if (変数.登録区分 == 商品変更 && 検索枠表示_) 最初 = TXT商品指定;
  // The stock control, class, name and purchase price are locked in this mode, so typing starts at
  // the reading. A later show event leaves the focus where it is.
  if (変数.登録区分 == 価格変更) {
    if (初回表示済み_) return;
    初回表示済み_ = true;
    最初 = Txtかな名;
  }
  最初->setFocus(Qt::OtherFocusReason);
}

void ProductMasterScreen::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  // Centres the frame a little up and to the left, but keeps its top left corner inside a window
  // that is too small.
  const int x = (width() - Frame_A->width()) / 2 - screen::twipsToPixelsX(100);
  const int y = (height() - Frame_A->height()) / 2 - screen::twipsToPixelsY(100);
  Frame_A->move(std::max(x, 0), std::max(y, 0));
  Com電卓->move(width() - Com電卓->width() - screen::twipsToPixelsX(100), 0);
}

void ProductMasterScreen::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    Comキャンセル_Click();
    return;
  }
  // No default button: Enter presses the button with the focus, and only it.
  if (focused_button::Enterで押す(this, e)) return;
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return;
  QDialog::keyPressEvent(e);
}

void ProductMasterScreen::Comキャンセル_Click() {
  // Has to come before done, because the entry function reads the result as soon as exec returns.
  変数.返却値.clear();
  QDialog::done(Rejected);
}

bool ProductMasterScreen::eventFilter(QObject* o, QEvent* e) {
  auto* w = qobject_cast<QWidget*>(o);
  if (!w) return false;
  // Stays false when a handler fails, so the event then goes on to the box as usual.
  bool used = false;
  障害表示(this, [&] {
    used = box_events::振分け(w, e, [&](QWidget* b) { return 入った(b); }, [&](QWidget* b) { return 出た(b); },
                              [&](QWidget* b, QKeyEvent* k) { return キー(b, k); });
  });
  return used;
}

// In change mode with no product shown, entering one of the boxes listed here brings a message and
// sends the focus to the search box. Boxes not listed, such as the purchase record, may be
// entered. True tells 入った to stop.
bool ProductMasterScreen::先に商品指定(QWidget* w) {
  if (変数.登録区分 != 商品変更 || !Lblコード->text().isEmpty()) return false;
  QString 文 = QStringLiteral("先に商品を指定してください");
  if (w == Txt型式 || w == Txtかな名) 文 += QStringLiteral(" 品名");
  else if (w == Txt仕入価格) 文 += QStringLiteral(" 仕入価格");
  else if (w != Combo在庫管理有無 && w != Txt商品種 && w != Txt売り価格 && w != Txt税込価格 && w != Txtメーカー名 &&
           w != Txt分類製品種 && w != Txt備考)
    return false;
  MsgBox(文, vbOKOnly);
  TXT商品指定->setFocus(Qt::OtherFocusReason);
  return true;
}

// Prepares a box that gains the focus: locked ones pass it on to the next box, the others show
// their helper button and set the input mode. It returns false throughout, so the focus event
// still reaches the box.
bool ProductMasterScreen::入った(QWidget* w) {
  if (先に商品指定(w)) return false;
  if (w == TXT商品指定) {
    Com参照->show();
    // Either search column may be typed in Japanese, and Qt cannot close an
    // input method: the box stays open (the search reads hiragana as kana).
    入力モード設定(TXT商品指定, 入力モード::日本語);
  } else if (w == Combo在庫管理有無) {
    if (施錠中(w)) Txt商品種->setFocus();
  } else if (w == Txt商品種 || w == Txtメーカー名 || w == Txt分類製品種) {
    if (w == Txt商品種 && 施錠中(w)) {
      Txt型式->setFocus();
      return false;
    }
    (w == Txt商品種 ? Com品種一覧_1 : w == Txtメーカー名 ? Comメーカー一覧 : Com品種一覧_2)->show();
    // Kept so that 分類確定 can restore the name if the user types something, presses Enter and then
    // cancels the list.
    変数.入力前の値 = static_cast<QLineEdit*>(w)->text();
    入力モード設定(w, 入力モード::日本語);
  } else if (w == Txt型式) {
    if (施錠中(w)) {
      Txtかな名->setFocus();
      return false;
    }
    // A name box stays open to the input method: Qt cannot close one, and
    // the shop types the name in Japanese or Latin as it has it set.
    入力モード設定(w, 入力モード::日本語);
  } else if (w == Txt課税区分) {
    Com課税区分参照->show();
    商品欄::課税区分既定(Txt課税区分);
  } else if (w == Txt仕入価格 || w == Txt売り価格 || w == Txt税込価格) {
    if (w == Txt仕入価格 && 施錠中(w)) {
      Txt売り価格->setFocus();
      return false;
    }
    変数.電卓対象欄 = w->objectName();
    // The calculator is placed in screen twips just under the price box. x and y include the
    // window frame while width and height do not, so the difference of the two heights is added
    // for the title bar.
    const QRectF 窓 = QRectF(screen::pixelsToTwipsX(x()), screen::pixelsToTwipsY(y()), screen::pixelsToTwipsX(width()),
                             screen::pixelsToTwipsY(frameGeometry().height()));
    const double 内高 = screen::pixelsToTwipsY(height());
    変数.電卓表示左 = 窓.left() + screen::pixelsToTwipsX(Frame_A->x()) + screen::pixelsToTwipsX(w->x());
    変数.電卓表示上 = 窓.top() + (窓.height() - 内高) + screen::pixelsToTwipsY(Frame_A->y()) +
                   screen::pixelsToTwipsY(w->y()) + screen::pixelsToTwipsY(w->height()) - 80;
    Com電卓->show();
  } else if (w == Combo記録要不要) {
    // Proposes the purchase record from the purchase price on each entry, replacing what was
    // there: 1,000 gives 要 and 999 gives 不要. The selected text can be typed over at once.
    Combo記録要不要->setEditText(値(Txt仕入価格->text()) >= 1000 ? QStringLiteral("要") : QStringLiteral("不要"));
    Combo記録要不要->lineEdit()->selectAll();
  } else if (w == Txt備考) {
    入力モード設定(w, 入力モード::日本語);
  }
  return false;
}

bool ProductMasterScreen::長さ点検(QLineEdit* 欄) {
  const QString t = 欄->text().trimmed();
  // Limits both the byte length and the number of characters to 40. Text that fits is written back
  // trimmed; text that does not is cut to 40 bytes and the focus returns for correction.
  if (FUNバイト長(t) <= 40 && t.size() <= 40) {
    欄->setText(t);
    return true;
  }
  MsgBox(QStringLiteral("文字数が多すぎます\r全角２０(半角40)文字以内にして下さい"), vbOKOnly + vbCritical);
  欄->setText(バイト切詰め(t, 40));
  欄->setFocus();
  return false;
}

// Tidies a box that loses the focus. A refused value gets a message and the focus back, while the
// event itself goes on in each case.
bool ProductMasterScreen::出た(QWidget* w) {
  if (w == TXT商品指定) {
    Com参照->hide();
  } else if (w == Txt商品種 || w == Txtメーカー名 || w == Txt分類製品種) {
    (w == Txt商品種 ? Com品種一覧_1 : w == Txtメーカー名 ? Comメーカー一覧 : Com品種一覧_2)->hide();
    // Noted for the name box, whose handler must not take this reading for the product's.
    if (w == Txt商品種) 変数.分類1のフリガナ = FUNフリガナ取得(Txt商品種);
  } else if (w == Txt型式 || w == Txt備考) {
    if (!施錠中(w)) 長さ点検(static_cast<QLineEdit*>(w));
  } else if (w == Txtかな名) {
    Txtかな名->setText(FUN半角カナ変換(Txtかな名->text()));
  } else if (w == Txt課税区分) {
    Com課税区分参照->hide();
    // The rate depends on the class, so the price with tax is worked out anew from the selling
    // price even when the class did not change.
    税込価格の変更();
  } else if (w == Txt仕入価格 || w == Txt売り価格 || w == Txt税込価格) {
    Com電卓->hide();
    auto* e = static_cast<QLineEdit*>(w);
    const double v = 値(e->text());
    e->setText(vb::Format(v, QStringLiteral("#,###0")));
    // The upper limit is tested for the two sales prices; the purchase price is just formatted.
    if (w != Txt仕入価格 && v > 上限) {
      MsgBox(QStringLiteral("数字が大きすぎます"), vbOKOnly + vbExclamation);
      e->setFocus();
    }
  } else if (w == Combo記録要不要 || w == Combo在庫管理有無) {
    商品欄::区分欄補正(static_cast<QComboBox*>(w), w == Combo記録要不要);
  } else if (w == Txtバーコード) {
    const QString t = Txtバーコード->text();
    // The product's own code is passed along with the bar code, so the test is made on behalf of
    // the product shown.
    if (!t.trimmed().isEmpty() && FUN同バーコード有無点検(t, Lblコード->text()) > 0) {
      MsgBox(QStringLiteral("[  ") + t + QStringLiteral("  ] の　バーコードは既に登録されています"), vbOKOnly);
      Txtバーコード->setFocus();
    }
  } else if (w == Txtポイント) {
    商品欄::ポイント点検(Txtポイント);
  }
  return false;
}

QWidget* ProductMasterScreen::備考の次() const {
  // Asks each frame's own hidden flag, so boxes switched off in the settings are stepped over: bar
  // code, then points, then the save button.
  if (!Frameバーコード枠->isHidden()) return Txtバーコード;
  if (!Frameポイント枠->isHidden()) return Txtポイント;
  return Com保存;
}

void ProductMasterScreen::次へ(QWidget* w) { focused_button::鍵で移す(w); }

// Handles Enter, F9 and the search signs for each box. True means the key is used up; false lets
// the box take it as ordinary typing.
bool ProductMasterScreen::キー(QWidget* w, QKeyEvent* k) {
  const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
  const bool f9 = k->key() == Qt::Key_F9 && !(k->modifiers() & Qt::ShiftModifier);
  if (w == TXT商品指定) {
    if ((k->modifiers() & Qt::ShiftModifier) && k->key() >= Qt::Key_F1 && k->key() <= Qt::Key_F7) {
      int16_t code = 機能キーコード(k->key());
      検索記号設定(TXT商品指定, code);
      return true;
    }
    if (enter) {
      if (!TXT商品指定->text().trimmed().isEmpty()) 商品検索(TXT商品指定->text());
      // Enter in an empty search box is used up without a search. F9 opens the list without a
      // condition.
      return true;
    }
    if (f9) {
      商品検索({});
      return true;
    }
    return false;
  }
  if (w == Combo在庫管理有無 || w == Combo記録要不要) {
    if (!enter) return false;
    const bool 記録 = w == Combo記録要不要;
    // A refused text keeps the focus in the box. An accepted one moves on, and leaving the box
    // then turns 0, 1 or nothing into the full text.
    if (!商品欄::区分欄点検(static_cast<QComboBox*>(w), 記録, vbOKOnly + vbExclamation)) return true;
    次へ(記録 ? static_cast<QWidget*>(Txt分類製品種) : Txt商品種);
    return true;
  }
  if (w == Txt商品種 || w == Txtメーカー名 || w == Txt分類製品種) {
    if (enter) {
      分類確定(static_cast<QLineEdit*>(w), false);
      return true;
    }
    if (f9) {
      分類確定(static_cast<QLineEdit*>(w), true);
      return true;
    }
    return false;
  }
  if (w == Txt型式 || w == Txtかな名 || w == Txt備考) {
    auto* e = static_cast<QLineEdit*>(w);
    if (enter) {
      if (w == Txt型式) {
        // The cursor goes behind the collected reading so that typing continues it.
        Txtかな名->setCursorPosition(int(Txtかな名->text().size()));
        次へ(Txtかな名);
      } else {
        次へ(w == Txtかな名 ? static_cast<QWidget*>(Txt課税区分) : 備考の次());
      }
      return true;
    }
    if (一字(k)) {
      // At 40 bytes further ASCII typing is dropped. Text from an input method does not pass this
      // way and is measured when the box is left.
      if (FUNバイト長(e->text()) >= 40) return true;
      if (w == Txt型式 && !e->isReadOnly()) {
        const ushort c = k->text().at(0).unicode();
        // A character typed directly is copied to the reading here, so typing A in the name adds
        // A. Codes 34 to 125 are copied, which leaves out the blank, the exclamation mark and the
        // tilde.
        if (c >= 34 && c <= 125) Txtかな名->setText(Txtかな名->text() + k->text());
      }
    }
    return false;
  }
  if (w == Txt課税区分) {
    if (enter) {
      次へ(Txt仕入価格);
      return true;
    }
    if (f9) {
      課税区分選択();
      return true;
    }
    return false;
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
    次へ(!Frameポイント枠->isHidden() ? static_cast<QWidget*>(Txtポイント) : Com保存);
    return true;
  }
  if (w == Txtポイント && enter) {
    次へ(Com保存);
    return true;
  }
  return false;
}

// Settles a classification box through the pick list, opened by button or F9 with no condition, or
// by Enter with the typed text. The picked code is turned into its name, because the boxes show
// names and the save looks the code up again.
void ProductMasterScreen::分類確定(QLineEdit* 欄, bool 一覧から) {
  const QString 表 = 欄 == Txt商品種 ? QStringLiteral("MT_分類1") : 欄 == Txtメーカー名 ? QStringLiteral("MT_分類2")
                                                                                   : QStringLiteral("MT_分類3");
  QWidget* 次 = 欄 == Txt商品種 ? static_cast<QWidget*>(Txt型式) : 欄 == Txtメーカー名 ? static_cast<QWidget*>(Combo記録要不要)
                                                                                  : Txt備考;
  if (欄 == Txt商品種 && 施錠中(欄)) return;
  // After Enter the box holds the search text, so a cancel goes back to the name it held on entry.
  // With the button or F9 the current text is still the one to keep.
  const QString 元 = 一覧から ? 欄->text() : 変数.入力前の値;
  const QString t = 欄->text().trimmed();
  // The second and third class may be left blank and are passed over. A blank first class opens
  // the list instead.
  if (!一覧から && 欄 != Txt商品種 && t.isEmpty()) {
    次へ(次);
    return;
  }
  const QString r = MasterPicker::fun_MT選択(表, 一覧から ? QString() : t);
  if (r == キャンセル) {
    欄->setText(元);
    QApplication::restoreOverrideCursor();
    欄->setFocus();
    return;
  }
  if (r.isEmpty()) return;
  欄->setText(欄 == Txt商品種 ? FUN分類1名取得(r) : 欄 == Txtメーカー名 ? FUN分類2名取得(r) : FUN分類3名取得(r));
  次へ(次);
}

void ProductMasterScreen::課税区分選択() {
  // Works out the spot under the tax class box in screen twips, title bar included, and hands it
  // to the picker as a point.
  const double 左 = screen::pixelsToTwipsX(x()) + screen::pixelsToTwipsX(Frame_A->x()) +
                   screen::pixelsToTwipsX(Txt課税区分->x());
  const double 上 = screen::pixelsToTwipsY(y()) + screen::pixelsToTwipsY(frameGeometry().height() - height()) +
                   screen::pixelsToTwipsY(Frame_A->y()) + screen::pixelsToTwipsY(Txt課税区分->y() + Txt課税区分->height());
  const QString r = TaxClassPicker::Fun区分名取得(QPoint(int(左), int(上)));
  if (r == キャンセル || r.isEmpty()) return;
  Txt課税区分->setText(r);
  税込価格の変更();
  次へ(Txt仕入価格);
}

void ProductMasterScreen::電卓() {
  auto* 欄 = qobject_cast<QLineEdit*>(this->欄(変数.電卓対象欄));
  // The name is set when a price box gains the focus. Before that it is unset, and a search for an
  // unset name would match any child.
  if (!欄 || 変数.電卓対象欄.isEmpty()) return;
  QString 日付 = 変数.基準日付;
  const double r = CalculatorScreen::FUN計算値(欄, 変数.電卓表示左, 変数.電卓表示上, 日付);
  欄->setText(vb::Format(r, QStringLiteral("#,###")));
  欄->setFocus();
}

// Reads a leading mark as the kind of price typed. At a rate of 10, /1100 is a price with tax and
// gives 1,000 and 1,100, while *1000 is a price without tax and gives the same pair. A mark
// without a number leaves both boxes and the focus alone.
void ProductMasterScreen::売り価格Enter() {
  const QString t = Txt売り価格->text().trimmed();
  if (t == QStringLiteral("*") || t == QStringLiteral("/")) return;
  if (t.startsWith(u'/') || t.startsWith(u'*')) {
    const QString 残り = t.mid(1);
    double v = 0;
    if (!vb::IsNumeric(残り, &v)) return;  // no price comes of a mark and no number
    if (t.startsWith(u'/')) {
      Txt売り価格->setText(vb::Format(FUN税抜額(v, 税率()), QStringLiteral("#,##0")));
      Txt税込価格->setText(vb::Format(v, QStringLiteral("#,##0")));
    } else {
      Txt売り価格->setText(vb::Format(v, QStringLiteral("#,##0")));
      Txt税込価格->setText(vb::Format(偶数丸め(FUN税込額(v, 税率())), QStringLiteral("#,##0")));
    }
  } else {
    const QString 税込 = Txt税込価格->text().trimmed();
    // A plain number fills in the price with tax when that is empty or 0. One already there stays
    // as it is.
    if (税込.isEmpty() || 税込 == QStringLiteral("0"))
      Txt税込価格->setText(vb::Format(偶数丸め(FUN税込額(値(t), 税率())), QStringLiteral("#,##0")));
  }
  次へ(Txt税込価格);
}

void ProductMasterScreen::税込価格Enter() {
  商品欄::売り価格補完(欄組(), 税率());
  次へ(Txtメーカー名);
}

void ProductMasterScreen::商品検索(const QString& 文字列) {
  // The screen is emptied before the search, so a pick that is given up leaves no product shown.
  // 文字列 has to be a copy of the search box's text, as that box is cleared too.
  画面_データ_クリアー();
  QString 文 = 文字列;
  const QString 条件 = 商品検索SQL作成(文);
  const QString id = 商品選択 ? 商品選択(条件, 文, {}, {}) : QString();
  if (id.isEmpty()) return;
  データー表示(id);
  // Setting the focus after the product is shown matters: 先に商品指定 would send it back while the code
  // is empty.
  Txt商品種->setFocus(Qt::OtherFocusReason);
}

// ---- checks and saves ----

int16_t ProductMasterScreen::FUN保存前点検() {
  auto 失敗 = [](const QString& 文) {
    MsgBox(文, vbOKOnly + vbCritical);
    return int16_t(1);
  };
  QString 商品ID = Lblコード->text();
  // The class as the save stores it, so that the duplicate found is the one
  // the save would make.
  const QString 分類1ID = 商品欄::分類1ID(Txt商品種->text());
  const QString 品名 = Txt型式->text().trimmed();
  const double 仕入 = 値(Txt仕入価格->text());
  const int16_t 管理 = Combo在庫管理有無->currentText() == 管理する ? 1 : 0;
  if (商品ID.trimmed().isEmpty()) return 失敗(QStringLiteral("商品が設定されてません"));
  DuplicateProductDialog::ヘルプ番号 = property("HelpContextID").toInt();
  QString 答え;
  if (変数.登録区分 == 新規 || 変数.登録区分 == 価格変更) {
    答え = DuplicateProductDialog::FUN型式と品種と仕入単価で確認(商品ID, 品名, 分類1ID, 仕入, 管理);
    if (答え == QStringLiteral("戻る")) {
      Txt仕入価格->setFocus();
      return 1;
    }
  } else if (変数.登録区分 == 商品変更) {
    // The purchase price of a product with movements is not changed in place. The new price gets a
    // new code in the label, which the save later recognises as a new row, and the old product
    // keeps its price. A provisional product keeps its code, and a new name together with a new
    // price is refused.
    if (仕入 != 変数.元仕入単価 && FUN商品入出庫調べ(商品ID, QStringLiteral("通常時")) > 0) {
      if (品名 != 変数.元品名) return 失敗(QStringLiteral("品名と仕入価格の 同時変更は出来ません"));
      if (Lbl仮登録表示->isHidden()) {
        商品ID = fun新規の商品IDを設定();
        Lblコード->setText(商品ID);
      }
    }
    答え = DuplicateProductDialog::FUN既に登録済みの品名_品種_仕入単価の同じ商品点検(
        商品ID, 変数.元品名, 品名, 変数.元仕入単価, 仕入, 変数.元分類1ID, 分類1ID, 管理);
    if (答え == QStringLiteral("戻る")) {
      Txt仕入価格->setFocus();
      return 1;
    }
  }
  // The test for an equal name is made when the duplicate check answered 通過 and the name can be
  // edited. With a locked name the user could not act on it.
  if (!施錠中(Txt型式) && 答え == QStringLiteral("通過")) {
    if (DuplicateProductDialog::FUN同名の品名が無いか点検(Lblコード->text(), 品名) == QStringLiteral("戻る")) {
      Txt型式->setFocus();
      return 1;
    }
  }
  const QString 文 = 保存前項目点検({Combo在庫管理有無->currentText(), Txt商品種->text(), 品名, Txt仕入価格->text(),
                                      Txt売り価格->text(), Txt課税区分->text()});
  if (!文.isEmpty()) return 失敗(文);
  // The bar code is checked when the setting is exactly 1. An empty one may be saved after a
  // question, while a filled one has to pass FUNバーコードの点検.
  if (FUN設定値読込み(QStringLiteral("バーコード利用有無")) != QStringLiteral("1")) return 0;
  const QString code = Txtバーコード->text().trimmed();
  if (code.isEmpty()) {
    if (MsgBox(QStringLiteral("バーコードが設定されてません\n\nよろしいですか"), vbYesNo) == vbNo) return 1;
    return 0;
  }
  QString メッセージ;
  if (FUNバーコードの点検(Lblコード->text(), code, メッセージ) == 1) return 失敗(メッセージ);
  return 0;
}

namespace {
// Completes the shared values with what this screen takes its own way: name and reading without
// control characters, and the registration month. The provisional mark is left to the save route.
商品値 画面値(ProductMasterScreen* s) {
  商品値 v = 商品欄::画面値(s->欄組());
  QString t = s->Txt型式->text();
  v.品名 = FUN制御文字除去(t);
  t = s->Txtかな名->text();
  v.かな名 = FUN制御文字除去(t);
  v.登録年月 = ProductMasterScreen::変数.画面登録年月;
  return v;
}

}  // namespace

void ProductMasterScreen::保存() {
  障害表示(this, [&] {
    if (変数.登録区分 == 商品変更) 保存実行_商品変更時();
    else 保存実行_新規_新価格品登録時();
  });
}

void ProductMasterScreen::保存実行_新規_新価格品登録時() {
  // The checks may put another code into the label, so the values are read from the screen after
  // them.
  if (FUN保存前点検() == 1) return;
  商品値 v = 画面値(this);
  QString 末尾 = QStringLiteral("登録します");
  const bool 仕入 = 現在処理項目 == QStringLiteral("仕入") || 現在処理項目.isEmpty();
  // All four must hold for the provisional mark: a new product, registered from a sale, under
  // stock control, with the box checked. The question then reads 仮登録します in place of 登録します.
  if (変数.登録区分 == 新規 && 現在処理項目 == QStringLiteral("売上") && Combo在庫管理有無->currentText() == 管理する &&
      Check仮登録->isChecked()) {
    v.仮登録印 = QStringLiteral("仮");
    末尾 = QStringLiteral("仮") + 末尾;
  } else if (仕入 && !Lbl仮登録表示->isHidden()) {
    末尾 = QStringLiteral("仮登録を解除し ") + 末尾;
  }
  if (MsgBox(保存確認文(v.品名, v.仕入単価, 末尾), vbYesNo) == vbNo) return;
  // The code stored can differ from the one shown, so the returned one is reported to the user and
  // handed to the caller.
  const QString id = 商品新規書込み(v);
  別コード通知(v.商品ID, id);
  変数.返却値 = id;
  QDialog::done(Accepted);
}

void ProductMasterScreen::保存実行_商品変更時() {
  if (FUN保存前点検() == 1) return;
  const 商品値 v = 画面値(this);
  // Not 既存 means the check gave the label a code without a row, so the save adds a product instead
  // of updating one.
  const bool 既存 = FUN表示中商品ID(v.商品ID) == QStringLiteral("既存");
  // Counts for an existing product alone, as a new row has no earlier setting to compare with.
  const bool 管理変更 = 既存 && v.管理 != 変数.元管理;
  if (管理変更 &&
      MsgBox(QStringLiteral("在庫管理有無を 変更した場合\r\r過去の決算の 純利益の額が 変わる可能性が 有ります\r\r\r"
                            "このまま 変更してよろしいですか"),
             vbYesNo) == vbNo)
    return;
  if (!既存 && MsgBox(QStringLiteral("商品名が同じで 仕入単価が異なる 商品が \r\r新規に\r\r登録されます"),
                      vbYesNo + vbQuestion) == vbNo)
    return;
  // The last of up to three questions. A No to any of them returns before the write.
  if (MsgBox(保存確認文(v.品名, v.仕入単価, QStringLiteral("登録します")), vbYesNo) == vbNo) return;
  const 変更結果 r = 商品変更書込み(v, !既存);
  if (!既存) 別コード通知(v.商品ID, r.商品ID);
  if (管理変更) {
    Txt_MSG->raise();
    Txt_MSG->show();
    // The transfer holds up the event loop, so the notice is painted now or it would not appear
    // until the work was done.
    repaint();
    // The change is stored: a transfer that fails is told after it, and the
    // screen hands back as after a success.
    確定後失敗 後;
    確定後手順(後, QStringLiteral("先期繰越金への 振替処理"), [&] {
      const QString 月 = FUN最小処理月度(r.商品ID);
      // A product without movements leaves no closed year to transfer again.
      if (!月.isEmpty() && 繰越利益へ振替処理フック) 繰越利益へ振替処理フック(月, {}, QStringLiteral("非表示"));
    });
    Txt_MSG->hide();
    確定後障害表示(this, "商品 [ " + v.品名 + " ] の 変更は 保存しました", 後);
  }
  変数.返却値 = r.商品ID;
  // Opened for a search, the screen is emptied and stays for the next product. Opened for one
  // product, it closes.
  if (検索枠表示_) {
    画面_データ_クリアー();
    TXT商品指定->setFocus(Qt::OtherFocusReason);
  } else {
    QDialog::done(Accepted);
  }
}

void ProductMasterScreen::Com削除_Click() {
  const QString id = Lblコード->text().trimmed();
  const QString 名 = Txt型式->text().trimmed();
  if (id.isEmpty()) {
    MsgBox(QStringLiteral("商品が指定されてません"), vbOKOnly + vbCritical);
    return;
  }
  auto 使用中 = [&](int bits) {
    // The lowest bit set decides the reason shown: 1 the stock ledger, 2 an estimate, any other a
    // provisional delivery. With bits 3 the ledger is named.
    QString 理由 = (bits & 1)   ? QStringLiteral("商品出納帳で 入出庫されているので")
                   : (bits & 2) ? QStringLiteral("見積中です。")
                                : QStringLiteral("仮納品中です。");
    MsgBox(名 + QStringLiteral(" は\r\r") + 理由 + QStringLiteral("\r\r削除出来ません"), vbOKOnly);
  };
  if (const int bits = FUN商品入出庫調べ(id, QStringLiteral("通常時")); bits != 0) {
    使用中(bits);
    return;
  }
  if (MsgBox(名 + QStringLiteral("　の　商品を削除します"), vbYesNo + vbExclamation) == vbNo) return;
  // The delete reports use by the same bits, so a product taken into use while the question stood
  // open is refused here too.
  if (const int bits = 商品削除(id); bits != 0) {
    使用中(bits);
    return;
  }
  // Code and name were copied at the top, so the closing message can still name the product once
  // the boxes are empty.
  画面_データ_クリアー();
  変数.返却値 = QStringLiteral("削除");
  MsgBox(名 + QStringLiteral("　の　商品を削除しました"), vbOKOnly + vbExclamation);
  if (!検索枠表示_) QDialog::done(Accepted);
}
