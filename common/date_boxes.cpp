/*
 * Works out the period in which typed dates are allowed, steps a date within it, and joins and
 * checks the three box texts. Texts become dates through FUN日付変換 in both directions, and its "ER"
 * marks a failure whose reason lands in the shared 日付エラー文. The period rests on the first and
 * latest processing months and the closing method, read anew on each call.
 */
#include "common/date_boxes.h"

#include "common/dates.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "platform/beep.h"
#include "platform/msgbox.h"
#include "platform/sql_functions.h"

namespace {

const QString 日付書式 = QStringLiteral("yyyy/MM/dd");

QDate 日付(const QString& 文字列) { return QDate::fromString(文字列, 日付書式); }
QString 日付文字(const QDate& d) { return d.toString(日付書式); }

bool 数値か(const QString& s) {
  bool ok = false;
  s.trimmed().toDouble(&ok);
  return ok;
}

// The last allowed day from a closing date and the latest closing method.
// Under method 2 a month's closing date is the day before its month area
// begins, hence two months; under method 0 the month after C runs to its
// calendar end.
QDate 上限日(const QDate& C, int 締切法) {
  switch (締切法) {
    case 1:
      return C.addMonths(1);
    case 2:
      return C.addMonths(2);
    default: {
      // From 2026/01/31 this reaches 2026/03/31, then 2026/03/01 less one day: 2026/02/28. Going
      // through the first of a month finds the calendar end whatever the month's length.
      const QDate 二月後 = C.addMonths(2);
      return QDate(二月後.year(), 二月後.month(), 1).addDays(-1);
    }
  }
}

}  // namespace

bool 帳簿入力画面か(const QString& 画面名) {
  return 画面名 == u"会計_仕入売上処理" || 画面名 == u"会計_振替入力" || 画面名 == u"会計_他現金当座入出金" ||
         画面名 == u"会計_売掛買掛処理";
}

入力期間 帳簿入力期間() {
  入力期間 p;
  p.下限 = 日付(FUN月度締日付(FUN最初処理年月()));
  const QString L = 最新処理年月確認();
  p.上限 = 上限日(日付(FUN月度締日付(L)), FUN締切法(L));
  return p;
}

入力期間 FUN入力期間(const QString& 画面名) {
  if (帳簿入力画面か(画面名)) return 帳簿入力期間();
  return {QDate(1870, 1, 1), 上限日(QDate(2086, 12, 31), FUN締切法(最新処理年月確認()))};
}

std::optional<日付欄> 日付増減(const QString& 画面名, const QString& 年号年, QString& 月, QString& 日,
                               const QString& 単位, int 増減数) {
  if (!数値か(月)) 月 = QStringLiteral("01");
  if (!数値か(日)) 日 = QStringLiteral("01");
  const 入力期間 期間 = FUN入力期間(画面名);

  const QString D = FUN日付変換(年号年 + u'/' + 月 + u'/' + 日, QStringLiteral("yyyy/mm/dd"), 日付エラー文);
  if (D != u"ER") {
    QDate N = 日付(D);
    // A day the target month lacks is cut to its last one: 2026/01/31 plus one month is
    // 2026/02/28.
    if (単位 == u"年") N = N.addYears(増減数);
    else if (単位 == u"月") N = N.addMonths(増減数);
    else if (単位 == u"日") N = N.addDays(増減数);
    // Each direction is tested against its own limit only, so a date already outside the period
    // can still be stepped back towards it.
    if ((増減数 == 1 && N > 期間.上限) || (増減数 == -1 && N <= 期間.下限)) {
      beep::鳴らす();
      return std::nullopt;
    }
    const QString S = FUN日付変換(日付文字(N), QStringLiteral("geemmdd"), 日付エラー文);
    if (S == u"ER") {  // only a larger step than the callers take can get here
      beep::鳴らす();
      return std::nullopt;
    }
    // The cuts count characters: "R080131" gives "R08", "01" and "31".
    return 日付欄{S.left(3), S.mid(3, 2), S.right(2)};
  }

  beep::鳴らす();
  msgbox::MsgBox(日付エラー文, msgbox::vbOKOnly);
  // The reason shown stays in 日付エラー文; this reading is only for the day.
  QString 理由;
  const QString Y = FUN日付変換(年号年 + u'/' + 月, QStringLiteral("yyyy/mm"), 理由);
  if (Y != u"ER") {
    // With "H22", "02" and "31" the month is read without its day as "2010/02", passed on as
    // "201002", and the day becomes 28.
    const int 末日 = FUN月末日(Y.left(4) + Y.right(2));
    if (sql_functions::Val(日) > 末日) 日 = QString::number(末日);
  }
  return 日付欄{年号年, 月, 日};
}

QString FUN年月日合成(const QString& 年, const QString& 月, const QString& 日, QString& エラー文) {
  const QString R = FUN日付変換(年 + u'/' + 月 + u'/' + 日, QStringLiteral("yyyy/mm/dd"), 日付エラー文);
  if (R == u"ER") {
    // This assigns the text to itself when the caller passed 日付エラー文.
    エラー文 = 日付エラー文;
    return QStringLiteral("ER");
  }
  const 入力期間 期間 = 帳簿入力期間();
  const QDate d = 日付(R);
  if (d > 期間.下限 && d <= 期間.上限) return R;
  const QString 入力 = FUN日付変換(R, QStringLiteral("gee mm dd"), 日付エラー文);
  if (d <= 期間.下限) {
    // 下限 itself is refused, so the message names the day after it: 2026/01/01 for a limit of
    // 2025/12/31.
    エラー文 = QStringLiteral("入力した日付 [ ") + 入力 + QStringLiteral(" ] は 使えません\r\r") +
               FUN日付変換(日付文字(期間.下限.addDays(1)), QStringLiteral("gee年 mm月 dd日"), 日付エラー文) +
               QStringLiteral(" 以降の 日付でなければ いけません");
  } else {
    エラー文 = QStringLiteral("入力した日付 [ ") + 入力 + QStringLiteral(" ] は まだ 使えない日付です\r\r") +
               FUN日付変換(日付文字(期間.上限), QStringLiteral("gee年 mm月 dd日"), 日付エラー文) +
               QStringLiteral(" 以前の 日付でなければ いけません");
  }
  return QStringLiteral("ER");
}

メニュー日付 メニュー日付文字(const QString& 日付) {
  メニュー日付 r;
  r.年 = FUN日付変換(日付, QStringLiteral("gee"), 日付エラー文);
  r.月 = FUN日付変換(日付, QStringLiteral("mm"), 日付エラー文);
  r.日 = FUN日付変換(日付, QStringLiteral("dd"), 日付エラー文);
  const QString M = FUN日付の処理年月(日付);
  // The month area can lie in another year than the date, so 年度 is taken from this "yyyymm" text
  // and not from r.年.
  r.年度 = FUN日付変換(M.left(4) + u'/' + M.right(2), QStringLiteral("gee"), 日付エラー文);
  r.月度 = M.right(2);
  return r;
}
