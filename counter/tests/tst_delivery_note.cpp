/*
 * Prints delivery notes to recording printers and checks the texts, their places and the printer
 * state left behind. Before each test, init sets up fresh books, two named recorders and customer
 * 100001; a test writes a sale into the ledgers, prints it by its number and reads the recorded
 * texts back in columns and lines. The failure tests replace the recorder's start hook, the
 * message handler or the whole printer list. That list is shared by the process, so cleanup puts
 * the former one back.
 */
#include <QtTest>

#include <QDir>
#include <QFile>

#include "books/tests/posting_support.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/printer_file.h"
#include "common/settings.h"
#include "counter/delivery_note.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using printing::記録;

namespace {

// One number serves both the stored sale and the print call; the note shows it with "00" added.
const QString 番号 = QStringLiteral("00000123");

// A sale to 100001 written as the save stores it: one goods line per
// amount (line i sells i pieces of product Pi for 100 i without tax,
// 110 i with it), cash and sales lines and the tax credited.
void 売上作成(int 行数, const QString& 顧客ID = "100001", double 税 = -1) {
  db::Transaction t(共通接続);
  db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES (?, '2026/04/15 10:00:00', "
                     "'摘要', '1', '202604')",
           {番号});
  double 税抜計 = 0;
  for (int i = 1; i <= 行数; ++i) {
    const QString id = QStringLiteral("P%1").arg(i, 2, 10, QChar('0'));
    // IGNORE keeps a product that the books already hold under the same ID.
    db::exec(共通接続, "INSERT OR IGNORE INTO MT_商品 (商品ID, 品名, 分類1ID, 分類2ID, 管理) VALUES (?, ?, '0101', '0000', 1)",
             {id, QStringLiteral("品%1").arg(i, 2, 10, QChar('0'))});
    db::exec(共通接続, "INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 販売金額, 税込金額, 課税率, 貸借区分, 請求書用品名, "
                       "仕客ID, 処理年月, 並順) VALUES (?, ?, ?, ?, ?, 10, -1, NULL, ?, '202604', ?)",
             {番号, id, -i, 100.0 * i, 110.0 * i, 顧客ID, i});
    税抜計 += 100.0 * i;
  }
  // A negative tax, the default, stands for 10 % of the net total; an explicit 0 is kept and
  // leaves out the tax entry below. Two lines give 300 net and 30 tax.
  if (税 < 0) 税 = 税抜計 / 10;
  const char* 行 = "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) VALUES (?, ?, ?, ?, ?, '202604')";
  // The cash debit equals the two credits together, 330 = 300 + 30 for two lines, so the entry
  // balances.
  db::exec(共通接続, 行, {番号, 現金科目ID, 現金売上科目ID, 1, 税抜計 + 税});
  db::exec(共通接続, 行, {番号, 現金売上科目ID, 現金科目ID, -1, 税抜計});
  if (税 != 0) db::exec(共通接続, 行, {番号, 消費税科目ID, 現金科目ID, -1, 税});
  t.commit();
}

struct 印字 {
  double 桁, 行;
  QString 文字列;
  int 頁;
  double 大きさ;
};

// The texts of the recording in columns and lines of the note's units.
QList<印字> 文字(const printing::記録出力先& r, double 倍率) {
  QList<印字> 結果;
  for (const 記録& x : r.文字一覧())
    結果 << 印字{x.位置.x() / (90 * 倍率), x.位置.y() / (180 * 倍率), x.文字列, x.書式.頁, x.書式.フォントサイズ};
  return 結果;
}

// Gives the first match in recording order, or null. Page 0 searches the whole note. Blanks are
// trimmed from the recorded text but not from the wanted one, so callers must pass it without
// outer blanks. The pointer leads into the list, which has to outlive it.
const 印字* 探す(const QList<印字>& 一覧, const QString& 文字列, int 頁 = 0) {
  for (const 印字& x : 一覧)
    if (x.文字列.trimmed() == 文字列 && (頁 == 0 || x.頁 == 頁)) return &x;
  return nullptr;
}

int 文書数(const printing::記録出力先& r) {
  // Counts ended documents; a job that is thrown away records 文書破棄 instead and adds nothing.
  int n = 0;
  for (const 記録& x : r.一覧) n += x.種類 == 記録::文書終了;
  return n;
}

}  // namespace

