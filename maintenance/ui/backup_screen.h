#pragma once
// The backup screen. It is also the road out of the program on a
// stand-alone or server workstation: in exit mode it backs up and ends, ends
// at once, or goes back.
#include <QDialog>
#include <QString>
#include <exception>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class BackupScreen : public QDialog {
  Q_OBJECT
 public:
  explicit BackupScreen(QWidget* parent = nullptr);

  // What Com実行 does: "バックアップ" or "復元".
  QString 処理区分;
  // The caller's kind; "Sorvane終了" is exit mode, "キャンセル" after going back.
  QString 終了区分;
  // "完了" once a restore has been carried out; empty otherwise.
  QString 処理結果;

  // Sets the screen up for the caller's mode and kind (before it is shown).
  void 区分設定(const QString& 区分);
  void 終了区分設定(const QString& 区分);

  void Commboboxバックアップ先保存へバックアップ先リストセット();
  // The copy with its busy state on the screen; 0 complete, 1 failed.
  int バックアップ実行(const QString& 先);
  // The restore with its busy state; 0 complete (処理結果 "完了"), 1 not.
  int 復元実行(const QString& 先);
  QString FUNファイル設定(const QString& パス);

  // Set when the user ended the program with the End key.
  bool 即終了() const { return 即終了_; }
  // An end of the program requested while the screen was running.
  std::exception_ptr 終了要求() const { return 終了要求_; }

  QFrame* Frame_A;
  QGroupBox* Frame1;
  QRadioButton* Option_B;
  QLabel* Lbl_B;
  QRadioButton* Option_R;
  QLabel* Lbl_R;
  QGroupBox* Frm主枠;
  QLabel* Image0;
  QLabel* Label1;
  QLabel* Lbl帳簿の場所;
  QLabel* Image2;
  QGroupBox* Frame2;
  QComboBox* Comboバックアップ先;
  QLabel* Image1;
  QPushButton* Com追加保存;
  QPushButton* Com削除;
  QPushButton* Com変更;
  QPushButton* Com_PASS既定値保持;
  QPushButton* Com実行;
  QLabel* Lbl_A;
  QPushButton* Com戻る;
  QLabel* Lbl_ESC;
  QPushButton* Com終了;
  QLabel* Lbl_END;
  QLabel* Lbl実行中;

  // Every way out keeps the window's place for the next opening.
  void done(int r) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // The close box: leaves with 終了区分 as it is.
  void reject() override;

 private:
  void バックアップモード();
  void 復元モード();
  void 一覧ボタン表示();
  void 一覧ボタン隠す();
  void 画像設定(QLabel* image, const QString& ファイル名);
  bool 箱に入力中() const;
  bool キー(const QKeyEvent* event);

  void Com実行_Click();
  void Com戻る_Click();
  void Com終了_Click();
  void Com追加保存_Press();
  void Com削除_Press();
  void Com変更_Press();
  void Com_PASS既定値保持_Press();

  template <class F>
  void 保護(F&& f);

  // What the list put into the destination box.
  QString 一覧の表示_;
  bool 即終了_ = false;
  std::exception_ptr 終了要求_;
};
using 補_バックアップ = BackupScreen;

// Shows the screen modal. 区分 "バックアップ", "復元" or "選択" (both
// options); 終了区分 "Sorvane終了" for the exit road, else "通常". Returns
// with 終了区分 as the screen left it ("キャンセル" when the user went back);
// in exit mode it returns only then: otherwise it saves the main window's
// placement, puts Caps Lock back as it was at start and ends the program.
// After a restore the start-up sequence runs again and the menu screen
// comes up, except on the start-up road (起動中), which reruns itself.
void バックアップor復元(QString& 区分, QString& 終了区分, QWidget* 親 = nullptr, bool 起動中 = false);
