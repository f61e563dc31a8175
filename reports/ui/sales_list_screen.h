#pragma once
// 各_売上一覧_当月分: the sales of one month area in five views (day table by
// sales form, staff and department day tables paged by five, the sales line
// list, the trend graph), their print and their workbooks. Reads the books
// only; apart from its placement it stores nothing.
#include <QDialog>
#include <memory>
#include <vector>

#include "reports/sales_list.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;

namespace printing {
class キャンバス;
class プレビュー出力先;
}  // namespace printing

class SalesListScreen : public QDialog {
  Q_OBJECT
 public:
  explicit SalesListScreen(QWidget* parent = nullptr);
  ~SalesListScreen() override;

  // The view names; they decide what the month change, print and export do.
  static const QString 形態別日計;
  static const QString 担当別日計;
  static const QString 部門別日計;
  static const QString 形態別一覧;
  static const QString 推移グラフ;

  void 初期化();
  long FUN売上有無確認() const;
  void 売上低限設定();
  void 担当別売上日計表_印刷();
  void 部門別売上日計表_印刷();

  void Com形態別売日計表_Click();
  void Com形態別売上一覧表_Click();
  void Com担当別売日計表_Click();
  void Com部門別_Click();
  void Com売上推移グラフ_Click();
  void Com担当別前頁_Click();
  void Com担当別次頁_Click();
  void Com部門前頁_Click();
  void Com部門次頁_Click();
  void Combo1_Click();
  void Com印刷_Click();
  void Comエクスポート_Click();

  const 売上一覧状態& 状態() const { return 状態_; }
  QString 表示表種() const;
  int 表示末尾番号 = 0;
  double 描画下端 = 0;
  // The member lists as the staff and department views last built them.
  const std::vector<int>& 実行者ID() const { return 実行者ID_; }
  const std::vector<int>& 部門ID一覧() const { return 部門ID一覧_; }
  // What the drawing area shows, and its size in twips.
  QImage 画面画像() const;
  QSizeF 描画域() const { return 描画域_; }

  QFrame* Frm操作枠;
  QComboBox* Combo1;
  QLabel* Lbl表種;
  QPushButton* Com形態別売日計表;
  QPushButton* Com形態別売上一覧表;
  QPushButton* Com担当別売日計表;
  QPushButton* Com担当別前頁;
  QPushButton* Com担当別次頁;
  QPushButton* Com部門別;
  QPushButton* Com部門前頁;
  QPushButton* Com部門次頁;
  QPushButton* Com売上推移グラフ;
  QPushButton* Comエクスポート;
  QPushButton* Com印刷;
  QPushButton* Comキャンセル;
  QLabel* Label1;  // the key hint "4"
  QFrame* Frame1;
  QLabel* Picture内側;
  QScrollBar* VScroll1;
  QScrollBar* HScroll1;
  QLabel* Txt_MSG;

  void done(int r) override;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  struct 頁送り;
  bool 鍵処理(QKeyEvent* e);
  void 表示(const QString& 表種);
  void 表示本体(const QString& 表種);
  void 日計頁描画(日計種別 種別, int 先頭);
  void 前頁(日計種別 種別);
  void 次頁(日計種別 種別);
  頁送り 送り(日計種別 種別);
  // Clears the drawing area at a size in twips; the canvas draws on it.
  printing::キャンバス& 描画開始(double 幅, double 高さ);
  void 描画終了(double 下端);
  void 画面配置();
  void 絵位置();
  void 画面へ();
  void 集計中表示();
  template <class F>
  void 守る(F&& f);

  売上一覧状態 状態_;
  std::vector<int> 実行者ID_;
  std::vector<int> 部門ID一覧_;
  bool 表示済み_ = false;
  QSizeF 描画域_;
  std::shared_ptr<printing::プレビュー出力先> 画面先_;
  std::unique_ptr<printing::キャンバス> 画面_;
};
using 各_売上一覧_当月分 = SalesListScreen;
