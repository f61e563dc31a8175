/*
 * Takes the period, the weekly holiday, the customer ranks and the visits per day, and turns them
 * into a visit calendar on the screen or on the printer. Com実行_Click checks the entries and has
 * vc::作成 make the rows, and vc::描画 draws them on either canvas. The screen canvas draws into 先_,
 * whose page image is put on Picture1 and moved by VScroll1 behind Picture2. The same run also
 * starts by itself, without messages, when the window becomes active. The entry boxes share one
 * event filter, with 記憶値_ holding the text a box had when it got the focus.
 */
#include "masters/ui/visit_calendar_screen.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

#include "common/dates.h"
#include "common/globals.h"
#include "common/ui/box_events.h"
#include "common/ui/fault_notice.h"
#include "common/ui/window_placement_ui.h"
#include "common/ui/input_mode.h"
#include "platform/beep.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/deferred_error.h"
#include "platform/ui/wheel_scroll.h"

using namespace control_array;
using msgbox::MsgBox;
namespace vc = 訪問カレンダー;

namespace {

// The canvas, twips: with its scroll bar it ends inside the 12000 twips of a
// first opening.
constexpr double 画面幅 = 7400;
constexpr double 画面字 = 11;    // points

// True for whole numbers only: 12 passes, 12.5 does not. v receives the number for the caller.
bool 整数値(const QString& s, double& v) { return vb::IsNumeric(s, &v) && v == std::floor(v); }

}  // namespace

