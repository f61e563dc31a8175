#include "print_forms/invoice_balance_list.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <vector>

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

// Every customer's receivable balance before each of some dates: the
// customer's total less its day totals on and after the date. One row a
// customer, then one range of the day totals from the earliest date on.
class 残高基礎 {
 public:
  // 前日 ascending, without repeats.
  explicit 残高基礎(const QList<QDate>& 前日) : 数_(前日.size()) {
    QList<QByteArray> 日文字;
    for (const QDate& d : 前日) 日文字 << 日付文字(d).toUtf8();
    {
      db::Query q(共通接続, QStringLiteral("SELECT 顧客ID, 金額 FROM 売掛顧客計 WHERE 科目ID = ?"), {売掛金科目ID});
      while (q.next()) {
        位置_.insert(q.utf8(0).toByteArray(), qsizetype(残_.size()));
        残_.insert(残_.end(), size_t(数_), q.number(1));
      }
    }
    if (数_ == 0) return;
    db::Query q(共通接続, QStringLiteral("SELECT 顧客ID, 日付, 金額 FROM 売掛顧客日計 WHERE 科目ID = ? AND 日付 >= ?"),
                {売掛金科目ID, 日付文字(前日.first())});
    while (q.next()) {
      const qsizetype p = 位置(q.utf8(0));
      if (p < 0) continue;
      // off every balance before a date on or after this day
      const QByteArrayView 日 = q.utf8(1);
      const double 額 = q.number(2);
      for (qsizetype i = 0; i < 数_ && QByteArrayView(日文字[i]) <= 日; ++i) 残_[size_t(p + i)] -= 額;
    }
  }
  // Where a customer's balances are; -1 for one without receivable lines.
  qsizetype 位置(QByteArrayView 顧客ID) const { return 位置_.value(QByteArray::fromRawData(顧客ID.data(), 顧客ID.size()), -1); }
  // The balance before the i-th date of the customer at 位置 p.
  double 残(qsizetype p, qsizetype i) const { return p < 0 ? 0 : 残_[size_t(p + i)]; }

 private:
  qsizetype 数_;
  QHash<QByteArray, qsizetype> 位置_;
  std::vector<double> 残_;
};

// Every customer of the register, in visit order, with its ID as stored.
template <typename F>
void 顧客順(F&& f) {
  db::Query q(共通接続, QStringLiteral("SELECT 顧客ID, 氏名, 新住所, 締日 FROM MT_顧客台帳 ORDER BY 訪問順, 顧客ID"));
  while (q.next()) f(q);
}

候補 候補読取り(const db::Query& q, double 残) { return 候補{q.text(0), q.text(1), q.text(2), q.text(3), 残}; }

// Customers with a nonzero receivable balance through 終了日, in visit order.
QList<候補> 残高有り(const QDate& 終了日) {
  const 残高基礎 b({終了日.addDays(1)});
  QList<候補> r;
  顧客順([&](const db::Query& q) {
    if (const double 残 = b.残(b.位置(q.utf8(0)), 0); 残 != 0) r << 候補読取り(q, 残);
  });
  return r;
}

void 追加(一覧& l, const 候補& c, const QString& 締日) {
  l.行 << 残高行{c.顧客ID, c.氏名, 残高文字(c.残), c.住所, 締日, c.残};
  l.合計 += c.残;
}

