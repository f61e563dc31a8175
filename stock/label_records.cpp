/*
 * Takes labels through numbering, work list and stock table. A running serial from the settings
 * becomes a 13-digit code, skipping those a product already has, and each new label enters the
 * work list under one. Finished labels move to the stock table, and chosen ones return as copies
 * with fresh codes. Whatever gives out codes must read the serial, use it and write it back inside
 * one transaction, or two callers could get the same code. The sheet functions turn a point on a
 * preview page into a label.
 */
#include "stock/label_records.h"

#include <QDate>
#include <cmath>

#include "common/check_digit.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/sql_functions.h"
#include "stock/label_layouts.h"

namespace {

const QString キー = QStringLiteral("バーコードMAX");

// Empty texts are stored as one blank. 作業ラベル読込み trims it off again for 容量 and the remarks, but
// hands 商品ID and 型式 on as stored.
QString 空白化(const QString& s) { return s.isEmpty() ? QStringLiteral(" ") : s; }
QVariant 空白化(const QVariant& v) {
  return v.isNull() || v.toString().isEmpty() ? QVariant(QStringLiteral(" ")) : v;
}

// Writes to the row with the lowest rowid, the same one バーコードMAX読込み reads. The number gets a
// leading blank, 123 becoming " 123", which Val skips on reading.
void MAX書込み(db::Connection& c, qint32 連番) {
  const QVariant rowid =
      db::scalar(c, "SELECT rowid FROM 各種設定値 WHERE 設定項目 = ? ORDER BY rowid LIMIT 1", {キー});
  if (!rowid.isValid()) db::現在行なし(QStringLiteral("各種設定値 ") + キー);
  db::exec(c, "UPDATE 各種設定値 SET 設定値 = ? WHERE rowid = ?", {QStringLiteral(" %1").arg(連番), rowid});
}

void 作業行追加(db::Connection& c, const ラベル内容& v, const QString& コード) {
  db::exec(c,
           "INSERT INTO バーコードラベル編集用TBL (商品コード, 型式, 仕入単価, 売単価, 税込単価, 容量, 摘要1, 摘要2, "
           "摘要3, バーコード, 管理) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
           {空白化(v.商品ID), 空白化(v.型式), v.仕入単価, v.売単価, v.税込単価, 空白化(v.容量), 空白化(v.摘要1),
            空白化(v.摘要2), 空白化(v.摘要3), コード, v.管理});
}

}  // namespace

QString インストアコード(qint32 連番) {
  // Serial 123 is padded to 00000000123 and gives 200000000123 before the check digit. A positive
  // qint32 has at most ten digits, so right(11) cuts none of them off.
  const QString 十二桁 = QStringLiteral("2") + (QStringLiteral("00000000000") + QString::number(連番)).right(11);
  return 十二桁 + FUNチェックデジット(十二桁);
}

int FUN既存登録ラベル確認(db::Connection& c, const QString& コード) {
  return db::scalar(c, "SELECT count(*) FROM MT_商品 WHERE Bコード = ?", {コード}).toInt();
}

// 連番 goes in and out: on success it holds the serial really used, so the caller stores it and
// skipped numbers are not tried again. The search gives up at the 2001st taken code. Only MT_商品 is
// searched; that labels differ from each other rests on the serial moving upwards.
QString FUN新規バーコード作成(db::Connection& c, qint32& 連番) {
  int 飛ばし = 0;
  for (;;) {
    const QString コード = インストアコード(連番);
    if (FUN既存登録ラベル確認(c, コード) <= 0) return コード;
    if (++飛ばし > 2000) return 異状有り;
    ++連番;
  }
}

