#include "drawer_usb/profile_file.h"
#include <QDebug>

#include <QFile>
#include <QList>
#include <QSaveFile>
#include <cctype>
#include <cstdint>

#include "platform/text.h"
#include "platform/file_read.h"

namespace ulmaro {

namespace {

// One line of the file: its bytes without the line end, and the line end.
struct 行 {
  QByteArray 本体;
  QByteArray 行末;
};

QList<行> 行分割(const QByteArray& all) {
  QList<行> out;
  qsizetype start = 0;
  while (start < all.size()) {
    const qsizetype nl = all.indexOf('\n', start);
    if (nl < 0) {
      out.append({all.mid(start), {}});
      break;
    }
    const bool cr = nl > start && all[nl - 1] == '\r';
    out.append({all.mid(start, nl - start - (cr ? 1 : 0)), cr ? QByteArray("\r\n") : QByteArray("\n")});
    start = nl + 1;
  }
  return out;
}

// The section name of a "[...]" line, else none.
std::optional<QString> 区分名(const QByteArray& line) {
  const QByteArray t = line.trimmed();
  if (!t.startsWith('[')) return std::nullopt;
  const qsizetype close = t.indexOf(']');
  if (close < 0) return std::nullopt;
  return cp932::復号(t.mid(1, close - 1).trimmed());
}

// The key of a "key=value" line, else none.
std::optional<QString> 鍵名(const QByteArray& line) {
  const QByteArray t = line.trimmed();
  if (t.startsWith(';')) return std::nullopt;
  const qsizetype eq = t.indexOf('=');
  if (eq <= 0) return std::nullopt;
  return cp932::復号(t.left(eq).trimmed());
}

bool 同名(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A settings file of a few lines; never a FIFO or a device, which would
// hang the read or never end it.
QByteArray 読む(const QString& path) {
  try {
    return file_read::有れば読む(path, 1 << 20).value_or(QByteArray());
  } catch (const file_read::読めない& e) {
    qWarning().noquote() << e.内容();
    return {};
  }
}

}  // namespace

bool プロファイル::存在() const {
  return QFile::exists(パス_);
}

QString プロファイル::文字列(const QString& 区分, const QString& 名前, const QString& 既定) const {
  bool inSection = false;
  for (const 行& l : 行分割(読む(パス_))) {
    if (const auto s = 区分名(l.本体)) {
      inSection = 同名(*s, 区分);
      continue;
    }
    if (!inSection) continue;
    const auto k = 鍵名(l.本体);
    if (!k || !同名(*k, 名前)) continue;
    QByteArray v = l.本体.mid(l.本体.indexOf('=') + 1).trimmed();
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.mid(1, v.size() - 2);
    return cp932::復号(v);
  }
  return 既定;
}

std::optional<int> プロファイル::整数変換(const QString& 文字) {
  const QString t = 文字.trimmed();
  bool ok = false;
  qlonglong v;
  if (t.startsWith("0x", Qt::CaseInsensitive)) {
    const QString digits = t.mid(2);
    // toLongLong would take a sign or blanks after the prefix.
    for (QChar c : digits)
      if (c.unicode() > 0x7F || !std::isxdigit(c.unicode())) return std::nullopt;
    v = digits.toLongLong(&ok, 16);
    // Hexadecimal covers the full 32 bits, as a two's complement pattern.
    if (!ok || v > 0xFFFFFFFFLL) return std::nullopt;
    return static_cast<int>(static_cast<uint32_t>(v));
  }
  for (qsizetype i = 0; i < t.size(); ++i) {
    const QChar c = t[i];
    if (!((c >= '0' && c <= '9') || (i == 0 && (c == '-' || c == '+')))) return std::nullopt;
  }
  v = t.toLongLong(&ok, 10);
  if (!ok || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
  return static_cast<int>(v);
}

int プロファイル::整数(const QString& 区分, const QString& 名前, int 既定) const {
  return 整数変換(文字列(区分, 名前)).value_or(既定);
}

bool プロファイル::書込(const QString& 区分, const QString& 名前, const QString& 値) const {
  const QByteArray before = 読む(パス_);
  QList<行> lines = 行分割(before);
  const QByteArray newline = "\r\n";
  const QByteArray 新行 = cp932::符号化(名前) + '=' + cp932::符号化(値);

  qsizetype header = -1, lastEntry = -1;
  bool inSection = false, done = false;
  for (qsizetype i = 0; i < lines.size() && !done; ++i) {
    if (const auto s = 区分名(lines[i].本体)) {
      if (inSection) break;  // past the end of our section
      inSection = 同名(*s, 区分);
      if (inSection) header = lastEntry = i;
      continue;
    }
    if (!inSection) continue;
    if (!lines[i].本体.trimmed().isEmpty()) lastEntry = i;
    if (const auto k = 鍵名(lines[i].本体); k && 同名(*k, 名前)) {
      // The key keeps its spelling in the file; the line becomes key=value.
      const QByteArray& b = lines[i].本体;
      lines[i].本体 = b.left(b.indexOf('=')).trimmed() + '=' + cp932::符号化(値);
      done = true;
    }
  }
  if (!done) {
    if (!lines.isEmpty() && lines.last().行末.isEmpty()) lines.last().行末 = newline;
    if (header < 0) {
      lines.append({'[' + cp932::符号化(区分) + ']', newline});
      lines.append({新行, newline});
    } else {
      if (lines[lastEntry].行末.isEmpty()) lines[lastEntry].行末 = newline;
      lines.insert(lastEntry + 1, {新行, newline});
    }
  }

  QByteArray after;
  for (const 行& l : lines) after += l.本体 + l.行末;
  QSaveFile f(パス_);
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write(after);
  return f.commit();
}

}  // namespace ulmaro
