#include <QDir>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <optional>

#include "books/fixed_accounts.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "common/month_totals.h"
#include "common/settings.h"
#include "maintenance/old_data.h"
#include "maintenance/ui/old_data_screen.h"
#include "platform/db.h"
#include "print_forms/invoice_balance_list.h"
#include "tests/support/fault_cases.h"
#include "tests/support/fixture.h"
#include "tests/support/old_books.h"
#include "tests/support/responder.h"
#include "tests/support/small_disk.h"
#include "tests/support/test_main.h"

using namespace testsupport;

namespace {

// Six months 202510..202603; the business year is the calendar year, so
// deleting up to 202601 carries the profit and loss of January only.
struct 六か月 {
  TempBooks books;
  int 次 = 10000001;

  六か月() {
    db::exec(共通接続, "DELETE FROM 主仕訳");
    月度設定("202510", "202603", "1231");
    固定科目ID設定();
    for (const auto& [id, name] : {std::pair{"C1", "客一"}, {"C2", "客二"}})
      db::exec(共通接続, "INSERT INTO MT_顧客台帳 (顧客ID, 氏名) VALUES (?, ?)", {id, name});
    db::exec(共通接続, "INSERT INTO MT_仕入先台帳 (仕先ID, 会社名) VALUES ('S1', '問屋一')");
    // P1 stock-managed at 100; P2 not managed; P3 never moved; P4 only quoted;
    // P5 moved to a stock of 0.
    for (const auto& [id, price, managed] : {std::tuple{"P1", 100, 1}, {"P2", 50, 0}, {"P3", 10, 1}, {"P4", 10, 1},
                                             {"P5", 10, 1}})
      db::exec(共通接続, "INSERT INTO MT_商品 (商品ID, 品名, 分類1ID, 仕入単価, 管理) VALUES (?, ?, '0001', ?, ?)",
               {id, QString("品") + id, price, managed});
    db::exec(共通接続, "INSERT INTO 見積書商品TBL (見積ID, 商品ID, 数量) VALUES ('Q1', 'P4', 1)");
    for (const char* t : {"保有商品", "購入記録"})
      db::exec(共通接続, "INSERT INTO " + QString::fromUtf8(t) + " (顧客ID, 商品ID, 品名) VALUES ('C1', 'P3', '品P3')");
    db::exec(共通接続, "INSERT INTO クレジット欄 (顧客ID, 商品ID) VALUES ('C1', 'P3')");

    仕訳("202510", 売掛金科目ID, "4112", 10000, "C1");
    仕訳("202510", "5211", 買掛金科目ID, 5000, "S1");
    在庫("202510", "P1", 10);
    在庫("202510", "P2", 4);
    仕訳("202511", 売掛金科目ID, "4112", 2000, "C9");  // a customer later deleted
    在庫("202511", "P5", 2);
    仕訳("202512", 現金科目ID, 売掛金科目ID, 3000, "C1");
    仕訳("202512", 買掛金科目ID, 現金科目ID, 6000, "S1");  // overpaid by 1000
    仕訳("202512", 現金科目ID, "4111", 7000);
    在庫("202512", "P1", -3);
    在庫("202512", "P5", -2);
    仕訳("202601", 現金科目ID, "4111", 800);
    仕訳("202601", "5511", 現金科目ID, 300);
    在庫("202601", "P2", -5);
    仕訳("202601", 売掛金科目ID, "4112", 400, "C2");
    仕訳("202602", 現金科目ID, "4111", 50);
    仕訳("202603", 現金科目ID, "4111", 60);
    db::exec(共通接続, "INSERT INTO 日報メモ (処理年月, 前日, 前前日) VALUES ('202512', 1, 2)");
  }

  void 仕訳(const QString& 月, const QString& 借, const QString& 貸, double 金額, const QString& 相手 = {}) {
    const QString no = QString::number(次++);
    db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES (?, ?, '', '', ?)",
             {no, 月.left(4) + "/" + 月.right(2) + "/10", 月});
    const QString sql = "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) VALUES (?, ?, ?, ?, ?, ?)";
    db::exec(共通接続, sql, {no, 借, 貸, 1, 金額, 月});
    db::exec(共通接続, sql, {no, 貸, 借, -1, 金額, 月});
    if (相手.isEmpty()) return;
    const bool 客 = 相手.startsWith('C');
    db::exec(共通接続,
             QString("INSERT INTO %1 (仕訳番号, %2, 摘要文, 処理年月) VALUES (?, ?, '', ?)")
                 .arg(客 ? "売掛元帳" : "買掛元帳", 客 ? "顧客ID" : "仕先ID"),
             {no, 相手, 月});
  }
  void 在庫(const QString& 月, const QString& 商品, double 数量) {
    db::exec(共通接続, "INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 貸借区分, 処理年月) VALUES (?, ?, ?, ?, ?)",
             {QString::number(次 - 1), 商品, 数量, 数量 > 0 ? 1 : -1, 月});
  }
};

