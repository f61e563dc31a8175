/*
 * These tests operate the preset accounts screen as a user would, by choosing a kind, typing or
 * picking accounts, moving the focus and saving. Each prepares a temporary book before it
 * constructs the screen, because the screen reads its rows from there. Tests that depend on focus
 * must also show and activate the window. Message boxes are answered by a responder and the pick
 * list by a replaced static hook, so nothing waits for a person. Results are read from the boxes,
 * the focus widget and the table 自動設定用_科目.
 */
#include <QtTest>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "books/tests/books_fixture.h"
#include "books/ui/preset_accounts_screen.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace 帳簿試験;
using testsupport::MsgResponder;

namespace {

// Paragraph break of the message boxes, which use carriage returns and no line feeds.
const QString 二改行 = QStringLiteral("\r\r");

// The pick list answers in turn and keeps the texts it was opened with.
struct 選択代役 {
  // Answers are taken from the front, one per opening. Once they run out the list reports キャンセル,
  // so a test that sets none gets a cancelled list.
  QStringList 答え, 開いた;
  std::function<QString(const QString&)> 前;
  // The previous hook is saved before the body replaces it. The lambda holds this, so the object
  // must stay where it was created until the destructor puts the old hook back.
  選択代役() : 前(PresetAccountsScreen::科目選択) {
    PresetAccountsScreen::科目選択 = [this](const QString& t) {
      開いた << t;
      return 答え.isEmpty() ? QStringLiteral("キャンセル") : 答え.takeFirst();
    };
  }
  ~選択代役() { PresetAccountsScreen::科目選択 = 前; }
};

// Prepares the book, not the screen: call it after TempBooks and before the screen is constructed,
// so that 4114 can already be looked up.
void 開く() {
  月度作成("202604", "202604");
  // a sales account besides the three fixed ones
  db::exec(共通接続, "INSERT INTO MT_勘定科目 (科目ID, 科目カナ名, 科目名) VALUES ('4114', 'ﾃﾝﾄｳ', '店頭売上')");
}

// Focus changes take effect at once only in an active window, so tests that check focusWidget()
// call this first. A failed QVERIFY here marks the test failed but returns from this helper only.
void 前面(QWidget* w) {
  w->show();
  QApplication::setActiveWindow(w);
  QVERIFY(QTest::qWaitForWindowActive(w));
}

// Empty rows are kept, so expected lists need one entry per row.
QStringList 文字(const std::array<QLineEdit*, 既定科目行数>& 欄) {
  QStringList r;
  for (QLineEdit* e : 欄) r << e->text();
  return r;
}

// The mask drops the alpha byte, which lets colours be compared as plain 0xRRGGBB values.
int 色(const QWidget* w) { return int(w->palette().color(QPalette::Base).rgb() & 0xFFFFFF); }

// Values come back without brackets here, so a row saved empty shows as " ".
QStringList 列(const QString& 名) {
  return 行一覧(QStringLiteral("SELECT \"%1\" FROM 自動設定用_科目 ORDER BY 並順").arg(名));
}

// Types into a box and presses Enter.
void 入力(QLineEdit* e, const QString& t) {
  // Replaces the whole text of the box. It is Enter that makes the screen resolve a code to its
  // name and move on, so setText alone is used where that step must be skipped.
  e->setFocus();
  e->setText(t);
  QTest::keyClick(e, Qt::Key_Return);
}

}  // namespace

class TestPresetAccountsScreen : public QObject {
  Q_OBJECT
 private slots:
  void opens() {
    testsupport::TempBooks books;
    開く();
    PresetAccountsScreen s;
    QCOMPARE(s.windowTitle(), QString("固定科目_登録"));
    QCOMPARE(s.処理区分(), QString());
    QCOMPARE(s.Option処理種別[7]->text(), QString("その他当座預金入金"));
    QCOMPARE(s.Option処理種別[8]->text(), QString("その他当座預金出金"));
    QCOMPARE(s.Option処理種別[3]->text(), QString("買掛金支払相殺"));
    QCOMPARE(s.Lbl_MSG->text().split('\n').size(), 4);
    // The screen is never shown in this test, so isVisible() would be false regardless;
    // isVisibleTo asks whether the frame would appear along with its parent.
    QVERIFY(!s.Frame相手科目->isVisibleTo(&s));
    QCOMPARE(文字(s.Txt種別名).join(""), QString());
  }

