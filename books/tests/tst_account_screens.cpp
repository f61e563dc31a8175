/*
 * Works the account editor, the new-account screen and the class pick list as a user would, by
 * typing, clicking and moving the focus, and then compares messages, focus, colours and the stored
 * account. The editor checks and saves a box when the focus leaves it, so tests that depend on
 * this bring the window to the front first. Answers are queued in a MsgResponder before the action
 * that asks, and handlers for modal windows are registered before the click that opens them. Grid
 * rows are found by code, since a renumbering sorts the grid anew.
 */
#include <QtTest>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <memory>

#include "books/chart_of_accounts.h"
#include "books/tests/books_fixture.h"
#include "books/ui/account_class_picker.h"
#include "books/ui/account_editor_screen.h"
#include "books/ui/memo_phrase_screen.h"
#include "books/ui/new_account_screen.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "tests/support/after_commit_fault.h"
#include "tests/support/button_face.h"
#include "tests/support/fixture.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"
#include "tests/support/wheel.h"

using namespace 帳簿試験;
using testsupport::MsgResponder;

namespace {

// Needs an open TempBooks. It makes the one month the journals are written in and sets the
// capacity of 300 accounts that the save check of the new-account screen reports.
void 開く() {
  月度作成("202604", "202604");
  勘定科目最大登録数 = 300;
}

// Focus moves reach the boxes reliably only in an active window, so this waits until activation
// has happened.
void 前面(QWidget* w) {
  w->show();
  QApplication::setActiveWindow(w);
  QVERIFY(QTest::qWaitForWindowActive(w));
}

// The mask drops the alpha byte, so that 0xFF80FFFF compares equal to 0x80FFFF.
int 色(const QWidget* w, QPalette::ColorRole r) { return int(w->palette().color(r).rgb() & 0xFFFFFF); }

// The editor's row showing the code, 0 when none.
int 行(const AccountEditorScreen& s, const QString& コード) {
  // Grid rows count from 1, which leaves 0 free to mean that the code is not shown.
  for (int k = 1; k <= s.行数(); ++k)
    if (s.Txt科目コード[k]->text() == コード) return k;
  return 0;
}

// Scrolls the row into the view (the keyboard reaches visible rows only).
int 見える行(AccountEditorScreen& s, const QString& コード) {
  // A row is 345 layout units high and the bar counts in the same units, so row 3 starts at 690.
  // The bar's maximum limits the value for the last rows, which are in view anyway by then.
  const int k = 行(s, コード);
  s.VScroll1->setValue(std::min((k - 1) * 345, s.VScroll1->maximum()));
  return k;
}

// Gives code, kana and name joined by bars, or an empty string when the account does not exist;
// tests use the latter to prove a deletion or a refused save.
QString 科目(const QString& コード) {
  return 行一覧("SELECT 科目ID, 科目カナ名, 科目名 FROM MT_勘定科目 WHERE 科目ID = ?", {コード}).value(0);
}

// The messages separate their paragraphs with two carriage returns, not with line feeds.
const QString 二改行 = QStringLiteral("\r\r");

}  // namespace

class TestAccountScreens : public QObject {
  Q_OBJECT
 private slots:
  // ---- the account editor ----

  void editorShowsEveryAccount_data() {
    // The last column holds one digit each for code, kana and name. 1111 is locked throughout and
    // 1112 only in its name, while 1113 is open. 9998 belongs to no class, so its labels are empty
    // and it takes the colours of the profit and loss side.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("classes");  // side|major|minor
    QTest::addColumn<int>("sideColour");
    QTest::addColumn<int>("classColour");
    QTest::addColumn<QString>("locked");  // code, kana, name: 1 locked
    QTest::newRow("cash") << "1111" << "貸借|資  産    |当座資産" << 0x80FFFF << 0xF0FFFF << "111";
    QTest::newRow("fixed asset") << "1112" << "貸借|資  産    |当座資産" << 0x80FFFF << 0xF0FFFF << "001";
    QTest::newRow("plain asset") << "1113" << "貸借|資  産    |当座資産" << 0x80FFFF << 0xF0FFFF << "000";
    QTest::newRow("bills payable") << "2111" << "貸借|負  債    |流動負債" << 0x80FFFF << 0xD0FFFF << "001";
    QTest::newRow("profit") << "3299" << "貸借|資  本    |剰余金" << 0x80FFFF << 0xD0FFFF << "001";
    QTest::newRow("sales") << "4111" << "損益|営業収益  |売上" << 0xC0FFD0 << 0xC0FFE0 << "001";
    QTest::newRow("expense") << "5799" << "損益|営業費用  |一般管理費" << 0xC0FFD0 << 0xC0FFE0 << "000";
    QTest::newRow("no class") << "9998" << "||" << 0xC0FFD0 << 0xC0FFE0 << "111";
  }
  void editorShowsEveryAccount() {
    QFETCH(QString, code);
    QFETCH(QString, locked);
    testsupport::TempBooks books;
    開く();
    AccountEditorScreen s;
    QCOMPARE(s.windowTitle(), QString("勘定科目の追加・変更・削除"));
    QCOMPARE(s.行数(), FUN科目数());
    QCOMPARE(s.Lbl科目数->text(), QString::number(FUN科目数()));
    QCOMPARE(s.Txt科目コード[1]->text(), QString("1111"));
    const int k = 行(s, code);
    QVERIFY(k > 0);
    QTEST(QStringList({s.Label大区分[k]->text(), s.Label中区分[k]->text(), s.Label小区分[k]->text()}).join('|'),
          "classes");
    QTEST(色(s.Label大区分[k], QPalette::Window), "sideColour");
    QTEST(色(s.Label小区分[k], QPalette::Window), "classColour");
    // isReadOnly() turns into 1 or 0, which gives for example "001" for a row where only the name
    // is locked.
    const QString got = QString::number(s.Txt科目コード[k]->isReadOnly()) +
                        QString::number(s.Txt科目カナ名[k]->isReadOnly()) + QString::number(s.Txt科目名[k]->isReadOnly());
    QCOMPARE(got, locked);
    // A locked name box has the pale yellow ground, an open one is white.
    QCOMPARE(色(s.Txt科目名[k], QPalette::Base), locked[2] == '1' ? 0xFFFFE0 : 0xFFFFFF);
    // Section 1 of the stored row is the kana name.
    QCOMPARE(s.Txt科目カナ名[k]->text(), 科目(code).section('|', 1, 1));
  }

