#include "customers/extraction.h"

#include <QSet>
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>
#include <stdexcept>

#include "common/globals.h"
#include "common/half_width_kana.h"
#include "customers/saved_lists.h"
#include "masters/list_table_names.h"
#include "platform/db.h"
#include "platform/sql_functions.h"
#include "platform/text.h"

namespace 抽出 {

namespace {

QString 引用(const QString& 名) { return db::識別子(名); }
QString 欄(const QString& 表, const QString& 列) { return 引用(表) + "." + 引用(列); }

const QString 台帳 = QStringLiteral("MT_顧客台帳");
const QString 集計 = QStringLiteral("お買上集計用クエリー");

// A customer's total of a run (0 お買上累計, 1 ポイント数) as the list's
// statement reads it; CAST keeps the column's type and comparisons as a
// REAL column's.
QString 累計式(int 列) {
  return "CAST(参照値(" + 欄(台帳, "顧客ID") + ", " + QString::number(列) + ") AS REAL)";
}

// The select list (without the three mark columns, which follow 住所),
// the tables and the join conditions of a kind of list.
struct 形 {
  bool 重複除去 = true;
  QStringList 列;     // expressions with their names
  QStringList 名;     // the output names, in order
  QString 表;
  QStringList 結合;
  void 加える(const QString& 式, const QString& 名前) {
    列 << (式 + " AS " + 引用(名前));
    名 << 名前;
  }
  // Columns of the table 表名 under their own names.
  void 加える(const QString& 表名, std::initializer_list<const char*> 列名) {
    for (const char* c : 列名) 加える(欄(表名, c), c);
  }
};

QString 整え(const QString& 式) { return "TRIM(" + 式 + ")"; }

// One row per customer already: the register's key.
void 顧客基本の列(形& f) {
  f.重複除去 = false;
  f.加える(欄(台帳, "客層"), "客層");
  f.加える(整え(欄(台帳, "電話番号2")), "電話番号");
  f.加える(整え(欄(台帳, "郵便番号")), "郵便番号");
  f.加える(整え(欄(台帳, "家族数")), "家族数");
  f.加える(欄(台帳, "訪問順"), "訪問順");
  f.加える(欄(台帳, "地区ID"), "地区コード");
  f.表 = 引用(台帳);
}

// 集計表 names the totals where the statement is counted; empty, they are
// the run's own, read through 参照値.
void 買上累計の列(形& f, const QString& 集計表) {
  f.重複除去 = false;
  f.加える(集計表.isEmpty() ? 累計式(0) : 欄(集計, "お買上累計"), "お買上累計");
  f.加える(集計表.isEmpty() ? 累計式(1) : 欄(集計, "ポイント数"), "ポイント数");
  f.加える(欄(台帳, "客層"), "客層");
  f.加える(整え(欄(台帳, "電話番号2")), "電話番号");
  f.加える(欄(台帳, "訪問順"), "訪問順");
  if (集計表.isEmpty()) {
    f.表 = 引用(台帳);
    f.結合 << 累計式(0) + " IS NOT NULL";
  } else {
    f.表 = 引用(台帳) + " JOIN " + 集計表 + " AS " + 引用(集計) + " ON " + 欄(台帳, "顧客ID") + " = " + 欄(集計, "顧客ID");
  }
}

void 家族の列(形& f) {
  const QString K = QStringLiteral("顧客家族");
  f.加える(欄("MT_続柄", "続柄名"), "続柄名");
  f.加える(K, {"名前", "生年月日", "職業", "勤務先", "備考"});
  f.加える(欄(台帳, "訪問順"), "訪問順");
  f.加える(欄(K, "続柄ID"), "続柄ID");
  f.表 = 引用(台帳) + ", " + 引用(K) + ", " + 引用("MT_続柄");
  f.結合 << 欄(台帳, "顧客ID") + " = " + 欄(K, "顧客ID") << 欄(K, "続柄ID") + " = " + 欄("MT_続柄", "続柄ID");
}

// 保有商品 or 購入記録, the goods a customer owns or bought.
void 商品記録の列(形& f, const QString& S) {
  const bool 保有 = S == QStringLiteral("保有商品");
  f.加える(欄("MT_分類1", "分類1名"), "分類1名");
  f.加える(S, {"品名", "購入年月日"});
  if (保有) {
    // A whole amount reads as the whole number it is, not "1000.0".
    const QString p = 欄(S, "購入価格");
    f.加える(整え("iif(" + p + " = CAST(" + p + " AS INTEGER), CAST(" + p + " AS INTEGER), " + p + ")"), "購入価格");
  } else {
    f.加える(S, {"購入価格", "入出庫数"});
  }
  f.加える(欄("MT_分類2", "分類2名"), "分類2名");
  f.加える(欄(S, 保有 ? "メモ" : "商品メモ"), "メモ");
  f.加える(欄(S, "備考"), "備考");
  f.加える(欄(台帳, "訪問順"), "訪問順");
  f.加える(S, {"分類1ID", "分類2ID"});
  f.表 = 引用(台帳) + ", " + 引用("MT_分類1") + ", " + 引用("MT_分類2") + ", " + 引用(S);
  f.結合 << 欄(S, "分類1ID") + " = " + 欄("MT_分類1", "分類1ID") << 欄(台帳, "顧客ID") + " = " + 欄(S, "顧客ID")
         << 欄(S, "分類2ID") + " = " + 欄("MT_分類2", "分類2ID");
}

void クレジットの列(形& f) {
  const QString C = QStringLiteral("クレジット欄");
  // Always 品種: a caption is a heading, not a column name.
  f.加える(欄("MT_分類1", "分類1名"), "品種");
  f.加える(C, {"支払方式", "商品価格", "支払総額", "品名", "初回金", "開始年月", "終了年月", "月々払い額", "ボーナス額",
              "支払回数"});
  f.加える(欄(C, "ボーナス月A"), "ボーナス月１");
  f.加える(欄(C, "ボーナス月B"), "ボーナス月２");
  f.加える(欄(台帳, "訪問順"), "訪問順");
  f.加える(欄(C, "分類1ID"), "分類1ID");
  f.表 = 引用(台帳) + ", " + 引用("MT_分類1") + ", " + 引用(C);
  f.結合 << 欄("MT_分類1", "分類1ID") + " = " + 欄(C, "分類1ID") << 欄(台帳, "顧客ID") + " = " + 欄(C, "顧客ID");
}

形 形作成(const QString& 抽出元, bool 買上累計, const QString& 集計表) {
  形 f;
  f.加える(台帳, {"顧客ID", "顧客かな名", "氏名"});
  // Trimmed in the register's kinds, as stored in the others.
  f.加える(抽出元 == 台帳 ? 整え(欄(台帳, "新住所")) : 欄(台帳, "新住所"), "住所");
  if (抽出元 == 台帳 && 買上累計)
    買上累計の列(f, 集計表);
  else if (抽出元 == 台帳)
    顧客基本の列(f);
  else if (抽出元 == QStringLiteral("顧客家族"))
    家族の列(f);
  else if (抽出元 == QStringLiteral("保有商品") || 抽出元 == QStringLiteral("購入記録"))
    商品記録の列(f, 抽出元);
  else if (抽出元 == QStringLiteral("クレジット欄"))
    クレジットの列(f);
  else
    throw std::invalid_argument("unknown extraction source");
  return f;
}

struct 条件部 {
  QString 式;
  QStringList 値;
};

条件部 条件部作成(const QString& X, const QString& 条件名, const QString& 文数, const QStringList& 値一覧) {
  条件部 r;
  const QString v1 = 値一覧.value(0), v2 = 値一覧.value(1);
  const bool 数 = 文数 == QStringLiteral("数") || 文数 == QStringLiteral("ID");
  if (条件名 == QStringLiteral("と 一致する") || 条件名 == QStringLiteral("以外の")) {
    const bool 一致 = 条件名 == QStringLiteral("と 一致する");
    QStringList 項;
    for (const QString& v : 値一覧) {
      if (v.isEmpty()) continue;
      項 << (一致 ? "(" + X + " = ?)" : "NOT (" + X + " = ?)");
      r.値 << v;
    }
    if (!項.isEmpty()) r.式 = "(" + 項.join(一致 ? " OR " : " AND ") + ")";
  } else if (条件名 == QStringLiteral("が　含まれる")) {
    r.式 = X + " LIKE ?";
    r.値 << "%" + v1 + "%";
  } else if (条件名 == QStringLiteral("で　始まる")) {
    r.式 = X + " LIKE ?";
    r.値 << v1 + "%";
  } else if (条件名 == QStringLiteral("範囲内の") || 条件名 == QStringLiteral("範囲外の")) {
    const QString 否 = 条件名 == QStringLiteral("範囲外の") ? QStringLiteral("NOT ") : QString();
    if (数) {
      r.式 = "Val(" + X + ") " + 否 + "BETWEEN Val(?) AND Val(?)";
      r.値 << (v1.isEmpty() ? QStringLiteral("0") : v1) << (v2.isEmpty() ? QStringLiteral("0") : v2);
    } else {
      r.式 = "TRIM(" + X + ") " + 否 + "BETWEEN ? AND ?";
      r.値 << v1 << v2;
    }
  } else if (条件名 == QStringLiteral("より大きい") || 条件名 == QStringLiteral("より小さい")) {
    // Both include the value itself.
    const QString op = 条件名 == QStringLiteral("より大きい") ? QStringLiteral(">=") : QStringLiteral("<=");
    r.式 = 数 ? "(Val(" + X + ") " + op + " Val(?))" : "(" + X + " " + op + " ?)";
    r.値 << v1;
  }
  return r;
}

}  // namespace

QString 見出し語(const QString& 抽出元) {
  static const QStringList 語 = {QStringLiteral("顧客台帳"), QStringLiteral("家族欄"), QStringLiteral("保有欄"),
                                QStringLiteral("購入記録"), QStringLiteral("クレジット欄")};
  const int i = int(抽出元一覧.indexOf(抽出元));
  return i < 0 ? QString() : 語[i];
}

QVector<項目定義> 項目一覧(const QString& 抽出元) {
  if (抽出元 == 台帳)
    return {{"かな名", "顧客かな名", 3, "文"}, {"氏名", "氏名", 3, "文"},       {"電話番号", "電話番号2", 2, "文"},
            {"家族数", "家族数", 2, "数"},     {"客層", "客層", 4, "文"},       {買上累計項目, "お買上累計", 2, "数"},
            {"住所", "新住所", 3, "文"},       {"郵便番号", "郵便番号", 2, "数"}, {"地区", "地区ID", 4, "ID"}};
  // No reading of a family member is kept anywhere, so the family offers
  // no かな名.
  if (抽出元 == QStringLiteral("顧客家族"))
    return {{"続き柄", "続柄ID", 4, "ID"}, {"名前", "名前", 3, "文"},     {"生年月日", "生年月日", 2, "日"},
            {"職業", "職業", 3, "文"},     {"勤務先", "勤務先", 3, "文"}, {"備考", "備考", 3, "文"}};
  if (抽出元 == QStringLiteral("保有商品") || 抽出元 == QStringLiteral("購入記録"))
    // The memo a purchase record shows is its 商品メモ; its メモ is a flag.
    return {{分類1見出し, "分類1ID", 4, "ID"},
            {分類2見出し, "分類2ID", 4, "ID"},
            {"購入年月日", "購入年月日", 2, "日"},
            {"品名", "品名", 3, "文"},
            {"メモ", 抽出元 == QStringLiteral("購入記録") ? "商品メモ" : "メモ", 3, "文"},
            {"購入価格", "購入価格", 2, "数"},
            {"備考", "備考", 3, "文"}};
  if (抽出元 == QStringLiteral("クレジット欄"))
    return {{分類1見出し, "分類1ID", 4, "ID"},        {"品名", "品名", 3, "文"},
            {"開始年月", "開始年月", 2, "月"},         {"終了年月", "終了年月", 2, "月"},
            {"月々払い額", "月々払い額", 2, "数"},     {"ボーナス額", "ボーナス額", 2, "数"}};
  return {};
}

QStringList 条件一覧(int 種類) {
  switch (種類) {
    case 2:
      return {"範囲内の", "範囲外の", "より大きい", "より小さい"};
    case 3:
      return {"が　含まれる", "で　始まる", "と 一致する", "以外の"};
    case 4:
      return {"と 一致する", "以外の", "", ""};
  }
  return {"", "", "", ""};
}

namespace {

// ポイント数 as Val reads it; plain digits without a detour.
double 点数(const sql_functions::行の値& v, int 列) {
  if (!v.文字(列)) return v.数(列);
  const QByteArrayView t = v.utf8(列);
  const qint64 k = sql_functions::数字だけ(t);
  if (k >= 0) return double(k);
  return sql_functions::Val(QString::fromUtf8(t));
}

// A journal or customer number that is plain digits with no leading zero
// (nearly all) as its value: the value names the text and no other.
qint64 数の鍵(QByteArrayView t) {
  if (t.size() >= 18 || t.isEmpty() || t.front() == '0') return -1;
  return sql_functions::数字だけ(t);
}

// The sales of the months' journals, one entry a journal, its credit lines
// on the sales accounts summed. Numbered journals are found by their value,
// straight by position where the numbers lie close together; any other by
// its text.
class 売上一覧 {
 public:
  void 加える(QByteArrayView 番号, double 額) {
    const qint64 k = 数の鍵(番号);
    if (k < 0) {
      const auto [i, 新] = 文字位置_.try_emplace(std::string(番号.data(), std::size_t(番号.size())), 文字額_.size());
      if (新) 文字額_.push_back(額);
      else 文字額_[i->second] += 額;
    } else if (!数_.empty() && 数_.back().鍵 == k) {
      数_.back().額 += 額;
    } else {
      数_.push_back({k, 額});
    }
  }
  // Each number once, sorted, for 探す.
  void 揃える() {
    const auto 前 = [](const 項& a, const 項& b) { return a.鍵 < b.鍵; };
    if (!std::is_sorted(数_.begin(), 数_.end(), 前)) {
      std::stable_sort(数_.begin(), 数_.end(), 前);
      std::vector<項> 一;
      for (const 項& r : 数_) {
        if (!一.empty() && 一.back().鍵 == r.鍵) 一.back().額 += r.額;
        else 一.push_back(r);
      }
      数_.swap(一);
    }
    位置_.clear();
    if (数_.empty()) return;
    最小_ = 数_.front().鍵;
    const qint64 幅 = 数_.back().鍵 - 最小_ + 1;
    if (幅 > 4 * qint64(数_.size()) + 4096) return;
    位置_.assign(std::size_t(幅), -1);
    for (std::size_t i = 0; i < 数_.size(); ++i) 位置_[std::size_t(数_[i].鍵 - 最小_)] = std::int32_t(i);
  }
  // The journal's entry, or -1 when it has no sales.
  std::ptrdiff_t 探す(QByteArrayView 番号) const {
    const qint64 k = 数の鍵(番号);
    if (k < 0) {
      const auto i = 文字位置_.find(std::string(番号.data(), std::size_t(番号.size())));
      return i == 文字位置_.end() ? -1 : std::ptrdiff_t(数_.size() + i->second);
    }
    if (!位置_.empty()) {
      if (k < 最小_ || k - 最小_ >= qint64(位置_.size())) return -1;
      return 位置_[std::size_t(k - 最小_)];
    }
    const auto i = std::partition_point(数_.begin(), 数_.end(), [k](const 項& r) { return r.鍵 < k; });
    return i == 数_.end() || i->鍵 != k ? -1 : std::ptrdiff_t(i - 数_.begin());
  }
  double 額(std::ptrdiff_t i) const {
    const std::size_t n = std::size_t(i);
    return n < 数_.size() ? 数_[n].額 : 文字額_[n - 数_.size()];
  }
  std::size_t 件数() const { return 数_.size() + 文字額_.size(); }

