#include "platform/db.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QTime>
#include <QUrl>
#include <QUuid>
#include <sqlite3.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <exception>
#include <thread>
#include <optional>
#include <set>
#include <cmath>
#include <vector>

#include "platform/db_exit.h"
#include "platform/file_read.h"
#include "platform/sql_functions.h"

namespace db {

namespace {
損傷通知& 損傷時();
}

損傷通知 損傷通知設定(損傷通知 f) { return std::exchange(損傷時(), std::move(f)); }

DbError::DbError(ErrorKind kind, int number, const QString& text)
    : std::runtime_error(text.toStdString()), kind_(kind), number_(number), text_(text) {}

void 現在行なし(const QString& what) {
  // 3021 is the number callers know for "no current row"; the text, behind
  // the detail button, names what was looked for.
  throw DbError(ErrorKind::NoCurrentRow, 3021, QStringLiteral("no row in %1").arg(what));
}

namespace {

ErrorKind kindOf(int code) {
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return ErrorKind::Busy;
    case SQLITE_READONLY: return ErrorKind::ReadOnly;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return ErrorKind::NotADatabase;
    case SQLITE_CONSTRAINT: return ErrorKind::Constraint;
    default: return ErrorKind::Other;
  }
}

損傷通知& 損傷時() {
  static 損傷通知 f;
  return f;
}

// The folder takes no new file: no byte or no inode left (a file system
// without a count of inodes reports none at all).
bool 満杯のフォルダ(const QString& フォルダ) {
  struct statvfs st {};
  return ::statvfs(QFile::encodeName(フォルダ).constData(), &st) == 0 &&
         (st.f_bavail == 0 || (st.f_files != 0 && st.f_favail == 0));
}

// The errors a disk answers a read with when it cannot give the bytes.
bool 円盤の誤り(int e) { return e == EIO || e == ENXIO; }

// The system's error a database file of the handle last met.
int ファイルの系の番号(sqlite3* h, const char* 名) {
  int e = 0;
  return sqlite3_file_control(h, 名, SQLITE_FCNTL_LAST_ERRNO, &e) == SQLITE_OK ? e : 0;
}

// The system's error behind a failure on the handle's main file.
int 系の番号(sqlite3* h) {
  if (!h) return 0;
  const int e = ファイルの系の番号(h, "main");
  return e ? e : sqlite3_system_errno(h);
}

bool 読込みの系の誤り(sqlite3* h) {
  if (円盤の誤り(sqlite3_system_errno(h))) return true;
  return 円盤の誤り(ファイルの系の番号(h, "main"));
}

// The file of the handle whose disk failed: the first whose last error is
// the disk's, else the main one.
QString 読めないファイル(sqlite3* h) {
  for (int i = 0; const char* name = sqlite3_db_name(h, i); ++i) {
    const char* file = sqlite3_db_filename(h, name);
    if (file && *file && 円盤の誤り(ファイルの系の番号(h, name))) return QString::fromUtf8(file);
  }
  const char* file = sqlite3_db_filename(h, "main");
  return file ? QString::fromUtf8(file) : QString();
}

// The names of the main database's tables, or nothing when they cannot be read.
QStringList 表名一覧(sqlite3* h) {
  QStringList r;
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(h, "SELECT name FROM main.sqlite_master WHERE type IN ('table', 'view')", -1, &s, nullptr) ==
      SQLITE_OK)
    while (sqlite3_step(s) == SQLITE_ROW) r << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
  sqlite3_finalize(s);
  return r;
}

