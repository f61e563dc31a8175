#pragma once
// Texts of a long list read column by column, repeated ones shared.
#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <array>

#include "platform/db.h"

namespace db {

// The texts of one column read row by row for a long list: a text the
// column had a little before is shared, not made again (classes, makers,
// months, marks and towns repeat down a list), which spares the list's
// memory and its freeing. A column whose texts seldom repeat stops looking
// after its first rows.
class 列の文字 {
 public:
  // Column i of the row as text where it is a text, 作る(q, i) otherwise.
  template <typename F>
  QString 取る(const Query& q, int i, F 作る) {
    if (!探す_ || q.type(i) != Query::Type::Text) return 作る(q, i);
    const QByteArrayView bytes = q.utf8(i);
    枠& s = 枠々_[size_t(qHash(bytes)) & (枠々_.size() - 1)];
    ++見た_;
    if (s.有 && s.bytes == bytes) {
      ++当り_;
      return s.text;
    }
    if (見た_ == 512 && 当り_ < 128) 探す_ = false;
    s.bytes = bytes.toByteArray();
    s.text = q.text(i);
    s.有 = true;
    return s.text;
  }
  QString 取る(const Query& q, int i) {
    return 取る(q, i, [](const Query& r, int c) { return r.text(c); });
  }

 private:
  struct 枠 {
    QByteArray bytes;
    QString text;
    bool 有 = false;
  };
  std::array<枠, 64> 枠々_;
  int 見た_ = 0, 当り_ = 0;
  bool 探す_ = true;
};

}  // namespace db
