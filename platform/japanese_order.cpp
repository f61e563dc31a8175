#include "platform/japanese_order.h"

#include <sqlite3.h>

#include <QCollator>
#include <QLocale>
#include <QString>

namespace 日本語順 {

namespace {

// ICU's Japanese tailoring places ー, ﾞ and ﾟ only in their full-width
// forms: half-width kana are made full-width first (ｺｰﾋｰ after ｺｳﾋｰ, as
// コーヒー after コウヒー).
bool 半角カナ有り(QStringView s) {
  for (QChar c : s)
    if (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F) return true;
  return false;
}

// A collator is not to be shared between threads: one for each that sorts
// (the readers of the book run on threads of their own).
const QCollator& 照合器(Qt::CaseSensitivity 大小) {
  thread_local const QCollator 区別(QLocale(QLocale::Japanese, QLocale::Japan));
  thread_local const QCollator 無視 = [] {
    QCollator c(QLocale(QLocale::Japanese, QLocale::Japan));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
  }();
  return 大小 == Qt::CaseSensitive ? 区別 : 無視;
}

int SQL比較(void*, int 長さa, const void* a, int 長さb, const void* b) {
  return 比較(QString::fromUtf8(static_cast<const char*>(a), 長さa),
              QString::fromUtf8(static_cast<const char*>(b), 長さb));
}

}  // namespace

int 比較(QStringView a, QStringView b, Qt::CaseSensitivity 大小) {
  const QCollator& c = 照合器(大小);
  const bool 直a = 半角カナ有り(a), 直b = 半角カナ有り(b);
  if (!直a && !直b) return c.compare(a, b);
  const QString 全a = 直a ? a.toString().normalized(QString::NormalizationForm_KC) : QString();
  const QString 全b = 直b ? b.toString().normalized(QString::NormalizationForm_KC) : QString();
  return c.compare(直a ? QStringView(全a) : a, 直b ? QStringView(全b) : b);
}

void 登録(sqlite3* handle) {
  sqlite3_create_collation_v2(handle, 照合名, SQLITE_UTF8, nullptr, SQL比較, nullptr);
}

}  // namespace 日本語順
