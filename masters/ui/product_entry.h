#pragma once
// The entry boxes the two product screens (the master and the opening
// registration) share: prices and lengths typed into them, the two
// yes/no combo boxes and the point box, a product shown in them and read
// back from them.
#include <QString>

#include "masters/products.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;
namespace db {
class Query;
}

namespace 商品欄 {

inline const QString 管理しない = QStringLiteral("在庫管理しない");
inline const QString 管理する = QStringLiteral("在庫管理する");

// The boxes both screens hold.
struct 欄組 {
  QLabel* コード;
  QComboBox* 在庫管理有無;
  QLineEdit *商品種, *型式, *かな名, *課税区分, *仕入価格, *売り価格, *税込価格, *メーカー名;
  QComboBox* 記録要不要;
  QLineEdit *分類製品種, *備考, *バーコード, *ポイント;
};

// The window's message boxes leave the three prices in view: its questions
// and refusals quote them.
void 価格を見せておく(QWidget* 窓, const 欄組& 欄);

// Halves to the even neighbour, as the screens round computed prices.
double 偶数丸め(double v);

// The class 1 of a name typed in the class box: "0000", the row that
// stands for none, when the master has no class of that name, so that
// every class a product names has its row.
QString 分類1ID(const QString& 分類1名);

// The row of MT_商品 q stands on, shown in the boxes as 商品ID.
void 表示(const 欄組& 欄, const QString& 商品ID, const db::Query& q);
// The product the boxes hold, but for its name and reading, month and
// provisional mark, which each screen takes its own way.
商品値 画面値(const 欄組& 欄);

// The price with tax from the selling price at 税率 (percent).
void 税込価格の変更(const 欄組& 欄, double 税率);
// Enter in the price with tax: an empty or zero selling price is worked
// out from it.
void 売り価格補完(const 欄組& 欄, double 税率);
// Entering the tax class box: an empty one takes the first class.
void 課税区分既定(QLineEdit* 欄);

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
