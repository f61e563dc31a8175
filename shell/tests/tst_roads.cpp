// Every road into a screen, taken as the shell takes it: each menu item
// triggered, each button of the menu screen's pages pressed. Whatever window
// a road opens must be a window (or a work-area child) with a title, inside
// the desktop, modal when its screen is, and either built or on the list of
// screens still to come.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QtTest>

#include "common/globals.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "common/ui/screen_place.h"
#include "common/ui/screen_registry.h"
#include "common/ui/wait_window.h"
#include "shell/ui/main_window.h"
#include "shell/ui/menu_screen.h"
#include "shell/ui/screens.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace testsupport;

namespace {

// The screens shown modally; every other screen opens modeless.
const QSet<QString>& モーダル画面() {
  static const QSet<QString> s{
      "月度領域の追加", "設定_印刷設定", "電卓", "予定カレンダー日々", "予定お知らせ", "各_売上分析メニュー", "顧客_新規登録",
      "仕先入力問合", "補_摘要文登録", "設定_担当部門地区単位課税区分", "設定_葉書_決算書_自社名設定",
      "設定_請求書デザイン", "補_勘定科目編集", "設定_環境", "設定_レシート発行", "設定_納品書発行",
      "補_各マスター登録変更", "商品_マスター登録", "バーコードラベル作成_印刷", "バーコード摘要文登録",
      "補_決算月締め日変更", "パスワード設定", "設定_機器使用用途設定", "設定_機器使用用途変更用パスワード設定",
      "年号の変更", "補_古いデーター削除", "設定_消費税率の変更", "補_勘定科目一覧", "補_固定科目登録",
      "補_販売主力商品設定", "設定_売価掛率設定", "補_購入履歴削除", "メール送信", "見積書作成", "会計_割賦入力",
      "会計_割賦金利表", "顧客_活動情報", "商品選択_全", "レシート領収書", "補_バックアップ", "補_データ領域変更",
      "顧客_DM文面データ編集リスト", "初期_データー初期化", "顧客家族", "顧客保有商品", "顧客_購入記録登録",
  };
  return s;
}

struct 開いた窓 {
  QString 名;
  bool 窓 = false;
  QString 題名;
  QRect 位置;
  bool モーダル = false;
};

// The screen a window stands for: the MDI child's own widget, else itself.
QWidget* 画面部分(QWidget* w) {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) return sub->widget();
  return w;
}

開いた窓 調べる(QWidget* w, bool モーダル) {
  開いた窓 r;
  QWidget* s = 画面部分(w);
  r.名 = s ? s->objectName() : QString();
  auto* sub = qobject_cast<QMdiSubWindow*>(w);
  r.窓 = sub || w->isWindow();
  r.題名 = (sub ? sub : w)->windowTitle();
  r.位置 = sub ? QRect(sub->mapToGlobal(QPoint(0, 0)), sub->size()) : w->frameGeometry();
  r.モーダル = モーダル;
  return r;
}

// The windows open now: top-level ones the user sees and the work area's
// children, without the main window, the menu screen and the wait window.
QList<QPointer<QWidget>> 開いている窓(MainWindow& m) {
  QList<QPointer<QWidget>> r;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != &m && w->isVisible() && w != &待機画面()) r << w;
  for (QMdiSubWindow* sub : m.作業域()->subWindowList())
    if (sub->widget() && sub->widget()->objectName() != "メニューFORM") r << sub;
  // A screen put straight onto the main window, which no user can move.
  for (QWidget* c : m.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (c->isVisible() && !c->isWindow()) r << c;
  return r;
}

// Runs the road; notes each modal window as it comes up (and closes it), then
// every modeless one it left open (and closes it).
QList<開いた窓> 道を通る(MainWindow& m, const std::function<void()>& 道) {
  QList<開いた窓> 記録;
  QSet<QWidget*> 前;
  for (const auto& w : 開いている窓(m)) 前.insert(w.data());
  PlaceholderScreen::全記録().clear();
  QTimer t;
  t.setInterval(0);
  QObject::connect(&t, &QTimer::timeout, [&] {
    if (QWidget* d = QApplication::activeModalWidget()) {
      if (d == &待機画面()) return;
      記録 << 調べる(d, true);
      d->close();
    }
  });
  t.start();
  try {
    道();
  } catch (const std::exception& e) {
    QTest::qFail(qPrintable(QStringLiteral("the road threw: ") + QString::fromUtf8(e.what())), __FILE__, __LINE__);
  }
  t.stop();
  QCoreApplication::processEvents();
  for (const auto& w : 開いている窓(m)) {
    if (!w || 前.contains(w.data())) continue;
    記録 << 調べる(w, false);
  }
  for (const auto& w : 開いている窓(m))
    if (w && !前.contains(w.data())) w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  // A placeholder called and let go without being shown still names a
  // screen: it must be one still to come.
  for (const QString& call : PlaceholderScreen::全記録()) {
    const QString 名 = call.section('.', 0, 0);
    if (!screen_registry::未構築画面().contains(名)) 記録 << 開いた窓{名 + " (called, not shown)", true, "-", {0, 0, 200, 100}, false};
  }
  return 記録;
}

