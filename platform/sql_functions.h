#pragma once
// The VBA functions the queries use, as SQLite functions on a connection.
#include <QByteArrayView>
#include <QString>
#include <QVariant>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_value;
namespace db {
class Query;
}

namespace sql_functions {

// VBA Val: the number at the start of a text ("  12 3ab" -> 123, "&H1F" -> 31).
double Val(const QString& s);

// VBA Weekday of a date text that begins "yyyy/mm/dd" (or "yyyy-mm-dd"):
// 1 for Sunday to 7 for Saturday; 0 when the text does not begin with a
// date. A day past the end of its month runs on into the next month, as
// SQLite's date functions count it. In SQL, Weekday(text) gives NULL for 0.
int Weekday(std::string_view text);

// The functions above, 順位 and the Japanese collation, on a handle.
void 登録(sqlite3* handle);

// What a SQL function of one connection calls while it lives: the latest
// of the connection on this thread (a statement runs on the thread that set
// up what it calls).
template <class T>
class 接続の受け口 {
 public:
  接続の受け口(const 接続の受け口&) = delete;
  接続の受け口& operator=(const 接続の受け口&) = delete;
  // Rethrows what failed a statement while this answered it.
  void 投げ直す() const {
    if (失敗_) std::rethrow_exception(失敗_);
  }
  // Runs f, whose statements call this: a statement this failed throws
  // what failed it rather than the database's words.
  template <class F>
  void 下で(F&& f) const {
    try {
      f();
    } catch (...) {
      投げ直す();
      throw;
    }
  }
  static T* 接続の(sqlite3* handle) {
    for (接続の受け口* s = 一覧(); s; s = s->外_)
      if (s->handle_ == handle) return static_cast<T*>(s);
    return nullptr;
  }

 protected:
  explicit 接続の受け口(sqlite3* handle) : handle_(handle), 外_(一覧()) { 一覧() = this; }
  ~接続の受け口() {
    接続の受け口** p = &一覧();
    while (*p && *p != this) p = &(*p)->外_;
    if (*p) *p = 外_;
  }
  // Runs f, keeping what it throws: no exception may cross SQLite's C frames.
  template <class F>
  bool 守って(F&& f) {
    try {
      f();
      return true;
    } catch (...) {
      失敗_ = std::current_exception();
      return false;
    }
  }

 private:
  static 接続の受け口*& 一覧() {
    thread_local 接続の受け口* p = nullptr;
    return p;
  }
  sqlite3* handle_;
  std::exception_ptr 失敗_;
  接続の受け口* 外_;
};

// Numbers the rows a statement writes 1 … n in ascending order of a value,
// rows of one value in the order the statement reaches them, with no sort
// of the rows: 各値 reads, in any order, the value (first column) of each
// row that will carry a number. While this lives, the SQL function 順位(x)
// of that connection gives the next number of a row of value x, telling
// 通知 (0, n) before the first and (i, n) after the i-th, n the rows
// counted. A value not counted, or one row too many of it, fails the
// statement, as does what 通知 throws (投げ直す rethrows that); 揃った says
// whether every counted row got its number.
class 順位付け : public 接続の受け口<順位付け> {
 public:
  順位付け(sqlite3* handle, db::Query& 各値, std::function<void(qint64 済み, qint64 全体)> 通知);
  qint64 全体() const { return 全体_; }
  qint64 済み() const { return 済み_; }
  bool 揃った() const { return 済み_ == 全体_; }

 private:
  friend struct 順位呼出し;
  struct 枠 {
    qint64 次, 終;  // the value's next number and the one past its last
  };
  void 加える(bool 整数, qint64 数, std::string 鍵, qint64 行数);
  枠* 探す(bool 整数, qint64 数, const std::string& 鍵);
  std::function<void(qint64, qint64)> 通知_;
  // Whole numbers (nearly all values) in ascending order, the rest by key.
  std::vector<std::pair<qint64, 枠>> 整数_;
  std::unordered_map<std::string, 枠> 他_;
  qint64 全体_ = 0, 済み_ = 0;
};

// Up to 18 plain digits as their number, -1 for any other text: the common
// case of a value read from a row, taken without a detour through SQL.
inline qint64 数字だけ(QByteArrayView t) {
  if (t.isEmpty() || t.size() > 18) return -1;
  qint64 n = 0;
  for (char ch : t) {
    if (ch < '0' || ch > '9') return -1;
    n = n * 10 + (ch - '0');
  }
  return n;
}

// The values of one row handed to a 行送り's receiver, read as db::Query
// reads a column.
class 行の値 {
 public:
  行の値(sqlite3_value** v, int n) : v_(v), n_(n) {}
  enum class 型 { 空, 整数, 実数, 文字, 塊 };
  int 列数() const { return n_; }
  型 種類(int i) const;
  bool 空(int i) const;
  bool 文字(int i) const;
  // The text's bytes; empty for NULL. Valid while the receiver runs.
  QByteArrayView utf8(int i) const;
  // A number as it is, a text as QString::toDouble reads it, NULL 0.
  double 数(int i) const;
  // The value as db::Query::value gives a column.
  QVariant 値(int i) const;

 private:
  sqlite3_value** v_;
  int n_;
};

// While this lives, the SQL aggregate 行送り(x, …) of that connection hands
// each row's values to 受け手 and gives NULL: the rows are read in the
// statement's own loop and none is stepped out of it one by one. What
// 受け手 throws fails the statement; 投げ直す rethrows it.
class 行送り : public 接続の受け口<行送り> {
 public:
  行送り(sqlite3* handle, std::function<void(const 行の値&)> 受け手)
      : 接続の受け口(handle), 受け手_(std::move(受け手)) {}

 private:
  friend struct 行送り呼出し;
  std::function<void(const 行の値&)> 受け手_;
};

// While this lives, the SQL function 参照値(x, …) of that connection gives
// what 引き手 answers for the values, NULL where it answers none: values
// held outside the database read by a statement as if from a column. What
// 引き手 throws fails the statement; 投げ直す rethrows it.
class 参照値 : public 接続の受け口<参照値> {
 public:
  参照値(sqlite3* handle, std::function<std::optional<double>(const 行の値&)> 引き手)
      : 接続の受け口(handle), 引き手_(std::move(引き手)) {}

 private:
  friend struct 参照値呼出し;
  std::function<std::optional<double>(const 行の値&)> 引き手_;
};

}  // namespace sql_functions
