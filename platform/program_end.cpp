#include "platform/program_end.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

#include "platform/db.h"

#include "platform/db_exit.h"
#include "platform/keyboard.h"

namespace program_end {
namespace {
std::function<void(int)>& hook() {
  static std::function<void(int)> h;
  return h;
}
}  // namespace

void endProgram(int code) {
  // The desktop has its own Caps Lock back on every road out.
  keyboard::机上へ返す();
  if (hook()) {
    hook()(code);
    throw 終了(code);
  }
  // The books close here, while Qt SQL still stands: the exit below runs the
  // destructors of static objects, the program-wide connection among them,
  // after Qt's own.
  db::全接続を閉じる();
  std::fflush(nullptr);
  std::exit(code);
}

namespace {

int 合図の管[2] = {-1, -1};

void 合図を受ける(int sig) {
  const int saved = errno;
  const char c = char(sig);
  [[maybe_unused]] const ssize_t n = ::write(合図の管[1], &c, 1);
  errno = saved;
}

// Ends once no write transaction is open: a posting's echo lets events run
// inside its transaction, and this is one of them.
void 書込みの後で(const std::function<void()>& 終え方) {
  if (db::書込み中()) {
    QTimer::singleShot(20, qApp, [終え方] { 書込みの後で(終え方); });
    return;
  }
  try {
    終え方();
  } catch (const 終了&) {
    // a test's hook took the end
  }
}

}  // namespace

void 合図で終える(std::function<void()> 終え方) {
  static QSocketNotifier* 見張り = nullptr;
  if (合図の管[0] < 0 && ::pipe2(合図の管, O_CLOEXEC | O_NONBLOCK) != 0) return;
  delete 見張り;
  見張り = new QSocketNotifier(合図の管[0], QSocketNotifier::Read, qApp);
  QObject::connect(見張り, &QSocketNotifier::activated, qApp, [終え方 = std::move(終え方)] {
    static bool 終了中 = false;
    char buf[16];
    while (::read(合図の管[0], buf, sizeof buf) > 0) {
    }
    if (std::exchange(終了中, true)) return;
    書込みの後で(終え方);
  });
  struct sigaction sa {};
  sa.sa_handler = &合図を受ける;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  for (int sig : {SIGTERM, SIGHUP}) ::sigaction(sig, &sa, nullptr);
}

std::function<void(int)> 設定(std::function<void(int)> h) { return std::exchange(hook(), std::move(h)); }

}  // namespace program_end
