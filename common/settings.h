#pragma once
// The one road to 各種設定値: global keys found by 設定項目, per-workstation
// keys by NO = FUN端末NO() and 設定項目. Errors reach the caller as db::DbError.
#include <QString>

QString FUN設定値読込み(const QString& 設定項目);
void 設定値書込み(const QString& 設定項目, const QString& 設定値);
void 設定値追加(const QString& NO, const QString& 設定項目, const QString& 設定値);
QString FUN端末設定値読込み(const QString& 設定項目);
void 端末設定値書込み(const QString& 設定項目, const QString& 設定値);
QString FUN端末NO();

// While one lives, FUN設定値読込み keeps each global key it read and gives it
// again without reading: a run that reads the same keys for every customer
// reads each once. A key written or added through the functions above is
// read anew; a write by other roads is not seen until the keep ends. Scopes
// nest; the outermost one keeps. Meant for one run, never across a user's
// turns.
class 設定値保持 {
 public:
  設定値保持();
  ~設定値保持();
  設定値保持(const 設定値保持&) = delete;
  設定値保持& operator=(const 設定値保持&) = delete;
};

// A setting read as a number from its leading digits (a blank reads as 0).
double 設定値数値(const QString& 値);
