#include "common/ui/input_mode.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QVariant>
#include <QValidator>
#include <QWidget>
#include <algorithm>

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

bool ラテン文字か(QChar c) { return c.unicode() < 0x80 && c.isLetter(); }

// A half-width kana and its voiced or semi-voiced mark at i.
bool 濁った仮名(const QString& s, int i) {
  if (i < 0 || i + 1 >= s.size()) return false;
  const char16_t k = s[i].unicode(), 印 = s[i + 1].unicode();
  return k >= 0xFF66 && k <= 0xFF9D && (印 == 0xFF9E || 印 == 0xFF9F);
}

// What a reading holds of a pasted text: kana in half width, romaji read
// as kana, digits, signs and blanks; kanji and letters that make no kana are
// left out (欠け), line breaks and tabs silently.
QString 貼付けの読み(const QString& 元, bool& 欠け) {
  const QString t = FUN半角英数変換(FUN半角カナ変換(元));
  QString r;
  for (qsizetype i = 0; i < t.size();) {
    if (ローマ字の文字か(t[i])) {
      qsizetype j = i;
      while (j < t.size() && ローマ字の文字か(t[j])) ++j;
      for (QChar c : ローマ字カナ変換(t.mid(i, j - i), true).かな) {
        if (ラテン文字か(c)) 欠け = true;
        else r += c;
      }
      i = j;
      continue;
    }
    const char16_t c = t[i++].unicode();
    if ((c >= 0x20 && c < 0x7F) || (c >= 0xFF61 && c <= 0xFF9F)) r += QChar(c);
    else if (c != u'\n' && c != u'\r' && c != u'\t') 欠け = true;
  }
  return r;
}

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
    if (後退中_) {
      後退中_ = false;
      走り終わり_ = pos;
    }
    if (m == 入力モード::半角カナ && !鍵.isNull() && pos > 0 && s[pos - 1] == 鍵) ローマ字を読む(s, pos);
    return Acceptable;
  }

  // A letter, "'" or "-" typed as a key into a kana box, with no input
  // method composing: the box reads it with the letters still pending
  // before it, as the input method's romaji table would.
  void 打鍵(QChar c) { 打鍵_ = c; }

  // Backspace mends a typo: the next letter reads with the letters left
  // before the caret, whatever was pending before the deletion. A voiced or
  // semi-voiced kana goes whole, as the input method takes back "び", not
  // only its mark (Qt's Backspace takes one character; Delete a whole one).
  void 後退() {
    後退後_ = true;
    後退中_ = true;
    const int pos = 欄_->cursorPosition();
    if (!欄_->hasSelectedText() && pos >= 2 && 濁った仮名(欄_->text(), pos - 2)) 欄_->setSelection(pos - 2, 2);
  }
  void 他の鍵() { 後退後_ = false; }

  // Any key but a letter or Backspace, a click, or leaving the box finishes
  // the romaji typed since the caret came: a pending "n" is "ﾝ", and letters
  // that made no kana are dropped with a beep, so the reading holds kana
  // only ("sa", Left, "k", End, "i" reads "ｻｲ").
  void 確定() {
    const int 始点 = 走り始め_;
    const int 終点 = 走り終わり_;
    const int 保留 = 保留位置_ == 終点 ? 保留長_ : 0;
    走り始め_ = 走り終わり_ = 保留位置_ = -1;
    保留長_ = 0;
    後退後_ = false;
    const int pos = 欄_->cursorPosition();
    if (始点 < 0 || 終点 != pos || 欄_->hasSelectedText()) return;
    const int 始 = std::min(始点, pos);
    const QString 走り = 欄_->text().mid(始, pos - 始);
    if (走り.size() != pos - 始) return;
    const QString 読み = 走り.left(走り.size() - 保留) + ローマ字カナ変換(走り.right(保留), true).かな;
    QString かな;
    for (QChar c : 読み)
      if (!ラテン文字か(c)) かな += c;
    if (かな.size() < 読み.size()) beep::鳴らす();
    if (かな == 走り) return;
    欄_->setSelection(始, int(走り.size()));
    欄_->insert(かな);
  }

  // A paste reads as what the box is for: romaji as kana, full-width as
  // half-width; what a reading cannot hold (kanji, letters that make no
  // kana) is dropped with a beep.
  void 貼付け(QClipboard::Mode 元) {
    if (欄_->isReadOnly()) return;
    確定();
    bool 欠け = false;
    const QString 読み = 貼付けの読み(QGuiApplication::clipboard()->text(元), 欠け);
    if (欠け) beep::鳴らす();
    if (!読み.isEmpty()) 欄_->insert(読み);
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
    // The typing goes on where it stopped, or starts where the caret is.
    if (走り始め_ < 0 || 走り終わり_ != pos - 1) 走り始め_ = 始;
    走り始め_ = std::min(走り始め_, 始);
    pos = 始 + int(r.かな.size() + r.保留.size());
    保留長_ = int(r.保留.size());
    保留位置_ = pos;
    走り終わり_ = pos;
  }

  QLineEdit* 欄_;
  mutable QChar 打鍵_;
  mutable int 保留長_ = 0;
  mutable int 保留位置_ = -1;
  mutable bool 後退後_ = false;
  mutable bool 後退中_ = false;
  // Where the romaji typed since the caret came begins and ends.
  mutable int 走り始め_ = -1;
  mutable int 走り終わり_ = -1;
};

QLineEdit* 文字欄(QObject* o) {
  auto* c = qobject_cast<QComboBox*>(o);
  return c ? c->lineEdit() : qobject_cast<QLineEdit*>(o);
}

