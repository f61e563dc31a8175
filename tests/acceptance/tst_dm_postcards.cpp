// Postcards and ledger cards through the real main window: the DM screen
// from the menu on the newest saved list, two customers unmarked on the
// grid, the postcard preview paged through and every card printed, each a
// job of its own on the postcard paper found for the printer; then the
// customer card prints one ledger card without showing the DM screen.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

#include "common/settings.h"
#include "common/ui/screen_registry.h"
#include "customers/saved_lists.h"
#include "platform/ui/grid.h"
#include "tests/acceptance/shop.h"
#include "tests/support/pdf_pages.h"

using namespace acceptance;

namespace {

// Five customers, 100101 to 100105, all marked in both 抽出個人 and 抽出個別. The tests unmark two of them
// through the grid and expect three cards. The sender's name and address contain no 顧, which the
// count of drawn names relies on.
void 名簿() {
  for (int i = 1; i <= 5; ++i)
    値("INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 新住所, 郵便番号, 訪問順) VALUES (?, ?, ?, ?, ?, ?)",
      {QString::number(100100 + i), "ｶﾅ", "顧客 " + QString::number(i), "東京都千代田区一丁目センター" + QString::number(i),
       "1000001", i});
  値("CREATE TABLE 葉書先 AS SELECT 顧客ID, 顧客かな名, 氏名, 新住所 AS 住所, 1 AS 抽出個人, 1 AS 抽出個別, 訪問順 AS ID2, "
    "地区ID AS 地区コード, 客層, 電話番号2 AS 電話番号, 郵便番号, 家族数, 訪問順 FROM MT_顧客台帳 WHERE 顧客ID > '100100'");
  抽出済み題名登録("MT_顧客台帳", "氏名", "", "葉書先");
  設定値書込み("葉書社名", "トレル電器");
  設定値書込み("葉書住所1", "京都市中京区");
  設定値書込み("葉書郵便番号", "604-8001");
}

// Presses near the left edge at mid-height, where a radio button has its indicator, instead of at
// the widget's centre.
void 印(QAbstractButton* b) {
  QVERIFY(b && b->isVisible());
  QTest::mousePress(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
  QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

// Clicks the row of one customer, found by the ID in column 3; in these tests that takes a marked
// customer's mark off. The row has to be in view, since nothing here scrolls to it.
void 格子押下(FlexGrid* g, const QString& 顧客ID) {
  QTableView* t = g->table();
  for (int r = 1; r < g->Rows(); ++r)
    if (g->TextMatrix(r, 3) == 顧客ID) {
      // The grid counts its heading as row 0 and the model does not, so grid row 2 is model row 1.
      // The rectangle is in viewport coordinates, hence the click goes to the viewport and not to
      // the table.
      const QRect rc = t->visualRect(t->model()->index(r - 1, 3));
      QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, rc.center());
      return;
    }
  QFAIL("no such row");
}

int 文書数(printing::記録出力先& p) {
  int n = 0;
  for (const printing::記録& r : p.一覧) n += r.種類 == printing::記録::文書終了;
  return n;
}

}  // namespace

class TestDmPostcards : public QObject {
  Q_OBJECT
 private slots:
  void postcardsForTheMarked() {
    店 shop;
    名簿();
    shop.メニュー("mnu宛名_名簿_台帳印刷");
    QWidget* s = 店::画面("顧客_DM印刷");
    QVERIFY2(s && s->isVisible(), qPrintable(状況()));
    QTRY_COMPARE(部品<QLabel>(s, "Lbl表示用ファイル名")->text(), QString("葉書先"));
    // The label ends in a space. Waiting for the full count also makes sure that the grid is
    // filled before its rows are looked up.
    QTRY_COMPARE(部品<QLabel>(s, "Lbl対象者総数")->text(), QString("5 "));
    auto* g = 部品<FlexGrid>(s, "MSHFlexGrid1");
    格子押下(g, "100102");
    格子押下(g, "100104");
    QCOMPARE(部品<QLabel>(s, "Lbl対象者総数")->text(), QString("3 "));
    // The clicks are stored in the list's own table at once, in 抽出個別, with no save step between.
    QCOMPARE(行("SELECT 顧客ID FROM 葉書先 WHERE 抽出個別 = 0 ORDER BY 顧客ID"), (QStringList{"100102", "100104"}));

    印(部品<QRadioButton>(s, "Opt葉書"));
    QCOMPARE(部品<QLabel>(s, "Lbl総頁数")->text(), QString("3"));
    QVERIFY(部品<QCheckBox>(s, "Check自社名印刷")->isChecked());
    QTest::keyClick(s, Qt::Key_PageDown);
    QTest::keyClick(s, Qt::Key_PageDown);
    QCOMPARE(部品<QLineEdit>(s, "Txt現在頁")->text(), QString("3"));
    QVERIFY(!部品<QAbstractButton>(s, "Comダウン")->isEnabled());
    // Back to page 1 before printing, because the run starts at the page shown; the message below
    // names that start as [ 1 ].
    QTest::keyClick(s, Qt::Key_PageUp);
    QTest::keyClick(s, Qt::Key_PageUp);
    QCOMPARE(部品<QLineEdit>(s, "Txt現在頁")->text(), QString("1"));

    auto p = shop.印刷(通常プリンター);
    p->一覧.clear();
    押す(部品<QAbstractButton>(s, "Com全印刷"));
    QVERIFY(shop.答え.新着().contains("[ 1 ]番目から\r\r抽出者全部の 葉書宛名の 印刷をします "));
    QCOMPARE(文書数(*p), 3);
    QStringList 名;
    for (const printing::記録& r : p->一覧) {
      if (r.種類 == printing::記録::文書開始) QCOMPARE(r.用紙.PaperSize, 43);
      // Vertical text is recorded character by character, so a name is recognised by its first
      // character. 顧 occurs once on a card, in the customer's name, so three cards give three
      // matches.
      if (r.種類 == printing::記録::縦文字 && r.文字列 == "顧") 名 << r.文字列;
    }
    QCOMPARE(名.size(), 3);
    // The paper found for the printer is kept as a setting under the printer's name, with the same
    // number that the jobs carried.
    QCOMPARE(FUN設定値読込み("葉書値" + QString(通常プリンター)), QString("43"));

    押す(部品<QAbstractButton>(s, "Comキャンセル2"));
    QTRY_VERIFY(!店::画面("顧客_DM印刷"));
  }

