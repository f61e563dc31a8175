/*
 * Shows one month as a grid of day labels and changes it through two boxes, arrow buttons and
 * keys. The texts of the year and month boxes are the state: 移動 writes them, and 日付表示 reads them
 * back for the title and the cells. The event filter offers each key press to 先読みキー first, then
 * takes Enter in a box to 入力確定. 入力前_ keeps a box's text from the moment it was entered, to be put
 * back when a new one is refused.
 */
#include "common/ui/calendar_screen.h"

#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <utility>

#include "common/calendar.h"
#include "common/ui/box_events.h"
#include "common/ui/screen_place.h"
#include "common/ui/input_mode.h"
#include "platform/beep.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/fonts.h"

using screen_font::字体;
using screen_place::twips;
using カレンダー::入力判定;

namespace {

const QColor 画面色(192, 255, 192);
const QColor 釦色(255, 192, 128);
const QColor 外枠色(224, 255, 255);
const QColor 通常日色(240, 255, 255);
const QColor 印日色(255, 240, 240);
constexpr int 上げtwips = 500;

// The frame draws the title itself: the era form in 16 points from the
// fourth print column, the Western form after it in 12 points.
class TitleFrame : public QWidget {
 public:
  // Holds pointers to the screen's strings, not copies, so update() is enough after a change; the
  // strings must exist whenever the frame paints.
  TitleFrame(QWidget* parent, const QString* 和暦, const QString* 西暦)
      : QWidget(parent), 和暦_(和暦), 西暦_(西暦) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), 外枠色);
    p.setPen(Qt::black);
    QFont big = font();
    big.setPointSizeF(16);
    p.setFont(big);
    const QFontMetrics fm(big);
    int x = 3 * fm.horizontalAdvance(QLatin1Char('0'));
    // drawText wants the baseline, so the font's ascent is added to the intended top edge.
    p.drawText(x, screen::twipsToPixelsY(50) + fm.ascent(), *和暦_);
    // Measured with the 16-point metrics while they still apply, so the Western part follows an
    // era text of any length.
    x += fm.horizontalAdvance(*和暦_);
    QFont small = font();
    small.setPointSizeF(12);
    p.setFont(small);
    p.drawText(x, screen::twipsToPixelsY(100) + QFontMetrics(small).ascent(),
               QStringLiteral("   ( ") + *西暦_ + QStringLiteral(" )"));
  }

 private:
  const QString* 和暦_;
  const QString* 西暦_;
};

QPushButton* 釦(QWidget* parent, const char* name, const char* caption, const QRect& r) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  b->setObjectName(QString::fromUtf8(name));
  b->setGeometry(r);
  b->setAutoDefault(false);
  control_array::背景設定(b, 釦色);
  return b;
}

QLabel* 見出し(QWidget* parent, const char* name, const char* caption, int left, int top) {
  auto* l = new QLabel(QString::fromUtf8(caption), parent);
  l->setObjectName(QString::fromUtf8(name));
  l->setFont(字体(10.5, true));
  // Has to follow setFont, as the size is worked out from the caption in the current font.
  l->adjustSize();
  l->move(screen::twipsToPixelsX(left), screen::twipsToPixelsY(top));
  return l;
}

}  // namespace

