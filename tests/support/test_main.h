#pragma once
// Every test unit of an area lives in one executable; the unit to run is the
// first argument (its file name, "tst_menu_bar"), the rest go to Qt Test.
// A unit ends with TRELMONT_TEST_MAIN(Class) where Qt's QTEST_MAIN stood (a
// QApplication under the offscreen platform), TRELMONT_TEST_GUILESS_MAIN (a
// QCoreApplication) or TRELMONT_TEST_APP_MAIN(Class, App) for an application
// class of its own.
#include <QCoreApplication>
#include <QObject>
#include <functional>
#include <memory>

namespace testsupport {

using アプリ作成 = std::function<std::unique_ptr<QCoreApplication>(int& argc, char** argv)>;
std::unique_ptr<QCoreApplication> 画面アプリ(int& argc, char** argv);
// The same on a 1280 x 1024 desktop at 96 dpi, for units that check where
// windows open (the offscreen platform's own screen is 800 x 800).
std::unique_ptr<QCoreApplication> 机上画面アプリ(int& argc, char** argv);

// Registers a unit under the stem of its source file.
bool 試験登録(const char* ソース, アプリ作成 アプリ, std::function<std::unique_ptr<QObject>()> 作成);

}  // namespace testsupport

#define TRELMONT_TEST_REGISTER_(Class, App)                                                       \
  namespace {                                                                                     \
  [[maybe_unused]] const bool trelmont_test_registered_ =                                         \
      ::testsupport::試験登録(__FILE__, App, [] { return std::unique_ptr<QObject>(new Class); }); \
  }

#define TRELMONT_TEST_MAIN(Class) TRELMONT_TEST_REGISTER_(Class, ::testsupport::画面アプリ)
#define TRELMONT_TEST_DESKTOP_MAIN(Class) TRELMONT_TEST_REGISTER_(Class, ::testsupport::机上画面アプリ)
#define TRELMONT_TEST_GUILESS_MAIN(Class) TRELMONT_TEST_APP_MAIN(Class, QCoreApplication)
#define TRELMONT_TEST_APP_MAIN(Class, App)                                          \
  TRELMONT_TEST_REGISTER_(Class, [](int& argc, char** argv) {                       \
    return std::unique_ptr<QCoreApplication>(new App(argc, argv));                  \
  })
