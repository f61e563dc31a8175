#include "shell/ui/main_window.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QCloseEvent>
#include <QDebug>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QInputDialog>
#include <QFileDialog>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include "common/eras.h"
#include "common/failure_text.h"
#include "common/globals.h"
#include "common/settings.h"
#include "common/ui/date_boxes_ui.h"
#include "common/ui/screen_place.h"
#include "common/ui/screen_registry.h"
#include "common/ui/wait_window.h"
#include "common/ui/window_placement_ui.h"
#include "counter/customer_display.h"
#include "counter/ui/slip_screen.h"
#include "customers/ui/schedule_notice.h"
#include "maintenance/backup.h"
#include "maintenance/ui/backup_screen.h"
#include "platform/event_pump.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/program_end.h"
#include "platform/records.h"
#include "platform/screen.h"
#include "shell/form_size_file.h"
#include "shell/startup.h"
#include "shell/ui/menu_bar.h"
#include "shell/ui/question_box.h"
#include "shell/ui/password_prompt.h"
#include "shell/ui/splash.h"

namespace {
QPointer<MainWindow>& 主() {
  static QPointer<MainWindow> w;
  return w;
}
bool 数値1(const QString& v) { return 設定値数値(v) == 1; }

// The windows of their own that the main window owns, directly or through
// another such window (the slips, the cards, the books beside the work
// area), stay in front of it while they are open, as the window manager
// keeps a dialog over its window: a click on the main window raises it, and
// they come back over it, the one used last on top. The keyboard stays with
// the main window. Dialogs, message boxes and tool windows (the wait window)
// the window manager keeps over their window itself. A window that brought a
// work-area screen to the front (the product books their ledger) stands
// behind while that screen is open, so that the screen shows, and comes back
// in front when it closes or when it is used again.
class 手前の番 : public QObject {
 public:
  explicit 手前の番(QWidget* 主) : QObject(主), 主_(主) {
    qApp->installEventFilter(this);
    作業域前面の知らせ先([番 = QPointer<手前の番>(this)](QWidget* 元, QMdiSubWindow* 枠) {
      if (番) 番->譲る(元, 枠);
    });
  }
  ~手前の番() override { 作業域前面の知らせ先({}); }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (!o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    if (e->type() == QEvent::WindowActivate) {
      if (w == 主_) {
        後で前へ();
      } else if (持ち窓(w)) {
        譲り_.removeIf([w](const 譲り& r) { return r.元 == w; });
        順_.removeAll(w);
        順_ << w;
      }
    } else if (e->type() == QEvent::MouseButtonPress && w->window() == 主_) {
      // A click on the main window while it is active raises it again.
      後で前へ();
    } else if (e->type() == QEvent::Hide && w->windowType() == Qt::Popup) {
      後で前へ();
    } else if (e->type() == QEvent::Hide && qobject_cast<QMdiSubWindow*>(w)) {
      for (const 譲り& r : std::as_const(譲り_))
        if (r.枠 == w) 後で前へ();
    }
    return false;
  }

 private:
  bool 持ち窓(const QWidget* w) const {
    if (w == 主_ || !w->isWindow() || w->windowType() != Qt::Window) return false;
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
      if (p == 主_) return true;
    return false;
  }
  void 譲る(QWidget* 元, QMdiSubWindow* 枠) {
    if (!持ち窓(元)) return;
    譲り_ << 譲り{元, 枠};
    connect(枠, &QObject::destroyed, this, &手前の番::後で前へ, Qt::UniqueConnection);
  }
  void 後で前へ() {
    QTimer::singleShot(0, this, [this] { 前へ(); });
  }
  void 前へ() {
    // Over a menu open or a modal window nothing is raised: the menu's
    // closing raises them once more.
    if (!主_->isActiveWindow() || QApplication::activeModalWidget() || QApplication::activePopupWidget()) return;
    順_.removeAll(nullptr);
    譲り_.removeIf([](const 譲り& r) { return !r.元 || !r.枠 || !r.枠->isVisible(); });
    for (const QPointer<QWidget>& w : std::as_const(順_)) {
      const bool 譲った = std::any_of(譲り_.cbegin(), 譲り_.cend(), [&w](const 譲り& r) { return r.元 == w; });
      if (w->isVisible() && !w->isMinimized() && 持ち窓(w) && !譲った) w->raise();
    }
  }
  QWidget* 主_;
  QList<QPointer<QWidget>> 順_;
  struct 譲り {
    QPointer<QWidget> 元;
    QPointer<QMdiSubWindow> 枠;
  };
  QList<譲り> 譲り_;
};

// A screen of the registry shown modal, owned by the main window.
void モーダル表示(const QString& name, const QString& 手続き = {}, const QStringList& 引数 = {}) {
  QWidget* w = screen_registry::作成(name, 主ウィンドウ());
  screen_registry::開く(w, 手続き, 引数, true);
}

}  // namespace