  // The same run on an A4 queue of the print server: each postcard is a
  // job of its own, one page on postcard paper. On a driverless office
  // printer too: the job names the postcard by its PWG name, and the
  // printer gets postcards, not A4 sheets with the card in their middle.
  void postcardsOnAQueueAreAJobEach_data() {
    QTest::addColumn<bool>("driverless");
    QTest::newRow("driver queue") << false;
    QTest::newRow("driverless printer") << true;
  }
  void postcardsOnAQueueAreAJobEach() {
    QFETCH(bool, driverless);
    if (!testsupport::印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER): the postcards' jobs cannot be counted");
    QTemporaryDir dir;
    // The order of these declarations matters: locals are destroyed in reverse, so the shop that
    // is given this printer's address goes first, then the printer, then the folder it uses.
    testsupport::事務所プリンター 事務所(dir.filePath("printer"));
    if (driverless && !事務所.起動()) QSKIP("no driverless printer (ippeveprinter) beside the print server");
    const 印刷サーバー店 所("postcard", {}, driverless ? &事務所 : nullptr);
    QVERIFY(所.ok());
    店& shop = 所.shop();
    const QString& A4 = 所.A4;
    名簿();
    shop.メニュー("mnu宛名_名簿_台帳印刷");
    QWidget* s = 店::画面("顧客_DM印刷");
    QVERIFY2(s && s->isVisible(), qPrintable(状況()));
    QTRY_COMPARE(部品<QLabel>(s, "Lbl対象者総数")->text(), QString("5 "));
    auto* g = 部品<FlexGrid>(s, "MSHFlexGrid1");
    格子押下(g, "100102");
    格子押下(g, "100104");
    印(部品<QRadioButton>(s, "Opt葉書"));
    QCOMPARE(部品<QLabel>(s, "Lbl総頁数")->text(), QString("3"));
    // The queue starts empty, so every job listed after the printing belongs to this run.
    QCOMPARE(testsupport::ジョブ一覧(A4), QList<int>{});

    押す(部品<QAbstractButton>(s, "Com全印刷"));
    QVERIFY(shop.答え.新着().contains("[ 1 ]番目から\r\r抽出者全部の 葉書宛名の 印刷をします "));
    const QList<int> jobs = testsupport::ジョブ一覧(A4);
    QCOMPARE(jobs.size(), qsizetype(3));
    for (int id : jobs) {
      const QList<QSizeF> 頁 = testsupport::pdfinfo頁寸法(testsupport::ジョブ文書(id));
      // value(0) gives an invalid size for an empty list, so the line can be logged before the
      // page count is checked. The plain index further down needs that check first.
      qInfo("postcard job %d: %lld page(s), %g x %g pt", id, qlonglong(頁.size()), 頁.value(0).width(),
            頁.value(0).height());
      QCOMPARE(頁.size(), qsizetype(1));
      // 100 x 148 mm at 72 points to the inch is about 283 x 419 points. An A4 sheet with the card
      // in its middle would measure about 595 x 842 and fail here.
      QVERIFY2(testsupport::ほぼ同じ(頁[0], QSizeF(283, 419)),
               qPrintable(QString("%1 x %2").arg(頁[0].width()).arg(頁[0].height())));
      QCOMPARE(testsupport::ジョブ属性(id, "media"), QStringLiteral("jpn_hagaki_100x148mm"));
    }
    if (driverless) {
      // Each job has to be completed before the printer's received files are counted, as the queue
      // passes them on in its own time.
      for (int id : jobs) QCOMPARE(testsupport::ジョブ終了待ち(id), int(IPP_JSTATE_COMPLETED));
      const QStringList 届いた = 事務所.受取文書();
      QCOMPARE(届いた.size(), qsizetype(3));
      for (const QString& f : 届いた) {
        const QList<QSizeF> 頁 = testsupport::pdfinfo頁寸法(f);
        QCOMPARE(頁.size(), qsizetype(1));
        QVERIFY2(testsupport::ほぼ同じ(頁[0], QSizeF(283, 419)),
                 qPrintable(QString("%1 x %2").arg(頁[0].width()).arg(頁[0].height())));
      }
    }

    押す(部品<QAbstractButton>(s, "Comキャンセル2"));
    QTRY_VERIFY(!店::画面("顧客_DM印刷"));
  }

