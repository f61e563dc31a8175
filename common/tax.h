#pragma once
// Consumption tax: the one place where tax is rounded, a tax-inclusive amount
// split back, and the rate in force found. The rounding rule is the global
// setting 消費税端数処理 ("切捨て", "四捨五入", "切上げ"), read at every call;
// any other value makes the rounding operations give 0.
//
// The amount operations take the rate in percent (8 for 8 %); the rate table
// and the two rate lookups hold it as a fraction (0.08).
#include <QString>
#include <QVariant>

// 税率 of the 消費税率TBL row with that 税率ID (a number or a numeric text).
// A missing row raises the no-current-row error.
double FUN税率取得(const QVariant& 税率ID);

// Tax of 金額 (a number, a numeric text, or empty for 0) at 税率 percent
// (a number or a text read from its leading number, so "8%" is 8).
// A 金額 text that is not numeric raises std::invalid_argument.
double FUN消費税額(const QVariant& 金額, const QVariant& 税率);

// 金額 plus its tax. A 金額 that is not numeric is first set to 0 in the
// caller's variable.
double FUN税込額(QVariant& 金額, const QVariant& 税率);
double FUN税込額(QString& 金額, const QVariant& 税率);
double FUN税込額(double 金額, const QVariant& 税率);

// The tax-exclusive part of 税込額 at 税率 percent, rounded so that the tax
// part (税込額 minus the result) follows the setting. A rate of -100 % has
// no such part and raises std::domain_error.
double FUN税抜額(double 税込額, double 税率);

// The rate (a fraction) in force for the class named 課税区分名 on 日付
// ("yyyy/mm/dd"; the working date 処理日付 when it is not a valid date);
// an unknown class name counts as class 1; 0 when no rate applies yet.
// A rate that stands in several rows of the class counts only from the
// latest of their dates; of the rates whose latest date has come, the one
// with the latest date is in force, and of two with the same date the one
// whose row has the greater 税率ID.
double FUN適用税率(const QString& 日付, const QString& 課税区分名);
