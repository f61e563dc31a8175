// The master windows when another workstation holds the book or the printer
// refuses: one message naming the failure and the window, the book unchanged,
// and the same action succeeding once the fault is gone.
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "common/eras.h"
#include "common/globals.h"
#include "common/settings.h"
#include "masters/ui/purchase_totals_screen.h"
#include "masters/ui/tier_rates_screen.h"
#include "platform/db.h"
#include "platform/ui/grid.h"
#include "tests/support/fault_cases.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

using testsupport::障害;
using testsupport::開く;
using 場面 = testsupport::障害場面;
using 事例 = testsupport::障害事例;

namespace {

void 実行(const QString& sql, const QVariantList& p = {}) { db::exec(共通接続, sql, p); }

QMap<QString, 事例> 事例表() {
  QMap<QString, 事例> t;
  t["purchase totals opens"] = {障害::帳簿読めず, "仕入累計表示", {},
    [](場面& s) {
      s.画面 = 開く<PurchaseTotalsScreen>();
      QTRY_VERIFY(!s.画面);  // said so and went
    },
    [](場面& s) {
      s.画面 = 開く<PurchaseTotalsScreen>();
      QTest::qWait(0);
      QVERIFY(s.画面 && s.画面->isVisible());
    }};
  t["purchase totals print"] = {障害::印刷不可, "仕入累計表示",
    [](場面& s) { s.画面 = 開く<PurchaseTotalsScreen>(); },
    [](場面& s) { s.画面->findChild<QPushButton*>("Com印刷")->click(); },
    [](場面& s) {
      s.画面->findChild<QPushButton*>("Com印刷")->click();
      QCOMPARE(testsupport::文書終了数(*s.紙), 1);
    }};
  // A rate typed while another workstation holds the book: not stored, said
  // in the shop's words, stored once the book is free.
  const auto 掛率を打つ = [](場面& s, const QString& 率) {
    QLineEdit* e = s.as<TierRatesScreen>()->掛率欄(1);
    e->setText(率);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(e, &out);
  };
  t["tier rate save"] = {障害::帳簿書けず, "設定_売価掛率設定",
    [](場面& s) {
      実行("INSERT INTO MT_顧客台帳 (顧客ID, 氏名, 客層) VALUES ('100001', '顧客', 'A')");
      s.画面 = 開く<TierRatesScreen>();
    },
    [=](場面& s) { 掛率を打つ(s, "80"); },
    [=](場面& s) {
      掛率を打つ(s, "85");
      QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 売価掛率TBL WHERE 掛率 = 85").toInt(), 1);
    }};
  return t;
}

}  // namespace

class MasterFaultsTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { printing::フォント置換(); }
  void cleanup() { printing::システムプリンター設定(nullptr); }

  void aFaultIsAMessageAndTheWindowGoesOn_data() {
    testsupport::障害事例の行(事例表());
  }
  void aFaultIsAMessageAndTheWindowGoesOn() {
    QFETCH(QString, path);
    testsupport::TempBooks books;
    年号表読込み();
    設定値書込み("年度設定方式", "終了月の年");
    testsupport::月度設定("202601", "202604", "1231");
    最新処理年月 = "202604";
    現在処理年月 = "202604";
    for (const char* m : {"202601", "202602", "202603", "202604"})
      実行("INSERT INTO 主仕訳 (仕訳番号, 日付, 処理年月) VALUES (?, ?, ?)", {QString("J") + m, QString(m) + "15", m});
    実行("INSERT INTO MT_仕入先台帳 (仕先ID, 仕先かな名, 会社名, 新住所, 訪問順) VALUES ('S1', 'ｱｵｲ', '青井商店', '東京都', 1)");
    実行("INSERT INTO MT_商品 (商品ID, 品名, 仕入単価) VALUES ('P1', '茶', 100)");
    実行("INSERT INTO 商品出納帳 (仕客ID, 商品ID, 数量, 処理年月, 貸借区分) VALUES ('S1', 'P1', 3, '202602', 1)");
    testsupport::障害事例を試す(事例表().value(path));
  }
};

TRELMONT_TEST_MAIN(MasterFaultsTest)
#include "tst_master_faults.moc"
