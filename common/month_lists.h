#pragma once
// The items of the month and fiscal-year pick lists of the books, lists and
// analyses, and the tool tips of the account boxes of the entry screens.
// The combo and list boxes are filled by common/ui/month_list_boxes.h.
#include <QString>
#include <QStringList>
#include <optional>

// One item per month area after the first journal month (the smallest
// 主仕訳.処理年月, "0000" without journals) up to 上限処理年月, ascending, in
// era form ("H 21年 05月"). When there is none, the upper month alone.
QStringList 処理年月リスト項目(const QString& 上限処理年月);

// One item per stored fiscal-year label, ascending, each as the era year of
// its 1 January ("R06"); empty without month areas.
QStringList 処理年度リスト項目();

// The tool tip of an account box of the entry of 処理区分 ("仕入", "売上",
// "売掛入金", "買掛支払") whose text is the name of one of that kind's fixed
// accounts; nullopt for other kinds and other texts.
std::optional<QString> FUN入力欄説明(const QString& 処理区分, const QString& 欄の文字);

// Shows the colour dialog at 初期色 (a BGR long) and returns the chosen
// colour; -1 when it was cancelled or failed, so callers keep their colour.
int FUN色選択(int 初期色 = 0);
