/*
 * Shows the four annual statements one at a time on an off-screen canvas in twips, copies the
 * finished page into a label that a scroll bar slides, and sends the same statements to the
 * printer. Figures arrive through 報告用決算書 and stay in d_; each activation rereads the company name
 * and draws the cover. A button or key leads through 表示, which clears the canvas, draws the
 * statement and then sets the scroll range from the height drawn. The text of Lbl帳票名 records which
 * statement is on the canvas, and printing the shown one depends on it.
 */
#include "reports/ui/annual_report_screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

#include "common/globals.h"
#include "common/settings.h"
#include "common/ui/fault_notice.h"
#include "common/ui/screen_place.h"
#include "common/ui/widget_parts.h"
#include "common/ui/window_placement_ui.h"
#include "platform/beep.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/deferred_error.h"
#include "platform/ui/wheel_scroll.h"
#include "reports/ui/report_window_layout.h"

using screen_place::twips;

using 部品作り::部品;
using 部品作り::ボタン;
using 部品作り::ラベル;

namespace {

constexpr double 画面幅 = 8600;   // twips of the canvas
// The canvas is narrower by this margin: 8600 - 500 = 8100 twips, or 540 image pixels at 15 twips
// each. 画面更新 puts the margin back when it copies the page.
constexpr double 左余白 = 500;    // drawing x = 0 lies this far inside the canvas
constexpr double 画素 = 15;       // twips per image pixel

// The order must match the enum 帳票, whose values are cast to this index; k has to be 0 to 3.
// Com印刷_Click also finds the statement by comparing these texts, so they must stay distinct.
const char* 帳票名(int k) {
  static const char* 名[] = {"表紙", "貸借対照書", "損益計算書", "経費明細書"};
  return 名[k];
}

}  // namespace

