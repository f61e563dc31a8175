#pragma once
// The working state of the slip screen 会計_仕入売上処理: the slip being
// entered, kept beside the controls. One variable for each value; the
// screen owns one of these for as long as it lives.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "books/journal_stamp.h"
#include "books/side_tables.h"

// Program-wide: the drawer was opened for this slip ("開済み"), and
// continuous sales run (1).
extern QString ドロワー開済み;
extern int16_t 売上連続処理FLAG;
// 0 until a sale's continuous-sales box was first shown in this run.
extern int16_t 連続処理初回済み;

inline constexpr int 商品配列要素数 = 31;  // the arrays run 0..30; 30 is never a line
inline constexpr int 支払行数 = 科目行数;
inline constexpr int インストアコード上限 = 30000;

inline 割賦条件 割賦条件初期値() {
  割賦条件 c;
  c.商品ID = QStringLiteral("000000");
  return c;
}

struct 伝票作業状態 {
  // Entry context: set by the openings; the clear leaves them.
  QString 入力モード;
  QString 見積仮納品ID;
  QString 前残調整仕訳番号;

  // The journal under correction ("修正入力1"), else empty, and what was
  // read of it: its save or deletion is refused once another workstation
  // changed it.
  QString 修正仕訳番号;
  仕訳指紋 修正指紋;

  // Header values.
  QString 伝票仕客ID;   // the party: 顧客ID of a sale, 仕先ID of a purchase
  int16_t 担当者ID = 0;  // -1 after a pick list that found no staff
  int16_t 部門ID = 9999;  // 9999 unassigned
  QString 記録伝票番号, 伝票摘要文, 請求摘要文;
  // The memo composed from the party (the party's name, or the walk-in
  // name with its time stamp, or the stock adjustment's text).
  QString 自動摘要文;
  // Taken from the screen by the check before saving.
  QString 画面摘要文, 画面摘要文2, 画面伝票番号;

  // Journal lines.
  std::array<QString, 仕訳行数> 仕訳科目ID配列{}, 仕訳相手科目ID配列{}, 仕訳税対応科目ID配列{};
  std::array<double, 仕訳行数> 仕訳金額配列{};
  std::array<int16_t, 仕訳行数> 仕訳貸借区分配列{};

  // Goods lines, allocated 0..30 at each load and each stored slip opened.
  std::vector<QString> 商品行商品ID配列, 商品行商品メモ配列, 商品行請求書用品名配列, 商品行単位配列;
  std::vector<double> 商品行数量配列, 商品行販売金額配列, 商品行税込金額配列, 商品行課税率配列;
  std::vector<int16_t> 商品行貸借区分配列, 商品行管理配列;

  // The instalment terms; 商品ID "000000" until a main product was chosen.
  割賦条件 割賦 = 割賦条件初期値();
  float 割賦利率 = 0;
  int16_t 割賦入力済み = 0;
  // The instalment row's amount and tax the entered terms were computed on.
  int32_t 割賦条件価格 = 0, 割賦条件消費税 = 0;

  // In-store label codes read into the slip, elements 1..件数.
  int16_t インストアコード件数 = 0;
  std::vector<QString> インストアコード配列 = std::vector<QString>(インストアコード上限 + 1);

  double 金額欄合計 = 0;
  double 預り金額 = 0;

  // Focus and entry bookkeeping: untouched by the clear.
  int16_t 商品欄位置 = 0;
  int16_t 種別欄位置 = 0;
  QString 電卓対象欄名;
  int16_t 電卓対象位置 = 0;
  int16_t 電卓入力済み = 0;
  QString 年入力前値, 月入力前値, 日入力前値;
  QString 金額欄入力前値;
  double 金額入力前値 = 0;
  QString 課税率入力前値;
  QString F11移動印;
  // 1 once the payment rows were confirmed; cancelling then asks.
  int16_t 入力完了FLAG = 0;
  // The change dialog took the cash (or opened the drawer) for this slip:
  // the money is in the drawer, so dropping the slip asks too.
  bool 現金受取済み = false;
  int16_t 現金行位置 = -1;

  伝票作業状態() { 商品行配列確保(); }

  // Fresh goods-line arrays, every element empty or zero.
  void 商品行配列確保();
  // The general clear of the slip's values (the screen's own part, the
  // memo labels, and the scratch breakdown comments are its caller's).
  void 変数初期化();
};
