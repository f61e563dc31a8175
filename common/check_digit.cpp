/*
 * Computes a barcode's last digit from a sum of its first twelve, weighted 1 and 3 in turn.
 */
#include "common/check_digit.h"

QString FUNチェックデジット(const QString& 十二桁コード) {
  int 合計 = 0;
  const qsizetype n = std::min<qsizetype>(十二桁コード.size(), 12);
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = 十二桁コード.at(i);
    const int d = (c >= u'0' && c <= u'9') ? c.unicode() - u'0' : 0;
    合計 += (i % 2 == 0) ? d : 3 * d;
  }
  // 490123456789 sums to 24 + 3 * 34 = 126, which gives 4.
  const int 桁 = (10 - 合計 % 10) % 10;
  return QString::number(桁);
}
