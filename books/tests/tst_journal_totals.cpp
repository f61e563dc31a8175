/*
 * Checks that the monthly totals in 科目月計 agree with the journal lines in 仕訳帳 however the lines are
 * changed. 科目月計照合 compares the two and returns the differences as texts, so an empty list means
 * agreement. The tests change lines through the posting calls or by direct SQL, let a posting
 * fail, or put the totals wrong on purpose to see the check report it.
 */
#include <QtTest>

#include "books/account_code_change.h"
#include "books/journal_delete.h"
#include "books/journal_month_move.h"
#include "books/posting.h"
#include "books/tests/books_fixture.h"
#include "books/tests/journal_totals_fixture.h"
#include "common/month_totals.h"
#include "posting_support.h"
#include "tests/support/test_main.h"

using namespace 記帳試験;
using namespace 帳簿試験;
using 科目月計試験::準備;

namespace {

伝票記帳入力 掛売り(const QString& 金額) {
  return 伝票("売上", "100001", {{"掛 売 上", 金額, "100"}}, {{"P1", 1, 1000, 1100}});
}

// Gives "amount/count" for one account, month and side, or an empty text when there is no such
// row.
QString 月計(const QString& 科目, const QString& 月, int 区分) {
  return 行一覧("SELECT 金額 || '/' || 件数 FROM 科目月計 WHERE 科目ID = ? AND 処理年月 = ? AND 貸借区分 = ?",
                {科目, 月, 区分})
      .join(',');
}

}  // namespace

class TestJournalTotals : public QObject {
  Q_OBJECT
  std::unique_ptr<testsupport::TempBooks> books;

 private slots:
  void init() {
    books = std::make_unique<testsupport::TempBooks>();
    準備();
  }
  void cleanup() {
    books.reset();
    仕訳時計 = nullptr;
  }

  // Whatever writes the lines, the totals follow inside its transaction.
  void totalsFollowEveryWriter_data() {
    QTest::addColumn<QString>("change");
    for (const char* s : {"記帳", "修正", "削除", "月移転", "科目コード変更", "空の金額と区分", "区分の反転", "他の列だけ",
                          "全行削除"})
      QTest::newRow(s) << QString::fromUtf8(s);
  }
  void totalsFollowEveryWriter() {
    QFETCH(QString, change);
    // The prepared book must agree first, or a difference found at the end could come from the
    // preparation and not from the change.
    QVERIFY2(科目月計照合(共通接続).isEmpty(), qPrintable(科目月計照合(共通接続).join('\n')));
    if (change == "記帳") {
      伝票記帳(掛売り("1000"));
    } else if (change == "修正") {
      const 伝票記帳結果 r = 伝票記帳(掛売り("1000"));
      伝票記帳入力 修正 = 掛売り("2500");
      // The mode and the number returned by the first posting make this a change of that journal
      // and not a second sale.
      修正.入力モード = "修正入力1";
      修正.仕訳番号 = r.仕訳番号;
      伝票記帳(修正);
    } else if (change == "削除") {
      仕訳全削除("10000003");
    } else if (change == "月移転") {
      処理月移転実行("10000001", "202604", "202602");
    } else if (change == "科目コード変更") {
      科目コード変更登録("5711", "5798");
    } else if (change == "空の金額と区分") {
      // Lines with a NULL amount, side or account must be treated alike by the totals and by the
      // check. The last update then moves a line from no account to 1111 and into another month.
      db::exec(共通接続, "UPDATE 仕訳帳 SET 金額 = NULL WHERE 仕訳番号 = '10000003'");
      db::exec(共通接続, "UPDATE 仕訳帳 SET 貸借区分 = NULL WHERE 仕訳番号 = '10000004'");
      db::exec(共通接続, "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 金額) VALUES ('10000005', NULL, 10)");
      db::exec(共通接続, "UPDATE 仕訳帳 SET 科目ID = '1111', 処理年月 = '202603' WHERE 仕訳番号 = '10000005'");
    } else if (change == "区分の反転") {
      // Each line of this journal leaves the total of one side and joins that of the other.
      db::exec(共通接続, "UPDATE 仕訳帳 SET 貸借区分 = -貸借区分 WHERE 仕訳番号 = '10000002'");
    } else if (change == "他の列だけ") {
      // A total is kept by account, month and side, so neither of these columns may change it.
      db::exec(共通接続, "UPDATE 仕訳帳 SET 原価 = 1, 相手科目ID = '9999'");
    } else if (change == "全行削除") {
      db::exec(共通接続, "DELETE FROM 仕訳帳");
      QVERIFY(行一覧("SELECT * FROM 科目月計").isEmpty());
    }
    QVERIFY2(科目月計照合(共通接続).isEmpty(), qPrintable(科目月計照合(共通接続).join('\n')));
  }

  // Two lines of one account, month and side are one row; the row goes with
  // its last line.
  void rowsSumAndVanish() {
    QCOMPARE(月計("5711", "202604", 1), QString("1000.0/2"));
    QCOMPARE(月計("1111", "202604", -1), QString("1000.0/2"));
    仕訳全削除("10000003");
    // 10000003 held 700 of the 1000, which leaves one line of 300. When that goes too, the row
    // itself is gone and the text is empty, not "0.0/0".
    QCOMPARE(月計("5711", "202604", 1), QString("300.0/1"));
    仕訳全削除("10000004");
    QCOMPARE(月計("5711", "202604", 1), QString());
  }

  // A posting that fails leaves the totals as they were.
  void failedPostingLeavesTheTotals() {
    const QStringList 前 = 行一覧("SELECT * FROM 科目月計 ORDER BY 1, 2, 3");
    記帳工程通知 = [](const QString& 場所) {
      if (場所 == "仕訳点検中") throw db::DbError(db::ErrorKind::Other, 10, "試験の故障");
    };
    QVERIFY_THROWS_EXCEPTION(std::exception, 伝票記帳(掛売り("1000")));
    // The hook is global and would stop later postings as well. It is cleared before the
    // comparison because a failing QCOMPARE leaves the function at once.
    記帳工程通知 = nullptr;
    QCOMPARE(行一覧("SELECT * FROM 科目月計 ORDER BY 1, 2, 3"), 前);
  }

  // The check tells a total that went astray.
  void checkFindsADifference_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("found");
    QTest::newRow("amount") << "UPDATE 科目月計 SET 金額 = 金額 + 1 WHERE 科目ID = '4112'" << "科目月計 4112 202604 -1 5001";
    // The first word of a difference names the table that has the reported row: here the lines
    // still hold 100 for which no total is left.
    QTest::newRow("missing row") << "DELETE FROM 科目月計 WHERE 科目ID = '4111'" << "仕訳帳 4111 202602 -1 100";
    // The amount is 0 and the row is reported all the same, so a surplus row is found even when no
    // money differs.
    QTest::newRow("extra row") << "INSERT INTO 科目月計 VALUES ('9999', '202604', 1, 0, 1)" << "科目月計 9999 202604 1 0";
  }
  void checkFindsADifference() {
    QFETCH(QString, sql);
    QFETCH(QString, found);
    db::exec(共通接続, sql);
    const QStringList d = 科目月計照合(共通接続);
    // The text is searched for, not compared whole, so the check may list further differences
    // beside the expected one.
    QVERIFY2(d.join('\n').contains(found), qPrintable(d.join('\n')));
  }
};

TRELMONT_TEST_MAIN(TestJournalTotals)
#include "tst_journal_totals.moc"
