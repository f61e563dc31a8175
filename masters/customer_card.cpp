/*
 * Reads, checks, saves and deletes customers on the shared connection. FUN保存前点検 runs on the card's
 * fields before a save and stops at the first refusal. The save and the delete each run in one
 * transaction that also drops the all-customer list, so the list and the register change together.
 * Customer 100000 is special: its name is restricted, and it takes over the goods lines of deleted
 * customers.
 */
#include "masters/customer_card.h"

#include <QDate>
#include <cmath>

#include "common/globals.h"
#include "common/half_width_kana.h"
#include "common/lookups.h"
#include "common/text_helpers.h"
#include "masters/field_checks.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/msgbox.h"

using msgbox::MsgBox;
using 欄点検::拒否;

double FUN売掛残高取得(const QString& 顧客ID, int16_t& 取引有無) {
  QString 限度 = db::scalar(共通接続, "SELECT MAX(処理年月) FROM 主仕訳").toString();
  // Without any journal month the limit becomes "0000", so the comparison below still has a text
  // to work with.
  if (限度.isEmpty()) 限度 = "0000";
  db::Query q(共通接続,
              "SELECT COUNT(*), SUM(仕訳帳.金額 * 仕訳帳.貸借区分) FROM 売掛元帳 JOIN 仕訳帳 ON 売掛元帳.仕訳番号 = "
              "仕訳帳.仕訳番号 WHERE 仕訳帳.処理年月 <= ? AND 仕訳帳.科目ID = ? AND 売掛元帳.顧客ID = ?",
              {限度, 売掛金科目ID, 顧客ID});
  // An aggregate without GROUP BY gives exactly one row, even when nothing matches; the count then
  // tells "no lines" from a balance of zero.
  q.next();
  if (q.value(0).toInt() == 0) {
    取引有無 = 0;
    return 0;
  }
  取引有無 = 1;
  return std::round(q.value(1).toDouble());
}

std::function<QDateTime()> ポイント集計時計 = [] { return QDateTime::currentDateTime(); };

int32_t FUNポイント数合計(const QString& 顧客ID) {
  // Journal dates carry their time of day: the cut-off keeps it, so only the
  // moments of the last 365 days count, not the whole first day.
  const QString 起点 = ポイント集計時計().addDays(-365).toString("yyyy/MM/dd hh:mm:ss");
  const double 計 = db::scalar(共通接続,
                               "SELECT ifnull(SUM(Val(商品出納帳.ポイント数)), 0) FROM 商品出納帳 JOIN 主仕訳 ON "
                               "商品出納帳.仕訳番号 = 主仕訳.仕訳番号 WHERE 商品出納帳.仕客ID = ? AND 主仕訳.日付 > ?",
                               {顧客ID, 起点})
                        .toDouble();
  return int32_t(std::nearbyint(計));
}

void 全顧客一覧破棄() { db::exec(共通接続, "DROP TABLE IF EXISTS 全顧客"); }

namespace {

bool 数値(const QString& s, double* v = nullptr) { return vb::IsNumeric(s, v); }


}  // namespace

int16_t FUN保存前点検(const QString& 顧客ID, 顧客入力欄& 欄, QString& 焦点) {
  焦点.clear();
  const QString 氏名 = 欄.氏名.trimmed();
  const QString かな = 欄.読み仮名.trimmed();
  // 焦点 stays empty here, so the focus is left where it is.
  if (顧客ID.trimmed() == "100000" && 氏名 != "フリー客" && 氏名 != "現金客") {
    MsgBox("顧客コード [ " + 顧客ID + " ] の 氏名は [ フリー客 ] 又は [ 現金客 ] 以外には 変更出来ません");
    return 1;
  }
  if (氏名.isEmpty()) return 拒否("表示する 顧客を 先に 指定してください", 焦点, "Txtかな名", msgbox::vbCritical);
  if (欄点検::読み仮名点検(欄.読み仮名, 焦点) || 欄点検::同かな名確認(顧客ID, かな, 焦点)) return 1;
  // Hyphens do not count towards the ten digits.
  if (FUNハイフン除去(欄.電話番号).size() > 10) return 拒否("電話番号は 10桁以内で 入力して下さい", 焦点, "Txt電話番号");
  if (欄点検::電話欄点検(欄, 焦点)) return 1;
  if (!欄.地区.trimmed().isEmpty()) {
    double v = 0;
    if (!数値(欄.地区, &v)) return 拒否("地区コードが間違っています", 焦点, "Txt地区");
    const double r = std::nearbyint(v);
    // The range is tested before the cast, since a number outside int16_t could otherwise turn
    // into the code of some other area.
    if (r < -32768 || r > 32767 || FUN地区名取得(int16_t(r)).trimmed().isEmpty())
      return 拒否("地区コードで 該当する地区が有りません", 焦点, "Txt地区");
  }
  // Only a machine that is not a client must name a valid staff member; on a client an unresolved
  // entry is replaced by the machine's own staff.
  if (運用形態 != "クライアント") {
    if (欄.担当者.trimmed().isEmpty()) return 拒否("担当者がセットされてません", 焦点, "Txt担当者");
    if (!数値(欄.担当者) || FUN担当者名取得(欄.担当者.trimmed()).trimmed().isEmpty())
      return 拒否("担当者コードが間違っています", 焦点, "Txt担当者");
  } else if (FUN担当ID取得(欄.担当者) == 0) {
    欄.担当者 = QString::number(本機担当ID);
    欄.担当者名 = FUN担当者名取得(本機担当ID);
  }
  return 欄点検::客層締日点検(欄, 焦点);
}

