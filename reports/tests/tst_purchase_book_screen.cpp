/*
 * Checks the purchase book without a window: the rows 仕入帳画面出力 fills, the balances and monthly
 * totals, and the printouts. 開始() takes a supplier and a month range and fills 行配列 from index 1; a
 * very long book pauses, and 仕入帳画面ループ() goes on from there. Printing goes to a recording target.
 * Helpers turn rows and printed texts into plain strings, so one comparison can cover a whole
 * page.
 */
#include <QtTest>

#include "common/dates.h"
#include "common/eras.h"
#include "platform/printing.h"
#include "reports/purchase_book.h"
#include "tests/support/payables_fixture.h"
#include "tests/support/test_main.h"

using namespace payables_fixture;

namespace {

QString 日(const QString& d) { return FUN日付変換(d, "gee mm dd", 日付エラー文); }

QStringList 行一覧(const 仕入帳画面出力& o) {
  QStringList r;
  for (int i = 1; i <= o.最終行; ++i) {
    const auto& L = o.行配列[i];
    if (L.行種別 == "線") {
      r << "---";
      continue;
    }
    r << QStringList{L.年月日欄, L.品名欄, L.数量欄, L.単価欄, L.金額欄, L.累計欄, L.伝票番号欄.trimmed(), L.行種別}
             .join("|");
  }
  return r;
}

// The end of the document becomes <終了>, so a test can see that the print job was finished; other
// records that are not text are dropped.
QStringList 印字(const printing::記録出力先& r) {
  QStringList s;
  for (const auto& k : r.一覧) {
    if (k.種類 == printing::記録::文字) s << k.文字列.trimmed();
    else if (k.種類 == printing::記録::文書終了) s << "<終了>";
  }
  return s;
}

}  // namespace

