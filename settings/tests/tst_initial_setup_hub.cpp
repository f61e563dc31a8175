/*
 * Drives the initial-setup hub inside a small main window and checks what reaches the shell hooks,
 * the message boxes, the screen registry and the database. A test builds temporary books first and
 * the window second, opens the hub through 初期設定実行, then presses controls by object name. A modal
 * dialog holds up the press until it is dismissed, so its handler is armed beforehand and does its
 * work while the dialog is open. The hooks, the data folder path and the placeholder log are
 * shared by the whole process, so the window puts back the hooks it replaced and cleanup()
 * delivers pending deletions before the next test.
 */
#include <QtTest>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <optional>

#include "books/ui/opening_balance_screen.h"
#include "books/ui/screens.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "common/settings.h"
#include "common/shell_hooks.h"
#include "common/ui/screen_registry.h"
#include "common/ui/screens.h"
#include "maintenance/ui/data_init_screen.h"
#include "maintenance/ui/screens.h"
#include "masters/ui/screens.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/program_end.h"
#include "platform/screen.h"
#include "print_forms/ui/screens.h"
#include "settings/ui/initial_setup_hub.h"
#include "settings/ui/screens.h"
#include "tests/support/desktop.h"
#include "tests/support/after_commit_fault.h"
#include "tests/support/fixture.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using testsupport::MsgResponder;

namespace {

// The main window as far as the hub sees it: its work area, the menu items
// the hub switches, and the shell's hooks recording what they are asked.
struct 主画面 {
  QMainWindow w;
  // Takes the address of w, so it has to be declared after it: members are built in this order and
  // destroyed in reverse.
  const testsupport::暫定 主画面判定{screen_place::主画面判定設定, testsupport::この窓(&w)};
  QMdiArea* area = new QMdiArea;
  // Logs filled by the hooks. Tests compare the whole list, so an extra, missing or reordered call
  // fails as well as a wrong argument.
  QStringList 起動, メニュー;
  int メニュー画面表示 = 0;
  shell_hooks::窓口 previous;

  explicit 主画面(QSize size = {1200, 900}) {
    w.setCentralWidget(area);
    for (const char* n : {"MNUバーコードラベル印刷", "MNUバーコード用コメント文登録", "mnu領収書発行"}) 項目(n);
    QAction* toggle = 項目("SUBmnuメニュー画面表示");
    // The caption is read at the moment of the trigger, so only a trigger made while the item
    // offers to show the menu screen is counted; one made under another caption leaves the counter
    // alone.
    QObject::connect(toggle, &QAction::triggered, [this, toggle] {
      if (toggle->text() == "メニュー画面を表示する") ++メニュー画面表示;
    });
    shell_hooks::窓口 h;
    h.起動時処理 = [this](const QString& 区分) { 起動 << 区分; };
    h.初期設定中メニュー = [this](bool on) { メニュー << (on ? "有効" : "無効"); };
    // QFile::copy never overwrites and returns false when the source is missing. The hook
    // therefore succeeds only if the program folder has a starter book and the data folder no
    // longer holds a file of that name.
    h.立上用データ導入 = [] {
      QDir().mkpath(データ領域パス + "ZUG");
      return QFile::copy(paths::プログラムフォルダ() + 帳簿ファイル名, データ領域パス + 帳簿ファイル名);
    };
    previous = shell_hooks::設定(h);
    w.resize(size);
    w.show();
    年号表読込み();
  }
  // The hooks capture this. They are replaced here, before the lists they write to are destroyed.
  ~主画面() { shell_hooks::設定(previous); }
  // Parented to w as well as added to it, so that findChild on the main window reaches the action
  // by its object name.
  QAction* 項目(const char* n) {
    auto* a = new QAction(&w);
    a->setObjectName(QString::fromUtf8(n));
    w.addAction(a);
    return a;
  }
};

// Returns null when the entry point gives back no hub. The event pass lets work queued during
// opening finish before a test looks at the hub.
InitialSetupHub* 開く(int16_t 区分 = 0) {
  auto* hub = qobject_cast<InitialSetupHub*>(初期設定実行(区分));
  if (hub) QCoreApplication::processEvents();
  return hub;
}

// processEvents() alone does not carry out deleteLater() when called outside a running event loop,
// so the deferred deletions are sent explicitly first. The second call delivers whatever those
// deletions queued.
void 後片付け() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// Tries a button first and then an action, so test rows can name either kind. The search is
// recursive and finds menu entries too. click() and trigger() do nothing on a disabled control,
// just as for a user.
void 押す(InitialSetupHub* hub, const QString& 名前) {
  if (auto* b = hub->findChild<QPushButton*>(名前)) b->click();
  else if (auto* a = hub->findChild<QAction*>(名前)) a->trigger();
  else QFAIL(qPrintable("no control " + 名前));
}

bool 記録有り(const QString& entry) { return PlaceholderScreen::全記録().contains(entry); }

}  // namespace

