#pragma once
// What the owned-goods and purchase-record inquiries share: the customer side
// of their extraction, the customer row of their lists and printouts.
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>

#include "customers/inquiries.h"

namespace printing {
class キャンバス;
}

namespace 問合せ {

// True on a client terminal, which sees only its own staff's customers.
bool クライアント運用();

// "col IN (?, ?)" over the non-empty codes, or nothing.
void 群条件(QStringList& 条件, QVariantList& 値, const QString& 列, const std::array<QString, 3>& 群);

// The customer and goods conditions over 別名's goods columns: one customer,
// or all but the walk-in customer; on a client only its staff's customers;
// the layer, district, class and maker groups; the goods name as typed.
void 顧客商品条件(QStringList& 条件, QVariantList& 値, const QString& 対象, const QString& 別名,
               const std::array<QString, 3>& 客層, const std::array<QString, 3>& 地区,
               const std::array<QString, 3>& 分類1, const std::array<QString, 3>& 分類2, const QString& 品名);

// The name column: a name past 40 bytes is cut to 20 characters.
QString 名前欄(const QString& 氏名);

// A customer's heading row in the shown list.
保有行 客名行(const QString& 顧客ID, const QString& 氏名, const QString& 客層);

// The printed line a printout is on.
int 行位置(const printing::キャンバス& p);

// The printed customer line: code (or arrows when the customer runs on from
// the last page), a long name in two smaller lines, the layer; the print
// position goes back to just after the name.
void 客名行出力(printing::キャンバス& p, const QString& 顧客ID, const QString& 氏名, const QString& 客層, bool 継続);

}  // namespace 問合せ