// Balance of an account: up to M, from 開始 on.
double 残(const QString& 科目, const QString& M, const QString& 開始 = "000000") {
  return db::scalar(共通接続,
                    "SELECT ifnull(sum(金額 * 貸借区分), 0) FROM 仕訳帳 WHERE 科目ID = ? AND 処理年月 <= ? AND 処理年月 >= ?",
                    {科目, M, 開始})
      .toDouble();
}

// The indexes as the book defines them: after a deletion, successful or
// not, the same ones with the same SQL.
QStringList 索引一覧() {
  return 行一覧("SELECT name, tbl_name, ifnull(sql, '') FROM sqlite_master WHERE type = 'index' ORDER BY name");
}

QStringList 繰越対(const QString& 番号) {
  return 行一覧("SELECT 科目ID, 相手科目ID, 貸借区分, 金額 FROM 仕訳帳 WHERE 仕訳番号 = ? ORDER BY 科目ID, 相手科目ID", {番号});
}

}  // namespace

class OldDataTest : public QObject {
  Q_OBJECT

 private slots:
  void months_offered() {
    {
      六か月 b;
      QCOMPARE(old_data::削除候補月(), (QStringList{"202511", "202512", "202601", "202602", "202603"}));
    }
    TempBooks one;  // the opening journal's month alone
    QVERIFY(old_data::削除候補月().isEmpty());
  }

  void carry_date_data() {
    QTest::addColumn<QString>("決算月日");
    QTest::addColumn<QString>("M");
    QTest::addColumn<QString>("date");
    QTest::newRow("month end") << "1231" << "202601" << "2026/01/31";
    QTest::newRow("february, leap year") << "1231" << "202802" << "2028/02/28";
    QTest::newRow("day 20") << "0320" << "202602" << "2026/02/20";
    QTest::newRow("day 26 is the month end") << "0326" << "202604" << "2026/04/30";
  }
  void carry_date() {
    QFETCH(QString, 決算月日);
    QFETCH(QString, M);
    QFETCH(QString, date);
    TempBooks b;
    月度設定(M, M, 決算月日);
    QCOMPARE(old_data::FUN繰越し時の日付設定(M), date);
  }

