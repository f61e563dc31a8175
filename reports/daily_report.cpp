#include "reports/daily_report.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "books/journal_numbers.h"
#include "common/byte_width.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/month_areas.h"
#include "common/stock_value.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/printing.h"

namespace {

// "#,##0" right-aligned in ten places. The books write tens of thousands of
// amounts, nearly all whole yen: those are written here directly, the same
// text Format gives; anything else goes through Format.
QString 額(double v) {
  if (!(std::fabs(v) < 1e15) || v != std::trunc(v)) return 金額欄(v, QStringLiteral("#,##0"), 10);
  char16_t b[24];
  int i = 24, d = 0;
  for (quint64 a = quint64(std::fabs(v));; a /= 10, ++d) {
    if (d > 0 && d % 3 == 0) b[--i] = u',';
    b[--i] = char16_t(u'0' + a % 10);
    if (a < 10) break;
  }
  if (v < 0) b[--i] = u'-';
  const int 長さ = 24 - i;
  QString s(std::max(長さ, 10), u' ');
  std::copy(b + i, b + 24, reinterpret_cast<char16_t*>(s.data()) + (s.size() - 長さ));
  return s;
}

QString 線(int 幅, QChar c = u'-') { return QString(幅, c); }

QString 表題日付(const 日報状態& s) {
  const QString d = FUN月度最終日付(s.日報月度);
  return FUN年月和暦表示(s.日報月度) + QStringLiteral("度  【 ") + d.mid(5, 2) + QStringLiteral("月") + d.mid(8, 2) +
         QStringLiteral("日 】");
}

// The memo on one or two lines: cut to 幅 characters when longer than 上限
// bytes, split at 幅 bytes.
void メモ分割(const QString& 摘要, int 幅, int 上限, QString& 前, QString& 後) {
  QString m = 摘要.trimmed();
  後.clear();
  // No character takes more than two bytes: a short memo needs no count.
  const int 長さ = m.size() * 2 <= 幅 ? 0 : FUNバイト長(m);
  if (長さ <= 幅) {
    前 = m;
    return;
  }
  if (長さ > 上限) m = m.left(幅);
  int16_t w = int16_t(幅);
  バイト幅分割(m, w, 前, 後);
}

double 合計値(const char* sql, const QVariantList& 値) {
  db::Query q(共通接続, QString::fromUtf8(sql), 値);
  return q.next() ? q.value(0).toDouble() : 0;
}

// A journal number as a value when it is the usual 8-digit text, else -1.
qint64 番号値(QByteArrayView t) {
  if (t.size() != 8) return -1;
  qint64 v = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return -1;
    v = v * 10 + (c - '0');
  }
  return v;
}

QString 文字(QByteArrayView t) { return QString::fromUtf8(t); }

bool 売上科目か(const QString& id) { return id.startsWith(QStringLiteral("41")); }

}  // namespace

namespace 日報内 {

// The chart's accounts, read once per report rather than a seek per line.
// The lines run mostly on a few accounts: the last ones found are tried
// first.
class 科目表 {
 public:
  struct 科目 {
    QByteArray 符号;  // the ID as UTF-8
    QString ID, 名;
    int 番;  // place in the chart
  };
  科目表() {
    db::Query a(共通接続, "SELECT 科目ID, 科目名 FROM MT_勘定科目");
    while (a.next()) {
      const QString id = a.text(0);
      if (索引.contains(id)) continue;
      索引.insert(id, int(一覧.size()));
      一覧.push_back({id.toUtf8(), id, a.text(1), int(一覧.size())});
    }
  }
  int 件数() const { return int(一覧.size()); }
  const 科目& operator[](int i) const { return 一覧[size_t(i)]; }
  // The account of an ID read as UTF-8; nullptr when the chart has none.
  const 科目* 探す(QByteArrayView id) const {
    for (const 科目* a : 最近)
      if (a && QByteArrayView(a->符号) == id) return a;
    const auto it = 索引.constFind(QString::fromUtf8(id));
    if (it == 索引.cend()) return nullptr;
    次 = (次 + 1) % int(std::size(最近));
    return 最近[size_t(次)] = &一覧[size_t(*it)];
  }

 private:
  std::vector<科目> 一覧;
  QHash<QString, int> 索引;
  mutable const 科目* 最近[4] = {};
  mutable int 次 = 0;
};

// A line's side and amount as SQLite orders them descending: an empty value
// last, a text before every number.
struct 順鍵 {
  struct 値 {
    int 種 = 0;  // 0 empty, 1 number, 2 text
    double 数 = 0;
    QString 文;
    static 値 読む(const db::Query& q, int i) {
      switch (q.type(i)) {
        case db::Query::Type::Null: return {};
        case db::Query::Type::Integer:
        case db::Query::Type::Real: return {1, q.number(i), {}};
        default: return {2, 0, q.text(i)};
      }
    }
    // -1, 0, 1 as a comes before, with or after b in descending order.
    static int 降順(const 値& a, const 値& b) {
      if (a.種 != b.種) return a.種 > b.種 ? -1 : 1;
      if (a.種 == 1 && a.数 != b.数) return a.数 > b.数 ? -1 : 1;
      if (a.種 == 2) return -a.文.compare(b.文);
      return 0;
    }
  };
  値 貸借, 金額;
  // Read before the columns' values are taken as numbers.
  static 順鍵 読む(const db::Query& q, int 貸借列, int 金額列) { return {値::読む(q, 貸借列), 値::読む(q, 金額列)}; }
  bool operator<(const 順鍵& o) const {
    const int c = 値::降順(貸借, o.貸借);
    return c != 0 ? c < 0 : 値::降順(金額, o.金額) < 0;
  }
};

}  // namespace 日報内

