#pragma once
// What a coloured button shows: the colour of its face at the top right,
// inside the border and clear of its caption, and how well the caption
// reads on it (its strongest ink against the face's most common colour).
#include <QAbstractButton>
#include <QImage>

#include "tests/support/contrast.h"

namespace testsupport {

struct 面 {
  QColor 色;
  double 字の対比 = 0;
};

inline 面 ボタンの面(QAbstractButton* b) {
  const QImage 絵 = b->grab().toImage();
  return {絵.pixelColor(絵.width() - 4, 3), 文字の色(絵, 絵.rect()).比};
}

}  // namespace testsupport
