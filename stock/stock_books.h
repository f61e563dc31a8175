#pragma once
// The three goods lists of the stock books screen without windows: their
// queries, the lines they write into the screen's line store, and their
// printed pages. The stock sums read the month totals (商品月計) up to the
// chosen month; the record book reads the month's lines.
#include <QDate>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/printing.h"

namespace stock_books {

inline const QString 在庫集計表名 = QStringLiteral("在庫集計表");
inline const QString 滞留品集計表名 = QStringLiteral("滞留品集計表");
inline const QString 入出庫記録帳名 = QStringLiteral("入出庫記録帳");

// One line of the store: eight texts, the line kind (0 plain, 1 class
// heading, 2 and 3 alternating items, 4 subtotal or total) and the flag of
// the clickable item lines. 商品ID is kept on every line of a record-book
// entry (never shown) so that a click opens exactly that product.
struct 帳簿行 {
  std::array<QString, 8> 列;
  int16_t 種類 = 0;
  int16_t 管理 = 0;
  QString 商品ID;
};
// Line 0 is never shown; the store grows with the report.
using 行記憶 = std::vector<帳簿行>;

// Text widths of the store's columns; a longer text is cut.
void 列設定(帳簿行& 行, int 列, const QString& 文字);

// A quantity rounded to two decimals, halves to the even digit.
double 数量丸め(double 値);

enum class 並び { アイウエオ順, 仕入単価順 };

struct 在庫行 {
  QString 商品ID, 分類1ID, 品名;
  double 仕入単価 = 0, 集計数 = 0;
  double 滞留月数 = 0;  // the slow-moving list only
};

// The stock statement: stock-managed products whose stock at the end of
// 処理年月 is not 0 or whose last movement up to it lies in that month or the
// month before; by class, then name or price, then ID.
std::vector<在庫行> 在庫集計表読込み(const QString& 処理年月, 並び 並);

// Rebuilds the connection's TEMP_滞留月数算出表 for the month.
void 滞留月算出実行(const QString& 処理年月);
// The slow-moving selection over the work table, built before for the same
// month: its stock and months are the ones of that build.
std::vector<在庫行> 滞留品読込み(const QString& 処理年月, 並び 並);

// Products of the class whose total quantity over all months is not 0.
int16_t fun次の同品種の数(const QString& 分類1ID);

// The first day of the month area ("yyyy/mm/dd") by its closing day and
// closing method.
QString FUN初日年月日(const QString& 処理年月);
// "1000/01/01" and the 32 days from FUN初日年月日.
QStringList 開始日一覧(const QString& 処理年月);

struct 入出庫行 {
  QString 日, 仕訳番号, 伝票番号, 仕客ID, 摘要文, 品名, 分類1名, 商品ID;
  int 並順 = 0, 貸借区分 = 0, 管理 = 0;
  double 数量 = 0, 仕入単価 = 0;
};
// The goods lines of the journals of the month area, by day, journal, order.
std::vector<入出庫行> 入出庫記録帳読込み(const QString& 処理年月);
// The party as the record book shows it.
QString 入出庫先(const 入出庫行& 行);

// Totals a stock build leaves behind.
struct 集計 {
  double 小計 = 0, 累計 = 0, 正 = 0, 負 = 0;
  int 掲載数 = 0;
};

// Screen builds: the store from line 1 on (line 0 empty). 進捗 is called
// once per row read.
using 進捗通知 = std::function<void(int 現在, int 最大)>;
行記憶 在庫集計表行作成(const std::vector<在庫行>& 行, 集計* 結果 = nullptr, const 進捗通知& 進捗 = {});
行記憶 滞留品行作成(const std::vector<在庫行>& 行, int 月数, 集計* 結果 = nullptr, const 進捗通知& 進捗 = {});
// Lines of the day 開始日 ("yyyy/mm/dd", "1000/01/01" for all) and after.
行記憶 入出庫記録帳行作成(const std::vector<入出庫行>& 行, const QString& 開始日);

// What the printed pages need besides the rows.
struct 印刷条件 {
  QString 処理年月;   // the chosen month
  QString 締め日付;   // its closing date, "yyyy/mm/dd"
  bool ライン有無 = true;
  QDate 今日;
};

// The rule under a printed row, only with ライン有無.
void 線引き(printing::キャンバス& 先, const 印刷条件& 条件, double X1, double X2, int 幅);

// Printed lists. Each page is a print document of its own. The canvas's font
// size is set by the caller.
void 在庫集計表印刷(printing::キャンバス& 先, const 印刷条件& 条件, const std::vector<在庫行>& 行);
void 滞留品一覧表印刷(printing::キャンバス& 先, const 印刷条件& 条件, const std::vector<在庫行>& 行, int 月数);
void 入出庫記録帳印刷(printing::キャンバス& 先, const 印刷条件& 条件, const std::vector<入出庫行>& 行,
                     const QString& 開始日);

// The months typed into the dialog: the empty text when accepted (a blank
// entry becomes "0" in the caller's text), else the refusal's message.
QString 月数点検文(QString& 文字列);

}  // namespace stock_books
