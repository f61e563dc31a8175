#pragma once
// VB's Format for the number and text patterns the screens and printouts
// use. Dates are formatted by common/dates, not here.
//
// Number patterns: "#" is a digit or nothing, "0" a digit or zero, the
// first "." the decimal point, a "," among the integer placeholders asks for
// thousands separators; every other character is copied as it stands before
// or after the number ("#,#0円", "#,# "). The value is rounded to the
// pattern's decimals, half away from zero, on its 15-digit decimal form (as
// VB does: 2.675 with "0.00" gives 2.68). Without a "0" before the point an
// integer part of 0 writes nothing: 0 with "#,###" is the empty text, 0.5
// with "###.0" is ".5". A negative value gets "-" in front of everything; a
// value that rounds to zero gets no sign.
//
// Text patterns: each "@" is a character of the text or a blank, filled from
// the right, so "@@@@@@" right-aligns in six characters; a longer text stays
// whole; other characters of the pattern are copied in place. A number
// given a text pattern is written first as VB writes it (15 digits, "8" for
// 8.0).
#include <QString>

namespace vb {

QString Format(double value, const QString& pattern);

// A pattern with "@" formats the text; otherwise numeric text (IsNumeric)
// is formatted as its number and any other text comes back unchanged.
QString Format(const QString& text, const QString& pattern);

// Whether the text reads as a number: blanks around it, an optional sign,
// digits with or without thousands separators, an optional decimal point
// with digits. The number goes to *value when given.
bool IsNumeric(const QString& text, double* value = nullptr);

// QString::toDouble of the text trimmed, with a plain whole number (an
// optional "-" and up to 15 digits) read directly: the same value.
double 数値読取(const QString& text, bool* ok);

}  // namespace vb
