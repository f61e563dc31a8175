#include <QProcess>
#include <QThread>
#include <QtTest>
#include <csignal>
#include <signal.h>
#include <cstdio>
#include <optional>

#include "books/breakdown_scratch.h"
#include "books/journal_writer.h"
#include "books/posting.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/settings.h"
#include "platform/printing.h"
#include "posting_support.h"
#include "tests/support/book_lock.h"
#include "tests/support/responder.h"
#include "tests/support/small_disk.h"
#include "tests/support/fault_cases.h"
#include "tests/support/test_main.h"

using namespace 記帳試験;

namespace {

// A credit sale to customer 100001 of two goods lines, with a comment, a
// label and an instalment contract on the third payment row.
伝票記帳入力 掛売り(const QString& 金額 = "3000") {
  伝票記帳入力 入力 = 伝票("売上", "100001", {{"掛 売 上", 金額, "300"}, {"現金売上", "1000", "100"}, {"割賦売上", "2000", "200"}},
                           {{"P1", 2, 5500, 6050}, {"P2", 1, 2000, 2200}});
  入力.摘要文2 = " 請求の摘要 ";
  入力.原価合計 = 3000;
  入力.インストアコード = {"2000000000011"};
  割賦条件 c;
  c.品名 = "洗濯機";
  c.開始年月 = "2026/05";
  c.終了年月 = "2027/04";
  入力.割賦 = c;
  return 入力;
}

void 準備() {
  年号表読込み();
  固定科目ID設定();
  顧客登録("100001", "山田");
  商品登録("P1", "冷蔵庫", "1.5");
  商品登録("P2", "電球");
  db::exec(共通接続, "INSERT INTO バーコードラベル通常TBL (バーコード, 販売時仕訳ID) VALUES ('2000000000011', ' ')");
  db::exec(共通接続, "INSERT INTO 見積書TBL (見積ID) VALUES ('10000001')");
  db::exec(共通接続, "INSERT INTO 仮納品書TBL (見積ID) VALUES ('10000001')");
  仮商品内訳メモ書込み("P1", 3025, {{"内訳", 1, 2750, 3025}});
}

QStringList 仕訳の表(const QString& 番号) {
  QStringList r;
  for (const char* 表 : {"主仕訳", "仕訳帳", "売掛元帳", "商品出納帳", "購入記録", "クレジット欄", "商品内訳メモ"})
    r << QString::fromUtf8(表) + "=" +
             QString::number(件数(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE 仕訳番号 = ?").arg(QString::fromUtf8(表)), {番号}));
  return r;
}

const QStringList 全部の表{"主仕訳=1", "仕訳帳=9", "売掛元帳=1", "商品出納帳=2", "購入記録=1", "クレジット欄=1", "商品内訳メモ=1"};

// The child of the kill and concurrency tests: posts 件数 sales on the book
// file, printing each number; with a stop it halts inside the transaction
// of that posting and waits to be killed.
[[noreturn]] void 子として記帳(const QString& 帳簿, int 回数, int 停止回) {
  共通接続.open(帳簿);
  年号表読込み();
  固定科目ID設定();
  int 回 = 0;
  記帳工程通知 = [&](const QString& 場所) {
    if (回 == 停止回 && 場所 == "商品出納帳へ書込中") {
      std::printf("途中\n");
      std::fflush(stdout);
      for (;;) QThread::sleep(1);
    }
  };
  for (回 = 1; 回 <= 回数; ++回) {
    const 伝票記帳結果 r = 伝票記帳(伝票("売上", "100001", {{"掛 売 上", "1000", "100"}}, {{"P1", 1, 1000, 1100}}));
    std::printf("記帳 %s\n", qPrintable(r.仕訳番号));
    std::fflush(stdout);
  }
  std::_Exit(0);
}

void 子を起動(QProcess& p, const QString& 帳簿, int 回数, int 停止回) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("TRELMONT_POSTING_CHILD", 帳簿);
  env.insert("TRELMONT_POSTING_COUNT", QString::number(回数));
  env.insert("TRELMONT_POSTING_STOP", QString::number(停止回));
  p.setProcessEnvironment(env);
  p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  p.start(QCoreApplication::applicationFilePath(), {"tst_posting"});
}

}  // namespace

class TestPosting : public QObject {
  Q_OBJECT
  std::unique_ptr<testsupport::TempBooks> books;
  std::shared_ptr<printing::システムプリンター> 元のプリンター;

