#include <QtTest>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

#include "common/printer_select.h"
#include "common/settings.h"
#include "common/ui/screen_registry.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "print_forms/tests/quote_print_fixture.h"
#include "print_forms/ui/quote_print_screen.h"
#include "print_forms/ui/screens.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using quote_print_test::文書作成;

namespace {

const QString 番号 = QStringLiteral("10000001");

// As the entry screen calls the print screen: a fresh instance by name, one
// procedure, the instance gone afterwards.
QVariant 呼ぶ(const QString& 手続き, const QStringList& 引数) {
  QPointer<QWidget> w = screen_registry::作成(QStringLiteral("見積書印刷"));
  const QVariant r = screen_registry::呼出し(w, 手続き, 引数);
  if (w && !w->isVisible()) delete w.data();
  return r;
}

QStringList 題一覧(const printing::記録出力先& r) {
  QStringList t;
  for (const printing::記録& x : r.文字一覧())
    if (qAbs(x.位置.y() - 1.3 * 180) < 1e-6) t << x.文字列;
  return t;
}

// Runs 操作 once the preview window's own loop is up (its drawing lets
// timers run before it shows) and closes what 操作 leaves open.
void 表示後(std::function<void(QuotePrintScreen*)> 操作) {
  auto* t = new QTimer;
  QObject::connect(t, &QTimer::timeout, [t, 操作] {
    auto* w = qobject_cast<QuotePrintScreen*>(QApplication::activeModalWidget());
    if (!w) return;
    t->stop();
    t->deleteLater();
    操作(w);
    if (w->isVisible()) w->close();
  });
  t->start(0);
}

void 押下(QWidget* w, Qt::KeyboardModifiers m) {
  // A spot of the window's own background, right of the preview area.
  const QPoint p(w->width() - 10, 10);
  QVERIFY(!w->childAt(p));
  QTest::mousePress(w, Qt::LeftButton, m, p);
  QTest::mouseRelease(w, Qt::LeftButton, m, p);
}

}  // namespace

class TestQuotePrintScreen : public QObject {
  Q_OBJECT
  std::unique_ptr<quote_print_test::印刷帳簿> 帳簿;

 private slots:
  void initTestCase() {
    帳票画面登録();
    screen::設定(QSize(19200, 14400));
  }
  void cleanupTestCase() { screen::設定(std::nullopt); }
  void init() { 帳簿 = std::make_unique<quote_print_test::印刷帳簿>(); }
  void cleanup() { 帳簿.reset(); }

  void registered() {
    QVERIFY(!screen_registry::未構築画面().contains("見積書印刷"));
    for (const char* p : {"FUNプリンターのセットと点検", "見積書印刷メイン", "プレビュー"})
      QVERIFY(screen_registry::手続き登録済み("見積書印刷", p));
  }

  // The entry screen's print road: the check makes the role printer current,
  // the print goes there (with its copy) and nothing reaches the main printer.
  void printFromCaller_data() {
    QTest::addColumn<QString>("区分");
    QTest::addColumn<QString>("機");
    QTest::addColumn<QStringList>("題");
    QTest::newRow("quote") << "見積書" << "見積機" << QStringList{"お 見 積 書", "見積書(控え)"};
    QTest::newRow("slip") << "仮納品書" << "仮納品機" << QStringList{"  納 品 書", "納品書(控え)"};
  }
  void printFromCaller() {
    QFETCH(QString, 区分);
    QFETCH(QString, 機);
    QFETCH(QStringList, 題);
    設定値書込み(区分 + "の控え印刷有無", "1");
    文書作成(区分, 番号, 3);
    QCOMPARE(呼ぶ("FUNプリンターのセットと点検", {区分}).toInt(), 0);
    QCOMPARE(printing::Printer().DeviceName(), 機);
    呼ぶ("見積書印刷メイン", {番号, 区分});
    QCOMPARE(題一覧(帳簿->記録(機)), 題);
    QVERIFY(帳簿->記録("主機").文字一覧().isEmpty());
  }

