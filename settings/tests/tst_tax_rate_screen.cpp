/*
 * Drives the tax-rate screen as a user would, by buttons, keys and pick lists, and checks the
 * fields, the messages and the rows that reach the book. Modal windows block the click or key that
 * opens them, so the code that handles them is queued beforehand. Saved results are read back from
 * 消費税率TBL as short text lines, against starter rows numbered 1 to 4.
 */
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/eras.h"
#include "common/globals.h"
#include "common/ui/code_table_entry.h"
#include "common/ui/date_entry_dialog.h"
#include "masters/ui/scroll_pickers.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/ui/control_array.h"
#include "settings/ui/tax_rate_screen.h"
#include "tests/support/fixture.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using testsupport::MsgResponder;

namespace {

// One line per row as number:rate:date:class, for example "3:0.08:2014/04/01:1". Sorted by number,
// so last() is the greatest one and, with the starter rows, index 2 is row 3.
QStringList 行() {
  QStringList out;
  db::Query q(共通接続, "SELECT 税率ID, 税率, 施行年月日, 区分ID FROM 消費税率TBL ORDER BY 税率ID");
  while (q.next()) out << QString("%1:%2:%3:%4").arg(q.text(0), QString::number(q.value(1).toDouble()), q.text(2), q.text(3));
  return out;
}

// Runs 操作 on the tax-rate pick list once it is up.
void 一覧で(std::function<void(TaxRatePicker*)> 操作) {
  // Must be called before the click that opens the list: the timer fires inside the list's own
  // event loop. 操作 is copied because the caller's argument is gone by then.
  QTimer::singleShot(0, [操作] {
    auto* p = dynamic_cast<TaxRatePicker*>(QApplication::activeModalWidget());
    QVERIFY(p);
    操作(p);
  });
}

// Loads the row of 税率ID through the button and its pick list.
void 参照(TaxRateScreen& w, int 税率ID) {
  一覧で([税率ID](TaxRatePicker* p) {
    // The control array is searched from 1 up to UBound.
    for (int i = 1; i <= p->Lbl番号->UBound(); ++i)
      if ((*p->Lbl番号)[i]->text().trimmed() == QString::number(税率ID)) {
        QTest::mouseClick((*p->Lbl名)[i], Qt::LeftButton);
        return;
      }
    // Closing the list first lets the blocked click return; then the failure is recorded.
    p->close();
    QFAIL("row not listed");
  });
  w.Com参照->click();
}

// Sets the texts without sending keys, so the Enter and focus handling plays no part in tests that
// use it.
void 入力(TaxRateScreen& w, const QString& 区分, const QString& 率, const QString& 日) {
  w.Combo課税区分名->setEditText(区分);
  w.Txt課税率->setText(率);
  w.Txt施行年月日->setText(日);
}

}  // namespace

// In each test the book is declared before the screen, so the screen is destroyed first and never
// outlives the data it works on.
class TaxRateScreenTest : public QObject {
  Q_OBJECT
 private slots:

  void opensOnANewRowWithTheClasses() {
    testsupport::TempBooks books;
    年号表読込み();
    // Sort position 0 puts this class at the top although its number, 3, is the greatest, which
    // shows that the list follows 並順. The first entry is also the one preselected.
    db::exec(共通接続, "INSERT INTO 課税区分TBL (区分ID, 区分名, 並順) VALUES (3, '軽減', 0)");
    TaxRateScreen w;
    QCOMPARE(w.objectName(), "設定_消費税率の変更");
    QCOMPARE(w.windowTitle(), "消費税率の変更設定");
    QCOMPARE(w.Lbl税率ID->text(), "新規登録");
    QStringList items;
    for (int i = 0; i < w.Combo課税区分名->count(); ++i) items << w.Combo課税区分名->itemText(i);
    QCOMPARE(items, QStringList({"軽減", "課税一般", "非課税"}));
    QCOMPARE(w.Combo課税区分名->currentText(), "軽減");
    QCOMPARE(w.Com保存->toolTip(), "新規入力した時 ここで 必ず 登録しておきます");
  }

