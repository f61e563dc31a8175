/*
 * Builds the setup hub, opens the other setup screens from it by name, and puts the program back
 * to normal work when it closes. 初期設定実行 creates the hub, hands it the 区分 to remember and shows it
 * in the main window's MDI area, or as a window of its own when there is none. The hub's buttons
 * and menu actions lead to the same member functions, most of which open a screen through モーダル.
 * The first processing month, read at construction and again after a data initialisation, feeds
 * the labels and several of those screens. Destroying the hub queues 閉じた後; a small shared state
 * carries what that step needs past the hub's lifetime.
 */
#include "settings/ui/initial_setup_hub.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "books/ui/opening_balance_screen.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "common/settings.h"
#include "common/shell_hooks.h"
#include "common/startup_loads.h"
#include "common/ui/code_table_entry.h"
#include "common/ui/fault_notice.h"
#include "common/ui/screen_place.h"
#include "common/ui/screen_registry.h"
#include "maintenance/ui/backup_screen.h"
#include "masters/ui/customer_card_screen.h"
#include "masters/ui/supplier_card_screen.h"
#include "platform/event_pump.h"
#include "platform/msgbox.h"
#include "platform/program_end.h"
#include "platform/screen.h"
#include "platform/sql_functions.h"
#include "settings/reset.h"
#include "settings/ui/action_fault.h"

using namespace msgbox;

// What the hub's closing needs after the hub is gone.
struct 初期設定終了状態 {
  // 初期設定実行 fills this in after construction, and the destroyed handler reads it. Only the value 1
  // makes 閉じた後 bring the menu screen back.
  int16_t 区分 = 0;
  // Set once the unload steps are taken care of, so they run a single time. 購入時の状態に戻す sets it
  // itself because it calls 閉じた後 directly.
  bool 済み = false;
};

namespace {

QAction* 主項目(const QString& 名前) { return screen_place::主画面項目(名前); }

// Opens a screen by name modally; a screen that is no dialog is only shown.
void モーダル(const QString& 名前, QWidget* 親, const QString& 手続き = {}, const QStringList& 引数 = {}) {
  // Held in a QPointer because the screen may delete itself while it is open; the check below then
  // sees null instead of a dangling pointer.
  QPointer<QWidget> w = screen_registry::作成(名前, 親 ? 親 : screen_place::開く窓());
  screen_registry::開く(w, 手続き, 引数, true);
  // A screen that is still visible here was shown without blocking and must live on. One that has
  // been closed or hidden is deleted from the event loop.
  if (w && !w->isVisible()) w->deleteLater();
}

// Inside an MDI area the widget's parent is its subwindow, and it is that frame which has to be
// activated and raised. Null is ignored.
void 前面へ(QWidget* w) {
  if (!w) return;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
    if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
    sub->raise();
  }
  w->raise();
  w->activateWindow();
}

// The unload steps: the menus back, every other window closed, the books
// reopened, and the menu screen again when it was open before.
void 閉じた後(int16_t 区分) {
  shell_hooks::初期設定中メニュー(true);
  QWidget* m = screen_place::主画面();
  if (m)
    if (auto* 作業域 = m->findChild<QMdiArea*>())
      for (QMdiSubWindow* sub : 作業域->subWindowList()) sub->close();
  // Subwindows are children of the MDI area and do not appear among the top-level widgets, so they
  // had to be closed separately above.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != m && w->isVisible() && !screen_place::主画面か(w)) w->close();
  shell_hooks::起動時処理(QStringLiteral("再回"));
  事象::描画処理();
  if (区分 == 1 && m)
    if (auto* toggle = 主項目("SUBmnuメニュー画面表示")) {
      // The caption is put back to the one 環境設定後 also gives when the menu screen is closed, before
      // the action is triggered.
      toggle->setText("メニュー画面を表示する");
      toggle->trigger();
    }
}

// The order matters: FUN財務残高登録Formの有無確認 picks its message by the index of the screen in this list,
// so an entry added here needs one there.
const QStringList 作業画面 = {"初期_財務残高入力", "初期_商品新規登録"};

}  // namespace

