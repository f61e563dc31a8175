/*
 * Fills the slip's working state from stored records and deletes a stored slip. Goods lines go
 * into parallel arrays of 伝票作業状態, where one index is one line, so the readers rely on those arrays
 * being allocated. When a document is copied to another date, its lines are first judged against
 * the document's own date and then re-rated; judging them after the rates changed could give other
 * answers. The deletion runs its steps in one transaction.
 */
#include "counter/slip_reload.h"

#include <cmath>

#include "books/journal_delete.h"
#include "books/journal_numbers.h"
#include "books/posting.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/tax.h"
#include "common/text_helpers.h"
#include "counter/quote_records.h"
#include "counter/slip_goods.h"
#include "platform/db.h"
#include "platform/format.h"

namespace {

QString 空白化(const QVariant& v) {
  const QString t = v.toString();
  return t.isEmpty() ? QStringLiteral(" ") : t;
}

double 数値(const QString& s) {
  QString t = s;
  return FUNコンマ除去数値(t);
}

}  // namespace

void 商品出納帳読込み(const QString& 仕訳番号, const QString& 処理区分, 伝票作業状態& s, QString& 仕客ID) {
  // rowid settles the order of lines with equal 並順. Slots past the last line read, and the units,
  // keep what they held, so stale lines remain unless the arrays were fresh.
  db::Query q(共通接続,
              "SELECT d.商品ID, d.数量, d.貸借区分, d.販売金額, d.税込金額, d.課税率, d.商品メモ, d.請求書用品名, m.管理, "
              "d.仕客ID FROM 商品出納帳 d JOIN MT_商品 m ON m.商品ID = d.商品ID JOIN MT_分類1 c ON c.分類1ID = m.分類1ID "
              "WHERE d.仕訳番号 = ? ORDER BY d.並順, d.rowid",
              {仕訳番号});
  size_t n = 0;
  while (q.next() && n < s.商品行商品ID配列.size()) {
    s.商品行商品ID配列[n] = q.text(0);
    s.商品行数量配列[n] = q.value(1).toDouble();
    s.商品行貸借区分配列[n] = int16_t(q.value(2).toInt());
    s.商品行販売金額配列[n] = q.value(3).toDouble();
    s.商品行税込金額配列[n] = q.value(4).toDouble();
    s.商品行課税率配列[n] = q.value(5).toString().isEmpty() ? (処理区分 == "売上" ? 5 : 0) : q.value(5).toDouble();
    s.商品行商品メモ配列[n] = 空白化(q.value(6));
    s.商品行請求書用品名配列[n] = 空白化(q.value(7));
    s.商品行管理配列[n] = int16_t(q.value(8).toInt());
    仕客ID = q.text(9);
    ++n;
  }
}

bool 分類の税率か(const QString& 商品ID, double 率, const QString& 日付) {
  if (日付.trimmed().isEmpty() || 商品ID.trimmed().isEmpty()) return false;
  // The class's rate comes as a fraction, and multiplying by 100 can miss the whole number (0.07 *
  // 100 is 7.000000000000001 in a double), hence the tolerance instead of ==.
  return std::abs(率 - FUN適用税率(日付, 商品課税区分(商品ID.trimmed())) * 100) <= 1e-9;
}

std::vector<bool> 分類の税率の行(const 伝票作業状態& s, const QString& 日付) {
  std::vector<bool> 分類率(size_t(商品行数), false);
  for (size_t k = 0; k < 分類率.size() && k < s.商品行商品ID配列.size(); ++k)
    分類率[k] = 分類の税率か(s.商品行商品ID配列[k], s.商品行課税率配列[k], 日付);
  return 分類率;
}

std::optional<double> 日付移動後の税率(const QString& 商品ID, double 率, const QString& 新日付) {
  if (商品ID.trimmed().isEmpty()) return std::nullopt;
  const double 新率 = FUN適用税率(新日付, 商品課税区分(商品ID.trimmed())) * 100;
  if (std::abs(新率 - 率) <= 1e-9) return std::nullopt;
  return 新率;
}

