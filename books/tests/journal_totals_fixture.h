#pragma once
// The books of the account totals tests: month areas 202501..202604, a
// customer, a product and four journals in the months and on the accounts
// the changes touch.
#include <QDate>
#include <QDateTime>

#include "books/journal_lines.h"
#include "books/tests/books_fixture.h"
#include "books/tests/posting_support.h"
#include "common/globals.h"

namespace 科目月計試験 {

inline void 準備() {
  帳簿試験::月度作成("202501", "202604");
  勘定科目最大登録数 = 300;
  記帳試験::顧客登録("100001", "山田");
  記帳試験::商品登録("P1", "冷蔵庫");
  仕訳時計 = [] { return QDateTime(QDate(2026, 4, 15), QTime(10, 0, 0)); };
  // lines in the months around the changes, on the accounts they touch
  帳簿試験::仕訳("10000001", "202604", "1121", "4112", 5000);
  帳簿試験::仕訳("10000002", "202602", "1111", "4111", 100);
  帳簿試験::仕訳("10000003", "202604", "5711", "1111", 700);
  帳簿試験::仕訳("10000004", "202604", "5711", "1111", 300);
}

}  // namespace 科目月計試験
