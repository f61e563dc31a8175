#include "print_forms/quote_entry.h"

#include <cmath>
#include <limits>

#include "platform/format.h"

bool 担当者コード解釈(const QString& 文字, int16_t& 担当ID) {
  double v = 0;
  if (!vb::IsNumeric(文字, &v)) return false;
  const double r = std::nearbyint(v);
  if (!std::isfinite(r) || r < std::numeric_limits<int16_t>::min() || r > std::numeric_limits<int16_t>::max())
    return false;
  担当ID = int16_t(r);
  return true;
}

QString 郵便番号表示(const QString& 郵便番号) {
  if (郵便番号.size() == 7) return 郵便番号.left(3) + "-" + 郵便番号.right(4);
  return 郵便番号;
}

QString 二桁表示(const QString& 文字) { return ("00" + 文字.trimmed()).right(2); }

QString 見積用紙設定名(const QString& 帳票区分, const QString& 項目) {
  return (帳票区分 == "見積書" ? QStringLiteral("見積書") : QStringLiteral("仮納品書")) + 項目;
}

QString 用紙種類表示(const QString& 設定値) {
  return 設定値 == "A4" || 設定値 == "A5" || 設定値 == "B5" ? 設定値 : QStringLiteral("A4");
}

QString 用紙向き表示(const QString& 設定値) {
  return 設定値 == "縦" || 設定値 == "横" ? 設定値 : QStringLiteral("縦");
}
