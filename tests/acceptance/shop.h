#pragma once
// The program as a shop runs it: the application object, the layers and the
// registry as main() sets them up, the main window with its menu bar and
// menu screen, on a fresh starter book in a temporary data folder. Scenarios
// drive it only through menu actions, clicks, keys and answers to message
// boxes, and read the book and the printed pages.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <optional>
#include <memory>

#include "platform/msgbox.h"
#include "platform/printing.h"
#include "tests/support/cups_queues.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

class MainWindow;
class QAction;

namespace acceptance {

// The application object as main() makes it.
std::unique_ptr<QCoreApplication> プログラム(int& argc, char** argv);

// The message boxes of a scenario. Each box is the real one: it opens over
// its window, takes the focus and is answered as a person answers it, once
// it is the active window: Enter for its default button, Esc for its cancel
// button, a click for any other. The answer is the first rule whose text the
// box holds (a rule answers once unless kept), else affirmatively (OK, Yes,
// Retry, or the first button).
class 応答 {
 public:
  応答();
  ~応答();
  応答(const 応答&) = delete;
  応答& operator=(const 応答&) = delete;
  // The answer of a rule that leaves the box to the test, which answers it
  // with the keyboard itself.
  static constexpr int 手で答える = -1;
  void 規則(const QString& 含む文, int 答え, bool 保持 = false);
  QStringList 本文一覧() const;
  // The texts since the last call.
  QStringList 新着();
  const QList<msgbox::Request>& 記録() const { return 記録_; }

 private:
  struct 規則_ {
    QString 文;
    int 答え;
    bool 保持;
  };
  void 見回り();
  QList<規則_> 規則_一覧;
  QList<msgbox::Request> 記録_;
  // The answers of the boxes open now, the newest last.
  QList<int> 待ち_;
  int 既読_ = 0;
  int 待ち時間_ = 0;
  msgbox::Handler 前_;
  QPointer<QTimer> 時計_;
  testsupport::書込み中表示点検 点検_;
};

// Printers of the workstation: a receipt printer and an A4 printer, both
// recording.
inline const QString 通常プリンター = QStringLiteral("A4プリンター");
inline const QString レシートプリンター = QStringLiteral("レシートプリンター");

// Where the workstation prints: the recording printers above, or the
// system's own print queues as the program finds them (the suite's print
// server, tests/support/cupsd.sh).
enum class 印刷先 { 記録, システム };

class 店 {
 public:
  // 起動前 runs on the data folder's book (not open) before the program starts.
  // With 終わり得る the start may end the program instead of reaching the
  // menu: 起動時の終了() then holds its code.
  explicit 店(const std::function<void()>& 起動前 = {}, 印刷先 先 = 印刷先::記録, bool 終わり得る = false);
  ~店();
  店(const 店&) = delete;
  店& operator=(const 店&) = delete;

  MainWindow& 主画面() const { return *主_; }
  QWidget* メニュー画面() const;
  // A screen open under its name, or null.
  static QWidget* 画面(const QString& 名前);
  // Chooses the menu bar's item of that object name with the mouse: its
  // menu's title, the submenus, the item.
  void メニュー(const QString& 項目名);
  // Clicks the menu screen's button of that name, going first to its page
  // from the start page as a person does.
  void メニュー画面の釦(const QString& 名前);
  QAction* 項目(const QString& 項目名) const;

  // A recording printer's target; null on the system's queues.
  std::shared_ptr<printing::記録出力先> 印刷(const QString& プリンター) const;
  QString データフォルダ() const { return books_.dataFolder(); }
  QString プログラムフォルダ() const { return books_.programFolder(); }
  std::optional<int> 起動時の終了() const { return 起動時の終了_; }

  応答 答え;

 private:
  testsupport::TempBooks books_{false};
  std::shared_ptr<printing::記録プリンター一覧> printers_;
  std::shared_ptr<printing::システムプリンター> 前プリンター_;
  std::function<void(int)> 前終了_;
  MainWindow* 主_ = nullptr;
  QByteArray 前ホーム_;
  std::optional<int> 起動時の終了_;
};

// A workstation on the suite's print server: an A4 queue made for the
// scenario (or a driverless queue in front of the office printer 事務所),
// every document role on it (the receipt printer on レシート when given)
// before the program starts on the system's queues. The queue goes after the
// shop.
class 印刷サーバー店 {
 public:
  explicit 印刷サーバー店(const QString& 用途, const QString& レシート = {},
                          const testsupport::事務所プリンター* 事務所 = nullptr);
  bool ok() const { return bool(店_); }
  店& shop() const { return *店_; }
  const QString A4;

