#include <QtTest>
#include <QDir>
#include <QLineEdit>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QApplication>

#include "books/fixed_accounts.h"
#include "common/byte_width.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/ui/screen_registry.h"
#include "masters/ui/screens.h"
#include "platform/printing.h"
#include "platform/ui/control_array.h"
#include "stock/stocktaking.h"
#include "stock/tests/picker_choice.h"
#include "tests/support/stock_rows.h"
#include "stock/ui/screens.h"
#include "stock/ui/stocktaking_screen.h"
#include "tests/support/after_commit_fault.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace stock_test;

namespace {

QLineEdit* 箱(QWidget* w, int 列, int i) {
  return qobject_cast<QLineEdit*>(control_array::要素(w, QString("Lbl_%1").arg(列), i));
}

// Leaving a box as the focus does when it moves on.
void 離れる(QLineEdit* e) {
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(e, &out);
}

int 件数(const QString& sql) { return db::scalar(共通接続, sql).toInt(); }

// The character column (1-based, a full-width character taking two) at which
// a heading stands in a strip's text; 0 when it is missing.
int 見出し桁(const QLabel* strip, const QString& 見出し) {
  const qsizetype i = strip->text().indexOf(見出し);
  return i < 0 ? 0 : FUNバイト長(strip->text().left(i)) + 1;
}

// Month areas from 202603 to 最新, 純米酒 (10 bought in 202604) and 盃 (none);
// the sheet of 月 opened, 純米酒 counted 7.
QPointer<会計_在庫調整> 数えた棚卸表(const QString& 最新, const QString& 月) {
  testsupport::月度設定("202603", 最新);
  最新処理年月 = 現在処理年月 = 最新;
  年号表読込み();
  固定科目ID設定();
  編集可能月数 = 12;
  {
    db::Transaction t(共通接続);
    分類("0001", "酒");
    商品("100001", "0001", "純米酒", 100);
    商品("100003", "0001", "盃", 30);
    記帳({"100001", "202604", 10, "2026/04/10"});
    t.commit();
  }
  QPointer<会計_在庫調整> w = new 会計_在庫調整;
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->棚卸手続き(月);
  箱(w, 5, 2)->setText("7");
  離れる(箱(w, 5, 2));
  return w;
}

// A sheet of one class on screen and active: あさひ (book 5, 50 yen) on
// row 2, いろは (book 132, 600 yen) on row 3; the totals block from row 4.
void 二品の棚卸表(会計_在庫調整& w) {
  testsupport::月度設定("202603", "202604");
  最新処理年月 = 現在処理年月 = "202604";
  年号表読込み();
  {
    db::Transaction t(共通接続);
    分類("0001", "酒");
    商品("100001", "0001", "あさひ", 50);
    商品("100002", "0001", "いろは", 600);
    記帳({"100001", "202604", 5, "2026/04/10"});
    記帳({"100002", "202604", 132, "2026/04/10"});
    t.commit();
  }
  w.棚卸手続き("202604");
}

// Keys as a person types them: "<BS>", "<F2>", "<End>" are those keys.
void 打鍵(QWidget* w, QString 文) {
  const std::pair<QString, Qt::Key> 名[] = {{"<BS>", Qt::Key_Backspace}, {"<F2>", Qt::Key_F2}, {"<End>", Qt::Key_End}};
  while (!文.isEmpty()) {
    bool 特 = false;
    for (const auto& [n, k] : 名)
      if (文.startsWith(n)) {
        QTest::keyClick(w, k);
        文.remove(0, n.size());
        特 = true;
      }
    if (!特) {
      QTest::keyClicks(w, 文.left(1));
      文.remove(0, 1);
    }
  }
}

// Whether cell a is drawn in front of cell b (siblings: the later child is on top).
bool 手前(QWidget* a, QWidget* b) {
  const QObjectList& c = a->parentWidget()->children();
  return c.indexOf(a) > c.indexOf(b);
}

}  // namespace

