/*
 * Shows one saved list in a grid, with the trimmed text of Comb抽出済2 as the key that the handlers
 * work from. Comb抽出済2_Click is the centre: it checks the name, fills the grid from the database,
 * colours the marks and sets the widths. Marking, inverting and renaming change the stored data
 * first and then go through it again, so the grid shows what was stored. Preview and print take
 * their table from the grid instead, so a sort or a changed column width reaches the paper. Layout
 * is in twips, turned into pixels as widgets are placed.
 */
#include "customers/ui/saved_list_viewer.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>

#include "common/globals.h"
#include "common/ui/fault_notice.h"
#include "common/ui/screen_place.h"
#include "common/ui/screen_registry.h"
#include "common/ui/widget_parts.h"
#include "common/ui/window_placement_ui.h"
#include "customers/saved_lists.h"
#include "customers/ui/saved_list_boxes.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/ui/grid.h"
#include "platform/ui/teardown.h"
#include "platform/ui/wheel_scroll.h"

using screen_place::twips;
using 部品作り::部品;
using 部品作り::ボタン;
using 部品作り::ラベル;
using namespace msgbox;
using 抽出済み::方式;

namespace {

// The preview sheet's size in twips. The drawing target, the label showing it and both scroll
// ranges are built from these two values and have to agree.
constexpr double 絵幅 = 18000, 絵高 = 32000;
constexpr int 操作部高 = 1000;

const char* 並替説明 =
    "並替える列を ｸﾘｯｸ指定してから このボタンをクリックすると その列のデーターに従って 並替えをします";

int px(double t) { return screen::twipsToPixelsX(t); }
int py(double t) { return screen::twipsToPixelsY(t); }
double tx(int p) { return screen::pixelsToTwipsX(p); }
double ty(int p) { return screen::pixelsToTwipsY(p); }

}  // namespace

