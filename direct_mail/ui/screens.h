#pragma once
// Registers the direct-mail screens (printing, label sheets, layouts) by
// their names.
void DM画面登録();
