#pragma once
// Journal numbers and the sales accounts preset for the entry screens.
#include <QString>
#include <QList>
#include <QPair>
#include <QStringList>

// The number for a new journal: the greatest 仕訳番号 plus one, written with
// eight digits. The caller draws it inside the transaction that writes the
// journal; 主仕訳(仕訳番号) is the primary key behind it.
QString FUN新仕訳番号();
// The number for a party's opening journal: the smallest 仕訳番号 minus one,
// eight digits with its leading zero.
QString FUN初期仕訳番号();
// The sales accounts of 自動設定用_科目 in row order, empty and non-numeric
// cells left out; 最終位置 is the last filled position (-1 when none).
void 売上科目一覧取得(QStringList& 一覧, int& 最終位置);
// The counter account preset for the sales account of that name; "" when
// the name is no preset sales account.
QString FUN売上相手科目取得(const QString& 科目名);
// The presets of 自動設定用_科目 as (sales account, counter account) in row
// order, read once for a posting, and the counter account of 科目ID in them
// ("" when none), as FUN売上相手科目取得 finds it.
QList<QPair<QString, QString>> 売上相手科目表();
QString 売上相手科目(const QList<QPair<QString, QString>>& 表, const QString& 科目ID);
