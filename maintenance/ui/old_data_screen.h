#pragma once
// Thinning the books: the user picks a month; it and every earlier month
// are deleted and carried forward into it.
#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

class OldDataScreen : public QDialog {
  Q_OBJECT
 public:
  explicit OldDataScreen(QWidget* 親 = nullptr);

  // "yyyymm" of the picked month; blank until a row is picked.
  QString 削除対象年月;

  void リストBOXへ処理月一覧表示();
  void プログレスバー移動表示(int 値);

  QLabel* Label1;
  QLabel* Label3;
  QListWidget* List1;
  QLabel* Lbl年;
  QLabel* Lbl年名;
  QLabel* Lbl月;
  QLabel* Lbl月名;
  QLabel* Label4;
  QLabel* LblMSG;
  QFrame* Frm_COMAND;
  QPushButton* Com実行;
  QPushButton* Comキャンセル;
  QFrame* Frm実行中;
  QLabel* Lbl実行中;
  QLabel* Label2;
  QProgressBar* ProgressBar1;
  QLabel* LblSIZE;
  QLabel* LblCOUNT;

 protected:
  // Esc and the close box wait while a run goes on.
  void reject() override;

 private:
  template <class F>
  void 保護(F&& f);
  void List1_Click();
  void Com実行_Click();
  void 描画();
  QStringList 月一覧_;
  bool 実行中_ = false;
};
using 補_古いデーター削除 = OldDataScreen;
