/*
 * Shows a month calendar beside a list of schedule rows that are edited in place. The year and
 * month boxes hold the month shown, and 予定一覧表示 rebuilds the calendar and every row from them.
 * Focus drives the editing: entering a box remembers its text, and leaving it with a different
 * text writes to the database and rebuilds the list from the same first day. 行予定ID tells what a
 * row is: "-1" is not editable in place, a value that reads as 0 is not stored yet, and others are
 * stored entries. 抑止_ silences the focus handling while code changes the rows.
 */
#include "customers/ui/schedule_calendar.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "common/globals.h"
#include "common/lookups.h"
#include "common/month_areas.h"
#include "common/settings.h"
#include "common/ui/box_events.h"
#include "common/ui/window_placement_ui.h"
#include "common/ui/input_mode.h"
#include "customers/schedule.h"
#include "customers/ui/schedule_dialogs.h"
#include "customers/ui/schedule_grid.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/event_pump.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/wheel_scroll.h"

namespace {

// A day cell's colours: the Sunday column's days in red.
QString 日色(int k, const char* 背景) {
  // Cells count from 1 and weeks start on Sunday, so 1, 8, 15, 22, 29 and 36 are red.
  return QStringLiteral("background: %1; color: %2;")
      .arg(QString::fromLatin1(背景), (k - 1) % 7 == 0 ? QStringLiteral("rgb(255,0,0)") : QStringLiteral("black"));
}

// The list also uses this colour behind its monthly rows.
const char* const 地色 = "rgb(224,255,255)";
const char* const 選択色 = "rgb(192,255,255)";

int px(double twips) { return screen::twipsToPixelsX(twips); }
int py(double twips) { return screen::twipsToPixelsY(twips); }

bool 端末() { return 運用形態 == QStringLiteral("クライアント"); }

// A sheet set again restyles the box even when it is the same: a rebuild
// sets only the sheets that change.
void 色(QLineEdit* e, const char* 背景, const char* 文字色) {
  const QString 様式 = QStringLiteral("QLineEdit { background: %1; color: %2; }")
                           .arg(QString::fromLatin1(背景), QString::fromLatin1(文字色));
  if (e->styleSheet() != 様式) e->setStyleSheet(様式);
}

}  // namespace

