/*
 * Writes rows into the tables kept beside the journal by calling their writers directly, then
 * reads the rows back through 共通接続. No journal is posted first, so the journal numbers are plain
 * strings chosen by each test. Goods lines come from 一行 and instalment terms from 契約, and a test
 * then changes single fields to reach its case. Each test creates its TempBooks before the first
 * write, because the writers and the checking queries work on shared books and not on an object
 * passed to them.
 */
#include <QtTest>

#include "books/breakdown_scratch.h"
#include "books/side_tables.h"
#include "common/globals.h"
#include "posting_support.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace 記帳試験;

namespace {

// Fills slot 0 and leaves the other slots at the defaults of 商品行配列, so a caller adds further lines
// by index. The signs of 数量 and 貸借 are not tied together here; the caller has to pass a matching
// pair.
商品行配列 一行(const QString& 商品ID, double 数量, double 税抜, double 税込, int16_t 貸借) {
  商品行配列 g;
  g.商品ID[0] = 商品ID;
  g.数量[0] = 数量;
  g.税抜額[0] = 税抜;
  g.税込額[0] = 税込;
  g.貸借区分[0] = 貸借;
  return g;
}

// The contracts differ only in their end month, the value that decides which slot is taken over in
// instalmentSlots.
割賦条件 契約(const QString& 終了年月) {
  割賦条件 c;
  c.品名 = "新契約";
  c.商品価格 = 100000;
  c.開始年月 = "2026/05";
  c.終了年月 = 終了年月;
  return c;
}

}  // namespace

class TestSideTables : public QObject {
  Q_OBJECT
 private slots:
  // No link for the walk-in customer, the cash supplier or a blank party.
  void receivableAndPayableLinks() {
    testsupport::TempBooks books;
    売掛元帳書込み("100000", "10000001", "m", "202604", "A");
    買掛元帳書込み("200000", "10000001", "m", "202604", "A");
    売掛元帳書込み("  ", "10000001", "m", "202604", "A");
    // Counts cannot be negative, so a sum of 0 proves both tables empty.
    QCOMPARE(件数("SELECT COUNT(*) FROM 売掛元帳") + 件数("SELECT COUNT(*) FROM 買掛元帳"), 0);
    売掛元帳書込み("100001", "10000002", "請求の摘要", "202604", "A1");
    買掛元帳書込み("200001", "10000003", "支払の摘要", "202604", "");
    // Joining with || also checks for missing values: one NULL column would make the whole result
    // NULL and the comparison fail.
    QCOMPARE(db::scalar(共通接続, "SELECT 仕訳番号 || 顧客ID || 摘要文 || 商品ID || 処理年月 FROM 売掛元帳").toString(),
             QString("10000002100001請求の摘要A1202604"));
    QCOMPARE(db::scalar(共通接続, "SELECT 仕先ID FROM 買掛元帳 WHERE 仕訳番号 = '10000003'").toString(), QString("200001"));
  }

  // Points per unit times the quantity, halves to even; a purchase counts
  // negative; a missing or non-numeric value counts 0.
  void pointsOfGoodsLines_data() {
    QTest::addColumn<QVariant>("perUnit");
    QTest::addColumn<double>("quantity");
    QTest::addColumn<QString>("points");
    // 3 × 1.5 = 4.5 goes to the even 4, where rounding halves up would give 5. The 1x2.5 row shows
    // the same with 2.5 to 2, while 2 × 2.5 = 5 needs no rounding.
    QTest::newRow("3x1.5") << QVariant("1.5") << -3.0 << "4";
    QTest::newRow("2x2.5") << QVariant("2.5") << -2.0 << "5";
    QTest::newRow("1x2.5") << QVariant("2.5") << -1.0 << "2";
    QTest::newRow("仕入") << QVariant("2") << 3.0 << "-6";
    QTest::newRow("値無し") << QVariant() << -3.0 << "0";
    QTest::newRow("数でない") << QVariant("abc") << -3.0 << "0";
  }
  void pointsOfGoodsLines() {
    QFETCH(QVariant, perUnit);
    QFETCH(double, quantity);
    QFETCH(QString, points);
    testsupport::TempBooks books;
    商品登録("P1", "品", perUnit);
    商品出納帳書込み("100001", "10000001", {}, "摘要", 一行("P1", quantity, 1000, 1100, quantity < 0 ? -1 : 1), "202604",
                     quantity < 0 ? "売上" : "仕入");
    QCOMPARE(db::scalar(共通接続, "SELECT ポイント数 FROM 商品出納帳").toString(), points);
    QCOMPARE(FUN商品ポイント値("P1"), perUnit.toString().toDouble());
    QCOMPARE(FUN商品ポイント値("無い商品"), 0.0);
    // Only the sale rows go on to the purchase record. The line of 6000 is above the 5000 limit,
    // so a record exists to read the points from.
    if (quantity < 0) {
      購入記録書込み("100001", "10000001", 一行("P1", quantity, 6000, 6600, -1), "2026/04/15 10:00:00", 6000);
      QCOMPARE(db::scalar(共通接続, "SELECT ポイント数 FROM 購入記録").toString(), points);
    }
  }