class TestStocktakingScreen : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    printing::フォント置換();
    在庫画面登録();
  }

  // Closing method 2 (day 20): the sheet of 202604 counts on 2026/05/10,
  // a calendar month that is no month area; the guard looks at 202604 and
  // the vouchers stand there.
  void saveUnderClosingMethodTwo() {
    testsupport::TempBooks books;
    testsupport::月度設定("202603", "202604", "0320", 2);
    最新処理年月 = 現在処理年月 = "202604";
    年号表読込み();
    固定科目ID設定();
    編集可能月数 = 12;
    {
      db::Transaction t(共通接続);
      分類("0001", "酒");
      商品("100001", "0001", "純米酒", 100);
      商品("100002", "0001", "猪口", 50);
      記帳({"100001", "202603", 10, "2026/04/10"});
      記帳({"100002", "202604", 4, "2026/05/10"});
      t.commit();
    }
    testsupport::MsgResponder msgs;
    testsupport::BeepCounter beeps;
    int 質問 = 0;
    StocktakingScreen::保存確認 = [&](const QString&) { return ++質問, 6; };
    会計_在庫調整 w;
    w.棚卸手続き("202604");
    QCOMPARE(w.Lbl作成日付->text().isEmpty(), false);
    // The first product line: type a count, leave, Enter walks down.
    箱(&w, 5, 2)->setText("abc");
    離れる(箱(&w, 5, 2));
    QVERIFY(beeps.count > 0);
    QCOMPARE(箱(&w, 5, 2)->text(), QString());
    箱(&w, 5, 2)->setText("1,200");
    離れる(箱(&w, 5, 2));
    QCOMPARE(箱(&w, 5, 2)->text(), QString("1200"));
    QCOMPARE(w.Lbl違算点数->text(), QString("1"));
    w.Txt伝票番号->setText("T-9");
    w.Com保存_Click();
    QCOMPARE(質問, 1);
    QCOMPARE(件数("SELECT COUNT(*) FROM 主仕訳 WHERE 伝票番号 = 'T-9' AND 処理年月 = '202604'"), 1);
    QCOMPARE(w.Lbl違算点数->text(), QString("0"));
    StocktakingScreen::保存確認 = nullptr;
  }

  // A box entered for typing: what is typed replaces the value it shows,
  // however the focus came (a click left of the right-aligned number, a
  // click on it, Enter from the line above, the steering from a closed
  // box); the other box and the totals follow, and the count is stored.
  // Inside the box the keys edit as usual: Backspace empties the selected
  // value, F2 does nothing, End puts the caret after it, and a further
  // click places the caret.
  void typingReplacesTheValue_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("counted");
    QTest::addColumn<QString>("difference");
    QTest::addColumn<QString>("amount");
    QTest::newRow("count, click left of it") << "left" << 5 << "130" << 130 << "-2" << "-1,200";
    QTest::newRow("count, click on it") << "right" << 5 << "130" << 130 << "-2" << "-1,200";
    QTest::newRow("count, Enter from above") << "enter" << 5 << "130" << 130 << "-2" << "-1,200";
    QTest::newRow("count, from a closed box") << "steer" << 5 << "130" << 130 << "-2" << "-1,200";
    QTest::newRow("count, Backspace") << "enter" << 5 << "<BS>7" << 7 << "-125" << "-75,000";
    QTest::newRow("count, F2") << "left" << 5 << "<F2>131" << 131 << "-1" << "-600";
    QTest::newRow("count, a second click places the caret") << "left, then right" << 5 << "0" << 1320 << "1,188" << "712,800";
    QTest::newRow("count, End edits it") << "left" << 5 << "<End>0" << 1320 << "1,188" << "712,800";
    QTest::newRow("difference, empty box") << "left" << 4 << "3" << 135 << "3" << "1,800";
    QTest::newRow("difference, held value") << "left" << 4 << "-2" << 130 << "-2" << "-1,200";
  }
  void typingReplacesTheValue() {
    QFETCH(QString, way);
    QFETCH(int, column);
    QFETCH(QString, keys);
    QFETCH(int, counted);
    testsupport::TempBooks books;
    testsupport::MsgResponder msgs;
    testsupport::BeepCounter beeps;
    会計_在庫調整 w;
    二品の棚卸表(w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QLineEdit* 先 = 箱(&w, column, 3);
    if (column == 4 && keys != "3") {
      // a difference already typed: the box holds "-1"
      箱(&w, 5, 3)->setText("131");
      離れる(箱(&w, 5, 3));
    }
    QCOMPARE(先->text(), column == 5 ? QString("132") : keys == "3" ? QString() : QString("-1"));
    if (way.startsWith("left")) QTest::mouseClick(先, Qt::LeftButton, {}, QPoint(3, 先->height() / 2));
    if (way.startsWith("right") || way.endsWith("right"))
      QTest::mouseClick(先, Qt::LeftButton, {}, QPoint(先->width() - 4, 先->height() / 2));
    if (way == "enter") {
      QTest::mouseClick(箱(&w, column, 2), Qt::LeftButton);
      QTest::keyClick(箱(&w, column, 2), Qt::Key_Return);
    }
    // a box of the totals block: the focus goes to the last open box of the other column
    if (way == "steer") QTest::mouseClick(箱(&w, column == 5 ? 4 : 5, 6), Qt::LeftButton);
    QVERIFY2(先->hasFocus(), qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "none"));
    打鍵(先, keys);
    // Enter moves on (to the other box of the line), which stores the line
    QTest::keyClick(先, Qt::Key_Return);
    QVERIFY(!先->hasFocus());
    QCOMPARE(件数("SELECT 実在数量 FROM 在庫合せ用TBL WHERE 商品ID = '100002' AND 処理年月 = '202604'"), counted);
    QTEST(箱(&w, 4, 3)->text(), "difference");
    QCOMPARE(箱(&w, 5, 3)->text(), QString::number(counted));
    QTEST(control_array::要素(&w, "Lbl_6", 3)->property("text").toString(), "amount");
    QTEST(w.Lbl違算額->text(), "amount");
    // あさひ is untouched
    QCOMPARE(件数("SELECT 実在数量 FROM 在庫合せ用TBL WHERE 商品ID = '100001'"), 5);
    QCOMPARE(msgs.件数(), 0);
  }

  // The add panel's count box: entered by a click, the number it holds is
  // selected, so a typed count replaces the proposed 1.
  void addPanelCountTypedOver() {
    testsupport::TempBooks books;
    testsupport::MsgResponder msgs;
    会計_在庫調整 w;
    二品の棚卸表(w);
    {
      db::Transaction t(共通接続);
      商品("100003", "0001", "うさぎ", 30);
      t.commit();
    }
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Com実在商品追加->click();
    w.追加商品表示("100003");
    QCOMPARE(w.Txt追加数->text(), QString("1"));
    QTest::mouseClick(w.Txt追加商品, Qt::LeftButton);
    QVERIFY(w.Txt追加商品->hasFocus());
    QTest::mouseClick(w.Txt追加数, Qt::LeftButton, {}, QPoint(3, w.Txt追加数->height() / 2));
    QTest::keyClicks(w.Txt追加数, "5");
    QCOMPARE(w.Txt追加数->text(), QString("5"));
    QTest::keyClick(w.Txt追加数, Qt::Key_Return);
    QVERIFY(w.Com追加商品確定->hasFocus());
    w.Com追加商品確定->click();
    QCOMPARE(件数("SELECT 実在数量 FROM 在庫合せ用TBL WHERE 商品ID = '100003' AND 帳簿数 = 0"), 5);
  }

  // A change stored once committed (the sheet initialised, goods added): a
  // redraw that fails after the commit says what was stored and which step
  // did not follow, the add panel goes as after a success, and the sheet
  // closes, its rows still showing the book from before.
  void redrawAfterTheCommitFails_data() {
    QTest::addColumn<bool>("add");
    QTest::addColumn<QString>("done");
    QTest::addColumn<QString>("stored");
    QTest::newRow("initialise") << false << "棚卸し調整表は 初期化しました"
                                << "SELECT COUNT(*) FROM 在庫合せ用TBL WHERE 商品ID = '100001' AND 実在数量 = 帳簿数";
    QTest::newRow("add goods") << true << "商品 [ 盃 ] は 表に 追加しました"
                               << "SELECT COUNT(*) FROM 在庫合せ用TBL WHERE 商品ID = '100003' AND 実在数量 = 2";
  }
  void redrawAfterTheCommitFails() {
    QFETCH(bool, add);
    QFETCH(QString, done);
    QFETCH(QString, stored);
    testsupport::TempBooks books;
    testsupport::MsgResponder msgs;
    testsupport::BeepCounter beeps;
    QPointer<会計_在庫調整> w = 数えた棚卸表("202604", "202604");
    QCOMPARE(件数("SELECT COUNT(*) FROM 在庫合せ用TBL WHERE 商品ID = '100001' AND 実在数量 = 7"), 1);
    if (add) {
      w->Com実在商品追加->click();
      w->Lbl追加商品ID->setText("100003");
      w->Lbl品名->setText("盃");
      w->Txt追加数->setText("2");
    }
    msgs.消去();
    {
      testsupport::確定後は失敗 f;
      (add ? w->Com追加商品確定 : w->Com初期化)->click();
      QVERIFY(f.確定済み());
    }
    QCOMPARE(件数(stored), 1);
    const QList<msgbox::Request> 箱一覧 = msgs.記録();
    QVERIFY(!箱一覧.isEmpty());
    const msgbox::Request m = 箱一覧.last();
    QVERIFY2(m.本文.startsWith(done + "\r\r調整表の 再表示が 出来ませんでした\r\r"), qPrintable(msgs.本文一覧().join(" / ")));
    QCOMPARE(m.アイコン(), int(msgbox::vbCritical));
    QTRY_VERIFY(!w);
  }

  // The differences saved, what follows the commit fails: the reading of a
  // month area the save added, else the year-end transfer. The message says
  // the differences are saved and which step did not follow, never that the
  // book is as before, and the sheet closes.
  void stepAfterTheSaveFails_data() {
    QTest::addColumn<QString>("newest");
    QTest::addColumn<QString>("step");
    QTest::newRow("new month") << "202604" << "処理月の 読込み";
    QTest::newRow("month there") << "202605" << "先期繰越金への 振替処理";
  }
  void stepAfterTheSaveFails() {
    QFETCH(QString, newest);
    QFETCH(QString, step);
    const QString month = "202605";
    testsupport::TempBooks books;
    testsupport::MsgResponder msgs;
    testsupport::BeepCounter beeps;
    StocktakingScreen::保存確認 = [&](const QString&) { return 6; };
    QPointer<会計_在庫調整> w = 数えた棚卸表(newest, month);
    msgs.消去();
    {
      testsupport::確定後は失敗 f;
      w->Com保存_Click();
      QVERIFY(f.確定済み());
    }
    StocktakingScreen::保存確認 = nullptr;
    QCOMPARE(件数("SELECT COUNT(*) FROM 各月度の締日税率年度 WHERE 処理年月 = '" + month + "'"), 1);
    QCOMPARE(件数("SELECT COUNT(*) FROM 主仕訳 WHERE 処理年月 = '" + month + "'"), 1);
    QCOMPARE(msgs.件数(), 1);
    const msgbox::Request m = msgs.記録()[0];
    QVERIFY2(m.本文.startsWith("棚卸しの 違算は 保存しました\r\r" + step + "が 出来ませんでした\r\r"), qPrintable(m.本文));
    QVERIFY2(!m.本文.contains("記録前の状態"), qPrintable(m.本文));
    QTRY_VERIFY(!w);
  }

  // A window narrower or taller than its design: the command frame keeps to
  // the right edge at the full height, the rows area takes the height less
  // the heading, and the scroll range follows it. The rows, their heading
  // strip, the scroll bar and the progress bar stay left of the frame.
  void resizeKeepsTheCommandsAtTheRightEdge_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("narrower than its design") << 12200 << 9000;
    QTest::newRow("wide and short") << 16000 << 4000;
    QTest::newRow("design") << 14400 << 9000;
  }
  void resizeKeepsTheCommandsAtTheRightEdge() {
    QFETCH(int, width);
    QFETCH(int, height);
    testsupport::TempBooks books;
    testsupport::月度設定("202603", "202604");
    最新処理年月 = 現在処理年月 = "202604";
    {
      db::Transaction t(共通接続);
      分類("0001", "酒");
      for (int i = 0; i < 40; ++i) 商品(QString::number(100001 + i), "0001", QString("品%1").arg(i), 100);
      for (int i = 0; i < 40; ++i) 記帳({QString::number(100001 + i), "202604", 1, "2026/04/10"});
      t.commit();
    }
    testsupport::MsgResponder msgs;
    会計_在庫調整 w;
    w.棚卸手続き("202604");
    control_array::配置(&w, {0, 0, double(width), double(height)});
    QCoreApplication::sendPostedEvents();
    QResizeEvent e(w.size(), w.size());
    QCoreApplication::sendEvent(&w, &e);
    const QRectF 枠 = control_array::配置値(w.Frm操作枠);
    // within a pixel: the window's size is held in pixels
    QVERIFY(qAbs(枠.left() + 枠.width() - width) <= 15);
    QVERIFY(qAbs(枠.height() - height) <= 15);
    QVERIFY(w.Frm操作枠->geometry().right() < w.width());
    QVERIFY(w.Com保存->mapTo(&w, QPoint(0, 0)).x() < w.width());
    for (QWidget* c : {static_cast<QWidget*>(w.Picture2), static_cast<QWidget*>(w.VScroll1),
                       static_cast<QWidget*>(w.Picture3), static_cast<QWidget*>(w.ProgressBar1)})
      QVERIFY2(c->geometry().right() < w.Frm操作枠->geometry().left(),
               qPrintable(c->objectName() + " " + QString::number(c->geometry().right())));
    QVERIFY(w.Picture2->geometry().right() < w.VScroll1->geometry().left());
    const double 行域 = control_array::配置値(w.Picture2).height();
    QVERIFY(qAbs(行域 - (height - 1800)) <= 15);
    const int 期待 = std::max(0, int(std::nearbyint(w.表().表行数 - 行域 / 240)));
    QCOMPARE(w.VScroll1->maximum(), 期待);
  }

  // The headings stand at their character columns over the cells below them,
  // though each is made of full-width characters; the overlapping cells lie
  // lower column and lower row in front, so a book quantity keeps its last
  // digit beside the amount.
  void headingsStandOverTheirColumns() {
    testsupport::TempBooks books;
    testsupport::月度設定("202603", "202604");
    最新処理年月 = 現在処理年月 = "202604";
    年号表読込み();
    {
      db::Transaction t(共通接続);
      分類("0001", "酒");
      商品("100001", "0001", "純米酒", 1000);
      記帳({"100001", "202604", 7, "2026/04/10"});
      t.commit();
    }
    testsupport::MsgResponder msgs;
    会計_在庫調整 w;
    w.棚卸手続き("202604");
    const std::pair<int, QString> 調整表[] = {{17, "品  名"}, {42, "単  価"}, {54, "帳簿数"}, {67, "金  額"},
                                              {78, "違算数"}, {87, "実在数"}, {97, "違算金額"}};
    for (const auto& [桁, 見出し] : 調整表) QCOMPARE(見出し桁(w.Picture3, 見出し), 桁);
    for (int k = 0; k < 7; ++k) {
      auto* 左 = control_array::要素(&w, QString("Lbl_%1").arg(k), 2);
      QVERIFY(手前(左, control_array::要素(&w, QString("Lbl_%1").arg(k + 1), 2)));
      QVERIFY(手前(左, control_array::要素(&w, QString("Lbl_%1").arg(k), 1)));
    }
    CountSheetScreen 棚卸表;
    棚卸表.棚卸表("202604", "五十音順");
    const std::pair<int, QString> 棚卸[] = {{21, "品  名"}, {60, "単  価"}, {69, "帳簿数"}, {80, "実在数"}, {96, "違算数"}};
    for (const auto& [桁, 見出し] : 棚卸) QCOMPARE(見出し桁(棚卸表.Picture3, 見出し), 桁);
  }

  // Enter in the added-goods box opens the registry's picker on its text,
  // which goes when it closes; each choice shows in the frame.
  void addedGoodsSearchShowsTheChoice() {
    testsupport::TempBooks books;
    マスター画面登録();
    QPointer<会計_在庫調整> w = 数えた棚卸表("202604", "202604");
    // The picker lists products of a known maker.
    db::exec(共通接続, "UPDATE MT_商品 SET 分類2ID = '0000'");
    testsupport::MsgResponder msgs;
    w->Com実在商品追加->click();
    const QList<QPair<QString, QString>> 選択{{"純米", "100001"}, {"盃", "100003"}, {"純米", "100001"}};
    for (const auto& [文字, ID] : 選択) {
      商品を選ぶ(ID);
      w->Txt追加商品->setText(文字);
      QTest::keyClick(w->Txt追加商品, Qt::Key_Return);
      QCOMPARE(w->Lbl追加商品ID->text(), ID);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QVERIFY(w->findChildren<ProductPicker*>().isEmpty());
    }
    QCOMPARE(w->Lbl品名->text(), QString("純米酒"));
    QCOMPARE(msgs.件数(), 0);
    w->close();
    QTRY_VERIFY(!w);
  }

  // A count sheet of three classes over several pages through the "PDF"
  // printer, asked from the stocktaking window.
  void countSheetPrintsToPdf() {
    testsupport::TempBooks books;
    testsupport::月度設定("202603", "202604");
    最新処理年月 = 現在処理年月 = "202604";
    年号表読込み();
    固定科目ID設定();
    {
      db::Transaction t(共通接続);
      分類("0001", "酒");
      分類("0002", "器");
      分類("0003", "肴");
      for (int i = 0; i < 150; ++i) {
        const QString id = QString::number(300001 + i);
        商品(id, QString("000%1").arg(1 + i / 60), i % 17 == 0 ? QString("とても長い名前の特別な純米大吟醸原酒%1").arg(i) : QString("品%1").arg(i, 3, 10, QChar(u'0')), 100 + i);
        記帳({id, "202603", double(i + 1)});
      }
      t.commit();
    }
    QVERIFY(printing::プリンター切替(printing::内蔵PDF名));
    const QDir d(printing::PDFフォルダ());
    const int 前 = int(d.entryList({"*.pdf"}, QDir::Files).size());
    testsupport::MsgResponder msgs;
    会計_在庫調整 w;
    w.棚卸手続き("202604");
    w.Com棚卸表_Click();
    const QStringList 後 = d.entryList({"*.pdf"}, QDir::Files, QDir::Time | QDir::Reversed);
    QVERIFY(int(後.size()) >= 前 + 3);
    if (qEnvironmentVariableIsSet("STOCK_PDF_COPY"))
      for (const QString& f : 後) QFile::copy(d.filePath(f), qEnvironmentVariable("STOCK_PDF_COPY") + "/" + f);
    if (qEnvironmentVariableIsSet("STOCK_SHOT")) w.grab().save(qEnvironmentVariable("STOCK_SHOT"));
  }
};

TRELMONT_TEST_MAIN(TestStocktakingScreen)
#include "tst_stocktaking_screen.moc"
