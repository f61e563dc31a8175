#pragma once
// Customer activity records without their window: the stored forms of a
// record and its parts rows, numbering, saving and deleting (each one
// transaction), the record list's query and filter values, the doubled
// numbers of older books, and what a saved sale or receipt prefills.
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <cstdint>
#include <vector>

namespace db {
class Connection;
}

inline constexpr int 活動部品行数 = 30;

// One parts row as the screen holds it: texts as typed.
struct 活動部品行 {
  QString 商品ID, 名称, 数量, 金額;
  // Whether the save stores it: a visible field holds something.
  bool 記入有り() const;
};

// A record as the detail holds it. 登録番号 blank: not yet saved. 日付 is
// "yyyy/mm/dd"; the amount texts go through FUNコンマ除去数値 when stored.
struct 活動記録 {
  QString 登録番号, 顧客ID, 仕訳番号, 日付;
  QString 区分, 品種, 品名, メーカー名, 作業内容, 色, 保証期間有無, 購入店, 見込度, 備考, 担当者;
  QString 金額, 処理年月;
  std::array<活動部品行, 活動部品行数> 部品{};
};

// The next number: the greatest 登録番号 plus one, "10000001" first. A
// save draws it inside its own transaction.
QString FUN最大登録番号設定();
QString FUN最大登録番号設定(db::Connection& c);

// The stored text of a field: as typed, one blank for an empty text.
QString 活動保存文字(const QString& 文字);

// The caption of the first field longer than its column holds ("区分"),
// else the empty text. The save refuses such a record before writing.
QString 活動桁超過項目(const 活動記録& r);

// Writes the record with its filled parts rows in one transaction: an
// existing number is deleted and written again, a new one gets its number
// (into r.登録番号) inside that transaction. Throws db::DbError on a failure;
// the stored record is then as it was.
void 活動情報保存(活動記録& r);
void 活動情報保存(db::Connection& c, 活動記録& r);
// The record and its parts rows, in one transaction.
void 活動情報削除(const QString& 登録番号);

// The stored record (texts trimmed, Null empty) and up to 30 parts rows in
// stored order; false when there is none.
bool 活動情報読込み(const QString& 登録番号, 活動記録& r, int* 部品件数 = nullptr);
// The first record made from the journal, trimmed; empty when none.
QString 仕訳の活動登録番号(const QString& 仕訳番号);

// The twelve columns the list filters by, in the picker's order.
const QStringList& 活動抽出項目一覧();
// The picker's caption of a column (the product-class captions for 品種 and
// メーカー名).
QString 活動抽出項目表示名(const QString& 項目);
// Whether the column is filtered by picked values (else by a typed word).
bool 活動リスト抽出項目(const QString& 項目);

struct 活動一覧条件 {
  bool 個別 = true;   // one customer, else every customer
  QString 顧客ID;
  QString 項目 = QStringLiteral("区分");
  bool 語句 = false;  // word filter, else the picked values
  QStringList 選択値;
  QString 語句文字;
  bool 含む = false;  // the word anywhere, else at the start
  bool クライアント = false;
  int16_t 担当ID = 0;
};
// The list query (日付, 区分, 氏名, 作業内容, 品名, 仕訳番号, 登録番号) with its
// parameters; the column is always one of the twelve.
QString 活動一覧SQL作成(const 活動一覧条件& 条件, QVariantList& 引数);
// The distinct non-empty values of the column over every record whose
// 処理年月 is not after the month (parts rows for 使用部品技術料等).
QStringList 活動区分値一覧(const QString& 項目, const QString& 既定処理年月);

// Older books could hold a number twice: every later record of a doubled
// number gets the greatest plus one, with the parts rows of the same old
// number whose 仕訳番号 is its own and no other record's of that number.
// Parts rows that cannot be told apart stay with the record that keeps the
// number. Runs inside the caller's transaction; gives the records renumbered.
int 活動登録番号重複整理();

// What a saved journal gives the screen that notes it.
struct 活動下書き {
  QString 処理区分;      // inferred from the lines
  QString 相手ID;        // blank for a supplier or none
  QString 摘要文;        // of the receivable row
  QString 既存登録番号;  // a record of the journal, when there is one
  int16_t 担当者 = 0;
  double 入金額 = 0;     // debit lines of the first 21
  std::vector<QString> 商品ID;
  std::vector<double> 数量, 販売金額;
};
活動下書き 活動下書き読込み(const QString& 仕訳番号);
