#pragma once
// Keys of rows for an order that SQL would give with ORDER BY, made as the
// rows are read so that the reader sorts them itself: SQLite's sort of long
// rows costs more than the rows' read.
#include <QByteArray>
#include <QByteArrayView>
#include <cstring>

#include "platform/db.h"
#include "platform/japanese_order.h"

namespace 日本語順 {

// Appends column 列 of the row as ORDER BY compares it: NULL, then numbers,
// then texts (by their bytes; with 和順 by their Japanese sort keys, which
// are blobs as ja_key gives them and so compare with the blobs by bytes)
// and blobs. Each part ends in 0x00 0x00, a byte 0x00 in it written as
// 0x00 0xFF, so keys of several parts compare part by part, a shorter text
// first. A descending part has its bytes inverted.
inline void 並び鍵に足す(QByteArray& 鍵, const db::Query& q, int 列, bool 和順, bool 降順 = false) {
  const qsizetype 始 = 鍵.size();
  const auto 部 = [&](char 種, QByteArrayView b) {
    鍵 += 種;
    if (b.indexOf('\0') < 0) {
      鍵 += b;
    } else {
      for (const char c : b) {
        鍵 += c;
        if (c == 0) 鍵 += char(0xFF);
      }
    }
    鍵 += char(0);
    鍵 += char(0);
  };
  switch (q.type(列)) {
    case db::Query::Type::Null: 部(char(2), {}); break;
    case db::Query::Type::Integer:
    case db::Query::Type::Real: {
      // the double's bits in an order bytes keep: negatives reversed
      const double d = q.number(列);
      quint64 u;
      std::memcpy(&u, &d, sizeof u);
      u = (u >> 63) ? ~u : u | (quint64(1) << 63);
      char b[8];
      for (int i = 0; i < 8; ++i) b[i] = char(u >> (56 - 8 * i));
      部(char(3), QByteArrayView(b, 8));
      break;
    }
    case db::Query::Type::Text: 部(char(4), 和順 ? 鍵の控え(q.utf8(列)) : q.utf8(列)); break;
    case db::Query::Type::Blob: 部(char(和順 ? 4 : 5), q.utf8(列)); break;
  }
  if (降順)
    for (qsizetype i = 始; i < 鍵.size(); ++i) 鍵[i] = char(~鍵[i]);
}

}  // namespace 日本語順
