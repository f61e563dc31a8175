// Writes the starter book file: make_starter <file> [yyyymm]
// The month area defaults to the month of the build.
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "maintenance/starter_book.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: make_starter <file> [yyyymm]\n");
    return 2;
  }
  const QString month = args.size() > 2 ? args[2] : QDate::currentDate().toString("yyyyMM");
  try {
    QDir().mkpath(QFileInfo(args[1]).absolutePath());
    立上ブック::作成(args[1], month);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_starter: %s\n", e.what());
    return 1;
  }
  return 0;
}
