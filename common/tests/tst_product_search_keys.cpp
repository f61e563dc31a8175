#include <QtTest>

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "common/ui/input_mode.h"
#include "common/ui/product_search_keys.h"
#include "tests/support/input_method_probe.h"
#include "tests/support/test_main.h"

namespace {

// A search box wired as the screens wire theirs: the key-down event calls
// 検索記号設定 and the key goes on to the box.
class 検索箱フィルター : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      int16_t code = 機能キーコード(static_cast<QKeyEvent*>(event)->key());
      検索記号設定(static_cast<QWidget*>(watched), code);
    }
    return false;
  }
};

// Whether an input method would compose in the box: what the platform asks.
bool 入力方式有効(QWidget* w) { return testsupport::入力方式を受ける(w); }

}  // namespace

class TestProductSearchKeys : public QObject {
  Q_OBJECT
 private slots:
  void keyCodes_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("code");
    QTest::newRow("F1") << int(Qt::Key_F1) << 112;
    QTest::newRow("F7") << int(Qt::Key_F7) << 118;
    QTest::newRow("F12") << int(Qt::Key_F12) << 123;
    QTest::newRow("F13 is none of them") << int(Qt::Key_F13) << 0;
    QTest::newRow("a letter") << int(Qt::Key_A) << 0;
  }
  void keyCodes() {
    QFETCH(int, key);
    QFETCH(int, code);
    QCOMPARE(int(機能キーコード(key)), code);
  }

  void functionKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<bool>("inputMethod");  // left open for names and kana
    QTest::newRow("F1 name") << int(Qt::Key_F1) << "!" << true;
    QTest::newRow("F2 remarks") << int(Qt::Key_F2) << "#" << true;
    QTest::newRow("F3 selling price") << int(Qt::Key_F3) << "$" << false;
    QTest::newRow("F4 kana name") << int(Qt::Key_F4) << "&" << true;
    QTest::newRow("F5 stock") << int(Qt::Key_F5) << "^" << false;
    QTest::newRow("F6 purchase price") << int(Qt::Key_F6) << "\\" << false;
    QTest::newRow("F7 classification") << int(Qt::Key_F7) << "?" << false;
  }
  void functionKeys() {
    QFETCH(int, key);
    QFETCH(QString, mark);
    QFETCH(bool, inputMethod);
    for (const bool combo : {false, true}) {
      QLineEdit line;
      QComboBox box;
      box.setEditable(true);
      QWidget* w = combo ? static_cast<QWidget*>(&box) : &line;
      QLineEdit* text = combo ? box.lineEdit() : &line;
      text->setText("abc");
      text->setCursorPosition(1);
      // the opposite mode first, so the key has to switch it
      入力モード設定(w, inputMethod ? 入力モード::直接 : 入力モード::日本語);
      検索箱フィルター f;
      w->installEventFilter(&f);
      QTest::keyClick(w, Qt::Key(key));
      QCOMPARE(text->text(), mark);
      QCOMPARE(text->cursorPosition(), 1);
      QCOMPARE(入力方式有効(w), inputMethod);
      QCOMPARE(入力方式有効(text), inputMethod);
      QCOMPARE(bool(text->inputMethodHints() & Qt::ImhPreferLatin), !inputMethod);
    }
  }

  // Any other key moves the caret to the end first and is then typed there.
  void otherKeysTypeAtTheEnd() {
    QLineEdit line;
    line.setText("#ﾃﾚ");
    line.setCursorPosition(0);
    検索箱フィルター f;
    line.installEventFilter(&f);
    QTest::keyClicks(&line, "x1");
    QCOMPARE(line.text(), QString("#ﾃﾚx1"));
    // Home still takes the caret home after it was put at the end.
    QTest::keyClick(&line, Qt::Key_Home);
    QCOMPARE(line.cursorPosition(), 0);
  }

  void otherKeyCodeOnlyMovesTheCaret() {
    QLineEdit line;
    line.setText("!ﾃﾚﾋﾞ");
    line.setCursorPosition(2);
    入力モード設定(&line, 入力モード::直接);
    int16_t code = 65;
    検索記号設定(&line, code);
    QCOMPARE(line.text(), QString("!ﾃﾚﾋﾞ"));
    QCOMPARE(line.cursorPosition(), 5);
    QVERIFY(!入力方式有効(&line));
    QCOMPARE(int(code), 65);
  }
};

TRELMONT_TEST_MAIN(TestProductSearchKeys)
#include "tst_product_search_keys.moc"
