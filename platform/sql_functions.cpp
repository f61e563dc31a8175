/*
 * Gives SQLite statements VBA-style text functions, row numbering and callbacks into C++. 登録
 * installs plain functions on a handle; behind 順位, 行送り and 参照値 each call looks up the receiver
 * object made last for that handle on the same thread, so the object must live from before the
 * statement steps until it ends. Numbering takes two passes: the constructor of 順位付け counts the
 * values into ranges of numbers, then 順位 draws from those ranges row by row. What a callback
 * throws is kept in the receiver while SQLite sees an error result.
 */
#include "platform/sql_functions.h"

#include <sqlite3.h>

#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/db.h"
#include "platform/japanese_order.h"

namespace sql_functions {

double Val(const QString& s) {
  // Blanks, tabs and line feeds are skipped anywhere, as VBA does.
  std::string t;
  t.reserve(static_cast<size_t>(s.size()));
  // A character outside ASCII becomes \x01, which no test below accepts, so it ends the number:
  // "0042円" gives 42 and full-width "１２" gives 0.
  for (QChar c : s)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') t += c.unicode() < 128 ? char(c.unicode()) : '\x01';
  size_t i = 0;
  if (t.size() >= 2 && t[0] == '&') {
    int base = 0;
    char k = char(std::toupper(static_cast<unsigned char>(t[1])));
    if (k == 'H') base = 16;
    else if (k == 'O') base = 8;
    if (base) {
      long long v = 0;
      bool any = false;
      for (i = 2; i < t.size(); ++i) {
        int d;
        char ch = char(std::toupper(static_cast<unsigned char>(t[i])));
        if (ch >= '0' && ch <= '9') d = ch - '0';
        else if (base == 16 && ch >= 'A' && ch <= 'F') d = ch - 'A' + 10;
        else break;
        // In octal an 8 or 9 ends the number: "&O18" gives 1.
        if (d >= base) break;
        v = v * base + d;
        any = true;
        if (v > 0xFFFFFFFFLL) break;
      }
      if (!any) return 0;
      // VBA reads &H values as signed 16- or 32-bit integers
      if (v <= 0xFFFF) return double(int16_t(uint16_t(v)));
      // Only values above &HFFFF get here: &H10000 stays 65536, while &HFFFFFFFF becomes -1.
      return double(int32_t(uint32_t(v)));
    }
  }
  // The accepted characters are copied out first, so strtod never meets the other forms it knows:
  // "inf" and "0x10" both give 0.
  std::string num;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) num += t[i++];
  bool digits = false;
  while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) { num += t[i++]; digits = true; }
  if (i < t.size() && t[i] == '.') {
    num += t[i++];
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) { num += t[i++]; digits = true; }
  }
  if (!digits) return 0;
  // An exponent counts only with a digit after it: "12e+" gives 12. A D is written as e, the mark
  // strtod reads: "1D2" gives 100.
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
    std::string exp = "e";
    size_t j = i + 1;
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) exp += t[j++];
    bool expDigits = false;
    while (j < t.size() && std::isdigit(static_cast<unsigned char>(t[j]))) { exp += t[j++]; expDigits = true; }
    if (expDigits) num += exp;
  }
  return std::strtod(num.c_str(), nullptr);
}

int Weekday(std::string_view t) {
  auto digits = [&](size_t from, size_t n, int& v) {
    v = 0;
    for (size_t i = from; i < from + n; ++i) {
      if (t[i] < '0' || t[i] > '9') return false;
      v = v * 10 + (t[i] - '0');
    }
    return true;
  };
  auto separator = [&](size_t i) { return t[i] == '/' || t[i] == '-'; };
  int y, m, d;
  // The length is tested first because the lambdas index t unchecked. What follows the tenth
  // character, such as a time, is ignored.
  if (t.size() < 10 || !digits(0, 4, y) || !separator(4) || !digits(5, 2, m) || !separator(7) || !digits(8, 2, d))
    return 0;
  if (m < 1 || m > 12 || d < 1 || d > 31) return 0;
  // Sakamoto's rule; 400 years are a whole number of weeks, which keeps the
  // year positive for January and February of year 0.
  static const int 月初[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  // January and February count with the year before. 2000/01/09: y = 2399, and 2399 + 599 - 23 + 5
  // + 0 + 9 = 2989, a multiple of 7, so the result is 1, Sunday.
  y += 400 - (m < 3 ? 1 : 0);
  return (y + y / 4 - y / 100 + y / 400 + 月初[m - 1] + d) % 7 + 1;
}

namespace {

void sqlWeekday(sqlite3_context* ctx, int, sqlite3_value** argv) {
  // The text is fetched before its byte count, since fetching may convert the value and so change
  // the count. SQL NULL gives a null pointer.
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
  const int w = text ? Weekday(std::string_view(text, size_t(sqlite3_value_bytes(argv[0])))) : 0;
  if (w == 0) sqlite3_result_null(ctx);
  else sqlite3_result_int(ctx, w);
}

void sqlVal(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER) {
    sqlite3_result_int64(ctx, sqlite3_value_int64(argv[0]));
    return;
  }
  // A whole real of up to 15 digits reads back as itself from the text
  // SQLite writes for it ("1000.0"); totals are such reals, read per row.
  if (sqlite3_value_type(argv[0]) == SQLITE_FLOAT) {
    const double d = sqlite3_value_double(argv[0]);
    if (std::floor(d) == d && std::fabs(d) < 1.0e15) {
      sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(d));
      return;
    }
  }
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
  double v = Val(QString::fromUtf8(text ? text : ""));
  // A whole result goes back as an integer, so "1.5e2" gives 150 and not 150.0. The bound lies
  // below 2^53, where a double still holds whole numbers exactly; larger results and infinity stay
  // real.
  if (std::floor(v) == v && std::fabs(v) < 9.0e15) sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(v));
  else sqlite3_result_double(ctx, v);
}