InitialSetupHub::InitialSetupHub(QWidget* parent) : QWidget(parent) {
  setObjectName("初期設定メイン");
  // Closing has to destroy the hub, since the unload steps hang on its destroyed signal.
  setAttribute(Qt::WA_DeleteOnClose);
  setProperty("ヘルプ番号", 72);
  setAutoFillBackground(false);

  メニュー = new QMenuBar(this);
  メニュー->setObjectName("メニュー");
  QMenu* file = メニュー->addMenu("ファイル");
  file->addAction(項目("mnuデーターバックアップ", "データーのバックアップ"));
  file->addAction(項目("mnu終了", "初期設定 終了"));
  QMenu* init = メニュー->addMenu("初期化");
  init->addAction(項目("mnuデーター初期化", "データー初期化"));
  init->addAction(項目("mnu購入時の状態に戻す", "購入時の状態に戻す"));
  QMenu* set = メニュー->addMenu("設定");
  // The first entry spells out std::pair so that the element type can be deduced; the plain braces
  // after it convert to that type.
  for (auto [n, t] : {std::pair{"mnu環境設定", "環境設定"}, {"mnu勘定科目の設定", "勘定科目の設定"},
                      {"mnu各マスター設定", "各マスター設定"}, {"MNU葉書_決算書_自社名設定", "葉書・決算書の自社名設定"},
                      {"mnu請求書社名用紙変更", "請求書社名・用紙の変更"}, {"mnu消費税率の設定", "消費税率の設定"}})
    set->addAction(項目(QString::fromUtf8(n), QString::fromUtf8(t)));
  QMenu* reg = メニュー->addMenu("登録");
  reg->addAction(項目("mnu仕入先登録", "仕入先登録"));
  reg->addAction(項目("mnu顧客登録", "顧客登録"));
  reg->addAction(項目("mnu財務残高登録", "財務残高登録"));
  reg->addSeparator();
  reg->addAction(項目("mnu担当者名登録", "担当者名登録・修正"));
  reg->addAction(項目("mnu摘要文登録", "摘要文登録・修正"));

  Label7 = new QLabel("立上用システム", this);
  Label7->setObjectName("Label7");
  QFont head = Label7->font();
  head.setPointSize(head.pointSize() + 10);
  head.setBold(true);
  Label7->setFont(head);
  Label7->adjustSize();

  Frame年月 = new QFrame(this);
  Frame年月->setObjectName("Frame年月");
  Frame年月->setFrameShape(QFrame::StyledPanel);
  Frame年月->setAutoFillBackground(true);
  QFont big = font();
  big.setPointSize(big.pointSize() + 4);
  int x = 40;
  // Listed from left to right, as x accumulates: the labels start at 40, 100, 150 and 210, and the
  // last ends at 260, inside the 300-pixel frame.
  for (auto [p, n, t] : {std::tuple{&Lbl年, "Lbl年", ""}, {&Label9, "Label9", "年"}, {&Lbl月, "Lbl月", ""},
                         {&Label11, "Label11", "月度"}}) {
    *p = new QLabel(QString::fromUtf8(t), Frame年月);
    (*p)->setObjectName(QString::fromUtf8(n));
    (*p)->setFont(big);
    const int w = QString::fromUtf8(n).startsWith("Lbl") ? 60 : 50;
    (*p)->setGeometry(x, 6, w, 30);
    if (QString::fromUtf8(n).startsWith("Lbl")) (*p)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    x += w;
  }
  Frame年月->resize(300, 42);

  auto button = [this](QPushButton*& b, const char* n, const char* t, const char* tip) {
    b = new QPushButton(QString::fromUtf8(t), this);
    b->setObjectName(QString::fromUtf8(n));
    if (*tip) b->setToolTip(QString::fromUtf8(tip));
    b->resize(300, 36);
  };
  button(Com環境設定, "Com環境設定", "環境設定",
         "自店に合った 設定をする事で 入力操作を 簡単にしたり　不要な操作を 省いたり出来ます");
  button(Comマスター登録, "Comマスター登録", "各マスター登録", "商品の分類マスター ・ 続柄マスターの 登録をします");
  button(Com仕入先登録, "Com仕入先登録", "仕入先登録", "仕入先を 登録します");
  button(Com顧客登録, "Com顧客登録", "顧客登録", "得意先を 登録します");
  button(Com財務残高登録, "Com財務残高登録", "財務残高登録",
         "総勘定元帳 及び 買掛金・売掛金･在庫商品の 残高を 登録します");
  button(Comデーター初期化, "Comデーター初期化", "データーの初期化",
         "決算日 及び 締め日の設定 そして データの 初期化をします");
  Frame終了 = new QFrame(this);
  Frame終了->setObjectName("Frame終了");
  Frame終了->setFrameShape(QFrame::StyledPanel);
  Frame終了->setAutoFillBackground(true);
  Comキャンセル = new QPushButton("スタート画面へ", Frame終了);
  Comキャンセル->setObjectName("Comキャンセル");
  Comキャンセル->setGeometry(8, 8, 284, 36);
  Frame終了->resize(300, 52);

  // Connects a button or a menu action to the same kind of member. A null pointer matches neither
  // cast and is passed over silently, so a misspelt action name shows up only as a menu entry that
  // does nothing.
  auto on = [this](QObject* from, void (InitialSetupHub::*f)()) {
    if (auto* b = qobject_cast<QPushButton*>(from)) connect(b, &QPushButton::clicked, this, f);
    else if (auto* a = qobject_cast<QAction*>(from)) connect(a, &QAction::triggered, this, f);
  };
  // Finds an action by the object name 項目 gave it, so the menus must be built before this is used.
  auto act = [this](const char* n) { return findChild<QAction*>(QString::fromUtf8(n)); };
  on(Com環境設定, &InitialSetupHub::環境設定);
  on(act("mnu環境設定"), &InitialSetupHub::環境設定);
  on(Comマスター登録, &InitialSetupHub::各マスター設定);
  on(act("mnu各マスター設定"), &InitialSetupHub::各マスター設定);
  on(act("mnu勘定科目の設定"), &InitialSetupHub::勘定科目の設定);
  on(act("MNU葉書_決算書_自社名設定"), &InitialSetupHub::自社名設定);
  on(act("mnu請求書社名用紙変更"), &InitialSetupHub::請求書社名用紙変更);
  on(act("mnu消費税率の設定"), &InitialSetupHub::消費税率の設定);
  on(act("mnu担当者名登録"), &InitialSetupHub::担当者名登録);
  on(act("mnu摘要文登録"), &InitialSetupHub::摘要文登録);
  on(Com仕入先登録, &InitialSetupHub::仕入先登録);
  on(act("mnu仕入先登録"), &InitialSetupHub::仕入先登録);
  on(Com顧客登録, &InitialSetupHub::顧客登録);
  on(act("mnu顧客登録"), &InitialSetupHub::顧客登録);
  on(Com財務残高登録, &InitialSetupHub::財務残高登録);
  on(act("mnu財務残高登録"), &InitialSetupHub::財務残高登録);
  on(Comデーター初期化, &InitialSetupHub::データー初期化);
  on(act("mnuデーター初期化"), &InitialSetupHub::データー初期化);
  on(act("mnuデーターバックアップ"), &InitialSetupHub::データーバックアップ);
  on(act("mnu購入時の状態に戻す"), &InitialSetupHub::購入時の状態に戻す);
  // Closes 窓() and not the hub itself, so that an enclosing MDI frame goes too.
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { 窓()->close(); });
  connect(act("mnu終了"), &QAction::triggered, this, [this] { 窓()->close(); });

  // Loading. The unload steps are queued from the destruction: the hub is
  // gone before the other screens close and the books reopen; tied to the
  // main window, a hub that goes with the window starts nothing afterwards.
  状態_ = std::make_shared<初期設定終了状態>();
  QObject* 文脈 = screen_place::主画面() ? static_cast<QObject*>(screen_place::主画面()) : qApp;
  // The state is captured by shared pointer because destroyed is emitted from the QObject
  // destructor, when the hub's own members are already gone.
  connect(this, &QObject::destroyed, 文脈, [状態 = 状態_, 文脈] {
    if (状態->済み) return;
    状態->済み = true;
    QTimer::singleShot(0, 文脈, [区分 = 状態->区分] { 閉じた後(区分); });
  });
  年月読込み();
  最大数読込み();
  // Paired with the call passing true in 閉じた後, which turns the menus on again.
  shell_hooks::初期設定中メニュー(false);
  const QRect r = screen_place::twips(0, 0, 11500, 7500);
  resize(r.size());
  setWindowTitle("Sorvane初期設定" + QStringLiteral("     ( ") + データ領域パス + " )");
  初期画面作成();
}

