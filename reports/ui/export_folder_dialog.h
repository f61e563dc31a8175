#pragma once
// 補_エクスポート先変更: the modal chooser of the folder that receives a
// workbook. The drive list holds the machine's mounted volumes; the folder
// list shows the current folder's parents and sub-folders.
#include <QDialog>
#include <QListWidget>
#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The chooser's folder list: the folders from the volume's root down to the
// current one, then the current one's sub-folders; a double click opens one.
class FolderList : public QListWidget {
  Q_OBJECT
 public:
  explicit FolderList(QWidget* parent = nullptr);
  const QString& Path() const { return path_; }
  // Opens the folder (without a final "/"); false when it does not exist.
  bool setPath(const QString& path);
  // The full path of an entry.
  static QString entryPath(const QListWidgetItem* item);

 signals:
  void pathChanged(const QString& path);

 private:
  QString path_;
  QString root_;
};

class ExportFolderDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ExportFolderDialog(QWidget* parent = nullptr);

  // Shows the chooser from 開始パス and returns the folder chosen (ending
  // with "/"), "キャンセル", or 開始パス when the window was closed otherwise.
  QString Funドライブ変更(const QString& 開始パス);
  // 1 when the volume (its root as the drive list names it) may not receive
  // exports, 0 when it may.
  int16_t Funドライブの種類点検(const QString& ドライブ);

  // The drive list's change handling (as when the user picks a drive).
  void ドライブ変更(const QString& ドライブ);

  QLabel* Label1;
  QLabel* Label現在の税率名;
  QLabel* Label現在のドライブ;
  QLabel* 新しい税率名;
  QLabel* Label変更後のドライブ;
  QGroupBox* Frame1;
  QComboBox* Drive1;
  FolderList* Dir1;
  QGroupBox* Frm追加枠;
  QLabel* Label2;
  QLineEdit* Txt追加フォルダー;
  QPushButton* Com設定完了;
  QPushButton* Comキャンセル;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void 表示時();
  void ドライブ一覧作成();
  bool ドライブ選択(const QString& ルート, bool 開始時);
  void フォルダー変更(const QString& パス);
  void 設定完了();

  QString 結果パス;
  QString 前のドライブ_;
};
using 補_エクスポート先変更 = ExportFolderDialog;

// The entry point of every export: the chooser from the data folder; the
// chosen folder is created when it is missing (one that cannot be made is
// reported and counts as "キャンセル").
QString FUN保存先フォルダー選択();
