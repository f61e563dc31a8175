#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

#include "platform/keyboard.h"
#include "platform/program_end.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

namespace {

// The desktop's Caps Lock: keeps its state and counts the presses.
class 偽キー : public keyboard::CapsLockキー {
 public:
  explicit 偽キー(bool on) : on_(on) { keyboard::CapsLock設定(this); }
  ~偽キー() override {
    keyboard::机上へ返す();
    keyboard::CapsLock設定(nullptr);
  }
  uint16_t 状態() override { return on_ ? 1 : 0; }
  void 押下解放() override {
    on_ = !on_;
    ++押下数;
  }
  bool on_;
  int 押下数 = 0;
};

// As the start-up takes the lock: the desktop's state remembered, the
// program's switched on, the lock shared from then on.
void 取る(偽キー& キー, bool* 机上の写し = nullptr) {
  const bool 机上 = キー.on_;
  if (!キー.on_) キー.押下解放();
  keyboard::保持開始(机上, [机上の写し](bool on) {
    if (机上の写し) *机上の写し = on;
  });
}

// The window system's notice that the program's windows gained or lost the
// activation (another program's window took it).
void 活性(bool on) { Q_EMIT qApp->applicationStateChanged(on ? Qt::ApplicationActive : Qt::ApplicationInactive); }

// One of the program's windows, active: a code box with the focus and two
// boxes that take text as typed.
struct 窓 {
  QWidget w;
  QLineEdit* コード = new QLineEdit(&w);
  QLineEdit* パス = new QLineEdit(&w);
  QComboBox* 先 = new QComboBox(&w);
  窓() {
    auto* l = new QVBoxLayout(&w);
    先->setEditable(true);
    for (QWidget* c : {static_cast<QWidget*>(コード), static_cast<QWidget*>(パス), static_cast<QWidget*>(先)})
      l->addWidget(c);
    keyboard::入力どおり指定(パス);
    keyboard::入力どおり指定(先);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    コード->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), コード);
  }
  QWidget* 箱(const QString& 名) {
    if (名 == "line edit") return パス;
    if (名 == "combo box") return 先;
    return 先->lineEdit();
  }
};

}  // namespace

class TestKeyboard : public QObject {
  Q_OBJECT
 private slots:
  // The program's state while its windows are active, the desktop's while
  // another program's window is, and the desktop's for good at exit.
  void lockFollowsActivation_data() {
    QTest::addColumn<bool>("desktop");
    QTest::addColumn<int>("presses");
    QTest::newRow("desktop off") << false << 4;
    QTest::newRow("desktop on") << true << 0;
  }
  void lockFollowsActivation() {
    QFETCH(bool, desktop);
    QFETCH(int, presses);
    窓 窓;
    偽キー キー(desktop);
    取る(キー);
    QVERIFY(keyboard::保持中());
    QVERIFY(キー.on_);
    活性(false);
    QCOMPARE(キー.on_, desktop);
    活性(true);
    QVERIFY(キー.on_);
    keyboard::机上へ返す();
    QCOMPARE(キー.on_, desktop);
    QVERIFY(!keyboard::保持中());
    活性(false);
    活性(true);
    窓.パス->setFocus();
    窓.コード->setFocus();
    QCOMPARE(キー.on_, desktop);
    QCOMPARE(キー.押下数, presses);
  }

  // A press of the key stays with the side it was pressed on: the desktop's
  // press, made in another program, comes back at exit and is told; the
  // program's own press holds when its windows are active again.
  void pressStaysWithItsSide() {
    窓 窓;
    偽キー キー(false);
    bool 机上 = false;
    取る(キー, &机上);
    活性(false);
    キー.押下解放();  // in another program
    活性(true);
    QVERIFY(キー.on_);
    QVERIFY(机上);
    キー.押下解放();  // in the program
    活性(false);
    QVERIFY(キー.on_);
    活性(true);
    QVERIFY(!キー.on_);
    keyboard::机上へ返す();
    QVERIFY(キー.on_);
  }