 private slots:
  void initTestCase() {
    const QString 子 = qEnvironmentVariable("TRELMONT_POSTING_CHILD");
    if (!子.isEmpty())
      子として記帳(子, qEnvironmentVariableIntValue("TRELMONT_POSTING_COUNT"),
                   qEnvironmentVariableIntValue("TRELMONT_POSTING_STOP"));
  }
  void init() {
    books = std::make_unique<testsupport::TempBooks>();
    元のプリンター = printing::システムプリンター設定(
        std::make_shared<printing::記録プリンター一覧>(QStringList{"既定機"}, "既定機"));
    準備();
    仕訳時計 = [] { return QDateTime(QDate(2026, 4, 15), QTime(10, 0, 0)); };
  }
  void cleanup() {
    books.reset();
    記帳工程通知 = nullptr;
    printing::システムプリンター設定(元のプリンター);
  }

  // Every table a sale touches, in one posting; a sale made from a quote or
  // a provisional slip marks that document sold and links it.
  void saleWritesEverySideTable_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("sold");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("link");
    QTest::newRow("見積入力") << "見積入力" << "見積書TBL" << "仮納品書TBL" << "見積書ID";
    QTest::newRow("仮納品書入力") << "仮納品書入力" << "仮納品書TBL" << "見積書TBL" << "仮納品書ID";
  }
  void saleWritesEverySideTable() {
    QFETCH(QString, mode);
    QFETCH(QString, sold);
    QFETCH(QString, other);
    QFETCH(QString, link);
    伝票記帳入力 入力 = 掛売り();
    入力.入力モード = mode;
    入力.見積仮納品ID = "10000001";
    伝票記帳結果 r;
    QVERIFY(伝票記帳実行(入力, r));
    QCOMPARE(r.仕訳番号, QString("10000000"));
    QCOMPARE(r.伝票番号, QString("*00000"));
    QCOMPARE(仕訳の表(r.仕訳番号), 全部の表);
    QCOMPARE(件数("SELECT TOTAL(金額 * 貸借区分) FROM 仕訳帳 WHERE 仕訳番号 = '10000000'"), 0);
    QCOMPARE(db::scalar(共通接続, "SELECT 摘要文 || 商品ID FROM 売掛元帳").toString(), QString("請求の摘要P1"));
    QCOMPARE(db::scalar(共通接続, "SELECT ポイント数 FROM 商品出納帳 WHERE 商品ID = 'P1'").toString(), QString("3"));
    QCOMPARE(FUN設定値読込み("最新記録仕訳番号"), QString("10000000"));
    QCOMPARE(db::scalar(共通接続, "SELECT 販売時仕訳ID FROM バーコードラベル通常TBL").toString(), QString("10000000"));
    QCOMPARE(db::scalar(共通接続, QStringLiteral("SELECT 売上完了済 FROM %1").arg(sold)).toString(), QString("売上済み"));
    QVERIFY(db::scalar(共通接続, QStringLiteral("SELECT 売上完了済 FROM %1").arg(other)).toString().isEmpty());
    QCOMPARE(db::scalar(共通接続, QStringLiteral("SELECT %1 FROM 主仕訳 WHERE 仕訳番号 = '10000000'").arg(link)).toString(),
             QString("10000001"));
    const QString 他の結び付き = link == "見積書ID" ? "仮納品書ID" : "見積書ID";
    QVERIFY(db::scalar(共通接続, QStringLiteral("SELECT %1 IS NULL FROM 主仕訳 WHERE 仕訳番号 = '10000000'").arg(他の結び付き))
                .toBool());
    // The whole cost rides on the credit row's pair, spread by amount.
    QCOMPARE(件数("SELECT TOTAL(原価) FROM 仕訳帳 WHERE 仕訳番号 = '10000000' AND 貸借区分 = 1"), 3000);
  }

