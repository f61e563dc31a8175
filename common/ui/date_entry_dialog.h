#pragma once
// The small modal dialog in which a date is picked or typed as era (or
// Western) year, month and day, with step buttons beside each box. Screens
// open it from a date button through fun入力.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class DateEntryDialog : public QDialog {
  Q_OBJECT
 public:
  // 区分 "月" asks for year and month only. 既定値 is era letter, two-digit
  // era year, month and day, with or without blanks, or empty. 左, 上 place
  // the top-left corner (screen twips). マウスボタン 2 starts on today.
  // Returns "キャンセル" or the date as "g ee mm dd" ("g ee mm" for "月").
  static QString fun入力(const QString& 区分, const QString& 既定値, double 左, double 上, int マウスボタン);

  explicit DateEntryDialog(QWidget* 親 = nullptr);

  // fun入力 before and after the modal run.
  void 準備(const QString& 区分, const QString& 既定値, double 左, double 上, int マウスボタン);
  QString 戻り値() const;
  const QString& 結果テキスト() const { return 結果_; }

  // The year box check; on 1 the focus goes back to Txt年.
  int FUN年号と年数の点検(const QString& 年テキスト);

  QLabel *Lbl年, *Lbl月, *Lbl日;
  QLineEdit *Txt年, *Txt月, *Txt日;
  QPushButton *Com年日付UP, *Com月日付UP, *Com日日付UP;
  QPushButton *Com年日付DOWN, *Com月日付DOWN, *Com日日付DOWN;
  QPushButton* Com完了;
  QPushButton* Comキャンセル;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 public slots:
  void reject() override;

 private:
  void 完了();
  void キャンセル();
  void 年増減(int 数);
  void 月増減(int 数);
  void 日増減(int 数);
  void 離脱(QLineEdit* 箱);
  void 釦表示(QLineEdit* 箱, bool 表示);

  QString 区分_;
  QString 結果_;
};
using 年月日入力 = DateEntryDialog;