class TestDeliveryNote : public QObject {
  Q_OBJECT
  std::unique_ptr<testsupport::TempBooks> books;
  // The printers in force before the test, held so that cleanup can restore them.
  std::shared_ptr<printing::システムプリンター> 元;
  std::shared_ptr<printing::記録プリンター一覧> 機;

  // The recorder itself, not a copy, so a hook set through this reference acts on the next print.
  printing::記録出力先& 納品機() { return *機->記録先("納品書機"); }

 private slots:
  void init() {
    books = std::make_unique<testsupport::TempBooks>();
    年号表読込み();
    // The account IDs have to be set before 売上作成 writes ledger lines with them.
    固定科目ID設定();
    機 = std::make_shared<printing::記録プリンター一覧>(QStringList{"主機", "納品書機"}, "主機");
    元 = printing::システムプリンター設定(機);
    主プリンター名 = "主機";
    // The third name is the delivery note's printer; the PDF test puts the built-in printer in the
    // same place.
    プリンター名保存("主機", "", "納品書機", "", "", "");
    db::exec(共通接続, "INSERT INTO MT_分類1 (分類1ID, 分類1名) VALUES ('0101', '家電')");
    記帳試験::顧客登録("100001", "山田太郎");
    // Stored as seven plain digits; the note prints them as "〒 123-4567".
    db::exec(共通接続, "UPDATE MT_顧客台帳 SET 郵便番号 = '1234567' WHERE 顧客ID = '100001'");
    納品書発行解放();
  }
  void cleanup() {
    // Runs while the books and the recorders still exist; init calls it too, so a test starts from
    // the released state.
    納品書発行解放();
    printing::システムプリンター設定(元);
    books.reset();
  }

  void paperTable_data() {
    QTest::addColumn<QString>("用紙");
    QTest::addColumn<QString>("向き");
    QTest::addColumn<float>("行数");
    QTest::addColumn<float>("倍率");
    QTest::addColumn<float>("余白");
    QTest::addColumn<float>("サイズ");
    QTest::addColumn<int>("用紙コード");
    QTest::addColumn<int>("向きコード");
    QTest::newRow("縦A4") << "A4" << "縦" << 77.f << 1.f << 800.f << 10.f << 9 << 1;
    QTest::newRow("縦A5") << "A5" << "縦" << 77.f << 0.75f << 200.f << 7.f << 11 << 1;
    QTest::newRow("縦B5") << "B5" << "縦" << 77.f << 0.9f << 300.f << 9.f << 13 << 1;
    QTest::newRow("横A4") << "A4" << "横" << 37.f << 1.4f << 1200.f << 12.f << 9 << 2;
    QTest::newRow("横A5") << "A5" << "横" << 37.f << 1.f << 800.f << 10.f << 11 << 2;
    QTest::newRow("横B5") << "B5" << "横" << 37.f << 1.23f << 900.f << 11.f << 13 << 2;
    // Blank settings, and unknown ones such as "B4" with "斜", both fall back to the values of the
    // first row.
    QTest::newRow("空白はA4縦") << "" << "" << 77.f << 1.f << 800.f << 10.f << 9 << 1;
    QTest::newRow("不明はA4縦") << "B4" << "斜" << 77.f << 1.f << 800.f << 10.f << 9 << 1;
  }
  void paperTable() {
    QFETCH(QString, 用紙);
    QFETCH(QString, 向き);
    // The layout function takes no arguments and reads both settings, so they must be stored
    // before the call.
    端末設定値書込み("納品書の用紙種類", 用紙);
    端末設定値書込み("納品書の用紙向き", 向き);
    QFETCH(float, 行数);
    QFETCH(float, 倍率);
    QFETCH(float, 余白);
    QFETCH(float, サイズ);
    QFETCH(int, 用紙コード);
    QFETCH(int, 向きコード);
    const 納品書::用紙レイアウト l = 納品書::用紙レイアウト値設定();
    QCOMPARE(l.頁行数, 行数);
    QCOMPARE(l.倍率, 倍率);
    QCOMPARE(l.左余白, 余白);
    QCOMPARE(l.文字サイズ, サイズ);
    QCOMPARE(l.用紙コード, 用紙コード);
    QCOMPARE(l.向きコード, 向きコード);
  }

