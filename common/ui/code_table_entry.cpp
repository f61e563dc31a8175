#include "common/ui/code_table_entry.h"

#include <QDialog>
#include <QPointer>

#include "common/ui/screen_place.h"
#include "common/ui/screen_registry.h"

namespace code_table_entry {

手続き& 登録手続き() {
  static 手続き f;
  return f;
}

void 登録(const QString& 表名, QWidget* 親) {
  if (登録手続き()) {
    登録手続き()(表名, 親);
    return;
  }
  QPointer<QWidget> w = screen_registry::作成(QStringLiteral("設定_担当部門地区単位課税区分"), 親 ? 親 : screen_place::開く窓());
  screen_registry::開く(w, QStringLiteral("登録"), {表名}, true);
  if (w && !w->isVisible()) w->deleteLater();
}

}  // namespace code_table_entry
