/*
 * Draws the sales of one month as tables or a graph onto an in-memory canvas, shows the resulting
 * image in a scrolled label, and prints or exports the same views. A button, key or month choice
 * leads to 表示本体, which sums into 状態_, sizes the canvas with 描画開始, draws, and ends with 描画終了 or,
 * for the graph, 画面へ. The text of Lbl表種 names the current view and steers redraw, layout, print
 * and export; it is empty when there is nothing to show. Sizes and scroll values are in twips and
 * become pixels only where widgets are placed.
 */
#include "reports/ui/sales_list_screen.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "common/dates.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "common/settings.h"
#include "common/ui/fault_notice.h"
#include "common/ui/month_list_boxes.h"
#include "common/ui/screen_place.h"
#include "common/ui/window_placement_ui.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/colour.h"
#include "platform/dialogs.h"
#include "platform/event_pump.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/sql_functions.h"
#include "platform/ui/deferred_error.h"
#include "platform/ui/wheel_scroll.h"
#include "platform/ui/wrap_button.h"
#include "reports/sales_workbooks.h"
#include "reports/ui/export_folder_dialog.h"

using screen_place::twips;

const QString SalesListScreen::形態別日計 = QStringLiteral("形態別売上日計表");
const QString SalesListScreen::担当別日計 = QStringLiteral("担当別売上日計表");
const QString SalesListScreen::部門別日計 = QStringLiteral("部門別売上日計表");
const QString SalesListScreen::形態別一覧 = QStringLiteral("形態別売上一覧表");
const QString SalesListScreen::推移グラフ = QStringLiteral("売上推移グラフ");

namespace {

// Twips, except 画面フォント, which is in points.
constexpr double 操作枠幅 = 2265;
constexpr double 枠左 = 135, 枠上 = 60;
constexpr double 縦棒幅 = 255, 横棒高 = 255;
constexpr double 画面フォント = 9.75;
constexpr double 推移グラフ幅 = 9800, 推移グラフ高 = 7300;


// Returns the concrete type, so a new widget can be stored in its member in the same statement
// that gives it parent and name.
template <class T>
T* 部品(QWidget* 親, const char* 名, T* w) {
  w->setParent(親);
  w->setObjectName(QString::fromUtf8(名));
  return w;
}

QPushButton* 釦(QWidget* 親, const char* 名, const QString& 題, int x, int y, int 幅, int 高, const QString& ヒント = {}) {
  // Buttons higher than 400 twips get the wrapping kind, for captions that need two lines: 465
  // wraps, while the 300 of the page buttons gives a plain one.
  auto* b = 部品(親, 名, 高 > 400 ? new 折返し釦(題) : new QPushButton(題));
  b->setGeometry(twips(x, y, 幅, 高));
  b->setToolTip(ヒント);
  b->setFocusPolicy(Qt::StrongFocus);
  return b;
}

QLabel* 鍵札(QWidget* 親, const char* 名, const QString& 字, int x, int y) {
  auto* l = 部品(親, 名, new QLabel(字));
  QFont f = l->font();
  f.setBold(true);
  f.setPointSizeF(12);
  l->setFont(f);
  l->setGeometry(twips(x, y, 255, 300));
  return l;
}

double 幅twips(const QWidget* w) { return screen::pixelsToTwipsX(w->width()); }
double 高twips(const QWidget* w) { return screen::pixelsToTwipsY(w->height()); }

// Restores the pointer however the drawing ends.
struct 砂時計 {
  砂時計() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~砂時計() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// Bundles the two page buttons with a pointer to the member list they turn through, so that one
// set of paging code serves both staff and departments. It owns nothing; the pointers lead into
// the screen.
struct SalesListScreen::頁送り {
  QPushButton* 前;
  QPushButton* 次;
  std::vector<int>* 一覧;
};

SalesListScreen::SalesListScreen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("各_売上一覧_当月分"));
  setWindowTitle(QStringLiteral("売上一覧"));
  setModal(true);