  // One row per line with a quantity, its place kept; none for a sale whose
  // payment rows cancel out.
  void goodsMovements() {
    testsupport::TempBooks books;
    商品行配列 g = 一行("P1", -2, 2000, 2200, -1);
    // Slots 1 and 2 stay empty on purpose: the expected 並順 of 3 shows that the array index is
    // stored, not a running count.
    g.商品ID[3] = "P2", g.数量[3] = -1, g.税抜額[3] = 500, g.商品メモ[3] = "メモ";
    g.商品ID[4] = "P3";  // quantity 0
    std::array<double, 仕訳行数> 金額{};
    金額[0] = 2700;
    商品出納帳書込み("100001", "10000001", 金額, "摘要", g, "202604", "売上");
    db::Query q(共通接続, "SELECT 商品ID, 数量, 並順, 商品メモ, 請求書用品名, 仕客ID FROM 商品出納帳 ORDER BY 並順");
    QStringList 行;
    while (q.next()) 行 << QStringList{q.text(0), q.text(1), q.text(2), q.text(3), q.text(4), q.text(5)}.join(",");
    // The note not set on the first line and both invoice names read back as a single space, not
    // as empty text. P3 has no row because its quantity is 0.
    QCOMPARE(行, (QStringList{"P1,-2,0, , ,100001", "P2,-1,3,メモ, ,100001"}));
    // 1000 and -1000 add up to 0, so nothing is written although the goods lines in g still carry
    // quantities.
    金額[0] = 1000, 金額[2] = -1000;
    商品出納帳書込み("100001", "10000002", 金額, "摘要", g, "202604", "売上");
    QCOMPARE(件数("SELECT COUNT(*) FROM 商品出納帳 WHERE 仕訳番号 = '10000002'"), 0);
  }

  // A purchase record when the product asks for one, the line is above 5000
  // or the slip above 15000 (either sign).
  void purchaseRecordThresholds_data() {
    QTest::addColumn<double>("line");
    QTest::addColumn<double>("slip");
    QTest::addColumn<int>("always");
    QTest::addColumn<int>("records");
    // Both limits are exclusive: exactly 5000 and exactly 15000 give no record, and one yen more
    // on either side does.
    QTest::newRow("5000/15000") << 5000.0 << 15000.0 << 0 << 0;
    QTest::newRow("5001/15000") << 5001.0 << 15000.0 << 0 << 1;
    QTest::newRow("5000/15001") << 5000.0 << 15001.0 << 0 << 1;
    QTest::newRow("5000/-15001") << 5000.0 << -15001.0 << 0 << 1;
    QTest::newRow("-5001/0") << -5001.0 << 0.0 << 0 << 1;
    QTest::newRow("記録要") << 100.0 << 100.0 << 1 << 1;
  }
  void purchaseRecordThresholds() {
    QFETCH(double, line);
    QFETCH(double, slip);
    QFETCH(int, always);
    QFETCH(int, records);
    testsupport::TempBooks books;
    商品登録("P1", "冷蔵庫", QVariant(), always);
    購入記録書込み("100001", "10000001", 一行("P1", -1, line, line * 1.1, -1), "2026/04/15 10:00:00", slip);
    QCOMPARE(件数("SELECT COUNT(*) FROM 購入記録"), records);
  }

  void purchaseRecordColumns() {
    testsupport::TempBooks books;
    商品登録("P1", "冷蔵庫");
    商品行配列 g = 一行("P1", -2, 6000.5, 6600.5, -1);
    // At 9000 this line is above the limit, yet it gives no row because the product was never
    // registered; the last check of q.next() proves that.
    g.商品ID[1] = "無い商品", g.数量[1] = -1, g.税抜額[1] = 9000;
    購入記録書込み("100001", "10000001", g, "2026/04/15 10:00:00", 15000);
    db::Query q(共通接続,
                "SELECT 顧客ID, 商品ID, 分類1ID, 分類2ID, 購入年月日, 品名, 入出庫数, 購入価格, 税込価格, 商品メモ, メモ, "
                "備考, 仕訳番号, 製造番号 FROM 購入記録");
    QVERIFY(q.next());
    QStringList v;
    for (int c = 0; c < 14; ++c) v << q.text(c);
    // The time is cut from the purchase date, the quantity -2 is stored as 2, and the half yen
    // disappears from both prices (6000.5 to 6000, 6600.5 to 6600).
    QCOMPARE(v.join(","), QString("100001,P1,0001,0002,2026/04/15,冷蔵庫,2,6000,6600, ,1,   ,10000001,"));
    QVERIFY(!q.next());
  }

