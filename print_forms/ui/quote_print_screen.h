#pragma once
// 見積書印刷 (title "見積書発行"): prints a stored quote or provisional slip on
// the printer of its role, and previews it page by page. Shift and a press
// on the window's background turn the document into an invoice.
#include <QDialog>
#include <QImage>
#include <memory>
#include <vector>

#include "print_forms/quote_printing.h"

class QLabel;
class QPushButton;
class QScrollBar;

// Picture1(i): one preview page, showing the image its canvas draws.
class QuotePagePicture : public QWidget {
  Q_OBJECT
 public:
  explicit QuotePagePicture(QWidget* parent = nullptr);
  std::shared_ptr<printing::プレビュー出力先> 先;

 protected:
  void paintEvent(QPaintEvent* e) override;
};

class QuotePrintScreen : public QDialog {
  Q_OBJECT
 public:
  explicit QuotePrintScreen(QWidget* parent = nullptr);
  ~QuotePrintScreen() override;

  int FUNプリンターのセットと点検(const QString& 区分) { return 処理.FUNプリンターのセットと点検(区分); }
  void 見積書印刷メイン(const QString& 見積ID, const QString& 区分) { 処理.見積書印刷メイン(見積ID, 区分); }
  // Draws every page of the document and shows the window modally.
  void プレビュー(const QString& 見積ID, const QString& 区分);

  見積書印刷処理 処理;

  QWidget* Picture2 = nullptr;
  std::vector<QuotePagePicture*> Picture1;
  QScrollBar* VScroll1 = nullptr;
  QWidget* Frame操作枠 = nullptr;
  QPushButton* Com前頁 = nullptr;
  QPushButton* Com次頁 = nullptr;
  QPushButton* Com印刷 = nullptr;
  QPushButton* Comキャンセル = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Picture_メッセージ = nullptr;
  QLabel* Lbl請求書印刷 = nullptr;

  void 前頁_Click();
  void 次頁_Click();
  void 印刷_Click();
  void 画面描画();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void done(int r) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  QuotePagePicture* 頁作成(int i);
  void スクロール適用();
  void 頁前面(int i);
  void 閉じる処理();
  double 幅() const;
  bool 閉じた_ = false;
};
using 見積書印刷 = QuotePrintScreen;
