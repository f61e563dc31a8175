/*
 * Drives the opening-balance grid, the party-balance screen and the month-end stock dialog on
 * temporary books, through focus changes, keys and clicks. Amounts are written when focus leaves a
 * box or Return is pressed, so the tests move focus and run the event loop before they look at the
 * database. Message boxes are answered and recorded by MsgResponder, which has to exist before the
 * step that raises one. The screens keep static state, the finish flag and the picker hook, which
 * must be reset so that one test can't steer the next.
 */
#include <QtTest>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "books/opening_balance.h"
#include "books/tests/books_fixture.h"
#include "books/ui/month_end_inventory_dialog.h"
#include "books/ui/opening_balance_screen.h"
#include "books/ui/opening_party_balance_screen.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "tests/support/fixture.h"
#include "tests/support/input_method_probe.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"
#include "tests/support/wheel.h"

using namespace 帳簿試験;
using testsupport::MsgResponder;

namespace {

// The first month area closes a fiscal year (決算月 3) or lies inside one (12).
void 開く(int 決算月) {
  月度作成("202603", "202605", 決算月);
  db::exec(共通接続, "DELETE FROM 主仕訳");
}

QStringList 開始行() {
  // The cast drops any decimal part, so amounts compare as whole numbers.
  return 行一覧(
      "SELECT 科目ID, 相手科目ID, 貸借区分, CAST(金額 AS INTEGER) FROM 仕訳帳 WHERE 仕訳番号 = '09999999' "
      "ORDER BY 科目ID, 相手科目ID");
}

// Types into the box and leaves it with Tab.
void 入力(OpeningBalanceScreen& s, QLineEdit* e, const QString& 文) {
  // Entering and leaving both matter: the box reacts to focus, and the text alone writes nothing.
  // Com商品登録 merely serves as a place to move the focus to and is not clicked.
  e->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  e->setText(文);
  s.Com商品登録->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
}

}  // namespace

class TestOpeningBalanceScreen : public QObject {
  Q_OBJECT
 private slots:
  // Qt calls this after each test and data row. Pressing End sets the static flag, and a later
  // screen would otherwise start out as if the user had finished.
  void cleanup() { OpeningBalanceScreen::終了フラグ = false; }