namespace {
QString 顧客保存本体(const 顧客基本データー& 記録, const QString& 顧客ID, const QString& 登録年月, bool 新規登録中,
                   bool& 満杯);
}  // namespace

QString 顧客基本データー保存(const 顧客基本データー& 記録, const QString& 顧客ID, const QString& 登録年月,
                        bool 新規登録中) {
  bool 満杯 = false;
  QString ID = 顧客保存本体(記録, 顧客ID, 登録年月, 新規登録中, 満杯);
  // Told after the write lock is let go: every other workstation waits while it is held.
  if (満杯) MsgBox("登録するｽﾍﾟｰｽがいっぱいになりました", msgbox::vbCritical);
  return ID;
}

namespace {
QString 顧客保存本体(const 顧客基本データー& 記録, const QString& 顧客ID, const QString& 登録年月, bool 新規登録中,
                   bool& 満杯) {
  db::Transaction t(共通接続);
  QString ID = 顧客ID.trimmed();
  // An ID without a named customer counts as new even outside a registration, so it passes the
  // capacity check as well.
  if (新規登録中 || ID.isEmpty() || FUN顧客名取得(ID).isEmpty()) {
    if (fun顧客台帳登録数() >= 顧客最大登録数) {
      満杯 = true;
      // Nothing has been written yet; the flag lets the caller show the message once this
      // transaction has ended.
      return {};
    }
    // The ID shown was drawn when the registration started; another
    // workstation may have stored a customer under it since.
    if (ID.isEmpty() || db::scalar(共通接続, "SELECT COUNT(*) FROM MT_顧客台帳 WHERE 顧客ID = ?", {ID}).toInt() > 0)
      ID = fun新規顧客ID設定();
    顧客基本データー書込み(記録, ID, "新規", 登録年月);
  } else {
    顧客基本データー書込み(記録, ID, "修正");
  }
  全顧客一覧破棄();
  t.commit();
  return ID;
}
}  // namespace

void 顧客削除(const QString& 顧客ID) {
  db::Transaction t(共通接続);
  for (const char* 表 : {"顧客家族", "保有商品", "クレジット欄", "購入記録"})
    db::exec(共通接続, "DELETE FROM " + QString::fromUtf8(表) + " WHERE 顧客ID = ?", {顧客ID});
  // Must run before the activity rows go, because the subquery finds the parts through them.
  db::exec(共通接続, "DELETE FROM 活動使用部品等 WHERE 登録番号 IN (SELECT 登録番号 FROM 活動情報 WHERE 顧客ID = ?)",
           {顧客ID});
  db::exec(共通接続, "DELETE FROM 活動情報 WHERE 顧客ID = ?", {顧客ID});
  // Goods lines are ledger entries and are kept; only their customer changes.
  db::exec(共通接続, "UPDATE 商品出納帳 SET 仕客ID = '100000' WHERE 仕客ID = ?", {顧客ID});
  db::exec(共通接続, "DELETE FROM MT_顧客台帳 WHERE 顧客ID = ?", {顧客ID});
  全顧客一覧破棄();
  t.commit();
}
