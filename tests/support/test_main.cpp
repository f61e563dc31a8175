#include "tests/support/test_main.h"

#include "platform/printing.h"
#include "platform/ui/delivery.h"
#include "platform/ui/program_look.h"
#include "tests/support/own_home.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

namespace {

struct 単位 {
  アプリ作成 アプリ;
  std::function<std::unique_ptr<QObject>()> 作成;
};

std::map<std::string, 単位>& 単位表() {
  static std::map<std::string, 単位> 表;
  return 表;
}

}  // namespace

namespace {
// Delivers as the program's application does: a screen closed under a
// handler that still runs waits for it.
class TestApplication : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* e) override {
    if (配送::保留(receiver, e)) return true;
    const 配送::配送中 中;
    return QApplication::notify(receiver, e);
  }
};
}  // namespace

std::unique_ptr<QCoreApplication> 画面アプリ(int& argc, char** argv) {
  QApplication::setAttribute(Qt::AA_Use96Dpi, true);
  auto a = std::make_unique<TestApplication>(argc, argv);
  // The program's own font faces and look, as it sets them at start: a
  // screen drawn in a test is drawn as the shop sees it.
  printing::フォント置換();
  program_look::導入(*a);
  return a;
}

std::unique_ptr<QCoreApplication> 机上画面アプリ(int& argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
    static QTemporaryDir dir;
    const QString path = dir.filePath("desktop.json");
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
      f.write(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1280, "height": 1024,)"
              R"( "logicalDpiX": 96, "logicalDpiY": 96, "dpr": 1}]})");
    f.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toLocal8Bit());
  }
  return 画面アプリ(argc, argv);
}

bool 試験登録(const char* ソース, アプリ作成 アプリ, std::function<std::unique_ptr<QObject>()> 作成) {
  std::string name(ソース);
  if (const auto slash = name.find_last_of("/\\"); slash != std::string::npos) name.erase(0, slash + 1);
  if (const auto dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
  単位表().emplace(name, 単位{std::move(アプリ), std::move(作成)});
  return true;
}

namespace {

// A unit run as part k of n (TRELMONT_TEST_PART="k/n"), so that ctest runs
// a long unit's parts side by side: its test functions and their rows, as
// Qt Test lists them (-datatags, which runs the data functions only), are
// dealt in turn to the parts. The parts together run each once, whatever
// functions and rows the unit gains, and no list is kept by hand. A
// function whose rows cannot be named one by one (a tag given twice, or
// none) goes whole to one part. Null without a part; the functions and rows
// of this part ("function" or "function:tag") otherwise.
std::optional<QList<QByteArray>> 部分の試験(const char* 単位名) {
  static const char* const 変数 = "TRELMONT_TEST_PART";
  const QByteArray 指定 = qgetenv(変数);
  if (指定.isEmpty()) return std::nullopt;
  const QList<QByteArray> kn = 指定.split('/');
  const int k = kn.value(0).toInt(), n = kn.size() == 2 ? kn.value(1).toInt() : 0;
  if (k < 1 || k > n) {
    std::fprintf(stderr, "%s=%s: not a part \"k/n\"\n", 変数, 指定.constData());
    std::exit(2);
  }
  QProcess 一覧;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QString::fromLatin1(変数));
  一覧.setProcessEnvironment(env);
  一覧.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  一覧.start(QStringLiteral("/proc/self/exe"), {QString::fromLocal8Bit(単位名), QStringLiteral("-datatags")});
  // A bound against a hang only: the list takes a moment.
  if (!一覧.waitForFinished(120000) || 一覧.exitStatus() != QProcess::NormalExit || 一覧.exitCode() != 0) {
    std::fprintf(stderr, "%s: its test functions could not be listed\n", 単位名);
    std::exit(2);
  }
  // "Class function" or "Class function tag", a function's rows in order.
  QList<std::pair<QByteArray, QList<QByteArray>>> 関数;
  for (const QByteArray& 行 : 一覧.readAllStandardOutput().split('\n')) {
    const qsizetype a = 行.indexOf(' ');
    if (a < 0) continue;
    const qsizetype b = 行.indexOf(' ', a + 1);
    const QByteArray 名 = 行.mid(a + 1, b < 0 ? -1 : b - a - 1);
    if (関数.isEmpty() || 関数.last().first != 名) 関数.append({名, {}});
    if (b >= 0) 関数.last().second << 行.mid(b + 1);
  }
  QList<QByteArray> 全て;
  for (const auto& [名, 行] : 関数) {
    const QSet<QByteArray> 別々(行.begin(), 行.end());
    if (行.isEmpty() || 別々.size() != 行.size() || 別々.contains(QByteArray())) {
      全て << 名;
      continue;
    }
    for (const QByteArray& t : 行) 全て << 名 + ':' + t;
  }
  QList<QByteArray> 分;
  for (qsizetype i = k - 1; i < 全て.size(); i += n) 分 << 全て[i];
  std::fprintf(stderr, "%s: part %d of %d: %lld of %lld test functions and rows\n", 単位名, k, n,
               static_cast<long long>(分.size()), static_cast<long long>(全て.size()));
  return 分;
}

}  // namespace

}  // namespace testsupport

int main(int argc, char** argv) {
  auto& 表 = testsupport::単位表();
  const auto it = argc > 1 ? 表.find(argv[1]) : 表.end();
  if (it == 表.end()) {
    std::fprintf(stderr, "usage: %s UNIT [Qt Test options]\nunits:\n", argv[0]);
    for (const auto& [name, unit] : 表) std::fprintf(stderr, "  %s\n", name.c_str());
    return 2;
  }
  // Qt Test sees the unit's own command line: the program, then its options.
  std::vector<char*> args{argv[0]};
  for (int i = 2; i < argc; ++i) args.push_back(argv[i]);
  const auto 部分 = testsupport::部分の試験(argv[1]);
  if (部分 && 部分->isEmpty()) return 0;
  if (部分)
    for (const QByteArray& f : *部分) args.push_back(const_cast<char*>(f.constData()));
  int n = static_cast<int>(args.size());
  args.push_back(nullptr);
  const testsupport::試験ホーム home;
  // Where ctest names no starter book, the one this build made.
  if (qEnvironmentVariableIsEmpty("TRELMONT_STARTER")) qputenv("TRELMONT_STARTER", TRELMONT_STARTER_BOOK);
  const std::unique_ptr<QCoreApplication> app = it->second.アプリ(n, args.data());
  int result;
  // Qt Test fails the test function an exception leaves and throws it on;
  // its text is said here, and the unit fails instead of aborting.
  try {
    std::unique_ptr<QObject> test = it->second.作成();
    result = QTest::qExec(test.get(), n, args.data());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "FAIL!  : %s: an exception left the test: %s\n", argv[1], e.what());
    result = 1;
  } catch (...) {
    std::fprintf(stderr, "FAIL!  : %s: an exception left the test\n", argv[1]);
    result = 1;
  }
  return result;
}
