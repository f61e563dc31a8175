/*
 * Reads, checks and stores the preset accounts of each process kind, and resolves typed account
 * text to account codes. 既定科目登録 drives a save: it checks the six names, asks the user, and then
 * has 自動設定用勘定科目_書込み turn names into codes and store them. A sales save runs that write twice, once
 * for the sales accounts and once for their counter accounts, which share a row by box position.
 * Reading goes the other way without conversion, so 既定科目読込み returns codes where the write takes
 * names.
 */
#include "books/preset_accounts.h"

#include <QSet>
#include <QStringList>

#include "common/globals.h"
#include "common/lookups.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/msgbox.h"

namespace {

const QString 二改行 = QStringLiteral("\r\r");

const char* const 種別[処理種別数] = {"仕入", "売上", "売掛入金", "買掛支払", "買掛振替",
                                      "他入金", "他出金", "口座の入金", "口座の出金", "売掛振替"};

// The columns a caller may name.
bool 列名か(const QString& 列) {
  // A column name cannot be a bound value and goes into the SQL text itself, so the read and the
  // write both test it here first. An unlisted name makes the write throw, while the read returns
  // six empty codes.
  static const QSet<QString> 列一覧 = {"売上", "仕入", "売掛入金", "売掛振替", "買掛支払", "買掛振替",
                                      "他入金", "他出金", "当座の入金", "当座の出金", "口座の入金", "口座の出金",
                                      "在庫調整", "売上相手科目"};
  return 列一覧.contains(列);
}

QString 名称(const QString& 科目ID) { return FUN科目名取得(科目ID); }

// Counts filled boxes, not distinct accounts: one name in two boxes counts twice. Callers that
// compare the result with 2 or 3 therefore need duplicates refused beforehand, as 既定科目登録 does.
// Skipping blank boxes keeps them from matching an account whose name comes back blank.
int 件数(const 科目名群& 箱, std::initializer_list<QString> 科目ID) {
  int n = 0;
  for (const QString& t : 箱) {
    const QString s = t.trimmed();
    if (s.isEmpty()) continue;
    for (const QString& id : 科目ID)
      if (s == 名称(id).trimmed()) ++n;
  }
  return n;
}

}  // namespace

// An index outside 0 to 9 gives an empty string, which 既定科目登録 treats as no kind chosen.
QString 処理種別(int index) { return index >= 0 && index < 処理種別数 ? QString::fromUtf8(種別[index]) : QString(); }

// Kinds 0 to 2 use their plain name as caption and, like an index out of range, fall through to
// 処理種別.
QString 処理種別表題(int index) {
  switch (index) {
    case 3: return QStringLiteral("買掛金支払相殺");
    case 4: return QStringLiteral("買掛金に振替え");
    case 5: return QStringLiteral("その他入金");
    case 6: return QStringLiteral("その他出金");
    case 7: return QStringLiteral("その他") + 名称(主力口座科目ID) + QStringLiteral("入金");
    case 8: return QStringLiteral("その他") + 名称(主力口座科目ID) + QStringLiteral("出金");
    case 9: return QStringLiteral("売掛へ振替");
    default: return 処理種別(index);
  }
}

void 自動設定用勘定科目_書込み(const QString& 処理区分, const 科目名群& 名) {
  if (!列名か(処理区分)) throw std::invalid_argument("自動設定用_科目 has no such column");
  // Rows are found by their stored 並順 value, not by box index: with 並順 10, 20, 30 the second box
  // goes to row 20. Rows are never added, so boxes beyond the existing rows are not stored.
  const QString sql = QStringLiteral("UPDATE 自動設定用_科目 SET %1 = ? WHERE 並順 = ?").arg(db::識別子(処理区分));
  db::Transaction t(共通接続);
  QStringList 並順;
  {
    // The values are collected and the query ends with its block, so no read is open on the table
    // while the loop updates it.
    db::Query q(共通接続, "SELECT 並順 FROM 自動設定用_科目 ORDER BY 並順");
    while (q.next()) 並順 << q.text(0);
  }
  for (int i = 0; i < 既定科目行数 && i < 並順.size(); ++i) {
    const QString s = 名[i].trimmed();
    const QString id = s.isEmpty() ? QString() : FUN科目ID取得(s).trimmed();
    db::exec(共通接続, sql, {id.isEmpty() ? QStringLiteral(" ") : id, 並順[i]});
  }
  t.commit();
}

科目名群 既定科目読込み(const QString& 列名) {
  科目名群 r;
  if (!列名か(列名)) return r;
  db::Query q(共通接続, QStringLiteral("SELECT %1 FROM 自動設定用_科目 ORDER BY 並順").arg(db::識別子(列名)));
  for (int i = 0; i < 既定科目行数 && q.next(); ++i) r[i] = q.text(0).trimmed();
  return r;
}

// 0 means both accounts are present and 1 that they are not; other names in the remaining boxes
// make no difference.
int FUN仕入設定科目点検(const 科目名群& 名) { return 件数(名, {買掛金科目ID, 現金科目ID}) == 2 ? 0 : 1; }

// A missing fixed account (1) is reported ahead of an account outside sales (2). A name without a
// code also gives 2, since an empty code does not start with 41.
int FUN売上設定科目点検(const 科目名群& 名) {
  if (件数(名, {現金売上科目ID, 掛売上科目ID, 割賦売上科目ID}) != 3) return 1;
  for (const QString& t : 名) {
    const QString s = t.trimmed();
    if (!s.isEmpty() && !FUN科目ID取得(s).startsWith(QStringLiteral("41"))) return 2;
  }
  return 0;
}