SavedListViewer::SavedListViewer(QWidget* parent)
    : QWidget(parent, Qt::Window), 先_(std::make_shared<printing::プレビュー出力先>(QSizeF(絵幅, 絵高))) {
  // The rename screen is handed this object name as an argument, so it is more than a label.
  setObjectName(QStringLiteral("顧客_抽出済みデータ表示印刷"));
  setWindowTitle(QStringLiteral("抽出済みデータ表示印刷"));
  setProperty("HelpContextID", 47);
  // Qt holds the resize event back until a hidden window is shown, so resizeEvent does not run
  // here, while the child pointers are still unset.
  resize(twips(0, 0, 12100, 8500).size());

  Lbl抽出済ファイル名 = ラベル(this, "Lbl抽出済ファイル名", "抽出済名簿名", twips(100, 80, 1150, 300));
  Lbl抽出済ファイル名->setCursor(Qt::PointingHandCursor);
  Lbl抽出済ファイル名->installEventFilter(this);
  Comb抽出済2 = 部品(this, "Comb抽出済2", new QComboBox);
  Comb抽出済2->setEditable(true);
  // Without NoInsert, a name typed and confirmed with Enter would be added to the choices.
  Comb抽出済2->setInsertPolicy(QComboBox::NoInsert);
  Comb抽出済2->setGeometry(twips(1250, 50, 3400, 300));
  Comb抽出済2->installEventFilter(this);
  // The keyboard focus of an editable combo box sits in its line edit, so both are watched for the
  // focus leaving.
  Comb抽出済2->lineEdit()->installEventFilter(this);
  ラベル(this, nullptr, "←ここから 抽出済みファイルを 選択して下さい", twips(4750, 80, 4200, 300));
  ラベル(this, nullptr, "抽出した日時", twips(100, 360, 1150, 250));
  Label日付 = ラベル(this, "Label日付", {}, twips(1250, 360, 2300, 250));
  ラベル(this, nullptr, "重ね元ファイル名", twips(3650, 360, 1500, 250));
  Lbl重ね元ファイル名 = ラベル(this, "Lbl重ね元ファイル名", {}, twips(5150, 360, 2600, 250));
  ラベル(this, nullptr, "総数", twips(7850, 360, 500, 250));
  LBL抽出総数 = ラベル(this, "LBL抽出総数", {}, twips(8350, 360, 800, 250));
  ラベル(this, nullptr, "対象者", twips(9250, 360, 700, 250));
  Lbl対象者 = ラベル(this, "Lbl対象者", {}, twips(9950, 360, 800, 250));

  Frmグリッド枠 = 部品(this, "Frmグリッド枠", new QWidget);
  グリッド = 部品(Frmグリッド枠, "MSFlexGrid1", new FlexGrid);
  グリッド->setFixedCols(1);
  Frmグリッド操作部枠 = 部品(Frmグリッド枠, "Frmグリッド操作部枠", new QWidget);
  Frmグリッド操作部枠->resize(twips(0, 0, 11600, 操作部高).size());
  Frmグリッド操作部枠->installEventFilter(this);
  Frame4 = 部品(Frmグリッド操作部枠, "Frame4", new QWidget);
  Frame4->setGeometry(twips(0, 80, 10200, 500));
  struct 釦 {
    QPushButton** p;
    const char* 名;
    const char* 題;
    const char* 説明;
  };
  // The order here is the order on screen: button i stands at i * 1260 twips and is 1200 wide, so
  // the eighth runs from 8820 to 10020, inside Frame4's 10200. The loop's bound of 8 has to follow
  // the number of entries.
  const 釦 釦表[] = {
      {&Command1, "Command1", "名簿名の変更", "表示中の 抽出済ファイル名を 変更します"},
      {&COM対象者反転, "COM対象者反転", "対象者反転", "選択されている　対象者の 印刷する しないを　反転させます"},
      {&ComDM印刷, "ComDM印刷", "宛名印刷", "表示中のリスト客へのダイレクトメールを作成印刷します"},
      {&Com並替昇順, "Com並替昇順", "並替え昇順", 並替説明},
      {&Com並替降順, "Com並替降順", "並替え降順", 並替説明},
      {&Comプレビュー, "Comプレビュー", "プレビュー", nullptr},
      {&Com印刷, "Com印刷", "印刷", "表示中の表を印刷します"},
      {&Com削除, "Com削除", "削   除", "表示中のデータを 削除します"},
  };
  for (int i = 0; i < 8; ++i)
    *釦表[i].p = ボタン(Frame4, 釦表[i].名, QString::fromUtf8(釦表[i].題), twips(i * 1260, 0, 1200, 450), 釦表[i].説明);
  const char* 方式題[] = {"DM用", "宛名専用"};
  // Index 0 is DM用 and index 1 宛名専用, the order 方式() relies on. Both stay hidden until the button
  // strip is right-clicked.
  for (int i = 0; i < 2; ++i) {
    Option1[i] = 部品(Frmグリッド操作部枠, "Option1", new QRadioButton(QString::fromUtf8(方式題[i])));
    Option1[i]->setProperty("index", i);
    Option1[i]->setGeometry(twips(100 + i * 1500, 620, 1400, 300));
    Option1[i]->hide();
    connect(Option1[i], &QRadioButton::clicked, this, [this, i] { 障害表示(this, [&] { Option1_Click(i); }); });
  }
  // setChecked does not emit clicked, so this default starts no load.
  Option1[0]->setChecked(true);
  Comキャンセル = ボタン(this, "Comキャンセル", "閉じる", twips(0, 0, 1200, 450));

  Frm印刷表示枠 = 部品(this, "Frm印刷表示枠", new QWidget);
  Frm印刷表示枠->setAutoFillBackground(true);
  Frame1 = 部品(Frm印刷表示枠, "Frame1", new QWidget);
  Frame1->setAutoFillBackground(true);
  Picture1 = 部品(Frame1, "Picture1", new QLabel);
  Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  VScroll1 = 部品(Frm印刷表示枠, "VScroll1", new QScrollBar(Qt::Vertical));
  HScroll1 = 部品(Frm印刷表示枠, "HScroll1", new QScrollBar(Qt::Horizontal));
  Label18 = ラベル(Frm印刷表示枠, "Label18", "用紙の向き", twips(0, 0, 1100, 250));
  Lbl向き = ラベル(Frm印刷表示枠, "Lbl向き", {}, twips(0, 0, 2400, 250));
  wheel_scroll::棒に渡す(Frame1, VScroll1);
  // The bars count in twips of the sheet; the sheet is moved the opposite way, by the same
  // distance in pixels.
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { Picture1->move(Picture1->x(), -py(v)); });
  connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) { Picture1->move(-px(v), Picture1->y()); });

  connect(Comキャンセル, &QPushButton::clicked, this, &QWidget::close);
  connect(Command1, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { Command1_Click(); }); });
  connect(COM対象者反転, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { COM対象者反転_Click(); }); });
  connect(ComDM印刷, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { ComDM印刷_Click(); }); });
  connect(Com並替昇順, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { 並替(true); }); });
  connect(Com並替降順, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { 並替(false); }); });
  connect(Comプレビュー, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { Comプレビュー_Click(); }); });
  connect(Com印刷, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { Com印刷_Click(); }); });
  connect(Com削除, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { Com削除_Click(); }); });
  // activated reports the user's choice and not setCurrentIndex or setEditText, so code that puts
  // a name in the box has to call Comb抽出済2_Click itself.
  connect(Comb抽出済2, &QComboBox::activated, this, [this] { 障害表示(this, [this] { Comb抽出済2_Click(); }); });
  // A left press in any column makes it the sort column, before the click is handled.
  connect(グリッド, &FlexGrid::mouseDown, this, [this](Qt::MouseButton b, int, int col) {
    if (b == Qt::LeftButton && col >= 0) 並替列_ = col;
  });
  connect(グリッド, &FlexGrid::clicked, this, [this] { 障害表示(this, [this] { グリッド_Click(); }); });

  // Opening: no list yet.
  消去();
  Frame1->hide();
  Frm印刷表示枠->hide();
  Frame4->hide();
  ComDM印刷->setEnabled(true);
  障害表示(this, [this] {
    if (FUNテーブル有無点検(QStringLiteral("全顧客")) == 1) 全顧客確保();
    抽出済みリスト設定(Comb抽出済2);
    // Filling an empty combo box selects its first entry; -1 takes that back, so the screen opens
    // with no name set.
    Comb抽出済2->setCurrentIndex(-1);
  });
  // The order matters: フォーム可動時設定 places the preview frame by the position given to the grid frame
  // here.
  各枠初期設定();
  フォーム可動時設定();
}

