#pragma once
// The six account rows of an entry screen as widgets: the states the
// account rules decide, put on the boxes.
#include <QString>
#include <array>

#include "books/account_rules.h"

class QLineEdit;

struct 科目枠群 {
  std::array<QLineEdit*, 科目行数> Txt種別名{};
  std::array<QLineEdit*, 科目行数> Txt金額欄{};
  std::array<QLineEdit*, 科目行数> Txt税金額欄{};
};

// The rows as an entry screen of 処理区分 starts them: account names of the
// presets, colours and locks. Amounts are left as they are.
void 固定科目枠設定(const QString& 処理区分, 科目枠群& 枠);
// After a stored journal was loaded: each account box green when it holds a
// name, white when empty.
void 科目枠着色(科目枠群& 枠);
// The transfer screen: debit and credit boxes green where they hold a name;
// empty ones keep their colour.
void 振替科目枠着色(const std::array<QLineEdit*, 科目行数>& Txt振替借方科目,
                    const std::array<QLineEdit*, 科目行数>& Txt振替貸方科目);

// A box's background colour as RGB (科目枠_緑, 科目枠_白).
int 科目枠色(const QLineEdit* 枠);
