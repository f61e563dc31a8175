#include <QtTest>

#include "common/globals.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/printing.h"
#include "print_forms/invoice_amounts.h"
#include "print_forms/invoice_balance_list.h"
#include "print_forms/invoice_period.h"
#include "tests/support/fixture.h"
#include "tests/support/invoice_fixture.h"
#include "tests/support/test_main.h"

using printing::記録;

namespace {

QStringList 行文字(const 売掛残一覧::一覧& l) {
  QStringList r;
  for (const auto& x : l.行) r << x.顧客ID + "|" + x.残高.trimmed() + "|" + x.締日;
  return r;
}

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
    if (k.種類 == 記録::文書開始) out.append(QStringList{});
    else if (k.種類 == 記録::文字 && !out.isEmpty()) out.last() << k.文字列;
  }
  return out;
}

}  // namespace

class TestInvoiceAmounts : public QObject {
  Q_OBJECT
  std::unique_ptr<invoice_fixture::帳簿> 帳簿;

 private slots:
  void init() { 帳簿 = std::make_unique<invoice_fixture::帳簿>(); }
  void cleanup() { 帳簿.reset(); }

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
    QCOMPARE(請求金額::FUN売掛残額("100020", QDate(2026, 3, 22), QDate(2026, 4, 21), p), 4570.0);
    QCOMPARE(p, 3300.0);
  }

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
    金額.fill(0);
    請求金額::掛売り以外の金額算出("00000020", 科目, 金額, 税);
    QCOMPARE(金額[0], -3000.0);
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
    for (const char* 科目 : {"4115", "4116", "4117"}) 行("00000005", 科目, 現金, -1, 250);
    行("00000005", "4118", 現金, -1, 70);
    行("00000005", "4114", 現金, -1, 30);
    行("00000005", "4121", 現金, -1, 10);
    実行("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) VALUES ('00000005', '4119', ?, -1, NULL, '202604')",
         {現金});
    行("00000005", 消費税科目ID, 現金, -1, 20);
    行("00000005", 消費税科目ID, 現金, -1, 20);
    auto 列 = [](const QString& sql, const QVariantList& v) {
      QStringList r;
      db::Query q(共通接続, sql, v);
      while (q.next()) r << q.text(0) + u'/' + QString::number(-q.number(1));
      return r;
    };
    int 読んだ = 0;
    for (const QString& 顧客 : testsupport::行一覧("SELECT DISTINCT 顧客ID FROM 売掛元帳 WHERE 顧客ID IS NOT NULL")) {
      const QHash<QString, 請求金額::仕訳の額> 額 = 請求金額::期間の仕訳の額(顧客, QDate(2026, 3, 1), QDate(2026, 4, 20));
      QStringList 期待番号 = testsupport::行一覧(
          "SELECT DISTINCT u.仕訳番号 FROM 売掛元帳 u JOIN 主仕訳 h ON h.仕訳番号 = u.仕訳番号 WHERE u.顧客ID = ? "
          "AND h.日付 >= '2026/03/01' AND h.日付 < '2026/04/21' AND EXISTS (SELECT 1 FROM 仕訳帳 j WHERE j.仕訳番号 = u.仕訳番号)",
          {顧客});
      QStringList 番号 = 額.keys();
      期待番号.sort();
      番号.sort();
      QCOMPARE(番号, 期待番号);
      for (const QString& n : 番号) {
        const 請求金額::仕訳の額& a = 額[n];
        const QString 場面 = 顧客 + u' ' + n;
        const auto 和 = [&](const char* 条件) {
          return db::scalar(共通接続, QStringLiteral("SELECT ifnull(SUM(金額), 0) FROM 仕訳帳 WHERE 仕訳番号 = ?1 ") + 条件,
                            {n, 消費税科目ID, 売掛金科目ID})
              .toDouble();
        };
        QVERIFY2(a.売掛分消費税額 == int32_t(和("AND 科目ID = ?2 AND 相手科目ID = ?3")), qPrintable(場面));
        QVERIFY2(a.消費税合計 == 和("AND 科目ID = ?2 AND ?3 = ?3"), qPrintable(場面));
        QVERIFY2(a.品売価合計 == db::scalar(共通接続, "SELECT TOTAL(round(販売金額)) FROM 商品出納帳 WHERE 仕訳番号 = ?", {n})
                                      .toDouble(),
                 qPrintable(場面));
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
    QTest::newRow("自動") << "自動" << 0 << "" << QStringList{"100031|-300|31", "100005|250|5", "100020|4,460|20",
                                                         "100100|400|  ", "100099|600|  ", "100006|150|5",
                                                         "100029|700|29", "100030|800|30"}
                        << 7060.0;
    QTest::newRow("5日") << "日" << 5 << "2026/04" << QStringList{"100005|250|5", "100006|150|5"} << 400.0;
    QTest::newRow("31日 三十日の月") << "日" << 31 << "2026/04" << QStringList{"100031|-300|31"} << -300.0;
    QTest::newRow("20日") << "日" << 20 << "2026/04" << QStringList{"100020|4,460|20"} << 4460.0;
    QTest::newRow("無設定者") << "無設定者" << 31 << "2026/04" << QStringList{"100100|400|30", "100099|600|30"}
                          << 1000.0;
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
    if (選択 == "自動") l = 売掛残一覧::自動("202604");
    else if (選択 == "日") l = 売掛残一覧::締日指定(日, 年月);
    else if (選択 == "無設定者") l = 売掛残一覧::無設定者(日, 年月);
    else l = 売掛残一覧::自由(日, 年月);
    QTEST(行文字(l), "行");
    QTEST(l.合計, "合計");
  }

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
    QVERIFY(文書.last().contains(QString("%1").arg(件数 ? QString("%L1").arg(1000 * 件数) : "0", 11)));
    if (文書.size() == 2) {
      QCOMPARE(文書[1].mid(0, 3), (QStringList{"R08 04月度", "自動締め残高一覧表", "No. 2 "}));
      QVERIFY(!文書[0].contains("合     計"));
      QCOMPARE(文書[0].count("住所"), 30);
    }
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
    const QString 住所 = QString(50, u'a');
    QList<売掛残一覧::残高行> 行{{"100001", "一二三四五六七八九十壱弐", "      1,000", 住所, "20", 1000}};
    売掛残一覧::一覧表印刷(p, 行, {"x", "売掛け残高一覧表", 800, 11, printing::用紙A4});
    const QList<記録> t = 記録先->文字一覧();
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
    QTest::newRow("0-100") << 0.0 << 100.0 << QList<double>{0, 50, 100, 150};
    QTest::newRow("0-99") << 0.0 << 99.0 << QList<double>{0, 50};
    QTest::newRow("100-0") << 100.0 << 0.0 << QList<double>{};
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
      y << k.位置.y() << k.終点.y();
    }
    QTEST(y, "線");
  }
};

TRELMONT_TEST_MAIN(TestInvoiceAmounts)
#include "tst_invoice_amounts.moc"
