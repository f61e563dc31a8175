#pragma once
// Screens by their names. A screen that is not built yet is a placeholder
// titled with its name; building the screen replaces its entry here.
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <stdexcept>
#include <type_traits>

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
// QDialog::exec() would delete such a screen inside its own run: one that
// runs itself and hands back what was chosen runs through modal_run::実行
// (platform/ui/modal_run.h), which lets it go once that has been read.
template <class Screen>
void 型登録(const QString& 名前, bool 閉じたら破棄 = true) {
  登録(名前, [閉じたら破棄](QWidget* parent) -> QWidget* {
    auto* w = new Screen(parent);
    if (閉じたら破棄) w->setAttribute(Qt::WA_DeleteOnClose);
    return w;
  });
}

// A screen's public procedures, by the screen's name: what other screens and
// the menus call on it. The function gets the screen and the arguments.
using 手続き = std::function<QVariant(QWidget* 画面, const QStringList& 引数)>;
void 手続き登録(const QString& 画面名, const QString& 手続き名, 手続き f);
bool 手続き登録済み(const QString& 画面名, const QString& 手続き名);

// A caller asked a built screen for a procedure it does not have: a fault of
// the program, not of the user's data.
struct 手続き未登録 : std::logic_error {
  using std::logic_error::logic_error;
};

// Calls the procedure on the screen: on a built screen the one it registered
// (手続き未登録 when it has none by that name), on a placeholder it is only
// recorded. Nothing happens without a screen or a procedure name.
QVariant 呼出し(QWidget* 画面, const QString& 手続き名, const QStringList& 引数 = {});

// Calls the procedure and shows the screen as its caller wants it. A modal
// screen called with a procedure opens itself inside it; a placeholder, or a
// screen called without one, is run modal here. A modeless screen is shown
// and brought forward after its procedure.
QVariant 開く(QWidget* 画面, const QString& 手続き名, const QStringList& 引数, bool モーダル);

// A placeholder stands where the screen will be: the caller shows it itself,
// as the screen's procedure would have.
bool 未構築(const QWidget* 画面);

// Every screen some road opens that no area builds yet. It shrinks as the
// screens are built; a road to a name neither registered nor listed is a slip.
const QStringList& 未構築画面();

// A procedure of the screen class Screen: f(Screen&, 引数) returning nothing
// or a value.
template <class Screen, class F>
void 型手続き登録(const QString& 画面名, const QString& 手続き名, F f) {
  手続き登録(画面名, 手続き名, [f, 画面名, 手続き名](QWidget* w, const QStringList& 引数) -> QVariant {
    auto* s = dynamic_cast<Screen*>(w);
    if (!s)
      throw 手続き未登録(QStringLiteral("画面 %1 の 手続き %2 が 別の画面で 呼ばれました")
                            .arg(画面名, 手続き名)
                            .toStdString());
    if constexpr (std::is_void_v<std::invoke_result_t<F&, Screen&, const QStringList&>>) {
      f(*s, 引数);
      return {};
    } else {
      return QVariant::fromValue(f(*s, 引数));
    }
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
