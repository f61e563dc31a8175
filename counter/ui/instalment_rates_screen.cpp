/*
 * Shows the instalment rate tables by category and either edits them or returns one chosen rate.
 * Focus drives it: eventFilter turns focus, key and mouse events into calls by object name and row
 * number, so entering a category loads its rows, entering a row takes a snapshot of it, and
 * leaving a changed row box tries to store the row. The category for storing is taken from
 * Txt金利区分名, the mode from the caption of Com登録モード. Each redraw that may change the number of rows
 * runs 金利リスト行準備 first and 金利リスト表示 after it.
 */
#include "counter/ui/instalment_rates_screen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <cmath>
#include <functional>

#include "common/ui/fault_notice.h"
#include "common/ui/screen_place.h"
#include "common/ui/window_placement_ui.h"
#include "common/ui/input_mode.h"
#include "counter/instalment_rates.h"
#include "platform/beep.h"
#include "platform/colour.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/entry_select.h"
#include "platform/ui/wheel_scroll.h"

using control_array::押下で動作;
using control_array::配置;
using control_array::配置値;
using msgbox::MsgBox;

namespace {

// Colours are in Visual Basic order, blue first: 0xC0C0FF is red 255, green 192, blue 192, a light
// red.
constexpr int 白 = 0xFFFFFF, 選択色 = 0xFFF0D0, 並順色 = 0xE0FFE0, 元行色 = 0xC0C0FF, 先行色 = 0xFFC0A0;

// Boxes paint their base, labels their window background.
void 塗る(QWidget* w, int c) {
  if (qobject_cast<QLineEdit*>(w)) control_array::色設定(w, QPalette::Base, colour::fromVb(c));
  else control_array::背景設定(w, colour::fromVb(c));
}

QString 整(const QString& s) { return s.trimmed(); }

bool 数字(const QString& s, double* v = nullptr) { return vb::IsNumeric(s, v); }

}  // namespace

// The widgets must exist before anything else runs, and the category list must be loaded before
// its first box is read for the rows. The mode button already reads "通常" here, so the first rows
// come up read-only and without a blank line.
RateTableScreen::RateTableScreen(QWidget* parent) : QDialog(parent) {
  setObjectName("会計_割賦金利表");
  setWindowTitle("クレジット金利表");
  画面作成();
  選択利率_ = 0;
  並替元行_ = 0;
  フォーム位置復元(this, 10200, 8000);
  Txt金利区分名->setReadOnly(true);
  金利種区分リスト読込み表示();
  選択区分番号_ = 0;
  金利リスト行準備(Txt金利区分配列[0]->text());
  金利リスト表示(Txt金利区分配列[0]->text());
}

RateTableScreen::~RateTableScreen() = default;

