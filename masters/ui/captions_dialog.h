#pragma once
// 補_各マスター分類目的名設定: the shop's own captions of the three product
// classifications, up to four characters each, stored in the settings
// "分類1".."分類3". Modal. It does not reload the program-wide captions
// itself: its opener calls 分類名読込み once it has closed (分類目的名変更
// does both).
#include <QDialog>
#include <array>

#include "platform/ui/deferred_error.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CaptionsDialog : public QDialog {
  Q_OBJECT
 public:
  // Loads the current captions (分類名読込み) into the options and boxes
  // and stands centred over the main window.
  explicit CaptionsDialog(QWidget* parent = nullptr);

  // A database failure of the save closes the dialog and is raised here.
  int exec() override;

  // Checks the three captions, asks, writes them and closes; a refusal or
  // No keeps the dialog open and writes nothing.
  void Com保存_Click();

  QGroupBox* Frame1;
  // Element i shows the caption of classification i + 1; only for display.
  std::array<QRadioButton*, 3> Option1;
  std::array<QLineEdit*, 3> Txt新分類名;
  QLabel* Label説明;
  QPushButton* Com保存;
  QPushButton* Comキャンセル;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  例外保留 保留_;
};
using 補_各マスター分類目的名設定 = CaptionsDialog;

// The caption button's road: shows the dialog modally, then reloads
// 分類1見出し..分類3見出し so that screens opened afterwards show what was
// saved.
void 分類目的名変更(QWidget* 親 = nullptr);
