#pragma once
// A fresh program folder and data folder with a clean starter book file,
// opened as 共通接続. Each test that changes the books makes its own.
// Its root is HOME while it lives: the data folder is the default one
// (~/DB_DATA13/), so a main window started on it opens this book.
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QTemporaryDir>
#include <memory>

#include "tests/support/seam.h"

namespace testsupport {

// The month area of every test book.
inline const QString 試験月度 = QStringLiteral("202604");

class TempBooks {
 public:
  // open: open 共通接続 on the fresh book file.
  explicit TempBooks(bool open = true);
  ~TempBooks();
  TempBooks(const TempBooks&) = delete;
  TempBooks& operator=(const TempBooks&) = delete;

  QString programFolder() const;  // ends with "/"; also $TRELMONT_HOME
  QString dataFolder() const;     // ends with "/"; also データ領域パス and ~/DB_DATA13/
  QString bookFile() const;       // dataFolder() + "財務.MDB"
  QString root() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
  暫定 home_;
};

// Replaces the era table of 共通接続 with a set of rows: "四行" 平成 current
// (a book made before 令和); "標準" the starter rows, 令和 current; "六行"
// era 6 (翠和, X) from 2031/01/01; "七行" eras 6 and 7 after 令和, no room left.
void 年号表設定(const QString& 名);

// Replaces the month areas of 共通接続 with from..to ("yyyymm"), one closing
// rule for all, the fiscal year the calendar year; 最新処理年月 follows the
// table as the start-up sequence sets it.
void 月度設定(const QString& from, const QString& to, const QString& 決算月日 = QStringLiteral("0331"),
             int 締切法 = 0);

// The rows of a query on 共通接続, columns joined by "|", NULL as "".
QStringList 行一覧(const QString& sql, const QVariantList& 値 = {});

// Path of a clean starter book with the test month area, made once per process.
QString 試験用立上ブック();

}  // namespace testsupport