  void ledgerCardFromTheCustomerCard() {
    店 shop;
    名簿();
    auto p = shop.印刷(通常プリンター);
    p->一覧.clear();
    // Starts as true so that the check at the end fails if the card was never driven; only the
    // lambda can set it to false.
    bool DM表示 = true;
    const auto 印刷する = [&](QWidget* w) {
      入力(部品<QLineEdit>(w, "Txtかな名"), "100103");
      QCOMPARE(部品<QLabel>(w, "Lbl顧客コード表示")->text(), QString("100103"));
      押す(部品<QAbstractButton>(w, "Com印刷"));
      // Looked up right after the print button and before the card closes, while a DM screen
      // opened by the printing would still be there.
      DM表示 = 店::画面("顧客_DM印刷") != nullptr;
      w->close();
    };
    {
      // The card may come up modal or not; either way it is driven the same.
      待ち受け 台帳("顧客入力問合", 印刷する);
      shop.メニュー("MNU顧客問合せ");
      if (!台帳.済み()) {
        QWidget* w = 店::画面("顧客入力問合");
        QVERIFY2(w && w->isVisible(), qPrintable(状況()));
        印刷する(w);
      }
    }
    QVERIFY(!DM表示);
    QVERIFY(shop.答え.本文一覧().join("\n").contains("顧客 3 の 顧客台帳を印刷します"));
    QCOMPARE(文書数(*p), 1);
    bool 横 = false, 名 = false;
    for (const printing::記録& r : p->一覧) {
      // Both flags gather over all the records, since the landscape paper is on the document's
      // start and the name on a later text record.
      横 = 横 || (r.種類 == printing::記録::文書開始 && r.用紙.Orientation == printing::横向き);
      名 = 名 || r.文字列 == "顧客 3";
    }
    QVERIFY(横 && 名);
  }
};

ACCEPTANCE_MAIN(TestDmPostcards)
#include "tst_dm_postcards.moc"