AnnualReportScreen::AnnualReportScreen(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("各_決算書_報告用"));
  setWindowTitle(QStringLiteral("決算書"));
  setProperty("MDI子", true);
  setProperty("ヘルプ番号", 39);
  resize(screen::twipsToPixelsX(11400), screen::twipsToPixelsY(8400));

  Picture2 = 部品(this, "Picture2", new QWidget);
  Picture2->setGeometry(twips(60, 60, int(画面幅), 7700));
  control_array::背景設定(Picture2, Qt::white);
  Picture1 = 部品(Picture2, "Picture1", new QLabel);
  Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  VScroll1 = 部品(this, "VScroll1", new QScrollBar(Qt::Vertical));
  VScroll1->setGeometry(twips(60 + int(画面幅), 60, 255, 7700));

  Frm操作枠 = 部品(this, "Frm操作枠", new QWidget);
  Frm操作枠->setGeometry(twips(9000, 0, 2400, 8400));
  Com表紙表示 = ボタン(Frm操作枠, "Com表紙表示", "表   紙", twips(400, 600, 1820, 420), "表紙を表示します");
  Com貸借対照書 = ボタン(Frm操作枠, "Com貸借対照書", "貸借対照書", twips(400, 1100, 1820, 420), "貸借対照表を 画面出力します");
  Com損益計算書 = ボタン(Frm操作枠, "Com損益計算書", "損益計算書", twips(400, 1600, 1820, 420), "損益計算書を 画面出力します");
  Com経費明細書 = ボタン(Frm操作枠, "Com経費明細書", "経費明細書", twips(400, 2100, 1820, 420), "経費明細書を 画面出力します");
  Com印刷 = ボタン(Frm操作枠, "Com印刷", "表示画面　印刷", twips(400, 2800, 1820, 420), "表示中の 帳簿を 印刷します");
  Com全て印刷 = ボタン(Frm操作枠, "Com全て印刷", "印　　刷", twips(400, 3300, 1820, 420),
                     "上の 1～4の 帳簿全てを 印刷します");
  Comキャンセル = ボタン(Frm操作枠, "Comキャンセル", "閉じる", twips(400, 4000, 1820, 420));
  const char* 鍵[][2] = {{"Label1", "1"}, {"Label2", "2"}, {"Label3", "3"},
                         {"Label4", "4"}, {"Label8", "P"}, {"Label5", "ESC"}};
  // Each key label stands 50 twips below the top of its button, for example 650 beside the button
  // at 600. Com印刷 has no label, although the key Z runs it.
  const int 鍵位置[] = {650, 1150, 1650, 2150, 3350, 4050};
  // From the panel's edge, so that "ESC" keeps a gap to its button.
  for (int i = 0; i < 6; ++i) ラベル(Frm操作枠, 鍵[i][0], 鍵[i][1], twips(0, 鍵位置[i], 390, 300));
  Lbl帳票名 = ラベル(Frm操作枠, "Lbl帳票名", "", twips(60, 4700, 2200, 300));

  auto* 枠 = 部品(this, "Frm自社名登録枠", new QGroupBox(QStringLiteral("自社名登録")));
  Frm自社名登録枠 = 枠;
  枠->setGeometry(twips(900, 1800, 6600, 2700));
  control_array::背景設定(枠, QColor(0xFF, 0xFF, 0xE0));
  ラベル(枠, "Label7", "ここに 自店名を 入力して下さい", twips(300, 350, 6000, 300));
  ラベル(枠, "Label6", "自社名", twips(300, 850, 900, 300));
  Txt自社名 = 部品(枠, "Txt自社名", new QLineEdit);
  Txt自社名->setGeometry(twips(1250, 800, 5000, 400));
  Txt自社名->setToolTip(QStringLiteral("決算書に 印刷される 自社名を 入力します"));
  ラベル(枠, "Label9", "自社名が 登録保存されると 次回から この入力枠は 表示されません", twips(300, 1400, 6100, 300));
  Com保存 = ボタン(枠, "Com保存", "保存", twips(3000, 1950, 1500, 450));
  Comキャンセル2 = ボタン(枠, "Comキャンセル2", "キャンセル", twips(4700, 1950, 1500, 450));
  // Stays hidden until 活性化 finds no stored company name.
  枠->hide();

  // loading
  フォーム位置復元(this, 11400, 0);
  画面先_ = std::make_shared<printing::プレビュー出力先>(QSizeF(画面幅 - 左余白, 19200), 画素);
  画面_ = std::make_unique<printing::キャンバス>(画面先_);
  画面_->FontName = QStringLiteral("ＭＳ ゴシック");
  画面_->FontSize = 9;
  // Needs the canvas, Picture1 and VScroll1 to exist already, since it clears the first, fills the
  // second and reads the position of the third.
  画面消去();
  VScroll1->setRange(0, 0);
  VScroll1->setPageStep(500);
  VScroll1->setSingleStep(50);

  connect(Com表紙表示, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { Com表紙表示_Click(); }); });
  connect(Com貸借対照書, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { Com貸借対照書_Click(); }); });
  connect(Com損益計算書, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { Com損益計算書_Click(); }); });
  connect(Com経費明細書, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { Com経費明細書_Click(); }); });
  connect(Com印刷, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { Com印刷_Click(); }); });
  connect(Com全て印刷, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { Com全て印刷_Click(); }); });
  connect(Com保存, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { Com保存_Click(); }); });
  connect(Comキャンセル2, &QPushButton::clicked, this, [this] { Comキャンセル2_Click(); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { close(); });
  wheel_scroll::棒に渡す(Picture2, VScroll1);
  // Scrolling just moves the finished picture up by the bar's value; nothing is drawn again.
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { control_array::上端設定(Picture1, -v); });
  control_array::キー先取り(this, this);
}

// Defined here because the header merely declares キャンバス, and the unique_ptr needs the complete
// type to delete it.
AnnualReportScreen::~AnnualReportScreen() = default;

void AnnualReportScreen::報告用決算書(const QString& 表示年月, int16_t 科目件数, const QStringList& 科目ID配列,
                                      const QStringList& 科目名配列, const std::vector<double>& 累計額配列,
                                      double 期首棚卸額, double 月末棚卸額, const std::array<int16_t, 15>& 区分末尾) {
  d_.受取り(表示年月, 科目件数, 科目ID配列, 科目名配列, 累計額配列, 期首棚卸額, 月末棚卸額, 区分末尾);
  // Read before show(): a window that was hidden gets its drawing from the activation event, and a
  // test made afterwards could draw the same figures twice.
  const bool 表示中 = isVisible();
  show();
  raise();
  activateWindow();
  // Already active (an MDI child, or a window that kept the focus): the new
  // figures show at once, as a fresh activation would.
  if (表示中 && 活性中_) 障害表示(this, [this] { 活性化(); });
}