bool 列が有る(sqlite3* h, const QString& 表, const QString& 列) {
  sqlite3_stmt* s = nullptr;
  bool 有る = true;  // unknown: not blamed
  if (sqlite3_prepare_v2(h, "SELECT count(*) FROM pragma_table_info(?1, 'main') WHERE name = ?2 COLLATE NOCASE", -1, &s,
                         nullptr) == SQLITE_OK) {
    const QByteArray t = 表.toUtf8(), c = 列.toUtf8();
    sqlite3_bind_text(s, 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(s, 2, c.constData(), int(c.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(s) == SQLITE_ROW) 有る = sqlite3_column_int(s, 0) > 0;
  }
  sqlite3_finalize(s);
  return 有る;
}

// Where the statement names a table, as a word of its own or quoted.
qsizetype 語の位置(const QString& sql, const QString& 名) {
  const auto 語の字 = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
  for (qsizetype i = sql.indexOf(名, 0, Qt::CaseInsensitive); i >= 0;
       i = sql.indexOf(名, i + 1, Qt::CaseInsensitive)) {
    const qsizetype e = i + 名.size();
    if ((i == 0 || !語の字(sql[i - 1])) && (e >= sql.size() || !語の字(sql[e]))) return i;
  }
  return -1;
}

// The table or column SQLite did not find, from its message, and for a
// column the table of the statement that lacks it.
void 欠落を探す(DbError& e, const QString& text, const QString& sql, sqlite3* h) {
  static const QString 表無し = QStringLiteral("no such table: "), 列無し = QStringLiteral("no such column: ");
  if (text.startsWith(表無し)) {
    QString t = text.mid(表無し.size()).trimmed();
    if (t.startsWith(QLatin1String("main."))) t = t.mid(5);
    e.欠落設定(t, {});
    return;
  }
  if (!text.startsWith(列無し) || !h) return;
  QString 列 = text.mid(列無し.size()).trimmed();
  QString 修飾;
  if (const qsizetype dot = 列.lastIndexOf(u'.'); dot > 0) {
    修飾 = 列.left(dot);
    列 = 列.mid(dot + 1);
  }
  const QStringList 表々 = 表名一覧(h);
  if (!修飾.isEmpty()) {
    for (const QString& t : 表々)
      if (t.compare(修飾, Qt::CaseInsensitive) == 0 && !列が有る(h, t, 列)) return e.欠落設定(t, 列);
  }
  // the first table the statement names that lacks the column
  qsizetype 最初 = -1;
  QString 表;
  for (const QString& t : 表々) {
    const qsizetype at = 語の位置(sql, t);
    if (at < 0 || (最初 >= 0 && at >= 最初) || 列が有る(h, t, 列)) continue;
    最初 = at;
    表 = t;
  }
  if (!表.isEmpty()) e.欠落設定(表, 列);
}

// Off on every connection: an unknown name in double quotes would read as a
// text of that name (a book missing a column would show the column's name
// as every row's value) instead of failing.
void 引用符の文字列を止める(sqlite3* h) {
  if (!h) return;
  sqlite3_db_config(h, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  sqlite3_db_config(h, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
}

// A FIFO or a device in the place of a database file would hang its reads
// or never end them: no database.
void 通常ファイルに限る(const QString& file) {
  try {
    file_read::通常ファイル点検(file, file_read::フォルダなら::無し);
  } catch (const file_read::読めない& e) {
    if (e.理由 == file_read::原因::特殊ファイル)
      throw DbError(ErrorKind::NotADatabase, SQLITE_NOTADB, QStringLiteral("not a regular file: %1").arg(file));
  }
}

[[noreturn]] void fail(int code, const QString& text, const QString& sql, sqlite3* h = nullptr) {
  // a journal the book's disk had no room for: full, told while the disk
  // still shows it (what frees room afterwards would hide the cause)
  if (h && (code & 0xff) == SQLITE_CANTOPEN) {
    const char* file = sqlite3_db_filename(h, "main");
    if (file && *file && 満杯のフォルダ(QFileInfo(QString::fromUtf8(file)).absolutePath())) code = SQLITE_FULL;
  }
  // A read the disk failed with EIO reaches us as a damaged database:
  // SQLite's unix layer answers it with SQLITE_IOERR_CORRUPTFS, which a
  // statement turns into SQLITE_CORRUPT before it records the system error,
  // so the book file's own last error is asked too.
  if (h && kindOf(code) == ErrorKind::NotADatabase && 読込みの系の誤り(h)) {
    code = SQLITE_IOERR_READ;
    DbError e(ErrorKind::Other, code, QStringLiteral("%1 (%2)").arg(text, QString::fromLocal8Bit(std::strerror(EIO))) +
                                          (sql.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(sql.left(200))));
    e.読めないファイル設定(読めないファイル(h));
    throw e;
  }
  if (h && kindOf(code) == ErrorKind::NotADatabase && 損傷時()) {
    // every file of the handle: a read may reach the book attached
    for (int i = 0; const char* name = sqlite3_db_name(h, i); ++i) {
      const char* file = sqlite3_db_filename(h, name);
      if (file && *file) 損傷時()(QString::fromUtf8(file));
    }
  }
  DbError e(kindOf(code), code, sql.isEmpty() ? text : QStringLiteral("%1 [%2]").arg(text, sql.left(200)));
  if ((code & 0xff) == SQLITE_ERROR) 欠落を探す(e, text, sql, h);
  throw e;
}

// The values that go in as NULL: no value, or a null text, blob, date or time.
bool nullValue(const QVariant& v) {
  if (v.isNull()) return true;
  switch (v.typeId()) {
    case QMetaType::QString: return static_cast<const QString*>(v.constData())->isNull();
    case QMetaType::QByteArray: return static_cast<const QByteArray*>(v.constData())->isNull();
    case QMetaType::QDateTime: return static_cast<const QDateTime*>(v.constData())->isNull();
    case QMetaType::QDate: return static_cast<const QDate*>(v.constData())->isNull();
    case QMetaType::QTime: return static_cast<const QTime*>(v.constData())->isNull();
    case QMetaType::QUuid: return static_cast<const QUuid*>(v.constData())->isNull();
    default: return false;
  }
}

int bindText(sqlite3_stmt* s, int i, const QString& t, void (*lifetime)(void*)) {
  return sqlite3_bind_text16(s, i, t.utf16(), int(t.size() * sizeof(QChar)), lifetime);
}

// v must outlive the statement's use of it (texts and blobs are not copied).
int bind(sqlite3_stmt* s, int i, const QVariant& v) {
  if (nullValue(v)) return sqlite3_bind_null(s, i);
  switch (v.typeId()) {
    case QMetaType::QByteArray: {
      const QByteArray* b = static_cast<const QByteArray*>(v.constData());
      return sqlite3_bind_blob(s, i, b->constData(), int(b->size()), SQLITE_STATIC);
    }
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong: return sqlite3_bind_int64(s, i, v.toLongLong());
    case QMetaType::Double: return sqlite3_bind_double(s, i, v.toDouble());
    case QMetaType::QString: return bindText(s, i, *static_cast<const QString*>(v.constData()), SQLITE_STATIC);
    case QMetaType::QDateTime:
      return bindText(s, i, v.toDateTime().toString(Qt::ISODateWithMs), SQLITE_TRANSIENT);
    case QMetaType::QTime: return bindText(s, i, v.toTime().toString(u"hh:mm:ss.zzz"), SQLITE_TRANSIENT);
    default: return bindText(s, i, v.toString(), SQLITE_TRANSIENT);
  }
}

// Decoded from the UTF-8 the book holds: cheaper than SQLite's conversion
// to UTF-16, which allocates a second copy of the text in the statement.
QString columnText(sqlite3_stmt* s, int i) {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
  return QString::fromUtf8(p, sqlite3_column_bytes(s, i));
}

// Result names as callers know them: without the double quotes.
QString columnNameOf(sqlite3_stmt* s, int i) {
  const void* p = sqlite3_column_name16(s, i);
  return p ? QString::fromUtf16(static_cast<const char16_t*>(p)).remove(u'"') : QString();
}

// The column a name means: the name itself (case-insensitive), or
// "table.column" with the column's own table.
int findColumn(sqlite3_stmt* s, const QString& name) {
  const qsizetype dot = name.indexOf(u'.');
  const QStringView table = dot < 0 ? QStringView() : QStringView(name).left(dot);
  const QStringView field = dot < 0 ? QStringView(name) : QStringView(name).mid(dot + 1);
  const int n = sqlite3_column_count(s);
  for (int i = 0; i < n; ++i) {
    const QString column = columnNameOf(s, i);
    if (name.compare(column, Qt::CaseInsensitive) == 0) return i;
    if (dot >= 0 && field.compare(column, Qt::CaseInsensitive) == 0) {
      const void* t = sqlite3_column_table_name16(s, i);
      if (t && table.compare(QString::fromUtf16(static_cast<const char16_t*>(t)).remove(u'"'), Qt::CaseInsensitive) == 0)
        return i;
    }
  }
  return -1;
}

// More distinct SQL texts than this and the least recently used idle
// statement goes; the program's own texts stay far below it.
constexpr qsizetype 文の上限 = 500;

QString uriFor(const QString& file, const QString& mode) {
  return "file:" + QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(file).absoluteFilePath(), "/")) +
         "?mode=" + mode;
}

}  // namespace

void raise(const QSqlError& e, const QString& context, const QString& file) {
  bool ok = false;
  int code = e.nativeErrorCode().toInt(&ok);
  if (!ok) code = -1;
  QString text = e.databaseText().isEmpty() ? e.text() : e.databaseText();
  if (!context.isEmpty()) text += QStringLiteral(" [%1]").arg(context.left(200));
  ErrorKind kind = kindOf(code);
  if ((code & 0xff) == SQLITE_CANTOPEN && !file.isEmpty()) {
    QFileInfo fi(file);
    if (!fi.dir().exists()) kind = ErrorKind::MissingFolder;
    // a disk with no inode or byte left takes no new file: it is full
    else if (!fi.exists() && 満杯のフォルダ(fi.absolutePath())) kind = kindOf(code = SQLITE_FULL);
    else if (!fi.exists()) kind = ErrorKind::MissingFile;
  }
  throw DbError(kind, code, text);
}

namespace {

// A handle waiting for another's lock looks again every millisecond until
// its time is up. SQLite's own handler sleeps longer the longer it waits,
// up to 100 ms a time: behind workstations that post one after another it
// wakes while the next holds the lock, and a read of the book waited 30 to
// 180 ms for commits of a few milliseconds each.
constexpr auto 待ちの間合い = std::chrono::milliseconds(1);

int 短く待つ(void* 時間ms, int 回) {
  // each look sleeps at least 待ちの間合い: the count bounds the time
  if (回 >= int(reinterpret_cast<std::intptr_t>(時間ms))) return 0;
  std::this_thread::sleep_for(待ちの間合い);
  return 1;
}

void 待ち時間設定(sqlite3* h, int 時間ms) {
  if (時間ms <= 0)
    sqlite3_busy_timeout(h, 0);
  else
    sqlite3_busy_handler(h, 短く待つ, reinterpret_cast<void*>(std::intptr_t(時間ms)));
}

}  // namespace

struct 並行読出し::中身 {
  Connection& c;
  QString 名前;
  QString uri;
  sqlite3* h = nullptr;
  std::thread 糸;
  std::exception_ptr 失敗;
  bool 付けた = false;
  explicit 中身(Connection& c0) : c(c0) {}
  void 閉じる() {
    if (h) sqlite3_close_v2(h);
    h = nullptr;
  }
};

namespace {

void 並行実行(sqlite3* h, const QString& sql, const QVariantList& 値) {
  sqlite3_stmt* s = nullptr;
  int rc = sqlite3_prepare16_v2(h, sql.utf16(), int(sql.size() * sizeof(QChar)), &s, nullptr);
  if (rc != SQLITE_OK) fail(rc, QString::fromUtf8(sqlite3_errmsg(h)), sql, h);
  for (int i = 0; i < 値.size() && rc == SQLITE_OK; ++i) rc = bind(s, i + 1, 値.at(i));
  if (rc == SQLITE_OK) {
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    }
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  const QString message = QString::fromUtf8(sqlite3_errmsg(h));
  sqlite3_finalize(s);
  if (rc != SQLITE_OK) fail(rc, message, sql, h);
}

// How often 同じ版で読み始める lets go for a committing posting and tries
// again, and how long it leaves it each time: five seconds in all, as long
// as a statement waits for a lock (既定の待ち時間ms).
constexpr int 同じ版の試行回数 = 250;
constexpr auto 同じ版の間合い = std::chrono::milliseconds(20);

// Both handles take the book's read lock. A book keeps a rollback journal,
// and no commit comes while any handle holds that lock: from here on both
// read the same book. The second lock is not waited for, as a posting that
// is committing waits for the first one: both let go for it and try again.
void 同じ版で読み始める(Connection& c, sqlite3* h, const std::function<void()>& 読み直す) {
  for (int 回 = 0;; ++回) {
    scalar(c, QStringLiteral("SELECT count(*) FROM main.sqlite_master"));
    並行実行(h, QStringLiteral("BEGIN"), {});
    待ち時間設定(h, 0);
    try {
      並行実行(h, QStringLiteral("SELECT count(*) FROM 帳簿.sqlite_master"), {});
      待ち時間設定(h, 既定の待ち時間ms);
      return;
    } catch (const DbError& e) {
      待ち時間設定(h, 既定の待ち時間ms);
      sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
      if ((e.number() & 0xff) != SQLITE_BUSY || 回 >= 同じ版の試行回数) throw;
    }
    読み直す();
    std::this_thread::sleep_for(同じ版の間合い);
  }
}

}  // namespace

並行読出し::並行読出し(Connection& c, const QString& 名前, 文一覧 文々) : 並行読出し(c, nullptr, 名前, std::move(文々)) {}

並行読出し::並行読出し(ReadScope& 同じ版, const QString& 名前, 文一覧 文々)
    : 並行読出し(同じ版.c_, &同じ版, 名前, std::move(文々)) {}

並行読出し::並行読出し(Connection& c, ReadScope* 同じ版, const QString& 名前, 文一覧 文々) : d_(std::make_unique<中身>(c)) {
  if (同じ版 && !同じ版->読取中()) throw std::logic_error("並行読出し: the ReadScope holds no read of its own");
  static std::atomic<int> 番号{0};
  d_->名前 = 名前;
  // A memdb database named with a leading "/" is one database for every
  // handle of the process that opens the name, and goes with the last one.
  d_->uri = QStringLiteral("file:/trelmont-%1-%2?vfs=memdb").arg(QCoreApplication::applicationPid()).arg(++番号);
  // An attached file takes the VFS of the handle's main unless told.
  const sqlite3_vfs* 既定 = sqlite3_vfs_find(nullptr);
  const QString 帳簿 = uriFor(c.file(), QStringLiteral("ro")) + QStringLiteral("&vfs=") +
                       QString::fromUtf8(既定 ? 既定->zName : "unix");
  const QByteArray uri = d_->uri.toUtf8();
  int rc = sqlite3_open_v2(uri.constData(), &d_->h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
  if (rc != SQLITE_OK) {
    const QString message = d_->h ? QString::fromUtf8(sqlite3_errmsg(d_->h)) : QStringLiteral("out of memory");
    d_->閉じる();
    fail(rc, message, QStringLiteral("open"));
  }
  try {
    引用符の文字列を止める(d_->h);
    待ち時間設定(d_->h, 既定の待ち時間ms);
    sql_functions::登録(d_->h);
    並行実行(d_->h, QStringLiteral("ATTACH ? AS 帳簿"), {帳簿});
    // As much of the book in pages as the calling connection keeps.
    int ページ = -32768;
    {
      Query q(c, QStringLiteral("PRAGMA main.cache_size"));
      if (q.next()) ページ = int(q.integer(0));
    }
    並行実行(d_->h, QStringLiteral("PRAGMA 帳簿.cache_size = %1").arg(ページ), {});
    if (同じ版) {
      同じ版で読み始める(c, d_->h, [同じ版] { 同じ版->読み直す(); });
      文々.push_back({QStringLiteral("COMMIT"), {}});
    }
  } catch (...) {
    d_->閉じる();
    throw;
  }
  中身* d = d_.get();
  try {
    d_->糸 = std::thread([d, 文々 = std::move(文々), 初め = 糸の初め] {
      try {
        if (初め) 初め();
        for (const auto& [sql, 値] : 文々) 並行実行(d->h, sql, 値);
      } catch (...) {
        d->失敗 = std::current_exception();
        if (!sqlite3_get_autocommit(d->h)) sqlite3_exec(d->h, "ROLLBACK", nullptr, nullptr, nullptr);
      }
    });
  } catch (...) {
    d_->閉じる();
    throw;
  }
}

void 並行読出し::待つ() {
  if (d_->糸.joinable()) d_->糸.join();
  if (d_->失敗) {
    d_->閉じる();
    std::rethrow_exception(std::exchange(d_->失敗, nullptr));
  }
  if (!d_->付けた && d_->h) {
    exec(d_->c, QStringLiteral("ATTACH ? AS ") + 識別子(d_->名前), {d_->uri});
    d_->付けた = true;
  }
  d_->閉じる();
}

並行読出し::~並行読出し() {
  // Not waited for: the caller failed, and the rows are not wanted.
  if (d_->糸.joinable()) {
    sqlite3_interrupt(d_->h);
    d_->糸.join();
  }
  d_->閉じる();
  if (d_->付けた) {
    try {
      exec(d_->c, QStringLiteral("DETACH ") + 識別子(d_->名前));
    } catch (...) {
    }
  }
}

QString 識別子(const QString& name) {
  return '"' + QString(name).replace('"', "\"\"") + '"';
}

struct Connection::Statement {
  sqlite3_stmt* stmt = nullptr;  // null once the connection has closed
  bool inUse = false;
  quint64 lastUse = 0;
  int reprepared = 0;
  QHash<QString, int> columns;  // a name asked for -> its column, -1 for none
  ~Statement() { sqlite3_finalize(stmt); }
};

namespace {
// The connections alive, so that an end of the program can close them while
// Qt SQL still stands, and those registered with Qt SQL. Never destroyed:
// static connections leave them late.
std::set<const Connection*>& 生存接続() {
  static auto* s = new std::set<const Connection*>;
  return *s;
}
std::set<const Connection*>& 登録済み() {
  static auto* s = new std::set<const Connection*>;
  return *s;
}
bool 登録中(const Connection* c) { return 登録済み().count(c) != 0; }
}  // namespace

Connection::Connection() {
  static std::atomic<int> counter{0};
  name_ = QStringLiteral("trelmont_%1").arg(++counter);
  生存接続().insert(this);
}

Connection::~Connection() {
  生存接続().erase(this);
  dropStatements();
  // The program-wide connection outlives the application object; Qt's list
  // of connections may already be gone then, so a closed one touches nothing.
  if (登録中(this) && QCoreApplication::instance()) close();
}

bool 書込み中() {
  for (const Connection* c : 生存接続())
    if (c->transactionDepth() > 0) return true;
  return false;
}

void 全接続を閉じる() {
  for (const Connection* c : std::vector<const Connection*>(生存接続().begin(), 生存接続().end()))
    const_cast<Connection*>(c)->close();
}

bool Connection::isOpen() const {
  return 登録中(this) && QSqlDatabase::contains(name_) && QSqlDatabase::database(name_, false).isOpen();
}

QSqlDatabase Connection::database() const { return QSqlDatabase::database(name_, false); }

sqlite3* Connection::handle() const { return handle_; }

void Connection::open(const QString& file, OpenMode mode, int busyTimeoutMs) {
  if (isOpen()) throw DbError(ErrorKind::Other, 3705, QStringLiteral("オブジェクトが開いている場合は、操作は許可されません。"));
  QFileInfo fi(file);
  if (!fi.dir().exists())
    throw DbError(ErrorKind::MissingFolder, SQLITE_CANTOPEN,
                  QStringLiteral("フォルダーが見つかりません: %1").arg(fi.absolutePath()));
  if (!fi.exists())
    throw DbError(ErrorKind::MissingFile, SQLITE_CANTOPEN,
                  QStringLiteral("ファイルが見つかりません: %1").arg(fi.absoluteFilePath()));
  openWith(file, mode == OpenMode::ReadOnly ? "ro" : "rw", mode, busyTimeoutMs);
}

void Connection::create(const QString& file) { openWith(file, "rwc", OpenMode::ReadWrite, 既定の待ち時間ms); }

void Connection::openWith(const QString& file, const QString& uriMode, OpenMode mode, int busyTimeoutMs) {
  // SQLite's count of the memory it holds takes one lock of the process at
  // every allocation: two threads that read at once would queue on it. The
  // program reads no such count; set before SQLite starts, so once here.
  static const bool 計数なし = [] {
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    return true;
  }();
  (void)計数なし;
  close();
  if (file != ":memory:") 通常ファイルに限る(file);
  {
    // The handle lives only in this block: the close() of a failed first
    // statement below must find no copy of it still in use.
    QSqlDatabase d = QSqlDatabase::addDatabase("QSQLITE", name_);
    // A process that ends by exit() from within the event loop (Qt's own
    // on a lost display) runs no road of ours: the books close before Qt
    // SQL's list of connections goes, which was made just now, and the
    // static connections' own destructors, which would find it gone.
    static const bool 終わりに閉じる = [] {
      std::atexit([] {
        if (QCoreApplication::instance()) 全接続を閉じる();
      });
      return true;
    }();
    (void)終わりに閉じる;
    登録済み().insert(this);
    const bool memory = file == ":memory:";
    d.setDatabaseName(memory ? file : uriFor(file, uriMode));
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs);
    if (!memory) options += ";QSQLITE_OPEN_URI";
    if (mode == OpenMode::ReadOnly) options += ";QSQLITE_OPEN_READONLY";
    d.setConnectOptions(options);
    if (!d.open()) {
      QSqlError e = d.lastError();
      d = QSqlDatabase();
      QSqlDatabase::removeDatabase(name_);
      登録済み().erase(this);
      raise(e, "open", file);
    }
    file_ = file;
    depth_ = 0;
    const QVariant v = d.driver()->handle();
    if (v.isValid() && qstrcmp(v.typeName(), "sqlite3*") == 0) handle_ = *static_cast<sqlite3* const*>(v.constData());
    if (handle_) 待ち時間設定(handle_, busyTimeoutMs);
    引用符の文字列を止める(handle_);
  }
  try {
    // The first statement reads the header: a file that is not a database fails here.
    scalar(*this, "SELECT count(*) FROM sqlite_master");
    // A ten-year book's lists read more pages than the default 2 MB holds;
    // pages are taken only as they are read.
    exec(*this, "PRAGMA cache_size=-32768");
    // The lists' work tables are TEMP tables: kept in memory, not in a file.
    exec(*this, "PRAGMA temp_store=MEMORY");
    if (mode == OpenMode::ReadWrite) {
      // Rollback journal, never WAL: a data folder on a share must still lock.
      scalar(*this, "PRAGMA journal_mode=DELETE");
      exec(*this, "PRAGMA synchronous=FULL");
    }
    sql_functions::登録(handle());
  } catch (...) {
    close();
    throw;
  }
}

void 待ち時間設定(Connection& c, int 時間ms) {
  if (c.handle()) 待ち時間設定(c.handle(), 時間ms);
}

void Connection::dropStatements() {
  // Readers still alive see their statement gone and end.
  for (auto& pool : statements_)
    for (const StatementPtr& st : pool) {
      sqlite3_finalize(st->stmt);
      st->stmt = nullptr;
    }
  statements_.clear();
}

Connection::StatementPtr Connection::statementFor(const QString& sql) {
  auto it = statements_.find(sql);
  if (it != statements_.end()) {
    for (const StatementPtr& st : *it)
      if (!st->inUse) {
        st->inUse = true;
        st->lastUse = ++uses_;
        return st;
      }
  }
  if (!handle_) fail(-1, QStringLiteral("Driver not loaded"), sql);
  sqlite3_stmt* stmt = nullptr;
  const void* tail = nullptr;
  const int rc = sqlite3_prepare16_v3(handle_, sql.utf16(), int(sql.size() * sizeof(QChar)), SQLITE_PREPARE_PERSISTENT,
                                      &stmt, &tail);
  if (rc != SQLITE_OK) fail(rc, QString::fromUtf8(sqlite3_errmsg(handle_)), sql, handle_);
  if (!stmt) fail(-1, QStringLiteral("No query"), sql);
  const qsizetype used = static_cast<const QChar*>(tail) - reinterpret_cast<const QChar*>(sql.utf16());
  if (!QStringView(sql).mid(used).trimmed().isEmpty()) {
    sqlite3_finalize(stmt);
    fail(SQLITE_MISUSE, QStringLiteral("Unable to execute multiple statements at a time"), sql);
  }
  if (it == statements_.end() && statements_.size() >= 文の上限) {
    auto oldest = statements_.end();
    quint64 age = ~quint64(0);
    for (auto p = statements_.begin(); p != statements_.end(); ++p) {
      bool idle = true;
      quint64 last = 0;
      for (const StatementPtr& st : *p) {
        idle = idle && !st->inUse;
        last = std::max(last, st->lastUse);
      }
      if (idle && last < age) {
        age = last;
        oldest = p;
      }
    }
    if (oldest != statements_.end()) {
      for (const StatementPtr& st : *oldest) {
        sqlite3_finalize(st->stmt);
        st->stmt = nullptr;
      }
      statements_.erase(oldest);
    }
    it = statements_.end();
  }
  auto st = std::make_shared<Statement>();
  st->stmt = stmt;
  st->inUse = true;
  st->lastUse = ++uses_;
  if (it == statements_.end()) it = statements_.insert(sql, {});
  it->push_back(st);
  return st;
}

void Connection::close() {
  dropStatements();
  handle_ = nullptr;
  if (登録済み().erase(this) == 0) return;
  depth_ = 0;
  if (!QSqlDatabase::contains(name_)) return;
  {
    QSqlDatabase d = QSqlDatabase::database(name_, false);
    if (d.isOpen()) d.close();
  }
  QSqlDatabase::removeDatabase(name_);
}

Query::Query(Connection& c, const QString& sql, const QVariantList& params)
    : st_(c.statementFor(sql)), sql_(sql), params_(params), state_(State::Pending), active_(true) {
  sqlite3_stmt* s = st_->stmt;
  try {
    if (sqlite3_bind_parameter_count(s) != params_.size()) fail(-1, QStringLiteral("Parameter count mismatch"), sql_);
    for (int i = 0; i < params_.size(); ++i) {
      const int rc = bind(s, i + 1, params_.at(i));
      if (rc != SQLITE_OK) fail(rc, QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(s))), sql_);
    }
    step();
  } catch (...) {
    release();
    throw;
  }
  if (state_ == State::OnRow) {
    state_ = State::Pending;  // the first row is there; next() moves onto it
    sqlite3* h = sqlite3_db_handle(s);
    changes_ = sqlite3_changes(h);
    lastId_ = sqlite3_last_insert_rowid(h);
  }
  // A schema change made SQLite prepare the statement again: its columns
  // may have moved.
  const int reprepared = sqlite3_stmt_status(s, SQLITE_STMTSTATUS_REPREPARE, 0);
  if (reprepared != st_->reprepared) {
    st_->reprepared = reprepared;
    st_->columns.clear();
  }
}

