/*
 * Adds, changes, deletes and merges the rows of one chosen master, with an optional list beside
 * the entry boxes. 表名_ holds the chosen table and 変更中_ tells a change from a new entry; the label
 * of the old code keeps the key under which a change, a deletion or a merge finds its row.
 * Choosing a master, saving, deleting and merging end in 新規入力初期設定, which empties the boxes and
 * refills the list; picking a row goes through 修正入力初期設定, which loads it. The buttons' work runs
 * through 障害表示, since no exception may leave a Qt slot.
 */
#include "masters/ui/master_maintenance_screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "common/globals.h"
#include "common/settings.h"
#include "common/ui/fault_notice.h"
#include "common/ui/reading_filter.h"
#include "common/ui/screen_place.h"
#include "common/ui/window_placement_ui.h"
#include "common/ui/input_mode.h"
#include "masters/class_list_print.h"
#include "masters/classifications.h"
#include "masters/code_cascade.h"
#include "masters/master_merge.h"
#include "masters/master_pick.h"
#include "masters/ui/captions_dialog.h"
#include "masters/ui/master_grid_edit_screen.h"
#include "masters/ui/master_merge_screen.h"
#include "masters/ui/master_picker.h"
#include "masters/ui/search_condition_dialog.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/deferred_error.h"
#include "platform/ui/fonts.h"
#include "platform/ui/grid.h"

using screen_font::字体;

using control_array::配置;
using control_array::配置値;
using namespace マスター登録;

namespace {

// Measures are in twips, also those given to 配置 and returned by 配置値. At 96 dpi the width 11400 is
// 760 pixels.
constexpr double 画面幅 = 11400, 画面高 = 8150;
constexpr double 編集幅 = 5200, 編集高 = 7250;
constexpr double 一覧左 = 5340, 一覧上 = 150;
// One width for each grid column, so the number of entries must stay equal to 一覧列数. Column 0 is
// the fixed column and, at width 0, takes no room.
constexpr double 列幅[] = {0, 600, 1150, 3500, 800, 600, 1000};
constexpr int 一覧列数 = 7;
// The colour number has red in its lowest byte; read as a Qt RGB value, 255 would be blue.
constexpr long long 赤 = 255;
constexpr int ヘルプ番号 = 60;

const QString 未選択文 = QStringLiteral("登録対象マスターを先に選択して下さい。");
const QString 削除済み文 = QStringLiteral("このデータは 他で 削除されています");
const QString 修正前 = QStringLiteral("修正前");
const QString 二空白 = QStringLiteral("  ");

// A null name leaves the object name to the caller, as the three headings of the old values do.
QLabel* ラベル(QWidget* parent, const char* name, const QString& caption, const QRectF& r, bool 枠付き = false) {
  auto* l = new QLabel(caption, parent);
  if (name) l->setObjectName(QString::fromUtf8(name));
  配置(l, r);
  if (枠付き) {
    l->setFrameShape(QFrame::Box);
    control_array::背景設定(l, Qt::white);
  }
  return l;
}

QPushButton* 釦(QWidget* parent, const char* name, const char* caption, const QRectF& r, const char* tip) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  b->setObjectName(QString::fromUtf8(name));
  配置(b, r);
  if (tip) b->setToolTip(QString::fromUtf8(tip));
  return b;
}

QLineEdit* 入力欄(QWidget* parent, const char* name, const QRectF& r, const char* tip) {
  auto* t = new QLineEdit(parent);
  t->setObjectName(QString::fromUtf8(name));
  配置(t, r);
  t->setToolTip(QString::fromUtf8(tip));
  return t;
}

// Qt reports the main key as Key_Return and the one on the number pad as Key_Enter; both must
// count.
bool Enterキー(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

}  // namespace

