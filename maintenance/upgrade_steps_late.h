#pragma once
// The later upgrade steps: double quantities, points, direct-mail layouts,
// print defaults, backup destinations and pictures, quotes, eras, wider
// names, the automatic-account table, quote links and saved lists; and the
// completion of keys, indexes and month totals that no step brings.
#include <QString>

namespace 更新 {

void 数量倍精度化段階();            // 59
void 売価掛率_テーブル点検();       // 76
void ポイントフィールド有無点検();  // 77
void 商品出納帳ポイントフィールド有無点検();  // 78
void DM共通文データ_テーブル_有無点検();      // 79
void 納品書発行設定値点検();        // 80
void 納品書の発行既定値点検();      // 81
void 商品出納帳_商品メモフィールド有無点検();  // 82
void 消費税計上既定値_有無点検();   // 83
void 旧バックアップ先変換();        // 84
void ZUGフォルダーの有無点検();     // 85
void 購入記録_税込価格フィールド有無点検();  // 86
void 請求書商品税込み表示_点検();   // 87
void 保有商品登録最大数設定値点検();  // 88
void 請求書の旧ロゴIDの点検();      // 89
void レシートの発行既定値点検();    // 90
void 納品書税込表示有無点検();      // 91
void 商品出納帳_請求書用品名フィールド有無点検();  // 92
void 見積書テーブル点検();          // 93
void 見積書発行設定値点検();        // 94
void 仮納品書テーブル点検();        // 95
void 仮納品書発行設定値点検();      // 96
void 商品内訳メモ税込単価倍精度化();  // 97
void 宛名_DM印刷葉書サイズ設定点検();  // 98
void 見積書_仮納品書の売上済みフィールド有無点検();  // 99
void 年号表テーブル有無点検();      // 101
void 勘定科目のフィールド長変更();  // 102
void 起動時の日付セット選択_点検(); // 103
void 新自動設定科目テーブル点検();  // 104
void 売掛元帳の摘要文フィールド長変更();  // 105
void 買掛元帳の摘要文フィールド長変更();  // 106
void 主仕訳テーブルに見積書ID_仮納品書IDの追加点検();  // 107
void 年度設定方式値の有無点検();    // 108
void 抽出済みファイルのバージョンアップ();  // 109
void 在庫合せ用TBLの点検();         // 110
void 個別文テーブルセット文_フィールド点検();  // 111
void 文面区分TBLフィールド点検();   // 112
void 文面_用紙サイズ_フィールド点検();  // 113

// The fiscal-year numbering that gives the newest month area the fiscal year
// stored with it; empty when the book has no month area.
QString FUN年度方式算出();

// After step 113: the starter book's keys (tables rebuilt where one is
// added), indexes and triggers, the month totals, and the scratch memo table
// dropped. A duplicate of a key that nothing refers to is renumbered; one of
// a key other rows refer to stops the run, naming the table and the value.
void 鍵と索引の補完();

}  // namespace 更新
