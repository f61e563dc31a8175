/*
 * Answers the entry screens' questions about accounts and parties from three sources: the
 * fixed-account codes held in globals, the preset table and the ledgers. Row states and colours
 * are worked out as plain values for the screen to apply. Two different inputs steer the rows: the
 * kind passed in picks the preset column, while the global 現在処理項目 decides what is locked.
 */
#include "books/account_rules.h"

#include <QStringList>

#include "common/globals.h"
#include "common/lookups.h"
#include "platform/msgbox.h"

namespace {

// Also the list of names that may be used as a column of the preset table; 固定科目枠設定 reads nothing
// for a kind outside it.
const QStringList 科目枠列 = {"売上", "仕入", "売掛入金", "売掛振替", "買掛支払", "買掛振替",
                             "他入金", "他出金", "口座の入金", "口座の出金", "在庫調整"};

// Refused fixed accounts per kind; 売上 and the class-41 tail are handled
// apart.
bool 拒否(const QString& ID, const QString& 区分) {
  const bool 売上類 = ID.left(2) == "41";
  // Built anew on each call, so codes reloaded after a renumbering count at once.
  const QStringList 尾 = {仕入科目ID, 先期利益科目ID, 当期利益科目ID, 諸口科目ID, 残高科目ID};
  auto 含む = [&](const QStringList& 一覧, bool 尾付き) {
    return 一覧.contains(ID) || (尾付き && (売上類 || 尾.contains(ID)));
  };
  // The one rule that names what is allowed: codes beginning with 411 pass and the rest are
  // refused.
  if (区分 == "売上") return !ID.startsWith("411");
  if (区分 == "仕入") return 含む({売掛金科目ID, 割賦売掛金科目ID, 商品科目ID}, true);
  if (区分 == "売掛入金") return 含む({売掛金科目ID, 商品科目ID, 買掛金科目ID, 支払手形科目ID}, true);
  if (区分 == "売掛振替")
    return 含む({現金科目ID, 主力口座科目ID, 売掛金科目ID, 商品科目ID, 買掛金科目ID, 支払手形科目ID}, true);
  if (区分 == "買掛支払") return 含む({売掛金科目ID, 割賦売掛金科目ID, 商品科目ID, 買掛金科目ID}, true);
  if (区分 == "買掛振替")
    return 含む({現金科目ID, 主力口座科目ID, 売掛金科目ID, 割賦売掛金科目ID, 商品科目ID, 買掛金科目ID}, true);
  if (区分 == "他入金" || 区分 == "他出金" || 区分 == "その他振替")
    return 含む({現金科目ID, 売掛金科目ID, 商品科目ID, 買掛金科目ID}, true);
  if (区分 == "口座の入金" || 区分 == "口座の出金")
    return 含む({主力口座科目ID, 現金科目ID, 売掛金科目ID, 商品科目ID, 買掛金科目ID}, true);
  // Differs from the shared tail: the goods and balance accounts are not refused here.
  if (区分 == "在庫調整")
    return 売上類 || QStringList{現金科目ID, 売掛金科目ID, 割賦売掛金科目ID, 買掛金科目ID, 仕入科目ID, 先期利益科目ID,
                                 当期利益科目ID, 諸口科目ID}
                         .contains(ID);
  if (区分 == "初期設定")
    return QStringList{売掛金科目ID, 買掛金科目ID, 商品科目ID, 当期利益科目ID, 先期利益科目ID, 諸口科目ID, 残高科目ID}
        .contains(ID);
  // A kind without a rule refuses nothing.
  return false;
}

int 件数(const char* sql, const QString& キー) {
  return db::scalar(共通接続, QString::fromUtf8(sql), {キー}).toInt();
}

}  // namespace

std::array<科目枠状態, 科目行数> 固定科目枠設定(const QString& 処理区分) {
  std::array<科目枠状態, 科目行数> 行{};
  std::array<QString, 科目行数> 既定;
  if (科目枠列.contains(処理区分)) {
    db::Query q(共通接続, QStringLiteral("SELECT %1 FROM 自動設定用_科目 ORDER BY 並順").arg(db::識別子(処理区分)));
    // Presets fill the rows from the top in 並順; when the table has fewer rows, the remaining ones
    // stay empty, and further rows are not read.
    for (int k = 0; k < 科目行数 && q.next(); ++k) 既定[k] = q.text(0).trimmed();
  }
  const bool 在庫調整中 = 現在処理項目 == "在庫調整";
  for (int k = 0; k < 科目行数; ++k) {
    科目枠状態& r = 行[k];
    // A preset row keeps its amount box open; stock adjustment locks its tax box. A row without a
    // preset is locked whole for stock adjustment and sales, and stays white and free for other
    // kinds.
    if (!既定[k].isEmpty()) {
      r.種別名 = FUN科目名取得(既定[k]);
      r.種別名色 = 科目枠_緑;
      if (在庫調整中) r.税金額欄色 = 科目枠_緑, r.税金額欄有効 = false;
    } else if (在庫調整中 || 現在処理項目 == "売上") {
      r.種別名色 = r.金額欄色 = r.税金額欄色 = 科目枠_緑;
      r.種別名有効 = r.金額欄有効 = r.税金額欄有効 = false;
    }
  }
  return 行;
}

