#pragma once
// The hand-set month-end inventory: 在庫額 of the month area, which, once
// stored (0 too), replaces the stock value computed from the goods
// movements.
#include <QString>
#include <cstdint>
#include <optional>

#include "common/after_commit.h"

// The month's stored 在庫額 when the month has a row and it is not empty;
// otherwise FUN在庫集計額 of the month.
int32_t FUN今月度手動棚卸し額(const QString& 処理年月);

// Stores the amount as 在庫額 of the month area, then brings the transfers
// to retained earnings up to date; their failure leaves the amount stored
// and is given back for the caller to tell.
[[nodiscard]] 確定後失敗 手動棚卸し額保存(const QString& 処理年月, int32_t 金額);

// The box's amount: numeric text (thousands separators allowed) made a
// whole number; nothing for any other text, the empty one included, or an
// amount beyond 32 bits.
std::optional<int32_t> 棚卸し額読取り(const QString& 文字列);
