/*
 * Drives the modal search-condition dialog through its one shared instance and checks the answer
 * and the column it hands back. A test gives its steps as a lambda to 呼ぶ, which queues them on the
 * event loop and then blocks in fun_MSG. The steps run inside that modal loop, copy what they see
 * into locals of the test and end the dialog; most comparisons follow once the call has returned.
 * The steps must be queued before the dialog opens, and what a test sets on the shared instance
 * beforehand can reach the call.
 */
#include <QtTest>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "masters/ui/search_condition_dialog.h"
#include "tests/support/test_main.h"

namespace {

using 画面 = SearchConditionDialog;

// Runs 操作 on the dialog once its modal loop is running and the window is
// active; a dialog the step leaves open is closed as by its frame.
void 開いたら(std::function<void(画面*)> 操作) {
  // A zero timer fires only when an event loop runs, here the one the modal call starts, so it has
  // to be set before that call. 操作 is captured by copy because 開いたら has returned by the time it
  // runs.
  QTimer::singleShot(0, [操作] {
    auto* d = qobject_cast<画面*>(QApplication::activeModalWidget());
    // A failing QVERIFY returns from this lambda only; the test function itself carries on after
    // the modal call.
    QVERIFY(d);
    QApplication::setActiveWindow(d);
    QVERIFY(QTest::qWaitForWindowActive(d));
    操作(d);
    // Closing ends the modal loop so that the blocked call can return. A step that confirmed or
    // cancelled has already hidden the dialog, and the close is then skipped.
    if (d->isVisible()) d->close();
  });
}

// Both results of one call: the returned string, and the column as the call left it in its
// by-reference argument.
struct 呼出し結果 {
  QString 答え;
  int 列;
};

// Blocks until the dialog is closed, so the steps may capture the test's locals by reference. The
// column is passed in a copy, which leaves the caller's start value intact for comparison:
// starting at 2 and picking the third choice gives 列 4.
呼出し結果 呼ぶ(const QString& 表, int 列, std::function<void(画面*)> 操作) {
  開いたら(std::move(操作));
  int n = 列;
  const QString r = 画面::実体().fun_MSG(表, n);
  return {r, n};
}

// Qt takes an option's click only on its mark and caption, not on the blank
// to their right: press on the mark.
// The focus moves to the text box once the release has been handled.
void 押す(QRadioButton* o) {
  // Without an explicit point QTest clicks the centre of the widget, which on a wide option lies
  // in the blank part.
  QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(6, o->height() / 2));
  QCoreApplication::processEvents();
}

// Index i stands for column i + 2 in these tests: 0 is column 2, 1 is column 3 and 2 is column 4.
// An index other than 0 or 1 gives Option3.
QRadioButton* 列の選択肢(画面* d, int i) { return i == 0 ? d->Option1 : i == 1 ? d->Option2 : d->Option3; }

}  // namespace

// Qt Test runs the private slots as tests, and one with a _data partner once per row. Captured
// values are compared after 呼ぶ because a failed check there ends the test function, whereas inside
// the steps it would end only the lambda.
class SearchConditionTest : public QObject {
  Q_OBJECT

