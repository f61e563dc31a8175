/*
 * Checks that the stored receivable totals, 売掛顧客計 and 売掛顧客日計, keep agreeing with the journal lines
 * they are summed from. The tests write to the books through the posting functions or plain SQL,
 * then ask 照合文, where an empty text means agreement. One test damages the totals on purpose to
 * show that the check reports it, and the last compares two ways of reading a balance day by day.
 * The tests share the connection 共通接続, so each builds its own books before touching it.
 */
#include <QtTest>

#include "books/journal_delete.h"
#include "books/journal_month_move.h"
#include "books/tests/books_fixture.h"
#include "books/tests/posting_support.h"
#include "print_forms/invoice_amounts.h"
#include "print_forms/invoice_balance_list.h"
#include "tests/support/invoice_fixture.h"
#include "tests/support/test_main.h"

using namespace 記帳試験;

namespace {

QString 照合文() { return 売掛残一覧::顧客計照合(共通接続).join('\n'); }

// Only the customer and the amount vary; the goods line stays one P1 at 1000 and 1100 whatever
// amount is given.
伝票記帳入力 掛売り(const QString& 顧客ID, const QString& 金額) {
  return 伝票("売上", 顧客ID, {{"掛 売 上", 金額, "100"}}, {{"P1", 1, 1000, 1100}});
}

}  // namespace

class TestReceivableTotals : public QObject {
  Q_OBJECT