  Frame1 = 部品(this, "Frame1", new QFrame);
  // QLabel is a QFrame too, so the rule names the object; a plain QFrame rule would also style the
  // label inside.
  Frame1->setStyleSheet(QStringLiteral("QFrame#Frame1 { background: white; }"));
  Picture内側 = 部品(Frame1, "Picture内側", new QLabel);
  Picture内側->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  VScroll1 = 部品(this, "VScroll1", new QScrollBar(Qt::Vertical));
  wheel_scroll::棒に渡す(Frame1, VScroll1);
  HScroll1 = 部品(this, "HScroll1", new QScrollBar(Qt::Horizontal));
  Txt_MSG = 部品(this, "Txt_MSG", new QLabel(QStringLiteral("少しお待ちください")));
  {
    QFont f = Txt_MSG->font();
    f.setPointSize(36);
    Txt_MSG->setFont(f);
    Txt_MSG->setAutoFillBackground(true);
    Txt_MSG->setFrameShape(QFrame::Box);
    Txt_MSG->setAlignment(Qt::AlignCenter);
    Txt_MSG->adjustSize();
    Txt_MSG->hide();
  }

  Frm操作枠 = 部品(this, "Frm操作枠", new QFrame);
  QFrame* f = Frm操作枠;
  Combo1 = 部品(f, "Combo1", new QComboBox);
  Combo1->setGeometry(twips(405, 150, 1725, 330));
  Lbl表種 = 部品(f, "Lbl表種", new QLabel);
  Lbl表種->setGeometry(twips(405, 660, 1740, 270));
  Lbl表種->setStyleSheet(QStringLiteral("color: #008000;"));
  Com形態別売日計表 = 釦(f, "Com形態別売日計表", QStringLiteral("  売上日計表   （売形態別）"), 615, 975, 1350, 465,
                       QStringLiteral("各売形態別に 売上日計表を 出力します"));
  Com形態別売上一覧表 = 釦(f, "Com形態別売上一覧表", QStringLiteral("  売上一覧表    （売形態別）"), 600, 1545, 1350, 465,
                         QStringLiteral("各売形態別(個別)に 売上一覧表を 出力します"));
  Com担当別売日計表 = 釦(f, "Com担当別売日計表", QStringLiteral("  売上日計表   （担当者別）"), 615, 2100, 1350, 465,
                       QStringLiteral("担当者別に 売上日計表を 出力します"));
  Com担当別前頁 = 釦(f, "Com担当別前頁", QStringLiteral("前頁"), 630, 2535, 645, 300);
  Com担当別次頁 = 釦(f, "Com担当別次頁", QStringLiteral("次頁"), 1290, 2535, 645, 300);
  Com部門別 = 釦(f, "Com部門別", QStringLiteral(" 売上日計表    (部門別)　"), 615, 2880, 1350, 465,
               QStringLiteral("部門別に 売上日計表を 出力します"));
  Com部門前頁 = 釦(f, "Com部門前頁", QStringLiteral("前頁"), 615, 3345, 645, 300);
  Com部門次頁 = 釦(f, "Com部門次頁", QStringLiteral("次頁"), 1320, 3345, 645, 300);
  Com売上推移グラフ = 釦(f, "Com売上推移グラフ", QStringLiteral("  売上推移  ｸﾞﾗﾌ作成"), 615, 3705, 1350, 465,
                       QStringLiteral("一ヶ月分の 売上推移ｸﾞﾗﾌを出力します"));
  Comエクスポート = 釦(f, "Comエクスポート", QStringLiteral("EXCEL　へ"), 615, 4515, 1350, 285,
                     QStringLiteral("集計されたデータを ＥＸＥＬで 見られるデータにして 保存します"));
  Com印刷 = 釦(f, "Com印刷", QStringLiteral("印　刷"), 615, 4800, 1350, 405, QStringLiteral("表示中の 帳票を 印刷します"));
  Comキャンセル = 釦(f, "Comキャンセル", QStringLiteral("閉じる"), 615, 5265, 1350, 405);
  鍵札(f, "Lbl1", QStringLiteral("1"), 300, 1050);
  鍵札(f, "Lbl3", QStringLiteral("2"), 300, 1620);
  鍵札(f, "Lbl2", QStringLiteral("3"), 300, 2175);
  Label1 = 鍵札(f, "Label1", QStringLiteral("4"), 300, 2955);
  鍵札(f, "Lbl5", QStringLiteral("5"), 300, 3780);
  鍵札(f, "Lbl7", QStringLiteral("P"), 300, 4860);

