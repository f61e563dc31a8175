/*
 * Builds the list of opening products and stores or deletes a product together with its opening
 * stock. A right-click on a heading goes through 右クリック列名 to a column name, fun_条件文作成 turns that
 * name and a typed value into a condition, and 基本SQL文作成 appends it to the list statement. Typed
 * values travel as bound parameters beside the SQL text, so text and values must be kept in the
 * same order. Saving and deleting run in a transaction that takes effect only at its commit; the
 * early returns store nothing.
 */
#include "masters/initial_products.h"

#include "platform/msgbox.h"

#include "common/text_helpers.h"

#include <cmath>

#include "common/globals.h"
#include "common/half_width_kana.h"
#include "masters/opening_stock.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/sql_functions.h"

namespace {

// A range typed as "low/high", or one number for both ends.
std::pair<double, double> 範囲(const QString& 値) {
  // "100/200" gives 100 and 200; "100" without a slash gives 100 twice, which makes the range an
  // exact match.
  const qsizetype i = 値.indexOf(u'/');
  if (i < 0) {
    const double v = sql_functions::Val(値);
    return {v, v};
  }
  return {sql_functions::Val(値.left(i)), sql_functions::Val(値.mid(i + 1))};
}

// The ends are not swapped: "200/100" becomes BETWEEN 200 AND 100, which matches nothing.
抽出条件 範囲条件(const QString& 式, const QString& 値, bool 整数) {
  auto [低, 高] = 範囲(値);
  if (整数) {
    // Halves go to the even number, so "2.5/3.5" searches from 2 to 4.
    低 = std::nearbyint(低);
    高 = std::nearbyint(高);
  }
  return {式 + QStringLiteral(" BETWEEN ? AND ?"), {低, 高}};
}

// The stock as VB's text of the sum: whole numbers without a decimal point.
const char* const 在庫文字 =
    "substr(CASE WHEN sum(商品出納帳.数量) = CAST(sum(商品出納帳.数量) AS INTEGER) "
    "THEN CAST(CAST(sum(商品出納帳.数量) AS INTEGER) AS TEXT) ELSE CAST(sum(商品出納帳.数量) AS TEXT) END, 1, 8)";

}  // namespace

// Column names are compared with the current class captions as well as fixed names. The fragments
// may use sum(), because they end up in HAVING and not in WHERE.
抽出条件 fun_条件文作成(const QString& 列名, const QString& 値) {
  auto 等しい = [&](const char* 式) { return 抽出条件{QString::fromUtf8(式) + QStringLiteral(" = ?"), {値}}; };
  auto 始まる = [&](const char* 式, const QString& 文字) {
    if (文字.size() > 検索文字上限) {  // refused: the list shows nothing
      msgbox::MsgBox(QStringLiteral("検索する 文字が 長すぎます (%1 文字まで)").arg(検索文字上限), msgbox::vbOKOnly);
      // The text must not be empty here: an empty condition means no narrowing, and the whole list
      // would appear.
      return 抽出条件{QStringLiteral("0"), {}};
    }
    return 抽出条件{QString::fromUtf8(式) + QStringLiteral(" LIKE ? ESCAPE '\\'"), {LIKE前方一致(文字)}};
  };
  if (列名 == QStringLiteral("分類1ID")) return 等しい("MT_商品.分類1ID");
  if (列名 == 分類1見出し) return 等しい("MT_分類1.分類1名");
  if (列名 == QStringLiteral("品名")) return 始まる("MT_商品.品名", 値);
  if (列名 == QStringLiteral("仕入単価")) return 範囲条件(QStringLiteral("MT_商品.仕入単価"), 値, false);
  if (列名 == QStringLiteral("数量")) return 範囲条件(QStringLiteral("sum(商品出納帳.数量)"), 値, true);
  if (列名 == QStringLiteral("売り価格")) return 範囲条件(QStringLiteral("MT_商品.売り価格"), 値, false);
  if (列名 == QStringLiteral("かな名")) return 始まる("MT_商品.かな名", FUN読み検索形(値));
  if (列名 == 分類2見出し) return 等しい("MT_分類2.分類2名");
  if (列名 == 分類3見出し) return 等しい("MT_分類3.分類3名");
  if (列名 == QStringLiteral("備考")) return 始まる("MT_商品.備考", 値);
  if (列名 == QStringLiteral("管理"))
    return {値 == QStringLiteral("管理する商品") ? QStringLiteral("MT_商品.管理 = 1") : QStringLiteral("MT_商品.管理 = 0"),
            {}};
  if (列名.isEmpty()) beep::鳴らす();
  return {};
}

