// Upgrade steps of the ledger columns (product ID on the payable and
// receivable links, tax class, line order, tax account) and of the
// consumption-tax tables that replace the per-month rate.
#include "common/globals.h"
#include "maintenance/upgrade_steps.h"
#include "maintenance/upgrade_steps_barcode_tax.h"
#include "platform/db.h"

namespace 更新 {

namespace {

void 実行(const QString& sql, const QVariantList& p = {}) { db::exec(共通接続, sql, p); }

// The number form of the column probe: only a missing column is mended; a
// missing table stops the run before anything changed.
void 列確保(const QString& 表, const 列定義& 列) {
  if (!表有無(表)) 欠落(表);
  if (!列有無(表, 列.名前)) 列追加(表, 列);
}

}  // namespace

// --- step 53 ---

void 掛元帳_活動使用部品_商品IDフィールド点検() {
  // The payable link alone is looked at; the other two come with it.
  if (列有無("買掛元帳", "商品ID")) return;
  for (const char* t : {"買掛元帳", "売掛元帳", "活動使用部品等"}) 列追加(QString::fromUtf8(t), {"商品ID", "TEXT(10)"});
}

// --- step 55 ---

void 商品マスター_商品出納帳_課税区分フィールド点検() {
  // A goods ledger with its rate in per cent has had its class turned into it.
  if (列有無("商品出納帳", "課税率")) return;
  if (列有無("商品出納帳", "課税区分")) return;
  列追加("MT_商品", {"課税区分", "TEXT(6)"});
  列追加("商品出納帳", {"課税区分", "TEXT(6)"});
}

// --- steps 61 and 63 ---

void 商品出納帳_並順_フィールド点検() {
  if (!表有無("商品出納帳")) 欠落("商品出納帳");
  if (列有無("商品出納帳", "並順")) return;
  列追加("商品出納帳", {"並順", "INTEGER"});
  // The lines already written get their order: a journal's lines are read
  // and rewritten by their order, and an empty one finds no line. Numbered
  // from 0 in the order they were written, as a posting numbers them.
  実行("UPDATE 商品出納帳 SET 並順 = n.順 FROM (SELECT rowid AS 行, "
       "row_number() OVER (PARTITION BY 仕訳番号 ORDER BY rowid) - 1 AS 順 FROM 商品出納帳) n "
       "WHERE 商品出納帳.rowid = n.行");
}

void 仕訳帳_消費税対応科目ID_フィールド点検() { 列確保("仕訳帳", {"税対応科目ID", "TEXT(10)"}); }

// --- step 64 ---

void 消費税率_テーブル点検() {
  if (表有無("消費税率TBL")) return;
  表作成("消費税率TBL", {{"税率ID", "INTEGER"}, {"税率", "REAL"}, {"施行年月日", "TEXT"}, {"区分ID", "INTEGER"}});
  // Beside the rates of 1990 and 1997 those in force since, as a new book
  // has them: without them today's sales would be taxed at 5 %.
  実行("INSERT INTO 消費税率TBL (税率ID, 税率, 施行年月日, 区分ID) VALUES (1, 0, '1990/04/01', 2), "
       "(2, 0.05, '1997/04/01', 1), (3, 0.08, '2014/04/01', 1), (4, 0.1, '2019/10/01', 1)");
  // The per-month rates go; nothing of them is carried over.
  if (!列有無("各月度の締日税率年度", "消費税率")) 欠落("各月度の締日税率年度.消費税率");
  列削除("各月度の締日税率年度", "消費税率");
}

// --- step 65 ---

void 税率MEM_テーブル点検() {
  if (表有無("税率MEMTBL")) return;
  表作成("税率MEMTBL", {{"仕訳番号", "TEXT(8)"}, {"税率", "REAL"}, {"予備", "TEXT(20)"}});
}

// --- step 66 ---

void 商品出納帳課税率フィールド追加() {
  if (列有無("商品出納帳", "課税率")) return;
  列追加("商品出納帳", {"課税率", "REAL"});
  実行("UPDATE 商品出納帳 SET 課税率 = 5 WHERE TRIM(課税区分) = '課税'");
  実行("UPDATE 商品出納帳 SET 課税率 = 0 WHERE TRIM(課税区分) = '非税'");
  列削除("商品出納帳", "課税区分");
}

// --- step 67 ---

void 課税区分TBL_テーブル点検() {
  if (表有無("課税区分TBL")) return;
  表作成("課税区分TBL",
         {{"区分ID", "INTEGER"}, {"区分名", "TEXT(10)"}, {"並順", "INTEGER"}, {"予備", "TEXT(10)", "''"}});
  実行("INSERT INTO 課税区分TBL (区分ID, 区分名, 並順) VALUES (1, '課税一般', 1), (2, '非課税', 2)");
}

// --- step 69 ---

void 商品マスター課税を課税一般に変更() {
  if (db::scalar(共通接続, "SELECT count(*) FROM MT_商品 WHERE 課税区分 = '課税'").toInt() > 0)
    実行("UPDATE MT_商品 SET 課税区分 = '課税一般' WHERE 課税区分 = '課税'");
}

}  // namespace 更新
