/*
 * Shows the supplier register on screen and prints it, as the full list or as names only. 名簿_
 * draws a list either on the screen canvas, whose output 先_ keeps as an image, or on the printer.
 * The image is placed in Picture1, and VScroll1 slides that label behind the smaller Picture2. The
 * text of Lbl処理名 records which list is shown; printing and the change of sort order both go by it.
 */
#include "masters/ui/supplier_register_screen.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <exception>

#include "common/globals.h"
#include "common/month_areas.h"
#include "common/ui/fault_notice.h"
#include "common/ui/screen_place.h"
#include "common/ui/window_placement_ui.h"
#include "platform/colour.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/deferred_error.h"
#include "platform/ui/fonts.h"
#include "platform/ui/wheel_scroll.h"

using screen_font::字体;

namespace {

namespace sr = supplier_register;
using screen_place::twips;

// These captions are also the screen's state: 一覧再表示 and Com印刷_Click compare Lbl処理名 with them, so
// the label must be set from these constants.
const QString 全名簿 = QStringLiteral("全仕入先名簿");
const QString 氏名一覧 = QStringLiteral("全仕入先の氏名");

constexpr int 最小幅 = 11900, 既定高さ = 8500;
// The view below the list name; it takes the window's height less 1100.
constexpr int 表示左 = 120, 表示上 = 540, 表示幅 = 9500, 高さ差 = 1100;
constexpr int 縦棒幅 = 255;
constexpr int 画面行数 = 200;  // rows of the canvas
constexpr int 枠幅 = 2100;

const QColor 背景色 = colour::fromVb(0x00C0FFC0);
const QColor 釦色 = colour::fromVb(0x0080C0FF);

// Twips per pixel: if 1440 twips come to 96 pixels, the result is 15.
double 画素寸法() { return 1440.0 / screen::twipsToPixelsX(1440); }

}  // namespace