Query::~Query() { release(); }

sqlite3_stmt* Query::stmt() const { return st_ ? st_->stmt : nullptr; }

void Query::release() {
  if (!active_) return;
  active_ = false;
  if (sqlite3_stmt* s = st_->stmt) {
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
  }
  st_->inUse = false;
}

void Query::step() {
  sqlite3_stmt* s = active_ ? st_->stmt : nullptr;
  if (!s) {
    release();
    state_ = State::Done;
    return;
  }
  const int rc = sqlite3_step(s);
  if (rc == SQLITE_ROW) {
    state_ = State::OnRow;
    return;
  }
  sqlite3* h = sqlite3_db_handle(s);
  state_ = State::Done;
  if (rc == SQLITE_DONE) {
    // What the statement changed, kept for after it is reset.
    changes_ = sqlite3_changes(h);
    lastId_ = sqlite3_last_insert_rowid(h);
    release();
    return;
  }
  const QString message = QString::fromUtf8(sqlite3_errmsg(h));
  release();
  fail(rc, message, sql_, h);
}

bool Query::next() {
  if (state_ == State::Pending) {
    state_ = State::OnRow;
    return true;
  }
  if (state_ == State::Done) return false;
  step();
  return state_ == State::OnRow;
}

int Query::columnCount() const {
  sqlite3_stmt* s = stmt();
  return s ? sqlite3_column_count(s) : 0;
}

