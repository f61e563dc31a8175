#include "counter/quote_records.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>

#include "books/breakdown_scratch.h"
#include "common/dates.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/text_helpers.h"
#include "platform/db.h"

namespace {

// Empty texts are stored as one blank, so no column of a document holds "".
QString 空白化(const QString& s) { return s.isEmpty() ? QStringLiteral(" ") : s; }

// The leading whole number of a stored number text; 0 when there is none.
qint64 番号値(const QString& s) {
  const QString t = s.trimmed();
  qsizetype n = 0;
  while (n < t.size() && t[n].isDigit() && t[n].unicode() < 128) ++n;
  return n == 0 ? 0 : t.left(n).toLongLong();
}

}  // namespace

見積表組 見積表組選択(const QString& 帳票区分) {
  if (帳票区分 == QStringLiteral("見積書"))
    return {QStringLiteral("見積書TBL"), QStringLiteral("見積書商品TBL"), QStringLiteral("見積商品内訳メモ"),
            QStringLiteral("見積書ID")};
  return {QStringLiteral("仮納品書TBL"), QStringLiteral("仮納品書商品TBL"), QStringLiteral("仮納品商品内訳メモ"),
          QStringLiteral("仮納品書ID")};
}

namespace {
const QString 番号型 = QStringLiteral("[1-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]");
}