  void deletion_carries_forward() {
    六か月 b;
    QStringList 科目;
    for (const QString& r : 行一覧("SELECT DISTINCT 科目ID FROM 仕訳帳 ORDER BY 1")) 科目 << r;
    QHash<QString, double> 前;
    for (const QString& k : 科目)
      前[k] = k <= 当期利益科目ID ? 残(k, "202601") : 残(k, "202601", "202601");
    const double 後の月 = 残(現金科目ID, "202603");

    QVERIFY(!old_data::古いデーター削除実行("202601"));

    // Every month up to M is gone but M's carry-forward; month areas from M.
    QCOMPARE(行一覧("SELECT DISTINCT 処理年月 FROM 主仕訳 ORDER BY 1"), (QStringList{"202601", "202602", "202603"}));
    QCOMPARE(行一覧("SELECT 処理年月 FROM 各月度の締日税率年度 ORDER BY 1"),
             (QStringList{"202601", "202602", "202603"}));
    QCOMPARE(行一覧("SELECT count(*) FROM 日報メモ"), QStringList{"0"});
    QCOMPARE(行一覧("SELECT 仕訳番号, 日付, 摘要文, 伝票番号 FROM 主仕訳 WHERE 処理年月 = '202601' ORDER BY 仕訳番号 DESC"),
             (QStringList{"09999999|2026/01/31|繰越し額|--------", "09999998|2026/01/31|問屋一|--------",
                          "09999997|2026/01/31|客一|--------", "09999996|2026/01/31|客二|--------",
                          "09999995|2026/01/31||--------"}));

    // Balance-sheet accounts at M, P&L from the year's start, each against 残高.
    const QStringList main = 繰越対("09999999");
    QVERIFY(main.contains(現金科目ID + "|" + 残高科目ID + "|1|" + QString::number(前[現金科目ID])));
    QVERIFY(main.contains("4111|" + 残高科目ID + "|-1|800"));
    QVERIFY(main.contains("5511|" + 残高科目ID + "|1|300"));
    QVERIFY(main.contains("4112|" + 残高科目ID + "|-1|400"));
    // 商品 at the opening inventory: P1's 7 at 100; P2 is not stock-managed.
    QVERIFY(main.contains(商品科目ID + "|" + 残高科目ID + "|1|700"));
    for (const QString& r : main) {
      QVERIFY2(!r.startsWith(売掛金科目ID + "|") && !r.startsWith(買掛金科目ID + "|"), qPrintable(r));
    }
    // Parties: the overpaid supplier negative, the deleted customer on its ID.
    QCOMPARE(繰越対("09999998"), (QStringList{買掛金科目ID + "|" + 残高科目ID + "|-1|-1000",
                                             残高科目ID + "|" + 買掛金科目ID + "|1|-1000"}));
    QCOMPARE(行一覧("SELECT 顧客ID, 摘要文 FROM 売掛元帳 WHERE 仕訳番号 = '09999995'"), QStringList{"C9|繰越し額"});
    QCOMPARE(繰越対("09999997").first(), 売掛金科目ID + "|" + 残高科目ID + "|1|7000");
    QCOMPARE(繰越対("09999996").first(), 売掛金科目ID + "|" + 残高科目ID + "|1|400");
    QCOMPARE(繰越対("09999995").first(), 売掛金科目ID + "|" + 残高科目ID + "|1|2000");

    // The books balance as before: every account at M, and later months.
    for (const QString& k : 科目) {
      if (k == 商品科目ID || k == 残高科目ID) continue;
      const double now = k <= 当期利益科目ID ? 残(k, "202601") : 残(k, "202601", "202601");
      QVERIFY2(qFuzzyCompare(1 + now, 1 + 前[k]), qPrintable(k));
    }
    QCOMPARE(残(現金科目ID, "202603"), 後の月);

    // Stock per product: P1 7, P2 -1; P5 summed to 0 and goes.
    QCOMPARE(行一覧("SELECT 商品ID, 数量, 仕客ID, 摘要文 FROM 商品出納帳 WHERE 仕訳番号 = '09999999' ORDER BY 1"),
             (QStringList{"P1|7|200000|繰越し額", "P2|-1|200000|繰越し額"}));
    // The purge: P3 and P5 go, with "000000" where P3 was named; P4 stays.
    QCOMPARE(行一覧("SELECT 商品ID FROM MT_商品 ORDER BY 1"), (QStringList{"P1", "P2", "P4"}));
    for (const char* t : {"保有商品", "購入記録", "クレジット欄"})
      QCOMPARE(行一覧("SELECT 商品ID FROM " + QString::fromUtf8(t)), QStringList{"000000"});

    QVERIFY(科目月計照合(共通接続).isEmpty());
    QVERIFY(商品月計照合(共通接続).isEmpty());
    QVERIFY2(在庫額月計照合(共通接続).isEmpty(), qPrintable(在庫額月計照合(共通接続).join('\n')));
    QVERIFY2(商品在庫計照合(共通接続).isEmpty(), qPrintable(商品在庫計照合(共通接続).join('\n')));
    QCOMPARE(最新処理年月, QString("202603"));
    QCOMPARE(現在処理年月, QString("202603"));
    // The holding copy is gone.
    QDir parent(b.books.root());
    QVERIFY(parent.entryList({".trelmont-hold-*"}, QDir::Dirs | QDir::Hidden).isEmpty());
  }

  // A book that keeps no month totals of its lines carries its balances
  // forward from the lines themselves.
  void carry_forward_without_month_totals() {
    六か月 b;
    const double 現金 = 残(現金科目ID, "202601");
    for (const char* n : {"TRG_仕訳帳_月計_追加", "TRG_仕訳帳_月計_削除", "TRG_仕訳帳_月計_更新"})
      db::exec(共通接続, "DROP TRIGGER " + QString::fromUtf8(n));
    db::exec(共通接続, "DELETE FROM 科目月計");

    QVERIFY(!old_data::古いデーター削除実行("202601"));

    const QStringList main = 繰越対("09999999");
    QVERIFY(main.contains(現金科目ID + "|" + 残高科目ID + "|1|" + QString::number(現金)));
    QVERIFY(main.contains("4111|" + 残高科目ID + "|-1|800"));
    QVERIFY(main.contains("5511|" + 残高科目ID + "|1|300"));
    QVERIFY(main.contains(商品科目ID + "|" + 残高科目ID + "|1|700"));
  }

