/*
 * Works the goods lines of the slip screen with keys, clicks and direct calls, and checks prices,
 * tax, quantities, stock, labels, focus and messages. 商品環境 prepares books with three products and
 * fixed dates, 開く opens an active screen on them, and 入力 types into whichever widget has the
 * focus, so many tests rely on the focus moving as the screen should move it. Pickers and other
 * dialogs are replaced by lambdas in SlipScreen::窓口, which record their arguments and return a
 * chosen result. The environment must be declared before the screen, so that the books are still
 * there when the screen closes.
 */
#include <QtTest>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSerialPort>

#include "common/eras.h"
#include "common/globals.h"
#include "common/settings.h"
#include "counter/customer_display.h"
#include "counter/slip_goods.h"
#include "counter/ui/slip_screen.h"
#include "platform/db.h"
#include "platform/pause.h"
#include "platform/screen.h"
#include "platform/serial.h"
#include "tests/support/fixture.h"
#include "tests/support/input_method_probe.h"
#include "tests/support/pty_pair.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using testsupport::BeepCounter;
using testsupport::MsgResponder;
using testsupport::TempBooks;

namespace {

// Products of class 食品 (0001): ID, name, purchase and selling prices, own
// barcode, provisional mark.
void 商品追加(const QString& id, const QString& 品名, double 仕入, double 売り, double 税込, const QString& Bコード = {},
              const QString& 仮 = {}) {
  // The two selling prices are stored as given, with no check that they agree. An empty 仮 becomes
  // NULL, the state of a product that is not provisional.
  db::exec(共通接続,
           "INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 売り価格, 税込売価, 分類1ID, 管理, Bコード, 仮登録印) "
           "VALUES (?, ?, ?, ?, ?, '0001', 1, ?, ?)",
           {id, 品名, 仕入, 売り, 税込, Bコード, 仮.isEmpty() ? QVariant() : QVariant(仮)});
}

// 仕訳 is a blank for an unsold label. A slip number there makes a scan report it as sold, while the
// text 再編集 still lets it be sold.
void ラベル追加(const QString& code, const QString& id, double 売, double 込, const QString& 仕訳 = " ") {
  db::exec(共通接続,
           "INSERT INTO バーコードラベル通常TBL (バーコード, 商品コード, 売単価, 税込単価, 販売時仕訳ID) VALUES (?, ?, ?, ?, ?)",
           {code, id, 売, 込, 仕訳});
}

// The member order matters: the books exist before the constructor's body fills them, and are
// removed only after the destructor's body has run.
struct 商品環境 {
  TempBooks books;
  MsgResponder answers;
  商品環境() {
    年号表読込み();
    // These are globals that outlive a test, so they are set afresh every time. The month and the
    // date come back in the picker arguments and decide which stock entries count.
    最新処理年月 = "202604";
    現在処理年月 = "202604";
    処理日付 = "2026/04/15";
    本機担当ID = 1;
    売上連続処理FLAG = 0;
    連続処理初回済み = 0;
    カスタマディスプレイ異常FLAG = 0;
    // The products added below all refer to class 0001; its two names appear in the invoice text
    // and on the customer display.
    db::exec(共通接続, "INSERT INTO MT_分類1 (分類1ID, かな1名, 分類1名) VALUES ('0001', 'ｼｮｸﾋﾝ', '食品')");
    // Each price with tax is the plain price plus 10 %: 1000 and 1100, 500 and 550, 2000 and 2200.
    // Two barcodes have 13 digits and one has 8, so both lengths can be scanned.
    商品追加("100001", "りんご", 600, 1000, 1100, "4901234567894");
    商品追加("100002", "みかん", 300, 500, 550, "49012345");
    商品追加("100003", "ぶどう", 800, 2000, 2200, "4901234567900");
    SlipScreen::窓口初期化();
  }
  // The lambdas in 窓口 capture locals of a test by reference, so they are taken out here before the
  // next test could call one.
  ~商品環境() { SlipScreen::窓口初期化(); }
};

// The global kind of slip is set before the screen is constructed. The window has to be active,
// because QApplication::focusWidget() gives nothing for an inactive one; a timeout only warns, and
// the focus checks then fail later.
std::unique_ptr<SlipScreen> 開く(const QString& 処理項目, QString mode = "通常入力") {
  現在処理項目 = 処理項目;
  auto s = std::make_unique<SlipScreen>();
  s->新規入力(処理項目, mode);
  s->activateWindow();
  if (!QTest::qWaitForWindowActive(s.get())) qWarning("slip screen not active");
  return s;
}

// Types a text of any script, one key at a time.
void 打つ(QWidget* w, const QString& 文) {
  for (QChar c : 文) {
    // QTest::keyClick with a char covers only ASCII. Other characters go as an unknown key that
    // carries its text, which is what a line edit inserts.
    if (c.unicode() < 128) {
      QTest::keyClick(w, char(c.unicode()));
    } else {
      QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
}

// Types into whatever has the focus, then Enter.
void 入力(const QString& 文) {
  QWidget* w = QApplication::focusWidget();
  // A failed QVERIFY leaves only this helper: the failure is recorded, but the calling test goes
  // on.
  QVERIFY(w);
  // With the old text selected the first character replaces it. An empty 文 types nothing, so the
  // box keeps its text and gets just Enter, which is how proposals are accepted.
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
  打つ(w, 文);
  // The focus is asked for again, as typing may already have moved it.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// Adds the widget's "index" property to its object name, so that the name box of the second line
// reads "Txt型式1". It is empty when nothing has the focus.
QString 焦点名() {
  QWidget* w = QApplication::focusWidget();
  if (!w) return {};
  const QVariant i = w->property("index");
  return w->objectName() + (i.isValid() ? QString::number(i.toInt()) : QString());
}

}  // namespace

class TestSlipGoods : public QObject {
  Q_OBJECT
 private slots:
  void taxSplitUnderEachRounding_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("exclusive");
    QTest::addColumn<double>("inclusive");
    QTest::addColumn<QString>("left");
    for (const QString m : {"四捨五入", "切捨て", "切上げ"}) {
      const QByteArray t = m.toUtf8();
      // The rounding applies to the tax, not to the price: 1000 × 8 / 108 = 74.07. Rounded or cut
      // down it is 74, leaving 926; rounded up it is 75, leaving 925.
      QTest::newRow(t + " 税込1000") << m << "1,000" << "税込" << 8.0 << (m == "切上げ" ? 925.0 : 926.0) << 1000.0
                                    << "1,000";
      QTest::newRow(t + " 税抜1000") << m << "1000" << "税抜" << 8.0 << 1000.0 << 1080.0 << "1000";
      // A leading * makes an amount in the tax-included box count as plain, 1000 giving 1080. A
      // leading / does the opposite in the plain box, 1080 giving 1000. The mark is removed from
      // the amount.
      QTest::newRow(t + " *を税込欄") << m << "*1000" << "税込" << 8.0 << 1000.0 << 1080.0 << "1000";
      QTest::newRow(t + " /を税抜欄") << m << " /1080" << "税抜" << 8.0 << 1000.0 << 1080.0 << "1080";
      // Blanks count as zero on both sides and are left as they were.
      QTest::newRow(t + " 空") << m << "  " << "税込" << 8.0 << 0.0 << 0.0 << "  ";
    }
  }
  void taxSplitUnderEachRounding() {
    QFETCH(QString, mode);
    QFETCH(QString, amount);
    QFETCH(QString, kind);
    QFETCH(double, rate);
    TempBooks books;
    設定値書込み("消費税端数処理", mode);
    // Neither result can be -1 here, so an output that was not written would show.
    double 抜 = -1, 込 = -1;
    // The amount is changed in place, which is why it is compared afterwards as well.
    税額計算(amount, kind, 抜, 込, rate);
    QTEST(抜, "exclusive");
    QTEST(込, "inclusive");
    QTEST(amount, "left");
  }

  void unitPriceRoundsHalvesToEven_data() {
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("qty");
    QTest::addColumn<double>("price");
    // 1005 / 2 = 502.5 goes down to 502 and 1015 / 2 = 507.5 goes up to 508, each to the even
    // neighbour. Quantity 0 gives 0 instead of a division, and the two minus signs of a return
    // cancel.
    QTest::newRow("1005/2") << 1005.0 << 2.0 << 502.0;
    QTest::newRow("1015/2") << 1015.0 << 2.0 << 508.0;
    QTest::newRow("数量0") << 1000.0 << 0.0 << 0.0;
    QTest::newRow("返品") << -3000.0 << -2.0 << 1500.0;
  }
  void unitPriceRoundsHalvesToEven() {
    QFETCH(double, amount);
    QFETCH(double, qty);
    QTEST(FUN税込売り単価計算(amount, qty), "price");
  }

  void quantityLimitsBothWays_data() {
    QTest::addColumn<double>("qty");
    QTest::addColumn<double>("cost");
    QTest::addColumn<int>("refused");
    // The quantity has to fit a signed 16-bit number, so -32768 passes where 32768 does not.
    QTest::newRow("32767") << 32767.0 << 1.0 << 0;
    QTest::newRow("32768") << 32768.0 << 1.0 << 1;
    QTest::newRow("-32768") << -32768.0 << 1.0 << 0;
    QTest::newRow("-99999") << -99999.0 << 1.0 << 1;
    // The amount has its own limit: 999,900,000 passes and 1,000,000,000 is refused, with either
    // sign.
    QTest::newRow("9999 x 100000") << 9999.0 << 100000.0 << 0;
    QTest::newRow("10000 x 100000") << 10000.0 << 100000.0 << 1;
    QTest::newRow("-10000 x 100000") << -10000.0 << 100000.0 << 1;
  }
  void quantityLimitsBothWays() {
    QFETCH(double, qty);
    QFETCH(double, cost);
    QFETCH(int, refused);
    MsgResponder answers;
    QCOMPARE(int(Fun入出数と金額チェック(qty, cost)), refused);
    QCOMPARE(answers.本文一覧(), refused ? QStringList{"数が大き過ぎます。"} : QStringList{});
  }

  void quantityTakesTwoDecimals_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("beeps");
    QTest::newRow("1.2 then 5") << "1.2" << "5" << "1.25" << 0;
    // Two decimals are full: the third digit beeps and changes nothing. The minus sign and the
    // leading zero in -0.05 do not count towards them.
    QTest::newRow("1.25 then 1") << "1.25" << "1" << "1.25" << 1;
    QTest::newRow("-0.05 then 1") << "-0.05" << "1" << "-0.05" << 1;
    QTest::newRow("3 then 0") << "3" << "0" << "30" << 0;
  }
  void quantityTakesTwoDecimals() {
    QFETCH(QString, typed);
    QFETCH(QString, next);
    商品環境 env;
    auto s = 開く("仕入");
    QString id = "100001";
    s->商品欄に商品データ表示(id, 0, "");
    s->Txt入出庫数[0]->setFocus();
    QTest::keyClicks(s->Txt入出庫数[0], typed);
    // Counting starts after the first text, so only the next key's beep is included.
    BeepCounter beeps;
    QTest::keyClicks(s->Txt入出庫数[0], next);
    QTEST(s->Txt入出庫数[0]->text(), "result");
    QTEST(beeps.count, "beeps");
    // Backspace must still work when the decimals are full: 1.25 becomes 1.2.
    QTest::keyClick(s->Txt入出庫数[0], Qt::Key_Backspace);
    QFETCH(QString, result);
    QCOMPARE(s->Txt入出庫数[0]->text(), result.chopped(1));
  }

  // The cost takes the quantity as typed: part pieces are no whole ones.
  void costTakesPartQuantities_data() {
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<double>("cost");
    // The purchase price is 600, so 2.5 pieces cost 1500 and -0.25 pieces cost -150; rounding the
    // quantity first would give other sums.
    QTest::newRow("2.5") << "2.5" << 1500.0;
    QTest::newRow("1.5") << "1.5" << 900.0;
    QTest::newRow("-0.25") << "-0.25" << -150.0;
    QTest::newRow("3") << "3" << 1800.0;
  }
  void costTakesPartQuantities() {
    QFETCH(QString, quantity);
    商品環境 env;
    auto s = 開く("売上");
    QString id = "100001";
    s->商品欄に商品データ表示(id, 0, "");
    s->Txt入出庫数[0]->setText(quantity);
    QTEST(s->FUN原価合計(), "cost");
  }

  void aProductComesInByEachRoad_data() {
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("picked");
    QTest::newRow("名前とEnter") << "名前" << "100003" << "Txt入出庫数0" << "品名|ぶど|202604|2026/04/15";
    // The ! is dropped and the * becomes %, so the picker receives "%ぶ" as its pattern.
    QTest::newRow("記号付き名前") << "!*ぶ" << "100003" << "Txt入出庫数0" << "品名|%ぶ|202604|2026/04/15";
    QTest::newRow("13桁バーコード") << "4901234567894" << "100001" << "Txt型式1" << "";
    QTest::newRow("8桁バーコード") << "49012345" << "100002" << "Txt型式1" << "";
    QTest::newRow("F9") << "F9" << "100003" << "Txt入出庫数0" << "||202604|2026/04/15";
    // F8 and a text beginning with ] both go to the registration lambda, which returns 100002.
    QTest::newRow("F8") << "F8" << "100002" << "Txt入出庫数0" << "";
    QTest::newRow("]とEnter") << "]何でも" << "100002" << "Txt入出庫数0" << "";
    QTest::newRow("選択取消") << "取消" << "" << "Txt型式0" << "品名|とりけし|202604|2026/04/15";
  }
  void aProductComesInByEachRoad() {
    QFETCH(QString, road);
    商品環境 env;
    QStringList 選択記録;
    SlipScreen::窓口.選択 = [&](const QString& a, const QString& b, const QString& c, const QString& d) {
      選択記録 << QStringList{a, b, c, d}.join('|');
      // An empty ID is the picker's cancel: the line stays empty and the focus stays in its name
      // box.
      return b == "とりけし" ? QString() : QString("100003");
    };
    SlipScreen::窓口.新規登録 = [](const QString&, const QString&) { return QString("100002"); };
    auto s = 開く("売上");
    s->Txt型式[0]->setFocus();
    if (road == "F9" || road == "F8") {
      QTest::keyClick(s->Txt型式[0], road == "F9" ? Qt::Key_F9 : Qt::Key_F8);
    } else {
      入力(road == "名前" ? "ぶど" : road == "取消" ? "とりけし" : road);
    }
    QTEST(s->Lbl商品ID[0]->text(), "id");
    QTEST(焦点名(), "focus");
    QFETCH(QString, picked);
    QCOMPARE(選択記録, picked.isEmpty() ? QStringList{} : QStringList{picked});
    // Only the two barcode rows begin with 49. They must fill in quantity 1 with the product's
    // price including tax, and count it in the total at once.
    if (road.startsWith("49")) {
      QCOMPARE(s->Txt入出庫数[0]->text(), "1");
      QCOMPARE(s->Txt税込額[0]->text(), road.size() == 13 ? "1,100" : "550");
      QCOMPARE(s->Lbl税込合計->text(), road.size() == 13 ? "1,100" : "550");
    }
    // the line's name confirmed again goes on to the quantity without a picker
    if (!s->Lbl商品ID[0]->text().isEmpty()) {
      選択記録.clear();
      s->Txt型式[0]->setFocus();
      QTest::keyClick(s->Txt型式[0], Qt::Key_Return);
      QCOMPARE(焦点名(), "Txt入出庫数0");
      QCOMPARE(選択記録, QStringList{});
    }
  }

  // A product name wider than its box shows its head in the goods line,
  // in the name box and in the invoice name, as it does when typed.
  void aLongNameShowsItsHead_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("売上") << "売上";
    QTest::newRow("仕入") << "仕入";
  }
  void aLongNameShowsItsHead() {
    QFETCH(QString, kind);
    商品環境 env;
    const QString 長い名 = "高音質据置型多機能音響再生装置専用台座付";
    QCOMPARE(長い名.size(), 20);
    商品追加("100004", 長い名, 600, 1000, 1100);
    SlipScreen::窓口.選択 = [](const QString&, const QString&, const QString&, const QString&) {
      return QString("100004");
    };
    auto s = 開く(kind);
    s->Txt型式[0]->setFocus();
    入力("こう");
    QCOMPARE(s->Lbl商品ID[0]->text(), "100004");
    QList<QLineEdit*> 欄{s->Txt型式[0]};
    // The invoice name is looked at on a sale only.
    if (kind == "売上") 欄 << s->Txt請求書用品名[0];
    for (QLineEdit* e : 欄) {
      // The invoice name may carry the class in front, as in "食品 ： りんご", so the long name may also
      // stand at the end.
      QVERIFY2(e->text().startsWith(長い名) || e->text().endsWith(長い名), qPrintable(e->text()));
      // Makes sure the text really is wider than the box; if it fitted, the cursor check below
      // would prove nothing.
      QVERIFY(e->fontMetrics().horizontalAdvance(e->text()) > e->width());
      QVERIFY2(e->cursorPosition() == 0, qPrintable(e->objectName()));
    }
  }

