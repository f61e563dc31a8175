/*
 * Drives the change dialog as a cashier would, by key presses and clicks, and checks the result
 * text, the amount handed back, the drawer starts and the line sent to the customer display. The
 * environment struct builds a temporary workstation whose drawer starts are counted, and puts the
 * hook and the global opened mark back afterwards. Most tests queue a callback first and then call
 * the dialog, since that call returns only once the dialog has closed. The callback works on the
 * open dialog, and the checks after the call see what the caller gets.
 */
#include <QtTest>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPort>

#include "common/printer_file.h"
#include "common/settings.h"
#include "counter/cash_drawer.h"
#include "counter/customer_display.h"
#include "counter/slip_state.h"
#include "counter/ui/change_dialog.h"
#include "platform/serial.h"
#include "tests/support/button_face.h"
#include "tests/support/fixture.h"
#include "tests/support/input_method_probe.h"
#include "tests/support/modal.h"
#include "tests/support/pty_pair.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

namespace {

// A workstation with a USB drawer whose program start is recorded.
struct 環境 {
  // Declared first so that the settings written in the constructor go to the temporary folder.
  testsupport::TempBooks books;
  testsupport::MsgResponder msg;
  int 起動回数 = 0;
  ドロワーOPEN::起動関数 前;
  // The opened mark is a global shared by all tests. Its old value is taken here, before the
  // constructor body empties it.
  QString 前開済み = ドロワー開済み;
  explicit 環境(const QString& 開く = "1") {
    端末設定値書込み("ドロワー開く", 開く);
    端末設定値書込み("ドロワー種", "USB");
    const QString p = books.root() + "/ulmaro";
    QFile f(p);
    // An empty file is enough because the hook replaces the real start, but it has to exist: with
    // no program at the path the drawer code reports it and starts nothing.
    f.open(QIODevice::WriteOnly);
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The hook counts each start and reports success. It captures this object, so the destructor
    // must put the previous hook back before the counter goes away.
    前 = ドロワーOPEN::起動設定([this](const QString&, const QStringList&) { return ++起動回数, true; }, p);
    ドロワー開済み.clear();
  }
  ~環境() {
    ドロワーOPEN::起動設定(前);
    ドロワー開済み = 前開済み;
  }
};

// Keys go straight to the cash box, so this also works on a dialog that was never shown.
void 入力(ChangeDialog* d, const QString& 文字) { QTest::keyClicks(d->Txt預り額, 文字); }
void Enter(ChangeDialog* d) { QTest::keyClick(d->Txt預り額, Qt::Key_Return); }

}  // namespace

class TestChangeDialog : public QObject {
  Q_OBJECT
 private slots:
  void captionsByPaymentKind_data() {
    QTest::addColumn<QString>("形態");
    QTest::addColumn<QStringList>("題");
    QTest::addColumn<bool>("ボタン");
    QTest::newRow("cash") << "現金売上" << QStringList{"お預り額", "お買上額", "おつり"} << true;
    QTest::newRow("other") << "掛売上" << QStringList{"入力額", "売上額", "差額"} << false;
  }
  void captionsByPaymentKind() {
    QFETCH(QString, 形態);
    QFETCH(QStringList, 題);
    QFETCH(bool, ボタン);
    環境 e;
    ChangeDialog d;
    // Starts at a value other than zero, so the check after the call proves that a cancel writes
    // 0.
    double 預り = 99;
    // The callback leaves the dialog open on purpose. The helper then dismisses it, which is why
    // the call below returns a cancel. The same happens when a check inside a callback fails,
    // because a failed check returns from the callback only.
    testsupport::開いたら残りは棄却<ChangeDialog>([&](ChangeDialog* w) {
      QCOMPARE(QStringList({w->Label1->text(), w->Label2->text(), w->Label3->text()}), 題);
      QCOMPARE(w->Comレジ開く->isHidden(), !ボタン);
      QCOMPARE(w->Lbl売り形態->text(), 形態);
      QCOMPARE(w->Lbl売上額->text(), QStringLiteral("12,345 "));
      QCOMPARE(w->Lbl差額->text(), QStringLiteral("0 "));
      QCOMPARE(w->Txt預り額->text(), QString());
    });
    QCOMPARE(d.FUNつり銭確認(形態, 12345, 預り), QStringLiteral("キャンセル"));
    QCOMPARE(預り, 0.0);
  }

