#pragma once
// The starter book file: the schema with its seed rows, every global
// settings key with its default, and one month area.
#include <QString>
#include <QStringList>

namespace 立上ブック {

// Names of the schema scripts in the order they run.
QStringList スクリプト一覧();
// The text of one schema script.
QString スクリプト(const QString& name);

// Writes a clean book file with the month area 月度 ("yyyymm"). The file is
// built beside its target and renamed into place when complete.
void 作成(const QString& file, const QString& 月度);

}  // namespace 立上ブック
