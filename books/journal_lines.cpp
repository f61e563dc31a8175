/*
 * Turns the rows of an entry screen into debit and credit lines for posting. Accounts are looked
 * up first, then each row with an amount yields a main pair and, if a tax text is present, a tax
 * pair. The process kind decides which accounts stand on each side and whether tax is added into a
 * main line or posted as a pair of its own. A caller can fetch the accounts once and pass them in,
 * provided they come from the same screen contents and kind.
 */
#include "books/journal_lines.h"

#include <QHash>

#include "books/journal_numbers.h"
#include "common/dates.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/text_helpers.h"

std::function<QDateTime()> 仕訳時計 = [] { return QDateTime::currentDateTime(); };

QString FUN仕訳時刻取得(const QString& 仕訳番号) {
  const QVariant 日付 = db::scalar(共通接続, "SELECT 日付 FROM 主仕訳 WHERE 仕訳番号 = ?", {仕訳番号});
  if (日付.isValid()) {
    // Stored as "yyyy/mm/dd hh:nn:ss"; a date without a time is midnight.
    const QString t = 日付.toString().mid(11, 8);
    return t.size() == 8 ? t : QStringLiteral("00:00:00");
  }
  return 仕訳時計().time().toString("hh:mm:ss");
}

namespace {

double 金額値(const QString& 欄) {
  QString t = 欄;
  return FUNコンマ除去数値(t);
}

// The debit and credit accounts of a row's main pair; 売上相手 is the
// sales counter account preset for the row's account.
void 主対(const QString& 区分, const QString& 行科目, const QString& 売上相手, QString& 借, QString& 貸) {
  // Both sides are cleared first, so an unlisted kind leaves blank accounts, which count as no
  // line.
  借.clear();
  貸.clear();
  if (区分 == "売上") { 借 = 売上相手; 貸 = 行科目; }
  else if (区分 == "仕入") { 借 = 仕入科目ID; 貸 = 行科目; }
  else if (区分 == "在庫調整") { 借 = 商品科目ID; 貸 = 行科目; }
  else if (区分 == "売掛入金") { 借 = 行科目; 貸 = 売掛金科目ID; }
  else if (区分 == "売掛振替") { 借 = 売掛金科目ID; 貸 = 行科目; }
  else if (区分 == "買掛支払") { 借 = 買掛金科目ID; 貸 = 行科目; }
  else if (区分 == "買掛振替") { 借 = 行科目; 貸 = 買掛金科目ID; }
  else if (区分 == "他入金") { 借 = 現金科目ID; 貸 = 行科目; }
  else if (区分 == "他出金") { 借 = 行科目; 貸 = 現金科目ID; }
  else if (区分 == "口座の入金") { 借 = 主力口座科目ID; 貸 = 行科目; }
  else if (区分 == "口座の出金") { 借 = 行科目; 貸 = 主力口座科目ID; }
}

// The debit and credit accounts of a row's tax pair; blank leaves no line.
void 税対(const QString& 区分, const QString& 行科目, QString& 借, QString& 貸) {
  借.clear();
  貸.clear();
  // Sales and purchases fill only one side, because the main line opposite carries the tax within
  // its amount.
  if (区分 == "売上") 貸 = 消費税科目ID;
  else if (区分 == "仕入") 借 = 消費税科目ID;
  else if (区分 == "売掛入金") { 借 = 行科目; 貸 = 売掛金科目ID; }
  else if (区分 == "売掛振替") { 借 = 売掛金科目ID; 貸 = 行科目; }
  else if (区分 == "買掛支払") { 借 = 買掛金科目ID; 貸 = 行科目; }
  else if (区分 == "買掛振替") { 借 = 行科目; 貸 = 買掛金科目ID; }
  else if (区分 == "他入金") { 借 = 現金科目ID; 貸 = 消費税科目ID; }
  else if (区分 == "他出金") { 借 = 消費税科目ID; 貸 = 現金科目ID; }
  else if (区分 == "口座の入金") { 借 = 主力口座科目ID; 貸 = 消費税科目ID; }
  else if (区分 == "口座の出金") { 借 = 消費税科目ID; 貸 = 主力口座科目ID; }
}

}  // namespace

