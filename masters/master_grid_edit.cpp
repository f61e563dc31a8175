/*
 * Checks cells typed into the grid of a code master table, for whichever table is named. The
 * caller asks 編集可能 about the row first and shows 編集不可通知 if it is fixed, because セル点検 does not look
 * at the row. セル点検 then returns the value to store, or nothing when the cell is refused.
 */
#include "masters/master_grid_edit.h"

#include "common/globals.h"
#include "common/text_helpers.h"
#include "masters/classifications.h"
#include "masters/code_cascade.h"
#include "masters/master_maintenance.h"
#include "platform/db.h"
#include "platform/msgbox.h"

namespace 一覧表修正 {

namespace {

const QString 空白不可 = QStringLiteral("空白は許されません");

}  // namespace

// Blanks are removed before comparing, so a padded code of the reserved row is recognised too.
bool 編集可能(const QString& 行のコード) { return 半角空白除去(行のコード) != 無し行ID; }

void 編集不可通知() {
  msgbox::MsgBox(QStringLiteral("コード番号 0000の 行のデータは変更する事はできません"), msgbox::vbOKOnly);
}

int Fun読み仮名チェック(const QString& 読み仮名) {
  // Counting code points makes a character outside the 16-bit range count once, not as two halves.
  const QList<uint> 文字 = 読み仮名.toUcs4();
  if (文字.size() > 読み最大文字数) {
    msgbox::MsgBox(QStringLiteral("読み仮名の文字数が多すぎます"), msgbox::vbOKOnly);
    return 1;
  }
  for (const uint c : 文字) {
    if (読みの文字(char32_t(c))) continue;
    msgbox::MsgBox(QStringLiteral("読み仮名に不可の文字が含まれています。\r\r"
                                  "読み仮名はカタカナ小文字でなくてはなりません。\r\r(英数字も可)"),
                   msgbox::vbOKOnly + msgbox::vbCritical);
    return 1;
  }
  return 0;
}

int Fun同名チェック(const QString& 表名, const QString& 名前) {
  if (!マスター登録::同名の最初のコード(表名, 名前)) return 0;
  msgbox::MsgBox(QStringLiteral("[  ") + 名前 + QStringLiteral("  ]  は 既に登録済されています"),
                 msgbox::vbOKOnly + msgbox::vbCritical);
  return 1;
}

std::optional<QString> セル点検(const QString& 表名, int 列, const QString& 旧値, const QString& 入力値) {
  const QString t = 半角空白除去(入力値);
  switch (列) {
    case コード列:
      if (t.size() != コード桁数) {
        msgbox::MsgBox(QStringLiteral("コード番号の文字数が違います  [ %1 ] 文字で 入力して下さい").arg(コード桁数),
                       msgbox::vbOKOnly + msgbox::vbCritical);
        return std::nullopt;
      }
      // An unchanged code skips the duplicate test, which would otherwise find the row being
      // edited.
      if (t != 旧値 && FUN同名コード番号有無点検(t, 表名) > 0) {
        msgbox::MsgBox(t + QStringLiteral("　の　コード番号は既に登録済み"), msgbox::vbOKOnly);
        return std::nullopt;
      }
      return t;
    case かな列:
      if (t.isEmpty()) {
        msgbox::MsgBox(空白不可, msgbox::vbOKOnly);
        return std::nullopt;
      }
      if (Fun読み仮名チェック(t) == 1) return std::nullopt;
      return t;
    case 漢字列:
      if (t.isEmpty()) {
        msgbox::MsgBox(空白不可, msgbox::vbOKOnly);
        return std::nullopt;
      }
      if (Fun漢字名チェック(t, 表名) == 1) return std::nullopt;
      if (Fun同名チェック(表名, t) == 1) return std::nullopt;
      return t;
    default:
      // Other columns are stored exactly as typed, blanks and empty text included.
      return 入力値;
  }
}

}  // namespace 一覧表修正
