// The start-up on damaged files: each is named for what it is, the program
// neither aborts nor mends the file on its own, and nothing is made outside
// the data folder.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QtTest>
#include <optional>
#include <sqlite3.h>
#include <sys/fsuid.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/data_folder_file.h"
#include "common/globals.h"
#include "maintenance/restore.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/keyboard.h"
#include "platform/paths.h"
#include "platform/picture.h"
#include "platform/printing.h"
#include "common/ui/screen_registry.h"
#include "shell/book_holder.h"
#include "shell/ui/main_window.h"
#include "shell/ui/screens.h"
#include "shell/server_error.h"
#include "shell/workstation.h"
#include "common/workstation_file.h"
#include "shell/startup.h"
#include "shell/startup_checks.h"
#include "tests/support/failing_disk.h"
#include "tests/support/fixture.h"
#include "tests/support/mount_list.h"
#include "tests/support/responder.h"
#include "tests/support/seam.h"
#include "tests/support/small_disk.h"
#include "tests/support/test_main.h"

using namespace msgbox;

namespace {

struct 偽CapsLock : keyboard::CapsLockキー {
  uint16_t 状態() override { return 0; }
  void 押下解放() override {}
};

QByteArray 中身(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void 書く(const QString& file, const QByteArray& bytes) {
  QFile f(file);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// Every file under a folder, relative to it.
QStringList 一覧(const QString& root) {
  QStringList out;
  QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) out << QDir(root).relativeFilePath(it.next());
  out.sort();
  return out;
}

// The case's own current folder while it lives: what the program would make
// there (a relative path taken for a folder) shows, and nothing another
// process writes beside the test does.
class 自分の作業フォルダー {
 public:
  自分の作業フォルダー() { QDir::setCurrent(dir_.path()); }
  ~自分の作業フォルダー() { QDir::setCurrent(前_); }
  自分の作業フォルダー(const 自分の作業フォルダー&) = delete;
  自分の作業フォルダー& operator=(const 自分の作業フォルダー&) = delete;

 private:
  QString 前_ = QDir::currentPath();
  QTemporaryDir dir_;
};

// Every file under a folder but this workstation's running mark, which each
// start writes into the program folder.
QStringList 一覧印抜き(const QString& root) {
  QStringList out = 一覧(root);
  out.removeAll("program/実行中.txt");
  return out;
}

// Root writes anywhere, so a permission bit means nothing to it: as root the
// case runs with file access checked as an ordinary user (nobody), who owns
// the machine's folders. setfsuid moves only the file-access identity.
class 一般利用者として {
 public:
  // 他人の: what stays root's, another user's file for the ordinary user.
  explicit 一般利用者として(const QString& root, const QStringList& 他人の = {}) {
    if (::geteuid() != 0) {
      有効_ = true;
      return;
    }
    ::chown(QFile::encodeName(root).constData(), 誰か, 誰か);
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString f = it.next();
      // a link's own owner, never what it points to
      if (!他人の.contains(QDir::cleanPath(f))) ::lchown(QFile::encodeName(f).constData(), 誰か, 誰か);
    }
    ::setfsgid(誰か);
    ::setfsuid(誰か);
    有効_ = int(::setfsuid(uid_t(-1))) == int(誰か);
    変えた_ = true;
  }
  ~一般利用者として() { 戻す(); }
  void 戻す() {
    if (!変えた_) return;
    ::setfsuid(0);
    ::setfsgid(0);
    変えた_ = false;
  }
  bool 有効() const { return 有効_; }

 private:
  static constexpr uid_t 誰か = 65534;
  bool 有効_ = false;
  bool 変えた_ = false;
};

// What a start may meet in the place of one of its files: another user's
// file it may not read, a folder, a FIFO, a link to /dev/zero, a file past
// its bound. "unreadable" is made by the case, as root with another owner.
void 置く(const QString& path, const QString& kind, qint64 上限 = 0) {
  QFile::remove(path);
  QVERIFY(!QFileInfo::exists(path));
  const QByteArray p = QFile::encodeName(path);
  if (kind == "unreadable") {
    書く(path, "端末 = レジ9\n開始 = 2026/04/20 09:05:00\nPID = 4321\n起動 = x\n");
    QVERIFY(::chmod(p.constData(), ::geteuid() == 0 ? 0600 : 0) == 0);
  } else if (kind == "folder") {
    QVERIFY(QDir().mkpath(path + "/中身"));
  } else if (kind == "empty folder") {
    QVERIFY(QDir().mkpath(path));
  } else if (kind == "link to nowhere") {
    QVERIFY(QFile::link(path + ".gone", path));
  } else if (kind == "FIFO") {
    QVERIFY(::mkfifo(p.constData(), 0600) == 0);
  } else if (kind == "/dev/zero") {
    QVERIFY(QFile::link("/dev/zero", path));
  } else if (kind == "over its bound") {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QVERIFY(f.resize(上限 + 1));
  }
  // older than any mark being made
  const timespec t[2] = {{1700000000, 0}, {1700000000, 0}};
  ::utimensat(AT_FDCWD, p.constData(), t, AT_SYMLINK_NOFOLLOW);
}

// A machine whose data folder holds the book file as the case leaves it.
struct 機械 {
  testsupport::TempBooks books{false};
  偽CapsLock caps;
  QStringList 記録;
  起動時画面 previous;
  std::shared_ptr<printing::システムプリンター> printers;
  機械() {
    path_name::書込み(books.programFolder(), books.dataFolder());
    keyboard::CapsLock設定(&caps);
    起動時画面 g;
    g.サーバーエラー = [this](const QString&, int n, const QString& d) {
      記録 << QString("%1:%2").arg(n).arg(d);
      return QString("終了");
    };
    previous = 起動時画面設定(g);
    printers = printing::システムプリンター設定(std::make_shared<printing::記録プリンター一覧>(QStringList{"テスト機"}, "テスト機"));
  }
  ~機械() {
    printing::システムプリンター設定(printers);
    起動時画面設定(previous);
    keyboard::机上へ返す();
    keyboard::CapsLock設定(nullptr);
    共通接続.close();
  }
};

}  // namespace