ScheduleCalendarScreen::ScheduleCalendarScreen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("予定カレンダー日々"));
  setWindowTitle(QStringLiteral("予定カレンダー"));
  setProperty("HelpContextID", 109);
  // The class selector keeps the background on the dialog itself; a bare rule would pass it to the
  // child widgets.
  setStyleSheet(QStringLiteral("ScheduleCalendarScreen { background: rgb(128,255,255); }"));
  resize(px(12210), py(7650));

  auto* 全体 = new QHBoxLayout(this);
  auto* 左 = new QVBoxLayout;
  全体->addLayout(左, 1);
  QFont 行字 = font();
  行字.setPointSize(9);
  // The design widths, widened where the face's digits need more room.
  const QFontMetrics fm(行字);
  const int 幅[5] = {qMax(px(1035), fm.horizontalAdvance(QStringLiteral("2026/12/31")) + 8),
                     qMax(px(615), fm.horizontalAdvance(QStringLiteral("担当者1")) + 6),
                     qMax(px(540), fm.horizontalAdvance(QStringLiteral("00:00")) + 6), px(4005), px(2100)};
  const int 高 = py(315);
  int 左端[5];
  左端[0] = 0;
  // Each column starts slightly before the former one ends, so neighbouring borders overlap: after
  // a first column 100 pixels wide, the second starts at 99. The headings use the same offsets and
  // stay above their boxes.
  左端[1] = int(0.99 * 幅[0]);
  左端[2] = 左端[1] + int(0.96 * 幅[1]);
  左端[3] = 左端[2] + int(0.96 * 幅[2]);
  左端[4] = 左端[3] + int(0.995 * 幅[3]);
  {
    auto* 見出し = new QWidget(this);
    見出し->setFixedHeight(高);
    const char* 名[5] = {"Label1", "Label5", "Label3", "Label2", "Label4"};
    const char* 題[5] = {"日　付", "担当者", "時刻", "予　定　内　容  ( 日々 )", "　場　所 ( 相手先 )"};
    for (int c = 0; c < 5; ++c) {
      auto* l = new QLabel(QString::fromUtf8(題[c]), 見出し);
      l->setObjectName(QString::fromUtf8(名[c]));
      l->setGeometry(左端[c], 0, 幅[c], 高);
    }
    左->addWidget(見出し);
  }
  Picture2 = new QScrollArea(this);
  Picture2->setObjectName(QStringLiteral("Picture2"));
  Picture2->setStyleSheet(QStringLiteral("QScrollArea { background: rgb(240,240,240); }"));
  auto* Frame1 = new QWidget;
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setStyleSheet(QStringLiteral("#Frame1 { background: rgb(192,255,255); }"));
  // Rows overlap in the same way: boxes 21 pixels high stand int(19.95) = 19 pixels apart. The
  // last row needs its full height, hence the separate term in the sheet's size.
  const int 間隔 = int(0.95 * 高);
  Frame1->setFixedSize(左端[4] + 幅[4] + 2, 間隔 * (行数 - 1) + 高 + 2);
  // Into its scroll area before its boxes: a sheet moved into another
  // parent restyles every widget under it, 455 boxes here.
  Picture2->setWidget(Frame1);
  // The event filter recognises a box by its object name, which gives the column, and its index
  // property, which gives the row. Boxes are appended in row order, so an index means the same row
  // in all five vectors.
  auto 箱 = [&](QVector<QLineEdit*>& 列, const char* 名, int c, int i) {
    auto* e = new QLineEdit(Frame1);
    e->setFont(行字);
    e->setTextMargins(0, 0, 0, 0);
    e->setObjectName(QString::fromUtf8(名));
    e->setProperty("index", i);
    e->setGeometry(左端[c], i * 間隔, 幅[c], 高);
    e->installEventFilter(this);
    列 << e;
  };
  for (int i = 0; i < 行数; ++i) {
    箱(Txt日付, "Txt日付", 0, i);
    箱(Txt担当者, "Txt担当者", 1, i);
    箱(Txt開始時刻, "Txt開始時刻", 2, i);
    箱(Txt用件, "Txt用件", 3, i);
    箱(Txt相手場所, "Txt相手場所", 4, i);
    Txt相手場所.last()->raise();
    // Date and 担当者 are for display; the event filter sends focus that lands on them to the same
    // row's 用件.
    Txt日付.last()->setReadOnly(true);
    Txt担当者.last()->setReadOnly(true);
    Txt開始時刻.last()->setToolTip(QStringLiteral("４桁の 数字 又は △△：△△で 入力"));
    入力モード設定(Txt開始時刻.last(), 入力モード::オフ);
  }
  Picture2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // With the horizontal bar switched off, the area has to be wide enough for the whole sheet and
  // the vertical bar, or the right edge could not be reached.
  Picture2->setMinimumWidth(Frame1->width() + Picture2->verticalScrollBar()->sizeHint().width() + 4);
  Picture2->verticalScrollBar()->setObjectName(QStringLiteral("VScroll1"));
  wheel_scroll::行で巻く(Picture2, 間隔);
  左->addWidget(Picture2, 1);
  auto* 下段 = new QHBoxLayout;
  Check予定表示 = new QCheckBox(QStringLiteral("起動時に予定メッセージを表示する"), this);
  Check予定表示->setObjectName(QStringLiteral("Check予定表示"));
  auto* 定期 = 予定ボタン(this, "Com予定月定期設定", QStringLiteral("定期予定の編集"));
  下段->addWidget(Check予定表示);
  下段->addWidget(定期);
  下段->addStretch();
  左->addLayout(下段);

  auto* 枠 = new QWidget(this);
  枠->setObjectName(QStringLiteral("Frm操作枠"));
  枠->setFixedWidth(px(3180));
  全体->addWidget(枠);
  auto* 右 = new QVBoxLayout(枠);
  auto* Frame3 = new QWidget(枠);
  Frame3->setObjectName(QStringLiteral("Frame3"));
  auto* g = new QGridLayout(Frame3);
  // A frame without a border: its rows run to its edges.
  g->setContentsMargins(0, 0, 0, 0);
  Txt年度入力 = new QLineEdit(Frame3);
  Txt年度入力->setObjectName(QStringLiteral("Txt年度入力"));
  Txt月入力 = new QLineEdit(Frame3);
  Txt月入力->setObjectName(QStringLiteral("Txt月入力"));
  for (QLineEdit* e : {Txt年度入力, Txt月入力}) {
    e->installEventFilter(this);
    入力モード設定(e, 入力モード::オフ);
  }
  Txt年度入力->setMinimumWidth(px(750));
  Txt月入力->setMinimumWidth(px(450));
  auto* 前年 = 予定ボタン(Frame3, "Com前年", QStringLiteral("▲"));
  auto* 次年 = 予定ボタン(Frame3, "Com次年", QStringLiteral("▼"));
  auto* 前月 = 予定ボタン(Frame3, "Com前月", QStringLiteral("▲"));
  Com次月 = 予定ボタン(Frame3, "Com次月", QStringLiteral("▼"));
  // The panel is as narrow as the form draws it: narrow step buttons and
  // little space keep the year and month boxes clear of their captions.
  for (QPushButton* b : {前年, 次年, 前月, Com次月}) b->setFixedWidth(px(450));
  auto* 年月 = new QGridLayout;
  年月->setHorizontalSpacing(2);
  年月->addWidget(前年, 0, 0);
  年月->addWidget(次年, 1, 0);
  年月->addWidget(Txt年度入力, 0, 1, 2, 1);
  年月->addWidget(new QLabel(QStringLiteral("年"), Frame3), 0, 2, 2, 1);
  年月->addWidget(Txt月入力, 0, 3, 2, 1);
  年月->addWidget(new QLabel(QStringLiteral("月"), Frame3), 0, 4, 2, 1);
  年月->addWidget(前月, 0, 5);
  年月->addWidget(Com次月, 1, 5);
  g->addLayout(年月, 0, 0, 1, 7);
  const char* 曜[7] = {"日", "月", "火", "水", "木", "金", "土"};
  for (int c = 0; c < 7; ++c) {
    auto* l = new QLabel(QString::fromUtf8(曜[c]), Frame3);
    l->setObjectName(QStringLiteral("Lbl曜日"));
    l->setProperty("index", c);
    l->setAlignment(Qt::AlignCenter);
    if (c == 0) l->setStyleSheet(QStringLiteral("color: rgb(255,0,0);"));
    g->addWidget(l, 1, c);
  }
  auto* Picture4 = new QWidget(Frame3);
  Picture4->setObjectName(QStringLiteral("Picture4"));
  Picture4->setStyleSheet(QStringLiteral("#Picture4 { background: rgb(224,255,255); }"));
  auto* 升 = new QGridLayout(Picture4);
  升->setSpacing(0);
  // Slot 0 stays null so that the cell number is the index; loops over the cells run from 1 to 42.
  Lbl日.resize(43);
  for (int k = 1; k <= 42; ++k) {
    auto* l = new QLabel(Picture4);
    l->setObjectName(QStringLiteral("Lbl日"));
    l->setProperty("index", k);
    l->setAlignment(Qt::AlignCenter);
    l->setFixedSize(px(360), py(330));
    l->installEventFilter(this);
    l->setStyleSheet(日色(k, "rgb(224,255,255)"));
    Lbl日[k] = l;
    // Cell 10 gives 9 / 7 = 1 and 9 % 7 = 2: second week, Tuesday.
    升->addWidget(l, (k - 1) / 7, (k - 1) % 7);
  }
  g->addWidget(Picture4, 2, 0, 1, 7);
  右->addWidget(Frame3);
  右->addStretch();
  const 予定操作ボタン 操作 = 予定操作枠(枠, 右);
  Com予定編集 = 操作.予定編集;
  Com行追加 = 操作.行追加;
  auto* 閉じる = 操作.閉じる;

  connect(前年, &QPushButton::clicked, this, [this] { Com前年_Click(); });
  connect(次年, &QPushButton::clicked, this, [this] { Com次年_Click(); });
  connect(前月, &QPushButton::clicked, this, [this] { Com前月_Click(); });
  connect(Com次月, &QPushButton::clicked, this, [this] { Com次月_Click(); });
  // 行を出た hides these two buttons when a box loses the focus, so they act on the press and do not
  // depend on still being there at the release.
  connect(Com予定編集, &QPushButton::pressed, this, [this] { Com予定編集_Press(); });
  connect(Com行追加, &QPushButton::pressed, this, [this] { Com行追加_Press(); });
  connect(閉じる, &QPushButton::clicked, this, &QDialog::reject);
  connect(定期, &QPushButton::clicked, this, [this] { Com予定月定期設定_Click(); });
  // clicked is not emitted by setChecked, so showing the stored setting below does not write it
  // back.
  connect(Check予定表示, &QCheckBox::clicked, this, [this](bool on) {
    設定値書込み(QStringLiteral("起動時予定表示"), on ? QStringLiteral("1") : QStringLiteral("0"));
  });

  // Both lists must have their full length before the first 予定一覧表示, which assigns to them by
  // index.
  行予定ID.fill(予定::新規ID, 行数);
  行毎月予定ID.fill(QString(), 行数);
  フォーム位置復元(this, 11800, 8000);
  // Has to be set before the first display, because the closing day and method are looked up with
  // it.
  締日基準年月 = 最新処理年月確認();
  Check予定表示->setChecked(FUN設定値読込み(QStringLiteral("起動時予定表示")) == QStringLiteral("1"));
  起動時予定表表示(予定::今日());
}

