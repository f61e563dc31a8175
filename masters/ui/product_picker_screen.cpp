/*
 * Runs a modal product search and returns the chosen id as text. 開く resets the state, turns the
 * caller's column and value into 条件_, and lets 活性化 make the first search before the modal loop
 * starts. Searches go through 検索表示, which builds the SQL from the period, the kind option and the
 * condition, fills the grid and refreshes the labels; sorting, choosing, printing and export then
 * work from that grid instead of querying again. Closing goes through done, which sets 閉じた_, and
 * 開く, 活性化, 条件入力後 and 全商品表示 test that flag before going on.
 */
#include "masters/ui/product_picker_screen.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <exception>

#include "common/globals.h"
#include "common/settings.h"
#include "common/shell_hooks.h"
#include "common/ui/fault_notice.h"
#include "common/ui/screen_place.h"
#include "common/ui/window_placement_ui.h"
#include "masters/ui/product_condition_dialog.h"
#include "masters/ui/product_master_screen.h"
#include "platform/beep.h"
#include "platform/colour.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/deferred_error.h"
#include "platform/ui/fonts.h"
#include "platform/ui/grid.h"
#include "platform/ui/modal_run.h"
#include "platform/ui/wheel_scroll.h"

using namespace msgbox;
namespace pp = product_picker;
using screen_font::字体;

// Either hook may be left empty, since the callers test it first: without 条件入力 the condition step
// does nothing, and an empty 新規登録 counts as no id. 列名 is passed by reference, so the column the
// dialog leaves in it is the one searched.
std::function<QString(QString&, bool)> ProductPicker::条件入力 = [](QString& 列名, bool 在庫数可) {
  return ProductConditionDialog::fun_MSG(列名, 在庫数可);
};
std::function<QString(const QString&, const QString&)> ProductPicker::新規登録 = [](const QString& 年月,
                                                                                    const QString& 日付) {
  return ProductMasterScreen::fun商品新規登録(年月, 日付);
};

namespace {

// VB colour numbers with red in the lowest byte, so 255 is pure red and 16761024 (0xFFC0C0) is a
// pale blue.
constexpr long long 白 = 16777215;
constexpr long long 赤 = 255;
constexpr long long 管理色 = 12648384;
constexpr long long 管理外色 = 16761024;

// Stands in for a value when the condition dialog or the folder choice is cancelled. It is
// compared as exact text, so both must go on returning this same wording.
const QString キャンセル文 = QStringLiteral("キャンセル");
const QString 仕入 = QStringLiteral("仕入");
const QString 売上 = QStringLiteral("売上");
const QString 在庫調整 = QStringLiteral("在庫調整");
const QString 画面 = QStringLiteral("画面");
const QString 見付からず = QStringLiteral("で 検索した結果\r\r");

// Layout in twips.
constexpr int 最小幅 = 12000, 最小高さ = 7000;
constexpr int 操作枠幅 = 2400;
constexpr int 帯高さ = 300;
constexpr int 設定枠高さ = 900;
constexpr int 横棒高さ = 255, 縦棒幅 = 255;
constexpr double 画面頁幅 = 15000, 画面頁高さ = 15360;

int pxX(double twips) { return screen::twipsToPixelsX(twips); }
int pxY(double twips) { return screen::twipsToPixelsY(twips); }
double twX(int px) { return screen::pixelsToTwipsX(px); }
double twY(int px) { return screen::pixelsToTwipsY(px); }
// Twips per pixel: at 96 dots per inch 1440 twips are 96 pixels, which gives 15.
double 画素寸法() { return 1440.0 / screen::twipsToPixelsX(1440); }

}  // namespace

QString ProductPicker::選択(const QString& 区分, const QString& 検索条件, const QString& 処理年月,
                          const QString& 処理日付) {
  // The picker lives on the stack for one call. The id comes back by value, so it outlives the
  // window.
  ProductPicker w(screen_place::開く窓());
  return w.fun選択(区分, 検索条件, 処理年月, 処理日付);
}

// 画面_ draws into 画面先_, so 画面先_ has to be declared first in the class: members are initialised in
// the order of declaration, not of this list.
ProductPicker::ProductPicker(QWidget* parent)
    : QDialog(parent ? parent : screen_place::開く窓()),
      画面先_(std::make_shared<printing::プレビュー出力先>(QSizeF(画面頁幅, 画面頁高さ), 画素寸法())),
      画面_(std::make_unique<printing::キャンバス>(画面先_)) {
  setObjectName(QStringLiteral("商品選択_全"));
  setWindowTitle(QStringLiteral("商品選択"));
  setProperty("HelpContextID", 25);
  setFont(字体(9));
  setMinimumSize(pxX(最小幅), pxY(最小高さ));
  // The size is set before 組立て because that ends by laying the children out from width() and
  // height(). Qt holds back the resize event of a hidden window until it is shown, so resizeEvent
  // does not run here, while the child pointers are still unset.
  resize(pxX(最小幅), pxY(最小高さ + 600));
  組立て();
  画面_->FontName = QStringLiteral("ＭＳ ゴシック");
  画面_->BackColor = 0xFFFFFF;
  画面_->FontSize = 9;
}

// Defined here because the header just forward-declares キャンバス, and unique_ptr needs the complete
// type to delete it.
ProductPicker::~ProductPicker() = default;

