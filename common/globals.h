#pragma once
// 共通変数: the program-wide variables. One process, one thread; the start-up
// sequence sets them again on each of its runs.
#include <QDate>
#include <QString>
#include <array>
#include <cstdint>

#include "platform/db.h"

// The one connection to the book file, used by every query.
extern db::Connection 共通接続;

extern QString データ領域パス;  // the data folder, ends with "/"
extern QString 帳簿ファイル名;  // "財務.MDB"
extern QString 運用形態;        // "サーバー" or "クライアント"
extern int16_t 本機担当ID;
extern QString 最新処理年月;  // "yyyymm"
extern QString 現在処理年月;  // "yyyymm"
extern QString 処理日付;      // "yyyy/mm/dd"
extern QString 日付エラー文;
extern QString 主プリンター名;
extern QString 起動時CapsLock状態;  // "ON" / "OFF"
extern int32_t 編集可能月数;
extern QString 現在処理項目;

// The era table as loaded: index 1..7 in end-date order; row and column 0 unused.
extern std::array<std::array<QString, 4>, 8> 年号名配列;
extern std::array<QDate, 8> 年号終了日配列;
extern int16_t OS対応年号数;
extern QDate OS年号有効終了日;

// Capacity limits and classification captions.
extern int16_t 仕入先最大登録数;
extern int16_t 顧客最大登録数;
extern int16_t 勘定科目最大登録数;
extern QString 分類1見出し;
extern QString 分類2見出し;
extern QString 分類3見出し;

// 科目ID of each fixed account and of the main bank account.
extern QString 現金科目ID, 当座預金科目ID, 受取手形科目ID, 売掛金科目ID, 割賦売掛金科目ID, 商品科目ID,
    支払手形科目ID, 買掛金科目ID, 消費税科目ID, 先期繰越金科目ID, 先期利益科目ID, 当期利益科目ID,
    現金売上科目ID, 掛売上科目ID, 割賦売上科目ID, 売上値引き科目ID, 仕入科目ID, 仕入割戻科目ID,
    諸口科目ID, 残高科目ID, 主力口座科目ID;

// The book file's full path: データ領域パス + 帳簿ファイル名.
QString 帳簿ファイルパス();
