/*
 * Checks, looks up and writes rows of the product master, and carries changes of ID, class and
 * name into the tables that repeat them. The checks before saving and the duplicate searches only
 * read; the message builders word what they found. 商品新規書込み, 商品変更書込み and 商品削除 each open a
 * transaction and commit at their end. The helpers for merging, reclassing and renaming open none,
 * so they need a caller that holds one if their updates are to succeed or fail together.
 */
#include "masters/products.h"

#include <cmath>

#include "common/check_digit.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/month_areas.h"
#include "common/text_helpers.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/text.h"

// Empty until something is assigned, and calling an empty std::function throws, so test it before
// the call.
std::function<void(const QString&, const QString&, const QString&)> 繰越利益へ振替処理フック;

namespace {

const QString 段落 = QStringLiteral("\r\n\r\n");

// A price as plain decimal text, without separators ("1500", "12.5").
QString 数値文字(double v) { return QString::number(v, 'g', 15); }

int 件数(const QString& sql, const QVariantList& p) { return db::scalar(共通接続, sql, p).toInt(); }

// The master row of a product, columns in their stored order.
const char* const 全列 =
    "商品ID, 品名, 仕入単価, 売り価格, 税込売価, 記録要不要, 備考, 登録年月, 仮登録印, 分類1ID, 分類2ID, 分類3ID, "
    "かな名, 管理, Bコード, 課税区分, ポイント値";

// The values must stay in the order of 全列, which also fixes the 17 placeholders in 挿入; a swap here
// would store values under the wrong columns.
QVariantList 列値(const 商品値& v) {
  return {v.商品ID,   v.品名,    v.仕入単価, v.売り価格, v.税込売価, v.記録要不要, v.備考,      v.登録年月, v.仮登録印,
          v.分類1ID, v.分類2ID, v.分類3ID,  v.かな名,   v.管理,     v.Bコード,    v.課税区分, v.ポイント値};
}

void 挿入(const 商品値& v) {
  db::exec(共通接続,
           QStringLiteral("INSERT INTO MT_商品 (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
               .arg(QString::fromUtf8(全列)),
           列値(v));
}

// Inserts under the row's ID; when the key refuses it (another workstation
// took the ID meanwhile) the next free ID is drawn under the same write
// lock. Gives the ID stored.
QString 新規挿入(商品値 v) {
  for (;;) {
    try {
      挿入(v);
      return v.商品ID;
    } catch (const db::DbError& e) {
      if (e.kind() != db::ErrorKind::Constraint) throw;
      // v is a copy, so the caller learns the newly drawn ID only from the return value.
      v.商品ID = fun新規の商品IDを設定();
    }
  }
}

// SELECT 1 gives no row for an unknown ID, and the scalar is then invalid; the value itself does
// not matter.
bool 有る(const QString& 商品ID) {
  return db::scalar(共通接続, QStringLiteral("SELECT 1 FROM MT_商品 WHERE 商品ID = ?"), {商品ID}).isValid();
}

// The grid's columns of a search: ID, class 1, name, price, month, then
// the rest given.
QString 検索列(const QString& 残り) {
  // The left joins keep products whose class has no master row; their class names come out blank
  // instead of null.
  return QStringLiteral(
             "SELECT M.商品ID AS 商品ID, ifnull(A.分類1名, '') AS 分類1名, M.品名 AS 品名, M.仕入単価 AS 仕入単価, "
             "M.登録年月 AS 登録年月, %1 FROM MT_商品 AS M LEFT JOIN MT_分類1 AS A ON A.分類1ID = M.分類1ID "
             "LEFT JOIN MT_分類2 AS B ON B.分類2ID = M.分類2ID LEFT JOIN MT_分類3 AS C ON C.分類3ID = M.分類3ID ")
      .arg(残り);
}
// The order here must match 新規見出し after its first five headings, just as 変更列 must match the
// headings in 変更重複検索文.
const QString 新規列 = QStringLiteral(
    "M.管理 AS 管理, ifnull(B.分類2名, '') AS 分類2名, ifnull(C.分類3名, '') AS 分類3名, M.備考 AS 備考");
const QString 変更列 =
    QStringLiteral("M.備考 AS 備考, ifnull(B.分類2名, '') AS 分類2名, ifnull(C.分類3名, '') AS 分類3名");

QStringList 新規見出し() {
  return {"商品ID", 分類1見出し, "品名", "仕入単価", "登録年月", "管理", 分類2見出し, 分類3見出し, "備考"};
}

}  // namespace

QString fun新規の商品IDを設定() {
  const QVariant v = db::scalar(共通接続, QStringLiteral("SELECT max(商品ID) FROM MT_商品"));
  // max over an empty table is null, so the first ID becomes 100001. The number is not reserved,
  // which is why 新規挿入 is ready to draw again.
  const QString 最大 = v.isNull() || !v.isValid() ? QStringLiteral("100000") : v.toString().trimmed();
  return QString::number(最大.toLongLong() + 1);
}

// Tells where a product is in use, as a sum of flags: 1 for the stock ledger, 2 for estimates, 4
// for provisional delivery notes. A product in the ledger and on a delivery note gives 5, an
// unused one 0. With 導入時 only ledger entries after the first processing month count; other values
// of 区分 count them all.
int FUN商品入出庫調べ(const QString& 商品ID, const QString& 区分) {
  int n;
  if (区分 == QStringLiteral("導入時"))
    n = 件数(QStringLiteral("SELECT count(*) FROM 商品出納帳 WHERE 商品ID = ? AND 処理年月 > ?"),
           {商品ID, FUN最初処理年月()});
  else
    n = 件数(QStringLiteral("SELECT count(*) FROM 商品出納帳 WHERE 商品ID = ?"), {商品ID});
  int r = n ? 1 : 0;
  if (件数(QStringLiteral("SELECT count(*) FROM 見積書商品TBL WHERE 商品ID = ?"), {商品ID})) r |= 2;
  if (件数(QStringLiteral("SELECT count(*) FROM 仮納品書商品TBL WHERE 商品ID = ?"), {商品ID})) r |= 4;
  return r;
}

QString FUN制御文字除去(QString& 文字列) {
  // The caller's own string is trimmed too, not just the result.
  文字列 = 文字列.trimmed();
  return cp932::制御文字除去(文字列);
}

QString FUN表示中商品ID(const QString& 商品ID) {
  return 有る(商品ID) ? QStringLiteral("既存") : QStringLiteral("新規");
}

int16_t FUN課税区分の点検(const QString& 課税区分名) {
  return db::scalar(共通接続, QStringLiteral("SELECT 1 FROM 課税区分TBL WHERE 区分名 = ?"), {課税区分名}).isValid()
             ? 0
             : 1;
}

// The product's own row is left out, so saving it again with its barcode unchanged is no
// duplicate.
int FUN同バーコード有無点検(const QString& バーコード, const QString& 商品ID) {
  return 件数(QStringLiteral("SELECT count(*) FROM MT_商品 WHERE 商品ID <> ? AND Bコード = ?"), {商品ID, バーコード});
}

// A blank barcode passes with 0. The tests do not stop at the first failure, and a later one
// replaces メッセージ: "12A" first sets the digits message, then ends with the one about 13 digits. On
// success メッセージ is left untouched.
int16_t FUNバーコードの点検(const QString& 商品ID, const QString& バーコード, QString& メッセージ) {
  const QString code = バーコード.trimmed();
  if (code.isEmpty()) return 0;
  int16_t r = 0;
  bool 数字 = true;
  for (QChar c : code)
    if (c < u'0' || c > u'9') 数字 = false;
  if (!数字) {
    メッセージ = QStringLiteral("バーコードは全て数字(１３桁)で入力して下さい");
    r = 1;
  }
  if (code.size() != 13) {
    メッセージ = QStringLiteral("バーコードは １３桁の 数字で 入力して下さい");
    r = 1;
  }
  if (code.size() == 13 && code.right(1) != FUNチェックデジット(code.left(12))) {
    メッセージ = QStringLiteral("バーコードか゛間違っています");
    r = 1;
  }
  if (FUN同バーコード有無点検(code, 商品ID) > 0) {
    メッセージ = QStringLiteral("[ ") + code + QStringLiteral(" ] の バーコードは　既に登録されています");
    r = 1;
  }
  return r;
}

// Returns the message of the first failed check, or an empty string when all pass, so the order of
// the checks decides what the user sees first.
QString 保存前項目点検(const 保存前項目& v) {
  if (v.在庫管理 != QStringLiteral("在庫管理しない") && v.在庫管理 != QStringLiteral("在庫管理する"))
    return QStringLiteral("在庫管理有無の指定が間違っています");
  if (v.商品種.isEmpty()) return QStringLiteral("品種が設定されてない");
  if (v.品名.trimmed().isEmpty()) return QStringLiteral("品名が無い");
  if (!vb::IsNumeric(v.仕入価格)) return QStringLiteral("仕入単価が設定されてません");
  QString t = v.仕入価格;
  const double 仕入 = FUNコンマ除去数値(t);
  // Both ends are allowed: 0 and 99999999 pass.
  if (仕入 > 99999999) return QStringLiteral("仕入単価の金額が大きすぎる");
  if (仕入 < 0) return QStringLiteral("仕入単価の設定不良");
  t = v.売り価格;
  const double 売り = FUNコンマ除去数値(t);
  if (売り > 99999999) return QStringLiteral("売り単価の金額が大きすぎる");
  if (売り < 0) return QStringLiteral("売り価格の設定不良");
  if (FUN課税区分の点検(v.課税区分) == 1) return QStringLiteral("課税区分の設定が間違っています");
  return {};
}

重複検索 同名検索文(const QString& 商品ID, const QString& 品名) {
  return {検索列(新規列) + QStringLiteral("WHERE M.品名 = ? AND M.商品ID <> ?"), {品名, 商品ID}, 新規見出し()};
}

重複検索 新規重複検索文(const QString& 商品ID, const QString& 品名, const QString& 分類1ID, double 仕入単価, int 管理) {
  return {検索列(新規列) +
              QStringLiteral("WHERE M.分類1ID = ? AND M.品名 = ? AND M.仕入単価 = ? AND M.管理 = ? AND M.商品ID <> ?"),
          {分類1ID, 品名, 仕入単価, 管理, 商品ID},
          新規見出し()};
}

// The values are bound by position, and the order here differs from 新規重複検索文: name and price come
// before the class.
重複検索 変更重複検索文(const QString& 商品ID, const QString& 新品名, double 新仕入単価, const QString& 新分類1ID,
                   int 管理) {
  return {検索列(変更列) +
              QStringLiteral("WHERE M.品名 = ? AND M.仕入単価 = ? AND M.分類1ID = ? AND M.管理 = ? AND M.商品ID <> ?"),
          {新品名, 新仕入単価, 新分類1ID, 管理, 商品ID},
          {"商品ID", 分類1見出し, "品名", "仕入単価", "登録年月", "備考", 分類2見出し, 分類3見出し}};
}

// Wraps the search as a subquery, so the count agrees with the rows the same statement lists.
int 該当件数(const 重複検索& s) {
  return 件数(QStringLiteral("SELECT count(*) FROM (") + s.SQL + QStringLiteral(")"), s.引数);
}

void 同名件数(const QString& 商品ID, const QString& 品名, int& 管理する, int& 管理しない) {
  管理する = 件数(QStringLiteral("SELECT count(*) FROM MT_商品 WHERE 品名 = ? AND 商品ID <> ? AND 管理 = 1"),
                 {品名, 商品ID});
  // A null 管理 counts as not stock-managed, so a product of the same name falls into exactly one of
  // the two counts.
  管理しない = 件数(
      QStringLiteral("SELECT count(*) FROM MT_商品 WHERE 品名 = ? AND 商品ID <> ? AND ifnull(管理, 0) <> 1"),
      {品名, 商品ID});
}

QString 同名説明文(const QString& 品名, int 管理する, int 管理しない) {
  return 品名 + QStringLiteral(" の　商品は 他にも ") + 段落 + QStringLiteral("在庫管理する商品   = ") +
         QString::number(管理する) + QStringLiteral(" 件  ") + 段落 + QStringLiteral("在庫管理しない商品 = ") +
         QString::number(管理しない) + QStringLiteral(" 件  ") + 段落 + QStringLiteral("登録されています。 ") + 段落 +
         QStringLiteral("この型式名で登録を続行しますか？");
}

QString 新規重複説明文(const QString& 分類1ID, const QString& 品名, double 仕入単価, int 管理) {
  const QString K = 管理 == 1 ? QStringLiteral("在庫管理する商品") : QStringLiteral("在庫管理しない商品");
  return FUN分類1名取得(分類1ID) + QStringLiteral(" で ") + 品名 + QStringLiteral("  仕入価格　") + 数値文字(仕入単価) +
         QStringLiteral("円の  ") + K + QStringLiteral(" は ") + QStringLiteral("既に　登録されています。") + 段落 + K +
         QStringLiteral("に　") + 段落 + QStringLiteral("同じ仕入価格で ") + QStringLiteral("登録は 出来ません？");
}

QString 併合説明文(const QString& 旧分類1ID, const QString& 旧品名, const QString& 新分類1ID, const QString& 新品名,
                double 新仕入単価) {
  const QString& C1 = 分類1見出し;
  // Grouped for reading, 1500 as 1,500, whereas the other messages use 数値文字 and show 1500.
  const QString P = vb::Format(新仕入単価, QStringLiteral("#,###"));
  const QString 新分類 = FUN分類1名取得(新分類1ID);
  return C1 + QStringLiteral(" = ") + 新分類 + QStringLiteral(" で  品名 = ") + 新品名 + QStringLiteral("  仕入価格 = ") +
         P + QStringLiteral(" の ") + QStringLiteral("商品は 既に 登録されています。") +
         QStringLiteral("\r\r\n\r\n") + QStringLiteral("登録を続行すると") + 段落 + C1 + QStringLiteral(" [ ") +
         FUN分類1名取得(旧分類1ID) + QStringLiteral(" ]   品名 [ ") + 旧品名 +
         QStringLiteral(" ] は　既存の 商品と ともに") + 段落 + C1 + QStringLiteral(" [ ") + 新分類 +
         QStringLiteral(" ]   品名 [ ") + 新品名 + QStringLiteral(" ] 仕入価格 [ ") + P +
         QStringLiteral("] に 併合されます。 ") + 段落 + QStringLiteral("併合後は 元に 戻す事は 出来ません。") + 段落 +
         QStringLiteral("登録を 続行しますか？");
}

QString 変更拒否説明文(const QString& 新分類1ID, const QString& 新品名, double 新仕入単価) {
  return FUN分類1名取得(新分類1ID) + QStringLiteral(" で ") + 新品名 + QStringLiteral("  仕入価格　") +
         数値文字(新仕入単価) + QStringLiteral("円の 商品 は ") + QStringLiteral("既に　登録されています。") + 段落 +
         QStringLiteral("同じ仕入価格で ") + QStringLiteral("登録は 出来ません？");
}

QString 保存確認文(const QString& 品名, double 仕入単価, const QString& 末尾) {
  return QStringLiteral("商品名 [ ") + 品名 + QStringLiteral(" ]を\r\r仕入単価 [ ") + 数値文字(仕入単価) +
         QStringLiteral(" ] で\r\r") + 末尾;
}

// The ID returned can differ from v.商品ID when that one was already taken.
QString 商品新規書込み(const 商品値& v) {
  db::Transaction t(共通接続);
  const QString id = 新規挿入(v);
  t.commit();
  return id;
}

void 商品ID合算と旧商品マスターの削除(const QString& 残す商品ID, const QString& 旧商品ID, const QString& 分類1ID) {
  // The class is set while these rows still carry the old ID; after the move below they could not
  // be told from the rows the kept product already had.
  for (const char* 表 : {"保有商品", "購入記録", "クレジット欄"})
    db::exec(共通接続, QStringLiteral("UPDATE %1 SET 分類1ID = ? WHERE 商品ID = ?").arg(QString::fromUtf8(表)),
             {分類1ID, 旧商品ID});
  for (const char* 表 : {"商品出納帳", "保有商品", "購入記録", "クレジット欄"})
    db::exec(共通接続, QStringLiteral("UPDATE %1 SET 商品ID = ? WHERE 商品ID = ?").arg(QString::fromUtf8(表)),
             {残す商品ID, 旧商品ID});
  db::exec(共通接続, QStringLiteral("DELETE FROM MT_商品 WHERE 商品ID = ?"), {旧商品ID});
}

void 分類1IDの変更(const QString& 商品ID, const QString& 分類1ID) {
  for (const char* 表 : {"MT_商品", "保有商品", "購入記録", "クレジット欄"})
    db::exec(共通接続, QStringLiteral("UPDATE %1 SET 分類1ID = ? WHERE 商品ID = ?").arg(QString::fromUtf8(表)),
             {分類1ID, 商品ID});
}

QString 摘要文の品名置換(const QString& 摘要文, const QString& 旧品名, const QString& 新品名) {
  if (旧品名.isEmpty()) return 摘要文;
  // Only the first occurrence is replaced. The index is -1 when the name is absent and 0 when the
  // text begins with it; both leave the text as it is.
  const qsizetype i = 摘要文.indexOf(旧品名);
  if (i < 1) return 摘要文;
  QString r = 摘要文;
  r.replace(i, 旧品名.size(), 新品名);
  return r;
}

void 商品名変更実行(const QString& 商品ID, const QString& 旧品名, const QString& 新品名) {
  if (旧品名.isEmpty() || 新品名.isEmpty()) return;
  for (const char* 表 : {"MT_商品", "購入記録", "保有商品", "クレジット欄"})
    db::exec(共通接続, QStringLiteral("UPDATE %1 SET 品名 = ? WHERE 商品ID = ?").arg(QString::fromUtf8(表)),
             {新品名, 商品ID});
  db::exec(共通接続, QStringLiteral("UPDATE 活動使用部品等 SET 使用部品技術料等 = ? WHERE 商品ID = ?"), {新品名, 商品ID});
  db::exec(共通接続, QStringLiteral("UPDATE バーコードラベル通常TBL SET 型式 = ? WHERE 商品コード = ?"),
           {新品名, 商品ID});
  for (const char* 表 : {"買掛元帳", "売掛元帳"}) {
    // The rows are collected first and the query is closed with its block, so no read is open on
    // the ledger while its rows are updated.
    QList<std::pair<qint64, QString>> 行;
    {
      db::Query q(共通接続,
                  QStringLiteral("SELECT rowid, 摘要文 FROM %1 WHERE 商品ID = ?").arg(QString::fromUtf8(表)), {商品ID});
      while (q.next()) 行.append({q.value(0).toLongLong(), q.text(1)});
    }
    for (const auto& [id, 摘要] : 行) {
      const QString 新 = 摘要文の品名置換(摘要, 旧品名, 新品名);
      if (新 != 摘要)
        db::exec(共通接続, QStringLiteral("UPDATE %1 SET 摘要文 = ? WHERE rowid = ?").arg(QString::fromUtf8(表)),
                 {新, id});
    }
  }
}

// Works in a fixed order within one transaction: settle the ID, absorb a twin, set the class, then
// update or insert the row, and last spread a changed name. An exception on the way leaves before
// the commit.
変更結果 商品変更書込み(const 商品値& 値, bool 新規行) {
  変更結果 r;
  db::Transaction t(共通接続);
  商品値 v = 値;
  // Without a fresh ID, a new product whose number was taken meanwhile would be seen as existing
  // below and overwrite the other one.
  if (新規行 && 有る(v.商品ID)) v.商品ID = fun新規の商品IDを設定();
  // The twin must be of the same stock kind: goods kept in stock and goods
  // that are not never share one ID.
  {
    const QVariant 相手 = db::scalar(
        共通接続,
        QStringLiteral("SELECT 商品ID FROM MT_商品 WHERE 分類1ID = ? AND 品名 = ? AND 仕入単価 = ? AND 管理 = ? "
                       "AND 商品ID <> ? ORDER BY 商品ID LIMIT 1"),
        {v.分類1ID, v.品名, v.仕入単価, v.管理, v.商品ID});
    if (相手.isValid() && !相手.isNull()) {
      r.併合した商品ID = 相手.toString();
      // The product being saved keeps its ID and the twin is the one deleted; its history moves
      // over.
      商品ID合算と旧商品マスターの削除(v.商品ID, r.併合した商品ID, v.分類1ID);
    }
  }
  分類1IDの変更(v.商品ID, v.分類1ID);
  // The old name has to be read before the UPDATE overwrites it, since the ledger texts are
  // searched for it.
  QString 旧品名;
  {
    db::Query q(共通接続, QStringLiteral("SELECT 品名 FROM MT_商品 WHERE 商品ID = ?"), {v.商品ID});
    if (q.next()) {
      r.既存 = true;
      旧品名 = q.text(0);
    }
  }
  r.商品ID = v.商品ID;
  商品値 w = v;
  w.仮登録印 = QStringLiteral(" ");
  if (r.既存) {
    db::exec(共通接続,
             QStringLiteral("UPDATE MT_商品 SET 管理 = ?, 分類1ID = ?, 品名 = ?, かな名 = ?, 仕入単価 = ?, 売り価格 = ?, "
                            "税込売価 = ?, 課税区分 = ?, 分類2ID = ?, 記録要不要 = ?, 登録年月 = ?, 備考 = ?, 分類3ID = ?, "
                            "Bコード = ?, ポイント値 = ?, 仮登録印 = ? WHERE 商品ID = ?"),
             {w.管理, w.分類1ID, w.品名, w.かな名, w.仕入単価, w.売り価格, w.税込売価, w.課税区分, w.分類2ID, w.記録要不要,
              w.登録年月, w.備考, w.分類3ID, w.Bコード, w.ポイント値, w.仮登録印, w.商品ID});
  } else {
    // The insert may settle on another ID, so the one set above is replaced.
    r.商品ID = 新規挿入(w);
  }
  if (r.既存 && 旧品名 != w.品名) {
    商品名変更実行(w.商品ID, 旧品名, w.品名);
    r.改名 = true;
  }
  t.commit();
  return r;
}

QString FUN最小処理月度(const QString& 商品ID) {
  // min over no rows still gives one row holding null, which becomes an empty string: the product
  // has no movements.
  const QVariant v = db::scalar(共通接続, QStringLiteral("SELECT min(処理年月) FROM 商品出納帳 WHERE 商品ID = ?"), {商品ID});
  return v.isValid() && !v.isNull() ? v.toString() : QString();
}

// Deletes only a product that FUN商品入出庫調べ finds unused, and otherwise returns its flags, for
// instance 2 for one that appears only on estimates. Check and deletion share a transaction so
// that both see the same state.
int 商品削除(const QString& 商品ID) {
  db::Transaction t(共通接続);
  const int 使用 = FUN商品入出庫調べ(商品ID, QStringLiteral("通常時"));
  if (使用 != 0) return 使用;
  db::exec(共通接続, QStringLiteral("DELETE FROM MT_商品 WHERE 商品ID = ?"), {商品ID});
  t.commit();
  return 0;
}