// 画面_ is built on 先_, so 先_ has to be initialised first.
VisitCalendarScreen::VisitCalendarScreen(QWidget* parent)
    : QWidget(parent, Qt::Window),
      先_(std::make_shared<printing::プレビュー出力先>(QSizeF(画面幅, 1100), screen::pixelsToTwipsX(1))),
      画面_(std::make_unique<printing::キャンバス>(先_)) {
  setObjectName(QStringLiteral("顧客_訪問カレンダー"));
  setWindowTitle(QStringLiteral("訪問カレンダー"));
  resize(screen::twipsToPixelsX(12600), screen::twipsToPixelsY(8400));
  画面_->FontName = QStringLiteral("ＭＳ ゴシック");
  画面_->FontSize = 画面字;

  Frm設定枠 = new QGroupBox(QStringLiteral("設定項目"), this);
  Frm設定枠->setObjectName(QStringLiteral("Frm設定枠"));
  配置(Frm設定枠, {120, 120, 3900, 7000});
  auto ラベル = [this](const QString& t, QRectF r) {
    auto* l = new QLabel(t, Frm設定枠);
    配置(l, r);
    return l;
  };
  auto 欄 = [this](const char* name, QRectF r, const QString& hint = {}) {
    auto* e = new QLineEdit(Frm設定枠);
    e->setObjectName(QString::fromUtf8(name));
    e->setToolTip(hint);
    e->setAlignment(Qt::AlignCenter);
    配置(e, r);
    // All entry boxes made here are checked by eventFilter(), which reacts to focus and keys.
    // Texts set by the program, as in 初期設定, are not checked.
    e->installEventFilter(this);
    return e;
  };
  ラベル(QStringLiteral("開始する 月/日"), {150, 300, 2000, 300});
  Txt開始年 = 欄("Txt開始年", {150, 600, 900, 360}, QStringLiteral("年数を西暦で入力します"));
  Txt開始月 = 欄("Txt開始月", {1150, 600, 600, 360});
  Txt開始日 = 欄("Txt開始日", {1850, 600, 600, 360});
  ラベル(QStringLiteral("終了する 月/日"), {150, 1050, 2000, 300});
  Txt終了年 = 欄("Txt終了年", {150, 1350, 900, 360});
  Txt終了月 = 欄("Txt終了月", {1150, 1350, 600, 360});
  Txt終了日 = 欄("Txt終了日", {1850, 1350, 600, 360});
  ラベル(QStringLiteral("定休日"), {150, 1850, 1200, 300});
  Combo曜日 = new QComboBox(Frm設定枠);
  Combo曜日->setObjectName(QStringLiteral("Combo曜日"));
  Combo曜日->setEditable(true);
  Combo曜日->setToolTip(QStringLiteral("自店の定休日を指定します"));
  配置(Combo曜日, {1450, 1800, 900, 360});
  ラベル(QStringLiteral("訪問開始する順路番号"), {150, 2350, 2400, 300});
  Txt開始順路番号 = 欄("Txt開始順路番号", {2600, 2300, 900, 360});
  Check一巡終了 = new QCheckBox(QStringLiteral("一巡で終了する"), Frm設定枠);
  Check一巡終了->setObjectName(QStringLiteral("Check一巡終了"));
  配置(Check一巡終了, {150, 2800, 2400, 300});
  ラベル(QStringLiteral("一日の訪問件数"), {150, 3300, 2400, 300});
  Txt一日訪問件数 = 欄("Txt一日訪問件数", {2600, 3250, 900, 360});
  for (QLineEdit* e : {Txt開始年, Txt開始月, Txt開始日, Txt終了年, Txt終了月, Txt終了日, Txt開始順路番号, Txt一日訪問件数})
    入力モード設定(e, 入力モード::オフ);
  ラベル(QStringLiteral("訪問客のﾗﾝｸ"), {150, 3800, 2400, 300});
  // Element 0 is unused, so that the index is the rank's number, as in ランク名 and 訪問ランク.
  Check客ランク[0] = nullptr;
  for (int i = 1; i <= 5; ++i) {
    auto* c = new QCheckBox(Frm設定枠);
    c->setObjectName(QStringLiteral("Check客ランク"));
    c->setProperty("index", i);
    配置(c, {150.0 + (i - 1) * 700, 4150, 650, 300});
    Check客ランク[i] = c;
    // clicked is sent for the user's clicks but not for setChecked(), so code that sets a box must
    // also set 訪問ランク, as 初期設定 does.
    connect(c, &QCheckBox::clicked, this,
            [this, i](bool on) { 訪問ランク[i] = on ? ランク名[i] : QStringLiteral("-"); });
  }
  ラベル(QStringLiteral("画面 又は 印刷"), {150, 4700, 2400, 300});
  Check印刷 = new QCheckBox(QStringLiteral("印刷"), Frm設定枠);
  Check印刷->setObjectName(QStringLiteral("Check印刷"));
  配置(Check印刷, {2600, 4700, 1000, 300});
  Com実行 = new QPushButton(QStringLiteral("実　行"), Frm設定枠);
  Com実行->setObjectName(QStringLiteral("Com実行"));
  配置(Com実行, {150, 5500, 1600, 460});
  Comキャンセル = new QPushButton(QStringLiteral("閉じる"), Frm設定枠);
  Comキャンセル->setObjectName(QStringLiteral("Comキャンセル"));
  配置(Comキャンセル, {2000, 5500, 1600, 460});
  for (QPushButton* b : {Com実行, Comキャンセル}) b->setAutoDefault(false);

  Picture2 = new QWidget(this);
  Picture2->setObjectName(QStringLiteral("Picture2"));
  Picture2->setAutoFillBackground(true);
  配置(Picture2, {4200, 120, 画面幅, 7000});
  Picture1 = new QLabel(Picture2);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  VScroll1 = new QScrollBar(Qt::Vertical, this);
  VScroll1->setObjectName(QStringLiteral("VScroll1"));
  配置(VScroll1, {4200 + 画面幅, 120, 260, 7000});
  wheel_scroll::棒に渡す(Picture2, VScroll1);
  // The bar counts in pixels here, as the label is moved directly.
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { Picture1->move(0, -v); });

  connect(Com実行, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com実行_Click(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, &QWidget::close);

  // Load.
  フォーム位置復元(this, 0, 0);
  顧客ID読込み();
  // Has to run before the check boxes are labelled and before 初期設定, because both read ランク名.
  データー読込み();
  for (int i = 1; i <= 7; ++i) Combo曜日->addItem(vc::曜日名(i));
  for (int i = 1; i <= 5; ++i) Check客ランク[i]->setText(ランク名[i]);
  初期設定();
}

