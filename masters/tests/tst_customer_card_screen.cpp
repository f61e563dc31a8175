/*
 * Drives the customer card as a user would, with keys, clicks and focus changes, and then compares
 * its boxes, the message texts and the stored rows. A test makes 準備 first, which opens the books,
 * sets the globals and stores customer 100005, and then builds the screen and usually starts it
 * with 開始. Tests that depend on focus wait until the window is active, since focus moves properly
 * only then. Answers to questions and handlers for modal dialogs have to be set before the key or
 * click that opens them, because that call does not return until the box is closed.
 */
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "common/globals.h"
#include "common/ui/screen_registry.h"
#include "common/shell_hooks.h"
#include "masters/ui/customer_card_screen.h"
#include "masters/ui/family_screen.h"
#include "masters/ui/new_customer_screen.h"
#include "masters/ui/owned_goods_screen.h"
#include "masters/ui/purchase_records_screen.h"
#include "masters/ui/screens.h"
#include "masters/ui/postal_dictionary_dialogs.h"
#include "platform/db.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "tests/support/fixture.h"
#include "tests/support/grid_cells.h"
#include "tests/support/input_method_probe.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/seam.h"
#include "tests/support/shell_access.h"
#include "tests/support/test_main.h"

namespace {

// The closing day, family count, district and postal code are stored here in their table form,
// which differs from what the card shows; searchRoads checks that difference.
void 顧客(const QString& ID, const QString& 氏名, const QString& かな) {
  db::exec(共通接続,
           "INSERT INTO MT_顧客台帳 (顧客ID, 氏名, 顧客かな名, 締日, 家族数, 担当ID, 地区ID, 郵便番号) VALUES (?, ?, ?, '05', '0', "
           "'1', '0', '1000001')",
           {ID, 氏名, かな});
}

// Gives the box the focus before the text, so that moving on afterwards runs whatever the card
// does on leaving it. setText sends no key events, so key filters are not exercised this way.
void 打込み(QLineEdit* e, const QString& t) {
  e->setFocus();
  e->setText(t);
}

void 押す(QWidget* w, Qt::Key k = Qt::Key_Return) { QTest::keyClick(w, k); }

// Members are built before the constructor body runs, so the books are open when the customer is
// inserted. Declare it before the screen: locals are destroyed in reverse order, and the screen
// must go first.
struct 準備 {
  testsupport::TempBooks books;
  testsupport::MsgResponder msg;
  準備() {
    運用形態 = "サーバー";
    顧客最大登録数 = 100;
    最新処理年月 = "202604";
    処理日付 = "2026/04/15";
    顧客("100005", "五番", "ｺﾞﾊﾞﾝ");
  }
};

}  // namespace

