#include "direct_mail/dm_targets.h"

#include <QHashFunctions>
#include <QRegularExpression>
#include <algorithm>
#include <numeric>
#include <string>

#include "common/dates.h"
#include "common/globals.h"
#include "common/settings.h"
#include "customers/saved_lists.h"
#include "masters/list_table_names.h"
#include "platform/column_texts.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/japanese_order_key.h"

namespace {

QString 引用(const QString& 名) { return db::識別子(名); }

bool クライアント() { return 運用形態 == QStringLiteral("クライアント"); }

}  // namespace

QString DMリスト表(const QString& リスト名) {
  const QString 名 = リスト名.trimmed();
  // The built-in list bears a fixed name, so the list lookup refuses it.
  if (リスト名::照合形(名) == リスト名::照合形(QStringLiteral("全顧客"))) {
    if (FUNテーブル有無点検(QStringLiteral("全顧客")) == 0) return QStringLiteral("全顧客");
  } else {
    const QString 表 = リスト名::リスト実表(名);
    if (!表.isEmpty()) return 表;
  }
  throw db::DbError(db::ErrorKind::Other, 0, QStringLiteral("抽出済みファイル [ %1 ] が 有りません").arg(名));
}

namespace {

// The keys of an order as SQLite holds them, kept small: a number in its
// entry, the bytes of a text or blob beside.
class 鍵表 {
 public:
  void 予約(std::size_t n) { 値々_.reserve(n); }
  // Appends column i of the row; gives its number.
  std::uint32_t 読む(const db::Query& q, int i) {
    const db::Query::Type 型 = q.type(i);
    switch (型) {
      case db::Query::Type::Integer: return 足す({型, {q.integer(i)}, 0});
      case db::Query::Type::Real: {
        値 v{型, {}, 0};
        v.実数 = q.number(i);
        return 足す(v);
      }
      case db::Query::Type::Text:
      case db::Query::Type::Blob: {
        const QByteArrayView v = q.utf8(i);
        値 e{型, {qint64(池_.size())}, std::uint32_t(v.size())};
        池_.append(v.data(), std::size_t(v.size()));
        return 足す(e);
      }
      case db::Query::Type::Null: break;
    }
    return 足す({型, {}, 0});
  }
  db::Query::Type 型(std::uint32_t i) const { return 値々_[i].型; }
  // The bytes of a text or blob.
  QByteArrayView 文字(std::uint32_t i) const {
    return QByteArrayView(池_.data() + 値々_[i].整数, qsizetype(値々_[i].長さ));
  }
  // As ORDER BY compares two values: NULL, then numbers by value (an
  // integer and a real by their exact values), then texts (by their bytes or
  // in Japanese order) and then blobs by their bytes.
  int 比較(std::uint32_t i, std::uint32_t j) const {
    using T = db::Query::Type;
    const 値 &a = 値々_[i], &b = 値々_[j];
    if (const int r = 符号(順位(a.型), 順位(b.型))) return r;
    switch (a.型) {
      case T::Null: return 0;
      case T::Integer:
        return b.型 == T::Integer ? 符号(a.整数, b.整数) : 符号<long double>(a.整数, b.実数);
      case T::Real: return b.型 == T::Real ? 符号(a.実数, b.実数) : 符号<long double>(a.実数, b.整数);
      case T::Text:
      case T::Blob: return 符号(文字(i).compare(文字(j), Qt::CaseSensitive), 0);
    }
    return 0;
  }

