#pragma once
// The checks the customer and supplier cards make alike before a save. Each
// refusal shows its message and names the box to focus in 焦点; 1 = refused,
// 0 = passed.
#include <QString>
#include <cstdint>

#include "masters/customer_card.h"
#include "platform/msgbox.h"

namespace 欄点検 {

// Full-width letters, digits and signs (and hiragana and full-width
// katakana) as their half-width forms.
QString 半角化(const QString& s);

// Shows 本文 in 形式 and names 欄 for the focus; 1.
int16_t 拒否(const QString& 本文, QString& 焦点, const QString& 欄, int 形式 = msgbox::vbOKOnly);

// The reading must be half-width katakana: missing, it is refused; with
// other characters, refused with the reading converted by 半角化.
int16_t 読み仮名点検(QString& 読み仮名, QString& 焦点);

// Another customer read as かな: the user may go on or stop.
int16_t 同かな名確認(const QString& 顧客ID, const QString& かな, QString& 焦点);

// The phone, company phone and mobile hold only digits and "-".
int16_t 電話欄点検(const 顧客入力欄& 欄, QString& 焦点);

// The tier is a capital letter; the closing day a number 0 .. 31 ("00"
// when empty).
int16_t 客層締日点検(顧客入力欄& 欄, QString& 焦点);

}  // namespace 欄点検
