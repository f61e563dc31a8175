#include <QDir>
#include <QFile>
#include <QtTest>
#include <algorithm>
#include <chrono>
#include <thread>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <sys/mount.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <climits>

#include "common/failure_text.h"
#include "common/globals.h"
#include "maintenance/backup.h"
#include "platform/db.h"
#include "platform/file_read.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/program_end.h"
#include "platform/text.h"
#include "tests/support/bad_files.h"
#include "tests/support/failing_disk.h"
#include "tests/support/fault_cases.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/seam.h"
#include "tests/support/small_disk.h"
#include "tests/support/test_main.h"

using namespace testsupport;

// A file layer under the whole test program that takes no name beyond
// ASCII below one folder, as a FAT stick mounted without UTF-8 names does:
// making a file or a folder with such a name there fails with 拒む番号.
namespace 名前拒否 {
std::string 先;
int 番号 = EPERM;
bool 拒む(const char* p) {
  if (先.empty() || !p) return false;
  const std::string_view s(p);
  if (s.substr(0, 先.size()) != 先) return false;
  // a missing folder on the way is missing first, as on the disk
  const std::string 親(s.substr(0, s.find_last_of('/')));
  struct stat st {};
  if (::stat(親.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  return std::any_of(s.begin() + qsizetype(先.size()), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}
template <class F>
F 本物(const char* 名) {
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, 名));
}
int 開く(const char* 名, const char* p, int flags, va_list a) {
  const mode_t m = (flags & (O_CREAT | O_TMPFILE)) ? mode_t(va_arg(a, unsigned)) : 0;
  if ((flags & O_CREAT) && 拒む(p)) {
    errno = 番号;
    return -1;
  }
  return 本物<int (*)(const char*, int, ...)>(名)(p, flags, m);
}
// While it lives, 場所 and below refuse such names with e.
struct 有効 {
  有効(const QString& 場所, int e) {
    先 = QFile::encodeName(QDir::cleanPath(場所)).toStdString();
    番号 = e;
  }
  ~有効() { 先.clear(); }
};
}  // namespace 名前拒否

// The same layer failing every positioned write to a file below one folder
// with EIO, as a worn or half-pulled stick answers: the folder is there,
// files are made, their bytes never land.
namespace 書込み拒否 {
std::string 先;
bool 拒む(int fd) {
  if (先.empty()) return false;
  char 名[PATH_MAX];
  const std::string fdの名 = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = ::readlink(fdの名.c_str(), 名, sizeof 名 - 1);
  return n > 0 && std::string_view(名, size_t(n)).substr(0, 先.size()) == 先;
}
struct 有効 {
  explicit 有効(const QString& 場所) { 先 = QFile::encodeName(QDir::cleanPath(場所)).toStdString(); }
  ~有効() { 先.clear(); }
};
}  // namespace 書込み拒否

extern "C" {
ssize_t pwrite(int fd, const void* b, size_t n, off_t o) {
  if (書込み拒否::拒む(fd)) return errno = EIO, -1;
  return 名前拒否::本物<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite")(fd, b, n, o);
}
ssize_t pwrite64(int fd, const void* b, size_t n, off64_t o) {
  if (書込み拒否::拒む(fd)) return errno = EIO, -1;
  return 名前拒否::本物<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64")(fd, b, n, o);
}
int open(const char* p, int flags, ...) {
  va_list a;
  va_start(a, flags);
  const int r = 名前拒否::開く("open", p, flags, a);
  va_end(a);
  return r;
}
int open64(const char* p, int flags, ...) {
  va_list a;
  va_start(a, flags);
  const int r = 名前拒否::開く("open64", p, flags, a);
  va_end(a);
  return r;
}
int mkdir(const char* p, mode_t m) noexcept {
  if (名前拒否::拒む(p)) {
    errno = 名前拒否::番号;
    return -1;
  }
  return 名前拒否::本物<int (*)(const char*, mode_t)>("mkdir")(p, m);
}
}

namespace {


void 書く(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
  f.write(bytes);
}

QByteArray 読む(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList 設定行(db::Connection& c) {
  QStringList out;
  db::Query q(c, "SELECT NO, 設定項目, 設定値, 初期値 FROM 各種設定値 ORDER BY rowid");
  while (q.next()) out << q.text(0) + "|" + q.text(1) + "|" + q.text(2) + "|" + q.text(3);
  return out;
}

// An older backup: its own book file, a file the data folder no longer has,
// and pictures.
void 旧バックアップ作成(const QString& F) {
  QDir().mkpath(F + "ZUG");
  {
    db::Connection old;
    old.create(F + "財務.MDB");
    db::exec(old, "CREATE TABLE 旧 (x INTEGER)");
    db::exec(old, "INSERT INTO 旧 VALUES (1)");
  }
  書く(F + "古い.dat", "old");
  書く(F + "ZUG/a.jpg", "old picture");
  書く(F + "ZUG/古い.jpg", "gone");
}

QByteArray 記録(const QString& s) {
  QByteArray b = cp932::符号化(s);
  b.append(QByteArray(backup::記録長 - b.size(), ' '));
  return b;
}

}  // namespace

class BackupTest : public QObject {
  Q_OBJECT

