#pragma once
// レシート印刷FORM ("印刷モニター"): the hidden screen behind the receipt. The
// slip calls レシート印刷実行 after a sale was saved; the screen is shown
// only when a receipt is drawn into its picture for a look.
#include <QDialog>
#include <cstdint>
#include <vector>

#include "counter/receipt.h"

class QLabel;
class QPushButton;
class QScrollBar;

class ReceiptForm : public QDialog {
  Q_OBJECT
 public:
  explicit ReceiptForm(QWidget* parent = nullptr);

  // Checks the receipt printer and prints the receipt of the sale in the
  // normal or the fast mode. 未発行FLAG becomes 1 whenever no receipt came
  // out (the slip then leaves out the receipt form); it is left as it was
  // otherwise.
  void レシート印刷実行(const QString& 仕訳番号, const std::vector<QString>& 商品ID, const std::vector<double>& 数量,
                    const std::vector<double>& 税抜金額, const std::vector<double>& 税込金額,
                    const std::vector<int16_t>& 貸借区分, bool 掛売FLAG, bool 割賦FLAG, double 税合計,
                    int16_t& 未発行FLAG, double 預り金額);

  // The receipt drawn into Picture1 and the screen shown modally.
  void 画面表示(const レシート::売上内容& 売上, int 紙幅, bool 高速, int 簡易MD);
  QImage 画面画像() const;

  QPushButton* Comキャンセル;
  QScrollBar* VScroll1;
  QWidget* Picture2;
  QLabel* Picture1;
};
using レシート印刷FORM = ReceiptForm;

// The one screen, loaded on first use and kept, hidden, until the end.
ReceiptForm& レシート印刷画面();
