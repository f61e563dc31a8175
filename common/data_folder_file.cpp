#include "common/data_folder_file.h"

#include "platform/paths.h"
#include "platform/records.h"
#include "platform/text.h"

namespace path_name {

namespace {
QString ファイル(const QString& 既定パス) { return paths::末尾区切り付き(既定パス) + "Path_NAME.dat"; }
}  // namespace

QString ファイル名(const QString& 既定パス) { return ファイル(既定パス); }

QString 読込み(const QString& 既定パス, bool* 壊れ) {
  if (壊れ) *壊れ = false;
  records::RecordFile f(ファイル(既定パス), 記録長);
  const QByteArray rec = f.読込み(1);
  const int stored = records::符号無16読み(rec, 0);
  const int n = qMin<int>(stored, 記録長 - 2);
  const QByteArray bytes = rec.mid(2, n);
  const QString path = cp932::復号(bytes);
  if (path.trimmed().isEmpty()) return {};
  // What the data-folder change screen accepts: an absolute or network
  // path, clean CP932. Anything else came from damage, and a relative path
  // would put the books wherever the program happens to run.
  bool 健全 = stored <= 記録長 - 2 && cp932::符号化(path) == bytes && (path.startsWith('/') || path.startsWith("\\\\"));
  for (QChar c : path)
    if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QChar::ReplacementCharacter) 健全 = false;
  if (!健全) {
    if (壊れ) *壊れ = true;
    return {};
  }
  return path;
}

void 書込み(const QString& 既定パス, const QString& データ領域) {
  records::RecordFile f(ファイル(既定パス), 記録長);
  QByteArray bytes = cp932::符号化(データ領域);
  if (bytes.size() > 記録長 - 2) bytes.truncate(記録長 - 2);
  QByteArray rec(記録長, '\0');
  records::符号無16書き(rec, 0, static_cast<uint16_t>(bytes.size()));
  rec.replace(2, bytes.size(), bytes);
  f.書込み(1, rec);
}

}  // namespace path_name
