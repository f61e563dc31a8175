// The stocktaking window when another workstation holds the book while it
// opens: it says so and closes, and opens once the book is free.
#include <QLabel>
#include <QtTest>

#include "books/fixed_accounts.h"
#include "common/eras.h"
#include "common/globals.h"
#include "tests/support/stock_rows.h"
#include "stock/ui/screens.h"
#include "stock/ui/stocktaking_screen.h"
#include "tests/support/fault_cases.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

using namespace stock_test;
using testsupport::障害;
using testsupport::開く;
using 場面 = testsupport::障害場面;
using 事例 = testsupport::障害事例;

namespace {

QMap<QString, 事例> 事例表() {
  QMap<QString, 事例> t;
  t["stocktaking opens"] = {障害::帳簿読めず, "会計_在庫調整", {},
    [](場面& s) {
      s.画面 = 開く<StocktakingScreen>();
      QTRY_VERIFY(!s.画面);  // said so and closed
    },
    [](場面& s) {
      s.画面 = 開く<StocktakingScreen>();
      QVERIFY(s.画面->isVisible());
      QCOMPARE(s.as<StocktakingScreen>()->Lbl商品数->text().trimmed(), QString("2"));
    }};
  return t;
}

}  // namespace

class StockFaultsTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    printing::フォント置換();
    在庫画面登録();
  }
  void aFaultIsAMessageAndTheWindowGoesOn_data() {
    testsupport::障害事例の行(事例表());
  }
  void aFaultIsAMessageAndTheWindowGoesOn() {
    QFETCH(QString, path);
    testsupport::TempBooks books;
    testsupport::月度設定("202603", "202604");
    最新処理年月 = 現在処理年月 = "202604";
    年号表読込み();
    固定科目ID設定();
    {
      db::Transaction t(共通接続);
      分類("0001", "酒");
      商品("100001", "0001", "純米酒", 100);
      商品("100002", "0001", "猪口", 50);
      記帳({"100001", "202603", 10, "2026/04/10"});
      記帳({"100002", "202604", 4, "2026/04/20"});
      t.commit();
    }
    testsupport::障害事例を試す(事例表().value(path));
  }
};

TRELMONT_TEST_MAIN(StockFaultsTest)
#include "tst_stock_faults.moc"
