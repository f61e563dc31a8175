#pragma once
// The 科目ID of each fixed account, looked up by its name in MT_勘定科目, and
// of the main bank account named by the setting 主力口座. An account missing
// from the chart leaves eight blanks. Needs 共通接続 open.
void 固定科目ID設定();
