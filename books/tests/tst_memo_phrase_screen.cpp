/*
 * Drives the phrase list screen with real focus changes, key presses and mouse presses, and
 * compares what it shows with what is stored in 摘要文. The boxes are arrays counted from row 1 and
 * the rows are sorted by code, so a changed code can move a phrase to another row while its ID
 * stays. Leaving a box is what checks and writes it, so the tests set a text first and then move
 * the focus. MsgResponder answers and records the messages, and printing goes to a recording
 * printer.
 */
#include <QtTest>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "books/memo_phrases.h"
#include "books/tests/books_fixture.h"
#include "books/ui/memo_phrase_screen.h"
#include "books/ui/screens.h"
#include "common/ui/screen_registry.h"
#include "platform/printing.h"
#include "tests/support/after_commit_fault.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace 帳簿試験;
using testsupport::MsgResponder;

namespace {

// Focus moves between boxes only in an active window, and the screen writes a box when the focus
// leaves it. A test that relies on this has to call this helper before its first setFocus().
void 前面(QWidget* w) {
  w->show();
  QApplication::setActiveWindow(w);
  QVERIFY(QTest::qWaitForWindowActive(w));
}

// Gives "code|phrase|reading" of one ID, or an empty text when the ID is not stored.
QString 行(const QString& ID) {
  return 行一覧("SELECT 番号, 摘要文, 摘要文かな FROM 摘要文 WHERE ID = ?", {ID}).value(0);
}

// The mask drops the alpha byte that rgb() puts on top, so a colour can be compared as plain
// 0xRRGGBB.
int 色(const QWidget* w) { return int(w->palette().color(QPalette::Base).rgb() & 0xFFFFFF); }

// Presses the mouse on a row number, as the exchange is picked.
void 番号押下(MemoPhraseScreen& s, int i) { QTest::mousePress(s.LBL_順[i], Qt::LeftButton); }

// Keeps only the first n phrases of the starter book.
void 行数制限(int n) { db::exec(共通接続, "DELETE FROM 摘要文 WHERE CAST(ID AS INTEGER) > ?", {n}); }

}  // namespace

class TestMemoPhraseScreen : public QObject {
  Q_OBJECT
 private slots:
  // Must run before a screen can be made by its name, as opensWithEveryPhraseInCodeOrder does.
  void initTestCase() { 帳簿画面登録(); }

  void opensWithEveryPhraseInCodeOrder() {
    testsupport::TempBooks books;
    // With code 0150 the phrase of ID 1 sorts behind the others. Row 1 then shows ID 2 and row 100
    // shows ID 1, which proves the order is by code and not by ID.
    db::exec(共通接続, "UPDATE 摘要文 SET 番号 = '0150' WHERE ID = '1'");
    std::unique_ptr<QWidget> w(screen_registry::作成("補_摘要文登録"));
    // The screen stays owned by w; s is just a typed view of it and must not be deleted.
    auto* s = qobject_cast<MemoPhraseScreen*>(w.get());
    QVERIFY(s);
    QCOMPARE(s->行数(), 100);
    QCOMPARE(s->摘要文行数, 100);
    QCOMPARE(QStringList({s->Lbl_ID[1]->text(), s->Txtコード[1]->text(), s->Txt摘要文[1]->text(),
                          s->Txt摘要文かな[1]->text()}),
             QStringList({"2", "0002", "掛売上", "ｶｹｳﾘｱｹﾞ"}));
    QCOMPARE(s->Lbl_ID[100]->text(), QString("1"));
    QCOMPARE(s->Txtコード[100]->text(), QString("0150"));
    // blank phrases show trimmed
    QCOMPARE(s->Txt摘要文[50]->text(), QString());
    QCOMPARE(s->LBL_順[7]->text(), QString("7"));
    QCOMPARE(色(s->LBL_順[7]), 0x80FFFF);
    // Neighbouring rows differ in shade: row 7 is white and row 8 is tinted.
    QCOMPARE(色(s->Txt摘要文[7]), 0xFFFFFF);
    QCOMPARE(色(s->Txt摘要文[8]), 0xFFF5F5);
  }

