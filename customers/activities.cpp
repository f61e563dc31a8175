/*
 * Stores, reads and queries customer activities, each a row in 活動情報 with its parts rows in 活動使用部品等
 * tied to it by 登録番号. A save replaces the whole record under its number or takes a new one, and
 * blank texts go in as a single space that most fields lose again on reading. The list query and
 * the value list build their SQL from one fixed set of column names and bind the values. The rest
 * repairs numbers used twice and prefills a draft from a journal.
 */
#include "customers/activities.h"

#include <QHash>
#include <cmath>

#include "books/voucher.h"
#include "common/globals.h"
#include "common/text_helpers.h"
#include "counter/slip_reload.h"
#include "platform/db.h"

namespace {

// Numbering starts above this: an empty table gives 10000001 as its first number.
constexpr qint64 番号起点 = 10000000;

// Width of each text column in characters, by the detail's caption.
struct 桁 {
  const char* 表示;
  QString 活動記録::*欄;
  int 幅;
};
const 桁 桁一覧[] = {
    {"区分", &活動記録::区分, 50},         {"担当者", &活動記録::担当者, 100},
    {"作業内容", &活動記録::作業内容, 100}, {"品種", &活動記録::品種, 10},
    {"品名", &活動記録::品名, 25},         {"メーカー名", &活動記録::メーカー名, 20},
    {"購入店", &活動記録::購入店, 20},     {"保証期間有無", &活動記録::保証期間有無, 50},
    {"色", &活動記録::色, 20},             {"見込み度", &活動記録::見込度, 20},
    {"備考", &活動記録::備考, 100},
};

double 数値(QString t) { return FUNコンマ除去数値(t); }

// A number as its decimal text: 1234, 12.5, -3.
QString 数値文字(double v) { return QString::number(v, 'g', 15); }

}  // namespace

bool 活動部品行::記入有り() const {
  return !名称.trimmed().isEmpty() || !数量.trimmed().isEmpty() || !金額.trimmed().isEmpty();
}

QString FUN最大登録番号設定() { return FUN最大登録番号設定(共通接続); }

// Nothing is reserved here: two calls without an insert between them return the same number. A
// maximum that does not read as a whole number counts as none, and numbering starts from 番号起点
// again.
QString FUN最大登録番号設定(db::Connection& c) {
  const QVariant v = db::scalar(c, "SELECT MAX(登録番号) FROM 活動情報");
  bool ok = false;
  qint64 n = v.isNull() ? 番号起点 : v.toString().trimmed().toLongLong(&ok);
  if (!v.isNull() && !ok) n = 番号起点;
  return QString::number(n + 1);
}

QString 活動保存文字(const QString& 文字) { return 文字.isEmpty() ? QStringLiteral(" ") : 文字; }

// Returns the caption of the first field that is too long, or an empty string when all fit. The
// amount is measured as it will be stored, so "1,234,567" counts as 7 characters, not 9.
QString 活動桁超過項目(const 活動記録& r) {
  for (const 桁& k : 桁一覧)
    if ((r.*k.欄).size() > k.幅) return QString::fromUtf8(k.表示);
  if (数値文字(数値(r.金額)).size() > 10) return QStringLiteral("金額");
  for (const 活動部品行& p : r.部品)
    if (p.記入有り() && p.名称.size() > 50) return QStringLiteral("使用部品技術料等");
  return {};
}

void 活動情報保存(活動記録& r) { 活動情報保存(共通接続, r); }

