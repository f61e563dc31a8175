#pragma once
// The floors of the upgrade benches: the least an upgrade must do besides
// its own workflow. The bare builds of the indexes it made, and the write
// back into the book of the pages it changed.
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <chrono>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/db.h"
#include "platform/sql_functions.h"
#include "bare_file.h"

namespace 更新床 {

using 時計 = std::chrono::steady_clock;
inline double 秒(時計::time_point t0) { return std::chrono::duration<double>(時計::now() - t0).count(); }

// The least the write back of 頁一覧 (1-based) costs, on the old book 旧
// (synced, as the book stands) from the upgraded copy 新, done in one pass
// as a write back that knows its work would: both files read in runs of
// pages into two buffers used again for each run and compared, the old
// content of each page that differs journaled as it is met, its record
// written straight from the buffer (one pwritev a run); the journal synced
// with its folder, its count after and synced (the book's synchronous=FULL
// syncs it twice); the new pages read and written over the book in runs of
// neighbours, synced; the journal removed, its folder synced. Nothing is
// held beyond the two buffers: the memory touched does not grow with the
// pages changed.
// 比べる false leaves out the comparison, for a run that changed the book
// in place (SQLite knows the pages it changed): only 頁一覧's are read.
inline double 頁書戻し床(const QString& 旧, const QString& 新, const std::vector<qint64>& 頁一覧, int 頁, bool 比べる = true) {
  const auto 開く = [](const QString& f, int 旗) {
    const int fd = ::open(QFile::encodeName(f).constData(), 旗 | O_CLOEXEC, 0600);
    if (fd < 0) throw std::runtime_error("open");
    return fd;
  };
  const auto 読む = [&](int fd, unsigned char* p, qint64 n, qint64 位置) {
    if (::pread(fd, p, size_t(n), off_t(位置)) != n) throw std::runtime_error("pread");
  };
  const auto 書く = [&](int fd, const unsigned char* p, qint64 n, qint64 位置) {
    if (::pwrite(fd, p, size_t(n), off_t(位置)) != n) throw std::runtime_error("pwrite");
  };
  const auto 置く32 = [](unsigned char* p, quint32 v) {
    p[0] = static_cast<unsigned char>(v >> 24);
    p[1] = static_cast<unsigned char>(v >> 16);
    p[2] = static_cast<unsigned char>(v >> 8);
    p[3] = static_cast<unsigned char>(v);
  };
  const QString 控え = 旧 + "-journal";
  const QString 場所 = QFileInfo(旧).absolutePath();
  const auto 場所同期 = [&] {
    const int d = 開く(場所, O_RDONLY | O_DIRECTORY);
    ::fsync(d);
    ::close(d);
  };
  const auto t0 = 時計::now();
  const int 書 = 開く(旧, O_RDWR), 読 = 開く(新, O_RDONLY);
  struct stat st {}, 旧st {};
  ::fstat(読, &st);
  ::fstat(書, &旧st);
  const qint64 頁数 = st.st_size / 頁, 旧頁数 = 旧st.st_size / 頁, 束 = 256;
  const int j = 開く(控え, O_WRONLY | O_CREAT | O_TRUNC);
  std::vector<unsigned char> x(size_t(束 * 頁)), y(size_t(束 * 頁));
  // the header's sector, as the pager writes it
  constexpr quint32 乱 = 0x5a17c3e1;
  unsigned char 頭[512] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
  置く32(頭 + 12, 乱);
  置く32(頭 + 16, quint32(旧頁数));
  置く32(頭 + 20, 512);
  置く32(頭 + 24, quint32(頁));
  // each record of a run: its page's number and checksum around the old
  // content, which stays in x
  std::vector<unsigned char> 枠(size_t(束) * 8);
  std::vector<iovec> 片;
  片.reserve(size_t(3 * 束 + 1));
  片.push_back({頭, sizeof 頭});
  off_t 控え位置 = 0;
  quint32 記録数 = 0;
  const auto 控える = [&](qint64 k, qint64 番号, const unsigned char* p) {
    unsigned char* f = 枠.data() + k * 8;
    置く32(f, quint32(番号));
    quint32 和 = 乱;
    for (int i = 頁 - 200; i > 0; i -= 200) 和 += p[i];
    置く32(f + 4, 和);
    片.push_back({f, 4});
    片.push_back({const_cast<unsigned char*>(p), size_t(頁)});
    片.push_back({f + 4, 4});
    ++記録数;
  };
  const auto 吐く = [&] {
    for (size_t i = 0; i < 片.size(); i += IOV_MAX) {
      const int n = int(std::min<size_t>(IOV_MAX, 片.size() - i));
      size_t 長さ = 0;
      for (int k = 0; k < n; ++k) 長さ += 片[i + size_t(k)].iov_len;
      if (::pwritev(j, 片.data() + i, n, 控え位置) != ssize_t(長さ)) throw std::runtime_error("pwritev");
      控え位置 += off_t(長さ);
    }
    片.clear();
  };
  std::vector<qint64> 書く頁;
  if (比べる) {
    const qint64 最後 = std::max(頁数, 旧頁数);
    for (qint64 p = 1; p <= 最後; p += 束) {
      const qint64 n = std::min(束, 最後 - p + 1);
      const qint64 旧n = std::clamp<qint64>(旧頁数 - p + 1, 0, n), 新n = std::clamp<qint64>(頁数 - p + 1, 0, n);
      if (旧n > 0) 読む(書, x.data(), 旧n * 頁, (p - 1) * 頁);
      if (新n > 0) 読む(読, y.data(), 新n * 頁, (p - 1) * 頁);
      for (qint64 k = 0; k < n; ++k) {
        if (k < 旧n && k < 新n && std::memcmp(x.data() + k * 頁, y.data() + k * 頁, size_t(頁)) == 0) continue;
        if (k < 旧n) 控える(k, p + k, x.data() + k * 頁);
        if (k < 新n) 書く頁.push_back(p + k);
      }
      吐く();
    }
  } else {
    for (size_t i = 0; i < 頁一覧.size();) {
      size_t e = i + 1;
      while (e < 頁一覧.size() && 頁一覧[e] == 頁一覧[e - 1] + 1 && qint64(e - i) < 束) ++e;
      const qint64 旧n = std::clamp<qint64>(旧頁数 - 頁一覧[i] + 1, 0, qint64(e - i));
      if (旧n > 0) 読む(書, x.data(), 旧n * 頁, (頁一覧[i] - 1) * 頁);
      for (qint64 k = 0; k < 旧n; ++k) 控える(k, 頁一覧[i] + k, x.data() + k * 頁);
      吐く();
      i = e;
    }
    for (const qint64 p : 頁一覧)
      if (p <= 頁数) 書く頁.push_back(p);
  }
  吐く();
  ::fdatasync(j);
  場所同期();
  unsigned char 数[4];
  置く32(数, 記録数);
  書く(j, 数, 4, 8);
  ::fdatasync(j);
  for (size_t i = 0; i < 書く頁.size();) {
    size_t e = i + 1;
    while (e < 書く頁.size() && 書く頁[e] == 書く頁[e - 1] + 1 && qint64(e - i) < 束) ++e;
    const qint64 n = qint64(e - i), 位置 = (書く頁[i] - 1) * 頁;
    読む(読, y.data(), n * 頁, 位置);
    書く(書, y.data(), n * 頁, 位置);
    i = e;
  }
  if (頁数 < 旧頁数 && ::ftruncate(書, off_t(頁数 * 頁)) != 0) throw std::runtime_error("ftruncate");
  ::fdatasync(書);
  ::close(j);
  ::unlink(QFile::encodeName(控え).constData());
  場所同期();
  ::close(書);
  ::close(読);
  return 秒(t0);
}

// The pages of b that differ from a's (or that a lacks), 1-based.
inline std::vector<qint64> 頁を比べる(const QString& a, const QString& b, int 頁, qint64& 頁数) {
  std::vector<qint64> 違い;
  QFile fa(a), fb(b);
  if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly)) return 違い;
  頁数 = fb.size() / 頁;
  for (qint64 i = 0; i < 頁数; ++i) {
    const QByteArray x = fa.read(頁), y = fb.read(頁);
    if (x != y) 違い.push_back(i + 1);
  }
  return 違い;
}

