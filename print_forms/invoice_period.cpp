/*
 * Turns the month and day chosen for an invoice, where the day is a number or "自動", into the start
 * and end dates of the billing period, and checks such entries. For "自動" the closing day comes
 * from the customer, or from the shop when the customer has none. Dates travel as "yyyy/MM/dd"
 * texts, are cut to the length of their month and are held against the first month area's closing
 * date. The remaining functions fill the choice lists and report bad input through message boxes.
 */
#include "print_forms/invoice_period.h"

#include "common/dates.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "common/settings.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/msgbox.h"

namespace 請求期間 {

namespace {

QString 二桁(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

QString 日付文字(const QDate& d) { return d.toString(QStringLiteral("yyyy/MM/dd")); }

QDate 日付読取り(const QString& t) {
  return QDate::fromString(t.left(10), QStringLiteral("yyyy/MM/dd"));
}

int 月末(int 年, int 月) { return QDate(年, 月, 1).daysInMonth(); }

// The first month area's closing date.
QDate 立上締日() {
  const QString m = FUN最初処理年月();
  if (m.size() != 6) return {};
  const int y = m.left(4).toInt(), mo = m.right(2).toInt();
  if (y < 1 || mo < 1 || mo > 12) return {};
  // A closing day past the month's length falls on its last day: 31 in 202402 gives 29 February.
  const int r = std::min(FUN締日(m), 月末(y, mo));
  return QDate(y, mo, r);
}

// A closing day outside 1 to 31 (a hand-edited setting) bills on the month end.
int 有効締日(int c) { return c >= 1 && c <= 31 ? c : 31; }

}  // namespace

// Reads the leading ASCII digits only, so "20日" gives 20 and a text without them gives 0. Stopping
// after nine digits keeps the number within an int.
int 締日数値(const QString& 締日) {
  const QString t = 締日.trimmed();
  int n = 0, i = 0;
  while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128 && i < 9) n = n * 10 + (t[i++].unicode() - '0');
  return n;
}

// Fractions are cut off, so "15.7" gives 15, while "31.5" is refused as above 31. On false, 値 is
// left untouched.
bool 日数字(const QString& 日, int* 値) {
  bool ok = false;
  const QString t = 日.trimmed();
  const double v = t.toDouble(&ok);
  if (!ok || t.isEmpty() || v < 1 || v > 31) return false;
  if (値) *値 = int(v);
  return true;
}

// An unknown customer, a NULL and a text without digits all give 0, which the callers take as "use
// the shop's closing day".
int FUN顧客の締め日(const QString& 顧客ID) {
  const QVariant v = db::scalar(共通接続, QStringLiteral("SELECT 締日 FROM MT_顧客台帳 WHERE 顧客ID = ?"), {顧客ID});
  return v.isValid() && !v.isNull() ? 締日数値(v.toString()) : 0;
}

int16_t FUN自店の請求締日() {
  // An older book's 0 or blank is no day: the month end, one rule for the
  // list of customers without a closing day and for their periods.
  return int16_t(有効締日(締日数値(FUN設定値読込み(QStringLiteral("請求書締め日")))));
}

QDate 帳簿開始日() {
  const QDate c = 立上締日();
  return c.isValid() ? c.addDays(1) : QDate();
}

// Changes its argument and returns the same text. "2023/02/31" becomes "2023/02/28" and a day of 0
// becomes 01; after that, a date that is unreadable or before the book's first day is replaced by
// that first day, if there is one.
QString FUN在り得ない日付の点検修正(QString& 日付) {
  const QString ym = 日付.left(7);
  const int y = ym.left(4).toInt(), m = ym.mid(5, 2).toInt();
  if (y >= 1 && m >= 1 && m <= 12) {
    const int d = 締日数値(日付.mid(8));
    const int last = 月末(y, m);
    if (d > last) 日付 = ym + u'/' + 二桁(last);
    else 日付 = ym + u'/' + 二桁(std::max(d, 1));
  }
  const QDate b = 帳簿開始日();
  const QDate t = 日付読取り(日付);
  if (b.isValid() && (!t.isValid() || b > t)) 日付 = 日付文字(b);
  return 日付;
}

// The period starts on the day after the previous month's closing: closing day 20 and May 2024
// give 2024/04/21. When that day does not exist it starts on the 1st of the month itself, as with
// closing day 30 in May, since April has no 31st.
QString FUN自動時の開始年月日(const QString& 顧客ID, const QString& 年, const QString& 月) {
  const int y = 年.toInt(), m = 月.toInt();
  if (y < 1 || m < 1 || m > 12) return {};
  int c = FUN顧客の締め日(顧客ID);
  if (c == 0) c = FUN自店の請求締日();
  c = 有効締日(c);
  if (c >= 31) return 日付文字(QDate(y, m, 1));
  const QDate 前月 = QDate(y, m, 1).addMonths(-1);
  if (c + 1 > 前月.daysInMonth()) return 日付文字(QDate(y, m, 1));
  return 日付文字(QDate(前月.year(), 前月.month(), c + 1));
}

QString FUN自動以外の開始年月日(const QString& 日, const QString& 年, const QString& 月) {
  int d = 0;
  if (!日数字(日, &d)) return {};
  const int y = 年.toInt(), m = 月.toInt();
  if (y < 1 || m < 1 || m > 12) return {};
  return 日付文字(QDate(y, m, std::min(d, 月末(y, m))));
}

QDate FUN開始年月と立上年月の逆転の点検と補正(QDate& 日付) {
  const QDate c = 立上締日();
  if (c.isValid() && (!日付.isValid() || 日付 < c)) 日付 = c.addDays(1);
  return 日付;
}

QDate FUN開始年月日(const QString& 顧客ID, const QString& 月文字, const QString& 日文字) {
  const QString m = FUN日付変換(月文字, QStringLiteral("yyyymm"), 日付エラー文);
  const QString 年 = m.left(4), 月 = m.right(2);
  const QString t = 日文字 == QStringLiteral("自動") ? FUN自動時の開始年月日(顧客ID, 年, 月)
                                                   : FUN自動以外の開始年月日(日文字, 年, 月);
  // An invalid date is not an error here: the correction that follows turns it into the day after
  // the first closing date, when there is one.
  QDate d = 日付読取り(t);  // an empty text: before every month area
  return FUN開始年月と立上年月の逆転の点検と補正(d);
}

// A 締日 of 0 means the shop's own. Closing day 31 with "2024/04" first makes "2024/04/31", which
// the correction cuts to "2024/04/30".
QString 締日の終了年月日(int 締日, const QString& 年月) {
  const int c = 有効締日(締日 == 0 ? FUN自店の請求締日() : 締日);
  QString t = 年月 + u'/' + 二桁(c);
  return FUN在り得ない日付の点検修正(t);
}

QString FUN終了年月日(const QString& 顧客ID, QString& 月文字, const QString& 日文字) {
  // The caller's month text is rewritten too, even when the day then proves unusable.
  月文字 = FUN日付変換(月文字, QStringLiteral("yyyy/mm"), 日付エラー文);
  if (日文字 == QStringLiteral("自動")) return 締日の終了年月日(FUN顧客の締め日(顧客ID), 月文字);
  int d = 0;
  if (!日数字(日文字, &d)) return {};
  QString t = 月文字 + u'/' + 二桁(d);
  return FUN在り得ない日付の点検修正(t);
}

QString 月表示(const QString& 処理年月) {
  return FUN日付変換(処理年月.left(4) + u'/' + 処理年月.right(2), QStringLiteral("gee mm"), 日付エラー文);
}

QStringList 処理月一覧(const QString& 最終月) {
  const QVariant f = db::scalar(共通接続, QStringLiteral("SELECT MIN(処理年月) FROM 主仕訳"));
  // Without journals "0000" sorts before every month, so all months up to 最終月 are listed.
  const QString 最初 = f.isValid() && !f.isNull() ? f.toString() : QStringLiteral("0000");
  QStringList r;
  db::Query q(共通接続,
              QStringLiteral("SELECT DISTINCT 処理年月 FROM 各月度の締日税率年度 WHERE 処理年月 > ? AND 処理年月 <= ? "
                             "ORDER BY 処理年月"),
              {最初, 最終月});
  while (q.next()) r << 月表示(q.text(0));
  if (r.isEmpty()) r << 月表示(最終月);
  return r;
}

QStringList 日付一覧(const QString& 処理年月, bool 自動付き) {
  const int y = 処理年月.left(4).toInt(), m = 処理年月.mid(4).toInt();
  if (処理年月.size() != 6 || !vb::IsNumeric(処理年月) || y < 100 || m < 1 || m > 12)
    throw 年月誤り(QStringLiteral("日付一覧: 「%1」は 年月(yyyymm)では ありません").arg(処理年月).toStdString());
  QStringList r;
  if (自動付き) r << QStringLiteral("自動");
  const int n = FUN月末日(処理年月);
  for (int d = 1; d <= n; ++d) r << 二桁(d);
  return r;
}

QStringList 締め日指定一覧() {
  QStringList r{QStringLiteral("自動"), QStringLiteral("自由")};
  if (db::scalar(共通接続, QStringLiteral("SELECT COUNT(*) FROM MT_顧客台帳")).toInt() == 0) return r;
  // Flags by day merge different spellings such as "5" and "05" and give the list in ascending
  // order.
  bool 有[32] = {};
  db::Query q(共通接続, QStringLiteral("SELECT DISTINCT 締日 FROM MT_顧客台帳 WHERE 締日 IS NOT NULL"));
  while (q.next()) {
    const int n = 締日数値(q.text(0));
    if (n >= 1 && n <= 31) 有[n] = true;
  }
  for (int d = 1; d <= 31; ++d)
    if (有[d]) r << 二桁(d);
  r << QStringLiteral("無設定者");
  return r;
}

int FUN数字の確認(const QString& 日) {
  if (日 == QStringLiteral("自動")) return 0;
  bool ok = false;
  const double v = 日.trimmed().toDouble(&ok);
  if (!ok || 日.trimmed().isEmpty()) {
    msgbox::MsgBox(QStringLiteral("数字で入力して下さい"));
    return 1;
  }
  if (v < 1 || v > 31) {
    msgbox::MsgBox(QStringLiteral("１から３１までの 範囲内の 数字で入力して下さい"));
    return 1;
  }
  return 0;
}

int FUN設定年月日の点検(const QString& 月文字, QString& 日, QString* 切詰め) {
  const QString ym = FUN日付変換(月文字, QStringLiteral("yyyy/mm"), 日付エラー文);
  const int y = ym.left(4).toInt(), m = ym.mid(5, 2).toInt();
  const bool 月有効 = ym.size() == 7 && y >= 1 && m >= 1 && m <= 12;
  if (日 == QStringLiteral("自動")) return 月有効 ? 0 : 1;
  bool ok = false;
  const double v = 日.trimmed().toDouble(&ok);
  int d = ok ? int(v) : 0;
  if (月有効 && d > 月末(y, m)) {
    d = 月末(y, m);
    if (切詰め) *切詰め = 二桁(d);
  }
  // The caller's day is rewritten before the check, so it changes on failure as well. 切詰め is
  // written only when the day was cut, as from 31 to "30" in April.
  日 = 二桁(d);
  if (!月有効 || d < 1) {
    msgbox::MsgBox(QStringLiteral("設定が間違っています\r\r年月と日付を点検して下さい\r\r年月に対して ありえない日付 又は\r"
                                  "日付に対して ありえない年月 になっていませんか"));
    return 1;
  }
  return 0;
}

int FUN開始と終了の日付逆転点検(const QString& 開始月, const QString& 開始日, const QString& 終了月,
                              const QString& 終了日) {
  const QString 自動 = QStringLiteral("自動");
  // An automatic day depends on the customer, so only the months can be compared, and the same
  // month on both sides passes.
  if (開始日 == 自動 || 終了日 == 自動) {
    const qint64 s = FUN日付変換(開始月, QStringLiteral("yyyymm"), 日付エラー文).toLongLong();
    const qint64 e = FUN日付変換(終了月, QStringLiteral("yyyymm"), 日付エラー文).toLongLong();
    if (s > e) {
      msgbox::MsgBox(QStringLiteral("開始年月と 終了年月で 年月の設定が 逆転してます"));
      return 1;
    }
    return 0;
  }
  auto 日付 = [](const QString& 月, const QString& 日) {
    QString t = FUN日付変換(月, QStringLiteral("yyyy/mm"), 日付エラー文) + u'/' + 日.trimmed();
    return 日付読取り(FUN在り得ない日付の点検修正(t));
  };
  const QDate s = 日付(開始月, 開始日), e = 日付(終了月, 終了日);
  if (s.isValid() && e.isValid() && s > e) {
    msgbox::MsgBox(QStringLiteral("開始年月日と 終了年月日が 日付設定が 逆転してます"));
    return 1;
  }
  return 0;
}

bool 月点検(const QString& 月文字) {
  const QString m = FUN日付変換(月文字, QStringLiteral("yyyymm"), 日付エラー文);
  bool ok = false;
  m.toLongLong(&ok);
  if (!ok || m.size() != 6) return false;
  const int y = m.left(4).toInt();
  return y >= 1980 && y <= 2040;
}

}  // namespace 請求期間