  void tierAndLabelPrices_data() {
    QTest::addColumn<QString>("tier");
    QTest::addColumn<bool>("tax");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("price");
    // 85 % of 1,100 is 935. A tier without a rate, or an empty one, leaves the full price.
    QTest::newRow("掛率85") << "A" << true << "" << "935";
    QTest::newRow("率の無い客層") << "Z" << true << "" << "1,100";
    QTest::newRow("空の客層") << "" << true << "" << "1,100";
    // Without tax the price is the plain 1,000 although tier A has a rate.
    QTest::newRow("税計上なし") << "A" << false << "" << "1,000";
    // A label carries its own price, 1,234 including tax, and the tier does not reduce it.
    QTest::newRow("ラベルは掛率なし") << "A" << true << "22000001" << "1,234";
  }
  void tierAndLabelPrices() {
    QFETCH(QString, tier);
    QFETCH(bool, tax);
    QFETCH(QString, code);
    商品環境 env;
    db::exec(共通接続, "INSERT INTO 売価掛率TBL (客層, 掛率) VALUES ('A', 85)");
    ラベル追加("22000001", "100001", 1150, 1234);
    auto s = 開く("売上");
    s->Lbl客層->setText(tier);
    s->Check消費税計上->setChecked(tax);
    QString id = "100001";
    // The third argument is the label's code; an empty one takes the price from the product.
    s->商品欄に商品データ表示(id, 0, code);
    QTEST(s->Lbl売単価[0]->text(), "price");
    QCOMPARE(s->Txt課税率[0]->text(), tax ? "10" : "");
    QCOMPARE(s->Txt請求書用品名[0]->text(), "食品 ： りんご");
  }

