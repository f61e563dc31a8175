#pragma once
// What the quote entry screen works out without its window: the staff code
// typed into the staff box, the texts the header boxes show, and the paper
// settings of each kind.
#include <QString>
#include <cstdint>

// A staff box text that reads as a number: its value to a whole number
// (halves to even) when that fits a staff ID (16-bit); false otherwise, also
// for a code too large to be one, which then names no member.
bool 担当者コード解釈(const QString& 文字, int16_t& 担当ID);

// "1234567" as "123-4567"; a code of another length as it stands.
QString 郵便番号表示(const QString& 郵便番号);

// A month or day box on leaving: "5" → "05", "" → "00", "123" → "23".
QString 二桁表示(const QString& 文字);

// The global settings key of a paper option of the kind: P + 項目 with P
// "見積書" for a quote, "仮納品書" for any other kind.
QString 見積用紙設定名(const QString& 帳票区分, const QString& 項目);
// A stored paper size other than A4, A5 and B5 shows as "A4"; an
// orientation other than 縦 and 横 as "縦".
QString 用紙種類表示(const QString& 設定値);
QString 用紙向き表示(const QString& 設定値);
