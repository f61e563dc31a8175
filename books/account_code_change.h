#pragma once
// Renumbering an account: the checks of a code typed over the old one on
// the account editor, and the renumbering of the chart, the journal lines,
// the easy-journal templates and the preset accounts, in one transaction,
// after which the fixed-account codes are loaded again.
#include <QString>

#include "common/after_commit.h"

// 0 when the new code is accepted; 1 after the refusal's message.
int FUN科目コード変更前点検(const QString& 旧コード, const QString& 新コード);
// The question before the change; true on Yes.
bool 科目コード変更確認(const QString& 科目名, const QString& 旧コード, const QString& 新コード);
// Renumbers the account everywhere its code is stored; a failure leaves
// every table as it was. Once committed, a failed loading of the
// fixed-account codes is handed back.
確定後失敗 科目コード変更登録(const QString& 旧コード, const QString& 新コード);
