/*
 * Drives the question box with keys and clicks and checks its answer codes, button layout, text
 * size, place on the screen and behaviour under the write lock. A FUNMSGBOX call blocks until its
 * box closes, so the steps for the open box have to be handed over beforehand, through 開いたら残りは棄却
 * or a zero timer. What the steps see is copied into locals and compared after the call has
 * returned. The data tables pick the FUNMSGBOX variant by number, and 呼ぶ turns that number into
 * the call.
 */
#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "common/globals.h"
#include "common/ui/screen_place.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/screen.h"
#include "shell/ui/question_box.h"
#include "tests/support/button_face.h"
#include "tests/support/desktop.h"
#include "tests/support/fixture.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using testsupport::開いたら残りは棄却;

namespace {

QPushButton* 釦(QWidget* d, const char* name) { return d->findChild<QPushButton*>(QString::fromUtf8(name)); }

// Numbers without a case fall to FUNMSGBOX_0, so a new variant needs its own case here before a
// table can name it.
int16_t 呼ぶ(int 関数, const QString& 本文) {
  switch (関数) {
    case 2: return メッセージボックス::FUNMSGBOX_2(本文);
    case 3: return メッセージボックス::FUNMSGBOX_3(本文);
    default: return メッセージボックス::FUNMSGBOX_0(本文);
  }
}

// Keys as the user presses them, each to the widget that has the focus.
void 押す(QDialog* d, const QString& keys) {
  for (const QString& k : keys.split(' ', Qt::SkipEmptyParts)) {
    // Looked up again for each key because Tab moves the focus: in "Tab Enter" the Enter has to
    // reach the button that Tab went to. Without a focus widget the dialog itself gets the key.
    QWidget* target = d->focusWidget() ? d->focusWidget() : d;
    // A word that matches no key name is taken as a button's object name and clicked, so it must
    // name a button the box has.
    if (k == "Y") QTest::keyClick(target, Qt::Key_Y);
    else if (k == "N") QTest::keyClick(target, Qt::Key_N);
    else if (k == "Esc") QTest::keyClick(target, Qt::Key_Escape);
    else if (k == "Enter") QTest::keyClick(target, Qt::Key_Return);
    else if (k == "Tab") QTest::keyClick(target, Qt::Key_Tab);
    else QTest::mouseClick(釦(d, k.toUtf8().constData()), Qt::LeftButton);
  }
}

// A snapshot to be taken while the box is open, since isVisible() is false for every button once
// the box has closed.
struct 配置 {
  bool noVisible = false;
  QStringList captions;  // ComOK, ComNO, Comキャンセル
  QList<int> lefts;      // the same order, pixels
  QWidget* focus = nullptr;
  QWidget* ok = nullptr;
  QString text;
};

配置 読む(QDialog* d) {
  配置 p;
  p.noVisible = 釦(d, "ComNO")->isVisible();
  for (const char* n : {"ComOK", "ComNO", "Comキャンセル"}) {
    p.captions << 釦(d, n)->text();
    p.lefts << 釦(d, n)->x();
  }
  p.focus = d->focusWidget();
  p.ok = 釦(d, "ComOK");
  p.text = d->findChild<QPlainTextEdit*>("Txtメッセージ")->toPlainText();
  return p;
}

// Only x is read from the result; the y of 0 and the size of 1 by 1 are fillers.
int 左(int twips) { return screen_place::twips(twips, 0, 1, 1).x(); }

// The boxes of the shell shown while the write lock may be held.
QMap<QString, std::function<void()>> 書込み中の表示() {
  QMap<QString, std::function<void()>> t;
  t["question box"] = [] {
    // Queued before the box opens, as nothing after the blocking call runs until the box is gone.
    // The timer fires in the box's own event loop and rejects it.
    QTimer::singleShot(0, [] {
      if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    });
    QuestionBox::FUNMSGBOX_0("保存しますか");
  };
  return t;
}

}  // namespace

