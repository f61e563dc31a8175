#pragma once
// Form小切手印刷: one cheque for a supplier's payable balance, previewed on
// the screen and printed on the application's current printer. Opened
// modally by the payables ledger through 小切手印刷.
#include <QDialog>
#include <QImage>
#include <memory>

#include "reports/cheque.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class FlexGrid;

namespace printing {
class キャンバス;
class プレビュー出力先;
}  // namespace printing

// A picture area that shows the first page of a preview canvas.
class ChequePreview : public QWidget {
  Q_OBJECT
 public:
  ChequePreview(QSizeF twips, QWidget* parent = nullptr);
  ~ChequePreview() override;
  printing::キャンバス& キャンバス() { return *キャンバス_; }
  QImage 画像() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  std::shared_ptr<printing::プレビュー出力先> 先_;
  std::unique_ptr<printing::キャンバス> キャンバス_;
};

class ChequePrintScreen : public QDialog {
  Q_OBJECT
 public:
  explicit ChequePrintScreen(QWidget* parent = nullptr);

  // Opens for the supplier and month modally; returns when closed.
  void 小切手印刷(const QString& 年月, const QString& 仕先ID);
  // The opening's work before the screen is shown.
  void 準備(const QString& 年月, const QString& 仕先ID);
  // "画面" the preview, "印刷" the current printer.
  void 小切手印刷実行(const QString& 宛先);
  void 振込み手数料金額算出();
  void 額面金額の算出();
  void 社名印字データ種読込みセット();
  void 渡りの印字有無読込みセット();
  // The button's work: checks, the question, the cheque.
  void 印刷処理();
  void 支払先選択(int 行);
  static QString FUN漢字に変換(const QString& 金額) { return 小切手::FUN漢字に変換(金額); }

  QString 基準年月;

  QWidget* Picture2;
  ChequePreview* Picture1;
  QCheckBox* Check渡り印字有無;
  QGroupBox* Frame金額欄;
  QCheckBox* Check漢字印字;
  QGroupBox* Frame社名欄;
  QRadioButton* Option標準文字;
  QRadioButton* Option図形文字;
  QRadioButton* Option社名文字無し;
  FlexGrid* MSHFlexGrid1;
  QLabel* Lbl振出日;
  QLabel* Lbl平成;
  QLineEdit* Txt年;
  QLabel* Lbl年;
  QLineEdit* Txt月;
  QLabel* Lbl月;
  QLineEdit* Txt日;
  QLabel* Lbl日;
  QLabel* Label7;
  QLineEdit* Txt総額;
  QLabel* Label8;
  QLineEdit* Txt振込手数料;
  QGroupBox* Frame手数料;
  QRadioButton* Option手数料有り;
  QRadioButton* Option手数料無し;
  QLabel* Label3;
  QLineEdit* Txt金額;
  QPushButton* Comデザイン設定;
  QPushButton* Com印刷;
  QPushButton* Comキャンセル;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void done(int r) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void 支払先一覧作成();
  void 再表示() { 小切手印刷実行(QStringLiteral("画面")); }
  小切手::図::社名種類 社名種類() const;
};
using Form小切手印刷 = ChequePrintScreen;