 private:
  struct 値 {
    db::Query::Type 型;
    union {
      qint64 整数 = 0;  // a text's or blob's start in 池_
      double 実数;
    };
    std::uint32_t 長さ;  // a text's or blob's bytes
  };
  std::uint32_t 足す(const 値& v) {
    値々_.push_back(v);
    return std::uint32_t(値々_.size() - 1);
  }
  static int 順位(db::Query::Type t) {
    switch (t) {
      case db::Query::Type::Null: return 0;
      case db::Query::Type::Integer:
      case db::Query::Type::Real: return 1;
      case db::Query::Type::Text: return 2;
      case db::Query::Type::Blob: return 3;
    }
    return 0;
  }
  template <typename N>
  static int 符号(N a, N b) {
    return a < b ? -1 : (b < a ? 1 : 0);
  }
  std::vector<値> 値々_;
  std::string 池_;
};

// The register's customers found by their 顧客ID, held in a 鍵表 (entry i
// the ID of customer i): a text equals a text of the same bytes, a blob a
// blob.
class 顧客索引 {
 public:
  explicit 顧客索引(const 鍵表& 番号) : 番号_(番号) {}
  void 作る(std::uint32_t n) {
    std::size_t m = 16;
    while (m < 2 * std::size_t(n)) m *= 2;
    枠_.assign(m, 空);
    for (std::uint32_t i = 0; i < n; ++i) {
      const db::Query::Type t = 番号_.型(i);
      if (t != db::Query::Type::Text && t != db::Query::Type::Blob) continue;
      std::size_t k = 位置(番号_.文字(i));
      while (枠_[k] != 空 && !同じ(枠_[k], t, 番号_.文字(i))) k = (k + 1) & (枠_.size() - 1);
      if (枠_[k] == 空) 枠_[k] = i;  // the register's key: each ID is there once
    }
  }
  // The customer whose ID equals the text or blob, or 空.
  std::uint32_t 探す(db::Query::Type t, QByteArrayView v) const {
    if (枠_.empty()) return 空;
    for (std::size_t k = 位置(v); 枠_[k] != 空; k = (k + 1) & (枠_.size() - 1))
      if (同じ(枠_[k], t, v)) return 枠_[k];
    return 空;
  }
  static constexpr std::uint32_t 空 = 0xffffffffu;

