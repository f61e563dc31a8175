/*
 * Runs the sales cross tabulation window: it takes the axes and period from the controls, sums the
 * work tables and shows the result in a grid that can be sorted, previewed, printed and exported.
 * Opening has two stages: the constructor fills the lists, and once the window is on the display
 * 準備 builds the work tables; 集計 does nothing before that. The grid is the one store of the result,
 * so sorting, paging and printing read its cells. It is either formatted with a totals row or
 * plain for sorting, and 桁区切りフォーマット and its 解除 must be called in turn. 整形中_ turns away other work
 * while cells are being rewritten, since painting is pumped meanwhile.
 */
#include "reports/ui/cross_tab_screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <cmath>

#include "common/dates.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "common/settings.h"
#include "common/ui/cancel_wait.h"
#include "common/ui/date_entry_dialog.h"
#include "common/ui/fault_notice.h"
#include "common/ui/month_list_boxes.h"
#include "common/ui/window_placement_ui.h"
#include "common/ui/input_mode.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/event_pump.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/ui/grid.h"
#include "reports/ui/export_folder_dialog.h"
#include "reports/ui/workbook_writers.h"
#include "reports/workbook_writing.h"

using namespace cross_tab;

// The preview's page: a picture-box target and the canvas over it.
class プレビュー面 {
 public:
  // 先 is declared before 面 so that it exists when the canvas is built over it; swapping the two
  // members would hand over an unbuilt pointer.
  プレビュー面()
      : 先(std::make_shared<printing::プレビュー出力先>(QSizeF(16000, 11000))), 面(先) {}
  std::shared_ptr<printing::プレビュー出力先> 先;
  printing::キャンバス 面;
};

namespace {

const QColor 薄緑(192, 255, 192);
const QColor 薄黄(255, 255, 192);
const QString 期間誤り = QStringLiteral(
    "集計期間の 設定が 間違っています\r\r\r確認して下さい\r\r開始と 終了が 逆になっていないか\r\r在り得ない日付 など");

QPushButton* 釦(QWidget* p, const char* 名, const QString& 題, const QString& 説明 = {}) {
  auto* b = new QPushButton(題, p);
  b->setObjectName(QString::fromUtf8(名));
  b->setToolTip(説明);
  b->setFocusPolicy(Qt::StrongFocus);
  return b;
}

QComboBox* 一覧(QWidget* p, const char* 名, const QString& 説明 = {}) {
  auto* c = new QComboBox(p);
  c->setObjectName(QString::fromUtf8(名));
  c->setToolTip(説明);
  return c;
}

QLabel* 札(QWidget* p, const char* 名, const QString& 題) {
  auto* l = new QLabel(題, p);
  l->setObjectName(QString::fromUtf8(名));
  return l;
}

// Turns a date text such as "202404" into a number that can be compared. Text that is no number,
// such as the "ER" of a failed conversion, counts as 0.
double 年数(const QString& s) {
  bool ok = false;
  const double v = s.toDouble(&ok);
  return ok ? v : 0;
}

}  // namespace

