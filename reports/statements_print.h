#pragma once
// Drawing of the three monthly statements on the screen canvas or on the
// printer object, from the figures of 決算データ. Every text sits on a row
// of 行高 and every rule and frame line between two rows, so no line runs
// through text. One column unit is one text column of the target's font
// (120 twips at 12 points on paper), so the frame's columns and the rule
// strings stay on the text columns on the screen as on paper. The frame is
// 1 wide on the screen and 4 on paper. On the screen account names are
// labels the window places where the name would be printed.
#include <QString>
#include <functional>

#include "reports/statements.h"

namespace printing {
class キャンバス;
}

class 決算書描画 {
 public:
  決算書描画(const 決算データ& d, printing::キャンバス& 先, bool 印刷) : d_(d), 先_(先), 印刷_(印刷) {}

  // Ticked "印刷日 印字": the stamp ("mm-dd-yyyy / hh:nn") under the frame.
  bool 印刷日 = false;
  QString 日付時刻;
  // Name label 番号 of the canvas gets 見出し with its text's top left at
  // (x, y) twips (screen only); false when there is no such label, and the
  // name is then printed.
  std::function<bool(int 番号, const QString& 見出し, double x, double y)> 名札;

  void 貸借対照表出力();
  void 損益計算書作成();
  void 経費明細書作成();

  // Twips from the top down to what was drawn last, plus the margin the
  // scroll range keeps.
  double 描画高さ() const { return 高さ_; }

  static constexpr double 行高 = 240;

 private:
  double 列幅() const { return 列幅_; }
  void 準備();
  void 位置(double x, double y);
  void 列へ(int 列);
  void 文字(const QString& s, bool 改行 = false);
  // An account name at the current position: a label on the screen, else text.
  void 名前(int 番号, const QString& 見出し);
  // The period from the current x, on the baseline of the title just
  // printed at row 0 (題高: the title's text height).
  void 題の期間(double 題高);
  void 強調文字設定();
  void 強調文字解除();
  void 印刷終了();
  QString 金額(double v) const;   // balance sheet: 11 wide
  QString 大金額(double v) const;  // the other two: 13 wide
  QString 期間文字() const;

  // profit and loss
  void 損益出力(const QString& 文字, double 本月額, double 累計額, int& 行);
  void 損益ライン引き(int& 行, 罫線 k);
  void 損益計算書枠作成(double 行);
  void 印刷日印字(double 行);
  void 中間集計(int 先頭, int 末尾, double& 区分本月, double& 区分累計, double& 累計本月, double& 累計累計) const;
  void 損益中間サブ集計と出力(int 区分コード, int 先頭, int 末尾, int& 行);

  const 決算データ& d_;
  printing::キャンバス& 先_;
  bool 印刷_;
  double 列幅_ = 120;
  double 保存サイズ_ = 0;
  double 高さ_ = 0;
  bool 位置直後_ = false;
};
