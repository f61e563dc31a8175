/*
 * Steps the date held in the three text boxes of an entry screen and writes a date to the labels
 * of a menu screen, each checked against real widgets. The data rows go through 入力画面, which builds
 * the named boxes, lets 入力日付増減 work on them and reads them back, while beeps and message boxes are
 * counted beside it. メニュー builds a screen inside an MDI window and has it judged to be the menu
 * for as long as it lives. One set of temporary books, with month areas 202304 to 202405, serves
 * the whole class and decides which dates the books screens accept.
 */
#include <QtTest>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>
#include <stdexcept>

#include "common/eras.h"
#include "common/globals.h"
#include "common/ui/date_boxes_ui.h"
#include "tests/support/desktop.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

namespace {

// An entry screen as the date boxes need it: the three boxes inside a frame.
struct 入力画面 {
  // Owns the frame and the boxes through the Qt parent chain, so the three pointers hold only
  // while this object lives.
  QWidget 画面;
  QLineEdit *年, *月, *日;
  explicit 入力画面(const QString& 名前) {
    // The object name tells the stepping code which kind of screen it has, and with it which
    // limits hold for the date.
    画面.setObjectName(名前);
    auto* frame = new QFrame(&画面);
    年 = new QLineEdit(frame);
    月 = new QLineEdit(frame);
    日 = new QLineEdit(frame);
    // The step call gets the screen but no boxes, so they must be found by these names, one level
    // down inside the frame.
    年->setObjectName("Txt年");
    月->setObjectName("Txt月");
    日->setObjectName("Txt日");
  }
  void 入れる(const QStringList& t) {
    年->setText(t[0]);
    月->setText(t[1]);
    日->setText(t[2]);
  }
  QStringList 箱() const { return {年->text(), 月->text(), 日->text()}; }
  // What a screen's key handler does.
  void 増減(const QString& 単位, int 数) {
    // m and d are copies that go when the call ends, so 箱() shows only what reached the boxes
    // themselves.
    QString m = 月->text(), d = 日->text();
    入力日付増減(&画面, 年->text(), m, d, 単位, 数);
  }
};

// The order matters: ラベル() reads the texts in this order and menuDateLabels compares them by
// position.
const char* const 日付ラベル[] = {"Lbl年_毎日データ入力", "Lbl月_毎日データ入力", "Lbl日_毎日データ入力", "Lbl年度",
                                 "Lbl月度",             "Lbl年_各種帳簿",       "Lbl月_各種帳簿"};

// A menu screen with the date labels, as an MDI child of a main window.
struct メニュー {
  QMainWindow 親;
  QWidget* 画面 = new QWidget;
  // Stands after 画面 because it is built from that pointer. Members go in reverse order, so it is
  // gone before 親 deletes the screen.
  const testsupport::暫定 判定{screen_place::メニュー画面判定設定, testsupport::この窓(画面)};
  メニュー() {
    auto* area = new QMdiArea(&親);
    親.setCentralWidget(area);
    auto* page = new QFrame(画面);
    for (const char* n : 日付ラベル) (new QLabel(page))->setObjectName(QString::fromUtf8(n));
    // The area wraps 画面 in a subwindow and takes ownership, so 親 deletes it and nothing here may.
    area->addSubWindow(画面);
  }
  QStringList ラベル() const {
    QStringList out;
    for (const char* n : 日付ラベル) out << 画面->findChild<QLabel*>(QString::fromUtf8(n))->text();
    return out;
  }
};

}  // namespace

class TestDateBoxes : public QObject {
  Q_OBJECT
  std::unique_ptr<testsupport::TempBooks> books_;
  testsupport::BeepCounter beepCounter_;
  // Refers into beepCounter_, which must therefore be declared first.
  int& beeps_ = beepCounter_.count;

 private slots:
  void initTestCase() {
    books_ = std::make_unique<testsupport::TempBooks>();
    年号表読込み();
    // With these areas the books screens take 2023/05/01 to 2024/06/30, the limits the rows below
    // run into.
    testsupport::月度設定("202304", "202405");  // calendar months
  }
  void cleanupTestCase() {
    books_.reset();
  }
  // Qt Test calls this before each data row too, so the beep counts don't add up from row to row.
  void init() { beeps_ = 0; }

