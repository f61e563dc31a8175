/*
 * Builds the window in which customers are picked out by one condition, and runs the pick into a
 * saved list. The user goes from a source to an item, then a condition, values and a list name;
 * each step fills and shows the frames of the next. What is visible is also the state: the checks,
 * the confirmation text and the run read the fields that are showing. 実行 turns the screen into one
 * 抽出::条件, has the list made and opens the viewer on it. A saved list can serve as the base of a
 * further pick, and an empty base name means a new one.
 */
#include "customers/ui/extraction_screen.h"

#include <QApplication>
#include <algorithm>
#include <utility>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "common/dates.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/month_areas.h"
#include "common/settings.h"
#include "common/text_helpers.h"
#include "common/ui/date_entry_dialog.h"
#include "common/ui/fault_notice.h"
#include "common/ui/input_mode.h"
#include "common/ui/month_list_boxes.h"
#include "common/ui/screen_place.h"
#include "common/ui/screen_registry.h"
#include "common/ui/widget_parts.h"
#include "common/ui/window_placement_ui.h"
#include "customers/saved_lists.h"
#include "masters/list_table_names.h"
#include "masters/ui/postal_code_picker.h"
#include "platform/db.h"
#include "platform/event_pump.h"
#include "platform/format.h"
#include "platform/keyboard.h"
#include "platform/msgbox.h"
#include "platform/screen.h"

using screen_place::twips;
using 部品作り::部品;
using 部品作り::ボタン;
using 部品作り::ラベル;
using namespace msgbox;

namespace {

// These strings are keys as well as words: 設定条件名 takes its text from the caption of the chosen
// condition button and is compared with them, so a caption that differs even by a blank falls
// through every branch.
const QString 一致 = QStringLiteral("と 一致する");
const QString 以外 = QStringLiteral("以外の");
const QString 文 = QStringLiteral("文");

// Qt refuses to uncheck the checked button of an auto-exclusive group, so exclusivity is dropped
// for the moment of the change. Without that, a group could not go back to having no choice.
void 解除(QRadioButton* b) {
  b->setAutoExclusive(false);
  b->setChecked(false);
  b->setAutoExclusive(true);
}

QGroupBox* 枠(QWidget* 親, const char* 名, const QString& 題, const QRect& r) {
  auto* g = 部品(親, 名, new QGroupBox(題));
  g->setGeometry(r);
  return g;
}

// trimmed() also strips the full-width blank, so a field holding nothing but Japanese spaces
// counts as empty.
bool 空白(const QString& s) { return s.trimmed().isEmpty(); }

}  // namespace

