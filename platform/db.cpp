#include "platform/db.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QUrl>
#include <sqlite3.h>

#include <atomic>
#include <optional>
#include <cmath>

#include "platform/sql_functions.h"

namespace db {

DbError::DbError(ErrorKind kind, int number, const QString& text)
    : std::runtime_error(text.toStdString()), kind_(kind), number_(number), text_(text) {}

void 現在行なし(const QString& what) {
  // 3021 is the number callers know for "no current row".
  throw DbError(ErrorKind::NoCurrentRow, 3021,
                QStringLiteral("BOF と EOF のいずれかが True になっているか、現在のレコードが削除されています。(%1)").arg(what));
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
    else if (!fi.exists()) kind = ErrorKind::MissingFile;
  }
  throw DbError(kind, code, text);
}

QString 識別子(const QString& name) {
  return '"' + QString(name).replace('"', "\"\"") + '"';
}

Connection::Connection() {
  static std::atomic<int> counter{0};
  name_ = QStringLiteral("trelmont_%1").arg(++counter);
}

Connection::~Connection() {
  // The program-wide connection outlives the application object; Qt's list
  // of connections may already be gone then.
  if (QCoreApplication::instance()) close();
}

bool Connection::isOpen() const {
  return QSqlDatabase::contains(name_) && QSqlDatabase::database(name_, false).isOpen();
}

QSqlDatabase Connection::database() const { return QSqlDatabase::database(name_, false); }

sqlite3* Connection::handle() const {
  QVariant v = database().driver()->handle();
  if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0) return nullptr;
  return *static_cast<sqlite3* const*>(v.constData());
}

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

void Connection::create(const QString& file) { openWith(file, "rwc", OpenMode::ReadWrite, 5000); }

void Connection::openWith(const QString& file, const QString& uriMode, OpenMode mode, int busyTimeoutMs) {
  close();
  QSqlDatabase d = QSqlDatabase::addDatabase("QSQLITE", name_);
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
    raise(e, "open", file);
  }
  file_ = file;
  depth_ = 0;
  try {
    // The first statement reads the header: a file that is not a database fails here.
    scalar(*this, "SELECT count(*) FROM sqlite_master");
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

void Connection::close() {
  if (!QSqlDatabase::contains(name_)) return;
  {
    QSqlDatabase d = QSqlDatabase::database(name_, false);
    if (d.isOpen()) d.close();
  }
  QSqlDatabase::removeDatabase(name_);
  depth_ = 0;
}

Query::Query(Connection& c, const QString& sql, const QVariantList& params) : q_(c.database()) {
  q_.setForwardOnly(true);
  if (!q_.prepare(sql)) raise(q_.lastError(), sql);
  for (const QVariant& p : params) q_.addBindValue(p);
  if (!q_.exec()) raise(q_.lastError(), sql);
}

Query::~Query() { q_.finish(); }

bool Query::next() {
  if (q_.next()) return true;
  if (q_.lastError().isValid()) raise(q_.lastError(), q_.lastQuery());
  return false;
}

QVariant Query::value(const QString& column) const { return q_.value(column); }
QVariant Query::value(int index) const { return q_.value(index); }
QString Query::text(const QString& column) const {
  QVariant v = q_.value(column);
  return v.isNull() ? QString() : v.toString();
}
QString Query::text(int index) const {
  QVariant v = q_.value(index);
  return v.isNull() ? QString() : v.toString();
}
int Query::numRowsAffected() const { return q_.numRowsAffected(); }
QVariant Query::lastInsertId() const { return q_.lastInsertId(); }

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
    throw DbError(kindOf(rc), rc, text);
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

複写エラー::複写エラー(const QString& t, const QString& d)
    : std::runtime_error((t + " : " + d).toStdString()), 対象(t), 内容(d) {}

void オンライン複写(Connection& 開いている接続, const QString& 元, const QString& 先, const QString& 点検) {
  std::optional<Connection> 別接続;
  sqlite3* src = nullptr;
  const QFileInfo a(開いている接続.file()), b(元);
  if (開いている接続.isOpen() && a.exists() && b.exists() && a.canonicalFilePath() == b.canonicalFilePath()) {
    src = 開いている接続.handle();
  } else {
    別接続.emplace();
    別接続->open(元, OpenMode::ReadOnly);
    src = 別接続->handle();
  }
  Connection dst;
  dst.create(先);
  sqlite3_backup* bk = sqlite3_backup_init(dst.handle(), "main", src, "main");
  if (!bk) throw 複写エラー(先, QString::fromUtf8(sqlite3_errmsg(dst.handle())));
  int rc = SQLITE_OK;
  for (int 待ち = 0;;) {
    rc = sqlite3_backup_step(bk, -1);
    if (rc == SQLITE_DONE) break;
    if ((rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && ++待ち <= 50) {
      sqlite3_sleep(100);  // another workstation is writing
      continue;
    }
    if (rc != SQLITE_OK) break;
  }
  const int fin = sqlite3_backup_finish(bk);
  if (rc != SQLITE_DONE) throw 複写エラー(元, QString::fromUtf8(sqlite3_errstr(rc)));
  if (fin != SQLITE_OK) throw 複写エラー(先, QString::fromUtf8(sqlite3_errstr(fin)));
  const QString result = scalar(dst, "PRAGMA " + 点検).toString();
  if (result != QStringLiteral("ok")) throw 複写エラー(先, result);
  dst.close();
}

}  // namespace db
