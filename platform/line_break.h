#pragma once
// Where a line of Japanese text may break: after a blank first, else
// between words (before a kanji, a katakana word or a number, before kana
// only after other punctuation, after a path's slash), else between two
// kanji; never inside a
// number, a Latin or half-width-kana word, a run of kana or a kanji and its
// kana ending, never before closing punctuation or a small kana, never after
// an opening bracket.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>

namespace line_break {

// The latest position at or before i, above 0, of the best kind of break
// there is; i itself where there is none, as a word longer than the line
// must be cut.
qsizetype 切れ目(QStringView 文, qsizetype i);

// The text in lines no wider than 幅 as 測る measures them, broken at the
// text's own line ends and where 切れ目 chooses within what fits. Blanks
// at a line's end stay on it and are not measured.
QStringList 行分け(const QString& 文, double 幅, const std::function<double(QStringView)>& 測る);

}  // namespace line_break