void ScheduleCalendarScreen::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Gives the focus to a button, so that opening the screen does not start an edit in a row.
  Com次月->setFocus();
}

// Esc, the close button and the title bar's box all end here. A row's text
// still in its box is taken as when the box is left: closing the window
// moves no focus, so its leaving would not come.
void ScheduleCalendarScreen::done(int r) {
  if (auto* box = qobject_cast<QLineEdit*>(focusWidget()); box && !抑止_) {
    const QString 名 = box->objectName();
    const int i = 行番号(box);
    if (i >= 0 && (名 == "Txt開始時刻" || 名 == "Txt用件" || 名 == "Txt相手場所")) 行を出た(box, i);
  }
  フォーム位置保存(this);
  QDialog::done(r);
}

// The month opened comes from today's date together with the closing day and method, so it need
// not be the calendar month. The list is then asked to start from today's day.
void ScheduleCalendarScreen::起動時予定表表示(const QDate& 今日) {
  const int D = FUN締日(締日基準年月), M = FUN締切法(締日基準年月);
  const auto [年, 月] = 開始営業月(今日, M, D);
  Txt年度入力->setText(QString::number(年));
  Txt月入力->setText(QString::number(月));
  予定一覧表示(今日.day());
}

// The argument is a day of the month in the year and month boxes; moving by month or year passes
// 0. After an edit callers pass 一行目の日(), read beforehand, so that the list keeps its place. An
// unusable year or month leaves the display as it was.
void ScheduleCalendarScreen::予定一覧表示(int 日) {
  const int 年 = 予定::先頭数値(Txt年度入力->text());
  const int 月 = 予定::先頭数値(Txt月入力->text());
  if (年 < 1 || 月 < 1 || 月 > 12) return;
  const カレンダー月 c = カレンダー部計算(年, 月, FUN締日(締日基準年月), FUN締切法(締日基準年月));
  for (int k = 1; k <= 42; ++k) Lbl日[k]->setText(c.日[k]);
  const QDate 開始 = 一覧開始日(年, 月, 日, c);
  const QVector<一覧行> 行 = 予定一覧作成(開始, 予定::今日(), 行数);
  // Disabling a box that has the focus makes Qt move it on. Without this flag, the focus events
  // would be taken as edits while the rows are half rebuilt.
  抑止_ = true;
  for (int i = 0; i < 行数; ++i) {
    const 一覧行& r = 行[i];
    行予定ID[i] = r.行予定ID;
    // Other rows may keep an old value here; it is read just for rows whose 行予定ID is "-1".
    if (r.毎月行) 行毎月予定ID[i] = r.行毎月予定ID;
    Txt日付[i]->setText(r.日付欄);
    Txt担当者[i]->setText(r.空行 ? QString() : r.担当者名);
    Txt開始時刻[i]->setText(r.時刻);
    Txt用件[i]->setText(r.用件);
    Txt相手場所[i]->setText(r.相手先);
    // Long text would otherwise stay scrolled to its end; the cursor at 0 shows the beginning.
    for (QLineEdit* e : {Txt日付[i], Txt担当者[i], Txt開始時刻[i], Txt用件[i], Txt相手場所[i]}) e->setCursorPosition(0);
    // On a client machine, entries of another 担当者 are greyed and locked. Empty rows stay open, so
    // new entries can be typed there.
    const bool 固定 = !r.空行 && 端末() && r.担当者 != 本機担当ID;
    const char* 背景 = r.毎月行 ? 地色 : "white";
    const char* 文字色 = 固定 ? "rgb(192,192,192)" : "black";
    for (QLineEdit* e : {Txt用件[i], Txt相手場所[i]}) {
      色(e, 背景, 文字色);
      e->setReadOnly(固定);
    }
    Txt担当者[i]->setEnabled(!固定);
    Txt開始時刻[i]->setEnabled(!固定);
    // Qt numbers the weekdays from Monday as 1, so 7 is Sunday.
    色(Txt日付[i], "white", r.日付.dayOfWeek() == 7 ? "rgb(255,0,0)" : "black");
  }
  抑止_ = false;
}

