#include "reports/sales_workbooks.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>
#include <stdexcept>

#include "books/journal_numbers.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/month_areas.h"
#include "common/text_helpers.h"
#include "platform/event_pump.h"
#include "platform/excel.h"

namespace workbook {

namespace {

// A 32-bit whole number as the cost function gives it: nearest, halves to even.
double 整数丸め(double v) {
  const double r = std::nearbyint(v);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw std::overflow_error("オーバーフローしました。");
  return r;
}

// The date part of "yyyy/mm/dd hh:nn:ss" (a parser per line would cost more
// than the query).
QDate 日付部(const QString& t) {
  if (t.size() < 10 || t[4] != u'/' || t[7] != u'/') return {};
  return QDate(QStringView(t).mid(0, 4).toInt(), QStringView(t).mid(5, 2).toInt(), QStringView(t).mid(8, 2).toInt());
}

// The journal's goods cost shared over its sales lines (in rowid order) by
// their amounts, each amount taken as whole yen; a line's share is that of
// the last line on its account.
template <class 行型>
void 原価按分(行型* 先頭, 行型* 末尾, double c) {
  double T = 0;
  for (行型* p = 先頭; p != 末尾; ++p) T += 整数丸め(p->金額);
  const bool 単独 = 末尾 - 先頭 < 2;
  for (行型* k = 先頭; k != 末尾; ++k) {
    double 分 = c;
    if (!単独) {
      double n = 0;
      for (行型* m = 先頭; m != 末尾; ++m)
        if (m->科目ID == k->科目ID) n = 整数丸め(m->金額);
      分 = T == 0 ? 0 : c * (n / T);
    }
    k->原価 = 整数丸め(分);
  }
}

// The same from the bytes SQLite holds: digits in place are read at once,
// anything else as text.
QDate 日付部(QByteArrayView t) {
  auto 数字 = [&](qsizetype i) { return t[i] >= '0' && t[i] <= '9'; };
  auto 数 = [&](qsizetype i, qsizetype n) {
    int v = 0;
    for (qsizetype k = i; k < i + n; ++k) v = v * 10 + (t[k] - '0');
    return v;
  };
  if (t.size() >= 10 && t[4] == '/' && t[7] == '/' && 数字(0) && 数字(1) && 数字(2) && 数字(3) && 数字(5) && 数字(6) &&
      数字(8) && 数字(9))
    return QDate(数(0, 4), 数(5, 2), 数(8, 2));
  return 日付部(QString::fromUtf8(t));
}

struct 仕訳原価 {
  double 商品原価 = 0;
  qint64 最初の行 = -1;  // rowid of the first goods line
  QString 売上先ID;
};

}  // namespace

std::vector<売上行> 月度売上行一覧(const QString& 処理年月) {
  // The goods cost and the party of every journal of the month, in one pass
  // over its goods lines, keyed by the header's rowid; a journal without
  // goods lines costs nothing.
  QHash<qint64, 仕訳原価> 仕訳;
  {
    db::Query q(共通接続,
                "SELECT h.rowid, s.rowid, s.仕客ID, p.管理, p.仕入単価 * s.数量 * s.貸借区分 "
                "FROM 主仕訳 h CROSS JOIN 商品出納帳 s ON s.仕訳番号 = h.仕訳番号 "
                "LEFT JOIN MT_商品 p ON p.商品ID = s.商品ID WHERE h.処理年月 = ?",
                {処理年月});
    while (q.next()) {
      仕訳原価& j = 仕訳[q.integer(0)];
      const qint64 id = q.integer(1);
      if (j.最初の行 < 0 || id < j.最初の行) {
        j.最初の行 = id;
        j.売上先ID = q.text(2);
      }
      if (q.integer(3) == 1 && !q.isNull(4)) j.商品原価 += q.number(4);
    }
  }

  // CROSS JOIN keeps the month's headers as the outer loop: with statistics
  // the planner would rather skip-scan every month's sales lines. Both
  // indexes cover the query and the headers' index gives its order, so no
  // sort runs; a journal's lines are put in rowid order below. A journal's
  // texts are read once and shared by its lines, the few account IDs once
  // each.
  std::vector<売上行> 行;
  std::vector<qint64> 行番号, 仕訳行;
  {
    std::vector<std::pair<QByteArray, QString>> 科目;
    auto 科目ID = [&](QByteArrayView b) -> QString {
      for (const auto& [k, v] : 科目)
        if (k == b) return v;
      科目.emplace_back(b.toByteArray(), QString::fromUtf8(b));
      return 科目.back().second;
    };
    db::Query q(共通接続,
                "SELECT h.仕訳番号, h.日付, h.摘要文, l.科目ID, l.貸借区分, l.金額, l.担当者, l.部門1, l.rowid, h.rowid "
                "FROM 主仕訳 h CROSS JOIN 仕訳帳 l ON l.仕訳番号 = h.仕訳番号 "
                "WHERE h.処理年月 = ? AND l.科目ID >= '41' AND l.科目ID < '42' "
                "ORDER BY h.日付, h.仕訳番号",
                {処理年月});
    qint64 前の仕訳 = -1;
    売上行 頭;
    while (q.next()) {
      const qint64 h = q.integer(9);
      if (h != 前の仕訳 || 行.empty()) {
        前の仕訳 = h;
        頭.仕訳番号 = q.text(0);
        頭.日付 = q.text(1);
        頭.日 = 日付部(q.utf8(1));
        頭.摘要文 = q.text(2);
      }
      売上行 r;
      r.仕訳番号 = 頭.仕訳番号;
      r.日付 = 頭.日付;
      r.日 = 頭.日;
      r.摘要文 = 頭.摘要文;
      r.科目ID = q.isNull(3) ? QString() : 科目ID(q.utf8(3));
      r.金額 = q.number(4) * q.number(5) * -1;
      r.担当者 = q.value(6);
      r.部門1 = q.value(7);
      行.push_back(std::move(r));
      行番号.push_back(q.integer(8));
      仕訳行.push_back(h);
    }
  }
  for (size_t i = 0; i < 行.size();) {
    size_t e = i + 1;
    while (e < 行.size() && 仕訳行[e] == 仕訳行[i]) ++e;
    if (e - i >= 2 && !std::is_sorted(行番号.begin() + i, 行番号.begin() + e)) {
      std::vector<size_t> 順(e - i);
      std::iota(順.begin(), 順.end(), i);
      std::sort(順.begin(), 順.end(), [&](size_t a, size_t b) { return 行番号[a] < 行番号[b]; });
      std::vector<売上行> 組;
      for (size_t k : 順) 組.push_back(std::move(行[k]));
      std::move(組.begin(), 組.end(), 行.begin() + i);
    }
    i = e;
  }

  // The lines of one journal lie together.
  for (size_t i = 0; i < 行.size();) {
    size_t e = i;
    while (e < 行.size() && 仕訳行[e] == 仕訳行[i]) ++e;
    const auto it = 仕訳.constFind(仕訳行[i]);
    原価按分(行.data() + i, 行.data() + e, it == 仕訳.cend() ? 0 : it->商品原価);
    if (it != 仕訳.cend())
      for (size_t k = i; k < e; ++k) 行[k].売上先ID = it->売上先ID;
    i = e;
  }
  return 行;
}

void 月度日計行走査(const QString& 処理年月, const std::function<void(const 日計行&)>& 各行) {
  // Goods cost by the header's rowid: an integer key, and no party to find.
  QHash<qint64, double> 商品原価;
  {
    db::Query q(共通接続,
                "SELECT h.rowid, p.管理, p.仕入単価 * s.数量 * s.貸借区分 "
                "FROM 主仕訳 h CROSS JOIN 商品出納帳 s ON s.仕訳番号 = h.仕訳番号 "
                "LEFT JOIN MT_商品 p ON p.商品ID = s.商品ID WHERE h.処理年月 = ?",
                {処理年月});
    while (q.next()) {
      double& c = 商品原価[q.integer(0)];
      if (q.integer(1) == 1 && !q.isNull(2)) c += q.number(2);
    }
  }

  // As 月度売上行一覧 reads them, with typed reads: a journal's date is
  // parsed once, the few account IDs are made texts once each, and a
  // journal's lines are gathered and put in rowid order before the cost is
  // shared.
  struct 組行 : 日計行 {
    qint64 行番号 = 0;
  };
  std::vector<組行> 組;
  auto 行番号順 = [](const 組行& a, const 組行& b) { return a.行番号 < b.行番号; };
  auto 送る = [&](qint64 仕訳) {
    if (組.empty()) return;
    if (!std::is_sorted(組.begin(), 組.end(), 行番号順)) std::stable_sort(組.begin(), 組.end(), 行番号順);
    原価按分(組.data(), 組.data() + 組.size(), 商品原価.value(仕訳, 0));
    for (const 組行& r : 組) 各行(r);
    組.clear();
  };
  std::vector<std::pair<QByteArray, QString>> 科目;
  size_t 前の科目 = 0;
  auto 科目ID = [&](QByteArrayView b) -> const QString& {
    if (前の科目 < 科目.size() && 科目[前の科目].first == b) return 科目[前の科目].second;
    for (size_t i = 0; i < 科目.size(); ++i)
      if (科目[i].first == b) return 科目[前の科目 = i].second;
    科目.emplace_back(b.toByteArray(), QString::fromUtf8(b));
    return 科目[前の科目 = 科目.size() - 1].second;
  };
  db::Query q(共通接続,
              "SELECT h.rowid, h.日付, l.科目ID, l.貸借区分, l.金額, l.rowid "
              "FROM 主仕訳 h CROSS JOIN 仕訳帳 l ON l.仕訳番号 = h.仕訳番号 "
              "WHERE h.処理年月 = ? AND l.科目ID >= '41' AND l.科目ID < '42' "
              "ORDER BY h.日付, h.仕訳番号",
              {処理年月});
  qint64 仕訳 = -1;
  QDate 日;
  while (q.next()) {
    const qint64 h = q.integer(0);
    if (h != 仕訳) {
      送る(仕訳);
      仕訳 = h;
      日 = 日付部(q.utf8(1));
    }
    組行 r;
    r.日 = 日;
    r.科目ID = 科目ID(q.utf8(2));
    r.金額 = q.number(3) * q.number(4) * -1;
    r.行番号 = q.integer(5);
    組.push_back(std::move(r));
  }
  送る(仕訳);
}

int 日付枠(QDate 日, QDate 開始日, QDate 終了日) {
  if (!日.isValid() || 日 < 開始日) return 開始日.day();
  if (日 > 終了日) return 終了日.day();
  return 日.day();
}

double 三桁丸め(double 値) { return std::nearbyint(値 * 1000) / 1000; }

double FUN構成比(double 部分, double 全体) {
  if (全体 == 0) return 20000;
  const double x = 部分 / 全体 * 1000;
  const double 整数部 = std::trunc(x);
  return (整数部 + std::nearbyint(x - 整数部)) / 10;
}

double FUN月度売上合計(const QString& 処理年月) {
  db::Query q(共通接続,
              "SELECT 処理年月, SUM(金額 * 貸借区分 * -1) FROM 仕訳帳 "
              "WHERE 処理年月 = ? AND 科目ID >= '41' AND 科目ID < '42' GROUP BY 処理年月",
              {処理年月});
  return q.next() ? q.value(1).toDouble() : 0;
}

QString FUN売上先ID(const QString& 仕訳番号) {
  db::Query q(共通接続, "SELECT 仕客ID FROM 商品出納帳 WHERE 仕訳番号 = ? ORDER BY rowid LIMIT 1", {仕訳番号});
  return q.next() ? q.text(0) : QString();
}

}  // namespace workbook

