#pragma once
// Another workstation posting between the statements of a read on 共通接続:
// before each statement 共通接続 begins, a journal of one amount goes in
// through a second connection on the same file. The second connection does
// not wait: where 共通接続 holds its read lock, the posting is refused busy
// and undone, as a posting then waits for the read to end (待った数). Any
// other failure is the test's own fault: it fails the test with its text
// and ends the postings. Deterministic: the postings fall between the
// statements, whatever the machine's speed.
#include <sqlite3.h>

#include <QString>
#include <QVariantList>
#include <QtTest>
#include <atomic>
#include <functional>

#include "common/globals.h"
#include "platform/db.h"

namespace testsupport {

class 文の間の記帳 {
 public:
  // Each posting debits 借方 and credits 貸方 in 月 by 金額.
  文の間の記帳(const QString& 月, const QString& 借方, const QString& 貸方, double 金額 = 1000)
      : 文の間の記帳([=](db::Connection& c, int n) {
          const QString 番号 = QString::number(90000000 + n);
          db::exec(c, "INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 処理年月) VALUES (?, ?, '', ?)",
                   {番号, 月.left(4) + "/" + 月.right(2) + "/10", 月});
          const QString 行 =
              "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) VALUES (?, ?, ?, ?, ?, ?)";
          db::exec(c, 行, {番号, 借方, 貸方, 1, 金額, 月});
          db::exec(c, 行, {番号, 貸方, 借方, -1, 金額, 月});
        }) {}
  // Any posting: 記帳 writes it through c, its transaction open; n counts
  // the postings tried.
  explicit 文の間の記帳(std::function<void(db::Connection& c, int n)> 記帳) : 記帳_(std::move(記帳)) {
    他_.open(共通接続.file(), db::OpenMode::ReadWrite, 0);
    sqlite3_trace_v2(共通接続.handle(), SQLITE_TRACE_STMT, &開始, this);
  }
  ~文の間の記帳() { 止める(); }
  文の間の記帳(const 文の間の記帳&) = delete;
  文の間の記帳& operator=(const 文の間の記帳&) = delete;

  // The postings only once a statement holding 文の一部 has begun: before
  // each statement after it.
  void 契機(const QString& 文の一部) { 契機_ = 文の一部; }

  void 止める() {
    if (共通接続.handle()) sqlite3_trace_v2(共通接続.handle(), 0, nullptr, nullptr);
  }
  // Read from any thread.
  int 記帳数() const { return 記帳数_; }
  int 待った数() const { return 待った数_; }
  // The text of the failure that ended the postings; empty while none did.
  const QString& 失敗() const { return 失敗_; }

 private:
  static int 開始(unsigned, void* p, void* st, void*) {
    auto* self = static_cast<文の間の記帳*>(p);
    if (self->契機_.isEmpty()) {
      self->記帳();
    } else if (self->契機後_) {
      self->記帳();
    } else if (QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(st))).contains(self->契機_)) {
      self->契機後_ = true;
    }
    return 0;
  }
  void 記帳() {
    if (記帳中_ || !失敗_.isEmpty()) return;
    記帳中_ = true;
    try {
      db::exec(他_, "BEGIN IMMEDIATE");
      記帳_(他_, 記帳数_ + 待った数_);
      db::exec(他_, "COMMIT");
      ++記帳数_;
    } catch (const db::DbError& e) {
      sqlite3_exec(他_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
      if (e.kind() == db::ErrorKind::Busy) {
        ++待った数_;
      } else {
        失敗_ = e.text();
        QTest::qFail(qPrintable(QStringLiteral("記帳できない: ") + 失敗_), __FILE__, __LINE__);
      }
    }
    記帳中_ = false;
  }
  std::function<void(db::Connection&, int)> 記帳_;
  db::Connection 他_;
  std::atomic<int> 記帳数_ = 0, 待った数_ = 0;
  QString 契機_, 失敗_;
  bool 記帳中_ = false, 契機後_ = false;
};

}  // namespace testsupport
