// The stocktaking window when another workstation holds the book while it
// opens: it says so and closes, and opens once the book is free.
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "books/fixed_accounts.h"
#include "common/eras.h"
#include "common/globals.h"
#include "platform/ui/control_array.h"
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
  // A count typed while another workstation holds the book: the count is
  // not recorded, said in the shop's words, and records once it is free.
  const auto 棚卸 = [](場面& s) {
    auto* w = new StocktakingScreen;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->棚卸手続き("202603");
    s.画面 = w;
  };
  const auto 数を打つ = [](場面& s, const QString& 数) {
    auto* e = qobject_cast<QLineEdit*>(control_array::要素(s.画面, QStringLiteral("Lbl_5"), 2));
    e->setText(数);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(e, &out);
  };
  t["stocktaking count"] = {障害::帳簿書けず, "会計_在庫調整", 棚卸,
    [=](場面& s) { 数を打つ(s, "7"); },
    [=](場面& s) {
      数を打つ(s, "8");
      QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 在庫合せ用TBL WHERE 実在数量 = 8").toInt(), 1);
    },
    "実在数を 記録できませんでした"};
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
