/*
 * Keeps two tables filled at run time, one from screen name to factory and one from screen name to
 * its procedures. A screen is made from the first, then its object name is the key into the
 * second, so renaming a screen cuts it off from its procedures. Names without a factory get a
 * placeholder that logs calls instead of running them.
 */
#include "common/ui/screen_registry.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace screen_registry {
namespace {
// Built on first use, so registering works even during static initialisation.
QHash<QString, Factory>& factories() {
  static QHash<QString, Factory> f;
  return f;
}

QHash<QString, QHash<QString, 手続き>>& procedures() {
  static QHash<QString, QHash<QString, 手続き>> p;
  return p;
}
}  // namespace

// Registering a name again replaces its factory.
void 登録(const QString& 名前, Factory f) { factories().insert(名前, std::move(f)); }
bool 登録済み(const QString& 名前) { return factories().contains(名前); }

QWidget* 作成(const QString& 名前, QWidget* parent) {
  QWidget* w = nullptr;
  if (auto it = factories().find(名前); it != factories().end()) w = (*it)(parent);
  else w = new PlaceholderScreen(名前, parent);
  // Set after the factory has run, overriding any name the constructor chose, because 表示中 and 呼出し
  // search by it.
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

void 手続き登録(const QString& 画面名, const QString& 手続き名, 手続き f) {
  procedures()[画面名].insert(手続き名, std::move(f));
}

bool 手続き登録済み(const QString& 画面名, const QString& 手続き名) {
  // constFind adds no empty entry for an unknown screen, as operator[] would.
  auto it = procedures().constFind(画面名);
  return it != procedures().cend() && it->contains(手続き名);
}

QVariant 呼出し(QWidget* 画面, const QString& 手続き名, const QStringList& 引数) {
  if (!画面 || 手続き名.isEmpty()) return {};
  if (auto* p = qobject_cast<PlaceholderScreen*>(画面)) {
    p->呼出し(手続き名, 引数);
    return {};
  }
  const QString 画面名 = 画面->objectName();
  auto it = procedures().constFind(画面名);
  if (it == procedures().cend() || !it->contains(手続き名))
    throw 手続き未登録(QStringLiteral("画面 %1 に 手続き %2 は 有りません").arg(画面名, 手続き名).toStdString());
  // A copy: the procedure may register others.
  const 手続き f = it->value(手続き名);
  return f(画面, 引数);
}

QVariant 開く(QWidget* 画面, const QString& 手続き名, const QStringList& 引数, bool モーダル) {
  if (!画面) return {};
  // The procedure may close and so delete the screen; the guarded pointer then turns null and only
  // the result is handed back.
  QPointer<QWidget> w = 画面;
  QVariant r = 呼出し(画面, 手続き名, 引数);
  if (!w) return r;
  if (モーダル) {
    if (!手続き名.isEmpty() && !未構築(w)) return r;
    // A modal request for a widget that is no QDialog falls through and is shown modeless.
    if (auto* d = qobject_cast<QDialog*>(w.data())) {
      d->exec();
      return r;
    }
  }
  w->show();
  w->raise();
  w->activateWindow();
  return r;
}

bool 未構築(const QWidget* 画面) { return qobject_cast<const PlaceholderScreen*>(画面) != nullptr; }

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
  // Screen A, procedure B and arguments x and y give "A.B(x, y)".
  const QString entry = objectName() + "." + 手続き + "(" + 引数.join(", ") + ")";
  calls_ << entry;
  // This shared log outlives the placeholder, which is deleted when it closes.
  全記録() << entry;
}

QStringList& PlaceholderScreen::全記録() {
  static QStringList all;
  return all;
}

namespace screen_registry {

const QStringList& 未構築画面() {
  static const QStringList 一覧{
      // schedule, barcode labels
      "バーコードラベル作成_印刷",
  };
  return 一覧;
}

}  // namespace screen_registry
