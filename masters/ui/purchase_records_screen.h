#pragma once
// 顧客_購入記録登録: the purchase history of one customer, every row on
// screen with one blank row after it; rows are added up to 200. Modal,
// opened from the customer card through fun編集開始.
#include <QDialog>
#include <QVector>

#include "masters/purchase_records.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QWidget;

class PurchaseRecordsScreen : public QDialog {
  Q_OBJECT
 public:
  explicit PurchaseRecordsScreen(QWidget* parent = nullptr);

  // Loads the customer's rows, builds the screen and shows it modally.
  void fun編集開始(const QString& 顧客ID);
  // The same without the modal run (tests show the screen themselves).
  void 編集準備(const QString& 顧客ID);

  void 購入記録の読出し(const QString& 顧客ID);
  void 画面上データー変数に取込み();
  void 購入記録簿に記録(const QString& 顧客ID);
  void 入力行作成(int 行数);
  void 入力行追加();

  void Com行追加_Click();
  void Com保存_Click();
  void 参照ボタン();
  void 日付ボタン();

  int 表示行数 = 0;
  int 記録件数 = 0;
  // Places 1..記録件数: the rows read, then (after 画面上データー変数に取込み)
  // the screen's rows; place 0 holds nothing.
  QVector<購入行記録> 行記録;

  QLabel* Lblタイトル;
  QLabel* Lbl顧客コード;
  QLabel* Lbl氏名;
  QLabel* Lbl保有品種;
  QLabel* Lblメーカー名;
  QFrame* Picture外側;
  QWidget* Picture内側;
  QScrollBar* VScroll1;
  QPushButton* Com行追加;
  QPushButton* Com保存;
  QPushButton* Com戻る;
  QPushButton* Com熟語選択;
  QPushButton* Com日付入力;
  // Element 0 of each column is the hidden template.
  QVector<QLabel*> Lbl番号;
  QVector<QLineEdit*> Txt保有品種, Txt型式, Txt購入年月日, Txtメーカー名, Txt数量, Txt購入額;

 public:
  void done(int r) override;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  bool キー(QLineEdit* w, int 行, QKeyEvent* k);
  bool 数量キー(QLineEdit* w, QKeyEvent* k);
  void 入った(QLineEdit* w, int 行);
  void 出た(QLineEdit* w, int 行);
  void 分類Enter(QLineEdit* w, int 行, bool 分類1);
  void 購入額Enter(int 行);
  void 見える所へ(int 行);
  void 範囲設定();
  // The rows read: screen row n (up to 読込み件数_) keeps its table row.
  int 読込み件数_ = 0;
  QVector<qint64> 読込み連番_;
  QLineEdit* 参照中の欄_ = nullptr;
  int 入力中行_ = 0;
  QString 参照マスター名_, 入力前の値_;
};
using 顧客_購入記録登録 = PurchaseRecordsScreen;