class InitialSetupHubTest : public QObject {
  Q_OBJECT
 private slots:
  // Runs once before the first test. The hub's controls open screens that belong to several
  // modules, so each module has to register its own beforehand.
  void initTestCase() {
    共通画面登録();
    マスター画面登録();
    帳簿画面登録();
    保守画面登録();
    帳票画面登録();
    設定画面登録();
  }
  void cleanup() {
    後片付け();
    screen::設定(std::nullopt);
  }

  void opensInTheWorkAreaWithItsMenus() {
    testsupport::TempBooks books;
    主画面 m;
    InitialSetupHub* hub = 開く();
    QVERIFY(hub);
    // The hub is the content of an MDI subwindow. Other tests rely on this parent to close it by
    // its frame and to read its position.
    QVERIFY(qobject_cast<QMdiSubWindow*>(hub->parentWidget()));
    QCOMPARE(hub->windowTitle(), "Sorvane初期設定     ( " + books.dataFolder() + " )");
    QCOMPARE(hub->Label7->text(), "立上用システム");
    // The books start at 202604. Reiwa 1 is 2019, so 2026 is year 8 and the label reads R08.
    QCOMPARE(hub->Lbl年->text(), "R08");
    QCOMPARE(hub->Lbl月->text(), "04");
    QCOMPARE(hub->Comキャンセル->text(), "スタート画面へ");
    QCOMPARE(m.メニュー, QStringList{"無効"});
    QStringList menus;
    for (QAction* top : hub->メニュー->actions()) {
      QStringList items;
      // Each menu becomes one line of object names and captions, with "-" for a separator, so the
      // comparison covers order and grouping too.
      for (QAction* a : top->menu()->actions()) items << (a->isSeparator() ? "-" : a->objectName() + " " + a->text());
      menus << top->text() + ": " + items.join(", ");
    }
    QCOMPARE(menus, QStringList({"ファイル: mnuデーターバックアップ データーのバックアップ, mnu終了 初期設定 終了",
                                 "初期化: mnuデーター初期化 データー初期化, mnu購入時の状態に戻す 購入時の状態に戻す",
                                 "設定: mnu環境設定 環境設定, mnu勘定科目の設定 勘定科目の設定, mnu各マスター設定 各マスター設定, "
                                 "MNU葉書_決算書_自社名設定 葉書・決算書の自社名設定, mnu請求書社名用紙変更 請求書社名・用紙の変更, "
                                 "mnu消費税率の設定 消費税率の設定",
                                 "登録: mnu仕入先登録 仕入先登録, mnu顧客登録 顧客登録, mnu財務残高登録 財務残高登録, -, "
                                 "mnu担当者名登録 担当者名登録・修正, mnu摘要文登録 摘要文登録・修正"}));
  }

