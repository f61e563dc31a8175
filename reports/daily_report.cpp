#include "reports/daily_report.h"

#include <QHash>
#include <QSet>
#include <cmath>

#include "books/journal_numbers.h"
#include "common/byte_width.h"
#include "common/eras.h"
#include "common/lookups.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "common/stock_value.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/printing.h"

namespace {

QString 額(double v) { return 金額欄(v, QStringLiteral("#,##0"), 10); }
QString 線(int 幅, QChar c = u'-') { return QString(幅, c); }

QString 表題日付(const 日報状態& s) {
  const QString d = FUN月度最終日付(s.日報月度);
  return FUN年月和暦表示(s.日報月度) + QStringLiteral("度  【 ") + d.mid(5, 2) + QStringLiteral("月") + d.mid(8, 2) +
         QStringLiteral("日 】");
}

// The memo on one or two lines: cut to 切 characters when longer than 上限
// bytes, split at 幅 bytes.
void メモ分割(const QString& 摘要, int 幅, int 上限, QString& 前, QString& 後) {
  QString m = 摘要.trimmed();
  後.clear();
  if (FUNバイト長(m) <= 幅) {
    前 = m;
    return;
  }
  if (FUNバイト長(m) > 上限) m = m.left(幅);
  int16_t w = int16_t(幅);
  バイト幅分割(m, w, 前, 後);
}

double 合計値(const char* sql, const QVariantList& 値) {
  db::Query q(共通接続, QString::fromUtf8(sql), 値);
  return q.next() ? q.value(0).toDouble() : 0;
}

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

namespace {

// Today's lines, narrowed in the query by 絞込み (a condition on l) for the
// book that reads only some of them; the books keep their own checks.
std::vector<日報行> 日報行読込み(const 日報状態& s, const QString& 絞込み = {}, const QVariantList& 絞込み値 = {}) {
  long L = 0, U = 0;
  if (s.前日まで) {
    db::Query q(共通接続, "SELECT 前日 FROM 日報メモ WHERE 処理年月 = ?", {s.日報月度});
    U = q.next() ? long(q.value(0).toLongLong()) : 0;
  } else {
    L = FUN前日仕訳番号(s);
    U = FUN終了仕訳番号(s);
  }
  // The stored numbers are 8-digit texts: the marks are compared as such.
  // The month's journals through (処理年月, 日付); the number range only
  // filters, or the journal numbers' index would walk every earlier journal.
  QVariantList 値{s.日報月度, 仕訳番号文字(L), 仕訳番号文字(U)};
  値 += 絞込み値;
  db::Query q(共通接続,
              QStringLiteral("SELECT h.仕訳番号, h.日付, h.摘要文, h.伝票番号, l.科目ID, l.相手科目ID, l.貸借区分, l.金額 "
                             "FROM 主仕訳 h CROSS JOIN 仕訳帳 l ON l.仕訳番号 = h.仕訳番号 "
                             "WHERE h.処理年月 = ? AND +l.仕訳番号 > ? AND +l.仕訳番号 <= ? %1"
                             "ORDER BY h.日付, l.仕訳番号, l.貸借区分 DESC, l.金額 DESC")
                  .arg(絞込み.isEmpty() ? QString() : QStringLiteral("AND (%1) ").arg(絞込み)),
              値);
  // The account names from one read of the chart rather than a seek per
  // line; a line on an account not in the chart is left out, as a join would.
  QHash<QString, QString> 名;
  {
    db::Query a(共通接続, "SELECT 科目ID, 科目名 FROM MT_勘定科目");
    while (a.next()) 名.insert(a.text(0), a.text(1));
  }
  std::vector<日報行> v;
  while (q.next()) {
    const auto 科目 = 名.constFind(q.text(4));
    if (科目 == 名.cend()) continue;
    日報行 r;
    r.仕訳番号 = q.text(0);
    r.日付 = q.text(1);
    r.摘要文 = q.text(2);
    r.伝票番号 = q.text(3);
    r.科目ID = 科目.key();
    r.相手科目ID = q.text(5);
    r.貸借区分 = q.value(6).toInt();
    r.金額 = q.value(7).toDouble();
    r.科目名 = *科目;
    v.push_back(std::move(r));
  }
  return v;
}

// The sales cost of the month's journals as FUN売上原価 gives it, read
// for the whole month at once: the goods cost per journal, and the journals
// with two or more sales lines, which split it and go through FUN売上原価.
class 月原価 {
 public:
  explicit 月原価(const QString& 月) {
    db::Query c(共通接続,
                "SELECT s.仕訳番号, SUM(p.仕入単価 * s.数量 * s.貸借区分) FROM 主仕訳 h "
                "CROSS JOIN 商品出納帳 s ON s.仕訳番号 = h.仕訳番号 JOIN MT_商品 p ON p.商品ID = s.商品ID "
                "WHERE h.処理年月 = ? AND p.管理 = 1 GROUP BY s.仕訳番号",
                {月});
    while (c.next()) 費.insert(c.text(0), c.value(1).toDouble());
    db::Query m(共通接続,
                "SELECT l.仕訳番号 FROM 主仕訳 h CROSS JOIN 仕訳帳 l ON l.仕訳番号 = h.仕訳番号 "
                "WHERE h.処理年月 = ? AND substr(l.科目ID, 1, 2) = '41' GROUP BY l.仕訳番号 HAVING COUNT(*) >= 2",
                {月});
    while (m.next()) 按分.insert(m.text(0));
  }
  double operator()(const QString& 仕訳番号, const QString& 科目ID) const {
    if (按分.contains(仕訳番号)) return FUN売上原価(仕訳番号, 科目ID);
    const auto it = 費.constFind(仕訳番号);
    if (it == 費.constEnd()) return 0;
    const double r = std::nearbyint(*it);
    // Beyond 32 bits FUN売上原価 reports the overflow.
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) return FUN売上原価(仕訳番号, 科目ID);
    return r;
  }