  // Japan's consumption tax was 8 % until the end of September 2019 and 10 % from 1 October, which
  // is R01/10/01 in era dates. The line has to take the rate of the slip's date, not today's.
  void rateInForceAtTheSlipDate() {
    商品環境 env;
    auto s = 開く("仕入");
    s->Check消費税計上->setChecked(true);
    s->Txt年->setText("H31");
    s->Txt月->setText("04");
    s->Txt日->setText("30");
    // (the date boxes are set without leaving them)
    QString id = "100001";
    s->商品欄に商品データ表示(id, 0, "");
    QCOMPARE(s->Txt課税率[0]->text(), "8");
    s->Txt年->setText("R01");
    s->Txt月->setText("10");
    s->Txt日->setText("01");
    // Clearing and ticking the box again makes the line look up its rate for the new date. The
    // clearing is needed, since setting a ticked box to ticked sends no signal.
    s->Check消費税計上->setChecked(false);
    QCOMPARE(s->Txt課税率[0]->text(), "");
    s->Check消費税計上->setChecked(true);
    QCOMPARE(s->Txt課税率[0]->text(), "10");
  }

  // F9 in a line's rate box opens the rate list with its top at the bottom
  // of the line and its left 1500 twips left of the box, given in twips as
  // the list takes its place.
  void rateListOpensBelowTheLine() {
    商品環境 env;
    auto s = 開く("売上");
    // Moves the window away from the screen's corner, so that window and screen coordinates differ
    // and a mix-up would show.
    s->move(40, 30);
    QVERIFY(QTest::qWaitForWindowExposed(s.get()));
    QString id = "100001";
    s->商品欄に商品データ表示(id, 1, "");
    QPoint 左上(-1, -1);
    SlipScreen::窓口.税率選択 = [&](const QPoint& p) {
      左上 = p;
      return int16_t(0);
    };
    s->Txt課税率[1]->setFocus();
    QTest::keyClick(s->Txt課税率[1], Qt::Key_F9);
    // The list's place arrives in twips and is turned into pixels for the comparison. The
    // conversion rounds, hence the tolerance of one pixel below.
    const QPoint 画素(screen::twipsToPixelsX(左上.x()), screen::twipsToPixelsY(左上.y()));
    const QPoint 行下 = s->Picture一商品分[1]->mapToGlobal(QPoint(0, s->Picture一商品分[1]->height()));
    const QPoint 率欄 = s->Txt課税率[1]->mapToGlobal(QPoint(0, 0));
    QVERIFY2(std::abs(画素.y() - 行下.y()) <= 1, qPrintable(QString("%1 / %2").arg(画素.y()).arg(行下.y())));
    QVERIFY2(std::abs(画素.x() - (率欄.x() - screen::twipsToPixelsX(1500))) <= 1,
             qPrintable(QString("%1 / %2").arg(画素.x()).arg(率欄.x())));
  }