 private slots:
  void copyIsCompleteAndSound();
  void replacesPreviousBackup();
  void keepsUnrelatedFiles();
  void failureLeavesPreviousBackup_data();
  void failureLeavesPreviousBackup();
  void onARefusingDisk_data();
  void onARefusingDisk();
  void destinationChecks_data();
  void destinationChecks();
  void folderTwoLevelsDownIsToldAndTheProgramGoesOn();
  void aRefusingDestinationIsToldAndTheProgramGoesOn_data();
  void aRefusingDestinationIsToldAndTheProgramGoesOn();
  void aHalfCopyLeftOnADiskGoneReadOnlyIsNamed();
  void aDiskRefusingJapaneseNamesIsToldAndTheProgramGoesOn_data();
  void aDiskRefusingJapaneseNamesIsToldAndTheProgramGoesOn();
  void aDestinationGoneDuringTheCopyIsNotComplete_data();
  void aDestinationGoneDuringTheCopyIsNotComplete();
  void theBooksCopyRefusedByTheDestinationNamesTheDestination_data();
  void theBooksCopyRefusedByTheDestinationNamesTheDestination();
  void aFullBackupDiskIsToldAndTheProgramGoesOn();
  void aBackupDiskWithNoRoomLeft_data();
  void aBackupDiskWithNoRoomLeft();
  void pathRules_data();
  void pathRules();
  void destinationsFileLayout();
  void registering();
  void defaultLine_data();
  void defaultLine();
  void lastDestinationThatIsAFifoHoldsNoBackup();
  void badDestinationFileIsNamed_data();
  void badDestinationFileIsNamed();
  void firstUseRegistersBuiltInDefault();
  void deletion_data();
  void deletion();
};

void BackupTest::copyIsCompleteAndSound() {
  TempBooks books;
  db::exec(共通接続, "INSERT INTO 各種設定値 (NO, 設定項目, 設定値, 初期値) VALUES ('999', '試験項目', 'あいう', ' ')");
  書く(books.dataFolder() + "社名.dat", "shop");
  書く(books.dataFolder() + "ZUG/a.jpg", "picture a");
  書く(books.dataFolder() + "ZUG/sub/b.bmp", "picture b");
  書く(books.dataFolder() + "財務.MDB-journal", "");  // empty: not hot, but never part of a copy
  const QString F = books.root() + "/backup/";
  QDir().mkpath(F);

  MsgResponder r;
  QCOMPARE(backup::バックアップ実行(F + "財務.MDB"), int16_t(0));
  QCOMPARE(r.本文一覧(), QStringList{"バックアップ 完了です"});

  db::Connection copy;
  copy.open(F + "財務.MDB", db::OpenMode::ReadOnly);
  QCOMPARE(db::scalar(copy, "PRAGMA integrity_check").toString(), QString("ok"));
  QCOMPARE(設定行(copy), 設定行(共通接続));
  copy.close();
  QCOMPARE(読む(F + "社名.dat"), QByteArray("shop"));
  QCOMPARE(読む(F + "ZUG/a.jpg"), QByteArray("picture a"));
  QCOMPARE(読む(F + "ZUG/sub/b.bmp"), QByteArray("picture b"));
  QVERIFY(!QFile::exists(F + "財務.MDB-journal"));
  QVERIFY(!QFile::exists(F + backup::作業フォルダ名));
}

void BackupTest::replacesPreviousBackup() {
  TempBooks books;
  書く(books.dataFolder() + "ZUG/a.jpg", "new picture");
  const QString F = books.root() + "/backup/";
  旧バックアップ作成(F);

  MsgResponder r;
  QCOMPARE(backup::バックアップ実行(F + "財務.MDB"), int16_t(0));
  db::Connection copy;
  copy.open(F + "財務.MDB", db::OpenMode::ReadOnly);
  QCOMPARE(設定行(copy), 設定行(共通接続));
  QVERIFY(!db::scalar(copy, "SELECT count(*) FROM sqlite_master WHERE name = '旧'").toInt());
  copy.close();
  QCOMPARE(読む(F + "ZUG/a.jpg"), QByteArray("new picture"));
  // the previous backup's files that the data folder no longer has are gone
  QVERIFY(!QFile::exists(F + "古い.dat"));
  QVERIFY(!QFile::exists(F + "ZUG/古い.jpg"));
}

void BackupTest::keepsUnrelatedFiles() {
  TempBooks books;
  const QString F = books.root() + "/backup/";
  旧バックアップ作成(F);
  書く(F + "見積り.docx", "the user's document");
  書く(F + "ZUG/メモ.txt", "a note");
  MsgResponder r;
  QCOMPARE(backup::バックアップ実行(F + "財務.MDB"), int16_t(0));
  QCOMPARE(読む(F + "見積り.docx"), QByteArray("the user's document"));
  QCOMPARE(読む(F + "ZUG/メモ.txt"), QByteArray("a note"));
  QVERIFY(!QFile::exists(F + "古い.dat"));
}

void BackupTest::failureLeavesPreviousBackup_data() {
  QTest::addColumn<QString>("case_");
  QTest::newRow("parent is a regular file") << "file";
  QTest::newRow("a folder stands where a data file goes") << "folder";
}

void BackupTest::failureLeavesPreviousBackup() {
  QFETCH(QString, case_);
  TempBooks books;
  書く(books.dataFolder() + "社名.dat", "shop");
  QString F;
  if (case_ == "file") {
    F = books.root() + "/afile/";
    書く(books.root() + "/afile", "a plain file");
  } else {
    F = books.root() + "/backup/";
    旧バックアップ作成(F);
    QDir().mkpath(F + "社名.dat");
  }
  const QByteArray 旧帳簿 = 読む(F + "財務.MDB");
  const QByteArray 旧絵 = 読む(F + "ZUG/a.jpg");

  MsgResponder r;
  QCOMPARE(backup::バックアップ実行(F + "財務.MDB"), int16_t(1));
  QCOMPARE(r.件数(), 1);
  QVERIFY2(r.記録()[0].本文.startsWith("バックアップ 出来ませんでした"), qPrintable(r.記録()[0].本文));
  QVERIFY2(!r.記録()[0].本文.contains(testsupport::技術文()), qPrintable(r.記録()[0].本文));
  QCOMPARE(r.記録()[0].アイコン(), int(msgbox::vbCritical));
  if (case_ == "file") {
    QCOMPARE(読む(books.root() + "/afile"), QByteArray("a plain file"));
  } else {
    QCOMPARE(読む(F + "財務.MDB"), 旧帳簿);
    QCOMPARE(読む(F + "ZUG/a.jpg"), 旧絵);
    QVERIFY(QFile::exists(F + "古い.dat"));
    QVERIFY(!QFile::exists(F + backup::作業フォルダ名));
  }
}

void BackupTest::onARefusingDisk_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<qint64>("free");  // bytes left free on the backup disk; -1 as it is
  QTest::addColumn<QString>("words");  // the cause, in the box's own text; empty: the backup is made
  QTest::addColumn<QString>("picture");  // a large picture the data folder's ZUG holds, when not ""
  QTest::addColumn<bool>("disk");  // the test's folders lie under one named "disk"
  const QString 満杯 = "ディスクの 空きが 足りないため 書き込めません";
  QTest::newRow("full") << int(小領域::小さな) << qint64(0) << 満杯 << "" << false;
  QTest::newRow("a few blocks free") << int(小領域::小さな) << qint64(32 << 10) << 満杯 << "" << false;
  QTest::newRow("room for half the book") << int(小領域::小さな) << qint64(-2) << 満杯 << "" << false;
  QTest::newRow("room enough") << int(小領域::小さな) << qint64(-1) << QString() << "" << false;
  QTest::newRow("read-only") << int(小領域::読取専用) << qint64(-1) << "読み取り専用のため 書き込めません" << ""
                             << false;
  // the book goes in, a picture of ZUG does not
  QTest::newRow("room for the book, not a picture") << int(小領域::小さな) << qint64(-3) << 満杯 << "ZUG/大.jpg"
                                                    << false;
  QTest::newRow("picture of a sub-folder") << int(小領域::小さな) << qint64(-3) << 満杯 << "ZUG/店/大.jpg" << false;
  QTest::newRow("under a folder named disk, full") << int(小領域::小さな) << qint64(0) << 満杯 << "" << true;
  QTest::newRow("under a folder named disk, read-only")
      << int(小領域::読取専用) << qint64(-1) << "読み取り専用のため 書き込めません" << "" << true;
}

// The backup disk refuses: the previous backup stays whole and the box
// names the file and the folder that could not be written, and why.
void BackupTest::onARefusingDisk() {
  QFETCH(int, kind);
  QFETCH(qint64, free);
  QFETCH(QString, words);
  QFETCH(QString, picture);
  QFETCH(bool, disk);
  std::optional<ディスクという名の下で> 名;
  if (disk) 名.emplace();
  TempBooks books;
  書く(books.dataFolder() + "社名.dat", QByteArray(8 << 10, 's'));
  constexpr qint64 絵の大きさ = 4 << 20;
  if (!picture.isEmpty()) 書く(books.dataFolder() + picture, QByteArray(絵の大きさ, 'p'));
  const QString F = books.root() + "/backup/";
  旧バックアップ作成(F);
  const qint64 帳簿 = QFileInfo(books.bookFile()).size();
  小領域 領域(F, 小領域::種類(kind), 4 * 帳簿 + (1 << 20) + (picture.isEmpty() ? 0 : 2 * 絵の大きさ));
  小領域必須(領域);
  if (free != -1) QVERIFY(領域.詰める(free == -2 ? 帳簿 / 2 : free == -3 ? 2 * 帳簿 + (256 << 10) : free));
  const QByteArray 旧帳簿 = 読む(F + "財務.MDB");

  MsgResponder r;
  QCOMPARE(backup::バックアップ実行(F + "財務.MDB"), int16_t(words.isEmpty() ? 0 : 1));
  QCOMPARE(r.件数(), 1);
  const msgbox::Request& m = r.記録()[0];
  QVERIFY(!QFile::exists(F + backup::作業フォルダ名));
  if (words.isEmpty()) {
    QCOMPARE(m.本文, QString("バックアップ 完了です"));
    db::Connection copy;
    copy.open(F + "財務.MDB", db::OpenMode::ReadOnly);
    QCOMPARE(設定行(copy), 設定行(共通接続));
    return;
  }
  QVERIFY2(m.本文.startsWith("バックアップ 出来ませんでした\r\r" + words), qPrintable(m.本文));
  // the backup's folder, never the data folder the copy was read from; a
  // picture in the folder of ZUG it goes to
  const QFileInfo 先(QDir::cleanPath(F + (picture.isEmpty() ? "財務.MDB" : picture)));
  QVERIFY2(m.本文.contains("フォルダー [ " + 先.absolutePath() + " ]"), qPrintable(m.本文));
  if (kind == 小領域::小さな) QVERIFY2(m.本文.contains("ファイル [ " + 先.fileName() + " ]"), qPrintable(m.本文));
  QVERIFY2(!m.本文.contains(books.dataFolder()), qPrintable(m.本文));
  QVERIFY2(!m.本文.contains(testsupport::技術文()), qPrintable(m.本文));
  QVERIFY2(!m.本文.contains(QRegularExpression("space|error|Read-only|block", QRegularExpression::CaseInsensitiveOption)),
           qPrintable(m.本文));
  QVERIFY2(!m.詳細.isEmpty(), "the error's own text is behind the detail button");
  QCOMPARE(m.アイコン(), int(msgbox::vbCritical));
  QCOMPARE(読む(F + "財務.MDB"), 旧帳簿);
  QCOMPARE(読む(F + "ZUG/a.jpg"), QByteArray("old picture"));
  QVERIFY(QFile::exists(F + "古い.dat"));
}

void BackupTest::destinationChecks_data() {
  QTest::addColumn<QString>("dest");        // {root} and {data} stand for the folders
  QTest::addColumn<QString>("setup");       // "", "backup", "readonly"
  QTest::addColumn<int>("answer");          // to the question, when one comes
  QTest::addColumn<int>("result");
  QTest::addColumn<QString>("message");     // part of the last message
  QTest::addColumn<QString>("title");

  QTest::newRow("root of the file system") << "/財務.MDB" << "" << 0 << 1 << "直接バックアップは" << "";
  QTest::newRow("the book file itself, other letter case") << "{data}財務.mdb" << "" << 0 << 1
                                                           << "コピー元とバックアップ先が同じです" << "";
  QTest::newRow("no drive") << "backup/財務.MDB" << "" << 0 << 1 << "ドライブ名が 有りません" << "";
  QTest::newRow("new folder, yes") << "{root}/new/財務.MDB" << "" << int(msgbox::vbYes) << 0
                                   << "ﾊﾞｯｸｱｯﾌﾟ(ｺﾋﾟｰ)します" << "";
  QTest::newRow("new folder, no") << "{root}/new/財務.MDB" << "" << int(msgbox::vbNo) << 1
                                  << "ﾊﾞｯｸｱｯﾌﾟ(ｺﾋﾟｰ)します" << "";
  QTest::newRow("earlier backup, yes") << "{root}/old/財務.MDB" << "backup" << int(msgbox::vbYes) << 0
                                       << "バックアップされたデーターが有ります。" << "既存のデータ－が有ります。";
  QTest::newRow("earlier backup marked read-only") << "{root}/old/財務.MDB" << "readonly" << 0 << 1
                                                   << "読取り専用の 帳簿データ" << "";
}

void BackupTest::destinationChecks() {
  QFETCH(QString, dest);
  QFETCH(QString, setup);
  QFETCH(int, answer);
  QFETCH(int, result);
  QFETCH(QString, message);
  QFETCH(QString, title);
  TempBooks books;
  dest.replace("{root}", books.root()).replace("{data}", books.dataFolder());
  const QString F = backup::FUNディレクトリー取得(dest);
  if (!setup.isEmpty()) {
    書く(F + "財務.MDB", "earlier");
    if (setup == "readonly") QFile::setPermissions(F + "財務.MDB", QFile::ReadOwner | QFile::ReadUser);
  }

  MsgResponder r;
  r.答え({answer});
  QCOMPARE(backup::バックアップ先の点検(dest), int16_t(result));
  QVERIFY(r.件数() > 0);
  const msgbox::Request last = r.記録().last();
  QVERIFY2(last.本文.contains(message), qPrintable(last.本文));
  QCOMPARE(last.題名, title);
  if (answer != 0) {
    // the probes leave nothing behind; the folder is there for the copy
    QVERIFY(QFileInfo(F).isDir());
    QVERIFY(!QFile::exists(F + "仮点検.dat"));
    QVERIFY(!QFile::exists(books.root() + "/DBDATA_TEST"));
  }
  if (setup == "backup") QVERIFY(last.本文.contains(backup::FUN最終更新日時調べ(F + "財務.MDB")));
}

void BackupTest::folderTwoLevelsDownIsToldAndTheProgramGoesOn() {
  // the probe makes one level only: the folder is said missing, the program goes on
  TempBooks books;
  MsgResponder r;
  EndCatcher end;
  QCOMPARE(backup::バックアップ先の点検(books.root() + "/a/b/財務.MDB"), int16_t(1));
  QCOMPARE(end.回数(), 0);
  QCOMPARE(r.件数(), 1);
  const msgbox::Request& m = r.記録()[0];
  QVERIFY2(m.本文.startsWith("バックアップ 出来ませんでした\r\rフォルダーが 見つからないため 書き込めません\r\r"
                             "フォルダー [ " + books.root() + "/a/b ]"),
           qPrintable(m.本文));
  QVERIFY2(m.詳細.contains("エラー番号 = 76"), qPrintable(m.詳細));
  QCOMPARE(m.アイコン(), int(msgbox::vbCritical));
  QVERIFY(!QFileInfo::exists(books.root() + "/a"));
}

// A destination that refuses the probes (a stick whose writes fail, a
// folder this user may not write) is said in the shop's words with the
// folder and the cause; the system's text is behind the detail button and
// the program goes on. The probes leave nothing behind.
void BackupTest::aRefusingDestinationIsToldAndTheProgramGoesOn_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<QString>("words");
  QTest::addColumn<int>("error");
  QTest::newRow("the probe's write fails with EIO")
      << "EIO" << "ディスク または ネットワークとの 接続が 切れたため 書き込めません\r\rフォルダー [ {F} ]" << int(EIO);
  QTest::newRow("a folder this user may not write")
      << "another user's" << "この 利用者には フォルダーへの 書込みが 許されていません\r\rフォルダー [ {F} ]" << int(EACCES);
}