  // The buttons show their light orange flat on their faces, the caption
  // readable on it.
  void buttonsShowTheirColour_data() {
    QTest::addColumn<QString>("name");
    for (const char* n : {"Comレジ開く", "ComOK", "Comキャンセル"}) QTest::newRow(n) << QString::fromUtf8(n);
  }
  void buttonsShowTheirColour() {
    QFETCH(QString, name);
    環境 e;
    ChangeDialog d;
    d.show();
    // The faces are examined on a window that is really on screen, so the test waits for its
    // exposure first.
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    testsupport::面の色と字(&d, name, QColor(255, 192, 128));
  }

  // The box keeps a whole number with separators as it is typed.
  void typingKeepsTheLeadingNumber_data() {
    QTest::addColumn<QString>("打鍵");
    QTest::addColumn<QString>("表示");
    QTest::newRow("digits") << "12345" << "12,345 ";
    QTest::newRow("letter vanishes") << "12a3" << "123 ";
    // A refused first character leaves just the trailing space that the box keeps after its
    // number.
    QTest::newRow("minus first") << "-" << " ";
    QTest::newRow("point first") << "." << " ";
    // The point is dropped and the digits close up, so 5.5 becomes 55 and not 5.
    QTest::newRow("point after digits") << "5.5" << "55 ";
  }
  void typingKeepsTheLeadingNumber() {
    QFETCH(QString, 打鍵);
    QFETCH(QString, 表示);
    環境 e;
    ChangeDialog d;
    入力(&d, 打鍵);
    QCOMPARE(d.Txt預り額->text(), 表示);
  }

  void enterShowsChangeOnTheDisplayAndOpensOnce() {
    環境 e;
    testsupport::PtyPair pty;
    QVERIFY(pty.ok());
    {
      // The inner block closes the file, and so flushes the COM3 line, before the port is created
      // from that mapping. The number matches the port setting 3 written below.
      QFile f(e.books.programFolder() + serial::対応ファイル名);
      f.open(QIODevice::Append);
      f.write(QStringLiteral("COM3=%1\n").arg(pty.slavePath()).toLocal8Bit());
    }
    端末設定値書込み("カスタマディスプレィ利用", "1");
    端末設定値書込み("COMポート設定値", "3");
    カスタマディスプレイ異常FLAG = 0;
    std::unique_ptr<QSerialPort> port{serial::作成(nullptr)};
    カスタマディスプレイ歓迎表示(port.get());
    // Throws away the welcome text, so the later comparison sees only what Enter sends.
    pty.readAll();
    ChangeDialog d;
    double 預り = 0;
    testsupport::開いたら残りは棄却<ChangeDialog>([&](ChangeDialog* w) {
      入力(w, "1000");
      Enter(w);
      // 1000 received less 800 due gives 200.
      QCOMPARE(w->Lbl差額->text(), QStringLiteral("200 "));
      QCOMPARE(w->Txt預り額->text(), QStringLiteral("1,000 "));
      QCOMPARE(e.起動回数, 1);
      QCOMPARE(ドロワー開済み, QStringLiteral("開済み"));
      QCOMPARE(pty.readAll(), QByteArray("\x0c") + 客表示::預り釣銭行("1,000 ", "200 "));
      // Enter again shows the change again; the drawer stays as it is.
      Enter(w);
      QCOMPARE(e.起動回数, 1);
      // Enter has moved the focus from the cash box to the OK button, so one more Return there
      // finishes the sale.
      QCOMPARE(w->focusWidget(), static_cast<QWidget*>(w->ComOK));
      QTest::keyClick(w->ComOK, Qt::Key_Return);
    });
    QCOMPARE(d.FUNつり銭確認("現金売上", 800, 預り, port.get()), QStringLiteral("計算完了"));
    QCOMPARE(預り, 1000.0);
    // The next sale may open it again once the slip empties the mark.
    ドロワー開済み.clear();
    testsupport::開いたら残りは棄却<ChangeDialog>([&](ChangeDialog* w) {
      // Enter on an empty box takes the exact price: 500 is filled in and the change is 0.
      Enter(w);
      QCOMPARE(w->Lbl差額->text(), QStringLiteral("0 "));
      QCOMPARE(w->Txt預り額->text(), QStringLiteral("500 "));
      // End in the cash box finishes the sale just as the OK button does.
      QTest::keyClick(w->Txt預り額, Qt::Key_End);
    });
    QCOMPARE(d.FUNつり銭確認("現金売上", 500, 預り, port.get()), QStringLiteral("計算完了"));
    QCOMPARE(預り, 500.0);
    QCOMPARE(e.起動回数, 2);
  }

