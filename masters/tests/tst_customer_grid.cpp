/*
 * Exercises the customer grid screen against temporary books: the tests write through the grid's
 * model or with simulated keys and clicks, then read the database back to see what was stored.
 * Message boxes go to a MsgResponder, so a refusal is checked by its exact text and box form. The
 * books are shared by the whole class, while init() refills the customer and district tables
 * before each test and each data row. Whatever a test adds elsewhere, such as a trigger or a staff
 * member, it has to remove itself.
 */
#include <algorithm>
#include <QtTest>

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "common/globals.h"
#include "common/ui/screen_registry.h"
#include "masters/customer_grid.h"
#include "masters/ui/customer_grid_screen.h"
#include "masters/ui/screens.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/ui/data_grid.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using testsupport::MsgResponder;

namespace {

// Box forms are compared as one number, buttons plus icon: 無印 is an OK box without an icon, 重大 the
// same with the critical icon.
constexpr int 無印 = msgbox::vbOKOnly;
constexpr int 重大 = msgbox::vbOKOnly + msgbox::vbCritical;

// Messages are compared whole, so these must match the screen's text to the character, including
// the paired \r, the full-width space and the trailing blank.
const QString 空白不可 = QStringLiteral("空白は許されません");
const QString 読み長すぎ = QStringLiteral("読み仮名の文字数が多すぎます");
const QString 読み不可 =
    QStringLiteral("読み仮名に不可の文字が含まれています。\r\r読み仮名はカタカナ小文字でなくてはなりません。\r\r");
const QString 電話文字 = QStringLiteral("電話番号に数字以外の文字が含まれています　全部数字で入力して下さい");
const QString 電話長さ = QStringLiteral("電話番号は１０文字以内で入力して下さい");
const QString 地区数字 = QStringLiteral("地区コード は 数字で入力して下さい");
const QString 担当無し = QStringLiteral("指定の 担当者番号は 有りません ");

// Three customers besides the walk-in one; 100001 is the one edited.
void 台帳設定() {
  db::Transaction t(共通接続);
  // The walk-in customer 100000 comes with the books and is kept; the order tests expect it in the
  // list as フリー客.
  db::exec(共通接続, "DELETE FROM MT_顧客台帳 WHERE 顧客ID <> '100000'");
  db::exec(共通接続, "DELETE FROM 地区TBL");
  db::exec(共通接続, "INSERT INTO 地区TBL (地区ID, 地区名, 並順) VALUES (3, '本町', 1)");
  // Fields are ID, reading, name, telephone, tier, visit order and staff. Visit orders 2, 4, 3
  // differ from the ID order, so a list that merely follows the IDs fails the order tests; staff 2
  // belongs to 100003 alone.
  const char* 行[][7] = {{"100001", "ﾔﾏﾀﾞ", "山田", "0311112222", "A", "2", "1"},
                        {"100002", "ｱｵｷ", "青木", "0322223333", "B", "4", "1"},
                        {"100003", "ｶﾄｳ", "加藤", "0333334444", "C", "3", "2"}};
  // The telephone is bound twice, to 電話番号 and 電話番号2, so both start out equal. Every row gets
  // district 3, the only one in 地区TBL.
  for (const auto& r : 行)
    db::exec(共通接続,
             "INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 電話番号, 電話番号2, 客層, 新住所, 郵便番号, "
             "地区ID, 家族数, メモ, 訪問順, 担当ID) VALUES (?, ?, ?, ?, ?, ?, '本町1', '1000001', '3', '2', '', ?, ?)",
             {r[0], r[1], r[2], r[3], r[3], r[4], QString(r[5]).toInt(), r[6]});
  t.commit();
}

// The row depends on the current sort order, so look it up again after sorting. Gives -1 when the
// customer is not listed.
int 行番号(DataGridModel* m, const QString& id) {
  for (int r = 0; r < m->rowCount(); ++r)
    if (m->値(r, 0).toString() == id) return r;
  return -1;
}

// A NULL column comes back as the text <null>, so a comparison with an empty QString passes for
// stored empty text but not for NULL.
QString 列値(const QString& id, const QString& 列) {
  return db::scalar(共通接続, "SELECT ifnull(" + db::識別子(列) + ", '<null>') FROM MT_顧客台帳 WHERE 顧客ID = ?", {id})
      .toString();
}

QStringList 氏名順(DataGridModel* m) {
  QStringList out;
  for (int r = 0; r < m->rowCount(); ++r) out << m->値(r, 2).toString();
  return out;
}

// The focus and key checks need an active window. QVERIFY returns from this helper only; the
// calling test runs on with the failure recorded.
void 表示待ち(QWidget& w) {
  w.show();
  w.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&w));
}

}  // namespace