// Lays out all controls once in twips, connects them, then brings the screen to its starting state
// with the step frames hidden. Later handlers show, hide and refill these controls; they create
// none.
ExtractionScreen::ExtractionScreen(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("顧客_抽出"));
  setWindowTitle(QStringLiteral("顧客データの抽出"));
  setProperty("HelpContextID", 49);
  // The window is not shown yet, so Qt holds the resize event back until it is. resizeEvent uses
  // Frame2, which has to exist by then.
  resize(twips(0, 0, 12000, 8000).size());

  Frame2 = 部品(this, "Frame2", new QWidget);
  Frame2->resize(twips(0, 0, 11600, 7500).size());
  Com新規抽出 = ボタン(Frame2, "Com新規抽出", "新規抽出 開始", twips(120, 120, 1900, 450), "顧客データを新規に抽出します");
  Com重ね抽出 = ボタン(Frame2, "Com重ね抽出", "重ね抽出 開始", twips(2140, 120, 1900, 450),
                    "抽出済みデータを元に再度抽出します");
  Comキャンセル = ボタン(Frame2, "Comキャンセル", "閉じる", twips(10100, 120, 1300, 450));

  Frm抽出作業枠 = 枠(Frame2, "Frm抽出作業枠", "抽出作業枠", twips(120, 700, 11300, 6700));
  QWidget* W = Frm抽出作業枠;

  Frm重ね元ファイル = 枠(W, "Frm重ね元ファイル", "重ね元ファイル", twips(120, 240, 7000, 620));
  Comb抽出済1 = 部品(Frm重ね元ファイル, "Comb抽出済1", new QComboBox);
  Comb抽出済1->setGeometry(twips(120, 240, 3200, 300));
  Label抽出済みファイル名 =
      ラベル(Frm重ね元ファイル, "Label抽出済みファイル名", "←ここから 抽出済みファイルを 選択して下さい",
           twips(3400, 240, 3500, 300));

  Frm部位 = 枠(W, "Frm部位", "顧客台帳", twips(120, 950, 1800, 2500));
  ラベル(Frm部位, nullptr, "抽出対象の欄を選択して下さい", twips(60, 220, 1700, 400))->setWordWrap(true);
  // The position in this array is the number passed to 抽出元_Click, whose table must keep the same
  // order. 抽出元ボタン lists the last two the other way round.
  const char* 元名[] = {"Option顧客台帳", "Option家族欄", "Option保有欄", "Option購入記録", "Optionクレジット欄"};
  const char* 元題[] = {"顧客基本", "家族", "保有商品", "購入記録", "クレジット"};
  std::array<QRadioButton*, 5> 元;
  for (int i = 0; i < 5; ++i) {
    元[i] = 部品(Frm部位, 元名[i], new QRadioButton(QString::fromUtf8(元題[i])));
    元[i]->setGeometry(twips(120, 700 + i * 340, 1600, 300));
    // clicked comes from the user's click and not from setChecked, so code that sets or clears a
    // button has to call the handler itself if it wants the effects.
    connect(元[i], &QRadioButton::clicked, this, [this, i] { 障害表示(this, [&] { 抽出元_Click(i); }); });
  }
  Option顧客台帳 = 元[0];
  Option家族欄 = 元[1];
  Option保有欄 = 元[2];
  Option購入記録 = 元[3];
  Optionクレジット欄 = 元[4];

  Frm項目 = 枠(W, "Frm項目", "抽出する項目", twips(2040, 950, 1900, 3900));
  ラベル(Frm項目, nullptr, "項目を選択して下さい", twips(60, 220, 1800, 250));
  // The nine buttons are blank slots. Their captions come from the item list of the chosen source,
  // and the slot number is the index into 項目表_.
  for (int i = 0; i < 9; ++i) {
    Option項目[i] = 部品(Frm項目, "Option項目", new QRadioButton);
    Option項目[i]->setProperty("index", i);
    Option項目[i]->setGeometry(twips(120, 520 + i * 360, 1700, 300));
    connect(Option項目[i], &QRadioButton::clicked, this, [this, i] { 障害表示(this, [&] { Option項目_Click(i); }); });
  }

  Frm抽出条件 = 枠(W, "Frm抽出条件", "抽出する条件", twips(4060, 950, 1900, 1900));
  ラベル(Frm抽出条件, nullptr, "条件を選択して下さい", twips(60, 220, 1800, 250));
  for (int i = 0; i < 4; ++i) {
    Option設定条件[i] = 部品(Frm抽出条件, "Option設定条件", new QRadioButton);
    Option設定条件[i]->setProperty("index", i);
    Option設定条件[i]->setGeometry(twips(120, 520 + i * 330, 1700, 300));
    connect(Option設定条件[i], &QRadioButton::clicked, this,
            [this, i] { 障害表示(this, [&] { Option設定条件_Click(i); }); });
  }

  // This frame gives the period of the purchase total and is shown for that item alone.
  Frame処理年月 = 枠(W, "Frame処理年月", {}, twips(4060, 2950, 1900, 1400));
  ラベル(Frame処理年月, nullptr, "開始月", twips(120, 200, 1600, 250));
  Combo開始年月 = 部品(Frame処理年月, "Combo開始年月", new QComboBox);
  Combo開始年月->setGeometry(twips(120, 450, 1650, 300));
  Combo開始年月->setToolTip("出力し始める年月を指定");
  ラベル(Frame処理年月, nullptr, "終了月", twips(120, 780, 1600, 250));
  Combo終了年月 = 部品(Frame処理年月, "Combo終了年月", new QComboBox);
  Combo終了年月->setGeometry(twips(120, 1030, 1650, 300));
  Combo終了年月->setToolTip("出力し終る年月を指定");

  // Two frames take the values: this one offers pick lists, Frm_条件文枠1 takes typed text. One of the
  // two shows at a time, and the visible one decides where 実行 reads the values.
  Frm_条件文枠2 = 枠(W, "Frm_条件文枠2", "抽出する条件データ", twips(6080, 950, 5100, 3000));
  ラベル(Frm_条件文枠2, nullptr, "プルダウンボックスから条件データを選択して下さい", twips(60, 220, 5000, 250));
  Label条件TOP2 = ラベル(Frm_条件文枠2, "Label条件TOP2", {}, twips(120, 520, 4800, 300));
  for (int i = 0; i < 3; ++i) {
    Combo条件データ[i] = 部品(Frm_条件文枠2, "Combo条件データ", new QComboBox);
    Combo条件データ[i]->setProperty("index", i);
    Combo条件データ[i]->setGeometry(twips(120, 900 + i * 600, 3200, 300));
  }
  Lbl又は2_1 = ラベル(Frm_条件文枠2, "Lbl又は2_1", "又は", twips(3400, 1200, 900, 300));
  Lbl又は2_2 = ラベル(Frm_条件文枠2, "Lbl又は2_2", "又は", twips(3400, 1800, 900, 300));
  Label条件2 = ラベル(Frm_条件文枠2, "Label条件2", {}, twips(120, 2600, 4800, 300));

  Frm_条件文枠1 = 枠(W, "Frm_条件文枠1", "抽出する条件データ", twips(6080, 4100, 5100, 3000));
  ラベル(Frm_条件文枠1, nullptr, "条件データを入力して下さい", twips(60, 220, 5000, 250));
  Label条件TOP1 = ラベル(Frm_条件文枠1, "Label条件TOP1", {}, twips(120, 520, 4800, 300));
  for (int i = 0; i < 3; ++i) {
    Text_0[i] = 部品(Frm_条件文枠1, "Text_0", new QLineEdit);
    Text_0[i]->setProperty("index", i);
    Text_0[i]->setGeometry(twips(120, 900 + i * 600, 3200, 300));
    Text_0[i]->installEventFilter(this);
  }
  Lbl又は1_1 = ラベル(Frm_条件文枠1, "Lbl又は1_1", {}, twips(3400, 1200, 900, 300));
  Lbl又は1_2 = ラベル(Frm_条件文枠1, "Lbl又は1_2", {}, twips(3400, 1800, 900, 300));
  Label条件1 = ラベル(Frm_条件文枠1, "Label条件1", {}, twips(120, 2600, 4800, 300));
  // The date buttons have no clicked connection. They work through the event filter, because the
  // date dialog is told which mouse button was pressed.
  Com日付入力1 = ボタン(Frm_条件文枠1, "Com日付入力1", "入力", twips(4350, 900, 650, 300));
  Com日付入力2 = ボタン(Frm_条件文枠1, "Com日付入力2", "入力", twips(4350, 1500, 650, 300));
  Com郵便番号入力1 = ボタン(Frm_条件文枠1, "Com郵便番号入力1", "参照", twips(4350, 2100, 650, 300));
  Com郵便番号入力2 = ボタン(Frm_条件文枠1, "Com郵便番号入力2", "参照", twips(4350, 2400, 650, 300));
  Com日付入力1->installEventFilter(this);
  Com日付入力2->installEventFilter(this);
  connect(Com郵便番号入力1, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 郵便番号入力(0); }); });
  connect(Com郵便番号入力2, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 郵便番号入力(1); }); });

  Frm保存先ファイル名 = 枠(W, "Frm保存先ファイル名", {}, twips(120, 5000, 5800, 1100));
  ラベル(Frm保存先ファイル名, nullptr, "保存先ファイル名", twips(120, 250, 1500, 300));
  TXT保存先 = 部品(Frm保存先ファイル名, "TXT保存先", new QLineEdit);
  TXT保存先->setGeometry(twips(1650, 250, 3000, 300));
  keyboard::入力どおり指定(TXT保存先);
  TXT保存先->installEventFilter(this);
  Label11 = ラベル(Frm保存先ファイル名, "Label11", {}, twips(4700, 250, 1000, 300));
  Label1 = ラベル(Frm保存先ファイル名, "Label1", "ここには 抽出するデータの 名簿名( ファイル名 )を 書いて下さい",
                twips(120, 650, 5600, 300));
  connect(TXT保存先, &QLineEdit::textChanged, this, [this](const QString& t) {
    Label11->setVisible(t.isEmpty());
    Label1->setVisible(t.isEmpty());
  });

  Com確認 = ボタン(W, "Com確認", "確認", twips(120, 6150, 1300, 450));
  Com抽出開始 = ボタン(W, "Com抽出開始", "抽出実行", twips(1550, 6150, 1300, 450));
  Com確認->installEventFilter(this);
  ProgressBar1 = 部品(W, "ProgressBar1", new QProgressBar);
  ProgressBar1->setGeometry(twips(3000, 6250, 2900, 250));
  ProgressBar1->hide();

  Frm確認MSG = 枠(W, "Frm確認MSG", "顧客データ抽出の確認", twips(2040, 950, 9140, 3000));
  Lbl確認MSG = ラベル(Frm確認MSG, "Lbl確認MSG", {}, twips(120, 300, 8900, 2600));
  Lbl確認MSG->setWordWrap(true);
  Lbl確認MSG->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Lbl確認MSG->installEventFilter(this);
  Frm確認MSG->installEventFilter(this);
  // It lies over the item and condition frames: it covers them while shown.
  Frm確認MSG->setAutoFillBackground(true);
  Frm確認MSG->hide();

  // A hidden store for the value kind of the chosen item: 文, 数, 日 or 月. The input helpers, the
  // formatting on leaving a box and the run all branch on this text.
  Label文数 = ラベル(this, "Label文数", {}, twips(0, 0, 100, 100));
  Label文数->hide();

  connect(Com新規抽出, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com新規抽出_Click(); }); });
  connect(Com重ね抽出, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com重ね抽出_Click(); }); });
  // activated fires on the user's choice, not when code refills the list or sets its index, so
  // Com重ね抽出_Click calls the handler directly.
  connect(Comb抽出済1, &QComboBox::activated, this, [this] { 障害表示(this, [&] { Comb抽出済1_Click(); }); });
  connect(Com確認, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com確認_Click(); }); });
  connect(Com抽出開始, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com抽出開始_Click(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, &QWidget::close);

  // Load.
  for (QWidget* w : std::initializer_list<QWidget*>{Frm部位, Frame処理年月, Frm項目, Frm抽出条件, Frm重ね元ファイル,
                                                   Frm_条件文枠1, Frm_条件文枠2, Frm保存先ファイル名})
    w->hide();
  抽出元解除();
  // A source switched off in the settings is hidden once here. Showing Frm部位 later does not bring
  // it back, since Qt keeps an explicitly hidden child hidden.
  障害表示(this, [this] {
    if (設定値数値(FUN設定値読込み(QStringLiteral("顧客家族欄利用"))) == 0) Option家族欄->hide();
    if (設定値数値(FUN設定値読込み(QStringLiteral("顧客保有商品欄利用"))) == 0) Option保有欄->hide();
  });
  Label抽出済みファイル名->hide();
  Com抽出開始->hide();
  Com確認->hide();
  Comb抽出済1->clear();
  // Both value frames share one spot, so switching between them looks like a change of content.
  Frm_条件文枠1->move(Frm_条件文枠2->pos());
  最新年月 = 最新処理年月確認();
  障害表示(this, [this] {
    処理年月リスト作成(最新年月, Combo開始年月);
    処理年月リスト作成(最新年月, Combo終了年月);
  });
}