  void stepWritesTheBoxes_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("by");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<int>("boxes");  // message boxes shown
    QTest::newRow("a day forward") << "会計_振替入力" << QStringList{"R06", "03", "10"} << "日" << 1
                                   << QStringList{"R06", "03", "11"} << 0 << 0;
    QTest::newRow("a month back across the year") << "会計_仕入売上処理" << QStringList{"R06", "01", "31"} << "月"
                                                  << -1 << QStringList{"R05", "12", "31"} << 0 << 0;
    // One day on would be 2024/07/01, past the end of the month after the latest area 202405. The
    // boxes stay, with a beep but no message box.
    QTest::newRow("books screen: the upper limit holds")
        << "会計_売掛買掛処理" << QStringList{"R06", "06", "30"} << "日" << 1 << QStringList{"R06", "06", "30"} << 1
        << 0;
    // One day back would be 2023/04/30, the closing date of the first month area, which is itself
    // no longer allowed.
    QTest::newRow("books screen: the lower limit holds")
        << "会計_他現金当座入出金" << QStringList{"R05", "05", "01"} << "日" << -1 << QStringList{"R05", "05", "01"}
        << 1 << 0;
    // The same start and step as the refused books row; the screen's name alone makes the
    // difference.
    QTest::newRow("quotes go beyond the books period") << "見積書作成" << QStringList{"R06", "06", "30"} << "日" << 1
                                                       << QStringList{"R06", "07", "01"} << 0 << 0;
    // Letters count as month 1, so the step starts from R06/01/15 and gives the 14th.
    QTest::newRow("letters in the month box") << "顧客_活動情報" << QStringList{"R06", "xx", "15"} << "日" << -1
                                              << QStringList{"R06", "01", "14"} << 0 << 0;
    // 31 April is cut to the 30th and no step is taken from there; the user gets one beep and one
    // message box.
    QTest::newRow("no such day: typed texts back, day cut")
        << "会計_振替入力" << QStringList{"R06", "04", "31"} << "日" << 1 << QStringList{"R06", "04", "30"} << 1 << 1;
  }
  void stepWritesTheBoxes() {
    QFETCH(QString, screen);
    QFETCH(QStringList, before);
    QFETCH(QString, unit);
    QFETCH(int, by);
    QFETCH(QStringList, after);
    QFETCH(int, beeps);
    QFETCH(int, boxes);
    // Must exist before the step, so that a message box raised by it is counted in 件数().
    testsupport::MsgResponder r;
    入力画面 f(screen);
    f.入れる(before);
    f.増減(unit, by);
    QCOMPARE(f.箱(), after);
    QCOMPARE(beeps_, beeps);
    QCOMPARE(r.件数(), boxes);
  }

  // Only the year box is there. The missing month and day boxes must raise an exception and not be
  // passed over quietly.
  void screenWithoutTheBoxesFails() {
    QWidget w;
    w.setObjectName("会計_振替入力");
    (new QLineEdit(&w))->setObjectName("Txt年");
    QString m = "03", d = "10";
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, 入力日付増減(&w, "R06", m, d, "日", 1));
  }

  void menuDateWithoutAMenuScreen() {
    // Nothing is read either: an empty month table would fail.
    db::Transaction t(共通接続);
    // The transaction is not committed, so the month areas are there again for the label tests
    // that follow.
    db::exec(共通接続, "DELETE FROM 各月度の締日税率年度");
    メニュー日付表示("2024/05/10");
  }

  void menuDateLabels_data() {
    QTest::addColumn<bool>("hidden");
    QTest::newRow("shown") << false;
    QTest::newRow("hidden") << true;
  }
  void menuDateLabels() {
    QFETCH(bool, hidden);
    メニュー m;
    m.親.show();
    // The parent is the MDI subwindow around the screen. Hiding it hides the screen, yet the
    // labels must be filled just the same.
    if (hidden) m.画面->parentWidget()->hide();
    メニュー日付表示("2024/05/10");
    // With calendar months 2024/05/10 lies in area 05 of R06, so the area labels repeat the year
    // and month of the date.
    QCOMPARE(m.ラベル(), (QStringList{"R06", "05", "10", "R06", "05", "R06", "05"}));
  }

  void menuScreenWithoutLabels() {
    QWidget placeholder;
    // Makes a bare widget count as the menu screen, so the label lookup runs and finds nothing.
    const testsupport::暫定 判定(screen_place::メニュー画面判定設定, testsupport::この窓(&placeholder));
    placeholder.show();
    メニュー日付表示("2024/05/10");  // the labels it lacks are left alone
    QVERIFY(placeholder.findChildren<QLabel*>().isEmpty());
  }
};

TRELMONT_TEST_MAIN(TestDateBoxes)
#include "tst_date_boxes.moc"
