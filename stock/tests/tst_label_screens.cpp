// The label screens of this area: the remark texts edited, exchanged, saved
// and printed; the unit and layout pick lists; the list of issued labels.
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

#include "common/globals.h"
#include "common/ui/code_table_entry.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "stock/label_records.h"
#include "stock/remark_texts.h"
#include "stock/ui/issued_label_list_screen.h"
#include "stock/ui/remark_text_screen.h"
#include "stock/ui/screens.h"
#include "stock/ui/unit_picker_screen.h"
#include "tests/support/fixture.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/seam.h"
#include "tests/support/test_main.h"

using testsupport::行一覧;

namespace {

// Goes by the row's ID, which stays put while the code changes, so a check reads what was really
// written and not what a box shows.
QString 番号(const QString& ID) { return db::scalar(共通接続, "SELECT 番号 FROM BC摘要文 WHERE ID = ?", {ID}).toString(); }

// Takes the box to go to, not the one being left: moving the focus there is what makes the former
// box finish its edit. Pending events are then run, so the checks that follow see the result.
void 離れる(QLineEdit* e) {
  e->setFocus();
  QApplication::processEvents();
}

// Issues labels 1 to n with a blank 販売時仕訳ID, which counts as in stock. Prices fall as the code
// rises: label 1 costs 1000 and label 10 costs 100, so an order by price is the reverse of the
// order by code. From n = 11 on the price would be zero or less.
void 在庫ラベル(int n) {
  db::Transaction t(共通接続);
  for (int i = 1; i <= n; ++i)
    db::exec(共通接続,
             "INSERT INTO バーコードラベル通常TBL (商品コード, 型式, 仕入単価, 売単価, 税込単価, 容量, 摘要1, 摘要2, 摘要3, "
             "バーコード, 管理, 販売時仕訳ID, 登録日付) VALUES (?, ?, ?, ?, ?, ' ', ' ', ' ', ' ', ?, 1, ' ', '2026/04/01')",
             {QString::number(1000 + (i * 7) % 10), QString("品%1").arg(QChar(u'a' + (i * 3) % 26)), 10 * i, 100 * (11 - i),
              108 * (11 - i), インストアコード(i)});
  t.commit();
}

}  // namespace

// QtTest runs the private slots one by one, and a slot ending in _data supplies the rows for the
// slot named before it. A test that needs the tables declares its TempBooks first, so that it is
// destroyed last, after the screens that use it.
class LabelScreensTest : public QObject {
  Q_OBJECT
 private slots:
  // Run once by QtTest before the first test, so both settings hold for all of them.
  void initTestCase() {
    printing::フォント置換();
    在庫画面登録();
  }

  // ---------------------------------------------------------------- remark texts

