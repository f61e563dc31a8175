/*
 * Turns typed romaji into half-width kana. The spelling table is expanded once into two lookups,
 * whole spellings and their beginnings, and ローマ字カナ変換 walks the text from left to right with them.
 * At each position it tries the special cases of "n" and doubled consonants, then a whole
 * spelling, then an unfinished one, and otherwise keeps the character. The order of these steps
 * decides the reading.
 */
#include "common/romaji.h"

#include <QHash>

#include "common/half_width_kana.h"

namespace {

// One table row: the spelling in lower-case ASCII, which the lookup relies on, and its kana in
// full width.
struct 綴りとかな {
  const char* 綴り;
  const char16_t* かな;
};

// The romaji table of the common Japanese input methods.
constexpr 綴りとかな 表[] = {
    {"a", u"ア"},     {"i", u"イ"},     {"u", u"ウ"},     {"e", u"エ"},     {"o", u"オ"},
    {"ka", u"カ"},    {"ki", u"キ"},    {"ku", u"ク"},    {"ke", u"ケ"},    {"ko", u"コ"},
    {"kya", u"キャ"}, {"kyi", u"キィ"}, {"kyu", u"キュ"}, {"kye", u"キェ"}, {"kyo", u"キョ"},
    {"ca", u"カ"},    {"ci", u"シ"},    {"cu", u"ク"},    {"ce", u"セ"},    {"co", u"コ"},
    {"sa", u"サ"},    {"si", u"シ"},    {"su", u"ス"},    {"se", u"セ"},    {"so", u"ソ"},
    {"shi", u"シ"},   {"sha", u"シャ"}, {"shu", u"シュ"}, {"she", u"シェ"}, {"sho", u"ショ"},
    {"sya", u"シャ"}, {"syi", u"シィ"}, {"syu", u"シュ"}, {"sye", u"シェ"}, {"syo", u"ショ"},
    {"ta", u"タ"},    {"ti", u"チ"},    {"tu", u"ツ"},    {"te", u"テ"},    {"to", u"ト"},
    {"chi", u"チ"},   {"cha", u"チャ"}, {"chu", u"チュ"}, {"che", u"チェ"}, {"cho", u"チョ"},
    {"tya", u"チャ"}, {"tyi", u"チィ"}, {"tyu", u"チュ"}, {"tye", u"チェ"}, {"tyo", u"チョ"},
    {"cya", u"チャ"}, {"cyi", u"チィ"}, {"cyu", u"チュ"}, {"cye", u"チェ"}, {"cyo", u"チョ"},
    {"tsu", u"ツ"},   {"tsa", u"ツァ"}, {"tsi", u"ツィ"}, {"tse", u"ツェ"}, {"tso", u"ツォ"},
    {"tha", u"テャ"}, {"thi", u"ティ"}, {"thu", u"テュ"}, {"the", u"テェ"}, {"tho", u"テョ"},
    {"na", u"ナ"},    {"ni", u"ニ"},    {"nu", u"ヌ"},    {"ne", u"ネ"},    {"no", u"ノ"},
    {"nya", u"ニャ"}, {"nyi", u"ニィ"}, {"nyu", u"ニュ"}, {"nye", u"ニェ"}, {"nyo", u"ニョ"},
    {"ha", u"ハ"},    {"hi", u"ヒ"},    {"hu", u"フ"},    {"he", u"ヘ"},    {"ho", u"ホ"},
    {"hya", u"ヒャ"}, {"hyi", u"ヒィ"}, {"hyu", u"ヒュ"}, {"hye", u"ヒェ"}, {"hyo", u"ヒョ"},
    {"fa", u"ファ"},  {"fi", u"フィ"},  {"fu", u"フ"},    {"fe", u"フェ"},  {"fo", u"フォ"},
    {"ma", u"マ"},    {"mi", u"ミ"},    {"mu", u"ム"},    {"me", u"メ"},    {"mo", u"モ"},
    {"mya", u"ミャ"}, {"myi", u"ミィ"}, {"myu", u"ミュ"}, {"mye", u"ミェ"}, {"myo", u"ミョ"},
    {"ya", u"ヤ"},    {"yi", u"イ"},    {"yu", u"ユ"},    {"ye", u"イェ"},  {"yo", u"ヨ"},
    {"ra", u"ラ"},    {"ri", u"リ"},    {"ru", u"ル"},    {"re", u"レ"},    {"ro", u"ロ"},
    {"rya", u"リャ"}, {"ryi", u"リィ"}, {"ryu", u"リュ"}, {"rye", u"リェ"}, {"ryo", u"リョ"},
    {"wa", u"ワ"},    {"wi", u"ウィ"},  {"wu", u"ウ"},    {"we", u"ウェ"},  {"wo", u"ヲ"},
    {"ga", u"ガ"},    {"gi", u"ギ"},    {"gu", u"グ"},    {"ge", u"ゲ"},    {"go", u"ゴ"},
    {"gya", u"ギャ"}, {"gyi", u"ギィ"}, {"gyu", u"ギュ"}, {"gye", u"ギェ"}, {"gyo", u"ギョ"},
    {"za", u"ザ"},    {"zi", u"ジ"},    {"zu", u"ズ"},    {"ze", u"ゼ"},    {"zo", u"ゾ"},
    {"zya", u"ジャ"}, {"zyi", u"ジィ"}, {"zyu", u"ジュ"}, {"zye", u"ジェ"}, {"zyo", u"ジョ"},
    {"ja", u"ジャ"},  {"ji", u"ジ"},    {"ju", u"ジュ"},  {"je", u"ジェ"},  {"jo", u"ジョ"},
    {"jya", u"ジャ"}, {"jyi", u"ジィ"}, {"jyu", u"ジュ"}, {"jye", u"ジェ"}, {"jyo", u"ジョ"},
    {"da", u"ダ"},    {"di", u"ヂ"},    {"du", u"ヅ"},    {"de", u"デ"},    {"do", u"ド"},
    {"dya", u"ヂャ"}, {"dyi", u"ヂィ"}, {"dyu", u"ヂュ"}, {"dye", u"ヂェ"}, {"dyo", u"ヂョ"},
    {"dha", u"デャ"}, {"dhi", u"ディ"}, {"dhu", u"デュ"}, {"dhe", u"デェ"}, {"dho", u"デョ"},
    {"ba", u"バ"},    {"bi", u"ビ"},    {"bu", u"ブ"},    {"be", u"ベ"},    {"bo", u"ボ"},
    {"bya", u"ビャ"}, {"byi", u"ビィ"}, {"byu", u"ビュ"}, {"bye", u"ビェ"}, {"byo", u"ビョ"},
    {"pa", u"パ"},    {"pi", u"ピ"},    {"pu", u"プ"},    {"pe", u"ペ"},    {"po", u"ポ"},
    {"pya", u"ピャ"}, {"pyi", u"ピィ"}, {"pyu", u"ピュ"}, {"pye", u"ピェ"}, {"pyo", u"ピョ"},
    {"va", u"ヴァ"},  {"vi", u"ヴィ"},  {"vu", u"ヴ"},    {"ve", u"ヴェ"},  {"vo", u"ヴォ"},
    {"xa", u"ァ"},    {"xi", u"ィ"},    {"xu", u"ゥ"},    {"xe", u"ェ"},    {"xo", u"ォ"},
    {"la", u"ァ"},    {"li", u"ィ"},    {"lu", u"ゥ"},    {"le", u"ェ"},    {"lo", u"ォ"},
    {"xya", u"ャ"},   {"xyu", u"ュ"},   {"xyo", u"ョ"},   {"lya", u"ャ"},   {"lyu", u"ュ"},
    {"lyo", u"ョ"},   {"xtu", u"ッ"},   {"ltu", u"ッ"},   {"xtsu", u"ッ"},  {"ltsu", u"ッ"},
    {"xwa", u"ヮ"},   {"lwa", u"ヮ"},   {"xka", u"ヵ"},   {"xke", u"ヶ"},   {"xn", u"ン"},
    {"nn", u"ン"},    {"n'", u"ン"},    {"-", u"ー"},
};

// 途中 serves as a set: only the presence of a key counts, not its value.
struct 読み表 {
  QHash<QString, QString> かな;  // a whole spelling and its half-width kana
  QHash<QString, bool> 途中;     // the proper beginnings of the spellings
};

// Built on the first call and shared by later ones, so the table is converted only once.
const 読み表& 読み() {
  static const 読み表 t = [] {
    読み表 r;
    for (const auto& [綴り, かな] : 表) {
      const QString s = QString::fromLatin1(綴り);
      r.かな.insert(s, FUN半角カナ変換(QString::fromUtf16(かな)));
      // Stops before the full length: "kya" adds "k" and "ky", while "kya" itself is found in かな.
      for (qsizetype n = 1; n < s.size(); ++n) r.途中.insert(s.left(n), true);
    }
    return r;
  }();
  return t;
}

// Knows lower case only; the caller passes characters of the lower-cased text.
bool 母音か(QChar c) { return QStringView(u"aiueo").contains(c); }

}  // namespace

