/*
 * String functions over QString that trim, strip, check, escape, cut and convert, with no state
 * between calls. Two of them take a non-const reference and rewrite the caller's string; the
 * others work on a copy or only read. The checks named 点検 return 0 for an accepted text and a
 * non-zero code otherwise.
 */
#include "common/text_helpers.h"

#include <algorithm>

#include "platform/sql_functions.h"
#include "platform/text.h"

namespace {

bool 空白か(QChar c) { return c == u' ' || c == u'\u3000'; }

QString 空白トリム(const QString& s) {
  qsizetype from = 0, to = s.size();
  while (from < to && 空白か(s[from])) ++from;
  while (to > from && 空白か(s[to - 1])) --to;
  return s.mid(from, to - from);
}

}  // namespace

QString FUNコンマ除去(const QString& 文字列) {
  QString r = 文字列;
  r.remove(u',');
  return r;
}

double FUNコンマ除去数値(QString& 文字列) {
  // Trimming runs before the commas go, so a blank shielded by a comma stays: ", 12" becomes "
  // 12".
  文字列 = FUNコンマ除去(空白トリム(文字列));
  return sql_functions::Val(文字列);
}

QString FUN空白除去(QString& 文字列) {
  文字列.remove(u' ');
  文字列.remove(u'\u3000');
  return 文字列;
}

QString FUNハイフン除去(const QString& 文字列) {
  QString r = 空白トリム(文字列);
  // Tested before the hyphens go, so "-" alone yields an empty string, not the two blanks.
  if (r.isEmpty()) return QStringLiteral("  ");
  r.remove(u'-');
  return r;
}

int16_t FUN数字ハイフン点検(const QString& 文字列) {
  for (QChar c : 文字列)
    if (c != u'-' && !(c >= u'0' && c <= u'9')) return 1;
  return 0;
}

int16_t FUN半角カナ点検(const QString& 文字列) {
  if (空白トリム(文字列).isEmpty()) return 1;
  for (QChar c : 文字列) {
    if (c == u' ') continue;
    // Only U+0020 was skipped above, so a full-width blank beside katakana gives 2, although the
    // trim treats it as a blank.
    if (c.unicode() < 0xFF66 || c.unicode() > 0xFF9F) return 2;
  }
  return 0;
}

QString 半角空白除去(const QString& 文字列) {
  qsizetype b = 0, e = 文字列.size();
  while (b < e && 文字列[b] == u' ') ++b;
  while (e > b && 文字列[e - 1] == u' ') --e;
  return 文字列.mid(b, e - b);
}

QString LIKE文字(const QString& 文字列) {
  QString e = 文字列;
  // The backslash is doubled first. Done last, it would double the ones just put before "%" and
  // "_", turning "5%" into "5\\%" instead of "5\%".
  e.replace(u'\\', QStringLiteral("\\\\")).replace(u'%', QStringLiteral("\\%")).replace(u'_', QStringLiteral("\\_"));
  return e;
}

QString LIKE前方一致(const QString& 文字列) {
  // "%a_b" becomes "%a\_b%": only the leading mark escapes the escaping.
  if (文字列.startsWith(u'%')) return u'%' + LIKE文字(文字列.mid(1)) + u'%';
  return LIKE文字(文字列) + u'%';
}

QString 幅で切る(const QString& 文字列, qsizetype 幅) {
  if (幅 <= 0) return {};
  if (文字列.size() <= 幅) return 文字列;
  qsizetype n = 幅;
  // at(n) exists because the text is longer than 幅 here. With 幅 1 and a leading emoji, n drops to
  // 0 and the result is empty.
  if (文字列.at(n - 1).isHighSurrogate() && 文字列.at(n).isLowSurrogate()) --n;
  return 文字列.left(n);
}

// Control characters go first so that they use up none of the width.
QString 保存文字(const QString& 文字列, qsizetype 幅) { return 幅で切る(cp932::制御文字除去(文字列), 幅); }

namespace {

bool ダッシュか(char16_t c) { return (c >= 0x2010 && c <= 0x2015) || c == 0x2212 || c == 0xFE63; }
bool 長音か(char16_t c) { return c == 0x30FC || c == 0xFF70; }
bool 数字か(char16_t c) { return (c >= u'0' && c <= u'9') || (c >= 0xFF10 && c <= 0xFF19); }

}  // namespace

QString FUN半角英数変換(const QString& 文字列) {
  QString r = 文字列;
  const qsizetype n = r.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = 文字列[i].unicode();
    if (c >= 0xFF01 && c <= 0xFF5E)
      r[i] = QChar(char16_t(c - 0xFEE0));
    else if (c == 0x3000)
      r[i] = u' ';
    else if (ダッシュか(c))
      r[i] = u'-';
    else if (長音か(c) && ((i > 0 && 数字か(文字列[i - 1].unicode())) || (i + 1 < n && 数字か(文字列[i + 1].unicode()))))
      r[i] = u'-';
  }
  return r;
}

bool 走査した番号か(const QString& 文字) {
  const QString t = FUN半角英数変換(文字).trimmed();
  if (t.size() != 8 && t.size() != 12 && t.size() != 13) return false;
  return std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}
