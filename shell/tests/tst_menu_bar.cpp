/*
 * Drives the program's menu bar and checks which screen an item opens, how it is shown and which
 * items are on or off afterwards. Many tests build temporary books and an unshown MainWindow,
 * trigger an action found by object name, and look the screen up in screen_registry. Tests of
 * frame geometry and focus run the real start-up on a shown window through a fixture class. The
 * book month, the date, the running entry and the caption of the menu toggle are shared state that
 * steers the results, so it is set before the item runs. A modal screen blocks the trigger, so it
 * is watched and closed from a zero-interval timer started beforehand.
 */
#include "books/ui/voucher_frame.h"
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include "books/ui/journal_browser_calls.h"
#include "books/ui/journal_browser_screen.h"

#include "books/fixed_accounts.h"
#include "common/data_folder_file.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/settings.h"
#include "common/shell_hooks.h"
#include "common/ui/purchase_book.h"
#include "common/ui/screen_place.h"
#include "common/ui/screen_registry.h"
#include "common/ui/wait_window.h"
#include "common/ui/window_placement_ui.h"
#include "counter/ui/slip_screen.h"
#include "masters/ui/main_classes_screen.h"
#include "masters/ui/supplier_card_screen.h"
#include "masters/ui/product_picker_screen.h"
#include "masters/ui/supplier_register_screen.h"
#include "platform/db.h"
#include "reports/ui/payables_ledger_screen.h"
#include "platform/dialogs.h"
#include "platform/program_end.h"
#include "platform/screen.h"
#include "platform/ui/grid.h"
#include "settings/ui/initial_setup_hub.h"
#include "shell/form_size_file.h"
#include "shell/inquiry.h"
#include "shell/startup.h"
#include "shell/ui/main_window.h"
#include "shell/ui/menu_bar.h"
#include "shell/ui/menu_screen.h"
#include "shell/ui/screens.h"
#include "tests/support/fixture.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace testsupport;

// The main window is never shown: showing it runs the start-up.

namespace {

// Scope guard for the global 運用形態. The member initialiser of previous runs before the constructor
// body, so it holds the old value when the body overwrites the global, and the destructor puts it
// back even when a failed check returns early.
struct 運用 {
  QString previous = 運用形態;
  explicit 運用(const QString& v) { 運用形態 = v; }
  ~運用() { 運用形態 = previous; }
};

// Counts the showings of a widget.
class ShowCounter : public QObject {
 public:
  // The widget has to outlive the counter, because the destructor still calls removeEventFilter on
  // it.
  explicit ShowCounter(QWidget* w) : w_(w) { w->installEventFilter(this); }
  ~ShowCounter() override { w_->removeEventFilter(this); }
  int count = 0;
  // Returning false lets the event travel on, so the watched widget behaves as if nobody were
  // counting.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Show) ++count;
    return false;
  }

 private:
  QWidget* w_;
};

// Triggers the item; the modal screen it opens is noted and closed.
QString 実行してモーダル名(QAction* a) {
  // Stays empty when no modal widget came up during the trigger; callers compare against an empty
  // name to check that nothing opened.
  QString seen;
  QTimer timer;
  // With interval 0 the timer fires on each turn of the event loop, including the nested loop a
  // modal screen runs inside a->trigger(). That tick is the way to get control here, since
  // trigger() does not return until the screen is closed.
  timer.setInterval(0);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (QWidget* m = QApplication::activeModalWidget()) {
      // If several modal widgets come up one after another, each is closed in turn and the name of
      // the last one is returned.
      seen = m->objectName();
      m->close();
    }
  });
  timer.start();
  a->trigger();
  timer.stop();
  return seen;
}

// The main window's own item, not one of a screen in its work area.
QAction* 項目(MainWindow& w, const QString& name) { return screen_place::主画面項目(name, &w); }

// The main window as the program shows it: started on a fresh book of the
// test's own folders, saved 1280 x 1024 pixels (the whole desktop, within
// which it then stands whole) and not maximised, with the menu screen open in its work area.
class 起動した主画面 {
 public:
  // home_ is read in the initialiser list, before the body points HOME at the root of the
  // temporary books, so the destructor can restore the caller's value.
  起動した主画面() : home_(qgetenv("HOME")) {
    qputenv("HOME", books_.root().toUtf8());
    path_name::書込み(books_.programFolder(), books_.dataFolder());
    // Sizes are in twips. At 15 twips to the pixel, 19200 x 15360 is the 1280 x 1024 desktop that
    // the geometry tests calculate with, and the saved window size below uses the same numbers.
    screen::設定(QSize(19200, 15360));
    フォーム位置記録 r;
    r.Height = 15360;
    r.Width = 19200;
    form_size::書込み(r);
    // The handler for ending the program is swapped for one that does nothing, so a request to end
    // leaves the test process running. The setter returns the previous handler, which the
    // destructor installs again.
    end_ = program_end::設定([](int) {});
    // The start-up hands the sequence hooks on this window; they go with it.
    hooks_ = 起動時画面設定({});
    // The setter hands back the old value, so the current hooks were read by swapping in an empty
    // set. This line puts them straight back for the start-up to use, while the copy in hooks_
    // waits for the destructor.
    起動時画面設定(hooks_);
    m_ = std::make_unique<MainWindow>();
    // The window belongs to the unique_ptr. If closing it also deleted it, m_.reset() would delete
    // it a second time.
    m_->setAttribute(Qt::WA_DeleteOnClose, false);
    // Showing the window sets off the start-up, which need not be finished when the constructor
    // returns; tests wait for 起動済み() before they touch an item.
    m_->show();
  }
  // The order matters. The window goes first, then the hooks that pointed at it are replaced, then
  // pending deletions and events are worked off while the database connection is still open. Only
  // after that is the connection closed and the desktop size and HOME put back.
  ~起動した主画面() {
    m_.reset();
    起動時画面設定(hooks_);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    共通接続.close();
    program_end::設定(end_);
    screen::設定(std::nullopt);
    qputenv("HOME", home_);
  }
  起動した主画面(const 起動した主画面&) = delete;
  起動した主画面& operator=(const 起動した主画面&) = delete;

  // Two conditions, because the window's own flag does not say that the menu screen is already
  // registered as open.
  bool 起動済み() const { return m_->起動済み() && screen_registry::表示中("メニューFORM"); }
  MainWindow& 主() const { return *m_; }
  QAction* 項目(const QString& name) const { return screen_place::主画面項目(name, m_.get()); }
  // The work-area frames that hold a screen of that name.
  QList<QMdiSubWindow*> 枠(const QString& 画面) const {
    QList<QMdiSubWindow*> out;
    // A frame whose screen has gone has a null widget() and is not counted here, so an empty frame
    // left behind has to be looked for separately, as the closing tests do.
    for (QMdiSubWindow* s : m_->作業域()->subWindowList())
      if (s->widget() && s->widget()->objectName() == 画面) out << s;
    return out;
  }

 private:
  // Being the first member, the books are destroyed last, after the window, the hooks and the
  // message responder.
  TempBooks books_{false};
  QByteArray home_;
  MsgResponder answers_;
  std::function<void(int)> end_;
  起動時画面 hooks_;
  std::unique_ptr<MainWindow> m_;
};

// The books stand at April 2026, worked on the 15th.
void 四月十五日() {
  // Months are held as yyyymm and the date as yyyy/MM/dd, so all three strings must be changed
  // together to stay in one month.
  現在処理年月 = "202604";
  最新処理年月 = "202604";
  処理日付 = "2026/04/15";
}

// A rectangle given in twips as 画面矩形設定 turns it into pixels.
QRect 画素(double l, double t, double w, double h) {
  // Each of the four values is converted on its own. At 15 twips to the pixel 12000 gives exactly
  // 800, but 8500 gives no whole number, so an exact comparison also depends on the screen code
  // rounding left, top, width and height separately.
  return {screen::twipsToPixelsX(l), screen::twipsToPixelsY(t), screen::twipsToPixelsX(w), screen::twipsToPixelsY(h)};
}

}  // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot of the same base name, which then runs once per row, with fresh books each
// time; initTestCase runs once before them all.
class TestMenuBar : public QObject {
  Q_OBJECT
 private slots:
  // the schedule calendar needs a date format that starts with the year
  void initTestCase() {
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    画面一覧登録();
  }

