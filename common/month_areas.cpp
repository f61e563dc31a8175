#include "common/month_areas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/dates.h"
#include "common/globals.h"
#include "common/settings.h"
#include "platform/db.h"
#include "platform/sql_functions.h"

namespace {

// A 16-bit whole number from a table or setting value: nearest, halves to
// even, overflow refused.
int 整数(double v) {
  const double r = std::nearbyint(v);
  if (!(r >= -32768 && r <= 32767)) throw std::overflow_error("オーバーフローしました。");
  return static_cast<int>(r);
}

int 年(const QString& 処理年月) { return 整数(sql_functions::Val(処理年月.left(4))); }
int 月(const QString& 処理年月) { return 整数(sql_functions::Val(処理年月.right(2))); }

QString 年月文字(int y, int m) {
  // months outside 1..12 roll into the neighbouring years
  const int 通算 = y * 12 + (m - 1);
  const int yy = 通算 >= 0 ? 通算 / 12 : (通算 - 11) / 12;
  const int mm = 通算 - yy * 12 + 1;
  return QStringLiteral("%1%2").arg(yy, 4, 10, QLatin1Char('0')).arg(mm, 2, 10, QLatin1Char('0'));
}

// Year, month and day composed with roll-over: a month or day past the end
// runs on into the following ones (day 0 is the last of the month before).
QDate 日付組立(int y, int m, int d) {
  const int 通算 = y * 12 + (m - 1);
  const int yy = 通算 >= 0 ? 通算 / 12 : (通算 - 11) / 12;
  const int mm = 通算 - yy * 12 + 1;
  if (yy < 100 || yy > 9999) throw std::out_of_range("無効な手続き呼び出しまたは引数です。");
  const QDate r = QDate(yy, mm, 1).addDays(d - 1);
  if (!r.isValid() || r.year() < 100 || r.year() > 9999)
    throw std::out_of_range("無効な手続き呼び出しまたは引数です。");
  return r;
}

QString 日付文字(const QDate& d) { return d.toString(QStringLiteral("yyyy/MM/dd")); }

int 月の日数(int y, int m) { return 日付組立(y, m + 1, 0).day(); }

struct 月度行 {
  QString 決算月日;
  int 締切法 = 0;
};

月度行 行読込み(const QString& 処理年月) {
  db::Query q(共通接続, "SELECT 決算月日, 締切法 FROM 各月度の締日税率年度 WHERE 処理年月 = ?", {処理年月});
  if (!q.next()) db::現在行なし(QStringLiteral("各月度の締日税率年度 ") + 処理年月);
  月度行 r;
  r.決算月日 = q.text(0);
  const QVariant k = q.value(1);
  r.締切法 = k.isNull() ? 0 : 整数(k.toDouble());
  return r;
}

// The month put inside the table's first and latest month area.
QString 範囲内(const QString& 処理年月) {
  db::Query q(共通接続, "SELECT MIN(処理年月), MAX(処理年月) FROM 各月度の締日税率年度");
  QString first = QStringLiteral("0000"), last = QStringLiteral("0000");
  if (q.next() && !q.value(0).isNull()) {
    first = q.text(0);
    last = q.text(1);
  }
  if (処理年月 < first) return first;
  if (処理年月 > last) return last;
  return 処理年月;
}

int 保存締日(const 月度行& r) { return 整数(sql_functions::Val(r.決算月日.right(2))); }

// Day c of a calendar month, the month end where the month is shorter.
QDate 締め日(int y, int m, int c) { return 日付組立(y, m, std::min(c, 月の日数(y, m))); }

// First and last day of the month area; false for a closing method the
// table does not define.
bool 月度境界(const QString& 処理年月, QDate& 開始日, QDate& 終了日) {
  // A month-end closing day is each month's own end (締め日 clamps 31), not
  // the day count of 処理年月 carried into its neighbours.
  const int 保存 = 保存締日(行読込み(範囲内(処理年月)));
  const int c = 保存 <= 28 ? 保存 : 31;
  const int k = FUN締切法(処理年月);
  const int y = 年(処理年月), m = 月(処理年月);
  switch (k) {
    case 0:
      開始日 = 日付組立(y, m, 1);
      終了日 = 日付組立(y, m + 1, 0);
      return true;
    case 1:
      開始日 = 締め日(y, m - 1, c).addDays(1);
      終了日 = 締め日(y, m, c);
      return true;
    case 2:
      開始日 = 締め日(y, m, c).addDays(1);
      終了日 = 締め日(y, m + 1, c);
      return true;
    default:
      return false;
  }
}

}  // namespace

QString FUN最新処理年月() {
  const QVariant v = db::scalar(共通接続, "SELECT MAX(処理年月) FROM 各月度の締日税率年度");
  return v.isNull() ? QStringLiteral("0000") : v.toString();
}

namespace {

// The connection and its data_version when 最新処理年月 was last read.
struct 最新の既読 {
  const void* 接続 = nullptr;
  qint64 版 = -1;
};
最新の既読 既読;

qint64 データ版() { return db::scalar(共通接続, "PRAGMA data_version").toLongLong(); }

}  // namespace

void 最新処理年月読込み() {
  // the version first: a commit between the two reads is seen by the next call
  既読 = {共通接続.handle(), データ版()};
  最新処理年月 = FUN最新処理年月();
}

