#pragma once
// 領収書: the receipt form of one journal on the receipt printer, or its
// preview, with the lookups the form and its screen use.
#include <QString>
#include <cstdint>

#include "platform/printing.h"

namespace 領収書 {

// The journal's 主仕訳.日付 as stored; "" when there is no such journal.
QString FUN仕訳した日付(const QString& 仕訳番号);
// Cash over the journal's lines, either side.
double FUN領収総額(const QString& 仕訳番号);
// Tax of the journal against cash.
double FUN領収消費税額(const QString& 仕訳番号);
// The customer of the goods lines, else of the receivable row; "" for none,
// for an ID without customer row and for the walk-in customer.
QString Fun顧客名(const QString& 仕訳番号);
// The latest journal in which cash was received; "" when there is none.
QString FUN最終の仕訳番号抽出();

// The journal's date as the form prints it ("gggee年mm月dd日"); an
// unreadable date leaves its reason in 日付エラー文.
QString 仕訳日付表示(const QString& 仕訳番号);

// The scale of the form by the paper width of this workstation.
double 用紙倍率();

// The preview area of the receipt form screen, in twips.
inline constexpr double 画面幅 = 7530;
inline constexpr double 画面高さ = 4080;
inline constexpr int 画面背景色 = 0xC0FFC0;  // light green

// Draws the form: 出力区分 "印刷" on the current printer (the caller has
// made it the receipt printer), "画面" on 画面 (the preview's canvas).
void 領収書印刷(const QString& 仕訳番号, const QString& 日付文字列, const QString& 出力区分,
                printing::キャンバス* 画面 = nullptr);

// 0 when the receipt printer is ready and current; 1 after a failure the
// user has been told of.
int16_t FUNプリンターの設定と点検();

}  // namespace 領収書
