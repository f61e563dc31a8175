/*
 * Checks the tax-rate rules without a screen: looking up the rate for a date, and validating,
 * saving, loading and deleting rows. Entries go in as the texts a screen would hold; results are
 * judged by the return value, the recorded messages and the rows in the table. Each test starts
 * from a new book whose starter rows 1 to 4 fix the expected numbers, so a new row is 5. Questions
 * without a prepared answer are answered yes.
 */
#include <QtTest>

#include "common/eras.h"
#include "common/globals.h"
#include "common/tax.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "settings/tax_rates.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using testsupport::MsgResponder;

namespace {

// The starter rows: 0 (class 2), 5 %, 8 % from 2014/04/01 and 10 % from 2019/10/01.
void 八と十() { QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 消費税率TBL WHERE 税率ID IN (3, 4)").toInt(), 2); }

// The rate is turned into a number and back, so 0.10 reads "0.1" and a rate of 100 percent reads
// "1".
QStringList 行() {
  QStringList out;
  db::Query q(共通接続, "SELECT 税率ID, 税率, 施行年月日, 区分ID FROM 消費税率TBL ORDER BY 税率ID");
  while (q.next()) out << QString("%1:%2:%3:%4").arg(q.text(0), QString::number(q.value(1).toDouble()), q.text(2), q.text(3));
  return out;
}

// Without an id the entry stands for a new row; with one, such as "3", it addresses that row.
// Nothing is checked here, so invalid texts reach the code under test as they are.
税率入力 入力(const QString& 区分, const QString& 率, const QString& 日, const QString& id = 新規登録表示) {
  税率入力 in;
  in.税率ID表示 = id;
  in.区分名 = 区分;
  in.税率 = 率;
  in.施行年月日 = 日;
  return in;
}

}  // namespace

class TaxRatesTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { }

