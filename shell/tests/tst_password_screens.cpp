/*
 * Drives the password prompt and the password setting screen as a user would, by keys and clicks,
 * and checks their messages, their results and the record left in DBPS.dat. A test that opens a
 * dialog first prepares the stored record, then queues its steps with 開いたら, then makes the call
 * that blocks in the dialog's modal loop. The steps run inside that loop and copy what they see
 * into the test's locals, which are compared after the call has come back. MsgResponder answers
 * and records the message boxes, and EndCatcher counts the ends of the program.
 */
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "common/workstation_file.h"
#include "shell/ui/password_prompt.h"
#include "shell/ui/password_setting.h"
#include "shell/workstation.h"
#include "tests/support/desktop.h"
#include "tests/support/fixture.h"
#include "tests/support/input_method_probe.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace testsupport;

namespace {

// Mixed case and digits, so that "abc123" is a wrong entry by letter case alone.
const QString 正 = QStringLiteral("Abc123");

// Runs 手順 on the modal dialog once its loop is up. A dialog the steps leave
// open is closed, so a failing test ends instead of waiting.
void 開いたら(std::function<void(QDialog*)> 手順, bool* 表示 = nullptr) {
  // The zero timer fires once an event loop runs, so this must be queued before the blocking call.
  // The lambda takes 手順 and 表示 by value because this function has returned by then; whatever the
  // steps or 表示 refer to must still live when the timer fires.
  QTimer::singleShot(0, [手順, 表示] {
    // Null when no modal dialog is up: 表示 then turns false and the steps are skipped.
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (表示) *表示 = d != nullptr;
    if (!d) return;
    手順(d);
    // A dialog the steps have already closed is left alone, since done() would overwrite its
    // result; settingSaves depends on Accepted coming through.
    if (d->isVisible()) d->done(QDialog::Rejected);
  });
}

// Finds a child by object name at any depth. The result is null when the name or the type T does
// not match, and the steps use it unchecked, so a renamed control crashes the test instead of
// failing it.
template <class T>
T* 部品(QWidget* d, const char* name) {
  return d->findChild<T*>(QString::fromUtf8(name));
}

// Types into the prompt's box and asks to close the way given.
void 入力して閉じる(QDialog* d, const QString& 文字, const QString& 閉じ方) {
  // Keys go in at the cursor and nothing is cleared first. A second call in the same dialog
  // therefore enters the right password only if the prompt has emptied its box, or selected the
  // text, after refusing the first.
  auto* box = 部品<QLineEdit>(d, "Txtパスワード");
  box->setFocus();
  QTest::keyClicks(box, 文字);
  // Anything but "Enter" and "ComOK" falls through to close(), so a misspelt way passes as the
  // close box.
  if (閉じ方 == "Enter") QTest::keyClick(box, Qt::Key_Return);
  else if (閉じ方 == "ComOK") QTest::mouseClick(部品<QPushButton>(d, "ComOK"), Qt::LeftButton);
  else d->close();
}

// A file that cannot be opened reads as empty, so a missing and an empty DBPS.dat compare equal.
// The tests take this before and after a refused save to show that no byte changed.
QByteArray DBPS内容() {
  QFile f(dbps::ファイルパス());
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Rows shared by the tests that try each way of closing the prompt. 入力して閉じる compares the value,
// not the row name: 入力完了 carries "ComOK".
void 閉じ方の表() {
  QTest::addColumn<QString>("way");
  QTest::newRow("Enter") << "Enter";
  QTest::newRow("入力完了") << "ComOK";
  QTest::newRow("close box") << "close";
}

}  // namespace

// Qt Test calls a slot ending in _data first, then its partner once for each row, so the folder,
// the responder and the dialogs are built anew per row.
class TestPasswordScreens : public QObject {
  Q_OBJECT
 private slots:
  // stored picks the preparation: 0 leaves the folder without a record, 1 saves a blank password,
  // 2 puts raw text into the record. That text is one character longer than the 20 the setting
  // screen's box takes, and counts as no password, whereas the short "xyz" further down counts as
  // damage.
  void noPromptWhenNoneIsSet_data() {
    QTest::addColumn<int>("stored");
    QTest::newRow("no DBPS.dat") << 0;
    QTest::newRow("blank password") << 1;
    QTest::newRow("21 characters of clear text") << 2;
  }
  void noPromptWhenNoneIsSet() {
    QFETCH(int, stored);
    TempBooks books(false);
    if (stored == 1) パスワード書き込み("", 10);
    if (stored == 2) dbps::書込み(1, {QString(21, 'a'), 3});
    MsgResponder r;
    EndCatcher end;
    bool shown = false;
    開いたら([](QDialog*) {}, &shown);
    パスワード入力 prompt;
    prompt.パスワード入力();
    // When no dialog opens, no loop has run and the queued check is still waiting. Running it here
    // makes shown a real finding, and does so while the variable it points to still exists.
    QCoreApplication::processEvents();
    QVERIFY(!shown);
    QVERIFY(!prompt.isVisible());
    QCOMPARE(r.件数(), 0);
    QCOMPARE(end.回数(), 0);
  }