// Builds the controls and sets their opening state before the signals are connected, so none of
// that runs a handler. No master is chosen yet: 表名_ is filled at the first showing.
MasterMaintenanceScreen::MasterMaintenanceScreen(QWidget* parent)
    : QDialog(parent ? parent : screen_place::開く窓()) {
  setObjectName(QStringLiteral("補_各マスター登録変更"));
  setWindowTitle(QStringLiteral("各マスターﾃﾞｰﾀ 登録 変更"));
  setProperty("HelpContextID", ヘルプ番号);
  setFont(字体(9));
  resize(screen::twipsToPixelsX(画面幅), screen::twipsToPixelsY(画面高));

  // The edit frame: the chooser, the entry and the buttons.
  Frame編集 = new QWidget(this);
  Frame編集->setObjectName(QStringLiteral("Frame編集"));
  配置(Frame編集, {0, 0, 編集幅, 編集高});

  auto* 題 = ラベル(Frame編集, "Label題名", QStringLiteral("各マスターの登録と編集"), {100, 0, 編集幅 - 200, 420});
  題->setFont(字体(14));
  題->setAlignment(Qt::AlignCenter);

  auto* 選択枠 = new QGroupBox(QStringLiteral("登録対象マスター選択枠"), Frame編集);
  選択枠->setObjectName(QStringLiteral("Frame選択"));
  配置(選択枠, {100, 450, 編集幅 - 200, 1950});
  Combo1 = new QComboBox(選択枠);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  Combo1->setToolTip(QStringLiteral("編集するマスターを指定します"));
  配置(Combo1, {150, 300, 2300, 330});
  ラベル(選択枠, "Label5", QStringLiteral("分類目的"), {2600, 330, 850, 270});
  Label4 = ラベル(選択枠, "Label4", {}, {3450, 300, 1450, 330}, true);
  Lbl分類時メッセージ =
      ラベル(選択枠, "Lbl分類時メッセージ", QStringLiteral("商品を 分類するための データの 登録です"), {150, 720, 4750, 270});
  Label6 = ラベル(選択枠, "Label6", {}, {150, 1020, 4750, 270});
  auto* 注意 = ラベル(選択枠, "Label注意", QStringLiteral("過度に増やすと 収拾がつかなくなりますので 注意して下さい"),
                    {150, 1320, 4750, 520});
  注意->setWordWrap(true);
  注意->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  注意->setStyleSheet(QStringLiteral("color: red"));

  auto* 編集枠 = new QGroupBox(QStringLiteral("登録・編集用 枠"), Frame編集);
  編集枠->setObjectName(QStringLiteral("Frame登録編集"));
  配置(編集枠, {100, 2500, 編集幅 - 200, 3500});
  Lbl主処理 = ラベル(編集枠, "Lbl主処理", {}, {150, 280, 4700, 360});
  Lbl主処理->setAlignment(Qt::AlignCenter);
  Lbl主処理->setFont(字体(11));

  ラベル(編集枠, "Labelコード番号", QStringLiteral("コード番号"), {150, 780, 1000, 270});
  Labelかな名 = ラベル(編集枠, "Labelかな名", QStringLiteral("かな名"), {150, 1580, 1000, 270});
  Label表示用名 = ラベル(編集枠, "Label表示用名", {}, {150, 1180, 1000, 270});
  Txtコード番号 = 入力欄(編集枠, "Txtコード番号", {1200, 750, 900, 330}, "コード番号は ４桁で 入力します");
  TXT漢字名 = 入力欄(編集枠, "TXT漢字名", {1200, 1150, 1800, 330}, "帳票に表示される名前を入力します ");
  Txtかな名 = 入力欄(編集枠, "Txtかな名", {1200, 1550, 1800, 330}, "半角カタカナ名で入力します");
  Txtコード番号->setInputMethodHints(Qt::ImhPreferNumbers | Qt::ImhLatinOnly);
  入力モード設定(Txtコード番号, 入力モード::オフ);
  フリガナ取得設定(TXT漢字名);

  const double 前上[] = {780, 1180, 1580};
  // One heading beside each entry row, 30 twips below the top of its box. They start empty and are
  // kept in a list, so that a change fills them and a new entry empties them together.
  for (double y : 前上) {
    QLabel* l = ラベル(編集枠, nullptr, {}, {3050, y, 550, 270});
    l->setObjectName(QStringLiteral("Label修正前"));
    修正前見出し_ << l;
  }
  Label元コード番号 = ラベル(編集枠, "Label元コード番号", {}, {3600, 750, 1250, 330});
  Label元表示用名前 = ラベル(編集枠, "Label元表示用名前", {}, {3600, 1150, 1250, 330});
  Label元かな名 = ラベル(編集枠, "Label元かな名", {}, {3600, 1550, 1250, 330});

  Label_MSG = ラベル(編集枠, "Label_MSG", {}, {150, 1980, 4700, 300});
  Label_MSG->setStyleSheet(QStringLiteral("color: blue"));

  Comディスクへ登録 = 釦(編集枠, "Comディスクへ登録", "保　存", {150, 2400, 1130, 450},
                     "新規 又は 変更入力したなら 保存 登録しておきます");
  Com削除 = 釦(編集枠, "Com削除", "削　　除", {1320, 2400, 1130, 450}, "入力ボックスに 表示中の データーを 削除します");
  Com新規登録2 = 釦(編集枠, "Com新規登録2", "クリアー", {2490, 2400, 1130, 450},
                  "入力ボックスの データを クリアーし　新規入力状態にします");
  Com統合 = 釦(編集枠, "Com統合", "統合", {3660, 2400, 1130, 450},
             "重複したり 類似している マスターを 統合させる事が 出来ます");
  ラベル(編集枠, "Label登録済み数名", QStringLiteral("登録済み数"), {150, 3030, 1000, 270});
  Label登録済み数 = ラベル(編集枠, "Label登録済み数", {}, {1200, 3000, 800, 330}, true);
  Label登録済み数->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Check一覧表示 = new QCheckBox(QStringLiteral("一覧を常時表示"), 編集枠);
  Check一覧表示->setObjectName(QStringLiteral("Check一覧表示"));
  Check一覧表示->setToolTip(QStringLiteral("指定のマスターの一覧表を 編集枠の横に 常時 表示します"));
  配置(Check一覧表示, {2490, 3030, 2300, 270});

  Com表登録修正 = 釦(Frame編集, "Com表登録修正", "一覧表で編集", {100, 6150, 1600, 450}, "一覧に表示して変更出来ます");
  Com分類名変更 = 釦(Frame編集, "Com分類名変更", "商品の分類目的名変更", {1750, 6150, 2000, 450},
                  "商品分類マスターの名目を変更し 自社の使用目的に 合せる事が 出来ます");
  Com一覧表印刷 = 釦(Frame編集, "Com一覧表印刷", "一覧表印刷", {3800, 6150, 1300, 450}, "一覧表を印刷します");
  Com熟語選択 = 釦(Frame編集, "Com熟語選択", "マスターリスト", {100, 6700, 1600, 450},
                 "マスター一覧表を　別ウインドウで 表示します");
  Comキャンセル = 釦(Frame編集, "Comキャンセル", "閉じる", {3800, 6700, 1300, 450}, nullptr);

  // The list frame, beside the edit frame when "一覧を常時表示" is ticked.
  Frame一覧 = new QGroupBox(QStringLiteral("登録済みマスターの一覧"), this);
  Frame一覧->setObjectName(QStringLiteral("Frame一覧"));
  配置(Frame一覧, {一覧左, 一覧上, 画面幅 - 一覧左 - 200, 画面高 - 600});
  Optionあいうえお順 = new QRadioButton(QStringLiteral("あいうえお順"), Frame一覧);
  Optionあいうえお順->setObjectName(QStringLiteral("Optionあいうえお順"));
  配置(Optionあいうえお順, {150, 230, 1400, 270});
  Optionコード番号順 = new QRadioButton(QStringLiteral("コード番号順"), Frame一覧);
  Optionコード番号順->setObjectName(QStringLiteral("Optionコード番号順"));
  配置(Optionコード番号順, {1600, 230, 1400, 270});
  Com条件設定 = 釦(Frame一覧, "Com条件設定", "抽出条件設定", {3200, 170, 1500, 400},
                 "表示中の マスターを 更に 絞り込んで 表示出来ます");
  MSFlexGrid1 = new FlexGrid(Frame一覧);
  MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
  配置(MSFlexGrid1, {50, 600, 画面幅 - 一覧左 - 300, 画面高 - 1600});
  Label一覧案内 = ラベル(Frame一覧, "Label一覧案内",
                     QStringLiteral("変更したい行をクリックして下さい。編集用枠で編集できます。"), {100, 0, 5000, 200});

  // Opening: the grid's columns, the chooser, the list setting.
  MSFlexGrid1->setFixedCols(1);
  MSFlexGrid1->setCols(一覧列数);
  for (int c = 0; c < 一覧列数; ++c) MSFlexGrid1->setColWidth(c, 列幅[c]);
  COMBO1セット();
  // Must come before toggled is connected, or reading the setting would write it back. Any stored
  // value other than "1", an empty one included, starts with the list hidden.
  Check一覧表示->setChecked(FUN設定値読込み(QStringLiteral("マスター一覧表示")) == QStringLiteral("1"));

  // activated comes only from a choice by the user, not from setCurrentIndex, so code that sets
  // the index must call マスター選択 itself.
  connect(Combo1, &QComboBox::activated, this, [this](int i) { 障害表示(this, [&] { マスター選択(i); }); });
  connect(Comディスクへ登録, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 保存(); }); });
  connect(Com削除, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 削除(); }); });
  connect(Com新規登録2, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { クリアー(); }); });
  connect(Com統合, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 統合(); }); });
  connect(Com表登録修正, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 一覧表で編集(); }); });
  connect(Com分類名変更, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 分類名変更(); }); });
  connect(Com一覧表印刷, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 一覧表印刷(); }); });
  connect(Com熟語選択, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { マスターリスト(); }); });
  connect(Com条件設定, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 条件設定(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, &QDialog::reject);
  // toggled also answers a toggle() made in code, so Enter on the box, handled in eventFilter,
  // stores the setting and switches the list just like a click.
  connect(Check一覧表示, &QCheckBox::toggled, this, [this](bool on) {
    障害表示(this, [&] {
      障害表示(this, [&] {
        設定値書込み(QStringLiteral("マスター一覧表示"), on ? QStringLiteral("1") : QStringLiteral("0"));
        一覧表示切替(on);
      });
    });
  });
  // clicked, not toggled: 新規入力初期設定 checks the code order by program, and that must not start a
  // sort. The numbers are grid columns, 2 for the reading and 1 for the code.
  connect(Optionあいうえお順, &QRadioButton::clicked, this, [this] { 障害表示(this, [&] { 並べ替え(2); }); });
  connect(Optionコード番号順, &QRadioButton::clicked, this, [this] { 障害表示(this, [&] { 並べ替え(1); }); });
  // textChanged also fires for setText and clear, so 名前変更 runs when the program fills or empties
  // the name box, not only on typing.
  connect(TXT漢字名, &QLineEdit::textChanged, this, [this](const QString& t) { 名前変更(t); });

  // While 自前移動_ is set the cursor is being moved by the program; marking the cell or loading its
  // row then would overwrite the boxes with a row nobody picked.
  connect(MSFlexGrid1, &FlexGrid::enterCell, this, [this](int 行, int 列) {
    if (自前移動_) return;
    目印移動(行, 列);
    障害表示(this, [&] { 行選択(行); });
  });
  connect(MSFlexGrid1, &FlexGrid::mouseDown, this, [this](Qt::MouseButton b, int 行, int) {
    障害表示(this, [&] {
      // Row 0 holds the headings, so a press there loads nothing. A left press on a data row loads
      // it without regard to whether the cell was already current, and the focus goes to the code
      // box for editing.
      if (b != Qt::LeftButton || 行 < 1) return;
      障害表示(this, [&] { 行選択(行); });
      Txtコード番号->setFocus();
    });
  });
  connect(MSFlexGrid1, &FlexGrid::keyDown, this, [this](int key, Qt::KeyboardModifiers, const QString&) {
    障害表示(this, [&] {
      if (key == Qt::Key_Return || key == Qt::Key_Enter) Txtコード番号->setFocus();
    });
  });

  for (QWidget* w : std::initializer_list<QWidget*>{Combo1, Txtコード番号, TXT漢字名, Txtかな名, Check一覧表示})
    w->installEventFilter(this);

  // The check box was set before its signal was connected, so its state has to be applied by hand
  // once.
  一覧表示切替(Check一覧表示->isChecked());
}

