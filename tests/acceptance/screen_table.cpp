// The screens of the program and their roads from the menu screen.
#include "tests/acceptance/screen_table.h"

#include <QDialog>
#include <QKeySequence>
#include <QLineEdit>

#include "common/ui/screen_registry.h"
#include "tests/acceptance/desktop_input.h"
#include "tests/acceptance/shop.h"

namespace acceptance {

namespace {

const QString 見積の問い = QStringLiteral("入力中のデータは 保存されません。\r\rよろしいですか");
const QString 残高の問い = QStringLiteral(
    "貸借対照表の純利益と 損益計算書の純利益が 一致してません\r\r通常\r互いの純利益は 同じになるようにします。\r\r"
    "このままで よろしいですか?");

// One cash sale of 500 yen in the newest month.
const QString 売上一件 = QStringLiteral(
    "INSERT INTO 主仕訳 (仕訳番号, 日付, 処理年月) SELECT '10000001', "
    "substr(max(処理年月), 1, 4) || '/' || substr(max(処理年月), 5, 2) || '/10', max(処理年月) FROM 各月度の締日税率年度;"
    "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 貸借区分, 金額, 処理年月) "
    "SELECT '10000001', '1111', 1, 500, max(処理年月) FROM 各月度の締日税率年度;"
    "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 貸借区分, 金額, 処理年月) "
    "SELECT '10000001', '4111', -1, 500, max(処理年月) FROM 各月度の締日税率年度");

// One stored quote of two apples.
const QString 見積一件 = QStringLiteral(
    "INSERT INTO MT_分類1 (分類1ID, かな1名, 分類1名) VALUES ('0001', 'ｼｮｸﾋﾝ', '食品');"
    "INSERT INTO MT_商品 (商品ID, 品名, かな名, 仕入単価, 売り価格, 税込売価, 分類1ID, 分類2ID, 分類3ID, 管理) "
    "VALUES ('100001', 'りんご', 'りんご', 300, 500, 550, '0001', '0000', '0000', 1);"
    "INSERT INTO 見積書TBL (見積ID, 見積件名, 日付, 担当者ID, 顧客ID, 顧客名, かな名, 郵便番号, 電話番号, 住所, 受渡期日, "
    "受渡場所, 取引方法, 有効期限, 処理年月) SELECT '10000001', '春の見積', "
    "substr(max(処理年月), 1, 4) || '/' || substr(max(処理年月), 5, 2) || '/10', 1, '', '山田', 'ﾔﾏﾀﾞ', ' ', ' ', ' ', "
    "' ', ' ', ' ', ' ', max(処理年月) FROM 各月度の締日税率年度;"
    "INSERT INTO 見積書商品TBL (見積ID, 商品ID, 販売金額, 税込金額, 課税率, 数量, 貸借区分, 商品メモ, 請求書用品名, 単位, "
    "並順, 処理年月) SELECT '10000001', '100001', 1000, 1100, 10, -2, -1, ' ', '食品： りんご', ' ', 0, max(処理年月) "
    "FROM 各月度の締日税率年度");

// The completion's first check on an untouched instalment window.
const QString 割賦の点検 = QStringLiteral("品種名が間違っています");

// A cash sale of 1,000 in the newest month area.
const QString 現金売上の仕込み = QStringLiteral(
    "INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) SELECT '10000001', "
    "substr(MAX(処理年月), 1, 4) || '/' || substr(MAX(処理年月), 5, 2) || '/01', '出口の確認', '1', MAX(処理年月) "
    "FROM 各月度の締日税率年度;"
    "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) SELECT '10000001', '1111', '4111', 1, "
    "1000, MAX(処理年月) FROM 各月度の締日税率年度;"
    "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) SELECT '10000001', '4111', '1111', -1, "
    "1000, MAX(処理年月) FROM 各月度の締日税率年度");
// A transfer of 1,000 from an expense to an open payable, likewise.
const QString 振替の仕込み = QString(現金売上の仕込み).replace("'1111'", "'5714'").replace("'4111'", "'2113'");
// A stock-managed product with its class.
const QString 管理商品の仕込み = QStringLiteral(
    "INSERT INTO MT_分類1 (分類1ID, かな1名, 分類1名) VALUES ('0001', 'ｼｮｸﾋﾝ', '食品');"
    "INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 売り価格, 税込売価, 分類1ID, 管理, Bコード) "
    "VALUES ('100001', 'りんご', 300, 500, 550, '0001', 1, '4901234567894')");
// This workstation (number 0, "A0") issues receipts, and a cash sale is in
// the book.
const QString 領収書の仕込み =
    "DELETE FROM 各種設定値 WHERE NO = 'A0' AND 設定項目 = 'レシート印刷有無';"
    "INSERT INTO 各種設定値 (NO, 設定項目, 設定値, 初期値) VALUES ('A0', 'レシート印刷有無', '1', '1');" +
    現金売上の仕込み;

// The expectations per screen, as each screen's rules give them.
}  // namespace

const QList<画面>& 画面一覧() {
  static const QList<画面> t = {
      // The cancel button "閉じる" answers Esc; unloading saves the placement;
      // a row's text is written when the box is left.
      {"予定カレンダー日々",
       {"項目:mnu予定表編集"},
       {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}},
       true,
       "Txt用件#1",
       "出口の確認",
       "SELECT count(*) FROM 予定_日常 WHERE 用件内訳 = ?"},
      {"予定カレンダー定期",
       {"項目:mnu予定表編集", "予定カレンダー日々", "釦:Com予定月定期設定"},
       {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}},
       true,
       "Txt用件#0",
       "出口の確認",
       "SELECT count(*) FROM 予定_毎月 WHERE 用件内訳 = ?"},
      // The reminder has no cancel button: Esc is ignored, so marks set are
      // written by 確認OK; the title bar's box closes it writing nothing. It
      // centres itself, no placement of its own.
      {"予定お知らせ", {"項目:mnu予定表"}, {{"Esc", false}, {"釦:ComOK", true}, {"箱", true}}, false},
      // Its cancel button is no Esc button: Esc keeps the edit. Cancel hands
      // back "キャンセル" and writes nothing; so does the frame's box.
      {"顧客_DM文面編集",
       {"釦:Com文面選択", "顧客_DM文面データ編集リスト", "釦:Com文面新規編集"},
       {{"Esc", false},
        {"釦:Comキャンセル", true, "キャンセル", true},
        {"箱", true, "キャンセル", true}},
       true,
       "TXT_FNAME",
       "出口の確認",
       {},
       "文面編集入口",
       {"新規", "顧客基本", "", "葉書"},
       2},
      // Esc presses キャンセル: both hand back "キャンセル" and save nothing.
      // No close handling of its own: the box hands back the number as it
      // stands; the placement is set by the label editor's place, never
      // saved.
      {"バーコードラベル用紙設定",
       {"項目:MNUバーコードラベル印刷", "バーコードラベル作成_印刷", "釦:COMラベル用紙設定"},
       {{"Esc", true, "キャンセル", true},
        {"釦:Comキャンセル", true, "キャンセル", true},
        {"箱", true, "01", true}},
       false,
       "Text最大列数",
       "3",
       {},
       "Funラベル番号設定",
       {"01"}},
      // The close button "閉じる" answers Esc and asks first when something
      // was changed; the title bar's box asks the same, as nothing typed may
      // go unasked. Unloading saves the placement.
      {"見積書作成",
       {"項目:mnu見積書の作成"},
       {{"Esc", true, {}, false, 見積の問い},
        {"釦:Comキャンセル", true, {}, false, 見積の問い},
        {"箱", true, {}, false, 見積の問い}},
       true,
       "Txt見積件名"},
      // Settings dialogs: the cancel button answers Esc and closes without
      // writing or asking; no placement of their own.
      {"設定_レシート発行",
       {"項目:MNUレシート発行設定"},
       {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}},
       false},
      {"設定_納品書発行",
       {"項目:MNU納品書発行設定"},
       {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}},
       false},
      {"補_決算月締め日変更",
       {"項目:mnu決算日締め日の変更"},
       {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}},
       false},
      // "閉じる" answers Esc; closing saves the placement.
      {"補_勘定科目編集",
       {"項目:mnu勘定科目の追加訂正"},
       {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}},
       true},
      // The supplier card: "閉じる" and Esc close it, unloading saves the
      // placement; what was typed goes without a question.
      {"仕先入力問合",
       {"項目:mnu仕入先新登録"},
       {{"Esc", true, {}, true}, {"釦:Comキャンセル", true, {}, true}, {"箱", true, {}, true}},
       true},
      // New customer: its cancel button and any other close write nothing
      // and hand back an empty ID, without a question; closing saves the
      // placement.
      {"顧客_新規登録",
       {"項目:mnu顧客_新規登録"},
       {{"釦:Comキャンセル", true, "", true}, {"箱", true, "", true}},
       true,
       {},
       {},
       {},
       "Fun顧客新規登録"},
      // The postal dictionary, from a changed postal code of the new
      // customer: キャンセル, Esc and the box take no code; closing saves the
      // placement.
      {"郵便番号辞書",
       {"項目:mnu顧客_新規登録", "顧客_新規登録", "入:Txt郵便番号=1000001"},
       {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}},
       true,
       {},
       {},
       {},
       {},
       {},
       -1,
       "INSERT INTO MT_住所_ALL (郵便番号, かな名1, かな名2, 府県名, 市区町, 町字) "
       "VALUES ('1000001', 'ﾄｳｷｮｳﾄ', 'ﾁﾖﾀﾞｸﾁﾖﾀﾞ', '東京都', '千代田区', '千代田')"},
      // The books in the work area: "閉じる" answers Esc, closing saves the
      // placement. The daily report asks about its update only after a print.
      {"各_営業日報", {"項目:mnu営業日報"}, {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}}, true},
      {"各_買掛金帳", {"項目:mnu買掛帳買掛一覧"}, {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}}, true},
      {"各_決算書", {"項目:mnu決算書"}, {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}}, true},
      // The product picker: cancel, Esc and the close box hand back no
      // product; closing saves the placement.
      {"商品選択_全",
       {"項目:mnu商品確認"},
       {{"Esc", true, ""}, {"釦:Comキャンセル", true, ""}, {"箱", true, ""}},
       true,
       {},
       {},
       {},
       "fun選択",
       {"全品", "", "", ""},
       -1,
       "INSERT INTO MT_商品 (商品ID, 分類1ID, 分類2ID, 分類3ID, 品名, 管理) "
       "VALUES ('100001', '0000', '0000', '0000', 'りんご', 1)"},
      // The customer register grid in the work area: "閉じる" answers Esc,
      // unloading saves the placement.
      {"顧客編集", {"項目:mnu顧客一覧表で編集"}, {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}}, true},
      // Environment settings write each control as it changes; "閉じる"
      // answers Esc; the screen centres itself, no placement of its own.
      {"設定_環境", {"項目:MNU環境設定"}, {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}}, false},
      // The calculator and the month calendar: the cancel button answers
      // Esc; nothing is saved, the placement neither.
      {"電卓", {"項目:MNU電卓"}, {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}}, false},
      {"カレンダー表示", {"項目:mnuカレンダー"}, {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}}, false},
      // The slip: its keys hold no Esc and "閉じる" is no Esc button; an
      // untouched slip closes by "閉じる" or the box at once; unloading
      // saves the placement.
      {"会計_仕入売上処理", {"項目:mnu売上処理"}, {{"Esc", false}, {"釦:Comキャンセル", true}, {"箱", true}}, true},
      // The journal browser closes by "戻る" and the box, not by Esc;
      // unloading saves the placement.
      {"補_仕訳データー修正", {"項目:mnu仕訳データーの確認"}, {{"Esc", false}, {"釦:Com戻る", true}, {"箱", true}}, true},
      // The trial balance and the general ledger: "閉じる" is no Esc button;
      // closing saves the placement.
      {"各_試算表", {"項目:mnu試算表"}, {{"Esc", false}, {"釦:Comキャンセル", true}, {"箱", true}}, true},
      {"各_総勘定元帳", {"項目:mnu総勘定元帳"}, {{"Esc", false}, {"釦:Comキャンセル", true}, {"箱", true}}, true},
      // Books and lists whose "閉じる" answers Esc; closing saves the
      // placement.
      {"各_仕入帳", {"項目:mnu仕入帳"}, {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}}, true},
      {"各_請求書", {"項目:mnu請求書売掛一覧"}, {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}}, true},
      {"補_摘要文登録", {"項目:mnu摘要文登録"}, {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}}, true},
      {"補_各マスター登録変更", {"項目:mnu各マスターの登録変更"}, {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}}, true},
      // A customer whose records may be listed.
      {"顧客_活動情報",
       {"項目:mnu顧客活動情報"},
       {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}},
       true,
       {},
       {},
       {},
       {},
       {},
       -1,
       "INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 客層, 新住所) "
       "VALUES ('100001', 'ﾔﾏﾀﾞﾊﾅｺ', '山田花子', ' ', '東京都千代田区千代田一丁目')"},
      {"顧客_お買上集計表", {"項目:mnuお買上集計表"}, {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}}, true},
      {"バーコード摘要文登録", {"項目:MNUバーコード用コメント文登録"}, {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}}, true},
      // The easy-journal list closes by "閉じる" and the box, not by Esc;
      // closing saves the placement.
      {"補_仕訳簡単入力", {"項目:mnu簡単仕訳入力"}, {{"Esc", false}, {"釦:ComOK", true}, {"箱", true}}, true},
      // The purchase-record inquiry and the extraction: "閉じる" is no Esc
      // button; unloading saves the placement.
      {"顧客_購入記録調べ", {"項目:mnu購入記録調べ"}, {{"Esc", false}, {"釦:Comキャンセル", true}, {"箱", true}}, true},
      // A list saved earlier, from which a narrowing extraction may start.
      {"顧客_抽出",
       {"項目:mnu顧客抽出"},
       {{"Esc", false}, {"釦:Comキャンセル", true}, {"箱", true}},
       true,
       {},
       {},
       {},
       {},
       {},
       -1,
       "CREATE TABLE 山の人 AS SELECT 顧客ID, 1 AS 抽出個人, 1 AS 抽出個別, 1 AS ID2 FROM MT_顧客台帳;"
       "INSERT INTO 抽出済み題名 (フアイル名, 抽出元テーブル, 重ね元ファイル, 項目, 日付) "
       "VALUES ('山の人', 'MT_顧客台帳', ' ', '氏名', '2030/01/01 10:00:00')"},
      // Modal tools that keep no placement: the cancel button answers Esc
      // and closes without a change.
      {"補_古いデーター削除", {"項目:mnu古いデーター削除"}, {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}}, false},
      {"月度領域の追加", {"項目:mnu月度追加"}, {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}}, false},
      {"設定_印刷設定", {"項目:MNU印刷設定"}, {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}}, false},
      {"補_購入履歴削除", {"項目:mnu購入履歴削除"}, {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}}, false},
      {"設定_請求書デザイン", {"項目:mnu請求書デザイン変更"}, {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}}, false},
      // The interest-rate table: キャンセル answers Esc and hands back -1,
      // the close box 0; every way keeps the placement it restores.
      {"会計_割賦金利表",
       {"項目:mnuクレジット金利表編集"},
       {{"Esc", true, "-1"}, {"釦:Comキャンセル", true, "-1"}, {"箱", true, "0"}},
       true,
       {},
       {},
       {},
       "FUN金利利率",
       {},
       0},
      // The vouchers: "閉じる" answers Esc and closes a fresh voucher at once;
      // unloading saves the placement.
      {"会計_他現金当座入出金", {"項目:mnuその他現金出金"}, {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}}, true},
      {"会計_振替入力", {"項目:mnuその他の振替"}, {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}}, true},
      {"会計_売掛買掛処理", {"項目:mnu売掛入金処理"}, {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}}, true},
      // Screens whose close button answers Esc; closing saves the placement.
      {"仕先_名簿", {"項目:mnu仕入先名簿"}, {{"Esc", true}, {"釦:Comキャンセル2", true}, {"箱", true}}, true},
      {"商品帳簿", {"項目:mnu商品関係帳簿"}, {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}}, true},
      {"仕入先表示順並替え", {"項目:MNU仕入先の並替え"}, {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}}, true},
      {"仕入累計表示", {"項目:mnu仕入累計表示"}, {{"Esc", true}, {"釦:Com閉じる", true}, {"箱", true}}, true},
      {"設定_葉書_決算書_自社名設定", {"項目:MNU葉書_決算書_自社名設定"}, {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}}, true},
      {"補_勘定科目一覧", {"項目:mnu科目一覧"}, {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}}, true},
      {"バーコードラベル作成_印刷", {"項目:MNUバーコードラベル印刷"}, {{"Esc", true}, {"釦:Commキャンセル", true}, {"箱", true}}, true},
      // Lists and print screens whose close button is no Esc button; closing
      // saves the placement.
      {"顧客_DM印刷", {"項目:mnu宛名_名簿_台帳印刷"}, {{"Esc", false}, {"釦:Comキャンセル2", true}, {"箱", true}}, true},
      {"顧客_抽出済みデータ表示印刷", {"項目:MNU顧客抽出済みデータ表示"}, {{"Esc", false}, {"釦:Comキャンセル", true}, {"箱", true}}, true},
      {"顧客クレジット", {"項目:MNUクレジット販売一覧表"}, {{"Esc", false}, {"釦:Com戻る", true}, {"箱", true}}, true},
      // Small modal screens that keep no placement: the close button answers
      // Esc.
      {"各_売上分析メニュー", {"項目:mnu売上分析"}, {{"Esc", true}, {"釦:Com閉じる", true}, {"箱", true}}, false},
      {"補_固定科目登録", {"項目:mnu多頻度使用科目登録"}, {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}}, false},
      {"設定_機器使用用途設定", {"項目:mnu機器使用用途の設定"}, {{"Esc", true}, {"釦:Com閉じる", true}, {"箱", true}}, false},
      {"設定_消費税率の変更", {"項目:mnu消費税率の変更"}, {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}}, false},
      {"商品_仮登録分の修正", {"項目:mnu仮登商品_の修正"}, {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}}, false},
      {"設定_売価掛率設定", {"項目:MNU顧客別売価率設定"}, {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}}, false},
      {"メール送信", {"項目:mnu問合せ先"}, {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}}, false},
      // The customer card: "閉じる" and the box close it without a question,
      // what was typed going with it; it has no Esc button, so Esc keeps what
      // was typed. Unloading saves the placement.
      {"顧客入力問合",
       {"項目:MNU顧客問合せ"},
       {{"Esc", false}, {"釦:Comキャンセル", true, {}, true}, {"箱", true, {}, true}},
       true,
       "Txt氏名"},
      // Family and owned goods of the customer on the card: "閉じる" and the
      // box close without saving or asking; Esc is no way out, so typed rows
      // stay. Unloading saves the placement.
      {"顧客家族",
       {"項目:MNU顧客問合せ", "顧客入力問合", "入:Txtかな名=100000", "釦:Com顧客家族"},
       {{"Esc", false}, {"釦:Com戻る", true, {}, true}, {"箱", true, {}, true}},
       true,
       "Txt名前#1"},
      {"顧客保有商品",
       {"項目:MNU顧客問合せ", "顧客入力問合", "入:Txtかな名=100000", "釦:Com顧客保有商品"},
       {{"Esc", false}, {"釦:Com戻る", true, {}, true}, {"箱", true, {}, true}},
       true,
       "Txt型式_2#1"},
      // Older purchases, from the card of the initial setup: "閉じる" answers
      // Esc; every way closes without a question, edits dropped. Unloading
      // saves the placement.
      {"顧客_購入記録登録",
       {"項目:mnu初期登録", "初期設定メイン", "釦:Com顧客登録", "顧客入力問合", "入:Txtかな名=100000",
        "釦:Com購入履歴登録"},
       {{"Esc", true, {}, true}, {"釦:Com戻る", true, {}, true}, {"箱", true, {}, true}},
       true},
      // The visit calendar from the menu screen's label and the owned-goods
      // inquiry: "閉じる" is no Esc button (the inquiry asks only after a
      // conditions query); unloading saves the placement.
      {"顧客_訪問カレンダー",
       {"釦:Lbl顧客_訪問カレンダー"},
       {{"Esc", false}, {"釦:Comキャンセル", true}, {"箱", true}},
       true},
      {"顧客_保有調べ", {"釦:Com顧客保有調べ"}, {{"Esc", false}, {"釦:Comキャンセル", true}, {"箱", true}}, true},
      // The visit order: "閉じる" answers Esc; every move is written at once,
      // nothing to ask; unloading saves the placement.
      {"顧客_訪問順並替",
       {"項目:mnu顧客訪問順の並べ替え"},
       {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}},
       true},
      // The activity list's column picker: キャンセル, Esc and the box choose
      // nothing and hand back no column; the list places it.
      {"顧客_活動情報_表示項目指定",
       {"項目:mnu顧客活動情報", "顧客_活動情報", "釦:Com表示項目指定"},
       {{"Esc", true, ""}, {"釦:Comキャンセル", true, ""}, {"箱", true, ""}},
       false,
       {},
       {},
       {},
       "Fun項目選択"},
      // The DM layout list: "キャンセル" answers Esc; unloading saves the
      // placement.
      {"顧客_DM文面データ編集リスト",
       {"釦:Com文面選択"},
       {{"Esc", true}, {"釦:Com文面閉じる", true}, {"箱", true}},
       true},
      // The layout chooser of DM printing: "キャンセル", Esc and the box hand
      // back "キャンセル"; closing saves the placement.
      {"顧客_DM文面データ選択",
       {"項目:mnu宛名_名簿_台帳印刷", "顧客_DM印刷", "釦:Opt文面印刷", "釦:Com文面選択"},
       {{"Esc", true, "キャンセル"}, {"釦:Com文面閉じる", true, "キャンセル"}, {"箱", true, "キャンセル"}},
       true,
       {},
       {},
       {},
       "FUN文面選択",
       {"全顧客", "", "A4"},
       0},
      // Export and import of layouts from the chooser: "キャンセル" answers
      // Esc. The export centres itself and keeps no placement; the import's
      // unload saves it.
      {"顧客_DM文面データ持出し",
       {"項目:mnu宛名_名簿_台帳印刷", "顧客_DM印刷", "釦:Opt文面印刷", "釦:Com文面選択", "顧客_DM文面データ選択",
        "釦:Com文面データ持出し"},
       {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}},
       false,
       {},
       {},
       {},
       {},
       {},
       -1,
       "INSERT INTO DM用紙向きデータ VALUES ('顧客基本', '春の案内', '縦置き', '2026/03/01 10:00:00', 'A4')"},
      {"顧客_DM文面データ取込み",
       {"項目:mnu宛名_名簿_台帳印刷", "顧客_DM印刷", "釦:Opt文面印刷", "釦:Com文面選択", "顧客_DM文面データ選択",
        "釦:Com文面データ取込み"},
       {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}},
       true},
      // Renaming a saved list, from the list name of DM printing: キャンセル,
      // Esc and the box rename nothing, drop the typed name and hand back no
      // name; it centres itself, no placement of its own.
      {"顧客_抽出済み名簿名の変更",
       {"項目:mnu宛名_名簿_台帳印刷", "顧客_DM印刷", "釦:Lbl表示用ファイル名"},
       {{"Esc", true, "", true}, {"釦:Comキャンセル", true, "", true}, {"箱", true, "", true}},
       false,
       {},
       {},
       {},
       "funファイル名変更",
       {"全顧客", "顧客_DM印刷"}},
      // The initial setup, reached through its hub. The hub is a work
      // window like the menu screen: Esc is not its key; "スタート画面へ" and
      // the box close it, which reruns the start-up and brings the menu
      // screen back. It places itself, no placement of its own.
      {"初期設定メイン", {"項目:mnu初期登録"}, {{"Esc", false}, {"釦:Comキャンセル", true}, {"箱", true}}, false},
      // Data initialisation: "閉じる" leaves at once without changes, as do
      // Esc and the box; only 初期化開始 runs it. It centres itself.
      {"初期_データー初期化",
       {"項目:mnu初期登録", "初期設定メイン", "釦:Comデーター初期化"},
       {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}},
       false},
      // Opening balances: "閉じる" answers Esc; each amount is written as its
      // box is left, by any way out, before the closing check: a debit typed
      // alone makes the two net profits differ, and closing asks first.
      // Unloading saves the placement.
      {"初期_財務残高入力",
       {"項目:mnu初期登録", "初期設定メイン", "釦:Com財務残高登録"},
       {{"Esc", true, {}, false, 残高の問い},
        {"釦:Com閉じる", true, {}, false, 残高の問い},
        {"箱", true, {}, false, 残高の問い}},
       true,
       "Txt振替借方金額#1",
       "1234"},
      // The opening stock and the opening balances per party: "閉じる", Esc
      // and the box close without writing what was typed and without a
      // question; closing saves the placement.
      {"初期_商品新規登録",
       {"項目:mnu初期登録", "初期設定メイン", "釦:Com財務残高登録", "初期_財務残高入力", "釦:Com商品登録"},
       {{"Esc", true, {}, true}, {"釦:Comキャンセル", true, {}, true}, {"箱", true, {}, true}},
       true},
      {"初期_掛金残高登録",
       {"項目:mnu初期登録", "初期設定メイン", "釦:Com財務残高登録", "初期_財務残高入力", "釦:Com売掛残高登録"},
       {{"Esc", true, {}, true}, {"釦:Comキャンセル", true, {}, true}, {"箱", true, {}, true}},
       true},
      // The era table: キャンセル is its Esc button; it centres itself.
      {"年号の変更", {"項目:mnu年号の変更"}, {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}}, false},
      // The export folder chooser closes by its two buttons; キャンセル hands
      // back "キャンセル", the box the start folder. Esc is no way out.
      {"補_エクスポート先変更",
       {"項目:mnu商品確認", "商品選択_全", "釦:Comエクスポート"},
       {{"Esc", false}, {"釦:Comキャンセル", true}, {"箱", true}},
       false,
       {},
       {},
       {},
       {},
       {},
       -1,
       "INSERT INTO MT_商品 (商品ID, 分類1ID, 分類2ID, 分類3ID, 品名, 管理) "
       "VALUES ('100001', '0000', '0000', '0000', 'りんご', 1)"},
      // The server-error dialog, which only the start-up opens: each button
      // hands back its answer, 再度 after its notice; the box and Esc hand
      // back nothing, which the start-up takes as a retry.
      {"補_サーバーエラー",
       {},
       {{"Esc", true, ""},
        {"釦:Com再度", true, "再度", false, {}, "サーバーの点検確認後 OKボタンを押して下さい"},
        {"釦:Com領域変更", true, "変更"},
        {"釦:Com終了", true, "終了"},
        {"箱", true, ""}},
       false,
       {},
       {},
       {},
       "FUN_MRROR_MSG",
       {"//SV01/DB_DATA13/", "-2147467259", "ファイル名が正しくありません。"}},
      // The data-folder change: キャンセル, Esc and the box leave the folder
      // as it is; only 完了 changes it and restarts. It centres itself.
      {"補_データ領域変更", {"項目:mnuデータ領域変更"}, {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}}, false},
      // The backup from the menu: Esc presses キャンセル; End is the exit
      // mode's key only. Unloading saves the placement.
      {"補_バックアップ",
       {"項目:mnuデーターのバックアップ"},
       {{"Esc", true}, {"釦:Com戻る", true}, {"箱", true}, {"鍵:End", false}},
       true},
      // Small settings dialogs that centre themselves: the cancel or close
      // button answers Esc and closes without writing or asking.
      {"パスワード設定",
       {"項目:mnuパスワード設定"},
       {{"Esc", true, {}, true}, {"釦:Comキャンセル", true, {}, true}, {"箱", true, {}, true}},
       false},
      {"設定_保有登録低限金額",
       {"項目:MNU環境設定", "設定_環境", "釦:Check保有商品画面自動起動"},
       {{"Esc", true, {}, true}, {"釦:Comキャンセル", true, {}, true}, {"箱", true, {}, true}},
       false},
      {"設定_機器使用用途変更用パスワード設定",
       {"項目:mnu機器使用用途パスワード設定"},
       {{"Esc", true, {}, true}, {"釦:Comキャンセル", true, {}, true}, {"箱", true, {}, true}},
       false},
      {"補_各マスター分類目的名設定",
       {"項目:mnu各マスターの登録変更", "補_各マスター登録変更", "釦:Com分類名変更"},
       {{"Esc", true, {}, true}, {"釦:Comキャンセル", true, {}, true}, {"箱", true, {}, true}},
       false},
      {"補_販売主力商品設定", {"項目:mnu販売主力商品設定"}, {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}}, false},
      // The menu screen itself: Esc on its start page has no row there and
      // is ignored; End and "終了" go through the backup in exit mode, and
      // going back from it (Esc) leaves the program and the menu screen as
      // they were (the backup's other ways end the program, so they are no
      // rows). The box unloads it; it keeps no placement.
      {"メニューFORM",
       {},
       {{"Esc", false},
        {"鍵:End", false, {}, false, {}, {}, "補_バックアップ"},
        {"釦:Com終了", false, {}, false, {}, {}, "補_バックアップ"},
        {"箱", true}},
       false},
      // The sales analyses, through their menu, on a book with one sale. The
      // month's list and the goods-class table: "閉じる" answers Esc; the
      // month and year table and the cross tabulation: their "閉じる" is no
      // Esc button. Closing saves the placement.
      {"各_売上一覧_当月分",
       {"項目:mnu売上分析", "各_売上分析メニュー", "釦:Com当月分売上集計"},
       {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}},
       true,
       {},
       {},
       {},
       {},
       {},
       -1,
       売上一件},
      {"各_売上分析年月別集計",
       {"項目:mnu売上分析", "各_売上分析メニュー", "釦:Com月別集計"},
       {{"Esc", false}, {"釦:Comキャンセル", true}, {"箱", true}},
       true,
       {},
       {},
       {},
       {},
       {},
       -1,
       売上一件},
      {"各_売上分析クロス集計",
       {"項目:mnu売上分析", "各_売上分析メニュー", "釦:Comクロス集計"},
       {{"Esc", false}, {"釦:Com閉じる", true}, {"箱", true}},
       true,
       {},
       {},
       {},
       {},
       {},
       -1,
       売上一件},
      // With a main class set, so that no registration comes first.
      {"各_売上商品別集計",
       {"項目:mnu売上分析", "各_売上分析メニュー", "釦:Com商品別集計"},
       {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}},
       true,
       {},
       {},
       {},
       {},
       {},
       -1,
       売上一件 + ";INSERT INTO 販売主力商品リスト (分類1ID, A) VALUES ('0000', '')"},
      // The report set from the statements: "閉じる" answers Esc; unloading
      // saves the placement.
      {"各_決算書_報告用",
       {"項目:mnu決算書", "各_決算書", "釦:Com報告用決算書"},
       {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}},
       true},
      // The hand-set stock: キャンセル answers Esc; every way but its two
      // setting buttons hands back -1 and stores nothing; it centres itself.
      // Called for a month the book does not hold, it shows no stock.
      {"各_決算書_棚卸し額設定",
       {"項目:mnu決算書", "各_決算書", "釦:Com在庫額設定"},
       {{"Esc", true, "-1", true}, {"釦:Comキャンセル", true, "-1", true}, {"箱", true, "-1", true}},
       false,
       {},
       {},
       {},
       "FUN棚卸し額設定",
       {"209901"}},
      // The product card for changes from the menu: "閉じる" answers Esc,
      // nothing typed is asked about; closed with its search frame it saves
      // the placement.
      {"商品_マスター登録",
       {"項目:mnu登録済み商品変更"},
       {{"Esc", true, {}, true}, {"釦:Comキャンセル", true, {}, true}, {"箱", true, {}, true}},
       true},
      // The quote picker: キャンセル answers Esc; every way out but a choice
      // hands back "キャンセル"; closing saves the placement.
      {"選択_見積書",
       {"項目:mnu見積書の作成", "見積書作成", "釦:Com見積書参照"},
       {{"Esc", true, "キャンセル"}, {"釦:Comキャンセル", true, "キャンセル"}, {"箱", true, "キャンセル"}},
       true,
       {},
       {},
       {},
       "fun_MT選択",
       {"見積書TBL"},
       -1,
       見積一件},
      // The quote's preview, for a stored quote reopened: its キャンセル is no
      // Esc button; closing saves the placement.
      {"見積書印刷",
       {"項目:mnu見積書の作成", "見積書作成", "答:選択_見積書=鍵:Return", "釦:Com見積書参照", "釦:Comプレビュー"},
       {{"Esc", false}, {"釦:Comキャンセル", true}, {"箱", true}},
       true,
       {},
       {},
       {},
       {},
       {},
       -1,
       見積一件},
      // The two pick lists of the labels: Esc presses キャンセル; it and the
      // box hand back no choice ("キャンセル", 0); they centre themselves, no
      // placement of their own.
      {"選択_バーコード単位",
       {"項目:MNUバーコードラベル印刷", "バーコードラベル作成_印刷", "札:Txt容量", "釦:Com単位参照"},
       {{"Esc", true, "キャンセル"}, {"釦:Comキャンセル", true, "キャンセル"}, {"箱", true, "キャンセル"}},
       false,
       {},
       {},
       {},
       "Fun単位名"},
      {"選択_バーコードタイプ",
       {"項目:MNUバーコードラベル印刷", "バーコードラベル作成_印刷", "釦:COMラベル用紙設定", "バーコードラベル用紙設定",
        "釦:Comタイプ参照"},
       {{"Esc", true, "0"}, {"釦:Comキャンセル", true, "0"}, {"箱", true, "0"}},
       false,
       {},
       {},
       {},
       "Funタイプ番号"},
      // The issued labels, with one in stock: キャンセル answers Esc;
      // unloading saves the placement.
      {"バーコードラベル_リスト",
       {"項目:MNUバーコードラベル印刷", "バーコードラベル作成_印刷", "釦:Com作成済リスト選択"},
       {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}},
       true,
       {},
       {},
       {},
       {},
       {},
       -1,
       "INSERT INTO バーコードラベル通常TBL (商品コード, 型式, 仕入単価, 売単価, 税込単価, バーコード, 管理, 登録日付) "
       "VALUES ('100001', 'りんご', 80, 100, 110, '2000000000015', 1, '2026/12/01')"},
      // The address-label sheets: キャンセル is no Esc button and hands back
      // "キャンセル"; the box hands back the number handed in; edits go
      // without a question; placed by the DM screen, no placement saved.
      {"ラベル用紙設定",
       {"項目:mnu宛名_名簿_台帳印刷", "顧客_DM印刷", "釦:Optラベル", "釦:COMラベル用紙設定"},
       {{"Esc", false}, {"釦:Comキャンセル", true, "キャンセル", true}, {"箱", true, "0", true}},
       false,
       "TextLEFT",
       "1",
       {},
       "Funラベル番号設定",
       {"0"}},
      // The name block designer: キャンセル answers Esc; nothing is written
      // nor asked; it centres itself.
      {"設定_自社名欄デザイン",
       {"項目:mnu請求書デザイン変更", "設定_請求書デザイン", "釦:Com自社名欄の編集"},
       {{"Esc", true, {}, true}, {"釦:Comキャンセル", true, {}, true}, {"箱", true, {}, true}},
       false},
      // The cheque, from the payables ledger's "閉じる" pressed with the right
      // button and Shift, and its layout designer: "閉じる" is no Esc button;
      // what was typed goes without a question; closing saves the placement.
      {"Form小切手印刷",
       {"項目:mnu買掛帳買掛一覧", "各_買掛金帳", "Shift右:Comキャンセル"},
       {{"Esc", false}, {"釦:Comキャンセル", true, {}, true}, {"箱", true, {}, true}},
       true,
       "Txt金額",
       "123"},
      {"Form小切手デザイン設定",
       {"項目:mnu買掛帳買掛一覧", "各_買掛金帳", "Shift右:Comキャンセル", "Form小切手印刷", "釦:Comデザイン設定"},
       {{"Esc", false}, {"釦:Comキャンセル", true, {}, true}, {"箱", true, {}, true}},
       true,
       "Txt会社名"},
      // The instalment simulation: キャンセル answers Esc; F12 and End run the
      // completion, which checks and computes but leaves the window open as
      // its OK button is hidden; nothing typed is kept. Every close saves the
      // placement. Opened from the slip (SUB入力), every close hands back the
      // terms as shown, so an untouched window gives the slip's down payment
      // back.
      {"会計_割賦入力",
       {"項目:MNUクレジットシミュレーション"},
       {{"Esc", true, "1000", true},
        {"釦:Comキャンセル", true, "1000", true},
        {"箱", true, "1000", true},
        {"鍵:F12", false, {}, false, {}, 割賦の点検},
        {"鍵:End", false, {}, false, {}, 割賦の点検}},
       true,
       "Txt顧客名",
       "出口の確認",
       {},
       "SUB入力",
       {"", "", "0000", "", "分割払い", "0", "0", "1000", "0", "0", "0", "0", "0", "0", "0", "0", "0", "", "", "", "",
        "", "", "2026/04/01"},
       5},
      // Stocktaking and its count sheet (a right click on 棚卸表印刷 shows
      // it): "閉じる" answers Esc; unloading saves the placement. A counted
      // quantity is stored as its box is left.
      {"会計_在庫調整",
       {"項目:mnu棚卸し作業"},
       {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}},
       true,
       "Lbl_5#2",
       "7",
       "SELECT count(*) FROM 在庫合せ用TBL WHERE 商品ID = '100001' AND 実在数量 = ?",
       {},
       {},
       -1,
       管理商品の仕込み +
           ";INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 貸借区分, 処理年月) SELECT '10000003', '100001', 0, 1, "
           "MAX(処理年月) FROM 各月度の締日税率年度"},
      {"会計_在庫棚卸表",
       {"項目:mnu棚卸し作業", "会計_在庫調整", "右釦:Com棚卸表"},
       {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}},
       true},
      {"商品出納帳", {"項目:mnu商品出納帳"}, {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}}, true},
      // F5 in the receipt voucher's party box: cancel, Esc and the close box
      // hand back no party; it is centred, no placement of its own.
      {"伝票番号抽出",
       {"項目:mnu売掛入金処理", "会計_売掛買掛処理", "鍵:Return", "鍵:Return", "鍵:Return", "鍵:F5"},
       {{"Esc", true, ""}, {"釦:Comキャンセル", true, ""}, {"箱", true, ""}},
       false,
       {},
       {},
       {},
       "Fun伝票番号選択",
       {testsupport::試験月度}},
      // The receipt form, offered once the workstation issues receipts and a
      // cash receipt is in the book, and its journal chooser: the cancel
      // button answers Esc; closing saves the placement.
      {"レシート領収書",
       {"答:設定_環境=鍵:Esc", "項目:MNU環境設定", "項目:mnu領収書発行"},
       {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}},
       true,
       {},
       {},
       {},
       {},
       {},
       -1,
       領収書の仕込み},
      {"レシート領収書発行データ選択",
       {"答:設定_環境=鍵:Esc", "項目:MNU環境設定", "項目:mnu領収書発行", "レシート領収書", "釦:Com発行先選択"},
       {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}},
       true,
       {},
       {},
       {},
       {},
       {},
       -1,
       領収書の仕込み},
      // A goods line's breakdown comments (a click on the line's category):
      // cancel, Esc and the close box leave the scratch rows as they were,
      // without a question; the opener places it.
      {"商品内訳コメント",
       {"鍵:F11", "会計_仕入売上処理", "打:4901234567894", "鍵:Return", "札:Lbl品種#0"},
       {{"Esc", true, {}, true}, {"釦:Comキャンセル", true, {}, true}, {"箱", true, {}, true}},
       false,
       {},
       {},
       {},
       {},
       {},
       -1,
       管理商品の仕込み},
      // The read-only journal view from the browser: "戻  る" answers Esc;
      // closing saves the placement.
      {"補_仕訳データ画面表示",
       {"項目:mnu仕訳データーの確認", "補_仕訳データー修正", "札:Lbl_0#1", "釦:Com開始"},
       {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}},
       true,
       {},
       {},
       {},
       {},
       {},
       -1,
       現金売上の仕込み},
      // The template editor and the exchange screens of the template list:
      // centred, no placement; "閉じる" writes nothing and asks nothing, and
      // Esc and the box do the same; the exchange screens' cancel buttons
      // answer Esc.
      {"補_仕訳簡単設定登録",
       {"項目:mnu簡単入力編集", "補_仕訳簡単入力", "釦:Com新規登録"},
       {{"Esc", true, {}, true}, {"釦:Comキャンセル", true, {}, true}, {"箱", true, {}, true}},
       false},
      {"補_仕訳簡単データ送信",
       {"項目:mnu簡単入力編集", "補_仕訳簡単入力", "釦:Comデータ作成"},
       {{"Esc", true}, {"釦:Com科目作成開始キャンセル", true}, {"箱", true}},
       false},
      {"補_仕訳簡単データ受信",
       {"項目:mnu簡単入力編集", "補_仕訳簡単入力", "釦:Com取込み"},
       {{"Esc", true}, {"釦:Com取込みキャンセル", true}, {"箱", true}},
       false},
      // The new account from the account editor's add button: キャンセル
      // writes nothing without a question, Esc and the box the same; it is
      // placed by the editor. Its class table (科目区分参照 while the code
      // box has the focus): キャンセル answers Esc and picks nothing, the box
      // neither; closing saves its placement.
      {"補_勘定科目新規登録",
       {"項目:mnu勘定科目の追加訂正", "補_勘定科目編集", "釦:Com追加"},
       {{"Esc", true, {}, true}, {"釦:Comキャンセル", true, {}, true}, {"箱", true, {}, true}},
       false},
      {"補_勘定科目区分表",
       {"項目:mnu勘定科目の追加訂正", "補_勘定科目編集", "釦:Com追加", "補_勘定科目新規登録", "釦:Com科目区分表参照"},
       {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}},
       true},
      // The old-month guard, refusing to delete a journal of the opening
      // month: its OK (ComNO) answers "go back"; Esc and the frame's box do
      // the same, as the caller goes on only on "go on". The caller places
      // it.
      {"補_月度外のデータ変更監視",
       {"項目:mnu入力済データー修正", "補_仕訳データー修正", "札:Lbl_0#1", "釦:Com開始", "会計_振替入力",
        "釦:Com伝票削除"},
       {{"Esc", true}, {"釦:ComNO", true}, {"箱", true}},
       false,
       {},
       {},
       {},
       {},
       {},
       -1,
       QString(振替の仕込み).replace("10000001", "10000002")},
      // The working month, from the menu screen's book month: キャンセル
      // answers Esc; closing saves the placement.
      {"月度の変更",
       {"釦:Com各種帳簿作成", "札:Frame帳簿1"},
       {{"Esc", true}, {"釦:Comキャンセル", true}, {"箱", true}},
       true},
  };
  return t;
}

