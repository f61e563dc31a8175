/*
 * Trims, checks and stores the three classification captions; the check and the write both go
 * through 分類名目整形, so the text that is counted is the text that is stored.
 */
#include "masters/captions.h"

#include "common/settings.h"

namespace {
constexpr int 最大文字数 = 4;
bool 空白か(QChar c) { return c == u' ' || c == u'\u3000'; }
}  // namespace

QString 分類名目整形(const QString& 名目) {
  // For a text of blanks alone b runs up to e, and the result is empty.
  qsizetype b = 0, e = 名目.size();
  while (b < e && 空白か(名目[b])) ++b;
  while (e > b && 空白か(名目[e - 1])) --e;
  return 名目.mid(b, e - b);
}

int FUN分類名目点検(const 分類名目三件& 名目) {
  for (int i = 0; i < 3; ++i) {
    // Code points, so a character outside the BMP counts once.
    const qsizetype 文字数 = 分類名目整形(名目[i]).toUcs4().size();
    if (文字数 == 0 || 文字数 > 最大文字数) return i;
  }
  return -1;
}

QString 分類名目誤り文(int i) {
  return QString::number(i + 1) + QStringLiteral("番目の分類名目を　４文字以内で入力して下さい");
}

void 分類名目書込み(const 分類名目三件& 名目) {
  設定値書込み(QStringLiteral("分類1"), 分類名目整形(名目[0]));
  設定値書込み(QStringLiteral("分類2"), 分類名目整形(名目[1]));
  設定値書込み(QStringLiteral("分類3"), 分類名目整形(名目[2]));
}
