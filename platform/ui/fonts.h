#pragma once
// The type faces the screens are drawn in, as their forms name them.
#include <QFont>
#include <QString>

namespace screen_font {

inline const QString 標準 = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString 固定幅 = QStringLiteral("ＭＳ ゴシック");

inline QFont 字体(double pt, bool 太字 = false, const QString& 名 = 標準) {
  QFont f(名);
  f.setPointSizeF(pt);
  f.setBold(太字);
  return f;
}

// The font every control takes unless its form names another: the forms'
// default, which their twips layouts are drawn for.
inline QFont 既定() { return 字体(9); }

}  // namespace screen_font
