/*
 * Drives the receipt chooser and the receipt screen with simulated clicks and keys, then checks
 * the rows shown, the journal selected, the messages and the jobs that reached a recording
 * printer. The setup makes one journal for each of the three kinds of cash received, and the tests
 * refer to them by number. Answers to message boxes are queued before the click that raises them.
 * Static hooks on the screen supply today's date and the chooser's result, and they are cleared
 * after each test.
 */
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "books/tests/books_fixture.h"
#include "books/tests/posting_support.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/printer_file.h"
#include "common/settings.h"
#include "common/ui/screen_registry.h"
#include "counter/receipt_form.h"
#include "counter/ui/receipt_chooser.h"
#include "counter/ui/receipt_form_screen.h"
#include "counter/ui/screens.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using printing::記録;

namespace {

// A job that fails after it has begun leaves no end record, so it is not counted.
int 文書数(const printing::記録出力先& r) {
  int n = 0;
  for (const 記録& x : r.一覧) n += x.種類 == 記録::文書終了;
  return n;
}

// Setting the index from code does not emit activated, which Qt reserves for the user's own
// choice, so the signal is sent by hand.
void 種類選択(ReceiptChooser& c, int i) {
  c.Combo1->setCurrentIndex(i);
  emit c.Combo1->activated(i);
}

}  // namespace

class TestReceiptFormScreen : public QObject {
  Q_OBJECT
  std::unique_ptr<testsupport::TempBooks> books;
  std::shared_ptr<printing::システムプリンター> 元;
  std::shared_ptr<printing::記録プリンター一覧> 機;
  // Journal numbers of the cash sale, the payment on account and the other cash receipt, set anew
  // in init.
  QString 売上番号, 入金番号, 他入金番号;

 private slots:
  void init() {
    books = std::make_unique<testsupport::TempBooks>();
    年号表読込み();
    // Two months are created so that a test can widen the chooser's range back to March.
    帳簿試験::月度作成("202603", "202604");
    機 = std::make_shared<printing::記録プリンター一覧>(QStringList{"主機", "レシート機"}, "主機");
    元 = printing::システムプリンター設定(機);
    主プリンター名 = "主機";
    プリンター名保存("主機", "", "", "", "", "レシート機");
    端末設定値書込み("レシート初回印刷FLAG", "1");
    記帳試験::顧客登録("100001", "山田太郎");
    記帳試験::商品登録("P1", "冷蔵庫");
    仕訳時計 = [] { return QDateTime(QDate(2026, 4, 15), QTime(10, 0, 0)); };
    売上番号 = 伝票記帳(記帳試験::伝票("売上", "100001", {{"現金売上", "10000", "1000"}}, {{"P1", 1, 10000, 11000}})).仕訳番号;
    入金番号 = 伝票記帳(記帳試験::伝票("売掛入金", "100001", {{"現    金", "5000"}})).仕訳番号;
    // This journal is written directly under a chosen number instead of being posted. The screen's
    // search for the latest cash journal is expected to return it.
    他入金番号 = "10000900";
    帳簿試験::仕訳(他入金番号, "202604", 現金科目ID, 当座預金科目ID, 3000);
    // Differs from the posting date of 15 April, so a printed date shows whether it came from the
    // journal or from today.
    ReceiptFormScreen::本日時計 = [] { return QDate(2026, 5, 20); };
  }
  void cleanup() {
    // The hooks are static and would otherwise outlive the test, along with anything their lambdas
    // captured.
    ReceiptFormScreen::本日時計 = nullptr;
    ReceiptFormScreen::発行先選択 = nullptr;
    printing::システムプリンター設定(元);
    books.reset();
  }