qint32 バーコードMAX読込み(db::Connection& c) {
  const QVariant v =
      db::scalar(c, "SELECT 設定値 FROM 各種設定値 WHERE 設定項目 = ? ORDER BY rowid LIMIT 1", {キー});
  if (!v.isValid()) db::現在行なし(QStringLiteral("各種設定値 ") + キー);
  const double n = sql_functions::Val(v.toString());
  // The range is tested before the cast, because converting a double that does not fit a qint32 is
  // undefined; such a value reads as 0.
  return std::isfinite(n) && std::abs(n) < 2147483647.0 ? qint32(n) : 0;
}

ラベル保存結果 ラベル新規保存(db::Connection& c, const ラベル内容& 内容, int 枚数) {
  ラベル保存結果 r;
  {
    // The serial is read, used and written back under one write lock, so
    // two workstations never hand out the same code.
    db::Transaction t(c);
    qint32 連番 = バーコードMAX読込み(c);
    for (int i = 1; i <= 枚数; ++i) {
      // The stored value is the last serial used. With 100 stored and 3 copies, 101 to 103 are
      // used and 103 is written back, if no product has one of those codes.
      ++連番;
      const QString コード = FUN新規バーコード作成(c, 連番);
      // Running out of codes ends the loop but not the save: the labels made so far are committed
      // along with the serial reached.
      if (コード == 異状有り) {
        r.異状 = true;
        break;
      }
      作業行追加(c, 内容, コード);
      r.コード << コード;
      ++r.作成数;
    }
    MAX書込み(c, 連番);
    t.commit();
  }
  // The message waits until the transaction's block has ended, so nothing stays locked while the
  // user reads it.
  if (r.異状) msgbox::MsgBox(異状有りメッセージ, msgbox::vbOKOnly);
  return r;
}

void ラベル変更保存(db::Connection& c, const ラベル内容& v, const QString& 開始, const QString& 終了) {
  // Two empty bounds mean that nothing is selected. One label is passed as two equal bounds, since
  // BETWEEN includes both ends.
  if (開始.isEmpty() && 終了.isEmpty()) return;
  db::Transaction t(c);
  db::exec(c,
           "UPDATE バーコードラベル編集用TBL SET 商品コード = ?, 型式 = ?, 仕入単価 = ?, 売単価 = ?, 税込単価 = ?, "
           "容量 = ?, 摘要1 = ?, 摘要2 = ?, 摘要3 = ?, 管理 = ? WHERE バーコード BETWEEN ? AND ?",
           {空白化(v.商品ID), 空白化(v.型式), v.仕入単価, v.売単価, v.税込単価, 空白化(v.容量), 空白化(v.摘要1),
            空白化(v.摘要2), 空白化(v.摘要3), v.管理, 開始, 終了});
  t.commit();
}

// Both ends are included, so equal bounds remove that one code, and a start above the end removes
// nothing.
void ラベル範囲削除(db::Connection& c, const QString& 開始, const QString& 終了) {
  if (開始.isEmpty() && 終了.isEmpty()) return;
  db::Transaction t(c);
  db::exec(c, "DELETE FROM バーコードラベル編集用TBL WHERE バーコード BETWEEN ? AND ?", {開始, 終了});
  t.commit();
}

// Counts products, not labels: five labels of one product give 1. SQL leaves NULL out of such a
// count.
int FUN異機種混合のチェック(db::Connection& c, const QString& 開始, const QString& 終了) {
  return db::scalar(c,
                    "SELECT count(DISTINCT 商品コード) FROM バーコードラベル編集用TBL WHERE バーコード BETWEEN ? AND ?",
                    {開始, 終了})
      .toInt();
}

bool 作業ラベル読込み(db::Connection& c, const QString& コード, ラベル内容& v) {
  db::Query q(c,
              "SELECT 商品コード, 型式, 仕入単価, 売単価, 税込単価, 容量, 摘要1, 摘要2, 摘要3, 管理 "
              "FROM バーコードラベル編集用TBL WHERE バーコード = ? LIMIT 1",
              {コード});
  if (!q.next()) return false;
  v.商品ID = q.text(0);
  v.型式 = q.text(1);
  v.仕入単価 = qint32(q.integer(2));
  v.売単価 = q.number(3);
  v.税込単価 = q.number(4);
  v.容量 = q.text(5).trimmed();
  v.摘要1 = q.text(6).trimmed();
  v.摘要2 = q.text(7).trimmed();
  v.摘要3 = q.text(8).trimmed();
  v.管理 = int(q.integer(9));
  return true;
}