void RateTableScreen::画面作成() {
  resize(screen::twipsToPixelsX(10200), screen::twipsToPixelsY(8600));
  Frame2 = new QWidget(this);
  Frame2->setObjectName("Frame2");
  // As tall as its lowest buttons and a margin: the smallest window holds it.
  配置(Frame2, {0, 0, 10000, 7900});
  Label3 = new QLabel("金利の区分リスト", Frame2);
  Label3->setObjectName("Label3");
  配置(Label3, {100, 100, 2800, 300});
  Picture外側 = new QWidget(Frame2);
  Picture外側->setObjectName("Picture外側");
  配置(Picture外側, {100, 400, 2800, 6000});
  Picture内側 = new QWidget(Picture外側);
  Picture内側->setObjectName("Picture内側");
  配置(Picture内側, {0, 0, 2800, 区分数 * 区分行高さ_});
  for (int i = 0; i < 区分数; ++i) {
    Lbl番号[size_t(i)] = control_array::要素作成<QLabel>(Picture内側, "Lbl番号", i);
    Lbl番号[size_t(i)]->setText(vb::Format(double(i + 1), "##  "));
    Lbl番号[size_t(i)]->setAutoFillBackground(true);
    配置(Lbl番号[size_t(i)], {0, i * 区分行高さ_, 400, 区分行高さ_});
    auto* e = control_array::要素作成<QLineEdit>(Picture内側, "Txt金利区分配列", i);
    配置(e, {400, i * 区分行高さ_, 2400, 区分行高さ_});
    e->setReadOnly(true);
    e->setMaxLength(80);
    Txt金利区分配列[size_t(i)] = e;
  }
  VScroll1 = new QScrollBar(Qt::Vertical, Frame2);
  VScroll1->setObjectName("VScroll1");
  配置(VScroll1, {2900, 400, 250, 6000});
  // The bar counts category rows, not twips: its maximum is the number of rows that do not fit in
  // the 6000 twips of the view. A value v moves the inner panel up by v row heights.
  VScroll1->setMaximum(std::max(0, int(区分数 - 6000 / 区分行高さ_)));
  Label6 = new QLabel("金利の区分", Frame2);
  Label6->setObjectName("Label6");
  配置(Label6, {100, 6500, 1000, 300});
  Txt金利区分名 = new QLineEdit(Frame2);
  Txt金利区分名->setObjectName("Txt金利区分名");
  配置(Txt金利区分名, {1100, 6500, 2050, 300});
  auto 釦 = [this](const char* n, const char* t, QRectF r, const char* tip) {
    auto* b = new QPushButton(QString::fromUtf8(t), Frame2);
    b->setObjectName(QString::fromUtf8(n));
    // Without this, Enter in a box that does not consume the key would make QDialog click one of
    // these buttons.
    b->setAutoDefault(false);
    配置(b, r);
    if (tip) b->setToolTip(QString::fromUtf8(tip));
    return b;
  };
  Com区分追加 = 釦("Com区分追加", "追加", {100, 6900, 1000, 400}, "金利の区分リストを新たに追加します");
  Com区分変更 = 釦("Com区分変更", "変更", {1120, 6900, 1000, 400}, "金利の区分名の 変更を 保存登録します");
  Com区分削除 = 釦("Com区分削除", "削除", {2140, 6900, 1000, 400}, "表示中の 金利表を 削除します");
  Com登録モード = 釦("Com登録モード", "通常", {3300, 0, 1400, 380}, nullptr);

  Frame1 = new QWidget(Frame2);
  Frame1->setObjectName("Frame1");
  配置(Frame1, {3300, 400, 5660, 300 + 表示行数 * 280 + 100});
  auto 見出し = [this](const char* n, const char* t, double w) {
    auto* l = new QLabel(QString::fromUtf8(t), Frame1);
    l->setObjectName(QString::fromUtf8(n));
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Box);
    配置(l, {0, 0, w, 300});
    return l;
  };
  Label5 = 見出し("Label5", "支払回数", 1000);
  Label2 = 見出し("Label2", "利率", 1100);
  Label8 = 見出し("Label8", "メ     モ", 3000);
  Label1 = 見出し("Label1", "並順", 600);
  // The headings overlap by 20 twips, as the rows do.
  control_array::左上設定(Label5, 0, 0);
  control_array::左上設定(Label2, 1000 - 20, 0);
  control_array::左上設定(Label8, 980 + 1100 - 20, 0);
  control_array::左上設定(Label1, 2060 + 3000 - 20, 0);
  const QFont 等幅(QStringLiteral("ＭＳ ゴシック"), 9);
  // Index 0 is never shown; the rows in use start at 1, so a row number is also the position in
  // the table. Every handler tests i > 0 for that reason.
  for (int i = 0; i <= 行数; ++i) {
    const size_t k = size_t(i);
    // Row 1 starts at 280 and row 2 at 560. Boxes 300 high at steps of 280 share a 20 twip edge.
    const double top = i == 0 ? -40 : 300 - 20 + (i - 1) * 280;
    Txt回数[k] = control_array::要素作成<QLineEdit>(Frame1, "Txt回数", i);
    Txt利率[k] = control_array::要素作成<QLineEdit>(Frame1, "Txt利率", i);
    Txtメモ[k] = control_array::要素作成<QLineEdit>(Frame1, "Txtメモ", i);
    for (QLineEdit* e : {Txt回数[k], Txt利率[k]}) 入力モード設定(e, 入力モード::オフ);
    Lbl並順[k] = control_array::要素作成<QLabel>(Frame1, "Lbl並順", i);
    LblID[k] = control_array::要素作成<QLabel>(Frame1, "LblID", i);
    Txt回数[k]->setFont(等幅);
    Txt利率[k]->setFont(等幅);
    Lbl並順[k]->setFont(等幅);
    Lbl並順[k]->setAutoFillBackground(true);
    塗る(Lbl並順[k], 並順色);
    配置(Txt回数[k], {0, top, 1000, 300});
    配置(Txt利率[k], {980, top, 1100, 300});
    配置(Txtメモ[k], {2060, top, 3000, 300});
    配置(Lbl並順[k], {5040, top, 600, 300});
    配置(LblID[k], {5700, top, 800, 300});
    Txtメモ[k]->setMaxLength(102);
    // A count or rate typed into its box replaces the one it shows.
    entry_select::入ると全選択(Txt回数[k]);
    entry_select::入ると全選択(Txt利率[k]);
    for (QWidget* w : {static_cast<QWidget*>(Txt回数[k]), static_cast<QWidget*>(Txt利率[k]),
                       static_cast<QWidget*>(Txtメモ[k]), static_cast<QWidget*>(Lbl並順[k]),
                       static_cast<QWidget*>(LblID[k])})
      w->hide();
  }
  Label4 = new QLabel("利 率", Frame2);
  Label4->setObjectName("Label4");
  配置(Label4, {100, 7400, 500, 400});
  Lbl利率 = new QLabel(Frame2);
  Lbl利率->setObjectName("Lbl利率");
  Lbl利率->setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 12));
  配置(Lbl利率, {600, 7400, 1100, 400});
  Lbl回数 = new QLabel(Frame2);
  Lbl回数->setObjectName("Lbl回数");
  Lbl回数->hide();
  ComOK = 釦("ComOK", "OK", {1700, 7380, 500, 420}, nullptr);
  Comキャンセル = 釦("Comキャンセル", "キャンセル", {2250, 7380, 1000, 420}, nullptr);

  // Reaches only the widgets that exist at this moment, so a control created below this line would
  // get none of the key and focus handling.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  押下で動作(Com区分追加, [this](Qt::MouseButton) { 障害表示(this, [&] { 区分追加(); }); });
  押下で動作(Com区分変更, [this](Qt::MouseButton) { 障害表示(this, [&] { 区分変更(); }); });
  押下で動作(Com区分削除, [this](Qt::MouseButton) { 障害表示(this, [&] { 区分削除(); }); });
  connect(Com登録モード, &QPushButton::clicked, this, [this] {
    障害表示(this, [&] {
      モード切替();
      Txt金利区分配列[size_t(選択区分番号_)]->setFocus();
      // Called as well as setFocus because a box that already has the focus gets no FocusIn. The
      // rows must be rebuilt in any case, since their number and read-only state depend on the
      // mode.
      区分選択(選択区分番号_);
    });
  });
  connect(ComOK, &QPushButton::clicked, this, [this] { OK(); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { reject(); });
  wheel_scroll::棒に渡す(Picture外側, VScroll1);
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) {
    control_array::上端設定(Picture内側, -v * 区分行高さ_);
  });
  // Typing in a blank category line is mirrored to the name box, from which the storing code takes
  // the category. Deleting is switched off because it would act on the half-typed name.
  for (QLineEdit* e : Txt金利区分配列)
    connect(e, &QLineEdit::textEdited, this, [this] { Txt金利区分名->setText(整(qobject_cast<QLineEdit*>(sender())->text())); Com区分削除->setEnabled(false); });
  connect(Txt金利区分名, &QLineEdit::textEdited, this, [this] { 区分名欄変更(); });
  Com区分追加->setEnabled(false);
  Com区分変更->setEnabled(false);
  Com区分削除->setEnabled(false);
}

