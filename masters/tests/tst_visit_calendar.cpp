/*
 * Tests the visit plan in two halves: first vc::作成 is called directly with customers and
 * conditions made here, then the screen is opened, run and printed. リスト and 条件 build the input,
 * and 要約 folds the resulting lines into one short string a date, so a whole plan can be compared
 * at once. The tests of the plan itself run without books. Each screen test makes its own
 * TempBooks, then a MsgResponder, then the screen, so the screen is destroyed before the two it
 * works with.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "common/globals.h"
#include "masters/ui/visit_calendar_screen.h"
#include "masters/visit_calendar.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

namespace vc = 訪問カレンダー;

namespace {

// 容量 positions; the customers 1 … 層.size() take the visit numbers 1 …
// in order, with those tiers.
QList<vc::訪問顧客> リスト(const QString& 層, int 容量 = 40) {
  // The index is the visit number, so entry 0 stays empty, and so do the entries behind the last
  // customer. With "AAA" and 40 positions the walk has to get past 4 to 40 without listing them.
  QList<vc::訪問顧客> r(容量 + 1);
  for (int i = 0; i < 層.size(); ++i)
    r[i + 1] = {QString::number(i + 1), QString::number(100001 + i), "客" + QString::number(i + 1), QString(層[i])};
  return r;
}

vc::条件 条件(const QDate& 開始, const QDate& 終了, int 件数 = 10, bool 一巡 = false) {
  vc::条件 c;
  c.開始 = 開始;
  c.終了 = 終了;
  c.定休日番号 = 1;
  c.一日件数 = 件数;
  c.一巡終了 = 一巡;
  // "-" marks a rank that is not ticked, as on the screen. Just A and B are visited, so customers
  // of the tiers "CCDE" give dates without visits.
  c.訪問ランク = {"A", "B", "-", "-", "-"};
  return c;
}

// Each date of the plan as "m/d:" followed by its kind, or by the visit
// numbers of its rows joined with ",".
QStringList 要約(const QList<vc::行>& 行一覧) {
  // Tells the lines apart by their shape. A date line such as "5 月 2 日( 土 曜日 )" splits at the
  // blanks, and parts 0 and 2 give "5/2:". Four fields are a visit, one field in column 10 is the
  // kind of day, and other lines, such as the month, are dropped. A date has to come before its
  // visits, because they are appended to the last entry.
  QStringList r;
  for (const vc::行& l : 行一覧) {
    const QString s = vc::行文字列(l);
    if (s.contains("曜日 )")) {
      const QStringList p = s.simplified().split(' ');
      r << p[0] + "/" + p[2] + ":";
    } else if (l.欄一覧.size() == 4) {
      if (!r.last().endsWith(':')) r.last() += ",";
      r.last() += l.欄一覧[0].文字.trimmed();
    } else if (l.欄一覧.size() == 1 && l.欄一覧[0].列 == 10) {
      r.last() += l.欄一覧[0].文字;
    }
  }
  return r;
}

QString 連番(int 始, int 終) {
  QStringList r;
  for (int i = 始; i <= 終; ++i) r << QString::number(i);
  return r.join(",");
}

}  // namespace

class TestVisitCalendar : public QObject {
  Q_OBJECT
 private slots:
  // The rows fix which kind wins. On Wednesday 2026-02-11 the weekly closing day beats the
  // holiday. A holiday on a Sunday stays 祭日 even when Sunday is the closing day, and the Monday
  // after it is 振替休日, unless Monday is the closing day.
  void kindOfDay_data() {
    QTest::addColumn<QDate>("日");
    QTest::addColumn<QString>("定休日");
    QTest::addColumn<QString>("区分");
    QTest::newRow("5/3 日曜") << QDate(2026, 5, 3) << "日" << "祭日";
    QTest::newRow("5/4 振替") << QDate(2026, 5, 4) << "日" << "振替休日";
    QTest::newRow("5/5 祭日") << QDate(2026, 5, 5) << "日" << "祭日";
    QTest::newRow("5/4 月曜定休") << QDate(2026, 5, 4) << "月" << "定休日";
    QTest::newRow("2/11 水曜定休") << QDate(2026, 2, 11) << "水" << "定休日";
    QTest::newRow("2/11 日曜定休") << QDate(2026, 2, 11) << "日" << "祭日";
    QTest::newRow("1/1 日曜") << QDate(2023, 1, 1) << "日" << "祭日";
    QTest::newRow("1/2 振替") << QDate(2023, 1, 2) << "日" << "振替休日";
    // 2 and 3 January are days off of their own kind, here on a Tuesday and a Wednesday.
    QTest::newRow("1/2 火曜") << QDate(2024, 1, 2) << "日" << "休日";
    QTest::newRow("1/3 水曜") << QDate(2024, 1, 3) << "日" << "休日";
    QTest::newRow("9/15 日曜") << QDate(2024, 9, 15) << "月" << "祭日";
    QTest::newRow("9/16 振替も定休") << QDate(2024, 9, 16) << "月" << "定休日";
    QTest::newRow("平日") << QDate(2024, 6, 4) << "日" << "平日";
    QTest::newRow("日曜定休") << QDate(2024, 6, 9) << "日" << "定休日";
    QTest::newRow("定休無し") << QDate(2024, 6, 9) << "" << "平日";
  }
  void kindOfDay() {
    QFETCH(QDate, 日);
    QFETCH(QString, 定休日);
    QFETCH(QString, 区分);
    QCOMPARE(vc::日区分(日, vc::Fun定休日数字に変換(定休日)), 区分);
  }

  // A holiday period is listed once a date, with no visits on its days off.
  void goldenWeekIsListedOnce() {
    const auto 行一覧 = vc::作成(リスト("AAAAA"), 条件(QDate(2026, 5, 2), QDate(2026, 5, 6), 2), false);
    QCOMPARE(要約(行一覧), QStringList({"5/2:1,2", "5/3:祭日", "5/4:振替休日", "5/5:祭日", "5/6:3,4"}));
    QCOMPARE(vc::行文字列(行一覧[1]), QString("2026 - 05"));
    QCOMPARE(vc::行文字列(行一覧[3]), QString("   5 月   2 日(  土 曜日 )"));
    QCOMPARE(vc::行文字列(行一覧[5]), QString("      1  0001   客1                   A"));
  }

  void walkThroughTheCustomers_data() {
    QTest::addColumn<QString>("層");
    QTest::addColumn<int>("件数");
    QTest::addColumn<bool>("一巡");
    QTest::addColumn<QStringList>("要約");
    const QString 三十(30, 'A');
    // Thirty customers at ten a day are done on 6/5. The next date is still listed, without
    // visits, and 6/7 does not appear at all.
    QTest::newRow("一巡で終了") << 三十 << 10 << true
                           << QStringList({"6/3:" + 連番(1, 10), "6/4:" + 連番(11, 20), "6/5:" + 連番(21, 30), "6/6:"});
    QTest::newRow("繰り返す") << 三十 << 10 << false
                          << QStringList({"6/3:" + 連番(1, 10), "6/4:" + 連番(11, 20), "6/5:" + 連番(21, 30),
                                          "6/6:" + 連番(1, 10), "6/7:" + 連番(11, 20)});
    // A day breaks off at the customer reached by its second jump from the end of the list to the
    // start. On 6/6 the walk stands behind customer 3, jumps to 1, runs to 3, jumps again to 1 and
    // stops with four visits instead of five. With eight a day that limit cuts each day short.
    QTest::newRow("件数より少ない") << "AAA" << 5 << false
                             << QStringList({"6/3:1,2,3,1,2", "6/4:3,1,2,3,1", "6/5:2,3,1,2,3", "6/6:1,2,3,1",
                                             "6/7:2,3,1,2,3"});
    QTest::newRow("二巡目で打切り") << "AAA" << 8 << false
                             << QStringList({"6/3:1,2,3,1,2,3,1", "6/4:2,3,1,2,3,1", "6/5:2,3,1,2,3,1",
                                             "6/6:2,3,1,2,3,1", "6/7:2,3,1,2,3,1"});
    QTest::newRow("対象客無し") << "CCDE" << 3 << false << QStringList({"6/3:", "6/4:", "6/5:", "6/6:", "6/7:"});
    QTest::newRow("A-E以外") << "FAZB" << 2 << false
                          << QStringList({"6/3:2,4", "6/4:2,4", "6/5:2,4", "6/6:2,4", "6/7:2,4"});
  }
  void walkThroughTheCustomers() {
    QFETCH(QString, 層);
    QFETCH(int, 件数);
    QFETCH(bool, 一巡);
    QFETCH(QStringList, 要約);
    QCOMPARE(::要約(vc::作成(リスト(層), 条件(QDate(2024, 6, 3), QDate(2024, 6, 7), 件数, 一巡), false)), 要約);
  }

  // The walk starts at the customer with the start route number; one that
  // no customer has starts at the first.
  void startRouteNumber_data() {
    QTest::addColumn<QString>("番号");
    QTest::addColumn<QString>("要約");
    QTest::newRow("3番から") << "3" << "6/3:3,4,5,1";
    QTest::newRow("無い番号") << "0" << "6/3:1,2,3,4";
  }
  void startRouteNumber() {
    QFETCH(QString, 番号);
    QFETCH(QString, 要約);
    vc::条件 c = 条件(QDate(2024, 6, 3), QDate(2024, 6, 3), 4);
    c.開始順路番号 = 番号;
    QCOMPARE(::要約(vc::作成(リスト("AAAAA"), c, false)), QStringList{要約});
  }

  void endBeforeStartListsNothing() {
    QVERIFY(vc::作成(リスト("AAAAA"), 条件(QDate(2024, 6, 3), QDate(2024, 6, 2)), false).isEmpty());
  }

  // On the printer a page starts with every month after the first and
  // before a date once more than 50 lines were counted; the visit number
  // prints as the printer prints numbers.
  void printerPages() {
    const auto 行一覧 = vc::作成(リスト(QString(30, 'A')), 条件(QDate(2024, 6, 25), QDate(2024, 7, 2)), true);
    QStringList 頁頭;
    // Each page start is noted together with the line after it. The break within June falls on the
    // date line itself, while the one for July falls on an empty line with the month below it.
    for (int i = 0; i < 行一覧.size(); ++i)
      if (行一覧[i].改頁) 頁頭 << vc::行文字列(行一覧[i]) + "|" + vc::行文字列(行一覧[i + 1]);
    QCOMPARE(頁頭, QStringList({"   6 月  29 日(  土 曜日 )|", "|2024 - 07"}));
    QCOMPARE(行一覧[3].欄一覧[0].文字, QString("   6 月  25 日(  火 曜日 )"));
    QCOMPARE(行一覧[5].欄一覧[0].文字, QString(" 1 "));
  }

  // ---- the screen

  void opensWithTheDefaults() {
    testsupport::TempBooks books;
    testsupport::MsgResponder msg;
    顧客最大登録数 = 40;
    VisitCalendarScreen w;
    QCOMPARE(w.windowTitle(), QString("訪問カレンダー"));
    const QDate 今日 = QDate::currentDate();
    QCOMPARE(w.Txt開始日->text(), QString::number(今日.day()));
    QCOMPARE(w.Txt終了日->text(), QString::number(今日.daysInMonth()));
    QCOMPARE(w.Combo曜日->currentText(), QString("日"));
    QCOMPARE(w.Txt一日訪問件数->text(), QString("10"));
    QCOMPARE(w.訪問ランク, QStringList({"", "A", "B", "-", "-", "-"}));
    QVERIFY(!w.Check印刷->isChecked());
    // The clicks toggle: box 3 was off and puts in "C", box 1 was on and leaves "-". Entry 0
    // belongs to no box.
    w.Check客ランク[3]->click();
    w.Check客ランク[1]->click();
    QCOMPARE(w.訪問ランク, QStringList({"", "-", "B", "C", "-", "-"}));
    // Shown, it draws the plan of its settings at once.
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTRY_VERIFY(!w.画面行.isEmpty());
    QCOMPARE(msg.件数(), 0);
  }

  // At the size of a first opening the plan's viewport and its scroll bar
  // lie inside the window.
  void planInsideTheFirstWindow() {
    testsupport::TempBooks books;
    testsupport::MsgResponder msg;
    VisitCalendarScreen w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(w.rect().contains(w.Picture2->geometry()));
    QVERIFY2(w.rect().contains(w.VScroll1->geometry()),
             qPrintable(QString("%1 in %2").arg(w.VScroll1->geometry().right()).arg(w.width())));
  }

  void runRefuses_data() {
    QTest::addColumn<QString>("開始日");
    QTest::addColumn<bool>("ランク");
    QTest::addColumn<QString>("本文");
    QTest::newRow("ランク無し") << "1" << false << "訪問条件のﾗﾝｸが 設定されてません";
    // June has no 31st. The wording is left open in this row, so the test looks for the focus on
    // the start year instead.
    QTest::newRow("無い日付") << "31" << true << "";
  }
  void runRefuses() {
    QFETCH(QString, 開始日);
    QFETCH(bool, ランク);
    QFETCH(QString, 本文);
    testsupport::TempBooks books;
    testsupport::MsgResponder msg;
    顧客最大登録数 = 40;
    VisitCalendarScreen w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Txt開始年->setText("2024");
    w.Txt開始月->setText("6");
    w.Txt開始日->setText(開始日);
    w.Txt終了年->setText("2024");
    w.Txt終了月->setText("6");
    w.Txt終了日->setText("30");
    if (!ランク) {
      w.Check客ランク[1]->click();
      w.Check客ランク[2]->click();
    }
    // Showing the window has already drawn a plan. Without this the final check could not tell
    // those lines from lines of the refused run.
    w.画面行.clear();
    w.Com実行->click();
    QCOMPARE(msg.件数(), 1);
    if (!本文.isEmpty()) QCOMPARE(msg.本文一覧().first(), 本文);
    else QCOMPARE(w.focusWidget(), w.Txt開始年);
    QVERIFY(w.画面行.isEmpty());
  }

  // Ticked, the print box asks and prints on the current printer (the
  // built-in PDF one here); No prints nothing.
  void printsToPdf_data() {
    QTest::addColumn<int>("答え");
    QTest::newRow("はい") << int(msgbox::vbYes);
    QTest::newRow("いいえ") << int(msgbox::vbNo);
  }
  void printsToPdf() {
    QFETCH(int, 答え);
    testsupport::TempBooks books;
    testsupport::MsgResponder msg;
    顧客最大登録数 = 40;
    for (int i = 1; i <= 12; ++i)
      db::exec(共通接続, "INSERT INTO MT_顧客台帳 (顧客ID, 氏名, 顧客かな名, 客層, 訪問順) VALUES (?, ?, 'ｷｬｸ', 'A', ?)",
               {QString::number(100000 + i), "客" + QString::number(i), i + 1});
    // The call hands back the printer set before, which is put back at the end for later tests.
    const auto 元 = printing::システムプリンター設定(nullptr);
    {
      VisitCalendarScreen w;
      w.Txt開始年->setText("2024");
      w.Txt開始月->setText("6");
      w.Txt開始日->setText("25");
      w.Txt終了年->setText("2024");
      w.Txt終了月->setText("7");
      w.Txt終了日->setText("3");
      w.Check印刷->setChecked(true);
      msg.答え({答え});
      w.Com実行->click();
    }
    const QStringList 出力 = QDir(printing::PDFフォルダ()).entryList({"*.pdf"}, QDir::Files);
    // The built-in printer names the file it wrote.
    QStringList 問い{"訪問カレンダを印刷します"};
    // One more message is expected for each file found, so the same list fits both answers: after
    // No there is no file and just the question remains.
    for (const QString& f : 出力) 問い << "印刷内容を次のファイルに保存しました。\r\r" + printing::PDFフォルダ() + f;
    QCOMPARE(msg.本文一覧(), 問い);
    if (答え == msgbox::vbNo) {
      QVERIFY(出力.isEmpty());
    } else {
      QCOMPARE(出力.size(), 1);
      QFile f(printing::PDFフォルダ() + 出力.first());
      QVERIFY(f.open(QIODevice::ReadOnly));
      QVERIFY(f.read(5) == "%PDF-");
    }
    printing::システムプリンター設定(元);
  }
};

TRELMONT_TEST_MAIN(TestVisitCalendar)
#include "tst_visit_calendar.moc"