class CustomerGridTest : public QObject {
  Q_OBJECT
  testsupport::TempBooks* books = nullptr;

 private slots:
  void initTestCase() { books = new testsupport::TempBooks; }
  void cleanupTestCase() { delete books; }
  void init() {
    // Set anew each time because clientWorkstationListsItsStaff changes both globals. In server
    // form the list is not limited to 本機担当ID: 加藤 of staff 2 appears although it is 1 here.
    運用形態 = "サーバー";
    本機担当ID = 1;
    台帳設定();
  }

  void registeredUnderItsName() {
    // Registration comes first, since 作成 finds the screen by its name. It returns a plain QWidget
    // that the test owns, and the cast proves which screen was made.
    マスター画面登録();
    QWidget* w = screen_registry::作成("顧客編集");
    QVERIFY(qobject_cast<CustomerGridScreen*>(w));
    QCOMPARE(w->objectName(), QString("顧客編集"));
    QCOMPARE(w->windowTitle(), QString("顧客編集"));
    delete w;
  }

  void opensByVisitOrder() {
    CustomerGridScreen w;
    DataGridModel* m = w.DataGrid1->行集合();
    QStringList 見出し;
    for (int c = 0; c < m->columnCount(); ++c) 見出し << m->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(見出し, 顧客一覧表::列名());
    QCOMPARE(見出し.mid(0, 4), (QStringList{"顧客ID", "顧客かな名", "氏名", "電話番号"}));
    QCOMPARE(見出し.last(), QString("担当ID"));
    QCOMPARE(w.Lbl_GRHEAD->text(), QString("訪問順"));
    QVERIFY(w.Option昇順->isChecked());
    QCOMPARE(w.Option降順->text(), QString("並順降順"));
    // Ascending visit order: 山田 has 2, 加藤 3 and 青木 4, with the walk-in customer ahead of them.
    QCOMPARE(氏名順(m), (QStringList{"フリー客", "山田", "加藤", "青木"}));
  }

  // A typed cell of customer 100001: stored in its column, or refused with
  // its one message and the row left as it was.
  void cell_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");  // empty: refused
    QTest::addColumn<QString>("message");
    // cell() takes a row as accepted when message is empty. The form is compared only for
    // refusals, so the 0 beside accepted rows is never read.
    QTest::addColumn<int>("form");

    QTest::newRow("reading of 10") << 1 << "ｱｲｳｴｵｶｷｸｹｺ" << "ｱｲｳｴｵｶｷｸｹｺ" << "" << 0;
    // In half-width kana ﾞ, ﾟ and ｰ are characters of their own, and the character check has to
    // let them through.
    QTest::newRow("reading with marks") << 1 << "ﾀﾞｲｽｹﾟｰ" << "ﾀﾞｲｽｹﾟｰ" << "" << 0;
    QTest::newRow("reading of 11") << 1 << "ｱｲｳｴｵｶｷｸｹｺｻ" << "" << 読み長すぎ << 無印;
    // This row and the next three stay within ten characters (this one has eight), so the refusal
    // can only come from the character check, not from the length.
    QTest::newRow("reading with a blank") << 1 << "ﾔﾏﾀﾞ ﾀﾛｳ" << "" << 読み不可 << 重大;
    QTest::newRow("reading full-width") << 1 << "ヤマダ" << "" << 読み不可 << 重大;
    QTest::newRow("reading with digits") << 1 << "ﾔﾏﾀﾞ2" << "" << 読み不可 << 重大;
    QTest::newRow("reading with the middle dot") << 1 << "ﾔﾏ･ﾀﾞ" << "" << 読み不可 << 重大;
    // Two blanks count as empty, and the message shows that this is decided before the characters
    // are checked; a blank inside a reading gets 読み不可 instead.
    QTest::newRow("reading emptied") << 1 << "  " << "" << 空白不可 << 無印;

    QTest::newRow("name of 16") << 2 << "一二三四五六七八九十一二三四五六" << "一二三四五六七八九十一二三四五六" << ""
                                << 0;
    QTest::newRow("name of 17") << 2 << "一二三四五六七八九十一二三四五六七" << ""
                                << "氏名の 文字数が多過ぎます 16文字以内にして下さい" << 無印;
    QTest::newRow("name emptied") << 2 << "" << "" << 空白不可 << 無印;

