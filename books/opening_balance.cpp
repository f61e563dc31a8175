/*
 * Builds the opening-balance grid and reads and writes the journal behind it. 財務残高行一覧 gives the
 * rows, 各枠の着色 the look and locks of one row, 財務金額読取り turns typed text into an amount, and
 * ディスクへ書き込み2 stores it as two mirrored lines under 開始仕訳番号. 科目別残高 sums stored lines back per
 * account. Each of the two public writers runs in its own transaction, and the header is added
 * with the first balance or ahead of it by 開始仕訳見出し追加.
 */
#include "books/opening_balance.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

#include "books/account_rules.h"
#include "books/side_tables.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "common/text_helpers.h"
#include "platform/db.h"

namespace {

constexpr int 色(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// Month areas may lack a row for the month; the label then stays short.
QString 決算月日(const QString& 処理年月) {
  return db::scalar(共通接続, "SELECT 決算月日 FROM 各月度の締日税率年度 WHERE 処理年月 = ?", {処理年月})
      .toString();
}

bool 見出し有り(const QString& 仕訳番号) {
  return db::scalar(共通接続, "SELECT 1 FROM 主仕訳 WHERE 仕訳番号 = ?", {仕訳番号}).isValid();
}

void 見出し書込み(const QString& 処理年月) {
  db::exec(共通接続,
           "INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES (?, ?, '繰越し額', '-------', ?)",
           {開始仕訳番号, FUN月度締日付(処理年月), 処理年月});
}

// One line of the opening journal: the row found by its key column is
// changed, or a new one is added.
void 行書込み(const QString& 処理年月, const QString& 鍵列, const QString& 科目ID, const QString& 相手科目ID,
              int 貸借, int32_t 金額, const QString& 対象) {
  const QString 条件 = QStringLiteral(" WHERE 仕訳番号 = ? AND 処理年月 = ? AND ") + 鍵列 + " = ?";
  const QVariant rowid =
      db::scalar(共通接続, "SELECT rowid FROM 仕訳帳" + 条件 + " ORDER BY rowid LIMIT 1", {開始仕訳番号, 処理年月, 対象});
  if (rowid.isValid()) {
    db::exec(共通接続,
             "UPDATE 仕訳帳 SET 科目ID = ?, 相手科目ID = ?, 貸借区分 = ?, 金額 = ?, 担当者 = 0, 原価 = 0, 処理年月 = ? "
             "WHERE rowid = ?",
             {科目ID, 相手科目ID, 貸借, double(金額), 処理年月, rowid});
  } else {
    db::exec(共通接続,
             "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 担当者, 原価, 処理年月) "
             "VALUES (?, ?, ?, ?, ?, 0, 0, ?)",
             {開始仕訳番号, 科目ID, 相手科目ID, 貸借, double(金額), 処理年月});
  }
}

}  // namespace

// The bounds are exclusive and compared as text: "20" gives "L", "21" to "41" give "R". An empty
// code sorts below "10" and gets no side, while codes such as "XX1" and "ZZ1" sort above the
// digits and end as "L".
QString FUN着色側の左右検出(const QString& 科目ID) {
  const QString h = 科目ID.left(2);
  if (h < "10") return {};
  if (h < "21") return "L";
  if (h < "42") return "R";
  if (h < "53") return "L";
  if (h < "55") return "R";
  if (h < "61") return "L";
  if (h < "71") return "R";
  if (h < "81") return "L";
  if (h < "91") return "R";
  return "L";
}

// Month 202405 with a 決算月日 beginning "03" gives "202403". Without a stored date the result is just
// "2024", which equals no six-character month.
QString FUN決算月度(const QString& 処理年月) { return 処理年月.left(4) + 決算月日(処理年月).left(2); }

int FUN財務残高科目数() {
  // With both marker accounts present, 財務残高行一覧 adds six rows, so 100 accounts give 99 here and 106
  // rows there, which is 99 + 7.
  return db::scalar(共通接続, "SELECT COUNT(*) FROM MT_勘定科目").toInt() - 1;
}

QList<財務残高行> 財務残高行一覧() {
  QList<財務残高行> r;
  db::Query q(共通接続, "SELECT 科目ID, 科目名 FROM MT_勘定科目 ORDER BY 科目ID");
  while (q.next()) {
    const QString コード = q.text(0);
    if (コード == 仕入科目ID) r << 財務残高行{"XX1", "期首商品"};
    r << 財務残高行{コード, q.text(1)};
    if (コード == 仕入科目ID) r << 財務残高行{"XX2", "期末商品"};
    if (コード == 当期利益科目ID) {
      r << 財務残高行{"ZZ1", "貸借対照表合計額"};
      r << 財務残高行{};
    }
  }
  r << 財務残高行{"XX3", "当期利益"};
  r << 財務残高行{"ZZ2", "損益計算書合計額"};
  return r;
}

// The rules run in a fixed order and a later one overwrites the colours of an earlier one. Locks
// are switched on and not off again, so a side locked early stays locked.
財務残高枠 各枠の着色(const QString& コード, bool 年度始め) {
  財務残高枠 f;
  constexpr int 灰 = 色(224, 224, 224), 淡黄 = 色(255, 255, 224);
  const QString 側 = FUN着色側の左右検出(コード);
  if (側 == "L") f.貸方色 = 灰, f.貸方錠 = true;
  if (側 == "R") f.借方色 = 灰, f.借方錠 = true;
  if (コード < 支払手形科目ID) f.科目色 = 色(224, 255, 255);
  if (コード > 当期利益科目ID) f.科目色 = 色(192, 255, 224), f.番号色 = 色(192, 255, 208);
  // This sets the shared current item before it is passed to the check, and it stays changed after
  // the call.
  現在処理項目 = QStringLiteral("初期設定");
  if (FUN科目選択可否点検(コード, 現在処理項目) == 0) f.借方色 = f.貸方色 = 淡黄, f.借方錠 = f.貸方錠 = true;
  if (年度始め && コード > 当期利益科目ID) {
    f.借方空 = f.貸方空 = true;
    f.借方色 = f.貸方色 = 淡黄, f.借方錠 = f.貸方錠 = true;
  }
  if (コード == "ZZ1" || コード == "ZZ2") {
    const int c = コード == "ZZ1" ? 色(128, 255, 255) : 色(0, 255, 0);
    f.番号表示 = false;
    f.番号色 = f.科目色 = c;
    f.名前太字 = true;
    f.借方色 = f.貸方色 = 色(255, 255, 128), f.借方錠 = f.貸方錠 = true;
  }
  if (コード == "XX1" || コード == "XX2" || コード == "XX3") {
    f.番号色 = 色(192, 255, 208), f.科目色 = 色(192, 255, 224);
    f.借方色 = f.貸方色 = 淡黄, f.借方錠 = f.貸方錠 = true;
  }
  if (コード.isEmpty()) f.借方錠 = f.貸方錠 = true, f.帯 = true;
  return f;
}

std::optional<int32_t> 財務金額読取り(const QString& 文字列, QString* 理由) {
  QString t = 文字列;
  const double v = 偶数丸め(FUNコンマ除去数値(t));
  if (t.isEmpty()) return 0;
  // An optional sign, then a digit or a point with a digit: "12", "-3" and ".5" pass, "abc" and
  // "-" are refused.
  static const QRegularExpression 数頭(QStringLiteral("^[+-]?(\\d|\\.\\d)"));
  if (!数頭.match(t).hasMatch()) {
    if (理由) *理由 = 数字入力要求;
    return std::nullopt;
  }
  if (!std::isfinite(v) || v > std::numeric_limits<int32_t>::max() || v < std::numeric_limits<int32_t>::min()) {
    if (理由) *理由 = 金額範囲外;
    return std::nullopt;
  }
  return int32_t(v);
}

void ディスクへ書き込み2(const QString& 処理年月, const QString& 科目ID, int32_t 金額, int 貸借) {
  db::Transaction t(共通接続);
  if (金額 == 0) {
    db::exec(共通接続, "DELETE FROM 仕訳帳 WHERE 仕訳番号 = ? AND 処理年月 = ? AND (科目ID = ? OR 相手科目ID = ?)",
             {開始仕訳番号, 処理年月, 科目ID, 科目ID});
  } else {
    if (!見出し有り(開始仕訳番号)) 見出し書込み(処理年月);
    // The account line is found by its 科目ID, the counter line by its 相手科目ID, because the counter
    // lines of all accounts share one 科目ID. An amount of 5000 with 貸借 1 stores 5000 at 1 and 5000
    // at -1, a sum of 0.
    行書込み(処理年月, "科目ID", 科目ID, 残高相手コード, 貸借, 金額, 科目ID);
    行書込み(処理年月, "相手科目ID", 残高相手コード, 科目ID, -貸借, 金額, 科目ID);
  }
  t.commit();
}

bool 開始仕訳見出し追加(const QString& 処理年月) {
  db::Transaction t(共通接続);
  if (db::scalar(共通接続, "SELECT 1 FROM 主仕訳 WHERE 処理年月 = ? LIMIT 1", {処理年月}).isValid()) return false;
  // Another journal may hold the number in another month; the key refuses
  // a second header then, so leave it.
  if (見出し有り(開始仕訳番号)) return false;
  見出し書込み(処理年月);
  t.commit();
  return true;
}

double 前期末商品有高(const QString& 処理年月) {
  const QVariant v = db::scalar(共通接続,
                                "SELECT 金額 FROM 仕訳帳 WHERE 処理年月 = ? AND 科目ID = ? ORDER BY rowid LIMIT 1",
                                {処理年月, 商品科目ID});
  return v.isValid() ? v.toDouble() : 0;
}

QMap<QString, 貸借合計> 科目別残高(const QString& 処理年月) {
  QMap<QString, 貸借合計> r;
  db::Query q(共通接続,
              "SELECT j.科目ID, j.貸借区分, SUM(j.金額) FROM 仕訳帳 j JOIN MT_勘定科目 m ON m.科目ID = j.科目ID "
              "WHERE j.処理年月 <= ? GROUP BY j.科目ID, j.貸借区分 ORDER BY j.科目ID",
              {処理年月});
  while (q.next()) {
    const QString 科目 = q.text(0);
    const double 合計 = q.value(2).toDouble();
    if (科目 == 残高科目ID || 科目 == 当期利益科目ID || 合計 == 0) continue;
    // The entry is made after the zero test, so an account whose sums are 0 on both sides has no
    // entry at all.
    auto& e = r[科目];
    if (q.value(1).toInt() == 1) e.借方 = 合計, e.借方有り = true;
    else if (q.value(1).toInt() == -1) e.貸方 = 合計, e.貸方有り = true;
  }
  return r;
}
