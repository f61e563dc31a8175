#include <QtTest>

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "common/globals.h"
#include "masters/supplier_order.h"
#include "masters/tests/screen_input.h"
#include "platform/db.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

Q_DECLARE_METATYPE(QList<int>)

using masters_test::連番;

namespace {

// One supplier: its number and the two keys of the group moves.
struct 仕入先 {
  QVariant 訪問順;
  QString 郵便番号;
  QVariant 客層;
};

QString 仕先ID(int i) { return QString::number(200000 + i); }

// Suppliers 1 .. n by their former positions, IDs 200001 ...; the cash
// supplier is removed so that the register holds these alone.
void 台帳設定(const QList<仕入先>& rows) {
  db::Transaction t(共通接続);
  db::exec(共通接続, "DELETE FROM MT_仕入先台帳");
  for (int i = 0; i < rows.size(); ++i)
    db::exec(共通接続,
             "INSERT INTO MT_仕入先台帳 (仕先ID, 会社名, 郵便番号, 客層, 訪問順) VALUES (?, ?, ?, ?, ?)",
             {仕先ID(i + 1), QString("仕入先%1").arg(i + 1), rows[i].郵便番号, rows[i].客層, rows[i].訪問順});
  t.commit();
}

void 台帳設定(int n) {
  QList<仕入先> rows;
  for (int i = 1; i <= n; ++i) rows << 仕入先{i, "1000000", "B"};
  台帳設定(rows);
}

// Former positions (the ID's last digits) in display order.
QList<int> 順序() {
  QList<int> out;
  db::Query q(共通接続, 仕入先並順::一覧SQL());
  while (q.next()) out << q.text("仕先ID").toInt() - 200000;
  return out;
}

QList<int> 番号() {
  QList<int> out;
  db::Query q(共通接続, 仕入先並順::一覧SQL());
  while (q.next()) out << q.value("並順").toInt();
  return out;
}

}  // namespace

class SupplierOrderTest : public QObject {
  Q_OBJECT
  testsupport::TempBooks* books = nullptr;

 private slots:
  void initTestCase() { books = new testsupport::TempBooks; }
  void cleanupTestCase() { delete books; }

  void oneSupplier_data() {
    QTest::addColumn<QList<int>>("並順");   // numbers of suppliers 1 .. n
    QTest::addColumn<int>("元");
    QTest::addColumn<int>("先");
    QTest::addColumn<QList<int>>("順序");   // former positions afterwards
    QTest::addColumn<QList<int>>("番号");
    QTest::addColumn<int>("先後");          // the target argument after the call
    QTest::newRow("2 behind 4") << QList<int>{1, 2, 3, 4, 5} << 2 << 4 << QList<int>{1, 3, 4, 2, 5}
                                << QList<int>{1, 2, 3, 4, 5} << 4;
    QTest::newRow("4 behind 1") << QList<int>{1, 2, 3, 4, 5} << 4 << 1 << QList<int>{1, 4, 2, 3, 5}
                                << QList<int>{1, 2, 3, 4, 5} << 2;
    QTest::newRow("behind the last") << QList<int>{1, 2, 3, 4, 5} << 1 << 5 << QList<int>{2, 3, 4, 5, 1}
                                     << QList<int>{1, 2, 3, 4, 5} << 5;
    // Supplier 3 was deleted: 1 2 4 5 6. The gap stays.
    QTest::newRow("gap stays, down") << QList<int>{1, 2, 4, 5, 6} << 1 << 5 << QList<int>{2, 3, 4, 1, 5}
                                     << QList<int>{1, 3, 4, 5, 6} << 5;
    QTest::newRow("gap stays, up") << QList<int>{1, 2, 4, 5, 6} << 6 << 1 << QList<int>{1, 5, 2, 3, 4}
                                   << QList<int>{1, 2, 3, 5, 6} << 2;
    // Beyond 16 bits.
    QTest::newRow("40000 behind 40002") << QList<int>{39999, 40000, 40001, 40002, 40003} << 40000 << 40002
                                        << QList<int>{1, 3, 4, 2, 5}
                                        << QList<int>{39999, 40000, 40001, 40002, 40003} << 40002;
  }
  void oneSupplier() {
    QFETCH(QList<int>, 並順);
    QFETCH(int, 元);
    QFETCH(int, 先);
    QList<仕入先> rows;
    for (int v : 並順) rows << 仕入先{v, "1000000", "A"};
    台帳設定(rows);
    const QString id = 仕先ID(int(並順.indexOf(元)) + 1);
    int32_t t = 先;
    仕入先並順::顧客名で入替(id, 元, t);
    QTEST(順序(), "順序");
    QTEST(番号(), "番号");
    QTEST(int(t), "先後");
  }