// Order matters here: the controls are made first, then filled, and connected last, so filling
// them sets off none of the handlers below.
CrossTabScreen::CrossTabScreen(QWidget* parent) : QDialog(parent), 面_(std::make_unique<プレビュー面>()) {
  setObjectName(QStringLiteral("各_売上分析クロス集計"));
  setWindowTitle(QStringLiteral("売上分析"));
  setProperty("HelpContextID", 142);
  setModal(true);

  Label8 = 札(this, "Label8", QStringLiteral("集計項目"));
  Combo集計項目 = 一覧(this, "Combo集計項目", QStringLiteral("各枠の集計を 販売金額するか 数量にするかを 指定します"));
  Label縦横A = 札(this, "Label縦横A", QStringLiteral("縦軸"));
  Label縦横B = 札(this, "Label縦横B", QStringLiteral("横軸"));
  Combo軸A項目 = 一覧(this, "Combo軸A項目", QStringLiteral("縦軸の 項目を 指定します"));
  Combo軸B項目 = 一覧(this, "Combo軸B項目", QStringLiteral("横軸の 項目を 指定します"));
  Frame2 = new QGroupBox(QStringLiteral("時間軸の集計方向"), this);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  Option横方向 = new QRadioButton(QStringLiteral("横方向"), Frame2);
  Option横方向->setObjectName(QStringLiteral("Option横方向"));
  Option縦方向 = new QRadioButton(QStringLiteral("縦方向"), Frame2);
  Option縦方向->setObjectName(QStringLiteral("Option縦方向"));
  auto* f2 = new QHBoxLayout(Frame2);
  f2->addWidget(Option横方向);
  f2->addWidget(Option縦方向);

  Frm集計期間年月日 = new QGroupBox(QStringLiteral("集計期間"), this);
  Frm集計期間年月日->setObjectName(QStringLiteral("Frm集計期間年月日"));
  Txt開始年月日 = new QLineEdit(Frm集計期間年月日);
  Txt開始年月日->setObjectName(QStringLiteral("Txt開始年月日"));
  Txt開始年月日->setToolTip(QStringLiteral("集計開始日付を 設定します"));
  Txt終了年月日 = new QLineEdit(Frm集計期間年月日);
  Txt終了年月日->setObjectName(QStringLiteral("Txt終了年月日"));
  Txt終了年月日->setToolTip(QStringLiteral("集計終了日付を 設定します"));
  for (QLineEdit* e : {Txt開始年月日, Txt終了年月日}) 入力モード設定(e, 入力モード::オフ);
  Com日付入力 = 釦(Frm集計期間年月日, "Com日付入力", QStringLiteral("日付入力"));
  Com日付入力->setFocusPolicy(Qt::NoFocus);  // pressing it keeps the date box's side
  Com日付入力->hide();
  auto* fd = new QHBoxLayout(Frm集計期間年月日);
  fd->addWidget(Txt開始年月日);
  fd->addWidget(札(Frm集計期間年月日, "Label10", QStringLiteral("～")));
  fd->addWidget(Txt終了年月日);
  fd->addWidget(Com日付入力);

  Frm集計期間月度 = new QGroupBox(QStringLiteral("集計期間"), this);
  Frm集計期間月度->setObjectName(QStringLiteral("Frm集計期間月度"));
  Combo集計期間開始月度 = 一覧(Frm集計期間月度, "Combo集計期間開始月度", QStringLiteral("集計開始の 月度を 設定します"));
  Combo集計期間終了月度 = 一覧(Frm集計期間月度, "Combo集計期間終了月度", QStringLiteral("集計終了の 月度を 設定します"));
  auto* fm = new QHBoxLayout(Frm集計期間月度);
  fm->addWidget(Combo集計期間開始月度);
  fm->addWidget(札(Frm集計期間月度, "Label6", QStringLiteral("～")));
  fm->addWidget(Combo集計期間終了月度);

  Frm集計期間年度 = new QGroupBox(QStringLiteral("集計期間"), this);
  Frm集計期間年度->setObjectName(QStringLiteral("Frm集計期間年度"));
  Combo集計期間開始年度 = 一覧(Frm集計期間年度, "Combo集計期間開始年度", QStringLiteral("集計開始の 年度を 設定します"));
  Combo集計期間終了年度 = 一覧(Frm集計期間年度, "Combo集計期間終了年度", QStringLiteral("集計終了の 年度を 設定します"));
  auto* fy = new QHBoxLayout(Frm集計期間年度);
  fy->addWidget(Combo集計期間開始年度);
  fy->addWidget(札(Frm集計期間年度, "Label7", QStringLiteral("～")));
  fy->addWidget(Combo集計期間終了年度);

  Com集計 = 釦(this, "Com集計", QStringLiteral("集  計"), QStringLiteral("各プルダウンボックスの 設定条件による 集計をします"));
  Comエクスポート = 釦(this, "Comエクスポート", QStringLiteral("EXCELへ"),
                      QStringLiteral("集計されたデータを ＥＸＥＬで 見られるデータにして 保存します"));
  Comエクスポート中止 = 釦(this, "Comエクスポート中止", QStringLiteral("中止"));
  Comエクスポート中止->hide();
  Com閉じる = 釦(this, "Com閉じる", QStringLiteral("閉じる"));
  Com印刷 = 釦(this, "Com印刷", QStringLiteral("印刷"), QStringLiteral("集計された表を 全頁 印刷します"));
  Comプレビュー = 釦(this, "Comプレビュー", QStringLiteral("印刷プレビュー"), QStringLiteral("印刷される 状態を 確認できます"));
  Frame1 = new QGroupBox(QStringLiteral("並替え"), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Com並替操作 = 釦(Frame1, "Com並替操作", QStringLiteral("並替操作開始"),
                 QStringLiteral("表の 基準に指定した行に基づいた  並べ替えが出来ます"));
  Option昇順 = new QRadioButton(QStringLiteral("並替昇順"), Frame1);
  Option昇順->setObjectName(QStringLiteral("Option昇順"));
  Option降順 = new QRadioButton(QStringLiteral("並替降順"), Frame1);
  Option降順->setObjectName(QStringLiteral("Option降順"));
  Option昇順->setEnabled(false);
  Option降順->setEnabled(false);
  auto* f1 = new QHBoxLayout(Frame1);
  f1->addWidget(Com並替操作);
  f1->addWidget(Option昇順);
  f1->addWidget(Option降順);

  Frame頁変更 = new QGroupBox(this);
  Frame頁変更->setObjectName(QStringLiteral("Frame頁変更"));
  Com表示頁印刷 = 釦(Frame頁変更, "Com表示頁印刷", QStringLiteral("表示頁印刷"), QStringLiteral("表示中の 表を 印刷します"));
  Com前頁 = 釦(Frame頁変更, "Com前頁", QStringLiteral("前頁"));
  Com次頁 = 釦(Frame頁変更, "Com次頁", QStringLiteral("次頁"));
  Lbl縦頁 = 札(Frame頁変更, "Lbl縦頁", QString());
  Lbl縦頁MAX = 札(Frame頁変更, "Lbl縦頁MAX", QString());
  Lbl横頁 = 札(Frame頁変更, "Lbl横頁", QString());
  Lbl横頁MAX = 札(Frame頁変更, "Lbl横頁MAX", QString());
  auto* fp = new QHBoxLayout(Frame頁変更);
  fp->addWidget(Com表示頁印刷);
  fp->addWidget(Com前頁);
  fp->addWidget(Com次頁);
  fp->addWidget(new QLabel(QStringLiteral("縦頁数"), Frame頁変更));
  fp->addWidget(Lbl縦頁);
  fp->addWidget(Lbl縦頁MAX);
  fp->addWidget(new QLabel(QStringLiteral("横頁数"), Frame頁変更));
  fp->addWidget(Lbl横頁);
  fp->addWidget(Lbl横頁MAX);
  Frame頁変更->hide();

  Label3 = 札(this, "Label3", QStringLiteral("列数"));
  Lbl列 = 札(this, "Lbl列", QString());
  Label2 = 札(this, "Label2", QStringLiteral("行数"));
  Lbl行 = 札(this, "Lbl行", QString());

  MSHFlexGrid1 = new FlexGrid(this);
  MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
  Picture2 = new QScrollArea(this);
  Picture2->setObjectName(QStringLiteral("Picture2"));
  Picture1 = new QLabel;
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setStyleSheet(QStringLiteral("background: white"));
  // The scroll area takes ownership of Picture1, which is why the label was made without a parent.
  Picture2->setWidget(Picture1);
  Picture2->hide();

  PictureMSG = 札(this, "PictureMSG", QStringLiteral("少しお待ち下さい"));
  PictureMSG->setAlignment(Qt::AlignCenter);
  PictureMSG->setFrameShape(QFrame::Box);
  PictureMSG->setStyleSheet(QStringLiteral("background: white"));
  PictureMSG->setFixedSize(260, 60);
  PictureMSG->hide();
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->hide();
  Lblカウンター = 札(this, "Lblカウンター", QString());
  Lblカウンター->hide();

  // Placement: settings on top, the grid (or the preview) below.
  auto* top = new QGridLayout;
  top->addWidget(Label8, 0, 0);
  top->addWidget(Combo集計項目, 1, 0);
  top->addWidget(Label縦横A, 0, 1);
  top->addWidget(Combo軸A項目, 1, 1);
  top->addWidget(Label縦横B, 0, 2);
  top->addWidget(Combo軸B項目, 1, 2);
  top->addWidget(Frame2, 0, 3, 2, 1);
  // The three period frames share one grid cell; 期間枠表示 shows the one that suits the time axis.
  top->addWidget(Frm集計期間年月日, 0, 4, 2, 1);
  top->addWidget(Frm集計期間月度, 0, 4, 2, 1);
  top->addWidget(Frm集計期間年度, 0, 4, 2, 1);
  top->addWidget(Com集計, 0, 5, 2, 1);
  auto* row2 = new QHBoxLayout;
  row2->addWidget(Frame1);
  row2->addWidget(Com印刷);
  row2->addWidget(Comプレビュー);
  row2->addWidget(Frame頁変更);
  row2->addStretch();
  row2->addWidget(Label3);
  row2->addWidget(Lbl列);
  row2->addWidget(Label2);
  row2->addWidget(Lbl行);
  row2->addWidget(Comエクスポート);
  row2->addWidget(Comエクスポート中止);
  row2->addWidget(Lblカウンター);
  row2->addWidget(Com閉じる);
  auto* all = new QVBoxLayout(this);
  all->addLayout(top);
  all->addLayout(row2);
  all->addWidget(MSHFlexGrid1, 1);
  all->addWidget(Picture2, 1);
  // Takes the grid's room while neither the grid nor the preview shows (a
  // tabulation at work), so the settings keep their sizes and places.
  all->addStretch(0);
  resize(screen::twipsToPixelsX(11900), screen::twipsToPixelsY(8000));

  // Opening.
  フォーム位置復元(this, 11900, 0);
  // Set before the lists are filled, because COMBOBOXへデータセット works out the opening dates from it.
  当初処理年月_ = 現在処理年月;
  Option横方向->setChecked(true);
  // Books that cannot be read now: the window says so and closes.
  開けた_ = 障害表示(this, [this] {
    COMBOBOXへデータセット();
    処理年月リスト作成(最新処理年月確認(), Combo集計期間開始月度);
    処理年月リスト作成(最新処理年月確認(), Combo集計期間終了月度);
    処理年度リスト作成(Combo集計期間開始年度);
    処理年度リスト作成(Combo集計期間終了年度);
    Combo集計期間開始年度->setCurrentIndex(Combo集計期間開始年度->count() - 1);
    Combo集計期間終了年度->setCurrentIndex(Combo集計期間終了年度->count() - 1);
    const QString 当月 = FUN年月和暦表示(当初処理年月_);
    // These lists are not editable, so a text that matches no entry leaves the selection as it
    // was.
    Combo集計期間開始月度->setCurrentText(当月);
    Combo集計期間終了月度->setCurrentText(当月);
  });
  if (!開けた_) 開けずに閉じる(this);
  期間枠表示();
  不要ボタンの停止();

  // Events.
  auto 失効 = [this] { 不要ボタンの停止(); };
  auto 集計へ = [this] {
    if (準備済み_) Com集計->setFocus();
  };
  // activated is sent for the user's choices alone. 主力確認 can therefore put the former item back
  // with setCurrentText without being called again.
  connect(Combo集計項目, &QComboBox::activated, this, 失効);
  connect(Combo軸A項目, &QComboBox::activated, this, [this] { 障害表示(this, [&] { 主力確認(); }); });
  Combo軸A項目->installEventFilter(this);
  connect(Combo軸B項目, &QComboBox::activated, this, [this, 失効, 集計へ] {
    期間枠表示();
    失効();
    集計へ();
  });
  connect(Option横方向, &QRadioButton::clicked, this, [this, 失効, 集計へ] {
    Label縦横A->setText(QStringLiteral("縦軸"));
    Label縦横B->setText(QStringLiteral("横軸"));
    失効();
    集計へ();
  });
  connect(Option縦方向, &QRadioButton::clicked, this, [this, 失効, 集計へ] {
    // The item list now fills the columns, the time list the rows.
    Label縦横A->setText(QStringLiteral("横軸"));
    Label縦横B->setText(QStringLiteral("縦軸"));
    失効();
    集計へ();
  });
  for (QLineEdit* t : {Txt開始年月日, Txt終了年月日}) {
    t->installEventFilter(this);
    connect(t, &QLineEdit::textChanged, this, 失効);
  }
  // The pressed button takes no focus, so the side noted by eventFilter at the last FocusIn still
  // tells which date box to fill.
  connect(Com日付入力, &QPushButton::pressed, this,
          [this] { 日付入力(日付側_ == u"終了側" ? Txt終了年月日 : Txt開始年月日); });
  for (QComboBox* c : {Combo集計期間開始月度, Combo集計期間終了月度, Combo集計期間開始年度, Combo集計期間終了年度})
    connect(c, &QComboBox::activated, this, [失効, 集計へ] {
      失効();
      集計へ();
    });
  connect(Com集計, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 集計(); }); });
  connect(Comエクスポート, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { エクスポート(); }); });
  // Only raises the flag; エクスポート lowers it again before each run.
  connect(Comエクスポート中止, &QPushButton::clicked, this, [] { エクスポート中止FLAG = 1; });
  connect(Com閉じる, &QPushButton::clicked, this, &QDialog::close);
  connect(Com並替操作, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 並替操作(); }); });
  connect(Option昇順, &QRadioButton::pressed, this, [this] { 障害表示(this, [&] { 並べ替え(true); }); });
  connect(Option降順, &QRadioButton::pressed, this, [this] { 障害表示(this, [&] { 並べ替え(false); }); });
  connect(Com印刷, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 印刷全頁(); }); });
  connect(Com表示頁印刷, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 表示頁印刷(); }); });
  connect(Comプレビュー, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { プレビュー切替(); }); });
  connect(Com次頁, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 次頁(); }); });
  connect(Com前頁, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 前頁(); }); });
}

