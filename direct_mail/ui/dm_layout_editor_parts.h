#pragma once
// What the files of the layout editor (顧客_DM文面編集) share: the default
// face, reading the numbers of the boxes, and naming the widgets.
#include <QColor>
#include <QLocale>
#include <QObject>
#include <QString>

#include "common/text_helpers.h"
#include "platform/colour.h"

namespace dm_editor {

inline const QString 既定書体 = QStringLiteral("ＭＳ ゴシック");

template <class T>
T* 名付(T* w, const QString& 名, int i = -1) {
  w->setObjectName(名);
  if (i >= 0) w->setProperty("index", i);
  return w;
}

// The number a box holds, as the boxes accept it: thousands separators and
// blanks allowed, nothing else.
inline bool 数値か(const QString& s, double* v = nullptr) {
  QString t = s.trimmed();
  t.remove(u',');
  if (t.isEmpty()) return false;
  bool ok = false;
  const double d = QLocale::c().toDouble(t, &ok);
  if (ok && v) *v = d;
  return ok;
}

// Leading numeric value of a text, 0 without one.
inline double 先頭数値(const QString& s) {
  QString t = s;
  return FUNコンマ除去数値(t);
}

inline QString 数字表記(double v) { return QString::number(v, 'g', 10); }

inline QColor 色of(double v) { return colour::fromVb((long long)v); }

}  // namespace dm_editor
