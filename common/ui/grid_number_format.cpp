/*
 * Rewrites a column's cells in place through the number each text holds without its commas,
 * leaving row 0 alone.
 */
#include "common/ui/grid_number_format.h"

#include "common/text_helpers.h"
#include "platform/format.h"
#include "platform/ui/grid.h"

void 列を桁区切り(FlexGrid* g, int 列, int 最終行) {
  for (int r = 1; r <= 最終行; ++r) {
    QString t = g->TextMatrix(r, 列);
    g->setTextMatrix(r, 列, vb::Format(FUNコンマ除去数値(t), QStringLiteral("#,###")));
  }
}

void 列の桁区切り解除(FlexGrid* g, int 列, int 最終行) {
  for (int r = 1; r <= 最終行; ++r) {
    QString t = g->TextMatrix(r, 列);
    // Fifteen significant digits keep 1234567 as it is; six would give "1.23457e+06".
    g->setTextMatrix(r, 列, QString::number(FUNコンマ除去数値(t), 'g', 15));
  }
}
