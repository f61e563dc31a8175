#pragma once
// The annual report set: a cover, a side-by-side balance sheet, and single-
// column profit and loss and expense statements for the fiscal year up to
// one month, drawn from the figures the statements window hands over (it
// reads no journal lines). The same drawings go to the window's canvas and
// to the printer; on the canvas the frames and the cover shrink by
// 描画倍率 while the text keeps its font.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "reports/statements.h"

namespace printing {
class キャンバス;
}

// Copies of the statements' figures for one month (meanings as there).
struct 報告用決算データ {
  QString 表示年月;
  int 科目件数 = 0;
  QStringList 科目ID配列, 科目名配列;
  std::vector<double> 累計額配列;
  double 期首棚卸額 = 0, 月末棚卸額 = 0;
  std::array<int16_t, 15> 区分末尾{};

  // Positions 0 to 科目件数 of the arrays, the inventories and the ends.
  void 受取り(const QString& 年月, int 件数, const QStringList& ID, const QStringList& 名, const std::vector<double>& 累計,
              double 期首, double 月末, const std::array<int16_t, 15>& 末尾);
  int 末尾(区分 k) const { return 区分末尾[k]; }
  double 累計(int i) const { return i >= 0 && i < int(累計額配列.size()) ? 累計額配列[i] : 0; }
  QString 科目名(int i) const { return 科目名配列.value(i); }
};

// First and last day of the report period in era form ("ggg ee年mm月dd日"):
// from the first day of the fiscal year's first month area to the last day
// of the month area 年月. An unconvertible date comes back as "ER".
void 開始日付_終了日付_算出(const QString& 年月, QString& 開始日付, QString& 終了日付);

// The x at which 文字 at 文字サイズ points stands centred between the two
// edges, taking each CP932 byte as 10 twips a point wide.
float FUN印字開始位置(float 左端, float 右端, const QString& 文字, float 文字サイズ);

// The amount texts: thousands separators, right-aligned in 11 or 13; 0 is
// blank.
QString 報告金額文字(double v);
QString 報告大金額文字(double v);

class 報告用決算書描画 {
 public:
  // 画面: 先 is the window's canvas (frames scaled down, thin lines).
  報告用決算書描画(const 報告用決算データ& d, printing::キャンバス& 先, bool 画面) : d_(d), 先_(先), 画面_(画面) {}

  QString 自社名;

  // 出力区分 "画面" or "印刷"; "印刷" ends the print job at the end.
  void 表紙作成(const QString& 出力区分);
  void 貸借対照表出力(const QString& 出力区分);
  void 損益計算書作成(const QString& 出力区分);
  void 経費明細書作成(const QString& 出力区分);

  // The canvas's y after the drawing plus one row: the scroll range's base.
  double 描画高さ() const { return 描画高さ_; }
  float 描画倍率() const { return 描画倍率_; }

  static const QStringList& 罫線文字列();  // 1..4 at positions 0..3

 private:
  void 強調文字設定();
  void 強調文字解除();
  void 印刷終了(const QString& 出力区分);
  void 列(int n);
  void 字(const QString& s);
  void 改行(int& 行数);
  void 改行();
  void 表紙文字印字(float 左端, float 右端);
  void 貸借対照表枠作成(int 行数);
  // profit and loss
  void 損益計算書_ヘッター(const QString& 年月, int& 行数);
  void 中間集計(int 先頭, int 末尾, double& 区分額, double& 累計額) const;
  void 損益中間サブ集計と出力(int 区分コード, int 先頭, int 末尾, int& 行数);
  void 損益出力(const QString& 文字, double 金額, int& 行数, int 様式);
  void 損益ライン引き(int& 行数, int 罫線);
  void 損益計算書枠作成(int 行数);
  void 経費明細枠作成(int 行数);
  void 高さ記録();
  // The column and line the text goes by, at the canvas's origin; 比 is the
  // line against the layouts' 240 twips.
  struct 升目 {
    double 左, 上, 桁, 行, 比;
  };
  升目 升目取得() const;

  const 報告用決算データ& d_;
  printing::キャンバス& 先_;
  bool 画面_;
  float 描画倍率_ = 1;
  double 控え文字サイズ_ = 0;
  double 描画高さ_ = 0;
};
