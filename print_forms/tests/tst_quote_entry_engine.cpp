/*
 * Calls the quote entry's arithmetic, its product lookup and its save directly, with no window
 * involved. The amount limit, unit price and merge checks are plain function calls; those that
 * depend on the rounding setting, stock or tables first build a temporary book with 帳簿. The save
 * tests share one header and three goods lines and look at the resulting rows. To break a save at
 * a chosen step, a test sets the global hook 見積保存点検口, which the destructor of 帳簿 clears again.
 */
#include <QtTest>

#include "books/breakdown_scratch.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/settings.h"
#include "counter/quote_records.h"
#include "counter/slip_goods.h"
#include "platform/db.h"
#include "print_forms/quote_entry.h"
#include "print_forms/tests/quote_entry_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using quote_entry_test::表の中身;

namespace {

// The member books is built before the constructor body runs, so the inserts have an open book. P1
// and P2 share name, class and selling price and differ in purchase price, 600 against 650, which
// samePriceProduct relies on. Stock is 8 + 2 = 10 for P1 and 5 for P3.
struct 帳簿 {
  testsupport::TempBooks books;
  帳簿() {
    年号表読込み();
    最新処理年月 = "202604";
    db::exec(共通接続, "INSERT INTO MT_分類1 (分類1ID, かな1名, 分類1名) VALUES ('0001', 'ｼｮｸﾋﾝ', '食品')");
    db::exec(共通接続,
             "INSERT INTO MT_商品 (商品ID, 品名, 分類1ID, 仕入単価, 売り価格, 税込売価, 管理) VALUES "
             "('P1', 'りんご', '0001', 600, 1000, 1100, 1), ('P2', 'りんご', '0001', 650, 1000, 1100, 1), "
             "('P3', 'みかん', '0001', 300, 500, 550, 1)");
    db::exec(共通接続, "INSERT INTO 担当者 (担当ID, 担当者名) VALUES (3, '佐藤')");
    db::exec(共通接続,
             "INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 貸借区分, 処理年月) VALUES "
             "('1', 'P1', 8, 1, '202603'), ('2', 'P1', 2, 1, '202604'), ('3', 'P3', 5, 1, '202604')");
    商品内訳コメント仮の初期化();
  }
  // The hook outlives a test and may hold references to its locals. A 帳簿 declared after those
  // locals is destroyed before them, so the hook is gone in time.
  ~帳簿() { 見積保存点検口 = nullptr; }
};

見積見出し入力 見出し例() {
  見積見出し入力 h;
  h.年 = "R8";
  h.月 = "04";
  h.日 = "15";
  h.見積件名 = "改装";
  h.担当者名 = "佐藤";
  h.顧客コード = "000000";
  h.氏名 = "山田";
  h.処理年月 = "202604";
  return h;
}

// Quantities are negative for goods going out while amounts stay positive: P1 has -2 at 2,000
// before tax and 2,200 with it, a unit price of 1,100.
見積商品行 三行() {
  見積商品行 r;
  const std::tuple<const char*, double, double> 行[] = {{"P1", -2, 2000}, {"P3", -3, 1500}, {"P2", -1, 1000}};
  for (size_t i = 0; i < 3; ++i) {
    r.商品ID[i] = std::get<0>(行[i]);
    r.数量[i] = std::get<1>(行[i]);
    r.販売金額[i] = std::get<2>(行[i]);
    r.税込金額[i] = std::get<2>(行[i]) * 1.1;
    r.課税率[i] = 10;
    r.貸借区分[i] = -1;
  }
  return r;
}

}  // namespace