 private:
  std::size_t 位置(QByteArrayView v) const { return std::size_t(qHash(v)) & (枠_.size() - 1); }
  bool 同じ(std::uint32_t i, db::Query::Type t, QByteArrayView v) const {
    return (番号_.型(i) == db::Query::Type::Blob) == (t == db::Query::Type::Blob) && 番号_.文字(i) == v;
  }
  const 鍵表& 番号_;
  std::vector<std::uint32_t> 枠_;
};

// What a view of a list reads, and in which order.
struct 対象の読み方 {
  QString 表;  // the list's table
  QString L;   // the same, quoted
  bool 宛名専用 = false;
  bool 家族 = false;
  QString T鍵, L鍵;  // the order's key, of the register or of the list; empty for none
  bool 降順 = false;
  QString 担当;  // "T.担当ID = ?" on a client
  QVariantList 値;
};

// About how many rows a table holds: its last rowid; 0 when it has none.
qint64 末尾rowid(const QString& L) {
  try {
    return db::scalar(共通接続, "SELECT max(rowid) FROM " + L).toLongLong();
  } catch (const db::DbError&) {
    return 0;
  }
}

const QString& 一() {
  static const QString s = QStringLiteral("1");
  return s;
}
const QString& 無し() {
  static const QString s = QStringLiteral("無し");
  return s;
}

// The text of a running number. Every computation numbers its targets from
// 1 again: the texts up to the longest list's length are made once and
// shared (on 共通接続's thread, as all of this).
QString 番号文字(qint64 n) {
  static std::vector<QString> 既製;
  if (n < 1 || n > 65000) return QString::number(n);
  while (qint64(既製.size()) < n) 既製.push_back(QString::number(qint64(既製.size()) + 1));
  return 既製[std::size_t(n - 1)];
}

// One statement that joins and sorts; each row a target.
std::vector<印刷対象者> 並べた文で読む(const 対象の読み方& w) {
  const QString 担当 = w.担当.isEmpty() ? QString() : " AND " + w.担当;
  QString sql;
  if (w.宛名専用) {
    // One target per marked customer: the register's rows of the customers
    // the list marks, so no row of the list is compared with another.
    sql = "SELECT T.顧客ID, T.氏名 FROM MT_顧客台帳 AS T WHERE T.顧客ID IN (SELECT 顧客ID FROM " + w.L +
          " WHERE 抽出個人 = 1)" + 担当;
  } else {
    sql = QString("SELECT T.顧客ID, ") +
          (w.家族 ? "substr(T.氏名, 1, instr(T.氏名, ' ')) || ifnull(L.名前, '')" : "NULL") + ", L.ID2 FROM " + w.L +
          " AS L, MT_顧客台帳 AS T WHERE L.抽出個別 = 1 AND T.顧客ID = L.顧客ID" + 担当;
  }
  const QString& 鍵 = w.T鍵.isEmpty() ? w.L鍵 : w.T鍵;
  if (!鍵.isEmpty()) sql += " ORDER BY " + 鍵 + (w.降順 ? " DESC" : "");
  std::vector<印刷対象者> 表;
  db::Query q(共通接続, sql, w.値);
  while (q.next()) {
    印刷対象者 t;
    t.連番 = 番号文字(qint64(表.size()) + 1);
    t.抽出値 = 一();  // only marked rows are selected
    t.顧客ID = q.text(0).trimmed();
    if (w.宛名専用) {
      t.氏名 = q.text(1).trimmed();
    } else {
      t.ID2 = q.text(2);
      t.氏名 = w.家族 ? q.text(1).trimmed() : 無し();
    }
    表.push_back(std::move(t));
  }
  return 表;
}

// Whether the list's 顧客ID meets the register's as SQLite compares the two
// columns here, with neither value converted: a column of text or blob
// affinity. One of numeric affinity would have the register's texts read as
// numbers.
bool 変換無しで突合せ(const QString& 表) {
  const QString 型 =
      db::scalar(共通接続, "SELECT upper(type) FROM pragma_table_info(?) WHERE name = '顧客ID' COLLATE NOCASE "
                        "ORDER BY cid LIMIT 1",
                 {表})
          .toString();
  if (型.contains(QStringLiteral("INT"))) return false;
  for (const char* t : {"CHAR", "CLOB", "TEXT", "BLOB"})
    if (型.contains(QLatin1String(t))) return true;
  return 型.isEmpty();
}

// The same targets from the register read once and the list matched
// against it in memory, then sorted here as SQLite sorts: cheaper than a
// search of the register per row once the list holds about half as many
// rows as the register or more. Ties stay as SQLite's plan for the
// statement leaves them, the list walked first: the list's rows in the
// list's order; the address list's customers, which come from the list of
// IDs, by 顧客ID. False, with nothing read, for a list it does not serve: a
// family list, one whose 顧客ID is of numeric affinity (SQLite would walk
// the register first), and a short one.
bool 突合せで読める(const 対象の読み方& w) {
  if (w.家族) return false;
  const qint64 L行 = 末尾rowid(w.L), T行 = 末尾rowid(QStringLiteral("MT_顧客台帳"));
  return 2 * L行 >= T行 && 変換無しで突合せ(w.表);
}

bool 突合せで読む(const 対象の読み方& w, std::vector<印刷対象者>& 表) {
  if (!突合せで読める(w)) return false;
  const qint64 L行 = 末尾rowid(w.L), T行 = 末尾rowid(QStringLiteral("MT_顧客台帳"));
  // The register: customer i's ID is entry i of 番号々, its key one of 鍵々.
  struct 客 {
    QString 顧客ID, 氏名;
    std::uint32_t 鍵;
    bool 出た = false;
  };
  std::vector<客> 客々;
  鍵表 番号々, 鍵々;
  客々.reserve(std::size_t(std::clamp<qint64>(T行, 0, 200000)));
  番号々.予約(客々.capacity());
  {
    QString sql = "SELECT T.顧客ID, " + QString(w.宛名専用 ? "T.氏名" : "NULL") + ", " +
                  (w.T鍵.isEmpty() ? QStringLiteral("NULL") : w.T鍵) + " FROM MT_顧客台帳 AS T";
    if (!w.担当.isEmpty()) sql += " WHERE " + w.担当;
    db::Query q(共通接続, sql, w.値);
    while (q.next()) {
      番号々.読む(q, 0);
      客々.push_back({q.text(0).trimmed(), w.宛名専用 ? q.text(1).trimmed() : QString(),
                    w.T鍵.isEmpty() ? 0 : 鍵々.読む(q, 2)});
    }
  }
  顧客索引 索引(番号々);
  索引.作る(std::uint32_t(客々.size()));
  // The list in its own order; each target with its key's entry and, in the
  // address list, its customer, whose ID breaks ties.
  std::vector<std::uint32_t> 鍵, 顧客;
  const std::size_t 見込み = std::size_t(std::clamp<qint64>(L行, 0, 200000));
  表.reserve(見込み);
  鍵.reserve(見込み);
  const QString sql = w.宛名専用 ? "SELECT L.顧客ID FROM " + w.L + " AS L WHERE L.抽出個人 = 1"
                                 : "SELECT L.顧客ID, L.ID2, " + (w.L鍵.isEmpty() ? QStringLiteral("NULL") : w.L鍵) +
                                       " FROM " + w.L + " AS L WHERE L.抽出個別 = 1";
  db::Query q(共通接続, sql);
  while (q.next()) {
    // Only a text or a blob can equal a customer's ID.
    const db::Query::Type 型 = q.type(0);
    if (型 != db::Query::Type::Text && 型 != db::Query::Type::Blob) continue;
    const std::uint32_t i = 索引.探す(型, q.utf8(0));
    if (i == 顧客索引::空) continue;
    客& k = 客々[i];
    印刷対象者 t;
    t.抽出値 = 一();
    t.顧客ID = k.顧客ID;
    if (w.宛名専用) {
      if (k.出た) continue;
      k.出た = true;
      t.氏名 = k.氏名;
      顧客.push_back(i);
    } else {
      t.ID2 = q.type(1) == db::Query::Type::Integer ? 番号文字(q.integer(1)) : q.text(1);
      t.氏名 = 無し();
    }
    鍵.push_back(w.L鍵.isEmpty() ? k.鍵 : 鍵々.読む(q, 2));
    表.push_back(std::move(t));
  }
  const bool 並べる = !w.T鍵.isEmpty() || !w.L鍵.isEmpty();
  const auto 前か = [&](std::uint32_t a, std::uint32_t b) {
    if (並べる)
      if (const int r = w.降順 ? 鍵々.比較(鍵[b], 鍵[a]) : 鍵々.比較(鍵[a], 鍵[b])) return r < 0;
    return w.宛名専用 && 番号々.比較(顧客[a], 顧客[b]) < 0;
  };
  std::vector<std::uint32_t> 順(表.size());
  for (std::uint32_t i = 0; i < 順.size(); ++i) 順[i] = i;
  // A list is mostly kept in the order asked for already.
  if (!std::is_sorted(順.begin(), 順.end(), 前か)) {
    std::stable_sort(順.begin(), 順.end(), 前か);
    std::vector<印刷対象者> 並べた;
    並べた.reserve(順.size());
    for (const std::uint32_t i : 順) 並べた.push_back(std::move(表[i]));
    表 = std::move(並べた);
  }
  for (std::size_t i = 0; i < 表.size(); ++i) 表[i].連番 = 番号文字(qint64(i) + 1);
  return true;
}

対象の読み方 読み方(const QString& リスト名, bool 宛名専用, DM並び 並び) {
  const QString 区分 = FUN抽出区分取得(リスト名);
  対象の読み方 w;
  w.表 = DMリスト表(リスト名);
  w.L = 引用(w.表);
  w.宛名専用 = 宛名専用;
  w.家族 = !宛名専用 && 区分 == QStringLiteral("顧客家族");
  switch (並び) {
    case DM並び::訪問順: w.T鍵 = QStringLiteral("T.訪問順"); break;
    case DM並び::アイウエオ順:
      // the readings' sort keys, made once per customer, compare as bytes
      w.T鍵 = QStringLiteral("ja_key(T.顧客かな名)");
      break;
    case DM並び::購入額順:
      if (宛名専用) break;  // the screen never offers it there
      w.降順 = true;
      if (区分 == QStringLiteral("買上累計")) w.L鍵 = QStringLiteral("Val(L.お買上累計)");
      else if (区分 == QStringLiteral("クレジット")) w.L鍵 = QStringLiteral("L.商品価格");
      else w.L鍵 = QStringLiteral("Val(L.購入価格)");
      break;
    case DM並び::無し: break;
  }
  if (クライアント()) {
    w.担当 = QStringLiteral("T.担当ID = ?");
    w.値 << QString::number(本機担当ID);
  }
  return w;
}

}  // namespace

