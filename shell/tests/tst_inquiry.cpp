#include <QtTest>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>
#include <future>
#include <thread>

#include "common/settings.h"
#include "platform/dialogs.h"
#include "shell/inquiry.h"
#include "shell/ui/inquiry_mail_screen.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using testsupport::MsgResponder;
using namespace msgbox;

namespace {

// A one-mail SMTP server on a loopback port, in a thread of its own because
// the client blocks the test's thread. It offers no STARTTLS, keeps the
// envelope and the message, and stops after one session or when nobody
// comes (every wait is bounded).
class SmtpStub {
 public:
  // Returns only once the thread is listening: ready.get() blocks until run() hands over the port,
  // so the client is never directed to a port that is not open yet.
  explicit SmtpStub(bool 拒否 = false) : refuse_(拒否) {
    std::promise<quint16> port;
    auto ready = port.get_future();
    thread_ = std::thread([this, p = std::move(port)]() mutable { run(p); });
    port_ = ready.get();
    問合せ::SMTPサーバー差替え("127.0.0.1", port_);
  }
  // Joins before the members go, as the thread writes to them. If no client ever connected, this
  // can take the 20 seconds that run() waits for one. The override is then reset, not put back to
  // an earlier one, so two stubs must not overlap.
  ~SmtpStub() {
    終了待ち();
    問合せ::SMTPサーバー差替え({}, 0);
  }
  // Call this before reading mailFrom, rcptTo or data: the thread fills them without a lock, and
  // the join is what makes them complete and visible to the test. A second call does nothing, so
  // the destructor may follow.
  void 終了待ち() {
    if (thread_.joinable()) thread_.join();
  }

  QString mailFrom, rcptTo;
  QByteArray data;

 private:
  void run(std::promise<quint16>& port) {
    // Server and socket are created here, not in the constructor, because Qt sockets belong to the
    // thread that makes them. The socket is a child of the server and goes with it on return.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    port.set_value(server.serverPort());
    if (!server.waitForNewConnection(20000)) return;
    QTcpSocket* s = server.nextPendingConnection();
    auto say = [s](const QByteArray& line) {
      s->write(line + "\r\n");
      s->waitForBytesWritten(5000);
    };
    // Gives one line with its line ending, or an empty array on a timeout or a lost connection. A
    // blank line is still "\r\n", so empty can only mean that the session is over.
    auto line = [s]() -> QByteArray {
      while (!s->canReadLine())
        if (!s->waitForReadyRead(20000)) return {};
      return s->readLine();
    };
    say("220 stub ESMTP");
    for (QByteArray l = line(); !l.isEmpty(); l = line()) {
      const QByteArray cmd = l.trimmed().toUpper();
      if (cmd.startsWith("EHLO") || cmd.startsWith("HELO")) {
        say("250 stub");
      } else if (cmd.startsWith("MAIL FROM:")) {
        mailFrom = QString::fromLatin1(l.trimmed().mid(10));
        say(refuse_ ? "550 sender refused" : "250 ok");
      } else if (cmd.startsWith("RCPT TO:")) {
        rcptTo = QString::fromLatin1(l.trimmed().mid(8));
        say("250 ok");
      } else if (cmd == "DATA") {
        say("354 go on");
        // The blank line between headers and body does not end the loop, as it arrives as "\r\n".
        // The closing dot line is not stored.
        for (QByteArray d = line(); !d.isEmpty() && d != ".\r\n"; d = line()) data += d;
        say("250 queued");
      } else if (cmd == "QUIT") {
        say("221 bye");
        break;
      } else {
        say("502 no");
      }
    }
    s->disconnectFromHost();
    // Qt does not allow waiting for a disconnect on a socket that is already unconnected.
    if (s->state() != QAbstractSocket::UnconnectedState) s->waitForDisconnected(2000);
  }

