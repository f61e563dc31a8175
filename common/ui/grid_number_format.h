#pragma once
// Thousands separators on a grid column of amounts, taken off while the
// column is sorted as numbers and put back after.
class FlexGrid;

// Rows 1 to 最終行 of column 列 as "#,###".
void 列を桁区切り(FlexGrid* g, int 列, int 最終行);

// Rows 1 to 最終行 of column 列 back to plain numbers.
void 列の桁区切り解除(FlexGrid* g, int 列, int 最終行);