// 配置済み_ limits the opening steps to the first showing; a later show event, such as after
// minimising, must not wipe a half-typed entry. The stored position comes back before 配置し直す, which
// measures the window.
void MasterMaintenanceScreen::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (配置済み_) return;
  配置済み_ = true;
  フォーム位置復元(this, 0, 0);
  配置し直す();
  // The first showing chooses the first master as the user would.
  Combo1->setCurrentIndex(0);
  障害表示(this, [&] { マスター選択(0); });
  TXT漢字名->setFocus();
}

// Enter outside a button is the controls' own; it presses no button.
void MasterMaintenanceScreen::keyPressEvent(QKeyEvent* e) {
  // QDialog would answer Enter by clicking the default button. With no focused widget the cast
  // gives null, so Enter is swallowed then too.
  if (Enterキー(e) && !qobject_cast<QPushButton*>(focusWidget())) {
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

// With the table name empty, 行選択 and the other steps that test it do nothing while the window
// closes. The position is stored before QDialog::done hides the window.
void MasterMaintenanceScreen::done(int r) {
  表名_.clear();
  フォーム位置保存(this);
  QDialog::done(r);
}

void MasterMaintenanceScreen::COMBO1セット() {
  Combo1->clear();
  Combo1->addItems(種類名一覧());
  Combo1->setCurrentIndex(0);
}

// Returns 1, after telling the user, when no master is chosen and 0 when one is; callers stop on
// 1.
int MasterMaintenanceScreen::FUN対象マスター有無点検() {
  if (!表名_.isEmpty()) return 0;
  msgbox::MsgBox(未選択文, msgbox::vbOKOnly);
  return 1;
}

// The chooser's index is used directly in 種類名一覧, the same list that COMBO1セット filled it from, so
// the two orders must agree. An index outside the list, such as the -1 of an empty chooser, is
// ignored. 表名_ has to be set before 新規入力初期設定, because 表示 reads it for the name column's heading.
void MasterMaintenanceScreen::マスター選択(int 番号) {
  if (番号 < 0 || 番号 >= 種類名一覧().size()) return;
  Label_MSG->clear();
  for (QLabel* l : {Label元コード番号, Label元かな名, Label元表示用名前}) l->clear();
  for (QLineEdit* t : {Txtコード番号, TXT漢字名, Txtかな名}) t->clear();
  表名_ = 表名取得(種類名一覧()[番号]);
  Lbl分類時メッセージ->setVisible(表名_ != QStringLiteral("MT_続柄"));
  新規入力初期設定(表名_);
  Label6->setText(説明文(表名_, FUNマスター名取得(表名_)));
}

// Puts the screen into the state for a new entry. With 変更中_ false, 保存 inserts, while 削除 and 統合
// find no code and refuse. The list is read again here too, so a caller needs no separate refill
// after a row has changed.
void MasterMaintenanceScreen::新規入力初期設定(const QString& マスター表名) {
  const QString 見出し = FUNマスター名取得(マスター表名);
  Optionコード番号順->setChecked(true);
  Lbl主処理->setText(QStringLiteral("[ ") + 見出し + QStringLiteral(" ] の 新規登録"));
  control_array::背景設定(Lbl主処理, QColor(255, 255, 224));
  Com統合->setEnabled(false);
  Label4->setText(見出し);
  変更中_ = false;
  Label_MSG->clear();
  for (QLabel* l : 修正前見出し_) l->clear();
  for (QLabel* l : {Label元コード番号, Label元かな名, Label元表示用名前}) l->clear();
  for (QLineEdit* t : {Txtコード番号, TXT漢字名, Txtかな名}) t->clear();
  // Has to follow the clearing above, which would wipe the proposed code.
  Txtコード番号->setText(新規コード提案(マスター表名));
  表示(一覧SQL(マスター表名));
  Labelかな名->setText(QStringLiteral("かな名"));
  Label表示用名->setText(QStringLiteral("表示用") + 見出し);
}

// Switches to changing the row stored under コード, read afresh from the table and not taken from the
// list. The argument is a reference because it is replaced by the code as stored.
void MasterMaintenanceScreen::修正入力初期設定(QString& コード) {
  const QString 見出し = FUNマスター名取得(表名_);
  Lbl主処理->setText(QStringLiteral("[ ") + 見出し + QStringLiteral(" ] の 変更登録"));
  control_array::背景設定(Lbl主処理, QColor(255, 224, 224));
  Com統合->setEnabled(true);
  Label4->setText(見出し);
  変更中_ = true;
  if (コード.isEmpty()) return;
  const std::optional<登録行> 行 = 行読込み(表名_, コード);
  if (!行) {
    // Gone since the list was filled.
    msgbox::MsgBox(削除済み文, msgbox::vbOKOnly + msgbox::vbExclamation);
    // Back to a new entry; this also reads the list again, so the vanished row goes from it.
    新規入力初期設定(表名_);
    return;
  }
  コード = 行->コード;
  修正前表示(見出し, *行);
  Txtコード番号->setText(行->コード);
  Txtかな名->setText(行->かな);
  TXT漢字名->setText(行->名);
}

void MasterMaintenanceScreen::修正前表示(const QString& 見出し, const 登録行& 行) {
  for (QLabel* l : 修正前見出し_) l->setText(修正前);
  // The two blanks are only padding for the label. 元コード trims them off, so "  0012" compares as
  // "0012".
  Label元コード番号->setText(二空白 + 行.コード);
  Label元かな名->setText(二空白 + 行.かな);
  Label元表示用名前->setText(二空白 + 行.名);
  Label表示用名->setText(QStringLiteral("表示用") + 見出し);
}

void MasterMaintenanceScreen::表示(const QString& SQL文) { 表示(SQL文, {}); }

// Runs the query, fills the grid and puts the cursor back to row 1, column 0. 自前移動_ is set for the
// whole refill, so the cursor's moves load no row.
void MasterMaintenanceScreen::表示(const QString& SQL文, const QVariantList& 引数) {
  db::Query q(共通接続, SQL文, 引数);
  自前移動_ = true;
  const int 件数 = MSFlexGrid1->fill(q);
  if (件数 > 0) {
    MSFlexGrid1->setTextMatrix(0, 1, QStringLiteral("ｺｰﾄﾞ"));
    MSFlexGrid1->setTextMatrix(0, 2, QStringLiteral("かな名"));
    if (表名_ != QStringLiteral("MT_続柄")) MSFlexGrid1->setTextMatrix(0, 3, FUNマスター名取得(表名_));
  } else {
    // Five columns, 0 to 4, keep the columns that 条件設定 accepts in place when nothing was found.
    MSFlexGrid1->setCols(5);
  }
  // Bounded by the grid and by 一覧列数, so a query with more columns cannot read past the end of 列幅.
  for (int c = 0; c < MSFlexGrid1->Cols() && c < 一覧列数; ++c) MSFlexGrid1->setColWidth(c, 列幅[c]);
  Label登録済み数->setText(QString::number(件数));
  // The remembered place belonged to the old contents. It is set to the new cursor cell together
  // with that cell's own colour, or 目印消去 would paint an old colour into the new list.
  記憶行_ = 1;
  記憶列_ = 0;
  MSFlexGrid1->setCurrent(1, 0);
  記憶色_ = MSFlexGrid1->CellBackColor(1, 0);
  自前移動_ = false;
}

void MasterMaintenanceScreen::全件表示() { 表示(一覧SQL(表名_)); }

// The remembered cell gets its own colour back.
void MasterMaintenanceScreen::目印消去() {
  // A negative colour means there is nothing to give back. The bounds are tested because the grid
  // may have fewer rows or columns than when the cell was remembered.
  if (記憶色_ >= 0 && 記憶行_ < MSFlexGrid1->Rows() && 記憶列_ < MSFlexGrid1->Cols())
    MSFlexGrid1->setCellBackColor(記憶行_, 記憶列_, 記憶色_);
}

// The order matters: the old cell is restored first, and the new cell's colour is read before it
// is painted. Read afterwards, red would be remembered as its own colour and would stay.
void MasterMaintenanceScreen::目印移動(int 行, int 列) {
  目印消去();
  記憶行_ = 行;
  記憶列_ = 列;
  記憶色_ = MSFlexGrid1->CellBackColor(行, 列);
  MSFlexGrid1->setCellBackColor(行, 列, 赤);
}

void MasterMaintenanceScreen::行選択(int 行) {
  if (表名_.isEmpty() || 行 < 1 || 行 >= MSFlexGrid1->Rows()) return;
  QString コード = MSFlexGrid1->TextMatrix(行, 1);
  修正入力初期設定(コード);
}

// True swallows a key, false or the base call lets it go on. Focus events return false so that the
// box still receives them and shows its cursor.
bool MasterMaintenanceScreen::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::FocusIn && (o == Txtコード番号 || o == TXT漢字名 || o == Txtかな名)) {
    入力欄入室(static_cast<QWidget*>(o));
    return false;
  }
  if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
  auto* k = static_cast<QKeyEvent*>(e);
  if (o == Combo1 && Enterキー(k)) {
    TXT漢字名->setFocus();
    return true;
  }
  if (o == Check一覧表示 && Enterキー(k)) {
    Check一覧表示->toggle();
    return true;
  }
  if (o == Txtコード番号 && Enterキー(k)) {
    障害表示(this, [&] { コード欄Enter(); });
    return true;
  }
  if (o == Txtかな名 && Enterキー(k)) {
    障害表示(this, [&] { かな欄Enter(); });
    return true;
  }
  if (o == TXT漢字名) {
    if (Enterキー(k)) {
      名前欄Enter();
      return true;
    }
    if (k->key() == Qt::Key_F9 && k->modifiers() == Qt::NoModifier) {
      // F9 stands for the button マスターリスト, which is hidden while the list is shown; the key then
      // goes on to the box unhandled.
      if (!Com熟語選択->isVisible()) return false;
      障害表示(this, [&] { マスターリスト(); });
      return true;
    }
    // What is typed without the input method is its own reading.
    const QString t = k->text();
    // Codes 34 to 125 run from the double quote to the closing brace, so blank, "!" and "~" are
    // left out, as is Backspace with code 8. Typing "a" adds "a" to the reading, and the event
    // still goes on to the name box.
    if (t.size() == 1 && t[0].unicode() >= 34 && t[0].unicode() <= 125) Txtかな名->setText(Txtかな名->text() + t);
  }
  return QDialog::eventFilter(o, e);
}

