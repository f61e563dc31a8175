#include "tests/acceptance/shop.h"

#include "tests/acceptance/desktop_input.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include "common/data_folder_file.h"
#include "common/globals.h"
#include "common/printer_file.h"
#include "common/ui/screen_registry.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/program_end.h"
#include "platform/ui/qprinter_target.h"
#include "shell/ui/help.h"
#include "shell/ui/main_window.h"
#include "shell/ui/program_start.h"
#include "tests/support/responder.h"

namespace acceptance {

std::unique_ptr<QCoreApplication> プログラム(int& argc, char** argv) {
  auto app = std::make_unique<TrelmontApplication>(argc, argv);
  起動準備(*app);
  return app;
}

namespace {

// The caption of the button that gives that answer.
QString 釦名(int 答え) {
  switch (答え) {
    case msgbox::vbOK: return QStringLiteral("OK");
    case msgbox::vbCancel: return QStringLiteral("キャンセル");
    case msgbox::vbAbort: return QStringLiteral("中止");
    case msgbox::vbRetry: return QStringLiteral("再試行");
    case msgbox::vbIgnore: return QStringLiteral("無視");
    case msgbox::vbYes: return QStringLiteral("はい");
    case msgbox::vbNo: return QStringLiteral("いいえ");
  }
  return {};
}

// A box still waiting for the window system after this many looks (5 ms
// apart) is answered all the same, and the test fails: a person sees a box
// that never comes to the front as a hung program.
constexpr int 活性待ち上限 = 2000;

}  // namespace

応答::応答() {
  // The real box shows it; this only keeps what it asked and what it will
  // be answered, for the look that presses the button.
  前_ = msgbox::設定([this](const msgbox::Request& r) {
    記録_ << r;
    int a = testsupport::既定の答え(r);
    for (int i = 0; i < 規則_一覧.size(); ++i)
      if (r.本文.contains(規則_一覧[i].文)) {
        a = 規則_一覧[i].答え;
        if (!規則_一覧[i].保持) 規則_一覧.removeAt(i);
        break;
      }
    待ち_ << a;
    const int 答え = 前_ ? 前_(r) : a;
    // A box closed some other way (its program closed it) leaves its answer.
    if (!待ち_.isEmpty()) 待ち_.removeLast();
    return 答え;
  });
  auto* t = new QTimer;
  時計_ = t;
  t->setInterval(5);
  QObject::connect(t, &QTimer::timeout, t, [this] { 見回り(); });
  t->start();
}

応答::~応答() {
  if (時計_) delete 時計_.data();
  msgbox::設定(前_);
}

void 応答::見回り() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box && box->isVisible() && box->property("応答済み").toBool()) {
    // An answer that reached no button has failed the test by now (a lost
    // key or click): the box goes, so that the test ends.
    if (++待ち時間_ >= 2 * 活性待ち上限) {
      QTest::qFail(qPrintable("the box \"" + box->text() + "\" stayed after its answer; " + 状況()), __FILE__,
                   __LINE__);
      待ち時間_ = 0;
      box->reject();
    }
    return;
  }
  if (!box || !box->isVisible() || 待ち_.isEmpty() || 待ち_.last() == 手で答える) {
    待ち時間_ = 0;
    return;
  }
  // Active for the program is not yet the keyboard's: on a loaded desktop
  // the X server's input focus may reach the box later, and a key sent
  // before then goes elsewhere.
  const bool 活性 = box->isActiveWindow() && desktop_input::鍵盤が届く(box);
  if (!活性 && ++待ち時間_ < 活性待ち上限) return;
  if (!活性)
    QTest::qFail(qPrintable("the box \"" + box->text() + "\" never became the active window; " + 状況()), __FILE__,
                 __LINE__);
  待ち時間_ = 0;
  const QString 名 = 釦名(待ち_.last());
  QAbstractButton* 釦 = nullptr;
  for (QAbstractButton* b : box->buttons())
    if (b->text() == 名) 釦 = b;
  if (!釦) {
    QTest::qFail(qPrintable("the box \"" + box->text() + "\" has no button " + 名), __FILE__, __LINE__);
    釦 = box->buttons().value(0);
  }
  box->setProperty("応答済み", true);
  // A box without the keyboard has failed the test already: it is answered
  // straight away, so that its loop ends and the test with it.
  if (!活性) {
    if (釦) 釦->click();
    return;
  }
  // The keys a person uses where they answer; a click elsewhere.
  if (釦 == box->defaultButton() && box->focusWidget() == 釦) desktop_input::キー(Qt::Key_Return);
  else if (釦 == box->escapeButton()) desktop_input::キー(Qt::Key_Escape);
  else desktop_input::クリック(釦);
}