// Defined here, where プレビュー面 is a complete type that unique_ptr can delete.
CrossTabScreen::~CrossTabScreen() = default;

void CrossTabScreen::COMBOBOXへデータセット() {
  Combo集計項目->clear();
  Combo集計項目->addItems({販売金額, 数量});
  Combo集計項目->setCurrentIndex(0);
  Combo軸A項目->clear();
  Combo軸A項目->addItems(項目一覧(FUN設定値読込み(QStringLiteral("部門区分利用")) == u"1"));
  Combo軸A項目->setCurrentIndex(0);
  Combo軸B項目->clear();
  Combo軸B項目->addItems(時間軸一覧());
  Combo軸B項目->setCurrentText(QStringLiteral("月度"));
  const QString 終了 = FUN月度最終日付(当初処理年月_);
  const QDate e = QDate::fromString(終了, QStringLiteral("yyyy/MM/dd"));
  // The start is the end date less one month plus one day: 2024/04/20 gives 2024/03/21. If the end
  // cannot be read as a date, both boxes get the same text.
  const QString 開始 = e.isValid() ? e.addMonths(-1).addDays(1).toString(QStringLiteral("yyyy/MM/dd")) : 終了;
  Txt終了年月日->setText(FUN日付変換(終了, QStringLiteral("g ee mm dd"), 日付エラー文));
  Txt開始年月日->setText(FUN日付変換(開始, QStringLiteral("g ee mm dd"), 日付エラー文));
}

// Answers 0 when at least one main product is registered and 1 when there is none. LIMIT 1 is
// enough, as only the presence of a row counts.
int CrossTabScreen::FUN主力品種登録確認() {
  return db::scalar(共通接続, QStringLiteral("SELECT 1 FROM 販売主力商品リスト LIMIT 1")).isValid() ? 0 : 1;
}

