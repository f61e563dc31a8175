#include "platform/text.h"

#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>

namespace cp932 {
namespace {

QStringEncoder& encoder() {
  static thread_local QStringEncoder e("windows-31j", QStringConverter::Flag::Stateless);
  return e;
}

QStringDecoder& decoder() {
  static thread_local QStringDecoder d("windows-31j", QStringConverter::Flag::Stateless);
  return d;
}

char16_t mapped(char16_t c) {
  switch (c) {
    case 0x301C: return 0xFF5E;  // WAVE DASH -> FULLWIDTH TILDE
    case 0x2212: return 0xFF0D;  // MINUS SIGN -> FULLWIDTH HYPHEN-MINUS
    case 0x2016: return 0x2225;  // DOUBLE VERTICAL LINE -> PARALLEL TO
    case 0x2014: return 0x2015;  // EM DASH -> HORIZONTAL BAR
    case 0x00A2: return 0xFFE0;
    case 0x00A3: return 0xFFE1;
    case 0x00AC: return 0xFFE2;
    default: return c;
  }
}

}  // namespace

QString 正規化(const QString& s) {
  QString r = s;
  for (QChar& c : r) c = QChar(mapped(c.unicode()));
  return r;
}

QByteArray 符号化(const QString& s) {
  // ICU writes an unmappable character as FC FC; the system counts and
  // stores it as the one-byte "?". Encode the whole text at once and fall
  // back to a per-character pass only when something did not map.
  const QString n = 正規化(s);
  QByteArray whole = encoder().encode(n);
  if (!whole.contains("\xFC\xFC")) return whole;
  QByteArray out;
  out.reserve(whole.size());
  for (qsizetype i = 0; i < n.size(); ++i) {
    qsizetype len = (n[i].isHighSurrogate() && i + 1 < n.size() && n[i + 1].isLowSurrogate()) ? 2 : 1;
    QByteArray b = encoder().encode(QStringView(n).mid(i, len));
    out += (b.isEmpty() || b == "\xFC\xFC") ? QByteArray("?") : b;
    i += len - 1;
  }
  return out;
}

QString 復号(const QByteArray& bytes) {
  qsizetype end = bytes.indexOf('\0');
  return decoder().decode(end < 0 ? bytes : bytes.left(end));
}

QString 制御文字除去(const QString& s) {
  QString r = s;
  r.removeIf([](QChar c) { return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F); });
  return r;
}

int バイト長(const QString& s) {
  // forms measure the same names and memos line after line: each text is
  // encoded once (the encoding never changes, so nothing goes stale)
  thread_local QHash<QString, int> 長さ;
  if (const auto i = 長さ.constFind(s); i != 長さ.constEnd()) return *i;
  if (長さ.size() >= 4096) 長さ.clear();
  const int n = static_cast<int>(符号化(s).size());
  長さ.insert(s, n);
  return n;
}

QList<int> 文字別バイト長(const QString& s) {
  QList<int> out(s.size(), 0);
  const QString n = 正規化(s);
  for (qsizetype i = 0; i < n.size(); ++i) {
    char16_t c = n[i].unicode();
    if (n[i].isHighSurrogate() && i + 1 < n.size() && n[i + 1].isLowSurrogate()) {
      out[i] = 1;  // no CP932 character lies outside the BMP: the replacement
      ++i;
      continue;
    }
    if (c < 0x80) { out[i] = 1; continue; }
    if (c >= 0xFF61 && c <= 0xFF9F) { out[i] = 1; continue; }  // half-width kana
    QByteArray b = encoder().encode(QStringView(n).mid(i, 1));
    out[i] = (b.isEmpty() || b == "\xFC\xFC") ? 1 : static_cast<int>(b.size());
  }
  return out;
}

}  // namespace cp932