class TestQuoteEntryEngine : public QObject {
  Q_OBJECT
 private slots:
  // Both markers in either box, under the three roundings.
  void taxSplit_data() {
    QTest::addColumn<QString>("rounding");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("box");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("excl");
    QTest::addColumn<double>("incl");
    for (const char* r : {"切捨て", "四捨五入"}) {
      QTest::addRow("%s / in the exclusive box", r) << r << "/10800" << "税抜" << 8.0 << 10000.0 << 10800.0;
      QTest::addRow("%s * in the inclusive box", r) << r << "*10000" << "税込" << 8.0 << 10000.0 << 10800.0;
      // 1,000 with 8 % inside holds 74.07 of tax. Rounding acts on the tax, so both settings take
      // 74 and leave 926; cutting the net amount of 925.93 instead would give 925.
      QTest::addRow("%s inclusive 1,000", r) << r << "1,000" << "税込" << 8.0 << 926.0 << 1000.0;
    }
    QTest::newRow("切上げ inclusive 1,000") << "切上げ" << "1,000" << "税込" << 8.0 << 925.0 << 1000.0;
    // 8 % of 1,234 is 98.72: cut to 98 it gives 1,332, rounded or raised to 99 it gives 1,333.
    QTest::newRow("切捨て exclusive 1,234") << "切捨て" << "1234" << "税抜" << 8.0 << 1234.0 << 1332.0;
    QTest::newRow("四捨五入 exclusive 1,234") << "四捨五入" << "1234" << "税抜" << 8.0 << 1234.0 << 1333.0;
    QTest::newRow("切上げ exclusive 1,234") << "切上げ" << "1234" << "税抜" << 8.0 << 1234.0 << 1333.0;
    QTest::newRow("empty") << "切捨て" << " " << "税抜" << 8.0 << 0.0 << 0.0;
  }
  void taxSplit() {
    QFETCH(QString, rounding);
    QFETCH(QString, typed);
    QFETCH(QString, box);
    QFETCH(double, rate);
    帳簿 b;
    設定値書込み("消費税端数処理", rounding);
    // Starting from -1 lets the empty row tell a written 0 from a result that was left untouched.
    double 抜 = -1, 込 = -1;
    税額計算(typed, box, 抜, 込, rate);
    QTEST(抜, "excl");
    QTEST(込, "incl");
  }

