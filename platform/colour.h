#pragma once
// Colour longs as the system stores them: R + 256 G + 65536 B.
#include <QColor>

namespace colour {
QColor fromVb(long long bgr);
int toVb(const QColor& c);
}  // namespace colour