// The two items built on the main product list are refused while that list is empty, and the combo
// goes back to 前項目_. That field is noted when the combo gets the focus and again after each
// accepted choice, so it holds the last usable item.
void CrossTabScreen::主力確認() {
  const QString t = Combo軸A項目->currentText();
  if ((t == u"主力品種" || t == u"主力商品") && FUN主力品種登録確認() == 1) {
    msgbox::MsgBox(QStringLiteral("売上集計用主力商品を 登録していないと 使えません\r\r"
                                  "先に 売上集計用主力商品設定フォームにて 主力商品の 設定を して下さい"),
                   msgbox::vbOKOnly);
    Combo軸A項目->setCurrentText(前項目_);
    return;
  }
  前項目_ = t;
  不要ボタンの停止();
  if (準備済み_) Com集計->setFocus();
}

// 月度 and 曜日 share the month lists, 日間 and 時間 the date boxes. The visibility set here is also what
// FUN集計期間の点検 and 期間文字 go by, so a new axis needs a place here and in 集計期間用の日付設定.
void CrossTabScreen::期間枠表示() {
  const QString 軸 = Combo軸B項目->currentText();
  Frm集計期間年度->setVisible(軸 == u"年度");
  Frm集計期間月度->setVisible(軸 == u"月度" || 軸 == u"曜日");
  Frm集計期間年月日->setVisible(軸 == u"日間" || 軸 == u"時間");
}

// Answers 1 for a bad period and 0 for a good one, checking the frame in use. isHidden is asked
// rather than isVisible because it tells the frame's own state even while the whole dialog is not
// on the screen.
int CrossTabScreen::FUN集計期間の点検() {
  if (!Frm集計期間年度->isHidden()) {
    const double s = 年数(FUN日付変換(Combo集計期間開始年度->currentText() + "/01/01", "yyyy", 日付エラー文));
    const double e = 年数(FUN日付変換(Combo集計期間終了年度->currentText() + "/01/01", "yyyy", 日付エラー文));
    return e < s ? 1 : 0;
  }
  if (!Frm集計期間月度->isHidden()) {
    const double s = 年数(FUN日付変換(Combo集計期間開始月度->currentText(), "yyyymm", 日付エラー文));
    const double e = 年数(FUN日付変換(Combo集計期間終了月度->currentText(), "yyyymm", 日付エラー文));
    return e < s ? 1 : 0;
  }
  if (!Frm集計期間年月日->isHidden()) {
    const QString s = FUN日付変換(Txt開始年月日->text(), "yyyymmdd", 日付エラー文);
    const QString e = FUN日付変換(Txt終了年月日->text(), "yyyymmdd", 日付エラー文);
    // An unreadable start counts as very late and an unreadable end as 0, so either one fails the
    // test below. A start of 20240501 with an end of 20240430 fails too, as does a date before
    // 1989/01/01.
    const double sv = s == u"ER" ? 99999999 : 年数(s);
    const double ev = e == u"ER" ? 0 : 年数(e);
    return sv < 19890101 || ev < 19890101 || ev < sv ? 1 : 0;
  }
  return 0;
}

// The form of the period depends on the axis: full dates for 時間 and 日間, "yyyy" for 年度, and
// "yyyymm" for the rest. 集計 checks the period first; 準備 comes here with the opening values.
void CrossTabScreen::集計期間用の日付設定(const QString& 軸, QString& 開始, QString& 終了) {
  if (軸 == u"時間" || 軸 == u"日間") {
    開始 = FUN日付変換(Txt開始年月日->text(), "yyyy/mm/dd", 日付エラー文);
    終了 = FUN日付変換(Txt終了年月日->text(), "yyyy/mm/dd", 日付エラー文);
  } else if (軸 == u"年度") {
    開始 = FUN日付変換(Combo集計期間開始年度->currentText() + "/01/01", "yyyy", 日付エラー文);
    終了 = FUN日付変換(Combo集計期間終了年度->currentText() + "/01/01", "yyyy", 日付エラー文);
  } else {
    開始 = FUN日付変換(Combo集計期間開始月度->currentText(), "yyyymm", 日付エラー文);
    終了 = FUN日付変換(Combo集計期間終了月度->currentText(), "yyyymm", 日付エラー文);
  }
}

void CrossTabScreen::不要ボタンの停止() {
  for (QPushButton* b : {Com印刷, Comプレビュー, Comエクスポート, Com並替操作}) b->setEnabled(false);
}

// Called by 集計 before the query runs; the paths that end without a result shut the buttons off
// again.
void CrossTabScreen::不要ボタンの停止解除() {
  for (QPushButton* b : {Com印刷, Comプレビュー, Comエクスポート, Com並替操作}) b->setEnabled(true);
}

// Centred anew at each call because the window may have been resized, and raised so that the grid
// does not cover it.
void CrossTabScreen::待ち表示(bool 表示) {
  PictureMSG->move((width() - PictureMSG->width()) / 2, (height() - PictureMSG->height()) / 2);
  PictureMSG->setVisible(表示);
  if (表示) PictureMSG->raise();
}

void CrossTabScreen::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A count of 0 or more means a wait is already running, so a second show event does not start
  // another. Tables already built are not built again.
  if (!開けた_ || 準備済み_ || 露出待ち_ >= 0) return;
  // The window is mapped after this returns: the work tables are built once
  // it is on the display, so the wait notice is seen for the seconds a
  // large book takes (up to half a second's wait for a slow display).
  露出待ち_ = 50;
  QTimer::singleShot(0, this, [this] { 露出後準備(); });
}

// Looks every 10 ms whether the window is exposed, at most 50 times, and then goes ahead
// regardless. If the window was closed meanwhile the count returns to -1, so a later showing can
// start over.
void CrossTabScreen::露出後準備() {
  if (!開けた_ || 準備済み_ || !isVisible()) {
    露出待ち_ = -1;
    return;
  }
  if (露出待ち_ > 0 && !(windowHandle() && windowHandle()->isExposed())) {
    --露出待ち_;
    QTimer::singleShot(10, this, [this] { 露出後準備(); });
    return;
  }
  露出待ち_ = -1;
  準備();
}

void CrossTabScreen::準備() {
  待ち表示(true);
  // Painted at once, because building the tables keeps the event loop from painting the notice
  // later.
  repaint();
  事象::描画処理();
  // The base query not made: nothing can be summed, the window says so and
  // closes. The tables hold the journals of the period shown; a tabulation
  // of another period builds them again for its own.
  const bool 出来た = 障害表示(this, [this] { 作業表作成(画面の条件()); });
  待ち表示(false);
  if (!出来た) {
    // Keeps showEvent from trying the build again.
    開けた_ = false;
    開けずに閉じる(this);
    return;
  }
  // From here on 集計 does its work and the handlers may move the focus to its button.
  準備済み_ = true;
  beep::鳴らす();
}