  // The preview of a three-page quote: the page buttons walk it, the focus
  // moves to the other button at either end, the scroll goes back to the top;
  // Shift alone on the background turns it into an invoice and back, and a
  // print from the window then prints the invoice.
  void previewWalk() {
    文書作成("見積書", 番号, 30, 4);
    testsupport::MsgResponder 答;
    答.答え({msgbox::vbYes});
    bool 見た = false;
    表示後([&](QuotePrintScreen* w) {
      見た = true;
      QCOMPARE(w->objectName(), QString("見積書印刷"));
      QCOMPARE(w->windowTitle(), QString("見積書発行"));
      QCOMPARE(w->処理.最終ページ, 2);
      QCOMPARE(w->処理.表示ページ, 0);
      QVERIFY(!w->Com前頁->isEnabled());
      QVERIFY(w->Com次頁->isEnabled());
      QVERIFY(w->VScroll1->maximum() > 0);
      w->VScroll1->setValue(500);
      QCOMPARE(w->Picture1[0]->y(), -screen::twipsToPixelsY(500));
      QTest::mouseClick(w->Com次頁, Qt::LeftButton);
      QCOMPARE(w->処理.表示ページ, 1);
      QCOMPARE(w->VScroll1->value(), 0);
      QVERIFY(w->Com前頁->isEnabled());
      QVERIFY(w->Com次頁->isEnabled());
      QTest::mouseClick(w->Com次頁, Qt::LeftButton);
      QCOMPARE(w->処理.表示ページ, 2);
      QVERIFY(!w->Com次頁->isEnabled());
      QCOMPARE(w->focusWidget(), w->Com前頁);
      QTest::mouseClick(w->Com前頁, Qt::LeftButton);
      QTest::mouseClick(w->Com前頁, Qt::LeftButton);
      QCOMPARE(w->処理.表示ページ, 0);
      QVERIFY(!w->Com前頁->isEnabled());
      QCOMPARE(w->focusWidget(), w->Com次頁);
      // The pages shown are images of what was drawn.
      QVERIFY(w->Picture1[0]->先->ページ(1).pixelColor(100, 100) != QColor());

      押下(w, Qt::ShiftModifier | Qt::ControlModifier);
      QVERIFY(w->Lbl請求書印刷->isHidden());
      押下(w, Qt::ShiftModifier | Qt::AltModifier);
      QVERIFY(w->Lbl請求書印刷->isHidden());
      押下(w, Qt::ShiftModifier);
      QVERIFY(!w->Lbl請求書印刷->isHidden());
      QVERIFY(w->処理.請求書印刷);
      QCOMPARE(w->処理.最終ページ, 2);
      QVERIFY(!w->Com前頁->isEnabled());

      QTest::mouseClick(w->Com印刷, Qt::LeftButton);
      QCOMPARE(題一覧(帳簿->記録("見積機")), QStringList{"  請 求 書"});
      QCOMPARE(printing::Printer().DeviceName(), QString("主機"));

      押下(w, Qt::ShiftModifier);
      QVERIFY(w->Lbl請求書印刷->isHidden());
      QVERIFY(!w->処理.請求書印刷);
      QTest::mouseClick(w->Comキャンセル, Qt::LeftButton);
    });
    呼ぶ("プレビュー", {番号, "見積書"});
    QVERIFY(見た);
    QCOMPARE(答.本文一覧(), QStringList{"印刷します"});
    QCOMPARE(printing::Printer().ScaleLeft, -1000.0);
  }

  // A one-page document leaves both page buttons off; No to "印刷します"
  // prints nothing.
  void onePage() {
    文書作成("仮納品書", 番号, 3);
    testsupport::MsgResponder 答;
    答.答え({msgbox::vbNo});
    表示後([&](QuotePrintScreen* w) {
      QVERIFY(!w->Com前頁->isEnabled());
      QVERIFY(!w->Com次頁->isEnabled());
      QTest::mouseClick(w->Com印刷, Qt::LeftButton);
      w->close();
    });
    呼ぶ("プレビュー", {番号, "仮納品書"});
    QCOMPARE(答.本文一覧(), QStringList{"印刷します"});
    QVERIFY(帳簿->記録("仮納品機").一覧.isEmpty());
  }

