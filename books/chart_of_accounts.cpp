/*
 * Keeps the chart of accounts: the table of two-digit classes, the checks on codes, readings and
 * names, and the writes that add, rename or delete an account. The checks show their own message
 * and return a result; the functions that add or rename write what they are given, so the matching
 * check has to come first. Deletion holds its checks, question and write in one function. Codes
 * are four digits, and the first two must be in the class table.
 */
#include "books/chart_of_accounts.h"

#include "common/globals.h"
#include "common/half_width_kana.h"
#include "common/lookups.h"
#include "platform/db.h"
#include "platform/msgbox.h"

namespace {

const QString 二改行 = QStringLiteral("\r\r");

// Accepts the half-width digits 0 to 9 only; full-width digits and an empty text fail.
bool 数字のみ(const QString& s) {
  if (s.isEmpty()) return false;
  for (QChar c : s)
    if (c < u'0' || c > u'9') return false;
  return true;
}

// The three lines that name an account in the editor's boxes.
QString 科目三行(const QString& 科目ID, const QString& かな名, const QString& 科目名) {
  return QStringLiteral("科目コード = ") + 科目ID + 二改行 + QStringLiteral("科目かな名 = ") + かな名 + 二改行 +
         QStringLiteral("科目漢字名 = ") + 科目名 + 二改行;
}

}  // namespace

QString 科目かな名変換(const QString& 文字列) {
  QString s = FUN半角カナ変換(文字列);
  for (QChar& c : s) {
    const char16_t u = c.unicode();
    // Full-width signs, digits and letters lie 0xFEE0 above their ASCII forms, so U+FF21 becomes
    // U+0041, the letter A. The full-width space lies outside that range and needs its own case.
    if (u >= 0xFF01 && u <= 0xFF5E) c = QChar(char16_t(u - 0xFEE0));
    else if (u == 0x3000) c = QChar(u' ');
  }
  return s;
}

// Entry 0 is left empty so that positions count from 1; code 21, for example, is at 8. Callers
// take a position as this index, so a new class shifts those after it.
const std::array<勘定科目区分, 勘定科目区分数 + 1>& 勘定科目区分表() {
  static const std::array<勘定科目区分, 勘定科目区分数 + 1> 表 = {{
      {},
      {"11", "貸借", "資  産    ", "当座資産"},
      {"12", "貸借", "資  産    ", "他流動資産"},
      {"13", "貸借", "資  産    ", "棚卸資産"},
      {"14", "貸借", "資  産    ", "有形固定資産"},
      {"15", "貸借", "資  産    ", "無形固定資産"},
      {"16", "貸借", "資  産    ", "投資"},
      {"17", "貸借", "資  産    ", "繰延資産"},
      {"21", "貸借", "負  債    ", "流動負債"},
      {"22", "貸借", "負  債    ", "固定負債"},
      {"23", "貸借", "負  債    ", "引当て金"},
      {"31", "貸借", "資  本    ", "資  本"},
      {"32", "貸借", "資  本    ", "剰余金"},
      {"41", "損益", "営業収益  ", "売上"},
      {"42", "損益", "営業収益  ", "売上値引き"},
      {"52", "損益", "営業費用  ", "仕入"},
      {"53", "損益", "営業費用  ", "仕入値引き"},
      {"55", "損益", "営業費用  ", "人件費"},
      {"56", "損益", "営業費用  ", "償却費"},
      {"57", "損益", "営業費用  ", "一般管理費"},
      {"58", "損益", "営業費用  ", "労務費"},
      {"59", "損益", "営業費用  ", "製造経費"},
      {"61", "損益", "営業外損益", "営業外収益"},
      {"71", "損益", "営業外損益", "営業外費用"},
      {"81", "損益", "特別損益  ", "特別利益"},
      {"91", "損益", "特別損益  ", "特別損失"},
  }};
  return 表;
}

void 勘定科目区分用データ(QStringList& 区分コード, QStringList& 大区分, QStringList& 中区分, QStringList& 小区分) {
  // Lists that are too short are grown first, since the assignments below need the index to exist.
  // Longer lists keep their further entries, and entry 0 is not written.
  for (QStringList* l : {&区分コード, &大区分, &中区分, &小区分})
    while (l->size() < 勘定科目区分数 + 1) l->append(QString());
  const auto& 表 = 勘定科目区分表();
  for (int i = 1; i <= 勘定科目区分数; ++i) {
    区分コード[i] = 表[i].コード;
    大区分[i] = 表[i].大区分;
    中区分[i] = 表[i].中区分;
    小区分[i] = 表[i].小区分;
  }
}