  // The chooser lists each kind of money received by its fixed accounts.
  void chooserListsItsThreeKinds_data() {
    QTest::addColumn<int>("項目");
    QTest::addColumn<QString>("種類");
    QTest::newRow("現金売上") << 0 << "売上";
    QTest::newRow("売掛入金") << 1 << "売掛入金";
    QTest::newRow("その他の現金入金") << 2 << "他入金";
  }
  void chooserListsItsThreeKinds() {
    QFETCH(int, 項目);
    QFETCH(QString, 種類);
    // Created before the chooser, so that messages raised while the chooser is being built are
    // recorded too.
    testsupport::MsgResponder r;
    ReceiptChooser c;
    QCOMPARE(c.windowTitle(), QStringLiteral("領収書の発行先選択"));
    QStringList 項目一覧;
    for (int i = 0; i < c.Combo1->count(); ++i) 項目一覧 << c.Combo1->itemText(i);
    QCOMPARE(項目一覧, (QStringList{"現金売上", "売掛入金", "その他の現金入金"}));
    種類選択(c, 項目);
    QCOMPARE(c.抽出処理項目, 種類);
    const QString 期待 = 項目 == 0 ? 売上番号 : 項目 == 1 ? 入金番号 : 他入金番号;
    QStringList 番号;
    // Rows count from 1. A journal's number stands on its first row only, so collecting the
    // non-empty ones gives one entry per journal.
    for (int i = 1; i < c.表示行数; ++i)
      if (!c.バッファ().行[size_t(i)].仕訳番号欄.isEmpty()) 番号 << c.バッファ().行[size_t(i)].仕訳番号欄;
    QCOMPARE(番号, QStringList{期待});
    QCOMPARE(c.Lbl仕訳数->text(), QStringLiteral("1"));
    QCOMPARE(r.件数(), 0);
  }

  // A cash sale: one row per line, larger amounts first; two month areas
  // write the era year under the first row.
  void cashSaleRows() {
    ReceiptChooser c;
    const 領収書選択::表示行データ& 一 = c.バッファ().行[1];
    QCOMPARE(一.月日欄, QStringLiteral("04/15"));
    QCOMPARE(一.借方科目欄.trimmed(), QStringLiteral("現    金"));
    QCOMPARE(一.借方金額欄, QStringLiteral("11,000"));
    QCOMPARE(一.摘要欄, QStringLiteral("試験の摘要"));
    QCOMPARE(一.仕訳番号欄, 売上番号);
    QVERIFY(!一.伝票番号欄.isEmpty());
    // The credit side follows the debit row, and 10,000 + 1,000 make up its 11,000. Date and
    // number are not repeated on these later rows.
    QCOMPARE(c.バッファ().行[2].貸方金額欄, QStringLiteral("10,000"));
    QCOMPARE(c.バッファ().行[2].月日欄, QString());
    QCOMPARE(c.バッファ().行[3].貸方金額欄, QStringLiteral("1,000"));
    QVERIFY(c.バッファ().行[3].仕訳番号欄.isEmpty());
    QVERIFY(c.バッファ().行色FLAG[3]);
    // A start in March makes the range span two months. After the new extraction the second row's
    // empty date cell shows R08, while its amount stays in place.
    c.Combo開始年月->setEditText("R 08年 03月");
    QTest::mouseClick(c.Com抽出開始, Qt::LeftButton);
    QCOMPARE(c.バッファ().行[2].月日欄, QStringLiteral("R08"));
    QCOMPARE(c.バッファ().行[2].貸方金額欄, QStringLiteral("10,000"));
  }

