/*
 * Drives the cheque print window and the cheque designer the way a user would, and checks what
 * they show, store and print. Each test first creates its own TempBooks, seeds balances or
 * settings in it, then builds a window and sends it mouse, key or text input. Printing goes to a
 * recording printer that init() installs and cleanup() removes, so a test reads the printed items
 * back as a list instead of paper. Message texts are collected by a MsgResponder, which has to
 * exist before the step that raises them. Positions are compared in twips, while drags are given
 * in pixels and typed places in millimetres.
 */
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "common/dates.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/settings.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/grid.h"
#include "reports/ui/cheque_designer.h"
#include "reports/ui/cheque_print_screen.h"
#include "tests/support/button_face.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace printing;
using control_array::配置値;

namespace {

// Sends the event straight to the widget and returns after it has been handled, so the caller can
// check the result on the next line. The real pointer is not moved. A move passes Qt::NoButton as
// the button and the held one in 押下, which is how Qt reports a drag.
void マウス(QWidget* w, QEvent::Type t, QPoint 点, Qt::MouseButton b, Qt::MouseButtons 押下) {
  const QPointF px(点);
  QMouseEvent e(t, px, w->mapToGlobal(px), b, 押下, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}

// Presses at 押す, moves to 離す with 押下 held, releases.
void 引く(QWidget* w, QPoint 押す, QPoint 離す, Qt::MouseButton b = Qt::LeftButton) {
  マウス(w, QEvent::MouseButtonPress, 押す, b, b);
  マウス(w, QEvent::MouseMove, 離す, Qt::NoButton, b);
  マウス(w, QEvent::MouseButtonRelease, 離す, b, Qt::NoButton);
}

// Takes the scale over 1000 pixels and divides, so that any rounding in the conversion hardly
// weighs on a move of a few pixels. At 15 twips a pixel, a move of (20, 15) would give (300, 225).
QPointF 画素移動(QPoint px) {
  return {screen::pixelsToTwipsX(1000) / 1000.0 * px.x(), screen::pixelsToTwipsY(1000) / 1000.0 * px.y()};
}

// setText replaces the content without key events; it is the Return key that makes the screen take
// the value.
void 打鍵(QLineEdit* t, const QString& 文字列) {
  t->setFocus();
  t->setText(文字列);
  QTest::keyClick(t, Qt::Key_Return);
}

// Gives a supplier a payable in 202604: a credit line (-1) on the payables account and a ledger
// line under the same journal number, "9" plus the ID, as in 9200001. It reads 買掛金科目ID, which
// init() has to set first. The supplier row may already exist, but a second call for one ID would
// reuse its journal number.
void 仕入先残高(const char* ID, double 残高) {
  db::exec(共通接続, "INSERT OR IGNORE INTO MT_仕入先台帳 (仕先ID, 会社名, 新住所) VALUES (?, '甲商事', '東町')", {ID});
  const QString 番号 = QStringLiteral("9%1").arg(QString::fromUtf8(ID));
  db::exec(共通接続, "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 貸借区分, 金額, 処理年月) VALUES (?, ?, -1, ?, '202604')",
           {番号, 買掛金科目ID, 残高});
  db::exec(共通接続, "INSERT INTO 買掛元帳 (仕訳番号, 仕先ID, 処理年月) VALUES (?, ?, '202604')", {番号, ID});
}

// The result points into the list passed in, so that list must be held in a variable for as long
// as the pointer is used. Returns null if no text item matches exactly.
const 記録* 文字at(const QList<記録>& 一覧, const QString& 文字列) {
  for (const 記録& r : 一覧)
    if (r.種類 == 記録::文字 && r.文字列 == 文字列) return &r;
  return nullptr;
}

const 記録* 画像記録(const QList<記録>& 一覧) {
  for (const 記録& r : 一覧)
    if (r.種類 == 記録::画像) return &r;
  return nullptr;
}

}  // namespace

class TestChequeScreens : public QObject {
  Q_OBJECT

