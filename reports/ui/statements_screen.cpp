/*
 * Shows one of three statements for a chosen month, prints them, and leads on to the ledger, the
 * inventory dialog and the annual report. The month, the accounts and the figures live in d_ and
 * are loaded in that order before anything is drawn; the drawing class then fills either the
 * screen canvas or the printer. On screen the drawn page becomes a pixmap in Picture1, with
 * account names laid over it as real labels so that they can be clicked. The caption in Lbl帳票名 is
 * the record of which statement is shown, and both redrawing and printing read it.
 */
#include "reports/ui/statements_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

#include "common/dates.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/month_areas.h"
#include "common/stock_value.h"
#include "common/ui/month_list_boxes.h"
#include "common/ui/screen_place.h"
#include "common/ui/screen_registry.h"
#include "common/ui/widget_parts.h"
#include "common/ui/window_placement_ui.h"
#include "platform/beep.h"
#include "platform/event_pump.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/wheel_scroll.h"
#include "common/ui/fault_notice.h"
#include "reports/statements_print.h"
#include "reports/ui/annual_report_screen.h"
#include "reports/ui/report_window_layout.h"
#include "reports/ui/statements_hooks.h"

using screen_place::twips;

using 部品作り::部品;
using 部品作り::ボタン;
using 部品作り::ラベル;

namespace {

constexpr double 画面幅 = 8600;  // twips of the canvas, wider than the widest statement

const QString 名札説明 = QStringLiteral("科目名(青色)を クリックすると 総勘定元帳を　見る事が出来ます");

}  // namespace

