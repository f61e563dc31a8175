/*
 * Composes the question asked before a slip is written and the refusal of two filled sales rows
 * with one counter account; both work from their arguments and the account lookups.
 */
#include "counter/slip_save.h"

#include "books/journal_numbers.h"
#include "common/globals.h"
#include "common/lookups.h"

QString FUN保存の時のメッセージ(const 保存確認内容& c) {
  const QString CR = "\r";
  QString 文 = "[ " + c.月度 + " ] " + "月度 に" + CR + CR;
  if (c.入力モード == "修正入力1") {
    文 += "仕訳番号[ " + c.仕訳番号 + " ]の" + CR + CR + "入力済みデータを 書換します。" + CR + CR + CR;
  } else if (c.処理項目 == "売上") {
    for (int i = 0; i < 科目行数; ++i)
      if (!c.金額[size_t(i)].isEmpty()) 文 += c.種別名[size_t(i)] + " の 売上" + CR + CR;
    文 += "の保存をします";
  } else if (c.処理項目 == "仕入") {
    for (int i = 0; i < 科目行数; ++i) {
      if (c.金額[size_t(i)].isEmpty()) continue;
      const QString id = FUN科目ID取得(c.種別名[size_t(i)]);
      if (id == 現金科目ID)
        文 += "現金仕入れ";
      else if (id == 買掛金科目ID)
        文 += "掛仕入れ";
      else
        文 += c.種別名[size_t(i)].trimmed() + "での 仕入";
      文 += CR + CR;
    }
    文 += "の保存をします";
  } else {
    // This assignment replaces the heading, so the other kinds get no month.
    文 = "保存(書込み)します。";
  }
  return 文 + CR + CR + CR + "確認よろしいですか";
}

QString 相手科目重複文(const std::array<QString, 科目行数>& 種別名, const std::array<QString, 科目行数>& 金額) {
  for (int i = 0; i < 科目行数; ++i) {
    if (金額[size_t(i)].isEmpty()) continue;
    const QString a = FUN売上相手科目取得(種別名[size_t(i)]);
    // Blank accounts are left out here, or two rows without a counter account would count as a
    // pair. The search stops at the first pair found, so a further clash is not mentioned.
    if (a.trimmed().isEmpty()) continue;
    for (int j = i + 1; j < 科目行数; ++j) {
      if (金額[size_t(j)].isEmpty()) continue;
      if (FUN売上相手科目取得(種別名[size_t(j)]) != a) continue;
      return 種別名[size_t(i)] + "の 欄と " + 種別名[size_t(j)] + "の 欄に 同時に入力出来ません" + "\r\r" + "相手科目が 同じです";
    }
  }
  return {};
}