  connect(Com形態別売日計表, &QPushButton::clicked, this, [this] { Com形態別売日計表_Click(); });
  connect(Com形態別売上一覧表, &QPushButton::clicked, this, [this] { Com形態別売上一覧表_Click(); });
  connect(Com担当別売日計表, &QPushButton::clicked, this, [this] { Com担当別売日計表_Click(); });
  connect(Com部門別, &QPushButton::clicked, this, [this] { Com部門別_Click(); });
  connect(Com売上推移グラフ, &QPushButton::clicked, this, [this] { Com売上推移グラフ_Click(); });
  connect(Com担当別前頁, &QPushButton::clicked, this, [this] { Com担当別前頁_Click(); });
  connect(Com担当別次頁, &QPushButton::clicked, this, [this] { Com担当別次頁_Click(); });
  connect(Com部門前頁, &QPushButton::clicked, this, [this] { Com部門前頁_Click(); });
  connect(Com部門次頁, &QPushButton::clicked, this, [this] { Com部門次頁_Click(); });
  connect(Com印刷, &QPushButton::clicked, this, [this] { Com印刷_Click(); });
  connect(Comエクスポート, &QPushButton::clicked, this, [this] { Comエクスポート_Click(); });
  connect(Comキャンセル, &QPushButton::clicked, this, &QDialog::reject);
  connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
  for (QScrollBar* s : {VScroll1, HScroll1}) {
    connect(s, &QScrollBar::valueChanged, this, [this] { 絵位置(); });
    connect(s, &QScrollBar::sliderMoved, this, [this] { 絵位置(); });
  }
  // The window sees the keys before its controls.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);

  // An inch has 1440 twips, so the second argument is twips per pixel: at 96 dpi 1440 / 96 = 15.
  // The output and the canvas share this object; the screen keeps its own pointer to resize it and
  // fetch the image.
  画面先_ = std::make_shared<printing::プレビュー出力先>(QSizeF(9525, 7065), 1440.0 / screen::twipsToPixelsX(1440));
  画面_ = std::make_unique<printing::キャンバス>(画面先_);
  画面_->FontName = QStringLiteral("ＭＳ ゴシック");
  画面_->FontSize = 画面フォント;
  // The system's window colour is the ground of lists and boxes (white),
  // not the grey of dialogs.
  画面_->BackColor = colour::toVb(QApplication::palette().color(QPalette::Base));
  描画域_ = QSizeF(9525, 7065);

  Frame1->setGeometry(twips(枠左, 枠上, 9825, 7515));
  Picture内側->setGeometry(twips(0, 0, 9525, 7065));
  resize(screen::twipsToPixelsX(12500), screen::twipsToPixelsY(7900));

  // Loading: the month area, its sales forms and the department switch.
  // Books that cannot be read now: the window says so and closes.
  状態_.売上低限額 = 0;
  if (!障害表示(this, [this] {
        状態_.月度設定(現在処理年月);
        処理年月リスト作成(最新処理年月確認(), Combo1);
        Combo1->setCurrentText(FUN年月和暦表示(状態_.対象処理年月));
        // With the department setting at 0, both the button and its key hint "4" go grey.
        if (sql_functions::Val(FUN設定値読込み(QStringLiteral("部門区分利用"))) == 0) {
          Com部門別->setEnabled(false);
          Label1->setEnabled(false);
        }
      })) {
    表示済み_ = true;  // no first view of books it could not read
    開けずに閉じる(this);
  }
  初期化();
  画面配置();
}

// Defined here because unique_ptr must see the complete canvas type to delete it, and the header
// only declares that type.
SalesListScreen::~SalesListScreen() = default;

QString SalesListScreen::表示表種() const { return Lbl表種->text(); }

QImage SalesListScreen::画面画像() const { return 画面先_->ページ(1); }

void SalesListScreen::初期化() {
  for (QPushButton* b : {Com担当別前頁, Com担当別次頁, Com部門前頁, Com部門次頁}) b->hide();
}

// The leading :: picks the free function; without it the method would find its own name.
long SalesListScreen::FUN売上有無確認() const { return ::FUN売上有無確認(状態_.対象処理年月); }