VisitCalendarScreen::~VisitCalendarScreen() = default;

void VisitCalendarScreen::顧客ID読込み() { 訪問顧客リスト = vc::訪問顧客リスト読込み(顧客最大登録数); }

void VisitCalendarScreen::データー読込み() {
  ランク名 = QStringList{"", "A", "B", "C", "D", "E"};
  // Starts with every rank chosen; 初期設定 then replaces those not ticked by "-".
  訪問ランク = ランク名;
  訪問顧客リスト = vc::訪問顧客リスト読込み(顧客最大登録数);
}

void VisitCalendarScreen::初期設定() {
  const QDate 今日 = QDate::currentDate();
  Txt開始年->setText(QString::number(今日.year()));
  Txt開始月->setText(QString::number(今日.month()));
  Txt開始日->setText(QString::number(今日.day()));
  Txt終了年->setText(QString::number(今日.year()));
  Txt終了月->setText(QString::number(今日.month()));
  // The period runs from today to the last day of the month: opened on 10 February of a leap year,
  // it ends on the 29th.
  Txt終了日->setText(QString::number(今日.daysInMonth()));
  Combo曜日->setCurrentText(QStringLiteral("日"));
  Txt開始順路番号->setText(QStringLiteral("1"));
  Check一巡終了->setChecked(false);
  Txt一日訪問件数->setText(QStringLiteral("10"));
  for (int i = 1; i <= 5; ++i) {
    // Ranks A and B are ticked at first, which leaves 訪問ランク as "", A, B, -, -, -.
    Check客ランク[i]->setChecked(i <= 2);
    訪問ランク[i] = i <= 2 ? ランク名[i] : QStringLiteral("-");
  }
  printing::Printer().FontSize = 12;
}

// 自動 marks the run started by activation. It gives up silently on a bad entry, with no message,
// beep or change of focus, and it never prints.
void VisitCalendarScreen::Com実行_Click(bool 自動) {
  // When a message box of this run closes, the window becomes active again and changeEvent() calls
  // this method once more; that inner call has to end here.
  if (実行中_) return;
  実行中_ = true;
  // Clears the flag on every way out, the early returns and exceptions included. Without it one
  // refused entry would block all later runs.
  struct 戻し {
    bool& f;
    ~戻し() { f = false; }
  } 戻し_{実行中_};
  // Joins the three boxes to one date. "ER" is the failure mark, and the invalid QDate returned
  // for it ends the run in the caller.
  auto 日付 = [&](QLineEdit* 年, QLineEdit* 月, QLineEdit* 日) -> QDate {
    const QString r = FUN日付変換(年->text() + "/" + 月->text() + "/" + 日->text(), "yyyy/mm/dd", 日付エラー文);
    if (r == "ER") {
      if (!自動) {
        MsgBox(日付エラー文);
        年->setFocus();
      }
      return {};
    }
    // Qt wants MM for the month; mm would be read as minutes.
    return QDate::fromString(r, "yyyy/MM/dd");
  };
  const QDate 開始 = 日付(Txt開始年, Txt開始月, Txt開始日);
  if (!開始.isValid()) return;
  const QDate 終了 = 日付(Txt終了年, Txt終了月, Txt終了日);
  if (!終了.isValid()) return;
  bool 有り = false;
  for (int i = 1; i <= 5; ++i) 有り = 有り || Check客ランク[i]->isChecked();
  if (!有り) {
    if (!自動) MsgBox("訪問条件のﾗﾝｸが 設定されてません", msgbox::vbCritical);
    return;
  }
  double 件数 = 0;
  // Fewer than one visit a day or a fraction is refused before the conditions are filled.
  if (!整数値(Txt一日訪問件数->text(), 件数) || 件数 < 1) {
    if (!自動) {
      beep::鳴らす();
      Txt一日訪問件数->setFocus();
    }
    return;
  }
  const bool 印刷 = !自動 && Check印刷->isChecked();
  // Answering No ends the run; the calendar on the screen stays as it was.
  if (印刷 && MsgBox("訪問カレンダを印刷します", msgbox::vbYesNo + msgbox::vbExclamation) == msgbox::vbNo) return;
  vc::条件 c;
  c.開始 = 開始;
  c.終了 = 終了;
  c.定休日番号 = vc::Fun定休日数字に変換(Combo曜日->currentText());
  c.開始順路番号 = Txt開始順路番号->text().trimmed();
  c.一巡終了 = Check一巡終了->isChecked();
  // Limited while still a double, since converting a number too large for int is undefined. An
  // entry of 250000 becomes 100000.
  c.一日件数 = int(std::min(件数, 100000.0));
  // Drops the unused element 0 and leaves five entries, such as A, B, -, -, -.
  c.訪問ランク = 訪問ランク.mid(1);
  const QList<vc::行> 行一覧 = vc::作成(訪問顧客リスト, c, 印刷);
  if (印刷) {
    printing::キャンバス& p = printing::Printer();
    p.FontSize = 12;
    vc::描画(p, 行一覧);
    // Closes the print job once all rows are drawn.
    p.EndDoc();
  } else {
    画面描画(行一覧);
  }
}

