// The month-area, closing-settings and opening-balance windows when another
// workstation holds the book: one message naming the failure and the window,
// the book unchanged, and the same action succeeding once the book is free.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "books/tests/books_fixture.h"
#include "books/ui/account_list_screen.h"
#include "books/ui/closing_settings_screen.h"
#include "books/ui/journal_browser_screen.h"
#include "books/ui/memo_phrase_screen.h"
#include "books/ui/month_area_screen.h"
#include "books/ui/opening_balance_screen.h"
#include "common/month_areas.h"
#include "tests/support/fault_cases.h"
#include "tests/support/test_main.h"

using namespace 帳簿試験;
using testsupport::障害;
using testsupport::開く;
using 場面 = testsupport::障害場面;
using 事例 = testsupport::障害事例;

namespace {

QWidget* 財務残高() {
  auto* w = new OpeningBalanceScreen;
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->月設定("202603");
  w->show();
  return w;
}

// Types into the box and leaves it with Tab.
void 入力(OpeningBalanceScreen* s, QLineEdit* e, const QString& 文) {
  e->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  e->setText(文);
  s->Com商品登録->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
}

QLineEdit* 現金借方(const 場面& s) {
  auto* w = s.as<OpeningBalanceScreen>();
  return w->Txt振替借方金額[w->FUN配列の位置検出("1113")];
}

QStringList 開始行() {
  return 行一覧("SELECT 科目ID, 貸借区分, CAST(金額 AS INTEGER) FROM 仕訳帳 WHERE 仕訳番号 = '09999999' AND 科目ID = '1113'");
}

QMap<QString, 事例> 事例表() {
  QMap<QString, 事例> t;
  t["closing settings open"] = {障害::帳簿読めず, "補_決算月締め日変更", {},
    [](場面& s) {
      s.画面 = 開く<ClosingSettingsScreen>();
      QTRY_VERIFY(!s.画面);  // said so and went
    },
    [](場面& s) {
      s.画面 = 開く<ClosingSettingsScreen>();
      QCOMPARE(s.as<ClosingSettingsScreen>()->Txt月->text(), QString("12"));
    }};
  // A closing month that keeps every month area in its year, so only the
  // fault refuses the write.
  t["closing settings register"] = {障害::帳簿書けず, "補_決算月締め日変更",
    [](場面& s) {
      s.画面 = 開く<ClosingSettingsScreen>();
      s.控え = s.as<ClosingSettingsScreen>()->開始月();
      s.as<ClosingSettingsScreen>()->Txt月->setText("6");
    },
    [](場面& s) {
      QTest::mouseClick(s.as<ClosingSettingsScreen>()->Com登録, Qt::LeftButton, Qt::ShiftModifier);
      QVERIFY(s.画面 && s.画面->isVisible());  // what was typed stays to try again
      QCOMPARE(s.as<ClosingSettingsScreen>()->Txt月->text(), QString("6"));
    },
    [](場面& s) {
      QTest::mouseClick(s.as<ClosingSettingsScreen>()->Com登録, Qt::LeftButton, Qt::ShiftModifier);
      QTRY_VERIFY(!s.画面);
      QCOMPARE(行一覧("SELECT DISTINCT 決算月日 FROM 各月度の締日税率年度 WHERE 処理年月 >= '" + s.控え + "'"),
               QStringList{"0631"});
    }};
  t["month area add"] = {障害::帳簿書けず, "月度領域の追加",
    [](場面& s) { s.画面 = 開く<MonthAreaScreen>(); },
    [](場面& s) {
      QTest::keyClick(s.画面, Qt::Key_1);
      QVERIFY(s.画面 && s.画面->isVisible());
    },
    [](場面& s) {
      QTest::keyClick(s.画面, Qt::Key_1);
      QTRY_VERIFY(!s.画面);
      QCOMPARE(FUN最新処理年月(), QString("202606"));
    }};
  // The phrases kept while another workstation holds the book: not stored,
  // said in the shop's words, stored once it is free.
  t["memo phrases save"] = {障害::帳簿書けず, "補_摘要文登録",
    [](場面& s) { s.画面 = 開く<MemoPhraseScreen>(); },
    [](場面& s) { s.画面->findChild<QPushButton*>("Com登録")->click(); },
    [](場面& s) {
      s.画面->findChild<QPushButton*>("Com登録")->click();
      QVERIFY(s.画面 && s.画面->isVisible());
    }};
  t["opening balances open"] = {障害::帳簿読めず, "初期_財務残高入力", {},
    [](場面& s) {
      s.画面 = 財務残高();
      QTRY_VERIFY(!s.画面);
    },
    [](場面& s) {
      s.画面 = 財務残高();
      QVERIFY(s.as<OpeningBalanceScreen>()->FUN配列の位置検出("1113") > 0);
      QVERIFY(s.画面->isVisible());
    }};
  t["opening balance amount"] = {障害::帳簿書けず, "初期_財務残高入力",
    [](場面& s) {
      s.画面 = 財務残高();
      現金借方(s)->setFocus(Qt::TabFocusReason);
      QApplication::processEvents();
    },
    [](場面& s) {
      現金借方(s)->setText("1,234");
      s.as<OpeningBalanceScreen>()->Com商品登録->setFocus(Qt::TabFocusReason);
      QApplication::processEvents();
      // not stored, and the box shows what the book holds again
      QCOMPARE(現金借方(s)->text(), QString());
    },
    [](場面& s) {
      入力(s.as<OpeningBalanceScreen>(), 現金借方(s), "1,234");
      QCOMPARE(開始行(), QStringList{"1113|1|1234"});
      QCOMPARE(現金借方(s)->text(), QString("1,234"));
    }};
  const auto 修正一覧 = [] {
    処理日付 = "2026/05/15";
    auto* w = new JournalBrowserScreen;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    w->修正("修正");
    return w;
  };
  t["journal browser opens"] = {障害::帳簿読めず, "補_仕訳データー修正", {},
    [=](場面& s) {
      s.画面 = 修正一覧();
      QTRY_VERIFY(!s.画面);  // said so and went
    },
    [=](場面& s) {
      s.画面 = 修正一覧();
      QCOMPARE(s.as<JournalBrowserScreen>()->Lbl仕訳数->text(), QString("1"));
    }};
  t["journal browser extract"] = {障害::帳簿読めず, "補_仕訳データー修正", [=](場面& s) { s.画面 = 修正一覧(); },
    [](場面& s) {
      s.as<JournalBrowserScreen>()->Com抽出開始->click();
      QVERIFY(s.画面 && s.画面->isVisible());
    },
    [](場面& s) {
      s.as<JournalBrowserScreen>()->Com抽出開始->click();
      QCOMPARE(s.as<JournalBrowserScreen>()->Lbl仕訳数->text(), QString("1"));
    }};
  t["account list opens"] = {障害::帳簿読めず, "補_勘定科目一覧", {},
    [](場面& s) {
      s.画面 = 開く<AccountListScreen>();
      QTRY_VERIFY(!s.画面);
    },
    [](場面& s) {
      s.画面 = 開く<AccountListScreen>();
      QTest::qWait(0);
      QVERIFY(s.画面 && s.画面->isVisible());
    }};
  return t;
}

}  // namespace

class BookFaultsTest : public QObject {
  Q_OBJECT
 private slots:
  void aFaultIsAMessageAndTheWindowGoesOn_data() {
    testsupport::障害事例の行(事例表());
  }
  void aFaultIsAMessageAndTheWindowGoesOn() {
    QFETCH(QString, path);
    testsupport::TempBooks books;
    月度作成("202603", "202605", 12);
    仕訳("10000000", "202605", "1111", "4111", 1);
    OpeningBalanceScreen::終了フラグ = false;
    testsupport::障害事例を試す(事例表().value(path));
  }
};

TRELMONT_TEST_MAIN(BookFaultsTest)
#include "tst_book_faults.moc"