初期商品一覧文 基本SQL文作成(const QString& 導入年月, const 抽出条件& 条件) {
  // The test on 処理年月 in WHERE drops products without goods rows, although their join is a LEFT
  // JOIN. The LEFT JOIN of MT_分類3 does keep products that have no third class. HAVING stands last
  // so that a condition can be appended.
  QString 内 = QStringLiteral(
      "SELECT MT_商品.分類1ID AS 分類1ID, MT_分類1.分類1名 AS 分類1名, MT_商品.品名 AS 品名, "
      "MT_商品.仕入単価 AS 仕入単価, MT_商品.売り価格 AS 売り価格, %1 AS 在庫文字, MT_商品.かな名 AS かな名, "
      "MT_分類2.分類2名 AS 分類2名, MT_分類3.分類3名 AS 分類3名, MT_商品.備考 AS 備考, "
      "MT_商品.登録年月 AS 登録年月, MT_商品.商品ID AS 商品ID, MT_商品.Bコード AS Bコード, MT_商品.管理 AS 管理 "
      "FROM MT_商品 INNER JOIN MT_分類1 ON MT_分類1.分類1ID = MT_商品.分類1ID "
      "INNER JOIN MT_分類2 ON MT_分類2.分類2ID = MT_商品.分類2ID "
      "LEFT JOIN 商品出納帳 ON 商品出納帳.商品ID = MT_商品.商品ID "
      "LEFT JOIN MT_分類3 ON MT_分類3.分類3ID = MT_商品.分類3ID "
      "WHERE 商品出納帳.処理年月 <= ? "
      "GROUP BY MT_商品.商品ID, MT_商品.分類1ID, MT_分類1.分類1名, MT_商品.品名, MT_商品.仕入単価, "
      "MT_商品.売り価格, MT_商品.かな名, MT_分類2.分類2名, MT_分類3.分類3名, MT_商品.備考, MT_商品.管理, "
      "MT_商品.登録年月, MT_商品.Bコード "
      "HAVING MT_商品.管理 = 1")
                   .arg(QString::fromUtf8(在庫文字));
  // The month comes first because its placeholder stands in WHERE, ahead of those of the
  // condition.
  QVariantList 引数{導入年月};
  if (!条件.空()) {
    // The brackets keep the condition one unit under AND, whatever operators it holds.
    内 += QStringLiteral(" AND (") + 条件.文 + u')';
    引数 += 条件.値;
  }
  // The stock is padded by taking the last seven characters: "12" gets five blanks in front. A
  // text of seven or eight characters is passed as it is, since the same cut would take the first
  // character off an eight-character one.
  const QString SQL = QStringLiteral(
                          "SELECT 分類1ID, 分類1名, 品名, 仕入単価, 売り価格, "
                          "CASE WHEN length(在庫文字) >= 7 THEN 在庫文字 ELSE substr('       ' || 在庫文字, -7) END "
                          "AS 在庫数, かな名, 分類2名, 分類3名, 備考, 登録年月, 商品ID, Bコード, 管理 FROM (") +
                      内 + QStringLiteral(") ORDER BY 分類1ID, ja_key(品名)");
  return {SQL, 引数};
}