// 抽出元 pairs this order with its table by position, so the two must change together.
std::array<QRadioButton*, 5> ExtractionScreen::抽出元ボタン() const {
  // The order the run tests them in.
  return {Option顧客台帳, Option家族欄, Option保有欄, Optionクレジット欄, Option購入記録};
}

// Gives the table name of the checked source, or an empty string when none is checked.
QString ExtractionScreen::抽出元() const {
  static const QStringList 表 = {"MT_顧客台帳", "顧客家族", "保有商品", "クレジット欄", "購入記録"};
  const auto b = 抽出元ボタン();
  for (int i = 0; i < 5; ++i)
    if (b[i]->isChecked()) return 表[i];
  return {};
}

// Tells whether the widget would show if this window were shown, so the answer holds even while
// the window itself is hidden. A box inside a hidden frame counts as not visible, which the checks
// rely on.
bool ExtractionScreen::見える(const QWidget* w) const { return w->isVisibleTo(this); }

void ExtractionScreen::抽出元解除() {
  for (QRadioButton* b : 抽出元ボタン()) 解除(b);
}

// The saved position is restored on the first show alone. The flag is set before the attempt, so a
// failure is not repeated at each later show.
void ExtractionScreen::showEvent(QShowEvent* e) {
  if (!復元済み_) {
    復元済み_ = true;
    障害表示(this, [this] { フォーム位置復元(this, 12000, 8000); });
  }
  QWidget::showEvent(e);
}

void ExtractionScreen::closeEvent(QCloseEvent* e) {
  障害表示(this, [this] { フォーム位置保存(this); });
  QWidget::closeEvent(e);
}

// Keeps Frame2 centred, 100 twips left of the middle. At 12000 by 8000 twips the left edge is
// (12000 - 11600) / 2 - 100 = 100 and the top (8000 - 7500) / 2 = 250. In a smaller window the
// position stops at 0, so the upper left corner with the start buttons stays in view.
void ExtractionScreen::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  const int x = (width() - Frame2->width()) / 2 - screen::twipsToPixelsX(100);
  const int y = (height() - Frame2->height()) / 2;
  Frame2->move(std::max(0, x), std::max(0, y));
}

void ExtractionScreen::Com新規抽出_Click() {
  Frm部位->show();
  Frm抽出作業枠->show();
  for (QWidget* w : std::initializer_list<QWidget*>{Frame処理年月, Frm項目, Frm抽出条件, Frm重ね元ファイル, Frm_条件文枠1,
                                                   Frm_条件文枠2, Frm保存先ファイル名})
    w->hide();
  抽出元解除();
  Com抽出開始->show();
  Com確認->show();
  Label抽出済みファイル名->hide();
  // Emptying the list matters beyond its look: 実行 and the checks take its current text as the
  // base, and a name left here would turn a new extraction into a narrowing.
  Comb抽出済1->clear();
}

// With no saved list to start from, it stops before touching the screen, so work in progress on a
// new extraction stays as it was.
void ExtractionScreen::Com重ね抽出_Click() {
  if (重ね元リスト一覧().isEmpty()) {
    MsgBox(QStringLiteral("重ね元用の抽出済みファイルが有りません\r\r先に 新規抽出で データの抽出をして下さい"), vbOKOnly);
    return;
  }
  Comb抽出済へ抽出済みリスト設定();
  Frm抽出作業枠->show();
  Frm重ね元ファイル->show();
  for (QWidget* w : std::initializer_list<QWidget*>{Frame処理年月, Frm項目, Frm抽出条件, Frm_条件文枠1, Frm_条件文枠2,
                                                   Frm保存先ファイル名, Frm部位})
    w->hide();
  抽出元解除();
  Com抽出開始->show();
  Com確認->show();
  // The refilled list has nothing selected, so this call shows the hint, and the source frame
  // stays hidden until a base is chosen.
  Comb抽出済1_Click();
}

