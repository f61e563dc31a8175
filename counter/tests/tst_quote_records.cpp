/*
 * Exercises numbering, storing, reading back and deleting documents of two kinds, 見積書 and 仮納品書,
 * which are kept in parallel sets of tables. Each test first sets up a 見積帳簿, then writes through
 * the functions under test or with plain SQL on the shared connection 共通接続, and compares what the
 * tables or the readers give back. Goods lines are written as short colon-separated texts that 行作成
 * turns into the arrays the writers take. The comment tests also go through a temp scratch table,
 * from which the save copies into the document's own table.
 */
#include <QtTest>

#include <map>

#include "books/breakdown_scratch.h"
#include "books/journal_delete.h"
#include "common/eras.h"
#include "common/globals.h"
#include "counter/quote_records.h"
#include "counter/tests/quote_records_fixture.h"
#include "platform/db.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

using testsupport::行一覧;
using namespace quote_records_test;

namespace {

// The table name is pasted into the text because SQL cannot bind an identifier; only the number is
// bound.
int 件数(const QString& 表, const QString& 番号) {
  return db::scalar(共通接続, QStringLiteral("SELECT count(*) FROM %1 WHERE 見積ID = ?").arg(表), {番号}).toInt();
}

// The default 数量 of 1 makes the sum of quantities equal the number of rows, which comments()
// relies on. The fixed 品種ID '0001' is checked there too, once copied.
void 仮内訳(const QString& 商品ID, double 単価, const QString& コメント, double 数量 = 1) {
  db::exec(共通接続,
           "INSERT INTO temp.商品内訳メモ仮 (商品ID, 税込単価, 品種ID, コメント, 数量, 税抜価格, 税込価格) "
           "VALUES (?, ?, '0001', ?, ?, 100, 110)",
           {商品ID, 単価, コメント, 数量});
}

using 入力欄 = QString 見積見出し入力::*;
using 出力欄 = QString 見積見出し::*;
// Maps a header column to the input member that is typed and the output member that is read, whose
// names can differ: 顧客ID is typed in 顧客コード. The key is also put into a SELECT as the column name,
// so it must match the table exactly; at() throws for a key not listed.
const std::map<QString, std::pair<入力欄, 出力欄>> 見出し欄 = {
    {"見積件名", {&見積見出し入力::見積件名, &見積見出し::見積件名}},
    {"顧客ID", {&見積見出し入力::顧客コード, &見積見出し::顧客ID}},
    {"顧客名", {&見積見出し入力::氏名, &見積見出し::顧客名}},
    {"かな名", {&見積見出し入力::読み仮名, &見積見出し::かな名}},
    {"郵便番号", {&見積見出し入力::郵便番号, &見積見出し::郵便番号}},
    {"電話番号", {&見積見出し入力::電話番号, &見積見出し::電話番号}},
    {"住所", {&見積見出し入力::住所, &見積見出し::住所}},
    {"受渡期日", {&見積見出し入力::受渡期日, &見積見出し::受渡期日}},
    {"取引方法", {&見積見出し入力::取引方法, &見積見出し::取引方法}},
};

}  // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. Q_OBJECT in a .cpp needs the .moc include at the end.
class TestQuoteRecords : public QObject {
  Q_OBJECT
 private slots:
  // The next number of a kind: above its documents and above every sales
  // journal made from one of its kind, the series of the two kinds apart.
  void nextNumber_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("quotes");
    QTest::addColumn<QStringList>("quoteLinks");
    QTest::addColumn<QStringList>("slipLinks");
    QTest::addColumn<QString>("next");
    const QStringList 五件 = {"10000001", "10000002", "10000003", "10000004", "10000005"};
    QTest::newRow("見積: 空") << "見積書" << QStringList{} << QStringList{} << QStringList{} << "10000001";
    QTest::newRow("仮納品書: 空") << "仮納品書" << QStringList{} << QStringList{} << QStringList{} << "10000001";
    QTest::newRow("見積: 五件") << "見積書" << 五件 << QStringList{} << QStringList{} << "10000006";
    // Quote 10000007 has no row left, but a journal still names it. The highest of 10000005 and
    // 10000007 plus one is 10000008, so its number is not given out again. The empty link counts
    // for nothing.
    QTest::newRow("見積: 削除後に売上済みの 10000007") << "見積書" << 五件 << QStringList{"10000007", ""}
                                                  << QStringList{} << "10000008";
    // The quotes column goes into 見積書TBL whatever the kind, so the five documents and the link
    // 10000007 all belong to the other series. The only slip link is empty, and the slips start at
    // 10000001.
    QTest::newRow("仮納品書: 見積の系列は数えない")
        << "仮納品書" << 五件 << QStringList{"10000007"} << QStringList{""} << "10000001";
    QTest::newRow("仮納品書: 売上の連結") << "仮納品書" << QStringList{} << QStringList{} << QStringList{"10000004"}
                                     << "10000005";
    // Numbers that are no eight digits from 10000000 on, stored by older
    // roads, neither count nor hide the well-formed ones.
    QTest::newRow("見積: 9") << "見積書" << QStringList{"10000001", "10000002", "9"} << QStringList{} << QStringList{}
                           << "10000003";
    QTest::newRow("見積: ABC") << "見積書" << QStringList{"ABC", "10000004"} << QStringList{} << QStringList{}
                             << "10000005";
    // Each text breaks the form in its own way: a sign, too few or too many digits, a blank before
    // or after, or leading zeros. The long run of nines would also overflow a signed 64-bit
    // integer.
    QTest::newRow("見積: 奇妙な番号だけ")
        << "見積書" << QStringList{"-1", "0", "99999999999999999999", " 10000008", "10000009 ", "1234567", "00000007"}
        << QStringList{} << QStringList{} << "10000001";
    QTest::newRow("見積: 売上の連結の 999") << "見積書" << QStringList{"10000002"} << QStringList{"999", "X"}
                                      << QStringList{} << "10000003";
    QTest::newRow("仮納品書: 99 と 10000003") << "仮納品書" << QStringList{} << QStringList{}
                                          << QStringList{"99", "10000003"} << "10000004";
  }
  void nextNumber() {
    QFETCH(QString, kind);
    QFETCH(QStringList, quotes);
    QFETCH(QStringList, quoteLinks);
    QFETCH(QStringList, slipLinks);
    QFETCH(QString, next);
    見積帳簿 b;
    for (const QString& n : quotes) db::exec(共通接続, "INSERT INTO 見積書TBL (見積ID) VALUES (?)", {n});
    // One counter runs through both loops, so the journals get 20000001, 20000002 and so on, and
    // no 仕訳番号 repeats between quote links and slip links.
    int j = 20000000;
    for (const QString& n : quoteLinks)
      db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 見積書ID) VALUES (?, ?)", {QString::number(++j), n});
    for (const QString& n : slipLinks)
      db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 仮納品書ID) VALUES (?, ?)", {QString::number(++j), n});
    QCOMPARE(FUN最大新見積番号設定(kind), next);
  }

  // The unique keys refuse a number or a line taken twice, in both kinds.
  void takenNumberIsRefused_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("見積書") << "見積書";
    QTest::newRow("仮納品書") << "仮納品書";
  }
  void takenNumberIsRefused() {
    QFETCH(QString, kind);
    見積帳簿 b;
    const 見積表組 表 = 見積表組選択(kind);
    商品以外の画面データを書込み(kind, "10000001", 見出し例());
    // QFAIL returns from the test, so it is reached only when the second write did not throw. An
    // exception of another type is not caught here and fails the test as well.
    try {
      商品以外の画面データを書込み(kind, "10000001", 見出し例());
      QFAIL("the second header was written");
    } catch (const db::DbError& e) {
      QCOMPARE(e.kind(), db::ErrorKind::Constraint);
    }
    // A line text reads slot, product, quantity, amount with tax: "0:P1:-1:110" is one P1 for 110
    // yen in slot 0. Quantities are negative.
    見積り商品帳へ書込み(kind, "10000001", 行作成({"0:P1:-1:110"}), "202604");
    try {
      // Slot 0 is taken, though by another product, while slot 1 is free. P1 appearing again is no
      // clash: goodsLines stores it twice in one document.
      見積り商品帳へ書込み(kind, "10000001", 行作成({"0:P2:-2:220", "1:P1:-1:110"}), "202604");
      QFAIL("a line was written twice");
    } catch (const db::DbError& e) {
      QCOMPARE(e.kind(), db::ErrorKind::Constraint);
    }
    // the refused write leaves none of its lines behind
    QCOMPARE(行一覧(QStringLiteral("SELECT 並順, 商品ID FROM %1").arg(表.見積商品表名)), QStringList{"0|P1"});
    QCOMPARE(件数(表.見積表名, "10000001"), 1);
  }

  // Each header text as typed, as stored and as read back.
  void headerTexts_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("read");
    QTest::newRow("件名 空") << "見積件名" << "" << " " << " ";
    QTest::newRow("件名 前後の空白") << "見積件名" << "  改装 " << "改装" << "改装";
    // Stored as one blank like an empty 見積件名, but read back as empty, where the subject keeps its
    // blank.
    QTest::newRow("受渡期日 空") << "受渡期日" << "" << " " << "";
    QTest::newRow("取引方法 前後の空白") << "取引方法" << " 現金 " << "現金" << "現金";
    // An empty postal code is stored as two blanks, not one. A lone hyphen between blanks ends up
    // the same, since nothing is left once both are removed.
    QTest::newRow("郵便番号 空") << "郵便番号" << "" << "  " << "  ";
    QTest::newRow("郵便番号 ハイフン") << "郵便番号" << "123-4567" << "1234567" << "1234567";
    QTest::newRow("郵便番号 ハイフンだけ") << "郵便番号" << " - " << "  " << "  ";
    QTest::newRow("読み 空") << "かな名" << "" << " " << " ";
    QTest::newRow("電話 空") << "電話番号" << "" << " " << " ";
    QTest::newRow("住所 空") << "住所" << "" << " " << " ";
    // The name keeps its outer blanks, unlike 見積件名 and 取引方法, which are trimmed.
    QTest::newRow("氏名 打ったまま") << "顧客名" << " 山田 " << " 山田 " << " 山田 ";
    QTest::newRow("顧客ID 空") << "顧客ID" << "" << "000000" << "000000";
  }
  void headerTexts() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, read);
    見積帳簿 b;
    const auto [入, 出] = 見出し欄.at(field);
    // Starts from a complete example header so that only the field under test varies.
    見積見出し入力 h = 見出し例();
    h.*入 = typed;
    商品以外の画面データを書込み("見積書", "10000001", h);
    // There is no WHERE, so this counts on the header just written being the only row in the
    // table.
    QCOMPARE(db::scalar(共通接続, QStringLiteral("SELECT %1 FROM 見積書TBL").arg(field)).toString(), stored);
    見積見出し r;
    見積商品以外のデーターを変数に代入("見積書", "10000001", r);
    QCOMPARE(r.*出, read);
  }

  void headerRoundTrip() {
    見積帳簿 b;
    見積見出し入力 h = 見出し例();
    商品以外の画面データを書込み("仮納品書", "10000002", h);
    // This name matches no staff member, so 担当者ID is stored as 0, where the example's name gives
    // 3.
    h.担当者名 = "誰か";
    商品以外の画面データを書込み("仮納品書", "10000003", h);
    QCOMPARE(行一覧("SELECT 見積ID, 日付, 担当者ID, 処理年月, 売上完了済 IS NULL FROM 仮納品書TBL ORDER BY 見積ID"),
             (QStringList{"10000002|2026/04/15|3|202604|1", "10000003|2026/04/15|0|202604|1"}));
    QCOMPARE(件数("見積書TBL", "10000002"), 0);

    db::exec(共通接続, "UPDATE 仮納品書TBL SET 売上完了済 = '売上済み', 受渡場所 = NULL WHERE 見積ID = '10000002'");
    見積見出し r;
    // Filled beforehand so that the empty result below shows the NULL was read as empty text, not
    // skipped.
    r.受渡場所 = "前の値";
    見積商品以外のデーターを変数に代入("仮納品書", "10000002", r);
    QCOMPARE(r.担当者ID, int16_t(3));
    QCOMPARE(r.日付, "2026/04/15");
    QCOMPARE(r.売上完了済, "売上済み");
    QCOMPARE(r.受渡場所, "");
    QCOMPARE(r.見積件名, "店舗改装");

    // a number without a row, or of the other kind, leaves every output
    見積見出し 未 = r;
    未.見積件名 = "そのまま";
    見積商品以外のデーターを変数に代入("見積書", "10000002", 未);
    QCOMPARE(未.見積件名, "そのまま");
    QCOMPARE(未.担当者ID, int16_t(3));
  }

  // A stored staff ID outside the 16-bit range names no member.
  void staffBeyondSixteenBits() {
    見積帳簿 b;
    // 65539 is 65536 + 3, so plain narrowing to 16 bits would turn it into 3, a plausible staff
    // ID. The preset 7 shows that the 0 is really written.
    db::exec(共通接続, "INSERT INTO 見積書TBL (見積ID, 担当者ID) VALUES ('10000001', 65539)");
    見積見出し r;
    r.担当者ID = 7;
    見積商品以外のデーターを変数に代入("見積書", "10000001", r);
    QCOMPARE(r.担当者ID, int16_t(0));
  }

  void unconvertibleDateIsNotStored() {
    見積帳簿 b;
    見積見出し入力 h = 見出し例();
    // Month 13 makes no date. The write has to throw before a row is inserted, which the count of
    // 0 confirms.
    h.月 = "13";
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, 商品以外の画面データを書込み("見積書", "10000001", h));
    QCOMPARE(件数("見積書TBL", "10000001"), 0);
  }

  // Which lines are stored, at which 並順, and what comes back in which slot.
  void goodsLines_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("read");
    // The table keeps the original slots 0, 3 and 7 as 並順, while reading packs the lines into 0, 1
    // and 2. The last figure read is 管理, 1 for P1 and 0 for P2.
    QTest::newRow("数量 0 は保存しない; 隙間は詰まる")
        << QStringList{"0:P1:-3:3240", "1:P1:0:0", "3:P2:-1:110", "7:P1:-2:220"}
        << QStringList{"0|P1|-3", "3|P2|-1", "7|P1|-2"} << QStringList{"P1:-3:1", "P2:-1:0", "P1:-2:1", "残:0:0"};
    // A product ID of blanks counts as no product, even with a quantity and an amount beside it.
    QTest::newRow("商品のない行は書かない")
        << QStringList{"2:  :-5:550", "4:P2:-1:110"} << QStringList{"4|P2|-1"} << QStringList{"P2:-1:0", "残:0:0"};
    QTest::newRow("1.25 個はそのまま") << QStringList{"0:P1:-1.25:1375"} << QStringList{"0|P1|-1.25"}
                                   << QStringList{"P1:-1.25:1", "残:0:0"};
    // GONE is stored like the others and left out only on reading, where P2 moves up into its
    // place.
    QTest::newRow("削除された商品の行は読まない")
        << QStringList{"0:P1:-1:110", "1:GONE:-1:110", "2:P2:-4:440"} << QStringList{"0|P1|-1", "1|GONE|-1", "2|P2|-4"}
        << QStringList{"P1:-1:1", "P2:-4:0", "残:0:0"};
    QTest::newRow("行のない文書は配列をそのまま") << QStringList{"5:P1:0:0"} << QStringList{}
                                        << QStringList{"残:0:0", "残:0:0"};
    QTest::newRow("三十行目まで") << QStringList{"29:P2:-2:200"} << QStringList{"29|P2|-2"}
                             << QStringList{"P2:-2:0", "残:0:0"};
  }
  void goodsLines() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, read);
    見積帳簿 b;
    見積商品行 行 = 行作成(lines);
    行.商品メモ[0] = "  メモ ";
    見積り商品帳へ書込み("見積書", "10000001", 行, "202604");
    QCOMPARE(行一覧("SELECT 並順, 商品ID, 数量 FROM 見積書商品TBL WHERE 見積ID = '10000001' ORDER BY 並順"), stored);
    // DISTINCT folds the lines into one row, so a single differing line would add a second.
    // Without lines the list would be empty, hence the condition.
    if (!stored.isEmpty())
      QCOMPARE(行一覧("SELECT DISTINCT 貸借区分, 処理年月, 単位 FROM 見積書商品TBL"), QStringList{"-1|202604| "});

    見積商品行 出;
    // The marker tells an untouched slot from one written blank. The trailing 残 in each expected
    // list proves that nothing was written past the last line.
    出.商品ID.fill("残");
    見積商品データーを変数に代入("見積書", "10000001", 出);
    QStringList 読 = {};
    for (int i = 0; i < read.size(); ++i)
      読 << QStringLiteral("%1:%2:%3").arg(出.商品ID[size_t(i)]).arg(出.数量[size_t(i)]).arg(出.管理[size_t(i)]);
    QCOMPARE(読, read);
  }

  // Texts of the goods lines: trimmed, one blank when empty; NULLs read back
  // as one blank (memo, printed name) or empty (unit).
  void goodsTexts() {
    見積帳簿 b;
    見積商品行 行 = 行作成({"0:P1:-3:3240", "1:P2:-1:110"});
    行.商品メモ[0] = "  メモ ";
    行.請求書用品名[0] = "";
    行.単位[0] = " 個 ";
    見積り商品帳へ書込み("仮納品書", "10000001", 行, "202604");
    // 3240 / 1.1 is about 2945.45, and the comparison is made in SQL against the bound double, so
    // it shows that 販売金額 is stored unrounded. It yields 1 for the first line and 0 for the second,
    // whose price is about 100.
    QCOMPARE(行一覧("SELECT 商品メモ, 請求書用品名, 単位, 販売金額 = ?, 税込金額, 課税率 FROM 仮納品書商品TBL "
                   "ORDER BY 並順",
                   {3240 / 1.1}),
             (QStringList{"メモ| |個|1|3240|10", " | | |0|110|10"}));
    db::exec(共通接続, "UPDATE 仮納品書商品TBL SET 商品メモ = NULL, 請求書用品名 = NULL, 単位 = NULL WHERE 並順 = 1");
    見積商品行 出;
    見積商品データーを変数に代入("仮納品書", "10000001", 出);
    QCOMPARE(出.商品メモ[0], "メモ");
    QCOMPARE(出.単位[0], "個");
    QCOMPARE(出.商品メモ[1], " ");
    QCOMPARE(出.請求書用品名[1], " ");
    QCOMPARE(出.単位[1], "");
    QCOMPARE(出.貸借区分[1], int16_t(-1));
    QCOMPARE(出.税込金額[0], 3240.0);
  }

  // The scratch comments a save stores: those within one yen of a line's
  // unit price, each once.
  void comments_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("copied");
    const QStringList 全部 = {"P1|1079|1079", "P1|1080|1080", "P1|1081|1081"};
    // The unit price is 3240 / 3 = 1080, so 1079 to 1081 are copied and 1082 is two yen off.
    QTest::newRow("3 個 3,240 円: 1079 から 1081") << QStringList{"0:P1:-3:3240"} << 全部;
    // The second line's unit price is 1081, which reaches 1080 to 1082. The rows at 1080 and 1081
    // fit both lines yet are stored once, giving four in all.
    QTest::newRow("一円以内の二行: 各々一度")
        << QStringList{"0:P1:-3:3240", "4:P1:-1:1081"} << (全部 + QStringList{"P1|1082|1082"});
    QTest::newRow("同じ単価の二行") << QStringList{"0:P1:-3:3240", "1:P1:-1:1080"} << 全部;
    // 250 / 1.25 = 200, so the unit price comes out right for a fractional quantity, and the
    // scratch row's own 1.25 is carried over.
    QTest::newRow("1.25 個") << QStringList{"0:P2:-1.25:250"} << QStringList{"P2|200|1.25 個"};
    // A quantity of 0 gives no unit price to divide out, so nothing may be copied.
    QTest::newRow("数量 0 の行") << QStringList{"0:P1:0:3240"} << QStringList{};
    QTest::newRow("商品のない行") << QStringList{"0: :-3:3240"} << QStringList{};
  }
  void comments() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, copied);
    見積帳簿 b;
    for (int p : {1079, 1080, 1081, 1082}) 仮内訳("P1", p, QString::number(p));
    // Same price as a P1 row but another product, so it shows up if the copy matched on price
    // alone.
    仮内訳("P2", 1080, "1080");
    仮内訳("P2", 200, "1.25 個", 1.25);
    const 見積商品行 行 = 行作成(lines);
    見積り商品内訳メモ仮仕分番号の確定値の書き込み("見積書", "10000001", 行);
    const QString 一覧 = "SELECT 商品ID, 税込単価, コメント FROM 見積商品内訳メモ WHERE 見積ID = '10000001' ORDER BY 税込単価";
    QCOMPARE(行一覧(一覧), copied);
    if (!copied.isEmpty()) {
      QCOMPARE(行一覧("SELECT DISTINCT 記憶, メモ IS NULL, 品種ID FROM 見積商品内訳メモ"), QStringList{"1|1|0001"});
      QCOMPARE(db::scalar(共通接続, "SELECT sum(数量) FROM 見積商品内訳メモ").toDouble(),
               lines.first().contains("1.25") ? 1.25 : double(copied.size()));
    }
    QCOMPARE(件数("仮納品商品内訳メモ", "10000001"), 0);

    // reopened and saved over: the same comments, no more
    商品内訳コメント仮の初期化();
    // The scratch must be filled from the stored comments before the deletion removes them, as the
    // last write copies from the scratch. Rows doubled by the loading or the writing would appear
    // in the list.
    商品内訳メモ仮作成("10000001", "見積入力");
    見積データ削除実行("見積書", "10000001");
    見積り商品内訳メモ仮仕分番号の確定値の書き込み("見積書", "10000001", 行);
    QCOMPARE(行一覧(一覧), copied);
  }

  // The three tables of one document go together, or not at all.
  void deletion_data() {
    QTest::addColumn<bool>("fails");
    QTest::newRow("削除") << false;
    QTest::newRow("途中で失敗: 三表とも元のまま") << true;
  }
  void deletion() {
    QFETCH(bool, fails);
    見積帳簿 b;
    // Both kinds get the same number, so the checks at the end show that deleting the quote leaves
    // the slip of that number alone. 10000002 does the same for a neighbour of the same kind.
    for (const QString kind : {"見積書", "仮納品書"}) {
      商品以外の画面データを書込み(kind, "10000001", 見出し例());
      商品以外の画面データを書込み(kind, "10000002", 見出し例());
      見積り商品帳へ書込み(kind, "10000001", 行作成({"0:P1:-3:3240", "1:P2:-1:110"}), "202604");
    }
    仮内訳("P1", 1080, "箱");
    const 見積商品行 行 = 行作成({"0:P1:-3:3240"});
    見積り商品内訳メモ仮仕分番号の確定値の書き込み("見積書", "10000001", 行);
    見積り商品内訳メモ仮仕分番号の確定値の書き込み("仮納品書", "10000001", 行);
    // SQLite fires this trigger per deleted row, so it needs the comment stored above to refuse
    // anything. Whatever was deleted before it must then be rolled back.
    if (fails)
      db::exec(共通接続, "CREATE TEMP TRIGGER 削除拒否 BEFORE DELETE ON 見積商品内訳メモ "
                         "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    try {
      見積データ削除実行("見積書", "10000001");
      QVERIFY(!fails);
    } catch (const db::DbError&) {
      QVERIFY(fails);
    }
    // Expected rows per table for the quote: all still there after a failure, none after success.
    // The goods table counts double because two lines were written.
    const int 残 = fails ? 1 : 0;
    QCOMPARE(件数("見積書TBL", "10000001"), 残);
    QCOMPARE(件数("見積書商品TBL", "10000001"), 2 * 残);
    QCOMPARE(件数("見積商品内訳メモ", "10000001"), 残);
    QCOMPARE(件数("見積書TBL", "10000002"), 1);
    const std::pair<const char*, int> 仮納品書[] = {{"仮納品書TBL", 1}, {"仮納品書商品TBL", 2}, {"仮納品商品内訳メモ", 1}};
    for (const auto& [表, n] : 仮納品書) QCOMPARE(件数(表, "10000001"), n);
    // The failing road must close its transaction too, or later writes would land inside it.
    QCOMPARE(共通接続.transactionDepth(), 0);
  }

  // Inside the save's transaction the deletion is part of it.
  void deletionJoinsTheCallersTransaction() {
    見積帳簿 b;
    商品以外の画面データを書込み("見積書", "10000001", 見出し例());
    {
      // Leaving the block without a commit rolls back. Had the deletion committed by itself, the
      // header would still be gone afterwards.
      db::Transaction t(共通接続);
      見積データ削除実行("見積書", "10000001");
      QCOMPARE(件数("見積書TBL", "10000001"), 0);
    }
    QCOMPARE(件数("見積書TBL", "10000001"), 1);
  }

  // The name box takes the first customer of a name, by ID.
  void customerByName() {
    見積帳簿 b;
    // 100009 is inserted before 100003, so taking the first row inserted would give the wrong
    // customer.
    db::exec(共通接続, "INSERT INTO MT_顧客台帳 (顧客ID, 氏名) VALUES ('100009', '山田'), ('100003', '山田'), "
                       "('100004', '田中')");
    QCOMPARE(FUN顧客ID("山田"), "100003");
    QCOMPARE(FUN顧客ID("田中"), "100004");
    // The name must match exactly: a trailing blank finds nobody, and the result is then empty.
    QCOMPARE(FUN顧客ID("山田 "), "");
    QCOMPARE(FUN顧客ID(""), "");
    // on a register of thousands the name is found in the index, in ID order
    QStringList 計画;
    db::Query q(共通接続, "EXPLAIN QUERY PLAN SELECT 顧客ID FROM MT_顧客台帳 WHERE 氏名 = ? ORDER BY 顧客ID LIMIT 1",
                {"山田"});
    while (q.next()) 計画 << q.text("detail");
    // A covering index holds both name and ID, so the table itself is not visited. TEMP B-TREE in
    // the plan would mean SQLite sorts the matches separately.
    QVERIFY2(計画.join(" ").contains("COVERING INDEX IDX_MT_顧客台帳_氏名") && !計画.join(" ").contains("TEMP B-TREE"),
             qPrintable(計画.join(" / ")));
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestQuoteRecords)
#include "tst_quote_records.moc"
