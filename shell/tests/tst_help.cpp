#include <QKeyEvent>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include "shell/ui/help.h"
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
};

TRELMONT_TEST_APP_MAIN(TestHelp, TrelmontApplication)
#include "tst_help.moc"
