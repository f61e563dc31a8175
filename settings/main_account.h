#pragma once
// The shop's main bank account: the settings row 主力口座, the fixed mark
// in the chart, the presets of the entry screens and the easy-journal
// templates move together to the chosen account.
#include <QString>
#include <QStringList>

// The bank accounts of the chart (科目ID 1112 to 1119).
QStringList 主力口座候補();

// Switches from 前 (the name shown when the list was opened) to 新, all
// steps in one transaction, and sets 主力口座科目ID. Choosing the account
// already in force changes nothing. True when it switched.
bool 主力口座切替(const QString& 前, const QString& 新);
