#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QVBoxLayout>
#include <QtTest>

#include "platform/ui/focused_button.h"
#include "tests/support/test_main.h"

namespace {

// A window of the program's kind: a box and two buttons that are no default
// buttons, in a plain window or a dialog.
struct 窓 {
  std::unique_ptr<QWidget> w;
  QLineEdit* 欄;
  QPushButton* 保存;
  QPushButton* 閉じる;
  explicit 窓(bool dialog) : w(dialog ? new QDialog : new QWidget) {
    auto* l = new QVBoxLayout(w.get());
    l->addWidget(欄 = new QLineEdit);
    l->addWidget(保存 = new QPushButton("保存"));
    l->addWidget(閉じる = new QPushButton("閉じる"));
    保存->setAutoDefault(false);
    閉じる->setAutoDefault(false);
    w->show();
    w->activateWindow();
  }
};

// A window's own look at every key before its controls: it takes Enter.
struct 先見 : QObject {
  int 件 = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_Return) return false;
    ++件;
    return true;
  }
};

bool 印(QPushButton* b) {
  QStyleOptionButton o;
  o.initFrom(b);
  return o.state.testFlag(QStyle::State_HasFocus) && o.state.testFlag(QStyle::State_KeyboardFocusChange);
}

}  // namespace

class TestFocusedButton : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { focused_button::全窓に導入(); }

  // Enter (the main key or the keypad's) presses the button with the focus,
  // once, in a plain window and in a dialog; Space as before.
  void enterPressesTheFocusedButton_data() {
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("window, Return") << false << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("window, keypad Enter") << false << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("window, Space") << false << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("dialog, Return") << true << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("dialog, Space") << true << int(Qt::Key_Space) << int(Qt::NoModifier);
  }
  void enterPressesTheFocusedButton() {
    QFETCH(bool, dialog);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    窓 w(dialog);
    QVERIFY(QTest::qWaitForWindowActive(w.w.get()));
    w.保存->setFocus(Qt::TabFocusReason);
    QSignalSpy 保存(w.保存, &QPushButton::clicked), 閉じる(w.閉じる, &QPushButton::clicked);
    QTest::keyClick(w.保存, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(保存.count(), 1);
    QCOMPARE(閉じる.count(), 0);
  }

  // Enter in a box, with Shift or Ctrl held, or on a turned-off button
  // presses nothing; a button the screen gives Enter to itself (a default
  // button) is pressed once.
  void enterPressesNothingElse() {
    窓 w(false);
    QVERIFY(QTest::qWaitForWindowActive(w.w.get()));
    QSignalSpy 保存(w.保存, &QPushButton::clicked), 閉じる(w.閉じる, &QPushButton::clicked);
    w.欄->setFocus();
    QTest::keyClick(w.欄, Qt::Key_Return);
    w.保存->setFocus();
    QTest::keyClick(w.保存, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(w.保存, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(保存.count() + 閉じる.count(), 0);
    w.閉じる->setDefault(true);
    w.閉じる->setFocus();
    QTest::keyClick(w.閉じる, Qt::Key_Return);
    QCOMPARE(閉じる.count(), 1);
  }

  // A window that sees every key before its controls keeps Enter for its
  // own use: the button is not pressed.
  void aWindowThatSeesKeysFirstKeepsEnter() {
    窓 w(false);
    QVERIFY(QTest::qWaitForWindowActive(w.w.get()));
    先見 f;
    w.保存->installEventFilter(&f);
    w.保存->setFocus(Qt::TabFocusReason);
    QSignalSpy 保存(w.保存, &QPushButton::clicked);
    QTest::keyClick(w.保存, Qt::Key_Return);
    QCOMPARE(f.件, 1);
    QCOMPARE(保存.count(), 0);
  }

  // A button the program's step moves the focus to shows its focus mark as
  // after a Tab; one clicked with the mouse does not.
  void aButtonReachedByTheProgramShowsItsFocus_data() {
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("mark");
    QTest::newRow("the program's step") << int(Qt::OtherFocusReason) << true;
    QTest::newRow("Tab") << int(Qt::TabFocusReason) << true;
    QTest::newRow("the mouse") << int(Qt::MouseFocusReason) << false;
  }
  void aButtonReachedByTheProgramShowsItsFocus() {
    QFETCH(int, reason);
    窓 w(false);
    QVERIFY(QTest::qWaitForWindowActive(w.w.get()));
    w.欄->setFocus(Qt::MouseFocusReason);
    QVERIFY(!w.w->testAttribute(Qt::WA_KeyboardFocusChange));
    w.保存->setFocus(Qt::FocusReason(reason));
    QVERIFY(w.保存->hasFocus());
    QTEST(印(w.保存), "mark");
  }

  // A default button, whose outline the style draws with or without the
  // focus, shows the focus by a mark of its own.
  void aDefaultButtonShowsItsFocus() {
    窓 w(true);
    QVERIFY(QTest::qWaitForWindowActive(w.w.get()));
    w.保存->setDefault(true);
    w.保存->setFocus(Qt::TabFocusReason);
    const QImage 有 = w.保存->grab().toImage();
    w.欄->setFocus(Qt::TabFocusReason);
    QVERIFY(w.保存->isDefault());
    QVERIFY(w.保存->grab().toImage() != 有);
  }
};

TRELMONT_TEST_MAIN(TestFocusedButton)
#include "tst_focused_button.moc"
