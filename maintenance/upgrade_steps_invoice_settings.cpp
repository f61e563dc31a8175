// Upgrade steps of the invoice design, the own-name block, the breakdown
// memos and the settings rows of devices, display and invoices.
#include "common/globals.h"
#include "common/settings.h"
#include "maintenance/upgrade_steps.h"
#include "maintenance/upgrade_steps_barcode_tax.h"
#include "platform/db.h"

namespace 更新 {

// --- step 45 ---

void 請求書の枠色太さ設定の有無点検() {
  // The frame colour alone is looked for; the other thirteen come with it.
  if (設定行有無("請求書枠色")) return;
  // NO is shared between rows (96 eight times, 14 to 16 twice each), so it cannot tell them apart;
  // the item name does, which is why the guard above looks by name.
  for (const 設定行& r : std::vector<設定行>{{"96", "請求書枠太さ比", "3"},
              {"96", "請求書項目フォント名", "ＭＳ 明朝"},
              {"96", "請求書社名枠色", "0"},
              {"96", "請求書社名枠内色", "14737632"},
              {"96", "請求書枠色", "0"},
              {"96", "請求書項目枠内色", "14737632"},
              {"96", "請求書項目文字色", "0"},
              {"96", "請求書固定文字色", "0"},
              {"14", "請求書コメント位置X1", "0"},
              {"15", "請求書コメント位置X2", "0"},
              {"16", "請求書コメント位置X3", "0"},
              {"14", "請求書コメント色1", "0"},
              {"15", "請求書コメント色2", "0"},
              {"16", "請求書コメント色3", "0"}})
    設定値追加(r.NO, r.項目, r.値);
}

// --- step 46 ---

namespace {

// The defaults of one own-name line. Its place in 既定 becomes the row's ID, so the order of that
// list matters.
struct 社名行 {
  float POSX, POSY, サイズ;
  int 表示有無;
};

}  // namespace

// Builds the own-name table and the logo table and fills ten own-name lines, carrying over the
// texts a book already has in its settings.
void 請求書自社名データ_テーブル_有無点検() {
  if (表有無("請求書自社名データ")) return;
  表作成("請求書自社名データ", {{"ID", "INTEGER"},
                                 {"コメント", "TEXT(100)"},
                                 {"POSX", "REAL"},
                                 {"POSY", "REAL"},
                                 {"サイズ", "REAL"},
                                 {"書体", "TEXT(50)"},
                                 {"色", "REAL"},
                                 {"表示有無", "INTEGER"}});
  // Made under the guard of 請求書自社名データ, with no check of its own. It gets no rows here; step 89
  // later renumbers whatever it holds.
  表作成("請求書ロゴデータ", {{"ID", "INTEGER"},
                                 {"ファイル名", "TEXT(250)"},
                                 {"フォルダ", "TEXT(250)"},
                                 {"POSX", "REAL"},
                                 {"POSY", "REAL"},
                                 {"サイズX", "REAL"},
                                 {"サイズY", "REAL"},
                                 {"表示有無", "INTEGER"}});
  static const 社名行 既定[] = {{5, 3.5f, 12, 1},  {5, 8.6f, 12, 1},  {5, 15.2f, 15, 1}, {5, 22.4f, 9, 1},
                                {5, 26.6f, 9, 1},  {5, 30.8f, 9, 1},  {5, 33.8f, 9, 0},  {15, 33.8f, 9, 0},
                                {25, 33.8f, 9, 0}, {35, 33.8f, 9, 0}};
  for (int i = 0; i < 10; ++i) {
    QString 文 = i < 6 ? FUN設定値読込み(QStringLiteral("請求書社名%1").arg(i)) : QStringLiteral("社名%1").arg(i);
    // An empty setting is stored as one blank, so コメント does not get an empty text from this step.
    if (文.isEmpty()) 文 = QStringLiteral(" ");
    const 社名行& d = 既定[i];
    // The positions are single-precision values widened for the REAL columns: 8.6f is stored as
    // about 8.60000038, so a comparison with 8.6 fails.
    db::exec(共通接続,
             "INSERT INTO 請求書自社名データ (ID, コメント, POSX, POSY, サイズ, 書体, 色, 表示有無) "
             "VALUES (?, ?, ?, ?, ?, 'ＭＳ 明朝', 0, ?)",
             {i, 文, double(d.POSX), double(d.POSY), double(d.サイズ), d.表示有無});
  }
}

// --- step 49 ---

void 商品内訳メモテーブル点検() {
  if (表有無("商品内訳メモ")) return;
  // Both tables come from one layout; only 税込単価 differs, text in the work table and REAL in the
  // main one. Step 97 later makes the work table's column REAL, and step 59 does the same for 数量
  // in both.
  for (const bool 仮 : {false, true})
    表作成(仮 ? QStringLiteral("商品内訳メモ仮") : QStringLiteral("商品内訳メモ"),
           {{"仕訳番号", "TEXT(8)"},
            {"品種ID", "TEXT(5)"},
            {"商品ID", "TEXT(10)"},
            {"税込単価", 仮 ? "TEXT(10)" : "REAL"},
            {"コメント", "TEXT(100)"},
            {"数量", "INTEGER"},
            {"税抜価格", "REAL"},
            {"税込価格", "REAL"},
            {"メモ", "TEXT(50)"},
            {"記憶", "INTEGER"}});
}

// --- steps 48, 50-52, 54, 56, 57, 60 and 62 ---

void レシートプリンター初回印刷_メモ用各種設定値点検() { 設定行点検({{"A0", "レシート初回印刷FLAG", "0"}}, true); }
void COMポート設定値の有無点検() { 設定行点検({{"A0", "COMポート設定値", "1"}}, true); }
void カスタマディスプレィ利用設定値の有無点検() { 設定行点検({{"A0", "カスタマディスプレィ利用", "1"}}, true); }
void 顧客家族欄の利用設定値の有無点検() {
  設定行点検({{"892", "顧客家族欄利用", "1"}, {"893", "顧客保有商品欄利用", "1"}});
}
void 請求書ゼロ円金額表示有無_各種設定値点検() { 設定行点検({{"291", "請求書ゼロ円金額表示有無", "0"}}); }
// The value is a word, not a digit, as in steps 57 and 62; whoever reads it must compare the exact
// spelling.
void 販売価格入力優先順位設定値の有無点検() { 設定行点検({{"061", "販売価格入力優先順位", "税込み価格"}}); }
void 商品検索既定フィールド_各種設定値点検() { 設定行点検({{"951", "商品検索既定フィールド", "品名"}}); }
void 請求書小計の摘要文表示有無_各種設定値点検() { 設定行点検({{"291", "請求書小計の摘要文表示有無", "1"}}); }
void 消費税端数処理項目有無_各種設定値点検() { 設定行点検({{"061", "消費税端数処理", "四捨五入"}}); }

}  // namespace 更新