// Returns the position from 1, or -1 when the class is unknown: 12 gives 2, while 51 gives -1
// because the table goes from 42 to 52.
int fun科目コード左2桁区分位置(const QString& 左2桁) {
  const auto& 表 = 勘定科目区分表();
  for (int i = 1; i <= 勘定科目区分数; ++i)
    if (表[i].コード == 左2桁) return i;
  return -1;
}

// Returns the account's place in code order, counted from 1, so callers need only test for above
// 0. When the code is not found the result is 0 and 科目名 keeps its value.
int Fun同科目有無点検(const QString& 科目ID, QString& 科目名) {
  db::Query q(共通接続, "SELECT 科目ID, 科目名 FROM MT_勘定科目 ORDER BY 科目ID");
  int n = 0;
  while (q.next()) {
    ++n;
    if (q.text(0) == 科目ID) {
      科目名 = q.text(1);
      return n;
    }
  }
  return 0;
}

// Gives 0 for an ordinary account and a negative number for a fixed one, one less for each role it
// fills: a code used as both 当座預金 and 主力口座 gives -2. Test for not 0, never for above 0.
int FUN固定科目点検(const QString& 科目ID) {
  const QString* 固定[] = {&現金科目ID,     &当座預金科目ID, &受取手形科目ID,   &売掛金科目ID,   &割賦売掛金科目ID,
                           &商品科目ID,     &支払手形科目ID, &買掛金科目ID,     &消費税科目ID,   &先期繰越金科目ID,
                           &先期利益科目ID, &当期利益科目ID, &現金売上科目ID,   &掛売上科目ID,   &割賦売上科目ID,
                           &売上値引き科目ID, &仕入科目ID,   &仕入割戻科目ID,   &諸口科目ID,     &残高科目ID,
                           &主力口座科目ID};
  int n = 0;
  for (const QString* v : 固定)
    if (*v == 科目ID) --n;
  return n;
}

// Counts every row of the chart, including the placeholder 0000 that the printed list leaves out,
// if it is there.
int FUN科目数() { return db::scalar(共通接続, "SELECT COUNT(*) FROM MT_勘定科目").toInt(); }

int FUNコード対照科目使用中点検(const QString& 科目ID) {
  const int 仕訳 = db::scalar(共通接続, "SELECT COUNT(*) FROM 仕訳帳 WHERE 科目ID = ?", {科目ID}).toInt();
  // Each preset row counts once, even if the code stands in several of its columns, so the sum
  // below tells whether the account is in use and not how often.
  const int 既定 = db::scalar(共通接続,
                              "SELECT COUNT(*) FROM 自動設定用_科目 WHERE ? IN (仕入, 売上, 売掛入金, 売掛振替, "
                              "買掛支払, 買掛振替, 他入金, 他出金, 当座の入金, 当座の出金, 口座の入金, 口座の出金, "
                              "在庫調整, 売上相手科目)",
                              {科目ID})
                       .toInt();
  return 仕訳 + 既定;
}

int FUNかな名変更前点検(const QString& かな名) {
  if (かな名.trimmed().isEmpty()) {
    msgbox::MsgBox(QStringLiteral("カナ名が有りません"));
    return 1;
  }
  // Ten characters still pass. In half-width kana a voicing mark is a character of its own, so ｶﾞ
  // takes two of the ten.
  if (かな名.size() > 10) {
    msgbox::MsgBox(QStringLiteral("10文字以内で入力して下さい"));
    return 1;
  }
  return 0;
}

// The account's own row is left out, so saving a name unchanged is not taken for a duplicate.
// 他の科目ID is set only when the result is 1.
int FUN同名漢字科目名点検(const QString& 科目ID, const QString& 科目名, QString& 他の科目ID) {
  db::Query q(共通接続, "SELECT 科目ID FROM MT_勘定科目 WHERE 科目名 = ? AND 科目ID <> ? ORDER BY 科目ID LIMIT 1",
              {科目名, 科目ID});
  if (!q.next()) return 0;
  他の科目ID = q.text(0);
  return 1;
}

int FUN漢字科目名変更前点検(const QString& 科目ID, const QString& 科目名) {
  if (科目名.trimmed().isEmpty()) {
    msgbox::MsgBox(QStringLiteral("科目名が有りません"));
    return 1;
  }
  // Spaces count towards the eight, as the name is trimmed only for the test on empty.
  if (科目名.size() > 8) {
    msgbox::MsgBox(QStringLiteral("漢字８文字以内で入力して下さい"));
    return 1;
  }
  QString 他;
  if (FUN同名漢字科目名点検(科目ID, 科目名, 他) == 1) {
    msgbox::MsgBox(QStringLiteral("既に [ ") + 科目名 + QStringLiteral(" ] は 科目コード [ ") + 他 +
                   QStringLiteral(" ] で 使われています"));
    return 1;
  }
  return 0;
}