// The caption is the only record of the mode, so its two texts are program logic and must match
// those written by モード切替.
bool RateTableScreen::編集モード() const { return Com登録モード->text() == "編集モード"; }

QString RateTableScreen::区分名() const { return 整(Txt金利区分名->text()); }

// モード切替 flips whatever the caption says, so the opposite mode is written first: "通常" here ends up
// as editing.
void RateTableScreen::金利表編集() {
  Com登録モード->setText("通常");
  モード切替();
  exec();
}

// Sets the editing caption so that the flip lands in normal mode, where a row can be picked. The
// result is the rate on OK; 回数 receives the count text that OK stored, which a cancel does not
// update.
float RateTableScreen::FUN金利利率(QString& 回数) {
  Com登録モード->setText("編集モード");
  モード切替();
  exec();
  回数 = 選択回数_;
  return 選択利率_;
}

// A new screen for each call starts with 選択利率_ at 0, so no rate from an earlier choice can come
// back.
float RateTableScreen::利率選択(QString& 回数) {
  RateTableScreen s(screen_place::開く窓());
  return s.FUN金利利率(回数);
}

void RateTableScreen::モード切替() {
  const bool 編集 = !編集モード();
  Com登録モード->setText(編集 ? "編集モード" : "通常");
  // The frame is 5060 twips wide in normal mode, which cuts off the order column that begins at
  // 5040; editing widens it to 5660. The mode button keeps its right edge on the frame's: 3300 +
  // 5060 - 1400 puts it at 6960, or at 7560 when editing.
  const double w = 1000 + 1100 + 3000 - 40 + (編集 ? 600 : 0);
  control_array::幅設定(Frame1, w);
  control_array::左上設定(Com登録モード, 3300 + w - 1400, 0);
  Com登録モード->setToolTip(編集 ? "クリックすると 通常モードに戻ります"
                                 : "クリックすると 編集モードになり 金利表を 編集出来ます");
  Txt金利区分名->setReadOnly(!編集);
  Txt金利区分名->setToolTip(編集 ? "追加する時は 区分リストの 空白欄を 先に 一度クリックします"
                                 : "通常ボタンを クリックすると 編集モードに なります");
  Label4->setVisible(!編集);
  Lbl利率->setVisible(!編集);
  ComOK->setVisible(!編集);
  Com区分追加->setVisible(編集);
  Com区分変更->setVisible(編集);
  Com区分削除->setVisible(編集);
}

