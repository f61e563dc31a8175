#pragma once
// The support's inquiry mail and homepage. The addresses are values of the
// build (support_contact.h); tests point the mail server elsewhere.
#include <QString>
#include <QUrl>

namespace 問合せ {

QString 問合せ先メールアドレス();
QString 問合せ用SMTPサーバー();
int 問合せ用SMTPポート();  // 25
QString ホームページアドレス();
// Sends through サーバー:ポート instead (an empty サーバー restores the
// configured one).
void SMTPサーバー差替え(const QString& サーバー, int ポート);

// The address block of the inquiry screen: the shop's postcard settings,
// one per line.
QString 住所欄初期値();

// The text that is mailed: the message, LF CR LF CR, the address block.
QString メール本文(const QString& メッセージ, const QString& 住所);

struct 入力 {
  QString 宛先;      // Text1
  QString 件名;      // Text2
  QString メッセージ;  // Text4
  QString 住所;      // Text5
  QString 差出人;    // Text6
};

// The checks, the question and the sending of the inquiry screen's send
// button. True when the mail went (the screen closes); every refusal and
// error has shown its message and the screen stays open.
bool CDO送信(const 入力& 内容);

// The link that hands the inquiry to the user's own mail program.
QUrl メールソフト用アドレス();
// Hands that link to the desktop.
void メールソフト起動();

// Opens the support homepage in the desktop's browser.
void ホームページ表示();

}  // namespace 問合せ