// Builds the child widgets once, connects them, and lays them out last. Positions inside the
// frames are fixed here in twips; the grid, the frames themselves and the preview area get theirs
// from 配置し直す.
void ProductPicker::組立て() {
  using screen_place::twips;
  auto 名付け = [](QWidget* w, const char* name, const char* tip = nullptr) {
    w->setObjectName(QString::fromUtf8(name));
    if (tip) w->setToolTip(QString::fromUtf8(tip));
  };
  auto 釦 = [&](QWidget* 親, const char* name, const char* caption, QRect g, const char* tip = nullptr) {
    auto* b = new QPushButton(QString::fromUtf8(caption), 親);
    名付け(b, name, tip);
    b->setGeometry(g);
    // Enter chooses wherever the focus is (eventFilter).
    b->setAutoDefault(false);
    return b;
  };
  auto 選択肢 = [&](QWidget* 親, const char* name, const char* caption, QRect g, const char* tip) {
    auto* o = new QRadioButton(QString::fromUtf8(caption), 親);
    名付け(o, name, tip);
    o->setGeometry(g);
    return o;
  };
  auto 札 = [&](QWidget* 親, const char* name, const QString& caption, QRect g, bool 枠 = false) {
    auto* l = new QLabel(caption, 親);
    名付け(l, name);
    l->setGeometry(g);
    if (枠) l->setFrameShape(QFrame::Box);
    return l;
  };

  Lbl在庫管理有無 = 札(this, "Lbl在庫管理有無", QString(), twips(0, 0, 最小幅 - 操作枠幅, 帯高さ));
  Lbl在庫管理有無->setAutoFillBackground(true);

  Txt_MSG = 札(this, "Txt_MSG", QStringLiteral("少しお待ちください"), twips(0, 0, 4000, 700), true);
  Txt_MSG->setFont(字体(16));
  Txt_MSG->setAlignment(Qt::AlignCenter);
  Txt_MSG->setAutoFillBackground(true);

  ProgressBar1 = new QProgressBar(this);
  名付け(ProgressBar1, "ProgressBar1");
  ProgressBar1->hide();

  MSHFlexGrid1 = new FlexGrid(this);
  名付け(MSHFlexGrid1, "MSHFlexGrid1");
  MSHFlexGrid1->setFixedCols(1);
  MSHFlexGrid1->setCols(pp::列数 + 1);

  Picture2 = new QWidget(this);
  名付け(Picture2, "Picture2");
  control_array::背景設定(Picture2, Qt::gray);
  // Picture1 holds the whole preview page and is a child of the smaller Picture2, which clips it.
  // Scrolling moves the label inside its parent.
  Picture1 = new QLabel(Picture2);
  名付け(Picture1, "Picture1");
  Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Picture1->setFrameShape(QFrame::NoFrame);
  Picture1->setGeometry(0, 0, pxX(画面頁幅), pxY(画面頁高さ));
  VScroll1 = new QScrollBar(Qt::Vertical, this);
  名付け(VScroll1, "VScroll1");
  HScroll1 = new QScrollBar(Qt::Horizontal, this);
  名付け(HScroll1, "HScroll1");
  // The bars count in twips, not pixels; 巻取り converts. Their range stays 0 until プレビュー配置 knows the
  // size of the visible area.
  for (QScrollBar* s : {VScroll1, HScroll1}) {
    s->setSingleStep(20);
    s->setPageStep(200);
    s->setRange(0, 0);
    connect(s, &QScrollBar::valueChanged, this, [this] { 巻取り(); });
  }
  wheel_scroll::棒に渡す(Picture2, VScroll1);
  for (QWidget* w : {static_cast<QWidget*>(Picture2), static_cast<QWidget*>(VScroll1), static_cast<QWidget*>(HScroll1)})
    w->hide();

  Frame操作枠 = new QGroupBox(this);
  名付け(Frame操作枠, "Frame操作枠");
  const int 内幅 = 操作枠幅 - 240;
  Com決定 = 釦(Frame操作枠, "Com決定", "決定", twips(120, 150, 内幅, 450),
              "選択したい商品の行を ｸﾘｯｸ指定してから　ここをｸﾘｯｸすると　その商品を 選択決定します");
  Comキャンセル = 釦(Frame操作枠, "Comキャンセル", "キャンセル", twips(120, 660, 内幅, 450));
  Com新規登録 = 釦(Frame操作枠, "Com新規登録", "新規登録", twips(120, 1200, 内幅, 400), "商品を 新規に 登録 出来ます");
  // Shares its rectangle with Com新規登録. 開く shows one of the two according to the job, so they must
  // never be visible together.
  Com印刷 = 釦(Frame操作枠, "Com印刷", "印刷", twips(120, 1200, 内幅, 400), "表示中の データを 印刷します");
  Comプレビュー = 釦(Frame操作枠, "Comプレビュー", "印刷プレビュー", twips(120, 1650, 内幅, 400), "印刷状態を 表示します");
  Comエクスポート = 釦(Frame操作枠, "Comエクスポート", "EXCELへ", twips(120, 2100, 内幅, 400),
                      "表示中のデータを ＥＸＥＬで 見られるデータにして 保存します");

  Frame2 = new QGroupBox(QStringLiteral("在庫管理"), Frame操作枠);
  名付け(Frame2, "Frame2");
  Frame2->setGeometry(twips(120, 2580, 内幅, 780));
  Option管理商品 = 選択肢(Frame2, "Option管理商品", "管理商品", twips(120, 240, 内幅 - 240, 240),
                        "在庫管理する 商品の一覧を 表示します");
  Option管理外商品 = 選択肢(Frame2, "Option管理外商品", "管理外商品", twips(120, 500, 内幅 - 240, 240),
                          "在庫管理をしない 商品の一覧を 表示します");

  Frm抽出期間 = new QGroupBox(QStringLiteral("抽出期間"), Frame操作枠);
  名付け(Frm抽出期間, "Frm抽出期間");
  Frm抽出期間->setGeometry(twips(120, 3420, 内幅, 780));
  Option最近 = 選択肢(Frm抽出期間, "Option最近", "最近月から", twips(120, 240, 内幅 - 240, 240),
                    "最近２ヶ月以内で入出庫が有った 又は 在庫が有った商品を一覧表示します。");
  Option全期間 = 選択肢(Frm抽出期間, "Option全期間", "全期間から", twips(120, 500, 内幅 - 240, 240),
                      "過去に登録された商品からの一覧表示します。");

  Frame1 = new QGroupBox(QStringLiteral("抽出条件"), Frame操作枠);
  名付け(Frame1, "Frame1");
  Frame1->setGeometry(twips(120, 4260, 内幅, 1150));
  Com条件設定 = 釦(Frame1, "Com条件設定", "抽出", twips(120, 240, 900, 380),
                  "各種の 抽出条件を設定して 表示商品を 絞りこみます");
  Lb抽出列 = 札(Frame1, "Lb抽出列", QString(), twips(120, 660, 内幅 - 240, 220), true);
  Lb抽出列->setToolTip(QStringLiteral("抽出条件の列名"));
  Lbl_条件MSG = 札(Frame1, "Lbl_条件MSG", QString(), twips(120, 900, 内幅 - 240, 220), true);
  Lbl_条件MSG->setToolTip(QStringLiteral("抽出条件の文字列"));

  Com全表品表示 = 釦(Frame操作枠, "Com全表品表示", "全商品表示", twips(120, 5480, 内幅, 400),
                    "条件設定無しの状態の 全商品を　一覧表表示します");
  // A holder of their own: radio buttons exclude the others under the same
  // parent, the frames' options included.
  auto* 並替枠 = new QWidget(Frame操作枠);
  名付け(並替枠, "並替枠");
  並替枠->setGeometry(twips(120, 5950, 内幅, 240));
  Option昇順 = 選択肢(並替枠, "Option昇順", "並替昇順", twips(0, 0, 1050, 240),
                    "指定した行の データに基づいて 昇順に 並べ替えます");
  Option降順 = 選択肢(並替枠, "Option降順", "並替降順", twips(1080, 0, 1050, 240),
                    "指定した行の データに基づいて 降順に 並べ替えます");
  Option昇順->setChecked(true);

  Frame各設定値 = new QGroupBox(this);
  名付け(Frame各設定値, "Frame各設定値");
  Label2 = 札(Frame各設定値, "Label2", QStringLiteral("位　置"), twips(120, 120, 600, 240));
  Label1 = 札(Frame各設定値, "Label1", QString(), twips(720, 120, 600, 240), true);
  Lbl商品総数名 = 札(Frame各設定値, "Lbl商品総数名", QStringLiteral("抽出商品総数"), twips(1500, 120, 1200, 240));
  Lbl商品総数 = 札(Frame各設定値, "Lbl商品総数", QString(), twips(2700, 120, 900, 240), true);
  Label3 = 札(Frame各設定値, "Label3", QStringLiteral("集計額"), twips(3800, 120, 700, 240));
  Lbl集計額 = 札(Frame各設定値, "Lbl集計額", QString(), twips(4500, 120, 1500, 240), true);
  Lbl期間 = 札(Frame各設定値, "Lbl期間", QString(), twips(6200, 120, 2200, 240));
  Label4 = 札(Frame各設定値, "Label4", QStringLiteral("印刷頁数"), twips(120, 480, 900, 240));
  Lblページ数 = 札(Frame各設定値, "Lblページ数", QString(), twips(1020, 480, 600, 240), true);
  Label5 = 札(Frame各設定値, "Label5", QStringLiteral("管理外商品はここには含まれていません"),
             twips(3800, 480, 4200, 240));
  for (QLabel* l : {Label1, Lbl商品総数, Lbl集計額}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The page count belongs to the preview and stays hidden until プレビュー押下 shows it.
  Label4->hide();
  Lblページ数->hide();

  connect(Com決定, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 決定(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { キャンセル(); });
  connect(Com新規登録, &QPushButton::pressed, this, [this] { 障害表示(this, [&] { 新規登録押下(); }); });
  connect(Com条件設定, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 条件設定押下(); }); });
  connect(Com全表品表示, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 全商品表示(); }); });
  connect(Com印刷, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 印刷押下(); }); });
  connect(Comプレビュー, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { プレビュー押下(); }); });
  connect(Comエクスポート, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { エクスポート押下(); }); });
  // pressed arrives before Qt checks the button, so the handlers check it themselves before
  // anything reads the options. It also fires on a button that is already checked, which repeats
  // the search or sort, and it does not fire on setChecked, so the code can switch options without
  // starting a search.
  for (QRadioButton* o : {Option最近, Option全期間})
    connect(o, &QRadioButton::pressed, this, [this, o] { 障害表示(this, [&] { 期間押下(o); }); });
  for (QRadioButton* o : {Option管理商品, Option管理外商品})
    connect(o, &QRadioButton::pressed, this, [this, o] { 障害表示(this, [&] { 管理押下(o); }); });
  for (QRadioButton* o : {Option昇順, Option降順})
    connect(o, &QRadioButton::pressed, this, [this, o] { 障害表示(this, [&] { 並替押下(o); }); });

  // The current cell is marked by colour alone: the cell being left turns white, the one entered
  // turns red. 現在列_ is also the column that later searches are sorted by.
  connect(MSHFlexGrid1, &FlexGrid::leaveCell, this, [this](int r, int c) { 升目色(r, c, false); });
  connect(MSHFlexGrid1, &FlexGrid::enterCell, this, [this](int r, int c) {
    升目色(r, c, true);
    現在行_ = r;
    現在列_ = c;
  });
  connect(MSHFlexGrid1, &FlexGrid::mouseDown, this,
          [this](Qt::MouseButton b, int r, int c) { 格子押下(b, r, c); });
  // Label1 shows the row under the mouse; a negative row means there is none, and the label keeps
  // its text.
  connect(MSHFlexGrid1, &FlexGrid::clicked, this, [this] {
    障害表示(this, [&] {
      if (MSHFlexGrid1->MouseRow() >= 0) Label1->setText(QString::number(MSHFlexGrid1->MouseRow()));
    });
  });
  connect(MSHFlexGrid1, &FlexGrid::doubleClicked, this, [this] {
    障害表示(this, [&] {
      if (isVisible()) 決定();
    });
  });

  // The window sees every key before its controls.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  配置し直す();
}

