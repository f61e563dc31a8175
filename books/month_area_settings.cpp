/*
 * Changes the closing date and method of existing month areas and builds the chart that explains a
 * method. 決算日書込み first has 決算月変更で年度の合わない月度 compare every affected area with its stored fiscal-year
 * label, and writes only when all agree. The chart functions touch no database: they append lines
 * and texts to the 締切法図 passed to them, in coordinates whose y grows downward.
 */
#include "books/month_area_settings.h"

#include "common/globals.h"
#include "common/month_areas.h"
#include "common/settings.h"
#include "platform/db.h"

QString 決算月変更開始月() { return FUN年度開始年月(最新処理年月確認()); }

QString FUN決算月変更の可否(const QString& 開始月) {
  const QString 最大年度 = db::scalar(共通接続, "SELECT MAX(処理年度) FROM 各月度の締日税率年度").toString();
  const bool 可 = 開始月.left(4) == 最大年度 && FUN年度開始年月(開始月) == 開始月;
  return 可 ? QStringLiteral("可能") : QStringLiteral("不可");
}

QString 決算月変更で年度の合わない月度(const QString& 開始月, int 月) {
  const bool 終了月の年 = FUN設定値読込み(QStringLiteral("年度設定方式")) == QStringLiteral("終了月の年");
  db::Query q(共通接続, "SELECT 処理年月, 処理年度 FROM 各月度の締日税率年度 WHERE 処理年月 >= ? ORDER BY 処理年月",
              {開始月});
  while (q.next()) {
    const QString m = q.text(0);
    const int y = m.left(4).toInt(), n = m.mid(4, 2).toInt();
    // With closing month 3, 202404 belongs to 2025 and 202403 to 2024 when the year is named after
    // its end month; otherwise they belong to 2024 and 2023.
    const int 年度 = 終了月の年 ? (n > 月 ? y + 1 : y) : (n > 月 ? y : y - 1);
    if (QString::number(年度) != q.text(1).trimmed()) return m;
  }
  return {};
}

bool 決算日書込み(const QString& 開始月, int 月, int 日, int 締切法) {
  // Month 3 and day 31 become 0331. The padding matters because readers take the month from the
  // first two characters.
  const QString 決算月日 = QStringLiteral("%1%2").arg(月, 2, 10, QLatin1Char('0')).arg(日, 2, 10, QLatin1Char('0'));
  db::Transaction t(共通接続);
  // Checked inside the transaction and before the first UPDATE, so a refusal leaves every area as
  // it was.
  if (!決算月変更で年度の合わない月度(開始月, 月).isEmpty()) return false;
  db::exec(共通接続, "UPDATE 各月度の締日税率年度 SET 決算月日 = ? WHERE 処理年月 >= ?", {決算月日, 開始月});
  db::exec(共通接続, "UPDATE 各月度の締日税率年度 SET 締切法 = ? WHERE 処理年月 >= ?", {締切法, 開始月});
  t.commit();
  return true;
}

QString 締切法名(int 締切法) {
  switch (締切法) {
    case 1: return QStringLiteral("月中締め方式(1)");
    case 2: return QStringLiteral("月中締め方式(2)");
    default: return QStringLiteral("月末締め方式");
  }
}

QString 締切法説明(int 締切法) {
  switch (締切法) {
    case 1: return QStringLiteral("月度が２ヶ月にまたがる場合 締切日の月を 今月度とする場合");
    case 2: return QStringLiteral("月度が２ヶ月にまたがる場合 開始日の月を 今月度とする場合");
    default: return QStringLiteral("月末で締切る場合");
  }
}

// A positive 位置 puts the date right of X and above the axis, as the first day of the stretch that
// begins there; otherwise it goes left and below, as the last day of the one that ends there. The
// slanting line separates month and day.
void 月日記入(締切法図& 図, int 月, int 日, double X, int 位置) {
  if (位置 > 0) {
    図.文字 << 図文字{{X + 80, 560}, QString::number(月)} << 図文字{{X + 140, 760}, QString::number(日)};
    図.線 << 図線{{X + 260, 700}, {X + 60, 840}};
  } else {
    図.文字 << 図文字{{X - 200, 1100}, QString::number(月)} << 図文字{{X - 140, 1300}, QString::number(日)};
    図.線 << 図線{{X - 20, 1240}, {X - 220, 1380}};
  }
}

void 月間ライン書込み(締切法図& 図, double X) {
  図.線 << 図線{{X, 800}, {X, 1200}, 3} << 図線{{X, 200}, {X, 750}};
}

void 中間ライン書込み(締切法図& 図, double X) { 図.線 << 図線{{X, 900}, {X, 1100}}; }

締切法図 締切法図作成(int 締切法, int d) {
  締切法図 図;
  // The day after closing: 20 gives 21, while 28 or more gives 1, since the chart draws February
  // with 28 days.
  const int n = d + 1 > 28 ? 1 : d + 1;
  図.線 << 図線{{400, 1000}, {6700, 1000}};
  for (double x : {400, 2500, 4600, 6700}) 月間ライン書込み(図, x);
  図.文字 << 図文字{{1000, 100}, QStringLiteral("1月度"), 18} << 図文字{{3100, 100}, QStringLiteral("2月度"), 18}
         << 図文字{{5200, 100}, QStringLiteral("3月度"), 18};
  auto 始 = [&](int m, int t, double x) { 月日記入(図, m, t, x, +1); };
  auto 終 = [&](int m, int t, double x) { 月日記入(図, m, t, x, -1); };
  // A calendar-month boundary inside a month area: the 1st begins there.
  auto 暦 = [&](double x, int 始月, int 終月, int 終日) {
    中間ライン書込み(図, x);
    始(始月, 1, x);
    終(終月, 終日, x);
  };
  switch (締切法) {
    // Each area is named after the month it closes in: with d = 20 the first runs from 12/21 to
    // 1/20, split at 1/1. The split marks stand at fixed places, whatever d is.
    case 1:
      始(12, n, 400);
      暦(1100, 1, 12, 31);
      終(1, d, 2500), 始(1, n, 2500);
      暦(3200, 2, 1, 31);
      終(2, d, 4600), 始(2, n, 4600);
      暦(5300, 3, 2, 28);
      終(3, d, 6700);
      break;
    // Each area is named after the month it begins in: with d = 20 the first runs from 1/21 to
    // 2/20, split at 2/1.
    case 2:
      始(1, n, 400);
      暦(1800, 2, 1, 31);
      終(2, d, 2500), 始(2, n, 2500);
      暦(3900, 3, 2, 28);
      終(3, d, 4600), 始(3, n, 4600);
      暦(6000, 4, 3, 31);
      終(4, d, 6700);
      break;
    // Whole calendar months need no split, and d is not used.
    default:
      始(1, 1, 400);
      終(1, 31, 2500), 始(2, 1, 2500);
      終(2, 28, 4600), 始(3, 1, 4600);
      終(3, 31, 6700);
      break;
  }
  return 図;
}
