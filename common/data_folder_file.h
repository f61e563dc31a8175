#pragma once
// Path_NAME.dat: the data folder, one 250-byte record: an unsigned 16-bit
// byte count n, then n bytes of CP932 path ending in the separator.
#include <QString>

namespace path_name {
inline constexpr int 記録長 = 250;
// The stored path as written, or the empty text (missing or empty file,
// blank path). The file is created empty when missing. A record that holds no
// folder a writer could have stored (a byte count beyond the record, bytes
// that are no clean CP932, control characters, a relative path) reads as
// empty with 壊れ set.
QString 読込み(const QString& 既定パス, bool* 壊れ = nullptr);
// The file's path.
QString ファイル名(const QString& 既定パス);
void 書込み(const QString& 既定パス, const QString& データ領域);
}  // namespace path_name
