#include "shell/workstation.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

#include "common/globals.h"
#include "common/workstation_file.h"
#include "platform/sql_functions.h"

namespace {

// "$1$" + 8 characters of salt + 20 of key: 31 characters, within the
// 32-byte field.
constexpr char 印[] = "$1$";
constexpr int 塩長 = 6;    // bytes, 8 characters in base64
constexpr int 鍵長 = 15;   // bytes, 20 characters in base64
constexpr int 反復 = 60000;
const auto 符号化方式 = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QByteArray 鍵(const QString& パスワード, const QByteArray& 塩) {
  return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, パスワード.toUtf8(), 塩, 反復, 鍵長);
}

struct 記録済みハッシュ {
  QByteArray 塩, 鍵;
  bool 有効 = false;
};

記録済みハッシュ 解析(const QString& 欄) {
  記録済みハッシュ h;
  if (!欄.startsWith(印) || 欄.size() != 3 + 8 + 20) return h;
  auto salt = QByteArray::fromBase64Encoding(欄.mid(3, 8).toLatin1(), 符号化方式 | QByteArray::AbortOnBase64DecodingErrors);
  auto key = QByteArray::fromBase64Encoding(欄.mid(11, 20).toLatin1(), 符号化方式 | QByteArray::AbortOnBase64DecodingErrors);
  if (!salt || !key || salt.decoded.size() != 塩長 || key.decoded.size() != 鍵長) return h;
  h.塩 = salt.decoded;
  h.鍵 = key.decoded;
  h.有効 = true;
  return h;
}

bool 同じ(const QByteArray& a, const QByteArray& b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  for (qsizetype i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

}  // namespace

int16_t FUN担当ID確認(int16_t 担当ID, int16_t /*クライアント区分*/) {
  if (db::scalar(共通接続, "SELECT 1 FROM 担当者 WHERE 担当ID = ?", {担当ID}).isValid()) return 担当ID;
  const QVariant first = db::scalar(共通接続, "SELECT 担当ID FROM 担当者 ORDER BY 並順, rowid LIMIT 1");
  const int16_t id = first.isValid() ? static_cast<int16_t>(first.toInt()) : int16_t(1);
  dbps::書込み(2, {QString::number(id), 0});
  return id;
}

void 端末情報読込み() {
  const DBPS記録 r = dbps::読込み(2);
  const double v = sql_functions::Val(r.文字欄);
  const int16_t id = (v >= -32768 && v <= 32767) ? static_cast<int16_t>(v) : int16_t(0);
  本機担当ID = FUN担当ID確認(id, r.数値欄);
  運用形態 = r.数値欄 != 0 ? QStringLiteral("クライアント") : QStringLiteral("サーバー");
}

パスワード情報 パスワード読込み() {
  const DBPS記録 r = dbps::読込み(1);
  パスワード情報 info;
  info.設定有り = 解析(r.文字欄).有効;
  info.誤入力許可回数 = r.数値欄 <= 0 ? int16_t(5) : r.数値欄;
  return info;
}

void パスワード書き込み(const QString& パスワード, int16_t 誤入力許可回数) {
  QString 欄;
  if (!パスワード.trimmed().isEmpty()) {
    QByteArray salt(塩長, '\0');
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    欄 = QString::fromLatin1(印 + salt.toBase64(符号化方式) + 鍵(パスワード, salt).toBase64(符号化方式));
  }
  dbps::書込み(1, {欄, 誤入力許可回数});
}

void 誤入力許可回数書き込み(int16_t 誤入力許可回数) {
  DBPS記録 r = dbps::読込み(1);
  r.数値欄 = 誤入力許可回数;
  dbps::書込み(1, r);
}

bool パスワード照合(const QString& 入力) {
  const 記録済みハッシュ h = 解析(dbps::読込み(1).文字欄);
  if (!h.有効) return false;
  return 同じ(鍵(入力, h.塩), h.鍵);
}

int FUN文字列点検(const QString& 文字列, int& 位置) {
  if (文字列.trimmed().isEmpty()) return 0;
  for (int i = 0; i < 文字列.size(); ++i) {
    const char16_t c = 文字列[i].unicode();
    const bool ok = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!ok) {
      位置 = i + 1;
      return 1;
    }
  }
  return 0;
}