void MasterMaintenanceScreen::入力欄入室(QWidget* 欄) {
  if (表名_.isEmpty()) {
    // Queued so that the message opens after the focus change is finished, not in the middle of
    // it. The focus then goes to the close button, since leaving it in the box would let typing go
    // on without a master.
    QMetaObject::invokeMethod(
        this,
        [this] {
          FUN対象マスター有無点検();
          Comキャンセル->setFocus();
        },
        Qt::QueuedConnection);
    return;
  }
  if (欄 == Txtコード番号) Label_MSG->setText(QStringLiteral("コード番号を 4桁で 入力して下さい"));
  else if (欄 == TXT漢字名)
    Label_MSG->setText(QStringLiteral("表示用  ") + FUNマスター名取得(表名_) + QStringLiteral("名 を 入力して下さい"));
  else Label_MSG->setText(QStringLiteral("カナ文字で入力して下さい"));
}

// Collects the reading while the name is typed. A reading is appended only when it differs from
// 最終読み_, so further changes of the name that bring no new reading do not add the same one again.
// Emptying the name empties the reading.
void MasterMaintenanceScreen::名前変更(const QString& 名前) {
  const QString 読み = FUNフリガナ取得(TXT漢字名);
  if (読み != 最終読み_) {
    Txtかな名->setText(Txtかな名->text() + 読み);
    最終読み_ = 読み;
  }
  if (名前.isEmpty()) Txtかな名->clear();
}

