#include <QtTest>

#include "books/fixed_accounts.h"
#include "common/eras.h"
#include "common/globals.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "reports/trial_balance.h"
#include "reports/ui/trial_balance_screen.h"
#include "tests/support/responder.h"
#include "tests/support/shown_pixels.h"
#include <QDir>
#include <QScrollBar>
#include <optional>
#include "tests/support/fixture.h"
#include "tests/support/posting_between_reads.h"
#include "tests/support/wheel.h"
#include "tests/support/test_main.h"

using namespace testsupport;

namespace {

// Calendar fiscal years: 2025 closed, 2026 up to the shown month 202606.
struct 帳簿 {
  TempBooks books;
  int 番号 = 1;
  帳簿() {
    月度設定("202501", "202606", "1231");
    現在処理年月 = "202606";
    勘定科目最大登録数 = 300;
    固定科目ID設定();
    年号表読込み();
  }
  // A journal of two lines: 借方 debited, 貸方 credited.
  void 仕訳(const QString& 月, const QString& 借方, const QString& 貸方, double 金額) {
    const QString n = QString::number(10000000 + 番号++);
    db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 処理年月) VALUES (?, ?, '', ?)",
             {n, 月.left(4) + "/" + 月.right(2) + "/10", 月});
    const QString 行 = "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) VALUES (?, ?, ?, ?, ?, ?)";
    db::exec(共通接続, 行, {n, 借方, 貸方, 1, 金額, 月});
    db::exec(共通接続, 行, {n, 貸方, 借方, -1, 金額, 月});
  }
  void 科目(const QString& id, const QString& 名) {
    db::exec(共通接続, "INSERT INTO MT_勘定科目 (科目ID, 科目名) VALUES (?, ?)", {id, 名});
  }
  void 在庫額(const QString& 月, double v) {
    db::exec(共通接続, "UPDATE 各月度の締日税率年度 SET 在庫額 = ? WHERE 処理年月 = ?", {v, 月});
  }
  // Inventories, a purchase and a sale of the year.
  void 仕入と売上() {
    在庫額("202512", 300000);
    在庫額("202606", 320000);
    仕訳("202603", "5211", "2112", 1000000);
    仕訳("202604", "1111", "4111", 1500000);
  }
};

試算表データ 作成(const QString& 月 = "202606") {
  試算表データ t;
  t.月設定(月);
  t.科目読込み();
  t.棚卸額と利益の算出();
  return t;
}

const 試算表データ::行値* 行(const 試算表データ& t, const QString& id) {
  for (const auto& r : t.行値一覧)
    if (r.科目ID == id) return &r;
  return nullptr;
}

int 行番号(const QList<試算表行>& 行, const QString& 含む) {
  for (int i = 0; i < 行.size(); ++i)
    if (行[i].文字列.contains(含む)) return i;
  return -1;
}

// Printed files go to the folder named by TRELMONT_SAVE_PRINTS when set,
// for a look at them.
void 印刷物保存(const QString& 名) {
  const QString 先 = qEnvironmentVariable("TRELMONT_SAVE_PRINTS");
  if (先.isEmpty()) return;
  const QDir d(printing::PDFフォルダ());
  const QStringList f = d.entryList({"*.pdf"}, QDir::Files, QDir::Time);
  for (int i = 0; i < f.size(); ++i) QFile::copy(d.filePath(f[i]), 先 + "/" + 名 + QString::number(i) + ".pdf");
}

}  // namespace

class TrialBalanceTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { printing::フォント置換(); }

  void examplesOfTheRowRules() {
    帳簿 b;
    b.在庫額("202512", 300000);  // opening inventory of 2026
    b.在庫額("202606", 320000);
    b.仕訳("202602", "1399", "1111", 500000);   // goods debits never show
    b.仕訳("202603", "5211", "2112", 1000000);  // purchases
    b.科目("3311", "特別積立金");                 // between 当期利益 and 4000
    b.仕訳("202512", "1111", "3311", 40000);    // last year: not carried
    b.仕訳("202604", "1111", "3311", 70000);
    b.仕訳("202504", "1111", "3111", 90000);    // capital before the year
    b.仕訳("202605", "1999", "1111", 5000);     // no slot: left out

    試算表データ t = 作成();
    QCOMPARE(t.期首棚卸額, 300000.0);
    QCOMPARE(t.月末棚卸額, 320000.0);
    const QList<試算表行> out = t.試算表出力("06-30-2026");

    const auto* 商品 = 行(t, "1399");
    QVERIFY(商品);
    QCOMPARE(商品->借方合計, 620000.0);
    QCOMPARE(商品->貸方合計, 300000.0);
    QCOMPARE(商品->残高, 320000.0);
    const auto* 仕入 = 行(t, "5211");
    QCOMPARE(仕入->借方合計, 1300000.0);
    QCOMPARE(仕入->貸方合計, 320000.0);
    QCOMPARE(仕入->残高, 980000.0);
    // cash: 130,000 opening on the debit side, then the year's movements
    const auto* 現金 = 行(t, "1111");
    QCOMPARE(現金->借方合計, 40000.0 + 90000.0 + 70000.0);
    QCOMPARE(現金->貸方合計, 500000.0 + 5000.0);
    const auto* 資本金 = 行(t, "3111");
    QCOMPARE(資本金->貸方合計, 90000.0);
    const auto* 積立 = 行(t, "3311");
    QCOMPARE(積立->貸方合計, 70000.0);
    QCOMPARE(積立->借方合計, 0.0);

    // the loss: cash -305,000, the payable -1,000,000, capital -90,000 and
    // the unlisted 5,000 against an inventory of 320,000
    const double 当期 = -305000.0 - 1000000.0 - 90000.0 + 5000.0 + 320000.0;
    QCOMPARE(t.当期利益額, 当期);
    const auto* 利益行 = 行(t, "3299");
    QCOMPARE(利益行->借方合計, 0.0);
    QCOMPARE(利益行->貸方合計, 当期);

    // row texts: amounts right-aligned in 13 at columns 3, 17 (and 51, 65)
    const QString 商品行 = out[行番号(out, "商    品 ")].文字列;
    QCOMPARE(商品行.left(29), QString("I ") + QString("      320,000") + " " + QString("      620,000"));
    QCOMPARE(商品行.right(29), QString("      300,000") + QString(15, ' ') + "I");
    const QString 利益文 = out[行番号(out, "当期利益 ")].文字列;
    QCOMPARE(利益文.right(29), QString("   -1,070,000") + " " + QString("   -1,070,000") + " I");
    QCOMPARE(利益文.mid(16, 13), QString(13, ' '));

    // the balance-sheet section ends before the first ID from 4000, the
    // account between 当期利益 and 4000 within it
    const int bs = 行番号(out, "BSの部 合計");
    QVERIFY(行番号(out, "特別積立金") < bs);
    QVERIFY(bs < 行番号(out, "現金売上"));
    QCOMPARE(out[bs + 2].種, 試算表行::区切り);
    QVERIFY(行番号(out, "1999") < 0);
    // the last two accounts never show
    QVERIFY(行番号(out, "諸    口") < 0);
    for (const auto& r : out) QVERIFY(!r.文字列.mid(32).startsWith("残高 "));

    // the profit line evens the profit-and-loss totals
    QCOMPARE(t.利益, 320000.0 - 1300000.0);
    const QString pl = out[行番号(out, "PLの部 合計")].文字列;
    QCOMPARE(pl.mid(2, 13), pl.right(15).left(13));
    QCOMPARE(pl.mid(16, 13), QString("      320,000"));
    QCOMPARE(pl.right(29).left(13), QString("      320,000"));
  }

  void openingSideByClass_data() {
    QTest::addColumn<QString>("科目");
    QTest::addColumn<QString>("借方科目");
    QTest::addColumn<double>("借方");
    QTest::addColumn<double>("貸方");
    // before the year: an asset credited shows a negative debit total; a
    // liability debited a negative credit total
    QTest::newRow("資産の貸方残") << "1113" << "1111" << -8000.0 << 0.0;
    QTest::newRow("負債の借方残") << "2113" << "2113" << 0.0 << -8000.0;
  }
  void openingSideByClass() {
    QFETCH(QString, 科目);
    QFETCH(QString, 借方科目);
    QFETCH(double, 借方);
    QFETCH(double, 貸方);
    帳簿 b;
    b.仕訳("202503", 借方科目, 借方科目 == 科目 ? "1111" : 科目, 8000);
    試算表データ t = 作成();
    t.試算表出力("x");
    QCOMPARE(行(t, 科目)->借方合計, 借方);
    QCOMPARE(行(t, 科目)->貸方合計, 貸方);
  }

  void aLongNameSendsTheCreditTotalToTheNextLine() {
    帳簿 b;
    b.科目("5730", "長い名前の勘定科目です");  // 22 columns
    b.仕訳("202606", "1111", "5730", 1234);
    const QList<試算表行> out = 作成().試算表出力("x");
    const int i = 行番号(out, "長い名前の勘定科目です ");
    QVERIFY(i > 0);
    QCOMPARE(out[i + 1].文字列, QString(50, ' ') + "        1,234" + " " + "        1,234" + " I");
  }

  void columnItemsLeftOfThePositionGoToTheNextLine() {
    桁行 r;
    r.置く(1, "I").置く(3, "ab").置く(4, "c").置く(2, "d");
    QCOMPARE(r.行(), QStringList({"I ab", "   c", " d"}));
  }

  void aLongSectionGoesOnUnderItsHeads() {
    帳簿 b;
    for (int i = 0; i < 90; ++i) b.科目(QString::number(1800 + i), QString("資産%1").arg(i));
    auto 記録 = std::make_shared<printing::記録出力先>();
    printing::キャンバス c(記録);
    c.FontName = "ＭＳ ゴシック";
    試算表描画(c, 作成().試算表出力("06-30-2026"), true);
    // every page but the profit-and-loss ones that start with a title
    // begins with the column heads
    int 頁 = 0;
    bool 頁頭 = false;
    QStringList 頁初め;
    for (const auto& r : 記録->一覧) {
      if (r.種類 == printing::記録::改頁) {
        ++頁;
        頁頭 = true;
        continue;
      }
      if (r.種類 == printing::記録::文字 && 頁頭 && !r.文字列.isEmpty()) {
        頁初め << r.文字列;
        頁頭 = false;
      }
    }
    QVERIFY(頁 >= 2);
    QCOMPARE(頁初め.first(), QString(79, '='));  // the continued balance sheet
    QVERIFY(頁初め.last().contains("PLの部"));
    QCOMPARE(記録->一覧.last().種類, printing::記録::文書終了);
  }

  // The drawing area holds every drawn line and the scroll bar reaches the
  // last of them, however many accounts there are.
  void theAreaFitsWhatWasDrawn() {
    帳簿 b;
    for (int i = 0; i < 90; ++i) b.科目(QString::number(1800 + i), QString("資産%1").arg(i));
    b.仕訳("202606", "1111", "4111", 5000);
    b.仕訳("202502", "1111", "3111", 5000);
    各_試算表 w;
    w.show();
    QVERIFY(w.画面行().size() > 100);
    const double 行高 = 180;  // 9 points
    QVERIFY(w.画面画像().height() * 15 >= (w.画面行().size() + 1) * 行高);
    QCOMPARE(w.Picture1->height(), w.画面画像().height());
    w.VScroll1->setValue(w.VScroll1->maximum());
    QVERIFY(w.Picture1->geometry().bottom() <= w.Picture2->height() + 16);
    QVERIFY(w.Picture1->geometry().bottom() >= w.Picture2->height() - 32);
    // another month from the list
    QVERIFY2(w.Combo1->count() > 1, qPrintable(w.Combo1->currentText()));
    w.Combo1->setCurrentIndex(0);
    w.月選択();
    QCOMPARE(w.データ().表示年月, QString("202503"));
  }

  // At 125-200 % the sheet has the screen's pixels, as sharp as the
  // captions beside it (run at QT_SCALE_FACTOR=2 too).
  void theSheetHasTheScreensPixels() {
    帳簿 b;
    b.仕訳("202606", "1111", "4111", 5000);
    各_試算表 w;
    w.show();
    const double 比 = w.Picture1->devicePixelRatioF();
    const QImage 画 = w.画面画像();
    QCOMPARE(画.devicePixelRatio(), 比);
    QCOMPARE(w.Picture1->pixmap().devicePixelRatio(), 比);
    // the widget's size to a pixel, in device pixels
    QVERIFY2(qAbs(画.width() - w.Picture1->width() * 比) <= 比 && qAbs(画.height() - w.Picture1->height() * 比) <= 比,
             qPrintable(QString("%1x%2 for %3x%4").arg(画.width()).arg(画.height()).arg(w.Picture1->width()).arg(w.Picture1->height())));
    // and the window shows those pixels as they are, not resampled
    const QRect 見える = w.Picture1->visibleRegion().boundingRect();
    QVERIFY(見える.width() > 100 && 見える.height() > 100);
    const QString 違い = testsupport::画素の違い(w.grab().toImage(), w.Picture1->mapTo(&w, QPoint(0, 0)), 画,
                                             QRect(見える.topLeft() * 比, 見える.size() * 比).adjusted(2, 2, -2, -2));
    QVERIFY2(違い.isEmpty(), qPrintable("pixels that differ at each place:" + 違い));
  }

  void wheelAndPageKeysMoveTheText_data() {
    巻き方の表();
    QTest::newRow("PageDown") << QString("PageDown") << 1 << 0;
    QTest::newRow("PageDown on a button") << QString("button") << 1 << 0;
  }
  // The wheel over the drawing turns the bar by Qt's lines per notch; a
  // page, by key or in the bar, is what stands in the viewport.
  void wheelAndPageKeysMoveTheText() {
    QFETCH(QString, how);
    QFETCH(int, pages);
    QFETCH(int, notches);
    帳簿 b;
    for (int i = 0; i < 90; ++i) b.科目(QString::number(1800 + i), QString("資産%1").arg(i));
    各_試算表 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(w.VScroll1->value(), 0);
    const int 頁 = int(w.Picture2->height() / (240 / 15.0));
    if (how == "PageDown") {
      QWidget* f = QApplication::focusWidget();
      QTest::keyClick(f ? f : &w, Qt::Key_PageDown);
    } else if (how == "button") {
      w.Comキャンセル->setFocus();
      QTest::keyClick(w.Comキャンセル, Qt::Key_PageDown);
    } else {
      QVERIFY(巻く(how, w.Picture1, w.VScroll1, notches));
    }
    QCOMPARE(w.VScroll1->value(), 巻いた先(pages, notches, 頁));
    QCOMPARE(w.VScroll1->pageStep(), 頁);
    QCOMPARE(w.Picture1->y(), -w.VScroll1->value() * 16);
  }

  void printsToPdf_data() {
    QTest::addColumn<int>("答え");
    QTest::newRow("はい") << int(msgbox::vbYes);
    QTest::newRow("いいえ") << int(msgbox::vbNo);
  }
  void printsToPdf() {
    QFETCH(int, 答え);
    帳簿 b;
    MsgResponder msg;
    BeepCounter beeps;
    b.仕入と売上();
    for (int i = 0; i < 70; ++i) b.科目(QString::number(1800 + i), QString("資産%1").arg(i));
    const auto 元 = printing::システムプリンター設定(nullptr);
    QVERIFY(printing::プリンター切替("PDF"));
    {
      各_試算表 w;
      w.show();
      msg.答え({答え});
      w.Com出力印刷->click();
    }
    const QStringList 出力 = QDir(printing::PDFフォルダ()).entryList({"*.pdf"}, QDir::Files);
    // The built-in printer names the file it wrote.
    QStringList 問い{"試算表を印刷します\r\nよろしいですか"};
    for (const QString& f : 出力) 問い << "印刷内容を次のファイルに保存しました。\r\r" + printing::PDFフォルダ() + f;
    QCOMPARE(msg.本文一覧(), 問い);
    QCOMPARE(出力.size(), 答え == msgbox::vbYes ? 1 : 0);
    if (答え == msgbox::vbYes) 印刷物保存("試算表");
    printing::システムプリンター設定(元);
  }

  // Another workstation posting between the window's reads: the figures of
  // one drawing or one print come from one state of the books, debits
  // equal to credits.
  void oneReadWhileOthersPost_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("借方");
    QTest::addColumn<QString>("貸方");
    for (const char* how : {"open", "month", "print"}) {
      QTest::newRow(qPrintable(QString(how) + " purchase in cash")) << QString(how) << "5211" << "1111";
      QTest::newRow(qPrintable(QString(how) + " sale on credit")) << QString(how) << "1121" << "4111";
      QTest::newRow(qPrintable(QString(how) + " prepaid in cash")) << QString(how) << "1211" << "1111";
    }
  }
  void oneReadWhileOthersPost() {
    QFETCH(QString, how);
    QFETCH(QString, 借方);
    QFETCH(QString, 貸方);
    帳簿 b;
    MsgResponder msg;
    BeepCounter beeps;
    b.仕入と売上();
    b.仕訳("202502", "1111", "3111", 5000);
    const auto 元 = printing::システムプリンター設定(nullptr);
    QVERIFY(printing::プリンター切替("PDF"));
    {
      各_試算表 w;
      std::optional<文の間の記帳> 他;
      const QString 月 = how == "month" ? "202605" : "202606";
      if (how == "open") 他.emplace(月, 借方, 貸方);
      w.show();
      if (!他) 他.emplace(月, 借方, 貸方);
      if (how == "month") {
        w.Combo1->setCurrentText(FUN年月和暦表示("202605"));
        w.月選択();
      } else if (how == "print") {
        msg.答え({msgbox::vbYes});
        w.Com出力印刷->click();
      }
      他->止める();
      QVERIFY(他->待った数() > 0);
      const 試算表データ& t = w.データ();
      QCOMPARE(t.借方総計, t.貸方総計);
      QCOMPARE(t.借方残高総計, t.貸方残高総計);
    }
    printing::システムプリンター設定(元);
  }
};

TRELMONT_TEST_MAIN(TrialBalanceTest)
#include "tst_trial_balance.moc"