// ---- activation

void AnnualReportScreen::活性監視() {
  // Show events come again each time the window reappears; a second connection would run 活性化 twice
  // for one activation.
  if (監視済み_) return;
  auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
  // Without a subwindow inside an area there is nothing to watch yet. The flag stays false, so the
  // next Show event tries again.
  if (!sub || !sub->mdiArea()) return;
  監視済み_ = true;
  connect(sub->mdiArea(), &QMdiArea::subWindowActivated, this, [this, sub](QMdiSubWindow* w) {
    // No active subwindow at all is not a change to another one. 活性中_ keeps its value, and the
    // same window coming back does not count as a new activation.
    if (!w) return;
    if (w != sub) {
      活性中_ = false;
    } else if (!活性中_) {
      活性中_ = true;
      障害表示(this, [this] { 活性化(); });
    }
  });
}

bool AnnualReportScreen::event(QEvent* e) {
  if (e->type() == QEvent::Show) 活性監視();
  // One activation can be reported both here and by the MDI area; whichever comes first sets 活性中_,
  // and the other then finds it set and draws nothing.
  if (e->type() == QEvent::WindowActivate && !活性中_) {
    活性中_ = true;
    障害表示(this, [this] { 活性化(); });
  } else if (e->type() == QEvent::WindowDeactivate) {
    // A message box or dialog of this window keeps it the active form.
    QWidget* m = QApplication::activeModalWidget();
    if (!m || m == window()) 活性中_ = false;
  }
  return QWidget::event(e);
}

void AnnualReportScreen::活性化() {
  // The name has to be read before the cover is drawn, because 描画 copies 自社名_ into the drawing
  // object.
  自社名_ = FUN設定値読込み(QStringLiteral("自社社名"));
  Com表紙表示_Click();
  if (自社名_.trimmed().isEmpty()) {
    Frm自社名登録枠->show();
    Frm自社名登録枠->raise();
    // Must come after the cover: 表示 ends by moving the focus to a button, which would take it away
    // from the name box.
    Txt自社名->setFocus();
  }
}

// ---- drawing

void AnnualReportScreen::画面消去() {
  // tall enough for every account of the chart on the longest statement
  const double 高さ = std::max(19200.0, (std::max(int(勘定科目最大登録数), d_.科目件数) + 60) * 240.0);
  // The floor of 19200 twips equals 80 rows of 240, so with the 60 spare rows it is enough for 20
  // accounts; 100 accounts give 160 x 240 = 38400.
  画面先_->大きさ変更(QSizeF(画面幅 - 左余白, 高さ));
  画面_->Cls();
  画面_->CurrentX = 0;
  画面_->CurrentY = 0;
  描画高さ_ = 0;
  画面更新();
}

void AnnualReportScreen::画面更新() {
  const QImage 頁 = 画面先_->ページ(1);
  const double 比 = 頁.devicePixelRatio();
  // The picture is at least 19200 twips tall, even for a cleared canvas, and the next step cuts it
  // to the page's height so that no more than the page is copied.
  const double 高 = std::max(描画高さ_, 19200.0);
  QImage 像(int(画面幅 / 画素 * 比), int(std::ceil(std::min(高, 頁.deviceIndependentSize().height() * 画素) / 画素 * 比)),
            QImage::Format_RGB32);
  // The image has 比 times as many real pixels as its logical size. With the ratio set, the painter
  // and the label both count in logical pixels and the text stays sharp on scaled displays.
  像.setDevicePixelRatio(比);
  像.fill(Qt::white);
  {
    QPainter p(&像);
    p.drawImage(QPointF(左余白 / 画素, 0), 頁);
  }
  画像_ = 像;
  Picture1->setPixmap(QPixmap::fromImage(画像_));
  // Placed at the current scroll value, so a redraw does not jump back to the top while the bar
  // stands lower.
  control_array::配置(Picture1, QRectF(0, -VScroll1->value(), 画面幅, 画像_.deviceIndependentSize().height() * 画素));
}

