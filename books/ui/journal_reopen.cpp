#include "books/ui/journal_reopen.h"

#include "books/ui/voucher_frame.h"
#include "books/voucher.h"
#include "common/globals.h"
#include "common/ui/screen_place.h"
#include "common/ui/screen_registry.h"
#include "platform/msgbox.h"

using msgbox::MsgBox;

void 仕訳修正画面呼出し(const QString& 仕訳番号, const QString& 入力モード) {
  QString 番号 = 仕訳番号.trimmed();
  QString 区分 = 現在処理項目;
  仕訳行配列 行;
  if (入力モード == "修正入力1" || 入力モード == "再使用入力") {
    // Ledgers hold the number as a whole number; journals are keyed by 8 digits.
    番号 = 番号.rightJustified(8, u'0');
    int16_t 担当者 = 0, 部門1 = 0;
    仕訳明細読込み(番号, 行, 担当者, 部門1);
    区分 = FUN処理項目判定(行);
  } else if (入力モード == "簡単入力") {
    簡単仕訳雛形 雛形;
    if (簡単仕訳雛形読込み(番号, 雛形, 行)) 区分 = 雛形.処理項目.trimmed();
    if (区分.trimmed().isEmpty()) 区分 = FUN処理項目判定(行);
  } else if (入力モード == "見積入力" || 入力モード == "仮納品書入力") {
    if (QWidget* q = screen_registry::表示中(QStringLiteral("見積書作成"))) q->close();
    区分 = QStringLiteral("売上");
  }
  仕訳入力画面で開く(番号, 区分, 入力モード);
}

std::function<void(const QString&, const QString&, QWidget*)> 伝票画面修正呼出し;

void 仕訳入力画面で開く(const QString& 番号, const QString& 区分, const QString& 入力モード) {
  static const QStringList 既知{"売上", "仕入", "在庫調整", "売掛入金", "売掛振替", "買掛支払", "買掛振替",
                                "他入金", "他出金", "口座の入金", "口座の出金", "その他振替"};
  if (!既知.contains(区分)) {
    // A template is known by its registration number, not a journal number.
    const QString 番号名 = 入力モード == "簡単入力" ? QStringLiteral("登録番号") : QStringLiteral("仕訳番号");
    MsgBox(番号名 + " [ " + 番号 + " ] の 処理項目が 判定出来ないため 開けません", msgbox::vbOKOnly + msgbox::vbExclamation);
    return;
  }
  現在処理項目 = 区分;
  const QString 画面名 = 処理項目の入力画面(区分);
  QWidget* w = screen_registry::表示中(画面名);
  // An entry screen is the main window's, never inside its caller's frame.
  if (!w) w = screen_registry::作成(画面名, screen_place::主画面());
  現在処理項目 = 区分;
  QString モード = 入力モード, 修正番号 = 番号;
  // The entry screen shows itself in SUB修正, or goes when it refuses.
  QPointer<QWidget> 画面 = w;
  screen_registry::呼出し(w, QStringLiteral("SUB修正"), {モード, 修正番号});
  if (!画面) return;
  if (screen_registry::未構築(w)) w->show();
  w->raise();
  w->activateWindow();
}