void ExtractionScreen::Comb抽出済1_Click() {
  if (!Comb抽出済1->currentText().isEmpty()) {
    Label抽出済みファイル名->hide();
    Frm部位->show();
    Comキャンセル->setFocus();
  } else {
    Label抽出済みファイル名->show();
  }
}

// Starts over from the item step: the value frames are hidden and the old captions cleared before
// the new source's items are loaded. 抽出項目名 keeps its old value, but with both value frames hidden
// FUN条件画面点検 refuses to go on until an item is clicked.
void ExtractionScreen::抽出元_Click(int 番号) {
  Frame処理年月->hide();
  Frm_条件文枠1->hide();
  Frm_条件文枠2->hide();
  Frm項目->show();
  項目と条件Optionクリアー();
  static const QStringList 表 = {"MT_顧客台帳", "顧客家族", "保有商品", "購入記録", "クレジット欄"};
  項目表_ = 抽出::項目一覧(表.value(番号));
  for (int i = 0; i < int(項目表_.size()) && i < 9; ++i) {
    Option項目[i]->setText(項目表_[i].見出し);
    Option項目[i]->show();
  }
}

// Captions are emptied along with the checks because other methods decide by caption, for example
// which pick list to load.
void ExtractionScreen::項目と条件Optionクリアー() {
  項目表_.clear();
  for (QRadioButton* b : Option項目) {
    b->setText({});
    b->hide();
    解除(b);
  }
  for (QRadioButton* b : Option設定条件) {
    b->hide();
    b->setText({});
    解除(b);
  }
}

// Takes over the definition of the item, then prepares conditions, pick lists and value boxes in
// that order. The last call reads the caption of the first condition, so 設定条件読込み must have run
// before it.
void ExtractionScreen::Option項目_Click(int 番号) {
  if (番号 < 0 || 番号 >= int(項目表_.size())) return;
  Frame処理年月->hide();
  Frm抽出条件->show();
  const 抽出::項目定義& d = 項目表_[番号];
  抽出項目名 = d.見出し;
  値種類 = int16_t(d.種類);
  Label文数->setText(d.文数);
  // Numbers, dates, months and codes are typed as such; a text item's
  // values are names, memos and addresses.
  for (QLineEdit* t : Text_0)
    入力モード設定(t, d.文数 == QStringLiteral("文") ? 入力モード::日本語 : 入力モード::オフ);
  // The purchase total needs a period, so the months are preset to the one worked out from the
  // newest processed month. A month that is not in the list leaves the box as it was.
  if (抽出項目名 == 抽出::買上累計項目) {
    Frame処理年月->show();
    QString 開始, 終了;
    累計清算期間取得(最新年月, QStringLiteral("売上"), 開始, 終了);
    Combo開始年月->setCurrentText(FUN年月和暦表示(開始));
    if (const int i = Combo開始年月->findText(FUN年月和暦表示(開始)); i >= 0) Combo開始年月->setCurrentIndex(i);
    if (const int i = Combo終了年月->findText(FUN年月和暦表示(終了)); i >= 0) Combo終了年月->setCurrentIndex(i);
  }
  // 設定条件読込み takes its argument by reference; the copy keeps 値種類 out of its reach.
  int16_t 種類 = 値種類;
  設定条件読込み(種類);
  Combo_BOXへデーターセット2();
  Option設定条件_Click(0);
}

// Expects at least four captions from 条件一覧, with an empty one for an unused slot, whose button is
// then hidden. Checking the first button here does not run its handler; the caller does that.
void ExtractionScreen::設定条件読込み(int16_t& 種類) {
  const QStringList 題 = 抽出::条件一覧(種類);
  for (int i = 0; i < 4; ++i) {
    Option設定条件[i]->setText({});
    Option設定条件[i]->show();
  }
  Option設定条件[0]->setChecked(true);
  for (int i = 0; i < 4; ++i) {
    Option設定条件[i]->setText(題[i]);
    Option設定条件[i]->setVisible(!題[i].isEmpty());
  }
}

// Fills the three pick lists by the caption of the checked item; an item without a list leaves
// them empty. Each entry starts with its code, because 実行 keeps just the first four characters:
// district 12 is listed as two blanks, 12, a blank and the name, and comes back as 12.
void ExtractionScreen::Combo_BOXへデーターセット2() {
  for (QComboBox* c : Combo条件データ) c->clear();
  int 選択 = 0;
  for (int i = 0; i < 9; ++i)
    if (Option項目[i]->isChecked()) 選択 = i;
  const QString 題 = Option項目[選択]->text();
  QStringList 項;
  const auto 読む = [&項](const QString& sql, bool 二列) {
    db::Query q(共通接続, sql);
    while (q.next()) 項 << (二列 ? q.text(0) + " " + q.text(1) : q.text(0));
  };
  if (題.isEmpty()) {
  } else if (題 == QStringLiteral("客層")) {
    読む("SELECT DISTINCT 客層 FROM MT_顧客台帳 ORDER BY 客層", false);
  } else if (題 == QStringLiteral("続き柄")) {
    読む("SELECT 続柄ID, 続柄名 FROM MT_続柄 ORDER BY 続柄ID", true);
  } else if (題 == 分類1見出し) {
    読む("SELECT 分類1ID, 分類1名 FROM MT_分類1 ORDER BY 分類1ID", true);
  } else if (題 == 分類2見出し) {
    読む("SELECT 分類2ID, 分類2名 FROM MT_分類2 ORDER BY 分類2ID", true);
  } else if (題 == QStringLiteral("地区")) {
    // The numbers are gathered first and the query leaves its scope before FUN地区名取得 is called for
    // each of them. Sorting by Val puts 2 before 10, which a text sort would not.
    QList<int> ids;
    {
      db::Query q(共通接続, "SELECT 地区ID FROM 地区TBL ORDER BY Val(地区ID)");
      while (q.next()) ids << q.text(0).trimmed().toInt();
    }
    for (int id : ids) 項 << QString::number(id).rightJustified(4, u' ') + " " + FUN地区名取得(int16_t(id));
  }
  for (QComboBox* c : Combo条件データ) {
    c->addItems(項);
    // No selection stands for an unused value. addItems would otherwise leave the first entry
    // selected and add it to the condition.
    c->setCurrentIndex(-1);
  }
}