void 応答::規則(const QString& 含む文, int 答え, bool 保持) { 規則_一覧 << 規則_{含む文, 答え, 保持}; }

QStringList 応答::本文一覧() const {
  QStringList out;
  for (const auto& r : 記録_) out << r.本文;
  return out;
}

QStringList 応答::新着() {
  QStringList out;
  for (int i = 既読_; i < 記録_.size(); ++i) out << 記録_[i].本文;
  既読_ = int(記録_.size());
  return out;
}

店::店(const std::function<void()>& 起動前, 印刷先 先, bool 終わり得る) {
  // Backups and every other file of the home folder stay in the test's folder.
  前ホーム_ = qgetenv("HOME");
  qputenv("HOME", books_.root().toUtf8());
  // The data folder the program looks for is the temporary one.
  path_name::書込み(books_.programFolder(), books_.dataFolder());
  if (先 == 印刷先::記録) {
    printers_ = std::make_shared<printing::記録プリンター一覧>(QStringList{通常プリンター, レシートプリンター}, 通常プリンター);
    前プリンター_ = printing::システムプリンター設定(printers_);
  } else {
    // As at a start: the system's queues as they are now, its default the
    // current printer (an earlier scenario's queue may be gone).
    printing_ui::導入();
  }
  printing::内蔵PDF設定(false);
  // Nothing ends the test process: an end of the program throws instead.
  前終了_ = program_end::設定([](int) {});
  dialogs::設定([](const dialogs::要求&) { return std::optional<QString>(); });

  if (起動前) 起動前();
  主_ = new MainWindow;
  主_->setAttribute(Qt::WA_DeleteOnClose, false);
  主_->show();
  try {
    QTRY_VERIFY_WITH_TIMEOUT(主_->起動済み() && メニュー画面() && メニュー画面()->isVisible(), 20000);
  } catch (const program_end::終了& e) {
    if (!終わり得る) throw;
    起動時の終了_ = e.code;
    return;
  }
  主_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(主_, 窓待ち上限));
  QCoreApplication::processEvents();
}

店::~店() {
  delete 主_;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  共通接続.close();
  dialogs::設定(nullptr);
  program_end::設定(前終了_);
  printing::内蔵PDF設定(true);
  if (printers_) printing::システムプリンター設定(前プリンター_);
  qputenv("HOME", 前ホーム_);
}

印刷サーバー店::印刷サーバー店(const QString& 用途, const QString& レシート, const testsupport::事務所プリンター* 事務所)
    : A4(事務所 ? 事務所->待ち行列作成(用途) : testsupport::A4待ち行列作成(用途)), 片付け_{{A4}} {
  if (A4.isEmpty()) return;
  店_ = std::make_unique<店>([this, レシート] { プリンター名保存(A4, A4, A4, A4, A4, レシート); }, 印刷先::システム);
}

QWidget* 店::メニュー画面() const { return screen_registry::表示中(QStringLiteral("メニューFORM")); }

QWidget* 店::画面(const QString& 名前) { return screen_registry::表示中(名前); }

QAction* 店::項目(const QString& 項目名) const {
  for (QAction* a : 主_->findChildren<QAction*>())
    if (a->objectName() == 項目名) return a;
  qWarning("no menu item %s", qPrintable(項目名));
  return nullptr;
}

namespace {

// The menu that holds the action, from the menu bar down: its title in the
// bar, then each submenu's item, then the action itself.
QList<QAction*> 道筋(QMenuBar* bar, QAction* a) {
  QList<QAction*> path{a};
  for (QAction* cur = a;;) {
    QMenu* holder = nullptr;
    for (QObject* o : cur->associatedObjects())
      if (auto* m = qobject_cast<QMenu*>(o)) holder = m;
    if (!holder) return {};
    QAction* up = holder->menuAction();
    path.prepend(up);
    for (QObject* o : up->associatedObjects())
      if (o == bar) return path;
    cur = up;
  }
}

}  // namespace

