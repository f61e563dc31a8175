#include "common/ui/input_mode.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QLineEdit>
#include <QPointer>
#include <QVariant>
#include <QValidator>
#include <QWidget>

#include "common/half_width_kana.h"
#include "common/text_helpers.h"

namespace {

bool 受付(入力モード m) { return m == 入力モード::日本語 || m == 入力モード::半角カナ; }

QString 変換(const QString& s, 入力モード m) {
  switch (m) {
    case 入力モード::オフ: return FUN半角英数変換(s);
    case 入力モード::半角カナ: return FUN半角英数変換(FUN半角カナ変換(s));
    case 入力モード::直接:
    case 入力モード::日本語: break;
  }
  return s;
}

constexpr const char* 属性名 = "入力モード";

入力モード モード(const QObject* o) {
  const QVariant v = o->property(属性名);
  return v.isValid() ? 入力モード(v.toInt()) : 入力モード::日本語;
}

// The text conversion of a box's text part: what comes in any way but a
// commit (a paste, a key that carries a full-width character). Converting
// here resets the input method, so commits are converted before they come.
class 入力モード変換 : public QValidator {
 public:
  explicit 入力モード変換(QLineEdit* 欄) : QValidator(欄), 欄_(欄) { setObjectName(QString::fromUtf8(属性名)); }

  State validate(QString& s, int& pos) const override {
    const 入力モード m = モード(欄_);
    const QString 後 = 変換(s, m);
    if (後 != s) {
      pos = int(変換(s.left(pos), m).size());
      s = 後;
    }
    return Acceptable;
  }

 private:
  QLineEdit* 欄_;
};

// One filter on the application for every box: a filter of the box's own,
// installed while the box takes an event (its got-focus step sets its
// mode), would make Qt hand that event to the box's other filters twice.
// Only the two kinds of input-method event are looked at.
class 入力モード監視 : public QObject {
 public:
  explicit 入力モード監視(QObject* 親) : QObject(親) {}

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::InputMethodQuery && e->type() != QEvent::InputMethod) return false;
    const 入力モード m = モード(o);
    if (m == 入力モード::日本語) return false;
    if (e->type() == QEvent::InputMethodQuery) {
      auto* q = static_cast<QInputMethodQueryEvent*>(e);
      if (受付(m) || !(q->queries() & Qt::ImEnabled)) return false;
      o->event(e);  // the box answers the rest of the query
      q->setValue(Qt::ImEnabled, false);
      q->accept();
      return true;
    }
    auto* im = static_cast<QInputMethodEvent*>(e);
    const QString 後 = 変換(im->commitString(), m);
    if (後 == im->commitString()) return false;
    QInputMethodEvent 新(im->preeditString(), im->attributes());
    新.setCommitString(後, im->replacementStart(), im->replacementLength());
    QCoreApplication::sendEvent(o, &新);
    return true;
  }
};

void 監視開始() {
  static QPointer<入力モード監視> 監視;
  if (監視 || !QCoreApplication::instance()) return;
  監視 = new 入力モード監視(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(監視);
}

void 属性(QWidget* w, 入力モード m) {
  w->setProperty(属性名, int(m));
  const bool 有効 = 受付(m);
  w->setAttribute(Qt::WA_InputMethodEnabled, 有効);
  Qt::InputMethodHints h = w->inputMethodHints();
  h.setFlag(Qt::ImhPreferLatin, !有効);
  w->setInputMethodHints(h);
}

}  // namespace

void 入力モード設定(QWidget* 欄, 入力モード モード) {
  if (!欄) return;
  監視開始();
  auto* c = qobject_cast<QComboBox*>(欄);
  QLineEdit* 文字 = c ? c->lineEdit() : qobject_cast<QLineEdit*>(欄);
  if (文字 && !文字->findChild<QValidator*>(QString::fromUtf8(属性名), Qt::FindDirectChildrenOnly))
    文字->setValidator(new 入力モード変換(文字));
  属性(欄, モード);
  if (文字 && 文字 != 欄) 属性(文字, モード);
  if (欄->hasFocus() || (文字 && 文字->hasFocus())) QGuiApplication::inputMethod()->update(Qt::ImEnabled | Qt::ImHints);
}

入力モード 入力モード取得(const QWidget* 欄) { return 欄 ? モード(欄) : 入力モード::日本語; }