// Takes the day from the last two characters of the first row's date: "2026/12/31" gives 31.
int ScheduleCalendarScreen::一行目の日() const { return 予定::先頭数値(Txt日付[0]->text().right(2)); }

int ScheduleCalendarScreen::行番号(QObject* o) const {
  const QVariant v = o->property("index");
  // -1 means the object carries no index and so is not one of the rows.
  return v.isValid() ? v.toInt() : -1;
}

bool ScheduleCalendarScreen::範囲内(int 年, int 月) const {
  const QDate 今日 = 予定::今日();
  const QDate 月初(年, 月, 1);
  // Today's day is cut to the length of the month, because a date such as 31 February is invalid
  // in QDate. On 31 March 2026, February 2021 is tested as the 28th and falls before the limit of
  // 31 March 2021.
  const QDate d(年, 月, qMin(今日.day(), 月初.daysInMonth()));
  return d >= 今日.addYears(-5) && d <= 今日.addYears(10);
}

// Handles the day cells, the year and month boxes and the rows in turn. Returning false lets the
// box process the event itself; returning true consumes it, as with Enter and a double click on a
// row.
bool ScheduleCalendarScreen::eventFilter(QObject* o, QEvent* e) {
  if (auto* l = qobject_cast<QLabel*>(o); l && e->type() == QEvent::MouseButtonPress && o->objectName() == "Lbl日") {
    日_Click(行番号(l));
    return true;
  }
  auto* box = qobject_cast<QLineEdit*>(o);
  if (!box) return QDialog::eventFilter(o, e);
  if (box == Txt年度入力 || box == Txt月入力) {
    // Both boxes share this one remembered text, which works because just one of them has the
    // focus at a time.
    if (e->type() == QEvent::FocusIn && !box_events::窓切替(e)) 入力前の値 = box->text();
    if (e->type() == QEvent::FocusOut && !box_events::窓切替(e)) {
      box == Txt年度入力 ? Txt年度入力_LostFocus() : Txt月入力_LostFocus();
    }
    if (e->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(e);
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        box == Txt年度入力 ? Txt年度入力_Enter() : Txt月入力_Enter();
        return true;
      }
    }
    return false;
  }
  // Only these reach the rows; every other event of every box passes
  // without the property lookup.
  const QEvent::Type t = e->type();
  if (t != QEvent::FocusIn && t != QEvent::FocusOut && t != QEvent::MouseButtonDblClick && t != QEvent::KeyPress)
    return false;
  const int i = 行番号(o);
  if (i < 0) return false;
  const QString 名 = o->objectName();
  switch (t) {
    case QEvent::FocusIn:
      if (box_events::窓切替(e) || 抑止_) return false;
      if (名 == "Txt日付" || 名 == "Txt担当者") {
        // The focus is moved after the current focus event has finished. With the box as the
        // timer's context, nothing runs if the box is gone by then.
        QTimer::singleShot(0, Txt用件[i], [t = Txt用件[i]] { t->setFocus(); });
        return false;
      }
      行に入った(box, i);
      return false;
    case QEvent::FocusOut:
      if (box_events::窓切替(e) || 抑止_) return false;
      if (名 == "Txt開始時刻" || 名 == "Txt用件" || 名 == "Txt相手場所") 行を出た(box, i);
      return false;
    case QEvent::MouseButtonDblClick:
      if (名 == "Txt開始時刻" || 名 == "Txt用件" || 名 == "Txt相手場所") {
        予定設定画面表示(i);
        return true;
      }
      return false;
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(e);
      if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
      // Enter goes from the time to the text of the same row, and from text or place to the next
      // row, with the last row leading back to row 0. Moving the focus raises FocusOut, so this
      // also saves the edit.
      if (名 == "Txt開始時刻") Txt用件[i]->setFocus();
      else if (名 == "Txt用件") Txt用件[(i + 1) % 行数]->setFocus();
      else if (名 == "Txt相手場所") Txt相手場所[(i + 1) % 行数]->setFocus();
      else return false;
      return true;
    }
    default:
      return false;
  }
}