using namespace workbook;

namespace {

struct 販売形態 {
  QStringList 科目;
  int 最終位置 = -1;
  int 位置(const QString& 科目ID) const {
    for (int i = 0; i <= 最終位置; ++i)
      if (科目.value(i) == 科目ID) return i;
    return -1;
  }
};

販売形態 販売形態読込み() {
  販売形態 f;
  売上科目一覧取得(f.科目, f.最終位置);
  f.最終位置 = std::min(f.最終位置, 5);
  return f;
}

std::vector<QDate> 期間の日付(const QString& 処理年月, QDate& 開始日, QDate& 終了日) {
  月度期間取得(処理年月, 開始日, 終了日);
  std::vector<QDate> d;
  for (QDate x = 開始日; x <= 終了日; x = x.addDays(1)) d.push_back(x);
  return d;
}

// 1 - cost / amount to three places for a positive amount, else 0.
double 差益率(double 合計, double 原価) { return 合計 > 0 ? 三桁丸め(1 - 原価 / 合計) : 0; }

const QString 原価見出し = QStringLiteral("原　　価");

}  // namespace

書込み結果 EXCEL_形態別日計表_集計(const QString& 処理年月, const QString& 保存先フォルダー) {
  const 販売形態 形態 = 販売形態読込み();
  const int n = 形態.最終位置;
  // Slots by day of month (0 unused).
  std::array<std::array<double, 6>, 32> 金額{};
  std::array<double, 32> 日原価{};
  std::array<double, 6> 月原価{};
  QDate 開始日, 終了日;
  const std::vector<QDate> 日付 = 期間の日付(処理年月, 開始日, 終了日);
  月度日計行走査(処理年月, [&](const 日計行& r) {
    const int 枠 = 日付枠(r.日, 開始日, 終了日);
    for (int i = 0; i <= n; ++i) {
      if (形態.科目.value(i) != r.科目ID) continue;
      金額[枠][i] += r.金額;
      月原価[i] += r.原価;
    }
    日原価[枠] += r.原価;
  });

  事象::描画処理();
  const QString 名 = QStringLiteral("形態別日計表");
  return ブック書込み(保存先フォルダー, 名, 名, [&](excel::シート& s) {
    s.文字列(2, 2, QStringLiteral("月度"));
    s.文字列(2, 3, QStringLiteral("日付"));
    for (int i = 0; i <= n; ++i) s.文字列(2, 4 + i, FUN科目名取得(形態.科目[i]));
    const int 合計列 = 5 + n;
    s.文字列(2, 合計列, QStringLiteral("合計"));
    s.文字列(2, 合計列 + 1, QStringLiteral("原価"));
    s.文字列(2, 合計列 + 2, QStringLiteral("差益"));
    s.文字列(2, 合計列 + 3, QStringLiteral("差益率"));
    int 行 = 3;
    for (const QDate& d : 日付) {
      const int 枠 = d.day();
      s.文字列(行, 2, 処理年月);
      s.日付(行, 3, d);
      double 合計 = 0;
      for (int i = 0; i <= n; ++i) {
        s.数値(行, 4 + i, 金額[枠][i]);
        合計 += 金額[枠][i];
      }
      const double 原価 = 日原価[枠];
      s.数値(行, 合計列, 合計);
      s.数値(行, 合計列 + 1, 原価);
      s.数値(行, 合計列 + 2, 合計 - 原価);
      // the rate is held in single precision before it is rounded
      s.数値(行, 合計列 + 3, 合計 > 0 ? 三桁丸め(static_cast<float>(1 - 原価 / 合計)) : 0);
      ++行;
    }
    ++行;
    s.文字列(行, 3, 原価見出し);
    for (int i = 0; i <= n; ++i) s.数値(行, 4 + i, 月原価[i]);
    return true;
  });
}