// The name box is saved and put back, so a reload does not lose the category being worked on.
// Categories past 区分数 have no box and are left out.
void RateTableScreen::金利種区分リスト読込み表示() {
  const QString 名 = 区分名();
  for (QLineEdit* e : Txt金利区分配列) e->clear();
  const QStringList 一覧 = 金利区分一覧();
  for (int i = 0; i < 一覧.size() && i < 区分数; ++i) Txt金利区分配列[size_t(i)]->setText(一覧[i]);
  Txt金利区分名->setText(名);
  Com区分追加->setEnabled(false);
  Com区分変更->setEnabled(false);
  Com区分削除->setEnabled(false);
}

void RateTableScreen::金利区分配列の色初期化() {
  for (int i = 0; i < 区分数; ++i) {
    塗る(Txt金利区分配列[size_t(i)], 白);
    塗る(Lbl番号[size_t(i)], 白);
  }
}

// Returns the new line for a key and scrolls by at most one step, so it relies on the current line
// being in view. If lines were 300 high, moving down from index 19 with the bar at 0 would give
// index 20, whose lower edge at 6300 passes 6000, and the bar would go to 1.
int RateTableScreen::FUN位置設定(int 位置, int キー) {
  const double 外高 = 6000;
  if (キー == Qt::Key_Down || キー == Qt::Key_Return || キー == Qt::Key_Enter) {
    位置 = std::min(位置 + 1, 区分数 - 1);
    const double 下 = (位置 + 1) * 区分行高さ_ - VScroll1->value() * 区分行高さ_;
    if (下 > 外高 && VScroll1->value() < VScroll1->maximum()) VScroll1->setValue(VScroll1->value() + 1);
  } else if (キー == Qt::Key_Up) {
    位置 = std::max(位置 - 1, 0);
    if (位置 * 区分行高さ_ - VScroll1->value() * 区分行高さ_ < 0) VScroll1->setValue(VScroll1->value() - 1);
  }
  return 位置;
}

bool RateTableScreen::FUN区分リスト有無検索(const QString& 区分) const {
  for (QLineEdit* e : Txt金利区分配列)
    if (整(e->text()) == 整(区分)) return true;
  return false;
}

// FUN区分名有無確認 gives the number of stored rows. Editing adds one blank row for a new entry: 5 stored
// rows make 6.
int RateTableScreen::FUN行数計算(const QString& 区分) const {
  return FUN区分名有無確認(区分) + (編集モード() ? 1 : 0);
}

void RateTableScreen::行表示(int i, bool 表示) {
  const size_t k = size_t(i);
  for (QWidget* w : {static_cast<QWidget*>(Txt回数[k]), static_cast<QWidget*>(Txt利率[k]),
                     static_cast<QWidget*>(Txtメモ[k]), static_cast<QWidget*>(Lbl並順[k])})
    w->setVisible(表示);
  LblID[k]->setVisible(表示 && false);  // beyond the frame's width: never seen
}

void RateTableScreen::金利リスト行準備(const QString& 区分) {
  // Rows that stay shown are only emptied: hiding the row with the focus
  // would send the focus elsewhere.
  const int n = std::min(FUN行数計算(区分), int(表示行数));
  for (int i = 0; i <= 行数; ++i) {
    const size_t k = size_t(i);
    LblID[k]->clear();
    Lbl並順[k]->clear();
    Txt回数[k]->clear();
    Txt利率[k]->clear();
    Txtメモ[k]->clear();
    保存利率_[k].clear();
    塗る(Lbl並順[k], 並順色);
    行表示(i, i >= 1 && i <= n);
    if (i >= 1 && i <= n)
      for (QLineEdit* e : {Txt回数[k], Txt利率[k], Txtメモ[k]}) e->setReadOnly(!編集モード());
  }
}

// Only fills boxes and hides or clears nothing, so after a delete, an insert or a change of
// category 金利リスト行準備 has to run before it.
void RateTableScreen::金利リスト表示(const QString& 区分) {
  const std::vector<金利行> rows = 金利行一覧(区分);
  for (int i = 1; i <= int(rows.size()) && i <= 表示行数; ++i) {
    const 金利行& r = rows[size_t(i - 1)];
    const size_t k = size_t(i);
    LblID[k]->setText(r.ID番号);
    Lbl並順[k]->setText(金利並順表示文字(r.並順));
    塗る(Lbl並順[k], 並順色);
    // The two blanks only indent the display; 利率保存 trims them off again.
    Txtメモ[k]->setText("  " + r.メモ);
    Txt回数[k]->setText(金利回数表示文字(r.回数));
    Txt利率[k]->setText(金利利率表示文字(r.利率));
    // Keeps the stored text beside the rounded one in the box. A change to the memo alone can then
    // write the rate back unrounded.
    保存利率_[k] = r.利率;
  }
}

void RateTableScreen::金利リストバックカラー着色(int 行) {
  for (int i = 1; i <= 行数; ++i) 行白(i);
  for (QLineEdit* e : {Txt回数[size_t(行)], Txt利率[size_t(行)], Txtメモ[size_t(行)]}) 塗る(e, 選択色);
}

