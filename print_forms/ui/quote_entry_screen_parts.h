/*
 * Gives the quote screens one way to build widgets and to read what they show. The builders create
 * a widget under a parent, name it and place it through control_array; the readers turn box and
 * label text into numbers, and find the line a widget belongs to. Nothing is kept between calls,
 * and the created widgets belong to their Qt parent.
 */
#pragma once
// Small helpers shared by the files of the quote entry screen.
#include <QCheckBox>
#include <QColor>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRectF>
#include <QString>

#include "common/text_helpers.h"
#include "counter/quote_records.h"
#include "platform/format.h"
#include "platform/ui/control_array.h"

namespace quote_entry_parts {

// The hex in the margin is in blue-green-red order: FFFFDD ends in DD, so red is 221.
inline const QColor 行地色{221, 255, 255};    // &HFFFFDD
inline const QColor 非管理色{255, 224, 224};  // &HE0E0FF
inline const QColor 内訳有り色{187, 255, 255};  // &HFFFFBB
inline const QColor 見出し地色{128, 255, 255};  // &HFFFF80
inline const QColor 番号色{192, 255, 255};    // &HFFFFC0
inline const QColor 罫線色{224, 224, 224};    // &HE0E0E0
inline const QColor 黒{0, 0, 0};
inline const QColor 白{255, 255, 255};

template <class T>
T* 作る(QWidget* parent, const char* 名前, const QRectF& 位置) {
  auto* w = new T(parent);
  w->setObjectName(QString::fromUtf8(名前));
  control_array::配置(w, 位置);
  return w;
}

inline QLabel* ラベル(QWidget* parent, const char* 名前, const QString& 表題, const QRectF& 位置) {
  auto* l = 作る<QLabel>(parent, 名前, 位置);
  l->setText(表題);
  return l;
}

inline QPushButton* ボタン(QWidget* parent, const char* 名前, const QString& 表題, const QRectF& 位置) {
  auto* b = 作る<QPushButton>(parent, 名前, 位置);
  b->setText(表題);
  // Inside a dialog Enter would otherwise press a button that is auto-default, on top of what the
  // screen does with Enter itself.
  b->setAutoDefault(false);
  return b;
}

inline QGroupBox* 枠(QWidget* parent, const char* 名前, const QString& 表題, const QRectF& 位置) {
  auto* g = 作る<QGroupBox>(parent, 名前, 位置);
  g->setTitle(表題);
  return g;
}

inline double 数(const QString& 文字列) {
  QString t = 文字列;
  return FUNコンマ除去数値(t);
}
inline double 数(const QLineEdit* e) { return 数(e->text()); }
inline double 数(const QLabel* l) { return 数(l->text()); }

inline bool Enterか(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

// The line of a widget of one of the arrays, -1 for another.
template <class A>
int 行番号(const A& 配列, const QObject* w) {
  for (int i = 0; i < 見積商品行数; ++i)
    if (配列[size_t(i)] == w) return i;
  return -1;
}

inline QString 書式(double v, const char* 形) { return vb::Format(v, QString::fromLatin1(形)); }

// Text of spaces alone counts as empty.
inline bool 空(const QString& s) { return s.trimmed().isEmpty(); }

}  // namespace quote_entry_parts
