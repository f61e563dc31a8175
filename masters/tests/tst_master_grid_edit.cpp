/*
 * Drives the grid-edit screen for the masters against temporary books and checks each typed cell
 * three ways: the model's return value, the row in the table and the message boxes shown. Tests
 * write through the model's setData, except where keys, the editor or the modal entry call are
 * themselves under test. A MsgResponder alive during a test records the boxes, so it has to exist
 * before the action that may ask something. The later tests follow a changed code into the tables
 * that hold it, and check that a conflict or a failing write leaves them as they were.
 */
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "common/globals.h"
#include "masters/tests/master_rows.h"
#include "masters/ui/master_grid_edit_screen.h"
#include "platform/db.h"
#include "platform/screen.h"
#include "platform/ui/data_grid.h"
#include "tests/support/fixture.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using masters_test::行追加;
using testsupport::MsgResponder;

namespace {

// The expected texts repeat the screen's wording to the character, including double blanks and \r
// breaks, because the tests compare whole strings. A change of wording on the screen has to be
// made here too.
const QString 長さ違い = QStringLiteral("コード番号の文字数が違います  [ 4 ] 文字で 入力して下さい");
const QString 空白不可 = QStringLiteral("空白は許されません");
const QString 読み長すぎ = QStringLiteral("読み仮名の文字数が多すぎます");
const QString 読み不可 = QStringLiteral(
    "読み仮名に不可の文字が含まれています。\r\r読み仮名はカタカナ小文字でなくてはなりません。\r\r(英数字も可)");
const QString 名長すぎ = QStringLiteral("漢字名の文字数が多すぎます \r6 文字以内の 全角文字で入力して下さい");
const QString 行0000 = QStringLiteral("コード番号 0000の 行のデータは変更する事はできません");

// Button set plus icon, as the responder records it in 形式; a box with the right text but another
// icon still fails the comparison.
constexpr int 重大 = msgbox::vbOKOnly + msgbox::vbCritical;
constexpr int 無印 = msgbox::vbOKOnly;

// Column names of one master in the order the grid shows them, so a column number 0 to 2 matches a
// position in the list that 表の行 returns.
struct 列名 {
  QString ID, かな, 漢字;
};
// The three classification masters differ just by the digit at the end of the table name, and that
// digit is built into their column names: MT_分類2 gives 分類2ID, かな2名 and 分類2名. The relation table
// has no digit and is handled first.
列名 列取得(const QString& 表) {
  if (表 == "MT_続柄") return {"続柄ID", "続柄かな名", "続柄名"};
  const QString n = 表.right(1);
  return {"分類" + n + "ID", "かな" + n + "名", "分類" + n + "名"};
}

// The row of a code as the table holds it: code, reading, name.
QStringList 表の行(const QString& 表, qint64 rowid) {
  const 列名 c = 列取得(表);
  // The row is looked up by rowid and not by code, so it can still be found after a test has
  // changed the code itself. Names go in as quoted identifiers since SQL cannot bind them; the
  // rowid is bound.
  db::Query q(共通接続,
              QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE rowid = ?")
                  .arg(db::識別子(c.ID), db::識別子(c.かな), db::識別子(c.漢字), db::識別子(表)),
              {rowid});
  // An empty list means the row is gone, which the deleted case of conflict() relies on.
  if (!q.next()) return {};
  return {q.text(0), q.text(1), q.text(2)};
}

// Finds a grid row by its code in column 0. It gives -1 when the code is not listed, so look the
// number up again after rows have moved or been removed.
int 行番号(DataGridModel* m, const QString& コード) {
  for (int r = 0; r < m->rowCount(); ++r)
    if (m->値(r, 0).toString() == コード) return r;
  return -1;
}

// Takes the first column of every result row; callers add ORDER BY where more than one row can
// come back, as the lists are compared in order.
QStringList 列の値(const QString& sql) {
  QStringList v;
  db::Query q(共通接続, sql);
  while (q.next()) v << q.text(0);
  return v;
}

}  // namespace

