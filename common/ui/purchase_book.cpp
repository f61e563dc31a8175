#include "common/ui/purchase_book.h"

#include <QComboBox>
#include <QWidget>

#include "common/ui/screen_registry.h"
#include "common/ui/window_placement_ui.h"

namespace purchase_book {

namespace {

// The combos are the book's own boxes, not a procedure; a placeholder has
// none and records what it would have been given.
void 月設定(QWidget* 画面, const QString& 名前, const QString& 年月) {
  if (screen_registry::未構築(画面)) {
    screen_registry::呼出し(画面, 名前, {年月});
    return;
  }
  auto* c = 画面->findChild<QComboBox*>(名前);
  if (!c) return;
  if (const int i = c->findText(年月); i >= 0) c->setCurrentIndex(i);
  else if (c->isEditable()) c->setEditText(年月);
}

}  // namespace

QWidget* 各_仕入帳月設定(const QString& 開始年月, const QString& 終了年月, QWidget* 親) {
  const QString 名 = QStringLiteral("各_仕入帳");
  QWidget* w = 作業域画面(名, 親);
  月設定(w, QStringLiteral("Combo開始年月"), 開始年月);
  月設定(w, QStringLiteral("Combo終了年月"), 終了年月);
  return w;
}

QWidget* 各_仕入帳表示(const QString& 仕先ID, const QString& 開始年月, const QString& 終了年月,
                    const QString& 呼出し区分, QWidget* 親) {
  QWidget* w = 各_仕入帳月設定(開始年月, 終了年月, 親);
  screen_registry::呼出し(w, QStringLiteral("仕入帳画面"), {仕先ID, 呼出し区分});
  前面表示(w);
  return w;
}

}  // namespace purchase_book
