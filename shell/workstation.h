#pragma once
// The workstation's role, operator and start-up password, kept in DBPS.dat.
#include <QString>
#include <cstdint>

// Reads record 2: sets 本機担当ID (checked against 担当者) and 運用形態. A
// record whose text is no staff ID falls back to the defaults with a message.
void 端末情報読込み();
// The staff ID when 担当者 has it; else the first staff member by 並順 (1 when
// there is none), written back to record 2 with the client flag 0.
int16_t FUN担当ID確認(int16_t 担当ID, int16_t クライアント区分);

// Record 1 holds a salted slow hash of the password, never the password.
// A field that holds no valid hash means no password.
struct パスワード情報 {
  bool 設定有り = false;
  int16_t 誤入力許可回数 = 5;  // 0 or less reads as 5
  bool 破損 = false;           // the record or the file is damaged
};
パスワード情報 パスワード読込み();
// A blank password removes the prompt.
void パスワード書き込み(const QString& パスワード, int16_t 誤入力許可回数);
// Rewrites only the allowed count of record 1; the stored hash stays.
void 誤入力許可回数書き込み(int16_t 誤入力許可回数);
// True when the typed text is the stored password (exact, case included).
bool パスワード照合(const QString& 入力);

// 0 when the text is blank or only 0-9, A-Z, a-z; else 1 with 位置 the
// 1-based place of the first other character.
int FUN文字列点検(const QString& 文字列, int& 位置);
