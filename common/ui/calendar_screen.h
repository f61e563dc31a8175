#pragma once
// The desk calendar of the menu: one month as six weeks of day cells under
// the month in era and Western form. Days can be marked by a click until
// another month is shown; nothing is kept or returned.
#include <QDialog>

class LabelArray;
class QLabel;
class QLineEdit;
class QPushButton;

class CalendarScreen : public QDialog {
  Q_OBJECT
 public:
  explicit CalendarScreen(QWidget* 親 = nullptr);

  void 日付クリア();
  void 日付表示();
  void 年月表示();

  // The title as last drawn: era form and Western form.
  QString 和暦表題() const { return 和暦_; }
  QString 西暦表題() const { return 西暦_; }
  QLabel* 日付(int i) const;  // Picture日付(i), 1 to 42
  QLabel* 曜日(int i) const;  // Picture曜日(i), 1 to 7
  bool 印付き(int i) const { return 印_[i]; }

  QWidget* Picture外枠;
  LabelArray* Picture曜日;
  LabelArray* Picture日付;
  QLineEdit* Txt年度入力;
  QLabel* Label年度入力;
  QPushButton* Com前年;
  QPushButton* Com次年;
  QLineEdit* Txt月入力;
  QLabel* Label月入力;
  QPushButton* Com前月;
  QPushButton* Com次月;
  QPushButton* Comキャンセル;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  bool event(QEvent* e) override;

 private:
  void 移動(int 年, int 月);
  bool 先読みキー(int key);
  void 入力確定(QLineEdit* box);
  void 日付クリック(int i);
  void 日背景(int i, bool 印);

  QString 和暦_, 西暦_;
  QString 入力前_;  // what a box held when it got the focus (one for both)
  bool 印_[43] = {};
  bool モーダルで非活性_ = false;
};
using カレンダー表示 = CalendarScreen;