入力モード変換* 変換器(QObject* o) {
  QLineEdit* 欄 = 文字欄(o);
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

// The pre-edit a box last showed, while it stands.
constexpr const char* 編集中 = "入力方式の編集中";

// ibus's Qt plugin keeps the pre-edit an engine only hid (mozc on Esc) and
// commits it when the focus moves on: a commit of the very text whose
// pre-edit was emptied, with nothing composed since, is that cancelled text
// and never reaches the box. A commit that ends a composition comes with the
// pre-edit still standing, and passes.
bool 取り消した確定(QObject* o, const QInputMethodEvent& e) {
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

// ibus's plugin, as the focus moves on with a composition open, commits it
// into the box it leaves; mozc then commits the same text once more, late,
// into the box clicked. So the box that ended a composition and lost the
// focus right after is remembered with its text: a commit of that very text
// into another box that composed nothing, before any key reaches the
// program or anything is composed, is the repeat and never reaches the box.
class 遅れた再確定 {
 public:
  // True where the commit of e into o is that repeat.
  bool 確定を見る(QObject* o, const QInputMethodEvent& e) {
    const QString& 文 = e.commitString();
    if (文.isEmpty()) {
      if (!e.preeditString().isEmpty()) 忘れる();
      return false;
    }
    const bool 編集後 = o->property(編集中).isValid();
    if (焦点移動_ && 先_ != o && 文_ == 文 && !編集後 && e.preeditString().isEmpty()) {
      忘れる();
      return true;
    }
    忘れる();
    if (編集後) {
      有_ = true;
      先_ = o;
      文_ = 文;
    }
    return false;
  }
  void 焦点を出た(QObject* o) {
    if (有_ && !焦点移動_ && 先_ == o) 焦点移動_ = true;
  }
  // A key the program received, or a click before the focus left.
  void 操作(QEvent::Type t) {
    if (t == QEvent::KeyPress || !焦点移動_) 忘れる();
  }

 private:
  void 忘れる() {
    有_ = 焦点移動_ = false;
    先_ = nullptr;
    文_.clear();
  }
  bool 有_ = false;
  bool 焦点移動_ = false;
  QPointer<QObject> 先_;
  QString 文_;
};

// One filter on the application for every box: a filter of the box's own,
// installed while the box takes an event (its got-focus step sets its
// mode), would make Qt hand that event to the box's other filters twice.
// The two kinds of input-method event are looked at, and in kana boxes the
// keys and the leaving that read romaji.
class 入力モード監視 : public QObject {
 public:
  explicit 入力モード監視(QObject* 親) : QObject(親) {}

 private:
  // A kana box's keys, clicks and leaving: romaji read, finished and mended,
  // pastes read as a reading. True where the event is taken here.
  static bool かな欄の操作(QWidget* w, 入力モード変換* v, QEvent* e) {
    QLineEdit* 欄 = 文字欄(w);
    switch (e->type()) {
      case QEvent::FocusOut:
      case QEvent::MouseButtonPress: v->確定(); return false;
      case QEvent::MouseButtonRelease: {
        // the X selection pasted with the middle button
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection() || !欄 ||
            !欄->rect().contains(m->position().toPoint()))
          return false;
        欄->deselect();
        v->貼付け(QClipboard::Selection);
        return true;
      }
      case QEvent::ContextMenu: {
        if (!欄) return false;
        QMenu* 表 = 欄->createStandardContextMenu();
        const QString 貼付け名 = QCoreApplication::translate("QLineEdit", "&Paste");
        for (QAction* a : 表->actions()) {
          if (!a->text().startsWith(貼付け名)) continue;
          a->disconnect(欄);
          QObject::connect(a, &QAction::triggered, 欄, [v] { v->貼付け(QClipboard::Clipboard); });
        }
        表->setAttribute(Qt::WA_DeleteOnClose);
        表->popup(static_cast<QContextMenuEvent*>(e)->globalPos());
        return true;
      }
      default: break;
    }
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->matches(QKeySequence::Paste)) {
      v->貼付け(QClipboard::Clipboard);
      return true;
    }
    if (ローマ字の鍵か(k)) {
      v->打鍵(k->text()[0]);
    } else if (k->key() == Qt::Key_Backspace) {
      v->後退();
    } else if (!修飾鍵か(k->key())) {
      v->他の鍵();
      v->確定();
    }
    return false;
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::FocusOut) 再確定_.焦点を出た(o);
    else if (e->type() == QEvent::KeyPress || e->type() == QEvent::MouseButtonPress) 再確定_.操作(e->type());
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::FocusOut || e->type() == QEvent::MouseButtonPress ||
        e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::ContextMenu) {
      if (モード(o) != 入力モード::半角カナ || !o->isWidgetType()) return false;
      入力モード変換* v = 変換器(o);
      if (!v) return false;
      return かな欄の操作(static_cast<QWidget*>(o), v, e);
    }
    if (e->type() != QEvent::InputMethodQuery && e->type() != QEvent::InputMethod) return false;
    if (e->type() == QEvent::InputMethod) {
      const auto& im = *static_cast<QInputMethodEvent*>(e);
      if ((!送り直し中_ && 再確定_.確定を見る(o, im)) || 取り消した確定(o, im)) return true;
    }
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
    送り直し中_ = true;
    QCoreApplication::sendEvent(o, &新);
    送り直し中_ = false;
    return true;
  }

 private:
  遅れた再確定 再確定_;
  bool 送り直し中_ = false;  // the converted commit is no repeat of itself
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