void RateTableScreen::行白(int 行) {
  for (QLineEdit* e : {Txt回数[size_t(行)], Txt利率[size_t(行)], Txtメモ[size_t(行)]}) 塗る(e, 白);
}

// Meaningful only for the row last entered, since there is a single snapshot. The five texts must
// stand in the same order as in 行入り; FUN保存前点検 also relies on the order number being at index 1.
bool RateTableScreen::行変更(int i) const {
  const size_t k = size_t(i);
  const std::array<QString, 5> 今{LblID[k]->text(), Lbl並順[k]->text(), Txt回数[k]->text(), Txt利率[k]->text(),
                                 Txtメモ[k]->text()};
  return 今 != 入力前行_;
}

// ---------------------------------------------------------------- storing a row

int16_t RateTableScreen::FUN保存前点検(int i) {
  const size_t k = size_t(i);
  if (区分名().isEmpty()) {
    MsgBox("先に金利の区分を設定して下さい", msgbox::vbOKOnly);
    Txt金利区分名->setFocus();
    return 1;
  }
  if (!数字(Lbl並順[k]->text())) {
    if (!整(Lbl並順[k]->text()).isEmpty()) {
      MsgBox("並順を数字で入力して下さい", msgbox::vbOKOnly);
      Lbl並順[k]->setText(入力前行_[1]);
      return 1;
    }
    Lbl並順[k]->setText(金利並順表示文字(FUN最大並順番号設定(区分名())));
  }
  double r = 0;
  // Stops without a message, because the row may be half typed: leaving the count box with 10
  // entered and no rate yet is normal, and the row is stored once a rate follows.
  if (!数字(Txt利率[k]->text(), &r) || r < 0) return 1;
  return 0;
}

// Stored once committed: a redraw that fails now is told after it.
void RateTableScreen::保存後の再表示(const QString& 済み, const std::function<void()>& f) {
  確定後の一手順(this, 済み, QStringLiteral("金利表の 再表示"), f);
}

// The boxes decide the action. A wholly empty row is ignored, a stored row with count, rate and
// memo all emptied is deleted, a row without an ID is added, and any other is rewritten. The empty
// cases must come before FUN保存前点検, which would turn them away for their missing rate.
void RateTableScreen::利率保存(const QString& 区分, int i) {
  const size_t k = size_t(i);
  const QString id = 整(LblID[k]->text()), 回 = 整(Txt回数[k]->text()), 率 = 整(Txt利率[k]->text()),
                メ = 整(Txtメモ[k]->text());
  if (id.isEmpty() && 整(Lbl並順[k]->text()).isEmpty() && 回.isEmpty() && 率.isEmpty() && メ.isEmpty()) return;
  if (!id.isEmpty() && 回.isEmpty() && 率.isEmpty() && メ.isEmpty()) {
    金利一行削除(id, 区分);
    // Cleared before the redraw, so that if the redraw fails the line no longer carries the ID of
    // a deleted row.
    LblID[k]->clear();
    保存後の再表示(QStringLiteral("金利表の 行は 削除しました"), [&] {
      金利リスト行準備(区分);
      金利リスト表示(区分);
    });
    return;
  }
  if (FUN保存前点検(i) == 1) return;
  double 率値 = 0;
  数字(Txt利率[k]->text(), &率値);
  // A rate box left as shown keeps the stored rate, not its two-decimal view.
  const QString 利率 = (!保存利率_[k].isEmpty() && Txt利率[k]->text() == 金利利率表示文字(保存利率_[k]))
                           ? 保存利率_[k]
                           : 金利利率保存文字(率値);
  double 並 = 0;
  数字(Lbl並順[k]->text(), &並);
  const QString 済み = QStringLiteral("金利表の 行は 保存しました");
  if (id.isEmpty() || id.toLongLong() == 0) {
    // The row holds its new ID at once: left again after a redraw that
    // failed, it is rewritten, not added twice.
    LblID[k]->setText(金利追加保存(区分, int(並), メ, 利率, Txt回数[k]->text()));
    保存後の再表示(済み, [&] {
      金利リスト行準備(区分);
      // The first row stored under a new name is what creates the category, so the list is
      // reloaded when the name is not in it yet.
      if (!FUN区分リスト有無検索(区分)) 金利種区分リスト読込み表示();
      金利リスト表示(区分);
    });
  } else {
    金利書換保存(id, int(並), メ, 利率, Txt回数[k]->text());
    保存後の再表示(済み, [&] { 金利リスト表示(区分); });
  }
}

// ---------------------------------------------------------------- moving a row

