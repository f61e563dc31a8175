#pragma once
// The starter book file: the schema with its seed rows, every global
// settings key with its default, and one month area.
#include <QDate>
#include <QString>
#include <QStringList>

namespace 立上ブック {

// Writes a clean book file with the month area 月度 ("yyyymm"). The file is
// built beside its target and renamed into place when complete.
void 作成(const QString& file, const QString& 月度);

// The month area a starter book gets unless told: the month before 今日 (the
// build's day). Business starts after the book's last month, so a new book's
// working date then falls in the month it is first used, not in the next.
QString 既定月度(const QDate& 今日);

}  // namespace 立上ブック