  // Pages break after the goods line that passes the foot; the next page
  // carries the total of every line printed so far.
  void fortyLinesBreakAndCarry_data() {
    QTest::addColumn<QString>("向き");
    QTest::addColumn<double>("倍率");
    QTest::addColumn<double>("頁行数");
    QTest::addColumn<QList<int>>("改頁後の行");
    QTest::newRow("縦77行") << "縦" << 1.0 << 77.0 << QList<int>{40};
    QTest::newRow("横37行") << "横" << 1.4 << 37.0 << QList<int>{13, 39};
  }
  void fortyLinesBreakAndCarry() {
    QFETCH(QString, 向き);
    QFETCH(double, 倍率);
    QFETCH(double, 頁行数);
    QFETCH(QList<int>, 改頁後の行);
    端末設定値書込み("納品書の用紙向き", 向き);
    売上作成(40);
    納品書発行画面().納品書印刷(番号);

    const QList<印字> t = 文字(納品機(), 倍率);
    QCOMPARE(文書数(納品機()), 1);
    // Columns: the captions on the first page's caption row and on every later one.
    const QList<QPair<double, QString>> 見出し{{4, "年 月 日"}, {16, "品        名"}, {61, "数量"}, {69, "単　　価"}, {86, "金　　 額"}};
    for (int 頁 = 1; 頁 <= 改頁後の行.size() + 1; ++頁) {
      for (const auto& [桁, 文] : 見出し) {
        const 印字* c = 探す(t, 文, 頁);
        QVERIFY2(c, qPrintable(文));
        QCOMPARE(c->桁, 桁);
        QCOMPARE(c->行, 頁 == 1 ? 20.5 : 4.0);
      }
    }
    // Each goods line on its page, name at column 15, amount right-aligned at 95.
    int 頁 = 1;
    for (int i = 1; i <= 40; ++i) {
      const 印字* g = 探す(t, QStringLiteral("家電 : 品%1").arg(i, 2, 10, QChar('0')));
      QVERIFY(g);
      QCOMPARE(g->頁, 頁);
      QCOMPARE(g->桁, 15.0);
      // The page advances after the checks, because the line that causes the break still stands on
      // the old page.
      if (改頁後の行.contains(i)) ++頁;
    }
    const 印字* 第一 = 探す(t, "家電 : 品01");
    QCOMPARE(第一->行, 23.0);
    // The date is printed with the era year: 2026 is year 8 of Reiwa, hence "08 04 15".
    QVERIFY(探す(t, "08 04 15", 1));
    // Foot of a continuing page and the carried total on the next.
    for (int k = 0; k < 改頁後の行.size(); ++k) {
      const int n = 改頁後の行[k];
      // k counts breaks from 0, so break k ends page k + 1 and its total is carried to page k + 2.
      const 印字* 次 = 探す(t, "次ページ へ", k + 1);
      QVERIFY(次);
      QCOMPARE(次->桁, 94.0);
      QCOMPARE(次->行, 頁行数 + 3);
      const 印字* 番 = 探す(t, 番号 + "00", k + 1);
      QVERIFY(番);
      QCOMPARE(番->行, 頁行数 + 3);
      const 印字* 繰越 = 探す(t, "前ﾍﾟ-ｼﾞ繰越し", k + 2);
      QVERIFY(繰越);
      QCOMPARE(繰越->桁, 15.0);
      QCOMPARE(繰越->行, 6.0);
      const QString 額 = QLocale(QLocale::English).toString(qlonglong(100) * n * (n + 1) / 2);
      const 印字* 額印字 = 探す(t, 額, k + 2);
      QVERIFY2(額印字, qPrintable(額));
      QCOMPARE(額印字->桁, 95.0);
      QVERIFY(探す(t, QStringLiteral("[ P.   %1 ]").arg(k + 2), k + 2));
      QVERIFY(探す(t, "山田太郎  様", k + 2));
    }
    // The totals row of the last page: goods 82,000 plus tax 8,200.
    const int 最終 = 改頁後の行.size() + 1;
    const 印字* 合計 = 探す(t, "合         計", 最終);
    QVERIFY(合計);
    QCOMPARE(合計->行, 頁行数 + 1);
    QCOMPARE(合計->桁, 29.0);
    QVERIFY(探す(t, "90,200", 最終));
    QVERIFY(!探す(t, "次ページ へ", 最終));
    QCOMPARE(printing::Printer().DeviceName(), QStringLiteral("主機"));
  }

