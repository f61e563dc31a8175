/*
 * Reads dates from text and writes them by a format, both against a list of eras held oldest
 * first. 読取 cuts off a time of day, takes an optional era prefix, then collects up to three
 * numbers and checks them as a date. 書式化 walks the format in runs of equal letters and looks the
 * era up from the newest back. The calendar in use is one shared pointer, which 設定 swaps and 差替え
 * swaps back when it goes.
 */
#include "platform/era_calendar.h"

#include <utility>

namespace era_calendar {

namespace {

// ASCII digits only: the readers subtract u'0' to get the value, which would go wrong for the
// full-width digits QChar::isDigit also accepts.
bool 数字(QChar c) { return c >= u'0' && c <= u'9'; }

char16_t 小文字(QChar c) {
  const char16_t u = c.unicode();
  return (u >= u'A' && u <= u'Z') ? char16_t(u + (u'a' - u'A')) : u;
}

// 桁 is a minimum width, not a limit: 7 with 桁 2 gives "07", 123 with 桁 2 gives "123". A negative
// value is written as 0.
void 数値追加(QString& out, int 値, int 桁) {
  // the digits written from the end of the buffer, then appended at once
  char16_t buf[16];
  int p = 16;
  unsigned v = 値 < 0 ? 0u : unsigned(値);
  do {
    buf[--p] = char16_t(u'0' + v % 10);
    v /= 10;
  } while (v != 0 && p > 5);
  while (16 - p < 桁 && p > 0) buf[--p] = u'0';
  out.append(QStringView(buf + p, 16 - p));
}

std::shared_ptr<const 暦>& 使用中() {
  static std::shared_ptr<const 暦> 暦_ = std::make_shared<const 暦>(現行の暦());
  return 暦_;
}

}  // namespace

暦::暦(std::vector<元号> 元号一覧) : 元号_(std::move(元号一覧)) {
  // Kept index for index with 元号_, since 開始年 finds the year by the era's position in that vector.
  // An era pointer from another calendar must not be passed to it.
  for (const auto& e : 元号_) 開始年_.push_back(e.開始日.year());
}

暦 暦::先頭(int 個数) const {
  const auto n = std::min<std::size_t>(元号_.size(), std::size_t(std::max(個数, 0)));
  return 暦(std::vector<元号>(元号_.begin(), 元号_.begin() + std::ptrdiff_t(n)));
}

namespace {

// startsWith, with the first character compared before the call.
bool 始まる(QStringView rest, const QString& 語) {
  return !語.isEmpty() && !rest.isEmpty() && rest[0] == 語[0] && rest.startsWith(語);
}

}  // namespace

// 位置 moves past the prefix only on a match. The pointer returned points into 元号_, so it lives no
// longer than this calendar.
const 元号* 暦::接頭年号(QStringView s, int& 位置) const {
  const QStringView rest = s.mid(位置);
  // The name first: its first character is the abbreviation.
  for (const auto& e : 元号_)
    if (始まる(rest, e.名称)) {
      位置 += int(e.名称.size());
      return &e;
    }
  for (const auto& e : 元号_)
    if (始まる(rest, e.略称)) {
      位置 += int(e.略称.size());
      return &e;
    }
  for (const auto& e : 元号_)
    if (始まる(rest, e.記号)) {
      位置 += int(e.記号.size());
      return &e;
    }
  return nullptr;
}

bool 暦::年号名か(QStringView 接頭) const {
  // As 読取 takes the prefix: leading blanks, the first era the text begins
  // with, then nothing but blanks before the date.
  qsizetype 先 = 0;
  while (先 < 接頭.size() && 接頭[先] == u' ') ++先;
  const QStringView s = 接頭.mid(先);
  if (s.isEmpty()) return false;
  int pos = 0;
  if (!接頭年号(s, pos)) return false;
  for (qsizetype i = pos; i < s.size(); ++i)
    if (s[i] != u' ') return false;
  return true;
}

QString 時刻除去(const QString& 文字列) {
  int 末 = int(文字列.size());
  while (末 > 0 && 文字列[末 - 1] == u' ') --末;
  // Up to three fields of one or two digits, read from the end.
  int pos = 末;
  int 値[3] = {0, 0, 0};
  int 個数 = 0;
  for (;;) {
    const int 終 = pos;
    while (pos > 0 && 終 - pos < 2 && 数字(文字列[pos - 1])) --pos;
    // No digit here, or a third one in a row, means this is no time of day, and the text goes back
    // whole.
    if (pos == 終 || (pos > 0 && 数字(文字列[pos - 1]))) return 文字列;
    値[個数++] = 終 - pos == 2 ? (文字列[pos].unicode() - u'0') * 10 + (文字列[pos + 1].unicode() - u'0')
                               : 文字列[pos].unicode() - u'0';
    if (pos == 0 || 文字列[pos - 1] != u':') break;
    if (個数 == 3) return 文字列;
    --pos;
  }
  // A single field is not a time: "2010 12 10" stops after its last 10 and stays unchanged.
  // "2027/01/01 9:24" gives 値 = {24, 9} and passes.
  if (個数 < 2 || pos == 0 || 文字列[pos - 1] != u' ') return 文字列;
  // 値 holds the fields last first: seconds or minutes, then the hour.
  const int 時 = 値[個数 - 1];
  if (時 > 23) return 文字列;
  for (int i = 0; i < 個数 - 1; ++i)
    if (値[i] > 59) return 文字列;
  while (pos > 0 && 文字列[pos - 1] == u' ') --pos;
  if (pos == 0) return 文字列;
  return 文字列.left(pos);
}

std::optional<QDate> 暦::読取(const QString& 全文) const {
  const QString 文字列 = 時刻除去(全文);
  int 先 = 0;
  int 末 = int(文字列.size());
  while (先 < 末 && 文字列[先] == u' ') ++先;
  while (末 > 先 && 文字列[末 - 1] == u' ') --末;
  if (先 == 末) return std::nullopt;
  const QStringView s = QStringView(文字列).mid(先, 末 - 先);
  const int n = int(s.size());

  int pos = 0;
  const 元号* 年号 = nullptr;
  if (!数字(s[0])) {
    年号 = 接頭年号(s, pos);
    if (!年号) return std::nullopt;
    while (pos < n && s[pos] == u' ') ++pos;
  }

  static constexpr char16_t 漢字区切り[3] = {u'年', u'月', u'日'};
  int 値[3] = {0, 0, 0};
  int 年桁数 = 0;
  int 個数 = 0;
  for (;;) {
    const int 始 = pos;
    int v = 0;
    while (pos < n && 数字(s[pos])) {
      if (pos - 始 >= 4) return std::nullopt;
      v = v * 10 + (s[pos].unicode() - u'0');
      ++pos;
    }
    if (pos == 始) return std::nullopt;
    // The digit count is kept because the value alone cannot tell "0150" from "150"; only the
    // first is accepted as a Western year.
    if (個数 == 0) 年桁数 = pos - 始;
    値[個数++] = v;
    if (pos == n) break;

    bool 空白 = false;
    while (pos < n && s[pos] == u' ') {
      ++pos;
      空白 = true;
    }
    bool 漢字 = false;
    // Each kanji is accepted only after its own field: 年 after the first number, 月 after the
    // second, 日 after the third. Blanks may stand before it, or separate the fields by themselves.
    if (pos < n && (s[pos] == u'/' || s[pos] == 漢字区切り[個数 - 1])) {
      漢字 = s[pos] != u'/';
      ++pos;
      while (pos < n && s[pos] == u' ') ++pos;
    } else if (!空白) {
      return std::nullopt;
    }
    if (pos == n) {
      // "2010年12月" and "...10日" end on their kanji; nothing else may end a date.
      if (漢字 && 個数 >= 2) break;
      return std::nullopt;
    }
    if (個数 == 3) return std::nullopt;
  }
  if (個数 < 2) return std::nullopt;

  int 年;
  if (年号) {
    if (値[0] < 1 || 値[0] > 99) return std::nullopt;
    // Era year 1 is the starting year itself, hence the -1: 平成22 gives 1989 + 22 - 1 = 2010.
    年 = 開始年(年号) + 値[0] - 1;
  } else {
    if (年桁数 != 4 || 値[0] < 100) return std::nullopt;
    年 = 値[0];
  }
  const int 月 = 値[1];
  const int 日 = 個数 == 3 ? 値[2] : 1;
  if (月 < 1 || 月 > 12 || 日 < 1) return std::nullopt;
  const QDate d(年, 月, 日);
  // Catches days the month does not have, such as 2/30, which the range checks above let through.
  if (!d.isValid()) return std::nullopt;
  return d;
}

std::optional<和暦> 暦::和暦変換(const QDate& 日付) const {
  if (!日付.isValid()) return std::nullopt;
  return 和暦変換(日付, 日付.year());
}

std::optional<和暦> 暦::和暦変換(const QDate& 日付, int 年) const {
  // Newest first, so the first era that has begun by the date is the one holding it. 1989/01/07 is
  // before 平成 and falls to 昭和, year 1989 - 1926 + 1 = 64.
  for (auto it = 元号_.rbegin(); it != 元号_.rend(); ++it)
    if (日付 >= it->開始日) return 和暦{&*it, 年 - 開始年(&*it) + 1};
  return std::nullopt;
}

std::optional<QString> 暦::書式化(const QDate& 日付, const QString& 書式) const {
  if (!日付.isValid()) return std::nullopt;
  // The parts once: each of year(), month() and day() works them all out.
  int 年 = 0, 月 = 0, 日 = 0;
  日付.getDate(&年, &月, &日);
  QString out;
  out.reserve(書式.size() + 8);
  // Looked up at the first era token and reused after it, so a format without one also works for
  // dates before the first era.
  std::optional<和暦> 和;
  bool 和済 = false;
  const int n = int(書式.size());
  int i = 0;
  while (i < n) {
    const auto 字句 = [](char16_t c) { return c == u'y' || c == u'm' || c == u'd' || c == u'g' || c == u'e'; };
    const char16_t c = 小文字(書式[i]);
    if (!字句(c)) {
      // a run of other characters copied at once
      int j = i + 1;
      while (j < n && !字句(小文字(書式[j]))) ++j;
      out.append(QStringView(書式).mid(i, j - i));
      i = j;
      continue;
    }
    int j = i + 1;
    while (j < n && 小文字(書式[j]) == c) ++j;
    const int 長 = j - i;
    i = j;
    switch (c) {
      case u'y':
        // Three or more letters give the four-digit year; one or two give the last two digits, so
        // 2005 becomes "05".
        if (長 >= 3) 数値追加(out, 年, 4);
        else 数値追加(out, 年 % 100, 2);
        break;
      case u'm':
        数値追加(out, 月, 長 == 1 ? 1 : 2);
        break;
      case u'd':
        数値追加(out, 日, 長 == 1 ? 1 : 2);
        break;
      default: {
        if (!和済) {
          和 = 和暦変換(日付, 年);
          和済 = true;
        }
        if (!和) return std::nullopt;
        if (c == u'g') out += 長 == 1 ? 和->年号->記号 : 長 == 2 ? 和->年号->略称 : 和->年号->名称;
        else 数値追加(out, 和->年, 長 == 1 ? 1 : 2);
      }
    }
  }
  return out;
}

暦 現行の暦() {
  return 暦({
      {QStringLiteral("M"), QStringLiteral("明"), QStringLiteral("明治"), QDate(1868, 1, 1)},
      {QStringLiteral("T"), QStringLiteral("大"), QStringLiteral("大正"), QDate(1912, 7, 30)},
      {QStringLiteral("S"), QStringLiteral("昭"), QStringLiteral("昭和"), QDate(1926, 12, 25)},
      {QStringLiteral("H"), QStringLiteral("平"), QStringLiteral("平成"), QDate(1989, 1, 8)},
      {QStringLiteral("R"), QStringLiteral("令"), QStringLiteral("令和"), QDate(2019, 5, 1)},
  });
}

// The reference holds only while something owns that calendar; after 設定 replaces it, that is
// whoever keeps the returned pointer.
const 暦& 現在() { return *使用中(); }

std::shared_ptr<const 暦> 設定(std::shared_ptr<const 暦> 新しい暦) {
  // Null brings back the built-in calendar, so 使用中 never holds a null pointer for 現在 to
  // dereference.
  if (!新しい暦) 新しい暦 = std::make_shared<const 暦>(現行の暦());
  return std::exchange(使用中(), std::move(新しい暦));
}

差替え::差替え(暦 新しい暦) : 前_(設定(std::make_shared<const 暦>(std::move(新しい暦)))) {}

// Puts back whatever was in use at construction, so nested guards must end in reverse order.
差替え::~差替え() { 設定(std::move(前_)); }

}  // namespace era_calendar
