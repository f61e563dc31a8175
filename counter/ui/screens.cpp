#include "counter/ui/screens.h"

#include <QApplication>

#include "books/ui/journal_reopen.h"
#include "books/ui/voucher_frame.h"
#include "common/ui/screen_registry.h"
#include "common/ui/wait_window.h"
#include "counter/cash_drawer.h"
#include "counter/delivery_note.h"
#include "counter/ui/breakdown_dialog.h"
#include "counter/ui/receipt_chooser.h"
#include "counter/ui/receipt_form_screen.h"
#include "counter/ui/receipt_settings.h"
#include "counter/ui/slip_screen.h"

void 窓口画面登録() {
  // The vouchers' F10 opens this workstation's drawer.
  伝票ドロワー処理 = [] { ドロワーOPEN::ドロワーを開く(); };
  screen_registry::型登録<会計_仕入売上処理>(QStringLiteral("会計_仕入売上処理"));
  // The books reopen a stored slip through its own SUB修正.
  伝票画面修正呼出し = [](const QString& 入力モード, const QString& 番号, QWidget* parent) {
    const QString 名 = QStringLiteral("会計_仕入売上処理");
    QWidget* w = screen_registry::表示中(名);
    if (!w) w = screen_registry::作成(名, parent);
    auto* s = qobject_cast<SlipScreen*>(w);
    if (!s) return;
    QString モード = 入力モード;
    s->SUB修正(モード, 番号);
  };
  // Its caller reads it after it closes and deletes it.
  screen_registry::型登録<商品内訳コメント>(QStringLiteral("商品内訳コメント"), false);
  screen_registry::型登録<設定_レシート発行>(QStringLiteral("設定_レシート発行"));
  screen_registry::型登録<設定_納品書発行>(QStringLiteral("設定_納品書発行"));
  screen_registry::型登録<レシート領収書>(QStringLiteral("レシート領収書"));
  screen_registry::型登録<レシート領収書発行データ選択>(QStringLiteral("レシート領収書発行データ選択"));
  // The delivery note's printer probe shows the shared wait window.
  納品書::待機窓口設定({[](double 大きさ, const QString& 文) { 待機中表示(大きさ, 文); },
                        [] {
                          待機終了();
                          QApplication::processEvents();
                        }});
}