  // The built-in PDF printer writes the note and its copy as two files,
  // told once without a box, as the receipt at the counter is.
  void printsToThePdfPrinter() {
    端末設定値書込み("納品書の控え印刷有無", "1");
    プリンター名保存("主機", "", printing::内蔵PDF名, "", "", "");
    売上作成(40);
    // P03 is 3 pieces for 330 with tax, so the memo's unit price of 110 fits that line.
    db::exec(共通接続, "INSERT INTO 商品内訳メモ (仕訳番号, 商品ID, 税込単価, コメント, 数量, 税抜価格, 税込価格) VALUES (?, 'P03', 110, '付属のリモコン', 1, 100, 110)", {番号});
    testsupport::MsgResponder r;
    QStringList 案内;
    // The new notice target writes to a local list by reference, so the old one has to be set
    // again before this function ends.
    const printing::案内先 元案内 = printing::箱なし案内設定([&](const QString& t) { 案内 << t; });
    納品書発行画面().納品書印刷(番号);
    printing::箱なし案内設定(元案内);
    QCOMPARE(r.本文一覧(), QStringList{});
    const QStringList files = QDir(printing::PDFフォルダ()).entryList({"*.pdf"}, QDir::Files, QDir::Name);
    QCOMPARE(files.size(), qsizetype(2));
    // One notice covers the note and its copy, and the loop below looks for both file names in it.
    QCOMPARE(案内.size(), qsizetype(1));
    for (const QString& f : files) QVERIFY2(案内[0].contains(f), qPrintable(案内[0]));
    for (const QString& f : files) QVERIFY(QFileInfo(printing::PDFフォルダ() + f).size() > 1000);
    QCOMPARE(printing::Printer().DeviceName(), QStringLiteral("主機"));
  }

  void taxLineInBothModes_data() {
    QTest::addColumn<QString>("税込表示");
    QTest::addColumn<QString>("税行");
    QTest::addColumn<double>("税の桁");
    QTest::addColumn<QString>("税額");
    QTest::addColumn<QString>("一行目額");
    QTest::addColumn<QString>("合計");
    // Two lines come to 300 net and 30 tax. Both modes end at 330; what differs is the first line,
    // 100 or 110, and the tax, which the second mode puts in brackets one column further left.
    QTest::newRow("税抜き") << "0" << "消費税" << 95.0 << "30" << "100" << "330";
    QTest::newRow("税込み") << "1" << "( 内消費税 )" << 94.0 << "(         30)" << "110" << "330";
  }
  void taxLineInBothModes() {
    QFETCH(QString, 税込表示);
    QFETCH(QString, 税行);
    QFETCH(double, 税の桁);
    端末設定値書込み("納品書の税込表示", 税込表示);
    売上作成(2);
    納品書発行画面().納品書印刷(番号);
    const QList<印字> t = 文字(納品機(), 1);
    const 印字* 行 = 探す(t, 税行);
    QVERIFY(行);
    QCOMPARE(行->桁, 15.0);
    QFETCH(QString, 税額);
    QFETCH(QString, 合計);
    const 印字* 額 = 探す(t, 税額.trimmed());
    QVERIFY(額);
    QCOMPARE(額->桁, 税の桁);
    QCOMPARE(額->行, 行->行);
    // The first line: quantity 1, unit price equals the amount.
    const 印字* g = 探す(t, "家電 : 品01");
    QFETCH(QString, 一行目額);
    int n = 0;
    // With a quantity of 1 the unit price and the amount are the same text on the same line, so
    // two hits are expected.
    for (const 印字& x : t) n += x.行 == g->行 && x.文字列.trimmed() == 一行目額 ? 1 : 0;
    QCOMPARE(n, 2);
    QVERIFY(探す(t, 合計));
  }

