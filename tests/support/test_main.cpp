#include "tests/support/test_main.h"

#include "platform/printing.h"
#include "platform/ui/delivery.h"
#include "platform/ui/program_look.h"
#include "tests/support/own_home.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <exception>
#include <map>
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
