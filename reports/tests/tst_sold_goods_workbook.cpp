/*
 * Checks the goods-sold workbook writer by filling small test books, writing the workbook and
 * reading it back cell by cell. A test opens a TempBooks before the helpers insert anything
 * through 共通接続, then adds months, classes, goods and goods lines. It compares the writer's result
 * and, depending on the test, the messages, the cells or the bytes of the file already there. The
 * last test checks the list of main classes and the lookup in it, without a workbook.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "common/globals.h"
#include "platform/db.h"
#include "reports/sold_goods_workbook.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"
#include "tests/support/xlsx_read.h"

using namespace testsupport;

namespace {

// Both numbers count from 1: 位置(2, 3) gives 'A' + 3 - 1, so "C2". The column is a single letter
// and must stay within 1 to 26.
QString 位置(int 行, int 列) { return QChar(u'A' + 列 - 1) + QString::number(行); }

// Classes: 0001 a main class, 0002 and 0003 not (0003 listed after 0002).
void 準備() {
  月度設定("200401", "200406");
  db::exec(共通接続, "INSERT INTO MT_分類1 (分類1ID, 分類1名) VALUES ('0001', 'カメラ'), ('0002', '小物'), ('0003', '額縁')");
  db::exec(共通接続, "INSERT INTO 販売主力商品リスト (分類1ID) VALUES ('0001')");
}

void 商品(const QString& id, const QString& 分類, double 仕入単価) {
  db::exec(共通接続, "INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 分類1ID, 管理) VALUES (?, ?, ?, ?, 1)",
           {id, "品" + id, 仕入単価, 分類});
}

// A sale is entered with a negative 数量 and 貸借 -1, while 販売金額 stays positive.
void 出納(const QString& 番号, const QString& 日付, const QString& 月, const QString& 商品ID, double 数量, int 貸借,
          double 販売金額, const QString& 仕客ID = "100000", const QString& 摘要 = " 店頭 ") {
  // OR IGNORE lets several lines share a journal number; the first header and its date stay. The
  // time of day must not reach the workbook, where the tests expect the bare date.
  db::exec(共通接続, "INSERT OR IGNORE INTO 主仕訳 (仕訳番号, 日付, 摘要文, 処理年月) VALUES (?, ?, '', ?)",
           {番号, 日付 + " 11:00:00", 月});
  db::exec(共通接続,
           "INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 販売金額, 貸借区分, 仕客ID, 摘要文, 処理年月) "
           "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
           {番号, 商品ID, 数量, 販売金額, 貸借, 仕客ID, 摘要, 月});
}

// A book without sheets gives an empty sheet, so the test fails on a compared value instead of
// indexing an empty list.
xlsxシート 読む(const QString& p) {
  const auto s = xlsx読込み(p);
  return s.isEmpty() ? xlsxシート{} : s[0];
}

}  // namespace

class SoldGoodsWorkbookTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest pairs this with listedLines by name and runs that once per row. An outgoing line is
  // listed if its class is a main one, or if the sales amount or the purchase price reaches
  // 15,000.
  void listedLines_data() {
    QTest::addColumn<QString>("klass");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("bought");
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("listed");
    QTest::newRow("main class sold cheap") << "0001" << 980.0 << 100.0 << -1 << true;
    QTest::newRow("other class sold for 15000") << "0002" << 15000.0 << 100.0 << -1 << true;
    QTest::newRow("other class sold for 14999, bought at 15000") << "0002" << 14999.0 << 15000.0 << -1 << true;
    QTest::newRow("other class sold for 14999, bought at 14999") << "0002" << 14999.0 << 14999.0 << -1 << false;
    QTest::newRow("goods coming in, however dear") << "0001" << 99999.0 << 99999.0 << 1 << false;
  }
  void listedLines() {
    QFETCH(QString, klass);
    QFETCH(double, amount);
    QFETCH(double, bought);
    QFETCH(int, side);
    QFETCH(bool, listed);
    TempBooks books;
    準備();
    商品("P1", klass, bought);
    出納("00000001", "2004/03/05", "200403", "P1", -1, side, amount);
    QTemporaryDir dir;
    MsgResponder r;
    QCOMPARE(EXCEL_販売商品リスト_書込み(dir.path() + "/", "200403", "200403", 集計商品明細商品順), 書込み結果::書込み済み);
    QCOMPARE(r.本文一覧(), QStringList{});
    const auto s = 読む(dir.path() + "/販売商品リスト.xlsx");
    QCOMPARE(s.名前, QStringLiteral("販売商品リスト"));
    const QStringList 見出し{"日付", "品種", "品名", "数量", "出庫先", "販売価格"};
    for (int c = 0; c < 見出し.size(); ++c) QCOMPARE(s.セル.value(位置(2, 3 + c)).値, 見出し[c]);
    QVERIFY(!s.セル.contains("C3"));
    // One blank row precedes the total: a line in row 4 puts the total in row 6, and no line puts
    // it in row 5 with 0. The result is still 書込み済み then, unlike for a month without goods lines.
    const int 足 = listed ? 6 : 5;
    QCOMPARE(s.セル.value("C4").値, listed ? QStringLiteral("2004/03/05") : QString());
    QVERIFY(!s.セル.contains(位置(足 - 1, 3)));
    QCOMPARE(s.セル.value(位置(足, 3)).値, QStringLiteral("主力商品 + 15,000以上商品"));
    QCOMPARE(s.セル.value(位置(足, 7)).値, QStringLiteral("合　　計"));
    QCOMPARE(s.セル.value(位置(足, 8)).値.toDouble(), listed ? amount : 0.0);
  }

  // Both orders, the destination, the quantity sold, prices to whole yen
  // (halves to even) and their total.
  void linesAndTotal_data() {
    QTest::addColumn<QString>("order");
    QTest::addColumn<QStringList>("goods");  // column E, row by row
    QTest::newRow("by class") << 集計商品明細商品順 << QStringList{"品P1", "品P3", "品P2"};
    QTest::newRow("by date") << 集計商品明細日付順 << QStringList{"品P2", "品P3", "品P1"};
  }
  void linesAndTotal() {
    QFETCH(QString, order);
    QFETCH(QStringList, goods);
    TempBooks books;
    準備();
    db::exec(共通接続, "INSERT INTO MT_顧客台帳 (顧客ID, 氏名) VALUES ('100123', '山田太郎')");
    // P1 qualifies by its main class, P2 by its purchase price of 20000 and P3 by its sales amount
    // of 16000.
    商品("P1", "0001", 100);
    商品("P2", "0003", 20000);
    商品("P3", "0002", 100);
    商品("P4", "0009", 90000);  // a class MT_分類1 lacks: left out
    出納("00000003", "2004/03/20", "200403", "P1", -2, -1, 1500.5, "100123");
    出納("00000001", "2004/02/10", "200402", "P2", -1, -1, 1501.5, "100999");
    出納("00000002", "2004/03/01", "200403", "P3", -3, -1, 16000);
    出納("00000004", "2004/03/02", "200403", "P4", -1, -1, 90000);
    出納("00000005", "2004/05/02", "200405", "P1", -1, -1, 5000);  // after the range
    QTemporaryDir dir;
    QCOMPARE(EXCEL_販売商品リスト_書込み(dir.path() + "/", "200402", "200403", order), 書込み結果::書込み済み);
    const auto s = 読む(dir.path() + "/販売商品リスト.xlsx");
    struct 行 { QString 日付, 品種; double 数量; QString 出庫先; double 金額; };
    // Customer 100123 is in the ledger and gives a name, 100999 is not and gives an empty text,
    // and the default 100000 gives the line's 摘要 with its blanks kept.
    const QMap<QString, 行> 期待{
        {"品P1", {"2004/03/20", "カメラ", 2, "山田太郎", 1500}},
        {"品P2", {"2004/02/10", "額縁", 1, "", 1502}},
        {"品P3", {"2004/03/01", "小物", 3, " 店頭 ", 16000}},
    };
    for (int i = 0; i < goods.size(); ++i) {
      const int y = 4 + i;
      // On a const QMap operator[] returns a value, and the const reference keeps that temporary
      // alive for the pass.
      const 行& e = 期待[goods[i]];
      QCOMPARE(s.セル.value(位置(y, 5)).値, goods[i]);
      QCOMPARE(s.セル.value(位置(y, 3)).値, e.日付);
      QCOMPARE(s.セル.value(位置(y, 4)).値, e.品種);
      QCOMPARE(s.セル.value(位置(y, 6)).値.toDouble(), e.数量);
      QCOMPARE(s.セル.value(位置(y, 7)).値, e.出庫先);
      QCOMPARE(s.セル.value(位置(y, 8)).値.toDouble(), e.金額);
    }
    // The lines fill rows 4 to 6. If P4 or the May line slipped in, row 7 would be filled and the
    // total would move down.
    QVERIFY(!s.セル.contains("C7"));
    QVERIFY(!s.セル.contains("E7"));
    QCOMPARE(s.セル.value("C8").値, QStringLiteral("主力商品 + 15,000以上商品"));
    QCOMPARE(s.セル.value("H8").値.toDouble(), 19002.0);  // 1500.5 + 1501.5 + 16000
  }

  // A range without goods lines and a place that cannot take the workbook
  // leave the previous one byte for byte.
  void previousWorkbookStays_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("empty range") << "empty" << int(書込み結果::書込みなし) << QStringList{};
    QTest::newRow("missing folder") << "missing" << int(書込み結果::失敗)
                                    << QStringList{"保存先指定が不正です\r\r保存先を変更して下さい"};
  }
  void previousWorkbookStays() {
    QFETCH(QString, fault);
    QFETCH(int, result);
    QFETCH(QStringList, messages);
    TempBooks books;
    準備();
    商品("P1", "0001", 100);
    出納("00000001", "2004/03/05", "200403", "P1", -1, -1, 980);
    QTemporaryDir dir;
    const QString 先 = dir.path() + "/販売商品リスト.xlsx";
    const QByteArray 前 = "PK\x03\x04 previous";
    {
      // The block closes the file, so the bytes are written out before the workbook writer runs.
      QFile f(先);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(前);
    }
    MsgResponder r;
    // The goods line is in March, so 200404 finds none; the other case keeps March but aims at a
    // subfolder that does not exist.
    const QString 月 = fault == "empty" ? "200404" : "200403";
    const QString フォルダー = dir.path() + (fault == "missing" ? "/無い/" : "/");
    QCOMPARE(int(EXCEL_販売商品リスト_書込み(フォルダー, 月, 月, 集計商品明細日付順)), result);
    QCOMPARE(r.本文一覧(), messages);
    QFile f(先);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), 前);
  }

  void mainClassPosition_data() {
    QTest::addColumn<QString>("klass");
    QTest::addColumn<int>("position");
    QTest::newRow("first") << "0001" << 1;
    QTest::newRow("last") << "0007" << 3;
    QTest::newRow("none") << "0002" << -1;
    QTest::newRow("not trimmed") << "0001 " << -1;
  }
  void mainClassPosition() {
    QFETCH(QString, klass);
    QFETCH(int, position);
    TempBooks books;
    // Inserted out of order, but the list comes back sorted behind an empty entry at index 0, so
    // positions start at 1 and 0007 is at 3.
    db::exec(共通接続, "INSERT INTO 販売主力商品リスト (分類1ID) VALUES ('0007'), ('0001'), ('0005')");
    QStringList 主力;
    int 件数 = 0;
    主力分類一覧読込み(主力, 件数);
    QCOMPARE(主力, (QStringList{"", "0001", "0005", "0007"}));
    QCOMPARE(FUN主力分類位置(klass, 件数, 主力), position);
  }
};

TRELMONT_TEST_MAIN(SoldGoodsWorkbookTest)
#include "tst_sold_goods_workbook.moc"