  void signCheckRefusesWithItsTitle_data() {
    QTest::addColumn<QString>("qty");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<bool>("refused");
    // Quantity and amount need the same sign: -2 with -3000 is a return. An amount of 0 is not
    // refused but emptied, and an amount without a quantity is refused like a wrong sign.
    QTest::newRow("返品") << "-2" << "-3000" << false;
    QTest::newRow("符号違い") << "-2" << "3000" << true;
    QTest::newRow("数量なし") << "" << "3000" << true;
    QTest::newRow("金額0") << "-2" << "0" << false;
  }
  void signCheckRefusesWithItsTitle() {
    QFETCH(QString, qty);
    QFETCH(QString, amount);
    QFETCH(bool, refused);
    商品環境 env;
    auto s = 開く("売上");
    QString id = "100003";
    s->商品欄に商品データ表示(id, 0, "");
    // The signals are held back so that setting the quantity does not run its change handler and
    // only the amount check is tested.
    s->Txt入出庫数[0]->blockSignals(true);
    s->Txt入出庫数[0]->setText(qty);
    s->Txt入出庫数[0]->blockSignals(false);
    s->Txt税込額[0]->setFocus();
    s->Txt税込額[0]->setText(amount);
    // Leaving the amount box is what starts the check. A refusal empties the box and puts the
    // focus back into it.
    s->Txt商品メモ[0]->setFocus();
    if (refused) {
      QCOMPARE(env.answers.本文一覧(),
               QStringList{"出庫数が 未入力か \r\r又は 出庫数と 売価の ＋ － が違います\r\r入力し直して下さい"});
      QCOMPARE(env.answers.記録().first().題名, "入力間違い");
      QCOMPARE(s->Txt税込額[0]->text(), "");
      QVERIFY(s->Txt税込額[0]->hasFocus());
    } else {
      QCOMPARE(env.answers.件数(), 0);
      QCOMPARE(s->Txt税込額[0]->text(), amount == "0" ? "" : "-3,000");
    }
  }

