#pragma once
// DBPS.dat: the workstation's own record file in the program folder.
// 64-byte records: 文字欄 32 bytes of CP932 text, 数値欄 a signed 16-bit
// number, 30 bytes unused. Record 1 password, 2 operator and role,
// 3 workstation number.
#include <QString>
#include <cstdint>
#include <functional>

struct DBPS記録 {
  QString 文字欄;
  int16_t 数値欄 = 0;
};

namespace dbps {
inline constexpr int 記録長 = 64;
QString ファイルパス();  // program folder + "DBPS.dat"
DBPS記録 読込み(int n);
void 書込み(int n, const DBPS記録& r);
// Record 3's number, read again only when the file has changed since the last
// read (another program on the workstation may write it) or when this
// program wrote it.
int16_t 端末番号();
// The wall clock (seconds since the epoch) that 端末番号 compares the file's
// times with; tests inject one. Returns the previous one; an empty function
// restores the real clock.
std::function<qint64()> 時計設定(std::function<qint64()> 時計);
}  // namespace dbps