// The order matters: the label pool and the canvas must exist before the first drawing, and the
// figures must be loaded before it too. The balance sheet is therefore drawn as the very last
// step.
StatementsScreen::StatementsScreen(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("各_決算書"));
  setWindowTitle(QStringLiteral("決算書"));
  setProperty("MDI子", true);
  setProperty("ヘルプ番号", 39);
  resize(screen::twipsToPixelsX(11400), screen::twipsToPixelsY(8400));

  Picture2 = 部品(this, "Picture2", new QWidget);
  Picture2->setGeometry(twips(60, 60, int(画面幅), 7700));
  control_array::背景設定(Picture2, Qt::white);
  Picture1 = 部品(Picture2, "Picture1", new QLabel);
  Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Picture1->setToolTip(名札説明);
  Picture1->installEventFilter(this);
  VScroll1 = 部品(this, "VScroll1", new QScrollBar(Qt::Vertical));
  VScroll1->setGeometry(twips(60 + int(画面幅), 60, 255, 7700));

  Frm操作枠 = 部品(this, "Frm操作枠", new QWidget);
  Frm操作枠->setGeometry(twips(9000, 0, 2400, 8400));
  auto* 総決算 = new QWidget(Frm操作枠);
  総決算->setGeometry(twips(60, 60, 2280, 700));
  new QLabel(QStringLiteral("総決算用"), 総決算);
  Com報告用決算書 = ボタン(総決算, "Com報告用決算書", "決算報告書", twips(60, 250, 2160, 400),
                           "税務署などに 提出する 決算書を 作成します");
  Label4 = ラベル(Frm操作枠, "Label4", "表示月度", twips(60, 850, 2200, 250));
  Combo表示月度 = 部品(Frm操作枠, "Combo表示月度", new QComboBox);
  Combo表示月度->setGeometry(twips(60, 1100, 2200, 330));
  Check印刷日印字有無 = 部品(Frm操作枠, "Check印刷日印字有無", new QCheckBox(QStringLiteral("印刷日 印字")));
  Check印刷日印字有無->setGeometry(twips(60, 1550, 2200, 300));
  Check印刷日印字有無->setToolTip(QStringLiteral("最下段へ 印刷日を 印字します"));
  Com在庫額設定 = ボタン(Frm操作枠, "Com在庫額設定", "棚卸手動設定", twips(60, 1950, 2160, 420),
                       "棚卸金額を キー入力して 設定出来ます");
  Com貸借対照書 = ボタン(Frm操作枠, "Com貸借対照書", "貸借対照書", twips(400, 2600, 1820, 420), "貸借対照表を 画面出力します");
  Com損益計算書 = ボタン(Frm操作枠, "Com損益計算書", "損益計算書", twips(400, 3100, 1820, 420), "損益計算書を 画面出力します");
  Com経費明細書 = ボタン(Frm操作枠, "Com経費明細書", "経費明細書", twips(400, 3600, 1820, 420), "経費明細書を 画面出力します");
  Com全て印刷 = ボタン(Frm操作枠, "Com全て印刷", "全て印刷", twips(400, 4300, 1820, 420),
                     "上の 1・2・3の 帳簿全てを 印刷します");
  Com印刷 = ボタン(Frm操作枠, "Com印刷", "表示画面　印刷", twips(400, 4800, 1820, 420), "表示中の 帳簿を 印刷します");
  Comキャンセル = ボタン(Frm操作枠, "Comキャンセル", "閉じる", twips(400, 5500, 1820, 420));
  Com貸借対照書->setDefault(true);
  const char* 鍵[][2] = {{"Label1", "1"}, {"Label2", "2"}, {"Label3", "3"},
                         {"Label_z", "Z"}, {"Label8", "P"}, {"Label5", "ESC"}};
  // Each key caption sits 50 twips below the top of its button, for example 2650 for the button at
  // 2600, so moving a button means moving its entry here.
  const int 鍵位置[] = {2650, 3150, 3650, 4350, 4850, 5550};
  // From the panel's edge, so that "ESC" keeps a gap to its button.
  for (int i = 0; i < 6; ++i) ラベル(Frm操作枠, 鍵[i][0], 鍵[i][1], twips(0, 鍵位置[i], 390, 300));
  Lbl帳票名 = ラベル(Frm操作枠, "Lbl帳票名", "決算書", twips(60, 6200, 2200, 300));

  // the name labels, created once
  auto* 型 = 部品(Picture1, "Lbl科目名", new QLabel);
  型->setProperty("index", 0);
  型->hide();
  // Label n is stored at position n - 1 of 名札_, which 名札設定 relies on. The labels are pooled: a
  // redraw hides and reuses them instead of creating new ones.
  for (int n = 1; n <= 勘定科目最大登録数 + 1; ++n) {
    auto* l = control_array::要素作成<QLabel>(Picture1, QStringLiteral("Lbl科目名"), n);
    QFont f(QStringLiteral("ＭＳ Ｐゴシック"));
    f.setPointSizeF(9.75);
    l->setFont(f);
    l->setToolTip(名札説明);
    l->setCursor(Qt::PointingHandCursor);
    l->installEventFilter(this);
    l->hide();
    名札_.append(l);
  }

  フォーム位置復元(this, 11400, 0);
  // The target is shared between this window and the canvas: the canvas draws into it, while the
  // window resizes it and takes page images from it.
  画面先_ = std::make_shared<printing::プレビュー出力先>(QSizeF(画面幅, 19200));
  画面_ = std::make_unique<printing::キャンバス>(画面先_);
  画面_->FontName = QStringLiteral("ＭＳ ゴシック");
  画面_->FontSize = 9.75;
  VScroll1->setRange(0, 0);
  VScroll1->setPageStep(500);
  VScroll1->setSingleStep(50);

  // Books that cannot be read now: the window says so and closes.
  const bool 読めた = 障害表示(this, [this] {
    // The month comes first because 表示年月 selects the list entry below; the accounts are read
    // before the figures, as in 読み直し.
    d_.月設定(現在処理年月);
    処理年月リスト作成(最新処理年月確認(), Combo表示月度);
    Combo表示月度->setCurrentText(FUN年月和暦表示(d_.表示年月));
    d_.科目読込み();
    d_.決算データ作成();
  });

  // Every handler that draws, prints or reads runs inside 障害表示, so a failure becomes a message; Qt
  // does not support exceptions leaving a slot.
  connect(Com貸借対照書, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { Com貸借対照書_Click(); }); });
  connect(Com損益計算書, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { Com損益計算書_Click(); }); });
  connect(Com経費明細書, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { Com経費明細書_Click(); }); });
  connect(Com印刷, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { Com印刷_Click(); }); });
  connect(Com全て印刷, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { Com全て印刷_Click(); }); });
  connect(Com在庫額設定, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { Com在庫額設定_Click(); }); });
  control_array::押下で動作(
      Com報告用決算書, [this](Qt::MouseButton) { 障害表示(this, [this] { Com報告用決算書_Click(); }); }, false);
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { close(); });
  connect(Combo表示月度, &QComboBox::activated, this, [this] { 障害表示(this, [this] { Combo表示月度_Click(); }); });
  // An empty caption means that no statement is on screen, as after printing all three. Otherwise
  // the redraw leaves the focus on the check box.
  connect(Check印刷日印字有無, &QCheckBox::clicked, this, [this] {
    if (Lbl帳票名->text().isEmpty()) return;
    障害表示(this, [this] { 帳票名で再描画(false); });
  });
  wheel_scroll::棒に渡す(Picture2, VScroll1);
  // The bar counts in twips, so a value of 500 puts the top of the picture at -500. While the
  // slider is dragged the focus stays put; sliderReleased moves it afterwards.
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) {
    control_array::上端設定(Picture1, -v);
    if (!VScroll1->isSliderDown()) Comキャンセル->setFocus();
  });
  connect(VScroll1, &QScrollBar::sliderReleased, this, [this] { Comキャンセル->setFocus(); });
  Com在庫額設定->installEventFilter(this);
  control_array::キー先取り(this, this);

  // The short circuit skips the first drawing when the books could not be read; a failure of
  // either step closes the window.
  if (!読めた || !障害表示(this, [this] { Com貸借対照書_Click(); })) 開けずに閉じる(this);
}

