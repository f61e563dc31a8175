#pragma once
// 顧客_購入記録調べ: the purchase records of all customers or of one, narrowed
// by a conditions panel, listed sixty rows at a time in a grid of labels over
// a row store, printed page by page, saved as a named list and handed to
// direct-mail printing, exported to a workbook. Modeless, one instance.
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "customers/purchase_inquiries.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollBar;

class PurchaseRecordInquiryScreen : public QWidget {
  Q_OBJECT
 public:
  explicit PurchaseRecordInquiryScreen(QWidget* parent = nullptr);

  // Public procedures.
  void 一名出力(const QString& 顧客ID, const QString& 出力先 = QStringLiteral("画面"));
  // False when a date field does not convert: "日付の設定間違い" was shown
  // and nothing ran.
  bool 出力_準備(const QString& 対象);
  void 出力実行(const QString& 出力先);
  void 表示(int 値);
  void コントロール配列データ消去();

  // Handlers.
  void Com参照_Click();
  void Txtかな名_Enter();
  void Checkあいうえお順_Click();
  void Check税込価格表示_Click();
  void Lbl商品メモ_Click();
  void Com印刷_Click();
  void ComDM印刷_Click();
  void Comエクスポート_Click();
  void Comキャンセル_Click();
  void Com条件設定_Click();
  void Com条件クリアー_Click();
  void Com条件設定完了_Click();
  void 日付Enter(int i);
  void 日付入力(int マウスボタン);
  bool 金額点検(int i);

  int16_t 未保存結果FLAG = 0;
  int16_t 初回表示済FLAG = 0;
  int16_t 商品メモ表示FLAG = 0;
  int16_t 縞表示FLAG = 0;
  int16_t 日付入力先番号 = 0;
  int 頁番号 = 0;
  int 出力行数 = 0;
  int スクロール倍率 = 1;
  // The row store behind the label grid, row 1 first.
  const std::vector<問合せ::保有行>& 行データ() const { return 行_; }

  QLabel *Lbl客ID, *Lbl総頁数, *Lbl対象者総数;
  QLineEdit *Txt題名, *Txtかな名;
  QPushButton *Com参照, *Com条件設定, *Com印刷, *ComDM印刷, *Comエクスポート, *Comキャンセル;
  QCheckBox *Checkあいうえお順, *Check税込価格表示, *Checkライン表示;
  QLabel* Lbl商品メモ;
  QPushButton* Com次頁;
  QWidget* Frameメッセージ枠;
  QWidget* Frm操作枠;
  QProgressBar* ProgressBar1;
  QWidget* Pict外側;
  QLabel* Pictトップ;
  QScrollBar* VScroll1;
  std::array<std::array<QLabel*, 61>, 8> Lbl;  // [column][visible row 1-60]

  QGroupBox* Frm条件設定ワク;
  std::array<QComboBox*, 3> Comb客層, Comb地区, Comb品種, Combメーカー名;
  QLabel *Lbl品種, *Lblメーカー名;
  QLineEdit* Txt型式;
  std::array<QLineEdit*, 2> Txt年月日, Txt金額;
  QCheckBox* Check未登録出力;
  QPushButton *Com日付入力, *Com条件クリアー, *Com条件設定完了, *Com条件設定キャンセル;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void 条件選択肢作成();
  void 一名選択(const QString& 顧客ID);
  void 行配置(const QString& 区分, int 色, int i);
  void スクロール範囲();
  void 自分の結果へ();
  QString 題名() const;
  std::vector<問合せ::保有行> 行_;
  std::uint64_t 版_ = 0;
  問合せ::購入表示 表示方法() const;
  std::function<void()> 最後の問合せ_;
  bool 点検中_ = false;
  bool 復元済み_ = false;
};
using 顧客_購入記録調べ = PurchaseRecordInquiryScreen;