  // A role printer that is not ready: the retry question; No prints nothing.
  void notReady() {
    文書作成("見積書", 番号, 3);
    // The wait panel stands during each check, placed by the window's size
    // and the preview area's corner.
    QPointer<QuotePrintScreen> 窓;
    QStringList 板;
    帳簿->記録("見積機").開始時 = [&] {
      if (窓) {
        const QRectF r = control_array::配置値(窓->Picture_メッセージ), a = control_array::配置値(窓->Picture2);
        const double w = screen::pixelsToTwipsX(窓->width()), h = screen::pixelsToTwipsY(窓->height());
        板 << QStringLiteral("%1 %2 %3 %4")
                  .arg(窓->Picture_メッセージ->isVisible())
                  .arg(窓->Picture_メッセージ->text())
                  .arg(qAbs(r.left() - (w + a.left() - r.width()) / 2) < 1)
                  .arg(qAbs(r.top() - (h + a.top() - r.height()) / 2) < 1);
      }
      throw printing::印刷エラー(printing::印刷エラー番号, "電源断");
    };
    testsupport::MsgResponder 答;
    答.答え({msgbox::vbYes, msgbox::vbYes, msgbox::vbNo});
    表示後([&](QuotePrintScreen* w) {
      窓 = w;
      QTest::mouseClick(w->Com印刷, Qt::LeftButton);
      QVERIFY(!w->Picture_メッセージ->isVisible());
      w->close();
    });
    呼ぶ("プレビュー", {番号, "見積書"});
    const QString 問 = "プリンターが異常です 点検して下さい\r\rプリンター [ 見積機 ] が 印刷を 受け付けません\r\r"
                       "点検OKなら はいを 押して下さい\r\r印刷中止なら いいえを 押して下さい";
    QCOMPARE(答.本文一覧(), (QStringList{"印刷します", 問, 問}));
    QCOMPARE(答.記録().value(1).詳細, QString("電源断"));
    QCOMPARE(板, QStringList(2, "1 プリンター点検中 少しお待ち下さい 1 1"));
    QVERIFY(帳簿->記録("見積機").文字一覧().isEmpty());
    QVERIFY(帳簿->記録("主機").文字一覧().isEmpty());
    QCOMPARE(printing::Printer().DeviceName(), QString("主機"));
  }

  // Through the built-in "PDF" printer: a three-page quote on A4 portrait
  // and its copy as two files named in one message, a slip on A5 landscape
  // (39 rows) on two pages.
  void pdf_data() {
    QTest::addColumn<QString>("区分");
    QTest::addColumn<QString>("用紙");
    QTest::addColumn<QString>("向き");
    QTest::addColumn<QString>("控え");
    QTest::addColumn<int>("行数");
    QTest::addColumn<int>("頁数");
    QTest::addColumn<QSizeF>("寸法");
    QTest::newRow("quote A4 portrait with copy") << "見積書" << "A4" << "縦" << "1" << 30 << 3 << QSizeF(595, 842);
    QTest::newRow("slip A5 landscape") << "仮納品書" << "A5" << "横" << "0" << 3 << 2 << QSizeF(595, 420);
  }
  void pdf() {
    QFETCH(QString, 区分);
    QFETCH(QString, 用紙);
    QFETCH(QString, 向き);
    QFETCH(QString, 控え);
    QFETCH(int, 行数);
    QFETCH(int, 頁数);
    QFETCH(QSizeF, 寸法);
    設定値書込み(区分 + "の用紙種類", 用紙);
    設定値書込み(区分 + "の用紙向き", 向き);
    設定値書込み(区分 + "の控え印刷有無", 控え);
    プリンター名保存("主機", "", "", printing::内蔵PDF名, printing::内蔵PDF名, "");
    文書作成(区分, 番号, 行数, 4);
    testsupport::MsgResponder 答;
    QCOMPARE(呼ぶ("FUNプリンターのセットと点検", {区分}).toInt(), 0);
    呼ぶ("見積書印刷メイン", {番号, 区分});
    const QStringList 文 = 答.本文一覧();
    QCOMPARE(文.size(), 1);
    QVERIFY2(文[0].startsWith("印刷内容を次のファイルに保存しました。\r\r"), qPrintable(文[0]));
    const QStringList ファイル一覧 = 文[0].section("\r\r", 1).split('\r');
    QCOMPARE(ファイル一覧.size(), 控え == "1" ? 2 : 1);
    for (const QString& ファイル : ファイル一覧) {
      const QList<QSizeF> 頁 = testsupport::PDF頁寸法(ファイル);
      QCOMPARE(頁.size(), 頁数);
      for (const QSizeF& x : 頁) QVERIFY2(testsupport::ほぼ同じ(x, 寸法), qPrintable(ファイル));
    }
  }

  // On a screen 9000 twips tall or less: maximised, a 9600-wide preview area,
  // the grid at 0.9.
  void smallScreen() {
    screen::設定(QSize(12000, 9000));
    文書作成("見積書", 番号, 3);
    表示後([&](QuotePrintScreen* w) {
      QVERIFY(w->windowState() & Qt::WindowMaximized);
      QCOMPARE(control_array::配置値(w->Picture2).width(), 9600.0);
      QCOMPARE(w->処理.倍率, 0.9f);
      w->close();
    });
    呼ぶ("プレビュー", {番号, "見積書"});
    screen::設定(QSize(19200, 14400));
  }
};

TRELMONT_TEST_MAIN(TestQuotePrintScreen)
#include "tst_quote_print_screen.moc"