QString Query::columnName(int index) const {
  sqlite3_stmt* s = stmt();
  if (!s || index < 0 || index >= sqlite3_column_count(s)) return {};
  return columnNameOf(s, index);
}

QVariant Query::value(int index) const {
  if (state_ != State::OnRow) return {};
  sqlite3_stmt* s = st_->stmt;
  if (!s || index < 0 || index >= sqlite3_column_count(s)) return {};
  switch (sqlite3_column_type(s, index)) {
    case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(s, index)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(s, index));
    case SQLITE_BLOB:
      return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(s, index)), sqlite3_column_bytes(s, index)));
    case SQLITE_NULL: return QVariant(QMetaType::fromType<QString>());
    default: return QVariant(columnText(s, index));
  }
}

QVariant Query::value(const QString& column) const {
  sqlite3_stmt* s = stmt();
  if (!s) return {};
  auto it = st_->columns.constFind(column);
  if (it == st_->columns.constEnd()) {
    it = st_->columns.insert(column, findColumn(s, column));
    if (*it < 0) {
      // A table the statement reads that lacks the column (a damaged or
      // cut-down book) is named, as a statement naming the column is.
      sqlite3* h = sqlite3_db_handle(s);
      DbError e(ErrorKind::Other, SQLITE_ERROR,
                QStringLiteral("no such column: %1 [%2]").arg(column, sql_.left(200)));
      欠落を探す(e, QStringLiteral("no such column: ") + column, sql_, h);
      // Only a row read whole ("*") lacks what its table lacks; a column
      // the statement does not select, or another of its tables has, is
      // the reader's slip, not the book's lack.
      static const QRegularExpression 全列(QStringLiteral("(^|[\\s,])([^\\s,()]+\\.)?\\*\\s*(,|FROM\\b)"),
                                         QRegularExpression::CaseInsensitiveOption);
      bool 他に有る = !全列.match(sql_).hasMatch();
      if (!e.欠けた表().isEmpty() && !他に有る)
        for (const QString& t : 表名一覧(h))
          if (語の位置(sql_, t) >= 0 && 列が有る(h, t, column)) 他に有る = true;
      if (!e.欠けた表().isEmpty() && !他に有る) {
        st_->columns.erase(it);
        throw e;
      }
      qWarning("db::Query::value: unknown field name '%s'", qPrintable(column));
    }
  }
  return *it < 0 ? QVariant() : value(*it);
}