 private slots:
  // The captions and visibility of the three column choices by table.
  void choicesByTable_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QList<bool>>("shown");
    const QList<bool> 二列{true, true, false};
    const QList<bool> 三列{true, true, true};
    QTest::newRow("MT_分類1") << "MT_分類1" << QStringList{"かな名", "品種名", ""} << 二列;
    QTest::newRow("MT_分類2") << "MT_分類2" << QStringList{"かな名", "メーカー名", ""} << 二列;
    QTest::newRow("MT_分類3") << "MT_分類3" << QStringList{"かな名", "分類A名", ""} << 二列;
    QTest::newRow("MT_続柄") << "MT_続柄" << QStringList{"かな名", "続柄名", ""} << 二列;
    QTest::newRow("摘要文") << "摘要文" << QStringList{"かな名", "摘要文", ""} << 二列;
    QTest::newRow("BC摘要文") << "BC摘要文" << QStringList{"かな名", "摘要文", ""} << 二列;
    QTest::newRow("MT_勘定科目") << "MT_勘定科目" << QStringList{"かな名", "科目名", ""} << 二列;
    QTest::newRow("MT_顧客台帳") << "MT_顧客台帳" << QStringList{"かな名", "顧客氏名", "電話番号"} << 三列;
    QTest::newRow("MT_仕入先台帳") << "MT_仕入先台帳" << QStringList{"かな名", "社名", "電話番号"} << 三列;
    QTest::newRow("商品内訳メモ") << "商品内訳メモ" << QStringList{"品種", "コメント", ""} << 二列;
    QTest::newRow("見積書TBL") << "見積書TBL" << QStringList{"日付", "顧客名", "件名"} << 三列;
    QTest::newRow("仮納品書TBL") << "仮納品書TBL" << QStringList{"日付", "顧客名", "件名"} << 三列;
    // Nothing has set a caption on Option1 ahead of this row, so the one visible choice is blank;
    // callerCaptionKept covers the captioned case.
    QTest::newRow("活動情報 without a caption") << "活動情報" << QStringList{"", "", ""}
                                               << QList<bool>{true, false, false};
    // A table name the dialog has no captions for still shows all three choices, each of them
    // blank.
    QTest::newRow("unknown table") << "MT_商品" << QStringList{"", "", ""} << 三列;
  }
  void choicesByTable() {
    QFETCH(QString, table);
    QFETCH(QStringList, captions);
    QFETCH(QList<bool>, shown);
    QStringList seen;
    QList<bool> visible;
    const auto r = 呼ぶ(table, 2, [&](画面* d) {
      for (int i = 0; i < 3; ++i) {
        seen << 列の選択肢(d, i)->text();
        // Asks whether the choice would show whenever the dialog does, so the result depends on
        // the choice's own hidden state and not on the dialog being on screen.
        visible << 列の選択肢(d, i)->isVisibleTo(d);
      }
      d->Comキャンセル->click();
    });
    QCOMPARE(seen, captions);
    QCOMPARE(visible, shown);
    // Cancelling is reported by this literal string, while closing by the window frame gives an
    // empty one, as waysOut checks.
    QCOMPARE(r.答え, QString("キャンセル"));
  }

  // The activity tables' callers caption the first choice themselves.
  void callerCaptionKept_data() {
    QTest::addColumn<QString>("table");
    QTest::newRow("活動情報") << "活動情報";
    QTest::newRow("活動使用部品等") << "活動使用部品等";
  }
  void callerCaptionKept() {
    QFETCH(QString, table);
    // Must come before the call: the frame title and the hint read inside the dialog are expected
    // to be built from this caption.
    画面::実体().Option1->setText("作業内容");
    QString frame, hint;
    // Both start as true, the opposite of what is expected, so steps that never ran cannot pass
    // the checks below.
    bool shown2 = true, shown3 = true;
    const auto r = 呼ぶ(table, 2, [&](画面* d) {
      frame = d->Frm_OPT->title();
      hint = d->Lblメッセージ->text();
      shown2 = d->Option2->isVisibleTo(d);
      shown3 = d->Option3->isVisibleTo(d);
      d->Txt_OPT->setText("点検");
      d->Com設定完了->click();
    });
    QCOMPARE(frame, QString("作業内容 検索"));
    QCOMPARE(hint, QString("作業内容の 抽出したい文字を 入力して下さい。"));
    QVERIFY(!shown2);
    QVERIFY(!shown3);
    QCOMPARE(r.答え, QString("点検"));
    QCOMPARE(r.列, 2);
  }

  // How the dialog opens for the column it is given.
  void opening_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("checked");  // index of the checked choice, -1 none
    QTest::addColumn<QString>("caption");
    // Column c checks choice c - 2, so column 3 gives index 1 and the caption 顧客氏名.
    QTest::newRow("customer name") << "MT_顧客台帳" << 3 << 1 << "顧客氏名";
    QTest::newRow("customer reading") << "MT_顧客台帳" << 2 << 0 << "かな名";
    QTest::newRow("supplier telephone") << "MT_仕入先台帳" << 4 << 2 << "電話番号";
    // The third choice is checked for column 4 even though this table hides it, and its blank
    // caption then goes into the frame and the hint.
    QTest::newRow("hidden fourth column") << "MT_分類1" << 4 << 2 << "";
    // Columns outside 2 to 4 check no choice. The caption is then empty and the frame reads " 検索",
    // with its leading blank.
    QTest::newRow("column 1") << "MT_顧客台帳" << 1 << -1 << "";
    QTest::newRow("column 0") << "摘要文" << 0 << -1 << "";
    QTest::newRow("column 5") << "MT_顧客台帳" << 5 << -1 << "";
  }
  void opening() {
    QFETCH(QString, table);
    QFETCH(int, column);
    QFETCH(int, checked);
    QFETCH(QString, caption);
    // The start values differ from what is expected: -9 appears in no row, where -1 already means
    // no choice, and "x" is not the empty text of a fresh box.
    int seenChecked = -9;
    QString frame, hint, title, text = "x";
    bool fromStart = false, contains = true, focusInBox = false;
    int help = 0;
    const auto r = 呼ぶ(table, column, [&](画面* d) {
      seenChecked = -1;
      for (int i = 0; i < 3; ++i)
        if (列の選択肢(d, i)->isChecked()) seenChecked = i;
      frame = d->Frm_OPT->title();
      hint = d->Lblメッセージ->text();
      title = d->windowTitle();
      text = d->Txt_OPT->text();
      fromStart = d->Option先頭から->isChecked();
      contains = d->Option含まれる文字->isChecked();
      // Compares the dialog's own focus child, which is known even when the application reports
      // another active window.
      focusInBox = d->focusWidget() == d->Txt_OPT;
      help = d->property("HelpContextID").toInt();
      QTest::keyClick(d->Txt_OPT, Qt::Key_Escape);
    });
    QCOMPARE(seenChecked, checked);
    QCOMPARE(frame, caption + " 検索");
    QCOMPARE(hint, caption + "の 抽出したい文字を 入力して下さい。");
    QCOMPARE(title, QString("選択条件設定"));
    QCOMPARE(text, QString());
    QVERIFY(fromStart);
    QVERIFY(!contains);
    QVERIFY(focusInBox);
    QCOMPARE(help, 53);
    QCOMPARE(r.答え, QString("キャンセル"));
    QCOMPARE(r.列, column);  // unchanged when the user chose nothing
  }

  // The answer made of the typed text, by 設定完了 or Enter in the box.
  void answers_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("containsChosen");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("containsAfter");
    QTest::newRow("from the start") << "ｱｲ" << false << false << "ｱｲ" << false;
    // Ordinary blanks go from both ends only; the one between ｱｲ and ｳ stays.
    QTest::newRow("blanks trimmed") << "  ｱｲ ｳ  " << false << true << "ｱｲ ｳ" << false;
    QTest::newRow("full-width blanks stay") << "　ｱｲ　" << false << false << "　ｱｲ　" << false;
    QTest::newRow("anywhere") << "ｱｲ" << true << false << "%ｱｲ" << true;
    // A leading star is replaced by "%" and also switches the option to Option含まれる文字, although the
    // search from the start was chosen.
    QTest::newRow("star turns anywhere on") << "*ｱｲ" << false << true << "%ｱｲ" << true;
    // Trimming comes before the test for the star, so "  *ｱｲ" counts as starting with one.
    QTest::newRow("star after blanks") << "  *ｱｲ" << false << false << "%ｱｲ" << true;
    // The star and the chosen option together give one "%", not two.
    QTest::newRow("star with anywhere chosen") << "*ｱｲ" << true << false << "%ｱｲ" << true;
    // One star is used up; the second stays in the answer as plain text.
    QTest::newRow("only the first star") << "**ｱ" << false << false << "%*ｱ" << true;
    QTest::newRow("star inside stays") << "ｱ*ｲ" << false << false << "ｱ*ｲ" << false;
    QTest::newRow("star alone") << "*" << false << true << "%" << true;
    QTest::newRow("full-width star unchanged") << "＊ｱｲ" << false << false << "＊ｱｲ" << false;
    QTest::newRow("empty from the start") << "" << false << false << "" << false;
    // An empty box gives a bare "%" here but an empty string when searching from the start, the
    // same answer as closing by the frame.
    QTest::newRow("empty anywhere") << "" << true << true << "%" << true;
    QTest::newRow("blanks only") << "   " << false << false << "" << false;
    QTest::newRow("pattern marks pass") << "?ｱ_%[" << false << false << "?ｱ_%[" << false;
  }
  void answers() {
    QFETCH(QString, typed);
    QFETCH(bool, containsChosen);
    QFETCH(bool, byEnter);
    QFETCH(QString, answer);
    QFETCH(bool, containsAfter);
    const auto r = 呼ぶ("MT_顧客台帳", 2, [&](画面* d) {
      if (containsChosen) 押す(d->Option含まれる文字);
      d->Txt_OPT->setText(typed);
      if (byEnter)
        QTest::keyClick(d->Txt_OPT, Qt::Key_Return);
      else
        QTest::mouseClick(d->Com設定完了, Qt::LeftButton);
    });
    QCOMPARE(r.答え, answer);
    QCOMPARE(r.列, 2);
    // The instance outlives the call, so the option the answer was made with can still be read
    // after the dialog has closed.
    QCOMPARE(画面::実体().Option含まれる文字->isChecked(), containsAfter);
  }

  // Typed keys reach the box as text; F9 adds "?" at the end wherever the
  // caret stands and is not typed itself.
  void typingAndF9() {
    QString shown;
    int caret = -1;
    const auto r = 呼ぶ("摘要文", 3, [&](画面* d) {
      QTest::keyClicks(d->Txt_OPT, "ab");
      d->Txt_OPT->setCursorPosition(0);
      QTest::keyClick(d->Txt_OPT, Qt::Key_F9);
      QTest::keyClick(d->Txt_OPT, Qt::Key_F9);
      shown = d->Txt_OPT->text();
      caret = d->Txt_OPT->cursorPosition();
      // Key_Enter is the keypad key; the other tests confirm with Key_Return, so both are covered.
      QTest::keyClick(d->Txt_OPT, Qt::Key_Enter);
    });
    QCOMPARE(shown, QString("ab??"));
    QCOMPARE(caret, 4);
    QCOMPARE(r.答え, QString("ab??"));
    QCOMPARE(r.列, 3);
  }

  // Every way out hands back the column chosen last.
  void waysOut_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("answer");
    QTest::newRow("Esc in the box") << "esc" << "キャンセル";
    QTest::newRow("Esc on an option") << "esc option" << "キャンセル";
    QTest::newRow("キャンセル button") << "cancel" << "キャンセル";
    QTest::newRow("Enter on キャンセル") << "enter cancel" << "キャンセル";
    // Closing by the frame answers with an empty string instead of キャンセル, so a caller can tell the
    // two apart.
    QTest::newRow("window frame") << "frame" << "";
    QTest::newRow("設定完了") << "done" << "090";
    QTest::newRow("Enter on 設定完了") << "enter done" << "090";
  }
  void waysOut() {
    QFETCH(QString, way);
    QFETCH(QString, answer);
    const auto r = 呼ぶ("MT_仕入先台帳", 2, [&](画面* d) {
      // The call starts at column 2 and the third choice is picked, so each row must return 4, the
      // cancelled ones included.
      押す(d->Option3);
      // The blanks around 090 show that the confirming ways trim the text; the other ways give an
      // answer that does not depend on it.
      d->Txt_OPT->setText(" 090 ");
      if (way == "esc") {
        QTest::keyClick(d->Txt_OPT, Qt::Key_Escape);
      } else if (way == "esc option") {
        d->Option2->setFocus();
        QTest::keyClick(d->Option2, Qt::Key_Escape);
      } else if (way == "cancel") {
        QTest::mouseClick(d->Comキャンセル, Qt::LeftButton);
      } else if (way == "enter cancel") {
        d->Comキャンセル->setFocus();
        QTest::keyClick(d->Comキャンセル, Qt::Key_Return);
      } else if (way == "frame") {
        d->close();
      } else if (way == "done") {
        QTest::mouseClick(d->Com設定完了, Qt::LeftButton);
      } else {
        // Takes the remaining row, "enter done"; a further way needs its own branch ahead of this
        // one.
        d->Com設定完了->setFocus();
        QTest::keyClick(d->Com設定完了, Qt::Key_Return);
      }
    });
    QCOMPARE(r.答え, answer);
    QCOMPARE(r.列, 4);
  }

  // A choice renames the frame and the hint, and the mouse's release on
  // any option leaves the focus in the text box.
  void choosingAColumn_data() {
    QTest::addColumn<int>("option");  // 0-2 column choices, 3 start, 4 anywhere
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Option1") << 0 << 2 << "かな名";
    QTest::newRow("Option2") << 1 << 3 << "顧客氏名";
    QTest::newRow("Option3") << 2 << 4 << "電話番号";
    // The last two options set how to search and not where, so column 3 and its caption stay as
    // they were given.
    QTest::newRow("Option先頭から") << 3 << 3 << "顧客氏名";
    QTest::newRow("Option含まれる文字") << 4 << 3 << "顧客氏名";
  }
  void choosingAColumn() {
    QFETCH(int, option);
    QFETCH(int, column);
    QFETCH(QString, caption);
    QString frame, hint;
    bool focusInBox = false;
    const auto r = 呼ぶ("MT_顧客台帳", 3, [&](画面* d) {
      QRadioButton* o = option < 3 ? 列の選択肢(d, option) : option == 3 ? d->Option先頭から : d->Option含まれる文字;
      // The search from the start is already chosen when the dialog opens, so the other option is
      // pressed first to make the press under test a real change.
      if (option == 3) 押す(d->Option含まれる文字);
      // Moves the focus away from the text box, so that finding it there afterwards is the work of
      // the press.
      d->Com設定完了->setFocus();
      押す(o);
      frame = d->Frm_OPT->title();
      hint = d->Lblメッセージ->text();
      focusInBox = d->Txt_OPT->hasFocus();
      QTest::keyClicks(d->Txt_OPT, "1");
      QTest::keyClick(d->Txt_OPT, Qt::Key_Return);
    });
    QCOMPARE(frame, caption + " 検索");
    QCOMPARE(hint, caption + "の 抽出したい文字を 入力して下さい。");
    QVERIFY(focusInBox);
    // QString("%1") is literal text here, as no arg() follows: the "%" of a search anywhere and
    // the typed 1.
    QCOMPARE(r.答え, option == 4 ? QString("%1") : QString("1"));
    QCOMPARE(r.列, column);
  }

  // Arrow keys move the choice within the frame as a click does.
  void arrowKeysChoose() {
    QString frame;
    const auto r = 呼ぶ("MT_顧客台帳", 2, [&](画面* d) {
      // Column 2 opens with Option1 checked, so one Down moves to Option2, and column 3 comes back
      // even though the dialog is cancelled.
      d->Option1->setFocus();
      QTest::keyClick(d->Option1, Qt::Key_Down);
      frame = d->Frm_OPT->title();
      d->Comキャンセル->click();
    });
    QCOMPARE(frame, QString("顧客氏名 検索"));
    QCOMPARE(r.列, 3);
  }

  // Enter on an option button confirms nothing.
  void enterOnOptionStays() {
    bool open = false;
    const auto r = 呼ぶ("MT_顧客台帳", 2, [&](画面* d) {
      d->Txt_OPT->setText("ｱ");
      d->Option含まれる文字->setFocus();
      QTest::keyClick(d->Option含まれる文字, Qt::Key_Return);
      // Read before the cancel click, since that click closes the dialog in any case.
      open = d->isVisible();
      d->Comキャンセル->click();
    });
    QVERIFY(open);
    QCOMPARE(r.答え, QString("キャンセル"));
  }

  // Each call starts afresh: empty box, search from the start, the next
  // table's captions over the design state.
  void eachCallAfresh() {
    // Leaves the instance with the search anywhere chosen, text in the box and a customer caption
    // on each choice; the next call must show none of it.
    呼ぶ("MT_顧客台帳", 4, [](画面* d) {
      押す(d->Option含まれる文字);
      d->Txt_OPT->setText("03");
      d->Com設定完了->click();
    });
    QStringList captions;
    QList<bool> shown;
    QString text = "x";
    bool fromStart = false;
    QString frame;
    const auto r = 呼ぶ("活動情報", 4, [&](画面* d) {
      for (int i = 0; i < 3; ++i) {
        captions << 列の選択肢(d, i)->text();
        shown << 列の選択肢(d, i)->isVisibleTo(d);
      }
      text = d->Txt_OPT->text();
      fromStart = d->Option先頭から->isChecked();
      frame = d->Frm_OPT->title();
      d->Com設定完了->click();
    });
    QCOMPARE(captions, QStringList({"", "", ""}));
    QCOMPARE(shown, QList<bool>({true, false, false}));
    QCOMPARE(text, QString());
    QVERIFY(fromStart);
    QCOMPARE(frame, QString(" 検索"));  // the hidden fourth choice has no caption
    QCOMPARE(r.答え, QString());
    QCOMPARE(r.列, 4);

    shown.clear();
    // The previous table hid the second and third choices, and this one must bring them back.
    呼ぶ("見積書TBL", 2, [&](画面* d) {
      for (int i = 0; i < 3; ++i) shown << 列の選択肢(d, i)->isVisibleTo(d);
      d->Comキャンセル->click();
    });
    QCOMPARE(shown, QList<bool>({true, true, true}));
  }

  // One instance for every caller; a caller may place it before the call.
  void placedByTheCaller() {
    画面& d = 画面::実体();
    QCOMPARE(&画面::実体(), &d);
    QCOMPARE(d.objectName(), QString("選択_マスターの条件設定"));
    // The position is set while the dialog is closed and must survive its opening, where the steps
    // read it.
    d.move(137, 91);
    QPoint at;
    呼ぶ("MT_顧客台帳", 2, [&](画面* w) {
      QCOMPARE(w, &d);
      at = w->pos();
      w->Comキャンセル->click();
    });
    QCOMPARE(at, QPoint(137, 91));
  }
};

TRELMONT_TEST_MAIN(SearchConditionTest)
#include "tst_search_condition.moc"
