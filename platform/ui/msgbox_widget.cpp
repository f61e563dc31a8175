#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "platform/beep.h"
#include "platform/line_break.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"
#include "platform/ui/focused_button.h"
#include "platform/ui/opening_window.h"
#include "platform/ui/widgets_layers.h"

namespace {

// What a title bar holds beside the title: its icon, its buttons and their
// spacing.
constexpr int 題名棒の余白 = 120;
// What a box holds above and below its message: the title bar, the buttons,
// the detail button and the margins between them.
constexpr int 本文外の高さ = 200;
// Lines of a message a little apart: in our face the letters of one line
// nearly touch those of the next at the font's own spacing.
constexpr int 行送り百分率 = 140;

// The message as the box shows it: its lines a little apart, as wide as its
// longest line up to the width at which the platform's box wraps, and as
// tall as it is up to what the screen leaves beside the rest of the box;
// a longer message scrolls. Put in the place of the box's own label, which
// keeps the text.
void 本文を置く(QMessageBox& box, const QString& 文) {
  auto* g = qobject_cast<QGridLayout*>(box.layout());
  auto* 元 = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  const int 位置 = g && 元 ? g->indexOf(元) : -1;
  if (位置 < 0) return;
  int 行, 列, 行数, 列数;
  g->getItemPosition(位置, &行, &列, &行数, &列数);
  auto* 欄 = new QTextEdit(&box);
  欄->setObjectName(QStringLiteral("本文欄"));
  欄->setReadOnly(true);
  欄->setFocusPolicy(Qt::NoFocus);
  欄->setFrameShape(QFrame::NoFrame);
  欄->viewport()->setAutoFillBackground(false);
  欄->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  欄->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  QTextDocument* d = 欄->document();
  d->setDocumentMargin(0);
  const QRect 画面 = box.screen() ? box.screen()->availableGeometry() : QRect(0, 0, 1024, 768);
  const int 幅上限 = std::min(画面.width() / 2, 500);
  // Our own breaks, between words: the layout's own would break inside a
  // word of kana ("しま" / "す") or a path.
  const QFontMetrics fm = 欄->fontMetrics();
  const QStringList 行々 = line_break::行分け(文, 幅上限 - 2, [&](QStringView s) { return fm.horizontalAdvance(s.toString()); });
  欄->setWordWrapMode(QTextOption::NoWrap);
  欄->setPlainText(行々.join('\n'));
  QTextCursor c(d);
  c.select(QTextCursor::Document);
  QTextBlockFormat f;
  f.setLineHeight(行送り百分率, QTextBlockFormat::ProportionalHeight);
  c.mergeBlockFormat(f);
  // The longest line, and the cursor's width the layout keeps at a line's end.
  int 最長 = 0;
  for (QString l : 行々) 最長 = std::max(最長, fm.horizontalAdvance(l.remove(QRegularExpression("[ \u3000]+$"))));
  const int 幅 = std::min(最長 + 2, 幅上限);
  欄->setLineWrapMode(QTextEdit::FixedPixelWidth);
  欄->setLineWrapColumnOrWidth(幅);
  const int 高さ = int(std::ceil(d->size().height()));
  const int 高さ上限 = std::max(画面.height() - 本文外の高さ, 欄->fontMetrics().lineSpacing() * 3);
  const int 棒 = 高さ > 高さ上限 ? 欄->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, 欄) : 0;
  欄->setFixedSize(幅 + 棒, std::min(高さ, 高さ上限));
  元->hide();
  g->addWidget(欄, 行, 列, 行数, 列数);
}

// Moves the box off the controls its window names (msgbox::避ける部品), once
// it stands where the platform put it.
void 避けて置く(QMessageBox* box) {
  QWidget* 窓 = box->parentWidget() ? box->parentWidget()->window() : nullptr;
  if (!窓) return;
  QRect 範囲;
  for (const QString& 名 : 窓->property(msgbox::避ける部品).toStringList())
    if (auto* w = 窓->findChild<QWidget*>(名); w && w->isVisible()) 範囲 |= QRect(w->mapToGlobal(QPoint()), w->size());
  QRect 箱 = box->frameGeometry();
  // The window manager may not have told the box's frame yet: its title
  // bar is taken as tall as the window's.
  if (箱 == box->geometry())
    箱.adjust(窓->frameGeometry().left() - 窓->geometry().left(), 窓->frameGeometry().top() - 窓->geometry().top(),
             窓->frameGeometry().right() - 窓->geometry().right(), 窓->frameGeometry().bottom() - 窓->geometry().bottom());
  if (範囲.isNull() || !箱.intersects(範囲)) return;
  const QRect 画面 = box->screen() ? box->screen()->availableGeometry() : QRect();
  constexpr int 間 = 8;
  for (const QPoint p : {QPoint(箱.left(), 範囲.bottom() + 1 + 間), QPoint(箱.left(), 範囲.top() - 間 - 箱.height()),
                         QPoint(範囲.right() + 1 + 間, 箱.top()), QPoint(範囲.left() - 間 - 箱.width(), 箱.top())}) {
    QRect r(p, 箱.size());
    r.moveLeft(std::clamp(r.left(), 画面.left(), std::max(画面.left(), 画面.right() + 1 - r.width())));
    if (画面.contains(r) && !r.intersects(範囲)) {
      // Placed by its inside: a move of a window just shown may not count
      // its frame yet.
      box->move(r.topLeft() + (box->geometry().topLeft() - 箱.topLeft()));
      return;
    }
  }
}

