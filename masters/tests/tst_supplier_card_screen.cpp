/*
 * Exercises the supplier card on a temporary set of books and checks stored rows, message texts,
 * visible controls and focus. A test first makes a 準備, which holds the books and the responder for
 * message boxes. It then shows a card itself through 開いた札, or queues steps with 開いたら操作 and calls
 * one of the card's static entry points, which blocks until the card closes. Answers have to be
 * queued in p.msg before the action that raises the question. Stored results are read back through
 * 共通接続.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "common/globals.h"
#include "masters/ui/master_picker.h"
#include "masters/ui/postal_code_picker.h"
#include "masters/ui/postal_dictionary_dialogs.h"
#include "masters/ui/supplier_card_screen.h"
#include "platform/db.h"
#include "tests/support/input_method_probe.h"
#include "tests/support/fixture.h"
#include "tests/support/grid_cells.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using Card = SupplierCardScreen;

namespace {

// Stores a supplier without going through the card. The fixed telephone number, month 202001 and
// order 9 let storedNameIsShownAndSavedUnchanged tell whether a save kept them.
void 仕入先(const QString& ID, const QString& 会社名, const QString& かな, const QString& 郵便番号 = "1000001") {
  db::exec(共通接続,
           "INSERT INTO MT_仕入先台帳 (仕先ID, 会社名, 仕先かな名, 電話番号2, 郵便番号, 登録年月, 訪問順) VALUES (?, ?, ?, "
           "'03-1', ?, '202001', 9)",
           {ID, 会社名, かな, 郵便番号});
}

// The tests read an empty result as no supplier stored under this ID.
QString 会社名(const QString& ID) {
  return db::scalar(共通接続, "SELECT 会社名 FROM MT_仕入先台帳 WHERE 仕先ID = ?", {ID}).toString();
}

// The focus comes first so that moving on later makes the box check this text, as after typing.
// setText sends no key events, so key handling needs QTest::keyClicks instead.
void 打込み(QLineEdit* e, const QString& t) {
  e->setFocus();
  e->setText(t);
}

QWidget* 焦点() { return QApplication::focusWidget(); }

// Made at the start of each test, before a card is opened. Its members are built in the order
// declared and destroyed in reverse, so the books outlast the message responder.
struct 準備 {
  testsupport::TempBooks books;
  testsupport::MsgResponder msg;
  準備() {
    // Both are globals that outlive a test, so they are set anew each time;
    // capacityRefusesNewButNotASaveWithoutCode, for one, lowers the limit to 1. New suppliers are
    // expected to carry 最新処理年月 as their 登録年月.
    仕入先最大登録数 = 100;
    最新処理年月 = "202604";
  }
};

// A card opened as 仕入先登録 opens it, shown and active.
struct 開いた札 {
  Card w;
  開いた札(const QString& 区分, const QString& 呼出し区分) {
    // The two words decide the mode, so they are given before the window is shown and becomes
    // active.
    w.仕入先登録準備(区分, 呼出し区分);
    w.show();
    w.activateWindow();
    // QApplication::focusWidget() reports a box only while its window is active, so the focus
    // checks depend on this wait.
    QVERIFY(QTest::qWaitForWindowActive(&w));
  }
};

// Steps on the modal card once it is active; what they leave open is closed.
void 開いたら操作(std::function<void(Card*)> 手順) {
  // Queue this before the blocking entry point is called. 手順 is copied into the lambda because it
  // runs after this function has returned.
  testsupport::開いたら残りは棄却<Card>([手順](Card* w) {
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w)) QFAIL("the card did not become active");
    手順(w);
  });
}

// The name goes in before the reading, because a change in the name box can alter the reading, as
// nameKeysFillTheReading shows.
void 記入(Card* w, const QString& 社名, const QString& 読み) {
  w->Txt社名->setText(社名);
  w->Txt読み仮名->setText(読み);
}

}  // namespace

// In fresh books the first new supplier is expected to get 200001, as 200000 is taken by the
// supplier that cannot be deleted. The expected codes in the tests rest on this.
class TestSupplierCardScreen : public QObject {
  Q_OBJECT
 private slots:
  void openingRoads_data() {
    QTest::addColumn<QString>("区分");
    QTest::addColumn<QString>("呼出し区分");
    QTest::addColumn<QString>("コード");
    QTest::addColumn<bool>("検索欄");
    QTest::addColumn<QString>("焦点欄");
    QTest::newRow("メニュー新規") << "新規登録" << "通常時" << "200001" << false << "Txt社名";
    QTest::newRow("メニュー問合せ") << "問合せ" << "通常時" << "" << true << "Txtかな名";
    // The startup road draws a code like the menu's new entry, yet keeps the search box and its
    // button like the query.
    QTest::newRow("初期設定") << "新規登録" << "立上時" << "200001" << true << "Txt社名";
  }
  void openingRoads() {
    QFETCH(QString, 区分);
    QFETCH(QString, 呼出し区分);
    QFETCH(QString, コード);
    QFETCH(bool, 検索欄);
    QFETCH(QString, 焦点欄);
    準備 p;
    開いた札 c(区分, 呼出し区分);
    Card& w = c.w;
    QCOMPARE(w.windowTitle(), QString("仕入先入力問合"));
    QCOMPARE(w.Lbl仕先コード表示->text(), コード);
    // An empty コード stands for a card opened for a query, so this one column also decides whether
    // the new-entry mark or the New button is expected.
    QCOMPARE(w.Lbl新規登録中->isVisibleTo(&w), !コード.isEmpty());
    QCOMPARE(w.Com新規登録->isVisibleTo(&w), コード.isEmpty());
    QCOMPARE(w.Txtかな名->isVisibleTo(&w), 検索欄);
    QCOMPARE(w.Com仕先参照->isVisibleTo(&w), 検索欄);
    QCOMPARE(焦点() ? 焦点()->objectName() : QString(), 焦点欄);
    QCOMPARE(p.msg.本文一覧(), QStringList{});
    // A later activation starts nothing again.
    w.Txt社名->setText("途中");
    // Another window takes the activation away so that the card can be activated a second time; if
    // the opening steps ran again, the half-typed 途中 would not survive.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(w.Txt社名->text(), QString("途中"));
  }

  // The telephone and postal numbers, the class and the staff count take no
  // input method and read full-width digits as digits; the kana boxes keep
  // kana half-width; the name and the address stay open to Japanese.
  void inputMethodOfTheBoxes_data() {
    QTest::addColumn<QString>("box");
    // Adds the columns after box: whether the box takes an input method, the text given and the
    // text expected. The telephone row, for example, turns "０３−１２３４−５６７８" into "03-1234-5678". The
    // test fetches box alone and passes the widget to the helper.
    testsupport::入力方式の列();
    QTest::newRow("kana search") << "Txtかな名" << true << "やまだ" << "ﾔﾏﾀﾞ";
    QTest::newRow("name") << "Txt社名" << true << "山田商店" << "山田商店";
    QTest::newRow("reading") << "Txt読み仮名" << true << "ヤマダショウテン" << "ﾔﾏﾀﾞｼｮｳﾃﾝ";
    QTest::newRow("telephone") << "Txt電話番号" << false << "０３−１２３４−５６７８" << "03-1234-5678";
    QTest::newRow("postal code") << "Txt郵便番号" << false << "１０００００１" << "1000001";
    QTest::newRow("address") << "Txt番地" << true << "千代田１－１" << "千代田１－１";
    QTest::newRow("class") << "Txt客層" << false << "Ｂ" << "B";
    QTest::newRow("staff count") << "Txt社員数" << false << "１２" << "12";
  }
  void inputMethodOfTheBoxes() {
    QFETCH(QString, box);
    準備 p;
    開いた札 c("問合せ", "通常時");
    testsupport::欄の入力方式確認(testsupport::名の欄(&c.w, box));
  }

  // From the menu for a new supplier: typed, confirmed, stored, closed.
  void menuRegistrationSavesAndCloses() {
    準備 p;
    p.msg.答え({msgbox::vbYes});
    開いたら操作([](Card* w) {
      記入(w, "山田商店", "ﾔﾏﾀﾞｼｮｳﾃﾝ");
      打込み(w->Txt電話番号, "03-1234-5678");
      w->Txt客層->setText("B");
      w->Com保存->click();
    });
    // Returns once the card has closed. The single message expected below shows that this road
    // asks but does not report 登録終了, unlike the startup road.
    Card::仕入先登録("新規登録", "通常時");
    QCOMPARE(p.msg.本文一覧(), QStringList{"コード番号 [200001 ] の　仕入先データを登録します。"});
    // The telephone number is stored twice, as digits alone in 電話番号 and as typed in 電話番号2. The
    // month is the 202604 set by 準備.
    QCOMPARE(db::scalar(共通接続, "SELECT 会社名 || '|' || 電話番号 || '|' || 電話番号2 || '|' || 客層 || '|' || 登録年月 "
                                "FROM MT_仕入先台帳 WHERE 仕先ID = '200001'")
                 .toString(),
             QString("山田商店|0312345678|03-1234-5678|B|202604"));
  }

  void slipRoadReturnsOnlyThisShowingsSave_data() {
    QTest::addColumn<QString>("終わり方");
    QTest::addColumn<QString>("返却");
    QTest::newRow("保存") << "保存" << "200001";
    QTest::newRow("閉じる") << "閉じる" << "";
    QTest::newRow("Esc") << "Esc" << "";
  }
  void slipRoadReturnsOnlyThisShowingsSave() {
    QFETCH(QString, 終わり方);
    QFETCH(QString, 返却);
    準備 p;
    p.msg.答え({msgbox::vbYes});
    // An earlier showing saved a supplier; this one starts with nothing.
    開いたら操作([](Card* w) {
      記入(w, "先の店", "ｻｷﾉﾐｾ");
      w->Com保存->click();
    });
    QCOMPARE(Card::Fun仕先新規登録("新規登録", "通常時"), QString("200001"));
    // Frees the ID again, so the second showing also draws 200001 and a code left over from the
    // first would look just like a new one.
    db::exec(共通接続, "DELETE FROM MT_仕入先台帳 WHERE 仕先ID = '200001'");
    p.msg.答え({msgbox::vbYes});
    開いたら操作([終わり方](Card* w) {
      // The list type is spelled out because the pointers are of different widget classes, from
      // which a plain braced list could not deduce one type.
      for (QWidget* h : std::initializer_list<QWidget*>{w->Txtかな名, w->Com仕先参照, w->Com新規登録, w->Com削除})
        QVERIFY(!h->isVisibleTo(w));
      QCOMPARE(w->Lbl仕先コード表示->text(), QString("200001"));
      // Must be empty before anything is saved; otherwise closing this showing would hand the slip
      // the 200001 of the earlier one.
      QCOMPARE(w->保存ID(), QString());
      記入(w, "新しい店", "ｱﾀﾗｼｲﾐｾ");
      // For 閉じる a press without a release is sent, so the button has to act on the press.
      if (終わり方 == "保存") w->Com保存->click();
      else if (終わり方 == "閉じる") QTest::mousePress(w->Comキャンセル, Qt::LeftButton);
      else QTest::keyClick(w->Txt読み仮名, Qt::Key_Escape);
      // Checked inside the steps, because the helper closes a card that is still open and the
      // difference would be lost afterwards.
      QVERIFY(!w->isVisible());
    });
    QCOMPARE(Card::Fun仕先新規登録("新規登録", "通常時"), 返却);
    QCOMPARE(会社名("200001"), 返却.isEmpty() ? QString() : QString("新しい店"));
  }

  // Another workstation stored a supplier under the drawn ID meanwhile: the
  // entry is stored under the next free ID, the user is told the new code,
  // and the slip gets that code back.
  void takenIdSavesUnderTheNextFree() {
    準備 p;
    p.msg.答え({msgbox::vbYes});
    開いたら操作([](Card* w) {
      QCOMPARE(w->Lbl仕先コード表示->text(), QString("200001"));
      // Stored after the card has drawn 200001 and before it saves, which is the moment the clash
      // needs.
      仕入先("200001", "他端末の店", "ﾀﾀﾝﾏﾂ");
      記入(w, "こちらの店", "ｺﾁﾗ");
      w->Com保存->click();
      QVERIFY(!w->isVisible());
    });
    QCOMPARE(Card::Fun仕先新規登録("新規登録", "通常時"), QString("200002"));
    // The question still names the code that was drawn; only the second message names the one
    // used.
    QCOMPARE(p.msg.本文一覧(), QStringList({"コード番号 [200001 ] の　仕入先データを登録します。",
                                           "コード [ 200001 ] は 他の端末で 登録されたので\r\rコード [ 200002 ] で 登録しました"}));
    QCOMPARE(p.msg.記録().last().アイコン(), int(msgbox::vbInformation));
    QCOMPARE(会社名("200001"), QString("他端末の店"));
    QCOMPARE(会社名("200002"), QString("こちらの店"));
  }

  // At capacity New is refused; a name typed on the empty card still takes
  // the next ID when saved.
  void capacityRefusesNewButNotASaveWithoutCode() {
    準備 p;
    // Set after 準備, whose constructor puts the limit at 100. The books already hold 200000, so a
    // limit of 1 leaves no room.
    仕入先最大登録数 = 1;
    開いた札 c("問合せ", "通常時");
    Card& w = c.w;
    w.Com新規登録->click();
    QCOMPARE(p.msg.本文一覧(), QStringList{"登録するｽﾍﾟｰｽがいっぱいになりました"});
    QCOMPARE(p.msg.記録().first().アイコン(), int(msgbox::vbCritical));
    // The refused New draws no code, so the save that follows starts from a card without one.
    QVERIFY(w.Lbl仕先コード表示->text().isEmpty());
    記入(&w, "満杯後の店", "ﾏﾝﾊﾟｲｺﾞ");
    p.msg.答え({msgbox::vbYes});
    w.Com保存->click();
    QCOMPARE(会社名("200001"), QString("満杯後の店"));
    QCOMPARE(w.result(), int(QDialog::Accepted));
  }

  // On this road a save leaves the card open, reports 登録終了 and draws the next code: after 200001
  // is stored the label shows 200002, which the second round then saves.
  void startupSavesOneAfterAnother() {
    準備 p;
    開いた札 c("新規登録", "立上時");
    Card& w = c.w;
    for (const QString& id : {QString("200001"), QString("200002")}) {
      // Empties the record so that the comparison below sees the messages of this round only.
      p.msg.消去();
      p.msg.答え({msgbox::vbYes});
      記入(&w, "店" + id, "ﾐｾ");
      w.Com保存->click();
      QCOMPARE(p.msg.本文一覧(), QStringList({"コード番号 [" + id + " ] の　仕入先データを登録します。", "登録終了"}));
      QCOMPARE(会社名(id), "店" + id);
      QCOMPARE(w.Lbl仕先コード表示->text(), QString::number(id.toInt() + 1));
      QVERIFY(w.isVisible() && w.Lbl新規登録中->isVisibleTo(&w));
    }
  }

  // The stored name is shown trimmed, inner blanks kept, and a save of the
  // unchanged card writes it back as it was.
  void storedNameIsShownAndSavedUnchanged_data() {
    QTest::addColumn<QString>("保存名");
    QTest::addColumn<QString>("表示");
    // The first eight characters are followed by a blank, which must survive both the display and
    // the save.
    QTest::newRow("9文字目が空白") << "山田商事株式会社 東支店" << "山田商事株式会社 東支店";
    // The outer blanks are gone from the display and, after the save, from the stored name too: "
    // 丸一  " ends up as "丸一".
    QTest::newRow("前後の空白") << "  丸一  " << "丸一";
  }
  void storedNameIsShownAndSavedUnchanged() {
    QFETCH(QString, 保存名);
    QFETCH(QString, 表示);
    準備 p;
    仕入先("200001", 保存名, "ﾔﾏﾀﾞ");
    開いた札 c("問合せ", "通常時");
    Card& w = c.w;
    // The kana search box also accepts a supplier code, which Enter looks up.
    打込み(w.Txtかな名, "200001");
    QTest::keyClick(w.Txtかな名, Qt::Key_Return);
    QCOMPARE(w.Lbl仕先コード表示->text(), QString("200001"));
    QCOMPARE(w.Txt社名->text(), 表示);
    // The stored 1000001 is shown with its hyphen, and the telephone box shows the hyphenated
    // 電話番号2.
    QCOMPARE(w.Txt郵便番号->text(), QString("100-0001"));
    QCOMPARE(w.Txt電話番号->text(), QString("03-1"));
    QCOMPARE(焦点(), w.Txt読み仮名);
    p.msg.答え({msgbox::vbYes});
    w.Com保存->click();
    QCOMPARE(会社名("200001"), 表示);
    // Saving a known supplier keeps its first month and its visiting order; 202604 would mean it
    // had been treated as new.
    QCOMPARE(db::scalar(共通接続, "SELECT 登録年月 || '|' || 訪問順 FROM MT_仕入先台帳 WHERE 仕先ID = '200001'").toString(),
             QString("202001|9"));
  }

  // A reading that reaches its box in hiragana is kept there in half-width
  // katakana at once, and saved so; one that holds no kana is refused.
  void hiraganaReadingIsKeptAsKanaAndSaved() {
    準備 p;
    開いた札 c("新規登録", "通常時");
    Card& w = c.w;
    // Kanji cannot be turned into a reading, so the save is refused before the question is asked,
    // and no answer is queued for it.
    記入(&w, "山田商店", "山田");
    w.Com保存->click();
    QCOMPARE(p.msg.本文一覧(), QStringList{"読み仮名は すべて ｶﾅ小文字で 入力して下さい"});
    QCOMPARE(焦点(), w.Txt読み仮名);
    QVERIFY(会社名("200001").isEmpty());
    // Set without any key event, so the conversion has to hang on the change of the text and not
    // on typing.
    w.Txt読み仮名->setText("やまだ");
    QCOMPARE(w.Txt読み仮名->text(), QString("ﾔﾏﾀﾞ"));
    p.msg.答え({msgbox::vbYes});
    w.Com保存->click();
    QCOMPARE(db::scalar(共通接続, "SELECT 仕先かな名 FROM MT_仕入先台帳 WHERE 仕先ID = '200001'").toString(), QString("ﾔﾏﾀﾞ"));
  }

  void nameKeysFillTheReading() {
    準備 p;
    開いた札 c("新規登録", "通常時");
    Card& w = c.w;
    w.Txt社名->setFocus();
    QTest::keyClicks(w.Txt社名, "AB1");
    QCOMPARE(w.Txt読み仮名->text(), QString("AB1"));
    QTest::keyClick(w.Txt社名, Qt::Key_Return);
    QCOMPARE(焦点(), w.Txt読み仮名);
    // The caret stands behind the three copied characters, ready for more to be typed.
    QCOMPARE(w.Txt読み仮名->cursorPosition(), 3);
    // Clearing the name empties the reading with it.
    w.Txt社名->clear();
    QVERIFY(w.Txt読み仮名->text().isEmpty());
  }

  void phoneTakesDigitsAndHyphens() {
    準備 p;
    開いた札 c("新規登録", "通常時");
    Card& w = c.w;
    testsupport::BeepCounter beeps;
    w.Txt電話番号->setFocus();
    // Digits, the hyphen and Backspace pass without a beep: "03-12" less one character leaves
    // "03-1".
    QTest::keyClicks(w.Txt電話番号, "03-12");
    QTest::keyClick(w.Txt電話番号, Qt::Key_Backspace);
    QCOMPARE(beeps.count, 0);
    QTest::keyClicks(w.Txt電話番号, "a");
    QCOMPARE(beeps.count, 1);
    QCOMPARE(w.Txt電話番号->text(), QString("03-1"));
    QTest::keyClick(w.Txt電話番号, Qt::Key_Return);
    QCOMPARE(焦点(), w.Txt郵便番号);
    // Still the one beep from the refused letter; Enter moves on to the postal code silently.
    QCOMPARE(beeps.count, 1);
  }

  void postalEnterLooksUpOnlyAChangedCode_data() {
    QTest::addColumn<QString>("入力");
    QTest::addColumn<bool>("辞書");
    QTest::newRow("変更") << "1000002" << true;
    // The codes are compared without their hyphens, so 1000001 is the same as 100-0001 and opens
    // no dictionary.
    QTest::newRow("ハイフンだけ違う") << "1000001" << false;
    QTest::newRow("そのまま") << "100-0001" << false;
  }
  void postalEnterLooksUpOnlyAChangedCode() {
    QFETCH(QString, 入力);
    QFETCH(bool, 辞書);
    準備 p;
    db::exec(共通接続, "INSERT INTO MT_住所_ALL VALUES ('1000002', 'ﾄｳｷｮｳﾄ', 'ﾁﾖﾀﾞｸ', '東京都', '千代田区', '大手町')");
    開いた札 c("新規登録", "通常時");
    Card& w = c.w;
    // Has to be in the box before it gets the focus, since this is the value the later text is
    // compared with.
    w.Txt郵便番号->setText("100-0001");
    w.Txt郵便番号->setFocus();
    QVERIFY(w.Com郵便番号検索->isVisibleTo(&w));
    w.Txt郵便番号->setText(入力);
    bool 開いた = false;
    testsupport::開いたら残りは棄却<PostalDictionaryDialog>([&](PostalDictionaryDialog*) { 開いた = true; });
    QTest::keyClick(w.Txt郵便番号, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(開いた, 辞書);
    // Only the rows without a dictionary go on to the address, where the search button is hidden
    // again.
    if (!辞書) {
      QCOMPARE(焦点(), w.Txt番地);
      QVERIFY(!w.Com郵便番号検索->isVisibleTo(&w));
    }
  }

  void dictionaryFillsCodeAndAddress() {
    準備 p;
    db::exec(共通接続, "INSERT INTO MT_住所_ALL VALUES ('1000001', 'ﾄｳｷｮｳﾄ', 'ﾁﾖﾀﾞｸ', '東京都', '千代田区', '千代田')");
    開いた札 c("新規登録", "通常時");
    Card& w = c.w;
    打込み(w.Txt郵便番号, "1000001");
    testsupport::開いたら<PostalDictionaryDialog>(
        [](PostalDictionaryDialog* d) { testsupport::升目クリック(d->MSHFlexGrid1, 1, 2); });
    // F9 opens the dictionary from the postal code box; the queued step then picks the one entry
    // by clicking its cell.
    QTest::keyClick(w.Txt郵便番号, Qt::Key_F9);
    QCOMPARE(w.Txt郵便番号->text(), QString("100-0001"));
    QCOMPARE(w.Txt番地->text(), QString("東京都 千代田区 千代田"));
    // Asks the card for its own focus child, which is known even if the card is not yet the active
    // window again after the dialog.
    QCOMPARE(w.focusWidget(), w.Txt番地);
  }

  // The right button picks among the codes suppliers already use.
  void rightButtonPicksAUsedCode() {
    準備 p;
    仕入先("200001", "山田商店", "ﾔﾏﾀﾞ", "1110001");
    // Gives the other supplier in the books a higher code, as Return in the untouched picker is
    // expected to take 1110001.
    db::exec(共通接続, "UPDATE MT_仕入先台帳 SET 郵便番号 = '9990000' WHERE 仕先ID = '200000'");
    db::exec(共通接続, "INSERT INTO MT_住所_ALL VALUES ('1110001', 'ﾄｳｷｮｳﾄ', 'ﾁﾖﾀﾞｸ', '東京都', '千代田区', '丸の内')");
    開いた札 c("新規登録", "通常時");
    Card& w = c.w;
    w.Txt郵便番号->setFocus();
    testsupport::開いたら<PostalCodePicker>([](PostalCodePicker* d) { QTest::keyClick(d->Picture2, Qt::Key_Return); });
    QTest::mousePress(w.Com郵便番号検索, Qt::RightButton);
    QCOMPARE(w.Txt郵便番号->text(), QString("111-0001"));
    // The address from this picker starts at the city, whereas the dictionary puts the prefecture
    // in front.
    QCOMPARE(w.Txt番地->text(), QString("千代田区 丸の内"));
    QCOMPARE(w.focusWidget(), w.Txt番地);
  }

  void leavingChecks_data() {
    QTest::addColumn<QString>("欄");
    QTest::addColumn<QString>("入力");
    QTest::addColumn<QString>("本文");
    const QString 英字 = "ｱﾙﾌｧﾍﾞｯﾄの大文字 A から Z までの　文字で入力して下さい";
    QTest::newRow("クラス小文字") << "Txt客層" << "a" << 英字;
    QTest::newRow("クラス空") << "Txt客層" << "" << 英字;
    // Two letters are not refused as such: AB passes while ZA does not.
    QTest::newRow("クラスZA") << "Txt客層" << "ZA" << 英字;
    QTest::newRow("クラスAB") << "Txt客層" << "AB" << "";
    QTest::newRow("クラスZ") << "Txt客層" << "Z" << "";
    QTest::newRow("社名17文字") << "Txt社名" << QString(17, u'社') << "社名の 文字数が多過ぎます 16文字以内にして下さい";
    // Trailing blanks do not count towards the limit of 16, so these 18 characters are accepted.
    QTest::newRow("社名16文字と空白") << "Txt社名" << QString(16, u'社') + "  " << "";
    QTest::newRow("住所25文字") << "Txt番地" << QString(25, u'町')
                           << "住所番地の 文字数が多過ぎます 24文字以内にして下さい";
    QTest::newRow("住所24文字") << "Txt番地" << QString(24, u'町') << "";
  }
  void leavingChecks() {
    QFETCH(QString, 欄);
    QFETCH(QString, 入力);
    QFETCH(QString, 本文);
    準備 p;
    開いた札 c("問合せ", "通常時");
    Card& w = c.w;
    // The box is found by its object name, so the names in the rows must match those set on the
    // widgets.
    auto* e = w.findChild<QLineEdit*>(欄);
    打込み(e, 入力);
    // Moving the focus on sets off the check; a refused text brings the focus back to the box, an
    // accepted one lets it stay here.
    w.Txt社員数->setFocus();
    QCOMPARE(p.msg.本文一覧(), 本文.isEmpty() ? QStringList{} : QStringList{本文});
    QCOMPARE(焦点(), 本文.isEmpty() ? static_cast<QWidget*>(w.Txt社員数) : static_cast<QWidget*>(e));
  }

  // Esc and the close button end the card without the check of the box left.
  void closingSkipsTheBoxCheck_data() {
    QTest::addColumn<bool>("Esc");
    QTest::newRow("Esc") << true;
    QTest::newRow("閉じる") << false;
  }
  void closingSkipsTheBoxCheck() {
    QFETCH(bool, Esc);
    準備 p;
    開いた札 c("問合せ", "通常時");
    Card& w = c.w;
    // A lower-case letter is refused when the box is left in the normal way, so the empty message
    // list proves that closing skipped the check.
    打込み(w.Txt客層, "a");
    if (Esc) QTest::keyClick(w.Txt客層, Qt::Key_Escape);
    else QTest::mousePress(w.Comキャンセル, Qt::LeftButton);
    QVERIFY(!w.isVisible());
    QCOMPARE(p.msg.本文一覧(), QStringList{});
  }

  void sameReadingAnsweredNoPutsTheOldBack() {
    準備 p;
    仕入先("200001", "山田商店", "ﾔﾏﾀﾞ");
    開いた札 c("新規登録", "通常時");
    Card& w = c.w;
    // The text present when the box gets the focus is the one that No restores, so ﾔﾏ is set first
    // and the clashing ﾔﾏﾀﾞ only after.
    w.Txt読み仮名->setText("ﾔﾏ");
    w.Txt読み仮名->setFocus();
    w.Txt読み仮名->setText("ﾔﾏﾀﾞ");
    p.msg.答え({msgbox::vbNo});
    w.Txt電話番号->setFocus();
    QCOMPARE(p.msg.本文一覧(), QStringList{"ﾔﾏﾀﾞ  は コード番号  200001 で 既に登録済みですが\r\nよろしいですか"});
    QCOMPARE(w.Txt読み仮名->text(), QString("ﾔﾏ"));
    QCOMPARE(焦点(), w.Txt読み仮名);
    // The same clash is entered again to show that Yes keeps the reading and lets the focus move
    // on.
    w.Txt読み仮名->setText("ﾔﾏﾀﾞ");
    p.msg.答え({msgbox::vbYes});
    w.Txt電話番号->setFocus();
    QCOMPARE(w.Txt読み仮名->text(), QString("ﾔﾏﾀﾞ"));
    QCOMPARE(焦点(), w.Txt電話番号);
  }

  // A search by Enter leaves the delete button hidden after New hid it; a
  // pick through 参照 shows it.
  void deleteButtonAfterTheTwoSearches() {
    準備 p;
    仕入先("200001", "山田商店", "ﾔﾏﾀﾞ");
    開いた札 c("問合せ", "通常時");
    Card& w = c.w;
    // F8 starts a new entry from the search box, and that hides the delete button.
    QTest::keyClick(w.Txtかな名, Qt::Key_F8);
    QVERIFY(!w.Com削除->isVisibleTo(&w));
    打込み(w.Txtかな名, "200001");
    QTest::keyClick(w.Txtかな名, Qt::Key_Return);
    QCOMPARE(w.Lbl仕先コード表示->text(), QString("200001"));
    QVERIFY(!w.Com削除->isVisibleTo(&w));
    QVERIFY(w.Com新規登録->isVisibleTo(&w) && !w.Lbl新規登録中->isVisibleTo(&w));
    testsupport::開いたら<MasterPicker>([](MasterPicker* d) {
      FlexGrid* g = d->MSFlexGrid6;
      // Row 0 is skipped as the heading. Column 1 holds the ID, and Return then picks the row made
      // current here.
      for (int r = 1; r < g->Rows(); ++r)
        if (g->TextMatrix(r, 1) == "200001") g->setCurrent(r, 1);
      QTest::keyClick(d, Qt::Key_Return);
    });
    w.Txtかな名->setFocus();
    QTest::keyClick(w.Txtかな名, Qt::Key_F9);
    QCOMPARE(w.Lbl仕先コード表示->text(), QString("200001"));
    QVERIFY(w.Com削除->isVisibleTo(&w));
  }

  // Enter in an empty search box gives one beep and no message.
  void emptySearchOnlyBeeps() {
    準備 p;
    開いた札 c("問合せ", "通常時");
    testsupport::BeepCounter beeps;
    c.w.Txtかな名->setFocus();
    QTest::keyClick(c.w.Txtかな名, Qt::Key_Return);
    QCOMPARE(beeps.count, 1);
    QCOMPARE(p.msg.本文一覧(), QStringList{});
  }

  void deleteClosesTheCard() {
    準備 p;
    仕入先("200001", "山田商店", "ﾔﾏﾀﾞ");
    開いた札 c("問合せ", "通常時");
    Card& w = c.w;
    打込み(w.Txtかな名, "200001");
    QTest::keyClick(w.Txtかな名, Qt::Key_Return);
    // One answer is enough for the two messages below: the first asks, the second only reports.
    p.msg.答え({msgbox::vbYes});
    w.Com削除->click();
    QCOMPARE(p.msg.本文一覧(), QStringList({"山田商店を 削除します よろしいですか", "山田商店を 削除しました｡"}));
    QVERIFY(会社名("200001").isEmpty());
    QVERIFY(!w.isVisible());
  }

  // The refusal comes before any question, so no answer is queued. The card stays open and the
  // focus goes to the button that closes it.
  void cashSupplierStaysWithTheCloseButtonFocused() {
    準備 p;
    開いた札 c("問合せ", "通常時");
    Card& w = c.w;
    打込み(w.Txtかな名, "200000");
    QTest::keyClick(w.Txtかな名, Qt::Key_Return);
    w.Com削除->click();
    QCOMPARE(p.msg.本文一覧(), QStringList{"フリー仕入先 は 削除 できません"});
    QVERIFY(w.isVisible());
    QCOMPARE(焦点(), w.Comキャンセル);
  }
};

TRELMONT_TEST_MAIN(TestSupplierCardScreen)
#include "tst_supplier_card_screen.moc"
