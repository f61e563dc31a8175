/*
 * Reads and writes the shop's address sets as global settings; the set number picks the key list,
 * and keys and values pair up by position.
 */
#include "name_block/company_data.h"

#include "common/globals.h"
#include "common/settings.h"
#include "platform/db.h"

namespace 自社データ {

const QStringList& 設定項目一覧(組 g) {
  static const std::array<QStringList, 組数> 一覧 = {
      QStringList{"自社郵便番号", "自社住所1", "自社住所2", "自社社名", "自社電話"},
      QStringList{"葉書郵便番号", "葉書住所1", "葉書住所2", "葉書社名", "葉書電話"},
      QStringList{"レシート郵便番号", "レシート住所1", "レシート住所2", "レシート社名", "レシート電話"},
      QStringList{"領収書郵便番号", "領収書住所1", "領収書住所2", "領収書社名", "領収書電話"},
  };
  return 一覧[size_t(g)];
}

五項目 読込み(組 g) {
  五項目 r;
  const QStringList& k = 設定項目一覧(g);
  for (int i = 0; i < 項目数; ++i) r[size_t(i)] = FUN設定値読込み(k[i]);
  return r;
}

void 保存(組 g, const 五項目& 値) {
  db::Transaction t(共通接続);
  const QStringList& k = 設定項目一覧(g);
  for (int i = 0; i < 項目数; ++i) 設定値書込み(k[i], 値[size_t(i)]);
  t.commit();
}

void 全保存(const std::array<五項目, 組数>& 値) {
  db::Transaction t(共通接続);
  // 保存 opens a transaction of its own inside this one, so saving all sets relies on nested
  // transactions, with the outer commit last.
  for (組 g : {葉書, 基本, レシート, 領収書}) 保存(g, 値[size_t(g)]);
  t.commit();
}

}  // namespace 自社データ
