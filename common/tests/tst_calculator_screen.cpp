#include <QtTest>

#include <QApplication>
#include <QList>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>

#include "common/globals.h"
#include "common/ui/calculator_screen.h"
#include "common/ui/calendar_screen.h"
#include "platform/beep.h"
#include "platform/pause.h"
#include "platform/screen.h"
#include "tests/support/button_face.h"
#include "tests/support/fixture.h"
#include "tests/support/modal.h"
#include "tests/support/test_main.h"

using testsupport::開いたら;

namespace {

// Types a key sequence where the screen keeps its focus; "E" is Enter,
// "B" Backspace, "H" Home, "U" Up, "D" Down.
void 打つ(CalculatorScreen* w, const QString& keys) {
  for (QChar k : keys) {
    if (k == 'E')
      QTest::keyClick(w->Text2, Qt::Key_Return);
    else if (k == 'B')
      QTest::keyClick(w->Text2, Qt::Key_Backspace);
    else if (k == 'H')
      QTest::keyClick(w->Text2, Qt::Key_Home);
    else if (k == 'U')
      QTest::keyClick(w->Text2, Qt::Key_Up);
    else if (k == 'D')
      QTest::keyClick(w->Text2, Qt::Key_Down);
    else
      QTest::keyClick(w->Text2, k.toLatin1());
  }
}

}  // namespace

class CalculatorScreenTest : public QObject {
  Q_OBJECT

  testsupport::TempBooks* books = nullptr;
  std::function<void()> previousBeep;

 private slots:
  void initTestCase() {
    books = new testsupport::TempBooks;
    previousBeep = beep::置換([] {});
  }
  void cleanupTestCase() {
    beep::置換(previousBeep);
    delete books;
  }

  void controls() {
    CalculatorScreen w;
    QCOMPARE(w.objectName(), "電卓");
    QCOMPARE(w.windowTitle(), "電卓");
    const QList<QPair<QString, QString>> names = {
        {"Comコンマ", "．"}, {"Comイコール", "〓"}, {"Comプラス", "＋"},  {"Comマイナス", "－"},
        {"Com掛ける", "×"}, {"Com割る", "÷"},     {"ComOK", "CR"},      {"Comキャンセル", "Esc"},
        {"ComBACK", "BS"},   {"Com全クリア", "C"}, {"Com税抜き", "税抜↓"}, {"Com税込み", "↑税込"}};
    for (const auto& [name, caption] : names) {
      auto* b = w.findChild<QPushButton*>(name);
      QVERIFY2(b, qPrintable(name));
      QCOMPARE(b->text(), caption);
    }
    const auto digits = w.findChildren<QPushButton*>("Com数");
    QCOMPARE(digits.size(), 10);
    for (auto* b : digits) QCOMPARE(b->text(), QString::number(b->property("index").toInt()));
    QVERIFY(w.findChild<QLabel*>("Label1"));
    QCOMPARE(w.findChild<QLabel*>("Label2")->text(), "×");
    // "7" above "4" above "1" above "0", one column.
    QVERIFY(w.Com数[7]->y() < w.Com数[4]->y() && w.Com数[4]->y() < w.Com数[1]->y() &&
            w.Com数[1]->y() < w.Com数[0]->y());
    QCOMPARE(w.Com数[7]->x(), w.Com数[0]->x());
  }