// Enter leads from code to name, to reading, to the save button, with a check at each step. 保存
// repeats the checks, because a box can also be left by mouse or Tab.
void MasterMaintenanceScreen::コード欄Enter() {
  const QString コード = Txtコード番号->text().trimmed();
  if (コード.size() != 4) {
    msgbox::MsgBox(QStringLiteral("文字数が違います　[ 4 ] 文字で 入力して下さい ?"), msgbox::vbOKOnly);
    return;
  }
  // The row's own code is no duplicate of itself. In a new entry 元コード is empty, so a
  // four-character code is looked up.
  if (コード != 元コード() && FUN同名コード番号有無点検(コード, 表名_) > 0) {
    msgbox::MsgBox(コード + QStringLiteral("　の　コード番号は既に登録済み"), msgbox::vbOKOnly);
    return;
  }
  TXT漢字名->setFocus();
}

void MasterMaintenanceScreen::名前欄Enter() {
  if (Fun漢字名チェック(TXT漢字名->text().trimmed(), 表名_) == 1) return;
  Txtかな名->setFocus();
}

void MasterMaintenanceScreen::かな欄Enter() {
  int エラー = 0;
  // The check may alter the text, so its result is put back into the box for the user to see
  // before saving.
  const QString 読み = Fun読み仮名_変換とチェック(Txtかな名->text().trimmed(), エラー);
  if (エラー == 1) return;
  Txtかな名->setText(読み);
  Comディスクへ登録->setFocus();
}

