#pragma once
// The rows of 消費税率TBL as the tax-rate screen adds, changes and deletes
// them: the class lookups, the checks before a save and the writes. Rows 1
// and 2 are the fixed starter rows and are never changed here. The rate in
// force itself is FUN適用税率 (common/tax.h).
#include <QString>
#include <QStringList>
#include <cstdint>

inline const QString 新規登録表示 = QStringLiteral("新規登録");

QStringList 課税区分名一覧();              // by 並順
QString FUN課税区分名(int 区分ID);          // empty when none
int FUN課税区分ID(const QString& 区分名);  // -1 when none

// What the screen shows: the mode (新規登録表示 or a 税率ID), the class
// text, the rate in percent and the effective date as typed.
struct 税率入力 {
  QString 税率ID表示 = 新規登録表示;
  QString 区分名, 税率, 施行年月日;
};

struct 税率行 {
  int 税率ID = 0;
  double 税率 = 0;  // fraction
  QString 施行年月日;  // "yyyy/mm/dd"
  int 区分ID = 0;
};

// The checks with their messages: 0 the save may go on, 1 it must not.
int16_t 保存前の点検(const 税率入力& 入力);
税率行 画面データを変数に代入(const 税率入力& 入力);
// Writes the row: appended for 新規登録表示 (its number drawn again under
// the write lock), else the row of 税率ID changed.
void 保存実行(const QString& 区分, 税率行& 行);
// The whole save: checks, question, write, "登録完了". True when written.
bool 税率保存(const 税率入力& 入力);
// The delete button; true when the row went (the screen returns to a new row).
bool 税率削除(const 税率入力& 入力);
// The stored row for the screen (rate as "5", date in era form "g ee mm dd").
税率入力 税率読込み(int 税率ID);
