/*
 * Edits the closing month, the monthly closing day and the closing method, previews the result as
 * a chart and writes all three together. The constructor fills the boxes from the settings in
 * force at start_, and choosing a method redraws the chart through 図表示. The event filter drives
 * entry: Enter in the month box leads to the day box, whose Enter picks a method from the day and
 * leads to the save button. A left press there runs 登録, which checks the ranges again, asks,
 * writes and closes the dialog only after a successful write.
 */
#include "books/ui/closing_settings_screen.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cmath>

#include "common/eras.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "common/ui/screen_place.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/sql_functions.h"
#include "platform/ui/fonts.h"
#include "common/ui/fault_notice.h"
#include "common/ui/input_mode.h"

using screen_font::字体;
using screen_place::twips;

namespace {

double 値(const QLineEdit* e) { return sql_functions::Val(e->text().trimmed()); }
int 整数(double v) { return int(std::nearbyint(v)); }

}  // namespace

void ClosingChart::設定(const 締切法図& 図) {
  chart_ = 図;
  update();
}

void ClosingChart::消去() {
  chart_ = {};
  update();
}

// Chart coordinates are in twips and are converted at each repaint; a text whose size is zero or
// less uses size 9.
void ClosingChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  auto 点 = [](const QPointF& t) { return QPointF(screen::twipsToPixelsX(t.x()), screen::twipsToPixelsY(t.y())); };
  for (const 図線& l : chart_.線) {
    p.setPen(QPen(Qt::black, l.太さ));
    p.drawLine(点(l.始点), 点(l.終点));
  }
  for (const 図文字& t : chart_.文字) {
    p.setFont(字体(t.大きさ > 0 ? t.大きさ : 9));
    const QPointF o = 点(t.位置);
    p.drawText(QRectF(o, QSizeF(width(), height())), Qt::AlignLeft | Qt::AlignTop, t.文字);
  }
}

