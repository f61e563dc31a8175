/*
 * Checks that the environment screen stores a setting when its control is used, and stores nothing
 * by merely opening. A test writes the starting values first, because the screen reads them as it
 * is built, then works a control and reads the key back from the shared or the terminal settings.
 * The port lookup is a replaceable function, swapped before each test for one that names devices
 * that do not exist, so the machine's own ports play no part. The customer display is played by a
 * pseudo-terminal, which the screen reaches through serial_ports.txt.
 */
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPort>

#include "common/globals.h"
#include "common/settings.h"
#include "common/ui/screen_registry.h"
#include "counter/customer_display.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "settings/ui/environment_screen.h"
#include "tests/support/fixture.h"
#include "tests/support/pty_pair.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using testsupport::MsgResponder;

namespace {

// Shared and terminal settings have separate readers. Asking the one that matches the row's flag
// also catches a value written to the wrong side.
QString 値(const QString& key, bool terminal) { return terminal ? FUN端末設定値読込み(key) : FUN設定値読込み(key); }

// Every settings row as "NO|key=value", to see that nothing else moved.
QStringList 全設定() {
  // In rowid order, so that a row added or moved shows up as well as a changed value. A NULL reads
  // as empty here.
  QStringList out;
  db::Query q(共通接続, "SELECT ifnull(NO,''), 設定項目, ifnull(設定値,'') FROM 各種設定値 ORDER BY rowid");
  while (q.next()) out << q.text(0) + "|" + q.text(1) + "=" + q.text(2);
  return out;
}

// Holds the screen's own lookup while the tests run with the replacement.
QString (*既定ポート名_)(int) = nullptr;

// Numbers from 1 up give a path with no device behind it, and lower ones give an empty name.
QString 存在しないポート(int n) { return n >= 1 ? QString("/nonexistent/tty%1").arg(n) : QString(); }

// The program folder's serial_ports.txt: COMn as the display opens it.
void ポート対応(const testsupport::TempBooks& books, int n, const QString& 機器) {
  // Opening for writing empties the file, so it holds just this one mapping. It is closed when the
  // helper returns, so call this before the screen looks the port up.
  QFile map(books.programFolder() + "serial_ports.txt");
  QVERIFY(map.open(QIODevice::WriteOnly | QIODevice::Text));
  map.write(QString("COM%1=%2\n").arg(n).arg(機器).toUtf8());
}

}  // namespace

class EnvironmentScreenTest : public QObject {
  Q_OBJECT
 private slots:
  // QtTest runs this once, before the first init(), so the pointer saved is the screen's own and
  // not the replacement.
  void initTestCase() { 既定ポート名_ = EnvironmentScreen::ポート名; }
  // Runs again before each test and each data row, which also undoes the change made by the port
  // list test.
  void init() { EnvironmentScreen::ポート名 = 存在しないポート; }

  void openingAndClosingWritesNothing() {
    testsupport::TempBooks books;
    端末設定値書込み("COMポート設定値", "3");
    // Taken after the port number is written, so that only what the screen does can make a
    // difference. Port 3 has no device here, and opening must still leave the stored number as it
    // is.
    const QStringList before = 全設定();
    {
      EnvironmentScreen w;
      w.show();
      w.Comキャンセル->click();
    }
    QCOMPARE(全設定(), before);
  }

