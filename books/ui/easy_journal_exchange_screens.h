#pragma once
// The easy-journal exchange file's two screens: the export of the chart of
// accounts and the templates into ~/A_KANTAN or onto a removable medium,
// and the import that adds, replaces or restores templates from a chosen
// 簡単仕訳用データ.mdb.
#include <QDialog>
#include <functional>

#include "books/easy_journal.h"

class QLabel;
class QListWidget;
class QComboBox;
class QPushButton;
class QRadioButton;

class EasyJournalExportScreen : public QDialog {
  Q_OBJECT
 public:
  explicit EasyJournalExportScreen(QWidget* parent = nullptr);
  void 作成開始();

  // The root of the first mounted removable medium, empty when none is;
  // replaceable by tests.
  static std::function<QString()> 取外し媒体;

  QRadioButton* Optionハードディスク;
  QRadioButton* Optionフロッピーディスク;
  QPushButton* Com送信科目作成開始;
  QPushButton* Com科目作成開始キャンセル;
};
using 補_仕訳簡単データ送信 = EasyJournalExportScreen;

class EasyJournalImportScreen : public QDialog {
  Q_OBJECT
 public:
  explicit EasyJournalImportScreen(QWidget* parent = nullptr);

  // Shows the folder's subfolders and files.
  void フォルダー設定(const QString& フォルダー);
  void ファイル選択(const QString& 名前);
  void 取込み(const QString& 取込み区分);
  void 元に戻す();
  // 0 when the rows were copied, 1 when the book was left as it was.
  int データ書き写し(const QString& 取込み区分, const QString& 取込み元フォルダー);

  QComboBox* Drive1;
  QListWidget* Dir1;
  QListWidget* File1;
  QLabel* Lbl現在フォルダー;
  QLabel* Label変更後のドライブ;
  QLabel* Lblファイル名;
  QPushButton* Com追加;
  QPushButton* Com入換え;
  QPushButton* Com元に戻す;
  QPushButton* Com取込みキャンセル;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QString 現在_;
  // What the last データ書き写し copied.
  簡単仕訳::取込み結果 取込み結果_;
};
using 補_仕訳簡単データ受信 = EasyJournalImportScreen;
