#pragma once
// The recent-memo list shared by every entry screen's memo boxes: the last
// ten distinct memo texts, newest first, for the life of the program.
#include <QString>
#include <array>

// Entries 1 to 10; entry 0 is working space.
extern std::array<QString, 11> 摘要文履歴;

// Nothing for a blank text or one already among entries 1 to 10; otherwise
// the text becomes entry 1 and the tenth is dropped.
void 摘要文履歴追加(const QString& 文);