void 店::メニュー(const QString& 項目名) {
  QAction* a = 項目(項目名);
  QVERIFY2(a, qPrintable(項目名));
  QVERIFY2(a->isEnabled(), qPrintable(項目名 + " is disabled"));
  // As a person chooses it: the menu's title in the bar, then the items.
  QMenuBar* bar = 主_->menuBar();
  const QList<QAction*> path = 道筋(bar, a);
  QVERIFY2(!path.isEmpty(), qPrintable(項目名 + " is in no menu of the menu bar"));
  // A click the server takes while a menu is still coming up can fall on
  // nothing on a loaded machine: a person sees the menu still open, or
  // closed with nothing chosen, and chooses again.
  // (shared: a failed check returns before the connection goes)
  const auto 選ばれた = std::make_shared<bool>(false);
  const QMetaObject::Connection 印 = QObject::connect(a, &QAction::triggered, [選ばれた] { *選ばれた = true; });
  for (int 回 = 0; 回 < 3 && !*選ばれた; ++回) {
    while (QWidget* p = QApplication::activePopupWidget()) {
      p->close();
      QCoreApplication::processEvents();
    }
    落ち着く();
    desktop_input::クリック(bar, bar->actionGeometry(path[0]).center());
    for (int i = 1; i < path.size(); ++i) {
      QMenu* m = path[i - 1]->menu();
      QTRY_VERIFY2_WITH_TIMEOUT(m && m->isVisible() && m->windowHandle() && m->windowHandle()->isExposed(),
                                qPrintable(path[i - 1]->text() + " did not open"), 窓待ち上限);
      QVERIFY2(path[i]->isVisible() && path[i]->isEnabled(), qPrintable(path[i]->text() + " cannot be chosen"));
      desktop_input::クリック(m, m->actionGeometry(path[i]).center());
    }
    落ち着く();
    if (QTest::qWaitFor([&] { return *選ばれた; }, 3000)) break;
  }
  QObject::disconnect(印);
  QVERIFY2(*選ばれた, qPrintable(項目名 + " was not chosen: " + 状況()));
}

void 店::メニュー画面の釦(const QString& 名前) {
  QWidget* m = メニュー画面();
  // A label of a page opens its screen on a press as well.
  auto* b = 部品<QWidget>(m, 名前);
  QVERIFY(b);
  if (!b->isVisible()) {
    // The start page's button of the page the button stands on.
    static const QHash<QString, QString> 入口{{"Frm_毎日データ入力", "Com毎日のデーター入力"},
                                              {"Frm_顧客管理", "Com顧客管理"},
                                              {"Frm_仕入先管理", "Com仕入先管理"},
                                              {"Frm_各種帳簿", "Com各種帳簿作成"},
                                              {"Frm_各種設定", "Com補助処理"}};
    QWidget* page = b->parentWidget();
    while (page && page != m && !入口.contains(page->objectName())) page = page->parentWidget();
    QVERIFY2(page && page != m, qPrintable(名前 + " is on no page of the menu screen"));
    auto* 入 = 部品<QAbstractButton>(m, 入口.value(page->objectName()));
    QVERIFY(入);
    // Esc goes back to the start page from any other.
    for (int i = 0; i < 3 && !入->isVisible(); ++i) キー(Qt::Key_Escape);
    押す(入);
  }
  if (auto* k = qobject_cast<QAbstractButton*>(b)) return 押す(k);
  落ち着く();
  desktop_input::クリック(b);
  落ち着く();
}

std::shared_ptr<printing::記録出力先> 店::印刷(const QString& プリンター) const {
  return printers_ ? printers_->記録先(プリンター) : nullptr;
}

QWidget* 活性窓() {
  if (QWidget* m = QApplication::activeModalWidget(); m && m->isActiveWindow()) return m;
  return QApplication::activeWindow();
}

namespace {

// The windows the last settling saw on the screen.
QList<QPointer<QWidget>> 既知窓;

QList<QWidget*> 表示窓() {
  QList<QWidget*> out;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && !(w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)) out << w;
  return out;
}

bool 既知(QWidget* w) {
  for (const auto& p : 既知窓)
    if (p == w) return true;
  return false;
}

// Whether a window of the program on the screen moved or changed size
// while it lived.
struct 窓の動き : QObject {
  bool 動いた = false;
  窓の動き() { qApp->installEventFilter(this); }
  ~窓の動き() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* e) override {
    if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) && o->isWidgetType() &&
        static_cast<QWidget*>(o)->isWindow() && static_cast<QWidget*>(o)->isVisible())
      動いた = true;
    return false;
  }
};

}  // namespace

