/*
 * Builds the visit calendar as text lines. 作成 walks the period day by day; 日区分 decides whether a
 * day gets visits, and on a working day 作成器 takes the next customers of the chosen tiers, going
 * back to position 1 at the list's end. The position lives on between days, so a working day
 * continues where the last one stopped. The lines then become plain text in 行文字列 or are drawn by
 * 描画.
 */
#include "masters/visit_calendar.h"

#include "common/text_helpers.h"
#include "common/globals.h"
#include "platform/db.h"
#include "platform/printing.h"

namespace 訪問カレンダー {

QList<訪問顧客> 訪問顧客リスト読込み(int 容量) {
  QList<訪問顧客> r(std::max(0, 容量) + 1);
  db::Query q(共通接続, "SELECT 訪問順, 顧客ID, 氏名, 客層 FROM MT_顧客台帳 ORDER BY 訪問順");
  for (int i = 1; i <= 容量 && q.next(); ++i)
    r[i] = {q.text("訪問順").trimmed(), q.text("顧客ID").trimmed(), q.text("氏名").trimmed(), q.text("客層").trimmed()};
  return r;
}

QString 曜日名(int 番号) {
  static const QStringList 名{"", "日", "月", "火", "水", "木", "金", "土"};
  return 番号 >= 0 && 番号 <= 7 ? 名[番号] : QString();
}

// Qt counts Monday as 1 and Sunday as 7: Sunday gives 7 % 7 + 1 = 1, Saturday 6 + 1 = 7.
int 曜日番号(const QDate& 日) { return 日.dayOfWeek() % 7 + 1; }

const QStringList& 休日表() {
  // The "0" fillers and the empty slot 21 never equal a four-digit key. 日区分 tells a holiday from a
  // day off by the slot number, so an entry must stay within its range.
  static const QStringList 表{"",     "0101", "0115", "0211", "0321", "0429", "0503", "0505", "0915",
                              "0923", "1010", "1103", "1123", "1223", "0",    "0",    "0",    "0",
                              "0",    "0",    "0",    "",     "0102", "0103"};
  return 表;
}

int SEARCH休日(const QString& mmdd) {
  for (int i = 1; i <= 23; ++i)
    if (休日表()[i] == mmdd) return i;
  return -1;
}

int Fun定休日数字に変換(const QString& 曜日) {
  for (int i = 0; i <= 7; ++i)
    if (曜日名(i) == 曜日) return i;
  return 0;
}

QVariant FUN訪問順開始番号を算出(const QList<訪問顧客>& リスト, const QString& 訪問順) {
  bool ok = false;
  const double 番号 = 訪問順.trimmed().toDouble(&ok);
  if (!ok) return {};
  for (int i = 1; i < リスト.size(); ++i) {
    bool 数 = false;
    const double v = リスト[i].訪問順.toDouble(&数);
    if (数 && v == 番号) return i;
  }
  return {};
}

namespace {

bool 祭日(const QDate& 日) {
  const int i = SEARCH休日(日.toString("MMdd"));
  return i >= 1 && i <= 20;
}

}  // namespace

QString 日区分(const QDate& 日, int 定休日番号) {
  const int i = SEARCH休日(日.toString("MMdd"));
  const int w = 曜日番号(日);
  QString 区分 = i >= 1 && i <= 20 ? QStringLiteral("祭日") : i >= 21 ? QStringLiteral("休日") : QStringLiteral("平日");
  // Sunday 3 November returns here as 祭日 even when Sunday is the closing day. Monday the 4th
  // becomes 振替休日, or 定休日 when the closing day is 2, because the later rule replaces the earlier
  // one.
  if (区分 == "祭日" && w == 1) return 区分;
  if (w == 2 && 祭日(日.addDays(-1))) 区分 = QStringLiteral("振替休日");
  if (定休日番号 == w) 区分 = QStringLiteral("定休日");
  return 区分;
}

namespace {

QString 右詰め(const QString& s, int 幅) { return s.size() >= 幅 ? s : s.rightJustified(幅); }

struct 作成器 {
  const QList<訪問顧客>& リスト;
  const 条件& c;
  bool 印刷;
  QList<行> 出力;
  bool 改頁待ち = false;
  int 印刷行数 = 0;
  long 訪問位置 = 0;
  bool 一巡FLAG = false;
  bool 終了 = false;

  void 追加(QList<行::欄> 欄一覧 = {}) {
    出力.append({std::move(欄一覧), 改頁待ち});
    改頁待ち = false;
  }
  void PLホーム() {
    改頁待ち = true;
    印刷行数 = 0;
  }
  int 容量() const { return int(リスト.size()) - 1; }

