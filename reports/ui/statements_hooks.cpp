/*
 * Gives the statements window's two outgoing calls their default targets: the inventory dialog's
 * answer is passed back unchanged, and the ledger call adds a null third argument.
 */
#include "reports/ui/statements_hooks.h"

#include <QWidget>

#include "books/ui/month_end_inventory_dialog.h"
#include "reports/ui/general_ledger_window.h"

namespace statements_hooks {

std::function<int32_t(const QString&)> FUN棚卸し額設定 = [](const QString& 処理年月) {
  return MonthEndInventoryDialog::FUN棚卸し額設定(処理年月);
};

std::function<void(const QString&, const QString&)> 決算書から元帳表示 = [](const QString& 処理年月,
                                                                            const QString& 科目ID) {
  general_ledger_window::決算書から元帳表示(処理年月, 科目ID, nullptr);
};

}  // namespace statements_hooks