namespace {

void 段を踏む(店& shop, QWidget* 窓, const QString& 段) {
  const QString 種 = 段.section(':', 0, 0), 名 = 段.section(':', 1);
  if (種 == "項目") shop.メニュー(名);
  else if (種 == "釦" && 窓 == shop.メニュー画面()) shop.メニュー画面の釦(名);
  else if (種 == "釦") {
    // A label that opens a screen on a press is pressed as a button is.
    QWidget* c = 部品(窓, 名);
    if (auto* b = qobject_cast<QAbstractButton*>(c)) 押す(b);
    else if (c) {
      落ち着く();
      desktop_input::クリック(c);
      落ち着く();
    }
  }
  else if (種 == "鍵") キー(Qt::Key(QKeySequence::fromString(名)[0].key()));
  else if (種 == "入") 入力(部品<QLineEdit>(窓, 名.section('=', 0, 0)), 名.section('=', 1));
  else if (種 == "打") 打つ(名);
  else if (種 == "札" || 種 == "右釦" || 種 == "Shift右") {
    QWidget* c = 名.contains('#') ? 要素<QWidget>(窓, 名.section('#', 0, 0), 名.section('#', 1).toInt())
                                  : 部品(窓, 名);
    QVERIFY2(c, qPrintable(段));
    落ち着く();
    if (種 == "札") desktop_input::クリック(c);
    else desktop_input::クリック(c, {}, Qt::RightButton, 種 == "Shift右" ? Qt::ShiftModifier : Qt::NoModifier);
    落ち着く();
  } else QFAIL(qPrintable("unknown step " + 段));
}

// The steps on the window at hand; an answer step leaves the modal screen
// that the step after it opens.
void 段々を踏む(店& shop, QWidget* 窓, const QStringList& 段) {
  for (int i = 0; i < 段.size(); ++i) {
    if (!段[i].startsWith("答:")) {
      段を踏む(shop, 窓, 段[i]);
      continue;
    }
    const QString 答 = 段[i].mid(2), 画面名 = 答.section('=', 0, 0), 出方 = 答.section('=', 1);
    QVERIFY2(i + 1 < 段.size(), qPrintable(段[i] + " answers no step"));
    待ち受け 待(画面名, [&](QWidget* w) { 段を踏む(shop, w, 出方); });
    段を踏む(shop, 窓, 段[++i]);
    QVERIFY2(待.済み(), qPrintable(画面名 + " did not open: " + 状況()));
  }
}

}  // namespace