  // A damaged record is no "no password": the message, then the setting
  // screen before anything else; a password saved there holds.
  void damagedRecordLocksAgain_data() {
    QTest::addColumn<QByteArray>("file");
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator rng(5);
    QByteArray random(3 * 64, '\0');
    for (char& c : random) c = char(rng.bounded(256));
    QTest::newRow("random DBPS.dat") << random;
    QByteArray shortText(64, ' ');
    shortText.replace(0, 4, "abcd");
    QTest::newRow("clear text, no hash") << shortText;
    QTest::newRow("wrong size") << QByteArray(100, ' ');
  }
  void damagedRecordLocksAgain() {
    QFETCH(QByteArray, file);
    TempBooks books(false);
    {
      // The inner block closes the file, so the bytes are on disk before パスワード読込み reads them.
      QFile f(dbps::ファイルパス());
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(file);
    }
    QVERIFY(パスワード読込み().破損);
    MsgResponder r;
    // Answers in the order the boxes come: OK to the damage message, Yes to the save question, OK
    // to the notice that the save is done.
    r.答え({msgbox::vbOK, msgbox::vbYes, msgbox::vbOK});
    EndCatcher end;
    bool shown = false;
    開いたら(
        [&](QDialog* d) {
          // QVERIFY returns from the lambda alone; the test is marked as failed and 開いたら closes
          // the dialog.
          QVERIFY(qobject_cast<PasswordSettingScreen*>(d));
          部品<QLineEdit>(d, "Txtパスワード")->setText(正);
          部品<QLineEdit>(d, "Txt誤入力許可")->setText("3");
          部品<QPushButton>(d, "Com保存")->click();
        },
        &shown);
    パスワード入力 prompt;
    // Steps are queued for one dialog only, so coming back from this call also shows that no entry
    // prompt follows the save.
    prompt.パスワード入力();
    QVERIFY(shown);
    QCOMPARE(r.本文一覧().value(0), "パスワードの記録が 壊れています\r\r" + dbps::ファイルパス() + "\r\rパスワードを 設定し直して下さい");
    QCOMPARE(end.回数(), 0);
    QVERIFY(!パスワード読込み().破損);
    QVERIFY(パスワード照合(正));
  }

  // Leaving the setting screen without a save ends the program.
  void damagedRecordLeftAsItIsEnds() {
    TempBooks books(false);
    dbps::書込み(1, {"xyz", 3});
    MsgResponder r;
    EndCatcher end;
    bool shown = false;
    開いたら([](QDialog* d) { d->reject(); }, &shown);
    パスワード入力 prompt;
    // The end arrives as an exception thrown out of パスワード入力(), so the call never returns normally
    // here.
    QVERIFY_THROWS_EXCEPTION(program_end::終了, prompt.パスワード入力());
    QVERIFY(shown);
    QCOMPARE(r.本文一覧().value(1), QString("終了します"));
  }

  void rightPasswordAfterAWrongOne_data() { 閉じ方の表(); }
  void rightPasswordAfterAWrongOne() {
    QFETCH(QString, way);
    TempBooks books(false);
    パスワード書き込み(正, 3);
    MsgResponder r;
    EndCatcher end;
    bool openAfterWrong = false;
    // Starts as "?" so that the empty text expected below must have been read from the box and
    // cannot be the initial value.
    QString label, boxAfterWrong = "?";
    開いたら([&](QDialog* d) {
      入力して閉じる(d, "abc123", way);  // letter case counts
      // Read between the two entries, because the second one changes the box and closes the
      // dialog.
      openAfterWrong = d->isVisible();
      label = 部品<QLabel>(d, "Label1")->text();
      boxAfterWrong = 部品<QLineEdit>(d, "Txtパスワード")->text();
      入力して閉じる(d, 正, way);
    });
    パスワード入力 prompt;
    prompt.パスワード入力();
    QVERIFY(openAfterWrong);
    QCOMPARE(label, QString("1"));
    QCOMPARE(boxAfterWrong, QString());
    QVERIFY(!prompt.isVisible());
    QCOMPARE(r.本文一覧(), QStringList{"パスワードが違います"});
    QCOMPARE(end.回数(), 0);
  }