MainWindow* 主ウィンドウ() { return 主(); }

namespace {

// A box the user is reading (the failure's own notice, a question): the
// offer waits for it; a screen, modal or not, is closed for it.
bool 箱(const QWidget* w) {
  return qobject_cast<const QMessageBox*>(w) || qobject_cast<const QInputDialog*>(w) ||
         qobject_cast<const QFileDialog*>(w) || qobject_cast<const QuestionBox*>(w);
}

// How often the damaged-book offer looks again while a box, a popup or a
// modal screen stands. Its bound is the user's: it looks until they close
// the last of them, as the offer must not come under one; a look costs a
// glance at the top windows.
constexpr int 案内の見直しms = 200;

void 損傷時の案内(const std::function<void()>& 道, const std::shared_ptr<QList<QPointer<QWidget>>>& 閉じた) {
  const QWidget* 上 = QApplication::activeModalWidget();
  if ((上 && 箱(上)) || QApplication::activePopupWidget()) {
    QTimer::singleShot(案内の見直しms, qApp, [道, 閉じた] { 損傷時の案内(道, 閉じた); });
    return;
  }
  MainWindow* m = 主ウィンドウ();
  if (m) {
    // A screen that would not close when asked (its own question answered
    // no) is asked once: the offer then waits for it.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != m && w->isVisible() && !w->inherits("QMenu") && !閉じた->contains(w)) {
        閉じた->append(w);
        w->close();
      }
    m->作業域()->closeAllSubWindows();
  }
  // A modal screen's loop ends only once control is back in it: the road
  // runs after, never inside the closed screen's call.
  if (上) {
    QTimer::singleShot(QApplication::activeModalWidget() ? 案内の見直しms : 0, qApp, [道, 閉じた] { 損傷時の案内(道, 閉じた); });
    return;
  }
  道();
  復元後画面表示();
}

}  // namespace

void 損傷時の案内を出す(const std::function<void()>& 道) {
  損傷時の案内(道, std::make_shared<QList<QPointer<QWidget>>>());
}

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName("MDI親");
  // The areas below know the main window and the menu screen by these names.
  screen_place::主画面判定設定([](const QWidget* w) { return w->objectName() == QStringLiteral("MDI親"); });
  screen_place::メニュー画面判定設定([](const QWidget* w) { return w->objectName() == QStringLiteral("メニューFORM"); });
  setWindowTitle("総合管理システム");
  主() = this;
  mdi_ = new QMdiArea(this);
  mdi_->setObjectName("MDI作業域");
  mdi_->setBackground(QColor(0x80, 0x80, 0x80));
  // A screen closed gives the front back to the one that was there before
  // it, not to the first screen opened (the menu screen).
  mdi_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
  mdi_->viewport()->installEventFilter(this);
  // Every window of the work area is activated when it is shown: from then
  // on its state changes are watched (eventFilter).
  connect(mdi_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
    if (sub) sub->installEventFilter(this);
  });
  setCentralWidget(mdi_);
  new 手前の番(this);

  menu_bar::作成(this);

  // Where a receipt's file went is said on the status bar, without a key
  // to press; the bar shows only while it says something.
  statusBar()->setObjectName("保存案内");
  statusBar()->hide();
  connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString& 文) {
    statusBar()->setVisible(!文.isEmpty());
  });
  printing::箱なし案内設定([this](const QString& 文) { statusBar()->showMessage(文, 案内表示ミリ秒); });

  編集可能月数 = 12;
  backup::主画面位置保存 = [this] { FORM状態保存(); };
  親画面位置設定();
}

