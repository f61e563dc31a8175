#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QtTest>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "common/failure_text.h"
#include "common/globals.h"
#include "common/housekeeping.h"
#include "common/settings.h"
#include "maintenance/backup.h"
#include "maintenance/restore.h"
#include "maintenance/upgrade.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/text.h"
#include "tests/support/bad_files.h"
#include "tests/support/failing_disk.h"
#include "tests/support/fault_cases.h"
#include "tests/support/fixture.h"
#include "tests/support/old_books.h"
#include "tests/support/responder.h"
#include "tests/support/small_disk.h"
#include "tests/support/test_main.h"

using namespace testsupport;

namespace {

void 仕訳追加(db::Connection& c, const QString& no) {
  db::exec(c, "INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 処理年月) VALUES (?, '2026/04/01', '', '202604')", {no});
}

QStringList 番号一覧(db::Connection& c) {
  QStringList r;
  db::Query q(c, "SELECT 仕訳番号 FROM 主仕訳 WHERE 仕訳番号 >= '10000000' ORDER BY 1");
  while (q.next()) r << q.text(0);
  return r;
}

// A backup folder beside the data folder holding a copy of the live book.
QString 控え作成(const TempBooks& b, const QString& name = "BK") {
  const QString F = b.root() + "/" + name + "/";
  QDir().mkpath(F + "ZUG");
  db::オンライン複写(共通接続, b.bookFile(), F + 帳簿ファイル名, "integrity_check");
  return F;
}

void 版設定(const QString& file, const QString& 版) {
  db::Connection c;
  c.open(file);
  db::exec(c, "UPDATE 各種設定値 SET 設定値 = ? WHERE 設定項目 = 'バージョンNO'", {版});
  c.close();
}

bool 本文に(const MsgResponder& r, const QString& part) {
  for (const QString& t : r.本文一覧())
    if (t.contains(part)) return true;
  return false;
}

bool 保留フォルダ無し(const TempBooks& b) {
  return QDir(b.root()).entryList({".trelmont-*"}, QDir::Dirs | QDir::Hidden).isEmpty();
}

QByteArray 中身(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void 書く(const QString& file, const QByteArray& bytes) {
  QFile f(file);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// The files of the data folder a backup and a restore deal in, sorted.
QStringList 領域ファイル(const TempBooks& b) {
  QStringList r = QDir(b.dataFolder()).entryList({"*.dat", "*.jpg"}, QDir::Files);
  for (const QString& n : QDir(b.dataFolder() + "ZUG").entryList(QDir::Files)) r << "ZUG/" + n;
  return r;
}

// A restore of the backup T run in a child process killed at the named
// stage.
void 途中で殺す(const QString& stage, const QString& T) {
  const pid_t pid = fork();
  if (pid == 0) {
    restore::障害点 = [stage](const QString& s) {
      if (s == stage) ::raise(SIGKILL);
    };
    MsgResponder r;
    restore::復元実行(T);
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  QVERIFY(WIFSIGNALED(status));
}

// The kill tables' data: journal 10000001 and a picture in the backup,
// a .dat file and a picture of its own in the data folder. The backup's
// folder, ending with "/".
QString 控えと今のファイル(const TempBooks& b) {
  仕訳追加(共通接続, "10000001");
  const QString F = 控え作成(b);
  書く(F + "ZUG/控え.jpg", "b");
  QDir().mkpath(b.dataFolder() + "ZUG");
  書く(b.dataFolder() + "今.dat", "n");
  書く(b.dataFolder() + "ZUG/今.jpg", "n");
  return F;
}

QStringList 作業フォルダ(const TempBooks& b) {
  return QDir(b.root()).entryList({".trelmont-*"}, QDir::Dirs | QDir::Files | QDir::Hidden);
}

}  // namespace

class RestoreTest : public QObject {
  Q_OBJECT

 private slots:
  // A backup taken while another workstation holds a write transaction has
  // every committed row and none of the open one's; the restore brings it
  // back into the live file, which another connection then reads.
  void restores_committed_rows_only() {
    TempBooks b;
    仕訳追加(共通接続, "10000001");
    db::Connection other;
    other.open(b.bookFile());
    db::exec(other, "BEGIN IMMEDIATE");
    仕訳追加(other, "10000002");
    const QString F = b.root() + "/BK/";
    {
      MsgResponder r;
      QVERIFY(QDir().mkpath(F));
      QCOMPARE(backup::バックアップ実行(F + 帳簿ファイル名), int16_t(0));
    }
    db::exec(other, "ROLLBACK");
    仕訳追加(共通接続, "10000003");

    db::Connection reader;
    reader.open(b.bookFile(), db::OpenMode::ReadOnly);
    QCOMPARE(番号一覧(reader).size(), 2);
    MsgResponder r;
    r.答え({msgbox::vbYes});
    QCOMPARE(restore::FUN復元_もと点検(F + 帳簿ファイル名), int16_t(0));
    QCOMPARE(restore::復元実行(F + 帳簿ファイル名), int16_t(0));
    QVERIFY(本文に(r, "復元 完了です"));
    QCOMPARE(番号一覧(共通接続), QStringList{"10000001"});
    QCOMPARE(番号一覧(reader), QStringList{"10000001"});
    QCOMPARE(db::scalar(共通接続, "PRAGMA integrity_check").toString(), QString("ok"));
    QVERIFY(保留フォルダ無し(b));
  }

  void source_checks_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("newer") << "newer" << "データの バージョンNO   99.0.00";
    QTest::newRow("damaged") << "damaged" << "開けません";
    QTest::newRow("alias") << "alias" << "復元もと と 復元先が 同じです";
    QTest::newRow("no book") << "nobook" << "データーは 記録されてません";
    // a FAT disk mounted without UTF-8 names lists 財務.MDB as "??.MDB"
    QTest::newRow("Japanese names unreadable") << "ascii" << "日本語の ファイル名が 読めません";
  }
  void source_checks() {
    QFETCH(QString, kind);
    QFETCH(QString, message);
    TempBooks b;
    QString T;
    if (kind == "newer") {
      T = 控え作成(b) + 帳簿ファイル名;
      版設定(T, "99.0.00");
    } else if (kind == "damaged") {
      T = 控え作成(b) + 帳簿ファイル名;
      QFile f(T);
      QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(QByteArray(8192, 'x'));
    } else if (kind == "alias") {
      QVERIFY(QFile::link(b.dataFolder(), b.root() + "/alias"));
      T = b.root() + "/alias/" + 帳簿ファイル名;
    } else if (kind == "ascii") {
      const QString S = 控え作成(b);
      QVERIFY(QFile::rename(S + 帳簿ファイル名, S + "??.MDB"));
      T = S + 帳簿ファイル名;
    } else {
      QDir().mkpath(b.root() + "/EMPTY");
      T = b.root() + "/EMPTY/" + 帳簿ファイル名;
    }
    MsgResponder r;
    EndCatcher end;
    QCOMPARE(restore::FUN復元_もと点検(T), int16_t(1));
    QCOMPARE(end.回数(), 0);
    QVERIFY2(本文に(r, message), qPrintable(r.本文一覧().join("\n")));
    // The box speaks to the shop: the book's own text is behind its detail button.
    for (const msgbox::Request& q : r.記録()) QVERIFY2(!q.本文.contains(testsupport::技術文()), qPrintable(q.本文));
    if (kind == "newer") QVERIFY(本文に(r, "Sorvaneの バージョンNO   " + プログラムバージョン()));
  }

  // A stick whose disk fails its reads: the check and the run say the
  // disk's error with the stick's folder, never a damaged book, and change
  // nothing.
  void a_source_disk_that_errs_is_the_disks_data() {
    QTest::addColumn<bool>("run");
    QTest::newRow("the check") << false;
    QTest::newRow("the run") << true;
  }
  void a_source_disk_that_errs_is_the_disks() {
    QFETCH(bool, run);
    TempBooks b;
    仕訳追加(共通接続, "10000001");
    const QString F = 控え作成(b);
    const QString before = 旧帳簿::全内容();
    MsgResponder r;
    r.答え({msgbox::vbYes});
    EndCatcher end;
    {
      const testsupport::壊れかけの円盤 円盤(F, true);
      QCOMPARE(run ? restore::復元実行(F + 帳簿ファイル名) : restore::FUN復元_もと点検(F + 帳簿ファイル名), int16_t(1));
    }
    QCOMPARE(end.回数(), 0);
    const QString 文 = r.本文一覧().join("\n");
    QVERIFY2(文.contains("帳簿の 読み書きで ディスクの エラーが 発生しました\r\rファイル [ 財務.MDB ]\rフォルダー [ " +
                         QDir::cleanPath(F) + " ]"),
             qPrintable(文));
    QVERIFY2(!文.contains("壊れ"), qPrintable(文));
    QVERIFY2(!文.contains(testsupport::技術文()), qPrintable(文));
    QCOMPARE(旧帳簿::全内容(), before);
    QVERIFY(保留フォルダ無し(b));
  }

  // A book that is not a book is refused by the run itself, nothing changed.
  void bad_book_refused_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("damaged") << QByteArray(8192, 'x');
  }
  void bad_book_refused() {
    QFETCH(QByteArray, content);
    TempBooks b;
    仕訳追加(共通接続, "10000001");
    const QString F = 控え作成(b);
    QFile f(F + 帳簿ファイル名);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
    f.close();
    const QString before = 旧帳簿::全内容();
    MsgResponder r;
    QCOMPARE(restore::復元実行(F + 帳簿ファイル名), int16_t(1));
    QVERIFY(!本文に(r, "復元 完了です"));
    QVERIFY(本文に(r, "データは 変更していません"));
    QCOMPARE(旧帳簿::全内容(), before);
    QVERIFY(保留フォルダ無し(b));
  }

  void failure_puts_previous_data_back_data() {
    QTest::addColumn<QString>("step");
    QTest::newRow("holding") << "退避";
    QTest::newRow("staging") << "準備";
    QTest::newRow("write") << "書戻し";
    QTest::newRow("files") << "配置";
  }
  void failure_puts_previous_data_back() {
    QFETCH(QString, step);
    TempBooks b;
    const QString F = 控え作成(b);
    QFile(F + "写真.jpg").open(QIODevice::WriteOnly);
    仕訳追加(共通接続, "10000009");
    QFile pic(b.dataFolder() + "ZUG/自分.jpg");
    QDir().mkpath(b.dataFolder() + "ZUG");
    QVERIFY(pic.open(QIODevice::WriteOnly));
    pic.write("me");
    pic.close();
    const QString before = 旧帳簿::全内容();
    restore::障害点 = [step](const QString& s) {
      if (s == step) throw std::runtime_error("injected");
    };
    MsgResponder r;
    const int16_t rc = restore::復元実行(F + 帳簿ファイル名);
    restore::障害点 = nullptr;
    QCOMPARE(rc, int16_t(1));
    QVERIFY(!本文に(r, "復元 完了です"));
    QCOMPARE(旧帳簿::全内容(), before);
    QVERIFY(QFile::exists(b.dataFolder() + "ZUG/自分.jpg"));
    QVERIFY(!QFile::exists(b.dataFolder() + "ZUG/写真.jpg"));
    QVERIFY(保留フォルダ無し(b));
  }

  // The data folder's disk fills while the backup is put back: the data is
  // as it was, or restored whole, and the box says the disk is full and
  // names a folder the shop knows, never one of the program's own.
  void on_a_full_disk_data() {
    QTest::addColumn<int>("books");  // free room, in book sizes (-1: none at all)
    QTest::newRow("full") << -1;
    QTest::newRow("room for the holding copy") << 1;
    QTest::newRow("room for two copies") << 2;
    QTest::newRow("room enough") << 5;
  }
  void on_a_full_disk() {
    QFETCH(int, books);
    TempBooks b;
    仕訳追加(共通接続, "10000001");
    QDir().mkpath(b.dataFolder() + "ZUG");
    書く(b.dataFolder() + "ZUG/自分.jpg", QByteArray(16 << 10, 'm'));
    const QString F = 控え作成(b);
    仕訳追加(共通接続, "10000002");
    const qint64 帳簿 = QFileInfo(b.bookFile()).size();
    共通接続.close();
    小領域 領域(b.root(), 小領域::小さな, 8 * 帳簿 + (2 << 20));
    小領域必須(領域);
    共通接続.open(b.bookFile());
    QVERIFY(領域.詰める(books < 0 ? 0 : books * 帳簿 + 8192));
    const QString before = 旧帳簿::全内容();
    MsgResponder r;
    const int16_t rc = restore::復元実行(F + 帳簿ファイル名);
    if (books >= 5) QCOMPARE(rc, int16_t(0));
    if (books < 0) QCOMPARE(rc, int16_t(1));
    if (rc == 0) {
      QVERIFY(本文に(r, "復元 完了です"));
      QCOMPARE(番号一覧(共通接続), QStringList{"10000001"});
    } else {
      QCOMPARE(旧帳簿::全内容(), before);
      QCOMPARE(中身(b.dataFolder() + "ZUG/自分.jpg"), QByteArray(16 << 10, 'm'));
      const QString t = r.本文一覧().constLast();
      QVERIFY2(t.startsWith("復元 出来ませんでした"), qPrintable(t));
      QVERIFY2(t.contains("ディスクの 空きが 足りないため 書き込めません"), qPrintable(t));
      QVERIFY2(t.contains("フォルダー [ " + QDir::cleanPath(b.root())), qPrintable(t));
      QVERIFY2(!t.contains(".trelmont-"), qPrintable(t));
      QVERIFY2(!t.contains(F), qPrintable(t));
      QVERIFY2(!t.contains(testsupport::技術文()), qPrintable(t));
      QVERIFY(!r.記録().constLast().詳細.isEmpty());
    }
    QCOMPARE(db::scalar(共通接続, "PRAGMA integrity_check").toString(), QString("ok"));
    QVERIFY(保留フォルダ無し(b));
    共通接続.close();
  }

  // The data folder's disk has bytes free and no inode, or too few for the
  // restore's work folders and copies: the disk is said to be full, in the
  // words of a disk without bytes, and the data is as it was.
  void out_of_inodes_data() {
    QTest::addColumn<int>("left");  // inodes left free
    QTest::newRow("none for the holding folder's lock") << 1;
    QTest::newRow("none for the holding copy of the book") << 4;
    QTest::newRow("none for the staging folder's lock") << 6;
  }
  void out_of_inodes() {
    QFETCH(int, left);
    TempBooks b;
    仕訳追加(共通接続, "10000001");
    QDir().mkpath(b.dataFolder() + "ZUG");
    書く(b.dataFolder() + "ZUG/自分.jpg", "me");
    const QString F = 控え作成(b);
    書く(F + "ZUG/写真.jpg", "photo");
    仕訳追加(共通接続, "10000002");
    const qint64 帳簿 = QFileInfo(b.bookFile()).size();
    共通接続.close();
    小領域 領域(b.root(), 小領域::小さな, 8 * 帳簿 + (2 << 20), 64);
    小領域必須(領域);
    共通接続.open(b.bookFile());
    QVERIFY(領域.索引を詰める(left));
    const QString before = 旧帳簿::全内容();
    MsgResponder r;
    QCOMPARE(restore::復元実行(F + 帳簿ファイル名), int16_t(1));
    QCOMPARE(旧帳簿::全内容(), before);
    QCOMPARE(中身(b.dataFolder() + "ZUG/自分.jpg"), QByteArray("me"));
    const QString t = r.本文一覧().constLast();
    QVERIFY2(t.startsWith("復元 出来ませんでした"), qPrintable(t));
    QVERIFY2(t.contains("ディスクの 空きが 足りないため 書き込めません"), qPrintable(t));
    QVERIFY2(t.contains("フォルダー [ " + QDir::cleanPath(b.root())), qPrintable(t));
    QVERIFY2(!t.contains(".trelmont-") && !t.contains(".lock") && !t.contains(F), qPrintable(t));
    QVERIFY2(!t.contains(QRegularExpression("space|device|error", QRegularExpression::CaseInsensitiveOption)),
             qPrintable(t));
    QVERIFY2(!t.contains(testsupport::技術文()), qPrintable(t));
    QVERIFY(!r.記録().constLast().詳細.isEmpty());
    領域.空ける();
    QCOMPARE(db::scalar(共通接続, "PRAGMA integrity_check").toString(), QString("ok"));
    QVERIFY(保留フォルダ無し(b));
    共通接続.close();
  }

  // Only what a backup writes is replaced; other files stay where they are.
  void files_of_the_layouts() {
    TempBooks b;
    const QString F = 控え作成(b);
    QDir().mkpath(b.dataFolder() + "ZUG");
    QDir().mkpath(b.dataFolder() + "TEMP画像");
    for (const QString& n : {F + "写真.jpg", F + "帳簿.WMF", F + "ZUG/店.bmp", F + "メモ.txt", F + "文面用データ.mdb",
                             b.dataFolder() + "手帳.txt", b.dataFolder() + "古い.dat", b.dataFolder() + "ZUG/前.jpg"})
      QVERIFY(QFile(n).open(QIODevice::WriteOnly));
    db::exec(共通接続, "CREATE TABLE 全顧客 (ID INTEGER)");
    db::Connection c;
    c.open(F + 帳簿ファイル名);
    db::exec(c, "CREATE TABLE 全顧客 (ID INTEGER)");
    c.close();
    MsgResponder r;
    QCOMPARE(restore::復元実行(F + 帳簿ファイル名), int16_t(0));
    const QString D = b.dataFolder();
    QVERIFY(QFile::exists(D + "ZUG/写真.jpg"));
    QVERIFY(QFile::exists(D + "ZUG/店.bmp"));
    QVERIFY(QFile::exists(D + "ZUG/文面用データ.mdb"));
    QVERIFY(!QFile::exists(D + "ZUG/帳簿.WMF"));
    QVERIFY(!QFile::exists(D + "ZUG/前.jpg"));
    QVERIFY(!QFile::exists(D + "古い.dat"));
    QVERIFY(!QFile::exists(D + "メモ.txt"));
    QVERIFY(QFile::exists(D + "手帳.txt"));
    QVERIFY(QFile::exists(F + "メモ.txt"));
    QVERIFY(!QFileInfo::exists(D + "TEMP画像"));
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM sqlite_master WHERE name = '全顧客'").toInt(), 0);
  }

  // An older version's data folder comes back whole, and the upgrade driver
  // then brings its book to the current layout.
  void old_layout_is_upgraded_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow(".dat") << QStringLiteral("社名ﾃﾞｰﾀ.dat");
    QTest::newRow(".DAT") << QStringLiteral("社名ﾃﾞｰﾀ.DAT");
  }
  void old_layout_is_upgraded() {
    QFETCH(QString, name);
    TempBooks b;
    const QString F = b.root() + "/OLD/";
    QDir().mkpath(F);
    // The old folder: the live book turned into the oldest layout with its
    // files, copied away, then the live folder put back as it was.
    const QString 原本 = b.root() + "/原本.MDB";
    db::オンライン複写(共通接続, b.bookFile(), 原本, "quick_check");
    const QStringList 元の = QDir(b.dataFolder()).entryList(QDir::Files);
    旧帳簿::最古形();
    共通接続.close();
    for (const QFileInfo& fi : QDir(b.dataFolder()).entryInfoList(QDir::Files)) {
      QVERIFY(QFile::copy(fi.absoluteFilePath(), F + fi.fileName()));
      if (!元の.contains(fi.fileName())) QFile::remove(fi.absoluteFilePath());
    }
    QFile::remove(b.bookFile());
    QVERIFY(QFile::copy(原本, b.bookFile()));
    共通接続.open(b.bookFile());
    if (name != QStringLiteral("社名ﾃﾞｰﾀ.dat")) QVERIFY(QFile::rename(F + QStringLiteral("社名ﾃﾞｰﾀ.dat"), F + name));
    QVERIFY(restore::FUN新旧データの確認点検(F.chopped(1)) == 0);
    MsgResponder r;
    r.答え({msgbox::vbYes});
    QCOMPARE(restore::FUN復元_もと点検(F + 帳簿ファイル名), int16_t(0));
    QCOMPARE(restore::復元実行(F + 帳簿ファイル名), int16_t(0));
    QVERIFY(QFile::exists(b.dataFolder() + name));
    QCOMPARE(FUNバージョンNO記録場所点検(), QString("無し"));
    データバージョンアップ();
    QCOMPARE(FUN設定値読込み("バージョンNO"), 帳簿バージョン());
    // what the older version kept in its files
    QCOMPARE(FUN設定値読込み("請求書社名0"), QString("山田商店"));
    QCOMPARE(FUN設定値読込み("仕入先最大数"), QString("150"));
    QVERIFY(!QFile::exists(restore::大小無視ファイル(b.dataFolder(), QStringLiteral("社名ﾃﾞｰﾀ.dat"))));
  }

