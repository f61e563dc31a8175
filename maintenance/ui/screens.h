#pragma once
// Registers the data-maintenance screens by their names.
void 保守画面登録();