  void codeBoxIsCheckedWhenLeft_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stored");  // code of ID 1 afterwards
    QTest::addColumn<QString>("row1");    // code shown in row 1 afterwards
    // "150" is padded to 0150 and stored. The phrase moves to the end of the list, so row 1 shows
    // the next code, 0002.
    QTest::newRow("new code") << "150" << "" << "0150" << "0002";
    QTest::newRow("padded") << "0150" << "" << "0150" << "0002";
    // The length is judged before the range: 12345 is also above 9999, but the message speaks of
    // four digits.
    QTest::newRow("too long") << "12345" << "4桁までの 数字で入力して下さい" << "0001" << "0001";
    QTest::newRow("zero") << "0" << "1 から 9999 までの　数字で入力して下さい" << "0001" << "0001";
    QTest::newRow("zeros") << "0000" << "1 から 9999 までの　数字で入力して下さい" << "0001" << "0001";
    QTest::newRow("letters") << "ab" << "数字で入力して下さい" << "0001" << "0001";
    // The typed code is padded before the search, so "5" meets the stored 0005 and the message
    // names it in four digits.
    QTest::newRow("taken") << "5"
                           << "0005 の　コードは　既に使われています\r\r0005 には　変更出来ません。" << "0001"
                           << "0001";
  }
  void codeBoxIsCheckedWhenLeft() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    testsupport::TempBooks books;
    MemoPhraseScreen s;
    前面(&s);
    s.Txtコード[1]->setFocus();
    s.Txtコード[1]->setText(typed);
    MsgResponder r;
    // Taking the focus away starts the check of the code box. The responder has to exist by then,
    // since a refusal shows its message at this moment.
    s.Txt摘要文[1]->setFocus();
    QCOMPARE(r.本文一覧(), message.isEmpty() ? QStringList{} : QStringList{message});
    QTEST(行("1").section('|', 0, 0), "stored");
    QTEST(s.Txtコード[1]->text(), "row1");
    if (!message.isEmpty()) {
      QCOMPARE(r.記録().value(0).形式, int(msgbox::vbOKOnly));
      // A refused code is replaced by the stored one and the focus returns to the box, so the user
      // cannot move on past the error.
      QVERIFY(s.Txtコード[1]->hasFocus());
    } else {
      QCOMPARE(s.Txtコード[100]->text(), QString("0150"));
      QCOMPARE(s.Txt摘要文[100]->text(), QString("現金売上"));
    }
  }

  // Phrase and reading reach their row as the box is left; an emptied
  // phrase empties its reading and both are stored as one blank.
  void phraseAndReadingAreWrittenWhenLeft_data() {
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QString>("stored");
    QTest::newRow("changed") << "掛売上げ" << "ｶｹｳﾘｱｹﾞ2" << "0002|掛売上げ|ｶｹｳﾘｱｹﾞ2";
    // Outer blanks are kept on the way to the book; just the empty text is turned into a blank.
    QTest::newRow("as typed") << " 掛売 " << "ｶｹ " << "0002| 掛売 |ｶｹ ";
    QTest::newRow("cleared") << "" << "" << "0002| | ";
  }
  void phraseAndReadingAreWrittenWhenLeft() {
    QFETCH(QString, phrase);
    QFETCH(QString, reading);
    testsupport::TempBooks books;
    MemoPhraseScreen s;
    前面(&s);
    s.Txt摘要文[2]->setFocus();
    s.Txt摘要文[2]->setText(phrase);
    // Entering the reading box leaves the phrase box, and that writes the phrase.
    s.Txt摘要文かな[2]->setFocus();
    if (!reading.isEmpty()) s.Txt摘要文かな[2]->setText(reading);
    // In the cleared case nothing was typed here, so the empty box shows that clearing the phrase
    // has emptied the reading too.
    QCOMPARE(s.Txt摘要文かな[2]->text(), reading);
    // The reading is written when the focus goes on to the next row.
    s.Txtコード[3]->setFocus();
    QTEST(行("2"), "stored");
  }

  void twoRowNumbersExchangeCodes_data() {
    QTest::addColumn<bool>("interrupted");
    QTest::newRow("exchange") << false;
    QTest::newRow("box entered between") << true;
  }
  void twoRowNumbersExchangeCodes() {
    QFETCH(bool, interrupted);
    testsupport::TempBooks books;
    MemoPhraseScreen s;
    前面(&s);
    番号押下(s, 3);
    QCOMPARE(色(s.LBL_順[3]), 0x0000FF);
    // Entering a box breaks off the exchange. The press on row 7 that follows then changes no code
    // and leaves no pick behind.
    if (interrupted) s.Txt摘要文[5]->setFocus();
    番号押下(s, 7);
    QCOMPARE(s.入替選択中, int16_t(0));
    QCOMPARE(s.入替元コード, QString());
    QCOMPARE(色(s.LBL_順[7]), 0x80FFFF);
    if (interrupted) {
      QCOMPARE(行("3"), QString("0003|商品仕入|ｼｮｳﾋﾝｼｲﾚ"));
      QCOMPARE(行("7"), QString("0007|預金預入れ|ﾖｷﾝｱｽﾞｹｲﾚ"));
      // the next click picks afresh
      番号押下(s, 4);
      // -1 marks a picked row and 0 none; the code of the picked row is kept beside it until the
      // second press.
      QCOMPARE(s.入替選択中, int16_t(-1));
      QCOMPARE(s.入替元コード, QString("0004"));
      return;
    }
    // The codes change hands while ID and phrase stay together. As the list is sorted by code, the
    // two phrases trade places on the screen: row 3 now shows ID 7 and row 7 shows ID 3.
    QCOMPARE(行("3"), QString("0007|商品仕入|ｼｮｳﾋﾝｼｲﾚ"));
    QCOMPARE(行("7"), QString("0003|預金預入れ|ﾖｷﾝｱｽﾞｹｲﾚ"));
    QCOMPARE(s.Txt摘要文[3]->text(), QString("預金預入れ"));
    QCOMPARE(s.Lbl_ID[3]->text(), QString("7"));
    QCOMPARE(s.Txt摘要文[7]->text(), QString("商品仕入"));
    QCOMPARE(s.Lbl_ID[7]->text(), QString("3"));
    // the row number that had the focus goes back to its colour
    QCOMPARE(色(s.LBL_順[3]), 0x80FFFF);
  }

  // What was stored stands when the list cannot be read again afterwards:
  // the message says so, and nothing escapes the screen.
  void savedWorkWhoseRedrawFails_data() {
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("row3");
    QTest::newRow("a code changed") << "code" << "摘要文の コードは 変更しました" << "0500|商品仕入|ｼｮｳﾋﾝｼｲﾚ";
    QTest::newRow("two codes exchanged") << "exchange" << "摘要文の 番号は 入れ替えました" << "0007|商品仕入|ｼｮｳﾋﾝｼｲﾚ";
    QTest::newRow("all stored") << "all" << "摘要文は 登録しました" << "0003|商品仕入|ｼｮｳﾋﾝｼｲﾚ";
  }
  void savedWorkWhoseRedrawFails() {
    QFETCH(QString, road);
    testsupport::TempBooks books;
    MemoPhraseScreen s;
    前面(&s);
    MsgResponder r;
    // Needed for the "all" road, which asks before it stores.
    r.答え({msgbox::vbYes});
    if (road == "code") {
      // The typing and the first pick come before the fault is set up, so that just the finishing
      // step of each road runs under it.
      s.Txtコード[3]->setFocus();
      s.Txtコード[3]->setText("0500");
    } else if (road == "exchange") {
      番号押下(s, 3);
    }
    {
      // The fault lives no longer than this block, so the stored row can be read again below.
      testsupport::確定後は失敗 f;
      if (road == "code") s.Txt摘要文[3]->setFocus();
      else if (road == "exchange") 番号押下(s, 7);
      else s.findChild<QPushButton*>("Com登録")->click();
      // Makes sure the commit was reached; otherwise the message could stem from a save that never
      // happened.
      QVERIFY(f.確定済み());
    }
    const QStringList 文 = r.本文一覧();
    QVERIFY(!文.isEmpty());
    QFETCH(QString, saved);
    // The last message is taken because the "all" road shows its question first. Only the
    // beginning is compared, which leaves room for the cause of the failure behind it.
    QVERIFY2(文.last().startsWith(saved + "\r\r摘要文の 再表示が 出来ませんでした"), qPrintable(文.join("\n")));
    QTEST(行("3"), "row3");
  }

  void samePhrasePickedTwiceStays() {
    testsupport::TempBooks books;
    MemoPhraseScreen s;
    前面(&s);
    // The second press on the same row must not exchange the code with itself or report it as
    // taken.
    番号押下(s, 3);
    番号押下(s, 3);
    QCOMPARE(行("3"), QString("0003|商品仕入|ｼｮｳﾋﾝｼｲﾚ"));
    QCOMPARE(s.Txtコード[3]->text(), QString("0003"));
  }

  void keysMoveAlongAndBetweenRows_data() {
    QTest::addColumn<QString>("from");  // column name
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("toRow");
    // Enter runs along the row from code to phrase to reading and then to the code of the next
    // row, while Up and Down stay in their column.
    QTest::newRow("code enter") << "Txtコード" << 4 << int(Qt::Key_Return) << "Txt摘要文" << 4;
    QTest::newRow("phrase enter") << "Txt摘要文" << 4 << int(Qt::Key_Return) << "Txt摘要文かな" << 4;
    QTest::newRow("reading enter") << "Txt摘要文かな" << 4 << int(Qt::Key_Return) << "Txtコード" << 5;
    QTest::newRow("code down") << "Txtコード" << 4 << int(Qt::Key_Down) << "Txtコード" << 5;
    QTest::newRow("phrase up") << "Txt摘要文" << 4 << int(Qt::Key_Up) << "Txt摘要文" << 3;
    QTest::newRow("reading up") << "Txt摘要文かな" << 4 << int(Qt::Key_Up) << "Txt摘要文かな" << 3;
    // At either end of the list there is no row to go to, so Up and Down stay where they are and
    // Enter on the last reading returns to the code of its own row.
    QTest::newRow("up on the first row") << "Txtコード" << 1 << int(Qt::Key_Up) << "Txtコード" << 1;
    QTest::newRow("down on the last row") << "Txt摘要文" << 100 << int(Qt::Key_Down) << "Txt摘要文" << 100;
    QTest::newRow("enter on the last row") << "Txt摘要文かな" << 100 << int(Qt::Key_Return) << "Txtコード" << 100;
  }
  void keysMoveAlongAndBetweenRows() {
    QFETCH(QString, from);
    QFETCH(int, row);
    QFETCH(int, key);
    testsupport::TempBooks books;
    MemoPhraseScreen s;
    前面(&s);
    auto 箱 = [&](const QString& n, int i) {
      return n == "Txtコード" ? s.Txtコード[i] : n == "Txt摘要文" ? s.Txt摘要文[i] : s.Txt摘要文かな[i];
    };
    // The box has to be in view before it takes the focus: row 100 needs the list scrolled to its
    // end, the low rows need it at the top.
    s.VScroll1->setValue(row > 50 ? s.VScroll1->maximum() : 0);
    箱(from, row)->setFocus();
    QTest::keyClick(箱(from, row), Qt::Key(key));
    QWidget* f = QApplication::focusWidget();
    QVERIFY(f);
    // The boxes of a column share one object name, so the row has to be read from the property
    // "index".
    QTEST(f->objectName(), "to");
    QTEST(f->property("index").toInt(), "toRow");
  }

  // Moving down past the window's lower edge scrolls one row; moving up
  // above its top scrolls back.
  void movingOutOfViewScrolls() {
    testsupport::TempBooks books;
    MemoPhraseScreen s;
    前面(&s);
    int i = 1;
    // Steps down until the list first scrolls, so the test does not depend on how many rows fit
    // into the window. The bound of 100 ends the loop if it never scrolls.
    s.Txtコード[1]->setFocus();
    while (s.VScroll1->value() == 0 && i < 100) i = s.FUN位置設定(i, Qt::Key_Down);
    QCOMPARE(s.VScroll1->value(), 1);
    QVERIFY(i > 1 && i < 100);
    // With five rows scrolled away row 6 is the topmost. Going up to row 5 must therefore scroll
    // back to 4, while going from 9 to 8 stays in view and scrolls nothing.
    s.VScroll1->setValue(5);
    QCOMPARE(s.FUN位置設定(6, Qt::Key_Up), 5);
    QCOMPARE(s.VScroll1->value(), 4);
    QCOMPARE(s.FUN位置設定(9, Qt::Key_Up), 8);
    QCOMPARE(s.VScroll1->value(), 4);
  }

  void saveRewritesEveryRowShown_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("row2");
    QTest::newRow("yes") << int(msgbox::vbYes) << QStringList{"ﾃﾞｨｽｸに保存します\n\r確認よろしいですか", "登録完了"}
                         << "0002|売上|";
    QTest::newRow("no") << int(msgbox::vbNo) << QStringList{"ﾃﾞｨｽｸに保存します\n\r確認よろしいですか"}
                        << "0002|掛売上|ｶｹｳﾘｱｹﾞ";
  }
  void saveRewritesEveryRowShown() {
    QFETCH(int, answer);
    testsupport::TempBooks books;
    // Three phrases are enough here and let the whole table be compared at the end.
    行数制限(3);
    MemoPhraseScreen s;
    前面(&s);
    // texts put into the boxes without leaving them reach the book only by the save
    s.Txt摘要文[2]->setText("売上");
    s.Txt摘要文かな[2]->setText("");
    s.VScroll1->setValue(s.VScroll1->maximum());
    MsgResponder r;
    // The second answer is for the closing message 登録完了, which appears just after a yes.
    r.答え({answer, msgbox::vbOK});
    s.Com登録->click();
    QTEST(r.本文一覧(), "messages");
    QCOMPARE(r.記録().value(0).形式, int(msgbox::vbYesNo | msgbox::vbInformation));
    // An empty reading is stored as one blank, so "0002|売上| " is brought to "0002|売上|" before it
    // is compared.
    QString row2 = 行("2");
    QTEST(row2.replace("| ", "|"), "row2");
    QCOMPARE(行一覧("SELECT ID, 番号 FROM 摘要文 ORDER BY 番号"), QStringList({"1|0001", "2|0002", "3|0003"}));
    if (answer == msgbox::vbYes) QCOMPARE(s.VScroll1->value(), 0);
  }

  void printsTwoColumns_data() {
    QTest::addColumn<int>("phrases");
    QTest::addColumn<QStringList>("lines");
    // The left column takes half the count, rounded down. Of seven phrases 1 to 3 stand left and 4
    // to 6 right, and 7 gets a line of its own in the right column.
    QTest::newRow("seven") << 7
                           << QStringList{"摘要文 一覧表",
                                          QString(79, '-'),
                                          " 1 |現金売上| 4 |売掛金入金",
                                          " 2 |掛売上| 5 |買掛金支払",
                                          " 3 |商品仕入| 6 |預金引出し",
                                          " 7 |預金預入れ"};
    QTest::newRow("four") << 4
                          << QStringList{"摘要文 一覧表", QString(79, '-'), " 1 |現金売上| 3 |商品仕入",
                                         " 2 |掛売上| 4 |売掛金入金"};
    // Half of one is 0, so the single phrase is the lone last entry and also stands in the right
    // column.
    QTest::newRow("one") << 1 << QStringList{"摘要文 一覧表", QString(79, '-'), " 1 |現金売上"};
  }
  void printsTwoColumns() {
    QFETCH(int, phrases);
    testsupport::TempBooks books;
    行数制限(phrases);
    auto 一覧 = std::make_shared<printing::記録プリンター一覧>(QStringList{"試験機"}, "試験機");
    // Puts the recording printer in place of the system's, so nothing goes to paper and the output
    // can be read back.
    printing::システムプリンター設定(一覧);
    MemoPhraseScreen s;
    MsgResponder r;
    r.答え({msgbox::vbYes});
    s.Com一覧印刷->click();
    QCOMPARE(r.本文一覧(), QStringList{"摘要文 一覧表を 印刷します。よろしいですか?"});
    const auto& 記録 = 一覧->記録先("試験機")->一覧;
    QStringList lines;
    QList<double> 右x;
    // Texts at the same height belong to one printed line and are joined with "|" in the order
    // they were printed. The start of -1 makes the first text open a line.
    double y = -1;
    for (const auto& k : 記録) {
      // The list has to fit on one page.
      QVERIFY(k.種類 != printing::記録::改頁);
      if (k.種類 != printing::記録::文字) continue;
      if (k.位置.y() != y) lines << k.文字列;
      else lines.last() += "|" + k.文字列;
      y = k.位置.y();
    }
    QTEST(lines, "lines");
    // The print job has to be closed after the last text.
    QCOMPARE(記録.last().種類, printing::記録::文書終了);
    // the right column starts at one place on every line, the lone last entry too
    const auto texts = 一覧->記録先("試験機")->文字一覧();
    QList<double> 列x;
    // Picks the first and the last number of the right column: 4 and 7 of seven phrases, 3 and 4
    // of four, and 1 twice over for a single one.
    for (const auto& k : texts)
      if (k.文字列 == QString(" %1 ").arg(phrases / 2 + 1) || k.文字列 == QString(" %1 ").arg(phrases)) 列x << k.位置.x();
    QVERIFY(!列x.isEmpty());
    QVERIFY(列x.first() > texts.value(0).位置.x());
    for (double x : 列x) QCOMPARE(x, 列x.first());
  }

  void printRefusedPrintsNothing() {
    testsupport::TempBooks books;
    auto 一覧 = std::make_shared<printing::記録プリンター一覧>(QStringList{"試験機"}, "試験機");
    printing::システムプリンター設定(一覧);
    MemoPhraseScreen s;
    MsgResponder r;
    r.答え({msgbox::vbNo});
    s.Com一覧印刷->click();
    // The record must be quite empty: after a no, not even a document may have been started.
    QVERIFY(一覧->記録先("試験機")->一覧.isEmpty());
  }
};

TRELMONT_TEST_MAIN(TestMemoPhraseScreen)
#include "tst_memo_phrase_screen.moc"
