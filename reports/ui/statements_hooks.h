#pragma once
// The statements window's calls into other screens, replaceable by tests.
#include <QString>
#include <cstdint>
#include <functional>

namespace statements_hooks {

// FUN棚卸し額設定 of 各_決算書_棚卸し額設定: the month-end inventory chosen
// for the month, -1 when cancelled.
extern std::function<int32_t(const QString& 処理年月)> FUN棚卸し額設定;

// 決算書から元帳表示 of 各_総勘定元帳, after the ledger window was brought
// to the front (created on first use).
extern std::function<void(const QString& 処理年月, const QString& 科目ID)> 決算書から元帳表示;

}  // namespace statements_hooks
