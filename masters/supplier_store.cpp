/*
 * Carries a supplier between the card's fixed-width record and its row in MT_仕入先台帳, and decides
 * whether it may be saved or deleted. Loading pads the texts to their 仕入先幅 widths and writing
 * trims them again, so the padding stays out of the table. The write does not run FUN保存前点検 itself.
 * Deleting relies on FUN買掛残高取得 for both the balance and the mere existence of payable lines.
 */
#include "masters/supplier_store.h"

#include <cmath>

#include "common/globals.h"
#include "common/month_areas.h"
#include "common/half_width_kana.h"
#include "common/lookups.h"
#include "common/text_helpers.h"
#include "masters/field_checks.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/msgbox.h"

using msgbox::MsgBox;

// The cut comes first because leftJustified only pads: at width 3 "12" becomes "12 ", and "1234"
// becomes "123".
QString 固定長(const QString& 値, int 幅) { return 値.left(幅).leftJustified(幅); }

void 仕入先基本データー消去(仕入先基本データー& r) {
  namespace w = 仕入先幅;
  r.かな名 = 固定長({}, w::かな名);
  r.会社名 = 固定長({}, w::会社名);
  r.電話番号 = 固定長({}, w::電話番号);
  r.社員数 = 固定長({}, w::社員数);
  r.客層 = 固定長({}, w::客層);
  r.更新ランク = 0;
  r.新住所 = 固定長({}, w::新住所);
  r.郵便番号 = 固定長({}, w::郵便番号);
}

// MAX is NULL for an empty table, hence the 200000. The ID is computed, not reserved, so two cards
// can draw the same one; 仕入先基本データー書込み settles that when it inserts.
QString fun新規仕先ID設定() {
  const QVariant 最大 = db::scalar(共通接続, "SELECT MAX(仕先ID) FROM MT_仕入先台帳");
  const qlonglong 値 = 最大.isNull() ? 200000 : 最大.toString().trimmed().toLongLong();
  return QString::number(値 + 1);
}

int16_t fun仕入先台帳登録数() { return int16_t(db::scalar(共通接続, "SELECT COUNT(*) FROM MT_仕入先台帳").toInt()); }

void 仕入先基本データー読込み(仕入先基本データー& r, const QString& 仕先ID) {
  namespace w = 仕入先幅;
  仕入先基本データー消去(r);
  db::Query q(共通接続, "SELECT * FROM MT_仕入先台帳 WHERE 仕先ID = ?", {仕先ID});
  if (!q.next()) return;
  r.かな名 = 固定長(q.text("仕先かな名"), w::かな名);
  r.更新ランク = int16_t(q.value("更新ランク").toInt());
  r.会社名 = 固定長(q.text("会社名"), w::会社名);
  r.電話番号 = 固定長(q.value("電話番号2").isNull() ? QStringLiteral(" ") : q.text("電話番号2"), w::電話番号);
  r.社員数 = 固定長(q.text("社員数"), w::社員数);
  r.客層 = 固定長(q.text("客層"), w::客層);
  r.郵便番号 = 固定長(q.text("郵便番号"), w::郵便番号);
  r.新住所 = 固定長(q.text("新住所"), w::新住所);
}

