#pragma once
// The daily business report: the journals entered since the month's last
// update (today's lines) as the sales day book, the cash day book and the
// transfer list, the carried sums of the earlier days, and the update marks
// of 日報メモ. Pages are composed as print lines; every printed page is a
// document of its own.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "reports/print_lines.h"

namespace printing {
class キャンバス;
}

struct 日報状態 {
  QString 日報月度;  // "yyyymm"
  QStringList 売上科目;
  int n = -1;              // upper index of 売上科目
  bool 前日まで = false;   // the "前日までの日報" mode
  void 売上科目読込み();
};

// The report month: the month area of the working date.
QString 日報月度取得();

long FUN前日仕訳番号(const 日報状態& s);
long FUN終了仕訳番号(const 日報状態& s);
// A journal number as the stored 8-digit text.
QString 仕訳番号文字(long 番号);

struct 日報行 {
  QString 仕訳番号, 日付, 摘要文, 伝票番号, 科目ID, 相手科目ID, 科目名;
  int 貸借区分 = 0;
  double 金額 = 0;
};
// Today's lines in the report's order.
std::vector<日報行> 日報行一覧(const 日報状態& s);
long Fun日報用データー有無確認(const 日報状態& s, long 番号);
// Moves the month's mark to the book's newest journal, in one transaction.
void 日報メモ更新(const 日報状態& s);

// 10000 when 売上 is 0; else (1 - cost / sales) to three places times 100.
float FUN日報差益率(double 売上, double 原価);

// Today's journals of a report and the numbers of its previous days, read
// once for the three books of a print; a book given none reads its own.
class 日報仕訳 {
 public:
  explicit 日報仕訳(const 日報状態& s);
  ~日報仕訳();
  日報仕訳(const 日報仕訳&) = delete;
  日報仕訳& operator=(const 日報仕訳&) = delete;
  class 中身;
  const 中身& 内() const { return *中_; }

 private:
  std::unique_ptr<中身> 中_;
};

// Each book: its pages on paper (印刷) or its one screen page, and its line
// width.
int 売上日報幅(const 日報状態& s);
std::vector<印字頁> 売上日報出力(const 日報状態& s, bool 印刷, const 日報仕訳* 仕訳 = nullptr);
inline constexpr int 現金日計表幅 = 79;
std::vector<印字頁> 現金日計表出力(const 日報状態& s, bool 印刷, const 日報仕訳* 仕訳 = nullptr);
inline constexpr int 振替伝票幅 = 72;
std::vector<印字頁> 振替伝票出力(const 日報状態& s, bool 印刷, const 日報仕訳* 仕訳 = nullptr);

// The carried cash and the previous days' sums of the cash day book.
double FUN前日まで現金残高(const 日報状態& s);

// Prints the three books on the printer, every page a document of its own;
// the sales day book in landscape above three accounts.
void 日報印刷(const 日報状態& s, printing::キャンバス& p);
