#include <QtTest>

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWindow>

#include "common/eras.h"
#include "common/globals.h"
#include "common/settings.h"
#include "common/ui/screen_registry.h"
#include "name_block/ui/name_block_designer.h"
#include "name_block/ui/name_block_widgets.h"
#include "platform/dialogs.h"
#include "platform/printing.h"
#include "platform/ui/frame_extents.h"
#include "print_forms/ui/invoice_design_screen.h"
#include "print_forms/ui/invoice_message_dialog.h"
#include "print_forms/ui/screens.h"
#include "tests/support/button_face.h"
#include "tests/support/desktop.h"
#include "tests/support/fixture.h"
#include "tests/support/modal.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

namespace {

void マウス(QWidget* w, QEvent::Type t, QPointF 点, Qt::MouseButton b, Qt::MouseButtons 押下) {
  QMouseEvent e(t, 点, w->mapToGlobal(点), b, 押下, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}

// Drags from a point of the box by so many twips (the move is whole pixels).
void 引く(QWidget* w, QPointF 差, bool 離す = true) {
  const QPointF a(3, 3), b = a + 差 / 15.0;
  マウス(w, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
  マウス(w, QEvent::MouseMove, b, Qt::NoButton, Qt::LeftButton);
  if (離す) マウス(w, QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton);
}

void 離れる(InvoiceDesignScreen& s, QWidget* w) {
  w->setFocus();
  QApplication::processEvents();
  s.Com保存->setFocus();
  QApplication::processEvents();
}

QString 設定(const char* k) { return FUN設定値読込み(QString::fromUtf8(k)); }

// The sheet's rules as bands of their drawn width (a pixel is 15 twips).
QList<QRectF> 罫線帯(const QList<printing::記録>& 一覧) {
  QList<QRectF> r;
  auto 帯 = [&](QPointF a, QPointF b, int 幅) {
    const double h = std::max(1, 幅) * 15.0 / 2;
    r << QRectF(a, b).normalized().adjusted(-h, -h, h, h);
  };
  for (const printing::記録& k : 一覧) {
    if (k.種類 == printing::記録::線) 帯(k.位置, k.終点, k.書式.線幅);
    if (k.種類 != printing::記録::箱) continue;
    const QRectF b = QRectF(k.位置, k.終点).normalized();
    帯(b.topLeft(), b.topRight(), k.書式.線幅);
    帯(b.bottomLeft(), b.bottomRight(), k.書式.線幅);
    帯(b.topLeft(), b.bottomLeft(), k.書式.線幅);
    帯(b.topRight(), b.bottomRight(), k.書式.線幅);
  }
  return r;
}

// The ink of a text (its blanks carry none), with its top at the print
// position.
QRectF 文字枠(const printing::記録& k) {
  const QString t = k.文字列;
  qsizetype i = 0;
  while (i < t.size() && t[i].isSpace()) ++i;
  const double 左 = k.位置.x() + (i ? printing::文字列幅(k.書式, t.left(i)) : 0.0);
  const QFontMetricsF m(k.書式.フォント());
  return m.tightBoundingRect(t.mid(i).trimmed()).translated(左, k.位置.y() + m.ascent());
}

}  // namespace

class TestInvoiceDesignScreen : public QObject {
  Q_OBJECT
  std::unique_ptr<testsupport::TempBooks> books;

 private slots:
  void initTestCase() { 帳票画面登録(); }
  void init() {
    books = std::make_unique<testsupport::TempBooks>();
    年号表読込み();
  }
  void cleanup() { books.reset(); }

  void opensOnTheDefaults() {
    InvoiceDesignScreen s;
    QCOMPARE(s.windowTitle(), QString("請求書の枠線カラー_社名欄の設定"));
    QVERIFY(s.Option枠カラー編集->isChecked());
    QVERIFY(!s.Frameカラー設定->isHidden() && s.Frame下段コメント->isHidden() && s.Frame宛名表示位置->isHidden());
    QCOMPARE(s.Combo1->currentText(), QString("標準"));
    QCOMPARE(s.Picture枠->色(), 0);
    QCOMPARE(s.Picture項目枠内->色(), 14737632);
    QCOMPARE(s.Txt宛名位置_Y->text(), QString("13.0"));
    QCOMPARE(s.Txt宛名位置_X->text(), QString("4.9"));
    QCOMPARE(s.宛名上(), 611.0);
    QCOMPARE(s.宛名左(), 4.9 * 55.9);
    // A stored comment of one blank is no empty comment: its strip shows.
    QCOMPARE(s.Text下段コメント[1]->text(), QString(" "));
    QVERIFY(!s.Picture下段コメント[1]->isHidden());
    for (int i = 0; i < s.Combo項目フォント名->count(); ++i) QVERIFY(!s.Combo項目フォント名->itemText(i).startsWith('@'));
    QStringList 太さ;
    for (int i = 0; i < s.Combo1->count(); ++i) 太さ << s.Combo1->itemText(i);
    QCOMPARE(太さ, (QStringList{"細い", "やや細い", "標準", "やや太い", "太い", "極太"}));
  }

  // The buttons of the design screen and of the message window it shares
  // its colours with show their light orange flat on their faces, the
  // caption readable on it (run under a dark theme as well).
  void buttonsShowTheirColour_data() {
    QTest::addColumn<bool>("message");
    QTest::addColumn<QString>("name");
    for (const char* n : {"Com保存", "Comキャンセル", "Com自社名欄の編集", "Option宛名表示位置", "Comカラー標準"})
      QTest::newRow(n) << false << QString::fromUtf8(n);
    QTest::newRow("message Com完了") << true << "Com完了";
  }
  void buttonsShowTheirColour() {
    QFETCH(bool, message);
    QFETCH(QString, name);
    std::unique_ptr<QDialog> s;
    if (message) s = std::make_unique<InvoiceMessageDialog>();
    else s = std::make_unique<InvoiceDesignScreen>();
    s->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.get()));
    testsupport::面の色と字(s.get(), name, QColor(255, 192, 128));
  }