  // The totals kept beside the lines agree with a plain sum of what is
  // left, for customers and products with movements on both sides of the
  // month and for a journal whose rows lie on both sides; the totals'
  // triggers and the indexes are in place again and keep later postings.
  // Up to 202601 most rows go, up to 202510 most stay.
  void deletion_keeps_the_totals_data() {
    QTest::addColumn<QString>("M");
    QTest::addColumn<QString>("split");
    QTest::newRow("whole journals") << "202601" << "";
    QTest::newRow("link after the month, lines before") << "202601" << "link later";
    QTest::newRow("link before the month, lines after") << "202601" << "link earlier";
    QTest::newRow("most rows stay") << "202510" << "";
  }
  void deletion_keeps_the_totals() {
    QFETCH(QString, M);
    QFETCH(QString, split);
    六か月 b;
    b.仕訳("202602", 売掛金科目ID, "4112", 900, "C1");
    b.在庫("202602", "P1", -1);
    b.仕訳("202603", 現金科目ID, 売掛金科目ID, 500, "C1");
    b.仕訳("202603", "5211", 買掛金科目ID, 250, "S1");
    if (!split.isEmpty()) {
      b.仕訳(split == "link later" ? "202601" : "202602", 売掛金科目ID, "4112", 70, "C2");
      db::exec(共通接続, "UPDATE 売掛元帳 SET 処理年月 = ? WHERE 仕訳番号 = ?",
               {split == "link later" ? "202602" : "202601", QString::number(b.次 - 1)});
    }
    const QString 引金 = "SELECT name, sql FROM sqlite_master WHERE type = 'trigger' ORDER BY name";
    const QStringList 前の引金 = 行一覧(引金);
    const QStringList 前の索引 = 索引一覧();
    QCOMPARE(売掛残一覧::顧客計照合(共通接続), QStringList{});

    QVERIFY(!old_data::古いデーター削除実行(M));

    QCOMPARE(科目月計照合(共通接続), QStringList{});
    QCOMPARE(商品月計照合(共通接続), QStringList{});
    QCOMPARE(在庫額月計照合(共通接続), QStringList{});
    QCOMPARE(商品在庫計照合(共通接続), QStringList{});
    QCOMPARE(売掛残一覧::顧客計照合(共通接続), QStringList{});
    QVERIFY(!行一覧("SELECT 1 FROM 科目月計 WHERE 処理年月 = '202602'").isEmpty());
    QCOMPARE(行一覧("SELECT count(*) FROM 科目月計 WHERE 処理年月 < ?", {M}), QStringList{"0"});
    QCOMPARE(行一覧("SELECT min(処理年月) FROM 主仕訳"), QStringList{M});
    QCOMPARE(行一覧(引金), 前の引金);
    QCOMPARE(索引一覧(), 前の索引);
    b.仕訳("202603", 売掛金科目ID, "4112", 30, "C1");
    b.在庫("202603", "P1", -1);
    db::exec(共通接続, "DELETE FROM 仕訳帳 WHERE 仕訳番号 = ? AND 貸借区分 = -1", {QString::number(b.次 - 1)});
    QCOMPARE(科目月計照合(共通接続), QStringList{});
    QCOMPARE(商品月計照合(共通接続), QStringList{});
    QCOMPARE(在庫額月計照合(共通接続), QStringList{});
    QCOMPARE(商品在庫計照合(共通接続), QStringList{});
    QCOMPARE(売掛残一覧::顧客計照合(共通接続), QStringList{});
  }

  void newest_month_adds_the_next() {
    六か月 b;
    QVERIFY(!old_data::古いデーター削除実行("202603"));
    QCOMPARE(行一覧("SELECT DISTINCT 処理年月 FROM 主仕訳"), QStringList{"202603"});
    QCOMPARE(行一覧("SELECT 処理年月 FROM 各月度の締日税率年度 ORDER BY 1"), (QStringList{"202603", "202604"}));
    QVERIFY(科目月計照合(共通接続).isEmpty());
  }

