#include <QtTest>

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/globals.h"
#include "counter/instalment_rates.h"
#include "counter/ui/instalment_rates_screen.h"
#include "platform/db.h"
#include "platform/screen.h"
#include "tests/support/after_commit_fault.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/seam.h"
#include "tests/support/test_main.h"

using testsupport::TempBooks;
using testsupport::行一覧;

namespace {

// Five rows of 標準 (10001..10005 at 1..5, rates 1..5) and two of 特別.
void 表作成() {
  for (int i = 1; i <= 5; ++i)
    db::exec(共通接続, "INSERT INTO 金利表 VALUES (?, '標準', ?, ' ', ?, ?)",
             {QString::number(10000 + i), i, QString::number(i), QString::number(i * 12)});
  db::exec(共通接続, "INSERT INTO 金利表 VALUES ('10006', '特別', 1, ' ', '8', ''), ('10007', '特別', 2, ' ', '9', '')");
}

void 焦点(QWidget* w, QEvent::Type t) {
  QFocusEvent e(t, Qt::TabFocusReason);
  QApplication::sendEvent(w, &e);
}

QStringList 並び(const QString& 区分) {
  return 行一覧("SELECT ID番号, 並順 FROM 金利表 WHERE 区分 = ? ORDER BY 並順, ID番号", {区分});
}

}  // namespace

class TestInstalmentRates : public QObject {
  Q_OBJECT

 private slots:
  void typedOverByAClick_data();
  void typedOverByAClick();
  void addedRowWhoseRedrawFails();
  void aRowBeforeAClassAsksOnce();
  void categoryChangeWhoseRedrawFails_data();
  void categoryChangeWhoseRedrawFails();
  void changes_data() {
    QTest::addColumn<QString>("操作");
    QTest::addColumn<QString>("区分");
    QTest::addColumn<QStringList>("並び");
    QTest::newRow("5を2へ") << "5を2へ" << "標準"
                         << QStringList{"10001|1", "10005|2", "10002|3", "10003|4", "10004|5"};
    QTest::newRow("2を5へ") << "2を5へ" << "標準"
                         << QStringList{"10001|1", "10003|2", "10004|3", "10005|4", "10002|5"};
    QTest::newRow("一行削除") << "一行削除" << "標準" << QStringList{"10001|1", "10002|2", "10004|3", "10005|4"};
    QTest::newRow("追加") << "追加" << "標準"
                        << QStringList{"10001|1", "10002|2", "10003|3", "10004|4", "10005|5", "10008|6"};
    QTest::newRow("書換") << "書換" << "標準"
                        << QStringList{"10001|1", "10002|2", "10003|3", "10004|4", "10005|5"};
    QTest::newRow("既存名へ改名") << "改名" << "特別"
                             << QStringList{"10006|1", "10007|2", "10001|3", "10002|4", "10003|5", "10004|6",
                                            "10005|7"};
    QTest::newRow("区分削除") << "区分削除" << "標準" << QStringList{};
  }
  void changes() {
    QFETCH(QString, 操作);
    QFETCH(QString, 区分);
    TempBooks books;
    表作成();
    if (操作 == "5を2へ") 金利並べ替え("標準", 5, 2, "10005");
    else if (操作 == "2を5へ") 金利並べ替え("標準", 2, 5, "10002");
    else if (操作 == "一行削除") 金利一行削除("10003", "標準");
    else if (操作 == "追加") QCOMPARE(金利追加保存("標準", FUN最大並順番号設定("標準"), "", "12.5", " 36 "), QString("10008"));
    else if (操作 == "書換") 金利書換保存("10003", 3, "", "7", "24");
    else if (操作 == "改名") 金利区分名変更("標準", "特別");
    else if (操作 == "区分削除") 金利区分削除("標準");
    QTEST(並び(区分), "並び");
    if (操作 == "追加") QCOMPARE(行一覧("SELECT メモ, 利率, 回数 FROM 金利表 WHERE ID番号 = '10008'"), QStringList{" |12.5|36"});
    if (操作 == "書換") QCOMPARE(行一覧("SELECT 区分, メモ, 利率, 回数 FROM 金利表 WHERE ID番号 = '10003'"),
                                 QStringList{"標準| |7|24"});
    if (操作 == "区分削除") QCOMPARE(金利区分一覧(), QStringList{"特別"});
  }

