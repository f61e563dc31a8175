/*
 * Drives the schedule calendar, monthly grid, appointment dialog and reminder through their
 * widgets and handlers, then checks what is shown and what reaches the 予定_日常 and 予定_毎月 tables. The
 * tests build their own TempBooks and, where the outcome depends on them, replace the global date
 * and elapsed-time functions with fixed ones. Callbacks for dialogs and queued message answers
 * have to be in place before the call that opens a window. Row edits are stored when a box loses
 * focus, so those tests need an active window and move the focus to finish an edit.
 */
#include <QtTest>

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QProcess>
#include <QScrollArea>
#include <QStandardPaths>

#include "common/globals.h"
#include "common/shell_hooks.h"
#include "customers/schedule.h"
#include "customers/ui/schedule_calendar.h"
#include "customers/ui/schedule_dialogs.h"
#include "customers/ui/schedule_grid.h"
#include "customers/ui/schedule_notice.h"
#include "common/eras.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/button_face.h"
#include "tests/support/fixture.h"
#include "tests/support/frame_edges.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/restyle_count.h"
#include "tests/support/seam.h"
#include "tests/support/test_main.h"
#include "tests/support/wheel.h"

using namespace testsupport;

namespace {

// Replaces the global date function for one scope. The destructor installs the real current date,
// not the function found at construction, so two of these must not be nested.
struct 今日固定 {
  explicit 今日固定(QDate d) {
    // The date is captured by value, so the function does not depend on this object staying alive.
    予定::今日 = [d] { return d; };
  }
  ~今日固定() {
    予定::今日 = [] { return QDate::currentDate(); };
  }
};

// Stands in for the reminder's elapsed-time source, in milliseconds. Time moves only when a test
// adds to 今, so five minutes pass without waiting.
struct 時計 {
  qint64 今 = 0;
  // Member initialisers run before the constructor body, so this keeps the earlier function before
  // the body overwrites it.
  std::function<qint64()> 前 = ReminderDialog::経過時計;
  explicit 時計(qint64 始) : 今(始) {
    // Captures this, so later changes to 今 are seen at once. The object must therefore stay at its
    // address and outlive every use of the clock; a copy would leave the function reading the
    // first object.
    ReminderDialog::経過時計 = [this] { return 今; };
  }
  ~時計() { ReminderDialog::経過時計 = 前; }
};

// Inserts a dated appointment straight into the table, past the dialogs and their checks. The
// staff number is fixed at '1', the number init gives this machine, and an empty 完了 means not
// done.
void 日常(const QString& id, const QString& 日付, const QString& 開始, const QString& 終了, const QString& 用件,
          const QString& 完了 = "") {
  db::exec(共通接続,
           "INSERT INTO 予定_日常 (予定ID, 年月日, 開始時刻, 終了時刻, 担当者, 用件内訳, 完了日時) "
           "VALUES (?, ?, ?, ?, '1', ?, ?)",
           {id, 日付, 開始, 終了, 用件, 完了});
}

// Finds a child by object name. A missing name is only warned about and gives null, which callers
// here dereference, so the warning names the cause of the crash that follows.
template <class W = QLineEdit>
W* 部品(QWidget* w, const QString& 名) {
  W* c = w->findChild<W*>(名);
  if (!c) qWarning("no %s", qPrintable(名));
  return c;
}

// The boxes of a column share one object name and are told apart by their "index" property,
// counted from 0 at the top row. Gives null when no box has that index. A box without the property
// would read as 0.
QLineEdit* 要素(QWidget* w, const QString& 名, int i) {
  for (QLineEdit* c : w->findChildren<QLineEdit*>(名))
    if (c->property("index").toInt() == i) return c;
  return nullptr;
}

// Qt delivers focus-in and focus-out events only within the active window. Without this, setFocus
// would not trigger the handlers that load and store a row.
void 活性化(QWidget* w) {
  w->show();
  QApplication::setActiveWindow(w);
  if (!QTest::qWaitForWindowActive(w)) qWarning("window not active");
}

// Types into a row box and leaves it for another, as a person does.
void 打って出る(QLineEdit* box, const QString& 文, QLineEdit* 次) {
  box->setFocus();
  // With everything selected, both Delete and insert replace the whole former text instead of
  // adding to it.
  box->selectAll();
  if (文.isEmpty())
    QTest::keyClick(box, Qt::Key_Delete);
  else
    box->insert(文);  // as the input method commits it
  // The focus-out handler runs inside this call, so the caller can query the table on its next
  // line.
  次->setFocus();
}

// The monthly grid or the calendar, whichever a row asks for.
std::unique_ptr<QDialog> 予定画面(bool 月々) {
  // The two screens are separate classes that share object names such as Picture2 and Txt用件, which
  // lets one test body serve both.
  if (月々) return std::make_unique<MonthlyGridScreen>();
  return std::make_unique<ScheduleCalendarScreen>();
}

}  // namespace

// QtTest calls the private slots by name, and a slot ending in _data supplies the rows for the
// test of the same name. A failing QVERIFY or QCOMPARE only returns from the function it stands
// in, so inside a dialog callback it ends the callback while the test goes on.
class TestScheduleScreens : public QObject {
  Q_OBJECT
 private slots:
  // Runs before every test and every data row. It also undoes the client mode when the test that
  // sets it fails before its last line.
  void init() {
    運用形態 = "サーバー";
    本機担当ID = 1;
  }

