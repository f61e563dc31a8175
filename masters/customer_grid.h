#pragma once
// The checks of the customer register grid (顧客編集) without its window:
// the grid's twelve columns of MT_顧客台帳 and what a typed cell of each
// must satisfy before it is written.
#include <QString>
#include <QStringList>
#include <optional>

namespace 顧客一覧表 {

enum 列番号 {
  顧客ID列 = 0,
  かな列 = 1,
  氏名列 = 2,
  電話列 = 3,
  客層列 = 4,
  住所列 = 5,
  郵便列 = 6,
  地区列 = 7,
  家族数列 = 8,
  メモ列 = 9,
  訪問順列 = 10,
  担当列 = 11,
};

// The columns in grid order; the names the list may be sorted by.
const QStringList& 列名();

// 0 for an acceptable reading: at most ten characters, each half-width
// katakana ("ｦ" to "ﾟ"); 1 after the refusal's message. The empty text
// passes.
int Fun読み仮名チェック(const QString& 読み仮名);
// 0 when acceptable; 2 when longer than 10 characters; 1 when a character
// is neither "0" to "9" nor "-". No message.
int fun電話番号の点検(const QString& 電話番号);
// Full-width letters, digits, signs and blanks as their half-width forms.
QString 半角化(const QString& 文字列);

// The check of a typed cell of grid column 列: the value to store in that
// column, or nothing after the refusal's message. The text is checked
// trimmed and stored as typed, the telephone number without hyphens (its
// typed form goes to 電話番号2 through 電話番号2書込み). A value longer than
// its column holds is refused too.
std::optional<QString> セル点検(int 列, const QString& 入力値);

// The typed telephone number of the customer, as the card shows it.
void 電話番号2書込み(const QString& 顧客ID, const QString& 電話番号);

}  // namespace 顧客一覧表
