#pragma once
// Registers the master screens by their names.
void マスター画面登録();
