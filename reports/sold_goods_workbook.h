#pragma once
// The sold goods list of a range of month areas (販売商品リスト.xls): every
// goods line going out that is of a main goods class, was sold for 15,000
// yen or more, or is of a product bought in at 15,000 yen or more.
#include <QString>
#include <QStringList>

#include "reports/workbook_writing.h"

// The order texts of the goods-class analysis.
inline const QString 集計商品明細商品順 = QStringLiteral("集計商品明細商品順");  // class, journal
inline const QString 集計商品明細日付順 = QStringLiteral("集計商品明細日付順");  // date, journal

// 書込みなし when the range holds no goods line at all: nothing is saved and
// the previous workbook stays.
書込み結果 EXCEL_販売商品リスト_書込み(const QString& 保存先フォルダー, const QString& 開始年月, const QString& 終了年月,
                                    const QString& 並び順);

// The 分類1ID of 販売主力商品リスト in ascending order at positions 1.., with
// their count; position 0 stays empty.
void 主力分類一覧読込み(QStringList& 主力分類, int& 件数);
// The first position 1..件数 holding the class exactly, or -1.
int FUN主力分類位置(const QString& 分類1ID, int 件数, const QStringList& 主力分類);
