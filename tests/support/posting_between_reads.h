#pragma once
// Another workstation posting between the statements of a read on 共通接続:
// before each statement 共通接続 begins, a journal of one amount goes in
// through a second connection on the same file. The second connection does
// not wait: where 共通接続 holds its read lock, the posting is refused and
// undone, as a posting then waits for the read to end. Deterministic: the
// postings fall between the statements, whatever the machine's speed.
#include <sqlite3.h>

#include <QString>
#include <QVariantList>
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

  void 止める() {
    if (共通接続.handle()) sqlite3_trace_v2(共通接続.handle(), 0, nullptr, nullptr);
  }
  int 記帳数() const { return 記帳数_; }
  int 待った数() const { return 待った数_; }

 private:
  static int 開始(unsigned, void* p, void*, void*) {
    static_cast<文の間の記帳*>(p)->記帳();
    return 0;
  }
  void 記帳() {
    if (記帳中_) return;
    記帳中_ = true;
    try {
      db::exec(他_, "BEGIN IMMEDIATE");
      記帳_(他_, 記帳数_ + 待った数_);
      db::exec(他_, "COMMIT");
      ++記帳数_;
    } catch (const db::DbError&) {
      sqlite3_exec(他_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
      ++待った数_;
    }
    記帳中_ = false;
  }
  std::function<void(db::Connection&, int)> 記帳_;
  db::Connection 他_;
  int 記帳数_ = 0, 待った数_ = 0;
  bool 記帳中_ = false;
};

}  // namespace testsupport