void BackupTest::aRefusingDestinationIsToldAndTheProgramGoesOn() {
  QFETCH(QString, how);
  QFETCH(QString, words);
  QFETCH(int, error);
  TempBooks books;
  const QString F = books.root() + "/stick/BK/";
  QVERIFY(QDir().mkpath(F));
  words.replace("{F}", QDir::cleanPath(F));
  MsgResponder r;
  r.答え({msgbox::vbYes});
  EndCatcher end;
  int16_t 結果 = -1;
  if (how == "EIO") {
    書込み拒否::有効 拒否(F);
    結果 = backup::バックアップ先の点検(F + "財務.MDB");
  } else {
    if (::geteuid() != 0) QSKIP("a folder of another user needs root to be made");
    // root's folder, 0755, and this user an ordinary one (nobody)
    for (const QString& d : {books.root(), books.root() + "/stick", QDir::cleanPath(F)})
      QVERIFY(::chmod(QFile::encodeName(d).constData(), 0755) == 0);
    ::setfsgid(65534);
    ::setfsuid(65534);
    const bool 変えた = int(::setfsuid(uid_t(-1))) == 65534;
    if (変えた) 結果 = backup::バックアップ先の点検(F + "財務.MDB");
    ::setfsuid(0);
    ::setfsgid(0);
    if (!変えた) QSKIP("file access cannot be checked as an ordinary user here");
  }
  QCOMPARE(結果, int16_t(1));
  QCOMPARE(end.回数(), 0);
  QCOMPARE(r.件数(), 1);
  const msgbox::Request& m = r.記録()[0];
  QVERIFY2(m.本文.startsWith("バックアップ 出来ませんでした\r\r" + words), qPrintable(m.本文));
  QVERIFY2(!m.本文.contains("ﾄﾞﾗｲﾌﾞ") && !m.本文.contains(testsupport::技術文()), qPrintable(m.本文));
  QVERIFY2(m.詳細.contains(QString::fromLocal8Bit(std::strerror(error))), qPrintable(m.詳細));
  QCOMPARE(m.アイコン(), int(msgbox::vbCritical));
  QVERIFY(!QFileInfo::exists(F + "仮点検.dat"));
  QVERIFY(!QFileInfo::exists(F + "DBDATA_TEST"));
}

