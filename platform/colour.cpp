/*
 * Converts colour longs byte by byte, red lowest: 255 is pure red. Bits above the low 24 are
 * dropped.
 */
#include "platform/colour.h"

namespace colour {
QColor fromVb(long long bgr) {
  const auto v = static_cast<unsigned long long>(bgr) & 0xFFFFFFu;
  return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}
int toVb(const QColor& c) { return c.red() + 256 * c.green() + 65536 * c.blue(); }
}  // namespace colour
