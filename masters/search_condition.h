#pragma once
// What the pick lists' search condition dialog decides without a window:
// the captions of its three column choices for the caller's table, the
// captions that name the chosen column, and the answer made of the typed
// text. The dialog reads no table; callers build their query from it.
#include <QString>
#include <array>
#include <optional>

// The three column choices (columns 2, 3 and 4 of the caller's grid).
// A caption left empty (nullopt) keeps what the choice already shows: the
// caption a caller of the activity tables sets before the call, or the
// design state.
struct 条件列選択肢 {
  std::array<std::optional<QString>, 3> 見出し;
  std::array<bool, 3> 表示{true, true, true};
};

// The choices for マスター表名; a table the dialog does not know keeps the
// design state (every choice shown, no caption changed).
条件列選択肢 FUN条件列選択肢(const QString& マスター表名);

// Caption of the frame around the text box and of the hint label, for the
// caption c of the chosen column (empty when none is chosen).
QString 条件枠見出し(const QString& c);
QString 条件案内文(const QString& c);

// The answer of 設定完了: the text trimmed of half-width blanks; a leading
// "*" is dropped and turns 含まれる文字 on; with 含まれる文字 "%" goes in
// front. The full-width "＊" stays: the pick list reads that one itself.
QString FUN条件設定結果(const QString& 入力文字, bool& 含まれる文字);