    QTest::newRow("telephone of ten digits") << 3 << "0399998888" << "0399998888" << "" << 0;
    // Hyphens are dropped from the searchable number: 03-999-88 becomes 0399988.
    QTest::newRow("telephone with hyphens") << 3 << "03-999-88" << "0399988" << "" << 0;
    // The length is taken with the hyphens still in: only nine digits, but eleven characters, so
    // it is refused.
    QTest::newRow("telephone of 11 with hyphens") << 3 << "03-9999-888" << "" << 電話長さ << 重大;
    // Full-width digits are accepted and stored full-width here, while fun電話番号の点検 answers 1 when
    // given such digits directly.
    QTest::newRow("telephone full-width") << 3 << "０３９９９９８８８８" << "０３９９９９８８８８" << "" << 0;
    QTest::newRow("telephone in parentheses") << 3 << "(03)99988" << "" << 電話文字 << 重大;

    QTest::newRow("tier as typed") << 4 << "Z" << "Z" << "" << 0;
    QTest::newRow("tier too long") << 4 << "ABC" << "" << "[ 客層 ] は 2文字以内で入力して下さい"
                                   << int(msgbox::vbOKOnly + msgbox::vbExclamation);
    // Address, postal code and visit order are refused whatever is typed, even when setData is
    // called without an editor.
    QTest::newRow("address") << 5 << "港町2" << "" << "住所はここでは変更できません" << 重大;
    QTest::newRow("postal code") << 6 << "1000002" << "" << "郵便番号はここでは変更できません" << 重大;

    // An empty stored value already means refused, so <empty> marks a cell that is accepted and
    // stored as empty text; cell() turns it back into an empty string.
    QTest::newRow("district emptied") << 7 << "" << "<empty>" << "" << 0;
    QTest::newRow("district known") << 7 << "3" << "3" << "" << 0;
    QTest::newRow("district not numeric") << 7 << "ab" << "" << 地区数字 << 無印;
    QTest::newRow("district unknown") << 7 << "9" << "" << "[ 9 ] は 該当する地区コードが有りません" << 無印;
    // 70000 does not fit in 16 bits; it has to end in the ordinary unknown-district message, not
    // in a failed conversion or a wrapped number such as 70000 - 65536 = 4464.
    QTest::newRow("district beyond 16 bits") << 7 << "70000" << "" << "[ 70000 ] は 該当する地区コードが有りません"
                                             << 無印;

    QTest::newRow("family") << 8 << "5" << "5" << "" << 0;
    QTest::newRow("memo") << 9 << "よく来る" << "よく来る" << "" << 0;
    QTest::newRow("visit order") << 10 << "9" << "" << "訪問順はここでは変更できません" << 重大;

