/*
 * Drives the five list pickers through their real windows and checks what their functions hand
 * back. Such a function returns only after its window has closed, so a test first registers a
 * callback with 開いたら残りは失敗 and then makes the call. The callback gets the open ScrollPicker, sends
 * keys or clicks, reads its state and ends it. All tests share one set of books, whose tables init
 * rewrites before each test; tests that need longer lists replace a table again before opening the
 * window.
 */
#include <QtTest>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <functional>

#include "common/globals.h"
#include "common/ui/screen_registry.h"
#include "masters/scroll_pickers.h"
#include "masters/ui/scroll_pickers.h"
#include "platform/db.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "tests/support/fixture.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using control_array::配置値;
using testsupport::開いたら残りは失敗;

namespace {

const QColor 水色(0, 255, 255);
const QColor 白(255, 255, 255);

// Replaces the whole content of a table. The insert names no columns, so each row must give a
// value for every column in the table's own order. The table name is joined into the SQL because a
// placeholder can stand only for a value.
void 表設定(const QString& 表, const QList<QVariantList>& rows) {
  db::Transaction t(共通接続);
  db::exec(共通接続, "DELETE FROM " + 表);
  for (const QVariantList& r : rows) {
    QStringList marks;
    for (qsizetype i = 0; i < r.size(); ++i) marks << "?";
    db::exec(共通接続, "INSERT INTO " + 表 + " VALUES (" + marks.join(", ") + ")", r);
  }
  t.commit();
}

// n staff named 担当01 … in that order, all offered.
void 担当者n人(int n) {
  QList<QVariantList> rows;
  // The ID, the number in the name and the sort order are all i, so 担当05 is ID 5 and stands in row
  // 5.
  for (int i = 1; i <= n; ++i) rows << QVariantList{i, QString("担当%1").arg(i, 2, 10, QChar('0')), i, "1"};
  表設定("担当者", rows);
}

void 地区n件(int n) {
  QList<QVariantList> rows;
  // IDs start at 101, so a returned 103 cannot be mistaken for row number 3.
  for (int i = 1; i <= n; ++i) rows << QVariantList{100 + i, QString("地区%1").arg(i), i, QVariant()};
  表設定("地区TBL", rows);
}

// Runs 操作 on the code-table editor once the register button opened it.
void 登録画面で(std::function<void()> 操作) {
  // This must be queued before the register button is clicked: the click does not return until the
  // editor closes, so the timer has to fire in the event loop running meanwhile. 操作 is captured by
  // value because this function has returned by then. Closing the editor is what lets the click
  // return.
  QTimer::singleShot(0, [操作] {
    auto* p = qobject_cast<PlaceholderScreen*>(QApplication::activeModalWidget());
    QVERIFY(p);
    操作();
    p->close();
  });
}

QLabel* 升目(LabelArray* a, int i) { return (*a)[i]; }
QColor 背景(LabelArray* a, int i) { return 升目(a, i)->palette().color(QPalette::Window); }

// Row i's top inside the viewport, twips.
double 表示位置(ScrollPicker* w, int i) { return 配置値(升目(w->Lbl番号, i)).top() + 配置値(w->Picture1).top(); }

// Tokens: Up, Down, F11, F12, Enter, Esc (to the list), Enter@cancel (to
// the cancel button), OK, cancel, close, clickN (row N's name cell),
// clickNi (its ID cell), clickNc (its tax-rate class cell).
void 操作列(ScrollPicker* w, const QString& actions) {
  for (const QString& t : actions.split(' ', Qt::SkipEmptyParts)) {
    // A token that closes the window ends the sequence, and the tokens after it are dropped.
    if (!w->isVisible()) return;
    if (t == "Up") QTest::keyClick(w->Picture1, Qt::Key_Up);
    else if (t == "Down") QTest::keyClick(w->Picture1, Qt::Key_Down);
    else if (t == "F11") QTest::keyClick(w->Picture1, Qt::Key_F11);
    else if (t == "F12") QTest::keyClick(w->Picture1, Qt::Key_F12);
    else if (t == "Enter") QTest::keyClick(w->Picture1, Qt::Key_Return);
    else if (t == "Esc") QTest::keyClick(w->Picture1, Qt::Key_Escape);
    else if (t == "Enter@cancel") QTest::keyClick(w->Comキャンセル, Qt::Key_Return);
    else if (t == "OK") w->ComOK->click();
    else if (t == "cancel") w->Comキャンセル->click();
    else if (t == "close") w->close();
    else if (t.startsWith("click")) {
      // The last character picks the column, and a digit there means the name cell. The row number
      // is what remains: click5c has 7 characters and 7 - 5 - 1 leaves "5", while click3 has no
      // letter to take off and 6 - 5 leaves "3".
      const QChar 列 = t.back();
      LabelArray* a = 列 == 'c' ? w->Lbl課税区分 : 列 == 'i' ? w->Lbl番号 : w->Lbl名;
      const int i = t.mid(5, t.size() - 5 - (列.isDigit() ? 0 : 1)).toInt();
      QTest::mouseClick(升目(a, i), Qt::LeftButton);
    } else
      QFAIL(qPrintable("unknown token " + t));
  }
}

// Turns every result into text so that one table of cases can hold IDs and class names alike. Only
// staff and departments take 引数, and a name not listed here opens the tax rates.
QString 呼出し(const QString& 画面, const QString& 引数) {
  if (画面 == "担当者") return QString::number(選択_担当者::Fun担当者選択(引数));
  if (画面 == "部門") return QString::number(選択_部門::Fun部門選択(引数));
  if (画面 == "地区") return QString::number(選択_地区::Fun地区のID取得());
  if (画面 == "課税区分") return 選択_課税区分::Fun区分名取得();
  return QString::number(選択_消費税率::Fun税率のID取得());
}

}  // namespace

