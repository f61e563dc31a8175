/*
 * Writes the rows that hang on a posted journal: ledger links, goods movements, breakdown
 * comments, purchase records and the instalment contract. 商品情報読込 fetches the product data that the
 * goods and purchase writers share; a caller may pass its result to both, and without it each
 * reads its own. Those two collect their rows first and hand them to 複数行追加 in one go. Quantities
 * arrive negative for a sale, so points and purchased quantities are multiplied by -1 to come out
 * positive.
 */
#include "books/side_tables.h"

#include <QHash>
#include <cmath>
#include <set>

#include "books/breakdown_scratch.h"
#include "books/row_insert.h"
#include "common/globals.h"
#include "platform/msgbox.h"

static double ポイント値の数値(const QVariant& v);

namespace {

bool 記帳しない相手(const QString& ID) { return ID.trimmed().isEmpty() || ID.right(5) == "00000"; }

// Both ledgers share this binding, so sql must list its columns in the order journal number,
// party, memo, product, month.
void 元帳書込み(const char* sql, const QString& 相手ID, const QString& 仕訳番号, const QString& 摘要文,
                const QString& 処理年月, const QString& 商品ID) {
  if (記帳しない相手(相手ID)) return;
  db::exec(共通接続, QString::fromUtf8(sql), {仕訳番号, 相手ID, 摘要文, 商品ID, 処理年月});
}

QString 空白補充(const QString& 値) { return 値.isEmpty() ? QStringLiteral(" ") : 値; }

// The cast cuts the fraction off, so callers round with 偶数丸め first.
QString 整数文字(double 値) { return QString::number(qlonglong(値)); }

}  // namespace

商品情報表 商品情報読込(const 商品行配列& 商品) {
  QVariantList ID;
  // A product on several lines is asked for once. With no lines left, the function returns before
  // building an IN list without values.
  for (int i = 0; i < 商品行数; ++i)
    if (商品.数量[i] != 0 && !ID.contains(商品.商品ID[i])) ID << 商品.商品ID[i];
  商品情報表 結果;
  if (ID.isEmpty()) return 結果;
  db::Query q(共通接続,
              "SELECT 商品ID, 分類1ID, 分類2ID, 品名, 記録要不要, ポイント値 FROM MT_商品 WHERE 商品ID IN (" +
                  記帳内部::値並び(ID.size()) + ")",
              ID);
  while (q.next())
    結果.insert(q.text(0), {q.value(1), q.value(2), q.value(3), q.value(4).toInt(), q.value(5)});
  return 結果;
}

void 売掛元帳書込み(const QString& 顧客ID, const QString& 仕訳番号, const QString& 摘要文, const QString& 処理年月,
                    const QString& 商品ID) {
  元帳書込み("INSERT INTO 売掛元帳 (仕訳番号, 顧客ID, 摘要文, 商品ID, 処理年月) VALUES (?, ?, ?, ?, ?)", 顧客ID, 仕訳番号,
             摘要文, 処理年月, 商品ID);
}

void 買掛元帳書込み(const QString& 仕先ID, const QString& 仕訳番号, const QString& 摘要文, const QString& 処理年月,
                    const QString& 商品ID) {
  元帳書込み("INSERT INTO 買掛元帳 (仕訳番号, 仕先ID, 摘要文, 商品ID, 処理年月) VALUES (?, ?, ?, ?, ?)", 仕先ID, 仕訳番号,
             摘要文, 処理年月, 商品ID);
}

// nearbyint follows the current rounding mode, by default halves to even: 0.5 gives 0, 1.5 gives 2
// and 2.5 gives 2.
double 偶数丸め(double 値) { return std::nearbyint(値); }

// A stored ポイント値: missing, NULL or not a number counts 0.
static double ポイント値の数値(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return 0;
  bool 数字 = false;
  const double 値 = v.toString().trimmed().toDouble(&数字);
  return 数字 ? 値 : 0;
}

double FUN商品ポイント値(const QString& 商品ID) {
  return ポイント値の数値(db::scalar(共通接続, "SELECT ポイント値 FROM MT_商品 WHERE 商品ID = ?", {商品ID}));
}