// ---- opening ----

QString ProductPicker::fun選択(const QString& 区分, const QString& 検索条件, const QString& 処理年月,
                             const QString& 処理日付) {
  return 開く(区分, 検索条件, 処理年月, 処理日付);
}

QString ProductPicker::fun出納帳用選択(const QString& 区分, const QString& 検索条件, const QString& 処理年月) {
  return 開く(区分, 検索条件, 処理年月, QString());
}

QString ProductPicker::開く(const QString& 区分, const QString& 検索条件, const QString& 処理年月,
                          const QString& 処理日付) {
  // The same object can be opened more than once, so whatever the last call left behind is reset
  // here, above all 結果_ and 閉じた_.
  結果_.clear();
  条件ボタン_ = false;
  再構築省略_ = false;
  閉じた_ = false;
  現在行_ = 1;
  現在列_ = 1;

  フォーム位置復元(this, 最小幅, 最小高さ);
  // A blank month or date falls back to the program-wide value. The :: is needed because the
  // parameter 処理日付 hides the global of the same name.
  選択月_ = 処理年月.trimmed().isEmpty() ? 現在処理年月 : 処理年月;
  選択日付_ = 処理日付.trimmed().isEmpty() ? ::処理日付 : 処理日付;
  Option管理外商品->setEnabled(現在処理項目 != 在庫調整);
  // For 仕入 and 売上 the user may register a product; for other jobs the same place offers print,
  // preview and export.
  const bool 一覧用 = 現在処理項目 != 仕入 && 現在処理項目 != 売上;
  Com新規登録->setVisible(!一覧用);
  for (QPushButton* b : {Com印刷, Comプレビュー, Comエクスポート}) b->setVisible(一覧用);

  MSHFlexGrid1->show();
  for (QWidget* w : {static_cast<QWidget*>(Picture2), static_cast<QWidget*>(VScroll1), static_cast<QWidget*>(HScroll1)})
    w->hide();
  待機表示(false);

  FlexGrid* g = MSHFlexGrid1;
  g->setCols(pp::列数 + 1);
  // Guarantees a data row below the headings, so that setCurrent(1, 1) has a cell to go to.
  if (g->Rows() < 2) g->setRows(2);
  // A negative entry means the column keeps the width it has.
  const QList<double> 幅 = pp::初期列幅();
  for (int c = 0; c < 幅.size(); ++c)
    if (幅[c] >= 0) g->setColWidth(c, 幅[c]);
  g->setCurrent(1, 1);

  // Checked before the first search, because 検索表示 reads the kind from these buttons. A stored
  // setting of "0" starts with the products outside stock management; other values start with the
  // managed ones.
  Option最近->setChecked(true);
  if (FUN設定値読込み(QStringLiteral("管理商品登録時優先値")) == QStringLiteral("0")) Option管理外商品->setChecked(true);
  else Option管理商品->setChecked(true);

  条件列_ = 区分;
  条件値_ = 検索条件;
  条件_ = Fun条件文作成(区分, 検索条件);

  setWindowModality(Qt::ApplicationModal);
  show();
  // This first search can already end the call through done(), when nothing is found or the query
  // fails. The modal loop is then skipped, as no closing would be left to end it.
  活性化();
  // One the registry made goes when it closes: not before 結果_ is read.
  if (!閉じた_) modal_run::実行(this);
  return 結果_;
}

