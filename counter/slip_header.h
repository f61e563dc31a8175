#pragma once
// The head of the slip screen without its window: the month area of the
// slip, the party block, the customer tier and the walk-in customer.
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>

#include "counter/slip_state.h"

// The three month options of the slip.
enum class 月度選択 { 前月 = -1, 当月 = 0, 次月 = 1 };

// The month area of the slip ("gee mm") for a date text and the option:
// the month area that holds the date, moved a month back or forward. "ER"
// when the text is no date.
QString FUN該当月度算出(const QString& 日付, 月度選択 選択);

// What the party block shows for a party ID.
struct 社氏名表示内容 {
  QString 氏名;    // full name; also the memo proposed for the slip
  QString 表示名;  // the name cut to 16 characters when it is over 32 bytes
  QString かな名, 住所, 電話番号;
  bool 消費税計上 = false;  // the walk-in customer and the cash supplier
};
社氏名表示内容 社氏名読込み(const QString& 相手ID);

// Whether a stored journal loaded into the state carries consumption tax: a
// sale's goods line above its tax-exclusive amount, or a journal line on the
// tax account. Its tax-posting box was ticked when it was saved, whatever
// the kind's setting, and a reopened slip keeps it so.
bool 保存伝票の消費税計上(const QString& 処理区分, const 伝票作業状態& s);

// The tier of a customer (ID beginning with "1") and its rate text
// ("： 100.0" without a rate row); 該当 false for any other ID.
struct 客層表示内容 {
  bool 該当 = false;
  QString 客層, 掛率;
};
客層表示内容 客層読込み(const QString& 相手ID);

// The balance before this slip, "#,###" (empty for zero).
QString 掛前残高文字(const QString& 相手ID, const QString& 修正仕訳番号, const QString& 処理年月);

// The walk-in customer's reading and the name the slip shows for it
// ("フリー客" for a stored "現金売上" or "現金客").
struct フリー客表示内容 {
  QString かな名, 表示名;
};
フリー客表示内容 フリー客読込み(const QString& 顧客ID);

// The first department by 並順, 0 when there is none.
int16_t 先頭部門ID();

// The clock of the walk-in memo stamp; tests set their own (nullptr: the
// system clock).
void 伝票時計設定(std::function<QDateTime()> 時計);
// " : " + "mm/dd hh:nn" of now, appended to a party name.
QString 日時印付き(const QString& 名前);
