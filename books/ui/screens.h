#pragma once
// Registers the screens of the books by their names and sets the hooks
// through which other areas reach the year-end transfer.
void 帳簿画面登録();