// A box has the keyboard while it is up. The window it stands over may be
// activated after the box opened (the window manager answering late a
// request made as the window before it closed): that window takes no input
// while the box is up, so the box takes the keyboard back, as it takes it
// once it is on the screen. A window of another program is left alone.
class 鍵盤の番 : public QObject {
 public:
  explicit 鍵盤の番(QMessageBox* box) : QObject(box), box_(box) {
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* w) {
      if (w && w != 窓() && 塞がれた(w)) 取り戻す();
    });
    box->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Show) 取り戻す();
    return false;
  }

 private:
  QWindow* 窓() const { return box_ ? box_->windowHandle() : nullptr; }
  // One of the program's windows the box stands in the way of.
  bool 塞がれた(QWindow* w) const {
    for (QWidget* t : QApplication::topLevelWidgets())
      if (t->windowHandle() == w) return t != box_ && QApplication::activeModalWidget() == box_ && !box_->isAncestorOf(t);
    return false;
  }
  void 取り戻す() {
    QTimer::singleShot(0, this, [this] {
      if (!box_ || !box_->isVisible() || QApplication::activeModalWidget() != box_) return;
      if (QGuiApplication::focusWindow() == 窓()) return;
      box_->raise();
      box_->activateWindow();
    });
  }
  QPointer<QMessageBox> box_;
};

int 表示(const msgbox::Request& r) {
  QMessageBox box(opening_window::作業中の窓());
  // A style sheet reaches child windows too: the box keeps the platform's
  // own colours, not the background of the screen that asks.
  box.setStyleSheet(QStringLiteral("QMessageBox { background-color: palette(window); }"));
  box.setWindowTitle(r.題名.isEmpty() ? QApplication::applicationName() : r.題名);
  box.setTextFormat(Qt::PlainText);
  box.setText(msgbox::表示用本文(r.本文));
  if (!r.詳細.isEmpty()) box.setDetailedText(msgbox::表示用本文(r.詳細));
  switch (r.アイコン()) {
    case msgbox::vbCritical: box.setIcon(QMessageBox::Critical); break;
    case msgbox::vbQuestion: box.setIcon(QMessageBox::Question); break;
    case msgbox::vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case msgbox::vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon);
  }
  struct 釦 {
    const char* caption;
    int result;
    QMessageBox::ButtonRole role;
  };
  QList<釦> list;
  switch (r.ボタン()) {
    case msgbox::vbOKCancel:
      list = {{"OK", msgbox::vbOK, QMessageBox::AcceptRole}, {"キャンセル", msgbox::vbCancel, QMessageBox::RejectRole}};
      break;
    case msgbox::vbAbortRetryIgnore:
      // In the platform's order, 中止 first: one role keeps them as listed.
      list = {{"中止", msgbox::vbAbort, QMessageBox::AcceptRole},
              {"再試行", msgbox::vbRetry, QMessageBox::AcceptRole},
              {"無視", msgbox::vbIgnore, QMessageBox::AcceptRole}};
      break;
    case msgbox::vbYesNoCancel:
      list = {{"はい", msgbox::vbYes, QMessageBox::YesRole},
              {"いいえ", msgbox::vbNo, QMessageBox::NoRole},
              {"キャンセル", msgbox::vbCancel, QMessageBox::RejectRole}};
      break;
    case msgbox::vbYesNo:
      list = {{"はい", msgbox::vbYes, QMessageBox::YesRole}, {"いいえ", msgbox::vbNo, QMessageBox::NoRole}};
      break;
    case msgbox::vbRetryCancel:
      list = {{"再試行", msgbox::vbRetry, QMessageBox::AcceptRole},
              {"キャンセル", msgbox::vbCancel, QMessageBox::RejectRole}};
      break;
    default: list = {{"OK", msgbox::vbOK, QMessageBox::AcceptRole}};
  }
  QList<QPushButton*> buttons;
  for (const 釦& b : list) buttons << box.addButton(QString::fromUtf8(b.caption), b.role);
  const int def = qBound(0, r.既定ボタン(), int(buttons.size()) - 1);
  box.setDefaultButton(buttons[def]);
  // Esc answers the cancel button where there is one, as the platform did
  // (中止 where the box has that); a box with only OK answers OK.
  const int cancelIndex = [&] {
    for (int i = 0; i < list.size(); ++i)
      if (list[i].result == msgbox::vbCancel || list[i].result == msgbox::vbAbort) return i;
    return list.size() == 1 ? 0 : -1;
  }();
  if (cancelIndex >= 0) box.setEscapeButton(buttons[cancelIndex]);
  // The window manager shortens a title wider than the box; a short message
  // keeps the box as wide as its title beside the title bar's buttons.
  if (auto* g = qobject_cast<QGridLayout*>(box.layout())) {
    QFont 太 = box.font();
    太.setBold(true);
    const int 幅 = QFontMetrics(太).horizontalAdvance(box.windowTitle()) + 題名棒の余白;
    g->addItem(new QSpacerItem(幅, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), g->rowCount(), 0, 1, g->columnCount());
  }
  本文を置く(box, box.text());
  if (r.アイコン() == msgbox::vbCritical || r.アイコン() == msgbox::vbExclamation) QApplication::beep();
  QTimer::singleShot(0, &box, [&box] { 避けて置く(&box); });
  new 鍵盤の番(&box);
  box.exec();
  for (int i = 0; i < buttons.size(); ++i)
    if (box.clickedButton() == buttons[i]) return list[i].result;
  // Closed without a button: the cancel answer where there is one.
  return cancelIndex >= 0 ? list[cancelIndex].result : list.last().result;
}

}  // namespace

namespace widgets_layers {
void 導入() {
  opening_window::見張り開始();
  focused_button::全窓に導入();
  msgbox::設定(表示);
  beep::音設定([] { QApplication::beep(); });
  dialogs::導入Widgets();
}
}  // namespace widgets_layers
