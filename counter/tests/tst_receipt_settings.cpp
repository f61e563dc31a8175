/*
 * Opens the receipt and delivery note settings screens on temporary books, works their controls,
 * and compares both what they show and what they store with fixed expectations. Where stored
 * values matter, a test writes or deletes rows before it constructs the screen, then gives the
 * answer for the coming question, clicks Com保存 and reads the rows back. The two key lists at the
 * top fix the order of the values in the tables' lists, so list positions and keys must change
 * together. The books and the responder are declared before the screen and so outlive it.
 */
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "common/globals.h"
#include "common/settings.h"
#include "counter/ui/receipt_settings.h"
#include "platform/db.h"
#include "tests/support/button_face.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace msgbox;

namespace {

// This workstation's rows of the keys gone, as on a workstation never set.
void 行削除(std::initializer_list<const char*> 鍵) {
  // The workstation number is part of the condition, so rows of the same keys under other numbers
  // stay.
  for (const char* k : 鍵)
    db::exec(共通接続, "DELETE FROM 各種設定値 WHERE NO = ? AND 設定項目 = ?", {FUN端末NO(), QString::fromUtf8(k)});
}

// The order is the order of the values in the receipt tables: position 2 is the paper width, 3 the
// speed, 4 the simple name, 6 the drawer type.
const std::initializer_list<const char*> レシート鍵{"レシート印刷有無", "レシートの発行既定値", "レシート紙幅", "レシート速度",
                                                    "レシート簡易MD", "ドロワー開く", "ドロワー種"};
// In the delivery tables position 2 is the paper, 3 the orientation and 4 the copy mark.
const std::initializer_list<const char*> 納品書鍵{"納品書の発行有無", "納品書の発行既定値", "納品書の用紙種類",
                                                  "納品書の用紙向き", "納品書の控え印刷有無", "納品書の税込表示"};

// Reads the keys in list order, so the result compares with a whole expected list in one step. A
// key without a row gives a single blank.
QStringList 値(std::initializer_list<const char*> 鍵) {
  QStringList out;
  for (const char* k : 鍵) out << FUN端末設定値読込み(QString::fromUtf8(k));
  return out;
}

// Pairs keys and values by position, so v needs at least as many entries as 鍵. It never deletes:
// "-" means "no row" only when 行削除 has run before it.
void 設定(std::initializer_list<const char*> 鍵, const QStringList& v) {
  int i = 0;
  for (const char* k : 鍵) {
    // The position still advances past a "-", otherwise the later values would land on the wrong
    // keys.
    if (v[i] != "-") 端末設定値書込み(QString::fromUtf8(k), v[i]);
    ++i;
  }
}

}  // namespace

