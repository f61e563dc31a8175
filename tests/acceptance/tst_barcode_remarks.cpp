// The label remark texts as a shop keeps them: opened from the menu bar and
// from the menu screen, two texts changed, two rows exchanged by their
// handles, everything saved, and the list printed to a PDF file through
// the built-in printer.
#include <QDir>
#include <QLabel>
#include <QProcess>

#include "tests/acceptance/shop.h"
#include "tests/support/pdf_pages.h"

using namespace acceptance;

namespace {

QLineEdit* 欄(QWidget* s, const char* 名, int 行) { return 要素(s, QString::fromUtf8(名), 行); }

}  // namespace

class TestBarcodeRemarks : public QObject {
  Q_OBJECT
 private slots:
  void editExchangeSaveAndPrint() {
    店 shop;
    printing::内蔵PDF設定(true);
    QVERIFY(printing::プリンター切替(printing::内蔵PDF名));
    待ち受け 登録("バーコード摘要文登録", [&](QWidget* s) {
      QCOMPARE(部品<QLabel>(s, "Lblタイトル")->text(), QString("バーコード用コメント文 登録"));
      // Two texts typed and left.
      入力(欄(s, "Txt摘要文", 5), "要冷凍");
      入力(欄(s, "Txt摘要文", 6), "お早めに");
      // Rows 2 and 5 exchange their codes.
      QTest::mousePress(要素<QLabel>(s, "LBL_順", 2), Qt::LeftButton);
      QTest::mousePress(要素<QLabel>(s, "LBL_順", 5), Qt::LeftButton);
      QCOMPARE(欄(s, "Txt摘要文", 5)->text(), QString("要冷蔵"));
      押す(部品<QAbstractButton>(s, "Com登録"));
      押す(部品<QAbstractButton>(s, "Com一覧印刷"));
      押す(部品<QAbstractButton>(s, "Comキャンセル"));
    });
    shop.メニュー("MNUバーコード用コメント文登録");
    QVERIFY2(登録.済み(), qPrintable(状況()));
    QCOMPARE(行("SELECT 番号, 摘要文 FROM BC摘要文 WHERE ID IN ('2', '5', '6', '7') ORDER BY ID"),
             (QStringList{"0005|要冷蔵", "0002|要冷凍", "0006|お早めに", "0007| "}));
    QCOMPARE(値("SELECT count(*) FROM BC摘要文").toInt(), 100);
    const QStringList 問い = shop.答え.本文一覧();
    QVERIFY2(問い.contains("ﾃﾞｨｽｸに保存します\n\r確認よろしいですか") && 問い.contains("登録完了") &&
                 問い.contains("摘要文 一覧表を 印刷します。よろしいですか?"),
             qPrintable(問い.join("|")));
    const QString フォルダ = printing::PDFフォルダ();
    const QStringList 出力 = QDir(フォルダ).entryList({"*.pdf"}, QDir::Files);
    QCOMPARE(出力.size(), 1);
    QCOMPARE(testsupport::PDF頁寸法(フォルダ + 出力.first()).size(), 1);
    // The page as a person sees it, when poppler's tools are at hand.
    QProcess p;
    p.start("pdftotext", {"-layout", フォルダ + 出力.first(), "-"});
    if (p.waitForStarted(2000) && p.waitForFinished(10000)) {
      const QString 文 = QString::fromUtf8(p.readAllStandardOutput());
      QVERIFY2(文.contains("摘要文 一覧表"), qPrintable(文));
      QVERIFY2(文.contains("要冷凍") && 文.contains("51"), qPrintable(文));
    }
  }

  void openedFromTheMenuScreen() {
    店 shop;
    QWidget* menu = shop.メニュー画面();
    押す(部品<QAbstractButton>(menu, "Com補助処理"));
    待ち受け 登録("バーコード摘要文登録", [&](QWidget* s) {
      QCOMPARE(欄(s, "Txtコード", 1)->text(), QString("0001"));
      入力(欄(s, "Txtコード", 1), "200");  // to the end of the list
      キー(Qt::Key_Escape);
    });
    押す(部品<QAbstractButton>(menu, "Comバーコード摘要文登録"));
    QVERIFY2(登録.済み(), qPrintable(状況()));
    QCOMPARE(値("SELECT 番号 FROM BC摘要文 WHERE ID = '1'").toString(), QString("0200"));
    QVERIFY(!店::画面("バーコード摘要文登録"));
  }
};

ACCEPTANCE_MAIN(TestBarcodeRemarks)
#include "tst_barcode_remarks.moc"