// A stick that takes no Japanese file name (FAT mounted without UTF-8
// names) cannot hold the book's: said so in the shop's words, what would
// work with it, the system's text behind the detail button; the program
// goes on and the probes leave nothing behind.
void BackupTest::aDiskRefusingJapaneseNamesIsToldAndTheProgramGoesOn_data() {
  QTest::addColumn<int>("error");
  QTest::addColumn<QString>("folder");  // the backup folder on the stick
  QTest::newRow("EPERM, folder there") << int(EPERM) << "BK";
  QTest::newRow("EINVAL, folder there") << int(EINVAL) << "BK";
  QTest::newRow("EPERM, Japanese folder to make") << int(EPERM) << "控え";
  QTest::newRow("EILSEQ, folder to make") << int(EILSEQ) << "new";
}

void BackupTest::aDiskRefusingJapaneseNamesIsToldAndTheProgramGoesOn() {
  QFETCH(int, error);
  QFETCH(QString, folder);
  TempBooks books;
  const QString 棒 = books.root() + "/stick/";
  QVERIFY(QDir().mkpath(棒));
  if (folder == "BK") QVERIFY(QDir().mkpath(棒 + folder));
  const QString F = 棒 + folder + "/";
  名前拒否::有効 拒否(棒, error);
  MsgResponder r;
  r.答え({msgbox::vbYes});
  EndCatcher end;
  QCOMPARE(backup::バックアップ先の点検(F + "財務.MDB"), int16_t(1));
  QCOMPARE(end.回数(), 0);
  QCOMPARE(r.件数(), 1);
  const msgbox::Request& m = r.記録()[0];
  QVERIFY2(m.本文.startsWith("バックアップ 出来ませんでした\r\r"), qPrintable(m.本文));
  QVERIFY2(m.本文.contains("日本語の ファイル名を 受け付けません"), qPrintable(m.本文));
  // the folder that refused: the stick's, where the backup folder's own name is refused
  const bool 和名 = folder == "控え";
  QVERIFY2(m.本文.contains("[ " + QDir::cleanPath(和名 ? 棒 : F) + " ]"), qPrintable(m.本文));
  QVERIFY2(m.本文.contains("フォーマット"), qPrintable(m.本文));
  QVERIFY2(!m.本文.contains(testsupport::技術文()), qPrintable(m.本文));
  QVERIFY2(!m.本文.contains(QString::fromLocal8Bit(std::strerror(error))), qPrintable(m.本文));
  QVERIFY2(m.詳細.contains(QString::fromLocal8Bit(std::strerror(error))), qPrintable(m.詳細));
  QCOMPARE(m.アイコン(), int(msgbox::vbCritical));
  QCOMPARE(QDir(棒).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
           和名 ? QStringList{} : QStringList{folder});
  if (!和名) QVERIFY(QDir(F).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

void BackupTest::aDestinationGoneDuringTheCopyIsNotComplete_data() {
  QTest::addColumn<QString>("point");  // where in the run the stick goes
  QTest::addColumn<QString>("words");
  QTest::newRow("after the book's copy") << "帳簿複写後" << "フォルダーが 見つからないため 書き込めません";
  QTest::newRow("after the names are replaced") << "置換え後" << "書いた データが 見つかりません";
}

// The stick goes (unmounted lazily, as a desktop does when it is pulled)
// during the copy: the backup is not said complete, the box names the
// destination and why, the restore is not pointed at it.
void BackupTest::aDestinationGoneDuringTheCopyIsNotComplete() {
  QFETCH(QString, point);
  QFETCH(QString, words);
  TempBooks books;
  書く(books.dataFolder() + "社名.dat", "shop");
  書く(books.dataFolder() + "ZUG/a.jpg", "picture a");
  const QString 棒 = books.root() + "/stick";
  小領域 領域(棒, 小領域::小さな, 4 * QFileInfo(books.bookFile()).size() + (1 << 20));
  小領域必須(領域);
  const QString F = 棒 + "/BK/";
  QVERIFY(QDir().mkpath(F));
  int 外した = 0;
  const 暫定 仮(backup::実行障害点, std::function<void(const QString&)>([&](const QString& s) {
                 if (s == point && ::umount2(QFile::encodeName(棒).constData(), MNT_DETACH) == 0) ++外した;
               }));
  MsgResponder r;
  QCOMPARE(backup::バックアップ実行(F + "財務.MDB"), int16_t(1));
  QCOMPARE(外した, 1);
  QCOMPARE(r.件数(), 1);
  const msgbox::Request& m = r.記録()[0];
  QVERIFY2(m.本文.startsWith("バックアップ 出来ませんでした\r\r"), qPrintable(m.本文));
  QVERIFY2(m.本文.contains("[ " + QDir::cleanPath(F)), qPrintable(m.本文));
  QVERIFY2(m.本文.contains(words), qPrintable(m.本文));
  QVERIFY2(!m.本文.contains(backup::作業フォルダ名), qPrintable(m.本文));
  QVERIFY2(!m.本文.contains(testsupport::技術文()), qPrintable(m.本文));
  QCOMPARE(m.アイコン(), int(msgbox::vbCritical));
  QVERIFY(!QFileInfo::exists(F));
  QVERIFY(backup::前回バックアップ先() != F + "財務.MDB");
}

// The stick's disk fails the writes of the book's copy (the I/O error of a
// stick pulled mid-copy): the box names the backup's folder, never the
// book it was read from, and the book stays as it was.
void BackupTest::theBooksCopyRefusedByTheDestinationNamesTheDestination_data() {
  QTest::addColumn<int>("fails");  // what of the copy the disk fails with EIO
  QTest::newRow("its writes") << int(testsupport::壊れかけの円盤::書込みと同期);
  QTest::newRow("its sync") << int(testsupport::壊れかけの円盤::同期だけ);
}

void BackupTest::theBooksCopyRefusedByTheDestinationNamesTheDestination() {
  QFETCH(int, fails);
  TempBooks books;
  const QString F = books.root() + "/stick/BK/";
  QVERIFY(QDir().mkpath(F));
  const QByteArray 前 = 読む(books.bookFile());
  MsgResponder r;
  {
    // every write or sync under F fails, as on a stick pulled during the book's copy
    const testsupport::壊れかけの円盤 円盤(F, false, testsupport::壊れかけの円盤::失敗(fails));
    QCOMPARE(backup::バックアップ実行(F + "財務.MDB"), int16_t(1));
  }
  QCOMPARE(r.件数(), 1);
  const msgbox::Request& m = r.記録()[0];
  QVERIFY2(m.本文.startsWith("バックアップ 出来ませんでした\r\r"), qPrintable(m.本文));
  // the cause the system gave, in the shop's words; its own text behind 詳細
  QVERIFY2(m.本文.contains("ディスク または ネットワークとの 接続が 切れたため 書き込めません\r\r"), qPrintable(m.本文));
  QVERIFY2(m.詳細.contains(QString::fromLocal8Bit(std::strerror(EIO))), qPrintable(m.詳細));
  QVERIFY2(m.本文.contains("[ " + QDir::cleanPath(F)), qPrintable(m.本文));
  QVERIFY2(!m.本文.contains(books.dataFolder()) && !m.本文.contains(backup::作業フォルダ名), qPrintable(m.本文));
  QVERIFY2(!m.本文.contains(testsupport::技術文()), qPrintable(m.本文));
  QVERIFY(!QFileInfo::exists(F + backup::作業フォルダ名));
  QVERIFY(!QFileInfo::exists(F + "財務.MDB"));
  QCOMPARE(db::scalar(共通接続, "PRAGMA quick_check").toString(), QString("ok"));
}

// The stick goes read-only during the copy (the system's answer to a disk
// that errs): what was written cannot be removed, and the refusal names it.
void BackupTest::aHalfCopyLeftOnADiskGoneReadOnlyIsNamed() {
  TempBooks books;
  書く(books.dataFolder() + "社名.dat", "shop");
  const QString 棒 = books.root() + "/stick";
  小領域 領域(棒, 小領域::小さな, 4 * QFileInfo(books.bookFile()).size() + (1 << 20));
  小領域必須(領域);
  const QString F = 棒 + "/BK/";
  QVERIFY(QDir().mkpath(F));
  int 読取専用 = 0;
  const 暫定 仮(backup::実行障害点, std::function<void(const QString&)>([&](const QString& s) {
                 if (s == "帳簿複写後" && ::mount(nullptr, QFile::encodeName(棒).constData(), nullptr,
                                                   MS_REMOUNT | MS_RDONLY, nullptr) == 0)
                   ++読取専用;
               }));
  MsgResponder r;
  QCOMPARE(backup::バックアップ実行(F + "財務.MDB"), int16_t(1));
  QCOMPARE(読取専用, 1);
  const QString 作業 = QDir::cleanPath(F + backup::作業フォルダ名);
  QVERIFY(QFileInfo::exists(作業 + "/財務.MDB"));
  QCOMPARE(r.件数(), 1);
  const msgbox::Request& m = r.記録()[0];
  QVERIFY2(m.本文.startsWith("バックアップ 出来ませんでした\r\r読み取り専用のため 書き込めません"), qPrintable(m.本文));
  QVERIFY2(m.本文.contains("書きかけの 写し [ " + 作業 + " ] を 消せませんでした"), qPrintable(m.本文));
  QVERIFY(backup::前回バックアップ先() != F + "財務.MDB");
  QVERIFY(::mount(nullptr, QFile::encodeName(棒).constData(), nullptr, MS_REMOUNT, nullptr) == 0);
}

// A backup disk with no byte left refuses even the folder probe's few
// bytes: that is the room check's refusal, not an unexpected failure that
// ends the program.
void BackupTest::aFullBackupDiskIsToldAndTheProgramGoesOn() {
  TempBooks books;
  const QString F = books.root() + "/media/";
  QVERIFY(QDir().mkpath(F));
  小領域 領域(F, 小領域::小さな, 4 * QFileInfo(books.bookFile()).size());
  小領域必須(領域);
  QVERIFY(QDir().mkpath(F + "BK"));
  QVERIFY(領域.詰める(0));
  MsgResponder r;
  EndCatcher end;
  QCOMPARE(backup::バックアップ先の点検(F + "BK/財務.MDB"), int16_t(1));
  QCOMPARE(end.回数(), 0);
  QVERIFY2(r.記録().last().本文.startsWith("バックアップ先の空き容量が足りません\r"), qPrintable(r.記録().last().本文));
  QVERIFY(!QFile::exists(F + "BK/仮点検.dat"));
}

void BackupTest::aBackupDiskWithNoRoomLeft_data() {
  QTest::addColumn<QString>("out");  // "inodes" or "bytes": what the disk has none of
  QTest::addColumn<int>("left");     // how many are left
  QTest::addColumn<QString>("words");
  const QString 満杯 = "ディスクの 空きが 足りないため 書き込めません";
  QTest::newRow("no inode for the probe folder") << "inodes" << 0 << 満杯;
  QTest::newRow("no inode for the copy of the book") << "inodes" << 1 << 満杯;
  QTest::newRow("no byte left") << "bytes" << 0 << "バックアップ先の空き容量が足りません";
}

// A backup disk that can take no new file, for want of bytes or of inodes,
// is said to be full on the checks and the run the screen goes through;
// the error's own number and text are behind the detail button.
void BackupTest::aBackupDiskWithNoRoomLeft() {
  QFETCH(QString, out);
  QFETCH(int, left);
  QFETCH(QString, words);
  TempBooks books;
  書く(books.dataFolder() + "社名.dat", "s");
  const QString F = books.root() + "/media/";
  QVERIFY(QDir().mkpath(F));
  小領域 領域(F, 小領域::小さな, 4 * QFileInfo(books.bookFile()).size() + (1 << 20), out == "inodes" ? 64 : 0);
  小領域必須(領域);
  QVERIFY(QDir().mkpath(F + "BK"));
  QVERIFY(out == "inodes" ? 領域.索引を詰める(left) : 領域.詰める(left));
  MsgResponder r;
  r.答え({msgbox::vbYes});
  EndCatcher end;
  const QString D = F + "BK/財務.MDB";
  if (backup::バックアップ先の点検(D) == 0) QCOMPARE(backup::バックアップ実行(D), int16_t(1));
  QCOMPARE(end.回数(), 0);
  const msgbox::Request m = r.記録().last();
  QVERIFY2(m.本文.contains(words), qPrintable(m.本文));
  if (out == "inodes") QVERIFY2(m.本文.contains("フォルダー [ " + QDir::cleanPath(F)), qPrintable(m.本文));
  QVERIFY2(!m.本文.contains(books.dataFolder()), qPrintable(m.本文));
  QVERIFY2(!m.本文.contains(QRegularExpression("エラー|space|device|\\.trelmont-")), qPrintable(m.本文));
  QCOMPARE(m.アイコン(), int(msgbox::vbCritical));
  if (out == "inodes") QVERIFY2(!m.詳細.isEmpty(), "the error's own text is behind the detail button");
  QVERIFY(!QFile::exists(F + "BK/財務.MDB"));
  QVERIFY(!QFileInfo::exists(F + "BK/" + backup::作業フォルダ名));
}

void BackupTest::pathRules_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<int>("result");
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("folder");

  QTest::newRow("absolute") << "/media/usb/BACKUP/財務.MDB" << 0 << "" << "/media/usb/BACKUP/";
  QTest::newRow("letter case of the name") << "/media/usb/BACKUP/財務.mdb" << 0 << "" << "/media/usb/BACKUP/";
  QTest::newRow("network") << "//server/share/財務.MDB" << 0 << "" << "//server/share/";
  QTest::newRow("bare name") << "財務.MDB" << 1 << "[ 財務.MDB ] は バックアップ先名が 間違っています\r\rドライブ名が 有りません"
                             << "";
  QTest::newRow("relative") << "BACKUP/財務.MDB" << 1 << "ドライブ名が 有りません" << "BACKUP/";
  QTest::newRow("other file name") << "/media/usb/BACKUP/財務_1.MDB" << 1
                                   << "バックアップ先名が 間違っています\r\rバックアップ先名(パス名)の 最後が [ /財務.MDB ]で なければなりません"
                                   << "";
  QTest::newRow("folder only") << "/media/usb/BACKUP/" << 1 << "最後が [ /財務.MDB ]" << "";
}

void BackupTest::pathRules() {
  QFETCH(QString, path);
  QFETCH(int, result);
  QFETCH(QString, message);
  QFETCH(QString, folder);
  帳簿ファイル名 = "財務.MDB";
  MsgResponder r;
  QCOMPARE(backup::FUNバックアップ先ファイル名の誤りの点検(path, "バックアップ"), int16_t(result));
  QCOMPARE(r.件数(), result);
  if (result) QVERIFY2(r.記録()[0].本文.contains(message), qPrintable(r.記録()[0].本文));
  QCOMPARE(backup::FUNディレクトリー取得(path), folder);
}

void BackupTest::destinationsFileLayout() {
  TempBooks books(false);
  // blank, written, never written (zeros), written with a cut full-width path
  const QString 長い = "/" + QString(60, QChar(u'帳')) + "/財務.MDB";
  QByteArray file = QByteArray(100, ' ') + 記録("/b/財務.MDB") + QByteArray(100, '\0');
  // 1 + 2 x 49 bytes fit; the 50th character would straddle the end
  const QByteArray cut = cp932::符号化("/" + QString(49, QChar(u'帳'))) + " ";
  file += cut;
  書く(backup::一覧ファイルパス(), file);

  const QStringList 値 = backup::登録先一覧();
  QCOMPARE(値.size(), backup::記録数);
  QCOMPARE(値.mid(0, 5), (QStringList{"", "/b/財務.MDB", "", "/" + QString(49, QChar(u'帳')), ""}));

  // what is read back writes the same bytes
  for (int n = 1; n <= backup::記録数; ++n)
    if (!値[n - 1].isEmpty()) backup::登録先書込み(n, 値[n - 1]);
  backup::登録先書込み(1, QString());
  QCOMPARE(読む(backup::一覧ファイルパス()), file);

  // a path longer than the record is cut at a character boundary
  backup::登録先書込み(3, 長い);
  QCOMPARE(読む(backup::一覧ファイルパス()).mid(200, 100), cut);

  backup::既定値書込み("/b/財務.MDB");
  QCOMPARE(読む(backup::既定値ファイルパス()), cp932::符号化("/b/財務.MDB") + "\r\n");
  QCOMPARE(backup::FUN既定値読込み(), QString("/b/財務.MDB"));
}

void BackupTest::registering() {
  TempBooks books(false);
  MsgResponder r;
  backup::バックアップ先の保存("/a/財務.MDB", "");
  backup::バックアップ先の保存("/b/財務.MDB", "既定値");
  backup::バックアップ先の保存("/a/財務.MDB", "");  // already there: nothing written
  backup::バックアップ先の保存("/A/財務.MDB", "");  // registering compares exactly
  QCOMPARE(読む(backup::一覧ファイルパス()), 記録("/a/財務.MDB") + 記録("/b/財務.MDB") + 記録("/A/財務.MDB"));
  QCOMPARE(backup::FUN既定値読込み(), QString("/b/財務.MDB"));
  QCOMPARE(backup::FUN既存バックアップ先パスの有無確認(" /B/財務.mdb "), QString("有り"));
  QCOMPARE(backup::FUN既存バックアップ先パスの有無確認("/c/財務.MDB"), QString("無し"));
  QCOMPARE(r.件数(), 0);

  for (int i = 4; i <= 10; ++i) backup::バックアップ先の保存(QString("/%1/財務.MDB").arg(i), "");
  const QByteArray full = 読む(backup::一覧ファイルパス());
  backup::バックアップ先の保存("/11/財務.MDB", "既定値");
  QCOMPARE(r.本文一覧(), QStringList{"既に １０件 登録済み\r\r１０件以上は 登録出来ません"});
  QCOMPARE(読む(backup::一覧ファイルパス()), full);
  QCOMPARE(backup::FUN既定値読込み(), QString("/b/財務.MDB"));
}

void BackupTest::defaultLine_data() {
  QTest::addColumn<QByteArray>("bytes");  // "missing": no file
  QTest::addColumn<QString>("value");
  QTest::addColumn<bool>("rewritten");

  QTest::newRow("as written") << cp932::符号化("/a/財務.MDB\r\n") << "/a/財務.MDB" << false;
  QTest::newRow("leading blanks") << cp932::符号化("   /a/財務.MDB\r\n") << "/a/財務.MDB" << false;
  QTest::newRow("up to a comma") << cp932::符号化("/a,b/財務.MDB\r\n") << "/a" << false;
  QTest::newRow("no line end") << cp932::符号化("/a/財務.MDB") << "/a/財務.MDB" << false;
  QTest::newRow("empty line") << QByteArray("\r\n") << "" << false;
  QTest::newRow("empty file") << QByteArray() << "/first/財務.MDB" << true;
  QTest::newRow("missing") << QByteArray("missing") << "/first/財務.MDB" << true;
}

// The last destination is written after the copy: a FIFO there is not
// written to (its open would wait for a reader for ever).
void BackupTest::lastDestinationThatIsAFifoHoldsNoBackup() {
  TempBooks books;
  const QString 前回 = paths::プログラムフォルダ() + "backup_前回先.dat";
  QVERIFY(悪いファイルを置く(前回, 悪いファイル::FIFO));
  const QString F = books.root() + "/backup/";
  QDir().mkpath(F);
  std::atomic<bool> 終わった{false}, 詰まった{false};
  std::thread 見張り([&] {
    for (int i = 0; i < 300 && !終わった; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (終わった) return;
    詰まった = true;
    const int fd = ::open(QFile::encodeName(前回).constData(), O_RDONLY | O_NONBLOCK);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    if (fd >= 0) ::close(fd);
  });
  MsgResponder r;
  const int16_t rc = backup::バックアップ実行(F + "財務.MDB");
  終わった = true;
  見張り.join();
  QVERIFY(!詰まった);
  QCOMPARE(rc, int16_t(0));
  QCOMPARE(r.本文一覧(), QStringList{"バックアップ 完了です"});
}

// The default destination and the last one are a line each: whatever else
// lies there is said as that file, and nothing hangs.
void BackupTest::badDestinationFileIsNamed_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<int>("kind");
  for (const QString& f : {QStringLiteral("backup_既定値.dat"), QStringLiteral("backup_前回先.dat")})
    for (const 悪いファイル k : {悪いファイル::フォルダ, 悪いファイル::FIFO, 悪いファイル::零装置, 悪いファイル::大き過ぎ,
                                 悪いファイル::読めない})
      QTest::newRow(qPrintable(f + " / " + 悪いファイル名(k))) << f << int(k);
}

void BackupTest::badDestinationFileIsNamed() {
  QFETCH(QString, file);
  QFETCH(int, kind);
  const 悪いファイル k = 悪いファイル(kind);
  TempBooks books(false);
  backup::登録先書込み(1, "/first/財務.MDB");
  const QString p = paths::プログラムフォルダ() + file;
  QVERIFY(悪いファイルを置く(p, k, 1 << 20));
  bool 詰まった = false;
  const std::exception_ptr x = 詰まらずに(p, k, [&] {
    if (file == "backup_既定値.dat") backup::FUN既定値読込み();
    else backup::前回バックアップ先();
  }, 詰まった);
  QVERIFY(!詰まった);
  QVERIFY(x);
  const 失敗説明::説明 d = 失敗説明::説明を作る(x);
  QVERIFY2(d.何.contains("ファイル [ " + file + " ]\rフォルダー [ " + QDir::cleanPath(paths::プログラムフォルダ()) + " ]"),
           qPrintable(d.何));
  QVERIFY_THROWS_EXCEPTION(file_read::読めない, std::rethrow_exception(x));
}

void BackupTest::defaultLine() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, value);
  QFETCH(bool, rewritten);
  TempBooks books(false);
  backup::登録先書込み(2, "/first/財務.MDB");
  backup::登録先書込み(3, "/second/財務.MDB");
  if (bytes != "missing") 書く(backup::既定値ファイルパス(), bytes);
  QCOMPARE(backup::FUN既定値読込み(), value);
  if (rewritten) QCOMPARE(読む(backup::既定値ファイルパス()), cp932::符号化(value) + "\r\n");
}