QPoint 作業域の空き(QWidget* 避ける) {
  auto* 域 = 主ウィンドウ() ? 主ウィンドウ()->findChild<QMdiArea*>() : nullptr;
  if (!域) return {};
  QWidget* 面 = 域->viewport();
  for (const QPoint p : {QPoint(4, 4), QPoint(面->width() - 5, 4), QPoint(4, 面->height() - 5),
                         QPoint(面->width() - 5, 面->height() - 5)}) {
    bool 覆う = 避ける && 避ける->frameGeometry().contains(面->mapToGlobal(p));
    for (QMdiSubWindow* sub : 域->subWindowList())
      覆う = 覆う || (sub->isVisible() && sub->geometry().contains(面->mapTo(域, p)));
    if (!覆う) return p;
  }
  return {};
}

void 手前にある(QWidget* 窓) {
  QVERIFY(窓);
  QTRY_VERIFY2_WITH_TIMEOUT(QApplication::activeWindow() == 窓,
                            qPrintable(窓->objectName() + " fell behind: " + 状況()), 窓待ち上限);
  落ち着く();
}

namespace {
// A new window that takes the keyboard takes it within this after it is
// mapped; one the window manager keeps in the background never does.
constexpr int 活性の猶予ms = 300;
// Past this the keyboard is left where it is: no window of the program
// wants it (the main window behind a closed screen, say), or keys reach it.
constexpr int 鍵盤の猶予ms = 1000;
// Rounds of the window manager's late answers that may still move a window
// (each fit may be answered once more); more is a window that never rests.
constexpr int 動きの回数上限 = 50;
constexpr int 見回りms = 2;
}  // namespace

void 落ち着く() {
  QCoreApplication::processEvents();
  // The program's event loop deletes a closed screen at once; a test step
  // runs outside it, where only an explicit send does.
  if (!QApplication::activeModalWidget()) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // A window shown since the last look is mapped by the window manager,
  // which then gives it the keyboard or not; a window closed hands the
  // keyboard on. Wait for both, without choosing a window.
  QElapsedTimer t;
  t.start();
  qint64 露出時 = -1;
  QStringList 未露出;
  bool 済み = false;
  while (t.elapsed() < 窓待ち上限) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QList<QWidget*> 新 = 表示窓();
    新.removeIf([](QWidget* w) { return 既知(w); });
    未露出.clear();
    for (QWidget* w : 新)
      if (!w->windowHandle() || !w->windowHandle()->isExposed()) 未露出 << w->objectName();
    if (!未露出.isEmpty()) {
      QTest::qSleep(見回りms);
      continue;
    }
    if (!新.isEmpty() && 露出時 < 0) 露出時 = t.elapsed();
    const bool 新が活性 = std::any_of(新.begin(), 新.end(), [](QWidget* w) { return w->isActiveWindow(); });
    if (!新.isEmpty() && !新が活性 && t.elapsed() - 露出時 < 活性の猶予ms) {
      QTest::qSleep(見回りms);
      continue;
    }
    if (QWidget* a = 活性窓(); (a && desktop_input::鍵盤が届く(a)) || t.elapsed() > 鍵盤の猶予ms) {
      済み = true;
      break;
    }
    QTest::qSleep(見回りms);
  }
  if (!済み)
    qWarning("落ち着く: after %d ms the window manager has not shown %s; going on", 窓待ち上限,
             qPrintable(未露出.isEmpty() ? QStringLiteral("the keyboard's window") : 未露出.join(", ")));
  // On a loaded machine the window manager answers late: a window mapped,
  // placed or fitted a moment ago may still be moved, framed or given back
  // a size it asked for earlier, and the program may fit it again on each
  // answer. Settled once a round of answers moves no window.
  bool 静か = false;
  for (int 回 = 0; 回 < 動きの回数上限 && !静か; ++回) {
    窓の動き 動き;
    // no window manager to answer: nothing more to wait for
    if (!desktop_input::窓主に追い付く()) {
      静か = true;
      break;
    }
    QCoreApplication::processEvents();
    静か = !動き.動いた;
  }
  if (!静か) qWarning("落ち着く: windows still moving after %d rounds of the window manager's answers; going on", 動きの回数上限);
  QCoreApplication::processEvents();
  既知窓.clear();
  for (QWidget* w : 表示窓()) 既知窓 << w;
}