  // The cash box takes no input method; what one still commits is read in
  // half width, so Enter gives the change and opens the drawer.
  void committedCashIsTheCash_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("full-width digits") << "５０００";
    QTest::newRow("full-width separator") << "５，０００";
    QTest::newRow("half-width") << "5000";
  }
  void committedCashIsTheCash() {
    QFETCH(QString, typed);
    環境 e;
    ChangeDialog d;
    double 預り = 0;
    testsupport::開いたら残りは棄却<ChangeDialog>([&](ChangeDialog* w) {
      w->Txt預り額->setFocus();
      QVERIFY(!testsupport::入力方式を受ける(w->Txt預り額));
      // The text is committed past the keyboard path. All three spellings must end as 5,000, which
      // less 3800 leaves 1,200.
      testsupport::入力方式で確定(w->Txt預り額, typed, typed);
      QCOMPARE(w->Txt預り額->text(), QStringLiteral("5,000 "));
      Enter(w);
      QCOMPARE(w->Lbl差額->text(), QStringLiteral("1,200 "));
      QCOMPARE(e.起動回数, 1);
      QTest::keyClick(w->ComOK, Qt::Key_Return);
    });
    QCOMPARE(d.FUNつり銭確認("現金売上", 3800, 預り), QStringLiteral("計算完了"));
    QCOMPARE(預り, 5000.0);
  }

  // Only a cash sale on a workstation that asks for it opens on Enter; F10
  // opens always.
  void automaticDrawer_data() {
    QTest::addColumn<QString>("形態");
    QTest::addColumn<QString>("開く");
    QTest::addColumn<QString>("済み");
    QTest::addColumn<int>("Enter後");
    QTest::newRow("cash") << "現金売上" << "1" << "" << 1;
    QTest::newRow("not set") << "現金売上" << "0" << "" << 0;
    QTest::newRow("already open") << "現金売上" << "1" << "開済み" << 0;
    QTest::newRow("on account") << "掛売上" << "1" << "" << 0;
  }
  void automaticDrawer() {
    QFETCH(QString, 形態);
    QFETCH(QString, 開く);
    QFETCH(QString, 済み);
    QFETCH(int, Enter後);
    環境 e(開く);
    // Must follow the construction of the environment, which empties the mark.
    ドロワー開済み = 済み;
    ChangeDialog d;
    double 預り = 0;
    testsupport::開いたら残りは棄却<ChangeDialog>([&](ChangeDialog* w) {
      Enter(w);
      QCOMPARE(e.起動回数, Enter後);
      QTest::keyClick(w->Txt預り額, Qt::Key_F10);
      // F10 adds one start to whatever Enter did: the plain cash row goes from 1 to 2, the already
      // open row from 0 to 1.
      QCOMPARE(e.起動回数, Enter後 + 1);
      QCOMPARE(ドロワー開済み, QStringLiteral("開済み"));
      QTest::keyClick(w->Txt預り額, Qt::Key_Escape);
    });
    // Enter had already worked out the change, yet Escape still cancels and returns 0. The opened
    // mark survives the cancel, as the drawer really is open.
    QCOMPARE(d.FUNつり銭確認(形態, 300, 預り), QStringLiteral("キャンセル"));
    QCOMPARE(預り, 0.0);
    QCOMPARE(ドロワー開済み, QStringLiteral("開済み"));
  }

  // A drawer that did not open is not marked as opened, so the receipt still
  // opens it; one that opened is marked, whichever way it was opened.
  void drawerMarkedOnlyWhenOpened_data() {
    QTest::addColumn<QString>("操作");
    QTest::addColumn<bool>("開く");
    for (const char* 操作 : {"Enter", "F10", "button"}) {
      QTest::addRow("%s opens", 操作) << QString(操作) << true;
      QTest::addRow("%s fails", 操作) << QString(操作) << false;
    }
  }
  void drawerMarkedOnlyWhenOpened() {
    QFETCH(QString, 操作);
    QFETCH(bool, 開く);
    環境 e;
    // Replaces the hook with one that counts the attempt but reports failure. The returned hook
    // can be dropped, because the environment still holds the original one and restores it.
    if (!開く)
      ドロワーOPEN::起動設定([&](const QString&, const QStringList&) { return ++e.起動回数, false; },
                           e.books.root() + "/ulmaro");
    ChangeDialog d;
    double 預り = 0;
    testsupport::開いたら残りは棄却<ChangeDialog>([&](ChangeDialog* w) {
      if (操作 == "Enter") Enter(w);
      else if (操作 == "F10") QTest::keyClick(w->Txt預り額, Qt::Key_F10);
      else w->Comレジ開く->click();
      QCOMPARE(e.起動回数, 1);
      QCOMPARE(ドロワー開済み, 開く ? QStringLiteral("開済み") : QString());
      // A failed start brings up exactly one message, a successful one none.
      QCOMPARE(e.msg.記録().size(), 開く ? 0 : 1);
      QTest::keyClick(w->ComOK, Qt::Key_Escape);
    });
    QCOMPARE(d.FUNつり銭確認("現金売上", 300, 預り), QStringLiteral("キャンセル"));
    QCOMPARE(ドロワー開済み, 開く ? QStringLiteral("開済み") : QString());
  }

  // Closing the window hands back a cancel, not the last sale's amount.
  void closeIsACancel() {
    環境 e;
    ChangeDialog d;
    double 預り = 0;
    testsupport::開いたら残りは棄却<ChangeDialog>([](ChangeDialog* w) {
      入力(w, "700");
      // Page Down accepts the typed amount without a prior Enter.
      QTest::keyClick(w->Txt預り額, Qt::Key_PageDown);
    });
    QCOMPARE(d.FUNつり銭確認("現金売上", 500, 預り), QStringLiteral("計算完了"));
    QCOMPARE(預り, 700.0);
    testsupport::開いたら残りは棄却<ChangeDialog>([](ChangeDialog* w) {
      入力(w, "900");
      w->close();
    });
    // The variable still holds 700 from the first sale, so 0 afterwards shows that neither the old
    // amount nor the typed 900 gets through.
    QCOMPARE(d.FUNつり銭確認("現金売上", 500, 預り), QStringLiteral("キャンセル"));
    QCOMPARE(預り, 0.0);
  }

  // A missing drawer program is reported; nothing is started.
  void missingDrawerProgramIsReported() {
    環境 e;
    // The subfolder is never created, so the path check fails before the hook could count a start.
    ドロワーOPEN::起動設定([&](const QString&, const QStringList&) { return ++e.起動回数, true; },
                         e.books.root() + "/無い/ulmaro");
    ドロワーOPEN::ドロワーを開く();
    QCOMPARE(e.起動回数, 0);
    QCOMPARE(e.msg.本文一覧(), QStringList{"ドロワーを開けません\r\rドロワーの制御プログラム[ " + e.books.root() +
                                           "/無い/ulmaro ]が 見付かりません"});
    QCOMPARE(e.msg.記録().first().アイコン(), int(msgbox::vbExclamation));
  }
};

TRELMONT_TEST_MAIN(TestChangeDialog)
#include "tst_change_dialog.moc"
