#include "common/data_folder_file.h"

#include "platform/paths.h"
#include "platform/records.h"
#include "platform/text.h"

namespace path_name {

namespace {
QString ファイル(const QString& 既定パス) { return paths::末尾区切り付き(既定パス) + "Path_NAME.dat"; }
}  // namespace

QString 読込み(const QString& 既定パス) {
  records::RecordFile f(ファイル(既定パス), 記録長);
  const QByteArray rec = f.読込み(1);
  const int n = qMin<int>(records::符号無16読み(rec, 0), 記録長 - 2);
  const QString path = cp932::復号(rec.mid(2, n));
  return path.trimmed().isEmpty() ? QString() : path;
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