QStringList 初期商品一覧見出し() {
  return {分類1見出し + QStringLiteral("ID"), 分類1見出し, QStringLiteral("品名"), QStringLiteral("仕入単価"),
          QStringLiteral("売り価格"), QStringLiteral("在庫数"), QStringLiteral("かな名"), 分類2見出し, 分類3見出し,
          QStringLiteral("備考"), QStringLiteral("登録年月"), QStringLiteral("商品ID"), QStringLiteral("ﾊﾞｰｺｰﾄﾞ"),
          QStringLiteral("管理")};
}

QString 右クリック列名(int 列) {
  switch (列) {
    case 1: return QStringLiteral("分類1ID");
    case 2: return 分類1見出し;
    case 3: return QStringLiteral("品名");
    case 4: return QStringLiteral("仕入単価");
    case 5: return QStringLiteral("売り価格");
    // The heading reads 在庫数, but 数量 is the name fun_条件文作成 knows.
    case 6: return QStringLiteral("数量");
    case 7: return QStringLiteral("かな名");
    case 8: return 分類2見出し;
    case 9: return 分類3見出し;
    case 10: return QStringLiteral("備考");
    default: return {};
  }
}

QStringList 初期商品一覧ID(const QString& 導入年月, const 抽出条件& 条件) {
  const 初期商品一覧文 s = 基本SQL文作成(導入年月, 条件);
  QStringList r;
  db::Query q(共通接続, s.SQL, s.引数);
  while (q.next()) r << q.text("商品ID");
  return r;
}

QString 初期商品保存(const 商品値& v, bool 新規, double 数量, const QString& 導入年月) {
  db::Transaction t(共通接続);
  QString id = v.商品ID;
  if (新規) {
    // The code stored may differ from v.商品ID, so the quantity below is recorded under id.
    id = 商品新規書込み(v);
  } else {
    const int n = db::exec(
        共通接続,
        QStringLiteral("UPDATE MT_商品 SET 管理 = ?, 分類1ID = ?, 品名 = ?, かな名 = ?, 仕入単価 = ?, 税込売価 = ?, "
                       "売り価格 = ?, 課税区分 = ?, 分類2ID = ?, 記録要不要 = ?, 登録年月 = ?, 備考 = ?, 分類3ID = ?, "
                       "Bコード = ?, ポイント値 = ? WHERE 商品ID = ?"),
        {v.管理, v.分類1ID, v.品名, v.かな名, v.仕入単価, v.税込売価, v.売り価格, v.課税区分, v.分類2ID, v.記録要不要,
         v.登録年月, v.備考, v.分類3ID, v.Bコード, v.ポイント値, v.商品ID});
    // No row updated means the product is gone; leaving here keeps an opening quantity from being
    // recorded for it.
    if (n == 0) return {};
  }
  数量の記録(id, 数量, 導入年月);
  t.commit();
  return id;
}

int 初期商品使用調べ(const QString& 商品ID) {
  int 使用 = FUN商品入出庫調べ(商品ID, QStringLiteral("導入時"));
  // ifnull makes a row without a journal number count as one of another journal, so it too blocks
  // the deletion.
  if (db::scalar(共通接続,
                 QStringLiteral("SELECT 1 FROM 商品出納帳 WHERE 商品ID = ? AND ifnull(仕訳番号, '') <> ? LIMIT 1"),
                 {商品ID, 繰越仕訳番号})
          .isValid())
    使用 |= 1;
  return 使用;
}

int 初期商品削除(const QString& 商品ID, const QString& 導入年月) {
  db::Transaction t(共通接続);
  // The test runs inside the transaction, so that its answer still holds when the rows are
  // deleted.
  if (const int 使用 = 初期商品使用調べ(商品ID); 使用 != 0) return 使用;
  導入時在庫削除(商品ID, 導入年月);
  db::exec(共通接続, QStringLiteral("DELETE FROM MT_商品 WHERE 商品ID = ?"), {商品ID});
  t.commit();
  return 0;
}
