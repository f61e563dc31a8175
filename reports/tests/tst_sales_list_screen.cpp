/*
 * Opens the monthly sales list screen on temporary books and works it with keys, clicks and
 * prepared dialog answers, then checks what it shows, prints, exports and stores. A test first
 * builds the book and books sales in it, then puts its message responder, printer target or dialog
 * handler in place, and shows the screen last, because opening already reads the month and may
 * raise a message. The book helper also sets the global processing month, which the screen and the
 * sales helper share. Results are read from the screen's widgets and state, from its rendered
 * picture, from recorded messages and print records, or from the workbook on disk.
 */
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "common/eras.h"
#include "common/globals.h"
#include "common/settings.h"
#include "common/window_placement.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "reports/export_folder.h"
#include "reports/ui/export_folder_dialog.h"
#include "reports/ui/screens.h"
#include "reports/ui/sales_list_screen.h"
#include "tests/support/fixture.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"
#include "tests/support/xlsx_read.h"

using namespace testsupport;

namespace {

// The month the book helper makes current and the sales helper books in by default; it has to lie
// inside the month areas 202604 to 202606 set up there.
const QString 月 = QStringLiteral("202605");

// A cash sale of one line on 4111, booked in the month area.
void 売上(const QString& 番号, int 日, double 金額, int 担当 = 1, int 部門 = 1, const QString& 月 = ::月) {
  // The parameter hides the constant of the same name, hence the qualified default. For day 5 of
  // 202605 the date becomes 2026/05/05 10:00:00; the day is padded to two digits.
  db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES (?, ?, '現金売上', '', ?)",
           {番号, QString("%1/%2/%3 10:00:00").arg(月.left(4), 月.right(2)).arg(日, 2, 10, QChar('0')), 月});
  // The -1 puts the amount on the side where a sale counts as positive. The cost stays 0, as these
  // tests look at amounts and not at margins.
  db::exec(共通接続,
           "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 担当者, 部門1, 原価, 処理年月) "
           "VALUES (?, '4111', '1111', -1, ?, ?, ?, 0, ?)",
           {番号, 金額, 担当, 部門, 月});
}

// Counts from 2 because the fixture's book already holds one staff member: asking for 12 adds 11,
// and the paging test then finds 12 on the screen.
void 担当者追加(int 人数) {
  for (int i = 2; i <= 人数; ++i)
    db::exec(共通接続, "INSERT INTO 担当者 VALUES (?, ?, ?, '1')", {i, QString("担当%1").arg(i), i});
}

// A book with month areas 202604-202606, the screen's month 202605.
struct 帳簿 {
  // As a member it is built before the constructor body runs, so the settings and the journal
  // below already go into the temporary book.
  TempBooks books;
  帳簿() {
    月度設定("202604", "202606");
    年号表読込み();
    // The screen takes its month from this global, so a book has to exist before the screen is
    // constructed.
    現在処理年月 = 月;
    // the month list starts after the first journal's month
    db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) "
                       "VALUES ('00000000', '2026/04/01', '', '', '202604')");
  }
};

// The recording target behind the "PDF" printer.
std::shared_ptr<printing::記録出力先> 記録印刷() {
  // Shared ownership lets the test go on reading the records after the temporary printer object
  // that installs the target is gone.
  auto 先 = std::make_shared<printing::記録出力先>(QStringLiteral("PDF"));
  printing::Printer().出力先変更(先);
  return 先;
}

// Counts finished documents, so a job that was begun but not ended does not count as printed.
int 終了数(const printing::記録出力先& 先) {
  int n = 0;
  for (const auto& r : 先.一覧)
    if (r.種類 == printing::記録::文書終了) ++n;
  return n;
}

// One volume holding the temporary root, so the chooser can open it.
struct 保存先機械 {
  // Removed together with this object, and with it all that an export wrote below the root.
  QTemporaryDir dir;
  QString 根;
  保存先機械() {
    根 = dir.path() + "/";
    // The callback reads the root through this object, so the object must outlive each use of the
    // volume list and must not be copied or moved while it is installed.
    export_folder::ボリューム一覧設定([this] { return QList<export_folder::ボリューム>{{根, "ext4", true}}; });
  }
  // Runs before the members are destroyed, so the callback is gone before the root it refers to.
  ~保存先機械() { export_folder::ボリューム一覧設定(nullptr); }
};