  // stored is what the record holds, limit the number of wrong entries it should allow; 0 and -2
  // both fall back to 5.
  void wrongEntriesUpToTheLimitEndTheProgram_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("limit");
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("3") << 3 << 3;
    QTest::newRow("0 reads as 5") << 0 << 5;
    QTest::newRow("negative reads as 5") << -2 << 5;
  }
  void wrongEntriesUpToTheLimitEndTheProgram() {
    QFETCH(int, stored);
    QFETCH(int, limit);
    TempBooks books(false);
    パスワード書き込み(正, int16_t(stored));
    MsgResponder r;
    EndCatcher end;
    bool openBeforeLast = false;
    QString labelBeforeLast = "?";
    開いたら([&](QDialog* d) {
      for (int i = 1; i <= limit; ++i) {
        if (i == limit) {
          // Taken before the last wrong entry, since that one ends the program.
          openBeforeLast = d->isVisible();
          labelBeforeLast = 部品<QLabel>(d, "Label1")->text();
        }
        入力して閉じる(d, "wrong", "Enter");
      }
    });
    パスワード入力 prompt;
    QVERIFY_THROWS_EXCEPTION(program_end::終了, prompt.パスワード入力());
    QVERIFY(openBeforeLast);
    // Label1 shows the wrong entries so far and is empty before the first. With limit 3 it reads
    // "2" ahead of the last entry; with limit 1 it is still empty.
    QCOMPARE(labelBeforeLast, limit == 1 ? QString() : QString::number(limit - 1));
    // The last wrong entry gets its ordinary refusal too, then the closing message: limit 3 gives
    // four messages, the fourth naming 3.
    QStringList expected;
    for (int i = 0; i < limit; ++i) expected << "パスワードが違います";
    expected << QString("これで　%1回 入力間違いを しました。").arg(limit);
    QCOMPARE(r.本文一覧(), expected);
    QCOMPARE(end.回数(), 1);
  }

  // An empty entry is asked for again and is no wrong entry, even when only
  // one is allowed.
  void emptyEntryKeepsThePrompt_data() { 閉じ方の表(); }
  void emptyEntryKeepsThePrompt() {
    QFETCH(QString, way);
    TempBooks books(false);
    パスワード書き込み(正, 1);
    MsgResponder r;
    EndCatcher end;
    bool open = false, focusInBox = false;
    QString label = "?";
    開いたら([&](QDialog* d) {
      入力して閉じる(d, "", way);
      open = d->isVisible();
      // focusWidget() of the dialog names its focused child even when the window is not active, so
      // the check does not hang on window activation.
      focusInBox = d->focusWidget() == 部品<QLineEdit>(d, "Txtパスワード");
      label = 部品<QLabel>(d, "Label1")->text();
      入力して閉じる(d, 正, way);
    });
    パスワード入力 prompt;
    prompt.パスワード入力();
    QVERIFY(open);
    QVERIFY(focusInBox);
    QCOMPARE(label, QString());
    QCOMPARE(r.本文一覧(), QStringList{"パスワードを 入力して下さい"});
    QCOMPARE(end.回数(), 0);
  }