using 日報内::科目表;
using 日報内::順鍵;

// Conditions on a line of 仕訳帳 (?3 the cash account) that let through at
// least the lines a book lists; each book checks its own lines again.
const char* const 売上行条件 = "+科目ID >= '41' AND +科目ID < '42'";
const char* const 現金行条件 = "相手科目ID = ?3";
const char* const 振替行条件 =
    "(科目ID IS NULL OR 科目ID <> ?3 AND NOT (科目ID >= '41' AND 科目ID < '42')) "
    "AND (相手科目ID IS NULL OR 相手科目ID <> ?3 AND NOT (相手科目ID >= '41' AND 相手科目ID < '42'))";

// The journals of the report month the books read: today's in the report's
// order (date, then number) with their memos, slip numbers and the lines the
// condition lets through, and for the sales day book the numbers of the
// previous days. The lines are read along the journal-number index in runs
// of nearby numbers, one walk per run rather than a seek per journal, since
// a month's journals lie close together in the numbering; a line of another
// month's journal inside a run is left out by its number.
class 日報仕訳::中身 {
 public:
  struct 見出し {
    QString 日付, 摘要文, 伝票番号;
  };
  struct 行 {
    int 位置;                  // the journal's place among today's
    const 科目表::科目* 科目;  // nullptr: an account the chart lacks
    const 科目表::科目* 相手;  // nullptr: none, or one the chart lacks (in 相手外)
    QString 相手外;
    int 貸借区分;
    double 金額;
    bool 売上;  // 科目ID begins with "41", in the chart or not
    QString 相手科目ID() const { return 相手 ? 相手->ID : 相手外; }
    bool 相手は(const QString& id) const { return 相手 ? 相手->ID == id : !相手外.isNull() && 相手外 == id; }
  };

  中身(const 日報状態& s, const QString& 行条件, bool 前日も) {
    long L = 0, U = 0;
    if (s.前日まで) {
      db::Query q(共通接続, "SELECT 前日 FROM 日報メモ WHERE 処理年月 = ?", {s.日報月度});
      U = q.next() ? long(q.value(0).toLongLong()) : 0;
    } else {
      L = FUN前日仕訳番号(s);
      if (前日も) 前日印 = L;
    }
    見出し読込(s, L, U);
    // Today ends at FUN終了仕訳番号, the month's greatest number, which can
    // leave a journal out only when some number is not 8 digits.
    if (!s.前日まで && !文番号.isEmpty()) 上端で切る(仕訳番号文字(FUN終了仕訳番号(s)));
    本日数 = int(番号.size());
    if (前日印 > 0) {
      db::Query q(共通接続, "SELECT 仕訳番号 FROM 主仕訳 WHERE 処理年月 = ? AND +仕訳番号 <= ?",
                  {s.日報月度, 仕訳番号文字(前日印)});
      while (q.next()) 番号追加(q.utf8(0));
    }
    索引作成();
    行読込(行条件);
  }

  const 科目表 科目;
  std::vector<見出し> 本日;
  std::vector<行> 本日行;  // in the report's order
  long 前日印 = 0;         // FUN前日仕訳番号 when asked for; 0 in the previous days' mode

  int 件数() const { return int(番号.size()); }
  // 0 .. 本日.size() - 1: today's journal there; from 本日.size(): one of
  // the previous days; -1: no journal of the month in the range.
  int 位置(QByteArrayView n) const {
    const qint64 x = 番号値(n);
    if (x < 0) return 文索引.value(文字(n), -1);
    if (!密.empty()) return x >= 最小 && x - 最小 < qint64(密.size()) ? 密[size_t(x - 最小)] : -1;
    const auto it = std::lower_bound(疎.begin(), 疎.end(), std::pair<qint64, int>(x, -1));
    return it != 疎.end() && it->first == x ? it->second : -1;
  }
  QString 仕訳番号(int k) const {
    const qint64 x = 番号[size_t(k)];
    return x >= 0 ? 仕訳番号文字(long(x)) : 文番号.value(k);
  }

  // The dates (with memos and slip numbers) of some of today's journals: by
  // their keys when they are few, else along the month again.
  QHash<int, 見出し> 日付付き(const std::vector<int>& 位置一覧, const 日報状態& s) const {
    QHash<int, 見出し> 結果;
    if (位置一覧.size() * 8 <= 本日.size()) {
      for (int k : 位置一覧) {
        db::Query q(共通接続, "SELECT 日付, 摘要文, 伝票番号 FROM 主仕訳 WHERE 仕訳番号 = ?", {仕訳番号(k)});
        if (q.next()) 結果.insert(k, {q.text(0), q.text(1), q.text(2)});
      }
      return 結果;
    }
    std::vector<bool> 要(本日.size(), false);
    for (int k : 位置一覧) 要[size_t(k)] = true;
    db::Query q(共通接続, "SELECT 仕訳番号, 日付, 摘要文, 伝票番号 FROM 主仕訳 WHERE 処理年月 = ?", {s.日報月度});
    while (q.next()) {
      const int k = 位置(q.utf8(0));
      if (k >= 0 && k < 本日数 && 要[size_t(k)]) 結果.insert(k, {文字(q.utf8(1)), 文字(q.utf8(2)), 文字(q.utf8(3))});
    }
    return 結果;
  }

