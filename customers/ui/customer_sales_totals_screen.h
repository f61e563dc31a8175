#pragma once
// 顧客_お買上集計表: each customer's purchases and points over a period, one
// row a customer, narrowed by a range and by customer tiers, sorted by any
// column; a 氏名 cell opens that customer's records of the period. The list
// is previewed, printed, handed to direct-mail printing and exported.
// Modeless, one instance.
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class FlexGrid;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace printing {
class キャンバス;
class プレビュー出力先;
}  // namespace printing

class CustomerSalesTotalsScreen : public QWidget {
  Q_OBJECT
 public:
  explicit CustomerSalesTotalsScreen(QWidget* parent = nullptr);
  ~CustomerSalesTotalsScreen() override;

  // Public procedures.
  void 起動時の集計区間セット();
  void 表示();
  int FUN抽出前点検();
  void 並べ替え();
  void 桁区切りフォーマット(int 列, int 最終行);
  void 桁区切りフォーマット解除(int 列, int 最終行);
  void 不要ボタン停止();
  void 不要ボタン解除();
  int FUNデータの有無確認();
  QString FUN印刷向き() const;
  double FUNページ数確認(const QString& 印刷向き) const;
  void 印刷プレビュー(const QString& 出力先);

  // Handlers.
  void Com条件設定_Click();
  void Combo1_Click();
  void 範囲確定(int i);
  void 日付Enter(int i);
  void 日付入力(int マウスボタン);
  void Com条件設定完了_Click();
  void Com条件設定キャンセル_Click();
  void 表_MouseDown(Qt::MouseButton b, int 行, int 列);
  void 並順_MouseDown(bool 昇順);
  void Comプレビュー_Click();
  void Com印刷_Click();
  void ComDM印刷_Click();
  void Comエクスポート_Click();
  void Comキャンセル_Click();

  int 並替列 = 0;
  int 見出し地色 = 0;
  bool 読込み完了FLAG = false;
  bool 未保存結果FLAG = false;
  QString 項目選択前値;
  int 日付欄番号 = 0;

  FlexGrid* MSHFlexGrid1;
  QGroupBox* Frm条件設定ワク;
  QComboBox* Combo1;
  QLineEdit *Txt開始値, *Txt終了値, *Txt題名;
  std::array<QLineEdit*, 2> Txt年月日;
  std::array<QComboBox*, 3> Comb客層;
  QPushButton *Com日付入力, *Com条件設定完了, *Com条件設定キャンセル;
  QLabel *Lbl金額, *Lbl金額2, *Lbl開始値, *Lbl終了値, *Lbl向き, *Lbl頁数;
  std::array<QLabel*, 2> Lbl年月日;
  QRadioButton *Option昇順, *Option降順;
  QPushButton *Comプレビュー, *Com印刷, *ComDM印刷, *Comエクスポート, *Com条件設定, *Comキャンセル;
  QWidget *Frame操作ボタン枠, *Frame並順操作枠;
  QScrollArea* Picture外;
  QLabel* Picture1;
  QProgressBar* ProgressBar1;
  // The preview as last drawn.
  printing::プレビュー出力先& プレビュー先() const { return *画面先_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void 客層リスト作成();
  void 描画(printing::キャンバス& p, bool 印刷機);
  void プレビュー終了();
  void 自分の結果へ();
  std::shared_ptr<printing::プレビュー出力先> 画面先_;
  std::unique_ptr<printing::キャンバス> 画面_;
  std::function<void()> 最後の問合せ_;
  std::uint64_t 版_ = 0;
  bool 復元済み_ = false;
};
using 顧客_お買上集計表 = CustomerSalesTotalsScreen;