void CrossTabScreen::closeEvent(QCloseEvent* e) {
  フォーム位置保存(this);
  // The next showing builds the work tables again, and until then 集計 is refused.
  準備済み_ = false;
  QDialog::closeEvent(e);
}

// Focus events are only noted and passed on. F9 and Enter are used up by returning true, so that
// Enter walks from the start date to the end date to Com集計 and does not click a default button of
// the dialog.
bool CrossTabScreen::eventFilter(QObject* o, QEvent* e) {
  if (o == Combo軸A項目 && e->type() == QEvent::FocusIn) 前項目_ = Combo軸A項目->currentText();
  if (o == Txt開始年月日 || o == Txt終了年月日) {
    auto* t = static_cast<QLineEdit*>(o);
    if (e->type() == QEvent::FocusIn) {
      日付側_ = t == Txt開始年月日 ? QStringLiteral("開始側") : QStringLiteral("終了側");
      Com日付入力->show();
    } else if (e->type() == QEvent::FocusOut) {
      Com日付入力->hide();
    } else if (e->type() == QEvent::KeyPress) {
      const int k = static_cast<QKeyEvent*>(e)->key();
      if (k == Qt::Key_F9) {
        日付入力(t);
        return true;
      }
      if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        if (t == Txt開始年月日)
          Txt終了年月日->setFocus();
        else
          Com集計->setFocus();
        return true;
      }
    }
  }
  return QDialog::eventFilter(o, e);
}

// Opens the date dialog just below the box, with the screen position turned into twips. A cancel
// comes back as the text "キャンセル" and must not reach the box. Setting a new date fires textChanged,
// which shuts off the buttons for the old result.
void CrossTabScreen::日付入力(QLineEdit* 箱) {
  const QPoint p = 箱->mapToGlobal(QPoint(0, 箱->height()));
  const QString r = DateEntryDialog::fun入力(QStringLiteral("日"), 箱->text(), screen::pixelsToTwipsX(p.x()),
                                             screen::pixelsToTwipsY(p.y()), 1);
  if (r == u"キャンセル") {
    箱->setFocus();
    return;
  }
  箱->setText(r);
  Com日付入力->hide();
  Com集計->setFocus();
}

// Locks the settings while sorting or previewing. The formatting, its removal and the page heading
// read these controls again, so they must still say what the grid was summed with.
void CrossTabScreen::設定可否(bool 可) {
  for (QWidget* w : std::initializer_list<QWidget*>{
           Combo集計項目, Combo軸A項目, Combo軸B項目, Option横方向, Option縦方向, Com集計, Txt開始年月日,
           Txt終了年月日, Combo集計期間開始月度, Combo集計期間終了月度, Combo集計期間開始年度, Combo集計期間終了年度})
    w->setEnabled(可);
}

void CrossTabScreen::集計() {
  // Nothing to sum before the work tables are built (the moment between
  // showing the window and building them).
  if (整形中_ || !準備済み_) return;
  if (FUN集計期間の点検() == 1) {
    msgbox::MsgBox(期間誤り, msgbox::vbOKOnly);
    return;
  }
  const QString 項目 = Combo軸A項目->currentText();
  // Items that 販売額集計 marks as summed by amount cannot be counted in quantities.
  if (Combo集計項目->currentText() == 数量 && 販売額集計(項目)) {
    msgbox::MsgBox(QStringLiteral("縦軸 又は 横軸が ") + 項目 + QStringLiteral("の 場合は 数量の 集計は出来ません"),
                   msgbox::vbOKOnly);
    return;
  }
  待ち表示(true);
  Picture1->clear();
  MSHFlexGrid1->hide();
  // The last result left 5 to 7 frozen columns; they are let go before the grid shrinks to two
  // columns.
  MSHFlexGrid1->setFixedCols(1);
  MSHFlexGrid1->setRows(2);
  MSHFlexGrid1->setCols(2);
  MSHFlexGrid1->setTextMatrix(0, 1, QString());
  MSHFlexGrid1->setTextMatrix(1, 1, QString());
  事象::描画処理();
  作業表_ = 項目の作業表(項目);
  // Released before the query on purpose: 結果表示 locks the buttons again when there are no rows, and
  // the handler below does so on an error. Releasing them afterwards would undo that.
  不要ボタンの停止解除();

  const 集計条件 c = 画面の条件();
  try {
    // The work tables hold the journals of one period, so they are built again only when the range
    // asked for differs from the one they were made for.
    if (作業表の範囲(c) != 作業表の範囲_) 作業表作成(c);
    結果表示(集計実行(c));
  } catch (const db::DbError&) {
    不要ボタンの停止();
    障害通知(画面障害文(std::current_exception(), this), QStringLiteral("集計が出来ませんでした"));
  }
  MSHFlexGrid1->show();
  待ち表示(false);
}

// Gathers the settings for both the opening build and each tabulation, so the two ranges compared
// in 集計 are derived in the same way.
集計条件 CrossTabScreen::画面の条件() {
  集計条件 c;
  c.集計項目 = Combo集計項目->currentText();
  c.項目 = Combo軸A項目->currentText();
  c.時間軸 = Combo軸B項目->currentText();
  c.縦方向 = Option縦方向->isChecked();
  c.分類見出し = 分類1見出し;
  集計期間用の日付設定(c.時間軸, c.開始, c.終了);
  return c;
}

void CrossTabScreen::作業表作成(const 集計条件& c) {
  // Cleared first and set after success. A build that fails part-way leaves no range behind, and
  // the next 集計 does not mistake half-made tables for its own.
  作業表の範囲_.clear();
  商品統計用基本クエリー作成(c);
  作業表の範囲_ = 作業表の範囲(c);
}