int 通常用バーコードラベルのテーブルへ移動(db::Connection& c, const QString& 今日) {
  const QString 日付 = 今日.isEmpty() ? QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")) : 今日;
  // Copy and delete share one transaction, so a failure between them leaves no label in both
  // tables or in neither.
  db::Transaction t(c);
  const int n = db::exec(
      c,
      "INSERT INTO バーコードラベル通常TBL (商品コード, 型式, 仕入単価, 売単価, 税込単価, 容量, 摘要1, 摘要2, 摘要3, "
      "バーコード, 管理, 販売時仕訳ID, 登録日付) SELECT 商品コード, 型式, 仕入単価, 売単価, 税込単価, "
      "ifnull(容量, ' '), ifnull(摘要1, ' '), ifnull(摘要2, ' '), ifnull(摘要3, ' '), バーコード, 管理, ' ', ? "
      "FROM バーコードラベル編集用TBL ORDER BY rowid",
      {日付});
  db::exec(c, "DELETE FROM バーコードラベル編集用TBL");
  t.commit();
  return n;
}

int 在庫ラベル数(db::Connection& c) {
  return db::scalar(c, QStringLiteral("SELECT count(*) FROM バーコードラベル通常TBL WHERE ") +
                           QString::fromUtf8(在庫条件))
      .toInt();
}