  // A failing write leaves the table as it was.
  void aFailedMoveChangesNothing() {
    TempBooks books;
    表作成();
    const QStringList 前 = 行一覧("SELECT * FROM 金利表 ORDER BY ID番号");
    db::exec(共通接続, "CREATE TEMP TRIGGER 失敗 BEFORE UPDATE OF 並順 ON 金利表 WHEN NEW.ID番号 = '10005' "
                       "BEGIN SELECT RAISE(ABORT, 'injected'); END");
    QVERIFY_THROWS_EXCEPTION(db::DbError, 金利並べ替え("標準", 2, 5, "10002"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, 金利一行削除("10001", "標準"));
    QCOMPARE(行一覧("SELECT * FROM 金利表 ORDER BY ID番号"), 前);
    QCOMPARE(共通接続.transactionDepth(), 0);
  }

  void firstRowOfAnEmptyTable() {
    TempBooks books;
    QCOMPARE(金利区分一覧(), QStringList{});
    QCOMPARE(FUN最大番号設定(), QString("10001"));
    QCOMPARE(FUN最大並順番号設定("新"), 1);
    金利追加保存(" 新 ", 1, "メモ", "3", "");
    QCOMPARE(行一覧("SELECT * FROM 金利表"), QStringList{"10001|新|1|メモ|3|"});
    QCOMPARE(FUN区分名有無確認("新"), 1);
  }

  void rateTexts_data() {
    QTest::addColumn<double>("入力");
    QTest::addColumn<QString>("保存");
    QTest::addColumn<QString>("表示");
    QTest::newRow("12.3456") << 12.3456 << "12.346" << "  12.35";
    QTest::newRow("0.5") << 0.5 << "0.5" << "    .50";
    QTest::newRow("15") << 15.0 << "15" << "  15.00";
    QTest::newRow("9.875") << 9.875 << "9.875" << "   9.88";
  }
  void rateTexts() {
    QFETCH(double, 入力);
    QFETCH(QString, 保存);
    QCOMPARE(金利利率保存文字(入力), 保存);
    QTEST(金利利率表示文字(保存), "表示");
  }

  // The frame holding the table stands in the middle of the window, a little
  // left of it, whatever size the window is given: in the smallest size
  // the screen restores, all of it and its buttons inside the window.
  void frameInTheMiddle_data() {
    QTest::addColumn<QSize>("窓");
    QTest::newRow("smallest") << QSize(screen::twipsToPixelsX(10200), screen::twipsToPixelsY(8000));
    QTest::newRow("larger") << QSize(1100, 800);
  }
  void frameInTheMiddle() {
    QFETCH(QSize, 窓);
    TempBooks books;
    // A display larger than the window and its frame: a window placed by its
    // saved placement is kept inside the desktop it opens on.
    screen::設定(QSize(24000, 18000));
    const auto 戻す = qScopeGuard([] { screen::設定(std::nullopt); });
    RateTableScreen s;
    s.resize(窓);
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QTRY_COMPARE(s.size(), 窓);
    const QRect f = s.Frame2->geometry();
    QVERIFY(std::abs(f.x() - ((窓.width() - f.width()) / 2 - screen::twipsToPixelsX(100))) <= 1);
    QVERIFY(std::abs(f.y() - (窓.height() - f.height()) / 2) <= 1);
    QVERIFY2(s.rect().adjusted(-2, -2, 2, 2).contains(f), qPrintable(QString("%1,%2 %3x%4").arg(f.x()).arg(f.y()).arg(f.width()).arg(f.height())));
    for (QWidget* b : {static_cast<QWidget*>(s.ComOK), static_cast<QWidget*>(s.Comキャンセル)})
      QVERIFY(s.Frame2->rect().contains(b->geometry()));
  }

  void rowTexts() {
    QCOMPARE(金利回数表示文字("36"), QString("  36"));
    QCOMPARE(金利回数表示文字(""), QString("    "));
    QCOMPARE(金利並順表示文字(3), QString("   3 "));
  }
};

// A rate row added on the table screen is stored once committed: a redraw
// that fails after it says so, and the row keeps its new ID, so leaving it
// again rewrites it instead of adding it twice.
// A count or rate box entered by a click (left of its right-aligned number
// too) shows its value selected: the value typed there replaces it.
void TestInstalmentRates::typedOverByAClick_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QStringList>("stored");
  QTest::newRow("count") << "Txt回数" << "24" << QStringList{"24|1"};
  QTest::newRow("rate") << "Txt利率" << "2.5" << QStringList{"12|2.5"};
}
void TestInstalmentRates::typedOverByAClick() {
  QFETCH(QString, box);
  QFETCH(QString, typed);
  TempBooks b;
  表作成();
  testsupport::MsgResponder r;
  RateTableScreen s;
  s.show();
  QApplication::setActiveWindow(&s);
  QVERIFY(QTest::qWaitForWindowActive(&s));
  s.Com登録モード->click();
  int 標準 = -1;
  for (int i = 0; i < RateTableScreen::区分数; ++i)
    if (s.Txt金利区分配列[size_t(i)]->text().trimmed() == "標準") 標準 = i;
  QVERIFY(標準 >= 0);
  QTest::mouseClick(s.Txt金利区分配列[size_t(標準)], Qt::LeftButton);
  QLineEdit* 箱 = box == "Txt回数" ? s.Txt回数[1] : s.Txt利率[1];
  QVERIFY(!箱->text().trimmed().isEmpty());
  QTest::mouseClick(箱, Qt::LeftButton, {}, QPoint(2, 箱->height() / 2));
  QVERIFY(箱->hasFocus());
  QTest::keyClicks(箱, typed);
  QCOMPARE(箱->text(), typed);
  QTest::mouseClick(s.Txtメモ[1], Qt::LeftButton);
  QTEST(行一覧("SELECT 回数, 利率 FROM 金利表 WHERE ID番号 = '10001'"), "stored");
  QCOMPARE(r.本文一覧(), QStringList{});
}