// The apostrophe and hyphen belong here because the table has the spellings "n'" and "-".
bool ローマ字の文字か(QChar c) {
  const char16_t u = c.unicode();
  return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || u == u'\'' || u == u'-';
}

ローマ字読み ローマ字カナ変換(const QString& 綴り, bool 確定) {
  const 読み表& t = 読み();
  // Matching uses the lower-cased copy, while text handed back unread comes from 綴り and keeps its
  // capitals. Lower-casing ASCII letters keeps the length, so i fits both.
  const QString 小 = 綴り.toLower();
  const qsizetype n = 小.size();
  ローマ字読み r;
  qsizetype i = 0;
  while (i < n) {
    const QChar c = 小[i];
    const QChar 次 = i + 1 < n ? 小[i + 1] : QChar();
    // "n" before a consonant is "ン"; before a vowel or "y" it waits.
    if (c == u'n' && !次.isNull() && !母音か(次) && 次 != u'y' && 次 != u'n' && 次 != u'\'') {
      // Only the "n" is used up: in "kanko" the "k" stays for "ko", giving カンコ in half width. A
      // second "n" is excluded above so that the table reads "nn" as one ン: "konnna" gives コンナ.
      r.かな += t.かな.value(QStringLiteral("nn"));
      ++i;
      continue;
    }
    // A doubled consonant is the small "ッ" before the next kana.
    if (!次.isNull() && c == 次 && c.isLetter() && !母音か(c) && c != u'n') {
      // One of the two letters is used up and the other starts the next kana: "kitte" is read as
      // "ki", ッ, "te". The letter test above keeps "--" out, which gives two long marks.
      r.かな += t.かな.value(QStringLiteral("xtu"));
      ++i;
      continue;
    }
    bool 読めた = false;
    // Four is the length of the longest spellings, "xtsu" and "ltsu"; a longer one in the table
    // would need a higher limit. Near the end of the text the limit is what is left.
    for (qsizetype len = std::min<qsizetype>(4, n - i); len > 0; --len) {
      const auto it = t.かな.constFind(小.mid(i, len));
      if (it == t.かな.cend()) continue;
      r.かな += *it;
      i += len;
      読めた = true;
      break;
    }
    if (読めた) continue;
    // The whole rest must be the beginning of a spelling, so this matches only at the end of the
    // text: "ky" may wait for a vowel, but in "kq" the "k" is kept as typed.
    if (t.途中.contains(小.mid(i))) {
      // The rest may still make a kana.
      const QString 残り = 綴り.mid(i);
      // A final "n" could still become "na" or "nya", so it turns into ン only when 確定 is set:
      // "hon" then gives ホン, and otherwise ホ with "n" in 保留. Other unfinished letters are added as
      // typed or held in the same way.
      if (確定 && 小.mid(i) == u"n") r.かな += t.かな.value(QStringLiteral("nn"));
      else if (確定) r.かな += 残り;
      else r.保留 = 残り;
      // The rest reached to the end of the text, so nothing remains to be read.
      return r;
    }
    r.かな += 綴り[i];  // makes no kana: stays as typed
    // Moves on by a single character, so what follows is read afresh: "qa" gives "q" and then ア.
    ++i;
  }
  return r;
}
