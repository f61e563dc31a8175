/*
 * Decides whether the appointment reminder appears, fills it, and closes it by button or by
 * countdown. 予定確認 builds the dialog, lets 予定確_SUB load the three lists and report which have
 * entries, and runs it modally only if the mode calls for it. The timer compares the deadline in
 * 閉鎖時刻 with the shared clock and ends in the same ComOK_Click as the button, so both ways out
 * store the marks selected in List3. Opening the schedule editor holds back the automatic close
 * and reloads the lists afterwards.
 */
#include "customers/ui/schedule_notice.h"

#include <QElapsedTimer>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "common/dates.h"
#include "common/globals.h"
#include "common/settings.h"
#include "common/shell_hooks.h"
#include "common/ui/fault_notice.h"
#include "common/ui/screen_place.h"
#include "customers/schedule.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/focused_button.h"

namespace {

constexpr qint64 猶予ms = 301 * 1000;

QString 和暦(const QDate& d) { return FUN日付変換(予定::日付文字(d), QStringLiteral("g ee年 mm月 dd日"), 日付エラー文); }

}  // namespace

// Readings count from the first call and are shared by every dialog, so only the difference
// between two of them means anything.
std::function<qint64()> ReminderDialog::経過時計 = [] {
  static QElapsedTimer t = [] {
    QElapsedTimer e;
    e.start();
    return e;
  }();
  return t.elapsed();
};

void 予定確認(const QString& モード) {
  if (予定::先頭数値(FUN設定値読込み(QStringLiteral("起動時予定表示"))) == 0) return;
  ReminderDialog w(screen_place::開く窓());
  // 未処理 must start false: 予定確_SUB only ever raises it, while it resets the other two itself.
  bool 本日 = false, 先日 = false, 未処理 = false;
  w.予定確_SUB(本日, 先日, 未処理);
  // A mode other than empty or 強制 loads the lists but shows nothing.
  const bool 表示 = モード.isEmpty() ? (本日 || 先日 || 未処理) : モード == QStringLiteral("強制");
  if (表示) w.exec();
}

ReminderDialog::ReminderDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("予定お知らせ"));
  setWindowTitle(QStringLiteral("予定メーッセージ"));
  setProperty("HelpContextID", 109);
  setStyleSheet(QStringLiteral("QDialog { background: rgb(192,255,255); }"));
  resize(screen::twipsToPixelsX(11460), screen::twipsToPixelsY(7590));
  auto 置く = [](QWidget* w, int l, int t, int wd, int h) {
    w->setGeometry(screen_place::twips(l, t, wd, h));
  };
  auto 文字 = [&](const char* 名, const QString& 題, int l, int t, int wd, int h) {
    auto* x = new QLabel(題, this);
    x->setObjectName(QString::fromUtf8(名));
    置く(x, l, t, wd, h);
    return x;
  };
  文字("Label1", QStringLiteral("本日の予定"), 2505, 690, 1080, 210);
  // Wide enough for the longest date, above the list.
  Lbl日付本日 = 文字("Lbl日付本日", {}, 4230, 540, 2985, 390);
  Lbl日付本日->setAlignment(Qt::AlignCenter);
  Lbl日付本日->setStyleSheet(QStringLiteral("color: rgb(255,0,0);"));
  QFont 大(QStringLiteral("ＭＳ Ｐゴシック"));
  大.setPointSize(18);
  Lbl日付本日->setFont(大);
  文字("Label2", QStringLiteral("明後日の予定"), 2460, 2790, 1155, 195);
  Lbl先日付A = 文字("Lbl先日付A", {}, 3750, 2775, 1440, 195);
  文字("Label3", QStringLiteral("～"), 5400, 2775, 225, 195);
  Lbl先日付B = 文字("Lbl先日付B", {}, 5745, 2775, 1440, 195);
  QFont 小 = font();
  小.setPointSize(8);
  for (QLabel* x : {Lbl先日付A, Lbl先日付B}) {
    x->setAlignment(Qt::AlignCenter);
    x->setFont(小);
  }
  文字("Label4", QStringLiteral("完了未チェックの予定項目"), 2475, 4875, 2220, 225);
  Label5 = 文字("Label5", {}, 2400, 6690, 570, 255);
  Label5->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont 等幅(QStringLiteral("ＭＳ ゴシック"));
  等幅.setPointSizeF(11.25);
  auto 一覧 = [&](const char* 名, int l, int t, int wd, int h) {
    auto* x = new QListWidget(this);
    x->setObjectName(QString::fromUtf8(名));
    x->setFont(等幅);
    x->setSortingEnabled(false);
    置く(x, l, t, wd, h);
    return x;
  };
  List1 = 一覧("List1", 2460, 930, 6555, 1635);
  List2 = 一覧("List2", 2460, 3030, 6555, 1635);
  List3 = 一覧("List3", 2460, 5100, 6555, 1335);
  // Each click toggles a row, so several overdue appointments can be marked; the selection itself
  // is the done mark.
  List3->setSelectionMode(QAbstractItemView::MultiSelection);
  auto ボタン = [&](const char* 名, const QString& 題, int l, int t, int wd, int h) {
    auto* b = new QPushButton(題, this);
    b->setObjectName(QString::fromUtf8(名));
    // QDialog makes its push buttons auto-default; without this, Enter in a list could press one
    // of them.
    b->setAutoDefault(false);
    control_array::背景設定(b, QColor(255, 192, 128));
    置く(b, l, t, wd, h);
    return b;
  };
  ComOK = ボタン("ComOK", QStringLiteral("確認OK"), 7800, 6525, 1185, 435);
  auto* 印刷 = ボタン("Com印刷", QStringLiteral("印刷"), 5295, 6600, 1020, 270);
  auto* 編集 = ボタン("Com予定編集", QStringLiteral("予定表編集"), 6540, 6600, 1020, 270);
  setTabOrder(ComOK, List1);
  connect(ComOK, &QPushButton::clicked, this, [this] { ComOK_Click(); });
  connect(印刷, &QPushButton::clicked, this, [this] { Com印刷_Click(); });
  connect(編集, &QPushButton::clicked, this, [this] { Com予定編集_Click(); });
  ComOK->setFocus();

  // Loading: centred on the main window, the countdown started.
  screen_place::中央配置(this);
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  // The countdown runs from construction, so the time spent loading the lists counts against it.
  閉鎖時刻 = 経過時計() + 猶予ms;
  Timer1->start();
}

