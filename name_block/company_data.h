#pragma once
// The shop's four simple data sets (financial statements, postcards, the
// receipt's simple name, the receipt form): five global settings keys
// each, in the order postal code, address 1, address 2, name, telephone.
#include <QString>
#include <QStringList>
#include <array>

namespace 自社データ {

enum 組 { 基本 = 0, 葉書 = 1, レシート = 2, 領収書 = 3 };
inline constexpr int 組数 = 4;
inline constexpr int 項目数 = 5;

using 五項目 = std::array<QString, 項目数>;

// The keys of a set in the writing order.
const QStringList& 設定項目一覧(組 g);
五項目 読込み(組 g);
// Writes the set; a value empty after trimming is stored as one blank.
void 保存(組 g, const 五項目& 値);
// The four sets in the order postcard, own, receipt, receipt form, in one
// transaction.
void 全保存(const std::array<五項目, 組数>& 値);

}  // namespace 自社データ
