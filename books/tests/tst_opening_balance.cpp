/*
 * Tests the opening balances below the screens: reading typed amounts, writing an account's pair
 * of lines, numbering the journals of customers and suppliers, and the hand-set month-end stock.
 * Account balances share journal 09999999, with 9999 as the counter account, while a party gets a
 * journal of its own counted down from 09999998. Tests that touch the database first open
 * temporary books, then prepare the months with 開く, write through the code under test and compare
 * rows read back as text joined by '|'.
 */
#include <QtTest>

#include "books/month_end_inventory.h"
#include "books/opening_balance.h"
#include "books/opening_party_balance.h"
#include "books/tests/books_fixture.h"
#include "common/stock_value.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace 帳簿試験;

namespace {

// Lines of the opening journal: account, counter, side, amount, month.
QStringList 開始行() {
  // The fields between amount and month are 担当者 and 原価, which the expected rows show as 0|0.
  return 行一覧(
      "SELECT 科目ID, 相手科目ID, 貸借区分, 金額, 担当者, 原価, 処理年月 FROM 仕訳帳 WHERE 仕訳番号 = '09999999' "
      "ORDER BY 科目ID, 相手科目ID");
}

void 顧客(const QString& id, const QString& 名) {
  // The id is bound twice, once as the key and once for the address, so customer 000002 lives at
  // 住所000002 and a test can tell whose address was fetched.
  db::exec(共通接続, "INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 新住所) VALUES (?, 'ｶﾅ', ?, '住所' || ?)",
           {id, 名, id});
}
void 仕入先(const QString& id, const QString& 名) {
  db::exec(共通接続, "INSERT INTO MT_仕入先台帳 (仕先ID, 仕先かな名, 会社名) VALUES (?, 'ｶﾅ', ?)", {id, 名});
}

// Each party journal: number, memo, slip, month, and its lines and
// sub-ledger rows.
QStringList 掛仕訳() {
  // The inner SELECT is ordered by rowid so that the lines join in the order they were written.
  // Numbers are compared as text: '10000000' sorts after '09999999', which keeps daily journals
  // out along with the opening journal. Descending order puts the first saved party first, and a
  // party missing from a sub-ledger leaves that field empty.
  return 行一覧(
      "SELECT h.仕訳番号, h.日付, h.摘要文, h.伝票番号, h.処理年月, "
      " (SELECT GROUP_CONCAT(科目ID || ':' || 相手科目ID || ':' || 貸借区分 || ':' || CAST(金額 AS INTEGER), ',') FROM "
      "   (SELECT * FROM 仕訳帳 l WHERE l.仕訳番号 = h.仕訳番号 ORDER BY rowid)), "
      " (SELECT GROUP_CONCAT(顧客ID || ':' || 摘要文) FROM 売掛元帳 u WHERE u.仕訳番号 = h.仕訳番号), "
      " (SELECT GROUP_CONCAT(仕先ID || ':' || 摘要文) FROM 買掛元帳 k WHERE k.仕訳番号 = h.仕訳番号) "
      "FROM 主仕訳 h WHERE h.仕訳番号 < '09999999' ORDER BY h.仕訳番号 DESC");
}

// Month areas from March, the starter book's opening journal taken away.
void 開く(int 決算月 = 12) {
  月度作成("202603", "202605", 決算月);
  // With the starter's header gone, a test that finds a header afterwards knows that the code
  // under test wrote it.
  db::exec(共通接続, "DELETE FROM 主仕訳");
}

}  // namespace

