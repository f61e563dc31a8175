#include "common/dates.h"

#include <algorithm>
#include <utility>

#include "common/eras.h"
#include "common/globals.h"
#include "platform/era_calendar.h"

namespace {

const QString& ER() {
  static const QString s = QStringLiteral("ER");
  return s;
}
const QString& 不可() {
  static const QString s = QStringLiteral("不可の日付です");
  return s;
}

bool 数字(QChar c) { return c >= u'0' && c <= u'9'; }

// Blanks are the half-width blank only, as everywhere in typed dates.
QString 空白除去(const QString& s) {
  int 先 = 0;
  int 末 = int(s.size());
  while (先 < 末 && s[先] == u' ') ++先;
  while (末 > 先 && s[末 - 1] == u' ') --末;
  return (先 == 0 && 末 == int(s.size())) ? s : s.mid(先, 末 - 先);
}

QChar 先頭字(const QString& s) { return s.isEmpty() ? QChar() : s[0]; }

// The value of a text of digits, -1 for anything else. Saturates far above
// every range checked here, so a long run of digits never overflows.
long long 数値(QStringView s) {
  if (s.isEmpty()) return -1;
  long long v = 0;
  for (QChar c : s) {
    if (!数字(c)) return -1;
    v = std::min(v * 10 + (c.unicode() - u'0'), 1'000'000'000LL);
  }
  return v;
}

// Blanks trimmed off a view, as 空白除去 does.
QStringView 空白除去(QStringView s) {
  qsizetype 先 = 0, 末 = s.size();
  while (先 < 末 && s[先] == u' ') ++先;
  while (末 > 先 && s[末 - 1] == u' ') --末;
  return s.mid(先, 末 - 先);
}

// Views into the text they were cut from; no copies.
struct 部品 {
  QStringView 接頭, 年, 月, 日;
};

// Prefix: before the first digit, trimmed; year: from there to the first
// "/"; month: to the second "/"; day: the rest.
部品 分解(QStringView s) {
  部品 r;
  qsizetype p = 0;
  while (p < s.size() && !数字(s[p])) ++p;
  const qsizetype s1 = s.indexOf(u'/');
  const qsizetype 接頭末 = (s1 >= 0 && s1 < p) ? s1 : p;
  r.接頭 = 空白除去(s.left(接頭末));
  if (s1 < 0) {
    r.年 = s.mid(接頭末);
    return r;
  }
  r.年 = s.mid(接頭末, s1 - 接頭末);
  const qsizetype s2 = s.indexOf(u'/', s1 + 1);
  if (s2 < 0) {
    r.月 = s.mid(s1 + 1);
    return r;
  }
  r.月 = s.mid(s1 + 1, s2 - s1 - 1);
  r.日 = s.mid(s2 + 1);
  return r;
}

bool 年末(const QDate& d) { return d.month() == 12 && d.day() == 31; }

// The era slot i (1..7) of the era table that holds the date, 0 for none.
int 表年号(const QDate& 日付) {
  for (std::size_t i = 1; i < 年号終了日配列.size(); ++i) {
    const QDate& 前 = 年号終了日配列[i - 1];
    const QDate& 終 = 年号終了日配列[i];
    if (前.isValid() && 終.isValid() && 前 < 日付 && 日付 <= 終) return int(i);
  }
  return 0;
}

void 一回置換(QString& s, QStringView 字句, const QString& 値) {
  const auto i = s.indexOf(字句);
  if (i >= 0) s.replace(i, 字句.size(), 値);
}

QString 二桁(int v) { return v < 10 ? QString(u'0') + QString::number(v) : QString::number(v); }

// An era text or a Western text read as a date: through the platform
// calendar when it knows the prefix, else by the era table.
std::optional<QDate> 和暦読取(const QString& 文字列) {
  const auto& 暦 = era_calendar::現在();
  const 部品 p = 分解(文字列);
  if (p.接頭.isEmpty() || 暦.年号名か(p.接頭)) return 暦.読取(文字列);

  std::size_t i = 1;
  while (i < 年号名配列.size() && (年号名配列[i][1].isEmpty() || 年号名配列[i][1] != p.接頭)) ++i;
  if (i >= 年号名配列.size()) return std::nullopt;
  const QDate& 前 = 年号終了日配列[i - 1];
  const long long 年 = 数値(p.年), 月 = 数値(p.月), 日 = 数値(p.日);
  if (!前.isValid() || 年 < 0 || 月 < 1 || 月 > 12 || 日 < 1 || 日 > 31) return std::nullopt;
  // The era's first year is the year the previous one ended, or the next
  // year when it ended on 31 December.
  const long long 西暦年 = 前.year() + 年 - (年末(前) ? 0 : 1);
  if (西暦年 < 1 || 西暦年 > 9999) return std::nullopt;
  const QDate d{int(西暦年), int(月), int(日)};
  if (!d.isValid()) return std::nullopt;
  return d;
}

// A date written in an era-style format: through the platform calendar up to
// the last day of the last era it knows, later by the era table.
QString 和暦書式(const QDate& 日付, const QString& 書式, QString& 理由) {
  if (OS年号有効終了日.isValid() && 日付 <= OS年号有効終了日) {
    auto r = era_calendar::現在().書式化(日付, 書式);
    if (!r) {
      理由 = 不可();
      return ER();
    }
    return *r;
  }
  const int i = 表年号(日付);
  if (i == 0) {
    理由 = 不可();
    return ER();
  }
  const QDate& 前 = 年号終了日配列[std::size_t(i - 1)];
  const int 年 = 日付.year() - 前.year() + (年末(前) ? 0 : 1);
  if (年 >= 100) {
    理由 = 不可();
    return ER();
  }
  const auto& 名 = 年号名配列[std::size_t(i)];
  QString r = 書式;
  一回置換(r, u"ggg", 名[3].left(2));
  一回置換(r, u"gg", 名[2]);
  一回置換(r, u"g", 名[1]);
  一回置換(r, u"ee", 二桁(年));
  一回置換(r, u"e", QString::number(年));
  一回置換(r, u"mm", 二桁(日付.month()));
  一回置換(r, u"m", QString::number(日付.month()));
  一回置換(r, u"dd", 二桁(日付.day()));
  一回置換(r, u"d", QString::number(日付.day()));
  return 空白除去(r);
}

// The conversion; 種別 is the first character of the caller's format, which
// picks Western or era-style writing.
QString 変換(const QString& 日付文字列, const QString& 書式, QChar 種別, QString& エラー文) {
  const auto& 暦 = era_calendar::現在();
  // A date with its time of day reads as the date.
  const QString s = 空白除去(era_calendar::時刻除去(日付文字列));
  std::optional<QDate> 西暦;
  QString 和暦文;

  if (!s.isEmpty() && 数字(s[0])) {
    if (s.size() < 4 || 数値(QStringView(s).left(4)) < 0) {
      エラー文 = 日付入力例文();
      return ER();
    }
    西暦 = 暦.読取(s);
    if (数値(QStringView(s).left(4)) > 2200 || !西暦) {
      エラー文 = 不可();
      return ER();
    }
  } else if (s.startsWith(u'/')) {
    エラー文 = 日付入力例文();
    return ER();
  } else {
    QString t = FUN区切り正規化(FUN年月日区切り置換(s));
    if (t.size() < 4 || !t.contains(u'/')) {
      エラー文 = 不可();
      return ER();
    }
    t = FUN年月日補完(t);
    if (FUN日付点検(t, QStringLiteral("ゼロ不可"), エラー文) == 1) return ER();
    和暦文 = t;
  }

  if (種別 == u'g' || 種別 == u'e' || 種別 == u'm' || 種別 == u'd') {
    if (!西暦) 西暦 = 和暦読取(和暦文);
    if (!西暦) {
      エラー文 = 不可();
      return ER();
    }
    return 和暦書式(*西暦, 書式, エラー文);
  }
  if (種別 == u'y') {
    if (!西暦) return FUN和暦西暦書式(和暦文, 書式, エラー文);
    if (auto r = 暦.書式化(*西暦, 書式)) return *r;
    エラー文 = 不可();
    return ER();
  }
  return QString();
}

}  // namespace

QString 日付入力例文() {
  return QStringLiteral(
      "邦暦 又は 西暦で 入力してください\r\r"
      "例 [  H10/12/10 ] OR [  H10 12 10 ]\r\r"
      "例 [ 2010/12/10 ] OR [ 2010 12 10 ]");
}

QString FUN年月日区切り置換(const QString& 日付文字列) {
  QString r = 日付文字列;
  for (QChar c : {QChar(u'年'), QChar(u'月'), QChar(u'日')}) {
    const auto i = r.indexOf(c);
    if (i >= 0) r[i] = u'/';
  }
  if (r.endsWith(u'/')) r.chop(1);
  return r;
}

QString FUN区切り正規化(const QString& 日付文字列) {
  {
    // Nothing to do for a text with no blank, no "/" before its first digit
    // and no "//": the text itself.
    bool 数字前 = true, 済 = true;
    for (qsizetype i = 0; i < 日付文字列.size() && 済; ++i) {
      const QChar c = 日付文字列[i];
      if (数字(c)) 数字前 = false;
      else if (c == u' ' || (c == u'/' && (数字前 || 日付文字列[i - 1] == u'/'))) 済 = false;
    }
    if (済) return 日付文字列;
  }
  // In one pass into a text of the trimmed length, cut to what was written.
  const QStringView t = 空白除去(QStringView(日付文字列));
  QString r(t.size(), Qt::Uninitialized);
  QChar* o = r.data();
  qsizetype n = 0, i = 0;
  if (!t.isEmpty() && !数字(t[0]))
    for (; i < t.size() && !数字(t[i]); ++i)
      if (t[i] != u'/' && t[i] != u' ') o[n++] = t[i];
  for (; i < t.size(); ++i) {
    const QChar c = t[i] == u' ' ? QChar(u'/') : t[i];
    if (c != u'/' || n == 0 || o[n - 1] != u'/') o[n++] = c;
  }
  r.resize(n);
  return r;
}

QString FUN年月日補完(const QString& 日付文字列) {
  QString t = 日付文字列;
  const auto 区切り数 = t.count(u'/');
  if (区切り数 == 0) t += QStringLiteral("/01/01");
  else if (区切り数 == 1) t += QStringLiteral("/01");
  const 部品 p = 分解(t);
  QStringView 接頭 = p.接頭;
  if (!接頭.isEmpty() && 接頭[0].unicode() >= 256) {
    for (std::size_t i = 1; i < 年号名配列.size(); ++i)
      if (年号名配列[i][2].size() == 1 && 年号名配列[i][2][0] == 接頭[0]) {
        接頭 = 年号名配列[i][1];
        break;
      }
  }
  // Parts of two digits or more, each in its place, an unchanged prefix: the
  // text itself.
  if (接頭.data() == p.接頭.data() && p.年.size() != 1 && p.月.size() != 1 && p.日.size() != 1 &&
      t.size() == p.接頭.size() + p.年.size() + p.月.size() + p.日.size() + 2)
    return t;
  const auto 二桁化 = [](QString& out, QStringView x) {
    if (x.size() == 1) out += u'0';
    out += x;
  };
  QString r;
  r.reserve(接頭.size() + p.年.size() + p.月.size() + p.日.size() + 5);
  r += 接頭;
  二桁化(r, p.年);
  r += u'/';
  二桁化(r, p.月);
  r += u'/';
  二桁化(r, p.日);
  return r;
}

int FUN日付点検(const QString& 日付文字列, const QString& モード, QString& 理由) {
  if (日付文字列.count(u'/') != 2) {
    理由 = 日付入力例文();
    return 1;
  }
  const bool ゼロ可 = モード == QStringLiteral("ゼロ許可");
  const 部品 p = 分解(日付文字列);
  const long long 年 = 数値(p.年);
  if (!p.接頭.isEmpty()) {
    if (!年号対応有り(p.接頭)) {
      理由 = QStringLiteral("認識されない年号です");
      return 1;
    }
    if (年 < 0 || 年 > 99 || (年 == 0 && !ゼロ可)) {
      理由 = QStringLiteral("年数の入力間違い");
      return 1;
    }
  } else {
    if (p.年.size() != 4 || 年 < 0) {
      理由 = QStringLiteral("年数の入力間違い");
      return 1;
    }
    if (年 < 1800 || 年 > 3000) {
      理由 = QStringLiteral("西暦1800年～3000年の間の年数で入力して下さい");
      return 1;
    }
  }
  const long long 月 = 数値(p.月);
  if (月 < 0 || 月 > 12 || (月 == 0 && !ゼロ可)) {
    理由 = QStringLiteral("月の入力間違い");
    return 1;
  }
  // Leap years are left to the reading of the date: 29 February passes here.
  const long long 日 = 数値(p.日);
  const int 末日 = 月 == 2 ? 29 : (月 == 4 || 月 == 6 || 月 == 9 || 月 == 11) ? 30 : 31;
  if (日 < 0 || 日 > 末日 || (日 == 0 && !ゼロ可)) {
    理由 = QStringLiteral("日にちの入力間違い");
    return 1;
  }
  return 0;
}

QString FUN和暦西暦書式(const QString& 日付文字列, const QString& 書式, QString& 理由) {
  const auto d = 和暦読取(日付文字列);
  if (d)
    if (auto r = era_calendar::現在().書式化(*d, 書式)) return *r;
  理由 = 不可();
  return ER();
}

QString FUN西暦和暦書式(const QString& 西暦日付, const QString& 書式, QString& 理由) {
  const auto d = era_calendar::現在().読取(西暦日付);
  if (!d) {
    理由 = 不可();
    return ER();
  }
  return 和暦書式(*d, 書式, 理由);
}

QDate FUN前年号終了日(const QDate& 日付) {
  const int i = 表年号(日付);
  return i == 0 ? QDate() : 年号終了日配列[std::size_t(i - 1)];
}

void 年月日分解(const QString& 日付文字列, QString& 年号, QString& 年, QString& 月, QString& 日) {
  const 部品 p = 分解(日付文字列);
  年号 = p.接頭.toString();
  年 = p.年.toString();
  月 = p.月.toString();
  日 = p.日.toString();
}

QString FUN日付変換(QString 日付文字列, const QString& 書式, QString& エラー文) {
  return 変換(日付文字列, 書式, 先頭字(書式), エラー文);
}

QString FUN日付入力変換(QString& 日付文字列, const QString& 書式) {
  static const QString エラー = QStringLiteral("エラー");
  日付文字列 = FUN区切り正規化(日付文字列);
  QString 理由;
  if (FUN日付点検(日付文字列, QStringLiteral("ゼロ許可"), 理由) == 1) return エラー;

  // The check leaves parts of digits only. A part typed "00" is unknown: the
  // date is read with "01" in its place and the part comes back as "00". A
  // lone "0" is refused by the reading. One-character parts get their
  // leading "0" here, as the completion of an era text would give them and
  // as the reading of a Western one reads them alike: the reading then
  // takes the text as it stands.
  const 部品 p = 分解(日付文字列);
  const bool 年零 = p.年 == u"00", 月零 = p.月 == u"00", 日零 = p.日 == u"00";
  QString 読む文;
  読む文.reserve(p.接頭.size() + p.年.size() + p.月.size() + p.日.size() + 5);
  const auto 部 = [&](QStringView x, bool 零) {
    if (零) {
      読む文 += u"01";
      return;
    }
    if (x.size() == 1) 読む文 += u'0';
    読む文 += x;
  };
  読む文 += p.接頭;
  部(p.年, 年零);
  読む文 += u'/';
  部(p.月, 月零);
  読む文 += u'/';
  部(p.日, 日零);

  // The unknown parts' tokens become marks that no writing touches, and the
  // marks become "00" afterwards. An unknown era year has no place in a
  // Western year.
  static constexpr char16_t 年印 = u'\uE000', 月印 = u'\uE001', 日印 = u'\uE002';
  QString 印書式 = 書式;
  if (年零 || 月零 || 日零)
    for (QChar& c : 印書式) {
      const char16_t u = c.unicode() | 0x20;  // the formats read their letters in either case
      if (年零 && u == u'y') return エラー;
      if ((年零 && u == u'e') || (月零 && u == u'm') || (日零 && u == u'd'))
        c = 年零 && u == u'e' ? 年印 : 月零 && u == u'm' ? 月印 : 日印;
    }
  QString r = 変換(読む文, 印書式, 先頭字(書式), 日付エラー文);
  if (r == ER()) return エラー;
  const auto 印か = [](char16_t u) { return u == 年印 || u == 月印 || u == 日印; };
  if (std::none_of(r.cbegin(), r.cend(), [&](QChar c) { return 印か(c.unicode()); })) return 空白除去(r);
  // Runs of one token letter stand for one part: write "00" once per run.
  QString 結果(r.size() * 2, Qt::Uninitialized);
  QChar* o = 結果.data();
  qsizetype n = 0;
  for (qsizetype i = 0; i < r.size(); ++i) {
    const char16_t u = r[i].unicode();
    if (!印か(u)) {
      o[n++] = r[i];
    } else if (i == 0 || r[i - 1].unicode() != u) {
      o[n++] = u'0';
      o[n++] = u'0';
    }
  }
  結果.resize(n);
  return 空白除去(結果);
}