// A value as SQLite compares it with BINARY: an integer and a real of the
// same number are one value (整数 set, 数 the number), texts and blobs are
// their bytes (鍵).
struct 値 {
  bool 整数 = false;
  qint64 数 = 0;
  // Set only when 整数 is false. The first character marks the storage class, so the text 'A' and
  // the blob x'41' get different keys.
  std::string 鍵;
};

値 値作成(int 型, qint64 整数, double 実数, const char* 文字, std::size_t 長さ) {
  値 v;
  switch (型) {
    case SQLITE_NULL:
      v.鍵 = "0";
      break;
    case SQLITE_INTEGER:
      v.整数 = true;
      v.数 = 整数;
      break;
    case SQLITE_FLOAT:
      // The range is that of qint64, upper end excluded, as a cast from outside it is undefined.
      // So 2.0 becomes the integer 2, while 2.5 and 9.3e18 are keyed by their bytes. Zero, whose
      // two signs differ in bytes, takes the integer way.
      if (std::floor(実数) == 実数 && 実数 >= -9223372036854775808.0 && 実数 < 9223372036854775808.0) {
        v.整数 = true;
        v.数 = qint64(実数);
      } else {
        v.鍵 = "2";
        v.鍵.append(reinterpret_cast<const char*>(&実数), sizeof 実数);
      }
      break;
    case SQLITE_TEXT:
      v.鍵 = "3";
      v.鍵.append(文字 ? 文字 : "", 長さ);
      break;
    default:
      v.鍵 = "4";
      v.鍵.append(文字 ? 文字 : "", 長さ);
  }
  return v;
}

値 値作成(sqlite3_value* a) {
  const int t = sqlite3_value_type(a);
  const char* p = nullptr;
  if (t == SQLITE_TEXT) p = reinterpret_cast<const char*>(sqlite3_value_text(a));
  else if (t == SQLITE_BLOB) p = static_cast<const char*>(sqlite3_value_blob(a));
  const std::size_t n = p ? std::size_t(sqlite3_value_bytes(a)) : 0;
  return 値作成(t, t == SQLITE_INTEGER ? sqlite3_value_int64(a) : 0, t == SQLITE_FLOAT ? sqlite3_value_double(a) : 0, p,
              n);
}

}  // namespace

// Answers one call of 順位: finds the range counted for the value and hands out its next number. A
// friend of 順位付け, as it advances that object's counters.
struct 順位呼出し {
  static void 呼ぶ(sqlite3_context* ctx, int, sqlite3_value** argv) {
    順位付け* n = 順位付け::接続の(sqlite3_context_db_handle(ctx));
    if (!n) {
      sqlite3_result_error(ctx, "no numbering on this connection", -1);
      return;
    }
    const 値 v = 値作成(argv[0]);
    順位付け::枠* f = n->探す(v.整数, v.数, v.鍵);
    // A range is used up when 次 reaches 終: a value counted twice fails at its third row.
    if (!f || f->次 == f->終) {
      sqlite3_result_error(ctx, "a row the numbering did not count", -1);
      return;
    }
    // The notice comes before the counters move, so when it throws, this row has no number and 済み_
    // counts only the rows before it.
    if (!n->守って([n] {
          if (n->通知_) {
            if (n->済み_ == 0) n->通知_(0, n->全体_);
            n->通知_(n->済み_ + 1, n->全体_);
          }
        })) {
      sqlite3_result_error(ctx, "row notice failed", -1);
      return;
    }
    ++n->済み_;
    sqlite3_result_int64(ctx, f->次++);
  }
};

