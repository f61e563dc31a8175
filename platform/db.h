#pragma once
// The book file over Qt SQL / SQLite: one connection object per file, bound
// parameters only, one error type, transactions that take the write lock at
// once (BEGIN IMMEDIATE).
#include <QByteArrayView>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class QSqlError;
struct sqlite3;
struct sqlite3_stmt;

namespace db {

enum class ErrorKind {
  NoCurrentRow,   // the row asked for is not there
  MissingFile,    // the book file does not exist
  MissingFolder,  // its folder does not exist
  ReadOnly,       // the file or the connection cannot be written
  Busy,           // another connection holds the lock
  NotADatabase,   // the file is not an SQLite database (or is damaged)
  Constraint,     // a key or constraint refused the write
  Other,
};

class DbError : public std::runtime_error {
 public:
  DbError(ErrorKind kind, int number, const QString& text);
  ErrorKind kind() const { return kind_; }
  int number() const { return number_; }
  const QString& text() const { return text_; }
  // A statement that named a table or a column the book does not have (a
  // damaged or cut-down book): that table, and the column where one was
  // missing. Empty otherwise.
  const QString& 欠けた表() const { return 欠けた表_; }
  const QString& 欠けた列() const { return 欠けた列_; }
  void 欠落設定(const QString& 表, const QString& 列) {
    欠けた表_ = 表;
    欠けた列_ = 列;
  }
  // The database file whose disk failed a read (EIO), where one did.
  const QString& 読めないファイル() const { return 読めないファイル_; }
  void 読めないファイル設定(const QString& f) { 読めないファイル_ = f; }

 private:
  ErrorKind kind_;
  int number_;
  QString text_;
  QString 欠けた表_;
  QString 欠けた列_;
  QString 読めないファイル_;
};

// Told, before the error is thrown, whenever a statement meets a damaged
// database file (SQLITE_CORRUPT, SQLITE_NOTADB), with that file's path.
// Returns the previous one.
using 損傷通知 = std::function<void(const QString& file)>;
損傷通知 損傷通知設定(損傷通知 f);

// The error raised where a row that must exist is missing.
[[noreturn]] void 現在行なし(const QString& what);

enum class OpenMode { ReadWrite, ReadOnly };

// How long a statement waits for another connection's lock before it fails
// busy: a posting elsewhere commits within it, a long read need not.
inline constexpr int 既定の待ち時間ms = 5000;

class Connection;

// How long c's statements wait for another connection's lock before they
// fail busy (0: not at all), looking again every millisecond meanwhile.
void 待ち時間設定(Connection& c, int 時間ms);

// The statements of a connection are prepared once per SQL text and kept
// with it; a Query binds, steps and resets one. The cache goes with the
// connection when it closes or opens another file.
class Connection {
 public:
  Connection();
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Opens an existing book file; never creates one. An open connection
  // must be closed first (error 3705).
  void open(const QString& file, OpenMode mode = OpenMode::ReadWrite, int busyTimeoutMs = 既定の待ち時間ms);
  // Opens (creating when missing) a file the program makes itself: the
  // starter book, exchange files, backups; ":memory:" for a scratch book.
  void create(const QString& file);
  void close();
  bool isOpen() const;
  const QString& file() const { return file_; }
  QSqlDatabase database() const;
  sqlite3* handle() const;
  int transactionDepth() const { return depth_; }

 private:
  friend class Transaction;
  friend class ReadScope;
  friend class Query;
  struct Statement;
  using StatementPtr = std::shared_ptr<Statement>;
  void openWith(const QString& file, const QString& uriMode, OpenMode mode, int busyTimeoutMs);
  StatementPtr statementFor(const QString& sql);
  void dropStatements();
  QString name_;
  QString file_;
  sqlite3* handle_ = nullptr;
  int depth_ = 0;
  int savepoint_ = 0;
  // SQL text -> its prepared statements; more than one only where the same
  // text runs nested (an outer reader still on a row).
  QHash<QString, std::vector<StatementPtr>> statements_;
  quint64 uses_ = 0;
};

// Whether any connection holds a write transaction now.
bool 書込み中();

// One statement; executed at construction (its first row read, so errors
// surface here), reset as soon as its rows are read to the end or it goes.
class Query {
 public:
  Query(Connection& c, const QString& sql, const QVariantList& params = {});
  ~Query();
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;