std::vector<印刷対象者> 印刷対象者算出(const QString& リスト名, bool 宛名専用, DM並び 並び) {
  const 対象の読み方 w = 読み方(リスト名, 宛名専用, 並び);
  std::vector<印刷対象者> 表;
  if (!突合せで読む(w, 表)) 表 = 並べた文で読む(w);
  return 表;
}

int32_t 印刷対象者数(const QString& リスト名, bool 宛名専用) {
  const 対象の読み方 w = 読み方(リスト名, 宛名専用, DM並び::無し);
  // The match in memory takes only a text or a blob for an ID; the
  // statement would compare any value.
  const QString 型 = 突合せで読める(w) ? QStringLiteral(" AND typeof(L.顧客ID) IN ('text', 'blob')") : QString();
  const QString 担当 = w.担当.isEmpty() ? QString() : " AND " + w.担当;
  const QString sql = w.宛名専用 ? "SELECT COUNT(*) FROM MT_顧客台帳 AS T WHERE T.顧客ID IN (SELECT L.顧客ID FROM " +
                                       w.L + " AS L WHERE L.抽出個人 = 1" + 型 + ")" + 担当
                                 : "SELECT COUNT(*) FROM " + w.L +
                                       " AS L, MT_顧客台帳 AS T WHERE L.抽出個別 = 1 AND T.顧客ID = L.顧客ID" + 型 + 担当;
  return int32_t(db::scalar(共通接続, sql, w.値).toLongLong());
}