void 仕込む(const QString& 仕込み) {
  for (const QString& q : 仕込み.split(';', Qt::SkipEmptyParts)) 値(q.trimmed());
}

// The window the screen under test was opened from: the menu screen's window
// or that of the screen passed last on the road.
QPointer<QWidget> 開いた窓;

// A screen passed on the road, or one whose way out was ignored, is closed
// as a program would, its own questions answered.
void 片付け(QWidget* w) {
  if (!w || !w->isVisible()) return;
  if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
  else w->close();
  QCoreApplication::processEvents();
}

namespace {

// Walks the road from the window at hand to the screen 目標 and runs 操作 on
// it while it is up, modal or not; the screens passed are closed afterwards.
void 辿る(店& shop, QWidget* 窓, QStringList 道, const QString& 目標, const std::function<void(QWidget*)>& 操作) {
  QStringList 段;
  while (!道.isEmpty() && 道.first().contains(':')) 段 << 道.takeFirst();
  const QString 次 = 道.isEmpty() ? 目標 : 道.takeFirst();
  // Taken now: a step may close the screen at hand (the initial setup takes
  // the menu screen's place), not its window.
  const QPointer<QWidget> 元 = 窓->window();
  bool 着いた = false;
  const auto 着 = [&](QWidget* w) {
    着いた = true;
    if (次 == 目標) {
      開いた窓 = 元;
      操作(w);
      return;
    }
    QPointer<QWidget> p(w);
    辿る(shop, w, 道, 目標, 操作);
    片付け(p);
  };
  {
    待ち受け 待(次, 着);
    段々を踏む(shop, 窓, 段);
  }
  if (!着いた)
    if (QWidget* w = 店::画面(次)) 着(w);
  QVERIFY2(着いた, qPrintable(次 + " did not open: " + 状況()));
}

}  // namespace

void 開く(店& shop, const 画面& s, const std::function<void(QWidget*)>& 操作) {
  仕込む(s.仕込み);
  bool 済 = false;
  const auto 着 = [&](QWidget* w) {
    済 = true;
    // A person acts on the screen once the window system has made it the
    // active window.
    QTRY_VERIFY2_WITH_TIMEOUT(w->isActiveWindow(), qPrintable(状況()), 窓待ち上限);
    操作(w);
  };
  if (s.道.isEmpty() && !s.手続き.isEmpty()) {
    待ち受け 待(s.名前, 着);
    QPointer<QWidget> w = screen_registry::作成(s.名前, shop.メニュー画面());
    screen_registry::呼出し(w, s.手続き, s.引数);
    delete w;
  } else {
    辿る(shop, shop.メニュー画面(), s.道, s.名前, 着);
  }
  QVERIFY2(済, qPrintable(s.名前 + " not reached"));
}

}  // namespace acceptance
