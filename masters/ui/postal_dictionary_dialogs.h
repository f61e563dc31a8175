#pragma once
// 郵便番号辞書: finds addresses in the postal-code dictionary by code, reading
// or address and hands the chosen one back. 郵便番号辞書取込: installs the
// dictionary from the program folder's starter copy.
#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class FlexGrid;

class PostalInstallDialog : public QDialog {
  Q_OBJECT
 public:
  explicit PostalInstallDialog(QWidget* parent = nullptr);
  // 区分 "新規" (no table) or "追加" (an empty table); modal.
  static void 辞書インストール(const QString& 区分);
  void Com開始_Click();

  QString 区分;
  QLabel* Label1;
  QProgressBar* ProgressBar1;
  QPushButton* Com開始;
  QPushButton* Comキャンセル;
};
using 郵便番号辞書取込 = PostalInstallDialog;

class PostalDictionaryDialog : public QDialog {
  Q_OBJECT
 public:
  explicit PostalDictionaryDialog(QWidget* parent = nullptr);
  // In: the text typed so far; out: the chosen postal code (blank when
  // nothing was chosen) and its address.
  static void 住所取得_2(QString& 郵便番号又は住所, QString& 住所);

  void 辞書の点検();
  void 検索(const QString& 検索文字);
  void Com検索_Click();

  QString 選択郵便番号, 選択住所;
  QLabel* Label1;
  QLineEdit* Txt検索;
  QPushButton* Com検索;
  FlexGrid* MSHFlexGrid1;
  QLabel* Label2;
  QLabel* Lbデータ数;
  QPushButton* Comキャンセル;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void done(int r) override;

 private:
  void 行選択();
};
using 郵便番号辞書 = PostalDictionaryDialog;
