/*
 * Checks, words and carries out the move of a journal to another month. The check shows its own
 * refusal message; the move itself does not repeat it, so callers must run the check first.
 * Retained earnings are handled from the earlier of the two months, since both months' results
 * change.
 */
#include "books/journal_month_move.h"

#include "books/posting.h"
#include "books/retained_earnings.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/stock_value.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/sql_functions.h"

QString FUN移転元年月取得(const QString& 仕訳番号) {
  return FUN年月和暦表示(db::scalar(共通接続, "SELECT 処理年月 FROM 主仕訳 WHERE 仕訳番号 = ?", {仕訳番号}).toString());
}

QStringList 移転先年月一覧() {
  // With no journals the minimum falls back to '0000', and the list comes out empty.
  const QString m = db::scalar(共通接続, "SELECT ifnull(MIN(処理年月), '0000') FROM 主仕訳").toString();
  QStringList r;
  db::Query q(共通接続, "SELECT DISTINCT 処理年月 FROM 主仕訳 WHERE 処理年月 > ? ORDER BY 処理年月", {m});
  while (q.next()) r << q.text(0);
  return r;
}

namespace {

int16_t 拒否(const QString& 月, const QString& 結び) {
  msgbox::MsgBox("[ " + FUN年月和暦表示(月) + "度 ] の 月度では 登録や 修正、削除は 出来ません。\r\r" +
                     QString::number(編集可能月数) + 結び,
                 msgbox::vbOKOnly);
  return 1;
}

bool 月度領域有り(const QString& 月) {
  return db::scalar(共通接続, "SELECT 1 FROM 各月度の締日税率年度 WHERE 処理年月 = ?", {月}).isValid();
}

// Compares the months as numbers; if they are equal the source is returned.
QString 早い方の月(const QString& 元, const QString& 先) { return sql_functions::Val(先) < sql_functions::Val(元) ? 先 : 元; }

}  // namespace

bool 繰越済み年度の移転(const QString& 元, const QString& 先) {
  return FUN繰越利益処理の必要性有無(早い方の月(元, 先)) == QStringLiteral("必要");
}

int16_t FUN移転先点検(const QString& 元, const QString& 先) {
  // A distance equal to the limit is already refused. The source is tested first, and the target's
  // distance only once its month area is known to exist.
  if (FUN最新月からの月数(元) >= 編集可能月数) return 拒否(元, "ヶ月以上 さかのぼった月度の データは 移転できません。");
  // Every journal must stand in an existing month area; a typed text that
  // names none (or is no month at all) is refused.
  if (!月度領域有り(先)) {
    msgbox::MsgBox("移転先の 月度領域が 有りません。\r\r移転先年月を 一覧から 選択してください", msgbox::vbOKOnly);
    return 1;
  }
  if (FUN最新月からの月数(先) >= 編集可能月数) return 拒否(先, "ヶ月以上 さかのぼった月度へ 移転は できません。");
  return 0;
}

QString 移転確認文(const QString& 番号, const QString& 摘要文, const QString& 元表示, const QString& 先表示) {
  const QString CR = QStringLiteral("\r");
  return "仕訳番号 " + 番号 + " 番" + CR + CR + "摘要文 ( " + 摘要文 + " )の データを" + CR + CR + "[ " + 元表示 +
         "度 ] から" + " [ " + 先表示 + "度 ] へ 移転させます" + CR + CR + "よろしいですか" + CR + CR;
}

void 処理月移転実行(const QString& 番号, const QString& 元, const QString& 先) {
  db::Transaction t(共通接続);
  for (const char* 表 : {"売掛元帳", "買掛元帳", "商品出納帳", "仕訳帳", "主仕訳"}) {
    const QString 名 = QString::fromUtf8(表);
    // The progress callback is optional, so it is tested before each call.
    if (記帳工程通知) 記帳工程通知(名 + "移転中");
    db::exec(共通接続, "UPDATE " + 名 + " SET 処理年月 = ? WHERE 仕訳番号 = ?", {先, 番号});
  }
  if (記帳工程通知) 記帳工程通知("繰越利益振替中");
  // Runs after the updates so that it works on the moved rows, and before the commit so that its
  // failure undoes them. A move from 202405 to 202403 starts at 202403.
  繰越利益へ振替処理(早い方の月(元, 先), QString(), "非表示");
  t.commit();
}