  // A box that takes text as typed has the desktop's state while it holds
  // the focus; the code box beside it the program's again.
  void pathBoxHasTheDesktopsState_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("line edit") << "line edit";
    QTest::newRow("combo box") << "combo box";
    QTest::newRow("combo box's line edit") << "combo line edit";
  }
  void pathBoxHasTheDesktopsState() {
    QFETCH(QString, box);
    窓 窓;
    偽キー キー(false);
    取る(キー);
    QVERIFY(キー.on_);
    QWidget* 箱 = 窓.箱(box);
    QVERIFY(keyboard::入力どおりか(箱));
    箱->setFocus();
    QTRY_VERIFY(!キー.on_);
    窓.コード->setFocus();
    QTRY_VERIFY(キー.on_);
  }

  // Capitals typed into the path box with the desktop's own key stay there,
  // and the program's state comes back after the box.
  void desktopPressInPathBoxStaysWithTheDesktop() {
    窓 窓;
    偽キー キー(false);
    bool 机上 = false;
    取る(キー, &机上);
    窓.パス->setFocus();
    QTRY_VERIFY(!キー.on_);
    キー.押下解放();
    窓.コード->setFocus();
    QTRY_VERIFY(机上);
    QVERIFY(キー.on_);
    keyboard::机上へ返す();
    QVERIFY(キー.on_);
  }

  void whatTakesTextAsTyped() {
    QWidget w;
    auto* 印 = new QLineEdit(&w);
    auto* 無印 = new QLineEdit(&w);
    keyboard::入力どおり指定(印);
    QVERIFY(keyboard::入力どおりか(印));
    QVERIFY(!keyboard::入力どおりか(無印));
    QVERIFY(!keyboard::入力どおりか(&w));
    QVERIFY(!keyboard::入力どおりか(nullptr));
    // the mark keeps the box's other hints
    auto* 数字 = new QLineEdit(&w);
    数字->setInputMethodHints(Qt::ImhPreferLatin);
    keyboard::入力どおり指定(数字);
    QCOMPARE(数字->inputMethodHints(), Qt::ImhPreferLatin | keyboard::入力どおり);
    // every box of a file dialog, unmarked
    QFileDialog d(nullptr);
    d.setOption(QFileDialog::DontUseNativeDialog);
    const QList<QLineEdit*> boxes = d.findChildren<QLineEdit*>();
    QVERIFY(!boxes.isEmpty());
    for (QLineEdit* e : boxes) QVERIFY(keyboard::入力どおりか(e));
  }

  // Typing a path into the file dialog's name box opens the name completer's
  // popup, a window of its own that X activates while the keys still go to
  // the box: the desktop's state holds there too, so the letter after "/" is
  // not forced to a capital.
  void fileDialogCompleterKeepsTheDesktopsState() {
    偽キー キー(false);
    取る(キー);
    QFileDialog d(nullptr);
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setDirectory(QDir::rootPath());
    d.show();
    d.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    auto* 名前 = d.findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(名前);
    名前->setFocus();
    QTRY_VERIFY(!キー.on_);
    QTest::keyClick(名前, Qt::Key_Slash);
    QWidget* 一覧 = 名前->completer()->popup();
    QTRY_VERIFY(一覧->isVisible());
    一覧->windowHandle()->requestActivate();
    QTRY_COMPARE(QGuiApplication::focusWindow(), 一覧->windowHandle());
    QVERIFY(!キー.on_);
    QTest::keyClick(一覧, Qt::Key_Escape);
    QTRY_VERIFY(!一覧->isVisible());
    QVERIFY(!キー.on_);
    d.reject();
  }

  // Every road out ends the program through endProgram.
  void endingTheProgramGivesTheDesktopBack() {
    窓 窓;
    偽キー キー(false);
    取る(キー);
    testsupport::EndCatcher end;
    QVERIFY_THROWS_EXCEPTION(program_end::終了, program_end::endProgram(0));
    QVERIFY(!キー.on_);
    QVERIFY(!keyboard::保持中());
  }

  // Without sharing there is nothing to give back.
  void nothingToGiveBackUnshared() {
    偽キー キー(true);
    keyboard::机上へ返す();
    QVERIFY(キー.on_);
    QCOMPARE(キー.押下数, 0);
  }
};

TRELMONT_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