  // At 125-200 % the sample and its addressee box have the screen's pixels
  // (run at QT_SCALE_FACTOR=2 too).
  void sampleHasTheScreensPixels() {
    InvoiceDesignScreen s;
    s.show();
    const double 比 = s.Picture1->devicePixelRatioF();
    QCOMPARE(s.見本画像().devicePixelRatio(), 比);
    QCOMPARE(s.Picture1->pixmap().devicePixelRatio(), 比);
    QCOMPARE(s.Picture顧客名欄->pixmap().devicePixelRatio(), 比);
  }

  void typedMargins_data() {
    QTest::addColumn<bool>("縦");
    QTest::addColumn<QString>("入力");
    QTest::addColumn<QString>("表示");
    QTest::addColumn<double>("位置");
    QTest::newRow("top above 23") << true << "30" << "23" << 23 * 47.0;
    QTest::newRow("top below -5") << true << "-9" << "-5" << -5 * 47.0;
    QTest::newRow("top not a number") << true << "x" << "0" << 0.0;
    QTest::newRow("left above 50") << false << "60" << "50" << 50 * 55.9;
  }
  void typedMargins() {
    QFETCH(bool, 縦);
    QFETCH(QString, 入力);
    QFETCH(QString, 表示);
    QFETCH(double, 位置);
    InvoiceDesignScreen s;
    s.show();
    QLineEdit* e = 縦 ? s.Txt宛名位置_Y : s.Txt宛名位置_X;
    s.Option宛名表示位置->click();
    e->setFocus();
    e->setText(入力);
    QTest::keyClick(e, Qt::Key_Return);
    QCOMPARE(e->text(), 表示);
    QCOMPARE(縦 ? s.宛名上() : s.宛名左(), 位置);
  }

