#pragma once
// The monthly sales list's four workbooks: sales per day and sales form
// (形態別日計表), every sales line with its buyer (形態別売上一覧表), and sales
// per day of each shown staff member (担当別売上日計表) or department
// (部門別売上日計表). They read the month's sales lines and their goods costs
// in a few set queries, so their cost grows with the month, not the books.
// Each follows the common workbook steps and shows no end message.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

#include "reports/workbook_writing.h"

namespace workbook {

// One class-41 line of a journal of the month area, in the order
// 主仕訳.日付, 仕訳番号.
struct 売上行 {
  QString 仕訳番号;
  QString 日付;    // 主仕訳.日付 as stored
  QDate 日;        // its date part
  QString 摘要文;  // 主仕訳.摘要文
  QString 科目ID;
  double 金額 = 0;  // 金額 x 貸借区分 x -1
  double 原価 = 0;  // FUN売上原価 of the journal and account
  QVariant 担当者;
  QVariant 部門1;
  QString 売上先ID;  // FUN売上先ID of the journal
};

// The sales lines of journals whose 主仕訳.処理年月 is the month area.
std::vector<売上行> 月度売上行一覧(const QString& 処理年月);

// What the day tables take of a sales line: the same lines, amounts and
// costs as 月度売上行一覧, without the texts only the line lists show.
struct 日計行 {
  QDate 日;  // date part of 主仕訳.日付
  QString 科目ID;
  double 金額 = 0;
  double 原価 = 0;
};
// Hands every sales line of the month area to 各行, journal by journal.
void 月度日計行走査(const QString& 処理年月, const std::function<void(const 日計行&)>& 各行);

// The day-of-month slot of a date in the period: a date before it counts
// on the first day, one after it on the last.
int 日付枠(QDate 日, QDate 開始日, QDate 終了日);

// Rounded to three decimals, a half to the even neighbour.
double 三桁丸め(double 値);

// Share in percent with one decimal; 20000 when 全体 is 0.
double FUN構成比(double 部分, double 全体);

// The month's sales over every class-41 line of 仕訳帳 booked in it; 0 when
// there is none.
double FUN月度売上合計(const QString& 処理年月);

// 仕客ID of the journal's first goods line; "" when it has none.
QString FUN売上先ID(const QString& 仕訳番号);

}  // namespace workbook

// Sums the month area per day and sales form and writes 形態別日計表.xls.
書込み結果 EXCEL_形態別日計表_集計(const QString& 処理年月, const QString& 保存先フォルダー);

// Every sales line of the month area: 形態別売上一覧表.xls.
書込み結果 EXCEL_形態別売上一覧表_書込み(const QString& 処理年月, const QString& 保存先フォルダー);

// Day sums per shown staff member: 担当別売上日計表.xls.
書込み結果 EXCEL_担当別売上日計表_書込み(const QString& 処理年月, const QString& 保存先フォルダー);
// Day sums per shown department, "未区分" last when the month has sales
// without a department (9999): 部門別売上日計表.xls.
書込み結果 EXCEL_部門別売上日計表_書込み(const QString& 処理年月, const QString& 保存先フォルダー);