// A row box entered before a class is chosen says so once: the focus the
// window system hands back to that box while the message closes asks
// nothing again.
void TestInstalmentRates::aRowBeforeAClassAsksOnce() {
  TempBooks b;
  RateTableScreen s;
  s.show();
  QApplication::setActiveWindow(&s);
  QVERIFY(QTest::qWaitForWindowActive(&s));
  int 件 = 0;
  const testsupport::暫定 仮(msgbox::設定, [&](const msgbox::Request& r) {
    if (r.本文 == "先に金利の区分を選んで下さい" && ++件 < 4) 焦点(s.Txt回数[1], QEvent::FocusIn);
    return int(msgbox::vbOK);
  });
  焦点(s.Txt回数[1], QEvent::FocusIn);
  QCOMPARE(件, 1);
}

void TestInstalmentRates::addedRowWhoseRedrawFails() {
  TempBooks b;
  表作成();
  testsupport::MsgResponder r;
  RateTableScreen s;
  s.show();
  s.Com登録モード->click();
  QVERIFY(s.編集モード());
  int 標準 = -1;
  for (int i = 0; i < RateTableScreen::区分数; ++i)
    if (s.Txt金利区分配列[size_t(i)]->text().trimmed() == "標準") 標準 = i;
  QVERIFY(標準 >= 0);
  焦点(s.Txt金利区分配列[size_t(標準)], QEvent::FocusIn);
  焦点(s.Txt利率[6], QEvent::FocusIn);
  s.Txt回数[6]->setText("36");
  s.Txt利率[6]->setText("12.5");
  {
    testsupport::確定後は失敗 f;
    焦点(s.Txt利率[6], QEvent::FocusOut);
    QVERIFY(f.確定済み());
  }
  QCOMPARE(行一覧("SELECT 回数, 利率 FROM 金利表 WHERE 区分 = '標準' AND 利率 = '12.5'"), QStringList{"36|12.5"});
  QCOMPARE(r.件数(), 1);
  QVERIFY2(r.本文一覧()[0].startsWith("金利表の 行は 保存しました\r\r金利表の 再表示が 出来ませんでした\r\r"),
           qPrintable(r.本文一覧()[0]));
  QVERIFY(!s.LblID[6]->text().trimmed().isEmpty());
  焦点(s.Txt利率[6], QEvent::FocusIn);
  s.Txt利率[6]->setText("13");
  焦点(s.Txt利率[6], QEvent::FocusOut);
  QCOMPARE(行一覧("SELECT ID番号, 回数, 利率 FROM 金利表 WHERE 区分 = '標準' AND 並順 >= 6"), QStringList{"10008|36|13"});
}

// A category renamed or deleted stands when the table cannot be drawn again
// afterwards: the message says so, and nothing escapes the screen.
void TestInstalmentRates::categoryChangeWhoseRedrawFails_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("told");
  QTest::addColumn<QStringList>("categories");
  QTest::newRow("renamed") << "Com区分変更" << "金利表の 名前は [ 通常 ] に 変更しました"
                           << QStringList{"通常", "特別"};
  QTest::newRow("deleted") << "Com区分削除" << "[ 標準 ] の 金利表は 削除しました" << QStringList{"特別"};
}
void TestInstalmentRates::categoryChangeWhoseRedrawFails() {
  QFETCH(QString, button);
  TempBooks b;
  表作成();
  testsupport::MsgResponder r;
  r.答え({msgbox::vbYes});
  RateTableScreen s;
  s.show();
  s.Com登録モード->click();
  int 標準 = -1;
  for (int i = 0; i < RateTableScreen::区分数; ++i)
    if (s.Txt金利区分配列[size_t(i)]->text().trimmed() == "標準") 標準 = i;
  QVERIFY(標準 >= 0);
  焦点(s.Txt金利区分配列[size_t(標準)], QEvent::FocusIn);
  QTest::mouseClick(s.Txt金利区分配列[size_t(標準)], Qt::LeftButton);
  if (button == "Com区分変更") s.Txt金利区分名->setText("通常");
  auto* 釦 = s.findChild<QPushButton*>(button);
  QVERIFY(釦 && 釦->isEnabled());
  {
    testsupport::確定後は失敗 f;
    QTest::mousePress(釦, Qt::LeftButton);
    QTest::mouseRelease(釦, Qt::LeftButton);
    QVERIFY(f.確定済み());
  }
  QVERIFY(!r.本文一覧().isEmpty());
  QFETCH(QString, told);
  QVERIFY2(r.本文一覧().last().startsWith(told + "\r\r金利表の 再表示が 出来ませんでした\r\r"),
           qPrintable(r.本文一覧().join("\n")));
  QTEST(金利区分一覧(), "categories");
}

TRELMONT_TEST_MAIN(TestInstalmentRates)
#include "tst_instalment_rates.moc"
