#include "common/ui/purchase_book.h"

#include <QComboBox>
#include <QWidget>

#include "common/ui/screen_registry.h"
#include "common/ui/window_placement_ui.h"

namespace purchase_book {

手続き& 仕入帳画面手続き() {
  static 手続き f;
  return f;
}

namespace {

void 月設定(QWidget* 画面, const QString& 名前, const QString& 年月) {
  if (auto* p = qobject_cast<PlaceholderScreen*>(画面)) {
    p->呼出し(名前, {年月});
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
  if (auto* p = qobject_cast<PlaceholderScreen*>(w)) p->呼出し(QStringLiteral("仕入帳画面"), {仕先ID, 呼出し区分});
  else if (仕入帳画面手続き()) 仕入帳画面手続き()(w, 仕先ID, 呼出し区分);
  前面表示(w);
  return w;
}

}  // namespace purchase_book
