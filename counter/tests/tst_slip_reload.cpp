/*
 * Drives the real slip screen against a test database: it saves slips, opens them again for
 * correction, copying or hand-over from a quote, and compares screen, message boxes and stored
 * rows with expected values. A typical test saves a credit sale, changes the book or the working
 * date behind it, opens it through 再度開く and presses save or delete. The tests share global state,
 * namely the connection 共通接続, the current kind 現在処理項目 and the working date 処理日付, so each test
 * creates a 保存環境 before it touches a slip or the book. Message boxes are answered and recorded
 * through env.answers, which is also how a refused save is told from a completed one.
 */
#include <QtTest>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "books/fixed_accounts.h"
#include "books/posting.h"
#include "books/retained_earnings.h"
#include "tests/support/book_lock.h"
#include "books/ui/journal_reopen.h"
#include "common/dates.h"
#include "common/eras.h"
#include "common/lookups.h"
#include "common/globals.h"
#include "common/settings.h"
#include "counter/customer_display.h"
#include "counter/slip_reload.h"
#include "counter/ui/screens.h"
#include "counter/ui/slip_screen.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/ui/control_array.h"
#include "tests/support/slip_save_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using testsupport::MsgResponder;
using testsupport::TempBooks;

using namespace slip_test;

namespace {



// The credit sale of one apple saved, its journal number.
QString 保存済み掛売上() {
  // The pointer is a QPointer because the click may close and destroy the slip; s is not used
  // again after it, and the number is fetched separately.
  QPointer<SlipScreen> s = 掛売上伝票();
  s->Com保存->click();
  return 売上番号();
}

// Opens a stored journal or document on a new slip through SUB修正 and returns null when that
// refuses, so callers check the result before using it. The slip deletes itself on closing, which
// is why callers keep it in a QPointer that turns null by itself.
SlipScreen* 再度開く(const QString& モード, const QString& 番号) {
  auto* s = new SlipScreen();
  s->setAttribute(Qt::WA_DeleteOnClose);
  // A copy goes to SUB修正, so the caller's mode text stays as it was whatever the call does with
  // its argument.
  QString m = モード;
  if (!s->SUB修正(m, 番号)) return nullptr;
  return s;
}

}  // namespace

