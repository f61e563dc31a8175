#include "counter/slip_state.h"

QString ドロワー開済み;
int16_t 売上連続処理FLAG = 0;
int16_t 連続処理初回済み = 0;

void 伝票作業状態::商品行配列確保() {
  商品行商品ID配列.assign(商品配列要素数, {});
  商品行商品メモ配列.assign(商品配列要素数, {});
  商品行請求書用品名配列.assign(商品配列要素数, {});
  商品行単位配列.assign(商品配列要素数, {});
  商品行数量配列.assign(商品配列要素数, 0);
  商品行販売金額配列.assign(商品配列要素数, 0);
  商品行税込金額配列.assign(商品配列要素数, 0);
  商品行課税率配列.assign(商品配列要素数, 0);
  商品行貸借区分配列.assign(商品配列要素数, 0);
  商品行管理配列.assign(商品配列要素数, 0);
}

void 伝票作業状態::変数初期化() {
  仕訳科目ID配列.fill({});
  仕訳相手科目ID配列.fill({});
  仕訳税対応科目ID配列.fill({});
  仕訳金額配列.fill(0);
  仕訳貸借区分配列.fill(0);
  伝票摘要文.clear();
  請求摘要文.clear();
  記録伝票番号.clear();
  修正仕訳番号.clear();
  修正指紋 = {};
  伝票仕客ID.clear();
  画面摘要文.clear();
  画面摘要文2.clear();
  画面伝票番号.clear();
  担当者ID = 0;
  部門ID = 9999;
  // Lines 0..29; the stock mark and the unit of a line stay until the arrays
  // are allocated afresh.
  for (int i = 0; i < 商品行数; ++i) {
    商品行商品ID配列[i].clear();
    商品行商品メモ配列[i].clear();
    商品行請求書用品名配列[i].clear();
    商品行数量配列[i] = 0;
    商品行販売金額配列[i] = 0;
    商品行税込金額配列[i] = 0;
    商品行課税率配列[i] = 0;
    商品行貸借区分配列[i] = 0;
  }
  インストアコード件数 = 0;
  // Each text is emptied in place, so the vector keeps its size and its indexes stay valid.
  for (QString& s : インストアコード配列) s.clear();
  割賦 = 割賦条件初期値();
  割賦利率 = 0;
  割賦入力済み = 0;
  割賦条件価格 = 0;
  割賦条件消費税 = 0;
  // These two marks concern the slip itself; left set, they would make cancelling the next slip
  // ask.
  入力完了FLAG = 0;
  現金受取済み = false;
  金額欄合計 = 0;
  預り金額 = 0;
  ドロワー開済み.clear();
}