  void equalGoodsMerge_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("rate1");
    QTest::addColumn<QString>("rate2");
    QTest::addColumn<QString>("amount2");
    QTest::addColumn<bool>("merged");
    QTest::newRow("売上 同価格") << "売上" << "10" << "10" << "2,200" << true;
    QTest::newRow("売上 別価格") << "売上" << "10" << "10" << "1,980" << false;
    // Both unit prices are 1,080, yet the lines stay apart, because "8" and "8.0" differ as rates.
    QTest::newRow("売上 8と8.0") << "売上" << "8" << "8.0" << "2,160" << false;
    QTest::newRow("仕入 同仕入単価") << "仕入" << "10" << "10" << "" << true;
  }
  void equalGoodsMerge() {
    QFETCH(QString, kind);
    QFETCH(QString, rate1);
    QFETCH(QString, rate2);
    QFETCH(QString, amount2);
    QFETCH(bool, merged);
    商品環境 env;
    auto s = 開く(kind);
    // line 0 is completed with one piece before line 2 takes two
    auto 行 = [&](int i, const QString& rate, const QString& qty, const QString& amount) {
      QString id = "100001";
      s->商品欄に商品データ表示(id, i, "");
      s->Txt課税率[i]->setText(rate);
      s->Txt入出庫数[i]->setFocus();
      s->Txt入出庫数[i]->setText(qty);
      if (kind == "売上") {
        s->Txt税込額[i]->setFocus();
        s->Txt税込額[i]->setText(amount);
      }
      s->Txt商品メモ[i]->setFocus();
    };
    行(0, rate1, "1", rate1 == "8" ? "1,080" : "1,100");
    行(2, rate2, "2", amount2);
    QCOMPARE(env.answers.件数(), 0);
    QCOMPARE(s->Lbl商品ID[2]->text(), merged ? "" : "100001");
    QCOMPARE(s->Lbl商品ID[0]->text(), "100001");
    // Merging adds 1 and 2 to 3 in the upper line and empties the lower one. On a purchase the
    // amount follows: 3 × 600 = 1,800.
    QCOMPARE(s->Txt入出庫数[0]->text(), merged ? "3" : "1");
    if (kind == "仕入") QCOMPARE(s->Txt税抜額[0]->text(), "1,800");
  }

  void stockCountsTheLinesAbove() {
    商品環境 env;
    // Up to the slip's month 202604 the entries give 12 - 2 = 10. The -5 belongs to 202605 and
    // must not count.
    db::exec(共通接続, "INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 貸借区分, 処理年月) VALUES "
                       "('1', '100001', 12, 1, '202603'), ('2', '100001', -2, -1, '202604'), "
                       "('3', '100001', -5, -1, '202605')");
    auto s = 開く("売上");
    for (int i : {0, 1}) {
      QString id = "100001";
      s->商品欄に商品データ表示(id, i, "");
    }
    s->Txt入出庫数[0]->setText("3");
    s->一覧表再計算();
    QCOMPARE(s->Lbl前残[0]->text(), "10");
    // The second line of the same product starts from what the first leaves: 10 - 3 = 7.
    QCOMPARE(s->Lbl前残[1]->text(), "7");
  }

  // A sale takes a provisional product without a word and a stock adjustment refuses it. A
  // purchase asks first: Yes opens the product's change, No refuses the line.
  void provisionalProductByKind_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("release");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("last");
    QTest::newRow("売上") << "売上" << 0 << false << true << "";
    QTest::newRow("在庫調整") << "在庫調整" << 0 << false << false
                            << "[  かき  ] は　仮登録中の商品です。\r\r仮登録中の 商品は 在庫調整は 出来ません";
    QTest::newRow("仕入 解除") << "仕入" << int(msgbox::vbYes) << true << true
                             << "食品 [ かき ]   仕入単価 [ 400 ] は\n\n仮登録された商品です\n\n\n商品の 仮登録解除 又は "
                                "単価の変更をしますか";
    QTest::newRow("仕入 いいえ") << "仕入" << int(msgbox::vbNo) << false << false
                               << "食品 かき は\n仮登録を解除しなければ 仕入れの 入力は出来ません";
  }
  void provisionalProductByKind() {
    QFETCH(QString, kind);
    QFETCH(int, answer);
    QFETCH(bool, release);
    商品環境 env;
    商品追加("100009", "かき", 400, 700, 770, {}, "仮");
    QStringList 変更;
    SlipScreen::窓口.変更 = [&](const QString& id, const QString& 日付) {
      変更 << id + "|" + 日付;
      // Releasing also renames the product, so the new name in the line shows that the data were
      // read again after the change.
      if (release) db::exec(共通接続, "UPDATE MT_商品 SET 仮登録印 = NULL, 品名 = 'かき改' WHERE 商品ID = ?", {id});
      return id;
    };
    auto s = 開く(kind);
    // An answer is given only where a question is expected; the other rows have none.
    if (answer) env.answers.答え({answer});
    QString id = "100009";
    s->商品欄に商品データ表示(id, 0, "");
    QFETCH(bool, kept);
    QCOMPARE(s->Lbl商品ID[0]->text(), kept ? "100009" : "");
    QFETCH(QString, last);
    // Only the last message is compared, since a purchase answered with No shows the question
    // before the refusal.
    QCOMPARE(env.answers.本文一覧().isEmpty() ? QString() : env.answers.本文一覧().last(), last);
    QCOMPARE(変更, release ? QStringList{"100009|2026/04/15"} : QStringList{});
    if (release) QCOMPARE(s->Txt型式[0]->text(), "かき改");
  }

  void barcodeMessagesPauseAndEmptyTheBox_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("shown");
    QTest::newRow("未登録") << "4999999999999" << "バーコード 未登録商品です";
    QTest::newRow("販売済みラベル") << "22000002" << "バーコード 販売済み商品です";
    QTest::newRow("同一ラベル2回") << "22000001" << " 同一商品を２回読みました";
  }
  void barcodeMessagesPauseAndEmptyTheBox() {
    QFETCH(QString, code);
    商品環境 env;
    ラベル追加("22000001", "100001", 1000, 1100);
    ラベル追加("22000002", "100002", 500, 550, "00000123");
    auto s = 開く("売上");
    if (code == "22000001") {
      s->Txt型式[0]->setFocus();
      入力(code);
      QCOMPARE(s->Lbl商品ID[0]->text(), "100001");
      QCOMPARE(s->状態().インストアコード件数, int16_t(1));
    }
    QLineEdit* box = s->Txt型式[code == "22000001" ? 1 : 0];
    box->setFocus();
    QStringList 見た;
    QList<int> 間;
    // Replaces the real wait, so the test does not sleep, and looks at the box while the message
    // stands in it.
    休止::差替え pause([&](int ms) {
      見た << box->text();
      間 << ms;
      // input is held back during the pause
      QTest::keyClicks(QApplication::focusWidget(), "9");
      見た << box->text();
    });
    入力(code);
    QFETCH(QString, shown);
    // The text is the same before and after the 9 was typed, so keys pressed during the pause do
    // not reach the box.
    QCOMPARE(見た, (QStringList{shown, shown}));
    QCOMPARE(間.size(), 1);
    QVERIFY(間.first() > 1000 && 間.first() <= 2000);
    QCOMPARE(box->text(), "");
    QCOMPARE(s->Lbl商品ID[box == s->Txt型式[0] ? 0 : 1]->text(), "");
    // The label read twice still counts once; unknown and sold labels do not count.
    QCOMPARE(s->状態().インストアコード件数, int16_t(code == "22000001" ? 1 : 0));
  }

  void soldMarkAndRestoreOfLabels() {
    商品環境 env;
    ラベル追加("22000001", "100001", 1000, 1100);
    ラベル追加("22000003", "100003", 2000, 2200);
    // Returned to the editor and issued anew: the old code still sells.
    ラベル追加("22000004", "100002", 500, 550, "再編集");
    auto s = 開く("売上");
    s->Txt型式[0]->setFocus();
    入力("22000001");
    入力("22000003");
    QCOMPARE(s->Lbl商品ID[1]->text(), "100003");
    入力("22000004");
    QCOMPARE(s->Lbl商品ID[2]->text(), "100002");
    QCOMPARE(s->状態().インストアコード件数, int16_t(3));
    // Writes the slip number into all the labels on the slip, also over the 再編集 mark of the third.
    s->インストアコードラベル販売済み処理("00000042");
    auto 印 = [](const QString& c) {
      return db::scalar(共通接続, "SELECT 販売時仕訳ID FROM バーコードラベル通常TBL WHERE バーコード = ?", {c}).toString();
    };
    QCOMPARE(印("22000001"), "00000042");
    QCOMPARE(印("22000003"), "00000042");
    QCOMPARE(印("22000004"), "00000042");
    // Restoring by slip number gives the three labels and leaves their marks as they are.
    s->インストアコード復元("00000042");
    QCOMPARE(s->状態().インストアコード件数, int16_t(3));
    QCOMPARE(印("22000001"), "00000042");
  }

  void upAndDownBeepAtTheEnds_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("beeps");
    // The lines run from 0 to 29. Beyond either end the key beeps and the focus stays; inside, it
    // moves one line without a beep.
    QTest::newRow("0で上") << 0 << int(Qt::Key_Up) << "Txt型式0" << 1;
    QTest::newRow("0で下") << 0 << int(Qt::Key_Down) << "Txt型式1" << 0;
    QTest::newRow("29で下") << 29 << int(Qt::Key_Down) << "Txt型式29" << 1;
    QTest::newRow("29で上") << 29 << int(Qt::Key_Up) << "Txt型式28" << 0;
  }
  void upAndDownBeepAtTheEnds() {
    QFETCH(int, line);
    QFETCH(int, key);
    商品環境 env;
    auto s = 開く("売上");
    s->Txt型式[line]->setFocus();
    // Created after the focus is set, so it counts only the key under test.
    BeepCounter beeps;
    QTest::keyClick(s->Txt型式[line], Qt::Key(key));
    QTEST(焦点名(), "focus");
    QTEST(beeps.count, "beeps");
  }

  void shiftFunctionKeysPutSearchMarks_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("mark");
    QTest::newRow("Shift+F1") << int(Qt::Key_F1) << "!";
    QTest::newRow("Shift+F4") << int(Qt::Key_F4) << "&";
    QTest::newRow("Shift+F7") << int(Qt::Key_F7) << "?";
  }
  // The mark replaces the whole text: "abc" is gone, and the search starts anew with the mark.
  void shiftFunctionKeysPutSearchMarks() {
    QFETCH(int, key);
    商品環境 env;
    auto s = 開く("売上");
    s->Txt型式[0]->setFocus();
    QTest::keyClicks(s->Txt型式[0], "abc");
    QTest::keyClick(s->Txt型式[0], Qt::Key(key), Qt::ShiftModifier);
    QTEST(s->Txt型式[0]->text(), "mark");
  }

  // A conversion left open in a line's memo is committed there and again,
  // late, into the quantity clicked next (as ibus does): the memo keeps it
  // once, the quantity and the line's amounts stay, and nothing is asked.
  void aConversionLeftOpenReachesNoQuantity_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("mode");
    QTest::newRow("sale") << "売上" << "通常入力";
    QTest::newRow("quote") << "売上" << "見積入力";
    QTest::newRow("purchase") << "仕入" << "通常入力";
  }
  void aConversionLeftOpenReachesNoQuantity() {
    QFETCH(QString, kind);
    QFETCH(QString, mode);
    商品環境 env;
    auto s = 開く(kind, mode);
    QString id = "100001";
    s->商品欄に商品データ表示(id, 0, "");
    s->Txt入出庫数[0]->setFocus();
    入力("2");
    // The line as it stands after the quantity's Enter, taken to be compared with the same five
    // boxes at the end.
    const QStringList 行 = {s->Lbl商品ID[0]->text(), s->TXT単価[0]->text(), s->Txt入出庫数[0]->text(),
                           s->Txt税抜額[0]->text(), s->Txt税込額[0]->text()};
    QCOMPARE(行[2], "2");
    s->Txt商品メモ[0]->setFocus();
    testsupport::入力方式で確定(s->Txt商品メモ[0], "お祝い", "おいわい");
    QTest::mouseClick(s->Txt入出庫数[0], Qt::LeftButton);
    QCOMPARE(焦点名(), "Txt入出庫数0");
    // This is the late second commit, now in the quantity. The Enter after it would turn any
    // accepted text into a changed amount or a message.
    testsupport::入力方式で確定(s->Txt入出庫数[0], "お祝い");
    QTest::keyClick(s->Txt入出庫数[0], Qt::Key_Return);
    QCOMPARE(s->Txt商品メモ[0]->text(), "お祝い");
    QCOMPARE((QStringList{s->Lbl商品ID[0]->text(), s->TXT単価[0]->text(), s->Txt入出庫数[0]->text(),
                          s->Txt税抜額[0]->text(), s->Txt税込額[0]->text()}),
             行);
    QCOMPARE(env.answers.本文一覧(), QStringList{});
  }

  // A sale's line waiting for its quantity keeps the product's price when
  // the quantity is left empty, so a quantity typed later prices it.
  // A line waiting for its quantity keeps its product's price in the tax
  // mode the slip is in when the quantity comes: the box switched by a
  // click or by the slip itself (a customer's setting) in between.
  void emptyQuantityKeepsThePrice_data() {
    QTest::addColumn<bool>("byClick");
    QTest::addColumn<bool>("taxFirst");
    QTest::addColumn<QString>("switchBy");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("withoutTax");
    QTest::addColumn<QString>("withTax");
    // One piece back at 2,000 gives -2,000 without tax and -2,200 with it. In the rows where tax
    // is off at the end, both amounts are -2,000.
    QTest::newRow("Enter") << false << true << "" << "2,200" << "-2,000" << "-2,200";
    QTest::newRow("click away") << true << true << "" << "2,200" << "-2,000" << "-2,200";
    QTest::newRow("Enter, box cleared by a click") << false << true << "click" << "2,000" << "-2,000" << "-2,000";
    QTest::newRow("Enter, box ticked by a click") << false << false << "click" << "2,200" << "-2,000" << "-2,200";
    QTest::newRow("click away, box ticked by the slip") << true << false << "slip" << "2,200" << "-2,000" << "-2,200";
    QTest::newRow("Enter, box cleared by the slip") << false << true << "slip" << "2,000" << "-2,000" << "-2,000";
  }
  void emptyQuantityKeepsThePrice() {
    QFETCH(bool, byClick);
    QFETCH(bool, taxFirst);
    QFETCH(QString, switchBy);
    QFETCH(QString, withTax);
    商品環境 env;
    SlipScreen::窓口.選択 = [](const QString&, const QString&, const QString&, const QString&) {
      return QString("100003");
    };
    auto s = 開く("売上");
    s->Check消費税計上->setChecked(taxFirst);
    QFETCH(QString, price);
    QFETCH(QString, withoutTax);
    s->Txt型式[0]->setFocus();
    入力("ぶど");
    QCOMPARE(焦点名(), "Txt入出庫数0");
    QCOMPARE(s->Lbl売単価[0]->text(), taxFirst ? "2,200" : "2,000");
    // The two ways to leave the quantity empty are a click into another line and Enter; neither
    // may clear the unit price.
    if (byClick)
      QTest::mouseClick(s->Txt型式[1], Qt::LeftButton);
    else
      QTest::keyClick(s->Txt入出庫数[0], Qt::Key_Return);
    QCOMPARE(s->Lbl売単価[0]->text(), taxFirst ? "2,200" : "2,000");
    // A click gives the box a real mouse event and its clicked signal, while setChecked sends only
    // the toggled signals. The price has to follow both.
    if (switchBy == "click")
      QTest::mouseClick(s->Check消費税計上, Qt::LeftButton);
    else if (switchBy == "slip")
      s->Check消費税計上->setChecked(!taxFirst);
    s->Txt入出庫数[0]->setFocus();
    入力("-1");
    QCOMPARE((QStringList{s->Txt入出庫数[0]->text(), s->Lbl売単価[0]->text(), s->Txt税抜額[0]->text(),
                          s->Txt税込額[0]->text()}),
             (QStringList{"-1", price, withoutTax, withTax}));
    QCOMPARE(s->Lbl税込合計->text(), withTax);
  }

  // A product scanned into a line that holds another takes its own price.
  void aProductScannedOverAnotherTakesItsOwnPrice() {
    商品環境 env;
    auto s = 開く("売上");
    s->Txt型式[0]->setFocus();
    入力("49012345");
    QCOMPARE(s->Txt税込額[0]->text(), "550");
    s->Txt型式[0]->setFocus();
    入力("4901234567900");
    QCOMPARE((QStringList{s->Lbl商品ID[0]->text(), s->Lbl売単価[0]->text(), s->Txt入出庫数[0]->text(),
                          s->Txt税込額[0]->text()}),
             (QStringList{"100003", "2,200", "1", "2,200"}));
    // The total is 2,200 and not 2,750: the first product's 550 has to leave it.
    QCOMPARE(s->Lbl税込合計->text(), "2,200");
  }

  // Esc drops the whole line, its memo included, and returns to the line's name.
  void escInTheQuantityEmptiesTheLine() {
    商品環境 env;
    auto s = 開く("仕入");
    QString id = "100001";
    s->商品欄に商品データ表示(id, 0, "");
    s->Txt商品メモ[0]->setText("メモ");
    s->Txt入出庫数[0]->setFocus();
    QTest::keyClicks(s->Txt入出庫数[0], "2");
    QTest::keyClick(s->Txt入出庫数[0], Qt::Key_Escape);
    QCOMPARE(s->Lbl商品ID[0]->text(), "");
    QCOMPARE(s->Txt商品メモ[0]->text(), "");
    QCOMPARE(焦点名(), "Txt型式0");
  }

  void calculatorWritesIntoTheLastAmountBox_data() {
    QTest::addColumn<double>("result");
    QTest::addColumn<QString>("text");
    QTest::newRow("1234") << 1234.0 << "1,234";
    QTest::newRow("0は空") << 0.0 << "";
  }
  void calculatorWritesIntoTheLastAmountBox() {
    QFETCH(double, result);
    商品環境 env;
    QStringList 記録;
    // Notes the box and the date the calculator is called with, then returns the row's result.
    SlipScreen::窓口.電卓 = [&](QLineEdit* 欄, double, double, QString& 日付) {
      記録 << 欄->objectName() + 欄->property("index").toString() + "|" + 日付;
      return result;
    };
    auto s = 開く("売上");
    // No amount box has had the focus yet, so the button has nowhere to write and must not open
    // the calculator.
    QTest::mousePress(s->Com電卓, Qt::LeftButton);
    QCOMPARE(記録, QStringList{});
    QString id = "100001";
    s->商品欄に商品データ表示(id, 2, "");
    s->Txt税込額[2]->setFocus();
    QVERIFY(s->Com電卓->isVisibleTo(s.get()));
    QTest::keyClick(s->Txt税込額[2], Qt::Key_F9);
    QCOMPARE(記録, QStringList{"Txt税込額2|2026/04/15"});
    // A result of 0 empties the box; any other is written with its separators.
    QTEST(s->Txt税込額[2]->text(), "text");
    QVERIFY(s->Txt税込額[2]->hasFocus());
  }

  void classLabelClickOpensTheBreakdown_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("product");
    QTest::addColumn<QString>("title");
    QTest::newRow("売上") << "売上" << true << "請求書用コメント挿入";
    QTest::newRow("仕入") << "仕入" << true << "仕入商品のコメント挿入";
    QTest::newRow("空の行") << "売上" << false << "";
  }
  void classLabelClickOpensTheBreakdown() {
    QFETCH(QString, kind);
    QFETCH(bool, product);
    商品環境 env;
    QStringList 題;
    // Position 7 of the list is the title, 0 the product's ID and 1 the unit price.
    SlipScreen::窓口.内訳表示 = [&](const QStringList& a) { 題 << a.value(7) + "|" + a.value(0) + "|" + a.value(1); };
    auto s = 開く(kind);
    if (product) {
      QString id = "100001";
      s->商品欄に商品データ表示(id, 1, "");
    }
    QTest::mouseClick(s->Lbl品種[1], Qt::LeftButton);
    QFETCH(QString, title);
    // A sale passes the price with tax and a purchase the purchase price, both without separators.
    const QString 単価 = kind == "売上" ? "1100" : "600";
    QCOMPARE(題, title.isEmpty() ? QStringList{} : QStringList{title + "|100001|" + 単価});
    // The focus goes to the name of the clicked line even when the line is empty and nothing
    // opens.
    QCOMPARE(焦点名(), "Txt型式1");
  }

  // The product's ID and its class, in boxes that meet edge to edge, read
  // apart: a blank's width at least between the ID's last stroke and the
  // class's first, the ID whole.
  void theIdAndTheClassStandApart_data() {
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("kind");
    QTest::newRow("two rows, sale") << "新" << "売上";
    QTest::newRow("one row, sale") << "旧" << "売上";
    QTest::newRow("one row, purchase") << "旧" << "仕入";
  }
  void theIdAndTheClassStandApart() {
    QFETCH(QString, design);
    QFETCH(QString, kind);
    商品環境 env;
    // The layout setting is written before the screen opens, so that the lines are built in the
    // chosen design.
    設定値書込み("仕入売上処理新旧FLAG", design);
    auto s = 開く(kind);
    QString id = "100002";
    s->商品欄に商品データ表示(id, 0, "");
    QCOMPARE(s->Lbl品種[0]->text(), "食品");
    QCoreApplication::processEvents();
    QLabel* 番号 = s->Lbl商品ID[0];
    QLabel* 分類 = s->Lbl品種[0];
    // The class box begins at or before the right edge of the ID box, so the gap has to come from
    // the texts inside the boxes.
    QVERIFY(分類->x() <= 番号->x() + 番号->width());
    const QImage 絵 = s->Picture一商品分[0]->grab().toImage();
    // The columns holding a stroke of either text.
    auto 字の列 = [&](int x) {
      for (int y = std::max(0, 番号->y()); y < std::min(絵.height(), 番号->y() + 番号->height()); ++y)
        if (QColor(絵.pixel(x, y)).lightness() < 100) return true;
      return false;
    };
    int 番号の端 = -1, 分類の頭 = -1;
    // The last dark column before the class box is the end of the ID; the next loop stops at the
    // first dark column of the class. A -1 left in either means that no text was found.
    for (int x = 番号->x(); x < 分類->x(); ++x)
      if (字の列(x)) 番号の端 = x;
    for (int x = 分類->x(); x < 分類->x() + 分類->width() && 分類の頭 < 0; ++x)
      if (字の列(x)) 分類の頭 = x;
    QVERIFY(番号の端 >= 0 && 分類の頭 >= 0);
    // The ID whole: its first stroke inside its box, not cut at its left edge.
    QVERIFY2(!字の列(std::max(0, 番号->x())), "the ID is cut at its box's left edge");
    // Counts the columns between the two strokes: with an end at 40 and a head at 46 there are 5.
    const int 空き = 分類の頭 - 番号の端 - 1;
    QVERIFY2(空き >= QFontMetrics(番号->font()).horizontalAdvance(u' '),
             qPrintable(QString("%1 pixels between the ID and the class").arg(空き)));
  }

  void fiveLinesByKeyboardAloneWithTheDisplay() {
    商品環境 env;
    testsupport::PtyPair pty;
    QVERIFY(pty.ok());
    // The map file leads COM1 to the terminal pair, so the test can read what the display is sent.
    // It and the two settings below have to be there before the screen opens.
    QFile map(env.books.programFolder() + serial::対応ファイル名);
    QVERIFY(map.open(QIODevice::WriteOnly));
    map.write("COM1=" + pty.slavePath().toLocal8Bit() + "\n");
    map.close();
    端末設定値書込み("カスタマディスプレィ利用", "1");
    端末設定値書込み("COMポート設定値", "1");
    商品追加("100004", "なし", 200, 300, 330);
    商品追加("100005", "もも", 700, 1000, 1100);
    SlipScreen::窓口.選択 = [](const QString&, const QString& 文字, const QString&, const QString&) {
      return 文字 == "なし" ? QString("100004") : QString("100005");
    };
    auto s = 開く("売上");
    // Throws away what opening the screen has sent, so that the comparisons below see only the
    // lines.
    pty.readAll();
    s->Txt型式[0]->setFocus();
    入力("4901234567894");
    QCOMPARE(pty.readAll(), 客表示::商品行("ｼｮｸﾋﾝ", "1", "1,100"));
    入力("49012345");
    入力("4901234567900");
    // by name: the picker, the quantity, the amount proposed, the memo
    入力("なし");
    入力("3");
    // Everything since the last read comes together: two scans and 3 × 330 = 990. The product name
    // alone sent nothing; the display waits for the quantity.
    QCOMPARE(pty.readAll(), 客表示::商品行("ｼｮｸﾋﾝ", "1", "550") + 客表示::商品行("ｼｮｸﾋﾝ", "1", "2,200") +
                                客表示::商品行("ｼｮｸﾋﾝ", "3", "990"));
    // Two bare Enters accept the proposed amount and pass the empty memo, which leads to the next
    // line's name.
    入力("");
    入力("");
    QCOMPARE(焦点名(), "Txt型式4");
    入力("もも");
    入力("2");
    入力("");
    入力("");
    QCOMPARE(焦点名(), "Txt型式5");
    const QStringList ids{"100001", "100002", "100003", "100004", "100005"};
    for (int i = 0; i < 5; ++i) QCOMPARE(s->Lbl商品ID[i]->text(), ids[i]);
    QCOMPARE(s->Txt入出庫数[3]->text(), "3");
    QCOMPARE(s->Txt税込額[4]->text(), "2,200");
    // 1,100 + 550 + 2,200 + 990 + 2,200 = 7,040.
    QCOMPARE(s->Lbl税込合計->text(), "7,040");
    QCOMPARE(env.answers.件数(), 0);
  }
};

TRELMONT_TEST_MAIN(TestSlipGoods)
#include "tst_slip_goods.moc"