class TestCustomerCardScreen : public QObject {
  Q_OBJECT
 private slots:
  void searchRoads_data() {
    QTest::addColumn<QString>("入力");
    QTest::addColumn<QString>("コード");
    QTest::addColumn<QString>("検索欄");
    QTest::addColumn<QString>("焦点");
    // Digits 7 to 12 of the barcode spell 100005. After a hit by barcode the search box is empty
    // again.
    QTest::newRow("バーコード") << "2000001000054" << "100005" << "" << "Txt読み仮名";
    QTest::newRow("6桁コード") << "100005" << "100005" << "100005" << "Txtかな名";
    // A short number is enough: 5 finds 100005, stays in the search box and moves the focus on,
    // while the full code leaves the focus where it was.
    QTest::newRow("番号5") << "5" << "100005" << "5" << "Txt読み仮名";
    QTest::newRow("無い番号") << "100077" << "" << "100077" << "Txtかな名";
  }
  void searchRoads() {
    QFETCH(QString, 入力);
    QFETCH(QString, コード);
    QFETCH(QString, 検索欄);
    QFETCH(QString, 焦点);
    準備 p;
    CustomerCardScreen w;
    w.開始("通常時", "202604");
    QVERIFY(QTest::qWaitForWindowActive(&w));
    打込み(w.Txtかな名, 入力);
    押す(w.Txtかな名);
    QCOMPARE(w.Lbl顧客コード表示->text(), コード);
    QCOMPARE(w.Txtかな名->text(), 検索欄);
    if (!コード.isEmpty()) {
      QCOMPARE(w.Txt氏名->text(), QString("五番"));
      // Stored and shown values differ: 1000001 becomes 100-0001, closing day 05 becomes 5, and a
      // family count or district of 0 is shown as an empty box.
      QCOMPARE(w.Txt郵便番号->text(), QString("100-0001"));
      QCOMPARE(w.Txt請求締日->text(), QString("5"));
      QCOMPARE(w.Txt家族数->text(), QString());
      QCOMPARE(w.Txt地区->text(), QString());
      QVERIFY(w.Com削除->isVisibleTo(&w) && !w.Lbl新規登録中->isVisibleTo(&w));
    }
    // The focus widget is null when no box has the focus; the empty name then fails the comparison
    // instead of crashing the test.
    QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), 焦点);
  }

  // A scan that reaches the kana search composed by an input method that is
  // on (the scanner's Enter only commits it) is refused with the warning,
  // scan after scan; a customer code committed so is the code.
  void scannedCodeWithTheInputMethodOnIsRefused_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("times");
    QTest::addColumn<QString>("left");
    QTest::newRow("13 digits") << "２０００００１０００００５" << 1 << "";
    QTest::newRow("12 digits of UPC-A") << "０３６０００２９１４５２" << 1 << "";
    QTest::newRow("8 digits") << "４９０１２３４５" << 1 << "";
    QTest::newRow("five scans") << "４９０１２３４５６７８９４" << 5 << "";
    // Six digits are a customer code, not a barcode, so there is no warning and the text stays,
    // turned into half-width digits.
    QTest::newRow("a customer code") << "１０００７７" << 1 << "100077";
  }
  void scannedCodeWithTheInputMethodOnIsRefused() {
    QFETCH(QString, typed);
    QFETCH(int, times);
    QFETCH(QString, left);
    準備 p;
    CustomerCardScreen w;
    w.開始("通常時", "202604");
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Txtかな名->setFocus();
    const QString 文 = "バーコード入力の場合は\n\n日本語入力モードを OFFにして下さい";
    for (int i = 1; i <= times; ++i) {
      testsupport::入力方式で確定(w.Txtかな名, typed, typed);
      // After scan i there must be exactly i warnings, so one scan never warns twice and a later
      // one is not swallowed. The box must also be empty again, or the next scan would be added to
      // the old digits.
      QTRY_COMPARE(p.msg.本文一覧().size(), left.isEmpty() ? qsizetype(i) : qsizetype(0));
      QCOMPARE(w.Txtかな名->text(), left);
    }
    if (left.isEmpty()) QCOMPARE(p.msg.本文一覧(), QStringList(times, 文));
    QVERIFY(w.Txtかな名->hasFocus());
  }

  void barcodeWithKanaOnIsRefused() {
    準備 p;
    CustomerCardScreen w;
    // Six kana and seven digits make 13 characters, the length of a barcode. Setting the text is
    // enough to set off the refusal: the window is not even shown, so the check hangs on the text
    // change and not on Enter.
    w.Txtかな名->setText("ﾜﾜﾜﾜﾜﾜ1234567");
    QCOMPARE(p.msg.本文一覧(), QStringList{"バーコード入力の場合は\n\n日本語入力モードを OFFにして下さい"});
    QVERIFY(w.Txtかな名->text().isEmpty());
  }

  void closingDayOnLeaving_data() {
    QTest::addColumn<QString>("入力");
    QTest::addColumn<QString>("結果");
    QTest::addColumn<QString>("本文");
    // An empty closing day is completed to 00 on leaving, and a single digit gets a leading zero,
    // so 5 becomes 05.
    QTest::newRow("空") << "" << "00" << "";
    QTest::newRow("5") << "5" << "05" << "";
    QTest::newRow("31") << "31" << "31" << "";
    // The message comes with a correction: 29 is replaced by 31. The two rows after it only warn
    // and leave the text as typed.
    QTest::newRow("29") << "29" << "31" << "28日 から 30日の 日付での登録は出来ません。\n\n31日の日付で 登録して下さい";
    QTest::newRow("32") << "32" << "32" << "１～３１までの数字で入力して下さい";
    QTest::newRow("文字") << "x" << "x" << "数字で入力して下さい";
  }
  void closingDayOnLeaving() {
    QFETCH(QString, 入力);
    QFETCH(QString, 結果);
    QFETCH(QString, 本文);
    準備 p;
    CustomerCardScreen w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    打込み(w.Txt請求締日, 入力);
    // Moving to the memo box takes the focus from the closing day, and that is what runs the
    // check.
    w.Txtメモ->setFocus();
    QCOMPARE(w.Txt請求締日->text(), 結果);
    QCOMPARE(p.msg.本文一覧(), 本文.isEmpty() ? QStringList{} : QStringList{本文});
    // The focus goes on to the memo when the value is accepted or was corrected to 31. After 32 or
    // x it has to return to the closing day.
    QCOMPARE(QApplication::focusWidget(), 本文.isEmpty() || 結果 == "31" ? static_cast<QWidget*>(w.Txtメモ)
                                                                          : static_cast<QWidget*>(w.Txt請求締日));
  }

  void phoneKeysAndTier() {
    準備 p;
    CustomerCardScreen w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    testsupport::BeepCounter beeps;
    w.Txt電話番号->setFocus();
    // The slash, the point and the letter are dropped with one beep each. What is left of
    // 03/1.2-3a is 0312-3.
    QTest::keyClicks(w.Txt電話番号, "03/1.2-3a");
    QCOMPARE(w.Txt電話番号->text(), QString("0312-3"));
    QCOMPARE(beeps.count, 3);
    // Small letters are raised to capitals on Enter and the focus moves to the family count. ZA
    // consists of capitals as well and is still refused.
    打込み(w.Txt客層, "ab");
    押す(w.Txt客層);
    QCOMPARE(w.Txt客層->text(), QString("AB"));
    QCOMPARE(QApplication::focusWidget(), w.Txt家族数);
    打込み(w.Txt客層, "ZA");
    押す(w.Txt客層);
    QCOMPARE(p.msg.本文一覧(), QStringList{"ｱﾙﾌｧﾍﾞｯﾄの大文字 A から Z までの　文字で入力して下さい"});
  }

  // A new customer typed on the card, filled from the dictionary and saved.
  void newRegistrationFillsAddressAndSaves() {
    準備 p;
    db::exec(共通接続, "INSERT INTO MT_住所_ALL VALUES ('1000001', 'ﾄｳｷｮｳﾄ', 'ﾁﾖﾀﾞｸ', '東京都', '千代田区', '千代田')");
    db::exec(共通接続, "CREATE TABLE 全顧客 (x)");
    CustomerCardScreen w;
    // The month given to 開始 is the one stored as 登録年月 when a new customer is saved, as the last
    // part of the stored row shows.
    w.開始("通常時", "202503");
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Com新規登録->click();
    // The highest code in use is 100005, so the card draws 100006. Nothing is stored at this
    // point.
    QCOMPARE(w.Lbl顧客コード表示->text(), QString("100006"));
    QVERIFY(w.Lbl新規登録中->isVisibleTo(&w) && !w.Com削除->isVisibleTo(&w));
    打込み(w.Txt氏名, "山田 花子");
    w.Txt読み仮名->setText("ﾔﾏﾀﾞ ﾊﾅｺ");
    打込み(w.Txt郵便番号, "1000001");
    // Has to be set up before Enter is pressed: the dictionary opens as a modal dialog inside that
    // key press, and the handler picks the cell that closes it.
    testsupport::開いたら<PostalDictionaryDialog>(
        [](PostalDictionaryDialog* d) { testsupport::升目クリック(d->MSHFlexGrid1, 1, 2); });
    押す(w.Txt郵便番号);
    QCOMPARE(w.Txt郵便番号->text(), QString("100-0001"));
    QCOMPARE(w.Txt番地->text(), QString("東京都 千代田区 千代田"));
    QCOMPARE(w.focusWidget(), w.Txt番地);
    w.Txt担当者->setText("1");
    w.Txt客層->setText("A");
    p.msg.答え({msgbox::vbYes});
    w.Com保存->click();
    QCOMPARE(p.msg.本文一覧(), QStringList{"コード番号 [100006 ] の　顧客基本データを登録します。"});
    // The postal code is stored without the hyphen shown in the box, and an empty telephone number
    // as two blanks.
    QCOMPARE(db::scalar(共通接続, "SELECT 氏名 || '|' || 郵便番号 || '|' || 電話番号 || '|' || 登録年月 FROM MT_顧客台帳 "
                                "WHERE 顧客ID = '100006'")
                 .toString(),
             QString("山田 花子|1000001|  |202503"));
    QCOMPARE(db::scalar(共通接続, "SELECT COUNT(*) FROM sqlite_master WHERE name = '全顧客'").toInt(), 0);
    // After a save the card is empty again, ready for the next customer.
    QVERIFY(w.Lbl顧客コード表示->text().isEmpty() && w.Txt氏名->text().isEmpty());
  }

  // A name or memo pasted with control characters (ESC p would open the
  // drawer on the receipt) is stored without them.
  void pastedControlCharactersAreNotStored() {
    準備 p;
    CustomerCardScreen w;
    w.開始("通常時", "202503");
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Com新規登録->click();
    // Only the control characters go. The p that followed ESC is ordinary text and stays, so the
    // stored name reads 山田p?花子.
    w.Txt氏名->setText(QString("山田") + QChar(0x1b) + "p" + QChar(0) + QChar(0x19) + "?" + QString("花子"));
    w.Txt読み仮名->setText("ﾔﾏﾀﾞ ﾊﾅｺ");
    w.Txtメモ->setText(QString("メモ") + QChar(0x1d) + "VB" + QChar(0x01));
    w.Txt担当者->setText("1");
    w.Txt客層->setText("A");
    p.msg.答え({msgbox::vbYes});
    w.Com保存->click();
    QCOMPARE(db::scalar(共通接続, "SELECT 氏名 || '|' || メモ FROM MT_顧客台帳 WHERE 顧客ID = '100006'").toString(),
             QString("山田p?花子|メモVB"));
  }

  // Numbers, codes and the tier take no input method and read full-width
  // digits as digits; the kana boxes keep kana half-width; names stay open.
  void inputMethodOfTheBoxes_data() {
    QTest::addColumn<QString>("box");
    // Adds the columns behind the box name: whether the box takes an input method, the text
    // committed to it and the text it must then hold.
    testsupport::入力方式の列();
    QTest::newRow("kana search") << "Txtかな名" << true << "ごばん" << "ｺﾞﾊﾞﾝ";
    QTest::newRow("name") << "Txt氏名" << true << "山田　太郎" << "山田　太郎";
    QTest::newRow("reading") << "Txt読み仮名" << true << "やまだ　たろう" << "ﾔﾏﾀﾞ ﾀﾛｳ";
    QTest::newRow("postal code") << "Txt郵便番号" << false << "１０００００１" << "1000001";
    // Address digits stay full-width, unlike those in the number boxes.
    QTest::newRow("address") << "Txt番地" << true << "千代田１－１" << "千代田１－１";
    QTest::newRow("district") << "Txt地区" << false << "１" << "1";
    // The full-width minus sign here and the long-vowel mark in the next row are different
    // characters, and both have to end as a plain hyphen.
    QTest::newRow("telephone") << "Txt電話番号" << false << "０３−１２３４−５６７８" << "03-1234-5678";
    QTest::newRow("office telephone") << "Txt_会社電話" << false << "０３ー１２３４" << "03-1234";
    QTest::newRow("mobile") << "Txt携帯電話" << false << "０９０" << "090";
    QTest::newRow("e-mail") << "Txt電子メール" << false << "ｔａｒｏ＠ｅｘ．ｊｐ" << "taro@ex.jp";
    QTest::newRow("staff") << "Txt担当者" << false << "１" << "1";
    QTest::newRow("tier") << "Txt客層" << false << "Ａ" << "A";
    QTest::newRow("family") << "Txt家族数" << false << "３" << "3";
    QTest::newRow("closing day") << "Txt請求締日" << false << "２０" << "20";
    QTest::newRow("memo") << "Txtメモ" << true << "紹介　２件" << "紹介　２件";
  }
  void inputMethodOfTheBoxes() {
    QFETCH(QString, box);
    準備 p;
    CustomerCardScreen w;
    w.開始("通常時", "202604");
    QVERIFY(QTest::qWaitForWindowActive(&w));
    testsupport::欄の入力方式確認(testsupport::名の欄(&w, box));
  }

  // A postal code and a telephone number that reached the card in full
  // width are stored as digits.
  void fullWidthNumbersAreSavedAsDigits() {
    準備 p;
    db::exec(共通接続, "INSERT INTO MT_住所_ALL VALUES ('1000001', 'ﾄｳｷｮｳﾄ', 'ﾁﾖﾀﾞｸ', '東京都', '千代田区', '千代田')");
    CustomerCardScreen w;
    w.開始("通常時", "202503");
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Com新規登録->click();
    打込み(w.Txt氏名, "山田 花子");
    w.Txt読み仮名->setText("ﾔﾏﾀﾞ ﾊﾅｺ");
    w.Txt郵便番号->setFocus();
    testsupport::入力方式で確定(w.Txt郵便番号, "１０００００１");
    testsupport::開いたら<PostalDictionaryDialog>(
        [](PostalDictionaryDialog* d) { testsupport::升目クリック(d->MSHFlexGrid1, 1, 2); });
    押す(w.Txt郵便番号);
    QCOMPARE(w.Txt郵便番号->text(), QString("100-0001"));
    w.Txt電話番号->setFocus();
    testsupport::入力方式で確定(w.Txt電話番号, "０３−１２３４−５６７８");
    // Keys of a full-width layout pass the digits-only keys as digits.
    w.Txt携帯電話->setFocus();
    // The events are built by hand with an unknown key code, so the character arrives only as the
    // text of the event. A filter that looked at key codes would miss it.
    for (const QChar c : QString("０９０−１１１１")) {
      QKeyEvent 押下(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(w.Txt携帯電話, &押下);
    }
    QCOMPARE(w.Txt携帯電話->text(), QString("090-1111"));
    w.Txt担当者->setText("1");
    w.Txt客層->setFocus();
    testsupport::入力方式で確定(w.Txt客層, "Ａ");
    p.msg.答え({msgbox::vbYes});
    w.Com保存->click();
    QCOMPARE(p.msg.本文一覧(), QStringList{"コード番号 [100006 ] の　顧客基本データを登録します。"});
    // One telephone entry fills two columns: 電話番号 holds bare digits and 電話番号2 the form with
    // hyphens. RTRIM keeps trailing blanks in the mobile column out of the comparison.
    QCOMPARE(db::scalar(共通接続, "SELECT 郵便番号 || '|' || 電話番号 || '|' || 電話番号2 || '|' || 客層 || '|' || RTRIM(携帯電話) "
                                "FROM MT_顧客台帳 WHERE 顧客ID = '100006'")
                 .toString(),
             QString("1000001|0312345678|03-1234-5678|A|090-1111"));
  }

  void capacityAndStartupKind() {
    準備 p;
    // Customers 100000 and 100005 already fill a capacity of 2, so the button is refused before a
    // code is drawn.
    顧客最大登録数 = 2;
    {
      CustomerCardScreen w;
      w.Com新規登録->click();
      QCOMPARE(p.msg.本文一覧(), QStringList{"登録するｽﾍﾟｰｽがいっぱいになりました"});
      QVERIFY(w.Lbl顧客コード表示->text().isEmpty());
    }
    顧客最大登録数 = 100;
    CustomerCardScreen w;
    w.開始("立上時", "202401");
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // This kind starts a new registration by itself, without a click on the button. It may happen
    // only once the event loop runs, so the test waits for the code.
    QTRY_COMPARE(w.Lbl顧客コード表示->text(), QString("100006"));
    QVERIFY(w.Com購入履歴登録->isVisibleTo(&w) && !w.Com印刷->isVisibleTo(&w) && !w.Com顧客クレジット->isVisibleTo(&w));
  }

  // Another workstation stored a customer under the shown ID meanwhile: the
  // card stores this one under the next free ID and says which.
  void takenIdIsToldOnSave() {
    準備 p;
    CustomerCardScreen w;
    w.開始("通常時", "202604");
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Com新規登録->click();
    QCOMPARE(w.Lbl顧客コード表示->text(), QString("100006"));
    // The row is stored after the card has drawn and shown 100006, which is the moment a second
    // workstation could get in between.
    顧客("100006", "他端末", "ﾀﾀﾝﾏﾂ");
    打込み(w.Txt氏名, "山田 花子");
    w.Txt読み仮名->setText("ﾔﾏﾀﾞ ﾊﾅｺ");
    w.Txt担当者->setText("1");
    w.Txt客層->setText("A");
    p.msg.答え({msgbox::vbYes});
    w.Com保存->click();
    // The question still names 100006, because the clash is found only during the save. The second
    // text then gives the code really used.
    QCOMPARE(p.msg.本文一覧(), QStringList({"コード番号 [100006 ] の　顧客基本データを登録します。",
                                           "コード [ 100006 ] は 他の端末で 登録されたので\r\rコード [ 100007 ] で 登録しました"}));
    QCOMPARE(db::scalar(共通接続, "SELECT 氏名 FROM MT_顧客台帳 WHERE 顧客ID = '100006'").toString(), QString("他端末"));
    QCOMPARE(db::scalar(共通接続, "SELECT 氏名 FROM MT_顧客台帳 WHERE 顧客ID = '100007'").toString(), QString("山田 花子"));
  }

  // During the initial setup the card opens at a new registration; what was
  // typed into it stays whatever window comes in front of it meanwhile, a
  // message box or picker of the card or another window.
  void startupKeepsTheEntryAcrossItsOwnBoxes_data() {
    QTest::addColumn<bool>("箱");
    QTest::newRow("カードの箱") << true;
    QTest::newRow("別の窓") << false;
  }
  void startupKeepsTheEntryAcrossItsOwnBoxes() {
    QFETCH(bool, 箱);
    準備 p;
    CustomerCardScreen w;
    w.開始("立上時", "202604");
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTRY_COMPARE(w.Lbl顧客コード表示->text(), QString("100006"));
    打込み(w.Txt氏名, "途中 入力");
    if (箱) {
      QDialog d(&w);
      // The timer fires inside d.exec(), which blocks until the dialog is closed. Tying it to d
      // cancels it should the dialog be gone first.
      QTimer::singleShot(0, &d, [&d] {
        // Closed once it has taken the activation, as a user would.
        QTRY_VERIFY(QApplication::activeWindow() == &d);
        d.accept();
      });
      d.exec();
    } else {
      QWidget other;
      other.show();
      other.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&other));
    }
    // Coming back to the card activates it a second time. If that started a new registration
    // again, the half-typed name would be lost.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(w.Txt氏名->text(), QString("途中 入力"));
    QCOMPARE(w.Lbl顧客コード表示->text(), QString("100006"));
  }

  // A name on an empty card: the family button numbers the customer, asks,
  // saves on Yes and opens the family screen for that code.
  void linkedButtonSavesATypedCustomerFirst() {
    準備 p;
    CustomerCardScreen w;
    w.開始("通常時", "202604");
    // No search and no new registration came before, so the card has a name but no customer code
    // yet.
    w.Txt氏名->setText("家族 一郎");
    w.Txt読み仮名->setText("ｶｿﾞｸ ｲﾁﾛｳ");
    w.Txt担当者->setText("1");
    w.Txt客層->setText("B");
    // No keeps the customer off the table, but the code 100006 that was drawn stays on the card,
    // still marked as a new registration.
    p.msg.答え({msgbox::vbNo});
    w.Com顧客家族->click();
    QCOMPARE(w.Lbl顧客コード表示->text(), QString("100006"));
    QCOMPARE(p.msg.本文一覧().last(),
             QString("[ 家族欄 ] を　開く前に　\n\nコード番号 [ 100006 ] の　顧客基本データを　保存します。\n\n"));
    QVERIFY(w.Lbl新規登録中->isVisibleTo(&w));
    // Emptied so that the entry looked for below can only come from the second click.
    PlaceholderScreen::全記録().clear();
    p.msg.答え({msgbox::vbYes});
    // The family screen opens modally, so without this handler the click would never return.
    testsupport::開いたら残りは棄却([](QDialog*) {});
    w.Com顧客家族->click();
    QCOMPARE(db::scalar(共通接続, "SELECT 氏名 FROM MT_顧客台帳 WHERE 顧客ID = '100006'").toString(), QString("家族 一郎"));
    QVERIFY(PlaceholderScreen::全記録().contains("顧客家族.家族表示(100006)"));
    // The card now treats the customer as an existing one: the mark for a new registration is gone
    // and the delete button is shown.
    QVERIFY(!w.Lbl新規登録中->isVisibleTo(&w) && w.Com削除->isVisibleTo(&w));
  }

  void deleteAsksAndRemoves() {
    準備 p;
    CustomerCardScreen w;
    w.開始("通常時", "202604");
    QVERIFY(QTest::qWaitForWindowActive(&w));
    打込み(w.Txtかな名, "100005");
    押す(w.Txtかな名);
    p.msg.答え({msgbox::vbYes});
    w.Com削除->click();
    QCOMPARE(p.msg.本文一覧(), QStringList{"五番 ( ｺﾞﾊﾞﾝ ) を 削除します よろしいですか"});
    QCOMPARE(db::scalar(共通接続, "SELECT COUNT(*) FROM MT_顧客台帳 WHERE 顧客ID = '100005'").toInt(), 0);
    QVERIFY(w.Lbl顧客コード表示->text().isEmpty());
    // Clears the first question, so the next comparison sees the refusal alone.
    p.msg.消去();
    // Customer 100000 can be looked up like the others, but deleting is refused straight away,
    // without a question first.
    打込み(w.Txtかな名, "100000");
    押す(w.Txtかな名);
    w.Com削除->click();
    QCOMPARE(p.msg.本文一覧(), QStringList{"フリー客 ( ﾌﾘｰｷｬｸ ) は 削除 できません"});
  }

  // Later cases open the built screens (registered here, for the rest of the unit).
  void linkedScreensOpenForTheCustomer_data() {
    QTest::addColumn<QString>("ボタン");
    QTest::addColumn<QString>("画面");
    QTest::newRow("家族") << "Com顧客家族" << "顧客家族";
    QTest::newRow("保有商品") << "Com顧客保有商品" << "顧客保有商品";
    QTest::newRow("購入履歴") << "Com購入履歴登録" << "顧客_購入記録登録";
  }
  void linkedScreensOpenForTheCustomer() {
    QFETCH(QString, ボタン);
    QFETCH(QString, 画面);
    準備 p;
    // The registration lasts for the rest of the process. Qt Test runs the slots in the order they
    // are declared, so a test that relies on PlaceholderScreen records, as
    // linkedButtonSavesATypedCustomerFirst does, has to stay above this one.
    マスター画面登録();
    CustomerCardScreen w;
    // The purchase records button is known to be shown in this kind, so one start serves the three
    // rows.
    w.開始("立上時", "202604");
    w.resize(screen::twipsToPixelsX(12000), screen::twipsToPixelsY(9000));
    w.move(40, 60);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    打込み(w.Txtかな名, "100005");
    押す(w.Txtかな名);
    QCOMPARE(w.Lbl顧客コード表示->text(), QString("100005"));
    QString 名, 顧客;
    QRect 枠;
    // The name, code and position are copied out while the dialog is open, since it may no longer
    // exist once the click returns.
    testsupport::開いたら残りは棄却([&](QDialog* d) {
      名 = d->objectName();
      顧客 = d->findChild<QLabel*>("Lbl顧客コード")->text();
      枠 = d->frameGeometry();
    });
    w.findChild<QPushButton*>(ボタン)->click();
    QCOMPARE(名, 画面);
    QCOMPARE(顧客, QString("100005"));
    QVERIFY(p.msg.本文一覧().isEmpty());
    // The family and owned goods screens line up with the bottom edge of the card. Purchase
    // records are not held to that; there the focus must return to the save button.
    if (画面 != "顧客_購入記録登録") QCOMPARE(枠.bottom(), w.frameGeometry().bottom());
    else QCOMPARE(w.focusWidget(), w.Com保存);
  }

  // Each activation asks the shell for the delete button's state; without
  // the daily-entry menu it is disabled, except while the initial setup runs.
  void deleteButtonFollowsTheShell_data() {
    QTest::addColumn<QString>("区分");
    QTest::addColumn<bool>("有効");
    QTest::newRow("通常時") << "通常時" << false;
    QTest::newRow("立上時") << "立上時" << true;
  }
  void deleteButtonFollowsTheShell() {
    QFETCH(QString, 区分);
    QFETCH(bool, 有効);
    準備 p;
    QStringList 呼出し;
    shell_hooks::窓口 g = testsupport::シェル窓口();
    // 元 is copied from the old hook before the assignment replaces it. Capturing g itself would
    // make the new hook call itself without end.
    g.顧客問合ボタン状態設定 = [&呼出し, 元 = g.顧客問合ボタン状態設定](QString& k) {
      呼出し << k;
      元(k);
    };
    // Installs the changed hooks and puts the old ones back at the end of the test. The inner
    // block destroys the card before that, while the hook and the list it writes to still exist.
    const testsupport::暫定 仮(shell_hooks::設定, g);
    {
      CustomerCardScreen w;
      w.開始(区分, "202604");
      QVERIFY(QTest::qWaitForWindowActive(&w));
      // The list must hold the kind exactly once: one activation asks the shell one time.
      QTRY_COMPARE(呼出し, QStringList{区分});
      QCOMPARE(w.Com削除->isEnabled(), 有効);
    }
  }

  void frameStaysCentred_data() {
    QTest::addColumn<int>("幅");
    QTest::addColumn<int>("高さ");
    QTest::newRow("広い") << 15000 << 9400;
    QTest::newRow("もっと広い") << 18000 << 11000;
  }
  void frameStaysCentred() {
    QFETCH(int, 幅);
    QFETCH(int, 高さ);
    準備 p;
    CustomerCardScreen w;
    w.show();
    w.resize(screen::twipsToPixelsX(幅), screen::twipsToPixelsY(高さ));
    // The window system may apply a resize later, so the test waits for the new width before it
    // measures.
    QTRY_COMPARE(w.width(), screen::twipsToPixelsX(幅));
    const QRectF f = control_array::配置値(w.Frame_A);
    const double 外幅 = screen::pixelsToTwipsX(w.frameGeometry().width());
    const double 外高 = screen::pixelsToTwipsY(w.frameGeometry().height());
    // The frame sits 100 twips left of and 200 above the exact centre, measured against the window
    // including its borders. With an outer width of 15000 and a frame of 11000, left would be
    // (15000 - 11000) / 2 - 100 = 1900.
    QCOMPARE(f.left(), (外幅 - f.width()) / 2 - 100);
    QCOMPARE(f.top(), (外高 - f.height()) / 2 - 200);
    // Makes sure the window is clearly wider than the frame, so the centring above is really put
    // to use.
    QVERIFY(f.left() > 1000);
  }

  // The card and the new-customer screen walk the same boxes, but only the
  // card counts a district or staff member named with blanks as no one.
  void blankNamesOnEachScreen_data() {
    QTest::addColumn<bool>("カード");
    QTest::addColumn<QString>("欄");
    QTest::addColumn<QString>("次");
    QTest::addColumn<QString>("本文");
    QTest::newRow("カード地区") << true << "Txt地区" << "Txt地区" << "7 の コードに 該当する 地区は 存在しません。";
    QTest::newRow("新規地区") << false << "Txt地区" << "Txt電話番号" << "";
    QTest::newRow("カード担当") << true << "Txt担当者" << "Txt担当者" << "7 の コードに 該当する 担当者は 存在しません。";
    QTest::newRow("新規担当") << false << "Txt担当者" << "Txt客層" << "";
  }
  void blankNamesOnEachScreen() {
    QFETCH(bool, カード);
    QFETCH(QString, 欄);
    QFETCH(QString, 次);
    QFETCH(QString, 本文);
    準備 p;
    // Code 7 exists, but its name is two blanks. The card treats that as not found, warns and
    // keeps the focus, while the new-customer screen accepts it and moves to the next box.
    db::exec(共通接続, "INSERT INTO 地区TBL VALUES (7, '  ', 7, '1')");
    db::exec(共通接続, "INSERT INTO 担当者 VALUES (7, '  ', 7, '1')");
    std::unique_ptr<QWidget> w;
    if (カード) w = std::make_unique<CustomerCardScreen>();
    else w = std::make_unique<NewCustomerScreen>();
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    // Both screens give the box the same object name, so it is found by name and the rest of the
    // test does not need to know which screen it has.
    auto* e = w->findChild<QLineEdit*>(欄);
    打込み(e, "7");
    押す(e);
    QCOMPARE(QApplication::focusWidget()->objectName(), 次);
    QCOMPARE(p.msg.本文一覧(), 本文.isEmpty() ? QStringList{} : QStringList{本文});
  }
};

// Unlike the test of the customer functions, this one shows real windows and so uses the main with
// a GUI. The moc file is included because the test class with Q_OBJECT is defined in this source
// file.
TRELMONT_TEST_MAIN(TestCustomerCardScreen)
#include "tst_customer_card_screen.moc"