SavedListViewer::~SavedListViewer() {
  // ~QWidget hands the keyboard on while the children still stand, and the
  // list box then reports a typed name as chosen: nothing of this screen is
  // left to take it.
  teardown::子の接続を切る(this);
}

QString SavedListViewer::名() const { return Comb抽出済2->currentText().trimmed(); }

方式 SavedListViewer::方式() const { return Option1[1]->isChecked() ? 方式::宛名専用 : 方式::DM用; }

void SavedListViewer::showEvent(QShowEvent* e) {
  // The stored place is applied at the first showing; hiding and showing the window again leaves
  // it where the user put it.
  if (!復元済み_) {
    復元済み_ = true;
    障害表示(this, [this] { フォーム位置復元(this, 12100, 8500); });
  }
  QWidget::showEvent(e);
}

void SavedListViewer::closeEvent(QCloseEvent* e) {
  // Puts the printer back to portrait, whatever orientation a printout from this screen left on
  // it.
  printing::Printer().Orientation = printing::縦向き;
  障害表示(this, [this] { フォーム位置保存(this); });
  QWidget::closeEvent(e);
}

void SavedListViewer::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  フォーム可動時設定();
}

bool SavedListViewer::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress) {
    auto* m = static_cast<QMouseEvent*>(e);
    // The right click is passed on after showing the options, while a left click on the name's
    // caption starts a rename and is consumed.
    if (o == Frmグリッド操作部枠 && m->button() == Qt::RightButton) {
      for (QRadioButton* b : Option1) b->show();
    } else if (o == Lbl抽出済ファイル名 && m->button() == Qt::LeftButton) {
      障害表示(this, [this] { Command1_Click(); });
      return true;
    }
  } else if (e->type() == QEvent::FocusOut && (o == Comb抽出済2 || o == Comb抽出済2->lineEdit())) {
    // If the box still counts as focused, the focus has moved within it and the user has not left
    // it.
    if (!Comb抽出済2->hasFocus()) Comb抽出済2_LostFocus();
  }
  return QWidget::eventFilter(o, e);
}