int32_t DM総頁数(int64_t n, int64_t 頁当たり) {
  if (n <= 0 || 頁当たり <= 0) return 1;
  return int32_t((n + 頁当たり - 1) / 頁当たり);
}

int32_t FUN次開始値算出(int32_t 頁, int32_t N, int32_t L) {
  if (頁 <= 0) return 0;
  const int64_t 前 = int64_t(頁) * L;
  return 前 <= N ? int32_t(前) : N + 1;
}

bool DM読込み選択(bool 宛名専用, const QString& 区分, DM読込み& 読込み) {
  if (宛名専用) {
    読込み = DM読込み::宛名印刷用;
    return true;
  }
  static const std::pair<const char*, DM読込み> 表[] = {
      {"買上累計", DM読込み::お買上額}, {"クレジット", DM読込み::クレジット}, {"購入記録", DM読込み::購入記録},
      {"保有記録", DM読込み::保有記録}, {"顧客家族", DM読込み::家族名},     {"顧客基本", DM読込み::基本抽出}};
  for (const auto& [k, v] : 表)
    if (区分 == QString::fromUtf8(k)) {
      読込み = v;
      return true;
    }
  return false;
}

namespace {

struct 列定義 {
  QString 式;
  QString 見出し;
  int 金額 = 0;  // formatted "#,#" while the grid is filled
};

// What a loader shows: its columns with the grid's widths and alignments,
// the key of its purchase order, and which columns show as era dates.
struct 格子の形 {
  DM格子 g;
  std::vector<列定義> 列;
  QString 金額順;
  int 日付列 = 0;  // grid column shown as an era date
  bool 年月列 = false;
};

格子の形 格子の形を決める(DM読込み 読込み) {
  格子の形 形;
  DM格子& g = 形.g;
  std::vector<列定義>& 列 = 形.列;
  const bool 宛名 = 読込み == DM読込み::宛名印刷用;
  const auto 主 = [&](const QString& 名前式) {
    列.push_back({宛名 ? "T.顧客ID" : "L.ID2", 宛名 ? "顧客ID" : "ID2"});
    列.push_back({宛名 ? "L.抽出個人" : "L.抽出個別", 宛名 ? "抽出個人" : "抽出個別"});
    列.push_back({"T.顧客ID", "顧客ID"});
    列.push_back({名前式, "氏名"});
  };
  switch (読込み) {
    case DM読込み::保有記録:
    case DM読込み::購入記録:
      主("T.氏名");
      列.push_back({"L.品名", "品名"});
      列.push_back({"L.分類1名", 分類1見出し});
      列.push_back({"L.購入年月日", "購入年月日"});
      列.push_back({"L.購入価格", "購入価格", 1});
      列.push_back({"L.分類2名", 分類2見出し});
      列.push_back({"T.客層", "客層"});
      g.幅 = {600, 0, 0, 800, 1500, 2000, 1000, 1000, 1000, 1000, 600};
      g.揃え = {{8, 8}};
      形.金額順 = "Val(L.購入価格)";
      形.日付列 = 7;
      break;
    case DM読込み::お買上額: {
      主("T.氏名");
      列.push_back({"L.お買上累計", "お買上累計", 1});
      列.push_back({"L.ポイント数", "ﾎﾟｲﾝﾄ数", 1});
      列.push_back({"T.新住所", "新住所"});
      列.push_back({"T.顧客かな名", "顧客かな名"});
      列.push_back({"T.訪問順", "訪問順"});
      const double P = FUN設定値読込み(QStringLiteral("ポイント利用有無")).trimmed() == QStringLiteral("有") ? 1000 : 0;
      g.幅 = {600, 0, 0, 800, 1500, 1200, P, 3500, 1500, 700};
      g.揃え = {{5, 8}, {6, 8}};
      形.金額順 = "L.お買上累計";
      break;
    }
    case DM読込み::クレジット:
      主("T.氏名");
      列.push_back({"L.品名", "品名"});
      列.push_back({"L.品種", 分類1見出し});
      列.push_back({"L.支払方式", "支払方式"});
      列.push_back({"L.商品価格", "商品価格", 1});
      列.push_back({"L.支払総額", "支払総額", 1});
      for (const char* c : {"支払回数", "初回金", "月々払い額", "ボーナス額", "開始年月", "終了年月", "ボーナス月１",
                            "ボーナス月２"})
        列.push_back({"L." + 引用(QString::fromUtf8(c)), QString::fromUtf8(c)});
      g.幅 = {600, 0, 0, 800, 1500, 2000};
      for (int c = 6; c <= 17; ++c) g.幅.push_back(1000);
      g.揃え = {{8, 8}, {9, 8}, {16, 8}, {17, 8}};
      形.金額順 = "L.商品価格";
      形.年月列 = true;
      break;
    case DM読込み::家族名:
    case DM読込み::基本抽出:
    case DM読込み::宛名印刷用:
      主(読込み == DM読込み::家族名 ? "substr(T.氏名, 1, instr(T.氏名, ' ')) || ifnull(L.名前, '')" : "T.氏名");
      列.push_back({"T.新住所", "住所"});
      列.push_back({"T.郵便番号", "郵便番号"});
      列.push_back({"T.顧客かな名", "顧客かな名"});
      列.push_back({"T.訪問順", "訪問順"});
      if (宛名) 列.push_back({"T.客層", "客層"});
      g.幅 = {600, 0, 0, 800, 1500, 3500, 1000, 1500, 700, 700};
      g.揃え = {{5, 1}, {6, 1}};
      break;
  }
  g.購入額順可 = !形.金額順.isEmpty();
  for (const 列定義& c : 列) g.見出し << c.見出し;
  return 形;
}

// One part of the order's key; the rows are sorted here by it, cheaper than
// SQLite's sort of whole rows.
struct 鍵部 {
  QString 式;
  bool 和順 = false, 降順 = false;
};

// Ties go as the targets have them: the list's rows in the list's order,
// the address view's customers by 顧客ID.
std::vector<鍵部> 並びの鍵(DM並び 並び, const QString& 金額順, bool 宛名) {
  std::vector<鍵部> 鍵式;
  if (並び == DM並び::訪問順) 鍵式.push_back({"T.訪問順"});
  else if (並び == DM並び::アイウエオ順) 鍵式.push_back({"T.顧客かな名", true});
  else if (並び == DM並び::購入額順 && !金額順.isEmpty()) 鍵式.push_back({金額順, false, true});
  if (!鍵式.empty()) 鍵式.push_back({宛名 ? "T.顧客ID" : "L.rowid"});
  return 鍵式;
}

// The shown columns, then the key's; on a client only 本機担当ID's
// customers. Throws db::DbError for a list without a table.
QString 格子の文(const std::vector<列定義>& 列, const std::vector<鍵部>& 鍵式, const QString& リスト名, bool 宛名,
                 QVariantList& 値) {
  QStringList 選択;
  for (const 列定義& c : 列) 選択 << c.式;
  for (const 鍵部& k : 鍵式) 選択 << k.式;
  QString sql = QString(宛名 ? "SELECT DISTINCT " : "SELECT ") + 選択.join(", ") + " FROM " +
                引用(DMリスト表(リスト名)) + " AS L, MT_顧客台帳 AS T WHERE T.顧客ID = L.顧客ID";
  if (クライアント()) {
    sql += " AND T.担当ID = ?";
    値 << QString::number(本機担当ID);
  }
  return sql;
}

void 鍵で並べる(std::vector<QStringList>& 行, const std::vector<QByteArray>& 鍵) {
  if (鍵.empty() || std::is_sorted(鍵.begin(), 鍵.end())) return;
  std::vector<std::uint32_t> 順(鍵.size());
  std::iota(順.begin(), 順.end(), 0u);
  std::stable_sort(順.begin(), 順.end(), [&](std::uint32_t a, std::uint32_t b) { return 鍵[a] < 鍵[b]; });
  std::vector<QStringList> 並べた(順.size());
  for (std::size_t i = 0; i < 順.size(); ++i) 並べた[i] = std::move(行[順[i]]);
  行.swap(並べた);
}

// The rows of the columns in the order asked, amounts formatted.
std::vector<QStringList> 並べて読む(const std::vector<列定義>& 列, const QString& 金額順, bool 宛名,
                                      const QString& リスト名, DM並び 並び) {
  const std::vector<鍵部> 鍵式 = 並びの鍵(並び, 金額順, 宛名);
  QVariantList 値;
  db::Query q(共通接続, 格子の文(列, 鍵式, リスト名, 宛名, 値), 値);
  std::vector<QStringList> 行;
  std::vector<QByteArray> 鍵;
  std::vector<db::列の文字> 文字(列.size());
  while (q.next()) {
    if (!鍵式.empty()) {
      QByteArray k;
      for (size_t i = 0; i < 鍵式.size(); ++i)
        日本語順::並び鍵に足す(k, q, int(列.size() + i), 鍵式[i].和順, 鍵式[i].降順);
      鍵.push_back(std::move(k));
    }
    QStringList r;
    r.reserve(qsizetype(列.size()));
    for (int i = 0; i < int(列.size()); ++i) {
      QString v = 文字[size_t(i)].取る(q, i);
      if (列[size_t(i)].金額) v = q.isNull(i) ? QString() : vb::Format(q.number(i), QStringLiteral("#,#"));
      r << v;
    }
    行.push_back(std::move(r));
  }
  鍵で並べる(行, 鍵);
  return 行;
}

// The stored dates and months of a row as the grid shows them: in era form.
void 日付を見せる(QStringList& r, const 格子の形& 形) {
  if (形.日付列) {
    const QString e = FUN日付入力変換(r[形.日付列 - 1], QStringLiteral("g ee mm dd"));
    r[形.日付列 - 1] = e == QStringLiteral("エラー") ? QString() : e;
  }
  if (形.年月列)
    for (int c : {14, 15}) {
      // A stored month ("2024/01") reads as its first day.
      static const QRegularExpression 年月(QStringLiteral("^\\s*\\d{4}/\\d{1,2}\\s*$"));
      QString v = r[c - 1];
      if (年月.match(v).hasMatch()) v = v.trimmed() + "/01";
      r[c - 1] = FUN日付変換(v, QStringLiteral("g ee mm"), 日付エラー文);
    }
}

}  // namespace