namespace {

// Whether a whole number comes before a real that is not whole, as SQLite
// compares them: by value, without rounding the integer to a double.
bool 先の整数(qint64 i, double d) {
  // A real beyond the range of qint64 is settled first, as the cast below could not hold it.
  // Within the range, floor decides: against 2.5 the integer 2 comes before and 3 does not;
  // against -1.5, -2 does and -1 does not.
  if (d >= 9223372036854775808.0) return true;
  if (d < -9223372036854775808.0) return false;
  return i <= qint64(std::floor(d));
}

}  // namespace

順位付け::順位付け(sqlite3* handle, db::Query& 各値, std::function<void(qint64, qint64)> 通知)
    : 接続の受け口(handle), 通知_(std::move(通知)) {
  // The values are counted here rather than grouped by SQLite, which costs
  // more than reading them; they are ordered as SQLite orders them with
  // BINARY: NULL, numbers by value, texts, then blobs, these two by their
  // bytes (std::string compares as memcmp does, then by length).
  qint64 空 = 0;
  std::vector<qint64> 整数;
  std::vector<double> 実数;
  std::map<std::string, qint64> 文字, 塊;
  while (各値.next()) {
    switch (各値.type(0)) {
      case db::Query::Type::Null:
        ++空;
        break;
      case db::Query::Type::Integer:
        整数.push_back(各値.integer(0));
        break;
      case db::Query::Type::Real: {
        const 値 v = 値作成(SQLITE_FLOAT, 0, 各値.number(0), nullptr, 0);
        if (v.整数) 整数.push_back(v.数);
        else 実数.push_back(各値.number(0));
        break;
      }
      case db::Query::Type::Text: {
        const QByteArrayView b = 各値.utf8(0);
        ++文字[std::string(b.data(), std::size_t(b.size()))];
        break;
      }
      case db::Query::Type::Blob: {
        const QByteArray b = 各値.value(0).toByteArray();
        ++塊[b.toStdString()];
        break;
      }
    }
  }
  // The order of the 加える calls from here on is the numbering itself: each range begins where the
  // one before ended.
  if (空) 加える(false, 0, 値作成(SQLITE_NULL, 0, 0, nullptr, 0).鍵, 空);
  if (!std::is_sorted(整数.begin(), 整数.end())) std::sort(整数.begin(), 整数.end());
  std::sort(実数.begin(), 実数.end());
  // Merges the two sorted lists, one run of equal values at a time. Rows 3, 1, 3, 2, 1 give 1 the
  // numbers 1–2, 2 the number 3, and 3 the numbers 4–5. An integer never equals a real here, since
  // whole reals within range were put among the integers.
  for (std::size_t i = 0, j = 0; i < 整数.size() || j < 実数.size();) {
    if (j == 実数.size() || (i < 整数.size() && 先の整数(整数[i], 実数[j]))) {
      const std::size_t k = i;
      while (i < 整数.size() && 整数[i] == 整数[k]) ++i;
      加える(true, 整数[k], {}, qint64(i - k));
    } else {
      const std::size_t k = j;
      while (j < 実数.size() && 実数[j] == 実数[k]) ++j;
      加える(false, 0, 値作成(SQLITE_FLOAT, 0, 実数[k], nullptr, 0).鍵, qint64(j - k));
    }
  }
  for (auto& [鍵, n] : 文字) 加える(false, 0, 値作成(SQLITE_TEXT, 0, 0, 鍵.data(), 鍵.size()).鍵, n);
  for (auto& [鍵, n] : 塊) 加える(false, 0, 値作成(SQLITE_BLOB, 0, 0, 鍵.data(), 鍵.size()).鍵, n);
}

// Whole numbers must arrive in ascending order, as 探す searches 整数_ by halves. 終 is exclusive: two
// rows after three already counted get {4, 6}.
void 順位付け::加える(bool 整数, qint64 数, std::string 鍵, qint64 行数) {
  const 枠 f{全体_ + 1, 全体_ + 1 + 行数};
  全体_ += 行数;
  if (整数) 整数_.emplace_back(数, f);
  else 他_[std::move(鍵)] = f;
}

// The pointer leads into the containers, which do not change after the constructor, so the caller
// can advance 次 in place.
順位付け::枠* 順位付け::探す(bool 整数, qint64 数, const std::string& 鍵) {
  if (!整数) {
    const auto i = 他_.find(鍵);
    return i == 他_.end() ? nullptr : &i->second;
  }
  const auto i = std::lower_bound(整数_.begin(), 整数_.end(), 数, [](const auto& a, qint64 b) { return a.first < b; });
  return i == 整数_.end() || i->first != 数 ? nullptr : &i->second;
}

