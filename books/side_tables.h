#pragma once
// The rows that tie a posted journal to its party and goods: receivable or
// payable link, goods movements, breakdown comments, purchase records and
// the instalment contract. Each writer runs inside the caller's transaction
// and lets a database error through.
#include <QHash>
#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>

#include "books/journal_lines.h"

constexpr int 商品行数 = 30;

// A slip's goods lines; a position with quantity 0 is no line. 数量 is
// signed by 貸借区分 (-1 sale, +1 purchase and stock adjustment).
struct 商品行配列 {
  std::array<QString, 商品行数> 商品ID;
  std::array<double, 商品行数> 数量{};
  std::array<double, 商品行数> 税抜額{};
  std::array<double, 商品行数> 税込額{};
  std::array<double, 商品行数> 課税率{};
  std::array<int16_t, 商品行数> 貸借区分{};
  std::array<QString, 商品行数> 商品メモ;
  std::array<QString, 商品行数> 請求書用品名;
};

// The terms of an instalment contract as the instalment screen composes them.
struct 割賦条件 {
  QString 分類1ID, 商品ID, 品名, 支払方式;
  int32_t 商品価格 = 0, 消費税 = 0, 頭金 = 0, 差引残高 = 0, 金利 = 0, 金利税 = 0, 支払総額 = 0, 支払回数 = 0, 初回金 = 0;
  double 月々払い額 = 0, ボーナス額 = 0;
  QString 開始年月, 終了年月, ボーナス月A, ボーナス月B, メモ;
};

// Nothing for a party ID ending in "00000" (walk-in customer, cash
// supplier) or a blank one.
void 売掛元帳書込み(const QString& 顧客ID, const QString& 仕訳番号, const QString& 摘要文, const QString& 処理年月,
                    const QString& 商品ID);
void 買掛元帳書込み(const QString& 仕先ID, const QString& 仕訳番号, const QString& 摘要文, const QString& 処理年月,
                    const QString& 商品ID);

// Whole number with halves to the even neighbour.
double 偶数丸め(double 値);

// The product's points per unit; 0 when the product, the value or a number
// in it is missing.
double FUN商品ポイント値(const QString& 商品ID);

// What the goods writers read of the products of a slip's lines.
struct 商品行情報 {
  QVariant 分類1ID, 分類2ID, 品名;
  int 記録要不要 = 0;
  QVariant ポイント値;
};
using 商品情報表 = QHash<QString, 商品行情報>;
// The products of the lines with a quantity, by 商品ID, in one query; a
// posting reads them once for its goods lines and purchase records.
商品情報表 商品情報読込(const 商品行配列& 商品);

// One row per goods line; none at all for a sale whose payment rows (the
// debit slots 0, 2, 4 of 金額) cancel out. 品, when given, is
// 商品情報読込(商品).
void 商品出納帳書込み(const QString& 仕客ID, const QString& 仕訳番号, const std::array<double, 仕訳行数>& 金額,
                      const QString& 摘要文, const 商品行配列& 商品, const QString& 処理年月, const QString& 処理区分,
                      const 商品情報表* 品 = nullptr);

// Copies the scratch breakdown comments of each goods line, found by product
// and unit price (a sale's price within one yen either way). 金額 is the
// tax-inclusive amounts for a sale, the tax-exclusive ones otherwise. A line
// without a quantity has no unit price and copies nothing.
void 商品内訳メモ書込み(const QString& 仕訳番号, const std::array<QString, 商品行数>& 商品ID,
                        const std::array<double, 商品行数>& 数量, const std::array<double, 商品行数>& 金額,
                        const QString& 処理区分);

// Purchase records of a sale: a line whose product asks for one, or above
// 5000 itself, or of a slip above 15000. A product missing from the master
// gives no record.
void 購入記録書込み(const QString& 顧客ID, const QString& 仕訳番号, const 商品行配列& 商品, const QString& 日付,
                    double 伝票合計, const 商品情報表* 品 = nullptr);

// Appends the contract, or overwrites the customer's slot whose contract
// ended first when all 20 are taken; false when no slot is free (nothing
// written).
bool クレジット欄書込み(const QString& 処理年月, const QString& 顧客ID, const QString& 仕訳番号, const 割賦条件& 条件);
// The warning of a contract that found no free slot.
void クレジット欄満杯通知();