void VisitCalendarScreen::画面描画(const QList<vc::行>& 行一覧) {
  画面行 = 行一覧;
  const double 行高 = 画面_->TextHeight("A");
  // Room for the rows and two more lines, with 1100 twips as the least. At a line height of 220,
  // 40 rows give 42 × 220 = 9240, while 2 rows would give 880 and get 1100. The size has to be set
  // before anything is drawn.
  先_->大きさ変更(QSizeF(画面幅, std::max(1100.0, (行一覧.size() + 2) * 行高)));
  画面_->Cls();
  vc::描画(*画面_, 行一覧);
  Picture1->setPixmap(QPixmap::fromImage(先_->ページ(1)));
  // The size in logical pixels, so that the label is not too large on a screen with a scale
  // factor.
  Picture1->resize(Picture1->pixmap().deviceIndependentSize().toSize());
  // Needs the label's new height, so it follows the resize.
  巻取り範囲();
  VScroll1->setValue(0);
}

void VisitCalendarScreen::巻取り範囲() {
  // The part of the picture that does not fit: 900 pixels in a view of 466 give 434. A picture
  // that fits gives 0 and cannot be scrolled.
  VScroll1->setMaximum(std::max(0, Picture1->height() - Picture2->height()));
  VScroll1->setPageStep(std::max(1, Picture2->height()));
  VScroll1->setSingleStep(std::max(1, Picture2->height() / 20));
}

// Checks a box that is being left and returns true when the user is sent back to it. A wrong month
// or day is replaced by the earlier text, whereas the route number and the visits per day keep the
// wrong entry for correction. The year boxes are not tested here but on Enter, in キー().
bool VisitCalendarScreen::出た(QLineEdit* w) {
  double v = 0;
  auto 戻す = [&] {
    w->setText(記憶値_);
    beep::鳴らす();
    w->setFocus();
    return true;
  };
  if (w == Txt開始月 || w == Txt終了月) {
    if (!vb::IsNumeric(w->text(), &v) || v < 1 || v > 12) return 戻す();
  } else if (w == Txt開始日 || w == Txt終了日) {
    // Tests the range 1 to 31 only, without regard to the month; the date as a whole is converted
    // in Com実行_Click.
    if (!vb::IsNumeric(w->text(), &v) || v < 1 || v > 31) return 戻す();
  } else if (w == Txt開始順路番号) {
    if (!vb::IsNumeric(w->text(), &v)) {
      beep::鳴らす();
      MsgBox("数字で入力してください");
      w->setFocus();
      return true;
    }
    if (v < 0 || v > 顧客最大登録数) {
      beep::鳴らす();
      MsgBox("0 から " + QString::number(顧客最大登録数) + " までの 数字で入力してください");
      w->setFocus();
      return true;
    }
    // Rounds to a whole number, with halves going to the even neighbour in the default rounding
    // mode: 2.5 becomes 2 and 3.5 becomes 4.
    w->setText(QString::number(qint64(std::nearbyint(v))));
  } else if (w == Txt一日訪問件数) {
    if (!整数値(w->text(), v) || v <= 0) {
      beep::鳴らす();
      w->setFocus();
      return true;
    }
    w->setText(QString::number(qint64(v)));
  }
  return false;
}

