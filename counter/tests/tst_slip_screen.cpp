/*
 * Drives the slip entry screen through Qt Test as a sale, a purchase and a stock adjustment, and
 * checks its captions, layout, focus moves, amounts, messages and stored settings. A test first
 * builds a 伝票環境, which gives it temporary books, a fixed working date and a responder for message
 * boxes. It then writes the settings and table rows the screen depends on, and calls 開く, which
 * sets the global kind, fills a new SlipScreen and waits until it is active. That order matters,
 * because the screen takes its design and presets from the settings while it opens. Where a test
 * has a _data slot, that slot supplies the rows that QFETCH and QTEST read by column name.
 */
#include <QtTest>

#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSerialPort>

#include "books/fixed_accounts.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/settings.h"
#include "counter/customer_display.h"
#include "counter/ui/slip_screen.h"
#include "masters/ui/master_picker.h"
#include "platform/db.h"
#include "platform/serial.h"
#include "platform/ui/control_array.h"
#include "tests/support/desktop.h"
#include "tests/support/fixture.h"
#include "tests/support/frame_edges.h"
#include "tests/support/input_method_probe.h"
#include "tests/support/modal.h"
#include "tests/support/option_rows.h"
#include "tests/support/pty_pair.h"
#include "tests/support/responder.h"
#include "platform/screen.h"
#include "tests/support/test_main.h"

using testsupport::MsgResponder;
using testsupport::TempBooks;