    QTest::newRow("staff known") << 11 << "1" << "1" << "" << 0;
    QTest::newRow("staff unknown") << 11 << "5" << "" << 担当無し << 重大;
    // An empty staff cell is accepted only while a staff member 0 exists, as
    // staffZeroAllowsAnEmptyStaff shows. Without one, empty text and letters get the same refusal
    // as an unknown number.
    QTest::newRow("staff emptied without staff 0") << 11 << "" << "" << 担当無し << 重大;
    QTest::newRow("staff letters without staff 0") << 11 << "x" << "" << 担当無し << 重大;
    QTest::newRow("staff beyond 16 bits") << 11 << "40000" << "" << 担当無し << 重大;
  }
  void cell() {
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, message);
    QFETCH(int, form);
    if (stored == "<empty>") stored.clear(), stored.squeeze();

    // Declared before the screen and so destroyed after it; a box opened while the screen closes
    // is still answered.
    MsgResponder answers;
    CustomerGridScreen w;
    DataGridModel* m = w.DataGrid1->行集合();
    const int r = 行番号(m, "100001");
    const QString 列 = 顧客一覧表::列名()[col];
    // Read before the write, as a refusal must leave exactly this value.
    const QString before = 列値("100001", 列);
    const bool accepted = message.isEmpty();

    QCOMPARE(m->setData(m->index(r, col), typed), accepted);

    const QString expected = accepted ? stored : before;
    QCOMPARE(列値("100001", 列), expected);
    // The model is checked as well as the table: after a refusal the grid must show the old value
    // again, not the typed one.
    QCOMPARE(m->data(m->index(r, col)).toString(), expected);
    if (accepted) {
      QCOMPARE(answers.本文一覧(), QStringList{});
    } else {
      QCOMPARE(answers.本文一覧(), QStringList{message});
      QCOMPARE(answers.記録()[0].形式, form);
    }
    // Neither path may leave a transaction open on the shared connection, or later tests would run
    // inside it.
    QCOMPARE(共通接続.transactionDepth(), 0);
  }

  // The card's number is kept as typed beside the searchable one.
  void telephoneKeepsTheTypedForm_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("電話番号");
    QTest::addColumn<QString>("電話番号2");
    QTest::newRow("hyphens") << "03-999-88" << "0399988" << "03-999-88";
    // The full-width hyphen is not dropped as the half-width one is, so both columns hold the
    // typed text.
    QTest::newRow("full-width") << "０３－９９９" << "０３－９９９" << "０３－９９９";
    // Clearing the cell stores two blanks in 電話番号 but empty text in 電話番号2.
    QTest::newRow("emptied") << "" << "  " << "";
  }
  void telephoneKeepsTheTypedForm() {
    MsgResponder answers;
    CustomerGridScreen w;
    DataGridModel* m = w.DataGrid1->行集合();
    QFETCH(QString, typed);
    QVERIFY(m->setData(m->index(行番号(m, "100001"), 3), typed));
    QTEST(列値("100001", "電話番号"), "電話番号");
    QTEST(列値("100001", "電話番号2"), "電話番号2");
    // The second write must be limited to the edited customer too.
    QCOMPARE(列値("100002", "電話番号2"), QString("0322223333"));
  }

  // A failing write of 電話番号2 takes the cell's write back with it.
  void telephoneWritesBothOrNeither() {
    // RAISE(ABORT) undoes only the failing statement. If 電話番号 was written by an earlier one, that
    // write stays unless the whole transaction is rolled back, which is what this test looks for.
    db::exec(共通接続,
             "CREATE TEMP TRIGGER 拒否 BEFORE UPDATE OF 電話番号2 ON MT_顧客台帳 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    MsgResponder answers;
    {
      CustomerGridScreen w;
      DataGridModel* m = w.DataGrid1->行集合();
      QVERIFY(!m->setData(m->index(行番号(m, "100001"), 3), "03-1"));
    }
    // The trigger lives as long as the connection, so it has to go before other tests write
    // telephones.
    db::exec(共通接続, "DROP TRIGGER temp.拒否");
    QCOMPARE(列値("100001", "電話番号"), QString("0311112222"));
    QCOMPARE(answers.件数(), 1);
    // The shop's words in the box; the book's own text behind its detail button.
    QVERIFY2(!answers.記録()[0].本文.contains("refused"), qPrintable(answers.記録()[0].本文));
    QVERIFY(answers.記録()[0].詳細.contains("refused"));
    QCOMPARE(answers.記録()[0].アイコン(), int(msgbox::vbCritical));
    QCOMPARE(共通接続.transactionDepth(), 0);
  }

  void staffZeroAllowsAnEmptyStaff() {
    db::exec(共通接続, "INSERT INTO 担当者 (担当ID, 担当者名, 並順) VALUES (0, '共通', 0)");
    MsgResponder answers;
    CustomerGridScreen w;
    DataGridModel* m = w.DataGrid1->行集合();
    QVERIFY(m->setData(m->index(行番号(m, "100001"), 11), ""));
    // init() does not touch 担当者, and the staff rows of cell_data count on staff 0 being absent.
    db::exec(共通接続, "DELETE FROM 担当者 WHERE 担当ID = 0");
    QCOMPARE(列値("100001", "担当ID"), QString());
    QCOMPARE(answers.件数(), 0);
  }

  // Typing into an ID cell opens no editor; the focus goes to 閉じる.
  void idCannotBeChanged() {
    MsgResponder answers;
    CustomerGridScreen w;
    表示待ち(w);
    DataGridModel* m = w.DataGrid1->行集合();
    const int r = 行番号(m, "100001");
    w.DataGrid1->setFocus();
    w.DataGrid1->setCurrentIndex(m->index(r, 0));
    // The key goes to the grid itself, since no editor is open to take it.
    QTest::keyClick(w.DataGrid1, Qt::Key_9);
    QCOMPARE(answers.本文一覧(), QStringList{"インデックスは変更できません"});
    QCOMPARE(answers.記録()[0].形式, 重大);
    QVERIFY(!w.DataGrid1->編集中());
    QVERIFY(w.Comキャンセル->hasFocus());
    QCOMPARE(m->値(r, 0).toString(), QString("100001"));
    QCOMPARE(列値("100001", "顧客ID"), QString("100001"));
  }

  // Through the editor: the typed name is written when the editor closes.
  void editorWritesTheCell() {
    MsgResponder answers;
    CustomerGridScreen w;
    表示待ち(w);
    DataGridModel* m = w.DataGrid1->行集合();
    const int r = 行番号(m, "100002");
    w.DataGrid1->setFocus();
    w.DataGrid1->setCurrentIndex(m->index(r, 2));
    // The first key opens the editor and replaces the old text, so 青木 becomes X and not 青木X.
    QTest::keyClicks(w.DataGrid1, "X");
    QVERIFY(w.DataGrid1->編集中());
    // Return has to go to the editor, which holds the focus now, not to the grid.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Closing may finish only in the event loop, hence the waiting check before the table is read.
    QTRY_VERIFY(!w.DataGrid1->編集中());
    QCOMPARE(列値("100002", "氏名"), QString("X"));
    QCOMPARE(answers.件数(), 0);
  }

  // A heading click or a move to a column only names the sort column; an
  // order option sorts by it.
  void sortColumnNamedThenSorted() {
    CustomerGridScreen w;
    表示待ち(w);
    DataGridModel* m = w.DataGrid1->行集合();
    QHeaderView* h = w.DataGrid1->horizontalHeader();
    // A header receives its mouse events on the viewport; the point lies five pixels inside the
    // third column, 氏名.
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(2) + 5, h->height() / 2));
    QCOMPARE(w.Lbl_GRHEAD->text(), QString("氏名"));
    QCOMPARE(氏名順(m), (QStringList{"フリー客", "山田", "加藤", "青木"}));
    QTest::mouseClick(w.Option降順, Qt::LeftButton);
    QVERIFY(w.Option降順->isChecked());
    // Names sort as written, not by their readings: ascending, the kana name comes first, then 加,
    // 山, 青. The reading column below gives 青木, 加藤, フリー客, 山田 instead.
    QCOMPARE(氏名順(m), (QStringList{"青木", "山田", "加藤", "フリー客"}));
    w.DataGrid1->setCurrentIndex(m->index(0, 1));
    QCOMPARE(w.Lbl_GRHEAD->text(), QString("顧客かな名"));
    QTest::mouseClick(w.Option昇順, Qt::LeftButton);
    QCOMPARE(氏名順(m), (QStringList{"青木", "加藤", "フリー客", "山田"}));
    w.DataGrid1->setCurrentIndex(m->index(0, 11));
    QTest::mouseClick(w.Option降順, Qt::LeftButton);
    QCOMPARE(w.Lbl_GRHEAD->text(), QString("担当ID"));
    // Only the top row is compared, because the customers of staff 1 tie and their order among
    // themselves is not laid down.
    QCOMPARE(m->値(0, 11).toString(), QString("2"));
  }

  // Text columns sort in Japanese order, as the shop reads them: a voiced
  // or p-sound kana sorts with its plain one and the rest of the word
  // decides, not its code (ｳｲﾝｸﾞ before ｳﾞｨｰﾅｽ, ｺﾊﾞﾔｼ before ｺﾞﾄｳ and ﾊﾞｯｸｽ
  // before ﾊﾟｿｺﾝ by code).
  void textColumnsSortInJapaneseOrder_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QStringList>("expected");
    const QStringList 読み{"ｳﾞｨｰﾅｽ", "ｳｲﾝｸﾞ", "ｺﾞﾄｳ", "ｺﾊﾞﾔｼ", "ﾊﾟｿｺﾝ", "ﾊﾞｯｸｽ"};
    QStringList 逆 = 読み;
    // Descending is the exact reverse only because no two of the readings compare equal; keep that
    // when adding words.
    std::reverse(逆.begin(), 逆.end());
    QTest::newRow("顧客かな名 昇順") << 1 << false << 読み;
    QTest::newRow("顧客かな名 降順") << 1 << true << 逆;
    QTest::newRow("氏名 昇順") << 2 << false << QStringList{"ヴィーナス", "ウイング", "ゴトウ", "コバヤシ", "パソコン", "バックス"};
  }
  void textColumnsSortInJapaneseOrder() {
    QFETCH(int, column);
    QFETCH(bool, descending);
    QFETCH(QStringList, expected);
    {
      db::Transaction t(共通接続);
      db::exec(共通接続, "DELETE FROM MT_顧客台帳 WHERE 顧客ID <> '100000'");
      // Listed in the order of character codes, so neither the visit order nor a sort by code
      // gives the expected result.
      const char* 行[][2] = {{"ｳｲﾝｸﾞ", "ウイング"}, {"ｳﾞｨｰﾅｽ", "ヴィーナス"}, {"ｺﾊﾞﾔｼ", "コバヤシ"},
                            {"ｺﾞﾄｳ", "ゴトウ"},   {"ﾊﾞｯｸｽ", "バックス"},     {"ﾊﾟｿｺﾝ", "パソコン"}};
      int n = 0;
      // Braced lists are evaluated left to right: the ID uses n before ++n and the visit order the
      // value after it, so the first row is 100101 with visit order 1.
      for (const auto& r : 行)
        db::exec(共通接続, "INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 訪問順, 担当ID) VALUES (?, ?, ?, ?, 1)",
                 {QString::number(100101 + n), r[0], r[1], ++n});
      t.commit();
    }
    CustomerGridScreen w;
    表示待ち(w);
    DataGridModel* m = w.DataGrid1->行集合();
    w.DataGrid1->setCurrentIndex(m->index(0, column));
    // The screen opens with Option昇順 checked, and clicking a checked radio button does not toggle
    // it. Clicking the other option first makes the second click a real change in both cases.
    QTest::mouseClick(descending ? w.Option昇順 : w.Option降順, Qt::LeftButton);
    QTest::mouseClick(descending ? w.Option降順 : w.Option昇順, Qt::LeftButton);
    QStringList seen;
    for (int r = 0; r < m->rowCount(); ++r)
      if (m->値(r, 0).toString() != "100000") seen << m->値(r, column).toString();
    QCOMPARE(seen, expected);
  }

  void widthsSurviveANewSort() {
    CustomerGridScreen w;
    表示待ち(w);
    w.DataGrid1->setColumnWidth(2, 333);
    w.DataGrid1->setColumnWidth(9, 71);
    QTest::mouseClick(w.Option降順, Qt::LeftButton);
    QCOMPARE(w.DataGrid1->columnWidth(2), 333);
    QCOMPARE(w.DataGrid1->columnWidth(9), 71);
    // Shows that the sort really took place, since 青木 has the highest visit order; otherwise
    // unchanged widths would prove nothing.
    QCOMPARE(w.DataGrid1->行集合()->値(0, 2).toString(), QString("青木"));
  }

  void clientWorkstationListsItsStaff() {
    運用形態 = "クライアント";
    本機担当ID = 2;
    // The globals are set before the screen is built. In client form only customers of 本機担当ID are
    // listed, which leaves out even the walk-in customer.
    CustomerGridScreen w;
    QCOMPARE(氏名順(w.DataGrid1->行集合()), QStringList{"加藤"});
  }

  void escCloses() {
    CustomerGridScreen w;
    表示待ち(w);
    w.DataGrid1->setFocus();
    // The key is sent to the grid, so the screen must react to it although the grid holds the
    // focus.
    QTest::keyClick(w.DataGrid1, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
  }

  void f1MovesToTheOrderOptions() {
    CustomerGridScreen w;
    表示待ち(w);
    w.DataGrid1->setFocus();
    QTest::keyClick(w.DataGrid1, Qt::Key_F1);
    QVERIFY(w.Option昇順->hasFocus());
  }

  void telephoneCheck_data() {
    QTest::addColumn<QString>("番号");
    // 0 is acceptable, 1 a character other than digit or hyphen, 2 more than ten characters.
    // Length is judged first: eleven letters give 2, not 1.
    QTest::addColumn<int>("答え");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("ten digits") << "0312345678" << 0;
    QTest::newRow("hyphens") << "03-12-34" << 0;
    QTest::newRow("eleven") << "03123456789" << 2;
    QTest::newRow("long and letters") << "abcdefghijk" << 2;
    QTest::newRow("blank") << "03 1234" << 1;
    QTest::newRow("full-width digits unconverted") << "０３" << 1;
  }
  void telephoneCheck() {
    QFETCH(QString, 番号);
    QTEST(顧客一覧表::fun電話番号の点検(番号), "答え");
  }
};

// The class with Q_OBJECT is defined in this .cpp, so the generated .moc has to be included here,
// after the class.
TRELMONT_TEST_MAIN(CustomerGridTest)
#include "tst_customer_grid.moc"
