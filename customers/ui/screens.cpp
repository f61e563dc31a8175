#include "customers/ui/screens.h"

#include "common/ui/screen_registry.h"
#include "customers/ui/dm_print_screen.h"
#include "customers/ui/extraction_screen.h"
#include "customers/ui/label_sheet_screen.h"

void 顧客画面登録() {
  // Modeless, one instance: the menus bring the open one to the front.
  screen_registry::型登録<顧客_抽出>(QStringLiteral("顧客_抽出"));
  screen_registry::型登録<顧客_DM印刷>(QStringLiteral("顧客_DM印刷"));
  screen_registry::型手続き登録<顧客_DM印刷>(QStringLiteral("顧客_DM印刷"), QStringLiteral("DM印刷入口"),
                                          [](顧客_DM印刷& s, const QStringList& a) { s.DM印刷入口(a.value(0)); });
  // Modal: the sheet editor opens itself inside its procedure. Its first
  // argument is the number in use, the rest the targets' customer IDs; the
  // DM screen it draws on is the open one.
  screen_registry::型登録<ラベル用紙設定>(QStringLiteral("ラベル用紙設定"), false);
  screen_registry::型手続き登録<ラベル用紙設定>(
      QStringLiteral("ラベル用紙設定"), QStringLiteral("Funラベル番号設定"), [](ラベル用紙設定& s, const QStringList& a) {
        QWidget* 呼出し元 = s.parentWidget() && s.parentWidget()->objectName() == QStringLiteral("顧客_DM印刷")
                                ? s.parentWidget()
                                : screen_registry::表示中(QStringLiteral("顧客_DM印刷"));
        return s.Funラベル番号設定(a.value(0), 呼出し元, a.mid(1));
      });
}
