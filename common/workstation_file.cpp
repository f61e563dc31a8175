#include "common/workstation_file.h"

#include "platform/paths.h"
#include "platform/records.h"

namespace dbps {

QString ファイルパス() { return paths::プログラムフォルダ() + "DBPS.dat"; }

DBPS記録 読込み(int n) {
  records::RecordFile f(ファイルパス(), 記録長);
  const QByteArray rec = f.読込み(n);
  return {records::文字読み(rec, 0, 32), records::整数16読み(rec, 32)};
}

void 書込み(int n, const DBPS記録& r) {
  records::RecordFile f(ファイルパス(), 記録長);
  QByteArray rec(記録長, '\0');
  records::文字書き(rec, 0, 32, r.文字欄);
  records::整数16書き(rec, 32, r.数値欄);
  f.書込み(n, rec);
}

}  // namespace dbps