// A blank name leaves the shown list as it is and just brings the window to the front. The result
// is an empty string in either case.
QString SavedListViewer::fun抽出済みデータ表示(const QString& 名) {
  if (!名.trimmed().isEmpty()) {
    Comb抽出済2->setEditText(名);
    Comb抽出済2_Click();
  }
  if (isMinimized()) showNormal();
  前面表示(this);
  return {};
}

// One heading row and one column of width 0 are the grid's empty state, which other methods
// recognise by Rows() < 2. The width lists go too, so widths of the former list are not matched
// against the next one.
void SavedListViewer::消去() {
  列の幅_.clear();
  画面の幅_.clear();
  グリッド->setRows(1);
  グリッド->setCols(1);
  グリッド->setColWidth(0, 0);
}

// Com削除 is left out on purpose of use: callers switch it separately, because a list that cannot be
// shown must still be deletable.
void SavedListViewer::操作可否(bool 有効) {
  for (QPushButton* b : {Comプレビュー, Com印刷, ComDM印刷, COM対象者反転, Com並替昇順, Com並替降順, Command1})
    b->setEnabled(有効);
}

// Returns 1 when loading must stop and 0 when the list exists. A blank name clears the screen
// silently; an unknown one is also reported to the user.
int16_t SavedListViewer::FUN読込み前の点検(const QString& 名) {
  if (名.trimmed().isEmpty()) {
    消去();
    LBL抽出総数->clear();
    Label日付->clear();
    Frame4->hide();
    return 1;
  }
  if (!抽出済み::題名読込み(名).有り) {
    MsgBox(名.trimmed() + " の　ファイルは　有りません", vbOKOnly);
    消去();
    return 1;
  }
  return 0;
}

void SavedListViewer::Comb抽出済2_Click() {
  // The grid stays hidden on every early return below and comes back after a complete load.
  グリッド->hide();
  const QString n = 名();
  if (FUN読込み前の点検(n) == 1) return;
  const 抽出済み::題名 題 = 抽出済み::題名読込み(n);
  Label日付->setText(題.日付);
  Lbl重ね元ファイル名->setText(題.重ね元);
  const 抽出済み::表示文 文 = 抽出済み::fun_表示用SQL文(題.抽出元, 題.項目, n);
  // Leaves a list that cannot be shown with deletion as its one enabled action in the strip. Used
  // when no SQL could be built and when the database rejects it.
  const auto 不具合 = [&] {
    消去();
    MsgBox(n + " の　ファイルは不具合があります。\r削除して下さい。", vbOKOnly);
    操作可否(false);
    Com削除->setEnabled(true);
    Frame4->show();
  };
  if (文.sql.isEmpty()) return 不具合();
  int 行数 = 0;
  // Drawing is off while rows are added. The database error path and the normal path both switch
  // it on again before a message can appear.
  グリッド->setRedraw(false);
  try {
    db::Query q(共通接続, 文.sql, 文.値);
    行数 = グリッド->fill(q, {}, false);
  } catch (const db::DbError&) {
    グリッド->setRedraw(true);
    return 不具合();
  }
  グリッド->setRedraw(true);
  LBL抽出総数->setText(QString::number(行数));
  // An empty list gets the same treatment as a faulty one: the grid is cleared and just the delete
  // button stays enabled.
  if (行数 == 0) {
    MsgBox(QStringLiteral("抽出データは ０件です、表示出来ません"), vbOKOnly);
    消去();
    操作可否(false);
    Com削除->setEnabled(true);
    Frame4->show();
    return;
  }
  操作可否(true);
  Com削除->setEnabled(true);
  // List data starts at column 1, so the fixed column 0 is hidden again after the fill.
  グリッド->setColWidth(0, 0);
  グリッド顧客ID色設定(行数);
  列幅調整();
  Frame4->show();
  グリッド->show();
  // An open preview would still show the former list, so it is closed. This also enables sorting
  // and deleting again.
  プレビュー閉じる();
  if (isVisible()) Comキャンセル->setFocus();
}

