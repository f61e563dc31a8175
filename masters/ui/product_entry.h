#pragma once
// The entry boxes the two product screens (the master and the opening
// registration) share: prices and lengths typed into them, the two
// yes/no combo boxes and the point box.
#include <QString>

class QComboBox;
class QLineEdit;

namespace 商品欄 {

inline const QString 管理しない = QStringLiteral("在庫管理しない");
inline const QString 管理する = QStringLiteral("在庫管理する");

// The number a price box holds (commas allowed).
double 値(const QString& 文字列);

// The first characters of the text that fit in n bytes.
QString バイト切詰め(const QString& 文字列, int n);

// Leaving the record (記録) or stock-control combo box: "0" or nothing
// becomes its "no", "1" its "yes".
void 区分欄補正(QComboBox* c, bool 記録);
// Enter in one of them: anything but 0, 1, its two texts or nothing is
// refused with a message in 形式, the box emptied and focused; false then.
bool 区分欄点検(QComboBox* c, bool 記録, int 形式);

// Leaving the point box: a whole number of at most ten characters, not
// below 0, shown with thousands separators; otherwise a message and the
// focus back.
void ポイント点検(QLineEdit* 欄);

}  // namespace 商品欄