  // "%" and "_" typed in the memo filter match themselves.
  void memoFilterMatchesLiterally_data() {
    QTest::addColumn<QString>("語句");
    QTest::addColumn<QStringList>("摘要");
    QTest::newRow("%") << "0%" << QStringList{"50%引き"};
    QTest::newRow("_") << "a_b" << QStringList{"a_b"};
    QTest::newRow("普通") << "引き" << QStringList{"50%引き"};
  }
  void memoFilterMatchesLiterally() {
    QFETCH(QString, 語句);
    QFETCH(QStringList, 摘要);
    帳簿試験::仕訳("00000901", "202604", 現金科目ID, 当座預金科目ID, 100);
    帳簿試験::仕訳("00000902", "202604", 現金科目ID, 当座預金科目ID, 200);
    帳簿試験::仕訳("00000903", "202604", 現金科目ID, 当座預金科目ID, 300);
    db::exec(共通接続, "UPDATE 主仕訳 SET 摘要文 = '50%引き' WHERE 仕訳番号 = '00000901'");
    // The counter-example for "0%": if the typed sign worked as a wildcard, this text would match
    // as well.
    db::exec(共通接続, "UPDATE 主仕訳 SET 摘要文 = '500円' WHERE 仕訳番号 = '00000902'");
    db::exec(共通接続, "UPDATE 主仕訳 SET 摘要文 = 'a_b' WHERE 仕訳番号 = '00000903'");
    testsupport::MsgResponder r;
    ReceiptChooser c;
    // The three journals run between cash and the current account, so they are listed under the
    // third kind, not under sales.
    種類選択(c, 2);
    c.Txt摘要文->setText(語句);
    QTest::mouseClick(c.Com抽出開始, Qt::LeftButton);
    QStringList 見た;
    for (int i = 1; i < c.表示行数; ++i)
      if (!c.バッファ().行[size_t(i)].摘要欄.isEmpty()) 見た << c.バッファ().行[size_t(i)].摘要欄;
    QCOMPARE(見た, 摘要);
  }

  void memoFilterWithoutMatchNamesTheText() {
    testsupport::MsgResponder r;
    ReceiptChooser c;
    c.Txt摘要文->setText("無い語");
    // Return in the memo field starts the extraction, just as the button does.
    QTest::keyClick(c.Txt摘要文, Qt::Key_Return);
    QCOMPARE(r.本文一覧().last(), QStringLiteral("摘要文に [ 無い語 ] が 含まれる\r\rデータは有りません"));
  }

  // A click on a later row selects the journal above it; a double click
  // hands it back; a click below the list clears the selection.
  void clicksSelectAndConfirm() {
    testsupport::BeepCounter beeps;
    testsupport::MsgResponder r;
    ReceiptChooser c;
    // The column comes first and the row second. Row 2 belongs to the sale that starts on row 1,
    // and the highlight is checked on that first row.
    QTest::mouseClick(c.升(2, 2), Qt::LeftButton);
    QCOMPARE(c.Lbl仕訳ID->text(), 売上番号);
    QCOMPARE(c.升(0, 1)->palette().color(QPalette::Window), QColor(255, 192, 255));
    // Only the difference is compared, so beeps from earlier steps do not matter.
    const int 前 = beeps.count;
    QTest::mouseClick(c.升(0, 40), Qt::LeftButton);
    QCOMPARE(c.Lbl仕訳ID->text(), QString());
    QCOMPARE(beeps.count, 前 + 1);
    // The click below the list has cleared the selection, so confirming now only asks for a row to
    // be chosen first.
    QTest::mouseClick(c.Com決定, Qt::LeftButton);
    QCOMPARE(r.本文一覧().last(), QStringLiteral("先に 領収書を発行する 伝票(行)を指定して下さい"));
    // A double click comes after the click of its first press.
    QTest::mouseClick(c.升(5, 3), Qt::LeftButton);
    QCOMPARE(c.Lbl仕訳ID->text(), 売上番号);
    QTest::mouseDClick(c.升(5, 3), Qt::LeftButton);
    QCOMPARE(c.選択仕訳番号, 売上番号);
    QCOMPARE(c.result(), int(QDialog::Accepted));
  }

  // With the journals deleted, the menu entry reports that there is nothing to issue and the
  // screen stays hidden.
  void menuRoadWithoutCashReceived() {
    db::exec(共通接続, "DELETE FROM 仕訳帳");
    testsupport::MsgResponder r;
    ReceiptFormScreen s;
    s.領収書発行初期画面();
    QCOMPARE(r.本文一覧(), QStringList{"まだ 領収書を 発行出来る データは有りません"});
    QVERIFY(!s.isVisible());
  }

