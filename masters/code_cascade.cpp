#include "masters/code_cascade.h"

#include <QSet>
#include <QVector>
#include <utility>

#include "common/globals.h"
#include "masters/classifications.h"
#include "masters/list_table_names.h"
#include "platform/db.h"

namespace {

struct 保持列 {
  const char* 表;
  const char* 列;
};

struct 保持先 {
  const char* マスター;
  QVector<保持列> 使用中点検;  // looked at in this order; the first hit decides
  QVector<保持列> 書換え;      // rewritten in this order
};

const QVector<保持先>& 保持先一覧() {
  static const QVector<保持先> 一覧 = {
      {"MT_分類1",
       {{"MT_商品", "分類1ID"}, {"保有商品", "分類1ID"}, {"購入記録", "分類1ID"}, {"クレジット欄", "分類1ID"}},
       {{"MT_商品", "分類1ID"},
        {"クレジット欄", "分類1ID"},
        {"保有商品", "分類1ID"},
        {"購入記録", "分類1ID"},
        {"販売主力商品リスト", "分類1ID"}}},
      {"MT_分類2",
       {{"MT_商品", "分類2ID"}, {"保有商品", "分類2ID"}, {"購入記録", "分類2ID"}},
       {{"MT_商品", "分類2ID"}, {"購入記録", "分類2ID"}, {"保有商品", "分類2ID"}}},
      {"MT_分類3", {{"MT_商品", "分類3ID"}}, {{"MT_商品", "分類3ID"}}},
      {"MT_続柄", {{"顧客家族", "続柄ID"}}, {{"顧客家族", "続柄ID"}}},
  };
  return 一覧;
}

const 保持先* 保持先定義(const QString& 表名) {
  for (const 保持先& h : 保持先一覧())
    if (表名 == QString::fromUtf8(h.マスター)) return &h;
  return nullptr;
}

// The code column a saved list drawn from 抽出元 holds for the master;
// empty when a change of that master does not touch such a list.
QString 抽出リストの列(const QString& 抽出元, const QString& マスター) {
  if (抽出元 == QStringLiteral("保有商品") || 抽出元 == QStringLiteral("購入記録")) {
    if (マスター == QStringLiteral("MT_分類1")) return QStringLiteral("分類1ID");
    if (マスター == QStringLiteral("MT_分類2")) return QStringLiteral("分類2ID");
  } else if (抽出元 == QStringLiteral("顧客家族")) {
    if (マスター == QStringLiteral("MT_続柄")) return QStringLiteral("続柄ID");
  } else if (抽出元 == QStringLiteral("クレジット欄")) {
    if (マスター == QStringLiteral("MT_分類1")) return QStringLiteral("分類1ID");
  }
  return {};
}

// The table of the catalogued list, resolved as every list reader resolves
// it, when it has the column; empty otherwise. The name is a stored text,
// so it reaches SQL only after this and only quoted.
QString 抽出リスト表(const QString& フアイル名, const QString& 列) {
  const QString 表 = リスト名::リスト実表(フアイル名);
  if (表.isEmpty()) return {};
  const int 列有無 =
      db::scalar(共通接続, "SELECT count(*) FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE", {表, 列})
          .toInt();
  return 列有無 > 0 ? 表 : QString();
}

void コード書換え(const QString& 表, const QString& 列, const QString& 旧コード, const QString& 新コード) {
  const QString c = db::識別子(列);
  db::exec(共通接続, "UPDATE " + db::識別子(表) + " SET " + c + " = ? WHERE " + c + " = ?", {新コード, 旧コード});
}

}  // namespace

int FUN同名コード番号有無点検(const QString& コード, const QString& 表名) {
  const 分類マスター* m = 分類マスター定義(表名);
  if (!m) return 0;
  return db::scalar(共通接続,
                    "SELECT count(*) FROM " + db::識別子(QString::fromUtf8(m->表名)) + " WHERE " +
                        db::識別子(QString::fromUtf8(m->ID列)) + " = ?",
                    {コード})
      .toInt();
}

int FUNコード番号使用中点検(const QString& コード, const QString& 表名) {
  const 保持先* h = 保持先定義(表名);
  if (!h) return 0;
  for (const 保持列& p : h->使用中点検) {
    const QString sql = "SELECT 1 FROM " + db::識別子(QString::fromUtf8(p.表)) + " WHERE " +
                        db::識別子(QString::fromUtf8(p.列)) + " = ? LIMIT 1";
    if (db::scalar(共通接続, sql, {コード}).isValid()) return 1;
  }
  return 0;
}

void 各部コード変更(const QString& 表名, const QString& 旧コード, const QString& 新コード) {
  const 保持先* h = 保持先定義(表名);
  if (!h) return;

  db::Transaction t(共通接続);
  for (const 保持列& p : h->書換え)
    コード書換え(QString::fromUtf8(p.表), QString::fromUtf8(p.列), 旧コード, 新コード);

  QVector<std::pair<QString, QString>> リスト;  // list table, code column
  {
    db::Query q(共通接続, "SELECT フアイル名, 抽出元テーブル FROM 抽出済み題名 ORDER BY rowid");
    while (q.next()) {
      const QString 列 = 抽出リストの列(q.text("抽出元テーブル"), 表名);
      if (!列.isEmpty()) リスト.append({q.text("フアイル名"), 列});
    }
  }
  for (const auto& [フアイル名, 列] : リスト) {
    const QString 表 = 抽出リスト表(フアイル名, 列);
    if (!表.isEmpty()) コード書換え(表, 列, 旧コード, 新コード);
  }
  t.commit();
}
