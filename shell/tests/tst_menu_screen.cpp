/*
 * Drives the menu screen with simulated key clicks and mouse presses and checks what comes of
 * them: the page shown, titles, beeps, message texts, and the globals for working date and month.
 * Each test creates a TempBooks first, then sets the globals or settings it needs, and only then
 * builds the MenuScreen. Tests that reach menus or other screens also build a MainWindow before
 * it. Message boxes, date entry, the drawer program and some menu actions are answered by objects
 * or lambdas inside the test, so no user is needed. The globals outlive a test, so init() puts the
 * common ones back before the next one.
 */
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QMenu>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include "books/tests/books_fixture.h"
#include "common/eras.h"
#include "common/globals.h"
#include "counter/cash_drawer.h"
#include "common/settings.h"
#include "common/ui/screen_registry.h"
#include "platform/db.h"
#include "shell/ui/main_window.h"
#include "shell/ui/menu_screen.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using testsupport::EndCatcher;
using testsupport::MsgResponder;
using testsupport::TempBooks;

namespace {

// Twelve calendar-month areas, 2025/05 to 2026/04.
void 月度十二() {
  // Both tests that use this call it after TempBooks is created and before the MenuScreen is
  // built. Their date limits depend on these twelve areas: 2025/05 is the first, 2025/06 the
  // second and 2026/04 the newest.
  testsupport::月度設定("202505", "202604", "1231");
  現在処理年月 = "202604";
  処理日付 = "2026/04/15";
}

using Beeps = testsupport::BeepCounter;

QString 表示中ページ(const MenuScreen& m) { return m.現在ページ()->objectName(); }

}  // namespace

