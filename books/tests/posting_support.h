#pragma once
// Shared set-up of the posting tests: products, slips as an entry screen
// hands them over, and a dump of the book's content.
#include <QStringList>

#include "books/fixed_accounts.h"
#include "books/posting.h"
#include "common/globals.h"
#include "tests/support/book_lock.h"
#include "tests/support/fixture.h"

namespace 記帳試験 {

inline void 商品登録(const QString& ID, const QString& 品名, const QVariant& ポイント値 = {}, int 記録要不要 = 0) {
  db::exec(共通接続,
           "INSERT INTO MT_商品 (商品ID, 品名, 分類1ID, 分類2ID, 記録要不要, ポイント値, 管理) VALUES (?, ?, '0001', "
           "'0002', ?, ?, 1)",
           {ID, 品名, 記録要不要, ポイント値});
}

inline void 顧客登録(const QString& ID, const QString& 氏名) {
  db::exec(共通接続, "INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 新住所, 電話番号2) VALUES (?, 'ｼｹﾝ', ?, '町', '03-1')",
           {ID, 氏名});
}

// A sale on 2026/04/15 of the given payment rows (account name, amount,
// tax) and goods lines (product, quantity, amount without and with tax).
struct 行 {
  QString 種別名, 金額, 税 = {};
};
struct 品 {
  QString 商品ID;
  double 数量, 税抜, 税込;
};

inline 伝票記帳入力 伝票(const QString& 区分, const QString& 相手ID, std::initializer_list<行> 行一覧,
                       std::initializer_list<品> 品一覧 = {}) {
  伝票記帳入力 入力;
  入力.処理区分 = 区分;
  入力.月度 = testsupport::試験月度;
  入力.画面.年 = "2026";
  入力.画面.月 = "4";
  入力.画面.日 = "15";
  入力.画面.摘要文 = " 試験の摘要 ";
  入力.相手ID = 相手ID;
  int r = 0;
  for (const 行& x : 行一覧) {
    入力.画面.種別名[r] = x.種別名;
    入力.画面.金額欄[r] = x.金額;
    入力.画面.税金額欄[r] = x.税;
    入力.支払合計額 += x.金額.toDouble();
    ++r;
  }
  const int 符号 = 区分 == "売上" ? -1 : 1;
  int i = 0;
  for (const 品& g : 品一覧) {
    入力.商品.商品ID[i] = g.商品ID;
    入力.商品.数量[i] = g.数量 * 符号;
    入力.商品.税抜額[i] = g.税抜;
    入力.商品.税込額[i] = g.税込;
    入力.商品.課税率[i] = 10;
    入力.商品.貸借区分[i] = int16_t(符号);
    ++i;
  }
  return 入力;
}

// Every row of every table of the book file, in a fixed order.
inline QStringList 帳簿内容() { return testsupport::帳簿の全行(); }

inline int 件数(const QString& sql, const QVariantList& 値 = {}) { return db::scalar(共通接続, sql, 値).toInt(); }

}  // namespace 記帳試験