  void zeroTaxPrintsNoTaxLine() {
    // The explicit 0 keeps the default of 10 % from applying, so no tax entry reaches the ledger.
    売上作成(1, "100001", 0);
    納品書発行画面().納品書印刷(番号);
    const QList<印字> t = 文字(納品機(), 1);
    QVERIFY(!探す(t, "消費税"));
    QVERIFY(探す(t, "100"));
  }

  void copyPrintsASecondDocument_data() {
    QTest::addColumn<QString>("控え");
    QTest::addColumn<QStringList>("題名");
    QTest::newRow("控え無し") << "0" << QStringList{"納   品   書"};
    QTest::newRow("控え有り") << "1" << QStringList{"納   品   書", "納品書(控え)"};
    // The copy depends on the exact value "1"; a 2 does not switch it on.
    QTest::newRow("2は控え無し") << "2" << QStringList{"納   品   書"};
  }
  void copyPrintsASecondDocument() {
    QFETCH(QString, 控え);
    QFETCH(QStringList, 題名);
    端末設定値書込み("納品書の控え印刷有無", 控え);
    売上作成(1);
    納品書発行画面().納品書印刷(番号);
    // The copy is a document of its own, not a further page of the first.
    QCOMPARE(文書数(納品機()), int(題名.size()));
    QStringList 見た;
    for (const 記録& x : 納品機().文字一覧())
      if (x.文字列.startsWith("納")) 見た << x.文字列;
    QCOMPARE(見た, 題名);
    const QList<印字> t = 文字(納品機(), 1);
    // With a copy this finds the copy's title, which must stand at the same place and size as the
    // note's own.
    const 印字* 題 = 探す(t, 題名.last());
    QCOMPARE(題->桁, 74.0);
    QCOMPARE(題->行, 1.3);
    QCOMPARE(題->大きさ, 18.0);
  }

  // Breakdown comments under their goods line at 0.8 of the size.
  void commentsUnderTheirLine() {
    端末設定値書込み("納品書の税込表示", "1");
    売上作成(2);
    // Line 2 sells 2 pieces for 220 with tax: unit 110, comments of 109..111.
    const char* 内訳 = "INSERT INTO 商品内訳メモ (仕訳番号, 商品ID, 税込単価, コメント, 数量, 税抜価格, 税込価格) VALUES (?, ?, ?, ?, ?, ?, ?)";
    // 111 is 1 away from the line's unit price of 110 and is printed; 113 below is 3 away and is
    // left out.
    db::exec(共通接続, 内訳, {番号, "P02", 111, "付属品", 2, 50, 55});
    db::exec(共通接続, 内訳, {番号, "P02", 110, "保証", 0, 0, 0});
    db::exec(共通接続, 内訳, {番号, "P02", 113, "別の単価", 1, 1, 1});
    納品書発行画面().納品書印刷(番号);
    const QList<印字> t = 文字(納品機(), 1);
    const 印字* g = 探す(t, "家電 : 品02");
    const 印字* c = 探す(t, "付属品");
    QVERIFY(c);
    QCOMPARE(c->桁, 18.0);
    // The body text of this paper has size 10, and 0.8 of that is 8.
    QCOMPARE(c->大きさ, 8.0);
    QVERIFY(c->行 > g->行);
    QVERIFY(探す(t, "(    2)"));
    QVERIFY(探す(t, "(         55)"));
    QVERIFY(探す(t, "保証"));
    QVERIFY(!探す(t, "別の単価"));
    const 印字* u = 探す(t, "110");
    QVERIFY(u);
    QCOMPARE(u->桁, 70.0);
  }