void RateTableScreen::並び順ラベル押した時(int i) {
  const size_t k = size_t(i);
  if (整(LblID[k]->text()).isEmpty()) {
    beep::鳴らす();
    return;
  }
  if (並替元行_ == 0) {
    塗る(Lbl並順[k], 元行色);
    並替元行_ = i;
    return;
  }
  塗る(Lbl並順[k], 先行色);
  const int p = 並替元行_;
  const QString 区分 = 整(Txt金利区分配列[size_t(選択区分番号_)]->text());
  if (i == p) {
    並替元行_ = 0;
    beep::鳴らす();
  } else if (MsgBox(Txt利率[size_t(p)]->text() + " を  " + QString::number(i) + " 番目に 並べ替えます",
                    msgbox::vbYesNo) == msgbox::vbYes) {
    金利並べ替え(区分, p, i, 整(LblID[size_t(p)]->text()));
  }
  並替元行_ = 0;
  // The redraw also takes away the two marking colours, whether the move was made, declined or
  // dropped.
  金利リスト行準備(区分);
  金利リスト表示(区分);
}

// ---------------------------------------------------------------- categories

void RateTableScreen::区分選択(int i) {
  金利区分配列の色初期化();
  選択区分番号_ = i;
  QLineEdit* e = Txt金利区分配列[size_t(i)];
  選択区分名_ = e->text();
  区分入り前_ = e->text();
  Txt金利区分名->setText(整(e->text()));
  塗る(Lbl番号[size_t(i)], 選択色);
  塗る(e, 選択色);
  金利リスト行準備(e->text());
  金利リスト表示(e->text());
  if (編集モード()) {
    e->setReadOnly(false);
    if (FUN区分名有無確認(e->text()) == 0) Com区分追加->setEnabled(true);
    else {
      Com区分変更->setEnabled(true);
      Com区分削除->setEnabled(true);
    }
  } else {
    e->setReadOnly(true);
  }
}

// A name that differs from the selected line means an addition if that line is blank, otherwise a
// rename. Deleting is barred during a rename because 区分削除 goes by the name in this box.
void RateTableScreen::区分名欄変更() {
  if (!編集モード()) return;
  const QString t = 区分名();
  if (t.isEmpty()) {
    Com区分削除->setEnabled(false);
    Com区分変更->setEnabled(false);
    return;
  }
  const QString 選択 = 整(Txt金利区分配列[size_t(選択区分番号_)]->text());
  if (t != 選択) {
    if (選択.isEmpty()) Com区分追加->setEnabled(true);
    else {
      Com区分変更->setEnabled(true);
      Com区分削除->setEnabled(false);
    }
  }
}

// Writes nothing to the table. A new name has no stored rows, so one blank row appears (0 + 1),
// and the category comes into being when that row is stored.
void RateTableScreen::区分追加() {
  Com区分削除->setEnabled(false);
  const QString 名 = 区分名();
  if (名.isEmpty()) {
    MsgBox("金利の区分名が 空白では 次へ進めません。", msgbox::vbOKOnly);
    Txt金利区分名->setFocus();
    return;
  }
  if (FUN区分名有無確認(名) >= 1) {
    MsgBox("[ " + 名 + " ] と 同じ名前での 金利表は 追加登録できません", msgbox::vbOKOnly);
    return;
  }
  金利リスト行準備(名);
  金利リスト表示(名);
  Txt回数[1]->setFocus();
}

void RateTableScreen::区分変更() {
  const QString 新 = 区分名();
  if (新.isEmpty()) {
    MsgBox("金利の区分名を 空白に 変更はできません。", msgbox::vbOKOnly);
    Txt金利区分名->setFocus();
    return;
  }
  if (MsgBox("[ " + 選択区分名_ + " ] を \r\r[ " + 新 + " ] に　変更します", msgbox::vbYesNo) != msgbox::vbYes) return;
  金利区分名変更(選択区分名_, 新);
  保存後の再表示("金利表の 名前は [ " + 新 + " ] に 変更しました", [&] {
    金利種区分リスト読込み表示();
    // The reloaded list may hold the new name on another line, so the selection is looked up by
    // name, not kept by number.
    for (int i = 0; i < 区分数; ++i)
      if (整(Txt金利区分配列[size_t(i)]->text()) == 新) 選択区分番号_ = i;
    Txt金利区分配列[size_t(選択区分番号_)]->setFocus();
    区分選択(選択区分番号_);
  });
}

void RateTableScreen::区分削除() {
  Com区分追加->setEnabled(false);
  const QString 名 = 区分名();
  if (MsgBox(名 + " の 金利表データを削除します", msgbox::vbYesNo) != msgbox::vbYes) return;
  金利区分削除(名);
  保存後の再表示("[ " + 名 + " ] の 金利表は 削除しました", [&] {
    金利種区分リスト読込み表示();
    選択区分番号_ = 0;
    Txt金利区分配列[0]->setFocus();
    区分選択(0);
  });
}

// ---------------------------------------------------------------- row boxes

