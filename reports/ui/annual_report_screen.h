#pragma once
// 各_決算書_報告用: the annual report set of a month from the figures the
// statements window hands over: the cover, balance sheet, profit and loss
// and expense statements on a scrolling canvas, printing of the shown one
// or of all four, and the company name registered when none is stored.
#include <QWidget>
#include <memory>

#include "reports/annual_report.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace printing {
class キャンバス;
class プレビュー出力先;
}  // namespace printing

class AnnualReportScreen : public QWidget {
  Q_OBJECT
 public:
  explicit AnnualReportScreen(QWidget* parent = nullptr);
  ~AnnualReportScreen() override;

  void 報告用決算書(const QString& 表示年月, int16_t 科目件数, const QStringList& 科目ID配列,
                    const QStringList& 科目名配列, const std::vector<double>& 累計額配列, double 期首棚卸額,
                    double 月末棚卸額, const std::array<int16_t, 15>& 区分末尾);
  // What runs each time the window becomes the active one.
  void 活性化();

  void Com表紙表示_Click();
  void Com貸借対照書_Click();
  void Com損益計算書_Click();
  void Com経費明細書_Click();
  void Com印刷_Click();
  void Com全て印刷_Click();
  void Com保存_Click();
  void Comキャンセル2_Click();

  const 報告用決算データ& データ() const { return d_; }
  QString 自社名() const { return 自社名_; }
  QImage 画面画像() const { return 画像_; }
  double 描画高さ() const { return 描画高さ_; }
  float 描画倍率() const { return 描画倍率_; }

  QWidget* Frm操作枠;
  QPushButton* Com表紙表示;
  QPushButton* Com貸借対照書;
  QPushButton* Com損益計算書;
  QPushButton* Com経費明細書;
  QPushButton* Com印刷;
  QPushButton* Com全て印刷;
  QPushButton* Comキャンセル;
  QLabel* Lbl帳票名;
  QWidget* Frm自社名登録枠;
  QLineEdit* Txt自社名;
  QPushButton* Com保存;
  QPushButton* Comキャンセル2;
  QWidget* Picture2;
  QLabel* Picture1;
  QScrollBar* VScroll1;

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  enum class 帳票 { 表紙, 貸借, 損益, 経費 };
  void 表示(帳票 k);
  void 描画(帳票 k, bool 画面, const QString& 出力区分);
  void 画面更新();
  void 画面消去();
  void スクロール範囲();
  void 活性監視();

  報告用決算データ d_;
  QString 自社名_;
  std::shared_ptr<printing::プレビュー出力先> 画面先_;
  std::unique_ptr<printing::キャンバス> 画面_;
  QImage 画像_;
  double 描画高さ_ = 0;
  float 描画倍率_ = 1;
  bool 活性中_ = false;
  bool 監視済み_ = false;
};
using 各_決算書_報告用 = AnnualReportScreen;
