#include <QKeyEvent>
#include <functional>
#include <stdexcept>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QMdiArea>
#include <QtTest>
#include <cerrno>
#include <cstring>

#include "books/posting.h"
#include "platform/db.h"
#include "platform/file_copy.h"
#include "platform/printing.h"
#include "platform/program_end.h"
#include "platform/receipt_device.h"
#include "shell/ui/help.h"
#include "tests/support/desktop.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using testsupport::MsgResponder;

namespace {

// A box that uses F1 itself, as the product search boxes do.
class OwnF1 : public QLineEdit {
 public:
  int presses = 0;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_F1) {
      ++presses;
      return;  // accepted
    }
    QLineEdit::keyPressEvent(e);
  }
};

// A box whose key handler fails the way the screens' handlers can.
class Failing : public QLineEdit {
 public:
  std::function<void()> 失敗;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_F5 && 失敗) 失敗();
    QLineEdit::keyPressEvent(e);
  }
};

struct 未知の型 {};

}  // namespace

class TestHelp : public QObject {
  Q_OBJECT
 private slots:
  void f1ShowsThatNoHelpIsInstalled_data() {
    QTest::addColumn<bool>("ownF1");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("messages");
    QTest::newRow("plain box") << false << int(Qt::NoModifier) << 1;
    QTest::newRow("box that uses F1") << true << int(Qt::NoModifier) << 0;
    QTest::newRow("Shift+F1") << false << int(Qt::ShiftModifier) << 0;
  }
  void f1ShowsThatNoHelpIsInstalled() {
    QFETCH(bool, ownF1);
    QFETCH(int, modifiers);
    MsgResponder answers;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QLineEdit* box = ownF1 ? new OwnF1 : new QLineEdit;
    layout->addWidget(box);
    window.show();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_F1, Qt::KeyboardModifiers(modifiers));
    QTEST(answers.件数(), "messages");
    if (answers.件数()) QCOMPARE(answers.記録().first().本文, QString("ヘルプファイルは インストールされていません"));
    if (ownF1) QCOMPARE(static_cast<OwnF1*>(box)->presses, 1);
  }

  // A focused button takes Enter unless a widget on the way took it.
  void enterPressesTheFocusedButton_data() {
    QTest::addColumn<bool>("inDialog");
    QTest::addColumn<bool>("autoDefault");  // a dialog's own Enter for its focused button
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("clicks");
    QTest::newRow("window, Return") << false << false << int(Qt::Key_Return) << 1;
    QTest::newRow("window, keypad Enter") << false << false << int(Qt::Key_Enter) << 1;
    QTest::newRow("window, Space as before") << false << false << int(Qt::Key_Space) << 1;
    QTest::newRow("window, Escape") << false << false << int(Qt::Key_Escape) << 0;
    QTest::newRow("dialog button that takes Enter itself: once") << true << true << int(Qt::Key_Return) << 1;
  }
  void enterPressesTheFocusedButton() {
    QFETCH(bool, inDialog);
    QFETCH(bool, autoDefault);
    QFETCH(int, key);
    QWidget plain;
    QDialog dialog;
    QWidget& window = inDialog ? static_cast<QWidget&>(dialog) : plain;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new QLineEdit;
    auto* button = new QPushButton("保存");
    button->setAutoDefault(autoDefault);
    layout->addWidget(box);
    layout->addWidget(button);
    int clicks = 0;
    connect(button, &QPushButton::clicked, [&] { ++clicks; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    button->setFocus();
    QTest::keyClick(button, Qt::Key(key));
    QTEST(clicks, "clicks");
    // Enter in a box stays the box's.
    clicks = 0;
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(clicks, inDialog && autoDefault ? 1 : 0);
  }

  // What a handler lets through is a message naming the failure in the
  // shop's words; the screen and the error's own text are its detail. The
  // window goes on taking keys.
  void aFailingHandlerIsAMessage_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("detail");
    QTest::newRow("busy book") << 0 << "他の端末が 帳簿データを 使用中です" << "database is locked";
    QTest::newRow("read-only book") << 1 << "帳簿データに 書き込めません (読み取り専用です)" << "readonly";
    QTest::newRow("disk full") << 2 << "ディスクの 空きが 足りないため 書き込めません" << "disk is full";
    QTest::newRow("printer") << 3 << "印刷できませんでした" << "紙切れ";
    QTest::newRow("posting") << 4 << "帳簿に 記帳できませんでした (帳簿は 変わっていません)" << "仕訳 : 失敗";
    QTest::newRow("device") << 5 << "レシートプリンター・ドロワーに 送れませんでした" << "no device";
    QTest::newRow("other exception") << 6 << "処理中に エラーが 発生しました" << "型が一致しません。";
    QTest::newRow("unknown type") << 7 << "処理中に エラーが 発生しました" << "不明なエラー";
    // what the printer did in the shop's words, the print server's reason
    // behind the button
    QTest::newRow("refused job") << 8
                                 << "印刷できませんでした\r\rプリンター [ A4 ] が 印刷を 受け付けていません\r\r"
                                    "プリンターを 確認して下さい"
                                 << "(not accepting jobs)";
    QTest::newRow("refused device") << 9
                                    << "レシートプリンター・ドロワーに 送れませんでした\r\r"
                                       "レシートプリンター[ /dev/usb/lp0 ]に 送れません"
                                    << "(No such device)";
    // the system's own text of the error, in the desktop's language
    const auto 系 = [](int e) { return QString::fromLocal8Bit(std::strerror(e)); };
    QTest::newRow("file on a full disk") << 10 << "ディスクの 空きが 足りないため 書き込めません" << 系(ENOSPC);
    QTest::newRow("file in a read-only folder") << 11 << "読み取り専用のため 書き込めません" << 系(EROFS);
    QTest::newRow("file in a missing folder") << 12 << "フォルダーが 見つからないため 書き込めません" << 系(ENOENT);
    QTest::newRow("file over a lost connection")
        << 13 << "ディスク または ネットワークとの 接続が 切れたため 書き込めません" << 系(ENOTCONN);
    // a job the server keeps, to print once its printer is there: said as
    // waiting, never as not printed
    QTest::newRow("job left waiting") << 15
                                      << "印刷は まだ 始まっていません\r\rプリンター [ A4 ] に つながりません。\r"
                                         "電源と 接続を 確かめて下さい\r印刷は つながると 始まります\r\rプリンターを 確認して下さい"
                                      << "(job 3: job processing)";
    QTest::newRow("book copy to a full disk") << 14 << "ディスクの 空きが 足りないため 書き込めません\r\rファイル [ 財務.MDB ]"
                                             << "database or disk is full";
  }
  void aFailingHandlerIsAMessage() {
    QFETCH(int, kind);
    QFETCH(QString, what);
    QFETCH(QString, detail);
    MsgResponder answers;
    QWidget window;
    window.setObjectName("会計_仕入売上処理");
    auto* layout = new QVBoxLayout(&window);
    auto* box = new Failing;
    layout->addWidget(box);
    box->失敗 = [kind] {
      switch (kind) {
        case 0: throw db::DbError(db::ErrorKind::Busy, 5, "database is locked");
        case 1: throw db::DbError(db::ErrorKind::ReadOnly, 8, "readonly");
        case 2: throw db::DbError(db::ErrorKind::Other, 13, "disk is full");
        case 3: throw printing::印刷エラー(printing::印刷エラー番号, "紙切れ");
        case 4: throw 記帳エラー("仕訳", 1, "失敗");
        case 5: throw receipt_device::機器エラー("no device");
        case 6: throw std::invalid_argument("型が一致しません。");
        case 8:
          throw printing::印刷エラー(printing::印刷エラー番号, "プリンター [ A4 ] が 印刷を 受け付けていません",
                                     "not accepting jobs");
        case 9: throw receipt_device::機器エラー("レシートプリンター[ /dev/usb/lp0 ]に 送れません", "No such device");
        case 10: throw file_copy::ファイルエラー("/店/控え/財務.MDB", ENOSPC);
        case 11: throw file_copy::ファイルエラー("/店/控え/財務.MDB", EROFS);
        case 12: throw file_copy::ファイルエラー("/店/控え/財務.MDB", ENOENT);
        case 13: throw file_copy::ファイルエラー("/店/控え/財務.MDB", ENOTCONN);
        case 14: throw db::複写エラー("/店/控え/財務.MDB", "database or disk is full", 13);
        case 15:
          throw printing::印刷エラー(printing::印刷エラー番号,
                                     "プリンター [ A4 ] に つながりません。\r電源と 接続を 確かめて下さい\r印刷は つながると 始まります",
                                     "job 3: job processing")
              .待機(true);
        default: throw 未知の型{};
      }
    };
    window.show();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_F5);
    QCOMPARE(answers.件数(), 1);
    const QString 文 = answers.記録().first().本文;
    const QString 詳細 = answers.記録().first().詳細;
    QVERIFY2(文.startsWith(what), qPrintable(文));
    QVERIFY2(!文.contains("会計_仕入売上処理") && !文.contains(detail), qPrintable(文));
    // a file the disk refused: the file and its folder, in the main text
    if (kind >= 10 && kind <= 14) QVERIFY2(文.contains("フォルダー [ /店/控え ]"), qPrintable(文));
    QVERIFY2(詳細.startsWith("画面 [ 会計_仕入売上処理 ]"), qPrintable(詳細));
    QVERIFY2(詳細.endsWith(detail), qPrintable(詳細));
    QCOMPARE(answers.記録().first().形式, msgbox::vbOKOnly | msgbox::vbCritical);
    // The event loop goes on: the next keys reach the box.
    QTest::keyClicks(box, "ab");
    QCOMPARE(box->text(), QString("ab"));
  }

  // Enter on a focused button whose handler fails (a refused print job) is
  // the same message as a click's, and the program goes on.
  void aFailingButtonPressedWithEnterIsAMessage() {
    MsgResponder answers;
    QWidget window;
    window.setObjectName("各_試算表");
    auto* layout = new QVBoxLayout(&window);
    auto* button = new QPushButton("印刷");
    auto* box = new QLineEdit;
    layout->addWidget(button);
    layout->addWidget(box);
    connect(button, &QPushButton::clicked, [] {
      throw printing::印刷エラー(printing::印刷エラー番号, "プリンター [ A4 ] が 見つかりません", "no such queue");
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    QCOMPARE(answers.件数(), 1);
    QVERIFY2(answers.記録().first().本文.contains("プリンター [ A4 ] が 見つかりません"),
             qPrintable(answers.記録().first().本文));
    QTest::keyClicks(box, "ab");
    QCOMPARE(box->text(), QString("ab"));
  }

  // A screen in a work-area frame is named by itself, not by the main window.
  void aWorkAreaScreenIsNamedInTheMessage() {
    MsgResponder answers;
    QWidget main;
    main.setObjectName("MDI親");
    const testsupport::暫定 主画面判定(screen_place::主画面判定設定, testsupport::この窓(&main));
    auto* area = new QMdiArea(&main);
    auto* screen = new QWidget;
    screen->setObjectName("各_仕入帳");
    auto* box = new Failing;
    box->setParent(screen);
    box->失敗 = [] { throw db::DbError(db::ErrorKind::Busy, 5, "database is locked"); };
    area->addSubWindow(screen);
    main.show();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_F5);
    QCOMPARE(answers.件数(), 1);
    QVERIFY2(answers.記録().first().詳細.contains("画面 [ 各_仕入帳 ]"), qPrintable(answers.記録().first().詳細));
  }

  // A handler that fails again while the guard's message is up (its box
  // runs the event loop) is not told a second time.
  void aFailureWhileItsMessageIsUpIsToldOnce() {
    MsgResponder answers;
    Failing box;
    box.失敗 = [] { throw db::DbError(db::ErrorKind::Busy, 5, "database is locked"); };
    box.show();
    box.setFocus();
    bool 再度 = false;
    const auto 元 = msgbox::表示前点検設定([&](const msgbox::Request&) {
      if (再度) return;
      再度 = true;
      QTest::keyClick(&box, Qt::Key_F5);
    });
    QTest::keyClick(&box, Qt::Key_F5);
    msgbox::表示前点検設定(元);
    QVERIFY(再度);
    QCOMPARE(answers.件数(), 1);
    // Once it is read, the next failure is told again.
    QTest::keyClick(&box, Qt::Key_F5);
    QCOMPARE(answers.件数(), 2);
  }

  // The end of the program is no failure: it passes the guard.
  void theProgramsEndPassesTheGuard() {
    MsgResponder answers;
    Failing box;
    box.失敗 = [] { throw program_end::終了(0); };
    box.show();
    QVERIFY_THROWS_EXCEPTION(program_end::終了, QTest::keyClick(&box, Qt::Key_F5));
    QCOMPARE(answers.件数(), 0);
  }
};

TRELMONT_TEST_APP_MAIN(TestHelp, TrelmontApplication)
#include "tst_help.moc"
