#pragma once
// 顧客クレジット: the instalment purchases of one customer or of all, narrowed
// by a conditions panel, sorted by a column, previewed and printed, saved as
// a named list and handed to direct-mail printing, exported to a workbook.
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
class QScrollBar;

namespace printing {
class キャンバス;
class プレビュー出力先;
}  // namespace printing

class CreditInquiryScreen : public QWidget {
  Q_OBJECT
 public:
  explicit CreditInquiryScreen(QWidget* parent = nullptr);
  ~CreditInquiryScreen() override;

  // Public procedures.
  void 割賦表示(const QString& 対象);
  void 未抽出テーブル作成(const QString& 対象);
  void 表示実行(const QString& 種類);
  void 並べ替え(int 列);
  void 条件選択肢作成();
  void 出力_準備();
  void 印刷(bool 印刷機);

  // Handlers.
  void Com条件設定_Click();
  void Com条件クリアー_Click();
  void Com条件設定完了_Click();
  void Comシミュレーション_Click();
  void Comプレビュー_Click();
  void Com印刷_Click();
  void ComDM印刷_Click();
  void Comエクスポート_Click();
  void Com戻る_Click();
  void 格子押下(Qt::MouseButton b, int 行, int 列);
  void 日付Enter(QLineEdit* 箱);
  void 日付入力(int マウスボタン);

  int 並替列番号 = 1;
  int16_t 抽出実行FLAG = 0;

  QLabel *Lbl顧客コード, *Lbl総数, *Lbl頁数;
  QLineEdit* Txt題名;
  FlexGrid* MSHFlexGrid1;
  QWidget* Frame1;
  QPushButton *Com条件設定, *Comシミュレーション, *Comプレビュー, *Com印刷, *ComDM印刷, *Comエクスポート, *Com戻る;
  QRadioButton *Option昇順, *Option降順;
  QProgressBar* ProgressBar1;
  QWidget* Picture外;
  QLabel* Picture1;
  QScrollBar* VScroll1;
  QLabel* Picture_お待ち下さいMSG;

  QGroupBox* Frm条件設定ワク;
  std::array<QComboBox*, 3> Comb品種;
  QLineEdit* Txt型式;
  std::array<QComboBox*, 3> Combo支払方式;
  std::array<QLineEdit*, 2> Txt支払総額, Txt支払回数, Txt月々払額, Txtボーナス額, Txt開始年月, Txt終了年月;
  QPushButton *Com日付入力, *Com条件クリアー, *Com条件設定完了, *Com条件設定キャンセル;
  QLineEdit* 日付入力先 = nullptr;

  // The preview's page picture as drawn last.
  const printing::プレビュー出力先& プレビュー() const { return *画面先_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void プレビュー解除();
  void 自分の結果へ();
  void 結果を記す(std::function<void()> 問合せ);
  QStringList 割賦ID一覧() const;
  void 日付移動(QLineEdit* 箱);
  std::uint64_t 版_ = 0;
  std::function<void()> 最後の問合せ_;
  std::shared_ptr<printing::プレビュー出力先> 画面先_;
  std::unique_ptr<printing::キャンバス> 画面_;
};
using 顧客クレジット = CreditInquiryScreen;
