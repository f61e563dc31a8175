#include <QApplication>
#include <QtTest>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "common/globals.h"
#include "common/housekeeping.h"
#include "common/settings.h"
#include "maintenance/ui/upgrade_window.h"
#include "maintenance/upgrade.h"
#include "maintenance/upgrade_steps.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/program_end.h"
#include "platform/records.h"
#include "tests/support/desktop.h"
#include "tests/support/fault_cases.h"
#include "tests/support/fixture.h"
#include "tests/support/old_books.h"
#include "tests/support/responder.h"
#include "tests/support/small_disk.h"
#include "tests/support/test_main.h"
#include "tests/support/upgrade_test_helpers.h"

namespace 旧 = testsupport::旧帳簿;
using testsupport::行一覧;
using namespace testsupport::更新試験;

namespace {

// Captures what the driver would show, in place of the window.
struct 画面捕捉 {
  std::optional<更新画面文> 文;
  更新画面表示 前;
  画面捕捉() {
    前 = 更新画面設定([this](const 更新画面文& t) { 文 = t; });
  }
  ~画面捕捉() { 更新画面設定(前); }
};

struct 段階前フック {
  段階前フック(std::function<void(int)> f) { 更新::文脈().段階前 = std::move(f); }
  ~段階前フック() { 更新::文脈().段階前 = nullptr; }
};

}  // namespace

class TestUpgradeRun : public QObject {
  Q_OBJECT
 private slots:
  void stepListIsInOrder() {
    const auto& v = 更新::段階一覧();
    QCOMPARE(int(v.size()), 114);
    for (int i = 0; i < 114; ++i) QCOMPARE(v[i].番号, i + 1);
    QCOMPARE(QString::fromUtf8(v[31].名前), QString::fromUtf8(v[71].名前));
    QCOMPARE(帳簿バージョン(), QString("13.5.00"));
    QCOMPARE(表示バージョン(), QString("13.5.0"));
  }

  // Each step on its before-state brings its change; a second run of it
  // changes nothing.
  void stepOnItsBeforeState_data() {
    QTest::addColumn<int>("step");
    for (int n : 旧::対応段階()) QTest::newRow(qPrintable(QString::number(n))) << n;
  }
  void stepOnItsBeforeState() {
    QFETCH(int, step);
    testsupport::TempBooks books;
    旧::段階前(step);
    if (step == 5)
      db::exec(共通接続, "INSERT INTO MT_商品 (商品ID, 品名, 分類品種ID) VALUES ('900001', 'a', NULL), "
                         "('900002', 'b', '  '), ('900003', 'c', '0102')");
    更新::文脈() = {};
    更新::文脈().設定値テーブル有無 = step == 2 ? "無し" : "有り";
    段階実行(step);
    switch (step) {
      case 2:
        QCOMPARE(行一覧("SELECT NO, 設定項目, 設定値, 初期値 FROM 各種設定値 WHERE NO IN ('01','02','04','05','06') ORDER BY rowid"),
                 (QStringList{"01|仕入先最大数|150|150", "02|顧客先最大数|2000|2000", "04|勘定科目最大数|300|300",
                              "05|仕入累計清算月|3|3", "06|売上累計清算月|12|12"}));
        QCOMPARE(設定("請求書社名0"), QString("山田商店"));
        QCOMPARE(設定("請求書社名3"), QString(" "));
        QCOMPARE(設定("請求書社名5"), QString("六"));
        QCOMPARE(設定("請求書コメント1"), QString(" "));
        QCOMPARE(設定("請求書用紙行数"), QString("40").leftJustified(32, ' '));
        QCOMPARE(設定("担当者名2"), QString("担当2 "));
        QCOMPARE(設定("バージョンNO"), QString(" "));
        QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 各種設定値 WHERE NO IN ('03','23','24','25','26')").toInt(), 0);
        QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 各種設定値").toInt(), 25);
        break;
      case 4:
        QCOMPARE(行一覧("SELECT NO, 設定値 FROM 各種設定値 WHERE 設定項目 = 'RND'"), QStringList{"30|0"});
        break;
      case 5:
        QCOMPARE(行一覧("SELECT * FROM MT_分類A"), QStringList{"0000|---------|     "});
        QCOMPARE(行一覧("SELECT 分類品種ID FROM MT_商品 WHERE 商品ID LIKE '9%' ORDER BY 商品ID"),
                 (QStringList{"0000", "0000", "0102"}));
        break;
      case 6:
        QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM ラベル設定値").toInt(), 8);
        QCOMPARE(行一覧("SELECT NO, ラベル幅, ラベル種類 FROM ラベル設定値 WHERE NO IN (0, 2) ORDER BY NO"),
                 (QStringList{"0|70|[巾:70 * 高:42.3]  3行 * 6段    現在設定値", "2|53.34|[巾:53.34 * 高:38.1]  3行 * 6段"}));
        break;
      case 7:
        QVERIFY(更新::列有無("抽出済み題名", "WSQL8"));
        QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 抽出済み題名").toInt(), 0);
        QVERIFY(!更新::表有無("旧リスト"));
        // the program's own tables and the old ones a later step converts stay
        QVERIFY(更新::表有無("MT_顧客台帳"));
        QVERIFY(更新::表有無("商品外売上"));
        QCOMPARE(更新::列型("抽出済み題名", "WSQL1"), QString("TEXT(255)"));
        break;
      case 8:
        QCOMPARE(行一覧("SELECT 登録番号, 処理項目, 摘要文, 借方科目, 貸方科目, 借方金額, 貸方金額 FROM 簡単入力用仕訳データ ORDER BY rowid"),
                 (QStringList{"1001| |" + QString("現金売上").leftJustified(26, ' ') + "|1111|4111|1200|1200.5",
                              "1003| |" + QString("仕入").leftJustified(28, ' ') + "|5111| |300|0",
                              "1003| |" + QString("仕入").leftJustified(28, ' ') + "|5112|1111|400|700"}));
        QVERIFY(更新::表有無("販売主力商品リスト"));
        // the old file goes only once the book is written
        QVERIFY(QFile::exists(データ領域パス + "簡単仕訳.dat"));
        QCOMPARE(int(更新::文脈().後処理.size()), 1);
        更新::文脈().後処理.front()();
        QVERIFY(!QFile::exists(データ領域パス + "簡単仕訳.dat"));
        break;
      case 9:
        QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 摘要文 WHERE 摘要文かな <> ''").toInt(), 0);
        QVERIFY(db::scalar(共通接続, "SELECT count(*) FROM 摘要文").toInt() > 0);
        break;
      case 10:
        QCOMPARE(更新::列型("活動使用部品等", "価格"), QString("INTEGER"));
        QVERIFY(更新::列有無("活動情報", "担当者K"));
        QCOMPARE(行一覧("SELECT NO, 設定値 FROM 各種設定値 WHERE 設定項目 = '最新記録仕訳番号'"), QStringList{"38|10000001"});
        break;
    }
    const QString 一回目 = 旧::全内容();
    段階実行(step);
    QCOMPARE(旧::全内容(), 一回目);
    更新::文脈() = {};
  }