class TestMasterGridEdit : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test runs init() and cleanup() around every data row, so each case starts from fresh books.
  // The tests count on the codes 0000, 0001, 0003 and 0005 in the masters.
  void init() {
    books_ = std::make_unique<testsupport::TempBooks>();
    masters_test::既定見出し();
    masters_test::三件追加();
  }
  void cleanup() { books_.reset(); }

  void opens_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("caption");
    QTest::newRow("分類1") << "MT_分類1" << "品種";
    QTest::newRow("分類2") << "MT_分類2" << "メーカー";
    QTest::newRow("分類3") << "MT_分類3" << "分類３";
    QTest::newRow("続柄") << "MT_続柄" << "続き柄";
  }
  void opens() {
    QFETCH(QString, table);
    QFETCH(QString, caption);
    MasterGridEditScreen w(table);
    QCOMPARE(w.objectName(), "補_各マスター一覧表で修正");
    QCOMPARE(w.windowTitle(), "各マスター登録修正");
    QCOMPARE(w.findChild<QLabel*>("Label1")->text(), caption);
    QCOMPARE(w.findChild<QPushButton*>("Comキャンセル")->text(), "戻 る");
    QVERIFY(w.findChild<DataGrid*>("DataGrid1"));
    DataGridModel* m = w.DataGrid1->行集合();
    const 列名 c = 列取得(table);
    QCOMPARE(m->columnCount(), 3);
    QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), c.ID);
    QCOMPARE(m->headerData(2, Qt::Horizontal).toString(), c.漢字);
    // Every row, ordered by code.
    QStringList codes;
    for (int r = 0; r < m->rowCount(); ++r) codes << m->値(r, 0).toString();
    QCOMPARE(codes, (QStringList{"0000", "0001", "0003", "0005"}));
    // The widths are given in twips and converted the same way as on the screen, so the check
    // holds at other display resolutions.
    QCOMPARE(w.DataGrid1->columnWidth(1), screen::twipsToPixelsX(1800));
    QCOMPARE(w.DataGrid1->columnWidth(2), screen::twipsToPixelsX(2500));
  }

  // A typed cell of row 0003: accepted and stored (trimmed), or refused
  // with its message and the row left as it was.
  void cell_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");  // empty: refused
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("form");

    // Length is judged after trimming: two blanks count as an empty code and get the length
    // message, while \" 0009 \" further down passes as four characters.
    QTest::newRow("code of 3") << "MT_分類1" << 0 << "123" << "" << 長さ違い << 重大;
    QTest::newRow("code of 5") << "MT_分類1" << 0 << "12345" << "" << 長さ違い << 重大;
    QTest::newRow("code blank") << "MT_分類1" << 0 << "  " << "" << 長さ違い << 重大;
    QTest::newRow("code ab12") << "MT_分類1" << 0 << "ab12" << "ab12" << "" << 0;
    QTest::newRow("code trimmed") << "MT_分類2" << 0 << " 0009 " << "0009" << "" << 0;
    QTest::newRow("code of another row") << "MT_分類1" << 0 << "0005" << ""
                                         << "0005　の　コード番号は既に登録済み" << 無印;
    QTest::newRow("code 0000") << "MT_分類3" << 0 << "0000" << "" << "0000　の　コード番号は既に登録済み" << 無印;
    // Typing a row's own code again is no duplicate, so the search for a duplicate has to leave
    // out the row being edited.
    QTest::newRow("own code again") << "MT_続柄" << 0 << "0003" << "0003" << "" << 0;

    QTest::newRow("reading empty") << "MT_分類1" << 1 << "" << "" << 空白不可 << 無印;
    QTest::newRow("reading blanks") << "MT_分類1" << 1 << "   " << "" << 空白不可 << 無印;
    // Ten half-width characters are the limit and eleven are refused. The blanks around a reading
    // are taken off before the count, so twelve typed characters with one blank at either end
    // still pass.
    QTest::newRow("reading of 10") << "MT_分類1" << 1 << "ｱｲｳｴｵｶｷｸｹｺ" << "ｱｲｳｴｵｶｷｸｹｺ" << "" << 0;
    QTest::newRow("reading of 11") << "MT_分類1" << 1 << "ｱｲｳｴｵｶｷｸｹｺｻ" << "" << 読み長すぎ << 無印;
    QTest::newRow("reading of 10 in blanks") << "MT_分類1" << 1 << " ｱｲｳｴｵｶｷｸｹｺ " << "ｱｲｳｴｵｶｷｸｹｺ" << "" << 0;
    // Touches the ends of the accepted ranges: 0 and 9, A and z, and the half-width kana from ｦ to
    // ﾟ. The minus sign in \"below 0\" sorts before the digit 0 and is refused.
    QTest::newRow("digits letters ﾟ") << "MT_続柄" << 1 << "09Azｦﾟ" << "09Azｦﾟ" << "" << 0;
    QTest::newRow("hiragana") << "MT_分類1" << 1 << "やさい" << "" << 読み不可 << 重大;
    QTest::newRow("full-width katakana") << "MT_分類1" << 1 << "ヤサイ" << "" << 読み不可 << 重大;
    QTest::newRow("blank inside") << "MT_分類1" << 1 << "ﾔｻ ｲ" << "" << 読み不可 << 重大;
    QTest::newRow("below 0") << "MT_分類1" << 1 << "ﾔｻｲ-" << "" << 読み不可 << 重大;

    QTest::newRow("name empty") << "MT_分類1" << 2 << " " << "" << 空白不可 << 無印;
    // Names are measured in bytes with two for a full-width character: six kanji make 12 and fit,
    // and one more half-width letter makes 13 and is refused.
    QTest::newRow("name of 12 bytes") << "MT_分類1" << 2 << "一二三四五六" << "一二三四五六" << "" << 0;
    QTest::newRow("name of 13 bytes") << "MT_分類1" << 2 << "一二三四五六a" << "" << 名長すぎ << 無印;
    QTest::newRow("name of another row") << "MT_分類2" << 2 << "魚" << ""
                                         << "[  魚  ]  は 既に登録済されています" << 重大;
    // Unlike a code, a row's own name typed again is refused as already registered, even when it
    // differs from the stored one just by blanks around it.
    QTest::newRow("own name again") << "MT_分類1" << 2 << " 野菜 " << ""
                                    << "[  野菜  ]  は 既に登録済されています" << 重大;
    QTest::newRow("name trimmed") << "MT_続柄" << 2 << " 叔父 " << "叔父" << "" << 0;
  }
  void cell() {
    QFETCH(QString, table);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, message);
    QFETCH(int, form);

    MsgResponder answers;
    MasterGridEditScreen w(table);
    DataGridModel* m = w.DataGrid1->行集合();
    const int r = 行番号(m, "0003");
    // The rowid is taken before the edit, because a changed code could no longer be used to find
    // the same row.
    const qint64 id = m->行ID(r);
    const QStringList before = 表の行(table, id);

    const bool ok = m->setData(m->index(r, col), typed);

    // Just the edited column may differ. For \"code ab12\" the row goes from 0003, ﾔｻｲ, 野菜 to
    // ab12, ﾔｻｲ, 野菜; for a refused entry the expected row is the old one unchanged.
    QStringList expected = before;
    if (!stored.isEmpty()) expected[col] = stored;
    QCOMPARE(ok, !stored.isEmpty());
    QCOMPARE(表の行(table, id), expected);
    QCOMPARE(m->data(m->index(r, col)).toString(), expected[col]);
    if (message.isEmpty()) {
      QCOMPARE(answers.本文一覧(), QStringList{});
    } else {
      QCOMPARE(answers.件数(), 1);
      QCOMPARE(answers.記録()[0].本文, message);
      QCOMPARE(answers.記録()[0].形式, form);
    }
  }

  // Typing into any cell of the 0000 row is refused before an editor opens.
  void row0000_data() {
    QTest::addColumn<int>("col");
    QTest::newRow("code") << 0;
    QTest::newRow("reading") << 1;
    QTest::newRow("name") << 2;
  }
  void row0000() {
    QFETCH(int, col);
    MsgResponder answers;
    MasterGridEditScreen w("MT_分類1");
    w.show();
    w.activateWindow();
    // Keyboard focus is given to a widget only in an active window, so the key tests wait here
    // before they call setFocus().
    QVERIFY(QTest::qWaitForWindowActive(&w));
    DataGridModel* m = w.DataGrid1->行集合();
    const int r = 行番号(m, "0000");
    w.DataGrid1->setFocus();
    w.DataGrid1->setCurrentIndex(m->index(r, col));
    QTest::keyClick(w.DataGrid1, Qt::Key_A);
    QTest::keyClick(w.DataGrid1, Qt::Key_F2);
    QCOMPARE(answers.本文一覧(), (QStringList{行0000, 行0000}));
    QCOMPARE(answers.記録()[0].形式, 無印);
    QVERIFY(!w.DataGrid1->編集中());
    // The model refuses the row on its own as well, not just the grid's key handling. It does so
    // without a box: the count is still 2 at the end of the test.
    QVERIFY(!m->setData(m->index(r, col), "1234"));
    QCOMPARE(表の行("MT_分類1", m->行ID(r)), (QStringList{"0000", "-----", "     "}));
    // Escape is no edit: it answers 戻 る.
    QTest::keyClick(w.DataGrid1, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
    QCOMPARE(answers.件数(), 2);
  }

  // Through the grid's editor: a typed name is stored when the editor
  // closes; an editor closed without typing stores nothing and asks nothing.
  void editor() {
    MsgResponder answers;
    MasterGridEditScreen w("MT_分類1");
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    DataGridModel* m = w.DataGrid1->行集合();
    const int r = 行番号(m, "0003");
    w.DataGrid1->setFocus();
    w.DataGrid1->setCurrentIndex(m->index(r, 2));

    QTest::keyClick(w.DataGrid1, Qt::Key_F2);
    QVERIFY(w.DataGrid1->編集中());
    // While editing, the focus lies in the editor widget inside the grid, so Return goes to
    // whatever holds the focus and not to the grid.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Closing the editor may need a turn of the event loop, hence the retrying check.
    QTRY_VERIFY(!w.DataGrid1->編集中());
    QCOMPARE(answers.件数(), 0);

    // A letter typed on the selected cell opens the editor and replaces the old text: the stored
    // name is Z and not 野菜Z.
    QTest::keyClicks(w.DataGrid1, "Z");
    QVERIFY(w.DataGrid1->編集中());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!w.DataGrid1->編集中());
    QCOMPARE(answers.件数(), 0);
    QCOMPARE(表の行("MT_分類1", m->行ID(r)), (QStringList{"0003", "ﾔｻｲ", "Z"}));
  }

  // An accepted code goes into the holders with the row, in one commit.
  void codeChangeReachesHolders() {
    // Both classifications use the code 0003 here on purpose. Product 100001 has it in 分類1ID and
    // in 分類2ID, and only the first may become 0009, so a cascade that matched the value without
    // regard to the column would be caught below.
    db::exec(共通接続, "INSERT INTO MT_商品 (商品ID, 品名, 分類1ID, 分類2ID, 分類3ID) VALUES "
                       "('100001', 'a', '0003', '0003', '0000'), ('100002', 'b', '0005', '0003', '0003')");
    db::exec(共通接続, "INSERT INTO 保有商品 (顧客ID, 分類1ID, 分類2ID) VALUES ('100001', '0003', '0005')");
    db::exec(共通接続, "INSERT INTO クレジット欄 (顧客ID, 分類1ID) VALUES ('100001', '0003')");
    db::exec(共通接続, "INSERT INTO 販売主力商品リスト (分類1ID) VALUES ('0003')");
    db::exec(共通接続, "CREATE TABLE 保有リスト1 (顧客ID TEXT, 分類1ID TEXT(5), 分類2ID TEXT(5))");
    db::exec(共通接続, "INSERT INTO 保有リスト1 VALUES ('100001', '0003', '0003')");
    // Registers the table made above as an extract of 保有商品. It is not one of the fixed tables, yet
    // its 分類1ID has to follow the code too.
    db::exec(共通接続, "INSERT INTO 抽出済み題名 (フアイル名, 抽出元テーブル) VALUES ('保有リスト1', '保有商品')");

    MsgResponder answers;
    MasterGridEditScreen w("MT_分類1");
    DataGridModel* m = w.DataGrid1->行集合();
    QVERIFY(m->setData(m->index(行番号(m, "0003"), 0), "0009"));
    QCOMPARE(answers.件数(), 0);
    // No transaction may stay open after the edit, or later writes would hang on a commit that
    // does not come.
    QCOMPARE(共通接続.transactionDepth(), 0);
    QCOMPARE(列の値("SELECT 分類1ID FROM MT_分類1 ORDER BY 分類1ID"), (QStringList{"0000", "0001", "0005", "0009"}));
    QCOMPARE(列の値("SELECT 分類1ID FROM MT_商品 ORDER BY 商品ID"), (QStringList{"0009", "0005"}));
    QCOMPARE(列の値("SELECT 分類2ID FROM MT_商品 ORDER BY 商品ID"), (QStringList{"0003", "0003"}));
    QCOMPARE(列の値("SELECT 分類1ID FROM 保有商品"), QStringList{"0009"});
    QCOMPARE(列の値("SELECT 分類1ID FROM クレジット欄"), QStringList{"0009"});
    QCOMPARE(列の値("SELECT 分類1ID FROM 販売主力商品リスト"), QStringList{"0009"});
    QCOMPARE(列の値("SELECT 分類1ID || 分類2ID FROM 保有リスト1"), QStringList{"00090003"});
  }

  // A write that finds its row changed or gone underneath writes nothing,
  // runs no cascade and says so; the grid shows the row as it now is.
  void conflict_data() {
    QTest::addColumn<bool>("deleted");
    QTest::newRow("changed") << false;
    QTest::newRow("deleted") << true;
  }
  void conflict() {
    QFETCH(bool, deleted);
    db::exec(共通接続, "INSERT INTO MT_商品 (商品ID, 品名, 分類1ID) VALUES ('100001', 'a', '0003')");
    MsgResponder answers;
    MasterGridEditScreen w("MT_分類1");
    DataGridModel* m = w.DataGrid1->行集合();
    const int r = 行番号(m, "0003");
    const qint64 id = m->行ID(r);
    // The change is made behind the model, which still holds the row as it was read when the
    // screen was built.
    if (deleted)
      db::exec(共通接続, "DELETE FROM MT_分類1 WHERE 分類1ID = '0003'");
    else
      db::exec(共通接続, "UPDATE MT_分類1 SET 分類1名 = '青物' WHERE 分類1ID = '0003'");

    // The code is edited although it was the name that changed underneath, so the comparison with
    // the stored row has to cover more than the edited column.
    QVERIFY(!m->setData(m->index(r, 0), "0009"));

    QCOMPARE(answers.件数(), 1);
    QCOMPARE(answers.記録()[0].本文, deleted ? DataGridModel::削除済み文 : DataGridModel::変更済み文);
    QCOMPARE(answers.記録()[0].形式, msgbox::vbOKOnly + msgbox::vbExclamation);
    QCOMPARE(列の値("SELECT 分類1ID FROM MT_商品"), QStringList{"0003"});
    QCOMPARE(共通接続.transactionDepth(), 0);
    if (deleted) {
      QCOMPARE(表の行("MT_分類1", id), QStringList{});
      // The row may leave the grid after setData has returned, so the count is retried: four rows
      // less the deleted one.
      QTRY_COMPARE(m->rowCount(), 3);
      QCOMPARE(行番号(m, "0003"), -1);
    } else {
      QCOMPARE(表の行("MT_分類1", id), (QStringList{"0003", "ﾔｻｲ", "青物"}));
      QCOMPARE(m->値(r, 2).toString(), "青物");
      // Now the grid holds what the table holds, so the next edit goes in.
      QVERIFY(m->setData(m->index(r, 0), "0009"));
      QCOMPARE(列の値("SELECT 分類1ID FROM MT_商品"), QStringList{"0009"});
    }
  }

  // A failing holder leaves the row and every holder as they were; the
  // screen closes and its caller gets the error.
  void failureRollsBack() {
    db::exec(共通接続, "INSERT INTO MT_商品 (商品ID, 品名, 分類1ID) VALUES ('100001', 'a', '0003')");
    db::exec(共通接続, "INSERT INTO 販売主力商品リスト (分類1ID) VALUES ('0003')");
    // Makes an update of one holder fail inside the cascade. Whatever was written before it, the
    // row itself and the product included, has to be rolled back.
    db::exec(共通接続, "CREATE TEMP TRIGGER 失敗 BEFORE UPDATE ON 販売主力商品リスト BEGIN SELECT RAISE(ABORT, '試験'); END");
    MsgResponder answers;
    bool ran = false;
    // Set up before the screen is opened, since the entry call below does not return until the
    // screen has closed.
    testsupport::開いたら<MasterGridEditScreen>([&](MasterGridEditScreen* w) {
      DataGridModel* m = w->DataGrid1->行集合();
      QVERIFY(!m->setData(m->index(行番号(m, "0003"), 0), "0009"));
      ran = true;
    });
    QVERIFY_THROWS_EXCEPTION(db::DbError, MasterGridEditScreen::SUB熟語グリッドで修正("MT_分類1"));
    // A failed QVERIFY in the lambda leaves just the lambda, so this flag shows that the edit was
    // reached and was refused as expected.
    QVERIFY(ran);
    QCOMPARE(列の値("SELECT 分類1ID FROM MT_分類1 ORDER BY 分類1ID"), (QStringList{"0000", "0001", "0003", "0005"}));
    QCOMPARE(列の値("SELECT 分類1ID FROM MT_商品"), QStringList{"0003"});
    QCOMPARE(列の値("SELECT 分類1ID FROM 販売主力商品リスト"), QStringList{"0003"});
    QCOMPARE(共通接続.transactionDepth(), 0);
    QCOMPARE(answers.件数(), 0);
  }

 private:
  std::unique_ptr<testsupport::TempBooks> books_;
};

TRELMONT_TEST_MAIN(TestMasterGridEdit)
#include "tst_master_grid_edit.moc"