  std::shared_ptr<記録プリンター一覧> 一覧_;
  // Returns a copy; items printed later do not show up in a list taken earlier.
  QList<記録> 印刷記録() const { return 一覧_->記録先("主")->一覧; }

 private slots:
  void initTestCase() { フォント置換(); }
  // Runs before each test and each data row, so the recorder starts empty and a check for "nothing
  // printed" cannot be upset by an earlier row.
  void init() {
    一覧_ = std::make_shared<記録プリンター一覧>(QStringList{"主"}, "主");
    システムプリンター設定(一覧_);
    買掛金科目ID = "3110";
  }
  // QtTest calls this even when a test left early on a failed check, so the recorder never stays
  // installed for the next one.
  void cleanup() { システムプリンター設定(nullptr); }

  // The cheque and designer windows' buttons show their orange flat on their
  // faces, the caption readable on it.
  void buttonsShowTheirColour_data() {
    QTest::addColumn<bool>("designer");
    QTest::addColumn<QString>("name");
    for (const char* n : {"Comデザイン設定", "Com印刷", "Comキャンセル"})
      QTest::newRow(n) << false << QString::fromUtf8(n);
    for (const char* n : {"Comプレビュー", "Com保存", "Com図形文字取込み"})
      QTest::newRow(qPrintable(QStringLiteral("designer ") + QString::fromUtf8(n))) << true << QString::fromUtf8(n);
  }
  void buttonsShowTheirColour() {
    QFETCH(bool, designer);
    QFETCH(QString, name);
    testsupport::TempBooks books;
    testsupport::MsgResponder r;
    // The cast gives both branches of the conditional one pointer type. Being declared last, the
    // window is destroyed before the responder and the books it works on.
    std::unique_ptr<QWidget> s(designer ? static_cast<QWidget*>(new ChequeDesigner) : new ChequePrintScreen);
    s->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.get()));
    testsupport::面の色と字(s.get(), name, QColor(255, 192, 128));
  }

  // The face is the balance less the fee, and the fee steps at 30000: 30000 - 840 = 29,160 but
  // 29999 - 630 = 29,369. A balance below the fee goes negative, 1 - 630 = -629. With no balance
  // the fee is 0 as well, not 630.
  void opensOnTheSuppliersBalance_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("withFee");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("fee");
    QTest::addColumn<QString>("face");
    QTest::newRow("30000") << "200001" << true << "30000" << "840" << "29,160";
    QTest::newRow("29999") << "200002" << true << "29999" << "630" << "29,369";
    QTest::newRow("1") << "299999" << true << "1" << "630" << "-629";
    QTest::newRow("無し") << "200001" << false << "30000" << "0" << "30,000";
    QTest::newRow("200000") << "200000" << true << "0" << "0" << "0";
    QTest::newRow("残高無し") << "200003" << true << "0" << "0" << "0";
  }
  void opensOnTheSuppliersBalance() {
    QFETCH(QString, id);
    QFETCH(bool, withFee);
    QFETCH(QString, total);
    QFETCH(QString, fee);
    QFETCH(QString, face);
    testsupport::TempBooks books;
    仕入先残高("200001", 30000);
    仕入先残高("200002", 29999);
    仕入先残高("299999", 1);
    // This supplier has 5000 posted, yet its row expects 0 throughout: the ID 200000 opens without
    // a balance.
    仕入先残高("200000", 5000);
    ChequePrintScreen s;
    s.準備("202604", id);
    QCOMPARE(s.objectName(), QString("Form小切手印刷"));
    // Only a press is sent, with no release, so the switch to "no fee" has to happen on the press
    // itself.
    if (!withFee) QTest::mousePress(s.Option手数料無し, Qt::LeftButton);
    QCOMPARE(s.Txt総額->text(), total);
    QCOMPARE(s.Txt振込手数料->text(), fee);
    QCOMPARE(s.Txt金額->text(), face);
  }

  // The caption before the year digits names the era they count in: today's.
  void dateCaptionFollowsTheEra() {
    testsupport::TempBooks books;
    年号表読込み();
    QString 理由;
    // The expected era is worked out from today's date at run time, so no era name is fixed here
    // that a later change of era would make wrong.
    const QString 元号 = FUN西暦和暦書式(QDate::currentDate().toString("yyyy/MM/dd"), "ggg", 理由);
    ChequePrintScreen s;
    s.準備("202604", "200001");
    QCOMPARE(s.Lbl平成->text(), 元号);
    ChequeDesigner d;
    QCOMPARE(d.Lbl平成->text(), 元号);
  }

  // A typed fee is normalised (1,000 becomes 1000) and taken off at once: 30000 - 1000 = 29,000.
  // Choosing another supplier drops the typed fee and works out a new one: 150,000 - 840 =
  // 149,160.
  void typedFeeAndListClick() {
    testsupport::TempBooks books;
    仕入先残高("200001", 150000);
    仕入先残高("200002", 30000);
    ChequePrintScreen s;
    s.準備("202604", "200002");
    打鍵(s.Txt振込手数料, "1,000");
    QCOMPARE(s.Txt振込手数料->text(), QString("1000"));
    QCOMPARE(s.Txt金額->text(), QString("29,000"));
    // The grid pads the amount on the left to eleven characters, so the four spaces are part of
    // the expected text.
    QCOMPARE(s.MSHFlexGrid1->TextMatrix(1, 3), QString("    150,000"));
    s.支払先選択(1);
    QCOMPARE(s.Txt総額->text(), QString("150,000"));
    QCOMPARE(s.Txt振込手数料->text(), QString("840"));
    QCOMPARE(s.Txt金額->text(), QString("149,160"));
  }

  // Two kinds of refusal: text that is no whole amount or is too long (10^15 has sixteen digits),
  // and a proper number that is zero or less. The -629 is what a balance of 1 opens with, so a
  // user can reach it without typing.
  void printingRefuses_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("message");
    QTest::newRow("文字") << "abc" << "金額の 設定が 間違っています";
    QTest::newRow("端数") << "100.5" << "金額の 設定が 間違っています";
    QTest::newRow("10^15") << "1,000,000,000,000,000" << "金額の 設定が 間違っています";
    QTest::newRow("0") << "0" << "金額が ０円以下での 印刷は出来ません";
    QTest::newRow("負") << "-629" << "金額が ０円以下での 印刷は出来ません";
  }
  void printingRefuses() {
    QFETCH(QString, face);
    QFETCH(QString, message);
    testsupport::TempBooks books;
    ChequePrintScreen s;
    s.準備("202604", "200000");
    s.Txt金額->setText(face);
    // Created after the screen has opened, so the list holds just what printing itself says.
    testsupport::MsgResponder r;
    s.印刷処理();
    QCOMPARE(r.本文一覧(), QStringList{message});
    QVERIFY(印刷記録().isEmpty());
  }

  void printsTheKanjiChequeAfterTheQuestion() {
    testsupport::TempBooks books;
    仕入先残高("200001", 1000000);
    ChequePrintScreen s;
    s.準備("202604", "200001");
    QTest::mousePress(s.Option手数料無し, Qt::LeftButton);
    s.Check漢字印字->click();
    s.Check渡り印字有無->click();
    // The option is stored on the click, before anything is printed; the same goes for the name
    // choice below.
    QCOMPARE(FUN設定値読込み("小切手渡りの印字有無"), QString("0"));
    s.Option社名文字無し->click();
    QCOMPARE(FUN設定値読込み("小切手印字社名データ種"), QString("無し"));
    testsupport::MsgResponder r;
    s.Com印刷->click();
    QCOMPARE(r.本文一覧(), QStringList{"印刷します。"});
    const QList<記録> 一覧 = 印刷記録();
    const 記録* 金額 = 文字at(一覧, "金壱百萬円");
    QVERIFY(金額);
    // The amount's place from the designer, (615, 1185), is printed 1600 further right and 300
    // higher, at (2215, 885). The mark is missing because crossing was switched off, and the
    // signer because the name choice is "無し".
    QCOMPARE(金額->位置, QPointF(615 + 1600, 1185 - 300));
    QVERIFY(!画像記録(一覧));
    QVERIFY(!文字at(一覧, "代表取締役"));
    QCOMPARE(一覧.last().種類, 記録::文書終了);
  }

  // The two settings are treated differently. A missing crossing row is written as "1" on opening,
  // whereas an unknown name kind merely selects the standard option and its stored text stays as
  // it was.
  void missingCrossingRowIsCreatedTicked() {
    testsupport::TempBooks books;
    db::exec(共通接続, "DELETE FROM 各種設定値 WHERE 設定項目 = '小切手渡りの印字有無'");
    設定値書込み("小切手印字社名データ種", "妙な値");
    ChequePrintScreen s;
    s.準備("202604", "200001");
    QVERIFY(s.Check渡り印字有無->isChecked());
    QCOMPARE(FUN設定値読込み("小切手渡りの印字有無"), QString("1"));
    QVERIFY(s.Option標準文字->isChecked());
    QCOMPARE(FUN設定値読込み("小切手印字社名データ種"), QString("妙な値"));
  }

  void designerDragMovesAnItem() {
    testsupport::TempBooks books;
    ChequeDesigner d;
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QCOMPARE(d.objectName(), QString("Form小切手デザイン設定"));
    QCOMPARE(配置値(d.Txt金額).topLeft(), QPointF(615, 1185));
    引く(d.Txt金額, {10, 10}, {30, 25});
    const QPointF 差 = 画素移動({20, 15});
    QCOMPARE(配置値(d.Txt金額).topLeft(), QPointF(615, 1185) + 差);
    QCOMPARE(d.Lbl対象物->text(), QString("金額欄"));

    // Dragging the signer moves the whole drawer block.
    const QPointF 枠 = 配置値(d.Picture社名).topLeft();
    引く(d.Txt代表社名, {5, 5}, {15, 5});
    QCOMPARE(配置値(d.Picture社名).topLeft(), 枠 + 画素移動({10, 0}));
    // The signer's own place is unchanged because the frame around it took the move.
    QCOMPARE(配置値(d.Txt代表社名).topLeft(), QPointF(1440, 555));

    // The right button takes an item but moves nothing.
    const QPointF 渡り = 配置値(d.Image2).topLeft();
    引く(d.Image2, {5, 5}, {40, 40}, Qt::RightButton);
    QCOMPARE(配置値(d.Image2).topLeft(), 渡り);
    // The press still selects the item, so the label names it even though its place stayed.
    QCOMPARE(d.Lbl対象物->text(), QString("銀行渡り"));
  }

  // A drag stops at the sheet's limits, and the shown place is in millimetres at 56.7 twips each:
  // 7798 / 56.7 = 137.53. The day field counts from an origin 585 further left, so (2820 + 585) /
  // 56.7 = 60.05. It also stays at height 0 although the drag goes 300 pixels down.
  void designerDragLimits_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QPoint>("move");
    QTest::addColumn<QPointF>("place");
    QTest::addColumn<QString>("shownX");
    QTest::newRow("右下") << "Txt金額" << QPoint(5000, 5000) << QPointF(7798, 3553) << "137.53";
    QTest::newRow("左上") << "Txt金額" << QPoint(-5000, -5000) << QPointF(0, 0) << "0";
    QTest::newRow("日") << "Txt日" << QPoint(5000, 300) << QPointF(2820, 0) << "60.05";
  }
  void designerDragLimits() {
    QFETCH(QString, item);
    QFETCH(QPoint, move);
    QFETCH(QPointF, place);
    QFETCH(QString, shownX);
    testsupport::TempBooks books;
    ChequeDesigner d;
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    auto* w = d.findChild<QWidget*>(item);
    QVERIFY(w);
    引く(w, {2, 2}, QPoint(2, 2) + move);
    QCOMPARE(配置値(w).topLeft(), place);
    QCOMPARE(d.Txt位置X->text(), shownX);
  }

  // Typed places have wider limits than drags: 200 mm is 11340 twips and is cut to 9200. The shown
  // text is cut after two decimals, not rounded: 9200 / 56.7 = 162.257 shows 162.25. For the year,
  // 5 mm gives 283.5 - 585, below zero, so it goes to 0 and shows 10.31. Its height stays 0
  // whatever is typed.
  void designerTypedPositions_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QPointF>("place");
    QTest::addColumn<QString>("shownX");
    QTest::addColumn<QString>("shownY");
    QTest::newRow("金額") << "Txt金額" << "200" << "100" << QPointF(9200, 4500) << "162.25" << "79.36";
    QTest::newRow("年の左") << "Txt年" << "5" << "50" << QPointF(0, 0) << "10.31" << "37.83";
    QTest::newRow("年") << "Txt年" << "20" << "1" << QPointF(20 * 56.7 - 585, 0) << "20" << "37.83";
  }
  void designerTypedPositions() {
    QFETCH(QString, item);
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QPointF, place);
    QFETCH(QString, shownX);
    QFETCH(QString, shownY);
    testsupport::TempBooks books;
    ChequeDesigner d;
    d.show();
    // Waits for an active window, not just an exposed one, because the values below are taken
    // through focus changes and Qt delivers those in the active window.
    QVERIFY(QTest::qWaitForWindowActive(&d));
    auto* w = d.findChild<QWidget*>(item);
    // Press and release at one point select the item without moving it; typed positions need a
    // selected item.
    マウス(w, QEvent::MouseButtonPress, {2, 2}, Qt::LeftButton, Qt::LeftButton);
    マウス(w, QEvent::MouseButtonRelease, {2, 2}, Qt::LeftButton, Qt::NoButton);
    d.Txt位置X->setFocus();
    d.Txt位置X->setText(x);
    d.Txt位置Y->setFocus();
    d.Txt位置Y->setText(y);
    // Moving the focus away is what commits Y, as the step to Y did for X. No Return is sent.
    d.Com保存->setFocus();
    QApplication::processEvents();
    // The left edge may carry a fraction from the product with 56.7, hence the tolerance; the
    // expected tops are whole numbers.
    QVERIFY(qAbs(配置値(w).left() - place.x()) < 0.01);
    QCOMPARE(配置値(w).top(), place.y());
    QCOMPARE(d.Txt位置X->text(), shownX);
    QCOMPARE(d.Txt位置Y->text(), shownY);
  }

  void enterBeforeTakingAnItem() {
    testsupport::TempBooks books;
    ChequeDesigner d;
    testsupport::MsgResponder r;
    打鍵(d.Txt位置X, "12");
    QCOMPARE(r.本文一覧(), QStringList{"先に移動対象をクリックして決めて下さい"});
    // The refused text is cleared rather than kept for the item chosen next.
    QCOMPARE(d.Txt位置X->text(), QString());
  }

  void designerSavesWhatWasDraggedAndTyped() {
    testsupport::TempBooks books;
    {
      // This designer is gone before the checks, so the second one below can get its values only
      // from the stored settings.
      ChequeDesigner d;
      d.show();
      QVERIFY(QTest::qWaitForWindowExposed(&d));
      引く(d.Image2, {5, 5}, {5, 5 + 4});
      // No Return follows either text; saving reads the fields as they stand.
      d.Txt住所->setText("本町1-2");
      d.Txtロゴ横幅->setText("150");
      testsupport::MsgResponder r;
      d.Com保存->click();
      QCOMPARE(r.本文一覧(), QStringList({"振出人欄のデーターを保存します。", "振出人欄のデーターを保存完了しました。"}));
    }
    QCOMPARE(FUN設定値読込み("小切手住所"), QString("本町1-2"));
    QCOMPARE(FUN設定値読込み("小切手社名図形大きさW"), QString("150"));
    QCOMPARE(FUN設定値読込み("小切手社名フォント名"), 小切手::既定社名フォント);
    const double y = 170 + 画素移動({0, 4}).y();
    QCOMPARE(FUN設定値読込み("小切手渡り位置Y"), 小切手::位置文字(y));
    ChequeDesigner again;
    // A reloaded place has single precision, so the expected value goes through float too;
    // comparing with y itself could fail on the last digits.
    QCOMPARE(配置値(again.Image2).top(), double(float(y)));
    QCOMPARE(again.Txt住所->text(), QString("本町1-2"));
  }

  // The amount moves by the same (+1600, -300) as on the print window, but the mark goes 3000 to
  // the right, 7200 to 10200. Plain digits are printed full width, grouped, between ￥ and ※.
  void testPrintPutsTheMarkFurtherRight() {
    testsupport::TempBooks books;
    ChequeDesigner d;
    d.Txt金額->setText("12345");
    testsupport::MsgResponder r;
    d.Com印刷->click();
    const QList<記録> 一覧 = 印刷記録();
    QCOMPARE(画像記録(一覧)->位置, QPointF(7200 + 3000, 170));
    QCOMPARE(文字at(一覧, "￥１２，３４５※")->位置, QPointF(615 + 1600, 1185 - 300));
    QVERIFY(文字at(一覧, "代表取締役"));
  }

  // At 125-200 % the cheque's preview has the screen's pixels (run at
  // QT_SCALE_FACTOR=2 too).
  void previewHasTheScreensPixels() {
    testsupport::TempBooks books;
    ChequeDesigner d;
    d.show();
    d.Txt金額->setText("壱萬");
    testsupport::MsgResponder r;
    d.Comプレビュー->click();
    const double 比 = d.Picture1->devicePixelRatioF();
    const QImage 画 = d.Picture1->画像();
    QCOMPARE(画.devicePixelRatio(), 比);
    // Allows one logical pixel of rounding: at a ratio of 2, a width of 600 may give an image 1198
    // to 1202 wide.
    QVERIFY2(qAbs(画.width() - d.Picture1->width() * 比) <= 比, qPrintable(QString::number(画.width())));
  }

  // Kanji and full-width digits pass, but "100円" does not, since the unit is no part of the
  // amount. A refusal leaves the caption at "プレビュー"; once the preview is up, the same button leads
  // back to editing.
  void previewChecksTheAmount_data() {
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("caption");
    QTest::newRow("0") << "0" << QStringList{"金額が適切では有りません"} << "プレビュー";
    QTest::newRow("12-3") << "12-3" << QStringList{"不適切な文字が含まれています"} << "プレビュー";
    QTest::newRow("100円") << "100円" << QStringList{"不適切な文字が含まれています"} << "プレビュー";
    QTest::newRow("壱萬") << "壱萬" << QStringList{} << "編集へ";
    QTest::newRow("全角") << "１２，３４５" << QStringList{} << "編集へ";
  }
  void previewChecksTheAmount() {
    QFETCH(QString, amount);
    QFETCH(QStringList, messages);
    QFETCH(QString, caption);
    testsupport::TempBooks books;
    ChequeDesigner d;
    d.Txt金額->setText(amount);
    testsupport::MsgResponder r;
    d.Comプレビュー->click();
    QCOMPARE(r.本文一覧(), messages);
    QCOMPARE(d.Comプレビュー->text(), caption);
  }
};

TRELMONT_TEST_MAIN(TestChequeScreens)
#include "tst_cheque_screens.moc"
