// The counter's choosers when another workstation holds the book: one
// message naming the failure and the window, the book unchanged, and the
// same action succeeding once the book is free.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "books/tests/books_fixture.h"
#include "books/tests/posting_support.h"
#include "common/eras.h"
#include "common/globals.h"
#include "counter/ui/receipt_chooser.h"
#include "tests/support/fault_cases.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

using testsupport::障害;
using testsupport::開く;
using 場面 = testsupport::障害場面;
using 事例 = testsupport::障害事例;

namespace {

QMap<QString, 事例> 事例表() {
  QMap<QString, 事例> t;
  t["receipt chooser extract"] = {障害::帳簿読めず, "レシート領収書発行データ選択",
    [](場面& s) {
      s.画面 = 開く<ReceiptChooser>();
      s.控え = s.as<ReceiptChooser>()->Lbl仕訳数->text();
    },
    [](場面& s) {
      s.as<ReceiptChooser>()->Com抽出開始->click();
      QVERIFY(s.画面 && s.画面->isVisible());  // the chooser stays for another try
    },
    [](場面& s) {
      s.as<ReceiptChooser>()->Com抽出開始->click();
      QCOMPARE(s.as<ReceiptChooser>()->Lbl仕訳数->text(), s.控え);
    }};
  return t;
}

}  // namespace

class CounterFaultsTest : public QObject {
  Q_OBJECT
 private slots:
  void aFaultIsAMessageAndTheWindowGoesOn_data() {
    testsupport::障害事例の行(事例表());
  }
  void aFaultIsAMessageAndTheWindowGoesOn() {
    QFETCH(QString, path);
    testsupport::TempBooks books;
    年号表読込み();
    帳簿試験::月度作成("202603", "202604");
    記帳試験::顧客登録("100001", "山田太郎");
    記帳試験::商品登録("P1", "冷蔵庫");
    仕訳時計 = [] { return QDateTime(QDate(2026, 4, 15), QTime(10, 0, 0)); };
    伝票記帳(記帳試験::伝票("売上", "100001", {{"現金売上", "10000", "1000"}}, {{"P1", 1, 10000, 11000}}));
    testsupport::障害事例を試す(事例表().value(path));
    仕訳時計 = nullptr;
  }
};

TRELMONT_TEST_MAIN(CounterFaultsTest)
#include "tst_counter_faults.moc"