class TestQuestionBox : public QObject {
  Q_OBJECT
 private slots:
  void answers_data() {
    QTest::addColumn<int>("function");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("result");
    // The codes are 6 for yes, 7 for no and 2 for cancel. Variant 0 has its イイエ on Comキャンセル, so N
    // gives 2 there but 7 in variants 2 and 3.
    QTest::newRow("0: Y") << 0 << "Y" << 6;
    QTest::newRow("0: N") << 0 << "N" << 2;
    QTest::newRow("0: Esc") << 0 << "Esc" << 2;
    QTest::newRow("0: Enter on the opening focus") << 0 << "Enter" << 6;
    // ComNO is hidden in variant 0, so one Tab goes from ComOK to Comキャンセル and a second returns to
    // ComOK. Variant 3 has three stops, hence 7, 2 and 6 after one, two and three Tabs.
    QTest::newRow("0: Tab Enter") << 0 << "Tab Enter" << 2;
    QTest::newRow("0: tabbing cycles") << 0 << "Tab Tab Enter" << 6;
    QTest::newRow("0: click イイエ") << 0 << "Comキャンセル" << 2;
    QTest::newRow("3: Y") << 3 << "Y" << 6;
    QTest::newRow("3: N") << 3 << "N" << 7;
    QTest::newRow("3: Esc") << 3 << "Esc" << 2;
    QTest::newRow("3: Tab Enter") << 3 << "Tab Enter" << 7;
    QTest::newRow("3: Tab Tab Enter") << 3 << "Tab Tab Enter" << 2;
    QTest::newRow("3: tabbing cycles") << 3 << "Tab Tab Tab Enter" << 6;
    QTest::newRow("2: N") << 2 << "N" << 7;
    QTest::newRow("2: click 新規作成") << 2 << "ComNO" << 7;
    QTest::newRow("2: click キャンセル") << 2 << "Comキャンセル" << 2;
  }
  void answers() {
    QFETCH(int, function);
    QFETCH(QString, keys);
    QFETCH(int, result);
    開いたら残りは棄却([keys](QDialog* d) { 押す(d, keys); });
    QCOMPARE(int(呼ぶ(function, "よろしいですか")), result);
  }

  // Its buttons show their orange flat on their faces, the caption readable
  // on it.
  void buttonsShowTheirColour_data() {
    QTest::addColumn<QString>("name");
    for (const char* n : {"ComOK", "Comキャンセル"}) QTest::newRow(n) << QString::fromUtf8(n);
  }
  void buttonsShowTheirColour() {
    QFETCH(QString, name);
    // Shown directly instead of through a FUNMSGBOX call, so no modal loop blocks the test and no
    // steps are needed.
    QuestionBox d;
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    testsupport::面の色と字(&d, name, QColor(255, 192, 128));
  }

  void layout_data() {
    QTest::addColumn<int>("function");
    QTest::addColumn<bool>("three");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("FUNMSGBOX_0") << 0 << false << QStringList{"ハイ [ Y ]", "", "イイエ [ N ]"};
    QTest::newRow("FUNMSGBOX_2") << 2 << true << QStringList{"再編集", "新規作成", "キャンセル"};
    QTest::newRow("FUNMSGBOX_3") << 3 << true << QStringList{"最前面へ", "最背面へ", "キャンセル"};
  }
  void layout() {
    QFETCH(int, function);
    QFETCH(bool, three);
    QFETCH(QStringList, captions);
    int beeps = 0;
    // The counter stands in for the beep and refers to the local beeps, so the previous function
    // must be back before this method ends.
    auto previous = beep::置換([&beeps] { ++beeps; });
    配置 p;
    開いたら残りは棄却([&p](QDialog* d) {
      p = 読む(d);
      押す(d, "Y");
    });
    呼ぶ(function, "一行目\r二行目");
    // Restored ahead of the comparisons, because a failing QCOMPARE returns at once and would
    // leave the counter installed.
    beep::置換(previous);
    QCOMPARE(beeps, 1);
    QCOMPARE(p.noVisible, three);
    QCOMPARE(p.captions, captions);
    // two buttons: ハイ in the middle; three: ComOK left, ComNO middle
    QCOMPARE(p.lefts[0], 左(three ? 330 : 1942));
    if (three) QCOMPARE(p.lefts[1], 左(1942));
    QCOMPARE(p.lefts[2], 左(3555));
    QCOMPARE(p.focus, p.ok);
    // The \r in the message counts as a line break, which toPlainText() gives back as \n.
    QCOMPARE(p.text, QString("一行目\n二行目"));
  }

