// The road of an in-store label across the stock and the counter: issued
// by the labels, scanned and sold on a slip, back in stock when the sale is
// deleted.
#include <QtTest>
#include <vector>

#include "books/journal_delete.h"
#include "common/globals.h"
#include "counter/slip_goods.h"
#include "platform/db.h"
#include "stock/label_records.h"
#include "stock/tests/label_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/stock_rows.h"
#include "tests/support/test_main.h"

using namespace stock_test;

class SoldLabelsTest : public QObject {
  Q_OBJECT
 private slots:
  // A label issued in the stock, scanned on a slip, sold and its sale deleted.
  void soldAndDeletedReadsInStock() {
    testsupport::TempBooks books;
    分類("0001", "果物");
    商品("1001", "0001", "りんご", 80);
    ラベル新規保存(共通接続, りんご(), 1);
    通常用バーコードラベルのテーブルへ移動(共通接続);
    QCOMPARE(在庫ラベル数(共通接続), 1);
    int16_t n = 0;
    std::vector<QString> 配列(10);
    QCOMPARE(FUNバーコード_商品ID変換(インストアコード(1), n, 配列), "1001");
    インストアコードラベル販売済み処理("12345", n, 配列);
    QCOMPARE(在庫ラベル数(共通接続), 0);
    仕訳全削除("12345");
    QCOMPARE(在庫ラベル数(共通接続), 1);
  }
};

TRELMONT_TEST_GUILESS_MAIN(SoldLabelsTest)
#include "tst_sold_labels.moc"
