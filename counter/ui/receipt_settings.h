#pragma once
// The workstation's issue settings of the counter's documents:
// 設定_レシート発行 (receipts, their width and speed, the drawer) and
// 設定_納品書発行 (delivery notes, paper, orientation, copy, prices). Each
// reads its keys at every opening and writes them only after a confirmed
// save; controls that hang on an unticked issue box are disabled and their
// values still saved.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class ReceiptSettingsScreen : public QDialog {
  Q_OBJECT
 public:
  explicit ReceiptSettingsScreen(QWidget* parent = nullptr);
  void 起動時状態読込みセット();
  void 状態表示();
  void コンボボックスにデータセット();
  // 0 when the width is 58 or 80, else 1 after the refusal was shown.
  int16_t FUNレシートプリンター用紙幅点検();
  void 保存();

  QLabel* Label3;
  QCheckBox* Check発行有無;
  QGroupBox* Frame1;
  QCheckBox* Check都度確認;
  QLabel* Label用紙幅;
  QComboBox* Comboレシート幅;
  QLabel* Label_mm;
  QGroupBox* Frame4;
  QRadioButton* Option通常;
  QRadioButton* Option高速;
  QGroupBox* Frame簡易通常社名;
  QRadioButton* Option通常社名;
  QRadioButton* Option簡易社名;
  QGroupBox* Frame2;
  QCheckBox* CheckドロワーOPEN;
  QRadioButton* OptionDKD;
  QRadioButton* OptionUSB;
  QPushButton* Com保存;
  QPushButton* Comキャンセル;
};
using 設定_レシート発行 = ReceiptSettingsScreen;

class DeliveryNoteSettingsScreen : public QDialog {
  Q_OBJECT
 public:
  explicit DeliveryNoteSettingsScreen(QWidget* parent = nullptr);
  void 用紙コンボボックス設定();
  void 用紙初期データ読込み();
  void 発行有無切替();
  // The checks run when a paper or orientation box loses the focus: false
  // after the refusal was shown (the focus goes back into the box).
  bool 用紙サイズ点検();
  bool 用紙向き点検();
  void 保存();

  QLabel* Label3;
  QCheckBox* Check発行有無;
  QGroupBox* Frame1;
  QCheckBox* Check都度確認;
  QComboBox* Combo用紙サイズ;
  QLabel* Label2;
  QComboBox* Combo用紙向き;
  QLabel* Label1;
  QCheckBox* Check納品書控え印刷;
  QCheckBox* Check税込表示有無;
  QPushButton* Com保存;
  QPushButton* Comキャンセル;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
};
using 設定_納品書発行 = DeliveryNoteSettingsScreen;
