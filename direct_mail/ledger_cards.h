#pragma once
// The customer ledger card: one landscape page of framed blocks on a grid
// (register data, family, owned goods or memo lines), on the printer or on
// the DM screen's preview. Needs no state of the DM screen.
#include <QString>

namespace printing {
class キャンバス;
}

// Grid units in twips: the printed card, or three quarters of it on the preview.
struct 台帳単位 {
  double 横, 縦;
  static 台帳単位 of(bool 印刷) { return 印刷 ? 台帳単位{179.955, 239.94} : 台帳単位{135, 180}; }
};

int FUN_保有商品数(const QString& 顧客ID);
// The preview's height in twips for the customer's owned goods.
double FUN_Picture1の高さ設定(const QString& 顧客ID);

// One card in the canvas's current font. 印刷: landscape, owned goods
// paged (continuation pages of 40), the page ended by PLホーム, portrait
// again; otherwise every row on the one (preview) page.
void 台帳一枚出力(printing::キャンバス& c, const QString& 顧客ID, bool 印刷);
