#pragma once
// 伝票番号抽出: finds the customer (receivable receipts) or supplier
// (payable payments) of an open receivable or payable by the slip number
// written on the sale or purchase. Modal; writes nothing.
#include <QDialog>

class FlexGrid;
class QLabel;
class QLineEdit;
class QPushButton;

class SlipNumberSearch : public QDialog {
  Q_OBJECT
 public:
  explicit SlipNumberSearch(QWidget* parent = nullptr);

  // Shows the month's open slips and returns the chosen party ID; the empty
  // text when cancelled or closed without a choice.
  QString Fun伝票番号選択(const QString& 処理年月);
  void 抽出表示();
  void 並べ替え(int 列);
  void 伝票一覧表示();

  QLineEdit* Text1;
  FlexGrid* MSHFlexGrid1;
  QLabel* Lblコード;
  QLabel* Lbl仕客名;
  QLabel* Label仕訳番号;
  QPushButton* ComOK;
  QPushButton* Comキャンセル;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  bool 顧客側() const;
  void 行選択(int 行);
  void OK();

  QString 処理年月_;
  QString 結果_;
};
using 伝票番号抽出 = SlipNumberSearch;