// The hub as parent both owns the action and lets findChild reach it by name.
QAction* InitialSetupHub::項目(const QString& 名前, const QString& 表題) {
  auto* a = new QAction(表題, this);
  a->setObjectName(名前);
  return a;
}

// The window to move, maximise or close: the MDI subwindow when the hub sits in one, otherwise the
// hub itself.
QWidget* InitialSetupHub::窓() {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) return sub;
  return this;
}

void InitialSetupHub::年月読込み() {
  // "0000" stands for no month. The closing date is then left empty and not computed, and 活性化
  // shows a blank year.
  最初年月_ = FUN最初処理年月();
  最初締日_ = 最初年月_ == QStringLiteral("0000") ? QString() : FUN月度締日付(最初年月_);
}

// Runs on every activation as well as after showing and after a data initialisation, so it must
// stay harmless when repeated.
void InitialSetupHub::活性化() {
  const QString 年 = 最初年月_ == QStringLiteral("0000") ? QString() : FUN年月和暦年(最初年月_);
  Lbl年->setText(年);
  Lbl月->setText(最初年月_.right(2));
  if (QWidget* m = screen_place::主画面()) {
    QWidget* w = 窓();
    // 9000 twips are 600 pixels at 96 dpi. On a main window that low the hub is maximised; on a
    // taller one it is centred, then lifted by 400 twips, unless the user has minimised or
    // maximised it.
    if (screen::pixelsToTwipsY(m->height()) <= 9000) {
      if (!w->isMaximized()) w->showMaximized();
    } else if (!(w->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) {
      w->move((m->width() - w->width()) / 2, (m->height() - w->height()) / 2 - screen::twipsToPixelsY(400));
    }
  }
  初期画面作成();
}

// Places the children from the current width and never resizes the hub, so resizeEvent can call it
// without setting off another resize.
void InitialSetupHub::初期画面作成() {
  const int top = メニュー->sizeHint().height();
  メニュー->setGeometry(0, 0, width(), top);
  Label7->move((width() - Label7->width()) / 2, top + 16);
  // One left edge serves the buttons and both frames because they are all 300 pixels wide.
  const int left = (width() - Comデーター初期化->width()) / 2;
  int y = Label7->geometry().bottom() + 16;
  Frame年月->move(left, y);
  y += Frame年月->height() + 16;
  for (QPushButton* b : {Com環境設定, Comマスター登録, Com仕入先登録, Com顧客登録, Com財務残高登録, Comデーター初期化}) {
    b->move(left, y);
    y += b->height() + 8;
  }
  Frame終了->move(left, y + 12);
  update();
}

void InitialSetupHub::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  const double W = screen::pixelsToTwipsX(width());
  const int H = height();
  // Takes x in twips. The pen is 10 pixels wide while the loops step 100 twips, about 7 pixels at
  // 96 dpi, so neighbouring strokes overlap and leave no gaps.
  auto line = [&](double x, const QColor& c) {
    p.setPen(QPen(c, 10));
    const int px = screen::twipsToPixelsX(x);
    p.drawLine(px, 0, px, H);
  };
  for (double x = 1; x <= W; x += 100) line(x, Qt::white);
  const double T = W / 3;
  for (double x = 1; x <= T; x += 100) {
    // Red climbs from 0 at the edge to 255 a third of the way in, fading cyan to white. With W =
    // 12000, T is 4000 and x = 2001 gives red 128. The same colour is drawn mirrored at W - x.
    const QColor c(qBound(0, int(std::lround(x * 255 / T)), 255), 255, 255);
    line(x, c);
    line(W - x, c);
  }
}

