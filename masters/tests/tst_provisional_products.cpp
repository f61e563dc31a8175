/*
 * Drives the screen that lists products still marked 仮, from loading through sorting to opening
 * the product master on the chosen row. The screen reads its list while being constructed, so a
 * test seeds 準備 and its products first and creates the screen afterwards. Clicks and labels are
 * then compared with the grid, whose row 0 holds the headings. Handlers for dialogs are registered
 * before the click that opens them.
 */
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "common/globals.h"
#include "masters/products.h"
#include "masters/tests/screen_input.h"
#include "masters/ui/product_master_screen.h"
#include "masters/ui/provisional_products_screen.h"
#include "platform/db.h"
#include "platform/ui/grid.h"
#include "tests/support/button_face.h"
#include "tests/support/fixture.h"
#include "tests/support/grid_cells.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace testsupport;
using Screen = ProvisionalProductsScreen;

using masters_test::列;

namespace {

// 印 decides whether the product can be listed: 仮 marks it as provisional, a blank does not.
void 商品(const QString& id, const QString& 分類1ID, const QString& 品名, const QString& 印) {
  商品値 v;
  v.商品ID = id;
  v.分類1ID = 分類1ID;
  v.品名 = 品名;
  v.仕入単価 = 100;
  v.課税区分 = "課税一般";
  v.登録年月 = "202604";
  v.仮登録印 = 印;
  商品新規書込み(v);
}

// The books member is constructed before the constructor body runs, so the inserts already reach
// the new database.
struct 準備 {
  TempBooks books;
  準備() {
    // By ID and by kana b酒 comes first, by name A塩 does. The sorting test can therefore tell an
    // order by class name from the other two.
    db::exec(共通接続,
             "INSERT INTO MT_分類1 (分類1ID, かな1名, 分類1名) VALUES ('0001', 'ｻｹ', 'b酒'), ('0002', 'ｼｵ', 'A塩')");
    分類1見出し = "品種";
    // The variables are static and outlive a test, so they are cleared here; otherwise a choice
    // made in one test could carry over into the next.
    ProductMasterScreen::変数 = {};
  }
};

}  // namespace

class TestProvisionalProducts : public QObject {
  Q_OBJECT
 private slots:
  // Only provisional products with a class-1 row are listed; the first is
  // marked and shown at once.
  void firstRowIsShownOnLoading() {
    準備 p;
    商品("100001", "0001", "甲", "仮");
    商品("100002", "0001", "乙", "　");
    // Class 0099 has no row in MT_分類1, so this product is left out although it bears the mark.
    商品("100003", "0099", "分類無し", "仮");
    商品("100004", "0002", "丙", "仮");
    // Must exist before the screen, because the beep sounds during construction.
    BeepCounter beeps;
    Screen w;
    QVERIFY(beeps.count > 0);
    QCOMPARE(w.Label2->text(), QString("品種"));
    QCOMPARE(w.Label6->text(), QString("品種ID"));
    // The loading order is not fixed by this test, so the IDs are sorted before comparing, and the
    // labels below are compared with grid row 1 instead of a literal ID.
    QStringList ids = 列(w.HFlGr, 1);
    ids.sort();
    QCOMPARE(ids, QStringList({"100001", "100004"}));
    QCOMPARE(w.HFlGr->TextMatrix(0, 4), QString("品名"));
    QCOMPARE(w.Lbl商品ID->text(), w.HFlGr->TextMatrix(1, 1));
    QCOMPARE(w.Lbl型式->text(), w.HFlGr->TextMatrix(1, 4));
    QCOMPARE(w.Lbl仮登録印->text(), QString("仮"));
    QCOMPARE(w.HFlGr->CellBackColor(1, 0), 255);
  }

  void sortingByClassNameThenName() {
    準備 p;
    商品("100001", "0001", "z甲", "仮");
    商品("100002", "0002", "y乙", "仮");
    商品("100003", "0001", "a丙", "仮");
    Screen w;
    w.show();
    // The clicked column is the first sort key and the name column after it breaks ties: y乙 leads
    // because its class is A塩, then a丙 precedes z甲 within b酒.
    升目クリック(w.HFlGr, 1, 3);
    w.Com並替え->click();
    QCOMPARE(列(w.HFlGr, 3), QStringList({"A塩", "b酒", "b酒"}));
    QCOMPARE(列(w.HFlGr, 4), QStringList({"y乙", "a丙", "z甲"}));
  }

  void withoutProvisionalProductsStartOnlyBeeps() {
    準備 p;
    Screen w;
    QCOMPARE(w.Lbl商品ID->text(), QString());
    bool 開いた = false;
    開いたら残りは棄却([&](QDialog*) { 開いた = true; });
    // Created after the screen, so the beep of loading is not counted and the one found comes from
    // the click.
    BeepCounter beeps;
    w.Com変更開始->click();
    QVERIFY(beeps.count > 0);
    QVERIFY(!開いた);
    // Lets pending events run while 開いた, which the handler holds by reference, still exists.
    QTest::qWait(0);
  }

  // The buttons show their light orange flat on their faces, the caption
  // readable on it.
  void buttonsShowTheirColour_data() {
    QTest::addColumn<QString>("name");
    for (const char* n : {"Com変更開始", "Com並替え", "Comキャンセル"}) QTest::newRow(n) << QString::fromUtf8(n);
  }
  void buttonsShowTheirColour() {
    QFETCH(QString, name);
    準備 p;
    商品("100001", "0001", "甲", "仮");
    BeepCounter beeps;
    Screen w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    testsupport::面の色と字(&w, name, QColor(255, 192, 128));
  }

  // The product master opens on the chosen product as a purchase; once the
  // last mark is released the list and the frame are emptied.
  void listIsReadAgainAfterTheMaster() {
    準備 p;
    商品("100001", "0001", "甲", "仮");
    MsgResponder answers;
    Screen w;
    QString 表示;
    開いたら残りは棄却<ProductMasterScreen>([&](ProductMasterScreen* m) {
      表示 = m->Lblコード->text();
      // Stands in for the user releasing the mark in the master. Without a WHERE it clears the
      // whole table, so the list read after closing has just its heading row.
      db::exec(共通接続, "UPDATE MT_商品 SET 仮登録印 = ' '");
    });
    w.Com変更開始->click();
    QCOMPARE(表示, QString("100001"));
    QCOMPARE(現在処理項目, QString("仕入"));
    QCOMPARE(w.HFlGr->Rows(), 1);
    QCOMPARE(w.Lbl商品ID->text(), QString());
    QCOMPARE(w.Lbl型式->text(), QString());
    QCOMPARE(w.選択商品ID(), QString());
  }
};

TRELMONT_TEST_MAIN(TestProvisionalProducts)
#include "tst_provisional_products.moc"
