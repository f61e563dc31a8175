#pragma once
// 設定_環境: the program-wide behaviours. Every control writes its settings
// row the moment the user changes it; showing the stored values writes
// nothing (except a blank COM port row, which takes the first port found).
// Three boxes and two buttons open the receipt, delivery-note and
// owned-goods threshold settings instead of writing a value.
#include <QDialog>
#include <QHash>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSerialPort;
class QLabel;

class EnvironmentScreen : public QDialog {
  Q_OBJECT
 public:
  explicit EnvironmentScreen(QWidget* parent = nullptr);

  void チェック状態表示();
  void COMポート候補読み込み設定();
  void Combo主力口座へリスト設定();

  // Serial ports as the screen probes them: COMn is the device this gives
  // (tests point it at a pseudo-terminal or a missing path). The display
  // test opens the port as the display does.
  static QString (*ポート名)(int 番号);

  QCheckBox* チェック(const QString& 名前) const;
  QComboBox* Combo1;
  QComboBox* Combo商品検索既定項目;
  QComboBox* Combo消費税処理;
  QComboBox* Combo販売価格入力優先順;
  QComboBox* Combo保有登録最大数;
  QComboBox* Combo主力口座;
  QLineEdit* Txt締日;
  QRadioButton* Option起動時に帳簿の最終日付をセット;
  QRadioButton* Option起動時に本日の日付をセット;
  QRadioButton* Option在庫管理する優先;
  QRadioButton* Option在庫管理しない優先;
  QRadioButton* Option差異加算;
  QRadioButton* Option差異別表示;
  QLabel* Label2;
  QPushButton* Comレシート発行設定;
  QPushButton* Com納品書発行設定;
  QPushButton* Comキャンセル;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  // Runs a write the user's change asked for; on a failure the message,
  // and the controls show the stored settings again.
  bool 書込み(const std::function<void()>& 処理);
  void 副画面(const QString& 名前);
  void 表示装置押下();
  void 締日離れた();
  void 最大数選択();
  // The display test's port; it stays open after a test until the screen closes.
  QSerialPort* MSComm1;
  QHash<QString, QCheckBox*> checks_;
  bool 表示中_ = false;  // the handlers act only on the user's own changes
  int16_t 締日前_ = 0;
  QString 前の主力口座_;
  QString 最大数前_;
};
using 設定_環境 = EnvironmentScreen;
