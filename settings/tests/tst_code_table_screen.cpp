/*
 * Works the code-table screen the way a user does, by moving the focus, clicking labels and
 * pressing buttons, and checks the outcome both in the line widgets and by SQL on 共通接続. A test
 * makes its TempBooks first, then a MsgResponder that collects the messages and hands out scripted
 * answers, and only then the screen, which gets its table through 表設定. Names are stored when their
 * box loses the focus, so the typing helper moves the focus itself. One helper class makes the
 * connection refuse reads after a write, to reach the path where the data is stored but the redraw
 * fails.
 */
#include <QtTest>
#include <sqlite3.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

#include "common/globals.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "settings/ui/code_table_screen.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using testsupport::MsgResponder;

namespace {

// Reads the name boxes from top to bottom; lines count from 1. The blank entry line is included,
// so expected lists end in "": three departments give four entries.
QStringList 名前(const CodeTableScreen& w) {
  QStringList out;
  for (int i = 1; i <= w.行数(); ++i) out << w.行(i).名前->text();
  return out;
}

// Setting the text alone stores nothing: the screen acts when the box is left, so the focus goes
// to the cancel button afterwards. The box must really hold the focus first, or there would be no
// leaving to react to. A failed check here returns from this helper only, and the calling test
// runs on.
void 入力して離れる(CodeTableScreen& w, int line, const QString& text) {
  w.行(line).名前->setFocus();
  QTRY_VERIFY(w.行(line).名前->hasFocus());
  w.行(line).名前->setText(text);
  w.Comキャンセル->setFocus();
  QCoreApplication::processEvents();
}

// Once a write is committed the book refuses every read: the work is stored, and
// what runs after it to show the lines again fails.
class 書いた後は読めない {
 public:
  // A connection holds one authorizer at a time, and it gets this object's address, so the
  // destructor must take it off before the object is gone. Reads work again from then on.
  書いた後は読めない() { sqlite3_set_authorizer(共通接続.handle(), &判定, this); }
  ~書いた後は読めない() { sqlite3_set_authorizer(共通接続.handle(), nullptr, nullptr); }

 private:
  // SQLite asks this while it compiles a statement, not while it runs it. SQLITE_DENY makes the
  // compile fail, so a SELECT is refused before it gives a row.
  static int 判定(void* p, int code, const char* a, const char*, const char*, const char*) {
    auto* self = static_cast<書いた後は読めない*>(p);
    const bool 書込み = code == SQLITE_INSERT || code == SQLITE_UPDATE || code == SQLITE_DELETE;
    // Two cases count as committed: a write compiled outside a transaction, which commits by
    // itself, and the COMMIT of a transaction. An INSERT between BEGIN and COMMIT leaves the flag
    // alone, so the reads a save makes inside its own transaction still work.
    if ((書込み && sqlite3_get_autocommit(共通接続.handle())) ||
        (code == SQLITE_TRANSACTION && a && qstrcmp(a, "COMMIT") == 0))
      self->書いた_ = true;
    return self->書いた_ && code == SQLITE_SELECT ? SQLITE_DENY : SQLITE_OK;
  }
  // Set once and not cleared, so the refusal lasts until the object is destroyed.
  bool 書いた_ = false;
};

}  // namespace

