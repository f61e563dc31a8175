/*
 * Maps a table name to the dialog's column choices and turns the typed text into the search text.
 * The functions keep no state; the one value carried between caller and code is the flag 含まれる文字,
 * which FUN条件設定結果 both reads and sets.
 */
#include "masters/search_condition.h"

#include "common/text_helpers.h"

条件列選択肢 FUN条件列選択肢(const QString& 表) {
  条件列選択肢 r;
  auto 三列 = [&r](const QString& 列2, const QString& 列3, const QString& 列4) { r.見出し = {列2, 列3, 列4}; };
  // Hides the third choice and leaves its caption unset.
  auto 二列 = [&r](const QString& 列2, const QString& 列3) {
    r.見出し[0] = 列2;
    r.見出し[1] = 列3;
    r.表示[2] = false;
  };
  const QString かな名 = QStringLiteral("かな名");
  // The classification masters keep these fixed words whatever captions the
  // shop gave its classifications.
  if (表 == QStringLiteral("MT_分類1"))
    二列(かな名, QStringLiteral("品種名"));
  else if (表 == QStringLiteral("MT_分類2"))
    二列(かな名, QStringLiteral("メーカー名"));
  else if (表 == QStringLiteral("MT_分類3"))
    二列(かな名, QStringLiteral("分類A名"));
  else if (表 == QStringLiteral("MT_続柄"))
    二列(かな名, QStringLiteral("続柄名"));
  else if (表 == QStringLiteral("摘要文") || 表 == QStringLiteral("BC摘要文"))
    二列(かな名, QStringLiteral("摘要文"));
  else if (表 == QStringLiteral("MT_勘定科目"))
    二列(かな名, QStringLiteral("科目名"));
  else if (表 == QStringLiteral("MT_顧客台帳"))
    三列(かな名, QStringLiteral("顧客氏名"), QStringLiteral("電話番号"));
  else if (表 == QStringLiteral("MT_仕入先台帳"))
    三列(かな名, QStringLiteral("社名"), QStringLiteral("電話番号"));
  else if (表 == QStringLiteral("活動情報") || 表 == QStringLiteral("活動使用部品等"))
    r.表示 = {true, false, false};  // the first caption is the caller's
  else if (表 == QStringLiteral("商品内訳メモ"))
    二列(QStringLiteral("品種"), QStringLiteral("コメント"));
  else if (表 == QStringLiteral("見積書TBL") || 表 == QStringLiteral("仮納品書TBL"))
    三列(QStringLiteral("日付"), QStringLiteral("顧客名"), QStringLiteral("件名"));
  return r;
}

QString 条件枠見出し(const QString& c) { return c + QStringLiteral(" 検索"); }

QString 条件案内文(const QString& c) { return c + QStringLiteral("の 抽出したい文字を 入力して下さい。"); }

QString FUN条件設定結果(const QString& 入力文字, bool& 含まれる文字) {
  QString t = 半角空白除去(入力文字);
  // Blanks are trimmed first, so a star typed after them still counts as leading. Only one is
  // dropped: "**ab" ends as "%*ab".
  if (t.startsWith(u'*')) {
    t.remove(0, 1);
    含まれる文字 = true;
  }
  // The flag is never turned off here, so a caller's true adds "%" without a star as well. With
  // false, "ab" stays "ab" and "*ab" becomes "%ab"; a lone "*" gives "%".
  if (含まれる文字) t.prepend(u'%');
  return t;
}