  // Closing the hub closes what it opened, reruns the start-up with "再回"
  // and brings the menu screen back only in mode 1.
  void closingReturnsToTheStart_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("how");
    QTest::newRow("mode 0, button") << 0 << "Comキャンセル";
    QTest::newRow("mode 1, button") << 1 << "Comキャンセル";
    QTest::newRow("mode 1, menu") << 1 << "mnu終了";
    QTest::newRow("mode 0, close box") << 0 << "close";
  }
  void closingReturnsToTheStart() {
    QFETCH(int, mode);
    QFETCH(QString, how);
    testsupport::TempBooks books;
    MsgResponder answers;
    主画面 m;
    InitialSetupHub* hub = 開く(int16_t(mode));
    PlaceholderScreen::全記録().clear();
    押す(hub, "Com財務残高登録");
    // A QPointer turns null if closing the hub deletes the screen, so the later check can accept
    // either a deleted or a hidden one.
    QPointer<QWidget> balances = screen_registry::表示中("初期_財務残高入力");
    QVERIFY(balances);
    QVERIFY(qobject_cast<OpeningBalanceScreen*>(balances));
    // A subwindow the hub knows nothing about: closing the hub has to clear the work area of this
    // one as well.
    QPointer<QMdiSubWindow> other = m.area->addSubWindow(new QWidget);
    other->show();
    // Closing the frame passes by both the button and the menu entry, so the same closing steps
    // must run from the close itself.
    if (how == "close") qobject_cast<QMdiSubWindow*>(hub->parentWidget())->close();
    else 押す(hub, how);
    後片付け();
    QTRY_COMPARE(m.起動, QStringList{"再回"});
    QVERIFY(!screen_registry::表示中("初期設定メイン"));
    QVERIFY(!balances || !balances->isVisible());
    QTRY_VERIFY(!other);
    QCOMPARE(m.メニュー, QStringList({"無効", "有効"}));
    QCOMPARE(m.メニュー画面表示, mode == 1 ? 1 : 0);
  }

  void controlsOpenTheirScreens_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("screen");
    QTest::newRow("環境設定") << "Com環境設定" << "設定_環境";
    QTest::newRow("環境設定 menu") << "mnu環境設定" << "設定_環境";
    QTest::newRow("マスター") << "Comマスター登録" << "補_各マスター登録変更";
    QTest::newRow("マスター menu") << "mnu各マスター設定" << "補_各マスター登録変更";
    QTest::newRow("勘定科目") << "mnu勘定科目の設定" << "補_勘定科目編集";
    QTest::newRow("自社名") << "MNU葉書_決算書_自社名設定" << "設定_葉書_決算書_自社名設定";
    QTest::newRow("請求書") << "mnu請求書社名用紙変更" << "設定_請求書デザイン";
    QTest::newRow("消費税率") << "mnu消費税率の設定" << "設定_消費税率の変更";
    QTest::newRow("担当者") << "mnu担当者名登録" << "設定_担当部門地区単位課税区分";
    QTest::newRow("摘要文") << "mnu摘要文登録" << "補_摘要文登録";
    QTest::newRow("仕入先") << "Com仕入先登録" << "仕先入力問合";
    QTest::newRow("仕入先 menu") << "mnu仕入先登録" << "仕先入力問合";
    QTest::newRow("バックアップ") << "mnuデーターバックアップ" << "補_バックアップ";
  }
  void controlsOpenTheirScreens() {
    QFETCH(QString, control);
    QFETCH(QString, screen);
    testsupport::TempBooks books;
    MsgResponder answers;
    主画面 m;
    InitialSetupHub* hub = 開く();
    QString seen;
    // Armed before the press, because the dialog has already come and gone by the time 押す returns.
    // An empty name afterwards means that no dialog opened.
    testsupport::開いたら残りは棄却<QDialog>([&](QDialog* d) { seen = d->objectName(); });
    押す(hub, control);
    QCOMPARE(seen, screen);
    hub->close();
  }

  void customerCardOpensModelessForTheFirstMonth() {
    testsupport::TempBooks books;
    MsgResponder answers;
    主画面 m;
    InitialSetupHub* hub = 開く();
    押す(hub, "Com顧客登録");
    QWidget* card = screen_registry::表示中("顧客入力問合");
    QVERIFY(card);
    QVERIFY(!card->isModal());
    hub->close();
    後片付け();
    QTRY_VERIFY(!screen_registry::表示中("顧客入力問合"));
  }

  // Data initialisation gets the first month and its closing date; the
  // frame then shows the first month as it is afterwards.
  void dataInitialisationShowsTheNewFirstMonth() {
    testsupport::TempBooks books;
    MsgResponder answers;
    主画面 m;
    InitialSetupHub* hub = 開く();
    // Read before the press, since the handler below moves the first month while the dialog is
    // open.
    const QString 締日 = FUN月度締日付("202604");
    PlaceholderScreen::全記録().clear();
    QString 受けた;
    // Plays the part of the initialisation: it notes what the dialog was given, then moves the
    // first month from 202604 to 202510. The hub must read the month again after the dialog
    // closes, which gives R07 (2025 - 2018) and 10.
    testsupport::開いたら残りは棄却<QDialog>([&受けた](QDialog* d) {
      if (auto* s = qobject_cast<DataInitScreen*>(d)) 受けた = s->開始前月 + ", " + s->開始前月日付;
      testsupport::月度設定("202510", "202604");
    });
    押す(hub, "Comデーター初期化");
    QCOMPARE(受けた, "202604, " + 締日);
    QCOMPARE(hub->Lbl年->text(), "R07");
    QCOMPARE(hub->Lbl月->text(), "10");
    QCOMPARE(hub->最初処理年月(), "202510");
    QCOMPARE(answers.件数(), 0);
    hub->close();
  }

  // The initialisation has told its outcome; reading the first month
  // after it fails: the box says which reading did not follow, never that
  // the settings are unchanged.
  void readingAfterTheInitialisationFails() {
    testsupport::TempBooks books;
    MsgResponder answers;
    主画面 m;
    InitialSetupHub* hub = 開く();
    // Left empty until the dialog is open, so that opening the hub and its first reading of the
    // month work normally.
    std::optional<testsupport::確定後は失敗> 故障;
    testsupport::開いたら残りは棄却<QDialog>([&故障](QDialog*) {
      故障.emplace();
      testsupport::月度設定("202510", "202604");  // committed: what follows fails
    });
    押す(hub, "Comデーター初期化");
    QVERIFY(故障 && 故障->確定済み());
    // Lifted before the remaining steps, so that closing the hub does not run into the fault.
    故障.reset();
    QCOMPARE(answers.件数(), 1);
    QVERIFY2(answers.本文一覧()[0].startsWith("最初の 処理月の 読込みが 出来ませんでした\r\r"), qPrintable(answers.本文一覧()[0]));
    QVERIFY2(!answers.本文一覧()[0].contains("変更されていません"), qPrintable(answers.本文一覧()[0]));
    hub->close();
  }

  void dataInitialisationWaitsForOpenEntries_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("message");
    QTest::newRow("opening balances") << "初期_財務残高入力" << "財務残高登録中は 初期化は出来ません";
    QTest::newRow("initial products") << "初期_商品新規登録" << "商品登録中は 初期化は出来ません";
  }
  void dataInitialisationWaitsForOpenEntries() {
    QFETCH(QString, window);
    QFETCH(QString, message);
    testsupport::TempBooks books;
    MsgResponder answers;
    主画面 m;
    InitialSetupHub* hub = 開く();
    // A bare visible widget with the right object name is enough for the hub to take the entry
    // screen as open.
    QWidget open;
    open.setObjectName(window);
    open.show();
    PlaceholderScreen::全記録().clear();
    bool modal = false;
    testsupport::開いたら残りは棄却<QDialog>([&](QDialog*) { modal = true; });
    押す(hub, "mnuデーター初期化");
    QCoreApplication::processEvents();
    QVERIFY(!modal);
    QCOMPARE(answers.本文一覧(), QStringList{message});
    QVERIFY(!記録有り("初期_データー初期化.立上時データの初期化(202604, " + FUN月度締日付("202604") + ")"));
    // Besides refusing, the hub brings the window that stands in the way to the front.
    QCOMPARE(QApplication::activeWindow(), &open);
    hub->close();
  }

  void lowMainWindowMaximisesTheHub_data() {
    QTest::addColumn<int>("heightTwips");
    QTest::addColumn<bool>("maximised");
    QTest::newRow("9000") << 9000 << true;
    QTest::newRow("9600") << 9600 << false;
  }
  void lowMainWindowMaximisesTheHub() {
    QFETCH(int, heightTwips);
    QFETCH(bool, maximised);
    testsupport::TempBooks books;
    // Sized in twips, 1/1440 inch each; at 96 dpi 9000 twips are 600 pixels and 9600 are 640. The
    // limit for maximising lies between the two rows.
    主画面 m(QSize(screen::twipsToPixelsX(15000), screen::twipsToPixelsY(heightTwips)));
    InitialSetupHub* hub = 開く();
    QWidget* sub = hub->parentWidget();
    QTRY_COMPARE(sub->isMaximized(), maximised);
    if (!maximised) {
      QCOMPARE(sub->x(), (m.w.width() - sub->width()) / 2);
      // Centred on the main window, then raised by 400 twips.
      QCOMPARE(sub->y(), (m.w.height() - sub->height()) / 2 - screen::twipsToPixelsY(400));
    }
    hub->close();
  }

  // After the environment settings the main window's barcode and receipt
  // items follow the settings, and the menu screen is closed.
  void environmentSettingsSwitchTheMainMenus_data() {
    QTest::addColumn<QString>("barcode");
    QTest::addColumn<QString>("receipt");
    QTest::newRow("off") << "0" << "0";
    QTest::newRow("on") << "1" << "1";
    QTest::newRow("receipt 2") << "1" << "2";
  }
  void environmentSettingsSwitchTheMainMenus() {
    QFETCH(QString, barcode);
    QFETCH(QString, receipt);
    testsupport::TempBooks books;
    MsgResponder answers;
    主画面 m;
    QWidget menu;
    menu.setObjectName("メニューFORM");
    menu.show();
    InitialSetupHub* hub = 開く(1);
    // Writes the values as the dialog's save would, one to the books' settings and one to the
    // workstation's. The hub has to read both again after the dialog closes.
    testsupport::開いたら残りは棄却<QDialog>([&](QDialog*) {
      設定値書込み("バーコード利用有無", barcode);
      端末設定値書込み("レシート印刷有無", receipt);
    });
    押す(hub, "Com環境設定");
    for (const char* n : {"MNUバーコードラベル印刷", "MNUバーコード用コメント文登録"})
      QVERIFY2(m.w.findChild<QAction*>(QString::fromUtf8(n))->isEnabled() == (barcode == "1"), n);
    // Only the value "1" enables the receipt item; "2" leaves it disabled just like "0".
    QCOMPARE(m.w.findChild<QAction*>("mnu領収書発行")->isEnabled(), receipt == "1");
    QVERIFY(!menu.isVisible());
    hub->close();
  }

  // The reset on the hub: the starter data comes in, the hub closes with
  // its unload steps and the program ends; a refusal leaves all as it was.
  void resetToThePurchaseState_data() {
    QTest::addColumn<bool>("starter");
    QTest::addColumn<bool>("book");
    QTest::newRow("installs the starter data") << true << true;
    QTest::newRow("no starter book") << false << true;
    QTest::newRow("no book file in the data folder") << true << false;
  }
  void resetToThePurchaseState() {
    QFETCH(bool, starter);
    QFETCH(bool, book);
    testsupport::TempBooks books;
    MsgResponder answers;
    // Answers for the two confirmation questions. The third box, counted below, tells the outcome.
    answers.答え({msgbox::vbYes, msgbox::vbYes});
    testsupport::EndCatcher ends;
    主画面 m;
    InitialSetupHub* hub = 開く(1);
    // A marker row: it is gone once the starter book has replaced this one and still there after a
    // refusal. The logo file below does the same for the ZUG folder.
    db::exec(共通接続, "INSERT INTO 地区TBL (地区ID, 地区名, 並順) VALUES (99, '印', 1)");
    QFile logo(books.dataFolder() + "ZUG/ロゴ.bmp");
    QDir().mkpath(books.dataFolder() + "ZUG");
    QVERIFY(logo.open(QIODevice::WriteOnly));
    logo.close();
    if (!starter) QFile::remove(books.programFolder() + 帳簿ファイル名);
    // Points the program at another folder while the open connection stays on the old book, so the
    // reset finds no book file to replace.
    if (!book) データ領域パス = books.root() + "/別/";
    bool ended = false;
    // The end of the program arrives here as an exception, which lets the test go on and examine
    // what was left behind.
    try {
      押す(hub, "mnu購入時の状態に戻す");
    } catch (const program_end::終了&) {
      ended = true;
    }
    const bool done = starter && book;
    QCOMPARE(ended, done);
    QCOMPARE(ends.回数(), done ? 1 : 0);
    QCOMPARE(answers.件数(), 3);
    // Holds for both outcomes: the shared connection must be usable after a reset as well as after
    // a refusal.
    QVERIFY(共通接続.isOpen());
    QCOMPARE(db::scalar(共通接続, "SELECT 1 FROM 地区TBL WHERE 地区ID = 99").isValid(), !done);
    QCOMPARE(QFile::exists(books.dataFolder() + "ZUG/ロゴ.bmp"), !done);
    if (done) {
      QVERIFY(answers.本文一覧().last().startsWith("現在のデータは　全て消去され 購入時の状態に 戻りました。"));
      QCOMPARE(m.起動, QStringList{"再回"});
      QCOMPARE(m.メニュー, QStringList({"無効", "有効"}));
      QCOMPARE(m.メニュー画面表示, 1);
      QVERIFY(!screen_registry::表示中("初期設定メイン"));
    } else {
      QCOMPARE(answers.記録().last().アイコン(), int(msgbox::vbCritical));
      QCOMPARE(m.起動, QStringList{});
      QVERIFY(screen_registry::表示中("初期設定メイン"));
      // Only a refused reset leaves the hub open, so only this branch has to close it.
      hub->close();
    }
  }
};

TRELMONT_TEST_MAIN(InitialSetupHubTest)
#include "tst_initial_setup_hub.moc"