  // The account and phrase editors' buttons show their orange flat on their
  // faces, the caption readable on it.
  void buttonsShowTheirColour_data() {
    QTest::addColumn<bool>("phrases");
    QTest::addColumn<QString>("name");
    for (const char* n : {"Com追加", "Com削除", "Com科目一覧", "Comキャンセル"})
      QTest::newRow(n) << false << QString::fromUtf8(n);
    // The prefix keeps the row names apart, as both screens have a Comキャンセル button.
    for (const char* n : {"Com登録", "Com一覧印刷", "Comキャンセル"})
      QTest::newRow(qPrintable(QStringLiteral("摘要文 ") + QString::fromUtf8(n))) << true << QString::fromUtf8(n);
  }
  void buttonsShowTheirColour() {
    QFETCH(bool, phrases);
    QFETCH(QString, name);
    testsupport::TempBooks books;
    開く();
    // The cast gives both branches the common type QWidget*; deletion through it is fine because
    // QWidget's destructor is virtual.
    std::unique_ptr<QWidget> s(phrases ? static_cast<QWidget*>(new MemoPhraseScreen) : new AccountEditorScreen);
    前面(s.get());
    testsupport::面の色と字(s.get(), name, QColor(255, 192, 128));
  }

  // A new code typed over the old one renumbers the account everywhere and
  // the grid is refilled in code order.
  void codeChangeFromTheEditor() {
    testsupport::TempBooks books;
    開く();
    // The account is used in a journal, in the easy-entry data and in a preset, the three places
    // where the new code has to arrive.
    仕訳("10000000", "202604", "5799", "1111", 500);
    db::exec(共通接続, "INSERT INTO 簡単入力用仕訳データ (登録番号, 借方科目, 貸方科目) VALUES (1, '5799', '1111')");
    db::exec(共通接続, "UPDATE 自動設定用_科目 SET 他出金 = '5799' WHERE 並順 = '5'");
    AccountEditorScreen s;
    前面(&s);
    const int k = 見える行(s, "5799");
    s.Txt科目コード[k]->setFocus();
    // The focus stores the code of the row. The editor needs it later, when the box already holds
    // the new one.
    QCOMPARE(s.Lbl科目コード控え->text(), QString("5799"));
    s.Txt科目コード[k]->setText("5700");
    MsgResponder r;
    // Leaving the code box opens the question at once, so the answer must be waiting before the
    // focus moves.
    r.答え({msgbox::vbYes});
    s.Txt科目カナ名[k]->setFocus();
    QCOMPARE(r.本文一覧(), QStringList{"雑費 の 科目コード [ 5799 ] を" + 二改行 + "5799 ⇒ 5700 に　変更します " + 二改行 +
                                      "確認よろしいですか "});
    QCOMPARE(科目("5700"), QString("5700|ｻﾞｯﾋﾟ|雑費"));
    // Both lines of the journal change: 5700 is the account of one and the counter account of the
    // other.
    QCOMPARE(行一覧("SELECT 科目ID, 相手科目ID FROM 仕訳帳 ORDER BY 貸借区分"), QStringList({"1111|5700", "5700|1111"}));
    QCOMPARE(行一覧("SELECT 借方科目 FROM 簡単入力用仕訳データ"), QStringList{"5700"});
    QCOMPARE(行一覧("SELECT 他出金 FROM 自動設定用_科目 WHERE 並順 = '5'"), QStringList{"5700"});
    // refilled in code order: 5700 now stands before 5711
    const int n = 行(s, "5700");
    // The account has moved up from row k, and the rows between have each slid down by one, so
    // 5723 now stands where 5799 was.
    QVERIFY(n > 0 && n < k);
    QCOMPARE(s.Txt科目名[n]->text(), QString("雑費"));
    QCOMPARE(s.Txt科目コード[n + 1]->text(), QString("5711"));
    QCOMPARE(s.Txt科目コード[k]->text(), QString("5723"));
  }