// Puts the result one column to the right, as column 0 is for row numbers, and one row down, below
// the headings. A result of 6 headings and 40 rows gives a grid of 7 columns and 41 rows. At least
// one row is kept under the headings even when the result is empty.
void CrossTabScreen::結果表示(const 集計結果& r) {
  FlexGrid* g = MSHFlexGrid1;
  const bool redraw = g->Redraw();
  g->setRedraw(false);
  g->setCols(1 + int(r.見出し.size()));
  g->setRows(1 + std::max<int>(1, int(r.行.size())));
  for (int c = 0; c < r.見出し.size(); ++c) g->setTextMatrix(0, c + 1, r.見出し[c]);
  for (int i = 0; i < r.行.size(); ++i)
    for (int c = 0; c < r.行[i].size(); ++c) g->setTextMatrix(i + 1, c + 1, r.行[i][c]);
  g->setRedraw(redraw);
  if (r.行.isEmpty()) {
    // Locked, and the grid back in its place, before the box: behind it the
    // window stands as it will after it.
    不要ボタンの停止();
    g->show();
    待ち表示(false);
    msgbox::MsgBox(QStringLiteral("指定 集計期間には 集計するデータが有りません"), msgbox::vbOKOnly);
    return;
  }
  const int 列数 = g->Cols() - 1;
  // Counted before 桁区切りフォーマット adds the totals row, so the figure shown is the number of data rows:
  // 40 for a grid of 41.
  const int 行数 = g->Rows() - 1;
  g->setTextMatrix(0, 0, QStringLiteral("No"));
  桁区切りフォーマット();
  g->setColWidth(0, 800);
  Lbl列->setText(QString::number(列数));
  Lbl行->setText(QString::number(行数));
}