// Shows as many value fields as the condition needs, with the helper buttons that fit the value
// kind. It first falls back to typed input with all helpers hidden, and each branch then shows
// what it uses.
void ExtractionScreen::Option設定条件_Click(int 番号) {
  設定条件名 = Option設定条件[番号]->text();
  if (!Option設定条件[番号]->isChecked()) Option設定条件[番号]->setChecked(true);
  Frm_条件文枠1->show();
  Frm保存先ファイル名->show();
  Frm_条件文枠2->hide();
  for (QPushButton* b : {Com日付入力1, Com日付入力2, Com郵便番号入力1, Com郵便番号入力2}) b->hide();
  const QString 文数 = Label文数->text();
  // Postal codes are of the number kind too, so the item is recognised by its slot and caption. 郵便
  // and 日付 exclude each other, as they need different kinds.
  const bool 郵便 = 文数 == QStringLiteral("数") && Option項目[7]->isChecked() &&
                    Option項目[7]->text() == QStringLiteral("郵便番号");
  const bool 日付 = 文数 == QStringLiteral("月") || 文数 == QStringLiteral("日");
  const QString& c = 設定条件名;
  // One value. The blanks inside these captions are full-width.
  if (c == QStringLiteral("で　始まる") || c == QStringLiteral("が　含まれる") || c == QStringLiteral("より大きい") ||
      c == QStringLiteral("より小さい")) {
    Text_0[0]->show();
    Text_0[1]->hide();
    Text_0[2]->hide();
    Lbl又は1_1->hide();
    Lbl又は1_2->hide();
    if (郵便) {
      // The postal button is built lower down and moves up to the row of the date button, beside
      // the box it fills. The two cannot clash, because they are never shown together.
      Com郵便番号入力1->move(Com郵便番号入力1->x(), Com日付入力1->y());
      Com郵便番号入力1->show();
    }
    if (日付) Com日付入力1->show();
  } else if (c == QStringLiteral("範囲外の") || c == QStringLiteral("範囲内の")) {
    Text_0[0]->show();
    Text_0[1]->show();
    Text_0[2]->hide();
    Lbl又は1_1->setText(QStringLiteral("から"));
    Lbl又は1_2->setText(QStringLiteral("までの"));
    Lbl又は1_1->show();
    Lbl又は1_2->show();
    if (郵便) {
      Com郵便番号入力1->move(Com郵便番号入力1->x(), Com日付入力1->y());
      Com郵便番号入力2->move(Com郵便番号入力2->x(), Com日付入力2->y());
      Com郵便番号入力1->show();
      Com郵便番号入力2->show();
    }
    if (日付) {
      Com日付入力1->show();
      Com日付入力2->show();
    }
  } else if (c == 以外 || c == 一致) {
    // Up to three alternatives joined by 又は. Kind 3 is typed; any other kind is picked from the
    // lists and is marked 4 until an item is clicked again.
    if (値種類 == 3) {
      for (QLineEdit* t : Text_0) t->show();
    } else {
      値種類 = 4;
      Frm_条件文枠1->hide();
      Frm_条件文枠2->show();
    }
    Lbl又は1_1->setText(QStringLiteral("又は"));
    Lbl又は1_2->setText(QStringLiteral("又は"));
    Lbl又は1_1->show();
    Lbl又は1_2->show();
  }
  // FUN確認用メッセージの1 reuses these labels, so the confirmation reads the same as the screen.
  const QString 語 = 抽出::見出し語(抽出元());
  Label条件TOP1->setText(語 + "の " + 抽出項目名 + " で");
  Label条件TOP2->setText(Label条件TOP1->text());
  Label条件1->setText(設定条件名 + " データを抽出します。");
  Label条件2->setText(Label条件1->text());
}

// Joins the visible labels and values into one sentence and leaves out blank alternatives together
// with their 又は. For a range of 100 to 200 the middle reads "100 から 200 までの 範囲内の データを抽出します。".
QString ExtractionScreen::FUN確認用メッセージの1() {
  QStringList 部;
  if (見える(Frm重ね元ファイル)) 部 << "抽出済みの　［ " + Comb抽出済1->currentText() + " ］を参照元にし　さらに　";
  if (見える(Frm_条件文枠1)) {
    部 << Label条件TOP1->text().trimmed() << Text_0[0]->text().trimmed();
    if (見える(Text_0[1]) && !空白(Text_0[1]->text())) 部 << Lbl又は1_1->text() << Text_0[1]->text().trimmed();
    // In a range the third box is hidden but its label still closes the phrase, so it is added
    // alone. A 又は is not, as it would dangle without a value.
    if (見える(Text_0[2]) && !空白(Text_0[2]->text())) 部 << Lbl又は1_2->text() << Text_0[2]->text().trimmed();
    else if (見える(Lbl又は1_2) && Lbl又は1_2->text() != QStringLiteral("又は")) 部 << Lbl又は1_2->text();
    部 << Label条件1->text();
  } else if (見える(Frm_条件文枠2)) {
    部 << Label条件TOP2->text() << Combo条件データ[0]->currentText().trimmed();
    if (!空白(Combo条件データ[1]->currentText())) 部 << Lbl又は2_1->text() << Combo条件データ[1]->currentText().trimmed();
    if (!空白(Combo条件データ[2]->currentText())) 部 << Lbl又は2_2->text() << Combo条件データ[2]->currentText().trimmed();
    部 << Label条件2->text();
  }
  QString s;
  for (const QString& p : 部)
    if (!p.isEmpty()) s += p + " ";
  return s;
}

// Runs the checks and then shows the summary, or hides it if it is already up. Nothing is
// extracted here, but an empty list name is filled in and stays in the box.
void ExtractionScreen::Com確認_Click() {
  if (見える(Frm重ね元ファイル) && Comb抽出済1->currentText().isEmpty()) {
    MsgBox(QStringLiteral("重ね元ファイルが選択されてません\r\r先に 重ね元ファイルを 指定して下さい"), vbOKOnly);
    return;
  }
  if (空白(TXT保存先->text())) TXT保存先->setText(FUN保存先ファイル名自動作成());
  QString 名 = TXT保存先->text().trimmed();
  if (FUN条件画面点検(Comb抽出済1->currentText().trimmed(), 名) == 1) return;
  int 位置 = 0;
  if (fun保存先テーブルの不適格文字の点検(位置) == 1) {
    MsgBox(QStringLiteral("保存先ファイル名に 不適格文字が含まれています"), vbOKOnly);
    // 位置 counts from 1 while setSelection counts from 0; the offending character ends up selected.
    TXT保存先->setSelection(std::max(0, 位置 - 1), 1);
    TXT保存先->setFocus();
    return;
  }
  Lbl確認MSG->setText(FUN確認用メッセージの1() + "\n\r" + "抽出後は　［　" + TXT保存先->text() +
                      "　］ ファイルとして　保存されます");
  if (Frm確認MSG->isVisibleTo(this)) {
    Frm確認MSG->hide();
    Com確認->setText(QStringLiteral("確認"));
  } else {
    Com確認->setText(QStringLiteral("確認解除"));
    Frm確認MSG->show();
    Frm確認MSG->raise();
  }
}