// Runs a job so that a failure first tidies the printer and then reaches 障害表示, which reports it.
// Calls may be nested, as in the first view, where Combo1_Click guards itself again.
template <class F>
void SalesListScreen::守る(F&& f) {
  障害表示(this, [&] {
    try {
      f();
    } catch (...) {
      // Half a job never goes out, and the next one starts upright.
      printing::キャンバス& p = printing::Printer();
      if (p.文書中()) {
        // A failure of KillDoc itself is swallowed, so the throw below still passes on the first
        // error, the one worth reporting.
        try {
          p.KillDoc();
        } catch (...) {
        }
      }
      p.Orientation = printing::縦向き;
      throw;
    }
  });
}

void SalesListScreen::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (表示済み_) return;
  // Set before any work, so a show event that arrives during the first view does not start it
  // twice.
  表示済み_ = true;
  // At least as wide as the graph's area beside the panel, so no day of the
  // graph lies under the panel.
  障害表示(this, [this] { フォーム位置復元(this, 枠左 + 推移グラフ幅 + 操作枠幅, 0); });
  // As the window comes up: the printer's face, the scroll bars, the first view.
  printing::Printer().FontName = QStringLiteral("ＭＳ 明朝");
  // The bars count in twips: a click on an arrow moves 120, a page 600. The ranges start at zero
  // and get their real maximum from 画面配置.
  for (QScrollBar* s : {VScroll1, HScroll1}) {
    s->setRange(0, 0);
    s->setValue(0);
    s->setPageStep(600);
    s->setSingleStep(120);
  }
  if (表示表種().isEmpty()) {
    // The label must name a view before Combo1_Click runs, since that redraws whatever the label
    // names and draws nothing for an empty one.
    Lbl表種->setText(形態別日計);
    守る([this] { Combo1_Click(); });
  }
}

void SalesListScreen::done(int r) {
  // A window that was never shown has no placement worth keeping. The check and the save come
  // before QDialog::done, which hides the window.
  if (isVisible()) 障害表示(this, [this] { フォーム位置保存(this); });
  QDialog::done(r);
}

// ---- keys

bool SalesListScreen::鍵処理(QKeyEvent* e) {
  // Compares the typed text, not the key code: digits of the number pad count as well, and "P"
  // must be a capital. True means the key is used up.
  const QString t = e->text();
  if (t == QStringLiteral("1")) Com形態別売日計表_Click();
  else if (t == QStringLiteral("2")) Com形態別売上一覧表_Click();
  else if (t == QStringLiteral("3")) Com担当別売日計表_Click();
  else if (t == QStringLiteral("4")) {
    // A key calls the slot directly and so bypasses the disabled button; the state has to be asked
    // for here.
    if (Com部門別->isEnabled()) Com部門別_Click();
  } else if (t == QStringLiteral("5")) Com売上推移グラフ_Click();
  else if (t == QStringLiteral("P")) {
    Com印刷_Click();
    beep::鳴らす();
  } else if (t == QStringLiteral("*")) 売上低限設定();
  else return false;
  return true;
}

bool SalesListScreen::eventFilter(QObject* o, QEvent* e) {
  // Installed on the child widgets by the constructor. With the focus in Combo1, typing "1" thus
  // opens the first view instead of searching the list. Keys sent to the window itself go through
  // keyPressEvent, hence the test against this.
  if (e->type() == QEvent::KeyPress && o != this && 鍵処理(static_cast<QKeyEvent*>(e))) return true;
  return QDialog::eventFilter(o, e);
}

void SalesListScreen::keyPressEvent(QKeyEvent* e) {
  if (鍵処理(e)) return;
  QDialog::keyPressEvent(e);
}

// ---- views

void SalesListScreen::Com形態別売日計表_Click() { 表示(形態別日計); }
void SalesListScreen::Com形態別売上一覧表_Click() { 表示(形態別一覧); }
void SalesListScreen::Com担当別売日計表_Click() { 表示(担当別日計); }
void SalesListScreen::Com部門別_Click() { 表示(部門別日計); }
void SalesListScreen::Com売上推移グラフ_Click() { 表示(推移グラフ); }