void ScheduleCalendarScreen::行に入った(QLineEdit* box, int 行) {
  // Keeps its value after the box is left, because the edit and add buttons use it when the focus
  // has already gone.
  現在行 = 行;
  Com予定編集->show();
  Com行追加->setVisible(!Txt用件[行]->text().trimmed().isEmpty());
  // The form remembered must match the comparison in 行を出た: the time as it stands, the other boxes
  // trimmed. Otherwise blanks at the ends would count as a change.
  編集前の値 = box->objectName() == "Txt開始時刻" ? box->text() : box->text().trimmed();
  Picture2->ensureWidgetVisible(box, 0, 0);
}

void ScheduleCalendarScreen::行を出た(QLineEdit* box, int 行) {
  Com予定編集->hide();
  Com行追加->hide();
  if (box->objectName() == "Txt開始時刻") {
    // An empty result means there is no time to store, so the row is not written.
    const QString t = 開始時刻確定(box, QStringLiteral("時刻入力間違い"));
    if (!t.isEmpty() && t != 編集前の値) 変更取込み(box, 行);
    return;
  }
  if (box->text().trimmed() != 編集前の値) 変更取込み(box, 行);
}

// Rows with the ID "-1" cannot be changed in place, so the former text is put back.
void ScheduleCalendarScreen::変更取込み(QLineEdit* box, int 行) {
  if (行予定ID[行] != QStringLiteral("-1"))
    予定データ書換え(行);
  else
    box->setText(編集前の値);
}