void 商品出納帳書込み(const QString& 仕客ID, const QString& 仕訳番号, const std::array<double, 仕訳行数>& 金額,
                      const QString& 摘要文, const 商品行配列& 商品, const QString& 処理年月, const QString& 処理区分,
                      const 商品情報表* 読込済み) {
  if (処理区分 == "売上") {
    // Payments of 1000 in slot 0 and -1000 in slot 2 give P = 1000 and N = -1000, so nothing is
    // written. The test for P != 0 keeps a sale with three empty slots from counting as cancelled;
    // its goods are still recorded.
    double P = 0, N = 0;
    for (int k : {0, 2, 4}) {
      if (金額[k] > 0) P += 金額[k];
      if (金額[k] < 0) N += 金額[k];
    }
    if (P != 0 && -N == P) return;
  }
  const 商品情報表 品 = 読込済み ? *読込済み : 商品情報読込(商品);
  QList<QVariantList> 行;
  for (int i = 0; i < 商品行数; ++i) {
    if (商品.数量[i] == 0) continue;
    // Three sold at 2.5 points each give -1 * -3 * 2.5 = 7.5, rounded to 8. A product absent from
    // the table yields a default entry and 0 points, but its movement is written all the same. The
    // row also stores i as 並順, so the line keeps its place on the slip, gaps included.
    const double 点数 = 偶数丸め(-1 * 商品.数量[i] * ポイント値の数値(品.value(商品.商品ID[i]).ポイント値));
    行 << QVariantList{仕訳番号, 商品.商品ID[i], 商品.数量[i], 商品.税抜額[i], 商品.税込額[i], 商品.課税率[i], 摘要文,
                       商品.貸借区分[i], 空白補充(商品.商品メモ[i]), 空白補充(商品.請求書用品名[i]), 仕客ID, 処理年月, i,
                       整数文字(点数)};
  }
  記帳内部::複数行追加(
      "商品出納帳 (仕訳番号, 商品ID, 数量, 販売金額, 税込金額, 課税率, 摘要文, 貸借区分, 商品メモ, 請求書用品名, 仕客ID, "
      "処理年月, 並順, ポイント数)",
      行);
}

void 商品内訳メモ書込み(const QString& 仕訳番号, const std::array<QString, 商品行数>& 商品ID,
                        const std::array<double, 商品行数>& 数量, const std::array<double, 商品行数>& 金額,
                        const QString& 処理区分) {
  商品内訳メモ仮準備();
  // Most slips carry no comments: one look spares a query per goods line.
  if (!db::scalar(共通接続, "SELECT EXISTS (SELECT 1 FROM temp.商品内訳メモ仮)").toBool()) return;
  // A scratch row belongs to the slip once, however many of its goods lines
  // match it (two lines of one product at one price).
  std::set<qint64> 行番号;
  for (int i = 0; i < 商品行数; ++i) {
    if (商品ID[i].trimmed().isEmpty() || 数量[i] == 0) continue;
    // A sale's quantity is negative, hence the minus sign: 1000 for -3 pieces gives 333.33,
    // floored to 333, and 332 to 334 are searched. Outside sales just the floored price is tried;
    // the two spare places hold 0 and so match scratch rows priced 0.
    double 候補[3];
    if (処理区分 == "売上") {
      const double p = std::floor(-(金額[i] / 数量[i]));
      候補[0] = p - 1, 候補[1] = p, 候補[2] = p + 1;
    } else {
      const double p = std::floor(金額[i] / 数量[i]);
      候補[0] = 0, 候補[1] = p, 候補[2] = 0;
    }
    db::Query q(共通接続,
                "SELECT rowid FROM temp.商品内訳メモ仮 WHERE 商品ID = ? AND (税込単価 = ? OR 税込単価 = ? OR 税込単価 = ?)",
                {商品ID[i], 候補[0], 候補[1], 候補[2]});
    while (q.next()) 行番号.insert(q.value(0).toLongLong());
  }
  // The set runs in ascending rowid order, so the comments are copied in that order and not by
  // goods line.
  for (const qint64 r : 行番号)
    db::exec(共通接続,
             "INSERT INTO 商品内訳メモ (仕訳番号, 商品ID, 税込単価, 品種ID, コメント, 数量, 税抜価格, 税込価格, 記憶) "
             "SELECT ?, 商品ID, 税込単価, 品種ID, コメント, 数量, 税抜価格, 税込価格, 1 FROM temp.商品内訳メモ仮 "
             "WHERE rowid = ?",
             {仕訳番号, r});
}