CalendarScreen::CalendarScreen(QWidget* 親) : QDialog(親 ? 親 : screen_place::開く窓()) {
  setObjectName(QStringLiteral("カレンダー表示"));
  setWindowTitle(QStringLiteral("カレンダー表示"));
  setFixedSize(twips(0, 0, 9080, 6030).size());
  control_array::背景設定(this, 画面色);

  Picture外枠 = new TitleFrame(this, &和暦_, &西暦_);
  Picture外枠->setObjectName(QStringLiteral("Picture外枠"));
  Picture外枠->setGeometry(twips(525, 285, 5700, 5610));
  Picture外枠->setFont(字体(9, true));
  Picture外枠->setFocusPolicy(Qt::ClickFocus);

  // The designed first heading and first cell stay hidden; the others are
  // loaded from them.
  auto 型 = [this](const QString& 名前, const QFont& 字, double 高さ) {
    auto* l = new QLabel(Picture外枠);
    l->setObjectName(名前);
    l->setFont(字);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    control_array::背景設定(l, 通常日色);
    control_array::配置(l, QRectF(0, 0, 720, 高さ));
    l->hide();
    return new LabelArray(l, this);
  };
  Picture曜日 = 型(QStringLiteral("Picture曜日"), 字体(15.75, true), 480);
  Picture日付 = 型(QStringLiteral("Picture日付"), 字体(18, false, screen_font::固定幅), 735);

  // The weeks are headed in Japanese whatever the desktop's language.
  const QLocale locale(QLocale::Japanese, QLocale::Japan);
  for (int i = 1; i <= 7; ++i) {
    QLabel* h = Picture曜日->Load(i);
    // Headings are 720 wide but only 700 apart, so neighbouring frames overlap by 20. Column 1
    // starts at 350, column 7 at 4550.
    control_array::左上設定(h, 700 * i - 350, 500);
    // Qt counts Monday as 1 and Sunday as 7.
    h->setText(locale.dayName(i == 1 ? 7 : i - 1, QLocale::LongFormat).left(1));
    // The text has its own colour; the frame stays black.
    h->setForegroundRole(QPalette::Text);
    control_array::色設定(h, QPalette::Text, i == 1 ? Qt::red : Qt::black);
    h->raise();
    h->show();
  }
  for (int i = 1; i <= カレンダー::セル数; ++i) {
    QLabel* c = Picture日付->Load(i);
    // Cell 10 gets row (10-1)/7 = 1 and column (10-1)%7+1 = 3, which puts it at 1750, 1675.
    const int row = (i - 1) / 7, column = (i - 1) % 7 + 1;
    control_array::左上設定(c, 700 * column - 350, 960 + 715 * row);
    c->setForegroundRole(QPalette::Text);
    control_array::色設定(c, QPalette::Text, カレンダー::日曜(i) ? Qt::red : Qt::black);
    c->raise();
    c->show();
  }
  connect(Picture日付, &LabelArray::clicked, this, [this](int i) { 日付クリック(i); });

  Label年度入力 = 見出し(this, "Label年度入力", "年", 6465, 480);
  Txt年度入力 = new QLineEdit(this);
  Txt年度入力->setObjectName(QStringLiteral("Txt年度入力"));
  Txt年度入力->setGeometry(twips(6810, 405, 1335, 465));
  Txt年度入力->setFont(字体(15.75));
  Com前年 = 釦(this, "Com前年", "▲", twips(8175, 420, 315, 225));
  Com次年 = 釦(this, "Com次年", "▼", twips(8175, 645, 315, 225));

  Label月入力 = 見出し(this, "Label月入力", "月", 6450, 1350);
  Txt月入力 = new QLineEdit(this);
  Txt月入力->setObjectName(QStringLiteral("Txt月入力"));
  Txt月入力->setGeometry(twips(6810, 1215, 1335, 465));
  Txt月入力->setFont(字体(14.25));
  // An initializer list of both boxes gives them the same setting, as each takes only a number.
  for (QLineEdit* e : {Txt年度入力, Txt月入力}) 入力モード設定(e, 入力モード::オフ);
  Com前月 = 釦(this, "Com前月", "▲", twips(8175, 1215, 315, 225));
  Com次月 = 釦(this, "Com次月", "▼", twips(8175, 1455, 315, 225));
  Comキャンセル = 釦(this, "Comキャンセル", "キャンセル", twips(7200, 5310, 1455, 495));

  // Each child that can hold the focus is filtered, so 先読みキー sees the arrow keys before a button
  // or box makes its own use of them.
  for (QWidget* w : std::initializer_list<QWidget*>{Picture外枠, Txt年度入力, Txt月入力, Com前年, Com次年, Com前月,
                                                    Com次月, Comキャンセル})
    w->installEventFilter(this);

  auto 年移動 = [this](int 差) {
    移動(カレンダー::数値(Txt年度入力->text()) + 差, カレンダー::数値(Txt月入力->text()));
  };
  connect(Com前年, &QPushButton::clicked, this, [年移動] { 年移動(-1); });
  connect(Com次年, &QPushButton::clicked, this, [年移動] { 年移動(+1); });
  auto 月移動 = [this](void (*f)(int&, int&)) {
    int y = カレンダー::数値(Txt年度入力->text()), m = カレンダー::数値(Txt月入力->text());
    // Year and month are passed by reference, so a step over the year's end can change both.
    f(y, m);
    移動(y, m);
  };
  connect(Com前月, &QPushButton::clicked, this, [月移動] { 月移動(&カレンダー::前月); });
  connect(Com次月, &QPushButton::clicked, this, [月移動] { 月移動(&カレンダー::次月); });
  connect(Comキャンセル, &QPushButton::clicked, this, &QDialog::reject);

  const QDate today = QDate::currentDate();
  // The boxes must be filled before 日付表示, which takes year and month from their texts.
  Txt年度入力->setText(QString::number(today.year()));
  Txt月入力->setText(QString::number(today.month()));
  日付クリア();
  日付表示();
}

QLabel* CalendarScreen::日付(int i) const { return (*Picture日付)[i]; }
QLabel* CalendarScreen::曜日(int i) const { return (*Picture曜日)[i]; }

// The mark and its colour change together here. 日付クリック toggles by 印_ and never reads the colour
// back.
void CalendarScreen::日背景(int i, bool 印) {
  印_[i] = 印;
  control_array::色設定(日付(i), QPalette::Window, 印 ? 印日色 : 通常日色);
}

void CalendarScreen::日付クリア() {
  for (int i = 1; i <= カレンダー::セル数; ++i) {
    日背景(i, false);
    日付(i)->clear();
  }
}

void CalendarScreen::年月表示() {
  和暦_ = カレンダー::和暦表題(Txt年度入力->text(), Txt月入力->text());
  西暦_ = カレンダー::西暦表題(Txt年度入力->text(), Txt月入力->text());
  // The frame already points at the two strings, so only a repaint has to be asked for.
  Picture外枠->update();
}

