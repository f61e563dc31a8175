#pragma once
// The voucher screens' work without windows: reading a stored journal or an
// easy-journal template back, putting its lines onto the rows, telling
// whether the rows can hold it, the transfer slip's lines, the tax-rate memo
// of the cash vouchers, and the save and the deletion, each in one
// transaction of the posting engine.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

#include "books/journal_lines.h"
#include "books/journal_stamp.h"
#include "books/journal_writer.h"
#include "common/after_commit.h"

// ---------------------------------------------------------------- reading back

struct 仕訳見出し {
  QString 処理年月, 日付, 伝票番号, 摘要文;
};
// The 主仕訳 row; false when there is none.
bool 仕訳見出し読込み(const QString& 仕訳番号, 仕訳見出し& 見出し);
// The 仕訳帳 lines in stored order into slots 0, 1, …; staff and department
// of the last line. Lines beyond the 24 slots are counted in 行数 only.
void 仕訳明細読込み(const QString& 仕訳番号, 仕訳行配列& 行, int16_t& 担当者, int16_t& 部門1, int* 行数 = nullptr);

struct 簡単仕訳雛形 {
  QString 処理項目 = " ", 相手先コード = " ", 摘要文 = " ", 掛摘要文 = " ";
};
// Template row i: its credit side into slot i, its debit side into i + 6.
// False (nothing changed) when the template has no rows.
bool 簡単仕訳雛形読込み(const QString& 登録番号, 簡単仕訳雛形& 雛形, 仕訳行配列& 行);

// The party and memo of the journal's receivable or payable ledger row, by
// kind; left as passed when there is none.
void 掛相手読込み(const QString& 番号, const QString& 処理区分, QString& 相手ID, QString& 掛摘要文);

// The process kind of stored lines: one of the twelve kinds, or empty when
// the deciding line on a receivable, payable, cash or bank account has side
// 0. Deciding on one of those accounts first merges every duplicated
// account of 行 (科目合算) when FUN科目重複有無 finds one.
QString FUN処理項目判定(仕訳行配列& 行);
// The same on a copy: 行 stays as it is.
QString FUN処理項目判定(const 仕訳行配列& 行);
// 1 when an account other than 除外科目, the blank and 消費税科目ID is on
// two or more slots, else 0.
int16_t FUN科目重複有無(const QString& 除外科目, const std::array<QString, 仕訳行数>& 科目ID);
// Every account but 除外科目 that repeats is folded into its first slot:
// amounts added as stored, the side of the last duplicate; the later slots
// emptied. 相手科目ID and 税対応科目ID are left alone.
void 科目合算(const QString& 除外科目, std::array<QString, 仕訳行数>& 科目ID, std::array<double, 仕訳行数>& 金額,
              std::array<int16_t, 仕訳行数>& 貸借区分);
// The entry screen of a kind ("会計_振替入力" for "その他振替").
QString 処理項目の入力画面(const QString& 処理区分);

// "不可" for an automatic transfer of a year's profit (a line on
// 先期繰越金科目ID against 当期利益科目ID), else "可能".
QString FUN削除可能確認(const QString& 仕訳番号);

// ---------------------------------------------------------------- rows

// The six rows of the receivable/payable and the cash/bank vouchers.
struct 伝票行 {
  std::array<QString, 科目行数> 種別名, 金額欄, 税金額欄;
};
// Puts the lines onto the rows, which hold the kind's preset names already:
// a line on a row's account puts its amount there, another takes the first
// empty row; lines on the kind's fixed account stay off. The cash kinds
// put their tax lines into the tax box of the row they belong to.
// 税率 is the rate in percent that finds the row of a tax line without its
// account.
void 仕訳画面復元(const QString& 入力モード, const QString& 処理区分, const 仕訳行配列& 行, 伝票行& 画面行,
                  double 税率 = 0);

// The transfer slip's six debit and six credit rows.
struct 振替行 {
  std::array<QString, 科目行数> 借方科目, 借方金額, 貸方科目, 貸方金額;
};
// An account the chart no longer has shows its stored code; 無い科目, when
// given, gets a line for each ("借方 1行目の 科目コード [ … ] は …").
void 振替画面復元(const QString& 入力モード, const 仕訳行配列& 行, 振替行& 画面行, QStringList* 無い科目 = nullptr);
// Slots 0..5 the debit rows, 6..11 the credit rows (rows without an amount
// leave their slot empty), counter accounts the single other side or
// 諸口科目ID; slots 12..23 empty.
仕訳行配列 振替仕訳配列作成(const 振替行& 画面行);

// Whether the rows would write back the same lines (accounts, sides and
// amounts, in any order): a correction must not drop what cannot be shown.
bool 伝票行で再現可能(const QString& 処理区分, const 伝票行& 画面行, const 仕訳行配列& 保存行, int 保存行数);
bool 振替行で再現可能(const 振替行& 画面行, const 仕訳行配列& 保存行, int 保存行数);

// ---------------------------------------------------------------- tax-rate memo

// The remembered rate of the journal as a fraction, else the rate in force
// on 日付 ("yyyy/mm/dd"; the working date when it is no date).
double FUN消費税率メモ読み込み(const QString& 仕訳番号, const QString& 日付);
// Replaces the journal's row with 税率文字 / 100. The caller holds the
// transaction.
void 消費税率メモ書込み(const QString& 仕訳番号, const QString& 税率文字);

// ---------------------------------------------------------------- save and delete

struct 伝票保存入力 {
  QString 処理区分;
  QString 入力モード;
  QString 修正中仕訳番号;
  std::optional<仕訳指紋> 読込時指紋;  // what the screen read of it
  QString 月度;  // "yyyymm"
  画面仕訳入力 画面;
  std::optional<仕訳行配列> 行指定;  // the transfer slip's lines
  int16_t 担当者 = 0, 部門1 = 0;
  QString 相手ID, 摘要文2;           // the receivable/payable kinds
  std::optional<QString> 税率;       // the cash kinds: the rate box's text
  書込み表示先* 表示先 = nullptr;
};
struct 伝票保存結果 {
  QString 仕訳番号, 日付;
  確定後失敗 後続;  // the transfers after the posting's commit, when they failed
};

// The month area added when missing, the journal posted (a correction under
// its own number, the old rows replaced in the same transaction), the
// retained-earnings transfers brought up to date from the earlier of the
// new and the former month. False after the failure was reported; the books
// then hold the old journal. The transfers follow the commit: their failure
// leaves the journal posted and is given back in 結果.後続.
bool 伝票保存(const 伝票保存入力& 入力, 伝票保存結果& 結果);

// The journal's rows everywhere and its activity records, in one
// transaction. Throws 記帳エラー; nothing is deleted then, also when the
// journal is no longer 読込時 (他端末変更エラー).
void 伝票仕訳削除(const QString& 仕訳番号, const std::optional<仕訳指紋>& 読込時 = std::nullopt);
// 伝票仕訳削除 with a failure reported; then the transfers from the earlier
// of 月度 and the journal's former month. False when nothing was deleted;
// a failure of the transfers leaves the deletion standing and is given
// back in 後続.
bool 伝票削除実行(const QString& 仕訳番号, const QString& 月度, const QString& 旧月度, 確定後失敗& 後続,
                  const std::optional<仕訳指紋>& 読込時 = std::nullopt);
