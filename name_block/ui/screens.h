#pragma once
// Registers the screens of the shop's name block and company data by their
// names.
void 自社名欄画面登録();
