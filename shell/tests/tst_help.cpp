#include <QKeyEvent>
#include <QLineEdit>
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
};

TRELMONT_TEST_APP_MAIN(TestHelp, TrelmontApplication)
#include "tst_help.moc"
