#pragma once
// The EAN-13 check digit of in-store and maker barcodes.
#include <QString>

// The check digit of the first 12 characters as "0".."9": digits in odd
// places from the left count once, in even places three times; the digit is
// 10 minus the last digit of the sum (0 when that gives 10). A character
// that is not a digit counts as 0; a shorter code is taken as it stands.
QString FUNチェックデジット(const QString& 十二桁コード);