  void addresseeBlock_data() {
    QTest::addColumn<QString>("顧客ID");
    QTest::addColumn<QString>("氏名");
    QTest::addColumn<QString>("郵便");
    QTest::addColumn<QString>("名前行");
    QTest::addColumn<double>("名前桁");
    QTest::addColumn<double>("大きさ");
    // Full-width characters count as two bytes. Eight of them make 16 and keep size 16, one more
    // letter makes 17 and gives size 12, and eleven with a letter make 23 and give size 10.
    QTest::newRow("16バイト") << "100001" << "山田太郎山田太郎" << "〒 123-4567" << "山田太郎山田太郎  様" << 11.0 << 16.0;
    QTest::newRow("17バイト") << "100001" << "山田太郎山田太郎a" << "〒 123-4567" << "山田太郎山田太郎a  様" << 11.0 << 12.0;
    QTest::newRow("23バイト") << "100001" << "山田太郎山田太郎山田太a" << "〒 123-4567" << "山田太郎山田太郎山田太a  様" << 11.0 << 10.0;
    // no postal code, no postal line (not a lone "〒 -")
    QTest::newRow("登録無し") << "100009" << "" << "" << "様" << 11.0 << 16.0;
    QTest::newRow("郵便番号無し") << "100001" << "山田太郎" << "" << "山田太郎  様" << 11.0 << 16.0;
    // For customer 100000 the registered name is not printed; "様" stands alone, further right at
    // column 43.
    QTest::newRow("一般客") << "100000" << "一般客" << "" << "様" << 43.0 << 16.0;
  }
  void addresseeBlock() {
    QFETCH(QString, 顧客ID);
    QFETCH(QString, 氏名);
    QFETCH(QString, 郵便);
    QFETCH(QString, 名前行);
    // REPLACE gives customer 100000 a known name and an empty postal code whether or not the books
    // already hold the row.
    db::exec(共通接続, "INSERT OR REPLACE INTO MT_顧客台帳 (顧客ID, 氏名, 郵便番号) VALUES ('100000', '一般客', '')");
    db::exec(共通接続, "UPDATE MT_顧客台帳 SET 氏名 = ? WHERE 顧客ID = '100001'", {氏名});
    if (QByteArray(QTest::currentDataTag()) == "郵便番号無し")
      db::exec(共通接続, "UPDATE MT_顧客台帳 SET 郵便番号 = '' WHERE 顧客ID = '100001'");
    売上作成(1, 顧客ID);
    納品書発行画面().納品書印刷(番号);
    const QList<印字> t = 文字(納品機(), 1);
    const 印字* n = 探す(t, 名前行, 1);
    QVERIFY(n);
    QFETCH(double, 名前桁);
    QFETCH(double, 大きさ);
    QCOMPARE(n->桁, 名前桁);
    QCOMPARE(n->行, 11.0);
    QCOMPARE(n->大きさ, 大きさ);
    const 印字* p = nullptr;
    for (const 印字& x : t)
      if (x.文字列.startsWith("〒")) p = &x;
    if (郵便.isEmpty()) {
      QVERIFY(!p);
    } else {
      QVERIFY(p);
      QCOMPARE(p->文字列.trimmed(), 郵便);
      QCOMPARE(p->行, 5.0);
    }
  }

