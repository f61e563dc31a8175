#include "customers/purchase_inquiries.h"

#include <QDate>
#include <QHash>
#include <algorithm>
#include <memory>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>
#include <unordered_map>
#include <utility>

#include "common/byte_width.h"
#include "customers/batch_rows.h"
#include "common/dates.h"
#include "common/globals.h"
#include "common/print_routines.h"
#include "common/text_helpers.h"
#include "customers/inquiry_common.h"
#include "customers/saved_lists.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/printing.h"
#include "platform/sql_functions.h"
#include "reports/customer_record_workbooks.h"

namespace 問合せ {

namespace {

bool クライアント() { return クライアント運用(); }

void 範囲(QStringList& 条件, QVariantList& 値, const QString& 式, const QVariant& 下, const QVariant& 上, bool 下有り,
        bool 上有り) {
  if (下有り) {
    条件 << 式 + QStringLiteral(" >= ?");
    値 << 下;
  }
  if (上有り) {
    条件 << 式 + QStringLiteral(" <= ?");
    値 << 上;
  }
}

QString 金額文字(double v) { return vb::Format(v, QStringLiteral("#,###")); }

struct 購入元行 {
  QString 顧客ID, 氏名, 客層, 分類1名, 品名, 日付, 分類2名, メモ, 価格;
  double 数量 = 0;
  bool 記録 = false;
};

// The work table's build that 購入記録抽出 made last: while it stands, its
// rows are in visit order already, each customer's together.
std::uint64_t 購入版 = 0;

// Where a purchase date stands in SQLite's order: NULL, numbers, texts (by
// their bytes), blobs.
struct 日付キー {
  int 類 = 0;
  double 数 = 0;
  QByteArray 字;
  bool operator<(const 日付キー& o) const {
    if (類 != o.類) return 類 < o.類;
    if (類 == 1) return 数 < o.数;
    return 字 < o.字;
  }
};

// The columns a purchase row is read from, in this order.
const QString 購入列 = QStringLiteral(
    "顧客ID, 氏名, 客層, 分類1名, 品名, 購入年月日, 入出庫数, 購入価格, 税込価格, 分類2名, メモ");

購入元行 購入行(const db::Query& q, const 購入表示& 表示, 和暦日付表& 和暦) {
  購入元行 x;
  x.顧客ID = q.text(0);
  x.氏名 = q.text(1);
  x.客層 = q.text(2).trimmed();
  x.分類1名 = q.text(3);
  x.品名 = q.text(4);
  x.分類2名 = q.text(9);
  x.メモ = q.text(10);
  x.数量 = q.value(6).toDouble();
  const QString 元日 = q.text(5);
  if (!元日.isEmpty()) x.日付 = 和暦(元日);
  x.価格 = 購入価格文字(q.text(7), q.text(8), 表示.税込);
  x.記録 = 購入記録有り(x.分類1名, x.品名, 元日, x.分類2名, q.value(6), q.value(7));
  return x;
}

// One customer's rows (組) into the screen rows.
void 購入組を出す(保有一覧& 結果, const std::vector<購入元行>& 組, const 購入表示& 表示,
              const std::function<void(int)>& 進捗) {
  if (組.empty() || 結果.打切り) return;
  int 記録数 = 0;
  for (const 購入元行& x : 組) 記録数 += x.記録 ? 1 : 0;
  顧客の行を出す(結果, 組, 記録数, QStringLiteral("購入記録無し"),
               [&](const 購入元行& x, 保有行& k) {
                 k.セル[0] = x.分類1名.left(25);
                 k.セル[1] = x.品名.left(25);
                 k.セル[2] = x.日付.left(25);
                 k.セル[3] = QString::number(x.数量).left(45);
                 k.セル[4] = x.価格.left(25);
                 k.セル[6] = (表示.メモ表示 ? x.メモ : x.分類2名).left(25);
               },
               進捗);
}

// The screen list read from the records themselves, each customer's rows
// by date (entry order among one date's) through the records' date index.
class 購入頁読み : public 頁読み {
 public:
  購入頁読み(const 一覧文& 文, const 購入表示& 表示)
      : 頁読み(文, 表示.かな順, QStringLiteral("TEMP_購入記録顧客順"),
             QStringLiteral("K.顧客ID, K.氏名, K.客層, B1.分類1名, R.品名, R.購入年月日, R.入出庫数, R.購入価格, "
                            "R.税込価格, B2.分類2名, R.商品メモ"),
             QStringLiteral("R.購入年月日, R.分類1ID, R.rowid"),
             QStringLiteral("CASE WHEN length(B1.分類1名) OR length(R.品名) OR length(R.購入年月日) OR "
                            "length(B2.分類2名) THEN 1 ELSE 参照値(R.入出庫数, R.購入価格) END"),
             [](const QVariantList& v) { return 購入記録有り({}, {}, {}, {}, v[0], v[1]); }),
        表示_(表示) {}