  // Runs sql once per run of the journals of today and the previous days,
  // its first two parameters the run's ends, and hands every row to f.
  template <class F>
  void 全区間毎(const QString& sql, F&& f) const {
    for (const auto& [下, 上] : 全区間) {
      db::Query q(共通接続, sql, {下, 上});
      while (q.next()) f(q);
    }
  }

 private:
  // The stored numbers are 8-digit texts: the marks are compared as such.
  // The month's journals through (処理年月, 日付); the number range only
  // filters, or the journal numbers' index would walk every earlier journal.
  void 見出し読込(const 日報状態& s, long L, long U) {
    db::Query q(共通接続,
                s.前日まで ? QStringLiteral("SELECT 仕訳番号, 摘要文, 伝票番号 FROM 主仕訳 WHERE 処理年月 = ? AND +仕訳番号 > ? "
                                            "AND +仕訳番号 <= ? ORDER BY 日付, 仕訳番号")
                           : QStringLiteral("SELECT 仕訳番号, 摘要文, 伝票番号 FROM 主仕訳 WHERE 処理年月 = ? AND +仕訳番号 > ? "
                                            "ORDER BY 日付, 仕訳番号"),
                s.前日まで ? QVariantList{s.日報月度, 仕訳番号文字(L), 仕訳番号文字(U)}
                           : QVariantList{s.日報月度, 仕訳番号文字(L)});
    本日.reserve(1024);
    QByteArray 前摘要;
    QString 摘要;
    while (q.next()) {
      番号追加(q.utf8(0));
      // Memos repeat from journal to journal: the text is shared.
      const QByteArrayView m = q.utf8(1);
      if (m != 前摘要 || 摘要.isNull()) {
        前摘要 = m.toByteArray();
        摘要 = 文字(m);
      }
      本日.push_back({{}, 摘要, 文字(q.utf8(2))});
    }
  }

  // Leaves out today's journals whose number is above 上端 as a text.
  void 上端で切る(const QString& 上端) {
    std::vector<見出し> 残る;
    std::vector<qint64> 残番号;
    QHash<int, QString> 残文;
    for (int k = 0; k < int(番号.size()); ++k) {
      const QString t = 仕訳番号(k);
      if (t > 上端) continue;
      if (番号[size_t(k)] < 0) 残文.insert(int(残番号.size()), t);
      残番号.push_back(番号[size_t(k)]);
      残る.push_back(std::move(本日[size_t(k)]));
    }
    本日 = std::move(残る);
    番号 = std::move(残番号);
    文番号 = std::move(残文);
    文索引.clear();
    for (auto it = 文番号.cbegin(); it != 文番号.cend(); ++it) 文索引.insert(it.value(), it.key());
  }

  void 番号追加(QByteArrayView n) {
    const int k = int(番号.size());
    const qint64 x = 番号値(n);
    番号.push_back(x);
    if (x < 0) {
      文索引.insert(文字(n), k);
      文番号.insert(k, 文字(n));
    }
  }

  // The places by number: a table over the span when the numbers lie close
  // together, else a sorted list. Then the runs.
  void 索引作成() {
    std::vector<qint64> 今日, 前日;
    for (int k = 0; k < int(番号.size()); ++k)
      if (番号[size_t(k)] >= 0) (k < 本日数 ? 今日 : 前日).push_back(番号[size_t(k)]);
    // Both come nearly in order already.
    if (!std::is_sorted(今日.begin(), 今日.end())) std::sort(今日.begin(), 今日.end());
    if (!std::is_sorted(前日.begin(), 前日.end())) std::sort(前日.begin(), 前日.end());
    std::vector<qint64> 全部(今日.size() + 前日.size());
    std::merge(今日.begin(), 今日.end(), 前日.begin(), 前日.end(), 全部.begin());
    if (!全部.empty() && 全部.back() - 全部.front() < 4 * qint64(全部.size()) + 1024) {
      最小 = 全部.front();
      密.assign(size_t(全部.back() - 最小 + 1), -1);
      for (int k = 0; k < int(番号.size()); ++k)
        if (番号[size_t(k)] >= 0) 密[size_t(番号[size_t(k)] - 最小)] = k;
    } else {
      for (int k = 0; k < int(番号.size()); ++k)
        if (番号[size_t(k)] >= 0) 疎.emplace_back(番号[size_t(k)], k);
      std::sort(疎.begin(), 疎.end());
    }
    本日区間 = 区間分け(今日, true);
    全区間 = 区間分け(全部, false);
  }

  // Gaps of up to a few numbers are walked over; a month scattered through
  // the numbering gets wider gaps rather than a walk per journal. A number
  // that is not 8 digits is a run of its own.
  std::vector<std::pair<QString, QString>> 区間分け(const std::vector<qint64>& v, bool 本日だけ) const {
    std::vector<std::pair<qint64, qint64>> r;
    for (qint64 隙間 = 8;; 隙間 *= 4) {
      r.clear();
      for (qint64 x : v)
        if (r.empty() || x - r.back().second > 隙間) r.emplace_back(x, x);
        else r.back().second = x;
      if (r.size() <= 256) break;
    }
    std::vector<std::pair<QString, QString>> 区間;
    for (const auto& [a, b] : r) 区間.emplace_back(仕訳番号文字(long(a)), 仕訳番号文字(long(b)));
    for (auto it = 文番号.cbegin(); it != 文番号.cend(); ++it)
      if (!本日だけ || it.key() < 本日数) 区間.emplace_back(it.value(), it.value());
    return 区間;
  }

