/*
 * Drives an InvoiceScreen through its widgets with keys, clicks and hand-emitted grid signals,
 * then compares what it shows, stores in the settings or prints. A 帳簿 is built before each test
 * and dropped after it, so the tests start from the same figures, such as 8 customers and a total
 * of 7,060. They lean on one numbering: position 0 is the list or a customer outside it, and 1
 * upward are the listed customers in grid row order. Screen size, application font and print
 * destination reach beyond one screen object, so the tests that change them set them again before
 * they end.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyleOption>
#include <QtTest>
#include <QTimer>

#include "common/ui/ledger_refresh.h"
#include "common/ui/screen_registry.h"
#include "common/ui/window_placement_ui.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/ui/fonts.h"
#include "platform/ui/grid.h"
#include "print_forms/ui/invoice_screen.h"
#include "print_forms/ui/screens.h"
#include "tests/support/button_face.h"
#include "tests/support/invoice_fixture.h"
#include "tests/support/neighbour_gap.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/responder.h"
#include "tests/support/restyle_count.h"
#include "tests/support/test_main.h"

using namespace invoice_fixture;

namespace {

// Reads column 1 from row 1 down, because row 0 holds the headings. The order of the result is the
// order on the screen, so comparing it checks the sorting as well as the choice of customers.
QStringList 格子ID(const InvoiceScreen& s) {
  QStringList r;
  for (int i = 1; i < s.MSHFlexGrid1->Rows(); ++i) r << s.MSHFlexGrid1->TextMatrix(i, 1);
  return r;
}

// Picks an entry as a user would. setCurrentIndex alone does not emit activated, so the signal is
// sent by hand after the index is set. QVERIFY2 returns from this helper and not from its caller:
// a missing entry marks the test failed, but the caller's next lines still run.
void 選ぶ(QComboBox* c, const QString& t) {
  const int i = c->findText(t);
  QVERIFY2(i >= 0, qPrintable(t));
  c->setCurrentIndex(i);
  emit c->activated(i);
}

// Accepts null, so cleanup can pass the result of a lookup for a screen that is not open. The
// close comes first so that the window gets its close event before it is deleted.
void 閉じる(QWidget* w) {
  if (!w) return;
  w->close();
  delete w;
}

}  // namespace

class TestInvoiceScreen : public QObject {
  Q_OBJECT
  std::unique_ptr<帳簿> b;

 private slots:
  // The screens are registered once, before the first test. refreshAfterAPosting creates its
  // screen by name, and opensOnTheAutomaticList asks the registry about the same name.
  void initTestCase() { 帳票画面登録(); }
  void init() { b = std::make_unique<帳簿>(); }
  // The two accounting screens go before the book does, so that neither is still open when its
  // data is dropped.
  void cleanup() {
    for (const char* n : {"会計_仕入売上処理", "会計_売掛買掛処理"}) 閉じる(screen_registry::表示中(QString::fromUtf8(n)));
    b.reset();
  }

  void opensOnTheAutomaticList() {
    InvoiceScreen s;
    QCOMPARE(s.objectName(), QString("各_請求書"));
    QCOMPARE(s.Lblタイトル->text(), QString("売掛金残高一覧"));
    QCOMPARE(s.Combo締め日指定->currentText(), QString("自動"));
    QCOMPARE(s.Combo開始日->currentText(), QString("自動"));
    QCOMPARE(s.Combo終了日->currentText(), QString("自動"));
    QVERIFY(!s.Combo終了日->isEnabled() && !s.Combo終了年月->isEnabled());
    QCOMPARE(s.Combo開始年月->currentText(), QString("R08 04"));
    QStringList 締日;
    for (int i = 0; i < s.Combo締め日指定->count(); ++i) 締日 << s.Combo締め日指定->itemText(i);
    QCOMPARE(締日, (QStringList{"自動", "自由", "05", "20", "28", "29", "30", "31", "無設定者"}));
    // These eight rows are the base for the other tests: row 1 is 100031, row 2 is 100005, row 3
    // is 100020 and row 8 is 100030. A change to the fixture that reorders them breaks the tests
    // that open a customer by row number.
    QCOMPARE(格子ID(s), (QStringList{"100031", "100005", "100020", "100100", "100099", "100006", "100029", "100030"}));
    QCOMPARE(s.MSHFlexGrid1->TextMatrix(0, 3), QString("売掛残高"));
    // The amount is padded on the left with spaces, and the comparison includes the padding.
    QCOMPARE(s.MSHFlexGrid1->TextMatrix(1, 3), QString("       -300"));
    QCOMPARE(s.MSHFlexGrid1->CellForeColor(1, 2), 16711680);
    QCOMPARE(s.Lbl集計額->text(), QString("7,060"));
    QCOMPARE(s.売掛残有者数, 8);
    QCOMPARE(s.Lbl_NO->text(), QString("0"));
    QVERIFY(s.Com売上入力->isHidden());
    QVERIFY(s.Comプレビュー->isHidden());
    QVERIFY(screen_registry::手続き登録済み("各_請求書", "再表示"));
    QVERIFY(!screen_registry::未構築画面().contains("各_請求書"));
  }

  void printControlsCarryTheirTips_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tip");
    QTest::newRow("all") << "Com全員分印刷" << "一覧表に 表示された顧客 全員分の請求書を 連続印刷します";
    QTest::newRow("shown") << "Com画面頁印刷" << "表示中の頁を 印刷します";
    QTest::newRow("detail") << "Check明細表示" << "ﾁｪｯｸで 商品の内訳を 出力します";
  }
  void printControlsCarryTheirTips() {
    QFETCH(QString, name);
    QFETCH(QString, tip);
    InvoiceScreen s;
    auto* w = s.findChild<QWidget*>(name);
    QVERIFY(w);
    QCOMPARE(w->toolTip(), tip);
  }

  // The buttons show their light orange flat on their faces, the caption
  // readable on it (run under a dark theme as well).
  void buttonsShowTheirColour_data() {
    QTest::addColumn<QString>("name");
    for (const char* n : {"Com参照", "Com画面頁印刷", "Com全員分印刷", "Com売上入力", "Comキャンセル", "Com次頁"})
      QTest::newRow(n) << QString::fromUtf8(n);
  }
  void buttonsShowTheirColour() {
    QFETCH(QString, name);
    InvoiceScreen s;
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    testsupport::面の色と字(&s, name, QColor(255, 192, 128));
  }

  // Its hundreds of boxes are styled once: entering the work area restyles
  // none of them, and the window is drawn on its green ground.
  void entersTheWorkAreaWithoutRestylingItsBoxes() {
    QMdiArea 域;
    域.resize(1280, 1000);
    域.show();
    auto* s = new InvoiceScreen;
    // The restyle count covers both entering the work area and the show, since both happen inside
    // the lambda.
    QCOMPARE(testsupport::様式替え数(s, [&] { 作業域へ入れる(&域, s)->show(); }), 0);
    // The sample lies three pixels in from the bottom right corner, where the window's own ground
    // is expected.
    QCOMPARE(s->grab().toImage().pixelColor(s->width() - 3, s->height() - 3), QColor(192, 255, 192));
  }

  // Esc in a box's open list closes the list, not the screen.
  void escapeInAnOpenListClosesOnlyTheList() {
    InvoiceScreen s;
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    s.Combo開始年月->setFocus();
    s.Combo開始年月->showPopup();
    QTRY_VERIFY(QApplication::activePopupWidget());
    // The key goes to the child that has the focus inside the popup, or to the popup itself when
    // no child has it.
    QWidget* 一覧 = QApplication::activePopupWidget()->focusWidget();
    QTest::keyClick(一覧 ? 一覧 : QApplication::activePopupWidget(), Qt::Key_Escape);
    // The popup may need a turn of the event loop to go away, so the check is retried before the
    // screen's visibility is looked at.
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(s.isVisible());
    // Esc on the screen itself still closes it.
    QTest::keyClick(s.Combo開始年月, Qt::Key_Escape);
    QVERIFY(!s.isVisible());
  }

  void keysWalkTheList() {
    testsupport::BeepCounter beeps;
    InvoiceScreen s;
    s.show();
    s.Txt氏名->setFocus();
    // At position 0 there is nothing further up, so the key beeps and the position stays.
    QTest::keyClick(s.Txt氏名, Qt::Key_PageUp);
    QCOMPARE(beeps.count, 1);
    QTest::keyClick(s.Txt氏名, Qt::Key_PageDown);
    QCOMPARE(s.Lbl_NO->text(), QString("1"));
    QCOMPARE(s.Txt顧客ID->text(), QString("100031"));
    QCOMPARE(s.Txt氏名->text(), QString("三十一日"));
    QVERIFY(!s.頁画像(0).isNull());  // the invoice is drawn
    QCOMPARE(s.Lblタイトル->text(), QString("請  求  書"));
    QVERIFY(!s.Comアップ->isEnabled());
    QVERIFY(s.MSHFlexGrid1->isHidden());
    // The walk stands at position 1, so seven more presses reach 8, the last customer. The next
    // press beeps and leaves the position at 8; the count of 2 there also shows that the steps
    // between were silent.
    for (int i = 0; i < 7; ++i) QTest::keyClick(&s, Qt::Key_PageDown);
    QCOMPARE(s.Txt顧客ID->text(), QString("100030"));
    QVERIFY(!s.Comダウン->isEnabled());
    QTest::keyClick(&s, Qt::Key_PageDown);
    QCOMPARE(beeps.count, 2);
    QCOMPARE(s.Lbl_NO->text(), QString("8"));
    QTest::keyClick(&s, Qt::Key_PageUp);
    QCOMPARE(s.Lbl_NO->text(), QString("7"));
    // Home goes back to position 0 from anywhere in the walk, which empties the customer's ID and
    // brings the grid back. End does the same further down; it does not jump to the last customer.
    QTest::keyClick(&s, Qt::Key_Home);
    QCOMPARE(s.Lbl_NO->text(), QString("0"));
    QCOMPARE(s.Txt顧客ID->text(), QString());
    QVERIFY(!s.MSHFlexGrid1->isHidden());
    QTest::keyClick(&s, Qt::Key_PageDown);
    QTest::keyClick(&s, Qt::Key_End);
    QCOMPARE(s.Lblタイトル->text(), QString("売掛金残高一覧"));
    QTest::keyClick(&s, Qt::Key_Escape);
    QVERIFY(!s.isVisible());
  }

  void gridRowsOpenTheirCustomer() {
    testsupport::BeepCounter beeps;
    InvoiceScreen s;
    s.show();
    // Row 0 is the heading: a click on it beeps and opens nobody.
    emit s.MSHFlexGrid1->mouseDown(Qt::LeftButton, 0, 1);
    QCOMPARE(beeps.count, 1);
    QCOMPARE(s.Lbl_NO->text(), QString("0"));
    emit s.MSHFlexGrid1->mouseDown(Qt::LeftButton, 3, 1);
    QCOMPARE(s.Lbl_NO->text(), QString("3"));
    QCOMPARE(s.Txt顧客ID->text(), QString("100020"));
    QVERIFY(s.Comアップ->isEnabled() && s.Comダウン->isEnabled());
    // The period runs from the day after one closing to the next: 100020 closes on the 20th, so
    // R08 04 covers 2026/03/21 to 2026/04/20.
    QCOMPARE(s.Label開始年月日->text(), QString("2026/03/21"));
    QCOMPARE(s.Label終了年月日->text(), QString("2026/04/20"));
  }

  // Enter in the name box finds a customer outside the list: position 0, the edit view.
  void nameSearch() {
    testsupport::BeepCounter beeps;
    InvoiceScreen s;
    s.show();
    s.Txt氏名->setFocus();
    // Enter on an empty name box beeps and searches for nothing.
    QTest::keyClick(s.Txt氏名, Qt::Key_Return);
    QCOMPARE(beeps.count, 1);
    // The box takes an ID as well as a name. 100028 is not in the automatic list, so the position
    // stays 0 while the customer is shown.
    s.Txt氏名->setText("100028");
    QTest::keyClick(s.Txt氏名, Qt::Key_Return);
    QCOMPARE(s.Lbl顧客ID->text(), QString("100028"));
    QVERIFY(s.PictureH0->isVisible());
    QCOMPARE(s.Lbl_NO->text(), QString("0"));
    QCOMPARE(s.Txt氏名->text(), QString("二十八日"));
    // From position 0 the walk can only go down, and its next step is position 1, not a neighbour
    // of the customer found.
    QVERIFY(!s.Comアップ->isEnabled() && s.Comダウン->isEnabled());
    QCOMPARE(s.Comプレビュー->text(), QString("通常画面へ"));
    QTest::keyClick(&s, Qt::Key_PageDown);  // the first listed customer, still in the edit view
    QCOMPARE(s.Lbl顧客ID->text(), QString("100031"));
    QVERIFY(s.PictureH0->isVisible());
    QTest::keyClick(&s, Qt::Key_Home);
    QVERIFY(!s.MSHFlexGrid1->isHidden());
    // The edit view outlasts a visit to the list: after Home the next customer opens in it again
    // without the view button being pressed.
    QTest::keyClick(&s, Qt::Key_PageDown);
    QCOMPARE(s.Lbl顧客ID->text(), QString("100031"));
    QVERIFY(s.PictureH0->isVisible());
    // A customer listed twice is found at its first place.
    s.売掛残有者ID = QStringList{"", "100005", "100020", "100005"};
    // The list counts from 1: index 0 holds an empty string that is not a customer, so four
    // entries go with a count of 3. The array and the count are set together here.
    s.売掛残有者数 = 3;
    QCOMPARE(int(s.FUN売掛残有者NO算出("100005")), 1);
    // An unknown ID gives 0, the same number as the list position, so 0 has to be read as not
    // found.
    QCOMPARE(int(s.FUN売掛残有者NO算出("999999")), 0);
  }

  // F9 in the name box opens the pick list of every customer; cancelled, nothing changes.
  void pickListOnF9() {
    InvoiceScreen s;
    s.show();
    QString 開いた;
    // The timer is set before the key is sent because a modal dialog holds the key click until it
    // closes; the timer then fires inside the dialog's own event loop. If no dialog opens, 開いた
    // stays empty and the comparison below fails.
    QTimer::singleShot(0, [&] {
      if (QWidget* d = QApplication::activeModalWidget()) {
        開いた = d->objectName();
        d->close();
      }
    });
    s.Txt氏名->setFocus();
    QTest::keyClick(s.Txt氏名, Qt::Key_F9);
    QCOMPARE(開いた, QString("選択_マスター"));
    QCOMPARE(s.Lbl_NO->text(), QString("0"));
    QVERIFY(s.PictureH0->isHidden() && s.Picture2->isVisible());
    QVERIFY(!s.MSHFlexGrid1->isHidden());
  }

  // A month added by a posting is offered; the period shown stays.
  void refreshRefillsTheMonths() {
    InvoiceScreen s;
    s.show();
    db::exec(共通接続, "INSERT INTO 各月度の締日税率年度 (処理年月, 処理年度, 決算月日, 締切法) VALUES ('202605', '2026', '0331', 0)");
    db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 日付, 処理年月) VALUES ('00000099', '2026/02/10', '202602')");
    // The latest month is moved on by hand to match the row just inserted, before 再表示 runs.
    最新処理年月 = "202605";
    s.再表示();
    QStringList 月;
    for (int i = 0; i < s.Combo終了年月->count(); ++i) 月 << s.Combo終了年月->itemText(i);
    // The end-month box starts at R08 03, although a posting of 202602 has been added too.
    QCOMPARE(月, (QStringList{"R08 03", "R08 04", "R08 05"}));
    QCOMPARE(s.Combo開始年月->currentText(), QString("R08 04"));
    // April, which the month box still shows, would give 31 entries, so 32 tells that the day box
    // has followed the newest month.
    QCOMPARE(s.Combo開始日->count(), 32);  // 自動 and the 31 days of 202605
    QCOMPARE(s.Combo開始日->currentText(), QString("自動"));
  }

  void closingDayChoices_data() {
    QTest::addColumn<QString>("選択");
    QTest::addColumn<QStringList>("顧客");
    QTest::addColumn<QString>("終了日");
    QTest::addColumn<QString>("集計");
    // Each row gives the choice, the expected IDs in grid order, the end day and the total. 無設定者
    // expects an end day of 31 even though the month is April. 自由 adds 100028 to the automatic
    // list, and its total is 610 above 7,060.
    QTest::newRow("05") << "05" << QStringList{"100005", "100006"} << "05" << "400";
    QTest::newRow("無設定者") << "無設定者" << QStringList{"100100", "100099"} << "31" << "1,000";
    // Through the 30th: 二十八日's sale of the 29th counts.
    QTest::newRow("自由") << "自由" << QStringList{"100031", "100005", "100020", "100100", "100099", "100006", "100028",
                                                "100029", "100030"}
                        << "30" << "7,670";
  }
  void closingDayChoices() {
    QFETCH(QString, 選択);
    InvoiceScreen s;
    s.show();
    選ぶ(s.Combo締め日指定, 選択);
    QTEST(格子ID(s), "顧客");
    QTEST(s.Combo終了日->currentText(), "終了日");
    QTEST(s.Lbl集計額->text(), "集計");
    // The end month can be edited under 自由 and is locked for the other choices, yet it shows R08
    // 04 in each case.
    QCOMPARE(s.Combo終了年月->isEnabled(), 選択 == "自由");
    QCOMPARE(s.Combo終了年月->currentText(), QString("R08 04"));
  }

  void typedClosingDays() {
    testsupport::BeepCounter beeps;
    InvoiceScreen s;
    s.show();
    // Focus changes reach the boxes properly only in an active window, so the test waits for that
    // before it types.
    QVERIFY(QTest::qWaitForWindowActive(&s));
    s.Combo締め日指定->setFocus();
    s.Combo締め日指定->setEditText("abc");
    QTest::keyClick(s.Combo締め日指定, Qt::Key_Return);
    // Text that is not a day is refused with one beep; the box falls back to 自動 and the list keeps
    // its 8 customers.
    QCOMPARE(s.Combo締め日指定->currentText(), QString("自動"));
    QCOMPARE(beeps.count, 1);
    QCOMPARE(s.売掛残有者数, 8);
    s.Combo締め日指定->setFocus();
    // 15 is not among the box's entries but is accepted as a typed day. No customer closes on it,
    // so the grid is left with its heading row alone, and the end day follows while staying
    // locked.
    s.Combo締め日指定->setEditText("15");
    QTest::keyClick(s.Combo締め日指定, Qt::Key_Return);
    QCOMPARE(s.Combo終了日->currentText(), QString("15"));
    QVERIFY(!s.Combo終了日->isEnabled());
    QCOMPARE(s.売掛残有者数, 0);
    QCOMPARE(s.Lbl集計額->text(), QString("0"));
    QCOMPARE(s.MSHFlexGrid1->Rows(), 1);
  }

  // A free period ending on the 10th, then a start after it is refused.
  void freePeriodBoxes() {
    testsupport::BeepCounter beeps;
    testsupport::MsgResponder r;
    InvoiceScreen s;
    s.show();
    QVERIFY(QTest::qWaitForWindowActive(&s));
    選ぶ(s.Combo締め日指定, "自由");
    s.Combo終了日->setFocus();
    選ぶ(s.Combo終了日, "10");
    QCOMPARE(s.指定終了日, QString("10"));
    QCOMPARE(s.Lbl集計額->text(), QString("2,450"));
    s.Combo開始日->setFocus();
    // Sets the value from before the entry by hand; after the refusal the box is expected to show
    // 自動 again.
    s.入力前値 = "自動";
    選ぶ(s.Combo開始日, "25");
    QCOMPARE(r.本文一覧().value(0), QString("開始年月日と 終了年月日が 日付設定が 逆転してます"));
    QCOMPARE(s.Combo開始日->currentText(), QString("自動"));
    // The refused start leaves the list as it was, so the total is still that of the period ending
    // on the 10th.
    QCOMPARE(s.Lbl集計額->text(), QString("2,450"));
  }

  void monthBoxCheckOnLeaving() {
    testsupport::MsgResponder r;
    InvoiceScreen s;
    s.show();
    QVERIFY(QTest::qWaitForWindowActive(&s));
    s.Combo開始年月->setFocus();
    s.Combo開始年月->setEditText("1979/12");
    // Moving the focus to another box is what sets off the month check. The wrong text is left in
    // place to be corrected, and the focus comes back to it.
    s.Txt氏名->setFocus();
    QCOMPARE(r.本文一覧(), QStringList{"開始年月の設定間違い"});
    QCOMPARE(s.Combo開始年月->currentText(), QString("1979/12"));
    // The focus may return only after the event loop has run, so this check is retried.
    QTRY_VERIFY(s.Combo開始年月->hasFocus());
  }

  void taxInclusiveBoxWritesItsSetting() {
    InvoiceScreen s;
    s.show();
    s.Check商品税込表示->click();
    QCOMPARE(FUN設定値読込み("請求書商品税込み表示"), QString("1"));
    QCOMPARE(s.Lblタイトル->text(), QString("売掛金残高一覧"));
    s.Check商品税込表示->click();
    QCOMPARE(FUN設定値読込み("請求書商品税込み表示"), QString("0"));
  }

  void paperChoice() {
    // Stored before the screen is built, so that the later check can tell whether an unlisted
    // paper direction has overwritten it.
    設定値書込み("請求書用紙行数", "66");
    InvoiceScreen s;
    QCOMPARE(s.Combo用紙サイズ->currentText(), QString("A4"));
    QCOMPARE(s.Combo用紙向き->currentText(), QString("縦"));
    // A4 is shown, but the stored setting still says that nothing is specified: opening the screen
    // does not write a choice.
    QCOMPARE(FUN設定値読込み("請求書用紙種類"), QString("指定無し"));
    選ぶ(s.Combo用紙サイズ, "B5");
    QCOMPARE(FUN設定値読込み("請求書用紙種類"), QString("B5"));
    s.Combo用紙向き->setEditText("斜め");
    QCOMPARE(FUN設定値読込み("請求書用紙行数"), QString("66"));
    // The outputs start at -1 so that a value left untouched would show. Of the three, only the
    // paper number is compared.
    float 左 = -1, 字 = -1;
    int 用紙 = -1;
    s.一覧表用紙レイアウト値設定(左, 字, 用紙);
    QCOMPARE(用紙, 13);
    s.Check請求書控え発行->click();
    QCOMPARE(FUN設定値読込み("請求書控え発行"), QString("1"));
  }

  void walkInCustomerReceiptRefused_data() {
    QTest::addColumn<bool>("振替");
    QTest::addColumn<QString>("本文");
    QTest::newRow("入金") << false << "フリー客へ 入金は できません";
    QTest::newRow("振替") << true << "フリー客へ 売掛金振替は できません";
  }
  void walkInCustomerReceiptRefused() {
    QFETCH(bool, 振替);
    testsupport::MsgResponder r;
    testsupport::BeepCounter beeps;
    InvoiceScreen s;
    s.show();
    s.Txt氏名->setText("100000");
    // The customer must be open before either button is pressed, since the refusal depends on who
    // is shown. Both buttons should answer with a message and a beep and open no accounting
    // screen.
    QTest::keyClick(s.Txt氏名, Qt::Key_Return);
    (振替 ? s.Com振替 : s.Com売掛入金)->click();
    QTEST(r.本文一覧().value(0), "本文");
    QCOMPARE(beeps.count, 1);
    QVERIFY(!screen_registry::表示中("会計_売掛買掛処理"));
  }

  void refreshAfterAPosting() {
    // Made by name through the registry, not on the stack, so that 帳簿画面再表示 can reach it. The cast
    // gives null if the name yields another type, and the next line stops the test.
    auto* s = qobject_cast<InvoiceScreen*>(screen_registry::作成("各_請求書"));
    QVERIFY(s);
    s->show();
    QCOMPARE(s->Lbl集計額->text(), QString("7,060"));
    掛売("00000030", "2026/04/04", "100005", 1000, 100);
    帳簿画面再表示();
    // The sale of 1,000 with 100 tax raises 7,060 to 8,160.
    QCOMPARE(s->Lbl集計額->text(), QString("8,160"));
    QCOMPARE(s->Combo開始年月->currentText(), QString("R08 04"));
    emit s->MSHFlexGrid1->mouseDown(Qt::LeftButton, 2, 1);
    // The picture is kept before the second sale, so that the refresh can be shown to redraw the
    // invoice and not just keep the customer.
    const QImage 前 = s->頁画像(0);
    QVERIFY(!前.isNull());
    掛売("00000031", "2026/04/05", "100005", 2000, 200);
    帳簿画面再表示();
    QCOMPARE(s->Txt顧客ID->text(), QString("100005"));
    QVERIFY(s->頁画像(0) != 前);  // drawn again with the new sale
    s->close();
  }

  void printsTheListToPdf() {
    QTemporaryDir d;
    auto pdf = std::make_shared<printing::PDF出力先>("PDF", d.path() + "/");
    printing::Printer().出力先変更(pdf);
    testsupport::MsgResponder r;
    // The answer is queued before the click because the question is asked while the click is being
    // handled.
    r.答え({msgbox::vbYes});
    InvoiceScreen s;
    s.show();
    s.Com画面頁印刷->click();
    QCOMPARE(r.本文一覧(), QStringList{"自動締め残高一覧表を印刷します "});
    QVERIFY(!pdf->最終ファイル().isEmpty());
    const QList<QSizeF> 頁 = testsupport::PDF頁寸法(pdf->最終ファイル());
    QCOMPARE(頁.size(), 1);
    // Page sizes are in points: 595 x 842 is an upright A4 sheet.
    QVERIFY(testsupport::ほぼ同じ(頁[0], QSizeF(595, 842)));
    // Set INVOICE_LIST_PDF to a path to keep the printed list for viewing. QFile::copy does not
    // overwrite, so an older copy is removed first.
    if (const QString keep = qEnvironmentVariable("INVOICE_LIST_PDF"); !keep.isEmpty()) {
      QFile::remove(keep);
      QFile::copy(pdf->最終ファイル(), keep);
    }
    // The printer would otherwise still hold the PDF destination in a temporary folder that goes
    // when this test returns.
    printing::Printer().出力先変更(std::make_shared<printing::記録出力先>());
  }

  void smallScreenLayout() {
    // Sizes are in twips, 15 to the pixel: 12000 x 9000 is 800 x 600, and 19200 x 15360 is 1280 x
    // 1024. Each size is set before the screen that is to be laid out for it is built.
    screen::設定(QSize(12000, 9000));
    InvoiceScreen s;
    QCOMPARE(s.Picture2->width(), 640);
    QCOMPARE(s.MSHFlexGrid1->ColWidth(4), 5200.0);
    // The label is narrowed to 0.83 of 48 pixels, and the cast drops the fraction: 39.84 becomes
    // 39.
    QCOMPARE(s.Lbl番号->width(), int(48 * 0.83));
    QCOMPARE(s.Lbl表示区間名->x(), 476 - 53);
    screen::設定(QSize(19200, 15360));
    InvoiceScreen t;
    QCOMPARE(t.Picture2->width(), 707);
    QCOMPARE(t.MSHFlexGrid1->ColWidth(4), 6200.0);
    t.show();
    const QRectF r = 画面矩形(&t);
    // The window is to be 13050 twips wide, or 870 pixels, give or take one pixel.
    QVERIFY2(qAbs(r.width() - 13050) <= 15, qPrintable(QString::number(r.width())));
    QVERIFY(r.height() >= 8500 - 15);
    screen::設定(std::nullopt);
  }

  // A customer's invoice in the program's own font on a 1280 x 1024 screen:
  // the customer's ID reads whole in its box, the captions of the way back
  // to the list fit theirs, and the view's scroll bar and buttons stay clear
  // of the panel at the window's right.
  void aCustomersViewReadsBesideThePanel() {
    printing::フォント置換();
    const QFont 元 = QApplication::font();
    QApplication::setFont(screen_font::既定());
    screen::設定(QSize(19200, 15360));
    // QVERIFY and QCOMPARE return from the test at the first failure, so the guard puts the screen
    // size and font back on that way out too.
    auto 戻す = qScopeGuard([&] {
      screen::設定(std::nullopt);
      QApplication::setFont(元);
    });
    InvoiceScreen s;
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    // As wide as it stands inside the main window's frame round it.
    s.resize(px(12915), s.height());
    QTest::keyClick(s.Txt氏名, Qt::Key_PageDown);
    QCOMPARE(s.Txt顧客ID->text(), QString("100031"));
    QVERIFY(s.Label3->isVisible() && s.Com売掛残一覧->isVisible() && s.Comプレビュー->isVisible());
    QStyleOptionFrame f;
    f.initFrom(s.Txt顧客ID);
    // initFrom does not fill in the frame width, so it is set here; otherwise the style would work
    // out the text area for a box without a frame.
    f.lineWidth = s.Txt顧客ID->hasFrame() ? s.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &f, s.Txt顧客ID) : 0;
    // The box keeps two pixels clear on each side of its text.
    const int 欄 = s.style()->subElementRect(QStyle::SE_LineEditContents, &f, s.Txt顧客ID).width() - 4;
    QVERIFY2(QFontMetrics(s.Txt顧客ID->font()).horizontalAdvance("100031") <= 欄, qPrintable(QString("%1 < %2 in %3").arg(欄).arg(QFontMetrics(s.Txt顧客ID->font()).horizontalAdvance("100031")).arg(s.Txt顧客ID->width())));
    // 参照 and ▲ stand a few pixels clear of the ID box, not pressed on it.
    for (QWidget* n : {static_cast<QWidget*>(s.Com参照), static_cast<QWidget*>(s.Comアップ)})
      QVERIFY2(testsupport::隙間(n, s.Txt顧客ID) >= 3,
               qPrintable(n->objectName() + " " + QString::number(testsupport::隙間(n, s.Txt顧客ID))));
    QVERIFY2(QFontMetrics(s.Label3->font()).horizontalAdvance(s.Label3->text()) <= s.Label3->contentsRect().width(),
             qPrintable(QString::number(s.Label3->width())));
    QStyleOptionButton o;
    o.initFrom(s.Com売掛残一覧);
    const int 釦 = s.style()->subElementRect(QStyle::SE_PushButtonContents, &o, s.Com売掛残一覧).width();
    QVERIFY2(QFontMetrics(s.Com売掛残一覧->font()).horizontalAdvance(s.Com売掛残一覧->text()) <= 釦,
             qPrintable(QString::number(釦)));
    // right() is the last pixel column inside a widget, so the limit allows an overlap of two
    // pixels at most.
    for (QWidget* w : {static_cast<QWidget*>(s.VScroll1), static_cast<QWidget*>(s.Comプレビュー)})
      QVERIFY2(w->geometry().right() < s.Frm操作枠->x() + 2,
               qPrintable(QString("%1 %2 / %3").arg(w->objectName()).arg(w->geometry().right()).arg(s.Frm操作枠->x())));
  }

  // A width the grid refuses is skipped and the layout goes on.
  void refusedColumnWidthIsSkipped() {
    InvoiceScreen s;
    s.show();
    // Column 3 alone is now wider than the 12600 twips the window is about to get, which leaves no
    // room for column 4. That column has to keep its old width.
    s.MSHFlexGrid1->setColWidth(3, 20000);
    const double 前 = s.MSHFlexGrid1->ColWidth(4);
    s.resize(px(12600), s.height());
    QCOMPARE(s.MSHFlexGrid1->ColWidth(4), 前);
    // The panel still ends at the window's right edge, which shows that the layout ran on past the
    // refused column.
    QCOMPARE(s.Frm操作枠->x() + s.Frm操作枠->width(), s.width());
    // With column 3 narrow again and a wider window, column 4 must grow, so the refusal has no
    // lasting effect.
    s.MSHFlexGrid1->setColWidth(3, 1300);
    s.resize(px(13500), s.height());
    QVERIFY(s.MSHFlexGrid1->ColWidth(4) > 前);
  }

 private:
  // Turns twips into pixels, rounded to the nearest for positive values: 12915 gives 861.
  static int px(double t) { return int(t / 15.0 + 0.5); }
};

// The .moc include below has to stay, because a Q_OBJECT class declared in a source file gets its
// meta-object code from there.
TRELMONT_TEST_MAIN(TestInvoiceScreen)
#include "tst_invoice_screen.moc"
