#pragma once
// Upgrade steps of the barcode and stock-management generation, the invoice
// design and device settings, the ledger columns and the consumption-tax
// tables. Each is a step of 段階一覧 (maintenance/upgrade_steps.h) and runs
// on the work copy through 共通接続.
#include <QString>
#include <vector>

namespace 更新 {

// --- forms, departments and the legacy non-product sales ---
void 商品外売上テーブル点検();                      // 3
void フォーム初期値テーブル点検();                  // 34
void 部門Aテーブル点検();                           // 35
void 初期表品とマスター_一覧表示チェック項目点検();  // 36

// --- the barcode and stock-management introduction (38) and its parts ---
void バーコードラベル設定値_テーブル点検();  // 38
void バーコードラベル設定値_テーブル作成();
void バーコードラベル設定値書込み();
void バーコードラベル印刷数テーブル作成();
void BC摘要文テーブル作成();
void BC摘要文データー書込み();
void 単位テーブル作成();
void 単位テーブルにデーター書込み();
void バーコードラベル既定値_利用有無値書込み();
void MT商品にバーコード_他4つのフィールド追加();
void 商品出納帳に税込売価_Bコードのフィールド追加();
void 商品外売上を商品出納帳にコンバート();
void 請求書締め日値変更();
void 自動設定用勘定科目_書き換え();
// The rate of the newest month area in the old per-month column, as the
// single-precision number it was kept in.
float Fun旧税率読込み();
QString FUNその他品種ID();
QString fun新規の商品IDを設定();

// The progress texts step 38 shows before its first nine calls, in order.
const std::vector<QString>& バーコード導入進捗文();

// The error of a table or column a step needs and the book lacks: the run
// stops with the book as it was.
[[noreturn]] void 欠落(const QString& 何);

// A whole number from a half-way value goes to the even neighbour, as the
// database engine of the old books rounded.
double 偶数丸め(double v);

// The label sheet presets of step 38: NO 1 to 3 as single-precision values.
struct バーコードラベル配置 {
  int NO;
  float トップマージン, ラベル高さ, 縦間隔;
  int 最大段数;
  float 左マージン, ラベル幅, 横間隔;
  int 最大列数;
  const char* ラベル種類;
  float 品名X, 品名Y, 品名FS, BCordX, BCordY, BCordFS, 売価X, 売価Y, 売価FS, 容量X, 容量Y, 容量FS;
  float 摘要1X, 摘要1Y, 摘要1FS;
  int 摘要1有無;
  float 摘要2X, 摘要2Y, 摘要2FS;
  int 摘要2有無;
  float 摘要3X, 摘要3Y, 摘要3FS;
  int 摘要3有無;
};
const std::vector<バーコードラベル配置>& バーコードラベル配置一覧();

// --- invoice design, own-name block and breakdown memos ---
void 請求書の枠色太さ設定の有無点検();        // 45
void 請求書自社名データ_テーブル_有無点検();  // 46
void 商品内訳メモテーブル点検();              // 49

// --- device, display and invoice settings rows ---
void レシートプリンター初回印刷_メモ用各種設定値点検();  // 48
void COMポート設定値の有無点検();                        // 50
void カスタマディスプレィ利用設定値の有無点検();          // 51
void 顧客家族欄の利用設定値の有無点検();                  // 52
void 請求書ゼロ円金額表示有無_各種設定値点検();            // 54
void 販売価格入力優先順位設定値の有無点検();              // 56
void 商品検索既定フィールド_各種設定値点検();              // 57
void 請求書小計の摘要文表示有無_各種設定値点検();          // 60
void 消費税端数処理項目有無_各種設定値点検();              // 62

// --- ledger columns ---
void 掛元帳_活動使用部品_商品IDフィールド点検();        // 53
void 商品マスター_商品出納帳_課税区分フィールド点検();  // 55
void 商品出納帳_並順_フィールド点検();                  // 61
void 仕訳帳_消費税対応科目ID_フィールド点検();          // 63

// --- the new barcode label tables (58) ---
void バーコードラベル新_テーブル点検();  // 58

// --- consumption-tax tables ---
void 消費税率_テーブル点検();              // 64
void 税率MEM_テーブル点検();               // 65
void 商品出納帳課税率フィールド追加();     // 66
void 課税区分TBL_テーブル点検();           // 67
void 商品マスター課税を課税一般に変更();   // 69

}  // namespace 更新
