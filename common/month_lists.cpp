/*
 * Builds the texts of the month and fiscal-year pick lists from the month-area table, picks the
 * tool tip for an account box, and wraps the colour dialog. Both lists first fetch their bounds
 * through 最小値, then read the distinct values between them and convert each to era form. The tool
 * tips depend on the fixed-account IDs in the globals, whose names are looked up afresh through
 * FUN科目名取得.
 */
#include "common/month_lists.h"

#include "common/dates.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "platform/db.h"
#include "platform/dialogs.h"

namespace {
// Runs whatever aggregate it is given, MAX included. "0000" stands in for NULL and sorts below
// real months and years.
QString 最小値(const QString& sql) {
  const QVariant v = db::scalar(共通接続, sql);
  return v.isNull() ? QStringLiteral("0000") : v.toString();
}
}  // namespace

QStringList 処理年月リスト項目(const QString& 上限処理年月) {
  const QString 最初仕訳月 = 最小値("SELECT MIN(処理年月) FROM 主仕訳");
  QStringList items;
  // The lower bound is exclusive: with first journals in 202104 and an upper month of 202107 the
  // items are months 05, 06 and 07.
  db::Query q(共通接続,
              "SELECT DISTINCT 処理年月 FROM 各月度の締日税率年度 WHERE 処理年月 > ? AND 処理年月 <= ? "
              "ORDER BY 処理年月",
              {最初仕訳月, 上限処理年月});
  while (q.next()) items << FUN年月和暦表示(q.text("処理年月"));
  if (items.isEmpty()) items << FUN年月和暦表示(上限処理年月);
  return items;
}

QStringList 処理年度リスト項目() {
  const QString 最初 = 最小値("SELECT MIN(処理年度) FROM 各月度の締日税率年度");
  const QString 最後 = 最小値("SELECT MAX(処理年度) FROM 各月度の締日税率年度");
  QStringList items;
  // BETWEEN drops rows whose 処理年度 is NULL. The era is that of 1 January, so label 2019 falls in
  // Heisei 31, not Reiwa 1.
  db::Query q(共通接続,
              "SELECT DISTINCT 処理年度 FROM 各月度の締日税率年度 WHERE 処理年度 BETWEEN ? AND ? "
              "ORDER BY 処理年度",
              {最初, 最後});
  while (q.next()) items << FUN日付変換(q.text("処理年度") + "/01/01", "gee", 日付エラー文);
  return items;
}

std::optional<QString> FUN入力欄説明(const QString& 処理区分, const QString& 欄の文字) {
  struct 行 {
    const char* 区分;
    const QString* 科目ID;
    const char* 説明;
  };
  // Read at each call: the fixed-account IDs are set again on every start-up run.
  const 行 表[] = {
      {"仕入", &現金科目ID, "現金で 仕入れた時 この欄に 入力します"},
      {"仕入", &買掛金科目ID, "掛で 仕入れた時 この欄に 入力します"},
      {"売上", &現金売上科目ID, "現金で 販売した時 この欄に 入力します"},
      {"売上", &掛売上科目ID, "掛で 販売した時 この欄に 入力します"},
      {"売上", &割賦売上科目ID, "クレジットで 販売した時 この欄に 入力します"},
      {"売掛入金", &現金科目ID, "売掛金が 現金で入金になった時 この欄に 入力します"},
      {"売掛入金", &当座預金科目ID, "当座預金に 売掛入金が有った時 この欄に 入力します"},
      {"売掛入金", &受取手形科目ID, "売掛金を 手形で 受取った時 この欄に 入力します"},
      {"売掛入金", &売上値引き科目ID, "売掛金を 値引きした時 この欄に 入力します"},
      {"買掛支払", &現金科目ID, "買掛金を 現金で支払った時 この欄に 入力します"},
      {"買掛支払", &当座預金科目ID, "買掛金を 小切手で 支払った時 この欄に 入力します"},
      {"買掛支払", &支払手形科目ID, "買掛金を 手形で 支払った時 この欄に 入力します"},
      {"買掛支払", &仕入割戻科目ID, "買掛金を リベート相殺した時 この欄に 入力します"},
  };
  std::optional<QString> tip;
  for (const 行& r : 表) {
    // Skipping first keeps the name queries to the rows of this kind: two for "仕入", none for an
    // unknown kind.
    if (処理区分 != QString::fromUtf8(r.区分)) continue;
    // The loop runs on after a match, so if two accounts of a kind share a name, the later row's
    // text wins.
    if (欄の文字 == FUN科目名取得(*r.科目ID)) tip = QString::fromUtf8(r.説明);
  }
  return tip;
}

int FUN色選択(int 初期色) {
  const std::optional<int> c = dialogs::色選択(初期色);
  // 0 is a valid colour (black), so only negative values can signal that nothing was chosen.
  if (!c || *c < 0) return -1;
  return *c;
}