一覧 日指定(int 日, const QString& 年月, const std::function<bool(const 候補&)>& 対象, bool 日を表示) {
  // the customers' totals and their later days from one state of the book
  const db::ReadScope 読取り(共通接続);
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

QString 残高文字(double 額) {
  // Whole yen, the lists' every row, grouped here; anything else through Format.
  if (額 != std::trunc(額) || std::fabs(額) >= 1e15 || 額 == 0)
    return vb::Format(vb::Format(額, QStringLiteral("#,###")), QStringLiteral("@@@@@@@@@@@"));
  const long long n = std::llabs(std::llround(額));
  QString 数 = QString::number(n);
  for (qsizetype i = 数.size() - 3; i > 0; i -= 3) 数.insert(i, u',');
  if (額 < 0) 数.prepend(u'-');
  return 数.size() >= 11 ? 数 : QString(11 - 数.size(), u' ') + 数;
}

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
  // the customers' totals and their later days from one state of the book
  const db::ReadScope 読取り(共通接続);
  一覧 l;
  const QDate R = 日付読取り(FUN月度最終日付(画面処理年月));
  l.終了日 = R;
  if (!R.isValid()) return l;
  const QString 年月 = 日付文字(R).left(7);
  // Each closing day's own date in R's month (the closing days are few, the
  // dates fewer); R and all of them are read off one 残高基礎.
  QHash<int, QDate> 締日別;
  {
    db::Query q(共通接続, QStringLiteral("SELECT DISTINCT 締日 FROM MT_顧客台帳"));
    while (q.next()) {
      const int n = 請求期間::締日数値(q.text(0));
      if (!締日別.contains(n)) 締日別.insert(n, 日付読取り(請求期間::締日の終了年月日(n, 年月)));
    }
  }
  QList<QDate> 翌日{R.addDays(1)};
  for (const QDate& d : std::as_const(締日別)) 翌日 << d.addDays(1);
  std::sort(翌日.begin(), 翌日.end());
  翌日.erase(std::unique(翌日.begin(), 翌日.end()), 翌日.end());
  auto 何番目 = [&](const QDate& d) { return std::lower_bound(翌日.begin(), 翌日.end(), d) - 翌日.begin(); };
  QHash<int, qsizetype> 締日位置;
  for (auto it = 締日別.cbegin(); it != 締日別.cend(); ++it) 締日位置.insert(it.key(), 何番目(it.value().addDays(1)));
  const qsizetype R位置 = 何番目(R.addDays(1));
  const 残高基礎 b(翌日);
  QHash<int, QString> 締日表示;
  for (auto it = 締日別.cbegin(); it != 締日別.cend(); ++it)
    締日表示.insert(it.key(), it.key() == 0 ? QStringLiteral("  ") : QString::number(it.key()));
  顧客順([&](const db::Query& q) {
    // a candidate has a balance through R; it stays with one through its own date
    const qsizetype p = b.位置(q.utf8(0));
    if (b.残(p, R位置) == 0) return;
    const QString 締日 = q.text(3);
    const int n = 請求期間::締日数値(締日);
    const double 残 = b.残(p, 締日位置.value(n, R位置));
    if (残 == 0) return;
    const auto t = 締日表示.constFind(n);
    追加(l, 候補{q.text(0), q.text(1), q.text(2), 締日, 残}, t != 締日表示.cend() ? *t : QString::number(n));
  });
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

QStringList 顧客計照合(db::Connection& c) {
  // The triggers' rules: journals without a date, links without a customer
  // and lines without an account left out, an empty amount or side as 0.
  static const QString 行 = QStringLiteral(
      "FROM 売掛元帳 u JOIN 主仕訳 h ON h.仕訳番号 = u.仕訳番号 JOIN 仕訳帳 j ON j.仕訳番号 = u.仕訳番号 "
      "WHERE u.顧客ID IS NOT NULL AND h.日付 IS NOT NULL AND j.科目ID IS NOT NULL ");
  static const QString 明細計 =
      QStringLiteral("SELECT j.科目ID, u.顧客ID, '', SUM(ifnull(j.金額 * j.貸借区分, 0)), COUNT(*) ") + 行 +
      QStringLiteral("GROUP BY 1, 2");
  static const QString 明細日計 =
      QStringLiteral("SELECT j.科目ID, u.顧客ID, substr(h.日付, 1, 10), SUM(ifnull(j.金額 * j.貸借区分, 0)), COUNT(*) ") +
      行 + QStringLiteral("GROUP BY 1, 2, 3");
  static const QString 計 = QStringLiteral("SELECT 科目ID, 顧客ID, '', 金額, 件数 FROM 売掛顧客計");
  static const QString 日計 = QStringLiteral("SELECT 科目ID, 顧客ID, 日付, 金額, 件数 FROM 売掛顧客日計");
  QStringList out;
  for (const auto& [名, 明細, 表] : {std::tuple{QStringLiteral("売掛顧客計"), 明細計, 計},
                                    std::tuple{QStringLiteral("売掛顧客日計"), 明細日計, 日計}}) {
    db::Query q(c, QStringLiteral("SELECT '明細', * FROM (%1 EXCEPT %2) UNION ALL SELECT ?, * FROM (%2 EXCEPT %1) "
                                  "ORDER BY 2, 3, 4, 1")
                       .arg(明細, 表),
                {名});
    while (q.next()) {
      QStringList cells;
      for (int i = 0; i <= 5; ++i) cells << q.value(i).toString();
      out << cells.join(u' ');
    }
  }
  return out;
}

void 印刷終了(printing::キャンバス& p) { p.EndDoc(); }

void 一覧表印刷(printing::キャンバス& p, const QList<残高行>& 行, const 印刷設定& s,
               const std::function<void()>& 事象処理) {
  printing::印刷一括 一括;  // a page a job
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
  一括.終了();
}

void 破線引き(printing::キャンバス& p, double X, double 開始Y, double 終了Y, int 色) {
  auto 丸め = [](double v) {
    return double(std::clamp<long long>(std::llround(v), std::numeric_limits<int16_t>::min(),
                                        std::numeric_limits<int16_t>::max()));
  };
  const double s = 丸め(開始Y), e = 丸め(終了Y);
  // a page's frame draws a dozen of these: the list's room is kept
  thread_local std::vector<QLineF> 線々;
  線々.clear();
  for (double y = s; y <= e; y += 100) 線々.emplace_back(X, y, X, y + 50);
  p.線群(線々, 色);
}

}  // namespace 売掛残一覧
