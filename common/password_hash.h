#pragma once
// Salted slow hashes of passwords (PBKDF2-HMAC-SHA256): "$1$" + 8 characters
// of salt + 20 of key, 31 characters, so it fits a 32-byte record field.
#include <QString>

namespace password_hash {

// A new hash of the password (a fresh salt each time).
QString 作成(const QString& パスワード);
// True when the text is a hash this module made.
bool 有効(const QString& 記録);
// True when 入力 is the password of the hash (exact, case included); false
// for a text that is no valid hash.
bool 照合(const QString& 記録, const QString& 入力);

}  // namespace password_hash