 private:
  struct 項 {
    qint64 鍵;
    double 額;
  };
  std::vector<項> 数_;
  std::vector<std::int32_t> 位置_;  // by 鍵 - 最小_, when the numbers are dense
  qint64 最小_ = 0;
  std::unordered_map<std::string, std::size_t> 文字位置_;
  std::vector<double> 文字額_;
};


struct 累計 {
  double 金額 = 0, 点 = 0;
};

// The customers' totals, each at a place of its own. Numeric IDs (nearly
// all) near the first one seen are found straight by their number, any
// other through a map.
class 顧客別累計 {
 public:
  std::int32_t 位置(QByteArrayView 顧客ID) {
    const qint64 k = 数の鍵(顧客ID);
    if (k < 0) {
      const auto [i, 新] = 文字_.try_emplace(std::string(顧客ID.data(), std::size_t(顧客ID.size())), 0);
      if (新) i->second = 加える();
      return i->second;
    }
    if (値_.empty() && 近_.empty()) 基_ = std::max<qint64>(0, k - 窓 / 4);
    const qint64 d = k - 基_;
    std::int32_t* p;
    if (d >= 0 && d < 窓) {
      if (std::size_t(d) >= 近_.size()) 近_.resize(std::size_t(d) + 1, -1);
      p = &近_[std::size_t(d)];
    } else {
      p = &遠_.try_emplace(k, -1).first->second;
    }
    if (*p < 0) *p = 加える();
    return *p;
  }
  // The customer's place, or -1 when it has no totals.
  std::int32_t 探す(QByteArrayView 顧客ID) const {
    const qint64 k = 数の鍵(顧客ID);
    if (k < 0) {
      const auto i = 文字_.find(std::string(顧客ID.data(), std::size_t(顧客ID.size())));
      return i == 文字_.end() ? -1 : i->second;
    }
    const qint64 d = k - 基_;
    if (d >= 0 && d < qint64(近_.size())) return 近_[std::size_t(d)];
    const auto i = 遠_.find(k);
    return i == 遠_.end() ? -1 : i->second;
  }
  累計& operator[](std::int32_t 位置) { return 値_[std::size_t(位置)]; }
  const 累計& operator[](std::int32_t 位置) const { return 値_[std::size_t(位置)]; }