DM格子 DM格子読込み(DM読込み 読込み, const QString& リスト名, DM並び 並び, int16_t& 不具合) {
  const bool 宛名 = 読込み == DM読込み::宛名印刷用;
  const 格子の形 形 = 格子の形を決める(読込み);
  DM格子 g = 形.g;
  try {
    g.行 = 並べて読む(形.列, 形.金額順, 宛名, リスト名, 並び);
  } catch (const db::DbError&) {
    if (宛名) throw;
    不具合 = 1;
    return g;
  }
  if (形.日付列 || 形.年月列)
    for (QStringList& r : g.行) 日付を見せる(r, 形);
  return g;
}

bool DM格子文作成(DM読込み 読込み, const QString& リスト名, DM並び 並び, DM格子文& 文) {
  if (読込み != DM読込み::基本抽出 && 読込み != DM読込み::家族名 && 読込み != DM読込み::宛名印刷用) return false;
  const bool 宛名 = 読込み == DM読込み::宛名印刷用;
  const 格子の形 形 = 格子の形を決める(読込み);
  if (形.日付列 || 形.年月列 || std::any_of(形.列.begin(), 形.列.end(), [](const 列定義& c) { return c.金額 != 0; }))
    return false;
  const std::vector<鍵部> 鍵式 = 並びの鍵(並び, 形.金額順, 宛名);
  文 = {};
  文.形 = 形.g;  // also where the statement cannot be made
  文.列数 = int(形.列.size());
  for (const 鍵部& k : 鍵式) 文.鍵.emplace_back(k.和順, k.降順);
  文.SQL = 格子の文(形.列, 鍵式, リスト名, 宛名, 文.値);
  return true;
}

