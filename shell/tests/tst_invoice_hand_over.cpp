// The invoice screen hands a sale, a receipt or a transfer of the shown
// customer to the entry screens through the shell, which starts the entry.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "books/ui/voucher_account_screens.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/ui/screen_registry.h"
#include "counter/ui/slip_screen.h"
#include "platform/ui/grid.h"
#include "print_forms/ui/invoice_screen.h"
#include "shell/ui/screens.h"
#include "tests/support/invoice_fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace invoice_fixture;

namespace {

// A payment row the hand-over closed: disabled in its pale green.
bool 施錠(QWidget* w) { return w && !w->isEnabled() && w->styleSheet().contains("224,255,224"); }

// Null is let through because cleanup asks for both entry screens, while a test opens one at most.
// The explicit delete ends the screen at once, without waiting for the event loop.
void 閉じる(QWidget* w) {
  if (!w) return;
  w->close();
  delete w;
}

}  // namespace

// Each test runs on its own 帳簿, made in init and dropped in cleanup, while the screens are
// registered once for the whole run.
class TestInvoiceHandOver : public QObject {
  Q_OBJECT
  std::unique_ptr<帳簿> b;

 private slots:
  void initTestCase() { 画面一覧登録(); }
  void init() { b = std::make_unique<帳簿>(); }
  void cleanup() {
    // The entry screens outlive the test's local InvoiceScreen, so they are closed here, before
    // b.reset() takes the books away.
    for (const char* n : {"会計_仕入売上処理", "会計_売掛買掛処理"}) 閉じる(screen_registry::表示中(QString::fromUtf8(n)));
    b.reset();
  }

  // The hand-over keeps the new sale to a credit sale of the shown customer.
  void saleForTheShownCustomer_data() {
    QTest::addColumn<int>("ボタン");
    QTest::addColumn<bool>("制限");
    QTest::newRow("左") << int(Qt::LeftButton) << true;
    QTest::newRow("右") << int(Qt::RightButton) << false;
  }
  void saleForTheShownCustomer() {
    QFETCH(int, ボタン);
    QFETCH(bool, 制限);
    testsupport::MsgResponder r;
    InvoiceScreen s;
    s.show();
    // Emitting the grid's signal directly picks the customer without depending on where a cell is
    // drawn: 3 here gives ｳ, 2 in receiptAndTransfer gives ｲ.
    emit s.MSHFlexGrid1->mouseDown(Qt::LeftButton, 3, 1);
    QVERIFY(s.Com売上入力->isHidden());
    QTest::mouseClick(s.Lblタイトル, Qt::LeftButton);
    QVERIFY(!s.Com売上入力->isHidden());
    QTest::mousePress(s.Com売上入力, Qt::MouseButton(ボタン));
    // Looked up without waiting, so the entry has to be open by the time the press returns. On
    // failure the collected message texts are printed.
    auto* slip = qobject_cast<SlipScreen*>(screen_registry::表示中("会計_仕入売上処理"));
    QVERIFY2(slip, qPrintable(r.本文一覧().join("|")));
    QVERIFY(!slip->Txtかな名->isEnabled());
    QCOMPARE(slip->Txtかな名->text(), QString("ｳ"));
    const QString 掛売 = FUN科目名取得(掛売上科目ID);
    int 閉じた = 0;
    for (size_t i = 0; i < slip->Txt種別名.size(); ++i) {
      if (!slip->Txt種別名[i]) continue;
      // A row counts as closed only when its type, amount and tax boxes are all locked.
      const bool 閉 = 施錠(slip->Txt種別名[i]) && 施錠(slip->Txt金額欄[i]) && 施錠(slip->Txt税金額欄[i]);
      if (slip->Txt種別名[i]->text() == 掛売) QVERIFY(!施錠(slip->Txt種別名[i]));
      閉じた += 閉;
    }
    // After a left press every row but one must be closed, so with 5 rows the count is 4; after a
    // right press it must be 0.
    QCOMPARE(閉じた, 制限 ? int(slip->Txt種別名.size()) - 1 : 0);
  }

  void walkInCustomerSale() {
    testsupport::BeepCounter beeps;
    InvoiceScreen s;
    s.show();
    s.Txt氏名->setText("100000");
    QTest::keyClick(s.Txt氏名, Qt::Key_Return);
    QTest::mouseClick(s.Lblタイトル, Qt::LeftButton);
    // Taken just before the press, so beeps from entering the customer don't count.
    const int 前 = beeps.count;
    QTest::mousePress(s.Com売上入力, Qt::LeftButton);
    auto* slip = qobject_cast<SlipScreen*>(screen_registry::表示中("会計_仕入売上処理"));
    QVERIFY(slip);
    QCOMPARE(beeps.count, 前 + 1);
    // Even the left button, which restricts the rows for ｳ, closes none for this customer.
    for (size_t i = 0; i < slip->Txt種別名.size(); ++i)
      if (slip->Txt種別名[i]) QVERIFY(!施錠(slip->Txt種別名[i]));
  }

  void receiptAndTransfer_data() {
    QTest::addColumn<bool>("振替");
    QTest::addColumn<QString>("処理");
    QTest::newRow("入金") << false << "売掛入金";
    QTest::newRow("振替") << true << "売掛振替";
  }
  void receiptAndTransfer() {
    QFETCH(bool, 振替);
    testsupport::MsgResponder r;
    InvoiceScreen s;
    s.show();
    emit s.MSHFlexGrid1->mouseDown(Qt::LeftButton, 2, 1);
    (振替 ? s.Com振替 : s.Com売掛入金)->click();
    auto* v = qobject_cast<ReceivableVoucherScreen*>(screen_registry::表示中("会計_売掛買掛処理"));
    QVERIFY2(v, qPrintable(r.本文一覧().join("|")));
    // QTEST compares with the 処理 column of the current data row.
    QTEST(現在処理項目, "処理");
    QVERIFY(!v->Txtかな名->isEnabled());
    QCOMPARE(v->Txtかな名->text(), QString("ｲ"));
    // Another entry open: the busy check says so and nothing else opens.
    r.消去();
    s.Com売掛入金->click();
    // value(0) gives an empty string when no message came, so the check fails instead of reading
    // past the list.
    QVERIFY2(r.本文一覧().value(0).contains("処理が 既に 実行中です"), qPrintable(r.本文一覧().join("|")));
  }
};

TRELMONT_TEST_MAIN(TestInvoiceHandOver)
#include "tst_invoice_hand_over.moc"
