#pragma once
// 顧客保有商品: the goods a customer owns, in a fixed number of rows (the
// setting 保有商品登録最大数). Modal; opened for viewing and editing through
// 保有表示, or after a sale through 顧客保有欄登録, which offers the sale's
// goods as candidates in every row.
#include <QDialog>
#include <QStringList>
#include <QVector>

#include "masters/owned_goods.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

class OwnedGoodsScreen : public QDialog {
  Q_OBJECT
 public:
  explicit OwnedGoodsScreen(QWidget* parent = nullptr);

  // Shows the customer's list modally; returns when the screen closes.
  void 保有表示(const QString& 顧客ID);
  // 商品ID and 金額: one place per goods line of the sale (0 to 29), an empty
  // ID for an unused line; 売上日 "yyyy/mm/dd".
  void 顧客保有欄登録(const QString& 顧客ID, const QStringList& 商品ID, const QVector<double>& 金額,
                     const QString& 売上日);
  // The two openings without the modal run (tests show the screen themselves).
  void 表示準備(const QString& 顧客ID);
  void 登録準備(const QString& 顧客ID, const QStringList& 商品ID, const QVector<double>& 金額, const QString& 売上日);

  void 保有データ読込み(const QString& 顧客ID);
  void 保有データ表示();
  void 画面上データー変数に取込み();
  void 保有行消去();
  void 変数初期化();

  void Com保存_Click();
  void Com保有戻す_Click();
  void Combo品ID_Click(int 行);
  void 参照ボタン();
  void 日付ボタン();

  int 保有欄行数 = 20;
  QVector<保有行記録> 行記録;
  QStringList 候補商品ID;
  QVector<double> 候補金額;
  QString 購入日既定値;
  int 入力中行 = 0;
  QLineEdit* 参照中の欄 = nullptr;
  QString 参照マスター名, 入力前の値;

  QLabel* Lbl顧客コード;
  QLabel* Lbl氏名;
  QLabel* Label2;
  QFrame* Picture2;
  QLabel* Lbl保有品種;
  QLabel* Lblメーカー名;
  QLabel* Lbl保有候補;
  QFrame* Picture外側;
  QGroupBox* FLm保有商品欄;
  QFrame* Frm保有候補;
  QFrame* Frame_VS;
  QScrollBar* VScroll1;
  QFrame* Frm操作枠;
  QPushButton* Com保存;
  QPushButton* Com戻る;
  QPushButton* Com保有戻す;
  QPushButton* Com熟語選択;
  QPushButton* Com日付入力;
  // Element 0 of each column is the hidden template.
  QVector<QLineEdit*> Txt保有品種, Txt型式_2, Txt購入年月日, Txtメーカー名, Txt購入店, Txt購入額, Txt商品ID;
  QVector<QComboBox*> Combo品ID;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 public:
  void done(int r) override;

 private:
  bool キー(QLineEdit* w, int 行, QKeyEvent* k);
  void 入った(QLineEdit* w, int 行);
  void 出た(QLineEdit* w, int 行);
  void 分類Enter(QLineEdit* w, int 行, bool 分類1);
  void 購入額Enter(int 行);
  void 見える所へ(int 行);
  void 配置し直す();
  void 実行();
  // What each row showed when it was filled from its record, so a name
  // or price left alone goes back as it was stored.
  QStringList 表示品名_, 表示価格_;
  QVector<QString> 元品名_;
  QVector<double> 元価格_;
};
using 顧客保有商品 = OwnedGoodsScreen;
