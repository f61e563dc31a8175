/*
 * Drives a live payables ledger screen over test books and checks what its user would see: the
 * balance list, the ledger pages, the panel, its messages and its printouts. Each test makes the
 * 帳簿 before the screen, because the screen fills its list from the books while it is being
 * constructed. Screens opened from the ledger leave their calls in PlaceholderScreen::全記録(), so a
 * test empties that log just before the action it measures. Qt Test runs the slots in the order
 * they are declared, which matters for the last one, since it changes a registration that
 * hiddenGestures relies on.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

#include "common/globals.h"
#include "common/printer_select.h"
#include "common/ui/screen_registry.h"
#include "common/ui/window_placement_ui.h"
#include "platform/format.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/ui/grid.h"
#include "tests/support/payables_fixture.h"
#include "tests/support/posting_between_reads.h"
#include "reports/ui/cheque_print_screen.h"
#include "reports/ui/payables_ledger_screen.h"
#include "tests/support/responder.h"
#include "tests/support/seam.h"
#include "tests/support/test_main.h"

using namespace payables_fixture;

class PayablesLedgerScreenTest : public QObject {
  Q_OBJECT
 private slots:
  // The walk follows the list: its first row is 300002, so the first step shows that supplier as
  // number 1 and the next step shows 300001. Nobody comes after that, so the down button goes
  // dead.
  void opensOnTheBalanceListAndWalksIt() {
    帳簿 b;
    PayablesLedgerScreen s;
    QCOMPARE(s.MSHFlexGrid1->TextMatrix(1, 1), QString("300002"));
    QCOMPARE(s.Lbl集計額->text(), QString("8,220"));
    s.ダウン();
    QCOMPARE(s.Txt_No->text(), QString("1"));
    QCOMPARE(s.Lbl社名->text(), QString("川野物産"));
    QCOMPARE(s.Lbl[1][0]->text(), QString("前月残額"));
    QTest::keyClick(&s, Qt::Key_PageDown);
    QCOMPARE(s.Lbl仕先ID->text(), QString("300001"));
    QVERIFY(!s.Comダウン->isEnabled());
  }

  void panelTips_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tip");
    QTest::newRow("up") << "Comアップ" << "現在 買掛金残高の有る 仕入先の買掛帳を 順次表示します";
    QTest::newRow("pick") << "Com参照" << "一覧表に 表示される社名以外の 買掛金帳を 出力できます";
    QTest::newRow("reading") << "Txtかな名" << "ここに カナ名を入力して 仕入先を 指定します 　F9 = 参照表示";
    QTest::newRow("down") << "Comダウン" << "現在 買掛金残高の有る 仕入先の買掛帳を 順次表示します";
    QTest::newRow("more") << "Com続き表示" << "一度に表示出来なかった時に次の頁を画面表示します";
    QTest::newRow("from") << "Combo開始年月" << "出力する 開始月を 指定します";
    QTest::newRow("detail") << "Check明細表示" << "ﾁｪｯｸで 内訳明細を 出力します";
    QTest::newRow("print") << "Com印刷" << "表示中の仕入先の 買掛帳を 印刷します";
    QTest::newRow("printAll") << "Com全社分印刷" << "買掛金残高の有る仕入先 全員分を 印刷します";
    QTest::newRow("purchase") << "Com仕入入力" << "掛仕入の入力をします。(掛仕入のみで 現金仕入れは出来ません)";
    QTest::newRow("payment") << "Com買掛金支払" << "買掛金の支払 又は  受取リベート等による相殺した時の処理をします";
    QTest::newRow("transfer") << "Com買掛金へ振替" << "商品以外の代金を 商品代金と 一緒に 支払う様にする時の 処理します";
    QTest::newRow("list") << "Com買掛残一覧" << "買掛金残高の有る　仕入先の一覧表を　出力します";
  }
  void panelTips() {
    QFETCH(QString, name);
    QFETCH(QString, tip);
    帳簿 b;
    PayablesLedgerScreen s;
    auto* w = s.Frm操作枠->findChild<QWidget*>(name);
    QVERIFY(w);
    QCOMPARE(w->toolTip(), tip);
  }

  // The panel's buttons show their colour on their faces: all orange but the
  // grey one that goes on with a paused fill.
  void panelButtonsShowTheirColours_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");
    const QColor 橙(255, 192, 128), 灰(224, 224, 224);
    for (const char* n : {"Com中止", "Comアップ", "Com参照", "Comダウン", "Com印刷", "Com全社分印刷", "Com仕入入力",
                          "Com買掛金支払", "Com買掛金へ振替", "Comキャンセル", "Com買掛残一覧"})
      QTest::newRow(n) << QString::fromUtf8(n) << 橙;
    QTest::newRow("Com続き表示") << "Com続き表示" << 灰;
  }
  void panelButtonsShowTheirColours() {
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    帳簿 b;
    PayablesLedgerScreen s;
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    auto* w = s.Frm操作枠->findChild<QPushButton*>(name);
    QVERIFY(w);
    // Inside the border at the top right, clear of the caption.
    const QImage 絵 = w->grab().toImage();
    QCOMPARE(絵.pixelColor(絵.width() - 4, 3), colour);
  }

  // Another workstation buying on account between the list's reads: the
  // total under the list moves with its rows (a payable of no listed
  // supplier stays in the total alone).
  void balanceListWhileOthersPost() {
    帳簿 b;
    PayablesLedgerScreen s;
    auto 総額と行の差 = [&] {
      double 行計 = 0;
      for (int r = 1; r < s.MSHFlexGrid1->Rows(); ++r)
        行計 += s.MSHFlexGrid1->TextMatrix(r, 3).remove(u',').trimmed().toDouble();
      return s.Lbl集計額->text().remove(u',').toDouble() - 行計;
    };
    // Taken before the other posting starts, since this difference need not be zero; its staying
    // the same is what shows that rows and total came from one state of the books.
    const double 差 = 総額と行の差();
    testsupport::文の間の記帳 他([](db::Connection& c, int n) { 他端末の掛仕入(c, n, "2026/03/25", "300002"); });
    s.一覧表に戻る();
    他.止める();
    QVERIFY(他.待った数() > 0);
    QCOMPARE(総額と行の差(), 差);
  }

  // Another workstation buying on account after the list was shown: the
  // printed list reads it, and so does the list on the screen after it.
  void balanceListAfterItsPrintShowsThePapersFigures() {
    帳簿 b;
    const auto 機 = std::make_shared<printing::記録プリンター一覧>(QStringList{"主機"}, "主機");
    const testsupport::暫定 機を使う(printing::システムプリンター設定, std::shared_ptr<printing::システムプリンター>(機));
    const testsupport::暫定 主を使う(主プリンター名, QStringLiteral("主機"));
    主プリンター設定();
    PayablesLedgerScreen s;
    QCOMPARE(s.MSHFlexGrid1->TextMatrix(1, 1), QString("300002"));
    // The expected figure is worked out before the posting: the row as first shown plus the 100
    // bought below, in the list's own number format. The total has to rise by the same 100, from
    // 8,220 to 8,320.
    const QString 後 = vb::Format(s.MSHFlexGrid1->TextMatrix(1, 3).remove(u',').trimmed().toDouble() + 100, "#,##0");
    QCOMPARE(s.Lbl集計額->text(), QString("8,220"));
    {
      db::Connection 他;
      他.open(共通接続.file(), db::OpenMode::ReadWrite, 0);
      他端末の掛仕入(他, 1, "2026/03/25", "300002");
    }
    testsupport::MsgResponder msg;
    msg.答え({msgbox::vbYes});
    s.Com印刷->click();
    QStringList 紙;
    for (const printing::記録& k : 機->記録先("主機")->一覧)
      if (k.種類 == printing::記録::文字) 紙 << k.文字列.trimmed();
    QVERIFY2(紙.contains(後), qPrintable(後));
    QCOMPARE(s.MSHFlexGrid1->TextMatrix(1, 3).trimmed(), 後);
    QCOMPARE(s.Lbl集計額->text(), QString("8,320"));
  }

  void upperCaseKeysActAndNeverReachTheReadingBox_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<bool>("detailTicked");
    QTest::newRow("I swallowed") << "I" << "" << false;
    QTest::newRow("M flips the detail") << "M" << "" << true;
    QTest::newRow("lower case passes") << "im" << "im" << false;
  }
  void upperCaseKeysActAndNeverReachTheReadingBox() {
    QFETCH(QString, typed);
    QFETCH(QString, boxText);
    QFETCH(bool, detailTicked);
    帳簿 b;
    PayablesLedgerScreen s;
    s.show();
    s.Txtかな名->setFocus();
    QTest::keyClicks(s.Txtかな名, typed);
    QCOMPARE(s.Txtかな名->text(), boxText);
    QCOMPARE(s.Check明細表示->isChecked(), detailTicked);
  }

  // The ledger opens at least 12100 twips wide (8500 high without a row) and
  // keeps the place it is closed at.
  void keepsItsPlacement() {
    帳簿 b;
    screen::設定(QSize(19200, 15360));
    QRectF closed;
    {
      PayablesLedgerScreen s;
      s.show();
      const QRectF r = 画面矩形(&s);
      // Sizes are in twips, 15 to the pixel, so the least size is rounded up to whole pixels:
      // 12100 / 15 is 806.67, giving 807 pixels or 12105 twips, and 8500 / 15 is 566.67, giving
      // 567 pixels or 8505 twips.
      QCOMPARE(qRound(r.width()), 12105);
      QCOMPARE(qRound(r.height()), 8505);
      // Moves the window off its opening place; left there, a screen that had stored nothing could
      // pass the last comparison too.
      s.move(s.x() - 40, s.y() + 25);
      closed = 画面矩形(&s);
      s.close();
    }
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM フォーム初期値 WHERE FormName = '各_買掛金帳'").toInt(), 1);
    PayablesLedgerScreen again;
    again.show();
    QCOMPARE(画面矩形(&again), closed);
    screen::設定(std::nullopt);
  }

  // A left click on the title brings out the purchase entry button. A right press on Comキャンセル
  // opens the cheque printing with Shift alone; the two presses that must do nothing come first,
  // while the log is still empty.
  void hiddenGestures() {
    帳簿 b;
    PayablesLedgerScreen s;
    s.show();
    QVERIFY(s.Com仕入入力->isHidden());
    QTest::mouseClick(s.Lbl題名, Qt::LeftButton);
    QVERIFY(!s.Com仕入入力->isHidden());
    PlaceholderScreen::全記録().clear();
    QTest::mousePress(s.Comキャンセル, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier);
    QTest::mousePress(s.Comキャンセル, Qt::RightButton);
    QVERIFY(PlaceholderScreen::全記録().isEmpty());
    // The cheque printing opens modal: closed as soon as it shows.
    QTimer closer;
    connect(&closer, &QTimer::timeout, [] {
      if (QWidget* d = QApplication::activeModalWidget()) d->close();
    });
    // Started before the press, because the press does not return while the modal window is open.
    // An interval of 0 fires on each pass of the event loop, including the one the modal window
    // runs, so the window is found as soon as it is there.
    closer.start(0);
    QTest::mousePress(s.Comキャンセル, Qt::RightButton, Qt::ShiftModifier);
    QVERIFY2(PlaceholderScreen::全記録().join("|").contains("小切手印刷"), qPrintable(PlaceholderScreen::全記録().join("|")));
    QVERIFY(s.isVisible());
  }

  void cashSupplierIsRefused_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("purchase") << 0 << "現金 から 掛仕入は できません";
    QTest::newRow("payment") << 1 << "現金へ 買掛金の支払は できません";
    QTest::newRow("transfer") << 2 << "現金へ 買掛金振替は できません";
  }
  void cashSupplierIsRefused() {
    QFETCH(int, kind);
    QFETCH(QString, message);
    帳簿 b;
    testsupport::MsgResponder r;
    PayablesLedgerScreen s;
    // The cash supplier is written straight into the widgets; 入力() then has to answer with the one
    // message for its kind (0 purchase, 1 payment, 2 transfer) and open nothing.
    s.Lbl仕先ID->setText("200000");
    s.Txtかな名->setText("現金");
    PlaceholderScreen::全記録().clear();
    s.入力(kind);
    QCOMPARE(r.本文一覧(), QStringList{message});
    QVERIFY(PlaceholderScreen::全記録().isEmpty());
  }

  // While the ledger is written, 閉じる and Esc do nothing; 中止, clicked or
  // pressed with its space key, ends it after the journal in hand.
  void stopIsTheOnlyInputDuringTheOutput_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("click") << false;
    QTest::newRow("space key") << true;
  }
  void stopIsTheOnlyInputDuringTheOutput() {
    QFETCH(bool, byKey);
    帳簿 b;
    PayablesLedgerScreen s;
    s.show();
    s.Combo終了年月->setCurrentText(FUN年月和暦表示("202604"));
    s.ダウン();
    // Copied before the member is replaced: a wrapper that called the member would call itself
    // without end. The wrapper still runs the original step first, so the output goes on as usual
    // around the test's input.
    const auto 一歩 = s.出力.連絡.進捗一歩;
    int 歩 = 0;
    s.出力.連絡.進捗一歩 = [&] {
      一歩();
      // The input arrives only at the second step, in the middle of the output. The close click
      // and Esc go in before the stop, so if either had worked, the window would no longer be
      // visible at the end.
      if (++歩 != 2) return;
      QTest::mouseClick(s.Comキャンセル, Qt::LeftButton);
      QTest::keyClick(s.Com中止, Qt::Key_Escape);
      if (byKey) QTest::keyClick(s.Com中止, Qt::Key_Space);
      else QTest::mouseClick(s.Com中止, Qt::LeftButton);
    };
    s.ダウン();
    QCOMPARE(s.Lbl仕先ID->text(), QString("300001"));
    QVERIFY(s.isVisible());
    QStringList 摘要;
    // The output rows count from 1 to 出力行数. Rule lines, whose text starts with a dash, are
    // skipped, leaving the entries written by the time the stop took hold, closed with the
    // carry-over line.
    for (int i = 1; i <= s.出力.出力行数; ++i)
      if (const QString t = s.出力.行配列[i].摘要欄.trimmed(); !t.startsWith('-')) 摘要 << t;
    QCOMPARE(摘要, (QStringList{"前月残額", "商品仕入", "買掛金支払", "繰　　越"}));
    QVERIFY(s.Com中止->isHidden());
  }

  void entryHandsTheSupplierOver() {
    帳簿 b;
    PayablesLedgerScreen s;
    s.ダウン();
    PlaceholderScreen::全記録().clear();
    s.入力(1);
    const QString 記録 = PlaceholderScreen::全記録().join("|");
    QVERIFY2(記録.contains("仕客呼出し") && 記録.contains("300002"), qPrintable(記録));
    QCOMPARE(現在処理項目, QString("買掛支払"));
  }

  // The cheque printing opens modal over the ledger standing in the work
  // area and keeps a placement of its own: the ledger's frame stays where
  // and as large as it was. Last, as it puts the real cheque printing in
  // place of the placeholder the gestures above record.
  void chequePrintingLeavesTheLedgersFrame() {
    帳簿 b;
    screen::設定(QSize(19200, 15360));
    screen_registry::型登録<ChequePrintScreen>("Form小切手印刷");
    screen_registry::型手続き登録<ChequePrintScreen>(
        "Form小切手印刷", "小切手印刷", [](ChequePrintScreen& c, const QStringList& a) { c.小切手印刷(a.value(0), a.value(1)); });
    QMdiArea 域;
    域.resize(1200, 900);
    auto* s = new PayablesLedgerScreen;
    QMdiSubWindow* 枠 = 作業域へ入れる(&域, s);
    域.show();
    枠->show();
    const QRect 前 = 枠->geometry();
    QVERIFY(前.width() > 12000 / 15);
    bool 開いた = false;
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
      // The name check keeps the timer from closing some other modal window and counting it as the
      // cheque printing.
      if (QWidget* d = QApplication::activeModalWidget(); d && d->objectName() == "Form小切手印刷") {
        開いた = true;
        d->close();
      }
    });
    closer.start(0);
    QTest::mousePress(s->Comキャンセル, Qt::RightButton, Qt::ShiftModifier);
    screen::設定(std::nullopt);
    QVERIFY(開いた);
    QCOMPARE(枠->geometry(), 前);
  }
};

TRELMONT_TEST_MAIN(PayablesLedgerScreenTest)
#include "tst_payables_ledger_screen.moc"
