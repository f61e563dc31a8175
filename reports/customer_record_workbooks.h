#pragma once
// The customer inquiries' workbooks: the working list TEMP_抽出済みデータ
// with the customers' purchase records or owned goods, one line per list
// row, under the name the user typed as the inquiry's title.
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>

#include "reports/workbook_writing.h"

namespace workbook {

// The calling screen's progress bar.
struct 進捗表示 {
  std::function<void(int)> 最大;
  std::function<void(int)> 値;
};

}  // namespace workbook

// The order of the customer record lists on screen, on paper and in the
// workbooks: 並び順 1 by 顧客かな名, else by 訪問順; then by 顧客ID, so that
// customers of one reading or visit order come out in a block each; within a
// customer by class and date. An ORDER BY list over the work table.
QString 顧客記録並び句(int16_t 並び順);
// The purchase records read a customer's history by date alone: kana or
// visit order, 顧客ID, then 購入年月日; rows of one day keep their fill order.
QString 購入記録並び句(int16_t 並び順);

// Whether a row of the owned-goods work table carries goods: a class name,
// a goods name or a date, or a price other than 0 (a customer without goods
// has one left-joined row with none of them).
bool 保有商品有り(const QString& 分類1名, const QString& 品名, const QString& 購入年月日, const QVariant& 購入価格);
// The same with the price read as a number.
bool 保有商品有り(const QString& 分類1名, const QString& 品名, const QString& 購入年月日, double 購入価格);

// Whether a row of the purchase-record work table carries a record: a class
// name, a goods name, a date or a second class, or a quantity or price other
// than 0.
bool 購入記録有り(const QString& 分類1名, const QString& 品名, const QString& 購入年月日, const QString& 分類2名,
              const QVariant& 数量, const QVariant& 購入価格);

// 並び順 as 購入記録並び句. A customer without records gets one
// "購入記録無し" line.
// A ファイル名 that cannot name a file is refused with the save-place message
// before anything is written. No end message.
書込み結果 EXCEL_購入記録_書込み(const QString& 保存先フォルダー, int16_t 並び順, const QString& ファイル名,
                               const workbook::進捗表示& 進捗 = {});
// The owned goods write one "保有記録無し" line for a customer without goods.
書込み結果 EXCEL_保有記録_書込み(const QString& 保存先フォルダー, int16_t 並び順, const QString& ファイル名,
                               const workbook::進捗表示& 進捗 = {});

// Rows of テーブル名 (a table the program names) whose 顧客ID is the ID.
int16_t FUN顧客レコード数(const QString& 顧客ID, const QString& テーブル名);
