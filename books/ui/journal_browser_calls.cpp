/*
 * Passes the browser's actions on a journal to the entry screen, the view screen or the month-move
 * dialog.
 */
#include "books/ui/journal_browser_calls.h"

#include "books/journal_browser.h"
#include "books/ui/journal_browser_month_move.h"
#include "books/ui/journal_reopen.h"
#include "books/ui/journal_view_screen.h"

namespace 仕訳閲覧呼出し {

std::function<void(const QString&, const QString&)> 仕訳修正画面呼出し;
std::function<int16_t(QString&)> 処理実行中点検;
std::function<bool()> 入力画面有無;

// The entry screen is the main window's, not the caller's.
void 修正画面呼出し(const QString& 番号, const QString& モード, QWidget*) {
  // A set hook replaces the built-in route entirely.
  if (仕訳修正画面呼出し) return 仕訳修正画面呼出し(番号, モード);
  仕訳入力画面で開く(番号, 仕訳の処理項目(番号), モード);
}

void 画面表示(const QString& 番号, QWidget* parent) {
  // Without a view screen to show it on, the request is dropped quietly.
  if (JournalViewScreen* v = JournalViewScreen::表示先(parent)) v->各伝票の表示(番号);
}

void 処理月移転(const QString& 番号, QWidget* parent) { JournalMonthMoveDialog::処理月移転(番号, parent); }

}  // namespace 仕訳閲覧呼出し
