#include "counter/ui/screens.h"

#include <QApplication>

#include "books/ui/journal_reopen.h"
#include "books/ui/voucher_frame.h"
#include "common/globals.h"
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
  {
    using screen_registry::型手続き登録;
    const QString 伝票 = QStringLiteral("会計_仕入売上処理");
    型手続き登録<SlipScreen>(伝票, "新規入力", [](SlipScreen& s, const QStringList& a) {
      QString モード = a.value(1);
      s.新規入力(a.value(0), モード);
    });
    // A refused reopen (too many lines, a kind the slip does not take)
    // leaves no hidden slip behind to be found by the busy check.
    型手続き登録<SlipScreen>(伝票, "SUB修正", [](SlipScreen& s, const QStringList& a) {
      QString モード = a.value(0);
      const bool 開いた = s.SUB修正(モード, a.value(1));
      if (!開いた && !s.isVisible()) {
        現在処理項目.clear();
        s.close();
        if (!s.testAttribute(Qt::WA_DeleteOnClose)) s.deleteLater();
      }
      return 開いた;
    });
    型手続き登録<SlipScreen>(伝票, "仕客呼出し", [](SlipScreen& s, const QStringList& a) {
      QString v = a.value(0);
      s.仕客呼出し(v);
    });
    型手続き登録<SlipScreen>(伝票, "売り先をフリー客にセット",
                             [](SlipScreen& s, const QStringList& a) { s.setWalkInCustomer(a.value(0)); });
    型手続き登録<ReceiptFormScreen>(QStringLiteral("レシート領収書"), "領収書発行初期画面",
                                    [](ReceiptFormScreen& s, const QStringList&) { s.領収書発行初期画面(); });
  }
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