void ProductPicker::活性化() {
  // A one-time flag: 新規登録押下 sets it so that a registration without a result comes back to the list
  // as it was, with no new search. It is cleared as it is used, so the next activation searches
  // again.
  if (再構築省略_) {
    再構築省略_ = false;
    return;
  }
  try {
    最近月から全期間を自動検索(条件_);
  } catch (const std::exception&) {
    // A failing query leaves the caller with nothing chosen.
    障害通知(画面障害文(std::current_exception(), this));
    結果_.clear();
    done(Rejected);
  }
  // The search may have closed the window, and then there is no current cell to mark.
  if (閉じた_) return;
  先頭升目();
}

void ProductPicker::先頭升目() {
  FlexGrid* g = MSHFlexGrid1;
  // The old cell is whitened first, while Row() and Col() still point to it. With headings alone
  // in the grid there is nothing to move to.
  升目色(g->Row(), g->Col(), false);
  if (g->Rows() < 2) return;
  g->setCurrent(1, 1);
  升目色(1, 1, true);
  現在行_ = 1;
  現在列_ = 1;
  g->setTopRow(1);
}

// ---- searches ----

pp::基本検索 ProductPicker::FUN基本SQL文設定(const QString& 区分) const {
  // Passes the kind as a number, 1 for managed products and 0 for the others, just as 検索表示 does.
  return pp::FUN基本SQL文設定(区分, 管理商品表示() ? 1 : 0, 選択月_);
}

pp::抽出条件 ProductPicker::Fun条件文作成(const QString& 列名, const QString& 値) {
  // Changes the labels but not 条件_. The kana retries rely on this: they show their own condition
  // while the one the user gave stays in force for the next search.
  pp::抽出条件 c = pp::条件文作成(列名, 値);
  Lb抽出列->setText(c.列表示);
  Lbl_条件MSG->setText(c.値表示);
  return c;
}

bool ProductPicker::管理商品表示() const { return Option管理商品->isChecked(); }

void ProductPicker::最近月のデータを検索表示(const pp::抽出条件& 条件, int& 件数) { 検索表示(true, 条件, 件数); }

void ProductPicker::全期間月のデータを検索表示(const pp::抽出条件& 条件, int& 件数) { 検索表示(false, 条件, 件数); }