void 点検(const QString& 道名, const QList<開いた窓>& 記録) {
  const QRect 机(0, 0, 1280, 1024);
  for (const 開いた窓& w : 記録) {
    const QString 何 = 道名 + " → " + w.名;
    QVERIFY2(!w.名.isEmpty(), qPrintable(道名 + ": a window without a screen name"));
    QVERIFY2(w.窓, qPrintable(何 + ": not a window"));
    QVERIFY2(!w.題名.trimmed().isEmpty(), qPrintable(何 + ": no title"));
    QVERIFY2(机.contains(w.位置), qPrintable(何 + QString(": outside the desktop %1,%2 %3x%4")
                                                       .arg(w.位置.x())
                                                       .arg(w.位置.y())
                                                       .arg(w.位置.width())
                                                       .arg(w.位置.height())));
    QVERIFY2(w.位置.width() >= 150 && w.位置.height() >= 80, qPrintable(何 + ": collapsed"));
    QVERIFY2(w.モーダル == モーダル画面().contains(w.名),
             qPrintable(何 + (w.モーダル ? ": opened modal" : ": opened modeless")));
    QVERIFY2(screen_registry::登録済み(w.名) || screen_registry::未構築画面().contains(w.名),
             qPrintable(何 + ": neither built nor listed as still to come"));
  }
}

// Items that end the program or leave it.
bool 通らない項目(const QString& n) {
  return n == "mnu終了" || n.startsWith("ZMNU") || n.startsWith("ZMENU") || n == "mnuデータ領域変更";
}

QStringList 全項目(MainWindow& m) {
  QStringList r;
  std::function<void(QMenu*)> 辿る = [&](QMenu* menu) {
    for (QAction* a : menu->actions()) {
      if (a->menu()) 辿る(a->menu());
      else if (!a->isSeparator() && !通らない項目(a->objectName())) r << a->objectName();
    }
  };
  for (QAction* a : m.menuBar()->actions())
    if (a->menu()) 辿る(a->menu());
  return r;
}

// A fresh book in April 2026 and the main window shown on the desktop.
struct 舞台 {
  TempBooks books;
  MsgResponder answers;
  std::unique_ptr<MainWindow> 主;
  舞台() {
    現在処理年月 = "202604";
    最新処理年月 = "202604";
    処理日付 = "2026/04/15";
  }
  MainWindow& 開く() {
    主 = std::make_unique<MainWindow>();
    主->resize(1280, 1000);
    主->show();
    return *主;
  }
};

}  // namespace

