#pragma once
// The goods lines of the slip without their window: reading a product with
// its stock for the slip's month, barcodes and in-store labels, the tier
// price, the tax split of a typed amount, unit prices, the quantity limits
// and the stored journal's own movement.
#include <QString>
#include <cstdint>
#include <vector>

// What a goods line needs of a product for a month.
struct 商品読出し {
  QString 分類1ID;
  int16_t 管理 = 0;
  QString 分類1名, 品名;
  double 仕入単価 = 0, 売り価格 = 0, 税込売価 = 0;
  QString 課税区分;
  double 月首数 = 0;   // stock before the month
  double 当月数 = 0;   // movement within the month
  QString 仮登録印;
};

// The product with its class-1 row and its stock before and within
// 処理年月. Not found (no product, or its class 1 missing): 商品ID and 品名
// are emptied and the other master values keep what 出 held; the stock is
// then summed under the empty ID.
void 商品の型式単価残数読み出し(const QString& 処理年月, QString& 商品ID, 商品読出し& 出);

// The rows of the in-store label table for a code, first row.
struct インストアラベル {
  bool 有り = false;
  QString 商品コード;
  double 売単価 = 0, 税込単価 = 0;
  bool 販売済み = false;  // 販売時仕訳ID holds a journal number (not a blank, not "再編集")
};
インストアラベル インストアラベル読込み(const QString& バーコード);

// "有り" with the label's two prices, or "無し" with both 0.
QString FUNインストアコードラベルの有無及び税込み単価(const QString& バーコード, double& 売単価, double& 税込単価);

// The product ID for a scanned code: an in-store label first (its code is
// then appended to the slip's list, elements 1..件数), else a product's own
// barcode; "" unless the product exists.
QString FUNバーコード_商品ID変換(const QString& バーコード, int16_t& 件数, std::vector<QString>& 配列);

// Whether a text typed into a model box is a barcode: exactly 8 or 13
// characters that read as one number.
bool バーコード形式か(const QString& 文字列);

// 1 when a product with that ID carries that name.
int16_t FUN商品確定済み有無確認(const QString& 商品ID, const QString& 品名);

// 税込売価 at the rate of the tier 客層 (a row of 売価掛率TBL), unrounded.
double FUN売り単価客層に合わせる(const QString& 客層, double 売り価格, double 税込売価);

// Splits a typed amount at 税率 percent. A leading "*" (tax-exclusive) or
// "/" (tax-inclusive) overrides 区分 ("税抜" / "税込") and is taken off
// 金額.
void 税額計算(QString& 金額, const QString& 区分, double& 税抜額, double& 税込額, double 税率);

// 金額 / 数量 to a whole number, halves to even; 0 for quantity 0.
double FUN税込売り単価計算(double 金額, double 数量);

// 1 (after "数が大き過ぎます。") when the quantity leaves the 16-bit range or
// quantity × unit price leaves ±999,999,999; 0 otherwise. Without
// 負数下限 a negative quantity is held by the amount limit only.
int16_t Fun入出数と金額チェック(double 数量, double 単価, bool 負数下限 = true);

// Whether a quantity text may take another character: its fraction (to
// three places) is zero or whole tenths.
bool 数量追加可(const QString& 数量文字);

// The stored journal's own quantity of a product as the slip showed it.
double FUN前残数調整分(const QString& 仕訳番号, const QString& 商品ID);

// The tax class of a product ("課税一般" when empty or missing).
QString 商品課税区分(const QString& 商品ID);

// Marks every listed label sold under 仕訳番号.
void インストアコードラベル販売済み処理(const QString& 仕訳番号, int16_t 件数, const std::vector<QString>& 配列);
// Lists the codes of the labels sold under 仕訳番号. Their marks stay: the
// correction's save clears and sets them in its own transaction.
void インストアコード復元(const QString& 仕訳番号, int16_t& 件数, std::vector<QString>& 配列);
