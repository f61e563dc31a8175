#include "masters/product_picker.h"

#include "platform/msgbox.h"

#include "common/globals.h"
#include "common/half_width_kana.h"
#include "common/month_areas.h"
#include "common/text_helpers.h"
#include "platform/db.h"
#include "platform/japanese_order_key.h"
#include "platform/sql_functions.h"

namespace product_picker {

namespace {

const QString 月指定 = QStringLiteral("月指定");

// Class 1's name, the placeholder's for a product whose class the master
// lacks; the placeholder's name is read once per query.
const QString 分類1名 = QStringLiteral(
    "CASE WHEN A.分類1ID IS NULL THEN (SELECT Z.分類1名 FROM MT_分類1 AS Z WHERE Z.分類1ID = '0000') ELSE A.分類1名 END");

// The stock, rounded to two places, as text of at most 8 characters: a
// whole number without its ".0", as the list always showed it. A whole sum
// below 1e14 (the usual count of goods) is its integer's digits, which is
// what the rounding writes for it, without the rounding's round trip
// through text. "%.15g" writes the others below 1e14 with one rounding; the
// long form serves the rest.
QString 在庫文字式(const QString& 合計) {
  return QStringLiteral(
             "substr(CASE WHEN %1 = CAST(%1 AS INTEGER) AND abs(%1) < 1e14 THEN CAST(CAST(%1 AS INTEGER) AS TEXT) "
             "WHEN abs(%1) < 1e14 THEN printf('%.15g', round(%1, 2)) "
             "WHEN round(%1, 2) = CAST(round(%1, 2) AS INTEGER) THEN CAST(CAST(round(%1, 2) AS INTEGER) AS TEXT) "
             "ELSE CAST(round(%1, 2) AS TEXT) END, 1, 8)")
      .arg(合計);
}

抽出条件 等しい(const QString& 種類, const QString& 式, const QString& 値, const QString& 表示) {
  return {種類, 式 + QStringLiteral(" = ?"), {値}, false, 表示, 値};
}

抽出条件 始まる(const QString& 種類, const QString& 式, const QString& 値, const QString& 表示) {
  if (値.size() > 検索文字上限) {  // refused: the list shows nothing
    msgbox::MsgBox(QStringLiteral("検索する 文字が 長すぎます (%1 文字まで)").arg(検索文字上限), msgbox::vbOKOnly);
    return {種類, QStringLiteral("0"), {}, false, 表示, 値};
  }
  return {種類, 式 + QStringLiteral(" LIKE ? ESCAPE '\\'"), {LIKE前方一致(値)}, false, 表示, 値};
}

抽出条件 範囲(const QString& 種類, const QString& 式, const QString& 値, const QString& 表示, bool 集計後 = false) {
  double 下限 = 0, 上限 = 0;
  範囲値(値, 下限, 上限);
  return {種類, 式 + QStringLiteral(" BETWEEN ? AND ?"), {下限, 上限}, 集計後, 表示, 値};
}

}  // namespace

QStringList 見出し一覧() {
  return {分類1見出し + QStringLiteral("ID"),
          分類1見出し,
          QStringLiteral("品名"),
          QStringLiteral("仕入単価"),
          QStringLiteral("売り価格"),
          QStringLiteral("在庫数"),
          QStringLiteral("かな名"),
          分類2見出し,
          分類3見出し,
          QStringLiteral("備考"),
          QStringLiteral("登録年月"),
          QStringLiteral("商品ID"),
          QStringLiteral("ﾊﾞｰｺｰﾄﾞ"),
          QStringLiteral("管理")};
}

// The ID column as wide as its heading, the classification's caption with "ID".
QList<double> 初期列幅() {
  return {0, 660, 1800, 3200, 1000, 1000, 500, 1800, 1800, 1800, 2200, 800, -1, 1600, 500};
}

void 範囲値(const QString& 値, double& 下限, double& 上限) {
  const qsizetype i = 値.indexOf(u'/');
  if (i >= 0) {
    下限 = sql_functions::Val(値.left(i));
    上限 = sql_functions::Val(値.mid(i + 1));
  } else {
    下限 = 上限 = sql_functions::Val(値);
  }
}

抽出条件 条件文作成(const QString& 列名, const QString& 値) {
  if (列名 == QStringLiteral("分類1ID"))
    return 等しい(QStringLiteral("分類1ID"), QStringLiteral("P.分類1ID"), 値, 分類1見出し + QStringLiteral("ｺｰﾄﾞ"));
  if (列名 == 分類1見出し) return 等しい(QStringLiteral("分類1名"), QStringLiteral("A.分類1名"), 値, 分類1見出し);
  if (列名 == QStringLiteral("品名")) return 始まる(QStringLiteral("品名"), QStringLiteral("P.品名"), 値, 列名);
  if (列名 == QStringLiteral("仕入単価")) return 範囲(列名, QStringLiteral("P.仕入単価"), 値, 列名);
  if (列名 == QStringLiteral("数量"))
    return 範囲(列名, QStringLiteral("在庫合計"), 値, QStringLiteral("在庫数"), true);
  if (列名 == QStringLiteral("売り価格")) return 範囲(列名, QStringLiteral("P.売り価格"), 値, 列名);
  if (列名 == QStringLiteral("かな名")) {
    // The reading as stored; the condition shows what was typed.
    抽出条件 c = 始まる(QStringLiteral("かな名"), QStringLiteral("P.かな名"), FUN読み検索形(値), QStringLiteral("カナ名"));
    c.値表示 = 値;
    return c;
  }
  if (列名 == 分類2見出し) return 等しい(QStringLiteral("分類2名"), QStringLiteral("B.分類2名"), 値, 分類2見出し);
  if (列名 == 分類3見出し) return 等しい(QStringLiteral("分類3名"), QStringLiteral("C.分類3名"), 値, 分類3見出し);
  if (列名 == QStringLiteral("備考")) return 始まる(QStringLiteral("備考"), QStringLiteral("P.備考"), 値, 列名);
  抽出条件 none;
  none.列表示 = QStringLiteral(" ");
  none.値表示 = 値;
  return none;
}

void 基本検索::条件追加(const 抽出条件& c) {
  if (!c.有り()) return;
  if (c.種類 == QStringLiteral("分類1名")) 分類1名で絞る = true;
  if (分類1名で絞る || c.種類 == QStringLiteral("分類2名") || c.種類 == QStringLiteral("分類3名")) 分類名で絞る = true;
  if (c.集計後) {
    集計条件 << c.文;
    集計引数 << c.値;
  } else {
    商品条件 << c.文;
    商品引数 << c.値;
  }
}

基本検索 FUN基本SQL文設定(const QString& 区分, int 管理, const QString& 選択月) {
  基本検索 b;
  b.区分 = 区分;
  b.管理 = 管理;
  b.選択月 = 選択月;
  // Only movements up to the month are summed: a product without one has no sum.
  if (区分 == 月指定) b.集計条件 << QStringLiteral("在庫合計 IS NOT NULL");
  return b;
}

検索文 基本検索::文() const {
  const bool 月限り = 区分 == 月指定;
  QString 商品 = QStringLiteral("P.管理 = ?");
  for (const QString& c : 商品条件) 商品 += QStringLiteral(" AND (") + c + u')';
  // The products lead in the table's order, so that the seeks into the month
  // totals go forward; led by the classes, the seeks jump from product to
  // product and the recent list takes a quarter longer. A condition on class
  // 1's name lets its class lead, or every product would be walked for it.
  // A product whose class 1 the master lacks (a NULL or a code since gone)
  // stands with the placeholder "0000"; class 1 is joined on the left so
  // that the product still leads. A condition on class 1's name asks for a
  // class of that name, so there the join is an inner one.
  const QString 分類 = QStringLiteral(
                          "%1 MT_分類1 AS A ON A.分類1ID = P.分類1ID %2 MT_分類2 AS B ON B.分類2ID = P.分類2ID "
                          "LEFT JOIN MT_分類3 AS C ON C.分類3ID = P.分類3ID")
                          .arg(分類1名で絞る ? QStringLiteral("JOIN") : QStringLiteral("LEFT JOIN"),
                               分類1名で絞る ? QStringLiteral("JOIN") : QStringLiteral("CROSS JOIN"));
  const QString 列 = QStringLiteral("P.分類1ID AS c1, ") + 分類1名 +
                    QStringLiteral(
                        " AS c2, P.品名 AS c3, P.仕入単価 AS c4, P.売り価格 AS c5, %1 AS c6, P.かな名 AS c7, "
                        "B.分類2名 AS c8, C.分類3名 AS c9, P.備考 AS c10, P.登録年月 AS c11, P.商品ID AS c12, "
                        "P.Bコード AS c13, P.管理 AS c14");
  // The rows come in the table's order and the grid sorts them by 並び鍵;
  // whoever reads the statement in its order takes 順 with it. The "+"
  // keeps the classification index from being walked for the sort, which
  // would seek the month totals at random.
  const QString 順 = QStringLiteral(" ORDER BY +P.分類1ID, ja_key(P.品名), P.商品ID");
  // The stock is the product's kept sum over all its months, less the months
  // after the chosen one: a seek or two a product, however old the book. No
  // month up to the chosen one, no sum. The kept stock values (one row a
  // month with a stock-managed product's month total) tell once for the
  // statement whether stock-managed products have a month after the chosen
  // one; without one, as when the list shows the latest month, the kept sum
  // is the stock and the months after are not sought.
  const bool 後の月あり =
      月限り && (管理 != 1 || db::scalar(共通接続, QStringLiteral("SELECT EXISTS (SELECT 1 FROM 在庫額月計 WHERE 処理年月 > ?)"),
                                        {選択月})
                                  .toBool());
  if (!後の月あり) {
    // The kept sum is read by a join on the product's row: one pass over the
    // products, the conditions comparing the sum where they name it.
    const QString 和 = 月限り ? QStringLiteral("(CASE WHEN T.件数 > 0 THEN T.数量 END)") : QStringLiteral("T.数量");
    QString 条件 = 商品;
    for (QString c : 集計条件) 条件 += QStringLiteral(" AND (") + c.replace(QStringLiteral("在庫合計"), 和) + u')';
    QVariantList 引数{管理};
    引数 << 商品引数 << 集計引数;
    const QString sql =
        QStringLiteral("SELECT %1 FROM MT_商品 AS P LEFT JOIN 商品在庫計 AS T ON T.商品ID = P.商品ID %2 WHERE %3")
            .arg(列.arg(在庫文字式(和)), 分類, 条件);
    return {sql, 引数, 順};
  }
  const QString 合計 = QStringLiteral(
      "FROM 商品在庫計 AS T LEFT JOIN 商品月計 AS S ON S.商品ID = T.商品ID AND S.処理年月 > ? WHERE T.商品ID = P.商品ID");
  const QString 在庫 = QStringLiteral("CASE WHEN T.件数 > count(S.処理年月) THEN T.数量 - total(S.数量) END");
  // The sum comes first in the text, so its month binds first.
  QVariantList 引数{選択月, 管理};
  引数 << 商品引数;
  if (集計条件.isEmpty()) {
    // Nothing compares the sum: one subquery per product sums and shows it.
    const QString sql = QStringLiteral("SELECT %1 FROM MT_商品 AS P %2 WHERE %3")
                            .arg(列.arg(QStringLiteral("(SELECT %1 %2)").arg(在庫文字式(在庫), 合計)), 分類, 商品);
    return {sql, 引数, 順};
  }
  引数 << 集計引数;
  QString 集計;
  for (const QString& c : 集計条件) 集計 += (集計.isEmpty() ? QStringLiteral("(") : QStringLiteral(" AND (")) + c + u')';
  // The sums come first, once per product that passes the product
  // conditions, in a step that hands on only the product's rowid and sum, row
  // by row without a work table (a condition on a classification's name takes
  // the classes into the step). The outer query compares the sum and reads
  // the rest of the row and its classes for the products that pass. The
  // LIMIT keeps the step from being merged into the outer query, which would
  // repeat the sum wherever the conditions name it.
  const QString 内 = QStringLiteral("SELECT P.rowid AS 行, (SELECT %1 %2) AS 在庫合計 FROM MT_商品 AS P%3 "
                                   "WHERE %4 LIMIT -1")
                         .arg(在庫, 合計, 分類名で絞る ? u' ' + 分類 : QString(), 商品);
  const QString sql =
      QStringLiteral(
          "SELECT %1 FROM (%2) AS K CROSS JOIN MT_商品 AS P ON P.rowid = K.行 LEFT JOIN MT_分類1 AS A ON A.分類1ID = "
          "P.分類1ID CROSS JOIN MT_分類2 AS B ON B.分類2ID = P.分類2ID LEFT JOIN MT_分類3 AS C ON C.分類3ID = "
          "P.分類3ID WHERE %3")
          .arg(列.arg(在庫文字式(QStringLiteral("K.在庫合計"))), 内, 集計);
  return {sql, 引数, 順};
}

検索文 最近月検索文(const 抽出条件& c, int 管理, const QString& 選択月) {
  基本検索 b = FUN基本SQL文設定(月指定, 管理, 選択月);
  b.条件追加(c);
  // A movement in the month or the one before.
  const QString 動き = QStringLiteral(
      "EXISTS (SELECT 1 FROM 商品月計 AS S WHERE S.商品ID = %1 AND S.処理年月 BETWEEN ? AND ?)");
  if (管理 == 1) {
    // Asked only where the stock alone does not decide.
    b.集計条件 << QStringLiteral("在庫合計 <> 0 OR ") + 動き.arg(QStringLiteral("P.商品ID"));
    b.集計引数 << FUN前月(選択月) << 選択月;
  } else {
    // The movement alone decides, on the product row; it implies a sum.
    b.集計条件.removeOne(QStringLiteral("在庫合計 IS NOT NULL"));
    b.商品条件 << 動き.arg(QStringLiteral("P.商品ID"));
    b.商品引数 << FUN前月(選択月) << 選択月;
  }
  return b.文();
}

検索文 全期間検索文(const 抽出条件& c, int 管理) {
  基本検索 b = FUN基本SQL文設定(QStringLiteral("全商品"), 管理, {});
  b.条件追加(c);
  return b.文();
}

QByteArray 並び鍵(const db::Query& q) {
  QByteArray 鍵;
  鍵.reserve(96);
  日本語順::並び鍵に足す(鍵, q, 分類1ID列 - 1, false);
  日本語順::並び鍵に足す(鍵, q, 品名列 - 1, true);
  日本語順::並び鍵に足す(鍵, q, 商品ID列 - 1, false);
  return 鍵;
}

double 単価の値(const QString& 単価) {
  QString t = 単価;
  return FUNコンマ除去数値(t);
}

double 在庫の値(const QString& 在庫) {
  QString t = 在庫;
  return t.trimmed().isEmpty() ? 0 : FUNコンマ除去数値(t);
}

double 在庫集計額(const QList<QPair<double, double>>& 単価と在庫数) {
  double 合計 = 0;
  for (auto [単価, 数] : 単価と在庫数) 合計 += 単価 * 数;
  return 合計;
}

double 在庫集計額(const QList<QPair<QString, QString>>& 単価と在庫) {
  QList<QPair<double, double>> 数;
  for (const auto& [単価, 在庫] : 単価と在庫) 数.append({単価の値(単価), 在庫の値(在庫)});
  return 在庫集計額(数);
}

QString 期間表示(const QString& 年月) {
  return 年月.left(4) + QStringLiteral("年 ") + 年月.right(2) + QStringLiteral("月 現在");
}

QString 右釦提案列(const QString& 見出し) {
  if (見出し == 分類1見出し + QStringLiteral("ID")) return QStringLiteral("分類1ID");
  if (見出し == QStringLiteral("在庫数")) return QStringLiteral("数量");
  for (const QString& h : {分類1見出し, QStringLiteral("品名"), QStringLiteral("仕入単価"), QStringLiteral("売り価格"),
                           QStringLiteral("かな名"), 分類2見出し, 分類3見出し, QStringLiteral("備考")})
    if (見出し == h) return h;
  return {};
}

}  // namespace product_picker
