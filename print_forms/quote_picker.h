#pragma once
// The list of the quote and slip picker without its window.
#include <QString>
#include <vector>

struct 見積一覧行 {
  QString 番号, 日付, 顧客名, 件名, 売上処理;
};

// The documents of the header table 表名 ("見積書TBL" or "仮納品書TBL"; any
// other name lists nothing) whose column 列番号 (2 日付, 3 顧客名, 4 件名)
// begins with 条件, by number. A leading "?"/"？" is dropped, "*"/"＊"
// searches anywhere in the column, "/" anywhere in the subject (列番号
// becomes 4); LIKE wildcards typed in the text keep their meaning. Column 0
// or any other lists every document.
std::vector<見積一覧行> 見積一覧読込み(const QString& 表名, int& 列番号, const QString& 条件);