class ScrollPickersTest : public QObject {
  Q_OBJECT

  testsupport::TempBooks* books = nullptr;
  testsupport::BeepCounter beepCounter;
  // A reference into beepCounter, so setting it to 0 in init clears the counter itself.
  // beepCounter has to stay declared before it, as members are initialised in that order.
  int& beeps = beepCounter.count;

 private slots:
  void initTestCase() {
    books = new testsupport::TempBooks;
  }
  void cleanupTestCase() { delete books; }

  // The same tables before every test.
  void init() {
    beeps = 0;
    // The third value is the sort order and the fourth is 予備, where "0" hides an entry while "1"
    // and NULL both leave it on offer. The sort order differs from the ID order, so a list sorted
    // by the wrong column shows up.
    表設定("担当者", {{1, "山田", 2, "1"}, {2, "佐藤", 1, QVariant()}, {3, "鈴木", 3, "0"}, {4, "田中", 4, "1"}});
    表設定("部門A", {{1, "本店", 1, "1"}, {2, "支店", 2, "0"}, {3, "外商", 3, QVariant()}});
    表設定("地区TBL", {{5, "北区", 2, QVariant()}, {7, "南区", 1, QVariant()}});
    表設定("課税区分TBL", {{1, "課税一般", 2, ""}, {2, "非課税", 3, ""}, {3, "軽減税率", 1, ""}});
    // The values are ID, rate, date and class ID. Rows sort by the class's 並順 and then by date,
    // newest first, so rate 5 comes before rate 4 of the same date. Rates 3 and 5 both read 8.0
    // and differ on screen only in ID and class.
    表設定("消費税率TBL", {{1, 0.0, "1990/04/01", 2},
                           {2, 0.05, "1997/04/01", 1},
                           {3, 0.08, "2014/04/01", 1},
                           {4, 0.1, "2019/10/01", 1},
                           {5, 0.08, "2019/10/01", 3},
                           {6, 0.03, "1989/04/01", 9}});  // its class is missing
  }

