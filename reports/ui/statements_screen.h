#pragma once
// 各_決算書: the balance sheet, profit and loss statement and expense
// statement of a month on a scrolling canvas whose blue account names open
// the general ledger; printing of the statement shown or of all three; the
// month-end inventory set by hand; the annual report set.
#include <QList>
#include <QWidget>
#include <memory>

#include "common/ui/ledger_refresh.h"
#include "reports/statements.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace printing {
class キャンバス;
class プレビュー出力先;
}  // namespace printing

using RefreshableStatements = 再表示可能;

class StatementsScreen : public QWidget, public RefreshableStatements {
  Q_OBJECT
 public:
  explicit StatementsScreen(QWidget* parent = nullptr);
  ~StatementsScreen() override;

  void 再表示(const QString& モード = {}) override;
  void コントロール配列消去();
  void 科目名の着色();

  void Com貸借対照書_Click();
  void Com損益計算書_Click();
  void Com経費明細書_Click();
  void Com印刷_Click();
  void Com全て印刷_Click();
  void Com報告用決算書_Click();
  void Com在庫額設定_Click();
  void Combo表示月度_Click();
  void 名札押下(QLabel* 名札);

  const 決算データ& データ() const { return d_; }
  QImage 画面画像() const;
  double 描画高さ() const { return 描画高さ_; }
  QList<QLabel*> 表示中の名札() const;

  QWidget* Frm操作枠;
  QPushButton* Com報告用決算書;
  QLabel* Label4;
  QComboBox* Combo表示月度;
  QCheckBox* Check印刷日印字有無;
  QPushButton* Com在庫額設定;
  QPushButton* Com貸借対照書;
  QPushButton* Com損益計算書;
  QPushButton* Com経費明細書;
  QPushButton* Com全て印刷;
  QPushButton* Com印刷;
  QPushButton* Comキャンセル;
  QLabel* Lbl帳票名;
  QWidget* Picture2;
  QLabel* Picture1;
  QScrollBar* VScroll1;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void 読み直し(const QString& モード);
  enum class 帳票 { 貸借, 損益, 経費 };
  void 画面描画(帳票 k);
  void 印刷描画(帳票 k);
  void 帳票名で再描画(bool フォーカス移動);
  void 在庫額設定可否();
  bool 名札設定(int 番号, const QString& 見出し, double x, double y);
  void スクロール範囲();
  QString 日付時刻() const;

  決算データ d_;
  QList<QLabel*> 名札_;
  std::shared_ptr<printing::プレビュー出力先> 画面先_;
  std::unique_ptr<printing::キャンバス> 画面_;
  QImage 画像_;
  double 描画高さ_ = 19200;
};
using 各_決算書 = StatementsScreen;
