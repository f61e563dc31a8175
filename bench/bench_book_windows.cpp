// Four windows of many boxes opened from the main window's menu on the
// ten-year book (1,000,000 journal lines over 201701-202612, one journal in
// five a purchase on credit, 200 suppliers): the invoice list
// (請求書売掛一覧), the purchase book (仕入帳), the payables list
// (買掛帳買掛一覧) and the schedule calendar (予定表の編集), each from its
// menu item triggered to the end of the first paint of its rows. The
// payables list's first open in the process is its own figure. Beside each
// the floor: an empty window of the same size put into the work area and
// painted, in the same run. The aim: within 100 ms.
//
// TRELMONT_BENCH_KEEP=<file> keeps a copy of the book, for timing the real
// program on it.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <memory>

#include "bench/bench_main.h"
#include "bench/big_book.h"
#include "books/fixed_accounts.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/ui/screen_place.h"
#include "common/ui/screen_registry.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "platform/ui/grid.h"
#include "platform/ui/program_look.h"
#include "shell/ui/main_window.h"
#include "shell/ui/screens.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"

namespace {

std::unique_ptr<testsupport::TempBooks> 帳簿;
std::unique_ptr<testsupport::MsgResponder> 応答;
std::unique_ptr<MainWindow> 主;
const QString 月 = QStringLiteral("202612");
constexpr int 仕入先数 = 200;
QByteArray 元のHOME;

void 準備() {
  printing::フォント置換();
  program_look::導入(*qApp);
  帳簿 = std::make_unique<testsupport::TempBooks>();
  大きな帳簿作成(500000, 120, QDate(2017, 1, 1));
  {
    db::Transaction t(共通接続);
    // one in five a purchase on credit from one of the suppliers
    db::exec(共通接続,
             "UPDATE 仕訳帳 SET 科目ID = iif(貸借区分 = 1, '5211', '2112'), 相手科目ID = iif(貸借区分 = 1, '2112', "
             "'5211') WHERE CAST(仕訳番号 AS INTEGER) % 5 = 0");
    for (int s = 0; s < 仕入先数; ++s) {
      const 名と読み n = 顧客の名(s * 7 + 3);
      db::exec(共通接続, "INSERT INTO MT_仕入先台帳 (仕先ID, 会社名, 仕先かな名, 新住所, 訪問順) VALUES (?, ?, ?, ?, ?)",
               {QString::number(300000 + s), n.名 + "商店", n.読み, "東京都千代田区", 仕入先数 - s});
    }
    db::exec(共通接続,
             "INSERT INTO 買掛元帳 (仕訳番号, 仕先ID, 摘要文, 処理年月) SELECT 仕訳番号, CAST(300000 + "
             "(CAST(仕訳番号 AS INTEGER) / 5) % ? AS TEXT), 摘要文, 処理年月 FROM 主仕訳 WHERE CAST(仕訳番号 AS INTEGER) "
             "% 5 = 0 AND 仕訳番号 <> '09999999'",
             {仕入先数});
    t.commit();
  }
  db::exec(共通接続, "ANALYZE");
  最新処理年月 = 月;
  現在処理年月 = 月;
  処理日付 = "2026/12/15";
  年号表読込み();
  固定科目ID設定();
  画面一覧登録();
  帳簿の控え();
  応答 = std::make_unique<testsupport::MsgResponder>();
  // The main window's start reopens the book of the data folder under HOME.
  元のHOME = qgetenv("HOME");
  qputenv("HOME", 帳簿->root().toUtf8());
  主 = std::make_unique<MainWindow>();
  主->resize(1280, 1000);
  主->show();
  QApplication::processEvents();
  if (共通接続.file() != 帳簿->bookFile()) throw std::runtime_error("the main window opened another book");
}

void 後始末() {
  主.reset();
  応答.reset();
  帳簿.reset();
  qputenv("HOME", 元のHOME);
}

// Events run until 済み; a window that never paints stops the bench.
void 待つ(const std::function<bool()>& 済み) {
  QElapsedTimer t;
  t.start();
  while (!済み()) {
    if (t.elapsed() > 10000) throw std::runtime_error("the window was never painted");
    QApplication::processEvents();
  }
}

// Whether w is the rows of the screen 名 or inside them.
bool 行の部分(QObject* o, const QString& 名) {
  for (; o; o = o->parent())
    if (o->objectName() == 名) return true;
  return false;
}

// Times from the menu item's trigger to the end of the first paint of a
// widget inside the screen 名 (a modal one is closed there); then the
// screen goes.
class 塗り待ち : public QObject {
 public:
  explicit 塗り待ち(const QString& 名) : 名_(名) { qApp->installEventFilter(this); }
  ~塗り待ち() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && !塗った_ && o->isWidgetType() && 行の部分(o, 名_)) {
      塗った_ = true;
      // the paint itself ends before a zero timer runs
      QTimer::singleShot(0, this, [this] {
        ns_ = 時計_.nsecsElapsed();
        if (auto* d = qobject_cast<QDialog*>(screen_registry::表示中(名_)); d && d->isModal()) d->reject();
      });
    }
    return false;
  }
  double 開く(const QString& 項目) {
    QAction* a = screen_place::主画面項目(項目, 主.get());
    if (!a) throw std::runtime_error("no such menu item");
    時計_.start();
    a->trigger();
    待つ([&] { return ns_ >= 0; });
    return double(ns_);
  }

 private:
  QString 名_;
  QElapsedTimer 時計_;
  bool 塗った_ = false;
  qint64 ns_ = -1;
};