  // Today's lines, a journal's together as the index gives them; each
  // journal's few lines are put in order as it ends (debits before credits,
  // larger amounts first), then the journals by their place (mostly their
  // order already).
  void 行読込(const QString& 行条件) {
    std::vector<std::pair<順鍵, 行>> 組;
    auto 締める = [&] {
      if (組.size() > 1)
        std::stable_sort(組.begin(), 組.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
      for (auto& e : 組) 本日行.push_back(std::move(e.second));
      組.clear();
    };
    const QString sql =
        QStringLiteral("SELECT 仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額 FROM 仕訳帳 WHERE 仕訳番号 BETWEEN ?1 AND ?2 AND (%1)")
            .arg(行条件);
    const bool 現金も = 行条件.contains(QLatin1String("?3"));
    for (const auto& [下, 上] : 本日区間) {
      db::Query q(共通接続, sql, 現金も ? QVariantList{下, 上, 現金科目ID} : QVariantList{下, 上});
      while (q.next()) {
        const int k = 位置(q.utf8(0));
        if (k < 0 || k >= 本日数) continue;
        if (!組.empty() && 組.front().second.位置 != k) 締める();
        const bool 相手なし = q.type(2) == db::Query::Type::Null;
        const QByteArrayView id = q.utf8(1), 相手 = q.utf8(2);
        行 r{k, 科目.探す(id), 相手なし ? nullptr : 科目.探す(相手), {}, 0, 0, id.startsWith("41")};
        if (!相手なし && !r.相手) r.相手外 = 文字(相手);
        順鍵 鍵 = 順鍵::読む(q, 3, 4);
        r.貸借区分 = qRound(鍵.貸借.数);
        r.金額 = 鍵.金額.数;
        組.emplace_back(std::move(鍵), std::move(r));
      }
    }
    締める();
    const auto 前 = [](const 行& a, const 行& b) { return a.位置 < b.位置; };
    if (!std::is_sorted(本日行.begin(), 本日行.end(), 前)) std::stable_sort(本日行.begin(), 本日行.end(), 前);
  }

  int 本日数 = 0;
  std::vector<qint64> 番号;  // -1: not an 8-digit number, see 文番号
  std::vector<int> 密;       // place by number - 最小, -1 for none
  qint64 最小 = 0;
  std::vector<std::pair<qint64, int>> 疎;  // (number, place) by number
  QHash<QString, int> 文索引;
  QHash<int, QString> 文番号;
  std::vector<std::pair<QString, QString>> 本日区間, 全区間;
};

// The three books' lines: a line on the cash account against a sales
// account, and the like, is left out.
日報仕訳::日報仕訳(const 日報状態& s)
    : 中_(std::make_unique<中身>(s,
                                 QStringLiteral("%1 OR %2 OR %3")
                                     .arg(QLatin1String("(") + QString::fromUtf8(売上行条件) + ")",
                                          QString::fromUtf8(現金行条件),
                                          QLatin1String("(") + QString::fromUtf8(振替行条件) + ")"),
                                 true)) {}
日報仕訳::~日報仕訳() = default;

namespace {

using 中身 = 日報仕訳::中身;

// A book's own read of the journals, of its lines alone, unless it was
// given the shared one.
struct 仕訳読込 {
  std::unique_ptr<中身> 自前;
  const 中身& m;
  仕訳読込(const 日報仕訳* 共有, const 日報状態& s, const char* 行条件, bool 前日も)
      : 自前(共有 ? nullptr : std::make_unique<中身>(s, QString::fromUtf8(行条件), 前日も)),
        m(共有 ? 共有->内() : *自前) {}
};

}  // namespace

void 日報状態::売上科目読込み() {
  売上科目.clear();
  n = -1;
  売上科目一覧取得(売上科目, n);
  n = std::min(n, 5);
}

QString 日報月度取得() { return FUN日付の処理年月(処理日付); }

QString 仕訳番号文字(long 番号) { return QStringLiteral("%1").arg(番号, 8, 10, QChar(u'0')); }

long FUN前日仕訳番号(const 日報状態& s) {
  if (s.前日まで) return 0;
  db::Query q(共通接続, "SELECT 前日 FROM 日報メモ WHERE 処理年月 = ?", {s.日報月度});
  return q.next() ? long(q.value(0).toLongLong()) : 0;
}

long FUN終了仕訳番号(const 日報状態& s) {
  db::Query q(共通接続, "SELECT MAX(CAST(仕訳番号 AS INTEGER)) FROM 主仕訳 WHERE 処理年月 = ?", {s.日報月度});
  return q.next() ? long(q.value(0).toLongLong()) : 0;
}

std::vector<日報行> 日報行一覧(const 日報状態& s) {
  const 中身 m(s, QStringLiteral("1"), false);
  std::vector<int> 位置一覧;
  for (const auto& r : m.本日行)
    if (r.科目 && (位置一覧.empty() || 位置一覧.back() != r.位置)) 位置一覧.push_back(r.位置);
  const auto 見出し = m.日付付き(位置一覧, s);
  std::vector<日報行> v;
  // A line on an account not in the chart is left out, as a join would.
  for (const auto& r : m.本日行) {
    if (!r.科目) continue;
    const 中身::見出し h = 見出し.value(r.位置);
    v.push_back({m.仕訳番号(r.位置), h.日付, h.摘要文, h.伝票番号, r.科目->ID, r.相手科目ID(), r.科目->名, r.貸借区分,
                 r.金額});
  }
  return v;
}

long Fun日報用データー有無確認(const 日報状態& s, long 番号) {
  db::Query q(共通接続,
              "SELECT COUNT(*) FROM 主仕訳 h CROSS JOIN 仕訳帳 l ON l.仕訳番号 = h.仕訳番号 "
              "JOIN MT_勘定科目 a ON a.科目ID = l.科目ID WHERE h.処理年月 = ? AND +l.仕訳番号 > ?",
              {s.日報月度, 仕訳番号文字(番号)});
  return q.next() ? long(q.value(0).toLongLong()) : 0;
}

void 日報メモ更新(const 日報状態& s) {
  db::Transaction t(共通接続);
  const long 旧 = FUN前日仕訳番号(s);
  db::Query q(共通接続, "SELECT MAX(CAST(仕訳番号 AS INTEGER)) FROM 主仕訳");
  const long 新 = q.next() ? long(q.value(0).toLongLong()) : 0;
  db::exec(共通接続,
           "INSERT INTO 日報メモ (処理年月, 前日, 前前日) VALUES (?, ?, ?) "
           "ON CONFLICT(処理年月) DO UPDATE SET 前日 = excluded.前日, 前前日 = excluded.前前日",
           {s.日報月度, qlonglong(新), qlonglong(旧)});
  t.commit();
}

float FUN日報差益率(double 売上, double 原価) {
  if (売上 == 0) return 10000;
  return float(std::nearbyint((1 - 原価 / 売上) * 1000) / 1000 * 100);
}

namespace {

// The margin rate's text; rates repeat, so each is formatted once per book.
class 率欄 {
 public:
  QString operator()(double 売上, double 原価) {
    const float r = FUN日報差益率(売上, 原価);
    quint32 鍵;
    std::memcpy(&鍵, &r, sizeof 鍵);
    auto it = 済.constFind(鍵);
    if (it == 済.cend()) {
      const QString t =
          (r >= 10000 || r <= -10000) ? QStringLiteral("****") : vb::Format(double(r), QStringLiteral("#,###.0"));
      // A text right-aligned on seven places, as the "@@@@@@@" format gives it.
      it = 済.insert(鍵, t.rightJustified(7, u' '));
    }
    return *it;
  }