void BackupTest::firstUseRegistersBuiltInDefault() {
  TempBooks books(false);
  const QByteArray home = qgetenv("HOME");
  qputenv("HOME", books.root().toUtf8());
  const QString 既定 = books.root() + "/BACKUP_DB_DATA/財務.MDB";
  QCOMPARE(backup::組込み既定バックアップ先(), 既定);
  const backup::一覧表示 r = backup::バックアップ先リスト作成();
  qputenv("HOME", home);
  QCOMPARE(r.項目, QStringList{既定});
  QCOMPARE(r.表示, 既定);
  QCOMPARE(読む(backup::一覧ファイルパス()), 記録(既定));
  QCOMPARE(読む(backup::既定値ファイルパス()), cp932::符号化(既定) + "\r\n");
}

void BackupTest::deletion_data() {
  QTest::addColumn<QStringList>("registered");  // records 1.. ; {builtin} is the built-in default
  QTest::addColumn<QString>("default_");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<bool>("deleted");
  QTest::addColumn<QStringList>("listed");  // after the refill
  QTest::addColumn<QString>("shownAfter");

  QTest::newRow("only the built-in default: refused")
      << QStringList{"{builtin}"} << "{builtin}" << "{builtin}" << false << QStringList{"{builtin}"} << "{builtin}";
  QTest::newRow("only another path: the built-in default comes back")
      << QStringList{"/a/財務.MDB"} << "/a/財務.MDB" << "/a/財務.MDB" << true << QStringList{"{builtin}"} << "{builtin}";
  QTest::newRow("the default: the first local one follows")
      << QStringList{"//srv/s/財務.MDB", "/a/財務.MDB", "/b/財務.MDB"} << "/a/財務.MDB" << "/a/財務.MDB" << true
      << QStringList{"//srv/s/財務.MDB", "/b/財務.MDB"} << "/b/財務.MDB";
  QTest::newRow("the default, only network ones left: no default")
      << QStringList{"/a/財務.MDB", "//srv/s/財務.MDB"} << "/a/財務.MDB" << "/a/財務.MDB" << true
      << QStringList{"//srv/s/財務.MDB"} << "";
  QTest::newRow("another one: the default stays")
      << QStringList{"/a/財務.MDB", "/b/財務.MDB"} << "/A/財務.MDB" << "/b/財務.MDB" << true
      << QStringList{"/a/財務.MDB"} << "/A/財務.MDB";
}

