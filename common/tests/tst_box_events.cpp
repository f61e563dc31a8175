/*
 * Feeds hand-made events to box_events::振分け and records which handler runs and what comes back.
 * Focus moved by key, click or setFocus must reach the entering or leaving handler, while focus
 * that changes through a window or popup must reach neither. A key press must reach the key
 * handler, whose answer becomes the result.
 */
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QtTest>

#include "common/ui/box_events.h"
#include "tests/support/test_main.h"

class BoxEventsTest : public QObject {
  Q_OBJECT
 private slots:
  void focusFromAnotherWindowIsNoEntering_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("handled");
    const int in = QEvent::FocusIn, out = QEvent::FocusOut;
    QTest::newRow("タブで入る") << in << int(Qt::TabFocusReason) << "入";
    QTest::newRow("クリックで入る") << in << int(Qt::MouseFocusReason) << "入";
    QTest::newRow("setFocusで入る") << in << int(Qt::OtherFocusReason) << "入";
    QTest::newRow("窓が戻って入る") << in << int(Qt::ActiveWindowFocusReason) << "";
    QTest::newRow("メニューが閉じて入る") << in << int(Qt::PopupFocusReason) << "";
    QTest::newRow("逆タブで出る") << out << int(Qt::BacktabFocusReason) << "出";
    QTest::newRow("メッセージで出る") << out << int(Qt::ActiveWindowFocusReason) << "";
    QTest::newRow("メニューで出る") << out << int(Qt::PopupFocusReason) << "";
  }
  void focusFromAnotherWindowIsNoEntering() {
    QFETCH(int, type);
    QFETCH(int, reason);
    QFETCH(QString, handled);
    QLineEdit box;
    // Collects one mark per handler call, so a wrong handler, a second call or a different box
    // ("?") all change the text compared below.
    QString 記録;
    // The event goes straight to 振分け, so the box needs neither a window nor real focus.
    QFocusEvent e{QEvent::Type(type), Qt::FocusReason(reason)};
    const bool used = box_events::振分け(
        &box, &e, [&](QLineEdit* b) { 記録 += b == &box ? "入" : "?"; },
        [&](QLineEdit* b) {
          記録 += b == &box ? "出" : "?";
          return true;
        },
        [&](QLineEdit*, QKeyEvent*) {
          記録 += "鍵";
          return true;
        });
    QCOMPARE(記録, handled);
    // Leaving answers what its handler says; entering's handler returns nothing.
    QCOMPARE(used, handled == "出");
    // 窓切替 must be true for exactly the rows in which no handler is expected to run.
    QCOMPARE(box_events::窓切替(&e), handled.isEmpty());
  }

  void keysGoToTheKeyHandlerWithItsAnswer() {
    QLineEdit box;
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier), a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QList<int> keys;
    auto 鍵 = [&](QLineEdit*, QKeyEvent* k) {
      keys << k->key();
      // True for Return alone, so the two presses check that both answers are passed on.
      return k->key() == Qt::Key_Return;
    };
    auto 無 = [](QLineEdit*) { QFAIL("no focus event was sent"); };
    QVERIFY(box_events::振分け(&box, &enter, 無, 無, 鍵));
    QVERIFY(!box_events::振分け(&box, &a, 無, 無, 鍵));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
    QVERIFY(!box_events::振分け(&box, &release, 無, 無, 鍵));
    // A appears once: its press was answered false by 鍵 itself, while its release gave false
    // without reaching 鍵.
    QCOMPARE(keys, (QList<int>{Qt::Key_Return, Qt::Key_A}));
    QVERIFY(!box_events::窓切替(&enter));
  }
};

TRELMONT_TEST_MAIN(BoxEventsTest)
#include "tst_box_events.moc"