class CodeTableScreenTest : public QObject {
  Q_OBJECT
 private slots:
  void headings_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("title");
    // True for the two tables whose lines offer the 表示 box, false for the three TBL ones.
    QTest::addColumn<bool>("showBox");
    QTest::newRow("担当者") << "担当者" << "担当者 の 登録" << true;
    QTest::newRow("部門A") << "部門A" << "部門 の 登録" << true;
    QTest::newRow("地区TBL") << "地区TBL" << "地区 の 登録" << false;
    QTest::newRow("単位TBL") << "単位TBL" << "単位 の 登録" << false;
    QTest::newRow("課税区分TBL") << "課税区分TBL" << "課税区分 の 登録" << false;
  }
  // Every table opens with its title, its rows and one blank line; a name
  // typed into the blank line is stored with the next ID at the end.
  void headings() {
    QFETCH(QString, table);
    QFETCH(QString, title);
    QFETCH(bool, showBox);
    testsupport::TempBooks books;
    MsgResponder answers;
    testsupport::BeepCounter beeps;
    CodeTableScreen w;
    w.表設定(table);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(w.Lbl題名->text(), title);
    const int rows = db::scalar(共通接続, "SELECT count(*) FROM " + table).toInt();
    QCOMPARE(w.行数(), rows + 1);
    QVERIFY(w.行(w.行数()).ID->text().isEmpty());
    QCOMPARE(w.行(1).表示->isVisibleTo(&w), showBox);
    入力して離れる(w, w.行数(), "新しい");
    QCOMPARE(w.行数(), rows + 2);
    QCOMPARE(w.行(rows + 1).名前->text(), "新しい");
    QCOMPARE(w.行(rows + 1).並順->text(), QString::number(rows + 1));
    QCOMPARE(beeps.count, 1);
    QCOMPARE(answers.件数(), 0);
    // unchanged: nothing written, no beep
    入力して離れる(w, 1, w.行(1).名前->text());
    QCOMPARE(beeps.count, 1);
  }

  void headingsStandOverTheirColumns_data() {
    QTest::addColumn<QString>("table");
    for (const char* t : {"担当者", "部門A", "地区TBL", "単位TBL", "課税区分TBL"}) QTest::newRow(t) << QString::fromUtf8(t);
  }
  // Each heading spans the boxes of its column in the lines below it, at
  // the placement the window opens with and after it is made wider.
  void headingsStandOverTheirColumns() {
    QFETCH(QString, table);
    testsupport::TempBooks books;
    MsgResponder answers;
    CodeTableScreen w;
    w.表設定(table);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Left and right edge in window coordinates. The lines sit inside the scroll area, so their
    // own x() could not be compared with that of the headings.
    const auto 横 = [&w](const QWidget* c) {
      const QPoint l = c->mapTo(&w, QPoint(0, 0));
      return std::pair{l.x(), l.x() + c->width()};
    };
    // Both widths are worked out before the first resize, so the second pass is the opening width
    // plus 300.
    for (int 幅 : {w.width(), w.width() + 300}) {
      w.resize(幅, w.height());
      QCoreApplication::processEvents();
      const auto& r = w.行(1);
      QCOMPARE(横(w.findChild<QLabel*>("Lbl並順見出し")), 横(r.並順));
      QCOMPARE(横(w.findChild<QLabel*>("LblID見出し")), 横(r.ID));
      QCOMPARE(横(w.findChild<QLabel*>("Lbl名前見出し")), 横(r.名前));
      // Only the left edges are compared here, and only for tables that show the box.
      if (r.表示->isVisibleTo(&w)) QCOMPARE(横(w.Lbl表示見出し).first, 横(r.表示).first);
    }
  }

  // The window shown takes typing at once: the focus in the blank line's
  // name box, first in its tab order, scrolled into view also below a long
  // list.
  void shownWithTheBlankLineFocused_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("added");
    for (const char* t : {"担当者", "部門A", "地区TBL", "単位TBL", "課税区分TBL"}) QTest::newRow(t) << QString::fromUtf8(t) << 0;
    QTest::newRow("40 staff") << "担当者" << 39;
  }
  void shownWithTheBlankLineFocused() {
    QFETCH(QString, table);
    QFETCH(int, added);
    testsupport::TempBooks books;
    MsgResponder answers;
    // Runs before the screen is built so that 表設定 finds the rows. With 39 added it inserts IDs 2
    // to 40; with 0 it inserts nothing.
    for (int i = 2; i <= added + 1; ++i)
      db::exec(共通接続, "INSERT INTO 担当者 VALUES (?, ?, ?, '1')", {i, "担当者" + QString::number(i), i});
    CodeTableScreen w;
    w.表設定(table);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QLineEdit* 空行 = w.行(w.行数()).名前;
    QTRY_COMPARE(QApplication::focusWidget(), 空行);
    QWidget* 窓 = w.Picture枠->viewport();
    // The whole box must lie inside the viewport; one cut off at the edge fails.
    QVERIFY(窓->rect().contains(QRect(空行->mapTo(窓, QPoint(0, 0)), 空行->size())));
  }

  void refusedDuplicateShowsTheStoredName() {
    testsupport::TempBooks books;
    MsgResponder answers;
    CodeTableScreen w;
    w.表設定("課税区分TBL");
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    入力して離れる(w, 3, "非課税");
    QCOMPARE(answers.本文一覧(), QStringList{"非課税は　登録済みです"});
    QCOMPARE(名前(w), QStringList({"課税一般", "非課税", ""}));
  }

  void moveByTwoClicks() {
    testsupport::TempBooks books;
    MsgResponder answers;
    answers.答え({msgbox::vbYes});
    CodeTableScreen w;
    w.表設定("部門A");
    w.show();
    // The first click on a 並順 label picks the line up, the second names its new place and asks.
    // Moving 3 to 1 pushes the other two down, and 移動元 goes back to 0, meaning nothing is picked
    // up.
    QTest::mouseClick(w.行(3).並順, Qt::LeftButton);
    QCOMPARE(w.移動元(), 3);
    QTest::mouseClick(w.行(1).並順, Qt::LeftButton);
    QCOMPARE(answers.本文一覧(), QStringList{"部門3 を  1 番目に 並べ替えます"});
    QCOMPARE(名前(w), QStringList({"部門3", "部門1", "部門2", ""}));
    QCOMPARE(w.移動元(), 0);
    // the same label twice cancels
    QTest::mouseClick(w.行(2).並順, Qt::LeftButton);
    QTest::mouseClick(w.行(2).並順, Qt::LeftButton);
    QCOMPARE(w.移動元(), 0);
    QCOMPARE(answers.件数(), 1);
  }

  void deleteAndShowBox() {
    testsupport::TempBooks books;
    MsgResponder answers;
    answers.答え({msgbox::vbYes});
    CodeTableScreen w;
    w.表設定("部門A");
    w.show();
    QTest::mouseClick(w.行(2).表示, Qt::LeftButton);
    QCOMPARE(db::scalar(共通接続, "SELECT 予備 FROM 部門A WHERE 部門ID = 2").toString(), "0");
    // A click on the ID label selects the line that the delete button acts on.
    QTest::mouseClick(w.行(2).ID, Qt::LeftButton);
    QCOMPARE(w.選択行(), 2);
    w.Com削除->click();
    QCoreApplication::processEvents();
    QCOMPARE(名前(w), QStringList({"部門1", "部門3", ""}));
    // The gap is closed: 部門3 moves up from 並順 3 to 2.
    QCOMPARE(w.行(2).並順->text(), "2");
  }

  // What is stored stays told as stored: a redraw of the lines that fails
  // after a name, a delete or a move says what was saved and what did not
  // follow, never that the setting is unchanged.
  void aRedrawFailingAfterTheWriteSaysWhatWasSaved_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("stored");
    QTest::newRow("name") << "name" << "[ 新しい ] は 保存しました" << "部門1,部門2,部門3,新しい";
    QTest::newRow("delete") << "delete" << "[ 部門2 ] は 削除しました" << "部門1,部門3";
    QTest::newRow("move") << "move" << "[ 部門3 ] は 並べ替えました" << "部門3,部門1,部門2";
  }
  void aRedrawFailingAfterTheWriteSaysWhatWasSaved() {
    QFETCH(QString, action);
    QFETCH(QString, saved);
    QFETCH(QString, stored);
    testsupport::TempBooks books;
    MsgResponder answers;
    // For the delete and the move, Yes goes to the question and OK to the message about the failed
    // redraw.
    answers.答え({msgbox::vbYes, msgbox::vbOK});
    CodeTableScreen w;
    w.表設定("部門A");
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    {
      // Made only after the screen is shown, because opening reads the table. The block ends
      // before the stored names are queried, which would otherwise be refused too, and pending
      // events run inside it so that a queued redraw also meets the refusal.
      書いた後は読めない f;
      if (action == "name") {
        入力して離れる(w, w.行数(), "新しい");
      } else if (action == "delete") {
        QTest::mouseClick(w.行(2).ID, Qt::LeftButton);
        w.Com削除->click();
      } else {
        QTest::mouseClick(w.行(3).並順, Qt::LeftButton);
        QTest::mouseClick(w.行(1).並順, Qt::LeftButton);
      }
      QCoreApplication::processEvents();
    }
    QCOMPARE(db::scalar(共通接続, "SELECT group_concat(部門名, ',') FROM (SELECT 部門名 FROM 部門A ORDER BY 並順)")
                 .toString(),
             stored);
    const QString m = answers.本文一覧().last();
    QVERIFY2(m.startsWith(saved + "\r\r一覧の 再表示が 出来ませんでした"), qPrintable(m));
    QVERIFY2(!m.contains("変更されていません"), qPrintable(m));
  }

  void printedListRightAlignsIDs() {
    testsupport::TempBooks books;
    MsgResponder answers;
    // The setter returns the printers in force before, which are put back at the end.
    auto printers = std::make_shared<printing::記録プリンター一覧>(QStringList{"試験"}, "試験");
    auto before = printing::システムプリンター設定(printers);
    CodeTableScreen w;
    w.表設定("単位TBL");
    w.一覧印刷();
    auto target = printers->記録先("試験");
    QStringList texts;
    for (const auto& c : target->文字一覧())
      if (!c.文字列.isEmpty()) texts << c.文字列;
    // IDs are padded to three places: "  1" and " 12".
    QCOMPARE(texts.mid(0, 4), QStringList({"単位名 一覧表", QString(79, '-'), "  1", "g"}));
    QVERIFY(texts.contains(" 12"));
    QCOMPARE(target->一覧.last().種類, printing::記録::文書終了);
    printing::システムプリンター設定(before);
  }
};

TRELMONT_TEST_MAIN(CodeTableScreenTest)
#include "tst_code_table_screen.moc"
