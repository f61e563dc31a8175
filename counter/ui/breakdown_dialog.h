#pragma once
// 商品内訳コメント: the breakdown comments of one goods line (up to 20 lines
// of comment, quantity and two amounts) edited at a changeable tax rate and
// stored in the scratch table on OK. The amounts are for the printed
// documents only; nothing compares them with the goods line.
#include <QDialog>
#include <QList>
#include <QPoint>
#include <functional>

#include "books/breakdown_scratch.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

class BreakdownDialog : public QDialog {
  Q_OBJECT
 public:
  static constexpr int 行数 = 20;

  explicit BreakdownDialog(QWidget* parent = nullptr);

  // Fills the header, reads the breakdown of (商品ID, 単価) and shows the
  // dialog modally. 結果 comes back "変更" when something was changed and OK
  // closed the dialog, else empty. 日付 ("yyyy/mm/dd") picks the proposed rate.
  void 品内訳仮メモ読込み表示(const QString& 商品ID, double 単価, const QString& 品種名, const QString& 品名,
                              const QString& 税抜額, const QString& 税込額, QString& 結果, const QString& 日付);
  // The texts of the purchase and stock-adjustment slips.
  void 仕入用見出し();
  // Places the window's corner at 左上 (under the opener's goods line),
  // moved up and in as far as its frame, title bar included, needs to stay
  // on the desktop.
  void 行の下に置く(const QPoint& 左上);

  void 初期化();
  void 合計計算表示();
  void 税額計算(QString& 金額, double 税率, double& 税抜, double& 税込);
  void 各行の消費税額変更(double 税率);

  // Pickers, replaceable by tests.
  static std::function<QString(QString& 抽出条件)> 語句選択;
  static std::function<double(QLineEdit* 欄, QPoint 位置, QString& 日付)> 電卓;
  static std::function<int(QPoint 左上)> 税率選択;

  QLabel* Lbl行NO;
  QLabel* Lbl税込単価;
  QLabel* Lbl品種名;
  QLabel* Lbl品名;
  QLabel* Lbl税込の合計T;
  QLabel* Lbl仕訳NO;
  QLabel* Label単価見出し;
  QLabel* Label売価見出し;
  QLabel* Label税抜見出し;
  QLabel* Label税込見出し;
  QLabel* Label_MSG1;
  QLabel* Label_MSG2;
  QLineEdit* Txt税率;
  QPushButton* Com税率変更;
  QList<QLabel*> Lbl番号;
  QList<QLineEdit*> Txt品コメント;
  QList<QLineEdit*> Txt数量;
  QList<QLineEdit*> Txt税抜売価;
  QList<QLineEdit*> Txt税込売価;
  QLabel* Lbl合計;
  QLabel* Lbl税込合計;
  QPushButton* Com_OK;
  QPushButton* Comキャンセル;
  QPushButton* Comコメント選択;
  QPushButton* Com電卓;
  QLabel* Lbl変更確認;
  QWidget* Pic枠;
  QWidget* Pic行;
  QScrollBar* VScroll1;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void 入った(QLineEdit* w);
  bool 出た(QLineEdit* w);  // false: the focus was sent back
  bool キー(QLineEdit* w, QKeyEvent* k);
  void 変更確認(QLineEdit* w);
  void 税率確定();
  void 税率ピッカー();
  void 語句ピッカー();
  void 電卓表示();
  void 次の行へ(int i);
  void OK();
  void 領域調整();

  double 税率値() const;
  int 行(const QObject* w) const;

  int 現在行_ = 0;
  QString 入り前_;
  QString 税率入り前_;
  QLineEdit* 最終金額欄_ = nullptr;
  QPoint 電卓位置_;
  QString 日付_;
  QString 結果_;
  QList<内訳行> 余り_;  // stored rows beyond the twentieth, kept on OK
  bool 初回済み_ = false;
  bool 処理中_ = false;
};
using 商品内訳コメント = BreakdownDialog;
