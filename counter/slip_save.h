#pragma once
// The texts of a slip's save without its window: the confirmation and the
// refusal of two sales rows against one counter account.
#include <QString>
#include <array>

#include "books/journal_lines.h"

struct 保存確認内容 {
  QString 入力モード;
  QString 処理項目;
  QString 月度;      // the month box as shown
  QString 仕訳番号;  // the journal under correction
  std::array<QString, 科目行数> 種別名;
  std::array<QString, 科目行数> 金額;
};

// The question asked before a slip is written.
QString FUN保存の時のメッセージ(const 保存確認内容& 内容);

// Two filled sales rows whose counter accounts are the same; empty when
// there are none. Rows without a preset counter account count only when
// both have one, so two such rows never clash.
QString 相手科目重複文(const std::array<QString, 科目行数>& 種別名, const std::array<QString, 科目行数>& 金額);