void RateTableScreen::行入り(int i) {
  if (区分名().isEmpty()) {
    // Closing the message gives the focus back to the row box, which brings another FocusIn; the
    // flag keeps that from raising the message again.
    if (区分催促中_) return;
    {
      const QScopedValueRollback<bool> 催促(区分催促中_, true);
      MsgBox("先に金利の区分を選んで下さい", msgbox::vbOKOnly);
    }
    Txt金利区分配列[0]->setFocus();
    区分選択(0);
    return;
  }
  const size_t k = size_t(i);
  // The snapshot 行変更 compares with when the row is left. The rate and count are also copied to the
  // labels that OK reads, so the row entered last is the one chosen.
  入力前行_ = {LblID[k]->text(), Lbl並順[k]->text(), Txt回数[k]->text(), Txt利率[k]->text(), Txtメモ[k]->text()};
  金利リストバックカラー着色(i);
  Lbl利率->setText(Txt利率[k]->text());
  Lbl回数->setText(Txt回数[k]->text());
}

// The count is checked before anything is stored: empty is accepted, while text that is not a
// number or is below 1 sends the focus back and returns false. A changed rate moves on to the memo
// after storing, wherever the focus was heading.
bool RateTableScreen::行出(QLineEdit* 欄, int i) {
  const size_t k = size_t(i);
  if (欄 == Txt回数[k]) {
    const QString t = 整(欄->text());
    if (!t.isEmpty()) {
      double v = 0;
      if (!数字(t, &v)) {
        MsgBox("支払回数は数字のみで入力して下さい", msgbox::vbOKOnly);
        欄->setFocus();
        return false;
      }
      if (v < 1) {
        MsgBox("マイナスの支払回数は設定出来ません", msgbox::vbOKOnly);
        欄->setFocus();
        return false;
      }
    }
    if (行変更(i)) 利率保存(区分名(), i);
    行白(i);
  } else if (欄 == Txt利率[k]) {
    行白(i);
    if (行変更(i)) {
      利率保存(区分名(), i);
      Txtメモ[k]->setFocus();
    }
  } else {
    行白(i);
    if (行変更(i)) 利率保存(区分名(), i);
  }
  return true;
}

// Returns true when the key is used up; false lets the box handle it as usual. Down stops at the
// last row shown. Enter picks the row in normal mode; in editing it goes from count to rate to
// memo, then to the next row, or to row 1 after the last.
bool RateTableScreen::行キー(QLineEdit* 欄, int i, int キー) {
  const size_t k = size_t(i);
  auto 同じ列 = [&](int j) -> QLineEdit* {
    const size_t m = size_t(j);
    if (欄 == Txt回数[k]) return Txt回数[m];
    if (欄 == Txt利率[k]) return Txt利率[m];
    return Txtメモ[m];
  };
  switch (キー) {
    case Qt::Key_Down:
      if (i < 行数 && !Txt回数[k + 1]->isHidden()) 同じ列(i + 1)->setFocus();
      return true;
    case Qt::Key_Up:
      if (i > 1) 同じ列(i - 1)->setFocus();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!編集モード()) {
        OK();
      } else if (欄 == Txt回数[k]) {
        Txt利率[k]->setFocus();
      } else if (欄 == Txt利率[k]) {
        Txtメモ[k]->setFocus();
      } else {
        (i < 行数 && !Txt回数[k + 1]->isHidden() ? Txt回数[k + 1] : Txt回数[1])->setFocus();
      }
      return true;
    case Qt::Key_Left:
      if (欄 == Txt回数[k] && !編集モード()) {
        VScroll1->setValue(0);
        Txt金利区分配列[0]->setFocus();
        return true;
      }
      if (欄 == Txtメモ[k]) {
        Txt回数[k]->setFocus();
        return true;
      }
      return false;
    default: return false;
  }
}

bool RateTableScreen::区分キー(int i, int キー) {
  const int 新 = FUN位置設定(i, キー);
  if (キー == Qt::Key_Down || キー == Qt::Key_Up) {
    Txt金利区分配列[size_t(新)]->setFocus();
    return true;
  }
  if (キー == Qt::Key_Right) {
    if (!Txt利率[1]->text().isEmpty()) Txt回数[1]->setFocus();
    return true;
  }
  if (キー == Qt::Key_Return || キー == Qt::Key_Enter) {
    const QString t = 整(Txt金利区分配列[size_t(i)]->text());
    if (!編集モード()) {
      if (!t.isEmpty() && !Txt回数[1]->isHidden()) Txt回数[1]->setFocus();
    } else if (!t.isEmpty() && 整(区分入り前_).isEmpty()) {
      // The name must be in place before the focus moves to the row, because 行入り turns the user
      // back when it is empty.
      Txt金利区分名->setText(t);
      金利リスト行準備(t);
      金利リスト表示(t);
      Txt回数[1]->setFocus();
    }
    return true;
  }
  return false;
}

void RateTableScreen::OK() {
  double v = 0;
  数字(Lbl利率->text(), &v);
  選択利率_ = float(v);
  選択回数_ = Lbl回数->text();
  // Zero is refused because it is also the result of the close box, and a caller could not tell
  // the two apart.
  if (選択利率_ != 0) {
    accept();
    return;
  }
  MsgBox("利率を指定して下さい", msgbox::vbOKOnly);
}

