/*
 * Tests the rules of 小区分表 directly, without a window: numbering, renaming, refusals, deletes,
 * moves and the show mark. Helpers build the object for a table name, reduce a table to three
 * known rows and read the rows back with their own SQL, so a wrong write is not hidden by the
 * class's own reading. Where a call may ask or refuse, a MsgResponder records the text and
 * supplies the answer.
 */
#include <QtTest>

#include "common/globals.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "settings/code_tables.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using testsupport::MsgResponder;

namespace {

// The lookup result is dereferenced at once, so the name must be one that has a definition.
小区分表 表(const QString& name) { return 小区分表(*小区分表定義取得(name)); }

// "ID:name:並順:予備" of every row by ID.
QStringList 行(const 小区分表& t) {
  // Column names differ from table to table and come from the definition. A NULL 予備 reads "NULL"
  // and an empty one "", so "1:課税一般:1:" means an empty string is stored.
  const auto& d = t.定義();
  QStringList out;
  db::Query q(共通接続, "SELECT " + d.ID列 + ", " + d.名前列 + ", 並順, ifnull(予備, 'NULL') FROM " + d.表名 + " ORDER BY " +
                            d.ID列);
  while (q.next()) out << q.text(0) + ":" + q.text(1) + ":" + q.text(2) + ":" + q.text(3);
  return out;
}

void 空に(const QString& name) { db::exec(共通接続, "DELETE FROM " + 小区分表定義取得(name)->表名); }

// Leaves the rows 名1 to 名3 with IDs and 並順 1 to 3, all shown. The tax rates go as well, since a
// rate that names a tax class keeps that class from being deleted. The const_cast holds only for
// objects not declared const, as the callers' are.
void 三行(const 小区分表& t) {
  空に(t.定義().表名);
  db::exec(共通接続, "DELETE FROM 消費税率TBL");
  for (int i = 1; i <= 3; ++i) {
    // A fresh copy for each row, because 保存 takes the position by reference and can change it.
    int16_t pos = static_cast<int16_t>(i);
    // ID 0 asks for a new row.
    QVERIFY(const_cast<小区分表&>(t).保存(pos, 0, QString("名%1").arg(i), 1, "", true));
  }
}

}  // namespace

class CodeTablesTest : public QObject {
  Q_OBJECT
 private slots:
  void tables_data() {
    QTest::addColumn<QString>("table");
    for (const char* t : {"担当者", "部門A", "地区TBL", "単位TBL", "課税区分TBL"}) QTest::newRow(t) << QString::fromUtf8(t);
  }

  // New rows take greatest + 1 (1 in an empty table); a freed top ID is given again.
  void tables() {
    QFETCH(QString, table);
    testsupport::TempBooks books;
    MsgResponder answers;
    小区分表 t = 表(table);
    三行(t);
    QCOMPARE(行(t), QStringList({"1:名1:1:1", "2:名2:2:1", "3:名3:3:1"}));
    QCOMPARE(t.FUN最大番号設定(), "4");
    QCOMPARE(t.FUN漢字名(2), "名2");
    QCOMPARE(t.FUN漢字名(9), "");
    // rename row 3 at its place and hide it; the middle row goes
    int16_t pos = 3;
    // Deleting ID 2 then moves ID 3 from 並順 3 to 2 but leaves its ID alone. The greatest ID is
    // still 3, so the next is 4; once ID 3 goes too, only 1 is left and the next is 2.
    QVERIFY(t.保存(pos, 3, "新名", 0, "名3"));
    QVERIFY(t.削除実行(2));
    QCOMPARE(行(t), QStringList({"1:名1:1:1", "3:新名:2:0"}));
    QCOMPARE(t.FUN最大番号設定(), "4");
    QVERIFY(t.削除実行(3));
    QCOMPARE(t.FUN最大番号設定(), "2");
    const QString w = t.定義().見出し語;
    QCOMPARE(answers.本文一覧(), QStringList({"[ 2 ： 名2 ]の　" + w + "を削除します", "[ 3 ： 新名 ]の　" + w + "を削除します"}));
  }

