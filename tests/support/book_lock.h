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
  explicit 他端末の占有(種類 k = 排他) {
    他_.open(共通接続.file(), db::OpenMode::ReadWrite, 20);
    sqlite3_busy_timeout(共通接続.handle(), 30);
    db::exec(他_, k == 排他 ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE");
    保持_ = true;
  }
  ~他端末の占有() {
    解放();
    sqlite3_busy_timeout(共通接続.handle(), 5000);
  }
  他端末の占有(const 他端末の占有&) = delete;
  他端末の占有& operator=(const 他端末の占有&) = delete;

  void 解放() {
    if (保持_) db::exec(他_, "ROLLBACK");
    保持_ = false;
  }

 private:
  db::Connection 他_;
  bool 保持_ = false;
};

// Every row of every table of the book 共通接続 has open, in a fixed order:
// equal before and after means the book is unchanged.
inline QStringList 帳簿の全行() {
  QStringList 全部;
  QStringList 表;
  {
    db::Query q(共通接続, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    while (q.next()) 表 << q.text(0);
  }
  for (const QString& t : 表) {
    QStringList 行;
    db::Query q(共通接続, "SELECT * FROM \"" + QString(t).replace('"', "\"\"") + "\"");
    while (q.next()) {
      QStringList 値;
      for (int i = 0; i < q.columnCount(); ++i) 値 << (q.isNull(i) ? QStringLiteral("<null>") : q.text(i));
      行 << t + ": " + 値.join(u'|');
    }
    行.sort();
    全部 << 行;
  }
  return 全部;
}

}  // namespace testsupport