int FUN売上の相手科目保存前点検(const 科目名群& 名, const 科目名群& 相手, QString& 科目名) {
  for (int i = 0; i < 既定科目行数; ++i)
    if (!名[i].trimmed().isEmpty() && 相手[i].trimmed().isEmpty()) {
      科目名 = 名[i].trimmed();
      return 1;
    }
  return 0;
}

QString 固定相手科目ID(const QString& 売上科目ID) {
  if (売上科目ID == 現金売上科目ID) return 現金科目ID;
  if (売上科目ID == 掛売上科目ID) return 売掛金科目ID;
  if (売上科目ID == 割賦売上科目ID) return 割賦売掛金科目ID;
  return {};
}

// The three fixed sales accounts accept their own counter account alone. For any other account the
// prefix decides: counter account 1105 gives -1, 4101 gives 0.
int FNU相手禁止科目調べ(const QString& 科目ID, const QString& 相手科目ID) {
  const QString 固定 = 固定相手科目ID(科目ID);
  if (!固定.isEmpty()) return 相手科目ID == 固定 ? -1 : 0;
  return 相手科目ID.startsWith(QStringLiteral("11")) ? -1 : 0;
}

bool 既定科目登録(const QString& 処理区分, const 科目名群& 名, const 科目名群& 相手) {
  if (処理区分.isEmpty()) {
    msgbox::MsgBox(QStringLiteral("処理の種別が選択されてません"), msgbox::vbCritical);
    return false;
  }
  // Each pair is compared once, and blank boxes are no duplicates of each other. This has to
  // precede the account checks below, whose counts would be wrong with a repeated name.
  for (int i = 0; i < 既定科目行数; ++i)
    for (int j = i + 1; j < 既定科目行数; ++j)
      if (!名[i].trimmed().isEmpty() && 名[i].trimmed() == 名[j].trimmed()) {
        msgbox::MsgBox(QStringLiteral("同じ科目名 [ ") + 名[i].trimmed() + QStringLiteral(" ]が ２回以上 使われています"),
                       msgbox::vbCritical);
        return false;
      }
  const bool 売上 = 処理区分 == QStringLiteral("売上");
  if (処理区分 == QStringLiteral("仕入") && FUN仕入設定科目点検(名) == 1) {
    beep::鳴らす();
    msgbox::MsgBox(QStringLiteral("仕入処理の設定科目には") + 二改行 + QStringLiteral("[   ") + 名称(買掛金科目ID) +
                   QStringLiteral("   ]") + 二改行 + QStringLiteral("[   ") + 名称(現金科目ID) + QStringLiteral("    ]") +
                   二改行 + QStringLiteral("以上　2つの科目は 必ず 指定して下さい"));
    return false;
  }
  if (売上) {
    const int r = FUN売上設定科目点検(名);
    if (r == 1) {
      beep::鳴らす();
      msgbox::MsgBox(QStringLiteral("売上処理の設定科目には") + 二改行 + QStringLiteral("[   ") + 名称(現金売上科目ID) +
                     QStringLiteral("   ]") + 二改行 + QStringLiteral("[   ") + 名称(掛売上科目ID) +
                     QStringLiteral("    ]") + 二改行 + QStringLiteral("[   ") + 名称(割賦売上科目ID) +
                     QStringLiteral("   ]") + 二改行 + QStringLiteral("以上　３つの科目は 必ず 指定して下さい"));
      return false;
    }
    if (r == 2) {
      beep::鳴らす();
      msgbox::MsgBox(QStringLiteral("売上処理の設定科目は") + 二改行 + QStringLiteral("売上の科目以外設定出来ません") +
                     二改行 + QStringLiteral("売上の科目で設定して下さい"));
      return false;
    }
    QString 無し;
    if (FUN売上の相手科目保存前点検(名, 相手, 無し) == 1) {
      beep::鳴らす();
      msgbox::MsgBox(QStringLiteral("[ ") + 無し + QStringLiteral(" ]の 相手科目が 設定されてません") + 二改行 +
                     QStringLiteral("相手科目を 設定して下さい"));
      return false;
    }
  }
  if (msgbox::MsgBox(処理区分 + QStringLiteral("処理の 種別欄の固定科目を 設定登録します "), msgbox::vbYesNo) !=
      msgbox::vbYes)
    return false;
  {
    // The outer transaction spans both writes, so the sales accounts and the counter accounts
    // beside them are stored together or not at all.
    db::Transaction t(共通接続);
    自動設定用勘定科目_書込み(処理区分, 名);
    if (売上) 自動設定用勘定科目_書込み(QStringLiteral("売上相手科目"), 相手);
    t.commit();
  }
  msgbox::MsgBox(処理区分 + QStringLiteral("処理の 固定科目 登録終了 "), msgbox::vbExclamation);
  return true;
}

科目入力種別 科目入力判定(const QString& 文字) {
  const QString t = 文字.trimmed();
  if (t.isEmpty()) return 科目入力種別::空;
  bool ok = false;
  t.toDouble(&ok);
  if (ok) return 科目入力種別::番号;
  const QChar c = t.at(0);
  if ((c >= u'ｦ' && c <= u'ﾟ') || (c >= u'ぁ' && c <= u'ん') || c == u'*') return 科目入力種別::検索;
  return 科目入力種別::名前;
}

// A number goes through its name and back, so the code returned is the one the name lookup gives,
// not the typed text. Search text resolves to nothing here, the same as an empty box or an unknown
// number.
QString 科目入力解決(const QString& 文字) {
  const QString t = 文字.trimmed();
  switch (科目入力判定(t)) {
    case 科目入力種別::番号: {
      // the name of the code, then the code of that name
      const QString n = FUN科目名取得(t);
      if (n.trimmed().isEmpty()) return {};
      return FUN科目ID取得(n).trimmed();
    }
    case 科目入力種別::名前:
      return FUN科目ID取得(t).trimmed();
    default:
      return {};
  }
}
