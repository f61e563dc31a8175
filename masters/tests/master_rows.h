#pragma once
// What the classification tests start from: the captions a fresh book loads,
// and entries beside the "0000" row of each of the four masters.
#include <QString>

#include "common/globals.h"
#include "platform/db.h"

namespace masters_test {

inline void 既定見出し() {
  分類1見出し = QStringLiteral("品種");
  分類2見出し = QStringLiteral("メーカー");
  分類3見出し = QStringLiteral("分類３");
}

inline void 行追加(const QString& 表, const QString& コード, const QString& かな, const QString& 名) {
  db::exec(共通接続, "INSERT INTO " + db::識別子(表) + " VALUES (?, ?, ?)", {コード, かな, 名});
}

// 0005 魚, 0001 果物 and 0003 野菜, out of code order, in every master.
inline void 三件追加() {
  for (const char* 表 : {"MT_分類1", "MT_分類2", "MT_分類3", "MT_続柄"}) {
    行追加(QString::fromUtf8(表), "0005", "ｻｶﾅ", "魚");
    行追加(QString::fromUtf8(表), "0001", "ｸﾀﾞﾓﾉ", "果物");
    行追加(QString::fromUtf8(表), "0003", "ﾔｻｲ", "野菜");
  }
}

}  // namespace masters_test