namespace {

// A book with the working date 2026/04/15 and the eras loaded.
struct 伝票環境 {
  // Members are constructed before the constructor's body runs, so the temporary books stand when
  // 年号表読込み is called and the dates are set. Destruction runs the other way round: the responder
  // goes first and the books last.
  TempBooks books;
  MsgResponder answers;
  伝票環境() {
    年号表読込み();
    最新処理年月 = "202604";
    現在処理年月 = "202604";
    処理日付 = "2026/04/15";
    本機担当ID = 1;
    顧客最大登録数 = 5000;
    仕入先最大登録数 = 5000;
    // These flags are globals of the whole process, and a screen changes them: opening a sale with
    // 売上処理繰返し on leaves 売上連続処理FLAG at 1. Without the reset here, a test's result would depend on
    // which test ran before it.
    売上連続処理FLAG = 0;
    連続処理初回済み = 0;
    カスタマディスプレイ異常FLAG = 0;
    // The clock stands still at 09:05 on the working date, so a memo that carries the time, such
    // as "フリー客 : 04/15 09:05", can be compared as a whole text.
    伝票時計設定([] { return QDateTime(QDate(2026, 4, 15), QTime(9, 5)); });
  }
  // The clock function is global too; taking it out again keeps the frozen time from outlasting
  // this environment.
  ~伝票環境() { 伝票時計設定(nullptr); }
};

// The kind goes into the global 現在処理項目 before the screen is constructed, and is also handed to
// 新規入力. The caller owns the screen, and when 親 is given the screen has to be destroyed before it:
// a Qt parent deletes its children, and the unique_ptr would then delete the screen a second time.
std::unique_ptr<SlipScreen> 開く(const QString& 処理項目, QWidget* 親 = nullptr) {
  現在処理項目 = 処理項目;
  auto s = std::make_unique<SlipScreen>(親);
  QString mode = "通常入力";
  s->新規入力(処理項目, mode);
  // focus moves and leaving a box need the window active
  s->activateWindow();
  // A window that does not become active gives a warning and not a failure. If a focus check fails
  // further on, this line in the log points to the cause.
  if (!QTest::qWaitForWindowActive(s.get())) qWarning("slip screen not active");
  return s;
}

// The same telephone number is stored twice, as plain digits in 電話番号 and with hyphens in 電話番号2.
// The search by telephone types the plain digits, while the screen's label is expected to show the
// hyphenated form.
void 顧客追加(const QString& id, const QString& かな, const QString& 氏名, const QString& 客層) {
  db::exec(共通接続,
           "INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 電話番号, 電話番号2, 客層, 新住所) VALUES (?, ?, ?, ?, ?, ?, ?)",
           {id, かな, 氏名, "0312345678", "03-1234-5678", 客層, "東京都千代田区1-1"});
}

// Products of class 食品: two apples of one name at two costs, a mandarin
// and a provisional pear.
void 商品群追加() {
  db::exec(共通接続, "INSERT INTO MT_分類1 (分類1ID, かな1名, 分類1名) VALUES ('0001', 'ｼｮｸﾋﾝ', '食品')");
  // The prices with tax are 10 percent above those without: 300 and 330, 400 and 440, 500 and 550.
  // The two apples share name and prices and differ in cost, 150 against 180, so the cost tells
  // which ID was chosen. The mark 仮 on the pear brings up a question that the test has to answer.
  db::exec(共通接続,
           "INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 売り価格, 税込売価, 分類1ID, 管理, 仮登録印) VALUES "
           "('100001', 'りんご', 150, 300, 330, '0001', 1, NULL), ('100002', 'みかん', 200, 400, 440, '0001', 1, NULL), "
           "('100003', 'りんご', 180, 300, 330, '0001', 1, NULL), ('100004', 'なし', 250, 500, 550, '0001', 1, '仮')");
}

// Types into the box, then Enter.
void 打ってEnter(QLineEdit* e, const QString& 文) {
  // Selecting the old text first makes the first typed character replace it. The characters travel
  // as the text of the event, with Key_unknown as the key, so kana reach the box just as digits
  // do. A press and a release are sent for each, as a keyboard would.
  e->setFocus();
  e->selectAll();
  for (QChar c : 文) {
    QTest::sendKeyEvent(QTest::Press, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
  QTest::keyClick(e, Qt::Key_Return);
}

// Where Tab goes from w.
QWidget* 次の欄(QWidget* w) {
  // Follows the focus chain the way Tab does, passing over widgets that do not take focus by Tab,
  // are hidden or are disabled. The chain is a ring, so the loop ends at w itself when nothing
  // else qualifies, and w is then the result.
  QWidget* n = w->nextInFocusChain();
  while (n != w && !(n->focusPolicy() & Qt::TabFocus && n->isVisibleTo(w->window()) && n->isEnabled()))
    n = n->nextInFocusChain();
  return n;
}

// These two read the placement that control_array holds, as doubles, and not the widget's geometry
// in pixels. Expected figures such as 11595 or 6680 therefore do not change with the desktop's
// scaling.
double 左(QWidget* w) { return control_array::配置値(w).left(); }
double 幅(QWidget* w) { return control_array::配置値(w).width(); }

}  // namespace

// The tests share no members. Each one declares its environment ahead of the screen, so the screen
// is destroyed first, while the books and the responder it may still use exist.
class TestSlipScreen : public QObject {
  Q_OBJECT
 private slots:
  void eachKindOpensWithItsCaptionsAndPresets_data() {
    QTest::addColumn<QString>("kind");
    // "title" is the heading inside the screen and "caption" is the text of the window's title
    // bar; the two differ in wording and are checked separately.
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("partyLabel");
    QTest::addColumn<bool>("staff");
    QTest::addColumn<bool>("partyBox");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("taxBox");
    QTest::addColumn<bool>("invoiceName");
    QTest::addColumn<QString>("costName");
    QTest::newRow("売上") << "売上" << "売上げ の 処理" << "販売した商品を入力します" << "販売した商品の入力" << "氏 名"
                        << true << true << "" << true << true << "売上原価";
    QTest::newRow("仕入") << "仕入" << "仕入 の 処理" << "仕入れた商品を入力します" << "仕入れた商品の入力" << "社 名"
                        << false << true << "" << true << false << "仕入総額";
    // The party label here is one full-width space, which is not the same as an empty text in the
    // comparison. The code is preset because no party is entered in a stock adjustment; 200000 is
    // also the ID of the free supplier フリー仕入先 that a purchase can carry.
    QTest::newRow("在庫調整") << "在庫調整" << "在庫調整の処理" << "在庫商品の過不足 調整します" << "商品過不足分の入力"
                            << "　" << false << false << "200000" << false << false << "仕入総額";
  }
  void eachKindOpensWithItsCaptionsAndPresets() {
    QFETCH(QString, kind);
    伝票環境 env;
    auto s = 開く(kind);
    QTEST(s->Lblタイトル->text(), "title");
    QTEST(s->windowTitle(), "caption");
    QTEST(s->Frm在庫枠->title(), "frame");
    QTEST(s->Lbl社氏名名->text(), "partyLabel");
    QTEST(s->Txt担当者->isVisible(), "staff");
    QTEST(s->Txtかな名->isEnabled(), "partyBox");
    // The same column is compared with the label and, on the next line, with the state, so that
    // the code shown and the code held cannot drift apart.
    QTEST(s->Lbl社氏名コード->text(), "code");
    QTEST(s->状態().伝票仕客ID, "code");
    QTEST(s->Check消費税計上->isVisible(), "taxBox");
    QTEST(s->Txt請求書用品名[0]->isVisible(), "invoiceName");
    QTEST(s->Lbl仕入総額名->text(), "costName");
    // The boxes show the working date in era form: 2026 is the eighth year of Reiwa, hence R08,
    // followed by the month and the day with two digits.
    QCOMPARE(s->Txt年->text(), "R08");
    QCOMPARE(s->Txt月->text(), "04");
    QCOMPARE(s->Txt日->text(), "15");
    QVERIFY(s->Option月度当月->isChecked());
    QCOMPARE(s->Txt月度->text(), "R08 04");
    QVERIFY(s->Txt日->hasFocus());
    QVERIFY(!s->Check売上連続処理->isVisible());
    QVERIFY(!s->Com伝票削除->isVisible());
    QCOMPARE(s->Option内税[0]->isEnabled(), kind == "売上");
    QCOMPARE(s->Lbl売単価[0]->isVisible(), kind == "売上");
    QCOMPARE(s->Txt税込額[0]->isVisible(), kind != "在庫調整");
    if (kind == "在庫調整") {
      QCOMPARE(s->Txtかな名->text(), "ｻﾞｲｺﾁｮｳｾｲ");
      QCOMPARE(s->Lbl社氏名->text(), "在庫過不足調整");
      QCOMPARE(s->状態().自動摘要文, "在庫の過不足を調整");
      QVERIFY(!s->Combo1->isEnabled());
    }
    if (kind == "仕入") QCOMPARE(s->Lbl差益名->text(), "税総額");
    // The cast gives both sides of QCOMPARE the field's own type. A slip on which no department
    // has been entered holds 9999 here, whichever kind it is.
    QCOMPARE(s->状態().部門ID, int16_t(9999));
    QCOMPARE(s->状態().割賦.商品ID, "000000");
  }

  void goodsFrameDesigns_data() {
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<double>("bar");
    QTest::addColumn<bool>("hscroll");
    QTest::addColumn<double>("pitch");
    QTest::addColumn<int>("canvas");
    // The canvas height is thirty lines at the row's pitch plus 25: 30 × 550 + 25 = 16525 in the
    // two-row design, and 30 × 245 + 25 = 7375 in the one-row design. A change of pitch or of line
    // count has to change this column with it.
    QTest::newRow("新: two rows") << "新" << "２行" << 11595.0 << false << 550.0 << 16525;
    QTest::newRow("旧: one row") << "旧" << "１行" << 16495.0 << true << 245.0 << 7375;
    // A blank flag has to give the same design as 旧, so a book whose setting is empty opens with
    // one row per line.
    QTest::newRow("blank: one row") << " " << "１行" << 16495.0 << true << 245.0 << 7375;
  }
  void goodsFrameDesigns() {
    QFETCH(QString, flag);
    QFETCH(double, pitch);
    伝票環境 env;
    // The design is settled while the screen opens, so the flag has to be stored before 開く runs.
    設定値書込み("仕入売上処理新旧FLAG", flag);
    auto s = 開く("売上");
    QTEST(s->Lbl商品行数->text(), "rows");
    QTEST(幅(s->Pictureラベル欄), "bar");
    QTEST(s->HScroll1->isVisible(), "hscroll");
    QTEST(int(control_array::配置値(s->Picture商品内側).height()), "canvas");
    // The largest scroll value is the part of the canvas that does not fit into its outer frame. A
    // smaller range would leave the last lines out of reach, and a larger one would scroll past
    // the end.
    QCOMPARE(s->VScroll商品->maximum(), int(control_array::配置値(s->Picture商品内側).height() -
                                              control_array::配置値(s->Picture商品外側).height()));
    QCOMPARE(control_array::配置値(s->Picture一商品分[1]).top(), pitch);
    QCOMPARE(control_array::配置値(s->Picture一商品分[29]).top(), 29 * pitch);
    QCOMPARE(s->Lbl商品番号[29]->text(), "30");
    // The array reaches beyond the thirty lines offered: index 29 carries the number 30, and index
    // 30 exists but has to stay hidden.
    QVERIFY(!s->Picture一商品分[30]->isVisible());
    // every line's boxes stand under their headings
    QCOMPARE(左(s->Txt税込額[7]), 左(s->Lbl税込額名));
    QCOMPARE(幅(s->Txt商品メモ[7]), 幅(s->Lbl商品メモ));
    // tab order runs through line 0's boxes, then line 1's
    QCOMPARE(次の欄(s->Check売上連続処理), s->Txt型式[0]);
    QCOMPARE(次の欄(s->Txt型式[0]), s->TXT単価[0]);
    // The invoice name is the last stop of a line, so Tab goes from there to the product box of
    // the next line.
    QCOMPARE(次の欄(s->Txt請求書用品名[0]), s->Txt型式[1]);
    QVERIFY(!s->Com商品の検索->isEnabled());
  }

  void theGoodsStayInViewWhenTheGridShiftsSideways_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("box");
    QTest::newRow("sale, goods memo") << "売上" << "Txt商品メモ";
    QTest::newRow("sale, invoice name") << "売上" << "Txt請求書用品名";
    QTest::newRow("purchase, goods memo") << "仕入" << "Txt商品メモ";
  }
  // In the one-row design the grid shifts to the boxes at the right end of
  // the line; the product's name stays whole beside the line numbers, and
  // the goods buttons under the grid never cover the totals.
  void theGoodsStayInViewWhenTheGridShiftsSideways() {
    QFETCH(QString, kind);
    QFETCH(QString, box);
    伝票環境 env;
    設定値書込み("仕入売上処理新旧FLAG", "旧");
    auto s = 開く(kind);
    s->Lbl商品ID[0]->setText("1001");
    s->Txt型式[0]->setText("りんご");
    // The cast brings both arms of the conditional to one pointer type; the boxes are used here
    // just as widgets that take the focus.
    QWidget* 右端 = box == "Txt商品メモ" ? static_cast<QWidget*>(s->Txt商品メモ[0]) : s->Txt請求書用品名[0];
    右端->setFocus();
    // The shift is a consequence of the focus move and may need a turn of the event loop, so the
    // test waits for position 1 before it measures anything.
    QTRY_COMPARE(s->HScroll1->value(), 1);
    QCoreApplication::processEvents();
    QWidget* 枠 = s->Frm在庫枠;
    // The name box, the line numbers and the scroll bar do not share one parent. Mapping them into
    // the frame gives rectangles that can be compared with each other.
    const auto 枠内 = [枠](QWidget* w) { return QRect(w->mapTo(枠, QPoint(0, 0)), w->size()); };
    const QRect 品名 = 枠内(s->Txt型式[0]);
    // The name box has to lie strictly between the last pixel column of the line numbers and the
    // first one of the vertical scroll bar. QRect::right() is the last column inside the
    // rectangle, so touching either neighbour fails too.
    const int 左端 = 枠内(s->Picture商品行番号).right(), 右端欄 = 枠内(s->VScroll商品).left();
    QVERIFY2(品名.left() > 左端 && 品名.right() < 右端欄,
             qPrintable(QString("name box %1..%2 between %3 and %4").arg(品名.left()).arg(品名.right()).arg(左端).arg(右端欄)));
    QVERIFY(右端->isVisible());
    // Three totals are checked against three buttons. A pair with a hidden member is passed over,
    // because which of them are shown depends on the kind, and a hidden widget covers nothing.
    for (QLabel* 合計 : {s->Lbl税抜き合計, s->Lbl税込合計, s->Lbl在庫合計名})
      for (QPushButton* b : {s->Com商品の検索, s->Com商品の新規登録, s->Com品内訳メモ})
        if (b->isVisible() && 合計->isVisible())
          QVERIFY2(!QRect(b->mapTo(s.get(), QPoint(0, 0)), b->size())
                        .intersects(QRect(合計->mapTo(s.get(), QPoint(0, 0)), 合計->size())),
                   qPrintable(b->objectName() + " covers " + 合計->objectName()));
  }

  void theHeadingsEndAtTheGridsRightEdge_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("shift");
    QTest::newRow("sale") << "売上" << 0;
    QTest::newRow("sale, shifted to the memo") << "売上" << 1;
    QTest::newRow("purchase") << "仕入" << 0;
  }
  // A window narrower than the grid shows the headings up to the scroll bar:
  // nothing of a further heading stands in the strip above it.
  void theHeadingsEndAtTheGridsRightEdge() {
    QFETCH(QString, kind);
    QFETCH(int, shift);
    伝票環境 env;
    設定値書込み("仕入売上処理新旧FLAG", "旧");
    auto s = 開く(kind);
    // 12450 is the least width the window can take, so this is the narrowest view of the grid,
    // where the headings run furthest past the bar.
    s->resize(screen::twipsToPixelsX(12450), screen::twipsToPixelsY(9300));
    if (shift) {
      s->Txt商品メモ[0]->setFocus();
      QTRY_COMPARE(s->HScroll1->value(), 1);
    }
    QCoreApplication::processEvents();
    QWidget* 枠 = s->Frm在庫枠;
    const int 棒左 = s->VScroll商品->mapTo(枠, QPoint(0, 0)).x();
    const QRect 帯(s->Pictureラベル欄->mapTo(枠, QPoint(0, 0)), s->Pictureラベル欄->size());
    // The strip of headings has to reach past the bar's left edge, or the pixel loop below would
    // have nothing to examine and would prove nothing.
    QVERIFY(帯.right() > 棒左);
    // No heading's letters in the strip between the bar's left and the frame's line.
    const QImage 絵 = 枠->grab().toImage();
    // A heading's letter appears as dark pixels, so each pixel right of the bar must have a
    // lightness above 160 on the scale from 0 to 255. The last three columns are left out because
    // the frame draws its own line there.
    for (int y = 帯.top(); y <= 帯.bottom(); ++y)
      for (int x = 棒左; x < 枠->width() - 3; ++x)
        QVERIFY2(QColor(絵.pixel(x, y)).lightness() > 160,
                 qPrintable(QString("a letter at %1, %2 right of the bar at %3").arg(x).arg(y).arg(棒左)));
  }

