/*
 * Checks and tidies the texts of the date-entry boxes and places the dialog on the screen. The
 * starting text is cut into three boxes; the month and day are later brought to two digits, and a
 * blank box stays blank.
 */
#include "common/date_entry.h"

#include <QDate>

#include "common/calculator.h"
#include "common/dates.h"
#include "common/globals.h"
#include "common/text_helpers.h"
#include "platform/msgbox.h"

namespace {
// Val of a box: its leading number, 0 when there is none.
double 値(const QString& s) {
  QString t = s.trimmed();
  qsizetype n = 0;
  if (n < t.size() && (t[n] == QLatin1Char('-') || t[n] == QLatin1Char('+'))) ++n;
  while (n < t.size() && (t[n].isDigit() && t[n].unicode() < 128)) ++n;
  return t.left(n).toDouble();
}

QString 二桁(const QString& s) { return (QStringLiteral("0") + s.trimmed()).right(2); }
}  // namespace

int FUN年号と年数の点検(const QString& 年テキスト) {
  qsizetype first = 0;
  while (first < 年テキスト.size() && !(年テキスト[first].isDigit() && 年テキスト[first].unicode() < 128)) ++first;
  const QString rest = 年テキスト.mid(first);
  // A text without digits leaves nothing here and is refused, as is "H22." for its last character.
  if (!rest.isEmpty() && rest.back().isDigit() && 数値か(rest)) return 0;
  msgbox::MsgBox(QStringLiteral("年数の間違い"), msgbox::vbOKOnly);
  return 1;
}

日付欄 既定値受取り(const QString& 既定値, int マウスボタン) {
  QString s = 既定値;
  if (マウスボタン == 2)
    s = FUN日付変換(QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")), QStringLiteral("gee mm dd"),
                    日付エラー文);
  FUN空白除去(s);
  // The blanks must be gone before these cuts by position: "H221210" gives H, 22, 12 and 10.
  return {QStringLiteral(" ") + s.left(1) + QStringLiteral(" ") + s.mid(1, 2), s.mid(3, 2), s.mid(5, 2)};
}

QString 月欄整形(const QString& 月) {
  if (月.trimmed().isEmpty()) return 月;
  QString t = 月;
  // "5" becomes "05", "13" becomes "12" and "-3" becomes "00".
  const double v = 値(t);
  if (v < 0) t = QStringLiteral("0");
  if (v > 12) t = QStringLiteral("12");
  return 二桁(t);
}

QString 日欄整形(const QString& 日) { return 日.trimmed().isEmpty() ? 日 : 二桁(日); }

QPoint 年月日入力位置(double 左, double 上, const QSize& 大きさ, const QSize& 画面) {
  auto fit = [](double pos, int size, int limit) {
    if (pos + size > limit) pos = limit - size;
    // This test comes last, so a dialog wider than the screen starts at 0: 900 on 800 gives -100,
    // then 0.
    return pos < 0 ? 0 : int(pos);
  };
  return {fit(左, 大きさ.width(), 画面.width()), fit(上, 大きさ.height(), 画面.height())};
}
