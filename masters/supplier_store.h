#pragma once
// The supplier register MT_仕入先台帳 as the supplier card 仕先入力問合 reads and
// writes it: the card's working record, new IDs, the row count, load and
// write, the checks before a save, the same-reading lookup, the payable
// balance and the rules for deleting a supplier. Needs no window: messages
// go through platform/msgbox.
#include <QString>
#include <cstdint>

// The card's working record. Its texts are fixed-width: padded with blanks
// to their widths and cut there (固定長).
struct 仕入先基本データー {
  QString かな名;    // 16
  QString 会社名;    // 16
  QString 電話番号;  // 20, as typed, hyphens included
  QString 社員数;    // 3
  QString 客層;      // 2
  int16_t 更新ランク = 0;
  QString 新住所;    // 45
  QString 郵便番号;  // 7, digits without "-"
};

namespace 仕入先幅 {
inline constexpr int かな名 = 16, 会社名 = 16, 電話番号 = 20, 社員数 = 3, 客層 = 2, 新住所 = 45, 郵便番号 = 7;
}

// The text cut at 幅 characters and padded with blanks to it.
QString 固定長(const QString& 値, int 幅);

void 仕入先基本データー消去(仕入先基本データー& 記録);

// The greatest 仕先ID plus one; "200001" for an empty register.
QString fun新規仕先ID設定();
// Rows of the register, the cash supplier included.
int16_t fun仕入先台帳登録数();

// Blanks the record, then fills it from the row of 仕先ID (blank when there
// is none).
void 仕入先基本データー読込み(仕入先基本データー& 記録, const QString& 仕先ID);

// Writes the record as the row of 仕先ID. A supplier whose name the register
// holds is rewritten (登録年月 and 訪問順 kept); otherwise, and always when
// 新規 (the card is registering a new supplier under an ID drawn earlier),
// a row is added, last in the display order, registered in 最新処理年月.
// Texts are stored trimmed. A new supplier whose ID another workstation
// took meanwhile is stored under the next free ID. Gives the ID stored; an
// insert the book still refuses shows its message, writes nothing and gives "".
QString 仕入先基本データー書込み(const 仕入先基本データー& 記録, const QString& 仕先ID, bool 新規);

// The card's name and reading as the checks read them; a reading refused
// for its characters comes back converted to half-width katakana.
struct 仕入先入力欄 {
  QString 社名, 読み仮名;
};
// 0 when the card may be saved; 1 when a check refused (its message shown;
// 焦点 names the box to focus, empty to leave the focus).
int16_t FUN保存前点検(const QString& 仕先ID, 仕入先入力欄& 欄, QString& 焦点);

// Another supplier whose reading equals 読み仮名 (trailing blanks of the
// stored reading ignored), or "".
QString FUN同かな名仕先ID(const QString& 仕先ID, const QString& 読み仮名);

// The payable balance of the supplier up to the newest journal month, credit
// positive; 取引有無 1 when the supplier has any payable line.
double FUN買掛残高取得(const QString& 仕先ID, int16_t& 取引有無);

// The card's delete of 仕先ID: refuses with its message (焦点 then names the
// control to focus, or is empty), or asks and, on Yes, deletes the row and
// says so. True when the supplier was deleted.
bool 仕入先削除(const QString& 仕先ID, QString& 焦点);
