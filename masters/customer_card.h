#pragma once
// The store side of the customer card 顧客入力問合 that needs no window: the
// receivable history and point total of a customer, the checks before a
// save, the save of a new customer under an ID drawn at that moment, and
// the delete of a customer with the rows that hang on it.
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>

#include "masters/customer_register.h"

// The receivable balance of the customer up to the newest journal month;
// 取引有無 1 when the customer has any receivable line.
double FUN売掛残高取得(const QString& 顧客ID, int16_t& 取引有無);
// Points of the customer's goods lines whose journal is later than now
// less 365 days, the time of day kept.
int32_t FUNポイント数合計(const QString& 顧客ID);
// The clock of the point total; tests set it.
extern std::function<QDateTime()> ポイント集計時計;

// The extraction's all-customer list goes stale with every change of the register.
void 全顧客一覧破棄();

// The card's fields as the checks read them; the checks may repair the
// reading, the staff and the closing day in place.
struct 顧客入力欄 {
  QString 氏名, 読み仮名, 電話番号, 会社電話, 携帯電話, 地区, 担当者, 担当者名, 客層, 請求締日;
};
// 1 when a check refused (its message shown; 焦点 names the field to focus,
// empty to leave the focus), 0 when every check passed.
int16_t FUN保存前点検(const QString& 顧客ID, 顧客入力欄& 欄, QString& 焦点);

// Saves a card: a customer being registered (新規登録中), or one whose ID has
// no named row, is inserted within the capacity under 顧客ID or, when that
// was taken meanwhile by another workstation, under the next free ID drawn
// now; a named row is rewritten otherwise. Gives the ID stored, or "" at
// the capacity (message shown).
QString 顧客基本データー保存(const 顧客基本データー& 記録, const QString& 顧客ID, const QString& 登録年月,
                        bool 新規登録中);

// Removes the customer with its family, owned goods, instalment contracts,
// purchase history and activity records; its goods lines pass to the
// walk-in customer. One transaction.
void 顧客削除(const QString& 顧客ID);