  // A question is read whole in the box as drawn: its letters get smaller,
  // down to the program's own size, until every line stands in the text
  // box; a question longer than that still scrolls.
  void questionReadsWhole_data() {
    QTest::addColumn<QString>("本文");
    QTest::addColumn<bool>("whole");
    QTest::newRow("short") << "よろしいですか" << true;
    QTest::newRow("the stocktaking save")
        << "違算品目 [ 2 ] 点\r\n\r\n違算額計 [ 1,800 ] 円\r\n\r\n月 度     [ R 08年 05月 ]\r\n\r\n日 付     [ "
           "R08年 05月 01日 ]\r\n\r\nで 保存します\r\n\r\nよろしいですか"
        << true;
    // Forty lines and the closing question make 41, too many even at the smallest type.
    QTest::newRow("longer than the box") << QString("一行\r").repeated(40) + "よろしいですか" << false;
  }
  void questionReadsWhole() {
    QFETCH(QString, 本文);
    QFETCH(bool, whole);
    // Neither start value can pass: if the steps never ran, the size of 0 would fail the lower
    // bound of 9.
    int 範囲 = -1;
    double 大きさ = 0;
    開いたら残りは棄却([&](QDialog* d) {
      auto* t = d->findChild<QPlainTextEdit*>("Txtメッセージ");
      // A scroll bar maximum of 0 means that there is nothing to scroll, so every line is in view.
      範囲 = t->verticalScrollBar()->maximum();
      大きさ = t->font().pointSizeF();
      押す(d, "Y");
    });
    メッセージボックス::FUNMSGBOX_0(本文);
    QVERIFY(大きさ >= 9);
    QVERIFY(大きさ <= 12);
    if (whole)
      QCOMPARE(範囲, 0);
    else
      QVERIFY(範囲 > 0);
    // Text that already fits must keep the full 12 points, so shrinking happens only where it is
    // needed.
    if (本文 == "よろしいですか") QCOMPARE(大きさ, 12.0);
  }

  void secondCallShowsTheDesignLayoutAgain() {
    開いたら残りは棄却([](QDialog* d) { 押す(d, "Y"); });
    // Variant 3 comes first because it changes the captions, shows ComNO and moves ComOK to the
    // left; the variant 0 call below must find none of that left over.
    QCOMPARE(int(メッセージボックス::FUNMSGBOX_3("前へ?")), 6);
    配置 p;
    開いたら残りは棄却([&p](QDialog* d) {
      p = 読む(d);
      押す(d, "N");
    });
    QCOMPARE(int(メッセージボックス::FUNMSGBOX_0("保存?")), 2);
    QVERIFY(!p.noVisible);
    QCOMPARE(p.captions[0], QString("ハイ [ Y ]"));
    QCOMPARE(p.captions[2], QString("イイエ [ N ]"));
    QCOMPARE(p.lefts[0], 左(1942));
  }

  void opensAboveTheCentreOfTheMainWindow() {
    QWidget main;
    main.setObjectName("MDI親");
    // Makes this test's window count as the main window. It is declared after main and so is
    // destroyed before it.
    const testsupport::暫定 主画面判定(screen_place::主画面判定設定, testsupport::この窓(&main));
    main.setGeometry(40, 30, 700, 520);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    const QRect m = main.frameGeometry();
    QRect box;
    開いたら残りは棄却([&box](QDialog* d) {
      box = d->frameGeometry();
      押す(d, "Y");
    });
    メッセージボックス::FUNMSGBOX_0("位置");
    // With a main frame at x 40, 700 wide, and a box 300 wide, x is 40 + 400 / 2 = 240. The y is
    // worked out alike, less 200 twips, which puts the box a little above the centre.
    QCOMPARE(box.x(), m.x() + (m.width() - box.width()) / 2);
    QCOMPARE(box.y(), m.y() + (m.height() - box.height()) / 2 - screen::twipsToPixelsY(200));
  }

  // Nothing waits on the user while the book's write lock is held: the test
  // support hears of the question box shown inside a write transaction, as
  // of the other boxes, and of none once it has ended.
  void heardOnlyWhileTheLockIsHeld_data() {
    QTest::addColumn<QString>("what");
    for (const QString& k : 書込み中の表示().keys()) QTest::newRow(qPrintable(k)) << k;
  }
  void heardOnlyWhileTheLockIsHeld() {
    QFETCH(QString, what);
    testsupport::TempBooks books;
    QStringList 聞いた;
    testsupport::書込み中表示点検 点検([&](const QString& 文) { 聞いた << 文; });
    const auto 見せる = 書込み中の表示().value(what);
    {
      // The inner block bounds the transaction: it ends without a commit, so the second showing
      // happens with the lock released.
      db::Transaction t(共通接続);
      見せる();
    }
    QCOMPARE(聞いた.size(), 1);
    QVERIFY2(聞いた[0].contains("write lock"), qPrintable(聞いた[0]));
    // rolled back: the same is no longer heard of
    見せる();
    QCOMPARE(聞いた.size(), 1);
  }
};

TRELMONT_TEST_MAIN(TestQuestionBox)
#include "tst_question_box.moc"