  // What each function hands back, case by case.
  void returns_data() {
    // Leaving without a pick differs by window. Staff and departments give the ID of the name
    // passed in, even a hidden one, and 0 for a name not in the table. Districts and rates give 0.
    // The tax class gives キャンセル for cancel and Esc but an empty string for close.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QString>("expected");
    // Staff offered by 並順: 佐藤 2, 山田 1, 田中 4; 鈴木 3 hidden.
    QTest::newRow("担当者 Enter on row 2") << "担当者" << "" << "" << "Down Enter" << "1";
    QTest::newRow("担当者 OK on row 1") << "担当者" << "" << "" << "OK" << "2";
    QTest::newRow("担当者 click") << "担当者" << "" << "" << "click3" << "4";
    QTest::newRow("担当者 click on the ID cell") << "担当者" << "" << "" << "click1i" << "2";
    // F12 steps down just as Down does. Four steps from row 1 stop at row 3, which is ID 4.
    QTest::newRow("担当者 Down stays on the last") << "担当者" << "" << "" << "F12 Down Down Down OK" << "4";
    QTest::newRow("担当者 Up stays on row 1") << "担当者" << "" << "" << "Up F11 OK" << "2";
    // Return on the cancel button does not cancel: it picks the highlighted row 2, ID 1.
    QTest::newRow("担当者 Enter on a button") << "担当者" << "" << "" << "Down Enter@cancel" << "1";
    QTest::newRow("担当者 cancel, name") << "担当者" << "" << "田中" << "cancel" << "4";
    QTest::newRow("担当者 Esc, hidden name") << "担当者" << "" << "鈴木" << "Esc" << "3";
    QTest::newRow("担当者 close, unknown name") << "担当者" << "" << "無し" << "close" << "0";
    // With nothing to offer no window opens, so there are no actions to send and -1 comes straight
    // back.
    QTest::newRow("担当者 nothing offered") << "担当者" << "全非表示" << "田中" << "" << "-1";
    QTest::newRow("部門 Enter on row 2") << "部門" << "" << "" << "Down Enter" << "3";
    QTest::newRow("部門 Esc, hidden name") << "部門" << "" << "支店" << "Esc" << "2";
    QTest::newRow("部門 nothing offered") << "部門" << "全非表示" << "本店" << "" << "-1";
    // Districts by 並順: 南区 7, 北区 5.
    QTest::newRow("地区 OK on row 2") << "地区" << "" << "" << "Down OK" << "5";
    QTest::newRow("地区 click") << "地区" << "" << "" << "click1" << "7";
    QTest::newRow("地区 Esc") << "地区" << "" << "" << "Down Esc" << "0";
    QTest::newRow("地区 close") << "地区" << "" << "" << "close" << "0";
    // An empty district list, unlike an empty staff list, still opens its window, and OK hands
    // back 0.
    QTest::newRow("地区 empty, OK") << "地区" << "空" << "" << "OK" << "0";
    // Tax classes by 並順: 軽減税率 3, 課税一般 1, 非課税 2.
    QTest::newRow("課税区分 Enter") << "課税区分" << "" << "" << "Enter" << "軽減税率";
    QTest::newRow("課税区分 OK on row 3") << "課税区分" << "" << "" << "Down Down OK" << "非課税";
    QTest::newRow("課税区分 click") << "課税区分" << "" << "" << "click2" << "課税一般";
    QTest::newRow("課税区分 Esc") << "課税区分" << "" << "" << "Esc" << "キャンセル";
    QTest::newRow("課税区分 cancel") << "課税区分" << "" << "" << "Down cancel" << "キャンセル";
    QTest::newRow("課税区分 close") << "課税区分" << "" << "" << "close" << "";
    QTest::newRow("課税区分 empty, OK") << "課税区分" << "空" << "" << "OK" << "";
    QTest::newRow("課税区分 empty, Esc") << "課税区分" << "空" << "" << "Esc" << "キャンセル";
    // Rates: 5 (class 3), 4, 3, 2 (class 1, newest first), 1 (class 2), an empty row.
    QTest::newRow("消費税率 Enter") << "消費税率" << "" << "" << "Enter" << "5";
    QTest::newRow("消費税率 OK on row 2") << "消費税率" << "" << "" << "Down OK" << "4";
    QTest::newRow("消費税率 click a class cell") << "消費税率" << "" << "" << "click5c" << "1";
    QTest::newRow("消費税率 click the empty row") << "消費税率" << "" << "" << "click6" << "0";
    // Five steps down from row 1 reach row 6, the rate whose class is missing. It can be
    // highlighted and picked, but hands back 0 just as cancelling does.
    QTest::newRow("消費税率 OK on the empty row") << "消費税率" << "" << "" << "F12 F12 F12 F12 F12 OK" << "0";
    QTest::newRow("消費税率 Enter on the empty row") << "消費税率" << "" << "" << "F12 F12 F12 F12 F12 Enter" << "0";
    QTest::newRow("消費税率 Esc") << "消費税率" << "" << "" << "Down Esc" << "0";
    QTest::newRow("消費税率 close") << "消費税率" << "" << "" << "close" << "0";
    QTest::newRow("消費税率 empty, OK") << "消費税率" << "空" << "" << "OK" << "0";
  }
  void returns() {
    QFETCH(QString, window);
    QFETCH(QString, setup);
    QFETCH(QString, argument);
    QFETCH(QString, actions);
    QFETCH(QString, expected);
    // init has already refilled the tables, so a setup only has to hide or delete rows.
    if (setup == "全非表示") {
      db::exec(共通接続, "UPDATE 担当者 SET 予備 = '0'");
      db::exec(共通接続, "UPDATE 部門A SET 予備 = '0'");
    } else if (setup == "空") {
      for (const char* t : {"地区TBL", "課税区分TBL", "消費税率TBL"}) db::exec(共通接続, QString("DELETE FROM ") + t);
    }
    bool 開いた;
    開いたら残りは失敗<ScrollPicker>([actions](ScrollPicker* w) { 操作列(w, actions); }, &開いた);
    QCOMPARE(呼出し(window, argument), expected);
    // Gives events still in the queue a turn before 開いた is read.
    QCoreApplication::processEvents();
    // Holds both ways: the window must stay away when -1 is expected and must have opened for any
    // other result.
    QCOMPARE(開いた, expected != "-1");
  }