 private:
  void 行を取る(db::Query& q) override { 組_.push_back(購入行(q, 表示_, 和暦_)); }
  void 客を出す(保有一覧& 結果) override {
    購入組を出す(結果, 組_, 表示_, {});
    組_.clear();
  }
  購入表示 表示_;
  和暦日付表 和暦_;
  std::vector<購入元行> 組_;
};

class 購入読み手 {
 public:
  // The table is filled by class within a customer; its history reads by
  // date. The table 購入記録抽出 built in visit order is read as it stands
  // and each customer's rows are put in date order here, entry order among
  // one date, as the sort over the whole table would give them.
  explicit 購入読み手(const 購入表示& 表示)
      : 表示_(表示),
        組で_(!表示.かな順 && 購入版 == 抽出テーブル版()),
        q_(共通接続, "SELECT " + 購入列 + " FROM TEMP_抽出済みデータ ORDER BY " +
                         (組で_ ? QStringLiteral("rowid") : 購入記録並び句(表示.かな順 ? 1 : 0))) {
    if (組で_) 先_ = q_.next();
  }
  bool 次() {
    if (!組で_) {
      if (!q_.next()) return false;
      今_ = 読む();
      return true;
    }
    if (++位置_ < 組_.size()) return true;
    if (!先_) return false;
    組を読む();
    return true;
  }
  const QString& 顧客ID() const { return 組で_ ? 組_[位置_].second.顧客ID : 今_.顧客ID; }
  購入元行 行() { return std::move(組で_ ? 組_[位置_].second : 今_); }