 private:
  QHash<quint32, QString> 済;
};

// Pages under construction: the page's lines and its line count.
struct 頁組 {
  std::vector<印字頁> 頁{印字頁{}};
  印字頁& 今() { return 頁.back(); }
  void 改頁() { 頁.emplace_back(); }
};

// A line of print items, with room for the few a line holds.
印字行 新行() {
  印字行 l;
  l.項目.reserve(8);
  return l;
}

}  // namespace

int 売上日報幅(const 日報状態& s) { return 12 * s.n + 57; }

std::vector<印字頁> 売上日報出力(const 日報状態& s, bool 印刷, const 日報仕訳* 仕訳) {
  db::ReadScope 読む(共通接続);  // one state of the book for the whole book
  const int n = s.n, W = 売上日報幅(s);
  const int 数 = std::max(n + 1, 0);
  std::vector<double> P(size_t(数), 0.0), PC(size_t(数), 0.0), T(size_t(数), 0.0), TC(size_t(数), 0.0);
  const 仕訳読込 読(仕訳, s, 売上行条件, true);
  const 中身& m = 読.m;
  const int 本日数 = int(m.本日.size());
  // An account set on two sales forms counts in the columns of both.
  auto 位置群 = [&](const QString& 科目ID) {
    std::vector<int> v;
    for (int i = 0; i <= n; ++i)
      if (s.売上科目.value(i) == 科目ID) v.push_back(i);
    return v;
  };
  std::vector<std::vector<int>> 列(size_t(m.科目.件数()));
  for (int c = 0; c < m.科目.件数(); ++c) 列[size_t(c)] = 位置群(m.科目[c].ID);
  // The goods cost of each journal, and its sales lines: a journal with two
  // or more has its cost shared out by FUN売上原価.
  std::vector<double> 費(size_t(m.件数()), 0.0);
  std::vector<int> 売上行数(size_t(m.件数()), 0);
  m.全区間毎(QStringLiteral("SELECT s.仕訳番号, p.仕入単価 * s.数量 * s.貸借区分 FROM 商品出納帳 s CROSS JOIN MT_商品 p "
                            "ON p.商品ID = s.商品ID WHERE s.仕訳番号 BETWEEN ? AND ? AND p.管理 = 1"),
             [&](const db::Query& q) {
               const int k = m.位置(q.utf8(0));
               if (k >= 0) 費[size_t(k)] += q.number(1);
             });
  // The previous days take every line on a listed account.
  struct 前日行 {
    int 位置, 列;
    double 額;
    QString 科目ID;
  };
  std::vector<前日行> 前日;
  if (m.前日印 > 0)
    m.全区間毎(QStringLiteral("SELECT 仕訳番号, 科目ID, 貸借区分, 金額 FROM 仕訳帳 WHERE 仕訳番号 BETWEEN ? AND ? "
                              "AND +科目ID >= '41' AND +科目ID < '42'"),
               [&](const db::Query& q) {
                 const int k = m.位置(q.utf8(0));
                 if (k < 本日数) return;
                 ++売上行数[size_t(k)];
                 const auto* a = m.科目.探す(q.utf8(1));
                 const QString 科目ID = a ? a->ID : q.text(1);
                 for (const int i : a ? 列[size_t(a->番)] : 位置群(科目ID))
                   前日.push_back({k, i, q.number(3) * q.number(2) * -1, 科目ID});
               });
  for (const auto& r : m.本日行)
    if (r.売上) ++売上行数[size_t(r.位置)];
  auto 売上原価 = [&](int k, const QString& 科目ID) -> double {
    if (売上行数[size_t(k)] >= 2) return FUN売上原価(m.仕訳番号(k), 科目ID);
    const double r = std::nearbyint(費[size_t(k)]);
    // Beyond 32 bits FUN売上原価 reports the overflow.
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) return FUN売上原価(m.仕訳番号(k), 科目ID);
    return r;
  };
  for (const 前日行& r : 前日) {
    P[size_t(r.列)] += r.額;
    PC[size_t(r.列)] += 売上原価(r.位置, r.科目ID);
  }

