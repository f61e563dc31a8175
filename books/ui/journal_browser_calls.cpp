#include "books/ui/journal_browser_calls.h"

#include "books/journal_browser.h"
#include "books/ui/journal_browser_month_move.h"
#include "books/ui/journal_view_screen.h"
#include "common/globals.h"
#include "common/ui/screen_registry.h"

namespace 仕訳閲覧呼出し {

std::function<void(const QString&, const QString&)> 仕訳修正画面呼出し;
std::function<int16_t(QString&)> 処理実行中点検;
std::function<bool()> 入力画面有無;

void 修正画面呼出し(const QString& 番号, const QString& モード, QWidget* parent) {
  if (仕訳修正画面呼出し) return 仕訳修正画面呼出し(番号, モード);
  現在処理項目 = 仕訳の処理項目(番号);
  const QString& k = 現在処理項目;
  QString 画面 = "会計_振替入力";
  if (k == "売上" || k == "仕入" || k == "在庫調整") 画面 = "会計_仕入売上処理";
  else if (k == "売掛入金" || k == "売掛振替" || k == "買掛支払" || k == "買掛振替") 画面 = "会計_売掛買掛処理";
  else if (k == "他入金" || k == "他出金" || k == "口座の入金" || k == "口座の出金") 画面 = "会計_他現金当座入出金";
  QWidget* w = screen_registry::作成(画面, parent);
  if (auto* p = qobject_cast<PlaceholderScreen*>(w)) p->呼出し("SUB修正", {モード, 番号});
  w->show();
}

void 画面表示(const QString& 番号, QWidget* parent) {
  if (JournalViewScreen* v = JournalViewScreen::表示先(parent)) v->各伝票の表示(番号);
}

void 処理月移転(const QString& 番号, QWidget* parent) { JournalMonthMoveDialog::処理月移転(番号, parent); }

}  // namespace 仕訳閲覧呼出し
