#pragma once
// The workstation's usage and operator (record 2 of DBPS.dat) and the usage
// password, kept in 営業マン設定用PSW as a salted hash, never as the
// password itself.
#include <QString>

// A missing file or record reads as an empty staff ID and flag 0.
void 担当ID読込み(int& 使用区分, QString& 担当ID);
void 担当ID書き込み(int 使用区分, const QString& 担当ID);

bool 使用用途パスワード有り();
// True when 入力 is the stored usage password. A row written before the
// password was hashed still compares in clear until it is saved again.
bool 使用用途パスワード照合(const QString& 入力);
// A blank password clears it (the row then holds one blank).
void 使用用途パスワード保存(const QString& パスワード);

// The password box of the usage screen shows only on a network data folder
// with a password set.
bool 使用用途パスワード要求();