// The indexes of 後 (a book file) that 前 lacks or has to another definition.
inline std::vector<std::pair<QString, QString>> 作られた索引(const QString& 前, const QString& 後) {
  const auto 索引 = [](const QString& f) {
    db::Connection c;
    c.open(f, db::OpenMode::ReadOnly);
    std::vector<std::pair<QString, QString>> out;
    db::Query q(c, "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL ORDER BY name");
    while (q.next()) out.push_back({q.text(0), q.text(1)});
    return out;
  };
  const auto a = 索引(前);
  std::vector<std::pair<QString, QString>> out;
  for (const auto& i : 索引(後))
    if (std::find(a.begin(), a.end(), i) == a.end()) out.push_back(i);
  return out;
}

inline void 素の実行(sqlite3* h, const QString& sql) {
  char* e = nullptr;
  if (sqlite3_exec(h, sql.toUtf8().constData(), nullptr, nullptr, &e) != SQLITE_OK) {
    const std::string m = e ? e : "?";
    sqlite3_free(e);
    throw std::runtime_error(m);
  }
}

// The tables of 後 (a book file) that 前 lacks.
inline std::vector<QString> 作られた表(const QString& 前, const QString& 後) {
  const auto 表 = [](const QString& f) {
    db::Connection c;
    c.open(f, db::OpenMode::ReadOnly);
    std::vector<QString> out;
    db::Query q(c, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name");
    while (q.next()) out.push_back(q.text(0));
    return out;
  };
  const auto a = 表(前);
  std::vector<QString> out;
  for (const QString& t : 表(後))
    if (std::find(a.begin(), a.end(), t) == a.end()) out.push_back(t);
  return out;
}

// A scratch copy f of the book file 元 on a handle of SQLite's own with its
// defaults (the shell's cache and temporary store; the program's functions,
// which the schema may name), unsynced, as a scratch copy is.
inline sqlite3* 素の写しを開く(const QString& 元, const QString& f) {
  QFile::remove(f);
  素の複写(元, f, false);
  sqlite3* h = nullptr;
  if (sqlite3_open_v2(QFile::encodeName(f).constData(), &h, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
    throw std::runtime_error("open");
  sql_functions::登録(h);
  素の実行(h, "PRAGMA synchronous=OFF");
  return h;
}

// The bare builds of 索引 and the bare fill of the tables 表 on a scratch
// copy f of the upgraded book 後, from which they were dropped and emptied:
// a handle of SQLite's own with its defaults (the shell's cache and
// temporary store; the program's functions, which the schema may name),
// the statements in one transaction: 充填, the statements that fill the
// tables they name from the lines, then each other table's rows copied as
// they stand from 後, then the index builds; the copy unsynced, as a
// scratch copy is. The copy, the drop and the emptying are not counted, nor
// do the emptied tables' triggers fire.
inline double 素の索引作成(const QString& 後, const std::vector<std::pair<QString, QString>>& 索引, const QString& f,
                     const std::vector<QString>& 表 = {}, const QStringList& 充填 = {}) {
  sqlite3* h = 素の写しを開く(後, f);
  素の実行(h, "BEGIN");
  for (const auto& i : 索引) 素の実行(h, "DROP INDEX " + db::識別子(i.first));
  for (const QString& t : 表) {
    sqlite3_stmt* s = nullptr;
    QStringList 引き金;
    sqlite3_prepare_v2(h, "SELECT name FROM sqlite_master WHERE type = 'trigger' AND tbl_name = ?", -1, &s, nullptr);
    const QByteArray n = t.toUtf8();
    sqlite3_bind_text(s, 1, n.constData(), int(n.size()), SQLITE_TRANSIENT);
    while (sqlite3_step(s) == SQLITE_ROW) 引き金 << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    for (const QString& g : 引き金) 素の実行(h, "DROP TRIGGER " + db::識別子(g));
    素の実行(h, "DELETE FROM " + db::識別子(t));
  }
  素の実行(h, "COMMIT");
  if (!表.empty()) 素の実行(h, "ATTACH '" + QString(後).replace('\'', "''") + "' AS 元");
  const QString 充填文 = 充填.join(";\n");
  const auto t0 = 時計::now();
  素の実行(h, "BEGIN");
  if (!充填文.isEmpty()) 素の実行(h, 充填文);
  for (const QString& t : 表)
    if (!充填文.contains("INSERT INTO " + t + " "))
      素の実行(h, "INSERT INTO main." + db::識別子(t) + " SELECT * FROM 元." + db::識別子(t));
  for (const auto& i : 索引) 素の実行(h, i.second);
  素の実行(h, "COMMIT");
  const double s = 秒(t0);
  sqlite3_close(h);
  QFile::remove(f);
  return s;
}

// Every statement that changed the book during a run, as SQLite ran it
// (its values bound in): what the run must write, without the program
// around it. Installed on a connection's handle, removed by 止める.
class 書込み文の記録 {
 public:
  void 始める(sqlite3* h) {
    h_ = h;
    sqlite3_trace_v2(h, SQLITE_TRACE_STMT, &記す, this);
  }
  void 止める() {
    if (h_) sqlite3_trace_v2(h_, 0, nullptr, nullptr);
    h_ = nullptr;
  }
  const QStringList& 文() const { return 文_; }

 private:
  // at the first step of each run of a statement, its values bound; once
  // more for each trigger it fires, which the replay's statement fires
  // itself
  static int 記す(unsigned, void* ctx, void* p, void* 文字) {
    if (文字 && std::strncmp(static_cast<const char*>(文字), "--", 2) == 0) return 0;
    auto* s = static_cast<sqlite3_stmt*>(p);
    // read-only too: a savepoint's statements (a step's part given up is
    // given up in the replay) and a pragma setting the run's rule for the
    // statements after it
    static const QRegularExpression 保つ(
        QStringLiteral("^\\s*(SAVEPOINT|RELEASE|ROLLBACK\\s+TO|PRAGMA\\s+legacy_alter_table)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    const char* 元 = sqlite3_sql(s);
    if (sqlite3_stmt_readonly(s) && !(元 && 保つ.match(QString::fromUtf8(元)).hasMatch())) return 0;
    char* x = sqlite3_expanded_sql(s);
    if (!x) return 0;
    const QString t = QString::fromUtf8(x);
    sqlite3_free(x);
    // the replay is one transaction of its own, in its own journal mode
    static const QRegularExpression 制御(
        QStringLiteral("^\\s*(BEGIN|COMMIT|END|ROLLBACK\\s*$|ROLLBACK\\s+TRANSACTION|PRAGMA\\s+(journal_mode|synchronous))\\b"),
                                       QRegularExpression::CaseInsensitiveOption);
    if (!制御.match(t).hasMatch()) static_cast<書込み文の記録*>(ctx)->文_ << t;
    return 0;
  }
  sqlite3* h_ = nullptr;
  QStringList 文_;
};

// The old engine's rounding, which one step's statement names.
inline void 偶数丸め(sqlite3_context* ctx, int, sqlite3_value** v) {
  if (sqlite3_value_type(v[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
  sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(std::nearbyint(sqlite3_value_double(v[0]))));
}

// 文 run bare on a scratch copy f of the book as it was before the run
// (前): a handle of SQLite's own, the program's functions registered, the
// copy unsynced and its journal in memory as the run's work copy is, every
// statement in one transaction. A statement the run itself saw fail (a
// column a step tried to add twice) fails again and costs what it cost.
// The copy is not counted.
inline double 素の書込み(const QString& 前, const QStringList& 文, const QString& f) {
  sqlite3* h = 素の写しを開く(前, f);
  sqlite3_create_function_v2(h, "偶数丸め", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, 偶数丸め, nullptr, nullptr,
                             nullptr);
  素の実行(h, "PRAGMA journal_mode=MEMORY");
  std::vector<QByteArray> utf8;
  utf8.reserve(size_t(文.size()));
  for (const QString& t : 文) utf8.push_back(t.toUtf8());
  const auto t0 = 時計::now();
  素の実行(h, "BEGIN");
  for (const QByteArray& t : utf8) sqlite3_exec(h, t.constData(), nullptr, nullptr, nullptr);
  素の実行(h, "COMMIT");
  const double s = 秒(t0);
  sqlite3_close(h);
  QFile::remove(f);
  return s;
}

}  // namespace 更新床
