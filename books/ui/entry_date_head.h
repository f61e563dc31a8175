#pragma once
// The date head of the books-entry screens (the slip and the three
// vouchers): the year, month and day boxes with the day's ▲▼ buttons and the
// month-area box with its three options. Each screen makes its own controls
// and chooses its month option itself; the keys, the focus steps and the
// boxes' checks on leaving are these, the same on all four.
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
  bool* 検証中 = nullptr;  // the screen's: set while a message is up, so the leave steps wait
  QString *年前値 = nullptr, *月前値 = nullptr, *日前値 = nullptr;  // the texts as the focus entered
  // The screen's month area ("gee mm") of a date, and its choice of an option (-1, 0, +1).
  std::function<QString(const QString& 日付)> 月度算出;
  std::function<void(int 選択)> 月度選択;
  bool 空欄を戻す = false;  // an emptied month or day box gets its text back (the vouchers)
  bool 日を二桁に = true;   // the day box is written back as two digits

  void 日付ボタン接続();     // ▲ and ▼ step the day back and on
  QString 画面日付() const;  // "年/月/日" as typed
  QString 処理年月() const;  // the month box as "yyyymm", "ER" when it reads none
  int 現月度() const;        // the option checked: -1, 0, +1
  // The month the box shows, counted from the one that holds the date: a
  // stored slip shows its own month, which may stand further off than the
  // options reach; the arrow keys step one month from there.
  int 表示の月度() const;
  // Up/PageUp and Down/PageDown step the date or the option, Enter goes on.
  // Nothing when w is none of the head's boxes, else whether it was used.
  std::optional<bool> キー(QWidget* w, QKeyEvent* k);
  // A date box keeps and selects its text (the day shows its buttons), the
  // month box shows its options; false for any other control.
  bool 入り(QWidget* w);
  // A date box checks the date and rewrites itself and the month area, the
  // month box hides its options; false for any other control.
  bool 出(QWidget* w);
  // True when the boxes read as a date; else the reason and 欄 gets 前値 back.
  bool 日付確認(QLineEdit* 欄, const QString& 前値);
  void 日付増減(const QString& 単位, int 増減);
};
