#pragma once
// What a coloured button shows: the colour of its face at the top right,
// inside the border and clear of its caption, and how well the caption
// reads on it (its strongest ink against the face's most common colour).
#include <QAbstractButton>
#include <QImage>
#include <QtTest>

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

// The button 名前 of 画面 shows 色 on its face, its caption readable on it.
inline void 面の色と字(QWidget* 画面, const QString& 名前, const QColor& 色) {
  QAbstractButton* b = 画面->findChild<QAbstractButton*>(名前);
  QVERIFY2(b, qPrintable(名前));
  const 面 f = ボタンの面(b);
  QCOMPARE(f.色, 色);
  QVERIFY2(f.字の対比 >= 読める対比, qPrintable(QString::number(f.字の対比)));
}

}  // namespace testsupport
