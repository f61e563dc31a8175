/*
 * Keeps two schedule tables and turns their rows into on-screen lists, reminder texts and a
 * printed report. Dated rows are found by their "yyyy/MM/dd" text and monthly rows by a two-digit
 * day key, so each reader first turns its dates into such texts. Writers pass the table name
 * through 表点検 before it enters the SQL, and an insert draws its key in its own transaction. The
 * reminder and the report narrow dated rows through 端末条件, which reads the globals 運用形態 and 本機担当ID.
 * The calendar functions are pure date arithmetic and share one reading of closing day and closing
 * method.
 */
#include "customers/schedule.h"

#include <QHash>

#include "common/byte_width.h"
#include "common/dates.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "platform/db.h"
#include "platform/printing.h"

namespace 予定 {

std::function<QDate()> 今日 = [] { return QDate::currentDate(); };

QString 日付文字(const QDate& d) { return d.toString(QStringLiteral("yyyy/MM/dd")); }

QDate 日付読取り(const QString& 文字) { return QDate::fromString(文字.left(10), QStringLiteral("yyyy/MM/dd")); }

int 先頭数値(const QString& 文字) {
  const QString s = 文字.trimmed();
  int i = 0;
  const bool 負 = s.startsWith(u'-');
  if (負) i = 1;
  long long v = 0;
  int 桁 = 0;
  // Stops after nine digits, so the value always fits an int. "12abc" gives 12, "-5" gives -5 and
  // "abc" gives 0.
  for (; i < s.size() && s[i] >= u'0' && s[i] <= u'9' && 桁 < 9; ++i, ++桁) v = v * 10 + (s[i].unicode() - u'0');
  return int(負 ? -v : v);
}

// The last day is the one whose next day lies in another month. 30 April therefore gives "31", not
// "30", and 28 February 2025 gives "31" too.
QString 毎月キー(const QDate& d) { return d.addDays(1).month() != d.month() ? QStringLiteral("31") : 日キー(d); }

QString 日キー(const QDate& d) { return QStringLiteral("%1").arg(d.day(), 2, 10, QLatin1Char('0')); }

}  // namespace 予定

using namespace 予定;