  void draggedAddressee() {
    InvoiceDesignScreen s;
    s.show();
    引く(s.Picture顧客名欄, QPointF(5000 - s.宛名左(), 0), false);
    QCOMPARE(s.Txt宛名位置_X->text(), QString("88.2"));
    QVERIFY(s.Option宛名表示位置->isChecked());
    マウス(s.Picture顧客名欄, QEvent::MouseButtonRelease, QPointF(3, 3), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(s.宛名左(), 4536.0);
    QCOMPARE(s.Txt宛名位置_X->text(), QString("80.0"));
  }

  // The addressee is written only when it was moved, and then exactly.
  void addresseeSaved_data() {
    QTest::addColumn<bool>("動かす");
    QTest::newRow("untouched") << false;
    QTest::newRow("moved") << true;
  }
  void addresseeSaved() {
    QFETCH(bool, 動かす);
    testsupport::MsgResponder msg;
    InvoiceDesignScreen s;
    s.show();
    if (動かす) 引く(s.Picture顧客名欄, QPointF(150, 300));
    const double 上 = s.宛名上(), 左 = s.宛名左();
    msg.答え({msgbox::vbYes});
    s.Com保存->click();
    QCOMPARE(msg.本文一覧(), QStringList{"設定値を保存します"});
    QCOMPARE(msg.記録().value(0).形式, msgbox::vbYesNo);
    QCOMPARE(s.result(), int(QDialog::Accepted));
    if (動かす) {
      QCOMPARE(設定("請求書客名欄TOP"), QString::number(上 / 151.6, 'g', 17));
      QCOMPARE(設定("請求書客名欄LEFT"), QString::number(左 / 90.5, 'g', 17));
      QVERIFY(上 != 611.0);
    } else {
      QCOMPARE(設定("請求書客名欄TOP"), QString("4"));
      QCOMPARE(設定("請求書客名欄LEFT"), QString("3"));
    }
  }

  // Colours, width, comments and their positions through a save and a reopening.
  void saveRoundTrip() {
    testsupport::MsgResponder msg;
    const auto 元 = dialogs::設定([](const dialogs::要求& r) -> std::optional<QString> {
      if (r.種類 == dialogs::要求::色) return QString::number(255);
      return std::nullopt;
    });
    {
      InvoiceDesignScreen s;
      s.show();
      s.Picture枠->clicked();
      QCOMPARE(s.Picture枠->色(), 255);
      s.Combo1->setCurrentIndex(5);
      emit s.Combo1->activated(5);
      QCOMPARE(s.focusWidget(), s.Com保存);
      s.Option下段コメント編集->click();
      s.Text下段コメント[0]->setFocus();
      s.Text下段コメント[0]->setText("振込先 見本銀行");
      s.Text下段_X[0]->setText("200");
      離れる(s, s.Text下段_X[0]);
      const double 幅 = s.帯文字幅("振込先 見本銀行");
      QCOMPARE(s.Text下段_X[0]->text(), vb_一桁((9885 - 幅) / 56.7));
      // The strip stands where its position text says: within a tenth of a millimetre.
      QVERIFY(std::abs(s.帯左(0) - (9885 - 幅)) < 5.67 / 2 + 1e-9);
      s.Text下段コメント[2]->setFocus();
      QTest::keyClick(s.Text下段コメント[2], Qt::Key_Return);
      QCOMPARE(s.focusWidget(), s.Com保存);
      msg.答え({msgbox::vbNo});
      s.Com保存->click();
      QVERIFY(s.isVisible());
      QCOMPARE(設定("請求書枠色"), QString("0"));
      msg.答え({msgbox::vbYes});
      s.Com保存->click();
    }
    dialogs::設定(元);
    QCOMPARE(設定("請求書枠色"), QString("255"));
    QCOMPARE(設定("請求書枠太さ比"), QString("6"));
    QCOMPARE(設定("請求書コメント1"), QString("振込先 見本銀行"));
    InvoiceDesignScreen s;
    QCOMPARE(s.Combo1->currentText(), QString("極太"));
    QCOMPARE(s.Text下段コメント[0]->text(), QString("振込先 見本銀行"));
  }

  void pressZones_data() {
    QTest::addColumn<QPointF>("点");
    QTest::addColumn<QString>("結果");
    QTest::newRow("name block") << QPointF(6000, 1000) << "designer";
    QTest::newRow("edge of the block") << QPointF(5600, 1000) << "colour";
    QTest::newRow("foot") << QPointF(1000, 5500) << "comment";
    QTest::newRow("above the foot") << QPointF(1000, 5499) << "colour";
  }
  void pressZones() {
    QFETCH(QPointF, 点);
    QFETCH(QString, 結果);
    testsupport::BeepCounter beeps;
    InvoiceDesignScreen s;
    s.show();
    s.下段コメント編集();
    bool 開いた = false;
    testsupport::開いたら残りは棄却<QDialog>([&](QDialog* d) { 開いた = d->objectName() == "設定_自社名欄デザイン"; });
    s.見本押下(点.x(), 点.y());
    QCOMPARE(開いた, 結果 == "designer");
    QCOMPARE(beeps.count, 結果 == "designer" ? 1 : 0);
    if (結果 == "comment") QVERIFY(s.Option下段コメント編集->isChecked());
    if (結果 == "colour") QVERIFY(s.Option枠カラー編集->isChecked());
    // Where no designer opened, the queued answer is still waiting: it runs
    // now, while what it reaches for lives, not in a later test.
    QCoreApplication::processEvents();
  }

  void monochromeAndColourPresets() {
    InvoiceDesignScreen s;
    s.show();
    s.Picture下段コメント色[0]->色設定(123);
    s.Comカラー標準->click();
    QCOMPARE(s.Picture枠->色(), 8041728);
    QCOMPARE(s.Picture項目枠内->色(), 15531723);
    s.Comモノクロ標準->click();
    QCOMPARE((QList<int>{s.Picture枠->色(), s.Picture項目枠内->色(), s.Picture項目文字色->色(), s.Picture固定文字色->色()}),
             (QList<int>{0, 14737632, 0, 0}));
    QCOMPARE(s.Picture下段コメント色[0]->色(), 123);
    QCOMPARE(s.Combo1->currentText(), QString("標準"));
  }

  // A strip dragged far right comes back to the room's right end.
  void stripDraggedPastTheRoom() {
    設定値書込み("請求書コメント1", "口座番号 1234567");
    InvoiceDesignScreen s;
    s.show();
    引く(s.Picture下段コメント[0], QPointF(20000, 0));
    QVERIFY(s.Option下段コメント編集->isChecked());
    const double 幅 = s.帯文字幅("口座番号 1234567");
    QVERIFY(std::abs(s.帯左(0) - (9885 - 幅)) < 5.67 / 2 + 1e-9);
    QCOMPARE(s.Text下段_X[0]->text(), vb_一桁((9885 - 幅) / 56.7));
  }

  // The menu's road opens the registered screen modally.
  // No text of the sample runs into a rule of its frames: the amount billed
  // and its yen stand inside their box, the dates inside the table.
  void sampleTextsClearOfTheRules_data() {
    QTest::addColumn<QString>("width");
    QTest::newRow("標準") << "標準";
    QTest::newRow("極太") << "極太";
  }
  void sampleTextsClearOfTheRules() {
    QFETCH(QString, width);
    printing::フォント置換();
    InvoiceDesignScreen s;
    s.Combo1->setCurrentText(width);
    auto 先 = std::make_shared<printing::記録出力先>();
    printing::キャンバス p(先);
    s.見本描画(p, 120, 180);
    const QList<QRectF> 罫線 = 罫線帯(先->一覧);
    QStringList 触れる;
    int 件数 = 0;
    for (const printing::記録& k : 先->文字一覧()) {
      if (k.文字列.trimmed().isEmpty()) continue;
      ++件数;
      const QRectF t = 文字枠(k);
      for (const QRectF& r : 罫線)
        if (t.intersects(r)) {
          触れる << QString("%1 at %2,%3").arg(k.文字列.trimmed()).arg(t.left()).arg(t.bottom());
          break;
        }
    }
    QVERIFY(件数 > 20);
    QVERIFY2(触れる.isEmpty(), qPrintable(触れる.join("; ")));
  }

  // On a small desktop the screen opens whole on it, with its panel, save
  // and cancel inside its window; a desktop lower than panel and sheet
  // together scrolls what the panel covers of the sheet into view.
  void fitsASmallDesktop_data() {
    QTest::addColumn<QSize>("desktop");
    QTest::addColumn<bool>("scrolls");
    QTest::addColumn<bool>("framed");
    QTest::newRow("1024 x 768") << QSize(1024, 768) << false << true;
    QTest::newRow("1024 x 720") << QSize(1024, 720) << true << true;
    // A maximised main window wears less frame than this window will: the
    // frame is known only once it is on the desktop.
    QTest::newRow("1024 x 720, main window unframed") << QSize(1024, 720) << true << false;
  }
  void fitsASmallDesktop() {
    QFETCH(QSize, desktop);
    QFETCH(bool, scrolls);
    QFETCH(bool, framed);
    testsupport::机上 d(desktop, {}, false);
    if (!framed) d.main.setWindowFlag(Qt::FramelessWindowHint);
    d.main.show();
    InvoiceDesignScreen s;
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QTRY_VERIFY(QRect(QPoint(0, 0), desktop).contains(s.frameGeometry()));
    const QRect f = s.frameGeometry();
    QVERIFY2(QRect(QPoint(0, 0), desktop).contains(f),
             qPrintable(QString("%1,%2 %3x%4").arg(f.x()).arg(f.y()).arg(f.width()).arg(f.height())));
    for (QWidget* w : {static_cast<QWidget*>(s.Picture2), static_cast<QWidget*>(s.Com保存),
                       static_cast<QWidget*>(s.Comキャンセル)})
      QVERIFY2(s.rect().contains(QRect(w->mapTo(&s, QPoint(0, 0)), w->size())), qPrintable(w->objectName()));
    QCOMPARE(s.VScroll1->maximum() > 0, scrolls);
  }

  // On a loaded machine the window manager puts this window's frame on
  // late: the window is shown sized for the thinner frame the maximised main
  // window wears, and its own frame is known only afterwards, when it is
  // next activated, or by the window manager's word alone that it swapped
  // the frame without a move. Then, however late, it is made as low as that
  // frame allows, down to its panel, and stands whole on the desktop, also
  // when the window manager answers its mapping later still, with the size
  // it was shown at (played as a resize of the platform window).
  void fitsItsFrameKnownLate_data() {
    QTest::addColumn<bool>("word");       // the frame said by the window manager's word, no activation
    QTest::addColumn<bool>("lateAnswer");  // then the mapping answered with the size it was shown at
    QTest::newRow("known when next activated") << false << false;
    QTest::newRow("swapped without a move") << true << false;
    QTest::newRow("known when next activated, the mapping answered after") << false << true;
    QTest::newRow("swapped without a move, the mapping answered after") << true << true;
  }
  void fitsItsFrameKnownLate() {
    QFETCH(bool, word);
    QFETCH(bool, lateAnswer);
    const QSize 机(1024, 768);
    testsupport::机上 d(机, {}, false);
    // openbox's frames: the maximised main window's, and a normal window's
    const QMargins 主の枠(0, 20, 0, 0), 枠(1, 20, 1, 5);
    std::optional<QMargins> 設計の枠;  // none: not framed yet
    const testsupport::暫定 問い{screen_place::枠の問い設定, [&](const QWindow* h) {
                                   return h == d.main.windowHandle() ? 主の枠 : 設計の枠.value_or(QMargins());
                                 }};
    d.main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d.main));
    // The last frame seen, whatever earlier windows wore: the main window's.
    screen_place::作業領域内へ(&d.main);
    InvoiceDesignScreen s;
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    const QSize 見せた = s.size();
    QCOMPARE(見せた.height(), 机.height() - 主の枠.top());
    設計の枠 = 枠;
    if (word) {
      frame_extents::変わった(s.windowHandle()->winId());
    } else {
      d.main.activateWindow();
      QTRY_VERIFY(d.main.isActiveWindow());
      s.activateWindow();
      QTRY_VERIFY(s.isActiveWindow());
    }
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    if (lateAnswer) {
      s.windowHandle()->resize(見せた);
      for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    const QRect f = s.geometry().marginsAdded(枠);
    QVERIFY2(QRect(QPoint(0, 0), 机).contains(f),
             qPrintable(QString("%1,%2 %3x%4").arg(f.x()).arg(f.y()).arg(f.width()).arg(f.height())));
    QCOMPARE(s.height(), 机.height() - 枠.top() - 枠.bottom());
    QCOMPARE(s.Picture2->geometry().bottom(), s.height() - 1);
  }

