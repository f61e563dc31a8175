#include "reports/cross_tab.h"

#include <QDate>
#include <QVariant>
#include <algorithm>
#include <cfenv>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "books/journal_numbers.h"
#include "common/byte_width.h"
#include "common/dates.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/text_helpers.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/printing.h"

namespace cross_tab {

namespace {

const QString 全品種 = QStringLiteral("全品種");
const QString 主力品種 = QStringLiteral("主力品種");
const QString 主力商品 = QStringLiteral("主力商品");
const QString 全商品 = QStringLiteral("全商品");
const QString 販売形態 = QStringLiteral("販売形態");
const QString 担当者 = QStringLiteral("担当者");
const QString 部門 = QStringLiteral("部門");

double 偶数丸め(double v) {
  // nearbyint follows the rounding mode; the default is to the even neighbour.
  return std::nearbyint(v);
}

// A value of the tabulation as the grid receives it: whole numbers plainly,
// others with the 15 digits of a double's text.
QString 数値文字(double v) {
  if (v == 0) return QStringLiteral("0");
  if (std::fabs(v) < 1e15 && v == std::floor(v)) return QString::number(static_cast<long long>(v));
  QString s = QString::number(v, 'f', std::max(0, 14 - int(std::floor(std::log10(std::fabs(v))))));
  if (s.contains(u'.')) {
    while (s.endsWith(u'0')) s.chop(1);
    if (s.endsWith(u'.')) s.chop(1);
  }
  return s;
}

QString 文字(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// Keys of the pivot's columns: a null first, numbers by value, texts as text.
struct 列鍵比較 {
  bool operator()(const QVariant& a, const QVariant& b) const {
    if (a.isNull() || b.isNull()) return a.isNull() && !b.isNull();
    const bool an = a.typeId() == QMetaType::LongLong || a.typeId() == QMetaType::Int ||
                    a.typeId() == QMetaType::Double;
    const bool bn = b.typeId() == QMetaType::LongLong || b.typeId() == QMetaType::Int ||
                    b.typeId() == QMetaType::Double;
    if (an && bn) return a.toDouble() < b.toDouble();
    if (an != bn) return an;
    return a.toString() < b.toString();
  }
};

bool 主力(const QString& 項目) { return 項目 == 主力品種 || 項目 == 主力商品; }
bool 商品別(const QString& 項目) { return 項目 == 主力商品 || 項目 == 全商品; }

// The column that keys the time axis, as a fixed fragment.
QString 時間鍵(const QString& 軸, bool 縦) {
  if (軸 == u"時間") return 縦 ? QStringLiteral("時間") : QStringLiteral("時間 || '時'");
  if (軸 == u"日間") return 縦 ? QStringLiteral("日") : QStringLiteral("substr(日付, 9, 2) || '日'");
  if (軸 == u"月度") return QStringLiteral("処理年月");
  if (軸 == u"年度") return QStringLiteral("処理年度");
  if (軸 == u"曜日") return 縦 ? QStringLiteral("曜数") : QStringLiteral("曜日");
  throw std::invalid_argument("cross_tab: unknown time axis");
}

QString 項目鍵(const QString& 項目) {
  if (項目 == 担当者) return QStringLiteral("担当ID");
  if (項目 == 部門) return QStringLiteral("部門ID");
  if (項目 == 販売形態) return QStringLiteral("科目ID");
  return QStringLiteral("分類1ID");
}

QString 期間条件(const 集計条件& c, QVariantList& 値) {
  const QString& 軸 = c.時間軸;
  QString sql;
  if (軸 == u"時間" || 軸 == u"日間") {
    // The end date counts whole: up to 0:00 of the next day, excluded.
    const QDate e = QDate::fromString(c.終了, QStringLiteral("yyyy/MM/dd"));
    値 << c.開始 << (e.isValid() ? e.addDays(1).toString(QStringLiteral("yyyy/MM/dd")) : c.終了);
    sql = QStringLiteral("日付 >= ? AND 日付 < ?");
  } else if (軸 == u"年度") {
    値 << c.開始 << c.終了;
    sql = QStringLiteral("処理年度 >= ? AND 処理年度 <= ?");
  } else {
    値 << c.開始 << c.終了;
    sql = QStringLiteral("処理年月 >= ? AND 処理年月 <= ?");
  }
  if (主力(c.項目)) sql += QStringLiteral(" AND 分類1ID IN (SELECT 分類1ID FROM 販売主力商品リスト)");
  return sql;
}

// The journals (主仕訳 h) a tabulation's period reaches, as a condition on
// h; empty for the whole books.
struct 行の範囲 {
  QString 条件;
  QVariantList 値;
};

行の範囲 期間の仕訳(const 集計条件* c) {
  if (!c) return {};
  const QString& 軸 = c->時間軸;
  if (軸 == u"時間" || 軸 == u"日間") {
    const QDate e = QDate::fromString(c->終了, QStringLiteral("yyyy/MM/dd"));
    return {QStringLiteral("h.日付 >= ? AND h.日付 < ?"),
            {c->開始, e.isValid() ? e.addDays(1).toString(QStringLiteral("yyyy/MM/dd")) : c->終了}};
  }
  if (軸 == u"年度")
    return {QStringLiteral("h.処理年月 IN (SELECT 処理年月 FROM 各月度の締日税率年度 WHERE 処理年度 >= ? AND 処理年度 <= ?)"),
            {c->開始, c->終了}};
  return {QStringLiteral("h.処理年月 >= ? AND h.処理年月 <= ?"), {c->開始, c->終了}};
}

const QStringList& 曜日名() {
  static const QStringList n{"日", "月", "火", "水", "木", "金", "土"};
  return n;
}

// A row key shown in the grid with the time axis down.
QString 時間表示(const QString& 軸, const QString& 鍵) {
  if (軸 == u"月度") return 鍵.left(4) + u'/' + 鍵.mid(4, 2);
  if (軸 == u"曜日") {
    const int i = 鍵.toInt();
    return i >= 1 && i <= 7 ? 曜日名()[i - 1] : 鍵;
  }
  return 鍵;
}

QString 時間見出し(const QString& 軸) {
  if (軸 == u"日間") return QStringLiteral("日");
  if (軸 == u"月度") return QStringLiteral("年／月度");
  return 軸;  // 時間, 年度, 曜日
}

QString 項目名(const QString& 項目, const QString& 見出し) {
  const QString k = 見出し.trimmed();
  if (項目 == 担当者) return FUN担当者名取得(k);
  if (項目 == 部門) {
    if (k == u"<>") return QStringLiteral("登録外");
    QString id = k;
    return FUN部門名取得(id);
  }
  if (項目 == 販売形態) return FUN科目名取得(k);
  return FUN分類1名取得(k);
}

}  // namespace

QStringList 項目一覧(bool 部門あり) {
  QStringList l{全品種, 主力品種, 主力商品, 全商品, 販売形態, 担当者};
  if (部門あり) l << 部門;
  return l;
}

QStringList 時間軸一覧() { return {"時間", "日間", "月度", "年度", "曜日"}; }

bool 販売額集計(const QString& 項目) { return 項目 == 販売形態 || 項目 == 担当者 || 項目 == 部門; }

QString 項目の作業表(const QString& 項目) { return 販売額集計(項目) ? 販売作業表 : 商品作業表; }

namespace {

using 並行読出し文 = db::並行読出し::文一覧;

// The tables the build needs besides the two work tables, each named once:
// the journals whose lines fold, the tables the folds go through, and the
// goods thread's database as attached here.
const QString 重複仕訳表 = QStringLiteral("TEMP_統計用重複仕訳");
const QString 商品置場 = QStringLiteral("TEMP_商品統計用置場");
const QString 販売置場 = QStringLiteral("TEMP_販売額統計用置場");
const QString 並行先 = QStringLiteral("統計用並行");

// This connection's temp schema, and the main one of the goods thread's
// handle, its private database.
const QString 一時庫 = QStringLiteral("temp");
const QString 糸の庫 = QStringLiteral("main");

QString 庫の表(const QString& 庫, const QString& 表) { return 庫 + u'.' + 表; }
QString 一時(const QString& 表) { return 庫の表(一時庫, 表); }

// The day, weekday and hour of a journal's "yyyy/mm/dd hh:nn:ss" date. The
// goods table comes over whole from a thread (see 商品表を別の糸で読む),
// which SQLite does into a table with an index only when it has no
// generated columns: its date parts are stored.
const QString 商品表列 = QStringLiteral(
    "(仕訳番号 TEXT, 商品ID TEXT, 品名 TEXT, 販売金額 REAL, 数 REAL, 原価額 REAL, 日付 TEXT, 処理年度 TEXT, "
    "処理年月 TEXT, 日 TEXT, 曜日 TEXT, 曜数 TEXT, 時間 TEXT, 分類1ID TEXT, 分類1名 TEXT)");
const QString 商品の日時列 = QStringLiteral(
    "substr(h.日付, 9, 2), substr('日月火水木金土', Weekday(h.日付), 1), Weekday(h.日付), "
    "iif(length(h.日付) >= 13, substr(h.日付, 12, 2), '00')");

// The sales table's are worked out from the stored date when a tabulation
// reads them: most read none of them, and writing them slows the fill that
// the build waits for.
const QString 販売表列 = QStringLiteral(
    "(仕訳番号 TEXT, 処理年度 TEXT, 処理年月 TEXT, 販売金額 REAL, 日付 TEXT, 日 TEXT AS (substr(日付, 9, 2)), "
    "曜日 TEXT AS (substr('日月火水木金土', Weekday(日付), 1)), 曜数 TEXT AS (Weekday(日付)), "
    "時間 TEXT AS (iif(length(日付) >= 13, substr(日付, 12, 2), '00')), "
    "担当ID INTEGER, 担当者名 TEXT, 部門ID INTEGER, 部門名2 TEXT, 科目ID TEXT, 科目名 TEXT, 原価額 REAL)");
const QString 重複仕訳列 = QStringLiteral("(処理年月 TEXT, 仕訳番号 TEXT)");

// The stored columns of the two tables, in their order.
const QString 商品表の値列 = QStringLiteral(
    "仕訳番号, 商品ID, 品名, 販売金額, 数, 原価額, 日付, 処理年度, 処理年月, 日, 曜日, 曜数, 時間, 分類1ID, 分類1名");
const QString 販売表の値列 = QStringLiteral(
    "仕訳番号, 処理年度, 処理年月, 販売金額, 日付, 担当ID, 担当者名, 部門ID, 部門名2, 科目ID, 科目名, 原価額");

// The columns of the sales table that key its groups: all but the amount.
const QString 販売表の鍵 = QStringLiteral(
    "t.仕訳番号, t.処理年度, t.処理年月, t.日付, t.担当ID, t.担当者名, t.部門ID, t.部門名2, t.科目ID, t.科目名, "
    "t.原価額");

QString 一時表文(const QString& 表, const QString& 列) { return QStringLiteral("CREATE TEMP TABLE ") + 表 + u' ' + 列; }

// The index of the work table 表 in the schema 庫, on the month and the
// journal number first: the tabulations read month slices, the folds find
// a journal's lines.
QString 索引文(const QString& 庫, const QString& 表, const QString& 列) {
  return QStringLiteral("CREATE INDEX %1.IDX_%2 ON %2 (%3)").arg(庫, 表, 列);
}
const QString 販売表の索引列 = QStringLiteral("処理年月, 仕訳番号");
const QString 商品表の索引列 = QStringLiteral("処理年月, 仕訳番号, 商品ID");

void 継ぎ足す(並行読出し文& 文, 並行読出し文 後) {
  for (auto& s : 後) 文.push_back(std::move(s));
}

void 実行(const 並行読出し文& 文) {
  for (const auto& [sql, 値] : 文) db::exec(共通接続, sql, 値);
}

void 捨てる(const QString& 表) { db::exec(共通接続, QStringLiteral("DROP TABLE IF EXISTS ") + 一時(表)); }

// The fold list and the goods table's holding table, on whichever handle
// fills the goods table.
並行読出し文 商品の折畳み用の表の文() {
  return {{一時表文(重複仕訳表, 重複仕訳列), {}}, {一時表文(商品置場, 商品表列), {}}};
}

// Folds the rows (as t) of the work table 表 that share its key columns 鍵
// within the journals listed in the fold list (処理年月, 仕訳番号; with 表's
// index on those two first), through 置場, an empty table of 表's columns:
// 列 is the select list of the stored columns 値列, summing what folds.
並行読出し文 折畳みの文(const QString& 表, const QString& 置場, const QString& 値列, const QString& 列,
                          const QString& 鍵) {
  const QString 重複 = 一時(重複仕訳表);
  const QString 組 = QStringLiteral("%1 d CROSS JOIN %2 t ON t.処理年月 = d.処理年月 AND t.仕訳番号 = d.仕訳番号")
                         .arg(重複, 表);
  return {
      {QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 GROUP BY %5").arg(置場, 値列, 列, 組, 鍵), {}},
      {QStringLiteral("DELETE FROM %1 WHERE rowid IN (SELECT t.rowid FROM %2)").arg(表, 組), {}},
      {QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3").arg(表, 値列, 置場), {}},
      {QStringLiteral("DELETE FROM %1").arg(置場), {}},
      {QStringLiteral("DELETE FROM %1").arg(重複), {}},
  };
}

// The statements that fill the sales table (empty, in temp) from the sales
// lines of the accounts 科目, through the fold list and its holding table
// (temp tables that exist and are empty).
並行読出し文 販売表の文(const QStringList& 科目, const 行の範囲& 範囲) {
  const QString 先 = 一時(販売作業表);
  const QString marks = QStringList(科目.size(), QStringLiteral("?")).join(u',');
  const QVariantList 科目値(科目.begin(), 科目.end());
  const bool 全部 = 範囲.条件.isEmpty();
  QVariantList 値 = 科目値;
  値 << 範囲.値;
  // Amounts with the line's side, so a return lowers the sales; the cost
  // of months up to 199911 was stored with the opposite sign.
  const QString 列 = QStringLiteral(
      "h.日付, p.担当ID, p.担当者名, b.部門ID, ifnull(b.部門名, '登録外'), a.科目ID, a.科目名, "
      "iif(j.処理年月 <= '199911', j.原価 * j.貸借区分, j.原価 * j.貸借区分 * -1)");
  // Bounded, the lines are reached from their journals in the period, each
  // journal's lines read once through their journal number (the accounts
  // only filter them: one look per account would read them three times).
  const QString 行の元 = 全部 ? QStringLiteral("MT_勘定科目 a CROSS JOIN 仕訳帳 j ON j.科目ID = a.科目ID "
                                              "CROSS JOIN 主仕訳 h ON h.仕訳番号 = j.仕訳番号 ")
                              : QStringLiteral("主仕訳 h CROSS JOIN 仕訳帳 j ON j.仕訳番号 = h.仕訳番号 "
                                               "CROSS JOIN MT_勘定科目 a ON a.科目ID = j.科目ID ");
  const QString 条件 = 全部 ? QStringLiteral("a.科目ID IN (%1)").arg(marks)
                            : QStringLiteral("+j.科目ID IN (%1) AND %2").arg(marks, 範囲.条件);
  並行読出し文 文{
      {QStringLiteral("INSERT INTO %1 (%2) "
                      "SELECT h.仕訳番号, m.処理年度, h.処理年月, j.金額 * j.貸借区分 * -1, %3 "
                      "FROM %4"
                      "LEFT JOIN 部門A b ON b.部門ID = j.部門1 "
                      "CROSS JOIN 担当者 p ON p.担当ID = j.担当者 "
                      "CROSS JOIN 各月度の締日税率年度 m ON m.処理年月 = h.処理年月 "
                      "WHERE %5")
           .arg(先, 販売表の値列, 列, 行の元, 条件),
       値},
      {索引文(一時庫, 販売作業表, 販売表の索引列), {}},
      // Lines fold together only in a journal with two sales lines; the
      // cost is a grouping value, so equal lines count their cost once.
      {QStringLiteral("INSERT INTO %1 SELECT 処理年月, 仕訳番号 FROM %2 GROUP BY 処理年月, 仕訳番号 HAVING COUNT(*) > 1")
           .arg(一時(重複仕訳表), 先),
       {}},
  };
  継ぎ足す(文, 折畳みの文(先, 一時(販売置場), 販売表の値列,
                          QStringLiteral("t.仕訳番号, t.処理年度, t.処理年月, SUM(t.販売金額), t.日付, t.担当ID, "
                                         "t.担当者名, t.部門ID, t.部門名2, t.科目ID, t.科目名, t.原価額"),
                          販売表の鍵));
  return 文;
}

// The statements that fill the goods table (empty, in the schema 庫) from
// the goods lines, through the fold list and its holding table (temp tables
// that exist and are empty).
並行読出し文 商品表の文(const QString& 庫, const 行の範囲& 範囲) {
  const QString 先 = 庫の表(庫, 商品作業表);
  const bool 全部 = 範囲.条件.isEmpty();
  // Bounded, the goods lines are reached from their journals in the period.
  const QString 商品の元 = 全部 ? QStringLiteral("商品出納帳 s CROSS JOIN 主仕訳 h ON h.仕訳番号 = s.仕訳番号 ")
                                : QStringLiteral("主仕訳 h CROSS JOIN 商品出納帳 s ON s.仕訳番号 = h.仕訳番号 ");
  並行読出し文 文{
      {QStringLiteral("INSERT INTO %1 "
                      "WITH 商品 AS MATERIALIZED (SELECT g.商品ID, g.品名, g.仕入単価, g.分類1ID, c.分類1名 "
                      "FROM MT_商品 g CROSS JOIN MT_分類1 c ON c.分類1ID = g.分類1ID) "
                      "SELECT s.仕訳番号, s.商品ID, g.品名, s.販売金額, s.数量 * -1, g.仕入単価 * s.数量 * -1, h.日付, "
                      "m.処理年度, m.処理年月, %2, g.分類1ID, g.分類1名 "
                      "FROM %3"
                      "CROSS JOIN 商品 g ON g.商品ID = s.商品ID "
                      "CROSS JOIN 各月度の締日税率年度 m ON m.処理年月 = h.処理年月 "
                      "WHERE s.仕客ID < '200000'%4")
           .arg(先, 商品の日時列, 商品の元, 全部 ? QString() : " AND " + 範囲.条件),
       範囲.値},
      // The tabulations by month and by weekday read month slices of these
      // tables; the others read them whole. The journal number and the
      // product after the month find the lines that fold.
      {索引文(庫, 商品作業表, 商品表の索引列), {}},
      // Goods lines fold together when a journal holds a product twice, or
      // when the class master holds the product's class code twice (the
      // join meets the line once per row of the code, and equal names fold).
      {QStringLiteral("INSERT INTO %1 SELECT DISTINCT 処理年月, 仕訳番号 FROM "
                      "(SELECT 処理年月, 仕訳番号 FROM %2 GROUP BY 処理年月, 仕訳番号, 商品ID HAVING COUNT(*) > 1)")
           .arg(一時(重複仕訳表), 先),
       {}},
  };
  継ぎ足す(文, 折畳みの文(先, 一時(商品置場), 商品表の値列,
                          QStringLiteral("t.仕訳番号, t.商品ID, t.品名, SUM(t.販売金額), SUM(t.数), SUM(t.原価額), "
                                         "t.日付, t.処理年度, t.処理年月, t.日, t.曜日, t.曜数, t.時間, t.分類1ID, "
                                         "t.分類1名"),
                          QStringLiteral("t.仕訳番号, t.商品ID, t.品名, t.日付, t.処理年度, t.処理年月, t.分類1ID, "
                                         "t.分類1名")));
  return 文;
}

QStringList 売上科目() {
  QStringList 一覧;
  int 最終 = -1;
  売上科目一覧取得(一覧, 最終);
  return 一覧.mid(0, 最終 + 1);
}

// The work tables of a large book run to a hundred megabytes and more: they
// stay in the connection's temp page cache instead of going back and forth
// to its temp file, and the pages of the old ones are freed without being
// overwritten.
void 一時表を手元に置く() {
  db::exec(共通接続, QStringLiteral("PRAGMA temp.cache_size = -262144"));
  db::scalar(共通接続, QStringLiteral("PRAGMA temp.secure_delete = OFF"));
}

// A larger main cache lets the index builds sort in memory; it is set back
// afterwards.
class 主キャッシュ拡大 {
 public:
  主キャッシュ拡大() : 元_(db::scalar(共通接続, QStringLiteral("PRAGMA main.cache_size")).toString()) {
    db::exec(共通接続, QStringLiteral("PRAGMA main.cache_size = -65536"));
  }
  ~主キャッシュ拡大() {
    try {
      db::exec(共通接続, QStringLiteral("PRAGMA main.cache_size = %1").arg(元_.toInt()));
    } catch (...) {
    }
  }
  主キャッシュ拡大(const 主キャッシュ拡大&) = delete;
  主キャッシュ拡大& operator=(const 主キャッシュ拡大&) = delete;

 private:
  const QString 元_;
};

// A group of either table lies within one journal, and nearly every
// journal holds each product once and one sales line: its lines go in as
// rows as they stand, and only the journals of the table where some of
// them share a group, listed in the fold list from the table's own index,
// are folded afterwards through a table of the same columns. Grouping
// every line would sort the whole period; a list made from the books
// beforehand would read every line twice. These tables live for one build.
class 折畳み用の表 {
 public:
  折畳み用の表() {
    捨てる全部();
    実行(商品の折畳み用の表の文());
    db::exec(共通接続, 一時表文(販売置場, 販売表列));
  }
  ~折畳み用の表() {
    try {
      捨てる全部();
    } catch (...) {
    }
  }
  折畳み用の表(const 折畳み用の表&) = delete;
  折畳み用の表& operator=(const 折畳み用の表&) = delete;

 private:
  static void 捨てる全部() {
    for (const QString& t : {重複仕訳表, 商品置場, 販売置場}) 捨てる(t);
  }
};

// The goods table read on a thread of its own, through a handle of its own
// on the book file, while this connection fills the sales one, from the
// state of the book 読み holds. None where 読み holds no read of its own
// (inside a transaction here, whose writes another handle would not see)
// or the book is in memory: this connection fills both in turn.
std::unique_ptr<db::並行読出し> 商品表を別の糸で読む(db::ReadScope& 読み, const 行の範囲& 範囲) {
  if (!読み.読取中() || 共通接続.file() == u":memory:") return nullptr;
  並行読出し文 文{{QStringLiteral("CREATE TABLE ") + 庫の表(糸の庫, 商品作業表) + u' ' + 商品表列, {}}};
  継ぎ足す(文, 商品の折畳み用の表の文());
  継ぎ足す(文, 商品表の文(糸の庫, 範囲));
  return std::make_unique<db::並行読出し>(読み, 並行先, std::move(文));
}

void 販売表作成(const QStringList& 科目, const 行の範囲& 範囲) {
  db::exec(共通接続, 一時表文(販売作業表, 販売表列));
  if (科目.isEmpty())
    db::exec(共通接続, 索引文(一時庫, 販売作業表, 販売表の索引列));
  else
    実行(販売表の文(科目, 範囲));
}

// The goods table the thread filled, into this connection's empty table
// with its index: SQLite copies the rows and the index entries as they
// stand. The thread keeps its own read to its end: 読み can go first.
void 商品表を受け取る(std::optional<db::ReadScope>& 読み, std::unique_ptr<db::並行読出し> 商品) {
  db::exec(共通接続, 索引文(一時庫, 商品作業表, 商品表の索引列));
  読み.reset();
  商品->待つ();
  db::exec(共通接続, QStringLiteral("INSERT INTO %1 SELECT * FROM %2").arg(一時(商品作業表), 庫の表(並行先, 商品作業表)));
}

void 作業表作成(const 集計条件* 期間) {
  const 行の範囲 範囲 = 期間の仕訳(期間);
  const QStringList 科目 = 売上科目();
  一時表を手元に置く();
  const 主キャッシュ拡大 キャッシュ;
  const 折畳み用の表 折畳み;
  捨てる(商品作業表);
  捨てる(販売作業表);
  // Both tables are read from one state of the book, whatever other
  // workstations post meanwhile.
  std::optional<db::ReadScope> 一度の読み(std::in_place, 共通接続);
  std::unique_ptr<db::並行読出し> 商品 = 商品表を別の糸で読む(*一度の読み, 範囲);
  販売表作成(科目, 範囲);
  db::exec(共通接続, 一時表文(商品作業表, 商品表列));
  if (商品)
    商品表を受け取る(一度の読み, std::move(商品));
  else
    実行(商品表の文(一時庫, 範囲));
}

}  // namespace

void 商品統計用基本クエリー作成() { 作業表作成(nullptr); }

void 商品統計用基本クエリー作成(const 集計条件& 期間) { 作業表作成(&期間); }

QString 作業表の範囲(const 集計条件& 期間) {
  const 行の範囲 r = 期間の仕訳(&期間);
  QStringList l{r.条件};
  for (const QVariant& v : r.値) l << v.toString();
  return l.join(u'|');
}

集計結果 集計実行(const 集計条件& c) {
  const bool 販売 = 販売額集計(c.項目);
  const bool 縦 = c.縦方向;
  const QString 表 = 一時(項目の作業表(c.項目));
  const QString 量 = c.集計項目 == 数量 && !販売 ? QStringLiteral("数") : QStringLiteral("販売金額");

  // Row keys: the shown ones first; then those that only order or group.
  QStringList 行鍵, 並べ;
  int 表示数 = 1;
  if (縦) {
    行鍵 << 時間鍵(c.時間軸, true);
    並べ = 行鍵;
  } else if (販売) {
    行鍵 << 項目鍵(c.項目) << (c.項目 == 担当者 ? QStringLiteral("担当者名")
                               : c.項目 == 部門 ? QStringLiteral("部門名2")
                                                : QStringLiteral("科目名"));
    表示数 = 2;
    並べ = 行鍵;
  } else if (商品別(c.項目)) {
    行鍵 << QStringLiteral("分類1名") << QStringLiteral("品名") << QStringLiteral("分類1ID");
    表示数 = 2;
    並べ = {QStringLiteral("分類1ID"), QStringLiteral("品名"), QStringLiteral("分類1名")};
  } else {
    行鍵 << QStringLiteral("分類1名") << QStringLiteral("分類1ID");
    並べ = {QStringLiteral("分類1ID"), QStringLiteral("分類1名")};
  }
  const QString 列鍵 = 縦 ? 項目鍵(c.項目) : 時間鍵(c.時間軸, false);

  QVariantList 値;
  const QString 条件 = 期間条件(c, 値);
  const QString 数列 = 販売 ? QStringLiteral("0") : QStringLiteral("SUM(数)");
  const QString sql = QStringLiteral("SELECT %1, %2, SUM(%3), SUM(販売金額), SUM(販売金額 - 原価額), %4 FROM %5 "
                                     "WHERE %6 GROUP BY %1, %2 ORDER BY %7")
                          .arg(行鍵.join(u','), 列鍵, 量, 数列, 表, 条件, 並べ.join(u','));

  struct 行 {
    QVariantList 鍵;
    double 金額 = 0, 差益 = 0, 数 = 0;
    std::map<QVariant, double, 列鍵比較> 値;
  };
  QList<行> 行々;
  std::set<QVariant, 列鍵比較> 列々;
  {
    db::Query q(共通接続, sql, 値);
    const int n = int(行鍵.size());
    while (q.next()) {
      QVariantList 鍵;
      for (int i = 0; i < n; ++i) 鍵 << q.value(i);
      if (行々.isEmpty() || 行々.last().鍵 != 鍵) 行々.append(行{鍵, 0, 0, 0, {}});
      行& r = 行々.last();
      const QVariant k = q.value(n);
      if (c.時間軸 == u"曜日" && !縦 && !曜日名().contains(文字(k))) continue;
      r.値[k] += q.value(n + 1).toDouble();
      r.金額 += q.value(n + 2).toDouble();
      r.差益 += q.value(n + 3).toDouble();
      r.数 += q.value(n + 4).toDouble();
      列々.insert(k);
    }
  }
  集計結果 結果;
  if (行々.isEmpty()) return 結果;

  // Pivot columns and their headings.
  QList<QVariant> 列(列々.begin(), 列々.end());
  if (!縦 && c.時間軸 == u"曜日") {
    列.clear();
    for (const QString& w : 曜日名()) 列 << QVariant(w);
  }
  QStringList 列見出し;
  for (const QVariant& k : 列) {
    const QString t = k.isNull() ? QStringLiteral("<>") : 文字(k);
    if (縦) {
      列見出し << 項目名(c.項目, t);
    } else if (c.時間軸 == u"月度") {
      列見出し << FUN日付変換(t.left(4) + u'/' + t.mid(4, 2) + QStringLiteral("/01"), QStringLiteral("gee/mm"), 日付エラー文);
    } else if (c.時間軸 == u"年度") {
      列見出し << FUN日付変換(t + QStringLiteral("/01/01"), QStringLiteral("gee"), 日付エラー文);
    } else {
      列見出し << t;
    }
  }

  const QStringList 要約{"販売額", "差益", "差益率"};
  if (縦) {
    結果.見出し << 時間見出し(c.時間軸) << 要約;
  } else if (販売) {
    結果.見出し << QStringLiteral("ID")
               << (c.項目 == 担当者 ? QStringLiteral("担当者名")
                   : c.項目 == 部門 ? QStringLiteral("部門名2")
                                    : QStringLiteral("科目名"))
               << 要約;
  } else {
    結果.見出し << c.分類見出し;
    if (商品別(c.項目)) 結果.見出し << QStringLiteral("品名");
    結果.見出し << 要約 << QStringLiteral("数量");
  }
  結果.見出し << 列見出し;

  // Cells: INT is the floor; quantities across keep their fractions.
  const bool 切捨て = !(c.集計項目 == 数量 && !縦);
  for (const 行& r : 行々) {
    QStringList 行文字;
    for (int i = 0; i < 表示数; ++i) {
      const QString t = 文字(r.鍵[i]);
      行文字 << (縦 ? 時間表示(c.時間軸, t) : t);
    }
    const double 金額 = std::floor(r.金額);
    const double 差益 = std::floor(r.差益);
    行文字 << 数値文字(金額) << 数値文字(差益) << 数値文字(金額 != 0 ? 差益 / 金額 * 100 : 0);
    if (!縦 && !販売) 行文字 << 数値文字(r.数);
    for (const QVariant& k : 列) {
      const auto it = r.値.find(k);
      行文字 << (it == r.値.end() ? QString() : 数値文字(切捨て ? std::floor(it->second) : it->second));
    }
    結果.行 << 行文字;
  }
  return 結果;
}

double 先頭数値(const QString& 文字) {
  int i = 0;
  const int n = int(文字.size());
  while (i < n && 文字[i] == u' ') ++i;
  QString s;
  if (i < n && (文字[i] == u'-' || 文字[i] == u'+')) s += 文字[i++];
  bool 点 = false, 数字 = false;
  while (i < n) {
    const QChar ch = 文字[i];
    if (ch.isDigit() && ch.unicode() < 128) {
      s += ch;
      数字 = true;
    } else if (ch == u'.' && !点) {
      s += ch;
      点 = true;
    } else {
      break;
    }
    ++i;
  }
  if (数字 && i + 1 < n && (文字[i] == u'e' || 文字[i] == u'E')) {
    QString e = QStringLiteral("e");
    int j = i + 1;
    if (j < n && (文字[j] == u'-' || 文字[j] == u'+')) e += 文字[j++];
    const int d0 = j;
    while (j < n && 文字[j].isDigit() && 文字[j].unicode() < 128) e += 文字[j++];
    if (j > d0) s += e;
  }
  return 数字 ? s.toDouble() : 0;
}

QString FUN書式文字(double 値) {
  if (値 == 0) return {};
  const double m = 偶数丸め(std::fabs(値) * 1000);
  if (m == 0) return QStringLiteral("0");
  const double 整数 = std::floor(m / 1000);
  const int 小数 = int(m - 整数 * 1000);
  QString 整 = QString::number(整数, 'f', 0);
  for (int i = int(整.size()) - 3; i > 0; i -= 3) 整.insert(i, u',');
  QString s = (値 < 0 ? QStringLiteral("-") : QString()) + 整;
  if (小数 != 0) {
    QString f = QStringLiteral("%1").arg(小数, 3, 10, QLatin1Char('0'));
    while (f.endsWith(u'0')) f.chop(1);
    s += u'.' + f;
  }
  return s;
}

QString 合計差益率(double 販売額合計, double 差益合計) {
  if (販売額合計 == 0) return {};
  const double r = 偶数丸め(差益合計 / 販売額合計 * 100 * 10) / 10;
  if (r == 0) return QStringLiteral("0");
  QString s = QString::number(r, 'f', 1);
  if (s.endsWith(u".0")) s.chop(2);
  return s;
}

// --- printing -------------------------------------------------------------

頁割り 縦横の頁数算出(const 印刷表& 表) {
  頁割り 割;
  float 幅 = 0;
  const int 最終列 = 表.列数 - 1;
  for (int c = 0; c <= 最終列; ++c) {
    幅 += float(表.列幅(c) * 1.1);
    if (幅 > 13000) {
      割.横区切り列 << c;
      幅 = 0;
    }
  }
  if (幅 != 0) 割.横区切り列 << 最終列;
  const int 最終行 = 表.行数 - 1;
  for (int i = 1; i <= 最終行; ++i)
    if (i % 34 == 0) 割.縦区切り行 << i;
  if (最終行 % 34 != 0) 割.縦区切り行 << 最終行;
  割.行高 = 270;
  割.列見出し = QStringList{QString()};
  割.列幅 = QList<double>{0};
  for (int c = 1; c <= 最終列; ++c) {
    const QString h = 表.文字(0, c);
    double w = float(表.列幅(c) * 1.1);
    if (h == u"品名") w = float(w * 1.3);
    割.列見出し << h;
    割.列幅 << w;
  }
  return 割;
}

namespace {

bool 素通し(const QString& h, const QString& 分類見出し) {
  static const QStringList l{"品名", "時間", "日", "月度", "年／月度", "年度", "曜日", "ID", "科目名"};
  return h == 分類見出し || l.contains(h);
}

QString 右寄せ(const QString& s, int n) { return vb::Format(s, QString(n, u'@')); }

}  // namespace

QString FUNデータ成型(const QString& 文字, const QString& 見出し, const QString& 分類見出し) {
  if (素通し(見出し, 分類見出し)) return 文字;
  if (見出し == u"差益率") return 右寄せ(vb::Format(文字, QStringLiteral("#0.0")), 7);
  if (見出し == u"数量") {
    QString t = 文字;
    return 右寄せ(FUN数量文字2(FUNコンマ除去数値(t)), 8);
  }
  if (見出し == u"No") return 右寄せ(vb::Format(文字, QStringLiteral("#")), 5);
  return 右寄せ(vb::Format(文字, QStringLiteral("#,###")), 11);
}

QString FUNヘッダーデータ成型(const QString& 見出し, const QString& 分類見出し) {
  if (素通し(見出し, 分類見出し)) return 見出し;
  if (見出し == u"差益率") return 右寄せ(見出し, 5);
  if (見出し == u"数量") return 右寄せ(見出し, 4);
  if (見出し == u"販売額" || 見出し == u"原価" || 見出し == u"差益")
    return 右寄せ(見出し, 8);
  if (見出し == u"No") return 右寄せ(見出し, 5);
  if (FUNバイト長(見出し) > 見出し.size()) return 右寄せ(見出し, 8);
  return 右寄せ(見出し, 11);
}

void 一頁分描画(printing::キャンバス& p, const 印刷表& 表, const 頁割り& 割, int v, int h, const QString& 期間,
               const QString& 分類見出し) {
  const double 行高 = 割.行高;
  const int 先列 = 割.横区切り列[h - 1] + 1;
  const int 末列 = 割.横区切り列[h];
  auto 印字 = [&](double x, double y, const QString& s) {
    p.CurrentX = x;
    p.CurrentY = y;
    p.Print(s);
  };

  // Heading block.
  int L = 1;
  印字(13300, L * 行高, QStringLiteral("P. %1　-　%2").arg(v).arg(h));
  印字(300, L * 行高, QStringLiteral("集計期間 [ ") + 期間 + QStringLiteral(" ]"));
  L += 2;
  印字(0, L * 行高, 右寄せ(QStringLiteral("No"), 5));
  double x = 0;
  for (int c = 先列; c <= 末列; ++c) {
    const double w = 割.列幅[c];
    if (w <= 90) continue;
    x += w;
    QString s = FUNヘッダーデータ成型(割.列見出し[c], 分類見出し);
    if (FUNバイト長(s.trimmed()) > w / 100) s = s.left(int(w / 200));
    印字(x, L * 行高, s);
  }
  L += 1;
  印字(0, L * 行高, QString(146, u'-'));

  // Body rows.
  for (int r = 割.縦区切り行[v - 1] + 1; r <= 割.縦区切り行[v]; ++r) {
    ++L;
    印字(0, L * 行高, 右寄せ(QString::number(r), 5));
    x = 0;
    bool 二行 = false;
    for (int c = 先列; c <= 末列; ++c) {
      const double w = std::nearbyint(割.列幅[c]);
      if (w <= 90) continue;
      const QString t = FUNデータ成型(表.文字(r, c).trimmed(), 割.列見出し[c], 分類見出し);
      x += w;
      const int n = int(std::nearbyint(w / 100));
      if (FUNバイト長(t) > n) {
        int16_t 幅 = int16_t(n);
        QString 前, 後;
        バイト幅分割(t, 幅, 前, 後);
        印字(x, L * 行高, 前.trimmed());
        印字(x, (L + 1) * 行高 - 50, 後.trimmed());
        二行 = true;
      } else {
        印字(x, L * 行高, t);
      }
    }
    if (二行) ++L;
  }
}

}  // namespace cross_tab
