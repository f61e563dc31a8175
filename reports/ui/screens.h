#pragma once
// Registers the report screens by their names.
void レポート画面登録();