// Qt Test runs each private slot as a test and pairs it with the slot of the same name ending in
// _data, so the two names must be changed together.
class TestMenuScreen : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test calls this before each test and again before each data row, so a date or mode changed
  // by one row does not reach the next. A test needing another mode sets it after this has run.
  void init() {
    運用形態 = "サーバー";
    最新処理年月 = 現在処理年月 = "202604";
    処理日付 = "2026/04/15";
    // The record of placeholder calls is shared by the whole program. Without clearing it, tests
    // that expect it to be empty would see calls from earlier tests.
    PlaceholderScreen::全記録().clear();
  }

  // Each row's keys are pressed in order on a new screen. The two settings pages share one title,
  // so only the page column tells them apart: 5, PageDown, PageUp must end on the first of them.
  void keysSwitchPages_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("beeps");
    using L = QList<int>;
    QTest::newRow("start") << L{} << "Frm_スタート" << "スタート" << 0;
    QTest::newRow("1 daily") << L{Qt::Key_1} << "Frm_毎日データ入力" << "メニュー (毎日のデータ入力)" << 0;
    QTest::newRow("2 books") << L{Qt::Key_2} << "Frm_各種帳簿" << "メニュー (帳簿を 見る・印刷する)" << 0;
    QTest::newRow("3 customers") << L{Qt::Key_3} << "Frm_顧客管理" << "メニュー (顧客の管理)" << 0;
    QTest::newRow("4 suppliers") << L{Qt::Key_4} << "Frm_仕入先管理" << "メニュー (仕入先の管理)" << 0;
    QTest::newRow("5 settings") << L{Qt::Key_5} << "Frm_各種設定" << "メニュー (各種の登録や変更)" << 0;
    QTest::newRow("PageDown second settings")
        << L{Qt::Key_5, Qt::Key_PageDown} << "Frm_各種設定の2" << "メニュー (各種の登録や変更)" << 0;
    QTest::newRow("PageUp back") << L{Qt::Key_5, Qt::Key_PageDown, Qt::Key_PageUp} << "Frm_各種設定"
                                 << "メニュー (各種の登録や変更)" << 0;
    QTest::newRow("Esc to start") << L{Qt::Key_3, Qt::Key_Escape} << "Frm_スタート" << "スタート" << 0;
    // A refused key must leave both page and title alone and beep exactly once.
    QTest::newRow("key without a row beeps") << L{Qt::Key_Q} << "Frm_スタート" << "スタート" << 1;
    QTest::newRow("other key beeps") << L{Qt::Key_F3} << "Frm_スタート" << "スタート" << 1;
  }
  void keysSwitchPages() {
    QFETCH(QList<int>, keys);
    QFETCH(QString, page);
    TempBooks books;
    年号表読込み();
    Beeps b;
    MenuScreen m;
    for (int k : keys) QTest::keyClick(&m, Qt::Key(k));
    QCOMPARE(表示中ページ(m), page);
    QTEST(m.windowTitle(), "title");
    QTEST(b.count, "beeps");
    // Exactly one of the seven pages may be showing. The screen itself is never shown in this
    // test, so isVisible() would be false for each page; isHidden() reads the page's own flag
    // instead.
    int shown = 0;
    for (const char* n : {"Frm_スタート", "Frm_毎日データ入力", "Frm_各種帳簿", "Frm_顧客管理", "Frm_仕入先管理",
                          "Frm_各種設定", "Frm_各種設定の2"})
      shown += m.ページ(QString::fromUtf8(n))->isHidden() ? 0 : 1;
    QCOMPARE(shown, 1);
  }

  // The frames grouping a page's buttons, each found by its caption, hold
  // their buttons whole below the caption, and stand whole on the page.
  void framesGroupTheButtons_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("buttons");
    const QString 毎日 = "Frm_毎日データ入力", 顧客 = "Frm_顧客管理", 仕入先 = "Frm_仕入先管理";
    QTest::newRow("daily vouchers") << 毎日 << "データ入力"
                                    << QStringList{"Com仕入処理", "Com売上処理", "Com売掛入金処理", "Com買掛金支払",
                                                   "Com買掛金へ振替", "Com他現金入金", "Com他現金出金",
                                                   "Com他当座入金", "Com他当座出金", "Comその他振替"};
    // The empty caption picks the frame without a title. A second untitled frame on this page
    // would make the count two and fail the row.
    QTest::newRow("daily easy journal") << 毎日 << "" << QStringList{"Com簡単仕訳入力", "Com仕訳帳"};
    QTest::newRow("customer inquiry") << 顧客 << " 問合せ・登録・修正" << QStringList{"Com顧客問合せ", "Com顧客並替へ"};
    QTest::newRow("customer lists") << 顧客 << "抽出"
                                    << QStringList{"Comお買上集計表", "Com購入記録調べ", "Comクレジット",
                                                   "Com顧客保有調べ"};
    QTest::newRow("customer output") << 顧客 << "顧客ﾃﾞｰﾀ 出力" << QStringList{"Com抽出済データ表示", "Com宛名印刷"};
    QTest::newRow("customer mail") << 顧客 << "DM編集" << QStringList{"Com文面選択"};
    // Captions are compared exactly, so the blanks at either end belong to the expected text;
    // trimming them would find no frame.
    QTest::newRow("supplier inquiry") << 仕入先 << " 問合せ・登録・修正 "
                                      << QStringList{"Com仕入先新規登録", "Com仕入先問合", "Com仕入先並替え"};
    QTest::newRow("supplier output") << 仕入先 << "  仕入先ﾃﾞｰﾀｰ出力    " << QStringList{"Com仕入先名簿", "Com仕入累計"};
  }
  void framesGroupTheButtons() {
    QFETCH(QString, page);
    QFETCH(QString, caption);
    QFETCH(QStringList, buttons);
    TempBooks books;
    MenuScreen m;
    QWidget* p = m.ページ(page);
    QList<QGroupBox*> frames;
    for (QGroupBox* g : p->findChildren<QGroupBox*>())
      if (g->title() == caption) frames << g;
    // A failed QCOMPARE leaves the function, so frames[0] below is read only when there is exactly
    // one match.
    QCOMPARE(frames.size(), 1);
    QGroupBox* f = frames[0];
    // geometry() is in the coordinates of the frame's parent, so this comparison holds only while
    // the frame is a direct child of the page. The same goes for the buttons inside the frame.
    QVERIFY(p->rect().contains(f->geometry()));
    QStringList held;
    for (QPushButton* b : f->findChildren<QPushButton*>()) {
      held << b->objectName();
      QVERIFY2(f->contentsRect().contains(b->geometry()), qPrintable(b->objectName()));
    }
    // findChildren() returns the buttons in child order, so a row must list them in that order,
    // not merely name the same set.
    QCOMPARE(held, buttons);
  }

  void numericPadDigitCountsAsTheDigit() {
    TempBooks books;
    MenuScreen m;
    // Keypad digits arrive with KeypadModifier set, so a handler that insisted on no modifiers
    // would miss them.
    QTest::keyClick(&m, Qt::Key_2, Qt::KeypadModifier);
    QCOMPARE(表示中ページ(m), "Frm_各種帳簿");
  }

  void clientStartsOnTheCustomerPage() {
    TempBooks books;
    // Must be set before the screen is built, because the first check looks at the page it starts
    // on.
    運用形態 = "クライアント";
    MenuScreen m;
    QCOMPARE(表示中ページ(m), "Frm_顧客管理");
    QCOMPARE(m.スタートへ(2)->text(), "終了");
    QVERIFY(!m.findChild<QWidget*>("Com予定編集")->isHidden());
    QVERIFY(!m.findChild<QWidget*>("Frame担当者名")->isHidden());
    QVERIFY(m.findChild<QWidget*>("Frameバック")->isHidden());

    MsgResponder r;
    EndCatcher end;
    // The answers are used in order. The first Esc gets No and the screen stays on its page; the
    // second gets Yes, and the end of the program reaches the test as a program_end::終了 exception.
    r.答え({msgbox::vbNo, msgbox::vbYes});
    QTest::keyClick(&m, Qt::Key_Escape);
    QCOMPARE(r.本文一覧(), QStringList{"終了します"});
    QCOMPARE(表示中ページ(m), "Frm_顧客管理");
    QVERIFY_THROWS_EXCEPTION(program_end::終了, QTest::keyClick(&m, Qt::Key_Escape));
  }

  void standAloneHidesTheClientControls() {
    TempBooks books;
    // The mode here is サーバー, from init(). The checks mirror those of the client test.
    MenuScreen m;
    QCOMPARE(m.スタートへ(2)->text(), "スタート画面へ");
    QVERIFY(m.findChild<QWidget*>("Com予定編集")->isHidden());
    QVERIFY(m.findChild<QWidget*>("Frame担当者名")->isHidden());
    QCOMPARE(m.findChild<QLabel*>("Lbl総合管理システム")->text(), "帳簿システム ");
  }

  void workingDateBounds_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("working");
    // The newest area is 2026/04, so the working date may run to the end of the following month:
    // 2026/05/31 is taken and 2026/06/01 refused. The message gives dates in era form, where 2026
    // is R08.
    QTest::newRow("last day of the month after the newest") << "2026/05/31" << "" << "2026/05/31";
    QTest::newRow("day after it") << "2026/06/01"
                                  << "入力した日付 [ R08 06 01 ] は まだ 使えない日付です\r\rR08年 05月 31日 以前の 日付でなければ いけません"
                                  << "2026/04/15";
    // The closing date itself is already too early. The first area closes on 2025/05/31, so
    // 2025/06/01 in the next row is the earliest date accepted.
    QTest::newRow("closing date of the first month area")
        << "2025/05/31" << "入力した日付 [ R07 05 31 ] は 使えません\r\rR07年 06月 01日 以降の 日付でなければ いけません"
        << "2026/04/15";
    QTest::newRow("day after the first closing date") << "2025/06/01" << "" << "2025/06/01";
    // Cancelling comes back as this word in place of a date. It must bring neither message nor
    // beep and leave the working date alone.
    QTest::newRow("cancel") << "キャンセル" << "" << "2026/04/15";
  }
  void workingDateBounds() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    TempBooks books;
    年号表読込み();
    月度十二();
    MsgResponder r;
    Beeps b;
    int button = 0;
    // The hook belongs to the class, not to one screen, and this lambda refers to locals of the
    // test, so it is set back to null at the end.
    MenuScreen::日付入力 = [&](const QString&, const QString&, double, double, int ボタン) {
      button = ボタン;
      return typed;
    };
    MenuScreen m;
    QTest::keyClick(&m, Qt::Key_1);
    const QString shown = m.findChild<QLabel*>("Lbl日_毎日データ入力")->text();
    QTest::keyClick(&m, Qt::Key_H);
    // The variable starts at 0, so 1 also proves that the H key reached the date entry.
    QCOMPARE(button, 1);
    QCOMPARE(r.本文一覧(), message.isEmpty() ? QStringList{} : QStringList{message});
    QCOMPARE(b.count, message.isEmpty() ? 0 : 1);
    QTEST(処理日付, "working");
    // A refused date must not get as far as the label either; its text was taken before H was
    // pressed.
    if (!message.isEmpty()) QCOMPARE(m.findChild<QLabel*>("Lbl日_毎日データ入力")->text(), shown);
    MenuScreen::日付入力 = nullptr;
  }

  void monthPanelStepsBetweenTheSecondAndNewestArea_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("working");
    QTest::addColumn<int>("beeps");
    // The column is declared as int and Qt Test checks the type of each value, hence the casts
    // from the key enum.
    QTest::newRow("one back") << int(Qt::Key_PageUp) << 1 << "03" << "2026/03/01" << 0;
    // Ten months back from 2026/04 is 2025/06, the second area. An eleventh press beeps and
    // changes nothing.
    QTest::newRow("back to the second area") << int(Qt::Key_PageUp) << 10 << "06" << "2025/06/01" << 0;
    QTest::newRow("no further") << int(Qt::Key_PageUp) << 11 << "06" << "2025/06/01" << 1;
    // The month stays at 04 with a beep, yet the working date still moves from the 15th to the
    // 1st.
    QTest::newRow("not past the newest") << int(Qt::Key_PageDown) << 1 << "04" << "2026/04/01" << 1;
  }
  void monthPanelStepsBetweenTheSecondAndNewestArea() {
    QFETCH(int, key);
    QFETCH(int, presses);
    TempBooks books;
    年号表読込み();
    月度十二();
    Beeps b;
    MenuScreen m;
    QTest::keyClick(&m, Qt::Key_1);
    for (int i = 0; i < presses; ++i) QTest::keyClick(&m, Qt::Key(key));
    // The panel is hidden by the time the key clicks are over, but its label keeps the last month
    // and can still be read.
    QVERIFY(m.findChild<QWidget*>("Frame月度枠")->isHidden());
    QTEST(m.findChild<QLabel*>("Lbl月度")->text(), "month");
    QTEST(処理日付, "working");
    QTEST(b.count, "beeps");
    // Stepping moves only the working date; the current processing month stays where it was.
    QCOMPARE(現在処理年月, "202604");
  }

  void shiftSwitchesTheReceivableButton() {
    TempBooks books;
    MainWindow w;
    QStringList ran;
    for (const char* n : {"mnu売掛入金処理", "mnu売掛金へ振替"}) {
      auto* a = w.addAction(QString::fromUtf8(n));
      a->setObjectName(QString::fromUtf8(n));
      // Records which action the button triggers. The pointer is captured by value because it ends
      // with each pass of the loop.
      connect(a, &QAction::triggered, [&ran, a] { ran << a->objectName(); });
    }
    MenuScreen m;
    QTest::keyClick(&m, Qt::Key_1);
    auto* b = m.findChild<QPushButton*>("Com売掛入金処理");
    QTest::keyClick(&m, Qt::Key_Shift);
    QCOMPARE(b->text(), "売掛金へ振替");
    QTest::keyClick(&m, Qt::Key_Shift);
    QCOMPARE(b->text(), "売掛入金");
    // With ShiftModifier, keyClick first sends a press of Shift itself, which switches the button
    // to 売掛金へ振替 before the 3 arrives. Nothing switches it back, so the plain 3 that follows runs
    // the same action.
    QTest::keyClick(&m, Qt::Key_3, Qt::ShiftModifier);
    QTest::keyClick(&m, Qt::Key_3);
    QCOMPARE(ran, (QStringList{"mnu売掛金へ振替", "mnu売掛金へ振替"}));
  }

  void rightPressPopsUpTheAreaMenu_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("menu");
    QTest::newRow("daily") << "Com毎日のデーター入力" << "mnu毎日のデーター入力";
    QTest::newRow("books") << "Com各種帳簿作成" << "mnu各種の帳簿作成";
    QTest::newRow("customers") << "Com顧客管理" << "mnu顧客管理";
    QTest::newRow("suppliers") << "Com仕入先管理" << "mnu仕入先管理";
    QTest::newRow("settings") << "Com補助処理" << "mnu各種の登録変更削除";
  }
  void rightPressPopsUpTheAreaMenu() {
    QFETCH(QString, button);
    QFETCH(QString, menu);
    TempBooks books;
    MainWindow w;
    MenuScreen m;
    m.show();
    QWidget* b = m.findChild<QWidget*>(button);
    QVERIFY(b);
    QTest::mousePress(b, Qt::RightButton);
    // The press has to return while the menu is still open, so the menu cannot be run by a call
    // that blocks until it closes.
    auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(shown);
    QCOMPARE(shown->menuAction()->objectName(), menu);
    shown->close();
    // The right press may only offer the menu; no screen may have been called.
    QVERIFY(PlaceholderScreen::全記録().isEmpty());
  }

  void hiddenShiftPresses_data() {
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("months");         // 編集可能月数 afterwards
    QTest::addColumn<QString>("version");    // バージョンNO afterwards
    QTest::addColumn<QStringList>("calls");  // placeholder calls
    QTest::addColumn<bool>("ends");
    const int L = Qt::LeftButton, R = Qt::RightButton;
    const QString v = "13.5.0";
    const QString q1 = "１２ヶ月以上 前の月度の データの編集を 可能にします";
    QTest::newRow("old months, OK") << "Com毎日のデーター入力" << L << int(msgbox::vbOK)
                                    << QStringList{q1, "１２ヶ月以上 前の月度の データの変更が 可能になりました"}
                                    << 100000 << v << QStringList{} << false;
    // Cancel is not the same as leaving things alone: it sets the limit to 12, whatever it was
    // before.
    QTest::newRow("old months, Cancel") << "Com毎日のデーター入力" << L << int(msgbox::vbCancel) << QStringList{q1}
                                        << 12 << v << QStringList{} << false;
    // The logo lifts the limit without asking, so its answer of 0 is never used.
    QTest::newRow("logo") << "Image1" << L << 0 << QStringList{} << 100000 << v << QStringList{} << false;
    const QString q2 = "R 08年 04月度 以降の 先期繰越金の 整理をします\r\rよろしいですか";
    QTest::newRow("carry forward, Yes") << "Com決算書" << L << int(msgbox::vbYes) << QStringList{q2, "終了"} << 7
                                        << v << QStringList{} << false;
    QTest::newRow("carry forward, No") << "Com決算書" << L << int(msgbox::vbNo) << QStringList{q2} << 7 << v
                                       << QStringList{} << false;
    // Yes writes the old version number and ends the program; No leaves the stored version and
    // keeps running.
    QTest::newRow("version reset, Yes") << "Com終了" << R << int(msgbox::vbYes)
                                        << QStringList{"バージョンを初期化します",
                                                       "次回 起動時に データのバージョンアップが 行なわれます"}
                                        << 7 << "12.0.0" << QStringList{} << true;
    QTest::newRow("version reset, No") << "Com終了" << R << int(msgbox::vbNo)
                                       << QStringList{"バージョンを初期化します"} << 7 << v << QStringList{} << false;
  }
  void hiddenShiftPresses() {
    QFETCH(QString, widget);
    QFETCH(int, button);
    QFETCH(int, answer);
    QFETCH(int, months);
    QFETCH(QString, version);
    QFETCH(bool, ends);
    TempBooks books;
    設定値書込み("バージョンNO", "13.5.0");
    MainWindow w;
    MenuScreen m;
    m.show();
    MsgResponder answers;
    answers.答え({answer});
    EndCatcher end;
    // 7 differs from both values the presses can set, 12 and 100000, so finding 7 afterwards
    // proves the limit was not touched.
    編集可能月数 = 7;
    QWidget* target = m.findChild<QWidget*>(widget);
    QVERIFY(target);
    if (widget == "Com決算書") QTest::keyClick(&m, Qt::Key_2);  // the books page
    // A modal screen holds up mousePress() in its own event loop. The zero timer keeps firing
    // inside that loop and closes the screen, without which the test would hang.
    QTimer closer;  // the carry-forward screen opens modal
    connect(&closer, &QTimer::timeout, [] {
      if (QWidget* d = QApplication::activeModalWidget()) d->close();
    });
    closer.start(0);
    bool ended = false;
    try {
      QTest::mousePress(target, Qt::MouseButton(button), Qt::ShiftModifier);
    } catch (const program_end::終了&) {
      ended = true;
    }
    QCOMPARE(ended, ends);
    QTEST(answers.本文一覧(), "messages");
    QCOMPARE(編集可能月数, months);
    QCOMPARE(FUN設定値読込み("バージョンNO"), version);
    QTEST(PlaceholderScreen::全記録(), "calls");
    if (widget == "Image1") QVERIFY(m.findChild<QWidget*>("Frameバック")->isVisible());
  }

  // Shift+決算書 answered Yes rewrites the year-end transfers from the first month.
  void carryForwardRewritesTheTransfers() {
    TempBooks books;
    帳簿試験::月度作成("202601", "202701");
    // One entry of 900 in 202602 is the only source. After the carry-forward it must appear as two
    // lines of 900, on accounts 3297 and 3299, both in 202701.
    帳簿試験::仕訳("10000000", "202602", "1111", "4111", 900);
    MainWindow w;
    MenuScreen m;
    m.show();
    MsgResponder answers;
    answers.答え({msgbox::vbYes});
    QTest::keyClick(&m, Qt::Key_2);  // the books page
    QTimer closer;
    connect(&closer, &QTimer::timeout, [] {
      if (QWidget* d = QApplication::activeModalWidget()) d->close();
    });
    closer.start(0);
    QTest::mousePress(m.findChild<QWidget*>("Com決算書"), Qt::LeftButton, Qt::ShiftModifier);
    // value(1) gives an empty string when fewer than two messages came, so the check fails cleanly
    // instead of reading past the list.
    QCOMPARE(answers.本文一覧().value(1), QString("終了"));
    QCOMPARE(帳簿試験::行一覧("SELECT l.科目ID, l.金額, l.処理年月 FROM 主仕訳 h JOIN 仕訳帳 l ON l.仕訳番号 = h.仕訳番号 "
                              "WHERE h.伝票番号 = '********' ORDER BY l.貸借区分"),
             QStringList({"3297|900|202701", "3299|900|202701"}));
  }

  void quickSaleSetsUpTheWalkInCustomer() {
    TempBooks books;
    MainWindow w;
    auto* sale = w.addAction(QStringLiteral("売上"));
    sale->setObjectName(QStringLiteral("mnu売上処理"));
    // This action opens the sale screen through the registry, or raises the one already open, so
    // the second F11 finds the first screen instead of making another.
    connect(sale, &QAction::triggered, [] {
      if (QWidget* open = screen_registry::表示中("会計_仕入売上処理")) return open->raise();
      auto* p = qobject_cast<PlaceholderScreen*>(screen_registry::作成("会計_仕入売上処理"));
      p->呼出し("新規入力", {"売上"});
      p->show();
    });
    MenuScreen m;
    QTest::keyClick(&m, Qt::Key_F11);
    auto* p = qobject_cast<PlaceholderScreen*>(screen_registry::表示中("会計_仕入売上処理"));
    QVERIFY(p);
    const QStringList calls = p->呼出し記録();
    // The memo and the first goods box are the slip's own boxes: the
    // scenarios of the counter see them filled.
    QCOMPARE(calls, QStringList({"会計_仕入売上処理.新規入力(売上)", "会計_仕入売上処理.売り先をフリー客にセット(100000)"}));

    // A sale already open: the busy road, nothing on it changes.
    QTest::keyClick(&m, Qt::Key_F11);
    // The earlier list is a copy, so any call made by the second F11 would show up as a
    // difference.
    QCOMPARE(p->呼出し記録(), calls);
    p->close();
  }

  void drawerKeyCallsTheDrawer() {
    TempBooks books;
    Beeps b;
    端末設定値書込み("ドロワー種", "USB");
    const QString ulmaro = books.root() + "/ulmaro";
    QFile f(ulmaro);
    // The file stays empty, since the launch goes to the lambda below, which notes the program's
    // file name and arguments and reports success.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QStringList 起動;
    auto 前 = ドロワーOPEN::起動設定(
        [&](const QString& p, const QStringList& a) {
          起動 << QFileInfo(p).fileName() + " " + a.join(' ');
          return true;
        },
        ulmaro);
    MenuScreen m;
    QTest::keyClick(&m, Qt::Key_F10);
    // The former launcher is put back before the checks, so a failing check cannot leave behind a
    // lambda that refers to this test's list.
    ドロワーOPEN::起動設定(前);
    QCOMPARE(起動, QStringList{"ulmaro OPEN"});
    QCOMPARE(b.count, 0);
  }
};

// The test class sits in a .cpp file, so its moc file has to be included here; without it the
// Q_OBJECT members would be undefined at link time.
TRELMONT_TEST_MAIN(TestMenuScreen)
#include "tst_menu_screen.moc"
