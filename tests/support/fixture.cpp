#include "tests/support/fixture.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

#include "common/globals.h"
#include "maintenance/starter_book.h"

namespace testsupport {

QString 試験用立上ブック() {
  static QTemporaryDir cache;
  static QString path;
  if (path.isEmpty()) {
    path = cache.path() + "/財務.MDB";
    立上ブック::作成(path, 試験月度);
  }
  return path;
}

TempBooks::TempBooks(bool open) {
  if (!dir_.isValid()) throw std::runtime_error("no temporary folder");
  QDir().mkpath(programFolder());
  QDir().mkpath(dataFolder());
  qputenv("TRELMONT_HOME", programFolder().toUtf8());
  const QString starter = 試験用立上ブック();
  if (!QFile::copy(starter, programFolder() + "財務.MDB") || !QFile::copy(starter, bookFile()))
    throw std::runtime_error("cannot copy the starter book");
  QFile::setPermissions(bookFile(), QFile::ReadOwner | QFile::WriteOwner);
  データ領域パス = dataFolder();
  帳簿ファイル名 = QStringLiteral("財務.MDB");
  if (open) 共通接続.open(bookFile());
}

TempBooks::~TempBooks() {
  共通接続.close();
  qunsetenv("TRELMONT_HOME");
}

QString TempBooks::programFolder() const { return dir_.path() + "/program/"; }
QString TempBooks::dataFolder() const { return dir_.path() + "/DB_DATA13/"; }
QString TempBooks::bookFile() const { return dataFolder() + "財務.MDB"; }

}  // namespace testsupport