// Handles Enter and leaves other keys to the box. A year has to pass its test before the focus
// moves on. The other boxes move it at once, and the FocusOut this causes runs 出た(), which may
// bring it back.
bool VisitCalendarScreen::キー(QLineEdit* w, int key) {
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
  double v = 0;
  if (w == Txt開始年 || w == Txt終了年) {
    double 下 = 1800, 上 = 2099;
    if (w == Txt終了年) {
      // The end year may be the start year or up to two years later: a start in 2024 allows 2024
      // to 2026.
      下 = Txt開始年->text().trimmed().toDouble();
      上 = 下 + 2;
    }
    if (vb::IsNumeric(w->text(), &v) && v >= 下 && v <= 上) {
      w->setText(QString::number(v));
      (w == Txt開始年 ? Txt開始月 : Txt終了月)->setFocus();
    } else {
      beep::鳴らす();
      // A refused year goes back to the text it had on entry, and the focus stays in the box.
      w->setText(記憶値_);
    }
    return true;
  }
  if (w == Txt開始月) Txt開始日->setFocus();
  else if (w == Txt終了月) Txt終了日->setFocus();
  else Com実行->setFocus();
  return true;
}

bool VisitCalendarScreen::eventFilter(QObject* o, QEvent* e) {
  auto* w = qobject_cast<QLineEdit*>(o);
  if (!w) return false;
  bool used = false;
  障害表示(this, [&] {
    if (e->type() == QEvent::FocusIn) {
      記憶値_ = w->text();
    } else if (e->type() == QEvent::FocusOut) {
      // A box losing the focus because the window is being hidden, or because another window takes
      // over, is not being left by the user and must not raise a message.
      if (isVisible() && !box_events::窓切替(e)) used = 出た(w);
    } else if (e->type() == QEvent::KeyPress) {
      used = キー(w, static_cast<QKeyEvent*>(e)->key());
    }
  });
  return used;
}

void VisitCalendarScreen::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // The event also comes when the window loses the activation, hence the second test. Since
  // opening the window activates it, the first calendar appears without a press of 実行.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) 障害表示(this, [&] { Com実行_Click(true); });
}

void VisitCalendarScreen::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // Keeps 1000 twips of the frame's height free: a frame of 8400 leaves 7400 for the picture. Only
  // heights follow the window; widths stay fixed.
  const double 高 = screen::pixelsToTwipsY(frameGeometry().height()) - 1000;
  if (高 > 1) {
    const QRectF p = 配置値(Picture2);
    配置(Picture2, {p.left(), p.top(), p.width(), 高});
    const QRectF s = 配置値(VScroll1);
    配置(VScroll1, {s.left(), p.top(), s.width(), 高});
    // The range depends on the height of Picture2, so it is worked out after the new placement.
    巻取り範囲();
  }
}

void VisitCalendarScreen::closeEvent(QCloseEvent* e) {
  // Stored while the window still exists, for the constructor to restore at the next opening.
  フォーム位置保存(this);
  QWidget::closeEvent(e);
}
