#pragma once
// 顧客_抽出: builds a named customer list from one condition on one item of
// the register, the family, owned goods, purchase records or instalment
// contracts, new or narrowed from an earlier list, and shows it in the
// saved-list viewer. Modeless, one instance.
#include <QString>
#include <QVector>
#include <QWidget>
#include <array>
#include <cstdint>

#include "customers/extraction.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

class ExtractionScreen : public QWidget {
  Q_OBJECT
 public:
  explicit ExtractionScreen(QWidget* parent = nullptr);

  // The screen's public procedures.
  QString FUN確認用メッセージの1();
  void 設定条件読込み(int16_t& 値種類);
  void Combo_BOXへデーターセット2();
  void 項目と条件Optionクリアー();
  int16_t FUN条件画面点検(const QString& 重ね元名, QString& 保存先名);
  int16_t fun保存先テーブルの不適格文字の点検(int& 位置);
  int16_t fun保存先書換えの確認(const QString& 保存先名);
  QString FUN保存先ファイル名自動作成();
  void Comb抽出済へ抽出済みリスト設定();

  // Handlers, as the controls call them.
  void Com新規抽出_Click();
  void Com重ね抽出_Click();
  void Comb抽出済1_Click();
  void 抽出元_Click(int 番号);
  void Option項目_Click(int 番号);
  void Option設定条件_Click(int 番号);
  void Com確認_Click();
  void 確認解除();
  void Com抽出開始_Click();
  void 日付入力(int 番号, int マウスボタン);
  void 郵便番号入力(int 番号);
  void Text_0_LostFocus(int 番号);

  // The source table chosen, "" when none.
  QString 抽出元() const;
  // What a date dialog was opened with last: left and top in screen twips.
  QPointF 日付位置() const { return 日付位置_; }

  QString 抽出項目名;
  QString 設定条件名;
  int16_t 値種類 = 0;
  QString 最新年月;

  QWidget* Frame2;
  QPushButton *Com新規抽出, *Com重ね抽出, *Com確認, *Com抽出開始, *Comキャンセル;
  QGroupBox *Frm抽出作業枠, *Frm重ね元ファイル, *Frm部位, *Frm項目, *Frm抽出条件, *Frame処理年月;
  QGroupBox *Frm_条件文枠1, *Frm_条件文枠2, *Frm保存先ファイル名, *Frm確認MSG;
  QComboBox *Comb抽出済1, *Combo開始年月, *Combo終了年月;
  QLabel* Label抽出済みファイル名;
  QRadioButton *Option顧客台帳, *Option家族欄, *Option保有欄, *Option購入記録, *Optionクレジット欄;
  std::array<QRadioButton*, 9> Option項目;
  std::array<QRadioButton*, 4> Option設定条件;
  QLabel *Label条件TOP1, *Label条件TOP2, *Label条件1, *Label条件2;
  std::array<QLineEdit*, 3> Text_0;
  std::array<QComboBox*, 3> Combo条件データ;
  QLabel *Lbl又は1_1, *Lbl又は1_2, *Lbl又は2_1, *Lbl又は2_2;
  QPushButton *Com日付入力1, *Com日付入力2, *Com郵便番号入力1, *Com郵便番号入力2;
  QLineEdit* TXT保存先;
  QLabel *Label1, *Label11;
  QLabel* Lbl確認MSG;
  QLabel* Label文数;
  QProgressBar* ProgressBar1;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  std::array<QRadioButton*, 5> 抽出元ボタン() const;
  bool 見える(const QWidget* w) const;
  void 抽出元解除();
  bool 実行(QString& 保存先);
  QVector<抽出::項目定義> 項目表_;
  bool 復元済み_ = false;
  QPointF 日付位置_;
};
using 顧客_抽出 = ExtractionScreen;