void ScheduleCalendarScreen::予定データ書換え(int 行) {
  // Read first, since the list is rebuilt below and must start at the same day again.
  const int 日0 = 一行目の日();
  const QString key = 行予定ID[行];
  if (key == QStringLiteral("-1")) {
    beep::鳴らす();
    return;
  }
  // Emptying the text is how an entry is deleted in place; the rebuild then closes the gap.
  if (Txt用件[行]->text().trimmed().isEmpty()) {
    予定削除(予定::日常, key);
    行予定ID[行] = 予定::新規ID;
    予定一覧表示(日0);
    return;
  }
  QString 開始 = Txt開始時刻[行]->text();
  if (開始.isEmpty()) 開始 = QStringLiteral("09:00");
  // An ID that reads as 0 has no record yet and is inserted; any other is updated.
  if (key.toLongLong() != 0) {
    const QString 相手 = Txt相手場所[行]->text().isEmpty() ? QStringLiteral(" ") : Txt相手場所[行]->text();
    // The end time is pulled along when it would fall before the new start: moving the start to
    // 14:00 turns an end of 11:00 into 14:00 and leaves 15:00 alone. The times are compared as
    // text, which works for two-digit hours and minutes. The start is bound three times, in the
    // order of the placeholders.
    db::exec(共通接続,
             "UPDATE 予定_日常 SET 用件内訳 = ?, 相手先 = ?, 開始時刻 = ?, "
             "終了時刻 = CASE WHEN ifnull(終了時刻, '') < ? THEN ? ELSE 終了時刻 END WHERE 予定ID = ?",
             {Txt用件[行]->text(), 相手, 開始, 開始, 開始, key});
  } else {
    予定挿入(予定::日常, {{"年月日", Txt日付[行]->text()},
                          {"用件内訳", Txt用件[行]->text()},
                          {"相手先", 任意文字(Txt相手場所[行]->text())},
                          {"開始時刻", 開始},
                          {"終了時刻", 開始},
                          {"担当者", QString::number(本機担当ID)}});
  }
  予定一覧表示(日0);
}

// Adds an entry on the same date, one hour after the given row. It is stored at once with the
// marker 予定::編集中 as its text, so that it can be found again after the rebuild and opened for
// typing.
void ScheduleCalendarScreen::予定行追加(int 行) {
  const int 日0 = 一行目の日();
  if (Txt用件[行]->text().trimmed().isEmpty()) return;
  const QString 日付 = FUN毎月の年月日確定(行);
  if (日付.isEmpty()) return;
  const QString s = Txt開始時刻[行]->text();
  // The hour wraps at midnight and the minutes are kept: 09:15 gives 10:15, and 23:30 gives 00:30.
  const int h = (予定::先頭数値(s.left(2)) + 1) % 24;
  const QString 新 = QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0')) + u':' + s.right(2);
  予定挿入(予定::日常, {{"年月日", 日付},
                        {"担当者", QString::number(本機担当ID)},
                        {"用件内訳", 予定::編集中},
                        {"開始時刻", 新},
                        {"終了時刻", 新}});
  予定一覧表示(日0);
  事象::描画処理();
  int 先 = -1;
  for (int i = 0; i < 行数 && 先 < 0; ++i)
    if (Txt用件[i]->text() == 予定::編集中) 先 = i;
  if (先 >= 0) {
    // The focus change is silenced, so the row number and former text that 行に入った would record are
    // set by hand below.
    抑止_ = true;
    Txt用件[先]->setFocus();
    抑止_ = false;
    現在行 = 先;
    // With the marker as the former text, leaving the box blank counts as a change and deletes the
    // entry again; typed text replaces the marker.
    編集前の値 = 予定::編集中;
    Txt用件[先]->clear();
    Picture2->ensureWidgetVisible(Txt用件[先], 0, 0);
  }
  Com行追加->hide();
  Com予定編集->hide();
  事象::描画処理();
}

