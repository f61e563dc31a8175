#include "stock/stocktaking.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <cmath>
#include <limits>

#include "books/journal_delete.h"
#include "books/journal_lines.h"
#include "books/journal_numbers.h"
#include "books/journal_writer.h"
#include "books/month_area_add.h"
#include "books/side_tables.h"
#include "common/byte_width.h"
#include "common/dates.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/month_areas.h"
#include "common/print_routines.h"
#include "common/settings.h"
#include "common/text_helpers.h"
#include "platform/db.h"
#include "platform/event_pump.h"
#include "platform/format.h"
#include "platform/printing.h"
#include "stock/stock_books.h"

namespace 棚卸し {

std::function<QDateTime()> 時計 = [] { return QDateTime::currentDateTime(); };
std::function<void()> 処理待ち = [] { 事象::描画処理(); };
std::function<void(int 伝票)> 保存工程通知;

namespace {

const QString 金額書式 = QStringLiteral("###,###,###");
const QString 右11 = QStringLiteral("@@@@@@@@@@@");
const QString 摘要 = QStringLiteral("在庫の過不足を調整");

void 待ち() {
  if (処理待ち) 処理待ち();
}

QString 金額11(double v) { return vb::Format(vb::Format(v, 金額書式), 右11); }

// Digits with a leading minus, decimals only when the value has them.
QString 数字(double v) {
  if (v == std::floor(v) && std::abs(v) < 1e15) return QString::number(qint64(v));
  QString s = QString::number(v, 'f', 2);
  while (s.endsWith(u'0')) s.chop(1);
  if (s.endsWith(u'.')) s.chop(1);
  return s;
}

double 二桁丸め(double v) { return std::nearbyint(v * 100) / 100; }

// A text field of the line store: cut at its width.
QString 幅(const QString& s, int n) { return s.left(n); }

// A value rounded half to even as an integer, in SQL (SQLite's round() goes
// half away from zero); the same as 偶数丸め for the sheet's columns.
QString 偶数丸めSQL(const QString& x) {
  return QStringLiteral("(CASE WHEN abs((%1) - CAST((%1) AS INTEGER)) = 0.5 "
                        "THEN CAST((%1) AS INTEGER) + CAST((%1) AS INTEGER) % 2 "
                        "ELSE CAST(round(%1) AS INTEGER) END)")
      .arg(x);
}

// temp.TEMP_棚卸遅れ行 gets the goods lines, of the months up to 月, of the
// journals dated after 期限, whatever the journal's month; false, and no
// table, when there are none.
bool 遅れ行読込み(const QString& 期限, const QString& 月) {
  // The journals month area by month area through (処理年月, 日付): one seek
  // each. Their numbers are the list of an IN, which SQLite keeps sorted, so
  // their lines are sought in number order, along the index rather than all
  // over it. They come in journal order and are stored as they come; the
  // index is made once they are in, one sort, where a keyed table would
  // seek its place for every line. It keeps them in the order the readers
  // sum in (product, month, quantity; equal quantities add up the same
  // whichever comes first). A line without product or month is read by no
  // reader, nor is one of a later month. The totals count an empty quantity
  // as 0, and so does the part taken off. Journals without goods lines
  // change nothing.
  db::exec(共通接続, "DROP TABLE IF EXISTS temp.TEMP_棚卸遅れ行");
  db::exec(共通接続,
           "CREATE TEMP TABLE TEMP_棚卸遅れ行 (商品ID TEXT NOT NULL, 処理年月 TEXT NOT NULL, 数量 REAL NOT NULL)");
  const bool 有り =
      db::exec(共通接続,
               "INSERT INTO temp.TEMP_棚卸遅れ行 (商品ID, 処理年月, 数量) "
               "WITH RECURSIVE 月々(x) AS (SELECT MAX(処理年月) FROM 主仕訳 UNION ALL "
               "SELECT (SELECT MAX(処理年月) FROM 主仕訳 WHERE 処理年月 < x) FROM 月々 WHERE x IS NOT NULL) "
               "SELECT s.商品ID, s.処理年月, ifnull(s.数量, 0) FROM 商品出納帳 s "
               "WHERE s.仕訳番号 IN (SELECT m.仕訳番号 FROM 月々 CROSS JOIN 主仕訳 m ON m.処理年月 = 月々.x AND m.日付 > ?1) "
               "AND s.商品ID IS NOT NULL AND s.処理年月 <= ?2",
               {期限, 月}) > 0;
  if (!有り) {
    db::exec(共通接続, "DROP TABLE temp.TEMP_棚卸遅れ行");
    return false;
  }
  db::exec(共通接続, "CREATE INDEX temp.IDX_TEMP_棚卸遅れ行 ON TEMP_棚卸遅れ行 (商品ID, 処理年月, 数量)");
  return true;
}

// The sheet's rows from the books as the table 帳簿数 (商品ID, 品名, 仕入単価,
// 分類1ID, 帳簿数) of a WITH clause, ?1 the month and ?2 the month before:
// every stock-managed product kept, its quantity from the month totals of
// the months up to the month. With 遅れ the lines of temp.TEMP_棚卸遅れ行
// are taken off, and a product's last month is the newest one with a line
// left. Scalar reads per product rather than a grouped join: each is a seek
// of the totals' key, taken in product order so that the seeks go along it.
// The last month is read only where the keep rule needs it: a product with
// a quantity is kept whatever its last month, when it has no late line, or
// when its totals and its late lines are whole numbers: those subtract
// exactly, so a quantity left means a line left. Each level is kept apart
// (LIMIT) so that the levels above do not run its reads again.
QString 帳簿数句(bool 遅れ) {
  const QString 総数 = QStringLiteral(
      "(SELECT SUM(g.数量) FROM 商品月計 g WHERE g.商品ID = p.商品ID AND g.処理年月 <= ?1) AS 総数, ");
  const QString 各数 =
      遅れ ? 総数 + "(SELECT SUM(d.数量) FROM temp.TEMP_棚卸遅れ行 d WHERE d.商品ID = p.商品ID AND d.処理年月 <= ?1) "
                   "AS 遅れ "
           : 総数 + "NULL AS 遅れ ";
  const QString 最終 =
      遅れ ? QStringLiteral("(SELECT g.処理年月 FROM 商品月計 g WHERE g.商品ID = a.商品ID AND g.処理年月 <= ?1 "
                            "AND g.件数 > (SELECT COUNT(*) FROM temp.TEMP_棚卸遅れ行 d "
                            "WHERE d.商品ID = g.商品ID AND d.処理年月 = g.処理年月) ORDER BY g.処理年月 DESC LIMIT 1)")
           : QStringLiteral("(SELECT MAX(g.処理年月) FROM 商品月計 g WHERE g.商品ID = a.商品ID AND g.処理年月 <= ?1)");
  // The quantity is made once, at the level of the last month: the rounding
  // to six places goes through a printed text and would cost as much as the
  // reads if every mention ran it. Whole numbers of up to nine digits come
  // out of it unchanged (it prints too few digits only from about 2^44 on),
  // so they skip it.
  const QString 整数 = QStringLiteral(
      "abs(a.総数) < 1e9 AND abs(a.遅れ) < 1e9 AND a.総数 = CAST(a.総数 AS INTEGER) "
      "AND a.遅れ = CAST(a.遅れ AS INTEGER)");
  const QString 残り = 遅れ ? " WHEN " + 整数 + " AND a.総数 - a.遅れ <> 0 THEN ?1" : QString();
  const QString 差 = 遅れ ? " WHEN " + 整数 + " THEN a.総数 - a.遅れ ELSE round(a.総数 - a.遅れ, 6)" : QString();
  const QString 帳簿 = "SELECT a.*, CASE WHEN a.遅れ IS NULL AND a.総数 <> 0 THEN ?1" + 残り + " ELSE " + 最終 +
                       " END AS 最終, CASE WHEN a.遅れ IS NULL THEN a.総数" + 差 + " END AS 数量 "
                       "FROM (SELECT p.商品ID AS 商品ID, p.品名 AS 品名, p.仕入単価 AS 仕入単価, "
                       "p.分類1ID AS 分類1ID, " + 各数 +
                       "FROM MT_商品 p WHERE p.管理 = 1 ORDER BY p.商品ID LIMIT -1) a LIMIT -1";
  return "WITH 帳簿数 AS (SELECT 商品ID, 品名, " + QString("CASE WHEN 仕入単価 IS NULL THEN NULL ELSE ") +
         偶数丸めSQL("仕入単価") + " END AS 仕入単価, 分類1ID, " + 偶数丸めSQL("数量") + " AS 帳簿数 FROM (" + 帳簿 +
         ") WHERE 最終 IS NOT NULL AND (数量 <> 0 OR 最終 = ?1 OR 最終 = ?2)) ";
}

void 行追加(const QString& 月, const QString& 商品ID, const QString& 品名, const QVariant& 仕入単価, const QString& 分類1ID,
            const QVariant& 帳簿数, const QVariant& 実在数量, const QString& 棚卸日時, const QString& 作成日時) {
  db::exec(共通接続,
           "INSERT INTO 在庫合せ用TBL (商品ID, 品名, 仕入単価, 分類1ID, 処理年月, 帳簿数, 実在数量, 棚卸日時, 作成日時) "
           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
           {商品ID, 品名, 仕入単価, 分類1ID, 月, 帳簿数, 実在数量, 棚卸日時, 作成日時});
}

QVariant 単価値(const QVariant& v) { return v.isNull() ? QVariant() : QVariant(qint64(偶数丸め(v.toDouble()))); }

QString 月の先頭値(const QString& 処理年月, const char* 列) {
  // Rows stored by a count alone carry no dates; the month's dates are on
  // the others.
  db::Query q(共通接続,
              QStringLiteral("SELECT %1 FROM 在庫合せ用TBL WHERE 処理年月 = ? AND %1 IS NOT NULL LIMIT 1").arg(列),
              {処理年月});
  return q.next() ? q.text(0) : QString();
}

}  // namespace

QString 日時文字(const QDateTime& t) { return t.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")); }

int32_t FUN調整用データの有無(const QString& 処理年月) {
  return db::scalar(共通接続, "SELECT COUNT(*) FROM 在庫合せ用TBL WHERE 処理年月 = ?", {処理年月}).toInt();
}

int32_t FUN仕訳数(const QString& 処理年月) {
  return db::scalar(共通接続, "SELECT COUNT(*) FROM 主仕訳 WHERE 処理年月 = ?", {処理年月}).toInt();
}

QString FUN棚卸日時(const QString& 処理年月) { return 月の先頭値(処理年月, "棚卸日時"); }
QString FUN作成日時(const QString& 処理年月) { return 月の先頭値(処理年月, "作成日時"); }

QString 新規棚卸日時(const QString& 処理年月) {
  const QDateTime 今 = 時計();
  if (処理年月 == FUN最新処理年月() && 処理年月 == 今.toString("yyyyMM") && FUN仕訳数(処理年月) == 0)
    return 日時文字(今);
  return FUN月度最終日付(処理年月) + " 23:59:59";
}

void 在庫調整テーブル新規作成(const QString& 処理年月) {
  db::Transaction t(共通接続);
  const QString 棚卸日 = 新規棚卸日時(処理年月);
  db::exec(共通接続, "DELETE FROM 在庫合せ用TBL WHERE 処理年月 = ?", {処理年月});
  db::exec(共通接続,
           帳簿数句(false) +
               "INSERT INTO 在庫合せ用TBL (商品ID, 品名, 仕入単価, 分類1ID, 処理年月, 帳簿数, 実在数量, 棚卸日時, 作成日時) "
               "SELECT 商品ID, 品名, 仕入単価, 分類1ID, ?1, 帳簿数, 帳簿数, ?3, ?4 FROM 帳簿数 "
               "ORDER BY 分類1ID, 商品ID",
           {処理年月, FUN前月(処理年月), 棚卸日, 日時文字(時計())});
  t.commit();
  待ち();
}

void 在庫調整テーブル再作成(const QString& 処理年月) {
  const QString 日時 = FUN棚卸日時(処理年月);
  const QString 棚卸日 = 日時.left(10) + " 23:59:59";
  const QString 作成 = FUN作成日時(処理年月);
  const QString 列 = QStringLiteral("商品ID, 品名, 仕入単価, 分類1ID, 処理年月, 帳簿数, 実在数量, 棚卸日時, 作成日時");
  // The columns that differ from row to row; the month and the two dates
  // are the same on every row.
  const QStringList 行の列 = {"商品ID", "品名", "仕入単価", "分類1ID", "帳簿数", "実在数量"};
  db::Transaction t(共通接続);
  const bool 遅れ = 遅れ行読込み(棚卸日, 処理年月);
  待ち();
  // The new sheet is made aside, the old one read where it stands. A work
  // table of the sheet's own columns, so its values are stored as the
  // sheet's would be, and the rowid of the old row each new one took its
  // count from.
  db::exec(共通接続, "DROP TABLE IF EXISTS temp.TEMP_在庫調整新");
  db::exec(共通接続, "CREATE TEMP TABLE TEMP_在庫調整新 AS SELECT " + 行の列.join(", ") +
                         ", NULL AS 旧行 FROM 在庫合せ用TBL WHERE 0");
  // The book quantities up to the end of the count day, in product order,
  // with the count of the product's first row on the sheet (one seek of the
  // sheet's key), 0 for a new one.
  db::exec(共通接続,
           帳簿数句(遅れ) + "INSERT INTO temp.TEMP_在庫調整新 (" + 行の列.join(", ") +
               ", 旧行) SELECT b.商品ID, b.品名, b.仕入単価, b.分類1ID, b.帳簿数, "
               "CASE WHEN o.rowid IS NULL THEN 0 ELSE o.実在数量 END, o.rowid FROM 帳簿数 b "
               "LEFT JOIN 在庫合せ用TBL o ON o.rowid = (SELECT c.rowid FROM 在庫合せ用TBL c "
               "WHERE c.処理年月 = ?1 AND c.商品ID = b.商品ID ORDER BY c.rowid LIMIT 1)",
           {処理年月, FUN前月(処理年月)});
  if (遅れ) db::exec(共通接続, "DROP TABLE temp.TEMP_棚卸遅れ行");
  待ち();
  qint64 件数 = 0, 先頭 = 0, 末尾 = 0, 新件数 = 0, 引継ぎ = 0;
  {
    db::Query 旧(共通接続, "SELECT COUNT(*), MIN(rowid), MAX(rowid) FROM 在庫合せ用TBL WHERE 処理年月 = ?", {処理年月});
    if (旧.next()) {
      件数 = 旧.integer(0);
      先頭 = 旧.integer(1);
      末尾 = 旧.integer(2);
    }
    db::Query 新(共通接続, "SELECT COUNT(*), COUNT(旧行) FROM temp.TEMP_在庫調整新");
    if (新.next()) {
      新件数 = 新.integer(0);
      引継ぎ = 新.integer(1);
    }
  }
  // Counted goods that dropped out stay, with book quantity 0, in the order
  // the month's rows are read. There are none where every row of the month
  // handed its count on: each new row took it from a product's first row.
  if (件数 > 引継ぎ) {
    db::exec(共通接続, "CREATE INDEX temp.IDX_TEMP_在庫調整新 ON TEMP_在庫調整新 (商品ID)");
    新件数 += db::exec(共通接続,
                       "INSERT INTO temp.TEMP_在庫調整新 (" + 行の列.join(", ") +
                           ") SELECT c.商品ID, c.品名, c.仕入単価, c.分類1ID, 0, c.実在数量 FROM 在庫合せ用TBL c "
                           "WHERE c.処理年月 = ? AND c.実在数量 <> 0 AND NOT EXISTS (SELECT 1 FROM temp.TEMP_在庫調整新 n "
                           "WHERE n.商品ID = c.商品ID)",
                       {処理年月});
  }
  // Deleting the month's rows and adding the new ones gives them the rowids
  // after the last row left. Where the month's rows are already the last
  // ones, one after the other, and as many as the new ones, those are the
  // very rowids they hold: the rows are rewritten where they differ and
  // nothing else is written.
  bool その場 = 件数 > 0 && 末尾 - 先頭 + 1 == 件数 && 新件数 == 件数;
  その場 = その場 && db::scalar(共通接続, "SELECT MAX(rowid) FROM 在庫合せ用TBL").toLongLong() == 末尾 &&
           db::scalar(共通接続, "SELECT ifnull(MAX(rowid), 0) FROM 在庫合せ用TBL WHERE rowid < ?", {先頭}).toLongLong() ==
               先頭 - 1;
  if (その場) {
    QStringList 設定{"処理年月 = ?2", "棚卸日時 = ?3", "作成日時 = ?4"},
        相違{"t.処理年月 IS NOT ?2", "t.棚卸日時 IS NOT ?3", "t.作成日時 IS NOT ?4"};
    for (const QString& c : 行の列) {
      設定 << c + " = n." + c;
      相違 << "t." + c + " IS NOT n." + c;
    }
    db::exec(共通接続,
             "UPDATE 在庫合せ用TBL AS t SET " + 設定.join(", ") +
                 " FROM temp.TEMP_在庫調整新 AS n WHERE t.rowid = n.rowid + ?1 AND (" + 相違.join(" OR ") + ")",
             {先頭 - 1, 処理年月, 棚卸日, 作成});
  } else {
    db::exec(共通接続, "DELETE FROM 在庫合せ用TBL WHERE 処理年月 = ?", {処理年月});
    db::exec(共通接続,
             "INSERT INTO 在庫合せ用TBL (" + 列 +
                 ") SELECT 商品ID, 品名, 仕入単価, 分類1ID, ?, 帳簿数, 実在数量, ?, ? FROM temp.TEMP_在庫調整新 ORDER BY rowid",
             {処理年月, 棚卸日, 作成});
  }
  db::exec(共通接続, "DROP TABLE temp.TEMP_在庫調整新");
  t.commit();
  待ち();
}

void 棚卸表に記録(const QString& 処理年月, const QString& 商品ID, int32_t 実在数量) {
  db::Transaction t(共通接続);
  const int n = db::exec(共通接続, "UPDATE 在庫合せ用TBL SET 実在数量 = ? WHERE 処理年月 = ? AND 商品ID = ?",
                         {実在数量, 処理年月, 商品ID});
  if (n == 0)
    db::exec(共通接続, "INSERT INTO 在庫合せ用TBL (処理年月, 商品ID, 実在数量) VALUES (?, ?, ?)",
             {処理年月, 商品ID, 実在数量});
  t.commit();
}

void 不用月度のデータ削除() {
  db::Transaction t(共通接続);
  db::exec(共通接続,
           "DELETE FROM 在庫合せ用TBL WHERE 処理年月 IN (SELECT 処理年月 FROM 在庫合せ用TBL GROUP BY 処理年月 "
           "HAVING SUM(ABS(帳簿数 - 実在数量)) = 0)");
  db::exec(共通接続, "DELETE FROM 在庫合せ用TBL WHERE 作成日時 < ?", {日時文字(時計().addDays(-30))});
  t.commit();
}

// ------------------------------------------------------------ sheet lines

const 調整表行& 調整表::行参照(int32_t n) const {
  static const 調整表行 空行;
  return n >= 0 && n < int32_t(行.size()) ? 行[size_t(n)] : 空行;
}

調整表行& 調整表::行変更(int32_t n) {
  if (n >= int32_t(行.size())) 行.resize(size_t(n) + 1);
  return 行[size_t(n)];
}

bool 調整表読込み(const QString& 処理年月, bool アイウエオ順, 調整表& 表, const 進捗通知& 進捗) {
  db::Query q(共通接続,
              QStringLiteral("SELECT 商品ID, 帳簿数, 仕入単価, 品名, 分類1ID, 実在数量 FROM 在庫合せ用TBL "
                             "WHERE 処理年月 = ? ORDER BY 分類1ID, %1, 商品ID")
                  .arg(アイウエオ順 ? "ja_key(品名)" : "仕入単価"),
              {処理年月});
  struct 行 {
    QString 商品ID, 品名, 分類1ID;
    double 帳簿数, 単価, 実在;
  };
  std::vector<行> 行一覧;
  while (q.next())
    行一覧.push_back({q.text(0).trimmed(), q.text(3), q.text(4), q.value(1).toDouble(), q.value(2).toDouble(),
                      q.value(5).toDouble()});
  if (行一覧.empty()) return false;

  調整表 新;
  int32_t n = 1;
  double s = 0, P = 0, M = 0, D = 0;
  int c = 0, k = 0;
  新.行変更(1) = {幅(FUN分類1名取得(行一覧.front().分類1ID), 25), {}, {}, {}, {}, {}, {}, {}, 1, 0};
  auto 中間集計 = [&] {
    if (s != 0) {
      調整表行& l = 新.行変更(++n);
      l.表示名 = "小　計 ";
      l.金額 = 金額11(s);
      l.行種別 = 4;
      ++n;
    } else {
      ++n;
    }
    s = 0;
  };
  const int 最大 = int(行一覧.size());
  for (int i = 0; i < 最大; ++i) {
    const 行& r = 行一覧[size_t(i)];
    if (進捗) 進捗(i + 1, 最大);
    const double 数 = 二桁丸め(r.帳簿数), u = r.単価, a = u * 数;
    s += a;
    if (a > 0) P += a;
    if (a < 0) M += a;
    ++n;
    QString 前半 = r.品名, 後半;
    bool 分割 = false;
    if (FUNバイト長(r.品名) > 36) {
      int16_t w = 36;
      バイト幅分割(r.品名, w, 前半, 後半);
      分割 = true;
    }
    ++c;
    const double d = r.実在 - 数, e = d * u;
    D += e;
    if (d != 0) ++k;
    調整表行& l = 新.行変更(n);
    l.商品ID = 幅(r.商品ID, 25);
    l.表示名 = 幅(前半, 25);
    l.単価 = vb::Format(u, 金額書式);
    l.帳簿数 = 数字(数);
    l.金額 = vb::Format(a, 金額書式);
    l.違算数 = vb::Format(d, "#,#");
    l.実在数 = vb::Format(r.実在, "#,#0");
    l.違算金額 = vb::Format(e, "#,#");
    l.行種別 = 2;
    l.商品行 = 1;
    if (分割) {
      調整表行& x = 新.行変更(++n);
      x.表示名 = 幅(後半, 25);
      x.行種別 = 2;
    }
    if (i + 1 == 最大) {
      中間集計();
    } else if (行一覧[size_t(i) + 1].分類1ID != r.分類1ID) {
      中間集計();
      調整表行& h = 新.行変更(++n);
      h.表示名 = 幅(FUN分類1名取得(行一覧[size_t(i) + 1].分類1ID), 25);
      h.行種別 = 1;
    }
  }
  新.行変更(++n) = {"在 庫 合 計", {}, {}, 金額11(P + M), {}, {}, {}, {}, 0, 0};
  n += 2;
  新.行変更(n) = {"(ﾏｲﾅｽ在庫 分)", {}, {}, 金額11(M), {}, {}, {}, {}, 0, 0};
  ++n;
  新.行変更(n) = {"(ﾌﾟﾗｽ在庫 分)", {}, {}, 金額11(P), {}, {}, 金額11(D), {}, 4, 0};
  新.商品数 = vb::Format(double(c), "#,#0");
  新.違算点数 = vb::Format(double(k), "#,#0");
  新.違算額 = vb::Format(D, "#,#0");
  新.表行数 = n + 1;
  表 = std::move(新);
  return true;
}

// ------------------------------------------------------------ count entry

std::optional<double> 入力数値(const QString& 文字列) {
  QString t = 文字列.trimmed();
  if (t.isEmpty()) return 0.0;
  static const QRegularExpression 形(QStringLiteral(R"(^[+-]?[0-9,]*\.?[0-9]*$)"));
  if (!形.match(t).hasMatch()) return std::nullopt;
  t.remove(u',');
  if (t.isEmpty() || t == "+" || t == "-" || t == "." || t == "+." || t == "-.") return std::nullopt;
  bool ok = false;
  const double v = t.toDouble(&ok);
  if (!ok) return std::nullopt;
  return v;
}

namespace {
double 文字数値(const QString& s) {
  QString t = s;
  return FUNコンマ除去数値(t);
}
}  // namespace

入力結果 数量入力(調整表& 表, int32_t L, bool 違算欄, const QString& 文字列) {
  入力結果 結果;
  const std::optional<double> 値 = 入力数値(文字列);
  if (!値) {
    結果.結果 = 入力結果::不正;
    return 結果;
  }
  const double V = 偶数丸め(*値);
  const 調整表行& 元 = 表.行参照(L);
  if (元.商品ID.trimmed().isEmpty()) return 結果;
  const double B = 偶数丸め(文字数値(元.帳簿数));
  const double C = 違算欄 ? B + V : V, D = 違算欄 ? V : V - B;
  if (std::abs(C) > double(std::numeric_limits<int32_t>::max())) {
    結果.結果 = 入力結果::不正;
    return 結果;
  }
  const double U = 文字数値(元.単価);
  調整表行& l = 表.行変更(L);
  l.違算数 = vb::Format(D, "#,#");
  l.実在数 = 数字(C);
  l.違算金額 = vb::Format(D * U, "#,#");
  double T = 0;
  int K = 0;
  for (int32_t i = 1; i <= 表.表行数 - 2; ++i) {
    const 調整表行& x = 表.行参照(i);
    T += 文字数値(x.違算金額);
    if (const auto d = 入力数値(x.違算数); d && !x.違算数.trimmed().isEmpty() && *d != 0) ++K;
  }
  if (表.表行数 >= 1) 表.行変更(表.表行数 - 1).違算金額 = vb::Format(T, "#,#");
  表.違算額 = vb::Format(T, "#,#0");
  表.違算点数 = vb::Format(double(K), "#,#0");
  結果.結果 = 入力結果::記録;
  結果.商品ID = 元.商品ID.trimmed();
  結果.実在数量 = int32_t(C);
  return 結果;
}

int 違算行数(const 調整表& 表) {
  int k = 0;
  for (int32_t i = 1; i <= 表.表行数 - 2; ++i) {
    const 調整表行& x = 表.行参照(i);
    if (x.商品行 == 1 && 文字数値(x.違算数) != 0) ++k;
  }
  return k;
}

// ------------------------------------------------------------ the save

QString 保存確認文(const QString& 違算点数, const QString& 違算額, const QString& 月度, const QString& 棚卸日付) {
  const QString 段 = QStringLiteral("\r\n\r\n");
  return "違算品目 [ " + 違算点数 + " ] 点" + 段 + "違算額計 [ " + 違算額 + " ] 円" + 段 + "月 度     [ " + 月度 +
         " ]" + 段 + "日 付     [ " + 棚卸日付 + " ]" + 段 + "で 保存します" + 段 + "よろしいですか";
}

保存結果 違算保存(const 調整表& 表, const QString& 処理年月, const QString& 日付, const QString& 伝票番号,
                  書込み表示先* 表示先) {
  保存結果 結果;
  結果.伝票番号 = 伝票番号;
  const QString 仕訳日付 = 日付.left(10) + " 23:59:59";
  db::Transaction t(共通接続);
  const bool 月度を追加 = 月度領域確保(処理年月);
  int32_t 位置 = 0;
  const int32_t 終り = 表.表行数 - 1;  // the plus-stock line holds no goods
  auto 残り有り = [&] {
    for (int32_t i = 位置; i < 終り; ++i) {
      const 調整表行& x = 表.行参照(i);
      if (x.商品行 == 1 && 偶数丸め(文字数値(x.違算数)) != 0) return true;
    }
    return false;
  };
  int 伝票 = 0;
  while (残り有り()) {
    if (保存工程通知) 保存工程通知(++伝票);
    const QString 番号 = FUN新仕訳番号();
    仕訳全削除(番号);
    商品行配列 商品;
    double 金額 = 0;
    int 行 = 0;
    for (; 位置 < 終り && 行 < 伝票行数; ++位置) {
      const 調整表行& x = 表.行参照(位置);
      if (x.商品行 != 1) continue;
      const double d = 偶数丸め(文字数値(x.違算数));
      if (d == 0) continue;
      const double u = 文字数値(x.単価);
      商品.商品ID[size_t(行)] = x.商品ID.trimmed();
      商品.数量[size_t(行)] = d;
      商品.貸借区分[size_t(行)] = 1;
      商品.商品メモ[size_t(行)] = " ";
      商品.請求書用品名[size_t(行)] = " ";
      金額 += u * d;
      ++行;
    }
    std::array<double, 仕訳行数> 零{};
    商品出納帳書込み("200000", 番号, 零, 摘要, 商品, 処理年月, "在庫調整");
    仕訳行配列 仕訳;
    仕訳.科目ID[0] = 商品科目ID;
    仕訳.相手科目ID[0] = 残高科目ID;
    仕訳.貸借区分[0] = 1;
    仕訳.金額[0] = 金額;
    仕訳.科目ID[6] = 残高科目ID;
    仕訳.相手科目ID[6] = 商品科目ID;
    仕訳.貸借区分[6] = -1;
    仕訳.金額[6] = 金額;
    仕訳データ書込み(番号, 摘要, 結果.伝票番号, 処理年月, 仕訳日付, 仕訳, 0, 0, 0, "在庫調整", 表示先);
    設定値書込み("最新記録仕訳番号", 番号);
    結果.仕訳番号 << 番号;
    結果.金額.push_back(金額);
  }
  if (月度を追加) 新月度の片付け(処理年月);
  t.commit();
  if (月度を追加) 確定後手順(結果.後続, QStringLiteral("処理月の 読込み"), [] { 最新処理年月 = FUN最新処理年月(); });
  return 結果;
}

// ------------------------------------------------------------ count sheet

std::vector<棚卸表行データ> 棚卸表読込み(const QString& 処理年月, const QString& 表示順) {
  db::Query q(共通接続,
              QStringLiteral("SELECT 商品ID, 品名, 分類1ID, 仕入単価, 帳簿数 FROM 在庫合せ用TBL WHERE 処理年月 = ? "
                             "ORDER BY 分類1ID, %1, 商品ID")
                  .arg(表示順 == "五十音順" ? "ja_key(品名)" : "仕入単価"),
              {処理年月});
  std::vector<棚卸表行データ> 結果;
  while (q.next()) 結果.push_back({q.text(0), q.text(1), q.text(2), q.value(3).toDouble(), q.value(4).toDouble()});
  return 結果;
}

std::vector<棚卸表行> 棚卸表画面作成(const QString& 処理年月, const QString& 表示順, const 進捗通知& 進捗) {
  std::vector<棚卸表行> 行(1);
  const std::vector<棚卸表行データ> データ = 棚卸表読込み(処理年月, 表示順);
  if (データ.empty()) return 行;
  auto 見出し = [&](const QString& 分類1ID) {
    棚卸表行 h;
    h.セル[0] = 幅(FUN分類1名取得(分類1ID), 25);
    h.行種別 = 1;
    行.push_back(h);
  };
  見出し(データ.front().分類1ID);
  for (size_t i = 0; i < データ.size(); ++i) {
    const 棚卸表行データ& r = データ[i];
    if (進捗) 進捗(int(i) + 1, int(データ.size()));
    QString 前半 = r.品名, 後半;
    bool 分割 = false;
    if (FUNバイト長(r.品名) > 30) {
      int16_t w = 30;
      バイト幅分割(r.品名, w, 前半, 後半);
      分割 = true;
    }
    棚卸表行 g;
    g.セル[2] = 幅(前半, 25);
    g.セル[3] = vb::Format(vb::Format(r.仕入単価, "#,###,###"), "@@@@@@@@@");
    g.セル[4] = vb::Format(数字(二桁丸め(r.帳簿数)), "@@@@@");
    g.セル[5] = 実在数枠;
    g.セル[6] = 違算数枠;
    g.行種別 = 行.back().行種別 == 2 ? 3 : 2;
    行.push_back(g);
    if (分割) {
      棚卸表行 x;
      x.セル[2] = 幅(後半, 25);
      x.行種別 = g.行種別;
      行.push_back(x);
    }
    if (i + 1 < データ.size() && データ[i + 1].分類1ID != r.分類1ID) 見出し(データ[i + 1].分類1ID);
  }
  return 行;
}

namespace {

using printing::行末;

void 線引き(printing::キャンバス& 先, bool ライン有無) {
  if (!ライン有無) return;
  const double x = 先.CurrentX, y = 先.CurrentY;
  先.DrawWidth = 1;
  先.Line(0, y, 10000, y);
  先.CurrentX = x;
  先.CurrentY = y;
}

void ヘッター(printing::キャンバス& 先, const QString& 月, int& 頁, int& U) {
  ++頁;
  QString e;
  先.Print("棚卸し表", 行末::継続);
  先.Tab(20);
  先.Print(FUN年月和暦表示(月) + "度" + " ( " + FUN日付変換(FUN棚卸日時(月).left(10), "gee年 mm月 dd日", e) + "現在 )",
           行末::継続);
  先.Tab(69);
  先.Print("No." + printing::数値印字文字(頁));
  先.Print(QString(75, u'-'));
  const std::pair<int, const char*> 見出し[] = {{6, "品  名"}, {33, "単  価"}, {44, "帳簿数"}, {55, "実在数"}, {67, "違算数"}};
  for (const auto& [列, 文字] : 見出し) {
    先.Tab(列);
    先.Print(QString::fromUtf8(文字), 行末::継続);
  }
  先.Print();
  先.Print(QString(75, u'-'));
  U += 4;
}

}  // namespace

void 棚卸表用紙印刷(printing::キャンバス& 先, const QString& 処理年月, const QString& 表示順, bool ライン有無,
                    const 進捗通知& 進捗) {
  printing::印刷一括 一括;  // a page a job
  const std::vector<棚卸表行データ> データ = 棚卸表読込み(処理年月, 表示順);
  // No rows: no count date and nothing to count; no job is begun.
  if (データ.empty()) {
    一括.終了();
    return;
  }
  int 頁 = 0, U = 0;
  ヘッター(先, 処理年月, 頁, U);
  auto 分類行 = [&](const QString& 分類1ID) {
    先.Print(FUN分類1名取得(分類1ID));
    線引き(先, ライン有無);
  };
  QString 現分類 = データ.front().分類1ID;
  分類行(現分類);
  ++U;
  for (size_t i = 0; i < データ.size(); ++i) {
    const 棚卸表行データ& r = データ[i];
    if (進捗) 進捗(int(i) + 1, int(データ.size()));
    現分類 = r.分類1ID;
    先.Tab(5);
    int16_t 区分 = 0, 分割幅 = 30;
    枠内印字(r.品名, 先.CurrentX, 先.CurrentY, 区分, 分割幅, 20, 先);
    先.Tab(30);
    先.Print(vb::Format(vb::Format(r.仕入単価, "#,###,###"), "@@@@@@@@@"), 行末::継続);
    先.Tab(43);
    先.Print(vb::Format(数字(二桁丸め(r.帳簿数)), "@@@@@@@"), 行末::継続);
    先.Tab(53);
    先.Print("[        ]", 行末::継続);
    先.Tab(64);
    先.Print("[          ]");
    if (区分 == 2) {
      先.Print();
      線引き(先, ライン有無);
      U += 2;
    } else {
      線引き(先, ライン有無);
      U += 1;
    }
    if (U >= 63) {
      先.EndDoc();
      U = 0;
      ヘッター(先, 処理年月, 頁, U);
      分類行(現分類);
      ++U;
    }
    if (i + 1 == データ.size()) break;
    const QString& 次 = データ[i + 1].分類1ID;
    if (次 == 現分類) continue;
    if (U > 60 && U + stock_books::fun次の同品種の数(次) >= 63) {
      先.EndDoc();
      U = 0;
      ヘッター(先, 処理年月, 頁, U);
    }
    先.Print();
    分類行(次);
    U += 2;
  }
  先.EndDoc();
  一括.終了();
}

// ------------------------------------------------------------ found goods

QString FUN追加前点検文(const QString& 処理年月, const QString& 商品ID, const QString& 品名表示) {
  if (!vb::IsNumeric(商品ID)) return QStringLiteral("追加する 商品が設定されてません");
  if (db::scalar(共通接続, "SELECT 1 FROM 在庫合せ用TBL WHERE 商品ID = ? AND 処理年月 = ? LIMIT 1", {商品ID, 処理年月})
          .isValid())
    return 品名表示 + " の　商品は 既に 表に 存在します\r\r追加は不要です";
  return {};
}

std::optional<int32_t> 追加数読取り(const QString& 文字列) {
  if (文字列.trimmed().isEmpty()) return std::nullopt;
  const std::optional<double> v = 入力数値(文字列);
  if (!v) return std::nullopt;
  const double r = 偶数丸め(*v);
  if (std::abs(r) > double(std::numeric_limits<int32_t>::max())) return std::nullopt;
  return int32_t(r);
}

void 追加(const QString& 処理年月, const QString& 商品ID, int32_t 数量) {
  QString 分類1ID, 分類1名, 品名;
  QVariant 仕入単価 = 0, 売り価格;
  商品情報取得(商品ID, 分類1ID, 分類1名, 品名, 仕入単価, 売り価格);
  db::Transaction t(共通接続);
  QString 棚卸日 = FUN棚卸日時(処理年月), 作成 = FUN作成日時(処理年月);
  if (FUN調整用データの有無(処理年月) == 0 || 棚卸日.isEmpty()) {
    棚卸日 = 新規棚卸日時(処理年月);
    作成 = 日時文字(時計());
  }
  行追加(処理年月, 商品ID, 品名, 単価値(仕入単価), 分類1ID, 0, 数量, 棚卸日, 作成);
  t.commit();
}

}  // namespace 棚卸し
