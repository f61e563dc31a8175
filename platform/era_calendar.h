#pragma once
// The platform's Japanese-era calendar: the general date recognition (Western
// texts and the era texts of the eras it knows) and the date formatting with
// era letter, abbreviation, name and era year. It stands for what an
// operating system of today knows: 明治, 大正, 昭和, 平成 and 令和, the last one
// open-ended. Eras the platform does not know yet are the era table's business
// (common/eras.h); this layer knows nothing of the book file.
//
// Tests replace the calendar in use, for instance by one that ends with 平成.
#include <QDate>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace era_calendar {

struct 元号 {
  QString 記号;  // "H": one half-width capital letter
  QString 略称;  // "平"
  QString 名称;  // "平成"
  QDate 開始日;  // its first day; it lasts until the next era begins
};

struct 和暦 {
  const 元号* 年号 = nullptr;
  int 年 = 0;  // era year, 1 in the year the era begins
};

class 暦 {
 public:
  // Eras oldest first, each beginning after the one before; the last has no end.
  explicit 暦(std::vector<元号> 元号一覧);

  const std::vector<元号>& 元号一覧() const { return 元号_; }
  // The same calendar knowing only its first 個数 eras.
  暦 先頭(int 個数) const;

  // Date recognition. Accepts a Western date "yyyy/mm/dd" or "yyyy mm dd" (or
  // "yyyy年mm月dd日"), the day left out meaning the first of the month, and the
  // same with an era prefix in place of the Western year: the letter, the
  // abbreviation or the name of a known era, blanks allowed after it, then an
  // era year of 1 to 99 ("H22/12/10", "H 22 12 10", "平成22年12月10日",
  // "M 1/01/01"). The era year counts from the year the era began; it is not
  // held to the era's end, as the platform's own reader does not either.
  // Western years run from 100 to 9999, written with four digits.
  // A time of day may follow the date after a blank ("2027/01/01 09:24:17",
  // "R09/01/01 9:24"): the date is read and the time is let go.
  std::optional<QDate> 読取(const QString& 文字列) const;
  bool 日付か(const QString& 文字列) const { return 読取(文字列).has_value(); }
  // Whether a text without digits, blanks after it allowed, is an era prefix
  // the reader takes: 日付か(接頭 + "01/01/01") without building that text.
  bool 年号名か(QStringView 接頭) const;

  // The era that holds the date; none before the first era.
  std::optional<和暦> 和暦変換(const QDate& 日付) const;

  // The date written in the format. Tokens, capital or small: yyyy / yy the
  // Western year, mm / m month, dd / d day (two digits / no leading zero),
  // ggg era name, gg abbreviation, g letter, ee / e era year; every other
  // character is copied. None when the format asks for an era and the date
  // lies before the first one.
  std::optional<QString> 書式化(const QDate& 日付, const QString& 書式) const;

 private:
  const 元号* 接頭年号(QStringView s, int& 位置) const;
  int 開始年(const 元号* e) const { return 開始年_[std::size_t(e - 元号_.data())]; }
  std::optional<和暦> 和暦変換(const QDate& 日付, int 年) const;
  std::vector<元号> 元号_;
  std::vector<int> 開始年_;  // each era's first year: QDate works it out anew on each year()
};

// The text without a time of day that follows the date after one or more
// blanks: hours 0 to 23, then minutes and optional seconds 0 to 59, each of
// one or two digits, joined by ":". Any other text comes back unchanged.
QString 時刻除去(const QString& 文字列);

// 明治 (from 1868/01/01), 大正 (1912/07/30), 昭和 (1926/12/25),
// 平成 (1989/01/08), 令和 (2019/05/01).
暦 現行の暦();

// The calendar in use.
const 暦& 現在();

// Installs a calendar; returns the previous one.
std::shared_ptr<const 暦> 設定(std::shared_ptr<const 暦> 新しい暦);

// Installs a calendar for the guard's lifetime.
class 差替え {
 public:
  explicit 差替え(暦 新しい暦);
  ~差替え();
  差替え(const 差替え&) = delete;
  差替え& operator=(const 差替え&) = delete;

 private:
  std::shared_ptr<const 暦> 前_;
};

}  // namespace era_calendar