bool 見積番号形式か(const QString& 番号) {
  if (番号.size() != 8 || 番号[0] < u'1' || 番号[0] > u'9') return false;
  return std::all_of(番号.begin(), 番号.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString FUN最大新見積番号設定(const QString& 帳票区分) {
  const 見積表組 表 = 見積表組選択(帳票区分);
  // Both maxima compare as text among the numbers of the series' form, so
  // an odd stored number ("9" sorts above "10000005") neither hides the
  // greatest nor brings back one in use. The sales journals count too, so a
  // deleted document that was sold keeps its number. Each reads its index
  // from the top down and passes only the odd numbers above the greatest.
  db::Query q(共通接続,
              QStringLiteral("SELECT (SELECT 見積ID FROM %1 WHERE 見積ID <= '99999999' AND 見積ID GLOB ? "
                             "ORDER BY 見積ID DESC LIMIT 1), "
                             "(SELECT %2 FROM 主仕訳 WHERE %2 <= '99999999' AND %2 GLOB ? ORDER BY %2 DESC LIMIT 1)")
                  .arg(表.見積表名, 表.仕訳連結列),
              {番号型, 番号型});
  q.next();
  const qint64 a = q.isNull(0) ? 10000000 : 番号値(q.text(0));
  const qint64 b = q.isNull(1) ? 0 : 番号値(q.text(1));
  return QString::number(std::max({a, b, qint64(10000000)}) + 1);
}

void 見積データ削除実行(const QString& 帳票区分, const QString& 番号) {
  const 見積表組 表 = 見積表組選択(帳票区分);
  db::Transaction t(共通接続);
  for (const QString& 名 : {表.見積表名, 表.見積商品表名, 表.見積内訳表名})
    db::exec(共通接続, QStringLiteral("DELETE FROM %1 WHERE 見積ID = ?").arg(名), {番号});
  t.commit();
}

void 商品以外の画面データを書込み(const QString& 帳票区分, const QString& 番号, const 見積見出し入力& 見出し) {
  const 見積表組 表 = 見積表組選択(帳票区分);
  const QString 日付 =
      FUN日付変換(見出し.年 + "/" + 見出し.月 + "/" + 見出し.日, QStringLiteral("yyyy/mm/dd"), 日付エラー文);
  // The save checks the date first; a document is never stored without one.
  if (日付 == QStringLiteral("ER")) throw std::invalid_argument(日付エラー文.toStdString());
  const QString 顧客ID = 見出し.顧客コード.trimmed().isEmpty() ? QStringLiteral("000000") : 見出し.顧客コード.trimmed();
  QString 郵便番号 = FUNハイフン除去(見出し.郵便番号);
  if (郵便番号.trimmed().isEmpty()) 郵便番号 = QStringLiteral("  ");
  db::exec(共通接続,
           QStringLiteral("INSERT INTO %1 (見積ID, 見積件名, 日付, 担当者ID, 顧客ID, 顧客名, かな名, 郵便番号, 電話番号, "
                          "住所, 受渡期日, 受渡場所, 取引方法, 有効期限, 処理年月) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
               .arg(表.見積表名),
           {番号, 空白化(見出し.見積件名.trimmed()), 日付, FUN担当ID取得(見出し.担当者名.trimmed()), 顧客ID,
            見出し.氏名, 空白化(見出し.読み仮名), 郵便番号, 空白化(見出し.電話番号), 空白化(見出し.住所),
            空白化(見出し.受渡期日.trimmed()), 空白化(見出し.受渡場所.trimmed()), 空白化(見出し.取引方法.trimmed()),
            空白化(見出し.有効期限.trimmed()), 見出し.処理年月});
}

void 見積り商品帳へ書込み(const QString& 帳票区分, const QString& 番号, const 見積商品行& 行, const QString& 処理年月) {
  const 見積表組 表 = 見積表組選択(帳票区分);
  const QString sql = QStringLiteral(
                          "INSERT INTO %1 (見積ID, 商品ID, 販売金額, 税込金額, 課税率, 数量, 貸借区分, 商品メモ, "
                          "請求書用品名, 単位, 並順, 処理年月) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                          .arg(表.見積商品表名);
  db::Transaction t(共通接続);
  for (size_t i = 0; i < size_t(見積商品行数); ++i) {
    const QString 商品ID = 行.商品ID[i].trimmed();
    // A quantity without a product is never read back: it is not written.
    if (行.数量[i] == 0 || 商品ID.isEmpty()) continue;
    db::exec(共通接続, sql,
             {番号, 商品ID, 行.販売金額[i], 行.税込金額[i], 行.課税率[i], 行.数量[i], int(行.貸借区分[i]),
              空白化(行.商品メモ[i].trimmed()), 空白化(行.請求書用品名[i].trimmed()), 空白化(行.単位[i].trimmed()),
              int(i), 処理年月});
  }
  t.commit();
}

void 見積り商品内訳メモ仮仕分番号の確定値の書き込み(const QString& 帳票区分, const QString& 番号, const 見積商品行& 行) {
  const 見積表組 表 = 見積表組選択(帳票区分);
  商品内訳メモ仮準備();
  // A line takes the comments within one yen of its unit price. Two lines of
  // one product can reach the same comment: it is stored once all the same,
  // so a reopened document saves back with as many comments as it had.
  std::set<qint64> 選択;
  for (size_t i = 0; i < size_t(見積商品行数); ++i) {
    const QString 商品ID = 行.商品ID[i].trimmed();
    if (商品ID.isEmpty() || 行.数量[i] == 0) continue;
    const double 単価 = std::floor(-(行.税込金額[i] / 行.数量[i]));
    if (!std::isfinite(単価)) continue;
    db::Query q(共通接続,
                "SELECT rowid FROM temp.商品内訳メモ仮 WHERE 商品ID = ? AND (税込単価 = ? OR 税込単価 = ? OR 税込単価 = ?)",
                {商品ID, 単価 - 1, 単価, 単価 + 1});
    while (q.next()) 選択.insert(q.integer(0));
  }
  const QString sql = QStringLiteral(
                          "INSERT INTO %1 (見積ID, 商品ID, 税込単価, 品種ID, コメント, 数量, 税抜価格, 税込価格, 記憶) "
                          "SELECT ?, 商品ID, 税込単価, 品種ID, コメント, 数量, 税抜価格, 税込価格, 1 "
                          "FROM temp.商品内訳メモ仮 WHERE rowid = ?")
                          .arg(表.見積内訳表名);
  db::Transaction t(共通接続);
  for (qint64 r : 選択) db::exec(共通接続, sql, {番号, r});
  t.commit();
}

void 見積商品以外のデーターを変数に代入(const QString& 帳票区分, const QString& 番号, 見積見出し& 見出し) {
  const 見積表組 表 = 見積表組選択(帳票区分);
  db::Query q(共通接続,
              QStringLiteral("SELECT 見積件名, 日付, 担当者ID, 顧客ID, 顧客名, かな名, 郵便番号, 電話番号, 住所, 受渡期日, "
                             "受渡場所, 取引方法, 有効期限, 売上完了済 FROM %1 WHERE 見積ID = ? LIMIT 1")
                  .arg(表.見積表名),
              {番号});
  if (!q.next()) return;
  見出し.見積件名 = q.text(0);
  見出し.日付 = q.text(1);
  // A staff ID beyond the 16-bit range names no member.
  const qint64 担当 = q.integer(2);
  見出し.担当者ID = 担当 < std::numeric_limits<int16_t>::min() || 担当 > std::numeric_limits<int16_t>::max()
                        ? int16_t(0)
                        : int16_t(担当);
  見出し.顧客ID = q.text(3);
  見出し.顧客名 = q.text(4);
  見出し.かな名 = q.text(5);
  見出し.郵便番号 = q.text(6);
  見出し.電話番号 = q.text(7);
  見出し.住所 = q.text(8);
  見出し.受渡期日 = q.text(9).trimmed();
  見出し.受渡場所 = q.text(10).trimmed();
  見出し.取引方法 = q.text(11).trimmed();
  見出し.有効期限 = q.text(12).trimmed();
  見出し.売上完了済 = q.text(13);
}

void 見積商品データーを変数に代入(const QString& 帳票区分, const QString& 番号, 見積商品行& 行) {
  const 見積表組 表 = 見積表組選択(帳票区分);
  // Lines of products deleted since are left out; the rest close up.
  db::Query q(共通接続,
              QStringLiteral("SELECT g.商品ID, g.数量, g.貸借区分, g.販売金額, g.税込金額, g.課税率, g.商品メモ, "
                             "g.請求書用品名, g.単位, m.管理 FROM %1 g JOIN MT_商品 m ON m.商品ID = g.商品ID "
                             "WHERE g.見積ID = ? ORDER BY g.並順, g.rowid")
                  .arg(表.見積商品表名),
              {番号});
  for (size_t n = 0; n < size_t(見積商品行数) && q.next(); ++n) {
    行.商品ID[n] = q.text(0);
    行.数量[n] = q.number(1);
    行.貸借区分[n] = int16_t(q.integer(2));
    行.販売金額[n] = q.number(3);
    行.税込金額[n] = q.number(4);
    行.課税率[n] = q.number(5);
    行.商品メモ[n] = q.isNull(6) ? QStringLiteral(" ") : q.text(6);
    行.請求書用品名[n] = q.isNull(7) ? QStringLiteral(" ") : q.text(7);
    行.単位[n] = q.text(8);
    行.管理[n] = int16_t(q.integer(9));
  }
}

QString FUN顧客ID(const QString& 氏名) {
  if (氏名.isEmpty()) return {};
  db::Query q(共通接続, "SELECT 顧客ID FROM MT_顧客台帳 WHERE 氏名 = ? ORDER BY 顧客ID LIMIT 1", {氏名});
  return q.next() ? q.text(0) : QString();
}