void SalesListScreen::Combo1_Click() {
  守る([this] {
    const QString 月 = FUN日付変換(Combo1->currentText(), QStringLiteral("yyyymm"), 日付エラー文);
    // Only a result of six characters is taken as a month; otherwise the state keeps the month it
    // had.
    if (月.size() == 6) 状態_.月度設定(月);
    const QString 表種 = 表示表種();
    if (!表種.isEmpty()) 表示本体(表種);
  });
  // Takes the focus off the month box, so arrow keys pressed next do not change the month.
  Comキャンセル->setFocus();
}

void SalesListScreen::表示(const QString& 表種) {
  守る([&] { 表示本体(表種); });
}

// Draws one view from start to end; callers wrap it in 守る. The label is set first because the
// layout code asks it whether the graph is shown. For a month without sales it is cleared again,
// so print and export find no view and refuse.
void SalesListScreen::表示本体(const QString& 表種) {
  Lbl表種->setText(表種);
  if (FUN売上有無確認() == 0) {
    msgbox::MsgBox(Combo1->currentText() + QStringLiteral("度の 売上データーは 有りません"), msgbox::vbExclamation);
    Lbl表種->clear();
    return;
  }
  // Created after the message box above, so the wait pointer does not cover that question of
  // missing data; it lasts until the method is left.
  砂時計 待ち;
  初期化();
  if (表種 == 推移グラフ) {
    // The export has no workbook for the graph.
    Comエクスポート->setEnabled(false);
    VScroll1->setValue(0);
  } else {
    Comエクスポート->setEnabled(true);
    VScroll1->setValue(0);
    HScroll1->setValue(0);
    VScroll1->show();
    HScroll1->show();
  }
  if (表種 == 形態別日計) {
    集計中表示();
    集計形態別日計(状態_);
    const 印字頁 行 = 形態別売上日計表行(状態_);
    // 集計中表示 has just set the screen font, so the line height can be measured before the area is
    // sized. Two spare lines are added to the rows.
    const double 行高 = 画面_->TextHeight();
    printing::キャンバス& c = 描画開始(形態別日計表幅(状態_.売上形態数) * 0.9 * 120, (行.size() + 2) * 行高);
    行印字(c, 行);
    // Where the last line left the pen is the lower end of the content, and the vertical scroll
    // range follows from it.
    描画終了(c.CurrentY);
  } else if (表種 == 形態別一覧) {
    const 売上一覧表 t = 形態別売上一覧表作成(状態_);
    const 印字頁 行 = 形態別売上一覧表画面行(t);
    const double 行高 = 画面_->TextHeight();
    printing::キャンバス& c = 描画開始((t.幅 * 0.87 + 4) * 120, (行.size() + 2) * 行高);
    行印字(c, 行);
    描画終了(c.CurrentY);
  } else if (表種 == 推移グラフ) {
    集計中表示();
    // The graph has a fixed area and no scroll bars. 画面配置 and 絵位置 leave frame and picture alone in
    // this view, so both are placed here.
    Frame1->resize(screen::twipsToPixelsX(推移グラフ幅), screen::twipsToPixelsY(推移グラフ高));
    VScroll1->hide();
    HScroll1->hide();
    printing::キャンバス& c = 描画開始(推移グラフ幅, 推移グラフ高);
    {
      // the days and the month's total of the scale from one state of the book
      db::ReadScope 読む(共通接続);
      集計形態別日計(状態_);
      売上推移グラフ_出力(状態_, c, false, 推移グラフ幅, 推移グラフ高);
    }
    画面へ();
    Picture内側->move(0, screen::twipsToPixelsY(20));
  } else if (表種 == 担当別日計 || 表種 == 部門別日計) {
    const 日計種別 種別 = 表種 == 担当別日計 ? 日計種別::担当者別 : 日計種別::部門別;
    頁送り b = 送り(種別);
    *b.一覧 = 種別 == 日計種別::担当者別 ? 実行者一覧() : 部門一覧(状態_.対象処理年月);
    const int n = int(b.一覧->size());
    // Five members fit on a page. Up to five need no paging, and the buttons hidden by 初期化 stay
    // hidden. From six on, 表示末尾番号 holds the number of the last member shown, counted from 1:
    // twelve members give 5, 10 and 12.
    if (n < 6) {
      表示末尾番号 = 0;
    } else {
      表示末尾番号 = 5;
      b.前->show();
      b.次->show();
      b.次->setEnabled(true);
      b.前->setEnabled(false);
    }
    日計頁描画(種別, 0);
  }
}

