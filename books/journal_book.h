#pragma once
// The journal book: the browser's rows on paper, a header on every page
// and a new page only where a journal begins.
#include <QString>
#include <cstdint>

class 仕訳一覧;
namespace printing {
class キャンバス;
}

inline constexpr int16_t 仕訳帳頁行数 = 68;

// The page estimate of the question: rows 0..n, a header per 68 and an
// empty line per journal.
int32_t 仕訳帳頁数見積(const 仕訳一覧& 一覧, int32_t n);
// Prints rows 1..n on 面 at its current font size, each page a document of
// its own.
void 仕訳帳印刷(printing::キャンバス& 面, const 仕訳一覧& 一覧, int32_t n, int16_t 頁行数, const QString& 開始月表示);
// The print button: asks with the estimate, prints on the current printer
// at 10 points and gives it its font size back. A printer failure is
// reported; false when nothing was printed.
bool 仕訳帳印刷実行(const 仕訳一覧& 一覧, const QString& 開始月表示);