  // A walk-in sale has no receivable row; a cash purchase no payable row and
  // no purchase record.
  void walkInAndCashPartiesHaveNoLedgerRow() {
    伝票記帳結果 r;
    QVERIFY(伝票記帳実行(伝票("売上", "100000", {{"掛 売 上", "1000"}}, {{"P1", 1, 1000, 1100}}), r));
    QVERIFY(伝票記帳実行(伝票("仕入", "200000", {{"買 掛 金", "1000", "100"}}, {{"P1", 1, 1000, 1100}}), r));
    QCOMPARE(件数("SELECT COUNT(*) FROM 売掛元帳") + 件数("SELECT COUNT(*) FROM 買掛元帳"), 0);
    QCOMPARE(件数("SELECT COUNT(*) FROM 商品出納帳"), 2);
    QCOMPARE(件数("SELECT SUM(数量) FROM 商品出納帳"), 0);
    QVERIFY(伝票記帳実行(伝票("仕入", "200001", {{"買 掛 金", "1000", "100"}}, {{"P1", 1, 1000, 1100}}), r));
    QCOMPARE(db::scalar(共通接続, "SELECT 仕先ID FROM 買掛元帳").toString(), QString("200001"));
    QCOMPARE(r.仕訳番号, QString("10000002"));
  }

  // Another workstation holds the book: the refusal says so in Japanese with
  // the step that waited for the lock (the write transaction's start for a
  // writer; the reads before it for a workstation that is committing), and
  // prints no error report.
  void busyBookIsRefusedInJapanese_data() {
    QTest::addColumn<int>("lock");
    QTest::addColumn<QString>("step");
    QTest::newRow("writer") << int(testsupport::他端末の占有::書込み) << "記帳開始中";
    QTest::newRow("exclusive") << int(testsupport::他端末の占有::排他) << "仕訳作成中";
  }
  void busyBookIsRefusedInJapanese() {
    QFETCH(int, lock);
    QFETCH(QString, step);
    auto 一覧 = std::make_shared<printing::記録プリンター一覧>(QStringList{"既定機"}, "既定機");
    auto 前 = printing::システムプリンター設定(一覧);
    testsupport::MsgResponder 応答;
    伝票記帳結果 r;
    {
      testsupport::他端末の占有 他{testsupport::他端末の占有::種類(lock)};
      QVERIFY(!伝票記帳実行(掛売り(), r));
    }
    QCOMPARE(応答.件数(), 1);
    QCOMPARE(応答.本文一覧().value(0), "他の端末が 帳簿を 使用中です。\rしばらくしてから もう一度 保存して下さい。\r\r( " + step + " )");
    QCOMPARE(応答.記録()[0].アイコン(), int(msgbox::vbExclamation));
    const bool 印字無し = 一覧->記録先("既定機")->文字一覧().isEmpty();
    printing::システムプリンター設定(前);
    QVERIFY(印字無し);
    QCOMPARE(件数("SELECT COUNT(*) FROM 主仕訳 WHERE 仕訳番号 > '10000000'"), 0);
    QVERIFY(伝票記帳実行(掛売り(), r));  // once the lock is gone
  }

