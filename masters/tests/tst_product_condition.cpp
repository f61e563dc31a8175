/*
 * Runs the modal condition dialog through Dialog::fun_MSG, which takes a field name by reference
 * and returns the condition text. The steps for the dialog are registered before the call, because
 * the call does not return until the dialog has closed. The steps type, press or cancel, and the
 * test then compares both the returned text and the field, which the dialog may have rewritten.
 * The class captions are globals that init sets for the tests.
 */
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "common/globals.h"
#include "masters/ui/master_picker.h"
#include "masters/ui/product_condition_dialog.h"
#include "platform/db.h"
#include "platform/ui/grid.h"
#include "tests/support/fixture.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace testsupport;
using Dialog = ProductConditionDialog;

class TestProductCondition : public QObject {
  Q_OBJECT
 private slots:
  // QtTest calls this before every test function and data row. The captions matter to the results:
  // "品種" is part of a message below, and "メーカー" and "分類A" are passed as field names.
  void init() {
    分類1見出し = "品種";
    分類2見出し = "メーカー";
    分類3見出し = "分類A";
  }

  // Each case: the field passed, then what is typed (Txt_0, TXt_1), whether
  // 含まれる文字 is chosen; the pair handed back.
  void typedConditions_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("anywhere");
    QTest::addColumn<QString>("gotField");
    QTest::addColumn<QString>("condition");
    QTest::newRow("range") << "仕入単価" << "100" << "500" << false << "仕入単価" << "100/500";
    QTest::newRow("one number") << "売り価格" << "300" << "" << false << "売り価格" << "300";
    QTest::newRow("from the start") << "品名" << "酒" << "" << false << "品名" << "酒";
    QTest::newRow("anywhere") << "品名" << "酒" << "" << true << "品名" << "%酒";
    // The mark moves the search from 品名 to 分類1ID, and the number is filled with zeros to four
    // digits: 12 gives 0012.
    QTest::newRow("class mark") << "品名" << "?12" << "" << false << "分類1ID" << "0012";
    // The two marks turn かな名 into 品名 and give the leading %, although 含まれる文字 is not chosen.
    QTest::newRow("name mark") << "かな名" << "!*ｻｹ" << "" << false << "品名" << "%ｻｹ";
    QTest::newRow("yen sign as the purchase price mark") << "品名" << "￥8000" << "" << false << "仕入単価" << "8000";
    QTest::newRow("no field") << "" << "酒" << "" << false << "" << "酒";
  }
  void typedConditions() {
    QFETCH(QString, field);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, anywhere);
    QFETCH(QString, gotField);
    QFETCH(QString, condition);
    TempBooks books;
    開いたら残りは棄却<Dialog>([&](Dialog* d) {
      d->Txt_0->setText(from);
      d->TXt_1->setText(to);
      if (anywhere) QTest::mouseClick(d->Option2, Qt::LeftButton);
      QTest::keyClick(d->Txt_0, Qt::Key_Return);
      // The first Enter may already have confirmed the dialog, so the second is sent just while it
      // is still open.
      if (d->isVisible()) QTest::keyClick(d->TXt_1, Qt::Key_Return);
    });
    QString f = field;
    QCOMPARE(Dialog::fun_MSG(f), condition);
    QCOMPARE(f, gotField);
  }

  void numberFieldsShowTheRange() {
    TempBooks books;
    開いたら残りは棄却<Dialog>([](Dialog* d) {
      QVERIFY(d->Opt単価検索->isChecked());
      QVERIFY(!d->Frame範囲->isHidden());
      QVERIFY(d->Frame一致->isHidden());
      QCOMPARE(d->Lblメッセージ->text(), QString("単価　又は  抽出開始する単価 と 終了単価で 入力します  "));
      // Taken while the range is still shown: the box widens once the second box has gone.
      const int narrow = d->Txt_0->width();
      // A press without a release, so the switch to 品名 has to come with the press itself.
      QTest::mousePress(d->Opt含み文字検索, Qt::LeftButton);
      QVERIFY(d->Frame範囲->isHidden());
      QVERIFY(d->Txt_0->width() > narrow);
      QCOMPARE(d->抽出項目, QString("品名"));
      d->reject();
    });
    QString f = "仕入単価";
    // Cancelling does not restore the field; the switch made before it is handed back.
    QCOMPARE(Dialog::fun_MSG(f), QString("キャンセル"));
    QCOMPARE(f, QString("品名"));
  }

  void aClassCodeMustHaveFourDigits() {
    TempBooks books;
    MsgResponder answers;
    開いたら残りは棄却<Dialog>([](Dialog* d) {
      QVERIFY(d->Opt品種検索->isChecked());
      d->Txt_0->setText("123");
      QTest::keyClick(d->Txt_0, Qt::Key_Return);
      QVERIFY(d->isVisible());
      QTest::keyClick(d, Qt::Key_Escape);
    });
    QString f = "分類1ID";
    QCOMPARE(Dialog::fun_MSG(f), QString("キャンセル"));
    QCOMPARE(answers.本文一覧(), QStringList{"品種コードは ４桁で 入力して下さい。"});
  }

  void aClassFieldPicksAndConfirmsByItself() {
    TempBooks books;
    db::exec(共通接続, "INSERT INTO MT_分類2 (分類2ID, かな2名, 分類2名) VALUES ('0005', 'ｱｶ', '赤社')");
    // The pick list opens at once; choosing its row confirms the dialog.
    開いたら残りは棄却<MasterPicker>([](MasterPicker* m) {
      // Row 0 is the heading and column 1 holds the ID, so the row is found wherever the list puts
      // it.
      for (int r = 1; r < m->MSFlexGrid6->Rows(); ++r)
        if (m->MSFlexGrid6->TextMatrix(r, 1) == "0005") m->MSFlexGrid6->setRow(r);
      m->Com決定->click();
    });
    QString f = "メーカー";
    // The condition is the name from the chosen row, not its code 0005.
    QCOMPARE(Dialog::fun_MSG(f), QString("赤社"));
    QCOMPARE(f, QString("メーカー"));
  }

  void aCancelledPickFallsBackToTheDefaultField() {
    TempBooks books;
    開いたら<MasterPicker>([](MasterPicker* m) {
      // Registered before the reject, so the steps are waiting when control comes back to the
      // condition dialog.
      開いたら残りは棄却<Dialog>([](Dialog* d) {
        QVERIFY(d->Opt含み文字検索->isChecked());
        QCOMPARE(d->Txt_0->text(), QString());
        d->close();
      });
      m->reject();
    });
    QString f = "分類A";
    QCOMPARE(Dialog::fun_MSG(f), QString("キャンセル"));
    QCOMPARE(f, QString("品名"));
  }
};

TRELMONT_TEST_MAIN(TestProductCondition)
#include "tst_product_condition.moc"
