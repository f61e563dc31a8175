#include "common/ui/reading_filter.h"

#include <QEvent>
#include <QInputMethodEvent>
#include <QWidget>

#include "common/half_width_kana.h"
#include "common/text_helpers.h"

namespace {

// The input method's reading buffer held 256 characters.
constexpr qsizetype 読み最大長 = 256;

bool 数字か(QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'０' && c <= u'９'); }

// A pre-edit not yet converted: kana, with digits among them ("３２がた"
// before it becomes "３２型"); the digits are part of its reading.
bool 読みの形(const QString& s) {
  QString 仮名;
  for (QChar c : s)
    if (!数字か(c)) 仮名 += c;
  return FUN仮名のみ(仮名);
}

QString 読み整形(const QString& 仮名) {
  QString s = FUN半角英数変換(FUN半角カナ変換(仮名)).left(読み最大長);
  s.remove(QChar(u'\0'));
  s.remove(u' ');
  s.remove(u'\u3000');
  return s;
}

}  // namespace

ReadingFilter::ReadingFilter(QWidget* 入力欄) : QObject(入力欄) {
  setObjectName(QStringLiteral("フリガナ取得"));
  入力欄->installEventFilter(this);
}

// Runs before the box takes the event, so the reading is ready when the
// commit changes the box's text.
bool ReadingFilter::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) 終了仮名_.clear();
  if (e->type() != QEvent::InputMethod) return QObject::eventFilter(o, e);
  const auto* im = static_cast<QInputMethodEvent*>(e);
  const QString& 確定 = im->commitString();
  const QString& 編集中 = im->preeditString();
  if (!確定.isEmpty()) {
    // Some input methods clear the pre-edit in an event of its own just
    // before the commit. A commit straight from kana (no conversion, or no
    // pre-edit at all) is its own reading.
    const QString& 元仮名 = !仮名_.isEmpty() ? 仮名_ : 終了仮名_;
    読み_ = 読み整形(!元仮名.isEmpty() ? 元仮名 : 読みの形(確定) ? 確定 : QString());
    仮名_.clear();
    終了仮名_.clear();
  } else if (編集中.isEmpty()) {
    // The composition ended: committed next, or cancelled.
    if (!仮名_.isEmpty()) 終了仮名_ = 仮名_;
    仮名_.clear();
    return false;
  }
  // The pre-edit that comes with a commit begins the next composition.
  終了仮名_.clear();
  if (編集中.isEmpty())
    仮名_.clear();
  else if (読みの形(編集中))
    仮名_ = 編集中;
  return false;
}

ReadingFilter* フリガナ取得設定(QWidget* 入力欄) {
  if (!入力欄) return nullptr;
  if (auto* f = 入力欄->findChild<ReadingFilter*>(QString(), Qt::FindDirectChildrenOnly)) return f;
  return new ReadingFilter(入力欄);
}

QString FUNフリガナ取得(const QWidget* 入力欄) {
  if (!入力欄) return {};
  const auto* f = 入力欄->findChild<ReadingFilter*>(QString(), Qt::FindDirectChildrenOnly);
  return f ? f->読み() : QString();
}