// Runs its action on every paint of the widget it watches.
struct 描画捕捉 : QObject {
  explicit 描画捕捉(std::function<void()> f) : 動作(std::move(f)) {}
  bool eventFilter(QObject*, QEvent* e) override {
    // A filter sees the event before the widget does, so the action finds the state as it is when
    // painting is about to begin.
    if (e->type() == QEvent::Paint) 動作();
    // False passes the event on; true would swallow it and the widget would not paint.
    return false;
  }
  std::function<void()> 動作;
};

}  // namespace

class SalesListScreenTest : public QObject {
  Q_OBJECT

 private slots:
  // Registers the report screens once, ahead of the first test function.
  void initTestCase() { レポート画面登録(); }

  void opensOnTheFirstViewOrSaysThereAreNoSales_data() {
    QTest::addColumn<bool>("sales");
    QTest::newRow("sales") << true;
    QTest::newRow("no sales") << false;
  }
  void opensOnTheFirstViewOrSaysThereAreNoSales() {
    QFETCH(bool, sales);
    帳簿 b;
    if (sales) 売上("00000001", 10, 1000);
    // Must exist before the screen is shown, since a month without sales raises its message during
    // opening and nobody would answer it.
    MsgResponder r;
    各_売上一覧_当月分 w;
    w.show();
    QCOMPARE(w.windowTitle(), QStringLiteral("売上一覧"));
    QCOMPARE(w.Combo1->currentText(), FUN年月和暦表示(月));
    if (sales) {
      QCOMPARE(w.表示表種(), QStringLiteral("形態別売上日計表"));
      QVERIFY(r.本文一覧().isEmpty());
      QVERIFY(w.描画下端 > 0);
    } else {
      QCOMPARE(w.表示表種(), QString());
      QCOMPARE(r.本文一覧(), QStringList{FUN年月和暦表示(月) + "度の 売上データーは 有りません"});
      QCOMPARE(r.記録()[0].アイコン(), int(msgbox::vbExclamation));
      // A drawn height of 0 means that nothing was drawn, not even a heading.
      QCOMPARE(w.描画下端, 0.0);
    }
  }

  void keysShowTheirViews_data() {
    QTest::addColumn<char>("key");
    QTest::addColumn<QString>("view");
    QTest::addColumn<bool>("exported");
    QTest::newRow("1") << '1' << "形態別売上日計表" << true;
    QTest::newRow("2") << '2' << "形態別売上一覧表" << true;
    QTest::newRow("3") << '3' << "担当別売上日計表" << true;
    QTest::newRow("4") << '4' << "部門別売上日計表" << true;
    QTest::newRow("5: no export of the graph") << '5' << "売上推移グラフ" << false;
    // The test goes to the form list before it sends the key, so an ignored key leaves that view
    // standing.
    QTest::newRow("other keys do nothing") << 'x' << "形態別売上一覧表" << true;
  }
  void keysShowTheirViews() {
    QFETCH(char, key);
    QFETCH(QString, view);
    QFETCH(bool, exported);
    帳簿 b;
    売上("00000001", 10, 1000);
    各_売上一覧_当月分 w;
    w.show();
    // The screen opens on the day table by form; leaving it first makes the row for key 1 prove a
    // real change of view.
    QTest::keyClick(&w, '2');
    // the window sees the key before the control that has the focus
    QTest::keyClick(w.Combo1, key);
    QCOMPARE(w.表示表種(), view);
    // The label and the export button have to follow the view in the same step; for the graph both
    // the button and the vertical scroll bar go away.
    QCOMPARE(w.Lbl表種->text(), view);
    QCOMPARE(w.Comエクスポート->isEnabled(), exported);
    QCOMPARE(w.VScroll1->isVisibleTo(&w), exported);
  }