  const bool 横 = n >= 3;
  const int 限度 = 横 ? 38 : 55;
  頁組 b;
  if (!印刷) b.今().reserve(qsizetype(m.本日行.size()) + 16);
  率欄 率;
  int 行数 = 0, 頁 = 0;
  auto 和 = [](const std::vector<double>& v) {
    double t = 0;
    for (double x : v) t += x;
    return t;
  };
  auto 見出し行 = [&] {
    ++頁;
    印字頁& p = b.今();
    if (印刷) {
      p << 印字行().置く(2, 表題日付(s)).置く(35, QStringLiteral("【  売上日報  】")).置く(74, QStringLiteral("P.") + QString::number(頁));
      p << 印字行().置く(0, 線(W));
    }
    印字行 h;
    h.置く(0, QStringLiteral("伝票No.")).置く(10, QStringLiteral("売上先"));
    for (int i = 0; i <= n; ++i) h.置く(30 + 12 * i, FUN科目名取得(s.売上科目[i]));
    h.置く(44 + 12 * n, QStringLiteral("差  益 差益率"));
    p << h << 印字行().置く(0, 線(W));
    印字行 c;
    c.置く(0, 頁 == 1 ? QStringLiteral("前合計") : QStringLiteral("前頁残高"));
    c.置く(16, 額(和(P) + 和(T)));
    for (int i = 0; i <= n; ++i) c.置く(28 + 12 * i, 額(P[size_t(i)] + T[size_t(i)]));
    c.置く(40 + 12 * n, 額(和(P) + 和(T) - 和(PC) - 和(TC)));
    p << c;
    行数 += 5;
  };
  見出し行();
  // Today's lines on a class-41 account of the chart.
  for (const auto& r : m.本日行) {
    if (!r.科目 || !r.売上) continue;
    const 中身::見出し& h = m.本日[size_t(r.位置)];
    const double 額値 = r.金額 * r.貸借区分 * -1;
    const double 原価 = 売上原価(r.位置, r.科目->ID);
    // the line's own column is the last of its forms
    int i = -1;
    for (const int c : 列[size_t(r.科目->番)]) {
      T[size_t(c)] += 額値;
      TC[size_t(c)] += 原価;
      i = c;
    }
    印字行 l = 新行();
    l.置く(0, h.伝票番号.right(8));
    QString 前, 後;
    メモ分割(h.摘要文, 20, 20, 前, 後);
    l.置く(9, 前);
    // A class-41 line on none of the listed accounts has no column of its own.
    const QString 売上額 = 額(額値);
    if (i >= 0) l.置く(28 + 12 * i, 売上額);
    l.置く(40 + 12 * n, 原価 == 0 ? 売上額 : 額(額値 - 原価));
    l.置く(50 + 12 * n, 率(額値, 原価));
    b.今() << std::move(l);
    if (!後.isEmpty()) {
      b.今() << 印字行().置く(9, 後);
      行数 += 2;
    } else {
      行数 += 1;
    }
    if (印刷 && 行数 > 限度) {
      b.改頁();
      行数 = 0;
      見出し行();
    }
  }
  印字頁& p = b.今();
  p << 印字行().置く(0, 線(W));
  {
    印字行 l;
    l.置く(0, QStringLiteral("売上 日計")).置く(16, 額(和(T)));
    for (int i = 0; i <= n; ++i) l.置く(28 + 12 * i, 額(T[size_t(i)]));
    p << l << 印字行().置く(0, QString(W, u' '));
  }
  {
    印字行 l;
    l.置く(0, QStringLiteral("差益 日計"));
    for (int i = 0; i <= n; ++i) l.置く(28 + 12 * i, 額(T[size_t(i)] - TC[size_t(i)]));
    l.置く(40 + 12 * n, 額(和(T) - 和(TC))).置く(50 + 12 * n, 率(和(T), 和(TC)));
    p << l << 印字行().置く(0, 線(W, u'='));
  }
  {
    印字行 l;
    l.置く(0, QStringLiteral("売上 合計    ")).置く(16, 額(和(P) + 和(T)));
    for (int i = 0; i <= n; ++i) l.置く(28 + 12 * i, 額(P[size_t(i)] + T[size_t(i)]));
    p << l << 印字行().置く(0, QString(W, u' '));
  }
  {
    印字行 l;
    const double 総 = 和(P) + 和(T), 原 = 和(PC) + 和(TC);
    l.置く(0, QStringLiteral("差益 合計"));
    for (int i = 0; i <= n; ++i) l.置く(28 + 12 * i, 額(P[size_t(i)] + T[size_t(i)] - PC[size_t(i)] - TC[size_t(i)]));
    l.置く(40 + 12 * n, 額(総 - 原)).置く(50 + 12 * n, 率(総, 原));
    p << l;
  }
  return b.頁;
}

