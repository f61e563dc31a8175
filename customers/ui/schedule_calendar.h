#pragma once
// 予定カレンダー日々: one business month as day cells and, beside them, 91
// appointment rows from a chosen day on, edited in place. Modal.
#include <QDate>
#include <QDialog>
#include <QString>
#include <QVector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

class ScheduleCalendarScreen : public QDialog {
  Q_OBJECT
 public:
  explicit ScheduleCalendarScreen(QWidget* parent = nullptr);
  static constexpr int 行数 = 91;

  void 起動時予定表表示(const QDate& 今日);
  // Redraws the cells of the month in the boxes and the list from 日 (0:
  // the business month's first day).
  void 予定一覧表示(int 日);
  void 予定データ書換え(int 行);
  void 予定行追加(int 行);
  QString FUN毎月の年月日確定(int 行);

  // The controls' handlers.
  void 日_Click(int k);
  void Com前年_Click();
  void Com次年_Click();
  void Com前月_Click();
  void Com次月_Click();
  void Txt年度入力_Enter();
  void Txt年度入力_LostFocus();
  void Txt月入力_Enter();
  void Txt月入力_LostFocus();
  void Com予定編集_Press();
  void Com行追加_Press();
  void Com予定月定期設定_Click();

  QString 締日基準年月;
  QVector<QString> 行予定ID, 行毎月予定ID;
  int 現在行 = 0;
  QString 編集前の値;
  QString 入力前の値;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void done(int r) override;
  void showEvent(QShowEvent* e) override;

 private:
  void 予定設定画面表示(int 行);
  void 日々予定設定画面表示(int 行);
  void 行に入った(QLineEdit* box, int 行);
  void 行を出た(QLineEdit* box, int 行);
  void 変更取込み(QLineEdit* box, int 行);
  int 行番号(QObject* o) const;
  bool 範囲内(int 年, int 月) const;
  int 一行目の日() const;

  QLineEdit* Txt年度入力 = nullptr;
  QLineEdit* Txt月入力 = nullptr;
  QPushButton* Com次月 = nullptr;
  QPushButton* Com予定編集 = nullptr;
  QPushButton* Com行追加 = nullptr;
  QCheckBox* Check予定表示 = nullptr;
  QScrollArea* Picture2 = nullptr;
  QVector<QLabel*> Lbl日;  // 1..42; 0 unused
  QVector<QLineEdit*> Txt日付, Txt担当者, Txt開始時刻, Txt用件, Txt相手場所;
  bool 抑止_ = false;
};
using 予定カレンダー日々 = ScheduleCalendarScreen;