書込み結果 EXCEL_形態別売上一覧表_書込み(const QString& 処理年月, const QString& 保存先フォルダー) {
  const 販売形態 形態 = 販売形態読込み();
  const int n = 形態.最終位置;
  const std::vector<売上行> 行一覧 = 月度売上行一覧(処理年月);
  QHash<QString, QString> 顧客名;  // one lookup per customer
  // Memos repeat from line to line ("現金売上"): the previous one's cut is
  // kept.
  QString 前の摘要文, 前の摘要;
  bool 摘要あり = false;
  auto 売上先 = [&](const 売上行& r) {
    if (r.売上先ID > QStringLiteral("100000")) {
      auto it = 顧客名.find(r.売上先ID);
      if (it == 顧客名.end()) it = 顧客名.insert(r.売上先ID, FUN顧客名取得(r.売上先ID));
      return *it;
    }
    if (!摘要あり || r.摘要文 != 前の摘要文) {
      前の摘要文 = r.摘要文;
      前の摘要 = 幅で切る(半角空白除去(r.摘要文), 18);
      摘要あり = true;
    }
    return 前の摘要;
  };

  事象::描画処理();
  const QString 名 = QStringLiteral("形態別売上一覧表");
  return ブック書込み(保存先フォルダー, 名, 名, [&](excel::シート& s) {
    std::array<double, 6> 月原価{};
    s.文字列(2, 2, QStringLiteral("月 日"));
    s.文字列(2, 3, QStringLiteral("売上先"));
    for (int i = 0; i <= n; ++i) s.文字列(2, 4 + i, FUN科目名取得(形態.科目[i]));
    s.文字列(2, 5 + n, QStringLiteral("原価"));
    s.文字列(2, 6 + n, QStringLiteral("差  益"));
    s.文字列(2, 7 + n, QStringLiteral("差益率"));
    int 行 = 3;
    QString 日;  // one text per day, shared by its lines
    for (const 売上行& r : 行一覧) {
      if (const QStringView d = QStringView(r.日付).left(10); 行 == 3 || d != 日) 日 = d.toString();
      s.文字列(行, 2, 日);
      s.文字列(行, 3, 売上先(r));
      if (const int i = 形態.位置(r.科目ID); i >= 0) {
        s.数値(行, 4 + i, r.金額);
        月原価[i] += r.原価;
      }
      s.数値(行, 5 + n, r.原価);
      s.数値(行, 6 + n, r.金額 - r.原価);
      s.数値(行, 7 + n, 差益率(r.金額, r.原価));
      // Events are served every few hundred lines: often enough for the
      // window, without a round trip per line.
      if (++行 % 256 == 0) 事象::描画処理();
    }
    ++行;
    s.文字列(行, 3, 原価見出し);
    for (int i = 0; i <= n; ++i) s.数値(行, 4 + i, 月原価[i]);
    return true;
  });
}

