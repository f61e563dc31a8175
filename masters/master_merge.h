#pragma once
// Merging one code of a classification or relation master into another,
// without the window (補_各マスター統合): the masters by the kind text of the
// maintenance screen's chooser, the tables that use each, their counts,
// the checks before a merge and the merge itself.
#include <QString>
#include <QVector>

namespace マスター統合 {

// The count fields of the screen, one per using table.
enum class 欄 { 商品, クレジット, 保有商品, 購入履歴, 家族 };

struct 使用表 {
  const char* 表;
  const char* 列;
  欄 表示欄;
};

struct 種類定義 {
  const char* 種類名;  // "商品の分類１"
  const char* 表名;    // "MT_分類1"
  QVector<使用表> 使用;  // in the order counted and rewritten
};

// The four masters in the order of the maintenance screen's chooser.
const QVector<種類定義>& 種類一覧();
// The master of a kind text of the chooser, or nullptr.
const 種類定義* 種類取得(const QString& 種類名);
// The master of a table name, or nullptr.
const 種類定義* 表から取得(const QString& 表名);

struct 使用回数 {
  欄 表示欄;
  int 件数;
};
// The rows of each using table of the master that carry the code.
QVector<使用回数> 使用回数算出(const QString& 表名, const QString& コード);

// The refusal's message for a source s and destination d (both trimmed),
// in the order the screen tests them; empty when the merge may go ahead.
QString 開始点検(const QString& s, const QString& d);

// The confirmation, from the caption and the two name fields as shown.
QString 確認文(const QString& 見出し, const QString& 元名, const QString& 先名);

// Every row of the using tables that carries 元 gets 先, then the master's
// rows of 元 are deleted; one transaction, so a failure changes nothing
// and raises db::DbError. The main-product list and the saved customer
// lists are left as they are. Nothing happens for another table.
void 統合実行(const QString& 表名, const QString& 元, const QString& 先);

}  // namespace マスター統合