namespace {
QWidget* 入力先() {
  落ち着く();
  // Keys go where the window system sends them: the active window's focus.
  QWidget* w = QApplication::focusWidget();
  if (!w) w = 活性窓();
  return w;
}
}  // namespace

void 打つ(const QString& 文) {
  落ち着く();
  for (QChar c : 文) {
    if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
      desktop_input::文字(char(c.unicode()));
      continue;
    }
    QWidget* w = 入力先();
    if (!w) {
      QTest::qFail(qPrintable("no focus to type " + 文 + " into"), __FILE__, __LINE__);
      return;
    }
    // What is not on the keys comes as the input method's committed text.
    QInputMethodEvent e;
    e.setCommitString(QString(c));
    QCoreApplication::sendEvent(w, &e);
  }
  落ち着く();
}

void キー(Qt::Key k, Qt::KeyboardModifiers m) {
  落ち着く();
  desktop_input::キー(k, m);
  落ち着く();
}

void 入力(QLineEdit* e, const QString& 文, Qt::Key 終わり) {
  if (!e) return;
  落ち着く();
  desktop_input::クリック(e);
  e->selectAll();
  打つ(文);
  if (終わり != Qt::Key_unknown) キー(終わり);
}

void 押す(QAbstractButton* b) {
  if (!b) return;
  QVERIFY2(b->isEnabled(), qPrintable(b->objectName() + " is disabled"));
  QVERIFY2(b->isVisible(), qPrintable(b->objectName() + " is not on the screen"));
  落ち着く();
  desktop_input::クリック(b);
  落ち着く();
}

namespace {
class 閉じ要求見張り : public QObject {
 public:
  bool 来た = false;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Close) 来た = true;
    return false;
  }
};
}  // namespace

bool 題名棒で閉じる(QWidget* 窓) {
  if (!窓) return false;
  落ち着く();
  QPointer<QWidget> 見る = 窓;
  閉じ要求見張り 見張り;
  窓->installEventFilter(&見張り);
  desktop_input::題名棒で閉じる(窓);
  (void)QTest::qWaitFor([&] { return 見張り.来た || !見る; }, 窓待ち上限);
  if (見る) 見る->removeEventFilter(&見張り);
  落ち着く();
  return 見張り.来た || !見る;
}

待ち受け::待ち受け(const QString& 名前, std::function<void(QWidget*)> 操作, std::function<bool(QWidget*)> 用意)
    : 済み_(std::make_shared<bool>(false)) {
  auto* t = new QTimer;
  時計_ = t;
  t->setInterval(5);
  auto 済み = 済み_;
  auto 見え始め = std::make_shared<QElapsedTimer>();
  QObject::connect(t, &QTimer::timeout, t, [t, 名前, 操作, 用意, 済み, 見え始め] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || w->objectName() != 名前 || !w->isVisible() || !w->isActiveWindow()) return;
    // Bounded: a window that never gets ready still gets 操作, whose own
    // checks then fail the step instead of leaving the dialog open.
    if (用意 && !用意(w) && (!見え始め->isValid() || 見え始め->elapsed() < 30000)) {
      if (!見え始め->isValid()) 見え始め->start();
      return;
    }
    t->stop();
    *済み = true;
    QPointer<QWidget> 窓 = w;
    操作(w);
    t->deleteLater();
    if (!QTest::currentTestFailed()) return;
    while (窓 && 窓->isVisible()) {
      QWidget* m = QApplication::activeModalWidget();
      if (!m) break;
      if (auto* d = qobject_cast<QDialog*>(m)) d->reject();
      else m->close();
      QCoreApplication::processEvents();
    }
  });
  t->start();
}

待ち受け::~待ち受け() {
  if (時計_) 時計_->deleteLater();
}

追跡中に::追跡中に(QString 待ち行列, QWidget* 窓, QList<std::function<bool()>> 手順, QString 箱の文,
                   std::function<void()> 箱で)
    : 待ち行列_(std::move(待ち行列)), 窓_(窓), 手順_(std::move(手順)), 箱の文_(std::move(箱の文)), 箱で_(std::move(箱で)) {
  auto* t = new QTimer;
  時計_ = t;
  t->setInterval(20);
  QObject::connect(t, &QTimer::timeout, t, [this] { 見回り(); });
  t->start();
}