QByteArray DM格子文::並び鍵(const db::Query& q) const {
  QByteArray k;
  for (size_t i = 0; i < 鍵.size(); ++i) 日本語順::並び鍵に足す(k, q, 列数 + int(i), 鍵[i].first, 鍵[i].second);
  return k;
}

std::vector<QString> DM格子の行順(DM読込み 読込み, const QString& リスト名, DM並び 並び, int16_t& 不具合) {
  const bool 宛名 = 読込み == DM読込み::宛名印刷用;
  格子の形 形 = 格子の形を決める(読込み);
  形.列.resize(1);  // only the first column: the address view counts each customer once
  std::vector<QStringList> 行;
  try {
    行 = 並べて読む(形.列, 形.金額順, 宛名, リスト名, 並び);
  } catch (const db::DbError&) {
    if (宛名) throw;
    不具合 = 1;
    return {};
  }
  std::vector<QString> 先頭(行.size());
  for (size_t r = 0; r < 行.size(); ++r) 先頭[r] = 行[r].value(0);
  return 先頭;
}

void 宛名印刷用住所氏名取得(const QString& 顧客ID, QString& 氏名, QString& 住所, QString& 郵便番号) {
  氏名.clear();
  住所.clear();
  QString 番号;
  db::Query q(共通接続, "SELECT 氏名, 新住所, 郵便番号 FROM MT_顧客台帳 WHERE 顧客ID = ?", {顧客ID});
  if (q.next()) {
    氏名 = q.text(0);
    住所 = q.text(1);
    番号 = q.text(2);
  }
  // The last four characters, also where they reach into the first three;
  // no code prints nothing, never a lone "-".
  郵便番号 = 番号.trimmed().isEmpty() ? QString() : 番号.left(3) + "-" + 番号.right(4);
}