  // Six suppliers unless given; the postal code or class of each, the
  // target's number, the new order of former positions. Every group move
  // ends with 1 .. n.
  void groupMoves_data() {
    QTest::addColumn<QString>("方法");
    QTest::addColumn<QStringList>("鍵");   // the key of suppliers 1 .. n
    QTest::addColumn<QList<int>>("並順");  // their numbers; 1 .. n when empty
    QTest::addColumn<QString>("値");
    QTest::addColumn<int>("先");
    QTest::addColumn<QList<int>>("順序");
    const QStringList 郵便{"1110001", "1110001", "2220002", "3330003", "4440004", "5550005"};
    QTest::newRow("postal: code at 1 and 2, target 4")
        << "郵便" << 郵便 << QList<int>{} << "1110001" << 4 << QList<int>{3, 4, 2, 1, 5, 6};
    QTest::newRow("postal: code at 2 and 5, target 3")
        << "郵便" << QStringList{"x", "p", "x", "x", "p", "x"} << QList<int>{} << "p" << 3
        << QList<int>{1, 3, 2, 5, 4, 6};
    QTest::newRow("postal: target holds the code")
        << "郵便" << QStringList{"p", "x", "p", "x", "p", "x"} << QList<int>{} << "p" << 3
        << QList<int>{2, 3, 1, 5, 4, 6};
    QTest::newRow("postal: after a deletion the gaps close")
        << "郵便" << 郵便.mid(0, 5) << QList<int>{1, 2, 4, 5, 7} << "1110001" << 4 << QList<int>{3, 2, 1, 4, 5};
    QTest::newRow("postal: code with blanks around matches")
        << "郵便" << QStringList{"x", "1110001 ", "x"} << QList<int>{} << " 1110001" << 3 << QList<int>{1, 3, 2};
    QTest::newRow("class: A at 2 and 5, target 3")
        << "客層" << QStringList{"B", "A", "C", "B", "A", "C"} << QList<int>{} << "A" << 3
        << QList<int>{1, 3, 2, 5, 4, 6};
    QTest::newRow("class: target of the class")
        << "客層" << QStringList{"B", "A", "A", "B", "A", "C"} << QList<int>{} << "A" << 3
        << QList<int>{1, 2, 3, 5, 4, 6};
    QTest::newRow("class: target first")
        << "客層" << QStringList{"B", "B", "A", "B", "A", "C"} << QList<int>{} << "A" << 1
        << QList<int>{1, 3, 5, 2, 4, 6};
    QTest::newRow("class: after a deletion the gaps close")
        << "客層" << QStringList{"B", "A", "C", "B"} << QList<int>{1, 3, 4, 9} << "A" << 4 << QList<int>{1, 3, 2, 4};
    // A supplier without a class neither differs from A nor is of it: it
    // keeps its place, between the target and the moved class.
    QTest::newRow("class: no class stays behind the target")
        << "客層" << QStringList{"B", "A", "B", "<null>", "A", "B"} << QList<int>{} << "A" << 3
        << QList<int>{1, 3, 4, 2, 5, 6};
    // The picker hands the blank class over as an empty text; a supplier
    // without a class is not of it.
    QTest::newRow("class: the blank class")
        << "客層" << QStringList{"B", " ", "B", "<null>", "A", ""} << QList<int>{} << "" << 1
        << QList<int>{1, 4, 2, 6, 3, 5};
    // Beyond the offsets of 10000 and 50000 the moves still hold.
    QTest::newRow("class: numbers above 50000")
        << "客層" << QStringList{"B", "A", "C", "B", "A", "C"} << QList<int>{60001, 60002, 60003, 60004, 60005, 60006}
        << "A" << 60003 << QList<int>{1, 3, 2, 5, 4, 6};
    QTest::newRow("postal: numbers above 50000")
        << "郵便" << 郵便 << QList<int>{49998, 49999, 50000, 50001, 50002, 50003} << "1110001" << 50001
        << QList<int>{3, 4, 2, 1, 5, 6};
  }
  void groupMoves() {
    QFETCH(QString, 方法);
    QFETCH(QStringList, 鍵);
    QFETCH(QList<int>, 並順);
    QFETCH(QString, 値);
    QFETCH(int, 先);
    QList<仕入先> rows;
    for (int i = 0; i < 鍵.size(); ++i) {
      const QVariant k = 鍵[i] == "<null>" ? QVariant() : QVariant(鍵[i]);
      const int v = 並順.isEmpty() ? i + 1 : 並順[i];
      rows << (方法 == "郵便" ? 仕入先{v, 鍵[i], "B"} : 仕入先{v, "1000000", k});
    }
    台帳設定(rows);
    if (方法 == "郵便") 仕入先並順::郵便番号地区単位で入替(値, 先);
    else 仕入先並順::客層で入替(値, 先);
    QTEST(順序(), "順序");
    QCOMPARE(番号(), 連番(int(鍵.size())));
  }

