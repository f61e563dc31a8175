/*
 * Replaces one code of a master by another in the tables that use it, deletes the merged row, and
 * supplies the lookups, counts and texts around that step. 種類一覧 alone says which columns hold a
 * master's code: 使用回数算出 counts and 統合実行 rewrites through it, so a table missing there is neither
 * counted nor updated. 統合実行 does not repeat the tests of 開始点検, so the caller has to run those
 * first.
 */
#include "masters/master_merge.h"

#include "common/globals.h"
#include "masters/classifications.h"
#include "platform/db.h"

namespace マスター統合 {

const QVector<種類定義>& 種類一覧() {
  // Static, so the pointers handed out by 種類取得 and 表から取得 stay valid.
  static const QVector<種類定義> 定義 = {
      {"商品の分類１",
       "MT_分類1",
       {{"MT_商品", "分類1ID", 欄::商品},
        {"保有商品", "分類1ID", 欄::保有商品},
        {"購入記録", "分類1ID", 欄::購入履歴},
        {"クレジット欄", "分類1ID", 欄::クレジット}}},
      {"商品の分類２",
       "MT_分類2",
       {{"MT_商品", "分類2ID", 欄::商品}, {"保有商品", "分類2ID", 欄::保有商品}, {"購入記録", "分類2ID", 欄::購入履歴}}},
      {"商品の分類３", "MT_分類3", {{"MT_商品", "分類3ID", 欄::商品}}},
      {"続き柄", "MT_続柄", {{"顧客家族", "続柄ID", 欄::家族}}},
  };
  return 定義;
}

namespace {

QString 名(const char* s) { return QString::fromUtf8(s); }

}  // namespace

const 種類定義* 種類取得(const QString& 種類名) {
  for (const 種類定義& k : 種類一覧())
    if (種類名 == 名(k.種類名)) return &k;
  return nullptr;
}

const 種類定義* 表から取得(const QString& 表名) {
  for (const 種類定義& k : 種類一覧())
    if (表名 == 名(k.表名)) return &k;
  return nullptr;
}

QVector<使用回数> 使用回数算出(const QString& 表名, const QString& コード) {
  QVector<使用回数> 結果;
  const 種類定義* k = 表から取得(表名);
  if (!k) return 結果;
  for (const 使用表& u : k->使用) {
    const int n = db::scalar(共通接続,
                             "SELECT count(*) FROM " + db::識別子(名(u.表)) + " WHERE " + db::識別子(名(u.列)) + " = ?",
                             {コード})
                      .toInt();
    // A table without matches still gets an entry, with 0; only an unknown master gives an empty
    // list.
    結果.append({u.表示欄, n});
  }
  return 結果;
}

QString 開始点検(const QString& s, const QString& d) {
  // Tested first, so two empty fields are reported as equal, not as missing.
  if (s == d) return QStringLiteral("統合元 と 統合先 が同じです");
  if (s.isEmpty()) return QStringLiteral("統合元が 設定されてません");
  if (d.isEmpty()) return QStringLiteral("統合先が 設定されてません");
  if (d == 無し行ID) return QStringLiteral("0000　の コードの データに 統合する事は出来ません ");
  return {};
}

QString 確認文(const QString& 見出し, const QString& 元名, const QString& 先名) {
  return 見出し + QStringLiteral("　の") + QStringLiteral("\r\r") + QStringLiteral("[  ") + 元名 +
         QStringLiteral("  ] を [ ") + 先名 + QStringLiteral("  ] に　統合します") + QStringLiteral("\r\r") +
         QStringLiteral("統合後は[  ") + 元名 + QStringLiteral("  ] は　削除され 無くなります") +
         QStringLiteral("\r\r") + QStringLiteral("統合後は 元に 戻す事は 出来ません") + QStringLiteral("\r\r") +
         QStringLiteral("よろしいですか");
}

void 統合実行(const QString& 表名, const QString& 元, const QString& 先) {
  const 種類定義* k = 表から取得(表名);
  const 分類マスター* m = 分類マスター定義(表名);
  if (!k || !m) return;
  db::Transaction t(共通接続);
  for (const 使用表& u : k->使用) {
    const QString c = db::識別子(名(u.列));
    db::exec(共通接続, "UPDATE " + db::識別子(名(u.表)) + " SET " + c + " = ? WHERE " + c + " = ?", {先, 元});
  }
  // Shares the transaction with the updates: committed alone, it would leave rows holding a code
  // that no longer exists.
  db::exec(共通接続, "DELETE FROM " + db::識別子(名(m->表名)) + " WHERE " + db::識別子(名(m->ID列)) + " = ?", {元});
  t.commit();
}

}  // namespace マスター統合
