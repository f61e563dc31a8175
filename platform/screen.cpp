#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace screen {
namespace {
std::optional<QSize>& injected() {
  static std::optional<QSize> s;
  return s;
}
double dpiX() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->logicalDotsPerInchX() : 96.0;
}
double dpiY() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->logicalDotsPerInchY() : 96.0;
}
}  // namespace

QSize 大きさ() {
  if (injected()) return *injected();
  QScreen* s = QGuiApplication::primaryScreen();
  if (!s) return QSize(15360, 11520);  // 1024 x 768 at 96 dpi
  const QSize px = s->size();
  return QSize(int(std::lround(pixelsToTwipsX(px.width()))), int(std::lround(pixelsToTwipsY(px.height()))));
}

void 設定(std::optional<QSize> twips) { injected() = twips; }

QRect 作業領域(const QScreen* s) {
  if (injected()) return QRect(0, 0, twipsToPixelsX(injected()->width()), twipsToPixelsY(injected()->height()));
  if (!s) s = QGuiApplication::primaryScreen();
  if (!s) return QRect(0, 0, 1024, 768);
  return s->availableGeometry();
}

QScreen* 載る画面(const QRect& px) {
  if (injected()) return nullptr;
  QScreen* best = nullptr;
  qint64 most = 0;
  for (QScreen* s : QGuiApplication::screens()) {
    const QRect i = s->geometry().intersected(px);
    const qint64 area = i.isEmpty() ? 0 : qint64(i.width()) * i.height();
    if (area > most) {
      most = area;
      best = s;
    }
  }
  return best ? best : QGuiApplication::primaryScreen();
}

QRect 画面領域(const QScreen* s) {
  if (injected()) return QRect(0, 0, twipsToPixelsX(injected()->width()), twipsToPixelsY(injected()->height()));
  if (!s) s = QGuiApplication::primaryScreen();
  if (!s) return QRect(0, 0, 1024, 768);
  return s->geometry();
}

int twipsToPixelsX(double twips) { return int(std::lround(twips * dpiX() / twipsPerInch)); }
int twipsToPixelsY(double twips) { return int(std::lround(twips * dpiY() / twipsPerInch)); }
double pixelsToTwipsX(int px) { return px * twipsPerInch / dpiX(); }
double pixelsToTwipsY(int px) { return px * twipsPerInch / dpiY(); }

}  // namespace screen
