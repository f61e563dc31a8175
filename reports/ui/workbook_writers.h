#pragma once
// The three writers that copy a screen's list grid cell by cell into a
// workbook, with the screen's progress bar. Each shows the end message after
// a write, or its failure message, and says what it did.
#include <QString>

#include "reports/workbook_writing.h"

class FlexGrid;
class QLabel;
class QProgressBar;
class QWidget;

// The generic writer: folder + ファイル名 + ".xls", the sheet named ファイル名.
// A name that cannot be a file name (a title box's text) is refused with the
// save-place message before anything is written.
書込み結果 EXCEL_グリッド_書込み(FlexGrid* 表, QProgressBar* 進捗, const QString& 保存先フォルダー,
                               const QString& ファイル名);
// The same with the screen's own "MSHFlexGrid1" and "ProgressBar1".
書込み結果 EXCEL_グリッド_書込み(QWidget* フォーム, const QString& 保存先フォルダー, const QString& ファイル名);

// The product picker's list: "在庫商品.xls", sheet "在庫商品".
書込み結果 EXCEL_在庫商品_書込み(FlexGrid* 表, QProgressBar* 進捗, const QString& 保存先フォルダー);
// With the picker's "MSFlexGrid1" and "ProgressBar1".
書込み結果 EXCEL_在庫商品_書込み(QWidget* フォーム, const QString& 保存先フォルダー);

// The cross tabulation: "販売分析.xls", sheet "販売分析"; cells that read as
// numbers go in as numbers; カウンター shows the remaining cells / 10; window
// events run after every cell and エクスポート中止FLAG = 1 stops the export
// (nothing written, no message).
書込み結果 EXCEL_販売分析_書込み(FlexGrid* 表, QProgressBar* 進捗, QLabel* カウンター,
                               const QString& 保存先フォルダー);
// With the screen's "MSHFlexGrid1", "ProgressBar1" and "Lblカウンター".
書込み結果 EXCEL_販売分析_書込み(QWidget* フォーム, const QString& 保存先フォルダー);