// Common body of the two search methods. 件数 is the caller's sign of success and decides whether a
// wider search follows. The month goes into the query just for recent months; the search over the
// whole period does without it.
void ProductPicker::検索表示(bool 最近, const pp::抽出条件& 条件, int& 件数) {
  待機表示(true);
  const int 管理 = 管理商品表示() ? 1 : 0;
  const pp::検索文 s = 最近 ? pp::最近月検索文(条件, 管理, 選択月_) : pp::全期間検索文(条件, 管理);
  FlexGrid* g = MSHFlexGrid1;
  {
    // The query exists just inside these braces, so it is released before the grid and labels are
    // worked on further.
    db::Query q(共通接続, s.SQL, s.引数);
    件数 = g->fill(q, pp::見出し一覧(), true, pp::並び鍵);
  }
  // With no hits one blank row is kept, so that row 1 still exists for the code that selects it.
  // 決定 finds no id there and beeps instead of closing.
  if (件数 == 0) {
    g->setRows(2);
    g->setCols(pp::列数);
    for (int c = 1; c < pp::列数; ++c) {
      g->setTextMatrix(1, c, QString());
      g->setCellBackColor(1, c, 白);
    }
  } else {
    for (int c : {pp::仕入単価列, pp::売り価格列, pp::在庫数列}) g->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    g->setColWidth(pp::管理列, pp::初期列幅()[pp::管理列]);
  }
  Label1->clear();
  Lbl商品総数->setText(QString::number(件数));
  // The stock value is shown for managed products alone. Purchase price and stock count are paired
  // row by row and passed to 在庫集計額; a total of 1234567 appears as 1,234,567. The test of 件数 keeps
  // the blank row of an empty result out of the sum.
  if (管理 == 1) {
    // The cells the list holds as numbers are taken as they are, without
    // making the texts of every row.
    const auto 値 = [g](int r, int c, double (*文字から)(const QString&)) {
      double v = 0;
      return g->numberAsRead(r, c, v) ? v : 文字から(g->TextMatrix(r, c));
    };
    QList<QPair<double, double>> 行;
    if (件数 > 0)
      for (int r = 1; r < g->Rows(); ++r)
        行.append({値(r, pp::仕入単価列, pp::単価の値), 値(r, pp::在庫数列, pp::在庫の値)});
    Lbl集計額->setText(vb::Format(pp::在庫集計額(行), QStringLiteral("#,##0")));
  } else {
    Lbl集計額->clear();
  }
  beep::鳴らす();
  待機表示(false);
  // The label follows the chosen month for recent months, but the latest processed month for the
  // whole period.
  Lbl期間->setText(pp::期間表示(最近 ? 選択月_ : 最新処理年月));
  グリッドトップバーの色設定();
}

void ProductPicker::グリッドトップバーの色設定() {
  FlexGrid* g = MSHFlexGrid1;
  const bool 管理 = 管理商品表示();
  // For unmanaged products the selling price and stock columns are hidden by a width of 0. 表内容 and
  // FUN印刷向き read these same widths, so the printout sees them as 0 too.
  g->setColWidth(pp::売り価格列, 管理 ? 1000 : 0);
  g->setColWidth(pp::在庫数列, 管理 ? 700 : 0);
  Lbl在庫管理有無->setText(管理 ? QStringLiteral("  ↓ 在庫管理商品です") : QStringLiteral("  ↓ 在庫管理の対象外の商品です"));
  control_array::背景設定(Lbl在庫管理有無, colour::fromVb(管理 ? 管理色 : 管理外色));
  Label5->setVisible(管理);
}

// Stops at the first step that finds rows and leaves the options on that step, so the buttons
// agree with the list. With a 品名 condition up to five queries run: recent months, whole period,
// kana among managed products, then the original condition and kana among unmanaged ones. For 在庫調整
// the last two are left out; without a 品名 condition the kana steps are.
void ProductPicker::最近月から全期間を自動検索(const pp::抽出条件& 条件) {
  int 件数 = 0;
  Option最近->setChecked(true);
  最近月のデータを検索表示(条件, 件数);
  if (件数 > 0) return;
  Option全期間->setChecked(true);
  全期間月のデータを検索表示(条件, 件数);
  if (件数 > 0) return;
  // Searches kana names for the text typed as a product name. The label is then changed to name
  // both columns, because both have been tried by then and the final message quotes it.
  auto かな条件 = [&] {
    pp::抽出条件 k = Fun条件文作成(QStringLiteral("かな名"), 条件.値表示);
    Lb抽出列->setText(QStringLiteral("品名と かな名"));
    return k;
  };
  if (条件.品名条件()) {
    Option管理商品->setChecked(true);
    全期間月のデータを検索表示(かな条件(), 件数);
    if (件数 > 0) return;
  }
  if (現在処理項目 != 在庫調整) {
    Option管理外商品->setChecked(true);
    全期間月のデータを検索表示(条件, 件数);
    if (件数 > 0) return;
    if (条件.品名条件()) {
      全期間月のデータを検索表示(かな条件(), 件数);
      if (件数 > 0) return;
    }
  }

  // Nothing was found anywhere. If the user came through the condition button, the window stays
  // open for another try, back on managed products. Otherwise the call ends here: for 仕入 after
  // offering to register the product, whose new id becomes the result, and for other jobs with an
  // empty result.
  結果_.clear();
  QString 文 = Lb抽出列->text() + QStringLiteral("を　") + 条件.値表示 + 見付からず +
              QStringLiteral("全期間月のデータには 指定商品はありませんでした");
  if (現在処理項目 == 仕入 && !条件ボタン_) {
    文 += QStringLiteral("\r\r\r商品を新規登録しますか");
    if (MsgBox(文, vbYesNo) == vbYes) 結果_ = 新規登録 ? 新規登録(選択月_, 選択日付_) : QString();
  } else {
    MsgBox(文, vbOKOnly);
  }
  if (条件ボタン_) {
    Option管理商品->setChecked(true);
    グリッドトップバーの色設定();
    条件ボタン_ = false;
  } else {
    done(結果_.isEmpty() ? Rejected : Accepted);
  }
}

void ProductPicker::待機表示(bool 前面) {
  FlexGrid* g = MSHFlexGrid1;
  if (前面) {
    Txt_MSG->raise();
    // repaint() draws at once. The search that follows blocks the event loop, so an ordinary
    // update() would not be drawn until it was over.
    Txt_MSG->repaint();
  } else {
    // The message is put behind the grid instead of being hidden, so it disappears just where the
    // grid covers it.
    Txt_MSG->stackUnder(g);
  }
}

// ---- the grid ----

void ProductPicker::升目色(int 行, int 列, bool 現在) {
  FlexGrid* g = MSHFlexGrid1;
  // Positions outside the data are ignored, so callers may pass a current cell that no longer
  // exists after a reload. Row 0, the headings, is not painted.
  if (行 < 1 || 行 >= g->Rows() || 列 < 0 || 列 >= g->Cols()) return;
  g->setCellBackColor(行, 列, 現在 ? 赤 : 白);
}