QString Query::text(int index) const {
  if (state_ == State::OnRow && index >= 0 && index < sqlite3_column_count(st_->stmt)) {
    switch (sqlite3_column_type(st_->stmt, index)) {
      case SQLITE_TEXT: return columnText(st_->stmt, index);
      // as value() gives it, without the variant
      case SQLITE_NULL: return QString();
      default: break;
    }
  }
  QVariant v = value(index);
  return v.isNull() ? QString() : v.toString();
}

// The statement when the query is on a row and index names one of its columns.
sqlite3_stmt* Query::columnOf(int index) const {
  sqlite3_stmt* s = state_ == State::OnRow && st_ ? st_->stmt : nullptr;
  return s && index >= 0 && index < sqlite3_column_count(s) ? s : nullptr;
}

qint64 Query::integer(int index) const {
  sqlite3_stmt* s = columnOf(index);
  if (!s) return 0;
  switch (sqlite3_column_type(s, index)) {
    case SQLITE_INTEGER: return sqlite3_column_int64(s, index);
    case SQLITE_NULL: return 0;
    default: return value(index).toLongLong();
  }
}

double Query::number(int index) const {
  sqlite3_stmt* s = columnOf(index);
  if (!s) return 0;
  switch (sqlite3_column_type(s, index)) {
    case SQLITE_INTEGER: return double(sqlite3_column_int64(s, index));
    case SQLITE_FLOAT: return sqlite3_column_double(s, index);
    case SQLITE_NULL: return 0;
    default: return value(index).toDouble();
  }
}

bool Query::isNull(int index) const { return type(index) == Type::Null; }

namespace {
// The books are UTF-8, so a text's bytes are read as a blob's: as they are
// held, without the copy that ends them in a NUL for sqlite3_column_text.
// SQLite gives no pointer for an empty one, which is still a text.
QByteArrayView 値の字(sqlite3_stmt* s, int i) {
  if (const void* p = sqlite3_column_blob(s, i)) return QByteArrayView(static_cast<const char*>(p), sqlite3_column_bytes(s, i));
  return sqlite3_column_type(s, i) == SQLITE_NULL ? QByteArrayView() : QByteArrayView("", 0);
}
}  // namespace

QByteArrayView Query::utf8(int index) const {
  sqlite3_stmt* s = columnOf(index);
  return s ? 値の字(s, index) : QByteArrayView();
}

Query::Type Query::type(int index) const {
  sqlite3_stmt* s = columnOf(index);
  switch (s ? sqlite3_column_type(s, index) : SQLITE_NULL) {
    case SQLITE_INTEGER: return Type::Integer;
    case SQLITE_FLOAT: return Type::Real;
    case SQLITE_TEXT: return Type::Text;
    case SQLITE_BLOB: return Type::Blob;
    default: return Type::Null;
  }
}

void Query::cells(Cell* out, int n) const {
  sqlite3_stmt* s = columnOf(0);
  const int count = s ? sqlite3_column_count(s) : 0;
  for (int i = 0; i < n; ++i) {
    Cell& c = out[i];
    c = Cell();
    if (i >= count) continue;
    switch (sqlite3_column_type(s, i)) {
      case SQLITE_INTEGER:
        c.type = Type::Integer;
        c.integer = sqlite3_column_int64(s, i);
        break;
      case SQLITE_FLOAT:
        c.type = Type::Real;
        c.number = sqlite3_column_double(s, i);
        break;
      case SQLITE_TEXT:
        c.type = Type::Text;
        c.utf8 = 値の字(s, i);
        break;
      case SQLITE_BLOB: c.type = Type::Blob; break;
      default: break;
    }
  }
}

QString Query::text(const QString& column) const {
  QVariant v = value(column);
  return v.isNull() ? QString() : v.toString();
}

int Query::numRowsAffected() const { return changes_; }
QVariant Query::lastInsertId() const { return lastId_ ? QVariant(qlonglong(lastId_)) : QVariant(); }

int exec(Connection& c, const QString& sql, const QVariantList& params) {
  Query q(c, sql, params);
  return q.numRowsAffected();
}

QVariant scalar(Connection& c, const QString& sql, const QVariantList& params) {
  Query q(c, sql, params);
  if (!q.next()) return {};
  return q.value(0);
}

void execScript(Connection& c, const QString& script) {
  sqlite3* h = c.handle();
  char* err = nullptr;
  const QByteArray utf8 = script.toUtf8();
  int rc = sqlite3_exec(h, utf8.constData(), nullptr, nullptr, &err);
  if (rc != SQLITE_OK) {
    QString text = QString::fromUtf8(err ? err : sqlite3_errmsg(h));
    sqlite3_free(err);
    fail(rc, text, QString(), h);
  }
}

ReadScope::ReadScope(Connection& c) : c_(c) {
  if (c_.transactionDepth() != 0 || !c_.handle_ || !sqlite3_get_autocommit(c_.handle_)) return;
  exec(c_, QStringLiteral("BEGIN DEFERRED"));
  begun_ = true;
}

void ReadScope::読み直す() {
  exec(c_, QStringLiteral("COMMIT"));
  exec(c_, QStringLiteral("BEGIN DEFERRED"));
}

ReadScope::~ReadScope() {
  if (!begun_) return;
  if (!c_.handle_) return;
  // Nothing was written: ending it cannot lose anything, and a failure leaves
  // the lock to the connection's next statement. Prepared once: a print run
  // ends one of these per invoice.
  try {
    const Connection::StatementPtr st = c_.statementFor(QStringLiteral("COMMIT"));
    sqlite3_step(st->stmt);
    sqlite3_reset(st->stmt);
    st->inUse = false;
  } catch (const DbError&) {
    sqlite3_exec(c_.handle_, "COMMIT", nullptr, nullptr, nullptr);
  }
}

Transaction::Transaction(Connection& c) : c_(c) {
  if (c_.depth_ == 0) {
    exec(c_, "BEGIN IMMEDIATE");
  } else {
    savepoint_ = QStringLiteral("sp%1").arg(++c_.savepoint_);
    exec(c_, "SAVEPOINT " + savepoint_);
  }
  ++c_.depth_;
}

void Transaction::commit() {
  if (done_) return;
  exec(c_, savepoint_.isEmpty() ? QStringLiteral("COMMIT") : "RELEASE " + savepoint_);
  done_ = true;
  --c_.depth_;
}

