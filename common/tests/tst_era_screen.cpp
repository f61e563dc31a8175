/*
 * Drives the era-change dialog as a user would and checks its boxes, its list, the message boxes
 * it raises and the rows it leaves in 年号表. Each case first fills that table with a named set of
 * rows, then builds the dialog, because the dialog takes its number and list from the table.
 * Answers to message boxes are queued before the click that raises them, since the click does not
 * return until the box is closed. 表(), 一覧表示() and 箱() turn the database, the grid and the input
 * boxes into plain strings, so one comparison covers a whole state. The cases share one temporary
 * book but no rows, so they do not depend on their order.
 */
#include <QtTest>

#include <QApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "common/era_maintenance.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/ui/era_screen.h"
#include "common/ui/screen_registry.h"
#include "common/ui/screens.h"
#include "platform/era_calendar.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "tests/support/desktop.h"
#include "tests/support/fixture.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using testsupport::年号表設定;
using testsupport::開いたら残りは棄却;
using namespace msgbox;

namespace {

// Gives one string per row in the order NO, letter, first kanji, full name, end date, for example
// "5 R 令 令和 9000/12/31". ORDER BY NO lets callers pick rows by position, as with mid(3) for era 4
// onwards.
QStringList 表() {
  QStringList out;
  db::Query q(共通接続, "SELECT NO, 年号名1, 年号名2, 年号名3, 終了西暦年月日 FROM 年号表 ORDER BY NO");
  while (q.next())
    out << QStringLiteral("%1 %2 %3 %4 %5").arg(q.text(0), q.text(1), q.text(2), q.text(3), q.text(4));
  return out;
}

// Reads columns 1 to 4 and leaves out column 0, which has no heading checked here. The grid does
// not show the one-kanji form, so its strings have one part fewer than those of 表().
QStringList 一覧表示(QTableWidget* g) {
  QStringList out;
  for (int r = 0; r < g->rowCount(); ++r) {
    QStringList cells;
    for (int c = 1; c < 5; ++c) cells << g->item(r, c)->text();
    out << cells.join(' ');
  }
  return out;
}

// The first entry is the number label, so the result has six entries, while the list that 入力()
// takes has five and starts at the name.
QStringList 箱(const EraScreen& s) {
  return {s.Lbl_NO->text(),     s.Txt年号名->text(), s.Txt記号名->text(),
          s.Txt最終年->text(), s.Txt最終月->text(), s.Txt最終日->text()};
}

// Sets the texts directly, with no key presses and no focus changes. The texts therefore reach the
// checks behind the register button just as given, and t must hold at least five entries.
void 入力(EraScreen& s, const QStringList& t) {
  s.Txt年号名->setText(t[0]);
  s.Txt記号名->setText(t[1]);
  s.Txt最終年->setText(t[2]);
  s.Txt最終月->setText(t[3]);
  s.Txt最終日->setText(t[4]);
}

// Focus checks need an active window: without one, focusWidget() may be right while focus events,
// and the guidance texts that depend on them, do not arrive.
void 活性化(QWidget& w) {
  w.show();
  w.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&w));
}

}  // namespace

class TestEraScreen : public QObject {
  Q_OBJECT
  std::unique_ptr<testsupport::TempBooks> books_;
  testsupport::BeepCounter beepCounter_;
  // A reference into beepCounter_, so setting it to 0 in init() resets the counter itself and
  // every case counts from zero. beepCounter_ has to stay declared before it.
  int& beeps_ = beepCounter_.count;

 private slots:
  void initTestCase() {
    books_ = std::make_unique<testsupport::TempBooks>();
  }
  void cleanupTestCase() {
    books_.reset();
  }
  void init() { beeps_ = 0; }

