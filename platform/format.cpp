#include "platform/format.h"

#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace vb {
namespace {

bool isPlaceholder(QChar c) { return c == u'#' || c == u'0'; }

// |value| rounded to `decimals` places, half away from zero, as the digits
// before and after the point. The integer digits carry no leading zeros
// (empty for 0); the fraction has exactly `decimals` digits.
struct Digits {
  QString integer;
  QString fraction;
  bool zero = true;
};

Digits roundedDigits(double value, int decimals) {
  // 15 significant digits, the precision VB converts a Double with.
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
  const std::string s(buf, res.ptr);
  const auto e = s.find('e');
  std::string d;
  for (size_t i = 0; i < e; ++i)
    if (s[i] != '.') d += s[i];
  int point = std::stoi(s.substr(e + 1)) + 1;  // digits of d before the decimal point

  const int keep = point + decimals;  // digits of d that survive the rounding
  if (keep < 0) {
    d.clear();
  } else if (keep < int(d.size())) {
    const bool up = d[size_t(keep)] >= '5';
    d.resize(size_t(keep));
    if (up) {
      int i = keep - 1;
      for (; i >= 0 && d[size_t(i)] == '9'; --i) d[size_t(i)] = '0';
      if (i >= 0) {
        ++d[size_t(i)];
      } else {
        d.insert(d.begin(), '1');
        ++point;
      }
    }
  }

  Digits out;
  auto digitAt = [&](int i) { return i >= 0 && i < int(d.size()) ? QChar::fromLatin1(d[size_t(i)]) : QChar(u'0'); };
  for (int i = 0; i < point; ++i) out.integer += digitAt(i);
  for (int i = 0; i < decimals; ++i) out.fraction += digitAt(point + i);
  while (out.integer.startsWith(u'0')) out.integer.remove(0, 1);
  for (char c : d)
    if (c != '0') out.zero = false;
  return out;
}

QString groupThousands(const QString& digits) {
  QString out;
  const int n = int(digits.size());
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += u',';
    out += digits[i];
  }
  return out;
}

QString formatText(const QString& text, const QString& pattern) {
  // Filled from the right: the last "@" takes the last character. Written in
  // place: the lists format every amount this way.
  const qsizetype n = pattern.size();
  QString out(n, Qt::Uninitialized);
  QChar* o = out.data();
  qsizetype next = text.size() - 1, firstAt = -1;
  for (qsizetype i = n - 1; i >= 0; --i) {
    if (pattern[i] == u'@') {
      o[i] = next >= 0 ? text[next--] : QChar(u' ');
      firstAt = i;
    } else {
      o[i] = pattern[i];
    }
  }
  // What the placeholders could not hold goes in front of the first one,
  // after the pattern characters before it.
  if (next >= 0) out.insert(firstAt, QStringView(text).left(next + 1));
  return out;
}

// A whole number under a pattern of placeholders and separators alone (the
// lists' "#,##0" and "#,###"): the text the general road below writes,
// without its decimal round trip. False where that road is needed.
bool wholeNumber(double value, const QString& pattern, QString& out) {
  const qsizetype n = pattern.size();
  if (n == 0 || !isPlaceholder(pattern[0]) || !isPlaceholder(pattern[n - 1])) return false;
  if (!(std::fabs(value) < 1e15) || value != std::trunc(value)) return false;
  int places = 0, zeroAt = -1;
  bool grouping = false;
  for (QChar c : pattern) {
    if (c == u',') {
      grouping = true;
    } else if (isPlaceholder(c)) {
      if (c == u'0' && zeroAt < 0) zeroAt = places;
      ++places;
    } else {
      return false;
    }
  }
  const int minInt = zeroAt < 0 ? 0 : places - zeroAt;
  // written in place from the right, as groupThousands groups them
  qint64 a = qint64(std::fabs(value));
  int digits = 0;
  for (qint64 v = a; v > 0; v /= 10) ++digits;
  digits = std::max(digits, minInt);
  const qsizetype size = digits + (grouping && digits > 0 ? (digits - 1) / 3 : 0) + (value < 0 ? 1 : 0);
  if (size == 0) {
    out = QString();
    return true;
  }
  out = QString(size, Qt::Uninitialized);
  QChar* o = out.data() + size;
  for (int i = 0; i < digits; ++i, a /= 10) {
    if (grouping && i > 0 && i % 3 == 0) *--o = u',';
    *--o = QChar(char16_t(u'0' + a % 10));
  }
  if (value < 0) *--o = u'-';
  return true;
}

}  // namespace

