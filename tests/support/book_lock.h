#pragma once
// Another workstation holding the book, as a shop meets it: a second
// connection on the same file in a write transaction. 共通接続 waits only
// briefly for it, so the failure comes at once.
#include <sqlite3.h>

#include <QString>
#include <QStringList>

#include "common/globals.h"
#include "platform/db.h"

namespace testsupport {

class 他端末の占有 {
 public:
  // 書込み: BEGIN IMMEDIATE, which stops other writers; 排他: BEGIN
  // EXCLUSIVE, as a workstation committing its posting holds it, which
  // stops readers too (the book keeps a rollback journal).
  enum 種類 { 書込み, 排他 };
  // 今すぐ false: the lock is taken later by 占有(), at a step of the action.
  explicit 他端末の占有(種類 k = 排他, bool 今すぐ = true) : 種類_(k) {
    他_.open(共通接続.file(), db::OpenMode::ReadWrite, 20);
    db::待ち時間設定(共通接続, 30);
    if (今すぐ) 占有();
  }
  ~他端末の占有() {
    解放();
    db::待ち時間設定(共通接続, db::既定の待ち時間ms);
  }
  他端末の占有(const 他端末の占有&) = delete;
  他端末の占有& operator=(const 他端末の占有&) = delete;

  void 占有() {
    if (保持_) return;
    db::exec(他_, 種類_ == 排他 ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE");
    保持_ = true;
  }
  void 解放() {
    if (保持_) db::exec(他_, "ROLLBACK");
    保持_ = false;
  }

 private:
  種類 種類_;
  db::Connection 他_;
  bool 保持_ = false;
};

// Every row of every table of the book 共通接続 has open, in a fixed order:
// equal before and after means the book is unchanged.
inline QStringList 帳簿の全行() {
  QStringList 結果;
  QStringList 表;
  {
    db::Query q(共通接続, "SELECT name FROM main.sqlite_master WHERE type = 'table' ORDER BY name");
    while (q.next()) 表 << q.text(0);
  }
  for (const QString& t : 表) {
    int 列数 = 0;
    {
      db::Query c(共通接続, "SELECT COUNT(*) FROM pragma_table_info(?)", {t});
      c.next();
      列数 = c.value(0).toInt();
    }
    QStringList 順;
    for (int c = 1; c <= 列数; ++c) 順 << QString::number(c);
    db::Query q(共通接続, "SELECT * FROM main." + db::識別子(t) + " ORDER BY " + 順.join(", "));
    while (q.next()) {
      QStringList 値;
      for (int c = 0; c < 列数; ++c) 値 << q.value(c).toString();
      結果 << t + ": " + 値.join("|");
    }
  }
  return 結果;
}

}  // namespace testsupport
