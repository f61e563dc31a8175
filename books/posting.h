#pragma once
// One posting of an entry screen: everything computed first, then every row
// written in one transaction that is checked before it commits. A failure
// leaves the books as they were and the screen as it was.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <stdexcept>

#include "books/journal_lines.h"
#include "books/journal_stamp.h"
#include "books/journal_writer.h"
#include "books/side_tables.h"

// What the saving screen hands over.
struct 伝票記帳入力 {
  QString 処理区分;                     // 現在処理項目
  QString 入力モード = "通常入力";      // "修正入力1" rewrites 仕訳番号
  QString 仕訳番号;                     // the journal under correction
  // What the screen read of it; the correction is refused when the stored
  // journal is no longer that.
  std::optional<仕訳指紋> 読込時指紋;
  QString 月度;                         // "yyyymm"
  画面仕訳入力 画面;
  int16_t 担当ID = 0;
  int16_t 部門ID = 9999;
  double 原価合計 = 0;                  // quantity x unit cost over the goods lines
  商品行配列 商品;
  QString 相手ID;
  QString 摘要文2;                      // the memo for invoices and ledgers
  double 支払合計額 = 0;                // the payment rows' amounts without tax
  std::optional<割賦条件> 割賦;         // entered on the instalment screen
  QStringList インストアコード;         // in-store labels read into the slip
  QString 見積仮納品ID;                 // the quote or provisional slip sold
  書込み表示先* 表示先 = nullptr;       // the screen's echo area, if it has one
  // Lines built by the screen itself (the transfer slip); the rows of 画面
  // then give only the date, slip number and memo.
  std::optional<仕訳行配列> 行指定;
  // The screen's own rows of the journal, written inside the transaction
  // after the journal (the tax-rate memo of the cash vouchers).
  std::function<void(const QString& 仕訳番号)> 追加書込み;
  // Adds the month area when it is missing, inside the posting's
  // transaction, with the new month's housekeeping after the writes.
  bool 月度追加 = false;
};

struct 伝票記帳結果 {
  QString 仕訳番号;
  QString 日付;      // "yyyy/mm/dd hh:nn:ss"
  QString 伝票番号;  // as stored ("*" and five digits when none was typed)
  QString 摘要文;
  仕訳行配列 行;
  bool クレジット未記録 = false;  // every instalment slot held a running contract
};

// A posting that was refused or failed; nothing of it is in the books.
struct 記帳エラー : std::runtime_error {
  QString 場所;
  int 番号;
  QString 内容;
  記帳エラー(QString 場所, int 番号, QString 内容);
};

// A correction or deletion refused: the stored journal is no longer the one
// the screen read. 内容 is the shop's words; 詳細 what differs.
struct 他端末変更エラー : 記帳エラー {
  QString 詳細;
  他端末変更エラー(QString 内容, QString 詳細);
};

// Inside the caller's write transaction, so no other workstation comes in
// between the check and the rewrite: throws 他端末変更エラー when the journal
// changed or went since 読込時 was read. 行為 is what was not done
// ("保存", "削除").
void 仕訳指紋照合(const QString& 仕訳番号, const 仕訳指紋& 読込時, const QString& 行為);
// The same refusal for a journal found missing before the transaction.
他端末変更エラー 他端末削除エラー(const QString& 仕訳番号, const QString& 行為);
// The refusal's box; nothing is printed, the screen stays.
void 他端末変更通知(const 他端末変更エラー& e);

// The kind's payment rows on credit (receivable or payable), and on the
// instalment receivable.
bool Fun掛処理仕訳_有無(const QString& 処理区分, const 画面仕訳入力& 画面);
bool Fun割賦仕訳_有無(const QString& 処理区分, const 画面仕訳入力& 画面);

// Posts or, in "修正入力1", rewrites under the same number, keeping the time
// of day and the quote links. Throws 記帳エラー; the transaction is then
// rolled back.
伝票記帳結果 伝票記帳(const 伝票記帳入力& 入力);

// 伝票記帳 with its failure shown and printed (記録異常報告) and the full
// instalment slots warned of, both after the transaction ended. False when
// nothing was posted.
bool 伝票記帳実行(const 伝票記帳入力& 入力, 伝票記帳結果& 結果);

// Called with the name of each step of the transaction as it begins; tests
// make a step fail or stop there.
extern std::function<void(const QString& 場所)> 記帳工程通知;