void SavedListViewer::グリッド顧客ID色設定(int 行数) {
  // The query's last two columns hold the marks, and their position is all that identifies them.
  // With 12 columns, DM用 reads column 11 and 宛名専用 column 10, so a column added to the query must
  // go before them.
  const int 列 = グリッド->Cols() - (方式() == 方式::宛名専用 ? 2 : 1);
  int 数 = 0;
  for (int r = 1; r <= 行数 && r < グリッド->Rows(); ++r) {
    const bool 対象 = グリッド->TextMatrix(r, 列).trimmed() == QStringLiteral("1");
    if (対象) ++数;
    // The colour on column 2 is also what 印刷用表 hands to the printout as the row's mark.
    グリッド->setCellBackColor(r, 2, 対象 ? 抽出済み::対象色 : 抽出済み::対象外色);
  }
  Lbl対象者->setText(QString::number(数));
}

// Needs a filled grid, since columns are recognised by the heading text in row 0. Widths are in
// twips and a width of 0 hides the column; a heading found nowhere below keeps the width it has.
void SavedListViewer::列幅調整() {
  struct 幅 {
    const char* 名;
    double w;
    bool 右;
  };
  static const 幅 表[] = {
      {"ID2", 0, false},        {"顧客ID", 900, false},   {"顧客かな名", 1200, false}, {"氏名", 1500, false},
      {"住所", 3400, false},    {"客層", 700, false},     {"電話番号", 1500, true},    {"郵便番号", 1200, false},
      {"家族数", 500, true},    {"訪問順", 700, true},    {"地区コード", 600, false},  {"抽出個人", 0, false},
      {"抽出個別", 0, false},   {"お買上累計", 1400, true}, {"続柄名", 945, false},     {"名前", 1400, false},
      {"生年月日", 1500, false}, {"職業", 1000, false},    {"勤務先", 1000, false},     {"備考", 1800, false},
      {"品名", 1400, false},    {"購入年月日", 1200, false}, {"購入価格", 1200, true},   {"開始年月", 1000, false},
      {"終了年月", 1000, false}, {"月々払い額", 1100, true}, {"ボーナス額", 1000, true},
  };
  // The memo column gets 1500 for purchase lists and 500 for others. A name without a stored
  // header counts as not a purchase list.
  const bool 購入 = 抽出済み::題名読込み(名()).名.isEmpty() ? false : FUN抽出区分取得(名()) == QStringLiteral("購入記録");
  for (int c = 1; c < グリッド->Cols(); ++c) {
    const QString h = グリッド->TextMatrix(0, c);
    if (h == QStringLiteral("メモ")) {
      グリッド->setColWidth(c, 購入 ? 1500 : 500);
      continue;
    }
    // These headings are held in variables, so they are compared here and not through the fixed
    // table.
    if (h == 分類1見出し || h == 分類2見出し || h == 分類3見出し) {
      グリッド->setColWidth(c, 1100);
      continue;
    }
    for (const 幅& e : 表)
      if (h == QString::fromUtf8(e.名)) {
        グリッド->setColWidth(c, e.w);
        if (e.右) グリッド->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        break;
      }
  }
  // A design width narrower than its heading in the screen's face is
  // widened to the heading, which would be cut otherwise. The paper keeps
  // the design width: its orientation and columns follow the list, not the
  // screen's face.
  列の幅_.clear();
  画面の幅_.clear();
  const QHeaderView* 見出し = グリッド->table()->horizontalHeader();
  for (int c = 0; c < グリッド->Cols(); ++c) {
    列の幅_ << グリッド->ColWidth(c);
    // Hidden columns are passed over: widening them to their heading would bring the ID and mark
    // columns into view.
    if (c > 0 && グリッド->ColWidth(c) > 0)
      グリッド->setColWidth(c, std::max(グリッド->ColWidth(c), tx(見出し->sectionSizeHint(c))));
    // The width is read back from the grid, so that the equality test in 印刷用表 compares two values
    // from the same source.
    画面の幅_ << グリッド->ColWidth(c);
  }
}

void SavedListViewer::各枠初期設定() {
  Frmグリッド枠->move(px(100), py(630));
  グリッド->move(0, 0);
  Picture1->setGeometry(0, 0, px(絵幅), py(絵高));
  Frame1->move(0, 0);
  VScroll1->setMinimum(0);
  VScroll1->setValue(0);
  // The steps are in twips: 640 and 64 down the sheet, 360 and 60 across it.
  VScroll1->setPageStep(int(絵高 / 50));
  VScroll1->setSingleStep(int(絵高 / 500));
  HScroll1->setMinimum(0);
  HScroll1->setValue(0);
  HScroll1->setPageStep(int(絵幅 / 50));
  HScroll1->setSingleStep(int(絵幅 / 300));
}