void 閉じる(const QString& 名) {
  QPointer<QWidget> w = screen_registry::表示中(名);
  if (!w) w = 主->findChild<QWidget*>(名);
  if (w) {
    QPointer<QWidget> 枠 = qobject_cast<QMdiSubWindow*>(w->parentWidget()) ? w->parentWidget() : nullptr;
    w->close();
    if (w) w->deleteLater();
    if (枠) 枠->deleteLater();
  }
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
}

double 一度開く(const QString& 項目, const QString& 名) {
  double ns = 0;
  {
    塗り待ち 待ち(名);
    ns = 待ち.開く(項目);
  }
  // The payables list shows the 200 suppliers' balances.
  if (名 == "各_買掛金帳") {
    auto* 一覧 = screen_registry::表示中(名) ? screen_registry::表示中(名)->findChild<FlexGrid*>("MSHFlexGrid1") : nullptr;
    if (!一覧 || 一覧->Rows() != 仕入先数 + 1) throw std::runtime_error("the payables list is not the suppliers'");
  }
  閉じる(名);
  return ns;
}

// The floor: an empty window of the screen's size into the work area,
// painted.
double 空の窓(const QSize& 大きさ) {
  QElapsedTimer t;
  t.start();
  auto* w = new QWidget;
  w->setObjectName("空の窓");
  w->setAutoFillBackground(true);
  w->resize(大きさ);
  QMdiSubWindow* sub = 主->作業域()->addSubWindow(w);
  bool 塗った = false;
  struct 見張り : QObject {
    bool* 印;
    explicit 見張り(bool* p) : 印(p) {}
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) *印 = true;
      return false;
    }
  } 見(&塗った);
  w->installEventFilter(&見);
  sub->installEventFilter(&見);
  sub->show();
  待つ([&] { return 塗った; });
  QApplication::processEvents();
  const double ns = double(t.nsecsElapsed());
  delete sub;
  QApplication::processEvents();
  return ns;
}

QSize 大きさ(const QString& 項目, const QString& 名) {
  塗り待ち 待ち(名);
  待ち.開く(項目);
  QWidget* w = screen_registry::表示中(名);
  const QSize s = w ? w->size() : QSize(800, 600);
  閉じる(名);
  return s;
}

void 窓を開く(benchmark::State& s, const char* 項目, const char* 名) {
  const QString i = QString::fromUtf8(項目), n = QString::fromUtf8(名);
  const QSize 寸 = 大きさ(i, n);
  const double 床 = 最短([&] { 空の窓(寸); });
  double 計 = 0;
  for (auto _ : s) {
    const double ns = 一度開く(i, n);
    計 += ns;
    s.SetIterationTime(ns / 1e9);
  }
  床を記す(s, 計 / double(s.iterations()), 床);
  目標時間を記す(s, 100);
}

// The first open in the process, before any other of these windows.
void BM_買掛金帳_初めて開く(benchmark::State& s) {
  for (auto _ : s) s.SetIterationTime(一度開く("mnu買掛帳買掛一覧", "各_買掛金帳") / 1e9);
  目標時間を記す(s, 100);
}

}  // namespace

BENCHMARK(BM_買掛金帳_初めて開く)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(窓を開く, 買掛金帳, "mnu買掛帳買掛一覧", "各_買掛金帳")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(窓を開く, 請求書, "mnu請求書売掛一覧", "各_請求書")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(窓を開く, 仕入帳, "mnu仕入帳", "各_仕入帳")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(窓を開く, 予定カレンダー, "mnu予定表編集", "予定カレンダー日々")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return ベンチ実行<QApplication>(argc, argv, 準備, 後始末); }