// Defined here because the header only forward-declares printing::キャンバス, and unique_ptr needs the
// complete type to delete it.
StatementsScreen::~StatementsScreen() = default;

// One clock reading serves both halves, so the date and the time cannot fall on different sides of
// midnight.
QString StatementsScreen::日付時刻() const {
  const QDateTime t = QDateTime::currentDateTime();
  return t.toString(QStringLiteral("MM-dd-yyyy")) + QStringLiteral(" / ") + t.toString(QStringLiteral("HH:mm"));
}

// Statement keys are matched by the text they produce, so a 1 from the number pad works like one
// from the top row. Keys that are not listed return false and go on to the focused widget.
bool StatementsScreen::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const QString k = static_cast<QKeyEvent*>(e)->text();
    // upper case only: the start-up switches Caps Lock on
    if (k == u"1") 障害表示(this, [this] { Com貸借対照書_Click(); });
    else if (k == u"2") 障害表示(this, [this] { Com損益計算書_Click(); });
    else if (k == u"3") 障害表示(this, [this] { Com経費明細書_Click(); });
    else if (k == u"Z") 障害表示(this, [this] { Com全て印刷_Click(); });
    else if (k == u"P") 障害表示(this, [this] { Com印刷_Click(); });
    else if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
      close();
      return true;
    } else
      return false;
    // taken here: the parents watch the keys too and would run it again
    return true;
  }
  // Notes the inventory figure when the button gains focus, and lets the event go on. With the
  // default rounding mode halves go to the even number: 1000.5 gives 1000 and 1001.5 gives 1002.
  if (o == Com在庫額設定 && e->type() == QEvent::FocusIn) d_.棚卸額確認値 = int32_t(std::nearbyint(d_.月末棚卸額));
  if (e->type() == QEvent::MouseButtonPress) {
    // Picture1 is a QLabel as well, so the element number tells a name label from the page behind
    // it. Returning true also keeps the press from passing up to Picture1, whose branch would
    // beep.
    if (auto* l = qobject_cast<QLabel*>(o); l && control_array::番号(l) > 0) {
      障害表示(this, [this, l] { 名札押下(l); });
      return true;
    }
    if (o == Picture1) {
      beep::鳴らす();
      return true;
    }
  }
  return QWidget::eventFilter(o, e);
}

void StatementsScreen::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // The scroll range depends on the visible height, so it is worked out again when the layout call
  // returns true.
  if (帳票窓配置(this, Picture2, VScroll1, Frm操作枠)) スクロール範囲();
}

void StatementsScreen::closeEvent(QCloseEvent* e) {
  フォーム位置保存(this);
  QWidget::closeEvent(e);
}

// The maximum is the drawn height less the visible height, rounded up so that the last line can be
// reached: 19200 drawn and 7700 visible give 11500. A page shorter than the view gives 0.
void StatementsScreen::スクロール範囲() {
  const double 見える = control_array::配置値(Picture2).height();
  VScroll1->setMaximum(std::max(0, int(std::ceil(描画高さ_ - 見える))));
  wheel_scroll::頁を合わせる(VScroll1, 見える);
}

