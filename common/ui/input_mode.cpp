#include "common/ui/input_mode.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QVariant>
#include <QValidator>
#include <QWidget>

#include "common/half_width_kana.h"
#include "common/romaji.h"
#include "common/text_helpers.h"
#include "platform/beep.h"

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

// What a box with no input method holds of a commit: the characters whose
// half-width reading is a digit, a sign or a Latin letter (the yen sign with
// them, the cost mark); オフ keeps that reading, 直接 the characters as they
// came. Kana or kanji composed by an input method that asks nothing, or
// committed late into the box clicked next, are left out.
QString 収まる分(const QString& s, 入力モード m) {
  const QString 半 = FUN半角英数変換(s);
  QString r;
  for (qsizetype i = 0; i < 半.size(); ++i) {
    const QChar c = 半[i];
    if ((c.unicode() >= 0x20 && c.unicode() < 0x7F) || c == u'\u00A5' || c == u'\uFFE5')
      r += m == 入力モード::オフ ? c : s[i];
  }
  return r;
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
    const QChar 鍵 = 打鍵_;
    打鍵_ = QChar();
    if (m == 入力モード::半角カナ && !鍵.isNull() && pos > 0 && s[pos - 1] == 鍵) ローマ字を読む(s, pos);
    return Acceptable;
  }

  // A letter, "'" or "-" typed as a key into a kana box, with no input
  // method composing: the box reads it with the letters still pending
  // before it, as the input method's romaji table would.
  void 打鍵(QChar c) { 打鍵_ = c; }

  // Backspace mends a typo: the next letter reads with the letters left
  // before the caret, whatever was pending before the deletion.
  void 後退() { 後退後_ = true; }
  void 他の鍵() { 後退後_ = false; }

  // Enter or leaving the box finishes the romaji: a pending "n" is "ﾝ".
  void 確定() {
    const int pos = 欄_->cursorPosition();
    if (保留位置_ != pos || 保留長_ == 0) return;
    const QString 保留 = 欄_->text().mid(pos - 保留長_, 保留長_);
    保留長_ = 0;
    保留位置_ = -1;
    const QString かな = ローマ字カナ変換(保留, true).かな;
    if (かな == 保留) return;
    欄_->setSelection(pos - int(保留.size()), int(保留.size()));
    欄_->insert(かな);
  }

 private:
  void ローマ字を読む(QString& s, int& pos) const {
    // The pending letters count only where the caret was left after them;
    // after a Backspace, the letters that stand before the caret.
    int 長 = 保留位置_ == pos - 1 ? 保留長_ : 0;
    if (後退後_) {
      長 = 0;
      while (長 < 3 && pos - 2 - 長 >= 0 && s[pos - 2 - 長].isLetter() && s[pos - 2 - 長].unicode() < 0x80) ++長;
      後退後_ = false;
    }
    for (int k = pos - 1 - 長; k < pos - 1; ++k)
      if (k < 0 || !ローマ字の文字か(s[k])) 長 = 0;
    const int 始 = pos - 1 - 長;
    const ローマ字読み r = ローマ字カナ変換(s.mid(始, 長 + 1));
    s.replace(始, 長 + 1, r.かな + r.保留);
    pos = 始 + int(r.かな.size() + r.保留.size());
    保留長_ = int(r.保留.size());
    保留位置_ = pos;
  }

  QLineEdit* 欄_;
  mutable QChar 打鍵_;
  mutable int 保留長_ = 0;
  mutable int 保留位置_ = -1;
  mutable bool 後退後_ = false;
};

入力モード変換* 変換器(QObject* o) {
  auto* c = qobject_cast<QComboBox*>(o);
  QLineEdit* 欄 = c ? c->lineEdit() : qobject_cast<QLineEdit*>(o);
  if (!欄) return nullptr;
  return static_cast<入力モード変換*>(
      欄->findChild<QValidator*>(QString::fromUtf8(属性名), Qt::FindDirectChildrenOnly));
}