void RateTableScreen::reject() {
  // The close box leaves the result at 0; キャンセル and Esc give -1.
  if (!閉じる箱_) 選択利率_ = -1;
  QDialog::reject();
}

void RateTableScreen::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (区分名().isEmpty()) {
    Txt金利区分配列[0]->setFocus();
    区分選択(0);
  }
}

void RateTableScreen::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  // Centres the frame, shifted 100 twips to the left. At the initial size, 10200 by 8600 around
  // 10000 by 7900, that gives about 0 and 350.
  control_array::左上設定(Frame2, (screen::pixelsToTwipsX(width()) - 配置値(Frame2).width()) / 2 - 100,
                          (screen::pixelsToTwipsY(height()) - 配置値(Frame2).height()) / 2);
}

// Every way out keeps the placement: OK, キャンセル, Esc and the close box.
void RateTableScreen::done(int r) {
  フォーム位置保存(this);
  QDialog::done(r);
}

void RateTableScreen::closeEvent(QCloseEvent* e) {
  // QDialog::closeEvent calls reject(), which needs the flag to tell the close box from キャンセル and
  // Esc. It must be set before that call and dropped after it.
  閉じる箱_ = true;
  QDialog::closeEvent(e);
  閉じる箱_ = false;
}

// Returns false for most events, so the controls still act on them. A key handler that fails
// leaves 使用 false, and the key then goes on to the box.
bool RateTableScreen::eventFilter(QObject* o, QEvent* e) {
  auto* w = qobject_cast<QWidget*>(o);
  if (!w) return false;
  const int i = control_array::番号(w);
  const QString n = w->objectName();
  bool 使用 = false;
  auto 実行 = [&](auto f) { 障害表示(this, f); };
  // A leave handler's own focus moves do not run the leave handlers again.
  auto 出実行 = [&](auto f) {
    // Holds back only the FocusOut handling. FocusIn still runs, so a box focused by the leave
    // handler gets its snapshot and colour.
    処理中_ = true;
    障害表示(this, f);
    処理中_ = false;
  };
  switch (e->type()) {
    case QEvent::FocusIn:
      if (n == "Txt金利区分配列") 実行([&] { 区分選択(i); });
      else if ((n == "Txt回数" || n == "Txt利率" || n == "Txtメモ") && i > 0) 実行([&] { 行入り(i); });
      else if (w == Txt金利区分名 && 編集モード()) {
        if (FUN区分名有無確認(区分名()) > 0) {
          Com区分変更->setEnabled(true);
          Com区分削除->setEnabled(true);
        } else {
          Com区分追加->setEnabled(true);
        }
      }
      break;
    case QEvent::FocusOut: {
      const auto r = static_cast<QFocusEvent*>(e)->reason();
      // A message box, another window or a popup menu takes the focus without the user leaving the
      // row, so nothing is checked or stored then.
      if (処理中_ || r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason) break;
      if (n == "Txt金利区分配列" || w == Txt金利区分名) {
        Com区分追加->setEnabled(false);
        Com区分変更->setEnabled(false);
        Com区分削除->setEnabled(false);
      } else if ((n == "Txt回数" || n == "Txt利率" || n == "Txtメモ") && i > 0) {
        出実行([&] { 行出(static_cast<QLineEdit*>(w), i); });
      }
      break;
    }
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(e);
      if (k->key() == Qt::Key_Escape) {
        reject();
        return true;
      }
      if (n == "Txt金利区分配列") 実行([&] { 使用 = 区分キー(i, k->key()); });
      else if ((n == "Txt回数" || n == "Txt利率" || n == "Txtメモ") && i > 0)
        実行([&] { 使用 = 行キー(static_cast<QLineEdit*>(w), i, k->key()); });
      return 使用;
    }
    case QEvent::KeyRelease:
      if (w == VScroll1) {
        VScroll1->setValue(0);
        Txt金利区分配列[0]->setFocus();
      }
      break;
    case QEvent::MouseButtonDblClick:
      if ((n == "Txt回数" || n == "Txt利率" || n == "Txtメモ") && i > 0) {
        実行([&] { OK(); });
        return true;
      }
      // The first press of the double click has already copied this row's rate and count to the
      // labels, so OK finds them there.
      if (n == "Lbl並順" && i > 0 && !編集モード()) {
        実行([&] { OK(); });
        return true;
      }
      break;
    case QEvent::MouseButtonPress:
      if (n == "Lbl並順" && i > 0) {
        実行([&] {
          // Pressing this label brings no 行入り call, so the choice is copied here. The same press
          // picks the row in normal mode and marks or finishes a move in editing.
          Lbl利率->setText(Txt利率[size_t(i)]->text());
          Lbl回数->setText(Txt回数[size_t(i)]->text());
          if (!編集モード()) 金利リストバックカラー着色(i);
          else 並び順ラベル押した時(i);
        });
        return true;
      }
      break;
    default: break;
  }
  return false;
}
