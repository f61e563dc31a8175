/*
 * Shows three stock reports in one grid of eight label columns and sixty rows: the stock summary,
 * the slow-moving goods and the receipts and issues. A report button sets the title, lays out the
 * columns, reads the rows for 月_ and hands the finished lines to 記憶_, from which scrolling
 * redraws. The title label doubles as the state that tells clicks, sorting, month changes and
 * printing which report is up, so it is set before the layout. Two small dialogs ask for a number
 * of months or a start day. Clicks on product lines open the product ledger through the screen
 * registry.
 */
#include "stock/ui/stock_books_screen.h"
#include "platform/event_pump.h"
#include "stock/ui/stocktaking_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>

#include "common/byte_width.h"
#include "common/dates.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "common/text_helpers.h"
#include "common/ui/month_list_boxes.h"
#include "common/ui/screen_registry.h"
#include "common/ui/wait_window.h"
#include "common/ui/window_placement_ui.h"
#include "platform/beep.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/entry_select.h"
#include "stock/ui/product_ledger_screen.h"
#include "common/ui/fault_notice.h"
#include "common/ui/input_mode.h"

using namespace stock_books;
using control_array::配置;

namespace {

// In twips. Sixty rows take 60 * 235 = 14100, more than the 7005 of Picture2, so the lower labels
// lie outside it.
constexpr double 行高 = 235;
// The dialogs return this character when they are left without OK, which keeps a cancelled
// question apart from an empty answer.
const QString ESC = QString(QChar(27));

QPushButton* ボタン(QWidget* 親, const char* 名, const QString& 文字, const QString& 説明, QRectF 位置) {
  auto* b = new QPushButton(文字, 親);
  b->setObjectName(QString::fromUtf8(名));
  b->setToolTip(説明);
  control_array::背景設定(b, QColor(255, 192, 128));
  配置(b, 位置);
  return b;
}

// A dialog whose right edge stands at X and top at Y (twips of the display).
void 右上に置く(QDialog* d, double X, double Y) {
  // The size must be settled before the move, because the left edge is worked out from the width:
  // a right edge at pixel 800 and a width of 256 give 544.
  d->adjustSize();
  d->move(screen::twipsToPixelsX(X) - d->width(), screen::twipsToPixelsY(Y));
}

}  // namespace

// ------------------------------------------------------------ months dialog

MonthsDialog::MonthsDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("商品帳簿_入力月数"));
  control_array::背景設定(this, QColor(192, 192, 255));
  setFixedSize(screen::twipsToPixelsX(3840), screen::twipsToPixelsY(1890));
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setAlignment(Qt::AlignCenter);
  control_array::色設定(Label1, QPalette::WindowText, Qt::red);
  配置(Label1, {0, 225, 3795, 255});
  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  QFont f(QStringLiteral("ＭＳ Ｐゴシック"));
  f.setPointSize(12);
  Text1->setFont(f);
  配置(Text1, {1470, 630, 870, 390});
  入力モード設定(Text1, 入力モード::オフ);
  ComOK = ボタン(this, "ComOK", "OK", {}, {1395, 1395, 1065, 345});
  Comキャンセル = ボタン(this, "Comキャンセル", "キャンセル", {}, {2670, 1395, 1050, 345});
  Comキャンセル->setShortcut(Qt::Key_Escape);
  setTabOrder(Text1, Comキャンセル);
  setTabOrder(Comキャンセル, ComOK);
  connect(ComOK, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { ComOK_Click(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { reject(); });
  // Enter in the box takes the same way as the OK button, so the entry is checked in both cases.
  connect(Text1, &QLineEdit::returnPressed, this, [this] { 障害表示(this, [&] { ComOK_Click(); }); });
}

// Returns 0 for a usable entry. The check may rewrite t, and the rewritten form goes back into the
// box, because ComOK_Click reads the box again. A refused entry is reported and cleared, and the 1
// keeps the dialog open.
int16_t MonthsDialog::FUN数字の確認点検(const QString& 文字列) {
  QString t = 文字列;
  const QString 文 = 月数点検文(t);
  if (t != 文字列) Text1->setText(t);
  if (文.isEmpty()) return 0;
  msgbox::MsgBox(文, msgbox::vbOKOnly);
  Text1->clear();
  return 1;
}

void MonthsDialog::ComOK_Click() {
  if (FUN数字の確認点検(Text1->text()) != 0) return;
  結果_ = Text1->text();
  accept();
}

QString MonthsDialog::fun数字キィー入力(double X, double Y, const QString& 題名, const QString& 案内) {
  // Set before the dialog runs, so that each way out other than a successful OK returns ESC. The
  // dialog object is used again, so the old entry is cleared too.
  結果_ = ESC;
  Text1->clear();
  setWindowTitle(題名);
  Label1->setText(案内);
  右上に置く(this, X, Y);
  Text1->setFocus();
  exec();
  return 結果_;
}

// ------------------------------------------------------------ start-day dialog

StartDayDialog::StartDayDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("商品帳簿_入力月日"));
  control_array::背景設定(this, QColor(192, 255, 192));
  setFixedSize(screen::twipsToPixelsX(3525), screen::twipsToPixelsY(2100));
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setAlignment(Qt::AlignCenter);
  control_array::色設定(Label1, QPalette::WindowText, Qt::red);
  配置(Label1, {120, 270, 3270, 255});
  Combo1 = new QComboBox(this);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  Combo1->setEditable(true);
  配置(Combo1, {855, 840, 1920, 300});
  ComOK = ボタン(this, "ComOK", "OK", {}, {660, 1455, 1065, 345});
  Comキャンセル = ボタン(this, "Comキャンセル", "キャンセル", {}, {1995, 1455, 1050, 345});
  Comキャンセル->setShortcut(Qt::Key_Escape);
  // The text is handed over unchecked; Com入出庫記録帳_Click tests it as a date and asks again if it is
  // none.
  connect(ComOK, &QPushButton::clicked, this, [this] {
    結果_ = Combo1->currentText();
    accept();
  });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { reject(); });
  setTabOrder(ComOK, Comキャンセル);
  setTabOrder(Comキャンセル, Combo1);
  // A day typed into the box takes the place of the proposed one.
  entry_select::入ると全選択(Combo1);
  control_array::キー先取り(this, this);
}