void InitialSetupHub::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  初期画面作成();
}

void InitialSetupHub::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Waits for the next turn of the event loop, because 活性化 may move or maximise the window that is
  // just being shown. With the hub as context, the call is dropped if the hub is destroyed first.
  QTimer::singleShot(0, this, [this] { 活性化(); });
}

void InitialSetupHub::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // Applies only to a hub that is its own window; in an MDI area the subWindowActivated connection
  // made in 初期設定実行 does this.
  if (e->type() == QEvent::ActivationChange && isActiveWindow() && isWindow()) 活性化();
}

int16_t InitialSetupHub::FUN財務残高登録Formの有無確認() {
  static const QStringList 文 = {"財務残高登録中は 初期化は出来ません", "商品登録中は 初期化は出来ません"};
  for (int i = 0; i < 作業画面.size(); ++i)
    if (QWidget* w = screen_registry::表示中(作業画面[i])) {
      MsgBox(文[i]);
      前面へ(w);
      return 1;
    }
  return 0;
}

void InitialSetupHub::環境設定() { 設定操作::実行([this] { 環境設定後(); }); }

void InitialSetupHub::環境設定後() {
  モーダル("設定_環境", this);
  // Read after the modal screen has returned, so the menus follow what was just stored. Any value
  // but "1", an empty one included, disables the barcode entries.
  const bool barcode = FUN設定値読込み("バーコード利用有無") == "1";
  for (const char* n : {"MNUバーコードラベル印刷", "MNUバーコード用コメント文登録"})
    if (QAction* a = 主項目(QString::fromUtf8(n))) a->setEnabled(barcode);
  if (QAction* a = 主項目("mnu領収書発行"))
    a->setEnabled(sql_functions::Val(FUN端末設定値読込み("レシート印刷有無")) == 1);
  // It applies the barcode setting to its own controls when it opens again.
  if (QWidget* menu = screen_registry::表示中("メニューFORM")) {
    menu->close();
    if (QAction* t = 主項目("SUBmnuメニュー画面表示")) t->setText("メニュー画面を表示する");
  }
  前面へ(this);
}