// Writes without checking; FUNかな名変更前点検 holds the rules for the reading. An unknown code changes
// nothing.
void 科目かな名変更登録(const QString& 科目ID, const QString& かな名) {
  db::exec(共通接続, "UPDATE MT_勘定科目 SET 科目カナ名 = ? WHERE 科目ID = ?", {かな名, 科目ID});
}

void 科目漢字名変更登録(const QString& 科目ID, const QString& 科目名) {
  db::exec(共通接続, "UPDATE MT_勘定科目 SET 科目名 = ? WHERE 科目ID = ?", {科目名, 科目ID});
}

// Goes from the cheapest refusal to the question: nothing chosen, fixed account, unknown code,
// account in use. The user is asked only when the deletion can go ahead, and the result is true
// only after the row was deleted.
bool 科目削除(const QString& 選択科目ID) {
  const QString 科目ID = 選択科目ID.trimmed();
  if (科目ID.isEmpty()) {
    msgbox::MsgBox(QStringLiteral("削除する 科目が 選択されてません。"));
    return false;
  }
  // The empty code is turned away above, since it would match any fixed code that is itself empty.
  if (FUN固定科目点検(科目ID) != 0) {
    msgbox::MsgBox(科目ID + QStringLiteral("は 削除出来ません"));
    return false;
  }
  QString かな名, 科目名;
  {
    // The query lives in its own block and is gone before the message boxes and the DELETE.
    db::Query q(共通接続, "SELECT 科目カナ名, 科目名 FROM MT_勘定科目 WHERE 科目ID = ?", {科目ID});
    if (!q.next()) {
      msgbox::MsgBox(科目ID + QStringLiteral(" の　科目コードは　登録されていません"));
      return false;
    }
    かな名 = q.text(0);
    科目名 = q.text(1);
  }
  // Put together before the deletion, because the closing message still names the account once its
  // row is gone.
  const QString 三行 = 科目三行(科目ID, かな名, 科目名);
  if (FUNコード対照科目使用中点検(科目ID) >= 1) {
    msgbox::MsgBox(三行 + QStringLiteral("の 科目は　使用中につき　削除できません"), msgbox::vbCritical);
    return false;
  }
  if (msgbox::MsgBox(三行 + QStringLiteral("を 削除します。"), msgbox::vbYesNo | msgbox::vbExclamation) !=
      msgbox::vbYes)
    return false;
  db::exec(共通接続, "DELETE FROM MT_勘定科目 WHERE 科目ID = ?", {科目ID});
  msgbox::MsgBox(三行 + QStringLiteral("を 削除しました"), msgbox::vbExclamation);
  return true;
}

// Checks the code box alone and returns 0 when it is good. Digits come before length, so an empty
// box gets the message about digits.
int FUN新規科目コード入力点検(const QString& 科目コード) {
  const QString c = 科目コード.trimmed();
  if (!数字のみ(c)) {
    msgbox::MsgBox(QStringLiteral("科目コード 数字で 入力して下さい"), msgbox::vbCritical);
    return 1;
  }
  if (c.size() != 4) {
    msgbox::MsgBox(QStringLiteral("4 桁で 入力して下さい "), msgbox::vbCritical, QStringLiteral("入力間違い"));
    return 1;
  }
  if (fun科目コード左2桁区分位置(c.left(2)) < 0) {
    msgbox::MsgBox(QStringLiteral("上位2桁の [ ") + c.left(2) + QStringLiteral(" ] は 分類するための該当項目無し"),
                   msgbox::vbCritical, QStringLiteral("入力間違い"));
    return 1;
  }
  QString 名;
  if (Fun同科目有無点検(c, 名) > 0) {
    msgbox::MsgBox(QStringLiteral("同じ ｺｰﾄﾞ番号で [　") + 名 + QStringLiteral("　] の　科目が登録済み") + 二改行 +
                       QStringLiteral("[　") + c + QStringLiteral("　] 以外のコード番号を使ってください"),
                   msgbox::vbCritical, QStringLiteral("入力間違い"));
    return 1;
  }
  return 0;
}