行の値::型 行の値::種類(int i) const {
  switch (sqlite3_value_type(v_[i])) {
    case SQLITE_INTEGER: return 型::整数;
    case SQLITE_FLOAT: return 型::実数;
    case SQLITE_TEXT: return 型::文字;
    case SQLITE_BLOB: return 型::塊;
    default: return 型::空;
  }
}

// Texts and blobs are copied, so the result may outlive the call. NULL becomes a valid variant
// holding a null QString. The index goes straight into the argument array and must lie below 列数().
QVariant 行の値::値(int i) const {
  switch (sqlite3_value_type(v_[i])) {
    case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_value_int64(v_[i])));
    case SQLITE_FLOAT: return QVariant(sqlite3_value_double(v_[i]));
    case SQLITE_BLOB:
      return QVariant(QByteArray(static_cast<const char*>(sqlite3_value_blob(v_[i])), sqlite3_value_bytes(v_[i])));
    case SQLITE_NULL: return QVariant(QMetaType::fromType<QString>());
    default: return QVariant(QString::fromUtf8(utf8(i)));
  }
}

bool 行の値::空(int i) const { return sqlite3_value_type(v_[i]) == SQLITE_NULL; }
bool 行の値::文字(int i) const { return sqlite3_value_type(v_[i]) == SQLITE_TEXT; }

// A number is given as the text SQLite writes for it. NULL gives a null view.
QByteArrayView 行の値::utf8(int i) const {
  const unsigned char* p = sqlite3_value_text(v_[i]);
  return p ? QByteArrayView(reinterpret_cast<const char*>(p), sqlite3_value_bytes(v_[i])) : QByteArrayView();
}

// Unlike Val, a text must be a number as a whole: "3x" gives 0 here, not 3.
double 行の値::数(int i) const {
  switch (sqlite3_value_type(v_[i])) {
    case SQLITE_INTEGER: return double(sqlite3_value_int64(v_[i]));
    case SQLITE_FLOAT: return sqlite3_value_double(v_[i]);
    case SQLITE_NULL: return 0;
    default: return QString::fromUtf8(utf8(i)).toDouble();
  }
}

struct 行送り呼出し {
  static void 一行(sqlite3_context* ctx, int n, sqlite3_value** argv) {
    行送り* s = 行送り::接続の(sqlite3_context_db_handle(ctx));
    if (!s) sqlite3_result_error(ctx, "no row receiver on this connection", -1);
    else if (!s->守って([&] { s->受け手_(行の値(argv, n)); })) sqlite3_result_error(ctx, "row receiver failed", -1);
  }
  // Runs once after the last row, and also when there was no row; the rows themselves leave
  // nothing to sum up.
  static void 終わり(sqlite3_context* ctx) { sqlite3_result_null(ctx); }
};

struct 参照値呼出し {
  static void 呼ぶ(sqlite3_context* ctx, int n, sqlite3_value** argv) {
    参照値* s = 参照値::接続の(sqlite3_context_db_handle(ctx));
    // Stays empty when the source has no answer, which becomes NULL; a missing or throwing source
    // becomes an error instead.
    std::optional<double> v;
    if (!s) sqlite3_result_error(ctx, "no value source on this connection", -1);
    else if (!s->守って([&] { v = s->引き手_(行の値(argv, n)); })) sqlite3_result_error(ctx, "value source failed", -1);
    else if (v) sqlite3_result_double(ctx, *v);
    else sqlite3_result_null(ctx);
  }
};

void 登録(sqlite3* handle) {
  if (!handle) return;
  // Val and Weekday depend on their argument alone, so SQLite may reuse a result for the same
  // constant argument.
  sqlite3_create_function_v2(handle, "Val", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, sqlVal, nullptr,
                             nullptr, nullptr);
  sqlite3_create_function_v2(handle, "Weekday", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, sqlWeekday, nullptr,
                             nullptr, nullptr);
  // Each call takes the next number, so not deterministic; never run from
  // the schema.
  sqlite3_create_function_v2(handle, "順位", 1, SQLITE_UTF8 | SQLITE_DIRECTONLY, nullptr, &順位呼出し::呼ぶ, nullptr,
                             nullptr, nullptr);
  // Step and final callbacks in place of a plain function make this an aggregate; -1 accepts any
  // number of arguments.
  sqlite3_create_function_v2(handle, "行送り", -1, SQLITE_UTF8 | SQLITE_DIRECTONLY, nullptr, nullptr,
                             &行送り呼出し::一行, &行送り呼出し::終わり, nullptr);
  // Answers from outside the database, so not deterministic.
  sqlite3_create_function_v2(handle, "参照値", -1, SQLITE_UTF8 | SQLITE_DIRECTONLY, nullptr, &参照値呼出し::呼ぶ, nullptr,
                             nullptr, nullptr);
  日本語順::登録(handle);
}

}  // namespace sql_functions