// Reached when the button loses focus or the panel is clicked, so the summary does not stay over
// the fields while the user edits them.
void ExtractionScreen::確認解除() {
  Com確認->setText(QStringLiteral("確認"));
  Frm確認MSG->hide();
}

// Returns 1 after telling the user what is wrong, 0 when the settings can be used. The
// confirmation and the run share it. It may also shift values between boxes, so values have to be
// read after it.
int16_t ExtractionScreen::FUN条件画面点検(const QString& 重ね元名, QString& 保存先名) {
  if (抽出項目名.isEmpty() || (!見える(Frm_条件文枠1) && !見える(Frm_条件文枠2))) {
    MsgBox(QStringLiteral("抽出する項目が　設定されてません"), vbOKOnly);
    return 1;
  }
  if (設定条件名.isEmpty()) {
    MsgBox(QStringLiteral("抽出する条件が　設定されてません"), vbOKOnly);
    return 1;
  }
  // Gaps are closed for the 又は conditions alone, where the order of values has no meaning. In a
  // range the first and second box are different limits and must stay put.
  if (設定条件名 == 一致 || 設定条件名 == 以外) {
    const auto 詰める = [](auto 取得, auto 設定) {
      const auto 移す = [&](int 先, int 元) {
        if (空白(取得(先))) {
          設定(先, 取得(元));
          設定(元, QString());
        }
      };
      // The first move has to come again at the end. With (blank, B, C) the first move does
      // nothing, the second gives (B, blank, C) and the third (B, C, blank). With (blank, blank,
      // C) the first two carry C to the front.
      移す(1, 2);
      移す(0, 1);
      移す(1, 2);
    };
    詰める([this](int i) { return Text_0[i]->text(); }, [this](int i, const QString& s) { Text_0[i]->setText(s); });
    詰める([this](int i) { return Combo条件データ[i]->currentText(); },
         [this](int i, const QString& s) {
           QComboBox* c = Combo条件データ[i];
           // A pick list cannot take free text, so clearing means no selection and setting means
           // finding the same entry.
           if (s.isEmpty()) c->setCurrentIndex(-1);
           else if (const int k = c->findText(s); k >= 0) c->setCurrentIndex(k);
         });
  }
  const auto 全空白 = [](auto 取得) { return 空白(取得(0)) && 空白(取得(1)) && 空白(取得(2)); };
  if ((見える(Frm_条件文枠1) && 全空白([this](int i) { return Text_0[i]->text(); })) ||
      (見える(Frm_条件文枠2) && 全空白([this](int i) { return Combo条件データ[i]->currentText(); }))) {
    MsgBox(QStringLiteral("抽出する条件データが　設定されてません"), vbOKOnly);
    return 1;
  }
  if (!重ね元名.isEmpty()) {
    // State 1 means there is no such list, state 2 that it has no rows to narrow.
    const int 状態 = 抽出::重ね元状態(重ね元名);
    if (状態 == 1) {
      MsgBox("抽出済ファイルに " + 重ね元名 + "の ファイルは 有りません", vbOKOnly);
      return 1;
    }
    if (状態 == 2) {
      MsgBox(重ね元名 + "の ファイルは 内容が有りません", vbOKOnly);
      return 1;
    }
  }
  // Names compare as the book resolves them: in another width or case they
  // are the same list.
  if (!重ね元名.isEmpty() && リスト名::照合形(保存先名) == リスト名::照合形(重ね元名)) {
    MsgBox("抽出済フアィル名 が　[　" + 重ね元名 + "　]　\r\r保存先フアィル名 が　[　" + 保存先名 +
               "　]　で\r\r抽出済フアィル名と 保存先フアィル名が 同じです\r\r保存先フアィル名を変更して下さい",
           vbOKOnly);
    return 1;
  }
  // A table the program owns, or one that is no saved list, is never replaced.
  const QString 同名 = リスト名::同名表(保存先名);
  if (FUN使用不可テーブル名点検(保存先名) == 1 || (!同名.isEmpty() && リスト名::リスト実表(保存先名).isEmpty())) {
    MsgBox("保存先ファイルに [ " + リスト名::全角形(保存先名) + " ] は　使用できません\r\r別の　ファイル名にしてください",
           vbOKOnly);
    return 1;
  }
  return 0;
}

// The check works on a copy of the name and may alter it; the box is rewritten if it did. Callers
// that go on with the name must therefore read the box again.
int16_t ExtractionScreen::fun保存先テーブルの不適格文字の点検(int& 位置) {
  QString 名 = TXT保存先->text();
  const int16_t r = 抽出::fun保存先テーブルの不適格文字の点検(名, 位置);
  if (名 != TXT保存先->text()) TXT保存先->setText(名);
  return r;
}

// Asks before an existing list is replaced, and returns 1 if the user says no. A name not yet
// used, or a list without rows, goes through without a question.
int16_t ExtractionScreen::fun保存先書換えの確認(const QString& 保存先名) {
  if (リスト名::リスト実表(保存先名).isEmpty() || 抽出::リスト行数(保存先名) == 0) return 0;
  const int a = MsgBox("既に 抽出済のデータとして 保存されて有る\r\r［ " + 保存先名 +
                           " ］の データは \r\r新しく 抽出されるデータに 置き換わります\r\rよろしいですか",
                       vbYesNo + vbExclamation);
  return a == vbNo ? 1 : 0;
}

QString ExtractionScreen::FUN保存先ファイル名自動作成() { return 抽出::FUN保存先ファイル名自動作成(); }

// Leaves nothing selected; a caller that wants the earlier choice has to restore it.
void ExtractionScreen::Comb抽出済へ抽出済みリスト設定() {
  Comb抽出済1->clear();
  Comb抽出済1->addItems(重ね元リスト一覧());
  Comb抽出済1->setCurrentIndex(-1);
}