  // A loaded row shows its rate in percent and its date in era form; saving
  // it changes that row; the fixed rows are shown but refused.
  void loadedRowIsChangedInPlace() {
    testsupport::TempBooks books;
    年号表読込み();
    MsgResponder answers;
    TaxRateScreen w;
    参照(w, 3);
    QCOMPARE(w.Lbl税率ID->text(), "3");
    // The stored 0.08 is shown as 8, and 2014/04/01 as Heisei 26 (2014 - 1988). Saving reverses
    // both: 9 is stored as 0.09 and the date as 2014/04/01.
    QCOMPARE(w.Txt課税率->text(), "8");
    QCOMPARE(w.Txt施行年月日->text(), "H 26 04 01");
    QCOMPARE(w.Combo課税区分名->currentText(), "課税一般");
    w.Txt課税率->setText("9");
    w.Com保存->click();
    QCOMPARE(行()[2], "3:0.09:2014/04/01:1");
    QCOMPARE(answers.本文一覧().last(), "登録完了");
    QCOMPARE(w.Lbl税率ID->text(), "3");
    answers.消去();
    // Row 2 can be loaded and read, but saving it ends in a single refusal with no question before
    // it.
    参照(w, 2);
    QCOMPARE(w.Txt課税率->text(), "5");
    w.Com保存->click();
    QCOMPARE(answers.本文一覧(), QStringList{"表示中の税率は 変更出来ません"});
  }

  void cancelledPickKeepsTheScreen() {
    testsupport::TempBooks books;
    TaxRateScreen w;
    入力(w, "課税一般", "12", "2030/01/01");
    一覧で([](TaxRatePicker* p) { p->Comキャンセル->click(); });
    w.Com参照->click();
    // Cancelling leaves both the new-row label and the typed values alone.
    QCOMPARE(w.Lbl税率ID->text(), "新規登録");
    QCOMPARE(w.Txt課税率->text(), "12");
  }

  // After a new row the screen stays on a new row: saving again is caught
  // as a repeat.
  void newRowThenTheSameAgainIsRefused() {
    testsupport::TempBooks books;
    年号表読込み();
    MsgResponder answers;
    TaxRateScreen w;
    入力(w, "課税一般", "12", "2030/01/01");
    w.Com保存->click();
    // The new row gets 5, one above the starter rows' greatest number, and 12 percent is stored as
    // 0.12.
    QCOMPARE(行().last(), "5:0.12:2030/01/01:1");
    QVERIFY(answers.本文一覧().first().endsWith("で 新規登録 します"));
    QCOMPARE(w.Lbl税率ID->text(), "新規登録");
    answers.消去();
    // The fields still hold the saved values, so the second save meets its own row: one refusal,
    // no question, no row 6.
    w.Com保存->click();
    QCOMPARE(answers.件数(), 1);
    QVERIFY(answers.本文一覧().first().startsWith("ただ今　入力した"));
    QCOMPARE(行().last(), "5:0.12:2030/01/01:1");
  }

  void deletingReturnsToANewRow() {
    testsupport::TempBooks books;
    年号表読込み();
    MsgResponder answers;
    TaxRateScreen w;
    // With the new-row label showing there is no row to delete, so a message appears and no
    // question.
    w.Com削除->click();
    QCOMPARE(answers.本文一覧(), QStringList{"削除する 税率が 設定されてません"});
    参照(w, 4);
    answers.消去();
    answers.答え({msgbox::vbYes});
    w.Com削除->click();
    QCOMPARE(answers.本文一覧(), QStringList{"税率ID [ 4 ] の 税率を 削除します\rよろしいですか"});
    // The first button is preselected here, unlike the question about a repeated rate, which
    // preselects No.
    QCOMPARE(answers.記録().first().既定ボタン(), 0);
    QCOMPARE(w.Lbl税率ID->text(), "新規登録");
    // After a delete the class is blank; on opening, the first class is preselected.
    QCOMPARE(w.Combo課税区分名->currentText(), "");
    QCOMPARE(w.Txt課税率->text(), "");
    QCOMPARE(w.Txt施行年月日->text(), "");
    QVERIFY(!行().join(" ").contains("2019/10/01"));
    // the freed number is given to the next row
    入力(w, "課税一般", "10", "2019/10/01");
    w.Com保存->click();
    // With row 4 gone the greatest number is 3, so the next row is 4 again.
    QCOMPARE(行().last(), "4:0.1:2019/10/01:1");
  }