  // The tables summed by sales form stand behind the wait text while they
  // are summed: the area shows it, not yet the table, when the summing starts.
  void summingShowsTheWaitText_data() {
    QTest::addColumn<char>("key");
    QTest::addColumn<bool>("waits");
    QTest::newRow("1: day table by form") << '1' << true;
    QTest::newRow("5: graph") << '5' << true;
    QTest::newRow("2: form list") << '2' << false;
  }
  void summingShowsTheWaitText() {
    QFETCH(char, key);
    QFETCH(bool, waits);
    帳簿 b;
    売上("00000001", 10, 1000);
    bool 走った = false;
    QImage 途中;
    各_売上一覧_当月分 w;
    w.show();
    // Starts from another view than the one under test, so that the key has something to change:
    // the form list is reached from key 1, the others from key 2.
    QTest::keyClick(&w, key == '2' ? '1' : '2');
    // A window not yet exposed gets no paint events, and the filter would have nothing to catch.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // the first paint of the surface after the key shows what stands there
    描画捕捉 捕捉([&] {
      // Later paints show the finished table; the first one alone may hold the wait text.
      if (走った) return;
      走った = true;
      途中 = w.画面画像();
    });
    // Installed after the first key and the exposure, so their paints are not taken for those of
    // the key under test.
    w.Picture内側->installEventFilter(&捕捉);
    QTest::keyClick(w.Combo1, key);
    // Read straight after the key, with no event loop in between: a true value means the surface
    // was painted while the key was still being handled. The form list does not paint at that
    // point.
    QCOMPARE(走った, waits);
    if (!waits) return;
    QVERIFY(!途中.isNull());
    // The picture caught on the way has to differ from the finished view, otherwise the table was
    // already standing there.
    QVERIFY(途中 != w.画面画像());
    途中.save(QDir::tempPath() + "/sales_list_wait.png");
    // One pixel darker than mid grey is enough to show that something is written on the surface
    // and that it is not merely blank.
    bool 字 = false;
    for (int y = 0; y < 途中.height() && !字; ++y)
      for (int x = 0; x < 途中.width() && !字; ++x) 字 = qGray(途中.pixel(x, y)) < 128;
    QVERIFY(字);
  }