void ProductPicker::並べ替え(int 列) {
  FlexGrid* g = MSHFlexGrid1;
  // A column out of range, the fixed column 0 included, sorts by column 1 instead.
  if (列 < 1 || 列 >= g->Cols()) 列 = 1;
  // The mark is removed before the sort, while Row() and Col() still name the cell that carries
  // it. Afterwards it is set on the first row of the sorted column.
  升目色(g->Row(), g->Col(), false);
  const QString 見出し = g->TextMatrix(0, 列);
  const bool 降順 = !Option昇順->isChecked();
  FlexGrid::SortMode mode;
  // The heading text picks the comparison: the three 分類 columns ignore case, 品名 and 備考 respect it,
  // the rest use the generic mode. With 並替降順 checked, 備考 sorts as StringDescending.
  if (見出し == 分類1見出し || 見出し == 分類2見出し || 見出し == 分類3見出し)
    mode = 降順 ? FlexGrid::StringNoCaseDescending : FlexGrid::StringNoCaseAscending;
  else if (見出し == QStringLiteral("品名") || 見出し == QStringLiteral("備考"))
    mode = 降順 ? FlexGrid::StringDescending : FlexGrid::StringAscending;
  else
    mode = 降順 ? FlexGrid::GenericDescending : FlexGrid::GenericAscending;
  g->Sort(mode, 列);
  if (g->Rows() < 2) return;
  g->setCurrent(1, 列);
  升目色(1, 列, true);
  現在行_ = 1;
  現在列_ = 列;
}

void ProductPicker::格子押下(Qt::MouseButton 釦, int 行, int 列) {
  Q_UNUSED(行);
  // A press with whichever button remembers the column for the next sort, unless it falls on the
  // fixed column or outside.
  if (列 >= 1 && 列 < MSHFlexGrid1->Cols()) 現在列_ = 列;
  if (釦 == Qt::MiddleButton) {
    beep::鳴らす();
    return;
  }
  if (釦 != Qt::RightButton || 列 < 1 || 列 >= MSHFlexGrid1->Cols()) return;
  // The heading of the pressed column decides which search column is offered; an empty proposal
  // means a right click does nothing there.
  const QString 提案 = pp::右釦提案列(MSHFlexGrid1->TextMatrix(0, 列));
  if (提案.isEmpty()) return;
  // After the press has been handled: the dialog's loop must not run inside
  // the grid's mouse event.
  QMetaObject::invokeMethod(
      this, [this, 提案] { 条件入力後(提案, true); }, Qt::QueuedConnection);
}

// ---- buttons ----

void ProductPicker::決定() {
  // The id column is found by its heading, so it does not depend on the order of columns in the
  // query.
  FlexGrid* g = MSHFlexGrid1;
  int 列 = -1;
  for (int c = 0; c < g->Cols(); ++c)
    if (g->TextMatrix(0, c) == QStringLiteral("商品ID")) 列 = c;
  // With the headings as current row, the first data row is taken: Row() 0 becomes 1.
  const int 行 = g->Row() >= 1 ? g->Row() : 1;
  const QString id = 列 >= 0 && 行 < g->Rows() ? g->TextMatrix(行, 列) : QString();
  // A row without an id cannot be chosen: the window beeps and stays open.
  if (id.trimmed().isEmpty()) {
    beep::鳴らす();
    return;
  }
  結果_ = id;
  done(Accepted);
}

void ProductPicker::キャンセル() { reject(); }

void ProductPicker::reject() {
  // Escape, the cancel button and the window's close box end up here, so an earlier value in 結果_
  // cannot reach the caller. QDialog::reject then goes on to done.
  結果_.clear();
  QDialog::reject();
}

void ProductPicker::done(int r) {
  // The position is saved before QDialog::done hides the window. 閉じた_ is also set first, so that a
  // search still on the call stack sees the closing when it resumes.
  if (isVisible()) フォーム位置保存(this);
  閉じた_ = true;
  QDialog::done(r);
}

void ProductPicker::新規登録押下() {
  // Set before registration starts, so that an activation coming back from it does not search.
  // With an id the flag is cleared by hand, since the window closes; without one, 活性化 uses it up.
  再構築省略_ = true;
  const QString id = 新規登録 ? 新規登録(選択月_, 選択日付_) : QString();
  if (!id.isEmpty()) {
    結果_ = id;
    再構築省略_ = false;
    done(Accepted);
    return;
  }
  活性化();
}

void ProductPicker::条件設定押下() {
  // Makes a search without hits return to this window instead of closing it.
  条件ボタン_ = true;
  MSHFlexGrid1->show();
  // Stock count is offered as a condition unless unmanaged products are selected, whose list hides
  // that column.
  const bool 在庫数可 = !Option管理外商品->isChecked();
  const QString 既定 = FUN設定値読込み(QStringLiteral("商品検索既定フィールド"));
  // The stored default column is used if it is 品名 or かな名; with another setting the dialog starts
  // without a column.
  条件入力後(既定 == QStringLiteral("品名") || 既定 == QStringLiteral("かな名") ? 既定 : QString(), 在庫数可);
}

void ProductPicker::条件入力後(QString 列名, bool 在庫数可) {
  // The right-click route arrives through the event queue, so the window may have closed in the
  // meantime.
  if (閉じた_ || !条件入力) return;
  const QString 値 = 条件入力(列名, 在庫数可);
  // Cancelling leaves the condition and the list as they were.
  if (値 == キャンセル文) return;
  条件列_ = 列名;
  条件値_ = 値;
  条件_ = Fun条件文作成(列名, 値);
  活性化();
}

