/*
 * Tests the mail code with Qt Test: which addresses pass, how a subject is encoded, how the whole
 * message is laid out, and which values are refused before sending. Encoded subjects go back
 * through a strict local decoder and are compared with the input, so the tests fix the round trip
 * and the line length, not the places where a subject is folded. The cases share no state and can
 * run in any order.
 */
#include <QtTest>

#include <QRegularExpression>

#include "platform/mail.h"
#include "tests/support/test_main.h"

namespace {

// The header value back from its encoded words.
QString 復号(QByteArray v) {
  // Unfolding first makes neighbouring words touch; a line break that is not a fold stays in and
  // fails the position check below.
  v.replace("\r\n ", "");
  static const QRegularExpression word("=\\?UTF-8\\?B\\?([A-Za-z0-9+/=]*)\\?=");
  QByteArray out;
  qsizetype at = 0;
  for (auto m = word.globalMatch(QString::fromLatin1(v)); m.hasNext();) {
    const auto w = m.next();
    // A gap before this word is text outside the encoding. The message returned instead then shows
    // up in the caller's comparison.
    if (w.capturedStart() != at) return "not only encoded words: " + QString::fromLatin1(v);
    out += QByteArray::fromBase64(w.captured(1).toLatin1());
    at = w.capturedEnd();
  }
  // Catches text after the last word, and a value with no encoded word at all, where at is still
  // 0.
  if (at != v.size()) return "not only encoded words: " + QString::fromLatin1(v);
  return QString::fromUtf8(out);
}

}  // namespace

class MailTest : public QObject {
  Q_OBJECT
 private slots:
  void addressForm_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("fine");
    QTest::newRow("plain") << "shop@example.jp" << true;
    QTest::newRow("dots and plus") << "ta.ro+shop@mail.example.co.jp" << true;
    QTest::newRow("no at") << "shop.example.jp" << false;
    QTest::newRow("two ats") << "a@b@example.jp" << false;
    QTest::newRow("no domain dot") << "shop@localhost" << false;
    QTest::newRow("blank") << "sh op@example.jp" << false;
    QTest::newRow("line feed") << "shop@example.jp\nBcc: x@example.jp" << false;
    QTest::newRow("carriage return") << "shop@example.jp\r" << false;
    QTest::newRow("angle bracket") << "shop@example.jp>" << false;
    QTest::newRow("full-width") << "ｓｈｏｐ@example.jp" << false;
    QTest::newRow("leading dot") << ".shop@example.jp" << false;
    QTest::newRow("empty") << "" << false;
  }
  void addressForm() {
    QFETCH(QString, address);
    QTEST(mail::アドレス形式(address), "fine");
  }

  void subjectIsEncodedForHeaders_data() {
    QTest::addColumn<QString>("subject");
    QTest::newRow("Japanese") << "Sorvaneの問合せ";
    QTest::newRow("long, folded") << QString("レジの 印刷が 出来ません。").repeated(6);
    // One "a😀" is 5 bytes in UTF-8, so 30 give 150 bytes or 200 base64 characters, too many for
    // one 76-character line.
    QTest::newRow("pairs at word ends") << QString("a😀").repeated(30);
    // 96 characters of pure ASCII: length alone must bring on the encoding, as the decoder rejects
    // plain text.
    QTest::newRow("long ASCII") << QString("printer trouble ").repeated(6);
  }
  void subjectIsEncodedForHeaders() {
    QFETCH(QString, subject);
    const QByteArray h = mail::ヘッダー符号化(subject);
    QCOMPARE(復号(h), subject);
    // Splitting at the line feed leaves the carriage return on the line, so it counts towards the
    // 76.
    for (const QByteArray& line : h.split('\n')) QVERIFY2(line.size() <= 76, line.constData());
    QVERIFY(!h.contains('\r') || h.count("\r\n ") == h.count('\r'));
  }

  void plainAsciiSubjectStays() { QCOMPARE(mail::ヘッダー符号化("Inquiry"), QByteArray("Inquiry")); }

  void messageCarriesHeadersAndExactBody() {
    // Mixes CRLF, a lone line feed and a lone carriage return, all of which must come back
    // unchanged.
    const QString body = "一行目\r\n二行目\n\r\n\r〒100";
    const QByteArray m = mail::文面作成({"shop@example.jp", "support@example.com", "件名", body});
    const qsizetype split = m.indexOf("\r\n\r\n");
    QVERIFY(split > 0);
    // Keeping two bytes of the separator lets the last header end in a carriage return like the
    // others.
    const QList<QByteArray> headers = m.left(split + 2).split('\n');
    QVERIFY(headers.contains("From: <shop@example.jp>\r"));
    QVERIFY(headers.contains("To: <support@example.com>\r"));
    QVERIFY(headers.contains("Subject: =?UTF-8?B?" + QString("件名").toUtf8().toBase64() + "?=\r"));
    QVERIFY(headers.contains("Content-Type: text/plain; charset=UTF-8\r"));
    QVERIFY(headers.contains("Content-Transfer-Encoding: base64\r"));
    QByteArray encoded = m.mid(split + 4);
    encoded.replace("\r\n", "");
    QCOMPARE(QString::fromUtf8(QByteArray::fromBase64(encoded)), body);
  }

  void refusedValuesSendNothing_data() {
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<int>("kind");
    QTest::newRow("sender") << "shop@example.jp\r\nBcc: x@example.jp" << "件名" << int(mail::結果::差出人不正);
    QTest::newRow("subject line feed") << "shop@example.jp" << "件名\nBcc: x@example.jp" << int(mail::結果::失敗);
    QTest::newRow("subject carriage return") << "shop@example.jp" << "件名\r" << int(mail::結果::失敗);
  }
  void refusedValuesSendNothing() {
    QFETCH(QString, sender);
    QFETCH(QString, subject);
    // Port 9 on loopback: a connection attempt would fail with its own code.
    const mail::結果 r = mail::送信({sender, "support@example.com", subject, "本文"}, "127.0.0.1", 9);
    QTEST(int(r.種類), "kind");
    // This kind does not tell the cause, so the detail text must name the line break.
    if (r.種類 == mail::結果::失敗) QVERIFY(r.内訳.contains("line break"));
  }
};

TRELMONT_TEST_GUILESS_MAIN(MailTest)
#include "tst_mail.moc"
