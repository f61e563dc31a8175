#pragma once
// The printed list of one classification or relation master: number, code,
// reading and name of every row in two columns of 50 lines, each page a
// print job of its own. The maintenance screen's print button runs it on the
// program's printer object as that printer stands (font, margins and
// orientation untouched).
#include <QString>
#include <cstdint>

#include "platform/printing.h"

// Prints the whole master 表名 ordered by 順列 on printing::Printer(), with
// 見出し (the master's caption) in every page heading. The table must be one
// of the four masters and the column one of its columns; anything else
// throws std::invalid_argument before a line is printed.
void MT_データー印刷(const QString& 見出し, const QString& 表名, const QString& 順列);

// The page heading at the top of the page: the caption and "No." with the
// page number, then a rule of 79 hyphens. 頁 goes up by one; past 32767 it
// throws std::overflow_error and prints nothing.
void ヘッター印刷(printing::キャンバス& 印字先, int16_t& 頁, const QString& 見出し);

// Ends the print job when 印字先 is the program's printer object; any other
// canvas (a preview) is left as it is.
void PLホーム(printing::キャンバス& 印字先);