std::vector<複写行の税率変更> 複写行を複写日の税率に(const QString& 処理区分, const std::vector<bool>& 分類率,
                                                   const QString& 複写日付, 伝票作業状態& s) {
  std::vector<複写行の税率変更> 変更;
  const bool 売上 = 処理区分 == "売上";
  for (size_t k = 0; k < size_t(商品行数) && k < 分類率.size(); ++k) {
    if (!分類率[k]) continue;
    const std::optional<double> 率 = 日付移動後の税率(s.商品行商品ID配列[k], s.商品行課税率配列[k], 複写日付);
    if (!率) continue;
    const double 新率 = *率;
    s.商品行課税率配列[k] = 新率;
    複写行の税率変更 r;
    r.行 = k;
    if (売上) {
      const double Q = s.商品行貸借区分配列[k] * s.商品行数量配列[k];
      // The old unit price has to be taken before the next line overwrites the tax-inclusive
      // amount. Both prices use the same signed quantity, 貸借区分 times 数量.
      r.旧単価 = FUN税込売り単価計算(s.商品行税込金額配列[k], Q);
      s.商品行税込金額配列[k] = FUN税込額(s.商品行販売金額配列[k], 新率);
      r.新単価 = FUN税込売り単価計算(s.商品行税込金額配列[k], Q);
    }
    変更.push_back(r);
  }
  return 変更;
}

QString 見積書読込み(const QString& 見積ID, const QString& 入力モード, 伝票作業状態& s) {
  const QString 帳票区分 = 入力モード == "仮納品書入力" ? QStringLiteral("仮納品書") : QStringLiteral("見積書");
  見積見出し 見出し;
  // The present staff and customer go in first, so whatever the read leaves alone comes back
  // unchanged.
  見出し.担当者ID = s.担当者ID;
  見出し.顧客ID = s.伝票仕客ID;
  見積商品以外のデーターを変数に代入(帳票区分, 見積ID, 見出し);
  s.担当者ID = 見出し.担当者ID;
  s.伝票仕客ID = 見出し.顧客ID.trimmed();
  // A customer of "0" or "000000" becomes empty; text that is not numeric is kept.
  if (vb::IsNumeric(s.伝票仕客ID) && 数値(s.伝票仕客ID) == 0) s.伝票仕客ID.clear();

  // The slip's lines start as they are, so a document without goods leaves them.
  見積商品行 行;
  for (size_t n = 0; n < 行.商品ID.size() && n < s.商品行商品ID配列.size(); ++n) {
    行.商品ID[n] = s.商品行商品ID配列[n];
    行.数量[n] = s.商品行数量配列[n];
    行.貸借区分[n] = s.商品行貸借区分配列[n];
    行.販売金額[n] = s.商品行販売金額配列[n];
    行.税込金額[n] = s.商品行税込金額配列[n];
    行.課税率[n] = s.商品行課税率配列[n];
    行.商品メモ[n] = s.商品行商品メモ配列[n];
    行.請求書用品名[n] = s.商品行請求書用品名配列[n];
    行.単位[n] = s.商品行単位配列[n];
    行.管理[n] = s.商品行管理配列[n];
  }
  見積商品データーを変数に代入(帳票区分, 見積ID, 行);
  for (size_t n = 0; n < 行.商品ID.size() && n < s.商品行商品ID配列.size(); ++n) {
    s.商品行商品ID配列[n] = 行.商品ID[n];
    s.商品行数量配列[n] = 行.数量[n];
    s.商品行貸借区分配列[n] = 行.貸借区分[n];
    s.商品行販売金額配列[n] = 行.販売金額[n];
    s.商品行税込金額配列[n] = 行.税込金額[n];
    s.商品行課税率配列[n] = 行.課税率[n];
    s.商品行商品メモ配列[n] = 行.商品メモ[n];
    s.商品行請求書用品名配列[n] = 行.請求書用品名[n];
    s.商品行単位配列[n] = 行.単位[n];
    s.商品行管理配列[n] = 行.管理[n];
  }
  return 見出し.日付.trimmed().left(10);
}