// Besides hiding the labels this sets them back to black, since a reused label may carry a caption
// that must not look clickable.
void StatementsScreen::コントロール配列消去() {
  for (QLabel* l : 名札_) {
    l->hide();
    l->setStyleSheet(QStringLiteral("color: black"));
  }
}

// Blue marks captions that match an account name, leaving out 商品科目ID, for which 名札押下 only beeps.
void StatementsScreen::科目名の着色() {
  for (QLabel* l : 名札_) {
    // isVisibleTo asks about the label relative to Picture1, so it also works in the constructor,
    // before the window itself is shown.
    if (!l->isVisibleTo(Picture1)) continue;
    const QString 名 = l->text().trimmed();
    for (int j = 1; j <= d_.科目件数; ++j)
      if (d_.科目名配列.value(j).trimmed() == 名 && d_.科目ID配列.value(j) != 商品科目ID) {
        l->setStyleSheet(QStringLiteral("color: blue"));
        break;
      }
  }
}

QList<QLabel*> StatementsScreen::表示中の名札() const {
  QList<QLabel*> r;
  for (QLabel* l : 名札_)
    if (l->isVisibleTo(Picture1)) r.append(l);
  return r;
}

bool StatementsScreen::名札設定(int 番号, const QString& 見出し, double x, double y) {
  // False tells the caller that no label took the caption. Numbers start at 1, so the last usable
  // one equals the size of the pool.
  if (番号 < 1 || 番号 > 名札_.size()) return false;  // rows past the last label: printed text
  QLabel* l = 名札_[番号 - 1];
  l->setText(見出し);
  // the size of this caption: the twips placement would keep an earlier one
  const QSize 大 = l->sizeHint();
  control_array::配置(l, QRectF(x, y, screen::pixelsToTwipsX(大.width()), screen::pixelsToTwipsY(大.height())));
  l->show();
  l->raise();
  return true;
}

// Draws statement k into the canvas, cuts the page to the height used and shows it as a pixmap.
// The labels must be hidden first, because the drawing itself places and shows the ones it needs
// through the callback.
void StatementsScreen::画面描画(帳票 k) {
  コントロール配列消去();
  // a canvas tall enough for every account, cut to what was drawn
  const double 高さ = std::max(19200.0, (d_.科目件数 + 60) * 240.0 * 1.8);
  // With 100 accounts the height is (100 + 60) * 240 * 1.8 = 69120 twips.
  画面先_->大きさ変更(QSizeF(画面幅, 高さ));
  画面_->Cls();
  決算書描画 w(d_, *画面_, false);
  w.印刷日 = Check印刷日印字有無->isChecked();
  w.日付時刻 = 日付時刻();
  // Only the screen path sets this callback; 印刷描画 leaves it unset. It captures this window but
  // lives no longer than the local w.
  w.名札 = [this](int n, const QString& s, double x, double y) { return 名札設定(n, s, x, y); };
  if (k == 帳票::貸借) w.貸借対照表出力();
  else if (k == 帳票::損益) w.損益計算書作成();
  else w.経費明細書作成();
  描画高さ_ = std::min(高さ, w.描画高さ());
  画像_ = 画面先_->ページ(1, QRectF(0, 0, 画面幅, 描画高さ_));
  Picture1->setPixmap(QPixmap::fromImage(画像_));
  // Keeps the present scroll value. If the new page is shorter, lowering the maximum in the next
  // step clamps the value, and the valueChanged handler moves the picture to match.
  control_array::配置(Picture1, QRectF(0, -VScroll1->value(), 画面幅, 描画高さ_));
  スクロール範囲();
  // Has to come last, since it looks only at labels that the drawing has shown and captioned.
  科目名の着色();
}

QImage StatementsScreen::画面画像() const { return 画像_; }

// Prints statement k from the same figures as the screen. When drawing fails, the document is
// cancelled and the first error goes on to the caller; a standard exception from KillDoc is
// swallowed so that it cannot replace that error.
void StatementsScreen::印刷描画(帳票 k) {
  printing::キャンバス& p = printing::Printer();
  p.FontName = QStringLiteral("ＭＳ ゴシック");
  p.FontSize = 12;
  try {
    決算書描画 w(d_, p, true);
    w.印刷日 = Check印刷日印字有無->isChecked();
    w.日付時刻 = 日付時刻();
    if (k == 帳票::貸借) w.貸借対照表出力();
    else if (k == 帳票::損益) w.損益計算書作成();
    else {
      w.経費明細書作成();
      beep::鳴らす();
    }
  } catch (...) {
    try {
      p.KillDoc();
    } catch (const std::exception&) {
    }
    throw;
  }
}