  void clearEmptiesTheScreen() {
    testsupport::TempBooks books;
    TaxRateScreen w;
    参照(w, 3);
    w.Comクリアー->click();
    QCOMPARE(w.Lbl税率ID->text(), "新規登録");
    // The joined text is empty only if all three fields are.
    QCOMPARE(w.Combo課税区分名->currentText() + w.Txt課税率->text() + w.Txt施行年月日->text(), "");
  }

  void enterMovesOnAndChecksTheDate_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("era") << "R 2 4 1" << true;
    QTest::newRow("western") << "2020/04/01" << true;
    QTest::newRow("no date") << "2020/13/01" << false;
    QTest::newRow("letters") << "あした" << false;
  }
  void enterMovesOnAndChecksTheDate() {
    QFETCH(QString, date);
    QFETCH(bool, accepted);
    testsupport::TempBooks books;
    年号表読込み();
    MsgResponder answers;
    TaxRateScreen w;
    w.show();
    // hasFocus() is true only in the active window, so the checks below need this wait.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Combo課税区分名->setFocus();
    QTest::keyClick(w.Combo課税区分名, Qt::Key_Return);
    QVERIFY(w.Txt課税率->hasFocus());
    // The date button appears only while the date box is in use: hidden on the rate box, shown
    // once Enter reaches the date, hidden again when the date is accepted.
    QVERIFY(w.Com日付入力->isHidden());
    QTest::keyClick(w.Txt課税率, Qt::Key_Return);
    QVERIFY(w.Txt施行年月日->hasFocus());
    QVERIFY(!w.Com日付入力->isHidden());
    w.Txt施行年月日->setText(date);
    QTest::keyClick(w.Txt施行年月日, Qt::Key_Return);
    // The check does not rewrite the entry: "R 2 4 1" stays as typed, and so does a refused one,
    // with the focus kept on it.
    QCOMPARE(w.Txt施行年月日->text(), date);
    QCOMPARE(w.Com保存->hasFocus(), accepted);
    QCOMPARE(w.Txt施行年月日->hasFocus(), !accepted);
    QCOMPARE(answers.本文一覧(), accepted ? QStringList{} : QStringList{"施行年月日の入力間違い"});
    if (accepted) QVERIFY(w.Com日付入力->isHidden());
  }

  void dateDialogFillsTheBox_data() {
    QTest::addColumn<bool>("cancel");
    QTest::newRow("picked") << false;
    QTest::newRow("cancelled") << true;
  }
  void dateDialogFillsTheBox() {
    QFETCH(bool, cancel);
    testsupport::TempBooks books;
    年号表読込み();
    TaxRateScreen w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Txt施行年月日->setFocus();
    w.Txt施行年月日->setText("R 01 10 01");
    QString shown;
    // Registered before F9, which returns only after the dialog has closed; capturing locals by
    // reference is therefore valid.
    testsupport::開いたら<DateEntryDialog>([&](DateEntryDialog* d) {
      shown = d->Txt年->text() + "/" + d->Txt月->text() + "/" + d->Txt日->text();
      (cancel ? d->Comキャンセル : d->Com完了)->click();
    });
    QTest::keyClick(w.Txt施行年月日, Qt::Key_F9);
    QCOMPARE(shown.trimmed(), "R 01/10/01");  // the box text is the default
    // the dialog just closed: the window's focus child, active or not
    QCOMPARE(w.focusWidget(), cancel ? static_cast<QWidget*>(w.Txt施行年月日) : w.Com保存);
    if (!cancel) QCOMPARE(w.Txt施行年月日->text(), "R 01 10 01");
  }

  void taxClassButtonOpensTheEditor() {
    testsupport::TempBooks books;
    QStringList opened;
    auto old = code_table_entry::登録手続き();
    // The function returns a reference, so assigning to it replaces the opener for the whole
    // program. This one just records the table name.
    code_table_entry::登録手続き() = [&](const QString& 表名, QWidget*) { opened << 表名; };
    TaxRateScreen w;
    w.Com課税区分登録->click();
    // Put back before the check, because a failing check returns at once and would leave a
    // function that refers to the destroyed list.
    code_table_entry::登録手続き() = old;
    QCOMPARE(opened, QStringList{"課税区分TBL"});
  }
};

TRELMONT_TEST_MAIN(TaxRateScreenTest)
#include "tst_tax_rate_screen.moc"
