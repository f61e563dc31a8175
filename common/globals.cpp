/*
 * Defines the storage of the program-wide variables and the values they hold until other code sets
 * them.
 */
#include "common/globals.h"

db::Connection 共通接続;

QString データ領域パス;
QString 帳簿ファイル名 = QStringLiteral("財務.MDB");
QString 運用形態 = QStringLiteral("サーバー");
int16_t 本機担当ID = 0;
QString 最新処理年月;
QString 現在処理年月;
QString 処理日付;
QString 日付エラー文;
QString 主プリンター名;
QString 起動時CapsLock状態;
int32_t 編集可能月数 = 12;
QString 現在処理項目;

std::array<std::array<QString, 4>, 8> 年号名配列;
std::array<QDate, 8> 年号終了日配列;
int16_t OS対応年号数 = 0;
QDate OS年号有効終了日;

int16_t 仕入先最大登録数 = 0;
int16_t 顧客最大登録数 = 0;
int16_t 勘定科目最大登録数 = 0;
QString 分類1見出し;
QString 分類2見出し;
QString 分類3見出し;

QString 現金科目ID, 当座預金科目ID, 受取手形科目ID, 売掛金科目ID, 割賦売掛金科目ID, 商品科目ID,
    支払手形科目ID, 買掛金科目ID, 消費税科目ID, 先期繰越金科目ID, 先期利益科目ID, 当期利益科目ID,
    現金売上科目ID, 掛売上科目ID, 割賦売上科目ID, 売上値引き科目ID, 仕入科目ID, 仕入割戻科目ID,
    諸口科目ID, 残高科目ID, 主力口座科目ID;

// Joined without a separator, so the folder must already end with "/"; while it is empty, the
// result is the bare file name.
QString 帳簿ファイルパス() { return データ領域パス + 帳簿ファイル名; }