bool クレジット欄読込み(const QString& 仕訳番号, 割賦条件& c) {
  db::Query q(共通接続, "SELECT * FROM クレジット欄 WHERE 仕訳番号 = ? ORDER BY rowid", {仕訳番号});
  // With several records for the journal, the one with the lowest rowid counts.
  if (!q.next()) return false;
  const auto 整数 = [&q](const char* n) { return int32_t(q.value(QString::fromUtf8(n)).toLongLong()); };
  const auto 文 = [&q](const char* n) { return q.value(QString::fromUtf8(n)).toString(); };
  c.商品ID = 文("商品ID").isEmpty() ? QStringLiteral(" ") : 文("商品ID");
  c.分類1ID = 文("分類1ID");
  c.品名 = 文("品名");
  c.開始年月 = 文("開始年月");
  c.終了年月 = 文("終了年月");
  c.支払方式 = 文("支払方式");
  c.ボーナス月A = 文("ボーナス月A");
  c.ボーナス月B = 文("ボーナス月B");
  c.メモ = 文("メモ");
  c.商品価格 = 整数("商品価格");
  c.消費税 = 整数("消費税");
  c.頭金 = 整数("頭金");
  c.差引残高 = 整数("差引残高");
  c.金利 = 整数("金利");
  c.金利税 = 整数("金利税");
  c.支払総額 = 整数("支払総額");
  c.支払回数 = 整数("支払回数");
  c.初回金 = 整数("初回金");
  c.月々払い額 = q.value("月々払い額").toDouble();
  c.ボーナス額 = q.value("ボーナス額").toDouble();
  return true;
}

// The first pass places the amounts, the second the taxes. They can't be swapped: the first may
// name an empty row after a purchase's account, and the second finds its row by those names.
bool 仕入売上画面復元(const QString& 処理区分, const 仕訳行配列& 行, 伝票行& 画面行) {
  const bool 売上 = 処理区分 == "売上";
  const QString 主科目 = (処理区分 == "仕入" ? 仕入科目ID : 商品科目ID).trimmed();
  if (!売上 && 処理区分 != "仕入" && 処理区分 != "在庫調整") return true;
  const auto 行科目 = [&](int r) {
    return 画面行.種別名[size_t(r)].trimmed().isEmpty() ? QString() : FUN科目ID取得(画面行.種別名[size_t(r)]).trimmed();
  };
  std::array<double, 科目行数> 金額{}, 税額{};
  std::array<bool, 科目行数> 金額有り{}, 税有り{};
  bool 全部 = true;
  const auto 置く = [&](int r, double v, bool 税) {
    (税 ? 税額 : 金額)[size_t(r)] += v;
    (税 ? 税有り : 金額有り)[size_t(r)] = true;
  };
  const QString 税科目 = 消費税科目ID.trimmed();
  for (int k = 0; k < 仕訳行数; ++k) {
    const QString id = 行.科目ID[k].trimmed();
    if (id.isEmpty()) continue;
    // Lines on other accounts are passed over without making the result false.
    if (売上 ? !id.startsWith("41") : id != 主科目) continue;
    // a sale's row stands for its sales account; a purchase's for the
    // account it was paid or owed on
    const QString 探す = 売上 ? id : 行.相手科目ID[k].trimmed();
    int 先 = -1;
    for (int r = 0; r < 科目行数 && 先 < 0; ++r)
      if (行科目(r) == 探す) 先 = r;
    // A purchase or stock line without a matching row takes the first unnamed row and names it; a
    // sale's line does not.
    if (先 < 0 && !売上)
      for (int r = 0; r < 科目行数 && 先 < 0; ++r)
        if (画面行.種別名[size_t(r)].trimmed().isEmpty()) {
          画面行.種別名[size_t(r)] = FUN科目名取得(探す);
          先 = r;
        }
    if (先 < 0) {
      if (行.金額[k] != 0) 全部 = false;
      continue;
    }
    置く(先, 行.金額[k], false);
  }
  // Without the check for an empty tax account, unused lines with a blank account would match it.
  for (int k = 0; k < 仕訳行数 && !税科目.isEmpty(); ++k) {
    if (行.科目ID[k].trimmed() != 税科目) continue;
    const QString 対応 = 行.税対応科目ID[k].trimmed();
    int 先 = -1;
    for (int r = 0; r < 科目行数 && 先 < 0; ++r) {
      if (行科目(r).isEmpty()) continue;
      // The account recorded for the tax decides the row. Where it is blank, the line's counter
      // account does: a sale compares it with the counter account of the row's name, the other
      // kinds with the row's own account.
      if (!対応.isEmpty() ? 行科目(r) == 対応
                          : (売上 ? FUN売上相手科目取得(画面行.種別名[size_t(r)]).trimmed() == 行.相手科目ID[k].trimmed()
                                  : 行科目(r) == 行.相手科目ID[k].trimmed()))
        先 = r;
    }
    if (先 < 0) {
      if (行.金額[k] != 0) 全部 = false;
      continue;
    }
    置く(先, 行.金額[k], true);
  }
  // Rows that received no line keep their texts. Lines of 1000 and 500 on one row show "1,500"; an
  // amount of 0 shows "0", but a tax of 0 leaves its box empty.
  for (int r = 0; r < 科目行数; ++r) {
    if (金額有り[size_t(r)]) 画面行.金額欄[size_t(r)] = vb::Format(金額[size_t(r)], "#,##0");
    if (税有り[size_t(r)]) 画面行.税金額欄[size_t(r)] = vb::Format(税額[size_t(r)], "#,###");
  }
  return 全部;
}

