#include "maintenance/old_data.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

#include "books/month_area_add.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/housekeeping.h"
#include "common/lookups.h"
#include "common/month_areas.h"
#include "common/startup_loads.h"
#include "maintenance/restore.h"
#include "maintenance/set_aside_triggers.h"
#include "platform/db.h"

namespace old_data {

std::function<void(const QString&)> 障害点;

namespace {

const QString 繰越摘要 = QStringLiteral("繰越し額");
const QString 伝票 = QStringLiteral("--------");

void 点(const QString& n) {
  if (障害点) 障害点(n);
}

void 段階表示(const 経過表示& 表示, int v, const QString& 見出し) {
  if (表示.段階) 表示.段階(v, 見出し);
}

// The triggers that take a deleted line off the totals one row at a time.
const QString 科目月計引金 = QStringLiteral("TRG_仕訳帳_月計_削除");
const QString 商品月計引金 = QStringLiteral("TRG_商品出納帳_月計_削除");
const QStringList 売掛計引金 = {QStringLiteral("TRG_売掛元帳_売掛計_削除"), QStringLiteral("TRG_仕訳帳_売掛計_削除"),
                               QStringLiteral("TRG_主仕訳_売掛計_削除")};

void 主仕訳追加(const QString& 番号, const QString& 日付, const QString& 摘要, const QString& M) {
  db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES (?, ?, ?, ?, ?)",
           {番号, 日付, 摘要, 伝票, M});
}

// A carry-forward line: the account row and its counter row on 残高.
void 対追加(const QString& 番号, const QString& 科目, int 貸借, double 金額, const QString& M) {
  const QString sql =
      "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 担当者, 原価, 処理年月) "
      "VALUES (?, ?, ?, ?, ?, 0, 0, ?)";
  db::exec(共通接続, sql, {番号, 科目, 残高科目ID, 貸借, 金額, M});
  db::exec(共通接続, sql, {番号, 残高科目ID, 科目, -貸借, 金額, M});
}

QString 年度(db::Connection& 作業, const QString& M) {
  const QVariant v = db::scalar(作業, "SELECT min(処理年度) FROM 各月度の締日税率年度 WHERE 処理年月 = ?", {M});
  return v.isNull() ? QStringLiteral("0000") : v.toString();
}

QString 年度開始月(db::Connection& 作業, const QString& M) {
  const QVariant v = db::scalar(作業, "SELECT min(処理年月) FROM 各月度の締日税率年度 WHERE 処理年度 = ?", {年度(作業, M)});
  return v.isNull() ? QStringLiteral("000000") : v.toString();
}

double 年首棚卸額(db::Connection& 作業, const QString& M) {
  const QString S = 年度開始月(作業, M);
  const QVariant v = db::scalar(作業,
                                "SELECT sum(p.仕入単価 * s.数量) FROM 商品出納帳 s JOIN MT_商品 p ON p.商品ID = s.商品ID "
                                "WHERE s.処理年月 < ? AND p.管理 = 1",
                                {S});
  if (!v.isNull()) return v.toDouble();
  db::Query q(作業,
              "SELECT 金額 * 貸借区分 FROM 仕訳帳 WHERE 処理年月 <= ? AND 科目ID = ? AND 仕訳番号 = '09999999' "
              "ORDER BY rowid LIMIT 1",
              {M, 商品科目ID});
  if (!q.next() || q.isNull(0)) return 0;
  return q.number(0);
}

// Whether the book keeps the month totals of its lines: their triggers are there.
bool 科目月計有り(db::Connection& c) {
  return db::scalar(c,
                    "SELECT count(*) FROM main.sqlite_master WHERE type = 'trigger' AND name IN "
                    "('TRG_仕訳帳_月計_追加', ?, 'TRG_仕訳帳_月計_更新')",
                    {科目月計引金})
             .toInt() == 3;
}

void 元帳繰越(db::Connection& 作業, const QString& M, const QString& 番号) {
  int 件数 = 0;
  QStringList ids, names;
  勘定科目配列作成(件数, ids, names);
  const int 長さ = int(ids.size());
  std::vector<double> 借(長さ, 0), 貸(長さ, 0);
  // the position of each account in the chart, as FUN配列内位置 gives it
  QHash<QString, int> 位置;
  for (int i = 件数 + 1; i >= 1; --i)
    if (i < 長さ && !ids.at(i).trimmed().isEmpty()) 位置.insert(ids.at(i), i);
  auto 集計 = [&](const QString& sql, const QVariantList& p) {
    db::Query q(作業, sql, p);
    while (q.next()) {
      const int pos = 位置.value(q.text(0), -1);
      // a line without an account of the chart has no place to go
      if (pos < 0 || pos >= 長さ) continue;
      (q.integer(1) == 1 ? 借 : 貸)[pos] += q.number(2);
    }
  };
  // The month totals, where the book keeps them, give the same sums from a
  // few rows per account and month instead of every line: a line without
  // account or month is in neither, an empty side counts as credit in both.
  const QString 元 = 科目月計有り(作業) ? QStringLiteral("科目月計") : QStringLiteral("仕訳帳");
  集計("SELECT 科目ID, 貸借区分, sum(金額) FROM " + 元 +
           " WHERE 処理年月 <= ? AND 科目ID <= ? GROUP BY 科目ID, 貸借区分 ORDER BY 科目ID",
       {M, 当期利益科目ID});
  集計("SELECT 科目ID, 貸借区分, sum(金額) FROM " + 元 +
           " WHERE 処理年月 >= ? AND 処理年月 <= ? AND 科目ID > ? GROUP BY 科目ID, 貸借区分 ORDER BY 科目ID",
       {年度開始月(作業, M), M, 当期利益科目ID});
  for (int p = 1; p <= 件数 && p < 長さ; ++p) {
    const double d = 借[p] - 貸[p];
    const QString id = ids.value(p);
    if (d == 0 || id == 売掛金科目ID || id == 商品科目ID || id == 買掛金科目ID) continue;
    対追加(番号, id, d > 0 ? 1 : -1, std::abs(d), M);
  }
  対追加(番号, 商品科目ID, 1, 年首棚卸額(作業, M), M);
}

void 在庫繰越(db::Connection& 作業, const QString& M, const QString& 番号) {
  db::Query q(作業, "SELECT 商品ID, sum(数量) FROM 商品出納帳 WHERE 処理年月 <= ? GROUP BY 商品ID", {M});
  while (q.next()) {
    if (q.isNull(1) || q.number(1) == 0) continue;
    db::exec(共通接続,
             "INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 摘要文, 販売金額, 貸借区分, 処理年月, 仕客ID) "
             "VALUES (?, ?, ?, ?, 0, 1, ?, '200000')",
             {番号, q.value(0), q.number(1), 繰越摘要, M});
  }
}

// One journal per party with an open balance. A party missing from its
// register keeps its balance under its ID with an empty name.
void 相手繰越(db::Connection& 作業, const QString& M, const QString& 日付, bool 顧客) {
  const QString 元帳 = 顧客 ? "売掛元帳" : "買掛元帳";
  const QString 列 = 顧客 ? "顧客ID" : "仕先ID";
  const QString 台帳 = 顧客 ? "MT_顧客台帳" : "MT_仕入先台帳";
  const QString 名 = 顧客 ? "氏名" : "会社名";
  const QString 符号 = 顧客 ? "" : " * -1";
  const QString 科目 = 顧客 ? 売掛金科目ID : 買掛金科目ID;
  struct 行 {
    QString id, name;
    double 残;
  };
  std::vector<行> 行一覧;
  {
    db::Query q(作業,
                "SELECT k." + 列 + ", ifnull(r." + 名 + ", ''), sum(j.金額 * j.貸借区分" + 符号 + ") FROM 仕訳帳 j JOIN " +
                    元帳 + " k ON k.仕訳番号 = j.仕訳番号 LEFT JOIN " + 台帳 + " r ON r." + 列 + " = k." + 列 +
                    " WHERE j.処理年月 <= ? AND j.科目ID = ? GROUP BY k." + 列 + " ORDER BY k." + 列,
                {M, 科目});
    while (q.next()) 行一覧.push_back({q.text(0), q.text(1).trimmed(), q.number(2)});
  }
  for (const 行& r : 行一覧) {
    if (r.残 == 0) continue;
    const QString 番号 = FUN最小仕訳番号();
    主仕訳追加(番号, 日付, r.name, M);
    対追加(番号, 科目, 顧客 ? 1 : -1, r.残, M);
    db::exec(共通接続, "INSERT INTO " + 元帳 + " (仕訳番号, " + 列 + ", 摘要文, 処理年月) VALUES (?, ?, ?, ?)",
             {番号, r.id, 繰越摘要, M});
  }
}

// Gathers in temp.削除売掛計 what the receivable totals lose with every
// customer link, journal and line of the months up to M, as the triggers
// would take it off one row at a time: a combination goes when any of its
// three rows goes. The links lead
// (CROSS JOIN keeps the order): they are few beside the lines. They are read
// in the order they were written, which is the journals' order, so their
// journals and lines come page after page; the + keeps the customer index
// out, in whose order they would jump all over the book.
void 売掛計の減り(const QString& M) {
  db::exec(共通接続, "DROP TABLE IF EXISTS temp.削除売掛計");
  db::exec(共通接続, "CREATE TEMP TABLE 削除売掛計 (科目ID, 顧客ID, 日付, 金額, 件数)");
  db::exec(共通接続,
           "INSERT INTO temp.削除売掛計 "
           "SELECT j.科目ID, u.顧客ID, substr(h.日付, 1, 10), SUM(ifnull(j.金額 * j.貸借区分, 0)), COUNT(*) "
           "FROM 売掛元帳 u CROSS JOIN 主仕訳 h ON h.仕訳番号 = u.仕訳番号 CROSS JOIN 仕訳帳 j ON j.仕訳番号 = u.仕訳番号 "
           "WHERE +u.顧客ID IS NOT NULL AND h.日付 IS NOT NULL AND j.科目ID IS NOT NULL "
           "AND (u.処理年月 <= ? OR h.処理年月 <= ? OR j.処理年月 <= ?) GROUP BY 1, 2, 3",
           {M, M, M});
}

// Takes what 売掛計の減り gathered off the receivable totals.
void 売掛計から除く() {
  // A day whose every line goes is deleted at once rather than brought to 0
  // first: most days of the old months go. The rest lose what went.
  db::exec(共通接続,
           "DELETE FROM 売掛顧客日計 WHERE rowid IN (SELECT t.rowid FROM temp.削除売掛計 d CROSS JOIN 売掛顧客日計 t "
           "ON t.科目ID = d.科目ID AND t.日付 = d.日付 AND t.顧客ID = d.顧客ID WHERE t.件数 - d.件数 <= 0)");
  db::exec(共通接続,
           "UPDATE 売掛顧客日計 AS t SET 金額 = t.金額 - d.金額, 件数 = t.件数 - d.件数 FROM temp.削除売掛計 d "
           "WHERE t.科目ID = d.科目ID AND t.顧客ID = d.顧客ID AND t.日付 = d.日付");
  db::exec(共通接続,
           "UPDATE 売掛顧客計 AS t SET 金額 = t.金額 - d.金額, 件数 = t.件数 - d.件数 "
           "FROM (SELECT 科目ID, 顧客ID, SUM(金額) AS 金額, SUM(件数) AS 件数 FROM temp.削除売掛計 GROUP BY 1, 2) d "
           "WHERE t.科目ID = d.科目ID AND t.顧客ID = d.顧客ID");
  db::exec(共通接続,
           "DELETE FROM 売掛顧客計 WHERE 件数 <= 0 AND (科目ID, 顧客ID) IN (SELECT 科目ID, 顧客ID FROM temp.削除売掛計)");
  db::exec(共通接続, "DROP TABLE temp.削除売掛計");
}

// A setting of the shared connection for the run's transaction, as it was
// again afterwards, after a rollback too.
struct 接続設定 {
  const QString 名;
  QString 前;
  接続設定(const QString& 名_, const QString& 値) : 名(名_) {
    前 = db::scalar(共通接続, "PRAGMA " + 名).toString();
    // secure_delete reads FAST back as 2, which it would take as on
    if (名 == "secure_delete" && 前 == "2") 前 = QStringLiteral("FAST");
    db::exec(共通接続, "PRAGMA " + 名 + "=" + 値);
  }
  ~接続設定() {
    try {
      db::exec(共通接続, "PRAGMA " + 名 + "=" + 前);
    } catch (...) {
      // the connection keeps the run's setting until it is opened again
    }
  }
  接続設定(const 接続設定&) = delete;
  接続設定& operator=(const 接続設定&) = delete;
};

// What the deletion reads before it writes anything, so that it can be read
// while the holding copy is made.
struct 削除の下見 {
  struct 表 {
    QString 名;
    qlonglong 去る = 0;
    QStringList 索引名, 作成SQL;  // the indexes dropped and made again
  };
  退避引金 引金;
  bool 売掛 = false;  // temp.削除売掛計 holds what the receivable totals lose
  std::vector<表> 表々;
};

// A table's rows of the months up to M: how many go, and the indexes to
// drop. When more rows go than stay, taking each out of every index costs
// more than making the indexes again from the rows that stay. The rows
// that stay are counted no further than the number going, so the count
// costs no more than they do.
削除の下見::表 表の下見(const QString& 表, const QString& M) {
  削除の下見::表 r;
  r.名 = 表;
  const QString t = db::識別子(表);
  r.去る = db::scalar(共通接続, "SELECT count(*) FROM " + t + " WHERE 処理年月 <= ?", {M}).toLongLong();
  if (r.去る == 0) return r;
  const qlonglong 残る =
      db::scalar(共通接続, "SELECT count(*) FROM (SELECT 1 FROM " + t + " WHERE 処理年月 > ? LIMIT ?)", {M, r.去る})
          .toLongLong();
  if (残る >= r.去る) return r;
  // the key's own index has no SQL and stays
  db::Query q(共通接続,
              "SELECT name, sql FROM main.sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql IS NOT NULL "
              "ORDER BY rowid",
              {表});
  while (q.next()) {
    r.索引名 << q.text(0);
    r.作成SQL << q.text(1);
  }
  return r;
}

// The triggers that keep the totals row by row would cost many times the
// deletion itself: those present are set aside during it, and their work
// is done once (the month totals of the months go whole, the receivable
// totals lose what went in one pass).
削除の下見 削除下見(const QString& M) {
  削除の下見 r;
  QStringList 対象 = 売掛計引金;
  対象 << 科目月計引金 << 商品月計引金;
  r.引金 = 退避引金::名で(対象);
  // The receivable triggers act together: set aside only as the three.
  r.売掛 = std::all_of(売掛計引金.begin(), 売掛計引金.end(), [&](const QString& n) { return r.引金.有る(n); });
  if (!r.売掛)
    for (const QString& n : 売掛計引金) r.引金.除く(n);
  if (r.売掛) 売掛計の減り(M);
  for (const char* tab : {"商品出納帳", "買掛元帳", "売掛元帳", "仕訳帳", "主仕訳", "日報メモ"})
    r.表々.push_back(表の下見(QString::fromUtf8(tab), M));
  return r;
}

// Deletes the table's rows of the months up to M. Its indexes to make
// again are dropped first and made from their own SQL after, inside the
// caller's transaction, so a failure rolls the drop back as well.
void 月の行削除(const 削除の下見::表& 表, const QString& M) {
  if (表.去る == 0) return;
  点("行削除");
  for (const QString& n : 表.索引名) db::exec(共通接続, "DROP INDEX main." + db::識別子(n));
  db::exec(共通接続, "DELETE FROM " + db::識別子(表.名) + " WHERE 処理年月 <= ?", {M});
  if (表.索引名.isEmpty()) return;
  点("索引");
  for (const QString& sql : 表.作成SQL) db::exec(共通接続, sql);
}

// Deletes every row of the months up to M, the triggers set aside meanwhile
// inside the caller's transaction.
void 月ごと削除(const 削除の下見& 下見, const QString& M) {
  if (下見.売掛) 売掛計から除く();
  下見.引金.外す();
  if (下見.引金.有る(科目月計引金)) db::exec(共通接続, "DELETE FROM 科目月計 WHERE 処理年月 <= ?", {M});
  if (下見.引金.有る(商品月計引金)) db::exec(共通接続, "DELETE FROM 商品月計 WHERE 処理年月 <= ?", {M});
  for (const 削除の下見::表& 表 : 下見.表々) 月の行削除(表, M);
  下見.引金.戻す();
}

void 商品削除(const 経過表示& 表示) {
  const QStringList ids = 未使用商品一覧();
  const int n = int(ids.size());
  if (表示.件数) 表示.件数(n, 0);
  if (n == 0) return;
  db::exec(共通接続, "DROP TABLE IF EXISTS temp.不要商品");
  db::exec(共通接続, "CREATE TEMP TABLE 不要商品 (商品ID TEXT PRIMARY KEY)");
  for (const QString& id : ids) db::exec(共通接続, "INSERT OR IGNORE INTO temp.不要商品 VALUES (?)", {id});
  // Nothing may name a product that goes: "000000" is no product.
  for (const char* t : {"保有商品", "クレジット欄", "購入記録"})
    db::exec(共通接続, "UPDATE " + QString::fromUtf8(t) +
                           " SET 商品ID = '000000' WHERE 商品ID IN (SELECT 商品ID FROM temp.不要商品)");
  db::exec(共通接続, "DELETE FROM MT_商品 WHERE trim(商品ID) IN (SELECT 商品ID FROM temp.不要商品)");
  db::exec(共通接続, "DROP TABLE temp.不要商品");
  if (表示.件数) 表示.件数(n, n);
}

}  // namespace