  // A code box entered by a click (left of the code too) or by Enter from
  // the row's name box shows its code selected: the code typed there
  // replaces it, and the change is asked and made.
  void codeTypedOverTheOldOne_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("click left of the code") << "click";
    QTest::newRow("Enter from the name box") << "enter";
  }
  void codeTypedOverTheOldOne() {
    QFETCH(QString, way);
    testsupport::TempBooks books;
    開く();
    AccountEditorScreen s;
    前面(&s);
    const int k = 見える行(s, "5799");
    QLineEdit* 箱 = s.Txt科目コード[k];
    if (way == "click") {
      // The click lands at the left edge, ahead of the digits. Without the selection the typed
      // code would be put in front of the old one.
      QTest::mouseClick(箱, Qt::LeftButton, {}, QPoint(2, 箱->height() / 2));
    } else {
      // From the last box of a row, Enter goes round to the code box of the same row.
      QTest::mouseClick(s.Txt科目名[k], Qt::LeftButton);
      QTest::keyClick(s.Txt科目名[k], Qt::Key_Return);
    }
    QVERIFY(箱->hasFocus());
    MsgResponder r;
    r.答え({msgbox::vbYes});
    QTest::keyClicks(箱, "5700");
    QCOMPARE(箱->text(), QString("5700"));
    // Enter moves the focus on, which starts the same check and question as leaving the box in
    // another way.
    QTest::keyClick(箱, Qt::Key_Return);
    QCOMPARE(r.本文一覧(), QStringList{"雑費 の 科目コード [ 5799 ] を" + 二改行 + "5799 ⇒ 5700 に　変更します " + 二改行 +
                                      "確認よろしいですか "});
    QCOMPARE(科目("5700"), QString("5700|ｻﾞｯﾋﾟ|雑費"));
  }

  // Renumbered once committed: a loading that fails after the commit says
  // the code was changed and which step did not follow.
  void codeChangeWhoseReloadFails() {
    testsupport::TempBooks books;
    開く();
    AccountEditorScreen s;
    前面(&s);
    const int k = 見える行(s, "5799");
    s.Txt科目コード[k]->setFocus();
    s.Txt科目コード[k]->setText("5700");
    MsgResponder r;
    r.答え({msgbox::vbYes});
    {
      // The fault lasts only for this block, so the reads after it work again. 確定済み proves that
      // the commit had gone through before the loading failed; otherwise the test would only show
      // a failed renumbering.
      testsupport::確定後は失敗 f;
      s.Txt科目カナ名[k]->setFocus();
      QVERIFY(f.確定済み());
    }
    QCOMPARE(r.件数(), 2);
    // Only the start of the message is compared, as the text of the error follows it.
    QVERIFY2(r.本文一覧()[1].startsWith("科目コード [ 5799 ] は [ 5700 ] に 変更しました\r\r固定科目の 読込みが 出来ませんでした\r\r"),
             qPrintable(r.本文一覧()[1]));
    QCOMPARE(r.記録()[1].アイコン(), int(msgbox::vbCritical));
    QCOMPARE(科目("5700"), QString("5700|ｻﾞｯﾋﾟ|雑費"));
  }

  // An answer of 0 means that the typed code is refused before any question. Only the last row
  // gets as far as the question and answers No.
  void codeChangeRefusals_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("message");
    const QString 桁 = "科目コードは ４桁で 入力して下さい";
    const QString 数字 = "科目コードは 数字で 入力して下さい";
    QTest::newRow("three") << "5799" << "579" << 0 << 桁;
    QTest::newRow("five") << "5799" << "57990" << 0 << 桁;
    QTest::newRow("letter") << "5799" << "12a4" << 0 << 数字;
    // "12E2" has four characters and could be read as the number 1200, but only plain digits are
    // accepted.
    QTest::newRow("exponent") << "5799" << "12E2" << 0 << 数字;
    QTest::newRow("below 1111") << "5799" << "1110" << 0 << "科目コードは [ 1111 ]より 大きな数字で 入力して下さい";
    // Four digits are not enough: the first two must be a class of the chart, and 18 is none.
    QTest::newRow("no class") << "5799" << "1811" << 0
                              << "科目コード [ 1811 ]の前２桁　( 18 ) は 該当する 区分コードは 有りません" + 二改行;
    QTest::newRow("taken") << "5799" << "1111" << 0
                           << "同じ ｺｰﾄﾞ番号で [　現    金　] の　科目が登録済み" + 二改行 +
                                  "[　1111　] 以外のコード番号を使ってください";
    // 1211 would be a valid class for other accounts; the bank account 1112 has to stay within 11.
    QTest::newRow("bank outside 11") << "1112" << "1211" << 0
                                     << "当座預金の 科目コードの 前２桁は [ 11 ]でなければ なりません";
    QTest::newRow("answered No") << "5799" << "5730" << int(msgbox::vbNo)
                                 << "雑費 の 科目コード [ 5799 ] を" + 二改行 + "5799 ⇒ 5730 に　変更します " + 二改行 +
                                        "確認よろしいですか ";
  }
  void codeChangeRefusals() {
    QFETCH(QString, code);
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(QString, message);
    testsupport::TempBooks books;
    開く();
    AccountEditorScreen s;
    前面(&s);
    const int k = 見える行(s, code);
    const QString before = 科目(code);
    s.Txt科目コード[k]->setFocus();
    s.Txt科目コード[k]->setText(typed);
    MsgResponder r;
    if (answer) r.答え({answer});
    s.Txt科目カナ名[k]->setFocus();
    QCOMPARE(r.本文一覧(), QStringList{message});
    // After a refusal, and after No as well, the box shows the old code again and takes the focus
    // back, and the stored account is unchanged.
    QCOMPARE(s.Txt科目コード[k]->text(), code);
    QCOMPARE(QApplication::focusWidget(), s.Txt科目コード[k]);
    QCOMPARE(科目(code), before);
  }

  // Leaving a code box unchanged, or with the old code typed again, asks nothing.
  void unchangedCodeIsQuiet() {
    testsupport::TempBooks books;
    開く();
    AccountEditorScreen s;
    前面(&s);
    const int k = 見える行(s, "5799");
    MsgResponder r;
    s.Txt科目コード[k]->setFocus();
    // The text is set again but equals the stored code, so there is nothing to renumber and no
    // question.
    s.Txt科目コード[k]->setText("5799");
    s.Txt科目名[k]->setFocus();
    QCOMPARE(r.件数(), 0);
    QCOMPARE(科目("5799"), QString("5799|ｻﾞｯﾋﾟ|雑費"));
  }

  // Kana is stored in half width, where a voiced sound takes two characters. The limit of ten
  // counts these: "ザツヒ" becomes four characters, while ten voiced letters become twenty and are
  // refused. A kanji name may have eight characters. A refused entry brings back the old text.
  void nameChanges_data() {
    QTest::addColumn<bool>("kana");  // the kana box, else the name box
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("stored");  // the row afterwards
    QTest::addColumn<QString>("shown");   // the box afterwards
    QTest::newRow("hiragana") << true << "ざっぴ" << QStringList{} << "5799|ｻﾞｯﾋﾟ|雑費" << "ｻﾞｯﾋﾟ";
    QTest::newRow("full-width katakana") << true << "ザツヒ" << QStringList{} << "5799|ｻﾞﾂﾋ|雑費" << "ｻﾞﾂﾋ";
    QTest::newRow("eleven") << true << "ｱｲｳｴｵｶｷｸｹｺｻ" << QStringList{"10文字以内で入力して下さい"}
                            << "5799|ｻﾞｯﾋﾟ|雑費" << "ｻﾞｯﾋﾟ";
    QTest::newRow("ten voiced") << true << "ガギグゲゴザジズゼゾ" << QStringList{"10文字以内で入力して下さい"}
                                << "5799|ｻﾞｯﾋﾟ|雑費" << "ｻﾞｯﾋﾟ";
    QTest::newRow("empty kana") << true << " " << QStringList{"カナ名が有りません"} << "5799|ｻﾞｯﾋﾟ|雑費" << "ｻﾞｯﾋﾟ";
    QTest::newRow("new name") << false << "雑 費" << QStringList{} << "5799|ｻﾞｯﾋﾟ|雑 費" << "雑 費";
    QTest::newRow("eight") << false << "一二三四五六七八" << QStringList{} << "5799|ｻﾞｯﾋﾟ|一二三四五六七八"
                           << "一二三四五六七八";
    QTest::newRow("nine") << false << "一二三四五六七八九" << QStringList{"漢字８文字以内で入力して下さい"}
                          << "5799|ｻﾞｯﾋﾟ|雑費" << "雑費";
    QTest::newRow("empty name") << false << "" << QStringList{"科目名が有りません"} << "5799|ｻﾞｯﾋﾟ|雑費" << "雑費";
    QTest::newRow("another's name") << false << "通信費"
                                    << QStringList{"既に [ 通信費 ] は 科目コード [ 5712 ] で 使われています"}
                                    << "5799|ｻﾞｯﾋﾟ|雑費" << "雑費";
  }
  void nameChanges() {
    QFETCH(bool, kana);
    QFETCH(QString, typed);
    testsupport::TempBooks books;
    開く();
    AccountEditorScreen s;
    前面(&s);
    const int k = 見える行(s, "5799");
    QLineEdit* box = kana ? s.Txt科目カナ名[k] : s.Txt科目名[k];
    box->setFocus();
    box->setText(typed);
    MsgResponder r;
    // Moving to the code box is what makes the editor check and store the name.
    s.Txt科目コード[k]->setFocus();
    QTEST(r.本文一覧(), "messages");
    QTEST(科目("5799"), "stored");
    QTEST(box->text(), "shown");
    // Messages here are refusals, and each sends the focus back to the box in question.
    if (r.件数()) QCOMPARE(QApplication::focusWidget(), box);
  }

  // An unchanged name is written again on leaving, without a question.
  void unchangedNameIsRewritten() {
    testsupport::TempBooks books;
    開く();
    AccountEditorScreen s;
    前面(&s);
    const int k = 見える行(s, "5799");
    s.Txt科目名[k]->setFocus();
    // Changes the stored name behind the screen's back, after the box was entered. That it reads
    // 雑費 again afterwards shows that the box was written although its text had not changed.
    db::exec(共通接続, "UPDATE MT_勘定科目 SET 科目名 = 'x' WHERE 科目ID = '5799'");
    MsgResponder r;
    s.Txt科目コード[k]->setFocus();
    QCOMPARE(r.件数(), 0);
    QCOMPARE(科目("5799"), QString("5799|ｻﾞｯﾋﾟ|雑費"));
  }

  // Journal lines and presets block a deletion. Use in the easy-entry data alone does not, and the
  // account is deleted after the question.
  void deleteThroughTheEditor_data() {
    QTest::addColumn<QString>("code");  // empty: no row marked
    QTest::addColumn<QString>("use");   // journal, preset, easy
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("deleted");
    const QString 三行 = "科目コード = 5723" + 二改行 + "科目かな名 = ﾘｰｽﾘｮｳ" + 二改行 + "科目漢字名 = リース料" + 二改行;
    QTest::newRow("none marked") << "" << "" << QStringList{"削除する 科目が 選択されてません。"} << false;
    QTest::newRow("fixed") << "1112" << "" << QStringList{"1112は 削除出来ません"} << false;
    QTest::newRow("journal lines") << "5723" << "journal"
                                   << QStringList{三行 + "の 科目は　使用中につき　削除できません"} << false;
    QTest::newRow("preset") << "5723" << "preset" << QStringList{三行 + "の 科目は　使用中につき　削除できません"}
                            << false;
    QTest::newRow("unused") << "5723" << "" << QStringList{三行 + "を 削除します。", 三行 + "を 削除しました"} << true;
    QTest::newRow("easy journal only") << "5723" << "easy"
                                       << QStringList{三行 + "を 削除します。", 三行 + "を 削除しました"} << true;
  }
  void deleteThroughTheEditor() {
    QFETCH(QString, code);
    QFETCH(QString, use);
    QFETCH(bool, deleted);
    testsupport::TempBooks books;
    開く();
    if (use == "journal") 仕訳("10000000", "202604", "1111", "5723", 500);
    if (use == "preset") db::exec(共通接続, "UPDATE 自動設定用_科目 SET 他出金 = '5723' WHERE 並順 = '5'");
    if (use == "easy")
      db::exec(共通接続, "INSERT INTO 簡単入力用仕訳データ (登録番号, 借方科目, 貸方科目) VALUES (1, '5723', '1111')");
    const int before = FUN科目数();
    AccountEditorScreen s;
    前面(&s);
    // Entering a box marks its row, and the delete button works on the marked row. With an empty
    // code nothing is marked.
    if (!code.isEmpty()) s.Txt科目名[見える行(s, code)]->setFocus();
    MsgResponder r;
    r.答え({msgbox::vbYes});
    QTest::mouseClick(s.Com削除, Qt::LeftButton);
    QTEST(r.本文一覧(), "messages");
    // When no row was marked, 5723 stands in as the account that must still exist.
    QCOMPARE(科目(code.isEmpty() ? "5723" : code).isEmpty(), deleted);
    // int(deleted) is 1 or 0, so the grid and the counter must lose one row or none.
    QCOMPARE(s.行数(), before - int(deleted));
    QCOMPARE(s.Lbl科目数->text(), QString::number(before - int(deleted)));
    QCOMPARE(行(s, "5723") == 0, deleted);
    // The mark must go with the account, or the next deletion would refer to a code that no longer
    // exists.
    if (deleted) QCOMPARE(s.Lbl科目コード控え->text(), QString());
  }

  void deleteAnsweredNoKeepsTheAccount() {
    testsupport::TempBooks books;
    開く();
    AccountEditorScreen s;
    // Marks the row directly, without the focus, so the window need not be active.
    s.行メモ(行(s, "5799"));
    MsgResponder r;
    r.答え({msgbox::vbNo});
    QTest::mouseClick(s.Com削除, Qt::LeftButton);
    // Only the question appears; the message that reports a deletion does not follow.
    QCOMPARE(r.件数(), 1);
    QCOMPARE(科目("5799"), QString("5799|ｻﾞｯﾋﾟ|雑費"));
  }

  // Marking a row paints its class cells pink and shows its code.
  void markingARow() {
    testsupport::TempBooks books;
    開く();
    AccountEditorScreen s;
    const int a = 行(s, "1113"), b = 行(s, "5799");
    s.行メモ(a);
    // Marking a second row has to give the first its own class colour back, so that one row at a
    // time is pink.
    s.行メモ(b);
    QCOMPARE(s.Lbl科目コード控え->text(), QString("5799"));
    QCOMPARE(色(s.Label中区分[b], QPalette::Window), 0xFFC0C0);
    QCOMPARE(色(s.Label中区分[a], QPalette::Window), 0xF0FFFF);
    s.行メモ解除();
    QCOMPARE(s.Lbl科目コード控え->text(), QString());
    QCOMPARE(色(s.Label大区分[b], QPalette::Window), 0xC0FFD0);
  }

  // The keyboard never leaves the visible rows: a box scrolled above the
  // view passes its focus to the nearest following open box of its column.
  void focusStaysInTheView_data() {
    // Scrolled by two rows, row 3 (1113) is the first in view. Row 1 and row 2 lie above it, so a
    // focus asked for there must end on 1113. Row 30 lies below the view; its case leaves the
    // landing row open, because it depends on the height of the window.
    QTest::addColumn<int>("scroll");  // in rows
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");  // 0 code, 2 name
    QTest::addColumn<QString>("lands");
    QTest::newRow("code above") << 2 << 1 << 0 << "1113";
    QTest::newRow("name above skips fixed") << 2 << 2 << 2 << "1113";
    QTest::newRow("name below") << 0 << 30 << 2 << "";  // the last visible open name box
  }
  void focusStaysInTheView() {
    QFETCH(int, scroll);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, lands);
    testsupport::TempBooks books;
    開く();
    AccountEditorScreen s;
    前面(&s);
    s.VScroll1->setValue(scroll * 345);
    QLineEdit* box = column == 0 ? s.Txt科目コード[row] : s.Txt科目名[row];
    box->setFocus();
    auto* f = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // The focus must have gone to a different box from the one that asked for it.
    QVERIFY(f && f != box);
    // The boxes of a column share one object name, and their index property is the grid row, so
    // this checks that the focus stayed in its column.
    QCOMPARE(f->objectName(), box->objectName());
    const int k = f->property("index").toInt();
    if (!lands.isEmpty()) QCOMPARE(s.Txt科目コード[k]->text(), lands);
    // the row it lands on is within the view and open
    const double top = (k - 1) * 345.0 - scroll * 345.0;
    // Positions are counted from the top of the view. The row may begin up to 50 units above it,
    // but its lower edge has to fit inside.
    QVERIFY(top >= -50);
    QVERIFY(top + 345 <= control_array::配置値(s.Picture2).height());
    QVERIFY(!f->isReadOnly());
    // The mark follows to the row where the focus landed, so a deletion would concern the row the
    // user sees.
    QCOMPARE(s.Lbl科目コード控え->text(), s.Txt科目コード[k]->text());
  }

  void wheelAndPagesMoveTheList_data() { testsupport::巻き方の表(); }
  // The wheel over the rows turns the bar by whole rows, Qt's lines per
  // notch; a click in the bar's track moves the rows that stand in view.
  void wheelAndPagesMoveTheList() {
    QFETCH(QString, how);
    QFETCH(int, pages);
    QFETCH(int, notches);
    testsupport::TempBooks books;
    開く();
    AccountEditorScreen s;
    前面(&s);
    const int 頁 = int(control_array::配置値(s.Picture2).height() / 345);
    // With a single row to a page, a page step could not be told from a step of one row.
    QVERIFY(頁 > 1);
    QVERIFY(testsupport::巻く(how, s.Picture1, s.VScroll1, notches));
    // The helper counts in rows and the bar in layout units, so three rows would be a value of
    // 1035.
    QCOMPARE(s.VScroll1->value(), testsupport::巻いた先(pages, notches, 頁) * 345);
    QCOMPARE(s.VScroll1->pageStep(), 頁 * 345);
  }

  // Enter goes from code to kana to name and back to the code of the same row. In row 1112 the
  // name box is locked, so Enter in the kana box leads straight back to the code.
  void enterMovesAlongTheRow() {
    testsupport::TempBooks books;
    開く();
    AccountEditorScreen s;
    前面(&s);
    const int k = 行(s, "1113"), f = 行(s, "1112");
    s.Txt科目コード[k]->setFocus();
    QTest::keyClick(s.Txt科目コード[k], Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), s.Txt科目カナ名[k]);
    QTest::keyClick(s.Txt科目カナ名[k], Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), s.Txt科目名[k]);
    QTest::keyClick(s.Txt科目名[k], Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), s.Txt科目コード[k]);
    // a fixed account's locked name box is passed over
    s.Txt科目カナ名[f]->setFocus();
    QTest::keyClick(s.Txt科目カナ名[f], Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), s.Txt科目コード[f]);
  }

  // The add button opens the new-account screen; a saved account rebuilds
  // the grid with one row more.
  void addingThroughTheEditor() {
    testsupport::TempBooks books;
    開く();
    const int before = FUN科目数();
    AccountEditorScreen s;
    MsgResponder r;
    // This Yes is for the save question of the new-account screen, which appears while that screen
    // is open.
    r.答え({msgbox::vbYes});
    QString seen;
    // Must be set up before the click: the click does not return until the new-account screen has
    // closed.
    testsupport::開いたら<NewAccountScreen>([&](NewAccountScreen* d) {
      seen = d->Lbl科目数->text();
      d->Txt科目コード->setText("5724");
      d->Txt科目カナ名->setText("ｹﾝｼｭｳﾋ");
      d->Txt科目名->setText("研修費");
      QTest::mouseClick(d->Com登録, Qt::LeftButton);
    });
    QTest::mouseClick(s.Com追加, Qt::LeftButton);
    // While adding, the screen shows the number the new account will have, one more than are
    // stored.
    QCOMPARE(seen, QString::number(before + 1));
    QCOMPARE(科目("5724"), QString("5724|ｹﾝｼｭｳﾋ|研修費"));
    QCOMPARE(s.行数(), before + 1);
    QCOMPARE(s.Lbl科目数->text(), QString::number(before + 1));
    QCOMPARE(s.Txt科目名[行(s, "5724")]->text(), QString("研修費"));
  }

  // ---- the new-account screen ----

  void newAccountSaveRefusals_data() {
    // Each row breaks one rule in otherwise valid input, and names the box that must have the
    // focus after the message so that the user can correct it there.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("kana");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("capacity") << "5724" << "ｱ" << "研修費" << true
                              << "科目登録数が 300 になりました。　300 以上は 登録できません" << "Txt科目名";
    QTest::newRow("no code") << " " << "ｱ" << "研修費" << false << "科目コードが　設定されてません"
                             << "Txt科目コード";
    QTest::newRow("three") << "572" << "ｱ" << "研修費" << false
                           << "科目コードが　４桁でない" + 二改行 + "科目コードは４桁で入力して下さい" << "Txt科目コード";
    // "12.5" has the right length, so it passes the check for four characters and is stopped by
    // the one for digits.
    QTest::newRow("not digits") << "12.5" << "ｱ" << "研修費" << false << "科目コード 数字で 入力して下さい"
                                << "Txt科目コード";
    QTest::newRow("no class") << "1811" << "ｱ" << "研修費" << false << "上位2桁の [ 18 ] は 分類するための該当項目無し"
                              << "Txt科目コード";
    QTest::newRow("no kana") << "5724" << " " << "研修費" << false << "科目かな名が　設定されてません"
                             << "Txt科目カナ名";
    QTest::newRow("no name") << "5724" << "ｱ" << "  " << false << "科目名が　設定されてません" << "Txt科目名";
    QTest::newRow("code taken") << "5799" << "ｱ" << "研修費" << false
                                << "コード番号 [ 5799 ] は   [　雑費　] の　科目で登録済み" + 二改行 +
                                       "[　5799　] 以外のコード番号を使ってください"
                                << "Txt科目コード";
    // Six voiced letters become twelve half-width characters, over the limit of ten.
    QTest::newRow("voiced kana too long") << "5724" << "がぎぐげござ" << "研修費" << false
                                          << "科目カナ名は ｶﾀｶﾅで 10文字以内で 入力して下さい" << "Txt科目カナ名";
    QTest::newRow("nine") << "5724" << "ｱ" << "一二三四五六七八九" << false
                          << "科目名は 漢字で ８文字以内で 入力して下さい" << "Txt科目名";
    QTest::newRow("name taken") << "5724" << "ｱ" << "通信費" << false
                                << "科目名の [ 通信費 ] は ｺｰﾄﾞ番号 [　5712　] で 既に登録済み" + 二改行 +
                                       "[　通信費　] 以外の 科目名を 使ってください"
                                << "Txt科目名";
  }
  void newAccountSaveRefusals() {
    QFETCH(QString, code);
    QFETCH(QString, kana);
    QFETCH(QString, name);
    QFETCH(bool, full);
    testsupport::TempBooks books;
    開く();
    // Fills the chart to exactly 300. With 60 accounts present, i starts at 60 and the first one
    // added is 7260 with the name x60. Codes and names made from i do not repeat among themselves,
    // and 5724 stays free.
    if (full)
      for (int i = FUN科目数(); i < 300; ++i)
        db::exec(共通接続, "INSERT INTO MT_勘定科目 (科目ID, 科目カナ名, 科目名) VALUES (?, 'ｱ', ?)",
                 {QString::number(7200 + i), "x" + QString::number(i)});
    const int before = FUN科目数();
    NewAccountScreen s;
    前面(&s);
    s.Txt科目コード->setText(code);
    s.Txt科目カナ名->setText(kana);
    s.Txt科目名->setText(name);
    MsgResponder r;
    QTest::mouseClick(s.Com登録, Qt::LeftButton);
    QFETCH(QString, message);
    QCOMPARE(r.本文一覧(), QStringList{message});
    QTEST(QApplication::focusWidget()->objectName(), "focus");
    // A refused save stores nothing and leaves the screen open with what was typed.
    QCOMPARE(FUN科目数(), before);
    QVERIFY(s.isVisible());
  }

  // Enter checks the code alone, before kana and name are filled in. The wording differs in places
  // from that of the save button, and the message about digits has no title.
  void newAccountCodeEnter_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    QTest::newRow("not digits") << "12.5" << "科目コード 数字で 入力して下さい" << "";
    QTest::newRow("three") << "572" << "4 桁で 入力して下さい " << "入力間違い";
    QTest::newRow("no class") << "9911" << "上位2桁の [ 99 ] は 分類するための該当項目無し" << "入力間違い";
    QTest::newRow("taken") << "1112"
                           << "同じ ｺｰﾄﾞ番号で [　当座預金　] の　科目が登録済み" + 二改行 +
                                  "[　1112　] 以外のコード番号を使ってください"
                           << "入力間違い";
    QTest::newRow("free") << "5724" << "" << "";
  }
  void newAccountCodeEnter() {
    QFETCH(QString, code);
    QFETCH(QString, message);
    QFETCH(QString, title);
    testsupport::TempBooks books;
    開く();
    NewAccountScreen s;
    前面(&s);
    s.Txt科目コード->setFocus();
    // The hint line names the entry expected in the box that has the focus.
    QCOMPARE(s.Lbl_変更MSG->text(), QString("科目ｺｰﾄﾞ( 4 ｹﾀ ) 入力"));
    s.Txt科目コード->setText(code);
    MsgResponder r;
    QTest::keyClick(s.Txt科目コード, Qt::Key_Return);
    if (message.isEmpty()) {
      QCOMPARE(r.件数(), 0);
      QCOMPARE(QApplication::focusWidget(), s.Txt科目カナ名);
      // Once the code is accepted, the labels show the class of its first two digits, 57 here.
      QCOMPARE(s.Label小分類の科目区分後->text(), QString("一般管理費"));
    } else {
      QCOMPARE(r.本文一覧(), QStringList{message});
      QCOMPARE(r.記録()[0].題名, title);
      QCOMPARE(r.記録()[0].アイコン(), int(msgbox::vbCritical));
      QCOMPARE(QApplication::focusWidget(), s.Txt科目コード);
    }
  }

  // The class button puts the picked class into the code box; two more
  // digits and Enter go on to the reading.
  void classPickFillsTheCode() {
    testsupport::TempBooks books;
    開く();
    NewAccountScreen s;
    前面(&s);
    s.Txt科目カナ名->setFocus();
    // The button puts its pick into the code box, so it is enabled only while that box has the
    // focus.
    QVERIFY(!s.Com科目区分表参照->isEnabled());
    s.Txt科目コード->setFocus();
    QVERIFY(s.Com科目区分表参照->isEnabled());
    // Row 13 of the picker is sales, class 41. The handler has to be ready before the click that
    // opens the picker.
    testsupport::開いたら<AccountClassPicker>(
        [](AccountClassPicker* p) { QTest::mouseClick(p->行群[13].Lbl貸借損益区分, Qt::LeftButton); });
    QTest::mouseClick(s.Com科目区分表参照, Qt::LeftButton);
    // The picker took the activation with it, so the screen is brought to the front again before
    // the focus is checked and keys are sent.
    前面(&s);
    QCOMPARE(s.Txt科目コード->text(), QString("41"));
    QCOMPARE(s.Label貸借損益の区分後->text(), QString("損益"));
    QCOMPARE(s.Label大分類の科目区分後->text(), QString("営業収益  "));
    QCOMPARE(s.Label小分類の科目区分後->text(), QString("売上"));
    QCOMPARE(QApplication::focusWidget(), s.Txt科目コード);
    // The digits are added behind the picked class and make 4150. If they replaced it, the code
    // would be "50" and Enter would stay in the box.
    QTest::keyClicks(s.Txt科目コード, "50");
    QTest::keyClick(s.Txt科目コード, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), s.Txt科目カナ名);
    s.Txt科目名->setFocus();
    QVERIFY(!s.Com科目区分表参照->isEnabled());
  }

  // Reading and name on Enter: the reading converted and kept to ten, the
  // name kept to eight.
  void newAccountReadingAndName() {
    testsupport::TempBooks books;
    開く();
    NewAccountScreen s;
    前面(&s);
    MsgResponder r;
    s.Txt科目カナ名->setFocus();
    s.Txt科目カナ名->setText("けんしゅうひ");
    QTest::keyClick(s.Txt科目カナ名, Qt::Key_Return);
    QCOMPARE(s.Txt科目カナ名->text(), QString("ｹﾝｼｭｳﾋ"));
    QCOMPARE(QApplication::focusWidget(), s.Txt科目名);
    // Nine characters are refused and the focus stays; with eight, Enter goes on to the save
    // button.
    s.Txt科目名->setText("一二三四五六七八九");
    QTest::keyClick(s.Txt科目名, Qt::Key_Return);
    QCOMPARE(r.本文一覧(), QStringList{"漢字で８文字以内で入力して下さい"});
    QCOMPARE(QApplication::focusWidget(), s.Txt科目名);
    s.Txt科目名->setText("一二三四五六七八");
    QTest::keyClick(s.Txt科目名, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), s.Com登録);
    s.Txt科目カナ名->setFocus();
    // The reading is measured after conversion: these six letters make twelve characters, so Enter
    // does not leave the box.
    s.Txt科目カナ名->setText("がぎぐげござ");
    QTest::keyClick(s.Txt科目カナ名, Qt::Key_Return);
    QCOMPARE(r.本文一覧().last(), QString("10文字以内で入力して下さい"));
    QCOMPARE(QApplication::focusWidget(), s.Txt科目カナ名);
  }

  void newAccountSaved_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes") << int(msgbox::vbYes);
    QTest::newRow("No") << int(msgbox::vbNo);
  }
  void newAccountSaved() {
    QFETCH(int, answer);
    testsupport::TempBooks books;
    開く();
    NewAccountScreen s;
    前面(&s);
    // The spaces around the code and the hiragana reading are left as typed, without Enter. Saving
    // itself has to trim and convert them, as the question and the stored row show.
    s.Txt科目コード->setText(" 4150 ");
    s.Txt科目カナ名->setText("ざつうりあげ");
    s.Txt科目名->setText("雑売上");
    MsgResponder r;
    r.答え({answer});
    QTest::mouseClick(s.Com登録, Qt::LeftButton);
    const QString q = "科目コード = 4150" + 二改行 + "科目かな名 = ｻﾞﾂｳﾘｱｹﾞ" + 二改行 + "科目漢字名 = 雑売上" + 二改行 +
                      "を　新規登録します " + 二改行 + "確認よろしいですか ";
    const bool yes = answer == msgbox::vbYes;
    QCOMPARE(r.本文一覧(), yes ? QStringList({q, "登録終了です"}) : QStringList{q});
    QCOMPARE(r.記録()[0].アイコン(), int(msgbox::vbInformation));
    QCOMPARE(科目("4150"), yes ? QString("4150|ｻﾞﾂｳﾘｱｹﾞ|雑売上") : QString());
    // Yes stores the account and closes the screen; No stores nothing and leaves it open.
    QCOMPARE(s.isVisible(), !yes);
    QCOMPARE(s.Label小分類の科目区分後->text(), QString("売上"));
  }

  // ---- the class pick list ----

  void classPickList_data() {
    // cell is an index into the five labels of a row, from the number to the code. Whichever of
    // the tested cells is clicked, the result is the class code of the row; Esc gives an empty
    // string.
    QTest::addColumn<int>("row");  // 0: Esc
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("pick");
    QTest::newRow("side of row 13") << 13 << 1 << "41";
    QTest::newRow("number of row 1") << 1 << 0 << "11";
    QTest::newRow("code of row 25") << 25 << 4 << "91";
    QTest::newRow("Esc") << 0 << 0 << "";
  }
  void classPickList() {
    QFETCH(int, row);
    QFETCH(int, cell);
    testsupport::TempBooks books;
    QStringList a, b, c, d;
    // The four lists are filled here and handed to the picker, which shows them as its rows.
    勘定科目区分用データ(a, b, c, d);
    QStringList seen;
    // What the picker shows is collected while it is open and compared after it has closed.
    testsupport::開いたら<AccountClassPicker>([&](AccountClassPicker* p) {
      seen << p->windowTitle() << p->行群[13].Lbl番号->text() << p->行群[13].Lbl大分類区分->text()
           << p->行群[13].Lbl小分類区分->text();
      if (row == 0) {
        QTest::keyClick(p, Qt::Key_Escape);
        return;
      }
      const auto& r = p->行群[row];
      // The order must match the cell numbers in the data table.
      QLabel* cells[] = {r.Lbl番号, r.Lbl貸借損益区分, r.Lbl大分類区分, r.Lbl小分類区分, r.Lblコード};
      QTest::mouseClick(cells[cell], Qt::LeftButton);
    });
    // The call runs the picker until a cell is clicked or Esc is pressed, and returns the pick.
    QTEST(AccountClassPicker::Fun科目区分選択(a, b, c, d), "pick");
    QCOMPARE(seen, QStringList({"勘定科目区分表", "13", "営業収益  ", "売上"}));
  }

  // Widening springs back to 6500 twips; a taller window moves the button down.
  void classPickListResizes() {
    testsupport::TempBooks books;
    AccountClassPicker p;
    p.show();
    const double 釦 = control_array::配置値(p.Comキャンセル).top();
    p.resize(screen::twipsToPixelsX(9000), screen::twipsToPixelsY(9000));
    // The width does not have to be back at once after resize(), so the check is repeated until it
    // holds or times out.
    QTRY_COMPARE(p.width(), screen::twipsToPixelsX(6500));
    QVERIFY(control_array::配置値(p.Comキャンセル).top() > 釦);
    // The button keeps a gap of 200 units below the outer picture, so it moves down as the picture
    // grows with the window.
    QCOMPARE(control_array::配置値(p.Comキャンセル).top(), control_array::配置値(p.Picture外側).bottom() + 200);
  }
};

TRELMONT_TEST_MAIN(TestAccountScreens)
#include "tst_account_screens.moc"
