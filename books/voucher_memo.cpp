/*
 * Shifts memos up one index from the tail, so none is copied twice.
 */
#include "books/voucher_memo.h"

std::array<QString, 11> 摘要文履歴;

void 摘要文履歴追加(const QString& 文) {
  if (文.trimmed().isEmpty()) return;
  for (int i = 1; i <= 10; ++i)
    if (摘要文履歴[i] == 文) return;
  摘要文履歴[0] = 文;
  for (int i = 10; i >= 1; --i) 摘要文履歴[i] = 摘要文履歴[i - 1];
}