// Enter that reaches the dialog presses OK; other keys keep the handling of QDialog.
void StartDayDialog::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    ComOK->click();
    return;
  }
  QDialog::keyPressEvent(e);
}

void StartDayDialog::リストボックス設定() {
  Combo1->clear();
  Combo1->addItems(開始日一覧(月_));
  Combo1->setCurrentIndex(0);
}

QString StartDayDialog::funキィー入力(double X, double Y, const QString& 題名, const QString& 案内,
                                    const QString& 処理年月) {
  // The month has to be stored before リストボックス設定, which builds the list of days from 月_.
  月_ = 処理年月;
  結果_ = ESC;
  setWindowTitle(題名);
  Label1->setText(案内);
  リストボックス設定();
  右上に置く(this, X, Y);
  // Each showing starts on OK, the first of the tab order: Enter takes the
  // proposed whole month.
  ComOK->setFocus();
  exec();
  return 結果_;
}

// ------------------------------------------------------------ the screen

StockBooksScreen::StockBooksScreen(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("商品帳簿"));
  setWindowTitle(QStringLiteral("商品帳簿"));
  setProperty("help", 35);
  control_array::背景設定(this, QColor(192, 255, 192));
  resize(screen::twipsToPixelsX(12180), screen::twipsToPixelsY(8295));

  Lbl題名 = new QLabel(QStringLiteral("商品関係の帳簿"), this);
  Lbl題名->setObjectName(QStringLiteral("Lbl題名"));
  Lbl題名->setAlignment(Qt::AlignCenter);
  QFont 題(QStringLiteral("ＭＳ Ｐゴシック"));
  題.setPointSize(18);
  題.setBold(true);
  Lbl題名->setFont(題);
  control_array::背景設定(Lbl題名, QColor(192, 192, 255));
  control_array::色設定(Lbl題名, QPalette::WindowText, Qt::blue);
  配置(Lbl題名, {90, 30, 3150, 465});
  Lbl表名 = new QLabel(this);
  Lbl表名->setObjectName(QStringLiteral("Lbl表名"));
  Lbl表名->setAlignment(Qt::AlignCenter);
  control_array::背景設定(Lbl表名, QColor(255, 255, 192));
  配置(Lbl表名, {3450, 150, 1965, 285});
  Lbl滞留月数 = new QLabel(this);
  Lbl滞留月数->setObjectName(QStringLiteral("Lbl滞留月数"));
  Lbl滞留月数->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  配置(Lbl滞留月数, {5460, 135, 1215, 285});
  Lbl11 = new QLabel(this);
  Lbl11->setObjectName(QStringLiteral("Lbl11"));
  配置(Lbl11, {6705, 150, 1245, 285});
  Combo1 = new QComboBox(this);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  配置(Combo1, {8295, 120, 1770, 345});

  QFont 等幅(QStringLiteral("ＭＳ ゴシック"));
  等幅.setPointSize(9);
  Picture3 = new QLabel(this);
  Picture3->setObjectName(QStringLiteral("Picture3"));
  Picture3->setFont(等幅);
  control_array::背景設定(Picture3, Qt::white);
  配置(Picture3, {90, 480, 9990, 300});
  Picture2 = new QWidget(this);
  Picture2->setObjectName(QStringLiteral("Picture2"));
  Picture2->setAutoFillBackground(true);
  配置(Picture2, {105, 765, 9960, 7005});
  VScroll1 = new QScrollBar(Qt::Vertical, this);
  VScroll1->setObjectName(QStringLiteral("VScroll1"));
  配置(VScroll1, {9870, 750, 195, 6930});
  // A range for the time before the first report; 記憶表示 replaces the maximum by one that fits the
  // lines.
  VScroll1->setRange(0, 1000);
  VScroll1->setPageStep(10);
  VScroll1->setSingleStep(1);

  // Each column starts from a hidden prototype, and labels 1 to 60 are loaded from it. Row numbers
  // are therefore 1-based in clicks and in drawing alike.
  for (int k = 0; k < 8; ++k) {
    auto* 原型 = new QLabel(Picture2);
    原型->setObjectName(QStringLiteral("Lbl_%1").arg(k));
    原型->setFont(等幅);
    原型->setAutoFillBackground(true);
    配置(原型, {0, 0, 0, 行高});
    原型->hide();
    Lbl_[k] = new LabelArray(原型, this);
    for (int i = 1; i <= 60; ++i) {
      QLabel* l = Lbl_[k]->Load(i);
      control_array::上端設定(l, (i - 1) * 行高);
      l->show();
    }
  }
  // Columns mean different things in different reports, so the title decides whether a click
  // counts: column 3 in the stock summary, column 2 in the receipts and issues.
  connect(Lbl_[3], &LabelArray::clicked, this, [this](int i) {
    if (Lbl表名->text() == 在庫集計表名) 商品出納帳出力(i);
  });
  connect(Lbl_[2], &LabelArray::clicked, this, [this](int i) {
    if (Lbl表名->text() == 入出庫記録帳名) 記録帳クリック(i);
  });

  Frm操作枠 = new QWidget(this);
  Frm操作枠->setObjectName(QStringLiteral("Frm操作枠"));
  control_array::背景設定(Frm操作枠, QColor(192, 255, 192));
  配置(Frm操作枠, {10185, 0, 1965, 7695});
  ProgressBar1 = new QProgressBar(Frm操作枠);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setTextVisible(false);
  配置(ProgressBar1, {150, 225, 1545, 285});
  // The ledger and the stocktaking with their keys in a frame of their own;
  // places inside it stay those of the panel less the frame's.
  auto* 出納枠 = new QGroupBox(Frm操作枠);
  出納枠->setObjectName(QStringLiteral("Frame出納帳棚卸"));
  配置(出納枠, {45, 735, 1755, 1560});
  Com商品出納帳 = ボタン(出納枠, "Com商品出納帳", "商品出納帳", "商品毎に 入出庫状況を 見る事が出来ます", {390, 270, 1245, 420});
  Com棚卸 = ボタン(出納枠, "Com棚卸", "棚卸し作業", "在庫調整など棚卸しの作業が出来ます", {390, 900, 1245, 420});
  Com在庫集計表 = ボタン(Frm操作枠, "Com在庫集計表", "在庫集計表", "在庫一覧表を　品種別に 集計して 出力します",
                   {435, 2595, 1245, 495});
  Com滞留品一覧表 = ボタン(Frm操作枠, "Com滞留品一覧表", "滞留品一覧表", "滞留在庫品を一覧出力します", {435, 3375, 1245, 495});
  Com入出庫記録帳 = ボタン(Frm操作枠, "Com入出庫記録帳", "入出庫記録帳", "本月の商品の入出庫記録帳を出力します",
                    {435, 4140, 1245, 495});
  Optionアイウエオ順 = new QRadioButton(QStringLiteral("アイウエオ順"), Frm操作枠);
  Optionアイウエオ順->setObjectName(QStringLiteral("Optionアイウエオ順"));
  Optionアイウエオ順->setToolTip(QStringLiteral("在庫集計表をｱｲｳｴｵ順に表示します"));
  Optionアイウエオ順->setChecked(true);
  配置(Optionアイウエオ順, {435, 4920, 1245, 240});
  Option仕入単価順 = new QRadioButton(QStringLiteral("仕入単価順"), Frm操作枠);
  Option仕入単価順->setObjectName(QStringLiteral("Option仕入単価順"));
  Option仕入単価順->setToolTip(QStringLiteral("在庫集計表を仕入単価順に表示します"));
  配置(Option仕入単価順, {435, 5175, 1245, 240});
  Com印刷 = ボタン(Frm操作枠, "Com印刷", "印刷", "画面表示されている帳簿を印刷します", {435, 5610, 1245, 390});
  Checkライン有無 = new QCheckBox(QStringLiteral("ライン有無"), Frm操作枠);
  Checkライン有無->setObjectName(QStringLiteral("Checkライン有無"));
  Checkライン有無->setToolTip(QStringLiteral("行毎のラインの印刷を設定します"));
  Checkライン有無->setChecked(true);
  配置(Checkライン有無, {435, 6000, 1245, 225});
  Comキャンセル = ボタン(Frm操作枠, "Comキャンセル", "閉じる", {}, {435, 6675, 1245, 495});
  // Puts the key letter to the left of its button. The y values are those of the panel, so letters
  // inside the frame have its origin (45, 735) taken off: "S" at 1005 lands at x 45 and y 1005 +
  // 60 - 735 = 330.
  for (auto [t, y] : {std::pair{"S", 1005}, std::pair{"T", 1635}, std::pair{"1", 2595}, std::pair{"2", 3375},
                      std::pair{"3", 4140}, std::pair{"M", 4920}, std::pair{"P", 5610}, std::pair{"ESC", 6675}}) {
    const bool 枠内 = y < 735 + 1560;
    auto* l = new QLabel(QString::fromUtf8(t), 枠内 ? static_cast<QWidget*>(出納枠) : Frm操作枠);
    // "ESC" from the panel's edge, so that it ends a few pixels before its
    // button.
    const double 左 = std::string_view(t) == "ESC" ? 0 : 90;
    配置(l, {左 - (枠内 ? 45 : 0), double(y) + 60 - (枠内 ? 735 : 0), 435 - 左, 285});
  }

  connect(Com在庫集計表, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com在庫集計表_Click(); }); });
  connect(Com滞留品一覧表, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com滞留品一覧表_Click(); }); });
  connect(Com入出庫記録帳, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com入出庫記録帳_Click(); }); });
  connect(Com商品出納帳, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com商品出納帳_Click(); }); });
  connect(Com棚卸, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com棚卸_Click(); }); });
  connect(Com印刷, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com印刷_Click(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { close(); });
  control_array::押下で動作(Optionアイウエオ順, [this](Qt::MouseButton) { 並び替え(false); }, false);
  control_array::押下で動作(Option仕入単価順, [this](Qt::MouseButton) { 並び替え(true); }, false);
  // Before the first report there is nothing to redraw. The lines themselves do not change, so a
  // redraw at the present scroll position is enough.
  connect(Checkライン有無, &QCheckBox::toggled, this, [this] {
    if (!Lbl表名->text().isEmpty()) 表示(VScroll1->value());
  });
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { 障害表示(this, [&] { 表示(v); }); });
  // activated comes from a choice by the user and not from setCurrentIndex, so 表示月に合わせる can move
  // the box without building a report.
  connect(Combo1, &QComboBox::activated, this, [this] { 障害表示(this, [&] { 月度選択(Combo1->currentText()); }); });

  // 月_ must be set and the list filled before 表示月に合わせる, which looks the month up in the box and
  // may replace it.
  月_ = 現在処理年月;
  処理年月リスト作成(最新処理年月確認(), Combo1);
  表示月に合わせる();
  フォーム位置復元(this, 12200, 0);
  // An empty name matches no report, so the columns get width 0 and stay hidden until a report is
  // chosen.
  コントロール配列サイズ変更({});
  control_array::キー先取り(this, this);
}

