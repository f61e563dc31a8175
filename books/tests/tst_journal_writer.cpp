#include <QtTest>

#include "books/journal_writer.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "platform/printing.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/seam.h"
#include "tests/support/test_main.h"

using Costs = QList<double>;

namespace {

// An echo area that keeps what it was asked and what was printed on it.
struct 記録表示先 : 書込み表示先 {
  std::shared_ptr<printing::記録出力先> 先 = std::make_shared<printing::記録出力先>();
  printing::キャンバス キャンバス_{先};
  QStringList 経過;
  void 表示() override { 経過 << "表示"; }
  printing::キャンバス& 面() override { return キャンバス_; }
  void 隠す() override { 経過 << "隠す"; }
};

}  // namespace

class TestJournalWriter : public QObject {
  Q_OBJECT
 private slots:
  // Amounts of the debit slots 0, 2, 4 (an account on each non-zero one, or
  // as listed), the total cost, and the cost of slots 0 to 5.
  void costSpread_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Costs>("amounts");
    QTest::addColumn<QString>("accounts");
    QTest::addColumn<double>("total");
    QTest::addColumn<Costs>("expected");
    QTest::newRow("一行") << "売上" << Costs{1050, 0, 0} << "x--" << 500.0 << Costs{500, 500, 0, 0, 0, 0};
    QTest::newRow("二行で端数") << "売上" << Costs{600, 400, 0} << "xx-" << 101.0 << Costs{61, 61, 40, 40, 0, 0};
    QTest::newRow("打ち消し") << "売上" << Costs{1000, -1000, 0} << "xx-" << 500.0 << Costs{0, 0, 500, 500, 0, 0};
    QTest::newRow("全部0で二科目") << "売上" << Costs{0, 0, 0} << "xx-" << 100.0 << Costs{34, 34, 33, 33, 33, 33};
    QTest::newRow("全部0で一科目") << "売上" << Costs{0, 0, 0} << "-x-" << 100.0 << Costs{0, 0, 100, 100, 0, 0};
    QTest::newRow("仕入は0") << "仕入" << Costs{1000, 0, 0} << "x--" << 500.0 << Costs{0, 0, 0, 0, 0, 0};
  }
  void costSpread() {
    QFETCH(QString, kind);
    QFETCH(Costs, amounts);
    QFETCH(QString, accounts);
    QFETCH(double, total);
    QFETCH(Costs, expected);
    仕訳行配列 行;
    for (int i = 0; i < 3; ++i) {
      行.金額[2 * i] = amounts[i];
      if (accounts[i] == 'x') 行.科目ID[2 * i] = "1111";
    }
    std::array<double, 仕訳行数> 原価;
    売上原価配分(原価, total, 行, kind);
    for (int k = 0; k < 6; ++k) QCOMPARE(原価[k], expected[k]);
  }

  // The echo area shows the heading, then per line the account name at the
  // debit or credit column and the amount with memo and slip number.
  void echoesEachLine() {
    testsupport::TempBooks books;
    仕訳行配列 行;
    行.科目ID[0] = "1111", 行.相手科目ID[0] = "4111", 行.貸借区分[0] = 1, 行.金額[0] = 1200;
    行.科目ID[1] = "4111", 行.相手科目ID[1] = "1111", 行.貸借区分[1] = -1, 行.金額[1] = 1200;
    QString 伝票番号 = "77";
    記録表示先 表示先;
    仕訳データ書込み("10000006", "摘要", 伝票番号, "202604", "2026/04/15 10:00:00", 行, 3, 7, 0, "売上", &表示先);
    QCOMPARE(表示先.経過, (QStringList{"表示", "隠す"}));
    QStringList 文字;
    for (const printing::記録& r : 表示先.先->文字一覧()) 文字 << r.文字列;
    const QString 借方 = FUN科目名取得("1111"), 貸方 = FUN科目名取得("4111");
    QVERIFY(!借方.trimmed().isEmpty());
    QCOMPARE(文字, (QStringList{"仕訳データー書き込み中", 借方, "1,200  摘要   77", "金額    1,200", 貸方,
                                "1,200  摘要   77", "金額    1,200"}));
    // The debit name stands left of the credit name.
    const auto 一覧 = 表示先.先->文字一覧();
    QVERIFY(一覧[1].位置.x() < 一覧[4].位置.x());
    QCOMPARE(一覧[2].位置.y(), 一覧[1].位置.y());
  }

  // Header and one row per slot with an account, with its cost; an empty
  // slip number becomes "*" and five digits, blanks stay.
  void writesHeaderAndLines() {
    testsupport::TempBooks books;
    仕訳行配列 行;
    行.科目ID[0] = "1111", 行.相手科目ID[0] = "4111", 行.貸借区分[0] = 1, 行.金額[0] = 1000;
    行.科目ID[1] = "4111", 行.相手科目ID[1] = "1111", 行.貸借区分[1] = -1, 行.金額[1] = 1000;
    行.科目ID[2] = "        ", 行.貸借区分[2] = 1, 行.金額[2] = 0;
    QString 伝票番号;
    仕訳データ書込み("10000005", "摘要", 伝票番号, "202604", "2026/04/15 10:00:00", 行, 3, 7, 400, "売上");
    QCOMPARE(伝票番号, QString("*00005"));
    db::Query h(共通接続, "SELECT 日付, 摘要文, 伝票番号, 処理年月, 見積書ID FROM 主仕訳 WHERE 仕訳番号 = '10000005'");
    QVERIFY(h.next());
    QCOMPARE(h.text(0) + "|" + h.text(1) + "|" + h.text(2) + "|" + h.text(3), QString("2026/04/15 10:00:00|摘要|*00005|202604"));
    QVERIFY(h.value(4).isNull());
    db::Query l(共通接続,
                "SELECT 科目ID, 貸借区分, 金額, 担当者, 部門1, 原価, 処理年月 FROM 仕訳帳 WHERE 仕訳番号 = '10000005' "
                "ORDER BY rowid");
    QStringList 行一覧;
    while (l.next()) {
      QStringList v;
      for (int c = 0; c < 7; ++c) v << l.text(c);
      行一覧 << v.join(",");
    }
    QCOMPARE(行一覧, (QStringList{"1111,1,1000,3,7,400,202604", "4111,-1,1000,3,7,400,202604"}));
    QString 空白 = "   ";
    仕訳データ書込み("10000006", "", 空白, "202604", "2026/04/15 10:00:00", 行, 3, 7, 0, "売上");
    QCOMPARE(空白, QString("   "));
  }

  // The failure report shows and prints the same step, number and text.
  void failureReport() {
    testsupport::TempBooks books;
    auto 一覧 = std::make_shared<printing::記録プリンター一覧>(QStringList{"試験機"}, "試験機");
    const testsupport::暫定 仮(printing::システムプリンター設定, 一覧);
    testsupport::MsgResponder 応答;
    記録異常報告("10000007", 19, "売掛帳へ書込中", "disk I/O error");
    QCOMPARE(応答.件数(), 1);
    const msgbox::Request& r = 応答.記録()[0];
    QCOMPARE(r.題名, QString("記録中に 異常が発生 しました｡"));
    QCOMPARE(r.アイコン(), int(msgbox::vbCritical));
    // The shop reads what became of the book; the breakdown, the
    // database's own text, is behind the detail button.
    QCOMPARE(r.本文, QString("帳簿データは 記録前の状態に 戻しました。\r\n入力内容を 確かめて もう一度 保存して下さい。"));
    QVERIFY(r.詳細.contains("エラー発生個所 = 売掛帳へ書込中\r\nエラー番号     = 19\r\nエラー内容     = disk I/O error"));
    QStringList 印字;
    for (const auto& x : 一覧->記録先("試験機")->文字一覧()) 印字 << x.文字列;
    印字.removeAll(QString());
    QCOMPARE(印字, (QStringList{"[ エラー報告書 ]", "仕訳番号　　　　= 10000007", "エラー発生個所 = 売掛帳へ書込中",
                               "エラー番号     = 19", "エラー内容     = disk I/O error"}));
  }

  // The database's text of a refused write runs longer than a line of the
  // paper: the report carries it whole, each line inside the page.
  void failureReportLongTextStaysOnThePage() {
    testsupport::TempBooks books;
    auto 一覧 = std::make_shared<printing::記録プリンター一覧>(QStringList{"試験機"}, "試験機");
    const testsupport::暫定 仮(printing::システムプリンター設定, 一覧);
    testsupport::MsgResponder 応答;
    const QString 文 = "database or disk is full [INSERT INTO 各月度の締日税率年度 (処理年月, 処理年度, 決算月日, 締切法) "
                       "SELECT ?, ?, ?, ? WHERE NOT EXISTS (SELECT 1 FROM 各月度の締日税率年度 WHERE 処理年月 = ?)]";
    // the printer's left edge where the start puts it
    printing::キャンバス& p = printing::Printer();
    const double 元の左 = std::exchange(p.ScaleLeft, -1000);
    記録異常報告("10000008", 13, "月度追加中", 文);
    QString 印字;
    for (const auto& x : 一覧->記録先("試験機")->文字一覧()) {
      QVERIFY2(x.位置.x() + p.TextWidth(x.文字列) <= p.ScaleLeft + p.ScaleWidth() + 1, qPrintable(x.文字列));
      if (!印字.isEmpty() || x.文字列.startsWith("エラー内容")) 印字 += x.文字列.trimmed();
    }
    QString 全文 = "エラー内容     = " + 文;
    p.ScaleLeft = 元の左;
    QCOMPARE(印字.remove(' '), 全文.remove(' '));
  }

  // A printer that refuses the report: the shop is told the paper copy did
  // not go out, and the job is not left open.
  void failureReportThePrinterRefuses() {
    testsupport::TempBooks books;
    auto 一覧 = std::make_shared<printing::記録プリンター一覧>(QStringList{"試験機"}, "試験機");
    const testsupport::暫定 仮(printing::システムプリンター設定, 一覧);
    一覧->記録先("試験機")->終了時 = [] {
      throw printing::印刷エラー(printing::印刷エラー番号, "プリンター [ 試験機 ] が 印刷を 受け付けていません",
                                 "not accepting jobs");
    };
    testsupport::MsgResponder 応答;
    記録異常報告("10000007", 19, "売掛帳へ書込中", "disk I/O error");
    QCOMPARE(応答.件数(), 2);
    const msgbox::Request& r = 応答.記録()[1];
    QCOMPARE(r.本文, QString("エラー報告書は 印刷できませんでした\r\rプリンター [ 試験機 ] が 印刷を 受け付けていません"));
    QCOMPARE(r.アイコン(), int(msgbox::vbExclamation));
    QVERIFY2(r.詳細.contains("not accepting jobs"), qPrintable(r.詳細));
    QVERIFY(!printing::Printer().文書中());
  }
};

TRELMONT_TEST_MAIN(TestJournalWriter)
#include "tst_journal_writer.moc"