  void typedAmounts_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("1,234") << "1,234" << QStringList{"1113|9999|1|1234", "9999|1113|-1|1234"} << "1,234" << QStringList{};
    QTest::newRow("500 over 1,234") << "500" << QStringList{"1113|9999|1|500", "9999|1113|-1|500"} << "500" << QStringList{};
    QTest::newRow("emptied") << "" << QStringList{} << "" << QStringList{};
    // 1,234 is already stored when the row's text is typed. A refusal keeps those lines in the
    // database while the box goes on showing the refused text for correction.
    QTest::newRow("letters refused") << "abc" << QStringList{"1113|9999|1|1234", "9999|1113|-1|1234"} << "abc"
                                     << QStringList{数字入力要求};
    QTest::newRow("beyond 32 bits") << "3,000,000,000" << QStringList{"1113|9999|1|1234", "9999|1113|-1|1234"}
                                    << "3,000,000,000" << QStringList{金額範囲外};
  }
  void typedAmounts() {
    QFETCH(QString, typed);
    QFETCH(QStringList, lines);
    QFETCH(QString, shown);
    QFETCH(QStringList, messages);
    testsupport::TempBooks books;
    開く(12);
    MsgResponder r;
    OpeningBalanceScreen s;
    s.月設定("202603");
    s.show();
    const int 行 = s.FUN配列の位置検出("1113");
    QVERIFY(行 > 0);
    QVERIFY(s.Txt振替貸方金額[行]->isReadOnly());
    入力(s, s.Txt振替借方金額[行], "1,234");
    // The first row tests the base amount itself. The QByteArray makes this a comparison of
    // contents; two plain char pointers would compare addresses.
    if (QTest::currentDataTag() != QByteArray("1,234")) 入力(s, s.Txt振替借方金額[行], typed);
    QCOMPARE(開始行(), lines);
    QCOMPARE(s.Txt振替借方金額[行]->text(), shown);
    QCOMPARE(r.本文一覧(), messages);
    // A refused amount should hold the focus in its box. The second condition allows for a run in
    // which no widget has focus because the window isn't active.
    if (!messages.isEmpty()) QVERIFY(s.Txt振替借方金額[行]->hasFocus() || !QApplication::focusWidget());
    s.hide();
  }

  // The credit side of a liability; an emptied debit box beside a credit
  // amount writes nothing.
  void creditSideAndTotals() {
    testsupport::TempBooks books;
    開く(12);
    OpeningBalanceScreen s;
    s.月設定("202603");
    s.show();
    const int 借 = s.FUN配列の位置検出("1113"), 貸 = s.FUN配列の位置検出("2113");
    QVERIFY(s.Txt振替借方金額[貸]->isReadOnly());
    入力(s, s.Txt振替借方金額[借], "1,000");
    入力(s, s.Txt振替貸方金額[貸], "400");
    // Only the two typed balances are stored, as a pair each; the profit shown below is worked out
    // for display and has no line here.
    QCOMPARE(開始行(), (QStringList{"1113|9999|1|1000", "2113|9999|-1|400", "9999|1113|-1|1000", "9999|2113|1|400"}));
    QCOMPARE(s.Lbl貸借合計->text(), QString("1,000"));
    // Debit 1,000 less credit 400 leaves 600, shown as net profit here and on the credit side of
    // the net-profit account.
    QCOMPARE(s.LbL貸借純益->text(), QString("600"));
    QCOMPARE(s.Txt振替貸方金額[s.FUN配列の位置検出(当期利益科目ID)]->text(), QString("600"));
    const int z = s.FUN配列の位置検出("ZZ1");
    QCOMPARE(s.Txt振替借方金額[z]->text(), QString("1,000"));
    QCOMPARE(s.Lbl振替番号[z]->text(), QString());
    QCOMPARE(s.Txt振替借方金額[s.FUN配列の位置検出("XX3")]->text(), QString("()"));
    // Closing with net profits that disagree asks; No keeps the screen.
    MsgResponder r;
    r.答え({msgbox::vbNo});
    s.close();
    QVERIFY(s.isVisible());
    // The second button, No, is the default, so a hasty Return keeps the screen open.
    QCOMPARE(r.記録().value(0).形式, msgbox::vbYesNo | msgbox::vbCritical | msgbox::vbDefaultButton2);
    r.答え({msgbox::vbYes});
    s.close();
    QVERIFY(!s.isVisible());
  }

  // Inside a fiscal year: the closing stock goes to XX1, minus the month-end
  // stock to XX2, the month-end stock to the goods row.
  void firstMonthInsideAYear() {
    testsupport::TempBooks books;
    開く(12);
    // The month-end stock must be in place before the screen opens, since the screen reads it from
    // the month area.
    db::exec(共通接続, "UPDATE 各月度の締日税率年度 SET 在庫額 = 800 WHERE 処理年月 = '202603'");
    OpeningBalanceScreen s;
    s.月設定("202603");
    s.show();
    QVERIFY(s.Txt前期末商品集計額->isVisible());
    s.Txt前期末商品集計額->setFocus();
    QApplication::processEvents();
    s.Txt前期末商品集計額->setText("1,200");
    s.Com商品登録->setFocus();
    QApplication::processEvents();
    // Last year's closing stock is posted to goods account 1399. The month-end stock of 800
    // appears in the grid but not among these lines.
    QCOMPARE(開始行(), (QStringList{"1399|9999|1|1200", "9999|1399|-1|1200"}));
    QCOMPARE(s.Txt振替借方金額[s.FUN配列の位置検出("XX1")]->text(), QString("1,200"));
    QCOMPARE(s.Txt振替借方金額[s.FUN配列の位置検出("XX2")]->text(), QString("-800"));
    QCOMPARE(s.Txt振替借方金額[s.FUN配列の位置検出(商品科目ID)]->text(), QString("800"));
    // Saves a picture of the screen when the variable names a folder; otherwise the test carries
    // on without it.
    if (const QString 出力 = qEnvironmentVariable("TRELMONT_LOOK_DIR"); !出力.isEmpty())
      s.grab().save(出力 + "/opening_balance_screen.png");
    // Letters in the closing-stock box are refused and write nothing.
    MsgResponder r;
    s.Txt前期末商品集計額->setFocus();
    QApplication::processEvents();
    s.Txt前期末商品集計額->setText("abc");
    s.Com商品登録->setFocus();
    QApplication::processEvents();
    QCOMPARE(r.本文一覧(), QStringList{数字入力要求});
    QCOMPARE(開始行(), (QStringList{"1399|9999|1|1200", "9999|1399|-1|1200"}));
    // Inside a fiscal year the sales row must be open on at least one side. firstMonthEndingAYear
    // expects both sides locked.
    QVERIFY(!s.Txt振替借方金額[s.FUN配列の位置検出("4111")]->isReadOnly() ||
            !s.Txt振替貸方金額[s.FUN配列の位置検出("4111")]->isReadOnly());
    s.hide();
  }

  // Ending a fiscal year: the stock line written at every activation, the
  // profit rows locked and empty, closing runs the transfer unasked.
  void firstMonthEndingAYear() {
    testsupport::TempBooks books;
    開く(3);
    仕訳("10000000", "202604", "1111", "4111", 50);
    db::exec(共通接続, "UPDATE 各月度の締日税率年度 SET 在庫額 = 700 WHERE 処理年月 = '202603'");
    OpeningBalanceScreen s;
    s.月設定("202603");
    s.show();
    QVERIFY(!s.Txt前期末商品集計額->isVisible());
    // Showing the screen was enough to write the 700; nothing was typed.
    QCOMPARE(開始行(), (QStringList{"1399|9999|1|700", "9999|1399|-1|700"}));
    const int 売上 = s.FUN配列の位置検出("4111");
    QVERIFY(s.Txt振替借方金額[売上]->isReadOnly());
    QVERIFY(s.Txt振替貸方金額[売上]->isReadOnly());
    db::exec(共通接続, "UPDATE 各月度の締日税率年度 SET 在庫額 = 900 WHERE 処理年月 = '202603'");
    // The stock was changed behind the open screen. Activating it again must replace the old pair,
    // giving 900 alone and not a second pair.
    s.Form_Activate();
    QCOMPARE(開始行(), (QStringList{"1399|9999|1|900", "9999|1399|-1|900"}));
    MsgResponder r;
    s.close();
    QVERIFY(!s.isVisible());
    // No message at all may appear, neither a question before closing nor a report afterwards.
    QCOMPARE(r.本文一覧(), QStringList{});
  }

  void wheelAndPagesMoveTheGrid_data() { testsupport::巻き方の表(); }
  // The wheel over the rows turns the bar by whole rows, Qt's lines per
  // notch; a click in the bar's track moves the rows that stand in view.
  void wheelAndPagesMoveTheGrid() {
    QFETCH(QString, how);
    QFETCH(int, pages);
    QFETCH(int, notches);
    testsupport::TempBooks books;
    開く(12);
    OpeningBalanceScreen s;
    s.月設定("202603");
    s.show();
    QApplication::setActiveWindow(&s);
    QVERIFY(QTest::qWaitForWindowActive(&s));
    const int 行高 = 285;
    // Whole rows that fit in the outer frame. Sizes here are in twips, like the bar's value, and
    // the division drops a row that is only partly visible.
    const int 頁 = int(control_array::配置値(s.Picture外側).height() / 行高);
    QVERIFY(頁 > 1);
    // Leaves enough travel below, so that the end of the bar doesn't cut a movement short and hide
    // a wrong step.
    QVERIFY(s.VScroll1->maximum() > (頁 + 2 * QApplication::wheelScrollLines()) * 行高);
    QVERIFY(testsupport::巻く(how, s.Lbl勘定科目名[3], s.VScroll1, notches));
    QCOMPARE(s.VScroll1->value(), testsupport::巻いた先(pages, notches, 頁) * 行高);
    QCOMPARE(s.VScroll1->pageStep(), 頁 * 行高);
    // The rows move by shifting the inner frame upwards, with the bar's twips turned into pixels.
    QCOMPARE(s.Picture内側->y(), -screen::twipsToPixelsY(s.VScroll1->value()));
    s.hide();
  }

  void enterMovesDownAndFinishFlag() {
    testsupport::TempBooks books;
    開く(12);
    OpeningBalanceScreen s;
    s.月設定("202603");
    s.show();
    QApplication::setActiveWindow(&s);
    const int a = s.FUN配列の位置検出("1113");
    s.Txt振替借方金額[a]->setFocus();
    QApplication::processEvents();
    // Return goes down to the next debit box that can be typed in; locked rows on the way are
    // skipped.
    QTest::keyClick(s.Txt振替借方金額[a], Qt::Key_Return);
    QLineEdit* 次 = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(次);
    QVERIFY(次->objectName() == "Txt振替借方金額");
    QVERIFY(!次->isReadOnly());
    QTest::keyClick(次, Qt::Key_End);
    QVERIFY(OpeningBalanceScreen::終了フラグ);
    次->setText("10");
    // The test asks for another amount box, but with the finish flag set, leaving the current one
    // must lead to the close button instead.
    s.Txt振替借方金額[a]->setFocus();
    QApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), s.Com閉じる);
    s.hide();
  }

  // An amount box entered by a click (left of the right-aligned amount
  // too) shows its amount selected: the amount typed there replaces it.
  void amountTypedOverByAClick() {
    testsupport::TempBooks books;
    開く(12);
    OpeningBalanceScreen s;
    s.月設定("202603");
    s.show();
    QApplication::setActiveWindow(&s);
    QVERIFY(QTest::qWaitForWindowActive(&s));
    const int 行 = s.FUN配列の位置検出("1113");
    入力(s, s.Txt振替借方金額[行], "1,234");
    QLineEdit* 箱 = s.Txt振替借方金額[行];
    // Two pixels from the left edge lies in the blank space before the right-aligned digits. With
    // a bare caret there, typing 500 would be inserted before the old amount; with the text
    // selected, it replaces it.
    QTest::mouseClick(箱, Qt::LeftButton, {}, QPoint(2, 箱->height() / 2));
    QTest::keyClicks(箱, "500");
    QCOMPARE(箱->text(), QString("500"));
    QTest::keyClick(箱, Qt::Key_Return);
    QCOMPARE(開始行(), (QStringList{"1113|9999|1|500", "9999|1113|-1|500"}));
    s.hide();
  }

  void partyAmountTypedOverByAClick() {
    testsupport::TempBooks books;
    開く(12);
    db::exec(共通接続, "INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名) VALUES ('000001', 'ｱｵｷ', '青木')");
    開始仕訳見出し追加("202603");
    // Stands in for the customer picker and gives back 000001 whatever is searched for, so no
    // dialog waits for a person.
    PartyBalanceScreen::選択 = [](const QString&, const QString&) { return QStringLiteral("000001"); };
    PartyBalanceScreen s;
    s.準備("売掛入金", "202603", "2026/03/31");
    s.show();
    QApplication::setActiveWindow(&s);
    QVERIFY(QTest::qWaitForWindowActive(&s));
    s.Txt名前[1]->setFocus();
    s.Txt名前[1]->setText("ｱｵ");
    QTest::keyClick(s.Txt名前[1], Qt::Key_Return);
    s.Txt金額[1]->setText("3,000");
    QTest::keyClick(s.Txt金額[1], Qt::Key_Return);
    QCOMPARE(s.Lbl合計->text(), QString("3,000"));
    QLineEdit* 箱 = s.Txt金額[1];
    QTest::mouseClick(箱, Qt::LeftButton, {}, QPoint(2, 箱->height() / 2));
    QTest::keyClicks(箱, "5000");
    QCOMPARE(箱->text(), QString("5000"));
    QTest::keyClick(箱, Qt::Key_Return);
    QCOMPARE(s.Lbl合計->text(), QString("5,000"));
    // Puts the normal picker back; the hook is static and would answer for later screens as well.
    PartyBalanceScreen::選択 = nullptr;
  }

  // Opening with no opening journals shows one blank row at the top of the
  // list, and no box of a row lies out of sight for Tab to land in.
  void partyScreenOpensOnOneRow() {
    testsupport::TempBooks books;
    開く(12);
    PartyBalanceScreen s;
    s.準備("売掛入金", "202603", "2026/03/31");
    s.show();
    QCOMPARE(s.行数(), 1);
    QCOMPARE(s.Picture内側->findChildren<QLineEdit*>("Txt名前").size(), 1);
    // The search goes through all depths of child widgets, so a hidden helper box parked above the
    // list would be found too.
    for (QWidget* c : s.Picture内側->findChildren<QWidget*>())
      QVERIFY2(c->y() >= 0, qPrintable(c->objectName()));
    // Rows count from 1, so index 1 is the top one.
    QCOMPARE(s.Txt名前[1]->y(), 0);
  }

  // A row's balance takes no input method and reads full-width digits as
  // digits; its party box stays open to a kana search.
  void partyRowBoxesInputMethod() {
    testsupport::TempBooks books;
    開く(12);
    PartyBalanceScreen s;
    s.準備("売掛入金", "202603", "2026/03/31");
    QVERIFY(!testsupport::入力方式を受ける(s.Txt金額[1]));
    QVERIFY(testsupport::入力方式を受ける(s.Txt名前[1]));
    s.Txt金額[1]->clear();
    // Commits full-width digits the way an input method does, bypassing the key events; the box
    // has to turn them into ASCII digits itself.
    testsupport::入力方式で確定(s.Txt金額[1], "３０００");
    QCOMPARE(s.Txt金額[1]->text(), QString("3000"));
  }

  void partyScreenSavesAndRefreshes() {
    testsupport::TempBooks books;
    開く(12);
    db::exec(共通接続, "INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名) VALUES ('000001', 'ｱｵｷ', '青木')");
    開始仕訳見出し追加("202603");
    PartyBalanceScreen::選択 = [](const QString&, const QString&) { return QStringLiteral("000001"); };
    PartyBalanceScreen s;
    s.準備("売掛入金", "202603", "2026/03/31");
    s.show();
    QCOMPARE(s.Lblタイトル->text(), QString("売掛金の 残高登録"));
    s.Txt名前[1]->setFocus();
    s.Txt名前[1]->setText("ｱｵ");
    QTest::keyClick(s.Txt名前[1], Qt::Key_Return);
    QCOMPARE(s.Lbl_仕客ID[1]->text(), QString("000001"));
    s.Txt金額[1]->setText("3,000");
    QTest::keyClick(s.Txt金額[1], Qt::Key_Return);
    // Finishing the amount of the last row opens a further blank row for the next party.
    QCOMPARE(s.行数() >= 2, true);
    QCOMPARE(s.Lbl合計->text(), QString("3,000"));
    MsgResponder r;
    r.答え({msgbox::vbYes});
    s.保存();
    QCOMPARE(r.本文一覧(), QStringList{"売掛金残高を登録します"});
    // The opening header made above has no lines, so just the customer's pair appears: receivable
    // 1121 and counter 9999 under 09999998.
    QCOMPARE(行一覧("SELECT 仕訳番号, 科目ID, CAST(金額 AS INTEGER) FROM 仕訳帳 ORDER BY rowid"),
             (QStringList{"09999998|1121|3000", "09999998|9999|3000"}));
    PartyBalanceScreen::選択 = nullptr;
  }

  void inventoryDialog() {
    testsupport::TempBooks books;
    開く(12);
    MonthEndInventoryDialog d;
    d.準備("202603");
    // With nothing stored, the dialog offers the computed stock as its starting value.
    QCOMPARE(d.Txt変更棚卸し額->text(), d.Lbl在庫集計額->text());
    d.Txt変更棚卸し額->setText("1,500,000");
    d.Com仮設定->click();
    QCOMPARE(d.結果(), 1500000);
    // Com仮設定 hands the amount to the caller but stores nothing: the column is still empty, unlike
    // the "0" after Com保存 below.
    QCOMPARE(行一覧("SELECT 在庫額 FROM 各月度の締日税率年度 WHERE 処理年月 = '202603'"), QStringList{""});
    MonthEndInventoryDialog e;
    e.準備("202603");
    e.Txt変更棚卸し額->setText("0");
    MsgResponder r;
    r.答え({msgbox::vbYes});
    e.Com保存->click();
    QCOMPARE(e.結果(), 0);
    QCOMPARE(行一覧("SELECT 在庫額 FROM 各月度の締日税率年度 WHERE 処理年月 = '202603'"), QStringList{"0"});
    MonthEndInventoryDialog f;
    f.準備("202603");
    QCOMPARE(f.Txt変更棚卸し額->text(), QString());  // a stored 0 shows empty
    f.show();
    f.Comキャンセル->click();
    // Cancelling is reported as -1, because 0 is a valid stock.
    QCOMPARE(f.結果(), -1);
  }

  // The amount is stored before the transfers follow: when they fail the
  // dialog says so and gives the amount back as after a save.
  void inventoryStoredWhenTheTransferFails() {
    testsupport::TempBooks books;
    // 202603 closes a year that 202604 follows: its transfer is rewritten.
    開く(3);
    // Makes the profit transfer fail at one precise point: inserting a journal with this memo
    // aborts, while the stock update goes through. The memo must match the transfer's text
    // exactly, or the trigger stays idle.
    db::exec(共通接続, "CREATE TEMP TRIGGER 止め BEFORE INSERT ON main.主仕訳 WHEN NEW.摘要文 = '前期の当期利益を先期繰越金に振替' "
                       "BEGIN SELECT RAISE(ABORT, '振替不可'); END");
    MonthEndInventoryDialog d;
    d.準備("202603");
    d.Txt変更棚卸し額->setText("1,000");
    MsgResponder r;
    // Two boxes are expected in this order: the question before saving, then the notice about the
    // failed transfer.
    r.答え({msgbox::vbYes, msgbox::vbOK});
    d.Com保存->click();
    QCOMPARE(d.結果(), 1000);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(r.件数(), 2);
    // Only the start is compared, because the cause of the failure may follow it.
    QVERIFY2(r.本文一覧()[1].startsWith("棚卸金額は 保存しました\r\r先期繰越金への 振替処理が 出来ませんでした\r\r"),
             qPrintable(r.本文一覧()[1]));
    QCOMPARE(行一覧("SELECT 在庫額 FROM 各月度の締日税率年度 WHERE 処理年月 = '202603'"), QStringList{"1000"});
    // The failed transfer must close its own transaction, or later writes on the shared connection
    // would land inside it.
    QCOMPARE(共通接続.transactionDepth(), 0);
  }
};

// Unlike the other two test programs, this one creates widgets, so it uses the main that isn't
// guiless.
TRELMONT_TEST_MAIN(TestOpeningBalanceScreen)
#include "tst_opening_balance_screen.moc"
