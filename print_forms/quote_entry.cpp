/*
 * Holds the goods-line arithmetic and the save behind the quote entry screen, along with small
 * formatters for its boxes. The arithmetic works on values handed in; the stock figures and the
 * product search read through 共通接続. 見積保存 runs delete, numbering, header, goods and comments as
 * named steps of one transaction, and a failure leaves it as 見積保存エラー carrying the step reached.
 */
#include "print_forms/quote_entry.h"

#include <QHash>

#include <cmath>
#include <limits>

#include "common/globals.h"
#include "common/tax.h"
#include "common/text_helpers.h"
#include "counter/slip_goods.h"
#include "platform/db.h"
#include "platform/format.h"

QString 郵便番号表示(const QString& 郵便番号) {
  if (郵便番号.size() == 7) return 郵便番号.left(3) + "-" + 郵便番号.right(4);
  return 郵便番号;
}

QString 二桁表示(const QString& 文字) { return ("00" + 文字.trimmed()).right(2); }

QString 見積用紙設定名(const QString& 帳票区分, const QString& 項目) {
  return (帳票区分 == "見積書" ? QStringLiteral("見積書") : QStringLiteral("仮納品書")) + 項目;
}

QString 用紙種類表示(const QString& 設定値) {
  return 設定値 == "A4" || 設定値 == "A5" || 設定値 == "B5" ? 設定値 : QStringLiteral("A4");
}

QString 用紙向き表示(const QString& 設定値) {
  return 設定値 == "縦" || 設定値 == "横" ? 設定値 : QStringLiteral("縦");
}

// ---------------------------------------------------------------- goods lines


double 見積金額限度値(const QString& 文字) {
  QString t = 文字.trimmed();
  if (t.startsWith('/') || t.startsWith('*')) t = t.mid(1);
  return FUNコンマ除去数値(t);
}

bool 同一商品集約(集約行& 他, 集約行& 先) {
  if (他.商品ID != 先.商品ID) return false;
  if (先.数量 == 0) return false;
  // A line whose rounded sale price is 0 is compared by a price worked out from its tax-inclusive
  // amount and quantity. This is why 先 is refused above when its quantity is 0.
  auto 単価 = [](const 集約行& r) {
    const double p = std::nearbyint(r.売単価);
    return p != 0 ? p : std::nearbyint(FUN税込売り単価計算(std::nearbyint(r.税込額), r.数量));
  };
  const double 先単価 = 単価(先), 他単価 = 単価(他);
  if (先単価 != 他単価 || 先.率文字 != 他.率文字) return false;
  先.数量 += 他.数量;
  先.税抜額 = std::nearbyint(先.税抜額) + std::nearbyint(他.税抜額);
  先.税込額 = std::nearbyint(先.税込額) + std::nearbyint(他.税込額);
  先.売単価 = 先単価;
  return true;
}

// Equal products share one stock reading, and each line loses only what stands above it: with
// stock 10 and lines of 3, 4 and 2, the results are 10, 7 and 3.
std::vector<double> 前残数一覧(const std::vector<QString>& 商品ID, const std::vector<double>& 数量,
                               const QString& 処理年月) {
  std::vector<double> r(商品ID.size(), 0);
  // A product on several lines is read once.
  QHash<QString, double> 在庫;
  for (size_t i = 0; i < 商品ID.size(); ++i) {
    if (商品ID[i].trimmed().isEmpty()) continue;
    auto it = 在庫.find(商品ID[i]);
    if (it == 在庫.end()) {
      // TOTAL gives 0 rather than NULL when no row matches. Months after 処理年月 count in neither
      // sum.
      const double 前 = db::scalar(共通接続, "SELECT TOTAL(数量) FROM 商品出納帳 WHERE 商品ID = ? AND 処理年月 < ?",
                                   {商品ID[i], 処理年月})
                            .toDouble();
      const double 当 = db::scalar(共通接続, "SELECT TOTAL(数量) FROM 商品出納帳 WHERE 商品ID = ? AND 処理年月 = ?",
                                   {商品ID[i], 処理年月})
                            .toDouble();
      it = 在庫.insert(商品ID[i], 前 + 当);
    }
    double 上 = 0;
    for (size_t j = 0; j < i; ++j)
      if (商品ID[j] == 商品ID[i]) 上 += 数量[j];
    r[i] = *it - 上;
  }
  return r;
}

見積合計 見積合計計算(const std::array<double, 見積商品行数>& 仕入単価, const std::array<double, 見積商品行数>& 数量,
                      const std::array<double, 見積商品行数>& 税抜額, const std::array<double, 見積商品行数>& 率) {
  見積合計 s;
  for (size_t i = 0; i < size_t(見積商品行数); ++i) {
    s.仕入 += 仕入単価[i] * 数量[i];
    s.税抜 += 税抜額[i];
    s.行税[i] = FUN消費税額(税抜額[i], 率[i]);
    s.税 += s.行税[i];
  }
  return s;
}

QString 同価格商品ID(const QString& 分類1ID, const QString& 品名, double 仕入単価) {
  db::Query q(共通接続, "SELECT 商品ID FROM MT_商品 WHERE 分類1ID = ? AND 品名 = ? AND 仕入単価 = ?",
              {分類1ID, 品名, 仕入単価});
  return q.next() ? q.text(0) : QString();
}

見積保存エラー::見積保存エラー(const QString& s, const QString& t, std::exception_ptr e)
    : std::runtime_error((s + ": " + t).toStdString()), 段階(s), 内容(t), 原因(std::move(e)) {}

std::function<void(const QString& 段階)> 見積保存点検口;

void 見積保存(const QString& 帳票区分, QString& 番号, bool 上書き, const 見積見出し入力& 見出し, const 見積商品行& 行) {
  QString 段階 = QStringLiteral("保存開始");
  // The step name is set before the hook runs, so a failure thrown by the hook is reported under
  // the step it stopped.
  auto 段 = [&](const char* s) {
    段階 = QString::fromUtf8(s);
    if (見積保存点検口) 見積保存点検口(段階);
  };
  // Work goes on in a copy, so after a failure the caller's 番号 is still the one it passed in.
  QString 新番号 = 番号;
  try {
    db::Transaction t(共通接続);
    double v = 0;
    const bool 上書き保存 = vb::IsNumeric(番号, &v) && 上書き;
    if (上書き保存) {
      段("旧データ削除中");
      見積データ削除実行(帳票区分, 番号);
    }
    // A document an older road stored under a number of another form ("-1",
    // " 10000003") is replaced under a number of the series.
    if (!上書き保存 || !見積番号形式か(番号)) {
      段("番号採番中");
      新番号 = FUN最大新見積番号設定(帳票区分);
    }
    段("見出し書込中");
    商品以外の画面データを書込み(帳票区分, 新番号, 見出し);
    段("商品書込中");
    見積り商品帳へ書込み(帳票区分, 新番号, 行, 見出し.処理年月);
    段("内訳書込中");
    見積り商品内訳メモ仮仕分番号の確定値の書き込み(帳票区分, 新番号, 行);
    段("確定中");
    t.commit();
  } catch (const db::DbError& e) {
    throw 見積保存エラー(段階, e.text(), std::current_exception());
  } catch (const 見積保存エラー&) {
    throw;
  } catch (const std::exception& e) {
    throw 見積保存エラー(段階, QString::fromStdString(e.what()), std::current_exception());
  }
  番号 = 新番号;
}
