/*
 * Builds the inquiry mail form in code and sends what the user typed. The constructor creates the
 * labels, boxes and buttons as children of the dialog, which deletes them with itself, and
 * connects the three buttons. Sending passes the five texts to 問合せ::CDO送信, while the other way out
 * closes the form and starts the ordinary mail program. The event handler decides whether the
 * message box gets the focus when the window becomes active.
 */
#include "shell/ui/inquiry_mail_screen.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <utility>

#include "common/ui/screen_place.h"
#include "platform/ui/control_array.h"
#include "platform/ui/fonts.h"
#include "shell/inquiry.h"

using screen_font::字体;
using screen_place::twips;

namespace {

// A multi-line box hands its lines on as the mail's CR LF lines.
QString 行(const QPlainTextEdit* box) { return box->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")); }

// The caption is read as UTF-8; 赤 turns the text red, used for the two notes about the sender's
// own details.
QLabel* 見出し(QWidget* parent, const char* name, const char* caption, const QRect& r, bool 赤 = false) {
  auto* l = new QLabel(QString::fromUtf8(caption), parent);
  l->setObjectName(QString::fromUtf8(name));
  l->setGeometry(r);
  if (赤) control_array::色設定(l, QPalette::WindowText, Qt::red);
  return l;
}

QPushButton* 釦(QWidget* parent, const char* name, const char* caption, const QRect& r) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  b->setObjectName(QString::fromUtf8(name));
  b->setGeometry(r);
  b->setAutoDefault(false);  // Enter in a box never sends
  return b;
}

}  // namespace

// Without a parent the dialog takes the window that screen_place::開く窓 names.
InquiryMailScreen::InquiryMailScreen(QWidget* 親) : QDialog(親 ? 親 : screen_place::開く窓()) {
  setObjectName(QStringLiteral("メール送信"));
  setWindowTitle(QStringLiteral("メール送信"));
  setFont(字体(10.5));
  setFixedSize(twips(0, 0, 8700, 7900).size());

  Label6 = 見出し(this, "Label6", "この フォームから Sorvaneの 問合せが 出来ます。", twips(240, 120, 8200, 300));
  Label1 = 見出し(this, "Label1", "宛  先", twips(240, 580, 900, 300));
  // Qt's Tab order follows the order of creation, so moving the creation of a box or button also
  // changes where Tab goes.
  Text1 = new QLineEdit(問合せ::問合せ先メールアドレス(), this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setGeometry(twips(1200, 540, 7240, 360));
  Label2 = 見出し(this, "Label2", "件  名", twips(240, 1020, 900, 300));
  Text2 = new QLineEdit(QStringLiteral("Sorvaneの問合せ"), this);
  Text2->setObjectName(QStringLiteral("Text2"));
  Text2->setGeometry(twips(1200, 980, 7240, 360));

  Label4 = 見出し(this, "Label4", "問合せメッセージ", twips(240, 1460, 3000, 300));
  Text4 = new QPlainTextEdit(this);
  Text4->setObjectName(QStringLiteral("Text4"));
  Text4->setGeometry(twips(240, 1760, 8200, 2040));
  Text4->setToolTip(QStringLiteral("ここに 問合せの メッセージを お書き下さい"));
  // Tab moves on to the next field instead of being typed into the text.
  Text4->setTabChangesFocus(true);

  Label3 = 見出し(this, "Label3", "住所　　氏名　　電話", twips(240, 3920, 2300, 300));
  Label5 = 見出し(this, "Label5", "この枠には あなたの 住所・氏名などを 入れて下さい", twips(2600, 3920, 5840, 300),
                 true);
  Text5 = new QPlainTextEdit(this);
  Text5->setObjectName(QStringLiteral("Text5"));
  Text5->setGeometry(twips(240, 4220, 8200, 1380));
  Text5->setToolTip(QStringLiteral("ここには あなたの 住所や 名前を お書き下さい。"));
  Text5->setTabChangesFocus(true);
  // The stored text has CR LF line ends and the box works with LF; 行 turns them back when the mail
  // is sent.
  Text5->setPlainText(問合せ::住所欄初期値().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

  Label7 = 見出し(this, "Label7", "あなたのメールアドレス", twips(240, 5720, 4400, 300));
  Text6 = new QLineEdit(this);
  Text6->setObjectName(QStringLiteral("Text6"));
  Text6->setGeometry(twips(240, 6020, 4400, 360));
  Text6->setToolTip(QStringLiteral("ここに　あなたのメールアドレスを 記入して下さい"));
  Label8 = 見出し(this, "Label8", "間違って入力しますと 返信が 出来ませんので 正確に 入力して下さい。",
                 twips(240, 6440, 8200, 300), true);
  Com送信 = 釦(this, "Com送信", "送信", twips(5860, 5960, 1200, 480));
  Com送信->setToolTip(QStringLiteral("このフォームに 書かれたデータを 送信します。"));
  Comキャンセル = 釦(this, "Comキャンセル", "閉じる", twips(7240, 5960, 1200, 480));

  LblMSG = 見出し(this, "LblMSG", "このフォームにて メール送信できない場合は 通常のメールソフトを お使い下さい。",
                  twips(240, 6920, 8200, 300));
  Comメールソフト起動 = 釦(this, "Comメールソフト起動", "通常のメールソフトで問合せる", twips(240, 7260, 3900, 480));
  Comメールソフト起動->setToolTip(QStringLiteral("通常のメールソフトで問合せが出来ます"));

  connect(Com送信, &QPushButton::clicked, this, [this] {
    // The form closes only when sending reports success. Otherwise it stays open with everything
    // typed still in place.
    if (問合せ::CDO送信({Text1->text(), Text2->text(), 行(Text4), 行(Text5), Text6->text()})) accept();
  });
  connect(Comキャンセル, &QPushButton::clicked, this, &QDialog::reject);
  connect(Comメールソフト起動, &QPushButton::clicked, this, [this] {
    // Gone before the mail program answers, whatever it does.
    reject();
    問合せ::メールソフト起動();
  });
  screen_place::中央配置(this);
}

bool InquiryMailScreen::event(QEvent* e) {
  if (e->type() == QEvent::WindowDeactivate) {
    // True only when another modal window, such as a message box, took the activation. With this
    // dialog itself modal, or with no modal window, a switch to another program gives false, and
    // coming back puts the focus in Text4.
    モーダルで非活性_ = QApplication::activeModalWidget() && QApplication::activeModalWidget() != this;
  } else if (e->type() == QEvent::WindowActivate) {
    // Back from one of the screen's messages the focus stays where it was.
    if (!std::exchange(モーダルで非活性_, false)) Text4->setFocus();
  }
  // The base class still gets every event, as the handler above only watches the two activation
  // changes.
  return QDialog::event(e);
}
