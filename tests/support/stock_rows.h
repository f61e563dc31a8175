#pragma once
// Small books for the stock tests: classes, products and goods movements,
// each movement a journal of its own unless a number is given.
#include <QString>
#include <QStringList>

#include "common/globals.h"
#include "platform/db.h"

// Movements are written as brace lists that leave the trailing fields at
// their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace stock_test {

inline void 分類(const QString& ID, const QString& 名) {
  db::exec(共通接続, "INSERT INTO MT_分類1 (分類1ID, かな1名, 分類1名) VALUES (?, ?, ?)", {ID, "ｶﾅ", 名});
}

inline void 商品(const QString& ID, const QString& 分類1ID, const QString& 品名, double 仕入単価, int 管理 = 1) {
  db::exec(共通接続,
           "INSERT INTO MT_商品 (商品ID, 分類1ID, 品名, 仕入単価, 売り価格, 管理, 登録年月) VALUES (?, ?, ?, ?, 0, ?, "
           "'202601')",
           {ID, 分類1ID, 品名, 仕入単価, 管理});
}

inline void 顧客(const QString& ID, const QString& 氏名) {
  db::exec(共通接続, "INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名) VALUES (?, 'ｶﾅ', ?)", {ID, 氏名});
}

inline int& 次番号() {
  static int n = 10000000;
  return n;
}

struct 動き {
  QString 商品ID, 処理年月;
  double 数量 = 0;
  QString 日付;  // "yyyy/mm/dd"; the 10th of the month when empty
  QString 仕客ID = QStringLiteral("100000");
  QString 摘要文 = QStringLiteral("店頭");
  QString 仕訳番号;  // a new journal when empty
  int 並順 = 1;
  int 貸借区分 = 0;  // the sign of 数量 when 0
  QString 伝票番号 = QStringLiteral("S1");
  double 販売金額 = 0;
  QString 商品メモ;
};

// The journal header (once per number) and the goods line.
inline QString 記帳(const 動き& m) {
  const QString 番号 = m.仕訳番号.isEmpty() ? QString::number(++次番号()) : m.仕訳番号;
  const QString 日付 = m.日付.isEmpty() ? m.処理年月.left(4) + "/" + m.処理年月.mid(4, 2) + "/10" : m.日付;
  db::exec(共通接続,
           "INSERT OR IGNORE INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES (?, ?, '売上', ?, ?)",
           {番号, 日付 + " 10:00:00", m.伝票番号, m.処理年月});
  db::exec(共通接続,
           "INSERT INTO 商品出納帳 (仕訳番号, 並順, 商品ID, 数量, 販売金額, 摘要文, 貸借区分, 仕客ID, 商品メモ, 処理年月) "
           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
           {番号, m.並順, m.商品ID, m.数量, m.販売金額, m.摘要文,
            m.貸借区分 ? m.貸借区分 : (m.数量 >= 0 ? 1 : -1), m.仕客ID,
            m.商品メモ.isNull() ? QVariant() : QVariant(m.商品メモ), m.処理年月});
  return 番号;
}

// "202601:10,202603:-4": movements of one product.
inline void 動き一式(const QString& 商品ID, const QString& 一式) {
  for (const QString& s : 一式.split(u',', Qt::SkipEmptyParts)) {
    const QStringList p = s.split(u':');
    記帳({商品ID, p[0], p[1].toDouble()});
  }
}

// Six products of class 0001 (酒) with a stock from 202601, 300001 … 300006
// at prices rising with the ID, named so that gojūon order is 300006 …
// 300001 and the order of character codes neither (ﾞ and ﾟ after every
// kana, kanji by radical).
inline const QStringList 五十音順の商品ID{"300006", "300005", "300004", "300003", "300002", "300001"};
inline void 五十音順の品揃え() {
  const QStringList 名{"梅酒", "焼酎", "純米酒", "ﾊｯﾄ", "ﾊﾞｯｸ", "ﾊﾟｿｺﾝ"};
  db::Transaction t(共通接続);
  分類("0001", "酒");
  for (int i = 0; i < 名.size(); ++i) {
    const QString id = QString::number(300001 + i);
    商品(id, "0001", 名[i], 100 + i);
    記帳({id, "202601", 5});
  }
  t.commit();
}

}  // namespace stock_test