QString 最新処理年月確認() {
  if (!共通接続.isOpen()) return 最新処理年月;
  if (共通接続.transactionDepth() > 0) return FUN最新処理年月();
  if (既読.接続 != 共通接続.handle() || 既読.版 != データ版()) 最新処理年月読込み();
  return 最新処理年月;
}

QString FUN最初処理年月() {
  const QVariant v = db::scalar(共通接続, "SELECT MIN(処理年月) FROM 各月度の締日税率年度");
  return v.isNull() ? QStringLiteral("0000") : v.toString();
}

int FUN決算月(const QString& 処理年月) {
  return 整数(sql_functions::Val(行読込み(処理年月).決算月日.left(2)));
}

int FUN締日(const QString& 処理年月) {
  const int d = 保存締日(行読込み(範囲内(処理年月)));
  return d <= 28 ? d : FUN月末日(処理年月);
}

int FUN締切法(const QString& 処理年月) { return 行読込み(範囲内(処理年月)).締切法; }

int FUN月末日(const QString& 処理年月) { return 月の日数(年(処理年月), 月(処理年月)); }

QString FUN前月(const QString& 処理年月) { return 年月文字(年(処理年月), 月(処理年月) - 1); }

QString FUN翌月(const QString& 処理年月) { return 年月文字(年(処理年月), 月(処理年月) + 1); }

int FUN前月数(const QString& 処理年月) {
  const int m = 月(処理年月) - 1;
  return m < 1 ? 12 : m;
}

void 月度期間取得(const QString& 処理年月, QDate& 開始日, QDate& 終了日) {
  QDate s, e;
  if (月度境界(処理年月, s, e)) {
    開始日 = s;
    終了日 = e;
  }
}

QString FUN日付の処理年月(const QString& 日付) {
  const QString t = FUN日付変換(日付, QStringLiteral("yyyy/mm/dd"), 日付エラー文);
  const QDate D = QDate::fromString(t, QStringLiteral("yyyy/MM/dd"));
  if (!D.isValid()) throw std::invalid_argument(QStringLiteral("型が一致しません。(%1)").arg(日付).toStdString());
  // The closing day here is the one stored, without the month-end reading.
  const 月度行 r = 行読込み(範囲内(年月文字(D.year(), D.month())));
  const int c = 保存締日(r);
  const int d = D.day();
  switch (r.締切法) {
    case 0:
      return 年月文字(D.year(), D.month());
    case 1:
      return 年月文字(D.year(), c < d ? D.month() + 1 : D.month());
    case 2:
      return 年月文字(D.year(), d <= c ? D.month() - 1 : D.month());
    default:
      return QString();
  }
}

QString FUN月度締日付(const QString& 処理年月) {
  int d = FUN締日(処理年月);
  if (d > 25) d = FUN月末日(処理年月);
  return 日付文字(日付組立(年(処理年月), 月(処理年月), d));
}

QString FUN月度最終日付(const QString& 処理年月) {
  const QString 最終 =
      db::scalar(共通接続, "SELECT MAX(日付) FROM 主仕訳 WHERE 処理年月 = ?", {処理年月}).toString();
  const QDate L = QDate::fromString(最終.section(QLatin1Char(' '), 0, 0), QStringLiteral("yyyy/M/d"));

  QDate 開始日, 終了日;
  if (!月度境界(処理年月, 開始日, 終了日)) {
    // a method the table does not define: the calendar month of 処理年月
    const int c = FUN締日(処理年月);
    const int y = 年(処理年月), m = 月(処理年月);
    終了日 = 締め日(y, m, c);
    開始日 = 日付組立(y, m, c + 1 > 月の日数(y, m) ? 1 : c + 1);
  }
  if (!L.isValid()) return 日付文字(開始日);
  return 日付文字(L > 終了日 ? 終了日 : L);
}

QString FUN処理年度(const QString& 処理年月) {
  const QString L = FUN最新処理年月();
  const int k = FUN決算月(処理年月 > L ? L : 処理年月);
  const int y = 年(処理年月), m = 月(処理年月);
  int label;
  if (FUN設定値読込み(QStringLiteral("年度設定方式")) == QStringLiteral("終了月の年")) label = m > k ? y + 1 : y;
  else label = m > k ? y : y - 1;
  return QString::number(label);
}

QString FUN年度開始年月(const QString& 処理年月) {
  const QString 年度 = FUN処理年度(処理年月);
  const QVariant v = db::scalar(共通接続, "SELECT MIN(処理年月) FROM 各月度の締日税率年度 WHERE 処理年度 = ?", {年度});
  if (v.isNull()) db::現在行なし(QStringLiteral("各月度の締日税率年度 処理年度 ") + 年度);
  return v.toString();
}

void 累計清算期間取得(const QString& 処理年月, const QString& 区分, QString& 開始年月, QString& 終了年月) {
  QString key;
  if (区分 == QStringLiteral("売上")) key = QStringLiteral("売上累計清算月");
  else if (区分 == QStringLiteral("仕入")) key = QStringLiteral("仕入累計清算月");
  else throw std::invalid_argument("累計清算期間取得: 区分 is 売上 or 仕入");
  int 開始月 = 整数(設定値数値(FUN設定値読込み(key))) + 1;
  if (開始月 == 13) 開始月 = 1;
  const int y = 月(処理年月) < 開始月 ? 年(処理年月) - 1 : 年(処理年月);
  開始年月 = QStringLiteral("%1%2").arg(y).arg(開始月, 2, 10, QLatin1Char('0'));
  終了年月 = 処理年月;
}