// Tests with a _data slot run once per row, and QFETCH or QTEST picks the row's value by column
// name, so a renamed column must be renamed in both slots. QVERIFY and QCOMPARE return from the
// function they stand in, which matters where they are used inside a lambda.
class TestSlipReload : public QObject {
  Q_OBJECT
 private slots:
  // The credit sale with tax, under the sales setting or with the box
  // ticked by hand against it, reopens with its tax.
  void storedSaleReopens_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("deletable");
    QTest::addColumn<QString>("slipNo");
    // A correction offers the delete button and shows a slip number; a copy is a new slip, so its
    // delete button is hidden and its number box is empty.
    QTest::newRow("correct") << "修正入力1" << "1" << true << "stored";
    QTest::newRow("copy") << "再使用入力" << "1" << false << "";
    QTest::newRow("copy, ticked by hand on sales setting 0") << "再使用入力" << "0" << false << "";
  }
  void storedSaleReopens() {
    QFETCH(QString, mode);
    保存環境 env;
    QFETCH(QString, setting);
    設定値書込み("売上の消費税計上既定値", setting);
    {
      QPointer<SlipScreen> s = 掛売上伝票();
      // Clicks only when the box is still off, since a click on a ticked box would clear it.
      // Setting 1 is thus left as it comes and setting 0 is overridden by hand, and both store a
      // sale with tax.
      if (!s->Check消費税計上->isChecked()) s->Check消費税計上->click();
      s->Com保存->click();
      // A completed save closes the slip. Deletion after closing may come later than the closing
      // itself, so a null pointer and a hidden widget both count as closed; on failure the texts
      // of the boxes shown explain why.
      QVERIFY2(!s || !s->isVisible(), qPrintable(env.answers.本文一覧().join(" / ")));
    }
    const QString 番号 = 売上番号();
    QVERIFY(!番号.isEmpty());
    現在処理項目 = "仕入";  // the kind comes from the journal
    QPointer<SlipScreen> s = 再度開く(mode, 番号);
    QVERIFY(s);
    QCOMPARE(現在処理項目, "売上");
    QCOMPARE(s->Lbl商品ID[0]->text(), "100001");
    QCOMPARE(s->Txt入出庫数[0]->text(), "1");
    QVERIFY(s->Check消費税計上->isChecked());
    // One apple at 1,000 without tax carries 100 tax at 10 %, hence 1,100 with tax here and 1,000
    // plus 100 in payment row 1 below.
    QCOMPARE(s->Txt税抜額[0]->text(), "1,000");
    QCOMPARE(s->Txt税込額[0]->text(), "1,100");
    QCOMPARE(s->Txt金額欄[1]->text(), "1,000");
    QCOMPARE(s->Txt税金額欄[1]->text(), "100");
    QCOMPARE(s->Lbl社氏名コード->text(), "100001");
    QCOMPARE(s->Txt摘要文2->text(), "食品 りんご");
    // isVisibleTo asks whether the button would show if the slip were shown, so the check does not
    // depend on the slip being on screen.
    QTEST(s->Com伝票削除->isVisibleTo(s), "deletable");
    QFETCH(QString, slipNo);
    if (slipNo.isEmpty()) QCOMPARE(s->Txt伝票番号->text(), QString());
    else QVERIFY(!s->Txt伝票番号->text().isEmpty());
    QVERIFY(s->Option月度当月->isChecked());
    s->close();
  }

  // Reopened, a product name wider than its box shows its head.
  void aLongNameShowsItsHeadWhenReopened() {
    保存環境 env;
    const QString 番号 = 保存済み掛売上();
    QVERIFY(!番号.isEmpty());
    const QString 長い名 = "高音質据置型多機能音響再生装置専用台座付";
    // The name is changed in the product master after the sale was saved, so the reopened line
    // must read the master's present name.
    db::exec(共通接続, "UPDATE MT_商品 SET 品名 = ? WHERE 商品ID = '100001'", {長い名});
    QPointer<SlipScreen> s = 再度開く("修正入力1", 番号);
    QVERIFY(s);
    QLineEdit* e = s->Txt型式[0];
    QCOMPARE(e->text(), 長い名);
    // Makes sure the name really overflows the box; with a name that fits, the cursor check below
    // would say nothing about which end is visible.
    QVERIFY(e->fontMetrics().horizontalAdvance(e->text()) > e->width());
    // QLineEdit leaves the cursor at the end after setText and scrolls to it, so the beginning
    // shows only if the cursor is put back to 0.
    QCOMPARE(e->cursorPosition(), 0);
    s->close();
  }

  // The slip is dated 2026/04/15, so a stored month of 202605 is the next month and 202603 the
  // previous one.
  void monthOptionFollowsTheStoredMonth_data() {
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("option");
    QTest::newRow("later") << "202605" << "Option月度次月";
    QTest::newRow("earlier") << "202603" << "Option月度前月";
  }
  void monthOptionFollowsTheStoredMonth() {
    QFETCH(QString, month);
    QFETCH(QString, option);
    保存環境 env;
    testsupport::月度設定("202601", "202605");
    const QString 番号 = 保存済み掛売上();
    // Changes the journal's accounting month but not its date, giving a slip whose month and date
    // disagree.
    db::exec(共通接続, "UPDATE 主仕訳 SET 処理年月 = ? WHERE 仕訳番号 = ?", {month, 番号});
    QPointer<SlipScreen> s = 再度開く("修正入力1", 番号);
    QVERIFY(s);
    // The column holds the radio button's object name. findChild returns null for a name that does
    // not exist, so a renamed button must be renamed in the rows too.
    QVERIFY(s->findChild<QRadioButton*>(option)->isChecked());
    QString err;
    // Converts the era text in the box back to a plain month for comparison: R08 05 becomes
    // 202605.
    QCOMPARE(FUN日付変換(s->Txt月度->text(), "yyyymm", err), month);
    s->close();
  }

  // The month box's arrow keys step one month from the month it shows,
  // within one month of the one that holds the date (04/15: R08 04). A
  // stored slip shows its own month, also one further off.
  void monthBoxStepsFromTheMonthShown_data() {
    QTest::addColumn<QString>("stored");  // empty: a new slip
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("shown");
    // Each key has one expected text. The second Down finds the box at R08 05, one month past the
    // date's month, and leaves it there.
    QTest::newRow("this month, down twice") << "" << "DD" << QStringList{"R08 05", "R08 05"};
    QTest::newRow("this month, up three times") << "" << "UUU" << QStringList{"R08 03", "R08 03", "R08 03"};
    QTest::newRow("this month, up and down") << "" << "UD" << QStringList{"R08 03", "R08 04"};
    QTest::newRow("previous month, down") << "202603" << "D" << QStringList{"R08 04"};
    QTest::newRow("previous month, up") << "202603" << "U" << QStringList{"R08 03"};
    QTest::newRow("next month, up") << "202605" << "U" << QStringList{"R08 04"};
    QTest::newRow("next month, down") << "202605" << "D" << QStringList{"R08 05"};
    // 202602 lies two months before the date's month. Down steps from there through R08 03 to R08
    // 04, rather than jumping to the allowed range first; in the next row Up may not lead further
    // away, so R08 02 stays.
    QTest::newRow("two months before, down") << "202602" << "DD" << QStringList{"R08 03", "R08 04"};
    QTest::newRow("two months before, up") << "202602" << "U" << QStringList{"R08 02"};
  }
  void monthBoxStepsFromTheMonthShown() {
    QFETCH(QString, stored);
    QFETCH(QString, keys);
    保存環境 env;
    testsupport::月度設定("202601", "202605");
    QPointer<SlipScreen> s;
    if (stored.isEmpty()) {
      s = 開く("売上");
    } else {
      const QString 番号 = 保存済み掛売上();
      db::exec(共通接続, "UPDATE 主仕訳 SET 処理年月 = ? WHERE 仕訳番号 = ?", {stored, 番号});
      s = 再度開く("修正入力1", 番号);
      QVERIFY(s);
      QString err;
      // Confirms the starting point before any key is pressed. 202602 is turned into 2026/02/01
      // and then into era form, R08 02.
      QCOMPARE(s->Txt月度->text(), FUN日付変換(stored.left(4) + "/" + stored.mid(4, 2) + "/01", "gee mm", err));
    }
    s->Txt月度->setFocus();
    QStringList 表示;
    for (QChar k : keys) {
      QTest::keyClick(s->Txt月度, k == 'D' ? Qt::Key_Down : Qt::Key_Up);
      // The text is recorded after each key, so a wrong step in between shows up even when the
      // last month is right.
      表示 << s->Txt月度->text();
    }
    QTEST(表示, "shown");
    s->close();
  }

  // A breakdown comment stored for the journal and product colours the line's kind label and is
  // loaded into the temporary table 商品内訳メモ仮. The quantity of 1.5 shows that fractions survive the
  // loading.
  void breakdownMarkOnTheLine() {
    保存環境 env;
    const QString 番号 = 保存済み掛売上();
    db::exec(共通接続,
             "INSERT INTO 商品内訳メモ (仕訳番号, 商品ID, 税込単価, コメント, 数量) VALUES (?, '100001', 1100, '箱入り', 1.5)",
             {番号});
    QPointer<SlipScreen> s = 再度開く("修正入力1", 番号);
    QVERIFY(s);
    QCOMPARE(s->Lbl品種[0]->palette().color(s->Lbl品種[0]->backgroundRole()), QColor(187, 255, 255));
    // A temporary table belongs to the connection that created it, so it has to be read through
    // 共通接続.
    QCOMPARE(db::scalar(共通接続, "SELECT 数量 FROM temp.商品内訳メモ仮").toDouble(), 1.5);
    s->close();
  }

  // A correction must replace the journal under its own number. The query by date would return two
  // rows if the save had added a journal instead.
  void correctionRewritesTheSameNumber() {
    保存環境 env;
    const QString 番号 = 保存済み掛売上();
    QPointer<SlipScreen> s = 再度開く("修正入力1", 番号);
    QVERIFY(s);
    s->Txt摘要文->setText("訂正後");
    s->Txt担当者->setText("担当");
    // The department is filled in only when its box is shown, so the test works with and without
    // that box on the slip.
    if (s->Txt部門->isVisible()) s->Txt部門->setText("本店");
    // Empties the record of boxes, so that a failure message below lists just those raised by the
    // save.
    env.answers.消去();
    s->Com保存->click();
    QVERIFY2(!s || !s->isVisible(), qPrintable(env.answers.本文一覧().join(" / ")));
    // 行 gives one string per result row with the columns joined by a vertical bar, which is the
    // form the expected lists use throughout.
    QCOMPARE(行("SELECT 仕訳番号, 摘要文 FROM 主仕訳 WHERE 日付 LIKE '2026/04/15%'"), QStringList{番号 + "|訂正後"});
    QCOMPARE(行("SELECT 貸借区分, 金額 FROM 仕訳帳 WHERE 仕訳番号 = '" + 番号 + "' AND 科目ID LIKE '41%'"),
             QStringList{"-1|1000"});
  }

  // A stored slip number longer than what may be typed passes through a
  // correction whole; once edited, the box holds ten characters again.
  void longStoredSlipNumberPassesWhole() {
    // The number has fourteen characters, four more than may be typed. The first half saves the
    // slip without touching the box; the second half edits the box by key and by pasting.
    保存環境 env;
    const QString 番号 = 保存済み掛売上();
    db::exec(共通接続, "UPDATE 主仕訳 SET 伝票番号 = 'ABCDEFGHIJKLMN' WHERE 仕訳番号 = ?", {番号});
    QPointer<SlipScreen> s = 再度開く("修正入力1", 番号);
    QVERIFY(s);
    QCOMPARE(s->Txt伝票番号->text(), "ABCDEFGHIJKLMN");
    s->Txt担当者->setText("担当");
    if (s->Txt部門->isVisible()) s->Txt部門->setText("本店");
    env.answers.消去();
    s->Com保存->click();
    QVERIFY2(!s || !s->isVisible(), qPrintable(env.answers.本文一覧().join(" / ")));
    QCOMPARE(db::scalar(共通接続, "SELECT 伝票番号 FROM 主仕訳 WHERE 仕訳番号 = ?", {番号}).toString(), "ABCDEFGHIJKLMN");

    // The save closed the slip, so it is opened afresh; that also shows that the stored long
    // number can be read a second time.
    s = 再度開く("修正入力1", 番号);
    QVERIFY(s);
    s->Txt伝票番号->setFocus();
    s->Txt伝票番号->end(false);
    QTest::keyClick(s->Txt伝票番号, Qt::Key_Backspace);
    // Backspace takes the fourteen characters down to thirteen, and the length limit then cuts
    // them to the first ten.
    QCOMPARE(s->Txt伝票番号->text(), "ABCDEFGHIJ");
    s->Txt伝票番号->clear();
    QApplication::clipboard()->setText("PQRSTUVWXYZ0123");
    s->Txt伝票番号->paste();
    // Fifteen characters were on the clipboard; the box takes the first ten.
    QCOMPARE(s->Txt伝票番号->text(), "PQRSTUVWXY");
    s->close();
  }

  // A slip read for correction whose journal another workstation deleted,
  // before the save or while its question is open: the save says so in the
  // shop's words, with what was not found behind the detail, and writes
  // nothing; the slip stays.
  void aSlipDeletedOnAnotherWorkstationIsNotSaved_data() {
    QTest::addColumn<bool>("問いの間");
    QTest::newRow("before the save") << false;
    QTest::newRow("while the question is open") << true;
  }
  // The message handler is wrapped so that the journal can vanish at a chosen moment. The book is
  // copied right after that deletion and compared after the save, so anything the refused save
  // wrote would show.
  void aSlipDeletedOnAnotherWorkstationIsNotSaved() {
    QFETCH(bool, 問いの間);
    保存環境 env;
    const QString 番号 = 保存済み掛売上();
    QPointer<SlipScreen> s = 再度開く("修正入力1", 番号);
    QVERIFY(s);
    s->Txt摘要文->setText("訂正後");
    s->Txt担当者->setText("担当");
    if (s->Txt部門->isVisible()) s->Txt部門->setText("本店");
    // A second connection to the same database file plays the other workstation.
    db::Connection 他;
    他.open(共通接続.file());
    const auto 他で削除 = [&] {
      // The rows go from the three tables in one transaction, so the slip under test meets either
      // the whole journal or none of it.
      db::Transaction t(他);
      for (const QString 表 : {"仕訳帳", "商品出納帳", "主仕訳"})
        db::exec(他, "DELETE FROM " + 表 + " WHERE 仕訳番号 = ?", {番号});
      t.commit();
    };
    QStringList 前;
    msgbox::Handler 元;
    // 設定 returns the handler it replaces. That one is kept in 元 and still receives each request,
    // so boxes are answered and recorded as usual.
    元 = msgbox::設定([&](const msgbox::Request& r) {
      // 前 is filled directly after the deletion, so testing that it is empty keeps the deletion to
      // the first yes/no question.
      if (問いの間 && r.ボタン() == msgbox::vbYesNo && 前.isEmpty()) {
        他で削除();
        前 = testsupport::帳簿の全行();
      }
      return 元(r);
    });
    if (!問いの間) {
      他で削除();
      前 = testsupport::帳簿の全行();
    }
    env.answers.消去();
    s->Com保存->click();
    // The earlier handler is put back as soon as the click returns, because the lambda refers to
    // locals of this test by reference.
    msgbox::設定(元);

    const QString 文 = "伝票 (仕訳番号 = " + 番号 + ") は 他の端末で 削除されています\r\r保存しませんでした";
    QVERIFY2(env.answers.件数() > 0, "no box");
    QCOMPARE(env.answers.本文一覧().last(), 文);
    QCOMPARE(env.answers.記録().last().詳細, "journal " + 番号 + ": no row in 主仕訳");
    // A journal missing from the start is reported without asking, which makes one box. When it
    // goes during the question, the question and the report make two.
    QCOMPARE(env.answers.件数(), 問いの間 ? 2 : 1);
    QCOMPARE(testsupport::帳簿の全行(), 前);
    QVERIFY(s && s->isVisible());
    QVERIFY(s->Com保存->isEnabled());
    s->close();
  }

  // Besides the journal's own rows, the sale is linked to a quote, an activity record and a
  // barcode label. The activity row goes with the journal, whereas the quote and the label stay
  // and lose their mark of the sale.
  void deletionAsksTwiceAndRemovesEverything() {
    保存環境 env;
    const QString 番号 = 保存済み掛売上();
    db::exec(共通接続, "INSERT INTO 見積書TBL (見積ID, 売上完了済) VALUES ('00000007', '売上済み')");
    db::exec(共通接続, "UPDATE 主仕訳 SET 見積書ID = '00000007' WHERE 仕訳番号 = ?", {番号});
    db::exec(共通接続, "INSERT INTO 活動情報 (仕訳番号) VALUES (?)", {番号});
    db::exec(共通接続, "INSERT INTO バーコードラベル通常TBL (バーコード, 販売時仕訳ID) VALUES ('22000001', ?)", {番号});
    QPointer<SlipScreen> s = 再度開く("修正入力1", 番号);
    QVERIFY(s);
    env.answers.消去();
    s->Com伝票削除->click();
    QVERIFY2(!s || !s->isVisible(), qPrintable(env.answers.本文一覧().join(" / ")));
    const QStringList 文 = env.answers.本文一覧();
    QVERIFY(文.contains("表示中のデーターを 削除します。 よろしいですか"));
    QVERIFY(文.contains("削除したデータは 復帰する事は 出来ません。 よろしいですね?"));
    // The names are narrow strings holding non-ASCII text, so they are converted with fromUtf8
    // before they are put into the query.
    for (const char* 表 : {"主仕訳", "仕訳帳", "売掛元帳", "商品出納帳", "活動情報"})
      QCOMPARE(行(QStringLiteral("SELECT 1 FROM %1 WHERE 仕訳番号 = '%2'").arg(QString::fromUtf8(表), 番号)), QStringList());
    // The expected list has one entry, so the quote's row itself must still exist; the same holds
    // for the barcode label below.
    QCOMPARE(行("SELECT 売上完了済 FROM 見積書TBL"), QStringList{""});
    QCOMPARE(行("SELECT 販売時仕訳ID FROM バーコードラベル通常TBL"), QStringList{" "});
  }

  // The deletion is committed when another workstation takes the lock
  // before the retained-earnings transfer: the message says the journal is
  // deleted and what failed, the screen clears and closes as after any
  // deletion, and the next save goes through once the lock is gone.
  void deletionThenTransferMeetsAnotherWorkstationsLock() {
    保存環境 env;
    const QString 番号 = 保存済み掛売上();
    // The lock is prepared here but taken later, inside the hook, because a lock held from the
    // start would stop the deletion itself.
    testsupport::他端末の占有 他(testsupport::他端末の占有::書込み, false);
    const auto 元の表示 = 繰越利益処理表示作成;
    // The factory for the transfer's progress display is called when the transfer begins, which
    // makes it the point at which to take the lock. Returning null means that no display is made.
    繰越利益処理表示作成 = [&] {
      他.占有();
      return std::unique_ptr<繰越利益処理表示>();
    };
    QPointer<SlipScreen> s = 再度開く("修正入力1", 番号);
    QVERIFY(s);
    env.answers.消去();
    s->Com伝票削除->click();
    // Restored before any check can leave the function, since the lambda refers to the local lock
    // object.
    繰越利益処理表示作成 = 元の表示;
    const QStringList 文 = env.answers.本文一覧();
    // The parts of the message are looked for in each recorded text and the results combined, so
    // the check does not depend on the order of the boxes.
    bool 告知 = false;
    for (const QString& t : 文)
      告知 |= t.startsWith("仕訳番号 = " + 番号 + " の データーは 削除しました") &&
              t.contains("先期繰越金への 振替処理が 出来ませんでした") && t.contains("他の端末が 帳簿データを 使用中です");
    QVERIFY2(告知, qPrintable(文.join(" / ")));
    QVERIFY(文.contains("仕訳番号 = " + 番号 + "\r\r の　データーを全て削除しました。"));
    QVERIFY(!s || !s->isVisible());
    QCOMPARE(行("SELECT count(*) FROM 主仕訳 WHERE 仕訳番号 = '" + 番号 + "'"), QStringList{"0"});
    // An open transaction left on the shared connection would swallow the next save, so the depth
    // must be back at 0.
    QCOMPARE(共通接続.transactionDepth(), 0);

    他.解放();
    env.answers.消去();
    QVERIFY(!保存済み掛売上().isEmpty());
    // The first sale was deleted and the second one saved, so the day holds one journal.
    QCOMPARE(行("SELECT count(*) FROM 主仕訳 WHERE 日付 LIKE '2026/04/15%'"), QStringList{"1"});
  }

  // Another workstation corrected the slip after this one opened it: the
  // save or deletion from the stale copy is refused, the slip stays on the
  // screen and the book keeps the other correction.
  void staleSlipIsRefused_data() {
    QTest::addColumn<QString>("act");
    QTest::newRow("保存") << "保存";
    QTest::newRow("削除") << "削除";
  }
  // The other workstation changes only a goods line and leaves the journal's header as it was. The
  // refusal therefore has to come from comparing the goods rows too, not just from finding the
  // journal number.
  void staleSlipIsRefused() {
    QFETCH(QString, act);
    保存環境 env;
    const QString 番号 = 保存済み掛売上();
    QPointer<SlipScreen> s = 再度開く("修正入力1", 番号);
    QVERIFY(s);
    {
      db::Connection 他;
      他.open(共通接続.file());
      db::exec(他, "UPDATE 商品出納帳 SET 数量 = -3 WHERE 仕訳番号 = ?", {番号});
    }
    // Taken after the other workstation's change, so the comparison at the end covers both that
    // change and the absence of anything new.
    const QStringList 他の訂正 = testsupport::帳簿の全行();
    s->Txt摘要文->setText("メモの訂正");
    s->Txt担当者->setText("担当");
    if (s->Txt部門->isVisible()) s->Txt部門->setText("本店");
    env.answers.消去();
    (act == "保存" ? s->Com保存 : s->Com伝票削除)->click();
    const QString 文 = "伝票 (仕訳番号 = " + 番号 + ") は 他の端末で 変更されています\r\r" + act +
                       "しませんでした。もう一度 開いて下さい";
    QVERIFY2(env.answers.本文一覧().contains(文), qPrintable(env.answers.本文一覧().join(" / ")));
    QVERIFY(s && s->isVisible());
    // Save and cancel must be usable again after the refusal, or the user could not leave the
    // slip.
    QVERIFY(s->Com保存->isEnabled() && s->Comキャンセル->isEnabled());
    QCOMPARE(testsupport::帳簿の全行(), 他の訂正);
    s->close();
  }

  void deletionStopsOnTheSecondNo() {
    保存環境 env;
    const QString 番号 = 保存済み掛売上();
    QPointer<SlipScreen> s = 再度開く("修正入力1", 番号);
    QVERIFY(s);
    // The answers are given in the order of the questions: yes to the first, no to the second. The
    // journal must then still be there and the slip still open.
    env.answers.答え({msgbox::vbYes, msgbox::vbNo});
    s->Com伝票削除->click();
    QVERIFY(s);
    QCOMPARE(行("SELECT count(*) FROM 主仕訳 WHERE 仕訳番号 = '" + 番号 + "'"), QStringList{"1"});
    s->close();
  }

  // A quote or a provisional slip made into a sale: its staff, customer and
  // goods; the line of a product deleted since is not sold.
  void quoteOpensAsASale_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("goods");
    QTest::newRow("見積") << "見積入力" << "見積書TBL" << "見積書商品TBL";
    QTest::newRow("仮納品書") << "仮納品書入力" << "仮納品書TBL" << "仮納品書商品TBL";
  }
  void quoteOpensAsASale() {
    QFETCH(QString, mode);
    QFETCH(QString, header);
    QFETCH(QString, goods);
    保存環境 env;
    db::exec(共通接続, QStringLiteral("INSERT INTO %1 (見積ID, 担当者ID, 顧客ID) VALUES ('00000009', 1, '100001')").arg(header));
    db::exec(共通接続,
             QStringLiteral("INSERT INTO %1 (見積ID, 商品ID, 販売金額, 税込金額, 課税率, 数量, 貸借区分, 並順) "
                            "VALUES ('00000009', '999999', 500, 550, 10, -1, -1, 0), "
                            "('00000009', '100001', 2000, 2200, 10, -2, -1, 1)")
                 .arg(goods));
    // A purchase of ten whose journal number happens to equal the quote's
    // number: the stock shown is those ten, nothing added back for the quote.
    db::exec(共通接続, "INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 販売金額, 貸借区分, 処理年月, 並順) "
                       "VALUES ('00000009', '100001', 10, 5000, 1, '200001', 0)");
    // Set to a purchase on purpose, so that the sale found after opening must have been set by the
    // opening itself.
    現在処理項目 = "仕入";
    QPointer<SlipScreen> s = 再度開く(mode, "00000009");
    QVERIFY(s);
    QCOMPARE(現在処理項目, "売上");
    QCOMPARE(s->状態().商品行商品ID配列[0], "100001");
    QCOMPARE(s->状態().商品行商品ID配列[1], "");
    // The document stores goods going out as a negative quantity, -2, while the slip shows it as
    // 2.
    QCOMPARE(s->Txt入出庫数[0]->text(), "2");
    QCOMPARE(s->Txt税込額[0]->text(), "2,200");
    QCOMPARE(s->Lbl前残[0]->text(), "10");
    QCOMPARE(s->Txt入出庫数[1]->text(), "");
    QCOMPARE(s->Lbl社氏名コード->text(), "100001");
    QVERIFY(!s->Com伝票削除->isVisibleTo(s));
    // The slip keeps the document's number in its state, which ties the later sale to the quote or
    // provisional slip.
    QCOMPARE(s->状態().見積仮納品ID, "00000009");
    s->close();
  }

  // Calls the goods loader directly, without a screen. The amount of 1500 is the total for three
  // pieces and must not be multiplied by the quantity again.
  void purchaseKeepsTheStoredAmount() {
    保存環境 env;
    伝票作業状態 st;
    db::exec(共通接続,
             "INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 販売金額, 税込金額, 課税率, 貸借区分, 並順) "
             "VALUES ('00000050', '100001', 3, 1500, 1650, NULL, 1, 1)");
    QString 相手;
    商品出納帳読込み("00000050", "仕入", st, 相手);
    QCOMPARE(st.商品行販売金額配列[0], 1500.0);
    // The stored rate is NULL. Read as a purchase it becomes 0, and the same row read as a sale
    // becomes 5; neither is worked out from 1500 and 1650.
    QCOMPARE(st.商品行課税率配列[0], 0.0);
    商品出納帳読込み("00000050", "売上", st, 相手);
    QCOMPARE(st.商品行課税率配列[0], 5.0);
  }

  // A stock adjustment as the stocktaking stores it (no amount on the goods
  // lines) reopens at the master's purchase price times the quantity, so a
  // correction of one line stores the value of all of them.
  void stockAdjustmentShowsThePurchasePrice() {
    // With the apple at 600 and the second product at 50, the lines are 2 x 600 = 1,200 and -1 x
    // 50 = -50, which gives the 1150 booked below. Changing the apples to 3 gives 1,800 - 50 =
    // 1,750.
    保存環境 env;
    db::exec(共通接続, "INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 分類1ID, 管理) VALUES ('100002', 'みかん', 50, '0001', 1)");
    現在処理項目 = "在庫調整";
    伝票記帳入力 in;
    in.処理区分 = "在庫調整";
    in.月度 = "202604";
    in.画面.年 = "2026";
    in.画面.月 = "4";
    in.画面.日 = "15";
    in.画面.摘要文 = "在庫の過不足を調整";
    in.相手ID = "200000";
    仕訳行配列 r;
    r.科目ID[0] = 商品科目ID;
    r.相手科目ID[0] = 残高科目ID;
    r.貸借区分[0] = 1;
    r.金額[0] = 1150;
    r.科目ID[6] = 残高科目ID;
    r.相手科目ID[6] = 商品科目ID;
    r.貸借区分[6] = -1;
    r.金額[6] = 1150;
    // Hands over the journal rows ready made: row 0 holds the goods account, row 6 the balancing
    // account, with the same amount on opposite sides.
    in.行指定 = r;
    // The goods lines get a product, a quantity and a side but no amount, which is the case the
    // reopened slip has to fill from the master.
    in.商品.商品ID[0] = "100001";
    in.商品.数量[0] = 2;
    in.商品.貸借区分[0] = 1;
    in.商品.商品ID[1] = "100002";
    in.商品.数量[1] = -1;
    in.商品.貸借区分[1] = 1;
    const QString 番号 = 伝票記帳(in).仕訳番号;
    QPointer<SlipScreen> s = 再度開く("修正入力1", 番号);
    QVERIFY(s);
    QCOMPARE(現在処理項目, "在庫調整");
    QCOMPARE(s->Txt税抜額[0]->text(), "1,200");
    QCOMPARE(s->Txt税抜額[1]->text(), "-50");
    s->show();
    s->activateWindow();
    // Typing into a field needs keyboard focus, which a window has only while active, so the test
    // waits for activation before it enters the quantity.
    QVERIFY(QTest::qWaitForWindowActive(s));
    入力(s->Txt入出庫数[0], "3");
    QCOMPARE(s->Txt税抜額[0]->text(), "1,800");
    s->Com保存->click();
    // The outcome is noted before the slip is closed by hand. A failed check then leaves no open
    // slip behind for the next test and still reports the save's own result.
    const bool 閉じた = !s || !s->isVisible();
    if (s) s->close();
    QVERIFY2(閉じた, qPrintable(env.answers.本文一覧().join(" / ")));
    QCOMPARE(行("SELECT 金額 FROM 仕訳帳 WHERE 仕訳番号 = '" + 番号 + "' AND 貸借区分 = 1"), QStringList{"1750"});
    // The second line was not edited, yet its amount of -50 is now stored too, so the goods lines
    // add up to the journal's 1750.
    QCOMPARE(行("SELECT 商品ID, 数量, 販売金額 FROM 商品出納帳 WHERE 仕訳番号 = '" + 番号 + "' ORDER BY 並順"),
             (QStringList{"100001|3|1800", "100002|-1|-50"}));
  }

  // Two journal rows on the same account are summed into the payment row whose kind carries that
  // account's name: 1000 + 500 = 1,500. Without such a name on the slip there is no place for the
  // amounts and the call returns false.
  void rowsAddUpAndMissingSalesAccountRefuses() {
    保存環境 env;
    // This local array hides the query helper of the same name for the rest of the function.
    仕訳行配列 行;
    行.科目ID[0] = "4111";
    行.金額[0] = 1000;
    行.科目ID[1] = "4111";
    行.金額[1] = 500;
    伝票行 画面;
    画面.種別名[0] = FUN科目名取得("4111");
    QVERIFY(仕入売上画面復元("売上", 行, 画面));
    QCOMPARE(画面.金額欄[0], "1,500");
    伝票行 空画面;
    QVERIFY(!仕入売上画面復元("売上", 行, 空画面));
  }

  // An empty kind is passed for a number that no row was stored for; one message must come, saying
  // that the kind cannot be determined.
  void unknownKindSaysSo() {
    保存環境 env;
    env.answers.消去();
    仕訳入力画面で開く("00000099", "", "修正入力1");
    QCOMPARE(env.answers.件数(), 1);
    QVERIFY(env.answers.記録().first().本文.contains("判定出来ない"));
  }

  // A stored document whose kind comes out as none of the twelve opens
  // nothing and names the number it was asked for.
  void reopenOfUndecidableKindSaysSo_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("text");
    // The journal number is padded to eight digits in the message, 42 becoming 00000042, while a
    // template's registration number is shown as given.
    QTest::newRow("売掛金の側0") << "修正入力1" << "42" << "仕訳番号 [ 00000042 ] の 処理項目が 判定出来ない";
    QTest::newRow("雛形の処理項目不明") << "簡単入力" << "7" << "登録番号 [ 7 ] の 処理項目が 判定出来ない";
  }
  void reopenOfUndecidableKindSaysSo() {
    QFETCH(QString, mode);
    QFETCH(QString, number);
    QFETCH(QString, text);
    保存環境 env;
    // The receivable row has side 0, neither 1 nor -1, so it does not tell whether the receivable
    // rose or fell. Both faulty documents are stored in each run and the mode selects the one
    // opened.
    db::exec(共通接続, "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額) VALUES "
                       "('00000042', '1121', '1111', 0, 500), ('00000042', '1111', '1121', 1, 500)");
    db::exec(共通接続, "INSERT INTO 簡単入力用仕訳データ (登録番号, 処理項目, 借方科目, 貸方科目, 借方金額, 貸方金額) "
                       "VALUES (7, '不明', '1111', '1121', '500', '500')");
    現在処理項目 = "仕入";
    env.answers.消去();
    仕訳修正画面呼出し(number, mode);
    QCOMPARE(env.answers.件数(), 1);
    QVERIFY2(env.answers.記録().first().本文.startsWith(text), qPrintable(env.answers.記録().first().本文));
    // The kind set before the call must survive, because nothing was opened that could replace it.
    QCOMPARE(現在処理項目, QString("仕入"));
  }

  // A sale the slip cannot show (more lines than it has) is refused, and the
  // slip made for it goes: the busy check finds no hidden, empty slip after.
  void refusedReopenLeavesNoSlipBehind() {
    // Twenty-five journal rows on one pair of accounts are more than the slip can show. In
    // contrast to an undecidable kind, the current kind ends up empty here.
    保存環境 env;
    窓口画面登録();
    db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 日付, 処理年月) VALUES ('00000050', '2026/04/15', '202604')");
    for (int i = 0; i < 25; ++i)
      db::exec(共通接続, "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) VALUES "
                         "('00000050', ?, ?, 1, 100, '202604')",
               {現金売上科目ID, 現金科目ID});
    現在処理項目 = "前の項目";
    env.answers.消去();
    仕訳修正画面呼出し("00000050", "修正入力1");
    QCOMPARE(env.answers.件数(), 1);
    QVERIFY2(env.answers.記録().first().本文.contains("伝票画面では 表示出来ません"),
             qPrintable(env.answers.記録().first().本文));
    // Deletions asked for with deleteLater normally wait for the event loop. They are carried out
    // now, or allWidgets would still list a slip that is already on its way out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : QApplication::allWidgets()) QVERIFY(!qobject_cast<SlipScreen*>(w));
    QVERIFY(現在処理項目.isEmpty());
  }

  // A slip with tax (the cash supplier's purchase, the walk-in customer's
  // sale, or a credit sale or purchase whose tax-posting box was ticked by
  // hand against the kind's setting) entered with one line at the class's
  // rate or at a rate typed over it, reopened for correction: the box is
  // ticked and the line keeps its stored rate, the slip saves with only its
  // memo changed and the book keeps its amounts; reopened again and
  // corrected in its quantity, the payment row takes the goods' new amount
  // and tax, and the correction saves.
  void taxedSlipCorrections_data() {
    // Column row is the index of the payment row, and before and after hold that row's amount and
    // tax. Column paid is the amount typed there; it stays empty for the cash cases, where the
    // slip fills the row by itself.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("party");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("paid");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("journal");
    // One apple costs 600 plus 60 tax, so 660 is paid; three cost 1,800 plus 180, so 1,980. Each
    // journal entry reads account, counter account, side, amount, with 1 and -1 as the two sides.
    QTest::newRow("cash purchase")
        << "仕入" << "200000" << "0" << false << "" << "10" << 1 << "600|60"
        << QStringList{"5211|1111|1|600", "1111|5211|-1|660", "2115|1111|1|60"} << "1,800|180"
        << QStringList{"5211|1111|1|1800", "1111|5211|-1|1980", "2115|1111|1|180"};
    QTest::newRow("walk-in sale")
        << "売上" << "100000" << "1" << false << "" << "10" << 0 << "1,000|100"
        << QStringList{"1111|4111|1|1100", "4111|1111|-1|1000", "2115|1111|-1|100"} << "3,000|300"
        << QStringList{"1111|4111|1|3300", "4111|1111|-1|3000", "2115|1111|-1|300"};
    // At 8 % the tax is 48 on 600 and 144 on 1,800, so the payments are 648 and 1,944.
    QTest::newRow("cash purchase at 8 %")
        << "仕入" << "200000" << "0" << false << "" << "8" << 1 << "600|48"
        << QStringList{"5211|1111|1|600", "1111|5211|-1|648", "2115|1111|1|48"} << "1,800|144"
        << QStringList{"5211|1111|1|1800", "1111|5211|-1|1944", "2115|1111|1|144"};
    QTest::newRow("walk-in sale at 8 %, sales setting 0")
        << "売上" << "100000" << "0" << false << "" << "8" << 0 << "1,000|80"
        << QStringList{"1111|4111|1|1080", "4111|1111|-1|1000", "2115|1111|-1|80"} << "3,000|240"
        << QStringList{"1111|4111|1|3240", "4111|1111|-1|3000", "2115|1111|-1|240"};
    QTest::newRow("credit sale ticked by hand, sales setting 0")
        << "売上" << "100001" << "0" << true << "1000" << "10" << 1 << "1,000|100"
        << QStringList{"1121|4112|1|1100", "4112|1121|-1|1000", "2115|1121|-1|100"} << "3,000|300"
        << QStringList{"1121|4112|1|3300", "4112|1121|-1|3000", "2115|1121|-1|300"};
    QTest::newRow("credit sale ticked by hand at 8 %, sales setting 0")
        << "売上" << "100001" << "0" << true << "1000" << "8" << 1 << "1,000|80"
        << QStringList{"1121|4112|1|1080", "4112|1121|-1|1000", "2115|1121|-1|80"} << "3,000|240"
        << QStringList{"1121|4112|1|3240", "4112|1121|-1|3000", "2115|1121|-1|240"};
    // The supplier is paid on credit, so 600 is typed into payment row 0. The tax of 60 is added
    // to the payable, giving 660.
    QTest::newRow("credit purchase ticked by hand")
        << "仕入" << "300001" << "0" << true << "600" << "10" << 0 << "600|60"
        << QStringList{"5211|2112|1|600", "2112|5211|-1|660", "2115|2112|1|60"} << "1,800|180"
        << QStringList{"5211|2112|1|1800", "2112|5211|-1|1980", "2115|2112|1|180"};
  }
  void taxedSlipCorrections() {
    QFETCH(QString, kind);
    QFETCH(QString, party);
    QFETCH(QString, rate);
    QFETCH(int, row);
    保存環境 env;
    QFETCH(QString, setting);
    // Sales and purchases have separate default settings for the tax box, so the key is chosen by
    // the row's kind.
    設定値書込み(kind == "売上" ? "売上の消費税計上既定値" : "仕入の消費税計上既定値", setting);
    auto 担当を入れる = [](SlipScreen* s) {
      s->Txt担当者->setText("担当");
      if (s->Txt部門->isVisible()) s->Txt部門->setText("本店");
    };
    {
      QPointer<SlipScreen> s = 開く(kind);
      担当を入れる(s);
      s->社氏名読込み表示_売上仕入(party);
      QFETCH(bool, ticked);
      if (ticked) {
        // The box must start off in these rows; otherwise the click would clear it and the slip
        // would be stored without tax.
        QVERIFY(!s->Check消費税計上->isChecked());
        s->Check消費税計上->click();
      }
      りんご一つ(s);
      // The rate is typed only where it differs from the one the line came with, so the 10 % rows
      // keep the class's rate untouched by hand.
      if (s->Txt課税率[0]->text() != rate) 入力(s->Txt課税率[0], rate);
      QFETCH(QString, paid);
      if (!paid.isEmpty()) 入力(s->Txt金額欄[row], paid);
      s->Txt摘要文->setText("現金");
      s->Com保存->click();
      QVERIFY2(!s || !s->isVisible(), qPrintable(env.answers.本文一覧().join(" / ")));
    }
    const QString 番号 = 売上番号();
    // Ordering by rowid gives the rows in the order they were written, so the lists check the
    // sequence of the entries as well as their amounts.
    const QString 仕訳 = "SELECT 科目ID, 相手科目ID, 貸借区分, 金額 FROM 仕訳帳 WHERE 仕訳番号 = '" + 番号 + "' ORDER BY rowid";
    QTEST(行(仕訳), "stored");
    // One correction from opening to saving. An empty quantity changes the memo alone; otherwise
    // the new quantity is typed and the payment row is compared with the column after.
    auto 訂正 = [&](const QString& 摘要, const QString& 数量) {
      QPointer<SlipScreen> s = 再度開く("修正入力1", 番号);
      QVERIFY(s);
      s->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(s));
      QVERIFY(s->Check消費税計上->isChecked());
      QCOMPARE(s->Txt課税率[0]->text(), rate);
      QTEST(s->Txt金額欄[row]->text() + "|" + s->Txt税金額欄[row]->text(), "before");
      担当を入れる(s);
      s->Txt摘要文->setText(摘要);
      if (!数量.isEmpty()) {
        入力(s->Txt入出庫数[0], 数量);
        QTEST(s->Txt金額欄[row]->text() + "|" + s->Txt税金額欄[row]->text(), "after");
      }
      env.answers.消去();
      s->Com保存->click();
      const bool 閉じた = !s || !s->isVisible();
      if (s) s->close();
      QVERIFY2(閉じた, qPrintable(env.answers.本文一覧().join(" / ")));
    };
    訂正("現金訂正", QString());
    // A failed check inside the lambda leaves only the lambda, so the test has to stop here itself
    // before it builds on a failed correction.
    if (QTest::currentTestFailed()) return;
    QTEST(行(仕訳), "stored");
    QCOMPARE(行("SELECT 摘要文 FROM 主仕訳 WHERE 仕訳番号 = '" + 番号 + "'"), QStringList{"現金訂正"});
    訂正("現金", "3");
    if (QTest::currentTestFailed()) return;
    QTEST(行(仕訳), "journal");
  }

  // A slip of 2026/04/15 at 10 %, a rate of 12 % in force from 04/20, the
  // working date 04/25. Copied, the line that carried its class's rate takes
  // the rate of the copy's date (a sale keeps its tax-exclusive amount), a
  // rate typed over the class's stays, the payment row's tax follows the
  // goods, breakdown comments follow the new unit price, and the copy saves
  // at those rates. A correction keeps the journal's date and its rates.
  void copyTakesTheRatesOfItsDate_data() {
    // Columns price and newPrice are the breakdown comment's unit price before and after opening.
    // Column line is rate, amount without tax and amount with tax; payment is amount and tax.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("party");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("price");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("payment");
    QTest::addColumn<double>("newPrice");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QStringList>("journal");
    // 1,000 without tax stays and 12 % makes it 1,120, so the comment's price goes from 1100 to
    // 1120.
    QTest::newRow("copied credit sale")
        << "再使用入力" << "売上" << "100001" << "" << 1100.0 << 1 << "12|1,000|1,120" << "1,000|120" << 1120.0
        << "2026/04/25" << QStringList{"1121|4112|1|1120", "4112|1121|-1|1000", "2115|1121|-1|120"};
    QTest::newRow("copied credit sale at a typed 8 %")
        << "再使用入力" << "売上" << "100001" << "8" << 1080.0 << 1 << "8|1,000|1,080" << "1,000|80" << 1080.0
        << "2026/04/25" << QStringList{"1121|4112|1|1080", "4112|1121|-1|1000", "2115|1121|-1|80"};
    // For the purchase the comment's unit price equals the amount without tax, 600, so the new
    // rate leaves it alone while the payment rises to 672.
    QTest::newRow("copied cash purchase")
        << "再使用入力" << "仕入" << "200000" << "" << 600.0 << 1 << "12|600|672" << "600|72" << 600.0 << "2026/04/25"
        << QStringList{"5211|1111|1|600", "1111|5211|-1|672", "2115|1111|1|72"};
    // The journal's date of 04/15 lies before the change on 04/20, so the correction stays at 10 %
    // although the working date is 04/25.
    QTest::newRow("corrected credit sale")
        << "修正入力1" << "売上" << "100001" << "" << 1100.0 << 1 << "10|1,000|1,100" << "1,000|100" << 1100.0
        << "2026/04/15" << QStringList{"1121|4112|1|1100", "4112|1121|-1|1000", "2115|1121|-1|100"};
  }
  void copyTakesTheRatesOfItsDate() {
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    QFETCH(int, row);
    保存環境 env;
    {
      QPointer<SlipScreen> s = 開く(kind);
      s->Txt担当者->setText("担当");
      if (s->Txt部門->isVisible()) s->Txt部門->setText("本店");
      QFETCH(QString, party);
      s->社氏名読込み表示_売上仕入(party);
      りんご一つ(s);
      if (!typed.isEmpty()) 入力(s->Txt課税率[0], typed);
      if (kind == "売上") 入力(s->Txt金額欄[1], "1000");
      s->Txt摘要文->setText("元");
      s->Com保存->click();
      QVERIFY2(!s || !s->isVisible(), qPrintable(env.answers.本文一覧().join(" / ")));
    }
    const QString 番号 = 売上番号();
    QFETCH(double, price);
    db::exec(共通接続, "INSERT INTO 商品内訳メモ (仕訳番号, 商品ID, 税込単価, コメント, 数量) VALUES (?, '100001', ?, '箱入り', 1)",
             {番号, price});
    // Inserted after the first slip was saved, together with the later working date below, so the
    // original is booked at 10 % and just the reopened slip can meet the 12 %.
    db::exec(共通接続, "INSERT INTO 消費税率TBL (税率ID, 税率, 施行年月日, 区分ID) VALUES (5, 0.12, '2026/04/20', 1)");
    処理日付 = "2026/04/25";

    QFETCH(QString, mode);
    QPointer<SlipScreen> s = 再度開く(mode, 番号);
    QVERIFY(s);
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s));
    QTEST(s->Txt課税率[0]->text() + "|" + s->Txt税抜額[0]->text() + "|" + s->Txt税込額[0]->text(), "line");
    QTEST(s->Txt金額欄[row]->text() + "|" + s->Txt税金額欄[row]->text(), "payment");
    QTEST(db::scalar(共通接続, "SELECT 税込単価 FROM temp.商品内訳メモ仮").toDouble(), "newPrice");
    QCOMPARE(s->Lbl品種[0]->palette().color(s->Lbl品種[0]->backgroundRole()), QColor(187, 255, 255));
    s->Txt担当者->setText("担当");
    if (s->Txt部門->isVisible()) s->Txt部門->setText("本店");
    s->Txt摘要文->setText("写し");
    env.answers.消去();
    s->Com保存->click();
    const bool 閉じた = !s || !s->isVisible();
    if (s) s->close();
    QVERIFY2(閉じた, qPrintable(env.answers.本文一覧().join(" / ")));
    QFETCH(QString, date);
    // The slip is found by its new memo and its date. The date is compared by its beginning, so a
    // time stored after the day does no harm.
    const QString 保存 = db::scalar(共通接続, "SELECT 仕訳番号 FROM 主仕訳 WHERE 摘要文 = '写し' AND 日付 LIKE ? || '%'",
                                    {date}).toString();
    QVERIFY(!保存.isEmpty());
    // Compares two truths: a correction must keep the journal number, and a copy must have got
    // another one.
    QCOMPARE(mode == "修正入力1", 保存 == 番号);
    QFETCH(QString, line);
    // The screen groups thousands and the table does not, so the commas are removed:
    // 12|1,000|1,120 becomes 12|1000|1120.
    QCOMPARE(行("SELECT 課税率, 販売金額, 税込金額 FROM 商品出納帳 WHERE 仕訳番号 = '" + 保存 + "'"),
             QStringList{QString(line).remove(',')});
    QTEST(db::scalar(共通接続, "SELECT 税込単価 FROM 商品内訳メモ WHERE 仕訳番号 = ?", {保存}).toDouble(), "newPrice");
    QTEST(行("SELECT 科目ID, 相手科目ID, 貸借区分, 金額 FROM 仕訳帳 WHERE 仕訳番号 = '" + 保存 + "' ORDER BY rowid"), "journal");
  }

  // A quote or provisional slip of 04/15 at 10 %, handed over on 04/25 with
  // 12 % in force since 04/20: the sale books the rate of its own date, a
  // rate typed over the class's stays, as for a copy.
  void handedOverDocumentTakesTheRatesOfTheSaleDate_data() {
    // Column stored is in the order amount without tax, amount with tax, rate, while column line
    // starts with the rate.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("goods");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("payment");
    QTest::addColumn<QStringList>("journal");
    QTest::addColumn<QString>("setting");
    QTest::newRow("quote") << "見積入力" << "見積書TBL" << "見積書商品TBL" << "1000|1100|10" << "12|1,000|1,120"
                           << "1,000|120"
                           << QStringList{"1121|4112|1|1120", "4112|1121|-1|1000", "2115|1121|-1|120"} << "1";
    // 8 % was not the class's rate on 04/15, which was 10 %, so it counts as typed and is kept; a
    // stored 10 % is taken as the class's own and becomes 12 %.
    QTest::newRow("quote at a typed 8 %") << "見積入力" << "見積書TBL" << "見積書商品TBL" << "1000|1080|8" << "8|1,000|1,080"
                                          << "1,000|80"
                                          << QStringList{"1121|4112|1|1080", "4112|1121|-1|1000", "2115|1121|-1|80"} << "1";
    QTest::newRow("provisional slip") << "仮納品書入力" << "仮納品書TBL" << "仮納品書商品TBL" << "1000|1100|10"
                                      << "12|1,000|1,120" << "1,000|120"
                                      << QStringList{"1121|4112|1|1120", "4112|1121|-1|1000", "2115|1121|-1|120"}
                                      << "1";
    // a book whose sales start without tax: the document's tax comes with it
    QTest::newRow("quote at a typed 8 %, sales setting 0")
        << "見積入力" << "見積書TBL" << "見積書商品TBL" << "1000|1080|8" << "8|1,000|1,080" << "1,000|80"
        << QStringList{"1121|4112|1|1080", "4112|1121|-1|1000", "2115|1121|-1|80"} << "0";
    QTest::newRow("provisional slip, sales setting 0")
        << "仮納品書入力" << "仮納品書TBL" << "仮納品書商品TBL" << "1000|1100|10" << "12|1,000|1,120" << "1,000|120"
        << QStringList{"1121|4112|1|1120", "4112|1121|-1|1000", "2115|1121|-1|120"} << "0";
  }
  void handedOverDocumentTakesTheRatesOfTheSaleDate() {
    QFETCH(QString, mode);
    QFETCH(QString, header);
    QFETCH(QString, goods);
    QFETCH(QString, stored);
    保存環境 env;
    QFETCH(QString, setting);
    設定値書込み("売上の消費税計上既定値", setting);
    db::exec(共通接続, QStringLiteral("INSERT INTO %1 (見積ID, 日付, 担当者ID, 顧客ID) VALUES ('10000001', '2026/04/15', 1, "
                                      "'100001')").arg(header));
    const QStringList v = stored.split('|');
    db::exec(共通接続,
             QStringLiteral("INSERT INTO %1 (見積ID, 商品ID, 販売金額, 税込金額, 課税率, 数量, 貸借区分, 並順) "
                            "VALUES ('10000001', '100001', ?, ?, ?, -1, -1, 0)").arg(goods),
             {v[0].toDouble(), v[1].toDouble(), v[2].toDouble()});
    db::exec(共通接続, "INSERT INTO 消費税率TBL (税率ID, 税率, 施行年月日, 区分ID) VALUES (5, 0.12, '2026/04/20', 1)");
    処理日付 = "2026/04/25";

    QPointer<SlipScreen> s = 再度開く(mode, "10000001");
    QVERIFY(s);
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s));
    QTEST(s->Txt課税率[0]->text() + "|" + s->Txt税抜額[0]->text() + "|" + s->Txt税込額[0]->text(), "line");
    // The document's lines carry tax, so the box must be ticked even in the rows whose sales
    // setting is 0.
    QVERIFY(s->Check消費税計上->isChecked());
    s->Txt担当者->setText("担当");
    if (s->Txt部門->isVisible()) s->Txt部門->setText("本店");
    // The amount is typed without tax; the tax beside it must then follow the goods, 120 at 12 %
    // or 80 at 8 %.
    入力(s->Txt金額欄[1], "1000");
    QTEST(s->Txt金額欄[1]->text() + "|" + s->Txt税金額欄[1]->text(), "payment");
    s->Txt摘要文->setText("編入");
    env.answers.消去();
    s->Com保存->click();
    const bool 閉じた = !s || !s->isVisible();
    if (s) s->close();
    QVERIFY2(閉じた, qPrintable(env.answers.本文一覧().join(" / ")));
    const QString 保存 =
        db::scalar(共通接続, "SELECT 仕訳番号 FROM 主仕訳 WHERE 摘要文 = '編入' AND 日付 LIKE '2026/04/25%'").toString();
    QVERIFY(!保存.isEmpty());
    QFETCH(QString, line);
    QCOMPARE(行("SELECT 課税率, 販売金額, 税込金額 FROM 商品出納帳 WHERE 仕訳番号 = '" + 保存 + "'"),
             QStringList{QString(line).remove(',')});
    QTEST(行("SELECT 科目ID, 相手科目ID, 貸借区分, 金額 FROM 仕訳帳 WHERE 仕訳番号 = '" + 保存 + "' ORDER BY rowid"), "journal");
    // Saving the sale also marks the quote or provisional slip as sold.
    QCOMPARE(db::scalar(共通接続, QStringLiteral("SELECT 売上完了済 FROM %1").arg(header)).toString(), "売上済み");
  }

  // 12 % in force from 04/20. A slip whose lines are entered on one side of
  // that date and whose date is then typed on the other: a line at its
  // class's rate takes the class's rate of the typed date (a sale keeps its
  // tax-exclusive amount), a typed rate stays, the payment row's tax and the
  // breakdown comments follow, and the slip saves at those rates.
  void typedDateRerates_data() {
    // Column opened is the working date when the slip is opened and day is what is then typed into
    // the day box; before and line are the goods line on either side of that entry.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("party");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("day");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("payment");
    QTest::addColumn<QStringList>("journal");
    QTest::newRow("new credit sale")
        << "通常入力" << "売上" << "100001" << "" << "2026/04/15" << "25" << 1 << "10|1,000|1,100" << "12|1,000|1,120"
        << "1,000|120" << QStringList{"1121|4112|1|1120", "4112|1121|-1|1000", "2115|1121|-1|120"};
    QTest::newRow("new credit sale at a typed 8 %")
        << "通常入力" << "売上" << "100001" << "8" << "2026/04/15" << "25" << 1 << "8|1,000|1,080" << "8|1,000|1,080"
        << "1,000|80" << QStringList{"1121|4112|1|1080", "4112|1121|-1|1000", "2115|1121|-1|80"};
    QTest::newRow("new walk-in sale")
        << "通常入力" << "売上" << "100000" << "" << "2026/04/15" << "25" << 0 << "10|1,000|1,100" << "12|1,000|1,120"
        << "1,000|120" << QStringList{"1111|4111|1|1120", "4111|1111|-1|1000", "2115|1111|-1|120"};
    QTest::newRow("new cash purchase")
        << "通常入力" << "仕入" << "200000" << "" << "2026/04/15" << "25" << 1 << "10|600|660" << "12|600|672"
        << "600|72" << QStringList{"5211|1111|1|600", "1111|5211|-1|672", "2115|1111|1|72"};
    // On 04/25 the price of 1,100 with tax is split at 12 %: 1,100 / 1.12 gives 982. Dated back,
    // 982 is kept and 10 % adds 98, so the total is 1,080. The payment row ends at the goods' 982
    // although 1000 was typed there.
    QTest::newRow("new credit sale dated back")
        << "通常入力" << "売上" << "100001" << "" << "2026/04/25" << "15" << 1 << "12|982|1,100" << "10|982|1,080"
        << "982|98" << QStringList{"1121|4112|1|1080", "4112|1121|-1|982", "2115|1121|-1|98"};
    QTest::newRow("copy opened on the old working date")
        << "再使用入力" << "売上" << "100001" << "" << "2026/04/15" << "25" << 1 << "10|1,000|1,100"
        << "12|1,000|1,120" << "1,000|120" << QStringList{"1121|4112|1|1120", "4112|1121|-1|1000", "2115|1121|-1|120"};
    QTest::newRow("copy at a typed 8 %")
        << "再使用入力" << "売上" << "100001" << "8" << "2026/04/15" << "25" << 1 << "8|1,000|1,080" << "8|1,000|1,080"
        << "1,000|80" << QStringList{"1121|4112|1|1080", "4112|1121|-1|1000", "2115|1121|-1|80"};
  }
  void typedDateRerates() {
    QFETCH(QString, mode);
    QFETCH(QString, kind);
    QFETCH(QString, party);
    QFETCH(QString, typed);
    QFETCH(QString, opened);
    QFETCH(int, row);
    保存環境 env;
    db::exec(共通接続, "INSERT INTO 消費税率TBL (税率ID, 税率, 施行年月日, 区分ID) VALUES (5, 0.12, '2026/04/20', 1)");
    // the lines on the slip as first opened
    const auto 行を入れる = [&](SlipScreen* s) {
      担当を入れる(s);
      s->社氏名読込み表示_売上仕入(party);
      りんご一つ(s);
      if (!typed.isEmpty()) 入力(s->Txt課税率[0], typed);
      // The walk-in customer and the cash supplier get no typed amount, since their payment row
      // fills itself.
      if (kind == "売上" && party != "100000") 入力(s->Txt金額欄[1], "1000");
    };
    QPointer<SlipScreen> s;
    const bool 複写 = mode == "再使用入力";
    if (複写) {
      {
        QPointer<SlipScreen> o = 開く(kind);
        行を入れる(o);
        o->Txt摘要文->setText("元");
        o->Com保存->click();
        QVERIFY2(!o || !o->isVisible(), qPrintable(env.answers.本文一覧().join(" / ")));
      }
      const QString 元 = 売上番号();
      // The comment's price has to match the line it belongs to: 1100 at the class's 10 %, 1080 at
      // the typed 8 %.
      db::exec(共通接続,
               "INSERT INTO 商品内訳メモ (仕訳番号, 商品ID, 税込単価, コメント, 数量) VALUES (?, '100001', ?, '箱入り', 1)",
               {元, typed.isEmpty() ? 1100 : 1080});
      処理日付 = opened;
      s = 再度開く(mode, 元);
      QVERIFY(s);
      s->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(s));
      担当を入れる(s);
    } else {
      処理日付 = opened;
      s = 開く(kind);
      行を入れる(s);
    }
    QTEST(s->Txt課税率[0]->text() + "|" + s->Txt税抜額[0]->text() + "|" + s->Txt税込額[0]->text(), "before");

    QFETCH(QString, day);
    // Only the day changes; month and year stay, so 15 and 25 fall on the two sides of 04/20.
    入力(s->Txt日, day);
    QTEST(s->Txt課税率[0]->text() + "|" + s->Txt税抜額[0]->text() + "|" + s->Txt税込額[0]->text(), "line");
    QTEST(s->Txt金額欄[row]->text() + "|" + s->Txt税金額欄[row]->text(), "payment");
    if (複写)
      QCOMPARE(db::scalar(共通接続, "SELECT 税込単価 FROM temp.商品内訳メモ仮").toDouble(), typed.isEmpty() ? 1120.0 : 1080.0);
    s->Txt摘要文->setText("後");
    env.answers.消去();
    s->Com保存->click();
    const bool 閉じた = !s || !s->isVisible();
    if (s) s->close();
    QVERIFY2(閉じた, qPrintable(env.answers.本文一覧().join(" / ")));
    // Searching under the typed day also proves that the slip was stored with that date and not
    // with the working date.
    const QString 保存 = db::scalar(共通接続, "SELECT 仕訳番号 FROM 主仕訳 WHERE 摘要文 = '後' AND 日付 LIKE ?",
                                    {"2026/04/" + day + "%"}).toString();
    QVERIFY(!保存.isEmpty());
    QFETCH(QString, line);
    QCOMPARE(行("SELECT 課税率, 販売金額, 税込金額 FROM 商品出納帳 WHERE 仕訳番号 = '" + 保存 + "'"),
             QStringList{QString(line).remove(',')});
    QTEST(行("SELECT 科目ID, 相手科目ID, 貸借区分, 金額 FROM 仕訳帳 WHERE 仕訳番号 = '" + 保存 + "' ORDER BY rowid"), "journal");
  }

  // 12 % in force from 04/20. A rate typed over the class's is the line's
  // own, also where it equals the class's rate on the other side of the
  // change: moving the slip's date back and forth, or opening it on the other
  // side, never re-rates it.
  void typedClassRateStaysAcrossDateMoves_data() {
    // Each entry of days is typed in turn, and the goods line must read the same after every one
    // of them.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QStringList>("days");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("journal");
    // At a typed 10 % the 982 without tax gives 98 tax and 1,080 in total. On 04/15 this equals
    // the class's own rate, so a line judged by its rate alone would turn to 12 % on the way back
    // to 04/25.
    const QStringList 十 = {"1121|4112|1|1080", "4112|1121|-1|982", "2115|1121|-1|98"};
    QTest::newRow("new sale at a typed 10 %") << "通常入力" << "2026/04/25" << QStringList{"15", "25"}
                                              << "10|982|1,080" << 十;
    QTest::newRow("copy at a typed 10 % opened before the change")
        << "再使用入力" << "2026/04/15" << QStringList{"25"} << "10|982|1,080" << 十;
    QTest::newRow("correction at a typed 10 %") << "修正入力1" << "2026/04/25" << QStringList{"15", "25"}
                                                << "10|982|1,080" << 十;
    // The mirrored case: the document quoted 12 % on a day when the class had 10 %, and 12 % is
    // the class's rate on the date of the sale.
    const QStringList 十二 = {"1121|4112|1|1120", "4112|1121|-1|1000", "2115|1121|-1|120"};
    QTest::newRow("quote at a typed 12 % dated back")
        << "見積入力" << "2026/04/25" << QStringList{"15"} << "12|1,000|1,120" << 十二;
    QTest::newRow("provisional slip at a typed 12 % dated back and forth")
        << "仮納品書入力" << "2026/04/25" << QStringList{"15", "25", "15"} << "12|1,000|1,120" << 十二;
  }
  void typedClassRateStaysAcrossDateMoves() {
    QFETCH(QString, mode);
    QFETCH(QString, opened);
    QFETCH(QStringList, days);
    保存環境 env;
    db::exec(共通接続, "INSERT INTO 消費税率TBL (税率ID, 税率, 施行年月日, 区分ID) VALUES (5, 0.12, '2026/04/20', 1)");
    // a credit sale of 04/25 with its line typed at the old 10 %
    const auto 十で売る = [&](SlipScreen* s) {
      担当を入れる(s);
      s->社氏名読込み表示_売上仕入("100001");
      りんご一つ(s);
      入力(s->Txt課税率[0], "10");
      入力(s->Txt金額欄[1], "982");
    };
    QPointer<SlipScreen> s;
    if (mode == "通常入力") {
      処理日付 = opened;
      s = 開く("売上");
      十で売る(s);
    } else if (mode == "再使用入力" || mode == "修正入力1") {
      // The sale is stored on 04/25, where 10 % differs from the class's 12 % and is thus
      // recognisably typed. The working date moves to the row's opening date only afterwards.
      処理日付 = "2026/04/25";
      {
        QPointer<SlipScreen> o = 開く("売上");
        十で売る(o);
        o->Txt摘要文->setText("元");
        o->Com保存->click();
        QVERIFY2(!o || !o->isVisible(), qPrintable(env.answers.本文一覧().join(" / ")));
      }
      const QString 元 = db::scalar(共通接続, "SELECT 仕訳番号 FROM 主仕訳 WHERE 摘要文 = '元'").toString();
      QVERIFY(!元.isEmpty());
      処理日付 = opened;
      s = 再度開く(mode, 元);
    } else {
      // the document of 04/15 quotes 12 % over the class's 10 % of that day
      const QString 表 = mode == "見積入力" ? "見積書" : "仮納品書";
      db::exec(共通接続, QStringLiteral("INSERT INTO %1TBL (見積ID, 日付, 担当者ID, 顧客ID) VALUES ('10000001', "
                                        "'2026/04/15', 1, '100001')").arg(表));
      db::exec(共通接続, QStringLiteral("INSERT INTO %1商品TBL (見積ID, 商品ID, 販売金額, 税込金額, 課税率, 数量, "
                                        "貸借区分, 並順) VALUES ('10000001', '100001', 1000, 1120, 12, -1, -1, 0)").arg(表));
      処理日付 = opened;
      s = 再度開く(mode, "10000001");
    }
    QVERIFY(s);
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s));
    担当を入れる(s);
    // A document brings goods but no payment, so the amount is typed here; the sales already had
    // their 982 entered.
    if (mode == "見積入力" || mode == "仮納品書入力") 入力(s->Txt金額欄[1], "1000");
    QFETCH(QString, line);
    for (const QString& 日 : days) {
      入力(s->Txt日, 日);
      // Compared after each move rather than at the end, because a rate lost on one move could
      // come back by chance on the next.
      QCOMPARE(s->Txt課税率[0]->text() + "|" + s->Txt税抜額[0]->text() + "|" + s->Txt税込額[0]->text(), line);
    }
    s->Txt摘要文->setText("後");
    env.answers.消去();
    s->Com保存->click();
    const bool 閉じた = !s || !s->isVisible();
    if (s) s->close();
    QVERIFY2(閉じた, qPrintable(env.answers.本文一覧().join(" / ")));
    const QString 保存 = db::scalar(共通接続, "SELECT 仕訳番号 FROM 主仕訳 WHERE 摘要文 = '後'").toString();
    QVERIFY(!保存.isEmpty());
    QCOMPARE(行("SELECT 課税率, 販売金額, 税込金額 FROM 商品出納帳 WHERE 仕訳番号 = '" + 保存 + "'"),
             QStringList{QString(line).remove(',')});
    QTEST(行("SELECT 科目ID, 相手科目ID, 貸借区分, 金額 FROM 仕訳帳 WHERE 仕訳番号 = '" + 保存 + "' ORDER BY rowid"), "journal");
  }
};

// The test class is defined in a source file, so the output of moc is included after it; without
// that, the slots and the meta-object would not be defined.
TRELMONT_TEST_MAIN(TestSlipReload)
#include "tst_slip_reload.moc"
