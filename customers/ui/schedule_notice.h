#pragma once
// 予定お知らせ: the reminder of today's, the coming and the overdue
// appointments, shown at start and from the menu; it closes itself after
// 301 seconds, writing the done marks the user has set.
#include <QDialog>
#include <QString>
#include <functional>

class QKeyEvent;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

// With an empty mode (at start) it shows when something is due and
// 起動時予定表示 is on; with "強制" it shows while the setting is on.
void 予定確認(const QString& モード);

class ReminderDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ReminderDialog(QWidget* parent = nullptr);

  // Milliseconds of a clock that never goes back; tests set another.
  static std::function<qint64()> 経過時計;

  void 予定確_SUB(bool& 本日有り, bool& 先日有り, bool& 未処理有り);
  void ComOK_Click();
  void Com予定編集_Click();
  void Com印刷_Click();
  // The countdown's tick, run by Timer1 once a second.
  void Timer1_Timer();

 protected:
  // The reminder has no cancel button: Esc does nothing, so the marks set
  // are written only by 確認OK or the countdown.
  void keyPressEvent(QKeyEvent* e) override;

 private:
  QLabel* Lbl日付本日 = nullptr;
  QLabel* Lbl先日付A = nullptr;
  QLabel* Lbl先日付B = nullptr;
  QLabel* Label5 = nullptr;
  QListWidget* List1 = nullptr;
  QListWidget* List2 = nullptr;
  QListWidget* List3 = nullptr;
  QPushButton* ComOK = nullptr;
  QTimer* Timer1 = nullptr;
  qint64 閉鎖時刻 = 0;  // deadline on 経過時計
  bool 編集中_ = false;
};
using 予定お知らせ = ReminderDialog;
