/*
 * Prints master tables through MT_データー印刷 onto a recording printer and checks the recorded text
 * calls: their order, wording and position, and how rows spread over two columns of 50 lines and
 * over pages. A typical test fills the table with 分類設定, prints, and has 文書一覧 cut the recording
 * into documents, one for each printed page. A fresh recorder and book are set up before each test
 * and each data row, so a recording holds just what that test printed. The last two tests drive
 * ヘッター印刷 and PLホーム directly.
 */
#include <QFontMetricsF>
#include <QtTest>
#include <memory>

#include "common/globals.h"
#include "masters/class_list_print.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

using namespace printing;

namespace {

const QString 見出し = QStringLiteral("品種");

// One printed document: its text calls in order.
using 文書 = QList<記録>;

// The documents of the recording, each from its begin to its end; a page
// turn inside a document or an unfinished one fails the test.
QList<文書> 文書一覧(const 記録出力先& r) {
  QList<文書> docs;
  bool open = false;
  for (const 記録& k : r.一覧) {
    switch (k.種類) {
      case 記録::文書開始:
        if (open) qWarning("document begun twice");
        docs.append(文書{});
        open = true;
        break;
      case 記録::文書終了: open = false; break;
      // Each printed page is a document of its own, so a page turn is an error; returning no
      // documents leaves the callers nothing to match.
      case 記録::改頁: qWarning("page turned inside a document"); return {};
      case 記録::文字:
        if (!open) qWarning("text outside a document");
        docs.back().append(k);
        break;
      default: break;
    }
  }
  if (open) qWarning("document left open");
  return docs;
}

// MT_分類1 holds only the rows given: code, reading, name (a null QVariant
// stores NULL).
void 分類設定(const QList<QVariantList>& rows) {
  // An empty list leaves the table with no row at all, not even the starter "0000". Each row must
  // give three values, one for each placeholder, in the table's column order.
  db::Transaction t(共通接続);
  db::exec(共通接続, "DELETE FROM MT_分類1");
  for (const QVariantList& r : rows) db::exec(共通接続, "INSERT INTO MT_分類1 VALUES (?, ?, ?)", r);
  t.commit();
}

// Rows that print on one line each, so that row n is also line n of the listing. Codes are
// zero-padded to four digits (7 becomes "0007", 101 becomes "0101"), which keeps text order equal
// to numeric order up to 9999 when the listing sorts by code.
QList<QVariantList> 一行の分類(int 件数) {
  QList<QVariantList> rows;
  for (int i = 1; i <= 件数; ++i)
    rows << QVariantList{QStringLiteral("%1").arg(i, 4, 10, QChar(u'0')), QStringLiteral("ｶﾅ"),
                         QStringLiteral("名%1").arg(i)};
  return rows;
}

// The row lines of a document: the calls below the two heading lines, by the
// code printed 500 twips right of a column's edge.
qsizetype コードの位置(const 文書& d, const QString& コード) {
  // Text alone could also match a reading or a name, so x must be 500 (left column, edge 0) or
  // 5700 (right column, edge 5200). The first match wins; -1 means the code is not in this
  // document.
  for (qsizetype i = 0; i < d.size(); ++i)
    if (d[i].文字列 == コード && (qFuzzyCompare(d[i].位置.x(), 500) || qFuzzyCompare(d[i].位置.x(), 5700)))
      return i;
  return -1;
}
// The pointer refers into d and is good only while that document lives unchanged; it is null when
// the code was not printed.
const 記録* コードの記録(const 文書& d, const QString& コード) {
  const qsizetype i = コードの位置(d, コード);
  return i < 0 ? nullptr : &d[i];
}

}  // namespace

class TestClassListPrint : public QObject {
  Q_OBJECT

  std::shared_ptr<記録プリンター一覧> 一覧_;
  std::unique_ptr<testsupport::TempBooks> books_;

  記録出力先& 紙() { return *一覧_->記録先("記録"); }

 private slots:
  void initTestCase() { フォント置換(); }

