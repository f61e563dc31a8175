#pragma once
// The terms of one instalment sale as the instalment window shows them: the
// box texts, their colours and the frame of the bonus count. Everything that
// needs no widget lives here: putting terms on the boxes and taking them
// back, the balance and totals, the checks before a computation, the four
// payment schedules, the price split and the rate derived from the interest.
// A step that refuses shows its message through msgbox and names the box
// that takes the focus in 焦点.
#include <QHash>
#include <QString>
#include <cstdint>
#include <vector>

#include "books/side_tables.h"

inline constexpr int 割賦白 = 16777215;
inline constexpr int 割賦灰 = 15066597;
inline constexpr int 割賦赤 = 14737663;

struct 割賦画面値 {
  QString 割賦入力モード;  // "入力", "詳細表示" or "模擬"
  QString 売上処理年月;    // "yyyymm"
  QString 顧客名, 分類1, 品名, 支払方式, 商品価格, 消費税, 頭金, 差引残高, 利率, 金利額, 金利消費税, 支払総額,
      支払回数, 初回金, 月々支払額, ボーナス額, 賞与回数, 開始年, 開始月, 終了年, 終了月, ボーナス月A, ボーナス月B,
      メモ;
  bool 賞与回数枠表示 = false;
  // Background colours by control name; a box not named is white.
  QHash<QString, int> 色;
  // The control a step left the focus on; empty when it moved none.
  QString 焦点;
  // The price text last taken into account (前回商品価格).
  QString 前回商品価格;

  int 色取得(const QString& 欄) const { return 色.value(欄, 割賦白); }
};

// The box texts by control name, for the window that shows them.
struct 割賦欄 {
  const char* 名前;
  QString 割賦画面値::*値;
};
const std::vector<割賦欄>& 割賦欄一覧();

// The amount of a box: commas removed, read as Val reads; empty reads 0.
double 割賦額(const QString& 文字);
// The number of a box: a numeric text as a whole number (halves to even), else 0.
int64_t 割賦数(const QString& 文字);
// The leading number of a text, as Val reads it.
double 割賦先頭数(const QString& 文字);
// An amount as "#,###": 0 gives the empty text.
QString 割賦金額文字(double 値);

// Puts the terms on the boxes (表示). 利率逆算 is run for a stored
// contract (a journal number) that keeps no rate.
void 割賦表示(割賦画面値& v, const QString& 顧客ID, const QString& 仕訳番号, const 割賦条件& c, float 利率);
// Takes the boxes back into terms (表示データを変数に代入).
void 表示データを変数に代入(const 割賦画面値& v, 割賦条件& c, float& 利率);

void 差引残高と支払総額の計算算出(割賦画面値& v);
void 計算前初期化(割賦画面値& v);
void 着色解除(割賦画面値& v);
void 入力不要箇所着色(割賦画面値& v);
// 0 when the terms may be computed, 1 when a check refused them.
int16_t Fun計算前点検(割賦画面値& v);
// 0 for a year from 1989 to 2100 in Western or era form, 1 otherwise.
int16_t Fun年度点検(const QString& 年);

// The schedule of the method on the boxes.
void 計算作業(割賦画面値& v);
// The bonus payments of a contract on the boxes into 賞与回数.
void 賞与回数算出(割賦画面値& v);

// The computation step (F7): checks, schedule, the 48-payment limit and the
// question below 3,000 a month. True when the terms were accepted; the focus
// then goes to the finish button when it is shown, else to the print button.
// 少額承認済み, when given, holds the schedule last let through below 3,000 a
// month: the same schedule is not asked about again (the completion
// recomputes right after F7), and a Yes stores it.
bool 割賦計算実行(割賦画面値& v, bool 完了ボタン表示, QString* 少額承認済み = nullptr);
// The checks of the finish step before it computes: 0 passed, 1 refused.
int16_t 割賦完了点検(割賦画面値& v);

// The text the revolving computation writes into the memo.
inline const QString 最終回メモ頭 = QStringLiteral("最終回支払額　");

// A month box's leaving check: blank or 1 to 12 passes.
bool 月欄正常(const QString& 文字);
inline const QString 月欄誤り文 = QStringLiteral("１ から １２までの 数字で入力して下さい。");

// Splits a typed price ("*" without tax, "/" with it) at 税率 percent.
// 内税 is the option in force and is switched by a leading mark;
// 前回価格 gets the amount text without its mark and commas.
void 消費税算出(const QString& 価格文字, bool& 内税, double 税率, QString& 前回価格, double& 税抜価格, double& 税額);

// The rate from the interest and the balance (利率の逆算).
void 利率の逆算(割賦画面値& v);

// The goods of the sale: entries 0 to 29 are read.
struct 割賦商品 {
  std::vector<QString> 商品ID;
  std::vector<double> 数量, 販売金額;
  std::vector<int16_t> 貸借区分;
};
// The goods movements of a journal; gives their count.
int 販売商品取得(const QString& 仕訳番号, 割賦商品& 商品);

inline const QString 割賦商品無し文 = QStringLiteral("クレジット販売商品の確認出来ません");
// The grid of the goods (six columns, row 0 the headings; two rows with the
// message when there are none) and the items of the name box's list.
struct 割賦商品一覧 {
  std::vector<QStringList> 行;
  QStringList 品名リスト;
  bool 無し = false;
};
割賦商品一覧 販売商品一覧作成(const 割賦商品& 商品);