QString MasterMaintenanceScreen::元コード() const { return Label元コード番号->text().trimmed(); }

// Returns 1 to stop the save. A new entry may not repeat a name, while a change may if the user
// agrees: when 0012 is being changed, a name found under 0005 asks, and one found under 0012
// itself passes.
int MasterMaintenanceScreen::Fun同名チェック(const QString& 名前) {
  const std::optional<QString> 既存 = 同名の最初のコード(表名_, 名前);
  if (!既存) return 0;
  if (!変更中_) {
    msgbox::MsgBox(QStringLiteral("[  ") + 名前 + QStringLiteral("  ]  は 登録済み"), msgbox::vbOKOnly + msgbox::vbCritical);
    return 1;
  }
  if (*既存 == 元コード()) return 0;
  const int 答 = msgbox::MsgBox(QStringLiteral("[  ") + 名前 + QStringLiteral("  ]  は コード番号[ ") + *既存 +
                                   QStringLiteral(" ]でも 登録されてます\r\r同じ名前が 重複しますが　よろしいですか?"),
                               msgbox::vbYesNo + msgbox::vbCritical);
  return 答 == msgbox::vbNo ? 1 : 0;
}

// Checks the entry, asks, writes and makes the screen ready for the next entry. A failed check
// puts the focus into the box concerned, and nothing is written before the user has answered the
// question.
void MasterMaintenanceScreen::保存() {
  if (FUN対象マスター有無点検() == 1) return;
  const QString 見出し = FUNマスター名取得(表名_);
  // Empty for a new entry, so the comparison with コード below differs and the code is looked up. For
  // a change that keeps its code the lookup is skipped; otherwise the row would block itself.
  const QString 旧 = 変更中_ ? 元コード() : QString();
  const QString コード = Txtコード番号->text().trimmed();
  QString かな = Txtかな名->text().trimmed();
  const QString 名 = TXT漢字名->text().trimmed();
  // The row under 無し行ID is closed to changes as a whole: this return also stops a new name or
  // reading.
  if (旧 == 無し行ID) {
    msgbox::MsgBox(旧 + QStringLiteral(" の コード番号は　変更出来ません"), msgbox::vbOKOnly + msgbox::vbCritical);
    Txtコード番号->setFocus();
    return;
  }
  if (コード.size() != 4) {
    msgbox::MsgBox(QStringLiteral("コード番号の文字数が違います  [ 4 ] 文字で 入力して下さい"),
                   msgbox::vbOKOnly + msgbox::vbCritical);
    Txtコード番号->setFocus();
    return;
  }
  if (コード != 旧 && FUN同名コード番号有無点検(コード, 表名_) > 0) {
    msgbox::MsgBox(コード + QStringLiteral("　の　コード番号は既に登録済み"), msgbox::vbOKOnly);
    Txtコード番号->setFocus();
    return;
  }
  if (かな.isEmpty()) {
    msgbox::MsgBox(QStringLiteral("かな名が ありません "), msgbox::vbOKOnly + msgbox::vbCritical);
    Txtかな名->setFocus();
    return;
  }
  int エラー = 0;
  かな = Fun読み仮名_変換とチェック(かな, エラー);
  if (エラー == 1) {
    Txtかな名->setFocus();
    return;
  }
  if (名.isEmpty()) {
    msgbox::MsgBox(QStringLiteral("表示用語句 の欄が 未入力です"), msgbox::vbOKOnly + msgbox::vbCritical);
    TXT漢字名->setFocus();
    return;
  }
  if (Fun漢字名チェック(名, 表名_) == 1 || Fun同名チェック(名) == 1) {
    TXT漢字名->setFocus();
    return;
  }
  const 登録行 新{コード, かな, 名};
  // The old values come from the labels, so the question shows the row as it was when loaded.
  const QString 確認 = 変更中_ ? 変更確認文(見出し, {Label元コード番号->text(), Label元かな名->text(), Label元表示用名前->text()},
                                            新, 旧)
                               : 新規確認文(見出し, かな, 名);
  if (msgbox::MsgBox(確認, msgbox::vbYesNo + msgbox::vbExclamation) == msgbox::vbNo) return;

  const bool 新規 = !変更中_;
  if (新規) {
    新規登録(表名_, 新);
  } else {
    try {
      変更登録(表名_, 旧, 新);
    } catch (const db::DbError& e) {
      // Only a row that has meanwhile been deleted is handled here; other database errors go on to
      // the caller.
      if (e.kind() != db::ErrorKind::NoCurrentRow) throw;
      msgbox::MsgBox(削除済み文 + QStringLiteral("\r\r入力は 保存されませんでした"), msgbox::vbOKOnly + msgbox::vbExclamation);
      新規入力初期設定(表名_);
      TXT漢字名->setFocus();
      return;
    }
  }
  // Stored once committed: a redraw that fails now is told after it, and
  // the boxes are made ready for the next entry all the same, so the entry
  // is not saved twice.
  確定後失敗 後;
  確定後手順(後, QStringLiteral("一覧の 再表示"), [this] { 全件表示(); });
  確定後手順(後, QStringLiteral("次の 入力の 準備"), [this] { 新規入力初期設定(表名_); });
  // True means that a failure after the save has been shown. The count may then be out of date, so
  // the hint about the number of rows is left out.
  if (確定後障害表示(this, "[ " + 名 + QStringLiteral(" ] は 保存しました"), 後)) {
    TXT漢字名->setFocus();
    return;
  }
  // The list has just been read again, so this count already includes the new row.
  const int 件数 = Label登録済み数->text().toInt();
  if (新規 && 登録数案内対象(件数))
    msgbox::MsgBox(登録数案内文(見出し, 件数), msgbox::vbOKOnly + msgbox::vbInformation);
  TXT漢字名->setFocus();
}