double FUN前日まで現金残高(const 日報状態& s) {
  // The months before from the month totals, the report month's previous
  // days from its lines.
  double v = 合計値("SELECT SUM(金額 * 貸借区分) FROM 科目月計 WHERE 科目ID = ? AND 処理年月 < ?", {現金科目ID, s.日報月度});
  const long 印 = FUN前日仕訳番号(s);
  if (印 != 0)
    v += 合計値("SELECT SUM(金額 * 貸借区分) FROM 仕訳帳 WHERE 科目ID = ? AND 処理年月 = ? AND 仕訳番号 <= ?",
                {現金科目ID, s.日報月度, 仕訳番号文字(印)});
  return v;
}

std::vector<印字頁> 現金日計表出力(const 日報状態& s, bool 印刷, const 日報仕訳* 仕訳) {
  // the day's mark, the carried sums and today's lines from one state of the book
  db::ReadScope 読む(共通接続);
  const int W = 現金日計表幅;
  const long 印 = FUN前日仕訳番号(s);
  double PS = 0, PR = 0, PI = 0, PO = 0;
  if (印 > 0) {
    // Each sum reads the month's lines of its own accounts, those with
    // lines in the month found in the month totals.
    const QString 月 = s.日報月度, 印字 = 仕訳番号文字(印);
    PS = 合計値("SELECT SUM(金額 * 貸借区分 * -1) FROM 仕訳帳 WHERE 科目ID IN (SELECT 科目ID FROM 科目月計 "
                "WHERE 処理年月 = ?1 AND 科目ID >= '41' AND 科目ID < '42') AND 処理年月 = ?1 AND +仕訳番号 <= ?2 "
                "AND 相手科目ID = ?3",
                {月, 印字, 現金科目ID});
    PR = 合計値("SELECT SUM(金額 * 貸借区分) FROM 仕訳帳 WHERE 科目ID = ?3 AND 処理年月 = ?1 AND +仕訳番号 <= ?2 "
                "AND 相手科目ID = ?4",
                {月, 印字, 現金科目ID, 売掛金科目ID});
    db::Query q(共通接続,
                "SELECT SUM(CASE WHEN 貸借区分 = -1 THEN 金額 END), SUM(CASE WHEN 貸借区分 = 1 THEN 金額 END) FROM 仕訳帳 "
                "WHERE 科目ID IN (SELECT 科目ID FROM 科目月計 WHERE 処理年月 = ?1 AND NOT (科目ID >= '41' AND 科目ID < '42') "
                "AND 科目ID <> ?4) AND 処理年月 = ?1 AND +仕訳番号 <= ?2 AND 相手科目ID = ?3",
                {月, 印字, 現金科目ID, 売掛金科目ID});
    if (q.next()) {
      PI = q.number(0);
      PO = q.number(1);
    }
  }
  const double 残高 = FUN前日まで現金残高(s);
  double S = 0, R = 0, I = 0, O = 0;
  頁組 b;
  int 行数 = 0, 頁 = 0;
  auto 合計行 = [&](const QString& 名) {
    印字行 l;
    l.置く(0, 名).置く(14, 額(残高 + S + R + I - O));
    l.置く(32, 額(PS + S)).置く(44, 額(PR + R)).置く(56, 額(PI + I)).置く(68, 額(PO + O));
    return l;
  };
  auto 見出し行 = [&] {
    ++頁;
    印字頁& p = b.今();
    if (印刷) {
      p << 印字行().置く(0, 表題日付(s)).置く(35, QStringLiteral("【  現金日計表  】")).置く(73, QStringLiteral("P.") + QString::number(頁));
      p << 印字行().置く(0, 線(W));
    }
    p << 印字行()
             .置く(0, QStringLiteral("伝票No."))
             .置く(16, QStringLiteral("摘  要"))
             .置く(32, QStringLiteral("現金売入金    売掛入金  その他入金  その他出金"));
    p << 印字行().置く(0, 線(W));
    p << 合計行(頁 == 1 ? QStringLiteral("前日残高") : QStringLiteral("前ﾍﾟｰｼﾞ残高"));
    行数 += 5;
  };
  const 仕訳読込 読(仕訳, s, 現金行条件, false);
  const 中身& m = 読.m;
  if (!印刷) b.今().reserve(qsizetype(m.本日行.size()) + 16);
  見出し行();
  int 列 = 0;
  // Today's lines on an account of the chart whose counter account is cash.
  for (const auto& r : m.本日行) {
    if (!r.科目 || !r.相手は(現金科目ID)) continue;
    const 中身::見出し& h = m.本日[size_t(r.位置)];
    const QString& id = r.科目->ID;
    // Today's amounts take the side as the carried sums do: a refund counts
    // negative.
    double v = r.金額;
    if (売上科目か(id)) {
      v = r.金額 * r.貸借区分 * -1;
      S += v;
      列 = 32;
    } else if (id == 売掛金科目ID) {
      v = r.金額 * r.貸借区分 * -1;
      R += v;
      列 = 44;
    } else if (r.貸借区分 == -1) {
      I += v;
      列 = 56;
    } else if (r.貸借区分 == 1) {
      O += v;
      列 = 68;
    }
    印字行 l = 新行();
    l.置く(0, h.伝票番号);
    QString 前, 後;
    メモ分割(h.摘要文, 18, 36, 前, 後);
    l.置く(14, 前).置く(列, 額(v));
    b.今() << std::move(l);
    ++行数;
    if (!後.isEmpty()) {
      b.今() << 印字行().置く(14, 後);
      ++行数;
    }
    if (印刷) {
      b.今() << 印字行().置く(14, QStringLiteral("[ ") + r.科目->名).置く(24, QStringLiteral(" ]"));
      ++行数;
      if (!売上科目か(id)) {
        b.今() << 印字行();
        ++行数;
      }
      if (行数 > 55) {
        b.改頁();
        行数 = 0;
        見出し行();
      }
    }
  }
  印字頁& p = b.今();
  p << 印字行().置く(0, 線(W));
  p << 印字行()
           .置く(0, QStringLiteral("日 計"))
           .置く(14, 額(S + R + I - O))
           .置く(32, 額(S))
           .置く(44, 額(R))
           .置く(56, 額(I))
           .置く(68, 額(O));
  p << 印字行().置く(0, 線(W, u'='));
  p << 合計行(QStringLiteral("合 計"));
  return b.頁;
}

