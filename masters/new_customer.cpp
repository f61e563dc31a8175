#include "masters/new_customer.h"

#include <cmath>

#include "common/globals.h"
#include "common/half_width_kana.h"
#include "common/lookups.h"
#include "common/text_helpers.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/msgbox.h"

using msgbox::MsgBox;

namespace 新規顧客 {

namespace {

// Full-width letters, digits and signs as their half-width forms.
QString 半角化(const QString& s) {
  QString r = FUN半角カナ変換(s);
  for (QChar& c : r) {
    if (c.unicode() >= 0xFF01 && c.unicode() <= 0xFF5E) c = QChar(c.unicode() - 0xFEE0);
    else if (c.unicode() == 0x3000) c = QChar(u' ');
  }
  return r;
}

int16_t 拒否(const QString& 本文, QString& 焦点, const QString& 欄, int 形式 = msgbox::vbOKOnly) {
  MsgBox(本文, 形式);
  焦点 = 欄;
  return 1;
}

bool 行有り(const QString& ID) {
  return db::scalar(共通接続, "SELECT COUNT(*) FROM MT_顧客台帳 WHERE 顧客ID = ?", {ID}).toInt() > 0;
}

}  // namespace

int FUN数字キーのみ許可(int キー) {
  if (キー == 13 || キー == 8 || キー == 22 || キー == 3 || キー == '-' || (キー >= '0' && キー <= '9')) return キー;
  beep::鳴らす();
  return 0;
}

int16_t FUN保存前点検(const QString& 顧客ID, 顧客入力欄& 欄, QString& 焦点) {
  焦点.clear();
  if (欄.氏名.trimmed().isEmpty()) return 拒否("氏名が 有りません", 焦点, "Txt氏名", msgbox::vbCritical);
  const QString かな = 欄.読み仮名.trimmed();
  switch (FUN半角カナ点検(かな)) {
    case 1:
      return 拒否("読み仮名が 有りません\r\n\r\n(ｶﾅ小文字で 入力して下さい)", 焦点, "Txt読み仮名", msgbox::vbCritical);
    case 2:
      MsgBox("読み仮名は すべて ｶﾅ小文字で 入力して下さい", msgbox::vbCritical);
      欄.読み仮名 = 半角化(欄.読み仮名);
      焦点 = "Txt読み仮名";
      return 1;
    default:
      break;
  }
  if (const QString 同 = FUN同かな名顧客ID取得(顧客ID, かな); !同.isEmpty()) {
    if (MsgBox(かな + "  は コード番号  " + 同 + " で 既に登録済みですが\r\nよろしいですか", msgbox::vbYesNo) ==
        msgbox::vbNo) {
      焦点 = "Txt読み仮名";
      return 1;
    }
  }
  if (FUNハイフン除去(欄.電話番号).trimmed().size() > 10)
    return 拒否("電話番号は 10桁以内で 入力して下さい", 焦点, "Txt電話番号");
  if (FUN数字ハイフン点検(欄.電話番号))
    return 拒否("電話番号は 数字 と [ - ] のみで 入力して下さい", 焦点, "Txt電話番号");
  if (FUN数字ハイフン点検(欄.会社電話))
    return 拒否("会社の電話番号は 数字 と [ - ] のみで 入力して下さい", 焦点, "Txt_会社電話");
  if (FUN数字ハイフン点検(欄.携帯電話))
    return 拒否("携帯電番号は 数字 と [ - ] のみで 入力して下さい", 焦点, "Txt携帯電話");
  if (!欄.地区.trimmed().isEmpty()) {
    double v = 0;
    if (!vb::IsNumeric(欄.地区, &v)) return 拒否("地区コードが間違っています", 焦点, "Txt地区");
    const double r = std::nearbyint(v);
    if (r < -32768 || r > 32767 || FUN地区名取得(int16_t(r)).isEmpty())
      return 拒否("地区コードで 該当する地区が有りません", 焦点, "Txt地区");
  }
  if (運用形態 != "クライアント") {
    if (欄.担当者.trimmed().isEmpty()) return 拒否("担当者がセットされてません", 焦点, "Txt担当者");
    if (!vb::IsNumeric(欄.担当者) || FUN担当者名取得(欄.担当者.trimmed()).isEmpty())
      return 拒否("担当者コードが間違っています", 焦点, "Txt担当者");
  } else {
    欄.担当者 = QString::number(本機担当ID);
    欄.担当者名 = FUN担当者名取得(本機担当ID);
  }
  if (欄.客層 < "A" || 欄.客層 > "Z")
    return 拒否("客層には ｱﾙﾌｧﾍﾞｯﾄの大文字 A から Z までの　文字で入力して下さい", 焦点, "Txt客層");
  if (欄.請求締日.trimmed().isEmpty()) 欄.請求締日 = "00";
  double 締日 = 0;
  if (!vb::IsNumeric(欄.請求締日, &締日)) return 拒否("請求締日は数字で入力して下さい", 焦点, "Txt請求締日");
  if (締日 < 0 || 締日 > 31) return 拒否("請求締日が間違っています", 焦点, "Txt請求締日");
  return 0;
}

QString 顧客基本データー保存(顧客基本データー 記録, const QString& 顧客ID, bool 本画面保存済み) {
  // The staff box is locked on a client; what it shows is not what counts.
  if (運用形態 == "クライアント") 記録.担当ID = 本機担当ID;
  db::Transaction t(共通接続);
  QString ID = 顧客ID.trimmed();
  if (本画面保存済み && 行有り(ID)) {
    顧客基本データー書込み(記録, ID, "修正");
  } else {
    // The ID was drawn when it was shown; another workstation may have
    // stored a customer under it since, whose row must not be overwritten.
    if (ID.isEmpty() || 行有り(ID)) ID = fun新規顧客ID設定();
    顧客基本データー書込み(記録, ID, "新規");
  }
  全顧客一覧破棄();
  t.commit();
  return ID;
}

QString 登録(const 顧客基本データー& 記録, const QString& 顧客ID, bool 本画面保存済み) {
  db::Transaction t(共通接続);
  if (fun顧客台帳登録数() >= 顧客最大登録数) {
    MsgBox(容量満杯, msgbox::vbCritical);
    return {};
  }
  const QString ID = 顧客基本データー保存(記録, 顧客ID, 本画面保存済み);
  t.commit();
  return ID;
}

}  // namespace 新規顧客
