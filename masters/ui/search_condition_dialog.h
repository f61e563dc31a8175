#pragma once
// The pick lists' search condition dialog: which column of the caller's grid
// to search (2, 3 or 4) and the text to look for, from the start of the
// column or anywhere in it. One instance serves every caller in turn.
#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class SearchConditionDialog : public QDialog {
  Q_OBJECT
 public:
  // The one instance (made on first use over the main window). A caller may
  // move it before fun_MSG, and the callers of "活動情報" and
  // "活動使用部品等" set Option1's caption before the call.
  static SearchConditionDialog& 実体();

  // Shows the dialog modally with column 列番号 chosen and search from the
  // start. Returns "キャンセル" on キャンセル or Esc; an empty text when the
  // window is closed by its frame; otherwise the typed text trimmed, with
  // "%" in front for a search anywhere in the column. 列番号 always gets the
  // column chosen last, also after "キャンセル".
  QString fun_MSG(const QString& マスター表名, int& 列番号);

  // Chooses the option of column 2, 3 or 4 (any other number: none) and
  // names it in Frm_OPT and Lblメッセージ.
  void 条件設定列の設定(int 列番号);

  explicit SearchConditionDialog(QWidget* 親 = nullptr);

  const QString& 設定結果() const { return 設定結果_; }
  int 列番号() const { return 列番号_; }

  QGroupBox* Frame1;
  QRadioButton *Option1, *Option2, *Option3;
  QRadioButton* Option先頭から;
  QRadioButton* Option含まれる文字;
  QGroupBox* Frm_OPT;
  QLineEdit* Txt_OPT;
  QLabel* Lblメッセージ;
  QPushButton* Com設定完了;
  QPushButton* Comキャンセル;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void 設定完了();
  void キャンセル();
  void 設計状態へ();

  QButtonGroup* 列選択_;
  QString マスター表名_;
  int 列番号_ = 0;
  QString 設定結果_;
};
using 選択_マスターの条件設定 = SearchConditionDialog;