  void choosingAKind_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("counters");  // empty: frame hidden
    // The expected names are those a new book already holds for the kind. Unused rows read as
    // empty text although the table stores a blank.
    QTest::newRow("仕入") << 0 << QStringList{"買 掛 金", "現    金", "当座預金", "支払手形", "", ""} << QStringList{};
    QTest::newRow("売上") << 1 << QStringList{"現金売上", "掛 売 上", "割賦売上", "", "", ""}
                        << QStringList{"現    金", "売 掛 金", "割賦売掛金", "", "", ""};
    QTest::newRow("他出金") << 6 << QStringList{"消耗品費", "通信費", "水道光熱費", "旅費交通費", "普通預金", "雑費"}
                         << QStringList{};
  }
  void choosingAKind() {
    QFETCH(int, option);
    QFETCH(QStringList, counters);
    testsupport::TempBooks books;
    開く();
    現在処理項目 = "売上";  // an entry screen's kind must not lock the rows here
    PresetAccountsScreen s;
    s.Option処理種別[option]->click();
    // QTEST compares with the named column of the current data row, so names needs no QFETCH.
    QTEST(文字(s.Txt種別名), "names");
    for (int i = 0; i < 既定科目行数; ++i) {
      QVERIFY(s.Txt種別名[i]->isEnabled());
      QCOMPARE(色(s.Txt種別名[i]), 0xFFFFFF);
      // The amount boxes belong to the same rows but stay disabled and grey on this screen.
      QVERIFY(!s.Txt金額欄[i]->isEnabled());
      QCOMPARE(色(s.Txt金額欄[i]), 0xF0F0F0);
    }
    QCOMPARE(s.Frame相手科目->isVisibleTo(&s), !counters.isEmpty());
    if (!counters.isEmpty()) {
      QCOMPARE(文字(s.Txt相手科目), counters);
      // Green marks a counter box locked to a fixed sales account, here 現金売上 in row 1. Row 4 has
      // no account yet, so its counter is white.
      QCOMPARE(色(s.Txt相手科目[0]), 0xE0FFE0);
      QCOMPARE(色(s.Txt相手科目[3]), 0xFFFFFF);
    }
    // This is a global that outlives the screen, so it is cleared for the tests that follow.
    現在処理項目.clear();
  }

  void boxBeforeAKindIsRefused() {
    testsupport::TempBooks books;
    開く();
    PresetAccountsScreen s;
    前面(&s);
    // The responder must exist before setFocus, because the message box opens during that call.
    MsgResponder r;
    s.Txt種別名[2]->setFocus();
    QCOMPARE(r.本文一覧(), QStringList{"先に処理の種別を選択してください"});
    // The focus is moved off the account boxes, to the cancel button.
    QCOMPARE(QApplication::focusWidget(), s.Comキャンセル);
  }

  void saveRefusals_data() {
    QTest::addColumn<int>("option");  // -1 none
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");  // put into the row's account box
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("beeps");
    QTest::newRow("no kind") << -1 << 0 << "" << "処理の種別が選択されてません" << false;
    // 当座預金 is already in row 3 of the purchase presets, so putting it in row 5 as well makes the
    // duplicate.
    QTest::newRow("twice") << 0 << 4 << "当座預金" << "同じ科目名 [ 当座預金 ]が ２回以上 使われています" << false;
    // An empty text removes a required account: row 1 of the purchases holds 買 掛 金, and row 3 of
    // the sales below holds 割賦売上.
    QTest::newRow("purchases without 買掛金")
        << 0 << 0 << ""
        << "仕入処理の設定科目には" + 二改行 + "[   買 掛 金   ]" + 二改行 + "[   現    金    ]" + 二改行 +
               "以上　2つの科目は 必ず 指定して下さい"
        << true;
    QTest::newRow("sales without 割賦売上")
        << 1 << 2 << ""
        << "売上処理の設定科目には" + 二改行 + "[   現金売上   ]" + 二改行 + "[   掛 売 上    ]" + 二改行 +
               "[   割賦売上   ]" + 二改行 + "以上　３つの科目は 必ず 指定して下さい"
        << true;
    QTest::newRow("sales with an expense") << 1 << 3 << "雑費"
                                          << "売上処理の設定科目は" + 二改行 + "売上の科目以外設定出来ません" + 二改行 +
                                                 "売上の科目で設定して下さい"
                                          << true;
    // 店頭売上 is a sales account and passes the class check, so the empty counter in row 4 is what
    // stops the save.
    QTest::newRow("sales account without counter")
        << 1 << 3 << "店頭売上" << "[ 店頭売上 ]の 相手科目が 設定されてません" + 二改行 + "相手科目を 設定して下さい"
        << true;
  }
  void saveRefusals() {
    QFETCH(int, option);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(bool, beeps);
    testsupport::TempBooks books;
    開く();
    const QStringList before = 行一覧("SELECT * FROM 自動設定用_科目 ORDER BY 並順");
    PresetAccountsScreen s;
    if (option >= 0) s.Option処理種別[option]->click();
    // Set without focus or Enter, so the text reaches the save unresolved and the save's own
    // checks have to judge it.
    s.Txt種別名[row]->setText(text);
    MsgResponder r;
    testsupport::BeepCounter b;
    QTest::mouseClick(s.Com登録, Qt::LeftButton);
    // A single message also shows that the confirmation question was not reached.
    QCOMPARE(r.本文一覧(), QStringList{message});
    QCOMPARE(b.count > 0, beeps);
    // The whole table is compared, so a write to another kind's column would be noticed too.
    QCOMPARE(行一覧("SELECT * FROM 自動設定用_科目 ORDER BY 並順"), before);
  }

  // Saved accounts are read back when the kind is chosen again; an empty
  // row is stored as one blank.
  void savedAndReadBack_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes") << int(msgbox::vbYes);
    QTest::newRow("No") << int(msgbox::vbNo);
  }
  void savedAndReadBack() {
    QFETCH(int, answer);
    testsupport::TempBooks books;
    開く();
    const QStringList before = 列("他出金");
    {
      PresetAccountsScreen s;
      前面(&s);
      s.Option処理種別[6]->click();
      // Row 1 changes from 消耗品費 to リース料, and row 2 from 通信費 to 支払利息. Rows 3 to 5 are left alone
      // and must be saved as they were.
      入力(s.Txt種別名[0], "5723");    // by code
      入力(s.Txt種別名[1], "支払利息");  // by exact name
      // Enter on an empty box is accepted as clearing the row; it opens no search and still moves
      // the focus on.
      入力(s.Txt種別名[5], "");
      QCOMPARE(QApplication::focusWidget(), s.Txt種別名[0]);  // row 6 wraps to row 1
      MsgResponder r;
      r.答え({answer});
      QTest::mouseClick(s.Com登録, Qt::LeftButton);
      const QString q = "他出金処理の 種別欄の固定科目を 設定登録します ";
      // Yes brings the question and then the completion notice, No the question alone. The screen
      // stays open either way.
      QCOMPARE(r.本文一覧(), answer == msgbox::vbYes ? QStringList({q, "他出金処理の 固定科目 登録終了 "}) : QStringList{q});
      QVERIFY(s.isVisible());
    }
    if (answer != msgbox::vbYes) {
      QCOMPARE(列("他出金"), before);
      return;
    }
    // Names are stored as codes: 5723 and 7111 are the two typed rows, 5713, 5711 and 1113 the
    // untouched ones, and the cleared row 6 is a blank.
    QCOMPARE(列("他出金"), QStringList({"5723", "7111", "5713", "5711", "1113", " "}));
    // Saving one kind must leave the columns of the others as they were.
    QCOMPARE(列("他入金"), QStringList({"1113", "1112", "6112", "6111", "2116", "2118"}));
    // A second screen is used so that the names can only come from the table, not from boxes
    // filled earlier.
    PresetAccountsScreen again;
    again.Option処理種別[6]->click();
    QCOMPARE(文字(again.Txt種別名), QStringList({"リース料", "支払利息", "水道光熱費", "旅費交通費", "普通預金", ""}));
  }

  // A further sales account with its counter account set by keyboard.
  void salesWithCounterAccounts() {
    testsupport::TempBooks books;
    開く();
    PresetAccountsScreen s;
    前面(&s);
    s.Option処理種別[1]->click();
    入力(s.Txt種別名[3], "4114");
    QCOMPARE(s.Txt種別名[3]->text(), QString("店頭売上"));
    // 4114 is not one of the three fixed sales accounts, so its counter is neither filled in nor
    // locked.
    QCOMPARE(s.Txt相手科目[3]->text(), QString());
    QCOMPARE(色(s.Txt相手科目[3]), 0xFFFFFF);
    s.Txt種別名[3]->setFocus();
    // Right moves from an account box to the counter box of the same row, and the counter's pick
    // button appears with the focus.
    QTest::keyClick(s.Txt種別名[3], Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), s.Txt相手科目[3]);
    QVERIFY(s.Com相手科目参照->isVisible());
    s.Txt相手科目[3]->setText("1113");
    QTest::keyClick(s.Txt相手科目[3], Qt::Key_Return);
    QCOMPARE(s.Txt相手科目[3]->text(), QString("普通預金"));
    MsgResponder r;
    r.答え({msgbox::vbYes});
    QTest::mouseClick(s.Com登録, Qt::LeftButton);
    // The question and the completion notice; a refused counter account would have shown up as a
    // further message.
    QCOMPARE(r.件数(), 2);
    QCOMPARE(列("売上"), QStringList({"4111", "4112", "4113", "4114", " ", " "}));
    // Both columns are written row by row, so 1113 in row 4 belongs to 4114 in row 4 of 売上.
    QCOMPARE(列("売上相手科目"), QStringList({"1111", "1121", "1122", "1113", " ", " "}));
  }

  // 現金売上 typed by code fills and locks its counter box with 現金; the
  // locked box sends the focus back with a beep.
  void fixedSalesAccountLocksItsCounter() {
    testsupport::TempBooks books;
    開く();
    PresetAccountsScreen s;
    前面(&s);
    s.Option処理種別[1]->click();
    // Emptying the sales account also empties its locked counter. It leaves 現金売上 free to be
    // entered once, in row 5.
    入力(s.Txt種別名[0], "");
    QCOMPARE(s.Txt相手科目[0]->text(), QString());
    入力(s.Txt種別名[4], "4111");
    QCOMPARE(s.Txt相手科目[4]->text(), QString("現    金"));
    QCOMPARE(色(s.Txt相手科目[4]), 0xE0FFE0);
    testsupport::BeepCounter b;
    // The locked box refuses the focus during this call, so the beep counter has to be in place
    // before it.
    s.Txt相手科目[4]->setFocus();
    QCOMPARE(b.count, 1);
    QCOMPARE(QApplication::focusWidget(), s.Txt種別名[4]);
  }

  void counterRefused_data() {
    QTest::addColumn<bool>("byList");
    QTest::addColumn<QString>("sales");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<QString>("name");
    // 5799 and 1211 fail because they do not start with 11. 1121 does, but 現金売上 accepts 現金 (1111)
    // as its counter and nothing else; the message is the same for all three.
    QTest::newRow("typed, not 11") << false << "4114" << "5799" << "雑費";
    QTest::newRow("picked, not 11") << true << "4114" << "1211" << "前払金";
    QTest::newRow("typed, 売掛金 for cash sales") << false << "4111" << "1121" << "売 掛 金";
  }
  void counterRefused() {
    QFETCH(bool, byList);
    QFETCH(QString, sales);
    QFETCH(QString, counter);
    QFETCH(QString, name);
    testsupport::TempBooks books;
    開く();
    PresetAccountsScreen s;
    前面(&s);
    s.Option処理種別[1]->click();
    // a fixed sales account's counter box is locked: reach it through the engine's check instead
    入力(s.Txt種別名[3], sales);
    // Undoes the lock that entering 4111 put on the box; for 4114 the box is already open and this
    // changes nothing.
    s.Txt相手科目[3]->setReadOnly(false);
    選択代役 list;
    list.答え = {counter};
    MsgResponder r;
    // The box needs the focus before the pick button is used, because the picked account goes to
    // the row being edited.
    s.Txt相手科目[3]->setFocus();
    if (byList) {
      QTest::mouseClick(s.Com相手科目参照, Qt::LeftButton);
    } else {
      s.Txt相手科目[3]->setText(counter);
      QTest::keyClick(s.Txt相手科目[3], Qt::Key_Return);
    }
    QCOMPARE(r.本文一覧(), QStringList{name + "　の　科目は設定出来ません" + 二改行 +
                                      "当座資産科目(11で 始まる科目コード)を 設定して下さい"});
    // A refused counter is removed and the focus stays, so the user can try again in the same box.
    QCOMPARE(s.Txt相手科目[3]->text(), QString());
    QCOMPARE(QApplication::focusWidget(), s.Txt相手科目[3]);
  }

  // The kind's refusals hold alike for an account typed by code and by name.
  void accountRefusedByTheKind_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // Code and name must lead to the same refusal, since both are resolved to an account before
    // the kind's rule is applied. The message uses the account's name even when its code was
    // typed.
    QTest::newRow("cash in sales, code") << 1 << "1111" << "売上処理では 現    金 の 勘定科目の設定は 出来ません";
    QTest::newRow("cash in sales, name") << 1 << "現    金" << "売上処理では 現    金 の 勘定科目の設定は 出来ません";
    QTest::newRow("goods in purchases") << 0 << "1399" << "仕入処理では 商    品 の 勘定科目の設定は 出来ません";
    // The message calls option 7 口座の入金, while its button carries the caption その他当座預金入金.
    QTest::newRow("bank in 口座の入金") << 7 << "当座預金" << "口座の入金処理では 当座預金 の 勘定科目の設定は 出来ません";
  }
  void accountRefusedByTheKind() {
    QFETCH(int, option);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    testsupport::TempBooks books;
    開く();
    PresetAccountsScreen s;
    前面(&s);
    s.Option処理種別[option]->click();
    MsgResponder r;
    // Row 5 is empty for the sales and purchase presets, so the refused account overwrites nothing
    // there.
    入力(s.Txt種別名[4], typed);
    QCOMPARE(r.本文一覧(), QStringList{message});
    QCOMPARE(r.記録()[0].題名, QString("科目の選択まちがい"));
    QCOMPARE(s.Txt種別名[4]->text(), QString());
  }

  // The kana search on Enter, cancelled, empties the box quietly; the pick
  // list of F9, cancelled, keeps what the box held.
  void cancelledPickList_data() {
    QTest::addColumn<bool>("f9");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("left");
    // The search gets the typed kana as its starting text. F9 starts from an empty text even
    // though the box holds 消耗品費, and that name survives the cancel.
    QTest::newRow("kana search") << false << "ｻﾞ" << "";
    QTest::newRow("F9") << true << "" << "消耗品費";
  }
  void cancelledPickList() {
    QFETCH(bool, f9);
    testsupport::TempBooks books;
    開く();
    PresetAccountsScreen s;
    前面(&s);
    s.Option処理種別[6]->click();
    // No answers are set, so the list cancels whenever it opens.
    選択代役 list;
    MsgResponder r;
    s.Txt種別名[0]->setFocus();
    if (f9) {
      QTest::keyClick(s.Txt種別名[0], Qt::Key_F9);
    } else {
      s.Txt種別名[0]->setText("ｻﾞ");
      QTest::keyClick(s.Txt種別名[0], Qt::Key_Return);
    }
    QTEST(list.開いた.value(0), "opened");
    QTEST(s.Txt種別名[0]->text(), "left");
    QCOMPARE(r.件数(), 0);
  }

  void pickedAccountMovesOn() {
    testsupport::TempBooks books;
    開く();
    PresetAccountsScreen s;
    前面(&s);
    s.Option処理種別[6]->click();
    選択代役 list;
    // The list returns a code, and the screen turns it into the name リース料 as it does for a typed
    // one.
    list.答え = {"5723"};
    s.Txt種別名[5]->setFocus();
    QVERIFY(s.Com勘定科目参照->isVisible());
    QTest::mouseClick(s.Com勘定科目参照, Qt::LeftButton);
    QCOMPARE(s.Txt種別名[5]->text(), QString("リース料"));
    // A picked account moves the focus on just as Enter does, and from row 6 that leads to row 1.
    QCOMPARE(QApplication::focusWidget(), s.Txt種別名[0]);
  }

  void changingTheKindDropsEdits() {
    testsupport::TempBooks books;
    開く();
    PresetAccountsScreen s;
    s.Option処理種別[6]->click();
    s.Txt種別名[0]->setText("リース料");
    // Choosing another kind reloads the boxes from the table. The unsaved リース料 is therefore gone
    // on return, and row 1 still holds the stored 5714, 消耗品費.
    s.Option処理種別[5]->click();
    s.Option処理種別[6]->click();
    QCOMPARE(s.Txt種別名[0]->text(), QString("消耗品費"));
    QCOMPARE(列("他出金").value(0), QString("5714"));
  }

  void arrowsAndEnterWrap() {
    testsupport::TempBooks books;
    開く();
    PresetAccountsScreen s;
    前面(&s);
    s.Option処理種別[6]->click();
    s.Txt種別名[0]->setFocus();
    QTest::keyClick(s.Txt種別名[0], Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), s.Txt種別名[5]);
    QTest::keyClick(s.Txt種別名[5], Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), s.Txt種別名[0]);
    // Shift+Enter goes backwards, so from row 1 it wraps to row 6. Passing through must leave the
    // text of the box alone.
    QTest::keyClick(s.Txt種別名[0], Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), s.Txt種別名[5]);
    QCOMPARE(s.Txt種別名[0]->text(), QString("消耗品費"));
    // End skips the remaining rows and goes straight to the save button.
    QTest::keyClick(s.Txt種別名[5], Qt::Key_End);
    QCOMPARE(QApplication::focusWidget(), s.Com登録);
  }

  // With only locked counter boxes besides the current one, Enter there
  // keeps the focus.
  void counterFocusStaysWhenOthersAreLocked() {
    testsupport::TempBooks books;
    開く();
    PresetAccountsScreen s;
    前面(&s);
    s.Option処理種別[1]->click();
    // Rows 1 to 3 are already locked by the fixed sales accounts; this locks the other counters as
    // well. Entering 4114 then opens the counter of row 4 again.
    for (int i = 3; i < 既定科目行数; ++i) s.Txt相手科目[i]->setReadOnly(true);
    入力(s.Txt種別名[3], "4114");  // leaves row 4's counter white
    s.Txt相手科目[3]->setFocus();
    // Repeated after the entry and the focus change, so that rows 5 and 6 are certain to be locked
    // when Enter looks for the next open counter.
    for (int i = 4; i < 既定科目行数; ++i) s.Txt相手科目[i]->setReadOnly(true);
    s.Txt相手科目[3]->setText("1113");
    QTest::keyClick(s.Txt相手科目[3], Qt::Key_Return);
    // The account is still accepted and resolved although there is nowhere to move to.
    QCOMPARE(s.Txt相手科目[3]->text(), QString("普通預金"));
    QCOMPARE(QApplication::focusWidget(), s.Txt相手科目[3]);
  }
};

// Real widgets are built here, so this test needs a main with a QApplication, unlike the tests of
// the plain account functions.
TRELMONT_TEST_MAIN(TestPresetAccountsScreen)
#include "tst_preset_accounts_screen.moc"
