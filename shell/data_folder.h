#pragma once
// Finding the data folder and filling a new one with the starter data.
#include <QString>

// The data folder from Path_NAME.dat of the program folder 既定パス (the
// default data folder when none is stored). Asks for a missing medium; may
// write Path_NAME.dat or end the program.
QString FUNデータ領域取得(const QString& 既定パス);

// Copies the starter book file of the program folder and its pictures into
// データ領域パス. A book file already there is never replaced. Ends the
// program when there is no starter book file. True when the book file was
// copied.
bool 立上用データ導入();
