// Writes the starter book file: make_starter <file> [yyyymm or -] [postal-list]
// The month area defaults to the month before the build's; the postal-code list
// (UTF-8, one "code /address/" a line) fills the postal-code dictionary.
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "maintenance/starter_book.h"
#include "masters/postal_dictionary.h"
#include "platform/db.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: make_starter <file> [yyyymm]\n");
    return 2;
  }
  const QString month = args.size() > 2 && args[2] != "-" ? args[2] : 立上ブック::既定月度(QDate::currentDate());
  try {
    QDir().mkpath(QFileInfo(args[1]).absolutePath());
    立上ブック::作成(args[1], month);
    if (args.size() > 3 && !args[3].isEmpty()) {
      db::Connection c;
      c.open(args[1]);
      const int n = 住所辞書::郵便番号一覧取込(c, args[3]);
      c.close();
      std::printf("make_starter: %d postal-code rows\n", n);
    }
  } catch (const 住所辞書::取込エラー& e) {
    std::fprintf(stderr, "make_starter: %s\n", qPrintable(e.内容));
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_starter: %s\n", e.what());
    return 1;
  }
  return 0;
}