  // The limit looks at the number after the marker.
  void amountLimit_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("over");
    QTest::newRow("99,999,999") << "99,999,999" << false;
    QTest::newRow("100,000,000") << "100,000,000" << true;
    QTest::newRow("/ over") << "/100000000" << true;
    QTest::newRow("* over") << "*100000000" << true;
    QTest::newRow("* under") << "*99999999" << false;
  }
  void amountLimit() {
    QFETCH(QString, typed);
    // The comparison is strict, so 99,999,999 still passes with or without a marker, and the
    // separators must not disturb the reading of the number.
    QTEST(見積金額限度値(typed) > 見積金額上限, "over");
  }

  void unitPriceHalvesToEven() {
    // 1050 / 4 is 262.5 and goes down to 262, 1070 / 4 is 267.5 and goes up to 268; rounding
    // halves up would give 263 for the first. A quantity of 0 yields 0 in place of a division by
    // zero.
    QCOMPARE(FUN税込売り単価計算(1050, 4), 262.0);
    QCOMPARE(FUN税込売り単価計算(1070, 4), 268.0);
    QCOMPARE(FUN税込売り単価計算(1000, 0), 0.0);
  }

  // A negative quantity is held by the amount limit only.
  void quantityLimits_data() {
    QTest::addColumn<double>("qty");
    QTest::addColumn<double>("price");
    QTest::addColumn<int>("result");
    QTest::newRow("32767") << 32767.0 << 0.0 << 0;
    QTest::newRow("32768") << 32768.0 << 0.0 << 1;
    QTest::newRow("10,000 x 100,000") << 10000.0 << 100000.0 << 1;
    QTest::newRow("9,999 x 100,000") << 9999.0 << 100000.0 << 0;
    QTest::newRow("-99,999 at 0") << -99999.0 << 0.0 << 0;
  }
  void quantityLimits() {
    QFETCH(double, qty);
    QFETCH(double, price);
    testsupport::MsgResponder answers;
    QTEST(int(Fun入出数と金額チェック(qty, price, false)), "result");
  }

  // Merging only at an equal whole unit price and an equal rate text.
  void merge_data() {
    QTest::addColumn<QString>("otherRate");
    QTest::addColumn<double>("otherPrice");
    QTest::addColumn<double>("targetQty");
    QTest::addColumn<bool>("merged");
    QTest::newRow("equal") << "8" << 324.0 << 1.0 << true;
    QTest::newRow("8 and 8.0") << "8.0" << 324.0 << 1.0 << false;
    QTest::newRow("another price") << "8" << 330.0 << 1.0 << false;
    QTest::newRow("target without quantity") << "8" << 324.0 << 0.0 << false;
  }
  void merge() {
    QFETCH(QString, otherRate);
    QFETCH(double, otherPrice);
    QFETCH(double, targetQty);
    集約行 他{"P1", otherPrice, 1, 300, otherPrice, otherRate};
    集約行 先{"P1", 324, targetQty, 300, 324, "8"};
    const bool r = 同一商品集約(他, 先);
    QTEST(r, "merged");
    // A refused merge has no sums to check. A successful one adds the first line into the second:
    // 1 + 1, 300 + 300 and 324 + 324.
    if (!r) return;
    QCOMPARE(先.数量, 2.0);
    QCOMPARE(先.税抜額, 600.0);
    QCOMPARE(先.税込額, 648.0);
  }

  // Stock before a line is the stock less what the lines above take.
  void stockFigures() {
    帳簿 b;
    // The second P1 line has 10 - 4 = 6 before it; its own 2 and the 1 of P3 do not count.
    const auto s = 前残数一覧({"", "", "P1", "P3", "", "", "P1"}, {0, 0, 4, 1, 0, 0, 2}, "202604");
    QCOMPARE(s[2], 10.0);
    QCOMPARE(s[3], 5.0);
    QCOMPARE(s[6], 6.0);
  }

  // Tax per line: two lines of 1,234 at 8 % round down to 98 each.
  void taxPerLine() {
    帳簿 b;
    設定値書込み("消費税端数処理", "切捨て");
    std::array<double, 見積商品行数> c{}, q{}, e{}, r{};
    c[0] = 1000, q[0] = 1, e[0] = 1234, r[0] = 8;
    c[1] = 1500, q[1] = 1, e[1] = 1234, r[1] = 8;
    const 見積合計 s = 見積合計計算(c, q, e, r);
    // Twice 1,234 plus twice 98 is 2,664. Taxing the sum of 2,468 would cut 197.44 to 197 and give
    // 2,665.
    QCOMPARE(s.税抜 + s.税, 2664.0);
    QCOMPARE(s.仕入, 2500.0);
  }

  void samePriceProduct() {
    帳簿 b;
    QCOMPARE(同価格商品ID("0001", "りんご", 650), "P2");
    QCOMPARE(同価格商品ID("0001", "りんご", 600), "P1");
    QCOMPARE(同価格商品ID("0001", "りんご", 700), "");
  }

  // New, overwrite and new copy, with their numbers.
  void saveRoads() {
    帳簿 b;
    db::exec(共通接続, "INSERT INTO temp.商品内訳メモ仮 (商品ID, 税込単価, 品種ID, コメント, 数量, 税抜価格, 税込価格) "
                       "VALUES ('P1', 1100, '0001', '取付込み', 1, 100, 110)");
    QString 番号;
    // The overwrite flag is set but the number is empty, so a new number is drawn and handed back
    // through 番号.
    見積保存("見積書", 番号, true, 見出し例(), 三行());
    QCOMPARE(番号, "10000001");
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 見積書商品TBL WHERE 見積ID = '10000001'").toInt(), 3);
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 見積商品内訳メモ WHERE 見積ID = '10000001'").toInt(), 1);
    見積商品行 二行 = 三行();
    二行.商品ID[2].clear();
    // With a number present the same call replaces the document: two goods rows remain, and the
    // comment row is still one, not doubled.
    見積保存("見積書", 番号, true, 見出し例(), 二行);
    QCOMPARE(番号, "10000001");
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 見積書商品TBL WHERE 見積ID = '10000001'").toInt(), 2);
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 見積商品内訳メモ WHERE 見積ID = '10000001'").toInt(), 1);
    見積保存("見積書", 番号, false, 見出し例(), 三行());
    QCOMPARE(番号, "10000002");
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 見積書商品TBL WHERE 見積ID = '10000001'").toInt(), 2);
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 見積書TBL").toInt(), 2);
  }

  // A failure at any step leaves the tables as they were and no number.
  void failedSaveWritesNothing_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("overwrite");
    for (const char* s : {"番号採番中", "見出し書込中", "商品書込中", "内訳書込中", "確定中"})
      QTest::addRow("new, %s", s) << QString::fromUtf8(s) << false;
    // An overwrite keeps its number, so its first step is the deletion of the old rows in place of
    // drawing a number.
    for (const char* s : {"旧データ削除中", "見出し書込中", "商品書込中", "内訳書込中", "確定中"})
      QTest::addRow("overwrite, %s", s) << QString::fromUtf8(s) << true;
  }
  void failedSaveWritesNothing() {
    QFETCH(QString, step);
    QFETCH(bool, overwrite);
    帳簿 b;
    db::exec(共通接続, "INSERT INTO temp.商品内訳メモ仮 (商品ID, 税込単価, 品種ID, コメント, 数量, 税抜価格, 税込価格) "
                       "VALUES ('P1', 1100, '0001', '取付込み', 1, 100, 110)");
    QString 番号;
    見積保存("見積書", 番号, true, 見出し例(), 三行());
    // The snapshot is taken after one good save, so the tables hold rows that a half-done
    // overwrite could damage.
    const QString 前 = 表の中身();
    見積保存点検口 = [&](const QString& s) {
      if (s == step) throw db::DbError(db::ErrorKind::Other, 1, "disk I/O error");
    };
    QString 試し = overwrite ? 番号 : QString();
    try {
      見積保存("見積書", 試し, overwrite, 見出し例(), 三行());
      QFAIL("the save went through");
    } catch (const 見積保存エラー& e) {
      QCOMPARE(e.段階, step);
      QVERIFY(e.内容.contains("disk I/O error"));
    }
    QCOMPARE(試し, overwrite ? 番号 : QString());
    QCOMPARE(表の中身(), 前);
  }

  // Overwriting a document that an older road stored under a number of
  // another form replaces it under a drawn number: no save stores one.
  void overwriteOfAnOddNumberDrawsOne_data() {
    QTest::addColumn<QString>("odd");
    for (const char* n : {"-1", "0", "9", "12345678901234567890", " 10000003", "10000003 "}) QTest::newRow(n) << n;
  }
  void overwriteOfAnOddNumberDrawsOne() {
    QFETCH(QString, odd);
    帳簿 b;
    QString 既存;
    見積保存("見積書", 既存, true, 見出し例(), 三行());
    QCOMPARE(既存, "10000001");
    db::exec(共通接続, "INSERT INTO 見積書TBL (見積ID, 見積件名) VALUES (?, '古い')", {odd});
    db::exec(共通接続, "INSERT INTO 見積書商品TBL (見積ID, 商品ID, 数量, 並順) VALUES (?, 'P1', -1, 0)", {odd});
    QString 番号 = odd;
    見積保存("見積書", 番号, true, 見出し例(), 三行());
    // The next number is 10000002 for all six rows: neither the twenty-digit one nor 10000003 with
    // a space beside it counts as a number already in use.
    QCOMPARE(番号, "10000002");
    QCOMPARE(db::scalar(共通接続, "SELECT group_concat(見積ID, ',') FROM (SELECT 見積ID FROM 見積書TBL ORDER BY 1)")
                 .toString(),
             "10000001,10000002");
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 見積書商品TBL WHERE 見積ID = ?", {odd}).toInt(), 0);
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 見積書商品TBL WHERE 見積ID = '10000002'").toInt(), 3);
  }

  // The number is drawn above the sales made from deleted quotes.
  void numberAboveSoldAndDeleted() {
    帳簿 b;
    // No quote with this number is in the table; the sale alone keeps it taken. Ignoring the sale
    // would give 10000001.
    db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 見積書ID) VALUES (9, '10000007')");
    QString 番号;
    見積保存("見積書", 番号, true, 見出し例(), 三行());
    QCOMPARE(番号, "10000008");
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestQuoteEntryEngine)
#include "tst_quote_entry_engine.moc"