MainWindow::~MainWindow() {
  backup::主画面位置保存 = nullptr;
  printing::箱なし案内設定(nullptr);
  // Screens closing with the window find no menus to switch.
  主() = nullptr;
}

void MainWindow::親画面位置設定() {
  // A file that cannot be read (another user's, a folder in its place)
  // places the window as a first use does; said once the start is up, and
  // never written over.
  フォーム位置記録 r;
  try {
    r = form_size::読込み();
  } catch (const records::FileError&) {
    位置の障害_ = std::current_exception();
  }
  const QSize display = screen::大きさ();
  double top = r.Top, left = r.Left, height = r.Height, width = r.Width;
  int state = r.WindowState;
  // A damaged file may hold NaN, infinity or sizes no screen has: those
  // place the window as a first use does, never off the screen.
  const auto 使える = [&](double v, double 画面) { return std::isfinite(v) && std::abs(v) <= 10 * 画面; };
  if (!使える(top, display.height()) || !使える(left, display.width()) || !使える(height, display.height()) ||
      !使える(width, display.width()))
    top = left = height = width = state = 0;
  if (top == 0 && left == 0 && height == 0 && width == 0 && state == 0) {
    height = display.height();
    width = display.width();
    state = 2;
  }
  if (display.height() <= 9000) {
    画面矩形設定(this, {0, 0, double(display.width()), double(display.height())});
    setWindowState(Qt::WindowMaximized);
    return;
  }
  // Measured on the monitor the saved window mostly lies on, the primary
  // when that one is gone, from its top-left corner.
  QScreen* 先 = screen::載る画面(QRect(screen::twipsToPixelsX(left), screen::twipsToPixelsY(top),
                                       screen::twipsToPixelsX(width), screen::twipsToPixelsY(height)));
  const QRect 全 = screen::画面領域(先);
  const double 原X = screen::pixelsToTwipsX(全.x()), 原Y = screen::pixelsToTwipsY(全.y());
  const double 幅 = screen::pixelsToTwipsX(全.width()), 高 = screen::pixelsToTwipsY(全.height());
  top -= 原Y;
  left -= 原X;
  if (top < 0) top = 0;
  if (top > 高 / 2.0) top = 高 / 2.0;
  if (left < -幅 / 2.0) left = -幅 / 4.0;
  if (left > 幅 / 2.0) left = 幅 / 2.0;
  top += 原Y;
  left += 原X;
  if (state != 2) {
    if (height < 10000) height = 10000;
    if (width < 13500) width = 13500;
  }
  画面矩形設定(this, {left, top, width, height});
  // Whole on that monitor, shrunk to it where the saved size is larger (the
  // size it comes back to from maximised as well); once shown, measured
  // again with the frame the window manager puts on.
  screen_place::位置復元した(this);
  screen_place::領域内へ収める(this, screen::作業領域(先));
  screen_place::表示時に作業領域内へ(this);
  if (state == 2) setWindowState(Qt::WindowMaximized);
  事象::描画処理();
}

void MainWindow::FORM状態保存(bool 合図で) {
  if (windowState() & Qt::WindowMinimized) return;
  if (位置の障害_) {
    qWarning().noquote() << "FORM_SIZE.dat: not written, it could not be read at start";
    return;
  }
  const QRectF g = 画面矩形(this);
  フォーム位置記録 r;
  r.Top = float(g.top());
  r.Left = float(g.left());
  r.Height = float(g.height());
  r.Width = float(g.width());
  r.WindowState = (windowState() & Qt::WindowMaximized) ? 2 : 0;
  // on every road out, the end's own too: said, and the end goes on
  try {
    form_size::書込み(r);
  } catch (const records::FileError& e) {
    if (合図で)
      qWarning().noquote() << "FORM_SIZE.dat: not written at the end by signal:" << e.what();
    else
      失敗説明::通知(std::current_exception(), QStringLiteral("画面の 位置と 大きさを 保存出来ませんでした"), {});
  }
}