 private:
  // The next customer's rows, in date order.
  void 組を読む() {
    組_.clear();
    位置_ = 0;
    do {
      日付キー k;
      switch (q_.type(5)) {
        case db::Query::Type::Null: break;
        case db::Query::Type::Integer:
        case db::Query::Type::Real:
          k.類 = 1;
          k.数 = q_.number(5);
          break;
        case db::Query::Type::Text:
          k.類 = 2;
          k.字 = q_.utf8(5).toByteArray();
          break;
        case db::Query::Type::Blob:
          k.類 = 3;
          k.字 = q_.value(5).toByteArray();
          break;
      }
      組_.emplace_back(std::move(k), 読む());
      先_ = q_.next();
    } while (先_ && q_.text(0) == 組_.front().second.顧客ID);
    std::stable_sort(組_.begin(), 組_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  }
  購入元行 読む() { return 購入行(q_, 表示_, 和暦_); }

  購入表示 表示_;
  bool 組で_;
  db::Query q_;
  和暦日付表 和暦_;
  購入元行 今_;
  std::vector<std::pair<日付キー, 購入元行>> 組_;
  std::size_t 位置_ = 0;
  bool 先_ = false;  // q_ stands on the next customer's first row
};

}  // namespace

// --- Purchase records ----------------------------------------------------------

一覧文 購入記録文(const QString& 対象, const 購入条件& c) {
  一覧文 文;
  文.表 = QStringLiteral("購入記録");
  文.別名 = QStringLiteral("R");
  文.内結合 = 対象 != QStringLiteral("全顧客") || c.未登録除外;
  顧客商品条件(文.条件, 文.値, 対象, QStringLiteral("R"), c.客層, c.地区, c.分類1, c.分類2, 購入品名パターン(c.品名), false);
  範囲(文.条件, 文.値, QStringLiteral("R.購入年月日"), c.年月日[0], c.年月日[1], !c.年月日[0].isEmpty(),
       !c.年月日[1].isEmpty());
  範囲(文.条件, 文.値, QStringLiteral("CAST(TRIM(R.購入価格) AS REAL)"), c.金額[0], c.金額[1], c.金額[0] > 0,
       c.金額[1] > 0);
  return 文;
}

void 購入記録抽出(const QString& 対象, const 購入条件& c) { 購入記録抽出(購入記録文(対象, c)); }

void 購入記録抽出(const 一覧文& 文) {
  const QString 選択 = QStringLiteral(
      "SELECT K.顧客ID AS 顧客ID, K.顧客かな名 AS 顧客かな名, K.氏名, K.新住所 AS 住所, K.地区ID, K.客層, "
      "R.分類1ID AS 分類1ID, B1.分類1名, R.分類2ID, B2.分類2名, R.購入年月日 AS 購入年月日, R.品名, R.購入価格, "
      "R.税込価格, R.入出庫数, R.商品メモ AS メモ, R.備考, K.訪問順 AS 訪問順, 1 AS 抽出個人, 1 AS 抽出個別");
  抽出テーブル作成(QStringLiteral("購入記録"), 抽出作業表, 選択,
                 一覧元(文) + 一覧条件(文) + QStringLiteral(" ORDER BY ") + 抽出並び句(QStringLiteral("R")), 文.値);
  購入版 = 抽出テーブル版();
}

std::unique_ptr<頁読み> 購入頁読み作成(const 一覧文& 文, const 購入表示& 表示) {
  return std::make_unique<購入頁読み>(文, 表示);
}

QString 購入価格文字(const QString& 購入価格, const QString& 税込価格, bool 税込) {
  QString t = 購入価格.trimmed();
  if (税込) {
    if (税込価格.trimmed() == QStringLiteral("*")) {
      t = QStringLiteral("*") + t;
      if (t == QStringLiteral("*0") || t == QStringLiteral("*")) t = QStringLiteral("0");
    } else {
      t = 税込価格.trimmed();
    }
  }
  if (t.startsWith(u'*')) return t;
  double v = 0;
  if (!vb::IsNumeric(t, &v)) return t;
  return 金額文字(v);
}

保有一覧 購入一覧作成(const 購入表示& 表示, const std::function<void(int)>& 進捗) {
  保有一覧 結果;
  結果.行.reserve(保有行上限 + 8);
  購入読み手 読(表示);
  std::vector<購入元行> 組;
  auto 出す = [&] { 購入組を出す(結果, 組, 表示, 進捗); };
  // Past the store's limit nothing more is shown: reading stops there.
  while (!結果.打切り && 読.次()) {
    ++結果.件数;
    const QString id = 読.顧客ID();
    if (組.empty() || id != 組[0].顧客ID) {
      出す();
      組.clear();
      if (結果.打切り) break;
      ++結果.顧客数;
    }
    組.push_back(読.行());
  }
  出す();
  return 結果;
}

// --- Purchase record printout ----------------------------------------------------

namespace {

void 頁見出し(printing::キャンバス& p, const QString& 題名, bool メモ表示, int& 頁番号) {
  一覧頁見出し(p, QStringLiteral("購入記録一覧"), 題名, 頁番号,
            {{1, QStringLiteral("ｺｰﾄﾞ")}, {8, QStringLiteral("氏　名")}, {22, 分類1見出し},
             {35, QStringLiteral("品     名")}, {57, QStringLiteral("年 月 日")}, {73, QStringLiteral("数")},
             {78, QStringLiteral("売 価 格")}, {88, メモ表示 ? QStringLiteral("商品メモ") : 分類2見出し}});
}

}  // namespace

void 購入一覧印刷(printing::キャンバス& p, const 購入表示& 表示, const QString& 題名, int& 頁番号,
              const std::function<void(int)>& 進捗) {
  std::vector<購入元行> r;
  {
    購入読み手 読(表示);
    while (読.次()) r.push_back(読.行());
  }
  if (r.empty()) return;
  using printing::行末;
  printing::印刷一括 一括;  // a page a job
  int 印刷数 = 0, 残り = 0, 記録数 = 0;
  auto 改頁 = [&] {
    p.EndDoc();
    頁見出し(p, 題名, 表示.メモ表示, 頁番号);
  };
  if (!p.文書中()) {
    p.CurrentX = p.ScaleLeft;
    p.CurrentY = p.ScaleTop;
  }
  頁見出し(p, 題名, 表示.メモ表示, 頁番号);
  for (std::size_t i = 0; i < r.size(); ++i) {
    const 購入元行& x = r[i];
    if (i == 0 || x.顧客ID != r[i - 1].顧客ID) {
      記録数 = 0;
      for (std::size_t k = i; k < r.size() && r[k].顧客ID == x.顧客ID; ++k) 記録数 += r[k].記録 ? 1 : 0;
      残り = 記録数;
      if (行位置(p) > 72) 改頁();
      客名行出力(p, x.顧客ID, x.氏名, x.客層, false);
    }
    if (記録数 == 0) {
      p.Tab(35);
      p.Print(QStringLiteral("購入記録無し"));
      continue;
    }
    --残り;
    商品行印字(p, x.分類1名, x.品名, x.日付, QString::number(x.数量), x.価格, 表示.メモ表示 ? x.メモ : x.分類2名, 16);
    if (残り == 0) p.Print();
    ++印刷数;
    if (進捗) 進捗(印刷数);
    if (行位置(p) >= 75 && i + 1 < r.size()) {
      改頁();
      if (残り > 0) 客名行出力(p, x.顧客ID, x.氏名, x.客層, true);
    }
  }
  p.EndDoc();
  一括.終了();
}

// --- Purchase totals ----------------------------------------------------------------

namespace {

const QString 期間集計表 = QStringLiteral("TEMP_期間お買上集計");

// The period's goods lines summed per customer into the TEMP table
// 期間集計表 (客, 額, 点), as SUM would: a sum of no value is NULL. A month
// area whose journals all lie in the period is summed from its goods lines
// alone (a journal's goods lines carry its month, and a month moved moves
// both); one the period cuts through its journals of the period. Every
// month area is visited, not only the period's: a journal dated in the
// period may stand in a month area outside it (a closing day, a month
// moved); a month with nothing in the period costs its two index lookups.
// No line leaves SQLite one by one.
void 期間集計作成(const QString& 開始日, const QString& 翌日) {
  struct 和 {
    double 額 = 0, 点 = 0;
    bool 額有 = false, 点有 = false;
  };
  std::unordered_map<std::string, 和> 客別;
  // A customer's lines mostly come together: the last one kept.
  std::string 前客;
  和* 前 = nullptr;
  // Plain numbers are summed here; any other value as SQLite computes
  // 販売金額 * 貸借区分 * -1 and CAST(TRIM(ポイント数) AS REAL).
  const auto 数か = [](const sql_functions::行の値& v, int i) {
    const auto t = v.種類(i);
    return t == sql_functions::行の値::型::整数 || t == sql_functions::行の値::型::実数;
  };
  sql_functions::行送り 送り(共通接続.handle(), [&](const sql_functions::行の値& v) {
    if (v.空(0)) return;
    const QByteArrayView c = v.utf8(0);
    if (!前 || QByteArrayView(前客.data(), qsizetype(前客.size())) != c) {
      前客.assign(c.data(), size_t(c.size()));
      前 = &客別[前客];
    }
    const qint64 点 = v.文字(3) ? sql_functions::数字だけ(v.utf8(3)) : -1;
    if (数か(v, 1) && 数か(v, 2) && (点 >= 0 || v.空(3))) {
      前->額 -= v.数(1) * v.数(2), 前->額有 = true;
      if (点 >= 0) 前->点 += double(点), 前->点有 = true;
      return;
    }
    db::Query q(共通接続, "SELECT ?1 * ?2 * -1, CAST(TRIM(?3) AS REAL)", {v.値(1), v.値(2), v.値(3)});
    q.next();
    if (!q.isNull(0)) 前->額 += q.number(0), 前->額有 = true;
    if (!q.isNull(1)) 前->点 += q.number(1), 前->点有 = true;
  });
  const QString 値 = QStringLiteral("行送り(S.仕客ID, S.販売金額, S.貸借区分, S.ポイント数)");
  const QString 切れ目 = "SELECT " + 値 +
                      " FROM 主仕訳 AS J INNER JOIN 商品出納帳 AS S ON S.仕訳番号 = J.仕訳番号 WHERE J.処理年月 %1 AND "
                      "J.日付 >= ? AND J.日付 < ?";
  送り.下で([&] {
    db::scalar(共通接続, 切れ目.arg(QStringLiteral("IS NULL")), {開始日, 翌日});
    QVariant 月 = db::scalar(共通接続, "SELECT 処理年月 FROM 主仕訳 WHERE 処理年月 IS NOT NULL ORDER BY 処理年月 LIMIT 1");
    while (月.isValid() && !月.isNull()) {
      // Whole when its first date (NULL first) and its last lie in the period.
      const bool 全部 =
          db::scalar(共通接続,
                     "SELECT (SELECT 日付 FROM 主仕訳 WHERE 処理年月 = ?1 ORDER BY 日付 LIMIT 1) >= ?2 AND "
                     "(SELECT 日付 FROM 主仕訳 WHERE 処理年月 = ?1 ORDER BY 日付 DESC LIMIT 1) < ?3",
                     {月, 開始日, 翌日})
              .toInt() == 1;
      if (全部)
        db::scalar(共通接続, "SELECT " + 値 + " FROM 商品出納帳 AS S WHERE S.処理年月 = ?", {月});
      else
        db::scalar(共通接続, 切れ目.arg(QStringLiteral("= ?")), {月, 開始日, 翌日});
      月 = db::scalar(共通接続, "SELECT 処理年月 FROM 主仕訳 WHERE 処理年月 > ? ORDER BY 処理年月 LIMIT 1", {月});
    }
  });
  db::exec(共通接続, "DROP TABLE IF EXISTS temp." + db::識別子(期間集計表));
  db::exec(共通接続,
           "CREATE TEMP TABLE " + db::識別子(期間集計表) + " (客 TEXT PRIMARY KEY, 額 REAL, 点 REAL) WITHOUT ROWID");
  // In key order each row lands at the end of the one tree.
  std::vector<std::pair<std::string_view, const 和*>> 順;
  順.reserve(客別.size());
  for (const auto& [客, r] : 客別) 順.emplace_back(客, &r);
  std::sort(順.begin(), 順.end());
  束ねて書く 書き(db::識別子(期間集計表), 3);
  for (const auto& [客, p] : 順) {
    const 和& r = *p;
    書き.行({QString::fromUtf8(客.data(), qsizetype(客.size())), r.額有 ? QVariant(r.額) : QVariant(),
            r.点有 ? QVariant(r.点) : QVariant()});
  }
  書き.終わり();
}

}  // namespace

void お買上集計(const 集計条件& c) {
  auto 境界 = [](const QString& t, double 既定) {
    double v = 0;
    QString s = t.trimmed();
    if (s.isEmpty() || !vb::IsNumeric(s)) return 既定;
    v = FUNコンマ除去数値(s);
    return std::isfinite(v) ? std::nearbyint(v) : 既定;
  };
  const double 下 = 境界(c.開始値, -100000000), 上 = 境界(c.終了値, 100000000);
  // 日付 carries a time of day: the end day runs to the start of the next.
  const QDate 終 = QDate::fromString(c.終了日, QStringLiteral("yyyy/MM/dd"));
  const QString 翌日 = 終.isValid() ? 終.addDays(1).toString(QStringLiteral("yyyy/MM/dd")) : c.終了日;
  // Summed per customer first, so the grouping runs over the goods lines'
  // customer alone; the register's columns join to each total afterwards.
  期間集計作成(c.開始日, 翌日);
  QVariantList 値{下, 上};
  QStringList 条件{c.ポイント ? QStringLiteral("T.点 > ? AND T.点 <= ?") : QStringLiteral("T.額 >= ? AND T.額 <= ?")};
  std::array<QString, 3> 層;
  for (int i = 0; i < 3; ++i) 層[i] = c.客層[i].left(4).trimmed();
  群条件(条件, 値, QStringLiteral("K.客層"), 層);
  if (クライアント()) {
    条件 << QStringLiteral("K.担当ID = ?");
    値 << QString::number(本機担当ID);
  }
  // Cut toward minus infinity without the math functions.
  const QString 累計 = QStringLiteral("(CAST(T.額 AS INTEGER) - (T.額 < CAST(T.額 AS INTEGER)))");
  const QString 選択 = QStringLiteral(
                         "SELECT K.顧客ID AS 顧客ID, K.氏名 AS 氏名, %1 AS お買上累計, T.点 AS ポイント数, K.新住所 AS 住所, "
                         "K.顧客かな名 AS 顧客かな名, K.客層 AS 客層, K.電話番号 AS 電話番号, K.訪問順 AS 訪問順, "
                         "1 AS 抽出個人, 1 AS 抽出個別")
                         .arg(累計);
  const QString 残り = "FROM temp." + db::識別子(期間集計表) +
                       " AS T INNER JOIN MT_顧客台帳 AS K ON K.顧客ID = T.客 WHERE " + 条件.join(QStringLiteral(" AND ")) +
                       " ORDER BY K.訪問順, K.顧客ID";
  抽出テーブル作成(QStringLiteral("MT_顧客台帳"), 抽出作業表, 選択, 残り, 値);
}

QString 印刷向き(double w) {
  if (w <= 9500) return QStringLiteral("縦");
  if (w < 14400) return QStringLiteral("横");
  return QStringLiteral("不可");
}

double ページ数見込み(const QString& 向き, int n) {
  if (向き == QStringLiteral("縦")) return n / 52.0 + 1;
  if (向き == QStringLiteral("横")) return n / 36.0 + 1;
  return 0;
}

int ページ数表示(double v) { return int(std::nearbyint(v)); }

QString FUNデータ成型(const QString& 値, const QString& 見出し) {
  const QString v = 値.trimmed();
  if (見出し == QStringLiteral("お買上累計")) {
    QString t = v;
    const QString s = vb::IsNumeric(t) ? vb::Format(FUNコンマ除去数値(t), QStringLiteral("#,###")) : v;
    return vb::Format(s, QStringLiteral("@@@@@@@@@@"));
  }
  if (見出し == QStringLiteral("ポイント数")) return vb::Format(v, QStringLiteral("@@@@@@@@@"));
  if (見出し == QStringLiteral("郵便番号")) return vb::Format(v, QStringLiteral("@@@-@@@@"));
  if (見出し == QStringLiteral("並び順")) return vb::Format(v, QStringLiteral("@@@@"));
  if (見出し == QStringLiteral("訪問順")) return vb::Format(v, QStringLiteral("@@@@@@"));
  return v;
}

}  // namespace 問合せ