void BackupTest::deletion() {
  QFETCH(QStringList, registered);
  QFETCH(QString, default_);
  QFETCH(QString, shown);
  QFETCH(bool, deleted);
  QFETCH(QStringList, listed);
  QFETCH(QString, shownAfter);
  TempBooks books(false);
  const QByteArray home = qgetenv("HOME");
  qputenv("HOME", books.root().toUtf8());
  const QString builtin = backup::組込み既定バックアップ先();
  auto expand = [&](QString s) { return s.replace("{builtin}", builtin); };
  for (int i = 0; i < registered.size(); ++i) backup::登録先書込み(i + 1, expand(registered[i]));
  backup::既定値書込み(expand(default_));

  MsgResponder r;
  QCOMPARE(backup::バックアップ先削除(expand(shown)), deleted);
  QCOMPARE(r.件数(), 1);
  if (!deleted) QVERIFY(r.記録()[0].本文.contains("復帰用です"));
  else QCOMPARE(r.記録()[0].本文, expand(shown) + " の　バックアップ先を削除します");
  const backup::一覧表示 after = backup::バックアップ先リスト作成();
  qputenv("HOME", home);
  QStringList want;
  for (const QString& s : listed) want << expand(s);
  QCOMPARE(after.項目, want);
  QCOMPARE(after.表示, expand(shownAfter));
}

TRELMONT_TEST_GUILESS_MAIN(BackupTest)
#include "tst_backup.moc"