void InitialSetupHub::各マスター設定() { モーダル("補_各マスター登録変更", this); }
void InitialSetupHub::勘定科目の設定() { モーダル("補_勘定科目編集", this); }
void InitialSetupHub::自社名設定() { モーダル("設定_葉書_決算書_自社名設定", this); }
void InitialSetupHub::請求書社名用紙変更() { モーダル("設定_請求書デザイン", this); }
void InitialSetupHub::消費税率の設定() { モーダル("設定_消費税率の変更", this); }
void InitialSetupHub::担当者名登録() { code_table_entry::登録(QStringLiteral("担当者"), this); }
void InitialSetupHub::摘要文登録() { モーダル("補_摘要文登録", this); }
void InitialSetupHub::仕入先登録() { SupplierCardScreen::仕入先登録(QStringLiteral("新規登録"), QStringLiteral("立上時")); }
void InitialSetupHub::顧客登録() { CustomerCardScreen::顧客登録(QStringLiteral("立上時"), 最初年月_); }

void InitialSetupHub::財務残高登録() { OpeningBalanceScreen::財務残高登録(最初年月_); }

void InitialSetupHub::データー初期化() {
  // Asked before anything opens: with one of the work screens still up, the user gets its message
  // and the initialisation does not start.
  if (FUN財務残高登録Formの有無確認() == 1) return;
  if (!設定操作::実行([this] { モーダル("初期_データー初期化", this, "立上時データの初期化", {最初年月_, 最初締日_}); }))
    return;
  // The initialisation has told what it did: a reading after it that fails
  // says so, never that the settings are unchanged.
  障害表示(this, [this] {
    // The month has to be reread before 活性化, which fills the labels from 最初年月_.
    年月読込み();
    最大数読込み();
    活性化();
  }, QStringLiteral("最初の 処理月の 読込みが 出来ませんでした"));
}

