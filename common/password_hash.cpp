/*
 * Makes and checks password records of the form mark, salt, key. 作成 draws a salt, derives the key
 * from it and joins the three as text; 照合 takes the record apart with 解析, derives a key from the
 * input with the same salt and compares the two.
 */
#include "common/password_hash.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace password_hash {
namespace {

constexpr char 印[] = "$1$";
constexpr int 塩長 = 6;    // bytes, 8 characters in base64
constexpr int 鍵長 = 15;   // bytes, 20 characters in base64
// Not stored in the record, so another count here would make existing records fail to match.
constexpr int 反復 = 60000;
const auto 符号化方式 = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QByteArray 鍵(const QString& パスワード, const QByteArray& 塩) {
  return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, パスワード.toUtf8(), 塩, 反復, 鍵長);
}

struct 解析結果 {
  QByteArray 塩, 鍵;
  bool 有効 = false;
};

解析結果 解析(const QString& 欄) {
  解析結果 h;
  // Wrong mark or length leaves 有効 false, and callers must look at it before using the other
  // fields.
  if (!欄.startsWith(印) || 欄.size() != 3 + 8 + 20) return h;
  // Without the abort flag the decoder would skip foreign characters instead of reporting them.
  auto salt = QByteArray::fromBase64Encoding(欄.mid(3, 8).toLatin1(), 符号化方式 | QByteArray::AbortOnBase64DecodingErrors);
  auto key = QByteArray::fromBase64Encoding(欄.mid(11, 20).toLatin1(), 符号化方式 | QByteArray::AbortOnBase64DecodingErrors);
  if (!salt || !key || salt.decoded.size() != 塩長 || key.decoded.size() != 鍵長) return h;
  h.塩 = salt.decoded;
  h.鍵 = key.decoded;
  h.有効 = true;
  return h;
}

// Differences are gathered over all bytes with no early exit, so the time does not tell where the
// first one lies.
bool 同じ(const QByteArray& a, const QByteArray& b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  for (qsizetype i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

}  // namespace

QString 作成(const QString& パスワード) {
  QByteArray salt(塩長, '\0');
  QRandomGenerator::system()->generate(salt.begin(), salt.end());
  return QString::fromLatin1(印 + salt.toBase64(符号化方式) + 鍵(パスワード, salt).toBase64(符号化方式));
}

bool 有効(const QString& 記録) { return 解析(記録).有効; }

bool 照合(const QString& 記録, const QString& 入力) {
  const 解析結果 h = 解析(記録);
  return h.有効 && 同じ(鍵(入力, h.塩), h.鍵);
}

}  // namespace password_hash