class TestOpeningBalance : public QObject {
  Q_OBJECT
 private slots:
  // The open side can't be read from the first digit: 4199 is credit but 4219 debit, and within
  // the fives 5211 is debit, 5311 and 5401 credit, 5799 debit again.
  void side_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("side");
    QTest::newRow("assets") << "1113" << "L";
    QTest::newRow("top of debit") << "2099" << "L";
    QTest::newRow("liabilities") << "2112" << "R";
    QTest::newRow("sales") << "4199" << "R";
    QTest::newRow("discounts") << "4219" << "L";
    QTest::newRow("purchases") << "5211" << "L";
    QTest::newRow("purchase rebates") << "5311" << "R";
    QTest::newRow("class 54") << "5401" << "R";
    QTest::newRow("expenses") << "5799" << "L";
    QTest::newRow("other income") << "6111" << "R";
    QTest::newRow("other expense") << "7111" << "L";
    QTest::newRow("special gain") << "8111" << "R";
    QTest::newRow("special loss") << "9111" << "L";
    QTest::newRow("balance") << "9999" << "L";
    // Codes below the range and an empty code give no side at all, while a code of letters such as
    // XX1 falls to debit.
    QTest::newRow("below 10") << "0999" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("letters") << "XX1" << "L";
  }
  void side() {
    QFETCH(QString, code);
    QFETCH(QString, side);
    QCOMPARE(FUN着色側の左右検出(code), side);
  }

  void amountRead_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("amount");
    QTest::newRow("commas") << "1,234" << true << 1234;
    QTest::newRow("plain") << "500" << true << 500;
    // Empty and blank text count as an accepted 0, which is how a user takes a balance away; see
    // the emptied row of writePairs.
    QTest::newRow("emptied") << "" << true << 0;
    QTest::newRow("blank") << "   " << true << 0;
    QTest::newRow("minus") << "-2,000" << true << -2000;
    // Reading stops at the first character that doesn't belong to a number, so text is refused
    // only when no digits lead it: 12円 gives 12, ¥100 is refused.
    QTest::newRow("digits then letters") << "12円" << true << 12;
    // A half goes to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Plain rounding up would
    // give 3 for the first.
    QTest::newRow("half to even down") << "2.5" << true << 2;
    QTest::newRow("half to even up") << "3.5" << true << 4;
    // The largest 32-bit value is accepted; the refused rows below lie one step outside the range
    // at either end.
    QTest::newRow("largest") << "2,147,483,647" << true << 2147483647;
    QTest::newRow("letters") << "abc" << false << 0;
    QTest::newRow("yen sign first") << "¥100" << false << 0;
    QTest::newRow("beyond 32 bits") << "2147483648" << false << 0;
    QTest::newRow("below 32 bits") << "-2147483649" << false << 0;
  }
  void amountRead() {
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(int, amount);
    QString 理由;
    const auto v = 財務金額読取り(text, &理由);
    // QCOMPARE leaves the test when it fails, so *v below is read only if a value is there.
    QCOMPARE(v.has_value(), accepted);
    if (accepted) QCOMPARE(*v, amount);
    else QVERIFY(理由 == 数字入力要求 || 理由 == 金額範囲外);
    // Other refusals may carry either message; for plain letters the request for a number is
    // required.
    if (text == "abc") QCOMPARE(理由, 数字入力要求);
  }

  // The pair of an account follows its box: written, changed, removed, and
  // the header comes with the first pair.
  void writePairs_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("side");
    QTest::addColumn<QList<int>>("amounts");
    QTest::addColumn<QStringList>("lines");
    // A balance is two lines: the account on its own side, and 9999 on the opposite side with the
    // same amount.
    QTest::newRow("debit 1,234") << "1113" << 1 << QList<int>{1234}
                                 << QStringList{"1113|9999|1|1234|0|0|202603", "9999|1113|-1|1234|0|0|202603"};
    QTest::newRow("changed to 500") << "1113" << 1 << QList<int>{1234, 500}
                                    << QStringList{"1113|9999|1|500|0|0|202603", "9999|1113|-1|500|0|0|202603"};
    // Writing 0 removes both lines rather than leaving a pair with amount 0.
    QTest::newRow("emptied") << "1113" << 1 << QList<int>{1234, 0} << QStringList{};
    QTest::newRow("credit") << "2112" << -1 << QList<int>{800}
                            << QStringList{"2112|9999|-1|800|0|0|202603", "9999|2112|1|800|0|0|202603"};
    // A negative amount keeps its sign on both lines; the sides are not swapped to make it
    // positive.
    QTest::newRow("negative") << "1113" << 1 << QList<int>{-70}
                              << QStringList{"1113|9999|1|-70|0|0|202603", "9999|1113|-1|-70|0|0|202603"};
  }
  void writePairs() {
    QFETCH(QString, code);
    QFETCH(int, side);
    QFETCH(QList<int>, amounts);
    QFETCH(QStringList, lines);
    testsupport::TempBooks books;
    開く();
    ディスクへ書き込み2("202603", "1111", 9000, 1);  // another account stays
    // The amounts go to the same account in turn, so {1234, 500} must end as one pair of 500 and
    // not as two pairs or a sum.
    for (int a : amounts) ディスクへ書き込み2("202603", code, a, side);
    QStringList 期待 = lines;
    期待 << "1111|9999|1|9000|0|0|202603" << "9999|1111|-1|9000|0|0|202603";
    // The 1111 pair was appended at the end, so both lists are sorted before they are compared.
    期待.sort();
    QStringList 実際 = 開始行();
    実際.sort();
    QCOMPARE(実際, 期待);
    // However many pairs were written, one header exists, dated the last day of the month.
    QCOMPARE(行一覧("SELECT 仕訳番号, 日付, 摘要文, 伝票番号, 処理年月 FROM 主仕訳"),
             QStringList{"09999999|2026/03/31|繰越し額|-------|202603"});
  }

  void headerOnlyWhenTheMonthHasNone() {
    testsupport::TempBooks books;
    開く();
    QVERIFY(開始仕訳見出し追加("202603"));
    // The return value tells whether a header was added, so the second call must answer false and
    // leave the first header alone.
    QVERIFY(!開始仕訳見出し追加("202603"));
    QCOMPARE(行一覧("SELECT 仕訳番号 FROM 主仕訳"), QStringList{"09999999"});
  }

  void fiscalClosingMonth() {
    testsupport::TempBooks books;
    開く(3);
    // With closing month 3, March 2026 closes its own year. With 12, the same month belongs to the
    // year ending in 202612.
    QCOMPARE(FUN決算月度("202603"), QString("202603"));
    開く();
    QCOMPARE(FUN決算月度("202603"), QString("202612"));
  }

  void gridRows() {
    testsupport::TempBooks books;
    開く();
    const auto 行 = 財務残高行一覧();
    // Seven rows of the grid are not accounts: separators and computed rows such as XX1 or ZZ2.
    QCOMPARE(int(行.size()), FUN財務残高科目数() + 7);
    const auto 位置 = [&](const QString& c) {
      for (int i = 0; i < 行.size(); ++i)
        if (行[i].コード == c) return i;
      return -1;
    };
    // XX1 stands directly above the purchases account and XX2 directly below it; ZZ1 follows the
    // net-profit account, then a separator with an empty code.
    QCOMPARE(位置("XX1") + 1, 位置(仕入科目ID));
    QCOMPARE(位置("XX2") - 1, 位置(仕入科目ID));
    QCOMPARE(位置("ZZ1") - 1, 位置(当期利益科目ID));
    QCOMPARE(行[位置("ZZ1") + 1].コード, QString());
    QCOMPARE(行[行.size() - 2].コード, QString("XX3"));
    QCOMPARE(行.last().コード, QString("ZZ2"));
    QCOMPARE(行.last().名前, QString("損益計算書合計額"));
  }

  void colours_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("yearStart");
    QTest::addColumn<QString>("locks");  // debit, credit: 1 locked
    QTest::addColumn<int>("codeColour");
    QTest::newRow("asset") << "1113" << false << "01" << 0xFFFFE0;
    QTest::newRow("liability") << "2113" << false << "10" << 0xFFFFC0;
    // 1121 is the account that customer balances post to. It is locked on both sides, so the grid
    // takes no typing there.
    QTest::newRow("receivable locked") << "1121" << false << "11" << 0xFFFFE0;
    QTest::newRow("stock locked") << "1399" << false << "11" << 0xFFFFE0;
    QTest::newRow("profit locked") << "3299" << false << "11" << 0xFFFFC0;
    // A sales account is open on its credit side until the yearStart argument is true; then both
    // sides lock while the colour stays.
    QTest::newRow("sales open") << "4111" << false << "10" << 0xE0FFC0;
    QTest::newRow("sales at year start") << "4111" << true << "11" << 0xE0FFC0;
    QTest::newRow("ZZ1") << "ZZ1" << false << "11" << 0xFFFF80;
    QTest::newRow("ZZ2") << "ZZ2" << false << "11" << 0x00FF00;
    QTest::newRow("XX1") << "XX1" << false << "11" << 0xE0FFC0;
    QTest::newRow("separator") << "" << false << "11" << 0xFFFFE0;
  }
  void colours() {
    QFETCH(QString, code);
    QFETCH(bool, yearStart);
    QFETCH(QString, locks);
    QFETCH(int, codeColour);
    testsupport::TempBooks books;
    開く();
    const 財務残高枠 f = 各枠の着色(code, yearStart);
    QCOMPARE(QString("%1%2").arg(int(f.借方錠)).arg(int(f.貸方錠)), locks);
    QCOMPARE(f.科目色, codeColour);
    QCOMPARE(現在処理項目, QString("初期設定"));
    QCOMPARE(f.帯, code.isEmpty());
    // Both ZZ rows hide their code, while XX rows and even the separator have the flag set.
    QCOMPARE(f.番号表示, !code.startsWith("ZZ"));
  }

  void balancesByAccount() {
    testsupport::TempBooks books;
    開く();
    ディスクへ書き込み2("202603", "1113", 700, 1);
    ディスクへ書き込み2("202603", "2112", 300, -1);
    仕訳("10000000", "202604", "1113", "4111", 50);  // a later month stays out
    const auto r = 科目別残高("202603");
    // Both pairs also wrote lines for 9999, yet the counter account gets no entry of its own.
    QCOMPARE(r.keys(), (QList<QString>{"1113", "2112"}));
    QCOMPARE(r["1113"].借方, 700.0);
    // The flag tells a side without a balance from one whose balance is 0.
    QVERIFY(!r["1113"].貸方有り);
    QCOMPARE(r["2112"].貸方, 300.0);
  }

  // ---- the parties' opening balances ----

  void partyNumbersCountDown() {
    testsupport::TempBooks books;
    開く();
    顧客("000001", "青木");
    顧客("000002", "井上");
    ディスクへ書き込み2("202603", "1113", 100, 1);
    // The last row has no party and amount 0; it is passed over and uses up no number.
    QList<掛残高保存行> 行{{"", "000002", 1500}, {"", "000001", -300}, {"", "", 0}};
    掛金残高保存("売掛入金", "202603", "2026/03/31", 行);
    // Saving writes the new numbers back into the caller's rows, counting down in list order:
    // 09999998 first, then 09999997.
    QCOMPARE(行[0].仕訳ID, QString("09999998"));
    QCOMPARE(行[1].仕訳ID, QString("09999997"));
    QCOMPARE(掛仕訳(), (QStringList{
                          "09999998|2026/03/31|井上|--------|202603|1121:9999:1:1500,9999:1121:-1:1500|000002:繰越し額|",
                          "09999997|2026/03/31|青木|--------|202603|1121:9999:1:-300,9999:1121:-1:-300|000001:繰越し額|",
                      }));
    const auto 一覧 = 掛残高一覧("売掛入金", "202603");
    QStringList 番号;
    for (const auto& r : 一覧) 番号 << r.仕訳ID + ":" + r.相手ID + ":" + r.名前;
    QCOMPARE(番号, (QStringList{"09999998:000002:井上", "09999997:000001:青木"}));
    QCOMPARE(一覧[0].住所, QString("住所000002"));
    QCOMPARE(一覧[1].金額, -300.0);
    QCOMPARE(fun掛仕訳番号取得("売掛入金", "000001", "202603"), QString("09999997"));
    // A customer without an opening journal yields an empty number.
    QCOMPARE(fun掛仕訳番号取得("売掛入金", "000003", "202603"), QString());
  }

  void payablesSignAndRewrite() {
    testsupport::TempBooks books;
    開く();
    // The daily journal has a higher number and no 09999999 exists, but numbering must still begin
    // at 09999998, leaving 09999999 free for the opening journal.
    仕訳("10000000", "202604", "1111", "4111", 50);  // no opening header, a daily journal
    仕入先("200001", "丸山商事");
    QList<掛残高保存行> 行{{"", "200001", 4000}};
    掛金残高保存("買掛振替", "202603", "2026/03/31", 行);
    QCOMPARE(掛仕訳(),
             QStringList{"09999998|2026/03/31|丸山商事|--------|202603|2112:9999:-1:4000,9999:2112:1:4000||200001:繰越し額"});
    // The payable is stored on the credit side of 2112, but the list gives it back as a plain
    // positive 4000.
    QCOMPARE(掛残高一覧("買掛振替", "202603").value(0).金額, 4000.0);
    // The same number written again; an amount of 0 removes it everywhere.
    行 = {{"09999998", "200001", 4200}};
    掛金残高保存("買掛振替", "202603", "2026/03/31", 行);
    // Field 5, counted from 0, holds the joined lines of the journal.
    QCOMPARE(掛仕訳().value(0).section('|', 5, 5), QString("2112:9999:-1:4200,9999:2112:1:4200"));
    行 = {{"09999998", "200001", 0}};
    掛金残高保存("買掛振替", "202603", "2026/03/31", 行);
    QCOMPARE(掛仕訳(), QStringList{});
    // 掛仕訳 starts from the headers and would miss orphaned rows, so the sub-ledger and the lines
    // are searched directly. As text, < '1' catches numbers that begin with 0 and leaves the daily
    // journal out.
    QCOMPARE(行一覧("SELECT 仕訳番号 FROM 買掛元帳 UNION ALL SELECT 仕訳番号 FROM 仕訳帳 WHERE 仕訳番号 < '1'"), QStringList{});
  }

  // A write that fails part-way keeps every old opening journal as it was.
  void failedSaveKeepsOldJournals() {
    testsupport::TempBooks books;
    開く();
    顧客("000001", "青木");
    顧客("000002", "井上");
    QList<掛残高保存行> 行{{"", "000001", 100}, {"", "000002", 200}};
    掛金残高保存("売掛入金", "202603", "2026/03/31", 行);
    const QStringList 前 = 掛仕訳();
    // One row removes a journal, one changes its amount and one asks for a new number, so a
    // partial write would show whichever kind got through.
    QList<掛残高保存行> 新{{"09999998", "000001", 0}, {"09999997", "000002", 999}, {"", "000001", 5}};
    掛金残高書込み通知 = [](int i) {
      if (i == 3) throw std::runtime_error("disk full");
    };
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, 掛金残高保存("売掛入金", "202603", "2026/03/31", 新));
    // The hook is shared state that outlives this test; left set, it would break later saves too.
    掛金残高書込み通知 = nullptr;
    QCOMPARE(掛仕訳(), 前);
    // A number given to a row whose save was undone would point to a journal that doesn't exist,
    // so the row must stay without one.
    QCOMPARE(新[2].仕訳ID, QString());
  }

  // ---- the hand-set month-end inventory ----

  void handSetInventory_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("expected");
    // Here -1 stands for "expect the computed value"; it is a marker of this table and is not
    // stored.
    QTest::newRow("none stored") << QVariant() << -1;  // the computed value
    QTest::newRow("stored 0 counts") << QVariant(0) << 0;
    QTest::newRow("stored amount") << QVariant(1500000) << 1500000;
  }
  void handSetInventory() {
    QFETCH(QVariant, stored);
    QFETCH(int, expected);
    testsupport::TempBooks books;
    開く();
    // Four pieces at a cost of 250 make the computed stock 1000, an amount no row of the table
    // stores.
    db::exec(共通接続, "INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 管理) VALUES ('000001', '鍋', 250, 1)");
    db::exec(共通接続,
             "INSERT INTO 商品出納帳 (仕訳番号, 並順, 商品ID, 数量, 貸借区分, 仕客ID, 処理年月) "
             "VALUES ('10000000', 1, '000001', 4, 1, '200000', '202603')");
    // The negation means that a successful save returns a value that tests false.
    if (stored.isValid()) QVERIFY(!手動棚卸し額保存("202603", stored.toInt()));
    // The computed value must not change when an amount is set by hand; only the second function
    // prefers the stored one, and a stored 0 counts as set.
    QCOMPARE(FUN在庫集計額("202603"), 1000);
    QCOMPARE(FUN今月度手動棚卸し額("202603"), expected < 0 ? 1000 : expected);
    QCOMPARE(FUN今月度手動棚卸し額("202609"), FUN在庫集計額("202609"));  // no month area
  }

  void inventoryRead_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("amount");  // -1 refused
    QTest::newRow("separators") << "1,500,000" << 1500000;
    QTest::newRow("zero") << "0" << 0;
    // Stricter than 財務金額読取り: empty text and digits followed by letters are refused here, since a
    // stored 0 means a real stock of nothing.
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("letters") << "abc" << -1;
    QTest::newRow("digits then letters") << "12円" << -1;
    QTest::newRow("beyond 32 bits") << "3000000000" << -1;
  }
  void inventoryRead() {
    QFETCH(QString, text);
    QFETCH(int, amount);
    const auto v = 棚卸し額読取り(text);
    QCOMPARE(v.value_or(-1), amount);
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestOpeningBalance)
#include "tst_opening_balance.moc"
