#include "reports/ui/statements_hooks.h"

#include <QWidget>

#include "books/ui/month_end_inventory_dialog.h"
#include "common/ui/screen_registry.h"

namespace statements_hooks {

std::function<int32_t(const QString&)> FUN棚卸し額設定 = [](const QString& 処理年月) {
  return MonthEndInventoryDialog::FUN棚卸し額設定(処理年月);
};

std::function<void(const QString&, const QString&)> 決算書から元帳表示 = [](const QString& 処理年月,
                                                                            const QString& 科目ID) {
  const QString 名 = QStringLiteral("各_総勘定元帳");
  QWidget* w = screen_registry::表示中(名);
  if (!w) w = screen_registry::作成(名);
  w->show();
  w->raise();
  if (auto* p = qobject_cast<PlaceholderScreen*>(w)) p->呼出し(QStringLiteral("決算書から元帳表示"), {処理年月, 科目ID});
};

}  // namespace statements_hooks
