#pragma once
// The shop's own captions of the three product classifications: the global
// settings "分類1".."分類3", shown through 分類1見出し..分類3見出し once
// 分類名読込み has loaded them.
#include <QString>
#include <array>

using 分類名目三件 = std::array<QString, 3>;

// The caption as it is checked and stored: without surrounding half-width
// and full-width blanks.
QString 分類名目整形(const QString& 名目);

// The element (0 to 2) of the first caption that is empty or longer than
// four characters once trimmed; -1 when all three will do. Characters are
// counted, not bytes: four full-width characters are a caption.
int FUN分類名目点検(const 分類名目三件& 名目);

// The refusal of caption i (0 to 2): its number 1 to 3 and the request.
QString 分類名目誤り文(int i);

// Writes the three trimmed captions to "分類1", "分類2", "分類3" in that
// order. The program-wide captions stay as they were until 分類名読込み.
void 分類名目書込み(const 分類名目三件& 名目);
