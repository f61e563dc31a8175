#include "tests/acceptance/shop.h"

#include <QAction>
#include <QMdiArea>
#include <QComboBox>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QTimer>

#include "common/data_folder_file.h"
#include "common/globals.h"
#include "common/ui/screen_registry.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/program_end.h"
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

応答::応答() {
  前_ = msgbox::設定([this](const msgbox::Request& r) {
    記録_ << r;
    for (int i = 0; i < 規則_一覧.size(); ++i)
      if (r.本文.contains(規則_一覧[i].文)) {
        const int a = 規則_一覧[i].答え;
        if (!規則_一覧[i].保持) 規則_一覧.removeAt(i);
        return a;
      }
    return testsupport::既定の答え(r);
  });
}

応答::~応答() { msgbox::設定(前_); }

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

店::店(const std::function<void()>& 起動前) {
  // Backups and every other file of the home folder stay in the test's folder.
  前ホーム_ = qgetenv("HOME");
  qputenv("HOME", books_.root().toUtf8());
  // The data folder the program looks for is the temporary one.
  path_name::書込み(books_.programFolder(), books_.dataFolder());
  printers_ = std::make_shared<printing::記録プリンター一覧>(QStringList{通常プリンター, レシートプリンター}, 通常プリンター);
  前プリンター_ = printing::システムプリンター設定(printers_);
  printing::内蔵PDF設定(false);
  // Nothing ends the test process: an end of the program throws instead.
  前終了_ = program_end::設定([](int) {});
  dialogs::設定([](const dialogs::要求&) { return std::optional<QString>(); });

  if (起動前) 起動前();
  主_ = new MainWindow;
  主_->setAttribute(Qt::WA_DeleteOnClose, false);
  主_->show();
  QTRY_VERIFY_WITH_TIMEOUT(主_->起動済み() && メニュー画面() && メニュー画面()->isVisible(), 20000);
  主_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(主_));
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
  printing::システムプリンター設定(前プリンター_);
  qputenv("HOME", 前ホーム_);
}

QWidget* 店::メニュー画面() const { return screen_registry::表示中(QStringLiteral("メニューFORM")); }

QWidget* 店::画面(const QString& 名前) { return screen_registry::表示中(名前); }

QAction* 店::項目(const QString& 項目名) const {
  for (QAction* a : 主_->findChildren<QAction*>())
    if (a->objectName() == 項目名) return a;
  qWarning("no menu item %s", qPrintable(項目名));
  return nullptr;
}

void 店::メニュー(const QString& 項目名) {
  QAction* a = 項目(項目名);
  QVERIFY2(a, qPrintable(項目名));
  QVERIFY2(a->isEnabled(), qPrintable(項目名 + " is disabled"));
  a->trigger();
  QCoreApplication::processEvents();
}

std::shared_ptr<printing::記録出力先> 店::印刷(const QString& プリンター) const { return printers_->記録先(プリンター); }

void 落ち着く() {
  QCoreApplication::processEvents();
  // The program's event loop deletes a closed screen at once; a test step
  // runs outside it, where only an explicit send does.
  if (!QApplication::activeModalWidget()) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QWidget* 窓 = QApplication::activeModalWidget();
  if (!窓 && !QApplication::activeWindow()) {
    for (QWidget* t : QApplication::topLevelWidgets())
      if (t->isVisible() && t->objectName() != "MDI親" && !t->inherits("QMenu")) 窓 = t;
    if (!窓) 窓 = 主ウィンドウ();
  }
  if (窓 && QApplication::activeWindow() != 窓) {
    窓->activateWindow();
    if (!QTest::qWaitForWindowActive(窓, 5000)) qWarning("%s not active", qPrintable(窓->objectName()));
  }
  QCoreApplication::processEvents();
}

namespace {
QWidget* 入力先() {
  落ち着く();
  QWidget* w = QApplication::focusWidget();
  if (!w) w = QApplication::activeModalWidget();
  if (!w) w = QApplication::activeWindow();
  return w;
}
}  // namespace

void 打つ(const QString& 文) {
  for (QChar c : 文) {
    QWidget* w = 入力先();
    if (!w) {
      QTest::qFail(qPrintable("no focus to type " + 文 + " into"), __FILE__, __LINE__);
      return;
    }
    if (c.unicode() < 0x80) {
      QTest::keyClicks(w, QString(c));
    } else {
      // What is not on the keys comes as the input method's committed text.
      QInputMethodEvent e;
      e.setCommitString(QString(c));
      QCoreApplication::sendEvent(w, &e);
    }
  }
  QCoreApplication::processEvents();
}

void キー(Qt::Key k, Qt::KeyboardModifiers m) {
  QWidget* w = 入力先();
  if (!w) {
    QTest::qFail("no widget for a key", __FILE__, __LINE__);
    return;
  }
  QTest::keyClick(w, k, m);
  QCoreApplication::processEvents();
}

void 入力(QLineEdit* e, const QString& 文, Qt::Key 終わり) {
  if (!e) return;
  QTest::mouseClick(e, Qt::LeftButton);
  e->setFocus();
  e->selectAll();
  打つ(文);
  if (終わり != Qt::Key_unknown) キー(終わり);
}

void 押す(QAbstractButton* b) {
  if (!b) return;
  QVERIFY2(b->isEnabled(), qPrintable(b->objectName() + " is disabled"));
  QTest::mouseClick(b, Qt::LeftButton);
}

待ち受け::待ち受け(const QString& 名前, std::function<void(QWidget*)> 操作) : 済み_(std::make_shared<bool>(false)) {
  auto* t = new QTimer;
  時計_ = t;
  t->setInterval(5);
  auto 済み = 済み_;
  QObject::connect(t, &QTimer::timeout, t, [t, 名前, 操作, 済み] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || w->objectName() != 名前 || !w->isVisible()) return;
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

// ---- the title bar's box ----
// Xlib's macros (None, Bool, KeyPress…) would clash with Qt's headers above.
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xlib.h>

namespace acceptance {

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

bool 閉じ箱(QWidget* w) {
  if (!w) return false;
  QWidget* 窓 = w->window();
  QPointer<QWidget> 見る = w;
  if (auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget())) 窓 = frame;
  閉じ要求見張り 見張り;
  w->installEventFilter(&見張り);
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (qobject_cast<QMdiSubWindow*>(窓) || !x11) {
    // The frame's box inside the main window is drawn by Qt itself; without
    // a window system there is no box to press.
    窓->close();
  } else {
    Display* d = x11->display();
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = 窓->winId();
    ev.xclient.message_type = XInternAtom(d, "_NET_CLOSE_WINDOW", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = CurrentTime;
    ev.xclient.data.l[1] = 2;  // a request of the user, through a pager or title bar
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &ev);
    XFlush(d);
    (void)QTest::qWaitFor([&] { return 見張り.来た || !見る; }, 5000);
  }
  QCoreApplication::processEvents();
  if (見る) 見る->removeEventFilter(&見張り);
  return 見張り.来た || !見る;
}

}  // namespace acceptance