QString 仕入先基本データー書込み(const 仕入先基本データー& r, const QString& 仕先ID, bool 新規) {
  namespace w = 仕入先幅;
  // Cuts before trimming, so leading blanks use up width: " 1234" at width 3 is stored as "12".
  auto 欄 = [](const QString& v, int 幅) { return v.left(幅).trimmed(); };
  const QString 電話 = 欄(r.電話番号, w::電話番号);
  // These nine values follow the column order shared by the UPDATE and the INSERT; each branch
  // appends its own remaining parameters.
  QVariantList 値{欄(r.かな名, w::かな名), 0,  欄(r.会社名, w::会社名), FUNハイフン除去(電話),
                  電話,                    欄(r.社員数, w::社員数), 欄(r.客層, w::客層), 欄(r.郵便番号, w::郵便番号),
                  欄(r.新住所, w::新住所)};
  QString ID = 仕先ID;
  bool 拒否 = false;
  {
    db::Transaction t(共通接続);
    if (!新規 && !FUN仕入先名取得(ID).isEmpty()) {
      値 << ID;
      db::exec(共通接続,
               "UPDATE MT_仕入先台帳 SET 仕先かな名 = ?, 更新ランク = ?, 会社名 = ?, 電話番号 = ?, 電話番号2 = ?, 社員数 = ?, "
               "客層 = ?, 郵便番号 = ?, 新住所 = ? WHERE 仕先ID = ?",
               値);
      t.commit();
      return ID;
    }
    // A new supplier whose ID another workstation stored meanwhile takes the
    // next free one, drawn under this write lock.
    if (新規 && db::scalar(共通接続, "SELECT COUNT(*) FROM MT_仕入先台帳 WHERE 仕先ID = ?", {ID}).toInt() > 0)
      ID = fun新規仕先ID設定();
    // Appended after the ID may have been redrawn, so the row and the returned ID agree.
    値 << ID << 最新処理年月確認() << FUN次の訪問順("仕入先");
    try {
      db::exec(共通接続,
               "INSERT INTO MT_仕入先台帳 (仕先かな名, 更新ランク, 会社名, 電話番号, 電話番号2, 社員数, 客層, 郵便番号, 新住所, "
               "仕先ID, 登録年月, 訪問順) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               値);
      t.commit();
    } catch (const db::DbError& e) {
      // Only a constraint refusal becomes the message and the empty result; other database errors
      // go on to the caller.
      if (e.kind() != db::ErrorKind::Constraint) throw;
      拒否 = true;
    }
  }
  // Told once the write lock is given back.
  if (拒否) MsgBox("入力されたデーターに誤り有ります　登録されません", msgbox::vbCritical);
  return 拒否 ? QString() : ID;
}

int16_t FUN保存前点検(const QString& 仕先ID, 仕入先入力欄& 欄, QString& 焦点) {
  焦点.clear();
  const QString 社名 = 欄.社名.trimmed();
  if (社名.isEmpty()) {
    MsgBox("社名が 有りません", msgbox::vbCritical);
    焦点 = "Txt社名";
    return 1;
  }
  // The cash supplier's ID accepts just these three names. 焦点 stays empty, so the focus does not
  // move.
  if (仕先ID == "200000" && 社名 != "現金仕入先" && 社名 != "現金仕入" && 社名 != "フリー仕入先") {
    MsgBox("社名コード [ " + 仕先ID + " ] の 社名は \r\r[ 現金仕入先 ] 又は\r\r[ フリー仕入先 ] 又は\r\r[ 現金仕入 ] \r\r"
           "以外では 登録できません");
    return 1;
  }
  return 欄点検::読み仮名点検(欄.読み仮名, 焦点);
}

// Both sides are right-trimmed, so a blank-padded reading still matches. The supplier's own ID is
// excluded, or every later save would find itself.
QString FUN同かな名仕先ID(const QString& 仕先ID, const QString& 読み仮名) {
  return db::scalar(共通接続,
                    "SELECT 仕先ID FROM MT_仕入先台帳 WHERE rtrim(仕先かな名) = rtrim(?) AND 仕先ID <> ? "
                    "ORDER BY 訪問順, 仕先ID LIMIT 1",
                    {読み仮名, 仕先ID})
      .toString();
}

double FUN買掛残高取得(const QString& 仕先ID, int16_t& 取引有無) {
  QString 限度 = db::scalar(共通接続, "SELECT MAX(処理年月) FROM 主仕訳").toString();
  // As text "0000" sorts below a month such as "202601", so without journals no line counts.
  if (限度.isEmpty()) 限度 = "0000";
  db::Query q(共通接続,
              "SELECT COUNT(*), SUM(仕訳帳.金額 * 仕訳帳.貸借区分 * -1) FROM 仕訳帳 JOIN 買掛元帳 ON 仕訳帳.仕訳番号 = "
              "買掛元帳.仕訳番号 WHERE 仕訳帳.処理年月 <= ? AND 仕訳帳.科目ID = ? AND 買掛元帳.仕先ID = ?",
              {限度, 買掛金科目ID, 仕先ID});
  q.next();
  // An aggregate without GROUP BY gives one row even when nothing matches; the count tells "no
  // lines" from lines that sum to 0.
  if (q.value(0).toInt() == 0) {
    取引有無 = 0;
    return 0;
  }
  取引有無 = 1;
  return std::round(q.value(1).toDouble());
}

bool 仕入先削除(const QString& 仕先ID, QString& 焦点) {
  焦点.clear();
  const QString 名 = FUN仕入先名取得(仕先ID);
  int16_t 有無 = 0;
  const double 残高 = FUN買掛残高取得(仕先ID, 有無);
  auto 拒否 = [&](const QString& 文) {
    MsgBox(文, msgbox::vbExclamation);
    焦点 = "Comキャンセル";
    return false;
  };
  if (名.isEmpty()) {
    MsgBox("未登録です  ", msgbox::vbCritical);
    return false;
  }
  if (仕先ID == "200000") return 拒否(名 + " は 削除 できません");
  if (残高 != 0) {
    beep::鳴らす();
    return 拒否(名 + " は 買掛残高有るので 削除 できません");
  }
  // Reached only with a balance of 0: a purchase of 1000 paid in full still has ledger lines
  // naming this supplier.
  if (有無 == 1) {
    beep::鳴らす();
    return 拒否("過去に 買掛け入出金の記録が有ります 削除 できません");
  }
  if (MsgBox(名 + "を 削除します よろしいですか", msgbox::vbYesNo + msgbox::vbQuestion) != msgbox::vbYes) return false;
  db::exec(共通接続, "DELETE FROM MT_仕入先台帳 WHERE 仕先ID = ?", {仕先ID});
  MsgBox(名 + "を 削除しました｡", msgbox::vbQuestion);
  return true;
}
