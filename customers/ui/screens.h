#pragma once
// Registers the customer-care screens by their names.
void 顧客画面登録();