// Each of the three is built on the one before: the output, the canvas drawing into it, and the
// register drawing on the canvas. The canvas is 9500 - 255 = 9245 twips wide, which leaves room
// for the scroll bar, and 200 rows high.
SupplierRegisterScreen::SupplierRegisterScreen(QWidget* parent)
    : QWidget(parent),
      先_(std::make_shared<printing::プレビュー出力先>(QSizeF(表示幅 - 縦棒幅, 画面行数 * sr::行高), 画素寸法())),
      画面_(先_),
      名簿_(画面_) {
  setObjectName(QStringLiteral("仕先_名簿"));
  setWindowTitle(QStringLiteral("仕入先名簿"));
  setProperty("MDI子", true);
  setProperty("HelpContextID", 89);
  control_array::背景設定(this, 背景色);
  resize(twips(0, 0, 最小幅, 既定高さ).size());

  Lbl処理名 = new QLabel(this);
  Lbl処理名->setObjectName(QStringLiteral("Lbl処理名"));
  Lbl処理名->setFont(字体(12));
  Lbl処理名->setGeometry(twips(表示左, 120, 6000, 360));
  control_array::背景設定(Lbl処理名, 背景色);

  Picture2 = new QWidget(this);
  Picture2->setObjectName(QStringLiteral("Picture2"));
  control_array::背景設定(Picture2, Qt::white);
  Picture2->setGeometry(twips(表示左, 表示上, 表示幅, 既定高さ - 高さ差));

  Picture1 = new QLabel(Picture2);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Picture1->setGeometry(twips(0, 0, 表示幅 - 縦棒幅, int(画面行数 * sr::行高)));

  VScroll1 = new QScrollBar(Qt::Vertical, Picture2);
  VScroll1->setObjectName(QStringLiteral("VScroll1"));
  VScroll1->setRange(0, 0);
  VScroll1->setGeometry(twips(表示幅 - 縦棒幅, 0, 縦棒幅, 既定高さ - 高さ差));

  画面_.FontName = QStringLiteral("ＭＳ ゴシック");
  画面_.FontSize = 9;
  画面_.BackColor = 0xFFFFFF;
  画面_.ForeColor = 0;

  Frm操作枠 = new QGroupBox(this);
  Frm操作枠->setObjectName(QStringLiteral("Frm操作枠"));
  control_array::背景設定(Frm操作枠, 背景色);
  Frm操作枠->setGeometry(twips(最小幅 - 枠幅, 0, 枠幅, 既定高さ));

  Frm名簿出力 = new QGroupBox(QStringLiteral("名簿出力"), Frm操作枠);
  Frm名簿出力->setObjectName(QStringLiteral("Frm名簿出力"));
  control_array::背景設定(Frm名簿出力, 背景色);
  Frm名簿出力->setGeometry(twips(120, 240, 枠幅 - 240, 1440));

  auto 釦 = [](QWidget* 親, const char* name, const QString& caption, QRect 位置) {
    auto* b = new QPushButton(caption, 親);
    b->setObjectName(QString::fromUtf8(name));
    b->setAutoDefault(false);
    control_array::背景設定(b, 釦色);
    b->setGeometry(位置);
    return b;
  };
  // The buttons are 2100 - 360 = 1740 wide; with 60 on either side they fill the 1860 of the frame
  // around them.
  const int 釦幅 = 枠幅 - 360;
  Com全仕入先 = 釦(Frm名簿出力, "Com全仕入先", QStringLiteral("全仕入先"), twips(60, 300, 釦幅, 450));
  Com全仕入先氏名のみ =
      釦(Frm名簿出力, "Com全仕入先氏名のみ", QStringLiteral("全仕入先　(氏名)"), twips(60, 840, 釦幅, 450));
  Check五十音順 = new QCheckBox(QStringLiteral("ｱｲｳｴｵ順"), Frm操作枠);
  Check五十音順->setObjectName(QStringLiteral("Check五十音順"));
  Check五十音順->setGeometry(twips(180, 1860, 釦幅, 360));
  // Our face draws half-width kana narrow and small: a larger size reads
  // like the buttons' letters.
  Check五十音順->setFont(字体(11.25));
  Com印刷 = 釦(Frm操作枠, "Com印刷", QStringLiteral("印　　刷"), twips(180, 2400, 釦幅, 450));
  Comキャンセル2 = 釦(Frm操作枠, "Comキャンセル2", QStringLiteral("閉じる"), twips(180, 3000, 釦幅, 450));

  connect(Com全仕入先, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com全仕入先_Click(); }); });
  connect(Com全仕入先氏名のみ, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com全仕入先氏名のみ_Click(); }); });
  connect(Com印刷, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com印刷_Click(); }); });
  connect(Check五十音順, &QCheckBox::toggled, this, [this] { 障害表示(this, [&] { Check五十音順_Click(); }); });
  connect(Comキャンセル2, &QPushButton::clicked, this, [this] {
    // Inside the work area the subwindow closes, and this screen with it.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
    else close();
  });
  // The context limits Esc to times when the focus is within this screen, so that other windows'
  // Esc does not close it. It goes through the button's click and so closes the same way.
  auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  esc->setContext(Qt::WidgetWithChildrenShortcut);
  connect(esc, &QShortcut::activated, Comキャンセル2, &QPushButton::click);
  wheel_scroll::棒に渡す(Picture2, VScroll1);
  // The bar counts rows, not pixels: at value 3 the picture is moved up by three row heights.
  connect(VScroll1, &QScrollBar::valueChanged, this,
          [this](int v) { Picture1->move(0, -screen::twipsToPixelsY(v * sr::行高)); });

  // Order and heading month must be set before the first list is drawn below.
  名簿_.並び順 = 0;
  名簿_.見出し月 = 最新処理年月確認();
  Com全仕入先_Click();
}

SupplierRegisterScreen::~SupplierRegisterScreen() = default;

QImage SupplierRegisterScreen::画像() const { return 先_->ページ(1); }

// The screen output is one tall page, so page 1 is the whole picture. This only copies the image
// and does not build the list again.
void SupplierRegisterScreen::表示更新() { Picture1->setPixmap(QPixmap::fromImage(先_->ページ(1))); }

// Depends on both the list's height and the view's, so it is called after drawing a list and after
// a resize.
void SupplierRegisterScreen::スクロール範囲設定() {
  VScroll1->setMaximum(sr::スクロール最大値(名簿_.内容高さ, screen::pixelsToTwipsY(Picture2->height())));
}

