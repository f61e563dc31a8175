#pragma once
// The rules behind the six account rows of the entry screens and the party
// in their header: preset accounts and box colours, which accounts a process
// kind may use, the checks before saving, party reads and balances.
#include <QString>
#include <array>
#include <cstdint>

#include "books/journal_lines.h"

constexpr int 科目枠_緑 = 0xE0FFE0;  // a preset, chosen or locked box
constexpr int 科目枠_白 = 0xFFFFFF;  // a free box

struct 科目枠状態 {
  QString 種別名;
  int 種別名色 = 科目枠_白;
  bool 種別名有効 = true;
  int 金額欄色 = 科目枠_白;
  bool 金額欄有効 = true;
  int 税金額欄色 = 科目枠_白;
  bool 税金額欄有効 = true;
};

// The six rows as an entry screen of 処理区分 starts them, with the kind at
// work (現在処理項目) deciding what is locked.
std::array<科目枠状態, 科目行数> 固定科目枠設定(const QString& 処理区分);
// The colour of each account box after a stored journal was loaded: green
// when it holds a name, white when empty.
std::array<int, 科目行数> 科目枠着色(const std::array<QString, 科目行数>& 種別名);

// The transfer screen's debit and credit boxes: green where they hold a
// name; empty boxes keep the colour they have.
void 振替科目枠着色(const std::array<QString, 科目行数>& 借方, const std::array<QString, 科目行数>& 貸方,
                    std::array<int, 科目行数>& 借方色, std::array<int, 科目行数>& 貸方色);

// -1 when the account may be used for the kind; 0 when not, after the
// message (no message for "初期設定").
int FUN科目選択可否点検(const QString& 科目ID, const QString& 処理区分);
// 0 when one of the amount boxes holds text; 1 after the message otherwise.
int FUN金額設定点検(const std::array<QString, 科目行数>& 金額欄);
// 1 when no account bears the name, else 0.
int FUN科目名登録数(const QString& 科目名);
// The party's name (trimmed), reading, address and phone; left as they were
// when there is no such party.
void 相手先住所氏名読込み(const QString& 相手ID, QString& 氏名, QString& かな名, QString& 住所, QString& 電話);
// The party's receivable (customer) or open payable (supplier) up to and
// including 処理年月, without the journal under correction.
double 掛残高算出(const QString& 相手ID, const QString& 仕訳番号, const QString& 処理年月);
int FUN顧客ID件数(const QString& 顧客ID);
int FUN仕入先登録数(const QString& 仕先ID);
int FUN商品登録数(const QString& 商品ID);
