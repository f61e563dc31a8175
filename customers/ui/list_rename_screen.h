#pragma once
// 顧客_抽出済み名簿名の変更: gives a saved customer list a new name. Modal;
// the table and its catalogue row are renamed before it closes.
#include <QDialog>
#include <QString>
#include <cstdint>

class QLineEdit;
class QPushButton;

class ListRenameDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ListRenameDialog(QWidget* parent = nullptr);

  // The new name, or "" when the user cancelled. 呼出し元 is the calling
  // screen's name: it sets the help topic.
  QString funファイル名変更(const QString& 現在名, const QString& 呼出し元);
  int16_t FUN保存前の点検(const QString& 旧, QString& 新, QString& 文);

  void Com完了_Click();
  void Comキャンセル_Click();
  const QString& 結果() const { return 結果_; }

  QLineEdit *Txt元ファイル名, *Txt新ファイル名;
  QPushButton *Com完了, *Comキャンセル;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  QString 結果_;
};
using 顧客_抽出済み名簿名の変更 = ListRenameDialog;