void CalendarScreen::日付表示() {
  年月表示();
  // Indexed by cell number from 1, with 0 for a cell without a day. Numbers are padded to three
  // characters, 5 to "  5", which lines them up in the fixed-width font.
  const QList<int> days = カレンダー::日付配置(Txt年度入力->text(), Txt月入力->text());
  for (int i = 1; i <= カレンダー::セル数; ++i)
    日付(i)->setText(days[i] ? QString::number(days[i]).rightJustified(3) : QString());
}

void CalendarScreen::移動(int 年, int 月) {
  Txt年度入力->setText(QString::number(年));
  Txt月入力->setText(QString::number(月));
  // Clearing also removes the marks, so they do not pass to the same cells of another month.
  日付クリア();
  日付表示();
}

void CalendarScreen::日付クリック(int i) {
  // There is no 日付クリア on this path, so the marks of the other days stay.
  日背景(i, !印_[i]);
  beep::鳴らす();
  日付表示();
}

// The keys the screen sees before its controls. True when the key is used up.
bool CalendarScreen::先読みキー(int key) {
  // With an over-long text in either box no shortcut works. The beep comes, but false lets the key
  // through, so Backspace can still shorten the text.
  if (Txt年度入力->text().size() > 4 || Txt月入力->text().size() > 2) {
    beep::鳴らす();
    return false;
  }
  int y = カレンダー::数値(Txt年度入力->text()), m = カレンダー::数値(Txt月入力->text());
  switch (key) {
    case Qt::Key_Up: カレンダー::前月(y, m); break;
    case Qt::Key_Down: カレンダー::次月(y, m); break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      // y is a local copy: a year outside the limits is refused with a beep before 移動, and the
      // boxes keep their texts. The key still counts as used.
      y += key == Qt::Key_PageUp ? -1 : 1;
      if (y < カレンダー::年下限 || y > カレンダー::年上限) {
        beep::鳴らす();
        return true;
      }
      break;
    default: return false;
  }
  移動(y, m);
  // If a box had the focus, this sends it a focus-out, and the check there runs on the text 移動 has
  // just written.
  Picture外枠->setFocus();
  return true;
}

// A non-numeric text stays in the box for correction, with the focus left alone. One out of range
// is replaced by 入力前_ and the entry goes on: 13 typed over month 5 becomes 5 again, and Com次月 gets
// the focus.
void CalendarScreen::入力確定(QLineEdit* box) {
  const bool 年 = box == Txt年度入力;
  switch (年 ? カレンダー::判定(box->text(), カレンダー::年下限, カレンダー::年上限)
             : カレンダー::判定(box->text(), 1, 12)) {
    case 入力判定::非数値:
      msgbox::MsgBox(年 ? QStringLiteral("４桁の数字で入力してください") : QStringLiteral("数字で入力してください"),
                     msgbox::vbOKOnly + msgbox::vbCritical);
      return;
    case 入力判定::範囲外:
      beep::鳴らす();
      box->setText(入力前_);
      break;
    case 入力判定::採用: break;
  }
  日付クリア();
  日付表示();
  if (年) Txt月入力->setFocus();
  else Com次月->setFocus();
}

bool CalendarScreen::eventFilter(QObject* o, QEvent* e) {
  // Null for the frame and the buttons, which then take part only in the key handling.
  auto* box = qobject_cast<QLineEdit*>(o);
  switch (e->type()) {
    case QEvent::KeyPress: {
      const int key = static_cast<QKeyEvent*>(e)->key();
      if (先読みキー(key)) return true;
      if (box && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        入力確定(box);
        return true;
      }
      break;
    }
    case QEvent::FocusIn: {
      // Coming back from a message box or a menu is no new entry.
      if (box && !box_events::窓切替(e)) 入力前_ = box->text();
      break;
    }
    case QEvent::FocusOut: {
      if (box && !box_events::窓切替(e)) {
        const bool 年 = box == Txt年度入力;
        // Leaving a box puts the old text back for both kinds of refusal, without the message or
        // beep that Enter gives.
        if (カレンダー::判定(box->text(), 年 ? カレンダー::年下限 : 1, 年 ? カレンダー::年上限 : 12) !=
            入力判定::採用)
          box->setText(入力前_);
      }
      break;
    }
    default: break;
  }
  return QDialog::eventFilter(o, e);
}

bool CalendarScreen::event(QEvent* e) {
  if (e->type() == QEvent::WindowDeactivate) {
    // Noted while the other modal window is still there, because by the time the activation
    // returns it may be gone.
    モーダルで非活性_ = QApplication::activeModalWidget() && QApplication::activeModalWidget() != this;
  } else if (e->type() == QEvent::WindowActivate) {
    // A message box of the screen closing is no new activation.
    if (!std::exchange(モーダルで非活性_, false)) {
      // Reached when no modal window caused the deactivation, so also at the first showing.
      // std::exchange cleared the flag while reading it, so one box holds back one activation
      // only.
      showNormal();
      screen_place::中央配置(this, nullptr, 上げtwips);
      raise();
      Com次月->setFocus();
    }
  }
  return QDialog::event(e);
}