ClosingSettingsScreen::ClosingSettingsScreen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("補_決算月締め日変更"));
  setWindowTitle(QStringLiteral("決算月_締め日 変更"));
  setProperty("HelpContextID", 66);
  setFixedSize(twips(0, 0, 10020, 7875).size());
  auto ラベル = [](QWidget* 親, const QString& 文, QRect g, const char* 名 = nullptr) {
    auto* l = new QLabel(文, 親);
    if (名) l->setObjectName(QString::fromUtf8(名));
    l->setGeometry(g);
    return l;
  };
  auto* 題 = ラベル(this, QStringLiteral("決算月と 締日の 変更"), twips(675, 135, 6495, 615));
  題->setFont(字体(20.25, true));
  auto* 月枠 = new QGroupBox(QStringLiteral("決算月"), this);
  月枠->setGeometry(twips(255, 960, 7680, 1635));
  ラベル(月枠, QStringLiteral("変更前の決算月"), twips(240, 330, 1500, 300));
  Lbl変更前決算月 = ラベル(月枠, {}, twips(1845, 270, 1215, 375), "Lbl変更前決算月");
  Lbl変更前決算月->setFrameShape(QFrame::Panel);
  ラベル(月枠, QStringLiteral("月"), twips(3120, 330, 300, 300));
  ラベル(月枠, QStringLiteral("新 決算月"), twips(840, 930, 1300, 300));
  Txt月 = new QLineEdit(月枠);
  Txt月->setObjectName(QStringLiteral("Txt月"));
  Txt月->setGeometry(twips(2205, 825, 1215, 495));
  ラベル(月枠, QStringLiteral("月"), twips(3480, 930, 300, 300));
  ラベル(月枠, QStringLiteral("変更する 決算月を 入力してください"), twips(3900, 930, 3600, 300));
  auto* 日枠 = new QGroupBox(QStringLiteral("毎月の締め日"), this);
  日枠->setGeometry(twips(255, 2745, 7680, 1575));
  ラベル(日枠, QStringLiteral("変更前の締め日"), twips(240, 330, 1500, 300));
  Lbl変更前締日 = ラベル(日枠, {}, twips(1770, 270, 1215, 420), "Lbl変更前締日");
  Lbl変更前締日->setFrameShape(QFrame::Panel);
  ラベル(日枠, QStringLiteral("日"), twips(3060, 330, 300, 300));
  ラベル(日枠, QStringLiteral("新 締め日"), twips(840, 940, 1200, 300));
  Txt日 = new QLineEdit(日枠);
  Txt日->setObjectName(QStringLiteral("Txt日"));
  Txt日->setGeometry(twips(2115, 840, 1215, 495));
  ラベル(日枠, QStringLiteral("日"), twips(3390, 940, 300, 300));
  ラベル(日枠, QStringLiteral("変更する 毎月の締め日を 入力してください"), twips(3900, 940, 3700, 300));
  for (QLineEdit* e : {Txt月, Txt日}) {
    入力モード設定(e, 入力モード::オフ);
    e->setFont(字体(15.75));
    e->installEventFilter(this);
  }
  auto* 法枠 = new QGroupBox(QStringLiteral("締め日の方式"), this);
  法枠->setGeometry(twips(255, 4395, 7680, 3435));
  const int 上[] = {225, 660, 1110};
  for (int i = 0; i < 3; ++i) {
    Option締切法[i] = new QRadioButton(締切法名(i), 法枠);
    Option締切法[i]->setObjectName(QStringLiteral("Option締切法"));
    Option締切法[i]->setProperty("index", i);
    Option締切法[i]->setGeometry(twips(225, 上[i], 1905, 390));
    ラベル(法枠, 締切法説明(i), twips(2145, 上[i] + 60, 5400, 300));
    // Changing the choice toggles two buttons, one off and one on; reacting only to the one turned
    // on draws the chart once.
    connect(Option締切法[i], &QRadioButton::toggled, this, [this](bool on) {
      if (on) 図表示();
    });
  }
  PC1 = new ClosingChart(法枠);
  PC1->setObjectName(QStringLiteral("PC1"));
  PC1->setGeometry(twips(210, 1575, 7155, 1680));
  ラベル(this, QStringLiteral("変更を開始する月度"), twips(8175, 4485, 1800, 225));
  LBL変更対象月度 = ラベル(this, {}, twips(8160, 4710, 1700, 300), "LBL変更対象月度");
  Com登録 = new QPushButton(QStringLiteral("保　　存"), this);
  Com登録->setObjectName(QStringLiteral("Com登録"));
  Com登録->setGeometry(twips(8145, 5265, 1665, 690));
  Com登録->setAutoDefault(false);
  // The press is taken in the event filter instead of through clicked, because the Shift state is
  // needed there.
  Com登録->installEventFilter(this);
  Comキャンセル = new QPushButton(QStringLiteral("キャンセル"), this);
  Comキャンセル->setObjectName(QStringLiteral("Comキャンセル"));
  Comキャンセル->setGeometry(twips(8160, 6255, 1665, 540));
  Comキャンセル->setAutoDefault(false);
  connect(Comキャンセル, &QPushButton::clicked, this, &QDialog::reject);

  // Settings that cannot be read now: the window says so and does not stay.
  開けた_ = 障害表示(this, [this] {
    start_ = 決算月変更開始月();
    LBL変更対象月度->setText(FUN年月和暦表示(start_));
    const int 月 = FUN決算月(start_), 日 = FUN締日(start_);
    Lbl変更前決算月->setText(QString::number(月));
    Txt月->setText(QString::number(月));
    Txt日->setText(QString::number(日));
    // A day of 28 or more is shown as 31, the value 日Enter puts in for such days; 25 stays 25.
    Lbl変更前締日->setText(QString::number(日 >= 28 ? 31 : 日));
    const int 法 = FUN締切法(start_);
    // Has to come after the day box is filled: checking a button runs 図表示, which reads that box. A
    // stored method outside 0 to 2 leaves no button chosen.
    if (法 >= 0 && 法 <= 2) Option締切法[法]->setChecked(true);
  });
  screen_place::中央配置(this, nullptr, 200);
}

void ClosingSettingsScreen::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // The constructor runs before the dialog is shown, so the failure is only remembered there; the
  // queued call closes the window after this show event has finished.
  if (!開けた_) QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

int ClosingSettingsScreen::選択方式() const {
  for (int i = 0; i < 3; ++i)
    if (Option締切法[i]->isChecked()) return i;
  return -1;
}

void ClosingSettingsScreen::図表示() {
  // Cleared first, so that a refused day or no chosen method leaves an empty chart instead of the
  // previous one.
  PC1->消去();
  const int 法 = 選択方式();
  // Method 0 overwrites the day with 31 whatever was typed. For methods 1 and 2 a day such as 30
  // sends the user back to the day box, while the chosen button stays chosen.
  if (法 == 0) {
    Txt日->setText(QStringLiteral("31"));
  } else if (法 > 0 && 値(Txt日) >= 28) {
    msgbox::MsgBox(QStringLiteral("先に締め日を変更して下さい"));
    Txt日->setFocus();
    return;
  }
  if (法 < 0) return;
  PC1->設定(締切法図作成(法, 整数(値(Txt日))));
}