QString Format(double value, const QString& pattern) {
  if (!std::isfinite(value)) return QString::number(value);
  if (QString out; wholeNumber(value, pattern, out)) return out;
  // A text pattern takes the number as VB writes it.
  if (pattern.contains(u'@')) return formatText(QString::number(value, 'g', 15), pattern);

  // The number occupies the run from the first to the last of "#", "0", ".";
  // what lies around it is copied.
  int first = -1, last = -1;
  for (int i = 0; i < int(pattern.size()); ++i) {
    const QChar c = pattern[i];
    if (isPlaceholder(c) || c == u'.') {
      if (first < 0) first = i;
      last = i;
    }
  }
  if (first < 0) return value < 0 ? QStringLiteral("-") + pattern : pattern;

  QString intPlaces, fracPlaces;
  bool point = false, grouping = false;
  QString middle;  // other characters inside the run go after the number
  for (int i = first; i <= last; ++i) {
    const QChar c = pattern[i];
    if (c == u'.' && !point) {
      point = true;
    } else if (isPlaceholder(c)) {
      (point ? fracPlaces : intPlaces) += c;
    } else if (c == u',' && !point) {
      grouping = true;
    } else {
      middle += c;
    }
  }

  const int zeroAt = int(intPlaces.indexOf(u'0'));
  const int minInt = zeroAt < 0 ? 0 : int(intPlaces.size()) - zeroAt;
  const int minFrac = int(fracPlaces.lastIndexOf(u'0')) + 1;

  const Digits dg = roundedDigits(value, int(fracPlaces.size()));
  QString integer = dg.integer;
  if (integer.size() < minInt) integer = QString(minInt - integer.size(), u'0') + integer;
  if (grouping) integer = groupThousands(integer);
  QString fraction = dg.fraction;
  while (fraction.size() > minFrac && fraction.endsWith(u'0')) fraction.chop(1);

  QString out = pattern.left(first) + integer;
  if (point) out += u'.' + fraction;
  out += middle + pattern.mid(last + 1);
  if (value < 0 && !dg.zero) out.prepend(u'-');
  return out;
}

QString Format(const QString& text, const QString& pattern) {
  if (pattern.contains(u'@')) return formatText(text, pattern);
  double v = 0;
  if (IsNumeric(text, &v)) return Format(v, pattern);
  return text;
}

double 数値読取(const QString& text, bool* ok) {
  qsizetype b = 0, e = text.size();
  while (b < e && text[b].isSpace()) ++b;
  while (e > b && text[e - 1].isSpace()) --e;
  const bool 負 = b < e && text[b] == u'-';
  const qsizetype d = 負 ? b + 1 : b;
  if (e > d && e - d <= 15) {
    qint64 n = 0;
    qsizetype i = d;
    for (; i < e && text[i] >= u'0' && text[i] <= u'9'; ++i) n = n * 10 + (text[i].unicode() - u'0');
    if (i == e) {
      if (ok) *ok = true;
      return 負 ? -double(n) : double(n);
    }
  }
  return text.trimmed().toDouble(ok);
}

bool IsNumeric(const QString& text, double* value) {
  static const QRegularExpression form(QStringLiteral("^[+-]?(\\d[\\d,]*)?(\\.\\d*)?$"));
  const QString t = text.trimmed();
  if (!form.match(t).hasMatch()) return false;
  QString plain = t;
  plain.remove(u',');
  bool ok = false;
  const double v = plain.toDouble(&ok);
  // The form allows a sign or a point alone, which is no number.
  if (!ok) return false;
  if (value) *value = v;
  return true;
}

}  // namespace vb
