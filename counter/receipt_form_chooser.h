#pragma once
// The listing of the receipt-form slip chooser: journals of one kind of
// money received in a range of month areas, as display rows.
#include <QString>
#include <cstdint>
#include <vector>

namespace 領収書選択 {

inline constexpr int 最大件数 = 30000;   // query rows read at most
inline constexpr int 最大行数 = 65000;   // last row of the buffer

struct 表示行データ {
  QString 月日欄, 借方科目欄, 貸方科目欄, 借方金額欄, 貸方金額欄, 摘要欄, 伝票番号欄, 仕訳番号欄;
  const QString& 欄(int 列) const;
};

enum class 並順 { 入力順, 日付順, 伝票順 };

// "現金売上" → "売上", "売掛入金" → "売掛入金", "その他の現金入金" → "他入金",
// any other text → "".
QString 処理項目(const QString& 表示名);

// The row buffer: rows 0 to 65,000 (row 0 never filled) and their colours.
struct 表示データ {
  std::vector<表示行データ> 行 = std::vector<表示行データ>(最大行数 + 1);
  std::vector<bool> 行色FLAG = std::vector<bool>(最大行数 + 1, false);
  void 消去();
};

// Runs the listing of the kind ("" lists as "売上") over the months (yyyymm,
// either order) and fills the buffer when it has 1 to 30,000 rows. 件数 is
// the number of query rows, 仕訳数 the journals read, 行数 the last row
// filled. The memo filter matches its text literally ("%" and "_" too).
void データ読込みSUB(const QString& 処理項目, const QString& 摘要文, 並順 順, int& 件数, int32_t& 仕訳数, int& 行数,
                    int32_t 開始年月, int32_t 終了年月, 表示データ& 表示);

}  // namespace 領収書選択
