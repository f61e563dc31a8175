#pragma once
// The fixed accounts the input hints name, looked up by name in the chart of
// 共通接続 as the start-up sequence sets them, for the tests of the areas
// below the books.
#include <QString>

#include "common/globals.h"
#include "common/lookups.h"

namespace testsupport {

inline void 入力欄説明科目設定() {
  struct 科目 {
    const char* 科目名;
    QString* 変数;
  };
  const 科目 一覧[] = {
      {"現    金", &現金科目ID},     {"当座預金", &当座預金科目ID}, {"受取手形", &受取手形科目ID},
      {"支払手形", &支払手形科目ID}, {"買 掛 金", &買掛金科目ID},   {"現金売上", &現金売上科目ID},
      {"掛 売 上", &掛売上科目ID},   {"割賦売上", &割賦売上科目ID}, {"売上値引き", &売上値引き科目ID},
      {"仕入割戻", &仕入割戻科目ID},
  };
  for (const 科目& k : 一覧) *k.変数 = FUN科目ID取得(QString::fromUtf8(k.科目名));
}

}  // namespace testsupport
