/*
 * Loads and stores the main window's placement as one fixed-length binary record; reading and
 * writing use the same byte offsets, so change them together.
 */
#include "shell/form_size_file.h"

#include "platform/paths.h"
#include "platform/records.h"

namespace form_size {

namespace {
records::RecordFile ファイル() {
  return records::RecordFile(paths::プログラムフォルダ() + "FORM_SIZE.dat", 記録長);
}
}  // namespace

フォーム位置記録 読込み() {
  const QByteArray rec = ファイル().読込み(1);
  フォーム位置記録 r;
  r.Top = records::実数32読み(rec, 0);
  r.Left = records::実数32読み(rec, 4);
  r.Height = records::実数32読み(rec, 8);
  r.Width = records::実数32読み(rec, 12);
  // Four 4-byte floats fill bytes 0 to 15, so the 16-bit state takes bytes 16 and 17.
  r.WindowState = records::整数16読み(rec, 16);
  return r;
}

void 書込み(const フォーム位置記録& r) {
  records::RecordFile f = ファイル();
  QByteArray rec = f.読込み(1);  // the 32 unused bytes stay as they are
  records::実数32書き(rec, 0, r.Top);
  records::実数32書き(rec, 4, r.Left);
  records::実数32書き(rec, 8, r.Height);
  records::実数32書き(rec, 12, r.Width);
  records::整数16書き(rec, 16, r.WindowState);
  f.書込み(1, rec);
}

}  // namespace form_size