  // What the rows show, in list order.
  void cells_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("classes");
    QTest::newRow("担当者") << "担当者" << QStringList{"2", "1", "4"} << QStringList{"佐藤", "山田", "田中"}
                            << QStringList{};
    QTest::newRow("部門") << "部門" << QStringList{"1", "3"} << QStringList{"本店", "外商"} << QStringList{};
    QTest::newRow("地区") << "地区" << QStringList{"7", "5"} << QStringList{" 南区", " 北区"} << QStringList{};
    QTest::newRow("課税区分") << "課税区分" << QStringList{"3", "1", "2"}
                              << QStringList{" 軽減税率", " 課税一般", " 非課税"} << QStringList{};
    // The last entry is the rate with the missing class: it keeps a row of its own at the end,
    // with blank cells.
    QTest::newRow("消費税率") << "消費税率" << QStringList{"5", "4", "3", "2", "1", ""}
                              << QStringList{"    8.0", "   10.0", "    8.0", "    5.0", "    0.0", ""}
                              << QStringList{"  軽減税率", "  課税一般", "  課税一般", "  課税一般", "  非課税", ""};
  }
  void cells() {
    QFETCH(QString, window);
    QFETCH(QStringList, ids);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, classes);
    開いたら残りは失敗<ScrollPicker>([=](ScrollPicker* w) {
      // The counts are compared before the loop because they bound its index. Cell i belongs to
      // entry i - 1, as the rows of the control arrays start at 1 and the lists at 0.
      QCOMPARE(int(w->行数), int(ids.size()));
      QCOMPARE(w->Lbl番号->UBound(), int(ids.size()));
      for (int i = 1; i <= ids.size(); ++i) {
        QCOMPARE(升目(w->Lbl番号, i)->text(), ids[i - 1]);
        QCOMPARE(升目(w->Lbl名, i)->text(), texts[i - 1]);
        if (!classes.isEmpty()) QCOMPARE(升目(w->Lbl課税区分, i)->text(), classes[i - 1]);
        QVERIFY(升目(w->Lbl名, i)->isVisible());
      }
      w->close();
    });
    呼出し(window, "");
  }

  void rateText_data() {
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("text");
    QTest::newRow("5 %") << 0.05 << "    5.0";
    QTest::newRow("10 %") << 0.1 << "   10.0";
    // 8.25 becomes 8.3. Rounding half to even, as the scroll values do, would give 8.2.
    QTest::newRow("rounded half up") << 0.0825 << "    8.3";
    QTest::newRow("a longer figure is not cut") << 12.345 << " 1234.5";
  }
  void rateText() {
    QFETCH(double, rate);
    QTEST(選択表::税率表示(rate), "text");
  }

  // Twenty staff: the highlight, the scroll value and what is in view as
  // the arrows move down and back up.
  void staffScrolling() {
    担当者n人(20);
    開いたら残りは失敗<ScrollPicker>([](ScrollPicker* w) {
      QVERIFY(!w->VScroll1->isHidden());
      QCOMPARE(w->VScroll1->maximum(), 8);
      QCOMPARE(背景(w->Lbl番号, 1), 水色);
      QCOMPARE(背景(w->Lbl名, 1), 水色);
      // Eleven steps lead to row 12, which ends at 12 × 240 = 2880, within the 3015 of the
      // viewport, so the view stays. Row 13 ends at 3120 and moves it by one row.
      for (int i = 0; i < 11; ++i) QTest::keyClick(w->Picture1, Qt::Key_Down);
      QCOMPARE(int(w->ポイント行), 12);
      QCOMPARE(w->VScroll1->value(), 0);
      QCOMPARE(背景(w->Lbl名, 1), 白);
      QTest::keyClick(w->Picture1, Qt::Key_Down);
      QCOMPARE(int(w->ポイント行), 13);
      QCOMPARE(w->VScroll1->value(), 1);
      QCOMPARE(表示位置(w, 13), 11 * 240.0);  // the 12th visible row
      QCOMPARE(表示位置(w, 2), 0.0);
      // Each of these seven steps passes the lower edge again and adds 1 to the value, which ends
      // at its maximum of 8.
      for (int i = 0; i < 7; ++i) QTest::keyClick(w->Picture1, Qt::Key_F12);
      QCOMPARE(int(w->ポイント行), 20);
      QCOMPARE(w->VScroll1->value(), 8);
      // Up moves the view only once the row leaves its top.
      for (int i = 0; i < 10; ++i) QTest::keyClick(w->Picture1, Qt::Key_Up);
      // At value 8 the view starts with row 9, so rows 10 and 9 are still in it. Row 8 is the
      // first to pull it up, to 7.
      QCOMPARE(int(w->ポイント行), 10);
      QCOMPARE(w->VScroll1->value(), 8);
      QTest::keyClick(w->Picture1, Qt::Key_Up);
      QCOMPARE(w->VScroll1->value(), 8);  // row 9 still at the top
      QTest::keyClick(w->Picture1, Qt::Key_Up);
      QCOMPARE(int(w->ポイント行), 8);
      QCOMPARE(w->VScroll1->value(), 7);
      // Seven presses reach row 1, and the other three must change nothing.
      for (int i = 0; i < 10; ++i) QTest::keyClick(w->Picture1, Qt::Key_F11);
      QCOMPARE(int(w->ポイント行), 1);
      QCOMPARE(w->VScroll1->value(), 0);
      QCOMPARE(表示位置(w, 1), 0.0);
      QCOMPARE(背景(w->Lbl番号, 1), 水色);
      for (int i = 2; i <= 20; ++i) QCOMPARE(背景(w->Lbl番号, i), 白);
      // The scroll bar moves the sheet by whole rows.
      w->VScroll1->setValue(3);
      // Staff values count rows, so 3 has to become 720 twips; the district values further down
      // are twips already.
      QCOMPARE(配置値(w->Picture1).top(), -3 * 240.0);
      w->close();
    });
    // Closing hands back the ID of the name passed in, although the highlight stands on row 1.
    QCOMPARE(選択_担当者::Fun担当者選択("担当05"), 5);
  }

  void staffScrollBar_data() {
    QTest::addColumn<int>("staff");
    QTest::addColumn<bool>("bar");
    QTest::addColumn<int>("maximum");
    QTest::newRow("12") << 12 << false << 0;
    QTest::newRow("13") << 13 << true << 1;
    QTest::newRow("20") << 20 << true << 8;
  }
  void staffScrollBar() {
    QFETCH(int, staff);
    QFETCH(bool, bar);
    QFETCH(int, maximum);
    担当者n人(staff);
    開いたら残りは失敗<ScrollPicker>([=](ScrollPicker* w) {
      // isVisible is true only while the window itself is shown, so this has to be checked inside
      // the callback.
      QCOMPARE(w->VScroll1->isVisible(), bar);
      QCOMPARE(w->VScroll1->maximum(), maximum);
      // Every row of a list that fits is in view.
      if (!bar) QVERIFY(表示位置(w, staff) + 240 <= 配置値(w->Picture2).height());
      w->close();
    });
    選択_担当者::Fun担当者選択("");
  }

  // Forty districts: the view follows the row's place in the list.
  void districtScrolling() {
    地区n件(40);
    開いたら残りは失敗<ScrollPicker>([](ScrollPicker* w) {
      const int max = w->VScroll1->maximum();
      // The viewport height is read from the window, as conversion to pixels may shift it. The
      // sheet is 40 rows and one spare, 41 × 255 = 10455 twips.
      QCOMPARE(max, qMax(0, qRound(41 * 255 - 配置値(w->Picture2).height())));
      QVERIFY(max > 0);
      for (int i = 0; i < 20; ++i) QTest::keyClick(w->Picture1, Qt::Key_Down);
      QCOMPARE(int(w->ポイント行), 21);
      // Row 21 lies 20 steps from the first row out of 39, so the view stands at 20/39 of the
      // range.
      QCOMPARE(w->VScroll1->value(), int(std::nearbyint(20.0 * max / 39)));
      QCOMPARE(配置値(w->Picture1).top(), -double(w->VScroll1->value()));
      // Thirty steps from row 21 would pass the end; the highlight stops at row 40 and the view at
      // the maximum.
      for (int i = 0; i < 30; ++i) QTest::keyClick(w->Picture1, Qt::Key_Down);
      QCOMPARE(int(w->ポイント行), 40);
      QCOMPARE(w->VScroll1->value(), max);
      for (int i = 0; i < 39; ++i) QTest::keyClick(w->Picture1, Qt::Key_Up);
      QCOMPARE(int(w->ポイント行), 1);
      // Row 1 keeps the view it finds, so this is still the value set by row 2. With a maximum of
      // 7805 it would be 7805 / 39 = 200.1, so 200, and the arrows alone do not bring the view
      // back to 0.
      QCOMPARE(w->VScroll1->value(), int(std::nearbyint(1.0 * max / 39)));
      QCOMPARE(w->VScroll1->singleStep(), 50);
      QCOMPARE(w->VScroll1->pageStep(), 200);
      w->close();
    });
    QCOMPARE(選択_地区::Fun地区のID取得(), 0);
  }

  void districtOneRowAndEmpty() {
    地区n件(1);
    開いたら残りは失敗<ScrollPicker>([](ScrollPicker* w) {
      // The only row is both first and last, so neither arrow may move the highlight or the view,
      // or beep.
      QTest::keyClick(w->Picture1, Qt::Key_Down);
      QTest::keyClick(w->Picture1, Qt::Key_Up);
      QCOMPARE(w->VScroll1->value(), 0);
      QCOMPARE(int(w->ポイント行), 1);
      w->close();
    });
    選択_地区::Fun地区のID取得();
    QCOMPARE(beeps, 0);

    地区n件(0);
    開いたら残りは失敗<ScrollPicker>([](ScrollPicker* w) {
      QCOMPARE(int(w->ポイント行), 0);
      // Without rows each of these four keys beeps and leaves the window open, Return included. OK
      // then closes it without a beep, so the count stays at 4.
      for (auto k : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Return, Qt::Key_A}) QTest::keyClick(w->Picture1, k);
      QVERIFY(w->isVisible());
      w->ComOK->click();
    });
    QCOMPARE(選択_地区::Fun地区のID取得(), 0);
    QCOMPARE(beeps, 4);
  }

  // The register button: the code-table editor opens modally over the
  // picker, then the list shows the table as the editor left it.
  void registerRebuildsStaff() {
    担当者n人(20);
    // The record is shared, so entries from earlier tests must go before it is compared below.
    PlaceholderScreen::全記録().clear();
    開いたら残りは失敗<ScrollPicker>([](ScrollPicker* w) {
      QCOMPARE(w->Com登録->text(), "担当者登録");
      // Fourteen steps lead to row 15 at value 3, which gives the rebuild both a highlight and a
      // scrolled view to reset.
      for (int i = 0; i < 14; ++i) QTest::keyClick(w->Picture1, Qt::Key_Down);
      QCOMPARE(w->VScroll1->value(), 3);
      登録画面で([] {
        // Sort order 0 puts 新人 ahead of 担当01, and its NULL 予備 leaves it on offer. With two others
        // hidden, 20 + 1 - 2 = 19 rows remain.
        db::exec(共通接続, "INSERT INTO 担当者 VALUES (30, '新人', 0, NULL)");
        db::exec(共通接続, "UPDATE 担当者 SET 予備 = '0' WHERE 担当ID IN (2, 3)");
      });
      w->Com登録->click();
      QCOMPARE(int(w->行数), 19);
      QCOMPARE(w->Lbl番号->UBound(), 19);
      QCOMPARE(升目(w->Lbl番号, 1)->text(), "30");
      QCOMPARE(升目(w->Lbl名, 2)->text(), "担当01");
      QCOMPARE(升目(w->Lbl名, 3)->text(), "担当04");
      QCOMPARE(int(w->ポイント行), 1);
      QCOMPARE(背景(w->Lbl名, 1), 水色);
      // Row 15 had the highlight before the rebuild; if its colour stayed, two rows would look
      // chosen.
      QVERIFY(背景(w->Lbl名, 15) != 水色);
      // Row 1 stands at the top of the view again.
      QCOMPARE(w->VScroll1->value(), 0);
      QCOMPARE(表示位置(w, 1), 0.0);
      // 19 rows and the spare one give 20 - 12.5625 = 7.4375, so 7.
      QCOMPARE(w->VScroll1->maximum(), 7);
      QTest::keyClick(w->Picture1, Qt::Key_Return);
    });
    // Enter picks the new first row, ID 30. The name passed in counts only when the window is left
    // without a pick.
    QCOMPARE(選択_担当者::Fun担当者選択("担当02"), 30);
    QCOMPARE(PlaceholderScreen::全記録(), QStringList{"設定_担当部門地区単位課税区分.登録(担当者)"});
  }

  // Every entry hidden in the editor: OK and Enter do nothing, cancel still
  // hands back the ID of the name passed in.
  void registerHidesAllDepartments() {
    PlaceholderScreen::全記録().clear();
    開いたら残りは失敗<ScrollPicker>([](ScrollPicker* w) {
      登録画面で([] { db::exec(共通接続, "UPDATE 部門A SET 予備 = '0'"); });
      w->Com登録->click();
      QCOMPARE(int(w->行数), 0);
      QCOMPARE(int(w->ポイント行), 0);
      QVERIFY(!w->VScroll1->isVisible());
      // The window is already open when the list becomes empty, so -1 no longer applies. OK also
      // differs from the empty district list, where it closes the window with 0.
      w->ComOK->click();
      QTest::keyClick(w->Picture1, Qt::Key_Return);
      QVERIFY(w->isVisible());
      QTest::keyClick(w->Picture1, Qt::Key_Escape);
    });
    QCOMPARE(選択_部門::Fun部門選択("外商"), 3);
    QCOMPARE(PlaceholderScreen::全記録(), QStringList{"設定_担当部門地区単位課税区分.登録(部門A)"});
  }

  // A district list rebuilt shorter takes the short list's range.
  void registerShortensDistricts() {
    地区n件(40);
    PlaceholderScreen::全記録().clear();
    開いたら残りは失敗<ScrollPicker>([](ScrollPicker* w) {
      QCOMPARE(w->Com登録->objectName(), "Com地区登録");
      // Thirty steps put the highlight on row 31 and the view well down the sheet, past the end of
      // the list that follows.
      for (int i = 0; i < 30; ++i) QTest::keyClick(w->Picture1, Qt::Key_Down);
      QVERIFY(w->VScroll1->value() > 0);
      登録画面で([] { db::exec(共通接続, "DELETE FROM 地区TBL WHERE 地区ID > 103"); });
      w->Com登録->click();
      QCOMPARE(int(w->行数), 3);
      // Three rows and the spare one need 4 × 255 = 1020 twips, less than the viewport, so no
      // range is left. With the old maximum the steps below would scroll a list that is wholly in
      // view.
      QCOMPARE(w->VScroll1->maximum(), 0);
      QTest::keyClick(w->Picture1, Qt::Key_Down);
      QTest::keyClick(w->Picture1, Qt::Key_Down);
      QCOMPARE(w->VScroll1->value(), 0);
      QVERIFY(表示位置(w, 3) + 255 <= 配置値(w->Picture2).height());
      QTest::keyClick(w->Picture1, Qt::Key_Return);
    });
    // The third district left is 103, so the pick follows the rebuilt rows.
    QCOMPARE(選択_地区::Fun地区のID取得(), 103);
    QCOMPARE(PlaceholderScreen::全記録(), QStringList{"設定_担当部門地区単位課税区分.登録(地区TBL)"});
  }

  void taxWindowsHaveNoRegister() {
    開いたら残りは失敗<ScrollPicker>([](ScrollPicker* w) {
      // Com登録 is a null pointer in a window without the button, so code that handles a
      // ScrollPicker has to test it before use.
      QVERIFY(!w->Com登録);
      QVERIFY(!w->findChild<QPushButton*>("Com登録"));
      w->close();
    });
    選択_課税区分::Fun区分名取得();
  }

  // A placed window moves back onto the screen.
  void keepsOnScreen_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QPoint>("placed");
    QTest::newRow("担当者, negative") << "担当者" << QPoint(-600, -900);
    QTest::newRow("担当者, past right and bottom") << "担当者" << QPoint(14000, 10000);
    QTest::newRow("消費税率, past right") << "消費税率" << QPoint(13000, 300);
    QTest::newRow("地区, inside") << "地区" << QPoint(3000, 1500);
  }
  void keepsOnScreen() {
    QFETCH(QString, window);
    QFETCH(QPoint, placed);
    const QSize 画面(15360, 11520);
    // Fixes the screen size used for placing, so the result does not depend on the machine. The
    // setting outlasts the window and is taken back before the checks, because a failed QVERIFY
    // leaves the function at once and would carry it into later tests.
    screen::設定(画面);
    QRect frame;
    開いたら残りは失敗<ScrollPicker>([&frame](ScrollPicker* w) {
      // The frame geometry takes in the title bar and borders, since the whole frame has to be on
      // the screen.
      const QRect f = w->frameGeometry();
      frame = QRect(qRound(screen::pixelsToTwipsX(f.x())), qRound(screen::pixelsToTwipsY(f.y())),
                    qRound(screen::pixelsToTwipsX(f.width())), qRound(screen::pixelsToTwipsY(f.height())));
      w->close();
    });
    const std::optional<QPoint> at = placed;
    if (window == "担当者") 選択_担当者::Fun担当者選択("", at);
    else if (window == "地区") 選択_地区::Fun地区のID取得(at);
    else 選択_消費税率::Fun税率のID取得(at);
    screen::設定(std::nullopt);
    const int 誤差 = 30;  // pixel rounding
    QVERIFY2(frame.left() >= -誤差 && frame.top() >= -誤差, qPrintable(QString("%1,%2").arg(frame.left()).arg(frame.top())));
    QVERIFY(frame.left() + frame.width() <= 画面.width() + 誤差);
    QVERIFY(frame.top() + frame.height() <= 画面.height() + 誤差);
    // Each axis is judged by itself: a window placed at (13000, 300) may be moved left, but its
    // top must stay at 300 within the tolerance.
    if (placed.x() >= 0 && placed.x() + frame.width() <= 画面.width()) QVERIFY(qAbs(frame.left() - placed.x()) <= 誤差);
    if (placed.y() >= 0 && placed.y() + frame.height() <= 画面.height()) QVERIFY(qAbs(frame.top() - placed.y()) <= 誤差);
  }

  // The twips windows follow their height; staff and departments keep theirs.
  void heightChanges() {
    地区n件(40);
    開いたら残りは失敗<ScrollPicker>([](ScrollPicker* w) {
      for (int h : {6000, 4000}) {
        w->resize(w->width(), screen::twipsToPixelsY(h));
        // The outer height is read back instead of using h, because resize sets the inside without
        // the frame and works in whole pixels.
        const double outer = screen::pixelsToTwipsY(w->frameGeometry().height());
        QCOMPARE(配置値(w->Picture2).height(), outer - 1700);
        QCOMPARE(配置値(w->VScroll1).height(), outer - 1700);
        // The viewport's top, its height and a gap of 200. An outer height of 6000 would give 330
        // + 4300 + 200 = 4830.
        QCOMPARE(配置値(w->ComOK).top(), 330 + outer - 1700 + 200);
        QCOMPARE(配置値(w->Com登録).top(), 配置値(w->ComOK).top());
        // The list keeps its 10455 twips, so a higher window only shortens the range: an outer
        // height of 6000 would leave 10455 - 4300 = 6155.
        QCOMPARE(w->VScroll1->maximum(), qMax(0, int(std::nearbyint(41 * 255 - (outer - 1700)))));
        QCOMPARE(double(w->リスト高さ), 41 * 255.0);
      }
      w->close();
    });
    選択_地区::Fun地区のID取得();

    開いたら残りは失敗<ScrollPicker>([](ScrollPicker* w) {
      // The staff window is read as it opens, without a resize.
      QCOMPARE(配置値(w->Picture2).height(), 3015.0);
      QCOMPARE(配置値(w->ComOK).top(), 3390.0);
      w->close();
    });
    選択_担当者::Fun担当者選択("");
  }

  void captionsAndNames() {
    開いたら残りは失敗<ScrollPicker>([](ScrollPicker* w) {
      QCOMPARE(w->objectName(), "選択_消費税率");
      QCOMPARE(w->windowTitle(), "消費税率の選択");
      QCOMPARE(w->property("HelpContextID").toInt(), 150);
      QCOMPARE(w->findChild<QLabel*>("Label1")->text(), "課税区分");
      QCOMPARE(w->findChildren<QLabel*>("Lbl課税区分").size(), 7);  // template and six rows
      // The sheet has the focus from the start, so the arrow keys work without a click first.
      QCOMPARE(w->focusWidget(), w->Picture1);
      w->close();
    });
    選択_消費税率::Fun税率のID取得();
  }
};

TRELMONT_TEST_MAIN(ScrollPickersTest)
#include "tst_scroll_pickers.moc"
