/*
 * Drives the data initialisation screen through its real widgets on a temporary book and checks
 * the message boxes, the focus, the global settings and the database rows that result. A test
 * prepares a TempBooks and usually a MsgResponder holding the replies, then passes its steps as a
 * lambda to 開いて, which runs them while the screen's modal loop is up. Checks inside the lambda see
 * the live screen, and those after 開いて see what the run left in the book. The shared connection
 * 共通接続 and globals such as 最新処理年月 carry state between the two, so the book has to exist before 開いて
 * is called.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "common/eras.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "common/settings.h"
#include "common/ui/screen_registry.h"
#include "maintenance/ui/data_init_screen.h"
#include "maintenance/ui/screens.h"
#include "platform/db.h"
#include "platform/paths.h"
#include "tests/support/fixture.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace testsupport;
using namespace msgbox;

namespace {

// Opens the screen as the initial-setup hub does, runs 操作 on it and
// closes what 操作 leaves open; false when it never came up. *残った tells
// whether the screen was still there when its call returned.
bool 開いて(std::function<void(DataInitScreen*)> 操作, bool* 残った = nullptr) {
  年号表読込み();
  bool 開いた = false;
  // Loading lets pending events run before the screen's own loop is up:
  // wait for the screen itself.
  auto* 時計 = new QTimer;
  // The timer has to be running before 呼出し, because that call returns only after the screen has
  // closed; 操作 therefore runs from a timeout inside the screen's own loop.
  時計->setInterval(5);
  QObject::connect(時計, &QTimer::timeout, [&開いた, 時計, 操作] {
    auto* s = qobject_cast<DataInitScreen*>(QApplication::activeModalWidget());
    if (!s) return;
    // Stopped before 操作 runs: the steps process events themselves, and another timeout during that
    // would start 操作 a second time on the same screen.
    時計->stop();
    開いた = true;
    // Qt gives keyboard focus only within the active window, so without this the focusWidget
    // checks and the rules that react to leaving a box would not work.
    QApplication::setActiveWindow(s);
    操作(s);
    // A failed QVERIFY or QCOMPARE in 操作 returns from the lambda only, so control still arrives
    // here. Rejecting a screen that is still open ends its loop; otherwise 呼出し would never return
    // and the test would hang.
    if (s->isVisible()) s->reject();
  });
  時計->start();
  const QString 最初 = FUN最初処理年月();
  // QPointer turns null when the widget is destroyed, which lets the caller learn whether the
  // screen outlived the call.
  const QPointer<QWidget> w = screen_registry::作成("初期_データー初期化");
  screen_registry::呼出し(w, "立上時データの初期化", {最初, FUN月度締日付(最初)});
  if (残った) *残った = bool(w);
  // The timeout lambda holds a reference to the local 開いた, so the timer must not outlive this
  // function, even when no screen came up and it is still running.
  delete 時計;
  // A deleteLater is not carried out by an ordinary sendPostedEvents or processEvents at this
  // level, so the event type is named. It comes after 残った is set, since it may destroy the screen.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return 開いた;
}

// The box gets the focus, takes the text and is left for 次.
void 入れて離れる(QLineEdit* box, const QString& 文, QWidget* 次) {
  // Events are processed after each focus change so that the box really has the focus before the
  // text goes in, and so that the reaction to leaving it is finished before the caller checks
  // anything.
  box->setFocus();
  QCoreApplication::processEvents();
  box->setText(文);
  次->setFocus();
  QCoreApplication::processEvents();
}

// Flattens the whole book into one list, each table's name followed by its rows, so that comparing
// two calls shows any changed, added or lost row. Tables of the temp schema are left out because
// the names come from main.sqlite_master.
QStringList 全体() {
  QStringList out, 表;
  {
    // The names are collected first and the query ends with this block, so no statement is open on
    // the shared connection while the tables are read.
    db::Query q(共通接続, "SELECT name FROM main.sqlite_master WHERE type = 'table' ORDER BY name");
    while (q.next()) 表 << q.text(0);
  }
  for (const QString& t : 表) out << t << 行一覧("SELECT * FROM " + db::識別子(t));
  return out;
}

// Fills the boxes with setText alone, without moving the focus. The checks made on leaving a box
// are not triggered that way, so bad values stay in place for the run's own checks to find.
void 入力(DataInitScreen* s, const QString& 年, const QString& 月, const QString& 決算月, const QString& 決算日,
          const QString& 請求) {
  s->Txt開始年->setText(年);
  s->Txt開始月->setText(月);
  s->Txt決算月->setText(決算月);
  s->Txt決算日->setText(決算日);
  s->Txt請求書締日->setText(請求);
}

}  // namespace

class DataInitScreenTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    保守画面登録();
  }
  void init() {}

  // The book's only month is 202003 with closing date 0331, so the screen proposes the month after
  // it: start 2020/04, a business year from 2020/04/01 to 2021/03/31, and 202003 as 開始前月.
  void proposesTheBooksCalendar() {
    TempBooks books;
    年号表読込み();
    月度設定("202003", "202003", "0331", 0);
    分類1見出し = "品種";
    MsgResponder answers;
    QVERIFY(開いて([](DataInitScreen* s) {
      QCOMPARE(s->windowTitle(), "データーの初期化");
      QCOMPARE(s->Txt開始年->text(), "2020");
      QCOMPARE(s->Txt開始月->text(), "04");
      QCOMPARE(s->Txt決算月->text(), "3");
      QCOMPARE(s->Txt決算日->text(), "31");
      QVERIFY(s->Option締切法[0]->isChecked());
      QCOMPARE(s->Lbl事業年度->text(), FUN処理年度("202004"));
      QCOMPARE(s->Label_MSG2->text(), "2020/04/01 から   2021/03/31");
      QCOMPARE(s->Label_MSG3->text(), "4月 1日 から   4月 30日");
      QVERIFY(s->Option年度[0]->isChecked());
      QCOMPARE(s->Check分類1->text(), "品種 ﾏｽﾀｰ");
      // Compared with the stored setting and not with a literal, so the test does not depend on
      // the day the fixture's book happens to hold.
      QCOMPARE(s->Txt請求書締日->text(), FUN設定値読込み("請求書締め日"));
      for (QCheckBox* c : {s->Check自社名, s->Check商品台帳, s->Check仕入先台帳, s->Check顧客台帳, s->Check分類1,
                           s->Check分類2, s->Check分類3, s->Check続柄}) {
        QVERIFY(!c->isChecked());
        QVERIFY(c->isEnabled());
      }
      QCOMPARE(s->開始前月, "202003");
    }));
    QCOMPARE(answers.件数(), 0);
  }

  void sampleFlag_data() {
    QTest::addColumn<QString>("flag");  // "-" : no row
    QTest::addColumn<bool>("locked");
    QTest::newRow("missing row") << "-" << false;
    QTest::newRow("sample book") << "デモ用データ" << true;
  }
  // The sample-book flag locks just the four checks for the own name and the product, supplier and
  // customer registers; the classification and 続柄 checks stay usable in both cases.
  void sampleFlag() {
    QFETCH(QString, flag);
    QFETCH(bool, locked);
    TempBooks books;
    if (flag == "-") db::exec(共通接続, "DELETE FROM 各種設定値 WHERE 設定項目 = 'デモ用データ有無'");
    else 設定値書込み("デモ用データ有無", flag);
    MsgResponder answers;
    QVERIFY(開いて([locked](DataInitScreen* s) {
      for (QCheckBox* c : {s->Check自社名, s->Check商品台帳, s->Check仕入先台帳, s->Check顧客台帳}) {
        QCOMPARE(c->isEnabled(), !locked);
        QVERIFY(!c->isChecked());
      }
      for (QCheckBox* c : {s->Check分類1, s->Check分類2, s->Check分類3, s->Check続柄}) QVERIFY(c->isEnabled());
    }));
    // Opening the screen on a book without the row is expected to create it, with NO 97 and a
    // single space as its value.
    if (flag == "-")
      QCOMPARE(行一覧("SELECT NO, 設定値 FROM 各種設定値 WHERE 設定項目 = 'デモ用データ有無'"), QStringList{"97| "});
  }

  void preRunRefusals_data() {
    QTest::addColumn<QStringList>("boxes");  // start year, month, closing month, day, invoice day
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    const QStringList ok{"2021", "4", "3", "31", "20"};
    // Returns a copy of the valid set with one box replaced, so a refusal in such a row can come
    // only from that box.
    auto with = [&ok](int i, const QString& v) {
      QStringList b = ok;
      b[i] = v;
      return b;
    };
    QTest::newRow("month 13") << with(1, "13") << "月数入力の間違い" << "Txt開始月";
    QTest::newRow("month 0") << with(1, "0") << "月数入力の間違い" << "Txt開始月";
    QTest::newRow("month letter") << with(1, "a") << "月数入力の間違い" << "Txt開始月";
    QTest::newRow("invoice day 0") << with(4, "0") << "請求書締日を １ から ３１までの 間の 数字でセットして下さい"
                                   << "Txt請求書締日";
    QTest::newRow("invoice day 32") << with(4, "32") << "請求書締日を １ から ３１までの 間の 数字でセットして下さい"
                                    << "Txt請求書締日";
    QTest::newRow("invoice letters") << with(4, "ab") << "請求書締日を 数字でセットして下さい" << "Txt請求書締日";
    // Several boxes are wrong at once, which pins the order of the checks: the missing closing
    // month is reported ahead of the empty year, month 13 and the invoice letters.
    QStringList 全部悪い{"", "13", "", "", "ab"};
    QTest::newRow("closing month first") << 全部悪い << "決算月が設定されてません" << "Txt決算月";
    // A single space counts as not set, the same as an empty box.
    QTest::newRow("closing day") << with(3, " ") << "締め日が設定されてません" << "Txt決算日";
    QTest::newRow("year") << with(0, "08") << "文字数の間違い (４桁で入力して下さい)" << "Txt開始年";
  }
  void preRunRefusals() {
    QFETCH(QStringList, boxes);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    TempBooks books;
    // Taken before the screen opens, so the comparison at the end covers the opening as well as
    // the refused run.
    const QStringList 前 = 全体();
    MsgResponder answers;
    QVERIFY(開いて([&](DataInitScreen* s) {
      入力(s, boxes[0], boxes[1], boxes[2], boxes[3], boxes[4]);
      // Drops whatever was recorded while opening and filling, so the list below holds the run's
      // messages alone. The exact comparison also proves that the run stops at its first refusal.
      answers.消去();
      s->Com初期化実行->click();
      QCOMPARE(answers.本文一覧(), QStringList{message});
      QVERIFY(s->isVisible());
      QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), focus);
    }));
    QCOMPARE(全体(), 前);
  }

  void noYearOptionRefusesTheRun() {
    TempBooks books;
    MsgResponder answers;
    QVERIFY(開いて([&](DataInitScreen* s) {
      s->Option年度[0]->setFocus();
      s->Txt開始年->setFocus();
      // With the closing month blank, choosing a year option is refused and both options end up
      // cleared, which is the state this test needs.
      s->Txt決算月->setText(" ");
      s->Option年度[1]->click();  // refused: both options cleared
      QCOMPARE(answers.本文一覧().last(), "決算月を先に入力して下さい");
      QVERIFY(!s->Option年度[0]->isChecked() && !s->Option年度[1]->isChecked());
      // Set without leaving the box: leaving it with a valid month would select a year option
      // again, as boxRules shows, and the run would not be refused for a missing one.
      s->Txt決算月->setText("3");
      answers.消去();
      s->Com初期化実行->click();
      QCOMPARE(answers.本文一覧(), QStringList{"事業年度の設定を選択して下さい"});
      QCOMPARE(QApplication::focusWidget(), s->Option年度[0]);
    }));
  }

  // The steps share one open screen and build on each other: the closing day, method and month
  // left by one step are the starting point of the next, so they cannot be reordered freely.
  void boxRules() {
    TempBooks books;
    MsgResponder answers;
    QVERIFY(開いて([&](DataInitScreen* s) {
      // Closing day: 29 becomes 31 with its message and method 0.
      answers.消去();
      入れて離れる(s->Txt決算日, "29", s->Txt開始年);
      QCOMPARE(answers.本文一覧(), QStringList{"２８ から ３０までの 日付は ３１に 変更されます"});
      QCOMPARE(s->Txt決算日->text(), "31");
      QVERIFY(s->Option締切法[0]->isChecked());
      answers.消去();
      // A closing day of 16 selects method 1 and makes the period run from the 17th of one month
      // to the 16th of the next, here 4/17 to 5/16 for start month 05. Day 15 below selects method
      // 2 instead.
      入れて離れる(s->Txt決算日, "16", s->Txt開始年);
      QVERIFY(s->Option締切法[1]->isChecked());
      QCOMPARE(s->Txt開始月->text(), "05");
      QCOMPARE(s->Label_MSG3->text(), "4月 17日 から   5月 16日");
      入れて離れる(s->Txt決算日, "15", s->Txt開始年);
      QVERIFY(s->Option締切法[2]->isChecked());
      // Nothing was cleared since before day 16 was entered, so this shows that both 16 and 15 are
      // accepted without a message.
      QCOMPARE(answers.件数(), 0);
      // Method 0 refused for a mid-month closing day.
      s->Option締切法[0]->click();
      QCOMPARE(answers.本文一覧(),
               QStringList{"締切り法を　月末締めに設定出来ません\r\r先に　現在 15日の 締め日を ３１日に 変更して下さい"});
      QVERIFY(!s->Option締切法[0]->isChecked());
      QCOMPARE(QApplication::focusWidget(), s->Txt決算日);
      // Out of range: emptied, the focus returns.
      answers.消去();
      入れて離れる(s->Txt決算日, "32", s->Txt開始年);
      QCOMPARE(answers.本文一覧(), QStringList{"入力間違い"});
      QCOMPARE(s->Txt決算日->text(), "");
      QCOMPARE(QApplication::focusWidget(), s->Txt決算日);
      入れて離れる(s->Txt決算日, "31", s->Txt開始年);
      // Method 1 refused for the month end; none selected, the range blank.
      answers.消去();
      s->Option締切法[1]->click();
      QCOMPARE(answers.本文一覧(),
               QStringList{"締切り法を　月中締めに設定出来ません\r\r先に　現在 31日の 締め日を 変更して下さい"});
      QCOMPARE(s->FUN締切法セット点検(), 1);
      QCOMPARE(s->Label_MSG3->text(), "");
      // Closing month: 7 selects option 0, 6 option 1; 13 and 99999 refused.
      入れて離れる(s->Txt決算月, "7", s->Txt決算日);
      QVERIFY(s->Option年度[0]->isChecked());
      入れて離れる(s->Txt決算月, "6", s->Txt決算日);
      QVERIFY(s->Option年度[1]->isChecked());
      for (const char* bad : {"13", "99999"}) {
        answers.消去();
        入れて離れる(s->Txt決算月, QString::fromUtf8(bad), s->Txt決算日);
        QCOMPARE(answers.本文一覧(), QStringList{"入力間違い"});
        QCOMPARE(s->Txt決算月->text(), "");
        QCOMPARE(QApplication::focusWidget(), s->Txt決算月);
      }
      // Start year: Enter checks it.
      s->Txt決算月->setText("3");
      s->Txt開始年->setFocus();
      s->Txt開始年->setText("1999");
      answers.消去();
      QTest::keyClick(s->Txt開始年, Qt::Key_Return);
      QCOMPARE(answers.本文一覧(), QStringList{"年数の間違い (小さ過ぎます)"});
      QCOMPARE(QApplication::focusWidget(), s->Txt開始年);
      s->Txt開始年->setText("2021");
      QTest::keyClick(s->Txt開始年, Qt::Key_Return);
      QCOMPARE(QApplication::focusWidget(), s->Txt開始月);
      // The label joins both boxes in the Japanese era: 2021 is the third year of 令和, and the
      // month box holds 05 at this point.
      QCOMPARE(s->Label3->text(), "令和3年05月");
      // The customer register ties the first two classifications.
      s->Check顧客台帳->click();
      QVERIFY(s->Check分類1->isChecked() && !s->Check分類1->isEnabled());
      QVERIFY(s->Check分類2->isChecked() && !s->Check分類2->isEnabled());
      s->Check顧客台帳->click();
      QVERIFY(!s->Check分類1->isChecked() && s->Check分類1->isEnabled());
    }));
  }

  void declinedConfirmationsChangeNothing_data() {
    QTest::addColumn<QList<int>>("answers");
    QTest::newRow("first No") << QList<int>{vbNo};
    QTest::newRow("second No") << QList<int>{vbYes, vbNo};
  }
  void declinedConfirmationsChangeNothing() {
    QFETCH(QList<int>, answers);
    TempBooks books;
    const QStringList 前 = 全体();
    const QString 最新 = 最新処理年月;
    MsgResponder r;
    QVERIFY(開いて([&](DataInitScreen* s) {
      // The start is January 2021, so the opening balances belong to the day before it,
      // 2020/12/31; the first question must name that date although it falls in the previous
      // calendar year.
      入力(s, "2021", "1", "12", "31", "20");
      s->Option締切法[0]->setChecked(true);
      r.消去();
      if (answers.size() == 1) r.答え({answers[0]});
      else r.答え({answers[0], answers[1]});
      s->Com初期化実行->click();
      // As many boxes as replies: a No to the first question means the second is never asked.
      QCOMPARE(r.件数(), answers.size());
      QVERIFY(s->isVisible());
      QVERIFY(s->Label_MSG->text() != "データーの初期化中");
      const QString 文 = r.記録().first().本文;
      QCOMPARE(r.記録().first().形式, vbYesNo);
      QVERIFY2(文.contains("\r\r2020 年 12 月 31 日  ("), qPrintable(文));
      QVERIFY2(文.contains("立ち上げ用のデータセット後は\r\r2021 年  1月  ("), qPrintable(文));
      if (answers.size() == 2) {
        QCOMPARE(r.記録()[1].本文, "本当によろしいですね ? ");
        QCOMPARE(r.記録()[1].形式, vbYesNo + vbInformation);
      }
    }));
    QCOMPARE(全体(), 前);
    // The rows alone would not show a run that had already moved the global month, so it is
    // compared too.
    QCOMPARE(最新処理年月, 最新);
  }

  // The screen goes when it closes, but not inside its own run, which reads
  // it after its loop: it goes once its caller is back in the event loop.
  void theScreenGoesAfterItsRun() {
    TempBooks books;
    QPointer<DataInitScreen> 画面;
    bool 残った = false;
    QVERIFY(開いて(
        [&](DataInitScreen* s) {
          画面 = s;
          s->Comキャンセル->click();
          QVERIFY(!s->isVisible());
        },
        &残った));
    // Both halves matter: the screen is still alive when 呼出し returns, and it is gone after 開いて has
    // delivered the deferred deletions.
    QVERIFY(残った);
    QVERIFY(!画面);
  }

  void completedRun() {
    TempBooks books;
    // The old book has three months, 202003 to 202005. After the run only the start month 202104
    // and the month before it, 202103, are left.
    月度設定("202003", "202005", "0331", 0);
    const QString 現在 = 現在処理年月, 日付 = 処理日付;
    MsgResponder r;
    QVERIFY(開いて([&](DataInitScreen* s) {
      入力(s, "2021", "4", "3", "31", "25");
      s->Option締切法[0]->setChecked(true);
      s->Option年度[1]->setChecked(true);
      s->Check顧客台帳->click();
      r.消去();
      // The replies are used in order: two confirmations, then OK for the box that reports the
      // result.
      r.答え({vbYes, vbYes, vbOK});
      s->Com初期化実行->click();
      QVERIFY(!s->isVisible());
    }));
    // The count comes first because a mismatch ends the test here, before the list is indexed up
    // to 2.
    QCOMPARE(r.本文一覧().size(), 3);
    QCOMPARE(r.本文一覧()[0],
             "初期化を 開始します\r\r\r\r初期化後 立ち上げ用のデータは\r\r2021 年 03 月 31 日  (令和3年03月31日) 時点の\r\r"
             "決算データを セットして下さい\r\r\r\r立ち上げ用のデータセット後は\r\r2021 年  4月  (令和3年04月01日)から\r\r"
             "毎日のデータを入力します　\r\r\r\r 初期化をすると \r 今までに入力した データーは 全て無くなります "
             "\r\r\r\r確認よろしいですか");
    QCOMPARE(r.本文一覧()[2], "データーの初期化完了");
    QCOMPARE(r.記録()[2].形式, vbOKOnly + vbExclamation);
    QCOMPARE(最新処理年月, "202104");
    QCOMPARE(FUN最初処理年月(), "202103");
    QCOMPARE(FUN設定値読込み("請求書締め日"), "25");
    QCOMPARE(FUN設定値読込み("年度設定方式"), "開始月の年");
    // The start month opens the business year 2021 (April 2021 to March
    // 2022), the month before it closes 2020: the screen turned the year
    // option for a March closing, and the start month is numbered by it.
    QCOMPARE(行一覧("SELECT 処理年月, 処理年度 FROM 各月度の締日税率年度 ORDER BY 処理年月"),
             QStringList({"202103|2020", "202104|2021"}));
    QCOMPARE(FUN年度開始年月("202104"), "202104");
    // The run moves 最新処理年月 to the new start month but leaves the working month and date at their
    // earlier values.
    QCOMPARE(現在処理年月, 現在);
    QCOMPARE(処理日付, 日付);
    QVERIFY(!screen_registry::表示中("初期_データー初期化"));
  }

  // A temporary trigger aborts the first row deleted from MT_仕入先台帳, so the fixture must hold at
  // least one supplier for the run to fail. What the run had changed by then must be rolled back,
  // which the comparison of the whole book at the end checks.
  void failedRunSaysSoAndStaysOpen() {
    TempBooks books;
    const QStringList 前 = 全体();
    MsgResponder r;
    QVERIFY(開いて([&](DataInitScreen* s) {
      入力(s, "2021", "4", "3", "31", "25");
      s->Option締切法[0]->setChecked(true);
      // A locked table fails the run half-way.
      db::exec(共通接続, "CREATE TRIGGER temp.止め BEFORE DELETE ON main.MT_仕入先台帳 BEGIN SELECT RAISE(ABORT, '止め'); END");
      r.消去();
      r.答え({vbYes, vbYes, vbOK});
      s->Com初期化実行->click();
      QVERIFY(s->isVisible());
      QCOMPARE(r.件数(), 3);
      QVERIFY2(r.本文一覧()[2].startsWith("データーの初期化が 出来ませんでした"), qPrintable(r.本文一覧()[2]));
      // The shop's words in the box, the database's behind its detail button.
      QVERIFY2(r.本文一覧()[2].endsWith("帳簿は 初期化前のままです") && !r.本文一覧()[2].contains("止め"),
               qPrintable(r.本文一覧()[2]));
      QVERIFY2(r.記録()[2].詳細.contains("止め"), qPrintable(r.記録()[2].詳細));
      // The trigger belongs to the connection and not to the book file, so it would stay in force
      // on 共通接続 if it were not dropped.
      db::exec(共通接続, "DROP TRIGGER temp.止め");
    }));
    QCOMPARE(全体(), 前);
  }

  // The book is initialised once the run commits: a step after it that
  // fails (the role printers' file cannot be written: a folder stands in
  // its place) says so after what was done, and the screen closes as after
  // a success.
  void failureAfterTheCommitSaysWhatWasDone() {
    TempBooks books;
    月度設定("202003", "202005", "0331", 0);
    const QString 印刷 = paths::プログラムフォルダ() + "各プリンター.dat";
    // A folder of the same name makes opening the file for writing fail whatever the user's rights
    // are, which a read-only flag would not guarantee. An existing file has to go first, or mkpath
    // could not create the folder.
    QFile::remove(印刷);
    QVERIFY(QDir().mkpath(印刷));
    // The caption is changed both in the stored settings and in the global, so finding 分類1 in the
    // global afterwards shows that the setting was reset and read again.
    設定値書込み("分類1", "品種");
    分類1見出し = "品種";
    // A value the stored limit is not expected to have: the comparison with 顧客先最大数 below can hold
    // only if the limits were reloaded after the commit.
    顧客最大登録数 = -1;
    MsgResponder r;
    QVERIFY(開いて([&](DataInitScreen* s) {
      入力(s, "2021", "4", "3", "31", "25");
      s->Option締切法[0]->setChecked(true);
      s->Option年度[1]->setChecked(true);
      r.消去();
      r.答え({vbYes, vbYes, vbOK});
      s->Com初期化実行->click();
      QVERIFY(!s->isVisible());
    }));
    QCOMPARE(r.件数(), 3);
    QVERIFY2(r.本文一覧()[2].startsWith("データーの初期化は 完了しました\r\rプリンター設定の 初期化が 出来ませんでした\r\r"),
             qPrintable(r.本文一覧()[2]));
    QVERIFY(!r.本文一覧()[2].contains("初期化前のまま"));
    QCOMPARE(最新処理年月, "202104");
    QCOMPARE(FUN最初処理年月(), "202103");
    QCOMPARE(FUN設定値読込み("年度設定方式"), "開始月の年");
    // what the done part changed is reloaded: the cleared classification's
    // caption and the capacity limits
    QCOMPARE(分類1見出し, "分類1");
    QCOMPARE(int(顧客最大登録数), FUN設定値読込み("顧客先最大数").trimmed().toInt());
    // The late failure must not leave a transaction open on the shared connection.
    QCOMPARE(共通接続.transactionDepth(), 0);
    QVERIFY(!screen_registry::表示中("初期_データー初期化"));
  }
};

// The Q_OBJECT class is defined in this source file, so the output of moc has to be included after
// it.
TRELMONT_TEST_MAIN(DataInitScreenTest)
#include "tst_data_init_screen.moc"