  // A correction keeps its number, its time of day and its quote links, and
  // replaces every side row.
  void correctionKeepsNumberTimeAndLinks() {
    伝票記帳結果 r;
    QVERIFY(伝票記帳実行(掛売り(), r));
    db::exec(共通接続, "UPDATE 主仕訳 SET 見積書ID = '10000001' WHERE 仕訳番号 = ?", {r.仕訳番号});
    db::exec(共通接続, "INSERT INTO 活動情報 (仕訳番号) VALUES (?)", {r.仕訳番号});
    仕訳時計 = [] { return QDateTime(QDate(2026, 4, 20), QTime(18, 30, 0)); };
    伝票記帳入力 修正 = 掛売り("5000");
    修正.入力モード = "修正入力1";
    修正.仕訳番号 = r.仕訳番号;
    修正.画面.日 = "16";
    伝票記帳結果 r2;
    QVERIFY(伝票記帳実行(修正, r2));
    QCOMPARE(r2.仕訳番号, r.仕訳番号);
    QCOMPARE(仕訳の表(r.仕訳番号), 全部の表);
    db::Query q(共通接続, "SELECT 日付, 見積書ID, 仮納品書ID FROM 主仕訳 WHERE 仕訳番号 = ?", {r.仕訳番号});
    QVERIFY(q.next());
    QCOMPARE(q.text(0), QString("2026/04/16 10:00:00"));
    QCOMPARE(q.text(1), QString("10000001"));
    QVERIFY(!q.value(2).isNull() && q.text(2).isEmpty());
    QCOMPARE(件数("SELECT MAX(金額) FROM 仕訳帳 WHERE 仕訳番号 = ?", {r.仕訳番号}), 5300);
    QCOMPARE(件数("SELECT COUNT(*) FROM 主仕訳"), 2);
    QCOMPARE(件数("SELECT COUNT(*) FROM 活動情報"), 1);
    QCOMPARE(db::scalar(共通接続, "SELECT 販売時仕訳ID FROM バーコードラベル通常TBL").toString(), r.仕訳番号);
  }

  // A failure at any step of a correction leaves the book as it was, shows
  // the step and prints the report; the program goes on.
  void failureAtEachStepChangesNothing_data() {
    QTest::addColumn<QString>("step");
    for (const char* s : {"仕訳番号取得中", "旧仕訳削除中", "仕訳データ書込中", "売掛帳へ書込中", "商品出納帳へ書込中",
                          "商品内訳メモへ書込中", "購入記録へ書込中", "クレジット欄記録中",
                          "設定値書込中", "ラベル販売済み記録中", "仕訳点検中", "確定中"})
      QTest::newRow(s) << QString::fromUtf8(s);
  }
  void failureAtEachStepChangesNothing() {
    QFETCH(QString, step);
    伝票記帳結果 r;
    QVERIFY(伝票記帳実行(掛売り(), r));
    const QStringList 前 = 帳簿内容();
    記帳工程通知 = [step](const QString& 場所) {
      if (場所 == step) throw db::DbError(db::ErrorKind::Other, 10, "試験の故障");
    };
    auto 一覧 = std::make_shared<printing::記録プリンター一覧>(QStringList{"試験機"}, "試験機");
    auto 旧 = printing::システムプリンター設定(一覧);
    testsupport::MsgResponder 応答;
    伝票記帳入力 修正 = 掛売り("5000");
    修正.入力モード = "修正入力1";
    修正.仕訳番号 = r.仕訳番号;
    QVERIFY(!伝票記帳実行(修正, r));
    printing::システムプリンター設定(旧);
    QCOMPARE(帳簿内容(), 前);
    QCOMPARE(共通接続.transactionDepth(), 0);
    QCOMPARE(応答.件数(), 1);
    // The book's own failure: its breakdown behind the detail button.
    QVERIFY(!応答.記録()[0].本文.contains("試験の故障"));
    QVERIFY(応答.記録()[0].詳細.contains("エラー発生個所 = " + step + "\r\nエラー番号     = 10"));
    QVERIFY(!一覧->記録先("試験機")->文字一覧().isEmpty());
  }