  // More suppliers than 16 bits count, numbered far apart: the class move
  // keeps the order the moves promise and numbers them 1 .. n.
  void groupMoveOfManySuppliers() {
    constexpr int n = 40000;
    {
      db::Transaction t(共通接続);
      db::exec(共通接続, "DELETE FROM MT_仕入先台帳");
      db::exec(共通接続,
               "WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM s WHERE i < ?) "
               "INSERT INTO MT_仕入先台帳 (仕先ID, 客層, 訪問順) "
               "SELECT printf('%06d', 200000 + i), CASE WHEN i % 3 = 0 THEN 'A' ELSE 'B' END, i * 2 FROM s",
               {n});
      t.commit();
    }
    const int32_t 先 = 2 * 35000;  // supplier 35000
    仕入先並順::客層で入替("A", 先);
    QList<int> expected;
    for (int i = 1; i <= 35000; ++i)
      if (i % 3 != 0) expected << i;
    for (int i = 1; i <= n; ++i)
      if (i % 3 == 0) expected << i;
    for (int i = 35001; i <= n; ++i)
      if (i % 3 != 0) expected << i;
    QCOMPARE(順序(), expected);
    QCOMPARE(番号(), 連番(n));
  }

  // Suppliers without a number come first, as the renumbering reads them.
  void renumberPutsUnnumberedFirst() {
    台帳設定({{3, "", "A"}, {QVariant(), "", "A"}, {1, "", "A"}, {3, "", "A"}});
    仕入先並順::表示順振り直し();
    QCOMPARE(順序(), (QList<int>{2, 3, 1, 4}));
    QCOMPARE(番号(), 連番(4));
  }

  // A move that fails half-way leaves every number as it was.
  void failedMoveChangesNothing() {
    for (const QString 方法 : {"一名", "郵便", "客層"}) {
      台帳設定(5);
      db::exec(共通接続,
               "CREATE TEMP TRIGGER 拒否 BEFORE UPDATE OF 訪問順 ON MT_仕入先台帳 "
               "WHEN OLD.仕先ID = '200005' BEGIN SELECT RAISE(ABORT, 'refused'); END");
      const QList<int> before = 番号();
      bool failed = false;
      try {
        int32_t t = 5;
        if (方法 == "一名") 仕入先並順::顧客名で入替(仕先ID(1), 1, t);
        else if (方法 == "郵便") 仕入先並順::郵便番号地区単位で入替("1000000", 1);
        else 仕入先並順::客層で入替("B", 1);
      } catch (const db::DbError&) {
        failed = true;
      }
      db::exec(共通接続, "DROP TRIGGER temp.拒否");
      QVERIFY2(failed, qPrintable(方法));
      QCOMPARE(番号(), before);
      QCOMPARE(共通接続.transactionDepth(), 0);
    }
  }

  void positionCell_data() {
    QTest::addColumn<QString>("セル");
    QTest::addColumn<qint64>("値");  // -1: overflow
    QTest::newRow("empty") << "" << qint64(0);
    QTest::newRow("number") << "12" << qint64(12);
    QTest::newRow("above 16 bits") << "40000" << qint64(40000);
    QTest::newRow("32-bit maximum") << "2147483647" << qint64(std::numeric_limits<int32_t>::max());
    QTest::newRow("beyond 32 bits") << "2147483648" << qint64(-1);
  }
  void positionCell() {
    QFETCH(QString, セル);
    QFETCH(qint64, 値);
    if (値 < 0) QVERIFY_THROWS_EXCEPTION(std::overflow_error, 仕入先並順::位置値(セル));
    else QCOMPARE(qint64(仕入先並順::位置値(セル)), 値);
  }
};

TRELMONT_TEST_GUILESS_MAIN(SupplierOrderTest)
#include "tst_supplier_order.moc"