  // The schedule windows' buttons show their light orange flat on their
  // faces, the caption readable on it.
  void buttonsShowTheirColour_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("name");
    QTest::newRow("appointment Com保存") << "appointment" << "Com保存";
    QTest::newRow("appointment Comキャンセル") << "appointment" << "Comキャンセル";
    QTest::newRow("grid Com予定編集") << "grid" << "Com予定編集";
    QTest::newRow("calendar Com次月") << "calendar" << "Com次月";
    QTest::newRow("calendar Com予定月定期設定") << "calendar" << "Com予定月定期設定";
    QTest::newRow("reminder ComOK") << "reminder" << "ComOK";
    QTest::newRow("reminder Com印刷") << "reminder" << "Com印刷";
  }
  void buttonsShowTheirColour() {
    QFETCH(QString, screen);
    QFETCH(QString, name);
    TempBooks books;
    今日固定 today(QDate(2024, 5, 14));
    MsgResponder answers;
    // Locals are destroyed in reverse order, so the dialog goes before the answers, the fixed date
    // and the books it was built on.
    std::unique_ptr<QDialog> d;
    // The argument false selects the form for dated appointments and true the one for monthly
    // appointments.
    if (screen == "appointment") d = std::make_unique<AppointmentDialog>(false);
    else if (screen == "grid") d = 予定画面(true);
    else if (screen == "calendar") d = 予定画面(false);
    else d = std::make_unique<ReminderDialog>();
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.get()));
    testsupport::面の色と字(d.get(), name, QColor(255, 192, 128));
  }

  void newDatedAppointmentDefaults() {
    TempBooks books;
    今日固定 today(QDate(2024, 5, 14));
    MsgResponder answers;
    // Answers the confirmation that saving asks for; its text is compared below.
    answers.答え({msgbox::vbYes});
    開いたら残りは棄却<AppointmentDialog>([](AppointmentDialog* d) {
      QVERIFY(d->findChild<QPushButton*>("Com予定追加")->isHidden());
      QVERIFY(d->findChild<QPushButton*>("Com予定削除")->isHidden());
      QCOMPARE(d->findChild<QComboBox*>("Combo開始時刻")->currentText(), QString("09:00"));
      QCOMPARE(d->findChild<QComboBox*>("Combo終了時刻")->currentText(), QString("09:00"));
      QCOMPARE(d->findChild<QComboBox*>("Combo担当者")->currentText(), QString("担当者1"));
      // The date is the one passed to 予定表示, 20 May, and not the fixed today, 14 May.
      QCOMPARE(d->findChild<QDateEdit*>("DTPicker1")->date(), QDate(2024, 5, 20));
      部品(d, "Txt用件")->setText("打合せ");
      d->Com保存_Click();
    });
    予定設定日々 d;
    // The ID "00000000" asks for a new appointment. The real number is given on saving, here
    // 00000001 because the table is empty.
    d.予定表示("00000000", QDate(2024, 5, 20));
    QCOMPARE(answers.本文一覧(), QStringList({"打合せ で \r\r予定を登録します"}));
    // The kind, memo and partner fields that were left blank are stored as a single space, not as
    // an empty string.
    QCOMPARE(行一覧("SELECT 予定ID, 年月日, 開始時刻, 終了時刻, 用件種類, 担当者, 用件内訳, 予定メモ, 相手先 FROM 予定_日常"),
             QStringList({"00000001|2024/05/20|09:00|09:00| |1|打合せ| | "}));
  }

  void addAnotherOnTheSameDate_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("newStart");
    QTest::addColumn<QString>("newEnd");
    // The new start is one hour after the old one, and the end is raised only if it would come
    // before it: 10:00 to 10:30 gives 11:00 to 11:00.
    QTest::newRow("10:00") << "10:00" << "10:30" << "11:00" << "11:00";
    // The hour wraps past midnight while the date stays the same. The new start is 00:30, and the
    // old end of 23:30 is already later, so it is kept.
    QTest::newRow("23:30") << "23:30" << "23:30" << "00:30" << "23:30";
  }
  void addAnotherOnTheSameDate() {
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, newStart);
    QFETCH(QString, newEnd);
    TempBooks books;
    日常("00000001", "2024/05/14", start, end, "元", "2024/05/15");
    MsgResponder answers;
    開いたら残りは棄却<AppointmentDialog>([&](AppointmentDialog* d) {
      QVERIFY(!d->findChild<QPushButton*>("Com予定追加")->isHidden());
      QCOMPARE(d->findChild<QLabel*>("Lbl完了チェック日")->text(), QString("2024/05/15"));
      d->Com予定追加_Click();
      QCOMPARE(d->findChild<QComboBox*>("Combo開始時刻")->currentText(), newStart);
      QCOMPARE(d->findChild<QComboBox*>("Combo終了時刻")->currentText(), newEnd);
      QCOMPARE(d->findChild<QLabel*>("Label7")->text(), QString("2024/05/14 の日付に 予定を 追加登録できます。"));
      // The empty ID shows that the dialog has let go of the loaded appointment and is now set up
      // for a new one.
      QVERIFY(d->findChild<QLabel*>("Lbl予定ID")->text().isEmpty());
    });
    予定設定日々 d;
    d.予定表示("00000001", QDate(2024, 5, 14));
  }

  // A change in the dialog keeps the done mark; "全員" is stored as "0".
  void changeKeepsTheDoneMark() {
    TempBooks books;
    日常("00000001", "2024/05/14", "10:00", "10:00", "元", "2024/05/15");
    MsgResponder answers;
    開いたら残りは棄却<AppointmentDialog>([](AppointmentDialog* d) {
      d->findChild<QComboBox*>("Combo担当者")->setEditText("全員");
      部品(d, "Txt用件")->setText("変更");
      d->Com保存_Click();
    });
    予定設定日々 d;
    d.予定表示("00000001", QDate(2024, 5, 14));
    // Reading the single row back also proves that saving updated the existing appointment and did
    // not add a second.
    QCOMPARE(行一覧("SELECT 担当者, 用件内訳, 完了日時 FROM 予定_日常"), QStringList({"0|変更|2024/05/15"}));
  }

  void monthlyDayIsStoredAsTwoDigits_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // An entry of 29 is stored as 31, the day that stands for the end of the month.
    QTest::newRow("29 is the month end") << "29" << "31";
    QTest::newRow("5 gets its zero") << "5" << "05";
    QTest::newRow("15") << "15" << "15";
    // An empty expected value marks an entry that must be refused: the test then looks for the
    // error message and for an empty table.
    QTest::newRow("abc refused") << "abc" << "";
    QTest::newRow("45 refused") << "45" << "";
  }
  void monthlyDayIsStoredAsTwoDigits() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    TempBooks books;
    MsgResponder answers;
    // A refused day brings up a plain message closed with OK, an accepted one a question answered
    // with Yes, so the queued answer has to suit the case.
    if (stored.isEmpty())
      answers.答え({msgbox::vbOK});
    else
      answers.答え({msgbox::vbYes});
    開いたら残りは棄却<AppointmentDialog>([&](AppointmentDialog* d) {
      d->findChild<QComboBox*>("Combo日付")->setEditText(typed);
      部品(d, "Txt用件")->setText("集金");
      d->Com保存_Click();
    });
    予定設定月々 d;
    // The dialog opens on day "01", which the callback overwrites with the typed day before
    // saving.
    d.予定表示("00000000", QString("01"));
    if (stored.isEmpty()) {
      QCOMPARE(answers.本文一覧(), QStringList({"日付が間違っています。"}));
      QCOMPARE(行一覧("SELECT 日 FROM 予定_毎月"), QStringList());
    } else {
      QCOMPARE(行一覧("SELECT 日 FROM 予定_毎月"), QStringList({stored}));
    }
  }

  // The monthly dialog's time rule lacks the three-digit form.
  void startTimeLeft_data() {
    QTest::addColumn<bool>("monthly");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");
    // The dated form reads "930" as 09:30 without a beep. The monthly form leaves the text as
    // typed and beeps once.
    QTest::newRow("dated") << false << "09:30" << 0;
    QTest::newRow("monthly") << true << "930" << 1;
  }
  void startTimeLeft() {
    QFETCH(bool, monthly);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    TempBooks books;
    BeepCounter beep;
    AppointmentDialog d(monthly);
    auto* c = d.findChild<QComboBox*>("Combo開始時刻");
    c->setEditText("930");
    // The handler is called directly, so the dialog need not be shown or active.
    d.Combo開始時刻_LostFocus();
    QCOMPARE(c->currentText(), shown);
    QCOMPARE(beep.count, beeps);
    c->setEditText("1000");
    d.Combo開始時刻_LostFocus();
    // Both forms accept four digits, and the later start pulls the end time up to 10:00 with it.
    QCOMPARE(d.findChild<QComboBox*>("Combo終了時刻")->currentText(), QString("10:00"));
  }

  // In place: a text typed into an empty date row makes an appointment, a
  // cleared text deletes it, "予定行 追加" adds one an hour later.
  void calendarRowEditing() {
    TempBooks books;
    月度設定("202405", "202405", "0331", 0);
    最新処理年月 = "202405";
    今日固定 today(QDate(2024, 5, 14));
    MsgResponder answers;
    ScheduleCalendarScreen s;
    活性化(&s);
    // For the current month the list starts at today, so row 0 is 14 May and not the first of the
    // month.
    QCOMPARE(要素(&s, "Txt日付", 0)->text(), QString("2024/05/14"));
    // There are 91 rows of five boxes, which makes 455 boxes in all.
    QCOMPARE(s.findChildren<QLineEdit*>("Txt用件").size(), 91);
    打って出る(要素(&s, "Txt用件", 0), "打合せ", 要素(&s, "Txt用件", 3));
    QCOMPARE(行一覧("SELECT 予定ID, 年月日, 開始時刻, 終了時刻, 担当者, 相手先, 用件内訳 FROM 予定_日常"),
             QStringList({"00000001|2024/05/14|09:00|09:00|1| |打合せ"}));
    // 行予定ID ties a row to its stored appointment. It must hold the new ID at once, or the next
    // edit of this row could not find its record.
    QCOMPARE(s.行予定ID[0], QString("00000001"));
    // a later start lifts the end
    打って出る(要素(&s, "Txt開始時刻", 0), "1030", 要素(&s, "Txt用件", 3));
    QCOMPARE(行一覧("SELECT 開始時刻, 終了時刻 FROM 予定_日常"), QStringList({"10:30|10:30"}));
    // one more an hour later, into which the cursor goes
    要素(&s, "Txt用件", 0)->setFocus();
    QVERIFY(!s.findChild<QPushButton*>("Com行追加")->isHidden());
    QTest::mousePress(s.findChild<QPushButton*>("Com行追加"), Qt::LeftButton);
    QTest::mouseRelease(s.findChild<QPushButton*>("Com行追加"), Qt::LeftButton);
    // The new appointment is stored straight away with the placeholder text 予定編集中, at 11:30, one
    // hour after 10:30.
    QCOMPARE(行一覧("SELECT 開始時刻, 用件内訳 FROM 予定_日常 ORDER BY 予定ID"),
             QStringList({"10:30|打合せ", "11:30|予定編集中"}));
    QLineEdit* 新 = 要素(&s, "Txt用件", 1);
    // Further rows of the same date show an arrow in place of the date.
    QCOMPARE(要素(&s, "Txt日付", 1)->text(), QString("↑ "));
    QVERIFY(新->hasFocus());
    // The placeholder exists only in the table. The box is empty, so typing need not clear
    // anything first.
    QVERIFY(新->text().isEmpty());
    新->insert("電話");
    要素(&s, "Txt用件", 5)->setFocus();
    QCOMPARE(行一覧("SELECT 用件内訳 FROM 予定_日常 ORDER BY 予定ID"), QStringList({"打合せ", "電話"}));
    // a time that is no time
    打って出る(要素(&s, "Txt開始時刻", 0), "2400", 要素(&s, "Txt用件", 3));
    QCOMPARE(answers.本文一覧().last(), QString("時刻入力間違い"));
    // Puts a valid time back before the focus moves on, so the refused "2400" does not affect the
    // steps below.
    要素(&s, "Txt開始時刻", 0)->setText("10:30");
    要素(&s, "Txt用件", 3)->setFocus();
    // clearing deletes
    打って出る(要素(&s, "Txt用件", 1), "", 要素(&s, "Txt用件", 3));
    QCOMPARE(行一覧("SELECT 用件内訳 FROM 予定_日常"), QStringList({"打合せ"}));
    // a place alone on an empty row is dropped
    打って出る(要素(&s, "Txt相手場所", 2), "会議室", 要素(&s, "Txt用件", 3));
    QCOMPARE(行一覧("SELECT COUNT(*) FROM 予定_日常"), QStringList({"1"}));
    QVERIFY(要素(&s, "Txt相手場所", 2)->text().isEmpty());
  }

  void calendarMonthNavigation() {
    TempBooks books;
    月度設定("202405", "202405", "0331", 0);
    最新処理年月 = "202405";
    今日固定 today(QDate(2024, 12, 14));
    ScheduleCalendarScreen s;
    QCOMPARE(部品(&s, "Txt月入力")->text(), QString("12"));
    s.Com次月_Click();
    QCOMPARE(部品(&s, "Txt年度入力")->text(), QString("2025"));
    QCOMPARE(部品(&s, "Txt月入力")->text(), QString("1"));
    // A month other than the current one starts at its first day.
    QCOMPARE(要素(&s, "Txt日付", 0)->text(), QString("2025/01/01"));
    // The first step back returns to December 2024 and the second reaches November, so the year
    // change is crossed in both directions.
    s.Com前月_Click();
    s.Com前月_Click();
    QCOMPARE(部品(&s, "Txt月入力")->text(), QString("11"));
  }

  // On a client the rows of other staff and of all staff are grey and
  // locked; a double-click on one opens a new appointment on its date.
  void clientRowsOfOthersAreLocked() {
    TempBooks books;
    月度設定("202405", "202405", "0331", 0);
    最新処理年月 = "202405";
    今日固定 today(QDate(2024, 5, 14));
    // Set before the screen is built, because the rows are filled and locked while it is
    // constructed.
    運用形態 = "クライアント";
    db::exec(共通接続, "INSERT INTO 予定_日常 (予定ID, 年月日, 開始時刻, 終了時刻, 担当者, 用件内訳) VALUES "
                       "('00000001', '2024/05/14', '09:00', '09:00', '1', '自分'), "
                       "('00000002', '2024/05/14', '10:00', '10:00', '2', '他人'), "
                       "('00000003', '2024/05/14', '11:00', '11:00', '0', '全員分')");
    ScheduleCalendarScreen s;
    QVERIFY(!要素(&s, "Txt用件", 0)->isReadOnly());
    QVERIFY(要素(&s, "Txt開始時刻", 0)->isEnabled());
    // Rows follow the start times: row 0 belongs to staff 1, this machine's own number, row 1 to
    // staff 2, and row 2 to "0", which means all staff.
    for (int i : {1, 2}) {
      QVERIFY(要素(&s, "Txt用件", i)->isReadOnly());
      QVERIFY(!要素(&s, "Txt開始時刻", i)->isEnabled());
      QVERIFY(要素(&s, "Txt用件", i)->styleSheet().contains("rgb(192,192,192)"));
    }
    // The dash tells "no dialog opened" apart from "opened with an empty ID", which is the
    // expected result for a new appointment.
    QString 開いた鍵 = "-";
    開いたら残りは棄却<AppointmentDialog>([&](AppointmentDialog* d) { 開いた鍵 = d->findChild<QLabel*>("Lbl予定ID")->text(); });
    QTest::mouseDClick(要素(&s, "Txt用件", 1), Qt::LeftButton);
    QCOMPARE(開いた鍵, QString());
    運用形態 = "サーバー";
  }

  // A rebuild that changes no row's colours restyles none of the 455 boxes.
  void rebuildRestylesOnlyChangedRows() {
    TempBooks books;
    月度設定("202405", "202405", "0331", 0);
    最新処理年月 = "202405";
    今日固定 today(QDate(2024, 5, 14));
    db::exec(共通接続, "INSERT INTO 予定_毎月 (予定ID, 日, 開始時刻, 終了時刻, 担当者, 用件内訳) VALUES "
                       "('00000001', '15', '09:00', '09:00', '0', '集金')");
    ScheduleCalendarScreen s;
    // The constructor has already drawn the same month, so the second build meets rows with
    // unchanged colours and must set no style sheet.
    QCOMPARE(testsupport::様式替え数(&s, [&] { s.起動時予定表表示(QDate(2024, 5, 14)); }), 0);
    // Row 1 is 15 May, the day of the monthly appointment. Its colour shows that styled rows
    // exist, so the count of 0 above means something.
    QVERIFY(要素(&s, "Txt用件", 1)->styleSheet().contains("rgb(224,255,255)"));
    QCOMPARE(要素(&s, "Txt用件", 1)->text(), QString("集金"));
  }

  void calendarYearAndMonthBoxes() {
    TempBooks books;
    月度設定("202405", "202405", "0331", 0);
    最新処理年月 = "202405";
    今日固定 today(QDate(2024, 5, 14));
    MsgResponder answers;
    BeepCounter beep;
    ScheduleCalendarScreen s;
    auto* 年 = 部品(&s, "Txt年度入力");
    auto* 月 = 部品(&s, "Txt月入力");
    // The value the handlers put back after a bad entry. It is set by hand because no box gains
    // the focus in this test.
    s.入力前の値 = "2024";
    年->setText("20245");
    s.Txt年度入力_Enter();
    年->setText("-1");
    s.Txt年度入力_Enter();
    QCOMPARE(年->text(), QString("2024"));
    年->setText("2035");
    s.Txt年度入力_LostFocus();
    // The allowed years run from five before to ten after the fixed date, so from 14 May 2024 they
    // reach from 2019 to 2034 and 2035 is refused.
    QCOMPARE(answers.本文一覧(), QStringList({"４桁の数字で入力してください", "正数で入力してください",
                                             "2019/05/14～2034/05/14 の 間の 年数を入力してください"}));
    QCOMPARE(年->text(), QString("2024"));
    s.入力前の値 = "5";
    月->setText("13");
    // The Enter handler refuses 13, beeps and restores the earlier value, whereas leaving the box
    // with the same entry moves it to the nearest month: 13 becomes 12 and 0 becomes 1.
    s.Txt月入力_Enter();
    QCOMPARE(月->text(), QString("5"));
    QCOMPARE(beep.count, 1);
    月->setText("13");
    s.Txt月入力_LostFocus();
    QCOMPARE(月->text(), QString("12"));
    月->setText("0");
    s.Txt月入力_LostFocus();
    QCOMPARE(月->text(), QString("1"));
    // ten years ahead is the last month offered
    年->setText("2034");
    月->setText("5");
    // From May 2034 one more month would pass the limit, so the month stays at 5.
    s.Com次月_Click();
    QCOMPARE(月->text(), QString("5"));
    QCOMPARE(beep.count, 2);
  }

  // The grid holds as many rows as the appointments need, past 301.
  // The wheel over the rows of either calendar moves as many whole rows a
  // notch as the other lists do, the row it lands on standing at the top.
  void theWheelMovesWholeRows_data() {
    QTest::addColumn<bool>("monthly");
    QTest::addColumn<int>("notches");
    QTest::newRow("calendar, one notch") << false << 1;
    QTest::newRow("calendar, two notches") << false << 2;
    QTest::newRow("monthly grid, one notch") << true << 1;
    QTest::newRow("monthly grid, two notches") << true << 2;
  }
  void theWheelMovesWholeRows() {
    QFETCH(bool, monthly);
    QFETCH(int, notches);
    TempBooks books;
    月度設定("202405", "202405", "0331", 0);
    最新処理年月 = "202405";
    今日固定 today(QDate(2024, 5, 14));
    // More rows than stand in view in either.
    for (int i = 1; i <= 40; ++i)
      db::exec(共通接続, "INSERT INTO 予定_毎月 (予定ID, 日, 開始時刻, 終了時刻, 担当者, 用件内訳) VALUES (?, '05', '09:00', '09:00', '1', '集金')",
               {QStringLiteral("%1").arg(i, 8, 10, QChar('0'))});
    MsgResponder answers;
    const std::unique_ptr<QDialog> w = 予定画面(monthly);
    活性化(w.get());
    auto* 面 = 部品<QScrollArea>(w.get(), "Picture2");
    ホイール(要素(w.get(), "Txt用件", 1), notches);
    // The row expected at the top follows the system's wheel setting: at three lines a notch, two
    // notches bring up row 6.
    const int 先 = notches * QApplication::wheelScrollLines();
    // A y of exactly 0 in viewport coordinates means the row is flush with the top edge, not
    // partly cut off.
    QCOMPARE(要素(w.get(), "Txt用件", 先)->mapTo(面->viewport(), QPoint()).y(), 0);
  }

  // The list's frame keeps its four edges at the desktop's scaling (run at
  // 125 and 150 % too), wherever the window's height puts its bottom edge
  // between device pixels; the rows inside must not paint over it.
  void theListsFrameIsWholeAtTheScale_data() {
    QTest::addColumn<bool>("monthly");
    QTest::addColumn<int>("taller");
    // Four heights one pixel apart reach every fraction at 125 %, where the bottom edge shifts by
    // 0, 1.25, 2.5 and 3.75 device pixels.
    for (int i = 0; i < 4; ++i) {
      QTest::addRow("calendar, %d px taller", i) << false << i;
      QTest::addRow("monthly grid, %d px taller", i) << true << i;
    }
  }
  void theListsFrameIsWholeAtTheScale() {
    QFETCH(bool, monthly);
    QFETCH(int, taller);
    TempBooks books;
    月度設定("202405", "202405", "0331", 0);
    最新処理年月 = "202405";
    今日固定 today(QDate(2024, 5, 14));
    MsgResponder answers;
    const std::unique_ptr<QDialog> w = 予定画面(monthly);
    活性化(w.get());
    w->resize(w->width(), w->height() + taller);
    // Lets the resize reach the layout and the widgets repaint before the picture is taken.
    QCoreApplication::processEvents();
    auto* 面 = 部品<QScrollArea>(w.get(), "Picture2");
    const QImage 絵 = testsupport::窓の絵(w.get());
    // The picture must be in device pixels at the window's own ratio, or a flaw that shows only
    // between device pixels would be lost.
    QCOMPARE(絵.devicePixelRatio(), w->devicePixelRatioF());
    // The limit is 25 grey levels darker than the list's background, so it follows the palette
    // instead of a fixed colour.
    const QStringList 欠け = testsupport::欠けた辺(絵, 面, qGray(面->palette().window().color().rgb()) - 25);
    QVERIFY2(欠け.isEmpty(), qPrintable(欠け.join('/')));
  }

  void monthlyGridGrowsPast301Rows() {
    TempBooks books;
    月度設定("202405", "202405", "0331", 0);
    最新処理年月 = "202405";
    {
      // One transaction spans the 320 inserts. The padded counter is stored as the start time,
      // "00001" to "00320", which makes the order by start time the order of insertion.
      db::Transaction t(共通接続);
      for (int i = 1; i <= 320; ++i)
        db::exec(共通接続, "INSERT INTO 予定_毎月 (予定ID, 日, 開始時刻, 終了時刻, 担当者, 用件内訳) VALUES (?, '05', ?, ?, '1', ?)",
                 {QStringLiteral("%1").arg(i, 8, 10, QChar('0')), QStringLiteral("%1").arg(i, 5, 10, QChar('0')),
                  "09:00", QStringLiteral("用件%1").arg(i)});
      t.commit();
    }
    MsgResponder answers;
    MonthlyGridScreen g;
    活性化(&g);
    // Days 1 to 4 take rows 0 to 3, the 320 appointments of day 5 take rows 4 to 323, and days 6
    // to 31 take one row each up to 349.
    QCOMPARE(g.最終行番号, 349);
    QCOMPARE(g.行予定ID.size(), 350);
    QCOMPARE(要素(&g, "Txt日付", 349)->text(), QString("31"));
    QCOMPARE(要素(&g, "Txt用件", 323)->text(), QString("用件320"));
    QCOMPARE(要素(&g, "Txt日付", 324)->text(), QString("06"));
    // typing into the empty row of day 10 inserts an appointment there
    int 十 = -1;
    // Stops at the first match, which is row 328: day 6 stands at 324 and the days after it have
    // one row each.
    for (int i = 0; i <= g.最終行番号 && 十 < 0; ++i)
      if (要素(&g, "Txt日付", i)->text() == "10") 十 = i;
    打って出る(要素(&g, "Txt用件", 十), "集金", 要素(&g, "Txt用件", 0));
    QCOMPARE(行一覧("SELECT 日, 開始時刻, 終了時刻, 担当者, 相手先 FROM 予定_毎月 WHERE 用件内訳 = '集金'"),
             QStringList({"10|09:00|09:00|1| "}));
    // The appointment took over the empty row of its day, so the number of rows is unchanged.
    QCOMPARE(g.最終行番号, 349);
    // one more on day 10, then cleared again
    要素(&g, "Txt用件", 十)->setFocus();
    QTest::mousePress(g.findChild<QPushButton*>("Com行追加"), Qt::LeftButton);
    QTest::mouseRelease(g.findChild<QPushButton*>("Com行追加"), Qt::LeftButton);
    QCOMPARE(g.最終行番号, 350);
    // The grid's placeholder is 予定無し, stored at 10:00, one hour after the 09:00 appointment it was
    // added to.
    QCOMPARE(行一覧("SELECT 開始時刻 FROM 予定_毎月 WHERE 用件内訳 = '予定無し'"), QStringList({"10:00"}));
    QVERIFY(要素(&g, "Txt用件", 十 + 1)->hasFocus());
    // Leaving the added row without typing removes its placeholder record, and the extra row goes
    // with it.
    要素(&g, "Txt用件", 0)->setFocus();
    QCOMPARE(行一覧("SELECT COUNT(*) FROM 予定_毎月 WHERE 用件内訳 = '予定無し'"), QStringList({"0"}));
    QCOMPARE(g.最終行番号, 349);
    // days 28 to 30 lead to day 31
    BeepCounter beep;
    int 二九 = -1;
    for (int i = 0; i <= g.最終行番号 && 二九 < 0; ++i)
      if (要素(&g, "Txt日付", i)->text() == "29") 二九 = i;
    // Taking the focus is enough: the grid beeps and moves the current row on to day 31.
    要素(&g, "Txt用件", 二九)->setFocus();
    QCOMPARE(beep.count, 1);
    QCOMPARE(要素(&g, "Txt日付", g.現在行)->text(), QString("31"));
  }

  // The reminder closes itself after 301 seconds of its clock, writing the
  // marks set, also across midnight.
  void reminderClosesItselfWithTheMarks_data() {
    QTest::addColumn<qint64>("start");
    QTest::newRow("morning") << qint64(9 * 3600 * 1000);
    // From 23:58, 301 seconds run past midnight. The clock value simply keeps growing beyond 24
    // hours.
    QTest::newRow("23:58") << qint64((23 * 3600 + 58 * 60) * 1000);
  }
  void reminderClosesItselfWithTheMarks() {
    QFETCH(qint64, start);
    TempBooks books;
    今日固定 today(QDate(2024, 5, 14));
    時計 clock(start);
    日常("00000001", "2024/05/10", "09:00", "09:00", "古い一");
    日常("00000002", "2024/05/11", "09:00", "09:00", "古い二");
    bool shown = false;
    QString 残り;
    開いたら<ReminderDialog>([&](ReminderDialog* d) {
      shown = true;
      auto* l3 = d->findChild<QListWidget*>("List3");
      QCOMPARE(l3->count(), 2);
      // Marks the second item, so only appointment 00000002 may receive a completion date.
      l3->item(1)->setSelected(true);
      // One second of the 301 has passed, so the label shows 300 seconds, 5：00.
      clock.今 += 1000;
      d->Timer1_Timer();
      残り = d->findChild<QLabel*>("Label5")->text();
      // This makes 301 seconds in all. The dialog is still open at exactly 301 and closes on the
      // tick after one second more.
      clock.今 += 300 * 1000;
      d->Timer1_Timer();
      QVERIFY(d->isVisible());
      clock.今 += 1000;
      d->Timer1_Timer();
      QVERIFY(!d->isVisible());
    });
    予定確認("");
    // Proves that the callback ran, since without an open dialog none of its checks would have
    // been made.
    QVERIFY(shown);
    QCOMPARE(残り, QString("5：00"));
    // The mark is stored as the fixed today, not as the appointment's own date.
    QCOMPARE(行一覧("SELECT 予定ID, 完了日時 FROM 予定_日常 ORDER BY 予定ID"),
             QStringList({"00000001|", "00000002|2024/05/14"}));
  }

  // The reminder has no cancel button: Esc leaves it open with its marks,
  // which 確認OK then writes.
  void reminderIgnoresEsc() {
    TempBooks books;
    今日固定 today(QDate(2024, 5, 14));
    時計 clock(qint64(9 * 3600 * 1000));
    日常("00000001", "2024/05/10", "09:00", "09:00", "古い一");
    日常("00000002", "2024/05/11", "09:00", "09:00", "古い二");
    bool 開いたまま = false, 閉じた = false;
    開いたら<ReminderDialog>([&](ReminderDialog* d) {
      d->findChild<QListWidget*>("List3")->item(0)->setSelected(true);
      QTest::keyClick(d, Qt::Key_Escape);
      QCoreApplication::processEvents();
      開いたまま = d->isVisible();
      // Confirms only if Esc left the dialog open; otherwise the check on 開いたまま reports the
      // failure.
      if (開いたまま) d->ComOK_Click();
      閉じた = !d->isVisible();
    });
    予定確認("");
    QVERIFY(開いたまま);
    QVERIFY(閉じた);
    QCOMPARE(行一覧("SELECT 予定ID, 完了日時 FROM 予定_日常 ORDER BY 予定ID"),
             QStringList({"00000001|2024/05/14", "00000002|"}));
  }

  void reminderShowsOnlyWhenDueOrAsked_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("due");
    QTest::addColumn<bool>("shown");
    QTest::newRow("start, nothing due") << "1" << "" << false << false;
    QTest::newRow("start, due") << "1" << "" << true << true;
    // The mode 強制 shows the reminder even when nothing is due, but the setting "0" in the next row
    // outranks it.
    QTest::newRow("menu, nothing due") << "1" << "強制" << false << true;
    QTest::newRow("off") << "0" << "強制" << true << false;
  }
  void reminderShowsOnlyWhenDueOrAsked() {
    QFETCH(QString, setting);
    QFETCH(QString, mode);
    QFETCH(bool, due);
    QFETCH(bool, shown);
    TempBooks books;
    今日固定 today(QDate(2024, 5, 14));
    db::exec(共通接続, "UPDATE 各種設定値 SET 設定値 = ? WHERE 設定項目 = '起動時予定表示'", {setting});
    if (due) 日常("00000001", "2024/05/14", "09:00", "09:00", "今日");
    bool seen = false;
    開いたら残りは棄却<ReminderDialog>([&](ReminderDialog* d) {
      seen = true;
      if (!due) QCOMPARE(d->findChild<QLabel*>("Lbl先日付A")->text(), QString());
    });
    予定確認(mode);
    // The callback runs only if the reminder opens, so seen records whether it was shown.
    QCOMPARE(seen, shown);
  }

  // The report on the built-in "PDF" printer: each page is a print job of
  // its own, so a two-page run writes two files of one page each.
  void reportOnThePdfPrinterIsOneFilePerPage() {
    TempBooks books;
    年号表読込み();
    今日固定 today(QDate(2024, 5, 14));
    // Twenty appointments at hours 03 to 22 are enough to fill more than one page.
    for (int i = 1; i <= 20; ++i)
      日常(QStringLiteral("%1").arg(i, 8, 10, QChar('0')), "2024/05/14", QStringLiteral("%1:00").arg(i + 2, 2, 10, QChar('0')),
           "", QStringLiteral("訪問 %1").arg(i));
    const testsupport::暫定 仮(printing::システムプリンター設定, nullptr);
    // The printer has to be chosen before the print button is pressed, since the report goes to
    // the current one.
    QVERIFY(printing::プリンター切替(printing::内蔵PDF名));
    MsgResponder answers;
    answers.答え({msgbox::vbYes});
    {
      ReminderDialog d;
      d.Com印刷_Click();
    }
    QDir dir(printing::PDFフォルダ());
    const QStringList files = dir.entryList({"*.pdf"}, QDir::Files, QDir::Name);
    QCOMPARE(files.size(), 2);
    for (const QString& f : files) QCOMPARE(PDF頁寸法(dir.filePath(f)).size(), 1);
    QCOMPARE(answers.本文一覧().first(), QString("本日の予定一覧を印刷します。"));
    // The number of files and pages has been checked by now, so only the rendering check is
    // skipped without the tool.
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) QSKIP("pdftoppm is not installed");
    QProcess r;
    r.start("pdftoppm", {"-png", "-r", "20", dir.filePath(files.first()), books.root() + "/page"});
    QVERIFY(r.waitForFinished(60000));
    QCOMPARE(r.exitCode(), 0);
    // The tool adds the page number to the given prefix, so a one-page file gives page-1.png.
    QVERIFY(QFileInfo::exists(books.root() + "/page-1.png"));
  }

  // A close that fails leaves the reminder open and starts the countdown again.
  void failedCloseRestartsTheCountdown() {
    TempBooks books;
    今日固定 today(QDate(2024, 5, 14));
    時計 clock(0);
    // Refuses every close request. ignore() makes QWidget::close() report failure, and returning
    // true keeps the event from the dialog's own handler. Overriding a virtual function needs no
    // Q_OBJECT, which a local class could not have.
    struct 閉じない : QObject {
      bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::Close) return false;
        e->ignore();
        return true;
      }
    } 止め;
    ReminderDialog d;
    d.show();
    d.installEventFilter(&止め);
    // One second beyond the 301, so the next tick tries to close the dialog.
    clock.今 += 302 * 1000;
    d.Timer1_Timer();
    QVERIFY(d.isVisible());
    d.Timer1_Timer();
    // The clock has not moved since the refused close, so the label shows the full 301 seconds of
    // a new countdown.
    QCOMPARE(d.findChild<QLabel*>("Label5")->text(), QString("5：01"));
    d.removeEventFilter(&止め);
  }

  // "予定表編集" runs the shell's calendar command and reads the lists again;
  // the countdown goes on.
  void reminderCalendarButtonRefreshes() {
    TempBooks books;
    今日固定 today(QDate(2024, 5, 14));
    時計 clock(0);
    int 呼出し = 0;
    shell_hooks::窓口 h;
    // The hook refers to locals of this test, so it is usable only while the test runs; the former
    // hooks are put back at the end.
    h.予定表編集 = [&] {
      ++呼出し;
      日常("00000001", "2024/05/14", "09:00", "09:00", "追加した");
      // Lets ten seconds pass while the calendar is open, to show that this time counts against
      // the countdown.
      clock.今 += 10 * 1000;
    };
    const auto 前 = shell_hooks::設定(h);
    ReminderDialog d;
    bool a = false, b = false, c = false;
    // Fills the lists without opening the dialog through 予定確認. The three flags are required by the
    // call but not examined here.
    d.予定確_SUB(a, b, c);
    QCOMPARE(d.findChild<QListWidget*>("List1")->count(), 0);
    d.Com予定編集_Click();
    QCOMPARE(呼出し, 1);
    QCOMPARE(d.findChild<QListWidget*>("List1")->item(0)->text(), QString("09:00 ： 追加した"));
    d.Timer1_Timer();
    // 301 less 10 leaves 291 seconds, 4：51. A restarted countdown would show 5：01.
    QCOMPARE(d.findChild<QLabel*>("Label5")->text(), QString("4：51"));
    shell_hooks::設定(前);
  }
};

// The moc output is included after the class because Q_OBJECT is used in a source file here, not
// in a header.
TRELMONT_TEST_MAIN(TestScheduleScreens)
#include "tst_schedule_screens.moc"