void AnnualReportScreen::スクロール範囲() {
  const double 見える = control_array::配置値(Picture2).height();
  // With 10000 twips drawn and 7700 visible the bar runs to 2300. A smaller maximum makes Qt pull
  // the value in, and valueChanged then moves the picture along.
  VScroll1->setMaximum(描画高さ_ - 見える > 0 ? int(std::ceil(描画高さ_ - 見える)) : 0);
  wheel_scroll::頁を合わせる(VScroll1, 見える);
}

// Draws one statement on the canvas or on the printer with the same drawing object. The height,
// picture and scroll range are renewed for the screen alone, so printing leaves the view as it is.
void AnnualReportScreen::描画(帳票 k, bool 画面, const QString& 出力区分) {
  printing::キャンバス& 先 = 画面 ? *画面_ : printing::Printer();
  報告用決算書描画 w(d_, 先, 画面);
  w.自社名 = 自社名_;
  try {
    switch (k) {
      case 帳票::表紙: w.表紙作成(出力区分); break;
      case 帳票::貸借: w.貸借対照表出力(出力区分); break;
      case 帳票::損益: w.損益計算書作成(出力区分); break;
      case 帳票::経費: w.経費明細書作成(出力区分); break;
    }
  } catch (...) {
    // a failed job is thrown away, never left open on the printer
    if (!画面) {
      try {
        先.KillDoc();
      } catch (const std::exception&) {
      }
    }
    // Passed on so that 障害表示 around the handler can report it; the lines below, which take over
    // the drawn size, are skipped.
    throw;
  }
  描画倍率_ = w.描画倍率();
  if (画面) {
    描画高さ_ = w.描画高さ();
    画面更新();
    スクロール範囲();
  }
}

void AnnualReportScreen::表示(帳票 k) {
  Lbl帳票名->setText(QString::fromUtf8(帳票名(int(k))));
  画面消去();
  描画(k, true, QStringLiteral("画面"));
  // Indexed by the statement just shown, this holds the button of the following one, with the
  // cover after the expense statement. Pressing the space bar repeatedly therefore steps through
  // the set.
  QPushButton* 次[] = {Com貸借対照書, Com損益計算書, Com経費明細書, Com表紙表示};
  次[int(k)]->setFocus();
}

void AnnualReportScreen::Com表紙表示_Click() { 表示(帳票::表紙); }
void AnnualReportScreen::Com貸借対照書_Click() { 表示(帳票::貸借); }
void AnnualReportScreen::Com損益計算書_Click() { 表示(帳票::損益); }
void AnnualReportScreen::Com経費明細書_Click() { 表示(帳票::経費); }

void AnnualReportScreen::Com印刷_Click() {
  const QString n = Lbl帳票名->text();
  // Empty before the first statement is shown and after Com全て印刷_Click, which leaves progress lines
  // on the canvas instead of a statement.
  if (n.isEmpty()) {
    msgbox::MsgBox(QStringLiteral("先に出力する帳票を指定して下さい"), msgbox::vbExclamation);
    return;
  }
  if (msgbox::MsgBox(n + QStringLiteral("を　印刷します"), msgbox::vbYesNo + msgbox::vbExclamation) == msgbox::vbNo)
    return;
  printing::キャンバス& p = printing::Printer();
  p.FontName = QStringLiteral("ＭＳ ゴシック");
  p.FontSize = 12;
  // Printing the empty line moves the position down, so it is remembered here and put back for the
  // statement to start at the same height.
  const double y = p.CurrentY;
  p.Print();
  p.CurrentY = y;
  for (int k = 0; k < 4; ++k)
    if (n == QString::fromUtf8(帳票名(k))) 描画(帳票(k), false, QStringLiteral("印刷"));
}

