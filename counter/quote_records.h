// Quotes and provisional delivery slips in the book file: the three tables of
// each kind, the number series and the operations that write, read and delete
// a document. Every operation takes the kind (帳票区分): "見積書" chooses the
// quote tables, any other value the provisional delivery slip's.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

struct 見積表組 {
  QString 見積表名;      // header table
  QString 見積商品表名;  // goods lines
  QString 見積内訳表名;  // breakdown comments
  QString 仕訳連結列;    // link column of 主仕訳 (見積書ID / 仮納品書ID)
};
見積表組 見積表組選択(const QString& 帳票区分);

constexpr int 見積商品行数 = 30;

// The entry screen's goods lines as parallel arrays, slots 0-30 (lines 0-29).
// 数量 is signed as stored (3 pieces going out: -3 with 貸借区分 -1).
struct 見積商品行 {
  std::array<QString, 31> 商品ID;
  std::array<double, 31> 数量{};
  std::array<double, 31> 販売金額{};
  std::array<double, 31> 税込金額{};
  std::array<double, 31> 課税率{};
  std::array<int16_t, 31> 貸借区分{};
  std::array<QString, 31> 商品メモ;
  std::array<QString, 31> 請求書用品名;
  std::array<QString, 31> 単位;
  std::array<int16_t, 31> 管理{};  // filled by the read only
};

// The header boxes as the save takes them (texts as they stand in the boxes).
struct 見積見出し入力 {
  QString 年, 月, 日;  // the three date boxes (era year)
  QString 見積件名;
  QString 担当者名;
  QString 顧客コード;  // Lbl顧客コード: a register ID or "000000"
  QString 氏名, 読み仮名, 郵便番号, 電話番号, 住所;
  QString 受渡期日, 受渡場所, 取引方法, 有効期限;
  QString 処理年月;  // "yyyymm"
};

// A stored header as read back.
struct 見積見出し {
  QString 見積件名, 日付;
  int16_t 担当者ID = 0;
  QString 顧客ID, 顧客名, かな名, 郵便番号, 電話番号, 住所;
  QString 受渡期日, 受渡場所, 取引方法, 有効期限;
  QString 売上完了済;
};

// The next free number of the kind: above every stored document and every
// sales journal made from one. Call it inside the save's transaction; a
// unique index on 見積ID guards the number. Numbers of another form than
// the series' (older roads stored "9" or " 10000003") do not count.
QString FUN最大新見積番号設定(const QString& 帳票区分);

// A number as the series writes it: eight ASCII digits from 10000000 on.
bool 見積番号形式か(const QString& 番号);

// Deletes header, goods lines and comments of one document, in one
// transaction (it joins the caller's when one is open).
void 見積データ削除実行(const QString& 帳票区分, const QString& 番号);

void 商品以外の画面データを書込み(const QString& 帳票区分, const QString& 番号, const 見積見出し入力& 見出し);
void 見積り商品帳へ書込み(const QString& 帳票区分, const QString& 番号, const 見積商品行& 行, const QString& 処理年月);
void 見積り商品内訳メモ仮仕分番号の確定値の書き込み(const QString& 帳票区分, const QString& 番号, const 見積商品行& 行);

// Reads leave the outputs as they were when the document (or its goods) is
// missing. Goods come back gap-free in line order, lines of deleted products
// left out.
void 見積商品以外のデーターを変数に代入(const QString& 帳票区分, const QString& 番号, 見積見出し& 見出し);
void 見積商品データーを変数に代入(const QString& 帳票区分, const QString& 番号, 見積商品行& 行);

// The name box's link to the register: the 顧客ID of the first customer
// (by ID) whose 氏名 is exactly the name; empty when there is none.
QString FUN顧客ID(const QString& 氏名);