  void departmentSwitch_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("0") << "0" << false;
    QTest::newRow("1") << "1" << true;
  }
  void departmentSwitch() {
    QFETCH(QString, setting);
    QFETCH(bool, enabled);
    帳簿 b;
    // Written before the screen is built, so that the screen opens with the switch already set.
    設定値書込み("部門区分利用", setting);
    売上("00000001", 10, 1000);
    各_売上一覧_当月分 w;
    w.show();
    QCOMPARE(w.Com部門別->isEnabled(), enabled);
    QCOMPARE(w.Label1->isEnabled(), enabled);
    QTest::keyClick(&w, '4');
    // With departments off, key 4 is ignored and the view shown on opening stays.
    QCOMPARE(w.表示表種(), enabled ? QStringLiteral("部門別売上日計表") : QStringLiteral("形態別売上日計表"));
  }

  // Steps: "n" next page, "p" previous page; after each the last index
  // shown and whether the previous and next buttons are enabled.
  void pagingByFive_data() {
    QTest::addColumn<int>("staff");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("states");
    // Five members fit on one page: the buttons are hidden and the last index stays at 0, not 5.
    QTest::newRow("5: no paging") << 5 << "" << QStringList{"0 hidden"};
    QTest::newRow("6") << 6 << "np" << QStringList{"5 -+", "6 +-", "5 -+"};
    // Going back from the short last page leads to 10, the end of the full page before it, and not
    // to 12 - 5 = 7.
    QTest::newRow("12") << 12 << "nnp" << QStringList{"5 -+", "10 ++", "12 +-", "10 ++"};
    // The second step back is a click on a disabled button and changes nothing, so the state 5 -+
    // appears twice.
    QTest::newRow("12, back to the first") << 12 << "npp" << QStringList{"5 -+", "10 ++", "5 -+", "5 -+"};
  }
  void pagingByFive() {
    QFETCH(int, staff);
    QFETCH(QString, steps);
    QFETCH(QStringList, states);
    帳簿 b;
    担当者追加(staff);
    売上("00000001", 10, 1000);
    各_売上一覧_当月分 w;
    w.show();
    QTest::keyClick(&w, '3');
    // Gives the last index shown, then a sign for the previous and one for the next button: 10 ++
    // means both can be pressed.
    auto 状態 = [&] {
      if (!w.Com担当別次頁->isVisibleTo(&w)) return QString::number(w.表示末尾番号) + " hidden";
      return QString::number(w.表示末尾番号) + " " + (w.Com担当別前頁->isEnabled() ? "+" : "-") +
             (w.Com担当別次頁->isEnabled() ? "+" : "-");
    };
    // The state before the first step is recorded too, so the expected list is one entry longer
    // than the steps.
    QStringList got{状態()};
    for (QChar c : steps) {
      QTest::mouseClick(c == 'n' ? w.Com担当別次頁 : w.Com担当別前頁, Qt::LeftButton);
      got << 状態();
    }
    QCOMPARE(got, states);
    QCOMPARE(int(w.実行者ID().size()), staff);
    // a month change redraws the staff view from its first page
    w.Combo1->setCurrentText(FUN年月和暦表示(月));
    // The text names the month already shown, so the handler is called directly instead of waiting
    // for a change.
    w.Combo1_Click();
    // Up to five members leave the index at 0; with more, the first page ends at 5 wherever the
    // steps had led.
    QCOMPARE(w.表示末尾番号, staff < 6 ? 0 : 5);
  }

  // Choosing an empty month must take over the month and drop the view at once, so that a later
  // print cannot use the table of the month before.
  void monthWithoutSalesClearsTheView() {
    帳簿 b;
    売上("00000001", 10, 1000);
    MsgResponder r;
    各_売上一覧_当月分 w;
    w.show();
    QTest::keyClick(&w, '3');
    w.Combo1->setCurrentText(FUN年月和暦表示("202606"));
    w.Combo1_Click();
    QCOMPARE(w.状態().対象処理年月, QStringLiteral("202606"));
    QCOMPARE(w.表示表種(), QString());
    // Drops the message about the empty month, so that the list below holds the answer to the
    // print key alone.
    r.消去();
    QTest::keyClick(&w, 'P');
    QCOMPARE(r.本文一覧(), QStringList{"先に印刷する表を指定して下さい"});
  }

  void printKeyAsksPrintsAndBeeps_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("jobs");
    QTest::addColumn<int>("beeps");
    QTest::newRow("P, yes") << "P" << int(msgbox::vbYes) << 1 << 1;
    // The beep belongs to the key and not to the print: P beeps even when the question is answered
    // with no, and the button prints without a beep.
    QTest::newRow("P, no") << "P" << int(msgbox::vbNo) << 0 << 1;
    QTest::newRow("button, yes") << "button" << int(msgbox::vbYes) << 1 << 0;
    QTest::newRow("lower-case p") << "p" << int(msgbox::vbYes) << 0 << 0;
  }
  void printKeyAsksPrintsAndBeeps() {
    QFETCH(QString, how);
    QFETCH(int, answer);
    QFETCH(int, jobs);
    QFETCH(int, beeps);
    帳簿 b;
    売上("00000001", 10, 1000);
    auto 先 = 記録印刷();
    MsgResponder r;
    // Answers are queued before the key or click, because the question is put while that is being
    // handled.
    r.答え({answer});
    BeepCounter 音;
    各_売上一覧_当月分 w;
    w.show();
    if (how == "button") QTest::mouseClick(w.Com印刷, Qt::LeftButton);
    else QTest::keyClick(&w, how.at(0).toLatin1());
    QCOMPARE(終了数(*先), jobs);
    QCOMPARE(音.count, beeps);
    // Lower-case p must neither print nor beep; for the other rows the question has to name the
    // table and offer yes and no.
    if (how != "p") {
      QCOMPARE(r.本文一覧(), QStringList{"形態別売上日計表を　印刷します"});
      QCOMPARE(r.記録()[0].形式, msgbox::vbYesNo + msgbox::vbExclamation);
    }
  }

  // Twelve members at five a page make three pages. Each page ends its own document, so three jobs
  // are counted, and afterwards the screen has neither paging buttons nor a drawn height.
  void staffPrintIsOneJobPerPageAndEmptiesTheArea() {
    帳簿 b;
    担当者追加(12);
    売上("00000001", 10, 1000, 7);
    auto 先 = 記録印刷();
    MsgResponder r;
    r.答え({msgbox::vbYes});
    各_売上一覧_当月分 w;
    w.show();
    QTest::keyClick(&w, '3');
    // Shows that something was drawn before printing; without it the zeros at the end would prove
    // nothing.
    QVERIFY(w.VScroll1->maximum() > 0 || w.描画下端 > 0);
    QTest::mouseClick(w.Com印刷, Qt::LeftButton);
    QStringList 頁;
    // Page numbers are picked out of all printed text by their prefix, and their order gives the
    // order of the jobs.
    for (const auto& x : 先->文字一覧())
      if (x.文字列.startsWith("P. ")) 頁 << x.文字列;
    QCOMPARE(頁, (QStringList{"P.  1 ", "P.  2 ", "P.  3 "}));
    QCOMPARE(終了数(*先), 3);
    QVERIFY(!w.Com担当別次頁->isVisibleTo(&w));
    QCOMPARE(w.描画下端, 0.0);
    QCOMPARE(w.VScroll1->maximum(), 0);
  }

  void lowerLimitFromTheStarKey_data() {
    QTest::addColumn<QVariant>("answer");
    QTest::addColumn<double>("limit");
    QTest::newRow("number") << QVariant("1500") << 1500.0;
    QTest::newRow("not a number") << QVariant("abc") << 0.0;
    QTest::newRow("empty") << QVariant("") << 0.0;
    // An invalid variant stands for a cancelled box, which the handler returns as no value, apart
    // from a text left empty. Both give the limit 0.
    QTest::newRow("cancelled") << QVariant() << 0.0;
  }
  void lowerLimitFromTheStarKey() {
    QFETCH(QVariant, answer);
    QFETCH(double, limit);
    帳簿 b;
    売上("00000001", 10, 1000);
    売上("00000002", 11, 2000);
    各_売上一覧_当月分 w;
    w.show();
    dialogs::要求 asked;
    // Replaces the input box by a function that notes the request and answers from the row. The
    // former handler is kept and put back right after the key, as this one refers to local
    // variables.
    auto 前 = dialogs::設定([&](const dialogs::要求& q) -> std::optional<QString> {
      asked = q;
      if (answer.isNull()) return std::nullopt;
      return answer.toString();
    });
    const QImage 前画像 = w.画面画像();
    QTest::keyClick(&w, '*');
    dialogs::設定(前);
    QCOMPARE(asked.種類, dialogs::要求::入力);
    QCOMPARE(asked.本文, QStringLiteral("売上低限金額をいくら以上にしますか ？"));
    QCOMPARE(asked.題名, QStringLiteral("低限金額の設定"));
    QCOMPARE(asked.初期値, QStringLiteral("0"));
    QCOMPARE(asked.位置, QPointF(100, 100));
    QCOMPARE(w.状態().売上低限額, limit);
    // nothing is drawn again until a view is chosen
    QCOMPARE(w.画面画像(), 前画像);
    QTest::keyClick(&w, '1');
    // Indexed by day, then by sales form. With the limit 1500 the 1000 of day 10 falls away and
    // the 2000 of day 11 stays; with limit 0 both remain.
    QCOMPARE(w.状態().形態別日売上[10][0], limit > 1000 ? 0.0 : 1000.0);
    QCOMPARE(w.状態().形態別日売上[11][0], 2000.0);
  }

  void longListAreaFitsWhatIsDrawn() {
    帳簿 b;
    {
      db::Transaction t(共通接続);
      // 1 + i % 28 keeps the day between 1 and 28, so the date is valid in any month.
      for (int i = 1; i <= 200; ++i) 売上(QString("%1").arg(i, 8, 10, QChar('0')), 1 + i % 28, 100 + i);
      t.commit();
    }
    各_売上一覧_当月分 w;
    w.show();
    QTest::keyClick(&w, '2');
    // 200 rows in 9.75 points run past 32000 twips: the area holds them all
    QVERIFY(w.描画下端 > 32000);
    QVERIFY(w.描画域().height() >= w.描画下端);
    // The bar's range is the drawn height less the visible part, which is the frame less 120
    // twips. The tolerance of 15 twips is one pixel at 96 dots per inch.
    const int 枠高 = qRound(screen::pixelsToTwipsY(w.Frame1->height()));
    QVERIFY(qAbs(w.VScroll1->maximum() - (w.描画下端 - (枠高 - 120))) <= 15);
    w.VScroll1->setValue(w.VScroll1->maximum());
    // Scrolling moves the inner picture upwards, so its position turns negative; at the end of the
    // bar it has to be more than 30000 twips up.
    QVERIFY(w.Picture内側->y() < -screen::twipsToPixelsY(30000));
  }

  void graphDrawsOnTheScreen() {
    帳簿 b;
    売上("00000001", 10, 3000000);
    各_売上一覧_当月分 w;
    w.show();
    QTest::keyClick(&w, '5');
    QVERIFY(!w.VScroll1->isVisibleTo(&w));
    QVERIFY(!w.HScroll1->isVisibleTo(&w));
    QCOMPARE(w.描画域(), QSizeF(9800, 7300));
    // the green sales line stands on the drawing
    const QImage g = w.画面画像().convertToFormat(QImage::Format_RGB32);
    bool 緑 = false;
    for (int y = 0; y < g.height() && !緑; ++y)
      for (int x = 0; x < g.width() && !緑; ++x) 緑 = g.pixel(x, y) == qRgb(0, 255, 0);
    QVERIFY(緑);
  }

  // Every view is drawn on the system's window colour, the ground of lists.
  void viewsStandOnTheWindowColour_data() {
    QTest::addColumn<char>("key");
    QTest::newRow("1: daily by form") << '1';
    QTest::newRow("5: graph") << '5';
  }
  void viewsStandOnTheWindowColour() {
    QFETCH(char, key);
    帳簿 b;
    売上("00000001", 10, 3000000);
    各_売上一覧_当月分 w;
    w.show();
    QTest::keyClick(&w, key);
    const QImage g = w.画面画像().convertToFormat(QImage::Format_RGB32);
    // Samples a point near the upper right corner, where the ground is expected to show and not a
    // line or a letter.
    QCOMPARE(QColor(g.pixel(g.width() - 2, 2)), QApplication::palette().color(QPalette::Base));
  }

  // The graph's whole area stands left of the panel, also in a window
  // closed narrow last time.
  void graphStandsLeftOfThePanel() {
    帳簿 b;
    // A display wider than the window's 12000 twips with its frame: a window
    // is kept inside the desktop it opens on.
    screen::設定(QSize(24000, 18000));
    // Resets the display size even when a check fails, since a failing check returns from the
    // function at once.
    const auto 戻す = qScopeGuard([] { screen::設定(std::nullopt); });
    売上("00000001", 31, 3000000);
    {
      // The first window is narrowed and closed with Escape, which stores its placement; the
      // second one then opens from that narrow width.
      各_売上一覧_当月分 w;
      w.show();
      w.resize(screen::twipsToPixelsX(12000), w.height());
      QTest::keyClick(&w, Qt::Key_Escape);
    }
    各_売上一覧_当月分 w;
    w.show();
    QTest::keyClick(&w, '5');
    QCOMPARE(w.描画域(), QSizeF(9800, 7300));
    QVERIFY2(w.Frame1->geometry().right() < w.Frm操作枠->x(),
             qPrintable(QString("%1 / %2").arg(w.Frame1->geometry().right()).arg(w.Frm操作枠->x())));
  }

  void exportWritesAfterTheFolderAndQuestion_data() {
    QTest::addColumn<char>("key");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("blocked");
    QTest::newRow("day table") << '1' << "形態別日計表.xlsx" << false << false;
    QTest::newRow("sales lines") << '2' << "形態別売上一覧表.xlsx" << false << false;
    QTest::newRow("staff") << '3' << "担当別売上日計表.xlsx" << false << false;
    QTest::newRow("departments") << '4' << "部門別売上日計表.xlsx" << false << false;
    // Cancelling the folder dialog ends the export before the question, so neither a message nor a
    // file may appear.
    QTest::newRow("folder cancelled") << '1' << "形態別日計表.xlsx" << true << false;
    QTest::newRow("write fails: no end message") << '1' << "形態別日計表.xlsx" << false << true;
  }
  void exportWritesAfterTheFolderAndQuestion() {
    QFETCH(char, key);
    QFETCH(QString, file);
    QFETCH(bool, cancel);
    QFETCH(bool, blocked);
    帳簿 b;
    保存先機械 m;
    売上("00000001", 10, 1234);
    // The chooser starts from this path; the folder name typed below is added to it and gives the
    // target used in the checks.
    データ領域パス = m.根;
    const QString 先 = m.根 + "出力/";
    // a folder in the workbook's place: the rename cannot succeed
    if (blocked) QVERIFY(QDir().mkpath(先 + file));
    各_売上一覧_当月分 w;
    w.show();
    QTest::keyClick(&w, key);
    MsgResponder r;
    // Answers in the order of the messages: yes to the export question, then OK to the end
    // message.
    r.答え({msgbox::vbYes, msgbox::vbOK});
    // Arranged before the click, because the click opens the dialog and comes back only when the
    // export is over.
    開いたら残りは棄却<ExportFolderDialog>([&](ExportFolderDialog* d) {
      d->Txt追加フォルダー->setText("出力");
      QTest::mouseClick(cancel ? d->Comキャンセル : d->Com設定完了, Qt::LeftButton);
    });
    QTest::mouseClick(w.Comエクスポート, Qt::LeftButton);
    // Checked ahead of the branches: the message box on the screen has to be hidden after success,
    // cancelling and failure alike.
    QVERIFY(!w.Txt_MSG->isVisibleTo(&w));
    if (cancel) {
      QVERIFY(r.本文一覧().isEmpty());
      QVERIFY(!QFileInfo::exists(先 + file));
      return;
    }
    QCOMPARE(r.本文一覧().value(0),
             w.表示表種() + " データを Excel へ エクスポートします。\r\r保存先フォルダー [  " + 先 + "  ]");
    QCOMPARE(r.記録()[0].形式, int(msgbox::vbYesNo));
    if (blocked) {
      // After a failed write the end message must not come, and the folder that holds the name
      // must still be a folder.
      QVERIFY(!r.本文一覧().contains("エクスポート終了"));
      QVERIFY(QFileInfo(先 + file).isDir());
      return;
    }
    QCOMPARE(r.本文一覧().value(1), QStringLiteral("エクスポート終了"));
    const QList<xlsxシート> s = xlsx読込み(先 + file);
    QVERIFY(!s.isEmpty());
    bool 金額 = false;
    // Looks for the booked amount in any cell of the first sheet, as the tables place it
    // differently.
    for (const xlsxセル& c : s[0].セル) 金額 = 金額 || c.値 == "1234";
    QVERIFY(金額);
  }

  void exportOrPrintWithoutAView_data() {
    QTest::addColumn<bool>("exported");
    QTest::addColumn<QString>("message");
    QTest::newRow("export") << true << "先にエクスポートする表を指定して下さい";
    QTest::newRow("print") << false << "先に印刷する表を指定して下さい";
  }
  void exportOrPrintWithoutAView() {
    QFETCH(bool, exported);
    QFETCH(QString, message);
    帳簿 b;
    MsgResponder r;
    各_売上一覧_当月分 w;
    w.show();
    // The empty month has already raised its message on opening; clearing it leaves just the one
    // the handler gives.
    r.消去();
    if (exported) w.Comエクスポート_Click();
    else w.Com印刷_Click();
    QCOMPARE(r.本文一覧(), QStringList{message});
  }

  void closingSavesThePlacement() {
    帳簿 b;
    売上("00000001", 10, 1000);
    各_売上一覧_当月分 w;
    w.show();
    // Nothing is stored yet, so the placement found at the end can only come from this closing.
    QVERIFY(!window_placement::読込み("各_売上一覧_当月分"));
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
    QVERIFY(window_placement::読込み("各_売上一覧_当月分").has_value());
  }
};

// The moc output is included after this line because the Q_OBJECT class is defined in the source
// file itself and not in a header.
TRELMONT_TEST_MAIN(SalesListScreenTest)
#include "tst_sales_list_screen.moc"
