#include "masters/new_customer.h"

#include <cmath>

#include "common/globals.h"
#include "common/half_width_kana.h"
#include "common/lookups.h"
#include "common/text_helpers.h"
#include "masters/field_checks.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/msgbox.h"

using msgbox::MsgBox;
using 欄点検::拒否;

namespace 新規顧客 {

namespace {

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
  if (欄点検::読み仮名点検(欄.読み仮名, 焦点) || 欄点検::同かな名確認(顧客ID, かな, 焦点)) return 1;
  if (FUNハイフン除去(欄.電話番号).trimmed().size() > 10)
    return 拒否("電話番号は 10桁以内で 入力して下さい", 焦点, "Txt電話番号");
  if (欄点検::電話欄点検(欄, 焦点)) return 1;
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
  return 欄点検::客層締日点検(欄, 焦点);
}

QString 顧客基本データー保存(顧客基本データー 記録, const QString& 顧客ID, bool 本画面保存済み, bool 一覧破棄) {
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
  if (一覧破棄) 全顧客一覧破棄();
  t.commit();
  return ID;
}

QString 登録(const 顧客基本データー& 記録, const QString& 顧客ID, bool 本画面保存済み) {
  {
    db::Transaction t(共通接続);
    if (fun顧客台帳登録数() < 顧客最大登録数) {
      const QString ID = 顧客基本データー保存(記録, 顧客ID, 本画面保存済み);
      t.commit();
      return ID;
    }
  }
  // Told after the write lock is let go: every other workstation waits while it is held.
  MsgBox(容量満杯, msgbox::vbCritical);
  return {};
}

}  // namespace 新規顧客