  void failure_leaves_books_data() {
    QTest::addColumn<QString>("step");
    for (const char* s :
         {"繰越日付", "削除", "行削除", "索引", "主仕訳", "元帳", "商品出納帳", "買掛元帳", "売掛元帳", "商品削除", "月度",
          "確定"})
      QTest::newRow(s) << QString::fromUtf8(s);
  }
  void failure_leaves_books() {
    QFETCH(QString, step);
    六か月 b;
    const QString before = 旧帳簿::全内容();
    const QStringList 前の索引 = 索引一覧();
    old_data::障害点 = [step](const QString& s) {
      if (s == step) throw db::DbError(db::ErrorKind::Other, 1, "injected");
    };
    bool thrown = false;
    try {
      (void)old_data::古いデーター削除実行("202601");
    } catch (const db::DbError&) {
      thrown = true;
    }
    old_data::障害点 = nullptr;
    QVERIFY(thrown);
    QCOMPARE(索引一覧(), 前の索引);
    QCOMPARE(旧帳簿::全内容(), before);
    QCOMPARE(共通接続.transactionDepth(), 0);
    QVERIFY(QDir(b.books.root()).entryList({".trelmont-hold-*"}, QDir::Dirs | QDir::Hidden).isEmpty());
  }

  // The book's disk fills during the deletion or the compaction after it:
  // the deletion stands whole or not at all, and the message says the disk
  // is full and where, with the error's own text behind the detail button.
  void on_a_full_disk_data() {
    QTest::addColumn<double>("books");  // free room, in book sizes (-1: none)
    QTest::addColumn<QString>("deleted");  // "" the deletion is refused; "最適化" it stands, the compaction fails
    QTest::addColumn<bool>("own");  // the data folder is the top of the disk: the holding copy lies in it
    QTest::addColumn<bool>("disk");  // the test's folders lie under one named "disk"
    QTest::newRow("full") << -1.0 << "" << false << false;
    QTest::newRow("room for the holding copy") << 1.1 << "" << false << false;
    // the disk fills as the compaction begins, the deletion committed
    QTest::newRow("full at the compaction") << 5.0 << "最適化" << false << false;
    QTest::newRow("room enough") << 5.0 << "済" << false << false;
    QTest::newRow("data folder on a disk of its own, full") << 0.0 << "" << true << false;
    QTest::newRow("data folder on a disk of its own, room for half the book") << 0.5 << "" << true << false;
    QTest::newRow("under a folder named disk, full") << -1.0 << "" << false << true;
    QTest::newRow("under a folder named disk, full at the compaction") << 5.0 << "最適化" << false << true;
  }
  void on_a_full_disk() {
    QFETCH(double, books);
    QFETCH(QString, deleted);
    QFETCH(bool, own);
    QFETCH(bool, disk);
    std::optional<testsupport::ディスクという名の下で> 名;
    if (disk) 名.emplace();
    六か月 b;
    const qint64 帳簿 = QFileInfo(b.books.bookFile()).size();
    共通接続.close();
    const QString 場所 = QDir::cleanPath(own ? b.books.dataFolder() : b.books.root());
    小領域 領域(場所, 小領域::小さな, 8 * 帳簿 + (2 << 20));
    小領域必須(領域);
    共通接続.open(b.books.bookFile());
    QVERIFY(領域.詰める(books < 0 ? 0 : qint64(books * 帳簿)));
    const QString before = 旧帳簿::全内容();
    if (deleted == "最適化")
      old_data::障害点 = [&](const QString& s) {
        if (s == "最適化") QVERIFY(領域.詰める(0));
      };
    MsgResponder r;
    r.答え({msgbox::vbYes, msgbox::vbYes, msgbox::vbOK});
    処理日付 = "2000/01/01";
    現在処理年月 = "200001";
    OldDataScreen s;
    s.削除対象年月 = "202601";
    s.Com実行->click();
    old_data::障害点 = nullptr;
    QCOMPARE(r.件数(), 3);
    const QString t = r.本文一覧()[2];
    const QString 月 = 行一覧("SELECT min(処理年月) FROM 主仕訳").value(0);
    if (deleted.isEmpty()) {
      QVERIFY2(t.startsWith("古いデーターの削除が 出来ませんでした\r\rディスクの 空きが 足りないため 書き込めません"),
               qPrintable(t));
      QVERIFY2(t.endsWith("帳簿は 元のままです"), qPrintable(t));
      QCOMPARE(旧帳簿::全内容(), before);
    } else {
      QCOMPARE(月, QString("202601"));
      if (deleted == "最適化")
        QVERIFY2(t.contains("データーベースの 最適化が 出来ませんでした\r\rディスクの 空きが 足りないため 書き込めません"),
                 qPrintable(t));
      else
        QVERIFY2(!t.contains("出来ませんでした"), qPrintable(t));
    }
    if (t.contains("出来ませんでした")) {
      QVERIFY2(t.contains("フォルダー [ " + 場所), qPrintable(t));
      if (own) QVERIFY2(t.contains("フォルダー [ " + 場所 + " ]") || t.contains("フォルダー [ " + 場所 + "/ ]"), qPrintable(t));
      QVERIFY2(!t.contains(".trelmont-"), qPrintable(t));
      QVERIFY2(!t.contains(testsupport::技術文()), qPrintable(t));
      QVERIFY(!r.記録()[2].詳細.isEmpty());
    }
    QCOMPARE(db::scalar(共通接続, "PRAGMA integrity_check").toString(), QString("ok"));
    QCOMPARE(共通接続.transactionDepth(), 0);
    QVERIFY(QDir(b.books.root()).entryList({".trelmont-hold-*"}, QDir::Dirs | QDir::Hidden).isEmpty());
    共通接続.close();
  }

