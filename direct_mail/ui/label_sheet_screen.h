#pragma once
// ラベル用紙設定: the address-label sheet layouts. Opened modally by the DM
// screen's sheet button through Funラベル番号設定; every change is drawn at
// once on the DM screen's preview with that screen's own label routines.
#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <cstdint>

#include "direct_mail/address_labels.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class DmPrintScreen;

class LabelSheetScreen : public QDialog {
  Q_OBJECT
 public:
  explicit LabelSheetScreen(QWidget* parent = nullptr);
  ~LabelSheetScreen() override;

  // The chosen layout number's text, "キャンセル", or after another way of
  // closing the number handed in (the default's after a deletion).
  QString Funラベル番号設定(const QString& 番号, QWidget* 呼出し元, const QStringList& 顧客ID);

  void ディスクからデーター読込み表示(const QString& 番号);
  void 画面上のデータ読込み();
  bool FUN横サイズ点検();
  bool FUN縦サイズ点検();
  int16_t FUN保存前点検(QString& 文);
  void 画面位置調整();

  void Combo1_Click();
  void COM設定OK_Click();
  void Com削除_Click();
  void Com新規作成_Click();
  void Com既定値設定_Click();
  void Comキャンセル_Click();
  void Com印刷_Click();
  // A box lost the focus: its own test, then the sheet test.
  void 箱離脱(QLineEdit* 箱);

  QStringList 対象顧客ID表;
  int32_t 対象件数 = 0;
  QPointer<QWidget> 呼出し元画面;
  QString 選択ラベル番号;
  int16_t 変更有無 = 0;
  float 入力前値 = 0;
  ラベル設定 値;

  QComboBox* Combo1 = nullptr;
  QLineEdit* Txt登録番号 = nullptr;
  QLineEdit* TextLEFT = nullptr;
  QLineEdit* Text幅 = nullptr;
  QLineEdit* Text横間隔 = nullptr;
  QLineEdit* Text最大列数 = nullptr;
  QLineEdit* TextTOP = nullptr;
  QLineEdit* Text高さ = nullptr;
  QLineEdit* Text縦間隔 = nullptr;
  QLineEdit* Text最大段数 = nullptr;
  QPushButton* Com印刷 = nullptr;
  QPushButton* COM設定OK = nullptr;
  QPushButton* Com削除 = nullptr;
  QPushButton* Com新規作成 = nullptr;
  QPushButton* Com既定値設定 = nullptr;
  QPushButton* Comキャンセル = nullptr;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void 配置見本表示();
  void ラベル一頁出力(bool 印刷);
  bool ラベル設定値保存();
  void 値表示(int 番号, const ラベル設定& s);
  void 戻す(QLineEdit* 箱, const QString& 文字, bool 焦点);
  DmPrintScreen* 印刷画面() const;
  bool 点検中_ = false;
};
using ラベル用紙設定 = LabelSheetScreen;