namespace {

// Accepts one or two ASCII digits. Full-width digits, signs and blanks are refused, so the toInt
// calls that follow cannot fail.
bool 数字だけ(const QString& s) {
  if (s.isEmpty() || s.size() > 2) return false;
  for (QChar c : s)
    if (c < u'0' || c > u'9') return false;
  return true;
}

QString 二桁(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// A table name cannot be bound as a parameter and goes into the statement text, so just the two
// schedule tables are let through.
void 表点検(const QString& 表) {
  if (表 != 日常 && 表 != 毎月) throw std::invalid_argument("schedule table");
}

QString 担当者名(int 担当) { return 担当 == 0 ? QStringLiteral("全員") : FUN担当者名取得(担当); }

// Staff names read once per rebuild: a list shows few staff on many rows.
struct 担当者名表 {
  QHash<int, QString> 名;
  // Returns a reference into the hash, which a later insertion may invalidate. Copy the name
  // before asking for another one, as the list builders do.
  const QString& operator()(int 担当) {
    auto it = 名.find(担当);
    if (it == 名.end()) it = 名.insert(担当, 担当者名(担当));
    return *it;
  }
};

// On a client the dated rows of this workstation's staff, and with 全員 also
// those for all staff.
QString 端末条件(QVariantList& 値, bool 全員も) {
  // Off a client both the condition and 値 stay as they are, which keeps placeholders and values
  // equal in number.
  if (運用形態 != QStringLiteral("クライアント")) return {};
  // The value is appended last, so the returned condition must stand behind every other
  // placeholder of the statement.
  値 << QString::number(本機担当ID);
  return 全員も ? QStringLiteral(" AND (担当者 = ? OR 担当者 = '0')") : QStringLiteral(" AND 担当者 = ?");
}

// A stored date: a "yyyy/mm/dd" text at the start.
const char* const 日付型 = "'[0-9][0-9][0-9][0-9]/[0-9][0-9]/[0-9][0-9]*'";

}  // namespace

QString FUN時刻点検(const QString& 入力, bool 三桁形) {
  const int n = int(入力.size());
  // 1-based position of the colon, 0 when there is none. ":30" becomes "00:30", "12:" becomes
  // "12:00", "9:5" becomes "09:05" and "930" becomes "09:30" with 三桁形.
  const int p = int(入力.indexOf(u':')) + 1;
  QString 時, 分;
  if (p > 0) {
    if (p == 1 && n == 3) {
      時 = QStringLiteral("00");
      分 = 入力.right(2);
    } else if (p == 3 && n == 3) {
      時 = 入力.left(2);
      分 = QStringLiteral("00");
    } else {
      if (n < 3 || n > 5) return {};
      時 = 入力.left(p - 1);
      分 = 入力.mid(p);
    }
  } else if (n == 4) {
    時 = 入力.left(2);
    分 = 入力.right(2);
  } else if (n == 3 && 三桁形) {
    時 = 入力.left(1);
    分 = 入力.right(2);
  } else {
    return {};
  }
  // Catches what the cutting above lets through: an empty hour as in ":305", or a second colon as
  // in "1:2:3", whose minutes would be "2:3".
  if (!数字だけ(時) || !数字だけ(分)) return {};
  const int h = 時.toInt(), m = 分.toInt();
  if (h > 23 || m > 59) return {};
  return 二桁(h) + u':' + 二桁(m);
}

QString 予定ID次(const QVariant& 最大) {
  // Text that is no number reads as 0 and so starts the numbering at 1, which also keeps 新規ID from
  // ever being drawn as a key. "00000009" is followed by "00000010".
  const qint64 v = 最大.isNull() || !最大.isValid() ? 0 : 最大.toString().trimmed().toLongLong();
  return QStringLiteral("%1").arg(v <= 0 ? 1 : v + 1, 8, 10, QLatin1Char('0'));
}

QString FUN新規予定ID(const QString& 表) { return FUN新規予定ID(共通接続, 表); }

QString FUN新規予定ID(db::Connection& c, const QString& 表) {
  表点検(表);
  return 予定ID次(db::scalar(c, "SELECT MAX(予定ID) FROM " + db::識別子(表)));
}

QString 予定挿入(const QString& 表, const QList<QPair<QString, QVariant>>& 列) { return 予定挿入(共通接続, 表, 列); }

QString 予定挿入(db::Connection& c, const QString& 表, const QList<QPair<QString, QVariant>>& 列) {
  表点検(表);
  QStringList 名{QStringLiteral("予定ID")}, 印{QStringLiteral("?")};
  QVariantList 値;
  for (const auto& [n, v] : 列) {
    名 << db::識別子(n);
    印 << QStringLiteral("?");
    値 << v;
  }
  db::Transaction t(c);
  // The key is read after the transaction has begun; read earlier, another workstation could draw
  // the same one. It is then prepended because 予定ID is the first column named.
  const QString key = FUN新規予定ID(c, 表);
  値.prepend(key);
  db::exec(c,
           "INSERT INTO " + db::識別子(表) + " (" + 名.join(u',') + ") VALUES (" + 印.join(u',') + ")", 値);
  t.commit();
  return key;
}

// 列 must name at least one column, since an empty SET list is no valid SQL. The key is bound last,
// to match the WHERE behind the assignments.
bool 予定変更(const QString& 表, const QString& 予定ID, const QList<QPair<QString, QVariant>>& 列) {
  表点検(表);
  QStringList 組;
  QVariantList 値;
  for (const auto& [n, v] : 列) {
    組 << db::識別子(n) + QStringLiteral(" = ?");
    値 << v;
  }
  値 << 予定ID;
  return db::exec(共通接続, "UPDATE " + db::識別子(表) + " SET " + 組.join(u',') + " WHERE 予定ID = ?", 値) > 0;
}

void 予定削除(const QString& 表, const QString& 予定ID) {
  表点検(表);
  db::exec(共通接続, "DELETE FROM " + db::識別子(表) + " WHERE 予定ID = ?", {予定ID});
}

QString 任意文字(const QString& s) {
  const QString t = s.trimmed();
  return t.isEmpty() ? QStringLiteral(" ") : t;
}

// ---- the calendar ----

カレンダー月 カレンダー部計算(int 年, int 月, int 締日, int 締切法) {
  カレンダー月 c;
  c.締切法 = 締切法;
  // Adding months to 1 January lets 月 run outside 1 to 12: month 0 is December of the year before.
  // Under method 1 a business month bears the name of the month it closes in, so its first day
  // lies one month earlier.
  QDate 基準 = QDate(年, 1, 1).addMonths(月 - 1);
  if (締切法 == 1) 基準 = 基準.addMonths(-1);
  c.基準年 = 基準.year();
  c.基準月 = 基準.month();
  const int 末 = 基準.daysInMonth();
  int D = 締日;
  // A closing day of 28 or more means the calendar month's own end, whatever its length. Below
  // that, 締日 + 1 is at most 28 and so exists in every month.
  if (D >= 28) {
    c.初日 = 1;
    D = 末;
  } else {
    c.初日 = D + 1;
  }
  c.締日 = D;
  // Qt counts Monday 1 to Sunday 7; this makes Sunday 1 and Saturday 7, the cell of the first day.
  // For March 2025, closing day 20 and method 1, the first day is Friday 21 February: cells 6 to
  // 13 hold 21 to 28, and cells 14 to 33 hold 01 to 20.
  const int w = QDate(c.基準年, c.基準月, c.初日).dayOfWeek() % 7 + 1;
  int k = w;
  for (int d = c.初日; d <= 末 && k <= 42; ++d) c.日[k++] = 二桁(d);
  if (締切法 == 1 || 締切法 == 2)
    for (int d = 1; d <= D && k <= 42; ++d) c.日[k++] = 二桁(d);
  return c;
}

// With closing day 20, 25 December falls in January of the next year under method 1, and 10
// January in December of the year before under method 2. The month count may reach 13 or 0 here;
// addMonths carries it into the year.
QPair<int, int> 開始営業月(const QDate& 今日, int 締切法, int 締日) {
  int m = 今日.month();
  if (締切法 == 1 && 今日.day() > 締日) ++m;
  if (締切法 == 2 && 今日.day() <= 締日) --m;
  const QDate d = QDate(今日.year(), 1, 1).addMonths(m - 1);
  return {d.year(), d.month()};
}

QDate 一覧開始日(int 年, int 月, int 日, const カレンダー月& c) {
  if (日 <= 0) 日 = c.初日;
  int m = 月;
  if (c.締切法 == 1 && 日 > c.締日) --m;
  if (c.締切法 == 2 && 日 <= c.締日) ++m;
  const QDate 月初 = QDate(年, 1, 1).addMonths(m - 1);
  // A day the month lacks is pulled back to its last one: day 31 in a February becomes the 28th or
  // 29th.
  return QDate(月初.year(), 月初.month(), qMin(日, 月初.daysInMonth()));
}

// Walks forward a day at a time until the list is full. Every date adds at least one row, so the
// loop ends even on empty tables, where 91 rows cover 91 days.
QVector<一覧行> 予定一覧作成(const QDate& 開始日, const QDate& 今日, int 行数) {
  QVector<一覧行> 行;
  行.reserve(行数);
  担当者名表 名前;
  for (QDate d = 開始日; 行.size() < 行数; d = d.addDays(1)) {
    const QString 文字 = 日付文字(d);
    bool 記入済み = false;
    auto 追加 = [&](一覧行 r) {
      r.日付 = d;
      r.日付欄 = 記入済み ? QStringLiteral("↑ ") : 文字;
      記入済み = true;
      行 << r;
    };
    int 件数 = 0;
    if (d >= 今日) {
      db::Query q(共通接続,
                  "SELECT 開始時刻, 用件内訳, 相手先, 予定ID, 担当者 FROM 予定_毎月 WHERE 日 = ? ORDER BY 開始時刻",
                  {毎月キー(d)});
      // The size is tested before q.next() in both loops, so the list stops at exactly 行数 rows,
      // even in the middle of a date.
      while (行.size() < 行数 && q.next()) {
        ++件数;
        一覧行 r;
        r.毎月行 = true;
        r.時刻 = q.text(0);
        r.用件 = q.text(1);
        r.相手先 = q.text(2);
        r.行毎月予定ID = q.text(3);
        r.行予定ID = QStringLiteral("-1");
        r.担当者 = 先頭数値(q.text(4));
        r.担当者名 = 名前(r.担当者);
        追加(r);
      }
    }
    // Getting here with a full list means monthly rows filled it, so the dated query can be left
    // out.
    if (行.size() >= 行数) break;
    {
      db::Query q(共通接続,
                  "SELECT 開始時刻, 用件内訳, 相手先, 予定ID, 担当者 FROM 予定_日常 WHERE 年月日 = ? "
                  "ORDER BY 年月日, 開始時刻",
                  {文字});
      while (行.size() < 行数 && q.next()) {
        ++件数;
        一覧行 r;
        r.時刻 = q.text(0);
        r.用件 = q.text(1);
        r.相手先 = q.text(2);
        r.行予定ID = q.text(3);
        r.担当者 = 先頭数値(q.text(4));
        r.担当者名 = 名前(r.担当者);
        追加(r);
      }
    }
    if (件数 == 0) {
      一覧行 r;
      r.空行 = true;
      r.行予定ID = 新規ID;
      追加(r);
    }
  }
  return 行;
}

// ---- the monthly grid ----

int FUN定期行数() {
  const int 全 = db::scalar(共通接続, "SELECT COUNT(*) FROM 予定_毎月").toInt();
  const int 日数 = db::scalar(共通接続, "SELECT COUNT(DISTINCT 日) FROM 予定_毎月").toInt();
  // Each of the 31 days takes as many rows as it has appointments, or one if it has none, which
  // makes 全 + 31 − 日数 rows, numbered from 0. Five appointments on two days give 34 rows, the last
  // being 33.
  return 全 - 日数 + 30;
}

QVector<定期行> 定期予定一覧作成(int 締日, int 最終行番号) {
  QVector<定期行> 行;
  担当者名表 名前;
  int t = 締日 >= 28 ? 1 : 締日 + 1;
  while (行.size() <= 最終行番号) {
    const QString 日 = 二桁(t);
    int n = 0;
    db::Query q(共通接続,
                "SELECT 予定ID, 担当者, 開始時刻, 用件内訳, 相手先 FROM 予定_毎月 WHERE 日 = ? ORDER BY 開始時刻", {日});
    while (行.size() <= 最終行番号 && q.next()) {
      ++n;
      定期行 r;
      r.日 = 日;
      r.予定ID = q.text(0);
      r.担当者名 = 名前(先頭数値(q.text(1)));
      r.時刻 = q.text(2);
      r.用件 = q.text(3);
      r.相手先 = q.text(4);
      r.予定有り = true;
      行 << r;
    }
    if (n == 0) {
      定期行 r;
      r.日 = 日;
      行 << r;
    }
    // The day runs on from 31 to 1, so a start behind the closing day still reaches all 31 days. A
    // 最終行番号 beyond one round would repeat days.
    t = t >= 31 ? 1 : t + 1;
  }
  return 行;
}

// ---- the reminder ----

お知らせ一覧 予定お知らせ読込み(const QDate& 今日) {
  お知らせ一覧 r;
  const QString 本日 = 日付文字(今日);
  const QString 三日後 = 日付文字(今日.addDays(3));
  const QString 区切 = QStringLiteral(" ： ");
  {
    QVariantList v{本日};
    const QString 条件 = 端末条件(v, true);
    db::Query q(共通接続,
                "SELECT 開始時刻, 用件内訳 FROM 予定_日常 WHERE 年月日 = ?" + 条件 + " ORDER BY 年月日, 開始時刻", v);
    while (q.next()) r.本日 << q.text(0) + 区切 + q.text(1);
  }
  {
    db::Query q(共通接続, "SELECT 開始時刻, 用件内訳 FROM 予定_毎月 WHERE 日 = ?", {毎月キー(今日)});
    while (q.next()) r.本日 << q.text(0) + 区切 + q.text(1);
  }
  r.本日有り = !r.本日.isEmpty();
  {
    // The bounds are compared as text, which works because "yyyy/MM/dd" sorts in date order. Today
    // is left out, as it has its own list.
    QVariantList v{本日, 三日後};
    const QString 条件 = 端末条件(v, true);
    db::Query q(共通接続,
                "SELECT 年月日, 用件内訳 FROM 予定_日常 WHERE 年月日 > ? AND 年月日 <= ?" + 条件 +
                    " ORDER BY 年月日, 開始時刻",
                v);
    while (q.next()) r.先日 << q.text(0).mid(5, 5) + 区切 + q.text(1);
  }
  {
    db::Query q(共通接続, "SELECT 日, 用件内訳 FROM 予定_毎月 WHERE 日 IN (?, ?, ?)",
                {日キー(今日.addDays(1)), 日キー(今日.addDays(2)), 日キー(今日.addDays(3))});
    while (q.next()) r.先日 << QStringLiteral("%1").arg(q.text(0), 5) + 区切 + q.text(1);
  }
  r.先日有り = !r.先日.isEmpty();
  {
    QVariantList v{本日};
    const QString 条件 = 端末条件(v, true);
    db::Query q(共通接続,
                QStringLiteral("SELECT 予定ID, 年月日, 用件内訳 FROM 予定_日常 WHERE 年月日 < ? AND 年月日 > ''") +
                    " AND NOT ifnull(完了日時, '') GLOB " + 日付型 + 条件 + " ORDER BY 年月日, 開始時刻",
                v);
    while (q.next()) r.未処理 << q.text(0) + 区切 + q.text(1).mid(5, 5) + 区切 + q.text(2);
  }
  r.未処理有り = !r.未処理.isEmpty();
  return r;
}

// Writes the date in the form 日付型 matches, which is what takes a row off the unfinished list. All
// keys go into one transaction.
void 予定完了記録(const QStringList& 予定IDs, const QDate& 今日) {
  if (予定IDs.isEmpty()) return;
  db::Transaction t(共通接続);
  for (const QString& id : 予定IDs)
    db::exec(共通接続, "UPDATE 予定_日常 SET 完了日時 = ? WHERE 予定ID = ?", {日付文字(今日), id});
  t.commit();
}

// ---- the day's activity report ----

namespace {

constexpr double U = 126, V = 324, 改ページ余白 = 4000;

// 行 is the print position in lines of height V. Printing methods advance it before they draw, and
// 題目印刷 sets it back to 1 on each new page.
struct 報告書 {
  printing::キャンバス& P;
  QDate 今日;
  double 行 = 0;
  int ページ = 0;

