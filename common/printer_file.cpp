/*
 * Keeps the printer name of each role in a file of fixed-length records and the margins of each
 * printer in the settings table. Reading and saving names share the record numbers, and both
 * margin routines build the same setting keys from the printer name.
 */
#include "common/printer_file.h"

#include "common/globals.h"
#include "common/settings.h"
#include "platform/paths.h"
#include "platform/records.h"

namespace {

// 240 bytes of name, three 16-bit numbers and 9 bytes left as they are: 240 + 6 + 9 = 255.
constexpr int 記録長 = 255;
constexpr int 名前幅 = 240;

records::RecordFile プリンターファイル() {
  return records::RecordFile(paths::プログラムフォルダ() + "各プリンター.dat", 記録長);
}

}  // namespace

int プリンター記録番号(const QString& 用途) {
  if (用途 == "レシート") return 2;
  if (用途 == "請求書") return 3;
  if (用途 == "納品書") return 4;
  if (用途 == "見積書") return 5;
  if (用途 == "仮納品書") return 6;
  return 1;
}

QString FUNプリンター名取得(const QString& 用途) {
  const QByteArray rec = プリンターファイル().読込み(プリンター記録番号(用途));
  // Never written: 240 NUL bytes, which read as no name at all.
  return records::文字読み(rec, 0, 名前幅);
}

void プリンター名保存(const QString& 主, const QString& 請求書, const QString& 納品書, const QString& 見積書,
                      const QString& 仮納品書, const QString& レシート) {
  records::RecordFile f = プリンターファイル();
  // Must follow プリンター記録番号, since names[i] goes to record i + 1. The parameters come in another
  // order: レシート is the last of them but record 2.
  const QString names[6] = {主, レシート, 請求書, 納品書, 見積書, 仮納品書};
  for (int i = 0; i < 6; ++i) {
    QByteArray rec = f.読込み(i + 1);  // keeps the 9 bytes that are never written
    records::文字書き(rec, 0, 名前幅, names[i]);
    records::整数16書き(rec, 240, 0);
    records::整数16書き(rec, 242, 0);
    records::整数16書き(rec, 244, 0);
    f.書込み(i + 1, rec);
  }
}

void 印刷余白読込み(const QString& プリンター名, QString& 上下余白, QString& 左右余白) {
  // Asked first because reading a missing setting raises an error. Only the 上下 key is looked up;
  // 印刷余白保存 writes both in one transaction.
  const QVariant found = db::scalar(共通接続, "SELECT 1 FROM 各種設定値 WHERE 設定項目 = ? LIMIT 1",
                                    {"PR上下余白" + プリンター名});
  if (!found.isValid()) {
    上下余白 = "0";
    左右余白 = "0";
    return;
  }
  上下余白 = FUN設定値読込み("PR上下余白" + プリンター名);
  左右余白 = FUN設定値読込み("PR左右余白" + プリンター名);
}

void 印刷余白保存(const QString& プリンター名, const QString& 上下余白, const QString& 左右余白) {
  db::Transaction t(共通接続);
  const QVariant found = db::scalar(共通接続, "SELECT 1 FROM 各種設定値 WHERE 設定項目 = ? LIMIT 1",
                                    {"PR上下余白" + プリンター名});
  // The one lookup decides for both keys whether they are updated or added.
  if (found.isValid()) {
    設定値書込み("PR上下余白" + プリンター名, 上下余白);
    設定値書込み("PR左右余白" + プリンター名, 左右余白);
  } else {
    設定値追加("83", "PR上下余白" + プリンター名, 上下余白);
    設定値追加("83", "PR左右余白" + プリンター名, 左右余白);
  }
  t.commit();
}