// Takes a new number inside the same transaction that uses it. r receives it only after the
// commit, so a new record whose save throws still has no number.
void 活動情報保存(db::Connection& c, 活動記録& r) {
  db::Transaction t(c);
  QString 番号 = r.登録番号.trimmed();
  if (!番号.isEmpty()) {
    db::exec(c, "DELETE FROM 活動情報 WHERE 登録番号 = ?", {番号});
    db::exec(c, "DELETE FROM 活動使用部品等 WHERE 登録番号 = ?", {番号});
  } else {
    番号 = FUN最大登録番号設定(c);
  }
  // Head and parts rows carry the same text here; 活動登録番号重複整理 relies on it to tell whose parts are
  // whose.
  const QString 仕訳 = 活動保存文字(r.仕訳番号);
  db::exec(c,
           "INSERT INTO 活動情報 (登録番号, 顧客ID, 仕訳番号, 日付, 区分, 区分K, 品種, 品種K, 品名, 品名K, "
           "メーカー名, メーカー名K, 作業内容, 作業内容K, 色, 色K, 保証期間有無, 保証期間有無K, 購入店, 購入店K, "
           "見込度, 見込度K, 備考, 備考K, 金額, 担当者, 担当者K, 処理年月) "
           "VALUES (?, ?, ?, ?, ?, 1, ?, 1, ?, 1, ?, 1, ?, 1, ?, 1, ?, 1, ?, 1, ?, 1, ?, 1, ?, ?, 1, ?)",
           {番号, 活動保存文字(r.顧客ID), 仕訳, 活動保存文字(r.日付), 活動保存文字(r.区分), 活動保存文字(r.品種),
            活動保存文字(r.品名), 活動保存文字(r.メーカー名), 活動保存文字(r.作業内容), 活動保存文字(r.色),
            活動保存文字(r.保証期間有無), 活動保存文字(r.購入店), 活動保存文字(r.見込度), 活動保存文字(r.備考),
            数値文字(数値(r.金額)), 活動保存文字(r.担当者), 活動保存文字(r.処理年月)});
  for (const 活動部品行& p : r.部品) {
    if (!p.記入有り()) continue;
    // Whole yen, halves away from zero.
    const double 価格 = std::round(数値(p.金額));
    db::exec(c,
             "INSERT INTO 活動使用部品等 (登録番号, 仕訳番号, 使用部品技術料等, 使用部品技術料等K, 価格, 商品ID, 数量) "
             "VALUES (?, ?, ?, 1, ?, ?, ?)",
             {番号, 仕訳, 活動保存文字(p.名称), qint64(価格), 活動保存文字(p.商品ID), 数値(p.数量)});
  }
  t.commit();
  r.登録番号 = 番号;
}

void 活動情報削除(const QString& 登録番号) {
  db::Transaction t(共通接続);
  db::exec(共通接続, "DELETE FROM 活動情報 WHERE 登録番号 = ?", {登録番号});
  db::exec(共通接続, "DELETE FROM 活動使用部品等 WHERE 登録番号 = ?", {登録番号});
  t.commit();
}

// When the number is not found, r stays untouched. 部品件数 counts all stored parts rows, also those
// beyond 活動部品行数 that r cannot hold, so a caller can tell that r is incomplete before saving it
// back.
bool 活動情報読込み(const QString& 登録番号, 活動記録& r, int* 部品件数) {
  {
    db::Query q(共通接続, "SELECT * FROM 活動情報 WHERE 登録番号 = ?", {登録番号});
    if (!q.next()) return false;
    r = 活動記録{};
    r.登録番号 = q.text("登録番号");
    auto 値 = [&](const char* 列) { return q.text(QString::fromUtf8(列)).trimmed(); };
    r.顧客ID = q.text("顧客ID");
    r.仕訳番号 = 値("仕訳番号");
    r.日付 = 値("日付");
    r.区分 = 値("区分");
    r.品種 = 値("品種");
    r.品名 = 値("品名");
    r.メーカー名 = 値("メーカー名");
    r.作業内容 = 値("作業内容");
    r.色 = 値("色");
    r.保証期間有無 = 値("保証期間有無");
    r.購入店 = 値("購入店");
    r.見込度 = 値("見込度");
    r.備考 = 値("備考");
    r.担当者 = 値("担当者");
    r.金額 = 値("金額");
    r.処理年月 = 値("処理年月");
  }
  db::Query p(共通接続, "SELECT 商品ID, 使用部品技術料等, 数量, 価格 FROM 活動使用部品等 WHERE 登録番号 = ? ORDER BY rowid",
              {r.登録番号});
  int n = 0;
  while (p.next()) {
    if (n < 活動部品行数)
      r.部品[n] = {p.text(0).trimmed(), p.text(1).trimmed(), 数値文字(p.number(2)), 数値文字(p.number(3))};
    ++n;
  }
  if (部品件数) *部品件数 = n;
  return true;
}