  void 文字(double x, double y, const QString& s) {
    P.CurrentX = x;
    P.CurrentY = y;
    P.Print(s);
  }
  void 題目印刷() {
    ++ページ;
    P.DrawWidth = 4;
    行 = 1;
    P.Line(19 * U, V * 2.2, 50 * U, V * 2.2);
    P.FontSize = 16;
    文字(25 * U, V * 1, QStringLiteral("営業活動報告書"));
    P.FontSize = 10;
    文字(63 * U, V * 1, FUN日付変換(日付文字(今日), QStringLiteral("gee年mm月dd日"), 日付エラー文));
    P.FontSize = 10;
    文字(75 * U, V * 3, QStringLiteral("P.") + QString::number(ページ));
  }
  void 区切線(double 上, double 下) {
    P.DrawWidth = 1;
    for (double x : {7.0, 35.0, 60.0, 76.0}) P.Line(x * U, 上, x * U, 下);
  }
  void ヘッド印字(int 区分) {
    const double T = 行;
    P.FontSize = 11;
    文字(0, V * T, 区分 == 0 ? QStringLiteral(" 本日の予定") : QStringLiteral("現在 未処理の予定"));
    行 += 1;
    P.DrawWidth = 4;
    P.Line(0, V * (T + 1), 80 * U, V * (T + 2), 0xEFEFEF, printing::線種::塗り箱);
    P.Line(0, V * (T + 1), 80 * U, V * (T + 2), {}, printing::線種::箱);
    区切線(V * (T + 1), V * (T + 2));
    const double y = V * (T + 1) + 20;
    文字(1 * U, y, 区分 == 0 ? QStringLiteral("時　間") : QStringLiteral("月　日"));
    文字(8 * U, y, QStringLiteral("件 　名"));
    文字(45 * U, y, QStringLiteral("処 　置"));
    文字(65 * U, y, QStringLiteral("メ　モ"));
    文字(76 * U, y, QStringLiteral("完了"));
  }
  // Moves 行 on by 2 in all, so that the first row, after its own step of 2, touches the heading
  // box. From 行 1 the heading text stands at 3, the box spans 4 to 5 and the first row begins at
  // 5.
  void 見出し付き(int 区分) {
    行 += 2;
    ヘッド印字(区分);
    行 -= 1;
  }
  void 一行印字(const QString& 一列, const QString& 件名) {
    const double R = 行;
    P.DrawWidth = 4;
    P.Line(0, V * R, 80 * U, V * (R + 2), {}, printing::線種::箱);
    区切線(V * R, V * (R + 2));
    文字(1 * U, V * R + 40, 一列);
    if (FUNバイト長(件名) <= 30) {
      文字(8 * U, V * R + 40, 件名);
    } else {
      int16_t 幅 = 30;
      QString 前, 後;
      バイト幅分割(件名, 幅, 前, 後);
      文字(8 * U, V * R + 40, 前);
      文字(8 * U, V * (R + 1) + 40, 後);
    }
  }
  void 改ページ() { P.EndDoc(); }
  bool 満杯() const { return P.CurrentY + 改ページ余白 > P.Height(); }
  // Called after a row is printed, because 満杯 judges by the CurrentY that row left behind. The new
  // page repeats title and column heading before the next row.
  void 頁点検(int 区分) {
    if (!満杯()) return;
    改ページ();
    題目印刷();
    見出し付き(区分);
  }
  // Unlike the reminder, the report on a client leaves out the dated rows meant for all staff.
  QString 端末(QVariantList& v) const { return 端末条件(v, false); }