// Qt Test runs the private slots in order and calls a slot once for each row of its _data partner.
// Each test makes its own books, so none relies on rows another has written.
class TestReceiptSettings : public QObject {
  Q_OBJECT
 private slots:
  // The buttons show their light orange flat on their faces, the check
  // boxes and option buttons the screen's light cyan, each caption readable.
  void controlsShowTheirColour_data() {
    QTest::addColumn<bool>("delivery");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");
    const QColor 橙(255, 192, 128), 水(192, 255, 255);
    QTest::newRow("receipt Com保存") << false << "Com保存" << 橙;
    QTest::newRow("receipt Comキャンセル") << false << "Comキャンセル" << 橙;
    QTest::newRow("receipt Check発行有無") << false << "Check発行有無" << 水;
    QTest::newRow("receipt Option高速") << false << "Option高速" << 水;
    QTest::newRow("delivery Com保存") << true << "Com保存" << 橙;
    QTest::newRow("delivery Check税込表示有無") << true << "Check税込表示有無" << 水;
  }
  void controlsShowTheirColour() {
    QFETCH(bool, delivery);
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    testsupport::TempBooks books;
    testsupport::MsgResponder msg;
    // Issuing is switched on before the screen is built, because the controls that depend on it
    // are disabled when it is off and the test wants their usual look.
    端末設定値書込み(delivery ? "納品書の発行有無" : "レシート印刷有無", "1");
    std::unique_ptr<QDialog> s;
    if (delivery) s = std::make_unique<DeliveryNoteSettingsScreen>();
    else s = std::make_unique<ReceiptSettingsScreen>();
    s->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.get()));
    testsupport::面の色と字(s.get(), name, colour);
  }

  // What the screen shows of the stored keys, and what an unchanged save
  // writes back. "-" leaves the key without a row.
  void receiptOpenAndSave_data() {
    QTest::addColumn<QStringList>("保存前");
    QTest::addColumn<QString>("社名");
    QTest::addColumn<QString>("表示");
    QTest::addColumn<QStringList>("保存後");
    // Missing rows open with the defaults, and the save then creates all seven rows with them.
    QTest::newRow("no rows") << QStringList{"-", "-", "-", "-", "-", "-", "-"} << " "
                             << "off 80 通常 名:通常/- USB dkd:off"
                             << QStringList{"0", "0", "80", "0", "0", "0", "USB"};
    QTest::newRow("58 fast simple DKD") << QStringList{"1", "1", "58", "1", "1", "1", "DKD"} << "店"
                                        << "on 58 高速 名:簡易/on DKD dkd:on"
                                        << QStringList{"1", "1", "58", "1", "1", "1", "DKD"};
    // The stored "1" for the simple name cannot be shown without a shop name: neither option is
    // checked, though both stay enabled at high speed, and the save writes "0".
    QTest::newRow("simple without shop name") << QStringList{"1", "0", "80", "1", "1", "0", "USB"} << " "
                                              << "on 80 高速 名:-/on USB dkd:on"
                                              << QStringList{"1", "0", "80", "1", "0", "0", "USB"};
    // With receipts off, a stored DKD opens as USB and is saved as USB, while the "1" for opening
    // the drawer is kept.
    QTest::newRow("DKD with receipts off") << QStringList{"0", "0", "58", "0", "0", "1", "DKD"} << " "
                                           << "off 58 通常 名:通常/- USB dkd:off"
                                           << QStringList{"0", "0", "58", "0", "0", "1", "USB"};
  }
  void receiptOpenAndSave() {
    QFETCH(QStringList, 保存前);
    QFETCH(QString, 社名);
    QFETCH(QString, 表示);
    QFETCH(QStringList, 保存後);
    testsupport::TempBooks books;
    testsupport::MsgResponder msg;
    行削除(レシート鍵);
    設定(レシート鍵, 保存前);
    設定値書込み("レシート社名", 社名);
    // The screen is constructed after the rows are in place; rows written later would not be what
    // it opened with.
    ReceiptSettingsScreen s;
    const QString 名 = s.Option簡易社名->isChecked() ? "簡易" : s.Option通常社名->isChecked() ? "通常" : "-";
    // Folds the controls into one text to compare with the table: issuing, width, speed, name
    // choice and whether it is enabled, drawer type, and whether DKD can be chosen.
    const QString 実際 =
        QStringList{s.Check発行有無->isChecked() ? "on" : "off", s.Comboレシート幅->currentText(),
                    s.Option高速->isChecked() ? "高速" : s.Option通常->isChecked() ? "通常" : "-",
                    "名:" + 名 + "/" + (s.Option簡易社名->isEnabled() ? "on" : "-"), s.OptionDKD->isChecked() ? "DKD" : "USB",
                    QString("dkd:") + (s.OptionDKD->isEnabled() ? "on" : "off")}
            .join(' ');
    QCOMPARE(実際, 表示);
    // The drawer tick and USB stay usable in every row, also with receipts off.
    QVERIFY(s.CheckドロワーOPEN->isEnabled());
    QVERIFY(s.OptionUSB->isEnabled());
    // The answer is given before the click, since the question comes up inside it.
    msg.答え({vbYes});
    s.Com保存->click();
    QCOMPARE(値(レシート鍵), 保存後);
    QCOMPARE(msg.本文一覧(), QStringList{"レシートの発行有無を保存します"});
    QCOMPARE(s.result(), int(QDialog::Accepted));
  }

  void receiptWidthCheck_data() {
    QTest::addColumn<QString>("幅");
    QTest::addColumn<QString>("保存");
    // The blank after the number is dropped on saving, so "80 " is stored as "80". An empty 保存 in
    // this table marks a width that is refused.
    QTest::newRow("80 and a blank") << "80 " << "80";
    QTest::newRow("58") << "58" << "58";
    QTest::newRow("100") << "100" << "";
    QTest::newRow("empty") << "" << "";
  }
  void receiptWidthCheck() {
    QFETCH(QString, 幅);
    QFETCH(QString, 保存);
    testsupport::TempBooks books;
    testsupport::MsgResponder msg;
    行削除(レシート鍵);
    ReceiptSettingsScreen s;
    s.Comboレシート幅->setCurrentText(幅);
    msg.答え({vbYes});
    s.Com保存->click();
    if (保存.isEmpty()) {
      // The width message stands alone in the list, so the save question was not asked after it.
      QCOMPARE(msg.本文一覧(), QStringList{"レシート用紙の幅は ８０ 又は　５８ の どちらかで　設定して下さい"});
      QCOMPARE(FUN端末設定値読込み("レシート紙幅"), QStringLiteral(" "));
    } else {
      QCOMPARE(FUN端末設定値読込み("レシート紙幅"), 保存);
    }
  }

  // One screen goes through all the steps, so each step starts from the state the step before
  // left.
  void receiptOptionsFollowTheirHandlers() {
    testsupport::TempBooks books;
    testsupport::MsgResponder msg;
    設定(レシート鍵, {"1", "0", "80", "1", "0", "0", "USB"});
    設定値書込み("レシート社名", " ");
    ReceiptSettingsScreen s;
    QVERIFY(s.Option通常社名->isEnabled() && s.Option簡易社名->isEnabled());
    // No simple shop name: the choice is refused.
    s.Option簡易社名->click();
    QCOMPARE(msg.件数(), 1);
    QVERIFY(msg.本文一覧().first().startsWith("簡易自社名情報を 登録していないと セットする事は 出来ません\r\r"));
    QVERIFY(s.Option通常社名->isChecked());
    s.Option通常->click();
    QVERIFY(!s.Option通常社名->isEnabled() && !s.Option簡易社名->isEnabled());
    // Receipts off: the dependants go grey, the drawer stays usable, USB is chosen.
    s.OptionDKD->click();
    s.Check発行有無->click();
    QVERIFY(!s.Frame1->isEnabled());
    QVERIFY(!s.OptionDKD->isEnabled());
    QVERIFY(s.OptionUSB->isChecked());
    QCOMPARE(s.Label用紙幅->styleSheet(), QStringLiteral("color:rgb(160,160,160);"));
    s.Check発行有無->click();
    QVERIFY(s.OptionDKD->isEnabled());
    QVERIFY(s.OptionUSB->isChecked());
    // No to the question writes nothing and keeps the screen open.
    msg.答え({vbNo});
    s.CheckドロワーOPEN->click();
    s.Com保存->click();
    // The tick was changed on the screen, yet the row still holds the "0" written at the start.
    QCOMPARE(FUN端末設定値読込み("ドロワー開く"), QStringLiteral("0"));
    QCOMPARE(s.result(), 0);
  }

  void deliveryOpenAndSave_data() {
    QTest::addColumn<QStringList>("保存前");
    QTest::addColumn<QString>("表示");
    QTest::addColumn<QStringList>("保存後");
    QTest::newRow("no rows") << QStringList{"-", "-", "-", "-", "-", "-"} << "off A4 縦 - - -"
                             << QStringList{"0", "0", "A4", "縦", "0", "0"};
    QTest::newRow("starter rows") << QStringList{"1", "0", "A4", "縦", "0", "0"} << "on A4 縦 - - -"
                                  << QStringList{"1", "0", "A4", "縦", "0", "0"};
    QTest::newRow("B5 landscape ticks") << QStringList{"1", "1", "B5", "横", "1", "1"} << "on B5 横 控 税 既"
                                        << QStringList{"1", "1", "B5", "横", "1", "1"};
    // A3 and 斜 are not among the choices, so the screen falls back to A4 and 縦 and the save
    // replaces the stored values. The copy mark is kept although issuing is off.
    QTest::newRow("outside the lists") << QStringList{"0", "0", "A3", "斜", "1", "0"} << "off A4 縦 控 - -"
                                       << QStringList{"0", "0", "A4", "縦", "1", "0"};
  }
  void deliveryOpenAndSave() {
    QFETCH(QStringList, 保存前);
    QFETCH(QString, 表示);
    QFETCH(QStringList, 保存後);
    testsupport::TempBooks books;
    testsupport::MsgResponder msg;
    行削除(納品書鍵);
    設定(納品書鍵, 保存前);
    DeliveryNoteSettingsScreen s;
    const QString 実際 = QStringList{s.Check発行有無->isChecked() ? "on" : "off", s.Combo用紙サイズ->currentText(),
                                     s.Combo用紙向き->currentText(), s.Check納品書控え印刷->isChecked() ? "控" : "-",
                                     s.Check税込表示有無->isChecked() ? "税" : "-", s.Check都度確認->isChecked() ? "既" : "-"}
                             .join(' ');
    QCOMPARE(実際, 表示);
    QCOMPARE(s.Combo用紙サイズ->isEnabled(), s.Check発行有無->isChecked());
    QCOMPARE(s.Label2->styleSheet(),
             s.Check発行有無->isChecked() ? QStringLiteral("color:rgb(0,0,0);") : QStringLiteral("color:rgb(160,160,160);"));
    msg.答え({vbYes});
    s.Com保存->click();
    QCOMPARE(msg.本文一覧(), QStringList{"納品書の発行有無を保存します"});
    QCOMPARE(値(納品書鍵), 保存後);
  }

  void deliveryBoxChecks_data() {
    QTest::addColumn<QString>("紙");
    QTest::addColumn<QString>("向き");
    QTest::addColumn<QStringList>("本文");
    QTest::newRow("A5 and a blank") << "A5 " << "横" << QStringList{};
    QTest::newRow("paper") << "A3" << "縦" << QStringList{"A4 又は A5 又は B5で 指定して下さい"};
    QTest::newRow("orientation") << "A4" << "斜め" << QStringList{"縦 又は 横で 指定して下さい"};
  }
  void deliveryBoxChecks() {
    QFETCH(QString, 紙);
    QFETCH(QString, 向き);
    QFETCH(QStringList, 本文);
    testsupport::TempBooks books;
    testsupport::MsgResponder msg;
    DeliveryNoteSettingsScreen s;
    s.Combo用紙サイズ->setCurrentText(紙);
    s.Combo用紙向き->setCurrentText(向き);
    // The single & runs both checks even when the first fails, so a message from either would
    // reach the list; && would skip the second.
    const bool ok = s.用紙サイズ点検() & s.用紙向き点検();
    QCOMPARE(ok, 本文.isEmpty());
    QCOMPARE(msg.本文一覧(), 本文);
    if (ok) {
      msg.答え({vbYes});
      s.Com保存->click();
      // "A5 " passes the check with its blank but is stored as "A5".
      QCOMPARE(FUN端末設定値読込み("納品書の用紙種類"), 紙.trimmed());
    }
  }

  void escapeClosesWithoutWriting() {
    testsupport::TempBooks books;
    testsupport::MsgResponder msg;
    行削除(レシート鍵);
    ReceiptSettingsScreen s;
    s.show();
    // Leaves an unsaved change on the screen, so Escape has something to throw away. The blank
    // read back at the end shows that no row was written.
    s.Check発行有無->click();
    QTest::keyClick(&s, Qt::Key_Escape);
    QVERIFY(!s.isVisible());
    QCOMPARE(msg.件数(), 0);
    QCOMPARE(FUN端末設定値読込み("レシート印刷有無"), QStringLiteral(" "));
  }
};

// The class has Q_OBJECT in a source file, so the moc output has to be included after it for its
// meta-object to be defined.
TRELMONT_TEST_MAIN(TestReceiptSettings)
#include "tst_receipt_settings.moc"