// "↑" stands for the date of the row above, so the search climbs to the nearest real date: under
// "2026/12/31" and "↑", a further "↑" also gives "2026/12/31". With none above, it beeps and
// returns an empty string.
QString ScheduleCalendarScreen::FUN毎月の年月日確定(int 行) {
  if (Txt日付[行]->text().trimmed() != QStringLiteral("↑")) return Txt日付[行]->text();
  for (int i = 行 - 1; i >= 0; --i)
    if (Txt日付[i]->text().trimmed() != QStringLiteral("↑")) return Txt日付[i]->text();
  beep::鳴らす();
  return {};
}

void ScheduleCalendarScreen::予定設定画面表示(int 行) {
  const int 日0 = 一行目の日();
  const int 担当 = FUN担当ID取得(Txt担当者[行]->text());
  const QDate 日付 = 予定::日付読取り(FUN毎月の年月日確定(行));
  QString key = 行予定ID[行];
  if (key != QStringLiteral("-1")) {
    // The dialog gets the ID padded to eight digits, 42 becoming "00000042".
    key = QStringLiteral("%1").arg(key.toLongLong(), 8, 10, QLatin1Char('0'));
    // On a client machine another 担当者's entry is not handed over; the dialog gets the ID for a new
    // one.
    if (端末() && 担当 != 本機担当ID) key = 予定::新規ID;
    予定設定日々 d(this);
    d.予定表示(key, 日付);
  } else {
    予定設定月々 d(this);
    // A monthly row goes to the monthly dialog with its own ID and the month key made from the
    // row's date.
    d.予定表示(行毎月予定ID[行], 予定::毎月キー(日付));
  }
  予定一覧表示(日0);
}

void ScheduleCalendarScreen::日々予定設定画面表示(int 行) {
  const int 日0 = 一行目の日();
  const int 担当 = FUN担当ID取得(Txt担当者[行]->text());
  const QDate 日付 = 予定::日付読取り(FUN毎月の年月日確定(行));
  QString key = 行予定ID[行];
  // Unlike 予定設定画面表示, this goes to the daily dialog for every row. An ID of "-1" or 0 becomes a new
  // entry, so a monthly row serves here just as a source for the date.
  key = key.toLongLong() > 0 ? QStringLiteral("%1").arg(key.toLongLong(), 8, 10, QLatin1Char('0')) : 予定::新規ID;
  if (端末() && 担当 != 本機担当ID) key = 予定::新規ID;
  予定設定日々 d(this);
  d.予定表示(key, 日付);
  予定一覧表示(日0);
}

void ScheduleCalendarScreen::Com予定編集_Press() { 日々予定設定画面表示(現在行); }

void ScheduleCalendarScreen::Com行追加_Press() {
  // The last row is refused, as the list has no row below it.
  if (現在行 >= 行数 - 1) {
    beep::鳴らす();
    return;
  }
  予定行追加(現在行);
}

void ScheduleCalendarScreen::日_Click(int k) {
  // Cells outside the month have no text and just give a beep.
  if (k < 1 || k > 42 || Lbl日[k]->text().isEmpty()) {
    beep::鳴らす();
    return;
  }
  for (int j = 1; j <= 42; ++j) Lbl日[j]->setStyleSheet(日色(j, 地色));
  予定一覧表示(Lbl日[k]->text().toInt());
  // 予定一覧表示 changes the cells' text and not their colours, so the old highlight is cleared and the
  // new one set here.
  Lbl日[k]->setStyleSheet(日色(k, 選択色));
  Picture2->verticalScrollBar()->setValue(0);
  Txt用件[0]->setFocus();
  事象::描画処理();
}

void ScheduleCalendarScreen::Com前年_Click() {
  const int 旧 = 予定::先頭数値(Txt年度入力->text());
  // The month is held within 1 to 12, so that 範囲内 can build a date even when the box holds
  // something else. An out-of-range year gives a beep and stays unchanged.
  const int 月 = qBound(1, 予定::先頭数値(Txt月入力->text()), 12);
  if (!範囲内(旧 - 1, 月)) beep::鳴らす();
  else Txt年度入力->setText(QString::number(旧 - 1));
  予定一覧表示(0);
}

void ScheduleCalendarScreen::Com次年_Click() {
  const int 旧 = 予定::先頭数値(Txt年度入力->text());
  const int 月 = qBound(1, 予定::先頭数値(Txt月入力->text()), 12);
  if (!範囲内(旧 + 1, 月)) beep::鳴らす();
  else Txt年度入力->setText(QString::number(旧 + 1));
  予定一覧表示(0);
}

