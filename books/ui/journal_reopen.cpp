#include "books/ui/journal_reopen.h"

#include "books/ui/voucher_frame.h"
#include "books/voucher.h"
#include "common/globals.h"
#include "common/ui/screen_registry.h"

void 仕訳修正画面呼出し(const QString& 仕訳番号, const QString& 入力モード) {
  // Ledgers hold the number as a whole number; journals are keyed by 8 digits.
  QString 番号 = 仕訳番号.trimmed().rightJustified(8, u'0');
  仕訳行配列 行;
  int16_t 担当者 = 0, 部門1 = 0;
  仕訳明細読込み(番号, 行, 担当者, 部門1);
  仕訳入力画面で開く(番号, FUN処理項目判定(行), 入力モード);
}

void 仕訳入力画面で開く(const QString& 番号, const QString& 区分, const QString& 入力モード, QWidget* parent) {
  const QString 画面名 = 処理項目の入力画面(区分);
  QWidget* w = screen_registry::表示中(画面名);
  if (!w) w = screen_registry::作成(画面名, parent);
  現在処理項目 = 区分;
  QString モード = 入力モード, 修正番号 = 番号;
  if (auto* v = qobject_cast<VoucherFrame*>(w)) {
    v->show();
    v->SUB修正(モード, 修正番号);
  } else if (auto* p = qobject_cast<PlaceholderScreen*>(w)) {
    p->呼出し(QStringLiteral("SUB修正"), {モード, 番号});
    p->show();
  } else {
    w->show();
  }
  w->raise();
  w->activateWindow();
}