// Searches just the period pressed, without widening to the other or closing when nothing is
// found. The one retry is by kana, for a 品名 condition over the whole period; it changes the labels
// but leaves 条件_ alone.
void ProductPicker::期間押下(QRadioButton* o) {
  MSHFlexGrid1->show();
  o->setChecked(true);
  int 件数 = 0;
  const bool 最近 = o == Option最近;
  障害表示(this, [&] {
    if (最近) {
      最近月のデータを検索表示(条件_, 件数);
    } else {
      全期間月のデータを検索表示(条件_, 件数);
      if (件数 == 0 && 条件_.品名条件())
        全期間月のデータを検索表示(Fun条件文作成(QStringLiteral("かな名"), 条件_.値表示), 件数);
    }
  });
  // A fresh result comes in the order of the query, so the user's last column and direction are
  // applied again.
  並べ替え(現在列_);
  if (件数 == 0)
    MsgBox(Lb抽出列->text() + QStringLiteral("を　") + 条件_.値表示 + 見付からず +
               (最近 ? QStringLiteral("最近月のデータには 指定商品はありませんでした")
                     : QStringLiteral("全期間月のデータには 指定商品はありませんでした")),
           vbOKOnly);
  MSHFlexGrid1->setFocus();
}

void ProductPicker::管理押下(QRadioButton* o) {
  // The kind is switched first because the search reads it from the buttons; the period currently
  // checked is then searched again.
  o->setChecked(true);
  期間押下(Option最近->isChecked() ? Option最近 : Option全期間);
}

void ProductPicker::並替押下(QRadioButton* o) {
  MSHFlexGrid1->show();
  // Checked before sorting, because 並べ替え takes the direction from Option昇順.
  o->setChecked(true);
  並べ替え(現在列_);
  MSHFlexGrid1->setFocus();
}

void ProductPicker::全商品表示() {
  for (QWidget* w : std::initializer_list<QWidget*>{Com決定, Option昇順, Option降順, Frm抽出期間, Com条件設定, Frame1})
    w->show();
  MSHFlexGrid1->show();
  try {
    // An empty condition starts the same widening search without a filter.
    最近月から全期間を自動検索(pp::抽出条件{});
  } catch (const std::exception&) {
    障害通知(画面障害文(std::current_exception(), this));
    結果_.clear();
    done(Rejected);
  }
  // No hits or a failed query have already closed the window, so sorting and focus are skipped.
  if (閉じた_) return;
  並べ替え(現在列_);
  MSHFlexGrid1->setFocus();
}

// ---- printing, preview, export ----

pp::一覧表 ProductPicker::表内容() const {
  const FlexGrid* g = MSHFlexGrid1;
  pp::一覧表 t;
  // Widths start at column 0, headings and cells at column 1. The heading at index 0 therefore
  // belongs to the width at index 1.
  for (int c = 0; c < g->Cols(); ++c) t.列幅 << g->ColWidth(c);
  for (int c = 1; c < g->Cols(); ++c) t.見出し << g->TextMatrix(0, c);
  for (int r = 1; r < g->Rows(); ++r) {
    QStringList 行;
    for (int c = 1; c < g->Cols(); ++c) 行 << g->TextMatrix(r, c);
    t.行 << 行;
  }
  return t;
}

QString ProductPicker::FUN印刷向き() const {
  QList<double> 幅;
  for (int c = 0; c < MSHFlexGrid1->Cols(); ++c) 幅 << MSHFlexGrid1->ColWidth(c);
  return pp::FUN印刷向き(幅);
}

int ProductPicker::FUN印刷頁確認() {
  // Counts pages from the list's contents, then puts the current cell back on row 1, so the row
  // the user had selected is lost.
  const int 頁 = pp::印刷頁数(表内容(), FUN印刷向き());
  先頭升目();
  return 頁;
}

QString ProductPicker::FUNデータ成型(const QString& 文字列, const QString& 見出し) {
  return pp::FUNデータ成型(文字列, 見出し);
}

QString ProductPicker::FUNヘッダーデータ成型(const QString& 見出し) { return pp::FUNヘッダーデータ成型(見出し); }

void ProductPicker::印刷(const QString& 出力先) {
  if (出力先 == 画面) {
    pp::一覧印刷(*画面_, 表内容(), true);
    // The preview shows the first page, however many the list would fill on paper.
    Picture1->setPixmap(QPixmap::fromImage(画面先_->ページ(1)));
    プレビュー配置();
    return;
  }
  printing::キャンバス& p = printing::Printer();
  try {
    pp::一覧印刷(p, 表内容(), false);
  } catch (...) {
    // A half-drawn page is not sent.
    try {
      // An error from KillDoc is swallowed so that the throw below passes on the original one,
      // which tells why printing failed.
      p.KillDoc();
    } catch (const std::exception&) {
    }
    throw;
  }
}

QImage ProductPicker::プレビュー画像() const { return 画面先_->ページ(1); }

void ProductPicker::印刷押下() {
  for (QWidget* w : std::initializer_list<QWidget*>{Com決定, Option昇順, Option降順, Frm抽出期間, Com条件設定, Frame1,
                                                    Frame2, Comエクスポート})
    w->show();
  Label4->hide();
  Lblページ数->hide();
  MSHFlexGrid1->hide();
  const QString 向き = FUN印刷向き();
  const int 頁 = FUN印刷頁確認();
  MSHFlexGrid1->show();
  QString 文 = QStringLiteral("頁数 [ ") + QString::number(頁) + QStringLiteral(" ] 頁\r\r");
  // 不可 means the columns are too wide for the paper. The user is warned but may still print.
  if (向き == QStringLiteral("不可"))
    文 += QStringLiteral("横幅が多き過ぎます\r\rこのままでは全列の印刷出来ませんが\r\r");
  文 += QStringLiteral("印刷をしますか");
  if (MsgBox(文, vbYesNo) == vbNo) return;
  待機表示(true);
  MSHFlexGrid1->hide();
  障害表示(this, [this] { 印刷(QStringLiteral("印刷")); });
  先頭升目();
  MSHFlexGrid1->show();
  待機表示(false);
}

