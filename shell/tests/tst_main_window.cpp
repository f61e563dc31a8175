#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QFile>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QProxyStyle>
#include <QtTest>
#include <limits>
#include <sys/stat.h>

#include "books/ui/month_choice_dialog.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/ui/calculator_screen.h"
#include "common/ui/date_entry_dialog.h"
#include "masters/ui/scroll_pickers.h"
#include "name_block/ui/name_block_designer.h"
#include "print_forms/ui/invoice_design_screen.h"
#include "common/ui/wait_window.h"
#include "common/ui/window_placement_ui.h"
#include "platform/paths.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "shell/form_size_file.h"
#include "shell/ui/main_window.h"
#include "shell/ui/program_start.h"
#include "tests/support/desktop.h"
#include "tests/support/contrast.h"
#include "tests/support/fixture.h"
#include "tests/support/font_names.h"
#include "tests/support/responder.h"
#include "tests/support/seam.h"
#include "tests/support/test_main.h"

using namespace testsupport;

// The main window is never shown here: showing it runs the start-up, which
// has its own tests. Creation, placement, the exit road and the list need
// no showing.

namespace {

bool 近い(double a, double b) { return qAbs(a - b) <= 15; }
#define QCOMPARE_TWIPS(actual, expected)                                                               \
  QVERIFY2(近い(actual, expected), qPrintable(QString("%1 is %2, expected %3").arg(#actual).arg(actual).arg(expected)))

QString ファイル() { return paths::プログラムフォルダ() + "FORM_SIZE.dat"; }
QByteArray 内容() {
  QFile f(ファイル());
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

フォーム位置記録 記録(float T, float L, float H, float W, int16_t s) {
  フォーム位置記録 r;
  r.Top = T;
  r.Left = L;
  r.Height = H;
  r.Width = W;
  r.WindowState = s;
  return r;
}

struct 画面大きさ {
  explicit 画面大きさ(QSize twips) { screen::設定(twips); }
  ~画面大きさ() { screen::設定(std::nullopt); }
};

struct 運用 {
  QString previous = 運用形態;
  explicit 運用(const QString& v) { 運用形態 = v; }
  ~運用() { 運用形態 = previous; }
};

// Sends a close request as the window system does; true when accepted.
bool 閉じる要求(QWidget& w) {
  QCloseEvent e;
  QCoreApplication::sendEvent(&w, &e);
  return e.isAccepted();
}

const QStringList 一覧行 = {
    "先期繰越金の整理 = 帳簿を見る・印刷メニュー　[　Shift + 決算書ボタン クリック ]",
    "１２ヶ月以前のデータの変更 = スタート画面 [ Shift + 毎日のデータ入力ボタン　クリック ]",
    "追加した月度領域の削除 =  月度領域の追加作成 [ Shift + 開始ボタン クリック ]",
    "小切手印刷　=  買掛金帳  [　Shift + 閉じるボタン 右クリック  ]",
    "バージョンの初期化 = スタート画面  [　Shift + 終了ボタン 右クリック ]",
    "棚卸し表印刷　= 棚卸表ボタン右クリックで画面表示 ライン印刷選択可能",
};

}  // namespace

Q_DECLARE_METATYPE(フォーム位置記録)

class TestMainWindow : public QObject {
  Q_OBJECT
 private slots:
  // A new user's home has no program folder yet: the start makes it, so the
  // main window keeps its place there instead of ending the program.
  void aNewHomeGetsItsProgramFolder() {
    QTemporaryDir d;
    const QString 先 = d.path() + "/.local/share/trelmont/";
    const testsupport::暫定 家(testsupport::環境変数{"TRELMONT_HOME"}, 先.toUtf8());
    起動準備(*qApp);
    const bool できた = QDir(先).exists();
    bool 記録 = false;
    try {
      form_size::書込み(form_size::読込み());  // what the main window does on its way out
      記録 = QFile::exists(先 + "FORM_SIZE.dat");
    } catch (const std::exception&) {
    }
    QVERIFY(できた);
    QVERIFY(記録);
  }
  // The program is Japanese whatever the desktop's language: names of days
  // and months and the texts of dates and numbers. Run under an English
  // desktop as well.
  void theProgramIsJapaneseOnEveryDesktop() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    起動準備(*qApp);
    const QLocale l;
    QCOMPARE(l.language(), QLocale::Japanese);
    QCOMPARE(l.dayName(7), QString("日曜日"));
    QCOMPARE(l.monthName(12), QString("12月"));
    QCOMPARE(l.toString(QDate(2026, 12, 16), QLocale::ShortFormat), QString("2026/12/16"));
    QCOMPARE(l.toString(1234567), QString("1,234,567"));
  }
  // The screens take the forms' default font, whatever the desktop's is: a
  // control that names no font of its own draws in it.
  void screensTakeTheFormsDefaultFont() {
    QApplication::setFont(QFont("DejaVu Sans", 11));
    起動準備(*qApp);
    QLabel l("請求書コメント");
    QVERIFY2(testsupport::字体の族名(l.font()).contains("IPAPGothic"), qPrintable(QFontInfo(l.font()).family()));
    QCOMPARE(l.font().pointSizeF(), 9.0);
  }
  // A dark desktop theme gives the screens neither its style nor its text
  // colours: a caption on a form's light ground, a box's typed text and a
  // button's caption read dark on light, as on every desktop.
  void aDarkDesktopLeavesTheScreensReadable() {
    QApplication::setStyle("Windows");
    QPalette 暗(QColor(0xee, 0xee, 0xec), QColor(0x35, 0x35, 0x35));
    暗.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
    暗.setColor(QPalette::Text, QColor(0xee, 0xee, 0xec));
    QApplication::setPalette(暗);
    起動準備(*qApp);
    QWidget 画面;
    auto* 表題 = new QLabel("帳簿システム", &画面);
    control_array::背景設定(表題, QColor(0xC0, 0xFF, 0xFF));
    auto* 地のまま = new QLabel("伝票番号", &画面);
    auto* 品名 = new QLineEdit("ボールペン", &画面);
    auto* 釦 = new QPushButton("[F9] 参照", &画面);
    const auto 読める = [](const QWidget* w, QPalette::ColorRole 地, QPalette::ColorRole 字) {
      const double r = testsupport::対比(w->palette().color(地), w->palette().color(字));
      if (r >= testsupport::読める対比) return true;
      qWarning("%s: %.2f:1", qPrintable(w->metaObject()->className()), r);
      return false;
    };
    QVERIFY(読める(表題, QPalette::Window, QPalette::WindowText));
    QVERIFY(読める(地のまま, QPalette::Window, QPalette::WindowText));
    QVERIFY(読める(品名, QPalette::Base, QPalette::Text));
    QVERIFY(読める(釦, QPalette::Button, QPalette::ButtonText));
    // The forms' own grey, not the desktop's dark one.
    QVERIFY(testsupport::輝度(地のまま->palette().color(QPalette::Window)) > 0.5);
    QVERIFY(testsupport::輝度(品名->palette().color(QPalette::Base)) > 0.5);
    // Fusion, under the proxy that draws boxes on whole device pixels.
    const QStyle* 様式 = QApplication::style();
    if (auto* p = qobject_cast<const QProxyStyle*>(様式)) 様式 = p->baseStyle();
    QCOMPARE(様式->name(), QStringLiteral("fusion"));
  }
  // A theme plugin that puts its palette and font over the program's once
  // the event loop runs, or when the desktop's settings change, has them set
  // back; the program's own settings are set once, not again and again.
  void aThemeSettingColoursLaterIsSetBack() {
    起動準備(*qApp);
    QApplication::setPalette(QPalette(QColor(0xff, 0xff, 0xff), QColor(0x22, 0x20, 0x20)));
    QApplication::setFont(QFont("DejaVu Sans", 12));
    QTRY_VERIFY2(testsupport::字体の族名(QApplication::font()).contains("IPAPGothic"),
                 qPrintable(QFontInfo(QApplication::font()).family()));
    QCOMPARE(QApplication::font().pointSizeF(), 9.0);
    QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(0xef, 0xef, 0xef));
    QCOMPARE(QApplication::palette().color(QPalette::WindowText), QColor(Qt::black));
    struct 数える : QObject {
      int 回 = 0;
      bool eventFilter(QObject*, QEvent* e) override {
        回 += e->type() == QEvent::ApplicationPaletteChange || e->type() == QEvent::ApplicationFontChange;
        return false;
      }
    } 変化;
    qApp->installEventFilter(&変化);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    qApp->removeEventFilter(&変化);
    QCOMPARE(変化.回, 0);
  }
  // Every window, a work-area screen's title bar too, shows the program's
  // own icon, never the toolkit's.
  void windowsCarryTheProgramsIcon() {
    TempBooks books(false);
    起動準備(*qApp);
    QVERIFY(!QApplication::windowIcon().isNull());
    QCOMPARE(QApplication::windowIcon().pixmap(16).toImage(), QIcon(":/icons/trelmont.png").pixmap(16).toImage());
    MainWindow w;
    auto* 画面 = new QWidget;
    QMdiSubWindow* 枠 = w.findChild<QMdiArea*>()->addSubWindow(画面);
    QCOMPARE(枠->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
  }
  // A screen opened over another and closed gives the work area back to the
  // one that was on top before it, not to the first screen opened.
  void closingAScreenBringsBackTheOneUnder() {
    TempBooks books(false);
    MainWindow w;
    auto* 域 = w.findChild<QMdiArea*>();
    auto 開く = [域](const QString& 名) {
      auto* 画面 = new QWidget;
      画面->setObjectName(名);
      画面->setAttribute(Qt::WA_DeleteOnClose);
      QMdiSubWindow* 枠 = 域->addSubWindow(画面);
      枠->setAttribute(Qt::WA_DeleteOnClose);
      枠->show();
      域->setActiveSubWindow(枠);
      return 枠;
    };
    開く("メニューFORM");
    QMdiSubWindow* 下 = 開く("補_仕訳データー修正");
    QMdiSubWindow* 上 = 開く("各_試算表");
    QCOMPARE(域->activeSubWindow(), 上);
    上->close();
    QTRY_VERIFY(!上->isVisible());
    QTRY_COMPARE(域->activeSubWindow(), 下);
    QCOMPARE(域->subWindowList(QMdiArea::StackingOrder).last(), 下);
  }
  void creationSetsTheEditableMonths() {
    TempBooks books(false);
    編集可能月数 = 0;
    MainWindow w;
    QCOMPARE(編集可能月数, 12);
    QCOMPARE(w.objectName(), "MDI親");
    QCOMPARE(主画面(), &w);
  }

  void placementFromTheFile_data() {
    QTest::addColumn<bool>("file");
    QTest::addColumn<フォーム位置記録>("stored");
    QTest::addColumn<QSize>("display");
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<QRectF>("expected");  // left, top, width, height

    const QSize 大(24000, 18000), 小(12000, 9000);
    QTest::newRow("no file: maximised at display size")
        << false << フォーム位置記録() << 大 << true << QRectF(0, 0, 24000, 18000);
    QTest::newRow("all zeros: maximised at display size")
        << true << フォーム位置記録() << 大 << true << QRectF(0, 0, 24000, 18000);
    QTest::newRow("9000 tall: maximised, stored Top/Left ignored")
        << true << 記録(1500, 3000, 12000, 15000, 0) << 小 << true << QRectF(0, 0, 12000, 9000);
    QTest::newRow("9000 tall, stored maximised")
        << true << 記録(1500, 3000, 6000, 7500, 2) << 小 << true << QRectF(0, 0, 12000, 9000);
    QTest::newRow("Top -500 opens at 0")
        << true << 記録(-500, 600, 12000, 15000, 0) << 大 << false << QRectF(600, 0, 15000, 12000);
    // The clamps first, then the window whole on the display: moved up or
    // right until its bottom and left edges are on it.
    QTest::newRow("Top beyond half the display: half, then up to the bottom edge")
        << true << 記録(9600, 600, 12000, 15000, 0) << 大 << false << QRectF(600, 6000, 15000, 12000);
    QTest::newRow("Left below minus half: minus a quarter, then on the left edge")
        << true << 記録(600, -12600, 12000, 15000, 0) << 大 << false << QRectF(0, 600, 15000, 12000);
    QTest::newRow("Left exactly minus half: on the left edge")
        << true << 記録(600, -12000, 12000, 15000, 0) << 大 << false << QRectF(0, 600, 15000, 12000);
    QTest::newRow("Left beyond half: half, then in to the right edge")
        << true << 記録(600, 12600, 12000, 15000, 0) << 大 << false << QRectF(9000, 600, 15000, 12000);
    QTest::newRow("Left beyond half, narrow enough: half")
        << true << 記録(600, 12600, 12000, 13500, 0) << 大 << false << QRectF(10500, 600, 13500, 12000);
    // Saved on a second monitor (x 1330, 1800 wide), back on one 1280 x 1024.
    QTest::newRow("saved on a second monitor: whole on the one there is")
        << true << 記録(300, 19950, 13000, 27000, 0) << QSize(19200, 15360) << false
        << QRectF(0, 300, 19200, 13000);
    QTest::newRow("wider and taller than the display: shrunk to it")
        << true << 記録(600, 600, 20000, 30000, 0) << 大 << false << QRectF(0, 0, 24000, 18000);
    QTest::newRow("maximised, restore size wider than the display: shrunk to it")
        << true << 記録(600, 600, 12000, 30000, 2) << 大 << true << QRectF(0, 600, 24000, 12000);
    QTest::newRow("normal 8000 x 12000 opens 10000 x 13500")
        << true << 記録(600, 600, 8000, 12000, 0) << 大 << false << QRectF(600, 600, 13500, 10000);
    QTest::newRow("stored maximised: restore size as stored, no minimum")
        << true << 記録(600, 600, 8000, 12000, 2) << 大 << true << QRectF(600, 600, 12000, 8000);
    // A damaged file: the first-use placement, never off the screen.
    QTest::newRow("NaN Top: as first use")
        << true << 記録(std::numeric_limits<float>::quiet_NaN(), 600, 12000, 15000, 0) << 大 << true << QRectF(0, 0, 24000, 18000);
    QTest::newRow("infinite Width: as first use")
        << true << 記録(600, 600, 12000, std::numeric_limits<float>::infinity(), 0) << 大 << true << QRectF(0, 0, 24000, 18000);
    QTest::newRow("Left far beyond any screen: as first use")
        << true << 記録(600, -3e30f, 12000, 15000, 0) << 大 << true << QRectF(0, 0, 24000, 18000);
  }
  void placementFromTheFile() {
    QFETCH(bool, file);
    QFETCH(フォーム位置記録, stored);
    QFETCH(QSize, display);
    QFETCH(bool, maximised);
    QFETCH(QRectF, expected);
    TempBooks books(false);
    QFile::remove(ファイル());
    if (file) form_size::書込み(stored);
    画面大きさ d(display);

    MainWindow w;
    QCOMPARE(bool(w.windowState() & Qt::WindowMaximized), maximised);
    const QRectF g = 画面矩形(&w);
    QCOMPARE_TWIPS(g.left(), expected.left());
    QCOMPARE_TWIPS(g.top(), expected.top());
    QCOMPARE_TWIPS(g.width(), expected.width());
    QCOMPARE_TWIPS(g.height(), expected.height());
    QVERIFY(QFile::exists(ファイル()));
  }

  // On two monitors (tests/support/two_monitors.json: 1280 x 1024 on the left,
  // the primary, 1920 x 1080 on its right), in pixels: the window comes back
  // whole on the monitor it mostly lies on, on the primary when it lies on
  // none (a monitor no longer there).
  void placementOnTwoMonitors_data() {
    QTest::addColumn<QRect>("saved");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("on the right monitor: stays there") << QRect(1330, 20, 1800, 900) << QRect(1330, 20, 1800, 900);
    QTest::newRow("over the right edge of the right one: moved in")
        << QRect(2000, 20, 1800, 900) << QRect(1400, 20, 1800, 900);
    QTest::newRow("mostly on the left one: whole on it") << QRect(300, 20, 1200, 900) << QRect(80, 20, 1200, 900);
    QTest::newRow("on a monitor no longer there: on the primary, shrunk")
        << QRect(3400, 20, 1800, 900) << QRect(0, 20, 1280, 900);
  }
  void placementOnTwoMonitors() {
    QFETCH(QRect, saved);
    QFETCH(QRect, expected);
    if (QGuiApplication::screens().size() < 2) QSKIP("needs two screens (the two_monitors run)");
    TempBooks books(false);
    form_size::書込み(記録(float(screen::pixelsToTwipsY(saved.y())), float(screen::pixelsToTwipsX(saved.x())),
                          float(screen::pixelsToTwipsY(saved.height())), float(screen::pixelsToTwipsX(saved.width())), 0));
    MainWindow w;
    QVERIFY(!w.isMaximized());
    QCOMPARE(w.geometry(), expected);
  }

  // Every window that places itself opens on the monitor the main window
  // stands on (the right one of tests/support/two_monitors.json), within it,
  // never clamped to the primary: the invoice and name-block designs
  // centred on the main window, the pickers asked for near its right edge.
  void screensThatPlaceThemselvesOpenOnItsMonitor_data() {
    QTest::addColumn<QString>("screen");
    for (const char* n : {"請求書デザイン", "社名欄デザイン", "年月選択", "年月日入力", "電卓", "担当者一覧"})
      QTest::newRow(n) << QString(n);
  }
  void screensThatPlaceThemselvesOpenOnItsMonitor() {
    QFETCH(QString, screen);
    if (QGuiApplication::screens().size() < 2) QSKIP("needs two screens (the two_monitors run)");
    TempBooks books;
    年号表読込み();
    QScreen* 右 = QGuiApplication::screens().at(1);
    const QRect 領域 = 右->availableGeometry();
    QWidget 主;
    主.setObjectName("MDI親");
    const testsupport::暫定 主画面判定(screen_place::主画面判定設定, testsupport::この窓(&主));
    主.setGeometry(領域.x() + 50, 領域.y() + 20, 1800, 950);
    主.show();
    QVERIFY(QTest::qWaitForWindowExposed(&主));
    // Near the right edge of the right monitor, in twips of the desktop.
    const double 左 = screen::pixelsToTwipsX(領域.right() - 20), 上 = screen::pixelsToTwipsY(領域.y() + 400);
    QLineEdit 欄(&主);
    std::unique_ptr<QWidget> w;
    if (screen == "請求書デザイン") {
      w = std::make_unique<InvoiceDesignScreen>();
    } else if (screen == "社名欄デザイン") {
      w = std::make_unique<NameBlockDesigner>();
    } else if (screen == "年月選択") {
      auto* d = new MonthChoiceDialog;
      w.reset(d);
      d->開始("202601", 左, 上);
    } else if (screen == "年月日入力") {
      auto* d = new DateEntryDialog;
      w.reset(d);
      d->準備("日", "2027/01/01", 左, 上, 1);
    } else if (screen == "電卓") {
      auto* d = new CalculatorScreen;
      w.reset(d);
      d->関数準備(&欄, 左, 上, QString());
    } else {
      w = std::make_unique<StaffPicker>(&主);
      w->move(screen::twipsToPixelsX(左), screen::twipsToPixelsY(上));
    }
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QCoreApplication::processEvents();
    const QRect g = w->frameGeometry();
    QVERIFY2(領域.contains(g), qPrintable(QString("%1,%2 %3x%4 outside %5,%6 %7x%8")
                                           .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
                                           .arg(領域.x()).arg(領域.y()).arg(領域.width()).arg(領域.height())));
    QCOMPARE(w->screen(), 右);
  }

  void savedPlacement_data() {
    QTest::addColumn<int>("state");
    QTest::newRow("normal") << int(Qt::WindowNoState);
    QTest::newRow("maximised") << int(Qt::WindowMaximized);
  }
  void savedPlacement() {
    QFETCH(int, state);
    TempBooks books(false);
    画面大きさ d(QSize(24000, 18000));
    MainWindow w;
    画面矩形設定(&w, {900, 600, 15000, 12000});
    w.setWindowState(Qt::WindowStates(state));
    const QRectF g = 画面矩形(&w);
    w.FORM状態保存();
    const フォーム位置記録 r = form_size::読込み();
    QCOMPARE(r.Top, float(g.top()));
    QCOMPARE(r.Left, float(g.left()));
    QCOMPARE(r.Height, float(g.height()));
    QCOMPARE(r.Width, float(g.width()));
    QCOMPARE(r.WindowState, int16_t(state == Qt::WindowMaximized ? 2 : 0));
  }

  // A FORM_SIZE.dat that cannot be read (a folder or a FIFO in its place):
  // the window is made as at a first use, and the end does not write over
  // what lies there, nor fails on it.
  void aFileThatCannotBeReadPlacesAsAtAFirstUse_data() {
    QTest::addColumn<bool>("fifo");
    QTest::newRow("a folder") << false;
    QTest::newRow("a FIFO") << true;
  }
  void aFileThatCannotBeReadPlacesAsAtAFirstUse() {
    QFETCH(bool, fifo);
    TempBooks books(false);
    画面大きさ d(QSize(24000, 18000));
    QFile::remove(ファイル());
    if (fifo)
      QVERIFY(::mkfifo(QFile::encodeName(ファイル()).constData(), 0600) == 0);
    else
      QVERIFY(QDir().mkpath(ファイル()));
    MsgResponder r;
    MainWindow w;
    QVERIFY(w.windowState() & Qt::WindowMaximized);
    w.FORM状態保存();
    QCOMPARE(r.件数(), 0);  // said once, by the start
    const QFileInfo fi(ファイル());
    QVERIFY(fifo ? !fi.isFile() && fi.exists() : fi.isDir());
  }

  void minimisedSavesNothing() {
    TempBooks books(false);
    画面大きさ d(QSize(24000, 18000));
    form_size::書込み(記録(600, 900, 12000, 15000, 0));
    const QByteArray before = 内容();
    MainWindow w;
    画面矩形設定(&w, {0, 0, 13500, 10500});
    w.setWindowState(Qt::WindowMinimized);
    w.FORM状態保存();
    QCOMPARE(内容(), before);
  }

  void activationCentresTheMenuScreen_data() {
    QTest::addColumn<bool>("maximised");
    QTest::newRow("normal") << false;
    QTest::newRow("maximised stays") << true;
  }
  void activationCentresTheMenuScreen() {
    QFETCH(bool, maximised);
    TempBooks books(false);
    画面大きさ d(QSize(24000, 18000));
    MainWindow w;
    w.setWindowState(Qt::WindowNoState);
    画面矩形設定(&w, {900, 600, 15000, 12000});
    auto* menu = new QWidget;
    menu->setObjectName("メニューFORM");
    QMdiSubWindow* sub = w.作業域()->addSubWindow(menu);
    sub->show();
    画面矩形設定(menu, {0, 0, 6000, 4500});
    if (maximised) sub->setWindowState(Qt::WindowMaximized);
    const QRect before = sub->geometry();
    w.メニュー画面中央配置();
    if (maximised) {
      QCOMPARE(sub->geometry(), before);
      return;
    }
    const QRectF g = 画面矩形(menu);
    QCOMPARE_TWIPS(g.left(), (15000 - 6000) / 2.0 - 100);
    QCOMPARE_TWIPS(g.top(), (12000 - 4500) / 2.0 - 400);
    QCOMPARE_TWIPS(g.width(), 6000);
  }

  // ---- the exit road on a client ---------------------------------------------

  void clientAnswersYes() {
    TempBooks books(false);
    画面大きさ d(QSize(24000, 18000));
    運用 client("クライアント");
    QFile::remove(ファイル());
    MainWindow w;
    画面矩形設定(&w, {900, 600, 15000, 12000});
    MsgResponder r;
    r.答え({msgbox::vbYes});
    EndCatcher end;
    bool ended = false;
    try {
      閉じる要求(w);
    } catch (const program_end::終了&) {
      ended = true;
    }
    QVERIFY(ended);
    QCOMPARE(end.回数(), 1);
    QCOMPARE(r.件数(), 1);
    QCOMPARE(r.記録()[0].本文, "Sorvaneを 終了しますか ?");
    QCOMPARE(r.記録()[0].形式, msgbox::vbYesNo + msgbox::vbQuestion);
    QVERIFY(r.記録()[0].題名.isEmpty());
    const フォーム位置記録 saved = form_size::読込み();
    QCOMPARE_TWIPS(saved.Top, 600);
    QCOMPARE_TWIPS(saved.Left, 900);
    QCOMPARE_TWIPS(saved.Width, 15000);
    QCOMPARE_TWIPS(saved.Height, 12000);
    QCOMPARE(saved.WindowState, int16_t(0));
  }

  void clientAnswersNo() {
    TempBooks books(false);
    運用 client("クライアント");
    form_size::書込み(記録(600, 900, 12000, 15000, 0));
    const QByteArray before = 内容();
    MainWindow w;
    画面矩形設定(&w, {0, 0, 13500, 10500});
    MsgResponder r;
    r.答え({msgbox::vbNo});
    EndCatcher end;
    QVERIFY(!閉じる要求(w));
    QCOMPARE(end.回数(), 0);
    QCOMPARE(r.件数(), 1);
    QCOMPARE(内容(), before);
  }

  // ---- hidden functions ------------------------------------------------------

  // A receipt's file at the counter is said on the status bar, not in a
  // box; the bar shows only while it says something.
  void quietRunTellsOnTheStatusBar() {
    TempBooks books(false);
    MsgResponder msg;
    MainWindow w;
    auto* bar = w.findChild<QStatusBar*>("保存案内");
    QVERIFY(bar);
    QVERIFY(bar->isHidden());
    const auto 元 = printing::システムプリンター設定(nullptr);
    {
      printing::印刷一括 レシート(printing::印刷一括::案内::箱なし);
      printing::Printer().Print("レシート");
      printing::Printer().EndDoc();
      レシート.終了();
    }
    printing::システムプリンター設定(元);
    QCOMPARE(msg.件数(), 0);
    const QStringList files = QDir(printing::PDFフォルダ()).entryList({"*.pdf"}, QDir::Files);
    QCOMPARE(files.size(), qsizetype(1));
    QCOMPARE(bar->currentMessage(), "印刷内容を次のファイルに保存しました。 " + printing::PDFフォルダ() + files[0]);
    QVERIFY(!bar->isHidden());
    bar->clearMessage();
    QVERIFY(bar->isHidden());
  }

  void hiddenFunctionsText() {
    QString expected;
    for (const QString& line : 一覧行) expected += line + "\r\r";
    QCOMPARE(MainWindow::隠し機能一覧文(), expected);
  }

  void hiddenFunctionsOnShiftLeftPress_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("onChild");
    QTest::addColumn<bool>("shown");
    QTest::newRow("Shift + left") << int(Qt::LeftButton) << int(Qt::ShiftModifier) << false << true;
    QTest::newRow("left alone") << int(Qt::LeftButton) << int(Qt::NoModifier) << false << false;
    QTest::newRow("Shift + right") << int(Qt::RightButton) << int(Qt::ShiftModifier) << false << false;
    QTest::newRow("Ctrl + Shift + left") << int(Qt::LeftButton) << int(Qt::ShiftModifier | Qt::ControlModifier) << false
                                         << false;
    QTest::newRow("Shift + Alt + left") << int(Qt::LeftButton) << int(Qt::ShiftModifier | Qt::AltModifier) << false
                                        << false;
    QTest::newRow("Shift + left on a screen") << int(Qt::LeftButton) << int(Qt::ShiftModifier) << true << false;
  }
  void hiddenFunctionsOnShiftLeftPress() {
    QFETCH(int, button);
    QFETCH(int, modifiers);
    QFETCH(bool, onChild);
    QFETCH(bool, shown);
    TempBooks books(false);
    MainWindow w;
    w.resize(800, 600);
    QWidget* target = w.作業域()->viewport();
    if (onChild) {
      auto* screen = new QWidget;
      screen->setObjectName("会計_振替入力");
      QMdiSubWindow* sub = w.作業域()->addSubWindow(screen);
      sub->setGeometry(10, 10, 300, 200);
      sub->show();
      target = screen;
    }
    MsgResponder r;
    QTest::mousePress(target, Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers), QPoint(50, 50));
    QCOMPARE(r.件数(), shown ? 1 : 0);
    if (shown) {
      QCOMPARE(r.記録()[0].本文, MainWindow::隠し機能一覧文());
      QCOMPARE(r.記録()[0].形式, int(msgbox::vbOKOnly));
      QVERIFY(r.記録()[0].題名.isEmpty());
    }
  }

  // ---- the wait window ---------------------------------------------------------

  void waitWindowDefaults() {
    TempBooks books(false);
    画面大きさ d(QSize(24000, 18000));
    MainWindow w;
    待機中表示(0, "");
    WaitWindow& wait = 待機画面();
    QCOMPARE(wait.表示文(), " 少しお待ち下さい ");
    QFont f("ＭＳ ゴシック");
    f.setPointSizeF(30);
    const QFontMetrics fm(f);
    QCOMPARE(wait.size(), QSize(fm.horizontalAdvance(" 少しお待ち下さい "), fm.height()));
    QVERIFY(wait.isVisible());
    待機終了();
    QVERIFY(!wait.isVisible());
  }

  void waitWindowGrowsWithItsTextCentredOnTheMainWindow() {
    TempBooks books(false);
    画面大きさ d(QSize(24000, 18000));
    MainWindow w;
    w.setWindowState(Qt::WindowNoState);
    w.setGeometry(100, 80, 300, 200);
    const QString text = QString("長い説明文").repeated(12);
    待機中表示(24, text);
    WaitWindow& wait = 待機画面();
    QFont f("ＭＳ ゴシック");
    f.setPointSizeF(24);
    QCOMPARE(wait.width(), QFontMetrics(f).horizontalAdvance(text));
    QVERIFY(wait.frameGeometry().width() > w.frameGeometry().width());
    const QRect m = w.frameGeometry(), g = wait.frameGeometry();
    // Pixels round the halves.
    QVERIFY2(qAbs(g.center().x() - m.center().x()) <= 2, qPrintable(QString("%1 vs %2").arg(g.center().x()).arg(m.center().x())));
    QVERIFY2(qAbs(g.center().y() - m.center().y()) <= 2, qPrintable(QString("%1 vs %2").arg(g.center().y()).arg(m.center().y())));
    QVERIFY(g.left() < m.left());
    待機終了();
  }

  // Damage met while a modal screen is up (the customer card reading the
  // postal dictionary): the screen closes at once and the damaged book's
  // road runs once its loop has returned; a box over it (the failure's own
  // notice) is waited for first.
  void damageOfferClosesModalScreens_data() {
    QTest::addColumn<bool>("box");
    QTest::newRow("modal screen") << false;
    QTest::newRow("box over a modal screen") << true;
  }
  void damageOfferClosesModalScreens() {
    QFETCH(bool, box);
    TempBooks books;
    MainWindow w;
    QStringList 順;
    bool 箱の間に道 = false;
    QPointer<QDialog> 画面 = new QDialog(&w);
    画面->setObjectName("顧客カード");
    QPointer<QMessageBox> 箱;
    QTimer::singleShot(0, 画面, [&] {
      if (box) {
        箱 = new QMessageBox(QMessageBox::Critical, "", "帳簿データが 壊れているか 帳簿データでは ありません",
                             QMessageBox::Ok, 画面);
        箱->setWindowModality(Qt::ApplicationModal);
        箱->show();
      }
      損傷時の案内を出す([&] { 順 << "道"; });
      if (box)
        QTimer::singleShot(500, 箱, [&] {
          箱の間に道 = !順.isEmpty() || !画面 || !画面->isVisible();
          箱->close();
        });
    });
    // a rescue for the fault: a screen that never closes
    bool 救出 = false;
    QTimer::singleShot(10000, 画面, [&] {
      救出 = true;
      画面->reject();
    });
    画面->exec();
    順 << "閉じた";
    QTRY_COMPARE(順, (QStringList{"閉じた", "道"}));
    QVERIFY(!救出);
    QVERIFY(!箱の間に道);
    delete 箱;
    delete 画面;
  }
};

TRELMONT_TEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