void AnnualReportScreen::Com全て印刷_Click() {
  const QString 改 = QStringLiteral("\r\n");
  const QString 文 = QStringLiteral("表   紙  ") + 改 + QStringLiteral("貸借対照表") + 改 + QStringLiteral("損益計算書") +
                    改 + QStringLiteral("経費明細") + 改 + QStringLiteral("の 各帳票を印刷します") + 改 +
                    QStringLiteral("よろしいですか");
  if (msgbox::MsgBox(文, msgbox::vbYesNo + msgbox::vbInformation) == msgbox::vbNo) return;
  // The canvas is about to hold progress text, so no statement may count as shown.
  Lbl帳票名->clear();
  画面消去();
  printing::印刷一括 一括;  // the four statements
  printing::キャンバス& p = printing::Printer();
  p.FontName = QStringLiteral("ＭＳ ゴシック");
  p.FontSize = 12;
  auto 進行 = [this](double y, const QString& s) {
    画面_->CurrentX = 2500;
    画面_->CurrentY = y;
    画面_->Print(s);
    画面更新();
  };
  進行(1600, QStringLiteral("[  表紙作成    ]  作成"));
  描画(帳票::表紙, false, QStringLiteral("印刷"));
  進行(2000, QStringLiteral("[  貸借対照表  ]  作成"));
  描画(帳票::貸借, false, QStringLiteral("印刷"));
  進行(2400, QStringLiteral("[  損益計算書  ]  作成"));
  描画(帳票::損益, false, QStringLiteral("印刷"));
  進行(2800, QStringLiteral("[  経費明細書  ]  作成"));
  描画(帳票::経費, false, QStringLiteral("印刷"));
  画面_->CurrentX = 1700;
  画面_->CurrentY = 4600;
  画面_->Print(QStringLiteral(" ********** 　 印刷終了　 **********"));
  画面更新();
  beep::鳴らす();
  Comキャンセル->setFocus();
  // Reached after all four statements went through; an exception in one of them leaves the
  // function before this call.
  一括.終了();
}

// ---- company name

void AnnualReportScreen::Com保存_Click() {
  const QString 名 = Txt自社名->text();
  if (msgbox::MsgBox(QStringLiteral("自社名を [ ") + 名 + QStringLiteral(" ] で 登録します"), msgbox::vbYesNo) ==
      msgbox::vbNo) {
    Txt自社名->setFocus();
    return;
  }
  設定値書込み(QStringLiteral("自社社名"), 名);
  Frm自社名登録枠->hide();
  // Read back from the settings, so the cover shows the name as it was stored.
  自社名_ = FUN設定値読込み(QStringLiteral("自社社名"));
  Com表紙表示_Click();
}

// Uses the typed name without storing it. The cover is not redrawn here, so the name appears with
// the next statement drawn, and the next activation replaces it with the stored setting.
void AnnualReportScreen::Comキャンセル2_Click() {
  自社名_ = Txt自社名->text();
  Frm自社名登録枠->hide();
}

// ---- keys, size, closing

bool AnnualReportScreen::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    // Tested before the name box, so Escape closes the window even while the name is being typed.
    if (k->key() == Qt::Key_Escape) {
      close();
      return true;
    }
    // Typing the company name is not a command.
    if (o == Txt自社名) return false;
    // Taken here, so the press does not run again on its way up through the
    // parents, which watch the keys as well.
    const QString t = k->text();
    // The typed text is compared, not the key code, so digits of the number pad work too and the
    // letters have to be capitals.
    if (t == u"1") 障害表示(this, [this] { Com表紙表示_Click(); });
    else if (t == u"2") 障害表示(this, [this] { Com貸借対照書_Click(); });
    else if (t == u"3") 障害表示(this, [this] { Com損益計算書_Click(); });
    else if (t == u"4") 障害表示(this, [this] { Com経費明細書_Click(); });
    else if (t == u"P") 障害表示(this, [this] { Com全て印刷_Click(); });
    else if (t == u"Z") 障害表示(this, [this] { Com印刷_Click(); });
    else return false;
    return true;
  }
  return QWidget::eventFilter(o, e);
}

void AnnualReportScreen::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // The scroll range depends on the visible height of Picture2, so it is worked out again once the
  // layout has been changed.
  if (帳票窓配置(this, Picture2, VScroll1, Frm操作枠)) スクロール範囲();
}

void AnnualReportScreen::closeEvent(QCloseEvent* e) {
  フォーム位置保存(this);
  QWidget::closeEvent(e);
}