void ReminderDialog::予定確_SUB(bool& 本日有り, bool& 先日有り, bool& 未処理有り) {
  const QDate 今日 = 予定::今日();
  List1->clear();
  List2->clear();
  List3->clear();
  Lbl日付本日->setText(和暦(今日));
  本日有り = 先日有り = false;
  const お知らせ一覧 r = 予定お知らせ読込み(今日);
  List1->addItems(r.本日);
  List2->addItems(r.先日);
  List3->addItems(r.未処理);
  本日有り = r.本日有り;
  先日有り = r.先日有り;
  if (r.未処理有り) 未処理有り = true;
  // The range shown runs from tomorrow to three days ahead: on the 10th it reads the 11th to the
  // 13th. Both labels are blank when nothing is coming.
  Lbl先日付A->setText(先日有り ? 和暦(今日.addDays(1)) : QString());
  Lbl先日付B->setText(先日有り ? 和暦(今日.addDays(3)) : QString());
}

void ReminderDialog::ComOK_Click() {
  QStringList ids;
  // The key is cut from the row's text, so the loader must keep it as the first eight characters
  // of every List3 row.
  for (int i = 0; i < List3->count(); ++i)
    if (List3->item(i)->isSelected()) ids << List3->item(i)->text().left(8);
  予定完了記録(ids, 予定::今日());
  List3->clearSelection();
  // If the close is refused, a fresh period starts; with the old deadline the timer would come
  // back here every second.
  if (!close()) 閉鎖時刻 = 経過時計() + 猶予ms;
}

void ReminderDialog::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    e->accept();
    return;
  }
  // The buttons are no default buttons: Enter presses the focused one.
  if (focused_button::Enterで押す(this, e)) return;
  QDialog::keyPressEvent(e);
}

void ReminderDialog::Timer1_Timer() {
  const qint64 残ms = 閉鎖時刻 - 経過時計();
  // Division in C++ cuts toward zero, so negative values are rounded down by hand to keep the
  // seconds within 0 to 59. 125500 ms shows 2：05, and 1 ms past the deadline gives -1 second,
  // shown as -1：59.
  const qint64 r = 残ms >= 0 ? 残ms / 1000 : -((-残ms + 999) / 1000);
  const qint64 分 = r >= 0 ? r / 60 : -((-r + 59) / 60);
  const qint64 秒 = ((r % 60) + 60) % 60;
  Label5->setText(QString::number(分) + QStringLiteral("：") + QStringLiteral("%1").arg(秒, 2, 10, QLatin1Char('0')));
  // The deadline keeps running during editing; if it passes meanwhile, the first tick after the
  // editor returns closes the reminder.
  if (残ms < 0 && !編集中_) ComOK_Click();
}

void ReminderDialog::Com予定編集_Click() {
  編集中_ = true;
  shell_hooks::予定表編集();
  編集中_ = false;
  // The flags are not used here: the reminder stays open even when the reloaded lists are empty.
  bool a = false, b = false, c = false;
  予定確_SUB(a, b, c);
  ComOK->setFocus();
}

void ReminderDialog::Com印刷_Click() {
  if (msgbox::MsgBox(QStringLiteral("本日の予定一覧を印刷します。"), msgbox::vbYesNo | msgbox::vbExclamation) != msgbox::vbYes)
    return;
  障害表示(this, [] {
    printing::キャンバス& P = printing::Printer();
    const double 元 = P.FontSize;
    try {
      営業活動報告書印刷(P, 予定::今日());
    } catch (...) {
      // A failed report must not leave a half-written document or a changed font size on the
      // printer object, which outlives this call. The rethrow then hands the failure on to 障害表示.
      if (P.文書中()) P.KillDoc();
      P.FontSize = 元;
      throw;
    }
  });
}