// A null canvas means the screen. The constructor and 一覧再表示 call this directly, so the drawing has
// its own 障害表示 besides the one in the click handler. The label is set last, once the picture is in
// place.
void SupplierRegisterScreen::Com全仕入先_Click() {
  障害表示(this, [this] { 名簿_.全仕入先名簿(nullptr); });
  スクロール範囲設定();
  表示更新();
  Lbl処理名->setText(全名簿);
}

void SupplierRegisterScreen::Com全仕入先氏名のみ_Click() {
  障害表示(this, [this] { 名簿_.全仕入先氏名(nullptr); });
  スクロール範囲設定();
  表示更新();
  Lbl処理名->setText(氏名一覧);
}

// The new order takes effect only when the list is drawn again, so the one on show is rebuilt at
// once.
void SupplierRegisterScreen::Check五十音順_Click() {
  名簿_.並び順 = Check五十音順->isChecked() ? 1 : 0;
  一覧再表示();
}

void SupplierRegisterScreen::一覧再表示() {
  if (Lbl処理名->text() == 全名簿) Com全仕入先_Click();
  else if (Lbl処理名->text() == 氏名一覧) Com全仕入先氏名のみ_Click();
}

// Prints the list named in Lbl処理名, in the order set by the check box, by giving 名簿_ the printer's
// canvas instead of null.
void SupplierRegisterScreen::Com印刷_Click() {
  const QString 名 = Lbl処理名->text();
  if (名.trimmed().isEmpty()) {
    msgbox::MsgBox(QStringLiteral("先に印刷する名簿を設定してください"), msgbox::vbInformation);
    return;
  }
  if (msgbox::MsgBox(名 + QStringLiteral("を　印刷します"), msgbox::vbYesNo + msgbox::vbInformation) == msgbox::vbNo)
    return;
  printing::キャンバス& p = printing::Printer();
  p.FontName = QStringLiteral("ＭＳ ゴシック");
  // Printer() returns a reference, so the size set here would remain for later users; it is put
  // back after the printing block.
  const double 元サイズ = p.FontSize;
  p.FontSize = 11;
  障害表示(this, [&] {
    printing::印刷一括 一括;  // a page a job
    try {
      if (名 == 全名簿) 名簿_.全仕入先名簿(&p);
      else if (名 == 氏名一覧) 名簿_.全仕入先氏名(&p);
    } catch (...) {
      // A half-printed page is not sent.
      try {
        p.KillDoc();
      } catch (const std::exception&) {
      }
      // The inner handler has ended by now, so this rethrows the printing error and not one from
      // KillDoc. 一括.終了() is skipped in that case.
      throw;
    }
    一括.終了();
  });
  p.FontSize = 元サイズ;
  // Printing the full list runs through the same 名簿_ whose 内容高さ sets the scroll range, so range
  // and picture are brought up to date.
  if (名 == 全名簿) {
    スクロール範囲設定();
    表示更新();
  }
}

// The saved position is restored at the first show only; later shows keep the place the user has
// given the window.
void SupplierRegisterScreen::showEvent(QShowEvent* e) {
  if (!復元済み_) {
    復元済み_ = true;
    障害表示(this, [this] { フォーム位置復元(this, 最小幅, 0); });
  }
  QWidget::showEvent(e);
}

void SupplierRegisterScreen::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  const int H = int(screen::pixelsToTwipsY(height()));
  // A height of 8500 gives a view of 8500 - 1100 = 7400. At 1101 or less nothing would be left for
  // the view, so the old heights stay and only the button frame follows the right edge.
  if (H - 高さ差 > 1) {
    Picture2->setGeometry(twips(表示左, 表示上, 表示幅, H - 高さ差));
    VScroll1->setGeometry(twips(表示幅 - 縦棒幅, 0, 縦棒幅, H - 高さ差));
    スクロール範囲設定();
    Frm操作枠->resize(Frm操作枠->width(), twips(0, 0, 枠幅, H).height());
  }
  Frm操作枠->move(width() - Frm操作枠->width(), 0);
}

void SupplierRegisterScreen::closeEvent(QCloseEvent* e) {
  障害表示(this, [this] { フォーム位置保存(this); });
  QWidget::closeEvent(e);
}