// 販売時仕訳ID serves as a state here: chosen rows become '編集MEM', copied ones '再編集', and those not
// reached go back to a blank. The original row stays in the stock table under its old code, while
// the copy in the work list gets a new one. Rows that already carry '編集MEM' are taken along with
// the chosen ones.
ラベル保存結果 ラベル編集表示復帰(db::Connection& c, const QStringList& 選択コード) {
  ラベル保存結果 r;
  {
    // The whole return under one write lock: no other workstation's
    // "編集MEM" can mix in, and a failure leaves every table as it was.
    db::Transaction t(c);
    for (const QString& コード : 選択コード)
      db::exec(c, "UPDATE バーコードラベル通常TBL SET 販売時仕訳ID = '編集MEM' WHERE バーコード = ?", {コード});
    qint32 連番 = バーコードMAX読込み(c);
    // The rows are collected first and the query ends with its block, because the loop below
    // updates the very column the SELECT filters on.
    QList<QVariantList> 行;
    QList<qint64> 行id;
    {
      db::Query q(c,
                  "SELECT rowid, 商品コード, 型式, 仕入単価, 売単価, 税込単価, 容量, 摘要1, 摘要2, 摘要3, 管理 "
                  "FROM バーコードラベル通常TBL WHERE 販売時仕訳ID = '編集MEM' ORDER BY rowid");
      while (q.next()) {
        行id << q.integer(0);
        QVariantList v;
        // Column 0 is the rowid and goes to 行id, so v[0] is 商品コード and v[9] is 管理.
        for (int i = 1; i <= 10; ++i) v << q.value(i);
        行 << v;
      }
    }
    int i = 0;
    for (; i < 行.size(); ++i) {
      ++連番;
      const QString コード = FUN新規バーコード作成(c, 連番);
      if (コード == 異状有り) {
        r.異状 = true;
        break;
      }
      const QVariantList& v = 行[i];
      db::exec(c,
               "INSERT INTO バーコードラベル編集用TBL (商品コード, 型式, 仕入単価, 売単価, 税込単価, 容量, 摘要1, "
               "摘要2, 摘要3, バーコード, 管理) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               {v[0], v[1], v[2], v[3], v[4], 空白化(v[5]), 空白化(v[6]), 空白化(v[7]), 空白化(v[8]), コード, v[9]});
      db::exec(c, "UPDATE バーコードラベル通常TBL SET 販売時仕訳ID = '再編集' WHERE rowid = ?", {行id[i]});
      r.コード << コード;
      ++r.作成数;
    }
    // Labels the numbering did not reach were never copied: back in stock.
    db::exec(c, "UPDATE バーコードラベル通常TBL SET 販売時仕訳ID = ' ' WHERE 販売時仕訳ID = '編集MEM'");
    MAX書込み(c, 連番);
    t.commit();
  }
  if (r.異状) msgbox::MsgBox(QStringLiteral("異状有りﾊﾞｰｺｰﾄﾞは一部 作成されもせんでした"), msgbox::vbOKOnly);
  return r;
}

double FUN在庫数(db::Connection& c, const QString& 商品ID) {
  return db::scalar(c, "SELECT ifnull(sum(数量), 0) FROM 商品出納帳 WHERE 商品ID = ?", {商品ID}).toDouble();
}

QString FunBC摘要文(db::Connection& c, const QString& 番号) {
  db::Query q(c, "SELECT 摘要文 FROM BC摘要文 WHERE 番号 = ? ORDER BY rowid LIMIT 1", {番号});
  return q.next() ? q.text(0) : QString();
}

// With 3 × 7 places, 21 rows need one page and 22 need two. No rows still count as one page, as
// does a layout without places, which also avoids a division by zero.
int ラベル総頁数(int 行数, int 列数, int 段数) {
  const int 一枚 = 列数 * 段数;
  if (行数 <= 0 || 一枚 <= 0) return 1;
  return 行数 / 一枚 + (行数 % 一枚 ? 1 : 0);
}

// Places run left to right, then down, so the index is 段 × 最大列数 + 列. FUNバーコード抽出 relies on this
// order to find the label.
QList<ラベル枠> シート枠一覧(const ラベル配置値& p, double 倍率) {
  QList<ラベル枠> r;
  for (int 段 = 0; 段 < p.最大段数; ++段)
    for (int 列 = 0; 列 < p.最大列数; ++列)
      r << ラベル枠{((p.横間隔 + p.ラベル幅) * 列 + p.左マージン) * 倍率,
                    ((p.縦間隔 + p.ラベル高さ) * 段 + p.トップマージン) * 倍率, p.ラベル幅 * 倍率,
                    p.ラベル高さ * 倍率};
  return r;
}

int 枠番号(const QList<ラベル枠>& 枠, double x, double y) {
  for (int k = 0; k < 枠.size(); ++k) {
    const ラベル枠& f = 枠[k];
    // The comparisons are strict, so a point on an edge or in a gap belongs to no place.
    if (f.左 < x && x < f.左 + f.幅 && f.上 < y && y < f.上 + f.高さ) return k;
  }
  return -1;
}

// 倍率 must be the one the page was drawn with, so that x and y share its units. The beep tells only
// that a place was hit; one past the last label still gives an empty text.
QString FUNバーコード抽出(db::Connection& c, const ラベル配置値& p, double 倍率, int 頁, double x, double y) {
  const int k = 枠番号(シート枠一覧(p, 倍率), x, y);
  if (k < 0) return {};
  beep::鳴らす();
  // Pages count from 1 and places from 0: index 4 on page 2 of a 3 × 7 sheet is offset 25. This
  // finds the label shown there only if the preview lists the work list by バーコード too.
  const qint64 位置 = qint64(頁 - 1) * p.最大列数 * p.最大段数 + k;
  if (位置 < 0) return {};
  db::Query q(c, "SELECT バーコード FROM バーコードラベル編集用TBL ORDER BY バーコード LIMIT 1 OFFSET ?", {位置});
  return q.next() ? q.text(0) : QString();
}