  void 月見出し(const QDate& 日) {
    if (印刷 && 印刷行数 != 0) PLホーム();
    追加();
    追加({{1, 日.toString("yyyy - MM")}});
    追加();
    印刷行数 += 3;
  }

  void 日付(const QDate& 日) {
    // Tested only before a day heading, so no page turn falls inside a day.
    if (印刷 && 印刷行数 > 50) PLホーム();
    const QString 見出し = 右詰め(QString::number(日.month()) + " 月", 6) + 右詰め(QString::number(日.day()) + " 日", 6) +
                          "( " + 右詰め(曜日名(曜日番号(日)), 2) + " 曜日 )";
    追加({{1, 見出し}});
    追加();
    if (印刷) 印刷行数 += 2;
    本体(日区分(日, c.定休日番号));
  }

  void 顧客行(const 訪問顧客& k) {
    bool 数 = false;
    const long long 順 = k.訪問順.toLongLong(&数);
    const QString 順路 = 印刷 ? (数 ? printing::数値印字文字(順) : k.訪問順) : 右詰め(k.訪問順, 5);
    追加({{3, 順路}, {10, k.顧客ID.right(4)}, {17, 幅で切る(k.氏名, 10)}, {37, 右詰め(k.客層, 2)}});
    if (印刷) 印刷行数 += 1;
  }

  void 本体(const QString& 区分) {
    auto 締め = [&] {
      追加();
      追加();
      if (印刷) 印刷行数 += 1;
    };
    if (区分 != "平日") {
      追加({{10, 区分}});
      if (印刷) 印刷行数 += 1;
      締め();
      return;
    }
    int 巡回数 = 0;
    for (int 枠 = 0; 枠 < c.一日件数; ++枠) {
      bool 埋まった = false;
      // 巡回数 counts the returns to position 1 within this day and ends the search when no customer
      // has a chosen tier. With 3 matching customers, a start before position 1 and 10 visits a
      // day, the day ends after 7 visits: 1 2 3, 1 2 3, 1.
      while (!埋まった && 巡回数 <= 1) {
        if (++訪問位置 > 容量()) {
          訪問位置 = 1;
          一巡FLAG = true;
          ++巡回数;
        }
        // Must come before the list access: without customers there is no position 1.
        if (容量() < 1) break;
        const 訪問顧客& k = リスト[int(訪問位置)];
        // With 一巡終了 the start customer ends the plan when met again after the list's end. The test
        // stands before the tier check, so it works whatever that customer's tier.
        if (c.一巡終了 && 一巡FLAG && !k.訪問順.isEmpty() && k.訪問順 == c.開始順路番号.trimmed()) {
          終了 = true;
          締め();
          return;
        }
        if (!k.客層.isEmpty() && c.訪問ランク.contains(k.客層)) {
          顧客行(k);
          埋まった = true;
        }
      }
      if (!埋まった) break;
    }
    締め();
  }
};

}  // namespace

QList<行> 作成(const QList<訪問顧客>& リスト, const 条件& c, bool 印刷) {
  作成器 m{リスト, c, 印刷, {}};
  // 本体 steps forward before it reads, so the walk starts one position earlier: position 4 is
  // stored as 3.
  const QVariant 開始 = FUN訪問順開始番号を算出(リスト, c.開始順路番号);
  // A route number no customer has starts the walk at the first position.
  m.訪問位置 = 開始.isValid() ? 開始.toInt() - 1 : 0;
  QString 月;
  for (QDate d = c.開始; d.isValid() && d <= c.終了; d = d.addDays(1)) {
    if (d.toString("yyyyMM") != 月) {
      月 = d.toString("yyyyMM");
      m.月見出し(d);
    }
    m.日付(d);
    if (m.終了) break;
  }
  return m.出力;
}

QString 行文字列(const 行& r) {
  QString s;
  for (const 行::欄& f : r.欄一覧) {
    // Column 10 starts after 9 characters; when the line is already longer, one blank parts the
    // texts instead.
    if (s.size() < f.列 - 1) s = s.leftJustified(f.列 - 1);
    else if (s.size() > f.列 - 1 && f.列 > 1) s += ' ';
    s += f.文字;
  }
  return s;
}

void 描画(printing::キャンバス& 先, const QList<行>& 行一覧) {
  for (const 行& r : 行一覧) {
    if (r.改頁) 先.NewPage();
    for (const 行::欄& f : r.欄一覧) {
      if (f.列 > 1) 先.Tab(f.列);
      先.Print(f.文字, printing::行末::継続);
    }
    先.Print();
  }
}

}  // namespace 訪問カレンダー
