#pragma once
// 商品選択全の条件設定: by which product field, and which value or range,
// a product list is narrowed. The caller passes the field to start with and
// gets back the field chosen and the condition, "キャンセル" when the user
// closed the dialog.
#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class ProductConditionDialog : public QDialog {
  Q_OBJECT
 public:
  // 在庫数可 false: the stock option is not offered.
  static QString fun_MSG(QString& 抽出項目, bool 在庫数可 = true);

  explicit ProductConditionDialog(QWidget* parent = nullptr);

  void メッセージ表示(const QString& 項目);
  void 品種で選択();
  void メーカー名で選択();
  void 分類Aで選択();
  void 設定完了();
  // Cancel: the button, Esc and the close box.
  void reject() override;

  QString 抽出項目;
  QString 抽出条件 = QStringLiteral("キャンセル");

  QGroupBox* Frame抽出方法;
  QRadioButton* Opt含み文字検索;
  QRadioButton* Optかな検索;
  QRadioButton* Opt備考検索;
  QRadioButton* Opt単価検索;
  QRadioButton* Opt在庫数検索;
  QRadioButton* Opt売価検索;
  QRadioButton* Opt品種検索;
  QRadioButton* Optメーカ検索;
  QRadioButton* Opt分類A検索;
  QGroupBox* Frm_OPT;
  QLineEdit* Txt_0;
  QGroupBox* Frame範囲;
  QLineEdit* TXt_1;
  QGroupBox* Frame一致;
  QRadioButton* Option1;
  QRadioButton* Option2;
  QLabel* Lblメッセージ;
  QPushButton* Com設定完了;
  QPushButton* Comキャンセル;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  QString 値(QRadioButton* o) const;
  void 選択(QRadioButton* o);
  void 反応(QRadioButton* o);
  void 分類選択(const QString& 表);
  void 入力方式(bool 有効);

  bool 選択済み_ = false;  // a pick done; kept for the dialog's lifetime
};
using 商品選択全の条件設定 = ProductConditionDialog;