class TestRoads : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    画面一覧登録();
  }

  // The list shrinks as screens are built: a built screen is off it.
  void listedScreensAreNotBuilt() {
    for (const QString& n : screen_registry::未構築画面())
      QVERIFY2(!screen_registry::登録済み(n), qPrintable(n + " is built: take it off the list"));
  }

  void everyMenuItem_data() {
    QTest::addColumn<QString>("item");
    TempBooks books;
    MainWindow m;
    for (const QString& n : 全項目(m)) QTest::newRow(qPrintable(n)) << n;
  }
  void everyMenuItem() {
    QFETCH(QString, item);
    舞台 場;
    MainWindow& m = 場.開く();
    QAction* a = screen_place::主画面項目(item, &m);
    QVERIFY(a);
    点検(item, 道を通る(m, [a] { a->trigger(); }));
  }

  void everyMenuScreenButton_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("button");
    TempBooks books;
    MainWindow m;
    MenuScreen menu;
    for (const char* p : {"Frm_毎日データ入力", "Frm_各種帳簿", "Frm_顧客管理", "Frm_仕入先管理", "Frm_各種設定",
                          "Frm_各種設定の2"})
      for (QPushButton* b : menu.ページ(QString::fromUtf8(p))->findChildren<QPushButton*>())
        if (!b->objectName().isEmpty() && b->objectName() != "Com終了" && b->objectName() != "Comデータ領域の変更" &&
            !b->objectName().contains("月度"))
          QTest::newRow(qPrintable(QString::fromUtf8(p) + "/" + b->objectName())) << QString::fromUtf8(p)
                                                                                  << b->objectName();
  }
  void everyMenuScreenButton() {
    QFETCH(QString, page);
    QFETCH(QString, button);
    舞台 場;
    MainWindow& m = 場.開く();
    if (QAction* t = screen_place::主画面項目("SUBmnuメニュー画面表示", &m)) {
      t->setText("メニュー画面を表示する");
      t->trigger();
    }
    auto* menu = qobject_cast<MenuScreen*>(screen_registry::表示中("メニューFORM"));
    QVERIFY(menu);
    menu->メニュー画面セット(menu->ページ(page));
    QPointer<QPushButton> b;
    for (QPushButton* c : menu->ページ(page)->findChildren<QPushButton*>(button)) b = c;
    QVERIFY(b);
    点検(page + "/" + button, 道を通る(m, [b] {
           if (b && b->isEnabled()) QTest::mouseClick(b, Qt::LeftButton);
         }));
  }

  // The initial-setup hub, opened from its menu item: each of its buttons.
  void everyHubButton_data() {
    QTest::addColumn<QString>("button");
    for (const char* n : {"Com環境設定", "Comマスター登録", "Com仕入先登録", "Com顧客登録", "Com財務残高登録",
                          "Comデーター初期化"})
      QTest::newRow(n) << QString::fromUtf8(n);
  }
  void everyHubButton() {
    QFETCH(QString, button);
    舞台 場;
    MainWindow& m = 場.開く();
    screen_place::主画面項目("mnu初期登録", &m)->trigger();
    QWidget* hub = screen_registry::表示中("初期設定メイン");
    QVERIFY(hub);
    QPointer<QPushButton> b = hub->findChild<QPushButton*>(button);
    QVERIFY(b);
    点検("初期設定メイン/" + button, 道を通る(m, [b] {
           if (b && b->isEnabled()) b->click();
         }));
  }

  // The customer card's hand-over buttons, for a customer typed into it.
  void everyCustomerCardButton_data() {
    QTest::addColumn<QString>("button");
    for (const char* n : {"Com顧客家族", "Com顧客保有商品", "Com顧客クレジット", "Com購入履歴登録", "Com購入記録出力",
                          "Com活動情報", "Com印刷"})
      QTest::newRow(n) << QString::fromUtf8(n);
  }
  void everyCustomerCardButton() {
    QFETCH(QString, button);
    舞台 場;
    MsgResponder& answers = 場.answers;
    db::exec(共通接続,
             "INSERT INTO MT_顧客台帳 (顧客ID, 氏名, 顧客かな名, 締日, 家族数, 担当ID, 地区ID, 郵便番号) VALUES "
             "('100005', '山田 花子', 'ﾔﾏﾀﾞ ﾊﾅｺ', '05', '0', '1', '0', '1000001')");
    MainWindow& m = 場.開く();
    screen_place::主画面項目("MNU顧客問合せ", &m)->trigger();
    QWidget* card = screen_registry::表示中("顧客入力問合");
    QVERIFY(card);
    auto* kana = card->findChild<QLineEdit*>("Txtかな名");
    QVERIFY(kana);
    kana->setFocus();
    QTest::keyClicks(kana, "100005");
    QTest::keyClick(kana, Qt::Key_Return);
    QCOMPARE(card->findChild<QLabel*>("Lbl顧客コード表示")->text().trimmed(), QString("100005"));
    QPointer<QPushButton> b = card->findChild<QPushButton*>(button);
    QVERIFY(b);
    answers.答え({msgbox::vbYes});
    点検("顧客入力問合/" + button, 道を通る(m, [b] {
           if (b && b->isEnabled()) b->click();
         }));
  }

  // The vouchers' hand-over to the easy-journal list.
  void voucherHandsOverToTheEasyJournal_data() {
    QTest::addColumn<QString>("item");
    for (const char* n : {"mnu売掛入金処理", "mnuその他現金入金", "mnuその他の振替"}) QTest::newRow(n) << QString::fromUtf8(n);
  }
  void voucherHandsOverToTheEasyJournal() {
    QFETCH(QString, item);
    舞台 場;
    MainWindow& m = 場.開く();
    screen_place::主画面項目(item, &m)->trigger();
    QPointer<QPushButton> b;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* c = w->findChild<QPushButton*>("Com簡単仕訳登録"); c && w->isVisible()) b = c;
    QVERIFY(b);
    点検(item + "/Com簡単仕訳登録", 道を通る(m, [b] {
           if (b) b->click();
         }));
  }

};

TRELMONT_TEST_DESKTOP_MAIN(TestRoads)
#include "tst_roads.moc"
