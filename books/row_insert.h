#pragma once
// Appends several rows with one statement: a posting writes up to thirty
// goods rows at a time, and one statement is parsed once.
#include <QList>
#include <algorithm>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "common/globals.h"

namespace 記帳内部 {

// 表と列 is "表 (列, 列, ...)"; every row holds one value per column.
inline void 複数行追加(const QString& 表と列, const QList<QVariantList>& 行一覧) {
  // As many rows a statement as keep it within the 999 bound values every
  // SQLite build takes; the statement is prepared once per row count.
  const qsizetype 列数 = 行一覧.isEmpty() ? 1 : std::max<qsizetype>(1, 行一覧.front().size());
  const qsizetype 一度に = std::max<qsizetype>(1, 999 / 列数);
  for (qsizetype 始 = 0; 始 < 行一覧.size(); 始 += 一度に) {
    const qsizetype 数 = std::min(一度に, 行一覧.size() - 始);
    const QString 一行 = "(" + QStringList(QList<QString>(行一覧[始].size(), QStringLiteral("?"))).join(", ") + ")";
    QStringList 行;
    QVariantList 値;
    for (qsizetype i = 始; i < 始 + 数; ++i) {
      行 << 一行;
      値 += 行一覧[i];
    }
    db::exec(共通接続, "INSERT INTO " + 表と列 + " VALUES " + 行.join(", "), 値);
  }
}

// Placeholders for a bound IN list of n values.
inline QString 値並び(qsizetype n) { return QStringList(QList<QString>(n, QStringLiteral("?"))).join(", "); }

}  // namespace 記帳内部