  void opensInNewEraMode() {
    年号表設定("標準");
    EraScreen s;
    QCOMPARE(s.objectName(), QString("年号の変更"));
    QCOMPARE(s.windowTitle(), QString("年号の変更"));
    QCOMPARE(s.property("HelpContextID").toInt(), 70);
    QVERIFY(s.Option新規->isChecked());
    // isHidden() is used because the dialog is not shown here. isVisible() would be false for
    // every child and prove nothing.
    QVERIFY(s.Com削除->isHidden());
    // A new era gets the number after the last row: five rows in the table give "6".
    QCOMPARE(箱(s), (QStringList{"6", "", "", "", "", ""}));
    for (const char* n : {"Lbl年号の変更", "MSHFlexGrid1", "Option新規", "Option訂正", "Lbl_NO", "Lbl年号名", "Label4",
                          "Label5", "Txt年号名", "Txt記号名", "Lbl最終西暦年", "Label1", "Label2", "Label3", "Txt最終年",
                          "Txt最終月", "Txt最終日", "Lbl_MSG", "Com登録", "Com削除", "Comキャンセル"})
      QVERIFY2(s.findChild<QWidget*>(QString::fromUtf8(n)), n);
    QCOMPARE(s.Com登録->text(), QString("登　　録"));

    QTableWidget* g = s.MSHFlexGrid1;
    QStringList heads;
    for (int c = 1; c < 5; ++c) heads << g->horizontalHeaderItem(c)->text();
    QCOMPARE(heads, (QStringList{"NO", "記号", "年号名", "最終年月日"}));
    // Each end date is the day before the next era begins, and the current era carries 9000/12/31
    // as its open end.
    QCOMPARE(一覧表示(g), (QStringList{"1 M 明治 1912/07/29", "2 T 大正 1926/12/24", "3 S 昭和 1989/01/07",
                                    "4 H 平成 2019/04/30", "5 R 令和 9000/12/31"}));
    for (int r = 0; r < g->rowCount(); ++r)
      for (int c = 1; c < 5; ++c) QCOMPARE(g->item(r, c)->textAlignment(), int(Qt::AlignHCenter | Qt::AlignBottom));
    // The widths are in twips and converted with the same function as the screen uses, so the
    // check holds at other display resolutions.
    const int widths[] = {100, 400, 600, 800, 1500};
    for (int c = 0; c < 5; ++c) QCOMPARE(g->columnWidth(c), screen::twipsToPixelsX(widths[c]));
  }