// Rewrites the caller's code and reading, trimmed and converted, even when it refuses; the name is
// not changed. The result names the box at fault, or the limit. Empty boxes are reported before
// the duplicate lookups and the length limits, so the user fills in the form first.
新規登録点検 FUN登録前点検(QString& 科目コード, QString& 科目カナ名, QString& 科目名) {
  科目コード = 科目コード.trimmed();
  科目カナ名 = 科目かな名変換(科目カナ名.trimmed());
  // Comes before the box checks, since no input can help once the chart is full.
  if (FUN科目数() >= 勘定科目最大登録数) {
    const QString n = QString::number(勘定科目最大登録数);
    msgbox::MsgBox(QStringLiteral("科目登録数が ") + n + QStringLiteral(" になりました。　") + n +
                   QStringLiteral(" 以上は 登録できません"));
    return 新規登録点検::上限;
  }
  if (科目コード.isEmpty()) {
    msgbox::MsgBox(QStringLiteral("科目コードが　設定されてません"), msgbox::vbCritical);
    return 新規登録点検::コード;
  }
  if (科目コード.size() != 4) {
    msgbox::MsgBox(QStringLiteral("科目コードが　４桁でない") + 二改行 + QStringLiteral("科目コードは４桁で入力して下さい"),
                   msgbox::vbCritical);
    return 新規登録点検::コード;
  }
  if (!数字のみ(科目コード)) {
    msgbox::MsgBox(QStringLiteral("科目コード 数字で 入力して下さい"), msgbox::vbCritical);
    return 新規登録点検::コード;
  }
  if (fun科目コード左2桁区分位置(科目コード.left(2)) < 0) {
    msgbox::MsgBox(QStringLiteral("上位2桁の [ ") + 科目コード.left(2) + QStringLiteral(" ] は 分類するための該当項目無し"),
                   msgbox::vbCritical, QStringLiteral("入力間違い"));
    return 新規登録点検::コード;
  }
  if (科目カナ名.isEmpty()) {
    msgbox::MsgBox(QStringLiteral("科目かな名が　設定されてません"), msgbox::vbCritical);
    return 新規登録点検::かな名;
  }
  if (科目名.trimmed().isEmpty()) {
    msgbox::MsgBox(QStringLiteral("科目名が　設定されてません"), msgbox::vbCritical);
    return 新規登録点検::科目名;
  }
  QString 既存名;
  if (Fun同科目有無点検(科目コード, 既存名) > 0) {
    msgbox::MsgBox(QStringLiteral("コード番号 [ ") + 科目コード + QStringLiteral(" ] は   [　") + 既存名 +
                   QStringLiteral("　] の　科目で登録済み") + 二改行 + QStringLiteral("[　") + 科目コード +
                   QStringLiteral("　] 以外のコード番号を使ってください"));
    return 新規登録点検::コード;
  }
  // Measures the converted reading, the form that is handed back for storing.
  if (科目カナ名.size() > 10) {
    msgbox::MsgBox(QStringLiteral("科目カナ名は ｶﾀｶﾅで 10文字以内で 入力して下さい"));
    return 新規登録点検::かな名;
  }
  if (科目名.size() > 8) {
    msgbox::MsgBox(QStringLiteral("科目名は 漢字で ８文字以内で 入力して下さい"));
    return 新規登録点検::科目名;
  }
  QString 他;
  // The form with two arguments: a new account has no row of its own to leave out.
  if (FUN同名漢字科目名点検(科目名, 他) == 1) {
    msgbox::MsgBox(QStringLiteral("科目名の [ ") + 科目名 + QStringLiteral(" ] は ｺｰﾄﾞ番号 [　") + 他 +
                   QStringLiteral("　] で 既に登録済み") + 二改行 + QStringLiteral("[　") + 科目名 +
                   QStringLiteral("　] 以外の 科目名を 使ってください"));
    return 新規登録点検::科目名;
  }
  return 新規登録点検::良;
}

// Finds the lowest code that bears the name; without one, 科目ID keeps its value.
int FUN同名漢字科目名点検(const QString& 科目名, QString& 科目ID) {
  db::Query q(共通接続, "SELECT 科目ID FROM MT_勘定科目 WHERE 科目名 = ? ORDER BY 科目ID LIMIT 1", {科目名});
  if (!q.next()) return 0;
  科目ID = q.text(0);
  return 1;
}

// Takes the values as FUN登録前点検 left them and does not trim or convert them again.
void ディスクに書込み(const QString& 科目コード, const QString& 科目カナ名, const QString& 科目名) {
  db::exec(共通接続, "INSERT INTO MT_勘定科目 (科目ID, 科目カナ名, 科目名) VALUES (?, ?, ?)",
           {科目コード, 科目カナ名, 科目名});
}
