#pragma once
// The start-up sequence: from no open data to open books with the working
// month and date fixed and the main printer chosen.
#include <QString>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

// What the sequence asks of the windows; the shell sets them, tests record.
struct 起動時画面 {
  std::function<void(const QString&)> 題名設定;  // the main window's caption
  // The server-error dialog: "再度", "変更", "終了" or "".
  std::function<QString(const QString& データ領域, int 番号, const QString& 内容)> サーバーエラー;
  std::function<void()> データ領域変更;  // 補_データ領域変更, modal
  std::function<void()> スプラッシュ閉じる;
  std::function<void(bool)> 点検中表示;    // the splash's printer-probe label
  std::function<void(bool)> コピー中表示;  // the splash's copying label
  std::function<void()> 年号画面;          // 年号の変更, modal
  std::function<void(const QString&)> メニュー日付表示;
  std::function<void()> 復元;              // the backup screen in restore mode
  std::function<void()> カスタマディスプレイ初期化;
  std::function<void()> 待機処理;          // lets pending window events run
  // While the book is busy: the windows paint, user input waits.
  std::function<void()> 使用中待機;
  // While the journal tables are checked fully (true), and after (false).
  std::function<void(bool)> 全点検表示;
  // After the start, damage met in the book: runs the given road once the
  // work that met it has returned and no box is up, the screens closed
  // first and the menu screen shown after.
  std::function<void(std::function<void()>)> 損傷時の案内;
};

// Installs the hooks; returns the previous ones.
起動時画面 起動時画面設定(起動時画面 画面);

// One of the hooks, where it is set: a test leaves most of them unset.
template <typename F, typename... A>
void 呼ぶ(const F& f, A&&... a) {
  if (f) f(std::forward<A>(a)...);
}

// How the start-up waits for a book another workstation holds: tries of
// 間隔ms each (SQLite's busy wait), with 使用中待機 between them, then
// 帳簿使用中メッセージ asks whether to try again. The open book gets the
// ordinary wait back.
struct 起動時使用中待ち {
  int 間隔ms = 100;
  int 回数 = 50;
};
// Sets it; returns the previous one.
起動時使用中待ち 起動時使用中待ち設定(起動時使用中待ち 待ち);

// 呼出し区分 "初回" (first start, after a restore) or "再回" (after a
// data-folder change or the initial setup, which skips the printer probe and
// the customer display). Returns when the books are open and checked; ends
// the program where a message says so.
void 起動時処理(const QString& 呼出し区分);

// A failure of a start file in the shop's words, naming the file and its
// cause (and its owner, where it is another user's), with the technical
// text for behind the detail button.
struct 起動時障害文面 {
  QString 本文;
  QString 詳細;
};
起動時障害文面 起動時障害文(const std::exception_ptr& 例外);

// A failure of the start that its steps do not meet themselves (a settings
// file that cannot be read, the memory run out): a box naming the file and
// its cause (the technical text behind its detail button), then the end,
// the start's marks removed.
[[noreturn]] void 起動時の障害で終了(const std::exception_ptr& 例外);

// From now on a read or write that meets damage in the open book (after
// the start, which names damage itself) hands 帳簿損傷時の道 to
// 損傷時の案内, once.
void 帳簿損傷の見張り();
// The book closed, the damaged-book dialog of the start and its road
// (restore, another data folder, or the end), then the start again.
void 帳簿損傷時の道();

// Messages of the sequence, with their line breaks.
QString 起動メッセージA(const QString& プログラム版, const QString& データ版);
QString 起動メッセージB(const QString& プログラム版, const QString& データ版);
QString 起動メッセージE();
QString 起動メッセージI();

// The working date of step 12 for a 起動時の日付選択 value and today.
QString 起動時処理日付(const QString& 日付選択, const QString& 最新月, const QDate& 今日);
