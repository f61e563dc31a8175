#pragma once
// The figures of the monthly statements (balance sheet, profit and loss
// statement, expense statement) of one month, computed in one refresh and
// kept by the window 各_決算書; the statements draw from them alone.
// Amounts are SUM(金額 x 貸借区分), debit positive. Balance-sheet values go
// to accounts up to 先期繰越金科目ID (from the first journal on), profit and
// loss values to accounts from 現金売上科目ID (the fiscal year and the
// month); the goods account is valued at the month-end inventory and the
// current-profit account set to what balances the sheet.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

// The class prefixes whose last positions cut the chart into sections.
inline constexpr std::array<const char*, 15> 区分接頭 = {"13", "17", "23", "32", "41", "42", "52", "53",
                                                         "55", "56", "57", "61", "71", "81", "91"};
enum 区分 : int { 末13, 末17, 末23, 末32, 末41, 末42, 末52, 末53, 末55, 末56, 末57, 末61, 末71, 末81, 末91 };

class 決算データ {
 public:
  QString 表示年月, 開始年月;
  int 科目件数 = 0;
  QStringList 科目ID配列, 科目名配列;
  std::vector<double> 累計額配列, 本月額配列;
  int16_t 商品位置 = -1, 当期利益位置 = -1;
  double 期首棚卸額 = 0, 前月末棚卸額 = 0, 月末棚卸額 = 0;
  int32_t 棚卸額確認値 = 0;
  double 本月構成比基準 = 0, 累計構成比基準 = 0;
  std::array<int16_t, 15> 区分末尾{};
  QStringList 罫線文字列;  // full, three-column, underline, star, hash, blank

  void 月設定(const QString& 月);
  void 科目読込み();
  void 科目区分範囲算出();
  void 決算データ作成();
  // Sets 金額配列 at the position of each row's 科目ID to its Expr1.
  void 残高集計(const QString& SQL文, const QVariantList& 値, std::vector<double>& 金額配列);
  // The month-end inventory typed by hand; false when the answer is -1 or
  // the amount already shown (nothing changes then).
  bool 手動棚卸額適用(int32_t 結果);
  // Positions of section (P, Q): end(P) + 1 .. end(Q); the first from 1.
  int 先頭(区分 k) const { return k == 末13 ? 1 : 区分末尾[k - 1] + 1; }
  int 末尾(区分 k) const { return 区分末尾[k]; }
  double 累計(int i) const { return i >= 0 && i < int(累計額配列.size()) ? 累計額配列[i] : 0; }
  double 本月(int i) const { return i >= 0 && i < int(本月額配列.size()) ? 本月額配列[i] : 0; }
};

enum 罫線 { 全罫線, 三列罫線, 下線, 星罫線, 井罫線, 空罫線 };

// True when the month is the closing month of its fiscal year.
bool FUN年度末の確認(const QString& 処理年月);

// The share of 対象額 in 基準 as a percentage truncated to one decimal,
// right-aligned in 8: "****" for a share of nothing, 0.0 for 0 of 0.
QString FUN構成比文字(double 対象額, double 基準);