  void clickWritesItsKey_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("terminal");
    QTest::addColumn<QString>("before");
    // What one click must leave in the key. For option buttons the starting value is that of the
    // other button, since clicking a button already chosen would change nothing.
    QTest::addColumn<QString>("after");
    QTest::newRow("barcodes") << "Checkバーコードの利用" << "バーコード利用有無" << false << "1" << "0";
    QTest::newRow("departments") << "Check販売部門区分の利用" << "部門区分利用" << false << "1" << "0";
    // The one row here kept per terminal; the others are shared.
    QTest::newRow("continuous sales") << "Check売上処理繰返し" << "売上処理繰返し" << true << "0" << "1";
    QTest::newRow("memo text") << "Check摘要文の自動挿入" << "摘要文_仕訳文利用" << false << "1" << "0";
    QTest::newRow("schedule") << "Check予定表示" << "起動時予定表示" << false << "1" << "0";
    QTest::newRow("invoice copy") << "Check請求書控え発行" << "請求書控え発行" << false << "0" << "1";
    QTest::newRow("closing date print") << "Check〆日印字" << "請求書〆日印字" << false << "0" << "1";
    QTest::newRow("zero amounts") << "Check請求ゼロ円金額表示有無" << "請求書ゼロ円金額表示有無" << false << "0" << "1";
    // Some keys store words instead of 0 and 1: here 通常 or バーコード, for the points 無 or 有.
    QTest::newRow("customer by barcode") << "Check顧客読込方式" << "顧客呼出方式" << false << "通常" << "バーコード";
    QTest::newRow("points") << "Checkポイント活用有無" << "ポイント利用有無" << false << "無" << "有";
    QTest::newRow("sales tax") << "Check売上消費税計上既定値" << "売上の消費税計上既定値" << false << "1" << "0";
    QTest::newRow("purchase tax") << "Check仕入消費税計上既定値" << "仕入の消費税計上既定値" << false << "0" << "1";
    QTest::newRow("family") << "Check顧客家族欄利用" << "顧客家族欄利用" << false << "1" << "0";
    QTest::newRow("owned goods") << "Check顧客保有商品欄利用" << "顧客保有商品欄利用" << false << "1" << "0";
    QTest::newRow("activities") << "Check顧客活動情報の自動起動" << "顧客活動情報登録利用有無" << false << "0" << "1";
    QTest::newRow("Japanese input, unticked") << "Check通常時日本語" << "品名IMEMODE" << false << "0" << "1";
    QTest::newRow("Japanese input, ticked") << "Check通常時日本語" << "品名IMEMODE" << false << "1" << "0";
    QTest::newRow("start with today") << "Option起動時に本日の日付をセット" << "起動時の日付選択" << false << "0" << "1";
    QTest::newRow("start with the last day") << "Option起動時に帳簿の最終日付をセット" << "起動時の日付選択" << false << "1"
                                             << "0";
    QTest::newRow("not stock-managed first") << "Option在庫管理しない優先" << "管理商品登録時優先値" << false << "1" << "0";
    QTest::newRow("stock-managed first") << "Option在庫管理する優先" << "管理商品登録時優先値" << false << "0" << "1";
    QTest::newRow("difference on its own line") << "Option差異別表示" << "税差異計算法" << false << "1" << "0";
    QTest::newRow("difference added") << "Option差異加算" << "税差異計算法" << false << "0" << "1";
  }
  void clickWritesItsKey() {
    QFETCH(QString, control);
    QFETCH(QString, key);
    QFETCH(bool, terminal);
    QFETCH(QString, before);
    QFETCH(QString, after);
    testsupport::TempBooks books;
    MsgResponder answers;
    // Must come before the screen is built, which reads its settings then.
    terminal ? 端末設定値書込み(key, before) : 設定値書込み(key, before);
    EnvironmentScreen w;
    w.show();
    QWidget* c = w.findChild<QWidget*>(control);
    QVERIFY2(c, qPrintable(control));
    // Without this check, a value written by opening the screen could pass for the effect of the
    // click.
    QCOMPARE(値(key, terminal), before);  // showing wrote nothing
    // Check boxes and option buttons react only on their mark and text, so the click goes 6 pixels
    // in from the left at half height. The middle of a wide control could miss.
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
    QCOMPARE(値(key, terminal), after);
    QCOMPARE(answers.件数(), 0);
  }

  // The setting is kept, but nothing switches the input method for it.
  void japaneseInputSettingSaysTheInputMethodStays() {
    testsupport::TempBooks books;
    EnvironmentScreen w;
    auto* c = w.findChild<QCheckBox*>("Check通常時日本語");
    QVERIFY(c);
    QCOMPARE(c->toolTip(), QString("この設定で入力方式は切り替わりません。入力方式は利用者が設定したままです"));
  }

  void listChoiceWritesItsKey_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("stored");
    QTest::newRow("search field") << "Combo商品検索既定項目" << "商品検索既定フィールド" << "かな名" << "かな名";
    QTest::newRow("tax rounding") << "Combo消費税処理" << "消費税端数処理" << "切上げ" << "切上げ";
    QTest::newRow("price entered") << "Combo販売価格入力優先順" << "販売価格入力優先順位" << "税抜き価格" << "税抜き価格";
    // Going up to 40 is stored without a question; going down asks, as the next test shows.
    QTest::newRow("raising the maximum") << "Combo保有登録最大数" << "保有商品登録最大数" << "40" << "40";
  }
  void listChoiceWritesItsKey() {
    QFETCH(QString, control);
    QFETCH(QString, key);
    QFETCH(QString, entry);
    QFETCH(QString, stored);
    testsupport::TempBooks books;
    MsgResponder answers;
    EnvironmentScreen w;
    w.show();
    auto* c = w.findChild<QComboBox*>(control);
    QVERIFY(c);
    // findText gives -1 when the entry is missing, which must fail here and not select nothing.
    const int i = c->findText(entry);
    QVERIFY(i >= 0);
    c->setCurrentIndex(i);
    // setCurrentIndex does not emit activated, which Qt sends only for a choice made by the user,
    // so the test sends it itself.
    emit c->activated(i);
    QCOMPARE(FUN設定値読込み(key), stored);
    QCOMPARE(answers.件数(), 0);
  }

  void loweringTheMaximumAsks_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << int(msgbox::vbYes);
    QTest::newRow("no") << int(msgbox::vbNo);
  }
  void loweringTheMaximumAsks() {
    QFETCH(int, answer);
    testsupport::TempBooks books;
    MsgResponder answers;
    answers.答え({answer});
    設定値書込み("保有商品登録最大数", "40");
    EnvironmentScreen w;
    w.show();
    const int i = w.Combo保有登録最大数->findText("30");
    // The list already shows 30 when the question comes. On No the screen must therefore set the
    // list back to 40 as well as keep the stored 40.
    w.Combo保有登録最大数->setCurrentIndex(i);
    emit w.Combo保有登録最大数->activated(i);
    QCOMPARE(answers.件数(), 1);
    QCOMPARE(FUN設定値読込み("保有商品登録最大数"), answer == msgbox::vbYes ? "30" : "40");
    QCOMPARE(w.Combo保有登録最大数->currentText(), answer == msgbox::vbYes ? "30" : "40");
  }

  void closingDay_data() {
    QTest::addColumn<QString>("typed");
    // 0 means that no answer is scripted, because no question is expected.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("not a number") << "abc" << 0 << "数字で入力して下さい" << "25" << "25";
    // 0 and 32 lie just outside the accepted 1 to 31. After a refusal the box shows the stored 25
    // again.
    QTest::newRow("0") << "0" << 0 << "１ から ３１までの 数字で入力して下さい" << "25" << "25";
    QTest::newRow("32") << "32" << 0 << "１ から ３１までの 数字で入力して下さい" << "25" << "25";
    // An unchanged day is accepted silently; the question appears only when the value differs.
    QTest::newRow("same day, no question") << "25" << 0 << "" << "25" << "25";
    QTest::newRow("20, yes") << "20" << int(msgbox::vbYes) << "締め日を [ 25日 ]　から [ 20日 ] に　変更します" << "20"
                             << "20";
    QTest::newRow("20, no") << "20" << int(msgbox::vbNo) << "締め日を [ 25日 ]　から [ 20日 ] に　変更します" << "25"
                            << "25";
  }
  void closingDay() {
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(QString, message);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    testsupport::TempBooks books;
    MsgResponder answers;
    if (answer) answers.答え({answer});
    設定値書込み("請求書締め日", "25");
    EnvironmentScreen w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Focus can only be taken in an active window, hence the wait above. Return then ends the
    // entry and starts the check.
    w.Txt締日->setFocus();
    QTRY_VERIFY(w.Txt締日->hasFocus());
    w.Txt締日->setText(typed);
    QTest::keyClick(w.Txt締日, Qt::Key_Return);
    QCOMPARE(answers.本文一覧(), message.isEmpty() ? QStringList() : QStringList{message});
    // Trimmed, so blanks stored around the number do not count.
    QCOMPARE(FUN設定値読込み("請求書締め日").trimmed(), stored);
    QCOMPARE(w.Txt締日->text(), shown);
  }

  void portChoiceStoresItsNumber() {
    testsupport::TempBooks books;
    端末設定値書込み("COMポート設定値", "12");
    EnvironmentScreen w;
    QCOMPARE(w.Combo1->currentText(), "COM12");  // shown though no port was found
    // COM7 is added by hand because the replaced lookup finds no port to offer. It lands last in
    // the list, at count() - 1, and only the digits of its name are stored.
    w.Combo1->addItem("COM7");
    w.Combo1->setCurrentIndex(w.Combo1->count() - 1);
    emit w.Combo1->activated(w.Combo1->count() - 1);
    QCOMPARE(FUN端末設定値読込み("COMポート設定値"), "7");
  }

  void displayTestFailureLeavesTheDisplayOff_data() {
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("message");
    // A blank port setting counts as number 0, so the message names COM0.
    QTest::newRow("no port") << " " << "カスタマディスプレィ 接続ポートに 表示されている\r\rCOM0 ポートは　利用出来ません。";
    QTest::newRow("missing device") << "3" << "カスタマディスプレィ 接続ポートに 表示されている\r\rCOM3 ポートは　利用出来ません。";
  }
  void displayTestFailureLeavesTheDisplayOff() {
    QFETCH(QString, port);
    QFETCH(QString, message);
    testsupport::TempBooks books;
    MsgResponder answers;
    // Written for both rows, though only the one with port 3 uses it. The path does not exist, so
    // opening the port fails.
    ポート対応(books, 3, "/nonexistent/tty3");
    端末設定値書込み("COMポート設定値", port);
    端末設定値書込み("カスタマディスプレィ利用", "0");
    EnvironmentScreen w;
    w.show();
    QCheckBox* c = w.チェック("Checkカスタマディスプレィ利用");
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
    QCOMPARE(answers.本文一覧(), QStringList{message});
    // The failed test must leave the setting at "0" and take the tick back out of the box.
    QCOMPARE(FUN端末設定値読込み("カスタマディスプレィ利用"), "0");
    QVERIFY(!c->isChecked());
  }

  // COMn is the device the program folder's serial_ports.txt names for it,
  // as for the display itself; the list offers it when it opens.
  void portListFollowsTheProgramFoldersMap() {
    testsupport::TempBooks books;
    testsupport::PtyPair pty;
    QVERIFY(pty.ok());
    // Puts the screen's own lookup back, as this test is about how it reads the map.
    EnvironmentScreen::ポート名 = 既定ポート名_;
    QFile map(books.programFolder() + "serial_ports.txt");
    QVERIFY(map.open(QIODevice::WriteOnly | QIODevice::Text));
    map.write(("COM7=" + pty.slavePath() + "\nCOM8=/nonexistent/tty8\n").toUtf8());
    // Closed by hand: the object lives until the end of the test, and the text must be on disk
    // before the screen reads it.
    map.close();
    EnvironmentScreen w;
    QVERIFY(w.Combo1->findText("COM7") >= 0);
    // COM8 is mapped, but to a device that does not exist, so it is not offered.
    QCOMPARE(w.Combo1->findText("COM8"), -1);
  }

  // The test opens COMn as serial_ports.txt maps it, as the display does,
  // clears it and puts "*" at the home position; it leaves the display on for
  // the rest of the run when it answers, also after an earlier failure had
  // switched it off; off when it fails. The port stays open until the screen
  // closes, and a second test in the same showing finds it free.
  void displayTestSetsTheRunsDisplayState_data() {
    QTest::addColumn<bool>("answers");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    // The flag is 1 after a failure and 0 while the display works. This row starts from 1 and must
    // end at 0, and the next goes the other way.
    QTest::newRow("back after a failure") << true << 1 << 0;
    QTest::newRow("fails") << false << 0 << 1;
  }
  void displayTestSetsTheRunsDisplayState() {
    QFETCH(bool, answers);
    QFETCH(int, before);
    QFETCH(int, after);
    testsupport::TempBooks books;
    MsgResponder msg;
    testsupport::PtyPair pty;
    QVERIFY(pty.ok());
    ポート対応(books, 5, answers ? pty.slavePath() : QString("/nonexistent/tty5"));
    端末設定値書込み("COMポート設定値", "5");
    端末設定値書込み("カスタマディスプレィ利用", "0");
    // A global shared by the whole run, so each row sets its own starting value and the test puts
    // it back to 0 at the end.
    カスタマディスプレイ異常FLAG = int16_t(before);
    {
      EnvironmentScreen w;
      w.show();
      QCheckBox* c = w.チェック("Checkカスタマディスプレィ利用");
      QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
      QCOMPARE(c->isChecked(), answers);
      QCOMPARE(FUN端末設定値読込み("カスタマディスプレィ利用"), answers ? "1" : "0");
      if (answers) {
        // Reading empties the pseudo-terminal, so the same comparison further down sees only what
        // was sent since.
        QCOMPARE(pty.readAll(), QByteArray("\x0c\x0b*"));
        QVERIFY(w.findChild<QSerialPort*>()->isOpen());
        // Off and on again. The later read finds the three bytes once, so taking the tick out
        // sends nothing, and the second test works although the port is still open from the first.
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
        QVERIFY(!c->isChecked());
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
        QVERIFY(c->isChecked());
        QCOMPARE(pty.readAll(), QByteArray("\x0c\x0b*"));
        // Hiding is enough to close the port; the port object itself lives on with the screen.
        w.hide();
        QVERIFY(!w.findChild<QSerialPort*>()->isOpen());
      }
    }
    // Read after the screen is destroyed: the state has to outlast the window.
    QCOMPARE(int(カスタマディスプレイ異常FLAG), after);
    QCOMPARE(msg.本文一覧().size(), answers ? 0 : 1);
    カスタマディスプレイ異常FLAG = 0;
  }

  void subScreenBoxShowsWhatItStored() {
    testsupport::TempBooks books;
    // Set before the screen is built, so that the box starts ticked.
    端末設定値書込み("レシート印刷有無", "1");
    EnvironmentScreen w;
    w.show();
    QCheckBox* c = w.チェック("Checkレシートの発行有無");
    QVERIFY(c->isChecked());
    // the sub-screen (a placeholder here) is answered by switching receipts off
    QTimer::singleShot(0, [] {
      端末設定値書込み("レシート印刷有無", "0");
      if (QWidget* m = QApplication::activeModalWidget()) m->close();
    });
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
    // The box has to follow the setting as it stands after the sub-screen, here "0".
    QVERIFY(!c->isChecked());
  }

  void ownedGoodsBoxEnablesItsControls() {
    testsupport::TempBooks books;
    EnvironmentScreen w;
    w.show();
    QCheckBox* c = w.チェック("Check顧客保有商品欄利用");
    QVERIFY(c->isChecked());
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
    // Switching the field off also disables the maximum, its label and the box that opens the
    // goods screen by itself. The second click brings the maximum back.
    QVERIFY(!w.Combo保有登録最大数->isEnabled());
    QVERIFY(!w.Label2->isEnabled());
    QVERIFY(!w.チェック("Check保有商品画面自動起動")->isEnabled());
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
    QVERIFY(w.Combo保有登録最大数->isEnabled());
  }

  void mainAccountChoice() {
    testsupport::TempBooks books;
    EnvironmentScreen w;
    QCOMPARE(w.Combo主力口座->currentText(), "当座預金");
    const int i = w.Combo主力口座->findText("普通預金");
    QVERIFY(i >= 0);
    w.show();
    // This click cannot be left out: without it the screen would not know which account was the
    // main one before the change.
    QTest::mouseClick(w.Combo主力口座, Qt::LeftButton);  // the list opens: the previous name is remembered
    // The list is closed again because the choice itself is made by index and signal, as in the
    // other list tests.
    w.Combo主力口座->hidePopup();
    w.Combo主力口座->setCurrentIndex(i);
    emit w.Combo主力口座->activated(i);
    QCOMPARE(FUN設定値読込み("主力口座"), "普通預金");
    // The former main account must be left without a 固定科目 mark; ifnull lets NULL and an empty
    // string both pass.
    QCOMPARE(db::scalar(共通接続, "SELECT ifnull(固定科目,'') FROM MT_勘定科目 WHERE 科目名 = '当座預金'").toString(), "");
  }
};

TRELMONT_TEST_MAIN(EnvironmentScreenTest)
#include "tst_environment_screen.moc"
