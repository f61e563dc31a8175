#pragma once
// The customer record writers with the inquiry screen's "ProgressBar1".
#include <QString>
#include <cstdint>

#include "reports/customer_record_workbooks.h"

class QProgressBar;
class QWidget;

workbook::進捗表示 進捗バー表示(QProgressBar* 進捗);

書込み結果 EXCEL_購入記録_書込み(QWidget* フォーム, const QString& 保存先フォルダー, int16_t 並び順,
                               const QString& ファイル名);
書込み結果 EXCEL_保有記録_書込み(QWidget* フォーム, const QString& 保存先フォルダー, int16_t 並び順,
                               const QString& ファイル名);
