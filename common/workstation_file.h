#pragma once
// DBPS.dat: the workstation's own record file in the program folder.
// 64-byte records: 文字欄 32 bytes of CP932 text, 数値欄 a signed 16-bit
// number, 30 bytes unused. Record 1 password, 2 operator and role,
// 3 workstation number.
#include <QString>
#include <cstdint>

struct DBPS記録 {
  QString 文字欄;
  int16_t 数値欄 = 0;
};

namespace dbps {
inline constexpr int 記録長 = 64;
QString ファイルパス();  // program folder + "DBPS.dat"
DBPS記録 読込み(int n);
void 書込み(int n, const DBPS記録& r);
}  // namespace dbps
