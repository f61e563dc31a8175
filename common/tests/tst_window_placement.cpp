#include <QCloseEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include "common/globals.h"
#include "common/ui/screen_place.h"
#include "common/ui/window_placement_ui.h"
#include "common/window_placement.h"
#include "platform/db.h"
#include "platform/screen.h"
#include "platform/ui/opening_window.h"
#include "tests/support/desktop.h"
#include "tests/support/fixture.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

// Rows are brace lists that leave the other fields at their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

using namespace testsupport;
using 行 = std::optional<フォーム位置>;

Q_DECLARE_METATYPE(行)
Q_DECLARE_METATYPE(フォーム位置)
Q_DECLARE_METATYPE(配置条件)
Q_DECLARE_METATYPE(screen_place::初めは)

namespace {

// Twips go through whole pixels (15 twips at 96 dpi).
bool 近い(double a, double b) { return qAbs(a - b) <= 15; }

#define QCOMPARE_TWIPS(actual, expected)                                                               \
  QVERIFY2(近い(actual, expected), qPrintable(QString("%1 is %2, expected %3").arg(#actual).arg(actual).arg(expected)))

フォーム位置 位置(double T, double L, double W, double H, int16_t s = 0) { return {T, L, W, H, s}; }

配置条件 MDI(double W, double H) { return {true, 0, 0, W, H, QSizeF(20000, 15000)}; }
配置条件 単独(double T, double L, double W, double H, QSizeF 画面 = QSizeF(20000, 15000)) {
  return {false, T, L, W, H, 画面};
}

// The stored row as text, NULL shown as "-".
QStringList 行内容(const QString& name) {
  QStringList out;
  db::Query q(共通接続, "SELECT T, L, W, H, 表示状態 FROM フォーム初期値 WHERE FormName = ?", {name});
  while (q.next()) {
    QStringList cols;
    for (int i = 0; i < 5; ++i) cols << (q.value(i).isNull() ? QString("-") : q.text(i));
    out << cols.join(",");
  }
  return out;
}
int 行数() { return db::scalar(共通接続, "SELECT COUNT(*) FROM フォーム初期値").toInt(); }

// A screen that keeps its place the way the screens do: save on unload.
struct 保存する画面 : QWidget {
  explicit 保存する画面(const QString& name, QWidget* parent = nullptr) : QWidget(parent) { setObjectName(name); }
  void closeEvent(QCloseEvent* e) override {
    フォーム位置保存(this);
    QWidget::closeEvent(e);
  }
};

// The main window with its work area, at a twips rectangle.
struct 主窓 {
  QMainWindow w;
  QMdiArea* area = new QMdiArea;
  const 暫定 主画面{screen_place::主画面判定設定, この窓(&w)};
  explicit 主窓(const QRectF& twips = {1500, 1200, 15000, 12000}) {
    w.setObjectName("主窓");
    w.setCentralWidget(area);
    画面矩形設定(&w, twips);
  }
  QWidget* 子(const QString& name, const QRectF& twips = {}) {
    auto* c = new 保存する画面(name);
    QMdiSubWindow* sub = area->addSubWindow(c);
    sub->show();
    if (!twips.isEmpty()) 画面矩形設定(c, twips);
    return c;
  }
};

// A main window before the reset and where the reset puts it.
struct 戻し例 {
  QSize 画面;                 // the display, in twips
  QRectF 主;                  // the main window, in twips
  double 高さ;                // its height afterwards
  std::optional<double> 上;   // its top afterwards; none: its frame's top edge
};

struct 画面高さ {
  explicit 画面高さ(QSize twips) { screen::設定(twips); }
  ~画面高さ() { screen::設定(std::nullopt); }
};

}  // namespace

Q_DECLARE_METATYPE(戻し例)

class TestWindowPlacement : public QObject {
  Q_OBJECT
 private slots:
  // ---- where a screen opens ------------------------------------------------

  void restoredPlacement_data() {
    QTest::addColumn<行>("row");
    QTest::addColumn<double>("minW");
    QTest::addColumn<double>("minH");
    QTest::addColumn<配置条件>("frame");
    QTest::addColumn<フォーム位置>("expected");

    QTest::newRow("行なし 0/0 MDI子: 12000 x 8500 centred, -400 -100")
        << 行() << 0.0 << 0.0 << MDI(15000, 12000) << 位置(1350, 1400, 12000, 8500);
    QTest::newRow("行なし 0/0 単独: +300 and the main window's corner")
        << 行() << 0.0 << 0.0 << 単独(1000, 500, 15000, 12000) << 位置(3050, 2000, 12000, 8500);
    QTest::newRow("行なし minimums give the size")
        << 行() << 11150.0 << 7500.0 << MDI(15000, 12000) << 位置(1850, 1825, 11150, 7500);
    QTest::newRow("行なし small minimum height centred as given, raised to 4000")
        << 行() << 0.0 << 3000.0 << MDI(15000, 12000) << 位置(4100, 1400, 12000, 4000);
    QTest::newRow("行なし default wider than the main window: negative left kept")
        << 行() << 0.0 << 0.0 << MDI(9000, 9000) << 位置(0, -3000, 12000, 8500);
    QTest::newRow("stored height 3000 reopens 4000")
        << 行(位置(100, 200, 9000, 3000)) << 0.0 << 0.0 << MDI(15000, 12000) << 位置(100, 200, 9000, 4000);
    QTest::newRow("width below the minimum reopens at the minimum")
        << 行(位置(100, 200, 5000, 6000)) << 9000.0 << 7000.0 << MDI(15000, 12000) << 位置(100, 200, 9000, 7000);
    QTest::newRow("a minimum below the stored size changes nothing")
        << 行(位置(100, 200, 9000, 6000)) << 8000.0 << 5000.0 << MDI(15000, 12000) << 位置(100, 200, 9000, 6000);
    QTest::newRow("stored state 2 opens maximised")
        << 行(位置(0, 0, 0, 0, 2)) << 0.0 << 0.0 << MDI(15000, 12000) << 位置(0, 0, 0, 0, 2);
    QTest::newRow("stored state 1 opens normal")
        << 行(位置(100, 200, 9000, 6000, 1)) << 0.0 << 0.0 << MDI(15000, 12000) << 位置(100, 200, 9000, 6000);
    QTest::newRow("MDI子 wider than the main window: negative left")
        << 行(位置(0, 300, 20000, 5000)) << 0.0 << 0.0 << MDI(15000, 12000) << 位置(0, -5000, 20000, 5000);
    QTest::newRow("MDI子 negative left first becomes 0")
        << 行(位置(0, -700, 9000, 5000)) << 0.0 << 0.0 << MDI(15000, 12000) << 位置(0, 0, 9000, 5000);
    QTest::newRow("MDI子 below the main window moves up")
        << 行(位置(10000, 0, 9000, 5000)) << 0.0 << 0.0 << MDI(15000, 12000) << 位置(7000, 0, 9000, 5000);
    QTest::newRow("MDI子 taller than the main window: top 0")
        << 行(位置(500, 0, 9000, 14000)) << 0.0 << 0.0 << MDI(15000, 12000) << 位置(0, 0, 9000, 14000);
    QTest::newRow("単独 relative to the main window")
        << 行(位置(100, 200, 9000, 6000)) << 0.0 << 0.0 << 単独(1000, 2000, 15000, 12000)
        << 位置(1100, 2200, 9000, 6000);
    QTest::newRow("単独 beyond bottom and right is pulled back inside")
        << 行(位置(9000, 9000, 12000, 8500)) << 0.0 << 0.0 << 単独(0, 0, 15000, 12000) << 位置(6500, 8000, 12000, 8500);
    QTest::newRow("単独 larger than the display: never above or left of the origin")
        << 行(位置(0, 0, 25000, 18000)) << 0.0 << 0.0 << 単独(0, 0, 15000, 12000) << 位置(0, 0, 25000, 18000);
    QTest::newRow("単独 above and left of the display becomes 0")
        << 行(位置(-5000, -3000, 9000, 6000)) << 0.0 << 0.0 << 単独(1000, 1000, 15000, 12000)
        << 位置(0, 0, 9000, 6000);
  }
  void restoredPlacement() {
    QFETCH(行, row);
    QFETCH(double, minW);
    QFETCH(double, minH);
    QFETCH(配置条件, frame);
    QFETCH(フォーム位置, expected);
    const フォーム位置 p = window_placement::復元位置(row, minW, minH, frame);
    QCOMPARE(p.表示状態, expected.表示状態);
    if (expected.表示状態 == 2) return;
    QCOMPARE(p.T, expected.T);
    QCOMPARE(p.L, expected.L);
    QCOMPARE(p.W, expected.W);
    QCOMPARE(p.H, expected.H);
  }

  void smallDisplay_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<QRectF>("expected");  // left, top, width, height

    QTest::newRow("listed screen maximised") << "顧客_活動情報" << QSizeF(8000, 6000) << true << QRectF();
    QTest::newRow("last listed screen maximised") << "顧客_DM文面編集" << QSizeF(8000, 6000) << true << QRectF();
    QTest::newRow("選択_マスター 10/10, height 8500, width kept")
        << "選択_マスター" << QSizeF(14000, 5000) << false << QRectF(10, 10, 14000, 8500);
    QTest::newRow("other centred, raised by 200")
        << "会計_仕入売上処理" << QSizeF(8000, 6000) << false << QRectF(2000, 1300, 8000, 6000);
    QTest::newRow("other larger than the display: origin and display size")
        << "会計_仕入売上処理" << QSizeF(14000, 10000) << false << QRectF(0, 0, 12000, 9000);
  }
  void smallDisplay() {
    QFETCH(QString, name);
    QFETCH(QSizeF, size);
    QFETCH(bool, maximised);
    QFETCH(QRectF, expected);
    const auto r = window_placement::小画面位置(name, size.width(), size.height(), QSizeF(12000, 9000));
    QCOMPARE(r.最大化, maximised);
    if (maximised) return;
    QCOMPARE(QRectF(r.L, r.T, r.W, r.H), expected);
  }

  // ---- the rows ------------------------------------------------------------

  void maximisedSaveKeepsTheLastNormalPlacement() {
    TempBooks books;
    window_placement::保存("補_勘定科目編集", 位置(1, 2, 3, 4, 2));
    QCOMPARE(行内容("補_勘定科目編集"), QStringList{"-,-,-,-,2"});
    QCOMPARE(window_placement::読込み("補_勘定科目編集")->表示状態, int16_t(2));

    window_placement::保存("補_勘定科目編集", 位置(120.5, -80, 9000, 6000, 0));
    QCOMPARE(行内容("補_勘定科目編集"), QStringList{"120.5,-80,9000,6000,0"});

    window_placement::保存("補_勘定科目編集", 位置(7, 7, 7, 7, 2));
    QCOMPARE(行内容("補_勘定科目編集"), QStringList{"120.5,-80,9000,6000,2"});
  }

  void firstOfSeveralRowsIsReadAndUpdated() {
    TempBooks books;
    db::exec(共通接続, "INSERT INTO フォーム初期値 VALUES ('X', '10', NULL, '30', '40', NULL), ('X', '1', '2', '3', '4', 0)");
    const auto p = window_placement::読込み("X");
    QVERIFY(p);
    QCOMPARE(p->T, 10.0);
    QCOMPARE(p->L, 0.0);  // Null reads as 0
    QCOMPARE(p->表示状態, int16_t(0));
    window_placement::保存("X", 位置(5, 6, 7, 8));
    QCOMPARE(行内容("X"), (QStringList{"5,6,7,8,0", "1,2,3,4,0"}));
    QVERIFY(!window_placement::読込み("Y"));
  }

  // ---- on real widgets -----------------------------------------------------

  void nothingKeptOnSmallDisplays_data() {
    QTest::addColumn<int>("displayHeight");
    QTest::addColumn<int>("rows");
    QTest::newRow("9000 twips: nothing saved") << 9000 << 0;
    QTest::newRow("taller: saved") << 9015 << 1;
  }
  void nothingKeptOnSmallDisplays() {
    QFETCH(int, displayHeight);
    QFETCH(int, rows);
    TempBooks books;
    画面高さ d(QSize(12000, displayHeight));
    主窓 m({0, 0, 12000, double(displayHeight)});
    保存する画面 w("会計_振替入力");
    画面矩形設定(&w, {0, 0, 8010, 6000});
    フォーム位置保存(&w);
    QCOMPARE(行数(), rows);

    // Opening again: the small display centres it (raised by 200), a taller
    // one takes the row.
    画面矩形設定(&w, {3000, 3000, 8010, 6000});
    フォーム位置復元(&w, 0, 0);
    const QRectF g = 画面矩形(&w);
    if (rows == 0) {
      QCOMPARE_TWIPS(g.top(), (displayHeight - 6000) / 2.0 - 200);
      QCOMPARE_TWIPS(g.left(), (12000 - 8010) / 2.0);
    } else {
      QCOMPARE_TWIPS(g.top(), 0);
      QCOMPARE_TWIPS(g.left(), 0);
    }
  }

  void mdiChildKeepsItsDesignOnSmallDisplays() {
    TempBooks books;
    画面高さ d(QSize(12000, 9000));
    主窓 m({0, 0, 12000, 9000});
    QWidget* c = m.子("会計_振替入力", {300, 600, 6000, 4500});
    フォーム位置復元(c, 12000, 8500);
    const QRectF g = 画面矩形(c);
    QCOMPARE_TWIPS(g.left(), 300);
    QCOMPARE_TWIPS(g.top(), 600);
    QCOMPARE_TWIPS(g.width(), 6000);
  }

  void maximisedThenNormalCloseOfAnMdiChild() {
    TempBooks books;
    画面高さ d(QSize(24000, 18000));
    主窓 m;
    QWidget* c = m.子("会計_振替入力", {600, 300, 9000, 6000});
    c->parentWidget()->setWindowState(Qt::WindowMaximized);
    c->parentWidget()->close();
    QCOMPARE(行内容("会計_振替入力"), QStringList{"-,-,-,-,2"});

    c = m.子("会計_振替入力");
    フォーム位置復元(c, 0, 0);
    QVERIFY(c->parentWidget()->windowState() & Qt::WindowMaximized);

    c->parentWidget()->setWindowState(Qt::WindowNoState);
    画面矩形設定(c, {300, 600, 9000, 6000});
    c->parentWidget()->close();
    const QStringList cols = 行内容("会計_振替入力").value(0).split(",");
    QCOMPARE(cols.size(), 5);
    QVERIFY(!cols.contains("-"));
    QCOMPARE_TWIPS(cols[0].toDouble(), 600);
    QCOMPARE_TWIPS(cols[1].toDouble(), 300);
    QCOMPARE_TWIPS(cols[2].toDouble(), 9000);
    QCOMPARE_TWIPS(cols[3].toDouble(), 6000);
    QCOMPARE(cols[4], "0");

    c = m.子("会計_振替入力");
    フォーム位置復元(c, 0, 0);
    QVERIFY(!(c->parentWidget()->windowState() & Qt::WindowMaximized));
    QCOMPARE_TWIPS(画面矩形(c).top(), 600);
    QCOMPARE_TWIPS(画面矩形(c).height(), 6000);
  }

  void mdiChildMeasuredAgainstTheMainWindow() {
    TempBooks books;
    画面高さ d(QSize(24000, 18000));
    主窓 m({1500, 1200, 15000, 12000});
    QWidget* c = m.子("会計_振替入力");
    フォーム位置復元(c, 0, 0);
    QCOMPARE_TWIPS(画面矩形(c).top(), (12000 - 8500) / 2.0 - 400);
    QCOMPARE_TWIPS(画面矩形(c).left(), (15000 - 12000) / 2.0 - 100);

    window_placement::保存("会計_振替入力", 位置(0, 300, 20010, 6000));
    フォーム位置復元(c, 0, 0);
    QCOMPARE_TWIPS(画面矩形(c).left(), 15000 - 20010);
    QVERIFY(画面矩形(c).left() < 0);
  }

  void otherScreenRelativeToTheMainWindow() {
    TempBooks books;
    画面高さ d(QSize(24000, 18000));
    主窓 m({1500, 1200, 15000, 12000});
    保存する画面 w("選択_マスター");
    画面矩形設定(&w, {1500 + 900, 1200 + 600, 9000, 6000});
    フォーム位置保存(&w);
    QCOMPARE(行内容("選択_マスター").value(0).split(",").mid(0, 2), (QStringList{"600", "900"}));

    画面矩形設定(&m.w, {3000, 3000, 15000, 12000});
    フォーム位置復元(&w, 0, 0);
    QCOMPARE_TWIPS(画面矩形(&w).top(), 3600);
    QCOMPARE_TWIPS(画面矩形(&w).left(), 3900);
  }

  // ---- dialogs stay on the desktop -------------------------------------------

  // A dialog centred on the main window keeps its whole frame on the desktop.
  // Most dialogs are centred from their constructor, while they still have the
  // stand-in size; the layout gives the real one when they are shown.
  void centredDialogStaysOnTheDesktop_data() {
    QTest::addColumn<QSize>("desktop");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("raise");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QPoint>("expected");
    const QSize d(1280, 1024);
    // 628 x 575 inside the offscreen platform's 2-pixel frame: 632 x 579
    const QSize 印刷設定(628, 575);
    // centred on the stand-in size, (1280 - 640) / 2 and (1024 - 480) / 2 - 7
    QTest::newRow("fits: stays centred on the stand-in size")
        << d << QRect(0, 0, 1280, 1024) << 印刷設定 << 100 << false << QPoint(320, 265);
    QTest::newRow("frame's bottom edge on the desktop's: stays")
        << d << QRect(0, 180, 1280, 1024) << 印刷設定 << 100 << false << QPoint(320, 445);
    QTest::newRow("below the desktop: moved up")
        << d << QRect(0, 400, 1280, 1024) << 印刷設定 << 100 << false << QPoint(320, 1024 - 579);
    QTest::newRow("beyond the right edge: moved left")
        << d << QRect(900, 0, 1280, 1024) << 印刷設定 << 100 << false << QPoint(1280 - 632, 265);
    QTest::newRow("above and left of the desktop: moved down and right")
        << d << QRect(-600, -300, 1280, 800) << 印刷設定 << 0 << false << QPoint(0, 0);
    QTest::newRow("taller than the desktop: the top-left corner stays inside")
        << QSize(800, 600) << QRect(0, 0, 800, 600) << QSize(628, 700) << 0 << false << QPoint(80, 0);
    QTest::newRow("centred while shown: measured at once")
        << d << QRect(0, 600, 1280, 600) << 印刷設定 << 0 << true << QPoint(324, 1024 - 579);
    QTest::newRow("centred while shown and fitting: exact centre")
        << d << QRect(0, 0, 1280, 1024) << 印刷設定 << 0 << true << QPoint(324, 222);
  }
  void centredDialogStaysOnTheDesktop() {
    QFETCH(QSize, desktop);
    QFETCH(QRect, main);
    QFETCH(QSize, size);
    QFETCH(int, raise);
    QFETCH(bool, visible);
    QFETCH(QPoint, expected);
    画面高さ d(QSize(qRound(screen::pixelsToTwipsX(desktop.width())), qRound(screen::pixelsToTwipsY(desktop.height()))));
    QCOMPARE(screen::作業領域(), QRect(QPoint(0, 0), desktop));
    QMainWindow m;
    const 暫定 主画面(screen_place::主画面判定設定, この窓(&m));
    m.setGeometry(main);
    QDialog dlg;
    if (visible) {
      dlg.setFixedSize(size);
      dlg.show();
      screen_place::中央配置(&dlg, &m, raise);
    } else {
      QCOMPARE(dlg.frameGeometry().size(), QSize(640, 480));
      screen_place::中央配置(&dlg, &m, raise);
      dlg.setFixedSize(size);
      dlg.show();
    }
    QCOMPARE(dlg.frameGeometry().topLeft(), expected);
    QCOMPARE(dlg.size(), size);
    // Shown again after the user dragged it off the desktop, it comes back.
    dlg.hide();
    dlg.move(desktop.width() - 10, desktop.height() - 10);
    dlg.show();
    QVERIFY(QRect(QPoint(0, 0), desktop).contains(dlg.frameGeometry().topLeft()));
    if (size.height() <= desktop.height())
      QVERIFY(QRect(QPoint(0, 0), desktop).contains(dlg.frameGeometry()));
  }

  // A screen restored by the placement rule is kept on the desktop when its
  // real size is larger than the one it was placed with.
  void restoredScreenStaysOnTheDesktop() {
    TempBooks books;
    画面高さ d(QSize(24000, 18000));
    主窓 m({0, 0, 24000, 18000});
    window_placement::保存("選択_マスター", 位置(12000, 6000, 9000, 4000));
    QDialog w;
    w.setObjectName("選択_マスター");
    フォーム位置復元(&w, 0, 0);
    QCOMPARE_TWIPS(画面矩形(&w).top(), 12000);
    w.setMinimumHeight(screen::twipsToPixelsY(9000));
    w.show();
    const QRect 領域 = screen::作業領域();
    QCOMPARE(w.frameGeometry().bottom(), 領域.bottom());
    QCOMPARE_TWIPS(画面矩形(&w).left(), 6000);
  }

  // A placement saved on a larger screen, restored on a smaller one: a book
  // window built inside the main window and then put into the work area, one
  // restored in its frame there, and a window of its own. Each stays inside
  // the area it opens in, shrunk to it where it is larger, moved in where it
  // runs past an edge; one that fits keeps its place.
  void savedOnALargerScreenStaysInside_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<フォーム位置>("saved");
    QTest::addColumn<bool>("shrunk");
    // as the journal browser is saved on 1280 x 1024: 100 px in, 1150 x 850
    const フォーム位置 大 = 位置(1500, 1500, 17250, 12750);
    const フォーム位置 下 = 位置(9000, 6000, 9000, 4500);
    const フォーム位置 収まる = 位置(300, 450, 9000, 6000);
    for (const QString k : {"built, then into the work area", "restored in its frame", "a window of its own"}) {
      QTest::newRow(qPrintable(k + QString(": taller than the area"))) << k << 大 << true;
      QTest::newRow(qPrintable(k + QString(": below the area's bottom"))) << k << 下 << false;
      QTest::newRow(qPrintable(k + QString(": wider than the area")))
          << k << 位置(0, 3000, 24000, 6000) << true;
      QTest::newRow(qPrintable(k + QString(": fits"))) << k << 収まる << false;
    }
  }
  void savedOnALargerScreenStaysInside() {
    QFETCH(QString, kind);
    QFETCH(フォーム位置, saved);
    QFETCH(bool, shrunk);
    TempBooks books;
    // 1366 x 768, the main window over it with a menu bar
    画面高さ d(QSize(20490, 11520));
    主窓 m({0, 0, 20490, 11520});
    m.w.menuBar()->addMenu("表示");
    m.w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m.w));
    window_placement::保存("補_仕訳データー修正", saved);
    QRect 域, 置き場;
    QWidget* 枠 = nullptr;
    QWidget* w = nullptr;
    QDialog own(&m.w);
    if (kind.startsWith("built")) {
      w = new 保存する画面("補_仕訳データー修正", &m.w);
      w->setProperty("MDI子", true);
      フォーム位置復元(w, 0, 0);
      枠 = 作業域へ入れる(m.area, w);
      枠->show();
    } else if (kind.startsWith("restored")) {
      w = m.子("補_仕訳データー修正");
      枠 = w->parentWidget();
      フォーム位置復元(w, 0, 0);
    } else {
      w = 枠 = &own;
      own.setObjectName("補_仕訳データー修正");
      フォーム位置復元(&own, 0, 0);
      own.show();
      QVERIFY(QTest::qWaitForWindowExposed(&own));
    }
    QCoreApplication::processEvents();
    QRect g;
    if (枠->isWindow()) {
      域 = screen::作業領域();
      g = 枠->frameGeometry();
    } else {
      域 = m.area->viewport()->rect();
      g = 枠->geometry();
    }
    QVERIFY2(域.contains(g), qPrintable(QString("%1,%2 %3x%4 outside %5x%6")
                                           .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
                                           .arg(域.width()).arg(域.height())));
    const QSize 保存 = QSize(screen::twipsToPixelsX(saved.W), screen::twipsToPixelsY(saved.H));
    if (shrunk)
      QVERIFY(g.width() == 域.width() || g.height() == 域.height());
    else
      QCOMPARE(枠->size(), 保存);
    if (!shrunk && saved.T == 300 && !枠->isWindow()) QCOMPARE_TWIPS(画面矩形(w).left(), 450);
  }

  // The window manager answers a window's requests late and in any order. A
  // window of its own restored from a placement saved on a larger screen is
  // fitted once with its frame guessed too thin (played here by a desktop 6
  // pixels taller), then its real frame is known; whichever size the window
  // manager answers with last, the mapped one or the first fit's, the window
  // ends inside. Each answer is played as a resize of the platform window;
  // the window manager answers each request once.
  void lateAnswersEndInside_data() {
    QTest::addColumn<QList<int>>("answers");  // 0: the size it was mapped with, 1: the first fit's
    QTest::newRow("the mapped size, then the first fit's") << QList<int>{0, 1};
    QTest::newRow("the first fit's, then the mapped size") << QList<int>{1, 0};
    QTest::newRow("the mapped size alone") << QList<int>{0};
  }
  void lateAnswersEndInside() {
    QFETCH(QList<int>, answers);
    TempBooks books;
    // 1366 x 768, measured first as 1366 x 774
    画面高さ d(QSize(20490, 11610));
    主窓 m({0, 0, 20490, 11520});
    m.w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m.w));
    window_placement::保存("補_仕訳データー修正", 位置(1500, 1500, 17250, 12750));
    QDialog own(&m.w);
    own.setObjectName("補_仕訳データー修正");
    フォーム位置復元(&own, 0, 0);
    const QSize 保存 = own.size();
    own.show();
    QVERIFY(QTest::qWaitForWindowExposed(&own));
    QCoreApplication::processEvents();
    const QSize 初回 = own.size();
    QVERIFY(初回.height() < 保存.height());
    screen::設定(QSize(20490, 11520));
    const QRect 領域 = screen::作業領域();
    for (int a : answers) {
      own.windowHandle()->resize(a == 0 ? 保存 : 初回);
      for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    const QRect g = own.frameGeometry();
    QVERIFY2(領域.contains(g), qPrintable(QString("%1,%2 %3x%4 outside %5x%6")
                                           .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
                                           .arg(領域.width()).arg(領域.height())));
  }

  // While the window manager puts its frame on a window, the platform may
  // measure the window against a frame not yet grown to it: sides below
  // zero. That is no frame yet: a window answered then, with the size a
  // placement from a larger screen gave it, is fitted once its real frame
  // is known, here when it is activated again.
  void halfBuiltFrameIsNoFrame() {
    TempBooks books;
    画面高さ d(QSize(20490, 11520));  // 1366 x 768
    主窓 m({0, 0, 20490, 11520});
    m.w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m.w));
    window_placement::保存("補_仕訳データー修正", 位置(1500, 1500, 17250, 12750));
    QDialog own(&m.w);
    own.setObjectName("補_仕訳データー修正");
    std::optional<QMargins> 枠;  // none: not framed yet
    const 暫定 問い{screen_place::枠の問い設定, [&](const QWindow* h) {
                      return h == own.windowHandle() ? 枠.value_or(QMargins()) : h->frameMargins();
                    }};
    フォーム位置復元(&own, 0, 0);
    const QSize 保存 = own.size();
    own.show();
    QVERIFY(QTest::qWaitForWindowExposed(&own));
    QCoreApplication::processEvents();
    // The mapped size answered while the frame is 1 x 1 pixel.
    枠 = QMargins(0, 0, 1 - 保存.width(), 1 - 保存.height());
    own.windowHandle()->resize(保存);
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    枠 = QMargins(1, 20, 1, 5);
    m.w.activateWindow();
    QTRY_VERIFY(m.w.isActiveWindow());
    own.activateWindow();
    QTRY_VERIFY(own.isActiveWindow());
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    const QRect g = own.geometry().marginsAdded(*枠), 領域 = screen::作業領域();
    QVERIFY2(領域.contains(g), qPrintable(QString("%1,%2 %3x%4 outside %5x%6")
                                           .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
                                           .arg(領域.width()).arg(領域.height())));
  }

  // A window of its own mapped with its frame past the desktop's bottom is
  // moved up when shown; the window manager may answer the mapping late,
  // after the move, putting it back where it was mapped: it is moved in
  // again. A place the window never asked for is the user's: it stays.
  void lateMoveAnswersEndInside_data() {
    QTest::addColumn<QList<int>>("answers");  // 0: the place it was mapped at, 1: the fit's, 2: one never asked for
    QTest::addColumn<bool>("inside");
    QTest::newRow("the mapped place") << QList<int>{0} << true;
    QTest::newRow("the fit's, then the mapped place") << QList<int>{1, 0} << true;
    QTest::newRow("the user's place past the bottom: stays") << QList<int>{2} << false;
  }
  void lateMoveAnswersEndInside() {
    QFETCH(QList<int>, answers);
    QFETCH(bool, inside);
    TempBooks books;
    画面高さ d(QSize(20490, 11520));  // 1366 x 768
    主窓 m({0, 0, 20490, 11520});
    m.w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m.w));
    // kept inside the display's height by the placement rule, its frame not
    window_placement::保存("補_仕訳データー修正", 位置(9000, 1500, 9000, 4500));
    QDialog own(&m.w);
    own.setObjectName("補_仕訳データー修正");
    フォーム位置復元(&own, 0, 0);
    const QPoint 置き場 = own.geometry().topLeft();
    own.show();
    QVERIFY(QTest::qWaitForWindowExposed(&own));
    QCoreApplication::processEvents();
    const QRect 領域 = screen::作業領域();
    const QPoint 収めた = own.geometry().topLeft();
    QVERIFY(領域.contains(own.frameGeometry()));
    QVERIFY(収めた.y() < 置き場.y());
    for (int a : answers) {
      own.windowHandle()->setPosition(a == 0 ? 置き場 : a == 1 ? 収めた : 置き場 + QPoint(0, 40));
      for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    const QRect g = own.frameGeometry();
    QVERIFY2(領域.contains(g) == inside, qPrintable(QString("%1,%2 %3x%4 in %5x%6")
                                                    .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
                                                    .arg(領域.width()).arg(領域.height())));
  }

  // At a fractional scale (run at QT_SCALE_FACTOR=1.5 too) the window
  // manager's frame is whole pixels of the display, which Qt gives the
  // program rounded to its own (openbox's 5-pixel bottom edge as 3 at 1.5),
  // and the window's edges fall at its own pixels times the ratio, rounded.
  // A window restored from a larger screen, shrunk to the desktop, and a
  // dialog moved up from below it stand whole on the desktop in the
  // display's pixels.
  void fitsInTheDisplaysPixels_data() {
    QTest::addColumn<bool>("restored");
    QTest::newRow("restored from a larger screen, shrunk to the desktop") << true;
    QTest::newRow("centred below the desktop, moved up") << false;
  }
  void fitsInTheDisplaysPixels() {
    QFETCH(bool, restored);
    TempBooks books;
    画面高さ d(QSize(19200, 10800));  // 1280 x 720
    主窓 m({0, 0, 19200, 10800});
    const QMargins 枠(1, 20, 1, 5);  // openbox's, in the display's pixels
    const 暫定 問い{screen_place::枠の問い設定, [&](const QWindow* h) {
                      const qreal 比 = h->devicePixelRatio();
                      return QMargins(qRound(枠.left() / 比), qRound(枠.top() / 比), qRound(枠.right() / 比),
                                      qRound(枠.bottom() / 比));
                    }};
    m.w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m.w));
    QDialog own(&m.w);
    own.setObjectName("補_仕訳データー修正");
    if (restored) {
      window_placement::保存("補_仕訳データー修正", 位置(1500, 1500, 17250, 12750));
      フォーム位置復元(&own, 0, 0);
    } else {
      m.w.move(0, 400);
      screen_place::中央配置(&own, &m.w);
      own.setFixedSize(628, 575);
    }
    own.show();
    QVERIFY(QTest::qWaitForWindowExposed(&own));
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    const qreal 比 = own.devicePixelRatioF();
    const auto 画素 = [比](const QRect& r) {
      return QRect(QPoint(qRound(r.x() * 比), qRound(r.y() * 比)), QSize(qRound(r.width() * 比), qRound(r.height() * 比)));
    };
    const QRect g = 画素(own.geometry()).marginsAdded(枠), 領域 = 画素(screen::作業領域());
    QVERIFY2(領域.contains(g), qPrintable(QString("%1,%2 %3x%4 outside %5x%6 at %7")
                                           .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
                                           .arg(領域.width()).arg(領域.height()).arg(比)));
  }

  // Two monitors (the two_monitors run): a window of its own opened from the
  // main window on the right monitor opens there, whole on that monitor, at
  // its place beside the main window where it has one.
  void dialogOpensOnTheMainWindowsMonitor_data() {
    QTest::addColumn<行>("row");
    QTest::addColumn<QPoint>("expected");  // its inside's top-left, off the main window's; none: anywhere inside
    QTest::addColumn<bool>("centred");     // placed by its caller (中央配置), not by a saved placement
    QTest::newRow("never saved: centred on the main window") << 行() << QPoint() << false;
    QTest::newRow("saved beside the main window's corner: there")
        << 行(位置(1500, 3000, 9000, 6000)) << QPoint(200, 100) << false;
    QTest::newRow("saved past the monitor's right edge: moved in on it")
        << 行(位置(1500, 24000, 9000, 6000)) << QPoint() << false;
    QTest::newRow("centred by its caller") << 行() << QPoint() << true;
  }
  void dialogOpensOnTheMainWindowsMonitor() {
    QFETCH(行, row);
    QFETCH(QPoint, expected);
    QFETCH(bool, centred);
    if (QGuiApplication::screens().size() < 2) QSKIP("needs two screens (the two_monitors run)");
    TempBooks books;
    QScreen* 右 = QGuiApplication::screens().at(1);
    const QRect 領域 = 右->availableGeometry();
    主窓 m;
    m.w.setGeometry(領域.x() + 50, 領域.y() + 20, 1600, 950);
    m.w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m.w));
    if (row) window_placement::保存("補_仕訳データー修正", *row);
    QDialog own(&m.w);
    own.setObjectName("補_仕訳データー修正");
    if (centred) {
      screen_place::中央配置(&own, &m.w);
      own.setFixedSize(628, 575);
    } else {
      フォーム位置復元(&own, 0, 0);
    }
    own.show();
    QVERIFY(QTest::qWaitForWindowExposed(&own));
    QCoreApplication::processEvents();
    const QRect g = own.frameGeometry();
    QVERIFY2(領域.contains(g), qPrintable(QString("%1,%2 %3x%4 outside %5,%6 %7x%8")
                                           .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
                                           .arg(領域.x()).arg(領域.y()).arg(領域.width()).arg(領域.height())));
    QCOMPARE(own.screen(), 右);
    if (!expected.isNull()) QCOMPARE(own.geometry().topLeft() - m.w.geometry().topLeft(), expected);
  }

  // A window not shown yet, standing past the desktop's bottom-right corner:
  // kept where it is until it is shown when it may still have its stand-in
  // size, moved in at once when its size is its own; inside once shown
  // either way, and again when shown after being dragged off.
  void keptInsideNowOrFromItsShowing_data() {
    QTest::addColumn<screen_place::初めは>("first");
    QTest::addColumn<bool>("movedAtOnce");
    QTest::newRow("when shown") << screen_place::初めは::表示中なら << false;
    QTest::newRow("at once") << screen_place::初めは::今すぐ << true;
  }
  void keptInsideNowOrFromItsShowing() {
    QFETCH(screen_place::初めは, first);
    QFETCH(bool, movedAtOnce);
    画面高さ d(QSize(15360, 11520));  // 1024 x 768
    const QRect 領域 = screen::作業領域();
    QDialog dlg;
    dlg.setFixedSize(300, 200);
    const QPoint 外(領域.right() - 100, 領域.bottom() - 50);
    dlg.move(外);
    screen_place::作業領域内へ保つ(&dlg, first);
    QCOMPARE(dlg.pos() != 外, movedAtOnce);
    if (movedAtOnce) QVERIFY(領域.contains(dlg.geometry()));
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QTRY_VERIFY(領域.contains(dlg.frameGeometry()));
    QCOMPARE(dlg.size(), QSize(300, 200));
    dlg.hide();
    dlg.move(外);
    dlg.show();
    QTRY_VERIFY(領域.contains(dlg.frameGeometry()));
  }

  // ---- back to the defaults ------------------------------------------------

  void resetWithOnlyTheMenuScreenOpen() {
    TempBooks books;
    画面高さ d(QSize(24000, 18000));
    主窓 m({1500, 1200, 9000, 7500});
    m.w.show();
    QWidget* menu = m.子("メニューFORM", {0, 0, 6000, 4500});
    const 暫定 メニュー画面(screen_place::メニュー画面判定設定, この窓(menu));
    window_placement::保存("会計_振替入力", 位置(1, 2, 3, 4));
    const QRect before = m.w.geometry(), menuBefore = menu->parentWidget()->geometry();

    MsgResponder r;
    r.答え({msgbox::vbNo});
    フォーム位置初期化();
    QCOMPARE(r.件数(), 1);
    QCOMPARE(r.記録()[0].本文, "各フォームの 表示位置や 大きさを 既定の位置と サイズに 戻します\r\r");
    QCOMPARE(r.記録()[0].形式, int(msgbox::vbYesNo));
    QVERIFY(r.記録()[0].題名.isEmpty());
    QCOMPARE(m.w.geometry(), before);
    QCOMPARE(menu->parentWidget()->geometry(), menuBefore);
    QCOMPARE(行数(), 1);
  }

  void resetClosesTheOthersAndForgetsEverything() {
    TempBooks books;
    画面高さ d(QSize(24000, 18000));
    主窓 m({1500, 1200, 9000, 7500});
    m.w.show();
    QWidget* menu = m.子("メニューFORM", {0, 0, 6000, 4500});
    const 暫定 メニュー画面(screen_place::メニュー画面判定設定, この窓(menu));
    QPointer<QWidget> child = m.子("会計_振替入力", {300, 300, 6000, 4500});
    保存する画面 outside("選択_マスター");
    画面矩形設定(&outside, {3000, 3000, 6000, 4500});
    outside.show();

    MsgResponder r;
    r.答え({msgbox::vbYes});
    フォーム位置初期化();
    QCOMPARE(r.本文一覧(), QStringList{"各フォームの 表示を 既定の位置に実行しますと\r\r表示中の画面は "
                                       "メニュー画面以外は　全て　閉じられます\r\r実行しますか?"});
    QVERIFY(!outside.isVisible());
    QVERIFY(!child || !child->isVisible());
    QVERIFY(menu->isVisible());
    // The closing screens saved their rows; the reset forgets them all.
    QCOMPARE(行数(), 0);

    // The main window at least 10500 x 13500, centred on the display.
    const QRectF g = 画面矩形(&m.w);
    QCOMPARE_TWIPS(g.height(), 10500);
    QCOMPARE_TWIPS(g.width(), 13500);
    QCOMPARE_TWIPS(g.left(), (24000 - 13500) / 2.0 - 100);
    QCOMPARE_TWIPS(g.top(), (18000 - 10500) / 2.0 - 400);
    // The menu screen at its reset size, as it first opens: its frame's
    // title bar and edges come around it. The frame centred in the main
    // window, as its activation centres it.
    QCOMPARE_TWIPS(screen::pixelsToTwipsX(menu->width()), 11500);
    QCOMPARE_TWIPS(screen::pixelsToTwipsY(menu->height()), 7500);
    const QRectF mg = 画面矩形(menu);
    QVERIFY(mg.height() > 7500);
    QCOMPARE_TWIPS(mg.left(), (g.width() - mg.width()) / 2 - 100);
    QCOMPARE_TWIPS(mg.top(), (g.height() - mg.height()) / 2 - 400);
  }

  // The reset puts a main window whole on the display, its frame included.
  void resetPutsTheMainWindowOnTheDisplay_data() {
    QTest::addColumn<戻し例>("row");
    QTest::newRow("saved on a second monitor (x 1330, 1800 wide), back on one of 1280 x 1024")
        << 戻し例{.画面 = {19200, 15360}, .主 = {19950, 300, 27000, 13000}, .高さ = 13000, .上 = (15360 - 13000) / 2.0 - 400};
    QTest::newRow("as wide as the display: its title bar on the display")
        << 戻し例{.画面 = {12990, 9990}, .主 = {0, 0, 9000, 7500}, .高さ = 9990 - 400};
  }
  void resetPutsTheMainWindowOnTheDisplay() {
    QFETCH(戻し例, row);
    TempBooks books;
    画面高さ d(row.画面);
    主窓 m(row.主);
    m.w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m.w));
    const QMargins 縁 = m.w.windowHandle()->frameMargins();
    MsgResponder r;
    フォーム位置初期化();
    const QRectF g = 画面矩形(&m.w);
    QCOMPARE_TWIPS(g.width(), row.画面.width() - screen::pixelsToTwipsX(縁.left() + 縁.right()));
    QCOMPARE_TWIPS(g.height(), row.高さ);
    QCOMPARE_TWIPS(g.left(), screen::pixelsToTwipsX(縁.left()));
    QCOMPARE_TWIPS(g.top(), row.上.value_or(screen::pixelsToTwipsY(縁.top())));
  }

  // Taken out of maximised, the main window has its restored size again and
  // keeps the restored height while only the width is raised.
  void resetOfAMaximisedMainWindowFallsBackToItsRestoredSize() {
    TempBooks books;
    画面高さ d(QSize(24000, 18000));
    主窓 m({0, 0, 15000, 7500});
    m.w.showMaximized();
    QTRY_VERIFY(m.w.isMaximized() && 画面矩形(&m.w).width() != 15000);
    const QRectF max = 画面矩形(&m.w);
    if (max.width() >= 13500 || max.height() < 10500) QSKIP("needs a platform screen narrower than 13500 twips");
    MsgResponder r;
    フォーム位置初期化();
    QTRY_VERIFY(!m.w.isMaximized());
    QTest::qWait(20);
    const QRectF g = 画面矩形(&m.w);
    QCOMPARE_TWIPS(g.width(), 13500);
    QCOMPARE_TWIPS(g.height(), 7500);
    QCOMPARE_TWIPS(g.left(), (24000 - 13500) / 2.0 - 100);
    QCOMPARE_TWIPS(g.top(), (18000 - 7500) / 2.0 - 400);
  }

  // ---- the window a dialog belongs to -----------------------------------------

  // The main window with an MDI screen, a window of its own (as the slip is)
  // and the wait window; 開く窓 names the one whose dialog opens now.
  void dialogBelongsToTheWindowTheUserWorksIn_data() {
    QTest::addColumn<QString>("active");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing shown yet: the main window") << "" << "主窓";
    QTest::newRow("the main window") << "主窓" << "主窓";
    QTest::newRow("an MDI screen: its main window") << "子" << "主窓";
    QTest::newRow("a window of its own") << "伝票" << "伝票";
    QTest::newRow("the wait window is passed over: the main window") << "待機" << "主窓";
  }
  void dialogBelongsToTheWindowTheUserWorksIn() {
    QFETCH(QString, active);
    主窓 m;
    QWidget* 子 = m.子("子");
    auto* 入力 = new QLineEdit(子);
    QWidget 伝票(&m.w, Qt::Window);
    伝票.setObjectName("伝票");
    auto* 欄 = new QLineEdit(&伝票);
    QWidget 待機(nullptr, Qt::Tool);
    待機.setObjectName("待機");
    if (!active.isEmpty()) {
      m.w.show();
      伝票.show();
    }
    if (active.isEmpty()) {
      QCOMPARE(QApplication::activeWindow(), nullptr);
    } else if (active == "主窓" || active == "子") {
      m.w.activateWindow();
      QTRY_COMPARE(QApplication::activeWindow(), &m.w);
      if (active == "子") 入力->setFocus();
    } else {
      // A window counts as active while its parent is; wait for it itself.
      伝票.activateWindow();
      QTRY_COMPARE(QApplication::activeWindow(), &伝票);
      欄->setFocus();
      if (active == "待機") {
        // Shown while the slip works, it takes the focus with it.
        待機.show();
        待機.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &待機);
      }
    }
    QWidget* w = screen_place::開く窓();
    QVERIFY(w);
    QTEST(w->objectName(), "expected");
    // What the dialog is parented to, for the window manager as for Qt.
    QDialog d(w);
    QCOMPARE(d.parentWidget()->window()->objectName(), w->objectName());
  }

  // A card closed from a window of its own (as the slip is). Until the
  // window manager gives the keyboard to the next window, what opens belongs
  // to the window the card belonged to, not to the main window. When the
  // window manager hands the keyboard to the main window instead, or to no
  // window, it goes back to that window; a person choosing the main window
  // keeps it. The same when the slip is itself modal (the label editor and
  // its paper settings).
  void aClosedCardLeavesTheKeyboardToItsWindow_data() {
    QTest::addColumn<bool>("cardClosed");
    QTest::addColumn<bool>("toTheMainWindow");
    QTest::addColumn<bool>("modalSlip");
    QTest::newRow("the card closed, the keyboard to the main window: back to the slip") << true << true << false;
    QTest::newRow("the card closed, the keyboard to no window: back to the slip") << true << false << false;
    QTest::newRow("the main window chosen: it keeps the keyboard") << false << true << false;
    QTest::newRow("a modal slip, its card closed, the keyboard to no window: back to the slip")
        << true << false << true;
  }
  void aClosedCardLeavesTheKeyboardToItsWindow() {
    QFETCH(bool, cardClosed);
    QFETCH(bool, toTheMainWindow);
    QFETCH(bool, modalSlip);
    opening_window::見張り開始();
    主窓 m;
    m.w.show();
    QWidget 伝票(&m.w, Qt::Window);
    伝票.setObjectName("伝票");
    if (modalSlip) 伝票.setWindowModality(Qt::ApplicationModal);
    伝票.show();
    伝票.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &伝票);
    if (cardClosed) {
      {
        QDialog カード(&伝票);
        カード.show();
        カード.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &カード);
        カード.hide();
      }
      QCOMPARE(QApplication::activeWindow(), nullptr);
      QWidget* w = screen_place::開く窓();
      QVERIFY(w);
      QCOMPARE(w->objectName(), QString("伝票"));
    }
    // The window system reports where the keyboard went; here no window
    // manager moves it, so its report is given.
    if (toTheMainWindow) m.w.activateWindow();
    else if (cardClosed) emit qApp->focusWindowChanged(nullptr);
    if (cardClosed) {
      QTRY_COMPARE(QApplication::activeWindow(), &伝票);
    } else {
      QTRY_COMPARE(QApplication::activeWindow(), &m.w);
      QCoreApplication::processEvents();
      QCOMPARE(QApplication::activeWindow(), &m.w);
    }
  }

  // While a modal dialog is up, what it opens belongs to it, even when
  // another window is the active one for a moment.
  void aModalDialogOwnsWhatItOpens() {
    主窓 m;
    m.w.show();
    QWidget 伝票(&m.w, Qt::Window);
    伝票.show();
    伝票.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &伝票);
    QDialog 選択(screen_place::開く窓());
    QCOMPARE(選択.parentWidget(), &伝票);
    QWidget* 中で = nullptr;
    開いたら<QDialog>([&](QDialog* d) {
      中で = screen_place::開く窓();
      d->reject();
    });
    選択.exec();
    QCOMPARE(中で, &選択);
  }

  // A dialog kept for the run belongs to its opener while it is shown and
  // goes back to its former parent afterwards, so it outlives that opener
  // and keeps the place it was given.
  void keptDialogBelongsToItsOpenerOnlyWhileShown() {
    主窓 m;
    m.w.show();
    QPointer<QDialog> 常駐 = new QDialog(&m.w);
    常駐->move(120, 90);
    QWidget* 表示中の親 = nullptr;
    {
      QWidget 伝票(&m.w, Qt::Window);
      伝票.show();
      伝票.activateWindow();
      QTRY_COMPARE(QApplication::activeWindow(), &伝票);
      開いたら<QDialog>([&](QDialog* d) {
        表示中の親 = d->parentWidget();
        d->reject();
      });
      {
        const screen_place::開く間の親 親(常駐);
        常駐->exec();
      }
      QCOMPARE(表示中の親, &伝票);
      QCOMPARE(常駐->parentWidget(), &m.w);
      QCOMPARE(常駐->pos(), QPoint(120, 90));
    }
    QVERIFY(常駐);
    QVERIFY(常駐->isWindow());
  }
};

TRELMONT_TEST_MAIN(TestWindowPlacement)
#include "tst_window_placement.moc"