  void itemsHaveTheirCaptionsAndSeparators_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::newRow("toggle") << "SUBmnuメニュー画面表示" << "メニュ－画面表示";
    QTest::newRow("month") << "mnu月度追加" << "月度の 追加";
    QTest::newRow("purchase") << "mnu仕入処理" << "仕 入";
    QTest::newRow("password") << "mnuパスワード設定" << "パスワード設定 ( Sorvane起動用 )";
    QTest::newRow("section") << "mnu部門登録" << "部門(売上区分)名 登録";
    QTest::newRow("unit") << "MNU単位の登録" << "単位の 登録";
    QTest::newRow("menu head") << "mnu各種の帳簿作成" << "帳簿を見る・印刷する";
    QTest::newRow("separator") << "ZMNU_11" << "";
    QTest::newRow("separator Z") << "ZMENU_71" << "";
  }
  void itemsHaveTheirCaptionsAndSeparators() {
    QFETCH(QString, item);
    QFETCH(QString, caption);
    TempBooks books;
    MainWindow w;
    QAction* a = 項目(w, item);
    QVERIFY2(a, qPrintable(item));
    // Separators are told by the first letter of the object name: ZMNU_11 and ZMENU_71 must be
    // separators, and names starting with mnu, MNU or SUB must not. The caption is compared for
    // the latter alone.
    QCOMPARE(a->isSeparator(), item.startsWith("Z"));
    if (!a->isSeparator()) QCOMPARE(a->text(), caption);
    QVERIFY(a->isEnabled());
  }

  // Every action of the bar and of the file menu goes into the lists, so an added, removed or
  // moved entry fails the comparison, a separator included. The top level is compared by caption,
  // the file menu by object name.
  void menusComeInOrder() {
    TempBooks books;
    MainWindow w;
    QStringList tops;
    for (QAction* a : w.menuBar()->actions()) tops << a->text();
    QCOMPARE(tops, QStringList({"ファイル", "表示", "毎日のデーター入力", "帳簿を見る・印刷する", "顧客の管理",
                                "仕入先の管理", "各種登録・変更", "ヘルプ"}));
    QStringList files;
    for (QAction* a : 項目(w, "ファイル")->menu()->actions()) files << a->objectName();
    QCOMPARE(files, QStringList({"mnu月度追加", "mnuデーターのバックアップ", "mnuデーターの復元", "MNU印刷設定",
                                 "mnu終了"}));
  }

  void itemOpensItsScreen_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("call");
    // How a screen is expected to come up. 模態 takes the modal branch of the test; 帳簿, 非前面 and 入力
    // share the non-modal one. A leading 待機 also demands that the wait window was shown, and a
    // pattern without it demands that it was not.
    const QString p = "模態", b = "帳簿", bw = "待機帳簿", m = "非前面", e = "入力";
    QTest::newRow("印刷設定") << "MNU印刷設定" << "設定_印刷設定" << p << "";
    QTest::newRow("印刷設定2") << "MNU印刷設定2" << "設定_印刷設定" << p << "";
    QTest::newRow("月度追加") << "mnu月度追加" << "月度領域の追加" << p << "";
    QTest::newRow("仕訳確認") << "mnu仕訳データーの確認" << "補_仕訳データー修正" << b << "";
    QTest::newRow("複写入力") << "mnu過去のデータ複写入力" << "補_仕訳データー修正" << bw << "";
    QTest::newRow("修正") << "mnu入力済データー修正" << "補_仕訳データー修正" << bw << "";
    QTest::newRow("電卓") << "MNU電卓" << "電卓" << p << "";
    QTest::newRow("カレンダー") << "mnuカレンダー" << "カレンダー表示" << m << "";
    QTest::newRow("仕入") << "mnu仕入処理" << "会計_仕入売上処理" << e << "";
    QTest::newRow("売上") << "mnu売上処理" << "会計_仕入売上処理" << e << "";
    QTest::newRow("在庫調整") << "mnu在庫過不足調整" << "会計_仕入売上処理" << e << "";
    QTest::newRow("売掛入金") << "mnu売掛入金処理" << "会計_売掛買掛処理" << e << "";
    QTest::newRow("売掛振替") << "mnu売掛金へ振替" << "会計_売掛買掛処理" << e << "";
    QTest::newRow("買掛支払") << "mnu買掛金支払相殺" << "会計_売掛買掛処理" << e << "";
    QTest::newRow("買掛振替") << "mnu買掛金へ振替" << "会計_売掛買掛処理" << e << "";
    QTest::newRow("現金入金") << "mnuその他現金入金" << "会計_他現金当座入出金" << e << "";
    QTest::newRow("現金出金") << "mnuその他現金出金" << "会計_他現金当座入出金" << e << "";
    QTest::newRow("当座入金") << "mnuその他当座入金" << "会計_他現金当座入出金" << e
                          << "";
    QTest::newRow("当座出金") << "mnuその他当座出金" << "会計_他現金当座入出金" << e
                          << "";
    QTest::newRow("振替") << "mnuその他の振替" << "会計_振替入力" << e << "";
    // The window itself shows the wait window while it first draws its sheet.
    QTest::newRow("棚卸し") << "mnu棚卸し作業" << "会計_在庫調整" << bw << "";
    // The built quote screen shows itself modally inside its entry point.
    QTest::newRow("見積書") << "mnu見積書の作成" << "見積書作成" << p << "";
    QTest::newRow("仮納品書") << "mnu仮納品積書の作成" << "見積書作成" << p << "";
    QTest::newRow("営業日報") << "mnu営業日報" << "各_営業日報" << b << "";
    QTest::newRow("予定表編集") << "mnu予定表編集" << "予定カレンダー日々" << p << "";
    QTest::newRow("シミュレーション") << "MNUクレジットシミュレーション" << "会計_割賦入力" << p << "";
    QTest::newRow("商品関係帳簿") << "mnu商品関係帳簿" << "商品帳簿" << b << "";
    QTest::newRow("商品出納帳") << "mnu商品出納帳" << "商品出納帳" << b << "";
    QTest::newRow("請求書") << "mnu請求書売掛一覧" << "各_請求書" << bw << "";
    QTest::newRow("買掛金帳") << "mnu買掛帳買掛一覧" << "各_買掛金帳" << bw << "";
    QTest::newRow("仕入帳") << "mnu仕入帳" << "各_仕入帳" << bw << "";
    QTest::newRow("売上分析") << "mnu売上分析" << "各_売上分析メニュー" << p << "";
    QTest::newRow("総勘定元帳") << "mnu総勘定元帳" << "各_総勘定元帳" << b << "";
    QTest::newRow("決算書") << "mnu決算書" << "各_決算書" << bw << "";
    QTest::newRow("試算表") << "mnu試算表" << "各_試算表" << b << "";
    QTest::newRow("顧客新規") << "mnu顧客_新規登録" << "顧客_新規登録" << p << "";
    QTest::newRow("顧客問合せ") << "MNU顧客問合せ" << "顧客入力問合" << b << "";
    QTest::newRow("訪問順") << "mnu顧客訪問順の並べ替え" << "顧客_訪問順並替" << bw << "";
    QTest::newRow("顧客編集") << "mnu顧客一覧表で編集" << "顧客編集" << b << "";
    QTest::newRow("活動情報") << "mnu顧客活動情報" << "顧客_活動情報" << p << "";
    QTest::newRow("DM印刷") << "mnu宛名_名簿_台帳印刷" << "顧客_DM印刷" << b << "";
    QTest::newRow("顧客抽出") << "mnu顧客抽出" << "顧客_抽出" << m << "";
    QTest::newRow("抽出済み") << "MNU顧客抽出済みデータ表示" << "顧客_抽出済みデータ表示印刷" << b << "";
    QTest::newRow("購入記録") << "mnu購入記録調べ" << "顧客_購入記録調べ" << bw << "";
    QTest::newRow("お買上") << "mnuお買上集計表" << "顧客_お買上集計表" << b << "";
    QTest::newRow("クレジット一覧") << "MNUクレジット販売一覧表" << "顧客クレジット" << b << "";
    QTest::newRow("仕入先新規") << "mnu仕入先新登録" << "仕先入力問合" << p << "";
    QTest::newRow("仕入先問合せ") << "mnu仕入先問合せ" << "仕先入力問合" << p << "";
    QTest::newRow("仕入先並替え") << "MNU仕入先の並替え" << "仕入先表示順並替え" << b << "";
    QTest::newRow("仕入先名簿") << "mnu仕入先名簿" << "仕先_名簿" << b << "";
    QTest::newRow("仕入累計") << "mnu仕入累計表示" << "仕入累計表示" << b << "";
    QTest::newRow("摘要文") << "mnu摘要文登録" << "補_摘要文登録" << p << "";
    QTest::newRow("担当者") << "mnu担当者名登録" << "設定_担当部門地区単位課税区分" << p << "";
    QTest::newRow("部門") << "mnu部門登録" << "設定_担当部門地区単位課税区分" << p << "";
    QTest::newRow("地区") << "MNU地区登録" << "設定_担当部門地区単位課税区分" << p << "";
    QTest::newRow("課税区分") << "MNU課税区分名の登録" << "設定_担当部門地区単位課税区分" << p << "";
    QTest::newRow("単位") << "MNU単位の登録" << "設定_担当部門地区単位課税区分" << p << "";
    QTest::newRow("自社名") << "MNU葉書_決算書_自社名設定" << "設定_葉書_決算書_自社名設定" << p << "";
    QTest::newRow("請求書デザイン") << "mnu請求書デザイン変更" << "設定_請求書デザイン" << p << "";
    QTest::newRow("勘定科目編集") << "mnu勘定科目の追加訂正" << "補_勘定科目編集" << p << "";
    QTest::newRow("環境設定") << "MNU環境設定" << "設定_環境" << p << "";
    QTest::newRow("レシート設定") << "MNUレシート発行設定" << "設定_レシート発行" << p << "";
    QTest::newRow("納品書設定") << "MNU納品書発行設定" << "設定_納品書発行" << p << "";
    QTest::newRow("マスター") << "mnu各マスターの登録変更" << "補_各マスター登録変更" << p << "";
    QTest::newRow("金利表") << "mnuクレジット金利表編集" << "会計_割賦金利表" << p << "";
    QTest::newRow("商品変更") << "mnu登録済み商品変更" << "商品_マスター登録" << p << "";
    QTest::newRow("バーコード") << "MNUバーコードラベル印刷" << "バーコードラベル作成_印刷" << p << "";
    QTest::newRow("バーコード摘要") << "MNUバーコード用コメント文登録" << "バーコード摘要文登録" << p << "";
    QTest::newRow("決算月") << "mnu決算日締め日の変更" << "補_決算月締め日変更" << p << "";
    QTest::newRow("パスワード") << "mnuパスワード設定" << "パスワード設定" << p << "";
    QTest::newRow("用途") << "mnu機器使用用途の設定" << "設定_機器使用用途設定" << p << "";
    QTest::newRow("用途パスワード") << "mnu機器使用用途パスワード設定" << "設定_機器使用用途変更用パスワード設定"
                             << p << "";
    QTest::newRow("年号") << "mnu年号の変更" << "年号の変更" << p << "";
    QTest::newRow("古いデーター") << "mnu古いデーター削除" << "補_古いデーター削除" << p << "";
    QTest::newRow("消費税率") << "mnu消費税率の変更" << "設定_消費税率の変更" << p << "";
    QTest::newRow("科目一覧") << "mnu科目一覧" << "補_勘定科目一覧" << p << "";
    QTest::newRow("固定科目") << "mnu多頻度使用科目登録" << "補_固定科目登録" << p << "";
    QTest::newRow("主力商品") << "mnu販売主力商品設定" << "補_販売主力商品設定" << p << "";
    QTest::newRow("仮登録") << "mnu仮登商品_の修正" << "商品_仮登録分の修正" << m << "";
    QTest::newRow("売価率") << "MNU顧客別売価率設定" << "設定_売価掛率設定" << p << "";
    QTest::newRow("購入履歴") << "mnu購入履歴削除" << "補_購入履歴削除" << p << "";
    QTest::newRow("初期登録") << "mnu初期登録" << "初期設定メイン" << m << "";
    QTest::newRow("問合せ") << "mnu問合せ先" << "メール送信" << p << "";
  }
  void itemOpensItsScreen() {
    QFETCH(QString, item);
    QFETCH(QString, screen);
    QFETCH(QString, pattern);
    QFETCH(QString, call);
    TempBooks books;
    MsgResponder answers;
    四月十五日();
    現在処理項目 = "前の項目";
    仕入先最大登録数 = 5000;
    // The credit list has a contract to show.
    if (screen == "顧客クレジット")
      db::exec(共通接続, "INSERT INTO クレジット欄 (顧客ID, 分類1ID, 品名) SELECT '100000', 分類1ID, '品' FROM MT_分類1 LIMIT 1");
    MainWindow w;
    QAction* a = 項目(w, item);
    QVERIFY2(a, qPrintable(item));
    // The record of placeholder calls is shared by the whole run, so what earlier rows left in it
    // is dropped first.
    PlaceholderScreen::全記録().clear();
    // Created after the main window, so that only showings caused by the item itself are counted.
    ShowCounter waits(&待機画面());
    // A modal screen has to be caught while trigger() is still running, and it is already closed
    // when the helper returns. Any other screen is still open after trigger() and can be looked up
    // by name.
    if (pattern.endsWith("模態")) {
      QCOMPARE(実行してモーダル名(a), screen);
    } else {
      a->trigger();
      QWidget* s = screen_registry::表示中(screen);
      QVERIFY2(s, qPrintable(screen));
      QVERIFY(!s->isModal());
      // The voucher screens open for a new slip of the kind the item set.
      if (auto* v = qobject_cast<VoucherFrame*>(s)) QCOMPARE(v->入力モード, QString("通常入力"));
    }
    // Checked both ways: a 待機 row fails if the wait window stayed away, and any other row fails if
    // it appeared.
    QCOMPARE(waits.count > 0, pattern.startsWith("待機"));
    // Whether or not it was shown, the wait window must be down again once the item has finished.
    QVERIFY(!待機画面().isVisible());
    if (!call.isEmpty()) QVERIFY2(PlaceholderScreen::全記録().contains(screen + "." + call),
                                  qPrintable(PlaceholderScreen::全記録().join(" | ")));
    // Opening a screen must not raise a message. One that did would have been answered by the
    // responder without anyone noticing, so the count is checked.
    QCOMPARE(answers.件数(), 0);
  }

  // The receipt form item opens the real screen on the latest cash journal,
  // or says that there is none.
  void receiptItemOpensTheReceiptFormScreen_data() {
    QTest::addColumn<bool>("現金有り");
    QTest::addColumn<QString>("画面");
    QTest::addColumn<QStringList>("本文");
    QTest::newRow("現金入金有り") << true << "レシート領収書" << QStringList{};
    QTest::newRow("無し") << false << "" << QStringList{"まだ 領収書を 発行出来る データは有りません"};
  }
  void receiptItemOpensTheReceiptFormScreen() {
    QFETCH(bool, 現金有り);
    QFETCH(QString, 画面);
    QFETCH(QStringList, 本文);
    TempBooks books;
    MsgResponder answers;
    四月十五日();
    MainWindow w;
    // The insert below binds the global ids 現金科目ID and 現金売上科目ID, so the fixed accounts are set up
    // before it.
    固定科目ID設定();
    if (現金有り) {
      // The header in 主仕訳 and its line in 仕訳帳 share the number 10000000 and the month 202604;
      // together they are the one cash journal that the screen can open on.
      db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 日付, 処理年月) VALUES ('10000000', '2026/04/15', '202604')");
      db::exec(共通接続, "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) VALUES "
                         "('10000000', ?, ?, 1, 1000, '202604')",
               {現金科目ID, 現金売上科目ID});
    }
    // Without the journal nothing modal opens, so the helper returns an empty name and the
    // responder holds the single message. With it the screen's name comes back and the message
    // list is empty.
    QCOMPARE(実行してモーダル名(項目(w, "mnu領収書発行")), 画面);
    QCOMPARE(answers.本文一覧(), 本文);
  }

  // The product check opens the picker as a browse-only list: its choose
  // button is off, Enter still closes it, the wait window stands around it.
  void productCheckOpensTheBrowseOnlyPicker() {
    TempBooks books;
    MsgResponder answers;
    四月十五日();
    現在処理項目 = "前の項目";
    // One product with a ledger quantity of 2 in the current month is all the picker has to list,
    // so the row it must show is known in advance.
    db::exec(共通接続, "INSERT INTO MT_商品 (商品ID, 分類1ID, 分類2ID, 分類3ID, 品名, 管理) "
                   "VALUES ('100001', '0000', '0000', '0000', '甲', 1)");
    db::exec(共通接続, "INSERT INTO 商品出納帳 (商品ID, 処理年月, 数量) VALUES ('100001', '202604', 2)");
    MainWindow w;
    ShowCounter waits(&待機画面());
    bool seen = false;
    // The wait window turns the event loop before the picker is up.
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      auto* p = qobject_cast<ProductPicker*>(QApplication::activeModalWidget());
      // Ticks that come before the picker is up, or while some other modal widget is active, give
      // a null cast and are passed over. The flag keeps the checks from running twice.
      if (!p || seen) return;
      seen = true;
      // Stopped before the picker is touched, because handling the key may turn the event loop and
      // would otherwise let the timer call this handler again.
      timer.stop();
      QCOMPARE(p->objectName(), QString("商品選択_全"));
      QVERIFY(p->isModal());
      QVERIFY(!p->Com決定->isEnabled());
      QVERIFY(p->Com印刷->isVisible());
      // With a single product in the table, row 1 is that product, and column 12 carries its id.
      QCOMPARE(p->MSHFlexGrid1->TextMatrix(1, 12), QString("100001"));
      QTest::keyClick(p->MSHFlexGrid1->table(), Qt::Key_Return);
      // If Enter did not close the picker it is rejected here, since trigger() would otherwise
      // wait for it and the run would hang instead of failing.
      if (p->isVisible()) {
        p->reject();
        QFAIL("Enter left the picker open");
      }
    });
    timer.start();
    項目(w, "mnu商品確認")->trigger();
    timer.stop();
    // The checks above live in the timer's handler. Without this line a picker that did not open
    // would skip them all and still pass.
    QVERIFY(seen);
    QVERIFY(waits.count > 0);
    QVERIFY(!待機画面().isVisible());
    QCOMPARE(answers.件数(), 0);
  }

  // The main-product item opens the real screen, modally.
  void mainProductsOpenModally() {
    TempBooks books;
    QString seen;
    bool modal = false;
    // The handler has to be in place before the screen is opened. The call further down blocks
    // while the modal screen is up and returns only because s->reject() ends it. The values are
    // copied out and compared afterwards.
    開いたら<MainClassesScreen>([&](MainClassesScreen* s) {
      seen = s->objectName();
      modal = s->isModal();
      s->reject();
    });
    // Calls the opening function directly, without a main window or a menu action.
    販売主力商品設定表示();
    QCOMPARE(seen, "補_販売主力商品設定");
    QVERIFY(modal);
  }

  // The supplier register opens in the work area; opened again, the same
  // window comes forward; closed, it keeps its placement.
  void supplierRegisterOpensInTheWorkArea() {
    TempBooks books;
    年号表読込み();
    最新処理年月 = "202604";
    仕入先最大登録数 = 5000;
    // Overrides the desktop size for this test; the last line of the test takes the override back.
    screen::設定(QSize(20000, 15000));
    MsgResponder answers;
    現在処理年月 = "202604";
    処理日付 = "2026/04/15";
    // Not shown: its first activation would run the start-up sequence.
    MainWindow m;
    // Runs the item by its name instead of through its QAction, so the enabled state of the action
    // plays no part.
    QVERIFY(menu_bar::実行("mnu仕入先名簿"));
    auto* w = qobject_cast<SupplierRegisterScreen*>(screen_registry::表示中("仕先_名簿"));
    QVERIFY(w);
    QVERIFY(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
    QCOMPARE(w->Lbl処理名->text(), "全仕入先名簿");
    QVERIFY(menu_bar::実行("mnu仕入先名簿"));
    int 数 = 0;
    // Each comparison adds 0 or 1, so 数 is the number of frames holding the register. A second run
    // that built another window would make it 2.
    for (QMdiSubWindow* s : m.作業域()->subWindowList()) 数 += s->widget() && s->widget()->objectName() == "仕先_名簿";
    QCOMPARE(数, 1);
    QCOMPARE(screen_registry::表示中("仕先_名簿"), w);
    // A QPointer turns null when its object is destroyed, so the two waits below show that the
    // screen and the frame around it are really deleted and not just hidden.
    QPointer<SupplierRegisterScreen> alive(w);
    QPointer<QWidget> sub(w->parentWidget());
    QTest::mouseClick(w->Comキャンセル2, Qt::LeftButton);
    QTRY_VERIFY(!alive);
    QTRY_VERIFY(!sub);
    QVERIFY(!screen_registry::表示中("仕先_名簿"));
    // The placement is written on closing, and it must be exactly one row under the screen's name.
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM フォーム初期値 WHERE FormName = ?", {"仕先_名簿"}).toInt(), 1);
    screen::設定(std::nullopt);
  }

  // The supplier card's delete button follows the daily-entry menu, except
  // from the initial setup, where it is left as it is.
  void supplierCardDeleteFollowsTheDailyMenu_data() {
    QTest::addColumn<bool>("入力可");
    QTest::addColumn<QString>("呼出し区分");
    QTest::addColumn<bool>("削除可");
    QTest::newRow("入力可") << true << "通常時" << true;
    QTest::newRow("クライアント") << false << "通常時" << false;
    // The exception: the daily menu is off as in the row above, but with 立上時 the button stays on.
    QTest::newRow("クライアント初期設定") << false << "立上時" << true;
  }
  void supplierCardDeleteFollowsTheDailyMenu() {
    QFETCH(bool, 入力可);
    QFETCH(QString, 呼出し区分);
    QFETCH(bool, 削除可);
    TempBooks books;
    MsgResponder answers;
    MainWindow m;
    // The menu item's state is the input of the test, so it is set before the card is prepared and
    // shown.
    項目(m, "mnu毎日のデーター入力")->setEnabled(入力可);
    // Declared after its parent m and therefore destroyed before it, so m does not try to delete a
    // child that lives on the stack.
    SupplierCardScreen w(&m);
    w.仕入先登録準備("問合せ", 呼出し区分);
    w.show();
    w.activateWindow();
    // The button is read only once the card is the active window, so that whatever it does on
    // showing and activation has already run.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(w.Com削除->isEnabled(), 削除可);
  }

  // Closing the setup hub reopens the books once; a hub that goes with the
  // main window starts nothing after it.
  void setupHubReopensTheBooksOnlyWhileTheWindowLives() {
    TempBooks books;
    MsgResponder answers;
    QStringList 起動;
    // Installing an empty set returns the current hooks. A copy of them gets just 起動時処理 replaced,
    // so the other hooks work as before, and the saved set is installed again at the end.
    shell_hooks::窓口 記録 = shell_hooks::設定({});
    shell_hooks::窓口 差替え = 記録;
    差替え.起動時処理 = [&](const QString& 区分) { 起動 << 区分; };
    shell_hooks::設定(差替え);
    {
      MainWindow w;
      項目(w, "mnu初期登録")->trigger();
      QWidget* hub = screen_registry::表示中("初期設定メイン");
      QVERIFY(hub);
      hub->close();
      // processEvents() alone does not deliver deferred deletions outside a running event loop, so
      // they are sent explicitly. The reopening that follows the hub's closing can then be
      // observed.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QCoreApplication::processEvents();
      QCOMPARE(起動, QStringList{"再回"});
      起動.clear();
      // This second hub is left open on purpose: the block ends here, the window is destroyed with
      // the hub still up, and the list must stay empty afterwards.
      項目(w, "mnu初期登録")->trigger();
      QVERIFY(screen_registry::表示中("初期設定メイン"));
    }
    QCoreApplication::processEvents();
    QCOMPARE(起動, QStringList{});
    shell_hooks::設定(記録);
  }

  void homepageItemHandsTheAddressToTheDesktop() {
    TempBooks books;
    MsgResponder answers;
    MainWindow w;
    QStringList opened;
    // Stands in for the dialog layer. It notes the proposed value of each request and returns it
    // as the answer, so no browser is started. The previous handler comes back from the setter and
    // is restored right after the trigger.
    const auto old = dialogs::設定([&](const dialogs::要求& r) -> std::optional<QString> {
      opened << r.初期値;
      return r.初期値;
    });
    項目(w, "MNUホームページ")->trigger();
    dialogs::設定(old);
    // Compared in the percent-encoded form, and as a one-element list, so a second request would
    // fail as well.
    QCOMPARE(opened, QStringList{QString::fromLatin1(QUrl(問合せ::ホームページアドレス()).toEncoded())});
    QCOMPARE(answers.件数(), 0);
  }

  // A book window's own close button takes its frame in the work area with
  // it: no empty frame stays active in front of the menu screen.
  void bookWindowClosesWithItsFrame_data() {
    // The button is part of the row because the screens do not agree on its name: the journal
    // browser closes by Com戻る, the other three by Comキャンセル.
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("button");
    QTest::newRow("試算表") << "mnu試算表" << "各_試算表" << "Comキャンセル";
    QTest::newRow("決算書") << "mnu決算書" << "各_決算書" << "Comキャンセル";
    QTest::newRow("総勘定元帳") << "mnu総勘定元帳" << "各_総勘定元帳" << "Comキャンセル";
    QTest::newRow("仕訳の確認") << "mnu仕訳データーの確認" << "補_仕訳データー修正" << "Com戻る";
  }
  void bookWindowClosesWithItsFrame() {
    QFETCH(QString, item);
    QFETCH(QString, screen);
    QFETCH(QString, button);
    TempBooks books;
    年号表読込み();
    固定科目ID設定();
    四月十五日();
    MsgResponder answers;
    MainWindow m;
    QVERIFY(menu_bar::実行(item));
    QWidget* w = screen_registry::表示中(screen);
    QVERIFY(w);
    // Held in a QPointer so that the deletion of the frame can be seen after the click, when a
    // plain pointer would dangle.
    QPointer<QWidget> sub(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
    QVERIFY(sub);
    auto* b = w->findChild<QAbstractButton*>(button);
    QVERIFY(b);
    b->click();
    QTRY_VERIFY(!sub);
    QVERIFY(!screen_registry::表示中(screen));
    // Whatever frames remain must still hold a screen; one without a widget would be an empty
    // shell left in front.
    for (QMdiSubWindow* s : m.作業域()->subWindowList()) QVERIFY(s->widget());
  }

  void anOpenBookIsOnlyBroughtForward() {
    TempBooks books;
    MsgResponder answers;
    MainWindow w;
    項目(w, "MNUクレジット販売一覧表")->trigger();
    QWidget* first = screen_registry::表示中("顧客クレジット");
    QVERIFY(first);
    項目(w, "MNUクレジット販売一覧表")->trigger();
    // The same pointer after the second trigger means that the window was kept and not closed and
    // built anew.
    QCOMPARE(screen_registry::表示中("顧客クレジット"), first);
    QVERIFY(!screen_registry::未構築(first));
    QCOMPARE(first->findChild<QLabel*>("Lbl顧客コード")->text(), "全員");
    // The empty list said so once, on the first opening.
    QCOMPARE(answers.本文一覧(), QStringList{"条件に合致する データは 有りませんでした。"});
  }

  // A book window of the work area opens at its own size, not as a bare
  // title bar.
  void bookWindowsOpenAtTheirSize_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("screen");
    QTest::newRow("決算書") << "mnu決算書" << "各_決算書";
    QTest::newRow("試算表") << "mnu試算表" << "各_試算表";
  }
  void bookWindowsOpenAtTheirSize() {
    QFETCH(QString, item);
    QFETCH(QString, screen);
    TempBooks books;
    MsgResponder answers;
    四月十五日();
    MainWindow w;
    項目(w, item)->trigger();
    QWidget* s = screen_registry::表示中(screen);
    QVERIFY(s);
    auto* sub = qobject_cast<QMdiSubWindow*>(s->parentWidget());
    QVERIFY(sub);
    // 400 x 300 pixels is only a floor. It tells a properly sized window from one collapsed to its
    // title bar; exact sizes are checked in the tests on a shown window.
    QVERIFY2(s->width() >= 400 && s->height() >= 300,
             qPrintable(QString("%1 x %2").arg(s->width()).arg(s->height())));
    QVERIFY(sub->width() >= s->width());
    sub->close();
  }

  // The book windows as the menu opens them on a shown main window: each in
  // a frame of the work area with its caption, at its default place and size
  // (centred less 400 and 100 twips, its least width, 8500 high) inside the
  // desktop; moved, closed by its own button or by its frame, and opened
  // again, it comes back where it was left, and no empty frame stays behind.
  void bookWindowsOpenAndComeBackInTheWorkArea_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("byFrame");
    const struct {
      const char *tag, *item, *screen, *caption;
      int width;
    } rows[] = {{"買掛金帳", "mnu買掛帳買掛一覧", "各_買掛金帳", "買掛金帳", 12100},
                {"仕入帳", "mnu仕入帳", "各_仕入帳", "仕入れ帳", 11500},
                {"営業日報", "mnu営業日報", "各_営業日報", "営業日報", 11800},
                {"試算表", "mnu試算表", "各_試算表", "試算表", 12000}};
    // Each of the four windows is run twice, once closed by its own button and once by its frame,
    // which makes eight rows. The widths are in twips, like the sizes the expected rectangle is
    // built from.
    for (const auto& r : rows)
      for (bool byFrame : {false, true})
        QTest::newRow(qPrintable(QString::fromUtf8(r.tag) + (byFrame ? " 枠で閉じる" : " 閉じる")))
            << QString::fromUtf8(r.item) << QString::fromUtf8(r.screen) << QString::fromUtf8(r.caption) << r.width
            << byFrame;
  }
  void bookWindowsOpenAndComeBackInTheWorkArea() {
    QFETCH(QString, item);
    QFETCH(QString, screen);
    QFETCH(QString, caption);
    QFETCH(int, width);
    QFETCH(bool, byFrame);
    起動した主画面 p;
    QTRY_VERIFY_WITH_TIMEOUT(p.起動済み(), 20000);
    // Saved as large as the desktop, the main window stands whole on it,
    // its frame included.
    const QRect desktop(0, 0, 1280, 1024);
    // Retried, because the window may be moved or resized after the start-up has reported that it
    // is done.
    QTRY_VERIFY(desktop.contains(p.主().frameGeometry()));
    // Allows up to 16 pixels of width and 40 of height for the window's border and title bar, so
    // the inside must measure at least 1264 x 984.
    QVERIFY(p.主().width() >= 1280 - 16 && p.主().height() >= 1024 - 40);

    p.項目(item)->trigger();
    QWidget* w = screen_registry::表示中(screen);
    QVERIFY(w);
    QPointer<QMdiSubWindow> sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    QVERIFY(sub);
    QCOMPARE(p.枠(screen).size(), 1);
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(sub->windowTitle(), caption);
    QVERIFY(!sub->isMaximized() && !sub->isMinimized());
    const QRectF main = 画面矩形(&p.主());
    // The 100 twips come off the left and the 400 off the top. If the main window measured 19200 x
    // 15360 twips, a width of 12000 would give left (19200 - 12000) / 2 - 100 = 3500 and top
    // (15360 - 8500) / 2 - 400 = 3030.
    const QRect expected = 画素((main.width() - width) / 2 - 100, (main.height() - 8500) / 2 - 400, width, 8500);
    QCOMPARE(sub->geometry(), expected);
    QVERIFY(p.主().作業域()->viewport()->rect().contains(sub->geometry()));
    // A frame's geometry is relative to the work area, so it is mapped to global coordinates
    // before it is compared with the desktop.
    const QRect onDesktop(sub->mapToGlobal(QPoint(0, 0)), sub->size());
    QVERIFY2(desktop.contains(onDesktop), qPrintable(QString("%1,%2 %3x%4").arg(onDesktop.x()).arg(onDesktop.y())
                                                         .arg(onDesktop.width()).arg(onDesktop.height())));

    // 160 pixels to the left and 90 down, with the size unchanged: far enough from the default
    // place that a reopening which ignored the saved placement would be noticed.
    const QRect moved = sub->geometry().translated(-160, 90);
    sub->setGeometry(moved);
    QPointer<QWidget> alive(w);
    if (byFrame) sub->close();
    else w->findChild<QAbstractButton*>("Comキャンセル")->click();
    QTRY_VERIFY(!alive);
    QTRY_VERIFY(!sub);
    QVERIFY(!screen_registry::表示中(screen));
    QCOMPARE(p.枠(screen).size(), 0);
    // The menu screen's frame is still there at this point, so the check asks that every remaining
    // frame has a screen in it and that the screen is not hidden.
    for (QMdiSubWindow* s : p.主().作業域()->subWindowList()) QVERIFY(s->widget() && !s->widget()->isHidden());

    p.項目(item)->trigger();
    QWidget* again = screen_registry::表示中(screen);
    QVERIFY(again);
    auto* sub2 = qobject_cast<QMdiSubWindow*>(again->parentWidget());
    QVERIFY(sub2);
    QCOMPARE(p.枠(screen).size(), 1);
    // Kept in twips: a pixel may go in the rounding.
    QVERIFY2((sub2->pos() - moved.topLeft()).manhattanLength() <= 2,
             qPrintable(QString("%1,%2").arg(sub2->x()).arg(sub2->y())));
    // One pixel may be lost per value. The position check adds both axes together and so allows 2,
    // while width and height are checked one by one and allow 1 each.
    QVERIFY(qAbs(sub2->width() - moved.width()) <= 1 && qAbs(sub2->height() - moved.height()) <= 1);
  }

  // One window of the work area maximised and another opened: the new one
  // opens normal at its place, and the maximised one is restored with it;
  // closing a maximised window leaves the others as they are.
  void workAreaKeepsOneState() {
    起動した主画面 p;
    QTRY_VERIFY_WITH_TIMEOUT(p.起動済み(), 20000);
    p.項目("mnu営業日報")->trigger();
    // value(0) gives a null pointer for an empty list where an index would be out of range, so a
    // frame that is missing fails the check on the next line.
    QMdiSubWindow* report = p.枠("各_営業日報").value(0);
    QVERIFY(report);
    report->showMaximized();
    p.項目("mnu試算表")->trigger();
    QPointer<QMdiSubWindow> trial = p.枠("各_試算表").value(0);
    QVERIFY(trial);
    QVERIFY(!trial->isMaximized());
    // Goes through all frames, so it also proves that the report, maximised a moment ago, was
    // brought back to normal by the opening of the second window.
    for (QMdiSubWindow* s : p.主().作業域()->subWindowList()) QVERIFY2(!s->isMaximized(), qPrintable(s->windowTitle()));
    const QRectF main = 画面矩形(&p.主());
    QCOMPARE(trial->geometry(), 画素((main.width() - 12000) / 2 - 100, (main.height() - 8500) / 2 - 400, 12000, 8500));

    // Restored by the user, a maximised window restores the others.
    p.項目("mnu仕入帳")->trigger();
    QMdiSubWindow* book = p.枠("各_仕入帳").value(0);
    QVERIFY(book);
    // The three frames are maximised in turn and only the last one is restored by hand; the loop
    // below then expects none of them to be maximised.
    trial->showMaximized();
    report->showMaximized();
    book->showMaximized();
    book->showNormal();
    for (QMdiSubWindow* s : p.主().作業域()->subWindowList()) QVERIFY2(!s->isMaximized(), qPrintable(s->windowTitle()));
  }

  // The purchase totals open the purchase book in a frame of its own in the
  // work area, not inside their own frame.
  void purchaseTotalsOpenTheBookInTheWorkArea() {
    起動した主画面 p;
    QTRY_VERIFY_WITH_TIMEOUT(p.起動済み(), 20000);
    p.項目("mnu仕入累計表示")->trigger();
    QWidget* totals = screen_registry::表示中("仕入累計表示");
    QVERIFY(totals);
    QVERIFY(qobject_cast<QMdiSubWindow*>(totals->parentWidget()));
    // The book takes its months as era text, not as yyyymm. The same text is passed as first and
    // last month, so the range is a single month.
    const QString 月 = FUN年月和暦表示(現在処理年月);
    // The frame of the totals is passed as parent. The book must still end up in a new frame of
    // the work area, which is why its parent is compared with the frame found by name.
    QWidget* book = purchase_book::各_仕入帳表示("200000", 月, 月, "仕入累計", totals->parentWidget());
    QCOMPARE(p.枠("各_仕入帳").size(), 1);
    QCOMPARE(book->parentWidget(), p.枠("各_仕入帳").value(0));
    QCOMPARE(p.主().作業域()->activeSubWindow(), p.枠("各_仕入帳").value(0));
    const QRectF main = 画面矩形(&p.主());
    QCOMPARE(p.枠("各_仕入帳").value(0)->geometry(),
             画素((main.width() - 11500) / 2 - 100, (main.height() - 8500) / 2 - 400, 11500, 8500));
    // Its goods names open the goods ledger in a frame of its own as well.
    商品出納帳表示("000001", book->parentWidget());
    QCOMPARE(p.枠("商品出納帳").size(), 1);
    QCOMPARE(p.主().作業域()->activeSubWindow(), p.枠("商品出納帳").value(0));
    // As wide as its button column reaches.
    QCOMPARE(p.枠("商品出納帳").value(0)->width(), screen::twipsToPixelsX(12450));
  }

  // A journal shown from the journal browser opens in a frame of its own at
  // its default place and size (least 12000 x 8200), not as a bare title bar.
  void journalViewOpensAtItsPlace() {
    起動した主画面 p;
    QTRY_VERIFY_WITH_TIMEOUT(p.起動済み(), 20000);
    p.項目("mnu仕訳データーの確認")->trigger();
    QWidget* browser = screen_registry::表示中("補_仕訳データー修正");
    QVERIFY(browser);
    // Called directly with a journal number and the browser as parent, in place of a click in the
    // browser. The view must get its own frame and not be nested in the browser's.
    仕訳閲覧呼出し::画面表示("09999999", browser);
    QCOMPARE(p.枠("補_仕訳データ画面表示").size(), 1);
    const QRectF main = 画面矩形(&p.主());
    // The height here is 8200 where the book windows use 8500, so the top edge differs too: for a
    // main window 15360 twips high it is (15360 - 8200) / 2 - 400 = 3180.
    QCOMPARE(p.枠("補_仕訳データ画面表示").value(0)->geometry(),
             画素((main.width() - 12000) / 2 - 100, (main.height() - 8200) / 2 - 400, 12000, 8200));
  }

  // Closed maximised, a book window comes back maximised; restored, it gets a
  // place in the work area at its designed size, never a bare title bar.
  void closedMaximisedComesBackMaximised() {
    起動した主画面 p;
    QTRY_VERIFY_WITH_TIMEOUT(p.起動済み(), 20000);
    p.項目("mnu買掛帳買掛一覧")->trigger();
    QPointer<QMdiSubWindow> sub = p.枠("各_買掛金帳").value(0);
    QVERIFY(sub);
    sub->showMaximized();
    sub->widget()->findChild<QAbstractButton*>("Comキャンセル")->click();
    QTRY_VERIFY(!sub);
    // The columns are joined by a bar. The empty first part says that no width was stored, and the
    // 2 is the state written by closing while maximised.
    QCOMPARE(行一覧("SELECT ifnull(W, ''), 表示状態 FROM フォーム初期値 WHERE FormName = '各_買掛金帳'"),
             QStringList{"|2"});
    p.項目("mnu買掛帳買掛一覧")->trigger();
    sub = p.枠("各_買掛金帳").value(0);
    QVERIFY(sub);
    QVERIFY(sub->isMaximized());
    sub->showNormal();
    // As no size was stored, restoring falls back on 12300 x 8160 twips, or 820 x 544 pixels. That
    // is not the 12100 x 8500 this screen gets on a plain first opening.
    QCOMPARE(sub->size(), 画素(0, 0, 12300, 8160).size());
    QVERIFY(p.主().作業域()->viewport()->rect().contains(sub->geometry()));
  }

  // A frame moved by its title bar holds the keyboard focus itself; it hands
  // it on to its screen, so Esc still closes the screen.
  void aFocusedFrameHandsTheKeysToItsScreen_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("screen");
    QTest::newRow("買掛金帳") << "mnu買掛帳買掛一覧" << "各_買掛金帳";
    QTest::newRow("仕入帳") << "mnu仕入帳" << "各_仕入帳";
    QTest::newRow("営業日報") << "mnu営業日報" << "各_営業日報";
  }
  void aFocusedFrameHandsTheKeysToItsScreen() {
    QFETCH(QString, item);
    QFETCH(QString, screen);
    起動した主画面 p;
    QTRY_VERIFY_WITH_TIMEOUT(p.起動済み(), 20000);
    p.主().activateWindow();
    // QApplication::focusWidget() is null while the application has no active window, so the focus
    // checks below depend on the activation having taken place.
    QVERIFY(QTest::qWaitForWindowActive(&p.主()));
    p.項目(item)->trigger();
    QPointer<QMdiSubWindow> sub = p.枠(screen).value(0);
    QVERIFY(sub);
    QPointer<QWidget> w = sub->widget();
    // Puts the focus on the frame itself, as a click on its title bar does.
    sub->setFocus(Qt::MouseFocusReason);
    // The focus must leave the frame and land on a widget inside the screen; accepting any focus
    // widget would also pass while the frame still held it.
    QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget() != sub.data() &&
                w->isAncestorOf(QApplication::focusWidget()));
    // Sent to the inner widget that has the focus. A key press it does not accept goes on to its
    // parents, and so reaches the screen.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!w);
    QTRY_VERIFY(!sub);
  }

  void journalBrowserReopensInTheNewMode() {
    TempBooks books;
    MainWindow w;
    項目(w, "mnu入力済データー修正")->trigger();
    QPointer<QWidget> first = screen_registry::表示中("補_仕訳データー修正");
    QVERIFY(first);
    項目(w, "mnu仕訳データーの確認")->trigger();
    // Unlike a book that is merely brought forward, the browser is replaced when it is asked for
    // in another mode. The old one goes by deferred deletion, which has to be delivered before its
    // pointer turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    auto* now = qobject_cast<JournalBrowserScreen*>(screen_registry::表示中("補_仕訳データー修正"));
    QVERIFY(now);
    QCOMPARE(now->処理モード(), QString("確認"));
    QCOMPARE(now->Com開始->text(), QString("確認開始"));
  }

  // The slip entries open the slip screen itself, set up for their kind.
  void slipEntriesOpenTheSlipScreen_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("title");
    QTest::newRow("仕入") << "mnu仕入処理" << "仕入" << "仕入 の 処理";
    QTest::newRow("売上") << "mnu売上処理" << "売上" << "売上げ の 処理";
    QTest::newRow("在庫調整") << "mnu在庫過不足調整" << "在庫調整" << "在庫調整の処理";
  }
  void slipEntriesOpenTheSlipScreen() {
    QFETCH(QString, item);
    QFETCH(QString, kind);
    QFETCH(QString, title);
    TempBooks books;
    MsgResponder answers;
    年号表読込み();
    最新処理年月 = "202604";
    処理日付 = "2026/04/15";
    現在処理項目 = "";
    MainWindow w;
    QVERIFY(menu_bar::実行(item));
    auto* slip = qobject_cast<SlipScreen*>(screen_registry::表示中("会計_仕入売上処理"));
    QVERIFY(slip);
    // The global names the running entry. The item sets it to the row's kind, and it must be empty
    // again once the slip is closed.
    QCOMPARE(現在処理項目, kind);
    QCOMPARE(slip->Lblタイトル->text(), title);
    // The day is taken from 処理日付: 2026/04/15 gives 15.
    QCOMPARE(slip->Txt日->text(), "15");
    QVERIFY(!項目(w, "mnu毎日のデーター入力")->isEnabled());
    slip->close();
    // The closed slip is deleted later, so the deletion is delivered first and the checks below
    // see the state after the slip has gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(項目(w, "mnu毎日のデーター入力")->isEnabled());
    QCOMPARE(現在処理項目, "");
    QCOMPARE(answers.件数(), 0);
  }

  // F11 on the menu screen: a sale with the walk-in customer, its memo
  // stamped, the focus in the first goods line.
  void quickSaleOpensASaleWithTheWalkInCustomer() {
    TempBooks books;
    MsgResponder answers;
    年号表読込み();
    最新処理年月 = "202604";
    処理日付 = "2026/04/15";
    現在処理項目 = "";
    // The ledger name is changed to something else on purpose: the slip must still show フリー客,
    // which proves that the label does not come from this column.
    db::exec(共通接続, "UPDATE MT_顧客台帳 SET 氏名 = '現金客' WHERE 顧客ID = '100000'");
    MainWindow w;
    MenuScreen m;
    // The key goes straight to the menu screen, so the screen needs neither to be shown nor to
    // have the focus.
    QTest::keyClick(&m, Qt::Key_F11);
    auto* slip = qobject_cast<SlipScreen*>(screen_registry::表示中("会計_仕入売上処理"));
    QVERIFY(slip);
    QCOMPARE(slip->Lbl社氏名コード->text(), "100000");
    QCOMPARE(slip->Lbl社氏名->text(), "フリー客");
    QCOMPARE(slip->状態().伝票仕客ID, "100000");
    // Only the form of the stamp is checked, two pairs of two digits as in 04/15 09:30, because
    // its value depends on when the test runs.
    QVERIFY(QRegularExpression(R"(^フリー客 : \d\d/\d\d \d\d:\d\d$)").match(slip->Txt摘要文->text()).hasMatch());
    slip->close();
  }

  void busyEntryIsBroughtForward_data() {
    QTest::addColumn<QString>("open");     // item that starts the running entry
    QTest::addColumn<QString>("item");     // item chosen next
    QTest::addColumn<QString>("kind");     // running kind in the message
    QTest::addColumn<QString>("name");     // name in the last line
    QTest::addColumn<QString>("running");  // 現在処理項目 kept
    QTest::newRow("sale, stock adjustment") << "mnu売上処理" << "mnu在庫過不足調整" << "仕入か 売上の" << "在庫調整"
                                            << "売上";
    QTest::newRow("receipt, purchase") << "mnu売掛入金処理" << "mnu仕入処理" << "売掛金か 買掛金の" << "仕入"
                                       << "売掛入金";
    QTest::newRow("purchase, payment") << "mnu仕入処理" << "mnu買掛金支払相殺" << "仕入か 売上の"
                                       << "買掛金支払相殺" << "仕入";
    QTest::newRow("cash, transfer") << "mnuその他現金入金" << "mnuその他の振替" << "現金か 当座預金の" << "振替"
                                    << "他入金";
    QTest::newRow("transfer, bank") << "mnuその他の振替" << "mnuその他当座出金" << "振替の" << "当座出金" << "その他振替";
    // The setup does not write 現在処理項目, so the X put there by the test must still be there after
    // the refusal.
    QTest::newRow("setup, sale") << "mnu初期登録" << "mnu売上処理" << "初期設定の" << "売上" << "X";
    QTest::newRow("sale, setup") << "mnu売上処理" << "mnu初期登録" << "仕入か 売上の" << "初期登録" << "売上";
  }
  void busyEntryIsBroughtForward() {
    QFETCH(QString, open);
    QFETCH(QString, item);
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(QString, running);
    TempBooks books;
    MsgResponder answers;
    // A marker that no entry uses, so that a row can tell an entry that sets the global from one
    // that leaves it alone.
    現在処理項目 = "X";
    MainWindow w;
    項目(w, open)->trigger();
    // the entry menus are off while it runs: start the next one directly
    const QStringList before = PlaceholderScreen::全記録();
    // A refused start still reports true, since the item itself was found and dealt with.
    QVERIFY(menu_bar::実行(item));
    QCOMPARE(answers.件数(), 1);
    // For the first row this reads: 仕入か 売上の処理 is already running, finish it first, then run 在庫調整処理
    // again. The kind names the group of the running entry, the name the one just asked for.
    QCOMPARE(answers.記録().first().本文, kind + "処理が 既に 実行中です\n実行中の " + kind +
                                              "処理　を 先に 終わらせてから\n\n再度 " + name +
                                              "処理　を 実行して下さい");
    QCOMPARE(answers.記録().first().形式, int(msgbox::vbOKOnly));
    QCOMPARE(現在処理項目, running);
    // The refusal must come before any screen is called, so the record is the same as before the
    // attempt.
    QCOMPARE(PlaceholderScreen::全記録(), before);
  }

  void entryScreensSwitchTheMenus() {
    TempBooks books;
    MainWindow w;
    const QStringList entry = {"mnu毎日のデーター入力", "mnuデーターのバックアップ", "mnuデーターの復元",
                               "mnu各種の登録変更削除", "SUBmnuメニュー画面表示"};
    項目(w, "mnu売上処理")->trigger();
    for (const QString& n : entry) QVERIFY2(!項目(w, n)->isEnabled(), qPrintable(n));
    // Customer management is not one of the menus an entry turns off.
    QVERIFY(項目(w, "mnu顧客管理")->isEnabled());
    // an easy journal beside it; closing it re-enables although the sale stays
    menu_bar::実行("mnu簡単仕訳入力");
    screen_registry::表示中("補_仕訳簡単入力")->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QString& n : entry) QVERIFY2(項目(w, n)->isEnabled(), qPrintable(n));
    // The menus and the test for open entry screens are separate: the menus are on again although
    // the sale still counts as open. Only closing the sale makes the function return false.
    QVERIFY(FUN入力画面有無());
    screen_registry::表示中("会計_仕入売上処理")->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!FUN入力画面有無());
  }

  void initialSetupSwitchesItsMenus() {
    TempBooks books;
    MainWindow w;
    const QStringList group = {"mnu毎日のデーター入力", "mnu月度追加", "SUBmnuメニュー画面表示",
                               "mnu入力済データー修正", "mnu顧客管理", "mnu仕入先管理", "mnu各種の登録変更削除",
                               "mnu終了"};
    menu_bar::実行("mnu初期登録");
    for (const QString& n : group) QVERIFY2(!項目(w, n)->isEnabled(), qPrintable(n));
    // The setup hub turns menus off as an entry does, but it is not counted as an entry screen.
    QVERIFY(!FUN入力画面有無());
    QString hub = "初期設定メイン";
    QVERIFY(FUNフォーム表示中(hub));
    screen_registry::表示中("初期設定メイン")->close();
    // The items come back through the event loop after the close, so the first is waited for; by
    // then the rest of the group must be on as well.
    QTRY_VERIFY(項目(w, "mnu毎日のデーター入力")->isEnabled());
    for (const QString& n : group) QVERIFY2(項目(w, n)->isEnabled(), qPrintable(n));
  }

  // The date text tested is the system's own "yyyy/MM/dd", so the calendar
  // opens under any desktop locale.
  void scheduleOpensUnderEveryLocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("opens");
    QTest::newRow("ja_JP") << QLocale(QLocale::Japanese, QLocale::Japan) << true;
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << true;
    QTest::newRow("C") << QLocale::c() << true;
    QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << true;
  }
  void scheduleOpensUnderEveryLocale() {
    QFETCH(QLocale, locale);
    QFETCH(bool, opens);
    TempBooks books;
    MsgResponder answers;
    MainWindow w;
    // The default locale is switched only around the trigger and put back before the comparisons,
    // because a failed comparison leaves the function at once and would carry the foreign locale
    // into later tests.
    QLocale::setDefault(locale);
    const QString seen = 実行してモーダル名(項目(w, "mnu予定表編集"));
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    QCOMPARE(seen, opens ? QString("予定カレンダー日々") : QString());
    QCOMPARE(answers.件数(), opens ? 0 : 1);
    if (!opens) QCOMPARE(answers.記録().first().本文, QString("現在の ＯＳでは　予定表の利用は出来ません"));
  }

  void environmentSettingsSwitchBarcodeAndReceipt_data() {
    QTest::addColumn<QString>("barcode");
    QTest::addColumn<QString>("receipt");
    QTest::newRow("off") << "0" << "0";
    QTest::newRow("on") << "1" << "1";
    // Only the digits in front count: 1 台 is taken as 1 and turns the receipt item on.
    QTest::newRow("receipt from leading digits") << "1" << "1 台";
    // A 2 leaves the receipt item off, although the receipt settings item stays on along with the
    // two barcode items.
    QTest::newRow("receipt 2") << "1" << "2";
  }
  void environmentSettingsSwitchBarcodeAndReceipt() {
    QFETCH(QString, barcode);
    QFETCH(QString, receipt);
    TempBooks books;
    MainWindow w;
    項目(w, "SUBmnuメニュー画面表示")->setText("メニュー画面を表示する");
    QAction* toggle = 項目(w, "SUBmnuメニュー画面表示");
    // With the caption of the hidden state on the toggle, triggering it opens the menu screen,
    // whatever the start of the window left there.
    toggle->setText("メニュー画面を表示する");
    toggle->trigger();
    QWidget* menu = screen_registry::表示中("メニューFORM");
    QVERIFY(menu);
    // The two settings are written through different functions, the barcode one through 設定値書込み and
    // the receipt one through 端末設定値書込み.
    設定値書込み("バーコード利用有無", barcode);
    端末設定値書込み("レシート印刷有無", receipt);
    // The menus are looked at only after the settings screen has been opened and closed, which is
    // the moment they take up the changed values.
    QCOMPARE(実行してモーダル名(項目(w, "MNU環境設定")), QString("設定_環境"));
    const bool on = barcode == "1";
    for (const char* n : {"MNUバーコードラベル印刷", "MNUバーコード用コメント文登録", "MNUレシート発行設定"})
      QVERIFY2(項目(w, QString::fromUtf8(n))->isEnabled() == on, n);
    for (const char* n : {"Label補助C", "Comバーコードセット", "Label補助D", "Comバーコード摘要文登録"}) {
      QWidget* c = menu->findChild<QWidget*>(QString::fromUtf8(n));
      QVERIFY2(c && c->testAttribute(Qt::WA_ForceDisabled) != on, n);  // pages not shown are off as a whole
    }
    QCOMPARE(項目(w, "mnu領収書発行")->isEnabled(), receipt.startsWith("1"));
  }

  // The template list from the menu bar and the menu screen, in its two
  // modes: editing hides the way back to entry until the list closes.
  void easyJournalListFromMenus() {
    TempBooks books;
    MsgResponder answers;
    MainWindow w;
    // Without a template the list reports that nothing is recorded, which would spoil the final
    // count of zero messages. The number 1001 is also what Lbl_0 must show at the end.
    db::exec(共通接続, "INSERT INTO 簡単入力用仕訳データ (登録番号, 摘要文) VALUES (1001, '雛形')");
    項目(w, "mnu簡単仕訳入力")->trigger();
    QWidget* list = screen_registry::表示中("補_仕訳簡単入力");
    QVERIFY(list);
    QVERIFY(!list->findChild<QWidget*>("Frm入力")->isHidden());
    QVERIFY(!項目(w, "mnu毎日のデーター入力")->isEnabled());
    項目(w, "mnu簡単入力編集")->trigger();
    // Asking for editing while the list is open switches the same window to its other mode instead
    // of opening a second one.
    QCOMPARE(screen_registry::表示中("補_仕訳簡単入力"), list);
    QVERIFY(list->findChild<QWidget*>("Frm編集")->isHidden() == false);
    QVERIFY(list->findChild<QWidget*>("Com切替え")->isHidden());
    list->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(項目(w, "mnu毎日のデーター入力")->isEnabled());
    QAction* toggle = 項目(w, "SUBmnuメニュー画面表示");
    toggle->setText("メニュー画面を表示する");
    toggle->trigger();
    QWidget* menu = screen_registry::表示中("メニューFORM");
    QVERIFY(menu);
    menu->findChild<QPushButton*>("Com簡単入力編集")->click();
    list = screen_registry::表示中("補_仕訳簡単入力");
    QVERIFY(list && list->findChild<QWidget*>("Frm編集")->isHidden() == false);
    list->close();
    // The closed list has to be really gone before the next click, so that the button opens a new
    // one in entry mode.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    menu->findChild<QPushButton*>("Com簡単仕訳入力")->click();
    list = screen_registry::表示中("補_仕訳簡単入力");
    QVERIFY(list && list->findChild<QWidget*>("Frm入力")->isHidden() == false);
    QCOMPARE(list->findChild<QLabel*>("Lbl_0")->text(), QString("1001"));
    list->close();
    QCOMPARE(answers.件数(), 0);
  }

  void initialSetupBringsTheMenuScreenBack_data() {
    QTest::addColumn<bool>("menuOpen");
    QTest::newRow("menu screen open") << true;
    QTest::newRow("menu screen hidden") << false;
  }
  void initialSetupBringsTheMenuScreenBack() {
    QFETCH(bool, menuOpen);
    TempBooks books;
    MsgResponder answers;
    MainWindow w;
    QAction* toggle = 項目(w, "SUBmnuメニュー画面表示");
    toggle->setText("メニュー画面を表示する");
    // The caption is set in both rows, but the menu screen is opened only in the first, so the
    // second starts with it hidden and the caption to match.
    if (menuOpen) toggle->trigger();
    menu_bar::実行("mnu簡単仕訳入力");  // a book window beside it
    QPointer<QWidget> book = screen_registry::表示中("補_仕訳簡単入力");
    menu_bar::実行("mnu初期登録");
    QVERIFY(!screen_registry::表示中("メニューFORM"));
    auto* hub = qobject_cast<InitialSetupHub*>(screen_registry::表示中("初期設定メイン"));
    QVERIFY(hub);
    // The hub remembers whether the menu screen was open, 1 or 0, at the time the setup closed it.
    // That is what decides whether it returns afterwards.
    QCOMPARE(hub->戻り区分(), int16_t(menuOpen));
    screen_registry::表示中("初期設定メイン")->close();
    // Closing the hub also takes down the book window beside it. Its deletion runs through the
    // event loop, so the checks below wait for it.
    QTRY_VERIFY(!book);
    QCOMPARE(bool(screen_registry::表示中("メニューFORM")), menuOpen);
    QCOMPARE(toggle->text(), menuOpen ? QString("メニュー画面を表示しない") : QString("メニュー画面を表示する"));
    QVERIFY(項目(w, "mnu毎日のデーター入力")->isEnabled());
    // The list beside it may reread on an activation and find the setup's book empty.
    QStringList others = answers.本文一覧();
    others.removeAll("簡単入力用仕訳データには　まだ 何も記録されてません。");
    QCOMPARE(others, QStringList());
  }

  void initialSetupWhileAnEntryRunsKeepsTheMenuScreen() {
    TempBooks books;
    MsgResponder answers;
    MainWindow w;
    QAction* toggle = 項目(w, "SUBmnuメニュー画面表示");
    toggle->setText("メニュー画面を表示する");
    toggle->trigger();
    menu_bar::実行("mnu売上処理");
    menu_bar::実行("mnu初期登録");
    // The one message is the refusal. It has to come before the setup closes the menu screen, or
    // the user would lose that screen without getting the hub.
    QCOMPARE(answers.件数(), 1);
    QVERIFY(screen_registry::表示中("メニューFORM"));
    QVERIFY(!screen_registry::表示中("初期設定メイン"));
  }

  void backupAndFolderItemsOpenTheirScreens_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("checked");  // option set when the screen opens
    QTest::newRow("バックアップ") << "mnuデーターのバックアップ" << "補_バックアップ" << "Option_B";
    QTest::newRow("復元") << "mnuデーターの復元" << "補_バックアップ" << "Option_R";
    QTest::newRow("選択") << "mnu帳簿データのバックアップや復元" << "補_バックアップ" << "Option_B";
    QTest::newRow("データ領域") << "mnuデータ領域変更" << "補_データ領域変更" << "";
  }
  void backupAndFolderItemsOpenTheirScreens() {
    QFETCH(QString, item);
    QFETCH(QString, screen);
    QFETCH(QString, checked);
    TempBooks books;
    MsgResponder answers;
    MainWindow w;
    QString seen;
    // A row without an option to check starts out as passed. In the others it becomes true only if
    // the button is found in the open screen and is checked.
    bool optionSet = checked.isEmpty();
    QTimer timer;
    timer.setInterval(0);
    // The shared helper returns only a name, so this test has its own timer: the option must be
    // read while the screen is still open.
    QObject::connect(&timer, &QTimer::timeout, [&] {
      if (QWidget* m = QApplication::activeModalWidget()) {
        seen = m->objectName();
        if (!checked.isEmpty())
          if (auto* b = m->findChild<QAbstractButton*>(checked)) optionSet = b->isChecked();
        m->close();
      }
    });
    timer.start();
    // Kept for comparison: opening a screen and closing it again must leave the data folder as it
    // was.
    const QString folder = データ領域パス;
    項目(w, item)->trigger();
    timer.stop();
    QCOMPARE(seen, screen);
    QVERIFY(optionSet);
    QCOMPARE(データ領域パス, folder);
  }

  void clientLosesItsItems() {
    TempBooks books;
    // Declared before the window, so the window is destroyed first and the global is restored
    // after it.
    運用 client("クライアント");
    MainWindow w;
    const QStringList off = {
        "mnu毎日のデーター入力", "mnu月度追加", "mnu各種の帳簿作成", "mnu仕入先管理", "mnuデーターのバックアップ",
        "mnuデーターの復元", "mnu入力済データー修正", "mnu仕訳データーの確認", "mnu各マスターの登録変更",
        "mnu勘定科目の追加訂正", "mnu帳簿データのバックアップや復元", "mnu摘要文登録",
        "MNUバーコード用コメント文登録", "MNU単位の登録", "mnu担当者名登録", "mnu部門登録", "MNU地区登録",
        "mnu請求書デザイン変更", "MNU葉書_決算書_自社名設定", "mnu多頻度使用科目登録", "mnu科目一覧",
        "mnu消費税率の変更", "MNU課税区分名の登録", "mnu決算日締め日の変更", "mnuクレジット金利表編集",
        "mnu登録済み商品変更", "mnu簡単入力編集", "mnu仮登商品_の修正", "mnu過去のデータ複写入力",
        "mnuパスワード設定", "mnuデーターの最適化", "mnu古いデーター削除", "mnu販売主力商品設定", "MNU環境設定",
        "MNUレシート発行設定", "MNU納品書発行設定", "mnu初期登録", "MNU顧客別売価率設定",
        "mnu機器使用用途パスワード設定", "mnu年号の変更", "MNUフォーム表示を既定値に戻す"};
    // Building the window alone restricts nothing, even with the client mode already set; all
    // items are still on here.
    for (const QString& n : off) QVERIFY2(項目(w, n)->isEnabled(), qPrintable(n));
    QAction* toggle = 項目(w, "SUBmnuメニュー画面表示");
    toggle->setText("メニュー画面を表示する");
    toggle->trigger();
    // Opening the menu screen is what applies the client's limits. Each item is checked by itself,
    // including those that sit under a menu that is off.
    for (const QString& n : off) QVERIFY2(!項目(w, n)->isEnabled(), qPrintable(n));
    for (const char* n : {"mnu顧客管理", "MNU顧客問合せ", "mnu終了", "mnu予定表", "mnuデータ領域変更", "ヘルプメイン"})
      QVERIFY2(項目(w, QString::fromUtf8(n))->isEnabled(), n);
    // The caption offers the opposite of the present state. It changes with every trigger, so two
    // more triggers lead back to the same text.
    QCOMPARE(toggle->text(), QString("メニュー画面を表示しない"));
    toggle->trigger();
    QCOMPARE(toggle->text(), QString("メニュー画面を表示する"));
    toggle->trigger();
    QCOMPARE(toggle->text(), QString("メニュー画面を表示しない"));
  }
};

// The test class is defined in a source file and uses Q_OBJECT, so its generated meta-object code
// has to be included after the class, as is done right below.
TRELMONT_TEST_MAIN(TestMenuBar)
#include "tst_menu_bar.moc"
