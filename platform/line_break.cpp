#include "platform/line_break.h"

namespace line_break {
namespace {

enum class 種 { 空白, 語, 漢字, 平仮名, 片仮名, 開き, 閉じ, 小, 他 };

bool 空白か(QChar c) { return c == u' ' || c == u'\u3000' || c == u'\t'; }

種 種類(QChar c) {
  const char16_t u = c.unicode();
  if (空白か(c)) return 種::空白;
  // Small kana, the prolonged sound mark, voicing and iteration marks
  // belong to the letter before them.
  if (QStringView(u"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶーゝゞヽヾ々ｧｨｩｪｫｬｭｮｯｰﾞﾟ").contains(c)) return 種::小;
  if (QStringView(u"、。，．・：；？！）」』】〕］｝〉》､｡｣)]}!?,.;:").contains(c)) return 種::閉じ;
  if (QStringView(u"（「『【〔［｛〈《｢([{").contains(c)) return 種::開き;
  // Letters, digits and what joins them inside a number or a house number
  // ("1-2-3", "12/31"), and half-width kana words.
  if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= 0xFF10 && u <= 0xFF19) ||
      (u >= 0xFF21 && u <= 0xFF3A) || (u >= 0xFF41 && u <= 0xFF5A) || (u >= 0xFF66 && u <= 0xFF9D) ||
      QStringView(u"-－‐−_/＿／#＃%％&＆@＠'").contains(c))
    return 種::語;
  if (u >= 0x3041 && u <= 0x309F) return 種::平仮名;
  if (u >= 0x30A0 && u <= 0x30FF) return 種::片仮名;
  if ((u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3400 && u <= 0x4DBF) || (u >= 0xF900 && u <= 0xFAFF) || c.isSurrogate() ||
      u == 0x3006)
    return 種::漢字;
  return 種::他;
}

// How good a break before position i is: 0 none, 1 between two kanji (a
// word may run on), 2 between words, 3 after a blank.
int 強さ(QStringView 文, qsizetype i) {
  if (i <= 0 || i >= 文.size() || 文[i].isLowSurrogate()) return 0;
  const 種 後 = 種類(文[i]);
  if (後 == 種::空白 || 後 == 種::閉じ || 後 == 種::小) return 0;
  種 前 = 種::他;
  for (qsizetype k = i - 1; k >= 0; --k)
    if (const 種 t = 種類(文[k]); t != 種::小) {
      前 = t;
      break;
    }
  // A path breaks after each of its slashes, so a folder is read whole; a
  // date's slash between digits ("12/31") does not.
  if (文[i - 1] == u'/' && !(i >= 2 && 文[i - 2].isDigit() && 文[i].isDigit())) return 2;
  // A point, comma or colon between letters or digits joins them: "1,000",
  // "12:30", "財務.MDB".
  if (後 == 種::語 && i >= 2 && QStringView(u".,:").contains(文[i - 1]) && 種類(文[i - 2]) == 種::語) return 0;
  if (前 == 種::空白) return 3;
  if (前 == 種::開き) return 0;
  switch (後) {
    // A kanji begins a word, but not after a number ("3番地").
    case 種::漢字: return 前 == 種::語 ? 0 : 前 == 種::漢字 ? 1 : 2;
    case 種::片仮名: return 前 != 種::片仮名 ? 2 : 0;
    case 種::語: return 前 != 種::語 ? 2 : 0;
    // Kana go with what stands before them: a kanji's ending, a particle.
    case 種::平仮名: return 前 == 種::他 || 前 == 種::閉じ ? 2 : 0;
    case 種::開き: return 2;
    default: return 前 != 種::語 && 前 != 種::他 ? 2 : 0;
  }
}

}  // namespace

qsizetype 切れ目(QStringView 文, qsizetype i) {
  // The latest break of the best kind there is: at a blank, else between
  // words, else between two kanji.
  qsizetype 最良[4] = {0, 0, 0, 0};
  for (qsizetype k = i; k > 0; --k)
    if (const int s = 強さ(文, k); s > 0 && 最良[s] == 0) 最良[s] = k;
  for (int s = 3; s > 0; --s)
    if (最良[s] > 0) return 最良[s];
  return i;
}

QStringList 行分け(const QString& 文, double 幅, const std::function<double(QStringView)>& 測る) {
  QStringList 行々;
  for (const QString& 段 : 文.split('\n')) {
    QStringView 残り(段);
    while (true) {
      auto 墨幅 = [&](qsizetype n) {
        qsizetype e = n;
        while (e > 0 && 空白か(残り[e - 1])) --e;
        return 測る(残り.left(e));
      };
      if (墨幅(残り.size()) <= 幅) {
        行々 << 残り.toString();
        break;
      }
      // The longest leading part that fits, then back to a place a line
      // may break at.
      qsizetype n = 1;
      while (n < 残り.size() && 墨幅(n + 1) <= 幅) ++n;
      if (n < 残り.size() && 残り[n].isLowSurrogate()) ++n;
      qsizetype k = n;
      // Blanks after the part hang at its end.
      while (k < 残り.size() && 空白か(残り[k])) ++k;
      if (k < 残り.size()) k = 切れ目(残り, k);
      行々 << 残り.left(k).toString();
      残り = 残り.mid(k);
      if (残り.isEmpty()) break;
    }
  }
  return 行々;
}

}  // namespace line_break