void InitialSetupHub::データーバックアップ() {
  QString 区分 = QStringLiteral("バックアップ"), 終了区分 = QStringLiteral("通常");
  バックアップor復元(区分, 終了区分, this);
}

void InitialSetupHub::購入時の状態に戻す() {
  // Tells a reset that returned false from one that failed: a failure makes 実行 return false, while
  // a reset not carried out leaves this flag false. Either way the hub stays open.
  bool 戻した = false;
  // The leading :: picks the global function; the member of the same name returns nothing.
  if (!設定操作::実行([&戻した] { 戻した = ::購入時の状態に戻す(); })) {
    // A reset stopped after the books were closed: the program goes on
    // with the books that are there.
    設定操作::実行([] {
      // Reopens only a closed connection, and only when the books file exists.
      if (!共通接続.isOpen() && QFileInfo::exists(帳簿ファイルパス())) 共通接続.open(帳簿ファイルパス());
    });
    return;
  }
  if (!戻した) return;
  // The hub closes with its unload steps, then the program ends at once:
  // no other window's closing (the backup on exit) runs.
  const int16_t 区分 = 戻り区分_;
  // Must come before the close, or the destroyed handler could queue 閉じた後 a second time.
  状態_->済み = true;
  窓()->close();
  // Called directly, since the program ends on the next line and a queued call would not get its
  // turn.
  閉じた後(区分);
  program_end::endProgram(0);
}

QWidget* 初期設定実行(int16_t 区分) {
  QWidget* m = screen_place::主画面();
  QWidget* w = screen_registry::作成("初期設定メイン", m);
  QWidget* 表示窓 = w;
  if (auto* hub = qobject_cast<InitialSetupHub*>(w)) {
    // The constructor does not receive 区分, so it is stored here twice: in the hub for the reset
    // path, and in the shared state for the destroyed handler.
    hub->戻り区分_ = 区分;
    hub->状態_->区分 = 区分;
    if (QMdiArea* area = m ? m->findChild<QMdiArea*>() : nullptr) {
      QMdiSubWindow* sub = area->addSubWindow(hub);
      // Closing the frame deletes it together with the hub inside it, which starts the unload
      // steps. The connection below covers the other direction, a hub destroyed on its own.
      sub->setAttribute(Qt::WA_DeleteOnClose);
      sub->resize(screen_place::twips(0, 0, 11500, 7500).size());
      QObject::connect(hub, &QObject::destroyed, sub, [sub] { sub->close(); });
      QObject::connect(area, &QMdiArea::subWindowActivated, hub, [hub, sub](QMdiSubWindow* s) {
        if (s == sub) hub->活性化();
      });
      表示窓 = sub;
    }
  } else {
    // A stand-in keeps the same road around it.
    screen_registry::呼出し(w, "初期設定実行", {QString::number(区分)});
    // The hub's constructor and destroyed handler do this for a real hub; any other widget gets
    // the menus switched off and the unload steps queued here.
    shell_hooks::初期設定中メニュー(false);
    QObject* 文脈 = m ? static_cast<QObject*>(m) : qApp;
    QObject::connect(w, &QObject::destroyed, 文脈, [区分, 文脈] { QTimer::singleShot(0, 文脈, [区分] { 閉じた後(区分); }); });
  }
  表示窓->show();
  w->show();
  前面へ(w);
  // The call returns while the window is still open. A hub deletes itself on closing, so the
  // pointer must not be kept beyond that.
  return w;
}