  // A posting that opens a new month: once it commits nothing that can fail
  // follows, so it is never reported as rolled back. The newest month is
  // made unreadable as the commit begins.
  void postingInANewMonthStandsOnceCommitted() {
    伝票記帳入力 入力 = 掛売り();
    入力.月度 = "202605";
    入力.画面.月 = "5";
    入力.月度追加 = true;
    記帳工程通知 = [](const QString& 場所) {
      if (場所 == "確定中") db::exec(共通接続, "CREATE TEMP VIEW 各月度の締日税率年度 AS SELECT 1 AS 壊れ");
    };
    testsupport::MsgResponder 応答;
    伝票記帳結果 r;
    const bool 記帳済み = 伝票記帳実行(入力, r);
    記帳工程通知 = nullptr;
    db::exec(共通接続, "DROP VIEW temp.各月度の締日税率年度");
    QVERIFY2(記帳済み, qPrintable(応答.本文一覧().join(" / ")));
    QCOMPARE(応答.件数(), 0);
    QCOMPARE(最新処理年月, QString("202605"));
    QCOMPARE(件数("SELECT COUNT(*) FROM 主仕訳 WHERE 仕訳番号 = ? AND 処理年月 = '202605'", {r.仕訳番号}), 1);
    QCOMPARE(共通接続.transactionDepth(), 0);
  }

  // A failure raised by the database itself in the middle of a new posting.
  void databaseRefusalRollsBack() {
    const QStringList 前 = 帳簿内容();
    db::exec(共通接続,
             "CREATE TEMP TRIGGER 故障 BEFORE INSERT ON 購入記録 BEGIN SELECT RAISE(ABORT, '書けない'); END");
    testsupport::MsgResponder 応答;
    伝票記帳結果 r;
    QVERIFY(!伝票記帳実行(掛売り(), r));
    QCOMPARE(帳簿内容(), 前);
    QVERIFY(応答.記録()[0].詳細.contains("購入記録へ書込中"));
    QVERIFY2(!応答.記録()[0].本文.contains("書けない"), qPrintable(応答.記録()[0].本文));
    db::exec(共通接続, "DROP TRIGGER temp.故障");
    QVERIFY(伝票記帳実行(掛売り(), r));
    QCOMPARE(r.仕訳番号, QString("10000000"));
  }