  bool refuse_;
  quint16 port_ = 0;
  std::thread thread_;
};

// A header's value, unfolded, its encoded words decoded.
QString ヘッダー(const QByteArray& message, const QByteArray& name) {
  const QByteArray head = message.left(message.indexOf("\r\n\r\n")).replace("\r\n ", "");
  for (const QByteArray& l : head.split('\n')) {
    if (!l.startsWith(name + ": ")) continue;
    QString v = QString::fromLatin1(l.mid(name.size() + 2).trimmed());
    // The bytes of all encoded words are joined before the UTF-8 decoding, so a character split
    // between two words still comes out whole.
    static const QRegularExpression word("=\\?UTF-8\\?B\\?([A-Za-z0-9+/=]*)\\?=");
    QByteArray raw;
    bool encoded = false;
    for (auto m = word.globalMatch(v); m.hasNext();) {
      raw += QByteArray::fromBase64(m.next().captured(1).toLatin1());
      encoded = true;
    }
    return encoded ? QString::fromUtf8(raw) : v;
  }
  return {};
}

// Expects the whole body to be one base64 block; its line breaks are removed before decoding.
QString 本文(const QByteArray& message) {
  QByteArray b = message.mid(message.indexOf("\r\n\r\n") + 4);
  return QString::fromUtf8(QByteArray::fromBase64(b.replace("\r\n", "")));
}

void 記入(InquiryMailScreen& w, const QString& message, const QString& sender) {
  w.Text4->setPlainText(message);
  w.Text6->setText(sender);
}

// Records the addresses handed to the desktop.
struct AddressRecorder {
  QStringList opened;
  std::function<void()> 時;  // run when one is handed on
  bool 開ける = true;
  // Declared last so that the other members exist before the handler can run. The handler holds
  // this, so the recorder must stay where it was built. Requests other than addresses get no
  // answer; an address is recorded even when 開ける is false.
  dialogs::Handler previous = dialogs::設定([this](const dialogs::要求& r) -> std::optional<QString> {
    if (r.種類 != dialogs::要求::アドレス) return std::nullopt;
    opened << r.初期値;
    if (時) 時();
    return 開ける ? std::optional<QString>(r.初期値) : std::nullopt;
  });
  ~AddressRecorder() { dialogs::設定(previous); }
};

}  // namespace

class InquiryTest : public QObject {
  Q_OBJECT
  testsupport::TempBooks* books = nullptr;

 private slots:
  // Runs before every test and every data row. The two empty settings are what screenLoadsAfresh
  // and mailArrivesAtTheSupport expect back as lines holding one space.
  void init() {
    books = new testsupport::TempBooks;
    設定値書込み("葉書郵便番号", "〒100-0001");
    設定値書込み("葉書住所1", "東京都千代田区1-1");
    設定値書込み("葉書住所2", "");
    設定値書込み("葉書社名", "トレルモント商店");
    設定値書込み("葉書電話", "");
  }
  void cleanup() { delete books; }

  void screenLoadsAfresh() {
    InquiryMailScreen w;
    QCOMPARE(w.objectName(), "メール送信");
    QCOMPARE(w.windowTitle(), "メール送信");
    QCOMPARE(w.Text1->text(), 問合せ::問合せ先メールアドレス());
    QCOMPARE(w.Text2->text(), "Sorvaneの問合せ");
    QVERIFY(w.Text4->toPlainText().isEmpty() && w.Text6->text().isEmpty());
    // Blank settings (stored as a blank) still give their lines.
    QCOMPARE(w.Text5->toPlainText().split('\n'),
             QStringList({"〒100-0001", "東京都千代田区1-1", " ", "トレルモント商店", " "}));
    QCOMPARE(w.Comキャンセル->text(), "閉じる");
    QCOMPARE(w.Comメールソフト起動->text(), "通常のメールソフトで問合せる");
    QCOMPARE(w.Text4->toolTip(), "ここに 問合せの メッセージを お書き下さい");
  }

