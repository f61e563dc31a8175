#pragma once
// The data-folder change: points this workstation at another data folder,
// as a stand-alone or server computer or as a client, and opens the books
// there.
#include <QDialog>
#include <QString>
#include <cstdint>

#include "platform/ui/deferred_error.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class DataFolderChangeScreen : public QDialog {
  Q_OBJECT
 public:
  explicit DataFolderChangeScreen(QWidget* 親 = nullptr);

  // The folder chosen with the folder dialog followed by 帳簿ファイル名, or
  // "キャンセル".
  QString FUNファイル設定();
  // Record 3 of DBPS.dat from the number box.
  void コンピュータの番号書込み();
  // The stored number when the current data folder is a network folder, else 0.
  int16_t コンピュータの番号読み込み();
  // A client may only stay a client: the server option is disabled and the
  // client option selected.
  void クライアント側に固定();

  // Modal; an error or the program's end inside a handler reaches the caller
  // here, after the screen has left its loop.
  int exec() override;

  QLabel* Label1;
  QLabel* Label現在のドライブ;
  QLineEdit* Txt追加フォルダー;
  QPushButton* Com変更開始;
  QLabel* Label2;
  QLabel* Label8;
  QLabel* Lbl記入例;
  QGroupBox* Frame役割;
  QRadioButton* Optionサーバー側;
  QRadioButton* Optionクライアント側;
  QGroupBox* Frame番号;
  QLineEdit* Txtネットワーク番号;
  QPushButton* Com設定完了;
  QPushButton* Comキャンセル;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void 起動時表示();
  void 選択(QRadioButton* option);
  void 文面適用(bool サーバー側);
  void Com変更開始_Click();
  void Com設定完了_Click();
  template <class F>
  void 保護(F&& f);

  例外保留 保留_;
};
using 補_データ領域変更 = DataFolderChangeScreen;