void ProductPicker::プレビュー押下() {
  const std::initializer_list<QWidget*> 操作{Com決定, Com全表品表示, Option昇順, Option降順, Frm抽出期間, Frame1,
                                          Frame2, Comエクスポート};
  // The button's caption is the only record of whether the preview is open, so changing either
  // text means changing it here and where it is set.
  if (Comプレビュー->text() == QStringLiteral("印刷プレビュー")) {
    for (QWidget* w : 操作) w->hide();
    MSHFlexGrid1->hide();
    プレビュー配置();
    for (QWidget* w : {static_cast<QWidget*>(Picture2), static_cast<QWidget*>(VScroll1), static_cast<QWidget*>(HScroll1)})
      w->show();
    FUN印刷向き();
    const int 頁 = FUN印刷頁確認();
    Label4->show();
    Lblページ数->show();
    Lblページ数->setText(QString::number(頁));
    待機表示(true);
    Txt_MSG->raise();
    印刷(画面);
    先頭升目();
    待機表示(false);
    Txt_MSG->lower();
    Comプレビュー->setText(QStringLiteral("プレビュー解除"));
  } else {
    MSHFlexGrid1->show();
    for (QWidget* w : {static_cast<QWidget*>(Picture2), static_cast<QWidget*>(VScroll1), static_cast<QWidget*>(HScroll1)})
      w->hide();
    for (QWidget* w : 操作)
      if (w != Com決定) w->show();
    Label4->hide();
    Lblページ数->hide();
    Comプレビュー->setText(QStringLiteral("印刷プレビュー"));
  }
}

void ProductPicker::エクスポート押下() {
  // Cancelling the folder choice skips the question and the export, but the activation at the end
  // still runs and searches again.
  const QString フォルダー = shell_hooks::FUN保存先フォルダー選択();
  if (フォルダー != キャンセル文 &&
      MsgBox(QStringLiteral("商品一覧表データを Excel へ エクスポートします。\r\r保存先フォルダー [  ") + フォルダー +
                 QStringLiteral("  ]"),
             vbYesNo) == vbYes) {
    FlexGrid* g = MSHFlexGrid1;
    // The bar is at most 6000 twips wide and centred on the grid, just below the waiting message.
    // At 15 twips per pixel that is 400 pixels, so on a grid 900 wide it starts 250 pixels in.
    const int 幅 = std::min(g->width(), pxX(6000));
    ProgressBar1->setGeometry(g->x() + (g->width() - 幅) / 2, Txt_MSG->geometry().bottom() + 1 + pxY(100), 幅,
                              pxY(300));
    ProgressBar1->show();
    ProgressBar1->raise();
    g->hide();
    待機表示(true);
    障害表示(this, [&] { shell_hooks::EXCEL_在庫商品_書込み(g, ProgressBar1, フォルダー); });
    待機表示(false);
    ProgressBar1->hide();
    g->show();
  }
  // The folder dialog stood in front of the picker: it comes back active.
  活性化();
}

// The page moves against the bars: a value of 300 twips shifts it 20 pixels up or left at 15 twips
// per pixel.
void ProductPicker::巻取り() { Picture1->move(-pxX(HScroll1->value()), -pxY(VScroll1->value())); }

// ---- keys and layout ----

bool ProductPicker::eventFilter(QObject* o, QEvent* e) {
  // Returning true keeps the key from the focused control and from keyPressEvent, so the choice is
  // made once. Enter therefore chooses a product even while a button has the focus.
  if (e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      障害表示(this, [this] { 決定(); });
      return true;
    }
    if (k == Qt::Key_Escape) {
      キャンセル();
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

void ProductPicker::keyPressEvent(QKeyEvent* e) {
  // The event filter is installed on the children, so keys that go to the window itself are
  // handled here in the same way.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    障害表示(this, [this] { 決定(); });
    return;
  }
  if (e->key() == Qt::Key_Escape) {
    キャンセル();
    return;
  }
  QDialog::keyPressEvent(e);
}

void ProductPicker::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  配置し直す();
}

void ProductPicker::配置し直す() {
  const double W = twX(width()), H = twY(height());
  // The frame on the right keeps its width and the grid takes the rest. A window of 12000 by 7600
  // twips gives the grid 9600 by 6400, after 900 for the bottom frame and 300 for the strip on
  // top. If the window is too small for that, the grid keeps its present size.
  const double 表幅 = W > 操作枠幅 ? W - 操作枠幅 : twX(MSHFlexGrid1->width());
  const double 表高さ = H > 設定枠高さ + 1000 ? H - (設定枠高さ + 帯高さ) : twY(MSHFlexGrid1->height());
  MSHFlexGrid1->setGeometry(0, pxY(帯高さ), pxX(表幅), pxY(表高さ));
  Lbl在庫管理有無->setGeometry(0, 0, pxX(表幅), pxY(帯高さ));
  Frame操作枠->setGeometry(pxX(表幅), 0, pxX(操作枠幅), height());
  // The grid must be placed first, because the bottom frame, the waiting message and the preview
  // are positioned from its geometry. bottom() is the last pixel row inside the grid, hence the +
  // 1.
  Frame各設定値->setGeometry(0, MSHFlexGrid1->geometry().bottom() + 1, pxX(表幅), pxY(設定枠高さ));
  const QRect g = MSHFlexGrid1->geometry();
  Txt_MSG->move(g.x() + (g.width() - Txt_MSG->width()) / 2, g.y() + (g.height() - Txt_MSG->height()) / 2);
  プレビュー配置();
}

void ProductPicker::プレビュー配置() {
  const QRect g = MSHFlexGrid1->geometry();
  // The preview covers the grid's area less the room for the bars; max keeps a tiny grid from
  // giving a negative size.
  const int 幅 = std::max(0, g.width() - pxX(300));
  const int 高さ = std::max(0, g.height() - pxY(横棒高さ));
  Picture2->setGeometry(g.x(), g.y(), 幅, 高さ);
  VScroll1->setGeometry(g.x() + 幅, g.y(), pxX(縦棒幅), 高さ);
  HScroll1->setGeometry(g.x(), g.y() + 高さ, 幅, pxY(横棒高さ));
  // The range is the part of the page that does not fit, plus a margin of 150 twips, or 0 if all
  // of it fits. With a grid 6400 twips high the view is 6145, so the maximum is 15360 - 6145 + 150
  // = 9365.
  VScroll1->setMaximum(std::max(0, int(画面頁高さ - twY(高さ) + 150)));
  HScroll1->setMaximum(std::max(0, int(画面頁幅 - twX(幅) + 150)));
}