  bool next();
  int columnCount() const;
  QString columnName(int index) const;
  QVariant value(const QString& column) const;
  QVariant value(int index) const;
  // The column as text; NULL gives the empty text.
  QString text(const QString& column) const;
  QString text(int index) const;
  // Typed reads by index for readers of many rows: no QVariant on the way.
  // A column stored as another class converts as value() would; NULL gives 0.
  qint64 integer(int index) const;
  double number(int index) const;
  bool isNull(int index) const;
  // The column's text as the UTF-8 bytes SQLite holds, valid until the next
  // row; NULL gives an empty view.
  QByteArrayView utf8(int index) const;
  // The column's type as stored: ask before taking the value, which may
  // convert it.
  enum class Type { Null, Integer, Real, Text, Blob };
  Type type(int index) const;
  // A value of the row as stored, for readers of many rows and columns.
  struct Cell {
    Type type = Type::Null;
    qint64 integer = 0;   // Integer
    double number = 0;    // Real
    QByteArrayView utf8;  // Text: its bytes as SQLite holds them, valid until the next row
  };
  // The row's first n columns at once, without a look-up of the row per
  // value; a column past the last is NULL. A blob is read with value().
  void cells(Cell* out, int n) const;
  int numRowsAffected() const;
  QVariant lastInsertId() const;

 private:
  enum class State { Pending, OnRow, Done };
  void step();
  void release();
  sqlite3_stmt* stmt() const;
  sqlite3_stmt* columnOf(int index) const;
  Connection::StatementPtr st_;
  QString sql_;
  QVariantList params_;  // keeps the bound texts and blobs alive
  State state_ = State::Done;
  bool active_ = false;  // holds the statement; reset on release
  int changes_ = 0;
  qint64 lastId_ = 0;
};

// Runs a statement that returns no rows; gives the rows it changed.
int exec(Connection& c, const QString& sql, const QVariantList& params = {});
// The first column of the first row, or an invalid QVariant when there is none.
QVariant scalar(Connection& c, const QString& sql, const QVariantList& params = {});
// Several statements separated by ";" (schema scripts); no parameters.
void execScript(Connection& c, const QString& script);

// Rolls back unless committed. Nested transactions are savepoints.
class Transaction {
 public:
  explicit Transaction(Connection& c);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void commit();

 private:
  Connection& c_;
  QString savepoint_;
  bool done_ = false;
};

// Reads that follow under one read lock of the book instead of one lock per
// statement. Inside an open transaction it does nothing; nothing may be
// written under it.
class ReadScope {
 public:
  explicit ReadScope(Connection& c);
  ~ReadScope();
  ReadScope(const ReadScope&) = delete;
  ReadScope& operator=(const ReadScope&) = delete;
  // Whether this scope took the read itself; false inside a transaction or
  // another scope, whose state of the book it reads.
  bool 読取中() const { return begun_; }