  // The screen opens on the latest cash journal; the dates and the print
  // button work on it.
  void screenDatesAndPrint() {
    ReceiptFormScreen s;
    QCOMPARE(s.FUN最終の仕訳番号抽出(), 他入金番号);
    // Replaces the latest journal with the cash sale, whose date and total of 11,000 are expected
    // below.
    s.対象仕訳番号 = 売上番号;
    QTest::mouseClick(s.Com登録日, Qt::LeftButton);
    QCOMPARE(s.Lbl印刷日付->text(), QStringLiteral("令和08年04月15日"));
    QTest::mouseClick(s.Com本日, Qt::LeftButton);
    QCOMPARE(s.Lbl印刷日付->text(), QStringLiteral("令和08年05月20日"));
    QVERIFY(!s.Picture1->pixmap().isNull());

    testsupport::MsgResponder r;
    // Answering no to the confirmation must leave the printer without a document.
    r.答え({msgbox::vbNo});
    QTest::mouseClick(s.Com印刷, Qt::LeftButton);
    QCOMPARE(文書数(*機->記録先("レシート機")), 0);

    r.答え({msgbox::vbYes});
    QTest::mouseClick(s.Com印刷, Qt::LeftButton);
    QCOMPARE(文書数(*機->記録先("レシート機")), 1);
    bool 日付 = false, 額 = false;
    for (const 記録& x : 機->記録先("レシート機")->文字一覧()) {
      // The slip carries the date last chosen on the screen, here today's, and not the journal's.
      日付 |= x.文字列 == "令和08年05月20日";
      額 |= x.文字列 == "    金 11,000 円";
    }
    QVERIFY(日付);
    QVERIFY(額);
    QCOMPARE(printing::Printer().DeviceName(), QStringLiteral("主機"));
  }

  void chooserResultReplacesTheJournal() {
    ReceiptFormScreen s;
    s.FUN最終の仕訳番号抽出();
    // Stands in for the chooser dialog. A returned number becomes the screen's journal and its
    // date is shown.
    ReceiptFormScreen::発行先選択 = [&](QWidget*) { return 売上番号; };
    QTest::mouseClick(s.Com発行先選択, Qt::LeftButton);
    QCOMPARE(s.対象仕訳番号, 売上番号);
    QCOMPARE(s.Lbl印刷日付->text(), QStringLiteral("令和08年04月15日"));
    // An empty string means that nothing was chosen, and the journal selected before has to stay.
    ReceiptFormScreen::発行先選択 = [](QWidget*) { return QString(); };
    QTest::mouseClick(s.Com発行先選択, Qt::LeftButton);
    QCOMPARE(s.対象仕訳番号, 売上番号);
  }

  void printOnlyRoad_data() {
    QTest::addColumn<QString>("登録名");
    QTest::addColumn<int>("文書");
    QTest::addColumn<QStringList>("本文");
    QTest::newRow("印刷") << "レシート機" << 1 << QStringList{};
    QTest::newRow("未登録")
        << "" << 0 << QStringList{"領収書を 発行できませんでした\r\rレシート用のプリンターが登録されてません"};
  }
  // Prints without the screen and without asking. The date is the journal's own 15 April although
  // today is set to 20 May, and the main printer is current again even when nothing could be
  // printed.
  void printOnlyRoad() {
    QFETCH(QString, 登録名);
    QFETCH(int, 文書);
    QFETCH(QStringList, 本文);
    プリンター名保存("主機", "", "", "", "", 登録名);
    testsupport::MsgResponder r;
    ReceiptFormScreen::印刷のみ(売上番号);
    QCOMPARE(文書数(*機->記録先("レシート機")), 文書);
    QCOMPARE(r.本文一覧(), 本文);
    QCOMPARE(printing::Printer().DeviceName(), QStringLiteral("主機"));
    if (文書) {
      bool 日付 = false;
      for (const 記録& x : 機->記録先("レシート機")->文字一覧()) 日付 |= x.文字列 == "令和08年04月15日";
      QVERIFY(日付);
    }
  }

