// The own-company windows when another workstation holds the book: one
// message naming the failure and the window, the book unchanged, and the
// same action succeeding once the book is free.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "name_block/ui/company_data_screen.h"
#include "name_block/ui/name_block_designer.h"
#include "tests/support/fault_cases.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

using testsupport::障害;
using testsupport::開く;
using 場面 = testsupport::障害場面;
using 事例 = testsupport::障害事例;

namespace {

// An entry holds the fault, a name and three steps in order: prepare before the fault, act under
// it, repeat once the book is free. The two opening cases have an empty first step, since their
// window must not exist yet when the fault begins.
QMap<QString, 事例> 事例表() {
  QMap<QString, 事例> t;
  t["company data opens"] = {障害::帳簿読めず, "設定_葉書_決算書_自社名設定", {},
    [](場面& s) {
      s.画面 = 開く<CompanyDataScreen>();
      // The pointer has to read null once the window is destroyed; QTRY_VERIFY keeps the event
      // loop running so that a deferred deletion can take place.
      QTRY_VERIFY(!s.画面);  // said so and went
    },
    [](場面& s) {
      s.画面 = 開く<CompanyDataScreen>();
      QCOMPARE(s.画面->findChild<QLineEdit*>("Txt領収書自社社名")->text(), QStringLiteral("店名セット位置"));
    }};
  t["company data save"] = {障害::帳簿書けず, "設定_葉書_決算書_自社名設定",
    [](場面& s) {
      s.画面 = 開く<CompanyDataScreen>();
      s.画面->findChild<QLineEdit*>("Txt領収書自社社名")->setText("川野商店");
    },
    [](場面& s) {
      s.as<CompanyDataScreen>()->Com保存->click();
      QVERIFY(s.画面 && s.画面->isVisible());  // the entries stay for another try
    },
    [](場面& s) {
      s.as<CompanyDataScreen>()->Com保存->click();
      QTRY_VERIFY(!s.画面);
      // Reading through a second screen shows that 川野商店 came back from the book and not from the
      // first screen's box.
      CompanyDataScreen again;
      QCOMPARE(again.findChild<QLineEdit*>("Txt領収書自社社名")->text(), QStringLiteral("川野商店"));
    }};
  t["name block designer opens"] = {障害::帳簿読めず, "設定_自社名欄デザイン", {},
    [](場面& s) {
      s.画面 = 開く<NameBlockDesigner>();
      QTRY_VERIFY(!s.画面);
    },
    [](場面& s) {
      s.画面 = 開く<NameBlockDesigner>();
      // A pass through the event loop lets a close queued during opening take effect before the
      // window is checked.
      QTest::qWait(0);
      QVERIFY(s.画面 && s.画面->isVisible());
    }};
  t["name block designer save"] = {障害::帳簿書けず, "設定_自社名欄デザイン",
    [](場面& s) { s.画面 = 開く<NameBlockDesigner>(); },
    [](場面& s) {
      s.as<NameBlockDesigner>()->Com保存->click();
      QVERIFY(s.画面 && s.画面->isVisible());
    },
    [](場面& s) {
      s.as<NameBlockDesigner>()->Com保存->click();
      QTRY_VERIFY(!s.画面);
    }};
  return t;
}

}  // namespace

class PrintFormFaultsTest : public QObject {
  Q_OBJECT
 private slots:
  void aFaultIsAMessageAndTheWindowGoesOn_data() {
    testsupport::障害事例の行(事例表());
  }
  void aFaultIsAMessageAndTheWindowGoesOn() {
    QFETCH(QString, path);
    testsupport::TempBooks books;
    // value returns an empty case for an unknown key, so the rows and this lookup must both come
    // from 事例表.
    testsupport::障害事例を試す(事例表().value(path));
  }
};

TRELMONT_TEST_MAIN(PrintFormFaultsTest)
#include "tst_print_form_faults.moc"
