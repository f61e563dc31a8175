#pragma once
// The address-label sheet layouts of ラベル設定値 as the sheet editor keeps
// them: rows 1 to 99 written by the editor, row 0 the starting layout.
#include <QString>
#include <QStringList>
#include <optional>

#include "direct_mail/address_labels.h"

// The shortest decimal text of a Single ("42.3", "70", "210.5").
QString 短小数(float 値);
// " [ 幅:70 * 高:42.3 ]   3行 * 7段": the description the editor stores.
QString ラベル説明(const ラベル設定& 設定);
// Sheet totals: left margin + columns × width + gaps (no right margin), and
// the same downwards.
float 横合計(const ラベル設定& 設定);
float 縦合計(const ラベル設定& 設定);

// "05   description" for every row, in NO order.
QStringList ラベル一覧();
// The row of that number.
std::optional<ラベル設定> ラベル設定行(int NO);
// Updates the row of NO, or appends it, in one transaction.
void ラベル設定値保存(int NO, const ラベル設定& 設定);
void ラベル設定値削除(int NO);
// The smallest number from 1 to 99 no row uses; 0 when all are taken.
int 空きラベル番号();