StockBooksScreen::~StockBooksScreen() = default;

void StockBooksScreen::closeEvent(QCloseEvent* e) {
  フォーム位置保存(this);
  e->accept();
}

// Catches the shortcut keys for the screen and the widgets inside it. Returning true keeps a
// handled key from the focused child, so that "1" does not also act on the month box.
bool StockBooksScreen::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress && (o == this || isAncestorOf(qobject_cast<QWidget*>(o)))) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Escape) {
      Comキャンセル->click();
      return true;
    }
    static const QStringList 鍵{"1", "2", "3", "S", "T", "P", "M"};
    if (鍵.contains(k->text())) {
      キー(k->text());
      return true;
    }
  }
  return QWidget::eventFilter(o, e);
}

void StockBooksScreen::キー(const QString& t) {
  if (t == "1") Com在庫集計表_Click();
  if (t == "2") Com滞留品一覧表_Click();
  if (t == "3") Com入出庫記録帳_Click();
  if (t == "S") Com商品出納帳_Click();
  if (t == "T") Com棚卸_Click();
  if (t == "P") Com印刷_Click();
  if (t == "M") {
    // The present order is read before the buttons are switched, and the same value then tells
    // 並び替え the new order.
    const bool 単価へ = Optionアイウエオ順->isChecked();
    (単価へ ? Option仕入単価順 : Optionアイウエオ順)->setChecked(true);
    並び替え(単価へ);
  }
}

