#pragma once
// 各_総勘定元帳: the general ledger of one account over a range of month
// areas, listed in a grid of 70 label rows, printed for the account or for
// every account, and a journal reopened from its date.
#include <QWidget>

#include "common/ui/ledger_refresh.h"
#include "reports/general_ledger.h"
#include "reports/general_ledger_print.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollBar;
class LabelArray;

// moc reads ASCII base names only.
using LedgerRefreshable = 再表示可能;

class GeneralLedgerWindow : public QWidget, public LedgerRefreshable {
  Q_OBJECT
 public:
  explicit GeneralLedgerWindow(QWidget* parent = nullptr);

  // After journals changed: the month lists again, the shown account from
  // the top; a window that shows no account closes.
  void 再表示(const QString& モード = {}) override;
  // The statements' road: one account over one month; the account choice
  // and printing every account stay hidden from then on.
  void 決算書から元帳表示(const QString& 処理年月, const QString& 科目ID);

  // A new listing and its first screen page.
  void 画面_出力メイン(const QString& 科目ID, const QString& 開始年月, const QString& 終了年月);
  // Rows 先頭行 + 1 to 先頭行 + 70 of the listing into the grid.
  void 表示(int 先頭行);

  const general_ledger::画面元帳& 一覧() const { return 元帳_; }
  QString 開始年月() const;
  QString 終了年月() const;

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void 読み直し(const QString& モード);
  void 科目表示欄設定(const QString& 科目ID);
  void 科目選択();
  void 年月選択(bool 開始側);
  void 日付クリック(int i);
  void 続き表示();
  void 表示科目印刷();
  void 全科目印刷();
  void 印字中止();
  void お待たせメッセージ();
  void 終了メッセージ();
  void メッセージ(const QString& 一行目, const QString& 二行目, double 大きさ);
  void 範囲設定();
  int 行高() const;

  QWidget* Frame1;
  QWidget* Picture頭;
  QScrollBar* VScroll1;
  QWidget* Frm操作枠;
  QLabel* Label4;
  QLabel* Lbl科目名;
  QLabel* Lbl科目ID;
  QLineEdit* Txt科目カナ名;
  QPushButton* Com科目選択;
  QGroupBox* Frame2;
  QComboBox* Combo開始年月;
  QComboBox* Combo終了年月;
  QPushButton* Com続き表示;
  QCheckBox* Checkライン表示;
  QPushButton* Com印刷;
  QPushButton* Com全科目印刷;
  QPushButton* Com印字中止;
  QPushButton* Comキャンセル;
  QProgressBar* ProgressBar1;
  QLabel* PictureMSG;
  LabelArray* Lbl_[9];

  QString 出力区分 = QStringLiteral("画面");
  QStringList 科目コード配列;
  general_ledger::画面元帳 元帳_;
  general_ledger::全科目印刷経過* 経過_ = nullptr;
  double 表示範囲行数 = 0;
  bool 復元済み_ = false;
  bool 縮小_ = false;
  bool 年月処理中_ = false;
};
using 各_総勘定元帳 = GeneralLedgerWindow;

namespace general_ledger_window {
// What the statements call on an account name: the open ledger window
// brought to the front (made on first use, as a child of 親's work area
// when it has one), then its 決算書から元帳表示. Gives the window.
QWidget* 決算書から元帳表示(const QString& 処理年月, const QString& 科目ID, QWidget* 親 = nullptr);
}  // namespace general_ledger_window