  void missingFieldsSendNothing_data() {
    QTest::addColumn<QString>("empty");
    QTest::addColumn<QString>("message");
    QTest::newRow("recipient") << "Text1" << "宛先が有りません";
    QTest::newRow("subject") << "Text2" << "件名が有りません";
    QTest::newRow("message") << "Text4" << "メッセージが有りません";
    QTest::newRow("sender") << "Text6" << "あなたのメールアドレスが有りません";
  }
  void missingFieldsSendNothing() {
    QFETCH(QString, empty);
    QFETCH(QString, message);
    InquiryMailScreen w;
    記入(w, "印刷できません", "shop@example.jp");
    // Text4 is a QPlainTextEdit, so the search for a QLineEdit of that name gives null and the
    // second branch clears it.
    if (auto* line = w.findChild<QLineEdit*>(empty)) line->clear();
    else w.findChild<QPlainTextEdit*>(empty)->clear();
    MsgResponder answers;
    w.Com送信->click();
    QCOMPARE(answers.本文一覧(), QStringList{message});
    QCOMPARE(answers.記録()[0].形式, int(vbOKOnly));
    QVERIFY(answers.記録()[0].題名.isEmpty());
    // Rejected is also a QDialog's initial result, so this shows that the screen was not accepted.
    QCOMPARE(w.result(), int(QDialog::Rejected));  // still open
    QCOMPARE(w.Text4->toPlainText().isEmpty(), empty == "Text4");
  }

  void headerValuesAreRefused_data() {
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("message");
    const QString wrong = "メールアドレスが間違っています。";
    QTest::newRow("sender without domain") << "件名" << "shop" << wrong;
    QTest::newRow("sender with a blank") << "件名" << "sh op@example.jp" << wrong;
    QTest::newRow("sender with a header") << "件名" << "shop@example.jp\r\nBcc: x@example.jp" << wrong;
    QTest::newRow("subject with a line feed") << "件名\nBcc: x@example.jp" << "shop@example.jp"
                                              << "件名に 改行は 使えません";
    QTest::newRow("subject with a carriage return") << "件名\r" << "shop@example.jp" << "件名に 改行は 使えません";
  }
  void headerValuesAreRefused() {
    QFETCH(QString, subject);
    QFETCH(QString, sender);
    QFETCH(QString, message);
    // Given past the boxes' own input handling, as a paste might bring them.
    MsgResponder answers;
    // Calls the sending function directly, so the refusal is shown to be its own and not the
    // screen's.
    QVERIFY(!問合せ::CDO送信({問合せ::問合せ先メールアドレス(), subject, "印刷できません", "", sender}));
    QCOMPARE(answers.本文一覧(), QStringList{message});
  }

  void mailArrivesAtTheSupport() {
    InquiryMailScreen w;
    記入(w, "レシートが\n出ません", "shop@example.jp");
    w.Text1->setText("someone@else.example");  // not used: the mail goes to the support
    SmtpStub server;
    MsgResponder answers;
    answers.答え({vbYes});
    w.Com送信->click();
    server.終了待ち();
    QCOMPARE(answers.本文一覧(), QStringList({"送信します\r\rよろしいですか", "メール送信完了"}));
    QCOMPARE(answers.記録()[0].形式, int(vbYesNo));
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QCOMPARE(server.mailFrom, "<shop@example.jp>");
    QCOMPARE(server.rcptTo, "<" + 問合せ::問合せ先メールアドレス() + ">");
    QCOMPARE(ヘッダー(server.data, "From"), "<shop@example.jp>");
    QCOMPARE(ヘッダー(server.data, "To"), "<" + 問合せ::問合せ先メールアドレス() + ">");
    // ヘッダー also returns values that were never encoded, so the raw bytes are checked for the
    // encoding first.
    QVERIFY(server.data.contains("Subject: =?UTF-8?B?"));
    QCOMPARE(ヘッダー(server.data, "Subject"), "Sorvaneの問合せ");
    // The typed "\n" and the breaks in the address block arrive as "\r\n", while the separator
    // between them stays "\n\r\n\r".
    QCOMPARE(本文(server.data),
             "レシートが\r\n出ません\n\r\n\r〒100-0001\r\n東京都千代田区1-1\r\n \r\nトレルモント商店\r\n ");
  }