 private:
  friend class 並行読出し;
  // Lets go of the read and takes it again, for 並行読出し to start its
  // handle on the same book as this one.
  void 読み直す();
  Connection& c_;
  bool begun_ = false;
};

// A copy of a live book file that did not come about; 対象 names the file at
// fault (the source or the copy), 番号 SQLite's result code where it has one.
struct 複写エラー : std::runtime_error {
  QString 対象, 内容;
  int 番号;
  int システム番号 = 0;  // the system's error (errno) the file met, where one is known
  bool 読込み = false;   // the source's read failed, not the copy's write
  複写エラー(const QString& t, const QString& d, int n = 0);
};

// How オンライン複写 makes its copy.
struct 複写方法 {
  // The PRAGMA that checks ("integrity_check" or "quick_check"); empty
  // leaves the check to the caller.
  QString 点検;
  // The check reads the source, through a handle of its own on a thread of
  // its own, while the copy is made, instead of reading the copy after it.
  // The pages are the same where no one writes the source meanwhile (the
  // caller holds its write lock).
  bool 元を点検 = false;
  // The copy is on the disk when the call returns. A scratch copy that is
  // read and then removed, never put back, can be left to the system.
  bool 同期 = true;
  // Runs on the calling thread while the copy is made on a thread of its
  // own (the source read through a handle of its own): reads through the
  // caller's connections, never a write to the source. Its failure is
  // thrown once the copy has ended.
  std::function<void()> 写す間;
  // The file's bytes copied as they stand, in large reads under the
  // source's read lock, instead of page by page through the backup: for a
  // copy of the book that is worked on and thrown away. Not with 写す間 or
  // 元を点検 (the backup is made then), nor for a source in WAL mode.
  bool ファイルのまま = false;
};

// Copies the database file 元 to a new file 先 with SQLite's online backup,
// so a copy taken while the file is open here or elsewhere is consistent.
// 開いている接続 is used as the source when it is open on that same file and
// outside a transaction (the backup cannot read through a connection that
// holds the write lock); otherwise the file is opened read-only for the
// copy, which then holds what is committed. The copy is checked with
// PRAGMA 点検 ("integrity_check" or "quick_check"); an empty 点検 leaves the
// check to the caller.
void オンライン複写(Connection& 開いている接続, const QString& 元, const QString& 先, const QString& 点検);
void オンライン複写(Connection& 開いている接続, const QString& 元, const QString& 先, const 複写方法& 方法);

// Writes the whole database of 元 into 先 with SQLite's backup API in one
// step under 先's write lock: other connections to 先's file see the new
// content, and a break midway leaves the old one through the journal.
void 書戻し(Connection& 元, Connection& 先);

// What 差分書戻し did: the pages of 元, those it wrote into 先's file (none
// when nothing differed), and whether it went the whole way of 書戻し.
struct 書戻し結果 {
  qint64 頁数 = 0;
  qint64 書いた頁 = 0;
  bool 全頁 = false;
};

// As 書戻し, for 元 a copy of 先's file worked on since: only the pages that
// differ are written, under 先's exclusive lock and through SQLite's own
// handle of the file (a handle of ours would drop the process's locks on it
// when closed). Their old content goes first into a rollback journal beside
// the book, synced, as SQLite writes one, so a break at any point leaves the
// old book to the next connection that opens it; deleting the journal
// commits. Page 1 is always among them: its change counter tells the other
// connections to drop what they hold. A book in another journal mode or of
// another page size, or a copy whose change counter did not move, goes the
// way of 書戻し. Failures throw 複写エラー with the old book back in place.
// 途中 is told the stages ("控え書込み後", "控え同期後", "頁書込み途中",
// "帳簿同期後") for tests that break it there.
書戻し結果 差分書戻し(Connection& 元, Connection& 先, const std::function<void(const char* 段階)>& 途中 = {});

// Statements run on a thread of their own, through a handle of their own
// that reads c's book file (attached read-only as "帳簿") and writes to a
// private in-memory database (its main): a long read that fills a table
// while c works on something else. 待つ waits for them, rethrows their
// failure and attaches the in-memory database to c as 名前, for c to copy
// from; it goes with the object. c stays on the calling thread throughout.
//
// Given c's ReadScope 同じ版, begun and with nothing read under it yet, the
// statements read the book as c reads it there, whatever is committed
// meanwhile; the scope may end before 待つ (an attach cannot come inside it).
class 並行読出し {
 public:
  using 文一覧 = std::vector<std::pair<QString, QVariantList>>;
  並行読出し(Connection& c, const QString& 名前, 文一覧 文々);
  並行読出し(ReadScope& 同じ版, const QString& 名前, 文一覧 文々);
  // Tests hold the thread here, before its statements.
  inline static std::function<void()> 糸の初め;
  ~並行読出し();
  並行読出し(const 並行読出し&) = delete;
  並行読出し& operator=(const 並行読出し&) = delete;
  void 待つ();

 private:
  並行読出し(Connection& c, ReadScope* 同じ版, const QString& 名前, 文一覧 文々);
  struct 中身;
  std::unique_ptr<中身> d_;
};

// Turns a failed Qt SQL call into the error type.
[[noreturn]] void raise(const QSqlError& e, const QString& context, const QString& file = {});

// Quotes a name as an SQL identifier.
QString 識別子(const QString& name);

}  // namespace db