  // The book's disk has bytes free and no inode, or too few for the holding
  // copy and the journal: the deletion is refused in the words of a full
  // disk, the book as it was.
  void out_of_inodes_data() {
    QTest::addColumn<int>("left");  // inodes left free; -1: all, until the compaction takes them
    QTest::newRow("none for the holding folder's lock") << 1;
    QTest::newRow("none for the holding copy of the book") << 4;
    QTest::newRow("none left at the compaction") << -1;
  }
  void out_of_inodes() {
    QFETCH(int, left);
    六か月 b;
    const qint64 帳簿 = QFileInfo(b.books.bookFile()).size();
    共通接続.close();
    const QString 場所 = QDir::cleanPath(b.books.root());
    小領域 領域(場所, 小領域::小さな, 8 * 帳簿 + (2 << 20), 64);
    小領域必須(領域);
    共通接続.open(b.books.bookFile());
    if (left >= 0) QVERIFY(領域.索引を詰める(left));
    const QString before = 旧帳簿::全内容();
    if (left < 0)
      old_data::障害点 = [&](const QString& s) {
        if (s == "最適化") QVERIFY(領域.索引を詰める(0));
      };
    MsgResponder r;
    r.答え({msgbox::vbYes, msgbox::vbYes, msgbox::vbOK});
    処理日付 = "2000/01/01";
    現在処理年月 = "200001";
    OldDataScreen s;
    s.削除対象年月 = "202601";
    s.Com実行->click();
    old_data::障害点 = nullptr;
    QCOMPARE(r.件数(), 3);
    const QString t = r.本文一覧()[2];
    if (left < 0) {
      QVERIFY2(t.contains("データーベースの 最適化が 出来ませんでした\r\rディスクの 空きが 足りないため 書き込めません"),
               qPrintable(t));
    } else {
      QVERIFY2(t.startsWith("古いデーターの削除が 出来ませんでした\r\rディスクの 空きが 足りないため 書き込めません"),
               qPrintable(t));
      QVERIFY2(t.endsWith("帳簿は 元のままです"), qPrintable(t));
      QCOMPARE(旧帳簿::全内容(), before);
    }
    QVERIFY2(t.contains("フォルダー [ " + 場所), qPrintable(t));
    QVERIFY2(!t.contains(".trelmont-") && !t.contains(".lock"), qPrintable(t));
    QVERIFY2(!t.contains(testsupport::技術文()), qPrintable(t));
    QVERIFY(!r.記録()[2].詳細.isEmpty());
    領域.空ける();
    QCOMPARE(db::scalar(共通接続, "PRAGMA integrity_check").toString(), QString("ok"));
    QCOMPARE(共通接続.transactionDepth(), 0);
    QVERIFY(QDir(b.books.root()).entryList({".trelmont-hold-*"}, QDir::Dirs | QDir::Hidden).isEmpty());
    共通接続.close();
  }

