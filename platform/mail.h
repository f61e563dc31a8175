#pragma once
// Sending one plain-text mail through an SMTP server (libcurl). The message
// is built here: headers of checked values only, the subject as an RFC 2047
// encoded word, the body in UTF-8 base64 so its line breaks arrive byte for
// byte. STARTTLS is used when the server offers it.
#include <QByteArray>
#include <QString>

namespace mail {

struct メッセージ {
  QString 差出人;  // also the envelope sender
  QString 宛先;
  QString 件名;
  QString 本文;
};

struct 結果 {
  enum 種類 { 送信済み, 差出人不正, 失敗 } 種類 = 送信済み;
  int 番号 = 0;    // libcurl's code when 失敗
  QString 内訳;    // its description with the server's answer
};

// An address of the form local@domain in plain ASCII: no blanks, angle
// brackets, line breaks or other characters that could leave the header.
bool アドレス形式(const QString& アドレス);

// True when the text holds a carriage return or a line feed.
bool 改行有り(const QString& 文);

// A header value as RFC 2047 encoded words (UTF-8, base64), folded so no
// line passes 76 characters; plain printable ASCII stays as it is.
QByteArray ヘッダー符号化(const QString& 値);

// The whole message as it goes after DATA. Requires checked addresses.
QByteArray 文面作成(const メッセージ& m);

// Sends m to サーバー:ポート. The sender and recipient must pass
// アドレス形式 and the subject must hold no line break, otherwise nothing is
// sent and 差出人不正 (sender) or 失敗 comes back.
結果 送信(const メッセージ& m, const QString& サーバー, int ポート);

}  // namespace mail
