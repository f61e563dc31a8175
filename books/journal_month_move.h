#pragma once
// Moving a stored journal into another month area: only the month-area
// column of its rows changes, in one transaction together with the
// retained-earnings transfers that follow from it.
#include <QString>
#include <QStringList>
#include <cstdint>

// The journal's month area as "g ee年 mm月".
QString FUN移転元年月取得(const QString& 仕訳番号);
// Every month ("yyyymm") that holds a journal, except the earliest such one.
QStringList 移転先年月一覧();
// 0 when both months are within the months-back limit and the target names
// a month area; 1 after the refusal message.
int16_t FUN移転先点検(const QString& 移転元, const QString& 移転先);
// Whether the move changes a closed fiscal year (the earlier of the two
// months lies in one): its transfer to retained earnings, and that of every
// closed year after it, are then rewritten by the move.
bool 繰越済み年度の移転(const QString& 移転元, const QString& 移転先);
// The question before the move.
QString 移転確認文(const QString& 仕訳番号, const QString& 摘要文, const QString& 移転元表示, const QString& 移転先表示);
// The five updates and the retained-earnings step from the earlier month
// on, in one transaction: a failure leaves the journal where it was.
// Each step is announced through 記帳工程通知 (books/posting.h).
void 処理月移転実行(const QString& 仕訳番号, const QString& 移転元, const QString& 移転先);
