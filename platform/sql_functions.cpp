#include "platform/sql_functions.h"

#include <sqlite3.h>

#include <cmath>
#include <string>

namespace sql_functions {

double Val(const QString& s) {
  // Blanks, tabs and line feeds are skipped anywhere, as VBA does.
  std::string t;
  t.reserve(static_cast<size_t>(s.size()));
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
        if (d >= base) break;
        v = v * base + d;
        any = true;
        if (v > 0xFFFFFFFFLL) break;
      }
      if (!any) return 0;
      // VBA reads &H values as signed 16- or 32-bit integers
      if (v <= 0xFFFF) return double(int16_t(uint16_t(v)));
      return double(int32_t(uint32_t(v)));
    }
  }
  std::string num;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) num += t[i++];
  bool digits = false;
  while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) { num += t[i++]; digits = true; }
  if (i < t.size() && t[i] == '.') {
    num += t[i++];
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) { num += t[i++]; digits = true; }
  }
  if (!digits) return 0;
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
  if (t.size() < 10 || !digits(0, 4, y) || !separator(4) || !digits(5, 2, m) || !separator(7) || !digits(8, 2, d))
    return 0;
  if (m < 1 || m > 12 || d < 1 || d > 31) return 0;
  // Sakamoto's rule; 400 years are a whole number of weeks, which keeps the
  // year positive for January and February of year 0.
  static const int 月初[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  y += 400 - (m < 3 ? 1 : 0);
  return (y + y / 4 - y / 100 + y / 400 + 月初[m - 1] + d) % 7 + 1;
}

namespace {

void sqlWeekday(sqlite3_context* ctx, int, sqlite3_value** argv) {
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
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
  double v = Val(QString::fromUtf8(text ? text : ""));
  if (std::floor(v) == v && std::fabs(v) < 9.0e15) sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(v));
  else sqlite3_result_double(ctx, v);
}

}  // namespace

void 登録(sqlite3* handle) {
  if (!handle) return;
  sqlite3_create_function_v2(handle, "Val", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, sqlVal, nullptr,
                             nullptr, nullptr);
  sqlite3_create_function_v2(handle, "Weekday", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, sqlWeekday, nullptr,
                             nullptr, nullptr);
}

}  // namespace sql_functions
