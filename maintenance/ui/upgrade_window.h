#pragma once
// The upgrade window: shown by the driver only, when the book of the data
// folder is older than the program. Its start button runs the upgrade on a
// work copy; a cancel ends the program.
#include <QDialog>
#include <QString>
#include <exception>

#include "maintenance/upgrade.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class UpgradeWindow : public QDialog {
  Q_OBJECT
 public:
  explicit UpgradeWindow(QWidget* parent = nullptr);

  // Empty after loading; "中止" after a cancel, "完了" after a run.
  QString 実行結果;
  // "有り" or "無し", as the driver found the settings table.
  QString 設定値テーブル有無;
  QString 作業フォルダー;

  // The driver's texts, before the window shows.
  void 文設定(const 更新画面文& t);
  // What Com開始 does; a failed step ends the program after its report.
  void 開始();
  // An end of the program requested inside a handler (tests intercept it).
  std::exception_ptr 終了要求() const { return 終了要求_; }
  bool 実行中() const { return 実行中_; }

  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Lbl実行状態;
  QLineEdit* Text1;
  QProgressBar* ProgressBar1;
  QPushButton* Com開始;
  QPushButton* Comキャンセル;

 public slots:
  void reject() override;
  void done(int r) override;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void キャンセル押下();
  void 守って(void (UpgradeWindow::*f)());
  bool 実行中_ = false;
  bool 終了済み_ = false;
  std::exception_ptr 終了要求_;
};
using Formデータバージョンアップ = UpgradeWindow;

// Shows the window modally with the driver's texts; rethrows an end of the
// program requested inside it.
void 更新画面を表示(const 更新画面文& t);
