#include "common/ui/screen_registry.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QVBoxLayout>

namespace screen_registry {
namespace {
QHash<QString, Factory>& factories() {
  static QHash<QString, Factory> f;
  return f;
}
}  // namespace

void 登録(const QString& 名前, Factory f) { factories().insert(名前, std::move(f)); }
bool 登録済み(const QString& 名前) { return factories().contains(名前); }

QWidget* 作成(const QString& 名前, QWidget* parent) {
  QWidget* w = nullptr;
  if (auto it = factories().find(名前); it != factories().end()) w = (*it)(parent);
  else w = new PlaceholderScreen(名前, parent);
  w->setObjectName(名前);
  return w;
}

QWidget* 表示中(const QString& 名前) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == 名前 && !w->isHidden()) return w;
  // MDI children and screens owned by another window
  for (QWidget* top : QApplication::topLevelWidgets())
    for (QWidget* w : top->findChildren<QWidget*>(名前))
      if (!w->isHidden()) return w;
  return nullptr;
}

}  // namespace screen_registry

PlaceholderScreen::PlaceholderScreen(const QString& 名前, QWidget* parent) : QDialog(parent) {
  setObjectName(名前);
  setWindowTitle(名前);
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(名前 + QStringLiteral("\n\nこの画面は まだ 有りません"), this);
  label->setAlignment(Qt::AlignCenter);
  layout->addWidget(label);
  resize(420, 200);
}

void PlaceholderScreen::呼出し(const QString& 手続き, const QStringList& 引数) {
  const QString entry = objectName() + "." + 手続き + "(" + 引数.join(", ") + ")";
  calls_ << entry;
  全記録() << entry;
}

QStringList& PlaceholderScreen::全記録() {
  static QStringList all;
  return all;
}