std::vector<印字頁> 振替伝票出力(const 日報状態& s, bool 印刷, const 日報仕訳* 仕訳) {
  db::ReadScope 読む(共通接続);  // one state of the book for the whole book
  const int W = 振替伝票幅;
  頁組 b;
  int 行数 = 0, 頁 = 0;
  auto 見出し行 = [&] {
    ++頁;
    印字頁& p = b.今();
    if (印刷) {
      p << 印字行().置く(2, 表題日付(s)).置く(35, QStringLiteral("【  振替伝票  】")).置く(65, QStringLiteral("P.") + QString::number(頁));
      p << 印字行().置く(0, 線(W));
    }
    p << 印字行()
             .置く(0, QStringLiteral("月 日"))
             .置く(10, QStringLiteral("科   目"))
             .置く(30, QStringLiteral("金   額"))
             .置く(45, QStringLiteral("摘  要  文"))
             .置く(65, QStringLiteral("伝票No."));
    p << 印字行().置く(0, 線(W));
    行数 += 4;
  };
  見出し行();
  // Today's lines on an account of the chart with neither side cash nor a
  // sales account; the journals' dates are read for those alone.
  const 仕訳読込 読(仕訳, s, 振替行条件, false);
  const 中身& m = 読.m;
  auto 除外 = [](const QString& id) { return id == 現金科目ID || 売上科目か(id); };
  std::vector<const 中身::行*> 行;
  std::vector<int> 位置一覧;
  for (const auto& r : m.本日行) {
    if (!r.科目 || 除外(r.科目->ID) || 除外(r.相手科目ID())) continue;
    行.push_back(&r);
    if (位置一覧.empty() || 位置一覧.back() != r.位置) 位置一覧.push_back(r.位置);
  }
  const auto 見出し = m.日付付き(位置一覧, s);
  int 前位置 = -1;
  QString 残り;  // a memo's second line, shared with the next line
  auto 追加 = [&](印字行 l) {
    if (!残り.isEmpty()) {
      l.置く(45, 残り);
      残り.clear();
    }
    b.今() << l;
  };
  for (const 中身::行* r : 行) {
    const bool 借 = r->貸借区分 == 1;
    印字行 l;
    if (r->位置 == 前位置) {
      l.置く(借 ? 8 : 12, r->科目->名).置く(借 ? 20 : 32, 額(r->金額));
      追加(l);
    } else {
      if (前位置 >= 0) {
        追加(印字行());
        ++行数;
      }
      const 中身::見出し h = 見出し.value(r->位置);
      l.置く(0, h.日付.mid(5, 5));
      l.置く(借 ? 8 : 12, r->科目->名).置く(借 ? 20 : 32, 額(r->金額));
      QString 前, 後;
      メモ分割(h.摘要文, 20, 40, 前, 後);
      // The memo's second part waits for the next line; a line with it still
      // pending takes it first.
      const QString 旧残り = 残り;
      残り.clear();
      if (!旧残り.isEmpty()) {
        b.今() << 印字行().置く(45, 旧残り);
      }
      l.置く(45, 前).置く(67, h.伝票番号);
      b.今() << l;
      残り = 後;
    }
    ++行数;
    前位置 = r->位置;
    if (印刷 && 行数 > 60) {
      行数 = 0;
      if (!残り.isEmpty()) {
        b.今() << 印字行().置く(45, 残り);
        残り.clear();
      }
      b.改頁();
      見出し行();
    }
  }
  if (!残り.isEmpty()) b.今() << 印字行().置く(45, 残り);
  return b.頁;
}

void 日報印刷(const 日報状態& s, printing::キャンバス& p) {
  printing::印刷一括 一括;  // a page a job
  auto 頁印字 = [&](const std::vector<印字頁>& 頁) {
    for (const 印字頁& x : 頁) {
      行印字(p, x);
      p.EndDoc();
    }
  };
  // One read of the journals for the three books, under one read lock let
  // go before the printer can ask anything.
  std::vector<印字頁> 売上, 現金, 振替;
  {
    db::ReadScope 読む(共通接続);
    const 日報仕訳 仕訳(s);
    売上 = 売上日報出力(s, true, &仕訳);
    現金 = 現金日計表出力(s, true, &仕訳);
    振替 = 振替伝票出力(s, true, &仕訳);
  }
  p.Orientation = s.n <= 2 ? printing::縦向き : printing::横向き;
  頁印字(売上);
  p.Orientation = printing::縦向き;
  頁印字(現金);
  頁印字(振替);
  一括.終了();
}
