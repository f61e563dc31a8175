#pragma once
// Paper of the invoices and of the balance list: the drawing values of each
// paper size and orientation, and the stored choice as the screen shows it.
#include <QString>
#include <QStringList>

namespace 請求書用紙 {

inline const QStringList 用紙サイズ一覧{QStringLiteral("A4"), QStringLiteral("A5"), QStringLiteral("B5")};
inline const QStringList 用紙向き一覧{QStringLiteral("縦"), QStringLiteral("横")};

// The invoice layout of a size (blanks around it ignored) and an orientation;
// false, with the outputs untouched, for any text outside the lists.
bool 請求用紙レイアウト値設定(const QString& サイズ, const QString& 向き, float& 頁最大行数, float& 倍率, float& 左余白,
                            float& 文字サイズ, int& 用紙コード, int& 向きコード);
// The balance list's layout (always portrait); false for another size.
bool 一覧表用紙レイアウト値設定(const QString& サイズ, float& 左余白, float& 文字サイズ, int& 用紙コード);

// The stored choice as shown: a size other than A4, A5 and B5 ("指定無し")
// shows as "A4", an orientation other than 縦 and 横 (an old row count) as
// "縦"; nothing is written back.
struct 用紙選択 {
  QString サイズ, 向き;
  float 客名欄TOP = 0, 客名欄LEFT = 0;
};
用紙選択 用紙初期データ読込み();

}  // namespace 請求書用紙