 private:
  testsupport::待ち行列片付け 片付け_;
  std::unique_ptr<店> 店_;
};

// ---- what a person does ----

// The widget of that object name inside w (the test fails when there is none).
template <class W = QWidget>
W* 部品(QWidget* w, const QString& 名前) {
  W* c = w ? w->findChild<W*>(名前) : nullptr;
  if (!c) qWarning("no %s in %s", qPrintable(名前), w ? qPrintable(w->objectName()) : "(none)");
  return c;
}

// Element i of a control array of a screen (its "index" property).
template <class W = QLineEdit>
W* 要素(QWidget* w, const QString& 名前, int i) {
  if (w)
    for (W* c : w->findChildren<W*>(名前))
      if (c->property("index").toInt() == i) return c;
  qWarning("no %s(%d)", qPrintable(名前), i);
  return nullptr;
}

// How long a step waits at most for the window manager (a window mapped,
// activated, a menu opened, a close request): each wait ends on the event
// itself, so the limit only guards against a hang and holds on a machine
// loaded by a build beside the suite.
constexpr int 窓待ち上限 = 60000;

// Lets the window system finish what the last step started: a closed
// dialog's window active again, the boxes' own queued focus handling (a
// select-all) run, closed screens deleted. It activates nothing itself: a
// window that falls behind stays behind, as a person would see it.
void 落ち着く();

// The window that has the keyboard now, or null.
QWidget* 活性窓();

// A spot of the main window's work area (of its viewport) that neither a
// window of the area nor 避ける covers; a null point when there is none.
QPoint 作業域の空き(QWidget* 避ける);

// 窓 has the keyboard again after a card or box it opened closed, once the
// window manager has handed it on.
void 手前にある(QWidget* 窓);

// Keys typed into the focused widget, one by one.
void 打つ(const QString& 文);
void キー(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier);
// Clicks the box, selects its text, types, and Enter.
void 入力(QLineEdit* e, const QString& 文, Qt::Key 終わり = Qt::Key_Return);
void 押す(QAbstractButton* b);
// The title bar's close box of the window; returns once the close request
// has reached it (true), whether it then closed or ignored it.
bool 題名棒で閉じる(QWidget* 窓);

// Runs 操作 on the first modal window named 名前 that comes up within the
// next blocking step, once the window system has made it the active window
// (polled, so nested dialogs work); records that it ran.
// When a check inside 操作 failed, the dialogs still open are closed, so the
// scenario ends instead of waiting on a dialog nobody answers.
// 用意, when given, must also hold before 操作 runs. A window that spins
// events while it gets ready (a wait notice painted) would otherwise run
// 操作 inside that spin, and a wait in 操作 for the window to be ready
// could never end.
class 待ち受け {
 public:
  待ち受け(const QString& 名前, std::function<void(QWidget*)> 操作, std::function<bool(QWidget*)> 用意 = {});
  ~待ち受け();
  bool 済み() const { return *済み_; }

 private:
  std::shared_ptr<bool> 済み_;
  QPointer<QTimer> 時計_;
};

// What a person does while a handler follows a job it handed to the queue:
// the steps run one a tick, 300 ms apart at least, while the queue has a
// job, no box stands (the follow, not a question) and 窓 has the keyboard;
// a step that cannot go yet (false) is tried again. A moment after the last
// has gone the queue is stopped, so the follow ends then, however long it
// would have waited: a loaded machine gets its steps in first. 箱で then runs once on
// the first box whose text holds 箱の文: the follow is over, the handler
// still on the stack.
class 追跡中に {
 public:
  追跡中に(QString 待ち行列, QWidget* 窓, QList<std::function<bool()>> 手順, QString 箱の文 = {},
           std::function<void()> 箱で = {});
  ~追跡中に();
  追跡中に(const 追跡中に&) = delete;
  追跡中に& operator=(const 追跡中に&) = delete;
  bool 済み() const { return 次_ == 手順_.size(); }
  bool 箱を見た() const { return 箱を見た_; }

 private:
  void 見回り();
  QString 待ち行列_;
  QPointer<QWidget> 窓_;
  QList<std::function<bool()>> 手順_;
  QString 箱の文_;
  std::function<void()> 箱で_;
  qsizetype 次_ = 0;
  qint64 前_ = -1;
  bool 箱を見た_ = false;
  bool 止めた_ = false;
  QPointer<QTimer> 時計_;
};

// What is on the screen: the windows open, the modal one, the focus.
QString 状況();
// The visible boxes, buttons and labels of a window with their texts.
QString 部品一覧(QWidget* w);

// Rows of a query, each a "|"-joined line.
QStringList 行(const QString& sql, const QVariantList& 値 = {});
QVariant 値(const QString& sql, const QVariantList& 値 = {});

// Every journal balances: debit and credit sums equal per journal.
QStringList 不一致仕訳();

// The title bar's box of the screen w: 題名棒で閉じる on its window, or an
// MDI child's frame box.
bool 閉じ箱(QWidget* w);

}  // namespace acceptance

#define ACCEPTANCE_MAIN(Class) TRELMONT_TEST_REGISTER_(Class, ::acceptance::プログラム)