QStringList 削除候補月() {
  QStringList r;
  db::Query q(共通接続,
              "SELECT DISTINCT 処理年月 FROM 主仕訳 WHERE 処理年月 > (SELECT ifnull(min(処理年月), '0000') FROM 主仕訳) "
              "ORDER BY 処理年月");
  while (q.next()) r << q.text(0);
  return r;
}

QString FUN繰越し時の日付設定(const QString& M) {
  const int y = M.left(4).toInt(), m = M.right(2).toInt();
  int d = FUN締日(M);
  if (d >= 26) {
    static const int 末日[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    d = 末日[(m - 1 + 12) % 12];
  }
  return QStringLiteral("%1/%2/%3").arg(y, 4, 10, QChar('0')).arg(m, 2, 10, QChar('0')).arg(d, 2, 10, QChar('0'));
}

QString FUN最小仕訳番号() {
  const QVariant v = db::scalar(共通接続, "SELECT min(仕訳番号) FROM 主仕訳");
  qlonglong n = v.isNull() ? 10000000 : v.toString().toLongLong();
  if (n > 10000000) n = 10000000;
  return QStringLiteral("%1").arg(n - 1, 8, 10, QChar('0'));
}

確定後失敗 古いデーター削除実行(const QString& M, const 経過表示& 表示) { return 古いデーター削除実行(M, 表示, true); }

確定後失敗 古いデーター削除実行(const QString& M, const 経過表示& 表示, bool 最適化) {
  QString 退避;
  try {
    {
      // The deletion changes most pages of the months' tables: a cache that
      // holds them until the commit spares writing them out again and again.
      const 接続設定 キャッシュ("cache_size", "-262144");
      // Freed pages are not overwritten: the dropped indexes and the emptied
      // pages would be written out once more as zeros, and the compaction
      // that follows the run rewrites the file anyway.
      const 接続設定 上書き("secure_delete", "FAST");
      // The write lock before the holding copy: no other workstation writes
      // between the copy the balances are read from and the deletion. The
      // run's journal undoes it, so its copy is only read and is left to the
      // system rather than forced to the disk.
      db::Transaction t(共通接続);
      // What the deletion reads is read while the book is copied.
      削除の下見 下見;
      退避 = restore::データ領域退避(restore::退避の用途::読出し用, [&] { 下見 = 削除下見(M); });
      点("繰越日付");
      const QString 日付 = FUN繰越し時の日付設定(M);
      db::Connection 作業;
      作業.open(退避 + 帳簿ファイル名, db::OpenMode::ReadOnly);
      段階表示(表示, 2, FUN年月和暦表示(M) + " 以前の データーを 削除中");
      点("削除");
      月ごと削除(下見, M);
      db::exec(共通接続, "DELETE FROM 各月度の締日税率年度 WHERE 処理年月 < ?", {M});

      段階表示(表示, 3, "主仕訳データー整理中");
      点("主仕訳");
      const QString 番号 = FUN最小仕訳番号();
      主仕訳追加(番号, 日付, 繰越摘要, M);
      段階表示(表示, 4, "元帳データー整理中");
      点("元帳");
      元帳繰越(作業, M, 番号);
      段階表示(表示, 5, "商品出納帳データー整理中");
      点("商品出納帳");
      在庫繰越(作業, M, 番号);
      段階表示(表示, 6, "買掛元帳データー整理中");
      点("買掛元帳");
      相手繰越(作業, M, 日付, false);
      段階表示(表示, 7, "売掛元帳データー整理中");
      点("売掛元帳");
      相手繰越(作業, M, 日付, true);
      作業.close();
      // Nothing reads the copy any more: it goes beside the purge and the
      // commit, before the system would spend a write on it.
      std::jthread 除去([退避] { restore::退避の中身削除(退避); });

      段階表示(表示, 8, "不要マスター商品の削除整理中");
      点("商品削除");
      商品削除(表示);

      // Only the carry-forward month left with journals: the month after it.
      点("月度");
      const QVariant lo = db::scalar(共通接続, "SELECT min(処理年月) FROM 主仕訳");
      const QVariant hi = db::scalar(共通接続, "SELECT max(処理年月) FROM 主仕訳");
      if (lo.toString() == hi.toString()) 自動月度追加(FUN翌月(hi.toString()));
      点("確定");
      t.commit();
    }
  } catch (...) {
    restore::退避フォルダー削除(退避);
    // the month areas may have moved inside the rolled-back transaction
    最新処理年月 = FUN最新処理年月();
    throw;
  }
  // The deletion is committed: the steps after it cannot undo it.
  確定後失敗 後;
  if (最適化)
    確定後手順(後, QStringLiteral("データーベースの 最適化"), [&] {
      段階表示(表示, 9, "データ－ベース最適化中");
      点("最適化");
      データベース最適化();
    });
  restore::退避フォルダー削除(退避);
  段階表示(表示, 10, "　終　了");

  確定後手順(後, QStringLiteral("処理月と 処理日付の 読込み"), [] {
    最新処理年月 = FUN最新処理年月();
    処理日付 = FUN月度最終日付(最新処理年月);
    最大数読込み();
    現在処理年月 = 最新処理年月;
  });
  return 後;
}

}  // namespace old_data