追跡中に::~追跡中に() {
  if (時計_) delete 時計_.data();
}

void 追跡中に::見回り() {
  static QElapsedTimer 時;
  if (!時.isValid()) 時.start();
  QWidget* 箱 = QApplication::activeModalWidget();
  if (済み()) {
    // What the last step sent has had its moment to reach the screen.
    if (!止めた_ && 時.elapsed() - 前_ >= 1500) {
      止めた_ = true;
      testsupport::CUPS操作(QStringLiteral("cupsdisable"), {待ち行列_});
    }
    auto* b = qobject_cast<QMessageBox*>(箱);
    if (!箱を見た_ && !箱の文_.isEmpty() && b && b->text().contains(箱の文_)) {
      箱を見た_ = true;
      if (箱で_) 箱で_();
    }
    return;
  }
  if (箱 || !窓_ || !desktop_input::鍵盤が届く(窓_->window()) || (前_ >= 0 && 時.elapsed() - 前_ < 300) ||
      testsupport::ジョブ一覧(待ち行列_).isEmpty())
    return;
  if (!手順_[次_]()) return;
  ++次_;
  前_ = 時.elapsed();
}

QString 状況() {
  QStringList 窓;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) 窓 << w->objectName() + "[" + w->windowTitle() + "]";
  if (MainWindow* m = 主ウィンドウ())
    for (auto* sub : m->作業域()->subWindowList())
      if (sub->isVisible() && sub->widget()) 窓 << "MDI:" + sub->widget()->objectName();
  QWidget* f = QApplication::focusWidget();
  QWidget* modal = QApplication::activeModalWidget();
  return "windows " + 窓.join(", ") + "; modal " + (modal ? modal->objectName() : "-") + "; focus " +
         (f ? f->objectName() + "(" + f->metaObject()->className() + ") in " + f->window()->objectName() : "-");
}

QString 部品一覧(QWidget* w) {
  QStringList out;
  if (!w) return "(none)";
  for (QWidget* c : w->findChildren<QWidget*>()) {
    if (!c->isVisible() || c->objectName().isEmpty()) continue;
    QString t;
    if (auto* e = qobject_cast<QLineEdit*>(c)) t = e->text();
    else if (auto* b = qobject_cast<QAbstractButton*>(c)) t = b->text() + (b->isCheckable() && b->isChecked() ? "[x]" : "");
    else if (auto* l = qobject_cast<QLabel*>(c)) t = l->text();
    else if (auto* cb = qobject_cast<QComboBox*>(c)) t = cb->currentText() + "{" + QString::number(cb->count()) + "}";
    else continue;
    out << c->objectName() + (c->isEnabled() ? "" : "(off)") + "=" + t.left(30);
  }
  return w->objectName() + ": " + out.join("; ");
}

QStringList 行(const QString& sql, const QVariantList& 値) { return testsupport::行一覧(sql, 値); }

QVariant 値(const QString& sql, const QVariantList& 値) { return db::scalar(共通接続, sql, 値); }

QStringList 不一致仕訳() {
  return 行("SELECT 仕訳番号 FROM 仕訳帳 GROUP BY 仕訳番号 HAVING ABS(TOTAL(貸借区分 * 金額)) > 0.001 "
           // The opening balances' journal has no lines until balances are entered.
           "UNION SELECT 仕訳番号 FROM 主仕訳 WHERE 仕訳番号 NOT IN (SELECT 仕訳番号 FROM 仕訳帳) "
           "AND 伝票番号 <> '--------'");
}

}  // namespace acceptance

// ---- the title bar's box, waited for ----
#include <QMdiSubWindow>

namespace acceptance {

bool 閉じ箱(QWidget* w) {
  if (!w) return false;
  // A dialog opened from an MDI child may have that child's frame as its
  // parent: it is a window of its own all the same.
  auto* frame = w->isWindow() ? nullptr : qobject_cast<QMdiSubWindow*>(w->parentWidget());
  if (!frame) return 題名棒で閉じる(w->window());
  // The frame's box inside the main window is drawn by Qt itself.
  QPointer<QWidget> 見る = w;
  閉じ要求見張り 見張り;
  w->installEventFilter(&見張り);
  frame->close();
  QCoreApplication::processEvents();
  if (見る) 見る->removeEventFilter(&見張り);
  return 見張り.来た || !見る;
}

}  // namespace acceptance