void MainWindow::起動時画面接続() {
  起動時画面 g;
  g.題名設定 = [this](const QString& t) { setWindowTitle(t); };
  g.サーバーエラー = [](const QString& path, int no, const QString& text) {
    QWidget* w = screen_registry::作成("補_サーバーエラー", 主ウィンドウ());
    const QString answer =
        screen_registry::呼出し(w, "FUN_MRROR_MSG", {path, QString::number(no), text}).toString();
    if (auto* d = qobject_cast<QDialog*>(w); d && screen_registry::未構築(w)) {
      d->exec();
      return QStringLiteral("終了");
    }
    w->deleteLater();
    return answer;
  };
  g.データ領域変更 = [] { モーダル表示("補_データ領域変更"); };
  g.スプラッシュ閉じる = [this] {
    if (splash_) splash_->close();
  };
  g.点検中表示 = [this](bool on) {
    if (splash_) splash_->LblMSG->setVisible(on);
  };
  g.コピー中表示 = [this](bool on) {
    if (splash_) splash_->Lbl_コピー中MSG->setVisible(on);
  };
  g.年号画面 = [] { モーダル表示("年号の変更"); };
  g.メニュー日付表示 = [](const QString& d) { メニュー日付表示(d); };
  g.復元 = [] {
    QString mode = "復元", kind = "通常";
    バックアップor復元(mode, kind, 主ウィンドウ(), true);
  };
  g.カスタマディスプレイ初期化 = [this] { カスタマディスプレイ初期化(splash_ ? splash_->MSComm1 : nullptr); };
  g.待機処理 = [] { 事象::描画処理(); };
  // The splash and the window paint while the book is busy; what the user
  // does meanwhile waits for the books to be open.
  g.使用中待機 = [] { 事象::描画処理(); };
  g.全点検表示 = [](bool on) {
    待機中表示(30, on ? "帳簿を 点検しています  少しお待ち下さい" : "少しお待ち下さい");
    if (!on) return;
    // The check holds this thread for seconds. The window manager takes a
    // box's frame away, or restacks the windows, after the box has closed,
    // and the window system then asks for what it lost: painted here first,
    // where the windows paint and user input waits.
    QElapsedTimer t;
    for (t.start(); t.elapsed() < 500; QThread::msleep(10))
      事象::描画処理();
  };
  g.損傷時の案内 = [](std::function<void()> 道) {
    QMetaObject::invokeMethod(qApp, [道] { 損傷時の案内を出す(道); }, Qt::QueuedConnection);
  };
  起動時画面設定(std::move(g));
}

SplashScreen* MainWindow::スプラッシュ() const { return splash_.data(); }

void MainWindow::起動時のみの処理() {
  // What the steps do not meet themselves ends the start with a box naming
  // it, never a splash left standing.
  try {
    起動の手順();
  } catch (const program_end::終了&) {
    throw;
  } catch (...) {
    待機終了();
    if (splash_) splash_->close();
    起動時の障害で終了(std::current_exception());
  }
}

void MainWindow::起動の手順() {
  splash_ = new SplashScreen();
  splash_->setAttribute(Qt::WA_DeleteOnClose);
  splash_->show();
  事象::描画処理();
  待機中表示(30, "少しお待ち下さい");
  WaitWindow& wait = 待機画面();
  const QRect m = frameGeometry();
  wait.move(m.left() + (m.width() - wait.frameGeometry().width()) / 2,
            m.top() + m.height() - wait.frameGeometry().height() - screen::twipsToPixelsY(500));

  if (位置の障害_) {
    const 起動時障害文面 文 = 起動時障害文(位置の障害_);
    msgbox::MsgBox(文.本文 + QStringLiteral("\r\r画面の 位置と 大きさは 既定の まま 続けます"),
                   msgbox::vbOKOnly + msgbox::vbExclamation, {}, 文.詳細);
  }

  起動時画面接続();
  起動時処理("初回");
  帳簿損傷の見張り();
  年号表読込み();
  if (運用形態 != "クライアント") {
    PasswordPromptScreen prompt(this);
    prompt.パスワード入力();
  }
  待機終了();
  if (splash_) splash_->close();

  if (auto* toggle = findChild<QAction*>("SUBmnuメニュー画面表示")) {
    toggle->setText("メニュー画面を表示する");
    toggle->trigger();
  }
  予定確認("");
  if (数値1(FUN端末設定値読込み("売上処理繰返し"))) {
    現在処理項目 = "売上";
    QWidget* w = screen_registry::作成("会計_仕入売上処理", this);
    screen_registry::呼出し(w, "新規入力", {"売上", "通常入力"});
    if (screen_registry::未構築(w)) w->show();
  }
  if (auto* receipt = findChild<QAction*>("mnu領収書発行"))
    receipt->setEnabled(数値1(FUN端末設定値読込み("レシート印刷有無")));
}

