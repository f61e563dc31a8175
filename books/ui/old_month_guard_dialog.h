#pragma once
// 補_月度外のデータ変更監視: the guard's dialog on the road of every save and
// delete of the entry screens. Each operation places the dialog at the given
// screen position (twips), decides through books/old_month_guard.h and
// answers true at once, shows a refusal (false) or asks (続行する true,
// 戻る or the window frame false).
#include <QDialog>
#include <cstdint>

#include "books/old_month_guard.h"

class QLabel;
class QPushButton;
class QGroupBox;

class MonthGuardDialog : public QDialog {
  Q_OBJECT
 public:
  explicit MonthGuardDialog(QWidget* parent = nullptr);

  static bool FUN変更可否確認(const QString& 処理年月, int32_t& 編集可能月数, const QString& 仕訳番号,
                              const QString& 目的, double 左, double 上);
  static bool FUN以前の月度のデータ変更か点検(const QString& 処理年月, const QString& 仕訳番号, double 左, double 上);
  static bool FUN以前の月度のデータ削除前の点検(const QString& 仕訳番号, double 左, double 上);

  // Shows the case (nothing for a pass) and gives the answer.
  bool 判定表示(const 月度監視判定& 判定);

  QLabel* Labe_MSG1;
  QGroupBox* Frame1;
  QLabel* Labe_MSG2;
  QLabel* Labe_MSG3;
  QLabel* Labe_MSG4;
  QLabel* Labe_MSG5;
  QLabel* Label_KMS;
  QPushButton* ComOK;
  QPushButton* ComNO;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void 位置設定(double 左, double 上);
  bool answer_ = false;
};
using 補_月度外のデータ変更監視 = MonthGuardDialog;

// The guard on an entry screen's road, its dialog just below the month box
// 月度欄; true when the work may go on. A save into 処理年月: refused, the
// focus goes to 戻り先. The deletion of the journal 番号: the guard's two
// checks (refused, the focus goes to 保存 or 閉じる), the warning on an
// automatic transfer of the year's profit and the two confirmations.
bool 保存月度監視(const QString& 処理年月, const QString& 仕訳番号, QWidget* 月度欄, QWidget* 戻り先);
bool 削除前確認(const QString& 番号, const QString& 処理年月, QWidget* 月度欄, QWidget* 保存, QWidget* 閉じる);
// The warning before the stored journal 仕訳番号 is moved into 処理年月, as
// a correction into that month is warned, its dialog centred over the
// window of 移転画面.
bool 移転月度監視(const QString& 処理年月, const QString& 仕訳番号, QWidget* 移転画面);
