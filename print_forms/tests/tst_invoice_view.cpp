/*
 * Checks a customer's invoice once it is open: its page pictures, its movable message and its PDF
 * output. Before each test the book is given eleven extra sales for 100020, enough to push that
 * customer's invoice to a second page while 100100 keeps one. The tests open 100020 by a
 * hand-emitted click on grid row 3, then work the buttons and the scroll bar. Places on the screen
 * are in pixels, but the scroll bar and the stored message position count 15 units to the pixel.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "common/printer_file.h"
#include "platform/printing.h"
#include "platform/ui/grid.h"
#include "print_forms/ui/invoice_message_dialog.h"
#include "print_forms/ui/invoice_screen.h"
#include "tests/support/modal.h"
#include "tests/support/invoice_fixture.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace invoice_fixture;

namespace {

// 件数 credit sales of 二十日 (100020) in its period, two goods lines each.
void 多数売上(int 件数) {
  実行("INSERT INTO MT_分類1 (分類1ID, かな1名, 分類1名) VALUES ('01', 'ﾌﾞﾝ', '文具')");
  実行("INSERT INTO MT_商品 (商品ID, 品名, 分類1ID) VALUES ('P1', 'ノート', '01'), ('P2', 'ボールペン', '01')");
  // Voucher numbers run from 00000100. The day is 1 + i % 19, so it stays within 1 to 19 and ahead
  // of the closing on the 20th: i = 18 gives the 19th and i = 19 starts again at the 1st. The two
  // goods lines of 550 add up to the sale's 1,000 plus 100 tax.
  for (int i = 0; i < 件数; ++i) {
    const QString n = QStringLiteral("%1").arg(100 + i, 8, 10, QChar('0'));
    掛売(n, QStringLiteral("2026/04/%1").arg(1 + i % 19, 2, 10, QChar('0')), "100020", 1000, 100);
    int k = 0;
    for (const char* p : {"P1", "P2"})
      実行("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 販売金額, 税込金額, 貸借区分, 処理年月, 並順) "
           "VALUES (?, ?, -1, 500, 550, -1, '202604', ?)",
           {n, QString(p), ++k});
  }
}

// Ink on a page picture: pixels that are not white.
int 黒点(const QImage& i) {
  // Looks at one pixel in three each way, so the result is about a ninth of the real ink; the
  // limits used in the tests are on that scale. A null image has no height and gives 0.
  int n = 0;
  for (int y = 0; y < i.height(); y += 3)
    for (int x = 0; x < i.width(); x += 3) n += i.pixel(x, y) != qRgb(255, 255, 255);
  return n;
}

// The page picture in front of the others in the viewport.
QWidget* 前面頁(const InvoiceScreen& s) {
  QWidget* r = nullptr;
  // Qt keeps child widgets in stacking order and raising one moves it to the end, so the last
  // visible page found is the one in front. With no visible page the result is null.
  for (QObject* o : s.Picture2->children())
    if (o->objectName() == "Picture1" && static_cast<QWidget*>(o)->isVisible()) r = static_cast<QWidget*>(o);
  return r;
}

}  // namespace

class TestInvoiceView : public QObject {
  Q_OBJECT
  std::unique_ptr<帳簿> b;

 private slots:
  void init() {
    b = std::make_unique<帳簿>();
    // Eleven sales of two goods lines each make the invoice two pages long; fewer could bring it
    // back to one page and break the tests on 最終頁.
    多数売上(11);
  }
  void cleanup() { b.reset(); }

  // A two-page invoice on its page pictures, walked with the page buttons.
  void twoPagesWalkedByButtons() {
    testsupport::BeepCounter beeps;
    InvoiceScreen s;
    s.show();
    emit s.MSHFlexGrid1->mouseDown(Qt::LeftButton, 3, 1);
    QCOMPARE(s.Txt顧客ID->text(), QString("100020"));
    QCOMPARE(s.Lblタイトル->text(), QString("請  求  書"));
    QVERIFY(s.Frame多頁->isVisible());
    // 最終頁 counts from 0, so 1 means two pages, while the label counts from 1.
    QCOMPARE(s.最終頁, int16_t(1));
    QCOMPARE(s.Lbl頁MAX->text(), QString("頁[ 1/ 2 ]"));
    QVERIFY(!s.Com前頁->isEnabled() && s.Com次頁->isEnabled());
    QCOMPARE(前面頁(s), s.Picture1[0]);
    QVERIFY(黒点(s.頁画像(0)) > 1000 && 黒点(s.頁画像(1)) > 100);
    QVERIFY(s.VScroll1->maximum() > 0);  // the page is taller than the viewport

    s.Com次頁->click();
    QCOMPARE(s.Lbl頁MAX->text(), QString("頁[ 2/ 2 ]"));
    QCOMPARE(前面頁(s), s.Picture1[1]);
    QVERIFY(s.Com前頁->isEnabled() && !s.Com次頁->isEnabled());
    // 1500 on the scroll bar moves the page up by 1500 / 15 = 100 pixels.
    s.VScroll1->setValue(1500);
    QCOMPARE(s.Picture1[1]->y(), -100);
    s.Com前頁->click();
    QCOMPARE(s.Lbl頁MAX->text(), QString("頁[ 1/ 2 ]"));
    QCOMPARE(前面頁(s), s.Picture1[0]);
    // Changing the page starts at its top again; the scroll made on page 2 is not carried over.
    QCOMPARE(s.Picture1[0]->y(), 0);
    QVERIFY(!s.Com前頁->isEnabled() && s.Com次頁->isEnabled());

    // A one-page customer hides the page walk; details off shortens the invoice.
    QTest::keyClick(&s, Qt::Key_PageDown);
    QCOMPARE(s.Txt顧客ID->text(), QString("100100"));
    QVERIFY(s.Frame多頁->isHidden());
    QCOMPARE(前面頁(s), s.Picture1[0]);
    QTest::keyClick(&s, Qt::Key_PageUp);
    QVERIFY(s.Frame多頁->isVisible());
    // Without the goods lines the invoice fits on one page, so the page buttons disappear for the
    // same customer.
    s.Check明細表示->click();
    QCOMPARE(s.明細表示FLAG, int16_t(0));
    QVERIFY(s.Frame多頁->isHidden());
    QCOMPARE(beeps.count, 0);
  }

  // The message of a two-page invoice, dragged down its last page, keeps
  // that place on the page through a walk of the pages, a scroll of the
  // page and the message dialog again.
  void messageKeepsItsPlaceOnThePage() {
    InvoiceScreen s;
    s.show();
    emit s.MSHFlexGrid1->mouseDown(Qt::LeftButton, 3, 1);
    QCOMPARE(s.最終頁, int16_t(1));
    // The handler is set up before the click, because the dialog is filled in and closed while the
    // click is still being handled.
    auto 書く = [&] {
      testsupport::開いたら<InvoiceMessageDialog>([](InvoiceMessageDialog* d) {
        d->Txtメッセージ->setPlainText("いつもありがとうございます");
        d->Com完了->click();
      });
      s.Com個別メッセージ編集->click();
    };
    書く();
    QLabel* m = s.Picture個別MSG;
    QWidget* 頁 = s.Picture1[1];
    QVERIFY(m->isVisible());
    // Writing the message brings the last page to the front, as that is where the message stands.
    QCOMPARE(前面頁(s), 頁);
    const int n = s.Lbl_NO->text().toInt();
    // Measured from the page's top edge and not the viewport's, so the figure stays the same when
    // the page is scrolled.
    const int 元 = m->y() - 頁->y();
    QTest::mousePress(m, Qt::LeftButton, {}, QPoint(2, 2));
    // The move is built by hand with the left button among the held buttons, as in a drag. From y
    // = 2 to y = 62 it is 60 pixels down.
    QMouseEvent mv(QEvent::MouseMove, QPointF(2, 62), m->mapToGlobal(QPointF(2, 62)), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
    QApplication::sendEvent(m, &mv);
    QTest::mouseRelease(m, Qt::LeftButton, {}, QPoint(2, 62));
    const int Y = 元 + 60;
    // The place is stored for each list position in twips from the page's top, hence the factor of
    // 15.
    QCOMPARE(s.個別メッセージY[n], float(Y * 15.0));
    QCOMPARE(m->y(), 頁->y() + Y);
    s.Com前頁->click();
    s.Com次頁->click();
    QCOMPARE(m->y(), 頁->y() + Y);
    s.VScroll1->setValue(300);
    QCOMPARE(頁->y(), -20);
    QCOMPARE(m->y(), 頁->y() + Y);
    書く();
    // Editing the text again must not put the message back where it first appeared.
    QCOMPARE(s.個別メッセージY[n], float(Y * 15.0));
    QCOMPARE(m->y(), 頁->y() + Y);
  }

  // The shown customer's invoice and its file copy through the built-in PDF
  // printer: two documents of the chosen paper.
  void printsToPdf_data() {
    QTest::addColumn<QString>("サイズ");
    QTest::addColumn<QString>("向き");
    QTest::addColumn<QSizeF>("頁");
    QTest::newRow("A4 portrait") << "A4" << "縦" << QSizeF(595, 842);
    QTest::newRow("A5 landscape") << "A5" << "横" << QSizeF(595, 420);
  }
  void printsToPdf() {
    QFETCH(QString, サイズ);
    QFETCH(QString, 向き);
    QFETCH(QSizeF, 頁);
    testsupport::MsgResponder msg;
    const auto 元 = printing::システムプリンター設定(nullptr);
    // All six printer names point to the built-in PDF printer, so whichever one the screen picks,
    // the output lands in the PDF folder.
    プリンター名保存(printing::内蔵PDF名, printing::内蔵PDF名, printing::内蔵PDF名, printing::内蔵PDF名, printing::内蔵PDF名,
                    printing::内蔵PDF名);
    {
      // The screen has a block of its own, so it is gone before the folder is read.
      InvoiceScreen s;
      s.show();
      s.Combo用紙サイズ->setEditText(サイズ);
      s.Combo用紙向き->setEditText(向き);
      s.Check請求書控え発行->setChecked(true);
      emit s.MSHFlexGrid1->mouseDown(Qt::LeftButton, 3, 1);
      msg.答え({msgbox::vbYes});
      s.Com画面頁印刷->click();
      QVERIFY(s.Com画面頁印刷->isEnabled());
      QCOMPARE(msg.本文一覧().value(0), QString("二十日 の請求書を印刷します "));
    }
    const QStringList 出力 = QDir(printing::PDFフォルダ()).entryList({"*.pdf"}, QDir::Files, QDir::Name);
    // The invoice and its file copy make two files. The count is exact, so the folder must hold no
    // other PDF when the test starts.
    QCOMPARE(出力.size(), 2);
    for (const QString& f : 出力) {
      const QList<QSizeF> 寸法 = testsupport::PDF頁寸法(printing::PDFフォルダ() + f);
      QVERIFY2(寸法.size() >= 2, qPrintable(f));
      for (const QSizeF& x : 寸法) QVERIFY(testsupport::ほぼ同じ(x, 頁));
    }
    // Hands back the system printer that was put aside at the start of the test.
    printing::システムプリンター設定(元);
  }
};

TRELMONT_TEST_MAIN(TestInvoiceView)
#include "tst_invoice_view.moc"