// Handles keys and focus for the value boxes, Enter in the name box, mouse presses on the date
// buttons, and the closing of the summary. Returning true keeps the event from the widget.
bool ExtractionScreen::eventFilter(QObject* o, QEvent* e) {
  for (int i = 0; i < 3; ++i) {
    if (o != Text_0[i]) continue;
    if (e->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(e);
      if (k->key() == Qt::Key_F9) {
        if (見える(Com日付入力1))
          障害表示(this, [&] {
            // The typed text is brought into standard form first, since the dialog starts from
            // what is in the box.
            Text_0_LostFocus(i);
            日付入力(i == 0 ? 0 : 1, 0);
          });
        return true;
      }
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        // Enter goes to the next box if it is showing, otherwise to the list name. In a range, box
        // 0 leads to box 1 and box 1 to the name; with three boxes the last leads back to the
        // first.
        QLineEdit* 次 = Text_0[(i + 1) % 3];
        if (見える(次)) 次->setFocus();
        else TXT保存先->setFocus();
        return true;
      }
    } else if (e->type() == QEvent::FocusOut) {
      障害表示(this, [&] { Text_0_LostFocus(i); });
    }
    // Focus changes pass on to the box itself, which still needs them for its own drawing and
    // cursor.
    return QWidget::eventFilter(o, e);
  }
  if (o == TXT保存先 && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      Com抽出開始->setFocus();
      return true;
    }
  }
  if ((o == Com日付入力1 || o == Com日付入力2) && e->type() == QEvent::MouseButtonPress) {
    const auto* m = static_cast<QMouseEvent*>(e);
    // 2 stands for the right button and 1 for any other; F9 passes 0 instead. Swallowing the press
    // means the button emits no clicked.
    const int 釦 = m->button() == Qt::RightButton ? 2 : 1;
    障害表示(this, [&] { 日付入力(o == Com日付入力1 ? 0 : 1, 釦); });
    return true;
  }
  if (o == Com確認 && e->type() == QEvent::FocusOut) 確認解除();
  if ((o == Lbl確認MSG || o == Frm確認MSG) && e->type() == QEvent::MouseButtonPress) 確認解除();
  return QWidget::eventFilter(o, e);
}

// Puts the value into display form by its kind, for example 1234567 as 1,234,567; text that is not
// a number counts as 0. 実行 later turns the display form back into what the query needs.
void ExtractionScreen::Text_0_LostFocus(int 番号) {
  QLineEdit* t = Text_0[番号];
  const QString 文数 = Label文数->text();
  if (文数 == QStringLiteral("数")) {
    double v = 0;
    if (!vb::IsNumeric(FUNコンマ除去(t->text()), &v)) v = 0;
    t->setText(vb::Format(v, QStringLiteral("###,#")));
  } else if (文数 == QStringLiteral("日")) {
    // A blank day is left alone without a message, so the user can leave an empty box.
    if (空白(t->text())) return;
    const QString r = FUN日付変換(t->text(), QStringLiteral("g ee mm dd"), 日付エラー文);
    // On an error the typed text stays in the box to be corrected.
    if (r == QStringLiteral("ER")) MsgBox(日付エラー文, vbOKOnly);
    else t->setText(r);
  } else if (文数 == QStringLiteral("月")) {
    QString 誤り;
    const QString r = FUN日付変換(t->text(), QStringLiteral("g ee mm"), 誤り);
    if (r == QStringLiteral("ER")) {
      日付エラー文 = QStringLiteral(
          "入力間違い\r\r入力例　[ H20/12  ] OR [ H20 12  ]\r\r入力例　[ 2010/12 ] OR [ 2010 12 ]");
      MsgBox(日付エラー文, vbOKOnly);
    } else {
      t->setText(r);
    }
  }
}

// Opens the date dialog just below the box, with its place given in screen twips. Cancelling
// leaves the value unchanged.
void ExtractionScreen::日付入力(int 番号, int マウスボタン) {
  QLineEdit* 箱 = Text_0[番号];
  const QPoint 下 = 箱->mapToGlobal(QPoint(0, 箱->height()));
  日付位置_ = QPointF(screen::pixelsToTwipsX(下.x()), screen::pixelsToTwipsY(下.y()));
  // The credit source is entered by month, the other sources by day.
  const QString 区分 = Optionクレジット欄->isChecked() ? QStringLiteral("月") : QStringLiteral("日");
  const QString r = DateEntryDialog::fun入力(区分, 箱->text(), 日付位置_.x(), 日付位置_.y(), マウスボタン);
  if (r == QStringLiteral("キャンセル")) {
    箱->setFocus();
    return;
  }
  箱->setText(r);
  // setText does not trigger the focus handling, so the new value is formatted here.
  Text_0_LostFocus(番号);
  if (番号 == 0 && 見える(Text_0[1])) Text_0[1]->setFocus();
  else TXT保存先->setFocus();
}

void ExtractionScreen::郵便番号入力(int 番号) {
  QString 地区;
  const QString r = PostalCodePicker::Fun郵便番号_選択(QStringLiteral("顧客"), 地区).trimmed();
  if (r.isEmpty() || r == QStringLiteral("キャンセル")) {
    Text_0[番号]->setFocus();
    return;
  }
  Text_0[番号]->setText(r);
  TXT保存先->setFocus();
}

void ExtractionScreen::Com抽出開始_Click() {
  QString 名;
  実行(名);
}