  void noGoodsPrintsOnlyTheTotalsRow() {
    // A journal head without goods or ledger lines. The note still ends as one document with a
    // total of 0 and its number, but without a title.
    db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 日付, 処理年月) VALUES (?, '2026/04/15', '202604')", {番号});
    納品書発行画面().納品書印刷(番号);
    const QList<印字> t = 文字(納品機(), 1);
    QVERIFY(探す(t, "合         計"));
    QVERIFY(探す(t, "0"));
    QVERIFY(探す(t, 番号 + "00"));
    QVERIFY(!探す(t, "納   品   書"));
    QCOMPARE(文書数(納品機()), 1);
  }

  // The probe's question repeats until the printer answers or the user
  // gives up; either way the main printer is selected at the end.
  void probeRetriesAndGivesUp() {
    売上作成(1);
    int 点検回数 = 0;
    // Throws as the job starts, so both the first probe and the retry fail before a text is
    // recorded.
    納品機().開始時 = [&] {
      ++点検回数;
      throw printing::印刷エラー(printing::印刷エラー番号, "応答無し");
    };
    testsupport::MsgResponder r;
    // Answers are used up in order: yes tries again, no gives up, and OK closes the closing
    // notice.
    r.答え({msgbox::vbYes, msgbox::vbNo, msgbox::vbOK});
    納品書発行画面().納品書印刷(番号);
    QCOMPARE(点検回数, 2);
    // The printer by its name and the cause; the server's words behind the
    // detail button.
    const QString 問 = "プリンターが異常です 点検して下さい\r\rプリンター [ 納品書機 ] が 印刷を 受け付けません\r\r"
                       "点検OKなら はいを 押して下さい\r\r印刷中止なら いいえを 押して下さい";
    QCOMPARE(r.本文一覧(), (QStringList{問, 問, "納品書は 印刷しませんでした"}));
    QCOMPARE(r.記録().first().詳細, QString("応答無し"));
    QCOMPARE(文書数(納品機()), 0);
    QCOMPARE(printing::Printer().DeviceName(), QStringLiteral("主機"));
  }

  void probeAnswersAfterYes() {
    売上作成(1);
    bool 故障 = true;
    納品機().開始時 = [&] {
      if (故障) throw printing::印刷エラー(printing::印刷エラー番号, "応答無し");
    };
    // The handler also plays the repair: it clears the fault before it answers yes, so the second
    // probe goes through. The former handler is set again after the print.
    msgbox::Handler 前 = msgbox::設定([&](const msgbox::Request&) {
      故障 = false;
      return int(msgbox::vbYes);
    });
    納品書発行画面().納品書印刷(番号);
    msgbox::設定(前);
    // One document, so the probe that succeeded has not left an ended one of its own.
    QCOMPARE(文書数(納品機()), 1);
    QCOMPARE(printing::Printer().DeviceName(), QStringLiteral("主機"));
  }

  // A printer failing in the middle of the job: the message, the job thrown
  // away, the sale untouched and the main printer selected again.
  void failureDuringTheJobKeepsTheSale() {
    端末設定値書込み("納品書の用紙向き", "横");
    売上作成(20);
    const QStringList 前 = 記帳試験::帳簿内容();
    // The target fails at its first page turn.
    struct 壊れ機 : printing::記録出力先 {
      void 改頁(const printing::用紙設定&) override { throw printing::印刷エラー(printing::印刷エラー番号, "紙詰まり"); }
    };
    auto 壊 = std::make_shared<壊れ機>();
    struct 一覧 : printing::システムプリンター {
      std::shared_ptr<printing::記録出力先> 主 = std::make_shared<printing::記録出力先>("主機");
      std::shared_ptr<printing::記録出力先> 納;
      QStringList 名前一覧() const override { return {"主機", "納品書機"}; }
      QString 既定() const override { return "主機"; }
      // Hands out the same delivery recorder on each request, so the events of the failed job can
      // still be read afterwards.
      std::shared_ptr<printing::出力先> 作成(const QString& n) override {
        if (n == "納品書機") return 納;
        return 主;
      }
    };
    auto l = std::make_shared<一覧>();
    l->納 = 壊;
    // The value returned here is dropped because cleanup restores the printers saved by init.
    printing::システムプリンター設定(l);
    testsupport::MsgResponder r;
    納品書発行画面().納品書印刷(番号);
    QCOMPARE(r.本文一覧(), QStringList{"プリンターのエラー\r\r納品書用のプリンターを点検した下さい"});
    bool 終了 = false, 破棄 = false;
    for (const 記録& x : 壊->一覧) {
      終了 |= x.種類 == 記録::文書終了;
      破棄 |= x.種類 == 記録::文書破棄;
    }
    QVERIFY(!終了);
    QVERIFY(破棄);
    // The ledgers are compared as a whole with their state before the print.
    QCOMPARE(記帳試験::帳簿内容(), 前);
    QCOMPARE(printing::Printer().DeviceName(), QStringLiteral("主機"));
  }
};

TRELMONT_TEST_MAIN(TestDeliveryNote)
#include "tst_delivery_note.moc"
