#pragma once
// 予定設定日々 and 予定設定月々: one appointment of 予定_日常 or 予定_毎月
// opened for entry, change or deletion. Modal; a fresh dialog per opening.
#include <QDate>
#include <QDialog>
#include <QString>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

class AppointmentDialog : public QDialog {
  Q_OBJECT
 public:
  AppointmentDialog(bool 毎月, QWidget* parent = nullptr);

  // Opens the appointment of that key ("00000000": a new one on 日付 or
  // 日) and returns when the dialog has closed. A key not in the table
  // beeps and shows nothing.
  void 予定表示(const QString& 予定ID, const QDate& 日付);
  void 予定表示(const QString& 予定ID, const QString& 日);
  void 初期設定();

  void Combo開始時刻_LostFocus();
  void Combo終了時刻_LostFocus();
  void Com保存_Click();
  void Com予定削除_Click();
  void Com予定追加_Click();

  bool 毎月() const { return 毎月_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  bool 開く(const QString& 予定ID, const QDate& 日付, const QString& 日);
  QString 時刻点検(const QString& s) const;
  bool 既存() const;
  QString 表() const;

  bool 毎月_;
  QDateEdit* DTPicker1 = nullptr;
  QComboBox* Combo日付 = nullptr;
  QComboBox* Combo開始時刻 = nullptr;
  QComboBox* Combo終了時刻 = nullptr;
  QComboBox* Combo種類 = nullptr;
  QComboBox* Combo担当者 = nullptr;
  QLineEdit* Txt用件 = nullptr;
  QLineEdit* Txt相手先 = nullptr;
  QLineEdit* Txt用具 = nullptr;
  QLabel* Lbl予定ID = nullptr;
  QLabel* Lbl完了チェック日 = nullptr;
  QLabel* Label7 = nullptr;
  QPushButton* Com保存 = nullptr;
  QPushButton* Com予定削除 = nullptr;
  QPushButton* Com予定追加 = nullptr;
  QPushButton* Comキャンセル = nullptr;
};

struct 予定設定日々 : AppointmentDialog {
  explicit 予定設定日々(QWidget* parent = nullptr) : AppointmentDialog(false, parent) {}
};
struct 予定設定月々 : AppointmentDialog {
  explicit 予定設定月々(QWidget* parent = nullptr) : AppointmentDialog(true, parent) {}
};
