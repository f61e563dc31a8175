/*
 * Builds one mail as text and hands it to an SMTP server through libcurl. 送信 checks both addresses
 * and the subject before it touches libcurl; 文面作成 then joins the headers and the base64 body into
 * one buffer, which 読む feeds out piece by piece while curl_easy_perform runs. The call blocks
 * until the exchange ends or a time limit stops it, and a libcurl failure comes back with its code
 * and text.
 */
#include "platform/mail.h"

#include <curl/curl.h>

#include <QDateTime>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>
#include <algorithm>
#include <cstring>

namespace mail {
namespace {

constexpr int 接続待ち秒 = 30;
constexpr int 送信待ち秒 = 120;
constexpr qsizetype 語当たりバイト = 45;  // 60 base64 characters: a word of 72

struct 読出し {
  QByteArray data;
  qsizetype pos = 0;
};

// libcurl calls this until it returns 0, which ends the message. With 100 bytes left and room for
// 64, the calls give 64, then 36, then 0.
size_t 読む(char* buffer, size_t size, size_t nitems, void* user) {
  auto* r = static_cast<読出し*>(user);
  const size_t n = std::min(size * nitems, size_t(r->data.size() - r->pos));
  std::memcpy(buffer, r->data.constData() + r->pos, n);
  r->pos += qsizetype(n);
  return n;
}

struct CurlGlobal {
  CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
  ~CurlGlobal() { curl_global_cleanup(); }
};

bool 印字可能ASCII(const QString& s) {
  return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; });
}

QByteArray 改行付き(const QByteArray& base64) {
  QByteArray out;
  // 100 base64 characters give lines of 76 and 24, each closed by CRLF; an empty body gives no
  // line.
  for (qsizetype i = 0; i < base64.size(); i += 76) out += base64.mid(i, 76) + "\r\n";
  return out;
}

}  // namespace

// The domain needs at least one dot, so user@localhost is refused.
bool アドレス形式(const QString& アドレス) {
  static const QRegularExpression form(QStringLiteral(
      "^[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(\\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*"
      "@[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)+$"));
  return アドレス.size() <= 254 && form.match(アドレス).hasMatch();
}

bool 改行有り(const QString& 文) { return 文.contains(QLatin1Char('\r')) || 文.contains(QLatin1Char('\n')); }

QByteArray ヘッダー符号化(const QString& 値) {
  if (印字可能ASCII(値) && 値.size() <= 60) return 値.toLatin1();
  // Words end on whole characters: a word never splits a UTF-8 sequence.
  QList<QByteArray> words;
  QByteArray word;
  for (qsizetype i = 0; i < 値.size(); ++i) {
    qsizetype len = 1;
    // A surrogate pair is converted as one unit, since neither half alone has a valid UTF-8 form.
    if (値[i].isHighSurrogate() && i + 1 < 値.size() && 値[i + 1].isLowSurrogate()) len = 2;
    const QByteArray ch = 値.mid(i, len).toUtf8();
    i += len - 1;
    // Twenty kana of 3 bytes each make 60 bytes: the first word closes at 45, after fifteen kana,
    // and the other five go into a second word.
    if (word.size() + ch.size() > 語当たりバイト) {
      words << word;
      word.clear();
    }
    word += ch;
  }
  if (!word.isEmpty() || words.isEmpty()) words << word;
  QByteArray out;
  for (const QByteArray& w : words) {
    // CRLF and a blank continue the same header; decoders drop that gap between neighbouring
    // encoded words.
    if (!out.isEmpty()) out += "\r\n ";
    out += "=?UTF-8?B?" + w.toBase64() + "?=";
  }
  return out;
}

QByteArray 文面作成(const メッセージ& m) {
  const QString 領域 = m.差出人.section(QLatin1Char('@'), 1);
  QByteArray h;
  h += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1() + "\r\n";
  h += "From: <" + m.差出人.toLatin1() + ">\r\n";
  h += "To: <" + m.宛先.toLatin1() + ">\r\n";
  h += "Subject: " + ヘッダー符号化(m.件名) + "\r\n";
  h += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@" + 領域.toLatin1() +
       ">\r\n";
  h += "MIME-Version: 1.0\r\n";
  h += "Content-Type: text/plain; charset=UTF-8\r\n";
  h += "Content-Transfer-Encoding: base64\r\n";
  h += "\r\n";
  return h + 改行付き(m.本文.toUtf8().toBase64());
}

結果 送信(const メッセージ& m, const QString& サーバー, int ポート) {
  if (!アドレス形式(m.差出人)) return {結果::差出人不正, 0, {}};
  if (!アドレス形式(m.宛先))
    return {結果::失敗, CURLE_BAD_FUNCTION_ARGUMENT, QStringLiteral("recipient address refused")};
  if (改行有り(m.件名)) return {結果::失敗, CURLE_BAD_FUNCTION_ARGUMENT, QStringLiteral("line break in the subject")};

  // Set up once, at the first send that passes the checks, and cleaned up at program exit.
  static CurlGlobal global;
  CURL* curl = curl_easy_init();
  if (!curl) return {結果::失敗, CURLE_FAILED_INIT, QString::fromUtf8(curl_easy_strerror(CURLE_FAILED_INIT))};

  読出し body{文面作成(m)};
  // Colons and brackets stay unescaped so that an IPv6 literal such as [::1] keeps its form.
  const QByteArray url = "smtp://" + QUrl::toPercentEncoding(サーバー, ".-:[]") + ":" + QByteArray::number(ポート);
  const QByteArray from = "<" + m.差出人.toLatin1() + ">";
  const QByteArray to = "<" + m.宛先.toLatin1() + ">";
  curl_slist* rcpt = curl_slist_append(nullptr, to.constData());
  char 詳細[CURL_ERROR_SIZE] = {};

  curl_easy_setopt(curl, CURLOPT_URL, url.constData());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp");
  curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
  curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
  // libcurl keeps the pointer and does not copy the list, so it is freed only after the transfer.
  curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, rcpt);
  curl_easy_setopt(curl, CURLOPT_READFUNCTION, 読む);
  curl_easy_setopt(curl, CURLOPT_READDATA, &body);
  curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(接続待ち秒));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(送信待ち秒));
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, 詳細);

  const CURLcode rc = curl_easy_perform(curl);
  curl_slist_free_all(rcpt);
  curl_easy_cleanup(curl);
  if (rc == CURLE_OK) return {};
  QString 内訳 = QString::fromUtf8(curl_easy_strerror(rc));
  if (詳細[0]) 内訳 += QStringLiteral(" (") + QString::fromUtf8(詳細).trimmed() + QStringLiteral(")");
  return {結果::失敗, int(rc), 内訳};
}

}  // namespace mail