  void names_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    // The limit counts characters, not bytes: these six take 18 bytes in UTF-8 and still pass.
    QTest::newRow("six characters") << "担当者六文字" << "";
    QTest::newRow("seven characters") << "担当者七文字目" << " 文字数が多過ぎる(6文字以内)";
    QTest::newRow("blanks only") << "   " << "担当者名が未入力です";
  }
  void names() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    testsupport::TempBooks books;
    MsgResponder answers;
    小区分表 t = 表("担当者");
    int16_t pos = 2;
    const bool saved = t.保存(pos, 2, name, 1, "", false);
    QCOMPARE(saved, message.isEmpty());
    QCOMPARE(answers.本文一覧(), message.isEmpty() ? QStringList() : QStringList{message});
    if (!message.isEmpty()) QCOMPARE(answers.記録().first().アイコン(), int(msgbox::vbCritical));
  }

  void taxClassRules() {
    testsupport::TempBooks books;
    MsgResponder answers;
    小区分表 t = 表("課税区分TBL");
    int16_t pos = 1;
    // Class 1 keeps its name, and further down class 2 refuses its delete.
    QVERIFY(!t.保存(pos, 1, "一般", 1, "課税一般"));
    pos = 3;
    QVERIFY(t.保存(pos, 0, "軽減", 1, "", true));
    pos = 4;
    QVERIFY(!t.保存(pos, 0, "軽減", 1, "", true));
    QCOMPARE(pos, int16_t(3));  // stepped back: the editor lands on the same line again
    QVERIFY(!t.削除実行(2));
    QCOMPARE(answers.本文一覧(), QStringList({"課税一般　は　変更出来ません", "軽減は　登録済みです",
                                           "課税区分 [ 非課税 ]は 削除する事は 出来ません。"}));
    QCOMPARE(行(t), QStringList({"1:課税一般:1:", "2:非課税:2:", "3:軽減:3:1"}));
  }

  void inUseRowsStay_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("reference");
    // The rows refer to ID 1 of their table, as text in the customer ledger and as a number in the
    // journal.
    QTest::newRow("staff of a customer") << "担当者" << "INSERT INTO MT_顧客台帳 (顧客ID, 担当ID) VALUES ('100001', '1')";
    QTest::newRow("staff of a journal line") << "担当者" << "INSERT INTO 仕訳帳 (担当者) VALUES (1)";
    QTest::newRow("department of a journal line") << "部門A" << "INSERT INTO 仕訳帳 (部門1) VALUES (1)";
    QTest::newRow("area of a customer") << "地区TBL" << "INSERT INTO MT_顧客台帳 (顧客ID, 地区ID) VALUES ('100001', '1')";
    QTest::newRow("tax class of a rate") << "課税区分TBL" << "INSERT INTO 消費税率TBL VALUES (9, 0.08, '2019/10/01', 1)";
  }
  void inUseRowsStay() {
    QFETCH(QString, table);
    QFETCH(QString, reference);
    testsupport::TempBooks books;
    MsgResponder answers;
    小区分表 t = 表(table);
    // Classes 1 and 2 refuse a delete for being fixed, which would hide the in-use check. So a
    // class 3 is added, and the rate row is pointed at it by turning its closing ", 1)" into ",
    // 3)".
    if (table == "課税区分TBL") {
      // a class other than the fixed two
      int16_t pos = 3;
      QVERIFY(t.保存(pos, 0, "軽減", 1, "", true));
      reference.replace(", 1)", ", 3)");
    } else {
      三行(t);
    }
    const int id = table == "課税区分TBL" ? 3 : 1;
    // Zero before the reference row goes in shows that this row alone puts the class, area,
    // department or staff member in use.
    QCOMPARE(t.FUN使用中有無(id), 0);
    db::exec(共通接続, reference);
    QVERIFY(t.FUN使用中有無(id) > 0);
    const QStringList before = 行(t);
    QVERIFY(!t.削除実行(id));
    QCOMPARE(行(t), before);
    // The refusal is the only message: no delete question comes before it.
    QCOMPARE(answers.本文一覧(), QStringList{t.定義().見出し語 + " [ " + t.FUN漢字名(id) + " ]は 使用中につき 削除出来ません。"});
  }

  void unitsAreNeverInUse() {
    testsupport::TempBooks books;
    QCOMPARE(表("単位TBL").FUN使用中有無(1), 0);
  }

  void deleteRenumbersAndNoAnswerKeeps() {
    testsupport::TempBooks books;
    MsgResponder answers;
    小区分表 t = 表("部門A");
    三行(t);
    // Taken in order: No keeps the row, Yes deletes it. The call with ID 0 is refused for naming
    // no row.
    answers.答え({msgbox::vbNo, msgbox::vbYes});
    QVERIFY(!t.削除実行(2));
    QVERIFY(t.削除実行(2));
    QVERIFY(!t.削除実行(0));
    QCOMPARE(answers.本文一覧().last(), "削除する 部門を 指定して下さい");
    QCOMPARE(行(t), QStringList({"1:名1:1:1", "3:名3:2:1"}));
  }

  void move_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("order");  // IDs by 並順
    // The target is the place the row ends up in. From 4 to 2, rows 2 and 3 slide down one; from 2
    // to 4, rows 3 and 4 slide up one.
    QTest::newRow("4 to 2") << 4 << 2 << QStringList({"1", "4", "2", "3", "5"});
    QTest::newRow("2 to 4") << 2 << 4 << QStringList({"1", "3", "4", "2", "5"});
    QTest::newRow("to the top") << 5 << 1 << QStringList({"5", "1", "2", "3", "4"});
  }
  void move() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, order);
    testsupport::TempBooks books;
    小区分表 t = 表("単位TBL");
    db::exec(共通接続, "DELETE FROM 単位TBL WHERE 単位ID > 5");
    t.並べ買え(from, to, from);
    QStringList ids;
    int expect = 1;
    for (const 小区分行& r : t.一覧()) {
      // 並順 must run 1, 2, 3 and so on, with no gap or repeat after the move.
      QCOMPARE(r.並順, expect++);
      ids << QString::number(r.ID);
    }
    QCOMPARE(ids, order);
  }

  void showMark() {
    testsupport::TempBooks books;
    小区分表 t = 表("担当者");
    db::exec(共通接続, "UPDATE 担当者 SET 予備 = NULL");
    QVERIFY(t.一覧().first().表示);  // NULL counts as shown
    // The second argument is the state being left: true writes "0" and hides the row, false writes
    // "1".
    t.表示切替(1, true);
    QCOMPARE(db::scalar(共通接続, "SELECT 予備 FROM 担当者 WHERE 担当ID = 1").toString(), "0");
    QVERIFY(!t.一覧().first().表示);
    t.表示切替(1, false);
    QCOMPARE(db::scalar(共通接続, "SELECT 予備 FROM 担当者 WHERE 担当ID = 1").toString(), "1");
  }

  // Values travel as parameters: a name full of SQL stays a name.
  void namesAreNeverSql() {
    testsupport::TempBooks books;
    小区分表 t = 表("地区TBL");
    int16_t pos = 1;
    // Pasted into a statement, this text would close the string and the value list and comment out
    // the rest. The area table starts empty, so the row gets ID 1.
    QVERIFY(t.保存(pos, 0, "');--", 1, "", true));
    QCOMPARE(t.FUN漢字名(1), "');--");
  }
};

TRELMONT_TEST_GUILESS_MAIN(CodeTablesTest)
#include "tst_code_tables.moc"
