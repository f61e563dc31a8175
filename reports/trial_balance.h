#pragma once
// The balance trial balance of one month: figures summed from 仕訳帳 for the
// window 各_試算表 and the text lines it shows and prints. Balance-sheet
// accounts run from their balance before the fiscal year, profit-and-loss
// accounts over the fiscal year to date; the goods row is valued at the
// inventories, the purchase row carries them and the current-profit row
// shows the profit worked out from the balance-sheet side.
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace printing {
class キャンバス;
}

// One output line; a break stands where the balance-sheet section ends (a
// new page on paper, two empty lines on the screen); 見出し lines are the
// column heads that a continued page repeats.
struct 試算表行 {
  enum 種類 { 本文, 見出し, 区切り };
  種類 種 = 本文;
  QString 文字列;
};

class 試算表データ {
 public:
  // The month state and the account list as the window sets them.
  QString 表示年月, 開始年月;
  int 科目件数 = 0;
  QStringList 科目ID配列, 科目名配列;

  double 期首棚卸額 = 0, 月末棚卸額 = 0, 当期利益額 = 0;

  double 借方残高計 = 0, 借方計 = 0, 貸方計 = 0, 貸方残高計 = 0;
  double 借方残高総計 = 0, 借方総計 = 0, 貸方総計 = 0, 貸方残高総計 = 0;
  int16_t BS合計済 = 0;

  // 表示年月 and the first month of its fiscal year.
  void 月設定(const QString& 月);
  // The chart again (勘定科目配列作成).
  void 科目読込み();
  void 棚卸額と利益の算出();
  void 変数クリアー();
  void BSの残高集計(std::vector<double>& 借方合計配列, std::vector<double>& 貸方合計配列);
  void 今年度のPL集計(std::vector<double>& 借方合計配列, std::vector<double>& 貸方合計配列);

  // The whole trial balance as lines; 日付 is the date text written under
  // the sections ("mm-dd-yyyy"). The figures of the rows are kept below.
  QList<試算表行> 試算表出力(const QString& 日付);

  // The figures of the last output, by list position: debit total, credit
  // total and the balance (debit positive; the current-profit row holds its
  // credit balance with the credit sign).
  struct 行値 {
    QString 科目ID;
    double 借方合計 = 0, 貸方合計 = 0, 残高 = 0;
  };
  QList<行値> 行値一覧;
  double 利益 = 0;
};

// Items of one line at character columns (1 = the left edge, a full-width
// character taking two); an item whose column lies left of what is already
// written starts the next line at its column.
class 桁行 {
 public:
  桁行& 置く(int 列, const QString& 文字列);
  QStringList 行() const;

 private:
  QStringList 行_{QString()};
};

// The amount as the trial balance writes it: "#,###" right-aligned in 13.
QString 試算表金額(double 金額);

// Draws the lines on a canvas from its top. On paper a break is a new page,
// and a page that fills up continues on a new one under the column heads
// of its section. Gives the number of text lines written (of the last page
// on paper).
int 試算表描画(printing::キャンバス& 先, const QList<試算表行>& 行, bool 印刷);