void MasterMaintenanceScreen::削除() {
  if (FUN対象マスター有無点検() == 1) return;
  // Only a row loaded for change can be deleted; a code merely typed into the box of a new entry
  // does not count.
  const QString コード = 変更中_ ? 元コード() : QString();
  if (コード.isEmpty()) {
    msgbox::MsgBox(QStringLiteral("削除するデータを 先に 指定して下さい。"), msgbox::vbOKOnly + msgbox::vbCritical);
    return;
  }
  if (コード == 無し行ID) {
    msgbox::MsgBox(QStringLiteral("0000のコードのデータは　削除できません。"), msgbox::vbOKOnly + msgbox::vbCritical);
    return;
  }
  // If the row is already gone, empty fields stand in for it, and the messages still show its
  // code.
  const 登録行 行 = 行読込み(表名_, コード).value_or(登録行{});
  const 登録行 表示行{コード, 行.かな, 行.名};
  if (FUNコード番号使用中点検(コード, 表名_) == 1) {
    msgbox::MsgBox(行内容文(表示行) + QStringLiteral("\r\rの データは　使用中につき　削除できません"),
                   msgbox::vbOKOnly + msgbox::vbCritical);
    return;
  }
  if (msgbox::MsgBox(行内容文(表示行) + QStringLiteral("\r\rの データを 削除しまか。"),
                     msgbox::vbYesNo + msgbox::vbExclamation) == msgbox::vbNo)
    return;
  // The namespace is needed: inside the class the bare name finds this member, which takes no
  // arguments.
  マスター登録::削除(表名_, コード);
  全件表示();
  新規入力初期設定(表名_);
  記憶行_ = 1;
}

void MasterMaintenanceScreen::クリアー() {
  if (表名_.isEmpty()) return;
  新規入力初期設定(表名_);
  TXT漢字名->setFocus();
}

// Works on the loaded row only, under the code it had when read, not on what has since been typed
// into the code box.
void MasterMaintenanceScreen::統合() {
  const QString コード = 変更中_ ? 元コード() : QString();
  if (コード.isEmpty()) {
    msgbox::MsgBox(QStringLiteral("統合するデータを 先に 指定して下さい。"), msgbox::vbOKOnly + msgbox::vbCritical);
    return;
  }
  if (コード == 無し行ID) {
    msgbox::MsgBox(QStringLiteral("0000 の コードの データは 統合の対象にできません。"),
                   msgbox::vbOKOnly + msgbox::vbCritical);
    return;
  }
  const マスター統合::種類定義* k = マスター統合::表から取得(表名_);
  if (!k) return;
  try {
    MasterMergeScreen::マスターコード統合(QString::fromUtf8(k->種類名), コード);
  } catch (...) {
    // The loaded code may no longer exist after the merge screen, even if that ended in an error,
    // so the boxes and the list are renewed before the error goes on.
    新規入力初期設定(表名_);
    throw;
  }
  新規入力初期設定(表名_);
}

void MasterMaintenanceScreen::一覧表で編集() {
  if (表名_.isEmpty()) return;
  try {
    MasterGridEditScreen::SUB熟語グリッドで修正(表名_);
  } catch (...) {
    // Cells accepted before a failure are already stored, so the list is read again in this case
    // too.
    全件表示();
    throw;
  }
  全件表示();
}

void MasterMaintenanceScreen::分類名変更() {
  分類目的名変更(this);
  if (表名_.isEmpty()) return;
  // The headings are built from the name given by FUNマスター名取得, so they are set again after a
  // renaming. 説明文 contains that name as well, but 新規入力初期設定 does not touch Label6, hence the next
  // line.
  新規入力初期設定(表名_);
  Label6->setText(説明文(表名_, FUNマスター名取得(表名_)));
  TXT漢字名->setFocus();
}

void MasterMaintenanceScreen::一覧表印刷() {
  if (表名_.isEmpty()) return;
  const QString 見出し = FUNマスター名取得(表名_);
  if (msgbox::MsgBox(見出し + QStringLiteral(" の 一覧表を 印刷します"), msgbox::vbYesNo + msgbox::vbInformation) ==
      msgbox::vbNo)
    return;
  MT_データー印刷(見出し, 表名_, FUNフィールド名の取得(表名_, QStringLiteral("ID")));
}

