/*
 * Checks a typed inquiry, asks for confirmation, mails it over SMTP and reports the outcome; it
 * can also hand a prefilled mail link or the homepage to the desktop. The server and port used for
 * sending come from one shared override, which counts only while its server name is not empty, and
 * otherwise from the build's values.
 */
#include "shell/inquiry.h"

#include <QCursor>
#include <QGuiApplication>
#include <QStringList>
#include <utility>

#include "common/settings.h"
#include "platform/dialogs.h"
#include "platform/mail.h"
#include "platform/msgbox.h"
#include "support_contact.h"

using namespace msgbox;

namespace 問合せ {
namespace {

struct 送信先 {
  QString サーバー;
  int ポート = 25;
};

送信先& 差替え先() {
  // Created on first use and kept for the life of the process, so an override lasts until the next
  // SMTPサーバー差替え.
  static 送信先 s;
  return s;
}

// One wait cursor for the blocking send.
struct 待ちカーソル {
  // Without a GUI application there is no cursor to change. The answer is fixed at construction,
  // so the restore always matches the set.
  const bool on = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
  待ちカーソル() {
    if (on) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  }
  ~待ちカーソル() {
    if (on) QGuiApplication::restoreOverrideCursor();
  }
};

}  // namespace

QString 問合せ先メールアドレス() { return QStringLiteral(TRELMONT_INQUIRY_ADDRESS); }

QString 問合せ用SMTPサーバー() {
  return 差替え先().サーバー.isEmpty() ? QStringLiteral(TRELMONT_INQUIRY_SMTP) : 差替え先().サーバー;
}

// A port stored with an empty server name is ignored: an override of "" and 2525 still gives 25.
int 問合せ用SMTPポート() { return 差替え先().サーバー.isEmpty() ? 25 : 差替え先().ポート; }

QString ホームページアドレス() { return QStringLiteral(TRELMONT_HOMEPAGE); }

void SMTPサーバー差替え(const QString& サーバー, int ポート) { 差替え先() = {サーバー, ポート}; }

QString 住所欄初期値() {
  QStringList lines;
  // A setting that comes back empty keeps its line, so the block has five lines in this order.
  for (const char* key : {"葉書郵便番号", "葉書住所1", "葉書住所2", "葉書社名", "葉書電話"})
    lines << FUN設定値読込み(QString::fromUtf8(key));
  return lines.join(QStringLiteral("\r\n"));
}

QString メール本文(const QString& メッセージ, const QString& 住所) {
  return メッセージ + QStringLiteral("\n\r\n\r") + 住所;
}

bool CDO送信(const 入力& 内容) {
  const std::pair<const QString*, const char*> 必須[] = {
      {&内容.宛先, "宛先が有りません"},
      {&内容.件名, "件名が有りません"},
      {&内容.メッセージ, "メッセージが有りません"},
      {&内容.差出人, "あなたのメールアドレスが有りません"},
  };
  // The first empty field ends the attempt, so the user sees one message at a time.
  for (const auto& [text, message] : 必須) {
    if (text->isEmpty()) {
      MsgBox(QString::fromUtf8(message), vbOKOnly);
      return false;
    }
  }
  // Both go into the mail's headers: a line break there would add headers.
  if (mail::改行有り(内容.件名)) {
    MsgBox(QStringLiteral("件名に 改行は 使えません"), vbOKOnly);
    return false;
  }
  if (!mail::アドレス形式(内容.差出人)) {
    MsgBox(QStringLiteral("メールアドレスが間違っています。"), vbOKOnly);
    return false;
  }
  if (MsgBox(QStringLiteral("送信します\r\rよろしいですか"), vbYesNo) == vbNo) return false;

  mail::結果 r;
  {
    // Lives only in this block, so the normal cursor is back before a result box opens.
    待ちカーソル wait;
    // The recipient is the build's support address; 宛先 is only required to be filled in.
    r = mail::送信({内容.差出人, 問合せ先メールアドレス(), 内容.件名, メール本文(内容.メッセージ, 内容.住所)},
                 問合せ用SMTPサーバー(), 問合せ用SMTPポート());
  }
  switch (r.種類) {
    case mail::結果::送信済み:
      MsgBox(QStringLiteral("メール送信完了"), vbOKOnly);
      return true;
    case mail::結果::差出人不正:
      MsgBox(QStringLiteral("メールアドレスが間違っています。"), vbOKOnly);
      return false;
    case mail::結果::失敗:
      break;
  }
  MsgBox(QStringLiteral("エラーNO = ") + QString::number(r.番号) + QStringLiteral("\r\rエラー内訳 = ") + r.内訳,
         vbOKOnly);
  return false;
}

QUrl メールソフト用アドレス() {
  // Each part is encoded separately, so a space, & or ? inside the text cannot end a field; the @
  // of the address is kept as it is.
  const QByteArray link = "mailto:" + QUrl::toPercentEncoding(問合せ先メールアドレス(), "@") + "?subject=" +
                          QUrl::toPercentEncoding(QStringLiteral("Sorvaneの問合せ")) + "&body=" +
                          QUrl::toPercentEncoding(QStringLiteral(
                              "ここに あなたの住所、氏名と Sorvaneの問合せの文を書いて 送信して下さい"));
  // The bytes are already percent-encoded, so they are parsed as such and not encoded again.
  return QUrl::fromEncoded(link, QUrl::StrictMode);
}

void メールソフト起動() { dialogs::アドレスを開く(メールソフト用アドレス()); }

void ホームページ表示() {
  // The desktop finds the browser; when none takes the address there is
  // no associated browser.
  if (!dialogs::アドレスを開く(QUrl(ホームページアドレス(), QUrl::StrictMode)))
    MsgBox(QStringLiteral("Could not find associated Browser"), vbOKOnly + vbExclamation,
           QStringLiteral("Browser Not Found"));
}

}  // namespace 問合せ
