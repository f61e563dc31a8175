#include <QtTest>
#include <optional>

#include "common/dates.h"
#include "common/eras.h"
#include "platform/printing.h"
#include "reports/payables_ledger.h"
#include "tests/support/engine_steps.h"
#include "tests/support/payables_fixture.h"
#include "tests/support/posting_between_reads.h"
#include "tests/support/test_main.h"

using namespace payables_fixture;

namespace {

QString 日(const QString& d) { return FUN日付変換(d, "gee mm dd", 日付エラー文); }

// Buffer lines 1..出力行数 as "摘要|品名|数量|仕入|支払|残|伝票", rules as "---".
QStringList 行一覧(const 買掛帳出力& o) {
  QStringList r;
  for (int i = 1; i <= o.出力行数; ++i) {
    const auto& L = o.行配列[i];
    if (L.年月日欄.startsWith("---")) {
      r << "---";
      continue;
    }
    r << QStringList{L.摘要欄.trimmed(), L.品名欄.trimmed(), L.数量欄.trimmed(), L.仕入額欄.trimmed(),
                     L.支払額欄.trimmed(), L.残金額欄.trimmed(), L.伝票番号欄.trimmed()}
             .join("|");
  }
  return r;
}

void 期間(買掛帳出力& o, const QString& 開始, const QString& 終了, bool 明細) {
  o.開始年月 = 開始;
  o.終了年月 = 終了;
  o.終了年月表示 = FUN年月和暦表示(終了);
  o.明細使用 = 明細;
  o.明細チェック = 明細;
}

// n payments of 1 yen to 川野物産 on 10 April, journals numbered from 頭 followed by 0000000.
void 一円の支払い(int n, const QString& 頭) {
  db::Transaction t(共通接続);
  for (int i = 0; i < n; ++i) 仕訳(頭 + QString("%1").arg(i, 7, 10, QChar('0')), "2026/04/10", "300002", 1, 1, "支払");
  t.commit();
}

QStringList 印字(const printing::記録出力先& r) {
  QStringList s;
  for (const auto& k : r.一覧) {
    if (k.種類 == printing::記録::文字) s << k.文字列.trimmed();
    else if (k.種類 == printing::記録::改頁) s << "<改頁>";
    else if (k.種類 == printing::記録::文書終了) s << "<終了>";
  }
  return s;
}

}  // namespace