bool 修飾鍵か(int k) {
  return k == Qt::Key_Shift || k == Qt::Key_Control || k == Qt::Key_Alt || k == Qt::Key_Meta || k == Qt::Key_CapsLock ||
         k == Qt::Key_AltGr;
}

// What a reading holds of a commit read as half-width: kana, digits, Latin
// letters, signs and blanks; kanji a conversion gave are left out.
QString 読みに収まる分(const QString& s) {
  QString r;
  for (QChar c : s)
    if ((c.unicode() >= 0x20 && c.unicode() < 0x7F) || (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F)) r += c;
  return r;
}

// A key that gives romaji where no input method composed it.
bool ローマ字の鍵か(const QKeyEvent* k) {
  if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  return k->text().size() == 1 && ローマ字の文字か(k->text()[0]);
}

// ibus's Qt plugin keeps the pre-edit an engine only hid (mozc on Esc) and
// commits it when the focus moves on: a commit of the very text whose
// pre-edit was emptied, with nothing composed since, is that cancelled text
// and never reaches the box. A commit that ends a composition comes with the
// pre-edit still standing, and passes.
bool 取り消した確定(QObject* o, const QInputMethodEvent& e) {
  static constexpr const char* 編集中 = "入力方式の編集中";
  static constexpr const char* 取消 = "入力方式の取消";
  if (!e.commitString().isEmpty()) {
    const QVariant 消 = o->property(取消);
    o->setProperty(編集中, QVariant());
    o->setProperty(取消, QVariant());
    return 消.isValid() && e.preeditString().isEmpty() && 消.toString() == e.commitString();
  }
  if (!e.preeditString().isEmpty()) {
    o->setProperty(編集中, e.preeditString());
    o->setProperty(取消, QVariant());
  } else if (const QVariant 前 = o->property(編集中); 前.isValid()) {
    o->setProperty(取消, 前);
    o->setProperty(編集中, QVariant());
  }
  return false;
}

// One filter on the application for every box: a filter of the box's own,
// installed while the box takes an event (its got-focus step sets its
// mode), would make Qt hand that event to the box's other filters twice.
// The two kinds of input-method event are looked at, and in kana boxes the
// keys and the leaving that read romaji.
class 入力モード監視 : public QObject {
 public:
  explicit 入力モード監視(QObject* 親) : QObject(親) {}

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::FocusOut) {
      if (モード(o) != 入力モード::半角カナ || !o->isWidgetType()) return false;
      入力モード変換* v = 変換器(o);
      if (!v) return false;
      if (e->type() == QEvent::FocusOut) {
        v->確定();
        return false;
      }
      auto* k = static_cast<QKeyEvent*>(e);
      if (ローマ字の鍵か(k)) {
        v->打鍵(k->text()[0]);
      } else if (k->key() == Qt::Key_Backspace) {
        v->後退();
      } else if (!修飾鍵か(k->key())) {
        v->他の鍵();
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Tab) v->確定();
      }
      return false;
    }
    if (e->type() != QEvent::InputMethodQuery && e->type() != QEvent::InputMethod) return false;
    if (e->type() == QEvent::InputMethod && 取り消した確定(o, *static_cast<QInputMethodEvent*>(e))) return true;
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
    const QString& 来 = im->commitString();
    QString 後 = 受付(m) ? 変換(来, m) : 収まる分(来, m);
    // What was left out is refused as a key would be, and replaces nothing.
    bool 欠け = !受付(m) && 後.size() < 来.size();
    if (m == 入力モード::半角カナ) {
      const QString 読み = 読みに収まる分(後);
      欠け = 読み.size() < 後.size();
      後 = 読み;
    }
    if (後 == 来) return false;
    if (欠け) beep::鳴らす();
    QInputMethodEvent 新(im->preeditString(), im->attributes());
    if (欠け) 新.setCommitString(後);
    else 新.setCommitString(後, im->replacementStart(), im->replacementLength());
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
