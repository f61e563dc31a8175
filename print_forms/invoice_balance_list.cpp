#include "print_forms/invoice_balance_list.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <limits>

#include "common/byte_width.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/printing.h"
#include "print_forms/invoice_period.h"

namespace 売掛残一覧 {

namespace {

QString 日付文字(const QDate& d) { return d.toString(QStringLiteral("yyyy/MM/dd")); }
QDate 日付読取り(const QString& t) { return QDate::fromString(t.left(10), QStringLiteral("yyyy/MM/dd")); }

struct 候補 {
  QString 顧客ID, 氏名, 住所, 締日;
  double 残 = 0;
};

// Customers with a nonzero receivable balance through 終了日, in visit
// order. Every receivable line of a customer is summed from the link and
// line indexes alone, then the lines dated after 終了日 (a short range of
// the date index) are taken off again: no header is read per line.
QList<候補> 残高有り(const QDate& 終了日) {
  QHash<QString, double> 残;
  {
    db::Query q(共通接続,
                QStringLiteral("SELECT u.顧客ID, SUM(j.金額 * j.貸借区分) FROM 売掛元帳 u "
                               "JOIN 仕訳帳 j ON j.仕訳番号 = u.仕訳番号 WHERE j.科目ID = ? GROUP BY u.顧客ID"),
                {売掛金科目ID});
    while (q.next()) 残.insert(q.text(0), q.number(1));
  }
  // A journal without a date is not through any day either; each condition
  // is a range of the date index of its own, read first (CROSS JOIN keeps
  // the planner from scanning every link instead).
  for (const char* 条件 : {"h.日付 >= ?", "h.日付 IS NULL AND ? IS NOT NULL"}) {
    db::Query q(共通接続,
                QStringLiteral("SELECT u.顧客ID, SUM(j.金額 * j.貸借区分) FROM 主仕訳 h "
                               "CROSS JOIN 仕訳帳 j ON j.仕訳番号 = h.仕訳番号 CROSS JOIN 売掛元帳 u ON u.仕訳番号 = h.仕訳番号 "
                               "WHERE %1 AND j.科目ID = ? GROUP BY u.顧客ID")
                    .arg(QString::fromUtf8(条件)),
                {日付文字(終了日.addDays(1)), 売掛金科目ID});
    while (q.next()) 残[q.text(0)] -= q.number(1);
  }
  QList<候補> r;
  db::Query q(共通接続, QStringLiteral("SELECT 顧客ID, 氏名, 新住所, 締日 FROM MT_顧客台帳 ORDER BY 訪問順, 顧客ID"));
  while (q.next()) {
    const auto it = 残.constFind(q.text(0));
    if (it == 残.constEnd() || *it == 0) continue;
    r << 候補{q.text(0), q.text(1), q.text(2), q.text(3), *it};
  }
  return r;
}

void 追加(一覧& l, const 候補& c, const QString& 締日) {
  l.行 << 残高行{c.顧客ID, c.氏名, 残高文字(c.残), c.住所, 締日, c.残};
  l.合計 += c.残;
}

一覧 日指定(int 日, const QString& 年月, const std::function<bool(const 候補&)>& 対象, bool 日を表示) {
  QString t = 年月 + QStringLiteral("/%1").arg(std::clamp(日, 1, 31), 2, 10, QLatin1Char('0'));
  一覧 l;
  l.終了日 = 日付読取り(請求期間::FUN在り得ない日付の点検修正(t));
  for (const 候補& c : 残高有り(l.終了日)) {
    if (!対象(c)) continue;
    追加(l, c, 日を表示 ? QString::number(std::min(日, l.終了日.daysInMonth())) : QString::number(請求期間::締日数値(c.締日)));
  }
  return l;
}

}  // namespace

QString 残高文字(double 額) { return vb::Format(vb::Format(額, QStringLiteral("#,###")), QStringLiteral("@@@@@@@@@@@")); }

一覧 締日指定(int 日, const QString& 年月) {
  return 日指定(日, 年月, [日](const 候補& c) { return 請求期間::締日数値(c.締日) == 日; }, false);
}

一覧 無設定者(int 日, const QString& 年月) {
  return 日指定(日, 年月, [](const 候補& c) { return 請求期間::締日数値(c.締日) == 0; }, true);
}

一覧 自由(int 日, const QString& 年月) {
  return 日指定(日, 年月, [](const 候補&) { return true; }, true);
}

一覧 自動(const QString& 画面処理年月) {
  一覧 l;
  const QDate R = 日付読取り(FUN月度最終日付(画面処理年月));
  l.終了日 = R;
  const QList<候補> 候補者 = 残高有り(R);
  if (候補者.isEmpty()) return l;
  const QString 年月 = 日付文字(R).left(7);
  // Each candidate's own closing date; the closing days are few, the dates fewer.
  QHash<int, QDate> 締日別;
  QList<QDate> 終了(候補者.size());
  QDate 下 = R, 上 = R;
  for (qsizetype i = 0; i < 候補者.size(); ++i) {
    const int c = 請求期間::締日数値(候補者[i].締日);
    auto it = 締日別.find(c);
    if (it == 締日別.end()) it = 締日別.insert(c, 日付読取り(請求期間::締日の終了年月日(c, 年月)));
    終了[i] = *it;
    下 = std::min(下, *it);
    上 = std::max(上, *it);
  }
  // The lines between the earliest and the latest of those dates and R, by
  // customer and day: what moves each balance from R to its own date.
  QHash<QString, QList<std::pair<QDate, double>>> 日別;
  if (下 < 上) {
    db::Query q(共通接続,
                QStringLiteral("SELECT u.顧客ID, substr(h.日付, 1, 10), SUM(j.金額 * j.貸借区分) FROM 主仕訳 h "
                               "CROSS JOIN 仕訳帳 j ON j.仕訳番号 = h.仕訳番号 CROSS JOIN 売掛元帳 u ON u.仕訳番号 = h.仕訳番号 "
                               "WHERE j.科目ID = ? AND h.日付 >= ? AND h.日付 < ? "
                               "GROUP BY u.顧客ID, substr(h.日付, 1, 10)"),
                {売掛金科目ID, 日付文字(下.addDays(1)), 日付文字(上.addDays(1))});
    while (q.next()) 日別[q.text(0)].append({日付読取り(q.text(1)), q.number(2)});
  }
  for (qsizetype i = 0; i < 候補者.size(); ++i) {
    候補 c = 候補者[i];
    const QDate E = 終了[i];
    for (const auto& [d, 額] : 日別.value(c.顧客ID)) {
      if (E < R && d > E && d <= R) c.残 -= 額;
      if (E > R && d > R && d <= E) c.残 += 額;
    }
    if (c.残 == 0) continue;
    const int n = 請求期間::締日数値(c.締日);
    追加(l, c, n == 0 ? QStringLiteral("  ") : QString::number(n));
  }
  return l;
}

namespace {

void 見出し印刷(printing::キャンバス& p, const 印刷設定& s, int& 頁) {
  p.FontSize = s.文字サイズ;
  ++頁;
  p.Print(s.日付部, printing::行末::継続);
  p.Tab(30);
  p.Print(s.題名, printing::行末::継続);
  p.Tab(72);
  p.Print(QStringLiteral("No.") + printing::数値印字文字(頁));
  p.Print(一覧罫線);
  p.Print(一覧見出し);
  p.Print(一覧罫線);
}

}  // namespace

void 印刷終了(printing::キャンバス& p) { p.EndDoc(); }

void 一覧表印刷(printing::キャンバス& p, const QList<残高行>& 行, const 印刷設定& s,
               const std::function<void()>& 事象処理) {
  try {
    p.ScaleLeft = -s.左余白;
    p.CurrentX = p.ScaleLeft;
    p.FontSize = s.文字サイズ;
    p.PaperSize = s.用紙;
    p.Orientation = printing::縦向き;
    int32_t 合計 = 0;
    int 現在行 = 0, 頁 = 0;
    見出し印刷(p, s, 頁);
    const QString 右寄せ = QStringLiteral("@@@@@@@@@@@");
    for (const 残高行& r : 行) {
      QString 額文字 = r.残高;
      double 額 = 0;
      vb::IsNumeric(額文字.trimmed(), &額);
      合計 = int32_t(std::llround(double(合計) + 額));
      if (r.氏名.size() < 11) {
        p.Print(r.顧客ID, printing::行末::継続);
        p.Tab(8);
        p.Print(r.氏名, printing::行末::継続);
      } else {
        const double y = p.CurrentY;
        p.Print(r.顧客ID, printing::行末::継続);
        p.Tab(8);
        p.Print(r.氏名.left(10));
        p.Tab(8);
        p.Print(r.氏名.mid(10));
        p.CurrentY = y;
      }
      p.Tab(30);
      p.Print(vb::Format(vb::Format(額, QStringLiteral("#,###")), 右寄せ), printing::行末::継続);
      QString 前 = r.住所, 後;
      if (FUNバイト長(r.住所) > 40) {
        int16_t 幅 = 40;
        バイト幅分割(r.住所, 幅, 前, 後);
      }
      p.Tab(44);
      p.Print(前);
      p.Tab(44);
      p.Print(後);
      現在行 += 2;
      if (現在行 > 58) {
        現在行 = 0;
        印刷終了(p);
        見出し印刷(p, s, 頁);
      }
      if (事象処理) 事象処理();
    }
    p.Print(一覧罫線);
    p.Tab(8);
    p.Print(QStringLiteral("合     計"), printing::行末::継続);
    p.Tab(30);
    p.Print(vb::Format(vb::Format(double(合計), QStringLiteral("#,##0")), 右寄せ));
    p.Print(一覧罫線);
    印刷終了(p);
  } catch (...) {
    if (p.文書中()) p.KillDoc();
    throw;
  }
}

void 破線引き(printing::キャンバス& p, double X, double 開始Y, double 終了Y, int 色) {
  auto 丸め = [](double v) {
    return double(std::clamp<long long>(std::llround(v), std::numeric_limits<int16_t>::min(),
                                        std::numeric_limits<int16_t>::max()));
  };
  const double s = 丸め(開始Y), e = 丸め(終了Y);
  for (double y = s; y <= e; y += 100) p.Line(X, y, X, y + 50, 色);
}

}  // namespace 売掛残一覧