  // A book the start-up found damaged (or missing) is closed: the restore
  // puts the checked backup in its place, keeps the damaged file beside it
  // under a name that says so, and leaves the restored book open.
  void damaged_book_is_restored_data() {
    QTest::addColumn<QString>("state");
    QTest::newRow("damaged") << "damaged";
    QTest::newRow("damaged, with its journal") << "journal";
    QTest::newRow("missing") << "missing";
  }
  void damaged_book_is_restored() {
    QFETCH(QString, state);
    TempBooks b;
    仕訳追加(共通接続, "10000001");
    const QString F = 控え作成(b);
    共通接続.close();
    const QByteArray 壊れ(3 * 4096, 'x');
    if (state == "missing") QVERIFY(QFile::remove(b.bookFile()));
    else 書く(b.bookFile(), 壊れ);
    if (state == "journal") 書く(b.bookFile() + "-journal", QByteArray(512, 'j'));

    MsgResponder r;
    r.答え({msgbox::vbYes});
    QCOMPARE(restore::FUN復元_もと点検(F + 帳簿ファイル名), int16_t(0));
    QCOMPARE(restore::復元実行(F + 帳簿ファイル名), int16_t(0));
    QVERIFY2(本文に(r, "復元 完了です"), qPrintable(r.本文一覧().join("\n")));
    QVERIFY(共通接続.isOpen());
    QCOMPARE(共通接続.file(), b.bookFile());
    QCOMPARE(番号一覧(共通接続), QStringList{"10000001"});
    QCOMPARE(db::scalar(共通接続, "PRAGMA integrity_check").toString(), QString("ok"));
    QVERIFY(!QFile::exists(b.bookFile() + "-journal"));
    const QStringList 残り = QDir(b.dataFolder()).entryList({"財務.MDB.破損-*"}, QDir::Files);
    if (state == "missing") {
      QCOMPARE(残り, QStringList{});
    } else {
      QCOMPARE(残り.size(), state == "journal" ? 2 : 1);
      const QString 破損 = b.dataFolder() + 残り.front();
      QCOMPARE(中身(破損), 壊れ);
      if (state == "journal") QCOMPARE(中身(破損 + "-journal"), QByteArray(512, 'j'));
      QVERIFY(本文に(r, 残り.front()));
    }
    QVERIFY(保留フォルダ無し(b));
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM sqlite_master WHERE name = '復元未了作業'").toInt(), 0);
  }