QString 仕訳の活動登録番号(const QString& 仕訳番号) {
  const QVariant v = db::scalar(共通接続, "SELECT 登録番号 FROM 活動情報 WHERE 仕訳番号 = ? ORDER BY rowid LIMIT 1",
                                {仕訳番号});
  return v.isValid() ? v.toString().trimmed() : QString();
}

const QStringList& 活動抽出項目一覧() {
  static const QStringList 一覧{"区分",   "担当者",       "品種", "品名",     "メーカー名", "購入店",
                                "保証期間有無", "色", "見込度", "作業内容", "備考",       "使用部品技術料等"};
  return 一覧;
}

QString 活動抽出項目表示名(const QString& 項目) {
  if (項目 == "品種") return 分類1見出し;
  if (項目 == "メーカー名") return 分類2見出し;
  if (項目 == "見込度") return QStringLiteral("見込み度");
  return 項目;
}

// A name outside 活動抽出項目一覧 also gives true, so this does not replace the check against that list.
bool 活動リスト抽出項目(const QString& 項目) {
  return !QStringList{"品名", "作業内容", "備考", "使用部品技術料等"}.contains(項目);
}

// 引数 must grow in the order the question marks appear in the text. With 個別, クライアント and two chosen
// values it holds customer, staff member, value 1, value 2.
QString 活動一覧SQL作成(const 活動一覧条件& 条件, QVariantList& 引数) {
  引数.clear();
  // A column name cannot be bound, so only names from the fixed list reach the SQL text; another
  // falls back to 区分.
  const QString K = 活動抽出項目一覧().contains(条件.項目) ? 条件.項目 : QStringLiteral("区分");
  const bool 部品 = K == "使用部品技術料等";
  const QString 列 = 部品 ? QStringLiteral("p.使用部品技術料等") : "a." + K;
  QString sql =
      "SELECT a.日付, a.区分, m.氏名, a.作業内容, a.品名, a.仕訳番号, a.登録番号 FROM 活動情報 a "
      "JOIN MT_顧客台帳 m ON m.顧客ID = a.顧客ID WHERE ";
  if (条件.個別) {
    sql += "a.顧客ID = ?";
    引数 << 条件.顧客ID;
  } else {
    // Compared as text, the single space stored for a missing customer sorts before '0' and is
    // left out.
    sql += "a.顧客ID > '0'";
  }
  if (条件.クライアント) {
    sql += " AND m.担当ID = ?";
    引数 << QString::number(条件.担当ID);
  }
  QString 絞込み;
  if (!条件.語句) {
    // With nothing chosen there is no restriction on the item.
    if (!条件.選択値.isEmpty()) {
      QStringList q;
      for (const QString& v : 条件.選択値) {
        q << "?";
        引数 << v;
      }
      絞込み = 列 + " IN (" + q.join(", ") + ")";
    }
  } else {
    絞込み = 列 + " LIKE ?";
    引数 << (条件.含む ? "%" + 条件.語句文字 + "%" : 条件.語句文字 + "%");
  }
  // EXISTS rather than a join keeps an activity with several matching parts to one line.
  if (部品) {
    // Listed when one of its parts rows matches; never without parts rows.
    sql += " AND EXISTS (SELECT 1 FROM 活動使用部品等 p WHERE p.登録番号 = a.登録番号";
    if (!絞込み.isEmpty()) sql += " AND " + 絞込み;
    sql += ")";
  } else if (!絞込み.isEmpty()) {
    sql += " AND " + 絞込み;
  }
  sql += " ORDER BY a.日付, a.登録番号";
  return sql;
}