 private:
  QHash<QString, double> 費;
  QSet<QString> 按分;
};

}  // namespace

std::vector<日報行> 日報行一覧(const 日報状態& s) { return 日報行読込み(s); }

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

QString 日報率(double 売上, double 原価) {
  const float r = FUN日報差益率(売上, 原価);
  const QString t = (r >= 10000 || r <= -10000) ? QStringLiteral("****") : vb::Format(double(r), QStringLiteral("#,###.0"));
  // A text right-aligned on seven places, as the "@@@@@@@" format gives it.
  return t.rightJustified(7, u' ');
}

// Pages under construction: the page's lines and its line count.
struct 頁組 {
  std::vector<印字頁> 頁{印字頁{}};
  印字頁& 今() { return 頁.back(); }
  void 改頁() { 頁.emplace_back(); }
};

}  // namespace

int 売上日報幅(const 日報状態& s) { return 12 * s.n + 57; }

std::vector<印字頁> 売上日報出力(const 日報状態& s, bool 印刷) {
  const int n = s.n, W = 売上日報幅(s);
  const int 数 = std::max(n + 1, 0);
  std::vector<double> P(size_t(数), 0.0), PC(size_t(数), 0.0), T(size_t(数), 0.0), TC(size_t(数), 0.0);
  auto 位置 = [&](const QString& 科目ID) {
    for (int i = 0; i <= n; ++i)
      if (s.売上科目.value(i) == 科目ID) return i;
    return -1;
  };
  const 月原価 売上原価(s.日報月度);
  const long 印 = FUN前日仕訳番号(s);
  if (印 > 0) {
    db::Query q(共通接続,
                "SELECT h.仕訳番号, l.科目ID, l.金額 * l.貸借区分 * -1 FROM 主仕訳 h CROSS JOIN 仕訳帳 l "
                "ON l.仕訳番号 = h.仕訳番号 WHERE h.処理年月 = ? AND +l.仕訳番号 <= ? AND +l.科目ID >= '41' "
                "AND +l.科目ID < '42' ORDER BY h.日付, l.仕訳番号",
                {s.日報月度, 仕訳番号文字(印)});
    while (q.next()) {
      const int i = 位置(q.text(1));
      if (i < 0) continue;
      P[size_t(i)] += q.value(2).toDouble();
      PC[size_t(i)] += 売上原価(q.text(0), q.text(1));
    }
  }
  const bool 横 = n >= 3;
  const int 限度 = 横 ? 38 : 55;
  頁組 b;
  int 行数 = 0, 頁 = 0;
  auto 和 = [](const std::vector<double>& v) {
    double t = 0;
    for (double x : v) t += x;
    return t;
  };
  auto 見出し = [&] {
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
  見出し();
  for (const 日報行& r : 日報行読込み(s, QStringLiteral("substr(l.科目ID, 1, 2) = '41'"))) {
    if (!r.科目ID.startsWith(QStringLiteral("41"))) continue;
    const double 額値 = r.金額 * r.貸借区分 * -1;
    const double 原価 = 売上原価(r.仕訳番号, r.科目ID);
    const int i = 位置(r.科目ID);
    if (i >= 0) {
      T[size_t(i)] += 額値;
      TC[size_t(i)] += 原価;
    }
    印字行 l;
    l.置く(0, r.伝票番号.right(8));
    QString 前, 後;
    メモ分割(r.摘要文, 20, 20, 前, 後);
    l.置く(9, 前);
    // A class-41 line on none of the listed accounts has no column of its own.
    if (i >= 0) l.置く(28 + 12 * i, 額(額値));
    l.置く(40 + 12 * n, 額(額値 - 原価));
    l.置く(50 + 12 * n, 日報率(額値, 原価));
    b.今() << l;
    if (!後.isEmpty()) {
      b.今() << 印字行().置く(9, 後);
      行数 += 2;
    } else {
      行数 += 1;
    }
    if (印刷 && 行数 > 限度) {
      b.改頁();
      行数 = 0;
      見出し();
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
    l.置く(40 + 12 * n, 額(和(T) - 和(TC))).置く(50 + 12 * n, 日報率(和(T), 和(TC)));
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
    l.置く(40 + 12 * n, 額(総 - 原)).置く(50 + 12 * n, 日報率(総, 原));
    p << l;
  }
  return b.頁;
}

double FUN前日まで現金残高(const 日報状態& s) {
  double v = 合計値("SELECT SUM(金額 * 貸借区分) FROM 仕訳帳 WHERE 科目ID = ? AND 処理年月 < ?", {現金科目ID, s.日報月度});
  const long 印 = FUN前日仕訳番号(s);
  if (印 != 0)
    v += 合計値("SELECT SUM(金額 * 貸借区分) FROM 仕訳帳 WHERE 科目ID = ? AND 処理年月 = ? AND 仕訳番号 <= ?",
                {現金科目ID, s.日報月度, 仕訳番号文字(印)});
  return v;
}

std::vector<印字頁> 現金日計表出力(const 日報状態& s, bool 印刷) {
  const int W = 現金日計表幅;
  const long 印 = FUN前日仕訳番号(s);
  double PS = 0, PR = 0, PI = 0, PO = 0;
  if (印 > 0) {
    const QString m = 仕訳番号文字(印);
    PS = 合計値("SELECT SUM(金額 * 貸借区分 * -1) FROM 仕訳帳 WHERE 処理年月 = ? AND 仕訳番号 <= ? AND 科目ID >= '41' "
                "AND 科目ID < '42' AND 相手科目ID = ?",
                {s.日報月度, m, 現金科目ID});
    PR = 合計値("SELECT SUM(金額 * 貸借区分) FROM 仕訳帳 WHERE 処理年月 = ? AND 仕訳番号 <= ? AND 科目ID = ? AND 相手科目ID = ?",
                {s.日報月度, m, 現金科目ID, 売掛金科目ID});
    const char* 他 =
        "SELECT SUM(金額) FROM 仕訳帳 WHERE 処理年月 = ? AND 仕訳番号 <= ? AND 相手科目ID = ? AND NOT (科目ID >= '41' "
        "AND 科目ID < '42') AND 科目ID <> ? AND 貸借区分 = ?";
    PI = 合計値(他, {s.日報月度, m, 現金科目ID, 売掛金科目ID, -1});
    PO = 合計値(他, {s.日報月度, m, 現金科目ID, 売掛金科目ID, 1});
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
  auto 見出し = [&] {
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
  見出し();
  int 列 = 0;
  for (const 日報行& r : 日報行読込み(s, QStringLiteral("l.相手科目ID = ?"), {現金科目ID})) {
    if (r.相手科目ID != 現金科目ID) continue;
    // Today's amounts take the side as the carried sums do: a refund counts
    // negative.
    double v = r.金額;
    if (r.科目ID.startsWith(QStringLiteral("41"))) {
      v = r.金額 * r.貸借区分 * -1;
      S += v;
      列 = 32;
    } else if (r.科目ID == 売掛金科目ID) {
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
    印字行 l;
    l.置く(0, r.伝票番号);
    QString 前, 後;
    メモ分割(r.摘要文, 18, 36, 前, 後);
    l.置く(14, 前).置く(列, 額(v));
    b.今() << l;
    ++行数;
    if (!後.isEmpty()) {
      b.今() << 印字行().置く(14, 後);
      ++行数;
    }
    if (印刷) {
      b.今() << 印字行().置く(14, QStringLiteral("[ ") + r.科目名).置く(24, QStringLiteral(" ]"));
      ++行数;
      if (!r.科目ID.startsWith(QStringLiteral("41"))) {
        b.今() << 印字行();
        ++行数;
      }
      if (行数 > 55) {
        b.改頁();
        行数 = 0;
        見出し();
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

std::vector<印字頁> 振替伝票出力(const 日報状態& s, bool 印刷) {
  const int W = 振替伝票幅;
  頁組 b;
  int 行数 = 0, 頁 = 0;
  auto 見出し = [&] {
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
  見出し();
  auto 除外 = [](const QString& id) { return id == 現金科目ID || id.startsWith(QStringLiteral("41")); };
  QString 前番号;
  QString 残り;  // a memo's second line, shared with the next line
  auto 追加 = [&](印字行 l) {
    if (!残り.isEmpty()) {
      l.置く(45, 残り);
      残り.clear();
    }
    b.今() << l;
  };
  const QString 除外条件 = QStringLiteral(
      "ifnull(l.科目ID, '') <> ? AND ifnull(l.相手科目ID, '') <> ? "
      "AND substr(ifnull(l.科目ID, ''), 1, 2) <> '41' AND substr(ifnull(l.相手科目ID, ''), 1, 2) <> '41'");
  for (const 日報行& r : 日報行読込み(s, 除外条件, {現金科目ID, 現金科目ID})) {
    if (除外(r.科目ID) || 除外(r.相手科目ID)) continue;
    const bool 借 = r.貸借区分 == 1;
    印字行 l;
    if (!前番号.isEmpty() && r.仕訳番号 == 前番号) {
      l.置く(借 ? 8 : 12, r.科目名).置く(借 ? 20 : 32, 額(r.金額));
      追加(l);
    } else {
      if (!前番号.isEmpty()) {
        追加(印字行());
        ++行数;
      }
      l.置く(0, r.日付.mid(5, 5));
      l.置く(借 ? 8 : 12, r.科目名).置く(借 ? 20 : 32, 額(r.金額));
      QString 前, 後;
      メモ分割(r.摘要文, 20, 40, 前, 後);
      // The memo's second part waits for the next line; a line with it still
      // pending takes it first.
      const QString 旧残り = 残り;
      残り.clear();
      if (!旧残り.isEmpty()) {
        b.今() << 印字行().置く(45, 旧残り);
      }
      l.置く(45, 前).置く(67, r.伝票番号);
      b.今() << l;
      残り = 後;
    }
    ++行数;
    前番号 = r.仕訳番号;
    if (印刷 && 行数 > 60) {
      行数 = 0;
      if (!残り.isEmpty()) {
        b.今() << 印字行().置く(45, 残り);
        残り.clear();
      }
      b.改頁();
      見出し();
    }
  }
  if (!残り.isEmpty()) b.今() << 印字行().置く(45, 残り);
  return b.頁;
}

void 日報印刷(const 日報状態& s, printing::キャンバス& p) {
  auto 頁印字 = [&](const std::vector<印字頁>& 頁) {
    for (const 印字頁& x : 頁) {
      行印字(p, x);
      p.EndDoc();
    }
  };
  p.Orientation = s.n <= 2 ? printing::縦向き : printing::横向き;
  頁印字(売上日報出力(s, true));
  p.Orientation = printing::縦向き;
  頁印字(現金日計表出力(s, true));
  頁印字(振替伝票出力(s, true));
}