Transaction::~Transaction() {
  if (done_ || !c_.isOpen()) return;
  --c_.depth_;
  try {
    if (savepoint_.isEmpty()) {
      exec(c_, "ROLLBACK");
    } else {
      exec(c_, "ROLLBACK TO " + savepoint_);
      exec(c_, "RELEASE " + savepoint_);
    }
  } catch (const DbError&) {
    // SQLite has already rolled back when a statement failed with a full disk
    // or I/O error; nothing more can be done from a destructor.
  }
}

複写エラー::複写エラー(const QString& t, const QString& d, int n)
    : std::runtime_error((t + " : " + d).toStdString()), 対象(t), 内容(d), 番号(n) {}

namespace {

// The source is only read: a full disk, a read-only folder or a failed
// write is the copy's.
bool 写し先の失敗(int rc) {
  // by its extended code too: a write, sync or delete that fails (a pulled
  // stick) is the copy's, a read that fails the source's
  if (rc == SQLITE_IOERR_READ || rc == SQLITE_IOERR_SHORT_READ || rc == SQLITE_IOERR_CORRUPTFS) return false;
  const int 主 = rc & 0xff;
  return 主 == SQLITE_FULL || 主 == SQLITE_READONLY || 主 == SQLITE_IOERR || 主 == SQLITE_CANTOPEN;
}

// A copy, or its journal, that could not be made or written where the
// copy's disk has no room left is refused by a full disk: told so while
// the folder still shows it (a caller's clean-up frees what it held).
int 写し先の番号(int rc, const QString& 先) {
  const int 主 = rc & 0xff;
  if (主 != SQLITE_CANTOPEN && 主 != SQLITE_IOERR) return rc;
  return 満杯のフォルダ(QFileInfo(先).absolutePath()) ? SQLITE_FULL : rc;
}

// The check of a source file on a handle and thread of its own; 結果 waits
// for it. Gone before its end, it is broken off.
class 並行点検 {
 public:
  並行点検(const QString& file, const QString& 点検) : 点検_(点検) {
    try {
      通常ファイルに限る(file);
    } catch (const DbError& e) {
      throw 複写エラー(file, e.text(), SQLITE_NOTADB);
    }
    const QByteArray uri = uriFor(file, QStringLiteral("ro")).toUtf8();
    int rc = sqlite3_open_v2(uri.constData(), &h_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK) {
      const QString message = h_ ? QString::fromUtf8(sqlite3_errmsg(h_)) : QStringLiteral("out of memory");
      sqlite3_close_v2(h_);
      throw 複写エラー(file, message);
    }
    引用符の文字列を止める(h_);
    待ち時間設定(h_, 既定の待ち時間ms);
    // the schema's own expressions may call the program's functions
    sql_functions::登録(h_);
    sqlite3_exec(h_, "PRAGMA cache_size=-32768", nullptr, nullptr, nullptr);
    糸_ = std::thread([this] { 実行(); });
  }
  ~並行点検() {
    if (糸_.joinable()) {
      sqlite3_interrupt(h_);
      糸_.join();
    }
    sqlite3_close_v2(h_);
  }
  並行点検(const 並行点検&) = delete;
  並行点検& operator=(const 並行点検&) = delete;
  // "ok", or the check's first finding, or SQLite's error.
  QString 結果() {
    if (糸_.joinable()) 糸_.join();
    return 結果_;
  }

 private:
  void 実行() {
    sqlite3_stmt* s = nullptr;
    const QByteArray sql = ("PRAGMA " + 点検_).toUtf8();
    int rc = sqlite3_prepare_v2(h_, sql.constData(), -1, &s, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) 結果_ = columnText(s, 0);
    else 結果_ = QString::fromUtf8(sqlite3_errmsg(h_));
    sqlite3_finalize(s);
  }
  QString 点検_, 結果_;
  sqlite3* h_ = nullptr;
  std::thread 糸_;
};

}  // namespace

void オンライン複写(Connection& 開いている接続, const QString& 元, const QString& 先, const QString& 点検) {
  複写方法 方法;
  方法.点検 = 点検;
  オンライン複写(開いている接続, 元, 先, 方法);
}