class TestDamagedFiles : public QObject {
  Q_OBJECT
 private slots:
  void damagedBookIsNamed_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("reason");
    QTest::newRow("empty book") << "empty" << "ファイルが 空です (0 バイト)";
    QTest::newRow("truncated book") << "truncated" << "ファイルの 一部が 壊れています";
    QTest::newRow("random bytes") << "random" << "帳簿の ファイルではありません";
    QTest::newRow("damaged page") << "page" << "ファイルの 一部が 壊れています";
    QTest::newRow("missing tables") << "tables" << "帳簿の 表が 有りません (年号表、担当者)";
    QTest::newRow("a folder by the book's name") << "folder" << "帳簿の ファイルではありません";
  }
  void damagedBookIsNamed() {
    QFETCH(QString, damage);
    QFETCH(QString, reason);
    機械 m;
    const QString book = m.books.bookFile();
    QByteArray bytes = 中身(book);
    QVERIFY(bytes.size() > 8 * 4096);
    if (damage == "empty") bytes.clear();
    if (damage == "truncated") bytes.truncate(bytes.size() / 2);
    if (damage == "random") {
      QRandomGenerator rng(43);
      for (char& c : bytes) c = char(rng.bounded(256));
    }
    if (damage == "page") {  // the header of a page in the middle of the file
      const qsizetype at = (bytes.size() / 4096 / 2) * 4096;
      for (int i = 0; i < 16; ++i) bytes[at + i] = char(0xff);
    }
    if (damage == "tables") {
      db::Connection c;
      c.open(book);
      db::exec(c, "DROP TABLE 年号表");
      db::exec(c, "DROP TABLE 担当者");
      c.close();
      bytes = 中身(book);
    }
    if (damage == "folder") {
      QVERIFY(QFile::remove(book));
      QVERIFY(QDir().mkpath(book + "/ZUG"));
      bytes.clear();
    } else {
      書く(book, bytes);
    }
    const QStringList before = 一覧(m.books.root());
    const 自分の作業フォルダー 作業;
    const QStringList here = 一覧(QDir::currentPath());

    testsupport::MsgResponder r;
    testsupport::EndCatcher end;
    QVERIFY_THROWS_EXCEPTION(program_end::終了, 起動時処理("初回"));
    QCOMPARE(m.記録, QStringList{QString("%1:%2").arg(帳簿破損番号).arg(reason)});
    QCOMPARE(r.件数(), 0);  // no offer of the starter data over the damaged book
    QVERIFY(!共通接続.isOpen());
    QVERIFY(中身(book) == bytes);
    QStringList after = 一覧印抜き(m.books.root());
    QCOMPARE(after, before);
    QCOMPARE(一覧(QDir::currentPath()), here);
  }

  // The folders of a restore killed on a damaged book, before it put the
  // backup in place, go at the next start, which meets the damaged book
  // again; a folder a live program holds stays.
  void damagedBookStartRemovesAbandonedFolders() {
    機械 m;
    書く(m.books.bookFile(), QByteArray(3 * 4096, 'x'));
    const QString 親 = m.books.root() + "/";
    for (const char* n : {".trelmont-hold-aaaaaa", ".trelmont-restore-bbbbbb", ".trelmont-hold-live"}) {
      QVERIFY(QDir().mkpath(親 + n + "/ZUG"));
      書く(親 + n + "/今.dat", "x");
    }
    QLockFile 生きている(親 + ".trelmont-hold-live.lock");
    QVERIFY(生きている.lock());

    testsupport::MsgResponder r;
    testsupport::EndCatcher end;
    QVERIFY_THROWS_EXCEPTION(program_end::終了, 起動時処理("初回"));
    QCOMPARE(m.記録.size(), 1);
    QCOMPARE(QDir(親).entryList({".trelmont-*"}, QDir::Dirs | QDir::Files | QDir::Hidden),
             (QStringList{".trelmont-hold-live", ".trelmont-hold-live.lock"}));
  }

  // Damage met after the start, by any read or write of a trade table the
  // start-up does not read: once the work that met it has returned, the
  // damaged-book dialog of the start is offered (once), and its restore
  // road puts a backup in place with the damaged file kept beside it.
  void damageMetAfterTheStartOffersTheRestore_data() {
    QTest::addColumn<QString>("answer");
    QTest::newRow("restore") << "復元";
    QTest::newRow("end") << "終了";
  }
  void damageMetAfterTheStartOffersTheRestore() {
    QFETCH(QString, answer);
    機械 m;
    const QString book = m.books.bookFile();
    const QString 控え = m.books.root() + "/BK/";
    qint64 頁 = 0, 頁長 = 0;
    {
      db::Connection c;
      c.open(book);
      db::exec(c, "CREATE TABLE 試験取引 (ID INTEGER PRIMARY KEY, 品名 TEXT)");
      db::Transaction t(c);
      for (int i = 0; i < 2000; ++i) db::exec(c, "INSERT INTO 試験取引 (品名) VALUES (?)", {QString(20, u'品')});
      t.commit();
      QVERIFY(QDir().mkpath(控え + "ZUG"));
      db::オンライン複写(c, book, 控え + 帳簿ファイル名, "integrity_check");
      // a leaf in the middle of the table
      頁 = db::scalar(c, "SELECT pageno FROM dbstat WHERE name = '試験取引' AND pagetype = 'leaf' ORDER BY path LIMIT 1 "
                         "OFFSET 5")
               .toLongLong();
      頁長 = db::scalar(c, "PRAGMA page_size").toLongLong();
      c.close();
    }
    QVERIFY(頁 > 1);
    QByteArray bytes = 中身(book);
    for (int i = 0; i < 16; ++i) bytes[(頁 - 1) * 頁長 + i] = char(0xff);
    書く(book, bytes);

    std::vector<std::function<void()>> 案内;
    int 復元回数 = 0;
    起動時画面 g;
    g.サーバーエラー = [&](const QString&, int n, const QString& d) {
      m.記録 << QString("%1:%2").arg(n).arg(d);
      return m.記録.size() == 1 ? answer : QString("終了");
    };
    g.復元 = [&] {
      ++復元回数;
      restore::復元実行(控え + 帳簿ファイル名);
    };
    g.損傷時の案内 = [&](std::function<void()> f) { 案内.push_back(std::move(f)); };
    const testsupport::暫定 仮(起動時画面設定, g);
    testsupport::MsgResponder r;
    testsupport::EndCatcher end;
    起動時処理("初回");
    帳簿損傷の見張り();
    QVERIFY(共通接続.isOpen());
    QCOMPARE(m.記録, QStringList{});
    // a read and then a write meet the damage: one offer
    QVERIFY_THROWS_EXCEPTION(db::DbError, db::scalar(共通接続, "SELECT sum(length(品名)) FROM 試験取引"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, db::exec(共通接続, "UPDATE 試験取引 SET 品名 = 'x'"));
    QCOMPARE(案内.size(), size_t(1));
    QCOMPARE(m.記録, QStringList{});

    if (answer == "終了") {
      QVERIFY_THROWS_EXCEPTION(program_end::終了, 案内.front()());
      QCOMPARE(m.記録, QStringList{QString("%1:%2").arg(帳簿破損番号).arg("ファイルの 一部が 壊れています")});
      QVERIFY(!共通接続.isOpen());
      // the start wrote its own rows; the damage is left as it was found
      QVERIFY(中身(book).mid((頁 - 1) * 頁長, 頁長) == bytes.mid((頁 - 1) * 頁長, 頁長));
    } else {
      案内.front()();
      QCOMPARE(m.記録.size(), 1);
      QCOMPARE(復元回数, 1);
      QVERIFY(共通接続.isOpen());
      QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 試験取引").toInt(), 2000);
      QCOMPARE(db::scalar(共通接続, "PRAGMA integrity_check").toString(), QString("ok"));
      const QStringList 残り = QDir(m.books.dataFolder()).entryList({"財務.MDB.破損-*"}, QDir::Files);
      QCOMPARE(残り.size(), 1);
      QVERIFY(中身(m.books.dataFolder() + 残り.front()).mid((頁 - 1) * 頁長, 頁長) == bytes.mid((頁 - 1) * 頁長, 頁長));
    }
    db::損傷通知設定(nullptr);
  }

  // Damage the start-up's check does not reach (a leaf deep in the journal)
  // is named by the start-up's own read that meets it, with the same dialog;
  // the file is left as it was found.
  void damageMetByAStartUpReadIsNamed() {
    機械 m;
    const QString book = m.books.bookFile();
    qint64 頁 = 0, 頁長 = 0;
    {
      db::Connection c;
      c.open(book);
      db::Transaction t(c);
      for (int i = 0; i < 3000; ++i)
        db::exec(c, "INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES (?, '2026/04/10', ?, '1', ?)",
                 {QString::number(10000000 + i), QString(20, u'摘'), testsupport::試験月度});
      t.commit();
      // the leaf that holds the newest journal, which the working date is read from
      頁 = db::scalar(c, "SELECT pageno FROM dbstat WHERE name = '主仕訳' AND pagetype = 'leaf' ORDER BY path DESC LIMIT 1")
               .toLongLong();
      頁長 = db::scalar(c, "PRAGMA page_size").toLongLong();
      QVERIFY(db::scalar(c, "SELECT count(*) FROM dbstat WHERE name = '主仕訳' AND pagetype = 'leaf'").toInt() > 2);
      c.close();
    }
    QVERIFY(頁 > 1);
    QByteArray bytes = 中身(book);
    for (int i = 0; i < 16; ++i) bytes[(頁 - 1) * 頁長 + i] = char(0xff);
    書く(book, bytes);

    testsupport::MsgResponder r;
    testsupport::EndCatcher end;
    QVERIFY_THROWS_EXCEPTION(program_end::終了, 起動時処理("初回"));
    QCOMPARE(m.記録, QStringList{QString("%1:%2").arg(帳簿破損番号).arg("ファイルの 一部が 壊れています")});
    QVERIFY(!共通接続.isOpen());
    QVERIFY(中身(book).mid((頁 - 1) * 頁長, 頁長) == bytes.mid((頁 - 1) * 頁長, 頁長));
  }

  // A mark another workstation left on a folder that cannot lock, which
  // this user may not remove (the folder is another user's): said naming
  // the file, then the end, never the same box again.
  void markThatCannotBeRemoved() {
    機械 m;
    const QString data = QDir::cleanPath(m.books.dataFolder());
    const QString 印 = m.books.dataFolder() + "使用中端末.txt";
    書く(印, "端末 = レジ2\n開始 = 2026/04/20 09:05:00\nPID = 4321\n起動 = x\n");
    QVERIFY(QFile::setPermissions(data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                            QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    const testsupport::sshfs上の領域 sshfs(m.books.dataFolder());
    QStringList 文;
    QList<msgbox::Request> 記録;
    {
      一般利用者として 利用者(m.books.root(), {data});
      if (!利用者.有効()) QSKIP("file access cannot be checked as an ordinary user here");
      testsupport::MsgResponder r;
      r.答え({vbOK, vbNo, vbOK});
      testsupport::EndCatcher end;
      QVERIFY_THROWS_EXCEPTION(program_end::終了, 起動時処理("初回"));
      文 = r.本文一覧();
      記録 = r.記録();
    }
    QVERIFY2(文.size() == 3, qPrintable(文.join("\n---\n")));
    QVERIFY2(文.value(1).contains("端末 [ レジ2 ]"), qPrintable(文.value(1)));
    QVERIFY2(文.value(2).startsWith("フォルダー [ " + m.books.dataFolder() + " ]\r\r"
                                    "上記の フォルダーの 印 [ 使用中端末.txt ] を 消せませんでした"),
             qPrintable(文.value(2)));
    QVERIFY(文.value(2).endsWith("終了します"));
    QCOMPARE(記録.value(2).形式, vbOKOnly + vbExclamation);
    QVERIFY(!記録.value(2).詳細.isEmpty());
    QVERIFY(QFile::exists(印));
    QVERIFY(!共通接続.isOpen());
    QCOMPARE(m.記録, QStringList{});
  }

  // A book file or a data folder that cannot be written: named for which it
  // is, and the offered mend makes the next start succeed; the book's bytes
  // stay as they were.
  void readOnlyBookOrFolder_data() {
    QTest::addColumn<bool>("folder");
    QTest::newRow("read-only book file") << false;
    QTest::newRow("read-only data folder") << true;
  }
  void readOnlyBookOrFolder() {
    QFETCH(bool, folder);
    機械 m;
    const QString book = m.books.bookFile();
    const QString data = QDir::cleanPath(m.books.dataFolder());
    const QByteArray bytes = 中身(book);
    const 自分の作業フォルダー 作業;
    const QStringList here = 一覧(QDir::currentPath());
    const auto 読むだけ = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup;
    QVERIFY(QFile::setPermissions(folder ? data : book, folder ? 読むだけ : QFile::ReadOwner | QFile::ReadGroup));
    const QStringList before = 一覧(m.books.root());
    QStringList 文;
    {
      一般利用者として 利用者(m.books.root());
      if (!利用者.有効()) QSKIP("file access cannot be checked as an ordinary user here");
      testsupport::MsgResponder r;
      r.答え({vbOK, vbOK});
      testsupport::EndCatcher end;
      QVERIFY_THROWS_EXCEPTION(program_end::終了, 起動時処理("初回"));
      共通接続.close();
      文 = r.本文一覧();
      // The mend holds for an ordinary user, not only for root.
      QVERIFY(QFileInfo(folder ? data : book).isWritable() || ::geteuid() == 0);
      QVERIFY(!フォルダー書込み不可(data));
    }
    QCOMPARE(文.size(), 2);
    QCOMPARE(文.value(0), folder ? フォルダー書込み不可メッセージ() : 書込み可否点検メッセージ(書込み不可));
    QVERIFY(文.value(0).startsWith(m.books.dataFolder() + "\r\r"));
    QCOMPARE(文.value(1), QString("再起動して下さい\r\r終了します"));
    QVERIFY(QFile::permissions(folder ? data : book) & QFile::WriteOwner);
    QVERIFY(中身(book) == bytes);
    QStringList after = 一覧印抜き(m.books.root());
    after.removeAll("program/DBPS.dat");  // the workstation record, written before the write test
    QCOMPARE(after, before);
    QCOMPARE(一覧(QDir::currentPath()), here);
    QCOMPARE(m.記録, QStringList{});  // no server or damaged-book dialog
  }

  // A book file or data folder of another user that this user may not write
  // or read: the owner and this user are named and the start ends; no mend
  // is offered that cannot work, and nothing is changed.
  void anotherUsersBookOrFolder_data() {
    QTest::addColumn<bool>("folder");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("words");  // what the box must say
    QTest::newRow("book 0644 of another user") << false << 0644 << "の 持ち主は [ root ] です\rこの 利用者 [ nobody ] には 書込みが 許されていません";
    QTest::newRow("book 0600 of another user") << false << 0600 << "] は 読込み出来ません\r\r帳簿の 持ち主は [ root ] です\rこの 利用者 [ nobody ] には 読込みが 許されていません";
    QTest::newRow("data folder 0755 of another user") << true << 0755 << "上記の フォルダーの 持ち主は [ root ] です\rこの 利用者 [ nobody ] には 書込みが 許されていません";
  }
  void anotherUsersBookOrFolder() {
    QFETCH(bool, folder);
    QFETCH(int, mode);
    QFETCH(QString, words);
    if (::geteuid() != 0) QSKIP("files of another user need root to be made");
    機械 m;
    const QString book = m.books.bookFile();
    const QString data = QDir::cleanPath(m.books.dataFolder());
    const QString 対象 = folder ? data : book;
    const QByteArray bytes = 中身(book);
    QVERIFY(::chmod(QFile::encodeName(対象).constData(), mode_t(mode)) == 0);
    QStringList 文;
    {
      一般利用者として 利用者(m.books.root(), {対象});
      if (!利用者.有効()) QSKIP("file access cannot be checked as an ordinary user here");
      testsupport::MsgResponder r;
      r.答え({vbOK, vbOK});
      testsupport::EndCatcher end;
      QVERIFY_THROWS_EXCEPTION(program_end::終了, 起動時処理("初回"));
      共通接続.close();
      文 = r.本文一覧();
    }
    QCOMPARE(文.size(), 1);
    QVERIFY2(文.value(0).contains(words), qPrintable(文.value(0)));
    QVERIFY(文.value(0).contains(data));
    QVERIFY(!文.value(0).contains("書込み禁止を解除する"));
    QVERIFY(文.value(0).endsWith("終了します"));
    QCOMPARE(m.記録, QStringList{});  // no server or damaged-book dialog
    struct stat st {};
    QVERIFY(::stat(QFile::encodeName(対象).constData(), &st) == 0);
    QCOMPARE(st.st_mode & 07777, mode_t(mode));
    QCOMPARE(st.st_uid, uid_t(0));
    QVERIFY(中身(book) == bytes);
  }

  // A disk that gives an input/output error on a sound book, with room and
  // write access: the disk's error with the folder, never the damaged
  // book's road and its restore over the sound book.
  void diskErrorOnASoundBook_data() {
    QTest::addColumn<bool>("reads");
    QTest::addColumn<QString>("page");  // only this index's root page fails to read
    QTest::addColumn<QString>("check");
    QTest::newRow("writes fail") << false << "" << "帳簿を 点検しましたが 壊れては いません";
    QTest::newRow("reads and writes fail") << true << "" << "帳簿を 点検出来ませんでした";
    QTest::newRow("one index page unreadable") << false << "IDX_主仕訳_日付" << "帳簿を 点検出来ませんでした";
  }
  void diskErrorOnASoundBook() {
    QFETCH(bool, reads);
    QFETCH(QString, page);
    QFETCH(QString, check);
    機械 m;
    const QString book = m.books.bookFile();
    const QByteArray bytes = 中身(book);
    qint64 頁 = 0, 頁長 = 0;
    if (!page.isEmpty()) {
      db::Connection c;
      c.open(book, db::OpenMode::ReadOnly);
      頁 = db::scalar(c, "SELECT rootpage FROM sqlite_master WHERE name = ?", {page}).toLongLong();
      頁長 = db::scalar(c, "PRAGMA page_size").toLongLong();
      QVERIFY(頁 > 1);
    }
    QStringList 文;
    {
      std::optional<testsupport::壊れかけの円盤> disk;
      if (page.isEmpty())
        disk.emplace(book, reads);
      else
        disk.emplace(book, testsupport::壊れかけの円盤::読めない所{(頁 - 1) * 頁長, 頁長});
      testsupport::MsgResponder r;
      r.答え({vbOK, vbOK});
      testsupport::EndCatcher end;
      QVERIFY_THROWS_EXCEPTION(program_end::終了, 起動時処理("初回"));
      共通接続.close();
      文 = r.本文一覧();
    }
    QVERIFY2(m.記録.isEmpty(), qPrintable(m.記録.join(" / ")));  // no damaged-book or server dialog
    QCOMPARE(文.size(), 1);
    QVERIFY2(文.value(0).startsWith("帳簿の 読み書きで ディスクの エラーが 発生しました\r\r"
                                    "ファイル [ 財務.MDB ]\rフォルダー [ " + QDir::cleanPath(m.books.dataFolder()) + " ]"),
             qPrintable(文.value(0)));
    QVERIFY(文.value(0).contains(check));
    QVERIFY(中身(book) == bytes);
    testsupport::MsgResponder r;
    起動時処理("初回");
    QVERIFY(共通接続.isOpen());
  }

  // A data folder on a disk with no room, or mounted read-only, holds a sound
  // book: the start says the cause and the folder and ends, never the
  // damaged book's dialog; with room again (or mounted writable) it starts.
  void fullOrReadOnlyDataFolder_data() {
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<qint64>("free");
    QTest::addColumn<bool>("noInode");  // bytes free, every inode used
    QTest::newRow("no room at all") << false << qint64(0) << false;
    QTest::newRow("16 KB free") << false << qint64(16 << 10) << false;
    QTest::newRow("read-only mount") << true << qint64(-1) << false;
    QTest::newRow("no inode left") << false << qint64(-1) << true;
  }
  void fullOrReadOnlyDataFolder() {
    QFETCH(bool, readOnly);
    QFETCH(qint64, free);
    QFETCH(bool, noInode);
    機械 m;
    const QString book = m.books.bookFile();
    const QString data = m.books.dataFolder();
    const QByteArray bytes = 中身(book);
    {
      testsupport::小領域 disk(data, readOnly ? testsupport::小領域::読取専用 : testsupport::小領域::小さな, 64 << 20,
                               noInode ? 64 : 0);
      小領域必須(disk);
      if (!readOnly && !noInode) QVERIFY(disk.詰める(free));
      // a shared folder's sticky mode, which no mend may touch
      if (noInode) {
        QVERIFY(::chmod(QFile::encodeName(data).constData(), 01777) == 0);
        QVERIFY(disk.索引を詰める(0));
        QVERIFY(disk.空き() > (1 << 20));
      }
      testsupport::MsgResponder r;
      r.答え({vbOK, vbOK, vbOK});
      testsupport::EndCatcher end;
      QVERIFY_THROWS_EXCEPTION(program_end::終了, 起動時処理("初回"));
      共通接続.close();
      QCOMPARE(m.記録, QStringList{});  // no damaged-book or server dialog
      const QStringList 文 = r.本文一覧();
      QVERIFY2(!文.isEmpty(), "the start ended without a word");
      const QString 場所 = "フォルダー [ " + QDir::cleanPath(data) + " ]";
      const QString 原因 = readOnly ? "読み取り専用のため 書き込めません" : "ディスクの 空きが 足りないため 書き込めません";
      QVERIFY2(文.join("\n").contains(原因 + "\r\r" + 場所), qPrintable(文.join(" / ")));
      QVERIFY2(文.last().endsWith("終了します"), qPrintable(文.last()));
      if (noInode) {
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(data).constData(), &st) == 0);
        QCOMPARE(st.st_mode & 07777, mode_t(01777));
        QVERIFY(::chmod(QFile::encodeName(data).constData(), 0777) == 0);
      }
      if (!readOnly) disk.空ける();
    }
    QVERIFY(中身(book) == bytes);
    testsupport::MsgResponder r;
    起動時処理("初回");
    QVERIFY(共通接続.isOpen());
    QCOMPARE(m.記録, QStringList{});
  }

  // A Path_NAME.dat that holds no folder is reported; the user picks the data
  // folder again and nothing is made from the record.
  void damagedDataFolderRecord_data() {
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<bool>("tooLongFirst");
    QRandomGenerator rng(7);
    QByteArray random(250, '\0');
    for (char& c : random) c = char(rng.bounded(256));
    QTest::newRow("random Path_NAME.dat") << random << false;
    QByteArray relative(250, '\0');
    relative[0] = 9;
    relative.replace(2, 9, "DB_DATA9/");
    QTest::newRow("relative path") << relative << false;
    QByteArray count(250, '\0');
    count[0] = char(0xff);
    count[1] = char(0x7f);
    count.replace(2, 6, "/tmp/x");
    QTest::newRow("count beyond the record") << count << false;
    // a folder longer than the 50 characters a data folder may have is
    // refused and the question comes again
    QTest::newRow("a folder too long chosen first") << random << true;
  }
  void damagedDataFolderRecord() {
    QFETCH(QByteArray, record);
    QFETCH(bool, tooLongFirst);
    機械 m;
    const QString file = m.books.programFolder() + "Path_NAME.dat";
    書く(file, record);
    // The folder chosen is short whatever the length of the temporary path:
    // a data folder takes at most 50 characters.
    const QString 一時 = QDir::tempPath().size() <= 20 ? QDir::tempPath() : QStringLiteral("/tmp");
    QTemporaryDir 短い(一時 + "/dd-XXXXXX");
    QVERIFY(短い.isValid());
    const QString chosen = 短い.path() + "/";
    QVERIFY(chosen.size() <= 50);
    QVERIFY(QFile::copy(m.books.bookFile(), chosen + "財務.MDB"));
    const QString tooLong = chosen + QString(51, u'x') + "/";
    QVERIFY(QDir().mkpath(tooLong));
    const 自分の作業フォルダー 作業;
    const QStringList here = 一覧(QDir::currentPath());
    const QByteArray book = 中身(chosen + "財務.MDB");
    testsupport::MsgResponder r;
    // a refusal beyond those expected ends the start instead of asking for ever
    r.答え(tooLongFirst ? std::initializer_list<int>{vbYes, vbOK, vbYes, vbOK, vbCancel, vbOK}
                        : std::initializer_list<int>{vbYes, vbOK, vbCancel, vbOK});
    testsupport::EndCatcher end;
    QStringList asked;
    const testsupport::暫定 仮(dialogs::設定, [&](const dialogs::要求& q) -> std::optional<QString> {
      asked << q.題名;
      return tooLongFirst && asked.size() == 1 ? tooLong : chosen;
    });
    bool 終了した = false;
    try {
      起動時処理("初回");
    } catch (const program_end::終了&) {
      終了した = true;
    }
    QVERIFY2(!終了した, qPrintable(r.本文一覧().join(" / ")));
    QVERIFY(r.本文一覧().value(0).startsWith("データ領域の設定ファイルが 壊れています\r\r" + file));
    if (tooLongFirst) {
      QCOMPARE(r.本文一覧().value(1), QString("パス名が間違っています。"));
      QCOMPARE(r.本文一覧().value(2), r.本文一覧().value(0));
    }
    QCOMPARE(asked, QStringList(tooLongFirst ? 2 : 1, "データ領域の選択"));
    QCOMPARE(データ領域パス, chosen);
    QCOMPARE(path_name::読込み(m.books.programFolder()), chosen);
    QVERIFY(共通接続.isOpen());
    共通接続.close();
    QCOMPARE(一覧(QDir::currentPath()), here);
    QVERIFY(中身(chosen + "財務.MDB").size() == book.size());
  }

  // Ending from the question leaves the record as it was.
  void damagedDataFolderRecordEnd() {
    機械 m;
    const QString file = m.books.programFolder() + "Path_NAME.dat";
    QByteArray relative(250, '\0');
    relative[0] = 3;
    relative.replace(2, 3, "ab/");
    書く(file, relative);
    testsupport::MsgResponder r;
    r.答え({vbCancel, vbOK});
    testsupport::EndCatcher end;
    QVERIFY_THROWS_EXCEPTION(program_end::終了, 起動時処理("初回"));
    QCOMPARE(r.本文一覧().value(1), QString("Sorvaneを終了します"));
    QVERIFY(中身(file) == relative);
  }

  // DBPS.dat through the start-up: a missing file means a server with the
  // first staff member and no message; a random record 2 falls back to the
  // same defaults, with a message.
  void workstationRecord_data() {
    QTest::addColumn<bool>("random");
    QTest::newRow("missing DBPS.dat") << false;
    QTest::newRow("random DBPS.dat") << true;
  }
  void workstationRecord() {
    QFETCH(bool, random);
    機械 m;
    QFile::remove(dbps::ファイルパス());
    if (random) {
      QRandomGenerator rng(11);
      QByteArray bytes(3 * 64, '\0');
      for (char& c : bytes) c = char(rng.bounded(256));
      bytes[32] = 1;  // a client flag, which must not be taken from damage
      書く(dbps::ファイルパス(), bytes);
    }
    testsupport::MsgResponder r;
    起動時処理("初回");
    QCOMPARE(運用形態, QString("サーバー"));
    QCOMPARE(dbps::読込み(2).数値欄, int16_t(0));
    if (random) {
      QCOMPARE(r.本文一覧().value(0),
               "端末の記録が 壊れています\r\r" + dbps::ファイルパス() + "\r\r担当者と 運用形態を 既定値に 戻します");
      QVERIFY(パスワード読込み().破損);
      QCOMPARE(パスワード読込み().誤入力許可回数, int16_t(5));  // the damaged count is not offered
    } else {
      QCOMPARE(r.件数(), 0);
      QVERIFY(!パスワード読込み().破損);
      QVERIFY(!パスワード読込み().設定有り);
    }
  }


  // A file the start reads, damaged as a shop's machine damages it (a start
  // with sudo leaves root's files; a folder, a FIFO or a link takes its
  // place; it grows past its bound): the whole start of the main window
  // ends in a box naming the file, then the menu, where the file has its
  // defaults, or a clean end with this run's marks removed.
  void startFileThatCannotBeRead_data() {
    QTest::addColumn<QString>("file");  // program/... or data/...
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("ends");
    const QStringList 種類 = {"unreadable", "folder", "FIFO", "/dev/zero"};
    for (const QString& k : 種類) {
      QTest::addRow("FORM_SIZE.dat %s", qPrintable(k)) << "program/FORM_SIZE.dat" << k << false;
      QTest::addRow("Path_NAME.dat %s", qPrintable(k)) << "program/Path_NAME.dat" << k << false;
      QTest::addRow("DBPS.dat %s", qPrintable(k)) << "program/DBPS.dat" << k << true;
      QTest::addRow("各プリンター.dat %s", qPrintable(k)) << "program/各プリンター.dat" << k << false;
    }
    for (const QString& k : 種類 + QStringList{"over its bound"}) {
      QTest::addRow("実行中.txt %s", qPrintable(k)) << "program/実行中.txt" << k << false;
      QTest::addRow("コンピューター本体.WMF %s", qPrintable(k)) << "program/コンピューター本体.WMF" << k << false;
      // a folder by the mark's name that holds files cannot be cleared:
      // said, and the end
      QTest::addRow("使用中端末.txt %s", qPrintable(k)) << "data/使用中端末.txt" << k << (k == "folder");
    }
    // an empty one is cleared as the running mark's place is, and so is a
    // link to nowhere
    QTest::addRow("使用中端末.txt empty folder") << "data/使用中端末.txt" << "empty folder" << false;
    QTest::addRow("使用中端末.txt link to nowhere") << "data/使用中端末.txt" << "link to nowhere" << false;
  }
  void startFileThatCannotBeRead() {
    QFETCH(QString, file);
    QFETCH(QString, kind);
    QFETCH(bool, ends);
    画面一覧登録();
    機械 m;
    const bool 領域 = file.startsWith("data/");
    const QString 名 = file.section('/', 1);
    const QString path = (領域 ? m.books.dataFolder() : m.books.programFolder()) + 名;
    const QString 実行印 = m.books.programFolder() + "実行中.txt";
    // the folder a damaged Path_NAME.dat is answered with: short, as the
    // data-folder change screen takes it
    QTemporaryDir 短い(QStringLiteral("/tmp/dd-XXXXXX"));
    QVERIFY(短い.isValid());
    QVERIFY(QFile::copy(m.books.bookFile(), 短い.path() + "/財務.MDB"));
    for (const QString& f : {短い.path(), 短い.path() + "/財務.MDB"})
      ::chown(QFile::encodeName(f).constData(), 65534, 65534);
    const testsupport::暫定 選択(dialogs::設定, [&](const dialogs::要求&) -> std::optional<QString> {
      return 短い.path() + "/";
    });
    std::optional<testsupport::sshfs上の領域> sshfs;
    if (領域) sshfs.emplace(m.books.dataFolder());
    const testsupport::暫定 短く(起動時使用中待ち設定, 起動時使用中待ち{1, 3});
    置く(path, kind, 名.endsWith(".WMF") ? picture::最大バイト数 : 使用中印::上限バイト);
    QStringList 文;
    bool 終了した = false;
    bool メニュー = false;
    {
      一般利用者として 利用者(m.books.root(), kind == "unreadable" ? QStringList{QDir::cleanPath(path)} : QStringList{});
      if (!利用者.有効()) QSKIP("file access cannot be checked as an ordinary user here");
      testsupport::MsgResponder r;
      // the share's notice, then the mark's question: cleared
      if (領域) r.答え({vbOK, vbNo});
      testsupport::EndCatcher end;
      {
        MainWindow w;
        try {
          w.起動時のみの処理();
        } catch (const program_end::終了&) {
          終了した = true;
        }
        メニュー = screen_registry::表示中("メニューFORM") != nullptr;
      }
      文 = r.本文一覧();
      db::損傷通知設定(nullptr);
      共通接続.close();
      利用者.戻す();
      if (終了した) QVERIFY2(!QFileInfo::exists(実行印) || 名 == "実行中.txt", "the run's mark stayed after its end");
    }
    const QString 全文 = 文.join("\n---\n");
    QVERIFY2(std::any_of(文.cbegin(), 文.cend(), [&](const QString& t) { return t.contains(名); }), qPrintable(全文));
    QVERIFY2(!全文.contains("処理中に エラーが 発生しました"), qPrintable(全文));
    // a pipe or a device said only for what is one
    if (kind != "FIFO" && kind != "/dev/zero") QVERIFY2(!全文.contains("パイプ"), qPrintable(全文));
    // root's file, as a start with sudo leaves it: whose it is (the running
    // mark is made anew)
    if (kind == "unreadable" && ::geteuid() == 0 && !領域 && 名 != "実行中.txt") QVERIFY2(全文.contains("持ち主は [ root ]"), qPrintable(全文));
    QCOMPARE(終了した, ends);
    QCOMPARE(メニュー, !ends);
    if (ends) QVERIFY2(文.last().endsWith("終了します"), qPrintable(全文));
    // a link is taken away, never followed
    QVERIFY(QFileInfo("/dev/zero").isFile() == false && QFileInfo::exists("/dev/zero"));
    if (名 == "実行中.txt" && kind != "folder") QCOMPARE(使用中印::読込み(実行印)->PID, qint64(::getpid()));
  }

  void damagedBookDialogWording() {
    帳簿ファイル名 = "財務.MDB";
    const サーバーエラー文面 t = FUNサーバーエラー文面("/data/", 帳簿破損番号, "帳簿の ファイルではありません");
    QCOMPARE(t.Label1, QString("帳簿ファイルが 壊れています。"));
    QCOMPARE(t.Label3, QString("/data/財務.MDB"));
    QCOMPARE(t.Label4, QString("帳簿の ファイルではありません"));
    QCOMPARE(t.題名, QString("帳簿エラー"));
    QVERIFY(t.破損);
    // A folder that cannot be reached keeps the server wording.
    const サーバーエラー文面 s = FUNサーバーエラー文面("//srv/d/", -2147467259, "パス '//srv/d/' は有効なパスではありません。");
    QCOMPARE(s.Label1, QString("サーバーが立ち上っていないか　接続されていません。"));
    QVERIFY(!s.破損);
  }
};

TRELMONT_TEST_MAIN(TestDamagedFiles)
#include "tst_damaged_files.moc"
