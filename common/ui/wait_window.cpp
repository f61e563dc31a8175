#include "common/ui/wait_window.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPointer>

#include "common/ui/window_placement_ui.h"
#include "platform/event_pump.h"

// A tool window of the main window: it stands over the main window and comes
// to the front once when shown; a box or screen raised while it stands comes
// in front of it, as every window shown later does. Kept on top, it would
// cover a box the screen being opened asks, and its buttons with it.
WaitWindow::WaitWindow(QWidget* parent) : QWidget(parent, Qt::Tool) {
  setObjectName("待機");
  setWindowTitle("待機");
  // It only tells the user to wait: shown and hidden, it must not take the
  // keyboard from the window being worked in, which would then fall behind.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setWindowFlag(Qt::WindowDoesNotAcceptFocus);
  font_ = QFont("ＭＳ ゴシック");
}

void WaitWindow::待機中表示(double 文字サイズ, const QString& 表示文) {
  const double size = 文字サイズ == 0 ? 30 : 文字サイズ;
  text_ = 表示文.isEmpty() ? QStringLiteral(" 少しお待ち下さい ") : 表示文;
  font_.setPointSizeF(size);
  const QFontMetrics fm(font_);
  // The inner area fits the text exactly.
  setFixedSize(fm.horizontalAdvance(text_), fm.height());
  QWidget* 主 = 主画面();
  if (主 && parentWidget() != 主 && !isVisible()) setParent(主, windowFlags());
  const QRect main = 主 ? 主->frameGeometry() : screen()->geometry();
  move(main.left() + (main.width() - frameGeometry().width()) / 2,
       main.top() + (main.height() - frameGeometry().height()) / 2);
  show();
  raise();
  update();
  事象::描画処理();
}

void WaitWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  p.setFont(font_);
  p.drawText(rect(), Qt::AlignCenter, text_);
}

WaitWindow& 待機画面() {
  static QPointer<WaitWindow> w;
  if (!w) w = new WaitWindow(主画面());
  return *w;
}

void 待機中表示(double 文字サイズ, const QString& 表示文) { 待機画面().待機中表示(文字サイズ, 表示文); }
void 待機終了() { 待機画面().hide(); }
