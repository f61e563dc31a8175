#pragma once
// 補_勘定科目一覧: the chart of accounts as a text list, in reading order or
// by class group, and printed as shown. It only reads.
#include <QDialog>
#include <QImage>
#include <memory>

#include "books/account_list.h"

class QLabel;
class QPushButton;
class QScrollBar;
namespace printing {
class キャンバス;
class プレビュー出力先;
}  // namespace printing

class AccountListScreen : public QDialog {
  Q_OBJECT
 public:
  explicit AccountListScreen(QWidget* parent = nullptr);
  ~AccountListScreen() override;

  void 五十音順_画面();
  void 部門別_画面();
  void 五十音順_印刷();
  void 部門別_印刷();
  void 印刷();  // the question, then the view named in Lbl種別

  // What the list area shows, line by line.
  const QList<一覧行>& 表示行() const { return 表示行_; }
  QImage 表示画像() const;

  QLabel* Lbl種別;
  QWidget* Picture2;  // the view port
  QLabel* Picture1;   // the drawing area
  QScrollBar* VScroll1;
  QPushButton* Com五十音順;
  QPushButton* Com部門別;
  QPushButton* Com印刷;
  QPushButton* Comキャンセル;

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void done(int r) override;

 private:
  void 描画(const QList<一覧行>& 行);
  void 印刷実行(const QList<QList<一覧行>>& 頁);
  void 巻取り範囲();

  QList<一覧行> 表示行_;
  std::shared_ptr<printing::プレビュー出力先> 面先_;
  std::unique_ptr<printing::キャンバス> 面_;
};
using 補_勘定科目一覧 = AccountListScreen;