void ClosingSettingsScreen::登録(bool shift) {
  // Shift passes over this one test; the checks below, including the fiscal year check, still
  // apply.
  if (!shift && FUN決算月変更の可否(start_) == QStringLiteral("不可")) {
    msgbox::MsgBox(QStringLiteral("決算月の変更は 最終決算の 終了した 翌月に 行って下さい"));
    return;
  }
  const int 法 = 選択方式();
  if (法 < 0) {
    msgbox::MsgBox(QStringLiteral("締切方式を指定して下さい"), msgbox::vbCritical);
    return;
  }
  const double m = 値(Txt月), d = 値(Txt日);
  // Ranges are tested before rounding, so 12.4 is refused although it would round to 12.
  if (m < 1 || m > 12) {
    msgbox::MsgBox(QStringLiteral("月入力の間違い?"), msgbox::vbCritical);
    Txt月->selectAll();
    Txt月->setFocus();
    return;
  }
  if (d < 1 || d > 31) {
    msgbox::MsgBox(QStringLiteral("日入力の間違い?"), msgbox::vbCritical);
    Txt日->selectAll();
    Txt日->setFocus();
    return;
  }
  const int 月 = 整数(m), 日 = 整数(d);
  const QString 合わない = 決算月変更で年度の合わない月度(start_, 月);
  if (!合わない.isEmpty()) {
    msgbox::MsgBox(QStringLiteral("決算月を ") + QString::number(月) + QStringLiteral("月にすると ") +
                       FUN年月和暦表示(合わない) + QStringLiteral("度が 今の年度から 外れます\r\r") +
                       QStringLiteral("決算月の変更は 最終決算の 終了した 翌月に 行って下さい"),
                   msgbox::vbCritical);
    Txt月->selectAll();
    Txt月->setFocus();
    return;
  }
  const QString 文 = FUN年月和暦表示(start_) + QStringLiteral("からの\r決算月 及び 締め日を\r\r") + QString::number(月) +
                     QStringLiteral("月 ") + QString::number(日) + QStringLiteral("日\r\r月次の締切方式を　") +
                     Option締切法[法]->text() + QStringLiteral("\r\r以上の 方式で登録します");
  if (msgbox::MsgBox(文, msgbox::vbYesNo | msgbox::vbExclamation) != msgbox::vbYes) return;
  // A failed write returns here with the dialog still open, so accept means that the write
  // reported success.
  if (!決算日書込み(start_, 月, 日, 法)) return;
  accept();
}

void ClosingSettingsScreen::月Enter() {
  const double m = 値(Txt月);
  if (m >= 1 && m <= 12) {
    Txt日->setFocus();
    return;
  }
  msgbox::MsgBox(QStringLiteral("月の入力間違い"));
  Txt月->selectAll();
  Txt月->setFocus();
}

// Derives the method from the day: 30 becomes 31 with method 0, as does anything from 28 up; 20
// selects method 1, as does anything from 16 to below 28; 10 and other lower days select method 2.
void ClosingSettingsScreen::日Enter() {
  const double d = 値(Txt日);
  if (d < 1 || d > 31) {
    msgbox::MsgBox(QStringLiteral("日にちの入力間違い"));
    Txt日->clear();
    return;
  }
  int 法 = 2;
  if (d >= 28) {
    Txt日->setText(QStringLiteral("31"));
    法 = 0;
  } else if (d >= 16) {
    法 = 1;
  }
  // Checking a button that is already checked emits no toggled signal, so the chart is then drawn
  // directly.
  if (Option締切法[法]->isChecked()) 図表示();
  else Option締切法[法]->setChecked(true);
  Com登録->setFocus();
}

bool ClosingSettingsScreen::eventFilter(QObject* o, QEvent* e) {
  if (o == Com登録 && e->type() == QEvent::MouseButtonPress) {
    auto* m = static_cast<QMouseEvent*>(e);
    if (m->button() == Qt::LeftButton) {
      // Not stored: the window stays with what was typed, to try again.
      障害表示(this, [&] { 登録(m->modifiers() == Qt::ShiftModifier); });
      return true;
    }
  }
  auto* box = qobject_cast<QLineEdit*>(o);
  // Delayed until the event loop runs again, because the mouse press that gave the focus would
  // otherwise place the cursor and drop the selection.
  if (box && e->type() == QEvent::FocusIn) QTimer::singleShot(0, box, &QLineEdit::selectAll);
  if (box && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      box == Txt月 ? 月Enter() : 日Enter();
      return true;
    }
  }
  if (box && e->type() == QEvent::FocusOut && !refusing_) {
    if (box == Txt月) {
      const double m = 値(Txt月);
      if (m < 1 || m > 12) {
        // The message box and the return of focus cause further focus events; the flag keeps them
        // from raising the message again until the delayed refocus has run.
        refusing_ = true;
        msgbox::MsgBox(QStringLiteral("月の入力間違い"));
        QTimer::singleShot(0, Txt月, [this] {
          Txt月->setFocus();
          refusing_ = false;
        });
      }
    } else {
      // A day out of range is corrected without a message: 45 becomes 31, and 0 empties the box.
      const double d = 値(Txt日);
      if (d > 31) Txt日->setText(QStringLiteral("31"));
      else if (d < 1) Txt日->clear();
    }
  }
  return QDialog::eventFilter(o, e);
}

void ClosingSettingsScreen::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  QDialog::keyPressEvent(e);
}
