#pragma once
// The customer inquiries' workbooks: the working list TEMP_抽出済みデータ
// with the customers' purchase records or owned goods, one line per list
// row, under the name the user typed as the inquiry's title.
#include <QString>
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

// 並び順 1: by 顧客かな名, else by 訪問順; within either by 購入年月日.
// A ファイル名 that cannot name a file is refused with the save-place message
// before anything is written. No end message.
書込み結果 EXCEL_購入記録_書込み(const QString& 保存先フォルダー, int16_t 並び順, const QString& ファイル名,
                               const workbook::進捗表示& 進捗 = {});
書込み結果 EXCEL_保有記録_書込み(const QString& 保存先フォルダー, int16_t 並び順, const QString& ファイル名,
                               const workbook::進捗表示& 進捗 = {});

// Rows of テーブル名 (a table the program names) whose 顧客ID is the ID.
int16_t FUN顧客レコード数(const QString& 顧客ID, const QString& テーブル名);