  void registeredModal() {
    QWidget* w = screen_registry::作成("設定_請求書デザイン", nullptr);
    QVERIFY(qobject_cast<InvoiceDesignScreen*>(w));
    QVERIFY(!screen_registry::未構築画面().contains("設定_請求書デザイン"));
    delete w;
  }

  // The sample to PDF, to be looked at (kept when INVOICE_DESIGN_PDF names a file).
  void sampleToPdf() {
    QTemporaryDir d;
    InvoiceDesignScreen s;
    s.Comカラー標準->click();
    auto pdf = std::make_shared<printing::PDF出力先>("PDF", d.path() + "/");
    {
      printing::キャンバス p(pdf);
      s.見本描画(p, 120, 180);
      p.EndDoc();
    }
    QCOMPARE(testsupport::PDF頁寸法(pdf->最終ファイル()).size(), 1);
    if (const QString keep = qEnvironmentVariable("INVOICE_DESIGN_PDF"); !keep.isEmpty()) {
      QFile::remove(keep);
      QFile::copy(pdf->最終ファイル(), keep);
    }
  }

 private:
  static QString vb_一桁(double v) { return QString::number(v, 'f', 1); }
};

TRELMONT_TEST_MAIN(TestInvoiceDesignScreen)
#include "tst_invoice_design_screen.moc"
