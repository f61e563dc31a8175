/*
 * Fills the global fixed-account IDs by looking up each name in the chart. Journal posting and the
 * browser's kind filters compare against these globals, so this has to run before either.
 */
#include "books/fixed_accounts.h"

#include <QString>

#include "common/globals.h"
#include "common/lookups.h"
#include "common/settings.h"

void 固定科目ID設定() {
  // The names as the chart stores them, inner blanks included.
  struct 固定科目 {
    const char* 科目名;
    QString* 変数;
  };
  const 固定科目 一覧[] = {
      {"現    金", &現金科目ID},       {"当座預金", &当座預金科目ID},     {"受取手形", &受取手形科目ID},
      {"売 掛 金", &売掛金科目ID},     {"割賦売掛金", &割賦売掛金科目ID}, {"商    品", &商品科目ID},
      {"支払手形", &支払手形科目ID},   {"買 掛 金", &買掛金科目ID},       {"消 費 税", &消費税科目ID},
      {"先期繰越金", &先期繰越金科目ID}, {"先期利益", &先期利益科目ID},   {"当期利益", &当期利益科目ID},
      {"現金売上", &現金売上科目ID},   {"掛 売 上", &掛売上科目ID},       {"割賦売上", &割賦売上科目ID},
      {"売上値引き", &売上値引き科目ID}, {"仕    入", &仕入科目ID},       {"仕入割戻", &仕入割戻科目ID},
      {"諸    口", &諸口科目ID},       {"残高", &残高科目ID},
  };
  // Each entry points at its global, so running this again simply overwrites every ID.
  for (const 固定科目& k : 一覧) *k.変数 = FUN科目ID取得(QString::fromUtf8(k.科目名));
  // The setting gives an account name, not an ID, hence two lookups.
  主力口座科目ID = FUN科目ID取得(FUN設定値読込み("主力口座"));
}