  // Comments found by product and unit price: a sale within one yen, a
  // purchase at the price or at 0; two equal lines store them once.
  void breakdownCommentsCopied() {
    testsupport::TempBooks books;
    // The prices sit around the 1000 used below: 998 lies just outside the one-yen range, and 0 is
    // matched by a purchase only.
    for (double 単価 : {998.0, 999.0, 1000.0, 1001.0, 0.0})
      仮商品内訳メモ書込み("P1", 単価, {{QString("コメント%1").arg(単価), 1, 10, 11}});
    std::array<QString, 商品行数> ID;
    std::array<double, 商品行数> 数量{}, 金額{};
    // The unit price is amount over quantity, 2000 / 2 = 1000, so the sale takes 999, 1000 and
    // 1001.
    ID[0] = "P1", 数量[0] = -2, 金額[0] = 2000;
    商品内訳メモ書込み("10000001", ID, 数量, 金額, "売上");
    ID[1] = "P1", 数量[1] = 2, 金額[1] = 2000;
    // Slot 0 keeps its quantity and amount; the blank product ID alone takes the line out.
    ID[0] = "";
    商品内訳メモ書込み("10000002", ID, 数量, 金額, "仕入");
    auto 単価一覧 = [](const QString& 番号) {
      QStringList r;
      db::Query q(共通接続, "SELECT 税込単価, 記憶 FROM 商品内訳メモ WHERE 仕訳番号 = ? ORDER BY 税込単価", {番号});
      while (q.next()) r << q.text(0) + "/" + q.text(1);
      return r;
    };
    QCOMPARE(単価一覧("10000001"), (QStringList{"999/1", "1000/1", "1001/1"}));
    QCOMPARE(単価一覧("10000002"), (QStringList{"0/1", "1000/1"}));
    // Both slots are now sales of P1 at 1000. Storing per line would give six rows instead of
    // three.
    ID[0] = "P1", 数量[0] = -2, 金額[0] = 2000, 数量[1] = -2;
    商品内訳メモ書込み("10000003", ID, 数量, 金額, "売上");
    QCOMPARE(単価一覧("10000003"), (QStringList{"999/1", "1000/1", "1001/1"}));
  }

  // Twenty contracts: the slot whose contract ended first is taken over; with
  // none ended nothing is written.
  void instalmentSlots() {
    testsupport::TempBooks books;
    // The journal numbers repeat after ten contracts, so the nineteen rows also show that a
    // contract does not replace another with the same number.
    for (int i = 0; i < 19; ++i) QVERIFY(クレジット欄書込み("202604", "100001", "0000100" + QString::number(i % 10), 契約("2027/01")));
    QVERIFY(クレジット欄書込み("202604", "100001", "10000020", 契約("2026/02")));
    // Two contracts have now ended before 202604: number 20 in 2026/02 and number 3 in 2026/03.
    // The earlier end is taken over first, so number 3 has to wait for the second new contract.
    db::exec(共通接続, "UPDATE クレジット欄 SET 終了年月 = '2026/03' WHERE 割賦ID = 3");
    QVERIFY(クレジット欄書込み("202604", "100001", "10000021", 契約("2028/12")));
    QCOMPARE(件数("SELECT COUNT(*) FROM クレジット欄"), 20);
    QCOMPARE(db::scalar(共通接続, "SELECT 割賦ID FROM クレジット欄 WHERE 仕訳番号 = '10000021'").toInt(), 20);
    QCOMPARE(db::scalar(共通接続, "SELECT 品名 || 商品価格 || 終了年月 FROM クレジット欄 WHERE 割賦ID = 20").toString(),
             QString("新契約1000002028/12"));
    QVERIFY(クレジット欄書込み("202604", "100001", "10000022", 契約("2028/12")));
    QCOMPARE(db::scalar(共通接続, "SELECT 仕訳番号 FROM クレジット欄 WHERE 割賦ID = 3").toString(), QString("10000022"));
    const QStringList 前 = 帳簿内容();
    // All twenty slots now run past 202604, eighteen to 2027/01 and two to 2028/12, so the call
    // returns false and the books must stay as they were.
    QVERIFY(!クレジット欄書込み("202604", "100001", "10000023", 契約("2028/12")));
    QCOMPARE(帳簿内容(), 前);
    testsupport::MsgResponder 応答;
    クレジット欄満杯通知();
    QCOMPARE(応答.記録()[0].題名, QString("ｸﾚｼﾞｯﾄの 記録できませんでした。"));
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestSideTables)
#include "tst_side_tables.moc"
