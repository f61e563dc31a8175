#include "counter/ui/screens.h"

#include <QApplication>

#include "books/ui/journal_reopen.h"
#include "books/ui/voucher_frame.h"
#include "common/globals.h"
#include "common/ui/screen_registry.h"
#include "common/ui/wait_window.h"
#include "counter/cash_drawer.h"
#include "counter/delivery_note.h"
#include "counter/instalment_terms_args.h"
#include "counter/ui/breakdown_dialog.h"
#include "counter/ui/instalment_rates_screen.h"
#include "counter/ui/instalment_screen.h"
#include "counter/ui/receipt_chooser.h"
#include "counter/ui/receipt_form_screen.h"
#include "counter/ui/receipt_settings.h"
#include "counter/ui/slip_screen.h"
#include "platform/event_pump.h"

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
    // The instalment window shows itself modal inside each procedure.
    const QString 割賦 = QStringLiteral("会計_割賦入力");
    型手続き登録<InstalmentScreen>(割賦, "SUB入力", [](InstalmentScreen& s, const QStringList& a) {
      割賦入力引数 x = 割賦入力引数::読む(a);
      s.SUB入力(x.顧客ID, x.仕訳番号, x.条件, x.利率, x.商品, x.売上処理年月, x.売上日付);
      return 割賦条件文字列(x.条件, x.利率);
    });
    型手続き登録<InstalmentScreen>(割賦, "シミュレーション", [](InstalmentScreen& s, const QStringList& a) {
      s.シミュレーション(a.value(0), a.value(1), a.value(2));
    });
    型手続き登録<InstalmentScreen>(割賦, "クレジット詳細表示", [](InstalmentScreen& s, const QStringList& a) {
      s.クレジット詳細表示(a.value(0), a.value(1), a.value(2));
    });
    const QString 金利表 = QStringLiteral("会計_割賦金利表");
    型手続き登録<RateTableScreen>(金利表, "金利表編集", [](RateTableScreen& s, const QStringList&) { s.金利表編集(); });
    // The rate and the count come back as two texts.
    型手続き登録<RateTableScreen>(金利表, "FUN金利利率", [](RateTableScreen& s, const QStringList&) {
      QString 回数;
      const float r = s.FUN金利利率(回数);
      return QStringList{QString::number(double(r), 'g', 9), 回数};
    });
    型手続き登録<ReceiptFormScreen>(QStringLiteral("レシート領収書"), "領収書発行初期画面",
                                    [](ReceiptFormScreen& s, const QStringList&) { s.領収書発行初期画面(); });
  }
  // Their procedures read them after they close; the callers delete them.
  screen_registry::型登録<会計_割賦入力>(QStringLiteral("会計_割賦入力"), false);
  screen_registry::型登録<会計_割賦金利表>(QStringLiteral("会計_割賦金利表"), false);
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
                          事象::描画処理();
                        }});
}
