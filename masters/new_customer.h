#pragma once
// The store side of the new-customer screen 顧客_新規登録: its checks before
// a save and the save itself, which appends the customer or rewrites the
// row this screen stored earlier.
#include <QString>
#include <cstdint>

#include "masters/customer_card.h"
#include "masters/customer_register.h"

namespace 新規顧客 {

// The key filter of the phone fields: Enter, Backspace, Ctrl+C, Ctrl+V,
// digits and "-" pass; any other key beeps and becomes 0 (dropped).
int FUN数字キーのみ許可(int キー);

// 1 when a check refused (its message shown; 焦点 names the field to
// focus), 0 when every check passed. The reading may be converted to
// half-width katakana, the closing day set to "00" and, on a client
// workstation, the staff reset to the workstation's own.
int16_t FUN保存前点検(const QString& 顧客ID, 顧客入力欄& 欄, QString& 焦点);

// Stores the customer under 顧客ID: the row this screen stored before
// (本画面保存済み) is rewritten; otherwise a new row is appended, under the
// next free ID when another workstation took 顧客ID meanwhile. A client
// workstation always stores its own staff. Gives the ID stored. The save
// that opens the family or owned-goods window keeps the all-customer list
// (一覧破棄 false); the screen's own save drops it.
QString 顧客基本データー保存(顧客基本データー 記録, const QString& 顧客ID, bool 本画面保存済み, bool 一覧破棄 = true);

// The save button's store: refused within the same transaction when the
// register holds 顧客最大登録数 rows or more (message shown, "" back);
// otherwise saved as above, and the all-customer list is dropped.
QString 登録(const 顧客基本データー& 記録, const QString& 顧客ID, bool 本画面保存済み);

inline const QString 容量満杯 = QStringLiteral("登録するｽﾍﾟｰｽがいっぱいになりました");

}  // namespace 新規顧客