  void answeringNoSendsNothing() {
    InquiryMailScreen w;
    記入(w, "質問", "shop@example.jp");
    // Keeps a send made in spite of the No on this machine.
    問合せ::SMTPサーバー差替え("127.0.0.1", 9);
    MsgResponder answers;
    answers.答え({vbNo});
    w.Com送信->click();
    // Reset before the checks, because a failing QCOMPARE leaves the function at once and would
    // leave the override to later tests.
    問合せ::SMTPサーバー差替え({}, 0);
    QCOMPARE(answers.本文一覧(), QStringList{"送信します\r\rよろしいですか"});
    QCOMPARE(w.result(), int(QDialog::Rejected));
  }

  void serverRefusalIsShownAndTheScreenStays() {
    InquiryMailScreen w;
    記入(w, "質問", "shop@example.jp");
    SmtpStub server(true);
    MsgResponder answers;
    answers.答え({vbYes});
    w.Com送信->click();
    server.終了待ち();
    QCOMPARE(answers.件数(), 2);
    QVERIFY2(answers.本文一覧()[1].startsWith("エラーNO = "), qPrintable(answers.本文一覧()[1]));
    QVERIFY(answers.本文一覧()[1].contains("\r\rエラー内訳 = "));
    QCOMPARE(w.result(), int(QDialog::Rejected));
    // The sender was refused with 550, so the client must not have gone on to DATA.
    QVERIFY(server.data.isEmpty());
  }

  void mailProgramGetsAnEncodedLinkAfterTheScreenCloses() {
    InquiryMailScreen w;
    w.show();
    AddressRecorder desktop;
    // Starts as true so that the test also fails if the callback never runs.
    bool visible = true;
    desktop.時 = [&] { visible = w.isVisible(); };
    w.Comメールソフト起動->click();
    QCOMPARE(desktop.opened.size(), 1);
    QVERIFY(!visible);
    const QString link = desktop.opened[0];
    QVERIFY2(QRegularExpression("^[!-~]+$").match(link).hasMatch(), qPrintable(link));  // no raw blanks or kanji
    const QUrl url = QUrl::fromEncoded(link.toLatin1(), QUrl::StrictMode);
    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), "mailto");
    QCOMPARE(url.path(), 問合せ::問合せ先メールアドレス());
    const QUrlQuery q(url);
    QCOMPARE(q.queryItemValue("subject", QUrl::FullyDecoded), "Sorvaneの問合せ");
    QCOMPARE(q.queryItemValue("body", QUrl::FullyDecoded),
             "ここに あなたの住所、氏名と Sorvaneの問合せの文を書いて 送信して下さい");
  }

  void homepageOpensOrSaysThereIsNoBrowser() {
    AddressRecorder desktop;
    MsgResponder answers;
    問合せ::ホームページ表示();
    QCOMPARE(desktop.opened, QStringList{QString::fromLatin1(QUrl(問合せ::ホームページアドレス()).toEncoded())});
    QCOMPARE(answers.件数(), 0);
    // From here the recorder answers as a desktop that cannot open the address. No message was
    // recorded before, so entry 0 belongs to this second call.
    desktop.開ける = false;
    問合せ::ホームページ表示();
    QCOMPARE(answers.本文一覧(), QStringList{"Could not find associated Browser"});
    QCOMPARE(answers.記録()[0].題名, "Browser Not Found");
    QCOMPARE(answers.記録()[0].アイコン(), int(vbExclamation));
  }
};

TRELMONT_TEST_MAIN(InquiryTest)
#include "tst_inquiry.moc"
