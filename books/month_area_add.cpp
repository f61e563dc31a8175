/*
 * Opens and removes rows of 各月度の締日税率年度 and clears out old data when a month opens. 自動月度追加 leads to
 * 月度追加実行, which runs 月度領域確保 and then 新月度の片付け in one outer transaction, and refreshes the global
 * 最新処理年月 only after the commit. A save with a transaction of its own calls those two steps itself.
 * Months are yyyymm text, so plain string comparison puts them in order.
 */
#include "books/month_area_add.h"

#include <QCoreApplication>

#include "books/retained_earnings.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "common/settings.h"
#include "common/startup_loads.h"
#include "platform/db.h"
#include "platform/event_pump.h"

std::function<QDateTime()> 月度追加時計 = [] { return QDateTime::currentDateTime(); };

namespace {

QString 日時文字(const QDateTime& t) { return t.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")); }

bool 月度有り(const QString& 処理年月) {
  return db::scalar(共通接続, "SELECT 1 FROM 各月度の締日税率年度 WHERE 処理年月 = ?", {処理年月}).isValid();
}

// One month area with its year-end transfer; true when it was added.
void 一月度追加(const QString& m) {
  const QString p = FUN前月(m);
  const QString y = FUN処理年度(m);
  QString 決算月日;
  int 締切法 = 0;
  決算月日_読込み(p, 決算月日, 締切法);
  次月の締め日と年度書込み(y, m, 決算月日, 締切法);
  // The transfer belongs to the month before, when that month closes the year: adding 202404 after
  // 202403 with 決算月日 0331 compares 03 with 03 and runs it for 202403.
  if (p.right(2) == 決算月日.left(2)) 繰越利益へ振替処理(p, QString(), QStringLiteral("非表示"));
}

}  // namespace

int fun今月分仕訳数(const QString& 処理年月) {
  return db::scalar(共通接続, "SELECT COUNT(*) FROM 主仕訳 WHERE 処理年月 = ?", {処理年月}).toInt();
}

void 決算月日_読込み(const QString& 処理年月, QString& 決算月日, int& 締切法) {
  const QString 最新 = FUN最新処理年月();
  // A month past the newest has no row yet and takes the newest one's settings; any earlier month
  // needs a row of its own.
  db::Query q(共通接続, "SELECT 決算月日, 締切法 FROM 各月度の締日税率年度 WHERE 処理年月 = ?",
              {処理年月 > 最新 ? 最新 : 処理年月});
  if (!q.next()) db::現在行なし(QStringLiteral("各月度の締日税率年度 ") + 処理年月);
  決算月日 = q.text(0);
  締切法 = q.value(1).isNull() ? 0 : q.value(1).toInt();
}

void 次月の締め日と年度書込み(const QString& 処理年度, const QString& 処理年月, const QString& 決算月日, int 締切法) {
  db::exec(共通接続,
           "INSERT INTO 各月度の締日税率年度 (処理年月, 処理年度, 決算月日, 締切法) SELECT ?, ?, ?, ? "
           "WHERE NOT EXISTS (SELECT 1 FROM 各月度の締日税率年度 WHERE 処理年月 = ?)",
           {処理年月, 処理年度, 決算月日, 締切法, 処理年月});
}

void 不要商品の削除(const QString& 処理年月) {
  db::exec(共通接続,
           "DELETE FROM MT_商品 WHERE 登録年月 < ? "
           "AND NOT EXISTS (SELECT 1 FROM 商品出納帳 s WHERE s.商品ID = MT_商品.商品ID) "
           "AND NOT EXISTS (SELECT 1 FROM 見積書商品TBL m WHERE m.商品ID = MT_商品.商品ID) "
           "AND NOT EXISTS (SELECT 1 FROM 仮納品書商品TBL k WHERE k.商品ID = MT_商品.商品ID)",
           {処理年月});
}

void 過去の予定データ削除() {
  // Zero-padded year, month and day make text order equal date order, which the comparison in the
  // DELETE relies on.
  const QString 境 = 月度追加時計().date().addMonths(-24).toString(QStringLiteral("yyyy/MM/dd"));
  db::exec(共通接続, "DELETE FROM 予定_日常 WHERE 年月日 < ?", {境});
}

void ラベルデータ削除(const QString& バーコード) {
  db::exec(共通接続, "DELETE FROM バーコードラベル通常TBL WHERE バーコード = ?", {バーコード});
}

void バーコードラベルの最適化実行() {
  const QDateTime 今 = 月度追加時計();
  bool ok = false;
  const int N = FUN設定値読込み(QStringLiteral("バーコードラベル削除日数")).trimmed().toInt(&ok);
  // A setting that is not a number falls back to 365 days, but 0 is a number and puts the cut-off
  // at the present moment.
  const QString 境 = 日時文字(今.addDays(-(ok ? N : 365)));
  QStringList 削除コード;
  {
    // SUM over no movements is NULL, and NULL <= 0 is not true, so a product that never moved
    // keeps its labels here. The codes are gathered first and deleted after the query has closed;
    // each deletion takes every row of that barcode, whatever its date.
    db::Query q(共通接続,
                "SELECT DISTINCT l.バーコード FROM バーコードラベル通常TBL l WHERE l.登録日付 < ? AND "
                "(SELECT SUM(s.数量) FROM 商品出納帳 s WHERE s.商品ID = l.商品コード) <= 0",
                {境});
    while (q.next()) 削除コード << q.text(0);
  }
  for (const QString& c : 削除コード) ラベルデータ削除(c);
  db::exec(共通接続,
           "DELETE FROM バーコードラベル通常TBL WHERE trim(ifnull(販売時仕訳ID, '')) <> '' AND 登録日付 < ?", {境});
  db::exec(共通接続, "DELETE FROM バーコードラベル通常TBL WHERE 登録日付 < ?", {日時文字(今.addDays(-730))});
}

bool 月度領域確保(const QString& 処理年月) {
  if (月度有り(処理年月)) return false;
  db::Transaction t(共通接続);
  // With 202401 newest and 202404 asked for, the loop adds 202402 and 202403, and the last branch
  // adds 202404 itself.
  const QString 最新 = FUN最新処理年月();
  // Months a caller skipped get their areas first, oldest first, so each
  // copies the settings of the month before it.
  if (最新 != QStringLiteral("0000") && 最新 < 処理年月)
    for (QString m = FUN翌月(最新); m < 処理年月; m = FUN翌月(m)) 一月度追加(m);
  if (最新 == QStringLiteral("0000")) {
    // The very first area has no month before it to copy.
    次月の締め日と年度書込み(処理年月.left(4), 処理年月, QStringLiteral("1231"), 0);
  } else {
    一月度追加(処理年月);
  }
  t.commit();
  return true;
}

void 新月度の片付け(const QString& 処理年月) {
  不要商品の削除(FUN前月(処理年月));
  過去の予定データ削除();
  バーコードラベルの最適化実行();
}

確定後失敗 月度追加実行(const QString& 処理年月) {
  {
    db::Transaction t(共通接続);
    月度領域確保(処理年月);
    新月度の片付け(処理年月);
    t.commit();
  }
  事象::描画処理();
  確定後失敗 後;
  確定後手順(後, QStringLiteral("処理月の 読込み"), [] { 最新処理年月 = FUN最新処理年月(); });
  return 後;
}

// An exception from here does not prove that the area is missing: a failure after the commit is
// thrown too, with the month already stored.
void 自動月度追加(const QString& 処理年月) {
  if (月度有り(処理年月)) return;
  事象::描画処理();
  // Its callers take any failure as their own, as before.
  if (const 確定後失敗 後 = 月度追加実行(処理年月)) std::rethrow_exception(後.例外);
}

bool 最新月度領域削除() {
  db::Transaction t(共通接続);
  const QString 最新 = FUN最新処理年月();
  // Counted inside the transaction that deletes, so the checks and the removal belong together.
  // Either refusal returns before anything is written.
  const int 件数 = db::scalar(共通接続, "SELECT COUNT(*) FROM 各月度の締日税率年度").toInt();
  if (件数 <= 1 || fun今月分仕訳数(最新) != 0) return false;
  db::exec(共通接続, "DELETE FROM 各月度の締日税率年度 WHERE 処理年月 = ?", {最新});
  t.commit();
  return true;
}

void 月度変数更新() {
  // Comes first, because the working month and the working date are both derived from it.
  最新処理年月 = FUN最新処理年月();
  現在処理年月 = 最新処理年月;
  処理日付 = FUN月度最終日付(最新処理年月);
  最大数読込み();
}
