#pragma once
// Every screen the journal browser opens on a chosen journal, in one place.
#include <QString>
#include <functional>

class QWidget;

namespace 仕訳閲覧呼出し {

// Opens the entry screen of the journal's kind in "修正入力1" or
// "再使用入力". Set by the posting engine's reload once it exists; unset,
// the kind is inferred here, 現在処理項目 set, and SUB修正 called on the
// screen made by the registry (会計_仕入売上処理, 会計_売掛買掛処理,
// 会計_他現金当座入出金, 会計_振替入力).
extern std::function<void(const QString& 番号, const QString& モード)> 仕訳修正画面呼出し;
void 修正画面呼出し(const QString& 番号, const QString& モード, QWidget* parent);
// 補_仕訳データ画面表示 on the journal.
void 画面表示(const QString& 番号, QWidget* parent);
// 補_仕訳データ処理月移転 on the journal, modal.
void 処理月移転(const QString& 番号, QWidget* parent);

// The shell's busy check of the entry screens (1 when one is open) and its
// test for an open entry screen; unset, none is open.
extern std::function<int16_t(QString& 処理名)> 処理実行中点検;
extern std::function<bool()> 入力画面有無;

}  // namespace 仕訳閲覧呼出し