void ScheduleCalendarScreen::Com次月_Click() {
  // The highlighted cell belongs to the month being left, so every cell goes back to its plain
  // colour.
  for (int j = 1; j <= 42; ++j) Lbl日[j]->setStyleSheet(日色(j, 地色));
  int 年 = 予定::先頭数値(Txt年度入力->text()), 月 = 予定::先頭数値(Txt月入力->text()) + 1;
  if (月 > 12) {
    月 = 1;
    ++年;
  }
  // The first of the month is compared with the limit: on 15 March 2026, March 2036 can still be
  // reached and April 2036 cannot.
  if (QDate(年, 月, 1) > 予定::今日().addYears(10)) {
    beep::鳴らす();
    return;
  }
  Txt年度入力->setText(QString::number(年));
  Txt月入力->setText(QString::number(月));
  予定一覧表示(0);
}

void ScheduleCalendarScreen::Com前月_Click() {
  for (int j = 1; j <= 42; ++j) Lbl日[j]->setStyleSheet(日色(j, 地色));
  int 年 = 予定::先頭数値(Txt年度入力->text()), 月 = 予定::先頭数値(Txt月入力->text()) - 1;
  if (月 < 1) {
    月 = 12;
    --年;
  }
  // The same test backwards: on 15 March 2026, April 2021 is the earliest month, since 1 March
  // 2021 lies before the limit.
  if (QDate(年, 月, 1) < 予定::今日().addYears(-5)) {
    beep::鳴らす();
    return;
  }
  Txt年度入力->setText(QString::number(年));
  Txt月入力->setText(QString::number(月));
  予定一覧表示(0);
}

void ScheduleCalendarScreen::Txt年度入力_Enter() {
  const QString s = Txt年度入力->text().trimmed();
  bool ok = false;
  const int v = s.toInt(&ok);
  if (ok && s.size() <= 4 && v >= 0) {
    予定一覧表示(0);
    // Just the form of the number is checked here. Moving the focus raises Txt年度入力_LostFocus,
    // which checks the range and restores the former year if needed.
    Txt月入力->setFocus();
    return;
  }
  msgbox::MsgBox(ok && v < 0 ? QStringLiteral("正数で入力してください") : QStringLiteral("４桁の数字で入力してください"),
                 msgbox::vbCritical);
  Txt年度入力->setText(入力前の値);
}

void ScheduleCalendarScreen::Txt年度入力_LostFocus() {
  const QString s = Txt年度入力->text().trimmed();
  bool ok = false;
  const int v = s.toInt(&ok);
  if (s.size() >= 5 || !ok) {
    msgbox::MsgBox(QStringLiteral("４桁の数字で入力して下さい"));
    // The focus is on its way elsewhere at this point, so it is called back once that move has
    // finished.
    QTimer::singleShot(0, Txt年度入力, [b = Txt年度入力] { b->setFocus(); });
    return;
  }
  const int 月 = qBound(1, 予定::先頭数値(Txt月入力->text()), 12);
  // Year 0 is invalid in QDate, so values below 1 are turned away before 範囲内 builds a date.
  if (v < 1 || !範囲内(v, 月)) {
    const QDate 今日 = 予定::今日();
    msgbox::MsgBox(予定::日付文字(今日.addYears(-5)) + QStringLiteral("～") + 予定::日付文字(今日.addYears(10)) +
                       QStringLiteral(" の 間の 年数を入力してください"),
                   msgbox::vbCritical);
    Txt年度入力->setText(入力前の値);
    予定一覧表示(0);
  }
}

void ScheduleCalendarScreen::Txt月入力_Enter() {
  const int v = 予定::先頭数値(Txt月入力->text());
  if (v < 1 || v > 12) {
    beep::鳴らす();
    Txt月入力->setText(入力前の値);
    return;
  }
  // Writes back the number as read, so that "07" becomes "7".
  Txt月入力->setText(QString::number(v));
  予定一覧表示(0);
  Com次月->setFocus();
}

void ScheduleCalendarScreen::Txt月入力_LostFocus() {
  // Out-of-range values go to the nearest month: "15" becomes 12 and "0" becomes 1.
  Txt月入力->setText(QString::number(qBound(1, 予定::先頭数値(Txt月入力->text()), 12)));
}

void ScheduleCalendarScreen::Com予定月定期設定_Click() {
  const int 日0 = 一行目の日();
  {
    // The block destroys the dialog before the list is rebuilt with any changed regular entries.
    予定カレンダー定期 g(this);
    g.exec();
  }
  予定一覧表示(日0);
}