std::array<int, 科目行数> 科目枠着色(const std::array<QString, 科目行数>& 種別名) {
  std::array<int, 科目行数> 色{};
  for (int k = 0; k < 科目行数; ++k) 色[k] = 種別名[k].trimmed().isEmpty() ? 科目枠_白 : 科目枠_緑;
  return 色;
}

void 振替科目枠着色(const std::array<QString, 科目行数>& 借方, const std::array<QString, 科目行数>& 貸方,
                    std::array<int, 科目行数>& 借方色, std::array<int, 科目行数>& 貸方色) {
  for (int k = 0; k < 科目行数; ++k) {
    if (!借方[k].trimmed().isEmpty()) 借方色[k] = 科目枠_緑;
    if (!貸方[k].trimmed().isEmpty()) 貸方色[k] = 科目枠_緑;
  }
}

int FUN科目選択可否点検(const QString& 科目ID, const QString& 処理区分) {
  if (!拒否(科目ID, 処理区分)) return -1;
  if (処理区分 == "初期設定") return 0;
  msgbox::MsgBox(処理区分 + "処理では " + FUN科目名取得(科目ID) + " の 勘定科目の設定は 出来ません",
                 msgbox::vbOKOnly | msgbox::vbCritical, "科目の選択まちがい");
  return 0;
}

int FUN金額設定点検(const std::array<QString, 科目行数>& 金額欄) {
  // Blanks count as empty, but any other text passes, even 0: this tests that something was typed,
  // not its value.
  QString 全部;
  for (const QString& t : 金額欄) 全部 += t.trimmed();
  if (!全部.isEmpty()) return 0;
  msgbox::MsgBox("金額が 設定されてない", msgbox::vbOKOnly | msgbox::vbCritical);
  return 1;
}

int FUN科目名登録数(const QString& 科目名) {
  return 件数("SELECT COUNT(*) FROM MT_勘定科目 WHERE 科目名 = ?", 科目名) == 0 ? 1 : 0;
}

void 相手先住所氏名読込み(const QString& 相手ID, QString& 氏名, QString& かな名, QString& 住所, QString& 電話) {
  // Ids are compared as text, so the split holds for ids of six digits: 110005 is a customer,
  // 200001 a supplier. Both queries give their four columns in the same order, so the reads below
  // serve either.
  const bool 顧客 = 相手ID < QStringLiteral("200000");
  db::Query q(共通接続,
              顧客 ? "SELECT 氏名, 顧客かな名, 新住所, 電話番号2 FROM MT_顧客台帳 WHERE 顧客ID = ?"
                   : "SELECT 会社名, 仕先かな名, 新住所, 電話番号2 FROM MT_仕入先台帳 WHERE 仕先ID = ?",
              {相手ID});
  if (!q.next()) return;
  氏名 = q.text(0).trimmed();
  かな名 = q.text(1);
  住所 = q.text(2);
  電話 = q.text(3);
}

double 掛残高算出(const QString& 相手ID, const QString& 仕訳番号, const QString& 処理年月) {
  const bool 顧客 = 相手ID < QStringLiteral("200000");
  const QString& 科目 = 顧客 ? 売掛金科目ID : 買掛金科目ID;
  // 貸借区分 is 1 for debit and -1 for credit, so an open payable sums below zero and is turned round:
  // -8800 becomes 8800.
  const double 符号 = 顧客 ? 1 : -1;
  // TOTAL gives 0 when no line matches, so a number without stored lines takes nothing off.
  const double 本仕訳 =
      db::scalar(共通接続, "SELECT TOTAL(金額 * 貸借区分) FROM 仕訳帳 WHERE 仕訳番号 = ? AND 科目ID = ?", {仕訳番号, 科目})
          .toDouble();
  const double 合計 =
      db::scalar(共通接続,
                 顧客 ? "SELECT TOTAL(j.金額 * j.貸借区分) FROM 売掛元帳 m JOIN 仕訳帳 j ON j.仕訳番号 = m.仕訳番号 "
                        "WHERE m.顧客ID = ? AND j.処理年月 <= ? AND j.科目ID = ?"
                      : "SELECT TOTAL(j.金額 * j.貸借区分) FROM 買掛元帳 m JOIN 仕訳帳 j ON j.仕訳番号 = m.仕訳番号 "
                        "WHERE m.仕先ID = ? AND j.処理年月 <= ? AND j.科目ID = ?",
                 {相手ID, 処理年月, 科目})
          .toDouble();
  // For a customer with receivable lines of 11000 and 5500, correcting the journal of 5500 gives
  // 16500 - 5500 = 11000.
  return (合計 - 本仕訳) * 符号;
}

// These three counts serve as existence tests: 0 means the code is not in the table.
int FUN顧客ID件数(const QString& 顧客ID) { return 件数("SELECT COUNT(*) FROM MT_顧客台帳 WHERE 顧客ID = ?", 顧客ID); }
int FUN仕入先登録数(const QString& 仕先ID) { return 件数("SELECT COUNT(*) FROM MT_仕入先台帳 WHERE 仕先ID = ?", 仕先ID); }
int FUN商品登録数(const QString& 商品ID) { return 件数("SELECT COUNT(*) FROM MT_商品 WHERE 商品ID = ?", 商品ID); }