// The caption is set before drawing. Afterwards the focus moves to the next statement's button,
// and the third leads back here, so pressing Space repeatedly walks through all three.
void StatementsScreen::Com貸借対照書_Click() {
  Lbl帳票名->setText(QStringLiteral("貸借対照書"));
  画面描画(帳票::貸借);
  Com損益計算書->setFocus();
}

void StatementsScreen::Com損益計算書_Click() {
  Lbl帳票名->setText(QStringLiteral("損益計算書"));
  画面描画(帳票::損益);
  Com経費明細書->setFocus();
}

void StatementsScreen::Com経費明細書_Click() {
  Lbl帳票名->setText(QStringLiteral("経費明細書"));
  画面描画(帳票::経費);
  Com貸借対照書->setFocus();
}

// The comparisons need exactly the captions set by the three handlers; any other text, including
// an empty one, draws nothing. With フォーカス移動 the whole handler runs and the focus advances, without
// it only the picture changes.
void StatementsScreen::帳票名で再描画(bool フォーカス移動) {
  const QString n = Lbl帳票名->text();
  if (n == u"貸借対照書") フォーカス移動 ? Com貸借対照書_Click() : 画面描画(帳票::貸借);
  else if (n == u"損益計算書") フォーカス移動 ? Com損益計算書_Click() : 画面描画(帳票::損益);
  else if (n == u"経費明細書") フォーカス移動 ? Com経費明細書_Click() : 画面描画(帳票::経費);
}

void StatementsScreen::Com印刷_Click() {
  const QString n = Lbl帳票名->text();
  // The caption is empty after printing all three, until a statement is chosen again.
  if (n.isEmpty()) {
    msgbox::MsgBox(QStringLiteral("先に出力する帳票を指定して下さい"), msgbox::vbExclamation);
    return;
  }
  if (msgbox::MsgBox(n + QStringLiteral("を　印刷します"), msgbox::vbYesNo + msgbox::vbExclamation) == msgbox::vbNo)
    return;
  印刷描画(n == u"貸借対照書" ? 帳票::貸借 : n == u"損益計算書" ? 帳票::損益 : 帳票::経費);
}

void StatementsScreen::Com全て印刷_Click() {
  if (msgbox::MsgBox(QStringLiteral("貸借対照表\r\n損益計算書\r\n経費明細\r\nの 各帳簿を印刷します\r\nよろしいですか"),
                     msgbox::vbYesNo + msgbox::vbInformation) == msgbox::vbNo)
    return;
  // From here on no statement counts as shown, so later redraws draw nothing and Com印刷 asks for a
  // choice. It happens only after the user has agreed.
  Lbl帳票名->clear();
  コントロール配列消去();
  画面_->Cls();
  // Spans the three print calls. 終了 is reached only when all of them succeeded; an exception
  // leaves through the destructor instead.
  printing::印刷一括 一括;  // the three statements
  auto 進行 = [this](double y, const QString& s) {
    画面_->CurrentX = 30;
    画面_->CurrentY = y;
    画面_->Print(s);
    Picture1->setPixmap(QPixmap::fromImage(画面先_->ページ(1, QRectF(0, 0, 画面幅, 3000))));
  };
  進行(10, QStringLiteral("[  貸借対照表  ]  作成"));
  印刷描画(帳票::貸借);
  // The progress lines stand at 10, 252 and 494, each 242 twips below the one before.
  進行(12 + 240, QStringLiteral("[  損益計算書  ]  作成"));
  印刷描画(帳票::損益);
  進行(14 + 480, QStringLiteral("[  経費明細書  ]  作成"));
  印刷描画(帳票::経費);
  画面_->Cls();
  画面_->CurrentX = 23;
  画面_->CurrentY = 16;
  画面_->Print(QStringLiteral(" ********** 　 印刷終了　 **********"));
  Picture1->setPixmap(QPixmap::fromImage(画面先_->ページ(1, QRectF(0, 0, 画面幅, 3000))));
  beep::鳴らす();
  Comキャンセル->setFocus();
  一括.終了();
}

