#pragma once
// A new master row stored under another code than the one the screen showed
// (another workstation took that code meanwhile) is told to the user.
#include <QString>

// Tells that 新 was stored in place of 元; nothing when they are the same or
// nothing was stored.
void 別コード通知(const QString& 元, const QString& 新);
