#include "platform/japanese_order.h"

#include <sqlite3.h>
#include <unicode/ucol.h>

#include <QString>
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace 日本語順 {

namespace {

// ICU's Japanese tailoring places ー, ﾞ and ﾟ only in their full-width
// forms: half-width kana are made full-width first (ｺｰﾋｰ after ｺｳﾋｰ, as
// コーヒー after コウヒー), as NFKC makes them.
bool 半角カナ有り(QStringView s) {
  for (QChar c : s)
    if (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F) return true;
  return false;
}

// NFKC of a reading without Qt's general normalization, which costs more
// than the comparison itself: the full-width forms of the half-width kana
// and the voiced kana that ﾞ and ﾟ make, taken from Qt's NFKC once.
struct 全角表 {
  static constexpr char16_t 半角初 = 0xFF61, 半角末 = 0xFF9F, 仮名初 = 0x3040, 仮名末 = 0x30FF;
  char16_t 単[半角末 - 半角初 + 1] = {};
  char16_t 濁[仮名末 - 仮名初 + 1] = {}, 半濁[仮名末 - 仮名初 + 1] = {};
  全角表() {
    for (char16_t c = 半角初; c <= 半角末; ++c) {
      const QString n = QString(QChar(c)).normalized(QString::NormalizationForm_KC);
      if (n.size() == 1) 単[c - 半角初] = n[0].unicode();
    }
    for (char16_t c = 仮名初; c <= 仮名末; ++c)
      for (char16_t 印 : {char16_t(0x3099), char16_t(0x309A)}) {
        const QString n = (QString(QChar(c)) + QChar(印)).normalized(QString::NormalizationForm_C);
        if (n.size() == 1) (印 == 0x3099 ? 濁 : 半濁)[c - 仮名初] = n[0].unicode();
      }
  }
};

// Characters NFKC leaves as they are and composes with nothing but a
// voiced mark: ASCII, kana, ー, Japanese punctuation, the common kanji.
bool 不変(char16_t c) {
  return c < 0x80 || (c >= 0x3001 && c <= 0x3011) || (c >= 0x3041 && c <= 0x3096) || c == 0x309D || c == 0x309E ||
         (c >= 0x30A1 && c <= 0x30FE) || (c >= 0x4E00 && c <= 0x9FFF);
}

// s in NFKC into 出; false for a text with what the table does not cover
// (the caller normalizes it the general way).
bool 全角化(QStringView s, QString& 出) {
  static const 全角表 表;
  出.resize(s.size());
  QChar* o = 出.data();
  qsizetype n = 0;
  for (QChar ch : s) {
    const char16_t c = ch.unicode();
    if (不変(c)) {
      o[n++] = ch;
    } else if (c >= 全角表::半角初 && c < 0xFF9E) {
      if (!表.単[c - 全角表::半角初]) return false;
      o[n++] = QChar(表.単[c - 全角表::半角初]);
    } else if (c == 0xFF9E || c == 0xFF9F) {
      const char16_t p = n > 0 ? o[n - 1].unicode() : 0;
      if (p < 全角表::仮名初 || p > 全角表::仮名末) return false;
      const char16_t v = (c == 0xFF9E ? 表.濁 : 表.半濁)[p - 全角表::仮名初];
      if (!v) return false;
      o[n - 1] = QChar(v);
    } else {
      return false;
    }
  }
  出.resize(n);
  return true;
}

// The text as the collator takes it: s itself, or its NFKC in 控え.
QStringView 照合用(QStringView s, QString& 控え) {
  if (!半角カナ有り(s)) return s;
  if (!全角化(s, 控え)) 控え = s.toString().normalized(QString::NormalizationForm_KC);
  return 控え;
}

// ICU's Japanese collator as QCollator sets it up (normalization on, the
// tertiary strength or, without case, the secondary, no numeric order,
// punctuation counted). A collator is not to be shared between threads:
// one for each that sorts (the readers of the book run on threads of their
// own).
class 照合器 {
 public:
  explicit 照合器(bool 大小無視) {
    UErrorCode e = U_ZERO_ERROR;
    c_ = ucol_open("ja_JP", &e);
    if (U_FAILURE(e)) {
      c_ = nullptr;
      return;
    }
    ucol_setAttribute(c_, UCOL_NORMALIZATION_MODE, UCOL_ON, &e);
    ucol_setAttribute(c_, UCOL_STRENGTH, 大小無視 ? UCOL_SECONDARY : UCOL_DEFAULT_STRENGTH, &e);
    ucol_setAttribute(c_, UCOL_NUMERIC_COLLATION, UCOL_OFF, &e);
    ucol_setAttribute(c_, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &e);
  }
  ~照合器() {
    if (c_) ucol_close(c_);
  }
  照合器(const 照合器&) = delete;
  照合器& operator=(const 照合器&) = delete;
  UCollator* get() const { return c_; }

 private:
  UCollator* c_ = nullptr;
};

UCollator* 照合器取得(Qt::CaseSensitivity 大小) {
  thread_local const 照合器 区別(false), 無視(true);
  return (大小 == Qt::CaseSensitive ? 区別 : 無視).get();
}

const UChar* 字(QStringView s) { return reinterpret_cast<const UChar*>(s.utf16()); }

// The key of s in a buffer of the thread's, valid to the next key made
// there: a sort makes one per row, and each costs no allocation. Without a
// collator, the text's UTF-16 bytes (never reached: ICU's Japanese is
// always there).
std::string_view 鍵を作る(QStringView s, Qt::CaseSensitivity 大小) {
  thread_local QString 控え;
  thread_local std::vector<uint8_t> 鍵;
  const QStringView t = 照合用(s, 控え);
  UCollator* c = 照合器取得(大小);
  if (!c) return {reinterpret_cast<const char*>(t.utf16()), std::size_t(t.size()) * 2};
  if (鍵.size() < 256) 鍵.resize(256);
  int n = ucol_getSortKey(c, 字(t), int(t.size()), 鍵.data(), int(鍵.size()));
  if (n > int(鍵.size())) {
    鍵.resize(std::size_t(n));
    n = ucol_getSortKey(c, 字(t), int(t.size()), 鍵.data(), int(鍵.size()));
  }
  // keys have no zero bytes but their end, so bytes compare as keys do
  return {reinterpret_cast<const char*>(鍵.data()), std::size_t(std::max(0, n - 1))};
}

// UTF-8 as UTF-16 in a buffer of the thread's; SQLite hands over valid
// UTF-8, anything else goes through Qt's decoder.
QStringView UTF16へ(std::string_view u) {
  thread_local QString 文;
  bool 素直 = true;
  文.resize(qsizetype(u.size()));
  char16_t* o = reinterpret_cast<char16_t*>(文.data());
  qsizetype n = 0;
  const auto 続き = [&](std::size_t i) { return (static_cast<unsigned char>(u[i]) & 0xC0) == 0x80; };
  for (std::size_t i = 0; i < u.size() && 素直;) {
    const unsigned char b = static_cast<unsigned char>(u[i]);
    if (b < 0x80) {
      o[n++] = b;
      ++i;
    } else if ((b & 0xE0) == 0xC0 && i + 1 < u.size() && b >= 0xC2 && 続き(i + 1)) {
      o[n++] = char16_t(((b & 0x1F) << 6) | (static_cast<unsigned char>(u[i + 1]) & 0x3F));
      i += 2;
    } else if ((b & 0xF0) == 0xE0 && i + 2 < u.size() && 続き(i + 1) && 続き(i + 2)) {
      const char16_t v = char16_t(((b & 0x0F) << 12) | ((static_cast<unsigned char>(u[i + 1]) & 0x3F) << 6) |
                                  (static_cast<unsigned char>(u[i + 2]) & 0x3F));
      // overlong forms and surrogates: the general decoder
      if (v < 0x800 || (v >= 0xD800 && v <= 0xDFFF)) 素直 = false;
      o[n++] = v;
      i += 3;
    } else {
      素直 = false;
    }
  }
  if (!素直) {
    文 = QString::fromUtf8(u.data(), qsizetype(u.size()));
    return 文;
  }
  文.resize(n);
  return 文;
}

int 鍵比較(std::string_view a, std::string_view b) {
  const int r = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
  if (r) return r;
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// The keys of the texts the sorts meet, by their bytes: a sort of n rows
// compares each text about log n times, and its key is made once; a list
// read again (the same names and readings) finds its keys here. A slot per
// hash, the newer text taking it; made on a thread's first use.
class 鍵の控え {
 public:
  std::size_t 位置(std::string_view v) const { return std::hash<std::string_view>{}(v) & (枠々_.size() - 1); }
  std::string_view 引く(std::size_t i, std::string_view v) {
    枠& f = 枠々_[i];
    if (!f.有 || f.文 != v) {
      f.鍵.assign(鍵を作る(UTF16へ(v), Qt::CaseSensitive));
      f.文.assign(v);
      f.有 = true;
    }
    return f.鍵;
  }

 private:
  struct 枠 {
    std::string 文, 鍵;
    bool 有 = false;
  };
  std::vector<枠> 枠々_ = std::vector<枠>(1 << 16);
};

鍵の控え& 控え取得() {
  thread_local 鍵の控え c;
  return c;
}

// The key of a UTF-8 text, from the thread's keys where it is there.
std::string_view 控えの鍵(std::string_view v) {
  鍵の控え& c = 控え取得();
  return c.引く(c.位置(v), v);
}

int SQL比較(void*, int 長さa, const void* a, int 長さb, const void* b) {
  鍵の控え& 控え = 控え取得();
  const std::string_view va(static_cast<const char*>(a), std::size_t(長さa));
  const std::string_view vb(static_cast<const char*>(b), std::size_t(長さb));
  const std::size_t ia = 控え.位置(va), ib = 控え.位置(vb);
  const std::string_view ka = 控え.引く(ia, va);
  // two texts of one slot: the second's key is not kept
  if (ia == ib && va != vb) {
    const std::string kb(鍵を作る(UTF16へ(vb), Qt::CaseSensitive));
    return 鍵比較(ka, kb);
  }
  return 鍵比較(ka, 控え.引く(ib, vb));
}

void SQL鍵(sqlite3_context* ctx, int, sqlite3_value** v) {
  if (sqlite3_value_type(v[0]) != SQLITE_TEXT) {
    sqlite3_result_value(ctx, v[0]);
    return;
  }
  const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(v[0]));
  const std::string_view k = 控えの鍵({t, std::size_t(sqlite3_value_bytes(v[0]))});
  sqlite3_result_blob(ctx, k.data(), int(k.size()), SQLITE_TRANSIENT);
}

}  // namespace

int 比較(QStringView a, QStringView b, Qt::CaseSensitivity 大小) {
  // as QCollator: an empty text before every other
  if (a.isEmpty()) return b.isEmpty() ? 0 : -1;
  if (b.isEmpty()) return 1;
  thread_local QString 控えa, 控えb;
  const QStringView ta = 照合用(a, 控えa), tb = 照合用(b, 控えb);
  UCollator* c = 照合器取得(大小);
  if (!c) return ta.compare(tb, 大小);
  return int(ucol_strcoll(c, 字(ta), int(ta.size()), 字(tb), int(tb.size())));
}

QByteArray 鍵(QStringView s, Qt::CaseSensitivity 大小) {
  const std::string_view k = 鍵を作る(s, 大小);
  return QByteArray(k.data(), qsizetype(k.size()));
}

QByteArray 鍵(QByteArrayView utf8, Qt::CaseSensitivity 大小) {
  const std::string_view u(utf8.data(), std::size_t(utf8.size()));
  const std::string_view k = 大小 == Qt::CaseSensitive ? 控えの鍵(u) : 鍵を作る(UTF16へ(u), 大小);
  return QByteArray(k.data(), qsizetype(k.size()));
}

QByteArrayView 鍵の控え(QByteArrayView utf8) {
  const std::string_view k = 控えの鍵({utf8.data(), std::size_t(utf8.size())});
  return QByteArrayView(k.data(), qsizetype(k.size()));
}

void 登録(sqlite3* handle) {
  sqlite3_create_collation_v2(handle, 照合名, SQLITE_UTF8, nullptr, SQL比較, nullptr);
  sqlite3_create_function_v2(handle, 鍵関数名, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr, SQL鍵,
                             nullptr, nullptr, nullptr);
}

}  // namespace 日本語順
