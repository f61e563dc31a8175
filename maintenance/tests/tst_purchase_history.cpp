/*
 * Checks the deletion of old purchase rows, first through the counting and deleting functions and
 * then through the screen that calls for them. The tests share one set of six rows, inserted into
 * a fresh TempBooks through the common connection, so the row counts they expect are tied to that
 * set. The table-driven tests take their cases from the matching _data slot, which Qt Test runs
 * first.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QCheckBox>
#include <QtTest>

#include "common/eras.h"
#include "common/globals.h"
#include "maintenance/purchase_history.h"
#include "maintenance/ui/purchase_history_screen.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace testsupport;

namespace {

// Rows: customer, date, price text, class. Class 0001 is a main class.
void 購入記録作成() {
  db::exec(共通接続, "INSERT INTO 販売主力商品リスト (分類1ID) VALUES ('0001')");
  // The rows sit on the edges of the selection: the limit day itself and the day after, a price
  // equal to the 1,000 limit and one above it, an undated row, and a price padded with blanks.
  // Changing one shifts the expected numbers in the tests below.
  const QList<QVariantList> rows = {
      {"C1", "2024/01/10", "500", "0001"},  {"C1", "2024/03/31", "1000", "0002"}, {"C2", "2024/03/31", "1500", "0002"},
      {"C2", "2024/04/01", "100", "0002"},  {"C3", "0000/00/00", "0", "0002"},    {"C3", "2023/12/01", " 2000 ", "0001"},
  };
  for (const auto& r : rows)
    db::exec(共通接続, "INSERT INTO 購入記録 (顧客ID, 購入年月日, 購入価格, 分類1ID) VALUES (?, ?, ?, ?)", r);
}

}  // namespace

class PurchaseHistoryTest : public QObject {
  Q_OBJECT

 private slots:
  void selection_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("price");
    QTest::addColumn<bool>("spareMain");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("customers");
    QTest::newRow("date only, the day itself") << "2024/03/31" << "" << false << 5 << 3;
    // Up to 2024/03/31 the prices 500, 1000 and 0 are within the limit, which gives 3 rows of
    // customers C1 and C3; 1500 and the padded 2000 stay.
    QTest::newRow("price 1,000 typed") << "2024/03/31" << "1,000" << false << 3 << 2;
    QTest::newRow("price 0, main classes spared") << "2024/12/31" << "0" << true << 1 << 1;
    QTest::newRow("main classes spared") << "2024/03/31" << "" << true << 3 << 3;
    QTest::newRow("undated rows always fall") << "1900/01/01" << "" << false << 1 << 1;
  }
  void selection() {
    QFETCH(QString, date);
    QFETCH(QString, price);
    QFETCH(bool, spareMain);
    QFETCH(int, rows);
    QFETCH(int, customers);
    TempBooks b;
    購入記録作成();
    const auto p = purchase_history::価格数値(price);
    // An empty price box becomes -1, meaning no price limit; 0 can't serve for that, since it is a
    // limit of its own that selects the row priced 0.
    const double 価格 = p ? *p : -1;
    // Both counts are taken before the delete, which removes the rows they count.
    QCOMPARE(purchase_history::FUN削除対象件数取得(date, 価格, spareMain), qint64(rows));
    QCOMPARE(purchase_history::FUN該当者数(date, 価格, spareMain), qint64(customers));
    QCOMPARE(purchase_history::古い履歴データーの削除(date, 価格, spareMain), qint64(rows));
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 購入記録").toInt(), 6 - rows);
  }

  void refusals_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("price");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message");
    QTest::newRow("no date") << "" << "" << 1 << "削除対象の 年月日を 設定して下さい";
    QTest::newRow("letters") << "abc" << "" << 1 << "日付の設定間違い";
    QTest::newRow("price text") << "2024/03/31" << "千円" << 2 << "価格は数字で入力して下さい";
    QTest::newRow("negative") << "2024/03/31" << "-5" << 2 << "マイナスの価格は設定出来ません";
  }
  void refusals() {
    QFETCH(QString, date);
    QFETCH(QString, price);
    QFETCH(int, result);
    QFETCH(QString, message);
    TempBooks b;
    購入記録作成();
    PurchaseHistoryScreen s;
    s.Txt年月日->setText(date);
    s.Txt価格->setText(price);
    MsgResponder r;
    QTest::mouseClick(s.Com実行, Qt::LeftButton);
    QCOMPARE(r.本文一覧(), QStringList{message});
    // Called again directly for its code, 1 for the date and 2 for the price; the message list was
    // compared before this.
    QCOMPARE(int(s.FUN実行前点検()), result);
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 購入記録").toInt(), 6);
  }

  // Enter in the date box shows the era date and the counts with separators;
  // the questions carry the plain count; No to either deletes nothing.
  void questions_and_counts() {
    TempBooks b;
    年号表読込み();
    購入記録作成();
    // One transaction spares a commit for each of the 1200 inserts.
    db::Transaction t(共通接続);
    for (int i = 0; i < 1200; ++i)
      db::exec(共通接続, "INSERT INTO 購入記録 (顧客ID, 購入年月日, 購入価格, 分類1ID) VALUES ('C9', '2020/01/01', '1', '0002')");
    t.commit();
    PurchaseHistoryScreen s;
    s.show();
    s.Txt年月日->setFocus();
    s.Txt年月日->setText("2024/03/31");
    QTest::keyClick(s.Txt年月日, Qt::Key_Return);
    // The 1200 added rows and 5 of the six make 1205; C9 joins C1, C2 and C3 as the fourth
    // customer.
    QCOMPARE(s.Lbl削除対象件数->text(), QString("1,205 "));
    QCOMPARE(s.Lbl該当者数->text(), QString("4 "));
    QCOMPARE(s.Lbl価格->text(), QString("全ての価格"));
    QCOMPARE(s.Lbl非主力商品->text(), QString("全ての商品対象"));
    QCOMPARE(s.Lbl年月日->text(), QString("R 06年03月31日 以前"));
    QVERIFY(s.Txt年月日->text() != "2024/03/31");
    {
      MsgResponder r;
      r.答え({msgbox::vbYes, msgbox::vbNo});
      QTest::mouseClick(s.Com実行, Qt::LeftButton);
      QCOMPARE(r.件数(), 2);
      QVERIFY(r.本文一覧().at(0).startsWith("削除対象件数 [ 1205 ] 件分"));
      QCOMPARE(r.本文一覧().at(1), QString("本当に削除してよろしいですか ?"));
      QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 購入記録").toInt(), 1206);
    }
    MsgResponder r;
    r.答え({msgbox::vbYes, msgbox::vbYes});
    QTest::mouseClick(s.Com実行, Qt::LeftButton);
    QCOMPARE(r.件数(), 3);
    QVERIFY(r.本文一覧().at(2).endsWith("データーを 削除完了しました "));
    // Only the row of 2024/04/01, a day past the limit, is left.
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 購入記録").toInt(), 1);
    QVERIFY(!s.isVisible());
  }
};

TRELMONT_TEST_MAIN(PurchaseHistoryTest)
#include "tst_purchase_history.moc"
