#include "books/ui/write_echo.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPainter>

#include "common/ui/screen_place.h"
#include "platform/event_pump.h"
#include "platform/printing.h"
#include "platform/screen.h"

namespace {
constexpr double 幅 = 14400, 高さ = 4800;
}

WriteEchoBox::WriteEchoBox(QWidget* parent)
    : QWidget(parent),
      先_(std::make_shared<printing::プレビュー出力先>(QSizeF(幅, 高さ), screen::pixelsToTwipsX(1))),
      面_(std::make_unique<printing::キャンバス>(先_)) {
  setObjectName(QStringLiteral("Picture1"));
  hide();
}

WriteEchoBox::~WriteEchoBox() = default;

void WriteEchoBox::表示() {
  setGeometry(screen_place::twips(0, 1200, int(幅), int(高さ)));
  raise();
  show();
  // The posting's transaction is open: the echo may paint, but no key or
  // click may start a second posting inside it.
  事象::描画処理();
}

printing::キャンバス& WriteEchoBox::面() {
  // Whatever is drawn next shows at the next paint.
  update();
  return *面_;
}

void WriteEchoBox::隠す() { hide(); }

void WriteEchoBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (先_->頁数() > 0) p.drawImage(rect(), 先_->ページ(先_->頁数()));
}
