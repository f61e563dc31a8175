/*
 * Turns the journal lines of one account into a ledger with a running balance. Opening sums go
 * into a 残高状態, 元帳明細読込み delivers the lines in a fixed sort order, 明細加算 moves the figures on, and
 * 画面元帳 writes the rows. 開始 has to run before 続き: it resets the listing and loads the opening sums
 * that the pages then carry forward. The balance is kept as debit minus credit throughout; only
 * the display multiplies it by the account's normal side.
 */
#include "reports/general_ledger.h"

#include <QHash>
#include <cmath>

#include "common/text_helpers.h"
#include "common/byte_width.h"
#include "common/dates.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/month_areas.h"
#include "common/stock_value.h"
#include "platform/db.h"
#include "platform/format.h"

namespace general_ledger {

int16_t FUN貸借区分調べ(const QString& 科目ID) {
  // The first two characters decide. Shown balances are multiplied by this sign: an account in
  // class "21" with 100 debit and 300 credit has -200 and shows 200.
  static const QStringList 貸方側{"21", "22", "23", "31", "32", "41", "53", "61", "81"};
  return 貸方側.contains(科目ID.left(2)) ? int16_t(-1) : int16_t(1);
}

void 月首残高読込み(const QString& 開始年月, const QString& 科目ID, double& 借方, double& 貸方) {
  借方 = 0;
  貸方 = 0;
  const QString 年度首 = FUN年度開始年月(開始年月);
  std::unique_ptr<db::Query> q;
  if (科目ID <= 当期利益科目ID) {
    q = std::make_unique<db::Query>(共通接続,
                                    "SELECT 貸借区分, SUM(金額) FROM 科目月計 WHERE 科目ID = ? AND 処理年月 < ? "
                                    "GROUP BY 科目ID, 貸借区分",
                                    QVariantList{科目ID, 開始年月});
  } else {
    if (開始年月 == 年度首) return;
    q = std::make_unique<db::Query>(共通接続,
                                    "SELECT 貸借区分, SUM(金額) FROM 科目月計 WHERE 科目ID = ? AND 処理年月 >= ? "
                                    "AND 処理年月 < ? GROUP BY 科目ID, 貸借区分",
                                    QVariantList{科目ID, 年度首, 開始年月});
  }
  while (q->next()) {
    if (q->value(0).toInt() == 1) 借方 = q->value(1).toDouble();
    else 貸方 = q->value(1).toDouble();
  }
}

QStringList 科目コードを配列に取込() {
  QStringList a{QString()};
  db::Query q(共通接続, "SELECT 科目ID FROM MT_勘定科目 ORDER BY 科目ID");
  while (q.next()) a << q.text(0);
  return a;
}

QString FUN科目かな名(const QString& 科目ID) {
  const QVariant v = db::scalar(共通接続, "SELECT 科目カナ名 FROM MT_勘定科目 WHERE 科目ID = ?", {科目ID});
  return v.isValid() ? v.toString() : QStringLiteral("        ");
}

QStringList 摘要行(const QString& 摘要文) {
  QString 摘要 = 摘要文.trimmed();
  if (FUNバイト長(摘要) <= 22) return {摘要};
  if (FUNバイト長(摘要) > 44) 摘要 = 幅で切る(摘要, 22);
  int16_t 幅 = 22;
  QString 前, 後;
  バイト幅分割(摘要, 幅, 前, 後);
  return {前, 後};
}

QString 金額文字(double 金額) { return vb::Format(金額, 元帳金額書式); }

void 前残設定(残高状態& s, QString& 借方, QString& 貸方) {
  // 500 debit and 300 credit become 200 and 0, with only the debit text filled. 300 and 300 keep
  // both totals and show both, while N is 0.
  const double D = s.借方累計, C = s.貸方累計, N = D - C;
  借方.clear();
  貸方.clear();
  if (N > 0) {
    借方 = 金額文字(N);
    s.借方累計 = N;
    s.貸方累計 = 0;
  } else if (N < 0) {
    貸方 = 金額文字(-N);
    s.貸方累計 = -N;
    s.借方累計 = 0;
  } else if (D != 0) {
    借方 = 金額文字(D);
    貸方 = 金額文字(C);
  }
  s.元帳残高 = N;
}

double 合計額(const 残高状態& s) { return s.借方累計 < s.貸方累計 ? std::fabs(s.貸方累計) : s.借方累計; }

void 明細加算(残高状態& s, const 元帳明細& m) {
  if (m.貸借区分 == 1) {
    s.元帳残高 += m.金額;
    s.借方累計 += m.金額;
  } else if (m.貸借区分 == -1) {
    s.元帳残高 -= m.金額;
    s.貸方累計 += m.金額;
  }
}

namespace {

// Lines are filtered on their own month as well as their journal's (the two
// are moved together), so the account's index bounds the read.
const QString 明細条件 = QStringLiteral(
    " FROM 仕訳帳 JOIN 主仕訳 ON 主仕訳.仕訳番号 = 仕訳帳.仕訳番号%1"
    " WHERE 仕訳帳.科目ID = ? AND 仕訳帳.処理年月 BETWEEN ? AND ? AND 主仕訳.処理年月 BETWEEN ? AND ?");

}  // namespace

QVector<元帳明細> 元帳明細読込み(const QString& 科目ID, const QString& 開始年月, const QString& 終了年月, bool 画面用,
                           const std::optional<続き位置>& 後, int 件数上限) {
  // The paper form puts a constant in this place, so both forms have six sort keys and share one
  // comparison.
  const QString 相手 = 画面用 ? QStringLiteral("ifnull(仕訳帳.相手科目ID, '')") : QStringLiteral("''");
  // Without 画面用 the inner join drops lines whose account MT_勘定科目 lacks.
  QString sql =
      "SELECT 仕訳帳.処理年月, ifnull(主仕訳.日付, ''), 仕訳帳.相手科目ID, 仕訳帳.貸借区分, ifnull(仕訳帳.金額, 0), "
      "主仕訳.摘要文, 仕訳帳.仕訳番号, 仕訳帳.rowid, 主仕訳.処理年月" +
      明細条件.arg(画面用 ? QString() : QStringLiteral(" JOIN MT_勘定科目 ON MT_勘定科目.科目ID = 仕訳帳.科目ID"));
  QVariantList p{科目ID, 開始年月, 終了年月, 開始年月, 終了年月};
  if (後) {
    // The six keys must match the ORDER BY below, one for one. Amounts run downwards there, so
    // they are negated here to let a single > serve: after 500 comes 300, as -300 > -500. The
    // rowid settles ties, so otherwise equal lines are neither repeated nor skipped.
    sql += " AND (主仕訳.処理年月, substr(ifnull(主仕訳.日付, ''), 1, 10), 仕訳帳.仕訳番号, -ifnull(仕訳帳.金額, 0), " + 相手 +
           ", 仕訳帳.rowid) > (?, ?, ?, ?, ?, ?)";
    p << 後->処理年月 << 後->日付.left(10) << 後->仕訳番号 << -後->金額 << (画面用 ? 後->相手科目ID : QString())
      << 後->行番号;
  }
  sql += " ORDER BY 主仕訳.処理年月, substr(ifnull(主仕訳.日付, ''), 1, 10), 仕訳帳.仕訳番号, ifnull(仕訳帳.金額, 0) DESC, " +
         相手 + ", 仕訳帳.rowid";
  if (件数上限 >= 0) {
    sql += " LIMIT ?";
    p << 件数上限;
  }
  QVector<元帳明細> v;
  db::Query q(共通接続, sql, p);
  while (q.next()) {
    元帳明細 m;
    m.処理年月 = q.text(0);
    m.日付 = q.text(1);
    m.相手科目ID = q.text(2);
    m.貸借区分 = q.value(3).toInt();
    m.金額 = q.value(4).toDouble();
    m.摘要文 = q.text(5);
    m.仕訳番号 = q.text(6);
    m.行番号 = q.value(7).toLongLong();
    m.仕訳月 = q.text(8);
    v << m;
  }
  return v;
}

int 元帳明細件数(const QString& 科目ID, const QString& 開始年月, const QString& 終了年月) {
  return db::scalar(共通接続, "SELECT COUNT(*)" + 明細条件.arg(QString()), {科目ID, 開始年月, 終了年月, 開始年月, 終了年月})
      .toInt();
}

QString 記帳科目探索(const QStringList& 科目コード, int& 位置, const QString& 方向, const QString& 開始年月,
                  const QString& 終了年月) {
  const QString 年度首 = FUN年度開始年月(開始年月);
  const int 数 = int(科目コード.size()) - 1;
  QString K;
  while (位置 >= 0 && 位置 <= 数) {
    K = 科目コード.value(位置);
    if (db::scalar(共通接続, "SELECT 1 FROM 仕訳帳 WHERE 科目ID = ? AND 処理年月 BETWEEN ? AND ? LIMIT 1",
                   {K, 開始年月, 終了年月})
            .isValid())
      break;
    double D = 0, C = 0;
    月首残高読込み(開始年月, K, D, C);
    // An opening balance counts only when the range starts the fiscal year. If the loop runs out,
    // K is still the last account tried, so callers must look at 位置.
    if (D - C != 0 && 開始年月 == 年度首) break;
    位置 += 方向 == QStringLiteral("前科目") ? -1 : 1;
  }
  return K;
}

// ---- screen listing ----

namespace {

QString 区切り(int 幅) { return QString(80, u'-').left(幅); }

}  // namespace

void 画面元帳::罫線行() {
  元帳表示行 r;
  r.日付 = 区切り(25);
  r.摘要 = 区切り(45);
  r.相手科目 = r.借方 = r.貸方 = r.残高 = r.予備1 = r.予備2 = 区切り(25);
  r.行色区分 = -1;
  行色切替_ = -1;
  行_ << r;
}

void 画面元帳::開始(const QString& 科目ID, const QString& 開始年月, const QString& 終了年月) {
  科目_ = 科目ID.trimmed();
  開始_ = 開始年月;
  終了_ = 終了年月;
  s_ = {};
  頁_ = 0;
  件数_ = 0;
  読込_ = 0;
  続き_.reset();
  正常側_ = FUN貸借区分調べ(科目_);
  if (科目_ == 商品科目ID.trimmed()) {
    // For this account the stock value at the range's end stands in for ledger lines: it becomes
    // the debit total, and the listing is one page of opening and closing rows.
    s_.借方累計 = FUN月末棚卸額(終了年月);
    前残表示();
    次期繰越表示();
    return;
  }
  // The opening sums, the first page and the count from one state of the
  // book, while other workstations post.
  db::ReadScope 読む(共通接続);
  月首残高読込み(開始年月, 科目_, s_.借方累計, s_.貸方累計);
  中間();
  // A first read that held every line of the range has counted them.
  件数_ = 直前読込数_ < 画面頁行数 + 2 ? 直前読込数_ : 元帳明細件数(科目_, 開始年月, 終了年月);
}

bool 画面元帳::続き() {
  if (!続き_) return false;
  中間();
  return true;
}

void 画面元帳::前残表示() {
  行_.clear();
  ++頁_;
  元帳表示行 r;
  r.摘要 = 頁_ == 1 ? QStringLiteral("前 残 ") : QStringLiteral("前頁繰り越し");
  // This also nets the totals on later pages: 700 and 500 carry over as 200 and 0, so the closing
  // totals count from the last page's opening.
  前残設定(s_, r.借方, r.貸方);
  r.残高 = 金額文字(正常側_ * s_.元帳残高);
  r.行色区分 = -1;
  行色切替_ = -1;
  行_ << r;
}

void 画面元帳::中間() {
  前残表示();
  // One line more than a page can take, to see what follows the last.
  const QVector<元帳明細> v = 元帳明細読込み(科目_, 開始_, 終了_, true, 続き_, 画面頁行数 + 2);
  直前読込数_ = int(v.size());
  // Cleared only after the read has used it; left empty, it marks the listing as finished.
  続き_.reset();
  // A month's lines share their days, texts and counter accounts: each is
  // written once.
  QHash<QString, QString> 名前, 日付;
  QHash<QString, QStringList> 摘要文;
  static const QString 日付書式 = QStringLiteral("gee mm dd");
  for (int i = 0; i < v.size(); ++i) {
    const 元帳明細& m = v[i];
    ++読込_;
    明細加算(s_, m);
    元帳表示行 r;
    r.仕訳番号 = QString::number(m.仕訳番号.toLongLong());
    const QString 日 = m.日付.left(10);
    auto d = 日付.constFind(日);
    if (d == 日付.cend()) d = 日付.insert(日, FUN日付変換(日, 日付書式, 日付エラー文));
    r.日付 = *d;
    行色切替_ = int16_t(行色切替_ == -1 ? 0 : -1);
    r.行色区分 = 行色切替_;
    r.日付色区分 = 0;
    auto t = 摘要文.constFind(m.摘要文);
    if (t == 摘要文.cend()) t = 摘要文.insert(m.摘要文, 摘要行(m.摘要文));
    const QStringList& 摘要 = *t;
    r.摘要 = 摘要[0];
    auto it = 名前.find(m.相手科目ID);
    if (it == 名前.end()) it = 名前.insert(m.相手科目ID, FUN科目名取得(m.相手科目ID).trimmed());
    r.相手科目 = *it;
    if (m.貸借区分 == 1) r.借方 = 金額文字(m.金額);
    else if (m.貸借区分 == -1) r.貸方 = 金額文字(m.金額);
    r.残高 = 金額文字(正常側_ * s_.元帳残高);
    行_ << r;
    if (摘要.size() > 1) {
      元帳表示行 r2;
      r2.摘要 = 摘要[1];
      r2.行色区分 = r.行色区分;
      行_ << r2;
    }
    // Tested once both rows of a line are in, so a line never straddles pages. The opening row and
    // 30000 one-row lines make 30001 rows and end the page even if nothing follows; the closing
    // block then comes on the next page.
    if (行_.size() > 画面頁行数) {
      // The first key is the journal's month, 仕訳月, not the line's own 処理年月.
      続き_ = 続き位置{m.仕訳月, m.日付, m.仕訳番号, m.相手科目ID, m.金額, m.行番号};
      return;
    }
    if (i + 1 < v.size() && v[i + 1].処理年月 != m.処理年月) 罫線行();
  }
  次期繰越表示();
}

void 画面元帳::次期繰越表示() {
  元帳表示行 r;
  r.摘要 = QStringLiteral("次期繰越し");
  行色切替_ = int16_t(行色切替_ == -1 ? 0 : -1);
  r.行色区分 = 行色切替_;
  // The balance goes on the opposite side to make both columns equal: 500 debit and 300 credit put
  // 200 under credit, and both totals read 500.
  if (s_.元帳残高 < 0) r.借方 = 金額文字(-s_.元帳残高);
  else if (s_.元帳残高 > 0) r.貸方 = 金額文字(s_.元帳残高);
  else r.残高 = vb::Format(QStringLiteral("無し"), 元帳桁揃え書式);
  行_ << r;
  罫線行();
  if (s_.借方累計 < s_.貸方累計) s_.借方累計 = std::fabs(s_.貸方累計);
  元帳表示行 t;
  t.借方 = t.貸方 = 金額文字(s_.借方累計);
  t.行色区分 = -1;
  行_ << t;
}

}  // namespace general_ledger
