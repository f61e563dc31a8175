/*
 * Maintains the era table, in which a row stores only the era's end date: an era starts the day
 * after the row before it ends, and the current era ends on the far-off 現行終了日. 欄内容取得 fills the
 * boxes for a new era or for changing the current one, 登録点検 checks what was typed and ends with
 * FUN点検 against the table, and 保存 writes it. Saving and deleting each touch two neighbouring rows,
 * so both run in a transaction. Row numbers must follow on without gaps, since neighbours are
 * found by NO - 1 and NO - 2.
 */
#include "common/era_maintenance.h"

#include <stdexcept>

#include "common/byte_width.h"
#include "common/globals.h"
#include "common/text_helpers.h"
#include "platform/db.h"
#include "platform/era_calendar.h"
#include "platform/msgbox.h"
#include "platform/sql_functions.h"

namespace 年号保守 {

namespace {

const QString 日付書式 = QStringLiteral("yyyy/MM/dd");

// Only the first ten characters count, as in the substr of the queries, so a time of day after the
// date does no harm.
QDate 日付(const QString& 文字列) { return QDate::fromString(文字列.left(10), 日付書式); }
QString 日付文字(const QDate& d) { return d.toString(日付書式); }

bool 数値か(const QString& s) {
  bool ok = false;
  s.trimmed().toDouble(&ok);
  return ok;
}

// A box that holds a whole number and nothing else.
std::optional<int> 整数(const QString& s) {
  bool ok = false;
  const int v = s.trimmed().toInt(&ok);
  if (!ok) return std::nullopt;
  return v;
}

// The end of the era before the current one: the greatest end date below
// 9000/12/31 (null when the table holds the current era only).
QDate 前年号終了日() {
  // Comparing texts gives date order here because year, month and day have fixed widths. MAX over
  // no rows yields NULL, which becomes the null date.
  const QVariant v = db::scalar(共通接続,
                                QStringLiteral("SELECT MAX(substr(終了西暦年月日, 1, 10)) FROM 年号表 "
                                               "WHERE substr(終了西暦年月日, 1, 10) < ?"),
                                {現行終了日});
  return v.isNull() ? QDate() : 日付(v.toString());
}

QDate 終了日(int NO) {
  db::Query q(共通接続, QStringLiteral("SELECT 終了西暦年月日 FROM 年号表 WHERE NO = ?"), {NO});
  if (!q.next()) db::現在行なし(QStringLiteral("年号表 NO %1").arg(NO));
  return 日付(q.text(0));
}

bool 登録済み(const QString& 列, const QString& 値) {
  // A column name cannot be bound as a parameter, so it goes into the SQL text; callers here pass
  // fixed column names. The value is bound.
  return db::scalar(共通接続, QStringLiteral("SELECT COUNT(*) FROM 年号表 WHERE %1 = ?").arg(列), {値}).toInt() > 0;
}

void 終了日設定(int NO, const QString& 終了) {
  if (db::exec(共通接続, QStringLiteral("UPDATE 年号表 SET 終了西暦年月日 = ? WHERE NO = ?"), {終了, NO}) == 0)
    db::現在行なし(QStringLiteral("年号表 NO %1").arg(NO));
}

QString 小さ過ぎ(const QDate& 開始日) {
  return QStringLiteral("次期年号の開始年月日 [ ") + 日付文字(開始日) + QStringLiteral(" ]は 小さ過ぎます");
}

}  // namespace

// Slot 0 is no era; the era numbers start at 1, so the highest is the size less one.
int 最大年号番号() { return int(年号名配列.size()) - 1; }

QList<年号表行> 年号表一覧() {
  QList<年号表行> 一覧;
  db::Query q(共通接続, QStringLiteral("SELECT NO, 年号名1, 年号名3, 終了西暦年月日 FROM 年号表 ORDER BY NO"));
  while (q.next()) 一覧.append({q.value(0).toInt(), q.text(1), q.text(2), 日付文字(日付(q.text(3)))});
  return 一覧;
}

欄内容 欄内容取得(区分 モード) {
  欄内容 r;
  if (モード == 区分::新規) {
    db::Query q(共通接続, QStringLiteral("SELECT NO FROM 年号表 WHERE substr(終了西暦年月日, 1, 10) = ?"),
                {現行終了日});
    if (!q.next()) db::現在行なし(QStringLiteral("年号表 ") + 現行終了日);
    // The new era follows the current one: with 5 as the current row the number is 6. The other
    // boxes stay empty.
    r.NO = q.value(0).toInt() + 1;
    return r;
  }
  const QDate 前 = 前年号終了日();
  if (!前.isValid()) db::現在行なし(QStringLiteral("年号表 前の年号"));
  // The start date is not stored but derived: a previous end of 2019/04/30 gives 2019/05/01.
  const QDate 開始日 = 前.addDays(1);
  db::Query q(共通接続,
              QStringLiteral("SELECT NO, 年号名1, 年号名3 FROM 年号表 WHERE substr(終了西暦年月日, 1, 10) > ?"),
              {QStringLiteral("9000/01/01")});
  if (!q.next()) db::現在行なし(QStringLiteral("年号表 ") + 現行終了日);
  r.NO = q.value(0).toInt();
  r.記号 = q.text(1);
  r.年号名 = q.text(2);
  r.年 = 開始日.toString(QStringLiteral("yyyy"));
  r.月 = 開始日.toString(QStringLiteral("MM"));
  r.日 = 開始日.toString(QStringLiteral("dd"));
  return r;
}

std::optional<拒否> 登録点検(区分 モード, int NO, const QString& 年号名, const QString& 記号, const QString& 年,
                              const QString& 月, const QString& 日) {
  using namespace msgbox;
  const int 誤り = vbOKOnly + vbCritical;
  auto 拒 = [](const QString& m, int 形式, 入力欄 欄) { return std::optional<拒否>(拒否{m, 形式, 欄}); };

  // No box can cure this, so it is tested first and names no field.
  if (NO > 最大年号番号())
    return 拒(QStringLiteral("年号は 新たに 登録は出来ません\r\r登録出来る 年号の 制限数を 越えました"), vbOKOnly,
              入力欄::なし);
  if (NO <= 4) return 拒(QStringLiteral("平成以前の 年号は 変更登録 出来ません"), vbOKOnly, 入力欄::年号名);
  // Both tests are needed: two half-width letters have the right length but only two bytes.
  if (年号名.size() != 2 || FUNバイト長(年号名) != 4)
    return 拒(QStringLiteral("年号名は 漢字 ２文字で 入力して下さい"), 誤り, 入力欄::年号名);
  for (const char16_t* 既存 : {u"明治", u"大正", u"昭和", u"平成"})
    if (年号名 == QStringView(既存))
      return 拒(QStringLiteral("年号名が間違っています\r\r既存の年号名は使えません。 新しい年号名を入力して下さい"),
                誤り, 入力欄::年号名);

  // The letter is checked, looked up and stored alike without its blanks,
  // so " R" cannot slip past the lookup of a registered "R".
  const QString 字 = 半角空白除去(記号);
  // A full-width letter is one character but two bytes, so the byte length refuses it.
  if (字.size() != 1 || FUNバイト長(字) != 1)
    return 拒(QStringLiteral("記号は アルファベットの 半角の大文字 1文字で入力して下さい"), 誤り, 入力欄::記号);
  if (字 < QStringLiteral("A") || 字 > QStringLiteral("Z"))
    return 拒(QStringLiteral("記号が間違っています\rアルファベットの大文字で 入力して下さい"), 誤り, 入力欄::記号);
  for (const char16_t* 既存 : {u"M", u"T", u"S", u"H"})
    if (字 == QStringView(既存))
      return 拒(QStringLiteral("記号が間違っています\r\r既存の記号は使えません。 新しい記号を入力して下さい"), 誤り,
                入力欄::記号);

  if (年.size() != 4) return 拒(QStringLiteral("年数は ４桁で入力して下さい"), 誤り, 入力欄::年);
  if (!数値か(年)) return 拒(QStringLiteral("年数は 数字で入力して下さい"), 誤り, 入力欄::年);
  const double 年値 = sql_functions::Val(年);
  if (年値 < 2009 || 年値 > 2150) return 拒(QStringLiteral("年数が間違っています"), 誤り, 入力欄::年);
  const double 月値 = sql_functions::Val(月);
  if (月値 < 1 || 月値 > 12) return 拒(QStringLiteral("月が間違っています"), 誤り, 入力欄::月);
  const double 日値 = sql_functions::Val(日);
  if (日値 < 1 || 日値 > 31) return 拒(QStringLiteral("日が間違っています"), 誤り, 入力欄::日);
  // Val takes a leading number, so "5x" passes the range tests above; reading the whole box
  // refuses it here. QDate then refuses days the month lacks, such as 31 April.
  const auto y = 整数(年), m = 整数(月), d = 整数(日);
  const QDate 開始日 = (y && m && d) ? QDate(*y, *m, *d) : QDate();
  if (!開始日.isValid()) return 拒(QStringLiteral("年月日の 設定が 間違っています"), 誤り, 入力欄::日);

  QString メッセージ;
  if (FUN点検(モード, NO, 年号名, 字, 開始日, メッセージ) == 1) return 拒(メッセージ, vbOKOnly, 入力欄::年号名);
  return std::nullopt;
}

int FUN点検(区分 モード, int NO, const QString& 年号名, const QString& 記号, const QDate& 開始日, QString& メッセージ) {
  QDate 前々;
  if (モード == 区分::新規) {
    if (登録済み(QStringLiteral("年号名3"), 年号名)) {
      メッセージ = QStringLiteral("年号名 [ ") + 年号名 + QStringLiteral(" ]は 登録済み");
      return 1;
    }
    if (登録済み(QStringLiteral("年号名1"), 記号)) {
      メッセージ = QStringLiteral("年号の記号 [ ") + 記号 + QStringLiteral(" ]は 登録済み");
      return 1;
    }
    // The current era has not been closed yet, so the latest real end date belongs to era NO - 2,
    // the same row the other branch reads by number.
    前々 = 前年号終了日();
  } else {
    前々 = 終了日(NO - 2);
  }
  // The era before NO will end the day before 開始日; it must still end
  // after the era before it, so that end-date order stays era order.
  if (前々.isValid() && 開始日.addDays(-1) <= 前々) {
    // With era 4 ending 2019/04/30, a new era 6 starting 2019/05/01 would make era 5 end on that
    // same 2019/04/30 and is refused; 2019/05/02 is the first start accepted.
    メッセージ = 小さ過ぎ(開始日);
    return 1;
  }
  return 0;
}

void 保存(区分 モード, int NO, const QString& 年号名, const QString& 記号, const QDate& 開始日) {
  // Stops before any write; an invalid date would otherwise give the previous era an empty end
  // date.
  if (!開始日.isValid()) throw std::invalid_argument("年号表: 開始日が日付ではありません");
  const QString 前日 = 日付文字(開始日.addDays(-1));
  const QString 字 = 半角空白除去(記号);
  const QString 名 = 半角空白除去(年号名);
  const QString 略 = 名.left(1);

  // Closing the previous era and writing this one belong together: the first alone could leave the
  // table with no current era.
  db::Transaction t(共通接続);
  // For NO 5 starting 2019/05/01, row 4 gets 2019/04/30 and row 5 then gets 現行終了日.
  終了日設定(NO - 1, 前日);
  if (モード == 区分::新規) {
    db::exec(共通接続,
             QStringLiteral("INSERT INTO 年号表 (NO, 年号名1, 年号名2, 年号名3, 終了西暦年月日) VALUES (?, ?, ?, ?, ?)"),
             {NO, 字, 略, 名, 現行終了日});
  } else if (db::exec(共通接続,
                      QStringLiteral("UPDATE 年号表 SET 終了西暦年月日 = ?, 年号名1 = ?, 年号名2 = ?, 年号名3 = ? "
                                     "WHERE NO = ?"),
                      {現行終了日, 字, 略, 名, NO}) == 0) {
    db::現在行なし(QStringLiteral("年号表 NO %1").arg(NO));
  }
  t.commit();
}

QString 年号名取得(int NO) {
  db::Query q(共通接続, QStringLiteral("SELECT 年号名3 FROM 年号表 WHERE NO = ?"), {NO});
  if (!q.next()) db::現在行なし(QStringLiteral("年号表 NO %1").arg(NO));
  return q.text(0);
}

// An era is deletable only while the platform calendar cannot read its name in a date, tried with
// year, month and day 1.
bool 削除可能(const QString& 年号名) { return !era_calendar::現在().日付か(年号名 + QStringLiteral("1/1/1")); }

void 削除(int NO) {
  db::Transaction t(共通接続);
  if (db::exec(共通接続, QStringLiteral("DELETE FROM 年号表 WHERE NO = ?"), {NO}) == 0)
    db::現在行なし(QStringLiteral("年号表 NO %1").arg(NO));
  // The previous era becomes the current one again. NO must therefore be the last era: deleting an
  // earlier one would leave two rows ending on 現行終了日.
  終了日設定(NO - 1, 現行終了日);
  t.commit();
}

QString 月日欄整形(const QString& 文字列) {
  if (!数値か(文字列)) return QString();
  // "5" gives "05", and "12" passes through "012" back to "12". The range is left to 登録点検.
  return (QStringLiteral("0") + 文字列.trimmed()).right(2);
}

}  // namespace 年号保守