// Adds the totals row, numbers the rows, puts commas in the figures and freezes the leading
// columns. It expects plain cells without a totals row; run twice in a row, it would add the old
// totals into the new ones.
void CrossTabScreen::桁区切りフォーマット() {
  FlexGrid* g = MSHFlexGrid1;
  整形中_ = true;
  const int R = g->Rows();
  // R is the old row count and so the index of the new totals row: with 41 rows, data stands in 1
  // to 40 and the totals go to row 41.
  g->setRows(R + 1);
  const int L = g->Cols() - 1;
  for (int i = 1; i <= R; ++i) {
    // Written afresh each time, so after a sort the numbers run from 1 in the new order.
    g->setTextMatrix(i, 0, QString::number(i) + u' ');
    g->setCellBackground(i, 0, 薄緑);
  }
  // 0 stands for "no such column"; it cannot be mistaken for a real one, because column 0 is
  // headed No.
  int 販売列 = 0, 差益列 = 0, 率列 = 0;
  for (int c = 0; c <= L; ++c) {
    g->setCellBackground(0, c, 薄緑);
    const QString h = g->TextMatrix(0, c);
    if (h == u"販売額") 販売列 = c;
    if (h == u"差益") 差益列 = c;
    if (h == u"差益率") 率列 = c;
  }
  // The margin rate is left blank on a row whose sales are zero.
  auto 率文字 = [&](int r) {
    // An empty formatted sales cell stands for 0.
    const QString s = 販売列 ? g->TextMatrix(r, 販売列) : QString();
    return 先頭数値(s) == 0 ? QString() : vb::Format(g->TextMatrix(r, 率列), QStringLiteral("#,##0.0"));
  };
  const bool 縦 = Option縦方向->isChecked();
  const QString 項目 = Combo軸A項目->currentText();
  if (縦) {
    for (int c = 2; c <= L; ++c) {
      double 合計 = 0;
      for (int r = 1; r < R; ++r) {
        if (c == 率列) {
          g->setTextMatrix(r, c, 率文字(r));
        } else {
          // Added up before the cell is rewritten with commas. The "#,###" form shows zero as an
          // empty cell: 1200, 0 and 300 become "1,200", "" and "300", with a total of "1,500".
          合計 += 先頭数値(g->TextMatrix(r, c));
          g->setTextMatrix(r, c, vb::Format(g->TextMatrix(r, c), QStringLiteral("#,###")));
        }
      }
      // In the rate column nothing was added, so this is blank until the total rate is written
      // below.
      g->setTextMatrix(R, c, vb::Format(合計, QStringLiteral("#,###")));
    }
  } else {
    // The first column of figures. The two variety items have one name column before it, the
    // others two.
    const int f = 項目 == u"全品種" || 項目 == u"主力品種" ? 2 : 3;
    const long long 件数 = static_cast<long long>(L) * R;
    long long 済 = 0;
    Lblカウンター->setText(QString::number(件数 / 1000));
    Lblカウンター->show();
    for (int c = f; c <= L; ++c) {
      double 合計 = 0;
      for (int r = 1; r < R; ++r) {
        if (c == 率列) {
          g->setTextMatrix(r, c, 率文字(r));
        } else {
          const double v = 先頭数値(g->TextMatrix(r, c));
          合計 += v;
          g->setTextMatrix(r, c, FUN書式文字(v));
        }
        ++済;
        // Shows the thousands of cells still to do and lets the window paint at each full
        // thousand. 13 columns by 501 rows make 6513, shown as 6; after 1513 cells the label turns
        // to 5.
        if ((件数 - 済) % 1000 == 0) {
          Lblカウンター->setText(QString::number((件数 - 済) / 1000));
          事象::描画処理();
        }
      }
      g->setTextMatrix(R, c, FUN書式文字(合計));
    }
    Lblカウンター->hide();
  }
  // Totals row.
  g->setTextMatrix(R, 1, QStringLiteral("合計"));
  // Reads a finished total back from its formatted text. A missing column and a blank total both
  // give 0.
  auto 合計値 = [&](int c) {
    double v = 0;
    if (c) vb::IsNumeric(g->TextMatrix(R, c), &v);
    return v;
  };
  // Worked out from the total sales and total margin, because the rates of single rows cannot be
  // added up.
  if (率列) g->setTextMatrix(R, 率列, 合計差益率(合計値(販売列), 合計値(差益列)));
  for (int c = 1; c <= L; ++c) g->setCellBackground(R, c, 薄黄);
  // Figures stand right as a shop reads them, frozen or not; the names and
  // keys before them left.
  const int 数字列 = 縦 || 項目 == u"全品種" || 項目 == u"主力品種" ? 2 : 3;
  for (int c = 1; c <= L; ++c) {
    const Qt::Alignment a = (c < 数字列 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
    g->setColAlignment(c, a);
    // Columns to be frozen have an alignment of their own, so both are set.
    g->setColAlignmentFixed(c, a);
  }
  // These counts include the number column 0. 印刷元 and the cell reset in 印刷全頁 read the frozen count
  // back from the grid.
  g->setFixedCols(縦 ? 5 : (項目 == u"主力商品" || 項目 == u"全商品") ? 7 : 6);
  // Freezing gives column 0 the fixed look; it keeps its green.
  for (int i = 0; i <= R; ++i) g->setCellBackground(i, 0, 薄緑);
  整形中_ = false;
}

// Undoes 桁区切りフォーマット for sorting: the totals row goes first, so it cannot be sorted in among the
// data, and then the figures lose their commas. The grid then has the row count it had before the
// formatting.
void CrossTabScreen::桁区切りフォーマット解除() {
  FlexGrid* g = MSHFlexGrid1;
  整形中_ = true;
  g->setRows(g->Rows() - 1);
  const int L = g->Cols() - 1;
  const int 末行 = g->Rows() - 1;
  const long long 件数 = static_cast<long long>(L) * (末行 + 1);
  long long 済 = 0;
  Lblカウンター->setText(QString::number(件数 / 1000));
  Lblカウンター->show();
  // Names stand before the first formatted column and keep their text,
  // even where they read as numbers ("0123").
  const QString 項目 = Combo軸A項目->currentText();
  const int f = Option縦方向->isChecked() || 項目 == u"全品種" || 項目 == u"主力品種" ? 2 : 3;
  for (int c = 2; c <= L; ++c)
    for (int r = 1; r <= 末行; ++r) {
      if (c >= f) {
        double v = 0;
        // "1,234,567" becomes "1234567"; 15 digits keep amounts of that length out of exponent
        // form. Blank cells are not numeric and stay blank. Rates keep the one decimal they were
        // shown with, as the finer value is no longer in the grid.
        if (vb::IsNumeric(g->TextMatrix(r, c), &v)) g->setTextMatrix(r, c, QString::number(v, 'g', 15));
      }
      ++済;
      if ((件数 - 済) % 1000 == 0) {
        Lblカウンター->setText(QString::number((件数 - 済) / 1000));
        事象::描画処理();
      }
    }
  // Nothing stays frozen during sorting, so the leading columns are ordinary ones too.
  g->setFixedCols(0);
  for (int r = 0; r <= 末行; ++r) g->setCellBackground(r, 0, 薄緑);
  Lblカウンター->hide();
  整形中_ = false;
}

// One button starts and ends sorting, and its caption is the state. Starting strips the formatting
// and locks the settings, printing, preview and export; ending releases them and formats the rows
// in their new order.
void CrossTabScreen::並替操作() {
  if (整形中_) return;
  MSHFlexGrid1->hide();
  待ち表示(true);
  事象::描画処理();
  if (Com並替操作->text() == u"並替操作開始") {
    Com並替操作->setText(QStringLiteral("並替操作終了"));
    Option昇順->setEnabled(true);
    Option降順->setEnabled(true);
    設定可否(false);
    Com印刷->setEnabled(false);
    Comプレビュー->setEnabled(false);
    Comエクスポート->setEnabled(false);
    桁区切りフォーマット解除();
  } else {
    Com並替操作->setText(QStringLiteral("並替操作開始"));
    Option昇順->setEnabled(false);
    Option降順->setEnabled(false);
    設定可否(true);
    Com印刷->setEnabled(true);
    Comプレビュー->setEnabled(true);
    Comエクスポート->setEnabled(true);
    Com並替操作->setEnabled(false);  // until the formatting is done
    桁区切りフォーマット();
    Com並替操作->setEnabled(true);
  }
  待ち表示(false);
  MSHFlexGrid1->show();
}

// Sorts by the grid's current selection. It runs on the press, before Qt marks the radio button,
// so the button is checked by hand.
void CrossTabScreen::並べ替え(bool 昇順) {
  MSHFlexGrid1->show();
  (昇順 ? Option昇順 : Option降順)->setChecked(true);
  MSHFlexGrid1->SortSelection(昇順 ? FlexGrid::GenericAscending : FlexGrid::GenericDescending);
  MSHFlexGrid1->setFocus();
}

// --- printing -------------------------------------------------------------

印刷表 CrossTabScreen::印刷元() const {
  // The table holds functions, not copies: widths and texts are read from the grid at the moment
  // of drawing. It must be used while the grid still holds the same result.
  FlexGrid* g = MSHFlexGrid1;
  印刷表 t;
  t.行数 = g->Rows();
  t.列数 = g->Cols();
  t.列幅 = [g](int c) { return g->ColWidth(c); };
  // Reading a cell moves the grid's current cell there.
  t.文字 = [g](int r, int c) {
    if (r >= 1 && c >= g->FixedCols()) g->setCurrent(r, c);
    return g->TextMatrix(r, c);
  };
  return t;
}

QString CrossTabScreen::期間文字() const {
  // Asks the frames in the same way as FUN集計期間の点検, so the heading names the period that was
  // checked. With years 2023 and 2024 chosen it reads "2023年度 ～ 2024年度".
  if (!Frm集計期間年度->isHidden())
    return Combo集計期間開始年度->currentText() + "年度 ～ " + Combo集計期間終了年度->currentText() + "年度";
  if (!Frm集計期間月度->isHidden())
    return Combo集計期間開始月度->currentText() + "度 ～ " + Combo集計期間終了月度->currentText() + "度";
  if (!Frm集計期間年月日->isHidden()) return Txt開始年月日->text() + " ～ " + Txt終了年月日->text();
  return QStringLiteral(" ～ ");
}

// Draws page 縦, 横 of the division in 割_, which 印刷全頁 or プレビュー切替 must have worked out for the
// present grid. The page labels are updated for paper and preview alike.
void CrossTabScreen::一頁分印刷(bool 印刷, int 縦, int 横) {
  printing::キャンバス& prn = printing::Printer();
  prn.Orientation = printing::横向き;
  printing::キャンバス& 先 = 印刷 ? prn : 面_->面;
  if (印刷) {
    先.FontName = QStringLiteral("ＭＳ 明朝");
    先.FontSize = 10;
  } else {
    // The preview has a single page that is cleared and drawn over, which is why page 1 is fetched
    // below whatever page of the table is shown.
    先.Cls();
    先.FontName = QStringLiteral("ＭＳ ゴシック");
    先.FontSize = 9;
  }
  Lbl縦頁->setText(QString::number(縦));
  Lbl横頁->setText(QString::number(横));
  一頁分描画(先, 印刷元(), 割_, 縦, 横, 期間文字(), 分類1見出し);
  if (印刷) {
    // Ends the document after each page, so pages already finished are not held back by a later
    // error.
    先.EndDoc();
  } else {
    const QImage img = 面_->先->ページ(1);
    Picture1->setPixmap(QPixmap::fromImage(img));
    // The label takes the picture's logical size, so the scroll area gets its scroll bars from the
    // real page.
    Picture1->resize(img.deviceIndependentSize().toSize());
  }
}

QImage CrossTabScreen::プレビュー画像() const { return 面_->先->ページ(1); }

void CrossTabScreen::印刷全頁() {
  if (整形中_) return;
  // Worked out anew for the present grid, not taken from an earlier preview.
  割_ = 縦横の頁数算出(印刷元());
  // Drawing moves the grid's current cell about, so it is set to the first cell that is not frozen
  // before the run and again after it.
  MSHFlexGrid1->setCurrent(1, std::max(1, MSHFlexGrid1->FixedCols()));
  const int v = 割_.縦頁数(), h = 割_.横頁数();
  const QString q = QStringLiteral("印刷しますか\r\r頁数は  縦 [ %1 ]　×　横 [ %2 ]  =  合計 [ %3 ] 頁になります")
                        .arg(v)
                        .arg(h)
                        .arg(v * h);
  if (msgbox::MsgBox(q, msgbox::vbYesNo) != msgbox::vbYes) return;
  // A page a job: a run stopped part-way says how many pages went out.
  printing::印刷一括 一括;
  try {
    // Pages go across first, then down: 2 down by 3 across print as 1-1, 1-2, 1-3, 2-1, 2-2, 2-3,
    // six in all.
    for (int i = 1; i <= v; ++i)
      for (int j = 1; j <= h; ++j) 一頁分印刷(true, i, j);
  } catch (const printing::印刷エラー& e) {
    // Drops the page being made when the error came; the loop is left, so no further pages follow.
    printing::Printer().KillDoc();
    msgbox::MsgBox(QStringLiteral("印刷が出来ませんでした\r\r") + e.案内(), msgbox::vbOKOnly + msgbox::vbExclamation, {},
                   e.text());
  }
  MSHFlexGrid1->setCurrent(1, std::max(1, MSHFlexGrid1->FixedCols()));
  一括.終了();
}

void CrossTabScreen::表示頁印刷() {
  if (msgbox::MsgBox(QStringLiteral("表示されている頁の印刷をします"), msgbox::vbYesNo) != msgbox::vbYes) return;
  try {
    // Uses the page position and division left by the preview. The button sits in Frame頁変更, which
    // is shown only while a preview of more than one page is open.
    一頁分印刷(true, 縦頁_, 横頁_);
  } catch (const printing::印刷エラー& e) {
    printing::Printer().KillDoc();
    msgbox::MsgBox(QStringLiteral("印刷が出来ませんでした\r\r") + e.案内(), msgbox::vbOKOnly + msgbox::vbExclamation, {},
                   e.text());
  }
}

void CrossTabScreen::プレビュー切替() {
  if (整形中_) return;
  if (!プレビュー中_) {
    MSHFlexGrid1->hide();
    Picture2->show();
    割_ = 縦横の頁数算出(印刷元());
    // A table that fits on one page needs no paging buttons, so their frame stays hidden.
    if (!(割_.縦頁数() == 1 && 割_.横頁数() == 1)) {
      Frame頁変更->show();
      Lbl縦頁MAX->setText("/" + QString::number(割_.縦頁数()));
      Lbl横頁MAX->setText("/" + QString::number(割_.横頁数()));
    }
    設定可否(false);
    Comエクスポート->setEnabled(false);
    Com並替操作->setEnabled(false);
    Comプレビュー->setText(QStringLiteral("プレビュー解除"));
    プレビュー中_ = true;
    // One step before the first page, so that the call of 次頁 moves to page 1-1 and draws it.
    横頁_ = 0;
    縦頁_ = 1;
    次頁();
    Com次頁->setEnabled(true);
    // Must come after 次頁, which enables this button each time.
    Com前頁->setEnabled(false);
  } else {
    Picture2->hide();
    Frame頁変更->hide();
    MSHFlexGrid1->show();
    設定可否(true);
    Comエクスポート->setEnabled(true);
    Com並替操作->setEnabled(true);
    Comプレビュー->setText(QStringLiteral("印刷プレビュー"));
    プレビュー中_ = false;
  }
}

// Steps across and then down: with 2 by 2 pages the order is 1-1, 1-2, 2-1, 2-2. A step past the
// last page puts the position back on it, disables the button and beeps; the page on display is
// not drawn again.
void CrossTabScreen::次頁() {
  Com前頁->setEnabled(true);
  if (++横頁_ > 割_.横頁数()) {
    横頁_ = 1;
    ++縦頁_;
  }
  if (縦頁_ > 割_.縦頁数()) {
    縦頁_ = 割_.縦頁数();
    横頁_ = 割_.横頁数();
    Com次頁->setEnabled(false);
    beep::鳴らす();
    return;
  }
  一頁分印刷(false, 縦頁_, 横頁_);
}

// The mirror of 次頁: from 2-1 it goes to the last page across of row 1. A step before 1-1 restores
// 1-1, disables the button and beeps.
void CrossTabScreen::前頁() {
  Com次頁->setEnabled(true);
  if (--横頁_ < 1) {
    横頁_ = 割_.横頁数();
    --縦頁_;
  }
  if (縦頁_ < 1) {
    縦頁_ = 1;
    横頁_ = 1;
    Com前頁->setEnabled(false);
    beep::鳴らす();
    return;
  }
  一頁分印刷(false, 縦頁_, 横頁_);
}

// --- export ---------------------------------------------------------------

void CrossTabScreen::エクスポート() {
  if (整形中_) return;
  // The two count labels are empty until 結果表示 has filled the grid with rows, so they tell whether
  // there was ever a result.
  if (Lbl行->text().trimmed().isEmpty() || Lbl列->text().trimmed().isEmpty()) {
    msgbox::MsgBox(QStringLiteral("まだ 集計されたデータが 有りません"), msgbox::vbOKOnly);
    return;
  }
  const QString 先 = FUN保存先フォルダー選択();
  if (先 == u"キャンセル") return;
  if (msgbox::MsgBox(QStringLiteral("分析一覧表データを Excel へ エクスポートします。\r\r保存先フォルダー [  ") + 先 +
                         QStringLiteral("  ]"),
                     msgbox::vbYesNo) != msgbox::vbYes)
    return;
  ProgressBar1->setFixedWidth(std::min(PictureMSG->width(), MSHFlexGrid1->width()));
  待ち表示(true);
  ProgressBar1->move(PictureMSG->x(), PictureMSG->y() - ProgressBar1->height());
  ProgressBar1->show();
  ProgressBar1->raise();
  Lblカウンター->show();
  Comエクスポート中止->show();
  // Lowered before the writer starts, or a stop pressed in an earlier run would still stand.
  エクスポート中止FLAG = 0;
  Picture2->hide();
  {
    // Lives for this block alone, so it is gone before the stop button is hidden below.
    中止待ち 待ち(Comエクスポート中止);
    EXCEL_販売分析_書込み(this, 先);
  }
  ProgressBar1->hide();
  待ち表示(false);
  Lblカウンター->hide();
  Comエクスポート中止->hide();
}

// Its "閉じる" is no Esc button: Esc leaves the tabulation open.
void CrossTabScreen::keyPressEvent(QKeyEvent* e) {
  // QDialog would close the window on a plain Esc. With a modifier held, the key goes on to the
  // dialog as usual.
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}
