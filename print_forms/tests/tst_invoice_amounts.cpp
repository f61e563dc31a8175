/*
 * Checks the amounts on invoices, the lists of receivable balances and the printed balance list
 * against a small book of receivables built anew for each test. Expected figures are either
 * written out by hand or computed by plain SQL and by the row-by-row functions, which the reads of
 * a whole period at once must match. The drawing tests run against a recording target, so page
 * breaks, text positions and line ends are read back as records, with no printer involved. Tests
 * may add rows to the book freely, because none of them outlives its test.
 */
#include <QtTest>

#include "common/globals.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/printing.h"
#include "print_forms/invoice_amounts.h"
#include "print_forms/invoice_balance_list.h"
#include "print_forms/invoice_drawing.h"
#include "print_forms/invoice_period.h"
#include "tests/support/fixture.h"
#include "tests/support/invoice_fixture.h"
#include "tests/support/test_main.h"

using printing::記録;

namespace {

// One text per row, as "customer|balance|closing day". The balance is trimmed because it is padded
// to a fixed width; the closing day is not, so a customer without one shows as two spaces.
QStringList 行文字(const 売掛残一覧::一覧& l) {
  QStringList r;
  for (const auto& x : l.行) r << x.顧客ID + "|" + x.残高.trimmed() + "|" + x.締日;
  return r;
}

// Customers 300001 upward with 1000 yen each, so the list's total is 1000 times 件数, which the page
// test relies on.
QList<売掛残一覧::残高行> 行作成(int 件数) {
  QList<売掛残一覧::残高行> r;
  for (int i = 1; i <= 件数; ++i)
    r << 売掛残一覧::残高行{QString::number(300000 + i), "客" + QString::number(i), 売掛残一覧::残高文字(1000), "住所", "20", 1000};
  return r;
}

// The texts of each printed document, in order.
QList<QStringList> 文書別(const printing::記録出力先& r) {
  QList<QStringList> out;
  for (const 記録& k : r.一覧) {
    // A document start opens a new list and texts go to the latest one, so a text recorded before
    // the first start is dropped and a document without texts still counts as an empty list.
    if (k.種類 == 記録::文書開始) out.append(QStringList{});
    else if (k.種類 == 記録::文字 && !out.isEmpty()) out.last() << k.文字列;
  }
  return out;
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot with the same name plus "_data" feeds it
// rows. init and cleanup run around every such row, so a row never sees what another one inserted.
class TestInvoiceAmounts : public QObject {
  Q_OBJECT
  std::unique_ptr<invoice_fixture::帳簿> 帳簿;

 private slots:
  void init() { 帳簿 = std::make_unique<invoice_fixture::帳簿>(); }
  // Destroying the book here matters: init builds the new book before its assignment would release
  // the old one, so without this two books would exist at once.
  void cleanup() { 帳簿.reset(); }

  // The five figures hang together: 1100 brought forward + 4100 sales + 360 tax - 1100 received =
  // 4460. The outputs start at -1 so that one left unwritten is noticed.
  void figuresOfAPeriod() {
    double 前回 = -1, 掛売上 = -1, 消費税 = -1, 入金 = -1, 今回 = -1;
    請求金額::各集計額("100020", QDate(2026, 3, 21), QDate(2026, 4, 20), 前回, 掛売上, 消費税, 入金, 今回);
    QCOMPARE(前回, 1100.0);   // midnight on the first day is in the period
    QCOMPARE(掛売上, 4100.0);  // 2000 - 500 return + 2000 + 300 on another sales account
    QCOMPARE(消費税, 360.0);   // 200 - 50 + 100 + 80 + 30
    QCOMPARE(入金, 1100.0);    // cash 1000 and the discount 100
    QCOMPARE(今回, 4460.0);    // 18:30 on the last day counts, the 21st does not
    double p = -1;
    QCOMPARE(請求金額::FUN売掛残額("100020", QDate(2026, 3, 21), QDate(2026, 4, 20), p), 4460.0);
    QCOMPARE(p, 1100.0);
    // Moving both ends on by one day takes the entries of 21 March into the opening balance (1100
    // to 3300) and those of 21 April into the closing one (4460 to 4570).
    QCOMPARE(請求金額::FUN売掛残額("100020", QDate(2026, 3, 22), QDate(2026, 4, 21), p), 4570.0);
    QCOMPARE(p, 3300.0);
  }

  // A customer without receivables must get zeros written into every output; the starting 1s would
  // show one that was left alone.
  void noReceivables() {
    double a = 1, b = 1, c = 1, d = 1, e = 1;
    請求金額::各集計額("100000", QDate(2026, 3, 1), QDate(2026, 4, 30), a, b, c, d, e);
    QCOMPARE(QList<double>({a, b, c, d, e}), QList<double>({0, 0, 0, 0, 0}));
    double p = 1;
    QCOMPARE(請求金額::FUN売掛残額("100000", QDate(2026, 3, 1), QDate(2026, 4, 30), p), 0.0);
    QCOMPARE(p, 0.0);
  }

  void taxOfAJournal_data() {
    QTest::addColumn<QString>("番号");
    QTest::addColumn<int>("売掛分");
    QTest::addColumn<double>("合計");
    QTest::newRow("一行") << "00000001" << 100 << 100.0;
    QTest::newRow("二税率") << "00000005" << 180 << 180.0;
    // Of the 600 yen of tax only 100 stands against receivables; the other 500 belongs to the cash
    // part, which the next test meets again as -500.
    QTest::newRow("現金分あり") << "00000020" << 100 << 600.0;
    QTest::newRow("税なし") << "00000006" << 0 << 0.0;
  }
  void taxOfAJournal() {
    QFETCH(QString, 番号);
    int32_t 売掛分 = -1;
    double 合計 = -1;
    請求金額::Fun消費税額算出(番号, 売掛分, 合計);
    QTEST(int(売掛分), "売掛分");
    QTEST(合計, "合計");
  }

  // The parts come largest first and negative, as amounts on the credit side. Entries beyond the
  // parts found keep what the caller put there, hence the "x" and 7 markers.
  void nonCreditParts() {
    std::array<QString, 6> 科目{"x", "x", "x", "x", "x", "x"};
    std::array<double, 6> 金額{7, 7, 7, 7, 7, 7}, 税{7, 7, 7, 7, 7, 7};
    請求金額::掛売り以外の金額算出("00000020", 科目, 金額, 税);
    QCOMPARE(科目[0], invoice_fixture::現金売上);
    QCOMPARE(金額[0], -3000.0);
    QCOMPARE(金額[1], -2000.0);
    QCOMPARE(科目[2], QString("x"));
    QCOMPARE(金額[2], 7.0);
    QCOMPARE(税[0], -500.0);
    QCOMPARE(税[1], 7.0);
    // Past six lines the rest is added into the sixth entry.
    for (int i = 1; i <= 8; ++i) invoice_fixture::行("00000020", "4115", invoice_fixture::現金, -1, 100 - i);
    // Clears the first call's figures so that the total below comes from the second call alone.
    金額.fill(0);
    請求金額::掛売り以外の金額算出("00000020", 科目, 金額, 税);
    QCOMPARE(金額[0], -3000.0);
    // The eight added lines are 99 down to 92. After 3000, 2000, 99, 98 and 97 the sixth entry
    // takes 96 and the four smaller ones, 470 in all, so the six entries still add up to 5764.
    QCOMPARE(金額[5], -(96.0 + 95 + 94 + 93 + 92));
    QCOMPARE(std::accumulate(金額.begin(), 金額.end(), 0.0), -(5000.0 + 99 + 98 + 97 + 96 + 95 + 94 + 93 + 92));
  }

  // Every journal of a customer's period read in one pass has the figures
  // the plain statements give it alone: the tax sums, the non-credit parts
  // largest first (equal amounts of two accounts, an empty amount, more than
  // six lines), the goods total; no journal of another customer or outside
  // the period is read.
  void aPeriodsJournalsHaveTheirPlainFigures() {
    using namespace invoice_fixture;
    // The lines added to 00000005 make seven non-credit parts: 250 three times, 70, 30, 10 and one
    // with an empty amount. That is one more than the six entries hold, and it includes ties.
    for (const char* 科目 : {"4115", "4116", "4117"}) 行("00000005", 科目, 現金, -1, 250);
    行("00000005", "4118", 現金, -1, 70);
    行("00000005", "4114", 現金, -1, 30);
    行("00000005", "4121", 現金, -1, 10);
    実行("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) VALUES ('00000005', '4119', ?, -1, NULL, '202604')",
         {現金});
    // Two equal tax lines against cash raise this journal's tax total by 40 but must leave its
    // receivable share as it was.
    行("00000005", 消費税科目ID, 現金, -1, 20);
    行("00000005", 消費税科目ID, 現金, -1, 20);
    // Gives each row as "account/amount" with the sign turned, because the table stores these
    // amounts as positive and the function under test returns them negative. The tax query selects
    // an empty account, which yields "/-20" for a line of 20.
    auto 列 = [](const QString& sql, const QVariantList& v) {
      QStringList r;
      db::Query q(共通接続, sql, v);
      while (q.next()) r << q.text(0) + u'/' + QString::number(-q.number(1));
      return r;
    };
    // Stays 0 unless the loop really meets 00000005; the last check of this test would then fail
    // instead of passing without the overfull case.
    int 読んだ = 0;
    for (const QString& 顧客 : testsupport::行一覧("SELECT DISTINCT 顧客ID FROM 売掛元帳 WHERE 顧客ID IS NOT NULL")) {
      const QHash<QString, 請求金額::仕訳の額> 額 = 請求金額::期間の仕訳の額(顧客, QDate(2026, 3, 1), QDate(2026, 4, 20));
      // The upper bound is "before the next day", so an entry on 20 April with a time of day after
      // its date is still expected. A ledger row whose journal has no lines is not.
      QStringList 期待番号 = testsupport::行一覧(
          "SELECT DISTINCT u.仕訳番号 FROM 売掛元帳 u JOIN 主仕訳 h ON h.仕訳番号 = u.仕訳番号 WHERE u.顧客ID = ? "
          "AND h.日付 >= '2026/03/01' AND h.日付 < '2026/04/21' AND EXISTS (SELECT 1 FROM 仕訳帳 j WHERE j.仕訳番号 = u.仕訳番号)",
          {顧客});
      // The keys of a QHash come in no fixed order, so both lists are sorted before they are
      // compared.
      QStringList 番号 = 額.keys();
      期待番号.sort();
      番号.sort();
      QCOMPARE(番号, 期待番号);
      for (const QString& n : 番号) {
        const 請求金額::仕訳の額& a = 額[n];
        const QString 場面 = 顧客 + u' ' + n;
        // All three parameters are bound whatever the condition is. The total has no use for the
        // receivables account, so its condition carries "?3 = ?3", which is true and only keeps
        // the parameter in the statement.
        const auto 和 = [&](const char* 条件) {
          return db::scalar(共通接続, QStringLiteral("SELECT ifnull(SUM(金額), 0) FROM 仕訳帳 WHERE 仕訳番号 = ?1 ") + 条件,
                            {n, 消費税科目ID, 売掛金科目ID})
              .toDouble();
        };
        QVERIFY2(a.売掛分消費税額 == int32_t(和("AND 科目ID = ?2 AND 相手科目ID = ?3")), qPrintable(場面));
        QVERIFY2(a.消費税合計 == 和("AND 科目ID = ?2 AND ?3 = ?3"), qPrintable(場面));
        // Each line is rounded before it is added, not the sum afterwards. TOTAL returns 0 for a
        // journal without goods lines, where SUM would return NULL.
        QVERIFY2(a.品売価合計 == db::scalar(共通接続, "SELECT TOTAL(round(販売金額)) FROM 商品出納帳 WHERE 仕訳番号 = ?", {n})
                                      .toDouble(),
                 qPrintable(場面));
        // ifnull keeps a line that has no counter account: comparing NULL with <> gives NULL, and
        // the WHERE clause would drop the row.
        const QStringList 部分 = 列("SELECT 科目ID, 金額 FROM 仕訳帳 WHERE 仕訳番号 = ?1 AND substr(科目ID, 1, 2) = '41' "
                                    "AND 科目ID <> ?2 AND ifnull(相手科目ID, '') <> ?2 ORDER BY 金額 DESC",
                                    {n, 売掛金科目ID});
        const QStringList 税 = 列("SELECT '', 金額 FROM 仕訳帳 WHERE 仕訳番号 = ? AND 科目ID = ? "
                                  "AND ifnull(相手科目ID, '') <> ? ORDER BY 金額 DESC",
                                  {n, 消費税科目ID, 売掛金科目ID});
        QStringList 読んだ部分, 読んだ税;
        for (int k = 0; k < a.部分件数; ++k) 読んだ部分 << a.科目一覧[size_t(k)] + u'/' + QString::number(a.金額一覧[size_t(k)]);
        for (int k = 0; k < a.税件数; ++k) 読んだ税 << u'/' + QString::number(a.消費税一覧[size_t(k)]);
        // past six the rest is added into the sixth
        const auto 六まで = [](QStringList l) {
          // Folds the plain list the way the function does: amounts from the seventh on are
          // summed, added to the sixth, which keeps its own account, and the list is cut to six.
          // Parts of -250, -250, -250, -70, -30, -10 and -5 would end in -15. Shorter lists pass
          // unchanged.
          double 残り = 0;
          for (qsizetype k = 請求金額::部分数; k < l.size(); ++k) 残り += l[k].section(u'/', 1).toDouble();
          if (l.size() > 請求金額::部分数) {
            l[請求金額::部分数 - 1] = l[請求金額::部分数 - 1].section(u'/', 0, 0) + u'/' +
                                      QString::number(l[請求金額::部分数 - 1].section(u'/', 1).toDouble() + 残り);
            l = l.mid(0, 請求金額::部分数);
          }
          return l;
        };
        QCOMPARE(読んだ部分, 六まで(部分));
        QCOMPARE(読んだ税, 六まで(税));
        if (n == "00000005") 読んだ = a.部分件数;
      }
    }
    QCOMPARE(読んだ, 請求金額::部分数);
  }

  // A customer's rows read at once for an invoice are what the plain reads
  // give one by one: the period's sums and balances, the receivable rows in
  // their order, each journal's figures and its goods lines; also for two
  // ledger rows of one journal, a receivable line with no side, goods lines
  // out of order or whose product or class is missing or doubled, a
  // period whose end comes before its start, and journal numbers and names
  // that differ past the basic plane (UTF-16 and UTF-8 order them apart).
  void aCustomersRowsReadAtOnceAreThePlainReads_data() {
    QTest::addColumn<QDate>("開始");
    QTest::addColumn<QDate>("終了");
    QTest::addColumn<bool>("明細");
    QTest::addColumn<bool>("面外");
    QTest::newRow("a month") << QDate(2026, 4, 1) << QDate(2026, 4, 30) << true << false;
    QTest::newRow("closing on the 20th") << QDate(2026, 3, 21) << QDate(2026, 4, 20) << true << false;
    QTest::newRow("every month") << QDate(2026, 2, 1) << QDate(2026, 5, 31) << true << false;
    // With 明細 off only the sums, the balances and the receivable rows are compared; the journal
    // figures and goods lines must then be empty.
    QTest::newRow("without the lines") << QDate(2026, 3, 21) << QDate(2026, 4, 20) << false << false;
    QTest::newRow("end before start") << QDate(2026, 4, 20) << QDate(2026, 3, 21) << true << false;
    // Same days as "a month", but with the two extra journals whose numbers differ only in their
    // last character.
    QTest::newRow("beyond the basic plane") << QDate(2026, 4, 1) << QDate(2026, 4, 30) << true << true;
  }
  void aCustomersRowsReadAtOnceAreThePlainReads() {
    using namespace invoice_fixture;
    QFETCH(QDate, 開始);
    QFETCH(QDate, 終了);
    QFETCH(bool, 明細);
    QFETCH(bool, 面外);
    if (面外) {
      // on one day: U+FF21 before U+1F600 as the book orders them, after
      // it in UTF-16; the names of two ledger rows of one journal likewise
      const QString 全角 = QStringLiteral("0000002\uFF21"), 絵 = QStringLiteral("0000002\U0001F600");
      // The number with U+1F600 is stored first, so insertion order cannot pass for the right one.
      // In UTF-8 the last characters begin with EF and F0, which puts U+FF21 first; in UTF-16 they
      // begin with FF21 and D83D, which puts it last.
      for (const QString& n : {絵, 全角}) 掛売(n, "2026/04/29", "100028", 100, 0);
      実行("UPDATE 売掛元帳 SET 摘要文 = ? WHERE 仕訳番号 = ?", {QStringLiteral("名\uFF21"), 全角});
      実行("INSERT INTO 売掛元帳 (仕訳番号, 顧客ID, 摘要文, 処理年月) VALUES (?, '100028', ?, '202604')",
           {全角, QStringLiteral("名\U0001F600")});
      実行("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 販売金額, 税込金額, 並順) VALUES (?, 'P1', 1, 100, 110, 1)", {絵});
    }
    // A second ledger row for one journal. Its memo text is what the loop below counts to prove
    // that the row was read.
    実行("INSERT INTO 売掛元帳 (仕訳番号, 顧客ID, 摘要文, 処理年月) VALUES ('00000004', '100020', '返品 二行目', '202604')");
    実行("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) VALUES ('00000008', ?, ?, NULL, 5, '202604')",
         {売掛金科目ID, 掛売上科目ID});
    // Class 02 exists twice, so a P2 line joins to two rows. Product P3 points to class 99, which
    // is not added here, and PX gets no product row at all.
    実行("INSERT INTO MT_分類1 (分類1ID, 分類1名) VALUES ('01', '文具'), ('02', '紙'), ('02', '紙 二')");
    実行("INSERT INTO MT_商品 (商品ID, 品名, 分類1ID) VALUES ('P1', 'ノート', '01'), ('P2', '便箋', '02'), "
         "('P3', '鉛筆', '99')");
    // 順 runs from 1 to 20 over the four journals. 並順 mostly falls as 順 rises, and every fourth
    // line has none: the first five lines get 9, 8, 7, NULL and 10. Reading in insertion order
    // would therefore give a different result.
    int 順 = 0;
    for (const char* 番号 : {"00000005", "00000008", "00000001", "00000004"})
      for (const char* 品 : {"P2", "P1", "PX", "P3", "P1"}) {
        ++順;
        実行("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 販売金額, 税込金額, 請求書用品名, 並順) VALUES (?, ?, ?, ?, ?, ?, ?)",
             {QString::fromLatin1(番号), QString::fromLatin1(品), -順, 100.4 * 順, 110.6 * 順,
              順 % 3 ? QVariant(QString()) : QVariant(QStringLiteral("名 %1").arg(順)),
              順 % 4 ? QVariant(10 - 順 % 5) : QVariant()});
      }
    const auto 行の文 = [](const 請求金額::仕訳行& x) {
      return QStringList{x.日付, x.摘要文, x.仕訳番号, QString::number(x.金額), QString::number(x.貸借区分)}.join(u'|');
    };
    // Writes all six entries, also those beyond the counts, so both reads must agree on the unused
    // ones too.
    const auto 額の文 = [](const 請求金額::仕訳の額& a) {
      QStringList r{QString::number(a.売掛分消費税額), QString::number(a.消費税合計), QString::number(a.品売価合計),
                    QString::number(a.部分件数), QString::number(a.税件数)};
      for (size_t k = 0; k < 請求金額::部分数; ++k)
        r << a.科目一覧[k] << QString::number(a.金額一覧[k]) << QString::number(a.消費税一覧[k]);
      return r.join(u'|');
    };
    QStringList 顧客一覧 = testsupport::行一覧("SELECT DISTINCT 顧客ID FROM 売掛元帳 WHERE 顧客ID IS NOT NULL");
    // Adds a customer without receivables, so the empty result is compared as well.
    顧客一覧 << "100000";
    int 商品行数 = 0, 二行目 = 0;
    for (const QString& 顧客 : 顧客一覧) {
      const db::ReadScope 読む(共通接続);
      // The one read under test. Everything after it in this loop asks for the same facts through
      // the separate functions or plain SQL and compares.
      const 請求金額::期間の請求 p = 請求金額::期間読込み(顧客, 開始, 終了, 明細);
      double 前回 = 0, 掛売上 = 0, 消費税 = 0, 入金 = 0, 今回 = 0;
      請求金額::各集計額(顧客, 開始, 終了, 前回, 掛売上, 消費税, 入金, 今回);
      QCOMPARE(QList<double>({p.前回残高, p.掛売上, p.消費税, p.入金, p.今回残高}),
               QList<double>({前回, 掛売上, 消費税, 入金, 今回}));
      double 前 = 0;
      const double 迄 = 請求金額::FUN売掛残額(顧客, 開始, 終了, 前);
      QCOMPARE(QList<double>({p.開始前残高, p.終了迄残高}), QList<double>({前, 迄}));
      QStringList 読んだ行, 期待行;
      for (const auto& x : p.行) 読んだ行 << 行の文(x);
      for (const auto& x : 請求書描画::請求仕訳行(顧客, 開始, 終了)) 期待行 << 行の文(x);
      QCOMPARE(読んだ行, 期待行);
      // Adds 1 for each row that carries the second ledger row's memo.
      for (const QString& x : 読んだ行) 二行目 += x.contains("返品 二行目");
      if (!明細) {
        QVERIFY(p.額.isEmpty());
        QVERIFY(p.商品.isEmpty());
        continue;
      }
      const QHash<QString, 請求金額::仕訳の額> 額 = 請求金額::期間の仕訳の額(顧客, 開始, 終了);
      // in the book's order of the numbers: their UTF-8's
      QStringList 番号 = 額.keys();
      // QString's own comparison goes by UTF-16 units and would put U+1F600 before U+FF21, so the
      // bytes are compared instead. For numbers made of digits alone both orders are the same.
      std::sort(番号.begin(), 番号.end(), [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
      QCOMPARE(p.仕訳, 番号);
      for (const QString& n : 番号) {
        QCOMPARE(額の文(p.額.value(n)), 額の文(額.value(n)));
        QStringList 読んだ品, 期待品;
        for (const 請求金額::商品行& g : p.商品行一覧(n))
          読んだ品 << QStringList{g.日付, g.分類名, g.品名, g.請求書用品名, g.商品ID, QString::number(g.数量),
                                 QString::number(g.販売金額), QString::number(g.税込金額), QString::number(g.行ID)}
                          .join(u'|');
        // Inner joins decide what is expected: a line without its product or class disappears, and
        // one with a doubled class appears twice. Lines without 並順 sort first in SQLite, and rowid
        // settles equal values.
        db::Query q(共通接続,
                    "SELECT h.日付, c.分類1名, m.品名, s.請求書用品名, s.商品ID, s.数量, s.販売金額, s.税込金額, s.rowid "
                    "FROM 商品出納帳 s JOIN 主仕訳 h ON h.仕訳番号 = s.仕訳番号 JOIN MT_商品 m ON m.商品ID = s.商品ID "
                    "JOIN MT_分類1 c ON c.分類1ID = m.分類1ID WHERE s.仕訳番号 = ? ORDER BY s.並順, s.rowid",
                    {n});
        while (q.next()) {
          QStringList l;
          // Columns 5 to 8 are numbers and pass through QString::number, as on the other side, so
          // both texts are formed alike.
          for (int k = 0; k < 9; ++k) l << (k >= 5 ? QString::number(q.number(k)) : q.text(k));
          期待品 << l.join(u'|');
        }
        // the doubled class's two rows of one line come in no set order
        const auto 行ごと = [](QStringList l) {
          QHash<QString, qsizetype> 最初;
          for (qsizetype k = 0; k < l.size(); ++k) 最初.insert(l[k].section(u'|', -1), std::min(最初.value(l[k].section(u'|', -1), k), k));
          std::sort(l.begin(), l.end(), [&](const QString& a, const QString& b) {
            const qsizetype x = 最初.value(a.section(u'|', -1)), y = 最初.value(b.section(u'|', -1));
            return x != y ? x < y : a < b;
          });
          return l;
        };
        QCOMPARE(行ごと(読んだ品), 行ごと(期待品));
        商品行数 += int(読んだ品.size());
      }
    }
    // These two guards make sure the special rows were really compared. A period that ends before
    // it starts is let off, and so are the goods lines when they were not asked for.
    QVERIFY(開始 > 終了 || 二行目 > 0);
    QVERIFY(!明細 || 開始 > 終了 || 商品行数 > 0);
  }

  // A day bound to a statement is written as QDate writes "yyyy/MM/dd",
  // years of other than four digits included.
  void daysAreBoundAsQDateWritesThem_data() {
    QTest::addColumn<QDate>("日");
    QTest::newRow("a day") << QDate(2026, 4, 1);
    QTest::newRow("year's end") << QDate(2026, 12, 31);
    QTest::newRow("first four-digit year") << QDate(1000, 1, 1);
    QTest::newRow("last four-digit year") << QDate(9999, 12, 31);
    QTest::newRow("three digits") << QDate(999, 12, 31);
    QTest::newRow("five digits") << QDate(10000, 1, 1);
    QTest::newRow("before the era") << QDate(-1, 3, 1);
    QTest::newRow("no day") << QDate();
  }
  void daysAreBoundAsQDateWritesThem() {
    QFETCH(QDate, 日);
    // QDate itself supplies the expected text, so the odd years need no spelling out here; for the
    // invalid date that text is empty.
    QCOMPARE(請求金額::日付文字(日), 日.toString(QStringLiteral("yyyy/MM/dd")));
  }

  // The list given to json_each comes back text for text.
  void aListOfTextsComesBackFromJsonEach_data() {
    // Covers what JSON has to escape: quotes, backslashes and control characters, besides the
    // empty list, an empty text and a character that takes two UTF-16 units.
    QTest::addColumn<QStringList>("一覧");
    QTest::newRow("none") << QStringList{};
    QTest::newRow("journal numbers") << QStringList{"20000000", "20000001"};
    QTest::newRow("empty text") << QStringList{"", "1"};
    QTest::newRow("quote and backslash") << QStringList{"a\"b", "c\\d", "\\"};
    QTest::newRow("control characters") << QStringList{"x\ty", QString(QChar(1)), "\r\n"};
    QTest::newRow("past the basic plane") << QStringList{QStringLiteral("\U0001F600"), QStringLiteral("名")};
  }
  void aListOfTextsComesBackFromJsonEach() {
    QFETCH(QStringList, 一覧);
    QStringList 戻り;
    // The whole list is bound as a single parameter. For an array json_each gives the index as
    // key, so ordering by it restores the order of the list.
    db::Query q(共通接続, "SELECT value FROM json_each(?) ORDER BY key", {請求金額::文字列の配列(一覧)});
    while (q.next()) 戻り << q.text(0);
    QCOMPARE(戻り, 一覧);
  }

  // The same three variables serve all the calls, so a value changed from the call before shows
  // that it was written anew. Seven digits come back with a hyphen, and 100100 gives the bare "-".
  void addressBlock() {
    QString 氏名 = "前", 住所 = "前", 郵便 = "前";
    請求金額::住所読込み("100031", 氏名, 住所, 郵便);
    QCOMPARE(QStringList({氏名, 住所, 郵便}), QStringList({"三十一日", "住所31", "123-4567"}));
    請求金額::住所読込み("100005", 氏名, 住所, 郵便);
    QCOMPARE(郵便, QString("123-4567"));
    請求金額::住所読込み("100100", 氏名, 住所, 郵便);
    QCOMPARE(郵便, QString("-"));
    請求金額::住所読込み("999999", 氏名, 住所, 郵便);
    QCOMPARE(氏名, QString("零零"));
  }

  void balanceLists_data() {
    QTest::addColumn<QString>("選択");
    QTest::addColumn<int>("日");
    QTest::addColumn<QString>("年月");
    QTest::addColumn<QStringList>("行");
    QTest::addColumn<double>("合計");
    // The balances listed add up to the total: -300 + 250 + 4460 + 400 + 600 + 150 + 700 + 800 =
    // 7060. A negative balance is listed and lowers the total.
    QTest::newRow("自動") << "自動" << 0 << "" << QStringList{"100031|-300|31", "100005|250|5", "100020|4,460|20",
                                                         "100100|400|  ", "100099|600|  ", "100006|150|5",
                                                         "100029|700|29", "100030|800|30"}
                        << 7060.0;
    QTest::newRow("5日") << "日" << 5 << "2026/04" << QStringList{"100005|250|5", "100006|150|5"} << 400.0;
    // April has no 31st, yet the customer who closes on the 31st must still be found.
    QTest::newRow("31日 三十日の月") << "日" << 31 << "2026/04" << QStringList{"100031|-300|31"} << -300.0;
    QTest::newRow("20日") << "日" << 20 << "2026/04" << QStringList{"100020|4,460|20"} << 4460.0;
    // Day 31 is asked for but the rows show 30, the last day of April. In the automatic list the
    // same two customers show a blank day.
    QTest::newRow("無設定者") << "無設定者" << 31 << "2026/04" << QStringList{"100100|400|30", "100099|600|30"}
                          << 1000.0;
    // Each row shows the day asked for, 10, in place of the customer's own closing day. 100020
    // stands at 1,750 here, against 4,460 for its closing on the 20th.
    QTest::newRow("自由") << "自由" << 10 << "2026/04"
                        << QStringList{"100031|-300|10", "100005|250|10", "100020|1,750|10", "100099|600|10",
                                       "100006|150|10"}
                        << 2450.0;
  }
  void balanceLists() {
    QFETCH(QString, 選択);
    QFETCH(int, 日);
    QFETCH(QString, 年月);
    売掛残一覧::一覧 l;
    // The automatic list takes its month as "202604", the other three a day and "2026/04". A name
    // that matches none of the tests runs the free list.
    if (選択 == "自動") l = 売掛残一覧::自動("202604");
    else if (選択 == "日") l = 売掛残一覧::締日指定(日, 年月);
    else if (選択 == "無設定者") l = 売掛残一覧::無設定者(日, 年月);
    else l = 売掛残一覧::自由(日, 年月);
    QTEST(行文字(l), "行");
    QTEST(l.合計, "合計");
  }

  // The text is 11 characters wide and aligned right: "1,234,567" has nine, so two spaces lead it.
  // The loop compares negative, fractional and very large values with what the two nested Format
  // calls give.
  void balanceText() {
    QCOMPARE(売掛残一覧::残高文字(1234567), QString("  1,234,567"));
    QCOMPARE(売掛残一覧::残高文字(-300), QString("       -300"));
    // the whole amounts the lists group themselves come out as Format gives them
    for (double v : {0.0, 1.0, -1.0, 12.0, 999.0, -999.0, 1000.0, -1000.0, 100000.0, -123456.0, 9999999.0, 12345678901.0,
                     -12345678901.0, 123456789012345.0, 1e15, 1234.5, -0.4})
      QCOMPARE(売掛残一覧::残高文字(v), vb::Format(vb::Format(v, "#,###"), "@@@@@@@@@@@"));
  }

  // 30 customers fill page 1 and the total goes to page 2; 29 fit with it.
  void printedPages_data() {
    QTest::addColumn<int>("件数");
    QTest::addColumn<int>("文書数");
    QTest::newRow("29") << 29 << 1;
    QTest::newRow("30") << 30 << 2;
    QTest::newRow("0") << 0 << 1;
  }
  // The margin of 500 and the font size of 9 handed in are read back from the canvas at the end,
  // the margin as a ScaleLeft of -500. The callback must run once for each customer, and the total
  // must stand on the last page alone.
  void printedPages() {
    QFETCH(int, 件数);
    auto 記録先 = std::make_shared<printing::記録出力先>();
    printing::キャンバス p(記録先);
    int 事象 = 0;
    売掛残一覧::一覧表印刷(p, 行作成(件数), {"R08 04月度", "自動締め残高一覧表", 500, 9, printing::用紙A5},
                         [&] { ++事象; });
    QCOMPARE(事象, 件数);
    const QList<QStringList> 文書 = 文書別(*記録先);
    QTEST(int(文書.size()), "文書数");
    QCOMPARE(文書.first().mid(0, 3), (QStringList{"R08 04月度", "自動締め残高一覧表", "No. 1 "}));
    QVERIFY(文書.last().contains("合     計"));
    // Builds the total as the list prints it, right-aligned in 11 characters: 29 customers give
    // "29,000" after five spaces, none give a single "0". %L1 groups digits by the default locale,
    // so this needs one that uses commas.
    QVERIFY(文書.last().contains(QString("%1").arg(件数 ? QString("%L1").arg(1000 * 件数) : "0", 11)));
    if (文書.size() == 2) {
      QCOMPARE(文書[1].mid(0, 3), (QStringList{"R08 04月度", "自動締め残高一覧表", "No. 2 "}));
      QVERIFY(!文書[0].contains("合     計"));
      QCOMPARE(文書[0].count("住所"), 30);
    }
    // Every page is a document of its own, so paper and orientation are checked on each start
    // record.
    for (const 記録& k : 記録先->一覧) {
      if (k.種類 != 記録::文書開始) continue;
      QCOMPARE(k.用紙.PaperSize, int(printing::用紙A5));
      QCOMPARE(k.用紙.Orientation, int(printing::縦向き));
    }
    QCOMPARE(p.ScaleLeft, -500.0);
    QCOMPARE(p.FontSize, 9.0);
  }

  // Long names and addresses take a second line at their columns.
  void printedSplits() {
    auto 記録先 = std::make_shared<printing::記録出力先>();
    printing::キャンバス p(記録先);
    // Fifty narrow characters must split into 39 and 11, and the name of twelve wide characters
    // into ten and two.
    const QString 住所 = QString(50, u'a');
    QList<売掛残一覧::残高行> 行{{"100001", "一二三四五六七八九十壱弐", "      1,000", 住所, "20", 1000}};
    売掛残一覧::一覧表印刷(p, 行, {"x", "売掛け残高一覧表", 800, 11, printing::用紙A4});
    const QList<記録> t = 記録先->文字一覧();
    // Finds a text by its exact content. (-1, -1) means it was not printed, for instance because
    // the split fell elsewhere.
    auto 位置 = [&](const QString& s) {
      for (const 記録& k : t)
        if (k.文字列 == s) return k.位置;
      return QPointF(-1, -1);
    };
    const QPointF 名1 = 位置("一二三四五六七八九十"), 名2 = 位置("壱弐"), 住1 = 位置(QString(39, u'a')),
                  住2 = 位置(QString(11, u'a')), 額 = 位置("      1,000");
    QVERIFY2(名1 != QPointF(-1, -1) && 住1 != QPointF(-1, -1) && 住2 != QPointF(-1, -1), qPrintable(t.value(5).文字列));
    QCOMPARE(名2.x(), 名1.x());
    QVERIFY(名2.y() > 名1.y());
    QCOMPARE(額.y(), 名1.y());  // back on the first line for the balance
    QCOMPARE(住1.y(), 名1.y());
    QCOMPARE(住2.x(), 住1.x());
    QCOMPARE(住2.y(), 名2.y());
  }

  void dashedRule_data() {
    QTest::addColumn<double>("開始");
    QTest::addColumn<double>("終了");
    QTest::addColumn<QList<double>>("線");
    // Dashes are 50 long and start every 100, as long as the start is not past the end. From 0 to
    // 100 that gives 0-50 and 100-150, the last one running beyond the end; with an end of 99 the
    // second dash is gone.
    QTest::newRow("0-100") << 0.0 << 100.0 << QList<double>{0, 50, 100, 150};
    QTest::newRow("0-99") << 0.0 << 99.0 << QList<double>{0, 50};
    QTest::newRow("100-0") << 100.0 << 0.0 << QList<double>{};
    // Both ends are rounded first, 0.4 to 0 and 99.6 to 100, which gives the same two dashes as
    // 0-100.
    QTest::newRow("丸め") << 0.4 << 99.6 << QList<double>{0, 50, 100, 150};
  }
  void dashedRule() {
    QFETCH(double, 開始);
    QFETCH(double, 終了);
    auto 記録先 = std::make_shared<printing::記録出力先>();
    printing::キャンバス p(記録先);
    売掛残一覧::破線引き(p, 300, 開始, 終了, 255);
    QList<double> y;
    for (const 記録& k : 記録先->一覧) {
      if (k.種類 != 記録::線) continue;
      QCOMPARE(k.位置.x(), 300.0);
      QCOMPARE(k.終点.x(), 300.0);
      QCOMPARE(k.書式.色, 255);
      // Start and end of each dash go into one flat list, so two numbers in the expected data
      // describe one line.
      y << k.位置.y() << k.終点.y();
    }
    QTEST(y, "線");
  }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here, after the class.
TRELMONT_TEST_MAIN(TestInvoiceAmounts)
#include "tst_invoice_amounts.moc"