  // Every box of the totals and of the goods' headings is whole at the
  // desktop's scaling (run at 125, 150 and 200 % too).
  void theBoxesAreWholeAtTheScale_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("sale") << "売上";
    QTest::newRow("purchase") << "仕入";
  }
  void theBoxesAreWholeAtTheScale() {
    QFETCH(QString, kind);
    伝票環境 env;
    auto s = 開く(kind);
    QCoreApplication::processEvents();
    const QImage 絵 = testsupport::窓の絵(s.get());
    // The picture has to carry the window's own pixel ratio; otherwise the edges would be looked
    // for in a rescaled image and not in what the screen shows.
    QCOMPARE(絵.devicePixelRatio(), s->devicePixelRatioF());
    QList<QLabel*> 箱{s->Lbl税抜売価の合計, s->Lbl仕入総額, s->Lbl税込の合計, s->Lbl差益};
    for (QLabel* l : s->Pictureラベル欄->findChildren<QLabel*>())
      if (l->isVisibleTo(s.get()) && l->frameShape() == QFrame::Box) 箱 << l;
    // More than eight means at least nine boxes. Four of them are the totals named above, so at
    // least five framed headings must have been found, and an empty search cannot pass unnoticed.
    QVERIFY(箱.size() > 8);
    // The broken boxes are gathered and reported together, so a single run names them all, where a
    // check inside the loop would stop at the first.
    QStringList 欠け;
    for (QLabel* l : 箱) {
      if (!l->isVisibleTo(s.get())) continue;
      QStringList e = testsupport::欠けた辺(絵, l);
      // The headings stand in a strip that cuts their tops and the ends of
      // the row: their rule under them is what must show.
      if (l->parentWidget() == s->Pictureラベル欄) {
        // A heading that the strip clips is passed over, since its missing edge comes from the
        // clipping and says nothing about the scaling.
        if (l->visibleRegion().boundingRect() != l->rect()) continue;
        // Everything but the bottom edge is struck from the list. A heading reported with "top"
        // alone ends up empty and passes; one with "top" and "bottom" keeps "bottom" and fails.
        e.removeIf([](const QString& 辺) { return 辺 != "bottom"; });
      }
      if (!e.isEmpty()) 欠け << l->objectName() + " " + e.join('/');
    }
    QVERIFY2(欠け.isEmpty(), qPrintable(欠け.join(", ")));
  }

  // A stock adjustment's party box is disabled on cyan: its fixed reading
  // stays legible there.
  void theAdjustmentsPartyBoxReads() {
    伝票環境 env;
    auto s = 開く("在庫調整");
    QLineEdit* 欄 = s->Txtかな名;
    QVERIFY(!欄->isEnabled());
    // The colours are read from the Disabled group, because those are the ones a disabled box is
    // painted with; the other groups may hold different colours.
    QCOMPARE(欄->palette().color(QPalette::Disabled, QPalette::Base), QColor(0, 255, 255));
    // the contrast of the text on its ground, as the web's guidelines reckon it
    const auto 輝度 = [](const QColor& c) {
      // Undoes the gamma curve of one sRGB component, so that the weighted sum in the next line is
      // a linear luminance between 0 for black and 1 for white.
      const auto 成分 = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
      return 0.2126 * 成分(c.redF()) + 0.7152 * 成分(c.greenF()) + 0.0722 * 成分(c.blueF());
    };
    const double 地 = 輝度(欄->palette().color(QPalette::Disabled, QPalette::Base));
    const double 字 = 輝度(欄->palette().color(QPalette::Disabled, QPalette::Text));
    // The lighter of the two goes on top, so the ratio is at least 1 whichever is the text. Cyan
    // has the luminance 0.7152 + 0.0722 = 0.7874; to reach 4.5 on it, the text may have at most
    // 0.8374 / 4.5 - 0.05, about 0.136.
    const double 比 = (std::max(地, 字) + 0.05) / (std::min(地, 字) + 0.05);
    QVERIFY2(比 >= 4.5, qPrintable(QString("contrast %1 of %2 on cyan").arg(比).arg(欄->palette().color(QPalette::Disabled, QPalette::Text).name())));
  }

  void aNormalWindowSnapsBackToItsLeastSize() {
    伝票環境 env;
    auto s = 開く("売上");
    const QSize 最小(screen::twipsToPixelsX(12450), screen::twipsToPixelsY(8625));
    // Width and height are limited independently. Here the width is 40 pixels short and goes back
    // to the least width, while the height, 30 pixels over, stays; the second resize does the
    // reverse.
    s->resize(最小.width() - 40, 最小.height() + 30);
    QCOMPARE(s->size(), QSize(最小.width(), 最小.height() + 30));
    s->resize(最小.width() + 50, 100);
    QCOMPARE(s->size(), QSize(最小.width() + 50, 最小.height()));
  }

  void lineCountButtonSwitchesAndKeepsTheLines() {
    伝票環境 env;
    auto s = 開く("仕入");
    // A text in a line tells a rearrangement of the existing boxes from a rebuild that would lose
    // what was entered.
    s->Txt型式[3]->setText("鉛筆");
    // With no flag written the screen has opened in the one-row design, so the first click leads
    // to two rows and the second back to one. The choice is stored at the click itself, which is
    // why the setting is read while the screen is still open.
    s->Com行数変更->click();
    QCOMPARE(s->Lbl商品行数->text(), "２行");
    QCOMPARE(FUN設定値読込み("仕入売上処理新旧FLAG"), "新");
    QCOMPARE(s->Txt型式[3]->text(), "鉛筆");
    QCOMPARE(左(s->Lbl税率名), 6680.0);
    QCOMPARE(左(s->Lbl商品メモ), 7130.0);
    // the one-row font sizes stay
    QCOMPARE(s->Lbl前残名->font().pointSize(), 8);
    s->Com行数変更->click();
    QCOMPARE(FUN設定値読込み("仕入売上処理新旧FLAG"), "旧");
    QCOMPARE(左(s->Lbl請求書用の品名), 14115.0);
  }

  void monthOptionFollowsTheClosingDay_data() {
    QTest::addColumn<QString>("day");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("option");
    using L = QList<int>;
    // The months rest on the closing day 0420 that the test sets. The 20th still belongs to April,
    // while the 25th already belongs to May and is shown as 当月; from there 前月 is R08 04 and 次月 is
    // R08 06.
    QTest::newRow("25th: the following month") << "25" << L{} << "R08 05" << "Option月度当月";
    QTest::newRow("25th, previous") << "25" << L{Qt::Key_Up} << "R08 04" << "Option月度前月";
    QTest::newRow("20th stays") << "20" << L{} << "R08 04" << "Option月度当月";
    // Starting at R08 05, Down gives 06, Up gives 05 and PageUp gives 04. The last Up stays at 04,
    // because the options end at 前月 and do not wrap round. PageUp and PageDown act like Up and
    // Down.
    QTest::newRow("next, then up twice and once more")
        << "25" << L{Qt::Key_Down, Qt::Key_Up, Qt::Key_PageUp, Qt::Key_Up} << "R08 04" << "Option月度前月";
    QTest::newRow("next") << "25" << L{Qt::Key_PageDown, Qt::Key_Down} << "R08 06" << "Option月度次月";
  }
  void monthOptionFollowsTheClosingDay() {
    QFETCH(QString, day);
    QFETCH(QList<int>, keys);
    QFETCH(QString, option);
    伝票環境 env;
    // The month table has to be in the book before the screen opens. The closing day set here is
    // what moves the 25th into the following month.
    testsupport::月度設定("202601", "202612", "0420", 1);
    auto s = 開く("売上");
    s->Txt日->setFocus();
    s->Txt日->setText(day);
    QTest::keyClick(s->Txt日, Qt::Key_Return);
    QVERIFY(s->Txt月度->hasFocus());
    // The three options show while the month area has the focus, and the check at the end expects
    // them hidden once Enter has moved on to the slip number.
    QVERIFY(s->Option月度当月->isVisible());
    for (int k : keys) QTest::keyClick(s->Txt月度, Qt::Key(k));
    QTEST(s->Txt月度->text(), "month");
    QVERIFY(s->findChild<QRadioButton*>(option)->isChecked());
    QTest::keyClick(s->Txt月度, Qt::Key_Return);
    QVERIFY(s->Txt伝票番号->hasFocus());
    QVERIFY(!s->Option月度当月->isVisible());
  }

  // The three month options stand one above the other, clear of each
  // other and of the date beside them.
  void monthOptionsStandApart() {
    伝票環境 env;
    auto s = 開く("売上");
    const QString 重なり = testsupport::丸印の重なり({s->Option月度前月, s->Option月度当月, s->Option月度次月},
                                                   s->findChild<QLabel*>("Label日付"));
    QVERIFY2(重なり.isEmpty(), qPrintable(重なり));
  }


  void dateBoxesRewriteAndRefuse() {
    伝票環境 env;
    auto s = 開く("売上");
    // month 2 with day 31: the last day of February
    s->Txt月->setFocus();
    // Both texts are set while the focus is in the month box, so leaving that box is what starts
    // the check. 2026 is not a leap year, so day 31 in month 2 becomes 28.
    s->Txt日->setText("31");
    s->Txt月->setText("2");
    s->Txt日->setFocus();
    QCOMPARE(s->Txt月->text(), "02");
    QCOMPARE(s->Txt日->text(), "28");
    // arrows step the day and leave the month box alone
    QTest::keyClick(s->Txt日, Qt::Key_Down);
    // The day after 02/28 is 03/01, so the step carries over into the month of the date, while the
    // accounting month in Txt月度 remains R08 02.
    QCOMPARE(s->Txt月->text(), "03");
    QCOMPARE(s->Txt日->text(), "01");
    QCOMPARE(s->Txt月度->text(), "R08 02");
    // a Western year is rewritten in era form
    s->Txt年->setFocus();
    s->Txt年->setText("2010");
    s->Txt月->setFocus();
    // 2010 is the twenty-second year of Heisei, hence H22.
    QCOMPARE(s->Txt年->text(), "H22");
    // an unreadable day comes back with the error message
    s->Txt日->setFocus();
    s->Txt日->setText("45");
    // Clearing the responder before the box is left makes the count below stand for this one
    // refusal. The refused 45 does not stay in the box; the last valid day, 01, returns.
    env.answers.消去();
    s->Txt月度->setFocus();
    QCOMPARE(s->Txt日->text(), "01");
    QCOMPARE(env.answers.件数(), 1);
  }

  // Every box for numbers, codes and dates takes no input method, and reads
  // full-width digits as digits; the kana search keeps kana half-width; the
  // memo and a purchase's product box stay open to Japanese.
  void inputMethodOfTheBoxes_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("index");
    // Adds the columns shared by the input method tests. In the rows below these are the last
    // three values: whether the box accepts an input method, the text committed to it, and the
    // text it must hold afterwards. An index of -1 stands for a box that is not part of an array.
    testsupport::入力方式の列();
    QTest::newRow("year") << "売上" << "Txt年" << -1 << false << "Ｒ８" << "R8";
    QTest::newRow("month") << "売上" << "Txt月" << -1 << false << "０４" << "04";
    QTest::newRow("day") << "売上" << "Txt日" << -1 << false << "０１" << "01";
    QTest::newRow("month area") << "売上" << "Txt月度" << -1 << false << "Ｒ０８　０４" << "R08 04";
    QTest::newRow("staff by code or name") << "売上" << "Txt担当者" << -1 << true << "鈴木" << "鈴木";
    QTest::newRow("purchase price") << "仕入" << "TXT単価" << 0 << false << "８０００" << "8000";
    QTest::newRow("quantity") << "売上" << "Txt入出庫数" << 1 << false << "１" << "1";
    QTest::newRow("amount before tax") << "売上" << "Txt税抜額" << 2 << false << "１，０００" << "1,000";
    QTest::newRow("amount with tax") << "仕入" << "Txt税込額" << 0 << false << "１１００" << "1100";
    QTest::newRow("tax rate") << "売上" << "Txt課税率" << 0 << false << "８" << "8";
    QTest::newRow("payment amount") << "売上" << "Txt金額欄" << 0 << false << "５０００" << "5000";
    QTest::newRow("payment tax") << "仕入" << "Txt税金額欄" << 1 << false << "５００" << "500";
    // Hiragana here and katakana in the next row both become half-width kana, in which the voiced
    // mark is a character of its own: やまだ has three characters and ﾔﾏﾀﾞ four.
    QTest::newRow("kana search of a purchase") << "仕入" << "Txtかな名" << -1 << true << "やまだ" << "ﾔﾏﾀﾞ";
    QTest::newRow("kana search of a sale") << "売上" << "Txtかな名" << -1 << true << "ヤマダ" << "ﾔﾏﾀﾞ";
    // Unlike the boxes for numbers, the product box keeps full-width letters as they were
    // committed, although it too takes no input method. The same holds in the three kinds.
    QTest::newRow("scanned product in a sale") << "売上" << "Txt型式" << 0 << false << "ＡＢＣ" << "ＡＢＣ";
    QTest::newRow("scanned product in a purchase") << "仕入" << "Txt型式" << 0 << false << "ＡＢＣ" << "ＡＢＣ";
    QTest::newRow("scanned product in a stock adjustment") << "在庫調整" << "Txt型式" << 0 << false << "ＡＢＣ" << "ＡＢＣ";
    QTest::newRow("memo") << "売上" << "Txt摘要文" << -1 << true << "山田様　２台" << "山田様　２台";
    // The digits are narrowed and the kana is dropped, so one commit may be partly accepted.
    QTest::newRow("slip number") << "売上" << "Txt伝票番号" << -1 << false << "１２あ" << "12";
  }
  void inputMethodOfTheBoxes() {
    QFETCH(QString, kind);
    QFETCH(QString, box);
    QFETCH(int, index);
    伝票環境 env;
    auto s = 開く(kind);
    testsupport::欄の入力方式確認(testsupport::名の欄(s.get(), box, index));
  }

  // A day typed in full width is the day, not a wrong date.
  void fullWidthDayIsTheDay() {
    伝票環境 env;
    auto s = 開く("売上");
    s->Txt日->setFocus();
    s->Txt日->clear();
    // The commit reaches the box as an input method event and not as key presses. If ０３ were not
    // read as 03, leaving the box would bring up the error message, which the count of zero rules
    // out.
    testsupport::入力方式で確定(s->Txt日, "０３");
    env.answers.消去();
    s->Txt月度->setFocus();
    QCOMPARE(env.answers.件数(), 0);
    QCOMPARE(s->Txt日->text(), "03");
  }

  void slipNumberTakesTenCharacters() {
    伝票環境 env;
    auto s = 開く("仕入");
    s->Txt伝票番号->setFocus();
    // Eleven characters are typed and the eleventh is dropped. The Backspace that follows shows
    // that a full box still accepts editing keys.
    QTest::keyClicks(s->Txt伝票番号, "12345678901");
    QCOMPARE(s->Txt伝票番号->text(), "1234567890");
    QTest::keyClick(s->Txt伝票番号, Qt::Key_Backspace);
    QCOMPARE(s->Txt伝票番号->text(), "123456789");
    // a purchase goes to the party box while it is empty
    QTest::keyClick(s->Txt伝票番号, Qt::Key_Return);
    QVERIFY(s->Txtかな名->hasFocus());
  }

  // Ten characters however they come: a paste or a commit keeps what fits.
  void slipNumberHoldsTenPastedOrCommitted_data() {
    QTest::addColumn<bool>("paste");
    QTest::newRow("pasted") << true;
    QTest::newRow("committed") << false;
  }
  void slipNumberHoldsTenPastedOrCommitted() {
    QFETCH(bool, paste);
    伝票環境 env;
    auto s = 開く("売上");
    s->Txt伝票番号->setFocus();
    // Two places are taken before the paste or commit, so eight of its twelve characters fit: 12
    // and ABCDEFGH. The text is cut at the limit and not refused as a whole.
    QTest::keyClicks(s->Txt伝票番号, "12");
    if (paste) {
      QApplication::clipboard()->setText("ABCDEFGHIJKL");
      s->Txt伝票番号->paste();
    } else {
      testsupport::入力方式で確定(s->Txt伝票番号, "ABCDEFGHIJKL");
    }
    QCOMPARE(s->Txt伝票番号->text(), "12ABCDEFGH");
  }

  void staffByCodeOrName_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("committed");
    QTest::newRow("code") << "3" << "鈴木" << 3 << "" << false;
    QTest::newRow("name") << "鈴木" << "鈴木" << 3 << "" << false;
    QTest::newRow("unknown code") << "7" << "7" << 0 << "7 の コードに 該当する 担当者は 存在しません。" << false;
    QTest::newRow("unknown name") << "佐藤" << "佐藤" << 0 << "佐藤 の 名前の 担当者は 存在しません。" << false;
    // full-width digits, as an input method that is on commits them
    QTest::newRow("１ committed") << "１" << "担当者1" << 1 << "" << true;
    QTest::newRow("２ committed") << "２" << "田中" << 2 << "" << true;
    QTest::newRow("１２ committed") << "１２" << "高橋" << 12 << "" << true;
    QTest::newRow("７ committed") << "７" << "７" << 0 << "７ の コードに 該当する 担当者は 存在しません。" << true;
    // The staff name in the book ends in a half-width 1, and a name typed with a full-width １ has
    // to find it. When the search fails, as in the next row, box and message keep the text just as
    // it was typed.
    QTest::newRow("担当者１ committed") << "担当者１" << "担当者1" << 1 << "" << true;
    QTest::newRow("担当者９ committed") << "担当者９" << "担当者９" << 0 << "担当者９ の 名前の 担当者は 存在しません。"
                                      << true;
  }
  void staffByCodeOrName() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(bool, committed);
    伝票環境 env;
    // Codes 2, 3 and 12 are added here; 担当者1 with code 1 comes with the temporary books. Having
    // both 2 and 12 shows that １２ is read as a whole number.
    db::exec(共通接続, "INSERT INTO 担当者 VALUES (3, '鈴木', 3, '1'), (2, '田中', 2, '1'), (12, '高橋', 12, '1')");
    設定値書込み("部門区分利用", "1");
    auto s = 開く("売上");
    s->Txt担当者->setFocus();
    QVERIFY(s->Com担当者参照->isVisible());
    if (committed) {
      s->Txt担当者->clear();
      testsupport::入力方式で確定(s->Txt担当者, typed);
      // The box keeps the committed text until Enter, because it takes names as well as codes; the
      // digits are narrowed when the staff member is looked up.
      QCOMPARE(s->Txt担当者->text(), typed);
    } else {
      s->Txt担当者->setText(typed);
    }
    QTest::keyClick(s->Txt担当者, Qt::Key_Return);
    QTEST(s->Txt担当者->text(), "shown");
    QTEST(int(s->状態().担当者ID), "id");
    QCOMPARE(env.answers.本文一覧(), message.isEmpty() ? QStringList() : QStringList{message});
    // The focus goes on to the department box only after a successful search. After a message it
    // stays away from there, and the staff ID is 0.
    QCOMPARE(s->Txt部門->hasFocus(), message.isEmpty());
  }

  void departmentByCode_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("typed") << "2";
    QTest::newRow("committed full-width") << "２";
  }
  void departmentByCode() {
    QFETCH(QString, typed);
    伝票環境 env;
    設定値書込み("部門区分利用", "1");
    auto s = 開く("売上");
    QVERIFY(s->Txt部門->isVisible());
    s->Txt部門->setFocus();
    s->Txt部門->clear();
    // The plain 2 of the first row takes the same road through a commit, so the two rows differ in
    // nothing but the width of the digit. Enter turns the code into the department's name and puts
    // its number into the state.
    testsupport::入力方式で確定(s->Txt部門, typed);
    QTest::keyClick(s->Txt部門, Qt::Key_Return);
    QCOMPARE(s->Txt部門->text(), "部門2");
    QCOMPARE(s->状態().部門ID, int16_t(2));
    QVERIFY(s->Txtかな名->hasFocus());
  }

  void partyComesInByEachRoad_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("list");
    // The text expected in the caller's own string after the call: 仕客呼出し writes back into its
    // argument. The card number 0000001001239 becomes 100123, its seventh to twelfth digits, while
    // a reading or a telephone number stays as typed.
    QTest::addColumn<QString>("caller");
    QTest::newRow("code") << "100123" << false << "100123";
    QTest::newRow("customer card") << "0000001001239" << false << "100123";
    QTest::newRow("reading") << "ﾔﾏﾀﾞ" << true << "ﾔﾏﾀﾞ";
    // The leading slash marks the digits as a telephone number. Like a reading, it leads through
    // the pick list, whereas a code or a card finds the customer directly.
    QTest::newRow("telephone") << "/0312345678" << true << "/0312345678";
  }
  void partyComesInByEachRoad() {
    QFETCH(QString, typed);
    QFETCH(bool, list);
    伝票環境 env;
    顧客追加("100123", "ﾔﾏﾀﾞﾀﾛｳ", "山田太郎", "A");
    db::exec(共通接続, "INSERT INTO 売価掛率TBL VALUES ('A', 90)");
    auto s = 開く("売上");
    bool opened = false;
    // The action has to be prepared before 仕客呼出し, which does not return until the list is closed.
    // Where no list is expected nothing is prepared, and the flag stays false.
    if (list)
      testsupport::開いたら<MasterPicker>([&](MasterPicker* p) {
        opened = true;
        p->Com決定->click();
      });
    QString v = typed;
    s->仕客呼出し(v);
    QCOMPARE(opened, list);
    QTEST(v, "caller");
    QCOMPARE(s->状態().伝票仕客ID, "100123");
    QCOMPARE(s->Lbl社氏名コード->text(), "100123");
    QCOMPARE(s->Lbl社氏名->text(), "山田太郎");
    QCOMPARE(s->Txtかな名->text(), "ﾔﾏﾀﾞﾀﾛｳ");
    QCOMPARE(s->Lbl住所->text(), "東京都千代田区1-1");
    QCOMPARE(s->Lbl電話番号->text(), "03-1234-5678");
    QCOMPARE(s->Lbl客層->text(), "A");
    QCOMPARE(s->Lbl掛率->text(), "： 90.0");
    QCOMPARE(s->Lbl掛前回まで残->text(), "");
    QCOMPARE(s->状態().自動摘要文, "山田太郎");
  }

  void tierWithoutRateAndLongNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tier");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no tier") << "田中" << "" << "田中";
    QTest::newRow("tier without rate row") << "田中" << "Z" << "田中";
    // Seventeen characters of two bytes each make 34 bytes, and the label takes 32, so the last
    // character goes. The next row, with exactly sixteen characters, stands at the limit and stays
    // whole.
    QTest::newRow("34 bytes cut to 16") << "一二三四五六七八九十一二三四五六七" << "" << "一二三四五六七八九十一二三四五六";
    QTest::newRow("32 bytes whole") << "一二三四五六七八九十一二三四五六" << "" << "一二三四五六七八九十一二三四五六";
  }
  void tierWithoutRateAndLongNames() {
    QFETCH(QString, name);
    QFETCH(QString, tier);
    伝票環境 env;
    顧客追加("100123", "ﾀﾅｶ", name, tier);
    auto s = 開く("売上");
    QString v = "100123";
    s->仕客呼出し(v);
    QTEST(s->Lbl社氏名->text(), "shown");
    QCOMPARE(s->Lbl客層->text(), tier);
    // Without a tier, or with a tier that has no row in the rate table, the rate falls back to
    // 100. The automatic memo checked below takes the full name, not the shortened one of the
    // label.
    QCOMPARE(s->Lbl掛率->text(), "： 100.0");
    QCOMPARE(s->状態().自動摘要文, name);
  }

  // A product taken out of a line, or put in place of another, moves the
  // line's amounts (in a purchase from its unit price and quantity), the
  // goods totals, the cost and the cash row at once, before the line is left.
  void aChangedLineMovesTheTotalsAndTheCashRowAtOnce_data() {
    QTest::addColumn<QString>("kind");
    // How the line is changed: F8 and F9 are keys pressed in the product box, 180 goes into the
    // unit price, and any other value is typed as the product. The columns "line" and "totals"
    // hold the amount before and with tax, and "cash" holds the amount and its tax.
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("totals");
    QTest::addColumn<QString>("cost");
    QTest::addColumn<QString>("cash");
    // two apples at 150 bought, 330 sold, each: 300 | 330 bought, 600 | 660 sold
    QTest::newRow("仕入 選択取消") << "仕入" << "とりけし" << "|" << "|" << "" << "|";
    // Two mandarins at 200 cost 400, with 10 percent tax 440, so the cash row shows 400 and 40. In
    // the sale row with the same product the amounts remain 600 and 660, and just the cost moves
    // from 300 to 400.
    QTest::newRow("仕入 別の商品") << "仕入" << "みかん" << "400|440" << "400|440" << "400" << "400|40";
    QTest::newRow("仕入 検索ボタン") << "仕入" << "F9" << "400|440" << "400|440" << "400" << "400|40";
    QTest::newRow("仕入 新規登録") << "仕入" << "F8" << "400|440" << "400|440" << "400" << "400|40";
    // The product stays the apple and its unit price is overtyped: 2 × 180 = 360, with tax 396, so
    // the tax in the cash row is 36.
    QTest::newRow("仕入 仕入単価") << "仕入" << "180" << "360|396" << "360|396" << "360" << "360|36";
    QTest::newRow("仕入 仮登録の商品") << "仕入" << "なし" << "|" << "|" << "" << "|";
    QTest::newRow("売上 選択取消") << "売上" << "とりけし" << "|" << "|" << "" << "|";
    // a sale line keeps the price it shows
    QTest::newRow("売上 別の商品") << "売上" << "みかん" << "600|660" << "600|660" << "400" << "600|60";
  }
  void aChangedLineMovesTheTotalsAndTheCashRowAtOnce() {
    QFETCH(QString, kind);
    QFETCH(QString, road);
    伝票環境 env;
    固定科目ID設定();
    商品群追加();
    // A failing QCOMPARE returns from the test at once, so the hooks are put back by a destructor
    // and not by a last line. They are static and one of them refers to the local map 選択, which
    // must not be used after the test has ended.
    struct 窓口戻し {
      ~窓口戻し() { SlipScreen::窓口初期化(); }
    } 戻し;
    // Stands in for the product search: the text typed gives the ID chosen. The empty key serves
    // the F9 road, which passes no text. とりけし is not listed, so value() gives an empty ID, as when
    // the choice is cancelled.
    const QMap<QString, QString> 選択{{"りんご", "100001"}, {"みかん", "100002"}, {"", "100002"}, {"なし", "100004"}};
    SlipScreen::窓口.選択 = [&](const QString&, const QString& 文字, const QString&, const QString&) {
      return 選択.value(文字);
    };
    SlipScreen::窓口.新規登録 = [](const QString&, const QString&) { return QString("100002"); };
    auto s = 開く(kind);
    if (kind == "仕入")
      s->社氏名読込み表示_売上仕入("200000");
    else
      s->setWalkInCustomer("100000");
    // The cash row is found through the state and not by a fixed index. The check for a negative
    // value has to come before the index is used on the payment arrays below.
    const int c = s->状態().現金行位置;
    QVERIFY(c >= 0);
    // Reads the boxes afresh at each call, in the order of the expected columns, so one function
    // serves both the starting figures and the changed ones.
    auto 数字 = [&] {
      return QStringList{s->Txt税抜額[0]->text() + "|" + s->Txt税込額[0]->text(),
                         s->Lbl税抜き合計->text() + "|" + s->Lbl税込合計->text(), s->Lbl仕入総額->text(),
                         s->Txt金額欄[c]->text() + "|" + s->Txt税金額欄[c]->text()};
    };
    打ってEnter(s->Txt型式[0], "りんご");
    打ってEnter(s->Txt入出庫数[0], "2");
    if (kind == "売上") QTest::keyClick(s->Txt税込額[0], Qt::Key_Return);
    // The starting point for two apples: bought 2 × 150 = 300, with tax 330; sold 2 × 300 = 600,
    // with tax 660, at a cost of 300. Checking it first makes sure that the later figures come
    // from the change.
    const QStringList 前 = kind == "仕入" ? QStringList{"300|330", "300|330", "300", "300|30"}
                                           : QStringList{"600|660", "600|660", "300", "600|60"};
    QCOMPARE(数字(), 前);
    // The answer is queued ahead of the entry, because the question comes up while that keystroke
    // is still being handled.
    env.answers.答え({msgbox::vbNo});  // the provisional pear stays provisional
    if (road == "F9" || road == "F8") {
      s->Txt型式[0]->setFocus();
      QTest::keyClick(s->Txt型式[0], road == "F9" ? Qt::Key_F9 : Qt::Key_F8);
    } else if (road == "180") {
      打ってEnter(s->TXT単価[0], road);
    } else {
      打ってEnter(s->Txt型式[0], road);
    }
    QVERIFY(s->Txt型式[0]->hasFocus() || s->Txt入出庫数[0]->hasFocus());  // the line not left
    QFETCH(QString, line);
    QFETCH(QString, totals);
    QFETCH(QString, cost);
    QFETCH(QString, cash);
    // The extra parentheses keep the commas of the braced list from being taken as separate macro
    // arguments.
    QCOMPARE(数字(), (QStringList{line, totals, cost, cash}));
  }

  void barcodeOnAPurchaseIsRefused() {
    伝票環境 env;
    auto s = 開く("仕入");
    QString v = "0000002000001";
    s->Txtかな名->setText("ﾌﾘｰｼｲﾚ");
    s->仕客呼出し(v);
    QCOMPARE(env.answers.本文一覧(), QStringList{"バーコード入力は仕入先呼出しには利用出来ません"});
    // The code has the shape of the customer card that a sale accepts, with 200000 as its seventh
    // to twelfth digits. In a purchase it is refused, and the caller's string is not shortened to
    // those six digits.
    QCOMPARE(v, "0000002000001");
    QCOMPARE(s->状態().伝票仕客ID, "200000");
    QCOMPARE(s->Lbl社氏名->text(), "フリー仕入先");
    QVERIFY(s->Check消費税計上->isChecked());
  }

  void cancelledPickListKeepsTheParty() {
    伝票環境 env;
    顧客追加("100123", "ﾔﾏﾀﾞﾀﾛｳ", "山田太郎", "");
    auto s = 開く("売上");
    // The full reading in the box is where the party that must remain comes from. The search for
    // ﾔﾏ then opens the list, and cancelling it must leave ID and name as they were.
    s->Txtかな名->setText("ﾔﾏﾀﾞﾀﾛｳ");
    testsupport::開いたら<MasterPicker>([](MasterPicker* p) { p->Comキャンセル->click(); });
    QString v = "ﾔﾏ";
    s->仕客呼出し(v);
    QCOMPARE(s->状態().伝票仕客ID, "100123");
    QCOMPARE(s->Lbl社氏名->text(), "山田太郎");
  }

  // A scanned code that reaches the party's kana box composed by an input
  // method that is on (the scanner's Enter only commits it) is refused with
  // the warning; a customer code committed so is the code.
  void scannedCodeWithTheInputMethodOnIsRefused_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");  // "=" before it: typed, else committed
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("left");
    const QString 売上文 = "バーコード入力の場合は\r\r日本語入力モードを OFFにして下さい";
    QTest::newRow("kana keyboard form") << "売上" << "=ﾜﾜﾜﾜﾜﾜ1234567" << 売上文 << "";
    // Thirteen, eight or twelve committed digits count as a scanned code: the warning comes and
    // the box is emptied. The six digits of the last row are a customer code, so they stay and are
    // narrowed to 100001.
    QTest::newRow("13 digits committed") << "売上" << "４９０１２３４５６７８９４" << 売上文 << "";
    QTest::newRow("8 digits committed") << "売上" << "４９０１２３４５" << 売上文 << "";
    QTest::newRow("12 digits of UPC-A committed") << "売上" << "０３６０００２９１４５２" << 売上文 << "";
    QTest::newRow("into a purchase") << "仕入" << "４９０１２３４５６７８９４"
                                     << "バーコード入力は仕入先呼出しには利用出来ません" << "";
    QTest::newRow("a customer code committed") << "売上" << "１００００１" << "" << "100001";
  }
  void scannedCodeWithTheInputMethodOnIsRefused() {
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    伝票環境 env;
    auto s = 開く(kind);
    s->Txtかな名->setFocus();
    if (typed.startsWith('='))
      s->Txtかな名->setText(typed.mid(1));
    else
      testsupport::入力方式で確定(s->Txtかな名, typed);
    // The message may come only after the event has been handled, hence the waiting form of the
    // comparison.
    QTRY_COMPARE(env.answers.本文一覧(), message.isEmpty() ? QStringList() : QStringList{message});
    QTEST(s->Txtかな名->text(), "left");
  }

  // The slip is a window of its own over the main window; what it opens
  // belongs to the slip, so the slip is active again when that closes
  // rather than the main window behind it.
  void dialogsOpenedFromTheSlipBelongToIt_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("staff picker") << "売上" << "Txt担当者" << int(Qt::Key_F9) << "選択_担当者";
    QTest::newRow("customer list") << "売上" << "Txtかな名" << int(Qt::Key_F9) << "選択_マスター";
    QTest::newRow("new supplier") << "仕入" << "Txtかな名" << int(Qt::Key_F8) << "仕先入力問合";
    QTest::newRow("new product") << "仕入" << "Txt型式" << int(Qt::Key_F8) << "商品_マスター登録";
  }
  void dialogsOpenedFromTheSlipBelongToIt() {
    QFETCH(QString, kind);
    QFETCH(QString, box);
    QFETCH(int, key);
    伝票環境 env;
    db::exec(共通接続, "INSERT INTO 担当者 VALUES (3, '鈴木', 3, '1')");
    // Declared before the screen, so it is destroyed after it. The other way round this parent
    // would delete the slip while the unique_ptr still held it.
    QWidget main;
    const testsupport::暫定 主画面判定(screen_place::主画面判定設定, testsupport::この窓(&main));
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    auto s = 開く(kind, &main);
    QVERIFY(s->isWindow());
    QCOMPARE(s->parentWidget(), &main);
    // A window counts as active while its parent is; wait for the slip itself.
    QTRY_COMPARE(QApplication::activeWindow(), s.get());
    // The product boxes form an array and are reached by index; the other boxes are found by their
    // object name.
    QLineEdit* b = box == "Txt型式" ? s->Txt型式[0] : s->findChild<QLineEdit*>(box);
    QVERIFY(b);
    b->setFocus();
    QString name;
    QWidget* owner = nullptr;
    // The callback just records what opened, and the comparisons follow after the key press. A
    // QCOMPARE inside the lambda would return from the lambda alone and let the test run on.
    testsupport::開いたら残りは棄却<QDialog>([&](QDialog* d) {
      name = d->objectName();
      // The parent may be a box or a frame inside the slip, so its window is what gets compared. A
      // dialog without a parent leaves the owner null and fails the check.
      owner = d->parentWidget() ? d->parentWidget()->window() : nullptr;
    });
    QTest::keyClick(b, Qt::Key(key));
    QTEST(name, "dialog");
    QCOMPARE(owner, s.get());
  }

  // The next sale of continuous sales starts with the documents the
  // workstation presets, not with those the last customer asked for.
  void continuousSalesResetTheDocuments_data() {
    QTest::addColumn<QString>("preset");
    QTest::newRow("no delivery note preset") << "0";
    QTest::newRow("delivery note preset") << "1";
  }
  void continuousSalesResetTheDocuments() {
    QFETCH(QString, preset);
    伝票環境 env;
    端末設定値書込み("売上処理繰返し", "1");
    端末設定値書込み("納品書の発行既定値", preset);
    端末設定値書込み("レシートの発行既定値", "1");
    auto s = 開く("売上");
    // The boxes are set to the opposite of what the reset must give, so a reset that did nothing
    // would fail in both rows.
    s->Check納品書発行->setChecked(preset != "1");
    s->Checkレシート発行->setChecked(false);
    s->Check領収書発行->setChecked(true);
    s->Comクレジット欄入力->show();
    s->売上処理の繰返し実行時の初期化();
    QCOMPARE(s->Check納品書発行->isChecked(), preset == "1");
    QVERIFY(s->Checkレシート発行->isChecked());
    QVERIFY(!s->Check領収書発行->isChecked());
    QVERIFY(!s->Comクレジット欄入力->isVisibleTo(s.get()));
  }

  void continuousSalesStartWithTheWalkInCustomer() {
    伝票環境 env;
    端末設定値書込み("売上処理繰返し", "1");
    // The master record gets another name on purpose. The slip must still show フリー客, so the name
    // of the walk-in customer does not come from this column.
    db::exec(共通接続, "UPDATE MT_顧客台帳 SET 氏名 = '現金客' WHERE 顧客ID = '100000'");
    auto s = 開く("売上");
    QVERIFY(s->Check売上連続処理->isVisible());
    QVERIFY(s->Check売上連続処理->isChecked());
    QCOMPARE(売上連続処理FLAG, int16_t(1));
    QCOMPARE(s->状態().伝票仕客ID, "100000");
    QCOMPARE(s->Lbl社氏名コード->text(), "100000");
    QCOMPARE(s->Lbl社氏名->text(), "フリー客");
    QCOMPARE(s->Txtかな名->text(), "ﾌﾘｰｷｬｸ");
    QCOMPARE(s->Txt担当者->text(), "担当者1");
    QCOMPARE(s->状態().担当者ID, int16_t(1));
    QCOMPARE(s->Txt摘要文->text(), "フリー客 : 04/15 09:05");
    QVERIFY(s->Txt型式[0]->hasFocus());
    // unticked, the next sale starts without a party
    s->Check売上連続処理->setChecked(false);
    // The first screen is gone before the next one opens, so the unticked choice has to be carried
    // over outside the screen.
    s.reset();
    auto next = 開く("売上");
    QVERIFY(!next->Check売上連続処理->isChecked());
    QCOMPARE(next->Lbl社氏名コード->text(), "");
    QVERIFY(next->Txt日->hasFocus());
  }

  void functionKeysOfTheDocumentBoxes_data() {
    QTest::addColumn<QString>("receipt");
    QTest::addColumn<QString>("note");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("ticked");
    // "ticked" is the state after one key press. The boxes start unticked, so true means that the
    // key reached its box, and false that it was ignored because the box is hidden or Shift was
    // held.
    QTest::newRow("F2 flips the receipt") << "1" << "0" << int(Qt::Key_F2) << 0 << "Checkレシート発行" << true;
    QTest::newRow("F3 flips the receipt form") << "1" << "0" << int(Qt::Key_F3) << 0 << "Check領収書発行" << true;
    QTest::newRow("F4 on a hidden box") << "1" << "0" << int(Qt::Key_F4) << 0 << "Check納品書発行" << false;
    QTest::newRow("F4 shown") << "0" << "1" << int(Qt::Key_F4) << 0 << "Check納品書発行" << true;
    QTest::newRow("Shift+F2 passes") << "1" << "0" << int(Qt::Key_F2) << int(Qt::ShiftModifier) << "Checkレシート発行"
                                     << false;
  }
  void functionKeysOfTheDocumentBoxes() {
    QFETCH(QString, receipt);
    QFETCH(QString, note);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, box);
    伝票環境 env;
    端末設定値書込み("レシート印刷有無", receipt);
    端末設定値書込み("納品書の発行有無", note);
    auto s = 開く("売上");
    s->レシート_領収書_納品書_発行可否判断();
    QCOMPARE(s->Checkレシート発行->isVisible(), receipt == "1");
    QCOMPARE(s->Check領収書発行->isVisible(), receipt == "1");
    QCOMPARE(s->Check納品書発行->isVisible(), note == "1");
    s->Txt伝票番号->setFocus();
    QTest::keyClick(s->Txt伝票番号, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTEST(s->findChild<QCheckBox*>(box)->isChecked(), "ticked");
    // The focus is in a text box when the key is pressed; the key must flip its check box without
    // leaving a character behind.
    QCOMPARE(s->Txt伝票番号->text(), "");
  }

  void cancelAsksOnlyAfterThePaymentRows() {
    伝票環境 env;
    auto s = 開く("仕入");
    s->show();
    // No payment row is complete yet, so the slip closes without a question.
    QTest::mouseClick(s->Comキャンセル, Qt::LeftButton);
    QVERIFY(!s->isVisible());
    QCOMPARE(env.answers.件数(), 0);
    s = 開く("仕入");
    s->Txt金額欄[0]->setFocus();
    // F12 in a payment row completes the entry and sets 入力完了FLAG; from then on cancelling asks
    // first.
    QTest::keyClick(s->Txt金額欄[0], Qt::Key_F12);
    QCOMPARE(s->状態().入力完了FLAG, int16_t(1));
    env.answers.答え({msgbox::vbNo});
    // Pressing the button is enough to bring up the question; no release is sent.
    QTest::mousePress(s->Comキャンセル, Qt::LeftButton);
    QCOMPARE(env.answers.本文一覧(), QStringList{"保存(記録)終了してませんが\rキャンセルしてよろしいですか"});
    QCOMPARE(env.answers.記録().first().題名, "キャンセル");
    QVERIFY(s->isVisible());
  }

  // The title bar's close box cancels as 閉じる does: a slip whose payment
  // rows are complete asks first, No keeps it with the focus on 保存.
  void closeBoxAsksAsTheCancelDoes_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("閉じる") << "Comキャンセル";
    QTest::newRow("close box") << "close";
  }
  void closeBoxAsksAsTheCancelDoes() {
    QFETCH(QString, way);
    伝票環境 env;
    auto s = 開く("仕入");
    s->show();
    // Both roads run through the same steps below, so a difference between the button and the
    // close box shows up as a failure of one row.
    const auto 閉じる = [&] {
      if (way == "close") s->close();
      else s->Comキャンセル->click();
    };
    s->Txt金額欄[0]->setFocus();
    QTest::keyClick(s->Txt金額欄[0], Qt::Key_F12);
    QCOMPARE(s->状態().入力完了FLAG, int16_t(1));
    env.answers.答え({msgbox::vbNo});
    閉じる();
    QCOMPARE(env.answers.本文一覧(), QStringList{"保存(記録)終了してませんが\rキャンセルしてよろしいですか"});
    QVERIFY(s->isVisible());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(s->Com保存));
    env.answers.消去();
    env.answers.答え({msgbox::vbYes});
    閉じる();
    // Exactly one question on either road: closing the window after a Yes must not ask a second
    // time.
    QCOMPARE(env.answers.件数(), 1);
    QVERIFY(!s->isVisible());
  }

  void aSaleGreetsOnTheCustomerDisplay() {
    伝票環境 env;
    testsupport::PtyPair pty;
    QVERIFY(pty.ok());
    // The file maps COM1 to the pseudo-terminal, so what is sent to the port can be read back
    // here. It has to be written and closed before the port is created, since buffered text
    // reaches the file at the latest on closing.
    QFile map(env.books.programFolder() + serial::対応ファイル名);
    QVERIFY(map.open(QIODevice::WriteOnly));
    map.write("COM1=" + pty.slavePath().toLocal8Bit() + "\n");
    map.close();
    端末設定値書込み("カスタマディスプレィ利用", "1");
    端末設定値書込み("COMポート設定値", "1");
    {
      // The inner block ends the life of this first port, so it no longer holds the line when the
      // slip opens a port of its own.
      std::unique_ptr<QSerialPort> splash(serial::作成(nullptr));
      カスタマディスプレイ初期化(splash.get());
      // Reading also empties the terminal, so the comparisons that follow see only what was sent
      // after this point.
      QCOMPARE(pty.readAll(), QByteArray::fromHex("1b7401" "0c" "0b" "0b2a"));
    }
    auto purchase = 開く("仕入");
    QCOMPARE(pty.readAll(), QByteArray());
    // The purchase has sent nothing to the display; it is destroyed before the sale opens, so the
    // greeting that follows can come from the sale alone.
    purchase.reset();
    auto s = 開く("売上");
    QVERIFY(s->通信ポート()->isOpen());
    QCOMPARE(pty.readAll(), QByteArray::fromHex("0c" "0b" "b2d7afbcacb2cfbe"));
    QCOMPARE(env.answers.件数(), 0);
  }
};

TRELMONT_TEST_MAIN(TestSlipScreen)
#include "tst_slip_screen.moc"