namespace {

// The connection a copy reads 元 through: the open one when it is on that
// file outside a transaction, else one of its own, read-only.
Connection& 複写元(Connection& 開いている接続, const QString& 元, bool 別の糸, std::optional<Connection>& 別接続) {
  const QFileInfo a(開いている接続.file()), b(元);
  if (!別の糸 && 開いている接続.isOpen() && 開いている接続.transactionDepth() == 0 && a.exists() && b.exists() &&
      a.canonicalFilePath() == b.canonicalFilePath())
    return 開いている接続;
  別接続.emplace();
  別接続->open(元, OpenMode::ReadOnly);
  return *別接続;
}

// The bytes of the file of c into the new file 先, read through SQLite's
// own handle of the file (closing a handle of ours would drop every lock
// the process holds on it) while c holds the read lock: no one writes the
// file meanwhile, and a journal left by a break has been rolled back. False
// where the file alone is not the database (WAL mode).
bool ファイルで写す(Connection& c, const QString& 元, const QString& 先, bool 同期) {
  ReadScope 読む(c);
  scalar(c, QStringLiteral("SELECT count(*) FROM sqlite_master"));
  if (scalar(c, QStringLiteral("PRAGMA main.journal_mode")).toString().compare(u"wal", Qt::CaseInsensitive) == 0)
    return false;
  sqlite3_file* f = nullptr;
  if (sqlite3_file_control(c.handle(), "main", SQLITE_FCNTL_FILE_POINTER, &f) != SQLITE_OK || !f || !f->pMethods)
    return false;
  sqlite3_int64 長さ = 0;
  int rc = f->pMethods->xFileSize(f, &長さ);
  if (rc != SQLITE_OK) throw 複写エラー(元, QString::fromUtf8(sqlite3_errstr(rc)));
  // a journal beside an earlier file of that name is no journal of this one
  for (const char* 添え : {"-journal", "-wal", "-shm"}) QFile::remove(先 + QLatin1String(添え));
  QFile 出(先);
  // the system's error as SQLite would give it, for the cause to be read
  auto 書けない = [&] {
    const int n = errno;
    複写エラー e(先, 出.errorString(), n == ENOSPC || n == EDQUOT ? SQLITE_FULL : SQLITE_IOERR_WRITE);
    e.システム番号 = n;
    return e;
  };
  auto 読めない = [&](int rc) {
    複写エラー e(元, QString::fromUtf8(sqlite3_errstr(rc)), rc);
    e.システム番号 = 系の番号(c.handle());
    e.読込み = true;
    return e;
  };
  if (!出.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw 書けない();
  // a piece that stays in the processor's cache between the read and the write
  constexpr sqlite3_int64 一度 = 128 << 10;
  QByteArray 区切り(int(一度), Qt::Uninitialized);
  for (sqlite3_int64 位置 = 0; 位置 < 長さ; 位置 += 一度) {
    const int n = int(std::min(一度, 長さ - 位置));
    rc = f->pMethods->xRead(f, 区切り.data(), n, 位置);
    if (rc != SQLITE_OK) throw 読めない(rc);
    if (出.write(区切り.constData(), n) != n) throw 書けない();
  }
  if (!出.flush() || (同期 && ::fdatasync(出.handle()) != 0)) throw 書けない();
  出.close();
  return true;
}

}  // namespace

void オンライン複写(Connection& 開いている接続, const QString& 元, const QString& 先, const 複写方法& 方法) {
  if (方法.ファイルのまま && !方法.写す間 && !方法.元を点検) {
    std::optional<Connection> 別接続;
    if (ファイルで写す(複写元(開いている接続, 元, false, 別接続), 元, 先, 方法.同期)) {
      if (方法.点検.isEmpty()) return;
      Connection dst;
      dst.open(先);
      const QString result = scalar(dst, "PRAGMA " + 方法.点検).toString();
      if (result != QStringLiteral("ok")) throw 複写エラー(先, result);
      return;
    }
  }
  std::optional<並行点検> 元の点検;
  if (方法.元を点検 && !方法.点検.isEmpty()) 元の点検.emplace(元, 方法.点検);
  std::optional<Connection> 別接続;
  sqlite3* src = 複写元(開いている接続, 元, bool(方法.写す間), 別接続).handle();
  Connection dst;
  dst.create(先);
  if (!方法.同期) exec(dst, QStringLiteral("PRAGMA synchronous=OFF"));
  sqlite3_backup* bk = sqlite3_backup_init(dst.handle(), "main", src, "main");
  if (!bk)
    throw 複写エラー(先, QString::fromUtf8(sqlite3_errmsg(dst.handle())),
                     写し先の番号(sqlite3_errcode(dst.handle()), 先));
  int rc = SQLITE_OK;
  // only the two handles of the copy: nothing of Qt's on the copy's thread
  auto 写す = [&rc, bk] {
    for (int 待ち = 0;;) {
      rc = sqlite3_backup_step(bk, -1);
      if (rc == SQLITE_DONE) break;
      if ((rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && ++待ち <= 50) {
        sqlite3_sleep(100);  // another workstation is writing
        continue;
      }
      if (rc != SQLITE_OK) break;
    }
  };
  std::exception_ptr 間の失敗;
  if (方法.写す間) {
    std::thread 糸;
    try {
      糸 = std::thread(写す);
    } catch (...) {
      sqlite3_backup_finish(bk);
      throw;
    }
    try {
      方法.写す間();
    } catch (...) {
      間の失敗 = std::current_exception();
    }
    糸.join();
  } else {
    写す();
  }
  const int fin = sqlite3_backup_finish(bk);
  if (間の失敗) std::rethrow_exception(間の失敗);
  if (rc != SQLITE_DONE) {
    const bool 先の = 写し先の失敗(rc);
    複写エラー e(先の ? 先 : 元, QString::fromUtf8(sqlite3_errstr(rc)), 先の ? 写し先の番号(rc, 先) : rc);
    // the system's own error, for the cause to be said
    e.システム番号 = 系の番号(先の ? dst.handle() : src);
    e.読込み = !先の && (rc & 0xff) != SQLITE_BUSY && (rc & 0xff) != SQLITE_LOCKED;
    throw e;
  }
  if (fin != SQLITE_OK) {
    複写エラー e(先, QString::fromUtf8(sqlite3_errstr(fin)), 写し先の番号(fin, 先));
    e.システム番号 = 系の番号(dst.handle());
    throw e;
  }
  if (元の点検) {
    const QString result = 元の点検->結果();
    if (result != QStringLiteral("ok")) throw 複写エラー(元, result);
  } else if (!方法.点検.isEmpty()) {
    const QString result = scalar(dst, "PRAGMA " + 方法.点検).toString();
    if (result != QStringLiteral("ok")) throw 複写エラー(先, result);
  }
  dst.close();
}

void 書戻し(Connection& 元, Connection& 先) {
  sqlite3_backup* bk = sqlite3_backup_init(先.handle(), "main", 元.handle(), "main");
  if (!bk) throw 複写エラー(先.file(), QString::fromUtf8(sqlite3_errmsg(先.handle())));
  int rc = SQLITE_OK;
  for (int 待ち = 0;;) {
    rc = sqlite3_backup_step(bk, -1);
    if (rc == SQLITE_DONE) break;
    if ((rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && ++待ち <= 50) {
      sqlite3_sleep(100);  // another connection is reading or writing
      continue;
    }
    break;
  }
  const int fin = sqlite3_backup_finish(bk);
  if (rc != SQLITE_DONE) throw 複写エラー(先.file(), QString::fromUtf8(sqlite3_errstr(rc)), rc);
  if (fin != SQLITE_OK) throw 複写エラー(先.file(), QString::fromUtf8(sqlite3_errstr(fin)), fin);
}


namespace {

// A rollback journal as SQLite's pager writes one, so that any connection
// that meets it after a break rolls the book back.
constexpr unsigned char 控えの印[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr int 控えの頭 = 28;

void 置く32(unsigned char* p, quint32 v) {
  p[0] = static_cast<unsigned char>(v >> 24);
  p[1] = static_cast<unsigned char>(v >> 16);
  p[2] = static_cast<unsigned char>(v >> 8);
  p[3] = static_cast<unsigned char>(v);
}

sqlite3_file* 主ファイル(Connection& c) {
  sqlite3_file* f = nullptr;
  if (sqlite3_file_control(c.handle(), "main", SQLITE_FCNTL_FILE_POINTER, &f) != SQLITE_OK || !f || !f->pMethods)
    return nullptr;
  return f;
}

QString 系の誤り() { return QString::fromLocal8Bit(std::strerror(errno)); }

// The entries of the file's folder on the disk: without it a power cut
// could lose a journal made just before the book was written, or bring back
// one that was deleted to commit. As SQLite does, a folder that cannot be
// synced (some network shares) is let be.
void フォルダ同期(const QString& file) {
  const QByteArray d = QFile::encodeName(QFileInfo(file).absolutePath());
  const int fd = ::open(d.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The journal through a descriptor of our own: SQLite opens it only when
// its pager writes a page, which it does not here.
class 控えファイル {
 public:
  控えファイル(const QString& path, const QString& 帳簿) : path_(QFile::encodeName(path)), 帳簿_(帳簿) {
    // readable and deletable by whoever can roll the book back
    struct stat st {};
    const mode_t m = ::stat(QFile::encodeName(帳簿).constData(), &st) == 0 ? (st.st_mode & 0777) : 0644;
    fd_ = ::open(path_.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, m);
    if (fd_ < 0) throw 複写エラー(帳簿_, 系の誤り(), SQLITE_CANTOPEN);
    ::fchmod(fd_, m);
    if (::geteuid() == 0 && ::fchown(fd_, st.st_uid, st.st_gid) != 0) {
    }
  }
  ~控えファイル() { 閉じる(); }
  控えファイル(const 控えファイル&) = delete;
  控えファイル& operator=(const 控えファイル&) = delete;
  void 書く(const void* p, size_t n, off_t at) {
    const char* c = static_cast<const char*>(p);
    while (n > 0) {
      const ssize_t w = ::pwrite(fd_, c, n, at);
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) throw 複写エラー(帳簿_, 系の誤り(), errno == ENOSPC ? SQLITE_FULL : SQLITE_IOERR);
      c += w;
      n -= size_t(w);
      at += w;
    }
  }
  void 同期() {
    if (::fdatasync(fd_) != 0) throw 複写エラー(帳簿_, 系の誤り(), SQLITE_IOERR);
  }
  void 閉じる() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  // Gone, the book is committed.
  void 消す() {
    閉じる();
    if (::unlink(path_.constData()) != 0) throw 複写エラー(帳簿_, 系の誤り(), SQLITE_IOERR);
  }

 private:
  QByteArray path_;
  QString 帳簿_;
  int fd_ = -1;
};

}  // namespace

書戻し結果 差分書戻し(Connection& 元, Connection& 先, const std::function<void(const char*)>& 途中) {
  書戻し結果 r;
  const auto 全体で = [&] {
    書戻し(元, 先);
    r.全頁 = true;
    r.頁数 = r.書いた頁 = scalar(先, QStringLiteral("PRAGMA main.page_count")).toLongLong();
    return r;
  };
  if (!元.handle() || !先.handle() || 先.transactionDepth() != 0 || !sqlite3_get_autocommit(先.handle()))
    return 全体で();
  const int 頁 = scalar(先, QStringLiteral("PRAGMA main.page_size")).toInt();
  if (頁 < 512 || 頁 != scalar(元, QStringLiteral("PRAGMA main.page_size")).toInt() ||
      scalar(先, QStringLiteral("PRAGMA main.journal_mode")).toString() != u"delete" ||
      scalar(先, QStringLiteral("PRAGMA main.locking_mode")).toString() != u"normal" ||
      scalar(元, QStringLiteral("PRAGMA main.journal_mode")).toString().compare(u"wal", Qt::CaseInsensitive) == 0)
    return 全体で();
  const QString 帳簿 = 先.file();
  // the name SQLite looks for beside the file it has open
  const QString 控え名 = QString::fromUtf8(sqlite3_db_filename(先.handle(), "main")) + QStringLiteral("-journal");
  // The copy stays as it is while it is read, the book while it is written.
  std::optional<ReadScope> 読む(std::in_place, 元);
  scalar(元, QStringLiteral("SELECT count(*) FROM sqlite_master"));
  sqlite3_file* g = 主ファイル(元);
  try {
    exec(先, QStringLiteral("BEGIN EXCLUSIVE"));
  } catch (const DbError& e) {
    throw 複写エラー(帳簿, e.text(), e.number());
  }
  sqlite3_file* f = 主ファイル(先);
  const auto 終える = [&](const char* sql) { sqlite3_exec(先.handle(), sql, nullptr, nullptr, nullptr); };
  if (!f || !g) {
    終える("ROLLBACK");
    読む.reset();
    return 全体で();
  }
  bool 書いた = false;  // the book no longer as it was: the journal takes it back
  std::optional<控えファイル> 控え;
  try {
    sqlite3_int64 旧長 = 0, 新長 = 0;
    int rc = f->pMethods->xFileSize(f, &旧長);
    if (rc == SQLITE_OK) rc = g->pMethods->xFileSize(g, &新長);
    if (rc != SQLITE_OK) throw 複写エラー(帳簿, QString::fromUtf8(sqlite3_errstr(rc)), rc);
    if (旧長 <= 0 || 新長 <= 0 || 旧長 % 頁 != 0 || 新長 % 頁 != 0) {
      終える("ROLLBACK");
      読む.reset();
      return 全体で();
    }
    const qint64 旧頁 = 旧長 / 頁, 新頁 = 新長 / 頁, 最後 = std::max(旧頁, 新頁);
    r.頁数 = 新頁;
    // The page holding the lock bytes of a file over 1 GiB: SQLite never
    // writes it.
    const qint64 錠頁 = 0x40000000 / 頁 + 1;
    constexpr qint64 束 = 256;  // pages read at once
    std::vector<unsigned char> 旧(size_t(束 * 頁)), 新(size_t(束 * 頁));
    const auto 読む頁 = [&](sqlite3_file* h, unsigned char* p, qint64 最初, qint64 n, const QString& 誰) {
      const int rc2 = h->pMethods->xRead(h, p, int(n * 頁), (最初 - 1) * 頁);
      if (rc2 != SQLITE_OK) throw 複写エラー(誰, QString::fromUtf8(sqlite3_errstr(rc2)), rc2);
    };
    // The header's change counter tells the others that the file changed.
    読む頁(f, 旧.data(), 1, 1, 帳簿);
    読む頁(g, 新.data(), 1, 1, 元.file());
    const bool 頭が違う = std::memcmp(旧.data(), 新.data(), size_t(頁)) != 0;
    const bool 数が違う = std::memcmp(旧.data() + 24, 新.data() + 24, 4) != 0;
    // The journal's header takes a sector, reckoned as the pager does.
    int 区画 = 512;
    if (!f->pMethods->xDeviceCharacteristics ||
        !(f->pMethods->xDeviceCharacteristics(f) & SQLITE_IOCAP_POWERSAFE_OVERWRITE)) {
      区画 = f->pMethods->xSectorSize(f);
      区画 = 区画 < 32 ? 512 : std::min(区画, 65536);
    }
    std::vector<unsigned char> 溜め;
    off_t 控え位置 = 区画;
    quint32 記録数 = 0, 乱 = 0;
    sqlite3_randomness(sizeof 乱, &乱);
    const auto 控える = [&](qint64 頁番号, const unsigned char* p) {
      const size_t at = 溜め.size();
      溜め.resize(at + 8 + size_t(頁));
      置く32(溜め.data() + at, quint32(頁番号));
      std::memcpy(溜め.data() + at + 4, p, size_t(頁));
      quint32 和 = 乱;
      for (int i = 頁 - 200; i > 0; i -= 200) 和 += p[i];
      置く32(溜め.data() + at + 4 + 頁, 和);
      ++記録数;
      if (溜め.size() >= (1u << 20)) {
        控え->書く(溜め.data(), 溜め.size(), 控え位置);
        控え位置 += off_t(溜め.size());
        溜め.clear();
      }
    };
    if (頭が違う && 数が違う) {
      控え.emplace(控え名, 帳簿);
      std::vector<unsigned char> 頭(size_t(区画), 0);
      std::memcpy(頭.data(), 控えの印, 8);
      置く32(頭.data() + 12, 乱);
      置く32(頭.data() + 16, quint32(旧頁));
      置く32(頭.data() + 20, quint32(区画));
      置く32(頭.data() + 24, quint32(頁));
      控え->書く(頭.data(), 頭.size(), 0);
    }
    // Pages that differ (or that the copy adds) are to be written; the old
    // content of those that differ (or that the copy drops) is journaled.
    std::vector<qint64> 書く頁;
    bool 違い有り = 頭が違う;
    for (qint64 p = 1; p <= 最後 && (控え || !違い有り); p += 束) {
      const qint64 n = std::min(束, 最後 - p + 1);
      const qint64 旧n = std::clamp<qint64>(旧頁 - p + 1, 0, n), 新n = std::clamp<qint64>(新頁 - p + 1, 0, n);
      if (旧n > 0) 読む頁(f, 旧.data(), p, 旧n, 帳簿);
      if (新n > 0) 読む頁(g, 新.data(), p, 新n, 元.file());
      for (qint64 k = 0; k < n; ++k) {
        const qint64 番号 = p + k;
        if (番号 == 錠頁) continue;
        const unsigned char* a = 旧.data() + k * 頁;
        const bool 差 = k >= 旧n || k >= 新n || std::memcmp(a, 新.data() + k * 頁, size_t(頁)) != 0;
        if (!差) continue;
        違い有り = true;
        if (!控え) break;
        if (k < 旧n) 控える(番号, a);
        if (k < 新n) 書く頁.push_back(番号);
      }
    }
    if (!控え) {
      // Nothing differs, or the copy's header says nothing changed: the
      // pages alone would not tell the others.
      終える("ROLLBACK");
      読む.reset();
      if (!違い有り) return r;
      return 全体で();
    }
    if (!溜め.empty()) 控え->書く(溜め.data(), 溜め.size(), 控え位置);
    // The records before their count, as the pager syncs them: a count that
    // reaches the disk first never counts records that did not.
    控え->同期();
    フォルダ同期(控え名);
    if (途中) 途中("控え書込み後");
    unsigned char 数[4];
    置く32(数, 記録数);
    控え->書く(数, 4, 8);
    控え->同期();
    if (途中) 途中("控え同期後");
    書いた = true;
    const size_t 半ば = 書く頁.size() / 2;
    for (size_t i = 0; i < 書く頁.size();) {
      if (i == 半ば && 途中) 途中("頁書込み途中");
      size_t j = i + 1;
      while (j < 書く頁.size() && 書く頁[j] == 書く頁[j - 1] + 1 && qint64(j - i) < 束 && !(i < 半ば && j == 半ば)) ++j;
      const qint64 n = qint64(j - i);
      読む頁(g, 新.data(), 書く頁[i], n, 元.file());
      // the unix file's write takes less than 128 KiB at once
      const qint64 一度 = std::max<qint64>(1, 65536 / 頁);
      for (qint64 k = 0; k < n; k += 一度) {
        const qint64 m = std::min(一度, n - k);
        rc = f->pMethods->xWrite(f, 新.data() + k * 頁, int(m * 頁), (書く頁[i] + k - 1) * 頁);
        if (rc != SQLITE_OK) throw 複写エラー(帳簿, QString::fromUtf8(sqlite3_errstr(rc)), rc);
      }
      i = j;
    }
    r.書いた頁 = qint64(書く頁.size());
    if (新頁 < 旧頁 && (rc = f->pMethods->xTruncate(f, 新長)) != SQLITE_OK)
      throw 複写エラー(帳簿, QString::fromUtf8(sqlite3_errstr(rc)), rc);
    if ((rc = f->pMethods->xSync(f, SQLITE_SYNC_NORMAL)) != SQLITE_OK)
      throw 複写エラー(帳簿, QString::fromUtf8(sqlite3_errstr(rc)), rc);
    if (途中) 途中("帳簿同期後");
    控え->消す();
    書いた = false;
    // the commit stays committed through a power cut
    フォルダ同期(控え名);
  } catch (...) {
    const bool 戻す = 書いた;
    if (控え) {
      控え->閉じる();
      if (!戻す) QFile::remove(控え名);
    }
    終える("ROLLBACK");
    読む.reset();
    // The book's own connection meets the journal at its next read and
    // rolls the book back; so would any other.
    if (戻す) sqlite3_exec(先.handle(), "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    throw;
  }
  終える("COMMIT");
  if (!sqlite3_get_autocommit(先.handle())) 終える("ROLLBACK");
  return r;
}

}  // namespace db
