#pragma once
// The lists behind two small pickers of the customer and supplier cards:
// the postal codes already used in a register, with their districts from
// the postal-code dictionary, and the tier letters (客層) in use. 区分 is
// "顧客" for MT_顧客台帳 and anything else for MT_仕入先台帳.
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

// One row of the used-postal-code list: three texts of 25 characters,
// padded with blanks and cut when longer.
struct 既使用郵便番号行 {
  QString 番号;      // the row's index from "0"
  QString 郵便番号;  // " " + the stored code
  QString 地名;      // " " + 市区町 + " " + 町字, trimmed parts
};

namespace 既使用郵便番号 {

inline constexpr int 欄長 = 25;

// Every distinct code of the register with each of its districts (a code
// the dictionary lacks gives one row with an empty district), by code.
QList<既使用郵便番号行> 一覧(const QString& 区分);

}  // namespace 既使用郵便番号

namespace 仕客層 {

// The distinct 客層 values of the register in ascending order; a missing
// value is one of them, listed as the empty text.
QStringList 一覧(const QString& 区分);
int32_t 層数(const QString& 区分);

}  // namespace 仕客層