void MasterMaintenanceScreen::マスターリスト() {
  // Label4 is filled when a master is set up, so an empty one means that none has been chosen.
  if (Label4->text().isEmpty()) {
    msgbox::MsgBox(未選択文, msgbox::vbOKOnly);
    return;
  }
  QString コード = MasterPicker::fun_MT選択(表名_, QString());
  // A picked code takes the same path as a row clicked in the list; a cancelled pick leaves the
  // boxes as they were.
  if (コード != マスター選択::キャンセル) 修正入力初期設定(コード);
  TXT漢字名->setFocus();
}

// Reorders the rows already in the grid without a new query. Column 2 needs at least three
// columns; with fewer, nothing is done.
void MasterMaintenanceScreen::並べ替え(int 列) {
  if (MSFlexGrid1->Cols() <= 列) return;
  MSFlexGrid1->Sort(FlexGrid::GenericAscending, 列);
}

void MasterMaintenanceScreen::条件設定() {
  if (FUN対象マスター有無点検() == 1) return;
  int 列 = MSFlexGrid1->Col();
  // Columns 0 and 1 are not searched, so the cursor goes to the reading in column 2. enterCell is
  // ignored during this move, so the coloured mark has to be removed by hand first.
  if (列 <= 1) {
    目印消去();
    自前移動_ = true;
    MSFlexGrid1->setCol(2);
    自前移動_ = false;
    列 = 2;
  }
  if (列 < 2 || 列 > 4) {
    msgbox::MsgBox(QStringLiteral("検索したい列(２列目以降)を指定して下さい"), msgbox::vbOKOnly);
    MSFlexGrid1->setFocus();
    return;
  }
  SearchConditionDialog& d = 選択_マスターの条件設定::実体();
  // Below the button, centred across this window's frame.
  const QRect 枠 = frameGeometry();
  // The dialog's own frame is not known before it is shown, so this window's borders are added.
  // With a dialog of 300, borders of 16 and a frame of 776, it is taken as 316 wide and starts 230
  // from the left.
  const int 幅 = d.width() + 枠.width() - width();
  const QPoint 釦位置 = Com条件設定->mapTo(this, QPoint(0, 0));
  d.move(枠.left() + (枠.width() - 幅) / 2, 枠.top() + 釦位置.y() + Com条件設定->height());
  const QString 条件 = d.fun_MSG(表名_, 列);
  if (条件 != マスター選択::キャンセル) {
    const マスター選択::検索文 s = マスター選択::検索用SQL文作成(表名_, 列, 条件);
    // The list is replaced only by a usable search; otherwise it stays as it is.
    if (s.有効()) 表示(s.SQL, s.引数);
  }
  MSFlexGrid1->setFocus();
}

// Shows either the list or the button that opens it in its own window. The constructor calls this
// too, while the window is still hidden, so the move and the focus change below are skipped then.
void MasterMaintenanceScreen::一覧表示切替(bool 表示する) {
  Frame一覧->setVisible(表示する);
  Com熟語選択->setVisible(!表示する);
  配置し直す();
  // Keep the bottom edge on the display.
  if (const QScreen* s = screen()) {
    const QRect 画面 = s->availableGeometry();
    const QRect 枠 = frameGeometry();
    // Moves up by just the part that hangs over: a frame ending at 1100 on an area ending at 1040
    // goes up by 60.
    if (isVisible() && 枠.bottom() > 画面.bottom()) move(x(), y() - (枠.bottom() - 画面.bottom()));
  }
  // Without the test the focus could enter the box before a master is chosen, and 入力欄入室 would
  // answer with its message.
  if (TXT漢字名->isVisible()) TXT漢字名->setFocus();
}

void MasterMaintenanceScreen::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  配置し直す();
}

// Fits both frames to the window. At 11400 by 8150 the list frame becomes 5860 by 7550 and its
// grid 5760 by 6550, the same sizes the constructor gives them.
void MasterMaintenanceScreen::配置し直す() {
  const double 幅 = screen::pixelsToTwipsX(width());
  const double 高 = screen::pixelsToTwipsY(height());
  QRectF 一覧 = 配置値(Frame一覧);
  // The grid gets 1600 less than the window's height, so above 1750 it keeps at least 150; in a
  // lower window the old heights stay.
  if (高 > 1750) {
    一覧.setHeight(高 - 600);
    QRectF 表 = 配置値(MSFlexGrid1);
    配置(MSFlexGrid1, {50, 600, 表.width(), 一覧.height() - 1000});
    QRectF 案内 = 配置値(Label一覧案内);
    案内.moveTop(一覧.height() - 200 - 案内.height());
    配置(Label一覧案内, 案内);
  }
  if (幅 > 一覧.left() + 200) {
    一覧.setWidth(幅 - 一覧.left() - 200);
    if (一覧.width() > 100) {
      QRectF 表 = 配置値(MSFlexGrid1);
      表.setWidth(一覧.width() - 100);
      配置(MSFlexGrid1, 表);
    }
  }
  配置(Frame一覧, 一覧);
  QRectF 編集 = 配置値(Frame編集);
  // Centred in the height and then raised by 200: at 8150 the frame, 7250 high, starts at 250.
  // With the list hidden it is centred in the width as well, at 3100 of 11400; otherwise it stands
  // at the left edge.
  編集.moveTop((高 - 編集.height()) / 2 - 200);
  編集.moveLeft(Check一覧表示->isChecked() ? 0 : (幅 - 編集.width()) / 2);
  配置(Frame編集, 編集);
}