// Runs at every resize. For a window of 12100 by 8500 twips, the grid frame is 11650 by 7400; with
// a strip of 1000 the grid gets a height of 6200 and the preview frame 6400. Windows under 2200
// high keep the former layout, as the heights would run out.
void SavedListViewer::フォーム可動時設定() {
  const double W = tx(width()), H = ty(height());
  if (H - 1400 < 800) return;
  const double gw = W - 450, gh = H - 1100;
  Frmグリッド枠->resize(px(gw), py(gh));
  const double oh = ty(Frmグリッド操作部枠->height());
  Frmグリッド操作部枠->setGeometry(0, py(gh - oh), px(gw), py(oh));
  グリッド->resize(px(gw), py(gh - oh - 200));
  // The preview takes the grid's place above the buttons, which stay in reach.
  Frm印刷表示枠->setGeometry(Frmグリッド枠->x(), Frmグリッド枠->y(), px(gw), py(gh - oh));
  const double sb = ty(VScroll1->sizeHint().width());
  // The 1000 twips kept free under the sheet hold the horizontal bar and the paper orientation.
  const double fh = std::max(0.0, gh - oh - 1000), fw = gw - sb;
  Frame1->resize(px(fw), py(std::max(0.0, fh)));
  VScroll1->setGeometry(px(fw), 0, px(sb), py(std::max(0.0, fh)));
  // At the maximum the sheet's lower edge is in view with 120 twips to spare: a view of 5400 gives
  // 32000 - 5280 = 26720. A view larger than the sheet gives 0.
  VScroll1->setMaximum(int(std::max(0.0, 絵高 - (fh - 120))));
  HScroll1->setGeometry(0, py(fh), px(fw), py(sb));
  HScroll1->setMaximum(int(std::max(0.0, 絵幅 - (fw - 120))));
  const double lt = fh + sb + 100;
  Label18->move(px(100), py(lt));
  Lbl向き->move(px(1300), py(lt));
  const double bh = ty(Comキャンセル->height()), bw = tx(Comキャンセル->width());
  // The close button belongs to the window and not to Frame4, so it stays when Frame4 is hidden.
  // It overlaps the strip and therefore has to be raised.
  Comキャンセル->move(px(100 + gw - bw), py(630 + gh - 1.75 * bh));
  Comキャンセル->raise();
}

void SavedListViewer::Option1_Click(int) {
  if (名().isEmpty()) {
    beep::鳴らす();
    return;
  }
  // Each 方式 has its own mark column, so the colours and the count must be worked out again.
  Comb抽出済2_Click();
}

void SavedListViewer::グリッド_Click() {
  const int r = グリッド->MouseRow(), c = グリッド->MouseCol();
  // A data row's columns up to 2 switch its mark; a click on the headings or further right just
  // selects the sort column.
  if (グリッド->Rows() < 2 || r < 1 || c < 0 || c > 2) {
    if (c >= 0) 並替列_ = c;
    return;
  }
  const QString ID2 = グリッド->TextMatrix(r, 1).trimmed(), 顧客ID = グリッド->TextMatrix(r, 2).trimmed();
  if (ID2.isEmpty()) return;
  bool a = false, b = false;
  ID2.toDouble(&a);
  顧客ID.toDouble(&b);
  // One numeric ID is enough to go on; a row where neither is a number is ignored.
  if (!a && !b) return;
  const QString n = 名();
  抽出済み::手動抽出チェック(n, 方式(), ID2, 顧客ID);
  Comb抽出済2_Click();
  // These counts come after the reload, which writes the same two labels itself.
  Lbl対象者->setText(QString::number(抽出済み::FUN対象者算出(n, 方式())));
  LBL抽出総数->setText(QString::number(抽出済み::FUN抽出総数算出(n)));
  beep::鳴らす();
}

void SavedListViewer::COM対象者反転_Click() {
  if (名().isEmpty()) {
    beep::鳴らす();
    return;
  }
  抽出済み::対象者反転(名(), 方式());
  Comb抽出済2_Click();
}

