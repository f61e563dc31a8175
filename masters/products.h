#pragma once
// The product master MT_商品 without its screen: numbering, the movement
// test, the field and barcode checks, the duplicate searches and the three
// store operations (new save, change save with merge and renames, delete).
// Every write runs in one transaction on 共通接続.
#include <QString>
#include <QVariantList>
#include <functional>

// One product as the screen hands it to the saves.
struct 商品値 {
  QString 商品ID;
  QString 分類1ID, 分類2ID = QStringLiteral("0000"), 分類3ID = QStringLiteral("0000");
  QString 品名, かな名;
  double 仕入単価 = 0, 売り価格 = 0;
  qint64 税込売価 = 0;
  QString 課税区分;
  int 管理 = 1;
  int 記録要不要 = 1;
  QString 備考 = QStringLiteral("  ");
  QString Bコード = QStringLiteral(" ");
  QString ポイント値 = QStringLiteral("0");
  QString 登録年月;
  QString 仮登録印 = QStringLiteral("　");
};

// The next free product ID: the greatest 商品ID plus one, 100001 for an
// empty master.
QString fun新規の商品IDを設定();

// Bits: 1 goods movements, 2 quote lines, 4 provisional delivery slip
// lines. "導入時" counts only the movements after the first month area.
int FUN商品入出庫調べ(const QString& 商品ID, const QString& 区分);

// Trims the caller's text in place and returns it without its one-byte
// control characters (codes below 32).
QString FUN制御文字除去(QString& 文字列);

// "既存" when MT_商品 has the ID, "新規" otherwise.
QString FUN表示中商品ID(const QString& 商品ID);

// 1 when no tax category has exactly that name.
int16_t FUN課税区分の点検(const QString& 課税区分名);

// Other products (ID differing) with exactly that barcode.
int FUN同バーコード有無点検(const QString& バーコード, const QString& 商品ID);

// 1 with the message of the last failing test; 0 for an empty code or a
// code that passes.
int16_t FUNバーコードの点検(const QString& 商品ID, const QString& バーコード, QString& メッセージ);

// The field tests of the save, in their order: the message of the first
// that fails, or the empty text.
struct 保存前項目 {
  QString 在庫管理;   // text of the stock-managed list
  QString 商品種;     // text of the class-1 box
  QString 品名;       // trimmed
  QString 仕入価格;   // texts as typed
  QString 売り価格;
  QString 課税区分;
};
QString 保存前項目点検(const 保存前項目& v);

// The duplicate searches: the rows shown in the dialog's grid and the
// texts of its explanation. Values are bound.
struct 重複検索 {
  QString SQL;
  QVariantList 引数;
  QStringList 見出し;
};
重複検索 同名検索文(const QString& 商品ID, const QString& 品名);
重複検索 新規重複検索文(const QString& 商品ID, const QString& 品名, const QString& 分類1ID, double 仕入単価, int 管理);
重複検索 変更重複検索文(const QString& 商品ID, const QString& 新品名, double 新仕入単価, const QString& 新分類1ID,
                   int 管理);
int 該当件数(const 重複検索& s);
// Of the rows of the same-name search: how many are stock-managed and how
// many are not.
void 同名件数(const QString& 商品ID, const QString& 品名, int& 管理する, int& 管理しない);
QString 同名説明文(const QString& 品名, int 管理する, int 管理しない);
QString 新規重複説明文(const QString& 分類1ID, const QString& 品名, double 仕入単価, int 管理);
QString 併合説明文(const QString& 旧分類1ID, const QString& 旧品名, const QString& 新分類1ID, const QString& 新品名,
                double 新仕入単価);
QString 変更拒否説明文(const QString& 新分類1ID, const QString& 新品名, double 新仕入単価);

// The confirmation of a save: name, price and the ending.
QString 保存確認文(const QString& 品名, double 仕入単価, const QString& 末尾);

// New save: inserts the row and gives the ID it was stored under. When
// another workstation has meanwhile saved a product under the same ID the
// key refuses the row and the next free ID is drawn inside the same
// transaction.
QString 商品新規書込み(const 商品値& v);

// Change save, one transaction: merges the first other product of the same
// class, name, purchase price and stock kind into this one, copies the
// class, writes the row (adds it when the ID is new) and carries a new name
// everywhere. Gives whether a row under the ID existed before.
struct 変更結果 {
  QString 商品ID;  // the ID written (a new row may have had to draw another)
  bool 既存 = false;
  QString 併合した商品ID;  // empty when none was absorbed
  bool 改名 = false;
};
// 新規行: the screen expects no row under the ID (a re-priced product moved
// to a new ID); a row found there meanwhile is another workstation's, and
// the next free ID is drawn instead of overwriting it.
変更結果 商品変更書込み(const 商品値& v, bool 新規行 = false);

// The steps of the change save, each for use inside its transaction.
void 商品ID合算と旧商品マスターの削除(const QString& 残す商品ID, const QString& 旧商品ID, const QString& 分類1ID);
void 分類1IDの変更(const QString& 商品ID, const QString& 分類1ID);
void 商品名変更実行(const QString& 商品ID, const QString& 旧品名, const QString& 新品名);
// A ledger memo after a rename: the first occurrence of the old name is
// replaced when it begins at the second character or later.
QString 摘要文の品名置換(const QString& 摘要文, const QString& 旧品名, const QString& 新品名);

// The smallest 処理年月 of the product's movements; empty when none.
QString FUN最小処理月度(const QString& 商品ID);

// Deletes the product row alone, unless the movement test ("通常時") finds
// it in use under the same write lock: then nothing is deleted and its
// bits are given.
int 商品削除(const QString& 商品ID);

// The year-end profit transfer the change save runs after a stock-kind
// change (処理年月, 最新処理年月, 表示区分). The month-area screens set it;
// while unset nothing runs.
extern std::function<void(const QString&, const QString&, const QString&)> 繰越利益へ振替処理フック;