 private:
  static constexpr qint64 窓 = qint64(1) << 22;
  std::int32_t 加える() {
    値_.emplace_back();
    return std::int32_t(値_.size() - 1);
  }
  std::vector<累計> 値_;
  qint64 基_ = 0;
  std::vector<std::int32_t> 近_;  // by number - 基_
  std::unordered_map<qint64, std::int32_t> 遠_;
  std::unordered_map<std::string, std::int32_t> 文字_;
};

}  // namespace

struct 買上累計表::中身 {
  顧客別累計 顧客;
  std::optional<sql_functions::参照値> 参照;
};

買上累計表::~買上累計表() = default;

void 買上累計表::投げ直す() const { 中_->参照->投げ直す(); }

買上累計表::買上累計表(const QString& 開始年月, const QString& 終了年月) : 中_(std::make_unique<中身>()) {
  // The sales lines and then the goods lines of the months, each read
  // inside its statement's loop and matched by journal number. Each goods
  // line's points count once, and each journal's sales once for every
  // customer its goods lines name.
  売上一覧 売上;
  {
    sql_functions::行送り 送り(共通接続.handle(), [&](const sql_functions::行の値& v) { 売上.加える(v.utf8(0), v.数(1)); });
    送り.下で([&] {
      db::scalar(共通接続,
                 "SELECT 行送り(仕訳番号, 金額) FROM 仕訳帳 WHERE 処理年月 >= ? AND 処理年月 <= ? "
                 "AND 科目ID >= '41' AND 科目ID < '42' AND 貸借区分 = -1",
                 {開始年月, 終了年月});
    });
  }
  売上.揃える();
  顧客別累計& 顧客 = 中_->顧客;
  {
    // The first customer each journal's sales went to, and any other.
    std::vector<std::int32_t> 一人目(売上.件数(), -1);
    std::set<std::pair<std::ptrdiff_t, std::int32_t>> 他の客;
    sql_functions::行送り 送り(共通接続.handle(), [&](const sql_functions::行の値& v) {
      const std::ptrdiff_t j = 売上.探す(v.utf8(0));
      if (j < 0) return;
      const std::int32_t 客 = 顧客.位置(v.utf8(1));
      累計& r = 顧客[客];
      r.点 += 点数(v, 2);
      std::int32_t& 先 = 一人目[std::size_t(j)];
      if (先 < 0) {
        先 = 客;
        r.金額 += 売上.額(j);
      } else if (先 != 客 && 他の客.emplace(j, 客).second) {
        r.金額 += 売上.額(j);
      }
    });
    送り.下で([&] {
      db::scalar(共通接続,
                 "SELECT 行送り(仕訳番号, 仕客ID, ポイント数) FROM 商品出納帳 WHERE 処理年月 >= ? AND 処理年月 <= ?",
                 {開始年月, 終了年月});
    });
  }
  中_->参照.emplace(共通接続.handle(), [&顧客](const sql_functions::行の値& v) -> std::optional<double> {
    const std::int32_t p = 顧客.探す(v.utf8(0));
    if (p < 0) return std::nullopt;
    const 累計& r = 顧客[p];
    return v.数(1) == 0 ? r.金額 : r.点;
  });
}

namespace {

// The column the condition tests, and as it reads where the statement is
// counted (the totals named as their query).
struct 比較列 {
  QString 式, 数え式;
};

比較列 比較列作成(const 条件& c, bool 買上累計) {
  for (const 項目定義& d : 項目一覧(c.抽出元))
    if (d.見出し == c.項目) {
      const QString X = 買上累計 ? 累計式(0) : 欄(c.抽出元, d.列);
      return {X, 買上累計 ? 欄(集計, "お買上累計") : X};
    }
  throw std::invalid_argument("unknown extraction item");
}

// The customers of the earlier list, as a condition; empty for a new list.
QString 重ね条件(const 条件& c) {
  if (c.重ね元.isEmpty()) return {};
  if (リスト名::照合形(c.重ね元) == リスト名::照合形(c.保存先))
    throw db::DbError(db::ErrorKind::Other, 0, QStringLiteral("重ね元と 保存先が 同じです"));
  const QString 元表 = リスト名::リスト実表(c.重ね元);
  if (元表.isEmpty()) throw db::DbError(db::ErrorKind::Other, 0, QStringLiteral("重ね元の 表が 有りません"));
  // One row per customer of the result, however many rows the earlier
  // list holds for them.
  return 欄(台帳, "顧客ID") + " IN (SELECT 顧客ID FROM main." + 引用(元表) + ")";
}

// The WHERE terms: the earlier list's customers, the kind's joins, the
// condition.
QStringList 条件の項(const 形& g, const QString& 重ね, const QString& 式) {
  QStringList 項 = g.結合;
  if (!重ね.isEmpty()) 項.prepend(重ね);
  if (!式.isEmpty()) 項 << 式;
  return 項;
}

QString 選択文(const 形& g, const QString& 列, const QStringList& 項) {
  QString s = "SELECT " + QString(g.重複除去 ? "DISTINCT " : "") + 列 + " FROM " + g.表;
  if (!項.isEmpty()) s += " WHERE " + 項.join(" AND ");
  return s;
}

// The statement as it is counted against the limit: each value written out
// in place of its mark, in quotes.
int 数えた長さ(const QString& 保存先, const 形& 数え形, const QStringList& 数え項, const QStringList& 値) {
  const QString s = "CREATE TABLE " + 引用(保存先) + " AS " + 選択文(数え形, 数え形.列.join(", "), 数え項);
  int 長さ = int(s.length()) - int(値.size());
  for (const QString& v : 値) 長さ += int(v.length()) + 2;
  return 長さ;
}

// The marks and ID2 follow 住所.
QString 印付きの列(const QStringList& 列, const QStringList& 名, const QString& 番号) {
  QStringList 外;
  for (int i = 0; i < 列.size(); ++i) {
    外 << 列[i];
    if (名[i] == QStringLiteral("住所"))
      外 << "CAST(1 AS INTEGER) AS 抽出個人"
         << "CAST(1 AS INTEGER) AS 抽出個別"
         << "CAST(" + 番号 + " AS INTEGER) AS ID2";
  }
  return 外.join(", ");
}

// The list's table, ID2 numbered or left empty. ID2 numbers the rows in
// 訪問順, rows without one first, rows of one 訪問順 in the order the
// statement makes them: 順位 gives each row its number from the rows'
// 訪問順 counted beforehand, so the rows are neither sorted nor written
// twice. Rows made distinct are counted over the composed rows; the
// register's rows are one per customer already.
QString 作表文(const QString& 保存先, const 形& f, const QStringList& 項, bool 番号付き) {
  const auto 番号 = [番号付き](const QString& 訪問順) { return 番号付き ? "順位(" + 訪問順 + ")" : QStringLiteral("NULL"); };
  const QString 先 = "CREATE TABLE main." + 引用(保存先) + " AS ";
  if (!f.重複除去) return 先 + 選択文(f, 印付きの列(f.列, f.名, 番号(欄(台帳, "訪問順"))), 項);
  QStringList 名;
  for (const QString& n : f.名) 名 << 引用(n);
  return 先 + "SELECT " + 印付きの列(名, f.名, 番号(引用("訪問順"))) + " FROM (" + 選択文(f, f.列.join(", "), 項) + ")";
}

}  // namespace

文 抽出文作成(const 条件& c) {
  const bool 買上累計 = c.抽出元 == 台帳 && c.項目 == 買上累計項目;
  const 形 f = 形作成(c.抽出元, 買上累計, QString());
  // Counted as the statement reads with the totals named as their query.
  const 形 数え形 = 形作成(c.抽出元, 買上累計, 引用(集計));
  const 比較列 X = 比較列作成(c, 買上累計);
  const QString 重ね = 重ね条件(c);
  // A reading compares in the half-width form the register stores.
  QStringList 値 = c.値;
  if (c.抽出元 == 台帳 && c.項目 == QStringLiteral("かな名"))
    for (QString& v : 値) v = FUN読み検索形(v);
  const 条件部 p = 条件部作成(X.式, c.条件名, c.文数, 値);
  const QStringList 項 = 条件の項(f, 重ね, p.式);
  文 r;
  r.長さ = 数えた長さ(c.保存先, 数え形, 条件の項(数え形, 重ね, 条件部作成(X.数え式, c.条件名, c.文数, 値).式), p.値);
  r.sql = 作表文(c.保存先, f, 項, false);
  r.番号付き = 作表文(c.保存先, f, 項, true);
  r.訪問順一覧 = "SELECT " + 引用("訪問順") + " FROM (" + 選択文(f, f.列.join(", "), 項) + ")";
  for (const QString& v : p.値) r.値 << v;
  return r;
}

int 抽出実行(const 条件& c, const std::function<void(int, int)>& 進捗) {
  if (c.保存先.trimmed().isEmpty() || リスト名::システム表(c.保存先))
    throw db::DbError(db::ErrorKind::Other, 0, QStringLiteral("保存先の名前は 使用できません"));
  const 文 s = 抽出文作成(c);
  db::Transaction t(共通接続);
  std::optional<買上累計表> 累計;
  if (c.抽出元 == 台帳 && c.項目 == 買上累計項目) 累計.emplace(c.開始年月, c.終了年月);
  const QString 旧表 = リスト名::リスト実表(c.保存先);
  const QString 同名 = リスト名::同名表(c.保存先);
  if (!同名.isEmpty() && 同名 != 旧表)
    throw db::DbError(db::ErrorKind::Other, 0, QStringLiteral("保存先は 抽出済みリストでは 有りません"));
  if (!旧表.isEmpty()) db::exec(共通接続, "DROP TABLE main." + 引用(旧表));
  db::Query 訪問順(共通接続, s.訪問順一覧, s.値);
  sql_functions::順位付け 番号(共通接続.handle(), 訪問順, [&進捗](qint64 済み, qint64 全体) {
    if (進捗) 進捗(int(済み), int(全体));
  });
  try {
    db::exec(共通接続, s.番号付き, s.値);
  } catch (const db::DbError&) {
    番号.投げ直す();
    if (累計) 累計->投げ直す();
    throw;
  }
  // Both statements read the same rows in one transaction.
  if (!番号.揃った()) throw db::DbError(db::ErrorKind::Other, 0, QStringLiteral("抽出した行の 数が 合いません"));
  const int 行数 = int(番号.全体());
  if (行数 == 0 && 進捗) 進捗(0, 0);
  抽出済み題名登録(c.抽出元, c.項目, c.重ね元, c.保存先);
  t.commit();
  return 行数;
}

QString FUN保存先ファイル名自動作成(const QDate& 日付) {
  const QString 基 = "抽出データ" + 日付.toString(QStringLiteral("yyyy年MM月dd日"));
  QSet<qint64> 使用;
  bool 有り = false;
  {
    db::Query q(共通接続, "SELECT フアイル名 FROM 抽出済み題名 WHERE substr(フアイル名, 1, length(?)) = ?", {基, 基});
    while (q.next()) {
      有り = true;
      const QString 残 = q.text(0).mid(基.length());
      if (残.isEmpty()) {
        使用.insert(0);
        continue;
      }
      bool ok = false;
      const qint64 n = 残.toLongLong(&ok);
      if (ok) 使用.insert(n);
    }
  }
  if (!有り) return 基;
  qint64 j = 1;
  while (使用.contains(j)) ++j;
  return 基 + QString::number(j);
}

int16_t fun保存先テーブルの不適格文字の点検(QString& 名, int& 位置) {
  名.replace(QChar(u' '), QChar(0x3000));
  位置 = 0;
  int16_t 結果 = 0;
  const QString 正 = cp932::正規化(名);
  const QList<int> 幅 = cp932::文字別バイト長(正);
  for (int i = 0; i < 名.size(); ++i) {
    const char16_t u = 正[i].unicode();
    if (QChar::isLowSurrogate(u)) continue;
    bool 可;
    if (i == 0 && u == u'_') 可 = false;
    else if (u >= 0xFF66 && u <= 0xFF9F) 可 = true;
    else if (u < 0x80) 可 = (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || u == u'@' || u == u'_';
    else 可 = 幅.value(i) == 2;
    if (!可) {
      位置 = i + 1;
      結果 = 1;
      break;
    }
  }
  // A full-width digit reads as a number too.
  if (!名.isEmpty() && 名[0].isDigit()) 結果 = 2;
  return 結果;
}

int リスト行数(const QString& 名) {
  const QString 表 = リスト名::同名表(名);
  if (表.isEmpty()) return 0;
  return db::scalar(共通接続, "SELECT count(*) FROM main." + 引用(表)).toInt();
}

int 重ね元状態(const QString& 名) {
  const QString 表 = リスト名::リスト実表(名);
  if (表.isEmpty()) return 1;
  return db::scalar(共通接続, "SELECT EXISTS (SELECT 1 FROM main." + 引用(表) + ")").toInt() ? 0 : 2;
}

bool 買上累計リスト(const QString& 名) {
  const QString 登録 = リスト名::登録名(名);
  if (登録.isEmpty()) return false;
  return db::scalar(共通接続, "SELECT count(*) FROM 抽出済み題名 WHERE フアイル名 = ? AND 項目 = ?", {登録, 買上累計項目})
             .toInt() > 0;
}

}  // namespace 抽出
