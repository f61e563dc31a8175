/*
 * Renumbers an account in three steps meant to be taken in order: the check of the typed code, the
 * question, and the update of the tables that hold it. The check stops at the first broken rule
 * and shows that rule's message. The update neither checks nor asks, so it relies on the first two
 * having passed.
 */
#include "books/account_code_change.h"

#include "books/chart_of_accounts.h"
#include "books/fixed_accounts.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "platform/db.h"
#include "platform/msgbox.h"

namespace {

const QString 二改行 = QStringLiteral("\r\r");

// The columns of the preset accounts that hold account codes, in the order
// they are renumbered.
const char* const 既定科目列[] = {"仕入",     "売上",     "売掛入金",   "売掛振替",   "買掛支払",
                                   "買掛振替", "他入金",   "他出金",     "当座の入金", "当座の出金",
                                   "口座の入金", "口座の出金", "在庫調整", "売上相手科目"};

}  // namespace

int FUN科目コード変更前点検(const QString& 旧コード, const QString& 新コード) {
  auto 拒否 = [](const QString& 文, int 形式) {
    msgbox::MsgBox(文, 形式);
    return 1;
  };
  if (新コード.size() != 4) return 拒否(QStringLiteral("科目コードは ４桁で 入力して下さい"), msgbox::vbCritical);
  const QString 名 = FUN科目名取得(旧コード);
  // The match is on the stored name, inner spaces included. Such an account may only move among
  // codes that begin with 11, as from 1121 to 1131.
  if ((名 == QStringLiteral("当座預金") || 名 == QStringLiteral("売 掛 金") || 名 == QStringLiteral("割賦売掛金") ||
       名 == QStringLiteral("受取手形")) &&
      !新コード.startsWith(QStringLiteral("11")))
    return 拒否(名 + QStringLiteral("の 科目コードの 前２桁は [ 11 ]でなければ なりません"), msgbox::vbCritical);
  for (QChar c : 新コード)
    if (c < u'0' || c > u'9') return 拒否(QStringLiteral("科目コードは 数字で 入力して下さい"), msgbox::vbCritical);
  // Four digits are assured by now, so text order is number order: 1110 is refused, 1111 passes.
  if (新コード < QStringLiteral("1111"))
    return 拒否(QStringLiteral("科目コードは [ 1111 ]より 大きな数字で 入力して下さい"), msgbox::vbCritical);
  if (fun科目コード左2桁区分位置(新コード.left(2)) < 0)
    return 拒否(QStringLiteral("科目コード [ ") + 新コード + QStringLiteral(" ]の前２桁　( ") + 新コード.left(2) +
                    QStringLiteral(" ) は 該当する 区分コードは 有りません") + 二改行,
                msgbox::vbCritical);
  QString 既存名;
  // A result above 0 means the chart already has the code, so typing the old code again is refused
  // too.
  if (Fun同科目有無点検(新コード, 既存名) > 0)
    return 拒否(QStringLiteral("同じ ｺｰﾄﾞ番号で [　") + 既存名 + QStringLiteral("　] の　科目が登録済み") + 二改行 +
                    QStringLiteral("[　") + 新コード + QStringLiteral("　] 以外のコード番号を使ってください"),
                msgbox::vbOKOnly);
  return 0;
}

bool 科目コード変更確認(const QString& 科目名, const QString& 旧コード, const QString& 新コード) {
  const QString 文 = 科目名 + QStringLiteral(" の 科目コード [ ") + 旧コード + QStringLiteral(" ] を") + 二改行 +
                     旧コード + QStringLiteral(" ⇒ ") + 新コード + QStringLiteral(" に　変更します ") + 二改行 +
                     QStringLiteral("確認よろしいですか ");
  return msgbox::MsgBox(文, msgbox::vbYesNo) == msgbox::vbYes;
}

確定後失敗 科目コード変更登録(const QString& 旧コード, const QString& 新コード) {
  {
    db::Transaction t(共通接続);
    // New code first, old code second: SET takes the first placeholder and WHERE the second in
    // each statement below.
    const QVariantList 値 = {新コード, 旧コード};
    db::exec(共通接続, "UPDATE MT_勘定科目 SET 科目ID = ? WHERE 科目ID = ?", 値);
    db::exec(共通接続, "UPDATE 仕訳帳 SET 科目ID = ? WHERE 科目ID = ?", 値);
    db::exec(共通接続, "UPDATE 仕訳帳 SET 相手科目ID = ? WHERE 相手科目ID = ?", 値);
    db::exec(共通接続, "UPDATE 簡単入力用仕訳データ SET 借方科目 = ? WHERE 借方科目 = ?", 値);
    db::exec(共通接続, "UPDATE 簡単入力用仕訳データ SET 貸方科目 = ? WHERE 貸方科目 = ?", 値);
    for (const char* 列 : 既定科目列) {
      // A column name cannot be a bound value, so it is quoted and put into both places of %1.
      const QString c = db::識別子(QString::fromUtf8(列));
      db::exec(共通接続, QStringLiteral("UPDATE 自動設定用_科目 SET %1 = ? WHERE %1 = ?").arg(c), 値);
    }
    t.commit();
  }
  確定後失敗 後;
  // The transaction's block has closed by here, so a failed reload does not undo the renumbering.
  確定後手順(後, QStringLiteral("固定科目の 読込み"), [] { 固定科目ID設定(); });
  return 後;
}