class PayablesLedgerTest : public QObject {
  Q_OBJECT
 private slots:
  void ledgerLines_data() {
    QTest::addColumn<QString>("supplier");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("detail");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("two months, ledger lines") << "300001" << "202603" << "202604" << false
        << QStringList{"前月残額|||||1,000|", "商品仕入|||3,520||4,520|101", "買掛金支払||||2,000|2,520|102", "---",
                       "商品仕入|||500||3,020|103", "返品||||220|2,800|104", "---", "繰　　越|||||2,800|", "---"};
    // The balance follows the payable line (3,520) while the subtotal shows the
    // goods at today's price with the tax.
    QTest::newRow("goods detail of a purchase") << "300001" << "202603" << "202603" << true
        << QStringList{"前月残額|||||1,000|", "酒類|茶|10|1,000|||", "酒類|酒|2|2,000|||", "消費税|||300|||",
                       "小　計|||3,300||4,520|101", "買掛金支払||||2,000|2,520|102", "---", "繰　　越|||||2,520|",
                       "---"};
    // One goods line carries the balance itself; a return's tax goes with it.
    QTest::newRow("goods detail of a return") << "300001" << "202604" << "202604" << true
        << QStringList{"前月残額|||||2,520|", "酒類|茶|5|500||3,020|103", "酒類|茶|2|200|||", "消費税|||20|||",
                       "小　計||||220|2,800|104", "---", "繰　　越|||||2,800|", "---"};
    QTest::newRow("nothing in the range") << "300002" << "202604" << "202604" << false
        << QStringList{"前月残額|||||5,000|", "---", "繰　　越|||||5,000|", "---"};
    QTest::newRow("a name over 16 bytes takes two lines") << "300003" << "202603" << "202603" << true
        << QStringList{"前月残額|||||0|", "酒類|とても長い名前の|100|1,000|||", "|商品です||||1,000|105",
                       "支払||||1,000|0|106", "---", "繰　　越|||||0|", "---"};
  }
  void ledgerLines() {
    QFETCH(QString, supplier);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, detail);
    QFETCH(QStringList, lines);
    帳簿 b;
    買掛帳出力 o;
    期間(o, from, to, detail);
    o.買掛帳出力開始(supplier, "画面");
    QCOMPARE(行一覧(o), lines);
  }

  // Another workstation moving a payment into the range and back out of it
  // between the reads: the balance brought in and the lines come from one
  // state of the book, so the ledger carries the supplier's balance.
  void ledgerWhileOthersPost() {
    帳簿 b;
    買掛帳出力 o;
    期間(o, "202604", "202604", false);
    testsupport::文の間の記帳 他([](db::Connection& c, int n) {
      const QString 月 = n % 2 == 0 ? "202604" : "202603";
      for (const char* t : {"主仕訳", "仕訳帳", "買掛元帳"})
        db::exec(c, QString("UPDATE %1 SET 処理年月 = ? WHERE 仕訳番号 = '00010002'").arg(t), {月});
    });
    o.買掛帳出力開始("300001", "画面");
    他.止める();
    QVERIFY(他.待った数() > 0);
    const QStringList 行 = 行一覧(o);
    QCOMPARE(行.value(行.size() - 2), QString("繰　　越|||||2,800|"));
  }

  void journalLinesOpenTheirJournal() {
    帳簿 b;
    買掛帳出力 o;
    期間(o, "202603", "202603", false);
    o.買掛帳出力開始("300002", "画面");
    // An opening journal keeps its eight digits, so its date opens it.
    QCOMPARE(o.行配列[2].仕訳番号欄, QString("09999994"));
    QCOMPARE(o.行配列[2].年月日欄, 日("2026/03/01"));
    QCOMPARE(o.日付色区分[2], int16_t(0));
    QCOMPARE(o.日付色区分[1], int16_t(-1));
  }

  void goodsLinesCarryTheirProduct() {
    帳簿 b;
    買掛帳出力 o;
    期間(o, "202603", "202603", true);
    o.買掛帳出力開始("300003", "画面");
    QCOMPARE(o.行配列[2].商品ID欄, QString("1003"));
    QCOMPARE(o.行配列[3].商品ID欄, QString("1003"));
    QCOMPARE(o.行配列[2].仕訳番号欄, QString("00010005"));
    QVERIFY(o.行配列[3].年月日欄.isEmpty());
    QCOMPARE(o.日付色区分[3], int16_t(-1));
  }

  void memoSplitsOnlyWithTheDetailBox_data() {
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QStringList>("memos");
    QTest::newRow("ticked") << true << QStringList{"前月残額", "とても長い摘要の", "文章です", "繰　　越"};
    QTest::newRow("unticked") << false << QStringList{"前月残額", "とても長い摘要の文章です", "繰　　越"};
  }
  void memoSplitsOnlyWithTheDetailBox() {
    QFETCH(bool, ticked);
    QFETCH(QStringList, memos);
    帳簿 b;
    仕訳("00020001", "2026/04/01", "300002", 10, 1, "とても長い摘要の文章です");
    買掛帳出力 o;
    期間(o, "202603", "202604", false);
    o.明細チェック = ticked;
    o.開始年月 = "202604";
    o.買掛帳出力開始("300002", "画面");
    QStringList got;
    for (int i = 1; i <= o.出力行数; ++i)
      if (const QString m = o.行配列[i].摘要欄.trimmed(); !m.isEmpty() && !m.startsWith("-")) got << m;
    QCOMPARE(got, memos);
  }

  void shadingAlternatesByJournal() {
    帳簿 b;
    買掛帳出力 o;
    期間(o, "202603", "202603", true);
    o.買掛帳出力開始("300001", "画面");
    QCOMPARE((QList<int16_t>{o.行地色区分[1], o.行地色区分[2], o.行地色区分[3], o.行地色区分[5], o.行地色区分[6]}),
             (QList<int16_t>{-1, 0, 0, 0, -1}));
  }

  void longFillPausesAndContinues() {
    帳簿 b;
    一円の支払い(30002, "2");
    買掛帳出力 o;
    期間(o, "202604", "202604", false);
    QList<bool> 続き;
    o.連絡.続き表示 = [&](bool v) { 続き << v; };
    o.買掛帳出力開始("300002", "画面");
    QVERIFY(o.一時停止中());
    QCOMPARE(続き, QList<bool>{true});
    QCOMPARE(o.行配列[30001].残金額欄.trimmed(), QString("-25,000"));
    QCOMPARE(o.表示行範囲, 30002.5);
    o.買掛帳出力実行ループ("画面");
    QCOMPARE(行一覧(o), (QStringList{"前頁繰越|||||-25,000|", "支払||||1|-25,001|", "支払||||1|-25,002|", "---",
                                     "繰　　越|||||-25,002|", "---"}));
    QCOMPARE(続き, (QList<bool>{true, false}));
    QVERIFY(!o.一時停止中());
  }

  void stopEndsAfterTheJournalInHand() {
    帳簿 b;
    買掛帳出力 o;
    期間(o, "202603", "202604", false);
    // Pressed while the second journal is read.
    o.連絡.事象処理 = [&] {
      if (o.出力行数 == 2) o.出力中止FLAG = 1;
    };
    o.買掛帳出力開始("300001", "画面");
    QCOMPARE(行一覧(o), (QStringList{"前月残額|||||1,000|", "商品仕入|||3,520||4,520|101",
                                     "買掛金支払||||2,000|2,520|102", "---", "---", "繰　　越|||||2,520|", "---"}));
  }

  void balances() {
    帳簿 b;
    買掛帳出力 o;
    期間(o, "202603", "202603", false);
    QCOMPARE(o.FUN前月までの買掛残高("300001", "202603"), 1000.0);
    QCOMPARE(o.FUN現在の買掛残高("300001"), 2520.0);
    QCOMPARE(o.FUN前月までの買掛残高("300009", "202604"), 0.0);
  }

  void balanceList() {
    帳簿 b;
    QStringList got;
    for (const auto& r : 買掛残一覧取得("202604", true)) got << r.仕先ID + "|" + r.会社名 + "|" + r.買掛残高.trimmed();
    // 訪問順 orders; 佐々木 owes nothing and is left out.
    QCOMPARE(got, (QStringList{"300002|川野物産|5,000", "300001|青井商店|2,800"}));
    QCOMPARE(買掛残一覧取得("202604", true).first().買掛残高.size(), 13);
    QCOMPARE(買掛残総額("202604"), 8500.0);
    QCOMPARE(買掛残一覧取得("202602", false).first().買掛残高, QString("      1,000"));
  }

  // The list sums as the plain join and GROUP BY do: a journal linked to two
  // suppliers counts for both, a link without a supplier or to one not in
  // the master is left out, a line without an amount adds nothing.
  void balanceListIsThePlainGroupBy() {
    帳簿 b;
    仕訳("00010008", "2026/04/10", "300003", 300, -1);
    実行("INSERT INTO 買掛元帳 (仕訳番号, 仕先ID, 処理年月) VALUES ('00010008', '300002', '202604'), "
         "('00010001', NULL, '202603'), ('00010003', '399999', '202604')");
    仕訳("00010009", "2026/04/11", "300003", 0, -1);
    実行("UPDATE 仕訳帳 SET 金額 = NULL WHERE 仕訳番号 = '00010009'");
    for (const QString 月 : {"202602", "202603", "202604"}) {
      const QStringList 素 = testsupport::行一覧(
          "SELECT t.仕先ID, g.残 FROM (SELECT k.仕先ID AS 仕先ID, SUM(j.金額 * j.貸借区分 * -1) AS 残 FROM 仕訳帳 j "
          "JOIN 買掛元帳 k ON k.仕訳番号 = j.仕訳番号 WHERE j.処理年月 <= ? AND j.科目ID = ? GROUP BY k.仕先ID "
          "HAVING SUM(j.金額 * j.貸借区分) <> 0) g JOIN MT_仕入先台帳 t ON t.仕先ID = g.仕先ID ORDER BY t.訪問順, t.仕先ID",
          {月, 買掛金科目ID});
      QStringList 得;
      for (const auto& r : 買掛残一覧取得(月, false))
        得 << r.仕先ID + "|" + QString::number(QString(r.買掛残高).remove(u',').trimmed().toDouble());
      QCOMPARE(得, 素);
    }
    QCOMPARE(testsupport::行一覧("SELECT count(*) FROM 買掛元帳 WHERE 仕訳番号 = '00010008'"), QStringList{"2"});
  }

  // A month's balance list reads the payable lines up to that month from the
  // account's index and finds each one's supplier, whatever statistics the
  // book carries (here a long book's: many lines for few accounts and
  // suppliers): purchases of later months add no work to it.
  void balanceListOfAMonthDoesNotGrowWithLaterMonths() {
    帳簿 b;
    実行("ANALYZE");
    実行("DELETE FROM sqlite_stat1 WHERE tbl IN ('仕訳帳', '買掛元帳')");
    実行("INSERT INTO sqlite_stat1 VALUES ('買掛元帳', 'IDX_買掛元帳_仕先ID', '100000 500 5'), "
         "('買掛元帳', 'IDX_買掛元帳_仕訳番号', '100000 1 1'), "
         "('仕訳帳', 'IDX_仕訳帳_科目ID', '1000000 250000 2084 2084 1 1 1 1 1 1'), "
         "('仕訳帳', 'IDX_仕訳帳_仕訳番号', '1000000 2 1 1 1 1 1 1'), ('仕訳帳', 'IDX_仕訳帳_処理年月', '1000000 8334 2084')");
    実行("ANALYZE sqlite_schema");
    auto 一覧 = [] {
      QStringList r;
      for (const auto& l : 買掛残一覧取得("202603", true)) r << l.仕先ID + "|" + l.買掛残高.trimmed();
      return r;
    };
    const QStringList 前 = 一覧();
    QCOMPARE(前, (QStringList{"300002|5,000", "300001|2,520"}));
    const int 小 = testsupport::手数([&] { 一覧(); }, 10);
    for (int i = 0; i < 400; ++i) 仕訳(QString::number(30000000 + i), "2026/05/10", i % 2 ? "300001" : "300002", 100, -1);
    const int 大 = testsupport::手数([&] { QCOMPARE(一覧(), 前); }, 10);
    QVERIFY2(大 <= 小 + 小 / 4, qPrintable(QString("%1 -> %2").arg(小).arg(大)));
  }

  void printedLedgerChangesPages() {
    帳簿 b;
    一円の支払い(70, "3");
    auto 先 = std::make_shared<printing::記録出力先>();
    printing::キャンバス P(先);
    買掛帳出力 o;
    期間(o, "202604", "202604", false);
    o.社名 = "川野物産";
    o.出力先プリンター = &P;
    o.買掛帳出力開始("300002", "印刷");
    const QStringList s = 印字(*先);
    const int 改 = s.indexOf("<改頁>");
    QVERIFY(改 > 0);
    QCOMPARE(s.at(改 - 1), QString("次ページ へ"));
    QCOMPARE(s.mid(改 + 1, 2), (QStringList{"川野物産", "[ P.  2  ]"}));
    QVERIFY(s.contains("前ﾍﾟ-ｼﾞ繰越し"));
    QCOMPARE(s.mid(0, 2), (QStringList{"【    買掛金帳    】", FUN年月和暦表示("202604")}));
    QCOMPARE(s.last(), QString("<終了>"));
    QCOMPARE(s.at(s.size() - 4), QString("繰　　越"));
    QCOMPARE(s.indexOf("<終了>"), s.size() - 1);  // one job
  }

  // A class name split onto two lines keeps its second line free, also
  // when the goods name beside it is only shrunk.
  void printedSplitClassNameIsNotOverprinted() {
    帳簿 b;
    実行("UPDATE MT_分類1 SET 分類1名 = '酒類の長い分類名です'");
    実行("UPDATE MT_商品 SET 品名 = 'あいうえおかきくけ' WHERE 商品ID = '1001'");
    auto 先 = std::make_shared<printing::記録出力先>();
    printing::キャンバス P(先);
    買掛帳出力 o;
    期間(o, "202604", "202604", true);
    o.社名 = "青井商店";
    o.出力先プリンター = &P;
    o.買掛帳出力開始("300001", "印刷");
    std::optional<double> 一行目, 二行目;
    for (const auto& k : 先->一覧) {
      if (k.種類 != printing::記録::文字) continue;
      if (k.文字列.trimmed() == "酒類の長い分") 一行目 = k.位置.y();
      if (k.文字列.trimmed() == "類名です") 二行目 = k.位置.y();
    }
    QVERIFY(一行目 && 二行目 && *二行目 > *一行目);
    // whatever follows the goods line starts below the second part's line
    const double 下 = *二行目 + (*二行目 - *一行目);
    for (const auto& k : 先->一覧)
      if (k.種類 == printing::記録::文字 && k.位置.y() > *一行目 + 1 && k.文字列.trimmed() != "類名です" &&
          !k.文字列.trimmed().isEmpty())
        QVERIFY2(k.位置.y() >= 下 - 1, qPrintable(QString("%1 at %2 < %3").arg(k.文字列).arg(k.位置.y()).arg(下)));
  }

  void printedBalanceListIsAJobPerPage() {
    帳簿 b;
    {
      db::Transaction t(共通接続);
      for (int i = 0; i < 29; ++i) {
        const QString id = QString("4%1").arg(i, 5, 10, QChar('0'));
        実行("INSERT INTO MT_仕入先台帳 (仕先ID, 会社名, 訪問順) VALUES (?, ?, ?)", {id, "仕入先" + id, 10 + i});
        仕訳(QString("4%1").arg(i, 7, 10, QChar('0')), "2026/03/10", id, 100, -1);
      }
      t.commit();
    }
    auto 先 = std::make_shared<printing::記録出力先>();
    printing::キャンバス P(先);
    買掛残一覧印刷(P, "202603", QString(91, u'-'));
    const QStringList s = 印字(*先);
    // 31 suppliers: a page of 28, then one of 3 beginning with page 2.
    const int 終 = s.indexOf("<終了>");
    QCOMPARE(s.at(終 + 1), FUN日付変換(FUN年月和暦表示("202603"), "ggg ee年 mm月", 日付エラー文));
    QCOMPARE(s.at(終 + 3), QString("No. 2"));
    QVERIFY(s.mid(0, 終).contains("東京都千代田区丸の内"));
    QVERIFY(s.contains("一丁目二番三号"));
    QCOMPARE(s.at(s.size() - 4), QString("合     計"));
    QCOMPARE(s.at(s.size() - 3), QString("10,420"));
  }
};

TRELMONT_TEST_MAIN(PayablesLedgerTest)
#include "tst_payables_ledger.moc"