// Returns true once the list has been made and handed to the viewer. 保存先 is filled before the
// checks are over, so it means something to the caller only on true.
bool ExtractionScreen::実行(QString& 保存先) {
  const QString 重ね元 = Comb抽出済1->currentText().trimmed();
  // 1. Narrowing.
  if (見える(Frm重ね元ファイル)) {
    if (Comb抽出済1->currentText().isEmpty()) {
      MsgBox(QStringLiteral("重ね元ファイルが選択されてません\r\r先に 重ね元ファイルを 指定して下さい"), vbOKOnly);
      return false;
    }
    // A list made by purchase total cannot be narrowed by purchase total again; other items are
    // still allowed.
    if (抽出項目名 == 抽出::買上累計項目 && 抽出::買上累計リスト(Comb抽出済1->currentText())) {
      MsgBox(QStringLiteral("お買上累計で 抽出したデータは　お買上累計で　再抽出できません"), vbOKOnly);
      return false;
    }
  }
  // 2. Values.
  const QString 文数 = Label文数->text();
  if (文数 == QStringLiteral("数")) {
    for (QLineEdit* t : Text_0)
      if (見える(t)) t->setText(FUNコンマ除去(t->text()));
  } else if (文数 == QStringLiteral("日") || 文数 == QStringLiteral("月")) {
    // The boxes show era dates; here they are rewritten as yyyy/mm/dd or yyyy/mm. The result goes
    // back into the box because the condition is read from there further down.
    const bool 日 = 文数 == QStringLiteral("日");
    const QString 書式 = 日 ? QStringLiteral("yyyy/mm/dd") : QStringLiteral("yyyy/mm");
    const QString 誤り[2] = {日 ? QStringLiteral("開始年月日の設定が間違っています") : QStringLiteral("開始年月の設定が間違っています"),
                           日 ? QStringLiteral("終了年月日の設定が間違っています") : QStringLiteral("終了年月の設定が間違っています")};
    for (int i = 0; i < 2; ++i) {
      if (!見える(Text_0[i])) continue;
      QString 理由;
      const QString r = FUN日付変換(Text_0[i]->text(), 書式, 理由);
      if (r == QStringLiteral("ER")) {
        MsgBox(誤り[i], vbOKOnly);
        Text_0[i]->setFocus();
        return false;
      }
      Text_0[i]->setText(r);
    }
  }
  // 3. The list name, with full-width blanks.
  保存先 = TXT保存先->text().trimmed();
  保存先.replace(QChar(u' '), QChar(0x3000));
  if (保存先.isEmpty()) 保存先 = FUN保存先ファイル名自動作成();
  // The name goes back into the box because the character check reads it from there, not from 保存先.
  TXT保存先->setText(保存先);
  // 4-6. Checks.
  if (FUN条件画面点検(重ね元, 保存先) == 1) return false;
  int 位置 = 0;
  const int16_t 文字 = fun保存先テーブルの不適格文字の点検(位置);
  // 1 is a forbidden character, found at 位置; 2 is a name starting with a digit.
  if (文字 == 1) {
    MsgBox(QStringLiteral("保存先ファイル名に 不適格文字が含まれています"), vbOKOnly);
    TXT保存先->setSelection(std::max(0, 位置 - 1), 1);
    TXT保存先->setFocus();
    return false;
  }
  if (文字 == 2) {
    MsgBox(QStringLiteral("数字で始まるファイル名は設定できません"), vbOKOnly);
    TXT保存先->selectAll();
    TXT保存先->setFocus();
    return false;
  }
  // Read again, since the check may have rewritten the box.
  保存先 = TXT保存先->text();
  // The question comes after the checks of values and name, so the user is not asked about a name
  // that would be refused anyway.
  if (fun保存先書換えの確認(保存先) == 1) return false;
  // 7-8. The statement.
  抽出::条件 c;
  c.抽出元 = 抽出元();
  c.項目 = 抽出項目名;
  c.条件名 = 設定条件名;
  c.文数 = 文数;
  c.重ね元 = 重ね元;
  c.保存先 = 保存先;
  // Picked entries are cut to their code, typed values are taken whole. Unused values are passed
  // as empty strings, so c.値 has three entries in either case.
  const bool 選択 = 見える(Frm_条件文枠2);
  for (int i = 0; i < 3; ++i)
    c.値 << (選択 ? Combo条件データ[i]->currentText().left(4).trimmed() : Text_0[i]->text().trimmed());
  // The period is set for the purchase total of the customer ledger alone and stays empty
  // otherwise.
  if (c.抽出元 == QStringLiteral("MT_顧客台帳") && c.項目 == 抽出::買上累計項目) {
    QString 理由;
    c.開始年月 = FUN日付変換(Combo開始年月->currentText(), QStringLiteral("yyyymm"), 理由);
    c.終了年月 = FUN日付変換(Combo終了年月->currentText(), QStringLiteral("yyyymm"), 理由);
    if (c.開始年月 == QStringLiteral("ER") || c.開始年月.isEmpty()) {
      MsgBox(QStringLiteral("開始年月の設定が間違っています"), vbOKOnly);
      return false;
    }
    if (c.終了年月 == QStringLiteral("ER") || c.終了年月.isEmpty()) {
      MsgBox(QStringLiteral("終了年月の設定が間違っています"), vbOKOnly);
      return false;
    }
  }
  // 9. The length.
  if (抽出::抽出文作成(c).長さ > 抽出::文字数上限) {
    MsgBox(QStringLiteral("重ね検索の 回数が オーバーしました。"), vbOKOnly);
    return false;
  }
  // 10-14. Drop, make, number and catalogue in one transaction.
  ProgressBar1->setValue(0);
  ProgressBar1->show();
  // The bar moves as the rows are numbered; the window repaints meanwhile,
  // but takes no input while the list is half made. A row that changes
  // neither the bar's percentage nor its filled width is not shown: the
  // bar's own check of that costs more than numbering the row.
  const auto 進捗 = [this, 見えた = std::pair<qint64, qint64>{-1, -1}](int 済み, int 全体) mutable {
    // The first call, with 0 rows done, sets the length of the bar.
    if (済み == 0 && 全体 > 0) ProgressBar1->setMaximum(全体);
    const qint64 n = std::max(全体, 1);
    // With 10000 rows and a bar 290 pixels wide, row 1 gives (0, 0) like row 0 and is skipped; row
    // 35 gives 35 * 290 / 10000 = 1 pixel and is drawn. The 64-bit products cannot overflow for
    // int counts, and n is at least 1, so an empty result does not divide by zero.
    const std::pair<qint64, qint64> 見え方{qint64(済み) * 100 / n, qint64(済み) * std::max(ProgressBar1->width(), 1) / n};
    if (済み != 0 && 見え方 == 見えた) return;
    見えた = 見え方;
    // QProgressBar ignores a value beyond its maximum, so the count is capped to keep the bar
    // moving to its end.
    ProgressBar1->setValue(std::min(済み, ProgressBar1->maximum()));
    事象::描画処理();
  };
  try {
    抽出::抽出実行(c, 進捗);
  } catch (const db::DbError&) {
    ProgressBar1->hide();
    MsgBox(QStringLiteral("抽出元データに 不具合が 有り 抽出できません"), vbOKOnly + vbCritical);
    return false;
  }
  // 15. The new list can be narrowed next.
  const QString 表示 = Comb抽出済1->currentText();
  Comb抽出済へ抽出済みリスト設定();
  Comb抽出済1->setCurrentIndex(Comb抽出済1->findText(表示));
  // 16. The viewer shows it.
  QWidget* 表示画面 = 作業域画面(QStringLiteral("顧客_抽出済みデータ表示印刷"), window());
  screen_registry::呼出し(表示画面, QStringLiteral("fun抽出済みデータ表示"), {保存先});
  if (screen_registry::未構築(表示画面)) 前面表示(表示画面);
  ProgressBar1->hide();
  return true;
}