  // A data folder that is the top of a disk of its own (a second disk, a
  // card): nothing moves in one step from beside it, so the restore works
  // inside it, sound book or damaged.
  void data_folder_on_a_disk_of_its_own_data() {
    QTest::addColumn<bool>("damaged");
    QTest::newRow("sound book") << false;
    QTest::newRow("damaged book") << true;
  }
  void data_folder_on_a_disk_of_its_own() {
    QFETCH(bool, damaged);
    TempBooks b;
    仕訳追加(共通接続, "10000001");
    const QString F = 控え作成(b);
    QFile(F + "写真.jpg").open(QIODevice::WriteOnly);
    仕訳追加(共通接続, "10000002");
    共通接続.close();
    const QByteArray 帳簿 = 中身(b.bookFile());
    小領域 領域(b.dataFolder(), 小領域::小さな, 8 * 帳簿.size() + (2 << 20));
    小領域必須(領域);
    書く(b.bookFile(), damaged ? QByteArray(3 * 4096, 'x') : 帳簿);
    if (!damaged) 共通接続.open(b.bookFile());
    MsgResponder r;
    r.答え({msgbox::vbYes});
    QCOMPARE(restore::FUN復元_もと点検(F + 帳簿ファイル名), int16_t(0));
    QCOMPARE(restore::復元実行(F + 帳簿ファイル名), int16_t(0));
    QVERIFY2(本文に(r, "復元 完了です"), qPrintable(r.本文一覧().join("\n")));
    QCOMPARE(番号一覧(共通接続), QStringList{"10000001"});
    QVERIFY(QFile::exists(b.dataFolder() + "ZUG/写真.jpg"));
    QCOMPARE(QDir(b.dataFolder()).entryList({".trelmont-*"}, QDir::Dirs | QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(保留フォルダ無し(b));
    共通接続.close();
  }

  // A restore onto a damaged book that fails after the book was put in
  // place leaves the damaged book as the start-up found it.
  void damaged_book_back_after_a_failure() {
    TempBooks b;
    const QString F = 控え作成(b);
    共通接続.close();
    const QByteArray 壊れ(3 * 4096, 'x');
    書く(b.bookFile(), 壊れ);
    書く(b.bookFile() + "-journal", "jj");
    restore::障害点 = [](const QString& s) {
      if (s == "書戻し後") throw std::runtime_error("injected");
    };
    MsgResponder r;
    const int16_t rc = restore::復元実行(F + 帳簿ファイル名);
    restore::障害点 = nullptr;
    QCOMPARE(rc, int16_t(1));
    QVERIFY(本文に(r, "元のデータに 戻しました"));
    QCOMPARE(中身(b.bookFile()), 壊れ);
    QCOMPARE(中身(b.bookFile() + "-journal"), QByteArray("jj"));
    QCOMPARE(QDir(b.dataFolder()).entryList({"財務.MDB.破損-*"}, QDir::Files), QStringList{});
    QVERIFY(!共通接続.isOpen());
    QVERIFY(保留フォルダ無し(b));
  }

  // A backup of an older version is one whatever the letter case of its
  // name file: the old platform's file names ignored it.
  void old_layout_in_any_letter_case_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow(".dat") << QStringLiteral("社名ﾃﾞｰﾀ.dat");
    QTest::newRow(".DAT") << QStringLiteral("社名ﾃﾞｰﾀ.DAT");
    QTest::newRow(".Dat") << QStringLiteral("社名ﾃﾞｰﾀ.Dat");
  }
  void old_layout_in_any_letter_case() {
    QFETCH(QString, name);
    TempBooks b;
    const QString F = b.root() + "/OLD/";
    QDir().mkpath(F);
    書く(F + name, cp932::符号化("\"山田商店\",\"東京都\"\r\n\"03-1234\",\"\",\"末行\",\"六\"\r\n"));
    QCOMPARE(restore::FUN新旧データの確認点検(F.chopped(1)), int16_t(0));
    書く(F + name, "one,two");
    QCOMPARE(restore::FUN新旧データの確認点検(F.chopped(1)), int16_t(1));
  }

  // The old layout's name file as a FIFO or a device: said naming it, at once.
  void old_layout_name_file_that_is_no_file() {
    TempBooks b;
    const QString F = b.root() + "/OLD/";
    QDir().mkpath(F);
    for (const auto k : {悪いファイル::FIFO, 悪いファイル::零装置}) {
      const QString p = F + QStringLiteral("社名ﾃﾞｰﾀ.dat");
      QVERIFY(悪いファイルを置く(p, k));
      bool 詰まった = false;
      const std::exception_ptr x = 詰まらずに(p, k, [&] { restore::FUN新旧データの確認点検(F.chopped(1)); }, 詰まった);
      QVERIFY(!詰まった);
      QVERIFY(x);
      QVERIFY2(失敗説明::説明を作る(x).何.contains(QStringLiteral("ファイル [ 社名ﾃﾞｰﾀ.dat ]")), qPrintable(失敗説明::説明を作る(x).何));
    }
  }

  // Killed at any moment, a restore leaves either the previous data or the
  // backup's, book and files alike, once the next start has finished what
  // was left; no holding or staging folder stays behind.
  void killed_restore_is_whole_after_the_next_start_data() {
    QTest::addColumn<QString>("stage");
    QTest::addColumn<bool>("restored");
    QTest::newRow("holding") << "退避" << false;
    QTest::newRow("staging") << "準備" << false;
    QTest::newRow("before the write") << "書戻し" << false;
    QTest::newRow("after the write") << "書戻し後" << true;
    QTest::newRow("moving the files") << "配置" << true;
    QTest::newRow("one file moved in") << "配置中" << true;
  }
  void killed_restore_is_whole_after_the_next_start() {
    QFETCH(QString, stage);
    QFETCH(bool, restored);
    TempBooks b;
    const QString F = 控えと今のファイル(b);
    仕訳追加(共通接続, "10000002");
    const QStringList 前のファイル = 領域ファイル(b);
    途中で殺す(stage, F + 帳簿ファイル名);
    共通接続.close();

    // the next start
    共通接続.open(b.bookFile());
    MsgResponder r;
    restore::未了復元完了();
    restore::放置フォルダー削除();
    QCOMPARE(r.件数(), 0);
    QCOMPARE(db::scalar(共通接続, "PRAGMA integrity_check").toString(), QString("ok"));
    if (restored) {
      QCOMPARE(番号一覧(共通接続), QStringList{"10000001"});
      QCOMPARE(領域ファイル(b), QStringList{"ZUG/控え.jpg"});
    } else {
      QCOMPARE(番号一覧(共通接続), (QStringList{"10000001", "10000002"}));
      QCOMPARE(領域ファイル(b), 前のファイル);
    }
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM sqlite_master WHERE name = '復元未了作業'").toInt(), 0);
    QCOMPARE(作業フォルダ(b), QStringList{});
  }

  // The same on a book the start-up found damaged: killed between any two
  // steps, the next start finds the damaged book as it was (and the
  // restore offered again goes through) or the restored one; no holding or staging folder, and one kept copy of the damaged book.
  void killed_restore_of_a_damaged_book_data() {
    QTest::addColumn<QString>("stage");
    QTest::addColumn<bool>("restored");
    QTest::newRow("holding") << "退避" << false;
    QTest::newRow("staging") << "準備" << false;
    QTest::newRow("before the write") << "書戻し" << false;
    QTest::newRow("damaged book linked") << "破損" << false;
    QTest::newRow("its journal moved") << "付随" << false;
    QTest::newRow("renamed into place") << "改名" << true;
    QTest::newRow("after the write") << "書戻し後" << true;
    QTest::newRow("moving the files") << "配置" << true;
    QTest::newRow("one file moved in") << "配置中" << true;
  }
  void killed_restore_of_a_damaged_book() {
    QFETCH(QString, stage);
    QFETCH(bool, restored);
    TempBooks b;
    const QString F = 控えと今のファイル(b);
    共通接続.close();
    const QByteArray 壊れ(3 * 4096, 'x');
    書く(b.bookFile(), 壊れ);
    書く(b.bookFile() + "-journal", "jj");
    const QStringList 前のファイル = 領域ファイル(b);
    途中で殺す(stage, F + 帳簿ファイル名);

    // the next start: the restored book opens and is finished; the damaged
    // one does not, and the start goes on with no book open
    MsgResponder r;
    try {
      共通接続.open(b.bookFile());
      db::scalar(共通接続, "PRAGMA quick_check");
    } catch (const db::DbError&) {
      共通接続.close();
    }
    QCOMPARE(共通接続.isOpen(), restored);
    restore::未了復元完了();
    restore::放置フォルダー削除();
    QCOMPARE(r.件数(), 0);
    if (restored) {
      QCOMPARE(番号一覧(共通接続), QStringList{"10000001"});
      QCOMPARE(領域ファイル(b), QStringList{"ZUG/控え.jpg"});
      QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM sqlite_master WHERE name = '復元未了作業'").toInt(), 0);
    } else {
      QCOMPARE(中身(b.bookFile()), 壊れ);
      QCOMPARE(領域ファイル(b), 前のファイル);
      QCOMPARE(QDir(b.dataFolder()).entryList({"財務.MDB.破損-*"}, QDir::Files), QStringList{});
      // the restore offered again goes through
      MsgResponder again;
      QCOMPARE(restore::復元実行(F + 帳簿ファイル名), int16_t(0));
      QCOMPARE(番号一覧(共通接続), QStringList{"10000001"});
    }
    QCOMPARE(作業フォルダ(b), QStringList{});
    // one kept copy of the damaged book, and its journal when the start's
    // open had not dropped it
    const QStringList 残り = QDir(b.dataFolder()).entryList({"財務.MDB.破損-*"}, QDir::Files);
    QVERIFY2(残り.size() == 1 || (残り.size() == 2 && 残り.back() == 残り.front() + "-journal"),
             qPrintable(残り.join(", ")));
    QCOMPARE(中身(b.dataFolder() + 残り.front()), 壊れ);
    if (残り.size() == 2) QCOMPARE(中身(b.dataFolder() + 残り.back()), QByteArray("jj"));
    QCOMPARE(db::scalar(共通接続, "PRAGMA integrity_check").toString(), QString("ok"));
    共通接続.close();
  }

  // A finishing at start that fails keeps its record, and the folders the
  // record names stay for the next start, which finishes the run.
  void failed_finishing_keeps_its_folders() {
    TempBooks b;
    const QString F = 控えと今のファイル(b);
    途中で殺す("書戻し後", F + 帳簿ファイル名);
    共通接続.close();
    // ZUG cannot be made: a file holds its name
    QVERIFY(QDir(b.dataFolder() + "ZUG").removeRecursively());
    書く(b.dataFolder() + "ZUG", "");

    共通接続.open(b.bookFile());
    {
      MsgResponder r;
      restore::未了復元完了();
      restore::放置フォルダー削除();
      QVERIFY(本文に(r, "前回の 復元の 残りの作業が 出来ませんでした"));
    }
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM sqlite_master WHERE name = '復元未了作業'").toInt(), 1);
    QCOMPARE(QDir(b.root()).entryList({".trelmont-*"}, QDir::Dirs | QDir::Hidden).size(), 2);
    共通接続.close();

    QVERIFY(QFile::remove(b.dataFolder() + "ZUG"));
    共通接続.open(b.bookFile());
    MsgResponder r;
    restore::未了復元完了();
    restore::放置フォルダー削除();
    QCOMPARE(r.件数(), 0);
    QCOMPARE(番号一覧(共通接続), QStringList{"10000001"});
    QCOMPARE(領域ファイル(b), QStringList{"ZUG/控え.jpg"});
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM sqlite_master WHERE name = '復元未了作業'").toInt(), 0);
    QCOMPARE(作業フォルダ(b), QStringList{});
  }

  // Folders of runs that ended go at start; one a live program holds and
  // one kept after a failed put-back stay.
  void abandoned_folders_are_removed() {
    TempBooks b;
    const QString 親 = b.root() + "/";
    for (const char* n : {".trelmont-hold-aaaaaa", ".trelmont-restore-bbbbbb", ".trelmont-hold-live", ".trelmont-hold-kept"}) {
      QVERIFY(QDir().mkpath(親 + n + "/ZUG"));
      書く(親 + n + "/財務.MDB", "x");
    }
    QLockFile 生きている(親 + ".trelmont-hold-live.lock");
    QVERIFY(生きている.lock());
    書く(親 + ".trelmont-hold-kept.keep", "");
    書く(親 + ".trelmont-restore-gone.lock", "");
    restore::放置フォルダー削除();
    QCOMPARE(QDir(親).entryList({".trelmont-*"}, QDir::Dirs | QDir::Files | QDir::Hidden),
             (QStringList{".trelmont-hold-kept", ".trelmont-hold-kept.keep", ".trelmont-hold-live",
                          ".trelmont-hold-live.lock"}));
  }

  void older_version_is_upgraded() {
    TempBooks b;
    const QString T = 控え作成(b) + 帳簿ファイル名;
    版設定(T, "12.0.00");
    MsgResponder r;
    r.答え({msgbox::vbYes});
    QCOMPARE(restore::FUN復元_もと点検(T), int16_t(0));
    QCOMPARE(restore::復元実行(T), int16_t(0));
    QCOMPARE(FUN設定値読込み("バージョンNO"), QString("12.0.00"));
    データバージョンアップ();
    QCOMPARE(FUN設定値読込み("バージョンNO"), 帳簿バージョン());
  }
};

TRELMONT_TEST_GUILESS_MAIN(RestoreTest)
#include "tst_restore.moc"