  void 通常予定印刷() {
    見出し付き(0);
    {
      db::Query q(共通接続, "SELECT 開始時刻, 用件内訳 FROM 予定_毎月 WHERE 日 = ?", {毎月キー(今日)});
      while (q.next()) {
        行 += 2;
        一行印字(q.text(0), q.text(1));
        頁点検(0);
      }
    }
    {
      QVariantList v{日付文字(今日)};
      const QString 条件 = 端末(v);
      db::Query q(共通接続,
                  "SELECT 開始時刻, 用件内訳 FROM 予定_日常 WHERE 年月日 = ?" + 条件 + " ORDER BY 年月日, 開始時刻", v);
      while (q.next()) {
        行 += 2;
        一行印字(q.text(0), q.text(1));
        頁点検(0);
      }
    }
    // These blank rows need no 頁点検: they take 6 × 324 = 1944, less than the 4000 that 満杯 keeps
    // free.
    for (int i = 0; i < 3; ++i) {
      行 += 2;
      一行印字(QStringLiteral(" "), QStringLiteral(" "));
    }
  }
  void 未処理予定印刷() {
    if (行 > 40) {
      改ページ();
      題目印刷();
    }
    QVariantList v{日付文字(今日)};
    const QString 条件 = 端末(v);
    // Rows are gathered first, so that the heading is printed only when there is something to put
    // under it.
    QList<QPair<QString, QString>> 行一覧;
    {
      db::Query q(共通接続,
                  QStringLiteral("SELECT 年月日, 用件内訳 FROM 予定_日常 WHERE 年月日 < ? AND 年月日 > ''") +
                      " AND NOT ifnull(完了日時, '') GLOB " + 日付型 + 条件 + " ORDER BY 年月日",
                  v);
      while (q.next()) 行一覧 << qMakePair(q.text(0).mid(5, 5), q.text(1));
    }
    if (行一覧.isEmpty()) return;
    見出し付き(1);
    for (const auto& [日, 件] : 行一覧) {
      行 += 2;
      一行印字(日, 件);
      頁点検(1);
    }
  }
  void 枠(double 上, double 下) {
    P.DrawWidth = 4;
    P.Line(0, 上, 80 * U, 下, {}, printing::線種::箱);
  }
  void 明後日の予定印刷() {
    if (行 > 40) {
      改ページ();
      題目印刷();
    }
    const QString 見出し = QStringLiteral("明後日 ～ ３日以内 までの 予定");
    行 += 4;
    文字(0, V * 行, 見出し);
    double 上 = P.CurrentY;
    // The frame can be drawn only once its lower edge is known. On a full page this closes the
    // box, starts a page with the heading again and moves 上, which the final 枠 call uses as well.
    auto 一行 = [&](const QString& s) {
      行 += 1;
      文字(2 * U, V * 行, s);
      if (!満杯()) return;
      枠(上, P.CurrentY + V / 2);
      改ページ();
      題目印刷();
      行 += 2;
      文字(0, V * 行, 見出し);
      上 = P.CurrentY;
    };
    const QString 区切 = QStringLiteral(" ： ");
    {
      db::Query q(共通接続, "SELECT 日, 用件内訳 FROM 予定_毎月 WHERE 日 IN (?, ?, ?)",
                  {日キー(今日.addDays(1)), 日キー(今日.addDays(2)), 日キー(今日.addDays(3))});
      QStringList 文;
      while (q.next()) 文 << QStringLiteral("%1").arg(q.text(0), 5) + 区切 + q.text(1);
      for (const QString& s : 文) 一行(s);
    }
    {
      QVariantList v{日付文字(今日), 日付文字(今日.addDays(3))};
      const QString 条件 = 端末(v);
      db::Query q(共通接続,
                  "SELECT 年月日, 用件内訳 FROM 予定_日常 WHERE 年月日 > ? AND 年月日 <= ?" + 条件 +
                      " ORDER BY 年月日, 開始時刻",
                  v);
      QStringList 文;
      while (q.next()) 文 << q.text(0).mid(5, 5) + 区切 + q.text(1);
      for (const QString& s : 文) 一行(s);
    }
    枠(上, P.CurrentY + V / 2);
  }
};

}  // namespace

void 営業活動報告書印刷(printing::キャンバス& P, const QDate& 今日) {
  printing::印刷一括 一括;  // a page a job
  // The canvas belongs to the caller and the report changes its font size, so the size is put back
  // at the end.
  const double 元の大きさ = P.FontSize;
  報告書 r{P, 今日};
  r.題目印刷();
  r.通常予定印刷();
  r.行 += 2;
  r.未処理予定印刷();
  r.明後日の予定印刷();
  P.EndDoc();
  P.FontSize = 元の大きさ;
  一括.終了();
}