  // Without the old files the seeding takes the starter book's values.
  void seedingWithoutOldFiles() {
    testsupport::TempBooks books;
    db::exec(共通接続, "DROP TABLE 各種設定値");
    更新::文脈() = {};
    更新::文脈().設定値テーブル有無 = "無し";
    段階実行(2);
    QCOMPARE(設定("仕入先最大数"), QString("5000"));
    QCOMPARE(設定("請求書用紙行数"), QString("縦"));
    QCOMPARE(設定("請求書社名0"), QString(" "));
    QCOMPARE(設定("担当者名1"), QString(" "));
  }

  // Step 4 on a book whose settings table cannot be read asks first.
  void step4AsksBeforeConverting_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << int(msgbox::vbYes);
    QTest::newRow("no") << int(msgbox::vbNo);
  }
  void step4AsksBeforeConverting() {
    QFETCH(int, answer);
    testsupport::TempBooks books;
    db::exec(共通接続, "DROP TABLE 各種設定値");
    testsupport::MsgResponder msgs;
    msgs.答え({answer});
    testsupport::EndCatcher end;
    bool ended = false;
    try {
      更新::各種設定値テーブル点検();
    } catch (const program_end::終了&) {
      ended = true;
    }
    QCOMPARE(msgs.記録().front().形式, int(msgbox::vbYesNo + msgbox::vbExclamation));
    QVERIFY(msgs.本文一覧().front().startsWith("現在の データの形式は 旧形式です\r\r"));
    QCOMPARE(ended, answer == msgbox::vbNo);
    QCOMPARE(msgs.本文一覧().at(1), QString(answer == msgbox::vbNo ? "システムを終了します" : "新システム用に データの形式変換を 終了しました"));
    QCOMPARE(更新::表有無("各種設定値"), answer == msgbox::vbYes);
    if (answer == msgbox::vbYes) QCOMPARE(設定("RND"), QString("0"));
  }

  // A saved-list catalogue of today's layout is left with its lists.
  void currentCatalogueIsKept() {
    testsupport::TempBooks books;
    db::exec(共通接続, "CREATE TABLE 得意先 (顧客ID TEXT(10))");
    db::exec(共通接続, "INSERT INTO 抽出済み題名 (NO, フアイル名) VALUES (1, '得意先')");
    段階実行(7);
    QVERIFY(更新::表有無("得意先"));
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 抽出済み題名").toInt(), 1);
  }

  void driverCases_data() {
    QTest::addColumn<QString>("stored");  // "-" no settings table, "none" no row
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("label1");
    QTest::newRow("no settings table") << "-" << true << "現在のデータは　旧バージョン用の データです";
    QTest::newRow("no version row") << "none" << true << "現在のデータは　旧バージョン用の データです";
    QTest::newRow("13.5.00") << "13.5.00" << false << "";
    QTest::newRow("13.4.00") << "13.4.00" << true << "現在のデータは　バージョン [ 13.4.00 ] 用のデータです";
    QTest::newRow("14.0.00") << "14.0.00" << false << "";
    QTest::newRow("13.5") << "13.5" << true << "現在のデータは　バージョン [ 13.5 ] 用のデータです";
    QTest::newRow("12.0.0") << "12.0.0" << true << "現在のデータは　バージョン [ 12.0.0 ] 用のデータです";
    QTest::newRow("one dot, blank") << "." << true << "現在のデータは　バージョン [ . ] 用のデータです";
  }
  void driverCases() {
    QFETCH(QString, stored);
    QFETCH(bool, shown);
    QFETCH(QString, label1);
    testsupport::TempBooks books;
    if (stored == "-") db::exec(共通接続, "DROP TABLE 各種設定値");
    else if (stored == "none") db::exec(共通接続, "DELETE FROM 各種設定値 WHERE 設定項目 = 'バージョンNO'");
    else 設定値書込み("バージョンNO", stored);
    画面捕捉 画面;
    const QString r = データバージョンアップ();
    QCOMPARE(画面.文.has_value(), shown);
    if (!shown) {
      QCOMPARE(r, QString("不要"));
      return;
    }
    QCOMPARE(画面.文->Label1, label1);
    QCOMPARE(画面.文->Label2, QString("現在のSorvane　バージョン [ 13.5.0 ] 用に データを変換します。"));
    QCOMPARE(画面.文->Label5, "現在のフォルダ [ " + データ領域パス + " ]");
    QCOMPARE(画面.文->設定値テーブル有無, QString(stored == "-" ? "無し" : "有り"));
    if (stored == "-") {
      QVERIFY(!更新::表有無("各種設定値"));
    } else {
      QCOMPARE(行一覧("SELECT NO, 設定値 FROM 各種設定値 WHERE 設定項目 = 'バージョンNO'").size(), 1);
      if (stored == "none") QCOMPARE(行一覧("SELECT NO, 設定値 FROM 各種設定値 WHERE 設定項目 = 'バージョンNO'"), QStringList{"90| "});
    }
  }

  // Newer data is refused before the driver is reached.
  void newerDataIsToldApart() {
    testsupport::TempBooks books;
    設定値書込み("バージョンNO", "14.0.00");
    QString p, d;
    QCOMPARE(FUNバージョン比較(books.bookFile(), p, d), int16_t(1));
  }

  // The menu's hidden reset: the starter book passes every step unchanged
  // but the stamp and workstation 0's device rows a new book does not carry,
  // and the run leaves 共通接続 on the data folder's book.
  void resetStarterBookChangesOnlyTheStamp() {
    testsupport::TempBooks books;
    const QString 前 = 旧::全内容();
    設定値書込み("バージョンNO", "12.0.0");
    QDir().mkpath(データ領域パス + "TEMPFOLDER/古い");
    旧::領域ファイル書込み("TEMPFOLDER/財務.MDB", "garbage");
    画面捕捉 画面;
    QCOMPARE(データバージョンアップ(), QString("表示"));
    更新実行(画面.文->設定値テーブル有無);
    // A new book has no workstation rows: the steps give workstation 0 its
    // device and print defaults, and nothing else changes.
    QCOMPARE(行一覧("SELECT NO, 設定項目, 設定値 FROM 各種設定値 WHERE NO LIKE 'A%' ORDER BY rowid"),
             (QStringList{"A0|レシート初回印刷FLAG|0", "A0|COMポート設定値|1", "A0|カスタマディスプレィ利用|1",
                          "A0|納品書の発行有無|1", "A0|納品書の用紙種類|A4", "A0|納品書の用紙向き|縦",
                          "A0|納品書の控え印刷有無|0", "A0|納品書の発行既定値|0", "A0|レシートの発行既定値|0",
                          "A0|納品書の税込表示|0"}));
    db::exec(共通接続, "DELETE FROM 各種設定値 WHERE NO = 'A0'");
    QCOMPARE(旧::全内容(), 前);
    QCOMPARE(共通接続.file(), books.bookFile());
    QVERIFY(!QDir(データ領域パス + "TEMPFOLDER").exists());
  }

  // The oldest layout comes through every built step, with its old files
  // read and removed, and reads as current afterwards.
  void oldestLayoutIsUpgraded() {
    testsupport::TempBooks books;
    旧::最古形();
    for (const char* f : {"税率.DAT", "検索NO.dat", "科目数.dat"}) 旧::領域ファイル書込み(f, "x");
    旧::領域ファイル書込み("残す.dat", "x");
    画面捕捉 画面;
    データバージョンアップ();
    QVERIFY(画面.文);
    QCOMPARE(画面.文->設定値テーブル有無, QString("無し"));
    更新実行("無し");
    QCOMPARE(設定("バージョンNO"), QString("13.5.00"));
    QCOMPARE(設定("仕入先最大数"), QString("150"));
    QCOMPARE(設定("RND"), QString("0"));
    QVERIFY(更新::表有無("活動情報"));
    QVERIFY(更新::表有無("科目月計"));
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 簡単入力用仕訳データ").toInt(), 3);
    for (const char* f : {"税率.DAT", "検索NO.dat", "科目数.dat", "最大数.dat", "簡単仕訳.dat", "社名ﾃﾞｰﾀ.dat"})
      QVERIFY2(!QFile::exists(データ領域パス + f), f);
    QVERIFY(QFile::exists(データ領域パス + "残す.dat"));
    QCOMPARE(データバージョンアップ(), QString("不要"));
  }

  // A failing step stops the run: the book file byte for byte, the work
  // folder and its copy gone, the queued file work not done.
  void failureLeavesTheBook_data() {
    QTest::addColumn<int>("step");
    for (int n : {1, 2, 8, 10, 113, 114}) QTest::newRow(qPrintable(QString::number(n))) << n;
  }
  void failureLeavesTheBook() {
    QFETCH(int, step);
    testsupport::TempBooks books;
    旧::最古形();
    共通接続.close();
    const QByteArray 前 = 中身(books.bookFile());
    共通接続.open(books.bookFile());
    段階前フック フック([step](int n) {
      if (n == step) throw db::DbError(db::ErrorKind::Other, 1, "injected");
    });
    try {
      更新実行("無し");
      QFAIL("no failure");
    } catch (const 更新失敗& e) {
      QCOMPARE(e.段階, step);
    }
    QCOMPARE(共通接続.file(), books.bookFile());
    共通接続.close();
    QCOMPARE(中身(books.bookFile()), 前);
    QVERIFY(!QFileInfo::exists(データ領域パス + "TEMPFOLDER"));
    QVERIFY(QFile::exists(データ領域パス + "簡単仕訳.dat"));
    QVERIFY(QFile::exists(データ領域パス + "最大数.dat"));
  }

  // A book brought damaged is refused before anything is written back,
  // with its steps or with none (the check alone reads the damage): the
  // book file byte for byte, the shared connection on it again.
  void damagedBookIsRefused_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("steps");
    for (bool steps : {false, true}) {
      const char* 名 = steps ? "with the steps" : "check alone";
      QTest::newRow(qPrintable(QString("index page overwritten, %1").arg(名))) << "index" << steps;
      QTest::newRow(qPrintable(QString("page header in the middle, %1").arg(名))) << "page" << steps;
      QTest::newRow(qPrintable(QString("table page zeroed, %1").arg(名))) << "zeroed" << steps;
    }
  }
  void damagedBookIsRefused() {
    QFETCH(QString, damage);
    QFETCH(bool, steps);
    testsupport::TempBooks books;
    設定値書込み("バージョンNO", "12.0.0");
    const int 頁 = db::scalar(共通接続, "PRAGMA page_size").toInt();
    const int 根 = db::scalar(共通接続, "SELECT rootpage FROM sqlite_master WHERE name = 'IDX_MT_商品_分類1'").toInt();
    const int 表 = db::scalar(共通接続, "SELECT rootpage FROM sqlite_master WHERE name = 'MT_商品'").toInt();
    QVERIFY(根 > 1 && 表 > 1);
    共通接続.close();
    QByteArray 壊れ = 中身(books.bookFile());
    QVERIFY(壊れ.size() > 16 * 頁);
    if (damage == "index") 壊れ.replace(qsizetype(根 - 1) * 頁, 頁, QByteArray(頁, '\xff'));
    if (damage == "page") 壊れ.replace(壊れ.size() / 頁 / 2 * 頁, 16, QByteArray(16, '\xff'));
    if (damage == "zeroed") 壊れ.replace(qsizetype(表 - 1) * 頁, 頁, QByteArray(頁, '\0'));
    {
      QFile f(books.bookFile());
      QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      QCOMPARE(f.write(壊れ), 壊れ.size());
    }
    共通接続.open(books.bookFile());
    更新::文脈().段階省略 = !steps;
    try {
      更新実行("有り");
      更新::文脈().段階省略 = false;
      QFAIL("a damaged book was written back");
    } catch (const 更新失敗& e) {
      更新::文脈().段階省略 = false;
      QVERIFY(!e.書込み済み);
      if (!steps) QCOMPARE(e.段階, 114);
    }
    QCOMPARE(共通接続.file(), books.bookFile());
    共通接続.close();
    QCOMPARE(中身(books.bookFile()), 壊れ);
  }

  // The work copy and the write back each need the book's size on its
  // disk: without that room the run stops before it copies anything and
  // says how much it needs; with it, the run goes through.
  void checksTheRoomFirst_data() {
    QTest::addColumn<int>("books");  // free room, in book sizes (-1: none at all)
    QTest::addColumn<bool>("runs");
    QTest::newRow("full") << -1 << false;
    QTest::newRow("room for one copy") << 1 << false;
    QTest::newRow("room enough") << 3 << true;
  }
  void checksTheRoomFirst() {
    QFETCH(int, books);
    QFETCH(bool, runs);
    testsupport::TempBooks b;
    旧::最古形();
    const qint64 帳簿 = QFileInfo(b.bookFile()).size();
    共通接続.close();
    testsupport::小領域 領域(b.root(), testsupport::小領域::小さな, 5 * 帳簿 + (2 << 20));
    小領域必須(領域);
    QVERIFY(領域.詰める(books < 0 ? 0 : books * 帳簿 + 8192));
    const QByteArray 前 = 中身(b.bookFile());
    共通接続.open(b.bookFile());
    try {
      更新実行("無し");
      QVERIFY(runs);
      QCOMPARE(設定("バージョンNO"), 帳簿バージョン());
    } catch (const 更新失敗& e) {
      QVERIFY2(!runs, qPrintable(e.内容));
      QCOMPARE(e.段階, 0);
      QCOMPARE(e.名前, QString("空き容量点検"));
      const QString K = QLocale(QLocale::English).toString((2 * 帳簿 + 1023) / 1024);
      QVERIFY2(e.内容.startsWith("データ領域の空き容量が足りません\r" + K + " Kバイト以上の空きスペースが必要です"),
               qPrintable(e.内容));
      QVERIFY2(e.内容.contains("[ " + データ領域パス + " ]"), qPrintable(e.内容));
      QCOMPARE(共通接続.file(), b.bookFile());
      共通接続.close();
      QCOMPARE(中身(b.bookFile()), 前);
    }
    QVERIFY(!QDir(データ領域パス + "TEMPFOLDER").exists());
    共通接続.close();
  }

  // The data folder's disk has bytes enough and no inode, or too few for
  // the work folder, its copy and the journals: the run stops with the book
  // untouched and says the disk is full, in the words of a disk without
  // bytes, naming the data folder.
  void stopsOnADiskOutOfInodes_data() {
    QTest::addColumn<int>("left");  // inodes left free
    QTest::newRow("none for the work folder") << 0;
    QTest::newRow("none for the work copy") << 1;
    QTest::newRow("none after the work copy") << 2;
  }
  void stopsOnADiskOutOfInodes() {
    QFETCH(int, left);
    testsupport::TempBooks b;
    旧::最古形();
    const qint64 帳簿 = QFileInfo(b.bookFile()).size();
    共通接続.close();
    testsupport::小領域 領域(b.root(), testsupport::小領域::小さな, 5 * 帳簿 + (2 << 20), 64);
    小領域必須(領域);
    QVERIFY(領域.索引を詰める(left));
    const QByteArray 前 = 中身(b.bookFile());
    共通接続.open(b.bookFile());
    try {
      更新実行("無し");
      QFAIL("the run went through on a disk out of inodes");
    } catch (const 更新失敗& e) {
      QVERIFY(!e.書込み済み);
      QVERIFY2(e.内容.startsWith("ディスクの 空きが 足りないため 書き込めません"), qPrintable(e.名前 + " / " + e.内容));
      QVERIFY2(e.内容.contains("フォルダー [ " + QDir::cleanPath(データ領域パス)), qPrintable(e.内容));
      QVERIFY2(!e.内容.contains("TEMPFOLDER") && !e.内容.contains(testsupport::技術文()), qPrintable(e.内容));
      QVERIFY2(!e.詳細.isEmpty(), qPrintable(e.内容));
    }
    QCOMPARE(共通接続.file(), b.bookFile());
    // what the run made goes with its refusal: the disk has no room to spare
    QVERIFY(!QFileInfo::exists(データ領域パス + "TEMPFOLDER"));
    共通接続.close();
    QCOMPARE(中身(b.bookFile()), 前);
  }

  // A run killed midway leaves the book as it was.
  void killedRunLeavesTheBook() {
    testsupport::TempBooks books;
    設定値書込み("バージョンNO", "12.0.0");
    共通接続.close();
    const QByteArray 前 = 中身(books.bookFile());
    共通接続.open(books.bookFile());
    const pid_t pid = fork();
    if (pid == 0) {
      更新::文脈().段階前 = [](int n) {
        if (n == 9) ::raise(SIGKILL);
      };
      try {
        更新実行("有り");
      } catch (...) {
      }
      _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    QVERIFY(WIFSIGNALED(status));
    共通接続.close();
    QCOMPARE(中身(books.bookFile()), 前);
    共通接続.open(books.bookFile());
  }

  // A run killed once it has written the book leaves the upgraded book,
  // and the next start does the work on files it had left: the pictures go
  // into ZUG, the files of the older version and the work folder go.
  void killedAfterTheWriteIsFinishedAtStart() {
    testsupport::TempBooks books;
    旧::最古形();
    { QFile(データ領域パス + "看板.jpg").open(QIODevice::WriteOnly); }
    QVERIFY(QFile::exists(データ領域パス + "最大数.dat"));
    const pid_t pid = fork();
    if (pid == 0) {
      更新障害点 = [](const QString& s) {
        if (s == "書戻し後") ::raise(SIGKILL);
      };
      try {
        更新実行("無し");
      } catch (...) {
      }
      _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    QVERIFY(WIFSIGNALED(status));
    共通接続.close();
    共通接続.open(books.bookFile());
    QCOMPARE(設定("バージョンNO"), 帳簿バージョン());
    QVERIFY(QDir(データ領域パス + "TEMPFOLDER").exists());

    画面捕捉 画面;
    QCOMPARE(データバージョンアップ(), QString("不要"));
    QVERIFY(!画面.文);
    QVERIFY(!QDir(データ領域パス + "TEMPFOLDER").exists());
    QVERIFY(!QFile::exists(データ領域パス + "最大数.dat"));
    QVERIFY(!QFile::exists(データ領域パス + "簡単仕訳.dat"));
    QVERIFY(QFile::exists(データ領域パス + "ZUG/看板.jpg"));
    QVERIFY(!QFile::exists(データ領域パス + "看板.jpg"));
    QVERIFY(!更新::表有無("更新未了作業"));
    QCOMPARE(db::scalar(共通接続, "PRAGMA integrity_check").toString(), QString("ok"));
  }

  // A step's work on files that fails after the book was written is said
  // as a failure after the write, and stays recorded: the next start tries
  // it again, and once it succeeds the record goes. Step 84 blocked where
  // it writes the destination list; step 85 where a picture goes in ZUG.
  void failedFileWorkIsSaidAndTriedAgain_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("named");
    QTest::newRow("backup destinations") << 84 << "設定ファイルを 読み書き出来ません";
    QTest::newRow("pictures") << 85 << "看板.jpg";
  }
  void failedFileWorkIsSaidAndTriedAgain() {
    QFETCH(int, step);
    QFETCH(QString, named);
    testsupport::TempBooks books;
    旧::最古形();
    const QString p = books.programFolder();
    QByteArray r(700, ' ');
    records::整数16書き(r, 0, 0);
    records::文字書き(r, 2, 100, "/a/");
    records::文字書き(r, 602, 10, "設定済み");  // the earlier step's work done
    {
      QFile f(p + "backup_Path_2.dat");
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(r);
    }
    QFile::remove(p + "backup_Path_3.dat");
    QFile::remove(p + "backup_既定値.dat");
    { QFile(データ領域パス + "看板.jpg").open(QIODevice::WriteOnly); }
    // a folder stands where the list, or the picture, is written
    const QString 塞ぎ = step == 84 ? p + "backup_Path_3.dat" : データ領域パス + "ZUG/看板.jpg";
    QVERIFY(QDir().mkpath(塞ぎ));
    auto 残っている = [&] {
      return step == 84 ? 中身(p + "backup_Path_2.dat") == r : QFile::exists(データ領域パス + "看板.jpg");
    };
    QString 内容;
    bool 書込み済み = false;
    try {
      更新実行("無し");
    } catch (const 更新失敗& e) {
      書込み済み = e.書込み済み;
      内容 = e.内容;
    }
    QVERIFY(書込み済み);
    QVERIFY2(内容.contains(named), qPrintable(内容));
    QCOMPARE(共通接続.file(), books.bookFile());
    QCOMPARE(設定("バージョンNO"), 帳簿バージョン());
    QVERIFY(更新::表有無("更新未了作業"));
    QVERIFY(残っている());

    // the next start, still blocked: said, and kept for the one after
    {
      testsupport::MsgResponder msgs;
      QCOMPARE(データバージョンアップ(), QString("不要"));
      QCOMPARE(msgs.件数(), 1);
      QVERIFY(msgs.記録().at(0).本文.contains(named));
      QVERIFY(更新::表有無("更新未了作業"));
      QVERIFY(残っている());
    }
    QVERIFY(QDir(塞ぎ).removeRecursively());
    testsupport::MsgResponder msgs;
    QCOMPARE(データバージョンアップ(), QString("不要"));
    QCOMPARE(msgs.件数(), 0);
    QVERIFY(!残っている());
    if (step == 84) QCOMPARE(records::文字読み(中身(p + "backup_Path_3.dat"), 0, 100), QString("/a/財務.MDB"));
    else QVERIFY(QFileInfo(データ領域パス + "ZUG/看板.jpg").isFile());
    QVERIFY(!更新::表有無("更新未了作業"));
  }

  // A database failure outside the steps (the work copy, the integrity
  // check) ends the run state: the window says what happened and can be
  // left; the book is as it was.
  void windowSurvivesAFailureOutsideTheSteps_data() {
    QTest::addColumn<QString>("point");
    QTest::newRow("work copy") << "作業写し";
    QTest::newRow("integrity check") << "点検";
  }
  void windowSurvivesAFailureOutsideTheSteps() {
    QFETCH(QString, point);
    testsupport::TempBooks books;
    設定値書込み("バージョンNO", "13.4.00");
    testsupport::MsgResponder msgs;
    testsupport::EndCatcher end;
    画面捕捉 画面;
    データバージョンアップ();
    UpgradeWindow w;
    w.文設定(*画面.文);
    更新障害点 = [point](const QString& s) {
      if (s == point) throw db::DbError(db::ErrorKind::Other, 11, "disk I/O error");
    };
    w.show();
    QTest::mouseClick(w.Com開始, Qt::LeftButton);
    更新障害点 = nullptr;
    QVERIFY(!w.実行中());
    QVERIFY(w.終了要求());
    QCOMPARE(msgs.件数(), 1);
    QVERIFY2(msgs.本文一覧().front().contains("中止しました") && !msgs.本文一覧().front().contains("disk I/O error") &&
                 msgs.本文一覧().front().contains("帳簿データは 変更していません"),
             qPrintable(msgs.本文一覧().front()));
    // the book's own text behind the detail button
    QVERIFY2(msgs.記録().front().詳細.contains("disk I/O error"), qPrintable(msgs.記録().front().詳細));
    QCOMPARE(共通接続.file(), books.bookFile());
    QCOMPARE(設定("バージョンNO"), QString("13.4.00"));
  }

  // A run that stops before it wrote the book leaves no work copy on the
  // book's disk (which may be the full one) once the window says so; a
  // disk without room for it says how much is needed.
  void windowLeavesNoWorkCopy_data() {
    QTest::addColumn<QString>("point");
    QTest::addColumn<QString>("words");
    QTest::newRow("no room") << "" << "段階 0  空き容量点検\r\rデータ領域の空き容量が足りません\r";
    QTest::newRow("after the copy") << "点検" << "帳簿データは 変更していません";
  }
  void windowLeavesNoWorkCopy() {
    QFETCH(QString, point);
    QFETCH(QString, words);
    testsupport::TempBooks books;
    設定値書込み("バージョンNO", "13.4.00");
    const qint64 帳簿 = QFileInfo(books.bookFile()).size();
    共通接続.close();
    testsupport::小領域 領域(books.root(), testsupport::小領域::小さな, 5 * 帳簿 + (2 << 20));
    小領域必須(領域);
    共通接続.open(books.bookFile());
    if (point.isEmpty()) QVERIFY(領域.詰める(帳簿));
    testsupport::MsgResponder msgs;
    testsupport::EndCatcher end;
    画面捕捉 画面;
    データバージョンアップ();
    UpgradeWindow w;
    w.文設定(*画面.文);
    bool 写し有り = false;
    更新障害点 = [&](const QString& s) {
      if (s != point) return;
      写し有り = QFile::exists(データ領域パス + "TEMPFOLDER/財務.MDB");
      throw db::DbError(db::ErrorKind::Other, 11, "disk I/O error");
    };
    bool 箱の時に写し = false;
    msgbox::点検 前 = msgbox::表示前点検設定([&](const msgbox::Request& r) {
      if (前) 前(r);
      if (QDir(データ領域パス + "TEMPFOLDER").exists()) 箱の時に写し = true;
    });
    w.show();
    QTest::mouseClick(w.Com開始, Qt::LeftButton);
    更新障害点 = nullptr;
    msgbox::表示前点検設定(前);
    QCOMPARE(写し有り, !point.isEmpty());
    QVERIFY2(!箱の時に写し, "the work copy is gone before the message");
    QCOMPARE(msgs.件数(), 1);
    QVERIFY2(msgs.本文一覧().front().contains(words), qPrintable(msgs.本文一覧().front()));
    QVERIFY(!QDir(データ領域パス + "TEMPFOLDER").exists());
    QCOMPARE(設定("バージョンNO"), QString("13.4.00"));
    共通接続.close();
  }

  // The window stands centred over the main window.
  void windowStandsOverTheMainWindow() {
    testsupport::TempBooks books;
    設定値書込み("バージョンNO", "13.4.00");
    testsupport::MsgResponder msgs;
    testsupport::EndCatcher end;
    QWidget main;
    const testsupport::暫定 主画面判定(screen_place::主画面判定設定, testsupport::この窓(&main));
    main.setGeometry(20, 20, 760, 560);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    画面捕捉 画面;
    データバージョンアップ();
    QPoint 中心;
    QWidget* 親 = nullptr;
    QTimer::singleShot(0, [&] {
      auto* w = qobject_cast<UpgradeWindow*>(QApplication::activeModalWidget());
      QVERIFY(w);
      中心 = w->frameGeometry().center();
      親 = w->parentWidget();
      QTest::mouseClick(w->Comキャンセル, Qt::LeftButton);
    });
    QVERIFY_THROWS_EXCEPTION(program_end::終了, 更新画面を表示(*画面.文));
    QCOMPARE(親, &main);
    const QPoint 差 = 中心 - main.frameGeometry().center();
    QVERIFY2(std::abs(差.x()) <= 2 && std::abs(差.y()) <= 2,
             qPrintable(QString("%1,%2").arg(中心.x()).arg(中心.y())));
  }

  // Another connection open on the book through the run reads the
  // upgraded book afterwards.
  void otherConnectionSeesTheUpgradedBook() {
    testsupport::TempBooks books;
    旧::段階前(6);
    設定値書込み("バージョンNO", "12.0.0");
    db::Connection 他;
    他.open(books.bookFile());
    QCOMPARE(db::scalar(他, "SELECT count(*) FROM sqlite_master WHERE name = 'ラベル設定値'").toInt(), 0);
    段階前フック フック([&](int n) {
      if (n == 50) QCOMPARE(db::scalar(他, "SELECT 設定値 FROM 各種設定値 WHERE 設定項目 = 'バージョンNO'").toString(), QString("12.0.0"));
    });
    更新実行("有り");
    QCOMPARE(db::scalar(他, "SELECT 設定値 FROM 各種設定値 WHERE 設定項目 = 'バージョンNO'").toString(), QString("13.5.00"));
    QCOMPARE(db::scalar(他, "SELECT count(*) FROM ラベル設定値").toInt(), 8);
  }

  // The book written back holds what the whole-file backup of the work
  // copy would give, byte for byte but for three fields of its header: the
  // change counter and its copy at offset 92 (the backup counts one commit
  // on the old book, the book takes the work copy's count of its steps'
  // commits) and the schema cookie (the backup adds one to the old book's,
  // the book takes the work copy's).
  void writeBackGivesTheBackupsBook_data() {
    QTest::addColumn<QString>("book");
    QTest::newRow("current layout, older stamp") << "current";
    QTest::newRow("oldest layout") << "oldest";
    QTest::newRow("before step 6") << "step6";
  }
  void writeBackGivesTheBackupsBook() {
    QFETCH(QString, book);
    testsupport::TempBooks books;
    if (book == "oldest") 旧::最古形();
    if (book == "step6") 旧::段階前(6);
    if (book != "oldest") 設定値書込み("バージョンNO", "12.0.0");
    const QString 見本 = books.root() + "/見本.MDB";
    QByteArray 書いた;
    // no connection holds a lock on the book at either point
    更新障害点 = [&](const QString& s) {
      if (s == "書戻し後") 書いた = 中身(books.bookFile());
      if (s != "書戻し") return;
      QFile::remove(見本);
      QVERIFY(QFile::copy(books.bookFile(), 見本));
      db::Connection c;
      c.open(見本);
      db::書戻し(共通接続, c);
    };
    更新実行(book == "oldest" ? "無し" : "有り");
    更新障害点 = nullptr;
    QByteArray 全 = 中身(見本);
    QCOMPARE(書いた.size(), 全.size());
    QVERIFY(書いた.size() > 100);
    QVERIFY(書いた.mid(24, 4) != 全.mid(24, 4));
    for (int at : {24, 40, 92}) {
      書いた.replace(at, 4, "....");
      全.replace(at, 4, "....");
    }
    QVERIFY(書いた == 全);
  }

  // No month-total table, trigger or index is made on an older live book
  // before the window: one whose journal lacks 部門1 reaches it.
  void olderBookReachesTheWindowUntouched() {
    testsupport::TempBooks books;
    旧::最古形();
    QStringList 付属;
    {
      db::Query q(共通接続, "SELECT type, name FROM sqlite_master WHERE type IN ('trigger', 'view')");
      while (q.next()) 付属 << q.text(0) + " IF EXISTS " + db::識別子(q.text(1));
    }
    for (const QString& a : 付属) db::exec(共通接続, "DROP " + a);
    for (const char* t : {"科目月計", "商品月計", "在庫額月計", "売掛顧客計", "売掛顧客日計"}) db::exec(共通接続, QString("DROP TABLE IF EXISTS ") + t);
    db::exec(共通接続, "DROP INDEX IDX_仕訳帳_仕訳番号");
    db::exec(共通接続, "DROP INDEX IF EXISTS IDX_仕訳帳_処理年月_仕訳番号");
    更新::列削除("仕訳帳", "部門1");
    QVERIFY(!更新::列有無("仕訳帳", "部門1"));
    const QString 前 = 旧::全内容();
    画面捕捉 画面;
    データバージョンアップ();
    QVERIFY(画面.文);
    QCOMPARE(旧::全内容(), 前);
  }

  // The idioms: width and marker rebuilds keep values, trimmed, the
  // column last; a dropped indexed column goes by a rebuild.
  void rebuildIdioms() {
    testsupport::TempBooks books;
    db::exec(共通接続, "CREATE TABLE 試表 (a TEXT(12), b INTEGER, c TEXT(5))");
    db::exec(共通接続, "CREATE INDEX IDX_試表_b ON 試表 (b)");
    db::exec(共通接続, "INSERT INTO 試表 VALUES (' x ', 2, 'k'), ('y', 3, 'l')");
    更新::幅拡張("試表", "a", 12, 20);
    QCOMPARE(更新::列型("試表", "a"), QString("TEXT(20)"));
    QCOMPARE(行一覧("SELECT b, c, a FROM 試表 ORDER BY rowid"), (QStringList{"2|k|x", "3|l|y"}));
    QCOMPARE(db::scalar(共通接続, "SELECT name FROM pragma_table_info('試表') ORDER BY cid DESC LIMIT 1").toString(), QString("a"));
    更新::幅拡張("試表", "a", 12, 30);  // already wider than the limit
    QCOMPARE(更新::列幅("試表", "a"), 20);
    更新::倍精度化({{"試表", "b"}}, "試表", "b仮");
    QCOMPARE(更新::列型("試表", "b"), QString("REAL"));
    QVERIFY(更新::列有無("試表", "b仮"));
    QVERIFY(db::scalar(共通接続, "SELECT 1 FROM sqlite_master WHERE name = 'IDX_試表_b'").isValid());
    db::exec(共通接続, "UPDATE 試表 SET c = 'z'");
    更新::倍精度化({{"試表", "c"}}, "試表", "b仮");  // the marker stops it
    QCOMPARE(更新::列型("試表", "c"), QString("TEXT(5)"));
    更新::列削除("試表", "b");
    QVERIFY(!更新::列有無("試表", "b"));
    QCOMPARE(行一覧("SELECT c, a FROM 試表 ORDER BY rowid"), (QStringList{"z|x", "z|y"}));
    更新::設定行点検({{"A0", "試験キー", ""}, {"A0", "試験キー2", "1"}}, true);
    QCOMPARE(行一覧("SELECT NO, 設定項目, 設定値 FROM 各種設定値 WHERE 設定項目 LIKE '試験キー%' ORDER BY rowid"),
             (QStringList{"A0|試験キー| ", "A0|試験キー2|1"}));
    db::exec(共通接続, "DELETE FROM 各種設定値 WHERE 設定項目 = '試験キー2'");
    更新::設定行点検({{"A0", "試験キー", ""}, {"A0", "試験キー2", "1"}}, true);
    QCOMPARE(行一覧("SELECT 設定項目 FROM 各種設定値 WHERE 設定項目 LIKE '試験キー%'"), QStringList{"試験キー"});
  }

  // --- the window ---

  void windowRunsToCompletion() {
    testsupport::TempBooks books;
    設定値書込み("バージョンNO", "13.4.00");
    testsupport::MsgResponder msgs;
    testsupport::BeepCounter beeps;
    画面捕捉 画面;
    データバージョンアップ();
    UpgradeWindow w;
    w.文設定(*画面.文);
    QCOMPARE(w.windowTitle(), QString("データバージョンアップ"));
    QCOMPARE(w.Label3->text(), QString("バージョンアップ後は "));
    QCOMPARE(w.Label3->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(w.Lbl実行状態->text(), QString("バージョンアップをする場合は 開始ボタンを クリックして下さい。"));
    bool 無効 = false;
    段階前フック フック([&](int n) {
      if (n == 5) 無効 = !w.Com開始->isEnabled() && !w.Comキャンセル->isEnabled() &&
                        w.Label3->text() == "バージョンアップ実行中です" &&
                        w.Label4->palette().color(QPalette::WindowText) == QColor(0, 192, 0);
    });
    w.show();
    QTest::mouseClick(w.Com開始, Qt::LeftButton);
    QVERIFY(無効);
    QCOMPARE(w.実行結果, QString("完了"));
    QCOMPARE(w.Label1->text(), QString("データのバージョンアップを完了しました"));
    QCOMPARE(w.Lbl実行状態->text(), QString("環境設定にて 自店に必要な項目を 設定し直して下さい"));
    QCOMPARE(w.Comキャンセル->text(), QString("完了"));
    QVERIFY(w.Comキャンセル->isEnabled() && !w.Com開始->isEnabled());
    QCOMPARE(beeps.count, 1);
    QTest::mouseClick(w.Comキャンセル, Qt::LeftButton);
    QVERIFY(!w.isVisible());
    QCOMPARE(msgs.件数(), 0);
    QVERIFY(!w.終了要求());
    QCOMPARE(共通接続.file(), books.bookFile());
    QCOMPARE(設定("バージョンNO"), QString("13.5.00"));
  }

  void cancelEndsTheProgram_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("button") << "button";
    QTest::newRow("Esc") << "esc";
    QTest::newRow("close box") << "close";
  }
  void cancelEndsTheProgram() {
    QFETCH(QString, how);
    testsupport::TempBooks books;
    設定値書込み("バージョンNO", "13.4.00");
    testsupport::MsgResponder msgs;
    testsupport::EndCatcher end;
    画面捕捉 画面;
    データバージョンアップ();
    UpgradeWindow w;
    w.文設定(*画面.文);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    if (how == "button") QTest::mouseClick(w.Comキャンセル, Qt::LeftButton);
    else if (how == "esc") QTest::keyClick(&w, Qt::Key_Escape);
    else w.close();
    QCOMPARE(msgs.本文一覧(), QStringList{"データのバージョンアップはしませんでした\r\rSorvaneを 終了します"});
    QVERIFY(w.終了要求());
    QCOMPARE(w.実行結果, QString("中止"));
    QVERIFY(!QDir(データ領域パス + "TEMPFOLDER").exists());
    QCOMPARE(設定("バージョンNO"), QString("13.4.00"));
  }

  // A failed step is reported with its number and the program ends; the
  // book is untouched.
  void windowReportsAFailedStep() {
    testsupport::TempBooks books;
    設定値書込み("バージョンNO", "13.4.00");
    testsupport::MsgResponder msgs;
    testsupport::EndCatcher end;
    画面捕捉 画面;
    データバージョンアップ();
    UpgradeWindow w;
    w.文設定(*画面.文);
    段階前フック フック([](int n) {
      if (n == 7) throw db::DbError(db::ErrorKind::Other, 1, "injected");
    });
    w.show();
    QTest::mouseClick(w.Com開始, Qt::LeftButton);
    QVERIFY(w.終了要求());
    QCOMPARE(msgs.件数(), 1);
    QVERIFY2(msgs.本文一覧().front().contains("段階 7  抽出済み題名_テーブル点検"), qPrintable(msgs.本文一覧().front()));
    QCOMPARE(設定("バージョンNO"), QString("13.4.00"));
  }
};

TRELMONT_TEST_MAIN(TestUpgradeRun)
#include "tst_upgrade_run.moc"