SalesListScreen::頁送り SalesListScreen::送り(日計種別 種別) {
  if (種別 == 日計種別::担当者別) return {Com担当別前頁, Com担当別次頁, &実行者ID_};
  return {Com部門前頁, Com部門次頁, &部門ID一覧_};
}

// Each drawing begins here. Font and size are set again, so nothing left over from the previous
// drawing carries into the next, and the old picture is wiped. The reference returned is to the
// same canvas each time.
printing::キャンバス& SalesListScreen::描画開始(double 幅, double 高さ) {
  // The area is as large as what is drawn on it, so a long month is not cut off.
  描画域_ = QSizeF(std::max(幅, 1200.0), std::max(高さ, 1200.0));
  画面先_->大きさ変更(描画域_);
  画面_->FontName = QStringLiteral("ＭＳ ゴシック");
  画面_->FontSize = 画面フォント;
  画面_->Cls();
  return *画面_;
}

void SalesListScreen::画面へ() {
  Picture内側->setPixmap(QPixmap::fromImage(画面先_->ページ(1)));
  // The label takes the size in logical pixels, which differs from the pixmap's own pixel count on
  // a scaled display.
  Picture内側->resize(Picture内側->pixmap().deviceIndependentSize().toSize());
}

void SalesListScreen::集計中表示() {
  printing::キャンバス& c = 描画開始(9876, 7065);
  c.CurrentX = 3600;
  c.CurrentY = 1440;
  c.Print(QStringLiteral("集計中 少々お待ち下さい"));
  画面へ();
  // The summing that follows does not return to the event loop, so the notice is painted at once.
  Picture内側->repaint();
}

void SalesListScreen::描画終了(double 下端) {
  // Must be stored before 画面配置, which computes the scroll maximum from it.
  描画下端 = 下端;
  画面へ();
  画面配置();
}

void SalesListScreen::日計頁描画(日計種別 種別, int 先頭) {
  // The wait notice stands on the area while the columns are summed.
  printing::キャンバス& c = 描画開始(9876, 7065);
  c.CurrentX = 3600;
  c.CurrentY = 1440;
  c.Print(QStringLiteral(" 少しお待ち下さい。"));
  画面へ();
  Picture内側->repaint();
  // Eight rows come on top of the dates, at 240 twips each. With 31 dates that is 39 rows: the
  // area is 40 * 240 = 9600 high, and the content ends at 39 * 240 = 9360.
  const int 行数 = int(日計表日付(状態_.対象処理年月).size()) + 8;
  // Wipes the notice; c stays valid, being the same canvas at a new size.
  描画開始(9876, (行数 + 1) * 240.0);
  売上日計表描画(c, 状態_, 種別, *送り(種別).一覧, 先頭, 1, false);
  描画終了(行数 * 240.0);
}

// Goes back to the page before the one that ends at 表示末尾番号. From 12 the remainder is 2, so a = 12
// - 7 + 1 = 6 and members 6 to 10 appear; from 10 it is 0 and a = 1. Anything at or below 1 is the
// first page. The member list is read anew at each turn, so the count may have changed.
void SalesListScreen::前頁(日計種別 種別) {
  守る([&] {
    頁送り b = 送り(種別);
    *b.一覧 = 種別 == 日計種別::担当者別 ? 実行者一覧() : 部門一覧(状態_.対象処理年月);
    const int n = int(b.一覧->size());
    const int m = 表示末尾番号;
    const int r = m % 5;
    int a = r > 0 ? m - (r + 5) + 1 : m - 10 + 1;
    if (a <= 1) {
      a = 1;
      b.前->setEnabled(false);
      b.次->setEnabled(true);
      Comキャンセル->setFocus();
    }
    if (a + 4 < n) b.次->setEnabled(true);
    表示末尾番号 = a + 4;
    // a counts from 1, the drawing takes an index from 0.
    日計頁描画(種別, a - 1);
  });
}