void StatementsScreen::Com報告用決算書_Click() {
  // Outside the closing month the report is still possible: the message names the span from 開始年月
  // to 表示年月, and only a No stops here.
  if (!FUN年度末の確認(d_.表示年月)) {
    const QString CR = QStringLiteral("\r");
    const QString 文 = QStringLiteral("総決算書は　決算月[ ") + QString::number(FUN決算月(d_.表示年月)) +
                      QStringLiteral("月度 ]でのみ 出力出来ます。") + CR + CR +
                      QStringLiteral("それ以外の 月度で作成した場合は 正式な総決算書には なりません。") + CR + CR + CR +
                      QStringLiteral("但し このまま続けた場合 ") + CR + CR + FUN年月和暦表示(d_.開始年月) +
                      QStringLiteral("度　から ") + FUN年月和暦表示(d_.表示年月) +
                      QStringLiteral("度までの 決算を見る事が 出来ます。") + CR + CR + CR + QStringLiteral("続けますか") +
                      CR + CR;
    if (msgbox::MsgBox(文, msgbox::vbYesNo + msgbox::vbCritical) == msgbox::vbNo) return;
  }
  const QString 名 = QStringLiteral("各_決算書_報告用");
  // A window already open is reused and filled again; a new one is created only when there is
  // none. A null or differently typed result fails the cast, and nothing is filled.
  QWidget* w = screen_registry::表示中(名);
  if (!w) w = screen_registry::作成(名);
  if (auto* r = qobject_cast<AnnualReportScreen*>(w))
    r->報告用決算書(d_.表示年月, int16_t(d_.科目件数), d_.科目ID配列, d_.科目名配列, d_.累計額配列, d_.期首棚卸額,
                    d_.月末棚卸額, d_.区分末尾);
}

void StatementsScreen::Com在庫額設定_Click() {
  const int32_t r = statements_hooks::FUN棚卸し額設定(d_.表示年月);
  // The redraw depends on what 手動棚卸額適用 returns for the dialog's answer, and it switches to the
  // balance sheet whichever statement was shown.
  if (d_.手動棚卸額適用(r)) Com貸借対照書_Click();
}

// A distance of 11 months still enables the button, 12 disables it.
void StatementsScreen::在庫額設定可否() { Com在庫額設定->setEnabled(FUN最新月からの月数(d_.表示年月) < 12); }

// Clears the page and lets the events run first, so the old month is gone from view while the new
// figures are worked out. 月設定 must precede the next two steps, which work on the month it sets.
void StatementsScreen::Combo表示月度_Click() {
  Picture1->clear();
  事象::描画処理();
  コントロール配列消去();
  事象::描画処理();
  QString 誤り;
  d_.月設定(FUN日付変換(Combo表示月度->currentText(), QStringLiteral("yyyymm"), 誤り));
  在庫額設定可否();
  d_.決算データ作成();
  帳票名で再描画(true);
}

// Looks up the account by the label's text. Captions without an account, such as one whose ID
// comes back blank, get a beep instead of a ledger.
void StatementsScreen::名札押下(QLabel* 名札) {
  const QString id = FUN科目ID取得(名札->text());
  if (id.trimmed().isEmpty() || id == 商品科目ID) {
    beep::鳴らす();
    return;
  }
  statements_hooks::決算書から元帳表示(d_.表示年月, id);
}

void StatementsScreen::再表示(const QString& モード) {
  // Called by another screen after its own work is stored: a redraw that
  // fails is this screen's message, not the caller's failure.
  障害表示(this, [&] { 読み直し(モード); });
}

// Reads accounts and figures afresh for the month already set in d_. The mode argument is ignored.
void StatementsScreen::読み直し(const QString&) {
  事象::描画処理();
  // Rebuilding the list loses the selection, so its text is saved and put back.
  const QString 月 = Combo表示月度->currentText();
  処理年月リスト作成(最新処理年月確認(), Combo表示月度);
  Combo表示月度->setCurrentText(月);
  d_.科目読込み();
  d_.決算データ作成();
  if (Lbl帳票名->text().isEmpty()) {
    コントロール配列消去();
    Picture1->clear();
    return;
  }
  帳票名で再描画(true);
}
