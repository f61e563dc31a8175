#pragma once
// レシート領収書発行データ選択: picks the journal a receipt form is issued
// for, from the journals of one kind of money received.
#include <QDialog>
#include <array>
#include <memory>

#include "counter/receipt_form_chooser.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

class ReceiptChooser : public QDialog {
  Q_OBJECT
 public:
  explicit ReceiptChooser(QWidget* parent = nullptr);
  ~ReceiptChooser() override;

  // Shows the chooser modally; the chosen journal's number or "".
  QString FUN発効日選択();

  void コンボボックスへ処理データセット();
  void データ読込み(int& 件数);
  void 表示データ消去();
  void 開始実行();
  void 抽出();

  // The grid of 60 rows by 8 labels over the row buffer.
  void コントロール配列作成();
  void コントロール配列サイズ変更_2(bool 色FLAG, int 行);
  void 表示(int 先頭行);
  void 仕訳番号検索(int 行);
  void スクロール範囲設定();

  QLabel* 升(int 列, int 行) const { return grid_[size_t(列)][size_t(行)]; }
  const 領収書選択::表示データ& バッファ() const { return *表示データ_; }

  QWidget* Picture3 = nullptr;
  QWidget* Picture2 = nullptr;
  QScrollBar* VScroll1 = nullptr;
  QGroupBox* Frm操作枠 = nullptr;
  QComboBox* Combo1 = nullptr;
  QComboBox* Combo開始年月 = nullptr;
  QComboBox* Combo終了年月 = nullptr;
  QLineEdit* Txt摘要文 = nullptr;
  QPushButton* Com抽出開始 = nullptr;
  QLabel* Lbl仕訳数 = nullptr;
  QRadioButton* Option入力順 = nullptr;
  QRadioButton* Option日付順 = nullptr;
  QRadioButton* Option伝票順 = nullptr;
  QLabel* Lbl仕訳ID = nullptr;
  QPushButton* Com決定 = nullptr;
  QPushButton* Comキャンセル = nullptr;
  QLineEdit* Txt_MSG = nullptr;

  QString 抽出処理項目;
  QString 選択仕訳番号;
  int 表示行数 = 1;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void 種類選択();
  void 月選択(QComboBox* 選んだ箱);
  void 並順選択();
  領収書選択::並順 現在の並順() const;
  void 見出し作成();

  std::unique_ptr<領収書選択::表示データ> 表示データ_;
  std::array<std::array<QLabel*, 61>, 8> grid_{};
  double 一覧高さ_ = 7785;  // Picture2's height in twips
  bool 開いた_ = false;
};
using レシート領収書発行データ選択 = ReceiptChooser;