  // The receipt printer passes its probe and fails once the form's job has
  // begun: the job is thrown away, the failure told, the main printer set
  // again and the book left alone; the next print goes out.
  void printerFailingInTheJob_data() {
    QTest::addColumn<bool>("画面から");
    QTest::newRow("メニューの画面") << true;
    QTest::newRow("売上の後") << false;
  }
  void printerFailingInTheJob() {
    QFETCH(bool, 画面から);
    int 開始 = 0;
    機->記録先("レシート機")->開始時 = [&] {
      // The first start is the probe and the second is the form's job, which fails. The counter
      // runs on, so the later print uses starts 3 and 4 and goes through.
      if (++開始 == 2) throw printing::印刷エラー(printing::印刷エラー番号, "用紙切れ");
    };
    const QStringList 前 = 記帳試験::帳簿内容();
    testsupport::MsgResponder r;
    ReceiptFormScreen s;
    s.対象仕訳番号 = 売上番号;
    // The screen was not opened through its own start-up here, so the date to print is filled in
    // by hand.
    s.Lbl印刷日付->setText(QStringLiteral("令和08年04月15日"));
    const auto 印刷 = [&] {
      if (画面から)
        QTest::mouseClick(s.Com印刷, Qt::LeftButton);
      else
        ReceiptFormScreen::印刷のみ(売上番号);
    };
    r.答え({msgbox::vbYes});
    印刷();
    QCOMPARE(r.本文一覧().last(), QStringLiteral("プリンターエラー発生しました。\r\rレシートプリンターを点検して下さい"));
    QCOMPARE(文書数(*機->記録先("レシート機")), 0);
    QCOMPARE(printing::Printer().DeviceName(), QStringLiteral("主機"));
    // A failed print must not change the books; their contents are compared with the copy taken
    // before it.
    QCOMPARE(記帳試験::帳簿内容(), 前);

    // Clears the recorded texts, so the list checked below holds only what the second print
    // showed: the confirmation from the screen, or nothing on the direct way.
    r.消去();
    r.答え({msgbox::vbYes});
    印刷();
    QCOMPARE(文書数(*機->記録先("レシート機")), 1);
    QCOMPARE(r.本文一覧(), 画面から ? QStringList{"領収書を 印刷します"} : QStringList{});
    QCOMPARE(printing::Printer().DeviceName(), QStringLiteral("主機"));
  }

  // The registry's chooser goes when it closes: FUN発効日選択 still hands
  // back the journal chosen, and the chooser goes afterwards.
  void theRegistryChooserHandsBackTheJournal() {
    窓口画面登録();
    testsupport::MsgResponder r;
    // QPointer turns null when the widget is destroyed, which lets the end of the test see the
    // deletion.
    QPointer<QWidget> w = screen_registry::作成("レシート領収書発行データ選択");
    auto* c = qobject_cast<ReceiptChooser*>(w.data());
    QVERIFY(c);
    // The call below returns only after the chooser closes, so the clicks are queued beforehand
    // and run inside its event loop.
    QTimer::singleShot(0, c, [c] {
      QTest::mouseClick(c->升(2, 2), Qt::LeftButton);
      QTest::mouseClick(c->Com決定, Qt::LeftButton);
    });
    QCOMPARE(c->FUN発効日選択(), 売上番号);
    // Closing has only hidden the chooser; it still exists when the number is handed back.
    QVERIFY(w && w->isHidden());
    // No event loop is running at this point, so the pending deletion has to be delivered
    // explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!w);
    QCOMPARE(r.件数(), 0);
  }
};

TRELMONT_TEST_MAIN(TestReceiptFormScreen)
#include "tst_receipt_form_screen.moc"
