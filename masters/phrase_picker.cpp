/*
 * Builds and runs the SQL behind the phrase picker for a fixed set of tables and columns. 語句源検索
 * turns the caller's pair into a 語句源, or refuses it, and the other statements take their names
 * from that value. 一覧文 only composes its statement and leaves running it to the caller, while the
 * three writers run theirs on 共通接続 in a transaction each.
 */
#include "masters/phrase_picker.h"

#include <array>

#include "common/globals.h"
#include "platform/db.h"

namespace 前使用語句 {
namespace {

const QString 内訳メモ = QStringLiteral("商品内訳メモ");

struct 列幅 {
  const char* 列;
  int 幅;
};

// The phrase columns of the activity tables; each one's flag is its name + "K".
constexpr std::array<列幅, 11> 活動情報の列{{
    {"区分", 50},
    {"担当者", 100},
    {"品種", 10},
    {"品名", 25},
    {"メーカー名", 20},
    {"購入店", 20},
    {"保証期間有無", 50},
    {"色", 20},
    {"見込度", 20},
    {"作業内容", 100},
    {"備考", 100},
}};

// Names cannot be bound as parameters, so they are quoted as identifiers instead.
QString 名(const QString& n) { return db::識別子(n); }

}  // namespace

std::optional<語句源> 語句源検索(const QString& 区分, const QString& 対象) {
  if (区分 == 内訳メモ && 対象 == QStringLiteral("コメント"))
    return 語句源{区分, 対象, QStringLiteral("記憶"), 100, true};
  if (区分 == QStringLiteral("活動使用部品等") && 対象 == QStringLiteral("使用部品技術料等"))
    return 語句源{区分, 対象, 対象 + u'K', 50, false};
  if (区分 == QStringLiteral("活動情報"))
    for (const 列幅& c : 活動情報の列)
      if (対象 == QString::fromUtf8(c.列)) return 語句源{区分, 対象, 対象 + u'K', c.幅, false};
  return std::nullopt;
}

文 一覧文(const 語句源& 源, bool 編集, const QString& 抽出条件) {
  // In edit mode the flag is part of the DISTINCT row, so a phrase stored with both 1 and 0 is
  // listed twice, once for each flag.
  const QString 語句 = "m." + 名(源.対象);
  const QString 表示 = "m." + 名(源.表示列);
  QString 列 = 編集 ? 表示 + " AS 表示, " : QString();
  QString 元 = 名(源.区分) + " AS m";
  // The phrases as the shop reads them, in Japanese order.
  QString 順 = QStringLiteral("ja_key(語句)");
  if (源.分類付き) {
    列 += QStringLiteral("ifnull(c.分類1名, '') AS 分類名, ");
    元 += QStringLiteral(" LEFT JOIN MT_分類1 AS c ON m.品種ID = c.分類1ID");
    順 += QStringLiteral(", ja_key(分類名)");
  }
  列 += 語句 + " AS 語句";
  // The alias 表示 exists only in edit mode, so only there may the order name it.
  if (編集) 順 += QStringLiteral(", 表示");
  QString 条件 = 語句 + " LIKE ? AND " + 語句 + " <> ''";
  if (!編集) 条件 += " AND " + 表示 + " = 1";
  return {"SELECT DISTINCT " + 列 + " FROM " + 元 + " WHERE " + 条件 + " ORDER BY " + 順,
          {抽出条件 + u'%'}};
}

void 表示有無書換え(const 語句源& 源, const QString& 語句, int16_t 表示, const QString& 分類ID) {
  QString sql = "UPDATE " + 名(源.区分) + " SET " + 名(源.表示列) + " = ? WHERE " + 名(源.対象) + " = ?";
  QVariantList 値{int(表示), 語句};
  if (源.分類付き) {
    sql += QStringLiteral(" AND 品種ID = ?");
    値 << 分類ID;
  }
  db::Transaction t(共通接続);
  db::exec(共通接続, sql, 値);
  t.commit();
}

void 表示全反転(const 語句源& 源) {
  const QString 更新 = "UPDATE " + 名(源.区分) + " SET " + 名(源.表示列) + " = ";
  const QString 列 = 名(源.表示列);
  // Through 2, so the rows turned off are not turned on again by the next step.
  db::Transaction t(共通接続);
  // A flag of 1 goes to 2 and then 0, and a flag of 0 goes to 1. The value 2 must stay free for
  // this: a row already holding it would end at 0. NULL flags match no step and stay.
  db::exec(共通接続, 更新 + "2 WHERE " + 列 + " = 1 OR " + 列 + " = -1");
  db::exec(共通接続, 更新 + "1 WHERE " + 列 + " = 0");
  db::exec(共通接続, 更新 + "0 WHERE " + 列 + " = 2");
  t.commit();
}

void 語句書換え(const 語句源& 源, const QString& 旧語句, const QString& 新語句) {
  db::Transaction t(共通接続);
  // Matches the whole phrase exactly. If 新語句 is already in use, the two groups of rows can no
  // longer be told apart by phrase afterwards.
  db::exec(共通接続, "UPDATE " + 名(源.区分) + " SET " + 名(源.対象) + " = ? WHERE " + 名(源.対象) + " = ?",
           {新語句, 旧語句});
  t.commit();
}

// Compares the cell's text, so anything else, including an empty cell or "-1", is not hidden.
bool 非表示印(const QString& 表示文字) {
  return 表示文字 == QStringLiteral("0") || 表示文字 == QStringLiteral("False");
}

}  // namespace 前使用語句
