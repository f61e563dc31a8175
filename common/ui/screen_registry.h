#pragma once
// Screens by their names. A screen that is not built yet is a placeholder
// titled with its name; building the screen replaces its entry here.
#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

namespace screen_registry {

using Factory = std::function<QWidget*(QWidget* parent)>;

void 登録(const QString& 名前, Factory f);
bool 登録済み(const QString& 名前);
// A new instance of the screen (a placeholder when none is registered).
QWidget* 作成(const QString& 名前, QWidget* parent = nullptr);
// The open instance of the screen, if any.
QWidget* 表示中(const QString& 名前);

// Registers the screen class Screen, made with its parent; a screen that
// goes when it closes unless 閉じたら破棄 is false (its caller reads it).
template <class Screen>
void 型登録(const QString& 名前, bool 閉じたら破棄 = true) {
  登録(名前, [閉じたら破棄](QWidget* parent) -> QWidget* {
    auto* w = new Screen(parent);
    if (閉じたら破棄) w->setAttribute(Qt::WA_DeleteOnClose);
    return w;
  });
}

}  // namespace screen_registry

// What a placeholder stands in for: it shows its name and keeps each public
// procedure called on it, so the callers' roads can be tested before the
// screen exists.
class PlaceholderScreen : public QDialog {
  Q_OBJECT
 public:
  explicit PlaceholderScreen(const QString& 名前, QWidget* parent = nullptr);
  void 呼出し(const QString& 手続き, const QStringList& 引数 = {});
  const QStringList& 呼出し記録() const { return calls_; }
  static QStringList& 全記録();  // every call on every placeholder, in order

 private:
  QStringList calls_;
};
using 仮画面 = PlaceholderScreen;