void SavedListViewer::並替(bool 昇順) {
  const int c = 並替列_;
  // 並替列_ outlives a change of list: column 9 chosen in a wide list does not exist in one with 8
  // columns, and nothing is sorted then.
  if (グリッド->Rows() < 2 || c < 0 || c >= グリッド->Cols()) return;
  const QString h = グリッド->TextMatrix(0, c);
  static const QStringList 文字順 = {"氏名", "顧客かな名", "住所", "客層", "購入年月日", "品名", "備考", "開始年月",
                                  "終了年月", "生年月日", "続柄名", "名前", "職業", "勤務先"};
  const bool 文字 = 文字順.contains(h) || h == 分類1見出し || h == 分類2見出し;
  using M = FlexGrid::SortMode;
  // Listed headings sort as text and the rest by the grid's generic order. The stored list is
  // untouched, so the next load returns to the query's order.
  グリッド->Sort(文字 ? (昇順 ? M::StringAscending : M::StringDescending)
                  : (昇順 ? M::GenericAscending : M::GenericDescending),
               c);
  if (グリッド->Rows() > 1) グリッド->setRow(1);
}

void SavedListViewer::Com削除_Click() {
  const QString n = 名();
  if (n.isEmpty()) {
    MsgBox(QStringLiteral("削除する ファイルが 指定されてません"), vbOKOnly);
    return;
  }
  if (MsgBox("［ " + n + " ］を 削除します\r\rよろしいですか", vbYesNo + vbExclamation) != vbYes) return;
  if (!抽出済み::リスト削除(n)) {
    MsgBox(n + " の　ファイルは　有りません", vbOKOnly);
    return;
  }
  抽出済みリスト設定(Comb抽出済2);
  // Clearing the selection empties 名(), so the other handlers find no list to work on after the
  // deletion.
  Comb抽出済2->setCurrentIndex(-1);
  消去();
  Frame4->hide();
  Label日付->clear();
}

void SavedListViewer::Command1_Click() {
  if (名().isEmpty()) {
    beep::鳴らす();
    return;
  }
  抽出済みファイル名変更();
}

void SavedListViewer::抽出済みファイル名変更() {
  // The rename screen goes when it closes: only a placeholder is left to delete.
  QPointer<QWidget> w = screen_registry::作成(QStringLiteral("顧客_抽出済み名簿名の変更"), this);
  const QString 新 =
      screen_registry::呼出し(w, QStringLiteral("funファイル名変更"), {名(), objectName()}).toString();
  // The QPointer turns null if the screen was destroyed during the call, so this test does not
  // touch a dead widget.
  if (w && screen_registry::未構築(w)) w->deleteLater();
  // The rename ran on 共通接続 itself: nothing to reopen.
  if (新.isEmpty()) return;
  抽出済みリスト設定(Comb抽出済2);
  Comb抽出済2->setCurrentIndex(Comb抽出済2->findText(新));
  // findText gives -1 for a name missing from the choices; setting the text as well makes 名()
  // return the new name in either case.
  Comb抽出済2->setEditText(新);
  Comb抽出済2_Click();
}

void SavedListViewer::ComDM印刷_Click() {
  QWidget* w = 作業域画面(QStringLiteral("顧客_DM印刷"), window());
  screen_registry::呼出し(w, QStringLiteral("DM印刷入口"), {名()});
  前面表示(w);
}

void SavedListViewer::Comb抽出済2_LostFocus() {
  // Clears the screen when the box was left blank; with any text in it the grid stays as it is.
  if (!名().isEmpty()) return;
  消去();
  LBL抽出総数->clear();
  Label日付->clear();
  Frame4->hide();
}

// 見出し and 幅 run in step by column, 行 and 色 by row. Column 0 is skipped, so entry 0 of each column
// list is grid column 1.
抽出済み::印刷表 SavedListViewer::印刷用表() const {
  抽出済み::印刷表 t;
  // A column still at the width 列幅調整 left prints at the list's width;
  // a width set on the grid since prints as set.
  const bool 調整済み = 列の幅_.size() == グリッド->Cols();
  for (int c = 1; c < グリッド->Cols(); ++c) {
    t.見出し << グリッド->TextMatrix(0, c);
    const double w = グリッド->ColWidth(c);
    // A design width of 500 widened to 640 for its heading still prints at 500 while the grid
    // shows 640; dragged to 800, it prints at 800.
    t.幅 << (調整済み && w == 画面の幅_[c] ? 列の幅_[c] : w);
  }
  for (int r = 1; r < グリッド->Rows(); ++r) {
    QStringList 行;
    for (int c = 1; c < グリッド->Cols(); ++c) 行 << グリッド->TextMatrix(r, c);
    t.行 << 行;
    t.色 << (グリッド->Cols() > 2 ? グリッド->CellBackColor(r, 2) : 抽出済み::対象外色);
  }
  return t;
}

