#pragma once
// The date head the books-entry screens share (the slip and the three
// vouchers): the year, month and day boxes with the day's ▲▼ buttons, and
// the month-area box with its three options above the slip number. Each
// screen makes and places its own controls and keeps its own rules for the
// month and day boxes and for choosing an option; this holds the keys, the
// focus steps, the date check and the year box's end that are the same on
// all of them.
#include <QString>
#include <functional>
#include <optional>

class QKeyEvent;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

struct 帳簿日付欄 {
  QWidget* 画面 = nullptr;
  QLineEdit *Txt年 = nullptr, *Txt月 = nullptr, *Txt日 = nullptr, *Txt月度 = nullptr, *Txt伝票番号 = nullptr;
  QPushButton *Com日付UP = nullptr, *Com日付DOWN = nullptr;
  QRadioButton *Option月度前月 = nullptr, *Option月度当月 = nullptr, *Option月度次月 = nullptr;
  // The screen's: set while a message of its own is up, so that the focus
  // it takes does not run the boxes' leave steps.
  bool* 検証中 = nullptr;
  // Where the boxes' texts are kept as the focus enters them.
  QString *年前値 = nullptr, *月前値 = nullptr, *日前値 = nullptr;
  // The screen's month area ("gee mm") of a date text, and its choice of
  // the option -1 (previous), 0 or +1 (next month area).
  std::function<QString(const QString& 日付)> 月度算出;
  std::function<void(int 選択)> 月度選択;

  // Clicking ▲ or ▼ steps the day back or on.
  void 日付ボタン接続();
  QString 画面日付() const;  // "年/月/日" as typed
  QString 処理年月() const;  // the month box as "yyyymm", "ER" when it reads none
  int 現月度() const;        // the option checked: -1, 0, +1
  // A key on the date boxes or the month box: Up/PageUp and Down/PageDown
  // step the date or the option, Enter goes on to the next box. Nothing
  // when w is none of them, else whether the key was consumed.
  std::optional<bool> キー(QWidget* w, QKeyEvent* k);
  // The focus entering a date box (its text kept and selected; the day
  // shows its buttons) or the month box (its options show). False for any
  // other control.
  bool 入り(QWidget* w);
  // The month box losing the focus hides its options; false for any other.
  bool 月度欄出(QWidget* w);
  void 日付増減(const QString& 単位, int 増減);
  // True when the boxes read as a date; else the reason is shown and 欄
  // gets 前値 back.
  bool 日付確認(QLineEdit* 欄, const QString& 前値);
  // The year box written back with its era letter and the month area redone.
  void 年欄終了();
};
