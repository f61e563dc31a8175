#pragma once
// What the quote entry screen works out without its window: the staff code
// typed into the staff box, the texts the header boxes show, and the paper
// settings of each kind.
#include <QString>
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <stdexcept>
#include <vector>

#include "counter/quote_records.h"

// "1234567" as "123-4567"; a code of another length as it stands.
QString 郵便番号表示(const QString& 郵便番号);

// A month or day box on leaving: "5" → "05", "" → "00", "123" → "23".
QString 二桁表示(const QString& 文字);

// The global settings key of a paper option of the kind: P + 項目 with P
// "見積書" for a quote, "仮納品書" for any other kind.
QString 見積用紙設定名(const QString& 帳票区分, const QString& 項目);
// A stored paper size other than A4, A5 and B5 shows as "A4"; an
// orientation other than 縦 and 横 as "縦".
QString 用紙種類表示(const QString& 設定値);
QString 用紙向き表示(const QString& 設定値);

// ---------------------------------------------------------------- goods lines

// The largest amount a goods line takes in either box.
constexpr double 見積金額上限 = 99999999;
// The number an amount box holds for the limit: the one after a leading
// "/" or "*" marker, else the box's own.
double 見積金額限度値(const QString& 文字);

// A goods line as the merge of equal goods reads it.
struct 集約行 {
  QString 商品ID;
  double 売単価 = 0, 数量 = 0, 税抜額 = 0, 税込額 = 0;
  QString 率文字;  // the rate box's text as it stands ("8" and "8.0" differ)
};
// Adds line 他 into 先 (the line just edited) when both carry the same
// product at the same whole unit price and the same rate text and 先 has a
// quantity; true when it did (the caller then empties 他).
bool 同一商品集約(集約行& 他, 集約行& 先);

// The stock figure of each line: the product's stock less what the lines
// above take of it. Lines without product give 0 and are not read.
std::vector<double> 前残数一覧(const std::vector<QString>& 商品ID, const std::vector<double>& 数量,
                               const QString& 処理年月);

// The list's totals from each line's purchase price, quantity, tax-exclusive
// amount and rate (percent); the tax is rounded line by line.
struct 見積合計 {
  double 税抜 = 0, 税 = 0, 仕入 = 0;
  std::array<double, 見積商品行数> 行税 {};
};
見積合計 見積合計計算(const std::array<double, 見積商品行数>& 仕入単価, const std::array<double, 見積商品行数>& 数量,
                      const std::array<double, 見積商品行数>& 税抜額, const std::array<double, 見積商品行数>& 率);

// The first product (as the query returns them) of that class, name and
// purchase price; empty when there is none.
QString 同価格商品ID(const QString& 分類1ID, const QString& 品名, double 仕入単価);

// A save that did not come about: nothing of it was written.
struct 見積保存エラー : std::runtime_error {
  QString 段階, 内容;
  std::exception_ptr 原因;  // the failure itself, for the shop's words
  見積保存エラー(const QString& s, const QString& t, std::exception_ptr e = {});
};
// Called at the start of each step of the save with its name; tests make a
// step fail through it.
extern std::function<void(const QString& 段階)> 見積保存点検口;

// Writes the document in one BEGIN IMMEDIATE transaction: the number drawn
// inside it (上書き with a numeric 番号 keeps it and replaces the old rows),
// the header, the goods and their comments from the scratch table. 番号
// holds the number written only after the commit.
void 見積保存(const QString& 帳票区分, QString& 番号, bool 上書き, const 見積見出し入力& 見出し, const 見積商品行& 行);