  // The data folder's disk is full or read-only: each posting is whole or
  // not there; the box says why, names the folder and that the input is
  // kept; the error report prints once for the cause and never onto the
  // full disk; once the cause is gone the same posting goes through.
  void refusedByTheDisk_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<qint64>("free");  // bytes left free on the full disk
    QTest::addColumn<bool>("pdf");     // the report goes to the built-in PDF printer, on that disk
    QTest::addColumn<QString>("words");
    const QString 満杯 = "ディスクの 空きが 足りないため 書き込めません";
    const QString 読専 = "読み取り専用のため 書き込めません";
    using testsupport::小領域;
    QTest::newRow("full") << int(小領域::小さな) << qint64(0) << false << 満杯;
    QTest::newRow("a few blocks free") << int(小領域::小さな) << qint64(12 << 10) << false << 満杯;
    QTest::newRow("room for a posting or two") << int(小領域::小さな) << qint64(160 << 10) << false << 満杯;
    QTest::newRow("full, report to PDF") << int(小領域::小さな) << qint64(0) << true << 満杯;
    // free < 0: bytes free, every inode used
    QTest::newRow("no inode left") << int(小領域::小さな) << qint64(-1) << false << 満杯;
    QTest::newRow("no inode left, report to PDF") << int(小領域::小さな) << qint64(-1) << true << 満杯;
    QTest::newRow("read-only") << int(小領域::読取専用) << qint64(0) << false << 読専;
    QTest::newRow("read-only, report to PDF") << int(小領域::読取専用) << qint64(0) << true << 読専;
  }
  void refusedByTheDisk() {
    using testsupport::小領域;
    QFETCH(int, kind);
    QFETCH(qint64, free);
    QFETCH(bool, pdf);
    QFETCH(QString, words);
    std::optional<小領域> 領域, 印刷先;
    if (kind == 小領域::小さな) {
      // the program folder (where the PDF printer writes) on the same disk
      共通接続.close();
      領域.emplace(books->root(), 小領域::小さな, 8 << 20, free < 0 ? 256 : 0);
      小領域必須(*領域);
      共通接続.open(books->bookFile());
      QVERIFY(free < 0 ? 領域->索引を詰める(0) : 領域->詰める(free));
    } else {
      QDir().mkpath(printing::PDFフォルダ());
      領域.emplace(books->dataFolder(), 小領域::読取専用);
      小領域必須(*領域);
      印刷先.emplace(printing::PDFフォルダ(), 小領域::読取専用);
      小領域必須(*印刷先);
    }
    auto 一覧 = std::make_shared<printing::記録プリンター一覧>(QStringList{"試験機"}, "試験機");
    auto 旧 = printing::システムプリンター設定(pdf ? nullptr : 一覧);
    testsupport::MsgResponder 応答;
    int 拒否 = 0;
    for (int 回 = 0; 回 < 4; ++回) {
      const QStringList 前 = 帳簿内容();
      const int 箱 = 応答.件数();
      伝票記帳結果 r;
      if (伝票記帳実行(掛売り(), r)) {
        // whole; the goods memo goes with the first sale of the goods only
        QCOMPARE(仕訳の表(r.仕訳番号).mid(0, 6), 全部の表.mid(0, 6));
        continue;
      }
      ++拒否;
      QCOMPARE(帳簿内容(), 前);
      QCOMPARE(共通接続.transactionDepth(), 0);
      QVERIFY(応答.件数() > 箱);
      const msgbox::Request& m = 応答.記録()[箱];
      QCOMPARE(m.題名, QString("記録中に 異常が発生 しました｡"));
      QVERIFY2(m.本文.contains(words), qPrintable(m.本文));
      QVERIFY2(m.本文.contains("[ " + QDir::toNativeSeparators(データ領域パス) + " ]"), qPrintable(m.本文));
      QVERIFY2(m.本文.contains("入力内容は 画面に 残っています"), qPrintable(m.本文));
      QVERIFY2(!m.本文.contains("確かめて"), qPrintable(m.本文));
      QVERIFY2(!m.本文.contains(testsupport::技術文()), qPrintable(m.本文));
      QVERIFY(m.詳細.contains("エラー番号     = "));
    }
    QVERIFY(拒否 > 0);
    if (pdf) {
      // nothing half written is left on the disk, and the screen says so
      QCOMPARE(QDir(printing::PDFフォルダ()).entryList(QDir::Files | QDir::Hidden), QStringList());
      QStringList 印刷不可;
      for (const QString& t : 応答.本文一覧())
        if (t.startsWith("エラー報告書は 印刷できませんでした")) 印刷不可 << t;
      // said once: the report is not tried again onto the same refusing disk
      QCOMPARE(int(印刷不可.size()), 1);
      QVERIFY2(印刷不可[0].contains(words), qPrintable(印刷不可[0]));
    } else {
      int 報告書 = 0;
      for (const auto& x : 一覧->記録先("試験機")->文字一覧()) 報告書 += x.文字列 == "[ エラー報告書 ]";
      QCOMPARE(報告書, 1);
    }

    // the cause gone, the same posting goes through
    if (kind == 小領域::小さな)
      領域->空ける();
    else {
      印刷先.reset();
      領域.reset();
    }
    応答.消去();
    伝票記帳結果 r;
    QVERIFY2(伝票記帳実行(掛売り(), r), qPrintable(応答.本文一覧().join(" / ")));
    QCOMPARE(仕訳の表(r.仕訳番号).mid(0, 6), 全部の表.mid(0, 6));
    printing::システムプリンター設定(旧);
    共通接続.close();
  }

  // An amount on a line without an account is refused before anything is
  // written: a renamed fixed account, a tax on a stock adjustment.
  void unbalancedJournalRefused_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("tax");
    QTest::newRow("改名された現金") << "他出金" << "前払金" << "";
    QTest::newRow("在庫調整の税") << "在庫調整" << "残高" << "50";
    QTest::newRow("既定の無い売上科目") << "売上" << "雑収入" << "";
  }
  void unbalancedJournalRefused() {
    QFETCH(QString, kind);
    QFETCH(QString, account);
    QFETCH(QString, tax);
    db::exec(共通接続, "UPDATE MT_勘定科目 SET 科目名 = '現金' WHERE 科目名 = '現    金'");
    固定科目ID設定();
    const QStringList 前 = 帳簿内容();
    testsupport::MsgResponder 応答;
    伝票記帳結果 r;
    QVERIFY(!伝票記帳実行(伝票(kind, "100001", {{account, "1000", tax}}), r));
    QCOMPARE(帳簿内容(), 前);
    QVERIFY(応答.記録()[0].本文.contains("エラー発生個所 = 仕訳点検中"));
  }

  // Two workstations posting at the same time draw consecutive numbers and
  // every journal is whole.
  void concurrentPostersGetConsecutiveNumbers() {
    共通接続.close();
    QProcess a, b;
    子を起動(a, books->bookFile(), 15, 0);
    子を起動(b, books->bookFile(), 15, 0);
    QVERIFY(a.waitForFinished(60000) && b.waitForFinished(60000));
    QCOMPARE(a.exitCode() + b.exitCode(), 0);
    共通接続.open(books->bookFile());
    QStringList 番号;
    for (const QByteArray& l : a.readAllStandardOutput().split('\n') + b.readAllStandardOutput().split('\n'))
      if (l.startsWith("記帳 ")) 番号 << QString::fromUtf8(l.mid(7));
    番号.sort();
    QCOMPARE(番号.size(), 30);
    for (int i = 0; i < 30; ++i) {
      QCOMPARE(番号[i], QString::number(10000000 + i));
      QCOMPARE(件数("SELECT COUNT(*) FROM 仕訳帳 WHERE 仕訳番号 = ?", {番号[i]}), 3);
      QCOMPARE(件数("SELECT COUNT(*) FROM 売掛元帳 WHERE 仕訳番号 = ?", {番号[i]}), 1);
    }
  }

  // A posting killed inside its transaction leaves nothing of itself and
  // the journals before it whole.
  void killedPostingLeavesAllOrNothing() {
    共通接続.close();
    QProcess p;
    子を起動(p, books->bookFile(), 5, 3);
    QByteArray 出力;
    while (!出力.contains("途中") && p.waitForReadyRead(60000)) 出力 += p.readAllStandardOutput();
    QVERIFY(出力.contains("途中"));
    ::kill(pid_t(p.processId()), SIGKILL);
    QVERIFY(p.waitForFinished(60000));
    共通接続.open(books->bookFile());
    QCOMPARE(db::scalar(共通接続, "PRAGMA integrity_check").toString(), QString("ok"));
    QCOMPARE(件数("SELECT COUNT(*) FROM 主仕訳 WHERE 仕訳番号 >= '10000000'"), 2);
    for (const char* 表 : {"仕訳帳", "売掛元帳", "商品出納帳"})
      QCOMPARE(件数(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE 仕訳番号 = '10000002'").arg(QString::fromUtf8(表))), 0);
    QCOMPARE(件数("SELECT COUNT(*) FROM 仕訳帳 WHERE 仕訳番号 = '10000001'"), 3);
    QCOMPARE(FUN設定値読込み("最新記録仕訳番号"), QString("10000001"));
  }
};

TRELMONT_TEST_MAIN(TestPosting)
#include "tst_posting.moc"