namespace {

const int 未区分 = 9999;

// Shown rows: 予備 "1" or unset.
QList<int> 表示ID一覧(const char* sql) {
  QList<int> id;
  db::Query q(共通接続, QString::fromUtf8(sql));
  while (q.next()) id << q.value(0).toInt();
  return id;
}

// One column per ID; 列の鍵 gives a line's ID (false: the line has none).
書込み結果 日計表書込み(const QString& 処理年月, const QString& 保存先フォルダー, const QString& 名,
                      const QList<int>& 一覧, const std::function<QString(int)>& 見出し,
                      const std::function<bool(const 売上行&, int&)>& 列の鍵) {
  QDate 開始日, 終了日;
  const std::vector<QDate> 日付 = 期間の日付(処理年月, 開始日, 終了日);
  struct 列 {
    std::array<double, 32> 日計{};
    double 原価 = 0;
  };
  std::map<int, 列> 列一覧;
  for (int id : 一覧) 列一覧[id];
  for (const 売上行& r : 月度売上行一覧(処理年月)) {
    int id = 0;
    if (!列の鍵(r, id)) continue;
    const auto it = 列一覧.find(id);
    if (it == 列一覧.end()) continue;
    it->second.日計[日付枠(r.日, 開始日, 終了日)] += r.金額;
    it->second.原価 += r.原価;
  }
  const double 月合計 = FUN月度売上合計(処理年月);
  const int P = static_cast<int>(日付.size());

  事象::描画処理();
  return ブック書込み(保存先フォルダー, 名, 名, [&](excel::シート& s) {
    s.文字列(2, 1, QStringLiteral(" 月度"));
    s.文字列(2, 2, QStringLiteral(" 月 日"));
    for (int i = 0; i < P; ++i) {
      s.文字列(4 + i, 1, 処理年月);
      const QDate d = 日付[size_t(i)];
      s.文字列(4 + i, 2, QStringLiteral("%1/%2/%3").arg(d.year()).arg(d.month()).arg(d.day()));
    }
    s.文字列(5 + P, 2, QStringLiteral("合  計"));
    s.文字列(6 + P, 2, QStringLiteral("構成比"));
    s.文字列(8 + P, 2, QStringLiteral("差  益"));
    s.文字列(9 + P, 2, QStringLiteral("差益率"));
    for (int k = 0; k < 一覧.size(); ++k) {
      const int c = k + 3;
      const 列& 値 = 列一覧[一覧[k]];
      s.文字列(2, c, 見出し(一覧[k]));
      double 合計 = 0;
      for (int i = 0; i < P; ++i) {
        const double v = 値.日計[size_t(日付[size_t(i)].day())];
        s.数値(4 + i, c, v);
        合計 += v;
      }
      s.数値(5 + P, c, 合計);
      if (合計 != 0) s.数値(6 + P, c, static_cast<float>(FUN構成比(合計, 月合計)));
      s.数値(8 + P, c, 合計 - 値.原価);
      s.数値(9 + P, c, 差益率(合計, 値.原価));
    }
    return true;
  });
}

}  // namespace