  void codeRules_data() {
    // An empty message stands for an accepted code; the others must match to the letter,
    // full-width blanks and line ends included.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const QString 桁 = "4桁までの 数字で入力して下さい", 数 = "数字で入力して下さい",
                  範囲 = "1 から 9999 までの　数字で入力して下さい";
    // 12345 is also above 9999, yet the message is the one about length: the length is looked at
    // before the range.
    QTest::newRow("five characters") << "12345" << 桁;
    QTest::newRow("letters") << "12a" << 数;
    // Nothing typed is refused as not being a number, whereas 0 and -3 pass as numbers and fail on
    // the range.
    QTest::newRow("empty") << "" << 数;
    QTest::newRow("zero") << "0" << 範囲;
    QTest::newRow("negative") << "-3" << 範囲;
    // A typed 2 collides with 0002, so the comparison is made on the zero-filled code; 2 and 0002
    // give the same message.
    QTest::newRow("taken") << "2" << "0002 の　コードは　既に使われています\r\r0002 には　変更出来ません。";
    QTest::newRow("taken zero-filled") << "0002" << "0002 の　コードは　既に使われています\r\r0002 には　変更出来ません。";
    QTest::newRow("free") << "5" << "";
    QTest::newRow("highest") << "9999" << "";
  }
  void codeRules() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QCOMPARE(摘要文コード点検(typed, {"0001", "0002", "0003"}), message);
    QCOMPARE(摘要文コード("5"), "0005");
  }

  // Follows one screen through a move, a refusal and two text edits. The boxes are numbered by
  // position and the table by ID, and after the first move the two no longer run in step by one.
  void typedCodeMovesTheRow() {
    testsupport::TempBooks books;
    testsupport::MsgResponder msg;
    RemarkTextScreen s;
    s.show();
    s.activateWindow();
    // Focus changes reach the boxes only in an active window, and leaving a box is what this test
    // is about.
    QVERIFY(QTest::qWaitForWindowActive(&s));
    QCOMPARE(s.Txtコード.size(), 100);
    QCOMPARE(s.Txt摘要文[0]->text(), "賞味期限");
    // Row 1 (ID 1) coded 150: it moves after 0100.
    s.Txtコード[0]->setFocus();
    s.Txtコード[0]->setText("150");
    離れる(s.Txt摘要文[0]);
    QCOMPARE(番号("1"), "0150");
    // 0150 sorts after 0100, so the row now stands last, at index 99, and the others have moved up
    // by one.
    QCOMPARE(s.Txtコード[99]->text(), "0150");
    QCOMPARE(s.Txt摘要文[99]->text(), "賞味期限");
    QCOMPARE(s.Txt摘要文[0]->text(), "要冷蔵");
    // A refused code: its message, the old code back, nothing written.
    s.Txtコード[0]->setFocus();
    s.Txtコード[0]->setText("3");
    離れる(s.Txt摘要文[0]);
    QCOMPARE(msg.本文一覧().value(0), "0003 の　コードは　既に使われています\r\r0003 には　変更出来ません。");
    // Box 0 now shows ID 2, whose code 0002 comes back in place of the refused 3.
    QCOMPARE(s.Txtコード[0]->text(), "0002");
    QCOMPARE(番号("2"), "0002");
    // Polled rather than compared at once, because the focus may return only after further turns
    // of the event loop.
    QTRY_COMPARE(QApplication::focusWidget(), s.Txtコード[0]);
    // A text changed and left: written with blanks for the empty reading.
    s.Txt摘要文[4]->setFocus();
    // Since row 1 went to the end, box 4 shows ID 6, and box 5 below shows ID 7.
    s.Txt摘要文[4]->setText("新物");
    離れる(s.Txt摘要文かな[4]);
    QCOMPARE(行一覧("SELECT 摘要文, 摘要文かな FROM BC摘要文 WHERE ID = '6'"), QStringList({"新物| "}));
    // Left unchanged: nothing written.
    db::exec(共通接続, "UPDATE BC摘要文 SET 摘要文 = '外から' WHERE ID = '7'");
    // The table was changed behind the screen, so the box still shows the older text. Had leaving
    // it written regardless, 外から would be overwritten.
    s.Txt摘要文[5]->setFocus();
    離れる(s.Txt摘要文かな[5]);
    QCOMPARE(行一覧("SELECT 摘要文 FROM BC摘要文 WHERE ID = '7'"), QStringList({"外から"}));
  }

  void handlesExchangeTwoRows() {
    testsupport::TempBooks books;
    RemarkTextScreen s;
    s.show();
    s.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&s));
    // Takes the row number counted from 1, while the handles are indexed from 0. A press is
    // enough; no release is sent.
    const auto 押す = [&](int 行) { QTest::mousePress(s.LBL_順[行 - 1], Qt::LeftButton); };
    押す(3);
    // The first press only remembers the row; 入替中 stays set until a second press closes the pair.
    QVERIFY(s.入替中);
    押す(7);
    QVERIFY(!s.入替中);
    // The two rows trade codes and keep their IDs: ID 3 gets 0007 and ID 7 gets 0003. The display
    // follows the codes, so the text of ID 3 appears in the seventh box, index 6.
    QCOMPARE(番号("3"), "0007");
    QCOMPARE(番号("7"), "0003");
    QCOMPARE(s.Txt摘要文[6]->text(), "保存方法");
    // The same handle twice changes nothing.
    押す(2);
    押す(2);
    QCOMPARE(番号("2"), "0002");
    // A handle, a box, a handle: no exchange; the next press starts anew.
    押す(4);
    s.Txt摘要文[0]->setFocus();
    QApplication::processEvents();
    押す(5);
    // The press on 5 ends the broken-off exchange without being taken as a new first press;
    // otherwise 入替中 would be true here.
    QVERIFY(!s.入替中);
    QCOMPARE(番号("4"), "0004");
    QCOMPARE(番号("5"), "0005");
  }

  void keysMoveBetweenBoxes() {
    testsupport::TempBooks books;
    RemarkTextScreen s;
    s.show();
    s.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&s));
    // Starts in the last row, where Return has no next row to go to: from the reading box it leads
    // back to the code box of the same row, and from there to the text.
    s.Txt摘要文かな[99]->setFocus();
    QTest::keyClick(s.Txt摘要文かな[99], Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), s.Txtコード[99]);
    QTest::keyClick(s.Txtコード[99], Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), s.Txt摘要文[99]);
    // Up keeps to its column and goes one row higher; in the top row, below, the focus stays where
    // it is.
    QTest::keyClick(s.Txt摘要文[99], Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), s.Txt摘要文[98]);
    s.Txtコード[0]->setFocus();
    QTest::keyClick(s.Txtコード[0], Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), s.Txtコード[0]);
  }

  // The reading of what the input method converts goes into the reading
  // box; emptying the text empties it.
  void kanaReadingFollowsTheText() {
    testsupport::TempBooks books;
    RemarkTextScreen s;
    s.show();
    QLineEdit* t = s.Txt摘要文[7];
    // Plays one step of an input method: the text still being converted, and optionally the text
    // committed. sendEvent delivers before it returns, so the event may live on the stack.
    const auto 送る = [t](const QString& 編集, const QString& 確定 = {}) {
      QInputMethodEvent e(編集, {});
      if (!確定.isEmpty()) e.setCommitString(確定);
      QCoreApplication::sendEvent(t, &e);
    };
    // The kana are seen only while converting; the commit that follows carries 冷凍 alone. The
    // reading must therefore be kept from the first event until the second.
    送る("れいとう");
    送る("", "冷凍");
    QCOMPARE(t->text(), "冷凍");
    QCOMPARE(s.Txt摘要文かな[7]->text(), "ﾚｲﾄｳ");
    送る("ほぞん");
    送る("", "保存");
    // A second commit adds its reading to the first. In half-width kana the ぞ takes two
    // characters, ｿ and its voicing mark.
    QCOMPARE(s.Txt摘要文かな[7]->text(), "ﾚｲﾄｳﾎｿﾞﾝ");
    t->clear();
    QCOMPARE(s.Txt摘要文かな[7]->text(), "");
  }

  void saveAllRewritesTheStock() {
    testsupport::TempBooks books;
    testsupport::MsgResponder msg;
    // The answers are used up in order: No for the first click, Yes for the second.
    msg.答え({msgbox::vbNo, msgbox::vbYes});
    RemarkTextScreen s;
    s.show();
    s.Txt摘要文[1]->setText("要冷凍");  // not left: only the save writes it
    s.Com登録->click();
    // After No the table still holds the old text, although the box shows the new one.
    QCOMPARE(行一覧("SELECT 摘要文 FROM BC摘要文 WHERE ID = '2'"), QStringList({"要冷蔵"}));
    s.Com登録->click();
    // Both clicks ask, but the closing message comes once, after the Yes.
    QCOMPARE(msg.本文一覧(), QStringList({"ﾃﾞｨｽｸに保存します\n\r確認よろしいですか",
                                          "ﾃﾞｨｽｸに保存します\n\r確認よろしいですか", "登録完了"}));
    QCOMPARE(行一覧("SELECT 摘要文 FROM BC摘要文 WHERE ID = '2'"), QStringList({"要冷凍"}));
    // The rewrite neither loses a row nor gives two rows the same code: 100 rows, 100 different
    // codes.
    QCOMPARE(行一覧("SELECT count(*), count(DISTINCT 番号) FROM BC摘要文 WHERE 摘要文 <> ''"), QStringList({"100|100"}));
  }

  void listPrintsInTwoColumns() {
    testsupport::TempBooks books;
    // A printer list that records what is drawn takes the place of the system's, with A4 as its
    // only and default printer, so nothing reaches paper.
    auto 一覧 = std::make_shared<printing::記録プリンター一覧>(QStringList{"A4"}, "A4");
    const testsupport::暫定 仮(printing::システムプリンター設定, 一覧);
    testsupport::MsgResponder msg;
    RemarkTextScreen s;
    s.Com一覧印刷->click();
    QCOMPARE(msg.本文一覧(), QStringList({"摘要文 一覧表を 印刷します。よろしいですか?"}));
    const auto 字 = 一覧->記録先("A4")->文字一覧();
    QStringList 行頭;
    QMap<double, int> 行数;
    // Texts drawn at the same height belong to one line, so the number of different heights is the
    // number of lines: 100 rows in two columns make 50, and the title and the rule bring it to 52.
    for (const auto& t : 字) 行数[t.位置.y()]++;
    QCOMPARE(行数.size(), 52);  // title, rule and 50 lines
    QCOMPARE(字[0].文字列, "摘要文 一覧表");
    QCOMPARE(字[1].文字列, QString(79, u'-'));
    QCOMPARE(字[2].文字列, "1");
    QCOMPARE(字[3].文字列, "賞味期限");
    // The right column continues where the left one ends: beside row 1 stands row 1 + 50 = 51,
    // drawn before row 2.
    QCOMPARE(字[4].文字列, "51");
    QCOMPARE(字.last().文字列, " ");
    QVERIFY(字[4].位置.x() > 字[3].位置.x());
  }

  void oddCountLeavesTheLastAlone() {
    testsupport::TempBooks books;
    // The cast makes this a comparison of numbers; as text, '10' sorts before '3' and would be
    // kept.
    db::exec(共通接続, "DELETE FROM BC摘要文 WHERE CAST(ID AS INTEGER) > 3");
    auto r = std::make_shared<printing::記録出力先>();
    printing::キャンバス c(r);
    摘要文一覧印刷(共通接続, c);
    QStringList l;
    for (const auto& t : r->文字一覧()) l << t.文字列;
    // The first two texts, title and rule, are left out. Three rows give one full line with 1 and
    // 2, and then 3 by itself.
    QCOMPARE(l.mid(2), QStringList({"1", "賞味期限", "2", "要冷蔵", "3", "保存方法"}));
    // Text 4 is the number 2 and text 6 the number 3, so the odd row stands exactly one line
    // lower.
    QCOMPARE(r->文字一覧()[6].位置.y(), r->文字一覧()[4].位置.y() + c.TextHeight());
  }

  // ---------------------------------------------------------------- pickers

  void unitPickerChoosesAndKeys() {
    testsupport::TempBooks books;
    testsupport::BeepCounter beeps;
    UnitPicker p;
    QString 名;
    // The function has to be handed over before the picker opens, because Fun単位名 returns only once
    // the picker is closed.
    testsupport::開いたら<UnitPicker>([](UnitPicker* u) {
      QCOMPARE(u->行数, 12);
      QCOMPARE(u->現在行, 1);
      QTest::keyClick(u, Qt::Key_Up);
      QCOMPARE(u->現在行, 1);
      // Twenty steps over twelve rows: the highlight stops on the last row and does not wrap
      // round.
      for (int i = 0; i < 20; ++i) QTest::keyClick(u, Qt::Key_Down);
      QCOMPARE(u->現在行, 12);
      QCOMPARE(u->VScroll1->value(), u->VScroll1->maximum());
      QTest::mouseClick(u->Lbl名[5], Qt::LeftButton);
    });
    名 = p.Fun単位名();
    // The names come back as the list shows them, with a leading blank.
    QCOMPARE(名, " 個");
    testsupport::開いたら<UnitPicker>([](UnitPicker* u) { QTest::keyClick(u, Qt::Key_Escape); });
    // Escape gives this word and not an empty string, so a caller has to compare with it.
    QCOMPARE(p.Fun単位名(), "キャンセル");
    testsupport::開いたら<UnitPicker>([](UnitPicker* u) {
      QTest::keyClick(u, Qt::Key_Down);
      QTest::keyClick(u, Qt::Key_Return);
    });
    // This call returns a number instead of the name: one step down from row 1 gives 2. The picker
    // opened at row 1 again although it had been used before.
    QCOMPARE(p.Fun単位登録時選択(), 2);
    QCOMPARE(beeps.count, 0);
  }

  void scrollFollowsTheHighlight() {
    testsupport::TempBooks books;
    {
      db::Transaction t(共通接続);
      // Added to the twelve units of the new books, these make twenty rows, so that the list has
      // something to scroll.
      for (int i = 13; i <= 20; ++i)
        db::exec(共通接続, "INSERT INTO 単位TBL (単位ID, 単位名, 並順) VALUES (?, ?, ?)", {i, QString("u%1").arg(i), i});
      t.commit();
    }
    UnitPicker p;
    testsupport::開いたら<UnitPicker>([](UnitPicker* u) {
      QCOMPARE(u->VScroll1->maximum(), 2340);
      int r = 11;
      u->ポイント着色(r, RowPicker::強調色);
      // The bar stands at the share of the way down that the row has: (11 - 1) / (20 - 1) of 2340
      // is 1231.6, rounded to 1232.
      QCOMPARE(u->VScroll1->value(), 1232);
      r = 40;
      u->ポイント着色(r, RowPicker::強調色);
      // The row is passed by reference and brought back into range: 40 becomes 20, the last row.
      // That is why a variable is passed and not a plain number.
      QCOMPARE(r, 20);
      u->Comキャンセル->click();
    });
    p.Fun単位名();
  }

  void oneRowAndNoRows() {
    testsupport::TempBooks books;
    db::exec(共通接続, "DELETE FROM 単位TBL WHERE 単位ID <> 1");
    UnitPicker p;
    testsupport::開いたら<UnitPicker>([](UnitPicker* u) {
      // With a single row there is nowhere to go, and a share of rows - 1 would have zero as its
      // divisor; row and bar have to stay put.
      QTest::keyClick(u, Qt::Key_Down);
      QCOMPARE(u->現在行, 1);
      QCOMPARE(u->VScroll1->value(), 0);
      u->Comキャンセル->click();
    });
    p.Fun単位名();
    db::exec(共通接続, "DELETE FROM 単位TBL");
    testsupport::BeepCounter beeps;
    testsupport::開いたら<UnitPicker>([](UnitPicker* u) {
      // With no rows, Down and Return each beep once, and Return leaves the picker open since
      // there is nothing to choose.
      QTest::keyClick(u, Qt::Key_Down);
      QTest::keyClick(u, Qt::Key_Return);
      QVERIFY(u->isVisible());
      u->Comキャンセル->click();
    });
    QCOMPARE(p.Fun単位名(), "キャンセル");
    QCOMPARE(beeps.count, 2);
  }

  void unitRegistrationRebuildsTheList() {
    testsupport::TempBooks books;
    // The hook is shared by the whole program. It is kept here and put back at the end, because
    // the replacement refers to local variables of this test.
    auto 前 = code_table_entry::登録手続き();
    QString 表;
    code_table_entry::登録手続き() = [&](const QString& 名, QWidget*) {
      表 = 名;
      // 並順 0 puts the new unit ahead of the others, so a rebuilt list is recognised by its first
      // row.
      db::exec(共通接続, "INSERT INTO 単位TBL (単位ID, 単位名, 並順) VALUES (13, '箱', 0)");
    };
    UnitPicker p;
    testsupport::開いたら<UnitPicker>([](UnitPicker* u) {
      QTest::keyClick(u, Qt::Key_Down);
      u->Com登録->click();
      QVERIFY(u->isVisible());
      QCOMPARE(u->行数, 13);
      // The highlight had been moved to row 2; rebuilding the list sets it back to row 1.
      QCOMPARE(u->現在行, 1);
      QCOMPARE(u->Lbl名[0]->text(), " 箱");
      QTest::keyClick(u, Qt::Key_Return);
    });
    QCOMPARE(p.Fun単位名(), " 箱");
    QCOMPARE(表, "単位TBL");
    code_table_entry::登録手続き() = 前;
  }

  void layoutPicker() {
    testsupport::TempBooks books;
    LayoutPicker p;
    testsupport::開いたら<LayoutPicker>([](LayoutPicker* l) {
      QCOMPARE(l->行数, 3);
      QCOMPARE(l->Lbl名[2]->text(), " [巾:70 * 高:42.3]  3行 * 7段");
      // A click on the number of a row chooses it just as a click on its name does.
      QTest::mouseClick(l->Lbl番号[1], Qt::LeftButton);
    });
    QCOMPARE(p.Funタイプ番号(), 2);
    testsupport::開いたら<LayoutPicker>([](LayoutPicker* l) { l->Comキャンセル->click(); });
    // Cancelling gives 0, which is not the number of a row.
    QCOMPARE(p.Funタイプ番号(), 0);
  }

  // ---------------------------------------------------------------- issued-label list

  void listShowsInStockOnly() {
    testsupport::TempBooks books;
    在庫ラベル(4);
    db::exec(共通接続, "UPDATE バーコードラベル通常TBL SET 販売時仕訳ID = '再編集' WHERE バーコード = ?", {インストアコード(2)});
    db::exec(共通接続, "UPDATE バーコードラベル通常TBL SET 販売時仕訳ID = NULL WHERE バーコード = ?", {インストアコード(3)});
    IssuedLabelList l;
    // Of four labels the one marked 再編集 is left out; the one whose mark is NULL counts as in stock
    // like the blank ones.
    QCOMPARE(l.行数(), 3);
    QCOMPARE(l.Lbl商品総数->text(), "3");
    QCOMPARE(l.MSFlexGrid1->model()->headerData(0, Qt::Horizontal).toString(), " 番号");
    QCOMPARE(l.MSFlexGrid1->model()->headerData(3, Qt::Horizontal).toString(), "税抜単価");
    QCOMPARE(l.升(1, 9), インストアコード(3));
    // The first column counts the rows shown: the third row reads 3 although it holds label 4.
    QCOMPARE(l.升(2, 0), "3");
    QVERIFY(!l.Com決定->isEnabled());
  }

  // A name of the product card's 20 characters and the 13 digits of a code
  // show whole in their columns, which are never narrower than the list's
  // own widths.
  void listColumnsHoldTheirTexts() {
    testsupport::TempBooks books;
    db::exec(共通接続,
             "INSERT INTO バーコードラベル通常TBL (商品コード, 型式, 仕入単価, 売単価, 税込単価, バーコード, 管理, "
             "販売時仕訳ID, 登録日付) VALUES ('1000', '北海道産特選純米大吟醸原酒限定品一升瓶箱', 80, 100, 110, "
             "'2000000000015', 1, ' ', '2026/04/01')");
    IssuedLabelList l;
    l.show();
    QCOMPARE(l.行数(), 1);
    // Widths in twips, divided by 15 to give pixels at 96 dpi: 500 becomes 33.
    const int 幅[13] = {500, 1400, 800, 800, 800, 800, 1200, 1200, 1200, 1500, 900, 500, 1200};
    // sizeHintForColumn is public in QAbstractItemView but protected in the table classes, hence
    // the pointer to the base class.
    const QAbstractItemView* v = l.MSFlexGrid1;
    for (int c = 0; c < 13; ++c) {
      QVERIFY2(l.MSFlexGrid1->columnWidth(c) >= 幅[c] / 15, qPrintable(QString::number(c)));
      QVERIFY2(l.MSFlexGrid1->columnWidth(c) >= v->sizeHintForColumn(c),
               qPrintable(QString("%1: %2 < %3").arg(c).arg(l.MSFlexGrid1->columnWidth(c)).arg(v->sizeHintForColumn(c))));
    }
  }

  // Rows in the order of their codes, whatever the order of issue or of the
  // in-stock marks; equal codes in the order they were issued.
  void listInTheOrderOfTheCodes() {
    testsupport::TempBooks books;
    // Each entry is code, name and mark. QString() is null and is stored as NULL, while " " is
    // stored as a blank; the entry marked 123 must not be listed.
    const QList<QStringList> 札 = {{"2000000000039", "c", " "},    {"2000000000015", "a1", " "},
                                   {"4901234567894", "d", " "},    {"2000000000015", "a2", QString()},
                                   {"2000000000022", "売", "123"}, {"123", "e", QString()}};
    for (const QStringList& k : 札)
      db::exec(共通接続,
               "INSERT INTO バーコードラベル通常TBL (商品コード, 型式, 仕入単価, 売単価, 税込単価, バーコード, 管理, "
               "販売時仕訳ID, 登録日付) VALUES ('1000', ?, 80, 100, 110, ?, 1, ?, '2026/04/01')",
               {k[1], k[0], k[2].isNull() ? QVariant() : QVariant(k[2])});
    IssuedLabelList l;
    QStringList 順;
    for (int r = 0; r < l.行数(); ++r)
      順 << l.升(r, 9) + " " + l.升(r, 1);
    QCOMPARE(順, QStringList({"123 e", "2000000000015 a1", "2000000000015 a2", "2000000000039 c", "4901234567894 d"}));
  }

  void shiftRanges() {
    testsupport::TempBooks books;
    testsupport::BeepCounter beeps;
    在庫ラベル(10);
    IssuedLabelList l;
    const int 選 = IssuedLabelList::選択色, 白 = IssuedLabelList::白色;
    // Shift on row 5, then a plain press on row 8.
    l.グリッド押下(4, 1, Qt::LeftButton, Qt::ShiftModifier);
    // Presses count rows from 0, with -1 for the header, while 行色 counts from 1: the press at 4
    // coloured row 5.
    QCOMPARE(l.行色(5), int(IssuedLabelList::開始色));
    // A plain press ends the waiting start as a choice of row 5 alone and then toggles row 8; rows
    // 6 and 7 stay white.
    l.グリッド押下(7, 1, Qt::LeftButton, Qt::NoModifier);
    QCOMPARE(l.行色(5), 選);
    QCOMPARE(l.行色(8), 選);
    QVERIFY(l.Com決定->isEnabled());
    // Shift on 9, Shift on 4: 4 to 9 toggle, 9 by its colour before.
    l.グリッド押下(8, 1, Qt::LeftButton, Qt::ShiftModifier);
    l.グリッド押下(3, 1, Qt::LeftButton, Qt::ShiftModifier);
    QList<int> 色;
    for (int r = 1; r <= 10; ++r) 色 << l.行色(r);
    // Before, only 5 and 8 were chosen. Toggling 4 to 9 turns those two white and chooses 4, 6, 7
    // and 9; that the range was given from bottom to top makes no difference.
    QCOMPARE(色, QList<int>({白, 白, 白, 選, 白, 選, 選, 白, 選, 白}));
    // Twice on the same row: it toggles once.
    l.グリッド押下(0, 1, Qt::LeftButton, Qt::ShiftModifier);
    l.グリッド押下(0, 1, Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(l.行色(1), 選);
    // Right button, the header row, Ctrl: only the sort key.
    l.グリッド押下(1, 3, Qt::RightButton, Qt::NoModifier);
    l.グリッド押下(-1, 4, Qt::LeftButton, Qt::NoModifier);
    l.グリッド押下(1, 5, Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(l.行色(2), 白);
    // Each of the last three presses set the sort key to its own column; the Ctrl press in column
    // 5 was the last.
    QCOMPARE(l.並替列, 5);
    // One beep for each of the nine presses, including those that only set the sort key.
    QCOMPARE(beeps.count, 9);
  }

  void sortingByTheHeaderKind() {
    testsupport::TempBooks books;
    在庫ラベル(10);
    IssuedLabelList l;
    l.グリッド押下(0, 1, Qt::LeftButton, Qt::NoModifier);  // row 1 chosen, sort key 品名
    // Before any press the key is the number column, compared as text.
    IssuedLabelList m;
    QTest::mousePress(m.Option並替降順, Qt::LeftButton);
    // As text, descending, the order is 9, 8 down to 2, then 10, then 1, which puts 10 at index 8.
    QCOMPARE(m.升(0, 0), "9");
    QCOMPARE(m.升(1, 0), "8");
    QCOMPARE(m.升(8, 0), "10");
    // 税抜単価 as numbers: 100 < 200 < ... < 1000.
    l.グリッド押下(-1, 3, Qt::LeftButton, Qt::NoModifier);
    QTest::mousePress(l.Option並替昇順, Qt::LeftButton);
    QCOMPARE(l.升(0, 3), "100");
    // Sorted as text, 1000 would come straight after 100 and not last.
    QCOMPARE(l.升(9, 3), "1000");
    // The chosen row moved with its colour.
    QCOMPARE(l.升(9, 9), インストアコード(1));
    QCOMPARE(l.行色(10), int(IssuedLabelList::選択色));
  }

  void returnFromTheList() {
    testsupport::TempBooks books;
    在庫ラベル(5);
    db::exec(共通接続, "UPDATE 各種設定値 SET 設定値 = '12' WHERE 設定項目 = 'バーコードMAX'");
    testsupport::MsgResponder msg;
    msg.答え({msgbox::vbNo, msgbox::vbYes});
    IssuedLabelList l;
    l.show();
    // Grid rows 1, 2 and 4 are labels 2, 3 and 5, since the rows count from 0.
    for (int r : {1, 2, 4}) l.グリッド押下(r, 1, Qt::LeftButton, Qt::NoModifier);
    l.Com決定->click();
    QVERIFY(l.isVisible());
    // After the No the choice still stands, and Return on the window does the same as the button.
    QTest::keyClick(&l, Qt::Key_Return);
    QVERIFY(!l.isVisible());
    // The labels return under new codes that continue from the stored serial 12, not under their
    // old ones.
    QCOMPARE(行一覧("SELECT バーコード FROM バーコードラベル編集用TBL ORDER BY rowid"),
             QStringList({インストアコード(13), インストアコード(14), インストアコード(15)}));
    QCOMPARE(行一覧("SELECT count(*) FROM バーコードラベル通常TBL WHERE 販売時仕訳ID = '再編集'"), QStringList({"3"}));
    QCOMPARE(msg.本文一覧().value(0), "指定されたラベルを 編集画面へ戻します。");
  }

  void cancelAndTheEmptyList() {
    testsupport::TempBooks books;
    testsupport::MsgResponder msg;
    // Without labels in stock the list is not opened: a message and false.
    QVERIFY(!作成済リスト選択(nullptr));
    QCOMPARE(msg.本文一覧(), QStringList({"作成済みバーコード登録リストには 登録データが有りません"}));
    在庫ラベル(2);
    testsupport::開いたら<IssuedLabelList>([](IssuedLabelList* l) {
      l->グリッド押下(0, 1, Qt::LeftButton, Qt::NoModifier);
      QTest::keyClick(l, Qt::Key_Escape);
    });
    // True although the list was left with Escape: the result tells that there was a list to show,
    // not that anything was chosen.
    QVERIFY(作成済リスト選択(nullptr));
    QCOMPARE(行一覧("SELECT count(*) FROM バーコードラベル通常TBL WHERE 販売時仕訳ID = ' '"), QStringList({"2"}));
    QCOMPARE(行一覧("SELECT count(*) FROM バーコードラベル編集用TBL"), QStringList({"0"}));
  }
};

// The class is declared in this .cpp, so the output of moc for it has to be included here, at the
// end.
TRELMONT_TEST_MAIN(LabelScreensTest)
#include "tst_label_screens.moc"