void 購入記録書込み(const QString& 顧客ID, const QString& 仕訳番号, const 商品行配列& 商品, const QString& 日付,
                    double 伝票合計, const 商品情報表* 読込済み) {
  // Keeps the date and drops the time: 2024/05/10 09:30:00 becomes 2024/05/10.
  const QString 購入年月日 = 日付.left(10);
  const 商品情報表 品 = 読込済み ? *読込済み : 商品情報読込(商品);
  QList<QVariantList> 行;
  for (int i = 0; i < 商品行数; ++i) {
    if (商品.数量[i] == 0) continue;
    const auto p = 品.constFind(商品.商品ID[i]);
    if (p == 品.constEnd()) continue;
    // The limits are exclusive and ignore the sign, so returns are measured like sales. A slip
    // total of 15001 records every line found in the master, while at exactly 15000 a line needs
    // 記録要不要 = 1 or more than 5000 of its own, before tax.
    const bool 記録 = p->記録要不要 == 1 || std::abs(伝票合計) > 15000 || std::abs(商品.税抜額[i]) > 5000;
    if (!記録) continue;
    const double 点数 = 偶数丸め(-1 * 商品.数量[i] * ポイント値の数値(p->ポイント値));
    行 << QVariantList{顧客ID, 商品.商品ID[i], p->分類1ID, p->分類2ID, 購入年月日, p->品名, -1 * 商品.数量[i],
                       整数文字(偶数丸め(商品.税抜額[i])), 整数文字(偶数丸め(商品.税込額[i])), 空白補充(商品.商品メモ[i]),
                       1, QStringLiteral("   "), 仕訳番号, 整数文字(点数)};
  }
  記帳内部::複数行追加(
      "購入記録 (顧客ID, 商品ID, 分類1ID, 分類2ID, 購入年月日, 品名, 入出庫数, 購入価格, 税込価格, 商品メモ, メモ, 備考, "
      "仕訳番号, ポイント数)",
      行);
}

bool クレジット欄書込み(const QString& 処理年月, const QString& 顧客ID, const QString& 仕訳番号, const 割賦条件& c) {
  // The order here has to match both the INSERT columns and the UPDATE assignments below; a new
  // field must go into all three at the same position.
  const QVariantList 値{顧客ID,    c.分類1ID,    c.品名,     c.支払方式,   c.商品価格,   c.消費税,    c.頭金,
                        c.金利,    c.金利税,     c.差引残高, c.支払総額,   c.支払回数,   c.初回金,    c.月々払い額,
                        c.ボーナス額, c.開始年月, c.終了年月, c.ボーナス月A, c.ボーナス月B, c.メモ, c.商品ID,
                        仕訳番号};
  const int 件数 = db::scalar(共通接続, "SELECT COUNT(*) FROM クレジット欄 WHERE 顧客ID = ?", {顧客ID}).toInt();
  if (件数 < 20) {
    db::exec(共通接続,
             "INSERT INTO クレジット欄 (顧客ID, 分類1ID, 品名, 支払方式, 商品価格, 消費税, 頭金, 金利, 金利税, 差引残高, "
             "支払総額, 支払回数, 初回金, 月々払い額, ボーナス額, 開始年月, 終了年月, ボーナス月A, ボーナス月B, メモ, "
             "商品ID, 仕訳番号) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             値);
    return true;
  }
  // 終了年月 is compared as text, so the month is brought into the same form: 202405 becomes 2024/05.
  // A contract ending in 2024/04 can then be overwritten, while one ending in 2024/05 still counts
  // as running.
  const QString 当月 = 処理年月.left(4) + "/" + 処理年月.right(2);
  const QVariant 割賦ID = db::scalar(共通接続,
                                     "SELECT 割賦ID FROM クレジット欄 WHERE 顧客ID = ? AND 終了年月 < ? "
                                     "ORDER BY 終了年月, 割賦ID LIMIT 1",
                                     {顧客ID, 当月});
  if (!割賦ID.isValid()) return false;
  QVariantList 更新 = 値;
  // The slot's key goes last because the UPDATE binds it in its WHERE clause, after all the
  // assigned values.
  更新 << 割賦ID;
  db::exec(共通接続,
           "UPDATE クレジット欄 SET 顧客ID = ?, 分類1ID = ?, 品名 = ?, 支払方式 = ?, 商品価格 = ?, 消費税 = ?, 頭金 = ?, "
           "金利 = ?, 金利税 = ?, 差引残高 = ?, 支払総額 = ?, 支払回数 = ?, 初回金 = ?, 月々払い額 = ?, ボーナス額 = ?, "
           "開始年月 = ?, 終了年月 = ?, ボーナス月A = ?, ボーナス月B = ?, メモ = ?, 商品ID = ?, 仕訳番号 = ? "
           "WHERE 割賦ID = ?",
           更新);
  return true;
}

// クレジット欄書込み only returns false for a full customer; a box opened there would hold the caller's
// transaction until the user answered.
void クレジット欄満杯通知() {
  msgbox::MsgBox(QStringLiteral("顧客台帳の クレジット欄は\r全欄記入済みにつき書き込みしません"),
                 msgbox::vbOKOnly | msgbox::vbExclamation, QStringLiteral("ｸﾚｼﾞｯﾄの 記録できませんでした。"));
}
