#include "shell/ui/screens.h"

#include "common/ui/date_entry_dialog.h"
#include "common/ui/era_screen.h"
#include "common/ui/screen_registry.h"
#include "maintenance/ui/data_folder_change_screen.h"
#include "masters/ui/captions_dialog.h"
#include "masters/ui/main_classes_screen.h"
#include "masters/ui/master_maintenance_screen.h"
#include "masters/ui/product_master_screen.h"
#include "masters/ui/supplier_order_screen.h"
#include "masters/ui/supplier_register_screen.h"
#include "shell/ui/menu_screen.h"
#include "shell/ui/server_error_dialog.h"

namespace {
template <class Screen>
void 登録(const QString& 名前, bool 閉じたら破棄 = true) {
  screen_registry::登録(名前, [閉じたら破棄](QWidget* parent) -> QWidget* {
    auto* w = new Screen(parent);
    if (閉じたら破棄) w->setAttribute(Qt::WA_DeleteOnClose);
    return w;
  });
}
}  // namespace

void 画面一覧登録() {
  // Screens register here as they are built; the rest open as placeholders.
  登録<年号の変更>(QStringLiteral("年号の変更"));
  登録<メニューFORM>(QStringLiteral("メニューFORM"));
  登録<補_データ領域変更>(QStringLiteral("補_データ領域変更"));
  登録<補_販売主力商品設定>(QStringLiteral("補_販売主力商品設定"));
  登録<仕先_名簿>(QStringLiteral("仕先_名簿"));
  登録<仕入先表示順並替え>(QStringLiteral("仕入先表示順並替え"));
  登録<補_各マスター分類目的名設定>(QStringLiteral("補_各マスター分類目的名設定"));
  登録<補_各マスター登録変更>(QStringLiteral("補_各マスター登録変更"));
  // Opened through its entry functions (fun商品新規登録 ...), which show it modally.
  登録<商品_マスター登録>(QStringLiteral("商品_マスター登録"));
  // The menu screen's working-date button asks through the date-entry dialog.
  MenuScreen::日付入力 = [](const QString& 区分, const QString& 日付, double 左, double 上, int ボタン) {
    return DateEntryDialog::fun入力(区分, 日付, 左, 上, ボタン);
  };
  登録<補_サーバーエラー>(QStringLiteral("補_サーバーエラー"), false);  // the caller reads its answer
}