// With twelve members, a page ending at 5 is followed by 6 to 10, and one ending at 10 by 11 and
// 12, where the button goes off. The test uses >=, so ten members end at the second page and no
// empty third one follows.
void SalesListScreen::次頁(日計種別 種別) {
  守る([&] {
    頁送り b = 送り(種別);
    *b.一覧 = 種別 == 日計種別::担当者別 ? 実行者一覧() : 部門一覧(状態_.対象処理年月);
    const int n = int(b.一覧->size());
    const int m = 表示末尾番号;
    b.前->setEnabled(true);
    int 末 = m + 5;
    if (m + 5 >= n) {
      末 = n;
      // Disabling a focused button makes Qt move the focus on by itself; moving it first decides
      // where it goes.
      if (b.次->hasFocus()) Comキャンセル->setFocus();
      b.次->setEnabled(false);
    }
    表示末尾番号 = 末;
    // The old last number, counted from 1, is also the index from 0 of the next member.
    日計頁描画(種別, m);
  });
}

void SalesListScreen::Com担当別前頁_Click() { 前頁(日計種別::担当者別); }
void SalesListScreen::Com担当別次頁_Click() { 次頁(日計種別::担当者別); }
void SalesListScreen::Com部門前頁_Click() { 前頁(日計種別::部門別); }
void SalesListScreen::Com部門次頁_Click() { 次頁(日計種別::部門別); }

// ---- printing

void SalesListScreen::担当別売上日計表_印刷() {
  // Empties the screen area and its scroll range before printing. The printer receives the whole
  // list as the staff view last built it, not just the five members on the page.
  描画開始(9876, 1200);
  画面へ();
  描画下端 = 0;
  画面配置();
  売上日計表_印刷(状態_, 日計種別::担当者別, 実行者ID_, printing::Printer());
}

void SalesListScreen::部門別売上日計表_印刷() {
  描画開始(9876, 1200);
  画面へ();
  描画下端 = 0;
  画面配置();
  売上日計表_印刷(状態_, 日計種別::部門別, 部門ID一覧_, printing::Printer());
}

void SalesListScreen::Com印刷_Click() {
  初期化();
  const QString 表種 = 表示表種();
  if (表種.isEmpty()) {
    msgbox::MsgBox(QStringLiteral("先に印刷する表を指定して下さい"), msgbox::vbExclamation);
    return;
  }
  if (msgbox::MsgBox(表種 + QStringLiteral("を　印刷します"), msgbox::vbYesNo + msgbox::vbExclamation) == msgbox::vbNo)
    return;
  // The question stands outside the guard; the print runs inside it, so a failure drops the
  // started document. The tables are made for the printer from 状態_, not copied from the screen.
  守る([&] {
    printing::キャンバス& p = printing::Printer();
    if (表種 == 形態別日計) {
      形態別売上日計表_印刷(状態_, p);
    } else if (表種 == 担当別日計) {
      担当別売上日計表_印刷();
    } else if (表種 == 部門別日計) {
      部門別売上日計表_印刷();
    } else if (表種 == 形態別一覧) {
      形態別売上一覧表_印刷(状態_, p);
      beep::鳴らす();
    } else if (表種 == 推移グラフ) {
      売上推移グラフ_出力(状態_, p, true);
    }
  });
}

// ---- export