int DM抽出切替(const QString& リスト名, bool 宛名専用, const QString& 顧客ID, const QString& 行キー) {
  const QString L = 引用(DMリスト表(リスト名));
  if (宛名専用)
    db::exec(共通接続,
             "UPDATE " + L + " SET 抽出個人 = CASE WHEN 抽出個人 = 1 THEN 0 ELSE 1 END WHERE 顧客ID = ?", {顧客ID});
  else
    db::exec(共通接続, "UPDATE " + L + " SET 抽出個別 = CASE WHEN 抽出個別 = 1 THEN 0 ELSE 1 END WHERE ID2 = ?",
             {行キー.trimmed().toLongLong()});
  return FUN抽出値(リスト名, 宛名専用, 顧客ID, 行キー);
}

int FUN抽出値(const QString& リスト名, bool 宛名専用, const QString& 顧客ID, const QString& 行キー) {
  const QString L = 引用(DMリスト表(リスト名));
  const QVariant v = 宛名専用
                         ? db::scalar(共通接続, "SELECT DISTINCT 抽出個人 FROM " + L + " WHERE 顧客ID = ?", {顧客ID})
                         : db::scalar(共通接続, "SELECT DISTINCT 抽出個別 FROM " + L + " WHERE ID2 = ?",
                                      {行キー.trimmed().toLongLong()});
  return v.isNull() ? 0 : v.toInt();
}

void DM対象者反転(const QString& リスト名, bool 宛名専用) {
  const QString L = 引用(DMリスト表(リスト名));
  const QString 列 = 宛名専用 ? QStringLiteral("抽出個人") : QStringLiteral("抽出個別");
  QString sql = "UPDATE " + L + " SET " + 列 + " = CASE WHEN " + 列 + " = 0 THEN 1 ELSE 0 END";
  QVariantList 値;
  if (クライアント()) {
    sql += QStringLiteral(" WHERE 顧客ID IN (SELECT 顧客ID FROM MT_顧客台帳 WHERE 担当ID = ?)");
    値 << QString::number(本機担当ID);
  }
  db::exec(共通接続, sql, 値);
}
