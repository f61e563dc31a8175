/*
 * Holds what the inquiries share: the SQL conditions and joins, the paged reader of a screen list,
 * and the printed heading, customer and goods lines. 頁読み first stores the list's customers in a
 * temporary table, numbered in list order, and works out the totals; 読む then fetches whole
 * customers from the number after the last one delivered. The derived class supplies the columns
 * and turns the rows into screen rows.
 */
#include "customers/inquiry_common.h"

#include "common/byte_width.h"
#include "common/dates.h"
#include "common/globals.h"
#include "common/print_routines.h"
#include "common/text_helpers.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/printing.h"
#include "platform/sql_functions.h"

#include <algorithm>

namespace 問合せ {

bool クライアント運用() { return 運用形態 == QStringLiteral("クライアント"); }

// Empty entries are skipped: {"01", "", "03"} gives "IN (?, ?)" with two values, and three empty
// ones add no condition.
void 群条件(QStringList& 条件, QVariantList& 値, const QString& 列, const std::array<QString, 3>& 群) {
  QStringList 印;
  for (const QString& c : 群) {
    if (c.isEmpty()) continue;
    印 << QStringLiteral("?");
    値 << c;
  }
  if (!印.isEmpty()) 条件 << 列 + QStringLiteral(" IN (") + 印.join(", ") + QStringLiteral(")");
}

// Customer conditions begin with "K." and goods conditions with 別名; 頁読み::集計 reads that prefix to
// choose its way of counting, so it must be kept. On a client workstation the staff condition also
// applies to a single customer.
void 顧客商品条件(QStringList& 条件, QVariantList& 値, const QString& 対象, const QString& 別名,
               const std::array<QString, 3>& 客層, const std::array<QString, 3>& 地区,
               const std::array<QString, 3>& 分類1, const std::array<QString, 3>& 分類2, const QString& 品名型,
               bool 逃がし有り) {
  if (対象 == QStringLiteral("全顧客")) {
    条件 << QStringLiteral("K.顧客ID <> '100000'");
  } else {
    条件 << QStringLiteral("K.顧客ID = ?");
    値 << 対象;
  }
  if (クライアント運用()) {
    条件 << QStringLiteral("K.担当ID = ?");
    値 << QString::number(本機担当ID);
  }
  群条件(条件, 値, QStringLiteral("K.客層"), 客層);
  群条件(条件, 値, QStringLiteral("K.地区ID"), 地区);
  群条件(条件, 値, 別名 + QStringLiteral(".分類1ID"), 分類1);
  群条件(条件, 値, 別名 + QStringLiteral(".分類2ID"), 分類2);
  if (!品名型.isEmpty()) {
    // 逃がし有り must match how the pattern was made: true for 品名パターン, whose text went through LIKE文字,
    // false for one that keeps typed wildcards.
    条件 << 別名 + (逃がし有り ? QStringLiteral(".品名 LIKE ? ESCAPE '\\'") : QStringLiteral(".品名 LIKE ?"));
    値 << 品名型;
  }
}

// Ends with the goods' rowid, so rows equal in all else still have a fixed order.
QString 抽出並び句(const QString& 別名) {
  return QStringLiteral("K.訪問順, K.顧客ID, K.氏名, K.新住所, K.締日, K.rowid, %1.分類1ID, %1.購入年月日, %1.rowid")
      .arg(別名);
}

QString 名前欄(const QString& 氏名) {
  // No character takes more than two bytes: a short name needs no count.
  if (氏名.size() <= 20) return 氏名;
  // The limit is in bytes, so 30 half-width characters stay whole while 21 full-width ones are cut
  // to 20.
  return FUNバイト長(氏名) > 40 ? 氏名.left(20) : 氏名;
}

保有行 客名行(const QString& 顧客ID, const QString& 氏名, const QString& 客層) {
  保有行 k;
  k.セル[0] = 顧客ID.left(25);
  k.セル[1] = 名前欄(氏名).left(25);
  k.セル[2] = 客層.left(25);
  k.色 = 保有客色;
  k.区分 = QStringLiteral("客名");
  return k;
}
// The class joins are of the same kind as the goods join: a customer without goods has NULL class
// codes, and an inner join there would drop the row that the outer one kept.
QString 一覧元(const 一覧文& 文, const QString& 頭, bool 分類も) {
  const QString 結合 = 文.内結合 ? QStringLiteral("INNER JOIN") : QStringLiteral("LEFT JOIN");
  const QString& a = 文.別名;
  QString s = "FROM " + 頭 + " " + 結合 + " " + 文.表 + " AS " + a + " ON " + a + ".顧客ID = K.顧客ID";
  if (分類も)
    s += " " + 結合 + " MT_分類1 AS B1 ON B1.分類1ID = " + a + ".分類1ID " + 結合 + " MT_分類2 AS B2 ON B2.分類2ID = " + a +
         ".分類2ID";
  return s;
}

QString 一覧条件(const 一覧文& 文) {
  return 文.条件.isEmpty() ? QString() : QStringLiteral(" WHERE ") + 文.条件.join(QStringLiteral(" AND "));
}

// The number of columns is taken from the commas in 列, so an expression containing a comma would
// put the rowid that 読む reads at the wrong index.
頁読み::頁読み(const 一覧文& 文, bool かな順, const QString& 順表, const QString& 列, const QString& 内の並び,
           const QString& 有り式, std::function<bool(const QVariantList&)> 数で有り)
    : 文_(文), かな順_(かな順), 順表_("temp." + db::識別子(順表)), 列_(列), 内の並び_(内の並び),
      列数_(int(列.count(u',')) + 1) {
  集計(有り式, 数で有り);
}

void 頁読み::集計(const QString& 有り式, const std::function<bool(const QVariantList&)>& 数で有り) {
  // An outer join to class masters whose codes are unique adds no row:
  // the count leaves them out. An inner join drops a row of a missing class.
  const bool 分類一意 =
      db::scalar(共通接続, "SELECT (SELECT COUNT(分類1ID) = COUNT(DISTINCT 分類1ID) FROM MT_分類1) AND "
                         "(SELECT COUNT(分類2ID) = COUNT(DISTINCT 分類2ID) FROM MT_分類2)")
          .toInt() == 1;
  // A new reader replaces the table of an earlier one with the same 順表, so the earlier one can no
  // longer be read on.
  db::exec(共通接続, "DROP TABLE IF EXISTS " + 順表_);
  // mid(5) takes off "temp.", as TEMP already names the schema.
  db::exec(共通接続, "CREATE TEMP TABLE " + 順表_.mid(5) + " (顧客ID TEXT, 件数 INTEGER)");
  // The list's customers in its order, numbered by their rowid as they go in.
  const QString 客の順 = かな順_ ? QStringLiteral("ja_key(K.顧客かな名), K.顧客ID") : QStringLiteral("K.訪問順, K.顧客ID");
  // With conditions on the customers alone and nothing that drops or
  // repeats a joined row, each customer stands for its rows, or for one
  // where it has none: counted from the customer index without grouping
  // the joined rows.
  bool 客の条件だけ = !文_.内結合 && 分類一意;
  for (const QString& c : 文_.条件)
    if (!c.startsWith(QStringLiteral("K."))) 客の条件だけ = false;
  const QString& a = 文_.別名;
  const QString 数え =
      客の条件だけ ? "SELECT K.顧客ID, max(1, (SELECT COUNT(*) FROM " + 文_.表 + " AS " + a + " WHERE " + a +
                         ".顧客ID = K.顧客ID)) FROM MT_顧客台帳 AS K" + 一覧条件(文_)
                   : "SELECT K.顧客ID, COUNT(*) " + 一覧元(文_, QStringLiteral("MT_顧客台帳 AS K"), 文_.内結合 || !分類一意) +
                         一覧条件(文_) + " GROUP BY K.顧客ID";
  db::exec(共通接続, "INSERT INTO " + 順表_ + " (顧客ID, 件数) " + 数え + " ORDER BY " + 客の順, 文_.値);
  {
    db::Query q(共通接続, "SELECT COUNT(*), total(件数) FROM " + 順表_);
    q.next();
    合計_.顧客数 = int(q.integer(0));
    // total() gives 0 for an empty table, where SUM would give NULL.
    合計_.件数 = int(q.number(1));
  }
  // Each customer takes a heading row and a row per goods row, and a blank
  // row after its goods when it has any: only then can the list stay within
  // its limit, and only then are those customers counted.
  const qint64 少なくとも = qint64(合計_.件数) + 合計_.顧客数;
  if (少なくとも > 保有行上限) {
    合計_.打切り = true;
    // One above the limit means "more than fits", not an exact count.
    合計_.行数 = 保有行上限 + 1;
    return;
  }
  sql_functions::参照値 数(共通接続.handle(), [&](const sql_functions::行の値& v) -> std::optional<double> {
    QVariantList 値;
    for (int i = 0; i < v.列数(); ++i) 値 << v.値(i);
    return 数で有り(値) ? 1.0 : 0.0;
  });
  QVariant 有り客;
  // The count runs inside 下で because 有り式 may call 参照値, which 数 answers.
  数.下で([&] {
    QString 条件 = 一覧条件(文_);
    // The brackets keep an OR within 有り式 from escaping the other conditions.
    条件 += (条件.isEmpty() ? QStringLiteral(" WHERE (") : QStringLiteral(" AND (")) + 有り式 + ")";
    有り客 = db::scalar(共通接続, "SELECT COUNT(DISTINCT K.顧客ID) " + 一覧元(文_) + 条件, 文_.値);
  });
  // 25 rows of 10 customers, 8 of them with goods, make 25 + 10 + 8 = 43 screen rows.
  const qint64 全 = 少なくとも + 有り客.toLongLong();
  合計_.打切り = 全 > 保有行上限;
  合計_.行数 = int(std::min<qint64>(全, 保有行上限 + 1));
}

// 行数 is the size 結果 should reach in total, not the number to add. Customers are stored whole, so
// it may end up larger.
void 頁読み::読む(保有一覧& 結果, int 行数) {
  if (終わり_ || 結果.打切り || int(結果.行.size()) >= 行数) return;
  // The rowid bound comes first because its placeholder stands ahead of the other conditions.
  QVariantList 値{最後_};
  値 << 文_.値;
  QString 条件 = 一覧条件(文_);
  // mid(6) removes " WHERE" from the text of 一覧条件, so that text must keep its beginning.
  条件 = 条件.isEmpty() ? QStringLiteral(" WHERE O.rowid > ?") : " WHERE O.rowid > ? AND" + 条件.mid(6);
  // SQLite does not reorder a CROSS JOIN, so the numbered customers lead and the rows come in list
  // order.
  db::Query q(共通接続,
              "SELECT " + 列_ + ", O.rowid " +
                  一覧元(文_, 順表_ + " AS O CROSS JOIN MT_顧客台帳 AS K ON K.顧客ID = O.顧客ID") + 条件 +
                  " ORDER BY O.rowid, " + 内の並び_,
              値);
  qint64 今 = -1;
  while (q.next()) {
    const qint64 位置 = q.integer(列数_);
    if (位置 != 今) {
      if (今 >= 0) {
        客を出す(結果);
        // Moved on only after the customer is complete, so the next read neither repeats nor skips
        // one.
        最後_ = 今;
        if (結果.打切り) break;
        // Stopped between customers: the next read starts with this one.
        if (int(結果.行.size()) >= 行数) return;
      }
      今 = 位置;
    }
    行を取る(q);
  }
  if (今 >= 0 && !結果.打切り) {
    客を出す(結果);
    最後_ = 今;
  }
  終わり_ = true;
}

QString 和暦日付表::operator()(const QString& 元) {
  auto it = 済み_.constFind(元);
  if (it == 済み_.cend()) {
    QString d = 元;
    const QString e = FUN日付入力変換(d, QStringLiteral("g ee mm dd"));
    // A date that cannot be converted is kept as empty text, so it too is tried only once.
    it = 済み_.insert(元, e == QStringLiteral("エラー") ? QString() : e);
  }
  return *it;
}

void 一覧頁見出し(printing::キャンバス& p, const QString& 表題, const QString& 題名, int& 頁番号,
              std::initializer_list<std::pair<int, QString>> 列) {
  ++頁番号;
  using printing::行末;
  p.Print(表題 + QStringLiteral("  [ ") + 題名 + QStringLiteral(" ]"), 行末::継続);
  p.Tab(90);
  p.Print(QStringLiteral("P [ ") + vb::Format(vb::Format(double(頁番号), QStringLiteral("#,#")), QStringLiteral("@@@")) +
          QStringLiteral(" ]"));
  for (auto it = 列.begin(); it != 列.end(); ++it) {
    p.Tab(it->first);
    p.Print(it->second, it + 1 == 列.end() ? 行末::改行 : 行末::継続);
  }
  p.Print(QString(100, u'-'));
}

// Returns true when a text took two lines, and has then fed the second; the caller adds that line
// to its count. Without 数 its column stays blank.
bool 商品行印字(printing::キャンバス& p, const QString& 分類1名, const QString& 品名, const QString& 日付,
             const std::optional<QString>& 数, const QString& 価格, const QString& 末欄, int16_t 末幅) {
  using printing::行末;
  int16_t 区分1 = 0, 区分2 = 0, 区分3 = 0;
  int16_t 幅1 = 14, 幅2 = 24;
  p.Tab(22);
  枠内印字(分類1名, p.CurrentX, p.CurrentY, 区分1, 幅1, 12, p);
  p.Tab(35);
  枠内印字(品名, p.CurrentX, p.CurrentY, 区分2, 幅2, 20, p);
  p.Tab(57);
  p.Print(vb::Format(日付, QStringLiteral("@@@@@@@@@@")), 行末::継続);
  if (数) {
    p.Tab(71);
    p.Print(vb::Format(*数, QStringLiteral("@@@@")), 行末::継続);
  }
  p.Tab(76);
  p.Print(vb::Format(価格, QStringLiteral("@@@@@@@@@@")), 行末::継続);
  p.Tab(88);
  枠内印字(末欄, p.CurrentX, p.CurrentY, 区分3, 末幅, 12, p);
  p.Print();
  const bool 二行 = 区分1 == 2 || 区分2 == 2 || 区分3 == 2;
  if (二行) p.Print();
  return 二行;
}

int 行位置(const printing::キャンバス& p) { return int(p.CurrentY / 202); }

void 客名行出力(printing::キャンバス& p, const QString& 顧客ID, const QString& 氏名, const QString& 客層, bool 継続) {
  using printing::行末;
  p.Print(継続 ? QStringLiteral("←←←") : 顧客ID, 行末::継続);
  p.Tab(8);
  QString 名 = 氏名;
  double 戻X, 戻Y;
  if (FUNバイト長(名) <= 12) {
    p.Print(名, 行末::継続);
    戻X = p.CurrentX;
    戻Y = p.CurrentY;
  } else {
    // Up to 12 bytes print at full size; longer names are split over two lines at 80%. Beyond 16
    // bytes only the first 16 characters are kept.
    if (FUNバイト長(名) > 16) 名 = 名.left(16);
    戻X = p.CurrentX;
    戻Y = p.CurrentY;
    const double 元 = p.FontSize;
    p.FontSize = 元 * 0.8;
    int16_t 幅 = 16;
    QString 前, 後;
    バイト幅分割(名, 幅, 前, 後);
    p.Print(前);
    // The second half starts under the first, not at the left margin.
    p.CurrentX = 戻X;
    p.Print(後, 行末::継続);
    p.FontSize = 元;
  }
  p.CurrentX = 9979.2;
  p.Print(客層, 行末::継続);
  // Goes back to the name's line, so the first goods row prints beside it.
  p.CurrentX = 戻X;
  p.CurrentY = 戻Y;
}

}  // namespace 問合せ