class PurchaseBookTest : public QObject {
  Q_OBJECT
 private slots:
  void bookLines_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("lines");
    // D1, D3, D4 stand for the journals' era dates.
    // Comments match on the master's price; the month total starts again.
    QTest::newRow("two months") << "202603" << "202604"
        << QStringList{"D1|茶|10 |100|1,000|1,000|101|商品名", "|箱入り|(2)|(180)|(198)|||商品メモ",
                       "|酒|2*|1,000|2,000|3,000|101|商品名", "---", "D3|茶|5 |100|500|500|103|商品名",
                       "D4|茶|2 |100|200|700|104|商品名", "---", "|合     計||||3,700||"};
    QTest::newRow("no movements") << "202605" << "202605" << QStringList{"---", "|合     計||||0||"};
  }
  void bookLines() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, lines);
    帳簿 b;
    仕入帳画面出力 o;
    o.開始("300001", from, to);
    for (QString& l : lines)
      l.replace("D1", 日("2026/03/05")).replace("D3", 日("2026/04/02")).replace("D4", 日("2026/04/09"));
    QCOMPARE(行一覧(o), lines);
  }

  void goodsGroupsAreShadedInTurn() {
    帳簿 b;
    仕入帳画面出力 o;
    o.開始("300001", "202603", "202604");
    // The values -1 and 0 take turns. The comment in row 2 keeps the value of its goods in row 1,
    // and the rule in row 4 uses up a turn, so the goods in row 5 get 0 like those in row 3.
    QCOMPARE((QList<int16_t>{o.行地色区分[1], o.行地色区分[2], o.行地色区分[3], o.行地色区分[4], o.行地色区分[5]}),
             (QList<int16_t>{-1, -1, 0, -1, 0}));
  }

  void longNameTakesTwoLines() {
    帳簿 b;
    実行("UPDATE MT_商品 SET 品名 = 'あいうえおかきくけこさし' WHERE 商品ID = '1003'");
    仕入帳画面出力 o;
    o.開始("300003", "202603", "202603");
    // The name has 12 characters: 11 fit the first row, and the last one goes to a second row that
    // also carries the goods ID.
    QCOMPARE(o.行配列[1].品名欄, QString("あいうえおかきくけこさ"));
    QCOMPARE(o.行配列[2].品名欄, QString("し"));
    QCOMPARE(o.行配列[2].商品ID欄, QString("1003"));
  }

  void longBookPausesAndContinues() {
    帳簿 b;
    {
      db::Transaction t(共通接続);
      実行("INSERT INTO 主仕訳 (仕訳番号, 日付, 処理年月) VALUES ('00050000', '2026/04/20', '202604')");
      for (int i = 0; i < 30001; ++i) 商品("00050000", "300002", "1001", 1, 1, i);
      t.commit();
    }
    仕入帳画面出力 o;
    QList<bool> 続き;
    o.連絡.続き表示 = [&](bool v) { 続き << v; };
    o.開始("300002", "202604", "202604");
    QVERIFY(o.一時停止中());
    QCOMPARE(続き, QList<bool>{true});
    // 30,001 lines at 100 each make 3,000,100. The fill pauses with only the rule and the total
    // left. The rows are then cleared, yet the running sum has to survive, as the continued page
    // ends with the same 3,000,100.
    QCOMPARE(o.行配列[30001].累計欄, QString("3,000,100"));
    o.行配列消去();
    o.仕入帳画面ループ();
    QCOMPARE(続き, (QList<bool>{true, false}));
    QCOMPARE(行一覧(o), (QStringList{"---", "|合     計||||3,000,100||"}));
  }

  void balancesFollowTheListMonth() {
    帳簿 b;
    // The start value -1 shows that the previous month's balance is written through the reference;
    // the call for 300009 must likewise overwrite the old 2520 with 0.
    double 前 = -1;
    QCOMPARE(FUN買掛残額("300001", "202604", 前), 2800.0);
    QCOMPARE(前, 2520.0);
    QCOMPARE(FUN買掛残額("300009", "202604", 前), 0.0);
    QCOMPARE(前, 0.0);
  }

  void totalsBySupplier_data() {
    QTest::addColumn<QString>("month");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("202603") << "202603" << QStringList{"300001|青井商店|1,000|2,000|3,000", "300003|佐々木|1,000||1,000"};
    // A return counts against its month.
    QTest::newRow("202604") << "202604" << QStringList{"300001|青井商店|300||300"};
  }
  void totalsBySupplier() {
    QFETCH(QString, month);
    QFETCH(QStringList, rows);
    帳簿 b;
    QStringList got;
    for (const auto& r : 仕入一覧取得(month))
      got << QStringList{r.コード, r.会社名, 仕入一覧額(r.在庫管理商品).trimmed(), 仕入一覧額(r.在庫管理外品).trimmed(),
                         仕入一覧額(r.合計).trimmed()}
                 .join("|");
    QCOMPARE(got, rows);
  }

  void zeroSumsStayListed() {
    帳簿 b;
    仕訳("00060001", "2026/04/11", "300002", 0, -1);
    // The 1 and -1 of these two lines cancel out. The supplier stays listed all the same, with an
    // empty amount, since 仕入一覧額() shows zero as nothing.
    商品("00060001", "300002", "1001", 3, 1, 0);
    商品("00060001", "300002", "1001", 3, -1, 1);
    QStringList ids;
    for (const auto& r : 仕入一覧取得("202604")) ids << r.コード + "|" + 仕入一覧額(r.合計).trimmed();
    QCOMPARE(ids, (QStringList{"300002|", "300001|300"}));
  }

  void printedBook() {
    帳簿 b;
    auto 先 = std::make_shared<printing::記録出力先>();
    printing::キャンバス P(先);
    P.FontSize = 10;
    仕入帳印刷(P, "300001", "202603", "202604", "202604");
    const QStringList s = 印字(*先);
    QCOMPARE(s.mid(0, 4), (QStringList{"仕入れ帳", FUN日付変換("2026/04", "ggg ee 年 mm 月", 日付エラー文), "青井商店",
                                       "[ P.1 ]"}));
    QVERIFY(s.contains("箱入り"));
    QVERIFY(s.contains("2*"));
    QCOMPARE(s.mid(s.size() - 4), (QStringList{"合     計", "3,700", QString(89, u'-'), "<終了>"}));
    QCOMPARE(P.FontSize, 10.0);
  }

  void printedTotalsList() {
    帳簿 b;
    auto 先 = std::make_shared<printing::記録出力先>();
    printing::キャンバス P(先);
    仕入一覧印刷(P, "202603");
    const QStringList s = 印字(*先);
    QCOMPARE(s.at(1), QString("仕入額一覧表"));
    const int i = s.indexOf("300001");
    QCOMPARE(s.mid(i, 5), (QStringList{"300001", "青井商店", "1,000", "2,000", "3,000"}));
    // Each column is summed: 1,000 + 1,000, 2,000 + nothing, and 3,000 + 1,000.
    QCOMPARE(s.mid(s.size() - 6), (QStringList{"合     計", "2,000", "2,000", "4,000", QString(83, u'-'), "<終了>"}));
  }
};

TRELMONT_TEST_MAIN(PurchaseBookTest)
#include "tst_purchase_book_screen.moc"