QStringList 活動区分値一覧(const QString& 項目, const QString& 既定処理年月) {
  if (!活動抽出項目一覧().contains(項目)) return {};
  QString sql;
  if (項目 == "使用部品技術料等")
    sql =
        "SELECT DISTINCT p.使用部品技術料等 FROM 活動使用部品等 p JOIN 活動情報 a ON a.登録番号 = p.登録番号 "
        "WHERE a.処理年月 <= ? AND p.使用部品技術料等 <> ''";
  else
    sql = "SELECT DISTINCT " + 項目 + " FROM 活動情報 WHERE 処理年月 <= ? AND " + 項目 + " <> ''";
  QStringList 値;
  db::Query q(共通接続, sql, {既定処理年月});
  while (q.next()) 値 << q.text(0);
  // Values are returned untrimmed, so they still equal the stored text when 活動一覧SQL作成 binds them
  // in its IN list.
  return 値;
}

// Gives each later row of a shared number a new one and returns how many were changed. The rows
// are collected first, sorted so that equal numbers are neighbours, and the updates do not alter
// that list.
int 活動登録番号重複整理() {
  struct 行 {
    qint64 rowid;
    QString 番号, 仕訳;
  };
  std::vector<行> 重複;
  {
    db::Query q(共通接続,
                "SELECT rowid, 登録番号, ifnull(仕訳番号, '') FROM 活動情報 WHERE 登録番号 IN "
                "(SELECT 登録番号 FROM 活動情報 GROUP BY 登録番号 HAVING COUNT(*) > 1) ORDER BY 登録番号, rowid");
    while (q.next()) 重複.push_back({q.integer(0), q.text(1), q.text(2)});
  }
  int 件数 = 0;
  for (size_t i = 0; i < 重複.size(); ++i) {
    const 行& r = 重複[i];
    if (i == 0 || 重複[i - 1].番号 != r.番号) continue;  // the first keeps its number
    int 同じ仕訳 = 0;
    for (const 行& o : 重複)
      if (o.番号 == r.番号 && o.仕訳 == r.仕訳) ++同じ仕訳;
    // Asked anew for each row, as the previous update has already raised the maximum.
    const QString 新 = FUN最大登録番号設定();
    db::exec(共通接続, "UPDATE 活動情報 SET 登録番号 = ? WHERE rowid = ?", {新, r.rowid});
    // The count includes the row itself, so 1 means its journal is unique within the number and
    // its parts can move along. With journals A, B, B the two B rows get new numbers, but B's
    // parts stay under the old one because their owner is unclear.
    if (同じ仕訳 == 1)
      db::exec(共通接続, "UPDATE 活動使用部品等 SET 登録番号 = ? WHERE 登録番号 = ? AND ifnull(仕訳番号, '') = ?",
               {新, r.番号, r.仕訳});
    ++件数;
  }
  return 件数;
}

活動下書き 活動下書き読込み(const QString& 仕訳番号) {
  活動下書き d;
  仕訳行配列 行;
  int16_t 部門1 = 0;
  仕訳明細読込み(仕訳番号, 行, d.担当者, 部門1);
  // The kind is worked out from the journal rows first, since both reads below need it.
  d.処理区分 = FUN処理項目判定(static_cast<const 仕訳行配列&>(行));
  伝票作業状態 s;
  QString P;
  商品出納帳読込み(仕訳番号, d.処理区分, s, P);
  掛相手読込み(仕訳番号, d.処理区分, P, d.摘要文);
  // A text comparison: codes from "200000" up leave the draft without a partner.
  if (P >= QStringLiteral("200000")) P.clear();
  d.相手ID = P;
  for (int i = 0; i <= 20 && i < int(行.金額.size()); ++i)
    if (行.貸借区分[i] > 0) d.入金額 += 行.金額[i];
  for (size_t i = 0; i < s.商品行商品ID配列.size() && i < size_t(活動部品行数); ++i) {
    d.商品ID.push_back(s.商品行商品ID配列[i]);
    d.数量.push_back(s.商品行数量配列[i]);
    d.販売金額.push_back(s.商品行販売金額配列[i]);
  }
  d.既存登録番号 = 仕訳の活動登録番号(仕訳番号);
  return d;
}