  // A rate counts from its first day on: 2019/09/30 still gives 8 percent, 2019/10/01 gives 10. A
  // date before the first rate gives 0, not an error.
  void rateAroundAChange_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("rate");
    QTest::newRow("day before") << "2019/09/30" << "課税一般" << 0.08;
    QTest::newRow("first day") << "2019/10/01" << "課税一般" << 0.10;
    QTest::newRow("before any rate") << "1997/03/31" << "課税一般" << 0.0;
    QTest::newRow("unknown class counts as class 1") << "2019/10/01" << "無い区分" << 0.10;
    QTest::newRow("tie: the greater 税率ID") << "2030/01/01" << "課税一般" << 0.12;
    QTest::newRow("day before the tie") << "2029/12/31" << "課税一般" << 0.10;
  }
  void rateAroundAChange() {
    QFETCH(QString, date);
    QFETCH(QString, kind);
    QFETCH(double, rate);
    testsupport::TempBooks books;
    八と十();
    // two rates of one class from one day, the greater number entered first
    db::exec(共通接続, "INSERT INTO 消費税率TBL VALUES (6, 0.12, '2030/01/01', 1), (5, 0.11, '2030/01/01', 1)");
    QCOMPARE(FUN適用税率(date, kind), rate);
  }

  // Covers both edges of each rule: a blank counts as no class, February 30 is no date, and -1 and
  // 100.5 lie just outside the permitted 0 to 100.
  void refusals_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("message");
    QTest::newRow("no class") << " " << "8" << "2020/01/01" << 新規登録表示 << "課税区分が セットされてません";
    QTest::newRow("fixed row") << "課税一般" << "5" << "1997/04/01" << "2" << "表示中の税率は 変更出来ません";
    QTest::newRow("non-taxable") << "非課税" << "0" << "2020/01/01" << 新規登録表示
                                 << "課税区分が 非課税の場合は 税率は 設定出来ません";
    QTest::newRow("no date") << "課税一般" << "8" << "" << 新規登録表示 << "施行年月日が設定されてません";
    QTest::newRow("bad date") << "課税一般" << "8" << "2020/02/30" << 新規登録表示 << "施行年月日が間違っています";
    QTest::newRow("letters") << "課税一般" << "abc" << "2020/01/01" << 新規登録表示 << "税率は数字で入力して下さい";
    QTest::newRow("below 0") << "課税一般" << "-1" << "2020/01/01" << 新規登録表示 << "税率が間違っています";
    QTest::newRow("above 100") << "課税一般" << "100.5" << "2020/01/01" << 新規登録表示 << "税率が間違っています";
    QTest::newRow("unknown class") << "軽減" << "8" << "2020/01/01" << 新規登録表示 << "軽減 は　課税区分名に登録されてません";
  }
  void refusals() {
    QFETCH(QString, kind);
    QFETCH(QString, rate);
    QFETCH(QString, date);
    QFETCH(QString, id);
    QFETCH(QString, message);
    testsupport::TempBooks books;
    年号表読込み();
    MsgResponder answers;
    const QStringList before = 行();
    QVERIFY(!税率保存(入力(kind, rate, date, id)));
    // Exactly one message: the entry is refused before any question is asked, and the table stays
    // as it was.
    QCOMPARE(answers.本文一覧(), QStringList{message});
    QCOMPARE(行(), before);
  }

  // Both ends of the range are valid: "0" is stored as 0 and "100" as 1.
  void limitsPass_data() {
    QTest::addColumn<QString>("rate");
    QTest::newRow("0") << "0";
    QTest::newRow("100") << "100";
  }
  void limitsPass() {
    QFETCH(QString, rate);
    testsupport::TempBooks books;
    年号表読込み();
    MsgResponder answers;
    QVERIFY(税率保存(入力("課税一般", rate, "2030/01/01")));
    QCOMPARE(行().last(), "5:" + QString::number(rate.toDouble() / 100) + ":2030/01/01:1");
    QCOMPARE(answers.本文一覧().last(), "登録完了");
  }

  void sameRateLaterAsksWithNoPreselected_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << int(msgbox::vbYes);
    QTest::newRow("no") << int(msgbox::vbNo);
  }
  void sameRateLaterAsksWithNoPreselected() {
    QFETCH(int, answer);
    testsupport::TempBooks books;
    年号表読込み();
    八と十();
    MsgResponder answers;
    // The second answer is for the question that confirms the new row, which is reached only after
    // a Yes to the first.
    answers.答え({answer, msgbox::vbYes});
    // Starter row 3 already has 8 percent from 2014/04/01. The same rate from a later day is
    // allowed, but only on a Yes; a No returns false and row 4 stays the last.
    QCOMPARE(税率保存(入力("課税一般", "8", "2019/10/01")), answer == msgbox::vbYes);
    const msgbox::Request q = answers.記録().first();
    QVERIFY(q.本文.contains("施行始年月日  [ 2014/04/01 ]"));
    QVERIFY(q.本文.contains("税率ID [  3  ]"));
    // Button 1 is No, so Enter alone does not add the repeated rate.
    QCOMPARE(q.既定ボタン(), 1);
    QCOMPARE(行().last(), answer == msgbox::vbYes ? QString("5:0.08:2019/10/01:1") : QString("4:0.1:2019/10/01:1"));
  }

  // The counterpart of the later date above: from the same day or an earlier one, the rate already
  // held by row 3 is refused outright, with one message and no choice.
  void sameRateSameOrEarlierDateIsRefused_data() {
    QTest::addColumn<QString>("date");
    QTest::newRow("same day") << "2014/04/01";
    QTest::newRow("earlier") << "2010/01/01";
  }
  void sameRateSameOrEarlierDateIsRefused() {
    QFETCH(QString, date);
    testsupport::TempBooks books;
    年号表読込み();
    八と十();
    MsgResponder answers;
    QVERIFY(!税率保存(入力("課税一般", "8", date)));
    QCOMPARE(answers.件数(), 1);
    QVERIFY(answers.本文一覧().first().startsWith("ただ今　入力した"));
    QVERIFY(answers.本文一覧().first().endsWith("既に 税率ID [  3  ] で 登録されています"));
    QCOMPARE(行().last(), "4:0.1:2019/10/01:1");
  }

  void changeKeepsItsNumberAndSkipsDuplicates() {
    testsupport::TempBooks books;
    年号表読込み();
    八と十();
    MsgResponder answers;
    const 税率入力 shown = 税率読込み(3);
    // Loading turns the stored 0.08 into the text "8", the same form that saving takes.
    QCOMPARE(shown.税率, "8");
    QCOMPARE(shown.区分名, "課税一般");
    // The new values equal those of row 4, which would stop a new row; as a change to row 3 they
    // are saved, and the row keeps its number.
    QVERIFY(税率保存(入力("課税一般", "10", "2019/10/01", "3")));
    QCOMPARE(行()[2], "3:0.1:2019/10/01:1");
    QVERIFY(answers.本文一覧().first().endsWith("で 変更登録 します"));
  }

  void deleting() {
    testsupport::TempBooks books;
    八と十();
    MsgResponder answers;
    // Three calls, three messages: a new-row entry has nothing to delete, row 1 is fixed, and row
    // 4 goes after its question is answered yes.
    QVERIFY(!税率削除(入力("", "", "")));
    QVERIFY(!税率削除(入力("", "", "", "1")));
    QVERIFY(税率削除(入力("", "", "", "4")));
    QCOMPARE(answers.本文一覧(), QStringList({"削除する 税率が 設定されてません", "税率ID [ 1 ] の 税率は 削除 出来ません",
                                           "税率ID [ 4 ] の 税率を 削除します\rよろしいですか"}));
    // the freed top number is given again
    QCOMPARE(画面データを変数に代入(入力("課税一般", "10", "2019/10/01")).税率ID, 4);
  }
};

TRELMONT_TEST_GUILESS_MAIN(TaxRatesTest)
#include "tst_tax_rates.moc"
