/*
 * Holds the checks that a card runs on its input before saving. Each check stops at its first
 * refusal, having shown the message and put the name of the box into 焦点. Two of them also change
 * the caller's input: 読み仮名点検 converts a bad reading and 客層締日点検 fills in an empty closing day.
 */
#include "masters/field_checks.h"

#include "common/half_width_kana.h"
#include "common/lookups.h"
#include "common/text_helpers.h"
#include "masters/customer_register.h"
#include "platform/format.h"
#include "platform/msgbox.h"

using msgbox::MsgBox;

namespace 欄点検 {

QString 半角化(const QString& s) {
  // Kana are converted first; the loop then handles signs, digits and letters: "Ａ" (0xFF21) less
  // 0xFEE0 is "A" (0x41).
  QString r = FUN半角カナ変換(s);
  for (QChar& c : r) {
    if (c.unicode() >= 0xFF01 && c.unicode() <= 0xFF5E) c = QChar(c.unicode() - 0xFEE0);
    else if (c.unicode() == 0x3000) c = QChar(u' ');
  }
  return r;
}

int16_t 拒否(const QString& 本文, QString& 焦点, const QString& 欄, int 形式) {
  MsgBox(本文, 形式);
  焦点 = 欄;
  return 1;
}

int16_t 読み仮名点検(QString& 読み仮名, QString& 焦点) {
  switch (FUN半角カナ点検(読み仮名.trimmed())) {
    case 1:
      return 拒否("読み仮名が 有りません\r\n\r\n(ｶﾅ小文字で 入力して下さい)", 焦点, "Txt読み仮名", msgbox::vbCritical);
    case 2:
      MsgBox("読み仮名は すべて ｶﾅ小文字で 入力して下さい", msgbox::vbCritical);
      // The converted reading replaces the typed one but is still refused, so it passes only when
      // checked again.
      読み仮名 = 半角化(読み仮名);
      焦点 = "Txt読み仮名";
      return 1;
    default:
      return 0;
  }
}

int16_t 同かな名確認(const QString& 顧客ID, const QString& かな, QString& 焦点) {
  const QString 同 = FUN同かな名顧客ID取得(顧客ID, かな);
  if (同.isEmpty()) return 0;
  // Any answer other than No goes on with the duplicate reading.
  if (MsgBox(かな + "  は コード番号  " + 同 + " で 既に登録済みですが\r\nよろしいですか", msgbox::vbYesNo) !=
      msgbox::vbNo)
    return 0;
  焦点 = "Txt読み仮名";
  return 1;
}

int16_t 電話欄点検(const 顧客入力欄& 欄, QString& 焦点) {
  if (FUN数字ハイフン点検(欄.電話番号))
    return 拒否("電話番号は 数字 と [ - ] のみで 入力して下さい", 焦点, "Txt電話番号");
  if (FUN数字ハイフン点検(欄.会社電話))
    return 拒否("会社の電話番号は 数字 と [ - ] のみで 入力して下さい", 焦点, "Txt_会社電話");
  if (FUN数字ハイフン点検(欄.携帯電話))
    return 拒否("携帯電番号は 数字 と [ - ] のみで 入力して下さい", 焦点, "Txt携帯電話");
  return 0;
}

int16_t 客層締日点検(顧客入力欄& 欄, QString& 焦点) {
  // The texts are compared as strings: an empty tier sorts before "A" and a lower-case "a" after
  // "Z", so both are refused.
  if (欄.客層 < "A" || 欄.客層 > "Z")
    return 拒否("客層には ｱﾙﾌｧﾍﾞｯﾄの大文字 A から Z までの　文字で入力して下さい", 焦点, "Txt客層");
  if (欄.請求締日.trimmed().isEmpty()) 欄.請求締日 = "00";
  double 締日 = 0;
  if (!vb::IsNumeric(欄.請求締日, &締日))
    return 拒否("請求締日は数字で入力して下さい", 焦点, "Txt請求締日");
  if (締日 < 0 || 締日 > 31) return 拒否("請求締日が間違っています", 焦点, "Txt請求締日");
  return 0;
}

}  // namespace 欄点検