 private slots:
  // Whatever writes the journals, their headers or their customer links,
  // the totals follow inside its transaction.
  void totalsFollowEveryWriter_data() {
    QTest::addColumn<QString>("change");
    // Each name must match a branch of totalsFollowEveryWriter exactly: the chain there has no
    // final else, so an unmatched name would pass without changing anything.
    for (const char* s : {"記帳", "修正", "削除", "月移転", "日付の変更", "日付を消す", "顧客の付け替え", "顧客を外す",
                          "空の金額と区分", "行の付け替え", "全行削除"})
      QTest::newRow(s) << QString::fromUtf8(s);
  }
  void totalsFollowEveryWriter() {
    QFETCH(QString, change);
    testsupport::TempBooks books;
    帳簿試験::月度作成("202501", "202604");
    勘定科目最大登録数 = 300;
    顧客登録("100001", "山田");
    顧客登録("100002", "佐藤");
    商品登録("P1", "冷蔵庫");
    仕訳時計 = [] { return QDateTime(QDate(2026, 4, 15), QTime(10, 0, 0)); };
    // The clock is a global, so the guard resets it even when a failed check returns early;
    // otherwise later tests would run on 15 April 2026.
    const auto 後始末 = qScopeGuard([] { 仕訳時計 = nullptr; });
    const 伝票記帳結果 先 = 伝票記帳(掛売り("100001", "1000"));
    伝票記帳(掛売り("100002", "3000"));
    // Without stored rows, an empty result of the check could mean that there was nothing to
    // compare.
    QVERIFY(db::scalar(共通接続, "SELECT COUNT(*) FROM 売掛顧客日計").toInt() > 0);
    QVERIFY2(照合文().isEmpty(), qPrintable(照合文()));
    if (change == "記帳") {
      伝票記帳(掛売り("100001", "2000"));
    } else if (change == "修正") {
      伝票記帳入力 修正 = 掛売り("100002", "2500");
      修正.入力モード = "修正入力1";
      修正.仕訳番号 = 先.仕訳番号;
      伝票記帳(修正);
      // The correction takes the only voucher of 100001 over to 100002, so the row of 100001 must
      // be gone, not left at zero.
      QCOMPARE(db::scalar(共通接続, "SELECT COUNT(*) FROM 売掛顧客計 WHERE 顧客ID = '100001'").toInt(), 0);
    } else if (change == "削除") {
      仕訳全削除(先.仕訳番号);
    } else if (change == "月移転") {
      処理月移転実行(先.仕訳番号, "202604", "202603");
    } else if (change == "日付の変更") {
      // The last second of a month: the time of day must not push the amount into the next day.
      db::exec(共通接続, "UPDATE 主仕訳 SET 日付 = '2026/03/31 23:59:59' WHERE 仕訳番号 = ?", {先.仕訳番号});
    } else if (change == "日付を消す") {
      db::exec(共通接続, "UPDATE 主仕訳 SET 日付 = NULL WHERE 仕訳番号 = ?", {先.仕訳番号});
      // This line is added while its header has no date, so it can only be counted under a day
      // once the next update sets one.
      db::exec(共通接続, "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 貸借区分, 金額) VALUES (?, '1121', 1, 5)", {先.仕訳番号});
      db::exec(共通接続, "UPDATE 主仕訳 SET 日付 = '2026/04/01' WHERE 仕訳番号 = ?", {先.仕訳番号});
    } else if (change == "顧客の付け替え") {
      db::exec(共通接続, "UPDATE 売掛元帳 SET 顧客ID = '100002' WHERE 仕訳番号 = ?", {先.仕訳番号});
    } else if (change == "顧客を外す") {
      db::exec(共通接続, "UPDATE 売掛元帳 SET 顧客ID = NULL WHERE 仕訳番号 = ?", {先.仕訳番号});
      db::exec(共通接続, "INSERT INTO 売掛元帳 (仕訳番号, 顧客ID) VALUES (?, '100002')", {先.仕訳番号});
    } else if (change == "空の金額と区分") {
      db::exec(共通接続, "UPDATE 仕訳帳 SET 金額 = NULL WHERE 仕訳番号 = ? AND 貸借区分 = 1", {先.仕訳番号});
      db::exec(共通接続, "UPDATE 仕訳帳 SET 貸借区分 = NULL WHERE 仕訳番号 = ? AND 貸借区分 = -1", {先.仕訳番号});
      db::exec(共通接続, "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 金額) VALUES (?, NULL, 10)", {先.仕訳番号});
      // The inserted line becomes a receivable line only here, still without a 貸借区分.
      db::exec(共通接続, "UPDATE 仕訳帳 SET 科目ID = '1121' WHERE 科目ID IS NULL");
    } else if (change == "行の付け替え") {
      db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 日付) VALUES ('10000900', '2026/05/02')");
      db::exec(共通接続, "INSERT INTO 売掛元帳 (仕訳番号, 顧客ID) VALUES ('10000900', '100002')");
      // The lines change date and customer at once, by going under another header; then that
      // header's own number changes.
      db::exec(共通接続, "UPDATE 仕訳帳 SET 仕訳番号 = '10000900' WHERE 仕訳番号 = ?", {先.仕訳番号});
      db::exec(共通接続, "UPDATE 主仕訳 SET 仕訳番号 = '10000901' WHERE 仕訳番号 = '10000900'");
    } else if (change == "全行削除") {
      db::exec(共通接続, "DELETE FROM 仕訳帳");
      QCOMPARE(db::scalar(共通接続, "SELECT COUNT(*) FROM 売掛顧客計").toInt(), 0);
      QCOMPARE(db::scalar(共通接続, "SELECT COUNT(*) FROM 売掛顧客日計").toInt(), 0);
    }
    QVERIFY2(照合文().isEmpty(), qPrintable(照合文()));
  }

  // The check tells a total that went astray.
  void checkFindsADifference_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("found");
    // The fixture's total is 500, so adding 1 must be reported as 501.
    QTest::newRow("amount") << "UPDATE 売掛顧客計 SET 金額 = 金額 + 1 WHERE 顧客ID = '100028' AND 科目ID = '1121'"
                            << "売掛顧客計 1121 100028  501";
    QTest::newRow("missing day") << "DELETE FROM 売掛顧客日計 WHERE 顧客ID = '100031'"
                                 << "明細 1111 100031 2026/04/02 300";
    // The amount is 0, yet the row must be reported because no line stands behind it.
    QTest::newRow("extra day") << "INSERT INTO 売掛顧客日計 VALUES ('1121', '100099', '2026/04/30', 0, 1)"
                               << "売掛顧客日計 1121 100099 2026/04/30 0";
  }
  void checkFindsADifference() {
    QFETCH(QString, sql);
    QFETCH(QString, found);
    invoice_fixture::帳簿 帳簿;
    // The books must agree first, so that the difference found below comes from the statement
    // alone.
    QVERIFY2(照合文().isEmpty(), qPrintable(照合文()));
    db::exec(共通接続, sql);
    QVERIFY2(照合文().contains(found), qPrintable(照合文()));
  }

  // Every day's balance of every customer read off the totals is the one
  // summed from its lines, across month ends, times of day and the days
  // the journals fall on.
  void balancesAreThoseOfTheLines() {
    invoice_fixture::帳簿 帳簿;
    // a journal dated beyond the books, one without a date, one dated with an empty text
    invoice_fixture::掛売("00000030", "2026/06/01", "100005", 90, 0);
    invoice_fixture::掛売("00000031", "", "100005", 70, 0);
    invoice_fixture::掛売("00000032", "2026/04/10", "100006", 50, 0);
    // The journal was entered with a date, so its 50 has to leave the totals again.
    db::exec(共通接続, "UPDATE 主仕訳 SET 日付 = NULL WHERE 仕訳番号 = '00000032'");
    QStringList 顧客;
    db::Query q(共通接続, "SELECT 顧客ID FROM MT_顧客台帳 ORDER BY 訪問順");
    while (q.next()) 顧客 << q.text(0);
    for (QDate d(2026, 2, 27); d <= QDate(2026, 6, 2); d = d.addDays(1)) {
      QHash<QString, double> 一覧;
      // Customers missing from the list read as 0 in the comparison below, so their balance from
      // the lines must be 0 too.
      for (const auto& r : 売掛残一覧::自由(d.day(), d.toString("yyyy/MM")).行) 一覧.insert(r.顧客ID, r.額);
      for (const QString& c : 顧客)
        QVERIFY2(一覧.value(c) == 請求金額::売掛残高_迄(c, d), qPrintable(c + " " + d.toString("yyyy/MM/dd")));
    }
  }
};

TRELMONT_TEST_MAIN(TestReceivableTotals)
#include "tst_receivable_totals.moc"