  // The holding copy the balances are read from is the book the deletion
  // works on: from the copy on, another workstation's posting waits for the
  // run, and is not deleted unseen by the carry-forward.
  void no_other_write_after_the_copy() {
    六か月 b;
    const double 現金 = 残(現金科目ID, "202601");
    bool 試した = false;
    old_data::障害点 = [&](const QString& s) {
      if (s != "繰越日付") return;
      試した = true;
      db::Connection other;
      other.open(b.books.bookFile(), db::OpenMode::ReadWrite, 50);
      try {
        db::exec(other, "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) "
                        "VALUES ('10009999', ?, '4111', 1, 5, '202512')",
                 {現金科目ID});
        QFAIL("another workstation wrote during the run");
      } catch (const db::DbError& e) {
        QCOMPARE(e.kind(), db::ErrorKind::Busy);
      }
    };
    const 確定後失敗 f = old_data::古いデーター削除実行("202601");
    old_data::障害点 = nullptr;
    QVERIFY(!f);
    QVERIFY(試した);
    QVERIFY(繰越対("09999999").contains(現金科目ID + "|" + 残高科目ID + "|1|" + QString::number(現金)));
  }

  // A damaged book is refused before anything is deleted: the book file is
  // as it was and no holding copy is left.
  void damaged_book_is_refused() {
    六か月 b;
    const int 頁 = db::scalar(共通接続, "PRAGMA page_size").toInt();
    const int 根 =
        db::scalar(共通接続, "SELECT rootpage FROM sqlite_master WHERE name = 'IDX_MT_商品_分類1'").toInt();
    QVERIFY(根 > 1);
    共通接続.close();
    {
      QFile f(b.books.bookFile());
      QVERIFY(f.open(QIODevice::ReadWrite));
      QVERIFY(f.seek(qint64(根 - 1) * 頁));
      f.write(QByteArray(頁, '\xff'));
    }
    QFile f(b.books.bookFile());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    共通接続.open(b.books.bookFile());
    QVERIFY_THROWS_EXCEPTION(std::exception, (void)old_data::古いデーター削除実行("202601"));
    QCOMPARE(共通接続.transactionDepth(), 0);
    共通接続.close();
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
    QVERIFY(QDir(b.books.root()).entryList({".trelmont-hold-*"}, QDir::Dirs | QDir::Hidden).isEmpty());
  }

  // The deletion is committed before the compaction: a compaction that
  // fails (a statement still open on the connection) says so after the
  // deletion, and the screen reloads the months and closes as after a
  // success.
  void compaction_failure_after_the_commit() {
    六か月 b;
    std::unique_ptr<db::Query> 開いたまま;
    old_data::障害点 = [&](const QString& s) {
      if (s == "最適化") 開いたまま = std::make_unique<db::Query>(共通接続, "SELECT 設定項目 FROM 各種設定値");
    };
    MsgResponder r;
    r.答え({msgbox::vbYes, msgbox::vbYes, msgbox::vbOK});
    処理日付 = "2000/01/01";
    現在処理年月 = "200001";
    顧客最大登録数 = -1;
    OldDataScreen s;
    s.削除対象年月 = "202601";
    s.Com実行->click();
    old_data::障害点 = nullptr;
    開いたまま.reset();
    QCOMPARE(r.件数(), 3);
    QVERIFY2(r.本文一覧()[2].startsWith(FUN年月和暦表示("202601") +
                                       " 以前の\rデーターを 削除完了しました \r\r"
                                       "データーベースの 最適化が 出来ませんでした\r\r"),
             qPrintable(r.本文一覧()[2]));
    QVERIFY(!r.本文一覧()[2].contains("元のまま"));
    QCOMPARE(s.result(), int(QDialog::Accepted));
    QCOMPARE(行一覧("SELECT DISTINCT 処理年月 FROM 主仕訳 ORDER BY 1"), (QStringList{"202601", "202602", "202603"}));
    QCOMPARE(最新処理年月, QString("202603"));
    QCOMPARE(現在処理年月, QString("202603"));
    // the working date and the limits are those of the thinned book
    QCOMPARE(処理日付, FUN月度最終日付("202603"));
    QCOMPARE(int(顧客最大登録数), FUN設定値読込み("顧客先最大数").trimmed().toInt());
    QCOMPARE(共通接続.transactionDepth(), 0);
    QVERIFY(QDir(b.books.root()).entryList({".trelmont-hold-*"}, QDir::Dirs | QDir::Hidden).isEmpty());
  }
};

TRELMONT_TEST_MAIN(OldDataTest)
#include "tst_old_data.moc"