並び StockBooksScreen::並び() const {
  return Option仕入単価順->isChecked() ? 並び::仕入単価順 : 並び::アイウエオ順;
}

// Gives the labels the layout of the named report, blanks them and drops the stored lines. Widths
// are counted in characters of 120 twips: in the stock summary column 3 starts at 14 * 120 = 1680
// and is 28 * 120 = 3360 wide. A width of 0 hides a column, but its text in 記憶_ stays usable, as
// the product ID in column 1 of the summary shows.
void StockBooksScreen::コントロール配列サイズ変更(const QString& 表名) {
  static const int 幅表[3][8] = {{14, 0, 0, 28, 9, 7, 11, 11}, {13, 3, 1, 28, 8, 7, 10, 11}, {5, 12, 20, 5, 5, 16, 10, 8}};
  static const bool 右表[3][8] = {{false, true, true, false, true, true, true, true},
                                  {false, true, true, false, true, true, true, true},
                                  {false, false, false, true, true, false, false, false}};
  const int r = 表名 == 在庫集計表名 ? 0 : 表名 == 滞留品集計表名 ? 1 : 表名 == 入出庫記録帳名 ? 2 : -1;
  double 左 = 0;
  for (int k = 0; k < 8; ++k) {
    const double 幅 = r < 0 ? 0 : 幅表[r][k] * 120.0;
    for (int i = 1; i <= 60; ++i) {
      QLabel* l = (*Lbl_[k])[i];
      配置(l, {左, (i - 1) * 行高, 幅, 行高});
      l->setVisible(幅 > 0);
      l->setText({});
      l->setAlignment((r >= 0 && 右表[r][k] ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
      // 表示 sets the text colour for some columns only, so colours left by the report before must
      // be taken back here.
      QPalette p = l->palette();
      p.setColor(QPalette::WindowText, Qt::black);
      p.setColor(QPalette::Window, palette().color(QPalette::Base));
      l->setPalette(p);
    }
    左 += 幅;
  }
  // Element 0 is a filler that is never drawn, because label 1 shows element 1 at scroll 0. With
  // nothing else stored the grid draws blank.
  記憶_.assign(1, {});
}

// Takes over the finished lines and shows them from the top. They are stored first, since changing
// the scroll bar can already trigger a redraw.
void StockBooksScreen::記憶表示(stock_books::行記憶 記憶) {
  記憶_ = std::move(記憶);
  const double 格子高 = control_array::配置値(Picture2).height();
  // With a height of 7005 and 101 elements the maximum is 101 - 29.19, rounded to 72. Lists
  // shorter than the grid would go negative and are held at 0.
  VScroll1->setMaximum(std::max(0, int(std::lround(double(記憶_.size()) - 格子高 / 240))));
  VScroll1->setValue(0);
  // The scroll bar sends no signal when it already stands at 0, so the first drawing is asked for
  // directly.
  表示(0);
}

// Label i shows element a + i, so at scroll 10 the first label shows element 11. Labels past the
// end get an empty line, which wipes what they showed before.
void StockBooksScreen::表示(int a) {
  const QString 表名 = Lbl表名->text();
  const bool 線 = Checkライン有無->isChecked();
  for (int i = 1; i <= 60; ++i) {
    const size_t 行 = size_t(a + i);
    const 帳簿行 r = 行 < 記憶_.size() ? 記憶_[行] : 帳簿行{};
    for (int k = 0; k < 8; ++k) {
      QLabel* l = (*Lbl_[k])[i];
      // Trailing blanks would push right-aligned figures away from the edge, so they are cut
      // except in columns 0 and 2.
      l->setText(k == 0 || k == 2 ? r.列[k] : QString(r.列[k]).remove(QRegularExpression(" +$")));
      QPalette p = l->palette();
      if (表名 == 入出庫記録帳名) {
        // Blue marks the column that answers clicks in this report. In the stock summary below,
        // blue depends on 管理 being 1.
        if (k == 2) p.setColor(QPalette::WindowText, Qt::blue);
        if (k == 3) p.setColor(QPalette::WindowText, Qt::black);
        if (k == 1) p.setColor(QPalette::WindowText, r.管理 == 1 ? QColor(Qt::black) : QColor(128, 128, 128));
      } else if (表名 == 在庫集計表名 && k == 3) {
        p.setColor(QPalette::WindowText, r.管理 == 1 ? QColor(Qt::blue) : QColor(Qt::black));
      }
      QColor 背景 = Qt::white;
      if (線) {
        // Kind 1 tints its first column alone, while kinds 2 to 4 tint the whole line. With the
        // box unticked the grid stays white.
        if (r.種類 == 1 && k == 0) 背景 = QColor(255, 240, 240);
        if (r.種類 == 2) 背景 = QColor(240, 255, 240);
        if (r.種類 == 3) 背景 = QColor(255, 240, 240);
        if (r.種類 == 4) 背景 = QColor(224, 255, 224);
      }
      p.setColor(QPalette::Window, 背景);
      l->setPalette(p);
    }
  }
}

void StockBooksScreen::Com在庫集計表_Click() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ProgressBar1->setValue(0);
  Lbl表名->setText(在庫集計表名);
  Lbl滞留月数->clear();
  Lbl11->clear();
  コントロール配列サイズ変更(在庫集計表名);
  Picture3->setText(桁揃え({{22, "品  名"}, {63, "単  価"}, {73, "在庫数"}, {87, "金  額"}, {101, "集  計"}}));
  事象::描画処理();
  const auto 行 = 在庫集計表読込み(月_, 並び());
  // With no rows the grid stays as the layout step left it: columns in place and blank.
  if (!行.empty()) {
    ProgressBar1->setMaximum(int(行.size()));
    記憶表示(在庫集計表行作成(行, nullptr, [this](int n, int) { ProgressBar1->setValue(n); }));
  }
  QApplication::restoreOverrideCursor();
}

// Gives the place for a dialog in twips of the display, from the lower right corner of the button.
// The dialogs take X as their right edge, so they end 200 twips to the right of the button and
// start 1000 below it.
QPointF StockBooksScreen::問い位置(QPushButton* b) const {
  const QPoint p = b->mapToGlobal(QPoint(b->width(), b->height()));
  return {screen::pixelsToTwipsX(p.x()) + 200, screen::pixelsToTwipsY(p.y()) + 1000};
}

void StockBooksScreen::Com滞留品一覧表_Click() {
  // Made at the first use and kept; as a child of this screen it is deleted with it.
  if (!月数画面) 月数画面 = new MonthsDialog(this);
  const QPointF at = 問い位置(Com滞留品一覧表);
  const QString r = 月数画面->fun数字キィー入力(at.x(), at.y(), "月数を入力して下さい｡", "何ｹ月以上の 滞留商品を 出力しますか ?");
  // Cancelling returns before anything is touched, so the report on display stays.
  if (r == ESC) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  滞留品一覧表画面作成(int(r.trimmed().toDouble()));
  QApplication::restoreOverrideCursor();
}

// Kept apart from the question so that 並び替え can rebuild the list with the months already given.
void StockBooksScreen::滞留品一覧表画面作成(int 月数) {
  ProgressBar1->setValue(0);
  待機中表示(0, {});
  事象::描画処理();
  滞留月算出実行(月_);
  Lbl表名->setText(滞留品集計表名);
  // The label is also the memory for the number: sorting and printing read it back from here.
  Lbl滞留月数->setText(QString::number(月数));
  Lbl11->setText(QStringLiteral("ヶ月以上"));
  コントロール配列サイズ変更(滞留品集計表名);
  Picture3->setText(桁揃え({{17, "滞留月"}, {25, "品  名"}, {65, "単  価"}, {75, "在庫数"}, {88, "金  額"}, {101, "集  計"}}));
  事象::描画処理();
  const auto 行 = 滞留品読込み(月_, 並び());
  // A QProgressBar with both ends at 0 shows a busy animation, so the maximum is at least 1 even
  // when no rows were read.
  ProgressBar1->setMaximum(std::max(1, int(行.size())));
  集計 計;
  記憶表示(滞留品行作成(行, 月数, &計, [this](int n, int) { ProgressBar1->setValue(n); }));
  待機終了();
  // Tests the number of lines listed, not of rows read: the month limit is applied while the lines
  // are made, so rows can be read and none listed.
  if (計.掲載数 == 0) msgbox::MsgBox(QString::number(月数) + "ヶ月以上の 滞留品は 在りませんでした。", msgbox::vbOKOnly);
}

void StockBooksScreen::Com入出庫記録帳_Click() {
  if (!月日画面) 月日画面 = new StartDayDialog(this);
  // Asks until the answer converts to a date or the user cancels; a text that is no date gives a
  // beep and the question again.
  for (;;) {
    const QPointF at = 問い位置(Com入出庫記録帳);
    const QString r =
        月日画面->funキィー入力(at.x(), at.y(), "日付を入力して下さい｡", "何日からの 入出庫品を 出力しますか ?", 月_);
    if (r == ESC) return;
    QString e;
    if (FUN日付変換(r, "yyyy/mm/dd", e) != "ER") {
      Lbl表名->setText(入出庫記録帳名);
      // The label holds the day as it was entered. Com印刷_Click passes it on later, and 入出庫記録帳出力
      // converts it there.
      Lbl滞留月数->setText(r);
      Lbl11->setText(QStringLiteral("日 以降"));
      QApplication::setOverrideCursor(Qt::WaitCursor);
      入出庫記録帳出力("画面", r);
      QApplication::restoreOverrideCursor();
      return;
    }
    beep::鳴らす();
  }
}

void StockBooksScreen::入出庫記録帳出力(const QString& モード, const QString& 開始日) {
  QString e;
  // "1000/01/01" is used as it stands; other days are brought into the yyyy/mm/dd form first.
  const QString 日 = 開始日 == "1000/01/01" ? 開始日 : FUN日付変換(開始日, "yyyy/mm/dd", e);
  const auto 行 = 入出庫記録帳読込み(月_);
  if (モード == "印刷") {
    if (行.empty()) msgbox::MsgBox(QStringLiteral("まだ入出庫データーがありません。"), msgbox::vbCritical);
    入出庫記録帳印刷(printing::Printer(), 印刷条件(), 行, 日);
    return;
  }
  コントロール配列サイズ変更(入出庫記録帳名);
  Picture3->setText(桁揃え({{1, "日付"}, {10, "品種"}, {28, "品名"}, {53, "仕入   売り"}, {66, "入出庫先"}, {91, "単価"}, {98, "伝票番号"}}));
  事象::描画処理();
  if (行.empty()) {
    msgbox::MsgBox(QStringLiteral("まだ入出庫データーがありません。"), msgbox::vbCritical);
    return;
  }
  記憶表示(入出庫記録帳行作成(行, 日));
}

// Rebuilds the report on display in the new order. The slow-moving list takes its months from the
// label, so the user is not asked again; the receipts and issues are read without an order and
// need no rebuild.
void StockBooksScreen::並び替え(bool 仕入単価順) {
  (仕入単価順 ? Option仕入単価順 : Optionアイウエオ順)->setChecked(true);
  const QString 表名 = Lbl表名->text();
  if (表名 == 在庫集計表名) Com在庫集計表_Click();
  if (表名 == 滞留品集計表名) 滞留品一覧表画面作成(Lbl滞留月数->text().toInt());
}

// A text that does not convert to a month changes nothing. Otherwise the month and its closing
// date change together, and the present report is started anew; the two with a question ask it
// again, and the start days offered then come from the new month.
void StockBooksScreen::月度選択(const QString& 年月表示) {
  const QString m = FUN日付変換(年月表示, "yyyymm", 日付エラー文);
  if (m == "ER") return;
  月_ = m;
  Combo1->setCurrentText(FUN年月和暦表示(月_));
  締め日付_ = FUN月度最終日付(月_);
  const QString 表名 = Lbl表名->text();
  if (表名 == 在庫集計表名) Com在庫集計表_Click();
  if (表名 == 滞留品集計表名) Com滞留品一覧表_Click();
  if (表名 == 入出庫記録帳名) Com入出庫記録帳_Click();
}

// Refilling the list can lose the selection, so the text is put back and the month matched again.
// The screen ends on the stock summary whichever report was up before.
void StockBooksScreen::再表示(const QString&) {
  事象::描画処理();
  const QString t = Combo1->currentText();
  処理年月リスト作成(最新処理年月確認(), Combo1);
  Combo1->setCurrentText(t);
  表示月に合わせる();
  Com在庫集計表_Click();
}

void StockBooksScreen::表示月に合わせる() {
  // The list leaves out the month of the books' first journal and any month
  // the month areas no longer reach; the menu may still work in one. The
  // box then shows the next listed month (the last when none follows), and
  // the reports are built for what the box shows.
  int i = Combo1->findText(FUN年月和暦表示(月_));
  // Six-digit yyyymm texts compare in date order. With 202403 and 202404 listed, 202402 moves to
  // 202403, while 202405 finds no match and falls to the last entry, 202404.
  for (int k = 0; i < 0 && k < Combo1->count(); ++k)
    if (FUN日付変換(Combo1->itemText(k), "yyyymm", 日付エラー文) >= 月_) i = k;
  if (i < 0) i = Combo1->count() - 1;
  Combo1->setCurrentIndex(i);
  const QString m = FUN日付変換(Combo1->currentText(), "yyyymm", 日付エラー文);
  if (m != "ER") 月_ = m;
  締め日付_ = FUN月度最終日付(月_);
}

// Turns the clicked label into its element the way 表示 does: label 5 at scroll 10 is element 15.
// The bounds test matters because blank labels below the last line can be clicked too.
void StockBooksScreen::商品出納帳出力(int n) {
  const size_t 行 = size_t(VScroll1->value() + n);
  const 帳簿行 r = 行 < 記憶_.size() ? 記憶_[行] : 帳簿行{};
  const QString ID = r.列[1].trimmed(), 名 = r.列[3];
  if (名.startsWith(u'小') || 名.trimmed().isEmpty() || ID.isEmpty()) {
    beep::鳴らす();
    return;
  }
  商品出納帳出力_2(ID);
}

void StockBooksScreen::記録帳クリック(int n) {
  size_t 行 = size_t(VScroll1->value() + n);
  if (行 >= 記憶_.size()) {
    beep::鳴らす();
    return;
  }
  // A blank column 7 marks a second line of an entry, so a click on element 15 can stand for
  // element 14. Element 0 is the filler, so element 1 has no line above it to fall back on.
  if (記憶_[行].列[7].trimmed().isEmpty()) {
    // A continuation line stands for the entry above it.
    if (記憶_[行].列[2].trimmed().isEmpty() || 行 < 2) {
      beep::鳴らす();
      return;
    }
    --行;
  }
  商品出納帳出力_2(記憶_[行].商品ID);
}

void StockBooksScreen::商品出納帳出力_2(const QString& 商品ID) {
  if (商品ID.trimmed().isEmpty()) {
    beep::鳴らす();
    return;
  }
  // The ledger gets the parent of this screen, which makes it a sibling and not a child. The
  // procedure name must match the one registered in 在庫画面登録.
  QWidget* w = 作業域画面(QStringLiteral("商品出納帳"), parentWidget());
  screen_registry::呼出し(w, QStringLiteral("リンク先からの出納帳出力"), {商品ID});
  前面表示(w);
}

void StockBooksScreen::Com商品出納帳_Click() {
  前面表示(作業域画面(QStringLiteral("商品出納帳"), parentWidget()));
}

void StockBooksScreen::Com棚卸_Click() {
  QWidget* w = 作業域画面(QStringLiteral("会計_在庫調整"), parentWidget());
  // The stocktaking screen shows itself in its procedure, unless it refuses.
  screen_registry::呼出し(w, QStringLiteral("棚卸手続き"), {月_});
  if (screen_registry::未構築(w) || !w->isHidden()) 前面表示(w);
}

// Both the month and its closing date go to the printer, so code that changes 月_ has to set 締め日付_
// with it, as 月度選択 and 表示月に合わせる do.
印刷条件 StockBooksScreen::印刷条件() const {
  return {月_, 締め日付_, Checkライン有無->isChecked(), QDate::currentDate()};
}

// Prints the report named in the title. The rows are read again for the present month and order
// instead of being taken from 記憶_, while the months or the start day come from the label.
void StockBooksScreen::Com印刷_Click() {
  const QString 表名 = Lbl表名->text();
  if (表名.isEmpty()) {
    msgbox::MsgBox(QStringLiteral("先に印刷する表を設定して下さい"), msgbox::vbExclamation);
    return;
  }
  if (msgbox::MsgBox(表名 + "を 印刷します", msgbox::vbExclamation | msgbox::vbYesNo) == msgbox::vbNo) return;
  printing::キャンバス& 先 = printing::Printer();
  const double 元 = 先.FontSize;
  先.FontSize = 11;
  try {
    if (表名 == 在庫集計表名) 在庫集計表印刷(先, 印刷条件(), 在庫集計表読込み(月_, 並び()));
    if (表名 == 滞留品集計表名) 滞留品一覧表印刷(先, 印刷条件(), 滞留品読込み(月_, 並び()), Lbl滞留月数->text().toInt());
    if (表名 == 入出庫記録帳名) 入出庫記録帳出力("印刷", Lbl滞留月数->text());
  } catch (const printing::印刷エラー& e) {
    // The started document is dropped before the message is shown, and the function then goes on
    // to restore the font size.
    先.KillDoc();
    msgbox::MsgBox(e.案内(), msgbox::vbCritical, {}, e.text());
  }
  // 先 is a reference to the printer object, so without this the size 11 would stay set for later
  // printing.
  先.FontSize = 元;
}