  void registryOpensTheScreen() {
    年号表設定("標準");
    共通画面登録();
    QWidget* w = screen_registry::作成("年号の変更");
    QVERIFY(qobject_cast<EraScreen*>(w));
    QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));
    // The screen was never shown or closed, so WA_DeleteOnClose does not come into play and the
    // test has to free it.
    delete w;
  }

  // 令和 typed in on a book made before it, on a platform that ends with 平成.
  void registerByKeyboard() {
    年号表設定("四行");
    const era_calendar::差替え 平成まで(era_calendar::現行の暦().先頭(4));
    testsupport::MsgResponder r;
    r.答え({vbYes});
    EraScreen s;
    活性化(s);
    QCOMPARE(s.focusWidget(), s.Txt年号名);
    QCOMPARE(s.Lbl_MSG->text(), QString("新しい年号の名前を入力して下さい\n(例 : 平成, 昭和, 大正 )"));
    QInputMethodEvent kanji;  // kanji come through the input method
    kanji.setCommitString("令和");
    QApplication::sendEvent(s.Txt年号名, &kanji);
    QTest::keyClick(s.Txt年号名, Qt::Key_Return);
    QCOMPARE(s.focusWidget(), s.Txt記号名);
    QCOMPARE(s.Lbl_MSG->text(), QString("新しい年号の記号を入力して下さい\n( 例 : H  , S  , T , M )"));
    QTest::keyClicks(s.Txt記号名, "R");
    QTest::keyClick(s.Txt記号名, Qt::Key_Return);
    QTest::keyClicks(s.Txt最終年, "2019");
    // The keypad's Enter is sent here in place of Return, so both keys are shown to move on to the
    // next box.
    QTest::keyClick(s.Txt最終年, Qt::Key_Enter);
    QCOMPARE(s.Lbl_MSG->text(), QString("開始の月を 2桁で入力してください"));
    QTest::keyClicks(s.Txt最終月, "5");
    QTest::keyClick(s.Txt最終月, Qt::Key_Return);
    // A single digit is padded when the box is left: "5" becomes "05".
    QCOMPARE(s.Txt最終月->text(), QString("05"));
    QTest::keyClicks(s.Txt最終日, "1");
    QTest::keyClick(s.Txt最終日, Qt::Key_Return);
    QCOMPARE(s.Txt最終日->text(), QString("01"));
    QCOMPARE(s.focusWidget(), s.Com登録);
    QVERIFY(s.Lbl_MSG->text().isEmpty());
    QCOMPARE(r.件数(), 0);  // nothing registered before the button is pressed

    QTest::keyClick(s.Com登録, Qt::Key_Return);
    QCOMPARE(r.本文一覧(), QStringList{"登録します\r確認よろしいですか"});
    QCOMPARE(r.記録().first().形式, vbYesNo + vbInformation);
    // The date typed is the first day of the new era, but the table stores last days. So
    // 2019/05/01 puts 2019/04/30 into row 4 and the open end 9000/12/31 into row 5. The one-kanji
    // form 令 is not typed either; it is the first character of the name.
    QCOMPARE(表().mid(3), (QStringList{"4 H 平 平成 2019/04/30", "5 R 令 令和 9000/12/31"}));
    // A successful registration switches the screen to correction mode on the era just added, with
    // the delete button showing. The boxes show the start date again, not the stored 9000/12/31.
    QVERIFY(s.Option訂正->isChecked());
    QVERIFY(s.Com削除->isVisible());
    QCOMPARE(箱(s), (QStringList{"5", "令和", "R", "2019", "05", "01"}));
    QCOMPARE(一覧表示(s.MSHFlexGrid1).mid(3), (QStringList{"4 H 平成 2019/04/30", "5 R 令和 9000/12/31"}));
    QCOMPARE(beeps_, 1);
  }

  // Each row spoils one thing and leaves the rest valid, so the message and the focus point to a
  // single check. An additional check in the screen needs a row of its own here.
  void refusalsPutTheFocusBack_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("focus");
    QTest::newRow("one kanji") << "四行" << QStringList{"令", "R", "2019", "05", "01"}
                               << "年号名は 漢字 ２文字で 入力して下さい" << vbOKOnly + vbCritical << "Txt年号名";
    QTest::newRow("lower-case letter") << "四行" << QStringList{"令和", "r", "2019", "05", "01"}
                                       << "記号が間違っています\rアルファベットの大文字で 入力して下さい"
                                       << vbOKOnly + vbCritical << "Txt記号名";
    // 2008 is refused as a year, while the 2009 of the row below gets past the year check and
    // fails only on its day.
    QTest::newRow("2008") << "四行" << QStringList{"令和", "R", "2008", "05", "01"} << "年数が間違っています"
                          << vbOKOnly + vbCritical << "Txt最終年";
    QTest::newRow("month 13") << "四行" << QStringList{"令和", "R", "2019", "13", "01"} << "月が間違っています"
                              << vbOKOnly + vbCritical << "Txt最終月";
    // Month 02 and day 30 are each in range on their own. Only the whole date fails, and the focus
    // goes to the day box.
    QTest::newRow("2009/02/30") << "四行" << QStringList{"令和", "R", "2009", "02", "30"}
                                << "年月日の 設定が 間違っています" << vbOKOnly + vbCritical << "Txt最終日";
    // The letter and the date are free, so only the name clashes with row 5. The style is cast to
    // int because QTest compares the type of a cell with that of its column.
    QTest::newRow("registered name") << "標準" << QStringList{"令和", "X", "2031", "01", "01"}
                                     << "年号名 [ 令和 ]は 登録済み" << int(vbOKOnly) << "Txt年号名";
    // Seven eras are the limit, so an eighth is refused whatever is typed. No box can put that
    // right, so the focus stays on the button that had it.
    QTest::newRow("era 8") << "七行" << QStringList{"白和", "W", "2060", "01", "01"}
                           << "年号は 新たに 登録は出来ません\r\r登録出来る 年号の 制限数を 越えました" << int(vbOKOnly)
                           << "Comキャンセル";
  }
  void refusalsPutTheFocusBack() {
    QFETCH(QString, table);
    QFETCH(QStringList, input);
    QFETCH(QString, message);
    QFETCH(int, style);
    QFETCH(QString, focus);
    年号表設定(table);
    const QStringList before = 表();
    testsupport::MsgResponder r;
    EraScreen s;
    活性化(s);
    s.Comキャンセル->setFocus();  // where the focus stays when no box is named
    入力(s, input);
    s.Com登録->click();
    QCOMPARE(r.本文一覧(), QStringList{message});
    QCOMPARE(r.記録().first().形式, style);
    QCOMPARE(s.focusWidget()->objectName(), focus);
    QCOMPARE(表(), before);
    // A refusal leaves the mode, the table and the beep count as they were. The beep belongs to a
    // completed registration.
    QVERIFY(s.Option新規->isChecked());
    QCOMPARE(beeps_, 0);
  }

  // The input passes the checks, as the single question shows. Answering No must then leave the
  // rows, the mode and the next number 6 unchanged.
  void answeringNoWritesNothing() {
    年号表設定("標準");
    const QStringList before = 表();
    testsupport::MsgResponder r;
    r.答え({vbNo});
    EraScreen s;
    入力(s, {"翠和", "X", "2031", "01", "01"});
    s.Com登録->click();
    QCOMPARE(r.件数(), 1);
    QCOMPARE(表(), before);
    QVERIFY(s.Option新規->isChecked());
    QCOMPARE(s.Lbl_NO->text(), QString("6"));
  }

  void correctionModeOnEra4() {
    年号表設定("四行");
    const QStringList before = 表();
    testsupport::MsgResponder r;
    EraScreen s;
    s.Option訂正->click();
    // The start date comes from the row before: 昭和 ends on 1989/01/07, so 平成 shows 1989, 01, 08.
    QCOMPARE(箱(s), (QStringList{"4", "平成", "H", "1989", "01", "08"}));
    QVERIFY(!s.Com削除->isHidden());
    s.Com登録->click();
    s.Com削除->click();
    // Neither click gets as far as a question, so no answers are queued. Registering and deleting
    // have separate checks and separate messages for 平成.
    QCOMPARE(r.本文一覧(), (QStringList{"平成以前の 年号は 変更登録 出来ません", "平成の　年号 は削除できません"}));
    QCOMPARE(r.記録().last().形式, vbOKOnly + vbCritical);
    QCOMPARE(表(), before);
    s.Option新規->click();
    // Going back to new mode empties the boxes and counts on from the last row, here four rows and
    // so "5".
    QCOMPARE(箱(s), (QStringList{"5", "", "", "", "", ""}));
    QVERIFY(s.Com削除->isHidden());
  }

  void correctTheCurrentEra() {
    年号表設定("標準");
    testsupport::MsgResponder r;
    r.答え({vbYes});
    EraScreen s;
    s.Option訂正->click();
    s.Txt最終月->setText("06");
    s.Com登録->click();
    // Correcting an era's start rewrites the end of the one before. The boxes held 2019, 05, 01;
    // with month 06 the start is 2019/06/01 and row 4 ends on 2019/05/31, while row 5 keeps its
    // open end.
    QCOMPARE(表().mid(3), (QStringList{"4 H 平 平成 2019/05/31", "5 R 令 令和 9000/12/31"}));
    QVERIFY(s.Option訂正->isChecked());
    QCOMPARE(一覧表示(s.MSHFlexGrid1)[3], QString("4 H 平成 2019/05/31"));
    QCOMPARE(beeps_, 1);
  }

  // Deleting the last era hands its open end to the one before. With era 6 gone, 令和 ends on
  // 9000/12/31 and the next new number is 6. Answered No, the label also reads 6, but as the era
  // still on display, so the test also looks at the mode and the row count.
  void deleteTheCurrentEra_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("calendar");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("lastRow");  // afterwards
    QTest::addColumn<QString>("number");   // Lbl_NO afterwards
    const QString 問 = "表示中の年号のデータを削除します";
    QTest::newRow("era 6") << "六行" << "現行" << int(vbYes) << QStringList{問} << "5 R 令 令和 9000/12/31" << "6";
    QTest::newRow("era 6, answered No") << "六行" << "現行" << int(vbNo) << QStringList{問}
                                        << "6 X 翠 翠和 9000/12/31" << "6";
    QTest::newRow("令和 on a platform that ends with 平成")
        << "標準" << "平成まで" << int(vbYes) << QStringList{問} << "4 H 平 平成 9000/12/31" << "5";
    // An era that the platform calendar knows is refused before any question, so the queued Yes is
    // not used and the one message is the refusal.
    QTest::newRow("令和 on a platform that knows it") << "標準" << "現行" << int(vbYes)
                                                     << QStringList{"令和の　年号 は削除できません"}
                                                     << "5 R 令 令和 9000/12/31" << "5";
  }
  void deleteTheCurrentEra() {
    QFETCH(QString, table);
    QFETCH(QString, calendar);
    QFETCH(int, answer);
    QFETCH(QStringList, asked);
    QFETCH(QString, lastRow);
    QFETCH(QString, number);
    年号表設定(table);
    std::optional<era_calendar::差替え> 暦;
    if (calendar == "平成まで") 暦.emplace(era_calendar::現行の暦().先頭(4));
    testsupport::MsgResponder r;
    r.答え({answer});
    EraScreen s;
    s.Option訂正->click();
    s.Com削除->click();
    QCOMPARE(r.本文一覧(), asked);
    QCOMPARE(表().last(), lastRow);
    QCOMPARE(s.Lbl_NO->text(), number);
    // Whether a deletion took place is read from the table: 六行 starts with six rows and 標準 with
    // five. A new table name in the data needs its starting size here.
    const bool deleted = 表().size() < (table == "六行" ? 6 : 5);
    // A deletion returns the screen to new mode and hides the delete button. A refusal or a No
    // leaves it in correction mode.
    QCOMPARE(s.Option新規->isChecked(), deleted);
    QCOMPARE(s.Com削除->isHidden(), deleted);
    QCOMPARE(s.MSHFlexGrid1->rowCount(), int(表().size()));
    if (deleted) QCOMPARE(s.Txt年号名->text(), QString());
  }

  void monthAndDayBoxesOnLeaving() {
    年号表設定("標準");
    EraScreen s;
    活性化(s);
    s.Txt最終月->setFocus();
    QTest::keyClicks(s.Txt最終月, "7");
    s.Txt最終日->setFocus();
    QCOMPARE(s.Txt最終月->text(), QString("07"));
    QCOMPARE(s.Lbl_MSG->text(), QString("開始の日を 2桁で入力してください"));
    QTest::keyClicks(s.Txt最終日, "3a");
    s.Txt最終年->setFocus();
    // Text that is not a number is cleared as a whole when the box loses the focus. "3a" does not
    // turn into "03".
    QCOMPARE(s.Txt最終日->text(), QString());
    QCOMPARE(s.Lbl_MSG->text(), QString("開始の年を 西暦の4桁で入力してください"));
    s.Com登録->setFocus();
    QVERIFY(s.Lbl_MSG->text().isEmpty());
  }

  void escapeCloses() {
    年号表設定("標準");
    EraScreen s;
    // exec() blocks until the dialog closes, so the action is arranged beforehand. The key goes to
    // the focused child if there is one, which shows that no input box swallows Escape.
    開いたら残りは棄却([](QDialog* d) { QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, Qt::Key_Escape); });
    QCOMPARE(s.exec(), int(QDialog::Rejected));
    開いたら残りは棄却([](QDialog* d) { d->findChild<QPushButton*>("Comキャンセル")->click(); });
    QCOMPARE(s.exec(), int(QDialog::Rejected));
  }

  // Opened from the menu, the era arrays are loaded again once it closes.
  void showReloadsTheEraArrays() {
    年号表設定("標準");
    // Loaded before the dialog opens, so that a change in the arrays afterwards can only come from
    // the reload in 表示().
    年号表読込み();
    QVERIFY(年号名配列[6][3].isEmpty());
    testsupport::MsgResponder r;
    r.答え({vbYes});
    開いたら残りは棄却([](QDialog* d) {
      auto* s = qobject_cast<EraScreen*>(d);
      入力(*s, {"翠和", "X", "2031", "01", "01"});
      s->Com登録->click();
      QVERIFY(年号名配列[6][3].isEmpty());  // the screen itself leaves them alone
      s->Comキャンセル->click();
    });
    EraScreen::表示();
    QCOMPARE(年号名配列[6][3], QString("翠和"));
    // The new era starts on 2031/01/01, so the reload must also bring the changed end of era 5,
    // 2030/12/31.
    QCOMPARE(年号終了日配列[5], QDate(2030, 12, 31));
  }

  void centredOnTheMainWindow() {
    年号表設定("標準");
    // a desktop that holds the main window, so the centred place fits on it
    screen::設定(QSize(qRound(screen::pixelsToTwipsX(1280)), qRound(screen::pixelsToTwipsY(1024))));
    // A failed QCOMPARE returns from the test at once. The guard puts the screen setting back on
    // that path too.
    const auto 戻す = qScopeGuard([] { screen::設定(std::nullopt); });
    QMainWindow main;
    const testsupport::暫定 主画面(screen_place::主画面判定設定, testsupport::この窓(&main));
    main.setGeometry(50, 40, 1100, 900);
    main.show();
    EraScreen s;
    s.show();
    const QRect m = main.frameGeometry(), f = s.frameGeometry();
    QCOMPARE(f.left(), m.left() + (m.width() - f.width()) / 2);
    // The dialog sits 200 twips above the exact middle. A frame 300 pixels high over one of 900
    // starts 300 pixels below its top, less those twips.
    QCOMPARE(f.top(), m.top() + (m.height() - f.height()) / 2 - screen::twipsToPixelsY(200));
  }
};

TRELMONT_TEST_MAIN(TestEraScreen)
#include "tst_era_screen.moc"