  void init() {
    books_ = std::make_unique<testsupport::TempBooks>();
    一覧_ = std::make_shared<記録プリンター一覧>(QStringList{"記録"}, "記録");
    システムプリンター設定(一覧_);
    // As the start-up leaves the main printer.
    Printer().ScaleLeft = -1000;
  }

  void cleanup() {
    システムプリンター設定(nullptr);
    books_.reset();
  }

  void pagesOfHundredLines_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("rowsPerDocument");
    QTest::newRow("empty table: the heading alone") << 0 << QList<int>{0};
    QTest::newRow("one row") << 1 << QList<int>{1};
    QTest::newRow("100 rows fill one page") << 100 << QList<int>{100};
    QTest::newRow("the 101st starts page 2") << 101 << QList<int>{100, 1};
    QTest::newRow("250 rows") << 250 << QList<int>{100, 100, 50};
  }
  void pagesOfHundredLines() {
    QFETCH(int, rows);
    QFETCH(QList<int>, rowsPerDocument);
    分類設定(一行の分類(rows));
    MT_データー印刷(見出し, "MT_分類1", "分類1ID");
    const QList<文書> docs = 文書一覧(紙());
    QCOMPARE(docs.size(), rowsPerDocument.size());
    const double 字幅 = QFontMetricsF(Printer().書式().フォント()).averageCharWidth();
    for (qsizetype n = 0; n < docs.size(); ++n) {
      const 文書& d = docs[n];
      // Heading: caption at column 26, the page number at 69, the rule below.
      QVERIFY(d.size() >= 3);
      QCOMPARE(d[0].文字列, QStringLiteral("【 品種 : マスター 一覧  】"));
      QCOMPARE(d[0].位置, QPointF(-1000 + 25 * 字幅, 0));
      QCOMPARE(d[1].文字列, "No." + 数値印字文字(n + 1));
      QCOMPARE(d[1].位置, QPointF(-1000 + 68 * 字幅, 0));
      QCOMPARE(d[2].文字列, QString(79, u'-'));
      QCOMPARE(d[2].位置.y(), 240.0);
      // Four calls a row: number, code, reading, name.
      QCOMPARE((d.size() - 3) / 4, rowsPerDocument[n]);
    }
  }

  void rowPositions_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("document");
    QTest::addColumn<QPointF>("codeAt");
    QTest::addColumn<QString>("number");
    QTest::newRow("first row") << 1 << 0 << QPointF(500, 460) << "  1";
    QTest::newRow("50th: left column bottom") << 50 << 0 << QPointF(500, 160 + 300 * 50) << " 50";
    QTest::newRow("51st: right column top") << 51 << 0 << QPointF(5700, 460) << " 51";
    QTest::newRow("100th: right column bottom") << 100 << 0 << QPointF(5700, 160 + 300 * 50) << "100";
    QTest::newRow("101st: page 2, left top") << 101 << 1 << QPointF(500, 460) << "101";
    QTest::newRow("1000 and on: last three digits") << 1001 << 10 << QPointF(500, 460) << "001";
  }
  void rowPositions() {
    QFETCH(int, row);
    QFETCH(int, document);
    QFETCH(QPointF, codeAt);
    QFETCH(QString, number);
    分類設定(一行の分類(row));
    MT_データー印刷(見出し, "MT_分類1", "分類1ID");
    const QList<文書> docs = 文書一覧(紙());
    QCOMPARE(docs.size(), document + 1);
    const 文書& d = docs[document];
    const QString code = QStringLiteral("%1").arg(row, 4, 10, QChar(u'0'));
    const qsizetype i = コードの位置(d, code);
    // The test is i > 0 and not i >= 0 because d[i - 1] is read below: a row's number is printed
    // just before its code, the reading and the name just after.
    QVERIFY2(i > 0, qPrintable(code));
    QCOMPARE(d[i].位置, codeAt);
    const double 左端 = codeAt.x() - 500;
    QCOMPARE(d[i - 1].文字列, number);
    QCOMPARE(d[i - 1].位置, QPointF(左端, codeAt.y()));
    QCOMPARE(d[i + 1].位置, QPointF(左端 + 1200, codeAt.y()));
    QCOMPARE(d[i + 2].文字列, QStringLiteral("名%1").arg(row));
    QCOMPARE(d[i + 2].位置, QPointF(左端 + 3000, codeAt.y()));
  }

  void onlyTheNoneRow() {
    // The starter book's master: the "0000" row alone.
    MT_データー印刷(見出し, "MT_分類1", "分類1ID");
    const QList<文書> docs = 文書一覧(紙());
    QCOMPARE(docs.size(), 1);
    QStringList texts;
    for (const 記録& k : docs[0].mid(3)) texts << k.文字列;
    QCOMPARE(texts, (QStringList{"  1", "0000", "-----", "     "}));
  }

  void missingReadingAndName() {
    分類設定({{"0001", QVariant(), QVariant()}, {"0002", "", "名"}});
    MT_データー印刷(見出し, "MT_分類1", "分類1ID");
    const QList<文書> docs = 文書一覧(紙());
    QCOMPARE(docs.size(), 1);
    QStringList texts;
    for (const 記録& k : docs[0].mid(3)) texts << k.文字列;
    // A null reading prints one blank, a null name nothing; an empty reading
    // is empty.
    QCOMPARE(texts, (QStringList{"  1", "0001", " ", "  2", "0002", "名"}));
  }

  // Lengths count 2 bytes for a full-width character and 1 for a half-width one. A reading of 11
  // bytes stays whole; a longer one breaks after the character that reaches 10 bytes. In the last
  // row nine kana make 9 bytes and 漢 brings them to 11, so it stays on the first line and ｻｼ goes
  // below.
  void longReadingTakesTwoLines_data() {
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QStringList>("parts");
    QTest::newRow("11 bytes stay on one line") << "ｱｲｳｴｵｶｷｸｹｺｻ" << QStringList{"ｱｲｳｴｵｶｷｸｹｺｻ"};
    QTest::newRow("12 bytes: 10 and the rest") << "ｱｲｳｴｵｶｷｸｹｺｻｼ" << QStringList{"ｱｲｳｴｵｶｷｸｹｺ", "ｻｼ"};
    QTest::newRow("a full-width character crosses 10 bytes")
        << "ｱｲｳｴｵｶｷｸｹ漢ｻｼ" << QStringList{"ｱｲｳｴｵｶｷｸｹ漢", "ｻｼ"};
  }
  void longReadingTakesTwoLines() {
    QFETCH(QString, reading);
    QFETCH(QStringList, parts);
    分類設定({{"0001", reading, "一"}, {"0002", "ｶﾅ", "二"}});
    MT_データー印刷(見出し, "MT_分類1", "分類1ID");
    const 文書 d = 文書一覧(紙()).value(0);
    QList<記録> readings;
    for (const 記録& k : d)
      if (qFuzzyCompare(k.位置.x(), 1200)) readings << k;
    QCOMPARE(readings.size(), parts.size() + 1);
    for (qsizetype i = 0; i < parts.size(); ++i) {
      QCOMPARE(readings[i].文字列, parts[i]);
      QCOMPARE(readings[i].位置.y(), 460.0 + 240 * i);  // the rest on the next printed line
    }
    // The name stays on the row's line; the next row skips the second line.
    QCOMPARE(コードの記録(d, "0002")->位置.y(), parts.size() == 1 ? 760.0 : 1060.0);
    for (const 記録& k : d)
      if (k.文字列 == "一") QCOMPARE(k.位置, QPointF(3000, 460));
  }

  void splitReadingAtColumnEnd() {
    // 49 rows, then a split one makes the left column 51 lines: the next
    // row still goes to the right column, and the page then ends at 100
    // lines with 49 on the right.
    QList<QVariantList> rows = 一行の分類(102);
    rows[49][1] = QStringLiteral("ｱｲｳｴｵｶｷｸｹｺｻｼ");
    分類設定(rows);
    MT_データー印刷(見出し, "MT_分類1", "分類1ID");
    const QList<文書> docs = 文書一覧(紙());
    QCOMPARE(docs.size(), 2);
    QCOMPARE(コードの記録(docs[0], "0050")->位置, QPointF(500, 160 + 300 * 50));
    QCOMPARE(コードの記録(docs[0], "0051")->位置, QPointF(5700, 460));
    QCOMPARE(コードの記録(docs[0], "0099")->位置, QPointF(5700, 160 + 300 * 49));
    QCOMPARE(コードの記録(docs[1], "0100")->位置, QPointF(500, 460));
    QCOMPARE(docs[1][1].文字列, "No." + 数値印字文字(2));
  }

  void orderedByTheColumnGiven() {
    // Stored in an order that matches neither sort, so the result cannot come from the order of
    // insertion.
    分類設定({{"0003", "ｱ", "c"}, {"0001", "ｳ", "a"}, {"0002", "ｲ", "b"}});
    MT_データー印刷(見出し, "MT_分類1", "分類1ID");
    MT_データー印刷(見出し, "MT_分類1", "かな1名");
    const QList<文書> docs = 文書一覧(紙());
    QCOMPARE(docs.size(), 2);
    auto codes = [](const 文書& d) {
      QStringList c;
      for (const 記録& k : d)
        if (qFuzzyCompare(k.位置.x(), 500)) c << k.文字列;
      return c;
    };
    QCOMPARE(codes(docs[0]), (QStringList{"0001", "0002", "0003"}));
    QCOMPARE(codes(docs[1]), (QStringList{"0003", "0002", "0001"}));
  }

  void otherMastersUseTheirColumns() {
    db::exec(共通接続, "INSERT INTO MT_続柄 VALUES ('0001', 'ﾁﾁ', '父')");
    MT_データー印刷("続き柄", "MT_続柄", "続柄ID");
    const 文書 d = 文書一覧(紙()).value(0);
    QCOMPARE(d.value(0).文字列, QStringLiteral("【 続き柄 : マスター 一覧  】"));
    QStringList texts;
    for (const 記録& k : d.mid(3)) texts << k.文字列;
    QCOMPARE(texts, (QStringList{"  1", "0000", "-------", "     ", "  2", "0001", "ﾁﾁ", "父"}));
  }

  // Table and column are checked as a pair: 分類2ID is a master's column, but not one of MT_分類1. The
  // refusal must come before anything is printed or altered: the recording stays empty and MT_分類1
  // keeps its one starter row.
  void namesOutsideTheMastersAreRefused_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::newRow("another table") << "MT_仕入先台帳" << "仕先ID";
    QTest::newRow("another master's column") << "MT_分類1" << "分類2ID";
    QTest::newRow("SQL in the column") << "MT_分類1" << "分類1ID; DROP TABLE MT_分類1";
  }
  void namesOutsideTheMastersAreRefused() {
    QFETCH(QString, table);
    QFETCH(QString, column);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, MT_データー印刷(見出し, table, column));
    QVERIFY(紙().一覧.isEmpty());
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM MT_分類1").toInt(), 1);
  }

  void headingCountsPages() {
    int16_t 頁 = 7;
    ヘッター印刷(Printer(), 頁, 見出し);
    QCOMPARE(頁, int16_t(8));
    QCOMPARE(紙().文字一覧().value(1).文字列, QStringLiteral("No. 7 "));
    頁 = 32767;
    // The counter is 16-bit, so 32767 has no successor. The call must throw before printing and
    // leave the number as it was; the three texts counted below are those of the first heading.
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, ヘッター印刷(Printer(), 頁, 見出し));
    QCOMPARE(頁, int16_t(32767));
    QCOMPARE(紙().文字一覧().size(), 3);
  }

  // The preview canvas has its own recorder and an open document, which PLホーム must leave open; the
  // same call on Printer() must end the document there.
  void endsOnlyTheProgramsPrinter() {
    キャンバス プレビュー(std::make_shared<記録出力先>());
    プレビュー.Print("x");
    PLホーム(プレビュー);
    QVERIFY(プレビュー.文書中());
    Printer().Print("x");
    PLホーム(Printer());
    QVERIFY(!Printer().文書中());
    QCOMPARE(紙().一覧.last().種類, 記録::文書終了);
  }
};

TRELMONT_TEST_MAIN(TestClassListPrint)
#include "tst_class_list_print.moc"