  // The calculator's keys and the calendar's buttons show their colour flat
  // on their faces, the caption readable on it.
  void buttonsShowTheirColour_data() {
    QTest::addColumn<bool>("calendar");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");
    for (const char* n : {"Com数", "ComOK", "Com税込み"})
      QTest::newRow(n) << false << QString::fromUtf8(n) << QColor(255, 224, 192);
    for (const char* n : {"Com前年", "Com次月", "Comキャンセル"})
      QTest::newRow(qPrintable(QStringLiteral("calendar ") + QString::fromUtf8(n)))
          << true << QString::fromUtf8(n) << QColor(255, 192, 128);
  }
  void buttonsShowTheirColour() {
    QFETCH(bool, calendar);
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    std::unique_ptr<QWidget> s(calendar ? static_cast<QWidget*>(new CalendarScreen) : new CalculatorScreen);
    s->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.get()));
    testsupport::面の色と字(s.get(), name, colour);
  }

  // Every key lies inside the window and shows its caption: nothing stands
  // in front of its middle, the focus box neither; the close mark stays
  // clear of the display.
  void keysInView() {
    CalculatorScreen w;
    w.show();
    for (auto* b : w.findChildren<QPushButton*>()) {
      QVERIFY2(w.rect().contains(b->geometry()), qPrintable(b->objectName()));
      QCOMPARE(w.childAt(b->geometry().center()), b);
    }
    QVERIFY(!w.Label2->geometry().intersects(w.Label1->geometry()));
  }

  // Keys typed into a calculator opened on an amount box, and what
  // FUN計算値 hands back when the last key closes it.
  void keys_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("closer");
    QTest::addColumn<double>("returned");
    QTest::newRow("plus, Enter is OK") << "1,234" << "+6" << int(Qt::Key_Return) << 1240.0;
    QTest::newRow("End") << "" << "2*3" << int(Qt::Key_End) << 6.0;
    QTest::newRow("Page Down") << "" << "9/3" << int(Qt::Key_PageDown) << 3.0;
    QTest::newRow("F12") << "" << "5-8" << int(Qt::Key_F12) << -3.0;
    QTest::newRow("Esc keeps the start value") << "1234.6" << "+1" << int(Qt::Key_Escape) << 1234.6;
    QTest::newRow("backspace and home") << "" << "12B3H45" << int(Qt::Key_Return) << 45.0;
    QTest::newRow("second point refused") << "" << "1.5.5" << int(Qt::Key_Return) << 1.55;
    QTest::newRow("tax added on the entry date") << "" << "1000U" << int(Qt::Key_Return) << 1080.0;
    QTest::newRow("tax taken out on the entry date") << "" << "1080D" << int(Qt::Key_Return) << 1000.0;
  }
  void keys() {
    QFETCH(QString, box);
    QFETCH(QString, keys);
    QFETCH(int, closer);
    QFETCH(double, returned);
    QLineEdit 欄;
    欄.setText(box);
    QString 日付 = "2015/01/01";
    開いたら<CalculatorScreen>([keys, closer](CalculatorScreen* w) {
      打つ(w, keys);
      QTest::keyClick(w->Text2, Qt::Key(closer));
    });
    QCOMPARE(CalculatorScreen::FUN計算値(&欄, 1000, 1000, 日付), returned);
    QCOMPARE(欄.text(), box);
    QCOMPARE(日付, "2015/01/01");
  }

  void openingDisplay_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("display");
    QTest::newRow("amount") << "1,234" << "1,234";
    QTest::newRow("zero") << "0" << "";
    QTest::newRow("fraction") << "1234.6" << "1,235";
    QTest::newRow("not a number") << "abc" << "abc";
  }
  void openingDisplay() {
    QFETCH(QString, box);
    QFETCH(QString, display);
    QLineEdit 欄;
    欄.setText(box);
    CalculatorScreen w;
    w.関数準備(&欄, 0, 0, "");
    QCOMPARE(w.Label1->text(), display);
  }

  // The "×" label closes like Cancel.
  void closeLabel() {
    QLineEdit 欄;
    欄.setText("500");
    QString 日付;
    開いたら<CalculatorScreen>([](CalculatorScreen* w) {
      打つ(w, "+1");
      QTest::mouseClick(w->Label2, Qt::LeftButton);
    });
    QCOMPARE(CalculatorScreen::FUN計算値(&欄, 0, 0, 日付), 500.0);
  }

  // The operators act as the mouse goes down, the digits on click.
  void mouseKeys() {
    QLineEdit 欄;
    QString 日付;
    開いたら<CalculatorScreen>([](CalculatorScreen* w) {
      QTest::mouseClick(w->Com数[4], Qt::LeftButton);
      QTest::mousePress(w->Com掛ける, Qt::LeftButton);
      QCOMPARE(w->Label1->text(), "4×");
      QTest::mouseRelease(w->Com掛ける, Qt::LeftButton);
      QTest::mouseClick(w->Com数[2], Qt::LeftButton);
      QTest::mouseClick(w->ComOK, Qt::LeftButton);
    });
    QCOMPARE(CalculatorScreen::FUN計算値(&欄, 0, 0, 日付), 8.0);
  }

  // A division by zero shows "計算不可" for two seconds, then the start value;
  // OK still hands back the start value.
  void divisionByZero() {
    QLineEdit 欄;
    欄.setText("1,500");
    QString 日付;
    QString during;
    QList<int> pauses;
    開いたら<CalculatorScreen>([&](CalculatorScreen* w) {
      打つ(w, "H7/0");
      休止::差替え 記録([&](int ms) {
        pauses << ms;
        during = w->Label1->text();
      });
      QTest::keyClick(w->Text2, '=');
      QCOMPARE(w->Label1->text(), "1,500");
      打つ(w, "H9");
      QTest::keyClick(w->Text2, Qt::Key_Return);
    });
    QCOMPARE(CalculatorScreen::FUN計算値(&欄, 0, 0, 日付), 1500.0);
    QCOMPARE(during, "計算不可");
    QCOMPARE(pauses, QList<int>{2000});
  }

  // From the menu, Enter evaluates and leaves the screen open; the tax keys
  // use the working date.
  void menuMode() {
    const QString saved = 処理日付;
    処理日付 = "2026/04/01";
    bool stillOpen = false;
    QString shown;
    開いたら<CalculatorScreen>([&](CalculatorScreen* w) {
      打つ(w, "2*3E");
      stillOpen = w->isVisible();
      打つ(w, "H1000U");
      shown = w->Label1->text();
      QTest::keyClick(w->Text2, Qt::Key_Escape);
    });
    CalculatorScreen::単独表示(QPoint(10, 10));
    処理日付 = saved;
    QVERIFY(stillOpen);
    QCOMPARE(shown, "1,100");
  }

  // Near the bottom of the display the calculator opens above the box; a
  // calculator placed off the display is pulled back when shown.
  void placement() {
    const QSize display(screen::pixelsToTwipsX(1600), screen::pixelsToTwipsY(1200));
    screen::設定(display);
    QLineEdit 欄;
    欄.resize(100, 20);
    {
      CalculatorScreen w;
      const double top = display.height() - 500;
      w.関数準備(&欄, 1000, top, "");
      QVERIFY(w.y() < screen::twipsToPixelsY(top) - 20 - w.height() + 2);
    }
    {
      CalculatorScreen w;
      w.move(-100, -100);
      w.show();
      QCOMPARE(w.frameGeometry().left(), 0);
      QCOMPARE(w.frameGeometry().top(), screen::twipsToPixelsY(700));
    }
    {
      CalculatorScreen w;
      w.move(1590, 1190);
      w.show();
      QVERIFY(w.frameGeometry().right() < 1600);
      QVERIFY(w.frameGeometry().bottom() < 1200);
    }
    screen::設定(std::nullopt);
  }
};

TRELMONT_TEST_MAIN(CalculatorScreenTest)
#include "tst_calculator_screen.moc"
