/*
 * Gives a test its own books in a temporary folder and fills the tables that date handling reads.
 * One starter book is built per process and copied for each TempBooks, which also points the
 * global paths at the copies. The table setters write through 共通接続, so a book must be open on it
 * first.
 */
#include "tests/support/fixture.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <stdexcept>

#include "common/globals.h"
#include "maintenance/starter_book.h"
#include "platform/db.h"

namespace testsupport {

void 年号表設定(const QString& 名) {
  db::Transaction t(共通接続);
  db::exec(共通接続, "DELETE FROM 年号表");
  QList<QVariantList> rows = {
      {1, "M", "明", "明治", "1912/07/29"},
      {2, "T", "大", "大正", "1926/12/24"},
      {3, "S", "昭", "昭和", "1989/01/07"},
  };
  // The last era of each set runs to 9000/12/31, so an added era also shortens the one before it:
  // 令和 ends 2030/12/31 once 翠和 follows.
  if (名 == "四行") {
    rows << QVariantList{4, "H", "平", "平成", "9000/12/31"};
  } else {
    rows << QVariantList{4, "H", "平", "平成", "2019/04/30"};
    if (名 == "七行")
      rows << QVariantList{5, "R", "令", "令和", "2030/12/31"} << QVariantList{6, "X", "翠", "翠和", "2040/12/31"}
           << QVariantList{7, "Y", "黄", "黄和", "9000/12/31"};
    else if (名 == "六行")
      rows << QVariantList{5, "R", "令", "令和", "2030/12/31"} << QVariantList{6, "X", "翠", "翠和", "9000/12/31"};
    else
      rows << QVariantList{5, "R", "令", "令和", "9000/12/31"};
  }
  for (const auto& r : rows) db::exec(共通接続, "INSERT INTO 年号表 VALUES (?, ?, ?, ?, ?)", r);
  t.commit();
}

QStringList 行一覧(const QString& sql, const QVariantList& 値) {
  QStringList r;
  db::Query q(共通接続, sql, 値);
  while (q.next()) {
    QStringList c;
    for (int i = 0; i < q.columnCount(); ++i) c << q.text(i);
    r << c.join('|');
  }
  return r;
}

QString 試験用立上ブック() {
  static QTemporaryDir cache;
  static QString path;
  if (path.isEmpty()) {
    path = cache.path() + "/財務.MDB";
    立上ブック::作成(path, 試験月度);
  }
  return path;
}

// home_ is built from dir_.path(), so dir_ must be initialised before it.
TempBooks::TempBooks(bool open) : home_(環境変数{"HOME"}, QFile::encodeName(dir_.path())) {
  if (!dir_.isValid()) throw std::runtime_error("no temporary folder");
  QDir().mkpath(programFolder());
  QDir().mkpath(dataFolder());
  qputenv("TRELMONT_HOME", programFolder().toUtf8());
  const QString starter = 試験用立上ブック();
  // QFile::copy does not overwrite, so both folders must hold no book yet.
  if (!QFile::copy(starter, programFolder() + "財務.MDB") || !QFile::copy(starter, bookFile()))
    throw std::runtime_error("cannot copy the starter book");
  QFile::setPermissions(bookFile(), QFile::ReadOwner | QFile::WriteOwner);
  データ領域パス = dataFolder();
  帳簿ファイル名 = QStringLiteral("財務.MDB");
  if (open) 共通接続.open(bookFile());
}

// Members are destroyed after this body, so the book is closed before dir_ goes.
TempBooks::~TempBooks() {
  共通接続.close();
  qunsetenv("TRELMONT_HOME");
}

QString TempBooks::programFolder() const { return dir_.path() + "/program/"; }
QString TempBooks::dataFolder() const { return dir_.path() + "/DB_DATA13/"; }
QString TempBooks::bookFile() const { return dataFolder() + "財務.MDB"; }

// Writes one row per month, both ends included: 202311 to 202401 gives three. Counting from the
// first day keeps addMonths from clipping at a short month.
void 月度設定(const QString& from, const QString& to, const QString& 決算月日, int 締切法) {
  db::Transaction t(共通接続);
  db::exec(共通接続, "DELETE FROM 各月度の締日税率年度");
  for (QDate m = QDate::fromString(from + "01", "yyyyMMdd"), end = QDate::fromString(to + "01", "yyyyMMdd");
       m <= end; m = m.addMonths(1))
    db::exec(共通接続, "INSERT INTO 各月度の締日税率年度 (処理年月, 処理年度, 決算月日, 締切法) VALUES (?, ?, ?, ?)",
             {m.toString("yyyyMM"), m.toString("yyyy"), 決算月日, 締切法});
  t.commit();
  // Set after the commit, so a failed insert leaves the old month.
  最新処理年月 = to;
}

}  // namespace testsupport
