#pragma once
// Registers the screens of printed forms by their names.
void 帳票画面登録();