  void cancelAsksToEnd_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("ends");
    QTest::newRow("No keeps the prompt") << int(msgbox::vbNo) << false;
    QTest::newRow("Yes ends") << int(msgbox::vbYes) << true;
  }
  void cancelAsksToEnd() {
    QFETCH(int, answer);
    QFETCH(bool, ends);
    TempBooks books(false);
    パスワード書き込み(正, 3);
    MsgResponder r;
    r.答え({answer});
    EndCatcher end;
    bool openAfterCancel = false;
    開いたら([&](QDialog* d) {
      QTest::mouseClick(部品<QPushButton>(d, "Comキャンセル"), Qt::LeftButton);
      openAfterCancel = d->isVisible();
      // After Yes the prompt is gone and nothing may be typed; after No the right password is what
      // lets the call return.
      if (openAfterCancel) 入力して閉じる(d, 正, "Enter");
    });
    パスワード入力 prompt;
    if (ends) QVERIFY_THROWS_EXCEPTION(program_end::終了, prompt.パスワード入力());
    else prompt.パスワード入力();
    QCOMPARE(openAfterCancel, !ends);
    QCOMPARE(end.回数(), ends ? 1 : 0);
    QCOMPARE(r.件数(), 1);
    QCOMPARE(r.記録()[0].本文, QString("終了しますか?"));
    QCOMPARE(r.記録()[0].形式, msgbox::vbYesNo + msgbox::vbExclamation);
  }

  // QDialog by default rejects itself on Esc. Here the prompt must stay open, without even the
  // question whether to end.
  void keysDoNotGetPastThePrompt_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    QTest::newRow("F1") << int(Qt::Key_F1);
  }
  void keysDoNotGetPastThePrompt() {
    QFETCH(int, key);
    TempBooks books(false);
    パスワード書き込み(正, 3);
    MsgResponder r;
    EndCatcher end;
    bool open = false;
    開いたら([&](QDialog* d) {
      auto* box = 部品<QLineEdit>(d, "Txtパスワード");
      box->setFocus();
      QTest::keyClick(box, Qt::Key(key));
      open = d->isVisible();
      入力して閉じる(d, 正, "Enter");
    });
    パスワード入力 prompt;
    prompt.パスワード入力();
    QVERIFY(open);
    QCOMPARE(r.件数(), 0);
  }

  // The count of wrong entries takes no input method and reads full-width
  // digits as digits.
  void wrongEntryCountTakesNoInputMethod() {
    testsupport::TempBooks books;
    PasswordSettingScreen s;
    QLineEdit* e = s.findChild<QLineEdit*>("Txt誤入力許可");
    QVERIFY(e);
    QVERIFY(!testsupport::入力方式を受ける(e));
    e->clear();
    // The commit reaches the box although it declines an input method, so the change from
    // full-width to plain digits is tested by itself.
    testsupport::入力方式で確定(e, "３");
    QCOMPARE(e->text(), QString("3"));
  }

  void centredOnTheMainWindow_data() {
    QTest::addColumn<bool>("prompt");
    QTest::newRow("パスワード入力") << true;
    QTest::newRow("パスワード設定") << false;
  }
  void centredOnTheMainWindow() {
    QFETCH(bool, prompt);
    TempBooks books(false);
    パスワード書き込み(正, 3);
    MsgResponder r;
    QWidget main;
    main.setObjectName("MDI親");
    const testsupport::暫定 主画面判定(screen_place::主画面判定設定, testsupport::この窓(&main));
    main.setGeometry(60, 20, 760, 540);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // Read once the window is exposed, as the window system may move or frame it while showing it.
    const QRect m = main.frameGeometry();
    QRect g;
    開いたら([&](QDialog* d) {
      g = d->frameGeometry();
      // The setting screen gets no closing step; 開いたら rejects it.
      if (prompt) 入力して閉じる(d, 正, "Enter");
    });
    if (prompt) {
      パスワード入力 p;
      p.パスワード入力();
    } else {
      パスワード設定 s;
      s.exec();
    }
    // With the main window at x 60 and 760 wide, a dialog 300 wide belongs at 60 + 460 / 2 = 290.
    // The division drops a half pixel.
    QCOMPARE(g.x(), m.x() + (m.width() - g.width()) / 2);
    QCOMPARE(g.y(), m.y() + (m.height() - g.height()) / 2);
  }

  // "Old1" and "Zz9" differ in length yet show the same 伏せ字, so the box does not give away the
  // length of the password.
  void settingScreenShowsOnlyAMask_data() {
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("count");
    QTest::newRow("none") << "" << 10 << "" << "10";
    QTest::newRow("set") << "Old1" << 3 << PasswordSettingScreen::伏せ字 << "3";
    QTest::newRow("count 0 reads as 5") << "Zz9" << 0 << PasswordSettingScreen::伏せ字 << "5";
  }
  void settingScreenShowsOnlyAMask() {
    QFETCH(QString, password);
    QFETCH(int, stored);
    QFETCH(QString, box);
    QFETCH(QString, count);
    TempBooks books(false);
    パスワード書き込み(password, int16_t(stored));
    // No exec() is needed: the boxes are already filled when the constructor returns.
    パスワード設定 s;
    QCOMPARE(s.objectName(), QString("パスワード設定"));
    auto* pw = 部品<QLineEdit>(&s, "Txtパスワード");
    QCOMPARE(pw->text(), box);
    QCOMPARE(pw->echoMode(), QLineEdit::Password);
    QCOMPARE(pw->maxLength(), 20);
    QCOMPARE(部品<QLineEdit>(&s, "Txt誤入力許可")->text(), count);
  }

  // start is the zero-based place of the refused character, which is left selected for retyping:
  // in "abc-12" the hyphen is at 3.
  void settingRefusesPassword_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("selected");
    QTest::newRow("hyphen fourth") << "abc-12" << 3 << "-";
    QTest::newRow("full-width letter") << "ab\uFF23d" << 2 << "\uFF23";
    QTest::newRow("blank inside") << "ab cd" << 2 << " ";
  }
  void settingRefusesPassword() {
    QFETCH(QString, typed);
    QFETCH(int, start);
    QFETCH(QString, selected);
    TempBooks books(false);
    パスワード書き込み("Old1", 3);
    const QByteArray before = DBPS内容();
    MsgResponder r;
    bool open = false, focusInBox = false;
    int selStart = -1;
    QString sel;
    QLineEdit::EchoMode echo = QLineEdit::Password;
    開いたら([&](QDialog* d) {
      auto* pw = 部品<QLineEdit>(d, "Txtパスワード");
      // Selecting everything makes insert() replace the mask instead of adding to it.
      pw->selectAll();
      pw->insert(typed);  // as the input method commits it
      QTest::mouseClick(部品<QPushButton>(d, "Com保存"), Qt::LeftButton);
      open = d->isVisible();
      focusInBox = d->focusWidget() == pw;
      selStart = pw->selectionStart();
      sel = pw->selectedText();
      echo = pw->echoMode();
      QTest::mouseClick(部品<QPushButton>(d, "Comキャンセル"), Qt::LeftButton);
    });
    パスワード設定 s;
    QCOMPARE(s.exec(), int(QDialog::Rejected));
    QVERIFY(open);
    QVERIFY(focusInBox);
    QCOMPARE(selStart, start);
    QCOMPARE(sel, selected);
    QCOMPARE(echo, QLineEdit::Normal);  // what was typed shows in clear
    QCOMPARE(r.本文一覧(), QStringList{"パスワードは 全て英数字で入力して下さい。"});
    QCOMPARE(DBPS内容(), before);
  }

  void settingRefusesCount_data() {
    QTest::addColumn<QString>("count");
    QTest::newRow("empty") << "";
    QTest::newRow("0") << "0";
    QTest::newRow("negative") << "-1";
    QTest::newRow("letters") << "abc";
    QTest::newRow("rounds to 0") << "0.3";
    // The count is kept as a signed 16-bit number, whose highest value is 32767.
    QTest::newRow("beyond 16 bits") << "40000";
  }
  void settingRefusesCount() {
    QFETCH(QString, count);
    TempBooks books(false);
    パスワード書き込み("Old1", 3);
    const QByteArray before = DBPS内容();
    MsgResponder r;
    bool open = false, focusInCount = false;
    QString sel = "?";
    開いたら([&](QDialog* d) {
      auto* c = 部品<QLineEdit>(d, "Txt誤入力許可");
      c->setText(count);
      QTest::mouseClick(部品<QPushButton>(d, "Com保存"), Qt::LeftButton);
      open = d->isVisible();
      focusInCount = d->focusWidget() == c;
      sel = c->selectedText();
    });
    パスワード設定 s;
    s.exec();
    QVERIFY(open);
    QVERIFY(focusInCount);
    // The whole refused entry is selected, so typing replaces it. For the empty row both sides are
    // empty.
    QCOMPARE(sel, count);
    QCOMPARE(r.本文一覧(), QStringList{"誤入力許可回数は １以上の数字で入力して下さい。"});
    QCOMPARE(DBPS内容(), before);
  }

  void settingSaves_data() {
    QTest::addColumn<QString>("old");
    QTest::addColumn<bool>("retype");  // false: the box is left as it opened
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("count");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<QString>("works");  // the password that opens afterwards; empty: none is set
    QTest::addColumn<int>("allowed");
    QTest::newRow("mask untouched keeps the password") << "Old1" << false << "" << "7" << false << "Old1" << 7;
    QTest::newRow("new password replaces it") << "Old1" << true << "New9" << "3" << false << "New9" << 3;
    QTest::newRow("emptied box removes it") << "Old1" << true << "" << "10" << false << "" << 10;
    // Blanks alone count as an emptied box, while a blank between letters is refused in
    // settingRefusesPassword.
    QTest::newRow("blank box removes it") << "Old1" << true << "   " << "4" << false << "" << 4;
    QTest::newRow("first password, full-width count") << "" << true << "Pass1" << "\uFF11\uFF10" << false << "Pass1" << 10;
    QTest::newRow("Enter, Enter") << "" << true << "Key7" << "2" << true << "Key7" << 2;
  }
  void settingSaves() {
    QFETCH(QString, old);
    QFETCH(bool, retype);
    QFETCH(QString, typed);
    QFETCH(QString, count);
    QFETCH(bool, byEnter);
    QFETCH(QString, works);
    QFETCH(int, allowed);
    TempBooks books(false);
    // No row expects 5 afterwards, so the check of the count proves that the new one was written.
    パスワード書き込み(old, 5);
    const QString hashBefore = dbps::読込み(1).文字欄;
    // No answers are queued; the responder's own reply lets the save question through.
    MsgResponder r;
    bool enterMovedToCount = false;
    開いたら([&](QDialog* d) {
      auto* pw = 部品<QLineEdit>(d, "Txtパスワード");
      auto* c = 部品<QLineEdit>(d, "Txt誤入力許可");
      if (retype) {
        pw->clear();
        QTest::keyClicks(pw, typed);
      }
      c->setText(count);
      // Enter in the password box only moves on to the count; Enter there saves.
      if (byEnter) {
        pw->setFocus();
        QTest::keyClick(pw, Qt::Key_Return);
        enterMovedToCount = d->focusWidget() == c;
        QTest::keyClick(c, Qt::Key_Return);
      } else {
        QTest::mouseClick(部品<QPushButton>(d, "Com保存"), Qt::LeftButton);
      }
    });
    パスワード設定 s;
    QCOMPARE(s.exec(), int(QDialog::Accepted));
    if (byEnter) QVERIFY(enterMovedToCount);
    QCOMPARE(r.本文一覧(), (QStringList{"パスワード保存します。\nよろしいですか?", "パスワードの保存完了"}));
    QCOMPARE(r.記録()[0].形式, msgbox::vbYesNo + msgbox::vbExclamation);
    const パスワード情報 info = パスワード読込み();
    QCOMPARE(info.誤入力許可回数, int16_t(allowed));
    QCOMPARE(info.設定有り, !works.isEmpty());
    if (!works.isEmpty()) QVERIFY(パスワード照合(works));
    if (!old.isEmpty() && old != works) QVERIFY(!パスワード照合(old));
    // With the mask left untouched the stored text must be identical, which shows that the mask
    // was not taken for a new password.
    if (!retype) QCOMPARE(dbps::読込み(1).文字欄, hashBefore);
    QVERIFY(!パスワード照合(PasswordSettingScreen::伏せ字));
  }

  void settingNoWritesNothing() {
    TempBooks books(false);
    パスワード書き込み("Old1", 3);
    const QByteArray before = DBPS内容();
    MsgResponder r;
    r.答え({msgbox::vbNo});
    bool open = false, focusInBox = false;
    // Starts as the opposite of what is expected. Answering No keeps the entry hidden, unlike a
    // refused password, which is shown in clear.
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    開いたら([&](QDialog* d) {
      auto* pw = 部品<QLineEdit>(d, "Txtパスワード");
      pw->clear();
      QTest::keyClicks(pw, "New9");
      QTest::mouseClick(部品<QPushButton>(d, "Com保存"), Qt::LeftButton);
      open = d->isVisible();
      focusInBox = d->focusWidget() == pw;
      echo = pw->echoMode();
      QTest::mouseClick(部品<QPushButton>(d, "Comキャンセル"), Qt::LeftButton);
    });
    パスワード設定 s;
    QCOMPARE(s.exec(), int(QDialog::Rejected));
    QVERIFY(open);
    QVERIFY(focusInBox);
    QCOMPARE(echo, QLineEdit::Password);
    QCOMPARE(r.件数(), 1);
    QCOMPARE(DBPS内容(), before);
    QVERIFY(パスワード照合("Old1"));
  }
};

TRELMONT_TEST_MAIN(TestPasswordScreens)
#include "tst_password_screens.moc"