行の科目 行の科目取得(const 画面仕訳入力& 画面, const QString& 処理区分) {
  行の科目 k;
  const bool 売上 = 処理区分 == "売上";
  QList<QPair<QString, QString>> 表;
  if (売上) 表 = 売上相手科目表();
  QHash<QString, QString> 既知;
  for (int r = 0; r < 科目行数; ++r) {
    // The same test as in the line building: a row without an amount gets no account there and no
    // lines later.
    if (画面.金額欄[r].trimmed().isEmpty()) continue;
    auto it = 既知.constFind(画面.種別名[r]);
    if (it == 既知.constEnd()) it = 既知.insert(画面.種別名[r], FUN科目ID取得(画面.種別名[r]));
    k.科目ID[r] = *it;
    if (売上) k.売上相手[r] = 売上相手科目(表, *it);
  }
  return k;
}

void 画面仕訳配列作成(const QString& 仕訳番号, const 画面仕訳入力& 画面, const QString& 処理区分, QString& 日付,
                      QString& 伝票番号, QString& 摘要文, 仕訳行配列& 行) {
  画面仕訳配列作成(仕訳番号, 画面, 処理区分, 行の科目取得(画面, 処理区分), 日付, 伝票番号, 摘要文, 行);
}

void 画面仕訳配列作成(const QString& 仕訳番号, const 画面仕訳入力& 画面, const QString& 処理区分, const 行の科目& 科目,
                      QString& 日付, QString& 伝票番号, QString& 摘要文, 仕訳行配列& 行) {
  行 = 仕訳行配列{};
  const QString 月 = (QStringLiteral("00") + 画面.月.trimmed()).right(2);
  // Padding on the left and keeping two characters turns "4" into "04" and leaves "12" alone.
  const QString 日 = (QStringLiteral("00") + 画面.日.trimmed()).right(2);
  日付 = FUN日付変換(画面.年 + "/" + 月 + "/" + 日, "yyyy/mm/dd", 日付エラー文) + " " +
         FUN仕訳時刻取得(仕訳番号);
  伝票番号 = 画面.伝票番号;
  摘要文 = 画面.摘要文.trimmed();

  int j = -1;
  // Rows are packed without gaps for skipped ones. A row takes at most four slots, so six rows fit
  // the 24 exactly. A tax slot with a blank account still occupies its place, so readers must test
  // 行有り rather than stop at the first blank.
  for (int r = 0; r < 科目行数; ++r) {
    if (画面.金額欄[r].trimmed().isEmpty()) continue;
    const int L1 = j + 1, L2 = j + 2;
    j += 2;
    const QString& 行科目 = 科目.科目ID[r];
    主対(処理区分, 行科目, 科目.売上相手[r], 行.科目ID[L1], 行.科目ID[L2]);
    行.相手科目ID[L1] = 行.科目ID[L2];
    行.相手科目ID[L2] = 行.科目ID[L1];
    行.貸借区分[L1] = 1;
    行.貸借区分[L2] = -1;
    行.金額[L1] = 行.金額[L2] = 金額値(画面.金額欄[r]);

    // Only a blank text means no tax; a typed "0" still produces a tax pair.
    if (画面.税金額欄[r].trimmed().isEmpty()) continue;
    const int L3 = j + 1, L4 = j + 2;
    j += 2;
    const double 税 = 金額値(画面.税金額欄[r]);
    税対(処理区分, 行科目, 行.科目ID[L3], 行.科目ID[L4]);
    行.貸借区分[L3] = 1;
    行.貸借区分[L4] = -1;
    if (処理区分 == "売上") {
      行.相手科目ID[L3] = 行.科目ID[L2];
      行.相手科目ID[L4] = 行.科目ID[L1];
      // For 1000 plus 100 tax, the debit becomes 1100 against credits of 1000 and 100. Slot L3
      // keeps a blank account and amount 0.
      行.金額[L1] += 税;
      行.金額[L4] = 税;
    } else if (処理区分 == "仕入" || 処理区分 == "在庫調整") {
      // For a purchase the tax sits on the debit side: 1000 and 100 against a credit of 1100.
      行.相手科目ID[L3] = 行.科目ID[L2];
      行.相手科目ID[L4] = 行.科目ID[L1];
      行.金額[L3] = 税;
      行.金額[L2] += 税;
    } else {
      // The tax pair balances by itself, 100 against 100, and the main pair stays at 1000.
      行.相手科目ID[L3] = 行.科目ID[L4];
      行.相手科目ID[L4] = 行.科目ID[L3];
      行.金額[L3] = 行.金額[L4] = 税;
    }
    // Ties both tax slots to the account of the row they arose from.
    行.税対応科目ID[L3] = 行.税対応科目ID[L4] = 行科目;
  }
}