void SalesListScreen::Comエクスポート_Click() {
  const QString 表種 = 表示表種();
  if (表種.isEmpty()) {
    msgbox::MsgBox(QStringLiteral("先にエクスポートする表を指定して下さい"), msgbox::vbExclamation);
    return;
  }
  守る([&] {
    const QString 先 = FUN保存先フォルダー選択();
    if (先 == QStringLiteral("キャンセル")) return;
    if (msgbox::MsgBox(表種 + QStringLiteral(" データを Excel へ エクスポートします。\r\r保存先フォルダー [  ") + 先 +
                           QStringLiteral("  ]"),
                       msgbox::vbYesNo) == msgbox::vbNo)
      return;
    // The notice is a child of the window, not of the frame, so the frame's offset is included.
    // With a frame at 10, 600 wide, and a notice of 400, x is (20 + 600 - 400) / 2 = 110.
    Txt_MSG->move((Frame1->x() * 2 + Frame1->width() - Txt_MSG->width()) / 2,
                  (Frame1->y() * 2 + Frame1->height() - Txt_MSG->height()) / 2);
    Txt_MSG->show();
    Txt_MSG->raise();
    Txt_MSG->repaint();
    事象::描画処理();
    書込み結果 r = 書込み結果::書込みなし;
    try {
      const QString& 月 = 状態_.対象処理年月;
      if (表種 == 形態別日計) r = EXCEL_形態別日計表_集計(月, 先);
      else if (表種 == 担当別日計) r = EXCEL_担当別売上日計表_書込み(月, 先);
      else if (表種 == 部門別日計) r = EXCEL_部門別売上日計表_書込み(月, 先);
      else if (表種 == 形態別一覧) r = EXCEL_形態別売上一覧表_書込み(月, 先);
    } catch (...) {
      // Hidden before the error travels on, so the notice is gone when 障害表示 reports it.
      Txt_MSG->hide();
      throw;
    }
    Txt_MSG->hide();
    // Only a written workbook ends with the message; a failure has shown its own.
    if (r == 書込み結果::書込み済み) msgbox::MsgBox(QStringLiteral("エクスポート終了"));
  });
}

// ---- lower limit

void SalesListScreen::売上低限設定() {
  const std::optional<QString> a = dialogs::入力ボックス(QStringLiteral("売上低限金額をいくら以上にしますか ？"),
                                                      QStringLiteral("低限金額の設定"), QStringLiteral("0"),
                                                      QPointF(100, 100));
  // Cancelling sets the limit to 0 and does not keep the former one. Nothing is redrawn here; the
  // value waits in the state.
  状態_.売上低限額 = a ? sql_functions::Val(*a) : 0;
}

// ---- layout

void SalesListScreen::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  画面配置();
}

// Fits frame, bars and panel to the window, height before width, because each step reads back what
// the last one set. A window of 12500 by 7900 gives a frame of 12500 - 2265 - 255 - 135 = 9845 by
// 7500. Content ending at 9360 then scrolls by 9360 - (7500 - 120) = 1980, and an area 9876 wide
// by 31. The pixel rounding can shift these a little.
void SalesListScreen::画面配置() {
  const double W = 幅twips(this), H = 高twips(this);
  if (表示表種() != 推移グラフ) {
    const double 枠高 = H - 400;
    if (枠高 > 1) {
      Frame1->setGeometry(twips(枠左, 枠上, int(幅twips(Frame1)), int(枠高)));
      VScroll1->setGeometry(twips(int(枠左 + 幅twips(Frame1)), 枠上, 縦棒幅, int(枠高)));
      HScroll1->setGeometry(twips(枠左, int(枠上 + 枠高), int(幅twips(Frame1)), 横棒高));
    }
    const double 下余り = 描画下端 - (高twips(Frame1) - 120);
    VScroll1->setMaximum(下余り > 0 ? int(std::ceil(下余り)) : 0);
    if (W > 操作枠幅 + 縦棒幅 + 枠左) {
      const double 枠幅 = W - 操作枠幅 - 縦棒幅 - 枠左;
      Frame1->setGeometry(twips(枠左, 枠上, int(枠幅), int(高twips(Frame1))));
      VScroll1->move(Frame1->x() + Frame1->width(), VScroll1->y());
      if (枠幅 - 縦棒幅 - 50 > 0) {
        HScroll1->resize(Frame1->width(), HScroll1->height());
        const double 横余り = 描画域_.width() - 枠幅;
        HScroll1->setMaximum(横余り > 0 ? int(std::ceil(横余り)) : 0);
      }
    }
    絵位置();
  }
  // This resize leads back here through resizeEvent; it settles because a resize to the present
  // size raises no event.
  if (W < 2500) resize(screen::twipsToPixelsX(2500), height());
  Frm操作枠->setGeometry(twips(int(std::max(W, 2500.0) - 操作枠幅), 0, int(操作枠幅), int(H)));
}

void SalesListScreen::絵位置() {
  if (表示表種() == 推移グラフ) return;
  // Scrolling moves the label the opposite way inside the frame, which clips it.
  Picture内側->move(-screen::twipsToPixelsX(HScroll1->value()), -screen::twipsToPixelsY(VScroll1->value()));
}