void MainWindow::初回起動() {
  if (started_ != 0) return;
  started_ = 1;
  QTimer::singleShot(0, this, [this] {
    起動時のみの処理();
    メニュー画面中央配置();
  });
}

void MainWindow::メニュー画面中央配置() {
  QWidget* menu = screen_registry::表示中("メニューFORM");
  if (!menu) return;
  QWidget* frame = menu->parentWidget() ? menu->parentWidget() : menu;
  if (frame->windowState() & Qt::WindowMaximized) return;
  const QRectF main = 画面矩形(this);
  const QRectF r = 画面矩形(menu);
  画面矩形設定(menu,
               {(main.width() - r.width()) / 2 - 100, (main.height() - r.height()) / 2 - 400, r.width(), r.height()});
}

void MainWindow::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  // Without a window manager the window is never activated: its first
  // showing counts as the first activation.
  初回起動();
}

void MainWindow::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  if (e->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  初回起動();
  メニュー画面中央配置();
}

void MainWindow::closeEvent(QCloseEvent* e) {
  if (運用形態 != "クライアント") {
    QString mode = "バックアップ", kind = "Sorvane終了";
    バックアップor復元(mode, kind, this);
    if (kind == "キャンセル") {
      e->ignore();
      return;
    }
    e->accept();
    return;
  }
  if (msgbox::MsgBox("Sorvaneを 終了しますか ?", msgbox::vbYesNo + msgbox::vbQuestion) == msgbox::vbYes) {
    FORM状態保存();
    e->accept();
    program_end::endProgram(0);
  }
  e->ignore();
}

QString MainWindow::隠し機能一覧文() {
  // The two password functions of the list are not built.
  return "先期繰越金の整理 = 帳簿を見る・印刷メニュー　[　Shift + 決算書ボタン クリック ]\r\r"
         "１２ヶ月以前のデータの変更 = スタート画面 [ Shift + 毎日のデータ入力ボタン　クリック ]\r\r"
         "追加した月度領域の削除 =  月度領域の追加作成 [ Shift + 開始ボタン クリック ]\r\r"
         "小切手印刷　=  買掛金帳  [　Shift + 閉じるボタン 右クリック  ]\r\r"
         "バージョンの初期化 = スタート画面  [　Shift + 終了ボタン 右クリック ]\r\r"
         "棚卸し表印刷　= 棚卸表ボタン右クリックで画面表示 ライン印刷選択可能\r\r";
}

bool MainWindow::eventFilter(QObject* o, QEvent* e) {
  // The work area keeps one state, as an MDI frame does: a window restored
  // from maximised restores the others, which would otherwise come back
  // maximised one by one as they are activated.
  if (e->type() == QEvent::WindowStateChange) {
    auto* sub = qobject_cast<QMdiSubWindow*>(o);
    const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(e)->oldState();
    if (sub && sub->mdiArea() == mdi_ && (before & Qt::WindowMaximized) &&
        !(sub->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
      for (QMdiSubWindow* other : mdi_->subWindowList())
        if (other != sub && other->isMaximized()) other->showNormal();
  }
  if (o == mdi_->viewport() && e->type() == QEvent::MouseButtonPress) {
    auto* me = static_cast<QMouseEvent*>(e);
    if (me->button() == Qt::LeftButton && me->modifiers() == Qt::ShiftModifier)
      msgbox::MsgBox(隠し機能一覧文(), msgbox::vbOKOnly);
  }
  return QMainWindow::eventFilter(o, e);
}