void 見積書_仮納品書関連有無確認(const QString& 仕訳番号) {
  QString 見積, 仮納品;
  {
    // The block closes this query before the updates run on the same connection.
    db::Query q(共通接続, "SELECT ifnull(見積書ID, ''), ifnull(仮納品書ID, '') FROM 主仕訳 WHERE 仕訳番号 = ?", {仕訳番号});
    if (!q.next()) return;
    見積 = q.text(0).trimmed();
    仮納品 = q.text(1).trimmed();
  }
  if (vb::IsNumeric(見積)) db::exec(共通接続, "UPDATE 見積書TBL SET 売上完了済 = '' WHERE 見積ID = ?", {見積});
  if (vb::IsNumeric(仮納品)) db::exec(共通接続, "UPDATE 仮納品書TBL SET 売上完了済 = '' WHERE 見積ID = ?", {仮納品});
}

void 伝票全削除(const QString& 仕訳番号, const std::optional<仕訳指紋>& 読込時) {
  // 場所 names the step under way and the catch passes it on in 記帳エラー, so it has to be set before
  // each step.
  QString 場所 = QStringLiteral("見積書関連戻し中");
  try {
    db::Transaction t(共通接続);
    if (読込時) {
      場所 = QStringLiteral("他端末変更確認中");
      仕訳指紋照合(仕訳番号, *読込時, QStringLiteral("削除"));
      場所 = QStringLiteral("見積書関連戻し中");
    }
    // This has to come before 仕訳全削除, as it reads the source documents' IDs from the journal's row
    // in 主仕訳.
    見積書_仮納品書関連有無確認(仕訳番号);
    場所 = QStringLiteral("仕訳削除中");
    仕訳全削除(仕訳番号);
    場所 = QStringLiteral("活動情報削除中");
    関連活動情報削除(仕訳番号);
    場所 = QStringLiteral("確定中");
    t.commit();
  } catch (const db::DbError& e) {
    throw 記帳エラー(場所, e.number(), e.text());
  }
}