// Paper and preview go through the same drawing routine, so both follow the same table. The
// preview draws into 先_ and puts page 1 into Picture1.
void SavedListViewer::印刷プレビュー(bool 印刷) {
  const 抽出済み::印刷表 t = 印刷用表();
  if (印刷) {
    抽出済み::印刷プレビュー(printing::Printer(), t, 名(), true);
    return;
  }
  printing::キャンバス p(先_);
  p.FontName = QStringLiteral("ＭＳ ゴシック");
  p.FontSize = 9.75;
  p.BackColor = 0xFFFFFF;
  抽出済み::印刷プレビュー(p, t, 名(), false);
  Picture1->setPixmap(QPixmap::fromImage(先_->ページ(1)));
}

void SavedListViewer::プレビュー閉じる() {
  Comプレビュー->setText(QStringLiteral("プレビュー"));
  Frame1->hide();
  Frm印刷表示枠->hide();
  Com並替昇順->setEnabled(true);
  Com並替降順->setEnabled(true);
  Com削除->setEnabled(true);
  if (グリッド->Rows() > 1) グリッド->setRow(1);
}

void SavedListViewer::Comプレビュー_Click() {
  // isVisibleTo tells whether the preview is open even while the window itself is not on screen.
  if (Frame1->isVisibleTo(this)) {
    プレビュー閉じる();
    return;
  }
  if (名().isEmpty()) {
    MsgBox(QStringLiteral("抽出済ファイルが　設定されていません"), vbOKOnly);
    return;
  }
  Comプレビュー->setText(QStringLiteral("プレビュー解除"));
  Frm印刷表示枠->show();
  Frame1->show();
  Frm印刷表示枠->raise();
  Comキャンセル->raise();
  グリッド->hide();
  VScroll1->setValue(0);
  HScroll1->setValue(0);
  印刷プレビュー(false);
  const QString 向き = 抽出済み::FUN印刷向き(印刷用表());
  Lbl向き->setText(向き == QStringLiteral("不可") ? QStringLiteral("印刷不可(横幅過大)") : 向き + "置き");
  // A sort or deletion would leave the drawn sheet out of step with the list, so both wait until
  // プレビュー閉じる.
  Com並替昇順->setEnabled(false);
  Com並替降順->setEnabled(false);
  Com削除->setEnabled(false);
  グリッド->show();
}

void SavedListViewer::Com印刷_Click() {
  if (名().isEmpty()) {
    MsgBox(QStringLiteral("抽出済ファイルが　設定されていません"), vbOKOnly);
    return;
  }
  グリッド->hide();
  const 抽出済み::印刷表 t = 印刷用表();
  const int 頁 = 抽出済み::FUNページ数確認(t);
  const QString 向き = 抽出済み::FUN印刷向き(t);
  if (向き == QStringLiteral("不可")) {
    MsgBox(QStringLiteral("横幅が多き過ぎます。\r\r列幅を調節して下さい"), vbOKOnly);
    // The user is asked to narrow the columns, so the preview covering the grid has to go.
    if (Frame1->isVisibleTo(this)) プレビュー閉じる();
    グリッド->show();
    return;
  }
  if (MsgBox("印刷を 開始します\r\r用紙向きは " + 向き + "置き です\r\r頁数は 約　" + QString::number(頁) + " 頁 です",
             vbYesNo + vbExclamation) != vbYes) {
    グリッド->show();
    return;
  }
  printing::キャンバス& p = printing::Printer();
  // The printout may change the font size on this printer object, so the former size is put back
  // on success and on failure alike. The rethrown error reaches the 障害表示 around the button's
  // handler.
  const double 元 = p.FontSize;
  try {
    印刷プレビュー(true);
  } catch (...) {
    p.FontSize = 元;
    グリッド->show();
    throw;
  }
  p.FontSize = 元;
  グリッド->show();
}