書込み結果 EXCEL_担当別売上日計表_書込み(const QString& 処理年月, const QString& 保存先フォルダー) {
  const QList<int> 一覧 =
      表示ID一覧("SELECT 担当ID FROM 担当者 WHERE 予備 = '1' OR 予備 IS NULL ORDER BY 担当ID");
  return 日計表書込み(
      処理年月, 保存先フォルダー, QStringLiteral("担当別売上日計表"), 一覧,
      [](int id) { return FUN担当者名取得(id); },
      [](const 売上行& r, int& id) {
        if (r.担当者.isNull()) return false;
        id = r.担当者.toInt();
        return true;
      });
}

書込み結果 EXCEL_部門別売上日計表_書込み(const QString& 処理年月, const QString& 保存先フォルダー) {
  QList<int> 一覧 = 表示ID一覧("SELECT 部門ID FROM 部門A WHERE 予備 = '1' OR 予備 IS NULL ORDER BY 部門ID");
  if (db::scalar(共通接続,
                 "SELECT 1 FROM 仕訳帳 WHERE 処理年月 = ? AND 科目ID >= '41' AND 科目ID < '42' AND 部門1 = ? LIMIT 1",
                 {処理年月, 未区分})
          .isValid())
    一覧 << 未区分;
  return 日計表書込み(
      処理年月, 保存先フォルダー, QStringLiteral("部門別売上日計表"), 一覧,
      [](int id) { return id == 未区分 ? QStringLiteral("未区分") : FUN部門名取得(id); },
      [](const 売上行& r, int& id) {
        if (r.部門1.isNull()) return false;
        id = r.部門1.toInt();
        return true;
      });
}
